#!/usr/bin/env python3
"""The game's system alerts under hostile moments, each case on an X server of its own (Xvfb).

A player's file is damaged, so the game starts with the alert "This player file is damaged" up:
- SIGTERM while the alert is up ends the game in order with status 0, the alert gone with it.
- The X server ends while the alert is up: the game ends (any status) and leaves no process.
- kill -9 of the game while the alert is up leaves no alert process, and the next start greets the player:
  the fresh file was written, and the damaged one kept aside, before the alert showed (so too when the X
  server ends).
- With a home folder 4,000 characters long on an 800 x 600 screen, the alert (its lines wrapped, the path
  shortened in the middle) lies wholly inside the screen; the screenshot is kept and its box is looked for in
  it.
A player's file the game cannot read (a folder in its place; mode 000 too unless run as root, who reads it):
an alert says so, and after it and an orderly end the file is where and as it was, with nothing set aside.
The level's save fails as the level is won: Return typed while the alert "... could not be saved" is up but
the game's window has the keyboard, then OK clicked, leaves the results on screen.

Screenshots and the game's output are kept in the test's folder, which is left in place (and named) when a
step fails.

Usage: alerts.py GAME_FOLDER [CASE ...]   (the cases by their function names; all when none is named)
"""

import itertools
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from game_driver import (CHANGED, SLOWNESS, TITLE_PLAY_BOX, WAIT, Game, Picture, StepFailed, enter_as_new_player,
                         home_env, name_prompt_in)
from screen_grab import grab_screen
from test_run import run_script
from x_server import XServer
from whole_game import (CANNON_BOX, PARKED, RESULTS_MAIN_MENU_BOX, RESULTS_TABLE_BOX, SELECT_PLAY, SHOTS,
                        TITLE_WELCOME_BOX, Files, fixture_folder, press, shoot)

NAME = "Anna"
KEPT_GRABS = 8  # grabs that must all still show the results after the alert
TITLE_PLAY, SELECT_BUTTONS_BOX = (400, 243), (260, 530, 540, 555)
BOX_BACKGROUND, BUTTON_BORDER = (56, 54, 53), (140, 135, 129)  # SDL's box, drawn in its default colours
BUTTON_HALF_WIDTH = 20  # half of the OK button's label, at least
LIT_LABEL = 1.0  # mean difference in the button when its label is lit
LONG_PATH = 4000  # characters of the home folder whose path the alert must fit on the screen
greeting = []  # the title screen that greets the player


def start_quietly(run, home):
    """A start that may show an alert before any window of its own: the game's process only."""
    return run.process(subprocess.Popen(["./glassfall"], cwd=run.folder, env=home_env(home),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))


def descendants(pid):
    """The processes below PID, by walking the parent links of every process."""
    parents = {}
    for stat in pathlib.Path("/proc").glob("[0-9]*/stat"):
        try:
            fields = stat.read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        parents[int(stat.parent.name)] = int(fields[1])
    found, frontier = set(), {pid}
    while frontier:
        frontier = {child for child, parent in parents.items() if parent in frontier} - found
        found |= frontier
    return found


def alive(pid):
    try:
        state = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[0]
    except OSError:
        return False
    return state != "Z"


