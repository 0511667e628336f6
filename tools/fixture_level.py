"""Level files of one marble colour for the tests and tools that drive the real game."""

# The shipped board's tile grid: 23 x 17 tiles, the marble wall hanging from tiles 6..16 of the top row.
BOARD_W, BOARD_H = 23, 17
BALL_WALL = range(6, 17)


def fixture_level(cannon, marbles, awards):
    """A level of one marble colour: the cannon at tile CANNON, marbles at the positions MARBLES of the
    first line along the marble wall (two positions a marble), and the award block AWARDS."""
    rows = []
    for r in range(BOARD_H):
        row = []
        for c in range(BOARD_W):
            if (c, r) == cannon:
                row.append("3")
            elif r == 0 and c in BALL_WALL:
                row.append("2")
            elif r in (0, BOARD_H - 1) or c in (0, BOARD_W - 1):
                row.append("1")
            else:
                row.append("7")
        rows.append("".join(row))
    line = "".join("2" if i in marbles else "1" for i in range(2 * len(BALL_WALL)))
    return "\n".join(rows + ["X"] + awards + [line, "-", ""])
