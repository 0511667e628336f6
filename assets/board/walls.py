"""The board tiles: the floor, the rim that lines every wall face turned to the play area (straight edges,
outer corners, inner corners), the solid wall of the level thumbnails and the collision-mask wall.

The rim is a bevelled lip of frosted glass along the wall side of a face: marbles bounce only once they
reach 6 to 9 pixels into the wall tile, so the lip's outer slope is that wide and its crest lies just
beyond: a marble at the wall leans on the slope instead of crossing a hard line. The
rest of a wall tile stays see-through: the background shows inside the walls. Every piece is shaded in
screen space (light from the top left), so the lip reads the same on all faces and joins without seams.
"""
import math

from raster import CLEAR, clamp, dot, hex_colour, mix3, normalize, over, smoothstep

TILE = 32.0
LIP = 12.0          # width of the lip measured from the face into the wall
SHADOW = 5.0        # soft shade behind the lip, inside the wall
ROUND = 4.0         # rounding of the outer corners
LIGHT = normalize((-0.45, -0.65, 0.62))
HALF = normalize((LIGHT[0], LIGHT[1], LIGHT[2] + 1.0))

GLASS_DEEP = hex_colour("#27375a")
GLASS = hex_colour("#8fa6cc")
GLASS_LIT = hex_colour("#e6f0ff")
CREST = hex_colour("#f4f9ff")


def straight(side):
    """Distance from the face and the direction towards the play area, for one free side."""
    def geometry(x, y):
        if side == "left":
            return x, (-1.0, 0.0)
        if side == "right":
            return TILE - x, (1.0, 0.0)
        if side == "top":
            return y, (0.0, -1.0)
        return TILE - y, (0.0, 1.0)
    return geometry


def outer_corner(horizontal, vertical):
    """Two free sides meeting at a rounded outer corner (the wall juts into the play area)."""
    def geometry(x, y):
        ux, sx = (x, -1.0) if horizontal == "left" else (TILE - x, 1.0)
        uy, sy = (y, -1.0) if vertical == "top" else (TILE - y, 1.0)
        qx, qy = ROUND - ux, ROUND - uy
        if qx > 0.0 and qy > 0.0:
            length = math.hypot(qx, qy)
            return ROUND - length, (sx * qx / length, sy * qy / length)
        if ux < uy:
            return ux, (sx, 0.0)
        return uy, (0.0, sy)
    return geometry


def inner_corner(horizontal, vertical):
    """The play area touches only the tile's corner: the lips of the two neighbours turn around it."""
    kx = 0.0 if horizontal == "left" else TILE
    ky = 0.0 if vertical == "top" else TILE

    def geometry(x, y):
        dx, dy = kx - x, ky - y
        length = math.hypot(dx, dy)
        if length < 1e-6:
            return 0.0, normalize((kx - TILE / 2, ky - TILE / 2))
        return length, (dx / length, dy / length)
    return geometry


def lip_normal(s, towards):
    """Surface normal across the lip at s = 0 (the face) .. 1 (the wall side)."""
    if s < 0.6:
        tilt = 70.0 * (1.0 - smoothstep(0.0, 0.6, s)) ** 1.3
    elif s < 0.8:
        tilt = 0.0
    else:
        tilt = -58.0 * smoothstep(0.8, 1.0, s)
    t = math.radians(tilt)
    return (towards[0] * math.sin(t), towards[1] * math.sin(t), math.cos(t))


