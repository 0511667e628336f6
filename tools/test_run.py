"""The frame every end-to-end script runs in: a temporary folder of its own, the games and processes it
starts stopped at its end, one report line, and the exit status.

    def main():
        return run_script("play-through", lambda run: play(run.game(Game(run.folder, run.work))),
                          "The game played through ...")

The folder is removed when the run passes; when a step fails, the failure is printed with the folder, which
is left in place for its screenshots and the game's output.
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

from game_driver import StepFailed
from screen_grab import GrabFailed

# What a step raises when the game or a tool it drives fails, or an X server of the test's own does not
# start: the run fails with a report, not a traceback.
FAILURES = (StepFailed, GrabFailed, subprocess.CalledProcessError, subprocess.TimeoutExpired, RuntimeError)
KEPT = "Screenshots and the game's output are kept in"
# Runs a command under an X server and in a home folder of its own (for a screen of another size).
OWN_X_SERVER = pathlib.Path(__file__).resolve().parent / "own_x_server.py"
# Tells a script run again by run_on_own_screens that it is on the X server started for it.
THIS_SCREEN = "--this-screen"


class Run:
    """A script's run on FOLDER, the folder its command line names first (the game's, or the build's), in
    WORK, a new temporary folder named after the script; what it starts through the run is stopped at the
    run's end, whether a step failed or not."""

    def __init__(self, name):
        self.folder = pathlib.Path(sys.argv[1]).resolve()
        self.work = pathlib.Path(tempfile.mkdtemp(prefix=f"glassfall-{name}-"))
        self.games = []
        self.processes = []

    def game(self, game):
        """GAME (a game_driver.Game), stopped at the run's end with all it started."""
        self.games.append(game)
        return game

    def process(self, process):
        """PROCESS (a subprocess.Popen), killed at the run's end if it still runs."""
        self.processes.append(process)
        return process

    def case(self, case, *arguments):
        """CASE(*ARGUMENTS), one of the script's cases, named in the output as it starts."""
        print(f"{case.__name__} ...", flush=True)
        return case(*arguments)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.kill()
                process.wait()
        for game in reversed(self.games):
            game.stop()


def run_script(name, test, passed, failed="FAILED", kept=KEPT):
    """Runs TEST(run) in a new Run named NAME and reports it: PASSED when TEST returns, else FAILED with
    the failure and KEPT with the run's folder. Returns the script's exit status."""
    run = Run(name)
    try:
        test(run)
    except FAILURES as failure:
        print(f"{failed}: {failure}\n{kept} {run.work}")
        return 1
    finally:
        run.stop()
    shutil.rmtree(run.work)
    print(passed)
    return 0


def run_on_own_screens(script, this_screen, screens, renderers=(None,), shared_memory=True):
    """The main of SCRIPT (its __file__), whose test needs an X server of a size of its own: the script runs
    again under one for each of SCREENS (width, height) and each of RENDERERS (GLASSFALL_RENDERER; None
    keeps the caller's), without its shared-memory extension unless SHARED_MEMORY, and calls THIS_SCREEN
    there, which returns the run's exit status. Returns 1 when any of those runs failed."""
    if sys.argv[2:3] == [THIS_SCREEN]:
        return this_screen()
    folder = pathlib.Path(sys.argv[1]).resolve()
    without = [] if shared_memory else ["--no-shared-memory"]
    failed = False
    for width, height in screens:
        for renderer in renderers:
            env = dict(os.environ, **({"GLASSFALL_RENDERER": renderer} if renderer else {}))
            command = [sys.executable, OWN_X_SERVER, "--screen", f"{width}x{height}x24", *without, sys.executable,
                       script, str(folder), THIS_SCREEN]
            failed |= subprocess.run(command, env=env).returncode != 0
    return 1 if failed else 0
