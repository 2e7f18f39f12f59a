#!/usr/bin/env python3
"""The end-to-end tests must be able to fail: run against a stand-in program that
writes nothing and exits with 0 (a build configured with -DSQQUEUE_E2E_STANDIN=ON),
every one of them has to fail. One that passes, or is skipped, could pass whatever
the program did.

    standin_guard.py BUILD_DIR"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

DRIVES_THE_PROGRAM = ("e2e", "memcheck")  # the tests' name prefixes


def main():
    build = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        junit = os.path.join(folder, "results.xml")
        selected = "^(" + "|".join(DRIVES_THE_PROGRAM) + ")"
        subprocess.run(["ctest", "--test-dir", build, "-R", selected, "-j", "2",
                        "--output-junit", junit], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False)
        cases = ElementTree.parse(junit).getroot().iter("testcase")
        results = {case.get("name"): case.get("status") for case in cases
                   if case.get("name").split(".")[0].split("-")[0] in DRIVES_THE_PROGRAM}
    passed = sorted(name for name, status in results.items() if status != "fail")
    print(f"{len(results) - len(passed)} of {len(results)} end-to-end tests fail against "
          f"the stand-in, as they must")
    for name in passed:
        print(f"NOT FAILED ({results[name]}): {name}")
    return 1 if passed or not results else 0


if __name__ == "__main__":
    sys.exit(main())
