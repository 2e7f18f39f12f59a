#!/usr/bin/env python3
"""On a terminal the program writes what the terminal shows: UTF-8, unless the
locale's character set is of the GB family, then GBK; --encoding overrides the
locale. Runs the program with a pseudo-terminal as its standard output (raw, so that
the bytes arrive as written) and compares the bytes of the menu. The GBK locale is
built with localedef into a folder of the test's own."""

import os
import subprocess
import sys
import tempfile
import tty

import harness
from harness import MENU

SKIPPED = 77


def terminal_output(args, environment, arguments=()):
    """What the program writes to a terminal, after the choice 0 on its input."""
    master, slave = os.openpty()
    tty.setraw(slave)
    program = subprocess.Popen(harness.command(args, *arguments), stdin=subprocess.PIPE,
                               stdout=slave, env=environment)
    os.close(slave)
    program.stdin.write(b"0\n")
    program.stdin.close()
    output = b""
    while True:
        try:
            chunk = os.read(master, 4096)
        except OSError:  # EIO: the terminal's last writer has gone
            break
        if not chunk:
            break
        output += chunk
    os.close(master)
    return program.wait(timeout=10), output


def gbk_locale(folder):
    """Builds zh_CN.GBK into folder; returns False if this machine cannot."""
    try:
        build = subprocess.run(["localedef", "-i", "zh_CN", "-f", "GBK",
                                os.path.join(folder, "zh_CN.GBK")], capture_output=True)
    except FileNotFoundError:
        return False
    return build.returncode == 0


def main():
    args = harness.arguments(__doc__)
    base = {key: value for key, value in os.environ.items()
            if not key.startswith("LC_") and key not in ("LANG", "LANGUAGE")}
    with tempfile.TemporaryDirectory() as folder:
        if not gbk_locale(folder):
            print("localedef cannot build zh_CN.GBK here (Debian: the locales package)")
            return SKIPPED
        gbk = dict(base, LOCPATH=folder, LC_ALL="zh_CN.GBK")
        cases = [  # name, environment, arguments, the encoding expected
            ("LANG=C.UTF-8", dict(base, LANG="C.UTF-8"), (), "utf-8"),
            ("LC_ALL=C (ASCII)", dict(base, LC_ALL="C"), (), "utf-8"),
            ("no locale set", base, (), "utf-8"),
            ("LC_ALL=zh_CN.GBK", gbk, (), "gbk"),
            ("LC_ALL=zh_CN.GBK, --encoding=utf-8", gbk, ("--encoding=utf-8",), "utf-8"),
            ("LANG=C.UTF-8, --encoding=gbk", dict(base, LANG="C.UTF-8"), ("--encoding=gbk",),
             "gbk"),
        ]
        failed = 0
        for name, environment, arguments, encoding in cases:
            status, output = terminal_output(args, environment, arguments)
            expected = (MENU + "\n").encode(encoding)
            failures = []
            if status != 0:
                failures.append(f"exit status {status}")
            if output != expected:
                failures.append(f"wrote {output!r}, expected the menu in {encoding}")
            failed += harness.report(name, failures)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
