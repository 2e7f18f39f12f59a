#!/usr/bin/env python3
"""Writes src/invisible_table.h: the ranges of the characters that standard error's
lines show as '?', from Python's unicodedata: Unicode's controls (Cc), format
characters (Cf), and line and paragraph separators (Zl, Zp).

    tools/invisible_table.py            rewrite the table
    tools/invisible_table.py --check    exit 1 if the table is not what it would write

Run it when Python's Unicode version changes; the header names the version."""

import os
import sys
import unicodedata

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TABLE = os.path.join(ROOT, "src", "invisible_table.h")
CATEGORIES = ("Cc", "Cf", "Zl", "Zp")

HEAD = """\
// The characters that standard error's lines show as '?', as ranges sorted by code
// point: Unicode's controls (Cc), format characters (Cf), and line and paragraph
// separators (Zl, Zp), which a terminal may obey, show as nothing, or break the line
// at, rather than show. Written by tools/invisible_table.py from Python's unicodedata
// (Unicode {version}).
#ifndef SQQUEUE_INVISIBLE_TABLE_H
#define SQQUEUE_INVISIBLE_TABLE_H

struct InvisibleRange {{
  char32_t first, last;  // the range's first and last code points
}};

inline constexpr InvisibleRange InvisibleRanges[] = {{
"""

TAIL = """\
};

#endif  // SQQUEUE_INVISIBLE_TABLE_H
"""


def ranges():
    """The ranges of consecutive code points of the categories."""
    found = []
    for code in range(sys.maxunicode + 1):
        if unicodedata.category(chr(code)) not in CATEGORIES:
            continue
        if found and found[-1][1] == code - 1:
            found[-1][1] = code
        else:
            found.append([code, code])
    return found


def table():
    entries = []
    for first, last in ranges():
        categories = []
        for code in range(first, last + 1):
            category = unicodedata.category(chr(code))
            if category not in categories:
                categories.append(category)
        entries.append((f"{{0x{first:04X}, 0x{last:04X}}},", ", ".join(categories)))
    width = max(len(entry) for entry, _ in entries)  # the comments aligned, as clang-format does
    rows = [f"    {entry:<{width}}  // {categories}\n" for entry, categories in entries]
    return HEAD.format(version=unicodedata.unidata_version) + "".join(rows) + TAIL


def main():
    text = table()
    if sys.argv[1:] == ["--check"]:
        with open(TABLE, encoding="utf-8") as f:
            if f.read() != text:
                print("src/invisible_table.h is out of date: run tools/invisible_table.py "
                      f"(this Python has Unicode {unicodedata.unidata_version})")
                return 1
        return 0
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
