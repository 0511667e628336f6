#!/usr/bin/env python3
"""Screenshots of levels as the real game shows them, for looking over the level set.

Usage: xvfb-run -a -s "-screen 0 1280x1024x24" level_shots.py GAME_FOLDER OUT_FOLDER [LEVEL_FILE ...]

Each level (by default every file of GAME_FOLDER/levels) is played as the first level of a scratch copy of
the game folder by a new player: the name prompt, the title screen, the level selection's thumbnail, then
the level itself once its marble wall has come in. Pictures: OUT_FOLDER/NNN-list.png and NNN-level.png.
"""

import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "e2e"))

import play_through  # noqa: E402

SETTLE_IN_LEVEL = 4.0  # seconds for the marble wall to slide in up to its minimum


def scratch_game(game_folder, level, into):
    """A game folder whose only level is `level`: its own executable, so that it finds this folder."""
    into.mkdir()
    shutil.copy2(game_folder / "glassfall", into / "glassfall")
    (into / "data").symlink_to((game_folder / "data").resolve())
    (into / "levels").mkdir()
    shutil.copy2(level, into / "levels" / "001.ini")


def shoot(game_folder, level, out):
    scratch = pathlib.Path(tempfile.mkdtemp(prefix="glassfall-level-shots-"))
    game = None
    try:
        scratch_game(game_folder, level, scratch / "game")
        home = scratch / "home"
        game = play_through.Game(scratch / "game", home)
        game.until("the name prompt shows", lambda: play_through.name_prompt_shown(game))
        game.focus()
        game.type(play_through.NAME)
        game.keys("Return")
        game.pause(1.5)
        game.click(play_through.TITLE_PLAY)
        game.pause(2.5)
        save(game.grab("list"), out / f"{level.stem}-list.png")
        game.click(play_through.SELECT_PLAY)
        game.pause(SETTLE_IN_LEVEL)
        save(game.grab("level"), out / f"{level.stem}-level.png")
        game.keys("ctrl+q")
        game.end()
    finally:
        if game and game.process.poll() is None:
            game.process.kill()
        shutil.rmtree(scratch, ignore_errors=True)


def save(picture, path):
    path.write_bytes(picture.png())


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    game_folder, out = pathlib.Path(argv[0]), pathlib.Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    levels = [pathlib.Path(name) for name in argv[2:]] or sorted((game_folder / "levels").glob("*.ini"))
    failed = 0
    for level in levels:
        try:
            shoot(game_folder, level, out)
            print(f"{level.stem}: shot")
        except (play_through.StepFailed, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
            failed += 1
            print(f"{level.stem}: FAILED: {failure}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
