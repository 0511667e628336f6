#!/usr/bin/env python3
"""Writes the SVG sources of every button picture from the button table.

Usage: make_buttons.py TABLE FONT OUT_FOLDER

TABLE is buttons.txt, FONT the TrueType file of the caption face (its advance widths tell whether a
caption fits its button; rsvg-convert finds the same face through fontconfig). For each table line the
normal picture NAME.svg and the mouse-over picture NAMEmo.svg are written to OUT_FOLDER; a file is only
rewritten when its text changes, so that make renders again only the pictures that changed. A caption
or an icon that does not fit its button stops the build with a message.
"""

import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from datagen.truetype import Face

FONT_FAMILY = "Carlito"
# Caption size as a share of the button's height; the captions of one row share one height and so one size.
CAPTION_SCALE = 0.46
# Captions beside an icon are a little smaller, to leave the icon its room.
ICON_CAPTION_SCALE = 0.43
# Below this size a bold caption is no longer read at a glance.
MIN_CAPTION = 13
# Space between a caption and the rounded ends of its panel, as a share of the panel's height.
CAPTION_PAD = 0.42

# The in-game menu's column is made of plates: nearly square glass, denser than a free button, with a stud
# near each end, so that six of them read as one column standing over the dimmed board.
PLATE_RADIUS = 7
PLATE_DENSITY = 0.22
PLATE_STUD_IN = 7

# Panel colours per look: body gradient (top, bottom) with opacities, frost, edge, glow and caption.
LOOKS = {
    "glass": {
        "body": (("#5a74c8", 0.50), ("#101850", 0.74)), "frost": 0.16, "gloss": 0.30,
        "caustic": "#8fd6ff", "caustic_a": 0.30, "inner_edge": 0.10,
        "edge": (("#ffffff", 0.90), ("#a8c6ff", 0.45)), "glow": None,
        "ink": "#eef3ff", "icon_ink": "#e2eaff",
    },
    "glass-mo": {
        "body": (("#809cf2", 0.76), ("#24369a", 0.86)), "frost": 0.24, "gloss": 0.40,
        "caustic": "#aee6ff", "caustic_a": 0.50, "inner_edge": 0.18,
        "edge": (("#ffffff", 1.0), ("#cfe4ff", 0.85)), "glow": "#8ec6ff",
        "ink": "#ffffff", "icon_ink": "#ffffff",
    },
    "primary": {
        "body": (("#36aed0", 0.58), ("#06345a", 0.78)), "frost": 0.16, "gloss": 0.30,
        "caustic": "#8ff4ff", "caustic_a": 0.36, "inner_edge": 0.10,
        "edge": (("#ffffff", 0.92), ("#90eaff", 0.50)), "glow": None,
        "ink": "#f0fbff", "icon_ink": "#e4f8ff",
    },
    "primary-mo": {
        "body": (("#5cd6f2", 0.82), ("#105c8c", 0.88)), "frost": 0.24, "gloss": 0.40,
        "caustic": "#c0faff", "caustic_a": 0.55, "inner_edge": 0.18,
        "edge": (("#ffffff", 1.0), ("#d0f8ff", 0.90)), "glow": "#92eeff",
        "ink": "#ffffff", "icon_ink": "#ffffff",
    },
    "disabled": {
        "body": (("#707480", 0.36), ("#2c2e36", 0.52)), "frost": 0.05, "gloss": 0.08,
        "caustic": "#a0a4b0", "caustic_a": 0.06, "inner_edge": 0.04,
        "edge": (("#c8cad4", 0.38), ("#80838e", 0.22)), "glow": None,
        "ink": "#8c909a", "icon_ink": "#8c909a",
    },
}

# Hues of the five in-game backgrounds (top, bottom), for the swatches of the background buttons.
BACKGROUND_HUES = {
    1: ("#5a86e0", "#1a2e78"),
    2: ("#3ccab8", "#0e5a5e"),
    3: ("#a27ae8", "#48248c"),
    4: ("#7a5ac8", "#e08a4a"),
    5: ("#6ad08a", "#17603c"),
}


class Button:
    """One line of the table."""

    def __init__(self, fields, line_number):
        if len(fields) < 6:
            raise ValueError("line %d: expected NAME WIDTH HEIGHT STYLE ICON CAPTION" % line_number)
        self.name = fields[0]
        self.width = int(fields[1])
        self.height = int(fields[2])
        self.style = fields[3]
        self.icon = None if fields[4] == "-" else fields[4]
        caption = " ".join(fields[5:])
        self.caption = None if caption == "-" else caption
        self.line = line_number


