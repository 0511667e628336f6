#!/usr/bin/env python3
"""Shows every button row as it stands on its screen, to judge the buttons in place.

Usage: preview.py GAME_FOLDER BACKGROUND_SVG_FOLDER OUT_FOLDER

Reads the button pictures of GAME_FOLDER/data/menus and, where they exist already, the screen pictures
of GAME_FOLDER/data/graphics (logo, panels, dialog backgrounds); a missing panel is stood in for by a
plain outline. Writes one PNG per screen to OUT_FOLDER, 800 x 600 each, with one button of each row lit
and grown as the game shows it under the pointer. Needs rsvg-convert.
"""

import base64
import os
import struct
import subprocess
import sys

SCREEN_W, SCREEN_H = 800, 600
GROWTH = 1.15
# Buttons the game grows under the pointer; the others keep their size.
GROWING = {"play", "help", "options", "exit", "arrowleft", "arrowright", "playsmall", "backsmall", "menu",
           "oksmall", "nextlevel", "replaythislevel", "selectlevel", "exittomenu"}


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG file")
    return struct.unpack(">II", head[16:24])


class Scene:
    """The layers of one preview screen, as SVG elements."""

    def __init__(self, game, backgrounds, background):
        self.game = game
        self.parts = ['<image x="0" y="0" width="800" height="600" href="%s"/>'
                      % uri(os.path.join(backgrounds, background + ".svg"))]

    def picture(self, folder, name, x, y, centred=False, scale=1.0):
        """Draws a picture at its top-left corner (or its centre); returns its size, or None when absent."""
        path = os.path.join(self.game, "data", folder, name + ".png")
        if not os.path.exists(path):
            return None
        w, h = png_size(path)
        if centred:
            x, y = x - w // 2, y - h // 2
        sw, sh = w * scale, h * scale
        x, y = x + (w - sw) / 2, y + (h - sh) / 2
        self.parts.append('<image x="%.2f" y="%.2f" width="%.2f" height="%.2f" href="%s"/>'
                          % (x, y, sw, sh, uri(path)))
        return w, h

    def panel(self, name, cx, cy, size):
        """A screen picture centred at (cx, cy), or an outline of the size it is meant to have."""
        if self.picture("graphics", name, cx, cy, centred=True) is None:
            w, h = size
            self.parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="14" fill="#0a0f2a" '
                              'fill-opacity="0.55" stroke="#dfe9ff" stroke-opacity="0.6" stroke-dasharray="6 4"/>'
                              % (cx - w // 2, cy - h // 2, w, h))

    def button(self, name, x, y, lit=False):
        if lit:
            self.picture("menus", name + "mo", x, y, scale=GROWTH if name in GROWING else 1.0)
        else:
            self.picture("menus", name, x, y)

    def size(self, name):
        return png_size(os.path.join(self.game, "data", "menus", name + ".png"))

    def text(self, words, x, y, size, anchor="middle", weight="normal"):
        for dx, dy, colour in ((1.5, 1.5, "#000000"), (0, 0, "#ffffff")):
            self.parts.append('<text x="%.1f" y="%.1f" font-family="Carlito" font-size="%d" font-weight="%s" '
                              'text-anchor="%s" fill="%s" fill-opacity="%s">%s</text>'
                              % (x + dx, y + dy + size * 0.8, size, weight, anchor, colour,
                                 "0.6" if dx else "1", words))

    def veil(self, alpha):
        self.parts.append('<rect width="800" height="600" fill="#000" fill-opacity="%s"/>' % alpha)

    def write(self, path):
        svg = path[:-4] + ".svg"
        with open(svg, "w", encoding="utf-8") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600">%s</svg>'
                    % "".join(self.parts))
        subprocess.run(["rsvg-convert", "--output", path, svg], check=True)


def uri(path):
    """The file's bytes as a data address: rsvg-convert reads no files outside the drawing's own folder."""
    kind = "image/svg+xml" if path.endswith(".svg") else "image/png"
    with open(path, "rb") as f:
        return "data:%s;base64,%s" % (kind, base64.b64encode(f.read()).decode("ascii"))


def column(scene, names, x, top, gap, lit):
    y = top
    for name in names:
        scene.button(name, x, y, name == lit)
        y += scene.size(name)[1] + gap


def row(scene, names, left, y, gap, lit):
    x = left
    for name in names:
        scene.button(name, x, y, name == lit)
        x += scene.size(name)[0] + gap


