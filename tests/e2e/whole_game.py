#!/usr/bin/env python3
"""A new player's whole first run of the real game and the start after it, driven by real X input under
xvfb-run.

The game runs from a fixture copy of its folder: a fixed random seed, and a first level of marbles of one
colour that two known shots win. With an empty home folder: the splash and the loading pass; the name
prompt takes a typed name; the title screen; the options, where the music and sound volumes and the
colour-blind marbles are changed; the level selection; the first level, won by aiming and clicking; the
results with their awards; back to the title screen; Control+Q. Then the game starts again in the same
home: no name prompt, the title greets the player, the options show the changed settings, the level
selection shows the level's awards, and the title's Exit ends the game. The files the game writes are
checked after each run. Every step's screenshot is kept in the test's folder, which is left in place (and
named) when a step fails.

Usage: whole_game.py GAME_FOLDER
"""

import os
import pathlib
import re
import shutil
import struct
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from fixture_level import fixture_level
from game_driver import (CHANGED, OPTIONS_COLOUR_BLIND, OPTIONS_MUSIC, PARKED, RESULTS_MAIN_MENU, SELECT_BACK,
                         SELECT_BUTTONS_BOX, SELECT_PLAY, SIDE_SCREEN_OK, STEADY, TITLE_EXIT, TITLE_OPTIONS, TITLE_PLAY,
                         TITLE_PLAY_BOX, Game, StepFailed, enter_as_new_player, name_prompt_in)
from test_run import run_script
from x_watch import Pixels

NAME = "Anna"
SEED = 4242
MUSIC_VOLUME, SOUND_VOLUME = 80, 40  # the defaults are 25 and 60

OPTIONS_SOUND = (440, 261)  # the sound slider at SOUND_VOLUME; the music slider's point is the driver's

# Regions (left, top, right, bottom) that tell the screens and their states apart.
TITLE_WELCOME_BOX = (250, 552, 550, 580)
MUSIC_MARKER_BOX = (490, 205, 514, 227)  # the sliders' markers at the new volumes, the colour-blind box
SOUND_MARKER_BOX = (428, 253, 452, 275)
COLOUR_BLIND_BOX = (575, 355, 593, 373)
OPTIONS_BOXES = (MUSIC_MARKER_BOX, SOUND_MARKER_BOX, COLOUR_BLIND_BOX)
SELECT_TROPHIES_BOX = (420, 420, 444, 486)  # the first level's award trophies
RESULTS_MAIN_MENU_BOX = (345, 512, 455, 532)
RESULTS_TABLE_BOX = (200, 130, 600, 260)
CANNON_BOX = (380, 512, 496, 592)  # the cannon and the marble waiting behind it
SHOT_COUNT_BOX = (404, 9, 420, 27)  # the digit of the marbles shot, in the level's top bar
COUNTED = 8.0  # the mean difference of that digit's box once the count has changed
SHOT_WAIT = 15.0  # seconds in which a shot taken is counted, even in the sanitizer build
SHOT_CLICKS = 3

# The fixture's first level, on the shipped board of 23 x 17 tiles: the marble wall hangs from tiles 6..16
# of the top row, the cannon stands on the bottom wall. Two pairs of marbles of one colour hang from the
# wall, each at two places of its first line (a place is half a marble): one straight above the cannon,
# one at the wall's left end. Each shot makes a pair three and clears it.
CANNON = (11, 15)
MARBLE_PLACES = {10, 12, 0, 2}
# The level's award block; the time awards are generous, so that the sanitizer build wins them too.
AWARDS = ["300000 silver time (ms)", "120000 gold time (ms)", "10 silver score", "20 gold score",
          "3 silver shots", "2 gold shots", "0 unused", "0 highest colour", "1 visible marbles"]
# Each shot: where the pointer aims, and the region of the pair it clears.
SHOTS = [((400, 300), (384, 70, 448, 98)), ((256, 90), (224, 70, 288, 98))]
RECORD_FIELDS = ["level", "best score", "fastest time", "fewest marbles", "completed", "all awards"]


def link_all(source, target, but):
    """TARGET as a folder of links to every entry of SOURCE but the one named BUT."""
    target.mkdir()
    for entry in source.iterdir():
        if entry.name != but:
            os.symlink(entry.resolve(), target / entry.name)


def fixture_folder(game_folder, at):
    """A game folder at AT: the executable of GAME_FOLDER (copied: the game finds its data beside the real
    path of its program), its data with the random seed set, and three levels: the fixture's first, then
    the shipped first and second."""
    at.mkdir()
    shutil.copy2(game_folder / "glassfall", at / "glassfall")
    link_all(game_folder / "data", at / "data", but="resources")
    link_all(game_folder / "data" / "resources", at / "data" / "resources", but="globals.ini")
    shipped = (game_folder / "data" / "resources" / "globals.ini").read_text(encoding="latin-1")
    seeded, found = re.subn(r"(?m)^RandomSeed\s*=[^\r\n]*", f"RandomSeed = {SEED}", shipped)
    if found != 1:
        raise StepFailed("the tuning values hold no random seed to set")
    (at / "data" / "resources" / "globals.ini").write_text(seeded, encoding="latin-1")
    levels = at / "levels"
    levels.mkdir()
    (levels / "001.ini").write_text(fixture_level(CANNON, MARBLE_PLACES, AWARDS), encoding="latin-1")
    for number in (1, 2):
        shutil.copy2(game_folder / "levels" / f"{number:03d}.ini", levels / f"{number + 1:03d}.ini")
    return at


