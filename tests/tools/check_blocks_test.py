#!/usr/bin/env python3
"""Runs the backgrounds' block-grid check on small made-up pictures."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
BACKGROUNDS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "backgrounds")
sys.path.insert(0, BACKGROUNDS)
from check_blocks import LIMIT, block_edge_ratio  # noqa: E402

SIZE = 32


def picture(shade):
    """SIZE x SIZE grey RGB bytes, shade(x, y) giving each pixel's level."""
    return bytes(min(255, max(0, round(shade(x, y)))) for y in range(SIZE) for x in range(SIZE) for _ in range(3))


def ripple(x, y):
    return 100 + 3 * ((x * 7 + y * 13) % 5)


def blocky(offset):
    """A ripple with each 8 x 8 cell (starting at offset) lifted by its own step, as a coarse JPEG leaves it."""
    return lambda x, y: ripple(x, y) + 12 * ((((x + offset) // 8) + 2 * ((y + offset) // 8)) % 3)


class BlockEdgeRatio(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("smooth ripple", ripple, lambda r: abs(r - 1.0) < 0.2),
            ("steps on the block grid", blocky(0), lambda r: r > 1.5 * LIMIT),
            # The same steps half a block off the grid are detail of the picture, not the encoder's blocks.
            ("steps off the block grid", blocky(4), lambda r: r < LIMIT),
            ("flat", lambda x, y: 90, lambda r: r == 1.0),
        ]
        for name, shade, holds in cases:
            with self.subTest(name):
                ratio = block_edge_ratio(SIZE, picture(shade))
                self.assertTrue(holds(ratio), "%s: ratio %.2f" % (name, ratio))

    def test_command_fails_on_a_visible_grid(self):
        with tempfile.TemporaryDirectory() as folder:
            for shade, status in ((ripple, 0), (blocky(0), 1)):
                path = os.path.join(folder, "decoded.ppm")
                with open(path, "wb") as f:
                    f.write(b"P6\n%d %d\n255\n" % (SIZE, SIZE) + picture(shade))
                result = subprocess.run([sys.executable, os.path.join(BACKGROUNDS, "check_blocks.py"), path, "x.jpg"],
                                        capture_output=True, text=True)
                self.assertEqual(result.returncode, status, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
