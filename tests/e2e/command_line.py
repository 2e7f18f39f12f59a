#!/usr/bin/env python3
"""The command line: --help and --version answer on standard output with status 0,
anything unknown is refused with one line on standard error and status 2; none of
them reads standard input (its offset in a session file stays at 0)."""

import os
import subprocess
import sys
import tempfile

import harness

HELP_START = "用法：sqqueue [选项]\n"


def main():
    def options(parser):
        parser.add_argument("--version-expected", required=True)
    args = harness.arguments(__doc__, options)
    version = f"sqqueue {args.version_expected}\n"
    refusal = "'; try 'sqqueue --help'\n"
    cases = [  # arguments, status, the start of standard output, its encoding, standard error
        (["--help"], 0, HELP_START, "gbk", ""),
        (["-h"], 0, HELP_START, "gbk", ""),
        (["--encoding=utf-8", "--help"], 0, HELP_START, "utf-8", ""),
        (["--version"], 0, version, "gbk", ""),
        (["--bogus"], 2, "", "gbk", "sqqueue: unknown option '--bogus" + refusal),
        (["session.txt"], 2, "", "gbk", "sqqueue: unexpected argument 'session.txt" + refusal),
        (["--encoding=latin1"], 2, "", "gbk", "sqqueue: unknown encoding 'latin1" + refusal),
        (["--help", "--bogus"], 2, "", "gbk", "sqqueue: unknown option '--bogus" + refusal),
        (["--slots"], 2, "", "gbk", "sqqueue: missing value for '--slots" + refusal),
    ]
    slots = "sqqueue: the ring takes 2 to 100 slots, not '"
    for value in ["0", "1", "101", "-5", "abc", "5x", ""]:
        cases.append(([f"--slots={value}"], 2, "", "gbk", slots + value + refusal))
    if args.windows:
        cases.append((["/?"], 0, HELP_START, "gbk", ""))
    failed = 0
    for arguments, status, start, encoding, error in cases:
        with tempfile.TemporaryFile() as stdin:
            stdin.write(b"1 5\n0\n")
            stdin.seek(0)
            run = subprocess.run(harness.command(args, *arguments), stdin=stdin,
                                 capture_output=True, env=harness.quiet_environment(),
                                 timeout=harness.timeout(args, 10), check=False)
            offset = os.lseek(stdin.fileno(), 0, os.SEEK_CUR)
        output = run.stdout.replace(b"\r\n", b"\n") if args.windows else run.stdout
        errors = run.stderr.replace(b"\r\n", b"\n").decode("ascii", "backslashreplace")
        failures = []
        if run.returncode != status:
            failures.append(f"exit status {run.returncode}, expected {status}")
        if not output.startswith(start.encode(encoding)) or (not start and output):
            failures.append(f"standard output {output[:60]!r}..., expected {start!r} in {encoding}")
        if errors != error:
            failures.append(f"standard error {errors!r}, expected {error!r}")
        if offset != 0:
            failures.append(f"standard input was read ({offset} bytes)")
        failed += harness.report(" ".join(arguments), failures)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
