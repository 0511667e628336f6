"""The cannon, drawn for a wall below it (the game turns the parts for the other sides): the barrel that
turns about its centre over the loaded marble, the glowing back plate under that marble, the base set
into the wall beside the cannon, and the glass tube that carries the next marble from its waiting place
into the cannon. All positions below are relative to the cannon's centre, in screen pixels."""
import math

from raster import CLEAR, clamp, dot, hex_colour, mix3, normalize, over, sd_box, smoothstep
from walls import GLASS, GLASS_DEEP, GLASS_LIT

LIGHT = normalize((-0.45, -0.65, 0.62))
HALF = normalize((LIGHT[0], LIGHT[1], LIGHT[2] + 1.0))
GLOW = hex_colour("#7fe8ff")
PLATE = hex_colour("#0d1830")

SOCKET_INNER = 17.5
SOCKET_OUTER = 22.5
TUBE = 16.5         # inner radius of the feed tube: a marble and a little air
WALL = 3.0

# Where the waiting marble sits and the curve it rolls along into the cannon.
QUEUE_START = (78.0, 43.0)
CURVE = (QUEUE_START, (38.0, 58.0), (-2.0, 27.0), (0.0, 0.0))
RAMP_AT = (29.0, 37.0)
BASE_AT = (26.0, 55.0)


def shaded(normal, base):
    lambert = max(0.0, dot(normal, LIGHT))
    colour = mix3(GLASS_DEEP, base, 0.2 + 0.8 * lambert)
    colour = mix3(colour, GLASS_LIT, 0.55 * smoothstep(0.6, 1.0, lambert))
    spec = max(0.0, dot(normal, HALF)) ** 30
    return mix3(colour, (1.0, 1.0, 1.0), 0.75 * spec)


def cylinder_normal(c, across):
    """Normal of a round bar at c = -1 .. 1 across it; across is the screen direction of c = +1."""
    c = clamp(c, -0.98, 0.98)
    z = math.sqrt(1.0 - c * c)
    return (across[0] * c, across[1] * c, z)


def barrel():
    """48 x 96, pointing up, turning about the picture's centre; the socket leaves the marble in view."""
    cx, cy = 24.0, 48.0
    foot = cy - SOCKET_OUTER + 3.0

    def body(x, y):
        if y < 3.0 or y > foot:
            return CLEAR
        t = clamp((foot - y) / (foot - 3.0))
        half = 12.0 - 2.5 * t
        c = (x - cx) / half
        if abs(c) > 1.0:
            return CLEAR
        colour = shaded(cylinder_normal(c, (1.0, 0.0)), GLASS)
        core = math.exp(-(c / 0.3) ** 2) * (0.45 + 0.55 * t)
        colour = mix3(colour, GLOW, 0.6 * core)
        seam = smoothstep(0.8, 1.0, abs(c))
        colour = mix3(colour, GLASS_DEEP, 0.7 * seam)
        return (colour[0], colour[1], colour[2], 1.0)

    def band(x, y, at, half_width, half_height):
        sd = sd_box(x, y, cx, at, half_width, half_height, 2.5)
        if sd > 0.0:
            return CLEAR
        c = (x - cx) / half_width
        colour = shaded(cylinder_normal(c, (1.0, 0.0)), GLASS_LIT)
        rim = 1.0 - smoothstep(0.0, 1.1, -sd)
        colour = mix3(colour, GLASS_DEEP, 0.65 * rim)
        return (colour[0], colour[1], colour[2], 1.0)

    def socket(x, y):
        r = math.hypot(x - cx, y - cy)
        if r < SOCKET_INNER or r > SOCKET_OUTER:
            return CLEAR
        mid = (SOCKET_INNER + SOCKET_OUTER) / 2.0
        c = (r - mid) / ((SOCKET_OUTER - SOCKET_INNER) / 2.0)
        colour = shaded(cylinder_normal(c, ((x - cx) / r, (y - cy) / r)), GLASS)
        seam = max(1.0 - smoothstep(0.0, 0.8, r - SOCKET_INNER), 1.0 - smoothstep(0.0, 0.8, SOCKET_OUTER - r))
        colour = mix3(colour, GLASS_DEEP, 0.6 * seam)
        return (colour[0], colour[1], colour[2], 1.0)

    def paint(x, y):
        out = body(x, y)
        out = over(out, band(x, y, 5.5, 13.5, 4.5))
        out = over(out, band(x, y, foot - 2.0, 13.0, 3.0))
        return over(out, socket(x, y))

    return paint


def back_plate():
    """48 x 48 under the loaded marble: a dark glass bed with a halo of light round the socket."""
    cx = cy = 24.0

    def paint(x, y):
        r = math.hypot(x - cx, y - cy)
        halo = math.exp(-((r - 20.5) / 3.0) ** 2) * (1.0 - smoothstep(22.5, 24.0, r))
        glow = (GLOW[0], GLOW[1], GLOW[2], 0.75 * halo)
        if r > 19.5:
            return glow
        depth = r / 19.5
        colour = mix3(PLATE, mix3(PLATE, GLOW, 0.35), depth ** 2)
        return over((colour[0], colour[1], colour[2], 0.92), glow)

    return paint


