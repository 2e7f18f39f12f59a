"""What the end-to-end tests share: how to start the program under test and end it
(with every process it started) when it hangs, how long it may take, in which
encoding it writes, the texts it shows, how cases are read, and how a test reports.

A test's verdict tells why it failed. Only a comparison of what the program wrote
or returned prints MISMATCH; a program that did not end in time prints TIMED_OUT,
naming the run; a run that Wine itself failed, each of its attempts, prints
WINE_FAILED; anything else (a script that cannot import, a tool that is missing, a
harness that breaks) fails without any of them. The stand-in guard counts a test as
able to fail only when it printed MISMATCH."""

import argparse
import collections
import contextlib
import difflib
import itertools
import os
import re
import shlex
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unicodedata

import wine_words

MENU = ("[INFO] 队列菜单：\n\t=========\n\t1. 入队\n\t2. 出队\n\t3. 队列查询\n"
        "\t4. 是否队满\n\t5. 是否队空\n\t==========\n\t选择内容：")
INSERT_PROMPT = "[INSERT] 插入数据："
INVALID_CHOICE = "[INFO] 输入无效（请输入整数）\n"
INVALID_ELEMENT = "\t[INFO] 输入无效（请输入整数）\n"
ELEMENT_OUT_OF_RANGE = "\t[INFO] 数据超出范围（-2147483648 到 2147483647）\n"
INSERT_DONE = "\t[INFO] 队列插入成功\n"
EMPTY = "[SELECT] 队空\n"
NOT_EMPTY = "[SELECT] 未空\n"

SKIPPED = 77  # the exit status CTest takes for a skipped test (SKIP_RETURN_CODE)
MISMATCH = "E2E VERDICT: the program's output or exit status is not the expected"
TIMED_OUT = "E2E VERDICT: the program did not end in time"
WINE_FAILED = "E2E VERDICT: Wine itself failed to run the program, at every attempt"

# How long one ordinary run of the program may take, natively and under Wine (whose
# prefix is started before the tests). Every wait of every script is a multiple of
# it, through timeout(). CTest's cap on a whole test is one CMake variable
# (SQQUEUE_TEST_TIMEOUT), given to the test as SQQUEUE_TEST_SECONDS: a test ends its
# run, and names it, before CTest would end the test without a word.
RUN_SECONDS = 10
CAP_MARGIN_SECONDS = 5  # of the test's cap, to end a run and report it
END_SECONDS = 5  # for a killed process to be reaped
TMUX_SECONDS = 10  # for a tmux command
PREFIX_SECONDS = 240  # for Wine to set up a new prefix
REPORTED_LINES = 80  # of a diff: enough to see what differs, little enough to read
REPORTED_RUNS = 3  # the last runs of a check that failed, shown with its report
REPORTED_BYTES = 600  # of a run's standard error or of Wine's lines, in a report

# Wine's own failures (wine_words.py tells them, for the benchmark too): a run that
# wrote nothing to standard output, ended with a nonzero status and has Wine's words
# on standard error, in no line of the program's ("sqqueue: ..."). Such a run is tried
# again, alone, up to WINE_ATTEMPTS times in all. A program that starts and writes
# nothing (the stand-in) is never taken for one, nor one that crashes ("wine:
# Unhandled exception" is the program's own fault). Wine's own lines are set apart
# from the program's standard error before any test compares it.
#
# This is the one runner for everything under Wine (the program, the unit tests, the
# prefix's own start): start() and finish() inside attempts(), as run() and main() use
# them. Under Wine start() refuses to start a run outside attempts(), and sees standard
# error whatever the caller gave (a pipe, a file, or a temporary file in place of none
# or the null device), so that no failure of Wine's own is ever counted as the
# program's. tests/one_runner.py fails when a script or a test starts Wine otherwise.
WINE_ATTEMPTS = wine_words.ATTEMPTS
# Where every Wine failure a test meets is noted, a line each, for the run's summary
# (wine_failures.py); set by CMake for the tests under Wine.
WINE_FAILURES_LOG = "SQQUEUE_WINE_FAILURES"

