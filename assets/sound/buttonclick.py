"""A button press: a short, bright glass chime with a little body under it."""

import sys

sys.dont_write_bytecode = True
import glass
from glass import BELL_RATIOS, GLASS_RATIOS, Mix, note


def recipe(out_path):
    mix = Mix(0.11)
    mix.struck(0.000, note("A6"), 0.7, 0.030, BELL_RATIOS[:3], brightness=0.25)
    mix.struck(0.000, note("E6"), 0.35, 0.022, GLASS_RATIOS[:2], brightness=0.3)
    mix.partial(0.000, note("A4"), 0.35, 0.012, attack_s=0.001, glide=0.85)
    glass.finish(mix, out_path, loudness_lufs=glass.ROUTINE_LUFS,
                 sox_effects=["highpass", "150", "lowpass", "10000", "reverb", "10", "60", "15"])


glass.main(recipe)
