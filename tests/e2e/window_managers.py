#!/usr/bin/env python3
"""The real game under a real window manager, switched between a window and full screen every way a
player can.

On an X server of the test's own, 1280 x 720 (wider than the logical screen, so full screen has bars),
with the window manager named on the command line: a new player; on the title, quick Alt+Return taps
(0 ms, as `xdotool key` types them) switch the mode and never leave the title; on the Options, Alt+Return
held as a person holds it, the window manager's own full-screen request (as its key binding makes it)
and the Options' full-screen box, SWITCHES times in all. After each switch the game still runs, its
window has the size of its mode, its picture (in full screen letterboxed between black bars) is the
Options screen with the box ticked as the mode is, and the settings say the mode; a window is back where it
was before the first switch. A burst of quick taps and Control+Q then end the game with status 0, and the
game's output holds no error of the X server's. Every settled screenshot is kept in the test's folder,
which is left in place (and named) when a step fails.

Usage: window_managers.py GAME_FOLDER WINDOW_MANAGER
"""

import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from full_screen import (GEOMETRY, LOGICAL_H, LOGICAL_W, OPTIONS_FULL_SCREEN, PARKED, TITLE_OPTIONS, TITLE_PLAY_BOX,
                         LetterboxedGame, letterbox, screen_size, window_facts, window_geometry)
from full_screen_switches import settled, unlike_cells
from game_driver import CHANGED, StepFailed, enter_as_new_player
from screen_grab import grab
from test_run import run_script
from x_server import XServer

SCREEN = (1280, 720)
NAME = "Anna"
TAPS = 4  # quick Alt+Return taps on the title
BURST = 30  # quick Alt+Return taps typed at once before the end
# The Options' switches, in turn: Alt+Return held five times for each request of the window manager and
# each click on the box, 50 + 10 + 10 in all.
ROUND = ("keys",) * 5 + ("window manager", "box")
ROUNDS = 10
SWITCHES = ROUNDS * len(ROUND)
HOLD = "0.1"  # seconds a person holds Alt+Return
BLACK = 8.0  # mean brightness of a bar beside the letterboxed screen
PARK_TRIES = 5
first_place = []  # where the window lay before the first switch


def hold_alt_return(game):
    game.focus()
    subprocess.run(["xdotool", "keydown", "alt", "keydown", "Return", "sleep", HOLD, "keyup", "Return",
                    "keyup", "alt"], check=True)


def ask_window_manager(game, full_screen):
    subprocess.run(["wmctrl", "-i", "-r", game.window, "-b", ("add" if full_screen else "remove") + ",fullscreen"],
                   check=True)


def bar_brightness(width, height):
    """The mean brightness of the bars on either side of the letterboxed logical screen."""
    x, _, _ = letterbox(width, height)
    bars = [grab(left, 0, int(x) - 1, height) for left in (0, width - int(x) + 1)]
    return max(sum(bar) / max(len(bar), 1) for bar in bars)


def settings_say(home, full_screen):
    settings = home / "share" / "Vantorel Games" / "Glassfall" / "Glassfall.ini"
    return f"FULL SCREEN={1 if full_screen else 0}" in settings.read_text(encoding="latin-1").upper()


def placement(game):
    """The game's window as the pointer's place in it depends on: which one, where, how large, and shown."""
    window = game.find_window()
    if window is None:
        return None
    try:
        facts = window_facts(window)
    except subprocess.CalledProcessError:  # gone since it was found
        return None
    return (window, *(facts[name] for name in GEOMETRY), facts["Map State"])


def parked_at_rest(game, what, name):
    """The settled picture with the pointer parked. The window manager may still move, map or replace the
    window after the game has taken the mode, which leaves the parked pointer elsewhere in it; the pointer
    is then parked again."""
    for _ in range(PARK_TRIES):
        before = placement(game)
        game.point(PARKED)
        picture = settled(game, what, name)
        after = placement(game)
        if before is not None and before == after and before[-1] == "IsViewable":
            return picture
        print(f"{what}: the window was still moving ({before} -> {after}); parked again", flush=True)
        game.window = game.find_window() or game.window
    raise StepFailed(f"{what}: the window still moved after {PARK_TRIES} parkings of the pointer")


