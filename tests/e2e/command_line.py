#!/usr/bin/env python3
"""The command line: --help and --version answer on standard output with status 0,
anything unknown is refused with one line on standard error and status 2; none of
them reads standard input (its offset in a session file stays at 0). The help follows
the locale (C.UTF-8 here) over a pipe too, where the menu would be GBK; on Windows
it is GBK over a pipe. A refused argument is shown as typed, on one line, cut with
"..." when it is long, and never in the middle of a character: in UTF-8, and on
Windows, where standard error follows standard output's rules, in GBK."""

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
    readable = "gbk" if args.windows else "utf-8"  # the help's encoding over a pipe
    error_encoding = "gbk" if args.windows else "utf-8"  # standard error's, to a pipe
    long_argument = "--" + "队列" * 60  # 362 bytes of UTF-8
    cases = [  # arguments, status, the start of standard output, its encoding, standard error
        (["--help"], 0, HELP_START, readable, ""),
        (["-h"], 0, HELP_START, readable, ""),
        (["--encoding=gbk", "--help"], 0, HELP_START, "gbk", ""),
        (["--encoding=utf-8", "--help"], 0, HELP_START, "utf-8", ""),
        (["--version"], 0, version, "gbk", ""),
        (["--bogus"], 2, "", "gbk", "sqqueue: unknown option '--bogus" + refusal),
        (["session.txt"], 2, "", "gbk", "sqqueue: unexpected argument 'session.txt" + refusal),
        (["--encoding=latin1"], 2, "", "gbk", "sqqueue: unknown encoding 'latin1" + refusal),
        (["--help", "--bogus"], 2, "", "gbk", "sqqueue: unknown option '--bogus" + refusal),
        (["--slots"], 2, "", "gbk", "sqqueue: missing value for '--slots" + refusal),
        (["--", "x"], 2, "", "gbk", "sqqueue: unexpected argument 'x" + refusal),
        (["--", "--help"], 2, "", "gbk", "sqqueue: unexpected argument '--help" + refusal),
        (["--encodingx"], 2, "", "gbk", "sqqueue: unknown option '--encodingx" + refusal),
        (["--bad\tname\x1b\x7f"], 2, "", "gbk", "sqqueue: unknown option '--bad?name??" + refusal),
        ([long_argument], 2, "", "gbk",
         "sqqueue: unknown option '" + long_argument[:53] + "..." + refusal),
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
            environment = dict(harness.quiet_environment(), LC_ALL="C.UTF-8")
            run = subprocess.run(harness.command(args, *arguments), stdin=stdin,
                                 capture_output=True, env=environment,
                                 timeout=harness.timeout(args, 10), check=False)
            offset = os.lseek(stdin.fileno(), 0, os.SEEK_CUR)
        output = run.stdout.replace(b"\r\n", b"\n") if args.windows else run.stdout
        failures = []
        try:
            errors = run.stderr.replace(b"\r\n", b"\n").decode(error_encoding)
        except UnicodeDecodeError:
            errors = run.stderr.decode("utf-8", "backslashreplace")
            failures.append(f"standard error is not valid {error_encoding}")
        if run.returncode != status:
            failures.append(f"exit status {run.returncode}, expected {status}")
        if not output.startswith(start.encode(encoding)) or (not start and output):
            failures.append(f"standard output {output[:60]!r}..., expected {start!r} in {encoding}")
        if errors != error:
            failures.append(f"standard error {errors!r}, expected {error!r}")
        if offset != 0:
            failures.append(f"standard input was read ({offset} bytes)")
        failed += harness.report(" ".join(arguments)[:60], failures)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
