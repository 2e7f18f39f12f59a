#!/usr/bin/env python3
"""Measures what scripted sessions cost each build of the program given, beside two C
programs written for the benchmark: the floor (bench/floor.c), the least work that
writes the same bytes while it keeps the queue's record, and the classic menu loop
(bench/classic.c), with scanf and printf. Every session measured is first run by every
program that takes it (classic has no ring view; the one timed under Wine, by the first
build and the Windows build) and the outputs compared byte for byte, with the exit
status, and so are sessions of well-formed input of every kind (signs, leading zeros,
-0, long numbers, every white space, numbers across 64 KiB blocks), with and without
--show-ring and --slots; the Windows build's output under Wine is compared too, each
line end CR LF. Any difference stops the run with status 1.

For each build, and the floor beside it:
  - instructions per pass (callgrind), on the benchmark session and on the
    listing-heavy one (bench/make_session.py): 100,000 passes less 10,000, so that
    start-up cancels, over 90,000;
  - the same on the benchmark session with --show-ring, a view after every pass;
  - instructions per listed element: a listing of 99 widest values less one of a
    single value, over 98 (each listing counted as 2,000 listings less 1,000);
  - instructions per ring view of a full ring of the widest values (--show-ring,
    less the same session without it);
  - instructions at start-up, beside a C program that prints one line with puts;
  - peak resident memory (GNU time) and heap use (valgrind);
  - wall time of 1,000,000 passes of the benchmark session to /dev/null, every
    program in turn, round after round, so that a disturbance of the machine meets all
    of them alike: the least and the median of the rounds, reported, not checked.
With --windows-program, the Windows build's user CPU time per pass under Wine:
10,000,000 passes of the benchmark session from a file to the null device, less a
session that ends at once, beside the first build's measured the same way natively,
the runs in turn each round: the ratio of the two medians; the same, reported but not
checked, of the listing-heavy session and of the benchmark one with --show-ring.
Output to a file would cost the run several times its user time in system time, and
the kernel splits the two by samples. The outputs are compared beforehand, read
through a pipe. The time is the program's own process's, from its resource usage when
it is reaped (os.wait4); the wineserver's is not the program's. A run that Wine itself
fails (it cannot start the program, its client loses the server: "wine client error")
is tried again, up to 3 times; a failure of the program's own fails at once. The
tests' rules tell the two apart (tests/e2e/wine_words.py). Wine runs in a prefix of
the benchmark's own beside the Windows program, started once.

CI's bench stage builds and runs (the builds in directories of their own):

    cmake --preset default -B build-bench && cmake --build build-bench --target sqqueue
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \\
      LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \\
      cmake --preset default -B build-bench-dpkg -DCMAKE_BUILD_TYPE=None --fresh &&
      cmake --build build-bench-dpkg --target sqqueue
    cmake --preset clang -B build-bench-clang && cmake --build build-bench-clang --target sqqueue
    cmake --preset windows -B build-bench-windows &&
      cmake --build build-bench-windows --target sqqueue
    bench/run.py --program build-bench/sqqueue --program build-bench-dpkg/sqqueue \\
      --program build-bench-clang/sqqueue --windows-program build-bench-windows/sqqueue.exe \\
      --check

    bench/run.py [--program PATH]... [--windows-program PATH.exe] [--rounds 7]
                 [--wine-passes 10000000] [--wine-rounds 21] [--check]

Each build is named by its directory. With --check it exits 1 when any program's
bytes differ, and unless in every build: a pass costs at most 1.9 times the floor's on
the benchmark session and 1.75 on the listing-heavy one, and at most 1.10 times the
cheapest build's; a pass with --show-ring at
most 2.1 times the floor's; a listed element at most 1.55 instructions and a full view
of the widest values at most 350; start-up is within 15% of the puts program's, peak
memory within 1 MiB of it, and no heap memory is taken; and the Windows build's user
CPU per pass under Wine is at most 2.0 times the first build's natively (a timing on a
shared machine: past its aim, 1.5 times, it is reported, not failed). These limits
keep every build from getting dearer than it is; the table shows beside them, in
parentheses, where the program was to get to, each reached (1.10 times, 2.5 times,
1,043, 1.5 times); the speed is now held, not chased, so a pass against the floor's
has no aim beyond its limit.
It needs valgrind, GNU time (Debian's time) and a C compiler, and Wine for the Windows
build."""