def read_table(path):
    buttons = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.split()
            if fields and not fields[0].startswith("#"):
                buttons.append(Button(fields, number))
    return buttons


def fmt(value):
    text = ("%.2f" % value).rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


class Svg:
    """Collects the definitions and the drawing of one picture."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []

    def text(self):
        return "\n".join([
            '<?xml version="1.0" encoding="UTF-8"?>',
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            % (self.width, self.height, self.width, self.height),
            "<defs>", *self.defs, "</defs>", *self.body, "</svg>", ""])


def margin_of(height):
    """Room kept around the panel for the mouse-over glow, the same in both states."""
    if height >= 40:
        return 4
    if height >= 30:
        return 3
    return 2


def vertical_gradient(ident, stops):
    parts = ['<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">' % ident]
    for offset, colour, opacity in stops:
        parts.append('  <stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(offset), colour, fmt(opacity)))
    parts.append("</linearGradient>")
    return "\n".join(parts)


# The glow's opacity right at the panel's edge, and how steeply it falls off towards the picture's edge.
GLOW_PEAK = 1.0
GLOW_FALL = 2.0
GLOW_STEP = 0.25


def glow(svg, colour, x, y, w, h, radius, room):
    """Light around a lit panel: thin rings, each a little larger than the last, whose opacity falls to
    nothing before the picture's edge, so a button grown under the pointer shows no hard rim."""
    rings = []
    for i in range(int(room / GLOW_STEP)):
        d = (i + 0.5) * GLOW_STEP
        opacity = GLOW_PEAK * (1.0 - d / room) ** GLOW_FALL
        rings.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" stroke-opacity="%s"/>'
                     % (fmt(x - d), fmt(y - d), fmt(w + 2 * d), fmt(h + 2 * d), fmt(radius + d),
                        fmt(opacity)))
    svg.body.append('<g fill="none" stroke="%s" stroke-width="%s">%s</g>' % (colour, fmt(GLOW_STEP), "".join(rings)))


def draw_panel(svg, look, x, y, w, h, radius):
    """A frosted-glass panel: tinted body, milky frost, gloss on the upper half, light gathered at the
    bottom, a thin bright edge, and around it the glow when lit."""
    (top, top_a), (bottom, bottom_a) = look["body"]
    frost = look["frost"]
    (edge_top, edge_top_a), (edge_bottom, edge_bottom_a) = look["edge"]
    svg.defs.append(vertical_gradient("body", [(0, top, top_a), (1, bottom, bottom_a)]))
    svg.defs.append(vertical_gradient("frost", [(0, "#ffffff", frost), (0.55, "#ffffff", frost * 0.3),
                                                (1, "#ffffff", frost * 0.1)]))
    svg.defs.append(vertical_gradient("gloss", [(0, "#ffffff", look["gloss"]), (1, "#ffffff", look["gloss"] * 0.2)]))
    svg.defs.append('<radialGradient id="caustic" cx="0.5" cy="1" r="0.5" fx="0.5" fy="1">'
                    '<stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                    '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                    % (look["caustic"], fmt(look["caustic_a"]), look["caustic"]))
    svg.defs.append(vertical_gradient("edge", [(0, edge_top, edge_top_a), (0.5, edge_bottom, edge_bottom_a * 0.8),
                                               (1, edge_bottom, edge_bottom_a)]))
    shape = 'x="%s" y="%s" width="%s" height="%s" rx="%s"' % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(radius))
    if look["glow"]:
        glow(svg, look["glow"], x, y, w, h, radius, x - 0.5)
    svg.body.append('<rect %s fill="url(#body)"/>' % shape)
    svg.body.append('<rect %s fill="url(#frost)"/>' % shape)
    svg.body.append('<rect %s fill="url(#caustic)"/>' % shape)
    inset = max(1.5, h * 0.06)
    gloss_h = h * 0.48
    gloss_r = max(0.0, min(radius - inset, gloss_h))
    svg.body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="url(#gloss)"/>'
                    % (fmt(x + inset), fmt(y + inset * 0.6), fmt(w - 2 * inset), fmt(gloss_h), fmt(gloss_r)))
    svg.body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="#ffffff" '
                    'stroke-opacity="%s" stroke-width="1"/>'
                    % (fmt(x + 1), fmt(y + 1), fmt(w - 2), fmt(h - 2), fmt(max(0.0, radius - 1)),
                       fmt(look["inner_edge"])))
    svg.body.append('<rect %s fill="none" stroke="url(#edge)" stroke-width="1"/>' % shape)


