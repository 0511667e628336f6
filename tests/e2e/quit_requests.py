#!/usr/bin/env python3
"""Every way of asking the real game to end, under xvfb-run, each in a home folder of its own.

- A quick Control+Q tap at the title screen (xdotool's 12 ms delay, the Control key let go again within
  one pass of the game's loop) ends the game, every time of several starts.
- SIGTERM (a logout) during the start-up splash ends the game in order with status 0 within 5 s.
- SIGHUP (a closed terminal) at the title screen ends it in order with status 0, as SIGTERM and SIGINT do.
- Started with no display at all, the game ends at once with status 1 and says why on standard error.
- Started on a display of 256 colours or of 15 bits a pixel, it says in an alert, on standard error and in
  its error log that it cannot draw there and ends with status 1.
- A second copy started on the home of a running one says "Glassfall is already running." on standard
  error and in an alert, ends with status 0 and touches no file; the first one's changed settings survive.
- A start whose "Glassfall.lock" is a folder, a symbolic link to a file elsewhere or a pipe says why on
  standard error and in an alert, ends with status 1 (a pipe does not hold it in its start) and leaves
  every file of its folder, and the link's target, as they were.

An orderly end leaves "goodexit.dat" in the writable folder, which each start takes away; a killed game
leaves none. Screenshots and the
game's output are kept in the test's folder, which is left in place (and named) when a step fails.

Usage: quit_requests.py GAME_FOLDER
"""

import os
import pathlib
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from own_x_server import start_server
from game_driver import (OPTIONS_MUSIC, PARKED, SIDE_SCREEN_OK, SLOWNESS, TITLE_OPTIONS, TITLE_PLAY_BOX, Game,
                         StepFailed, enter_as_new_player, home_env, name_prompt_shown)
from test_run import run_script

TAPS = 5  # starts, each ended by one quick tap
TAP_DELAY = "12"  # ms of xdotool's delay for the chord
END_WAIT = 5.0 * SLOWNESS  # seconds in which a quit request ends the game
STARTUP_WAIT = 60.0  # seconds a start may take to its first alert, generous for the sanitizer build
ALREADY_RUNNING = "Glassfall is already running."
def writable(home):
    return home / "share" / "Vantorel Games" / "Glassfall"


def ended_in_order(game, what, wait=END_WAIT):
    """The game must end within WAIT seconds, with status 0 and the orderly end's marker."""
    try:
        status = game.process.wait(timeout=wait)
    except subprocess.TimeoutExpired:
        raise StepFailed(f"{what}: the game still runs {wait} s after the request")
    finally:
        game.log.close()
    if status != 0:
        raise StepFailed(f"{what}: the game ended with status {status}")
    if not (writable(game.home) / "goodexit.dat").exists():
        raise StepFailed(f"{what}: the game ended without its orderly end")


def tap_control_q(game):
    """Control and Q down, then both up, as a quick hand types the chord: the game mostly reads all four
    events in one pass of its loop, with Control already up again at the end of it."""
    game.focus()
    subprocess.run(["xdotool", "key", "--delay", TAP_DELAY, "ctrl+q"], check=True)


def new_player_at_title(game):
    """The first start in a home: the name prompt takes a name, then the title screen shows; its grab."""
    game.until("the name prompt shows", lambda: name_prompt_shown(game))
    prompt = game.grab("name-prompt")
    enter_as_new_player(game, "Tapper")
    game.point(PARKED)
    return game.until_shown("the title screen shows", "title", unlike=[(prompt, TITLE_PLAY_BOX)])


def quick_taps(run):
    home = run.work / "taps"
    game = run.game(Game(run.folder, home))
    title = new_player_at_title(game)
    for number in range(1, TAPS + 1):
        if number > 1:
            game = run.game(Game(run.folder, home, f"start-{number}"))
            game.until_shown("the title screen shows", "title", like=[(title, TITLE_PLAY_BOX)])
        tap_control_q(game)
        ended_in_order(game, f"a quick Control+Q tap at the title, start {number}")


