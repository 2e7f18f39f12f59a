#!/usr/bin/env python3
"""Drives the program over pipes the way a harness does: it answers each prompt only
once the prompt has arrived, so a prompt left in the program's buffer while it waits
for input makes this test time out; and while the program waits, nothing but the
prompt may have arrived."""

import os
import select
import subprocess
import time

import harness
from harness import INSERT_DONE, INSERT_PROMPT, INVALID_CHOICE, INVALID_ELEMENT, MENU, NOT_EMPTY


def main():
    args = harness.arguments(__doc__)
    # What is typed (text, or bytes as they are), and the screen text that must then
    # arrive in full.
    dialogue = [
        (None, MENU),
        (b"\xef\n", "\n" + INVALID_CHOICE + "\n" + MENU),
        ("1\n", "\n" + INSERT_PROMPT),
        ("42\n", INSERT_DONE + "\n" + MENU),
        ("1\n", "\n" + INSERT_PROMPT),
        ("abc\n", INVALID_ELEMENT + "\n" + INSERT_PROMPT),
        ("-", ""),  # a sign alone: the program waits for its digits
        ("7\n", INSERT_DONE + "\n" + MENU),
        ("3\n", "\n" + harness.listing([42, -7]) + MENU),
        ("?\n", "\n" + INVALID_CHOICE + "\n" + MENU),
        ("5\n", "\n" + NOT_EMPTY + "\n" + MENU),
        ("0\n", "\n"),
    ]
    program = harness.start(harness.command(args), stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE)
    wait = harness.timeout()
    try:
        for typed, screen in dialogue:
            if typed is not None:
                program.stdin.write(typed if isinstance(typed, bytes)
                                    else harness.encode_input(args, typed))
                program.stdin.flush()
            expected = harness.encode_output(args, screen)
            received = read_exactly(program.stdout, len(expected), wait)
            if typed != "0\n":  # the program waits now: nothing more may come
                received += read_exactly(program.stdout, 1, 0.2)
            if received != expected:
                print(f"after typing {typed!r}: expected {screen!r}, "
                      f"received {harness.decode_for_report(args, received)!r}")
                return harness.verdict(True)
        program.stdin.close()
        status, rest, _ = harness.finish(program, wait)
    finally:
        if program.poll() is None:
            harness.end(program)
    if rest or status != 0:
        print(f"after the last answer: exit status {status}, then {rest!r}")
        return harness.verdict(True)
    return 0


def read_exactly(stream, count, seconds):
    """Reads count bytes, or what has arrived when the time is up."""
    deadline = time.monotonic() + seconds
    data = b""
    while len(data) < count:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([stream], [], [], left)[0]:
            break
        chunk = os.read(stream.fileno(), count - len(data))
        if not chunk:
            break
        data += chunk
    return data


if __name__ == "__main__":
    harness.main(main)
