#!/usr/bin/env python3
"""The award-limit writer: limits from won runs, and a rewrite that touches only the six award numbers."""

import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.dont_write_bytecode = True  # nothing is written into the checkout

import award_limits  # noqa: E402
import level_lint  # noqa: E402
from solver_runs import Run, parse_report  # noqa: E402


def runs(*rows):
    return [Run(seed, outcome, shots, 1.0, score) for seed, (outcome, shots, score) in enumerate(rows, 1)]


class Limits(unittest.TestCase):
    def test_silver_at_the_median_and_gold_at_the_best_quarter_of_the_won_runs(self):
        played = runs(("won", 20, 5000), ("won", 30, 6000), ("won", 40, 7000), ("won", 50, 8000),
                      ("won", 60, 9004), ("deadlock", 5, 99990), ("shot cap", 1, 99990))
        # silver/gold time from the shots at 3 s a shot; scores in tens; fewer shots is better.
        self.assertEqual(award_limits.limits(played), (120000, 90000, 7000, 8000, 40, 30))

    def test_gold_never_falls_below_silver_and_no_win_gives_no_limits(self):
        self.assertEqual(award_limits.limits(runs(("won", 1, 4))), (3000, 3000, 10, 10, 1, 1))
        self.assertIsNone(award_limits.limits(runs(("deadlock", 10, 500), ("stuck", 0, 0))))

    def test_the_solver_report_is_read_line_by_line(self):
        report = ("seed 7: won, shots 12, time 30.5 s, score 4560\nnoise\n"
                  "seed -3: shot cap, shots 300, time 600.0 s, score 10\nwon 1 of 2\n")
        parsed = [(r.seed, r.outcome, r.shots, r.seconds, r.score) for r in parse_report(report)]
        self.assertEqual(parsed, [(7, "won", 12, 30.5, 4560), (-3, "shot cap", 300, 600.0, 10)])


class Rewrite(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)

    def test_only_the_award_numbers_change_byte_for_byte(self):
        with open(os.path.join(ROOT, "levels", "001.ini"), "rb") as stream:
            original = stream.read()
        # Line ends of both kinds, blanks before a number and text after it all stay.
        lines = original.split(b"\n")
        x = next(index for index, line in enumerate(lines) if line.startswith(b"X"))
        lines[x + 1:x + 7] = [b"  150000 silver time (ms)\r", b"95000 gold time (ms)", b"+8000",
                              b"10000 gold score\r", b"38 silver shots", b"27\tgold shots\r"]
        source = b"\n".join(lines)
        path = os.path.join(self.folder, "001.ini")
        with open(path, "wb") as stream:
            stream.write(source)

        award_limits.rewrite(path, (60000, 45000, 9000, 9990, 20, 15))

        with open(path, "rb") as stream:
            written = stream.read().split(b"\n")
        expected = list(lines)
        expected[x + 1:x + 7] = [b"  60000 silver time (ms)\r", b"45000 gold time (ms)", b"9000",
                                 b"9990 gold score\r", b"20 silver shots", b"15\tgold shots\r"]
        self.assertEqual(written, expected)
        level = level_lint.Level(path, b"\n".join(written), level_lint.SHIPPED_GLOBALS, level_lint.Report())
        self.assertEqual([value for value, _ in level.x_values[:6]], [60000, 45000, 9000, 9990, 20, 15])

    def test_a_file_without_a_whole_award_block_is_left_alone(self):
        path = os.path.join(self.folder, "001.ini")
        with open(os.path.join(ROOT, "levels", "001.ini"), "rb") as stream:
            short = stream.read().split(b"\nX")[0] + b"\nX\n1\n2\n"
        with open(path, "wb") as stream:
            stream.write(short)
        with self.assertRaises(ValueError):
            award_limits.rewrite(path, (1, 1, 1, 1, 1, 1))
        with open(path, "rb") as stream:
            self.assertEqual(stream.read(), short)


if __name__ == "__main__":
    unittest.main()
