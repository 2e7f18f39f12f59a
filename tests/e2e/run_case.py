#!/usr/bin/env python3
"""Runs the program with one case's input on standard input and compares what it
writes to standard output and standard error, byte for byte, and its exit status
with the case's (harness.read_case tells the files of a case). The texts are
converted to the program's encoding.

With --update the case's expectations are written anew from what the program does
(its .out, or the same number of last lines as its .tail; its .err and .status when
they say anything), for a deliberate change of a text or a new case that has only
its .in (and .args) so far, to be read in the diff. Under the Windows build the
case's .windows.out is written where it has one."""

import os

import harness


def main():
    def options(parser):
        parser.add_argument("--crlf-input", action="store_true",
                            help="type every line end as CR LF")
        parser.add_argument("--update", action="store_true",
                            help="rewrite the case's expectations from the program")
        parser.add_argument("case", help="the case's path without its extension")
    args = harness.arguments(__doc__, options)
    try:
        runs = harness.read_case(args, args.case, args.crlf_input, new=args.update)
    except harness.CaseError as error:
        print(f"the case is malformed: {error}")
        return 1
    if args.update:
        return update(args, runs)
    failed = 0
    for case in runs:
        run = harness.run(args, case.arguments, input=case.typed)
        failed += harness.report(case.name, harness.output_failures(
            args, case.screen, run.status, run.stdout, case.tail_only, case.status,
            run.stderr, case.errors))
    return harness.verdict(failed)


def update(args, runs):
    """Writes the case's expectations from the program's first run; every run of a
    case with variants must agree with it."""
    results = set()
    for case in runs:
        run = harness.run(args, case.arguments, input=case.typed)
        results.add((run.status, harness.decode_for_report(args, run.stdout),
                     harness.decode_for_report(args, run.stderr)))
    if len(results) != 1:
        print(f"{args.case}: its variants do not agree; nothing written")
        return 1
    status, screen, errors = results.pop()
    case = runs[0]
    if case.tail_only:
        lines = screen.splitlines(keepends=True)
        screen = "".join(lines[-len(case.screen.splitlines()):])
    write_if_changed(harness.platform_file(args, args.case, ".tail" if case.tail_only else ".out"),
                     screen)
    if errors or os.path.exists(args.case + ".err"):
        write_if_changed(args.case + ".err", errors)
    if status or os.path.exists(args.case + ".status"):
        write_if_changed(args.case + ".status", f"{status}\n")
    return 0


def write_if_changed(path, text):
    old = harness.read_text(path) if os.path.exists(path) else None
    if old != text:
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        print(f"updated {path}")


if __name__ == "__main__":
    harness.main(main)
