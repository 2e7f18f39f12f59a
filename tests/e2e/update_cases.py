#!/usr/bin/env python3
"""Writes the expectations of end-to-end cases anew from a build's program, after a
deliberate change of what it writes: read the diff (git diff tests/e2e/cases) before
committing it.

    update_cases.py BUILD_DIR [CASE...]   (every case when none is named)"""

import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, "cases")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.join(sys.argv[1], "sqqueue")
    if not os.access(program, os.X_OK):
        print(f"no program at {program}: build it first (a native build)")
        return 2
    names = sys.argv[2:] or sorted({os.path.splitext(os.path.basename(path))[0]
                                    for pattern in ("*.in", "*.variants")
                                    for path in glob.glob(os.path.join(CASES, pattern))})
    failed = 0
    for name in names:
        case = os.path.join(CASES, os.path.basename(name))
        failed |= subprocess.run([sys.executable, os.path.join(HERE, "run_case.py"),
                                  "--program", program, "--update", case]).returncode
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