def draw_icon_well(svg, x, y, h):
    """A square recess at a plate's left end that holds its icon: the wells of the column line up."""
    inset = 4
    size = h - 2 * inset
    svg.body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="#03061a" fill-opacity="0.45"/>'
                    % (fmt(x + inset), fmt(y + inset), fmt(size), fmt(size)))
    svg.body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="none" stroke="url(#well)" '
                    'stroke-width="1"/>' % (fmt(x + inset), fmt(y + inset), fmt(size), fmt(size)))
    svg.defs.append(vertical_gradient("well", [(0, "#000008", 0.6), (0.5, "#6f90d0", 0.3), (1, "#cfe2ff", 0.7)]))
    return x + inset + size / 2


def shadow_filter(svg):
    svg.defs.append('<filter id="shade" x="-20%" y="-40%" width="140%" height="180%">'
                    '<feGaussianBlur in="SourceAlpha" stdDeviation="0.9"/><feOffset dy="1.2" result="drop"/>'
                    '<feFlood flood-color="#040820" flood-opacity="0.75"/><feComposite in2="drop" operator="in"/>'
                    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def shadowed(svg, element):
    """Draws an element over a soft dark shadow one pixel below it."""
    svg.body.append('<g filter="url(#shade)">%s</g>' % element)


def caption_element(text, x, baseline, size, ink, anchor):
    escaped = text.replace("&", "&amp;").replace("<", "&lt;")
    return ('<text x="%s" y="%s" font-family="%s" font-weight="bold" font-size="%s" text-anchor="%s" '
            'fill="%s">%s</text>' % (fmt(x), fmt(baseline), FONT_FAMILY, fmt(size), anchor, ink, escaped))


def icon_element(icon, cx, cy, s, ink):
    """An icon of height about s centred on (cx, cy), in the caption's ink."""
    line = 'fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"' % (
        ink, fmt(s * 0.13))
    if icon == "resume":
        return '<path d="M%s %s L%s %s L%s %s Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
            fmt(cx - s * 0.32), fmt(cy - s * 0.42), fmt(cx + s * 0.42), fmt(cy), fmt(cx - s * 0.32),
            fmt(cy + s * 0.42), ink, ink, fmt(s * 0.08))
    if icon == "restart":
        r = s * 0.38
        return ('<path d="M%s %s A%s %s 0 1 1 %s %s" %s/>'
                '<path d="M%s %s L%s %s L%s %s Z" fill="%s"/>' % (
                    fmt(cx + r), fmt(cy), fmt(r), fmt(r), fmt(cx), fmt(cy - r), line,
                    fmt(cx - s * 0.02), fmt(cy - r - s * 0.2), fmt(cx + s * 0.24), fmt(cy - r),
                    fmt(cx - s * 0.02), fmt(cy - r + s * 0.2), ink))
    if icon == "home":
        return ('<path d="M%s %s L%s %s L%s %s M%s %s L%s %s L%s %s L%s %s" %s/>' % (
            fmt(cx - s * 0.46), fmt(cy - s * 0.02), fmt(cx), fmt(cy - s * 0.44), fmt(cx + s * 0.46),
            fmt(cy - s * 0.02), fmt(cx - s * 0.32), fmt(cy - s * 0.12), fmt(cx - s * 0.32), fmt(cy + s * 0.42),
            fmt(cx + s * 0.32), fmt(cy + s * 0.42), fmt(cx + s * 0.32), fmt(cy - s * 0.12), line))
    if icon in ("musicon", "musicoff"):
        head = s * 0.15
        note = ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>'
                '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>'
                '<path d="M%s %s L%s %s L%s %s L%s %s" fill="none" stroke="%s" stroke-width="%s" '
                'stroke-linejoin="round"/>' % (
                    fmt(cx - s * 0.26), fmt(cy + s * 0.30), fmt(head * 1.25), fmt(head), ink,
                    fmt(cx + s * 0.26), fmt(cy + s * 0.20), fmt(head * 1.25), fmt(head), ink,
                    fmt(cx - s * 0.26 + head * 1.1), fmt(cy + s * 0.30), fmt(cx - s * 0.26 + head * 1.1),
                    fmt(cy - s * 0.34), fmt(cx + s * 0.26 + head * 1.1), fmt(cy - s * 0.44),
                    fmt(cx + s * 0.26 + head * 1.1), fmt(cy + s * 0.20), ink, fmt(s * 0.1)))
        if icon == "musicoff":
            note = '<g opacity="0.55">%s</g>%s' % (note, slash(cx, cy, s, ink))
        return note
    if icon in ("soundon", "soundoff"):
        speaker = ('<path d="M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" fill="%s" stroke="%s" '
                   'stroke-width="%s" stroke-linejoin="round"/>' % (
                       fmt(cx - s * 0.48), fmt(cy - s * 0.13), fmt(cx - s * 0.30), fmt(cy - s * 0.13),
                       fmt(cx - s * 0.08), fmt(cy - s * 0.36), fmt(cx - s * 0.08), fmt(cy + s * 0.36),
                       fmt(cx - s * 0.30), fmt(cy + s * 0.13), fmt(cx - s * 0.48), fmt(cy + s * 0.13),
                       ink, ink, fmt(s * 0.06)))
        if icon == "soundon":
            centre = cx - s * 0.1
            waves = "".join('<path d="M%s %s A%s %s 0 0 1 %s %s" %s/>' % (
                fmt(centre + r * 0.72), fmt(cy - r * 0.7), fmt(r), fmt(r), fmt(centre + r * 0.72),
                fmt(cy + r * 0.7), line) for r in (s * 0.24, s * 0.46))
            return speaker + waves
        k = s * 0.16
        cross = '<path d="M%s %s L%s %s M%s %s L%s %s" %s/>' % (
            fmt(cx + s * 0.26 - k), fmt(cy - k), fmt(cx + s * 0.26 + k), fmt(cy + k),
            fmt(cx + s * 0.26 - k), fmt(cy + k), fmt(cx + s * 0.26 + k), fmt(cy - k), line)
        return '<g opacity="0.6">%s</g>%s' % (speaker, cross)
    if icon.startswith("background"):
        return swatch(icon[len("background"):], cx, cy, s * 0.46, ink)
    raise ValueError("unknown icon " + icon)


