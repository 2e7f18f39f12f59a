#!/usr/bin/env python3
"""Writes a scripted session of N passes to standard output, and a final choice
outside 1 to 5 that ends the program. Each pass is drawn on its own, so that a
session of N passes begins with the passes of every shorter one of the same seed.

The benchmark session (the default): all five choices, inserts slightly outweighing
removals, insert values of every decimal width and sign, about one listing in fifty
passes. The listing-heavy session (--listing-heavy): 40% inserts of random 32-bit
values, 30% removals, 10% listings, 10% each of choices 4 and 5.

    bench/make_session.py N [--listing-heavy] [--seed S] > session.txt"""

import argparse
import random
import sys

CHOICES = [1, 2, 3, 4, 5]
WEIGHTS = {"benchmark": [42, 36, 2, 10, 10], "listing-heavy": [40, 30, 10, 10, 10]}


def any_width(rng):
    """A value of a random decimal width, 1 to 10 digits, and a random sign."""
    width = rng.randint(1, 10)
    magnitude = rng.randint(10 ** (width - 1) if width > 1 else 0, 10 ** width - 1)
    number = -magnitude if rng.random() < 0.5 else magnitude
    return max(-2 ** 31, min(2 ** 31 - 1, number))


def any_32_bits(rng):
    """A random 32-bit value: most take ten digits."""
    return rng.randint(-2 ** 31, 2 ** 31 - 1)


def session(passes, rng, mix):
    weights = WEIGHTS[mix]
    value = any_32_bits if mix == "listing-heavy" else any_width
    for _ in range(passes):
        choice = rng.choices(CHOICES, weights)[0]
        yield f"1 {value(rng)}\n" if choice == 1 else f"{choice}\n"
    yield "0\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("passes", type=int)
    parser.add_argument("--listing-heavy", action="store_true",
                        help="the session of 10%% listings and random 32-bit values")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    mix = "listing-heavy" if args.listing_heavy else "benchmark"
    sys.stdout.writelines(session(args.passes, random.Random(args.seed), mix))


if __name__ == "__main__":
    main()