_emulated = False  # set by arguments(): the program runs under an emulator
_runs = []  # how the last runs since the last report ended, for a failure's report
_attempting = 0  # how many attempts() are in force: under Wine a run starts inside one
_unfinished = []  # the runs under Wine started and not yet finished
_started = time.monotonic()


def listing(values):
    """The listing of a queue that holds the given values, oldest first."""
    body = ", ".join(str(v) for v in values) + " ]\n" if values else "]\n"
    return "[SELECT] 队列列表：[ " + body + "\n"


# A line fits an 80-column screen when it takes at most 79 columns: the cursor after
# it still fits the row, so a console that wraps a full row before its line end
# shows no empty line after it. tests/unit/columns.h counts by the same rule.
LINE_COLUMNS = 79
WIDE_QUOTES = "\u2018\u2019\u201c\u201d"  # a Chinese console font shows them wide


def columns(line):
    """The columns a terminal gives line: wide characters (and the curly quotes)
    take two, tabs stop at 8."""
    width = 0
    for c in line:
        if c == "\t":
            width += 8 - width % 8
        else:
            width += 2 if unicodedata.east_asian_width(c) in "WF" or c in WIDE_QUOTES else 1
    return width


def fits(line):
    """Whether line fits one row of an 80-column screen, the cursor after it too."""
    return columns(line) <= LINE_COLUMNS


