#!/usr/bin/env python3
"""Each level's win rate over many seeds and the difficulty table, from the level solver's runs.

Usage: level_report.py [--solver PATH] [--game DIR] [--seeds N] [--jobs N] LEVEL_FILE_OR_FOLDER...

Plays every level on seeds 1..N (default 100) in the game folder and prints one row a level: the win
rate, and the median shots, time and score of the won runs. Levels below the tests' bar of 8 wins in 10
are marked. `make level-report` runs it on the shipped levels.
"""

import argparse
import os
import sys

import solver_runs


def row(level, runs):
    won = [run for run in runs if run.won]
    rate = 100.0 * len(won) / len(runs) if runs else 0.0
    shots = solver_runs.percentile([run.shots for run in won], 0.5)
    seconds = solver_runs.percentile([run.seconds for run in won], 0.5)
    score = solver_runs.percentile([run.score for run in won], 0.5)
    lost = {}
    for run in runs:
        if not run.won:
            lost[run.outcome] = lost.get(run.outcome, 0) + 1
    return "%-8s %7s %8s %9s %7s %5.0f%%%s%s" % (
        os.path.basename(level), "-" if shots is None else shots, "-" if seconds is None else "%.1f" % seconds,
        "-" if score is None else score, len(runs), rate, "  <- below 80%" if rate < 80.0 else "",
        "".join("  %s %d" % item for item in sorted(lost.items())))


def main(argv):
    parser = argparse.ArgumentParser(description="Win rates and difficulty of the levels.")
    parser.add_argument("--solver", default="build/glassfall_solver")
    parser.add_argument("--game", default="build/game", help="the game folder the solver runs in")
    parser.add_argument("--seeds", type=int, default=100)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("levels", nargs="+")
    args = parser.parse_args(argv)
    levels = solver_runs.level_files(args.levels)
    try:
        results = solver_runs.solve_all(args.solver, args.game, levels, args.seeds, args.jobs)
    except RuntimeError as error:
        print(error, file=sys.stderr)
        return 1
    print("%-8s %7s %8s %9s %7s %6s" % ("level", "shots", "time s", "score", "runs", "won"))
    for level in levels:
        print(row(level, results[level]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
