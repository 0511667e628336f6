#!/usr/bin/env python3
"""The CPU backend on an X server that shares no memory (as one on another machine): its frames go through
SDL's window surface instead, and every one of them still shows.

The script runs itself under an X server started without its shared-memory extension: the title must show,
a button lit by the pointer must light (a frame shown in part) and go dark again when it leaves, and
Control+Q must end the game with status 0. Screenshots are kept in the test's folder, which is left in
place (and named) when a step fails.

Usage: no_shared_memory.py GAME_FOLDER
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from game_driver import PARKED, TITLE_HELP, TITLE_PLAY_BOX, Game, StepFailed, enter_as_new_player
from test_run import run_on_own_screens, run_script

HELP_BOX = (300, 286, 500, 316)  # the title's Help button, lit while the pointer is over it


def play(game):
    enter_as_new_player(game, "Remote")
    game.point(PARKED)
    title = game.until_shown("the title shows", "title", unlike=[])
    if title.mean(TITLE_PLAY_BOX) < 20:
        raise StepFailed("the title's Play button is not lit")
    game.point(TITLE_HELP)
    lit = game.until_shown("the pointer lights the Help button", "help-lit", unlike=[(title, HELP_BOX)])
    game.point(PARKED)
    game.until_shown("the Help button goes dark again", "help-dark", like=[(title, HELP_BOX)],
                     unlike=[(lit, HELP_BOX)])
    game.quit_in_order()


def run_on_this_screen():
    return run_script("no-shared-memory", lambda run: play(run.game(Game(run.folder, run.work))),
                      "Without shared memory the title showed, its button lit and went dark, and the game ended in "
                      "order.", failed="FAILED without shared memory")


def main():
    return run_on_own_screens(__file__, run_on_this_screen, [(800, 600)], renderers=["cpu"], shared_memory=False)


if __name__ == "__main__":
    sys.exit(main())
