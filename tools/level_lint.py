#!/usr/bin/env python3
"""Checks the level files of a levels folder the way the game will read them.

Usage: level_lint.py [--globals FILE] LEVELS_FOLDER

Every fault is printed as "file:line: message"; the exit status is 1 when any fault was found, else 0.
The board size and geometry come from the tuning file (by default data/resources/globals.ini beside the
levels folder; the shipped values when there is none).
"""

import argparse
import os
import re
import sys

from datagen import marble_colours

TILE_WALL, TILE_BALL_WALL, TILE_CANNON, TILE_FREE = 1, 2, 3, 7
WALL_CODES = (1, 2, 4, 5)
USED_CODES = (TILE_WALL, TILE_BALL_WALL, TILE_CANNON, TILE_FREE)
SCREEN_W, SCREEN_H = 800, 600
# Colour indexes run from 0 to the last of the marble colours.
HIGHEST_COLOUR = len(marble_colours.read()) - 1
X_LINES = ("silver time", "gold time", "silver score", "gold score", "silver shots", "gold shots",
           "unused", "highest colour index", "visible-marble minimum")

SHIPPED_GLOBALS = {"LevelStartX": 48, "LevelStartY": 52, "LevelWidth": 23, "LevelHeight": 17,
                   "TileWidth": 32, "TileHeight": 32, "ballWidth": 32, "ballHeight": 32,
                   "BallDistanceWide": 16, "BallDistanceDeep": 28}


def read_int(text):
    """The game's integer rule: leading blanks, an optional sign, then digits; None when there are none."""
    match = re.match(r"[ \t]*([+-]?)(\d+)", text)
    if not match:
        return None
    value = int(match.group(2))
    return -value if match.group(1) == "-" else value


def load_globals(path):
    """Integer tuning values of the integer section (before the [FLOAT] line); line 1 is a title."""
    values = dict(SHIPPED_GLOBALS)
    if not path:
        return values
    with open(path, "rb") as stream:
        lines = stream.read().decode("latin-1").replace("\r", "").split("\n")
    wanted = {key.lower(): key for key in SHIPPED_GLOBALS}
    seen = set()
    for line in lines[1:]:
        if "=" not in line and "[FLOAT]" in line:
            break
        if "=" not in line:
            continue
        line = line.replace(" =", "=").replace("= ", "=")
        key, value = line.split("=", 1)
        name = wanted.get(key.lower())
        if name and name not in seen:
            seen.add(name)
            values[name] = read_int(value) or 0
    return values


class Report:
    """Collects faults as "file:line: message" lines."""

    def __init__(self):
        self.faults = []

    def add(self, path, line, message):
        self.faults.append("%s:%d: %s" % (path, line, message))


