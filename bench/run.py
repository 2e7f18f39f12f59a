#!/usr/bin/env python3
"""Measures what a scripted session costs the program, beside a C program that prints
one line with puts:

  - instructions per pass and at start-up, counted by callgrind, on a session of
    100,000 passes and on one that quits at once;
  - wall time of a session of 1,000,000 passes with standard output to /dev/null;
  - peak resident memory (GNU time) and heap use (valgrind) of both programs.

    bench/run.py [--program build/sqqueue] [--check]

With --check it exits 1 unless a pass costs at most 700 instructions, start-up is
within 15% of the C program's, peak memory within 1 MiB of it, and the program
takes no heap memory. It needs valgrind,
GNU time (Debian's time) and a C compiler."""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PASS_LIMIT = 700
STARTUP_MARGIN = 1.15
MEMORY_MARGIN_KIB = 1024


def session_file(directory, passes):
    path = os.path.join(directory, f"session-{passes}.txt")
    with open(path, "w") as out:
        subprocess.run([sys.executable, os.path.join(HERE, "make_session.py"), str(passes)],
                       stdout=out, check=True)
    return path


def run_quietly(command, stdin_path, stderr=subprocess.DEVNULL):
    with open(stdin_path, "rb") as stdin:
        return subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL, stderr=stderr,
                              check=False, text=True)


def instructions(program, stdin_path):
    """The instructions callgrind counts for one run of program."""
    run = run_quietly(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                       program], stdin_path, stderr=subprocess.PIPE)
    return int(re.search(r"Collected : (\d+)", run.stderr).group(1))


def heap_allocations(program, stdin_path):
    run = run_quietly(["valgrind", program], stdin_path, stderr=subprocess.PIPE)
    match = re.search(r"total heap usage: ([\d,]+) allocs, [\d,]+ frees, ([\d,]+) bytes", run.stderr)
    return tuple(int(group.replace(",", "")) for group in match.groups())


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


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default=os.path.join(HERE, "..", "build", "sqqueue"))
    parser.add_argument("--check", action="store_true", help="fail when a target is missed")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        baseline = os.path.join(work, "puts_baseline")
        subprocess.run(["cc", "-O2", "-o", baseline, os.path.join(HERE, "puts_baseline.c")],
                       check=True)
        quit_at_once = os.path.join(work, "quit.txt")
        with open(quit_at_once, "w") as f:
            f.write("0\n")
        passes = 100_000
        short, long = session_file(work, passes), session_file(work, 1_000_000)

        startup = instructions(args.program, quit_at_once)
        baseline_startup = instructions(baseline, quit_at_once)
        per_pass = (instructions(args.program, short) - startup) / passes
        seconds = wall_seconds(args.program, long)
        peak, baseline_peak = peak_kib(args.program, long), peak_kib(baseline, quit_at_once)
        heap, baseline_heap = heap_allocations(args.program, short), heap_allocations(
            baseline, quit_at_once)

    rows = [
        ("instructions per pass (100,000 passes)", f"{per_pass:,.0f}", f"at most {PASS_LIMIT:,}"),
        ("instructions at start-up", f"{startup:,}",
         f"puts: {baseline_startup:,} ({startup / baseline_startup - 1:+.1%})"),
        ("wall time, 1,000,000 passes to /dev/null", f"{seconds:.2f} s", ""),
        ("peak resident memory", f"{peak:,} KiB", f"puts: {baseline_peak:,} KiB"),
        ("heap: allocations, bytes", f"{heap[0]}, {heap[1]:,}",
         f"puts: {baseline_heap[0]}, {baseline_heap[1]:,}"),
    ]
    for name, figure, beside in rows:
        print(f"{name:<42} {figure:>14}   {beside}")

    missed = []
    if per_pass > PASS_LIMIT:
        missed.append("instructions per pass")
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
