#!/usr/bin/env python3
"""Failed reads and writes are reported, never taken for success: each case must end
with its exit status and exactly its one line on standard error. A reader that goes
away ends the program at once: by SIGPIPE as a Unix filter, or with status 1 where
SIGPIPE is ignored (and on Windows)."""

import os
import signal
import subprocess
import tempfile

import harness
from harness import MENU

SESSION = b"1 5\n3\n0\n"
WRITE_FAILED = "sqqueue: cannot write standard output: "
READ_FAILED = "sqqueue: cannot read standard input: "


def run(args, stdin, stdout, preexec=None):
    """Starts the program, its standard error into a pipe."""
    return harness.start(harness.command(args), stdin=stdin, stdout=stdout,
                         stderr=subprocess.PIPE, preexec_fn=preexec)


def finish(program, seconds):
    """Waits for the program's end; returns its status and its standard error."""
    status, _, errors = harness.finish(program, seconds)
    return status, errors


session_file = harness.session_file


def check(name, status, errors, expected_status, expected_error):
    """expected_error: the whole of standard error, line end included, or nothing."""
    failures = []
    line = errors.decode("ascii", "backslashreplace")
    if status != expected_status:
        failures.append(f"exit status {status}, expected {expected_status}")
    if line != expected_error:
        failures.append(f"standard error {line!r}, expected {expected_error!r}")
    return harness.report(name, failures)


def output_into(path):
    def case(args, seconds):
        with session_file(SESSION) as stdin, open(path, "wb") as stdout:
            return finish(run(args, stdin, stdout), seconds)
    return case


def closed(fd):
    def case(args, seconds):
        with session_file(SESSION) as stdin:
            return finish(run(args, stdin, subprocess.DEVNULL, preexec=lambda: os.close(fd)),
                          seconds)
    return case


def directory_as_input(args, seconds):
    with tempfile.TemporaryDirectory() as folder:
        fd = os.open(folder, os.O_RDONLY)
        try:
            program = run(args, fd, subprocess.PIPE)
            status, output, errors = harness.finish(program, seconds)
        finally:
            os.close(fd)
    if output != harness.encode_output(args, MENU + "\n"):
        errors = b"output " + output + b"\n" + errors
    return status, errors


def reader_gone(sigpipe):
    """The program writes a listing per pass; its reader takes 10 bytes and leaves."""
    def case(args, seconds):
        def preexec():
            signal.signal(signal.SIGPIPE, sigpipe)
        with session_file(b"3\n" * 1_000_000) as stdin:
            program = run(args, stdin, subprocess.PIPE, preexec=preexec)
            program.stdout.read(10)
            program.stdout.close()
            return finish(program, seconds)
    return case


def main():
    args = harness.arguments(__doc__)
    windows = args.windows
    seconds = harness.timeout()
    # Standard error, byte for byte: the system's reason (Wine's words for the Windows
    # build), with no full stop, and the platform's line end.
    end = "\r\n" if windows else "\n"
    cases = [  # name, the run, its status, the reason natively and under Wine
        ("standard output is /dev/full", output_into("/dev/full"), 1,
         WRITE_FAILED, "No space left on device", "Disk full"),
        ("standard output closed", closed(1), 1,
         WRITE_FAILED, "Bad file descriptor", "Invalid handle"),
        ("standard input is a directory", directory_as_input, 1,
         READ_FAILED, "Is a directory", "Invalid argument"),
        ("standard input closed", closed(0), 1,
         READ_FAILED, "Bad file descriptor", "Invalid argument"),
        ("SIGPIPE ignored, the reader gone", reader_gone(signal.SIG_IGN), 1,
         WRITE_FAILED, "Broken pipe", "Pipe not connected"),
        ("SIGPIPE at its default, the reader gone", reader_gone(signal.SIG_DFL),
         1 if windows else -signal.SIGPIPE, WRITE_FAILED if windows else "", None,
         "Pipe not connected"),
    ]
    failed = 0
    for name, case, status, what, native, wine in cases:
        reason = wine if windows else native
        error = what + reason + end if reason is not None else what
        failed += check(name, *case(args, seconds), status, error)
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