import argparse
import concurrent.futures
import hashlib
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# The tests' rules for Wine's own failures, which the benchmark shares.
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import wine_words  # noqa: E402

MIXES = {"benchmark": [], "listing-heavy": ["--listing-heavy"]}
# What every build must not exceed, which --check holds: no build may get dearer than
# it is. Each stands a few per cent above the dearest build's last figure, or at the
# aim where the program has reached it.
# A pass, times the floor's, on each session.
FLOOR_LIMIT = {"benchmark": 1.9, "listing-heavy": 1.75}
BUILDS_LIMIT = 1.10  # a pass, times the cheapest build's, on each session
RING_LIMIT = 2.1  # a pass with --show-ring, times the floor's
ELEMENT_LIMIT, VIEW_LIMIT = 1.55, 350  # instructions
# User CPU per pass under Wine, times the first build's natively. It is a timing on a
# shared machine, not a count: 10,000,000 passes to the null device have given 1.04 to
# 1.40 in one day. So it fails only past 2.0, the size of an old fault; past the aim
# (WINE_AIM) it is reported, and does not fail.
WINE_LIMIT = 2.0
# Where the program was to get to, reported beside each figure, each reached. A pass
# against the floor's has no aim beyond its limit: the speed is held, not chased.
BUILDS_AIM, RING_AIM, VIEW_AIM, WINE_AIM = 1.10, 2.5, 1043, 1.5
WALL_MARK = 1.3  # times the floor's median: reported beside the wall time, not checked
STARTUP_MARGIN = 1.15
MEMORY_MARGIN_KIB = 1024
WIDEST = -2147483648
SHORT, LONG, MILLION = 10_000, 100_000, 1_000_000
WINE_ATTEMPTS = wine_words.ATTEMPTS


class OutputDiffers(Exception):
    pass


class WineFailed(Exception):
    """Wine itself failed a run WINE_ATTEMPTS times."""


def run_quietly(command, stdin_path, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                env=None):
    with open(stdin_path, "rb") as stdin:
        return subprocess.run(command, stdin=stdin, stdout=stdout, stderr=stderr, check=False,
                              env=env)


class Output:
    """What a run wrote, as digests: of its bytes, and of its bytes with each LF made
    CR LF, as the Windows build writes its lines; its size and its exit status."""

    def __init__(self):
        self.plain, self.crlf, self.size, self.status = hashlib.sha256(), hashlib.sha256(), 0, None

    def update(self, chunk):
        self.plain.update(chunk)
        self.crlf.update(chunk.replace(b"\n", b"\r\n"))
        self.size += len(chunk)

    def seal(self, status):
        self.plain, self.crlf, self.status = self.plain.hexdigest(), self.crlf.hexdigest(), status
        return self


