#!/usr/bin/env python3
"""Writes the expectations of end-to-end cases anew from a build's program, after a
deliberate change of what it writes, or for a new case that has only its NAME.in
(and NAME.args) so far: read the diff (git diff tests/e2e/cases) before committing it.
Any build: single- or multi-configuration, native, or the Windows build under Wine.

    update_cases.py PROGRAM [--emulator WINE] [CASE...]   (every case when none is named)

for example build/sqqueue, build-multi/Release/sqqueue, or
build-windows/sqqueue.exe --emulator wine (a .exe is taken for the Windows build)."""

import argparse
import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, "cases")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", help="the program to take the expectations from")
    parser.add_argument("--emulator", default="", help="a command that runs it, such as wine")
    parser.add_argument("cases", nargs="*", help="the cases' names (every case when none)")
    args = parser.parse_args()
    if not os.path.isfile(args.program):
        print(f"no program at {args.program}: build it first")
        return 2
    options = ["--program", os.path.abspath(args.program)]
    if args.emulator:
        options += ["--emulator", args.emulator]
    if args.program.lower().endswith(".exe"):
        options.append("--windows")
    names = args.cases or sorted({os.path.splitext(os.path.basename(path))[0]
                                  for pattern in ("*.in", "*.variants")
                                  for path in glob.glob(os.path.join(CASES, pattern))})
    failed = 0
    for name in names:
        case = os.path.join(CASES, os.path.basename(name))
        failed |= subprocess.run([sys.executable, os.path.join(HERE, "run_case.py"), *options,
                                  "--update", case]).returncode
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
