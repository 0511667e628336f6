#!/usr/bin/env python3
"""The game as a packager installs it: the build's install rules, with the program stripped, into a
temporary DESTDIR under the prefix /usr/local, the layout checked (the executable in games/ without its
symbols, data and levels in share/games/glassfall/, the icons of every size, the desktop entry and the
metainfo, which their validators pass, the manual page, and the README, licences and NEWS, whose newest
entry is the version the game shows and answers to --version), the data made read-only, and the installed
game started through a symbolic link from another working folder under the X server of xvfb-run: it opens
its window, finds its data from its own place (the splash and the loading pass lead to the name prompt)
and ends with status 0 on Control+Q, having written nothing below the prefix. Then the uninstall removes
every file the install wrote, and an uninstall with no install left to remove says so and fails. The
temporary folder is left in place (and named) when a step fails.

Usage: installed_game.py BUILD_FOLDER
"""

import os
import pathlib
import re
import stat
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from game_driver import Game, StepFailed, name_prompt_shown
from test_run import run_script

PREFIX = "/usr/local"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
DESKTOP = "share/applications/glassfall.desktop"
METAINFO = "share/metainfo/com.vantorel.glassfall.metainfo.xml"
EXPECTED = ["games/glassfall", "share/games/glassfall/data/resources/data.pak",
            "share/games/glassfall/levels/001.ini", "share/man/man6/glassfall.6",
            "share/icons/hicolor/scalable/apps/glassfall.svg", DESKTOP, METAINFO,
            "share/doc/glassfall/LICENSE", "share/doc/glassfall/COPYRIGHT", "share/doc/glassfall/README.md",
            "share/doc/glassfall/NEWS"] + [
    f"share/icons/hicolor/{size}x{size}/apps/glassfall.png" for size in ICON_SIZES]


def run(command, env=None):
    done = subprocess.run(command, env=env, capture_output=True, text=True)
    if done.returncode != 0:
        raise StepFailed(f"{' '.join(command)} failed:\n{done.stdout}{done.stderr}")
    return done.stdout + done.stderr


def tree(folder):
    """Every file below folder with its size and modification time."""
    return {path: (path.stat().st_size, path.stat().st_mtime_ns) for path in folder.rglob("*") if path.is_file()}


def install(build, dest):
    # The install writes its manifest into the build folder; the one there before the test is put back.
    manifest = build / "install_manifest.txt"
    kept = manifest.read_bytes() if manifest.exists() else None
    env = dict(os.environ, DESTDIR=str(dest))
    try:
        run(["cmake", "--install", str(build), "--prefix", PREFIX, "--strip"], env)
        return manifest.read_text().split()
    finally:
        if kept is None:
            manifest.unlink(missing_ok=True)
        else:
            manifest.write_bytes(kept)


def check_layout(root):
    missing = [path for path in EXPECTED if not (root / path).is_file()]
    if missing:
        raise StepFailed(f"not installed: {', '.join(missing)}")
    if not os.access(root / "games/glassfall", os.X_OK):
        raise StepFailed("the installed game cannot be run")
    sections = run(["readelf", "--section-headers", str(root / "games/glassfall")])
    if ".symtab" in sections or ".debug_info" in sections:
        raise StepFailed("the stripped install left the program's symbols in it")
    for path in ["share/games/glassfall/data/resources/data.pak", "share/games/glassfall/levels/001.ini"]:
        if (root / path).stat().st_mode & (stat.S_IWGRP | stat.S_IWOTH):
            raise StepFailed(f"{path} is writable by others")
    # Each reports a finding on a line of its own ("E:", "W:", "I:"); a success is otherwise silent or a
    # one-line verdict.
    said = run(["desktop-file-validate", str(root / DESKTOP)])
    said += run(["appstreamcli", "validate", "--no-net", "--pedantic", str(root / METAINFO)])
    findings = [line for line in said.splitlines() if line.strip() and "Validation was successful" not in line]
    if findings:
        raise StepFailed("the validators report:\n" + "\n".join(findings))
    released = re.search(r'<release version="([^"]+)" date="([^"]+)"', (root / METAINFO).read_text()).groups()
    if released[0] != game_version():
        raise StepFailed(f"the metainfo's newest release is {released[0]}, the game is {game_version()}")
    newest = re.search(r"^Glassfall (\S+), (\S+)$", (root / "share/doc/glassfall/NEWS").read_text(), re.M)
    if not newest or newest.groups() != released:
        raise StepFailed(f"NEWS's newest entry is not the metainfo's newest release {released}")
    answer = run([str(root / "games/glassfall"), "--version"], env=without_display())
    if answer != f"Glassfall {game_version()}\n":
        raise StepFailed(f"the installed game answers --version with {answer!r}")


def game_version():
    values = pathlib.Path(__file__).resolve().parents[2] / "src" / "common" / "game_version.hpp"
    return re.search(r'GAME_VERSION = "([^"]+)"', values.read_text()).group(1)


def without_display():
    return {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}


def uninstall(build, dest, installed):
    script = pathlib.Path(__file__).resolve().parents[2] / "cmake" / "uninstall.cmake"
    manifest = dest.parent / "install_manifest.txt"
    manifest.write_text("\n".join(installed))
    command = ["cmake", "-P", str(script), str(manifest)]
    env = dict(os.environ, DESTDIR=str(dest))
    run(command, env)
    left = [str(path) for path in dest.rglob("*") if not path.is_dir()]
    if left:
        raise StepFailed(f"left after the uninstall: {', '.join(left)}")
    if (dest / PREFIX.lstrip("/") / "share/games/glassfall").exists():
        raise StepFailed("the game's data folder is left after the uninstall")
    # Once with the record used up, once with a record of files no longer there.
    for record in [None, "\n".join(installed)]:
        if record is not None:
            manifest.write_text(record)
        again = subprocess.run(command, env=env, capture_output=True, text=True)
        if again.returncode == 0 or "Nothing to uninstall" not in again.stderr:
            raise StepFailed(f"an uninstall with nothing to remove did not say so and fail:\n{again.stderr}")


def play(root, work):
    data = root / "share/games/glassfall"
    for path in [data, *data.rglob("*")]:
        path.chmod(path.stat().st_mode & ~(stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH))
    before = tree(root)
    elsewhere = work / "elsewhere"
    elsewhere.mkdir()
    home = work / "home"
    home.mkdir()
    # Started through a link on the PATH, as a player's own bin/ may hold one: the data are found from the
    # program's real place.
    link = work / "bin" / "glassfall"
    link.parent.mkdir()
    link.symlink_to(root / "games/glassfall")
    game = Game(elsewhere, home, program=link)
    try:
        game.until("the installed game finds its data and shows the name prompt", lambda: name_prompt_shown(game))
        game.grab("name-prompt")
        game.quit_in_order()
    finally:
        game.stop()
    if tree(root) != before:
        raise StepFailed("the game wrote below the prefix")
    for path in [data, *data.rglob("*")]:
        path.chmod(path.stat().st_mode | stat.S_IWUSR)


def test(run):
    dest = run.work / "dest"
    installed = install(run.folder, dest)
    root = dest / PREFIX.lstrip("/")
    check_layout(root)
    play(root, run.work)
    uninstall(run.folder, dest, installed)


def main():
    return run_script("installed", test, "The installed game ran from another folder on its read-only data, ended "
                      "in order, and was uninstalled.",
                      kept="The installed tree, the screenshots and the game's output are kept in")


if __name__ == "__main__":
    sys.exit(main())
