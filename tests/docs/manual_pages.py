#!/usr/bin/env python3
"""The manual pages render without a single warning, as groff (-ww, with preconv for
their UTF-8) and man-db's own check (man --warnings, which lintian runs) see them,
at the widths of common terminals.

    manual_pages.py PAGE..."""

import os
import subprocess
import sys


def main():
    failed = 0
    for page in sys.argv[1:]:
        runs = [["groff", "-k", "-Tutf8", "-ww", "-z", "-man", page]]
        runs += [["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page]]
        messages = []
        for width in ("80", "120"):
            env = dict(os.environ, LANG="C.UTF-8", MANWIDTH=width)
            for command in runs:
                run = subprocess.run(command, capture_output=True, text=True, env=env)
                messages += [f"{command[0]} at {width}: {line}" for line in run.stderr.splitlines()]
                if run.returncode != 0:
                    messages.append(f"{command[0]} exit status {run.returncode}")
        print(f"{'FAIL' if messages else 'ok'}: {page}")
        for message in messages:
            print("   ", message)
        failed += bool(messages)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
