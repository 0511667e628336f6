#!/usr/bin/env python3
"""Fails when a decoded background has a pixel at or near the mask colour (250, 95, 225).

Usage: check_no_mask.py DECODED.ppm [NAME]
The loader turns that exact colour transparent in pictures without alpha. Decoders may round a JPEG a
little differently, so anything within a small margin of it counts as a fault too.
"""
import sys

MASK = (250, 95, 225)
MARGIN = 16


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError(f"{path}: only 8-bit binary PPM is supported")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:pos + 1 + width * height * 3]
    if len(pixels) != width * height * 3:
        raise ValueError(f"{path}: truncated")
    return width, pixels


def near_mask(width, pixels):
    """Returns (x, y, colour) of the first pixel within the margin of the mask colour, or None."""
    for i in range(0, len(pixels), 3):
        colour = pixels[i:i + 3]
        if all(abs(colour[k] - MASK[k]) <= MARGIN for k in range(3)):
            return (i // 3) % width, (i // 3) // width, tuple(colour)
    return None


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: check_no_mask.py DECODED.ppm [NAME]")
    name = sys.argv[2] if len(sys.argv) == 3 else sys.argv[1]
    width, pixels = read_ppm(sys.argv[1])
    hit = near_mask(width, pixels)
    if hit:
        sys.exit(f"{name}: pixel ({hit[0]}, {hit[1]}) = {hit[2]} is too close to the mask colour {MASK}")


if __name__ == "__main__":
    main()