def alerts():
    """The windows called Glassfall that are not the game's 800 x 600 window: each one's id and geometry."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    found = [(window, tuple(int(number) for number in geometry)) for window, *geometry in
             re.findall(r'^\s*(0x[0-9a-f]+) "Glassfall":.*?(\d+)x(\d+)\+(-?\d+)\+(-?\d+)', tree, re.MULTILINE)]
    return [(window, geometry) for window, geometry in found if geometry[:2] != (800, 600)]


def alert_windows():
    """The geometry of each alert window."""
    return [geometry for _, geometry in alerts()]


def until(what, probe, wait=WAIT):
    deadline = time.monotonic() + wait
    while time.monotonic() < deadline:
        result = probe()
        if result:
            return result
        time.sleep(0.05)
    raise StepFailed(f"timed out waiting until {what}")


def alert_up(process):
    """Waits for the alert and for the process that shows it, below the game; returns that process set."""
    until("the alert shows", alert_windows)
    if process.poll() is not None:
        raise StepFailed(f"the game ended (status {process.returncode}) with its alert up")
    return until("the alert's process runs below the game", lambda: descendants(process.pid))


# The game ends at once on either; this long only tells a hang from a busy machine.
END_GUARD = 20.0


def ended(process, what):
    seconds = END_GUARD * SLOWNESS
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        raise StepFailed(f"{what}: the game still runs {seconds} s later")


def no_process_left(processes, what):
    # The alert's processes end at once with the game; a moment for the kernel to reap them.
    try:
        until("the alert's processes are gone", lambda: not any(alive(pid) for pid in processes), wait=2.0 * SLOWNESS)
    except StepFailed:
        raise StepFailed(f"{what}: processes are left behind: {sorted(p for p in processes if alive(p))}")


def player_home(run, home):
    """A home with one player, made by the real game; its title screen greeting the player is kept."""
    game = run.game(Game(run.folder, home))
    enter_as_new_player(game, NAME)
    game.point(PARKED)
    greeting.append(game.settle("the title screen greets the new player"))
    game.quit_in_order()
    shutil.rmtree(game.shots)
    return home


def damaged_copy(player, home):
    """A copy of the player's home with the player's file cut short, as a killed save could leave it."""
    shutil.copytree(player, home, symlinks=True)
    profile = Files(home).profile
    profile.write_bytes(profile.read_bytes()[:8])
    return home


def sigterm_with_alert_up(run, player):
    with XServer(1024, 768):
        home = damaged_copy(player, run.work / "sigterm")
        game = start_quietly(run, home)
        below = alert_up(game)
        game.send_signal(signal.SIGTERM)
        status = ended(game, "SIGTERM with the alert up")
        if status != 0 or not (Files(home).settings.parent / "goodexit.dat").exists():
            raise StepFailed(f"SIGTERM with the alert up ended the game with status {status}, not in order")
        no_process_left(below, "SIGTERM with the alert up")


def player_kept(home, what):
    """The damaged file kept aside and a fresh one in its place, as they must be while the alert is up."""
    files = Files(home)
    if files.level_record(1) is None or not files.profile.with_name(files.profile.name + ".damaged").is_file():
        raise StepFailed(f"{what}: the player's fresh file and the damaged one kept aside are not both there")


def x_server_ends_with_alert_up(run, player):
    with XServer(1024, 768) as server:
        home = damaged_copy(player, run.work / "x-server-ends")
        game = start_quietly(run, home)
        below = alert_up(game)
        server.take_away()
        ended(game, "the X server's end with the alert up")
        no_process_left(below, "the X server's end with the alert up")
    player_kept(home, "the X server's end with the alert up")


def killed_with_alert_up(run, player):
    with XServer(1024, 768):
        home = damaged_copy(player, run.work / "killed")
        game = start_quietly(run, home)
        below = alert_up(game)
        game.kill()
        game.wait()
        no_process_left(below, "kill -9 of the game with the alert up")
        if alert_windows():
            raise StepFailed("the alert is still on the screen after the game was killed")
        player_kept(home, "kill -9 of the game with the alert up")
        # The next start goes on to the title screen greeting the player, with no alert and no name prompt.
        again = run.game(Game(run.folder, home, "after-kill"))
        again.point(PARKED)

        def greets(picture):
            return all(picture.difference(greeting[0], box) <= CHANGED for box in (TITLE_PLAY_BOX, TITLE_WELCOME_BOX))

        title = again.watch("the next start's title screen shows", "next-start",
                            lambda picture, _: name_prompt_in(picture) or greets(picture))
        if name_prompt_in(title):
            raise StepFailed("the next start asks for a name: the player was lost")
        if alert_windows():
            raise StepFailed("the next start shows an alert")
        again.quit_in_order()


def unreadable_player_left_alone(run, player):
    """A player's file the game cannot read is named in an alert and left where and as it is. Root reads a
    file of mode 000, so a folder where the file lies stands in for it there."""
    def folder_in_place(profile):
        profile.unlink()
        profile.mkdir()

    cases = [("folder", folder_in_place)]
    if os.geteuid() != 0:
        cases.append(("mode-000", lambda profile: profile.chmod(0)))
    for name, make_unreadable in cases:
        with XServer(1024, 768):
            home = run.work / f"unreadable-{name}"
            shutil.copytree(player, home, symlinks=True)
            profile = Files(home).profile
            make_unreadable(profile)
            before = profile.lstat()
            game = start_quietly(run, home)
            alert_up(game)
            (home / "alert.png").write_bytes(screen_picture().png())
            window, _ = alerts()[0]
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
            subprocess.run(["xdotool", "key", "Return"], check=True)
            until("the alert closes", lambda: not alert_windows(), wait=5.0 * SLOWNESS)
            game.send_signal(signal.SIGTERM)
            if ended(game, f"SIGTERM after the alert of an unreadable file ({name})") != 0:
                raise StepFailed(f"the game with an unreadable file ({name}) did not end in order")
        after = profile.lstat()
        if (after.st_ino, after.st_mode, after.st_mtime_ns) != (before.st_ino, before.st_mode, before.st_mtime_ns):
            raise StepFailed(f"the unreadable player's file ({name}) was changed or replaced")
        if sorted(path.name for path in profile.parent.iterdir() if path.name.startswith(NAME + ".dat")) != [
                NAME + ".dat"]:
            raise StepFailed(f"the unreadable player's file ({name}) was set aside")


def long_path_fits(run, player):
    with XServer(800, 600):
        home = run.work / "long"
        while len(str(home)) < LONG_PATH:
            home = home / ("folder-" * 10)[:min(70, LONG_PATH - len(str(home)))]
        game = start_quietly(run, damaged_copy(player, home))
        alert_up(game)
        width, height, x, y = alert_windows()[0]
        if x < 0 or y < 0 or x + width > 800 or y + height > 600:
            raise StepFailed(f"the alert {width}x{height}+{x}+{y} leaves the 800 x 600 screen")
        corners = [(x + 4, y + 4), (x + width - 5, y + height - 5)]
        screen = until("the screenshot shows the alert's box in its corners", lambda: box_drawn(corners))
        (run.work / "long-path-alert.png").write_bytes(screen.png())
        game.send_signal(signal.SIGTERM)
        ended(game, "SIGTERM after the long path's alert")


def box_drawn(corners):
    """A grab of the screen where SDL's box colour lies at each of CORNERS, or None."""
    screen = screen_picture()
    return screen if all(screen.pixel(*at) == BOX_BACKGROUND for at in corners) else None


