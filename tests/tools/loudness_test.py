#!/usr/bin/env python3
"""Measures tones of known level with the loudness meter, and runs the audio check on a broken folder."""

import math
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "tools")
sys.path.insert(0, TOOLS)
import loudness  # noqa: E402


def tone(path, seconds, level_db, channels=1, rate=48000, freq=997, then_silence_s=0.0, dc=0.0):
    effects = ["synth", str(seconds), "sine", str(freq), "gain", str(level_db)]
    if dc:
        effects += ["dcshift", str(dc)]
    if then_silence_s:
        effects += ["pad", "0", str(then_silence_s)]
    subprocess.run(["sox", "-V1", "-n", "-r", str(rate), "-c", str(channels), "-b", "24", path, *effects],
                   check=True)
    return path


class Loudness(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        self.addCleanup(self.work.cleanup)

    def path(self, name):
        return os.path.join(self.work.name, name)

    def test_tones_of_known_loudness(self):
        # A full-scale 997 Hz sine in one channel is -3.01 LUFS by definition; two channels add their
        # power; the filters do not depend on the sample rate; a tone shorter than a block is measured as
        # followed by silence; silence after a tone is gated out of the integrated figure (only the three
        # blocks across the tone's end lower it, by 0.17 LU; counted whole, the silence would take 4 LU).
        cases = (
            ("mono", dict(seconds=4, level_db=0), -3.01, -3.01),
            ("stereo", dict(seconds=4, level_db=-20, channels=2), -20.0, -20.0),
            ("44.1 kHz", dict(seconds=4, level_db=-10, rate=44100), -13.01, -13.01),
            ("short", dict(seconds=0.1, level_db=0), -9.03, -9.03),
            ("gated", dict(seconds=4, level_db=-6, then_silence_s=6), -9.20, -9.03),
        )
        for name, args, integrated, momentary_max in cases:
            with self.subTest(name):
                f = loudness.figures(tone(self.path(name + ".wav"), **args))
                self.assertAlmostEqual(f["integrated_lufs"], integrated, delta=0.05)
                self.assertAlmostEqual(f["momentary_max_lufs"], momentary_max, delta=0.05)

    def test_low_rumble_counts_for_little(self):
        low = loudness.figures(tone(self.path("low.wav"), 4, -10, freq=30))
        self.assertLess(low["integrated_lufs"], -13.01 - 3.0)

    def test_sox_statistics(self):
        f = loudness.figures(tone(self.path("dc.wav"), 1, -12, channels=2, dc=0.05))
        self.assertAlmostEqual(f["dc"], 0.05, delta=0.001)
        self.assertAlmostEqual(f["peak_db"], 20.0 * math.log10(10.0 ** (-12 / 20.0) + 0.05), delta=0.05)
        self.assertAlmostEqual(f["seconds"], 1.0)

    def test_check_reports_every_fault(self):
        data = self.path("data")
        os.makedirs(os.path.join(data, "sound"))
        os.makedirs(os.path.join(data, "music"))
        with open(os.path.join(data, "default.ini"), "w", encoding="utf-8") as f:
            f.write("SOUND=1\nSOUND VOLUME=60\nMUSIC VOLUME=25\n")
        tone(os.path.join(data, "sound", "loud.wav"), 0.3, 0)
        tone(os.path.join(data, "sound", "quiet.wav"), 0.3, -40)
        tone(os.path.join(data, "music", "track.wav"), 20, -3, channels=2, dc=0.01)
        result = subprocess.run([sys.executable, os.path.join(TOOLS, "check_audio.py"), data],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        for fault in ("loud.wav: peak", "track.wav: DC offset", "effects span", "track.wav: 20.0 s long",
                      "quiet.wav: ", "LU above track.wav"):
            self.assertIn(fault, result.stdout)
        self.assertNotIn("loud.wav: -", result.stdout)


if __name__ == "__main__":
    unittest.main()
