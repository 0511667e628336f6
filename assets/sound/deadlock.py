"""The board locks up: a gentle falling phrase that sinks and droops at its end."""

import sys

sys.dont_write_bytecode = True
import glass
from glass import BELL_RATIOS, Mix, note


def recipe(out_path):
    mix = Mix(1.60)
    for i, name in enumerate(("A5", "F5", "D5")):
        mix.struck(0.17 * i, note(name), 0.55, 0.45, BELL_RATIOS[:4], brightness=0.25)
    mix.struck(0.51, note("C#5"), 0.55, 0.60, BELL_RATIOS[:3], brightness=0.2, glide=0.985)
    mix.partial(0.51, note("A3"), 0.35, 0.55, attack_s=0.04, glide=0.97)
    mix.partial(0.51, note("D3"), 0.30, 0.50, attack_s=0.06, glide=0.97)
    glass.finish(mix, out_path, loudness_lufs=glass.EVENT_LUFS,
                 sox_effects=["highpass", "90", "lowpass", "8000", "reverb", "45", "60", "60"],
                 fade_out_s=0.3)


glass.main(recipe)
