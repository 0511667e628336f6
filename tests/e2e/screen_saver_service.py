#!/usr/bin/env python3
"""A desktop's screensaver service, as small as the game needs it: on the session bus named on the command
line it owns org.freedesktop.ScreenSaver, answers Inhibit with a new cookie and UnInhibit with nothing, and
prints each call on a line of its own ("Inhibit 1 Glassfall: Playing a level", "UnInhibit 1"), after
"ready" once it serves.

Usage: screen_saver_service.py BUS_ADDRESS   (under a Python that has the dbus module)
"""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.freedesktop.ScreenSaver"


class ScreenSaver(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/ScreenSaver")
        self.cookies = 0

    @dbus.service.method(NAME, in_signature="ss", out_signature="u")
    def Inhibit(self, application, reason):
        self.cookies += 1
        print(f"Inhibit {self.cookies} {application}: {reason}", flush=True)
        return self.cookies

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def UnInhibit(self, cookie):
        print(f"UnInhibit {cookie}", flush=True)


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(sys.argv[1])
    kept = (dbus.service.BusName(NAME, bus), ScreenSaver(bus))
    print("ready", flush=True)
    GLib.MainLoop().run()
    return kept


if __name__ == "__main__":
    main()
