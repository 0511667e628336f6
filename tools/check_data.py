#!/usr/bin/env python3
"""Checks the shipped text files of the data folder against the rules the game reads them by.

Usage: check_data.py DATA_FOLDER

Checks default.ini, resources/imdb.ini, resources/globals.ini and text/gametext.txt, and that the local
pages exist. Every fault is printed as "file:line: message"; the exit status is 1 when any was found.
"""

import os
import re
import sys

from datagen import marble_colours

SETTINGS_KEYS = ("VERSION NO", "FULL SCREEN", "SOUND", "MUSIC", "SPEECH", "SOUND VOLUME", "MUSIC VOLUME",
                 "SPEECH VOLUME", "FADE", "PARTICLES", "PORTAL SPLASH", "PORTAL SPLASH2", "INTRO", "VSYNC",
                 "DRIVER", "SOUND DRIVER", "FULL SCREEN PROCESS PRIORITY", "FULL SCREEN THREAD PRIORITY",
                 "WINDOWED PROCESS PRIORITY", "WINDOWED THREAD PRIORITY", "PROFILE NAME", "REGION", "SUB-REGION")

IMAGES = ("levelFree", "levelWall", "levelWallBottom", "levelWallBottomLeft", "levelWallBottomRight",
          "levelWallTop", "levelWallTopLeft", "levelWallTopRight", "levelWallLeft", "levelWallRight",
          "levelCannon", "levelCornerTopLeft", "levelCornerTopRight", "levelCornerBottomLeft",
          "levelCornerBottomRight", "levelBallWallBottom", "levelBallWallTop", "levelBallWallLeft",
          "levelBallWallRight", "levelCompleteBack", "levelComplete", "trophyGold", "trophySilver",
          "awardGoldTime", "awardGoldShots", "awardGoldScore", "awardSilverTime", "awardSilverShots",
          "awardSilverScore", "achievementback", "maskLevelWall", "levelCannonBase", "levelCannonRamp", "levelCannonTopBack",
          *marble_colours.picture_names(marble_colours.read()), "ballsmall", "wallsmall", "topmenu")

INT_KEYS = ("LevelStartX", "LevelStartY", "LevelWidth", "LevelHeight", "TileWidth", "TileHeight", "ballWidth",
            "ballHeight", "BallDistanceWide", "BallDistanceDeep", "LevelBallsMoveDistance", "tmpInt",
            "LevelSelectNumVisibleBallLines", "RandomSeed", "ballFlyCounterLimit", "ResultsStartX",
            "ResultsStartY", "ResultsGapY", "ResultsStartX2", "StopDebug", "CollisionDistance")
FLOAT_KEYS = ("ballVelocity", "ballCollDistanceRight", "ballCollDistanceLeft", "ballCollDistanceTop",
              "ballCollDistanceBottom", "ballMoveSpeed", "ballCrashSizeMod", "tmpFloat", "tmpFloat2", "tmpFloat3",
              "tmpFloat4", "LeftToMove0", "LeftToMove1", "LeftToMove2")
STRING_KEYS = ("levelFile", "tmpString", "tmpString2")

TEXT_KEYS = ("Welcome", "Version", "Failed Read Directory", "Choose Player", "Player No More", "Player One Player",
             "Player Delete Player", "Enter Name", "Name Error", "Could Not Create File", "Wrong Save File",
             "Name Not Allowed", "Damaged Save File", "Save File Set Aside", "Unreadable Save File",
             "Save File Left", "Save Failed", "Player Name Refused",
             "Cells Field", "No levels", "Level Achievements", "Time Award", "Accuracy Award", "Score Award",
             "Gold Req", "Silver Req", "Score", "Balls Shot", "Time", "Goal", "Exit Message 1", "Exit Message 2",
             "Restart Game", "Options Music Field", "Options Sound Field", "Options Fullscreen Field",
             "Options Color Field", "Help Message", "Deadlock", "Marbles cleared", "Marbles shot",
             "Biggest Chain Breaker", "Longest combo", "Achievements", "SilverAward", "GoldAward", "TrophyTime",
             "TrophyBalls", "TrophyScore", "Chain Text 1", "Chain Text 2", "Chain Text 3", "Chain Text 4",
             "Combo Level 1", "Combo Level 2", "Combo Level 3", "Combo Level 4", "Combo Level 5")