class Program:
    """A program measured: its command, whether it takes --show-ring and --slots, and
    whether it runs under Wine (its lines end with CR LF, and Wine may fail its runs)."""

    def __init__(self, name, command, ring=True, wine_env=None):
        self.name, self.command, self.ring, self.wine_env = name, command, ring, wine_env

    def output(self, args, stdin_path):
        """The Output of a run on the session, read through a pipe, so that no output
        is kept whatever its size; a run that Wine fails is tried again."""
        for attempt in range(1, WINE_ATTEMPTS + 1):
            output = Output()
            with open(stdin_path, "rb") as stdin, tempfile.TemporaryFile() as stderr:
                with subprocess.Popen(self.command + list(args), stdin=stdin,
                                      stdout=subprocess.PIPE, stderr=stderr,
                                      env=self.wine_env) as process:
                    for chunk in iter(lambda: process.stdout.read(1 << 20), b""):
                        output.update(chunk)
                stderr.seek(0)
                said = stderr.read()
            wine = self.wine_failure(process.returncode, output.size > 0, said)
            if wine is None:
                return output.seal(process.returncode)
            self.report_wine_failure(attempt, process.returncode, wine)
        raise WineFailed(f"Wine failed a run of {self.name} {WINE_ATTEMPTS} times")

    def wine_failure(self, status, wrote_output, stderr):
        """Wine's words when Wine itself failed the run (never natively), else None."""
        if self.wine_env is None:
            return None
        return wine_words.failed_before_start(status, wrote_output, stderr)

    def report_wine_failure(self, attempt, status, said):
        print(f"Wine failed a run of {self.name} (attempt {attempt} of {WINE_ATTEMPTS}): "
              f"status {status}, {said}", file=sys.stderr)

    def timed(self, args, stdin_path):
        """(status, user CPU seconds) of a run from a file to the null device, which
        asks next to no system time of the run, and so leaves little for the kernel's
        sampled split of its CPU time into user and system time to get wrong. The time
        is from the child's resource usage: its own process, its threads and what it
        waited for, not the wineserver's."""
        for attempt in range(1, WINE_ATTEMPTS + 1):
            with open(stdin_path, "rb") as stdin, open(os.devnull, "wb") as stdout, \
                    tempfile.TemporaryFile() as said:
                process = subprocess.Popen(self.command + list(args), stdin=stdin, stdout=stdout,
                                           stderr=said, env=self.wine_env)
                _, wait_status, usage = os.wait4(process.pid, 0)
                process.returncode = status = os.waitstatus_to_exitcode(wait_status)
                said.seek(0)
                stderr = said.read()
            # The output went to the null device: standard error alone tells.
            wine = self.wine_failure(status, None, stderr)
            if wine is None:
                return status, usage.ru_utime
            self.report_wine_failure(attempt, status, wine)
        raise WineFailed(f"Wine failed a run of {self.name} {WINE_ATTEMPTS} times")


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
    """The programs, the work directory and the outputs already compared. builds are
    the names of the program's builds, the first the reference of every comparison."""

    def __init__(self, work, programs, builds, windows=None):
        self.work, self.programs, self.builds, self.windows = work, programs, builds, windows
        self.compared = {}  # the first build's Output of each comparison made
        self.counted = ["floor", *builds, "classic"]  # the programs callgrind counts
        self.with_ring = [name for name in self.counted if programs[name].ring]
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

    def compare(self, path, args=(), names=None, windows=False):
        """Raises OutputDiffers unless every program writes the first build's bytes and
        status; the Windows build, with windows, writes them with CR LF line ends.
        Returns the first build's Output."""
        names = names or (self.with_ring if args else self.counted)
        reference = self.builds[0]
        key = (path, tuple(args), tuple(names), windows)
        if key in self.compared:
            return self.compared[key]
        outputs = dict(self.pool.map(
            lambda name: (name, self.programs[name].output(args, path)),
            [reference, *[name for name in names if name != reference]]))
        if windows:
            outputs[self.windows] = self.programs[self.windows].output(args, path)
        expected = outputs[reference]
        for name, output in outputs.items():
            wanted = expected.crlf if name == self.windows else expected.plain
            if (output.plain, output.status) != (wanted, expected.status):
                raise OutputDiffers(
                    f"{' '.join([name, *args])} on {os.path.basename(path)}: "
                    f"{output.size:,} bytes, status {output.status}; {reference}: "
                    f"{expected.size:,} bytes{' (LF)' if name == self.windows else ''}, "
                    f"status {expected.status}")
        self.compared[key] = expected
        return expected

    def count(self, paths, args=(), names=None):
        """Each program's instructions on each session, {(name, path): count}, once
        their outputs have been compared."""
        names = names or (self.with_ring if args else self.counted)
        for path in paths:
            self.compare(path, args, names)
        jobs = {(name, path): self.pool.submit(
                    instructions, self.programs[name].command + list(args), path)
                for name in names for path in paths}
        return {key: job.result() for key, job in jobs.items()}


def per_pass(bench, mix, args=()):
    short, long = bench.session(SHORT, mix), bench.session(LONG, mix)
    names = bench.with_ring if args else bench.counted
    counts = bench.count([short, long], args, names)
    return {name: (counts[name, long] - counts[name, short]) / (LONG - SHORT) for name in names}


def repeated(bench, setup, choice, args=(), names=None):
    """What one more choice costs each program after setup, counted as 2,000 less 1,000."""
    names = names or bench.counted
    paths = [bench.file(f"r{len(setup)}-{choice[0]}{''.join(args)}-{k}.txt",
                        setup + choice * k + "0\n") for k in (1000, 2000)]
    counts = bench.count(paths, args, names)
    return {name: (counts[name, paths[1]] - counts[name, paths[0]]) / 1000 for name in names}


