#!/usr/bin/env python3
"""The real game's answers on its command line, with no display, each in a home folder of its own:
--help and -h print the usage (every option and environment variable the manual page lists, and no
other) and --version the version the title screen shows, each with status 0 and nothing on standard
error; an unknown option or a stray argument is named on standard error with status 2, and the game does
not start (no folder is made in the home). The home folders are left in place (and named) when a case
fails.

Usage: command_line.py GAME_FOLDER
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

SOURCE = pathlib.Path(__file__).resolve().parents[2]
MANUAL = SOURCE / "desktop" / "glassfall.6"
# A first start without a display ends within a second; a command line is answered before that.
ANSWER_WAIT = 60


def manual_section(name):
    """The lines of the manual page's section NAME."""
    text = MANUAL.read_text()
    return re.search(rf"^\.SH {name}\n(.*?)(?=^\.SH |\Z)", text, re.S | re.M).group(1).replace("\\-", "-")


def manual_options():
    return set(re.findall(r"(?<![\w-])--?[a-z][a-z-]*", manual_section("OPTIONS")))


def manual_variables():
    return set(re.findall(r"^\.TP\n\.B ([A-Z_]+)$", manual_section("ENVIRONMENT"), re.M))


def usage_words(usage, pattern):
    return set(re.findall(pattern, usage, re.M))


def game_version():
    values = SOURCE / "src" / "common" / "game_version.hpp"
    return re.search(r'GAME_VERSION = "([^"]+)"', values.read_text()).group(1)


def answer(game, home, arguments):
    env = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(HOME=str(home), XDG_DATA_HOME=str(home / "share"), ALSOFT_DRIVERS="null")
    return subprocess.run([str(game), *arguments], cwd=game.parent, env=env, capture_output=True, text=True,
                          timeout=ANSWER_WAIT)


def check_usage(done):
    usage = done.stdout
    options = usage_words(usage, r"^ +(?:(-\w), )?(--[a-z-]+)")
    listed = {option for pair in options for option in pair if option}
    if listed != manual_options():
        return f"the usage lists the options {sorted(listed)}, the manual page {sorted(manual_options())}"
    variables = usage_words(usage, r"^  ([A-Z][A-Z_]+) ")
    if variables != manual_variables():
        return f"the usage names the variables {sorted(variables)}, the manual page {sorted(manual_variables())}"
    if "Vantorel Games/Glassfall/" not in usage or "share/games/glassfall/" not in usage:
        return "the usage does not say where the files are"
    return None


def check(case, done):
    arguments, status, out, err = case
    if done.returncode != status:
        return f"status {done.returncode}, not {status}"
    if not re.fullmatch(out, done.stdout, re.S):
        return f"standard output {done.stdout!r} is not {out!r}"
    if not re.fullmatch(err, done.stderr, re.S):
        return f"standard error {done.stderr!r} is not {err!r}"
    return check_usage(done) if done.stdout.startswith("Usage:") else None


def main():
    game = pathlib.Path(sys.argv[1]).resolve() / "glassfall"
    version = re.escape(f"Glassfall {game_version()}\n")
    refused = r"glassfall: {} '{}'.*\nTry 'glassfall --help' for the options\.\n"
    cases = [
        (["--help"], 0, r"Usage: glassfall .*", ""),
        (["-h"], 0, r"Usage: glassfall .*", ""),
        (["--version"], 0, version, ""),
        (["--version", "--help"], 0, version, ""),
        (["--fullscreen"], 2, "", refused.format("unknown option", "--fullscreen")),
        (["--help", "-x"], 2, "", refused.format("unknown option", "-x")),
        (["levels/001.ini"], 2, "", refused.format("unexpected argument", "levels/001.ini")),
    ]
    work = pathlib.Path(tempfile.mkdtemp(prefix="glassfall-command-line-"))
    failures = []
    for number, case in enumerate(cases):
        home = work / f"home-{number}"
        home.mkdir()
        done = answer(game, home, case[0])
        problem = check(case, done)
        if problem is None and any(home.iterdir()):
            problem = "the game started: it made its folders"
        if problem:
            failures.append(f"glassfall {' '.join(case[0])}: {problem}")
    if failures:
        print("FAILED:\n" + "\n".join(failures) + f"\nThe home folders are kept in {work}")
        return 1
    shutil.rmtree(work)
    print(f"The game answered {len(cases)} command lines without starting.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
