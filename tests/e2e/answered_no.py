#!/usr/bin/env python3
"""The in-game questions answered "No" in the real game, by each way a player has: a click on "No", Escape
and N, driven by real X input under xvfb-run.

A new player takes a shot in the first level, so that a level started again would show a count of 0; then,
from the in-game menu, the question to start the level again and the question to leave it are each answered
"No" three times. Each answer closes only its question, over the menu it was asked from; the level then
plays on with its shot still counted, and Control+Q ends the game in order. A screenshot of every step is
kept in the test's folder, which is left in place (and named) when a step fails.

Usage: answered_no.py GAME_FOLDER
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from game_driver import (CHANGED, MENU_BUTTON, MENU_MAIN_MENU, MENU_RESUME, SELECT_PLAY, TITLE_PLAY, TITLE_PLAY_BOX,
                         Game, StepFailed, enter_as_new_player)
from test_run import run_script
from whole_game import CANNON_BOX, COUNTED, SHOT_COUNT_BOX, press, shoot

NAME = "Nora"
MENU_RESTART = (400, 323)
QUESTION_NO = (475, 347)
AIM = (400, 300)
MENU_BOX = (300, 480, 500, 560)  # the in-game menu's lower buttons
QUESTION_BOX = (250, 300, 550, 370)  # the question's Yes and No, over the menu's middle buttons
QUESTIONS = [("start the level again", MENU_RESTART), ("leave the level", MENU_MAIN_MENU)]
WAYS = ["click", "Escape", "n"]


def answer_no(game, menu, question, button, way):
    press(game, button)
    game.settle(f"the question to {question} opens", since=menu, box=QUESTION_BOX)
    game.grab(f"{question}-asked".replace(" ", "-"))
    if way == "click":
        press(game, QUESTION_NO)
    else:
        game.keys(way)
    game.until_shown(f"No by {way} to {question} closes only the question", f"no-by-{way}".lower(),
                     like=[(menu, QUESTION_BOX), (menu, MENU_BOX)])


def play(game):
    enter_as_new_player(game, NAME)
    title = game.grab("title")
    press(game, TITLE_PLAY)
    selection = game.settle("the level selection shows", since=title, box=TITLE_PLAY_BOX)
    press(game, SELECT_PLAY)
    unshot = shoot(game, 1, AIM, lambda picture: picture.difference(selection, CANNON_BOX) > CHANGED)

    shot = game.grab("shot-taken")
    press(game, MENU_BUTTON)
    menu = game.keep(game.settle("the in-game menu opens over the level", since=shot, box=MENU_BOX),
                     "in-game-menu")
    for question, button in QUESTIONS:
        for way in WAYS:
            answer_no(game, menu, question, button, way)

    press(game, MENU_RESUME)
    game.point(AIM)
    level = game.settle("the menu closes over the level", since=menu, box=MENU_BOX)
    if level.difference(unshot, SHOT_COUNT_BOX) <= COUNTED:
        game.keep(level, "shot-count-lost")
        raise StepFailed("the level was started again: its top bar counts no shot")
    game.quit_in_order()


def main():
    return run_script("answered-no", lambda run: play(run.game(Game(run.folder, run.work))),
                      "Each in-game question answered No by a click, Escape and N closed only itself; the level "
                      "played on.")


if __name__ == "__main__":
    sys.exit(main())
