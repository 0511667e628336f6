#!/usr/bin/env python3
"""Writes the SVG source of one screen or dialog picture: panels, headings, the logo, the help picture,
the loading bar, the slider, the trophies, the pointer and the maker's splash logo.

Usage: screens.py NAME BOLD_FACE    the SVG of picture NAME on standard output
       screens.py --list            every NAME with its size, one a line

BOLD_FACE is the TrueType file of Carlito Bold (rsvg-convert finds the same face through fontconfig);
its widths place the ornaments beside the lettering.

All pictures share one look: frosted glass panels (a tinted body, milky frost, gloss on the upper part,
light gathered at the bottom, a thin bright edge), lettering in Carlito with an icy glass fill, a dark
rim and a short shadow, and glass marbles lit from the top left.
"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from datagen.svg import SvgDocument
from datagen.truetype import Face

FONT = "Carlito"

# Marble hues of the play field: body, deep (rim), glow (light gathered inside the glass).
HUES = {
    "red": ("#e8323c", "#5c0612", "#ffa070"),
    "blue": ("#2a62ec", "#08145c", "#78ccff"),
    "yellow": ("#ffc61e", "#9a4c00", "#fff7a8"),
    "green": ("#34c24a", "#07481a", "#c4ff8c"),
    "magenta": ("#d448cc", "#4c0a5a", "#ffb4f4"),
    "aqua": ("#3cd6e2", "#075868", "#d2fffa"),
}

# Panel looks: body gradient (top, bottom) with opacities, frost, gloss, caustic, edge (top, bottom).
PANELS = {
    # Large backdrops: the background still glows through.
    "backdrop": {"body": (("#28377c", 0.50), ("#080c30", 0.66)), "frost": 0.10, "gloss": 0.10,
                 "caustic": ("#6fc8ff", 0.14), "edge": (("#eaf4ff", 0.85), ("#8fb4ff", 0.40))},
    # Dialogs and result panels: opaque, so that no text or button behind one reads through its own.
    "dialog": {"body": (("#2c3c88", 0.97), ("#0a1038", 0.98)), "frost": 0.12, "gloss": 0.12,
               "caustic": ("#6fc8ff", 0.18), "edge": (("#f2f8ff", 0.95), ("#96baff", 0.50))},
    # Level frames: quiet, so the selected one stands out; opaque, as the deadlock's message and buttons
    # stand on one over the marbles.
    "frame": {"body": (("#2a3670", 0.96), ("#0a0e30", 0.97)), "frost": 0.10, "gloss": 0.12,
              "caustic": ("#6fc8ff", 0.10), "edge": (("#dce8ff", 0.70), ("#7f9ee0", 0.35))},
    "highlight": {"body": (("#2c86c4", 0.74), ("#0a2e60", 0.84)), "frost": 0.16, "gloss": 0.18,
                  "caustic": ("#8ff0ff", 0.30), "edge": (("#ffffff", 1.0), ("#9ff0ff", 0.85))},
}

# Lettering fills: stops of a vertical gradient over the letters' height, and the rim colour.
INKS = {
    "ice": ([(0, "#eef6ff"), (0.46, "#cfe6ff"), (0.54, "#8cc4f4"), (1, "#b8dcff")], "#0a1642"),
    "gold": ([(0, "#fff6d0"), (0.46, "#ffe08a"), (0.54, "#f0a830"), (1, "#ffcf6a")], "#3a1a04"),
}


def fmt(value):
    text = ("%.2f" % value).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Svg(SvgDocument):
    """One screen or dialog picture of a given size."""

    def __init__(self, width, height):
        super().__init__()
        self.width = width
        self.height = height

    def gradient(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        ident = self.ident("g")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        parts = ['<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>'
                 % (ident, fmt(x1), fmt(y1), fmt(x2), fmt(y2), units)]
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1.0
            parts.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                         % (fmt(offset), colour, fmt(opacity)))
        parts.append("</linearGradient>")
        self.defs.append("".join(parts))
        return "url(#%s)" % ident

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        ident = self.ident("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        focus = ' fx="%s" fy="%s"' % (fmt(fx), fmt(fy)) if fx is not None else ""
        parts = ['<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>'
                 % (ident, fmt(cx), fmt(cy), fmt(r), focus, units)]
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1.0
            parts.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                         % (fmt(offset), colour, fmt(opacity)))
        parts.append("</radialGradient>")
        self.defs.append("".join(parts))
        return "url(#%s)" % ident

    def blur(self, deviation, dx=0, dy=0, colour=None, opacity=1.0):
        """A filter that blurs (and, given a colour, tints and offsets) what it is applied to."""
        ident = self.ident("f")
        if colour is None:
            inner = '<feGaussianBlur stdDeviation="%s"/>' % fmt(deviation)
        else:
            inner = ('<feGaussianBlur in="SourceAlpha" stdDeviation="%s"/><feOffset dx="%s" dy="%s" result="o"/>'
                     '<feFlood flood-color="%s" flood-opacity="%s"/><feComposite in2="o" operator="in"/>'
                     % (fmt(deviation), fmt(dx), fmt(dy), colour, fmt(opacity)))
        self.defs.append('<filter id="%s" x="-20%%" y="-20%%" width="140%%" height="140%%">%s</filter>'
                         % (ident, inner))
        return "url(#%s)" % ident

    def text(self):
        return "\n".join([
            '<?xml version="1.0" encoding="UTF-8"?>',
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            % (self.width, self.height, self.width, self.height),
            "<defs>", *self.defs, "</defs>", *self.body, "</svg>", ""])


def rect(x, y, w, h, r, extra=""):
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>'
            % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(r), extra))


def panel(svg, look, x, y, w, h, r):
    """A frosted-glass panel whose thin bright edge lies inside the given rectangle."""
    p = PANELS[look]
    (top, top_a), (bottom, bottom_a) = p["body"]
    (edge_top, edge_top_a), (edge_bottom, edge_bottom_a) = p["edge"]
    caustic, caustic_a = p["caustic"]
    x, y, w, h, r = x + 0.5, y + 0.5, w - 1, h - 1, r - 0.5
    svg.add(rect(x, y, w, h, r, 'fill="%s"' % svg.gradient([(0, top, top_a), (1, bottom, bottom_a)])))
    frost = p["frost"]
    svg.add(rect(x, y, w, h, r, 'fill="%s"' % svg.gradient(
        [(0, "#ffffff", frost), (0.5, "#ffffff", frost * 0.3), (1, "#ffffff", frost * 0.1)])))
    svg.add(rect(x, y, w, h, r, 'fill="%s"' % svg.radial(
        [(0, caustic, caustic_a), (1, caustic, 0)], cx=0.5, cy=1.0, r=0.6, fx=0.5, fy=1.0)))
    # Gloss over the upper part, its lower edge soft so it reads as light on glass, not a stripe.
    inset = min(6.0, max(1.5, h * 0.04))
    gloss_h = min(h * 0.42, 60.0)
    svg.add(rect(x + inset, y + inset * 0.6, w - 2 * inset, gloss_h, max(0.0, min(r - inset, gloss_h / 2)),
                 'fill="%s"' % svg.gradient([(0, "#ffffff", p["gloss"]), (0.7, "#ffffff", p["gloss"] * 0.25),
                                             (1, "#ffffff", 0)])))
    svg.add(rect(x + 1, y + 1, w - 2, h - 2, max(0.0, r - 1),
                 'fill="none" stroke="#000010" stroke-opacity="0.35" stroke-width="1"'))
    svg.add(rect(x, y, w, h, r, 'fill="none" stroke-width="1" stroke="%s"' % svg.gradient(
        [(0, edge_top, edge_top_a), (0.5, edge_bottom, edge_bottom_a * 0.8), (1, edge_bottom, edge_bottom_a)])))
    # A glint where the light meets the top-left corner: along the left edge, round the corner, along the top.
    down, along = min(h * 0.25, 30.0), min(w * 0.25, 90.0)
    glint = svg.radial([(0, "#ffffff", 0.55), (1, "#ffffff", 0)], cx=x + r, cy=y + r,
                       r=max(12.0, r + max(down, along) * 0.8), user=True)
    svg.add('<path d="M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s" fill="none" stroke="%s" stroke-width="1.4" '
            'stroke-linecap="round"/>'
            % (fmt(x), fmt(y + r + down), fmt(x), fmt(y + r), fmt(r), fmt(r), fmt(x + r), fmt(y),
               fmt(x + r + along), fmt(y), glint))


def inset_well(svg, x, y, w, h, r, opacity=0.55, edge=0.7):
    """A recess in a panel: darker glass, shaded at its top edge, lit at its bottom edge."""
    x, y, w, h = x + 0.5, y + 0.5, w - 1, h - 1
    svg.add(rect(x, y, w, h, r, 'fill="#03061a" fill-opacity="%s"' % fmt(opacity)))
    svg.add(rect(x, y, w, h, r, 'fill="none" stroke-width="1" stroke="%s"' % svg.gradient(
        [(0, "#000008", 0.55), (0.5, "#6f90d0", edge * 0.35), (1, "#cfe2ff", edge)])))


def lettering(svg, text, cx, baseline, size, ink="ice", spacing=0.0, anchor="middle", rim=None,
              shadow=True):
    """Glass lettering: a dark rim, a short soft shadow, an icy fill with a bright horizon across the
    middle of the letters and a faint light edge. Clean outside, so an additive glow of the picture
    itself brightens the letters without a haze."""
    stops, rim_colour = INKS[ink]
    top = baseline - 0.66 * size
    fill = svg.gradient(stops, 0, top, 0, baseline, user=True)
    attrs = ('x="%s" y="%s" font-family="%s" font-weight="bold" font-size="%s" text-anchor="%s"%s'
             % (fmt(cx), fmt(baseline), FONT, fmt(size), anchor,
                ' letter-spacing="%s"' % fmt(spacing) if spacing else ""))
    word = escape(text)
    rim_width = size * 0.085 if rim is None else rim
    if shadow:
        svg.add('<text %s fill="#020414" fill-opacity="0.75" stroke="#020414" stroke-opacity="0.75" '
                'stroke-width="%s" stroke-linejoin="round" filter="%s" transform="translate(0 %s)">%s</text>'
                % (attrs, fmt(rim_width), svg.blur(size * 0.04), fmt(size * 0.05), word))
    svg.add('<text %s fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round">%s</text>'
            % (attrs, rim_colour, rim_colour, fmt(rim_width), word))
    svg.add('<text %s fill="%s" stroke="#ffffff" stroke-opacity="0.35" stroke-width="%s">%s</text>'
            % (attrs, fill, fmt(max(0.6, size * 0.012)), word))


def marble(svg, cx, cy, r, hue):
    """A glass marble lit from the top left, as on the play field."""
    body, deep, glow = HUES[hue]
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(cx), fmt(cy), fmt(r), svg.radial(
        [(0, body), (0.7, body), (1, deep)], cx=cx - r * 0.25, cy=cy - r * 0.3, r=r * 1.25, user=True)))
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(cx), fmt(cy), fmt(r), svg.radial(
        [(0, glow, 0.85), (1, glow, 0)], cx=cx + r * 0.3, cy=cy + r * 0.38, r=r * 0.6, user=True)))
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-opacity="0.5" stroke-width="%s"/>'
            % (fmt(cx), fmt(cy), fmt(r - max(0.5, r * 0.06)), deep, fmt(max(0.8, r * 0.12))))
    svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" fill-opacity="0.9" transform="rotate(-35 %s %s)"/>'
            % (fmt(cx - r * 0.36), fmt(cy - r * 0.42), fmt(r * 0.3), fmt(r * 0.17),
               fmt(cx - r * 0.36), fmt(cy - r * 0.42)))


def sparkle(svg, cx, cy, s, colour="#ffffff", opacity=0.9):
    """A four-pointed star of light."""
    q = s * 0.18
    svg.add('<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" fill="%s" fill-opacity="%s"/>'
            % (fmt(cx), fmt(cy - s), fmt(cx + q), fmt(cy - q), fmt(cx + s), fmt(cy),
               fmt(cx + q), fmt(cy + q), fmt(cx), fmt(cy + s), fmt(cx - q), fmt(cy + q), fmt(cx - s), fmt(cy),
               fmt(cx - q), fmt(cy - q), fmt(cx), fmt(cy - s), colour, fmt(opacity)))


def rule_line(svg, x1, x2, y, towards_right):
    """A thin line of light that fades out away from a heading."""
    stops = [(0, "#cfe6ff", 0), (1, "#cfe6ff", 0.85)] if towards_right else [(0, "#cfe6ff", 0.85),
                                                                              (1, "#cfe6ff", 0)]
    svg.add('<rect x="%s" y="%s" width="%s" height="1.6" fill="%s"/>'
            % (fmt(x1), fmt(y - 0.8), fmt(x2 - x1), svg.gradient(stops, 0, 0, 1, 0)))
    tip = x2 if towards_right else x1
    svg.add('<path d="M%s %s L%s %s L%s %s L%s %s Z" fill="#dceeff" stroke="#0a1642" stroke-width="1"/>'
            % (fmt(tip), fmt(y - 4), fmt(tip + 4), fmt(y), fmt(tip), fmt(y + 4), fmt(tip - 4), fmt(y)))


# ---- headings and lettering ----------------------------------------------------------------------------

def heading(text, width, height, size, line_gap):
    def draw(svg):
        baseline = height * 0.5 + size * 0.3
        lettering(svg, text, width / 2, baseline, size)
        half = half_width(text, size)
        mid = baseline - size * 0.3
        rule_line(svg, 14, width / 2 - half - line_gap, mid, True)
        rule_line(svg, width / 2 + half + line_gap, width - 14, mid, False)
    return draw


# Carlito Bold, read once by main.
BOLD = None


def half_width(text, size, spacing=0.0):
    return BOLD.width(text, size, spacing) / 2


# The logo's own letters: each a line of drawn glass rod, as (advance, path maker). The path maker takes the
# letter's left edge and returns SVG path data over the logo's baseline; the rod's width adds to every side.
ROD = 19
X_TOP, ASCENDER, BASELINE = 74, 32, 132


def glyph_g(x):
    cx, cy, rx, ry = x + 44, (ASCENDER + BASELINE) / 2, 42, (BASELINE - ASCENDER) / 2
    a = math.radians(-42)
    return ("M%s %s A%s %s 0 1 0 %s %s L%s %s"
            % (fmt(cx + rx * math.cos(a)), fmt(cy + ry * math.sin(a)), fmt(rx), fmt(ry), fmt(cx + rx), fmt(cy + 8),
               fmt(cx + 6), fmt(cy + 8)))


def glyph_l(x):
    return "M%s %s L%s %s Q%s %s %s %s" % (fmt(x + 14), fmt(ASCENDER), fmt(x + 14), fmt(BASELINE - 14),
                                            fmt(x + 14), fmt(BASELINE), fmt(x + 28), fmt(BASELINE - 2))


def glyph_a(x):
    cx, cy, r = x + 30, (X_TOP + BASELINE) / 2, (BASELINE - X_TOP) / 2
    return ("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s M%s %s L%s %s Q%s %s %s %s"
            % (fmt(cx + r), fmt(cy), fmt(r), fmt(r), fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(cx + r), fmt(cy),
               fmt(cx + r), fmt(X_TOP), fmt(cx + r), fmt(BASELINE - 10), fmt(cx + r), fmt(BASELINE),
               fmt(cx + r + 12), fmt(BASELINE - 2)))


def glyph_s(x):
    left, right, top, bottom = x + 6, x + 48, X_TOP, BASELINE
    mid = (top + bottom) / 2
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s"
            % (fmt(right), fmt(top + 8), fmt(right - 8), fmt(top - 2), fmt(left), fmt(top - 2), fmt(left),
               fmt(top + 16), fmt(left), fmt(mid + 2), fmt(right), fmt(mid - 4), fmt(right), fmt(bottom - 16),
               fmt(right), fmt(bottom + 4), fmt(left + 4), fmt(bottom + 4), fmt(left - 2), fmt(bottom - 10)))


def glyph_f(x):
    stem = x + 18
    return ("M%s %s C%s %s %s %s %s %s L%s %s M%s %s L%s %s"
            % (fmt(x + 44), fmt(ASCENDER + 10), fmt(x + 38), fmt(ASCENDER - 4), fmt(stem), fmt(ASCENDER - 4),
               fmt(stem), fmt(ASCENDER + 24), fmt(stem), fmt(BASELINE), fmt(x + 2), fmt(X_TOP + 4),
               fmt(x + 40), fmt(X_TOP + 4)))


GLYPHS = {"G": (90, glyph_g), "l": (30, glyph_l), "a": (68, glyph_a), "s": (54, glyph_s), "f": (46, glyph_f)}
LETTER_GAP = 4


def logo(svg):
    """"Glassfall" in rods of glass drawn for it: a dark rim, bodies tinted through the marble hues, a glint
    running along the top of every rod, and marbles dropping out of "fall"."""
    text = "Glassfall"
    width = sum(GLYPHS[c][0] for c in text) + LETTER_GAP * (len(text) - 1)
    x = (svg.width - width) / 2
    lefts = []
    for c in text:
        lefts.append(x)
        x += GLYPHS[c][0] + LETTER_GAP
    word = "".join(GLYPHS[c][1](left) for c, left in zip(text, lefts))
    left, right = lefts[0], x - LETTER_GAP
    rod = 'd="%s" fill="none" stroke-linecap="round" stroke-linejoin="round"' % word

    # Marbles behind the word, so their trails start inside the letters they fall from.
    drops = [(5, 154, 11, "yellow"), (6, 164, 9, "aqua"), (8, 152, 12, "magenta")]
    for index, y, r, hue in drops:
        cx = lefts[index] + GLYPHS[text[index]][0] / 2
        svg.add('<path d="M%s %s L%s %s L%s %s Z" fill="%s"/>'
                % (fmt(cx - r * 0.3), fmt(BASELINE - 4), fmt(cx + r * 0.3), fmt(BASELINE - 4), fmt(cx), fmt(y),
                   svg.gradient([(0, "#cfeaff", 0), (1, "#cfeaff", 0.5)])))
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#020414" fill-opacity="0.55" filter="%s"/>'
                % (fmt(cx), fmt(y + 2.5), fmt(r + 1), svg.blur(2)))
        marble(svg, cx, y, r, hue)
    svg.add('<path %s stroke="#020414" stroke-opacity="0.7" stroke-width="%s" filter="%s" transform="translate(0 5)"/>'
            % (rod, fmt(ROD + 9), svg.blur(3.5)))
    svg.add('<path %s stroke="#0a1036" stroke-width="%s"/>' % (rod, fmt(ROD + 7)))
    hues = svg.gradient([(0, "#ff5a5a"), (0.2, "#ffbe2a"), (0.4, "#4ed86a"), (0.6, "#36d0ec"),
                         (0.8, "#5078ff"), (1, "#c458f0")], left, 0, right, 0, user=True)
    svg.add('<path %s stroke="%s" stroke-width="%s"/>' % (rod, hues, fmt(ROD)))
    # Depth: the rods darken towards their lower side and the bottom of the word, as thick glass does.
    svg.add('<path %s stroke="%s" stroke-width="%s"/>' % (rod, svg.gradient(
        [(0, "#0a1036", 0), (0.55, "#0a1036", 0.05), (0.9, "#0a1036", 0.35), (1, "#0a1036", 0.2)], 0, ASCENDER,
        0, BASELINE + ROD / 2, user=True), fmt(ROD)))
    inside = svg.ident("m")
    svg.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d"><path %s '
                    'stroke="#ffffff" stroke-width="%s"/></mask>' % (inside, svg.width, svg.height, rod, fmt(ROD)))
    # Light inside the rod: a soft core, and a bright glint along the upper left of each stroke.
    svg.add('<path %s stroke="#ffffff" stroke-opacity="0.18" stroke-width="%s" mask="url(#%s)"/>'
            % (rod, fmt(ROD * 0.55), inside))
    svg.add('<path %s stroke="#ffffff" stroke-opacity="0.75" stroke-width="%s" mask="url(#%s)" '
            'transform="translate(%s %s)"/>' % (rod, fmt(ROD * 0.2), inside, fmt(-ROD * 0.22), fmt(-ROD * 0.26)))
    svg.add('<path %s stroke="#ffffff" stroke-opacity="0.3" stroke-width="%s" mask="url(#%s)" '
            'transform="translate(%s %s)"/>' % (rod, fmt(ROD * 0.16), inside, fmt(ROD * 0.24), fmt(ROD * 0.3)))
    sparkle(svg, lefts[0] + 22, ASCENDER + 14, 10, opacity=0.85)
    sparkle(svg, lefts[5] + 44, ASCENDER + 4, 6, opacity=0.7)


def pointer(svg):
    """The mouse pointer: an arrow of light glass whose tip is the top-left pixel."""
    arrow = "M0.6 0.6 L0.6 21 L5.6 16.4 L9.4 25 L13.2 23.3 L9.5 14.9 L16.3 14.9 Z"
    svg.add('<path d="%s" fill="#020414" fill-opacity="0.55" filter="%s" transform="translate(1.6 2.2)"/>'
            % (arrow, svg.blur(1.1)))
    svg.add('<path d="%s" fill="%s" stroke="#0a1036" stroke-width="1.2" stroke-linejoin="miter"/>'
            % (arrow, svg.gradient([(0, "#ffffff"), (0.55, "#dcefff"), (1, "#8cc8ff")], 0, 0, 0.6, 1)))
    svg.add('<path d="M2.4 4.8 L2.4 12 L7.8 7.6 Z" fill="#ffffff" fill-opacity="0.75"/>')
    svg.add('<rect x="0" y="0" width="1.6" height="1.6" fill="#0a1036"/>')


# ---- panels -------------------------------------------------------------------------------------------

def side_backdrop(svg):
    """The backdrop of the options and the help: glass lit from above, with a sparkle where the light meets
    its top-left corner. The help's text runs down to its foot, so nothing is drawn there."""
    w = svg.width
    panel(svg, "backdrop", 0, 0, w, svg.height, 18)
    svg.add('<ellipse cx="%s" cy="4" rx="260" ry="40" fill="%s"/>' % (fmt(w / 2), svg.radial(
        [(0, "#bfe8ff", 0.20), (1, "#bfe8ff", 0)])))
    sparkle(svg, 22, 22, 7, opacity=0.75)


