#!/usr/bin/env python3
"""What one 80x24 screen holds with --show-ring, counted from the program's output
over a pipe: from the line on which a choice is typed to the next choice prompt.
After choices 1, 2, 4 and 5 it always fits, for every ring size and value width, in
the circle (rings of up to 21 slots, --show-ring's own choice) and in the rows; so
does the first screen, the legend, the empty ring and the first menu, and no line but
the listing is wider than 79 columns.
After choice 3 the listing stands above the view, and the screen fits exactly when
the listing's rows and the view's rows come to 12 or fewer."""

import math

import harness

PROMPT = "\t选择内容："
LISTING = "[SELECT] 队列列表："
WIDEST = -2147483648
ROWS, COLUMNS = 24, 80
LISTING_AND_VIEW_ROWS = 12  # what the menu, the choice's line and the status leave


def rows_of(line):
    """The rows a line takes on an 80-column terminal; an empty one takes one."""
    return max(1, math.ceil(harness.columns(line) / COLUMNS))


def first_screen(args, slots, drawing):
    """The lines up to the first choice prompt, and the exit status, with a ring of
    slots slots drawn as drawing asks (--show-ring's own choice when empty)."""
    option = f"--show-ring={drawing}" if drawing else "--show-ring"
    run = harness.run(args, [option, f"--slots={slots}", "--encoding=utf-8"], input=b"0\n")
    text = run.stdout.decode("utf-8", "replace").replace("\r\n", "\n")
    return (text.split(PROMPT)[0] + PROMPT).split("\n"), run.status


def screen_after(args, slots, values, choice, drawing=None):
    """The lines from the one on which choice is typed to the next choice prompt,
    with a ring of slots slots that holds values, drawn as drawing asks."""
    typed = "".join(f"1 {v}\n" for v in values) + f"{choice}\n0\n"
    if choice == 1:
        typed = "".join(f"1 {v}\n" for v in values[:-1]) + f"1 {values[-1]}\n0\n"
    option = f"--show-ring={drawing}" if drawing else "--show-ring"
    run = harness.run(args, [option, f"--slots={slots}", "--encoding=utf-8"],
                      input=typed.encode("ascii"))
    text = run.stdout.decode("utf-8", "replace").replace("\r\n", "\n")
    parts = text.split(PROMPT)
    if len(parts) < 3:
        return None, run.status
    return (PROMPT + parts[-2] + PROMPT).split("\n"), run.status


def main():
    args = harness.arguments(__doc__)
    failed = 0
    for slots in (2, 3, 10, 11, 16, 20, 21, 22, 55, 56, 91, 100):
        for drawing in (None, "rows"):
            lines, status = first_screen(args, slots, drawing)
            rows = sum(rows_of(line) for line in lines)
            name = f"the first screen, {slots} slots, {drawing or 'as --show-ring draws'}"
            failures = [] if status == 0 else [f"exit status {status}"]
            if not lines[0].startswith("[RING] ") or rows > ROWS:
                failures.append(f"{rows} rows:\n" + "\n".join(lines))
            failures += [f"wider than 79 columns: {line!r}" for line in lines
                         if not harness.fits(line)]
            failed += harness.report(f"{name}: {rows} rows", failures)
    # Rings and contents at the edges of the layouts: narrow cells, wide cells in a
    # ring of up to 55 slots, orders of magnitude in a larger one; full and not.
    fills = [
        (100, [7] * 99), (100, [WIDEST] * 99), (100, [999, -99] * 20), (55, [WIDEST] * 54),
        (56, [WIDEST] * 55), (36, [1000000000] * 35), (5, [WIDEST] * 4), (2, [5]),
        (100, [7] * 46), (100, [7] * 47), (91, [7] * 90), (90, [7] * 89), (77, [100] * 76),
        (11, [WIDEST] * 10), (12, [WIDEST] * 11), (100, [1]),
    ]
    # The circle, with the widest values, from the smallest ring to the largest.
    circles = [(2, [WIDEST]), (5, [WIDEST] * 4), (16, [WIDEST] * 15), (21, [WIDEST] * 20),
               (21, [1] * 3)]
    for slots, values, drawing in [f + ("rows",) for f in fills] + [c + (None,) for c in circles]:
        for choice in (1, 2, 3, 4, 5):
            lines, status = screen_after(args, slots, values, choice, drawing)
            name = (f"{slots} slots, {len(values)} values like {values[0]}, "
                    f"{drawing or 'the circle'}, choice {choice}")
            failures = [] if status == 0 else [f"exit status {status}"]
            if lines is None:  # the first such run ends the test: the others would be alike
                harness.report(name, failures + ["no menu after the choice"])
                return harness.verdict(1)
            rows = sum(rows_of(line) for line in lines)
            name += f": {rows} rows"
            failures += [f"wider than 79 columns: {line!r}" for line in lines
                         if not harness.fits(line) and not line.startswith(LISTING)]
            if choice != 3:
                if rows > ROWS:
                    failures.append(f"{rows} rows")
            else:
                listing = next((line for line in lines if line.startswith(LISTING)), None)
                status_line = next((i for i, line in enumerate(lines)
                                    if line.startswith("[RING] front=")), None)
                if listing is None or status_line is None:
                    failures.append("no listing, or no status line:\n" + "\n".join(lines))
                else:
                    first_cell = lines.index(listing) + 1
                    together = rows_of(listing) + status_line - first_cell
                    fits = rows <= ROWS
                    if fits != (together <= LISTING_AND_VIEW_ROWS):
                        failures.append(f"{rows} rows, listing and view {together}: "
                                        f"{'fits' if fits else 'does not fit'}")
            failed += harness.report(name, failures)
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
