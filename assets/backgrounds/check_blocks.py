#!/usr/bin/env python3
"""Fails when a decoded background shows the JPEG's 8-pixel block grid.

Usage: check_blocks.py DECODED.ppm [NAME]
The block-edge ratio is the mean absolute difference between neighbouring pixels across the edges of the
8 x 8 blocks, over the same mean between neighbours inside the blocks, over all three channels and both
directions. A smooth source gives about 1.0; a grid that shows pushes it up, so above LIMIT is a fault.
"""
import sys

from check_no_mask import read_ppm

LIMIT = 1.2
BLOCK = 8


def block_edge_ratio(width, pixels):
    stride = 3 * width
    height = len(pixels) // stride
    edge = inner = 0
    edge_count = inner_count = 0
    rows = [pixels[y * stride:(y + 1) * stride] for y in range(height)]
    for y, row in enumerate(rows):
        # Across vertical block edges: columns 8k-1 and 8k.
        for x in range(width - 1):
            at = 3 * x
            d = abs(row[at] - row[at + 3]) + abs(row[at + 1] - row[at + 4]) + abs(row[at + 2] - row[at + 5])
            if x % BLOCK == BLOCK - 1:
                edge += d
                edge_count += 1
            else:
                inner += d
                inner_count += 1
        # Across horizontal block edges: rows 8k-1 and 8k.
        if y + 1 < height:
            d = sum(abs(a - b) for a, b in zip(row, rows[y + 1]))
            if y % BLOCK == BLOCK - 1:
                edge += d
                edge_count += width
            else:
                inner += d
                inner_count += width
    if inner == 0:
        return 1.0 if edge == 0 else float("inf")
    return (edge / edge_count) / (inner / inner_count)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: check_blocks.py DECODED.ppm [NAME]")
    name = sys.argv[2] if len(sys.argv) == 3 else sys.argv[1]
    width, pixels = read_ppm(sys.argv[1])
    ratio = block_edge_ratio(width, pixels)
    print("%s: block-edge ratio %.2f" % (name, ratio))
    if ratio > LIMIT:
        sys.exit("%s: block-edge ratio %.2f is above %.1f: the JPEG's blocks show" % (name, ratio, LIMIT))


if __name__ == "__main__":
    main()
