#!/usr/bin/env python3
"""The circle of the ring view as a learner sees it in an 80x24 terminal (tmux; the
Windows build in Wine's console there, 80x25), for rings of 2, 5, 8 and 16 slots, in
colour (--color's default at a terminal) and without it (NO_COLOR set, as its
convention asks). The first screen holds the circle's legend, the empty circle and
the menu. Then the widest value goes in until the ring is full, one comes out, one
more goes in across the wrap, and choices 4 and 5 follow; after each, the whole
reply is on the screen: the result line, every slot as one cell "NN *V" in full, slot
0 at the top and the indices clockwise (slot k and slot N - k on the k-th row below
it, right and left of the middle), the arrows of front and rear beside their slots,
the status line and the prompt on the last row. In colour, front's slot is green,
rear's cyan (yellow where they share it), the slot the move changed reversed, and
nothing else coloured; without colour the screen holds no colour at all. Wine's
console counts the characters of the escape sequences as columns, where a Windows
console that obeys them gives them none, and so breaks a coloured row that it counts
past 80 columns: under Wine the coloured sessions insert 7 rather than the widest
value, and take a slot on a later row than its own for one of those breaks. Under Wine
two sessions run, a ring of 5 in colour and one of 16 without."""

import os
import re
import shutil
import tempfile
import time

import harness
from terminal import Terminal

PROMPT = "选择内容："
WIDEST = -2147483648
MIDDLE = 39  # the circle's middle column
SGR = re.compile("\x1b\\[([0-9;]*)m")
GREEN, CYAN, YELLOW = 32, 36, 33


def styled_rows(terminal):
    """The rows on screen now, each as its text and, for each character, its style:
    (foreground colour or None, reversed), read from tmux's own escape sequences."""
    raw = terminal.tmux(["capture-pane", "-p", "-e"]).rstrip("\n").split("\n")
    rows = []
    for line in raw:
        text, styles = "", []
        colour, reverse, at = None, False, 0
        for match in SGR.finditer(line + "\x1b[m"):
            piece = line[at:match.start()]
            text += piece
            styles += [(colour, reverse)] * len(piece)
            at = match.end()
            for code in [int(c) if c else 0 for c in match.group(1).split(";")]:
                if code == 0:
                    colour, reverse = None, False
                elif code == 7:
                    reverse = True
                elif code == 27:
                    reverse = False
                elif 30 <= code <= 37:
                    colour = code
                elif code == 39:
                    colour = None
        rows.append((text.rstrip(" "), styles))
    while rows and not rows[-1][0]:
        rows.pop()
    return rows


def wait_for(terminal, status, seconds):
    """Waits until the screen shows the status line and ends with the prompt; returns
    the styled rows, or the last ones seen."""
    deadline = time.monotonic() + seconds
    rows = []
    while time.monotonic() < deadline:
        rows = styled_rows(terminal)
        if rows and rows[-1][0].rstrip().endswith(PROMPT) and \
                any(text.startswith(status) for text, _ in rows):
            return rows
        time.sleep(0.1)
    return rows


class Ring:
    """The queue as the program should hold it: the values of its slots, front, rear."""

    def __init__(self, slots):
        self.slots, self.values, self.front, self.rear = slots, [0] * slots, 0, 0

    def count(self):
        return (self.rear - self.front) % self.slots

    def holds(self, slot):
        return (slot - self.front) % self.slots < self.count()

    def cell(self, slot):
        return f"{slot:02d} {'*' if self.holds(slot) else ' '}{self.values[slot]}"

    def status(self):
        return f"[RING] front={self.front} rear={self.rear} count={self.count()}"


def column_of(text, index):
    """The column at which the character text[index] stands."""
    return harness.columns(text[:index])


def circle_failures(rows, ring, changed, coloured, broken_rows=False):
    """What the screen's circle lacks of every slot, where it stands, the arrows and
    the colours."""
    failures = []
    found = {}  # slot: (row, first column, index in the row's text)
    for number, (text, _) in enumerate(rows):
        for slot in range(ring.slots):
            cell = ring.cell(slot)
            for match in re.finditer(re.escape(cell) + "(?![0-9])", text):
                if match.start() == 0 or text[match.start() - 1] in " >":
                    found[slot] = (number, column_of(text, match.start()), match.start())
    missing = [s for s in range(ring.slots) if s not in found]
    if missing:
        return [f"no cell of slot {s} ({ring.cell(s)!r}) in one row" for s in missing]
    top = found[0][0]
    for slot, (row, column, _) in found.items():
        width = harness.columns(ring.cell(slot))
        down = min(slot, ring.slots - slot)
        if row != top + down and not (broken_rows and row > top + down):
            failures.append(f"slot {slot} on row {row}, not {top + down}")
        if slot == 0 or 2 * slot == ring.slots:
            if not column <= MIDDLE < column + width:
                failures.append(f"slot {slot} not across the middle column")
        elif slot < ring.slots - slot and column <= MIDDLE:
            failures.append(f"slot {slot} not on the right half")
        elif slot > ring.slots - slot and column + width > MIDDLE:
            failures.append(f"slot {slot} not on the left half")
    spans = {}  # slot: its row, and where its cell and arrow begin and end in the text
    for slot, (row, _, at) in found.items():
        spans[slot] = (row, at, at + len(ring.cell(slot)))
    for slot, name in {ring.rear: "rear", ring.front: "front"}.items():
        row, at, end = spans[slot]
        text = rows[row][0]
        left = slot > ring.slots - slot
        arrow = "front,rear" if ring.front == ring.rear else name
        arrow = f"{arrow}-> " if left else f" <-{arrow}"
        if left and text[:at].endswith(arrow):
            spans[slot] = (row, at - len(arrow), end)
        elif not left and text[end:].startswith(arrow):
            spans[slot] = (row, at, end + len(arrow))
        else:
            failures.append(f"no arrow {arrow.strip()!r} beside slot {slot}: {text.strip()!r}")
    for number, (text, styles) in enumerate(rows):
        for index, style in enumerate(styles):
            owner = next((s for s, (row, at, end) in spans.items()
                          if row == number and at <= index < end), None)
            expected = (None, False)
            if coloured and owner is not None:
                front, rear = owner == ring.front, owner == ring.rear
                hue = YELLOW if front and rear else GREEN if front else CYAN if rear else None
                expected = (hue, owner == changed)
            if style != expected:
                failures.append(f"row {number}, column {column_of(text, index)}: colour "
                                f"{style}, expected {expected}: {text.strip()!r}")
                break
    return failures


