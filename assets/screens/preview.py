#!/usr/bin/env python3
"""Composes the screen and dialog pictures at their places in the game, over the game's backgrounds,
so the set can be judged as the player sees it. Texts stand in Carlito at the places the game draws them.

Usage: preview.py GAME_FOLDER BACKGROUND_FOLDER OUT_FOLDER [MENUS_FOLDER]

GAME_FOLDER is the built application folder (its data/graphics holds the pictures), BACKGROUND_FOLDER
holds the backgrounds rendered as PNG, MENUS_FOLDER the button pictures (by default the game's own);
a button picture that is not there yet is shown as an outline of its size. Writes one PNG per screen.
"""

import base64
import os
import subprocess
import sys


class Screen:
    def __init__(self, folders):
        self.graphics, self.backgrounds, self.menus = folders
        self.parts = []

    def image(self, path, x, y, w=None, h=None, extra=""):
        size = ' width="%s" height="%s"' % (w, h) if w is not None else ""
        # rsvg-convert reads no files outside the SVG's own folder, so the pictures go in as data.
        with open(path, "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        self.parts.append('<image href="data:image/png;base64,%s" x="%s" y="%s"%s %s/>' % (data, x, y, size, extra))

    def background(self, name):
        self.image(os.path.join(self.backgrounds, name + ".png"), 0, 0, 800, 600)

    def picture(self, name, x, y, w, h, centred=True, extra=""):
        left, top = (x - w // 2, y - h // 2) if centred else (x, y)
        self.image(os.path.join(self.graphics, name + ".png"), left, top, w, h, extra)

    def button(self, name, x, y, w, h):
        path = os.path.join(self.menus, name + ".png")
        if os.path.exists(path):
            self.image(path, x, y, w, h)
        else:
            self.parts.append('<rect x="%s" y="%s" width="%s" height="%s" rx="8" fill="none" stroke="#ffffff" '
                              'stroke-dasharray="4 3"/>' % (x + 0.5, y + 0.5, w - 1, h - 1))

    def text(self, words, x, top, size, anchor="start", colour="#ffffff", bold=False):
        """A line of text whose top is at y, with the game's soft shadow."""
        baseline = top + size * 0.78
        weight = ' font-weight="bold"' if bold else ""
        for dx, fill, opacity in ((2, "#000000", 0.6), (0, colour, 1.0)):
            self.parts.append('<text x="%s" y="%s" font-family="Carlito" font-size="%s"%s text-anchor="%s" '
                              'fill="%s" fill-opacity="%s" xml:space="preserve">%s</text>'
                              % (x + dx, baseline + dx, size, weight, anchor, fill, opacity,
                                 words.replace("&", "&amp;").replace("<", "&lt;")))

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600">%s</svg>'
                % "".join(self.parts))


def title(s):
    s.background("titlescreen")
    s.picture("logo", 400, 90, 560, 180)
    for i, name in enumerate(("play", "help", "options", "exit")):
        s.button(name, 280, 219 + 58 * i, 240, 48)
    s.button("changeplayer", 300, 531, 200, 30)
    s.text("Welcome, Ann", 400, 565, 16, "middle")
    s.text("Version 1.04", 790, 582, 13, "end")
    s.picture("pointer", 452, 250, 32, 32, centred=False)


def options(s):
    s.background("titlescreen")
    s.picture("optionsheader", 400, 50, 480, 80)
    s.picture("blackback", 400, 284, 760, 380)
    for label, y in (("Music", 202), ("Sound", 250), ("Full screen", 298), ("Colour-blind marbles", 346)):
        s.text(label, 200, y, 25, bold=True)
    for y, value in ((205, 0.7), (253, 0.35)):
        s.picture("slider", 356, y, 200, 16, centred=False)
        x = 356 + 22 + value * (200 - 44)
        s.picture("marker", int(x) - 10, y, 20, 24, centred=False)
    s.button("check", 570, 303, 26, 26)
    s.button("checkon", 570, 351, 26, 26)
    s.button("oksmall", 340, 540, 120, 40)


def help_screen(s, lines):
    s.background("titlescreen")
    s.picture("helpheader", 400, 50, 480, 80)
    s.picture("blackback", 400, 284, 760, 380)
    s.picture("helpimage", 236, 284, 300, 340)
    for i, line in enumerate(lines):
        s.text(line, 400, 127 + 25 * i, 20)
    s.button("oksmall", 340, 540, 120, 40)


def thumbnail(s, x, y, seed):
    """A stand-in for a level thumbnail: walls and a few rows of marbles at a sixth of their size."""
    hues = ("#e8323c", "#2a62ec", "#ffc61e", "#34c24a", "#d448cc", "#3cd6e2")
    s.parts.append('<rect x="%s" y="%s" width="118" height="87" fill="#1a2040" fill-opacity="0.4"/>'
                   % (x - 59, y - 43))
    s.parts.append('<rect x="%s" y="%s" width="118" height="87" fill="none" stroke="#8090b0" stroke-width="5"/>'
                   % (x - 59 + 2.5, y - 43 + 2.5))
    for row in range(3):
        for col in range(20):
            hue = hues[(seed * 7 + row * 5 + col * 3 + col * row) % 6]
            s.parts.append('<circle cx="%s" cy="%s" r="2.4" fill="%s"/>'
                           % (x - 52 + col * 5.2 + (row % 2) * 2.6, y - 34 + row * 4.5, hue))


def level_select(s):
    s.background("titlescreen")
    s.picture("selectlevel", 400, 45, 480, 70)
    for item in range(8):
        x, y = 100 + 200 * (item % 4), 157 + 143 * (item // 4)
        s.picture("levelhighlight" if item == 2 else "levelback", x, y, 170, 158)
        thumbnail(s, x, y + 6, item)
        s.text(str(item + 1), x, y - 60, 16, "middle")
    s.button("arrowleft", 64, 390, 56, 40)
    s.button("arrowright", 680, 390, 56, 40)
    s.picture("achievementback", 400, 445, 440, 130)
    s.text("Awards for this level", 400, 388, 20, "middle")
    rows = (("Best time", "1:42", "trophygold", ""), ("Fewest shots", "31", "trophysilver", "(gold 24)"),
            ("Best score", "2450", None, "(silver 3000)"))
    for i, (label, value, cup, need) in enumerate(rows):
        y = 420 + 25 * i
        s.text(label, 197, y, 16)
        s.text(value, 407, y, 16, "end")
        if cup:
            s.picture(cup, 432, y + 14, 24, 24)
        s.text(need, 602, y, 16, "end")
    s.button("playsmall", 242, 520, 150, 44)
    s.button("backsmall", 407, 520, 150, 44)


def playing(s, background):
    s.background(background)
    s.parts.append('<rect x="32" y="36" width="736" height="544" fill="#0a1030" fill-opacity="0.35"/>')
    s.picture("topmenu", 0, 0, 800, 36, centred=False)
    s.button("menu", 10, 10, 80, 24)
    s.text("Score: 1250", 105, 8, 20)
    s.text("Shots: 14 (24)", 330, 8, 20)
    s.text("Time: 1:05 (2:00)", 560, 8, 20)


def deadlock(s):
    playing(s, "gamescreen1")
    s.picture("levelback", 400, 300, 170, 158)
    s.text("Deadlock!", 400, 250, 25, "middle", bold=True)
    s.button("replaythislevel", 337, 300, 126, 32)
    s.button("selectlevel", 337, 342, 126, 32)


def results(s):
    playing(s, "gamescreen2")
    s.picture("levelcompleteback", 400, 321, 420, 470)
    rows = (("Time:", "1:05"), ("Marbles cleared:", "86"), ("Marbles shot:", "31"), ("Biggest chain:", "9"),
            ("Longest combo:", "4"))
    for i, (label, value) in enumerate(rows):
        s.text(label, 250, 135 + 25 * i, 20)
        s.text(value, 550, 135 + 25 * i, 20, "end")
    s.text("Awards", 400, 135 + 137, 20, "middle")
    s.text("Gold award for speed", 400, 300, 16, "middle")
    for x, medal in ((355, "awardgoldtime"), (400, "awardsilvershots"), (445, "awardgoldscore")):
        s.picture(medal, x, 345, 40, 40)
    for i, name in enumerate(("nextlevel", "replaythislevel", "selectlevel", "exittomenu")):
        s.button(name, 337, 380 + 42 * i, 126, 32)


def banner(s):
    playing(s, "gamescreen3")
    s.picture("levelcomplete", 400, 300, 420, 110)
    s.picture("levelcomplete", 400, 470, 420, 110,
              extra='transform="rotate(120 400 470) translate(400 470) scale(0.6) translate(-400 -470)"')


def dialogs(s):
    playing(s, "gamescreen4")
    s.picture("inputlong", 400, 300, 500, 170)
    s.text("Do you want to leave this level?", 400, 235, 20, "middle")
    s.text("Your progress in this level will be lost.", 400, 265, 20, "middle")
    s.button("yes", 275, 329, 100, 36)
    s.button("no", 425, 329, 100, 36)


def manager(s):
    s.background("titlescreen")
    s.picture("logo", 400, 90, 560, 180)
    s.picture("manager", 400, 300, 460, 440)
    s.text("Choose your player", 400, 100, 25, "middle", bold=True)
    s.parts.append('<rect x="190" y="140" width="420" height="300" fill="#646464" fill-opacity="0.5"/>')
    s.parts.append('<rect x="190" y="182" width="420" height="30" fill="#0087ff"/>')
    for i, name in enumerate(("Ann", "Bert", "Chloe", "Dev")):
        s.text(name, 400, 148 + 38 * i + 4, 20, "middle")
    for i, name in enumerate(("ok", "create", "delete", "cancel")):
        s.button(name, 185 + 110 * i, 464, 100, 36)


def enter_name(s):
    s.background("titlescreen")
    s.picture("logo", 400, 90, 560, 180)
    s.picture("entername", 400, 300, 400, 170)
    s.text("Please type your name:", 400, 235, 20, "middle")
    s.parts.append('<rect x="290" y="266" width="220" height="30" fill="#000000"/>')
    s.text("Ann_", 300, 270, 20)
    s.button("ok", 275, 329, 100, 36)
    s.button("cancel", 425, 329, 100, 36)


def loading(s):
    s.background("titlescreen")
    s.picture("loading", 400, 300, 360, 120)
    s.picture("loadingbarempty", 175, 500, 450, 24, centred=False)
    s.parts.append('<clipPath id="shown"><rect x="175" y="500" width="270" height="24"/></clipPath>')
    s.picture("loadingbar", 175, 500, 450, 24, centred=False, extra='clip-path="url(#shown)"')


def paused(s):
    playing(s, "gamescreen5")
    s.parts.append('<rect width="800" height="600" fill="#000000" fill-opacity="0.5"/>')
    s.picture("paused", 400, 300, 320, 120)


def splash(s):
    s.parts.append('<rect width="800" height="600" fill="#000000"/>')
    s.picture("vantorellogo", 160, 180, 480, 240, centred=False)


def small(s):
    """The small pictures four times enlarged, pixel for pixel, on a game background."""
    s.background("gamescreen2")
    for i, (name, w, h) in enumerate((("pointer", 32, 32), ("marker", 20, 24), ("trophygold", 24, 24),
                                      ("trophysilver", 24, 24), ("check", 24, 24), ("highscoresheader", 64, 16))):
        s.picture(name, 30 + 125 * i, 40, w * 4, h * 4, centred=False, extra='style="image-rendering:pixelated"')
        s.picture(name, 30 + 125 * i, 200, w, h, centred=False)
    s.picture("slider", 40, 300, 200, 16, centred=False)
    s.picture("marker", 40 + 22 + 100, 300, 20, 24, centred=False)
    s.picture("slider", 300, 280, 800, 64, centred=False, extra='style="image-rendering:pixelated"')


def read_help_lines(game):
    with open(os.path.join(game, "data/text/gametext.txt"), encoding="utf-8-sig") as f:
        blocks = f.read().split("[TEXT]\n")
    for block in blocks:
        key, _, value = block.partition("\n")
        if key.strip() == "Help Message":
            return value.rstrip("\n").split("\n")
    return []


def main(argv):
    if len(argv) not in (4, 5):
        sys.stderr.write(__doc__)
        return 2
    game, backgrounds, out = (os.path.abspath(a) for a in argv[1:4])
    menus = os.path.abspath(argv[4]) if len(argv) == 5 else os.path.join(game, "data/menus")
    folders = (os.path.join(game, "data/graphics"), backgrounds, menus)
    help_lines = read_help_lines(game)
    screens = {"title": title, "options": options, "help": lambda s: help_screen(s, help_lines),
               "levelselect": level_select, "deadlock": deadlock, "results": results, "banner": banner,
               "quitdialog": dialogs, "manager": manager, "entername": enter_name, "loading": loading,
               "paused": paused, "splash": splash, "small": small}
    os.makedirs(out, exist_ok=True)
    for name, compose in screens.items():
        screen = Screen(folders)
        compose(screen)
        svg_path = os.path.join(out, name + ".svg")
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(screen.svg())
        subprocess.run(["rsvg-convert", "--output", os.path.join(out, name + ".png"), svg_path], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
