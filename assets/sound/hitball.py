"""A clearing shot: two glass marbles clink, and the cleared ones go with a soft pop."""

import random
import sys

sys.dont_write_bytecode = True
import glass
from glass import GLASS_RATIOS, Mix


def recipe(out_path):
    rng = random.Random(7)
    mix = Mix(0.30)
    mix.struck(0.000, 2350.0, 0.8, 0.070, GLASS_RATIOS, brightness=0.35)
    mix.struck(0.009, 3080.0, 0.5, 0.055, GLASS_RATIOS, brightness=0.30)
    mix.partial(0.004, 520.0, 0.45, 0.030, attack_s=0.003, glide=0.75)
    mix.noise(0.000, 0.03, 0.25, 0.006, rng, smooth=0.6)
    mix.struck(0.045, 4650.0, 0.12, 0.040, GLASS_RATIOS[:2], brightness=0.3)
    glass.finish(mix, out_path, loudness_lufs=glass.EVENT_LUFS,
                 sox_effects=["highpass", "180", "lowpass", "9000", "reverb", "18", "60", "25"])


glass.main(recipe)
