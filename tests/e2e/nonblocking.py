#!/usr/bin/env python3
"""A parent may leave standard input or output non-blocking. The program must then
wait for its input instead of taking EAGAIN for the end, and wait for its reader
instead of dropping what does not fit: every byte, and exit status 0."""

import fcntl
import os
import subprocess
import tempfile
import threading
import time

import harness
from harness import EMPTY, INSERT_DONE, INSERT_PROMPT, MENU


def nonblocking(fd):
    fcntl.fcntl(fd, fcntl.F_SETFL, fcntl.fcntl(fd, fcntl.F_GETFL) | os.O_NONBLOCK)


def input_fed_slowly(args):
    """A session typed in pieces, a number split between two of them."""
    read_end, write_end = os.pipe()
    nonblocking(read_end)
    program = harness.start(harness.command(args), stdin=read_end, stdout=subprocess.PIPE)
    os.close(read_end)

    def feed():
        try:
            for piece in (b"1\n", b"4", b"2\n", b"3\n", b"0\n"):
                time.sleep(0.1)
                os.write(write_end, piece)
        except BrokenPipeError:
            pass  # the program has gone: its output tells what went wrong
        os.close(write_end)
    feeder = threading.Thread(target=feed)
    feeder.start()
    try:
        status, output, _ = harness.finish(program, harness.timeout())
    finally:
        feeder.join()
    screen = (MENU + "\n" + INSERT_PROMPT + INSERT_DONE + "\n" + MENU + "\n"
              + harness.listing([42]) + MENU + "\n")
    return harness.output_failures(args, screen, status, output)


def output_read_slowly(args):
    """Some megabytes of output, through a pipe that its reader empties slowly."""
    passes = 20000
    read_end, write_end = os.pipe()
    nonblocking(write_end)
    with tempfile.TemporaryFile() as stdin:
        stdin.write(b"5\n" * passes + b"0\n")
        stdin.seek(0)
        program = harness.start(harness.command(args), stdin=stdin, stdout=write_end)
    os.close(write_end)
    chunks = []
    with os.fdopen(read_end, "rb", buffering=0) as reader:
        while chunk := reader.read(16384):
            chunks.append(chunk)
            time.sleep(0.002)
    status, _, _ = harness.finish(program, harness.timeout())
    screen = (MENU + "\n" + EMPTY + "\n") * passes + MENU + "\n"
    return harness.output_failures(args, screen, status, b"".join(chunks))


def main():
    args = harness.arguments(__doc__)
    failed = harness.report("non-blocking standard input, fed slowly", input_fed_slowly(args))
    failed |= harness.report("non-blocking standard output, read slowly",
                             output_read_slowly(args))
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