def screen_picture():
    """The whole screen, not a window of it."""
    return Picture(*grab_screen())


def return_typed_for_save_alert(run, _):
    with XServer(1024, 768):
        home = run.work / "save-fails"
        home.mkdir()
        files = Files(home)
        game = run.game(Game(fixture_folder(run.folder, run.work / "fixture"), home))
        enter_as_new_player(game, NAME)
        game.point(PARKED)
        title = game.grab("title")
        press(game, TITLE_PLAY)
        game.until("the level selection writes the player's completed levels", files.completed.exists)
        selection = game.until_shown("the level selection shows", "level-selection",
                                     unlike=[(title, SELECT_BUTTONS_BOX)])
        # A folder where the player's file lies: the save at the level's end cannot replace it.
        files.profile.unlink()
        files.profile.mkdir()
        press(game, SELECT_PLAY)
        (first, cleared), (second, _) = SHOTS
        aimed = shoot(game, 1, first, lambda picture: picture.difference(selection, CANNON_BOX) > CHANGED)
        game.until_shown("the first shot clears its pair", "shot-1-cleared", unlike=[(aimed, cleared)])
        aimed = shoot(game, 2, second, lambda picture: True)
        until("the alert that the save failed shows", alert_windows)
        # The box did not take the keyboard (as under a window manager that keeps the focus where it is):
        # the player's Return goes to the game's window, does nothing there, and OK is clicked.
        game.focus()
        subprocess.run(["xdotool", "key", "Return"], check=True)
        try:
            click_ok(*alerts()[0])
            until("the alert closes", lambda: not alert_windows(), wait=5.0 * SLOWNESS)
        except StepFailed:
            (home / "alert-left-open.png").write_bytes(screen_picture().png())
            raise
        game.point(PARKED)
        results = game.until_shown("the results show with their menu", "results",
                                   unlike=[(aimed, RESULTS_MAIN_MENU_BOX), (aimed, RESULTS_TABLE_BOX)])
        # Had the Return reached the game, the results would go on at once: a run of grabs must all show them.
        for _ in range(KEPT_GRABS):
            if game.grab("results-kept").difference(results, RESULTS_TABLE_BOX) > CHANGED:
                raise StepFailed("the results went on to the next level after the alert")
        game.stop()


def click_ok(window, box):
    """A click on the OK button of the box WINDOW, found by its border colour below the middle of the box."""
    width, height, x, y = box
    middle = x + width // 2
    grab = screen_picture()
    border = [row for row in range(y + height // 2, y + height) if grab.pixel(middle, row) == BUTTON_BORDER]
    if not border:
        raise StepFailed("the alert shows no OK button")
    # The box takes a click only on the button it has lit under the pointer (its label turns yellow): the
    # click waits for that light.
    button = (middle - BUTTON_HALF_WIDTH, border[0], middle + BUTTON_HALF_WIDTH, border[-1])
    # A box that is shown but not yet listening misses the pointer's arrival, and a pointer at rest sends
    # nothing more: each look moves it by a pixel, so that the box hears it once it listens.
    centre = (border[0] + border[-1]) // 2
    nudges = itertools.cycle((0, 1))

    def lit():
        subprocess.run(["xdotool", "mousemove", str(middle + next(nudges)), str(centre)], check=True)
        return screen_picture().difference(grab, button) > LIT_LABEL

    # The box lights a button only while it holds the keyboard, and giving it to the game's window took that
    # from a box already listening. A click on a window gives it the keyboard under a window manager; with
    # none, the test gives it.
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    until("the OK button lights under the pointer", lit)
    subprocess.run(["xdotool", "click", "1"], check=True)


def test(run):
    chosen = set(sys.argv[2:])
    with XServer(1024, 768):
        player = player_home(run, run.work / "player")
    for case in (sigterm_with_alert_up, x_server_ends_with_alert_up, killed_with_alert_up, long_path_fits,
                 return_typed_for_save_alert, unreadable_player_left_alone):
        if chosen and case.__name__ not in chosen:
            continue
        run.case(case, run, player)


def main():
    return run_script("alerts", test, "Every alert ended with the game, kept to the screen, and kept its keys from "
                      "the game.")


if __name__ == "__main__":
    sys.exit(main())