def per_element(bench):
    full = repeated(bench, f"1 {WIDEST}\n" * 99, "3\n")
    single = repeated(bench, f"1 {WIDEST}\n", "3\n")
    return {name: (full[name] - single[name]) / 98 for name in full}


def per_view(bench):
    setup = f"1 {WIDEST}\n" * 99
    shown = repeated(bench, setup, "4\n", ["--show-ring"], bench.with_ring)
    plain = repeated(bench, setup, "4\n", [], bench.with_ring)
    return {name: shown[name] - plain[name] for name in shown}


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


# 55 slots are the most that show wide cells, 56 the fewest that show magnitudes. A ring
# of 5 is drawn as a circle unless the rows are asked for, which the floor writes.
OPTION_SETS = ([], ["--show-ring"], ["--slots=5", "--show-ring=rows"], ["--slots=2"],
               ["--slots=55", "--show-ring"], ["--slots=56", "--show-ring"])


def compare_edges(bench):
    """The outputs on edge_session, and on sessions that classic does not read (it
    ends with status 1 at the end of input and at a UTF-8 byte-order mark); the
    Windows build's too."""
    edges = bench.file("edges.txt", edge_session())
    bench.compare(edges)
    windows = bench.windows is not None
    for args in OPTION_SETS:
        bench.compare(edges, args, bench.with_ring, windows)
        for name, text in (("ended-at-choice", "1 5\n3"), ("ended-at-element", "1 5\n1 "),
                           ("byte-order-mark", "\xef\xbb\xbf1 5\n3\n0\n")):
            bench.compare(bench.file(name + ".txt", text), args, bench.with_ring, windows)


def wall_times(bench, rounds):
    """The seconds of each run of a million passes, the programs in turn each round."""
    path = bench.session(MILLION, "benchmark")
    bench.compare(path)
    times = {name: [] for name in bench.counted}
    for _ in range(rounds):
        for name in bench.counted:
            start = time.perf_counter()
            run_quietly(bench.programs[name].command, path)
            times[name].append(time.perf_counter() - start)
    return times


# The sessions timed under Wine, beside the first build natively: the benchmark one,
# whose ratio is checked; the listing-heavy one and the benchmark one with the ring
# view, reported, as the paths that only they take (a listing's copy, a view's rows)
# once cost Windows several times Linux's time unseen.
WINE_SESSIONS = {"benchmark": ("benchmark", []), "listing-heavy": ("listing-heavy", []),
                 "--show-ring": ("benchmark", ["--show-ring"])}


def cpu_per_pass(bench, passes, rounds, mix="benchmark", args=()):
    """The user CPU seconds per pass of the first build, natively, and of the Windows
    build under Wine: passes of the mix's session, with args, from a file to the null
    device, less a session that ends at once, the runs in turn each round; the median
    of the rounds for each, and under "ratio" the ratio of the two medians. Each
    program's output of both sessions is first compared with the first build's (CR LF
    under Wine), and every timed run must end with the same status."""
    session, empty = bench.session(passes, mix), bench.file("quit.txt", "0\n")
    native, windows = bench.programs[bench.builds[0]], bench.programs[bench.windows]
    expected = {path: bench.compare(path, args, [native.name], windows=True)
                for path in (session, empty)}
    per_round = {native.name: [], windows.name: []}
    for _ in range(rounds):
        for program in (native, windows):
            seconds = {}
            for path in (session, empty):
                status, seconds[path] = program.timed(list(args), path)
                if status != expected[path].status:
                    raise OutputDiffers(f"{program.name} on {os.path.basename(path)}: status "
                                        f"{status}, {expected[path].status} before")
            per_round[program.name].append((seconds[session] - seconds[empty]) / passes)
    medians = {name: statistics.median(values) for name, values in per_round.items()}
    return {**medians, "ratio": medians[windows.name] / medians[native.name]}


def heap_allocations(program, stdin_path):
    run = run_quietly(["valgrind", *program], stdin_path, stderr=subprocess.PIPE)
    match = re.search(rb"total heap usage: ([\d,]+) allocs, [\d,]+ frees, ([\d,]+) bytes",
                      run.stderr)
    return tuple(int(group.replace(b",", b"")) for group in match.groups())


