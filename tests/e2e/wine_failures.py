#!/usr/bin/env python3
"""How often Wine itself failed the program's runs in a build's last test run: the
tests that met a failure of Wine's own (a run retried, by wine_words.py's rules), from
the log the harness keeps in the build. More than one test in twenty is too many:
Wine is then too unsteady for the run to say anything, and this fails.

    wine_failures.py BUILD_DIR"""

import collections
import os
import re
import sys

MOST = 1 / 20  # of the tests run, those that may meet a failure of Wine's own
LOG = "wine-failures.log"  # in the build folder, as tests/CMakeLists.txt names it


def tests_run(build):
    """The names of the tests of the last run, from CTest's own log."""
    path = os.path.join(build, "Testing", "Temporary", "LastTest.log")
    with open(path, encoding="utf-8", errors="replace") as f:
        return set(re.findall(r"^\d+/\d+ Testing: (\S+)", f.read(), re.MULTILINE))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    build = sys.argv[1]
    run = tests_run(build)
    met = collections.Counter()
    path = os.path.join(build, LOG)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            met.update(line.split("\t", 1)[0] for line in f if line.strip())
    for test, failures in sorted(met.items()):
        print(f"Wine failed {failures} run(s) of {test}")
    print(f"{len(met)} of {len(run)} tests met a failure of Wine's own "
          f"({sum(met.values())} runs retried)")
    if not run or len(met) > MOST * len(run):
        print(f"more than one test in {round(1 / MOST)} met one: Wine is too unsteady "
              "for this run to count")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
