#!/usr/bin/env python3
"""What a person sees: the program in a terminal (tmux, LANG=C.UTF-8, no luit), or
the Windows build in Wine's console there. The Chinese menu must be legible, every
prompt on screen while the program waits, and the session must end as the help
says: Ctrl+D at the start of a line on Linux (one is enough), Ctrl+Z and Enter on
Windows (the terminal's own suspend key is turned off in the pane first). A
session read from a file and written to the terminal is legible and ends at the
prompt; so is the menu with --encoding=utf-8, and in luit -encoding GBK with
--encoding=gbk, as the README shows it. Reads the screen with capture-pane. The ring
view on one screen is ring_screen_in_tmux.py's, on this Terminal."""

import os
import shlex
import shutil
import signal
import subprocess
import tempfile
import time

import harness
import wine_words
from harness import MENU


class Terminal:
    """A tmux server of the test's own, with one 80-column window running command. The
    command's exit status goes to a file: tmux may see the terminal close without ever
    learning how the program ended. The shell then stays a while, so that tmux reads
    the last of the output before the pane closes, and at last ends the server itself:
    a test killed before its close() (by CTest's timeout) leaves no server behind."""

    started = 0
    FAILED_SECONDS = 2  # for the exit status of a program that Wine may have failed

    def __init__(self, command, environment, status_file, rows=60, stdin_path=None):
        Terminal.started += 1  # a server of its own: the last one may still be closing
        self.socket = f"sqqueue-test-{os.getpid()}-{Terminal.started}"
        self.command = command
        self.status_file = status_file
        self.pane = None
        settings = " ".join(f"{k}={shlex.quote(v)}" for k, v in environment.items())
        redirect = f" < {shlex.quote(stdin_path)}" if stdin_path else ""
        self.tmux(["-f", "/dev/null", "new-session", "-d", "-x", "80", "-y", str(rows),
                   f"stty susp undef; env {settings} {shlex.join(command)}{redirect}; "
                   f"echo $? > {shlex.quote(status_file)}; sleep 60; "
                   f"tmux -L {self.socket} kill-server"])
        self.tmux(["set-option", "-g", "remain-on-exit", "on"])  # the last screen stays
        self.pane = int(self.tmux(["display-message", "-p", "#{pane_pid}"]))

    def tmux(self, arguments):
        return subprocess.run(["tmux", "-u", "-L", self.socket] + arguments, check=True,
                              capture_output=True, text=True).stdout

    def screen(self):
        """Everything the pane shows and has shown, without tmux's own notice of a
        program that has ended."""
        lines = self.tmux(["capture-pane", "-p", "-S", "-", "-E", "-"]).split("\n")
        return shown("\n".join(l for l in lines if not l.startswith("Pane is dead"))).rstrip("\n")

    def visible(self):
        """The rows on screen now, without the history above them."""
        return shown(self.tmux(["capture-pane", "-p"])).rstrip("\n").split("\n")

    def wait_for(self, text, seconds):
        """Waits until the screen ends with text; returns the screen, or None."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            screen = self.screen()
            if screen.endswith(text):
                return screen
            time.sleep(0.1)
        return None

    def type(self, *keys):
        self.tmux(["send-keys"] + list(keys))

    def exit_status(self, seconds):
        """The program's exit status (128 + N after signal N), or None."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if os.path.exists(self.status_file):
                with open(self.status_file) as f:
                    text = f.read().strip()
                if text:
                    return int(text)
            time.sleep(0.1)
        return None

    def whose(self):
        """The run, its exit status and the screen, for the report of a check that
        failed, so that it tells whether the program or Wine failed. Raises
        WineFailure when Wine itself failed the run: it ended with a nonzero status
        and the screen shows nothing but Wine's own lines, Wine's words among them."""
        status = self.exit_status(self.FAILED_SECONDS)
        # Rows that a long line wrapped are joined, so that each line is read whole.
        joined = self.tmux(["capture-pane", "-p", "-J", "-S", "-", "-E", "-"])
        joined = "\n".join(l for l in joined.split("\n") if not l.startswith("Pane is dead"))
        data = joined.encode("utf-8", "replace")
        program, _ = wine_words.set_apart(data)
        run = f"run {harness.arguments_shown(self.command)} in a terminal"
        said = harness.emulated() and status is not None and not program.strip() and \
            wine_words.failed_before_start(status, False, data)
        if said:
            raise harness.WineFailure(f"{run}: exit status {status}, Wine wrote: {said}")
        ended = "not ended yet" if status is None else f"exit status {status}"
        return f"{run}: {ended}; the screen:\n{self.screen()}"

    def close(self):
        """Ends the pane's processes (the program among them, hung or not: the pane's
        shell leads their process group) and the server."""
        if self.pane:
            try:
                os.killpg(self.pane, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], capture_output=True,
                       timeout=harness.TMUX_SECONDS)


def shown(text):
    """text with each run of blanks and tabs as one blank, and none at a line's ends:
    where a tab stops after a wide character is the terminal's affair."""
    return "\n".join(" ".join(line.split()) for line in text.split("\n"))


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
    ending = ("7", "Enter", "C-z", "Enter") if args.emulator else ("7", "Enter", "C-d")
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
    seconds = harness.timeout(args)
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
