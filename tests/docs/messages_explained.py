#!/usr/bin/env python3
"""Every line that a menu session writes is explained in English, in the README's
"The menu in English" and in the English manual page's MESSAGES: a reader who knows
no Chinese finds each one there. Sessions through every choice and every outcome, with
and without the ring view, are run; each line's parts between tabs that hold Chinese
are looked for in both documents. A part without digits must stand there as it is; in
a part with digits, which the documents write with letters for the numbers, each run
of Chinese must. A session that writes no line to explain fails, as the test would
then look for nothing.

The lines of output that the README and the manual pages quote, in their examples
and in their words, must be lines the program writes (quoted_output.py says which
quotes and which runs).

    messages_explained.py --program PATH README.md MANUAL.1.in [OTHER_PAGE.1.in...]"""

import argparse
import re
import subprocess
import sys

import quoted_output

# An invalid choice; an invalid element, one out of range, then inserts to a full ring
# of 3 slots and one refused; the listing; both checks; removals to empty and one
# refused; the listing and the checks again; the end.
SESSION = b"x\n1\nabc\n99999999999\n5\n1\n-6\n1\n7\n3\n4\n5\n2\n2\n2\n3\n4\n5\n0\n"
RUNS = [["--slots=3"], ["--slots=3", "--show-ring"]]
CHINESE = re.compile("[^\x00-\x7f]+")


def section(text, start, end):
    """The part of text from the line that start matches up to the next that end does;
    empty where no line matches start."""
    lines = text.splitlines()
    first = next((i for i, line in enumerate(lines) if re.match(start, line)), None)
    if first is None:
        return ""
    rest = next((i for i in range(first + 1, len(lines)) if re.match(end, lines[i])),
                len(lines))
    return "\n".join(lines[first:rest])


def parts_of(output):
    """The distinct parts, between tabs and line ends, that hold Chinese."""
    found = []
    for line in output.splitlines():
        for part in line.split("\t"):
            part = part.strip()
            if CHINESE.search(part) and part not in found:
                found.append(part)
    return found


def missing(parts, document):
    """What of parts the document does not give."""
    gaps = []
    for part in parts:
        if re.search("[0-9]", part):
            gaps += [f"{run!r} (of {part!r})" for run in CHINESE.findall(part)
                     if run not in document]
        elif part not in document:
            gaps.append(repr(part))
    return gaps


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("readme")
    parser.add_argument("manual")
    parser.add_argument("other_pages", nargs="*")
    args = parser.parse_args()
    parts = []
    failed = False
    for options in RUNS:
        run = subprocess.run([args.program, "--encoding=utf-8", *options], input=SESSION,
                             capture_output=True, check=True)
        written = parts_of(run.stdout.decode("utf-8"))
        if not written:  # nothing to look for: the test would pass whatever the documents say
            print(f"FAIL: the session with {' '.join(options)} wrote no line to explain")
            failed = True
        parts += [p for p in written if p not in parts]
    with open(args.readme, encoding="utf-8") as f:
        # A bar in a table's cell is written "\\|".
        readme = section(f.read(), r"## The menu in English", r"## ").replace("\\|", "|")
    with open(args.manual, encoding="utf-8") as f:
        manual = section(f.read(), r"\.SH MESSAGES", r"\.SH ")
    for name, document in (("README.md", readme), ("the manual page", manual)):
        gaps = missing(parts, document)
        for gap in gaps:
            print(f"FAIL: {name} does not explain {gap}")
        failed = failed or bool(gaps)
    print(f"{len(parts)} parts of a session's lines looked for")
    quoted = {}
    for name in (args.readme, args.manual, *args.other_pages):
        with open(name, encoding="utf-8") as f:
            parse = quoted_output.readme_quotes if name.endswith(".md") else \
                quoted_output.page_quotes
            quoted[name] = parse(f.read())
    written = {}
    for options, session in quoted_output.runs_needed(quoted.values()):
        run = subprocess.run([args.program, "--encoding=utf-8", *options],
                             input=session.encode(), capture_output=True, check=False)
        written[options, session] = set(run.stdout.decode("utf-8", "replace").splitlines())
    for name, quotes in quoted.items():
        for problem in quoted_output.problems(name, quotes, written):
            print(f"FAIL: {problem}")
            failed = True
    print(f"{sum(len(q) for q in quoted.values())} quotes of the program's output checked")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
