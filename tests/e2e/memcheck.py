#!/usr/bin/env python3
"""Runs every end-to-end case under valgrind's memcheck: no error, no leak, the
expected screen, and no heap memory at all: the program keeps its buffers in itself."""

import glob
import os
import re
import subprocess
import sys
import tempfile

import harness

VALGRIND = ["valgrind", "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=all",
            "--errors-for-leak-kinds=all", "--error-exitcode=99"]


def main():
    def options(parser):
        parser.add_argument("cases", help="the folder of the cases")
    args = harness.arguments(__doc__, options)
    failed = 0
    for case in sorted(glob.glob(os.path.join(args.cases, "*.in"))):
        case = case[:-3]
        expected = harness.read_case(args, case)
        with tempfile.NamedTemporaryFile("r") as log:
            run = subprocess.run(
                VALGRIND + ["--log-file=" + log.name] + harness.command(args, *expected.arguments),
                input=expected.typed, stdout=subprocess.PIPE, timeout=120, check=False)
            report = log.read()
        failures = harness.output_failures(args, expected.screen, run.returncode, run.stdout,
                                           expected.tail_only)
        allocations = re.search(r"total heap usage: ([\d,]+) allocs", report)
        if not allocations or int(allocations.group(1).replace(",", "")) != 0:
            failures.append("heap memory taken")
        if harness.report(os.path.basename(case), failures):
            print(report)
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
