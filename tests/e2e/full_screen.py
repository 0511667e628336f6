#!/usr/bin/env python3
"""The real game started in full screen, on X screens of two sizes, driven by real X input.

For each screen size the script runs itself under an X server of its own of that size: the settings file
says full screen before the first start; the splash, the loading pass and the name prompt show letterboxed
on the whole screen and take a typed name; the title screen; the options, where full screen is switched
off (an 800 x 600 window) and on again (the whole screen); back to the title; Control+Q ends the game with
status 0 and the settings still say full screen. The game window's picture is grabbed and scaled back to
the logical 800 x 600 screen, so that the same points and boxes serve in a window and in full screen.
Every step's screenshot is kept in the test's folder, which is left in place (and named) when a step fails.

Usage: full_screen.py GAME_FOLDER
"""

import pathlib
import re
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from game_driver import (OPTIONS_FULL_SCREEN, PARKED, SIDE_SCREEN_OK, TITLE_OPTIONS, TITLE_PLAY_BOX, Game,
                         Picture, StepFailed, enter_as_new_player, name_prompt_shown)
from screen_grab import GrabFailed, grab, ppm
from test_run import run_on_own_screens, run_script

SCREENS = ((1024, 768), (1664, 720))
NAME = "Anna"
LOGICAL_W, LOGICAL_H = 800, 600
SLIDERS_BOX = (356, 195, 556, 270)  # the options' volume sliders


GEOMETRY = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")


def window_facts(window):
    """What xwininfo says of WINDOW, by name ("Width", "Map State", ...): xwininfo, as xdotool counts a window
    manager's frame twice in the place of a window it holds."""
    shown = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, check=True).stdout
    return {name.strip(): value.strip() for name, value in
            (line.split(":", 1) for line in shown.splitlines() if line.count(":") == 1)}


def window_geometry(window):
    values = window_facts(window)
    return tuple(int(values[name]) for name in GEOMETRY)


def letterbox(width, height):
    """Where the logical screen lies in a window of WIDTH x HEIGHT: left, top and scale."""
    scale = min(width / LOGICAL_W, height / LOGICAL_H)
    return (width - LOGICAL_W * scale) / 2, (height - LOGICAL_H * scale) / 2, scale


def logical_picture(window):
    """A grab of the game's window, its logical screen scaled back to 800 x 600 (by pamscale: its mixing of
    pixels is what the tests' thresholds were set on)."""
    left, top, width, height = window_geometry(window)
    x, y, scale = letterbox(width, height)
    shown_w, shown_h = round(LOGICAL_W * scale), round(LOGICAL_H * scale)
    shown = grab(left + round(x), top + round(y), shown_w, shown_h)
    scaled = subprocess.run(["pamscale", "-width", str(LOGICAL_W), "-height", str(LOGICAL_H)],
                            input=ppm(shown_w, shown_h, shown), capture_output=True, check=True).stdout
    # Exactly one white-space byte ends the header: the pixels may start with bytes that look like more.
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", scaled)
    if not header:
        raise StepFailed("the window grab is not a picture")
    return Picture(int(header[1]), int(header[2]), scaled[header.end():])


class LetterboxedGame(Game):
    """The game as the driver runs it, its pictures and pointer in logical positions wherever the window is."""

    def picture(self):
        try:
            return logical_picture(self.window)
        except (StepFailed, GrabFailed, subprocess.CalledProcessError, KeyError):
            self.window = self.find_window() or self.window
            return None

    def point(self, point):
        self.focus()
        _, _, width, height = window_geometry(self.window)
        x, y, scale = letterbox(width, height)
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(round(x + point[0] * scale)),
                        str(round(y + point[1] * scale))], check=True)

    def size(self):
        return window_geometry(self.window)[2:]

    def until_sized(self, what, size):
        def sized():
            self.window = self.find_window() or self.window
            try:
                return self.size() == size
            except (subprocess.CalledProcessError, KeyError):
                return False
        self.until(what, sized)


def screen_size():
    shown = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True, check=True).stdout
    width, height = shown.split()
    return int(width), int(height)


def press(game, point):
    game.click(point)
    game.point(PARKED)


def toggle_full_screen(game, options, size, when):
    press(game, OPTIONS_FULL_SCREEN)
    game.until_sized(f"the window is {when}", size)
    game.point(PARKED)
    game.until_shown(f"the options show {when}", f"options-{when.replace(' ', '-')}",
                     like=[(options, SLIDERS_BOX)])


def play(game, home):
    settings = home / "share" / "Vantorel Games" / "Glassfall" / "Glassfall.ini"
    screen = screen_size()
    game.until_sized("the game fills the screen", screen)
    game.until("the name prompt shows after the splash and the loading pass", lambda: name_prompt_shown(game))
    prompt = game.grab("name-prompt-full-screen")
    enter_as_new_player(game, NAME)
    game.point(PARKED)
    title = game.until_shown("the title screen shows in full screen", "title-full-screen",
                             unlike=[(prompt, TITLE_PLAY_BOX)])
    press(game, TITLE_OPTIONS)
    options = game.until_shown("the options screen shows", "options", unlike=[(title, SLIDERS_BOX)])
    toggle_full_screen(game, options, (LOGICAL_W, LOGICAL_H), "in a window")
    toggle_full_screen(game, options, screen, "in full screen")
    press(game, SIDE_SCREEN_OK)
    game.until_shown("the options' OK leads back to the title screen", "title-after-options",
                     like=[(title, TITLE_PLAY_BOX)])
    if game.size() != screen:
        raise StepFailed(f"the title is shown in a window of {game.size()}, not on the whole screen")
    game.quit_in_order()
    if "FULL SCREEN=1" not in settings.read_text(encoding="latin-1").upper():
        raise StepFailed("the settings no longer say full screen")


def full_screen_settings(folder, home):
    """The shipped settings with full screen on, written before the first start in HOME."""
    writable = home / "share" / "Vantorel Games" / "Glassfall"
    writable.mkdir(parents=True)
    shipped = (folder / "data" / "default.ini").read_text(encoding="latin-1")
    full, found = re.subn(r"(?m)^FULL SCREEN=0", "FULL SCREEN=1", shipped)
    if found != 1:
        raise StepFailed("the shipped settings hold no FULL SCREEN=0 to change")
    (writable / "Glassfall.ini").write_text(full, encoding="latin-1")


def run_on_this_screen():
    def test(run):
        full_screen_settings(run.folder, run.work)
        play(run.game(LetterboxedGame(run.folder, run.work)), run.work)

    return run_script("full-screen", test, f"On a screen of {screen_size()} the game started in full screen, left "
                      f"it and took it again, and ended in order.", failed=f"FAILED on a screen of {screen_size()}")


def main():
    return run_on_own_screens(__file__, run_on_this_screen, SCREENS)


if __name__ == "__main__":
    sys.exit(main())