class Files:
    """The files the game writes for the player, in the home's writable folder."""

    def __init__(self, home):
        writable = home / "share" / "Vantorel Games" / "Glassfall"
        self.settings = writable / "Glassfall.ini"
        self.config = writable / "config.ini"
        self.profile = writable / "profiles" / f"{NAME}.dat"
        self.completed = writable / "profiles" / f"{NAME}lv.ini"

    def level_record(self, level):
        """The profile's record of LEVEL as a dictionary, or None."""
        data = self.profile.read_bytes() if self.profile.exists() else b""
        line_end = data.find(b"\n", 4)
        if data[:4] != struct.pack("<i", 1) or line_end < 0:
            return None
        (count,) = struct.unpack_from("<i", data, line_end + 1)
        for k in range(count):
            record = dict(zip(RECORD_FIELDS, struct.unpack_from("<6i", data, line_end + 5 + 24 * k)))
            if record["level"] == level:
                return record
        return None

    def level_completed(self, level):
        record = self.level_record(level)
        return record is not None and record["completed"] == 1

    def check_kept(self, when):
        settings = self.settings.read_text(encoding="utf-8").splitlines()
        for line in (f"PROFILE NAME={NAME}", f"MUSIC VOLUME={MUSIC_VOLUME}", f"SOUND VOLUME={SOUND_VOLUME}"):
            if line not in settings:
                raise StepFailed(f"{when}, the settings do not hold {line}")
        if "COLORBLIND=1" not in self.config.read_text(encoding="utf-8").splitlines():
            raise StepFailed(f"{when}, the config file does not hold the colour-blind marbles")
        if not self.completed.exists():
            raise StepFailed(f"{when}, the player's completed-levels file is missing")
        record = self.level_record(1)
        won = {"completed": 1, "fewest marbles": len(SHOTS), "all awards": 1}
        if record is None or any(record[field] != value for field, value in won.items()):
            raise StepFailed(f"{when}, the profile does not hold the first level won with every award: "
                             f"{record}")
        if record["best score"] <= 0 or record["fastest time"] <= 0:
            raise StepFailed(f"{when}, the profile holds no best score or fastest time: {record}")


def press(game, point):
    """A click, then the pointer out of the way so that it lights no button of the screen that comes."""
    game.click(point)
    game.point(PARKED)


SPLASH_CORNER = (5, 5, 15, 15)  # black around the splash's logo
SPLASH_LOGO = (350, 215, 450, 300)  # the middle of the logo


def splash_in(pixels, window):
    """The logo lit in the middle of a black screen, read from two small boxes: quickly enough to catch the
    splash also on a loaded machine, where it may come and go between two grabs of the whole window."""
    corner = pixels.strip(window, SPLASH_CORNER)
    logo = pixels.strip(window, SPLASH_LOGO)
    if corner is None or logo is None:
        return False
    colours = [channel for at, channel in enumerate(logo) if at % 4 != 3]
    return max(channel for at, channel in enumerate(corner) if at % 4 != 3) < 8 and \
        sum(colours) / len(colours) > 40


LOADING_BAR_END = (182, 512, 200, 513)  # the loading bar's left end, which fills first


def loading_bar_lit(strip):
    """The bar's end filled with its light blue, in a strip of 4-byte pixels (blue, green, red, unused)."""
    return strip is not None and all(b > 200 and g > 180 and r > 80
                                     for b, g, r in zip(strip[0::4], strip[1::4], strip[2::4]))


def watch_start(game, started):
    """The splash and the loading pass go by, in that order, until a grab that STARTED takes shows; returns
    that grab."""
    # On a quick machine the loading pass is over between two grabs of the whole window, and on a loaded one
    # the splash may be: small boxes of each are watched instead.
    pixels = Pixels()
    try:
        game.until("the splash shows", lambda: splash_in(pixels, int(game.window)), pause=0.005)
        game.until("the loading screen shows after the splash",
                   lambda: loading_bar_lit(pixels.strip(int(game.window), LOADING_BAR_END)), pause=0.005)
    finally:
        pixels.close()
    return game.watch("the loading pass has gone by", "started", lambda picture, _: started(picture))


