#!/usr/bin/env python3
"""Composes every picture of the game onto its backgrounds, to review the set as a whole.

Usage: contact_sheet.py GAME_FOLDER BACKGROUND_SVG_FOLDER OUT_FOLDER

Takes the pictures of GAME_FOLDER/data/menus and GAME_FOLDER/data/graphics as they are at the time (any
that are missing are simply not shown), each at its real size, a button's normal, mouse-over and disabled
pictures side by side, and lays them out on the backgrounds rendered from BACKGROUND_SVG_FOLDER:
  menus.png    every button, over the title and the five in-game backgrounds in turn
  screens.png  the pictures of the screens and dialogs, over the title background
  board.png    the board, marble and cannon pictures, over the in-game backgrounds in turn
Each picture is labelled with its name and size. Needs only Python 3 and rsvg-convert.
"""

import base64
import os
import struct
import subprocess
import sys

SHEET_W = 1600
TILE_W, TILE_H = 800, 600
GAP = 18
LABEL_H = 16
LABEL_CHAR_W = 6  # a generous width of one 12 px Carlito character
STATE_GAP = 8
# Board, marble and cannon pictures: the ones the play field draws, shown over the in-game backgrounds.
BOARD_PREFIXES = ("level", "ball", "wall", "masklevel", "topmenu", "paused")
SHEETS = (
    ("menus", ("titlescreen", "gamescreen1", "gamescreen2", "gamescreen3", "gamescreen4", "gamescreen5")),
    ("screens", ("titlescreen",)),
    ("board", ("gamescreen1", "gamescreen2", "gamescreen3", "gamescreen4", "gamescreen5")),
)


def picture_size(path):
    """Width and height of a PNG or JPEG file, read from its header."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        return struct.unpack(">II", data[16:24])
    if data[:2] == b"\xff\xd8":
        at = 2
        while at + 9 < len(data):
            if data[at] != 0xFF:
                break
            marker = data[at + 1]
            length = struct.unpack(">H", data[at + 2:at + 4])[0]
            if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
                height, width = struct.unpack(">HH", data[at + 5:at + 9])
                return width, height
            at += 2 + length
    raise ValueError(path + ": neither PNG nor JPEG")


def data_uri(path):
    kind = "image/png" if path.endswith(".png") else "image/jpeg"
    with open(path, "rb") as f:
        return "data:%s;base64,%s" % (kind, base64.b64encode(f.read()).decode("ascii"))


class Item:
    """A picture and its other states, shown side by side under one label."""

    def __init__(self, name, paths):
        self.name = name
        self.paths = paths
        self.sizes = [picture_size(p) for p in paths]
        pictures_width = sum(w for w, _ in self.sizes) + STATE_GAP * (len(paths) - 1)
        # Small pictures are spread out to the width of their label, so labels never run into each other.
        self.width = max(pictures_width, len(self.label()) * LABEL_CHAR_W)
        self.height = max(h for _, h in self.sizes) + LABEL_H

    def label(self):
        w, h = self.sizes[0]
        return "%s  %dx%d" % (self.name, w, h)


def collect(folder):
    """The pictures of a folder, grouped: NAME with NAMEmo and NAMEdis beside it."""
    if not os.path.isdir(folder):
        return []
    stems = {os.path.splitext(f)[0]: os.path.join(folder, f) for f in sorted(os.listdir(folder))
             if f.endswith((".png", ".jpg"))}
    items = []
    for stem in sorted(stems):
        base = next((stem[:-len(s)] for s in ("mo", "dis") if stem.endswith(s) and stem[:-len(s)] in stems), None)
        if base is not None:
            continue
        group = [stems[stem]] + [stems[stem + s] for s in ("mo", "dis") if stem + s in stems]
        items.append(Item(stem, group))
    return items


def layout(items):
    """Places the items in rows across the sheet; returns the placed items and the sheet's height."""
    placed = []
    x, y, row_h = GAP, GAP, 0
    for item in items:
        if x > GAP and x + item.width + GAP > SHEET_W:
            x, y, row_h = GAP, y + row_h + GAP, 0
        placed.append((item, x, y))
        x += item.width + GAP
        row_h = max(row_h, item.height)
    return placed, y + row_h + GAP


def text(x, y, words):
    escaped = words.replace("&", "&amp;").replace("<", "&lt;")
    style = 'font-family="Carlito" font-size="12"'
    return ('<text x="%d" y="%d" %s fill="#000000" fill-opacity="0.7">%s</text>'
            '<text x="%d" y="%d" %s fill="#ffffff">%s</text>' % (x + 1, y + 1, style, escaped, x, y, style, escaped))


def sheet_svg(placed, height, backgrounds):
    parts = []
    tiles_x = (SHEET_W + TILE_W - 1) // TILE_W
    for row in range((height + TILE_H - 1) // TILE_H):
        for col in range(tiles_x):
            background = backgrounds[(row * tiles_x + col) % len(backgrounds)]
            parts.append('<image x="%d" y="%d" width="%d" height="%d" href="%s"/>'
                         % (col * TILE_W, row * TILE_H, TILE_W, TILE_H, background))
    for item, x, y in placed:
        px = x
        for path, (w, h) in zip(item.paths, item.sizes):
            parts.append('<image x="%d" y="%d" width="%d" height="%d" href="%s"/>' % (px, y, w, h, data_uri(path)))
            px += w + STATE_GAP
        parts.append(text(x, y + item.height - 4, item.label()))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>'
            % (SHEET_W, height, "".join(parts)))


def render_backgrounds(source, work):
    """Each background rendered once at screen size, as a data address for the sheets."""
    uris = {}
    for svg in sorted(os.listdir(source)):
        if svg.endswith(".svg"):
            png = os.path.join(work, svg[:-4] + ".png")
            subprocess.run(["rsvg-convert", "--width", str(TILE_W), "--height", str(TILE_H), "--output", png,
                            os.path.join(source, svg)], check=True)
            uris[svg[:-4]] = data_uri(png)
    return uris


def is_board(item):
    return item.name.startswith(BOARD_PREFIXES)


def main(argv):
    if len(argv) != 4:
        raise SystemExit(__doc__)
    game, background_folder, out = argv[1:]
    work = os.path.join(out, "work")
    os.makedirs(work, exist_ok=True)
    backgrounds = render_backgrounds(background_folder, work)
    graphics = collect(os.path.join(game, "data", "graphics"))
    contents = {
        "menus": collect(os.path.join(game, "data", "menus")),
        "screens": [i for i in graphics if not is_board(i)],
        "board": [i for i in graphics if is_board(i)],
    }
    for name, wanted in SHEETS:
        items = contents[name]
        uris = [backgrounds[b] for b in wanted if b in backgrounds]
        if not items or not uris:
            print("contact sheet %s: nothing to show yet" % name)
            continue
        # Tallest first, so that pictures of one size share a row and rows waste little room.
        placed, height = layout(sorted(items, key=lambda i: (-i.height, i.name)))
        svg = os.path.join(work, name + ".svg")
        with open(svg, "w", encoding="utf-8") as f:
            f.write(sheet_svg(placed, height, uris))
        png = os.path.join(out, name + ".png")
        subprocess.run(["rsvg-convert", "--output", png, svg], check=True)
        print("contact sheet %s: %d pictures -> %s" % (name, sum(len(i.paths) for i in items), png))


if __name__ == "__main__":
    main(sys.argv)
