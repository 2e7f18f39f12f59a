#!/usr/bin/env python3
"""The manual pages render without a single warning, as groff (-ww, with preconv for
their UTF-8) and man-db's own check (man --warnings, which lintian runs) see them,
at the widths of common terminals. At MANWIDTH=80 no rendered line is wider than 80
columns; no name, option or value is broken by a hyphen at a line end (hyphenation
off, or \\% before the name); no line ends in a number whose measure word ("个", "位",
...) opens the next line; and the Chinese page has no ASCII blank after full-width
punctuation (where a source line ends after "。" or "，", or a macro line follows it).

    manual_pages.py PAGE..."""

import os
import re
import subprocess
import sys
import unicodedata

FULL_WIDTH_THEN_BLANK = re.compile("[\u3000-\u303f\uff00-\uffef] ")
# A word broken at the line end by a hyphen, groff's own (U+2010) or the word's.
BROKEN_BY_HYPHEN = re.compile("[A-Za-z][\u2010-]$")
# A number at the line end, its measure word or unit on the next line.
NUMBER_AT_END = re.compile("[0-9]$")
MEASURE_WORDS = "个位格行次槽字种项条号页秒倍"


def columns(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


def rendered_problems(page):
    """What is wrong with the page as man shows it at 80 columns."""
    env = dict(os.environ, LANG="C.UTF-8", MANWIDTH="80", MAN_KEEP_FORMATTING="")
    run = subprocess.run(["man", "-E", "UTF-8", "-l", page], capture_output=True, text=True,
                         env=env)
    text = re.sub(".\b", "", run.stdout)  # overstrike for bold and underline
    lines = text.splitlines()
    problems = [f"{columns(line)} columns at MANWIDTH=80: {line.strip()}"
                for line in lines if columns(line) > 80]
    for line, following in zip(lines, lines[1:] + [""]):
        end, start = line.rstrip(), following.lstrip()
        if BROKEN_BY_HYPHEN.search(end) and start[:1].isalnum():
            problems.append(f"a word broken by a hyphen: {end.split()[-1]} / {start.split()[0]}")
        if NUMBER_AT_END.search(end) and start[:1] in set(MEASURE_WORDS):
            problems.append(f"a number parted from its measure word: {end[-12:].lstrip()} / "
                            f"{start[:6]}")
    if "zh_CN" in page:
        # The program's own output in the examples (its lines open with a tag in
        # brackets) is quoted as it is.
        problems += [f"a blank after full-width punctuation: {line.strip()}"
                     for line in text.splitlines()
                     if FULL_WIDTH_THEN_BLANK.search(line) and not line.strip().startswith("[")]
    return problems


def main():
    failed = 0
    for page in sys.argv[1:]:
        runs = [["groff", "-k", "-Tutf8", "-ww", "-z", "-man", page]]
        runs += [["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page]]
        messages = []
        for width in ("80", "120"):
            env = dict(os.environ, LANG="C.UTF-8", MANWIDTH=width)
            for command in runs:
                run = subprocess.run(command, capture_output=True, text=True, env=env)
                messages += [f"{command[0]} at {width}: {line}" for line in run.stderr.splitlines()]
                if run.returncode != 0:
                    messages.append(f"{command[0]} exit status {run.returncode}")
        messages += rendered_problems(page)
        print(f"{'FAIL' if messages else 'ok'}: {page}")
        for message in messages:
            print("   ", message)
        failed += bool(messages)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
