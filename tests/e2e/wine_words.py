"""Wine's own words, as the tests and the benchmark read them: how Wine is told to
speak, which lines of a run's standard error are Wine's and not the program's, and
which runs Wine itself failed before the program ran. Only those runs are tried
again, up to ATTEMPTS times in all; a failure of the program never is.

Every line the program writes to standard error begins with "sqqueue: ", so a line
that does not is never the program's. A run that Wine failed wrote no output, ended
with a nonzero status, and has Wine's words (SIGNATURE) somewhere in a line of
standard error that is not the program's: at a line's start ("wine client error",
"wine: could not load kernel32.dll") or inside one of Wine's error lines
("err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data").
A program that wrote a line of its own, or crashed ("wine: Unhandled page fault
..."), ran, and failed by itself; a program that ran and wrote nothing (the
stand-in) shows none of these words."""

import re

# Wine's error channel is on, so that a failure before the program runs says why
# (with every channel off it ends with status 1 and says nothing); every other
# channel is off. The desktop's channels stay off too: a console in a terminal can
# start the desktop's explorer, which then writes its own errors there (no window
# driver, no tray, no RPC service), and none of them is about the program.
# tests/CMakeLists.txt reads this line, so that the tests get the same setting.
WINEDEBUG = "-all,err+all,err-winediag,err-systray,err-ole"
ATTEMPTS = 3

PROGRAM_LINE = b"sqqueue: "  # how each line that the program writes to standard error starts
SIGNATURE = re.compile(rb"wine client error|wineserver: |wine: (?:could not|cannot|failed to)")
CRASH = re.compile(rb"wine: Unhandled ")  # the program ran, and crashed
# A line that Wine writes of its own: one of its debug channels ("err:virtual:...",
# after a thread's number "0024:err:...", or a process's and a thread's), or its
# loader's, its client's or its server's words.
WINE_LINE = re.compile(rb"^(?:[0-9a-f]{4,8}:){0,2}(?:err|fixme|warn|trace):\w*:"
                       rb"|^(?:wine: |wine client error|wineserver: )")


def lines(data):
    """data's lines, each with its line end."""
    return data.splitlines(keepends=True)


def not_the_programs(stderr):
    """The lines of stderr that the program did not write."""
    return [line for line in lines(stderr) if not line.startswith(PROGRAM_LINE)]


def set_apart(stderr):
    """(the program's standard error, Wine's own lines): Wine's lines taken out of
    stderr, so that what the program wrote is compared alone."""
    program, wine = [], []
    for line in lines(stderr):
        own = not line.startswith(PROGRAM_LINE) and WINE_LINE.match(line)
        (wine if own else program).append(line)
    return b"".join(program), b"".join(wine)


def failed_before_start(status, wrote_output, stderr):
    """Wine's words (text, one line) when Wine itself failed the run, else None.
    wrote_output is whether the run wrote anything to standard output, or None where
    that is not seen (output to the null device): standard error alone then tells."""
    if status == 0 or wrote_output or not stderr:
        return None
    others = not_the_programs(stderr)
    if len(others) < len(lines(stderr)) or any(CRASH.search(line) for line in others):
        return None  # the program ran: it spoke, or crashed
    for line in others:
        if SIGNATURE.search(line):
            return line.decode("utf-8", "replace").strip()
    return None
