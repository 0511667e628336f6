#!/usr/bin/env python3
"""The real game as a new player meets it, driven by real X input under xvfb-run.

An empty home folder; the splash and the loading pass; the name prompt takes a typed name; the title screen;
the level selection; the first level; the in-game menu back to the title screen; Control+Q ends the game
with status 0 and the player's files written. A screenshot of every step is kept in the test's folder, which
is left in place (and named) when a step fails.

Usage: play_through.py GAME_FOLDER
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from game_driver import (LEAVE_LEVEL_YES, MENU_MAIN_MENU, SELECT_PLAY, TITLE_PLAY, TITLE_PLAY_BOX, Game, StepFailed,
                         enter_as_new_player, name_prompt_shown)
from test_run import run_script

NAME = "Anna"
MENU_BOX = (300, 480, 500, 560)  # the in-game menu's lower buttons
QUESTION_BOX = (250, 300, 550, 370)  # the question's Yes and No


def play(game, home):
    writable = home / "share" / "Vantorel Games" / "Glassfall"
    completed = writable / "profiles" / f"{NAME}lv.ini"

    profile = enter_as_new_player(game, NAME)
    title = game.grab("title")
    if name_prompt_shown(game):
        raise StepFailed("the name prompt is still open")

    game.click(TITLE_PLAY)
    game.until("the level selection writes the player's completed levels", completed.exists)
    selection = game.keep(game.settle("the level selection shows", since=title, box=TITLE_PLAY_BOX),
                          "level-selection")

    game.click(SELECT_PLAY)
    level = game.keep(game.settle("the level shows", since=selection), "level")

    game.keys("Escape")
    menu = game.keep(game.settle("the in-game menu opens over the level", since=level, box=MENU_BOX),
                     "in-game-menu")
    game.click(MENU_MAIN_MENU)
    game.keep(game.settle("the question to leave the level opens", since=menu, box=QUESTION_BOX),
              "leave-question")
    game.click(LEAVE_LEVEL_YES)
    # The game holds the menu's last frame while it leaves the level: wait for the title itself.
    game.until_shown("the in-game menu's main menu leads back to the title screen", "back-at-title",
                     like=[(title, TITLE_PLAY_BOX)])

    written_before_end = profile.stat().st_mtime_ns
    game.quit_in_order()
    settings = (writable / "Glassfall.ini").read_text(encoding="utf-8")
    if f"PROFILE NAME={NAME}" not in settings:
        raise StepFailed("the settings do not name the player")
    # The level begun is play the end of the run saves.
    if profile.stat().st_mtime_ns <= written_before_end:
        raise StepFailed("the end of the run did not save the player who started a level")


def main():
    return run_script("play-through", lambda run: play(run.game(Game(run.folder, run.work)), run.work),
                      "The game played through from the splash to a level and back, and ended in order.")


if __name__ == "__main__":
    sys.exit(main())