def peak_kib(program, stdin_path):
    run = run_quietly(["/usr/bin/time", "-f", "%M", *program], stdin_path,
                      stderr=subprocess.PIPE)
    return int(run.stderr.strip().splitlines()[-1])


def build(work, name):
    program = os.path.join(work, name)
    subprocess.run(["cc", "-O2", "-Wall", "-Wextra", "-fexec-charset=GBK", "-o", program,
                    os.path.join(HERE, name + ".c")], check=True)
    return program


def measure(bench, rounds, wine_passes, wine_rounds):
    """Every figure, {row: {program: value}}, and the yardsticks beside them."""
    compare_edges(bench)
    view, element = per_view(bench), per_element(bench)  # the short sessions first
    figures = {f"pass, {mix} session": per_pass(bench, mix) for mix in MIXES}
    figures["pass, --show-ring"] = per_pass(bench, "benchmark", ["--show-ring"])
    figures["listed element (widest)"] = element
    figures["ring view (full, widest)"] = view
    quit_at_once = bench.file("quit.txt", "0\n")
    startup = bench.count([quit_at_once])
    figures["start-up"] = {name: startup[name, quit_at_once] for name in bench.counted}
    times = wall_times(bench, rounds)
    figures["wall min"] = {name: min(seconds) for name, seconds in times.items()}
    figures["wall median"] = {name: statistics.median(seconds) for name, seconds in times.items()}
    baseline, long = bench.programs["puts"].command, bench.session(LONG, "benchmark")
    million = bench.session(MILLION, "benchmark")
    figures["peak"] = {name: peak_kib(bench.programs[name].command, million)
                       for name in bench.builds}
    figures["heap"] = {name: heap_allocations(bench.programs[name].command, long)
                       for name in bench.builds}
    yardsticks = {
        "start-up": instructions(baseline, quit_at_once),
        "peak": peak_kib(baseline, quit_at_once),
        "heap": heap_allocations(baseline, quit_at_once),
    }
    if bench.windows:
        yardsticks["cpu"] = {name: cpu_per_pass(bench, wine_passes, wine_rounds, mix, args)
                             for name, (mix, args) in WINE_SESSIONS.items()}
    return figures, yardsticks


def past_aims(bench, yardsticks):
    """The figures past their aim but within their limit, each as 'build: aim', for
    the report: they do not fail the check."""
    if "cpu" not in yardsticks:
        return []
    ratio = yardsticks["cpu"]["benchmark"]["ratio"]
    if WINE_AIM < ratio <= WINE_LIMIT:
        return [f"{bench.windows}: user CPU per pass under Wine {ratio:.2f}x "
                f"{bench.builds[0]}'s, past the aim of {WINE_AIM}x; it fails only past "
                f"{WINE_LIMIT}x, as the figure is a timing on a shared machine"]
    return []


def missed_limits(bench, figures, yardsticks):
    """The limits missed, each as 'build: limit'."""
    missed = []
    for name in bench.builds:
        def ours(row):
            return figures[row][name]

        checks = []
        for mix in MIXES:
            row = f"pass, {mix} session"
            cheapest = min(figures[row][build] for build in bench.builds)
            checks += [(f"pass on the {mix} session within {FLOOR_LIMIT[mix]:.2f}x the floor's",
                        ours(row) <= FLOOR_LIMIT[mix] * figures[row]["floor"]),
                       (f"pass on the {mix} session within {BUILDS_LIMIT:.2f}x the cheapest "
                        "build's", ours(row) <= BUILDS_LIMIT * cheapest)]
        checks += [
            (f"pass with --show-ring within {RING_LIMIT}x the floor's",
             ours("pass, --show-ring") <= RING_LIMIT * figures["pass, --show-ring"]["floor"]),
            (f"listed element at most {ELEMENT_LIMIT}",
             ours("listed element (widest)") <= ELEMENT_LIMIT),
            (f"ring view at most {VIEW_LIMIT:,}", ours("ring view (full, widest)") <= VIEW_LIMIT),
            ("start-up within 15% of puts",
             ours("start-up") <= STARTUP_MARGIN * yardsticks["start-up"]),
            ("peak memory within 1 MiB of puts",
             ours("peak") <= yardsticks["peak"] + MEMORY_MARGIN_KIB),
            ("no heap memory", ours("heap")[0] == 0),
        ]
        missed += [f"{name}: {limit}" for limit, met in checks if not met]
    if "cpu" in yardsticks:
        cpu = yardsticks["cpu"]["benchmark"]
        if cpu["ratio"] > WINE_LIMIT:
            missed.append(f"{bench.windows}: user CPU per pass under Wine within "
                          f"{WINE_LIMIT}x {bench.builds[0]}'s")
    return missed