class Level:
    """One level file parsed byte by byte as the game's reader takes it, with the line of every item."""

    def __init__(self, path, data, geometry, report):
        self.path, self.g, self.report = path, geometry, report
        self.width, self.height = geometry["LevelWidth"], geometry["LevelHeight"]
        self.cells = {}
        self.cell_line = {}
        self.x_values = []
        self.layout = []  # (position index, digit, line) of every layout position
        self.layout_line = 0
        self._parse(data)

    def fault(self, line, message):
        self.report.add(self.path, line, message)

    def _parse(self, data):
        if data.startswith(b"\xef\xbb\xbf"):
            self.fault(1, "starts with a byte-order mark; level files are plain 8-bit text")
        text = data.decode("latin-1")
        lines = text.split("\n")
        line_no, pos = self._parse_grid(lines)
        if pos is None:
            return
        line_no = self._parse_x_block(lines, line_no)
        if line_no is not None:
            self._parse_layout(lines, line_no)

    def _parse_grid(self, lines):
        """Returns the 1-based number of the "X" line and 0, or (line, None) when the file ended early."""
        total = self.width * self.height
        count = 0
        for index, raw in enumerate(lines):
            line_no = index + 1
            line = raw.replace("\r", "")
            if line.startswith("X"):
                if count != total:
                    self.fault(line_no, "the tile grid holds %d cells, expected %d (%d x %d)"
                               % (count, total, self.width, self.height))
                return line_no, 0
            row_cells = 0
            stray = False
            for ch in line:
                if ch == "-" or (ch == "9" and count < total):
                    self.fault(line_no, "'%s' in the tile grid ends the level file before its award block" % ch)
                    return line_no, None
                if ch.isdigit() and int(ch) in USED_CODES:
                    if count < total:
                        self.cells[(count % self.width, count // self.width)] = int(ch)
                        self.cell_line[(count % self.width, count // self.width)] = line_no
                    count += 1
                    row_cells += 1
                elif ch.isdigit():
                    self.fault(line_no, "tile code %s is not one of 1 (wall), 2 (ball wall), 3 (cannon), 7 (free)"
                               % ch)
                elif ch in " \t":
                    continue
                elif not stray:
                    stray = True
                    self.fault(line_no, "unexpected character %r in the tile grid" % ch)
            if count > total:
                self.fault(line_no, "the tile grid has more than %d cells" % total)
                return line_no, None
            if line and row_cells != self.width:
                self.fault(line_no, "grid row holds %d cells, expected %d" % (row_cells, self.width))
        self.fault(len(lines), "no line starting with 'X' after the tile grid")
        return len(lines), None

    def _parse_x_block(self, lines, x_line):
        for k, name in enumerate(X_LINES):
            line_no = x_line + 1 + k
            if line_no > len(lines) or (line_no == len(lines) and lines[-1] == ""):
                self.fault(x_line, "the 'X' block ends after %d of its 9 lines" % k)
                return None
            value = read_int(lines[line_no - 1].replace("\r", ""))
            if value is None:
                self.fault(line_no, "'X' block line %d (%s) holds no number" % (k + 1, name))
                value = 0
            self.x_values.append((value, line_no))
        return x_line + 10

    def _parse_layout(self, lines, first):
        position = 0
        for index in range(first - 1, len(lines)):
            line_no = index + 1
            stray = False
            for ch in lines[index].replace("\r", ""):
                if ch == "-":
                    self.layout_line = line_no
                    return
                if ch.isdigit():
                    if ch != "0":
                        self.layout.append((position, ch == "2", line_no))
                        position += 1
                elif ch not in " \t" and not stray:
                    stray = True
                    self.fault(line_no, "unexpected character %r in the marble layout" % ch)
        self.layout_line = len(lines)

    def tile(self, c, r):
        return self.cells.get((c, r), 0) if 0 <= c < self.width and 0 <= r < self.height else 0

    def is_wall(self, c, r):
        return self.tile(c, r) in WALL_CODES

    def is_free(self, c, r):
        return self.tile(c, r) in (TILE_FREE, TILE_CANNON)

    def line_of(self, c, r):
        return self.cell_line.get((c, r), 1)


def check_board(level):
    w, h = level.width, level.height
    for (c, r), code in sorted(level.cells.items(), key=lambda item: (item[0][1], item[0][0])):
        if (c in (0, w - 1) or r in (0, h - 1)) and code not in WALL_CODES:
            level.fault(level.line_of(c, r), "cell (%d, %d) on the edge of the board is not a wall: the play area "
                        "must be closed" % (c, r))
    free = [cell for cell, code in level.cells.items() if code in (TILE_FREE, TILE_CANNON)]
    if not free:
        level.fault(1, "the board has no free tiles")
        return
    reached, todo = {free[0]}, [free[0]]
    while todo:
        c, r = todo.pop()
        for cell in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)):
            if cell not in reached and level.is_free(*cell):
                reached.add(cell)
                todo.append(cell)
    for cell in sorted(set(free) - reached, key=lambda cell: (cell[1], cell[0])):
        level.fault(level.line_of(*cell), "free cell (%d, %d) is cut off from the rest of the play area" % cell)


def check_wall_thickness(level):
    """The wall pictures draw one face per tile, so a wall must be at least two tiles thick wherever free
    tiles lie on both sides of it; a one-tile pillar or partition would show only one of its faces."""
    for (c, r), code in sorted(level.cells.items(), key=lambda item: (item[0][1], item[0][0])):
        if code != TILE_WALL:
            continue
        if (level.is_free(c - 1, r) and level.is_free(c + 1, r)) or (level.is_free(c, r - 1) and
                                                                   level.is_free(c, r + 1)):
            level.fault(level.line_of(c, r), "wall cell (%d, %d) is one tile thick between free tiles; walls "
                        "inside the play area must be at least two tiles thick" % (c, r))


def check_cannon(level, wall):
    cannons = sorted((cell for cell, code in level.cells.items() if code == TILE_CANNON),
                     key=lambda cell: (cell[1], cell[0]))
    if len(cannons) != 1:
        level.fault(level.line_of(*cannons[-1]) if cannons else 1,
                    "the board holds %d cannon tiles, expected exactly one" % len(cannons))
    if not cannons:
        return
    c, r = cannons[-1]
    g = level.g
    cx, cy = g["LevelStartX"] + c * g["TileWidth"], g["LevelStartY"] + r * g["TileHeight"]
    # The cannon looks for its wall one tile to the right, below and above, but two tiles to the left.
    probes = (("right", (c + 1, r), (cx + 43, cy - 78)), ("left", (c - 2, r), (cx - 40, cy + 77)),
              ("below", (c, r + 1), (cx + 78, cy + 43)), ("above", (c, r - 1), (cx - 78, cy - 42)))
    sides = [(name, start) for name, cell, start in probes if level.is_wall(*cell)]
    if len(sides) != 1:
        level.fault(level.line_of(c, r), "the cannon at (%d, %d) finds a wall on %s; it needs exactly one side"
                    % (c, r, ", ".join(name for name, _ in sides) or "no side"))
        return
    name, (sx, sy) = sides[0]
    if not (0 <= sx < SCREEN_W and 0 <= sy < SCREEN_H):
        level.fault(level.line_of(c, r), "the cannon at (%d, %d) would feed its marbles from (%d, %d), off the "
                    "screen" % (c, r, sx, sy))
    # The cannon's wall faces the marble wall across the board, so the cannon's allowed half of the aims
    # always holds the marble wall.
    if wall and name != wall.cannon_side:
        level.fault(level.line_of(c, r), "the cannon at (%d, %d) has its wall %s; with the ball wall %s it "
                    "must be %s" % (c, r, side_phrase(name), wall.side, side_phrase(wall.cannon_side)))


def side_phrase(side):
    return {"right": "to its right", "left": "two tiles to its left", "below": "below it",
            "above": "above it"}[side]


class BallWall:
    """Where the marble wall hangs and which way it slides, as the game derives it from the first two tiles."""

    def __init__(self, tiles, level):
        (c0, r0), (c1, r1) = tiles[0], tiles[1]
        self.x, self.y = c0, r0
        self.count = len(tiles)
        self.mod_x, self.mod_y = c1 - c0, r1 - r0
        self.move_x = self.move_y = 0
        if self.mod_y == 0:
            self.mod_y = 1 if level.is_free(c1, r1 - 1) else -1
            self.move_y = -self.mod_y
        elif self.mod_x == 0:
            self.mod_x = 1 if level.is_free(c1 - 1, r1) else -1
            self.move_x = -self.mod_x
        self.horizontal = self.move_y != 0
        self.positions_per_line = self.count * (2 if self.horizontal else 1)
        # The side of the board the marble wall hangs from, and the cannon probe side facing it.
        self.side, self.cannon_side = {(0, 1): ("at the top", "below"), (0, -1): ("at the bottom", "above"),
                                       (1, 0): ("on the left", "right"), (-1, 0): ("on the right", "left")}.get(
                                           (self.move_x, self.move_y), ("nowhere", None))


def check_ball_wall(level):
    tiles = sorted((cell for cell, code in level.cells.items() if code == TILE_BALL_WALL),
                   key=lambda cell: (cell[1], cell[0]))
    if len(tiles) < 2:
        level.fault(1, "the board holds %d ball-wall tiles; it needs a straight run of at least two" % len(tiles))
        return None
    rows, cols = {r for _, r in tiles}, {c for c, _ in tiles}
    line = level.line_of(*tiles[0])
    if len(rows) == 1:
        along = sorted(c for c, _ in tiles)
    elif len(cols) == 1:
        along = sorted(r for _, r in tiles)
    else:
        level.fault(line, "the ball-wall tiles do not lie in one row or one column")
        return None
    if along[-1] - along[0] + 1 != len(along):
        level.fault(line, "the ball-wall tiles do not form one unbroken run")
        return None
    wall = BallWall(tiles, level)
    for c, r in tiles:
        if not level.is_free(c + wall.move_x, r + wall.move_y):
            level.fault(level.line_of(c, r), "ball-wall tile (%d, %d) has no free tile in front of it" % (c, r))
        if level.is_free(c - wall.move_x, r - wall.move_y):
            level.fault(level.line_of(c, r), "ball-wall tile (%d, %d) has a free tile behind it" % (c, r))
    return wall


def check_x_block(level):
    if len(level.x_values) != 9:
        return
    (t_s, lt), (t_g, lg), (s_s, ls), (s_g, lsg), (b_s, lb), (b_g, lbg), _, (top, lc), (minimum, lm) = \
        level.x_values
    for value, line, name in ((t_s, lt, "silver time"), (t_g, lg, "gold time"), (s_s, ls, "silver score"),
                              (s_g, lsg, "gold score"), (b_s, lb, "silver shots"), (b_g, lbg, "gold shots")):
        if value <= 0:
            level.fault(line, "the %s requirement must be above 0" % name)
    if t_g > t_s:
        level.fault(lg, "the gold time (%d ms) is longer than the silver time (%d ms)" % (t_g, t_s))
    if s_g < s_s:
        level.fault(lsg, "the gold score (%d) is below the silver score (%d)" % (s_g, s_s))
    if b_g > b_s:
        level.fault(lbg, "the gold shots (%d) are more than the silver shots (%d)" % (b_g, b_s))
    if not 0 <= top <= HIGHEST_COLOUR:
        level.fault(lc, "highest colour index %d is outside 0..%d" % (top, HIGHEST_COLOUR))
    if minimum < 1:
        level.fault(lm, "the visible-marble minimum %d must be at least 1" % minimum)


def check_layout(level, wall):
    marbles = [(index, line) for index, is_marble, line in level.layout if is_marble]
    if not marbles:
        level.fault(level.layout_line, "the marble layout holds no marble")
        return
    per_line = wall.positions_per_line
    if len(level.layout) % per_line:
        level.fault(level.layout_line, "the marble layout ends part-way through a line of %d positions" % per_line)
    # Horizontal walls: layout line n lies n rows deep, position i runs along the wall.
    # Vertical walls: position i lies i rows deep, layout line n runs along the wall.
    placed = {}
    for index, line in marbles:
        n, i = divmod(index, per_line)
        depth, along = (n, i) if wall.horizontal else (i, n)
        placed[(depth, along)] = line
    back = max(depth for depth, _ in placed)
    problems = {}  # (line, depth, message) -> positions along the wall
    for (depth, along), line in placed.items():
        for message in marble_problems(level, wall, placed, back, depth, along):
            problems.setdefault((line, depth, message), []).append(along)
    for (line, depth, message), positions in sorted(problems.items()):
        level.fault(line, "layout depth %d, position%s %s: %s" % (
            depth, "s" if len(positions) > 1 else "", ", ".join(str(p) for p in sorted(positions)), message))


def marble_problems(level, wall, placed, back, depth, along):
    g = level.g
    if depth % 2 != along % 2:
        yield "breaks the hexagonal packing (position and depth must be both even or both odd)"
    if depth < back and (depth + 1, along - 1) not in placed and (depth + 1, along + 1) not in placed:
        yield "nothing behind it, so it would fall as soon as the next line comes in"
    spacing = g["BallDistanceWide"]
    if wall.horizontal:
        x = g["LevelStartX"] + spacing * along * wall.mod_x + wall.x * g["TileWidth"]
        third = g["ballWidth"] // 3
        cols = {(px - g["LevelStartX"] + g["TileWidth"] // 2) // g["TileWidth"] for px in (x - third, x, x + third)}
        cells = [(c, wall.y + wall.move_y) for c in cols]
    else:
        y = g["LevelStartY"] + spacing * along * wall.mod_y + wall.y * g["TileHeight"]
        cells = [(wall.x + wall.move_x, (y - g["LevelStartY"] + g["TileHeight"] // 2) // g["TileHeight"])]
    if any(level.is_wall(*cell) or not level.is_free(*cell) for cell in cells):
        yield "overhangs the end of the ball wall, so the wall would stop before it moves"


def check_level(path, geometry, report):
    with open(path, "rb") as stream:
        data = stream.read()
    level = Level(path, data, geometry, report)
    if len(level.cells) != level.width * level.height:
        return
    check_board(level)
    check_wall_thickness(level)
    wall = check_ball_wall(level)
    check_cannon(level, wall)
    check_x_block(level)
    if wall and len(level.x_values) == 9:
        check_layout(level, wall)


def check_names(folder, report):
    """Levels are 001.ini, 002.ini, ... without gaps; the game counts every entry whose extension is "ini"."""
    entries = sorted(os.listdir(folder))
    numbers = []
    for name in entries:
        if "." not in name or name.rsplit(".", 1)[1] != "ini":
            continue
        if re.fullmatch(r"\d{3}\.ini", name) and os.path.isfile(os.path.join(folder, name)):
            numbers.append(int(name[:3]))
        else:
            report.add(os.path.join(folder, name), 1, "not a level file, yet the game would count it as one")
    if not numbers:
        report.add(folder, 1, "no level files")
    for expected, number in enumerate(sorted(numbers), 1):
        if number != expected:
            report.add(os.path.join(folder, "%03d.ini" % expected), 1,
                       "missing: level files must be numbered from 001 without gaps")
            break
    return [os.path.join(folder, "%03d.ini" % n) for n in sorted(numbers)]


def main(argv):
    parser = argparse.ArgumentParser(description="Checks the game's level files.")
    parser.add_argument("--globals", help="tuning file (default: data/resources/globals.ini beside the folder)")
    parser.add_argument("folder", help="the levels folder")
    args = parser.parse_args(argv)
    globals_path = args.globals
    if globals_path is None:
        beside = os.path.join(os.path.dirname(os.path.abspath(args.folder)), "data", "resources", "globals.ini")
        globals_path = beside if os.path.isfile(beside) else None
    geometry = load_globals(globals_path)
    if min(geometry.values()) <= 0:
        print("%s:1: board geometry values must be above 0" % globals_path)
        return 1
    report = Report()
    for path in check_names(args.folder, report):
        check_level(path, geometry, report)
    for fault in report.faults:
        print(fault)
    if report.faults:
        print("%d fault(s)" % len(report.faults), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