def dialog(svg):
    """A dialog background: the caption at the top, the buttons at the bottom."""
    panel(svg, "dialog", 0, 0, svg.width, svg.height, 16)
    svg.add(rect(14, 8, svg.width - 28, 48, 10, 'fill="%s"' % svg.gradient(
        [(0, "#8fd0ff", 0.0), (0.5, "#8fd0ff", 0.07), (1, "#8fd0ff", 0)])))


# The player dialog's list box as the dialog lays it out on "manager": 20 in from the panel's sides, rows
# of 34 (the list font's line and its gaps), cut to whole rows, centred between the caption and the
# buttons. The front frame lies over it, reaching LIST_PAD round the box.
LIST_X, LIST_Y, LIST_W, LIST_ROW, LIST_ROWS = 20, 82, 420, 34, 8
LIST_PAD = 8
LIST_H = LIST_ROW * LIST_ROWS
# The caption's middle and the room its longest text needs, from the panel's top.
MANAGER_CAPTION_MID, MANAGER_CAPTION_HALF = 33, 114


def manager_dialog(svg):
    """The player dialog: a glass panel whose list stands in a well of lighter blue glass (the list's
    grey box turns it to slate) on a ledge of light, and whose buttons stand on a lit shelf."""
    w, h = svg.width, svg.height
    panel(svg, "dialog", 0, 0, w, h, 16)
    svg.add(rect(14, 8, w - 28, 52, 10, 'fill="%s"' % svg.gradient(
        [(0, "#8fd0ff", 0.0), (0.5, "#8fd0ff", 0.08), (1, "#8fd0ff", 0)])))
    svg.add(rect(LIST_X, LIST_Y, LIST_W, LIST_H, 4, 'fill="%s"' % svg.gradient(
        [(0, "#3c70c8"), (0.5, "#2c5cb4"), (1, "#1c4496")])))
    svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="16" fill="%s"/>' % (
        fmt(w / 2), fmt(LIST_Y + LIST_H + LIST_PAD + 4), fmt(LIST_W / 2), svg.radial(
            [(0, "#8fd6ff", 0.30), (1, "#8fd6ff", 0)])))
    shelf = h - 62
    svg.add(rect(12, shelf, w - 24, 50, 12, 'fill="%s"' % svg.gradient(
        [(0, "#03061a", 0.0), (0.25, "#03061a", 0.22), (1, "#03061a", 0.30)])))
    svg.add('<rect x="30" y="%s" width="%s" height="1" fill="%s"/>' % (fmt(shelf), fmt(w - 60), svg.gradient(
        [(0, "#cfe6ff", 0), (0.5, "#cfe6ff", 0.6), (1, "#cfe6ff", 0)], 0, 0, 1, 0)))


