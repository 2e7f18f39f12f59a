#!/usr/bin/env python3
"""Standard error's lines and the console's output at their edges. Everywhere: the
longest arguments reach the program whole (one of 11,000 x 队, and a command line as
long as Windows passes, 32,767 UTF-16 units), and a refusal shows them cut at 160
bytes with "..."; control characters in a refused argument are shown as '?' (0x1F,
0x7F), a blank (0x20) as it is; a session whose last flush to a pipe is one byte
arrives whole. On Windows also: every argument after a refusal is still read, so
that --encoding=utf-8 after it writes the refusal in UTF-8; an error line to a pipe
or a file in GBK, or in UTF-8 with --encoding=utf-8, never empty when standard output
fails (a full device, a reader gone), in Wine's Chinese words; and, in Wine's console
in tmux, error lines to the console, a file and a pipe with standard output a console
or not, each line whole, sessions read from a file whose console output ends exactly
at the output buffer's 32,768 UTF-16 units, or one unit past it, so that the last
flush holds one unit, and one flush of many times the 4,096 units handed to the
console at a time, arriving whole."""

import os
import re
import shlex
import shutil
import subprocess
import tempfile
import time

import harness
import wine_words
from terminal import Terminal, shown
from harness import (MENU, INSERT_PROMPT, INVALID_ELEMENT, ELEMENT_OUT_OF_RANGE, INSERT_DONE,
                     EMPTY, NOT_EMPTY)

HELP_HINT = "'; try 'sqqueue --help'\n"
PART_LIMIT = 160  # bytes of a part of an error line, "..." included
BUFFER_UNITS = 32768  # standard output's buffer, 64 KiB, in UTF-16 units
SHOWN_ROWS = 30  # the rows compared at the end of what a case shows on the console
HISTORY_ROWS = 1900  # a case that shows fewer (tmux keeps 2,000) is compared whole
CONSOLE_UNITS = 4096  # the units the program hands the console at a time
COMMAND_LINE_UNITS = 32767  # the longest command line Windows passes, its NUL included


def shown_part(part):
    """A part of an error line as the program shows it: control characters as '?',
    cut before a character that would pass PART_LIMIT - 3 bytes, then "..."."""
    part = "".join("?" if ord(c) < 0x20 or ord(c) == 0x7F else c for c in part)
    if len(part.encode()) <= PART_LIMIT:
        return part
    cut = ""
    for c in part:
        if len((cut + c).encode()) > PART_LIMIT - 3:
            return cut + "..."
        cut += c
    return cut


def refusal(problem, argument):
    return f"sqqueue: {problem} '{shown_part(argument)}{HELP_HINT}"


def error_bytes(args, line, encoding="gbk"):
    """An error line as the program writes it to a pipe or a file: UTF-8 and LF on
    Unix; on Windows in encoding, with CR LF."""
    if not args.windows:
        return line.encode()
    return line.replace("\n", "\r\n").encode(encoding)


def longest_argument(args):
    """The most 队 one argument can hold: under Wine 8 the command line takes the
    program's path and 5 units more (measured), the argument and the NUL; natively
    as many as Windows would take after a short path."""
    path = len(args.program) if args.emulator else len("sqqueue.exe")
    return COMMAND_LINE_UNITS - path - 5 - 1


def argument_checks(args):
    """Refused arguments through pipes, on every platform."""
    longest = longest_argument(args)
    controls = "--a\x1fb c\x7fd\x20~\x01"
    cases = [  # name, arguments, the refused one's problem and text
        ("an argument of 11,000 x 队", ["队" * 11000], "unexpected argument", "队" * 11000),
        ("the longest command line, one argument", ["队" * longest],
         "unexpected argument", "队" * longest),
        ("the longest command line, 100 arguments", ["-h"] * 99 + ["--" + "队" * (longest - 299)],
         "unknown option", "--" + "队" * (longest - 299)),
        ("0x1F, 0x20, 0x7F and 0x01 in a refused argument", [controls],
         "unknown option", controls),
    ]
    failed = 0
    for name, arguments, problem, refused in cases:
        # Wine takes seconds to start a program with the longest command line.
        run = harness.run(args, arguments, stdin=subprocess.DEVNULL, runs=2)
        expected = error_bytes(args, refusal(problem, refused))
        failures = [] if run.status == 2 else [f"exit status {run.status}, expected 2"]
        if run.stderr != expected:
            failures.append(f"standard error {run.stderr[:200]!r}, expected {expected[:200]!r}")
        failed += harness.report(name, failures)
    return failed


