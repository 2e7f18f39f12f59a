#!/usr/bin/env python3
"""Wine's prefix for the tests, started once before them and kept for the run:

    wine_prefix.py start WINE   a wineserver that stays (-p), then the prefix set up
                                and its services started (wineboot), so that no test's
                                program is the first in an idle prefix, whose services
                                would hold its pipes open
    wine_prefix.py stop         ends the wineserver and every Wine process of the prefix

WINEPREFIX comes from the environment; the start empties the log of Wine's own
failures (harness.WINE_FAILURES_LOG) for the run. wineboot and the first program run
through the harness's runner, so that a failure of Wine's own is tried again and
noted, as the tests' runs are. The server and the services write to no pipe of
CTest's: CTest would wait for them to close it."""

import os
import shutil
import subprocess
import sys

import harness


def wineserver():
    """The server itself: Debian's wrapper (wineserver on the path) adds -p0, which
    would end the server once the prefix is idle."""
    for path in ("/usr/lib/wine/wineserver64", "/usr/lib/wine/wineserver32"):
        if os.access(path, os.X_OK):
            return path
    return shutil.which("wineserver") or "wineserver"


def start(wine):
    log = os.environ.get(harness.WINE_FAILURES_LOG)
    if log:  # a new run: the failures of Wine's own that it meets, from none
        open(log, "w", encoding="utf-8").close()
    # The server stays only if the prefix's folder is there when it starts: else it
    # ends at once, and every Wine run that finds no server starts one of its own, which
    # holds that run's standard output and error open after the program has ended.
    prefix = os.environ.get("WINEPREFIX")
    if prefix:
        os.makedirs(prefix, exist_ok=True)
    keep_server()
    status = wine_run([wine, "wineboot", "--init"])
    if status != 0:
        print(f"wineboot --init: exit status {status}")
        return 1
    # One trivial program through the prefix: its services are up once it has ended.
    status = wine_run([wine, "cmd", "/c", "exit"])
    if status != 0:
        print(f"cmd /c exit: exit status {status}")
        return 1
    print(f"wine prefix {os.environ.get('WINEPREFIX')} ready, its wineserver kept")
    return 0


def keep_server():
    """A wineserver for the prefix that stays for the run (-p). It runs no program, so
    it is started as it is, not through the harness's runner."""
    devnull = subprocess.DEVNULL
    subprocess.Popen([wineserver(), "-p"], stdin=devnull, stdout=devnull, stderr=devnull,
                     start_new_session=True, env=harness.quiet_environment())


def wine_run(command_line):
    """Runs Wine (command_line) through the harness's runner, as the tests run the
    program: a run that Wine itself failed is tried again and noted. Its standard
    error goes to a temporary file (start() gives it one in place of the null device),
    never to a pipe: the services that it starts would hold a pipe open. Returns its
    exit status."""
    def once():
        process = harness.start(command_line, True, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return harness.finish(process, harness.PREFIX_SECONDS)[0]
    return harness.attempts(once)


def stop():
    """Ends the wineserver, and with it every Wine process of the prefix; it starts no
    program, so it runs as it is."""
    subprocess.run([wineserver(), "-k"], stdin=subprocess.DEVNULL, capture_output=True,
                   timeout=3 * harness.RUN_SECONDS, check=False)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(start(sys.argv[2]) if sys.argv[1] == "start" else stop())
    except (harness.Timeout, harness.WineFailure) as error:
        print(error)
        sys.exit(1)
