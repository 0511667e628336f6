"""The pointer touching a button: a soft, high tick, quieter than a press."""

import sys

sys.dont_write_bytecode = True
import glass
from glass import Mix, note


def recipe(out_path):
    mix = Mix(0.06)
    mix.partial(0.000, note("E7"), 0.6, 0.011, attack_s=0.0015)
    mix.partial(0.000, note("E6"), 0.3, 0.008, attack_s=0.0015)
    glass.finish(mix, out_path, loudness_lufs=glass.TOUCH_LUFS, sox_effects=["lowpass", "8000"],
                 fade_out_s=0.01)


glass.main(recipe)
