#!/usr/bin/env python3
"""The CPU backend on an X server that shares no memory (as one on another machine): its frames go through
SDL's window surface instead, and every one of them still shows.

The script runs itself under an X server started without its shared-memory extension: the title must show,
a button lit by the pointer must light (a frame shown in part) and go dark again when it leaves, and
Control+Q must end the game with status 0. Screenshots are kept in the test's folder, which is left in
place (and named) when a step fails.

Usage: no_shared_memory.py GAME_FOLDER
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from game_driver import PARKED, TITLE_HELP, TITLE_PLAY_BOX, Game, StepFailed, enter_as_new_player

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


def run_here(folder):
    home = pathlib.Path(tempfile.mkdtemp(prefix="glassfall-no-shared-memory-"))
    game = None
    try:
        game = Game(folder, home)
        play(game)
    except (StepFailed, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
        print(f"FAILED without shared memory: {failure}\nScreenshots and the game's output are kept in {home}")
        if game:
            game.stop()
        return 1
    shutil.rmtree(home)
    print("Without shared memory the title showed, its button lit and went dark, and the game ended in order.")
    return 0


def main():
    folder = pathlib.Path(sys.argv[1]).resolve()
    if len(sys.argv) > 2 and sys.argv[2] == "--here":
        return run_here(folder)
    own_server = pathlib.Path(__file__).resolve().parents[2] / "tools" / "own_x_server.py"
    return subprocess.run([sys.executable, str(own_server), "--screen", "800x600x24", "--no-shared-memory",
                           sys.executable, __file__, str(folder), "--here"],
                          env=dict(os.environ, GLASSFALL_RENDERER="cpu")).returncode


if __name__ == "__main__":
    sys.exit(main())