def manager_frame(svg):
    """Glass over the player list: a bezel round the box, and every row lit along its top and shaded at
    its foot, so that the rows read as slats of glass and the selection bar as a lit rod of it."""
    w, h = svg.width, svg.height
    p = LIST_PAD
    ring = ('M0.5 10.5 A10 10 0 0 1 10.5 0.5 L%s 0.5 A10 10 0 0 1 %s 10.5 L%s %s A10 10 0 0 1 %s %s L10.5 %s '
            'A10 10 0 0 1 0.5 %s Z ' % (fmt(w - 10.5), fmt(w - 0.5), fmt(w - 0.5), fmt(h - 10.5), fmt(w - 10.5),
                                       fmt(h - 0.5), fmt(h - 0.5), fmt(h - 10.5)))
    inner = ('M%s %s L%s %s A4 4 0 0 1 %s %s L%s %s A4 4 0 0 1 %s %s L%s %s A4 4 0 0 1 %s %s L%s %s '
             'A4 4 0 0 1 %s %s Z' % (fmt(p + 5), fmt(p + 1), fmt(w - p - 5), fmt(p + 1), fmt(w - p - 1), fmt(p + 5),
                                    fmt(w - p - 1), fmt(h - p - 5), fmt(w - p - 5), fmt(h - p - 1), fmt(p + 5),
                                    fmt(h - p - 1), fmt(p + 1), fmt(h - p - 5), fmt(p + 1), fmt(p + 5),
                                    fmt(p + 5), fmt(p + 1)))
    for y0 in range(LIST_ROWS):
        top = p + y0 * LIST_ROW
        svg.add(rect(p + 2, top + 1, w - 2 * p - 4, LIST_ROW * 0.46, 3, 'fill="%s"' % svg.gradient(
            [(0, "#ffffff", 0.26), (0.5, "#ffffff", 0.08), (1, "#ffffff", 0)])))
        svg.add(rect(p, top + LIST_ROW * 0.55, w - 2 * p, LIST_ROW * 0.45, 0, 'fill="%s"' % svg.gradient(
            [(0, "#000820", 0), (1, "#000820", 0.22)])))
        if y0 > 0:
            svg.add('<rect x="%s" y="%s" width="%s" height="1" fill="%s"/>' % (
                fmt(p + 6), fmt(top - 1), fmt(w - 2 * p - 12), svg.gradient(
                    [(0, "#000818", 0.1), (0.5, "#000818", 0.45), (1, "#000818", 0.1)], 0, 0, 1, 0)))
            svg.add('<rect x="%s" y="%s" width="%s" height="1" fill="%s"/>' % (
                fmt(p + 6), fmt(top), fmt(w - 2 * p - 12), svg.gradient(
                    [(0, "#cfe6ff", 0.04), (0.5, "#cfe6ff", 0.22), (1, "#cfe6ff", 0.04)], 0, 0, 1, 0)))
    svg.add(rect(p, p, w - 2 * p, 10, 4, 'fill="%s"' % svg.gradient(
        [(0, "#000414", 0.55), (1, "#000414", 0)])))
    svg.add('<path d="%s%s" fill-rule="evenodd" fill="%s"/>' % (ring, inner, svg.gradient(
        [(0, "#4a64b4", 0.98), (0.5, "#1c2a6a", 0.98), (1, "#0c1440", 0.98)])))
    svg.add('<path d="%s%s" fill-rule="evenodd" fill="%s"/>' % (ring, inner, svg.gradient(
        [(0, "#ffffff", 0.22), (0.08, "#ffffff", 0.04), (1, "#ffffff", 0)])))
    svg.add('<path d="%s" fill="none" stroke-width="1" stroke="%s"/>' % (ring, svg.gradient(
        [(0, "#f2f8ff", 0.95), (1, "#96baff", 0.55)])))
    svg.add('<path d="%s" fill="none" stroke-width="1.2" stroke="%s"/>' % (inner, svg.gradient(
        [(0, "#000008", 0.8), (0.5, "#6f90d0", 0.4), (1, "#cfe2ff", 0.85)])))
    for x, y, s in ((p + 2, p + 2, 6), (w - p - 3, h - p - 3, 5)):
        sparkle(svg, x, y, s, opacity=0.8)


