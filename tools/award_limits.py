#!/usr/bin/env python3
"""Writes each level's award limits from the level solver's play with a human's aiming error.

Usage: award_limits.py [--seeds N] [--noise DEGREES] [--solver PATH] [--game DIR] [--jobs N] LEVEL_FILE...

Run from the checkout after `make game`, on the source level files, for example
    tools/award_limits.py levels/001.ini levels/002.ini
The solver plays each level on seeds 1..N (default 40) with its aim off by up to 2 degrees either way
(--noise). From the won runs:
  silver score = the median score, gold score = the best quarter's (75th percentile), in tens;
  silver shots = the median shot count, gold shots = the best quarter's (25th percentile: fewer is better);
  silver and gold time = those shot counts at a human's pace of 3 s a shot, in milliseconds (the solver
  shoots the instant it may, so its own times say nothing of a player's).
Only the numbers of the six award lines of the "X" block change; every other byte of the file, the text
after each number included, stays as it was. A level without a won run is left alone and reported, and
the exit status is then 1.
"""

import argparse
import os
import re
import sys

import level_lint
import solver_runs

HUMAN_MS_PER_SHOT = 3000
NUMBER = re.compile(rb"^([ \t]*)([+-]?\d+)")


def limits(runs):
    """The six award lines' values (silver time, gold time, silver score, gold score, silver shots, gold
    shots); None without a won run."""
    won = [run for run in runs if run.won]
    if not won:
        return None
    scores = [run.score for run in won]
    shots = [run.shots for run in won]
    silver_score = max(10, int(round(solver_runs.percentile(scores, 0.5) / 10.0)) * 10)
    gold_score = max(silver_score, int(round(solver_runs.percentile(scores, 0.75) / 10.0)) * 10)
    silver_shots = max(1, solver_runs.percentile(shots, 0.5))
    gold_shots = max(1, min(silver_shots, solver_runs.percentile(shots, 0.25)))
    return (silver_shots * HUMAN_MS_PER_SHOT, gold_shots * HUMAN_MS_PER_SHOT, silver_score, gold_score,
            silver_shots, gold_shots)


def award_lines(path):
    """The 0-based numbers of the six award lines, as the game reads the file; raises ValueError when the
    file has no complete "X" block."""
    with open(path, "rb") as stream:
        data = stream.read()
    report = level_lint.Report()
    beside = os.path.join(os.path.dirname(os.path.abspath(path)), os.pardir, "data", "resources", "globals.ini")
    geometry = level_lint.load_globals(beside if os.path.isfile(beside) else None)
    level = level_lint.Level(path, data, geometry, report)
    if len(level.x_values) != 9:
        raise ValueError("%s: no complete 'X' block" % path)
    return [line - 1 for _, line in level.x_values[:6]]


def rewrite(path, values):
    """Puts the values in place of the numbers of the award lines; the rest of every byte stays."""
    with open(path, "rb") as stream:
        lines = stream.read().split(b"\n")
    for index, value in zip(award_lines(path), values):
        match = NUMBER.match(lines[index])
        if not match:
            raise ValueError("%s:%d: no number on the award line" % (path, index + 1))
        lines[index] = match.group(1) + str(value).encode() + lines[index][match.end():]
    with open(path, "wb") as stream:
        stream.write(b"\n".join(lines))


def main(argv):
    parser = argparse.ArgumentParser(description="Writes the award limits of levels from the solver's play.")
    parser.add_argument("--seeds", type=int, default=40)
    parser.add_argument("--noise", type=float, default=2.0)
    parser.add_argument("--solver", default="build/glassfall_solver")
    parser.add_argument("--game", default="build/game", help="the game folder the solver runs in")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("levels", nargs="+")
    args = parser.parse_args(argv)
    try:
        results = solver_runs.solve_all(args.solver, args.game, args.levels, args.seeds, args.jobs,
                                        noise=args.noise)
    except RuntimeError as error:
        print(error, file=sys.stderr)
        return 1
    status = 0
    for level in args.levels:
        values = limits(results[level])
        if values is None:
            print("%s: no run won; the award limits stay as they are" % level, file=sys.stderr)
            status = 1
            continue
        try:
            rewrite(level, values)
        except ValueError as error:
            print(error, file=sys.stderr)
            status = 1
            continue
        won = sum(1 for run in results[level] if run.won)
        print("%s: won %d of %d; time %d/%d ms, score %d/%d, shots %d/%d (silver/gold)"
              % ((level, won, len(results[level])) + values))
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
