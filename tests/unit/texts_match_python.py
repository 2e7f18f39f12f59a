#!/usr/bin/env python3
"""Checks every text of the program, in each of its forms, against Python's own
encoders: its GBK bytes must be what the gbk codec makes of its UTF-8 form, its
UTF-16LE bytes what the utf-16-le codec makes, and every text defined in the
headers (src/texts.h, src/replies.h) must be among those printed. The ASCII pieces
that the program puts straight into its buffer (constant char arrays) must be
printable ASCII, the same bytes in GBK and UTF-8; the words of standard error's
lines, UTF-8 that its writer converts, must each have a GBK form. Every line of a
text must fit a row of an 80-column terminal (harness.fits: 79 columns at most).

    texts_match_python.py TEXT_FORMS_PROGRAM HEADER..."""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import columns, fits  # noqa: E402  (one way of counting columns for every test)

# A text of the program: a constant made by encodeText or joinTexts, wherever its
# definition breaks its lines.
TEXT_DEFINITION = re.compile(r"inline\s+constexpr\s+auto\s+(\w+)\s*=\s*(?:encodeText|joinTexts)\s*\(")


# An ASCII piece: a constant char array with a plain literal.
ASCII_PIECE = re.compile(r'inline\s+constexpr\s+char\s+(\w+)\[\]\s*=\s*"((?:[^"\\]|\\.)*)"\s*;')


def ascii_failures(source):
    """What is wrong with the ASCII pieces defined in source."""
    failures = []
    for name, literal in ASCII_PIECE.findall(re.sub(r"//[^\n]*", "", source)):
        if "\\" in literal or not all(" " <= c <= "~" for c in literal):
            failures.append(f"{name}: not printable ASCII: {literal!r}")
    return failures


# The words of standard error's lines: a RefusalWords or FailureWords constant, its
# literals UTF-8.
REFUSAL_WORDS = re.compile(r"constexpr\s+(?:Refusal|Failure)Words\s+(\w+)\s*\{(.*?)\};", re.DOTALL)
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def refusal_failures(source):
    """What is wrong with the words of the refusals defined in source: a literal that
    GBK cannot hold would reach a GBK terminal as '?'."""
    failures = []
    for name, body in REFUSAL_WORDS.findall(re.sub(r"//[^\n]*", "", source)):
        for literal in LITERAL.findall(body):
            try:
                literal.encode("gbk")
            except UnicodeEncodeError:
                failures.append(f"{name}: no GBK form: {literal!r}")
    return failures


def declared_texts(source):
    """The names of the texts defined in source, comments left out."""
    source = re.sub(r"//[^\n]*", "", source)
    return set(TEXT_DEFINITION.findall(source))


def main():
    program, headers = sys.argv[1], sys.argv[2:]
    declared = {}
    failures = []
    for header in headers:
        with open(header, encoding="utf-8") as f:
            source = f.read()
        names = declared_texts(source)
        failures += ascii_failures(source) + refusal_failures(source)
        if not names:
            print(f"FAIL: no text found in {header}")
            return 1
        declared.update((name, os.path.basename(header)) for name in names)
    printed = subprocess.run([program], stdout=subprocess.PIPE, check=True, text=True).stdout
    seen = set()
    for line in printed.splitlines():
        name, gbk, utf8, utf16 = line.split(" ")
        name = name.rsplit("::", 1)[-1]  # a text of a header's detail namespace
        seen.add(name)
        text = bytes.fromhex(utf8).decode("utf-8")
        if bytes.fromhex(gbk) != text.encode("gbk"):
            failures.append(f"{name}: GBK form differs from Python's gbk codec")
        if bytes.fromhex(utf16) != text.encode("utf-16-le"):
            failures.append(f"{name}: UTF-16 form differs from Python's utf-16-le codec")
        for line in text.split("\n"):
            if not fits(line):
                failures.append(f"{name}: {columns(line)} columns: {line}")
    for name in sorted(declared.keys() - seen):
        failures.append(f"{name}: declared in {declared[name]} but not checked")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(seen)} texts checked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