def manager_header(svg):
    """Lines of light that run out from either side of the player dialog's caption, with a marble at the
    far end of each."""
    w = svg.width
    mid = MANAGER_CAPTION_MID
    rule_line(svg, 46, w / 2 - MANAGER_CAPTION_HALF, mid, True)
    rule_line(svg, w / 2 + MANAGER_CAPTION_HALF, w - 46, mid, False)
    for x, hue in ((24, "red"), (w - 24, "aqua")):
        svg.add('<circle cx="%s" cy="%s" r="9" fill="#020414" fill-opacity="0.5" filter="%s"/>'
                % (fmt(x), fmt(mid + 2), svg.blur(1.5)))
        marble(svg, x, mid, 8.5, hue)


# The level frame is drawn centred on its anchor, in two places. On the level list (rows 143 apart) its
# number stands 60 above the anchor and the thumbnail 6 below it; on the board the deadlock's title stands
# 50 above it and its two buttons reach 74 below it (77 when the pointer grows one). The panel covers
# FRAME_ABOVE to FRAME_BELOW around the anchor, with its glint a little less than one row's pitch so that
# the rows never touch, and leaves the number room above it; the picture's middle is the anchor.
FRAME_ABOVE, FRAME_BELOW = 63, 78
FRAME_W, FRAME_H = 170, 2 * FRAME_BELOW
# The thumbnail's window: 126 x 96, from 42 above the anchor.
WINDOW_W, WINDOW_H, WINDOW_ABOVE = 126, 96, 42
# The plate the level's number stands in: from 61 to 45 above the anchor, wide enough for three digits;
# quiet, for the deadlock's title stands just under it.
PLATE_W, PLATE_ABOVE, PLATE_H = 44, 61, 16


def level_frame(look, edge_colour):
    """Frame of a level on the level list: a plate for the level's number at the top and a window for the
    thumbnail. It also backs the deadlock message and its two buttons, so the plate is a quiet recess that
    the deadlock's title passes under, and the window is only a quiet shade without edges, whose top and
    bottom fade into the panel: no line of it crosses the deadlock's title or its lower button."""
    def draw(svg):
        w, h = svg.width, svg.height
        top = FRAME_BELOW - FRAME_ABOVE
        panel(svg, look, 0, top, w, h - top, 12)
        svg.add(rect(3, top + 3, w - 6, 30, 9, 'fill="%s"' % svg.gradient(
            [(0, edge_colour, 0.30), (0.6, edge_colour, 0.10), (1, edge_colour, 0)])))
        plate_top = FRAME_BELOW - PLATE_ABOVE
        inset_well(svg, (w - PLATE_W) / 2, plate_top, PLATE_W, PLATE_H, PLATE_H / 2, 0.3, 0.45)
        quiet_shade(svg, (w - WINDOW_W) / 2, FRAME_BELOW - WINDOW_ABOVE, WINDOW_W, WINDOW_H, 5, 0.4)
        if look == "highlight":
            svg.add(rect(1.5, top + 1.5, w - 3, h - top - 3, 11, 'fill="none" stroke="%s" stroke-opacity="0.9" '
                         'stroke-width="1.6"' % edge_colour))
            svg.add(rect(4, top + 4, w - 8, h - top - 8, 9, 'fill="none" stroke="%s" stroke-opacity="0.35" '
                         'stroke-width="3"' % edge_colour))
            for x, y in ((10, top + 9), (w - 10, h - 9)):
                sparkle(svg, x, y, 6, opacity=0.85)
    return draw


