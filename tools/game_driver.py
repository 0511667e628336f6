"""Drives the real game with real X input, for the end-to-end test and the screen tour.

The game runs from its application folder with a home folder of the caller's choosing, so nothing of the
user's own is read or written; xdotool moves the pointer and presses keys in the game's window, and the
window is read off the whole screen. Needs a running X server (xvfb-run).
"""

import os
import signal
import subprocess
import time

from screen_grab import GrabFailed, grab, png, window_origin

WAIT = 90.0  # seconds a step may take, generous for the sanitizer build
# How many times slower than the normal build the game under test runs (`make test-asan` sets it): the times
# the game promises a player (an end within 2 s of a logout) stretch by it there, and only there.
SLOWNESS = float(os.environ.get("GLASSFALL_TEST_SLOWNESS", "1"))
WINDOW_W, WINDOW_H = 800, 600
# Mean differences a channel sample (0..255) between two grabs of one region: below STEADY the region is at
# rest (a fade or a slide has ended); above CHANGED it shows something else than before.
STEADY = 3.0
CHANGED = 20.0
# Two grabs compared for rest lie at least this far apart (in seconds): a game busy with a screen's start
# holds one frame meanwhile, and two grabs close together take that for a screen at rest. A sanitizer-built
# game on a busy machine was seen holding one for more than a second.
REST_SPAN = 0.45 if SLOWNESS == 1 else 2.5
LIT = 20.0  # mean brightness of a region that a fade has not darkened
WHOLE = (0, 0, WINDOW_W, WINDOW_H)
# The window in cells of 100 pixels: a screen is at rest when nearly all of them hold still over two grabs
# (a glowing heading or a sparkle may go on moving in a few; a fade moves them all).
CELLS = [(x, y, x + 100, y + 100) for y in range(0, WINDOW_H, 100) for x in range(0, WINDOW_W, 100)]
MOVING_CELLS = 8
NAME_FIELD_ROW = 282  # a row through the name prompt's text field
NAME_PANEL_ROW = 312  # a row through the prompt's lit panel, between the field and its button
NAME_PROMPT_BOX = (300, 270, 500, 330)  # the prompt's field and panel over the darkened title screen

# Window positions of the 800 x 600 game.
TITLE_PLAY, TITLE_HELP, TITLE_OPTIONS, TITLE_EXIT = (400, 243), (400, 301), (400, 359), (400, 417)
SIDE_SCREEN_OK = (400, 560)
# A slider's bar starts at x 356 and is 200 wide; 0 lies 22 in from its left end and 100 as far from its
# right.
OPTIONS_MUSIC = (503, 213)  # the music slider at 80 (the default is 25)
OPTIONS_FULL_SCREEN = (583, 314)
OPTIONS_COLOUR_BLIND = (583, 362)
SELECT_PLAY, SELECT_BACK = (317, 542), (481, 542)
# The in-game menu is opened with the button on the top bar: Escape is read there both while held and as
# a press, and on a busy machine one press of it was seen to open and close the menu at once.
MENU_BUTTON = (50, 22)
MENU_RESUME = (400, 268)
MENU_BACKGROUND = (400, 378)
MENU_MAIN_MENU = (400, 543)
LEAVE_LEVEL_YES = (325, 347)
RESULTS_MAIN_MENU = (400, 522)
PARKED = (780, 300)  # where the pointer lights no button of any screen
CORNER = (790, 590)  # where the pointer rests for a screenshot, in no button's way
# Regions (left, top, right, bottom) that tell the screens apart.
TITLE_PLAY_BOX = (300, 228, 500, 258)
SELECT_BUTTONS_BOX = (260, 530, 540, 555)


class StepFailed(Exception):
    pass


