#!/usr/bin/env python3
"""Start-up, CPU and memory figures of the real game beside a peer of its genre, each beside its target.

Usage: game_bench.py GAME_FOLDER [--runs N] [--cpu-seconds S] [--cores N] [--sound on|off|both] [--no-peer]
                     [--renderer gl|cpu] [--profile]

A first start makes a player in a home folder of its own and takes, from the screen, how the options
screen looks; then "Fade" is turned off in that player's settings, which skips the splash and ends every
screen fade at once. Each timed run starts the game on a fresh copy of that home folder, on an X server
of its own (800 x 600, as the peer's), and measures:
- launch to the window: until the X server maps the game's 800 x 600 window;
- launch to the load screen's first frame: until the window first shows a lit picture (without the splash,
  the first thing drawn is the load screen);
- launch to the title screen taking clicks: a click on the title's Options button, repeated until the
  options screen shows; the time of the press that opened it;
- CPU in the title screen and in the first level (entered by clicks), as a share of one core from the
  process's user and system time over CPU_SECONDS: each with the pointer still, and with it moving (over
  the title's buttons; aiming across the board, 60 moves a second);
- peak memory: the process's high-water mark of resident memory (VmHWM) at the end of the run; beside it,
  how the resident memory then splits into the game's own (RssAnon) and the pages of the program's and its
  libraries' files (RssFile).
Prints every run's figures, then each figure's median with its lowest and highest beside the target. The
homes of a run that fails are kept, with its screenshots and the game's output.

Beside the game, runs alternated with its own, a peer of its genre that draws in software: Debian's
frozen-bubble (installed by `make bench` only, never by the game), in its menu and in a level (aiming with
the arrow keys). Both are pinned to the same CORES cores (2 unless told). Each figure the two share is then
printed with the peer's median and the ratio of the game's to it, beside the ratio it must stay within.
The music is the same on both sides: with sound, both play their music through a device that plays
nothing (OpenAL Soft's null driver, SDL's dummy one); without, neither opens a device. `--sound both`
(the default) measures both ways, each in a table of its own.

`--profile` records the game's call graphs (perf record -g) in the still title and while aiming, in one
more start, and prints the top entries of `perf report` for each.
"""

import argparse
import contextlib
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from game_driver import (CORNER, SELECT_PLAY, SIDE_SCREEN_OK, TITLE_OPTIONS, TITLE_PLAY, WINDOW_H, WINDOW_W, Game,
                         StepFailed, enter_as_new_player)
from own_x_server import end, start_server
from x_watch import MapWatch, Pixels, difference, lit_share

NAME = "Bench"
# The options screen's OK button: where it differs from the title screen, away from the pointer.
OPTIONS_BOX = (340, 545, 460, 575)
# Rows across the whole window, for telling a lit picture from a black window.
FRAME_ROWS = [(0, y, WINDOW_W, y + 1) for y in range(30, WINDOW_H, 60)]
LIT_SHARE = 0.25  # of the rows' pixels: the load screen lights nearly all of them
START_WAIT = 60.0  # seconds the start may take before the run counts as failed
PRESS_EVERY = 0.12  # seconds between two presses on the title's Options button
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class Figure:
    """One figure's name, unit and target (a limit it must stay under, or None)."""

    def __init__(self, name, unit, limit=None, target=""):
        self.name, self.unit, self.limit, self.target = name, unit, limit, target
        self.values = []

    def line(self):
        if not self.values:
            return f"  {self.name:<44} not measured"
        middle = statistics.median(self.values)
        spread = f"{min(self.values):.2f}-{max(self.values):.2f}"
        verdict = "" if self.limit is None else ("  met" if middle <= self.limit else "  MISSED")
        target = f"target: {self.target}" if self.target else "no target"
        return f"  {self.name:<44} {middle:8.2f} {self.unit:<4} ({spread:>13})   {target}{verdict}"


def game_figures():
    return {
        "window": Figure("start to the window", "s", 0.5, "within 0.5 s"),
        "frame": Figure("start to the load screen's first frame", "s"),
        "clicks": Figure("start to the title taking clicks, Fade off", "s", 1.5, "within 1.5 s"),
        "title_cpu": Figure("title, pointer still", "%", 3.0, "at most 3% of one core"),
        "title_moving_cpu": Figure("title, pointer moving", "%"),
        "level_cpu": Figure("level, idle", "%"),
        "aiming_cpu": Figure("level, aiming (pointer swept at 60 moves/s)", "%"),
        "peak": Figure("peak memory (VmHWM)", "MB", 80.0, "under 80 MB"),
        "anon": Figure("resident, the game's own (RssAnon)", "MB"),
        "file": Figure("resident, files and libraries (RssFile)", "MB"),
    }


