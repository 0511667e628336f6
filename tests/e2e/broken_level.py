#!/usr/bin/env python3
"""A level the game cannot read, started from the level selection of the real game, driven by real X input
under xvfb-run.

The game runs from a fixture copy of its folder whose only level is the shipped first level cut off before
its "X" block, as a file broken off in the middle is. With an empty home folder: the name prompt takes a
typed name; the title screen; the level selection; its Play button starts the broken level; the message
"This level could not be opened." shows over the in-game screen; its OK leads back to the level selection
with the game running on; Control+Q ends the game with status 0. Every step's screenshot is kept in the
test's folder, which is left in place (and named) when a step fails.

Usage: broken_level.py GAME_FOLDER
"""

import os
import pathlib
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from game_driver import PARKED, SELECT_BUTTONS_BOX, SELECT_PLAY, TITLE_PLAY, Game, StepFailed, enter_as_new_player
from test_run import run_script

NAME = "Anna"
LEVEL_ERROR_OK = (400, 352)

LEVEL_ERROR_BOX = (180, 240, 620, 330)  # the message's text on its red-lettered picture
# Grabs in a row over which a screen must hold still, with the game running: room for a fade and a crash
# that would follow it. Counted in grabs, each made while the game runs on, not in seconds.
HELD_GRABS = 8


def fixture_folder(game_folder, at):
    """A game folder at AT: the executable of GAME_FOLDER (copied: the game finds its data beside the real
    path of its program), its data, and one level: the shipped first one without its "X" block."""
    at.mkdir()
    shutil.copy2(game_folder / "glassfall", at / "glassfall")
    os.symlink((game_folder / "data").resolve(), at / "data")
    levels = at / "levels"
    levels.mkdir()
    shipped = (game_folder / "levels" / "001.ini").read_text(encoding="latin-1")
    cut = shipped.find("\nX")
    if cut < 0:
        raise StepFailed("the shipped first level has no \"X\" block to cut off")
    (levels / "001.ini").write_text(shipped[:cut + 1], encoding="latin-1")
    return at


def press(game, point):
    """A click, then the pointer out of the way so that it lights no button of the screen that comes."""
    game.click(point)
    game.point(PARKED)


def play(game, home):
    completed = home / "share" / "Vantorel Games" / "Glassfall" / "profiles" / f"{NAME}lv.ini"
    enter_as_new_player(game, NAME)
    game.point(PARKED)
    title = game.keep(game.settle("the title screen is at rest"), "title")

    press(game, TITLE_PLAY)
    game.until("the level selection writes the player's completed levels", completed.exists)
    selection = game.until_shown("the level selection shows", "level-selection",
                                 unlike=[(title, SELECT_BUTTONS_BOX)])

    press(game, SELECT_PLAY)
    message = game.until_shown("the broken level's message shows", "level-not-opened",
                               unlike=[(selection, LEVEL_ERROR_BOX)])
    game.settle("the message holds still", grabs=HELD_GRABS)
    game.until_shown("the message waits for the player", "level-not-opened-waits",
                     like=[(message, LEVEL_ERROR_BOX)])

    press(game, LEVEL_ERROR_OK)
    back = game.until_shown("the message's OK leads back to the level selection", "back-at-selection",
                            like=[(selection, SELECT_BUTTONS_BOX), (selection, LEVEL_ERROR_BOX)])
    game.settle("the level selection holds still", grabs=HELD_GRABS)
    game.until_shown("the game runs on at the level selection", "still-at-selection",
                     like=[(back, SELECT_BUTTONS_BOX), (back, LEVEL_ERROR_BOX)])

    game.quit_in_order()


def test(run):
    home = run.work / "home"
    home.mkdir()
    folder = fixture_folder(run.folder, run.work / "game")
    play(run.game(Game(folder, home)), home)


def main():
    return run_script("broken-level", test, "A level that could not be read was told, led back to the level "
                      "selection, and the game ended in order.")


if __name__ == "__main__":
    sys.exit(main())