def shoot(game, number, aim, level_shown):
    """Shot NUMBER at AIM, once the level is at rest: the cannon turned to AIM, the marble in it and the one
    behind it rolled in. A click that still comes before the marble is ready shoots nothing: the click is
    made again while the top bar does not count the shot. Returns the grab from before the shot."""

    def at_rest(picture, previous):
        return (previous is not None and level_shown(picture) and
                all(picture.difference(previous, box) < STEADY for box in (CANNON_BOX, SHOT_COUNT_BOX)))

    game.point(aim)
    aimed = game.watch(f"the level is at rest for shot {number}", f"shot-{number}-aimed", at_rest)
    for _ in range(SHOT_CLICKS):
        game.click(aim)
        try:
            game.watch(f"the top bar counts shot {number}", f"shot-{number}",
                       lambda picture, _: picture.difference(aimed, SHOT_COUNT_BOX) > COUNTED, wait=SHOT_WAIT)
            return aimed
        except StepFailed:
            if game.process.poll() is not None:
                raise
    raise StepFailed(f"shot {number} was not taken after {SHOT_CLICKS} clicks")


def win_first_level(game, files, selection):
    if files.level_completed(1):
        raise StepFailed("the new player's profile holds the first level won before it was played")
    press(game, SELECT_PLAY)
    first, second = SHOTS
    aimed = shoot(game, 1, first[0], lambda picture: picture.difference(selection, CANNON_BOX) > CHANGED)
    game.until_shown("the first shot clears its pair", "shot-1-cleared", unlike=[(aimed, first[1])])
    aimed = shoot(game, 2, second[0], lambda picture: True)
    game.until("the won level goes into the player's profile", lambda: files.level_completed(1))
    game.point(PARKED)
    return game.until_shown("the results show with their menu", "results",
                            unlike=[(aimed, RESULTS_MAIN_MENU_BOX), (aimed, RESULTS_TABLE_BOX)])


def first_run(game, files):
    prompt = watch_start(game, name_prompt_in)
    enter_as_new_player(game, NAME)
    game.point(PARKED)
    title = game.until_shown("the title screen shows", "title", unlike=[(prompt, TITLE_PLAY_BOX)])

    press(game, TITLE_OPTIONS)
    options = game.until_shown("the options screen shows", "options",
                               unlike=[(title, box) for box in OPTIONS_BOXES])
    for point in (OPTIONS_MUSIC, OPTIONS_SOUND, OPTIONS_COLOUR_BLIND):
        press(game, point)
    changed = game.until_shown("the options show the new volumes and colour-blind marbles", "options-changed",
                               unlike=[(options, box) for box in OPTIONS_BOXES])
    press(game, SIDE_SCREEN_OK)
    game.until_shown("the options' OK leads back to the title screen", "title-after-options",
                     like=[(title, TITLE_PLAY_BOX)])

    press(game, TITLE_PLAY)
    game.until("the level selection writes the player's completed levels", files.completed.exists)
    selection = game.until_shown("the level selection shows", "level-selection",
                                 unlike=[(title, SELECT_BUTTONS_BOX)])
    win_first_level(game, files, selection)

    press(game, RESULTS_MAIN_MENU)
    game.until_shown("the results' main menu leads back to the title screen", "back-at-title",
                     like=[(title, TITLE_PLAY_BOX), (title, TITLE_WELCOME_BOX)])
    game.quit_in_order()
    files.check_kept("after the first run")
    return title, changed, selection


def second_run(game, files, title, changed, selection):
    def title_like(picture):
        return all(picture.difference(title, box) <= CHANGED for box in (TITLE_PLAY_BOX, TITLE_WELCOME_BOX))

    # The player is kept: the title comes without the name prompt and greets them.
    started = watch_start(game, lambda picture: name_prompt_in(picture) or title_like(picture))
    if name_prompt_in(started):
        raise StepFailed("the second start asks for a name again")
    game.until_shown("the title screen greets the player", "title",
                     like=[(title, TITLE_PLAY_BOX), (title, TITLE_WELCOME_BOX)])

    press(game, TITLE_OPTIONS)
    game.until_shown("the options show the volumes and colour-blind marbles kept", "options",
                     like=[(changed, box) for box in OPTIONS_BOXES])
    press(game, SIDE_SCREEN_OK)
    game.until_shown("the options' OK leads back to the title screen", "title-after-options",
                     like=[(title, TITLE_PLAY_BOX)])

    press(game, TITLE_PLAY)
    game.until_shown("the level selection shows the first level's awards", "level-selection",
                     like=[(selection, SELECT_BUTTONS_BOX)], unlike=[(selection, SELECT_TROPHIES_BOX)])
    press(game, SELECT_BACK)
    game.until_shown("the level selection's Back leads to the title screen", "back-at-title",
                     like=[(title, TITLE_PLAY_BOX)])
    press(game, TITLE_EXIT)
    status = game.end()
    if status != 0:
        raise StepFailed(f"the title's Exit ended the game with status {status}")
    files.check_kept("after the second start")


def test(run):
    home = run.work / "home"
    home.mkdir()
    files = Files(home)
    folder = fixture_folder(run.folder, run.work / "game")
    kept = first_run(run.game(Game(folder, home)), files)
    second_run(run.game(Game(folder, home, run="second-start")), files, *kept)


def main():
    return run_script("whole-game", test, "A new player's run from the splash to a won level and back was kept "
                      "whole for the next start.")


if __name__ == "__main__":
    sys.exit(main())
