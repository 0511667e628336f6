#!/usr/bin/env python3
"""Review picture of the board family: a board laid out with the game's drawing rules (floor, wall rim and
inner corners, marble wall, sight, cannon with its queue, the marble wall's edges, a blocking marble with
its warning glow, a falling marble) at real size over an in-game background, and below it the cannon and
a wall corner enlarged three times.

Usage: preview.py GRAPHICS_DIR BACKGROUND.png OUT.png [colourblind]
GRAPHICS_DIR holds the rendered pictures (e.g. build/game/data/graphics); BACKGROUND.png is an 800 x 600
in-game background rendered from assets/backgrounds.
"""
import math
import os
import sys

from raster import read_png, write_png

START_X, START_Y, TILE = 48, 52, 32

# Board codes: 1 wall, 2 marble wall, 3 cannon, 7 free; the marble wall opens downwards.
BOARD = [
    "11111122222222222111111",
    "17777777777777777777771",
    "17777777777777777777771",
    "17777777777777777777771",
    "17777777777777777777771",
    "17777777777777777777771",
    "17777777777777777777771",
    "17771177777777777717771",
    "17771177777777777777771",
    "17777777777777777777771",
    "17777777777777777777731",
    "11777777777777777777711",
    "11177777777777777777111",
    "11117777777777777771111",
    "11111777777777777711111",
    "11111177777377777111111",
    "11111111111111111111111",
]

MARBLE_ROWS = [
    "112233445566112233445",
    "26341526341526341526",
    "334455112233445511223",
    "45162345162345162345",
]


class Canvas:
    def __init__(self, width, height, rgba):
        self.width, self.height = width, height
        self.pixels = [[rgba[i] / 255.0, rgba[i + 1] / 255.0, rgba[i + 2] / 255.0]
                       for i in range(0, len(rgba), 4)]

    def draw(self, picture, cx, cy, angle=0.0, scale=1.0, tint=(1.0, 1.0, 1.0), alpha=1.0,
             additive=False, top_left=False):
        """The picture drawn by its centre (or top-left corner), turned clockwise by angle degrees."""
        w, h, data = picture
        hx, hy = (0.0, 0.0) if top_left else (w / 2.0, h / 2.0)
        a = math.radians(angle)
        c, s = math.cos(a), math.sin(a)
        reach = math.hypot(w, h) * scale
        for py in range(max(0, int(cy - reach)), min(self.height, int(cy + reach) + 1)):
            for px in range(max(0, int(cx - reach)), min(self.width, int(cx + reach) + 1)):
                dx, dy = px + 0.5 - cx, py + 0.5 - cy
                u = (dx * c + dy * s) / scale + hx - 0.5
                v = (-dx * s + dy * c) / scale + hy - 0.5
                sample = bilinear(w, h, data, u, v)
                if sample is None:
                    continue
                r, g, b, sa = sample
                sa *= alpha
                dst = self.pixels[py * self.width + px]
                for k, src in enumerate((r * tint[0], g * tint[1], b * tint[2])):
                    dst[k] = min(1.0, dst[k] + src * sa) if additive else dst[k] * (1 - sa) + src * sa

    def triangle(self, points, colour, alpha):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        for py in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            for px in range(max(0, int(min(xs))), min(self.width, int(max(xs)) + 1)):
                if inside_triangle(px + 0.5, py + 0.5, points):
                    dst = self.pixels[py * self.width + px]
                    for k in range(3):
                        dst[k] = dst[k] * (1 - alpha) + colour[k] * alpha

    def crop(self, x, y, w, h, zoom):
        out = Canvas(w * zoom, h * zoom, bytes(4 * w * h * zoom * zoom))
        for py in range(h * zoom):
            for px in range(w * zoom):
                source = (y + py // zoom) * self.width + x + px // zoom
                out.pixels[py * w * zoom + px] = list(self.pixels[source])
        return out

    def rgba(self):
        out = bytearray()
        for p in self.pixels:
            out += bytes((round(p[0] * 255), round(p[1] * 255), round(p[2] * 255), 255))
        return bytes(out)


def bilinear(w, h, data, u, v):
    if u < -1 or v < -1 or u > w or v > h:
        return None
    x0, y0 = math.floor(u), math.floor(v)
    fx, fy = u - x0, v - y0
    acc = [0.0, 0.0, 0.0, 0.0]
    for yy, wy in ((y0, 1 - fy), (y0 + 1, fy)):
        for xx, wx in ((x0, 1 - fx), (x0 + 1, fx)):
            if 0 <= xx < w and 0 <= yy < h and wx * wy > 0:
                i = 4 * (yy * w + xx)
                a = data[i + 3] / 255.0 * wx * wy
                acc[0] += data[i] / 255.0 * a
                acc[1] += data[i + 1] / 255.0 * a
                acc[2] += data[i + 2] / 255.0 * a
                acc[3] += a
    if acc[3] <= 0:
        return None
    return acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], acc[3]


