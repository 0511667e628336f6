#!/usr/bin/env python3
"""The real game killed at each rename of its start, when it writes its settings and config files, then
started again. Needs a running X server (xvfb-run).

After every kill the settings and config files are whole, as the start before left them or as a whole start
leaves them, and the next start runs through to the name prompt.

Usage: killed_start.py GAME_FOLDER
"""

import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from game_driver import Game, StepFailed, name_prompt_shown

FILES = ["Glassfall.ini", "config.ini"]
KILLED_START_LIMIT = 60  # seconds; a start killed at a rename ends well before
TRACED = ["-f", "-qq"]


def environment(home):
    return dict(os.environ, HOME=str(home), XDG_DATA_HOME=str(home / "share"), ALSOFT_DRIVERS="null")


def writable(home):
    return home / "share" / "Vantorel Games" / "Glassfall"


def snapshot(home):
    return {name: (writable(home) / name).read_bytes() for name in FILES if (writable(home) / name).is_file()}


def whole_start(folder, home, run):
    """Starts the game, checks that it opens its window and keeps running, and ends it."""
    # The driver makes the home's screenshot folder anew on every start; no start here takes a screenshot.
    shutil.rmtree(home / "screenshots", ignore_errors=True)
    try:
        game = Game(folder, home)
    except StepFailed as failure:
        raise StepFailed(f"{run}: {failure}") from failure
    try:
        game.until("the name prompt shows", lambda: name_prompt_shown(game))
    except StepFailed as failure:
        raise StepFailed(f"{run}: {failure}") from failure
    finally:
        game.stop()
        game.process.wait()


def renames_at_start(folder, home, log):
    """How many renames the game makes from its start until it shows the name prompt."""
    game = Game.__new__(Game)
    traced = ["strace", *TRACED, "-o", str(log), "-e", "trace=rename", "./glassfall"]
    # A session of its own: a tracer killed alone lets its game run on, with a window of the same name as
    # the next test's game.
    game.process = subprocess.Popen(traced, cwd=folder, env=environment(home), stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        game.window = game.until("the traced start's window opens", game.find_window)
        game.until("the traced start shows the name prompt", lambda: name_prompt_shown(game))
    finally:
        os.killpg(game.process.pid, signal.SIGKILL)
        game.process.wait()
    return sum(1 for line in log.read_text().splitlines() if "rename(" in line and line.endswith("= 0"))


def killed_start(folder, home, n):
    killed = ["strace", *TRACED, "-o", "/dev/null", "-e", "trace=rename",
              "-e", f"inject=rename:signal=SIGKILL:when={n}", "./glassfall"]
    result = subprocess.run(killed, cwd=folder, env=environment(home), capture_output=True,
                            timeout=KILLED_START_LIMIT)
    if result.returncode not in (-9, 137):
        raise StepFailed(f"the start was not killed at rename {n} (status {result.returncode})")


def main():
    folder = pathlib.Path(sys.argv[1])
    scratch = pathlib.Path(tempfile.mkdtemp(prefix="glassfall-killed-start-"))
    home = scratch / "home"
    try:
        whole_start(folder, home, "first-start")
        old = snapshot(home)
        saved = scratch / "saved"
        shutil.copytree(writable(home), saved)
        renames = renames_at_start(folder, home, scratch / "renames.log")
        new = snapshot(home)
        if renames == 0 or set(old) != set(FILES) or set(new) != set(FILES):
            raise StepFailed(f"the start wrote {renames} files by renaming; {sorted(new)} are there")
        for n in range(1, renames + 1):
            shutil.rmtree(writable(home))
            shutil.copytree(saved, writable(home))
            killed_start(folder, home, n)
            for name, content in snapshot(home).items():
                if content not in (old[name], new[name]):
                    raise StepFailed(f"killed at rename {n}: {name} is torn ({len(content)} bytes)")
            if set(snapshot(home)) != set(FILES):
                raise StepFailed(f"killed at rename {n}: a file is missing")
            whole_start(folder, home, f"start-after-kill-{n}")
    except (StepFailed, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
        print(f"FAILED: {failure}\nThe homes and the game's output are kept in {scratch}")
        output = home / "game-output.txt"
        if output.is_file():
            print("The last start's output ends:\n" + "\n".join(output.read_text().splitlines()[-20:]))
        return 1
    shutil.rmtree(scratch)
    print(f"The start was killed at each of its {renames} renames; every file was whole and the game "
          "started again.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
