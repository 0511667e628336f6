"""Small software painter for the board pictures: shapes as distance functions, sampled on a fine grid and
written as 8-bit RGBA PNG files (also read back, for the preview).

A painter is a function (x, y) -> (r, g, b, a) with straight (not premultiplied) colour in 0..1, x and y in
picture pixels with (0, 0) at the top-left corner of the top-left pixel. Everything is plain Python so the
same source gives the same bytes on every machine.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
# The family's PNG files, read and written here so board.py and preview.py get them with the painter.
from datagen.png import read_png, write_png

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
