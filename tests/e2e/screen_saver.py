#!/usr/bin/env python3
"""The screensaver waits while a level is played and runs in the menus and while paused, on each way the
game can hold it, each on an X server of its own:
- the desktop's screensaver service on the session bus (a private bus with a small stand-in service): the
  level asks it to wait, in the game's name; a pause releases that very request, and going on asks again.
- no service, so the X server's screen-saver extension: with the server's screensaver set to start after
  one second, it starts on the title, never in a level however long the server is idle, and starts again
  while the level is paused: every hold is released.
Screenshots and the game's output are kept in the test's folder, which is left in place (and named) when a
step fails.

Usage: screen_saver.py GAME_FOLDER
"""

import ctypes
import os
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from game_driver import SELECT_PLAY, SLOWNESS, TITLE_PLAY, TITLE_PLAY_BOX, Game, StepFailed, enter_as_new_player
from test_run import run_script
from x_server import XServer

NAME = "Anna"
SERVICE = pathlib.Path(__file__).resolve().parent / "screen_saver_service.py"
SAVER_WAIT = 30.0 * SLOWNESS  # seconds the X server's screensaver may take to start once it may
IDLE_MS = 3000  # idle time of the server, three times its screensaver's delay, that proves it held off
REASON = "Glassfall: Playing a level"
BUS_CONFIG = """<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>
"""


class _SaverInfo(ctypes.Structure):
    _fields_ = [("window", ctypes.c_ulong), ("state", ctypes.c_int), ("kind", ctypes.c_int),
                ("til_or_since", ctypes.c_ulong), ("idle", ctypes.c_ulong), ("event_mask", ctypes.c_ulong)]


class ServerSaver:
    """The X server's own screensaver, set and read through the screen-saver extension from this process."""
    ON = 1
    RESET = 0

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xss = ctypes.CDLL("libXss.so.1")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.xss.XScreenSaverAllocInfo.restype = ctypes.POINTER(_SaverInfo)
        self.display = ctypes.c_void_p(self.x11.XOpenDisplay(None))
        if not self.display:
            raise StepFailed("the X server could not be opened")
        self.info = self.xss.XScreenSaverAllocInfo()

    def close(self):
        self.x11.XFree(self.info)
        self.x11.XCloseDisplay(self.display)

    def start_after(self, seconds):
        """Seconds of idleness before the screensaver starts; 0 switches it off, and stops it where it runs."""
        self.x11.XSetScreenSaver(self.display, seconds, 0, 2, 2)
        if seconds == 0:
            self.x11.XForceScreenSaver(self.display, self.RESET)
        self.x11.XSync(self.display, 0)

    def read(self):
        """Whether the screensaver runs, and how many milliseconds the server has been without input."""
        self.xss.XScreenSaverQueryInfo(self.display, ctypes.c_ulong(self.x11.XDefaultRootWindow(self.display)),
                                       self.info)
        return self.info.contents.state == self.ON, self.info.contents.idle

    def runs(self, game, where):
        self.start_after(1)
        try:
            game.until(f"the screensaver starts {where}", lambda: self.read()[0], wait=SAVER_WAIT)
        finally:
            self.start_after(0)

    def waits(self, game, where):
        self.start_after(1)
        try:
            game.until(f"the server is idle {IDLE_MS} ms {where}", lambda: self.read()[0] or self.read()[1] >= IDLE_MS)
            if self.read()[0]:
                raise StepFailed(f"the screensaver started {where}")
        finally:
            self.start_after(0)


def into_a_level(game):
    completed = game.home / "share" / "Vantorel Games" / "Glassfall" / "profiles" / f"{NAME}lv.ini"
    title = game.grab("title")
    game.click(TITLE_PLAY)
    game.until("the level selection writes the player's completed levels", completed.exists)
    selection = game.keep(game.settle("the level selection shows", since=title, box=TITLE_PLAY_BOX),
                          "level-selection")
    game.click(SELECT_PLAY)
    game.keep(game.settle("the level shows", since=selection), "level")


def dbus_python():
    """A Python that has the dbus module: this one, or the system's where this one is another."""
    found = subprocess.run([sys.executable, "-c", "import dbus, gi"], capture_output=True).returncode == 0
    return sys.executable if found else "/usr/bin/python3"


def with_the_service(folder, work):
    """The hold through the desktop's screensaver service."""
    home = work / "service"
    (home / "bus").mkdir(parents=True)
    (home / "bus.conf").write_text(BUS_CONFIG.format(folder=home / "bus"))
    started = []
    try:
        bus = subprocess.Popen(["dbus-daemon", "--nofork", "--print-address", f"--config-file={home / 'bus.conf'}"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        started.append(bus)
        address = bus.stdout.readline().strip()
        calls = home / "service-calls.txt"
        with open(calls, "w") as log:
            service = subprocess.Popen([dbus_python(), str(SERVICE), address], stdout=log)
        started.append(service)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        game = Game(folder, home)
        started.append(game.process)

        def said():
            return calls.read_text().split("\n")[:-1]

        game.until("the stand-in service serves", lambda: said() == ["ready"])
        enter_as_new_player(game, NAME)
        into_a_level(game)
        held = ["ready", f"Inhibit 1 {REASON}"]
        game.until("the level asks the service to hold the screensaver off", lambda: said()[:2] == held)
        game.keys("p")
        game.until("the pause releases the hold", lambda: said()[:3] == [*held, "UnInhibit 1"])
        game.keys("p")
        again = [*held, "UnInhibit 1", f"Inhibit 2 {REASON}"]
        game.until("going on asks again", lambda: said() == again)
        game.quit_in_order()
    finally:
        for process in reversed(started):
            if process.poll() is None:
                process.kill()
                process.wait()


def with_the_x_server(folder, work):
    """The hold through the X server's screen-saver extension, no service answering on the session bus."""
    home = work / "x-server"
    home.mkdir()
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={home / 'no-bus'}"
    saver = ServerSaver()
    game = Game(folder, home)
    try:
        enter_as_new_player(game, NAME)
        saver.runs(game, "on the title screen")
        into_a_level(game)
        saver.waits(game, "while a level is played")
        game.keys("p")
        saver.runs(game, "while the level is paused")
        game.keys("p")
        saver.waits(game, "once the level goes on")
        game.quit_in_order()
    finally:
        saver.close()
        game.stop()


def test(run):
    for case in (with_the_service, with_the_x_server):
        with XServer(1024, 768):
            run.case(case, run.folder, run.work)


def main():
    return run_script("screen-saver", test, "The screensaver waited only while a level was played, through the "
                      "service and the X server.")


if __name__ == "__main__":
    sys.exit(main())
