#!/usr/bin/env python3
"""Writes src/gbk_table.h: the GBK code of every non-ASCII character that the
program's texts (src/texts.h) use, sorted by code point, from Python's gbk codec.

    tools/gbk_table.py            rewrite the table
    tools/gbk_table.py --check    exit 1 if the table is not what it would write

Run it after a text gains a character: until then the build stops at that text."""

import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TEXTS = os.path.join(ROOT, "src", "texts.h")
TABLE = os.path.join(ROOT, "src", "gbk_table.h")

HEAD = """\
// The GBK code (code page 936) of every non-ASCII character that the program's texts
// use, sorted by code point. Written by tools/gbk_table.py from Python's gbk codec;
// run it again when a text gains a character.
#ifndef SQQUEUE_GBK_TABLE_H
#define SQQUEUE_GBK_TABLE_H

#include <cstdint>

struct GbkEntry {
  char32_t unicode;    // the character's code point
  std::uint16_t code;  // its GBK code: lead byte high, trail byte low
};

inline constexpr GbkEntry GbkTable[] = {
"""

TAIL = """\
};

#endif  // SQQUEUE_GBK_TABLE_H
"""


def table():
    with open(TEXTS, encoding="utf-8") as f:
        characters = sorted({c for c in f.read() if ord(c) > 0x7F})
    rows = []
    for c in characters:
        code = c.encode("gbk")
        rows.append(f"    {{0x{ord(c):04X}, 0x{code.hex().upper()}}},  // {c}\n")
    return HEAD + "".join(rows) + TAIL


def main():
    text = table()
    if sys.argv[1:] == ["--check"]:
        with open(TABLE, encoding="utf-8") as f:
            if f.read() != text:
                print("src/gbk_table.h is out of date: run tools/gbk_table.py")
                return 1
        return 0
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