# ---- Windows: every argument after a refusal still read ---------------------------

def arguments_after_a_refusal(args):
    """Each kind of refusal that shows what was typed, then --encoding=utf-8: the
    refused argument's é reaches a pipe in UTF-8, so the argument after the refusal
    was read; without it, in GBK. A refused encoding is written as without --encoding,
    in GBK. Only the argument's bytes are compared, not the rest of the line."""
    refused = [  # arguments, each a refusal of its own kind; the encoding after them
        (["--bogusé"], "utf-8"),  # an unknown option
        (["--s=é"], "utf-8"),  # an ambiguous one
        (["--slots=é"], "utf-8"),  # not a ring size
        (["--slots", "é"], "utf-8"),  # the same, the value the next argument
        (["é"], "utf-8"),  # an unexpected argument
        (["--encoding=é"], "gbk"),  # not an encoding
    ]
    failed = 0
    for arguments, after in refused:
        for given, encoding in (["--encoding=utf-8"], after), ([], "gbk"):
            run = harness.run(args, arguments + given)
            failures = [] if run.status == 2 else [f"exit status {run.status}, expected 2"]
            if "é".encode(encoding) not in run.stderr:
                failures.append(f"standard error {run.stderr!r} does not hold é in {encoding}")
            failed += harness.report(f"{shlex.join(arguments + given)}: é in {encoding}",
                                     failures)
    return failed


# ---- everywhere: the last flush of a session, a byte, reaches a pipe whole ------------

def last_byte_session():
    """A session read from a file that fills the output buffer once (64 KiB) and
    leaves one byte in it, flushed at the end of input, before the last line end: an
    insert of 7, then 458 x choice 5 and 21 listings. On Windows 65,656 bytes: 117
    at the first read, 65,536, 1, and the line end."""
    typed = "1\n7\n" + "5\n" * 458 + "3\n" * 21
    text = MENU + "\n" + INSERT_PROMPT + INSERT_DONE + "\n"
    text += (MENU + "\n" + NOT_EMPTY + "\n") * 458 + (MENU + "\n" + harness.listing([7])) * 21
    return typed, text + MENU + "\n"


def last_byte_checks(args):
    typed, text = last_byte_session()
    with harness.session_file(typed.encode()) as stdin:
        run = harness.run(args, stdin=stdin)
    failures = harness.output_failures(args, text, run.status, run.stdout)
    if args.windows and len(run.stdout) != 65656:
        failures.append(f"{len(run.stdout)} bytes written, expected 65,656")
    return harness.report("a session from a file whose last flush is one byte, to a pipe",
                          failures)


# ---- Windows: a failed standard output, reported through a pipe or a file ----------

# The line in Chinese (LC_ALL=zh_CN.UTF-8), Wine's words too, so that its encoding shows.
DISK_FULL = "sqqueue: 无法写入标准输出：磁盘满\n"
READER_GONE = "sqqueue: 无法写入标准输出：管道未连接\n"


def to_full_device(args, arguments, stderr):
    with open("/dev/full", "wb") as full:
        program = harness.start(harness.command(args, *arguments), stdin=subprocess.DEVNULL,
                                stdout=full, stderr=stderr, env=chinese_wine())
        status, _, errors = harness.finish(program, harness.timeout())
    return status, errors


def reader_gone(args, arguments, stderr):
    with harness.session_file(b"3\n" * 100000) as stdin:
        program = harness.start(harness.command(args, *arguments), stdin=stdin,
                                stdout=subprocess.PIPE, stderr=stderr, env=chinese_wine())
        program.stdout.read(10)
        program.stdout.close()
        status, _, errors = harness.finish(program, harness.timeout())
    return status, errors


