#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs two builds of tavorin-eval on the same random formulas, in degrees and
in radians, and reports every line where their status or text differ.

    tools/eval/compare_engines.py OLD_TAVORIN_EVAL NEW_TAVORIN_EVAL [--count N] [--seed S]

The formulas are reproducible from the seed. They mix well-formed and broken
input: numbers in every written form, unary and folded signs, the five
operators, nested and parenthesised numbers, the ten functions as typed on the
keypad, stray spaces and characters, and a share of long formulas full of
groups. Exits with 1 when any line differs.
"""
import argparse
import random
import subprocess
import sys

FUNCTIONS = ["sqr ", "exp ", "log ", "ln ", "sin ", "cos ", "tan ", "invSIN ", "invCOS ",
             "invTAN ", "SQR", "LON", "ISI", "ico", "ITA "]
OPERATORS = ["+", "-", "*", "/", "^"]
# Stray characters, among them pieces of names that an empty group "()" may join.
NOISE = [" ", "  ", "(", ")", "--", "+-", "-+", "++", "E", "D", ".", "X", ",", "()", "(-", "2(",
         "I", "NV", "L", "N", "IN", "V", "S", "()()", "(())"]


def number(rng):
    form = rng.randrange(9)
    if form == 0:
        return str(rng.randrange(10))
    if form == 1:
        return str(rng.randrange(1000))
    if form == 2:
        return "%.*f" % (rng.randrange(1, 5), rng.uniform(0, 100))
    if form == 3:
        return "." + str(rng.randrange(1000))
    if form == 4:
        return "%dE%s%d" % (rng.randrange(1, 10), rng.choice(["", "-", "+"]), rng.randrange(20))
    if form == 5:
        return "%d.%dD%s%d" % (rng.randrange(10), rng.randrange(100), rng.choice(["-", "+"]),
                               rng.randrange(400))
    if form == 6:
        return rng.choice(["0", "1", "-1", "0.5", "90", "180", "30", "45", "60"])
    if form == 7:
        return "(" + rng.choice(["-", "+", ""]) + str(rng.randrange(100)) + ")"
    return rng.choice(["-", "--", "+"]) + str(rng.randrange(50))


def expression(rng, depth):
    kind = rng.randrange(10)
    if depth <= 0 or kind < 3:
        return number(rng)
    if kind < 6:
        parts = [expression(rng, depth - 1)]
        for _ in range(rng.randrange(1, 4)):
            op = rng.choice(OPERATORS)
            spaced = rng.random() < 0.6
            parts.append((" %s " % op) if spaced else op)
            parts.append(expression(rng, depth - 1))
        return "".join(parts)
    if kind < 8:
        return "(" + expression(rng, depth - 1) + ")"
    return rng.choice(FUNCTIONS) + expression(rng, depth - 1)


def corrupt(rng, text):
    for _ in range(rng.randrange(1, 3)):
        at = rng.randrange(len(text) + 1)
        if rng.random() < 0.5 or not text:
            text = text[:at] + rng.choice(NOISE) + text[at:]
        else:
            text = text[:at] + text[at + 1:]
    return text


def long_grouped(rng):
    # Many groups side by side, some nested, some around functions: the case
    # where a reduced group used to renormalise the whole text.
    pieces = []
    length = rng.randrange(200, 3000)
    while sum(len(p) for p in pieces) < length:
        pieces.append("(" + expression(rng, 2) + ")")
    joined = pieces[0]
    for piece in pieces[1:]:
        joined += rng.choice([" + ", " - ", "*", " / ", "+"]) + piece
    return joined


def formulas(count, seed):
    rng = random.Random(seed)
    for _ in range(count):
        roll = rng.random()
        if roll < 0.03:
            yield long_grouped(rng)
            continue
        text = expression(rng, rng.randrange(1, 6))
        if roll < 0.25:
            text = corrupt(rng, text)
        yield text


def run(program, unit, lines):
    result = subprocess.run([program, unit], input="\n".join(lines) + "\n", text=True,
                            capture_output=True, check=True)
    return result.stdout.split("\n")[:len(lines)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--count", type=int, default=200000)
    parser.add_argument("--seed", type=int, default=20)
    args = parser.parse_args()

    lines = list(formulas(args.count, args.seed))
    differences = 0
    for unit in ("--degrees", "--radians"):
        old = run(args.old, unit, lines)
        new = run(args.new, unit, lines)
        statuses = {}
        for formula, a, b in zip(lines, old, new):
            statuses[a.split("\t")[0]] = statuses.get(a.split("\t")[0], 0) + 1
            if a != b:
                differences += 1
                if differences <= 20:
                    print("%s %r\n  old: %r\n  new: %r" % (unit, formula, a, b))
        print("%s: %d formulas, statuses %s" % (unit, len(lines), dict(sorted(statuses.items()))))
    print("%d differences" % differences)
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
