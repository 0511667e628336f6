"""The start-up splash: a soft, shimmering glass chord that swells and settles, looping without a seam.

Every partial and every swell repeats a whole number of times in one loop, so the loop's end meets its
start. The room is put on three loops in a row and only the middle one is kept: by then the room's
tail from the loop before is in it, as it will be when the game plays the loop over and over."""

import math
import sys

sys.dont_write_bytecode = True
import glass
from glass import RATE, Mix, note

LOOP_S = 3.0
CHORD = (("D4", 0.30), ("A4", 0.26), ("D5", 0.20), ("E5", 0.12), ("F#5", 0.14), ("A5", 0.10), ("E6", 0.05))
CHIMES = ((0.10, "A6"), (0.85, "F#6"), (1.55, "E7"), (2.30, "D7"))


def on_loop(freq):
    """The nearest frequency that fits a whole number of cycles into the loop."""
    return round(freq * LOOP_S) / LOOP_S


def pad(length):
    out = [0.0] * length
    for k, (name, amp) in enumerate(CHORD):
        base = on_loop(note(name))
        # A twin one cycle per loop apart beats slowly against it: the shimmer of glass.
        for freq, share in ((base, 0.6), (base + 1.0 / LOOP_S, 0.4)):
            w = 2.0 * math.pi * freq / RATE
            sw = 2.0 * math.pi * (1 + k % 2) / (LOOP_S * RATE)
            for i in range(length):
                swell = 0.65 - 0.35 * math.cos(sw * i + k)
                out[i] += amp * share * swell * math.sin(w * i)
    return out


def chimes(length):
    """Soft glass chimes laid round the loop, their tails wrapping to its start."""
    ring = Mix(LOOP_S * 2.0)
    for start, name in CHIMES:
        ring.struck(start, on_loop(note(name)), 0.10, 0.5, glass.BELL_RATIOS[:3], brightness=0.2,
                    attack_s=0.01)
    out = [0.0] * length
    for i, v in enumerate(ring.samples):
        out[i % length] += v
    return out


def recipe(out_path):
    length = int(LOOP_S * RATE)
    loop = [a + b for a, b in zip(pad(length), chimes(length))]
    mix = Mix(0.0)
    mix.samples = loop * 3
    glass.finish(mix, out_path, loudness_lufs=glass.ROUTINE_LUFS,
                 sox_effects=["lowpass", "7000", "reverb", "60", "50", "80", "trim", str(LOOP_S),
                              str(LOOP_S)],
                 fade_out_s=0)


glass.main(recipe)
