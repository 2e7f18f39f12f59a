#!/usr/bin/env python3
"""With a whole session at hand in a file, the program flushes nothing per prompt: its
output goes out in full 64 KiB buffers, plus at most one flush each time it reads more
input; a session of 100,000 passes takes at most 300 write calls, and its output ends
with the listing of the emptied queue. Counts the program's write calls in /proc/PID/io
(Linux), before its end is reaped."""

import tempfile

import harness

PASSES = 100_000
MOST_WRITES = 300
BUFFER = 65536


def main():
    args = harness.arguments(__doc__)
    session = "".join(f"1 {k}\n5\n2\n" for k in range(PASSES // 3)) + "3\n0\n"
    with tempfile.TemporaryFile() as stdin, tempfile.TemporaryFile() as stdout:
        stdin.write(harness.encode_input(args, session))
        stdin.seek(0)
        program = harness.start(harness.command(args), stdin=stdin, stdout=stdout)
        try:
            harness.wait_unreaped(program, harness.timeout())
        except harness.Timeout:
            harness.end(program)
            raise
        with open(f"/proc/{program.pid}/io") as io:
            counts = dict(line.split(": ") for line in io.read().splitlines())
        status = program.wait()
        stdout.seek(0)
        output = stdout.read()
    listing = harness.listing([]) + harness.MENU + "\n"  # every insert was removed again
    if not output.endswith(harness.encode_output(args, listing)):
        print(f"the output does not end with the last listing: {output[-80:]!r}")
        return harness.verdict(True)
    writes, written, reads = (int(counts[key]) for key in ("syscw", "wchar", "syscr"))
    full_buffers = written // BUFFER + 1
    print(f"{written} bytes in {writes} writes, {reads} reads")
    if status != 0 or writes > min(full_buffers + reads, MOST_WRITES):
        print(f"expected at most {min(full_buffers + reads, MOST_WRITES)} writes "
              f"and exit status 0, got {status}")
        return harness.verdict(True)
    return 0


if __name__ == "__main__":
    harness.main(main)