def quiet_shade(svg, x, y, w, h, r, opacity):
    """A darker patch of the panel without edges: its darkness fades in over the upper fifth and out over
    the lower fifth."""
    x, y, w, h = x + 0.5, y + 0.5, w - 1, h - 1
    svg.add(rect(x, y, w, h, r, 'fill="%s"' % svg.gradient(
        [(0, "#03061a", 0), (0.2, "#03061a", opacity), (0.8, "#03061a", opacity), (1, "#03061a", 0)])))


# The awards panel of the level selection, 440 x 130 centred at (400, 445): the heading's middle, the tops
# of the three 25-high rows, and the centre of their trophies.
AWARDS_HEADING_MID, AWARDS_ROWS, AWARDS_TROPHY_X = 18, (40, 65, 90), 252


def achievement_back(svg):
    """Backdrop of the award panel on the level selection: glass like the results panel, the heading
    between lines of light, the three rows in a well, each with a dimple for its trophy."""
    w, h = svg.width, svg.height
    panel(svg, "dialog", 0, 0, w, h, 14)
    svg.add('<ellipse cx="%s" cy="4" rx="170" ry="26" fill="%s"/>' % (fmt(w / 2), svg.radial(
        [(0, "#bfe8ff", 0.26), (1, "#bfe8ff", 0)])))
    half = half_width("Awards for this level", 20) * 0.92 + 22
    rule_line(svg, 40, w / 2 - half, AWARDS_HEADING_MID, True)
    rule_line(svg, w / 2 + half, w - 40, AWARDS_HEADING_MID, False)
    for x, hue in ((22, "yellow"), (w - 22, "blue")):
        marble(svg, x, AWARDS_HEADING_MID, 7, hue)
    first, last = AWARDS_ROWS[0], AWARDS_ROWS[-1] + 25
    inset_well(svg, 10, first - 3, w - 20, last - first + 6, 8, 0.35)
    for i, row in enumerate(AWARDS_ROWS):
        if i % 2 == 0:
            svg.add(rect(13, row, w - 26, 25, 4, 'fill="#ffffff" fill-opacity="0.05"'))
        cy = row + 14
        svg.add('<circle cx="%s" cy="%s" r="11.5" fill="%s"/>' % (fmt(AWARDS_TROPHY_X), fmt(cy), svg.radial(
            [(0, "#03061a", 0.12), (0.8, "#03061a", 0.32), (1, "#8fb4ff", 0.35)])))
    svg.add('<ellipse cx="%s" cy="%s" rx="150" ry="14" fill="%s"/>' % (fmt(w / 2), fmt(h - 2), svg.radial(
        [(0, "#8fd6ff", 0.22), (1, "#8fd6ff", 0)])))


def level_complete_back(svg):
    """The results panel: five rows, the awards line and the slots of the award icons, and room for the
    end menu at the bottom."""
    w, h = svg.width, svg.height
    panel(svg, "dialog", 0, 0, w, h, 20)
    # A crown of light over the top of the panel.
    svg.add('<ellipse cx="%s" cy="6" rx="150" ry="34" fill="%s"/>' % (fmt(w / 2), svg.radial(
        [(0, "#bfe8ff", 0.30), (1, "#bfe8ff", 0)])))
    for i, hue in enumerate(("red", "yellow", "green", "aqua", "blue", "magenta")):
        marble(svg, w / 2 - 62.5 + 25 * i, 24, 8, hue)
    inset_well(svg, 36, 45, w - 72, 131, 8, 0.35)
    for i in range(5):
        if i % 2 == 0:
            svg.add(rect(40, 47 + 25 * i, w - 80, 25, 4, 'fill="#ffffff" fill-opacity="0.05"'))
    for y in (180, 286):
        svg.add('<rect x="60" y="%s" width="%s" height="1" fill="%s"/>' % (fmt(y), fmt(w - 120), svg.gradient(
            [(0, "#cfe6ff", 0), (0.5, "#cfe6ff", 0.55), (1, "#cfe6ff", 0)], 0, 0, 1, 0)))
    svg.add('<ellipse cx="%s" cy="259" rx="110" ry="22" fill="%s"/>' % (fmt(w / 2), svg.radial(
        [(0, "#ffe6a0", 0.16), (1, "#ffe6a0", 0)])))


def top_bar(svg):
    """The bar across the top of the play screen, under the menu button and the score line."""
    w, h = svg.width, svg.height
    svg.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, svg.gradient(
        [(0, "#34488e", 0.78), (1, "#0c1444", 0.88)])))
    svg.add('<rect x="0" y="0" width="%d" height="%s" fill="%s"/>' % (w, fmt(h * 0.5), svg.gradient(
        [(0, "#ffffff", 0.16), (1, "#ffffff", 0.02)])))
    svg.add('<rect x="0" y="%s" width="%d" height="%s" fill="%s"/>' % (fmt(h - 14), w, 14, svg.radial(
        [(0, "#6fc8ff", 0.22), (1, "#6fc8ff", 0)], cx=0.5, cy=1, r=0.5, fx=0.5, fy=1)))
    svg.add('<rect x="0" y="0" width="%d" height="1" fill="#ffffff" fill-opacity="0.28"/>' % w)
    svg.add('<rect x="0" y="%d" width="%d" height="1" fill="#000010" fill-opacity="0.5"/>' % (h - 2, w))
    svg.add('<rect x="0" y="%d" width="%d" height="1" fill="%s"/>' % (h - 1, w, svg.gradient(
        [(0, "#a8ccff", 0.6), (0.5, "#eaf6ff", 1.0), (1, "#a8ccff", 0.6)], 0, 0, 1, 0)))


def paused(svg):
    w, h = svg.width, svg.height
    panel(svg, "dialog", 0, 0, w, h, 18)
    lettering(svg, "Paused", w / 2, 66, 54)
    svg.add('<text x="%s" y="97" font-family="%s" font-size="19" text-anchor="middle" fill="#020414" '
            'fill-opacity="0.7">Click to continue</text>' % (fmt(w / 2 + 1), FONT))
    svg.add('<text x="%s" y="96" font-family="%s" font-size="19" text-anchor="middle" fill="#d8e8ff">'
            'Click to continue</text>' % (fmt(w / 2), FONT))


def loading(svg):
    """"Loading" with three marbles for its dots."""
    w, h = svg.width, svg.height
    size, r, step = 68, 8.5, 24
    word_w = BOLD.width("Loading", size)
    total = word_w + 10 + 2 * step + 2 * r
    left = (w - total) / 2
    baseline = h / 2 + size * 0.3
    lettering(svg, "Loading", left, baseline, size, anchor="start")
    for i, hue in enumerate(("red", "yellow", "blue")):
        x, y = left + word_w + 10 + r + step * i, baseline - r - 1
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#020414" fill-opacity="0.6" filter="%s"/>'
                % (fmt(x), fmt(y + 2), fmt(r + 0.5), svg.blur(1.5)))
        marble(svg, x, y, r, hue)