def arguments(description, extra=None):
    """Parses the options that say which program runs and how it speaks."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True, help="the sqqueue executable")
    parser.add_argument("--emulator", default="",
                        help="a command that runs the program, such as wine")
    parser.add_argument("--encoding", default="GBK", choices=["GBK", "UTF-8"],
                        help="the encoding the program writes (GBK over pipes unless told)")
    parser.add_argument("--argument", action="append", default=[],
                        help="an argument for the program, such as --encoding=utf-8")
    parser.add_argument("--windows", action="store_true",
                        help="the program writes each line end as CR LF")
    if extra:
        extra(parser)
    args = parser.parse_args()
    global _emulated
    _emulated = bool(args.emulator)
    return args


def command(args, *arguments):
    """The command line: the given arguments, then the runner's own (--argument), so
    that they have the last word (a case's --encoding=gbk yields to --encoding=utf-8)."""
    return shlex.split(args.emulator) + [args.program] + list(arguments) + args.argument


def timeout(runs=1):
    """The seconds that runs ordinary runs of the program may take."""
    return runs * RUN_SECONDS


def left_of_cap():
    """The seconds left before the test's cap, less the margin to report a run that
    reaches it; None when no cap is given."""
    cap = os.environ.get("SQQUEUE_TEST_SECONDS")
    if not cap:
        return None
    return _started + float(cap) - CAP_MARGIN_SECONDS - time.monotonic()


def line_end(args):
    return "\r\n" if args.windows else "\n"


def encode_output(args, text):
    """The bytes the program writes for text: in its encoding, CR LF on Windows."""
    if args.windows:
        text = text.replace("\n", "\r\n")
    return text.encode(args.encoding)


def encode_input(args, text):
    """The bytes a user of the program's encoding types for text."""
    return text.encode(args.encoding)


def decode_for_report(args, data, encoding=None):
    """Readable text of what the program wrote, for a failure report."""
    text = data.decode(encoding or args.encoding, errors="backslashreplace")
    return text.replace("\r\n", "\n") if args.windows else text


def quiet_environment(**settings):
    """The environment of a run: Wine says only its errors, as wine_words.py tells."""
    env = dict(os.environ, **settings)
    env.setdefault("WINEDEBUG", wine_words.WINEDEBUG)
    return env


def built_locales(folder, charsets, language="zh_CN"):
    """Builds the locale language.CHARSET of each charset into folder, for LOCPATH, so
    that the tests need none installed; returns False if this machine cannot (Debian:
    locales)."""
    for charset in charsets:
        try:
            build = subprocess.run(["localedef", "-i", language, "-f", charset,
                                    os.path.join(folder, f"{language}.{charset}")],
                                   capture_output=True)
        except FileNotFoundError:
            return False
        if build.returncode > 1:  # 1: warnings only
            return False
    return True


# ---- processes: each in a process group of its own, ended whole ----------------------

class Timeout(Exception):
    """The program did not end in time; it and every process it started are ended."""


class WineFailure(Exception):
    """Wine itself failed the run: the program did not run, or Wine lost it. final:
    it came at the last of an attempts()'s attempts, and no outer one tries again."""

    final = False


def described(process, name=None):
    """The run, for a report: its name, or its arguments after the program's path,
    each cut to 40 characters (some are 30,000 long)."""
    return name or arguments_shown(process.args)


def arguments_shown(command_line):
    """The arguments of command_line after the program's path, each cut to 40
    characters, for a report."""
    shown = [a if len(a) <= 40 else a[:37] + "..." for a in command_line]
    if _emulated:
        shown = shown[1:]  # the emulator's command; the program's path stays
    return shlex.join(shown[1:]) or "no arguments"


def emulated():
    """Whether the program runs under an emulator (Wine)."""
    return _emulated


def start(command_line, emulated=None, **options):
    """Popen in a session (and so a process group) of its own: a hung program and all
    that it started can be ended together by end(). Under an emulator (emulated, or
    the test's --emulator when not told) only inside attempts(), and with standard
    error where finish() reads it: a file or a pipe of the caller's, or a temporary
    file in place of the null device, or of the test's own standard error (finish()
    then copies it there)."""
    options.setdefault("env", quiet_environment())
    if not (_emulated if emulated is None else emulated):
        return subprocess.Popen(command_line, start_new_session=True, **options)
    if not _attempting:
        raise RuntimeError(f"{shlex.join(command_line)[:200]}: a run under Wine outside "
                           "harness.attempts(), whose failure of Wine's own would count "
                           "as the program's")
    stderr = options.get("stderr")
    kept = None
    if stderr in (None, subprocess.DEVNULL):
        kept = options["stderr"] = tempfile.TemporaryFile()
    # Where the run's writes begin is taken before it starts: it shares these files'
    # offsets, and on a loaded machine a run that Wine fails at once has written its
    # words, and moved the offset past them, before Popen returns.
    streams = Streams(stream_at(options.get("stdout")), stream_at(options["stderr"]), kept,
                      stderr is None)
    process = subprocess.Popen(command_line, start_new_session=True, **options)
    process.wine_streams = streams
    _unfinished.append(process)
    return process


# Where a run under Wine writes: (descriptor, offset) of its standard output and
# error where they are files (stream_at()), the temporary file that start() gave it
# for standard error, and whether that stands for the test's own.
Streams = collections.namedtuple("Streams", "stdout_at stderr_at kept passed_on")


def stream_at(stream):
    """(descriptor, offset) of a regular file given as a stream, where a run's writes
    to it begin (taken before the run starts), or None for a pipe, the null device or
    a terminal."""
    if stream is None or (isinstance(stream, int) and stream < 0):
        return None
    fd = stream if isinstance(stream, int) else stream.fileno()
    status = os.fstat(fd)
    if not stat.S_ISREG(status.st_mode):
        return None
    return fd, os.lseek(fd, 0, os.SEEK_CUR)


def written(at):
    """What a run wrote to the file at (from stream_at()), or None when it cannot be
    read back (a file opened for writing only)."""
    if at is None:
        return None
    fd, offset = at
    try:
        return os.pread(fd, os.fstat(fd).st_size - offset, offset)
    except OSError:
        return None


def wine_failed(process, out, err):
    """Wine's words (one line) when Wine itself failed the run, else None, from its
    pipes (out, err) or, where they are not pipes, the files it wrote."""
    streams = process.wine_streams
    if out is None and streams.stdout_at is not None:
        fd, offset = streams.stdout_at
        out = os.fstat(fd).st_size > offset  # grown: the run wrote to it
    if err is None:
        err = written(streams.stderr_at)
    return wine_words.failed_before_start(process.returncode,
                                          None if out is None else bool(out), err)


def end(process):
    """Kills the process's group (whatever it left running, too) and reaps it. Windows
    has no process groups of this kind: there the process alone is killed."""
    if hasattr(os, "killpg"):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass
    process.kill()
    try:
        process.communicate(timeout=END_SECONDS)
    except (subprocess.TimeoutExpired, ValueError, OSError):
        pass


def finish(process, seconds, input=None, name=None):
    """Waits for the process's end and its output; raises Timeout after ending its
    group when it has not ended within seconds, or before the test's cap. Raises
    WineFailure when Wine itself failed it (a run that start() began under an
    emulator). Returns (status, stdout, stderr), Wine's own lines set apart from
    stderr (a report of the check shows them). Both pipes are read together
    (communicate), so that a full one never stalls the other."""
    if process.stdin and process.stdin.closed:
        process.stdin = None  # the caller has closed it: there is nothing to feed
    left = left_of_cap()
    capped = left is not None and left < seconds
    wait = max(left, 0.1) if capped else seconds
    try:
        out, err = process.communicate(input=input, timeout=wait)
    except subprocess.TimeoutExpired:
        end(process)
        why = "the test's cap was near" if capped else f"no end within {seconds} s"
        raise Timeout(f"run {described(process, name)}: {why}, ended") from None
    finally:
        if process in _unfinished:
            _unfinished.remove(process)
    wine = b""
    if hasattr(process, "wine_streams"):
        with process.wine_streams.kept or contextlib.nullcontext():
            said = wine_failed(process, out, err)
            if said:
                raise WineFailure(f"run {described(process, name)}: exit status "
                                  f"{process.returncode}, Wine wrote: {said}")
            if process.wine_streams.passed_on:  # the test's own standard error was the run's
                sys.stderr.buffer.write(written(process.wine_streams.stderr_at))
                sys.stderr.flush()
        if err:
            err, wine = wine_words.set_apart(err)
    _runs.append((described(process, name), process.returncode, err, wine))
    del _runs[:-REPORTED_RUNS]  # only the last are ever shown
    return process.returncode, out, err


def runs_seen():
    """The last runs since the last report, each its arguments, its exit status, its
    standard error and Wine's own lines: whose the failure was, for its report."""
    shown = []
    for what, status, err, wine in _runs:
        line = f"run {what}: exit status {status}"
        if err is not None:
            line += f", standard error {err[:REPORTED_BYTES]!r}"
        if wine:
            line += f", Wine wrote {wine[:REPORTED_BYTES]!r}"
        shown.append(line)
    return shown


def attempts(once):
    """once() under Wine's own failures: it runs the program once and returns what it
    found; when Wine failed that run it is called again, up to WINE_ATTEMPTS times in
    all, and each failure is noted. A failure of the program is never retried, nor
    one that an inner attempts() gave up on."""
    global _attempting
    _attempting += 1
    try:
        for attempt in range(1, WINE_ATTEMPTS + 1):
            try:
                return once()
            except WineFailure as failure:
                if failure.final:
                    raise
                note_wine_failure(f"{failure} (attempt {attempt} of {WINE_ATTEMPTS})")
                if attempt == WINE_ATTEMPTS:
                    failure.final = True
                    raise
    finally:
        _attempting -= 1
    raise AssertionError("unreachable")


def unfinished_wine_failure():
    """Raises WineFailure when a run under Wine that was started but never finished
    (its test found its output wanting first, and gave up on it) has ended as Wine
    ends a run that it failed, by its standard error alone where that is a file (as
    start() makes it when the caller gives none)."""
    for process in _unfinished:
        if process.poll() is not None:
            said = wine_failed(process, None, None)
            if said:
                raise WineFailure(f"run {described(process)}: exit status "
                                  f"{process.returncode}, Wine wrote: {said}")


def note_wine_failure(what):
    """Says on standard output that Wine itself failed a run, and notes it in the
    build's log of such failures, with the test's name."""
    print(f"WINE FAILURE: {what}")
    log = os.environ.get(WINE_FAILURES_LOG)
    if log:
        test = os.environ.get("SQQUEUE_TEST_NAME", os.path.basename(sys.argv[0]))
        with open(log, "a", encoding="utf-8") as f:
            f.write(f"{test}\t{what}\n")


def wait_unreaped(process, seconds):
    """Waits for the process's end but leaves it unreaped, so that /proc still shows
    it; raises Timeout when it has not ended within seconds."""
    deadline = time.monotonic() + seconds
    while not os.waitid(os.P_PID, process.pid, os.WEXITED | os.WNOWAIT | os.WNOHANG):
        if time.monotonic() > deadline:
            raise Timeout(f"run {described(process)}: no end within {seconds} s")
        time.sleep(0.01)


Run = collections.namedtuple("Run", "status stdout stderr")


def run(args, arguments=(), input=None, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
        stderr=subprocess.PIPE, env=None, preexec=None, runs=1, name=None):
    """Runs the program with arguments; returns its Run. input is bytes fed to a pipe,
    stdin a file to read instead (at its start, for each attempt), never the test's
    own; stdout and stderr pipes, or files written from their start (emptied for each
    attempt). Raises Timeout when it hangs; a run that Wine itself failed is run
    again."""
    if input is not None:
        stdin = subprocess.PIPE

    def once():
        if hasattr(stdin, "seek"):
            stdin.seek(0)
        for stream in (stdout, stderr):
            if hasattr(stream, "truncate"):
                stream.seek(0)
                stream.truncate()
        process = start(command(args, *arguments), bool(args.emulator), stdin=stdin,
                        stdout=stdout, stderr=stderr, env=env or quiet_environment(),
                        preexec_fn=preexec)
        return Run(*finish(process, timeout(runs), input, name))
    return attempts(once)


def session_file(data):
    """A temporary file holding data, at its start, for standard input."""
    stdin = tempfile.TemporaryFile()
    stdin.write(data)
    stdin.seek(0)
    return stdin


# ---- cases -------------------------------------------------------------------------

Case = collections.namedtuple("Case", "name typed screen tail_only arguments status errors")
CASE_FILES = (".in", ".out", ".tail", ".args", ".status", ".err", ".variants")


class CaseError(Exception):
    """A case whose files contradict each other."""


def read_text(path):
    with open(path, encoding="utf-8", newline="") as f:
        return f.read()


def platform_file(args, case, ext):
    """NAME.windows.EXT for the Windows build where there is one (a text that names
    what only Windows has), else NAME.EXT."""
    windows = case + ".windows" + ext
    return windows if args.windows and os.path.exists(windows) else case + ext


def read_case(args, case, crlf_input=False, new=False):
    """The runs of a case, one Case each. Its files, all UTF-8, side by side:
      NAME.in      what is typed (or NAME.variants: one input a line, each a run)
      NAME.out     the expected screen, or NAME.tail, the expected end of a long one
      NAME.args    the program's arguments, quoted as a shell would (shlex)
      NAME.status  the exit status, 0 when absent
      NAME.err     the expected standard error, converted like .out; empty when absent
      NAME.windows.out (or .tail) what the Windows build shows instead, where it differs
    Each line of NAME.variants is one whole input, all sharing the other files: \\n,
    \\r, \\t and \\\\ stand for a line feed, a carriage return, a tab and a backslash,
    and nothing is added, so that an empty line is an empty input. A line "@SHARED"
    of NAME.in stands for the input that several cases share, SHARED.input beside
    it. An empty NAME.tail is refused: it would compare nothing. With new, a case
    may have no expectation yet (its screen is then empty), as before its first
    update."""
    name = os.path.basename(case)
    has = {ext: os.path.exists(case + ext) for ext in CASE_FILES}
    if has[".out"] == has[".tail"] and not (new and not has[".out"]):
        raise CaseError(f"{name}: give either {name}.out or {name}.tail"
                        + (", not both" if has[".out"] else ""))
    if has[".in"] == has[".variants"]:
        raise CaseError(f"{name}: give either {name}.in or {name}.variants")
    expected = platform_file(args, case, ".tail" if has[".tail"] else ".out")
    screen = read_text(expected) if os.path.exists(expected) else ""
    if has[".tail"] and not screen:
        raise CaseError(f"{name}: {name}.tail is empty, so it would compare nothing")
    arguments = shlex.split(read_text(case + ".args")) if has[".args"] else []
    status = int(read_text(case + ".status")) if has[".status"] else 0
    errors = read_text(case + ".err") if has[".err"] else ""
    if has[".in"]:
        inputs = [(name, typed_input(case + ".in"))]
    else:
        lines = read_text(case + ".variants").split("\n")[:-1]
        inputs = [(f"{name}[{line}]", unescape(line)) for line in lines]
    runs = []
    for run_name, typed in inputs:
        if crlf_input:
            typed = typed.replace("\r\n", "\n").replace("\n", "\r\n")
        # A byte-order mark at the start is typed as UTF-8's, whatever the encoding.
        mark = b""
        if typed.startswith("\ufeff"):
            mark, typed = b"\xef\xbb\xbf", typed[1:]
        runs.append(Case(run_name, mark + encode_input(args, typed), screen, has[".tail"],
                         arguments, status, errors))
    return runs


SHARED_INPUT = re.compile(r"^@(\w+)\n", re.MULTILINE)


def typed_input(path):
    """NAME.in's text, each line "@SHARED" replaced by SHARED.input beside it."""
    folder = os.path.dirname(path)
    return SHARED_INPUT.sub(lambda m: read_text(os.path.join(folder, m.group(1) + ".input")),
                            read_text(path))


ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\"}


def unescape(line):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), line)


