#!/usr/bin/env python3
"""Measures what scripted sessions cost the program, beside two C programs written for
the benchmark: the floor (bench/floor.c), the least work that writes the same bytes
(each element's text kept at insert, every outcome one constant string with the next
menu, input and output in 64 KiB blocks), and the classic menu loop (bench/classic.c),
with scanf and printf. Every session measured is first run by every program that
takes it (classic has no ring view) and their outputs compared byte for byte, with
the exit status, and so are sessions of well-formed input of every kind (signs,
leading zeros, -0, long numbers, every white space, numbers across 64 KiB blocks),
with and without --show-ring and --slots; any difference stops the run with status 1.

  - instructions per pass (callgrind), on the benchmark session and on the
    listing-heavy one (bench/make_session.py): 100,000 passes less 10,000, so that
    start-up cancels, over 90,000;
  - instructions per listed element: a listing of 99 widest values less one of a
    single value, over 98 (each listing counted as 2,000 listings less 1,000);
  - instructions per ring view of a full ring of the widest values (--show-ring,
    less the same session without it);
  - wall time of 1,000,000 passes of the benchmark session to /dev/null, the programs
    run in turn, round after round, so that a disturbance of the machine meets all
    of them alike; the least and the median of the rounds;
  - instructions at start-up, beside a C program that prints one line with puts;
  - peak resident memory (GNU time) and heap use (valgrind).

    bench/run.py [--program build/sqqueue] [--rounds 7] [--check]

With --check it exits 1 when any program's bytes differ, and unless a pass costs at
most 1.12 times the floor's on the benchmark session and 1.20 times on the
listing-heavy one, a listed element at most 20 instructions, a full view of the
widest values at most 2,500, the median wall time is at most 1.3 times the floor's,
start-up is within 15% of the puts program's, peak memory within 1 MiB of it, and the
program takes no heap memory.
It needs valgrind, GNU time (Debian's time) and a C compiler."""

import argparse
import concurrent.futures
import hashlib
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = ("sqqueue", "floor", "classic")
WITH_RING = ("sqqueue", "floor")  # the programs that take --show-ring and --slots
MIXES = {"benchmark": [], "listing-heavy": ["--listing-heavy"]}
# What the program must not exceed.
PASS_LIMITS = {"benchmark": 1.12, "listing-heavy": 1.20}  # times the floor's
ELEMENT_LIMIT, VIEW_LIMIT = 20, 2500  # instructions
WALL_LIMIT = 1.3  # times the floor's median
STARTUP_MARGIN = 1.15
MEMORY_MARGIN_KIB = 1024
WIDEST = -2147483648
SHORT, LONG, MILLION = 10_000, 100_000, 1_000_000


class OutputDiffers(Exception):
    pass


