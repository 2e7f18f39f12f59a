#!/usr/bin/env python3
"""Inputs too large for a case file: lines of 64 MiB without a line end, a number
behind a million zeros, a thousand unreadable lines in a row. Each must give the
expected screen, nothing on standard error, and end with status 0; run natively,
within 16 MiB of address space."""

import resource
import tempfile

import harness
from harness import ELEMENT_OUT_OF_RANGE, EMPTY, INSERT_DONE, INSERT_PROMPT, INVALID_CHOICE
from harness import INVALID_ELEMENT, MENU

MIB = 1024 * 1024
# Run natively, the program gets this much address space in all, a quarter of one of
# the inputs: a program that kept a whole line could not map it and would fail.
ADDRESS_SPACE_LIMIT = 16 * MIB


def repeat(chunk, total):
    """total bytes of chunk repeated, in pieces of 1 MiB, so that no input is held whole."""
    piece = chunk * (MIB // len(chunk))
    for _ in range(total // len(piece)):
        yield piece


CASES = [  # name, the pieces of the input, the expected screen
    ("a 64 MiB line at the choice read",
     repeat(b"a", 64 * MIB),
     MENU + "\n" + INVALID_CHOICE + "\n" + MENU + "\n"),
    ("a 64 MiB line at the element read",
     [b"1\n", *repeat(b"x", 64 * MIB)],
     MENU + "\n" + INSERT_PROMPT + INVALID_ELEMENT + "\n" + INSERT_PROMPT + "\n"),
    ("64 MiB of digits at the choice read",
     [*repeat(b"9", 64 * MIB), b"\n3\n"],
     MENU + "\n"),
    ("64 MiB of digits at the element read, the rest of its line dropped",
     [b"1\n", *repeat(b"9", 64 * MIB), b" 5\n6\n3\n0\n"],
     MENU + "\n" + INSERT_PROMPT + ELEMENT_OUT_OF_RANGE + "\n" + INSERT_PROMPT + INSERT_DONE
     + "\n" + MENU + "\n" + harness.listing([6]) + MENU + "\n"),
    ("a million zeros before 7",
     [b"1\n", b"0" * 1000000, b"7\n3\n0\n"],
     MENU + "\n" + INSERT_PROMPT + INSERT_DONE + "\n" + MENU + "\n" + harness.listing([7])
     + MENU + "\n"),
    ("a thousand unreadable choices",
     [b"x\n" * 1000, b"5\n0\n"],
     (MENU + "\n" + INVALID_CHOICE + "\n") * 1000 + MENU + "\n" + EMPTY + "\n" + MENU + "\n"),
    ("a thousand unreadable elements",
     [b"1\n", b"?!\n" * 1000, b"8\n3\n0\n"],
     MENU + "\n" + (INSERT_PROMPT + INVALID_ELEMENT + "\n") * 1000 + INSERT_PROMPT
     + INSERT_DONE + "\n" + MENU + "\n" + harness.listing([8]) + MENU + "\n"),
]


def run_case(args, pieces, limit_memory):
    """Runs the program on the input, through the harness's runner (a run that Wine
    itself failed is run again); returns its exit status, its output and its
    standard error."""
    with tempfile.TemporaryFile() as stdin, tempfile.TemporaryFile() as stdout:
        for piece in pieces:
            stdin.write(piece)
        def limit():
            resource.setrlimit(resource.RLIMIT_AS, (ADDRESS_SPACE_LIMIT, ADDRESS_SPACE_LIMIT))
        run = harness.run(args, stdin=stdin, stdout=stdout,
                          preexec=limit if limit_memory else None, runs=3)
        stdout.seek(0)
        return run.status, stdout.read(), run.stderr


def main():
    def options(parser):
        parser.add_argument("--no-memory-limit", action="store_true",
                            help="run without the address space limit (sanitizers)")
    args = harness.arguments(__doc__, options)
    limit_memory = not (args.no_memory_limit or args.emulator)
    failed = 0
    for name, pieces, screen in CASES:
        status, output, errors = run_case(args, pieces, limit_memory)
        failed += harness.report(name, harness.output_failures(args, screen, status, output,
                                                               errors=errors))
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