def title(scene):
    scene.picture("graphics", "logo", 400, 90, centred=True)
    names = ["play", "help", "options", "exit", "changeplayer"]
    height = sum(scene.size(n)[1] for n in names) + 10 * (len(names) - 1)
    top = (SCREEN_H - height) // 2 + 50
    w = scene.size("play")[0]
    column(scene, names[:4], (SCREEN_W - w) // 2, top, 10, "help")
    cw = scene.size("changeplayer")[0]
    scene.button("changeplayer", SCREEN_W // 2 - cw // 2, 531)
    scene.text("Welcome, Player!", 400, 565, 20)


def level_selection(scene):
    scene.picture("graphics", "selectlevel", 400, 45, centred=True)
    for i, (cx, cy) in enumerate((x, y) for y in (157, 300) for x in (100, 300, 500, 700)):
        scene.panel("levelhighlight" if i == 1 else "levelback", cx, cy, (170, 158))
    aw = scene.size("arrowleft")[0]
    row(scene, ["arrowleft", "arrowright"], (SCREEN_W - (2 * aw + 560)) // 2, 390, 560, "arrowright")
    scene.panel("achievementback", 400, 445, (440, 130))
    pw = scene.size("playsmall")[0]
    row(scene, ["playsmall", "backsmall"], (SCREEN_W - (2 * pw + 15)) // 2, 520, 15, "playsmall")


def options(scene):
    scene.picture("graphics", "optionsheader", 400, 50, centred=True)
    scene.panel("blackback", 400, 284, (760, 380))
    for words, y in (("Music volume", 202), ("Sound volume", 250), ("Full screen", 298), ("Colour-blind marbles", 346)):
        scene.text(words, 200, y, 25, anchor="start", weight="bold")
    scene.picture("graphics", "slider", 356, 205)
    scene.picture("graphics", "slider", 356, 253)
    cw, ch = scene.size("check")
    x = (SCREEN_W - cw) // 2 + 183
    scene.button("check", x, 303, lit=True)
    scene.button("checkon", x, 303 + ch + 22)
    ow, oh = scene.size("oksmall")
    scene.button("oksmall", (SCREEN_W - ow) // 2, (SCREEN_H - oh) // 2 + 260)


def game_menu(scene):
    scene.picture("graphics", "topmenu", 0, 0)
    scene.button("menu", 10, 10, lit=True)
    scene.veil(0.7)
    names = ["resume", "restart", "background3", "musicon", "soundoff", "backtomenu"]
    w = scene.size("resume")[0]
    column(scene, names, (SCREEN_W - w) // 2, 246, 10, "restart")


def game_menu_other_states(scene):
    scene.picture("graphics", "topmenu", 0, 0)
    scene.button("menu", 10, 10)
    scene.veil(0.7)
    names = ["backgroundcycle", "background1", "background2", "background4", "background5", "musicoff",
             "soundon"]
    w = scene.size("resume")[0]
    column(scene, names, (SCREEN_W - w) // 2, 190, 10, "musicoff")


def level_end(scene, last_level):
    scene.panel("levelcompleteback", 400, 321, (420, 470))
    names = ["nextleveldis" if last_level else "nextlevel", "replaythislevel", "selectlevel", "exittomenu"]
    column(scene, names, SCREEN_W // 2 - 63, 380, 10, "selectlevel" if last_level else "nextlevel")


def deadlock(scene):
    scene.panel("levelback", 400, 300, (170, 158))
    scene.text("Deadlock!", 400, 250, 25, weight="bold")
    column(scene, ["replaythislevel", "selectlevel"], SCREEN_W // 2 - 63, 300, 10, "replaythislevel")


def dialog_row(scene, picture, size, caption, names, gap, lit, pair=False):
    """A dialog centred on the screen: caption 20 px below its top, button row 20 px above its bottom."""
    w, h = size
    x, y = (SCREEN_W - w) // 2, (SCREEN_H - h) // 2
    scene.panel(picture, SCREEN_W // 2, SCREEN_H // 2, size)
    scene.text(caption, SCREEN_W // 2, y + 20, 20)
    bw, bh = scene.size(names[0])
    width = sum(scene.size(n)[0] for n in names) + gap * (len(names) - 1)
    row(scene, names, x + (w - width) // 2, y + h - bh - 20, gap, lit)


def question(scene):
    scene.veil(0.7)
    dialog_row(scene, "inputlong", (500, 170), "Do you want to leave this level?", ["yes", "no"], 50, "no")
    scene.text("Your progress in this level will be lost.", 400, 265, 20)


def players(scene):
    dialog_row(scene, "manager", (460, 440), "Choose your player", ["ok", "create", "delete", "cancel"], 10,
               "create")


def name_prompt(scene):
    dialog_row(scene, "entername", (400, 170), "Please type your name:", ["ok", "cancel"], 50, "ok")


def main(argv):
    if len(argv) != 4:
        raise SystemExit(__doc__)
    game, backgrounds, out = argv[1:]
    os.makedirs(out, exist_ok=True)
    screens = [
        ("title", "titlescreen", title),
        ("levelselection", "titlescreen", level_selection),
        ("options", "titlescreen", options),
        ("gamemenu", "gamescreen2", game_menu),
        ("gamemenu2", "gamescreen4", game_menu_other_states),
        ("levelend", "gamescreen1", lambda s: level_end(s, False)),
        ("levelendlast", "gamescreen3", lambda s: level_end(s, True)),
        ("deadlock", "gamescreen5", deadlock),
        ("question", "gamescreen1", question),
        ("players", "titlescreen", players),
        ("nameprompt", "titlescreen", name_prompt),
    ]
    for name, background, draw in screens:
        scene = Scene(game, backgrounds, background)
        draw(scene)
        scene.write(os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main(sys.argv)
