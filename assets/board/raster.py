"""Small software painter for the board pictures: shapes as distance functions, sampled on a fine grid and
written as 8-bit RGBA PNG files (also read back, for the preview).

A painter is a function (x, y) -> (r, g, b, a) with straight (not premultiplied) colour in 0..1, x and y in
picture pixels with (0, 0) at the top-left corner of the top-left pixel. Everything is plain Python so the
same source gives the same bytes on every machine.
"""
import math
import struct
import zlib

SUPERSAMPLE = 4
CLEAR = (0.0, 0.0, 0.0, 0.0)


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return a + (b - a) * t


def mix3(c1, c2, t):
    return (mix(c1[0], c2[0], t), mix(c1[1], c2[1], t), mix(c1[2], c2[2], t))


def scale3(c, k):
    return (c[0] * k, c[1] * k, c[2] * k)



def smoothstep(e0, e1, v):
    t = clamp((v - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def normalize(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def over(dst, src):
    """src laid over dst, both straight colour."""
    sa = src[3]
    if sa <= 0.0:
        return dst
    da = dst[3] * (1.0 - sa)
    a = sa + da
    if a <= 0.0:
        return CLEAR
    return ((src[0] * sa + dst[0] * da) / a, (src[1] * sa + dst[1] * da) / a,
            (src[2] * sa + dst[2] * da) / a, a)



def render(width, height, painter, supersample=SUPERSAMPLE):
    """Samples the painter on a supersample x supersample grid in every pixel; returns RGBA bytes."""
    n = supersample
    offsets = [(i + 0.5) / n for i in range(n)]
    out = bytearray()
    for py in range(height):
        for px in range(width):
            r = g = b = a = 0.0
            for oy in offsets:
                for ox in offsets:
                    sr, sg, sb, sa = painter(px + ox, py + oy)
                    r += sr * sa
                    g += sg * sa
                    b += sb * sa
                    a += sa
            out += encode_pixel(r, g, b, a, n * n)
    return bytes(out)


def encode_pixel(r, g, b, a, count):
    if a <= 0.0:
        return bytes(4)
    return bytes((round(clamp(r / a) * 255), round(clamp(g / a) * 255), round(clamp(b / a) * 255),
                  round(clamp(a / count) * 255)))


def write_png(path, width, height, rgba):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    stride = width * 4
    raw = b"".join(b"\x00" + rgba[y * stride:(y + 1) * stride] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def read_png(path):
    """(width, height, rgba bytes) of an 8-bit non-interlaced RGB or RGBA PNG."""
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
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError(f"{path}: only 8-bit non-interlaced RGB or RGBA is supported")
    bpp = 3 if colour == 2 else 4
    rows = unfilter(zlib.decompress(bytes(idat)), width, height, bpp)
    if bpp == 4:
        return width, height, b"".join(rows)
    out = bytearray()
    for row in rows:
        for i in range(0, len(row), 3):
            out += row[i:i + 3] + b"\xff"
    return width, height, bytes(out)


def unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = prev[i]
            corner = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
        rows.append(bytes(line))
        prev = line
    return rows


# Distance functions: negative inside, positive outside, in pixels.

def sd_circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def sd_box(x, y, cx, cy, hw, hh, radius=0.0):
    qx = abs(x - cx) - hw + radius
    qy = abs(y - cy) - hh + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def sd_segment(x, y, ax, ay, bx, by):
    """Distance to the segment a-b (never negative)."""
    dx, dy = bx - ax, by - ay
    t = clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy))
    return math.hypot(x - ax - dx * t, y - ay - dy * t)


def sd_polygon(x, y, points):
    d = float("inf")
    inside = False
    n = len(points)
    for i in range(n):
        ax, ay = points[i]
        bx, by = points[(i + 1) % n]
        d = min(d, sd_segment(x, y, ax, ay, bx, by))
        if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
            inside = not inside
    return -d if inside else d


def fill(sd, edge):
    """Coverage of a point for a distance value, with a soft edge of the given width."""
    return clamp(0.5 - sd / edge)