def inside_triangle(x, y, points):
    (x1, y1), (x2, y2), (x3, y3) = points
    d1 = (x - x2) * (y1 - y2) - (x1 - x2) * (y - y2)
    d2 = (x - x3) * (y2 - y3) - (x2 - x3) * (y - y3)
    d3 = (x - x1) * (y3 - y1) - (x3 - x1) * (y - y1)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


def code(x, y):
    if 0 <= y < len(BOARD) and 0 <= x < len(BOARD[0]):
        return int(BOARD[y][x])
    return 0


def is_wall(x, y):
    return code(x, y) in (1, 2, 4, 5)


def is_free(x, y):
    return code(x, y) in (3, 7)


def edge_picture(x, y):
    left, right, above, below = is_free(x - 1, y), is_free(x + 1, y), is_free(x, y - 1), is_free(x, y + 1)
    for test, name in ((right and below, "levelwallbottomright"), (right and above, "levelwalltopright"),
                       (left and below, "levelwallbottomleft"), (left and above, "levelwalltopleft"),
                       (left, "levelwallleft"), (right, "levelwallright"), (above, "levelwalltop"),
                       (below, "levelwallbottom")):
        if test:
            return name
    return None


def corner_pictures(x, y):
    rules = (((-1, 0), (0, 1), (-1, 1), "levelcornerbottomleft"),
             ((1, 0), (0, -1), (1, -1), "levelcornertopright"),
             ((1, 0), (0, 1), (1, 1), "levelcornerbottomright"),
             ((-1, 0), (0, -1), (-1, -1), "levelcornertopleft"))
    return [name for a, b, diagonal, name in rules
            if is_wall(x + a[0], y + a[1]) and is_wall(x + b[0], y + b[1])
            and not is_wall(x + diagonal[0], y + diagonal[1])]


def centre(x, y):
    return START_X + x * TILE, START_Y + y * TILE


