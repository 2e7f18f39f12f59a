#!/usr/bin/env python3
"""Runs every end-to-end case under valgrind's memcheck: no error, no leak, the
expected screen, and no heap memory at all: the program keeps its buffers in itself."""

import glob
import os
import re
import subprocess
import tempfile

import harness

VALGRIND = ["valgrind", "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=all",
            "--errors-for-leak-kinds=all", "--error-exitcode=99"]


def main():
    def options(parser):
        parser.add_argument("cases", help="the folder of the cases")
    args = harness.arguments(__doc__, options)
    failed = 0
    cases = sorted({os.path.splitext(path)[0] for pattern in ("*.in", "*.variants")
                    for path in glob.glob(os.path.join(args.cases, pattern))})
    for case in (run for name in cases for run in harness.read_case(args, name)):
        with tempfile.NamedTemporaryFile("r") as log:
            program = harness.start(
                VALGRIND + ["--log-file=" + log.name] + harness.command(args, *case.arguments),
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            status, output, errors = harness.finish(program, harness.timeout(12),
                                                    case.typed)
            report = log.read()
        failures = harness.output_failures(args, case.screen, status, output, case.tail_only,
                                           case.status, errors, case.errors)
        allocations = re.search(r"total heap usage: ([\d,]+) allocs", report)
        if not allocations or int(allocations.group(1).replace(",", "")) != 0:
            failures.append("heap memory taken")
        if harness.report(case.name, failures):
            print(report)
            failed += 1
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
