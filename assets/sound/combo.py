"""A combo: a quick, bright jingle of chimes with a sprinkle of sparkle behind it."""

import random
import sys

sys.dont_write_bytecode = True
import glass
from glass import BELL_RATIOS, GLASS_RATIOS, Mix, note


def recipe(out_path):
    rng = random.Random(31)
    mix = Mix(0.80)
    for start, name in ((0.00, "G6"), (0.05, "B6"), (0.10, "D7"), (0.16, "G7"), (0.22, "D7"), (0.28, "G7")):
        mix.struck(start, note(name), 0.5, 0.20, BELL_RATIOS[:3], brightness=0.25)
    for _ in range(14):
        start = rng.uniform(0.05, 0.45)
        mix.struck(start, rng.uniform(5200.0, 8000.0), rng.uniform(0.04, 0.09), 0.03, GLASS_RATIOS[:1])
    glass.finish(mix, out_path, loudness_lufs=glass.EVENT_LUFS,
                 sox_effects=["highpass", "200", "lowpass", "10500", "reverb", "40", "50", "50"],
                 fade_out_s=0.15)


glass.main(recipe)