def tube(svg, w, h, filled):
    """The loading bar: a glass tube, empty or full of light."""
    r = h / 2
    svg.add(rect(0.5, 0.5, w - 1, h - 1, r - 0.5, 'fill="#03061a" fill-opacity="0.72"'))
    if filled:
        svg.add(rect(2, 2, w - 4, h - 4, r - 2, 'fill="%s"' % svg.gradient(
            [(0, "#30e4ff"), (0.5, "#3a78ff"), (1, "#a050ff")], 0, 0, 1, 0)))
        svg.add(rect(2, 2, w - 4, h - 4, r - 2, 'fill="%s"' % svg.gradient(
            [(0, "#ffffff", 0.0), (0.45, "#ffffff", 0.0), (0.7, "#ffffff", 0.22), (1, "#000020", 0.35)])))
        svg.add(rect(5, h / 2 - 1.5, w - 10, 3, 1.5, 'fill="#eaf8ff" fill-opacity="0.35"'))
    else:
        svg.add(rect(2, 2, w - 4, h - 4, r - 2, 'fill="%s"' % svg.gradient(
            [(0, "#000008", 0.5), (0.6, "#1a2a66", 0.25), (1, "#6f90d0", 0.3)])))
    svg.add(rect(4, 2.5, w - 8, h * 0.34, h * 0.17, 'fill="#ffffff" fill-opacity="%s"'
                 % ("0.45" if filled else "0.16")))
    svg.add(rect(0.5, 0.5, w - 1, h - 1, r - 0.5, 'fill="none" stroke-width="1" stroke="%s"' % svg.gradient(
        [(0, "#eaf4ff", 0.95), (1, "#8fb4ff", 0.55)])))


def slider(svg):
    """The volume bar: a glass groove with a wedge that grows towards the loud end."""
    w, h = svg.width, svg.height
    svg.add(rect(0.5, 0.5, w - 1, h - 1, h / 2 - 0.5, 'fill="#03061a" fill-opacity="0.7"'))
    svg.add('<path d="M12 %s L%s 3.5 Q%s 8 %s %s Z" fill="%s"/>'
            % (fmt(h - 4.5), fmt(w - 10), fmt(w - 6), fmt(w - 10), fmt(h - 3.5), svg.gradient(
                [(0, "#52e0ff", 0.15), (1, "#7fa0ff", 0.75)], 0, 0, 1, 0)))
    for i in range(11):
        x = 22 + (w - 44) * i / 10.0
        svg.add('<rect x="%s" y="%s" width="1" height="3" fill="#cfe2ff" fill-opacity="0.5"/>'
                % (fmt(round(x)), fmt(h - 4)))
    svg.add(rect(3, 1.5, w - 6, h * 0.3, h * 0.15, 'fill="#ffffff" fill-opacity="0.16"'))
    svg.add(rect(0.5, 0.5, w - 1, h - 1, h / 2 - 0.5, 'fill="none" stroke-width="1" stroke="%s"' % svg.gradient(
        [(0, "#000008", 0.6), (0.5, "#8fb4ff", 0.5), (1, "#eaf4ff", 0.9)])))


def marker(svg):
    """The slider knob: a glass pin whose body covers the bar and whose tip points at the value."""
    shape = ("M3.5 0.5 L16.5 0.5 Q19.5 0.5 19.5 3.5 L19.5 13 Q19.5 15.5 17.5 17 L10 23.5 L2.5 17 "
             "Q0.5 15.5 0.5 13 L0.5 3.5 Q0.5 0.5 3.5 0.5 Z")
    svg.add('<path d="%s" fill="%s" stroke="#0a1036" stroke-width="1"/>' % (shape, svg.gradient(
        [(0, "#f2faff"), (0.45, "#9fdcff"), (0.55, "#4aa8f0"), (1, "#2a5fd0")])))
    svg.add('<path d="M3.5 2.5 L16.5 2.5 Q17.5 2.5 17.5 4 L17.5 7.5 L2.5 7.5 L2.5 4 Q2.5 2.5 3.5 2.5 Z" '
            'fill="#ffffff" fill-opacity="0.55"/>')
    svg.add('<rect x="9.5" y="9" width="1" height="7" fill="#0a1036" fill-opacity="0.45"/>')


# ---- icons ----------------------------------------------------------------------------------------------

def trophy(metal):
    """A small award cup."""
    shades = {
        "gold": ("#fff2b0", "#ffc83a", "#a05a00", "#4a2400"),
        "silver": ("#ffffff", "#dfe6f0", "#7a8698", "#1c2434"),
    }[metal]
    light, body, dark, rim = shades

    def draw(svg):
        fill = svg.gradient([(0, light), (0.45, body), (1, dark)], 0, 0, 1, 0.3)
        svg.add('<path d="M7 4.5 Q2 4.5 2.6 8.4 Q3.2 11.6 7.6 12.4" fill="none" stroke="%s" stroke-width="3.2" '
                'stroke-linecap="round"/>' % rim)
        svg.add('<path d="M17 4.5 Q22 4.5 21.4 8.4 Q20.8 11.6 16.4 12.4" fill="none" stroke="%s" stroke-width="3.2" '
                'stroke-linecap="round"/>' % rim)
        svg.add('<path d="M7 4.5 Q2 4.5 2.6 8.4 Q3.2 11.6 7.6 12.4" fill="none" stroke="%s" stroke-width="1.4" '
                'stroke-linecap="round"/>' % body)
        svg.add('<path d="M17 4.5 Q22 4.5 21.4 8.4 Q20.8 11.6 16.4 12.4" fill="none" stroke="%s" stroke-width="1.4" '
                'stroke-linecap="round"/>' % body)
        svg.add('<path d="M5.5 2.5 L18.5 2.5 L18 8 Q17.3 13.6 12 14.6 Q6.7 13.6 6 8 Z" fill="%s" stroke="%s" '
                'stroke-width="1" stroke-linejoin="round"/>' % (fill, rim))
        svg.add('<path d="M10.6 14.4 L13.4 14.4 L13.8 18 L10.2 18 Z" fill="%s" stroke="%s" stroke-width="1"/>'
                % (fill, rim))
        svg.add('<rect x="6.5" y="18" width="11" height="4.5" rx="1.2" fill="%s" stroke="%s" stroke-width="1"/>'
                % (fill, rim))
        svg.add('<path d="M7.8 4 L9.6 4 L9.4 9.5 Q8.6 8.4 7.8 6 Z" fill="#ffffff" fill-opacity="0.8"/>')
        sparkle(svg, 16.2, 5.8, 2.6, opacity=0.9)
    return draw


# Award medals: metal (light, body, dark, rim, engraving) and ribbon (left, right tail). Gold hangs from a
# red ribbon and silver from a blue one, so the two tell apart also where the metals' shades meet.
MEDAL_METALS = {
    "gold": ("#fff4c0", "#ffc83a", "#b06a00", "#4a2400", "#6a3800"),
    "silver": ("#ffffff", "#d8e0ec", "#7a8698", "#1c2434", "#2a3448"),
}
MEDAL_RIBBONS = {"gold": ("#d0283a", "#ff6a70"), "silver": ("#2a62ec", "#78b4ff")}


