#!/usr/bin/env python3
"""The ring view on one screen, as a learner sees it in an 80x24 terminal (tmux; the
Windows build in Wine's console there, 80x25): at the start, the empty ring below the
legend and above the first menu; after each answer, the result line,
slot 00's row, the status line with its arithmetic and the next prompt are all on
the screen, with the last row of slots (90 in the ring of 100), and no row is wider
than the terminal. Values of every width go into the ring of 100, then a removal, which
names the value removed, and choice 4; the widest into a ring of 5 until it is full,
then choice 4."""

import os
import shutil
import tempfile
import time

import harness
from terminal import Terminal

PROMPT = "选择内容："


def wait_for(terminal, status, seconds):
    """Waits until the screen shows a status line that starts with status and ends
    with the prompt; returns the rows, or None."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        rows = terminal.visible()
        if rows and rows[-1].endswith(PROMPT) and any(r.startswith(status) for r in rows):
            return rows
        time.sleep(0.1)
    return None


def screen_failures(rows, result, status, arithmetic, last_row):
    """What the screen lacks of the result, slot 00, the last row of slots, the
    status and the prompt. A status line wider than the terminal would not end with
    its arithmetic."""
    failures = []
    if not any(r.strip().startswith(result) for r in rows):
        failures.append(f"no result line {result!r}")
    for first in ("00", last_row):
        if not any(r.startswith(first) for r in rows):
            failures.append(f"no row of slot {first}")
    if not any(r.startswith(status) and r.endswith(arithmetic) for r in rows):
        failures.append(f"no status line {status!r} ending {arithmetic!r}")
    if not rows[-1].endswith(PROMPT):
        failures.append("the prompt is not the last row")
    return failures


def session(args, environment, height, arguments, last_row, steps, seconds):
    """Runs the program in a terminal of height rows, types each step's answers and
    checks the screen after it. Returns what failed."""
    folder = tempfile.mkdtemp()
    terminal = Terminal(harness.command(args, "--show-ring", *arguments), environment,
                        os.path.join(folder, "status"), rows=height)
    failures = []
    try:
        if wait_for(terminal, "[INFO]", seconds) is None:
            return ["no menu at the start\n--- " + terminal.whose()]
        for typed, result, status, arithmetic in steps:
            for answer in typed:
                terminal.type("-l", "--", answer)  # "-2147483648" is no flag
                terminal.type("Enter")
                time.sleep(0.2)
            rows = wait_for(terminal, status, seconds) or terminal.visible()
            wrong = screen_failures(rows, result, status, arithmetic, last_row)
            if wrong:
                failures.append(f"after {typed}: " + "; ".join(wrong) + "\n" + "\n".join(rows)
                                + "\n--- " + terminal.whose())
                break
        terminal.type("0", "Enter")
    finally:
        terminal.close()
        shutil.rmtree(folder)
    return failures


def main():
    args = harness.arguments(__doc__)
    environment = harness.terminal_environment()
    if environment is None:
        return harness.SKIPPED
    height = 25 if args.emulator else 24
    seconds = harness.timeout()  # for each screen to appear
    done = "[INFO] 队列插入成功"
    start = ([], "[INFO] 队列菜单：", "[RING] front=0 rear=0 count=0", "队空：rear 与 front 都等于 0")
    hundred = [start]  # every width of value, one insert each, into the ring of 100
    for k, value in enumerate(["1000", "-2147483648", "7", "-99", "12345", "2147483647"]):
        hundred.append((["1", value], done, f"[RING] front=0 rear={k + 1} count={k + 1}",
                        f"rear = ({k} + 1) % 100 = {k + 1}"))
    hundred.append((["3"], "[SELECT] 队列列表：", "[RING] front=0 rear=6 count=6",
                    "count = (6 - 0 + 100) % 100 = 6"))
    hundred.append((["2"], "[INFO] 出队成功", "[RING] front=1 rear=6 count=5",
                    "取出 1000：front = (0 + 1) % 100 = 1"))
    hundred.append((["4"], "[SELECT] 未满", "[RING] front=1 rear=6 count=5",
                    "(rear + 1) % 100 = 7，而 front 是 1"))
    five = [start]  # the widest values into a ring of 5, until it is full and refuses
    for k, value in enumerate(["-2147483648", "2147483647", "-2147483648", "-1000000000"]):
        five.append((["1", value], done, f"[RING] front=0 rear={k + 1} count={k + 1}",
                     f"rear = ({k} + 1) % 5 = {k + 1}"))
    five.append((["1", "-2147483648"], "[INFO] 队列插入失败（队满）",
                 "[RING] front=0 rear=4 count=4", "(rear + 1) % 5 = 0，等于 front"))
    five.append((["4"], "[SELECT] 队满", "[RING] front=0 rear=4 count=4",
                 "(rear + 1) % 5 = 0，等于 front"))
    failed = 0
    for name, arguments, last_row, steps in [
            ("the ring of 100, values of every width", [], "90", hundred),
            ("a full ring of 5, the widest values", ["--slots=5"], "00", five)]:
        # A session that Wine itself failed is run again, by the harness's rules.
        failed += harness.report(name, harness.attempts(
            lambda: session(args, environment, height, arguments, last_row, steps, seconds)))
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
