"""A big chain: a rising arpeggio of glass chimes that rings out."""

import sys

sys.dont_write_bytecode = True
import glass
from glass import BELL_RATIOS, Mix, note


def recipe(out_path):
    mix = Mix(1.20)
    for i, name in enumerate(("D6", "F#6", "A6", "C#7", "E7")):
        mix.struck(0.085 * i, note(name), 0.5 + 0.06 * i, 0.42, BELL_RATIOS, brightness=0.3)
    mix.partial(0.0, note("D5"), 0.25, 0.5, attack_s=0.03)
    glass.finish(mix, out_path, loudness_lufs=glass.EVENT_LUFS,
                 sox_effects=["highpass", "150", "lowpass", "10000", "reverb", "45", "50", "60"],
                 fade_out_s=0.2)


glass.main(recipe)