# The peer's figures, and the most each of the game's may be of the peer's.
PEER = "/usr/games/frozen-bubble"
PEER_WINDOW = None  # its window is made at another size than it shows
PEER_ARGUMENTS = ["--no-fullscreen"]
PEER_LEVEL_ARGUMENTS = ["--solo", "--level", "1", "--no-time-limit"]
PEER_SETTLE = 4.0  # seconds for the peer's menu or level to come up after its window
RATIOS = {"window": 0.25, "title_cpu": 0.25, "title_moving_cpu": 0.5, "level_cpu": 0.3, "aiming_cpu": 0.5,
          "peak": 0.5}
# With sound both play their music through a device that plays nothing; without, neither opens one.
GAME_SOUND = {"on": {"ALSOFT_DRIVERS": "null"}, "off": {"ALSOFT_DRIVERS": "none"}}
PEER_SOUND = {"on": ([], {"SDL_AUDIODRIVER": "dummy"}), "off": (["--no-sound"], {})}
SOUND_NAMES = {"on": "with sound (a null device), music playing", "off": "without sound"}
# Where the pointer moves: to and fro over the title's buttons, and across the board as a player aims.
TITLE_PATH = [(300 + 10 * i, 250 + 3 * i) for i in range(20)]
AIM_PATH = [(150 + 25 * i, 250 + (i % 4) * 10) for i in range(20)]
MOVE_EVERY = 1.0 / 60  # seconds between two pointer positions
SCREEN = "800x600x24"  # each game's own X server
PROFILE_SECONDS = 10.0
PROFILE_LINES = 25  # of perf report's entries, for each moment


class Table:
    """The figures of one way of running both games (with or without sound)."""

    def __init__(self, sound):
        self.sound = sound
        self.game = game_figures()
        self.peer = {name: [] for name in RATIOS}


@contextlib.contextmanager
def own_display():
    """An X server of SCREEN's size for what runs inside; DISPLAY names it meanwhile."""
    server, display = start_server(SCREEN)
    before = os.environ.get("DISPLAY")
    os.environ["DISPLAY"] = display
    try:
        yield display
    finally:
        if before is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = before
        server.terminate()
        server.wait()


def settings_file(home):
    return home / "share" / "Vantorel Games" / "Glassfall" / "Glassfall.ini"


def with_fade_off(home):
    path = settings_file(home)
    lines = path.read_text(encoding="utf-8").splitlines()
    path.write_text("".join(("FADE=0" if line.startswith("FADE=") else line) + "\n" for line in lines),
                    encoding="utf-8")


def prepare(folder, home, env):
    """A player made by a first start in HOME, the fades then turned off; returns how the options screen
    looks in OPTIONS_BOX."""
    pixels = Pixels()
    game = Game(folder, home, env=env)
    try:
        enter_as_new_player(game, NAME)
        title = pixels.strip(int(game.window), OPTIONS_BOX)
        game.click(TITLE_OPTIONS)
        game.pause(1.5)
        options = pixels.strip(int(game.window), OPTIONS_BOX)
        if title is None or options is None or difference(title, options) < 20:
            raise StepFailed("the title's Options button did not open the options screen")
        game.click(SIDE_SCREEN_OK)
        game.pause(1.5)
        game.keys("ctrl+q")
        if game.end() != 0:
            raise StepFailed("the first start did not end in order")
    except BaseException:
        game.stop()
        raise
    finally:
        pixels.close()
    with_fade_off(home)
    return options


class FirstFrame:
    """Waits in a thread of its own for the first mapped game window to show a lit picture."""

    def __init__(self, watch):
        self.watch = watch
        self.mapped = self.shown = None
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _watch(self):
        self.mapped = self.watch.window((WINDOW_W, WINDOW_H), START_WAIT)
        if not self.mapped:
            return
        pixels = Pixels()
        try:
            deadline = time.monotonic() + START_WAIT
            while time.monotonic() < deadline:
                looked = time.monotonic()
                rows = [pixels.strip(self.mapped[1], row) for row in FRAME_ROWS]
                if None not in rows and lit_share(b"".join(rows)) > LIT_SHARE:
                    self.shown = looked
                    return
                time.sleep(0.005)
        finally:
            pixels.close()

    def times(self):
        self.thread.join()
        if not self.mapped:
            raise StepFailed("no game window was mapped")
        if not self.shown:
            raise StepFailed("the window never showed a lit picture")
        return self.mapped[0], self.shown


