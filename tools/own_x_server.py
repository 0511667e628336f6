#!/usr/bin/env python3
"""Runs a command under an X server and in a home folder of its own, so that tests run side by side never
share a display, a window or a player's files.

Xvfb picks a free display number itself and tells it through a pipe (-displayfd): no two servers started
at once can race for one number. The home folder is new and empty, removed afterwards with the server.

Usage: own_x_server.py [--screen WIDTHxHEIGHTxDEPTH] [--no-shared-memory] COMMAND [ARGUMENT...]

--no-shared-memory starts the server without its shared-memory extension (MIT-SHM), as a server on
another machine offers none.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DEFAULT_SCREEN = "1280x1024x24"
START_WAIT = 60.0  # seconds the server may take to start, generous for a loaded machine


def end_with_this_process():
    """Runs in the server's process before it starts: a wrapper killed outright takes its server along."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None).prctl(pr_set_pdeathsig, signal.SIGTERM)


def start_server(screen, shared_memory=True):
    """The server's process and its display name."""
    read_end, write_end = os.pipe()
    without = [] if shared_memory else ["-extension", "MIT-SHM"]
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp",
                               "-noreset"] + without, pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, preexec_fn=end_with_this_process)
    os.close(write_end)
    told = b""
    deadline = time.monotonic() + START_WAIT
    with os.fdopen(read_end, "rb", buffering=0) as pipe:
        while not told.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([pipe], [], [], left)[0]:
                break
            chunk = pipe.read(16)
            if not chunk:
                break
            told += chunk
    if not told.strip().isdigit():
        server.kill()
        server.wait()
        raise RuntimeError(f"Xvfb did not start (status {server.poll()})")
    return server, ":" + told.strip().decode()


def end(process, wait):
    """Asks PROCESS to end, and kills it when it has not ended within WAIT seconds."""
    process.terminate()
    try:
        process.wait(timeout=wait)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main():
    arguments = sys.argv[1:]
    screen = DEFAULT_SCREEN
    if arguments[:1] == ["--screen"]:
        screen, arguments = arguments[1], arguments[2:]
    shared_memory = arguments[:1] != ["--no-shared-memory"]
    if not shared_memory:
        arguments = arguments[1:]
    if not arguments:
        print(__doc__, file=sys.stderr)
        return 2
    server, display = start_server(screen, shared_memory)
    home = tempfile.mkdtemp(prefix="glassfall-home-")
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               ALSOFT_DRIVERS="null")
    env.pop("XAUTHORITY", None)
    env.pop("WAYLAND_DISPLAY", None)
    command = subprocess.Popen(arguments, env=env)

    def pass_on(number, _frame):
        command.send_signal(number)

    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, pass_on)
    try:
        return command.wait()
    finally:
        end(server, 10)
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
