#!/usr/bin/env python3
"""Failed reads and writes are reported, never taken for success: each case must end
with its exit status and exactly its one line on standard error. A reader that goes
away ends the program at once: by SIGPIPE as a Unix filter, or with status 1 where
SIGPIPE is ignored (and on Windows). The line is in the user's language, Chinese
under a zh locale, and so is the system's reason where the system has it so: on Unix
the C library's translation when the locale is installed (the test builds its own
with localedef), else its English words."""

import errno
import os
import signal
import subprocess
import sys
import tempfile

import harness
from harness import MENU

SESSION = b"1 5\n3\n0\n"
WRITE_FAILED = "sqqueue: cannot write standard output: "
READ_FAILED = "sqqueue: cannot read standard input: "
CHINESE_WRITE_FAILED = "sqqueue: 无法写入标准输出："
CHINESE_READ_FAILED = "sqqueue: 无法读取标准输入："
ENGLISH = harness.quiet_environment(LC_ALL="C.UTF-8")


def run(args, stdin, stdout, preexec=None, env=ENGLISH):
    """Starts the program, its standard error into a pipe."""
    return harness.start(harness.command(args), stdin=stdin, stdout=stdout,
                         stderr=subprocess.PIPE, preexec_fn=preexec, env=env)


def finish(program, seconds):
    """Waits for the program's end; returns its status and its standard error."""
    status, _, errors = harness.finish(program, seconds)
    return status, errors


session_file = harness.session_file


def check(name, status, errors, expected_status, expected_error, encoding="ascii"):
    """expected_error: the whole of standard error, line end included, or nothing."""
    failures = []
    if status != expected_status:
        failures.append(f"exit status {status}, expected {expected_status}")
    if errors != expected_error.encode(encoding):
        failures.append(f"standard error {errors!r}, expected {expected_error!r} in {encoding}")
    return harness.report(name, failures)


def output_into(path, env=ENGLISH):
    def case(args, seconds):
        with session_file(SESSION) as stdin, open(path, "wb") as stdout:
            return finish(run(args, stdin, stdout, env=env), seconds)
    return case


def closed(fd):
    def case(args, seconds):
        with session_file(SESSION) as stdin:
            return finish(run(args, stdin, subprocess.DEVNULL, preexec=lambda: os.close(fd)),
                          seconds)
    return case


def directory_as_input(args, seconds, env=ENGLISH):
    with tempfile.TemporaryDirectory() as folder:
        fd = os.open(folder, os.O_RDONLY)
        try:
            program = run(args, fd, subprocess.PIPE, env=env)
            status, output, errors = harness.finish(program, seconds)
        finally:
            os.close(fd)
    if output != harness.encode_output(args, MENU + "\n"):
        errors = b"output " + output + b"\n" + errors
    return status, errors


def system_reason(number, environment):
    """The C library's words for the error number under the environment's locale, as
    a program that sets its locale from the environment gets them."""
    code = ("import locale, os, sys; locale.setlocale(locale.LC_ALL, ''); "
            "sys.stdout.buffer.write(os.strerror(int(sys.argv[1])).encode())")
    return subprocess.run([sys.executable, "-c", code, str(number)], env=environment,
                          capture_output=True, check=True).stdout.decode()


def chinese_cases(args, seconds, folder):
    """Failures under a Chinese locale: name, status, standard error, its encoding."""
    if args.windows:
        # Wine takes LC_ALL for the user's language, and so do its own words for a
        # failed call; the C runtime's stay English.
        chinese = harness.quiet_environment(LC_ALL="zh_CN.UTF-8")
        return [
            ("standard input is a directory, LC_ALL=zh_CN.UTF-8",
             *directory_as_input(args, seconds, chinese),
             CHINESE_READ_FAILED + "Invalid argument\r\n", "gbk"),
            ("standard output is /dev/full, LC_ALL=zh_CN.UTF-8",
             *output_into("/dev/full", chinese)(args, seconds),
             CHINESE_WRITE_FAILED + "磁盘满\r\n", "gbk"),
        ]
    cases = []
    # Not installed: the line is Chinese, the C library's reason English.
    absent = harness.quiet_environment(LC_ALL="zh_CN.UTF-8", LOCPATH=folder)
    cases.append(("standard input is a directory, zh_CN.UTF-8 not installed",
                  *directory_as_input(args, seconds, absent),
                  CHINESE_READ_FAILED + "Is a directory\n", "utf-8"))
    if not harness.built_locales(folder, ("UTF-8", "GBK")):
        print("localedef cannot build the zh_CN locales here (Debian: locales)")
        return cases
    for charset, encoding in (("UTF-8", "utf-8"), ("GBK", "gbk")):
        environment = harness.quiet_environment(LC_ALL=f"zh_CN.{charset}", LOCPATH=folder)
        cases += [
            (f"standard input is a directory, LC_ALL=zh_CN.{charset}",
             *directory_as_input(args, seconds, environment),
             CHINESE_READ_FAILED + system_reason(errno.EISDIR, environment) + "\n", encoding),
            (f"standard output is /dev/full, LC_ALL=zh_CN.{charset}",
             *output_into("/dev/full", environment)(args, seconds),
             CHINESE_WRITE_FAILED + system_reason(errno.ENOSPC, environment) + "\n", encoding),
        ]
    return cases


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
    with tempfile.TemporaryDirectory() as folder:
        for name, status, errors, error, encoding in chinese_cases(args, seconds, folder):
            failed += check(name, status, errors, 1, error, encoding)
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
