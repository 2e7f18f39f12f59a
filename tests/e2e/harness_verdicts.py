#!/usr/bin/env python3
"""The harness's own verdicts, against stand-in emulators that act as Wine does when
it fails: a run that Wine itself failed (its client losing the wineserver, a loader
that cannot start the program) is tried again, alone, and noted; one failed at every
attempt ends the test with WINE_FAILED, never MISMATCH; a program that writes
nothing and ends with 0, one that crashes, one that wrote output or refused its
arguments (even in words that quote Wine's) is the program's failure, never retried;
Wine's own lines are set apart from the program's standard error before it is
compared, and shown in the report of a check that failed; the same rules hold for a
program in a tmux terminal; and a run that hangs is ended and named in the TIMED_OUT
report."""

import contextlib
import io
import os
import stat
import subprocess
import sys
import tempfile

import harness
import terminal_in_tmux

HERE = os.path.dirname(os.path.abspath(__file__))


def emulator(folder, name, body):
    """A shell script that stands for Wine: body runs instead of the program."""
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write("#!/bin/sh\n" + body + "\n")
    os.chmod(path, stat.S_IRWXU)
    return path


def outcome(args, once=None):
    """What the harness makes of a run (by harness.run, or once() under
    harness.attempts): ("ran", attempts noted, standard error as the test sees it),
    ("wine", noted, the log) or ("timeout", noted, the report)."""
    log = os.environ[harness.WINE_FAILURES_LOG]
    open(log, "w").close()
    try:
        if once:
            kind, said = "ran", harness.attempts(once)
        else:
            kind, said = "ran", harness.run(args, ["--slots=5", "x" * 60], input=b"0\n").stderr
    except harness.WineFailure:
        kind, said = "wine", None
    except harness.Timeout as error:
        kind, said = "timeout", str(error)
    with open(log, encoding="utf-8") as f:
        noted = f.read()
    return kind, noted.count("\n"), said if kind != "wine" else noted


SHARED_DATA = "err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018"
RPCSS = "0024:err:ole:start_rpcss Failed to start RpcSs service"
CONFIGURED = "wine: configuration in L\"/tmp/prefix\" has been updated."


def terminal_checks(args, folder):
    """The same rules for a program in a tmux terminal: Wine's failure shown on the
    screen is tried again; a crash, and a program that never wrote, are reported
    with the run, its exit status and the screen."""
    environment = harness.terminal_environment()
    if environment is None:
        return 0
    harness._emulated = True  # the stand-ins run the program as Wine does
    check = lambda: terminal_in_tmux.menu_in_utf8(args, environment, 2)
    failed = 0
    for name, body, kind, noted, shown in [
            ("a terminal: Wine's failure on the screen, each attempt",
             f"echo '{SHARED_DATA}' >&2; exit 1", "wine", harness.WINE_ATTEMPTS,
             "failed to map the shared user data"),
            ("a terminal: a crash of the program, not tried again",
             "echo 'wine: Unhandled page fault on read access to 0000000000000000' >&2;"
             " echo \"wine: cannot find L\\\"C:\\\\windows\\\\system32\\\\winedbg.exe\\\"\" >&2;"
             " exit 5", "ran", 0, "exit status 5"),
            ("a terminal: nothing written, status 0, not Wine's",
             "exit 0", "ran", 0, "exit status 0"),
    ]:
        args.emulator = emulator(folder, "wine", body)
        found = outcome(args, check)
        failures = [] if found[:2] == (kind, noted) and shown in found[2] else [
            f"{found[0]} with {found[1]} Wine failures noted, expected {kind} with {noted}"
            f" and {shown!r} shown:\n{found[2]}"]
        failed += harness.report(name, failures)
    harness._emulated = False
    return failed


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
            ("Wine's error line before the program ran, at every attempt",
             f"echo '{SHARED_DATA}' >&2; exit 1", "wine", harness.WINE_ATTEMPTS),
            ("the same after a thread's number, once, then the program runs",
             f"if [ ! -e {once}2 ]; then : > {once}2; echo '0024:{SHARED_DATA}' >&2; exit 1; fi;"
             " cat; echo menu", "ran", 1),
            ("the program's refusal that quotes Wine's words",
             "echo \"sqqueue: unknown option 'wine: failed to'\" >&2; exit 2", "ran", 0),
            ("a crash, then Wine's words about its debugger",
             "echo 'wine: Unhandled page fault on read access to 0000000000000000' >&2;"
             " echo \"wine: cannot find L\\\"C:\\\\windows\\\\system32\\\\winedbg.exe\\\"\" >&2;"
             " exit 5", "ran", 0),
        ]
        for name, body, kind, noted in cases:
            args.emulator = emulator(folder, "wine", body)
            found = outcome(args)
            failures = [] if found[:2] == (kind, noted) else [
                f"{found[0]} with {found[1]} Wine failures noted, expected {kind} with {noted}"]
            failed += harness.report(name, failures)
        # Wine's own lines never reach a comparison of the program's standard error.
        refusal = b"sqqueue: unknown option '--x'\n"
        args.emulator = emulator(folder, "wine", f"echo '{RPCSS}' >&2; printf %s \"{refusal.decode()}\""
                                 f" >&2; echo '{CONFIGURED}' >&2; exit 2")
        found = outcome(args)
        failed += harness.report("Wine's own lines set apart from the program's", [] if found == (
            "ran", 0, refusal) else [f"{found}, expected standard error {refusal!r}"])
        # A check that failed shows its run: the arguments, the status, Wine's lines.
        harness.report("a report forgets the runs before it", [])
        harness.run(args, ["--slots=5"])
        with contextlib.redirect_stdout(io.StringIO()) as printed:
            harness.report("(a check that failed)", ["a failure"])
        shown = printed.getvalue()
        told = all(part in shown for part in (
            "--slots=5", "exit status 2", repr(refusal), "start_rpcss")) and "x" * 30 not in shown
        harness.report("a failed check's report shows its run", [] if told else [shown])
        failed += not told
        failed += terminal_checks(args, folder)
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
