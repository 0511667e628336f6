#!/usr/bin/env python3
"""Runs the level linter on broken level folders and on the shipped levels."""

import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
LINTER = os.path.join(ROOT, "tools", "level_lint.py")
FIXTURES = os.path.join(HERE, "fixtures")

# Each broken folder, with a fault the linter must report as "file:line: text".
EXPECTED = {
    "short_row": ("001.ini:5:", "grid row holds 22 cells, expected 23"),
    "stray_character": ("001.ini:4:", "unexpected character 'a' in the tile grid"),
    "open_edge": ("001.ini:8:", "cell (0, 7) on the edge of the board is not a wall"),
    "two_cannons": ("001.ini:16:", "the board holds 2 cannon tiles"),
    "thin_wall": ("001.ini:8:", "wall cell (10, 7) is one tile thick between free tiles"),
    "cannon_two_sides": ("001.ini:16:", "finds a wall on right, below"),
    "cannon_no_wall": ("001.ini:9:", "finds a wall on no side"),
    "cannon_not_facing_ball_wall": ("001.ini:9:", "has its wall to its right; with the ball wall at the top it "
                                    "must be below it"),
    "broken_ball_wall": ("001.ini:1:", "do not form one unbroken run"),
    "ball_wall_faces_wall": ("001.ini:1:", "ball-wall tile (8, 0) has no free tile in front of it"),
    "short_x_block": ("001.ini:18:", "the 'X' block ends after 7 of its 9 lines"),
    "bad_awards": ("001.ini:26:", "highest colour index 7 is outside 0..6"),
    "bad_layout": ("001.ini:31:", "breaks the hexagonal packing"),
    "numbering": ("002.ini:1:", "numbered from 001 without gaps"),
}


def lint(*args):
    return subprocess.run([sys.executable, LINTER, *args], capture_output=True, text=True)


class LevelLint(unittest.TestCase):
    def test_shipped_levels_pass(self):
        result = lint(os.path.join(ROOT, "levels"))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_broken_folder_fails_with_file_and_line(self):
        self.assertEqual(sorted(EXPECTED), sorted(os.listdir(FIXTURES)))
        for name, (where, text) in EXPECTED.items():
            with self.subTest(name):
                result = lint(os.path.join(FIXTURES, name))
                self.assertEqual(result.returncode, 1)
                self.assertTrue(any(where in line and text in line for line in result.stdout.splitlines()),
                                result.stdout)

    def test_other_awards_faults_are_reported_together(self):
        out = lint(os.path.join(FIXTURES, "bad_awards")).stdout
        for text in ("001.ini:20: the gold time", "001.ini:24: the gold shots", "001.ini:27: the visible-marble"):
            self.assertIn(text, out)

    def test_stray_ini_file_in_the_levels_folder_is_reported(self):
        self.assertIn("notes.ini:1: not a level file", lint(os.path.join(FIXTURES, "numbering")).stdout)


if __name__ == "__main__":
    unittest.main()
