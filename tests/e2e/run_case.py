#!/usr/bin/env python3
"""Runs the program with one case's input on standard input and compares what it
writes, byte for byte, with the case's expected output; the exit status must be 0.

A case is two UTF-8 files side by side: NAME.in, the input as a user types it, and
NAME.out, the expected screen. Both are converted to the program's encoding."""

import difflib
import subprocess
import sys

import harness


def main():
    def options(parser):
        parser.add_argument("--crlf-input", action="store_true",
                            help="type every line end as CR LF")
        parser.add_argument("case", help="the case's path without .in or .out")
    args = harness.arguments(__doc__, options)

    with open(args.case + ".in", encoding="utf-8", newline="") as f:
        typed = f.read()
    with open(args.case + ".out", encoding="utf-8", newline="") as f:
        expected_text = f.read()
    if args.crlf_input:
        typed = typed.replace("\r\n", "\n").replace("\n", "\r\n")
    expected = harness.encode_output(args, expected_text)

    run = subprocess.run(harness.command(args), input=harness.encode_input(args, typed),
                         stdout=subprocess.PIPE, env=harness.quiet_environment(),
                         timeout=harness.timeout(args, 10), check=False)
    failures = []
    if run.returncode != 0:
        failures.append(f"exit status {run.returncode}, expected 0")
    if run.stdout != expected:
        actual_text = harness.decode_for_report(args, run.stdout)
        diff = difflib.unified_diff(expected_text.splitlines(keepends=True),
                                    actual_text.splitlines(keepends=True),
                                    "expected", "actual")
        failures.append("output differs:\n" + "".join(repr(line)[1:-1] + "\n" for line in diff))
        if expected_text == actual_text:
            failures.append("(the texts agree; the bytes differ in encoding or line ends)")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
