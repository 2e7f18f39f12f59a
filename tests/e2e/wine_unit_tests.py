#!/usr/bin/env python3
"""The unit tests' executable under Wine, through the harness's runner, as the program
is run: GoogleTest writes its first lines to standard output before any test runs,
so a run that wrote nothing, ended with a nonzero status and has Wine's words on
standard error is Wine's own failure (wine_words.py), tried again and noted for
wine_failures.py; a run that wrote anything is the unit tests' own, and its status
is the test's. What the executable wrote is passed on, Wine's own lines after it.

    wine_unit_tests.py --program UNIT_TESTS.exe --emulator WINE [--argument=--gtest_...]"""

import sys

import harness

RUNS = 6  # ordinary runs' time (harness.timeout()) that all the unit tests may take


def main():
    args = harness.arguments(__doc__)
    # The whole of the test's time: finish() ends the run before its cap.
    run = harness.run(args, runs=RUNS, name="the unit tests")
    sys.stdout.buffer.write(run.stdout)
    sys.stdout.flush()
    sys.stderr.buffer.write(run.stderr)
    sys.stderr.flush()
    if run.status != 0:
        for line in harness.runs_seen():  # the program's standard error, and Wine's
            print(line)
    return run.status


if __name__ == "__main__":
    harness.main(main)
