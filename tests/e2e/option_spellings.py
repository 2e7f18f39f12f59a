#!/usr/bin/env python3
"""The options as users of other command-line tools spell them: an unambiguous
prefix of a long option (--slot=5, --show), --slots=+05, and the value as the next
argument; an ambiguous prefix refused with its candidates named. A refusal is written
in the encoding the command line names, before or after the refused argument: on
Windows standard error to a pipe is then UTF-8, else GBK; elsewhere that of the
locale (UTF-8 here) unless the line names one."""


import harness

TRY_HELP = "; try 'sqqueue --help'\n"


def run(args, arguments, typed=b"1 7\n0\n"):
    return harness.run(args, arguments, input=typed,
                       env=harness.quiet_environment(LC_ALL="C.UTF-8"))


def main():
    args = harness.arguments(__doc__)
    line_end = "\r\n" if args.windows else "\n"
    ring = "[RING] front=0 rear=1 count=1  存入 0 号槽：rear = (0 + 1) % 5 = 1"
    failed = 0
    for arguments in (["--slot=5", "--show"], ["--sh", "--slots=+05"], ["--sl", "5", "--show-r"]):
        result = run(args, arguments)
        failures = [] if result.status == 0 else [f"exit status {result.status}"]
        if harness.encode_output(args, ring) not in result.stdout:
            failures.append("no view of a ring of 5 after an insert:\n"
                            + harness.decode_for_report(args, result.stdout)[-600:])
        failed += harness.report(" ".join(arguments), failures)
    plain = "gbk" if args.windows else "utf-8"  # standard error to a pipe, without --encoding
    refused = "sqqueue: unexpected argument '队列'" + TRY_HELP
    ambiguous = "sqqueue: option '--s' is ambiguous: '--show-ring' or '--slots'\n"
    # In the last case the refusal is of the encoding's own value: as without --encoding.
    cases = [  # arguments, standard error, its encoding
        (["--s"], ambiguous, "utf-8"),
        (["队列"], refused, plain),
        (["--encoding=utf-8", "队列"], refused, "utf-8"),
        (["队列", "--enc=utf-8"], refused, "utf-8"),
        (["队列", "--encoding=gbk"], refused, "gbk"),
        (["--encoding=utf-8", "--encoding=队列"], "sqqueue: unknown encoding '队列'" + TRY_HELP,
         plain),
    ]
    for arguments, error, encoding in cases:
        result = run(args, arguments)
        failures = [] if result.status == 2 else [f"exit status {result.status}"]
        expected = error.replace("\n", line_end).encode(encoding)
        if result.stderr != expected:
            failures.append(f"standard error {result.stderr!r}, expected {expected!r}")
        if result.stdout:
            failures.append(f"standard output {result.stdout[:60]!r}")
        failed += harness.report(" ".join(arguments), failures)
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
