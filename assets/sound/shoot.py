"""A shot: the cannon lets a marble go with a soft pneumatic thunk and a glassy tick."""

import random
import sys

sys.dont_write_bytecode = True
import glass
from glass import GLASS_RATIOS, Mix


def recipe(out_path):
    rng = random.Random(11)
    mix = Mix(0.22)
    mix.partial(0.000, 210.0, 1.0, 0.045, attack_s=0.004, glide=0.65)
    mix.partial(0.000, 420.0, 0.35, 0.022, attack_s=0.003, glide=0.7)
    mix.noise(0.000, 0.08, 0.35, 0.014, rng, attack_s=0.002, smooth=0.85)
    mix.struck(0.012, 3300.0, 0.10, 0.025, GLASS_RATIOS[:2], brightness=0.3)
    glass.finish(mix, out_path, loudness_lufs=glass.ROUTINE_LUFS,
                 sox_effects=["highpass", "60", "lowpass", "6000", "reverb", "12", "70", "20"])


glass.main(recipe)
