#!/usr/bin/env python3
"""Session files in UTF-16, as Notepad's "Unicode" and Windows PowerShell's ">" save
them: with their byte-order mark, little or big endian, they are read as their
characters; without one, as bytes. Each session is given from a file and through a
pipe, in one piece and in pieces apart (half units, halves of a surrogate pair);
each must give the expected screen and end with status 0. And the byte 0x1A, which
ends a session on Windows and is invalid input elsewhere, in the first read and in a
later one."""

import os
import subprocess
import tempfile
import time

import harness
from harness import INSERT_DONE, INSERT_PROMPT, INVALID_CHOICE, INVALID_ELEMENT, MENU

LE, BE = "utf-16-le", "utf-16-be"
MARK = "\ufeff"
LISTED_42 = (MENU + "\n" + INSERT_PROMPT + INSERT_DONE + "\n" + MENU + "\n"
             + harness.listing([42]) + MENU + "\n")
# Past a choice, the program reads the element: each unreadable line asks again.
SEVEN_TIMES_INVALID = (MENU + "\n" + INSERT_PROMPT + (INVALID_ELEMENT + "\n" + INSERT_PROMPT) * 7
                       + "\n")
NOT_ASCII = (MENU + "\n" + INVALID_CHOICE + "\n" + MENU + "\n" + INSERT_PROMPT + INVALID_ELEMENT
             + "\n" + INSERT_PROMPT + INVALID_ELEMENT + "\n" + INSERT_PROMPT + INSERT_DONE + "\n"
             + MENU + "\n" + harness.listing([42]) + MENU + "\n")

# name, the session's text, its encoding, the expected screen. The characters that
# are not ASCII hold the byte 0x1A in their units (U+4E1A, U+1A00) or are a pair.
SESSIONS = [
    ("little endian, CR LF", MARK + "1 42\r\n3\r\n0\r\n", LE, LISTED_42),
    ("big endian, CR LF", MARK + "1 42\r\n3\r\n0\r\n", BE, LISTED_42),
    ("big endian, LF", MARK + "1\n42\n3\n0\n", BE, LISTED_42),
    ("little endian, characters that are not ASCII",
     MARK + " \U0001F600\r\n1 \u4e1a\r\n\u1a00\r\n42\r\n3\r\n0\r\n", LE, NOT_ASCII),
    ("big endian, characters that are not ASCII",
     MARK + " \U0001F600\r\n1 \u4e1a\r\n\u001a\r\n42\r\n3\r\n0\r\n", BE, NOT_ASCII),
    ("little endian without a mark: bytes", "1 42\r\n3\r\n0\r\n", LE, SEVEN_TIMES_INVALID),
]


def pieces_of(data):
    """The session in pieces that split its units: the mark's two bytes apart, then
    three bytes at a time, so that every other piece ends inside a unit."""
    return [data[:1], data[1:3]] + [data[i:i + 3] for i in range(3, len(data), 3)]


def feed(program, pieces):
    """Writes the pieces to the program's pipe with a pause between them; the program
    may end, and close its end, before the last (the line end after its last choice)."""
    try:
        for piece in pieces:
            program.stdin.write(piece)
            program.stdin.flush()
            time.sleep(0.02)
        program.stdin.close()
    except BrokenPipeError:
        pass


def run_after_reply(args, first, rest, reply):
    """Runs the program on a pipe that gets first, then, once the program has written
    reply (all of its output for first) and so waits for more, rest: a read of its
    own, however long the program takes to start. Returns its exit status and output."""
    wanted = len(harness.encode_output(args, reply))
    with tempfile.TemporaryFile() as stdout:
        program = harness.start(harness.command(args), stdin=subprocess.PIPE, stdout=stdout)
        program.stdin.write(first)
        program.stdin.flush()
        deadline = time.monotonic() + harness.timeout() / 2
        while os.fstat(stdout.fileno()).st_size < wanted and time.monotonic() < deadline:
            if program.poll() is not None:
                break
            time.sleep(0.01)
        feed(program, [rest])
        status = harness.finish(program, harness.timeout())[0]
        stdout.seek(0)
        return status, stdout.read()


def run(args, stdin, pieces=None):
    """Runs the program on stdin (a file, or a pipe fed the pieces); returns its exit
    status and its output, or raises harness.Timeout after ending it."""
    with tempfile.TemporaryFile() as stdout:
        program = harness.start(harness.command(args), stdin=stdin, stdout=stdout)
        if pieces is not None:
            feed(program, pieces)
        status = harness.finish(program, harness.timeout())[0]
        stdout.seek(0)
        return status, stdout.read()


def check(args, name, data, screen, split):
    """Runs the session from a file, and through a pipe in pieces when split."""
    failures = 0
    with tempfile.TemporaryFile() as session:
        session.write(data)
        session.seek(0)
        ways = [("from a file", session, None)]
        if split:
            ways.append(("through a pipe in pieces", subprocess.PIPE, pieces_of(data)))
        for way, stdin, pieces in ways:
            try:
                status, output = run(args, stdin, pieces)
                problems = harness.output_failures(args, screen, status, output)
            except harness.Timeout as error:
                problems = [str(error)]
            failures += harness.report(f"{name}, {way}", problems)
    return failures


def ctrl_z_screen(args):
    """0x1A ends a session on Windows; elsewhere it is a line of invalid input."""
    first = MENU + "\n" + INSERT_PROMPT + INSERT_DONE + "\n" + MENU + "\n"
    if args.windows:
        return first
    return first + INVALID_CHOICE + "\n" + MENU + "\n" + harness.listing([42]) + MENU + "\n"


def main():
    args = harness.arguments(__doc__)
    failures = 0
    for name, text, encoding, screen in SESSIONS:
        failures += check(args, name, text.encode(encoding), screen, split=True)
    # Byte input keeps its rules: a Ctrl+Z in the first read, and in a later one.
    with_ctrl_z = [b"1 42\r\n", b"\x1a\r\n3\r\n0\r\n"]
    failures += check(args, "bytes, 0x1A in the first read", b"".join(with_ctrl_z),
                      ctrl_z_screen(args), split=False)
    try:
        first_reply = MENU + "\n" + INSERT_PROMPT + INSERT_DONE + "\n" + MENU
        problems = harness.output_failures(args, ctrl_z_screen(args),
                                           *run_after_reply(args, *with_ctrl_z, first_reply))
    except harness.Timeout as error:
        problems = [str(error)]
    failures += harness.report("bytes, 0x1A in a later read", problems)
    return harness.verdict(bool(failures))


if __name__ == "__main__":
    harness.main(main)