def chinese_wine():
    return harness.quiet_environment(LC_ALL="zh_CN.UTF-8")


def failed_output_checks(args):
    cases = [  # name, the run, arguments, standard error a pipe or a file, line, encoding
        ("full device, error to a pipe, GBK", to_full_device, [], "pipe", DISK_FULL, "gbk"),
        ("full device, error to a pipe, UTF-8", to_full_device, ["--encoding=utf-8"], "pipe",
         DISK_FULL, "utf-8"),
        ("full device, error to a file, GBK", to_full_device, [], "file", DISK_FULL, "gbk"),
        ("full device, error to a file, UTF-8", to_full_device, ["--encoding=utf-8"], "file",
         DISK_FULL, "utf-8"),
        ("reader gone, error to a pipe, GBK", reader_gone, [], "pipe", READER_GONE, "gbk"),
        ("reader gone, error to a file, UTF-8", reader_gone, ["--encoding=utf-8"], "file",
         READER_GONE, "utf-8"),
    ]
    failed = 0
    def once(case, arguments, where):
        with tempfile.TemporaryFile() as file:
            status, errors = case(args, arguments, subprocess.PIPE if where == "pipe" else file)
            if where == "file":
                file.seek(0)
                errors = file.read()
            return status, errors
    for name, case, arguments, where, line, encoding in cases:
        status, errors = harness.attempts(lambda: once(case, arguments, where))
        expected = error_bytes(args, line, encoding)
        failures = [] if status == 1 else [f"exit status {status}, expected 1"]
        if errors != expected:
            failures.append(f"standard error {errors!r}, expected {expected!r}")
        failed += harness.report(name, failures)
    return failed


# ---- Windows: Wine's console in tmux ----------------------------------------------

