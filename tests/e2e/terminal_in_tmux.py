#!/usr/bin/env python3
"""What a person sees: the program in a terminal (tmux, LANG=C.UTF-8, no luit), or
the Windows build in Wine's console there. The Chinese menu must be legible, every
prompt on screen while the program waits, and the session must end as the help
says: Ctrl+D at the start of a line on Linux (one is enough), Ctrl+Z and Enter on
Windows (the terminal's own suspend key is turned off in the pane first). A
session read from a file and written to the terminal is legible and ends at the
prompt; so is the menu with --encoding=utf-8, and in luit -encoding GBK with
--encoding=gbk, as the README shows it. Reads the screen with capture-pane. The ring
view on one screen is ring_screen_in_tmux.py's, on the same Terminal (terminal.py)."""

import os
import shutil
import subprocess
import tempfile

import harness
from harness import MENU
from terminal import Terminal, shown


# The menu as the screen shows it, its prompt last.
MENU_SHOWN = shown(MENU).rstrip()


def typed_session(args, environment, seconds):
    """The menu legible, every prompt on screen while the program waits, and the
    session ended from the keyboard. Returns what failed, or None."""
    steps = [  # keys typed, and the screen's last lines that must then be shown
        ((), MENU_SHOWN),
        (("1 42", "Enter"), shown("\t选择内容：1 42\n\n[INSERT] 插入数据：\t[INFO] 队列插入成功\n\n")
         + MENU_SHOWN),
        (("3", "Enter"), shown("\t选择内容：3\n\n[SELECT] 队列列表：[ 42 ]\n\n") + MENU_SHOWN),
        (("1", "Enter"), shown("\t选择内容：1\n\n[INSERT] 插入数据：").rstrip()),
    ]
    ending = ("7", "Enter", "C-z", "Enter") if args.windows else ("7", "Enter", "C-d")
    with session(args, environment, 60) as terminal:
        for keys, expected in steps:
            if keys:
                terminal.type(*keys)
            if terminal.wait_for(expected, seconds) is None:
                return (f"after typing {keys}, the screen does not end with:\n{expected}\n"
                        f"--- {terminal.whose()}")
        terminal.type(*ending)
        status = terminal.exit_status(seconds)
        if status != 0:
            return f"after {ending}: exit status {status}\n--- {terminal.whose()}"
    return None


def session_from_file(args, environment, seconds):
    """About 200 passes read from a file, written to the terminal: the last listing
    and the last menu legible, the prompt last, and status 0 at the end of the file.
    Returns what failed, or None."""
    passes = "".join(f"1 {k}\n4\n5\n2\n" for k in range(50)) + "1 7\n1 8\n3\n"
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as typed:
        typed.write(passes)
    expected = shown("[SELECT] 队列列表：[ 7, 8 ]\n\n" + MENU).rstrip()
    try:
        with session(args, environment, 60, stdin_path=typed.name) as terminal:
            status = terminal.exit_status(3 * seconds)
            screen = terminal.wait_for(expected, seconds) or terminal.screen()
            if status != 0 or not screen.endswith(expected):
                return (f"exit status {status}; the screen does not end with\n{expected}\n"
                        f"--- {terminal.whose()}")
    finally:
        os.unlink(typed.name)
    return None


def menu_in_utf8(args, environment, seconds):
    """--encoding=utf-8 at the terminal or console: the menu legible. Returns what
    failed, or None."""
    with session(args, environment, 60, "--encoding=utf-8") as terminal:
        if terminal.wait_for(MENU_SHOWN, seconds) is None:
            return f"with --encoding=utf-8 the screen does not end with the menu\n--- {terminal.whose()}"
        terminal.type("0", "Enter")
    return None


def menu_in_luit(args, environment, seconds):
    """The GBK bytes themselves on a UTF-8 terminal, through luit, as the README and the
    manual show it: luit -encoding GBK around the program with --encoding=gbk, the menu
    legible. Natively, where luit is installed. Returns what failed, or None."""
    if args.emulator or shutil.which("luit") is None:
        print("luit: not installed, or the program runs in Wine's console; not tried")
        return None
    with session(args, environment, 60, "--encoding=gbk",
                 wrapper=("luit", "-encoding", "GBK")) as terminal:
        if terminal.wait_for(MENU_SHOWN, seconds) is None:
            return f"in luit the screen does not end with the menu\n--- {terminal.whose()}"
        terminal.type("0", "Enter")
    return None


class session:
    """A Terminal running the program with arguments, closed and cleaned up after; with
    wrapper, the command that runs it (luit)."""

    def __init__(self, args, environment, rows, *arguments, stdin_path=None, wrapper=()):
        self.start = ([*wrapper, *harness.command(args, *arguments)], environment, rows,
                      stdin_path)
        self.folder = self.terminal = None

    def __enter__(self):
        command, environment, rows, stdin_path = self.start
        self.folder = tempfile.mkdtemp()
        try:
            self.terminal = Terminal(command, environment, os.path.join(self.folder, "status"),
                                     rows, stdin_path)
        except BaseException:
            self.__exit__()
            raise
        return self.terminal

    def __exit__(self, *exception):
        try:
            if self.terminal:
                self.terminal.close()
            else:  # the server may be up though its first command failed
                subprocess.run(["tmux", "-L", f"sqqueue-test-{os.getpid()}-{Terminal.started}",
                                "kill-server"], capture_output=True,
                               timeout=harness.TMUX_SECONDS)
        finally:
            shutil.rmtree(self.folder)


def main():
    args = harness.arguments(__doc__)
    environment = harness.terminal_environment()
    if environment is None:
        return harness.SKIPPED
    seconds = harness.timeout()
    checks = [("menu legible, prompts shown while waiting, session ended", typed_session),
              ("a session from a file, legible, ending at the prompt", session_from_file),
              ("the menu with --encoding=utf-8, legible", menu_in_utf8),
              ("the menu in luit -encoding GBK with --encoding=gbk, legible", menu_in_luit)]
    failed = 0
    for name, check in checks:  # the first failure ends the test: each check waits
        # A session that Wine itself failed is run again, by the harness's rules.
        failure = harness.attempts(lambda: check(args, environment, seconds))
        if harness.report(name, [failure] if failure else []):
            failed = 1
            break
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