def slash(cx, cy, s, ink):
    return '<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
        fmt(cx - s * 0.42), fmt(cy + s * 0.42), fmt(cx + s * 0.42), fmt(cy - s * 0.42), ink, fmt(s * 0.12))


def swatch(which, cx, cy, r, ink):
    """A round sample of a background's hue; the random choice shows all five as slices."""
    import math
    ring = '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="1.4"/>' % (
        fmt(cx), fmt(cy), fmt(r), ink)
    if which:
        top, bottom = BACKGROUND_HUES[int(which)]
        ident = "swatch" + which
        return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></linearGradient>'
                '<circle cx="%s" cy="%s" r="%s" fill="url(#%s)"/>%s' % (
                    ident, top, bottom, fmt(cx), fmt(cy), fmt(r), ident, ring))
    slices = []
    for k in range(5):
        a0 = math.radians(-90 + 72 * k)
        a1 = math.radians(-90 + 72 * (k + 1))
        slices.append('<path d="M%s %s L%s %s A%s %s 0 0 1 %s %s Z" fill="%s"/>' % (
            fmt(cx), fmt(cy), fmt(cx + r * math.cos(a0)), fmt(cy + r * math.sin(a0)), fmt(r), fmt(r),
            fmt(cx + r * math.cos(a1)), fmt(cy + r * math.sin(a1)), BACKGROUND_HUES[k + 1][0]))
    return "".join(slices) + ring


def fail(button, message):
    raise SystemExit("buttons.txt:%d: %s: %s" % (button.line, button.name, message))


def caption_button(button, look, font, plate=False):
    svg = Svg(button.width, button.height)
    m = margin_of(button.height)
    x, y = m + 0.5, m + 0.5
    w, h = button.width - 2 * m - 1, button.height - 2 * m - 1
    draw_panel(svg, look, x, y, w, h, PLATE_RADIUS if plate else h / 2)
    icon_cx = draw_icon_well(svg, x, y, h) if plate and button.icon else m + h * 0.55
    shadow_filter(svg)
    size = max(MIN_CAPTION, round(button.height * (ICON_CAPTION_SCALE if button.icon else CAPTION_SCALE)))
    cy = button.height / 2
    pad = m + h * CAPTION_PAD
    left, anchor = button.width / 2, "middle"
    room = button.width - 2 * pad
    if button.icon:
        # Beside an icon the caption starts at a fixed place, so that a column of them lines up.
        s = h * 0.56
        shadowed(svg, icon_element(button.icon, icon_cx, cy, s, look["icon_ink"]))
        left, anchor = icon_cx + s * 0.5 + h * 0.3, "start"
        room = button.width - pad - left
    text_w = font.width(button.caption, size)
    if text_w > room:
        fail(button, "caption %r (%.1f px) does not fit in %.1f px" % (button.caption, text_w, room))
    baseline = cy + font.cap_height() * size / 2
    shadowed(svg, caption_element(button.caption, left, baseline, size, look["ink"], anchor))
    return svg