def clock_emblem(svg, cx, cy, ink):
    """Time: a clock face."""
    svg.add('<circle cx="%s" cy="%s" r="7.4" fill="none" stroke="%s" stroke-width="2"/>' % (fmt(cx), fmt(cy), ink))
    svg.add('<path d="M%s %s L%s %s L%s %s" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (fmt(cx), fmt(cy - 5), fmt(cx), fmt(cy), fmt(cx + 3.8), fmt(cy + 2), ink))


def sight_emblem(svg, cx, cy, ink):
    """Marbles shot: a cross-hair."""
    svg.add('<circle cx="%s" cy="%s" r="6.6" fill="none" stroke="%s" stroke-width="1.8"/>'
            % (fmt(cx), fmt(cy), ink))
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        svg.add('<path d="M%s %s L%s %s" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>'
                % (fmt(cx + dx * 4), fmt(cy + dy * 4), fmt(cx + dx * 9.4), fmt(cy + dy * 9.4), ink))
    svg.add('<circle cx="%s" cy="%s" r="2.4" fill="%s"/>' % (fmt(cx), fmt(cy), ink))


def star_emblem(svg, cx, cy, ink):
    """Score: a five-pointed star."""
    points = []
    for i in range(10):
        r = 8.6 if i % 2 == 0 else 3.7
        a = math.radians(-90 + 36 * i)
        points.append("%s %s" % (fmt(cx + r * math.cos(a)), fmt(cy + r * math.sin(a))))
    svg.add('<path d="M%s Z" fill="%s" stroke="%s" stroke-width="0.6" stroke-linejoin="round"/>'
            % (" L".join(points), ink, ink))


MEDAL_EMBLEMS = {"time": clock_emblem, "shots": sight_emblem, "score": star_emblem}


def medal(metal, kind):
    """An award of the results panel: the metal says gold or silver, the emblem what it was won for."""
    light, body, dark, rim, ink = MEDAL_METALS[metal]

    def draw(svg):
        cx, cy, r = svg.width / 2, svg.height / 2 + 3, 16
        for side, colour in zip((-1, 1), MEDAL_RIBBONS[metal]):
            svg.add('<path d="M%s 0 L%s 0 L%s %s L%s %s Z" fill="%s" stroke="#200008" stroke-opacity="0.6" '
                    'stroke-width="0.8"/>' % (fmt(cx + side * 3), fmt(cx + side * 11), fmt(cx + side * 7),
                                              fmt(cy - 6), fmt(cx + side * 0.5), fmt(cy - 10), colour))
        fill = svg.radial([(0, light), (0.55, body), (1, dark)], cx=cx - 5, cy=cy - 6, r=r * 1.5, user=True)
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="1.2"/>'
                % (fmt(cx), fmt(cy), fmt(r - 0.6), fill, rim))
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-opacity="0.55" stroke-width="1"/>'
                % (fmt(cx), fmt(cy), fmt(r - 3.2), dark))
        MEDAL_EMBLEMS[kind](svg, cx, cy, ink)
        svg.add('<ellipse cx="%s" cy="%s" rx="6" ry="3" fill="#ffffff" fill-opacity="0.55" '
                'transform="rotate(-35 %s %s)"/>' % (fmt(cx - 7), fmt(cy - 8), fmt(cx - 7), fmt(cy - 8)))
        sparkle(svg, cx + 10, cy - 10, 3.5, opacity=0.9)
    return draw


def check_mark(svg):
    """The tick of a completed level: a green glass badge."""
    marble(svg, 12, 12, 11, "green")
    svg.add('<path d="M6.5 12.5 L10.5 16.5 L17.5 7.5" fill="none" stroke="#06300e" stroke-width="4" '
            'stroke-linecap="round" stroke-linejoin="round"/>')
    svg.add('<path d="M6.5 12.5 L10.5 16.5 L17.5 7.5" fill="none" stroke="#ffffff" stroke-width="2.2" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def level_complete(svg):
    """The banner that spins in when a level is won: gold lettering on a glass plaque."""
    w, h = svg.width, svg.height
    panel(svg, "dialog", 6, 10, w - 12, h - 20, 26)
    svg.add(rect(20, 16, w - 40, h - 32, 20, 'fill="%s"' % svg.radial(
        [(0, "#ffd870", 0.20), (1, "#ffd870", 0)])))
    lettering(svg, "Level complete!", w / 2, 72, 50, ink="gold")
    for x, y, s in ((30, 30, 9), (w - 30, h - 30, 9), (w - 44, 26, 5), (44, h - 26, 5)):
        sparkle(svg, x, y, s, colour="#fff2c0")


# ---- the help picture ------------------------------------------------------------------------------------

def help_tile(svg, x, y, w, h, caption):
    panel(svg, "frame", x, y, w, h, 10)
    svg.add('<text x="%s" y="%s" font-family="%s" font-weight="bold" font-size="16" text-anchor="middle" '
            'fill="#020414" fill-opacity="0.7">%s</text>' % (fmt(x + w / 2 + 1), fmt(y + h - 10), FONT, caption))
    svg.add('<text x="%s" y="%s" font-family="%s" font-weight="bold" font-size="16" text-anchor="middle" '
            'fill="#e6f0ff">%s</text>' % (fmt(x + w / 2), fmt(y + h - 11), FONT, caption))


def cannon(svg, x, y, angle, hue):
    """A small cannon with a marble loaded, aimed at angle degrees from straight up."""
    svg.add('<g transform="rotate(%s %s %s)">' % (fmt(angle), fmt(x), fmt(y)))
    svg.add('<rect x="%s" y="%s" width="16" height="34" rx="5" fill="%s" stroke="#0a1036" stroke-width="1"/>'
            % (fmt(x - 8), fmt(y - 28), svg.gradient([(0, "#5a6a90"), (0.4, "#dce6f6"), (1, "#4a5878")],
                                                    0, 0, 1, 0)))
    svg.add('</g>')
    svg.add('<circle cx="%s" cy="%s" r="12" fill="%s" stroke="#0a1036" stroke-width="1"/>'
            % (fmt(x), fmt(y), svg.gradient([(0, "#9fb0d0"), (1, "#2c3656")])))
    marble(svg, x, y, 7.5, hue)


def dotted(svg, points, colour="#dff2ff"):
    d = "M" + " L".join("%s %s" % (fmt(px), fmt(py)) for px, py in points)
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-dasharray="2 4" stroke-linecap="round" '
            'stroke-opacity="0.9"/>' % (d, colour))


def wall_bar(svg, x, y, w, h):
    svg.add(rect(x, y, w, h, 3, 'fill="%s" stroke="#0a1036" stroke-width="1"' % svg.gradient(
        [(0, "#7a8cc0"), (0.5, "#3a4a80"), (1, "#1c2450")], 0, 0, 1, 0)))
    svg.add(rect(x + 1.5, y + 1.5, 2, h - 3, 1, 'fill="#ffffff" fill-opacity="0.35"'))


def help_image(svg):
    """Four small scenes: aiming, a bank shot off a wall, a cleared group, loose marbles falling."""
    tw, th, gap = 145, 165, 10
    tiles = [(0, 0, "Aim and shoot"), (tw + gap, 0, "Bank off walls"), (0, th + gap, "Match three"),
             (tw + gap, th + gap, "Loose ones fall")]
    for x, y, caption in tiles:
        help_tile(svg, x, y, tw, th, caption)

    # Aim: the cannon at the bottom, the path up to a gap in the wall of marbles.
    for i, hue in enumerate(("red", "blue", "blue", "green", "yellow")):
        marble(svg, 24 + 24 * i, 26, 11, hue)
    for i, hue in enumerate(("green", "red", "yellow", "blue")):
        marble(svg, 36 + 24 * i, 47, 11, hue)
    dotted(svg, [(72, 126), (100, 66)])
    svg.add('<circle cx="100" cy="66" r="11" fill="none" stroke="#dff2ff" stroke-opacity="0.8" '
            'stroke-width="1.4" stroke-dasharray="3 3"/>')
    cannon(svg, 72, 128, 25, "blue")

    # Bank shot: off the right wall into a pocket on the left.
    ox = tw + gap
    wall_bar(svg, ox + 126, 12, 10, 122)
    wall_bar(svg, ox + 9, 12, 10, 122)
    for i, hue in enumerate(("yellow", "magenta", "aqua")):
        marble(svg, ox + 34 + 24 * i, 26, 11, hue)
    dotted(svg, [(ox + 50, 126), (ox + 118, 78), (ox + 60, 40)])
    sparkle(svg, ox + 121, 78, 7, colour="#fff2c0")
    marble(svg, ox + 66, 44, 9, "magenta")
    cannon(svg, ox + 48, 128, 55, "magenta")

    # Match three: three blue marbles joined with a burst among others.
    oy = th + gap
    for i, hue in enumerate(("red", "green", "yellow", "red", "green")):
        marble(svg, 24 + 24 * i, oy + 26, 11, hue)
    burst = [(48, oy + 68), (72, oy + 68), (60, oy + 47)]
    svg.add('<circle cx="60" cy="%s" r="34" fill="%s"/>' % (fmt(oy + 61), svg.radial(
        [(0, "#bfe8ff", 0.5), (1, "#bfe8ff", 0)])))
    for x, y in burst:
        marble(svg, x, y, 11, "blue")
    for x, y, s in ((34, oy + 50, 6), (88, oy + 56, 7), (60, oy + 90, 6), (100, oy + 86, 4)):
        sparkle(svg, x, y, s)
    marble(svg, 96, oy + 47, 11, "yellow")
    svg.add('<path d="M%s %s l0 -12 m-5 5 l5 -5 l5 5" fill="none" stroke="#dff2ff" stroke-width="2" '
            'stroke-linecap="round" stroke-linejoin="round"/>' % (fmt(60), fmt(oy + 126)))
    marble(svg, 60, oy + 136, 9, "blue")

    # Loose marbles fall: a cleared gap above, the ones below it drop.
    for i, hue in enumerate(("aqua", "red", "yellow", "aqua", "green")):
        if i != 2:
            marble(svg, ox + 24 + 24 * i, oy + 26, 11, hue)
    svg.add('<circle cx="%s" cy="%s" r="10" fill="none" stroke="#dff2ff" stroke-opacity="0.6" '
            'stroke-width="1.2" stroke-dasharray="3 3"/>' % (fmt(ox + 72), fmt(oy + 26)))
    for x, y, hue in ((ox + 60, oy + 76, "magenta"), (ox + 84, oy + 98, "magenta"), (ox + 72, oy + 120, "green")):
        svg.add('<rect x="%s" y="%s" width="8" height="26" rx="4" fill="%s"/>'
                % (fmt(x - 4), fmt(y - 30), svg.gradient([(0, "#bfe6ff", 0), (1, "#bfe6ff", 0.5)])))
        marble(svg, x, y, 10, hue)
    for x in (ox + 40, ox + 108):
        svg.add('<path d="M%s %s l0 20 m-5 -6 l5 6 l5 -6" fill="none" stroke="#dff2ff" stroke-width="2" '
                'stroke-linecap="round" stroke-linejoin="round" stroke-opacity="0.8"/>' % (fmt(x), fmt(oy + 70)))


