#!/usr/bin/env python3
"""Proposes the marble layout of a level file from its tile grid, for the level designer to keep or edit.

Usage: level_layout.py LEVEL_FILE --depth N [--shape NAME] [--colours C] [--minimum M] [--write]

The tile grid and the award lines are kept; the highest colour index (C - 1) and the visible-marble minimum
are set when given, and the layout becomes `--depth` lines of marbles packed as the ball wall's side needs,
cut to the shape. Without --write the level is printed.

Shapes, seen from the board towards the ball wall (the deepest line always spans the whole wall):
  full     every position
  vee      the front narrows to a point in the middle
  arch     the front is open in the middle and deep at both ends
  ramp     deep at one end, shallow at the other
  teeth    the front lines come in blocks with gaps between them
  window   a hole in the middle of the mass, held from behind
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import level_lint  # noqa: E402


def shape_keeps(shape, depth, along, lines, span):
    """Whether the shape keeps a marble `depth` lines in front of the deepest line's partner, `along` the
    wall; `lines` and `span` are the mass's depth and the number of positions along the wall."""
    back = lines - 1
    middle = (span - 1) / 2
    reach = (back - depth) / max(back, 1)  # 0 at the back, 1 at the front
    off_centre = abs(along - middle) / max(middle, 1)  # 0 in the middle, 1 at the ends
    if shape == "vee":
        return off_centre <= 1 - 0.75 * reach
    if shape == "arch":
        return off_centre >= 0.8 * reach
    if shape == "ramp":
        return along / max(span - 1, 1) >= 0.7 * reach
    if shape == "teeth":
        return reach < 0.5 or (along // 6) % 2 == 0
    if shape == "window":
        return not (off_centre < 0.35 and 0.25 < reach < 0.75)
    return True


def propose(level, wall, lines, shape):
    """The layout text: one line of the file per layout line of the ball wall."""
    span = 2 * wall.count - 1
    placed = {}
    for depth in range(lines - 1, -1, -1):
        for along in range(span):
            if depth % 2 != along % 2 or not shape_keeps(shape, depth, along, lines, span):
                continue
            held = depth == lines - 1 or (depth + 1, along - 1) in placed or (depth + 1, along + 1) in placed
            if held and not list(level_lint.marble_problems(level, wall, placed, lines - 1, depth, along)):
                placed[(depth, along)] = True
    rows = []
    if wall.horizontal:
        for depth in range(lines):
            rows.append("".join("2" if (depth, along) in placed else "1"
                                for along in range(wall.positions_per_line)))
    else:
        for along in range(span):
            rows.append("".join("2" if (depth, along) in placed else "1" for depth in range(wall.count)))
    return rows, len(placed)


def main(argv):
    parser = argparse.ArgumentParser(description="Proposes a level file's marble layout.")
    parser.add_argument("level")
    parser.add_argument("--depth", type=int, required=True, help="lines of marbles")
    parser.add_argument("--shape", default="full", choices=("full", "vee", "arch", "ramp", "teeth", "window"))
    parser.add_argument("--colours", type=int, help="number of marble colours, 1 to %d" % (level_lint.HIGHEST_COLOUR + 1))
    parser.add_argument("--minimum", type=int, help="visible-marble minimum")
    parser.add_argument("--write", action="store_true", help="rewrite the file instead of printing it")
    args = parser.parse_args(argv)
    with open(args.level, "rb") as stream:
        data = stream.read()
    report = level_lint.Report()
    level = level_lint.Level(args.level, data, level_lint.SHIPPED_GLOBALS, report)
    wall = level_lint.check_ball_wall(level)
    if wall is None or len(level.x_values) != 9:
        print("\n".join(report.faults) or "%s: no ball wall or 'X' block" % args.level, file=sys.stderr)
        return 2
    if not wall.horizontal and args.depth > wall.count:
        print("%s: a wall of %d tiles in a column holds at most %d lines" % (args.level, wall.count, wall.count),
              file=sys.stderr)
        return 2
    text = data.decode("latin-1").replace("\r", "").split("\n")
    x_line = next(index for index, line in enumerate(text) if line.startswith("X"))
    head = text[:x_line + 10]
    if args.colours is not None:
        head[x_line + 8] = "%d highest colour" % (args.colours - 1)
    if args.minimum is not None:
        head[x_line + 9] = "%d visible marbles" % args.minimum
    rows, count = propose(level, wall, args.depth, args.shape)
    out = "\n".join(head + rows + ["-"]) + "\n"
    if args.write:
        with open(args.level, "w", encoding="latin-1", newline="\n") as stream:
            stream.write(out)
        print("%s: %d marbles" % (args.level, count))
    else:
        sys.stdout.write(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
