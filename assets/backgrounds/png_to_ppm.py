#!/usr/bin/env python3
"""Turns a rendered background (8-bit RGB or RGBA PNG) into a binary PPM for cjpeg.

Usage: png_to_ppm.py IN.png OUT.ppm
Any transparency is laid over black, so a background never carries see-through pixels into the JPEG.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from datagen.png import read_png


def to_rgb(rgba):
    """Drops the alpha of RGBA bytes, laying every see-through pixel over black."""
    rgb = bytearray(len(rgba) // 4 * 3)
    for k in range(3):
        rgb[k::3] = rgba[k::4]
    for i, a in enumerate(rgba[3::4]):
        if a != 255:
            for k in range(3):
                rgb[3 * i + k] = (rgb[3 * i + k] * a + 127) // 255
    return rgb


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: png_to_ppm.py IN.png OUT.ppm")
    width, height, rgba = read_png(sys.argv[1])
    with open(sys.argv[2], "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        f.write(to_rgb(rgba))


if __name__ == "__main__":
    main()