def box_button(button, look, ticked):
    svg = Svg(button.width, button.height)
    m = margin_of(button.height)
    x, y = m + 0.5, m + 0.5
    w, h = button.width - 2 * m - 1, button.height - 2 * m - 1
    draw_panel(svg, look, x, y, w, h, h * 0.24)
    # A box reads as one to tick by its recess: dark glass inside a bright rim, lit along its lower edge.
    inset = 3.5
    svg.defs.append(vertical_gradient("recess", [(0, "#000008", 0.7), (0.6, "#6f90d0", 0.35), (1, "#dcebff", 0.9)]))
    svg.body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#03061a" fill-opacity="%s" '
                    'stroke="url(#recess)" stroke-width="1"/>'
                    % (fmt(x + inset), fmt(y + inset), fmt(w - 2 * inset), fmt(h - 2 * inset),
                       fmt(h * 0.16), "0.25" if ticked else "0.55"))
    svg.body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="#ffffff" '
                    'stroke-opacity="0.75" stroke-width="1"/>' % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(h * 0.24)))
    shadow_filter(svg)
    if ticked:
        c = button.width / 2
        s = w
        shadowed(svg, '<path d="M%s %s L%s %s L%s %s" fill="none" stroke="%s" stroke-width="%s" '
                      'stroke-linecap="round" stroke-linejoin="round"/>' % (
                          fmt(c - s * 0.30), fmt(c + s * 0.02), fmt(c - s * 0.08), fmt(c + s * 0.24),
                          fmt(c + s * 0.32), fmt(c - s * 0.26), look["ink"], fmt(s * 0.15)))
    return svg


def arrow_button(button, look, pointing):
    svg = Svg(button.width, button.height)
    m = margin_of(button.height)
    x, y = m + 0.5, m + 0.5
    w, h = button.width - 2 * m - 1, button.height - 2 * m - 1
    draw_panel(svg, look, x, y, w, h, h / 2)
    shadow_filter(svg)
    cx, cy = button.width / 2, button.height / 2
    s = h * 0.5
    d = -1 if pointing == "left" else 1
    shadowed(svg, '<path d="M%s %s L%s %s L%s %s" fill="none" stroke="%s" stroke-width="%s" '
                  'stroke-linecap="round" stroke-linejoin="round"/>' % (
                      fmt(cx - d * s * 0.28), fmt(cy - s * 0.56), fmt(cx + d * s * 0.3), fmt(cy),
                      fmt(cx - d * s * 0.28), fmt(cy + s * 0.56), look["ink"], fmt(s * 0.26)))
    return svg


def plate_look(look):
    """The look of a plate: the same glass with a denser body, so that what lies behind the column does
    not read through it."""
    (top, top_a), (bottom, bottom_a) = look["body"]
    dense = dict(look)
    dense["body"] = ((top, min(1.0, top_a + PLATE_DENSITY)), (bottom, min(1.0, bottom_a + PLATE_DENSITY)))
    return dense


def picture(button, lit, font):
    """The SVG text of the button's normal (lit False) or mouse-over (lit True) picture."""
    style = button.style
    plate = style in ("plate", "plateprimary")
    base = "primary" if style in ("primary", "checkon", "plateprimary") else "glass"
    look = LOOKS["disabled"] if style == "disabled" else LOOKS[base + ("-mo" if lit else "")]
    if style in ("glass", "primary", "disabled", "plate", "plateprimary"):
        if not button.caption:
            fail(button, "a caption is needed")
        return caption_button(button, plate_look(look) if plate else look, font, plate).text()
    if style in ("check", "checkon"):
        return box_button(button, look, style == "checkon").text()
    if style in ("arrowleft", "arrowright"):
        return arrow_button(button, look, style[len("arrow"):]).text()
    fail(button, "unknown style " + style)
    return ""


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) != 4:
        raise SystemExit(__doc__)
    table, font_path, out = argv[1:]
    font = Face(font_path)
    os.makedirs(out, exist_ok=True)
    for button in read_table(table):
        write_if_changed(os.path.join(out, button.name + ".svg"), picture(button, False, font))
        if button.style != "disabled":
            write_if_changed(os.path.join(out, button.name + "mo.svg"), picture(button, True, font))


if __name__ == "__main__":
    main(sys.argv)
