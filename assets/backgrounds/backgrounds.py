#!/usr/bin/env python3
"""Writes the SVG sources of the six backgrounds: the title's shore at dusk with sea glass, and the five
in-game scenes (a lead-light window, a glasshouse at night, an ice cave, a glass furnace, a bottle garden).

Usage: backgrounds.py FOLDER            writes every NAME.svg into FOLDER
       backgrounds.py --check FOLDER    fails when a NAME.svg of FOLDER differs from what it would write

Each scene is drawn in dark, close tones wherever the board and the panels lie, so the marbles stay the
brightest things on screen; the brighter details keep to the edges. The title keeps the logo (top centre)
and the menu (the middle column) over calm sky and water. Placements come from seeded random numbers, so
the output is the same on every run.
"""

import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from datagen.svg import SvgDocument  # noqa: E402

W, H = 800, 600
# The board's rectangle (LevelStartX/Y and LevelWidth/Height of the tuning values, 32 px tiles).
BOARD = (48, 52, 784, 596)
# How strongly the glass grain lightens and darkens (alpha per unit of noise away from its middle).
GRAIN = 0.25


def fmt(value):
    text = ("%.1f" % value).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


def mix(a, b, t):
    """Mixes two #rrggbb colours."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


class Svg(SvgDocument):
    """One background, titled in its file."""

    def __init__(self, title):
        super().__init__()
        self.title = title

    def _stops(self, stops):
        parts = []
        for stop in stops:
            opacity = stop[2] if len(stop) > 2 else 1.0
            parts.append('<stop offset="%s" stop-color="%s"%s/>' % (
                fmt(stop[0]) if stop[0] < 1 else "1", stop[1],
                ' stop-opacity="%s"' % ("%.3g" % opacity) if opacity < 1 else ""))
        return "".join(parts)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        ident = self.ident("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (ident, fmt(x1), fmt(y1), fmt(x2), fmt(y2), units, self._stops(stops)))
        return "url(#%s)" % ident

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user=False, transform=None):
        ident = self.ident("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        extra = ' gradientTransform="%s"' % transform if transform else ""
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>'
                         % (ident, fmt(cx), fmt(cy), fmt(r), units, extra, self._stops(stops)))
        return "url(#%s)" % ident

    def blur(self, deviation):
        ident = self.ident("b")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (ident, fmt(deviation)))
        return "url(#%s)" % ident

    def text(self):
        return "\n".join([
            '<?xml version="1.0" encoding="UTF-8"?>',
            "<!-- Glassfall: %s. Written by backgrounds.py: change that and run it again. -->" % self.title,
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H),
            "<defs>", *self.defs, "</defs>", *self.body, "</svg>", ""])


def rect(x, y, w, h, fill, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>' % (
        fmt(x), fmt(y), fmt(w), fmt(h), fill, " " + extra if extra else "")


def blob(rng, cx, cy, r, points=7, jitter=0.25, squash=1.0, turn=0.0):
    """A closed, smooth, irregular outline: the shape of a tumbled pebble or a shard worn round."""
    corners = []
    for k in range(points):
        a = turn + 2 * math.pi * (k + rng.uniform(-0.2, 0.2)) / points
        rr = r * (1 + rng.uniform(-jitter, jitter))
        corners.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * squash))
    mids = [((corners[k][0] + corners[k - 1][0]) / 2, (corners[k][1] + corners[k - 1][1]) / 2)
            for k in range(points)]
    d = ["M%s %s" % (fmt(mids[0][0]), fmt(mids[0][1]))]
    for k in range(points):
        c, m = corners[k], mids[(k + 1) % points]
        d.append("Q%s %s %s %s" % (fmt(c[0]), fmt(c[1]), fmt(m[0]), fmt(m[1])))
    return "".join(d) + "Z"


def vignette(svg, strength=0.55):
    """Darkens the corners a little, so the eye settles on the middle."""
    svg.add(rect(0, 0, W, H, svg.radial([(0, "#000000", 0), (0.6, "#000000", 0), (1, "#000000", strength)],
                                        400, 300, 520, user=True, transform="matrix(1 0 0 0.8 0 60)")))


def grain(svg, strength=GRAIN):
    """A fine mottle of light and shade over everything, like the surface of hand-made glass. It also
    dithers the slow gradients: grain a few pixels across survives the JPEG's quantisation, where
    single-pixel noise would be smoothed away and leave the 8-pixel blocks to show."""
    for sign in (1, -1):
        ident = svg.ident("n")
        svg.defs.append(
            '<filter id="%s" filterUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
            '<feTurbulence type="fractalNoise" baseFrequency="0.3" numOctaves="2" seed="7"/>'
            '<feColorMatrix type="matrix" values="0 0 0 0 %d 0 0 0 0 %d 0 0 0 0 %d %s 0 0 0 %s"/></filter>'
            % (ident, W, H, sign > 0, sign > 0, sign > 0, "%.3g" % (sign * strength),
               "%.3g" % (-sign * strength * 0.5)))
        svg.add(rect(0, 0, W, H, "#000000", 'filter="url(#%s)"' % ident))


# ---- the title: sea glass on a shore at dusk ---------------------------------------------------------------

HORIZON = 318

SEA_GLASS = ["#5fbf9a", "#74c9c0", "#4f8fd0", "#c8a86a", "#9fd8b0", "#b07ad0", "#d8e4e0", "#3f7fb8"]


def sea_glass(svg, rng, cx, cy, r, hue):
    """A piece of frosted sea glass lying on wet sand, lit by the afterglow from the right."""
    shape = blob(rng, cx, cy, r, points=rng.choice((5, 6, 7)), jitter=0.3, squash=rng.uniform(0.5, 0.7),
                 turn=rng.uniform(0, math.pi))
    svg.add('<path d="%s" fill="#0a0814" fill-opacity="0.6" filter="%s" transform="translate(%s %s)"/>'
            % (shape, svg.blur(r * 0.18), fmt(-r * 0.12), fmt(r * 0.16)))
    body = svg.radial([(0, mix(hue, "#ffffff", 0.25)), (0.6, hue), (1, mix(hue, "#10101c", 0.55))],
                      cx + r * 0.2, cy - r * 0.15, r * 1.2, user=True)
    svg.add('<path d="%s" fill="%s" fill-opacity="0.82"/>' % (shape, body))
    # Frost: the worn surface scatters light, brightest along the rim.
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-opacity="0.5" stroke-width="%s" filter="%s"/>'
            % (shape, mix(hue, "#ffffff", 0.6), fmt(max(1.2, r * 0.12)), svg.blur(max(0.6, r * 0.06))))
    svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffe2c8" fill-opacity="0.35" filter="%s"/>'
            % (fmt(cx + r * 0.25), fmt(cy - r * 0.2), fmt(r * 0.4), fmt(r * 0.18), svg.blur(r * 0.12)))


def pebble(svg, rng, cx, cy, r):
    shape = blob(rng, cx, cy, r, points=6, jitter=0.2, squash=rng.uniform(0.55, 0.75), turn=rng.uniform(0, 3))
    tone = rng.choice(("#3a3440", "#4a4048", "#2e2a36", "#554a50"))
    svg.add('<path d="%s" fill="%s" stroke="#1a1420" stroke-opacity="0.5"/>' % (shape, svg.radial(
        [(0, mix(tone, "#c89890", 0.25)), (1, tone)], cx + r * 0.3, cy - r * 0.3, r * 1.2, user=True)))


def titlescreen():
    svg = Svg("title background, sea glass on a shore at dusk")
    rng = random.Random(11)
    svg.add(rect(0, 0, W, HORIZON + 2, svg.linear(
        [(0, "#0c0f2e"), (0.35, "#1e1c4a"), (0.7, "#4a3160"), (0.9, "#8a4a68"), (1, "#b46a6c")],
        0, 0, 0, HORIZON, user=True)))
    # The afterglow, low on the right, where the sun has just gone.
    svg.add(rect(0, 0, W, HORIZON, svg.radial([(0, "#ffb27a", 0.55), (0.4, "#f08a70", 0.2), (1, "#f08a70", 0)],
                                               660, HORIZON, 360, user=True,
                                               transform="matrix(1 0 0 0.55 0 %s)" % fmt(HORIZON * 0.45))))
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(0, 220) ** 1.0
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#eef0ff" fill-opacity="%s"/>'
                % (fmt(x), fmt(y), fmt(rng.uniform(0.5, 1.1)), fmt(rng.uniform(0.15, 0.55) * (1 - y / 300))))
    # Long thin clouds over the horizon, lit from below.
    clouds = svg.blur(3)
    for x, y, w, h in ((40, 250, 260, 7), (220, 274, 320, 5), (520, 236, 250, 8), (600, 286, 200, 4),
                       (120, 292, 180, 4)):
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#3a2850" fill-opacity="0.8" filter="%s"/>'
                % (fmt(x + w / 2), fmt(y), fmt(w / 2), fmt(h), clouds))
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#f0a080" fill-opacity="0.35" filter="%s"/>'
                % (fmt(x + w / 2 + 10), fmt(y + h * 0.6), fmt(w / 2.4), fmt(h * 0.35), clouds))
    # The sea: calm, darkening towards the shore, with the afterglow's path on it.
    svg.add(rect(0, HORIZON, W, 160, svg.linear(
        [(0, "#5a3a64"), (0.12, "#35305c"), (0.6, "#1c2448"), (1, "#141a36")], 0, HORIZON, 0, HORIZON + 160,
        user=True)))
    glint = svg.blur(0.7)
    for _ in range(140):
        y = HORIZON + 3 + (rng.random() ** 1.6) * 140
        near = (y - HORIZON) / 140
        x = rng.gauss(660, 40 + 90 * near)
        w = rng.uniform(6, 26) * (0.4 + near)
        svg.add('<rect x="%s" y="%s" width="%s" height="%s" fill="#ffbe96" fill-opacity="%s" filter="%s"/>'
                % (fmt(x - w / 2), fmt(y), fmt(w), fmt(0.8 + near), fmt(rng.uniform(0.15, 0.4) * (1 - near * 0.6)),
                   glint))
    for _ in range(50):
        y = HORIZON + 6 + rng.random() * 130
        x = rng.uniform(0, W)
        w = rng.uniform(20, 70)
        svg.add('<rect x="%s" y="%s" width="%s" height="1" fill="#9aa4e0" fill-opacity="%s" filter="%s"/>'
                % (fmt(x), fmt(y), fmt(w), fmt(rng.uniform(0.06, 0.16)), glint))
    # The shore: wet sand that shines a little, then dry sand.
    def shoreline(y0, amp, phase):
        d = ["M0 %s" % fmt(y0 + amp * math.sin(phase))]
        for k in range(1, 81):
            t = k / 80 * 16
            d.append("L%s %s" % (fmt(k * W / 80), fmt(y0 + amp * math.sin(t * 0.9 + phase) + 4 * math.sin(t * 0.37 + 1))))
        return d
    wet = shoreline(462, 8, 0.3)
    svg.add('<path d="%s L800 600 L0 600Z" fill="%s"/>' % ("".join(wet), svg.linear(
        [(0, "#3a3050"), (0.35, "#342a40"), (1, "#2a2230")], 0, 450, 0, 600, user=True)))
    foam = svg.blur(1.2)
    for y0, amp, phase, opacity in ((452, 8, 0.3, 0.35), (440, 6, 1.4, 0.18), (470, 5, 2.2, 0.1)):
        svg.add('<path d="%s" fill="none" stroke="#e8e0f4" stroke-opacity="%s" stroke-width="2" filter="%s"/>'
                % ("".join(shoreline(y0, amp, phase)), fmt(opacity), foam))
    svg.add(rect(0, 462, W, 40, svg.linear([(0, "#f0a080", 0.12), (1, "#f0a080", 0)], 0, 462, 0, 502, user=True)))
    # Sea glass and pebbles along the sides; the middle stays clear for the greeting and the player button.
    for side in (0, 1):
        for _ in range(7):
            x = rng.uniform(40, 90) if side == 0 else rng.uniform(600, 700)
            pebble(svg, rng, x + rng.uniform(-30, 150) if side == 0 else x + rng.uniform(-80, 90),
                   rng.uniform(482, 590) if side == 0 else rng.uniform(478, 548), rng.uniform(7, 15))
        for _ in range(9):
            if side == 0:
                x, y = rng.uniform(20, 270), rng.uniform(480, 592)
            else:
                x, y = rng.uniform(540, 785), rng.uniform(476, 552)
            sea_glass(svg, rng, x, y, rng.uniform(11, 22), rng.choice(SEA_GLASS))
    vignette(svg, 0.5)
    return svg


# ---- in-game 1: a lead-light window at night --------------------------------------------------------------

def gamescreen1():
    svg = Svg("in-game background 1, a lead-light window at night")
    rng = random.Random(21)
    svg.add(rect(0, 0, W, H, "#0a1030"))
    blues = ["#141f4c", "#18265a", "#111a44", "#1a2a5e", "#152250", "#13204a", "#192458"]
    # The border: a band of small oblong panes round the whole window, jewels of amber at the corners.
    band = 34
    inner = (band, band, W - band, H - band)
    tiles = []
    for x in range(0, W, 68):
        tiles += [(x, 0, 68, band), (x, H - band, 68, band)]
    for y in range(band, H - band, 66):
        tiles += [(0, y, band, min(66, H - band - y)), (W - band, y, band, min(66, H - band - y))]
    for x, y, w, h in tiles:
        hue = rng.choice(("#2a2052", "#1e2c62", "#173c52", "#301e54"))
        svg.add(rect(x, y, w, h, svg.linear([(0, mix(hue, "#ffffff", 0.12)), (1, hue)])))
    for x, y in ((0, 0), (W - band, 0), (0, H - band), (W - band, H - band)):
        svg.add(rect(x, y, band, band, svg.radial([(0, "#b07a3c"), (0.7, "#6a3c18"), (1, "#3a2010")])))
    # Diamond quarries inside, each pane of slightly different glass.
    dx, dy = 58, 80
    diamonds = svg.clip('<rect x="%d" y="%d" width="%d" height="%d"/>'
                        % (inner[0], inner[1], inner[2] - inner[0], inner[3] - inner[1]))
    panes = []
    for row in range(-1, H // (dy // 2) + 2):
        for col in range(-1, W // dx + 2):
            cx = col * dx + (dx / 2 if row % 2 else 0) + 10
            cy = row * dy / 2 + 4
            hue = rng.choice(blues)
            if rng.random() < 0.06:
                hue = rng.choice(("#223a6c", "#261f54"))
            shade = svg.linear([(0, mix(hue, "#8fb0ff", 0.12)), (1, mix(hue, "#000010", 0.15))], 0, 0, 1, 1)
            panes.append('<polygon points="%s" fill="%s"/>' % (
                pts([(cx, cy - dy / 2), (cx + dx / 2, cy), (cx, cy + dy / 2), (cx - dx / 2, cy)]), shade))
    svg.add('<g clip-path="%s">%s</g>' % (diamonds, "".join(panes)))
    # A roundel in the middle: rings of petals in a quieter blue.
    cx, cy = 416, 326
    svg.add('<circle cx="%d" cy="%d" r="150" fill="%s"/>' % (cx, cy, svg.radial(
        [(0, "#1e2c62"), (0.7, "#18245a"), (1, "#141e4c")])))
    petal_paths = []
    for k in range(12):
        a, b = k * math.pi / 6, math.radians(13)
        inner_p = (cx + 48 * math.cos(a), cy + 48 * math.sin(a))
        outer_p = (cx + 146 * math.cos(a), cy + 146 * math.sin(a))
        left = (cx + 118 * math.cos(a - b), cy + 118 * math.sin(a - b))
        right = (cx + 118 * math.cos(a + b), cy + 118 * math.sin(a + b))
        petal = "M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (
            fmt(inner_p[0]), fmt(inner_p[1]), fmt(left[0]), fmt(left[1]), fmt(outer_p[0]), fmt(outer_p[1]),
            fmt(right[0]), fmt(right[1]), fmt(inner_p[0]), fmt(inner_p[1]))
        petal_paths.append(petal)
        svg.add('<path d="%s" fill="%s"/>' % (petal, svg.linear(
            [(0, "#2a3a7a" if k % 2 else "#2c2868"), (1, "#18245a")], inner_p[0], inner_p[1], outer_p[0],
            outer_p[1], user=True)))
    svg.add('<circle cx="%d" cy="%d" r="48" fill="%s"/>' % (cx, cy, svg.radial(
        [(0, "#34428a"), (1, "#1c2a64")])))
    # Lead cames over every joint: dark, with a faint sheen along their upper side.
    lines = []
    for k in range(-12, 30):
        x0 = k * dx + 10 + dx / 2
        lines.append("M%s %s L%s %s" % (fmt(x0), fmt(4), fmt(x0 + dx / 2 * 16), fmt(4 + dy / 2 * 16)))
        lines.append("M%s %s L%s %s" % (fmt(x0), fmt(4), fmt(x0 - dx / 2 * 16), fmt(4 + dy / 2 * 16)))
    lattice = "".join(lines)
    roundel = svg.clip('<circle cx="%d" cy="%d" r="150"/>' % (cx, cy))
    outside = svg.ident("m")
    svg.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
                    '<rect width="%d" height="%d" fill="#fff"/><circle cx="%d" cy="%d" r="150" fill="#000"/></mask>'
                    % (outside, W, H, W, H, cx, cy))
    came = 'fill="none" stroke="#080a1c" stroke-width="3.5" stroke-linejoin="round"'
    sheen = 'fill="none" stroke="#8c9ad0" stroke-opacity="0.16" stroke-width="1"'
    svg.add('<g clip-path="%s" mask="url(#%s)"><path d="%s" %s/><path d="%s" %s transform="translate(0 -1.5)"/>'
            '</g>' % (diamonds, outside, lattice, came, lattice, sheen))
    petals = "".join('<path d="%s"/>' % d for d in petal_paths)
    svg.add('<g clip-path="%s" %s>%s<circle cx="%d" cy="%d" r="48"/></g>' % (roundel, came, petals, cx, cy))
    svg.add('<circle cx="%d" cy="%d" r="150" %s stroke-width="7"/>' % (cx, cy, came.replace(
        'stroke-width="3.5" ', "")))
    band_lines = "M%d %d H%d V%d H%d Z" % (band, band, W - band, H - band, band)
    for x in range(68, W, 68):
        band_lines += "M%d 0 V%d M%d %d V%d" % (x, band, x, H - band, H)
    for y in range(band + 66, H - band, 66):
        band_lines += "M0 %d H%d M%d %d H%d" % (y, band, W - band, y, W)
    svg.add('<path d="%s" %s/>' % (band_lines, came))
    svg.add('<path d="%s" %s transform="translate(0 -1.5)"/>' % (band_lines, sheen))
    # Moonlight falls through the upper right, and the glass is seedy: small bubbles here and there.
    svg.add(rect(0, 0, W, H, svg.radial([(0, "#b8c8ff", 0.22), (0.5, "#8090e0", 0.06), (1, "#8090e0", 0)],
                                        700, 60, 520, user=True)))
    for _ in range(160):
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#c0d0ff" stroke-opacity="%s" '
                'stroke-width="0.6"/>' % (fmt(rng.uniform(0, W)), fmt(rng.uniform(0, H)),
                                           fmt(rng.uniform(0.6, 1.8)), fmt(rng.uniform(0.08, 0.22))))
    vignette(svg, 0.5)
    return svg


# ---- in-game 2: a glasshouse at night ---------------------------------------------------------------------

VANISH = (400, 300)


def towards(point, s):
    """A point moved towards the vanishing point: s = 1 leaves it, s = 0 reaches it."""
    return (VANISH[0] + (point[0] - VANISH[0]) * s, VANISH[1] + (point[1] - VANISH[1]) * s)


def hoop(s):
    """The outline of one curved iron rib of the glasshouse, seen down the aisle at depth s."""
    d, steps = [], 24
    for k in range(steps + 1):
        a = math.pi * k / steps
        x, y = 400 - 520 * math.cos(a), 640 - 700 * math.sin(a) ** 0.8
        p = towards((x, y), s)
        d.append(("M" if k == 0 else "L") + "%s %s" % (fmt(p[0]), fmt(p[1])))
    return "".join(d)


def frond(svg, rng, x, y, length, angle, colour, opacity):
    """One palm frond: a curved stem with leaflets along it, as a dark silhouette."""
    parts, a = [], math.radians(angle)
    px, py = x, y
    for k in range(14):
        t = (k + 1) / 14
        a += math.radians(4) * (1 if angle > -90 else -1)
        nx, ny = px + length / 14 * math.cos(a), py + length / 14 * math.sin(a)
        leaf = length * 0.32 * math.sin(math.pi * t) + 4
        for side in (-1, 1):
            la = a + side * math.radians(55)
            parts.append("M%s %s Q%s %s %s %s" % (
                fmt(nx), fmt(ny), fmt(nx + leaf * 0.6 * math.cos(la - side * 0.3)),
                fmt(ny + leaf * 0.6 * math.sin(la - side * 0.3)), fmt(nx + leaf * math.cos(la + 0.5)),
                fmt(ny + leaf * math.sin(la + 0.5))))
        parts.append("M%s %s L%s %s" % (fmt(px), fmt(py), fmt(nx), fmt(ny)))
        px, py = nx, ny
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-opacity="%s" stroke-width="%s" stroke-linecap="round"/>'
            % ("".join(parts), colour, fmt(opacity), fmt(rng.uniform(2.2, 3.2))))


def gamescreen2():
    svg = Svg("in-game background 2, a glasshouse at night")
    rng = random.Random(31)
    svg.add(rect(0, 0, W, H, svg.linear([(0, "#061418"), (0.45, "#0c2a30"), (0.75, "#0f3236"), (1, "#081c20")])))
    # The moon through the roof, its light caught in the panes round it.
    svg.add(rect(0, 0, W, H, svg.radial([(0, "#bfeee6", 0.35), (0.2, "#6cc8c0", 0.12), (1, "#6cc8c0", 0)],
                                        610, 120, 420, user=True)))
    svg.add('<circle cx="610" cy="120" r="24" fill="#d8f4ee" fill-opacity="0.55" filter="%s"/>' % svg.blur(2))
    for _ in range(40):
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#e0fff8" fill-opacity="%s"/>'
                % (fmt(rng.uniform(0, W)), fmt(rng.uniform(0, 260)), fmt(rng.uniform(0.5, 1)),
                   fmt(rng.uniform(0.1, 0.4))))
    # The glazing: between two ribs, panes that each catch a little more or less of the night sky.
    depths = [1.0 / (1 + k * 0.55) for k in range(9)]
    for k in range(len(depths) - 1):
        for j in range(12):
            a0, a1 = math.pi * j / 12, math.pi * (j + 1) / 12
            quad = []
            for s, a in ((depths[k], a0), (depths[k], a1), (depths[k + 1], a1), (depths[k + 1], a0)):
                quad.append(towards((400 - 520 * math.cos(a), 640 - 700 * math.sin(a) ** 0.8), s))
            tone = rng.uniform(0.0, 0.09)
            svg.add('<polygon points="%s" fill="#9ff0e4" fill-opacity="%s"/>' % (pts(quad), fmt(tone)))
    # Glazing bars from rib to rib, and the ribs themselves, thinner and dimmer further away.
    for j in range(1, 12):
        a = math.pi * j / 12
        near = towards((400 - 520 * math.cos(a), 640 - 700 * math.sin(a) ** 0.8), depths[0])
        far = towards((400 - 520 * math.cos(a), 640 - 700 * math.sin(a) ** 0.8), depths[-1])
        svg.add('<path d="M%s %s L%s %s" stroke="#031012" stroke-width="2.2" stroke-opacity="0.8"/>'
                % (fmt(near[0]), fmt(near[1]), fmt(far[0]), fmt(far[1])))
    for s in reversed(depths):
        svg.add('<path d="%s" fill="none" stroke="#02090b" stroke-width="%s" stroke-opacity="0.9"/>'
                % (hoop(s), fmt(9 * s)))
        svg.add('<path d="%s" fill="none" stroke="#7cc8be" stroke-opacity="%s" stroke-width="%s" '
                'transform="translate(%s 0)"/>' % (hoop(s), fmt(0.25 * s), fmt(1.4 * s), fmt(-3 * s)))
    # The aisle at the far end: a warm lamp and its floor.
    svg.add(rect(0, 0, W, H, svg.radial([(0, "#ffcc88", 0.3), (0.3, "#e09a58", 0.08), (1, "#e09a58", 0)],
                                        400, 340, 260, user=True)))
    svg.add('<path d="M300 600 L392 330 L408 330 L500 600Z" fill="%s"/>' % svg.linear(
        [(0, "#2a3a30", 0.5), (1, "#10201c", 0.8)]))
    # Palms and ferns crowding in from both sides, dark against the glass.
    for x, y, n, base in ((30, 600, 7, -40), (140, 610, 5, -60), (770, 600, 7, -140), (660, 610, 5, -120)):
        for k in range(n):
            frond(svg, rng, x, y, rng.uniform(150, 240), base + rng.uniform(-55, 55) - 20, "#020c0c", 0.85)
    for x, y, n, base in ((90, 560, 4, -70), (720, 560, 4, -110)):
        for k in range(n):
            frond(svg, rng, x, y, rng.uniform(90, 150), base + rng.uniform(-60, 60), "#0a2a24", 0.9)
    # Condensation on the near panes.
    for _ in range(220):
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#c8fff4" fill-opacity="%s"/>'
                % (fmt(rng.uniform(0, W)), fmt(rng.uniform(0, H)), fmt(rng.uniform(0.6, 1.8)),
                   fmt(rng.uniform(0.04, 0.14))))
    vignette(svg, 0.55)
    return svg


# ---- in-game 3: an ice cave -------------------------------------------------------------------------------

def gamescreen3():
    svg = Svg("in-game background 3, an ice cave")
    rng = random.Random(41)
    cols, rows = 17, 13
    grid = [[(c * W / (cols - 1) + (rng.uniform(-20, 20) if 0 < c < cols - 1 else 0),
              r * H / (rows - 1) + (rng.uniform(-18, 18) if 0 < r < rows - 1 else 0),
              rng.uniform(0, 1)) for c in range(cols)] for r in range(rows)]
    light = (-0.4, -0.7, 0.6)
    norm = math.sqrt(sum(v * v for v in light))
    light = tuple(v / norm for v in light)

    def facet(a, b, c):
        # The facet's slope, from the made-up heights of its corners, against a light from the top left.
        ux, uy, uz = b[0] - a[0], b[1] - a[1], (b[2] - a[2]) * 40
        vx, vy, vz = c[0] - a[0], c[1] - a[1], (c[2] - a[2]) * 40
        nx, ny, nz = uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx
        if nz < 0:
            nx, ny, nz = -nx, -ny, -nz
        n = math.sqrt(nx * nx + ny * ny + nz * nz)
        lit = (nx * light[0] + ny * light[1] + nz * light[2]) / n
        mx, my = (a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3
        # Deeper in the cave (lower, and away from the opening at the top) the ice turns violet and dark.
        glow = max(0.0, 1 - math.hypot((mx - 420) / 520, (my + 60) / 520))
        base = mix("#1a1040", "#5a4aa8", glow * 0.9)
        colour = mix(base, "#b8c8ff", max(0.0, lit - 0.55) * 0.55)
        colour = mix(colour, "#0c0820", max(0.0, 0.6 - lit) * 0.5)
        return colour

    tris = []
    for r in range(rows - 1):
        for c in range(cols - 1):
            p, q, s, t = grid[r][c], grid[r][c + 1], grid[r + 1][c], grid[r + 1][c + 1]
            for tri in ((p, q, t), (p, t, s)) if (r + c) % 2 else ((p, q, s), (q, t, s)):
                colour = facet(*tri)
                tris.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="0.6"/>'
                            % (pts([v[:2] for v in tri]), colour, colour))
    svg.add("".join(tris))
    # Thin bright seams where facets meet, only near the light.
    seams = []
    for r in range(rows):
        for c in range(cols - 1):
            if rng.random() < 0.3:
                a, b = grid[r][c], grid[r][c + 1]
                seams.append("M%s %s L%s %s" % (fmt(a[0]), fmt(a[1]), fmt(b[0]), fmt(b[1])))
    svg.add('<path d="%s" stroke="#d8e4ff" stroke-opacity="0.12" stroke-width="1"/>' % "".join(seams))
    # Daylight through the mouth of the cave above, and the icicles hanging round it.
    svg.add(rect(0, 0, W, H, svg.radial([(0, "#dfe8ff", 0.35), (0.35, "#9aa8f0", 0.1), (1, "#9aa8f0", 0)],
                                        420, -20, 460, user=True)))
    for _ in range(46):
        x = rng.uniform(0, W)
        edge = 0.35 + 0.65 * abs(x - 400) / 400
        length = rng.uniform(20, 110) * edge
        width = rng.uniform(5, 12)
        top = rng.uniform(-6, 10)
        svg.add('<path d="M%s %s L%s %s L%s %s Z" fill="%s"/>' % (
            fmt(x - width / 2), fmt(top), fmt(x + width / 2), fmt(top), fmt(x + rng.uniform(-2, 2)),
            fmt(top + length), svg.linear([(0, "#c8d4ff", 0.55), (0.6, "#8a8ae0", 0.35), (1, "#d8e0ff", 0.7)],
                                          0, 0, 1, 0)))
    # Frost glittering in the ice.
    for _ in range(90):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#eef2ff" fill-opacity="%s"/>'
                % (fmt(x), fmt(y), fmt(rng.uniform(0.5, 1.3)), fmt(rng.uniform(0.1, 0.45))))
    # The frozen floor, a smooth sheet that mirrors a little of the light.
    svg.add(rect(0, 520, W, 80, svg.linear([(0, "#2a2060", 0), (0.3, "#3a3080", 0.5), (1, "#120c30", 0.85)],
                                          0, 520, 0, 600, user=True)))
    vignette(svg, 0.5)
    return svg


# ---- in-game 4: the glow of a glass furnace ---------------------------------------------------------------

def gamescreen4():
    svg = Svg("in-game background 4, the glow of a glass furnace")
    rng = random.Random(51)
    svg.add(rect(0, 0, W, H, svg.linear([(0, "#120a26"), (0.5, "#24123a"), (1, "#3a1a30")])))
    # A brick wall, lit from below by the furnace.
    bricks = []
    for row in range(0, 24):
        y = row * 26
        for k in range(-1, 14):
            x = k * 64 + (32 if row % 2 else 0) + rng.uniform(-2, 2)
            tone = rng.uniform(0, 1)
            bricks.append('<rect x="%s" y="%s" width="60" height="22" rx="2" fill="%s"/>'
                          % (fmt(x), fmt(y), mix("#2a1430", "#4a2032", tone)))
    svg.add('<g opacity="0.55">%s</g>' % "".join(bricks))
    svg.add(rect(0, 0, W, H, svg.linear([(0, "#0c0618", 0.85), (0.5, "#140a24", 0.5), (1, "#140a24", 0)])))
    # The furnace: a dome of firebrick, its round glory hole blazing.
    fx, fy = 400, 470
    svg.add('<path d="M150 600 L150 430 Q150 250 400 250 Q650 250 650 430 L650 600Z" fill="%s"/>' % svg.linear(
        [(0, "#3a1c2c"), (0.6, "#5a2a2a"), (1, "#2a1020")]))
    dome = svg.clip('<path d="M150 600 L150 430 Q150 250 400 250 Q650 250 650 430 L650 600Z"/>')
    courses = []
    for row in range(14):
        y = 252 + row * 26
        for k in range(-1, 12):
            x = 150 + k * 46 + (23 if row % 2 else 0)
            courses.append('<rect x="%s" y="%s" width="43" height="23" rx="2" fill="%s"/>'
                           % (fmt(x), fmt(y), mix("#4a2230", "#6a3030", rng.uniform(0, 1))))
    svg.add('<g clip-path="%s" opacity="0.6">%s</g>' % (dome, "".join(courses)))
    svg.add(rect(0, 0, W, H, svg.radial([(0, "#ff9a40", 0.55), (0.25, "#e0602a", 0.3), (0.6, "#a03a3a", 0.1),
                                         (1, "#a03a3a", 0)], fx, fy, 420, user=True)))
    svg.add('<circle cx="%d" cy="%d" r="74" fill="#1a0810"/>' % (fx, fy))
    svg.add('<circle cx="%d" cy="%d" r="64" fill="%s"/>' % (fx, fy, svg.radial(
        [(0, "#f8c880"), (0.45, "#f09a48"), (0.8, "#d0602a"), (1, "#8a2a1a")])))
    svg.add('<circle cx="%d" cy="%d" r="64" fill="none" stroke="#ffcc80" stroke-opacity="0.4" stroke-width="3" '
            'filter="%s"/>' % (fx, fy, svg.blur(4)))
    # Blowpipes resting in their rack on the left, one with a gather of glass still glowing at its end.
    for k in range(6):
        x = 40 + k * 13
        svg.add('<path d="M%s 600 L%s 130" stroke="#0a0410" stroke-width="4" stroke-linecap="round"/>'
                % (fmt(x), fmt(x + 40 + k * 4)))
        svg.add('<path d="M%s 600 L%s 130" stroke="#c87850" stroke-opacity="0.25" stroke-width="1" '
                'transform="translate(1.5 0)"/>' % (fmt(x), fmt(x + 40 + k * 4)))
    svg.add('<path d="M640 600 L716 338" stroke="#0a0410" stroke-width="5" stroke-linecap="round"/>')
    svg.add('<circle cx="718" cy="330" r="17" fill="%s"/>' % svg.radial(
        [(0, "#f0b060"), (0.6, "#d87a38"), (1, "#a04428", 0.6)]))
    svg.add('<circle cx="718" cy="330" r="40" fill="#f08a48" fill-opacity="0.2" filter="%s"/>' % svg.blur(12))
    # Sparks rising on the heat.
    for _ in range(70):
        x, y = rng.gauss(fx, 140), rng.uniform(60, fy - 40)
        svg.add('<path d="M%s %s l%s %s" stroke="#ffc070" stroke-opacity="%s" stroke-width="%s" '
                'stroke-linecap="round"/>' % (fmt(x), fmt(y), fmt(rng.uniform(-2, 2)), fmt(-rng.uniform(3, 9)),
                                              fmt(rng.uniform(0.15, 0.6) * (y / fy)), fmt(rng.uniform(1, 2))))
    vignette(svg, 0.55)
    return svg


# ---- in-game 5: a bottle garden ----------------------------------------------------------------------------

def fern(rng, x, y, length, angle, colour, opacity):
    """One fern frond, its leaflets shrinking towards the tip."""
    parts, a = [], math.radians(angle)
    px, py = x, y
    for k in range(18):
        t = (k + 1) / 18
        a += math.radians(3) * (1 if angle > -90 else -1)
        nx, ny = px + length / 18 * math.cos(a), py + length / 18 * math.sin(a)
        leaf = length * 0.18 * (1 - t) + 2
        for side in (-1, 1):
            la = a + side * math.radians(70)
            parts.append("M%s %s L%s %s" % (fmt(nx), fmt(ny), fmt(nx + leaf * math.cos(la)),
                                            fmt(ny + leaf * math.sin(la))))
        parts.append("M%s %s L%s %s" % (fmt(px), fmt(py), fmt(nx), fmt(ny)))
        px, py = nx, ny
    return ('<path d="%s" fill="none" stroke="%s" stroke-opacity="%s" stroke-width="2.4" stroke-linecap="round"/>'
            % ("".join(parts), colour, fmt(opacity)))


def gamescreen5():
    svg = Svg("in-game background 5, a bottle garden")
    rng = random.Random(61)
    svg.add(rect(0, 0, W, H, svg.linear([(0, "#081a12"), (0.6, "#0f2a1c"), (1, "#0a1c14")])))
    # Window light from the upper left across the room.
    svg.add(rect(0, 0, W, H, svg.radial([(0, "#c8f0b0", 0.3), (0.4, "#7ac890", 0.08), (1, "#7ac890", 0)],
                                        80, 40, 600, user=True)))
    # The table top.
    svg.add(rect(0, 500, W, 100, svg.linear([(0, "#1c2a1a"), (0.08, "#142014"), (1, "#0a120c")], 0, 500, 0, 600,
                                           user=True)))
    # The carboy: a big round bottle of green glass, its neck at the top.
    cx, cy, r = 400, 318, 232
    svg.add('<ellipse cx="%d" cy="540" rx="%d" ry="26" fill="#000000" fill-opacity="0.5" filter="%s"/>'
            % (cx, r, svg.blur(8)))
    svg.add('<path d="M360 86 L360 40 L440 40 L440 86Z" fill="%s"/>' % svg.linear(
        [(0, "#1e4a30", 0.9), (0.5, "#2c6a42", 0.7), (1, "#163a26", 0.9)], 0, 0, 1, 0))
    svg.add('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (cx, cy, r, svg.radial(
        [(0, "#1a4430", 0.5), (0.8, "#164030", 0.6), (1, "#2a6a48", 0.85)])))
    inside = svg.clip('<circle cx="%d" cy="%d" r="%d"/>' % (cx, cy, r - 4))
    # Soil and moss in the bottom of the bottle, ferns growing up out of it.
    plants = ['<path d="M150 450 Q400 400 650 450 L650 560 L150 560Z" fill="#120c08"/>',
              '<path d="M150 452 Q400 402 650 452 L650 470 Q400 420 150 470Z" fill="#1e3a1e"/>']
    for x, n, spread, base in ((330, 6, 60, -100), (470, 5, 55, -80), (250, 4, 45, -60), (560, 4, 45, -120)):
        for _ in range(n):
            plants.append(fern(rng, x + rng.uniform(-10, 10), 440, rng.uniform(110, 200),
                               base + rng.uniform(-spread, spread), rng.choice(("#1e5a30", "#245f34", "#1a4a2a")),
                               0.9))
    svg.add('<g clip-path="%s">%s</g>' % (inside, "".join(plants)))
    svg.add('<g clip-path="%s"><circle cx="%d" cy="%d" r="%d" fill="%s"/></g>' % (inside, cx, cy, r, svg.radial(
        [(0, "#0c2018", 0), (0.75, "#0c2018", 0), (1, "#0c2018", 0.5)])))
    # The glass itself: a thick rim, the window's reflection and a line of light round the edge.
    svg.add('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="#4a9a68" stroke-opacity="0.45" stroke-width="6"/>'
            % (cx, cy, r - 3))
    svg.add('<path d="M%s %s A%d %d 0 0 1 %s %s" fill="none" stroke="#d0f8d8" stroke-opacity="0.35" '
            'stroke-width="10" stroke-linecap="round" filter="%s"/>' % (
                fmt(cx - r * 0.86), fmt(cy - r * 0.1), r - 20, r - 20, fmt(cx - r * 0.2), fmt(cy - r * 0.84),
                svg.blur(4)))
    svg.add('<path d="M%s %s L%s %s L%s %s L%s %s Z" fill="#e0ffe8" fill-opacity="0.08" filter="%s"/>' % (
        fmt(cx - 150), fmt(cy - 110), fmt(cx - 90), fmt(cy - 160), fmt(cx - 40), fmt(cy - 100),
        fmt(cx - 100), fmt(cy - 50), svg.blur(3)))
    # Drops of condensation inside the glass.
    for _ in range(150):
        a, d = rng.uniform(0, 2 * math.pi), r * math.sqrt(rng.uniform(0.5, 0.95))
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#c0f0c8" fill-opacity="%s"/>'
                % (fmt(cx + d * math.cos(a)), fmt(cy + d * math.sin(a)), fmt(rng.uniform(0.8, 2.2)),
                   fmt(rng.uniform(0.08, 0.25))))
    # Smaller bottles on the shelf behind, left and right.
    for x, y, w, h, hue in ((40, 250, 70, 250, "#2a6a5a"), (112, 330, 50, 170, "#4a7a2a"),
                            (688, 280, 74, 220, "#2a5a6a"), (640, 380, 46, 120, "#6a6a2a")):
        neck, shoulder = w * 0.16, y + h * 0.3
        svg.add('<path d="M%s %s L%s %s C%s %s %s %s %s %s L%s %s L%s %s L%s %s C%s %s %s %s %s %s L%s %s Z" '
                'fill="%s"/>' % (
                    fmt(x + w / 2 - neck), fmt(y), fmt(x + w / 2 - neck), fmt(shoulder - h * 0.1),
                    fmt(x + w / 2 - neck), fmt(shoulder), fmt(x), fmt(shoulder), fmt(x), fmt(shoulder + h * 0.12),
                    fmt(x), fmt(y + h), fmt(x + w), fmt(y + h), fmt(x + w), fmt(shoulder + h * 0.12),
                    fmt(x + w), fmt(shoulder), fmt(x + w / 2 + neck), fmt(shoulder), fmt(x + w / 2 + neck),
                    fmt(shoulder - h * 0.1), fmt(x + w / 2 + neck), fmt(y),
                    svg.linear([(0, hue, 0.3), (0.3, mix(hue, "#ffffff", 0.25), 0.34), (1, hue, 0.22)], 0, 0, 1, 0)))
        svg.add(rect(x + w * 0.2, shoulder + h * 0.08, w * 0.08, h * 0.5, "#e0ffe8", 'fill-opacity="0.12" rx="2"'))
    vignette(svg, 0.55)
    return svg


SCENES = {
    "titlescreen": titlescreen,
    "gamescreen1": gamescreen1,
    "gamescreen2": gamescreen2,
    "gamescreen3": gamescreen3,
    "gamescreen4": gamescreen4,
    "gamescreen5": gamescreen5,
}


def main(argv):
    check = len(argv) == 3 and argv[1] == "--check"
    if len(argv) != 2 and not check:
        sys.exit("usage: backgrounds.py [--check] FOLDER")
    folder = Path(argv[-1])
    stale = []
    for name, draw in SCENES.items():
        svg = draw()
        grain(svg)
        text = svg.text()
        path = folder / (name + ".svg")
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(str(path))
        else:
            path.write_text(text, encoding="utf-8")
    if stale:
        sys.exit("not what backgrounds.py writes (run it again): " + ", ".join(stale))


if __name__ == "__main__":
    main(sys.argv)
