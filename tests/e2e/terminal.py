"""A terminal for the tests that read what a person sees: a tmux server of the test's
own, with one 80-column window running a command, and the screen's text read from it
(capture-pane). terminal_in_tmux.py, ring_screen_in_tmux.py and streams_at_their_edges.py
run the program in it. Not a test itself."""

import os
import shlex
import signal
import subprocess
import time

import harness
import wine_words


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