def draw_board(canvas, pictures, balls, aim, pointer):
    for y in range(len(BOARD)):
        for x in range(len(BOARD[0])):
            px, py = centre(x, y)
            if is_free(x, y):
                canvas.draw(pictures["levelfree"], px, py)
            if not is_wall(x, y):
                continue
            if code(x, y) == 1 and edge_picture(x, y):
                canvas.draw(pictures[edge_picture(x, y)], px, py)
            for name in corner_pictures(x, y):
                canvas.draw(pictures[name], px, py)
    wall_marbles = []
    for line, row in enumerate(MARBLE_ROWS):
        for i, colour in enumerate(row):
            wall_marbles.append((80 + i * 32 + (16 if line % 2 else 0), 84 + line * 28, int(colour)))
    for mx, my, colour in wall_marbles:
        canvas.draw(pictures[balls[colour - 1]], mx, my)
    blocking = wall_marbles[-3]
    canvas.draw(pictures["levelball7"], blocking[0], blocking[1], tint=(1.0, 180 / 255, 180 / 255),
                additive=True)

    cx, cy = centre(11, 15)
    a = math.radians(aim)
    canvas.triangle([(cx + 10 * math.cos(a - math.pi), cy + 10 * math.sin(a - math.pi)), pointer,
                     (cx + 10 * math.cos(a), cy + 10 * math.sin(a))], (0.0, 250 / 255, 0.0), 0.5)
    draw_cannon(canvas, pictures, balls, cx, cy, aim, "below")
    draw_cannon(canvas, pictures, balls, *centre(21, 9), -60, "right")

    for x in range(len(BOARD[0])):
        if code(x, 0) == 2:
            px, py = centre(x, 0)
            canvas.draw(pictures["levelwallbottom"], px, py)
    canvas.draw(pictures[balls[1]], 560, 420)
    canvas.draw(pictures[balls[4]], 250, 300)
    # Marbles at the point where they rebound: 9 pixels from a face, or 7 on a diagonal probe.
    canvas.draw(pictures[balls[3]], 64 + 9, 300)
    canvas.draw(pictures[balls[5]], 64 + 7, 340)


# Per wall side: turn, ramp offset, base offset, back offset, waiting place (as the game places them).
SIDES = {
    "below": (0, (29, 37), (26, int(0.6 * TILE) + 36), (0, -2), (78, 43)),
    "right": (-90, (37, -29), (int(0.6 * TILE) + 36, -26), (-2, 0), (43, -78)),
}


def draw_cannon(canvas, pictures, balls, cx, cy, aim, side):
    turn, ramp, base, back, waiting = SIDES[side]
    canvas.draw(pictures["levelcannonbase"], cx + base[0], cy + base[1], angle=turn)
    canvas.draw(pictures["levelcannontopback"], cx + back[0], cy + back[1], angle=aim)
    canvas.draw(pictures[balls[2]], cx, cy, angle=aim)
    canvas.draw(pictures[balls[0]], cx + waiting[0], cy + waiting[1], alpha=0.8)
    canvas.draw(pictures["levelcannonramp"], cx + ramp[0], cy + ramp[1], angle=turn)
    canvas.draw(pictures["levelcannon"], cx, cy, angle=aim)


def main(argv):
    if len(argv) not in (4, 5):
        sys.exit(__doc__)
    folder, background, out = argv[1], argv[2], argv[3]
    suffix = "_2" if len(argv) == 5 and argv[4] == "colourblind" else ""
    names = [f[:-4] for f in os.listdir(folder) if f.endswith(".png")]
    pictures = {name: read_png(os.path.join(folder, name + ".png")) for name in names}
    balls = [f"levelball{i}{suffix}" for i in range(1, 7)]
    canvas = Canvas(*read_png(background))
    pointer = (300, 230)
    cx, cy = centre(11, 15)
    aim = int(math.degrees(math.atan2(cy - pointer[1], cx - pointer[0])) - 90)
    draw_board(canvas, pictures, balls, aim, pointer)
    zoomed_cannon = canvas.crop(cx - 70, cy - 50, 200, 100, 3)
    zoomed_corner = canvas.crop(32, 330, 66, 100, 3)
    sheet = Canvas(800, 900, bytes(4 * 800 * 900))
    paste(sheet, canvas, 0, 0)
    paste(sheet, zoomed_cannon, 0, 600)
    paste(sheet, zoomed_corner, 602, 600)
    write_png(out, sheet.width, sheet.height, sheet.rgba())


def paste(dst, src, x0, y0):
    for y in range(min(src.height, dst.height - y0)):
        for x in range(min(src.width, dst.width - x0)):
            dst.pixels[(y0 + y) * dst.width + x0 + x] = src.pixels[y * src.width + x]


if __name__ == "__main__":
    main(sys.argv)
