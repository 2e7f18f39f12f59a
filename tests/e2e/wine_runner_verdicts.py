#!/usr/bin/env python3
"""The harness's runner under Wine, for every shape of run the tests and the prefix
make, against stand-in emulators that fail the first start as Wine does (its words
on standard error, nothing written, status 1) and then run the program: a run whose
output goes to a file and whose standard error is not given (large_inputs.py), one
with every stream the null device (the prefix's wineboot), one whose standard error
is a file of the caller's, each tried again and noted once; a run that wrote its
output is the program's, never retried. A start under Wine outside attempts() is
refused. A test's body whose own start and finish met Wine's failure, or that gave
up on a run that Wine had failed, runs again (harness.main). The runner is paused
where it takes the offsets of a run's files, as a loaded machine may pause it, so
that one taking them only after the start (past what the stand-in had written by
then) fails every time, not now and then. The unit tests' runner
(wine_unit_tests.py) tries Wine's failure again, passes the unit tests' failure on,
and ends with WINE_FAILED when Wine fails every start."""

import contextlib
import io
import os
import stat
import subprocess
import sys
import tempfile
import time

import harness

HERE = os.path.dirname(os.path.abspath(__file__))
SHARED_DATA = ("0024:err:virtual:virtual_alloc_first_teb wine: failed to map the shared "
               "user data: c0000018")
SESSION = b"1\n7\n3\n0\n"
# Of the runner's pause before it takes a file's offset: ample for a stand-in just
# started to write its first words.
PAUSE_SECONDS = 0.05


def emulator(folder, name, then):
    """A stand-in for Wine that fails its first start with Wine's words, then runs then
    (a shell command; "$@" is the program and its arguments)."""
    path = os.path.join(folder, name)
    flag = path + ".started"
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"#!/bin/sh\nif [ ! -e {flag} ]; then : > {flag}; echo '{SHARED_DATA}' >&2;"
                f" exit 1; fi\n{then}\n")
    os.chmod(path, stat.S_IRWXU)
    return path


def paused(stream_at):
    """harness.stream_at after a pause: a run started before it is taken has written
    its first words by then, as a run under load may before Popen returns."""
    def at(stream):
        time.sleep(PAUSE_SECONDS)
        return stream_at(stream)
    return at


def noted(log):
    with open(log, encoding="utf-8") as f:
        return f.read().count("\n")


def to_a_file(args):
    """large_inputs.py's shape: input and output files, standard error not given."""
    with harness.session_file(SESSION) as stdin, tempfile.TemporaryFile() as stdout:
        run = harness.run(args, stdin=stdin, stdout=stdout, stderr=None)
        stdout.seek(0)
        return run.status, stdout.read()


def null_devices(args):
    """The prefix's shape: every stream the null device."""
    def once():
        devnull = subprocess.DEVNULL
        process = harness.start(harness.command(args, "--version"), True, stdin=devnull,
                                stdout=devnull, stderr=devnull)
        return harness.finish(process, harness.timeout())[0], b""
    return harness.attempts(once)


def error_to_a_file(args):
    """Standard error into a file of the caller's, emptied for each attempt: Wine's
    words of the first are gone from it."""
    with tempfile.TemporaryFile() as stderr:
        run = harness.run(args, input=SESSION, stderr=stderr)
        stderr.seek(0)
        return run.status, b"" if stderr.read() else run.stdout


def main_body(args, finish_it):
    """harness.main over a body that starts the program itself; with finish_it False
    the first body gives up on its run, as a test that found its output wanting.
    Returns the exit status and the bodies run."""
    bodies = []

    def body():
        bodies.append(1)
        process = harness.start(harness.command(args), stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE)
        if not finish_it and len(bodies) == 1:
            process.wait()
            return 1
        status, output, _ = harness.finish(process, harness.timeout(), SESSION)
        return 0 if status == 0 and output else 1
    harness._emulated = True  # as a test's --emulator makes it
    try:
        harness.main(body)
    except SystemExit as end:
        return end.code, len(bodies)
    finally:
        harness._emulated = False
    return None, len(bodies)


