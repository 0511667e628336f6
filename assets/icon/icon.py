"""The game's icon: three glass marbles of the board, packed as they hang in a level, in the marbles'
own colours and light (from the top left, the glow gathered at the lower right, the dark rim). Written as
SVG; the data build renders every size of the desktop's icon theme and the window's icon from it.
usage: icon.py OUT.svg"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "board"))
from marbles import HUES  # noqa: E402

SIZE = 256
RADIUS = 60
# Two below, one above resting in their gap: the mass's hexagonal packing.
MARBLES = (("blue", 66, 182), ("red", 190, 182), ("yellow", 128, 75))


def gradient(hue):
    body, deep, glow = HUES[hue]
    return ('<radialGradient id="%s" cx="0.64" cy="0.69" r="0.75" fx="0.66" fy="0.72">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.38" stop-color="%s"/>'
            '<stop offset="0.86" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
            % (hue, glow, body, body, deep))


def marble(hue, x, y):
    # The window reflection: a tilted soft ellipse at the upper left.
    return ('<circle cx="%d" cy="%d" r="%d" fill="url(#%s)"/>'
            '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" transform="rotate(-40 %d %d)" fill="url(#shine)"/>'
            % (x, y, RADIUS, hue, x - 22, y - 26, RADIUS * 0.34, RADIUS * 0.2, x - 22, y - 26))


def icon():
    parts = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (SIZE, SIZE, SIZE, SIZE),
             '<defs>']
    parts += [gradient(hue) for hue, _, _ in MARBLES]
    parts.append('<radialGradient id="shine"><stop offset="0.45" stop-color="#ffffff" stop-opacity="0.95"/>'
                 '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    parts.append('</defs>')
    parts += [marble(hue, x, y) for hue, x, y in MARBLES]
    parts.append('</svg>')
    return "\n".join(parts) + "\n"


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write(icon())