def output_failures(args, screen, status, output, tail_only=False, expected_status=0,
                    errors=None, expected_errors=""):
    """What is wrong with a run that should have written screen (or, with tail_only,
    ended its output with it), ended with expected_status and, where errors is given,
    written expected_errors on standard error (in the same encoding and line ends)."""
    failures = []
    if status != expected_status:
        failures.append(f"exit status {status}, expected {expected_status}")
    failures += differences(args, "output", screen, output, tail_only)
    if errors is not None:
        failures += differences(args, "standard error", expected_errors, errors)
    return failures


def differences(args, what, text, data, tail_only=False):
    expected = encode_output(args, text)
    if tail_only:
        data = data[-len(expected):]
    if data == expected:
        return []
    actual = decode_for_report(args, data)
    diff = difflib.unified_diff(text.splitlines(keepends=True),
                                actual.splitlines(keepends=True), "expected", "actual")
    shown = [repr(line)[1:-1] + "\n" for line in itertools.islice(diff, REPORTED_LINES)]
    failures = [f"{what} differs (at most {REPORTED_LINES} lines of the diff):\n" + "".join(shown)]
    if actual == text:
        failures.append("(the texts agree; the bytes differ in encoding or line ends)")
    return failures


# ---- terminals ---------------------------------------------------------------------

