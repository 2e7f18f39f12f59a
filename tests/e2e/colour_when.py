#!/usr/bin/env python3
"""When the ring view is coloured, as GNU programs and the NO_COLOR convention ask:
at a terminal (tmux) --color=auto, the default, colours the rows of a ring of 30
slots, but not with NO_COLOR set or TERM=dumb, nor with --color=never; --color=always
colours them whatever NO_COLOR says. Over a pipe only --color=always and --color
alone write escape sequences, NO_COLOR or not; auto writes none. Without the ring view
nothing is ever coloured. Under Wine the console's colours are the tmux tests'
affair; the pipes are checked here."""

import os
import shutil
import tempfile
import time

import harness
from terminal import Terminal

ESCAPE = b"\x1b["
SESSION = b"1 5\n1 6\n2\n0\n"


def coloured_at_terminal(args, environment, arguments, seconds):
    """Whether the screen of a session at a terminal shows colour, or None when the
    session did not reach its end."""
    folder = tempfile.mkdtemp()
    terminal = Terminal(harness.command(args, *arguments), environment,
                        os.path.join(folder, "status"))
    try:
        for answer in ("1", "5", "2"):
            terminal.type(answer, "Enter")
            time.sleep(0.1)
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            screen = terminal.tmux(["capture-pane", "-p", "-e", "-S", "-", "-E", "-"])
            if "出队成功" in screen and screen.rstrip().endswith("选择内容："):
                return "\x1b[" in screen
            time.sleep(0.1)
        return None
    finally:
        terminal.type("0", "Enter")
        terminal.close()
        shutil.rmtree(folder)


def main():
    args = harness.arguments(__doc__)
    failed = 0
    ring = ["--show-ring", "--slots=30"]
    pipes = [  # arguments, environment, whether escape sequences are written
        (ring, {}, False), (ring + ["--color=auto"], {}, False),
        (ring + ["--color=always"], {"NO_COLOR": "1"}, True), (ring + ["--color"], {}, True),
        (ring + ["--color=never"], {}, False), (["--slots=30", "--color=always"], {}, False),
    ]
    for arguments, settings, coloured in pipes:
        result = harness.run(args, arguments, input=SESSION,
                             env=harness.quiet_environment(**settings))
        failures = [] if result.status == 0 else [f"exit status {result.status}"]
        if (ESCAPE in result.stdout) != coloured:
            failures.append("escape sequences written" if not coloured else "no colour")
        failed += harness.report(f"a pipe: {' '.join(arguments)} {settings}", failures)
    environment = harness.terminal_environment()
    if environment is None or args.emulator:
        return harness.verdict(failed)
    terminals = [  # arguments, settings, whether the screen shows colour
        (ring, {}, True), (ring, {"NO_COLOR": "1"}, False), (ring, {"NO_COLOR": ""}, True),
        (ring, {"TERM": "dumb"}, False), (ring + ["--color=never"], {}, False),
        (ring + ["--color=always"], {"NO_COLOR": "1"}, True), (["--slots=30"], {}, False),
    ]
    for arguments, settings, coloured in terminals:
        shown = coloured_at_terminal(args, dict(environment, **settings), arguments,
                                     harness.timeout())
        failures = []
        if shown is None:
            failures.append("the session did not reach its last prompt")
        elif shown != coloured:
            failures.append("colour on the screen" if shown else "no colour on the screen")
        failed += harness.report(f"a terminal: {' '.join(arguments)} {settings}", failures)
        if shown is None:
            break  # the others would wait alike, past the test's cap
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