def runner_cases():
    """The shapes of run: (name, run, the stand-in's command after its first start,
    the status expected, whether output is expected, Wine's failures noted). The
    last is not tried again after its second start: it wrote output."""
    program = 'exec "$@"'
    return [
        ("output to a file, standard error not given", to_a_file, program, 0, True, 1),
        ("every stream the null device", null_devices, program, 0, False, 1),
        ("standard error to the caller's file", error_to_a_file, program, 0, True, 1),
        ("output to a file written, then Wine's words: the program's",
         to_a_file, f"echo menu; echo '{SHARED_DATA}' >&2; exit 1", 1, True, 1),
    ]


def runner_checks(args, folder, log):
    failed = 0
    for n, (name, run, then, status, output, times) in enumerate(runner_cases()):
        args.emulator = emulator(folder, f"wine{n}", then)
        open(log, "w").close()
        with contextlib.redirect_stdout(io.StringIO()):
            found, written = run(args)
        failures = [] if (found, bool(written), noted(log)) == (status, output, times) else [
            f"exit status {found}, output {written[:80]!r}, {noted(log)} Wine failures noted;"
            f" expected status {status}, {'some' if output else 'no'} output, {times} noted"]
        failed += harness.report(name, failures)
    return failed


def guard_checks(args, folder, log):
    failed = 0
    args.emulator = emulator(folder, "wine-outside", 'exec "$@"')
    inside, harness._attempting = harness._attempting, 0  # this test's body is inside one
    try:
        harness.end(harness.start(harness.command(args), True, stdin=subprocess.DEVNULL))
        refused = False
    except RuntimeError:
        refused = True
    finally:
        harness._attempting = inside
    failed += harness.report("a start under Wine outside attempts() refused",
                             [] if refused else ["it started"])
    for name, finish_it in (("a body's own run that Wine failed: the body again", True),
                            ("a run given up on that Wine failed: the body again", False)):
        args.emulator = emulator(folder, f"wine-body-{finish_it}", 'exec "$@"')
        open(log, "w").close()
        with contextlib.redirect_stdout(io.StringIO()):
            status, bodies = main_body(args, finish_it)
        failed += harness.report(name, [] if (status, bodies, noted(log)) == (0, 2, 1) else [
            f"exit status {status}, {bodies} bodies run, {noted(log)} Wine failures noted;"
            " expected 0, 2 and 1"])
    return failed


def unit_runner(folder, log, name, then, status, times, said):
    """wine_unit_tests.py under a stand-in Wine that runs then after its first start."""
    wine = emulator(folder, f"wine-unit-{status}-{times}", then)
    open(log, "w").close()
    test = subprocess.run([sys.executable, os.path.join(HERE, "wine_unit_tests.py"),
                           "--program", "unit_tests.exe", "--emulator", wine],
                          capture_output=True, text=True,
                          env=dict(os.environ, **{harness.WINE_FAILURES_LOG: log}))
    found = (test.returncode, noted(log), said in test.stdout)
    return harness.report(name, [] if found == (status, times, True) else [
        f"exit status {test.returncode}, {noted(log)} Wine failures noted; expected "
        f"{status} and {times}, and {said!r} shown:\n{test.stdout}{test.stderr}"])


def main():
    args = harness.arguments(__doc__)
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        log = os.environ[harness.WINE_FAILURES_LOG] = os.path.join(folder, "log")
        stream_at, harness.stream_at = harness.stream_at, paused(harness.stream_at)
        try:
            failed += runner_checks(args, folder, log) + guard_checks(args, folder, log)
        finally:
            harness.stream_at = stream_at
        for name, then, status, times, said in [
                ("the unit tests' runner: Wine's failure tried again",
                 "echo '[==========] 1 test ran'; exit 0", 0, 1, "1 test ran"),
                ("the unit tests' runner: the unit tests' failure passed on",
                 "echo '[  FAILED  ] 1 test'; exit 1", 1, 1, "exit status 1"),
                ("the unit tests' runner: Wine failed every start",
                 f"echo '{SHARED_DATA}' >&2; exit 1", 1, harness.WINE_ATTEMPTS,
                 harness.WINE_FAILED)]:
            failed += unit_runner(folder, log, name, then, status, times, said)
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
