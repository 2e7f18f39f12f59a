#!/usr/bin/env python3
"""Measures what a scripted session costs the program, beside two C programs written
for the benchmark: the floor (bench/floor.c), which only reads the input in blocks,
parses the numbers and copies the same output bytes from constant strings, and the
classic way of writing the menu loop (bench/classic.c), with scanf and printf. Both
must write sqqueue's bytes exactly on the benchmark session before anything counts.

  - instructions per pass: callgrind's count for 100,000 passes less that for 10,000,
    so that start-up cancels, over 90,000;
  - instructions per element of a listing: a listing of 99 widest values less one of
    a single value, over 98 (each listing counted as 2,000 listings less 1,000);
  - instructions per ring view of a full ring of the widest values (--show-ring,
    less the same session without it);
  - instructions at start-up, beside a C program that prints one line with puts;
  - wall time of 1,000,000 passes with standard output to /dev/null;
  - peak resident memory (GNU time) and heap use (valgrind).

    bench/run.py [--program build/sqqueue] [--check]

With --check it exits 1 unless a pass costs at most 400 instructions, a listed
element at most 100 (135 before values were written without std::to_chars), a
view at most 8,000, start-up is within 15% of the puts program's, peak memory
within 1 MiB of it, and the program takes no heap memory.
It needs valgrind, GNU time (Debian's time) and a C compiler."""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
LIMITS = {"pass": 400, "element": 100, "view": 8000}
STARTUP_MARGIN = 1.15
MEMORY_MARGIN_KIB = 1024
WIDEST = -2147483648


def write_file(directory, name, text):
    path = os.path.join(directory, name)
    with open(path, "w") as out:
        out.write(text)
    return path


def session_file(directory, passes):
    path = os.path.join(directory, f"session-{passes}.txt")
    with open(path, "w") as out:
        subprocess.run([sys.executable, os.path.join(HERE, "make_session.py"), str(passes)],
                       stdout=out, check=True)
    return path


