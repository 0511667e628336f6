"""An X server of a test's own (Xvfb), optionally with a window manager, that the test may also take away.

    with XServer(1280, 720, window_manager="openbox") as server:
        ...  # DISPLAY names it for every program started in here

The window manager is up (it names its check window on the root window) before the block starts; both
are ended after it.
"""

import os
import subprocess
import time

from own_x_server import end, start_server

WAIT = 30.0


class XServer:
    def __init__(self, width, height, window_manager=None):
        self.size = (width, height)
        self.window_manager = window_manager
        self.server = None
        self.manager = None
        self.saved_display = None

    def __enter__(self):
        width, height = self.size
        self.server, display = start_server(f"{width}x{height}x24")
        self.saved_display = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = display
        if self.window_manager:
            self.manager = subprocess.Popen([self.window_manager], stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL)
            self.until_managed()
        return self

    def until_managed(self):
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            shown = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
            if "window id" in shown.stdout:
                return
            if self.manager.poll() is not None:
                raise RuntimeError(f"{self.window_manager} ended at its start")
            time.sleep(0.1)
        raise RuntimeError(f"{self.window_manager} did not come up within {WAIT} s")

    def take_away(self):
        """Ends the X server now, as a logout may before it asks the programs to end."""
        if self.server.poll() is None:
            self.server.kill()
            self.server.wait()

    def __exit__(self, *_):
        for process in (self.manager, self.server):
            if process and process.poll() is None:
                end(process, 5)
        if self.saved_display is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self.saved_display
        return False
