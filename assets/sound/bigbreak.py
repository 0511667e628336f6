"""Many marbles come loose at once: a soft crack, then a shower of glass fragments that thins out."""

import random
import sys

sys.dont_write_bytecode = True
import glass
from glass import GLASS_RATIOS, Mix


def recipe(out_path):
    rng = random.Random(23)
    mix = Mix(0.70)
    mix.partial(0.000, 120.0, 0.7, 0.070, attack_s=0.003, glide=0.7)
    mix.noise(0.000, 0.15, 0.35, 0.030, rng, smooth=0.35)
    for _ in range(70):
        u = rng.random()
        start = 0.45 * u * u
        freq = rng.uniform(2200.0, 6800.0)
        amp = rng.uniform(0.15, 0.35) * (1.0 - 0.8 * u)
        mix.struck(start, freq, amp, rng.uniform(0.025, 0.07), GLASS_RATIOS[:2], brightness=0.3)
    glass.finish(mix, out_path, loudness_lufs=glass.EVENT_LUFS,
                 sox_effects=["highpass", "80", "lowpass", "7500", "reverb", "35", "60", "40"],
                 fade_out_s=0.08)


glass.main(recipe)