def terminal_environment():
    """The environment of a program run in a tmux terminal (a UTF-8 locale, and Wine's
    prefix when there is one), or None, said on standard output, without tmux."""
    try:
        subprocess.run(["tmux", "-V"], check=True, capture_output=True)
    except (FileNotFoundError, subprocess.CalledProcessError):
        print("tmux is not installed")
        return None
    environment = {"LANG": "C.UTF-8", "TERM": "xterm-256color",
                   "WINEDEBUG": wine_words.WINEDEBUG}
    for key in ("WINEPREFIX", "WINEDEBUG", "WINEDLLOVERRIDES", "HOME", "PATH"):
        if key in os.environ:
            environment[key] = os.environ[key]
    return environment


# ---- verdicts ----------------------------------------------------------------------

def report(name, failures):
    """Prints one check's verdict and what failed; returns whether it failed. failures
    are differences between what the program did and what it should have done; the
    last runs of a check that failed are shown after them."""
    print(f"{'FAIL' if failures else 'ok'}: {name}")
    for failure in failures + (runs_seen() if failures else []):
        print("   ", failure)
    del _runs[:]
    return bool(failures)


def verdict(failed):
    """The exit status of a test whose checks compared the program's behaviour: 1,
    with the MISMATCH line, when any of them failed."""
    if failed:
        print(MISMATCH)
        return 1
    return 0


def main(body):
    """Runs a test's body (which returns verdict(...) or SKIPPED) and exits with its
    status; a Timeout of the program, and a run that Wine failed at every attempt, are
    reported as such. A run that Wine failed outside a narrower attempts() (one the
    test finished, or one it gave up on while failing) runs the body again."""
    def once():
        del _unfinished[:]
        status = body()
        if status not in (0, SKIPPED):
            unfinished_wine_failure()
        return status
    try:
        status = attempts(once)
    except Timeout as error:
        print(f"{error}\n{TIMED_OUT}")
        status = 1
    except WineFailure as error:
        print(f"{error}\n{WINE_FAILED}")
        status = 1
    sys.stdout.flush()
    sys.exit(status)
