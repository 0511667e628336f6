"""The glass marbles: six play colours, their colour-blind twins with a bold symbol, and the light silver
marble that also serves as the additive warning glow. Lit from the top left like the rest of the board:
a sharp white highlight, a coloured glow where the light gathers inside the glass at the lower right, and
a darker rim so packed marbles stay apart."""
import math

from raster import (CLEAR, clamp, dot, fill, hex_colour, mix3, normalize, over, scale3, sd_box, sd_circle,
                    sd_polygon, smoothstep)

SIZE = 32
CENTRE = SIZE / 2.0
RADIUS = 15.4
LIGHT = normalize((-0.45, -0.65, 0.62))
HALF = normalize((LIGHT[0], LIGHT[1], LIGHT[2] + 1.0))

# body, deep (rim and shadow side), glow (light gathered inside the glass)
HUES = {
    "red": ("#e8323c", "#5c0612", "#ffa070"),
    "blue": ("#2a62ec", "#08145c", "#78ccff"),
    "yellow": ("#ffc61e", "#9a4c00", "#fff7a8"),
    "green": ("#34c24a", "#07481a", "#c4ff8c"),
    "magenta": ("#d448cc", "#4c0a5a", "#ffb4f4"),
    "aqua": ("#3cd6e2", "#075868", "#d2fffa"),
    "silver": ("#d4dae4", "#6e7888", "#ffffff"),
}


def marble(hue, symbol=None, radius=RADIUS, size=SIZE):
    body, deep, glow = (hex_colour(c) for c in HUES[hue])
    centre = size / 2.0
    scale = size / SIZE
    mark = SYMBOLS[symbol] if symbol else None

    def paint(x, y):
        dx, dy = (x - centre) / radius, (y - centre) / radius
        d2 = dx * dx + dy * dy
        if d2 >= 1.0:
            return CLEAR
        d = math.sqrt(d2)
        normal = (dx, dy, math.sqrt(1.0 - d2))
        lambert = max(0.0, dot(normal, LIGHT))
        colour = mix3(deep, body, 0.25 + 0.75 * lambert)
        # Light gathers in the glass opposite the light source.
        gx, gy = dx - 0.30, dy - 0.38
        gathered = math.exp(-(gx * gx + gy * gy) / 0.22)
        colour = mix3(colour, glow, 0.8 * gathered)
        colour = mix3(colour, scale3(deep, 0.7), 0.55 * smoothstep(0.72, 1.0, d))
        # Bright refracted rim on the side away from the light.
        rim = smoothstep(0.78, 0.93, d) * (1.0 - smoothstep(0.95, 1.0, d))
        facing = clamp(0.2 + (dx * 0.6 + dy * 0.8) / max(d, 1e-6))
        colour = mix3(colour, glow, 0.55 * rim * facing)
        out = (colour[0], colour[1], colour[2], 1.0)
        spec = max(0.0, dot(normal, HALF)) ** 40
        out = over(out, (1.0, 1.0, 1.0, 0.65 * spec))
        out = over(out, (1.0, 1.0, 1.0, highlight(dx, dy)))
        # The symbol lies over the shine: a streak across it would break its outline at small sizes.
        if mark:
            out = over(out, mark((x - centre) / scale, (y - centre) / scale, deep))
        return out

    return paint


def highlight(dx, dy):
    """The window reflection: a soft-edged ellipse at the upper left, tilted along the sphere."""
    hx, hy = dx + 0.36, dy + 0.44
    c, s = math.cos(math.radians(-40)), math.sin(math.radians(-40))
    u, v = hx * c - hy * s, hx * s + hy * c
    e = (u / 0.30) ** 2 + (v / 0.17) ** 2
    return 0.95 * (1.0 - smoothstep(0.55, 1.0, e))


def symbol_painter(shape):
    """A bold white symbol with a dark outline, centred on the marble; shape gives a distance in pixels
    from the marble centre."""
    def paint(x, y, deep):
        sd = shape(x, y)
        outline = fill(sd - 1.6, 1.0)
        if outline <= 0.0:
            return CLEAR
        inner = fill(sd, 1.0)
        colour = mix3(scale3(deep, 0.55), (1.0, 1.0, 1.0), inner)
        return (colour[0], colour[1], colour[2], 0.92 * outline)
    return paint


def star_points(outer, inner, count=5):
    points = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + 180.0 * i / count)
        points.append((r * math.cos(a), r * math.sin(a) + 0.6))
    return points


STAR = star_points(7.6, 3.3)
TRIANGLE = [(0.0, -6.6), (6.4, 4.6), (-6.4, 4.6)]

SYMBOLS = {
    "dot": symbol_painter(lambda x, y: sd_circle(x, y, 0, 0, 5.0)),
    "ring": symbol_painter(lambda x, y: abs(sd_circle(x, y, 0, 0, 5.6)) - 1.6),
    "cross": symbol_painter(lambda x, y: min(sd_box(x, y, 0, 0, 6.2, 1.9), sd_box(x, y, 0, 0, 1.9, 6.2))),
    "triangle": symbol_painter(lambda x, y: sd_polygon(x, y, TRIANGLE)),
    "star": symbol_painter(lambda x, y: sd_polygon(x, y, STAR)),
    "bar": symbol_painter(lambda x, y: sd_box(x, y, 0, 0, 6.6, 2.1)),
}
