#!/usr/bin/env python3
"""Runs the program with one case's input on standard input and compares what it
writes, byte for byte, with the case's expected output; the exit status must be 0.

A case is UTF-8 files side by side: NAME.in, the input as a user types it; NAME.out,
the expected screen, or NAME.tail, the expected end of a very long one; and, where
the program takes arguments, NAME.args. The texts are converted to the program's
encoding."""

import subprocess
import sys

import harness


def main():
    def options(parser):
        parser.add_argument("--crlf-input", action="store_true",
                            help="type every line end as CR LF")
        parser.add_argument("case", help="the case's path without .in or .out")
    args = harness.arguments(__doc__, options)
    case = harness.read_case(args, args.case, args.crlf_input)
    run = subprocess.run(harness.command(args, *case.arguments), input=case.typed,
                         stdout=subprocess.PIPE, env=harness.quiet_environment(),
                         timeout=harness.timeout(args, 10), check=False)
    failures = harness.output_failures(args, case.screen, run.returncode, run.stdout,
                                       case.tail_only)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
