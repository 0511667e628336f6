#!/usr/bin/env python3
"""The real game on a 640 x 480 screen, smaller than its 800 x 600 picture, on each drawing backend.

For each backend the script runs itself under an X server of that size: the game starts in a window, which
must lie whole on the screen with the picture scaled down into it (the name prompt, the title and the
options' OK all in view); full screen, switched on in the options, must really be taken (the options'
box ticked, the whole screen covered, and the settings keep it after Control+Q ends the game with status 0). The window's
picture is grabbed and scaled back to the logical screen, so the same points serve in both modes. Every
step's screenshot is kept in the test's folder, which is left in place (and named) when a step fails.

Usage: small_screen.py GAME_FOLDER
"""

import os
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from game_driver import CHANGED, StepFailed, enter_as_new_player
from full_screen import (NAME, PARKED, SIDE_SCREEN_OK, SLIDERS_BOX, TITLE_OPTIONS, TITLE_PLAY_BOX,
                         LetterboxedGame, press, screen_size, window_geometry)
from test_run import run_on_own_screens, run_script

SCREEN = (640, 480)
OPTIONS_FULL_SCREEN = (583, 314)
OPTIONS_OK_BOX = (340, 540, 460, 580)  # the options' OK button, at the foot of the logical screen
FULL_SCREEN_BOX = (572, 303, 594, 325)  # the options' full-screen box, ticked in full screen


def require_on_screen(game, what):
    left, top, width, height = window_geometry(game.window)
    if left < 0 or top < 0 or left + width > SCREEN[0] or top + height > SCREEN[1]:
        raise StepFailed(f"{what}: the window lies at ({left}, {top}), {width} x {height}, off the screen")


def play(game, home):
    settings = home / "share" / "Vantorel Games" / "Glassfall" / "Glassfall.ini"
    game.until("the window is scaled down to the screen", lambda: game.size() == SCREEN)
    require_on_screen(game, "in a window")
    enter_as_new_player(game, NAME)
    game.point(PARKED)
    title = game.grab("title-in-a-window")
    press(game, TITLE_OPTIONS)
    options = game.until_shown("the options screen shows", "options-in-a-window", unlike=[(title, SLIDERS_BOX)])
    if options.brightness() < 20 or options.mean(OPTIONS_OK_BOX) < 20:
        raise StepFailed("the options' OK is not in view")
    press(game, OPTIONS_FULL_SCREEN)

    def box_ticked():
        # The switch puts the pointer back over the box, where it would hide the tick.
        game.window = game.find_window() or game.window
        game.point(PARKED)
        picture = game.picture()
        return picture is not None and picture.difference(options, FULL_SCREEN_BOX) > CHANGED

    game.until("the options' full-screen box is ticked", box_ticked)
    game.until_shown("the options show in full screen", "options-full-screen", like=[(options, SLIDERS_BOX)])
    game.until("the full screen covers the screen", lambda: game.size() == SCREEN)
    require_on_screen(game, "in full screen")
    press(game, SIDE_SCREEN_OK)
    game.until_shown("the options' OK leads back to the title screen", "title-full-screen",
                     like=[(title, TITLE_PLAY_BOX)])
    game.quit_in_order()
    if "FULL SCREEN=1" not in settings.read_text(encoding="latin-1").upper():
        raise StepFailed("the settings do not keep full screen")


def run_on_this_screen():
    where = f"a screen of {screen_size()} ({os.environ.get('GLASSFALL_RENDERER', 'as chosen')})"
    return run_script("small-screen", lambda run: play(run.game(LetterboxedGame(run.folder, run.work)), run.work),
                      f"On {where} the window and full screen showed the whole picture.", failed=f"FAILED on {where}")


def main():
    return run_on_own_screens(__file__, run_on_this_screen, [SCREEN], renderers=["gl", "cpu"])


if __name__ == "__main__":
    sys.exit(main())