# Texts that run straight into a number or a name on screen, so their trailing blank matters.
TRAILING_BLANK = ("Welcome", "Version", "Gold Req", "Silver Req", "Score", "Balls Shot", "Time", "SilverAward",
                  "GoldAward")
# Texts drawn as one line: a line break inside would not start a new line.
MULTI_LINE = ("No levels", "Help Message")

SCREEN_W, SCREEN_H, TOP_BAR = 800, 600, 36
THUMB_W, THUMB_H = 759, 579  # board pixels a level thumbnail can hold


class Report:
    def __init__(self):
        self.faults = []

    def add(self, path, line, message):
        self.faults.append("%s:%d: %s" % (path, line, message))


def stream_lines(path):
    """8-bit lines as the game's stream reader gives them: split at LF or NUL, every CR dropped."""
    with open(path, "rb") as stream:
        text = stream.read().decode("latin-1")
    return re.split("[\n\0]", text.replace("\r", ""))


def check_settings(path, report):
    with open(path, "rb") as stream:
        data = stream.read()
    if data.startswith(b"\xef\xbb\xbf"):
        report.add(path, 1, "starts with a byte-order mark, which would become part of the first key")
    lines = [line for line in data.decode("utf-8").replace("\r", "").split("\n") if line]
    keys = [line.split("=", 1)[0] for line in lines]
    if tuple(keys) != SETTINGS_KEYS:
        report.add(path, 1, "keys differ from the settings in their order: %s" % ", ".join(keys))
    for number, line in enumerate(lines, 1):
        if "=" not in line or " =" in line or "= " in line:
            report.add(path, number, "'%s' is not KEY=value without blanks around '='" % line)
    if "FULL SCREEN=0" not in lines:
        report.add(path, 1, "the game must start windowed: FULL SCREEN=0")


def check_imdb(path, report):
    lines = [line.lower() for line in stream_lines(path)]
    if "[image files]" not in lines:
        report.add(path, 1, "no [image files] line")
        return
    start = lines.index("[image files]") + 1
    names = []
    for number in range(start, len(lines)):
        line = lines[number]
        if line == "[end]":
            break
        if "[end]" in line or "[animations]" in line:
            report.add(path, number + 1, "a section marker inside a line ends the image section early")
            break
        if line.startswith("image ="):
            names.append(line.split("=", 1)[1].strip())
        elif line.strip():
            report.add(path, number + 1, "'%s' is not an 'image = file' entry" % line)
    else:
        report.add(path, len(lines), "the image section has no [end] line")
    for image in IMAGES:
        if image.lower() + ".png" not in names:
            report.add(path, 1, "no entry for %s.png" % image)
    for name in names:
        if name != name.lower() or "/" in name:
            report.add(path, 1, "file name %s must be a lower-case name inside the graphics folder" % name)


def parse_globals(path):
    """(section, key, value, line) items as the tuning reader splits them."""
    lines = stream_lines(path)
    items, section = [], "int"
    for number, line in enumerate(lines[1:], 2):
        if section == "int" and "=" not in line and "[FLOAT]" in line:
            section = "float"
            continue
        if section == "float" and "[STRING]" in line:
            if "=" in line:
                items.append(("float",) + split_item(line) + (number,))
            section = "string"
            continue
        if "=" in line:
            items.append((section,) + split_item(line) + (number,))
    return items


def split_item(line):
    line = line.replace(" =", "=").replace("= ", "=")
    key, value = line.split("=", 1)
    return key, value


def check_globals(path, levels_folder, report):
    items = parse_globals(path)
    values = {}
    for section, keys, kind in (("int", INT_KEYS, int), ("float", FLOAT_KEYS, float), ("string", STRING_KEYS, str)):
        for key in keys:
            found = [(value, line) for s, k, value, line in items if s == section and k.lower() == key.lower()]
            if not found:
                report.add(path, 1, "no key %s in the %s section" % (key, section))
                continue
            value, line = found[0]
            try:
                values[key] = kind(value)
            except ValueError:
                report.add(path, line, "%s = %s is not a%s %s value" % (key, value, "n" if section == "int" else "",
                                                                         section))
    if len(values) == len(INT_KEYS) + len(FLOAT_KEYS) + len(STRING_KEYS):
        check_geometry(path, values, levels_folder, report)