def run_quietly(command, stdin_path, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
    with open(stdin_path, "rb") as stdin:
        return subprocess.run(command, stdin=stdin, stdout=stdout, stderr=stderr, check=False)


def instructions(command, stdin_path):
    """The instructions callgrind counts for one run of command."""
    run = run_quietly(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"]
                      + command, stdin_path, stderr=subprocess.PIPE)
    return int(re.search(rb"Collected : (\d+)", run.stderr).group(1))


def heap_allocations(program, stdin_path):
    run = run_quietly(["valgrind", program], stdin_path, stderr=subprocess.PIPE)
    match = re.search(rb"total heap usage: ([\d,]+) allocs, [\d,]+ frees, ([\d,]+) bytes",
                      run.stderr)
    return tuple(int(group.replace(b",", b"")) for group in match.groups())


def peak_kib(program, stdin_path):
    run = run_quietly(["/usr/bin/time", "-f", "%M", program], stdin_path, stderr=subprocess.PIPE)
    return int(run.stderr.strip().splitlines()[-1])


def wall_seconds(program, stdin_path, repeats=3):
    """The best of a few runs: the least disturbed by the rest of the machine."""
    best = float("inf")
    for _ in range(repeats):
        start = time.perf_counter()
        run_quietly([program], stdin_path)
        best = min(best, time.perf_counter() - start)
    return best


def build(work, name):
    program = os.path.join(work, name)
    subprocess.run(["cc", "-O2", "-fexec-charset=GBK", "-o", program,
                    os.path.join(HERE, name + ".c")], check=True)
    return program


def same_output(programs, stdin_path):
    """The programs whose output differs from the first's on the session."""
    outputs = [run_quietly([p], stdin_path, stdout=subprocess.PIPE).stdout for p in programs]
    return [p for p, output in zip(programs[1:], outputs[1:]) if output != outputs[0]]


class Costs:
    """Instruction counts of one program, measured by differences."""

    def __init__(self, work, command):
        self.work, self.command = work, command

    def session(self, name, text):
        return instructions(self.command, write_file(self.work, name, text))

    def repeated(self, setup, choice, extra=()):
        """What one more choice costs after setup, counted as 2,000 less 1,000."""
        command, self.command = self.command, self.command + list(extra)
        counts = [self.session(f"r{k}.txt", setup + choice * k + "0\n") for k in (1000, 2000)]
        self.command = command
        return (counts[1] - counts[0]) / 1000

    def per_pass(self, short, long):
        return (instructions(self.command, long) - instructions(self.command, short)) / 90_000

    def per_element(self):
        full = self.repeated(f"1 {WIDEST}\n" * 99, "3\n")
        single = self.repeated(f"1 {WIDEST}\n", "3\n")
        return (full - single) / 98

    def per_view(self):
        setup = f"1 {WIDEST}\n" * 99
        return self.repeated(setup, "4\n", ["--show-ring"]) - self.repeated(setup, "4\n")


def ratio(ours, theirs):
    return f"{ours / theirs:.2f}x" if theirs else ""


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default=os.path.join(HERE, "..", "build", "sqqueue"))
    parser.add_argument("--check", action="store_true", help="fail when a target is missed")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        floor, classic = build(work, "floor"), build(work, "classic")
        baseline = build(work, "puts_baseline")
        short, long = session_file(work, 10_000), session_file(work, 100_000)
        million = session_file(work, 1_000_000)
        differ = same_output([args.program, floor, classic], long)
        if differ:
            print("output differs from sqqueue's on the benchmark session:", *differ)
            return 1
        quit_at_once = write_file(work, "quit.txt", "0\n")

        ours, low, old = (Costs(work, [p]) for p in (args.program, floor, classic))
        figures = {
            "pass": [c.per_pass(short, long) for c in (ours, low, old)],
            "element": [c.per_element() for c in (ours, low, old)],
            "view": [ours.per_view(), None, None],
        }
        startup = instructions([args.program], quit_at_once)
        baseline_startup = instructions([baseline], quit_at_once)
        seconds = wall_seconds(args.program, million)
        peak, baseline_peak = peak_kib(args.program, million), peak_kib(baseline, quit_at_once)
        heap = heap_allocations(args.program, long)
        baseline_heap = heap_allocations(baseline, quit_at_once)

    names = {"pass": "instructions per pass", "element": "instructions per listed element",
             "view": "instructions per ring view (full, widest)"}
    print(f"{'':<42} {'sqqueue':>9} {'floor':>9} {'classic':>9} {'/floor':>7} {'/classic':>9}"
          f" {'limit':>7}")
    for key, (mine, floor_figure, classic_figure) in figures.items():
        cells = [f"{v:,.0f}" if v is not None else "-" for v in (floor_figure, classic_figure)]
        print(f"{names[key]:<42} {mine:>9,.0f} {cells[0]:>9} {cells[1]:>9}"
              f" {ratio(mine, floor_figure):>7} {ratio(mine, classic_figure):>9}"
              f" {LIMITS[key]:>7,}")
    rows = [
        ("instructions at start-up", f"{startup:,}",
         f"puts: {baseline_startup:,} ({startup / baseline_startup - 1:+.1%})"),
        ("wall time, 1,000,000 passes to /dev/null", f"{seconds:.2f} s", ""),
        ("peak resident memory", f"{peak:,} KiB", f"puts: {baseline_peak:,} KiB"),
        ("heap: allocations, bytes", f"{heap[0]}, {heap[1]:,}",
         f"puts: {baseline_heap[0]}, {baseline_heap[1]:,}"),
    ]
    for name, figure, beside in rows:
        print(f"{name:<42} {figure:>9}   {beside}".rstrip())

    missed = [names[key] for key, values in figures.items() if values[0] > LIMITS[key]]
    if startup > baseline_startup * STARTUP_MARGIN:
        missed.append("start-up")
    if peak > baseline_peak + MEMORY_MARGIN_KIB:
        missed.append("peak memory")
    if heap[0] != 0:
        missed.append("no heap memory")
    if missed:
        print("missed:", ", ".join(missed))
    return 1 if args.check and missed else 0


if __name__ == "__main__":
    sys.exit(main())