def check_mode(game, home, full_screen, what, name, expected=None):
    """Waits until the window and the settings have taken the mode; returns the settled picture, which must
    match EXPECTED when given. A window must lie where the first one lay."""
    size = screen_size() if full_screen else (LOGICAL_W, LOGICAL_H)
    game.until_sized(f"{what} gives the size {size}", size)
    game.until(f"the settings say the mode after {what}", lambda: settings_say(home, full_screen))
    picture = parked_at_rest(game, f"{what} comes to rest", name)
    if not full_screen:
        place = window_geometry(game.window)[:2]
        if place != first_place[0]:
            raise StepFailed(f"after {what} the window lies at {place}, not at {first_place[0]} where it was")
    if expected is not None:
        unlike = unlike_cells(picture, expected)
        if unlike:
            raise StepFailed(f"after {what} the picture is not the Options of its mode in {len(unlike)} cells: "
                             f"{', '.join(unlike[:6])}")
    if full_screen:
        brightness = bar_brightness(*size)
        if brightness > BLACK:
            raise StepFailed(f"after {what} the bars beside the logical screen are not black ({brightness:.1f})")
    return picture


def taps_on_the_title(game, home):
    title = settled(game, "the title screen is at rest", "title")
    first_place[:] = [window_geometry(game.window)[:2]]
    for tap in range(1, TAPS + 1):
        full_screen = tap % 2 == 1
        game.focus()
        subprocess.run(["xdotool", "key", "alt+Return"], check=True)
        picture = check_mode(game, home, full_screen, f"quick tap {tap}", f"tap-{tap:02d}")
        if picture.difference(title, TITLE_PLAY_BOX) > CHANGED:
            raise StepFailed(f"quick tap {tap} of Alt+Return left the title screen")
    return title


def switches_in_the_options(game, home, title):
    game.click(TITLE_OPTIONS)
    game.point(PARKED)
    game.watch("the Options show", "options-coming",
               lambda picture, _: picture.difference(title, TITLE_PLAY_BOX) > CHANGED)
    expected = {False: check_mode(game, home, False, "the Options' opening", "options-window")}
    full_screen = False
    switch = 0
    for _ in range(ROUNDS):
        for way in ROUND:
            switch += 1
            full_screen = not full_screen
            if way == "keys":
                hold_alt_return(game)
            elif way == "window manager":
                ask_window_manager(game, full_screen)
            else:
                game.click(OPTIONS_FULL_SCREEN)
            where = "full-screen" if full_screen else "window"
            picture = check_mode(game, home, full_screen, f"switch {switch} by {way} to {where}",
                                 f"switch-{switch:02d}-{where}", expected.get(full_screen))
            expected.setdefault(full_screen, picture)


def play(game, home):
    # The pointer starts in the middle of the screen, over the name prompt's field.
    game.point(PARKED)
    enter_as_new_player(game, NAME)
    game.point(PARKED)
    title = taps_on_the_title(game, home)
    switches_in_the_options(game, home, title)
    # Many quick taps at once, the window manager remaking its frame at each, and Control+Q after them; two
    # taps within one pass of the game's loop count as one, so they may end in either mode.
    game.focus()
    subprocess.run(["xdotool", "key", *["alt+Return"] * BURST], check=True)
    # The window manager may still be remaking the window for the last taps; a Control+Q typed while the
    # window is unmapped goes to no window at all, so it waits until the window is shown and at rest.
    parked_at_rest(game, "the burst comes to rest", "burst")
    game.quit_in_order()
    output = (home / "game-output.txt").read_text().splitlines()
    refusals = [line for line in output if "X server" in line]
    if refusals:
        raise StepFailed(f"the game's output shows errors of the X server: {refusals[:3]}")


def main():
    manager = sys.argv[2]

    def test(run):
        with XServer(*SCREEN, window_manager=manager):
            # Stopped before its X server ends, which would otherwise end it first.
            game = run.game(LetterboxedGame(run.folder, run.work))
            try:
                play(game, run.work)
            finally:
                game.stop()

    return run_script(manager, test, f"Under {manager} the game took {TAPS} quick taps on the title, {SWITCHES} "
                      f"switches in the Options by keys, the window manager and the box, each letterboxed, and "
                      f"{BURST} quick taps, and ended in order with no error of the X server's.",
                      failed=f"FAILED under {manager}")


if __name__ == "__main__":
    sys.exit(main())
