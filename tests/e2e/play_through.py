#!/usr/bin/env python3
"""The real game as a new player meets it, driven by real X input under xvfb-run.

An empty home folder; the splash and the loading pass; the name prompt takes a typed name; the title screen;
the level selection; the first level; the in-game menu back to the title screen; Control+Q ends the game
with status 0 and the player's files written. A screenshot of every step is kept in the test's folder, which
is left in place (and named) when a step fails.

Usage: play_through.py GAME_FOLDER
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

WAIT = 90.0  # seconds a step may take, generous for the sanitizer build
NAME = "Anna"
# Window positions of the 800 x 600 game.
TITLE_PLAY = (400, 243)
SELECT_PLAY = (317, 542)
MENU_MAIN_MENU = (400, 543)
LEAVE_LEVEL_YES = (325, 347)
NAME_FIELD_ROW = 282
PLAY_BUTTON_BOX = (300, 228, 500, 258)


class StepFailed(Exception):
    pass


class Picture:
    """One grab of the game's window as RGB rows (taken from the whole screen: a grab of the window alone
    reads its colour channels wrongly under Xvfb)."""

    def __init__(self, window):
        xwd = subprocess.run(["xwd", "-silent", "-root"], capture_output=True, check=True).stdout
        screen = subprocess.run(["xwdtopnm"], input=xwd, capture_output=True, check=True).stdout
        left, top = window_position(window)
        window_part = subprocess.run(["pnmcut", str(left), str(top), "800", "600"], input=screen,
                                     capture_output=True, check=True).stdout
        # Some screen depths give 16 bits a channel.
        self.ppm = subprocess.run(["pamdepth", "255"], input=window_part, capture_output=True, check=True).stdout
        # Exactly one white-space byte ends the header: the pixels may start with bytes that look like more.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", self.ppm)
        if not header:
            raise StepFailed("the window grab is not a picture")
        self.width, self.height = int(header[1]), int(header[2])
        self.data = self.ppm[header.end():]

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.data[at:at + 3])

    def brightness(self):
        step = 997  # a sample of the pixels is enough
        values = self.data[::step]
        return sum(values) / max(len(values), 1)

    def difference(self, other, box):
        left, top, right, bottom = box
        total = count = 0
        for y in range(top, bottom, 3):
            for x in range(left, right, 3):
                total += sum(abs(a - b) for a, b in zip(self.pixel(x, y), other.pixel(x, y)))
                count += 3
        return total / max(count, 1)


def window_position(window):
    shown = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True,
                           check=True).stdout
    values = dict(line.split("=", 1) for line in shown.split())
    return int(values["X"]), int(values["Y"])


class Game:
    def __init__(self, folder, home):
        self.home = home
        self.shots = home / "screenshots"
        self.shots.mkdir(parents=True)
        env = dict(os.environ, HOME=str(home), XDG_DATA_HOME=str(home / "share"), ALSOFT_DRIVERS="null")
        self.log = open(home / "game-output.txt", "w")
        self.process = subprocess.Popen(["./glassfall"], cwd=folder, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.window = self.until("the window opens", self.find_window)
        subprocess.run(["xdotool", "windowfocus", self.window], check=False)
        self.step = 0

    def find_window(self):
        found = subprocess.run(["xdotool", "search", "--name", "^Glassfall$"], capture_output=True, text=True)
        return found.stdout.split()[0] if found.stdout.split() else None

    def until(self, what, probe):
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise StepFailed(f"the game ended (status {self.process.returncode}) while waiting until {what}")
            result = probe()
            if result:
                return result
            time.sleep(0.25)
        raise StepFailed(f"timed out waiting until {what}")

    def grab(self, name):
        picture = Picture(self.window)
        self.step += 1
        subprocess.run(["pnmtopng"], input=picture.ppm,
                       stdout=open(self.shots / f"{self.step:02d}-{name}.png", "wb"), check=True)
        return picture

    def click(self, point):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(point[0]), str(point[1])], check=True)
        time.sleep(0.2)
        # A press held for a while, as a hand makes it, so that every tick-based reader sees it.
        subprocess.run(["xdotool", "mousedown", "1"], check=True)
        time.sleep(0.15)
        subprocess.run(["xdotool", "mouseup", "1"], check=True)

    def keys(self, *keys):
        self.focus()
        subprocess.run(["xdotool", "key", "--delay", "100", *keys], check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)

    def focus(self):
        # The display may have been opened again (full screen, or the window after it) since the start.
        self.window = self.until("the window is there", self.find_window)
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=False)

    def settle(self, seconds=1.5):
        # Lets the screen fade of the change just asked for run to its end.
        time.sleep(seconds)

    def end(self):
        try:
            return self.process.wait(timeout=WAIT)
        finally:
            self.log.close()


def name_prompt_shown(game):
    try:
        picture = Picture(game.window)
    except (StepFailed, subprocess.CalledProcessError):
        return False  # the window is being opened again, or not drawn yet
    field_black = all(max(picture.pixel(x, NAME_FIELD_ROW)) < 8 for x in range(300, 500, 20))
    return field_black and picture.brightness() > 40


def play(game, home):
    writable = home / "share" / "Vantorel Games" / "Glassfall"
    profile = writable / "profiles" / f"{NAME}.dat"
    completed = writable / "profiles" / f"{NAME}lv.ini"

    game.until("the name prompt shows after the splash and the loading pass", lambda: name_prompt_shown(game))
    game.grab("name-prompt")
    game.focus()
    game.type(NAME)
    game.grab("name-typed")
    game.keys("Return")
    game.until("the new player's profile is written", profile.exists)
    game.settle()
    title = game.grab("title")
    if name_prompt_shown(game):
        raise StepFailed("the name prompt is still open")

    game.click(TITLE_PLAY)
    game.until("the level selection writes the player's completed levels", completed.exists)
    game.settle()
    selection = game.grab("level-selection")

    game.click(SELECT_PLAY)
    game.settle(3.0)
    level = game.grab("level")
    if level.difference(selection, (0, 0, 800, 600)) < 20:
        raise StepFailed("the level did not start: the screen still shows the level selection")

    game.keys("Escape")
    game.settle()
    game.grab("in-game-menu")
    game.click(MENU_MAIN_MENU)
    game.settle()
    game.grab("leave-question")
    game.click(LEAVE_LEVEL_YES)
    game.settle(3.0)
    back = game.grab("back-at-title")
    if back.difference(title, PLAY_BUTTON_BOX) > 25:
        raise StepFailed("the in-game menu's main menu did not lead back to the title screen")

    written_before_end = profile.stat().st_mtime_ns
    game.keys("ctrl+q")
    status = game.end()
    if status != 0:
        raise StepFailed(f"Control+Q ended the game with status {status}")
    settings = (writable / "Glassfall.ini").read_text(encoding="utf-8")
    if f"PROFILE NAME={NAME}" not in settings:
        raise StepFailed("the settings do not name the player")
    # The level begun is play the end of the run saves.
    if profile.stat().st_mtime_ns <= written_before_end:
        raise StepFailed("the end of the run did not save the player who started a level")


def main():
    folder = pathlib.Path(sys.argv[1])
    home = pathlib.Path(tempfile.mkdtemp(prefix="glassfall-play-through-"))
    game = None
    try:
        game = Game(folder, home)
        play(game, home)
    except (StepFailed, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
        print(f"FAILED: {failure}\nScreenshots and the game's output are kept in {home}")
        if game and game.process.poll() is None:
            game.process.kill()
        return 1
    shutil.rmtree(home)
    print("The game played through from the splash to a level and back, and ended in order.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