# ---- the maker's splash logo ------------------------------------------------------------------------------

def vantorel(svg):
    """"Vantorel Games": a V of two glass panes holding a glowing marble, over the name. Drawn for 1:1
    pixels on black: edges on whole or half pixels, no soft haze."""
    w = svg.width
    cx, top = w / 2, 18
    # The two panes lean together to a point; each has a lit edge on the side the light comes from.
    panes = [
        ("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(cx - 66), fmt(top + 22), fmt(cx - 40), fmt(top + 22),
                                            fmt(cx), fmt(top + 94), fmt(cx), fmt(top + 108)),
         [(0, "#fff0c4"), (0.45, "#e8a83c"), (1, "#6a3a08")], "#fff6dc"),
        ("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(cx + 40), fmt(top + 22), fmt(cx + 66), fmt(top + 22),
                                            fmt(cx), fmt(top + 108), fmt(cx), fmt(top + 94)),
         [(0, "#c8f6ff"), (0.45, "#3cb0d0"), (1, "#0a3450")], "#e4fbff"),
    ]
    for shape, stops, edge in panes:
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1" stroke-linejoin="miter"/>'
                % (shape, svg.gradient(stops, 0, 0, 0.25, 1), edge))
    # The marble, resting in the V: a warm core of light in clear glass.
    mx, my, mr = cx, top + 50, 21
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(mx), fmt(my), fmt(mr), svg.radial(
        [(0, "#fffbe8"), (0.35, "#ffd070"), (0.75, "#d0701c"), (1, "#4a1c04")], cx=mx - 4, cy=my - 5, r=mr + 4,
        user=True)))
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(mx), fmt(my), fmt(mr), svg.radial(
        [(0, "#8ff0ff", 0.55), (1, "#8ff0ff", 0)], cx=mx + 8, cy=my + 10, r=12, user=True)))
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#fff4d8" stroke-width="1"/>'
            % (fmt(mx), fmt(my), fmt(mr - 0.5)))
    svg.add('<ellipse cx="%s" cy="%s" rx="7" ry="4" fill="#ffffff" fill-opacity="0.9" transform="rotate(-35 %s %s)"/>'
            % (fmt(mx - 8), fmt(my - 9), fmt(mx - 8), fmt(my - 9)))
    name_w = BOLD.width("VANTOREL", 54, 9) - 9
    svg.add('<text x="%s" y="172" font-family="%s" font-weight="bold" font-size="54" letter-spacing="9" '
            'fill="%s">VANTOREL</text>'
            % (fmt(round(cx - name_w / 2)), FONT, svg.gradient([(0, "#fff8ec"), (0.6, "#f0e2c8"), (1, "#c8a870")],
                                                             0, 134, 0, 172, user=True)))
    games_w = BOLD.width("GAMES", 20, 12) - 12
    games_x = round(cx - games_w / 2)
    svg.add('<text x="%s" y="208" font-family="%s" font-weight="bold" font-size="20" letter-spacing="12" '
            'fill="#e0b860">GAMES</text>' % (fmt(games_x), FONT))
    for x1, x2, fade_in in ((cx - name_w / 2, games_x - 14, True), (games_x + games_w + 14, cx + name_w / 2, False)):
        svg.add('<rect x="%s" y="200" width="%s" height="1" fill="%s"/>' % (
            fmt(round(x1)), fmt(round(x2) - round(x1)),
            svg.gradient([(0, "#e0b860", 0.0 if fade_in else 1.0), (1, "#e0b860", 1.0 if fade_in else 0.0)],
                         0, 0, 1, 0)))


def small_heading(svg):
    lettering(svg, "Scores", svg.width / 2, 13, 14, rim=1.6, shadow=False)


# name: (width, height, drawing)
PICTURES = {
    "pointer": (32, 32, pointer),
    "blackback": (760, 380, side_backdrop),
    "input": (400, 150, dialog),
    "inputlong": (500, 170, dialog),
    "entername": (400, 170, dialog),
    "manager": (460, 440, manager_dialog),
    "managerframe": (LIST_W + 2 * LIST_PAD, LIST_H + 2 * LIST_PAD, manager_frame),
    "managerheader": (460, 64, manager_header),
    "paused": (320, 120, paused),
    "loading": (360, 120, loading),
    "loadingbar": (450, 24, lambda svg: tube(svg, svg.width, svg.height, True)),
    "loadingbarempty": (450, 24, lambda svg: tube(svg, svg.width, svg.height, False)),
    "helpimage": (300, 340, help_image),
    "levelback": (FRAME_W, FRAME_H, level_frame("frame", "#8fc8ff")),
    "levelhighlight": (FRAME_W, FRAME_H, level_frame("highlight", "#8ff0ff")),
    "highscoresheader": (64, 16, small_heading),
    "logo": (560, 180, logo),
    "selectlevel": (480, 70, heading("Select a Level", 480, 70, 50, 16)),
    "optionsheader": (480, 80, heading("Options", 480, 80, 58, 22)),
    "helpheader": (480, 80, heading("How to Play", 480, 80, 58, 18)),
    "slider": (200, 16, slider),
    "marker": (20, 24, marker),
    "vantorellogo": (480, 240, vantorel),
    "check": (24, 24, check_mark),
    "levelcompleteback": (420, 470, level_complete_back),
    "levelcomplete": (420, 110, level_complete),
    "trophygold": (24, 24, trophy("gold")),
    "trophysilver": (24, 24, trophy("silver")),
    # 40 wide: two medals stand 44 apart on the results panel.
    "awardgoldtime": (40, 40, medal("gold", "time")),
    "awardgoldshots": (40, 40, medal("gold", "shots")),
    "awardgoldscore": (40, 40, medal("gold", "score")),
    "awardsilvertime": (40, 40, medal("silver", "time")),
    "awardsilvershots": (40, 40, medal("silver", "shots")),
    "awardsilverscore": (40, 40, medal("silver", "score")),
    "achievementback": (440, 130, achievement_back),
    "topmenu": (800, 36, top_bar),
}


def main(argv):
    if len(argv) == 2 and argv[1] == "--list":
        for name, (w, h, _) in PICTURES.items():
            print("%s %dx%d" % (name, w, h))
        return 0
    if len(argv) != 3 or argv[1] not in PICTURES:
        sys.stderr.write("usage: screens.py NAME BOLD_FACE | --list\n")
        return 2
    global BOLD
    BOLD = Face(argv[2])
    w, h, draw = PICTURES[argv[1]]
    svg = Svg(w, h)
    draw(svg)
    sys.stdout.write(svg.text())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