class Picture:
    """RGB rows, 8 bits a channel: a grab of the game's window or of a part of the screen."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @classmethod
    def of_window(cls, window):
        """The game's window, read off the whole screen: a grab of the window alone reads its colour channels
        wrongly under Xvfb."""
        left, top = window_origin(window)
        return cls(WINDOW_W, WINDOW_H, grab(left, top, WINDOW_W, WINDOW_H))

    def png(self):
        return png(self.width, self.height, self.data)

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.data[at:at + 3])

    def brightness(self):
        step = 997  # a sample of the pixels is enough
        values = self.data[::step]
        return sum(values) / max(len(values), 1)

    def mean(self, box):
        """The mean channel value over a sample of BOX (left, top, right, bottom)."""
        left, top, right, bottom = box
        samples = [sum(self.pixel(x, y)) for y in range(top, bottom, 3) for x in range(left, right, 3)]
        return sum(samples) / max(3 * len(samples), 1)

    def difference(self, other, box):
        """The mean channel difference over a sample of BOX between this picture and OTHER."""
        left, top, right, bottom = box
        total = count = 0
        for y in range(top, bottom, 3):
            for x in range(left, right, 3):
                total += sum(abs(a - b) for a, b in zip(self.pixel(x, y), other.pixel(x, y)))
                count += 3
        return total / max(count, 1)


class Game:
    """The game's process and window: started in FOLDER with HOME as its home folder; screenshots go to
    HOME/screenshots, the game's output to HOME/game-output.txt. A later start in the same home names
    itself with RUN: its screenshots go to HOME/screenshots-RUN, its output to HOME/game-output-RUN.txt.
    PROGRAM, the game's executable, is the one in FOLDER unless named; ENV adds to or replaces the
    variables it is started with (OpenAL Soft's null device unless ENV names another driver)."""

    def __init__(self, folder, home, run=None, program="./glassfall", env=None):
        self.home = home
        self.shots = home / (f"screenshots-{run}" if run else "screenshots")
        self.shots.mkdir(parents=True)
        env = {**home_env(home), **(env or {})}
        self.log = open(home / (f"game-output-{run}.txt" if run else "game-output.txt"), "w")
        # A group of its own, so that stop() also ends what the game started (an alert's helper process).
        self.process = subprocess.Popen([str(program)], cwd=folder, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT, start_new_session=True)
        try:
            self.window = self.until("the window opens", self.find_window)
        except StepFailed:
            # The caller gets no game to stop: a game that never showed its window must not outlive the test.
            self.stop()
            raise
        subprocess.run(["xdotool", "windowfocus", self.window], check=False)
        self.step = 0

    def find_window(self):
        found = subprocess.run(["xdotool", "search", "--name", "^Glassfall$"], capture_output=True, text=True)
        return found.stdout.split()[0] if found.stdout.split() else None

    def until(self, what, probe, wait=WAIT, pause=0.25):
        deadline = time.monotonic() + wait
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise StepFailed(f"the game ended (status {self.process.returncode}) while waiting until {what}")
            result = probe()
            if result:
                return result
            time.sleep(pause)
        raise StepFailed(f"timed out waiting until {what}")

    def grab(self, name):
        """The window as it is now, also kept as HOME/screenshots/NN-NAME.png."""
        picture = self.picture()
        if picture is None:
            raise StepFailed("the game's window could not be read off the screen")
        return self.keep(picture, name)

    def keep(self, picture, name):
        self.step += 1
        (self.shots / f"{self.step:02d}-{name}.png").write_bytes(picture.png())
        return picture

    def picture(self):
        """The window as it is now, or None while it is being opened again or not yet drawn."""
        try:
            return Picture.of_window(self.window)
        except GrabFailed:
            self.window = self.find_window() or self.window
            return None

    def watch(self, what, name, probe, wait=WAIT):
        """Grabs the window until PROBE takes a grab (and the latest grab at least REST_SPAN older, or None);
        keeps that grab as step NAME (unless NAME is None) and returns it. When the wait fails, the last grab
        is kept as NAME-failed."""
        last = None
        older = []  # (when, grab) of the grabs that may yet be the one REST_SPAN before a later grab

        def taken():
            nonlocal last
            picture = self.picture()
            if picture is None:
                return None
            now = time.monotonic()
            while len(older) > 1 and now - older[1][0] >= REST_SPAN:
                del older[0]
            previous = older[0][1] if older and now - older[0][0] >= REST_SPAN else None
            older.append((now, picture))
            last = picture
            return picture if probe(picture, previous) else None

        try:
            picture = self.until(what, taken, wait)
        except StepFailed:
            if last is not None:
                self.keep(last, f"{name or 'settle'}-failed")
            raise
        return self.keep(picture, name) if name else picture

    def until_shown(self, what, name, like=(), unlike=()):
        """Waits until the screen asked for has come and its fade has ended: each (picture, box) pair of
        LIKE looks alike in the window, each of UNLIKE looks changed, and every one of these boxes is lit
        and at rest over two grabs. Keeps the grab as step NAME and returns it."""
        boxes = [box for _, box in (*like, *unlike)]

        def shown(picture, previous):
            if previous is None:
                return False
            if any(picture.difference(previous, box) > STEADY or picture.mean(box) < LIT for box in boxes):
                return False
            return all(picture.difference(other, box) <= CHANGED for other, box in like) and all(
                picture.difference(other, box) > CHANGED for other, box in unlike)

        return self.watch(what, name, shown)

    def point(self, point):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(point[0]), str(point[1])], check=True)

    def click(self, point):
        self.point(point)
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

    def settle(self, what, since=None, box=WHOLE, grabs=2):
        """Waits until the change just asked for has come and its fade has ended: the picture is lit and
        at rest over GRABS grabs in a row and, when SINCE (a grab from before the change) is given, it
        differs from SINCE in BOX, so that a grab from before the game took the input is never taken for
        the result. Returns the last grab."""
        resting = 0

        def settled(picture, previous):
            nonlocal resting
            resting = resting + 1 if previous is not None and at_rest(picture, previous) else 0
            if resting < grabs - 1:
                return False
            return since is None or picture.difference(since, box) > CHANGED

        return self.watch(what, None, settled)

    def pause(self, seconds):
        """A fixed wait, for the tools that measure the game over time; the tests wait for what it shows."""
        time.sleep(seconds)

    def stop(self):
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()
        self.log.close()

    def end(self):
        try:
            return self.process.wait(timeout=WAIT)
        finally:
            self.log.close()

    def quit_in_order(self):
        """Control+Q, which must end the game with status 0."""
        self.keys("ctrl+q")
        status = self.end()
        if status != 0:
            raise StepFailed(f"Control+Q ended the game with status {status}")


