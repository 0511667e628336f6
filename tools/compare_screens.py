#!/usr/bin/env python3
"""How closely two sets of the screen tour's screenshots agree, screen by screen: those drawn by the OpenGL
backend against those drawn by the CPU backend.

Usage: compare_screens.py FOLDER_A FOLDER_B [--tolerance N]

For each screenshot both folders hold, prints the share of pixels whose every colour channel differs by at
most N (3 unless told) and the largest difference of a channel. The tour plays the real game, so what moves
with time (the clock, the logo's glow, sparkles, the pointer's trail) can differ between two tours whatever
draws them: the figures are for review, not a test. Needs netpbm.
"""

import argparse
import pathlib
import subprocess
import sys


def pixels(path):
    """The picture's width, height and RGB bytes."""
    ppm = subprocess.run(["pngtopnm", str(path)], capture_output=True, check=True).stdout
    fields, at = [], 0
    while len(fields) < 4:
        while ppm[at:at + 1].isspace():
            at += 1
        start = at
        while not ppm[at:at + 1].isspace():
            at += 1
        fields.append(ppm[start:at])
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError(f"{path}: not an 8-bit colour picture")
    return int(fields[1]), int(fields[2]), ppm[at + 1:]


def agreement(a, b, tolerance):
    """The share of pixels within the tolerance and the largest channel difference."""
    width, height, first = pixels(a)
    if pixels(b)[:2] != (width, height):
        return None
    second = pixels(b)[2]
    within = largest = 0
    for at in range(0, width * height * 3, 3):
        difference = max(abs(first[at] - second[at]), abs(first[at + 1] - second[at + 1]),
                         abs(first[at + 2] - second[at + 2]))
        largest = max(largest, difference)
        within += difference <= tolerance
    return within / (width * height), largest


def main(argv):
    parser = argparse.ArgumentParser(description="Agreement of two sets of screenshots, screen by screen.")
    parser.add_argument("a", type=pathlib.Path)
    parser.add_argument("b", type=pathlib.Path)
    parser.add_argument("--tolerance", type=int, default=3)
    options = parser.parse_args(argv)
    names = sorted({p.name for p in options.a.glob("*.png")} & {p.name for p in options.b.glob("*.png")})
    if not names:
        print("no screenshots in both folders")
        return 1
    print(f"pixels within {options.tolerance} in every channel, and the largest difference:")
    for name in names:
        result = agreement(options.a / name, options.b / name, options.tolerance)
        if result is None:
            print(f"  {name:<32} sizes differ")
            continue
        share, largest = result
        print(f"  {name:<32} {100.0 * share:7.3f}%   {largest:4d}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