def sigterm_during_splash(run):
    # The window opens with the splash, its first picture; a grab could miss a short splash on a slow machine,
    # so the signal goes as soon as the window is there.
    game = run.game(Game(run.folder, run.work / "sigterm"))
    game.until("the window opens with the splash", game.find_window, pause=0.02)
    game.process.send_signal(signal.SIGTERM)
    ended_in_order(game, "SIGTERM during the splash")


def sighup_at_title(run):
    game = run.game(Game(run.folder, run.work / "sighup"))
    new_player_at_title(game)
    game.process.send_signal(signal.SIGHUP)
    ended_in_order(game, "SIGHUP at the title")


def no_display(run):
    home = run.work / "no-display"
    home.mkdir()
    env = home_env(home, {name: value for name, value in os.environ.items()
                          if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")})
    try:
        done = subprocess.run(["./glassfall"], cwd=run.folder, env=env, capture_output=True, text=True,
                              timeout=END_WAIT)
    except subprocess.TimeoutExpired:
        raise StepFailed(f"with no display the game still runs after {END_WAIT} s")
    expected = "needs a graphical display: no display could be opened (DISPLAY is not set)."
    if done.returncode != 1 or expected not in done.stderr:
        raise StepFailed(f"with no display: status {done.returncode}, standard error {done.stderr!r}")
    if (home / "share").exists():
        raise StepFailed("with no display the game still made its writable folder")


def snapshot(folder):
    """Every file below FOLDER with its bytes and modification time."""
    return {path: (path.read_bytes(), path.stat().st_mtime_ns) for path in folder.rglob("*") if path.is_file()}


def glassfall_windows():
    """The top-level windows called Glassfall, as numbers (xdotool's search passes over SDL's alert box)."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    return [int(found[1], 16) for found in re.finditer(r'^\s*(0x[0-9a-f]+) "Glassfall"', tree, re.MULTILINE)]


def press_return_in_alert(first_window=None, shot=None):
    """The alert is the window called Glassfall that is not the first copy's; SHOT keeps a grab of it. It comes
    within a start's time."""
    deadline = time.monotonic() + STARTUP_WAIT
    while time.monotonic() < deadline:
        alerts = [window for window in glassfall_windows()
                  if first_window is None or window != int(first_window)]
        if alerts:
            if shot:
                time.sleep(0.5)  # the box draws its text after it maps
                grab = subprocess.run(["xwd", "-silent", "-root"], capture_output=True, check=True)
                shot.write_bytes(grab.stdout)
            subprocess.run(["xdotool", "windowfocus", "--sync", str(alerts[0])], check=False)
            subprocess.run(["xdotool", "key", "Return"], check=True)
            return
        time.sleep(0.1)
    raise StepFailed(f"no alert shows within {STARTUP_WAIT} s")


def two_starts(run):
    home = run.work / "two-starts"
    first = run.game(Game(run.folder, home))
    new_player_at_title(first)
    shown = first.grab("title")
    for point in (TITLE_OPTIONS, OPTIONS_MUSIC, SIDE_SCREEN_OK):
        first.click(point)
        first.point(PARKED)
        # The music slider's click changes little: a rest is enough there; a screen change must show first.
        since = None if point == OPTIONS_MUSIC else shown
        shown = first.settle(f"the click at {point} has its effect", since=since)
    settings = writable(home) / "Glassfall.ini"
    if "MUSIC VOLUME=80" not in settings.read_text(encoding="latin-1"):
        raise StepFailed("the first copy's Options did not change the music volume")
    before = snapshot(writable(home))

    second = run.process(subprocess.Popen(["./glassfall"], cwd=run.folder, env=home_env(home),
                                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True))
    press_return_in_alert(first.window)
    try:
        _, err = second.communicate(timeout=END_WAIT)
    except subprocess.TimeoutExpired:
        second.kill()
        raise StepFailed("the second copy still runs after its alert")
    # The sanitizer build may add its own report after the message.
    if second.returncode != 0 or not err.startswith(ALREADY_RUNNING + "\n"):
        raise StepFailed(f"the second copy: status {second.returncode}, standard error {err!r}")
    if snapshot(writable(home)) != before:
        raise StepFailed("the second copy changed the first one's files")

    first.grab("first-copy-after-the-second")
    tap_control_q(first)
    ended_in_order(first, "Control+Q in the first copy after the second")
    if "MUSIC VOLUME=80" not in settings.read_text(encoding="latin-1"):
        raise StepFailed("the first copy's changed music volume was lost")


def make_link(path, share):
    target = share / "elsewhere.txt"
    target.write_text("someone else's file\n")
    path.symlink_to(target)


LOCKS_NO_FILE = (
    ("folder", lambda path, _: path.mkdir(), "is a folder, not a file."),
    ("link", make_link, "is a symbolic link, not a file."),
    ("pipe", lambda path, _: os.mkfifo(path), "is a pipe, not a file."),
)


def entries(share):
    """Every entry below SHARE with its kind, bytes and modification time; a pipe is never opened."""
    found = {}
    for path in sorted(share.rglob("*")):
        info = path.lstat()
        content = path.read_bytes() if path.is_file() and not path.is_symlink() else b""
        found[path] = (info.st_mode, content, info.st_mtime_ns)
    return found


def refused_start(run, home, what, wait):
    """A start in HOME that ends after its alert, which Return closes: its status and standard error."""
    game = run.process(subprocess.Popen(["./glassfall"], cwd=run.folder, env=home_env(home),
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True))
    press_return_in_alert(shot=home / "alert.xwd")
    try:
        _, err = game.communicate(timeout=wait)
    except subprocess.TimeoutExpired:
        raise StepFailed(f"{what}: the game still runs after its alert")
    return game.returncode, err


def lock_is_no_file(run):
    for name, make, problem in LOCKS_NO_FILE:
        home = run.work / f"lock-{name}"
        lock = writable(home) / "Glassfall.lock"
        lock.parent.mkdir(parents=True)
        make(lock, home / "share")
        before = entries(home / "share")
        status, err = refused_start(run, home, f"a lock that is a {name}", END_WAIT)
        expected = f'Glassfall cannot start: its lock file "{lock}" {problem}\n'
        if status != 1 or not err.startswith(expected):
            raise StepFailed(f"a lock that is a {name}: status {status}, standard error {err!r}")
        if entries(home / "share") != before:
            raise StepFailed(f"a lock that is a {name}: the game changed a file of its folder")


def few_colours_display(run):
    """Displays of 256 colours and of 15 bits a pixel, which neither backend can draw on: an alert says so,
    and so do standard error and the error log (SDL's box may be unreadable there), and the game ends with
    status 1."""
    for depth in (8, 15):
        home = run.work / f"depth-{depth}"
        home.mkdir()
        server, display = start_server(f"1024x768x{depth}")
        shown = os.environ["DISPLAY"]
        os.environ["DISPLAY"] = display
        try:
            status, err = refused_start(run, home, f"on a {depth}-bit display", STARTUP_WAIT)
        finally:
            os.environ["DISPLAY"] = shown
            server.kill()
            server.wait()
        # SDL may know no pixel format of 256 colours, and then names no depth.
        refusal = "The game needs a graphical display: the display's colour depth"
        if status != 1 or f"Glassfall: {refusal}" not in err:
            raise StepFailed(f"on a {depth}-bit display: status {status}, standard error {err!r}")
        log = writable(home) / "ErrorLog.txt"
        if not log.is_file() or refusal not in log.read_text(encoding="latin-1"):
            raise StepFailed(f"on a {depth}-bit display the error log does not give the reason")


def test(run):
    for case in (no_display, few_colours_display, lock_is_no_file, sigterm_during_splash, sighup_at_title, quick_taps,
                 two_starts):
        run.case(case, run)


def main():
    return run_script("quit-requests", test, "Every quit request ended the game in order; a second copy, and a start "
                      "on a lock that is no file, left the files alone.")


if __name__ == "__main__":
    sys.exit(main())