def check_geometry(path, v, levels_folder, report):
    for key in ("TileWidth", "TileHeight", "LevelWidth", "LevelHeight", "ballWidth", "ballHeight",
                "LevelBallsMoveDistance", "ResultsGapY"):
        if v[key] <= 0:
            report.add(path, 1, "%s must be above 0: it is a size or a divisor" % key)
    for key in ("ballVelocity", "ballMoveSpeed", "ballCrashSizeMod"):
        if v[key] <= 0:
            report.add(path, 1, "%s must be above 0" % key)
    if any(v[key] <= 0 for key in ("TileWidth", "TileHeight", "LevelWidth", "LevelHeight")):
        return
    left, top = v["LevelStartX"] - v["TileWidth"] // 2, v["LevelStartY"] - v["TileHeight"] // 2
    right, bottom = left + v["LevelWidth"] * v["TileWidth"], top + v["LevelHeight"] * v["TileHeight"]
    if left < 0 or right > SCREEN_W or top < TOP_BAR or bottom > SCREEN_H:
        report.add(path, 1, "the board (%d..%d, %d..%d) must lie on the screen below the top bar"
                   % (left, right, top, bottom))
    if v["LevelWidth"] * v["TileWidth"] > THUMB_W or v["LevelHeight"] * v["TileHeight"] > THUMB_H:
        report.add(path, 1, "the board is larger than a level thumbnail can show")
    if v["BallDistanceWide"] * 2 != v["TileWidth"] or v["TileWidth"] != v["TileHeight"]:
        report.add(path, 1, "marbles along a wall must sit two to a square tile")
    bond = max(v["ballWidth"], v["ballHeight"]) + 1
    if (v["BallDistanceWide"] ** 2 + v["BallDistanceDeep"] ** 2) ** 0.5 > bond:
        report.add(path, 1, "marbles of neighbouring lines would not touch")
    if v["ballVelocity"] >= int(v["ballWidth"] * 0.3):
        report.add(path, 1, "a shot would step past a wall edge between two wall probes")
    slide = v["LevelBallsMoveDistance"] + v["LeftToMove1"]
    if slide != v["BallDistanceDeep"] or v["LeftToMove1"] != v["LeftToMove2"] or v["LeftToMove0"] > 0:
        report.add(path, 1, "later slides must move the wall exactly one line deep and the first one tile")
    first_level = os.path.abspath(os.path.join(os.path.dirname(path), v["levelFile"]))
    if os.path.dirname(first_level) != os.path.abspath(levels_folder) or not os.path.isfile(first_level):
        report.add(path, 1, "levelFile %s does not name a file of the levels folder" % v["levelFile"])


def check_text(path, report):
    with open(path, "rb") as stream:
        data = stream.read()
    if data.startswith(b"\xef\xbb\xbf"):
        data = data[3:]
    lines = data.decode("utf-8").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    lines = [line[:-1] if line.endswith("\r") else line for line in lines]
    table, number = {}, 0
    while number < len(lines):
        if lines[number].upper() != "[TEXT]":
            report.add(path, number + 1, "expected a [TEXT] header line")
            return
        start = number + 1
        end = start
        while end < len(lines) and not lines[end].startswith("["):
            end += 1
        if start == end:
            report.add(path, number + 1, "a [TEXT] header without a key")
        else:
            table[lines[start].upper()] = (lines[start + 1:end], start + 1)
        number = end
    for key in TEXT_KEYS:
        if key.upper() not in table:
            report.add(path, 1, "no text for the key %s" % key)
            continue
        value, line = table[key.upper()]
        if not value or value[-1] == "":
            report.add(path, line, "the text of %s is empty or ends in an empty line" % key)
        elif len(value) > 1 and key not in MULTI_LINE:
            report.add(path, line, "the text of %s is drawn as one line but has %d" % (key, len(value)))
        elif key in TRAILING_BLANK and not value[0].endswith(" "):
            report.add(path, line, "the text of %s runs into what follows it: it needs a trailing blank" % key)


def main(argv):
    if len(argv) != 1:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    data = argv[0]
    report = Report()
    levels = os.path.join(os.path.dirname(os.path.abspath(data)), "levels")
    check_settings(os.path.join(data, "default.ini"), report)
    check_imdb(os.path.join(data, "resources", "imdb.ini"), report)
    check_globals(os.path.join(data, "resources", "globals.ini"), levels, report)
    check_text(os.path.join(data, "text", "gametext.txt"), report)
    for page in ("welcome.html", "vantorel.html"):
        if not os.path.isfile(os.path.join(data, page)):
            report.add(os.path.join(data, page), 1, "missing local page")
    for fault in report.faults:
        print(fault)
    return 1 if report.faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