def press(game, point):
    """A short press, as fast as the title can be asked, in one xdotool run."""
    subprocess.run(["xdotool", "mousemove", "--window", game.window, str(point[0]), str(point[1]), "mousedown",
                    "1", "sleep", "0.03", "mouseup", "1"], check=True)


def until_options_open(game, pixels, options):
    """Presses the title's Options button until the options screen shows; the time of the last press."""
    deadline = time.monotonic() + START_WAIT
    while time.monotonic() < deadline:
        if game.process.poll() is not None:
            raise StepFailed(f"the game ended (status {game.process.returncode}) before the title took a click")
        pressed = time.monotonic()
        press(game, TITLE_OPTIONS)
        while time.monotonic() < pressed + PRESS_EVERY:
            shown = pixels.strip(int(game.window), OPTIONS_BOX)
            if shown is not None and difference(shown, options) < 8:
                return pressed
            time.sleep(0.01)
    raise StepFailed("the title never took a click on its Options button")


def cpu_ticks(pid):
    # The fields after the command's closing bracket; user and system time are the 12th and 13th.
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def cpu_percent(game, seconds):
    """The game's CPU time over SECONDS of wall time, in percent of one core."""
    before, started = cpu_ticks(game.process.pid), time.monotonic()
    time.sleep(seconds)
    used = (cpu_ticks(game.process.pid) - before) / CLOCK_TICKS
    return 100.0 * used / (time.monotonic() - started)


def moving_pointer(window, path, seconds):
    """One xdotool run that moves the pointer along PATH and back over the window for SECONDS."""
    steps, there_and_back = [], path + path[::-1]
    for i in range(int(seconds / MOVE_EVERY)):
        x, y = there_and_back[i % len(there_and_back)]
        steps += ["mousemove", "--window", str(window), str(x), str(y), "sleep", str(MOVE_EVERY)]
    return subprocess.Popen(["xdotool"] + steps)


def cpu_percent_while(pid, mover, seconds):
    """The CPU share of PID over SECONDS, while MOVER (a process, or None) moves the pointer or presses keys."""
    try:
        before, started = cpu_ticks(pid), time.monotonic()
        time.sleep(seconds)
        used = (cpu_ticks(pid) - before) / CLOCK_TICKS
        return 100.0 * used / (time.monotonic() - started)
    finally:
        if mover:
            mover.kill()
            mover.wait()


def memory_megabytes(game):
    """The process's VmHWM, RssAnon and RssFile."""
    return process_memory(game.process.pid)


def process_memory(pid):
    fields = {}
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        name, _, value = line.partition(":")
        if name in ("VmHWM", "RssAnon", "RssFile"):
            fields[name] = int(value.split()[0]) / 1024.0
    if len(fields) != 3:
        raise StepFailed("the game's memory figures cannot be read")
    return {"peak": fields["VmHWM"], "anon": fields["RssAnon"], "file": fields["RssFile"]}


def into_first_level(game):
    game.click(TITLE_PLAY)
    game.pause(2.0)
    selection = game.grab("level-selection")
    game.click(SELECT_PLAY)
    game.pause(3.0)
    game.point(CORNER)
    if game.grab("level").difference(selection, (0, 0, WINDOW_W, WINDOW_H)) < 20:
        raise StepFailed("the first level did not start: the screen still shows the level selection")


def started_game(folder, home, env, options):
    """The game started on HOME, taking clicks in its title; its figures of the start by name."""
    watch = MapWatch()
    pixels = Pixels()
    first_frame = FirstFrame(watch)
    game = None
    try:
        started = time.monotonic()
        game = Game(folder, home, env=env)
        mapped, shown = first_frame.times()
        taking_clicks = until_options_open(game, pixels, options)
        game.click(SIDE_SCREEN_OK)
        game.point(CORNER)
        game.pause(1.5)
        return game, {"window": mapped - started, "frame": shown - started, "clicks": taking_clicks - started}
    except BaseException:
        if game:
            game.stop()
        raise
    finally:
        watch.stop()
        pixels.close()


def timed_run(folder, home, env, options, cpu_seconds):
    """One start on HOME (a copy of the prepared home); its figures by name."""
    game, figures = started_game(folder, home, env, options)
    try:
        figures["title_cpu"] = cpu_percent(game, cpu_seconds)
        figures["title_moving_cpu"] = cpu_percent_while(
            game.process.pid, moving_pointer(game.window, TITLE_PATH, cpu_seconds), cpu_seconds)
        game.point(CORNER)
        game.pause(1.5)
        into_first_level(game)
        figures["level_cpu"] = cpu_percent(game, cpu_seconds)
        figures["aiming_cpu"] = cpu_percent_while(
            game.process.pid, moving_pointer(game.window, AIM_PATH, cpu_seconds), cpu_seconds)
        figures.update(memory_megabytes(game))
        return figures
    finally:
        game.stop()


