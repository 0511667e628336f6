"""8-bit RGBA PNG files written and read with the standard library alone, so the same pixels give the same
bytes on every machine."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def write_png(path, width, height, rgba):
    """Writes width x height RGBA bytes as a non-interlaced 8-bit RGBA PNG, unfiltered, at zlib level 9."""
    stride = width * 4
    raw = b"".join(b"\x00" + rgba[y * stride:(y + 1) * stride] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(raw, 9)) +
                _chunk(b"IEND", b""))


def read_png(path):
    """Returns (width, height, RGBA bytes) of an 8-bit non-interlaced RGB or RGBA PNG; RGB reads as opaque."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != SIGNATURE:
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
    bpp = 3 if colour == 2 else 4
    pixels = _unfilter(zlib.decompress(bytes(idat)), width, height, bpp)
    if bpp == 4:
        return width, height, bytes(pixels)
    rgba = bytearray(b"\xff" * (width * height * 4))
    for k in range(3):
        rgba[k::4] = pixels[k::3]
    return width, height, bytes(rgba)


def _chunk(kind, body):
    """One PNG chunk: length, kind, body and the CRC of kind and body."""
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def _unfilter(raw, width, height, bpp):
    """Undoes the per-row filters of decompressed image data; returns the pixel bytes of all rows."""
    stride = width * bpp
    pixels, previous, pos = bytearray(), bytearray(stride), 0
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
                line[i] = (line[i] + _paeth(left, up, upper_left)) & 0xFF
            elif kind != 0:
                raise ValueError(f"bad PNG filter type {kind}")
        pixels += line
        previous = line
    return pixels


def _paeth(a, b, c):
    """The Paeth predictor: whichever of left, up and upper-left is nearest to left + up - upper-left."""
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c
