#!/usr/bin/env python3
"""The X server taken away under the real game in a level, as a logout often does before it asks the
programs to end.

On an X server of the test's own: a new player, the music volume changed in the Options, a level begun;
then the X server is killed. The game must end within 5 s with status 1 after the orderly end: the
clean-exit marker written and the player's begun level saved. Started again on a fresh X server, the game
keeps the changed setting (no "Default ini file restored!") and ends with Control+Q. Screenshots and the
game's output are kept in the test's folder, which is left in place (and named) when a step fails.

Usage: x_server_loss.py GAME_FOLDER
"""

import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from game_driver import SLOWNESS, Game, StepFailed, enter_as_new_player
from test_run import run_script
from x_server import XServer

SCREEN = (1024, 768)
NAME = "Anna"
END_WAIT = 5.0 * SLOWNESS
TITLE_PLAY = (400, 243)
TITLE_OPTIONS = (400, 359)
TITLE_PLAY_BOX = (300, 228, 500, 258)
OPTIONS_MUSIC = (503, 213)  # the music slider at 80 (the default is 25)
SIDE_SCREEN_OK = (400, 560)
SELECT_PLAY = (317, 542)
PARKED = (780, 300)
CHANGED_SETTING = "MUSIC VOLUME=80"


def writable(home):
    return home / "share" / "Vantorel Games" / "Glassfall"


def settings_text(home):
    return (writable(home) / "Glassfall.ini").read_text(encoding="latin-1").upper()


def lose_the_server_in_a_level(folder, home):
    with XServer(*SCREEN) as server:
        game = Game(folder, home)
        try:
            profile = enter_as_new_player(game, NAME)
            game.point(PARKED)
            title = game.grab("title")
            for point in (TITLE_OPTIONS, OPTIONS_MUSIC, SIDE_SCREEN_OK):
                game.click(point)
                game.point(PARKED)
                game.settle("the screen comes to rest after the click")
            if CHANGED_SETTING not in settings_text(home):
                raise StepFailed("the Options did not change the music volume")
            game.until_shown("the title shows again", "title-again", like=[(title, TITLE_PLAY_BOX)])
            game.click(TITLE_PLAY)
            selection = game.settle("the level selection shows", since=title, box=TITLE_PLAY_BOX)
            game.click(SELECT_PLAY)
            game.keep(game.settle("the level shows", since=selection), "level")
            saved_before = profile.stat().st_mtime_ns
            server.take_away()
            try:
                status = game.process.wait(timeout=END_WAIT)
            except subprocess.TimeoutExpired:
                raise StepFailed(f"the game still runs {END_WAIT} s after its X server went away")
        finally:
            game.stop()
    if status != 1:
        raise StepFailed(f"the game ended with status {status} after its X server went away, not 1")
    if not (writable(home) / "goodexit.dat").exists():
        raise StepFailed("the end after the X server went away left no clean-exit marker")
    if profile.stat().st_mtime_ns <= saved_before:
        raise StepFailed("the end after the X server went away did not save the level begun")
    return title


def start_again(folder, home, title):
    """The next start, on a fresh X server, to the title screen of the first: the splash's logo lies where the
    title's Play button does, and a Control+Q typed on a loaded machine's long splash left the game running."""
    with XServer(*SCREEN):
        game = Game(folder, home, run="again")
        try:
            game.point(PARKED)
            game.until_shown("the title screen shows", "title-again", like=[(title, TITLE_PLAY_BOX)])
            game.quit_in_order()
        finally:
            game.stop()
    output = (home / "game-output-again.txt").read_text(errors="replace")
    if "Default ini file restored" in output:
        raise StepFailed("the next start restored the default settings")
    if CHANGED_SETTING not in settings_text(home):
        raise StepFailed("the next start lost the changed music volume")


def test(run):
    title = lose_the_server_in_a_level(run.folder, run.work)
    start_again(run.folder, run.work, title)


def main():
    return run_script("x-server-loss", test, "The X server went away in a level: the game ended in order with "
                      "status 1, and the next start kept the changed setting.")


if __name__ == "__main__":
    sys.exit(main())
