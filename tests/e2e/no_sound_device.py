#!/usr/bin/env python3
"""The real game where no sound device can be opened, under the X server of its own: OpenAL Soft is sent
to an ALSA device that no machine has, which fails whether or not it has a sound card. Started as a
player starts it, the game says in one line that it plays without sound, however often it tries the
device, and nothing else reaches its output: neither OpenAL Soft's reports nor ALSA's. Started with
ALSOFT_LOGLEVEL set, as a player who looks into the sound does, the libraries' reports come as before.
Each start goes from the splash to the name prompt and ends on Control+Q. The test's folder is left in
place (and named) when a step fails.

Usage: no_sound_device.py GAME_FOLDER
"""

import os
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from game_driver import Game, StepFailed, name_prompt_shown
from test_run import run_script

SILENT = "Glassfall: no sound device could be opened; the game plays without sound."


def output_of_start(folder, work, run, env):
    home = work / run
    home.mkdir()
    game = Game(folder, home, run, env=env)
    try:
        game.until("the name prompt shows", lambda: name_prompt_shown(game))
        game.quit_in_order()
    finally:
        game.stop()
    return (home / f"game-output-{run}.txt").read_text().splitlines()


def test(run):
    # The player's own choice of level would decide what the first start shows.
    os.environ.pop("ALSOFT_LOGLEVEL", None)
    conf = run.work / "alsoft.conf"
    conf.write_text("[alsa]\ndevice = glassfall-no-such-device\n")
    no_device = {"ALSOFT_DRIVERS": "alsa", "ALSOFT_CONF": str(conf)}
    quiet = output_of_start(run.folder, run.work, "quiet", no_device)
    if quiet != [SILENT]:
        raise StepFailed("a start without a sound device printed, in place of the one line:\n" + "\n".join(quiet))
    asked = output_of_start(run.folder, run.work, "asked", dict(no_device, ALSOFT_LOGLEVEL="1"))
    if asked.count(SILENT) != 1 or not any(line.startswith(("AL lib", "ALSA lib")) for line in asked):
        raise StepFailed("with ALSOFT_LOGLEVEL set, the output was not the libraries' reports and the "
                         "one line:\n" + "\n".join(asked))


def main():
    return run_script("no-sound", test, "Without a sound device the game said so in one line, and the libraries "
                      "spoke only when asked.", kept="The screenshots and the game's output are kept in")


if __name__ == "__main__":
    sys.exit(main())
