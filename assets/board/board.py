#!/usr/bin/env python3
"""Renders one picture of the board family: the floor, the wall rim, the collision-mask wall, the marbles
and the cannon.

Usage: board.py NAME OUT.png    (NAME as in the PICTURES table, e.g. levelball1)
"""
import sys

import cannon
import marbles
import raster
import walls
from datagen import marble_colours


def marble_pictures():
    table = {}
    for colour in marble_colours.read():
        table[colour.picture.lower()] = (32, 32, lambda h=colour.hue: marbles.marble(h))
        if colour.colour_blind_picture:
            table[colour.colour_blind_picture.lower()] = (32, 32, lambda c=colour: marbles.marble(c.hue, c.symbol))
    table["ballsmall"] = (8, 8, lambda: marbles.marble("blue", radius=3.7, size=8))
    return table


PICTURES = {
    **walls.PICTURES,
    **cannon.PICTURES,
    **marble_pictures(),
}


def main(argv):
    if len(argv) != 3 or argv[1] not in PICTURES:
        names = " ".join(sorted(PICTURES))
        sys.exit(f"usage: board.py NAME OUT.png\nNAME is one of: {names}")
    width, height, make = PICTURES[argv[1]]
    raster.write_png(argv[2], width, height, raster.render(width, height, make()))


if __name__ == "__main__":
    main(sys.argv)