LABELS = {  # row: (label, scale of the figure, format)
    "pass, benchmark session": ("instructions per pass, benchmark session", 1),
    "pass, listing-heavy session": ("instructions per pass, listing-heavy session", 1),
    "pass, --show-ring": ("instructions per pass, benchmark, --show-ring", 1),
    "listed element (widest)": ("instructions per listed element (widest)", 1),
    "ring view (full, widest)": ("instructions per ring view (full, widest)", 1),
    "start-up": ("instructions at start-up", 1),
    "wall min": ("wall ms, 1,000,000 passes, least of rounds", 1000),
    "wall median": ("wall ms, 1,000,000 passes, median", 1000),
}


def print_table(bench, figures, yardsticks):
    columns = [*bench.builds, "floor", "classic"]
    width = max(9, *(len(name) for name in columns))

    def line(label, cells, limit=""):
        print(f"{label:<46}" + "".join(f" {cell:>{width}}" for cell in cells) + f"  {limit}")

    def ratios(row, over, limit):
        line(f"  /{over}", [f"{figures[row][name] / figures[row][over]:.2f}x"
                           if name in figures[row] and name in bench.builds else ""
                           for name in columns], limit)

    line("", columns, "limit (aim)")
    for row, (label, scale) in LABELS.items():
        values = figures[row]
        digits = 2 if row == "listed element (widest)" else 0  # its limit is small
        line(label, [f"{values[name] * scale:,.{digits}f}" if name in values else "-"
                     for name in columns],
             {"listed element (widest)": f"{ELEMENT_LIMIT}",
              "ring view (full, widest)": f"{VIEW_LIMIT:,} ({VIEW_AIM:,})",
              "start-up": f"{STARTUP_MARGIN:.2f}x puts ({yardsticks['start-up']:,})"}.get(row, ""))
        if row.startswith("pass, ") and row != "pass, --show-ring":
            limit = FLOOR_LIMIT[row.removeprefix("pass, ").removesuffix(" session")]
            ratios(row, "floor", f"{limit:.2f}x")
            cheapest = min(bench.builds, key=lambda name: values[name])
            line(f"  /cheapest build ({cheapest})",
                 [f"{values[name] / values[cheapest]:.2f}x" if name in bench.builds else ""
                  for name in columns], f"{BUILDS_LIMIT:.2f}x ({BUILDS_AIM:.2f}x)")
        elif row == "pass, --show-ring":
            ratios(row, "floor", f"{RING_LIMIT:.2f}x ({RING_AIM:.2f}x)")
        elif row == "wall median":
            ratios(row, "floor", f"({WALL_MARK:.2f}x, not checked)")
    line("peak resident memory, KiB", [f"{figures['peak'][name]:,}" if name in bench.builds
                                       else "" for name in columns],
         f"puts + 1,024 ({yardsticks['peak']:,})")
    line("heap: allocations, bytes", [f"{figures['heap'][name][0]}, {figures['heap'][name][1]:,}"
                                      if name in bench.builds else "" for name in columns],
         f"0 (puts: {yardsticks['heap'][0]}, {yardsticks['heap'][1]:,})")
    if "cpu" in yardsticks:
        native, windows = bench.builds[0], bench.windows
        print(f"user CPU ns per pass, from a file to the null device: {native}, "
              f"{windows} under Wine, the ratio")
        for name, cpu in yardsticks["cpu"].items():
            limit = (f"limit {WINE_LIMIT:.2f}x (aim {WINE_AIM:.2f}x)" if name == "benchmark"
                     else "reported, not checked")
            print(f"  {name + ' session':<28}{cpu[native] * 1e9:7.1f}{cpu[windows] * 1e9:7.1f}"
                  f"{cpu['ratio']:7.2f}x  {limit}")


