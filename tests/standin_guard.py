#!/usr/bin/env python3
"""The end-to-end tests must be able to fail: run against a stand-in program that
writes nothing and exits with 0 (a build configured with -DSQQUEUE_E2E_STANDIN=ON),
every one of them has to fail, and fail on what the program wrote or returned: its
output must end with the harness's MISMATCH line. One that passes, or is skipped,
could pass whatever the program did; one that fails otherwise (a script that cannot
import a module, a harness that breaks, a program that never started or never
ended, a run that Wine itself failed) shows nothing about the program, and might not
be able to fail either. As many tests run at once as CTEST_PARALLEL_LEVEL says, or
the machine has cores. Each end-to-end test must also have what sqqueue_e2e_test()
gives it (its time cap, skip status, name and Wine prefix), as CTest reads them.

    standin_guard.py BUILD_DIR"""

import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "e2e"))
from harness import MISMATCH, SKIPPED  # noqa: E402

DRIVES_THE_PROGRAM = ("e2e", "memcheck")  # the tests' name prefixes


def results(build):
    """Each test that drives the program: its status and what it printed."""
    with tempfile.TemporaryDirectory() as folder:
        junit = os.path.join(folder, "results.xml")
        selected = "^(" + "|".join(DRIVES_THE_PROGRAM) + ")"
        jobs = os.environ.get("CTEST_PARALLEL_LEVEL") or str(os.cpu_count() or 2)
        subprocess.run(["ctest", "--test-dir", build, "-R", selected, "-j", jobs,
                        "--output-junit", junit], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False)
        cases = ElementTree.parse(junit).getroot().iter("testcase")
        return {case.get("name"): (case.get("status"), case.findtext("system-out") or "")
                for case in cases
                if case.get("name").split(".")[0].split("-")[0] in DRIVES_THE_PROGRAM}


def missing_properties(build):
    """Each end-to-end test (e2e. and e2e-WORD.) that lacks what sqqueue_e2e_test()
    in tests/CMakeLists.txt gives it, with what it lacks: a cap on its time that the
    script is told too, the harness's skip status, its own name in its environment,
    and under Wine the prefix's fixture."""
    shown = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"],
                           capture_output=True, text=True, check=True).stdout
    tests = {test["name"]: {p["name"]: p["value"] for p in test.get("properties", [])}
             for test in json.loads(shown)["tests"]}
    under_wine = "wine.prefix" in tests
    lacking = {}
    for name, properties in tests.items():
        if name.split(".")[0].split("-")[0] != "e2e":
            continue
        environment = properties.get("ENVIRONMENT", [])
        timeout = properties.get("TIMEOUT")
        wants = [
            ("a TIMEOUT", timeout),
            (f"SQQUEUE_TEST_SECONDS={timeout:g} in its ENVIRONMENT" if timeout else
             "SQQUEUE_TEST_SECONDS in its ENVIRONMENT",
             timeout and f"SQQUEUE_TEST_SECONDS={timeout:g}" in environment),
            (f"SKIP_RETURN_CODE {SKIPPED}", properties.get("SKIP_RETURN_CODE") == SKIPPED),
            (f"SQQUEUE_TEST_NAME={name} in its ENVIRONMENT",
             f"SQQUEUE_TEST_NAME={name}" in environment),
        ]
        if under_wine:
            wants.append(("FIXTURES_REQUIRED wine_prefix",
                          "wine_prefix" in properties.get("FIXTURES_REQUIRED", [])))
        missed = [what for what, met in wants if not met]
        if missed:
            lacking[name] = missed
    return lacking


def main():
    lacking = missing_properties(sys.argv[1])
    for name, missed in sorted(lacking.items()):
        print(f"REFUSED: {name}: registered without {', '.join(missed)}")
    found = results(sys.argv[1])
    refused = {}
    for name, (status, output) in sorted(found.items()):
        if status != "fail":
            refused[name] = f"{status}, not failed"
        elif MISMATCH not in output.splitlines():
            last = output.strip().splitlines()[-1:] or ["no output"]
            refused[name] = f"failed without running the program to a mismatch: {last[0]}"
    print(f"{len(found) - len(refused)} of {len(found)} end-to-end tests fail against the "
          f"stand-in on what it wrote or returned, as they must")
    for name, why in refused.items():
        print(f"REFUSED: {name}: {why}")
    return 1 if refused or lacking or not found else 0


if __name__ == "__main__":
    sys.exit(main())