def home_env(home, base=None):
    """BASE (this process's environment unless given) for a game whose home folder is HOME, its own files
    below HOME/share, on OpenAL Soft's null device."""
    own = {"HOME": str(home), "XDG_DATA_HOME": str(home / "share"), "ALSOFT_DRIVERS": "null"}
    return {**(os.environ if base is None else base), **own}


def at_rest(picture, previous):
    moving = sum(1 for cell in CELLS if picture.difference(previous, cell) > STEADY)
    return moving <= MOVING_CELLS and picture.brightness() > LIT


def name_prompt_shown(game):
    picture = game.picture()
    return picture is not None and name_prompt_in(picture)


def name_prompt_in(picture):
    # A dark splash frame, or a window not yet drawn, can have a black row where the field lies: the lit
    # panel just below it tells the prompt apart. The title screen lies half darkened under the prompt; a
    # splash frame is darker still (about 3).
    field_black = all(max(picture.pixel(x, NAME_FIELD_ROW)) < 8 for x in range(300, 500, 20))
    panel_lit = all(max(picture.pixel(x, NAME_PANEL_ROW)) > 30 for x in range(300, 500, 20))
    return field_black and panel_lit and picture.brightness() > 20


def enter_as_new_player(game, name):
    """From the first start to the title screen: the name prompt after the splash and the loading pass
    takes NAME. Returns the profile file the game writes for the new player."""
    profile = game.home / "share" / "Vantorel Games" / "Glassfall" / "profiles" / f"{name}.dat"
    game.until("the name prompt shows after the splash and the loading pass", lambda: name_prompt_shown(game))
    game.grab("name-prompt")
    game.focus()
    game.type(name)
    typed = game.grab("name-typed")
    game.keys("Return")
    game.until("the new player's profile is written", profile.exists)
    game.settle("the name prompt has closed", since=typed, box=NAME_PROMPT_BOX)
    return profile