def run_quietly(command, stdin_path, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
    with open(stdin_path, "rb") as stdin:
        return subprocess.run(command, stdin=stdin, stdout=stdout, stderr=stderr, check=False)


def output_of(command, stdin_path):
    """The digest and size of what command writes on the session, and its exit status."""
    digest, size = hashlib.sha256(), 0
    with open(stdin_path, "rb") as stdin:
        with subprocess.Popen(command, stdin=stdin, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL) as process:
            for chunk in iter(lambda: process.stdout.read(1 << 20), b""):
                digest.update(chunk)
                size += len(chunk)
    return digest.hexdigest(), size, process.returncode


def instructions(command, stdin_path):
    """The instructions callgrind counts for one run of command."""
    run = run_quietly(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"]
                      + command, stdin_path, stderr=subprocess.PIPE)
    collected = re.search(rb"Collected : (\d+)", run.stderr)
    if not collected:
        sys.exit(f"callgrind counted nothing for {' '.join(command)}:\n"
                 + run.stderr.decode(errors="replace")[-2000:])
    return int(collected.group(1))


class Bench:
    """The programs, the work directory and the outputs already compared."""

    def __init__(self, work, programs):
        self.work, self.programs, self.compared = work, programs, set()
        self.pool = concurrent.futures.ThreadPoolExecutor(max_workers=4)

    def file(self, name, text):
        path = os.path.join(self.work, name)
        with open(path, "w", encoding="latin-1") as out:  # one byte a character
            out.write(text)
        return path

    def session(self, passes, mix):
        path = os.path.join(self.work, f"{mix}-{passes}.txt")
        if not os.path.exists(path):
            with open(path, "w") as out:
                subprocess.run([sys.executable, os.path.join(HERE, "make_session.py"),
                                str(passes)] + MIXES[mix], stdout=out, check=True)
        return path

    def compare(self, path, args=(), names=PROGRAMS):
        """Raises OutputDiffers unless every program writes sqqueue's bytes and status."""
        if (path, tuple(args), names) in self.compared:
            return
        outputs = {name: output_of([self.programs[name], *args], path) for name in names}
        for name in names[1:]:
            if outputs[name] != outputs[names[0]]:
                raise OutputDiffers(
                    f"{' '.join([name, *args])} on {os.path.basename(path)}: "
                    f"{outputs[name][1]:,} bytes, status {outputs[name][2]}; "
                    f"{names[0]}: {outputs[names[0]][1]:,} bytes, status {outputs[names[0]][2]}")
        self.compared.add((path, tuple(args), names))

    def count(self, paths, args=(), names=PROGRAMS):
        """Each program's instructions on each session, {(name, path): count}, once
        their outputs have been compared."""
        for path in paths:
            self.compare(path, args, names)
        jobs = {(name, path): self.pool.submit(instructions, [self.programs[name], *args], path)
                for name in names for path in paths}
        return {key: job.result() for key, job in jobs.items()}


def per_pass(bench, mix):
    short, long = bench.session(SHORT, mix), bench.session(LONG, mix)
    counts = bench.count([short, long])
    return {name: (counts[name, long] - counts[name, short]) / (LONG - SHORT)
            for name in PROGRAMS}


def repeated(bench, setup, choice, args=(), names=PROGRAMS):
    """What one more choice costs each program after setup, counted as 2,000 less 1,000."""
    paths = [bench.file(f"r{len(setup)}-{choice[0]}{''.join(args)}-{k}.txt",
                        setup + choice * k + "0\n") for k in (1000, 2000)]
    counts = bench.count(paths, args, names)
    return {name: (counts[name, paths[1]] - counts[name, paths[0]]) / 1000 for name in names}


def per_element(bench):
    full = repeated(bench, f"1 {WIDEST}\n" * 99, "3\n")
    single = repeated(bench, f"1 {WIDEST}\n", "3\n")
    return {name: (full[name] - single[name]) / 98 for name in PROGRAMS}


def per_view(bench):
    setup = f"1 {WIDEST}\n" * 99
    shown = repeated(bench, setup, "4\n", ["--show-ring"], WITH_RING)
    plain = repeated(bench, setup, "4\n", [], WITH_RING)
    return {name: shown[name] - plain[name] for name in WITH_RING}


def edge_session():
    """Well-formed input of every kind that scanf's %d reads: signs, leading zeros,
    -0, long tokens, every white-space byte, a full and an empty ring, and numbers
    across the ends of the 64 KiB blocks in which the programs read."""
    text = ("1 +5\n1 007\n1 -0\n1 -000\n1 +0\n3\n"
            "1 " + "0" * 300 + "5\n1 -" + "0" * 300 + "12\n3\n"
            "1\t-7\v1\f2147483647\r1 -2147483648\r\n3 \t\n\v\f\r2 2 3 +0003\n0004 00005\n"
            "1 999 1 -99 1 -100 1 1000 3 4 5 " + "1 9\n" * 100 + "3\n4\n5\n"
            + "2\n" * 105 + "3\n4\n5\n")
    text += " " * (65536 - 6 - len(text)) + "1 -2147483648\n3\n"  # an element across
    text += " " * (2 * 65536 - 3 - len(text)) + "0000003\n"  # a choice across
    return text + "1 " + "0" * 70000 + "42\n3\n-0\n"


def compare_edges(bench):
    """The outputs on edge_session, and on sessions that classic does not read (it
    ends with status 1 at the end of input and at a UTF-8 byte-order mark)."""
    edges = bench.file("edges.txt", edge_session())
    bench.compare(edges)
    # 55 slots are the most that show wide cells, 56 the fewest that show magnitudes.
    for args in ([], ["--show-ring"], ["--slots=5", "--show-ring"], ["--slots=2"],
                 ["--slots=55", "--show-ring"], ["--slots=56", "--show-ring"]):
        bench.compare(edges, args, WITH_RING)
        for name, text in (("ended-at-choice", "1 5\n3"), ("ended-at-element", "1 5\n1 "),
                           ("byte-order-mark", "\xef\xbb\xbf1 5\n3\n0\n")):
            bench.compare(bench.file(name + ".txt", text), args, WITH_RING)


def wall_times(bench, rounds):
    """The seconds of each run of a million passes, the programs in turn each round."""
    path = bench.session(MILLION, "benchmark")
    bench.compare(path)
    times = {name: [] for name in PROGRAMS}
    for _ in range(rounds):
        for name in PROGRAMS:
            start = time.perf_counter()
            run_quietly([bench.programs[name]], path)
            times[name].append(time.perf_counter() - start)
    return times


def heap_allocations(program, stdin_path):
    run = run_quietly(["valgrind", program], stdin_path, stderr=subprocess.PIPE)
    match = re.search(rb"total heap usage: ([\d,]+) allocs, [\d,]+ frees, ([\d,]+) bytes",
                      run.stderr)
    return tuple(int(group.replace(b",", b"")) for group in match.groups())


def peak_kib(program, stdin_path):
    run = run_quietly(["/usr/bin/time", "-f", "%M", program], stdin_path, stderr=subprocess.PIPE)
    return int(run.stderr.strip().splitlines()[-1])


def build(work, name):
    program = os.path.join(work, name)
    subprocess.run(["cc", "-O2", "-Wall", "-Wextra", "-fexec-charset=GBK", "-o", program,
                    os.path.join(HERE, name + ".c")], check=True)
    return program


def measure(bench, rounds):
    """Every figure, {row: {program: value}}, and the yardsticks beside them."""
    compare_edges(bench)
    view, element = per_view(bench), per_element(bench)  # the short sessions first
    figures = {f"pass, {mix} session": per_pass(bench, mix) for mix in MIXES}
    figures["listed element (widest)"] = element
    figures["ring view (full, widest)"] = view
    times = wall_times(bench, rounds)
    figures["wall min"] = {name: min(seconds) for name, seconds in times.items()}
    figures["wall median"] = {name: statistics.median(seconds) for name, seconds in times.items()}
    quit_at_once = bench.file("quit.txt", "0\n")
    startup = bench.count([quit_at_once])
    figures["start-up"] = {name: startup[name, quit_at_once] for name in PROGRAMS}
    program, baseline = bench.programs["sqqueue"], bench.programs["puts"]
    long = bench.session(LONG, "benchmark")
    yardsticks = {
        "start-up": instructions([baseline], quit_at_once),
        "peak": (peak_kib(program, bench.session(MILLION, "benchmark")),
                 peak_kib(baseline, quit_at_once)),
        "heap": (heap_allocations(program, long), heap_allocations(baseline, quit_at_once)),
    }
    return figures, yardsticks


def missed_limits(figures, yardsticks):
    """The names of the limits the program misses."""
    def ours(row):
        return figures[row]["sqqueue"]

    def floors(row):
        return figures[row]["floor"]

    (peak, baseline_peak), (heap, _) = yardsticks["peak"], yardsticks["heap"]
    checks = [(f"pass, {mix} session", ours(f"pass, {mix} session")
               <= limit * floors(f"pass, {mix} session")) for mix, limit in PASS_LIMITS.items()]
    checks += [
        ("listed element", ours("listed element (widest)") <= ELEMENT_LIMIT),
        ("ring view", ours("ring view (full, widest)") <= VIEW_LIMIT),
        ("wall time", ours("wall median") <= WALL_LIMIT * floors("wall median")),
        ("start-up", ours("start-up") <= STARTUP_MARGIN * yardsticks["start-up"]),
        ("peak memory", peak <= baseline_peak + MEMORY_MARGIN_KIB),
        ("no heap memory", heap[0] == 0),
    ]
    return [name for name, met in checks if not met]


LABELS = {  # row: (label, limit, scale of the figure)
    "pass, benchmark session": ("instructions per pass, benchmark session",
                                f"{PASS_LIMITS['benchmark']:.2f}x floor", 1),
    "pass, listing-heavy session": ("instructions per pass, listing-heavy session",
                                    f"{PASS_LIMITS['listing-heavy']:.2f}x floor", 1),
    "listed element (widest)": ("instructions per listed element (widest)", f"{ELEMENT_LIMIT}", 1),
    "ring view (full, widest)": ("instructions per ring view (full, widest)", f"{VIEW_LIMIT:,}", 1),
    "wall min": ("wall ms, 1,000,000 passes, least of rounds", "", 1000),
    "wall median": ("wall ms, 1,000,000 passes, median", f"{WALL_LIMIT:.2f}x floor", 1000),
    "start-up": ("instructions at start-up", f"{STARTUP_MARGIN:.2f}x puts", 1),
}


def ratio(ours, theirs):
    return f"{ours / theirs:.2f}x" if theirs else ""


def print_table(figures, yardsticks):
    print(f"{'':<45} {'sqqueue':>9} {'floor':>9} {'classic':>9} {'/floor':>7} {'/classic':>8}"
          f" {'limit':>12}")
    for row, values in figures.items():
        label, limit, scale = LABELS[row]
        cells = [values.get(name) for name in PROGRAMS]
        text = [f"{v * scale:,.0f}" if v is not None else "-" for v in cells]
        ratios = [ratio(cells[0], v) if v is not None else "" for v in cells[1:]]
        print(f"{label:<45} {text[0]:>9} {text[1]:>9} {text[2]:>9} {ratios[0]:>7}"
              f" {ratios[1]:>8} {limit:>12}")
    startup, puts = figures["start-up"]["sqqueue"], yardsticks["start-up"]
    (peak, baseline_peak), (heap, baseline_heap) = yardsticks["peak"], yardsticks["heap"]
    rows = [
        ("start-up beside puts", f"{startup / puts - 1:+.1%}", f"puts: {puts:,}"),
        ("peak resident memory", f"{peak:,} KiB", f"puts: {baseline_peak:,} KiB"),
        ("heap: allocations, bytes", f"{heap[0]}, {heap[1]:,}",
         f"puts: {baseline_heap[0]}, {baseline_heap[1]:,}"),
    ]
    for name, figure, beside in rows:
        print(f"{name:<45} {figure:>9}   {beside}")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default=os.path.join(HERE, "..", "build", "sqqueue"))
    parser.add_argument("--rounds", type=int, default=7, help="rounds of the wall-clock runs")
    parser.add_argument("--check", action="store_true", help="fail when a limit is missed")
    args = parser.parse_args()
    if not os.access(args.program, os.X_OK):
        sys.exit(f"no program at {args.program}: build it first (cmake --build --preset default)")

    with tempfile.TemporaryDirectory() as work:
        programs = {name: build(work, name) for name in ("floor", "classic", "puts_baseline")}
        programs["sqqueue"], programs["puts"] = args.program, programs.pop("puts_baseline")
        bench = Bench(work, programs)
        try:
            figures, yardsticks = measure(bench, args.rounds)
        except OutputDiffers as difference:
            print(f"FAILED: the outputs differ: {difference}", file=sys.stderr)
            return 1
        finally:
            bench.pool.shutdown()
    print_table(figures, yardsticks)
    missed = missed_limits(figures, yardsticks)
    if missed:
        print("missed:", ", ".join(missed))
    return 1 if args.check and missed else 0


if __name__ == "__main__":
    sys.exit(main())