def screen_failures(rows, ring, result, arithmetic, changed, coloured, broken_rows=False):
    failures = []
    texts = [text.strip() for text, _ in rows]
    if not any(t.startswith(result) for t in texts):
        failures.append(f"no line {result!r}")
    if not any(t.startswith(ring.status()) and t.endswith(arithmetic) for t in texts):
        failures.append(f"no status line {ring.status()!r} ending {arithmetic!r}")
    if not texts or not texts[-1].endswith(PROMPT):
        failures.append("the prompt is not the last row")
    return failures + circle_failures(rows, ring, changed, coloured, broken_rows)


def steps_of(slots, value):
    """The answers typed, what the program then shows, and the move that the ring
    makes: (answers, result, arithmetic, action)."""
    steps = []
    for k in range(slots - 1):
        steps.append((["1", str(value)], "[INFO] 队列插入成功",
                      f"rear = ({k} + 1) % {slots} = {(k + 1) % slots}", "insert"))
    steps.append((["2"], "[INFO] 出队成功", f"取出 {value}：front = (0 + 1) % {slots} = "
                  f"{1 % slots}", "remove"))
    last = slots - 1
    steps.append((["1", "7"], "[INFO] 队列插入成功",
                  f"存入 {last} 号槽：rear = ({last} + 1) % {slots} = 0", "insert"))
    steps.append((["4"], "[SELECT] 队满", "，等于 front", None))
    steps.append((["5"], "[SELECT] 未空", f"，而 front 是 {1 % slots}", None))
    return steps


def session(args, environment, height, slots, coloured, seconds):
    """Runs a session with a ring of slots slots and checks every screen. Returns
    what failed."""
    folder = tempfile.mkdtemp()
    settings = dict(environment)
    if not coloured:
        settings["NO_COLOR"] = "1"
    terminal = Terminal(harness.command(args, "--show-ring", f"--slots={slots}"), settings,
                        os.path.join(folder, "status"), rows=height)
    ring = Ring(slots)
    failures = []
    try:
        rows = wait_for(terminal, ring.status(), seconds)
        first = screen_failures(rows, ring, "[RING] 图例：各槽按顺时针围成一圈",
                                "队空：rear 与 front 都等于 0", -1, coloured)
        if first:
            return ["the first screen: " + "; ".join(first) + "\n"
                    + "\n".join(t for t, _ in rows) + "\n--- " + terminal.whose()]
        value = 7 if coloured and args.emulator else WIDEST
        for typed, result, arithmetic, action in steps_of(slots, value):
            changed = -1
            if action == "insert":
                ring.values[ring.rear] = int(typed[1])
                changed, ring.rear = ring.rear, (ring.rear + 1) % slots
            elif action == "remove":
                ring.values[ring.front] = 0
                changed, ring.front = ring.front, (ring.front + 1) % slots
            before = rows
            for answer in typed:
                terminal.type("-l", "--", answer)
                terminal.type("Enter")
                time.sleep(0.1)
            rows = wait_for(terminal, ring.status(), seconds)
            wrong = screen_failures(rows, ring, result, arithmetic, changed, coloured,
                                    coloured and bool(args.emulator))
            if wrong and args.emulator and rows == before:
                # A console shows the keys typed at a read: a screen that stayed as it
                # was for the whole wait shows none, as when Wine's console stalls
                # while Wine restarts its services. A program that never reads fails
                # every attempt.
                raise harness.WineFailure(f"after {typed}: the console showed none of "
                                          "the keys typed")
            if wrong:
                failures.append(f"after {typed}: " + "; ".join(wrong) + "\n"
                                + "\n".join(t for t, _ in rows) + "\n--- " + terminal.whose())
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
    # Under Wine a console's first read may wait some 10 s while Wine starts its RPC
    # service again, so each screen is given longer, and two sessions, one in colour,
    # are run there: eight would pass the test's time. The drawing is the program's
    # own, checked natively for every ring and both styles.
    seconds = harness.timeout(3 if args.emulator else 1)
    runs = [(5, True), (16, False)] if args.emulator else \
        [(slots, coloured) for slots in (2, 5, 8, 16) for coloured in (True, False)]
    failed = 0
    for slots, coloured in runs:
        name = f"a circle of {slots} slots, {'in colour' if coloured else 'NO_COLOR'}"
        failures = harness.attempts(
            lambda: session(args, environment, height, slots, coloured, seconds))
        failed += harness.report(name, failures)
        if failures and failures[0].startswith("the first screen"):
            return harness.verdict(failed)  # the others would wait alike, past the cap
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
