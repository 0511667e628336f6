#!/usr/bin/env python3
"""The real game on the OpenGL backend switched between an 800 x 600 window and full screen many times.

Runs itself under an X server of its own, 1024 x 768. The game starts in a window as a new player and opens
the options screen, whose settled picture is the one expected; then Alt+Return switches full screen on and
off SWITCHES times. After each switch, once the window has its new size and its picture has come to rest,
the picture (in full screen scaled back to the logical 800 x 600 screen) must match the expected one in
every cell of a grid laid over the screen below the glowing heading: a stale or shifted picture left from before the switch stays
at rest just as well. Every settled screenshot is kept in the test's folder, which is left in place (and
named) when a step fails.

Usage: full_screen_switches.py GAME_FOLDER
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from full_screen import LOGICAL_H, LOGICAL_W, LetterboxedGame, screen_size
from game_driver import MOVING_CELLS, PARKED, STEADY, TITLE_OPTIONS, TITLE_PLAY_BOX, StepFailed, enter_as_new_player
from test_run import run_on_own_screens, run_script

SCREEN = (1024, 768)
SWITCHES = 20
NAME = "Anna"
CELL = 100
# The options' heading glows on and off; every other cell of the screen holds still.
HEADING_ROW = CELL
CELLS = [(x, y, x + CELL, y + CELL) for y in range(HEADING_ROW, LOGICAL_H, CELL) for x in range(0, LOGICAL_W, CELL)]
# Mean channel difference a cell may show against the expected picture: full screen is scaled up by OpenGL
# and back down by the grab, which softens edges by a few steps; a picture out of place differs by tens.
ALIKE = 8.0


def settled(game, what, name):
    """The window's picture once its cells are at rest over two grabs, but for a few where a sparkle of the
    logo or the pointer's trail may twinkle (slow grabs on a busy machine always catch one)."""
    return game.watch(what, name, lambda picture, previous: previous is not None and sum(
        1 for cell in CELLS if picture.difference(previous, cell) > STEADY) <= MOVING_CELLS)


def unlike_cells(picture, expected):
    differences = ((cell, picture.difference(expected, cell)) for cell in CELLS)
    return [f"{cell}: {difference:.1f}" for cell, difference in differences if difference > ALIKE]


def play(game):
    enter_as_new_player(game, NAME)
    game.point(PARKED)
    title = settled(game, "the title screen is at rest", "title")
    game.click(TITLE_OPTIONS)
    game.point(PARKED)
    game.watch("the options screen shows", "options-coming",
               lambda picture, _: picture.difference(title, TITLE_PLAY_BOX) > 20.0)
    expected = settled(game, "the options screen is at rest", "options-expected")
    window, screen = (LOGICAL_W, LOGICAL_H), screen_size()
    for switch in range(1, SWITCHES + 1):
        size = screen if switch % 2 else window
        where = "full-screen" if switch % 2 else "window"
        game.keys("alt+Return")
        game.until_sized(f"switch {switch} gives the {where} size {size}", size)
        game.point(PARKED)
        picture = settled(game, f"switch {switch} comes to rest", f"switch-{switch:02d}-{where}")
        unlike = unlike_cells(picture, expected)
        if unlike:
            raise StepFailed(f"after switch {switch} ({where}) the picture is not the options screen in "
                             f"{len(unlike)} cells: {', '.join(unlike[:6])}")
    game.quit_in_order()


def run_on_this_screen():
    return run_script("full-screen-switches", lambda run: play(run.game(LetterboxedGame(run.folder, run.work))),
                      f"Switched between a window and full screen {SWITCHES} times; every settled picture was the "
                      f"one expected.")


def main():
    # The switches' fault lay in how the OpenGL backend changes where it draws; software OpenGL under Xvfb
    # would otherwise get the CPU backend.
    return run_on_own_screens(__file__, run_on_this_screen, [SCREEN], renderers=["gl"])


if __name__ == "__main__":
    sys.exit(main())
