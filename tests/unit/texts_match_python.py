#!/ usr / bin / env python3
"""Checks every text of the program, in each of its forms, against Python's own
encoders: its GBK bytes must be what the gbk codec makes of its UTF-8 form, its
UTF-16LE bytes what the utf-16-le codec makes, and every text of src/texts.h must
be among those printed. No line of a text may be wider than an 80-column terminal.

    texts_match_python.py TEXT_FORMS_PROGRAM TEXTS_HEADER"""

import re
import subprocess
import sys
import unicodedata

COLUMNS = 80


def columns(line):
    """The columns a terminal gives line: wide characters take two, tabs stop at 8."""
    width = 0
    for c in line:
        if c == "\t":
            width += 8 - width % 8
        else:
            width += 2 if unicodedata.east_asian_width(c) in "WF" else 1
    return width


def main():
    program, header = sys.argv[1], sys.argv[2]
    with open(header, encoding="utf-8") as f:
        declared = set(re.findall(r"inline constexpr auto (\w+) = encodeText\(", f.read()))
    printed = subprocess.run([program], stdout=subprocess.PIPE, check=True, text=True).stdout
    failures = []
    seen = set()
    for line in printed.splitlines():
        name, gbk, utf8, utf16 = line.split(" ")
        seen.add(name)
        text = bytes.fromhex(utf8).decode("utf-8")
        if bytes.fromhex(gbk) != text.encode("gbk"):
            failures.append(f"{name}: GBK form differs from Python's gbk codec")
        if bytes.fromhex(utf16) != text.encode("utf-16-le"):
            failures.append(f"{name}: UTF-16 form differs from Python's utf-16-le codec")
        for line in text.split("\n"):
            if columns(line) > COLUMNS:
                failures.append(f"{name}: {columns(line)} columns: {line}")
    for name in sorted(declared - seen):
        failures.append(f"{name}: declared in {header} but not checked")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(seen)} texts checked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