def build_names(paths):
    """Each build named by its directory, or by its path where two share a name."""
    names = [os.path.basename(os.path.dirname(os.path.abspath(path))) for path in paths]
    return [name if names.count(name) == 1 else os.path.relpath(path)
            for name, path in zip(names, paths)]


def wineserver():
    """The server itself: Debian's wrapper (wineserver on the path) ends the server
    once the prefix is idle."""
    for path in ("/usr/lib/wine/wineserver64", "/usr/lib/wine/wineserver32"):
        if os.access(path, os.X_OK):
            return path
    return shutil.which("wineserver") or "wineserver"


def start_wine(prefix):
    """The environment of the Windows build's runs: a prefix of the benchmark's own,
    its server started once and kept, its services up before the first run."""
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG=wine_words.WINEDEBUG,
               WINEDLLOVERRIDES="mscoree,mshtml=")
    env.pop("DISPLAY", None)
    os.makedirs(prefix, exist_ok=True)
    devnull = subprocess.DEVNULL
    subprocess.Popen([wineserver(), "-p"], stdin=devnull, stdout=devnull, stderr=devnull,
                     start_new_session=True, env=env)
    for command in (["wine", "wineboot", "--init"], ["wine", "cmd", "/c", "exit"]):
        subprocess.run(command, stdin=devnull, stdout=devnull, stderr=devnull, env=env,
                       timeout=300, check=False)
    return env


def stop_wine(env):
    subprocess.run([wineserver(), "-k"], stdin=subprocess.DEVNULL, capture_output=True,
                   env=env, timeout=60, check=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", action="append", metavar="PATH",
                        help="a build of the program; may be given again (default: build/sqqueue)")
    parser.add_argument("--windows-program", metavar="PATH.exe",
                        help="the Windows build, run under Wine")
    parser.add_argument("--rounds", type=int, default=7, help="rounds of the wall-clock runs")
    parser.add_argument("--wine-passes", type=int, default=10 * MILLION,
                        help="passes of the session timed under Wine and natively")
    parser.add_argument("--wine-rounds", type=int, default=21, help="rounds of the timed runs")
    parser.add_argument("--check", action="store_true", help="fail when a limit is missed")
    args = parser.parse_args()
    paths = args.program or [os.path.join(HERE, "..", "build", "sqqueue")]
    for path in paths + ([args.windows_program] if args.windows_program else []):
        if not os.path.isfile(path):
            sys.exit(f"no program at {path}: build it first (see bench/run.py --help)")

    with tempfile.TemporaryDirectory() as work:
        built = {name: build(work, name) for name in ("floor", "classic", "puts_baseline")}
        builds = build_names(paths)
        programs = {name: Program(name, [os.path.abspath(path)])
                    for name, path in zip(builds, paths)}
        programs["floor"] = Program("floor", [built["floor"]])
        programs["classic"] = Program("classic", [built["classic"]], ring=False)
        programs["puts"] = Program("puts", [built["puts_baseline"]], ring=False)
        wine_env, windows = None, None
        if args.windows_program:
            windows_path = os.path.abspath(args.windows_program)
            windows = os.path.basename(os.path.dirname(windows_path))
            wine_env = start_wine(os.path.join(os.path.dirname(windows_path), "bench-wine-prefix"))
            programs[windows] = Program(windows, ["wine", windows_path], wine_env=wine_env)
        bench = Bench(work, programs, builds, windows)
        try:
            figures, yardsticks = measure(bench, args.rounds, args.wine_passes, args.wine_rounds)
        except OutputDiffers as difference:
            print(f"FAILED: the outputs differ: {difference}", file=sys.stderr)
            return 1
        except WineFailed as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
        finally:
            bench.pool.shutdown()
            if wine_env:
                stop_wine(wine_env)
    print_table(bench, figures, yardsticks)
    noted = past_aims(bench, yardsticks)
    if noted:
        print("past the aim, not failed:\n  " + "\n  ".join(noted))
    missed = missed_limits(bench, figures, yardsticks)
    if missed:
        print("missed:\n  " + "\n  ".join(missed))
    return 1 if args.check and missed else 0


if __name__ == "__main__":
    sys.exit(main())