def rim(geometry):
    def paint(x, y):
        u, towards = geometry(x, y)
        if u < 0.0 or u > LIP + SHADOW:
            return CLEAR
        if u > LIP:
            fade = 1.0 - smoothstep(0.0, SHADOW, u - LIP)
            return (0.0, 0.02, 0.06, 0.45 * fade)
        s = u / LIP
        normal = lip_normal(s, towards)
        lambert = max(0.0, dot(normal, LIGHT))
        colour = mix3(GLASS_DEEP, GLASS, 0.15 + 0.85 * lambert)
        colour = mix3(colour, GLASS_LIT, 0.6 * smoothstep(0.55, 1.0, lambert))
        spec = max(0.0, dot(normal, HALF)) ** 24
        colour = mix3(colour, (1.0, 1.0, 1.0), 0.7 * spec)
        crest = math.exp(-((s - 0.64) / 0.06) ** 2)
        colour = mix3(colour, CREST, 0.55 * crest)
        alpha = 0.94
        # A dark seam where the lip meets the floor keeps the face crisp.
        seam = 1.0 - smoothstep(0.0, 1.2, u)
        colour = mix3(colour, GLASS_DEEP, 0.7 * seam)
        # The lip dissolves softly into the wall.
        alpha *= 1.0 - 0.25 * smoothstep(0.85, 1.0, s)
        return (colour[0], colour[1], colour[2], alpha)
    return paint


def floor():
    """Dark smoked glass over the background, each tile faintly bevelled so the grid of the board shows."""
    base = hex_colour("#0b1326")
    lit = hex_colour("#4a5f88")

    def paint(x, y):
        edge_lit = max(1.0 - smoothstep(0.0, 1.0, x), 1.0 - smoothstep(0.0, 1.0, y))
        edge_dark = max(smoothstep(TILE - 1.0, TILE, x), smoothstep(TILE - 1.0, TILE, y))
        sheen = 1.0 - (x + y) / (2.0 * TILE)
        colour = mix3(base, lit, 0.07 * sheen)
        colour = mix3(colour, lit, 0.25 * edge_lit)
        colour = mix3(colour, (0.0, 0.0, 0.0), 0.5 * edge_dark)
        return (colour[0], colour[1], colour[2], 0.7)
    return paint


def solid_wall(size):
    """A whole wall tile, for the small level pictures: bright frosted glass with a bevelled border."""
    light = hex_colour("#c4d4f0")
    mid = hex_colour("#7f95c0")
    dark = hex_colour("#3a4c74")
    border = size * 3.0 / 32.0

    def paint(x, y):
        lit = max(1.0 - smoothstep(0.0, border, x), 1.0 - smoothstep(0.0, border, y))
        shade = max(smoothstep(size - border, size, x), smoothstep(size - border, size, y))
        t = clamp((x + y) / (2.0 * size))
        colour = mix3(light, mid, t)
        colour = mix3(colour, (1.0, 1.0, 1.0), 0.5 * lit)
        colour = mix3(colour, dark, 0.7 * shade)
        return (colour[0], colour[1], colour[2], 1.0)
    return paint


def mask_wall():
    return lambda x, y: (0.0, 0.0, 0.0, 1.0)


EDGES = {
    "levelwallbottom": straight("bottom"),
    "levelwalltop": straight("top"),
    "levelwallleft": straight("left"),
    "levelwallright": straight("right"),
    "levelwallbottomleft": outer_corner("left", "bottom"),
    "levelwallbottomright": outer_corner("right", "bottom"),
    "levelwalltopleft": outer_corner("left", "top"),
    "levelwalltopright": outer_corner("right", "top"),
    "levelcornerbottomleft": inner_corner("left", "bottom"),
    "levelcornerbottomright": inner_corner("right", "bottom"),
    "levelcornertopleft": inner_corner("left", "top"),
    "levelcornertopright": inner_corner("right", "top"),
    # The marble wall's own edge pictures: the game draws the plain edges there, these only match them.
    "levelballwallbottom": straight("bottom"),
    "levelballwalltop": straight("top"),
    "levelballwallleft": straight("left"),
    "levelballwallright": straight("right"),
}

PICTURES = {
    **{name: (32, 32, lambda g=geometry: rim(g)) for name, geometry in EDGES.items()},
    "levelfree": (32, 32, floor),
    "levelwall": (32, 32, lambda: solid_wall(32.0)),
    "wallsmall": (8, 8, lambda: solid_wall(8.0)),
    "masklevelwall": (32, 32, mask_wall),
}