def boundary_session(units):
    """A session read from a file whose console output after the first menu (which
    goes out at the first read, and that read takes the whole file), up to the prompt
    at which the input ends, is exactly units UTF-16 units (CR LF two): elements out
    of range and refused, then one inserted and listed, whose digits make up the
    rest. Returns the session and the text written up to that prompt."""
    def size(text):
        return len(text.replace("\n", "\r\n"))
    refused = INVALID_ELEMENT + "\n" + INSERT_PROMPT
    too_big = ELEMENT_OUT_OF_RANGE + "\n" + INSERT_PROMPT
    for huge in range(units // size(too_big) + 1):  # the longer lines: fewer of them
        for wrong in range(size(too_big)):  # every remainder
            head = ("\n" + INSERT_PROMPT + refused * wrong + too_big * huge
                    + INSERT_DONE + "\n" + MENU + "\n")
            digits = units - size(head + harness.listing([0]) + MENU) + 1
            if 1 <= digits <= 10:
                value = int("9" * digits) if digits < 10 else 2147483647
                typed = "1\n" + "x\n" * wrong + "9999999999\n" * huge + f"{value}\n3\n"
                return typed, MENU + head + harness.listing([value]) + MENU
    raise AssertionError(f"no session of {units} units")


def console_cases(args, folder):
    """The cases of each pane: a long session fills tmux's history (2,000 rows) by
    itself. A case is its name, arguments, standard input (None: the console),
    standard output and standard error ("console", "file", "pipe", "full"), the
    console's expected text, standard error's expected bytes where it is not the
    console, exit status."""
    bogus = "--bogus队列"
    refused = refusal("unknown option", bogus)
    controls = "--a\x1fb c\x7fd"
    read_failed = "sqqueue: cannot read standard input: Invalid argument\n"
    write_failed = "sqqueue: cannot write standard output: Disk full\n"
    gbk = lambda line: error_bytes(args, line, "gbk")
    utf8 = lambda line: error_bytes(args, line, "utf-8")
    panes = []
    for units in (BUFFER_UNITS, BUFFER_UNITS + 1):
        typed, text = boundary_session(units)
        path = os.path.join(folder, f"session-{units}.txt")
        with open(path, "w", encoding="ascii") as f:
            f.write(typed)
        panes.append([(f"a session from a file, {units} units on the console", [], path,
                        "console", "console", text + "\n", None, 0)])
    # One flush of many times the units handed to the console at a time, arriving whole.
    passes = 150
    path = os.path.join(folder, "session-flush.txt")
    with open(path, "w", encoding="ascii") as f:
        f.write("5\n" * passes)
    text = MENU + ("\n" + EMPTY + "\n" + MENU) * passes + "\n"
    assert len(text.replace("\n", "\r\n")) > 3 * CONSOLE_UNITS
    panes.append([(f"one flush of {passes} passes to the console, whole", [], path, "console",
                   "console", text, None, 0)])
    cases = [
        ("refusal, both the console", [bogus], None, "console", "console", refused, None, 2),
        ("refusal, UTF-8 asked, both the console", ["--encoding=utf-8", bogus], None,
         "console", "console", refused, None, 2),
        ("refusal to a file, output the console", [bogus], None, "console", "file", "",
         gbk(refused), 2),
        ("refusal to a pipe, output the console", [bogus], None, "console", "pipe", "",
         gbk(refused), 2),
        ("refusal to the console, output a file", [bogus], None, "file", "console", refused,
         None, 2),
        ("refusal to the console, output a pipe", [bogus], None, "pipe", "console", refused,
         None, 2),
        ("0x1F, 0x20, 0x7F refused at the console", [controls], None, "console", "console",
         refusal("unknown option", controls), None, 2),
        ("full device, error to the console, GBK", [], None, "full", "console", write_failed,
         None, 1),
        ("full device, error to the console, UTF-8", ["--encoding=utf-8"], None, "full",
         "console", write_failed, None, 1),
    ]
    for encoding, arguments in (("GBK", []), ("UTF-8", ["--encoding=utf-8"])):
        bytes_of = gbk if encoding == "GBK" else utf8
        for stderr in ("console", "file", "pipe"):
            console = MENU + "\n" + (read_failed if stderr == "console" else "")
            cases.append((f"input a folder, error to the {stderr}, output the console, "
                          f"{encoding}", arguments, folder, "console", stderr, console,
                          None if stderr == "console" else bytes_of(read_failed), 1))
    return panes + [cases]


def pane_script(args, cases, folder):
    """The shell script the pane runs: each case between markers, with its status."""
    lines = []
    for i, (_, arguments, stdin, stdout, stderr, _, _, _) in enumerate(cases):
        command = shlex.join(harness.command(args, *arguments))
        if stdin:
            command += f" < {shlex.quote(stdin)}"
        err = os.path.join(folder, f"err{i}")
        out = os.path.join(folder, f"out{i}")
        command += {"file": f" > {out}", "full": " > /dev/full"}.get(stdout, "")
        if stderr == "file":
            command += f" 2> {err}"
        if stderr == "pipe":
            command = f"{{ {command} 2>&1 1>&3 3>&- | cat > {err}; s=${{PIPESTATUS[0]}}; }} 3>&1"
        elif stdout == "pipe":
            command = f"{command} | cat > {out}; s=${{PIPESTATUS[0]}}"
        else:
            command += "; s=$?"
        # Wine's console host draws what a program wrote in its own time, which may be
        # after the program has ended: a moment's wait keeps it before the end marker.
        lines.append(f"printf '\\n<<{i}>>\\n'; {command}; sleep 0.2; printf '<<{i}:%s>>\\n' $s")
    return "\n".join(lines) + "\n"


def console_checks(args):
    folder = tempfile.mkdtemp()
    try:
        input_folder = os.path.join(folder, "a-folder")
        os.mkdir(input_folder)
        panes = console_cases(args, input_folder)
        deadline = time.monotonic() + harness.timeout(2)  # for all of them
        failed = 0
        for n, cases in enumerate(panes):
            pane = os.path.join(folder, f"pane{n}")
            failed += harness.attempts(lambda: pane_checks(args, cases, pane, deadline))
        return failed
    finally:
        shutil.rmtree(folder)


def pane_checks(args, cases, folder, deadline):
    """Runs the cases one after the other in a pane of their own, ended by deadline
    (its processes with it); checks each. Raises WineFailure, before any case is
    reported, when Wine itself failed one of the pane's runs."""
    shutil.rmtree(folder, ignore_errors=True)  # a pane tried again starts afresh
    os.mkdir(folder)
    script = os.path.join(folder, "cases.sh")
    with open(script, "w", encoding="utf-8") as f:
        f.write(pane_script(args, cases, folder))
    environment = {"LANG": "C.UTF-8", "TERM": "xterm-256color"}
    for key in ("WINEPREFIX", "WINEDEBUG", "WINEDLLOVERRIDES", "HOME", "PATH"):
        if key in os.environ:
            environment[key] = os.environ[key]
    terminal = Terminal(["bash", script], environment, os.path.join(folder, "status"), 25)
    try:
        if terminal.exit_status(deadline - time.monotonic()) is None:
            raise harness.Timeout(f"{cases[0][0]}...: no end within "
                                  f"{harness.timeout(2)} s of the console's checks")
        screen = terminal.screen() + "\n"
    finally:
        terminal.close()
    sections = [re.search(rf"<<{i}>>\n(.*?)<<{i}:(-?\d+)>>\n", screen, re.S)
                for i in range(len(cases))]
    for i, found in enumerate(sections):
        if found:
            wine_failed_run(cases[i][0], found, folder, i)
    failed = 0
    for i, (name, _, _, _, _, console, errors, expected_status) in enumerate(cases):
        found = sections[i]
        if not found:
            failed += harness.report(name, [f"not on the screen:\n{screen[-3000:]}"])
            continue
        failures = []
        if int(found.group(2)) != expected_status:
            failures.append(f"exit status {found.group(2)}, expected {expected_status}")
        # Of a long session the history holds its end: its last rows are compared;
        # a case that the history holds whole is compared whole.
        expected = shown(console).strip("\n").split("\n")
        rows = len(expected) if len(expected) <= HISTORY_ROWS else SHOWN_ROWS
        expected = expected[-rows:]
        if found.group(1).strip("\n").split("\n")[-rows:] != expected:
            failures.append(f"the console shows\n{found.group(1)[-1500:]}\n--- expected\n"
                            + "\n".join(expected))
        if errors is not None:
            with open(os.path.join(folder, f"err{i}"), "rb") as f:
                written = f.read()
            if written != errors:
                failures.append(f"standard error {written!r}, expected {errors!r}")
        failed += harness.report(name, failures)
    return failed


def wine_failed_run(name, found, folder, i):
    """Raises WineFailure when Wine itself failed the pane's run i, found on the
    screen: it ended with a nonzero status, wrote nothing to a file of standard
    output, and the console and its file or pipe of standard error show nothing but
    Wine's own lines, Wine's words among them."""
    if not harness.emulated():
        return
    status = int(found.group(2))
    files = {}
    for stream in ("out", "err"):
        path = os.path.join(folder, f"{stream}{i}")
        if os.path.exists(path):
            with open(path, "rb") as f:
                files[stream] = f.read()
    data = found.group(1).encode("utf-8", "replace") + files.get("err", b"")
    program, _ = wine_words.set_apart(data)
    said = not files.get("out") and not program.strip() and \
        wine_words.failed_before_start(status, False, data)
    if said:
        raise harness.WineFailure(f"{name}: exit status {status}, Wine wrote: {said}")


def counted_sessions(args):
    """The boundary sessions through a pipe: the text whose units were counted."""
    failed = 0
    for units in (BUFFER_UNITS, BUFFER_UNITS + 1):
        typed, text = boundary_session(units)
        run = harness.run(args, input=typed.encode())
        failed += harness.report(f"the session of {units} units, through a pipe",
                                 harness.output_failures(args, text + "\n", run.status,
                                                         run.stdout))
    return failed


def main():
    args = harness.arguments(__doc__)
    failed = argument_checks(args) + last_byte_checks(args)
    if args.windows and args.emulator:  # the Windows build under Wine, on a Unix host
        failed += (arguments_after_a_refusal(args) + failed_output_checks(args)
                   + counted_sessions(args))
        if shutil.which("tmux"):
            failed += console_checks(args)
        else:
            print("tmux is not installed: the checks in Wine's console are left out")
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
