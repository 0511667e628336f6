#!/usr/bin/env python3
"""Screenshots of every screen of the real game, joined into one montage to review the look as a whole.

Usage: screen_tour.py GAME_FOLDER OUT_FOLDER    (under an X server: xvfb-run -a -s "-screen 0 1280x1024x24")

Starts the game of GAME_FOLDER with an empty home folder, as a new player, on a copy of its folder whose
second and third levels are made for the tour: one won with a single shot, one that ends in a deadlock
with the first. Visits the title screen and its player chooser, the options, help and level selection
screens, the first level on each of the five backgrounds (chosen with the in-game menu's background
button), the in-game menu, the first level again with the colour-blind marbles, the results panel and
the deadlock panel. Writes
every screenshot to OUT_FOLDER/screens/ and the montage, at half size with a label under each, to
OUT_FOLDER/game-screens.png. Needs xdotool, xwd and netpbm.
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from fixture_level import BOARD_H, fixture_level
from game_driver import (CORNER, LEAVE_LEVEL_YES, MENU_BACKGROUND, MENU_BUTTON, MENU_MAIN_MENU, MENU_RESUME,
                         OPTIONS_COLOUR_BLIND, SELECT_PLAY, SIDE_SCREEN_OK, TITLE_HELP, TITLE_OPTIONS, TITLE_PLAY,
                         WINDOW_H, WINDOW_W, Game, StepFailed, enter_as_new_player)

NAME = "Tour"
BACKGROUNDS = 5
# Window positions of the 800 x 600 game that only the tour needs.
TITLE_CHANGE_PLAYER = (400, 546)
SELECT_LEVEL_FRAMES = {1: (100, 157), 2: (300, 157), 3: (500, 157)}
# Where the pointer rests for a screenshot over the middle of the board, so that the cannon aims straight up.
AIM_UP = (400, 300)
# Where the pointer aims each fixture's one shot: straight up at its pair of marbles, and left at the
# single marble beside the cannon.
WIN_SHOT = (418, 300)
DEADLOCK_SHOT = (540, 130)

MONTAGE_COLUMNS = 4
MONTAGE_GAP = 8
LABEL_H = 18

# The fixtures' award block.
AWARDS = ["60000 silver time (ms)", "30000 gold time (ms)", "10 silver score", "20 gold score",
          "5 silver shots", "3 gold shots", "0 unused", "0 highest colour", "1 visible marbles"]
# A pair of marbles straight above the cannon: the shot makes three and clears the board.
WON_IN_ONE = fixture_level((11, BOARD_H - 2), {10, 12}, AWARDS)
# One marble at the end of the marble wall, the cannon hanging from the top wall right beside it: the
# shot makes only two and comes to rest on the cannon's tile.
DEADLOCK_AT_ONCE = fixture_level((17, 1), {20}, AWARDS)


def fixture_folder(game_folder, at):
    """A game folder at AT: the executable, data and levels of GAME_FOLDER, the tour's levels in place of
    the second and third, so that the level list still shows a full page."""
    at.mkdir()
    shutil.copy2(game_folder / "glassfall", at / "glassfall")
    os.symlink((game_folder / "data").resolve(), at / "data")
    levels = at / "levels"
    shutil.copytree(game_folder / "levels", levels)
    (levels / "002.ini").write_text(WON_IN_ONE, encoding="latin-1")
    (levels / "003.ini").write_text(DEADLOCK_AT_ONCE, encoding="latin-1")
    return at


class Shots:
    """The screenshots the montage shows, in the order taken, each with its label."""

    def __init__(self, game):
        self.game = game
        self.taken = []

    def take(self, name, label, pointer=CORNER):
        """The window with the pointer at POINTER: by default out of the way, so that no button is lit."""
        self.game.point(pointer)
        self.game.pause(0.5)
        self.game.grab(name)
        self.taken.append((name, label))


def play_level(game, number):
    """From the level selection into level NUMBER."""
    game.click(SELECT_LEVEL_FRAMES[number])
    game.pause(0.5)
    selection = game.grab(f"level-selection-{number}")
    game.click(SELECT_PLAY)
    game.pause(3.0)
    if game.grab(f"level-{number}").difference(selection, (0, 0, WINDOW_W, WINDOW_H)) < 20:
        raise StepFailed(f"level {number} did not start: the screen still shows the level selection")


def from_title_play_level(game, number):
    game.click(TITLE_PLAY)
    game.pause(1.5)
    play_level(game, number)


def leave_level(game):
    game.click(MENU_BUTTON)
    game.pause(1.5)
    game.click(MENU_MAIN_MENU)
    game.pause(1.5)
    game.click(LEAVE_LEVEL_YES)
    game.pause(3.0)


def tour(game):
    """Every screen once; returns the screenshots' names with their labels, in the montage's order."""
    shots = Shots(game)
    enter_as_new_player(game, NAME)
    shots.take("title", "title")
    game.click(TITLE_CHANGE_PLAYER)
    game.pause(1.5)
    shots.take("player-chooser", "player chooser")
    game.keys("Escape")
    game.pause(1.5)
    for button, name in ((TITLE_OPTIONS, "options"), (TITLE_HELP, "help")):
        game.click(button)
        game.pause(1.5)
        shots.take(name, name)
        game.click(SIDE_SCREEN_OK)
        game.pause(1.5)

    game.click(TITLE_PLAY)
    game.pause(1.5)
    shots.take("level-selection", "level selection")
    play_level(game, 1)
    for background in range(1, BACKGROUNDS + 1):
        game.click(MENU_BUTTON)
        game.pause(1.5)
        # Each press of the background button shows the next background: random first, then 1 to 5.
        game.click(MENU_BACKGROUND)
        game.pause(1.5)
        if background == 1:
            shots.take("in-game-menu", "in-game menu")
        game.click(MENU_RESUME)
        game.pause(1.5)
        shots.take(f"background-{background}", f"level on background {background}", AIM_UP)
    leave_level(game)

    game.click(TITLE_OPTIONS)
    game.pause(1.5)
    game.click(OPTIONS_COLOUR_BLIND)
    game.pause(0.5)
    game.click(SIDE_SCREEN_OK)
    game.pause(1.5)
    from_title_play_level(game, 1)
    shots.take("colour-blind", "colour-blind marbles", AIM_UP)
    leave_level(game)

    from_title_play_level(game, 2)
    game.click(WIN_SHOT)
    game.pause(9.0)
    shots.take("results", "results panel")
    leave_level(game)

    from_title_play_level(game, 3)
    game.click(DEADLOCK_SHOT)
    game.pause(3.0)
    shots.take("deadlock", "deadlock panel")
    return shots.taken


def pnm(command, data=None):
    return subprocess.run(command, input=data, capture_output=True, check=True).stdout


def tile(png, label, scratch):
    """One screenshot at half size over its label, with the gap to its neighbours, as a PPM file."""
    half = scratch / "half.ppm"
    half.write_bytes(pnm(["pamscale", "0.5"], pnm(["pngtopnm", str(png)])))
    text = pnm(["pnminvert"], pnm(["pbmtext", "-builtin", "fixed", label]))
    strip = scratch / "label.pbm"
    strip.write_bytes(pnm(["pnmpad", "-black", "-width", str(WINDOW_W // 2), "-height", str(LABEL_H),
                           "-halign", "0", "-valign", "0.5"], text))
    joined = pnm(["pnmcat", "-tb", "-black", str(half), str(strip)])
    path = scratch / (png.stem + ".ppm")
    path.write_bytes(pnm(["pnmpad", "-black", "-right", str(MONTAGE_GAP), "-bottom", str(MONTAGE_GAP)], joined))
    return str(path)


def montage(folder, shots, out, scratch):
    """The screenshots named in SHOTS, MONTAGE_COLUMNS to a row, as the PNG file OUT."""
    tiles = [tile(next(folder.glob(f"*-{name}.png")), label, scratch) for name, label in shots]
    rows = []
    for start in range(0, len(tiles), MONTAGE_COLUMNS):
        row = scratch / f"row{start}.ppm"
        row.write_bytes(pnm(["pnmcat", "-lr", "-jtop", "-black", *tiles[start:start + MONTAGE_COLUMNS]]))
        rows.append(str(row))
    out.write_bytes(pnm(["pnmtopng"], pnm(["pnmcat", "-tb", "-jleft", "-black", *rows])))


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: screen_tour.py GAME_FOLDER OUT_FOLDER\n")
        return 2
    game_folder, out = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    work = pathlib.Path(tempfile.mkdtemp(prefix="glassfall-screen-tour-"))
    home = work / "home"
    game = None
    try:
        game = Game(fixture_folder(game_folder, work / "game"), home)
        shots = tour(game)
        game.keys("ctrl+q")
        game.end()
    except (StepFailed, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
        print(f"FAILED: {failure}\nScreenshots and the game's output are kept in {work}")
        if game:
            game.stop()
        return 1
    screens = out / "screens"
    shutil.rmtree(screens, ignore_errors=True)
    shutil.copytree(game.shots, screens)
    scratch = work / "montage"
    scratch.mkdir()
    montage(screens, shots, out / "game-screens.png", scratch)
    shutil.rmtree(work)
    print(f"The montage of the game's screens is {out / 'game-screens.png'}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
