#!/usr/bin/env python3
"""Turns a rendered background (8-bit RGB or RGBA PNG) into a binary PPM for cjpeg.

Usage: png_to_ppm.py IN.png OUT.ppm
Any transparency is laid over black, so a background never carries see-through pixels into the JPEG.
"""
import struct
import sys
import zlib


def read_png(path):
    """Returns (width, height, channels, rows) of an 8-bit, non-interlaced RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, header, idat = 8, None, bytearray()
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError(f"{path}: no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError(f"{path}: only 8-bit non-interlaced RGB or RGBA is supported")
    channels = 3 if colour == 2 else 4
    return width, height, channels, unfilter(zlib.decompress(bytes(idat)), width, height, channels)


def unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                upper_left = previous[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + paeth(left, up, upper_left)) & 0xFF
            elif kind != 0:
                raise ValueError(f"bad PNG filter type {kind}")
        rows.append(line)
        previous = line
    return rows


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def to_rgb(rows, channels):
    """Flattens the rows to RGB bytes, laying alpha over black."""
    out = bytearray()
    for line in rows:
        if channels == 3:
            out += line
            continue
        rgb = bytearray(len(line) // 4 * 3)
        for k in range(3):
            rgb[k::3] = line[k::4]
        alpha = line[3::4]
        if alpha.count(255) != len(alpha):
            for i, a in enumerate(alpha):
                for k in range(3):
                    rgb[3 * i + k] = (rgb[3 * i + k] * a + 127) // 255
        out += rgb
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: png_to_ppm.py IN.png OUT.ppm")
    width, height, channels, rows = read_png(sys.argv[1])
    with open(sys.argv[2], "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        f.write(to_rgb(rows, channels))


if __name__ == "__main__":
    main()
