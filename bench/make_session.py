#!/usr/bin/env python3
"""Writes a scripted session of N passes to standard output: a mix of all five choices,
insert values of every width and sign, about one listing in fifty passes, and a final
choice outside 1 to 5 that ends the program.

    bench/make_session.py N [--seed S] > session.txt"""

import argparse
import random
import sys


def value(rng):
    """A value of a random decimal width, 1 to 10 digits, and a random sign."""
    width = rng.randint(1, 10)
    magnitude = rng.randint(10 ** (width - 1) if width > 1 else 0, 10 ** width - 1)
    number = -magnitude if rng.random() < 0.5 else magnitude
    return max(-2 ** 31, min(2 ** 31 - 1, number))


def session(passes, rng):
    # Inserts outweigh removals a little, so that the queue is sometimes full and
    # sometimes empty; the queries fill the rest, with a listing once in fifty passes.
    choices = [1, 2, 3, 4, 5]
    weights = [42, 36, 2, 10, 10]
    for choice in rng.choices(choices, weights, k=passes):
        yield f"1 {value(rng)}\n" if choice == 1 else f"{choice}\n"
    yield "0\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("passes", type=int)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    sys.stdout.writelines(session(args.passes, random.Random(args.seed)))


if __name__ == "__main__":
    main()
