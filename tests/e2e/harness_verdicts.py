#!/usr/bin/env python3
"""The harness's own verdicts, against stand-in emulators that act as Wine does when
it fails: a run that Wine itself failed (its client losing the wineserver, a loader
that cannot start the program) is tried again, alone, and noted; one failed at every
attempt ends the test with WINE_FAILED, never MISMATCH; a program that writes
nothing and ends with 0, one that crashes, one that wrote output or refused its
arguments is the program's failure, never retried; and a run that hangs is ended
and named in the TIMED_OUT report."""

import os
import stat
import subprocess
import sys
import tempfile

import harness

HERE = os.path.dirname(os.path.abspath(__file__))


def emulator(folder, name, body):
    """A shell script that stands for Wine: body runs instead of the program."""
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write("#!/bin/sh\n" + body + "\n")
    os.chmod(path, stat.S_IRWXU)
    return path


def outcome(args):
    """What harness.run makes of one run: ("ran", attempts noted), ("wine", noted) or
    ("timeout", the report)."""
    log = os.environ[harness.WINE_FAILURES_LOG]
    open(log, "w").close()
    try:
        harness.run(args, ["--slots=5", "x" * 60], input=b"0\n")
        kind, said = "ran", None
    except harness.WineFailure:
        kind, said = "wine", None
    except harness.Timeout as error:
        kind, said = "timeout", str(error)
    with open(log, encoding="utf-8") as f:
        return kind, len(f.readlines()), said


def main():
    args = harness.arguments(__doc__)
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        os.environ[harness.WINE_FAILURES_LOG] = os.path.join(folder, "log")
        once = os.path.join(folder, "once")
        cases = [  # name, the stand-in's body, the outcome, Wine failures noted
            ("wine client error at every attempt",
             "echo 'wine client error:3c: write: Bad file descriptor' >&2; exit 1",
             "wine", harness.WINE_ATTEMPTS),
            ("a loader that cannot load the program",
             "echo \"wine: could not load kernel32.dll, status c0000135\" >&2; exit 1",
             "wine", harness.WINE_ATTEMPTS),
            ("Wine's failure once, then the program runs",
             f"if [ ! -e {once} ]; then : > {once}; echo 'wine client error' >&2; exit 1; fi;"
             " cat; echo menu", "ran", 1),
            ("the stand-in: nothing written, status 0", "cat > /dev/null", "ran", 0),
            ("a crash of the program",
             "echo 'wine: Unhandled page fault on read access to 0000000000000000' >&2;"
             " exit 5", "ran", 0),
            ("output written, then Wine's words",
             "echo menu; echo 'wine client error' >&2; exit 1", "ran", 0),
            ("the program's refusal", "echo \"sqqueue: unknown option '--x'\" >&2; exit 2",
             "ran", 0),
        ]
        for name, body, kind, noted in cases:
            args.emulator = emulator(folder, "wine", body)
            found = outcome(args)
            failures = [] if found[:2] == (kind, noted) else [
                f"{found[0]} with {found[1]} Wine failures noted, expected {kind} with {noted}"]
            failed += harness.report(name, failures)
        # A run that hangs is ended within its time and named.
        args.emulator = emulator(folder, "wine", "exec sleep 60")
        harness.RUN_SECONDS = 1
        kind, _, said = outcome(args)
        named = kind == "timeout" and "--slots=5 xxxxx" in said
        failed += harness.report("a hung run ended and named", [] if named else [
            f"{kind}: {said}"])
        # A test whose run Wine failed at every attempt says so, and not MISMATCH.
        args.emulator = emulator(folder, "wine", "echo 'wine client error' >&2; exit 1")
        case = os.path.join(HERE, "cases", "fresh_queue_answers")
        test = subprocess.run([sys.executable, os.path.join(HERE, "run_case.py"), "--program",
                               args.program, "--emulator", args.emulator, case],
                              capture_output=True, text=True)
        lines = test.stdout.splitlines()
        told = test.returncode == 1 and harness.WINE_FAILED in lines and harness.MISMATCH not in lines
        failed += harness.report("a case that Wine failed ends with WINE_FAILED", [] if told else [
            f"exit status {test.returncode}:\n{test.stdout}{test.stderr}"])
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