def bezier(t):
    u = 1.0 - t
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = CURVE
    k0, k1, k2, k3 = u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t
    return (k0 * ax + k1 * bx + k2 * cx + k3 * dx, k0 * ay + k1 * by + k2 * cy + k3 * dy)


PATH = [bezier(i / 48.0) for i in range(49)]


def path_distance(x, y):
    """Distance from the curve of the rolling marble, and the direction from it."""
    best, bx, by = float("inf"), 0.0, 0.0
    for (ax, ay), (cx, cy) in zip(PATH, PATH[1:]):
        if (min(ax, cx) - x > best or x - max(ax, cx) > best or
                min(ay, cy) - y > best or y - max(ay, cy) > best):
            continue
        dx, dy = cx - ax, cy - ay
        t = clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy))
        px, py = ax + dx * t, ay + dy * t
        d = math.hypot(x - px, y - py)
        if d < best:
            best, bx, by = d, px, py
    if best < 1e-6:
        return 0.0, (0.0, -1.0)
    return best, ((x - bx) / best, (y - by) / best)


def ramp():
    """144 x 72: the clear glass feed tube, open into the socket, closed round the waiting marble."""
    ox, oy = 72.0 - RAMP_AT[0], 36.0 - RAMP_AT[1]

    def paint(x, y):
        rx, ry = x - ox, y - oy
        near_cannon = math.hypot(rx, ry)
        if near_cannon < SOCKET_INNER:
            return CLEAR
        d, away = path_distance(rx, ry)
        if d > TUBE + WALL + 1.5:
            return CLEAR
        fade = smoothstep(SOCKET_INNER + 1.0, SOCKET_OUTER + 5.0, near_cannon)
        if d > TUBE + WALL:
            # A thin dark line keeps the tube apart from whatever lies behind it.
            return (0.0, 0.02, 0.08, 0.4 * fade * (1.0 - smoothstep(0.0, 1.5, d - TUBE - WALL)))
        if d > TUBE:
            c = (d - TUBE - WALL / 2.0) / (WALL / 2.0)
            colour = shaded(cylinder_normal(c, away), GLASS_LIT)
            return (colour[0], colour[1], colour[2], 0.9 * fade)
        # Inside: a faint tint and the light caught along the inner wall facing the light.
        facing = max(0.0, dot((away[0], away[1], 0.0), LIGHT))
        streak = math.exp(-((d / TUBE - 0.8) / 0.06) ** 2) * facing
        colour = mix3(GLOW, (1.0, 1.0, 1.0), clamp(streak + 0.4))
        return (colour[0], colour[1], colour[2], (0.12 + 0.55 * streak) * fade)

    return paint


def base():
    """160 x 56, set into the wall beside the cannon: a frosted glass dock behind the feed tube, with a
    row of small lights. Its lower part stays clear so that it ends at the screen's bottom edge for a
    cannon on the lowest row of the board."""
    ox, oy = 80.0 - BASE_AT[0], 28.0 - BASE_AT[1]
    left, right, top, bottom = -30.0, 100.0, 30.0, 66.0
    mx, my = (left + right) / 2.0, (top + bottom) / 2.0
    hw, hh = (right - left) / 2.0, (bottom - top) / 2.0
    radius = 12.0

    def paint(x, y):
        rx, ry = x - ox, y - oy
        sd = sd_box(rx, ry, mx, my, hw, hh, radius)
        if sd > 3.0:
            return CLEAR
        if sd > 0.0:
            return (0.0, 0.02, 0.06, 0.45 * (1.0 - sd / 3.0))
        depth = clamp((ry - top) / (bottom - top))
        colour = mix3(mix3(PLATE, GLASS_DEEP, 0.9), PLATE, depth)
        alpha = 0.86
        for lx in (36.0, 52.0, 68.0):
            glow = math.exp(-((rx - lx) ** 2 + (ry - 60.0) ** 2) / 2.5)
            colour = mix3(colour, GLOW, glow)
        inside = -sd
        edge = math.exp(-((inside - 1.0) / 0.8) ** 2)
        lit = 0.55 + 0.45 * clamp(-(ry - my) / hh * 0.8 - (rx - mx) / hw * 0.2, -1.0, 1.0)
        colour = mix3(colour, GLASS_LIT, edge * lit)
        return (colour[0], colour[1], colour[2], max(alpha, edge * 0.95))

    return paint


PICTURES = {
    "levelcannon": (48, 96, barrel),
    "levelcannontopback": (48, 48, back_plate),
    "levelcannonramp": (144, 72, ramp),
    "levelcannonbase": (160, 56, base),
}