def perf_top(pid, seconds, mover=None):
    """The top entries of the call-graph profile of PID over SECONDS, while MOVER moves the pointer."""
    with tempfile.TemporaryDirectory(prefix="glassfall-perf-") as folder:
        data = pathlib.Path(folder) / "perf.data"
        try:
            subprocess.run(["perf", "record", "-g", "-q", "-o", str(data), "-p", str(pid), "--", "sleep",
                            str(seconds)], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        finally:
            if mover:
                mover.kill()
                mover.wait()
        report = subprocess.run(["perf", "report", "--stdio", "--no-children", "-g", "none", "--percent-limit",
                                 "0.5", "-i", str(data)], capture_output=True, text=True, check=True).stdout
    entries = [line for line in report.splitlines() if line.strip() and not line.startswith("#")]
    return entries[:PROFILE_LINES]


def profile_run(folder, home, env, options):
    """Prints the top entries of the game's profile in the still title and while aiming."""
    game, _ = started_game(folder, home, env, options)
    try:
        print(f"Profile, the title with the pointer still ({PROFILE_SECONDS:.0f} s, perf record -g):")
        print("\n".join(perf_top(game.process.pid, PROFILE_SECONDS)), flush=True)
        into_first_level(game)
        print(f"Profile, the first level while aiming ({PROFILE_SECONDS:.0f} s, perf record -g):")
        mover = moving_pointer(game.window, AIM_PATH, PROFILE_SECONDS + 2)
        print("\n".join(perf_top(game.process.pid, PROFILE_SECONDS, mover)), flush=True)
    finally:
        game.stop()


def start_peer(home, arguments, sound):
    """The peer started with HOME as its home folder, and the time its window was mapped."""
    home.mkdir(parents=True, exist_ok=True)
    watch = MapWatch()
    sound_arguments, sound_env = PEER_SOUND[sound]
    try:
        started = time.monotonic()
        env = dict(os.environ, HOME=str(home), **sound_env)
        process = subprocess.Popen([PEER] + PEER_ARGUMENTS + sound_arguments + arguments, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        mapped = watch.window(PEER_WINDOW, START_WAIT)
        if not mapped:
            process.kill()
            raise StepFailed("the peer's window was never mapped")
        return process, mapped[0] - started, mapped[1]
    finally:
        watch.stop()


def peer_run(home, sound, cpu_seconds):
    """The peer's figures by name: its menu still and with the pointer moving, then a level idle and
    aiming (the arrow keys held in turn). Each start on an X server of its own."""
    figures = {}
    with own_display():
        process, figures["window"], window = start_peer(home, [], sound)
        try:
            time.sleep(PEER_SETTLE)
            figures["title_cpu"] = cpu_percent_while(process.pid, None, cpu_seconds)
            figures["title_moving_cpu"] = cpu_percent_while(
                process.pid, moving_pointer(window, [(x * 640 // 800, y * 480 // 600) for x, y in TITLE_PATH],
                                            cpu_seconds), cpu_seconds)
        finally:
            end(process, 5)
    with own_display():
        process, _, window = start_peer(home, PEER_LEVEL_ARGUMENTS, sound)
        try:
            time.sleep(PEER_SETTLE)
            figures["level_cpu"] = cpu_percent_while(process.pid, None, cpu_seconds)
            keys = []
            for i in range(max(int(cpu_seconds / 0.5), 1)):
                key = "Left" if i % 2 else "Right"
                keys += ["keydown", "--window", str(window), key, "sleep", "0.5", "keyup", "--window", str(window),
                         key]
            figures["aiming_cpu"] = cpu_percent_while(process.pid, subprocess.Popen(["xdotool"] + keys),
                                                      cpu_seconds)
            figures["peak"] = process_memory(process.pid)["peak"]
        finally:
            end(process, 5)
    return figures


def ratio_line(table, name):
    figure, theirs = table.game[name], table.peer[name]
    if not figure.values or not theirs:
        return f"  {figure.name:<44} not measured"
    mine, peer = statistics.median(figure.values), statistics.median(theirs)
    ratio = mine / peer if peer > 0 else float("inf")
    met = ratio <= RATIOS[name] and (figure.limit is None or name != "title_cpu" or mine <= figure.limit)
    target = f"at most {RATIOS[name]:.2f}x" + (f" and {figure.limit:.0f}%" if name == "title_cpu" else "")
    return (f"  {figure.name:<44} {mine:8.2f} vs {peer:8.2f} {figure.unit:<3} "
            f"ratio {ratio:5.2f}x   target: {target}  {'met' if met else 'MISSED'}")


def run_line(number, figures):
    return (f"run {number}: window {figures['window']:.2f} s, first frame {figures['frame']:.2f} s, taking clicks "
            f"{figures['clicks']:.2f} s, CPU title {figures['title_cpu']:.1f}% (moving {figures['title_moving_cpu']:.1f}%), "
            f"level {figures['level_cpu']:.1f}% (aiming {figures['aiming_cpu']:.1f}%), "
            f"peak {figures['peak']:.0f} MB (own {figures['anon']:.0f} MB, files {figures['file']:.0f} MB)")


def measure(options, scratch, tables, with_peer):
    """Every run of the game and of the peer, alternated, in each way of sound; the figures into TABLES."""
    looks = {}
    for table in tables:
        with own_display():
            looks[table.sound] = prepare(options.game, scratch / f"prepared-{table.sound}",
                                         game_environment(options, table.sound))
    for number in range(1, options.runs + 1):
        for table in tables:
            home = scratch / f"run-{table.sound}-{number}"
            shutil.copytree(scratch / f"prepared-{table.sound}" / "share", home / "share")
            with own_display():
                figures = timed_run(options.game, home, game_environment(options, table.sound),
                                    looks[table.sound], options.cpu_seconds)
            print(f"sound {table.sound}, " + run_line(number, figures), flush=True)
            for name, value in figures.items():
                table.game[name].values.append(value)
            if with_peer:
                peer = peer_run(scratch / f"peer-{table.sound}-{number}", table.sound, options.cpu_seconds)
                print(f"sound {table.sound}, run {number}, the peer: " +
                      ", ".join(f"{name} {value:.2f}" for name, value in peer.items()), flush=True)
                for name, value in peer.items():
                    table.peer[name].append(value)
    return looks


def game_environment(options, sound):
    env = dict(GAME_SOUND[sound])
    if options.renderer:
        env["GLASSFALL_RENDERER"] = options.renderer
    return env


def print_table(table, options, with_peer):
    cores = len(os.sched_getaffinity(0))
    # Other work on the machine shows in every figure: its load is printed with them.
    load = os.getloadavg()[0]
    print(f"\nThe real game {SOUND_NAMES[table.sound]}, {options.runs} runs on {cores} cores, load {load:.1f} "
          f"(median, lowest-highest):")
    for figure in table.game.values():
        print(figure.line())
    if with_peer:
        print(f"Beside the peer ({PEER}) {SOUND_NAMES[table.sound]}, medians and the ratio of the game's to the "
              f"peer's:")
        for name in RATIOS:
            print(ratio_line(table, name))
    else:
        print(f"The peer ({PEER}) was not run.")


def main(argv):
    parser = argparse.ArgumentParser(description="Start-up, CPU and memory figures of the real game.")
    parser.add_argument("game", type=pathlib.Path, help="the game folder")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--cpu-seconds", type=float, default=20.0)
    parser.add_argument("--cores", type=int, default=2, help="cores both games are pinned to; 0: all")
    parser.add_argument("--sound", choices=["on", "off", "both"], default="both")
    parser.add_argument("--renderer", choices=["gl", "cpu"], help="the game's drawing, forced")
    parser.add_argument("--no-peer", action="store_true", help="the game alone")
    parser.add_argument("--profile", action="store_true",
                        help="then the profile's top entries in the still title and while aiming")
    options = parser.parse_args(argv)
    if options.cores > 0:
        # The games, and everything the bench starts, inherit the pinning.
        os.sched_setaffinity(0, sorted(os.sched_getaffinity(0))[:options.cores])
    with_peer = not options.no_peer and os.access(PEER, os.X_OK)
    tables = [Table(sound) for sound in (["off", "on"] if options.sound == "both" else [options.sound])]
    scratch = pathlib.Path(tempfile.mkdtemp(prefix="glassfall-game-bench-"))
    try:
        looks = measure(options, scratch, tables, with_peer)
        for table in tables:
            print_table(table, options, with_peer)
        if options.profile:
            sound = tables[-1].sound
            home = scratch / "profile"
            shutil.copytree(scratch / f"prepared-{sound}" / "share", home / "share")
            print(f"\nSound {sound}:")
            with own_display():
                profile_run(options.game, home, game_environment(options, sound), looks[sound])
    except (StepFailed, subprocess.CalledProcessError, OSError, RuntimeError) as failure:
        print(f"FAILED: {failure}\nThe homes, with screenshots and the game's output, are kept in {scratch}")
        return 1
    shutil.rmtree(scratch)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
