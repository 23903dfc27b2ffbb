"""The subway of the last chapter ("Story6-1"): the platform with the empty
track, the same platform with the train standing at it (open doorways and
the platform's round pillars in front), the closed door leaves drawn over
those doorways, the inside of the carriage with its windows left open, the
evening view over the river that slides past behind them, and the station
attendant standing on the platform.

The pictures fill the 1920 x 1080 screen at 100 px a world unit (the
scene's camera shows 10.8 units of height), so the scene places each one at
the world origin. The platform floor, where the figures stand, is
y 745..1080 px; the yellow line runs at y 760..795.
"""

import palette as P
from svgkit import capsule, circle, curve, ellipse, polygon, rounded_rect, smooth_polygon
from ui_kit import join, reverse
from ui_speakers import NAVY
from world_kit import WorldCanvas, merge, rng
from world_people import CX, GROUND, Figure

W, H = 1920, 1080
CEILING = ("#9aa3b8", "#7f88a0")
LIGHT = "#fff6c9"
WALL_TILE = ("#f6eedd", "#e4d8c0")
LINE_COLOUR = ("#7cc45a", "#5fa444")      # the line's colour: stripes on the wall and the train
TUNNEL = "#4a4048"
TRACK_BED = ("#8a7d74", "#6f645c")
RAIL = ("#d7dbe2", "#aab1bd")
EDGE = P.STONE
YELLOW_LINE = ("#ffd23a", "#e8b622")
FLOOR = ("#ece5d8", "#d9d0bf")
TRAIN = ("#eef1f5", "#cdd3dc")
TRAIN_WINDOW = ("#5d6f8c", "#4b5b75")
INSIDE_LIGHT = ("#fff4d2", "#f3e2b2")
SEAT = ("#5b9bd5", "#4680b8")
SIGN = NAVY
PLATFORM_TOP = 715                         # the platform's edge stone
TRAIN_TOP, TRAIN_BOTTOM = 250, 735
DOORS = [(520, 700), (1180, 1360)]         # the train's two doorways (x from, to)
DOOR_TOP = 330
PILLARS = [(80, 230), (1690, 1840)]


# ---------------------------------------------------------------- the platform


def ceiling(c):
    c.shaded(rounded_rect(-20, -20, W + 40, 100, 0), CEILING, 1, 0.8)
    for x in range(90, W, 360):
        c.part(rounded_rect(x, 22, 220, 26, 13), LIGHT, width=5)


def wall(c, bottom):
    c.part(rounded_rect(-20, 80, W + 40, bottom - 80, 0), WALL_TILE[0])
    grout = [curve([(-10, y), (W + 10, y)]) for y in range(140, bottom, 60)]
    grout += [curve([(x + (30 if (y // 60) % 2 else 0), y), (x + (30 if (y // 60) % 2 else 0), y + 60)])
              for y in range(80, bottom - 40, 60) for x in range(0, W, 120)]
    c.strokes(grout, 2.5, WALL_TILE[1])
    c.shaded(rounded_rect(-20, 300, W + 40, 34, 0), LINE_COLOUR, 1, 0.7, width=5)


def sign_board(c, x, y):
    """The station's sign: a train drawn in white and an arrow to the
    platform, no words, so that a child who cannot read knows it too."""
    c.strokes([curve([(x + 150, y - 70), (x + 150, y + 4)]), curve([(x + 250, y - 70), (x + 250, y + 4)])], 6)
    c.shaded(rounded_rect(x, y, 400, 140, 24), SIGN, 0.98, 0.9)
    tx, ty = x + 70, y + 28
    c.part(rounded_rect(tx, ty, 130, 84, 26), P.WHITE, width=4)
    c.fills([rounded_rect(tx + 18, ty + 16, 40, 28, 8), rounded_rect(tx + 72, ty + 16, 40, 28, 8)], SIGN[0])
    c.fills([circle(tx + 30, ty + 66, 8), circle(tx + 100, ty + 66, 8)], LINE_COLOUR[0])
    c.part(polygon([(x + 240, y + 52), (x + 310, y + 52), (x + 310, y + 30), (x + 360, y + 70), (x + 310, y + 110),
                    (x + 310, y + 88), (x + 240, y + 88)]), YELLOW_LINE[0], width=4)


def clock(c, x, y):
    c.part(capsule((x, y - 90), (x, y - 60), 6), CEILING[1], width=4)
    c.shaded(circle(x, y, 62), NAVY, 0.95, 0.9)
    c.part(circle(x, y, 48), P.WHITE, width=4)
    c.strokes([curve([(x, y), (x, y - 34)]), curve([(x, y), (x + 24, y + 8)])], 6)
    c.fill(circle(x, y, 6), P.INK)


def tunnel(c):
    arch = smooth_polygon([(-40, PLATFORM_TOP), (-40, 360), (90, 330), (230, 380), (290, 520), (300, PLATFORM_TOP)],
                          corner=0.6)
    c.part(arch, TUNNEL, width=8)
    c.fills([circle(120, 470, 10), circle(200, 500, 8)], "#ffd873")


def track(c):
    c.shaded(rounded_rect(-20, 560, W + 40, PLATFORM_TOP - 560, 0), TRACK_BED, 1, 0.75)
    c.shaded_many([rounded_rect(x, 640, 60, 22, 6) for x in range(-10, W, 110)], TRACK_BED, width=4)
    for y in (625, 668):
        c.shaded(rounded_rect(-20, y, W + 40, 14, 6), RAIL, 1, 0.6, width=4)


def platform(c):
    c.shaded(rounded_rect(-20, PLATFORM_TOP, W + 40, 34, 6), EDGE, 1, 0.6, width=6)
    c.part(rounded_rect(-20, 745, W + 40, H - 745 + 20, 0), FLOOR[0], width=6)
    c.strokes([curve([(-10, y), (W + 10, y)]) for y in (840, 950)]
              + [curve([(x, 800), (x + (x - W / 2) * 0.25, H + 10)]) for x in range(120, W, 240)], 3, FLOOR[1])
    c.shaded(rounded_rect(-20, 760, W + 40, 36, 4), YELLOW_LINE, 1, 0.8, width=5)
    c.fills([circle(x, 778, 5) for x in range(20, W, 40)], YELLOW_LINE[1])


def pillar(c, x0, x1, top=80, bottom=800):
    c.shaded(rounded_rect(x0, top, x1 - x0, bottom - top, 20), WALL_TILE, 0.9, 1)
    c.strokes([curve([(x0 + 6, y), (x1 - 6, y)]) for y in range(top + 60, bottom - 20, 60)], 2.5, WALL_TILE[1])
    c.shaded(rounded_rect(x0 - 4, 300, x1 - x0 + 8, 34, 6), LINE_COLOUR, 1, 0.7, width=5)
    c.shaded(rounded_rect(x0 - 14, bottom - 40, x1 - x0 + 28, 50, 12), EDGE, 1, 0.7, width=6)


def draw_platform():
    """The platform with the empty track: the tunnel mouth at the left, the
    sign with the train picture, the clock, the yellow line."""
    c = WorldCanvas(W, H, 7.0, compact=True)
    wall(c, 560)
    ceiling(c)
    sign_board(c, 760, 140)
    clock(c, 1500, 210)
    track(c)
    tunnel(c)
    platform(c)
    return c


# ---------------------------------------------------------------- the train


def carriage(c, x0, x1):
    body = rounded_rect(x0, TRAIN_TOP, x1 - x0, TRAIN_BOTTOM - TRAIN_TOP, 46)
    c.shaded(body, TRAIN, 0.99, 0.94, width=8)
    c.shaded(rounded_rect(x0 - 2, 560, x1 - x0 + 4, 34, 0), LINE_COLOUR, 1, 0.7, width=5)
    c.stroke(curve([(x0 + 30, TRAIN_TOP + 26), (x1 - 30, TRAIN_TOP + 26)]), 4, TRAIN[1])


def window(c, x0, x1, y0=330, y1=500):
    c.shaded(rounded_rect(x0, y0, x1 - x0, y1 - y0, 26), TRAIN_WINDOW, 0.96, 0.9, width=6)
    c.stroke(curve([(x0 + 24, y0 + 50), (x0 + 70, y0 + 20)]), 6, "#8fa3c2")


def doorway(c, x0, x1):
    """An open doorway: the lit carriage inside, a pole and a glimpse of a seat."""
    c.part(rounded_rect(x0, DOOR_TOP, x1 - x0, TRAIN_BOTTOM - DOOR_TOP, 16), INSIDE_LIGHT[0], width=7)
    c.fill(rounded_rect(x0 + 6, TRAIN_BOTTOM - 70, x1 - x0 - 12, 64, 10), INSIDE_LIGHT[1])
    mid = (x0 + x1) / 2
    c.part(capsule((mid, DOOR_TOP + 6), (mid, TRAIN_BOTTOM - 10), 7), RAIL[0], width=4)
    c.shaded(rounded_rect(x0 + 8, 560, 36, 90, 10), SEAT, 0.9, 0.85, width=5)
    c.shaded(rounded_rect(x1 - 44, 560, 36, 90, 10), SEAT, 0.9, 0.85, width=5)


def draw_platform_train():
    """The train standing at the platform, its two doors open, and the
    platform's pillars in front of it."""
    c = WorldCanvas(W, H, 7.0, compact=True)
    wall(c, 560)
    ceiling(c)
    track(c)
    carriage(c, -80, 1560)
    carriage(c, 1600, 2200)
    c.part(rounded_rect(1548, 520, 64, 70, 10), TRACK_BED[1], width=5)
    for x0, x1 in ((260, 470), (760, 1120), (1410, 1530), (1660, 1900)):
        window(c, x0, x1)
    for x0, x1 in DOORS:
        doorway(c, x0, x1)
    c.shaded(rounded_rect(-20, TRAIN_BOTTOM - 6, W + 40, 20, 0), TRACK_BED, 1, 0.7, width=5)
    platform(c)
    for x0, x1 in PILLARS:
        pillar(c, x0, x1)
    return c


def draw_train_doors():
    """The door leaves of the standing train, closed; the rest is empty, so
    the picture lies exactly over the open doorways of the train picture."""
    c = WorldCanvas(W, H, 7.0)
    for x0, x1 in DOORS:
        mid = (x0 + x1) / 2
        for a, b in ((x0 - 4, mid), (mid, x1 + 4)):
            c.shaded(rounded_rect(a, DOOR_TOP - 4, b - a, TRAIN_BOTTOM - DOOR_TOP + 4, 12), TRAIN, 0.97, 0.96)
            window(c, a + 22, b - 22, DOOR_TOP + 40, DOOR_TOP + 200)
        c.stroke(curve([(mid, DOOR_TOP), (mid, TRAIN_BOTTOM)]), 5)
        c.shaded(rounded_rect(x0 - 4, 560, x1 - x0 + 8, 34, 0), LINE_COLOUR, 1, 0.7, width=5)
    return c


# ---------------------------------------------------------------- inside the train


INSIDE_WALL = ("#f7f1e4", "#e6dcc8")
HANDLE = ("#ffc83d", "#eaa21f")
WINDOWS = [(90, 600), (700, 1220), (1320, 1830)]
WINDOW_TOP, WINDOW_BOTTOM = 180, 500


def draw_inside():
    """The carriage inside, from the middle of the aisle: the long seat, the
    windows (left open, the view slides past behind them), the hand rail
    with its hanging rings, and the floor."""
    c = WorldCanvas(W, H, 7.0, compact=True)
    wall_shape = rounded_rect(-20, -20, W + 40, 860, 0)
    holes = [rounded_rect(x0, WINDOW_TOP, x1 - x0, WINDOW_BOTTOM - WINDOW_TOP, 36) for x0, x1 in WINDOWS]
    c.part(join([wall_shape] + [reverse(h) for h in holes]), INSIDE_WALL[0])
    for h in holes:
        c.stroke(h, 12, INSIDE_WALL[1])
        c.stroke(h, 7)
    c.shaded(rounded_rect(-20, -20, W + 40, 70, 0), INSIDE_WALL, 1, 0.7)
    c.shaded(rounded_rect(-20, 540, W + 40, 26, 0), LINE_COLOUR, 1, 0.7, width=5)
    # the hand rail and its rings
    c.part(capsule((-20, 96), (W + 20, 96), 9), RAIL[0], width=5)
    for x in range(160, W, 220):
        c.part(capsule((x, 100), (x, 150), 5), RAIL[1], width=4)
        ring = join([circle(x, 178, 30), reverse(circle(x, 178, 18))])
        c.part(ring, HANDLE[0], width=5)
    # the long seat with its back
    c.shaded(rounded_rect(-20, 600, W + 40, 110, 30), SEAT, 0.98, 0.8)
    c.shaded(rounded_rect(-20, 700, W + 40, 70, 24), SEAT, 0.98, 0.75)
    for x in (640, 1270):
        c.part(capsule((x, 560), (x, 820), 9), RAIL[0], width=5)
    c.part(rounded_rect(-20, 770, W + 40, 60, 0), INSIDE_WALL[1])
    c.part(rounded_rect(-20, 830, W + 40, H - 830 + 20, 0), FLOOR[1])
    c.strokes([curve([(-10, y), (W + 10, y)]) for y in (900, 990)], 3, FLOOR[0])
    return c


VIEW_W, VIEW_H = 1920, 460
DUSK = ["#fde7bf", "#fddcaa", "#fcc38c"]
CITY = [("#d9b9c9", "#c4a2b5"), ("#c7b3d6", "#b19cc3")]
LIT = "#fff1b0"


def draw_window_view():
    """What the windows show: the evening sky, the town far away with its
    first lights, the river and the bridge's railing. The picture repeats
    sideways without a seam, as it slides past."""
    c = WorldCanvas(VIEW_W, VIEW_H, 6.0, compact=True)
    r = rng("subway-window-view")
    for k, colour in enumerate(DUSK):
        c.fill(rounded_rect(-10, k * 90 - 10, VIEW_W + 20, VIEW_H, 0), colour)
    c.fill(circle(1500, 150, 56), "#fff1b0")
    for row, tone in enumerate(CITY):
        x = 20 + row * 60
        while x < VIEW_W - 140:
            w = r.uniform(90, 150)
            h = r.uniform(90, 190) - row * 40
            base = 330
            c.shaded(rounded_rect(x, base - h, w, h + 20, 10), tone, 0.96, 0.95, width=4)
            c.fills([rounded_rect(wx, wy, 14, 18, 4) for wx in range(int(x + 16), int(x + w - 20), 34)
                     for wy in range(int(base - h + 20), base - 20, 40) if r.random() < 0.45], LIT)
            x += w + r.uniform(30, 70)
    c.shaded(rounded_rect(-10, 330, VIEW_W + 20, 80, 0), P.WATER, 1, 0.7, width=5)
    c.strokes([curve([(x, 360 + (x // 240 % 2) * 20), (x + 70, 360 + (x // 240 % 2) * 20)])
               for x in range(40, VIEW_W, 240)], 4, "#bfe7f6")
    # the railing: posts every 160 px, so the picture's two edges meet
    c.part(rounded_rect(-10, 398, VIEW_W + 20, 22, 6), "#b9a690", width=5)
    c.part(rounded_rect(-10, 430, VIEW_W + 20, 40, 0), "#a8967f", width=5)
    c.shaded_many([rounded_rect(x - 10, 380, 20, 60, 6) for x in range(80, VIEW_W, 160)], ("#c9b69e", "#b09d84"),
                  width=4)
    return c


# ---------------------------------------------------------------- the station attendant


def draw_attendant():
    """The station attendant: a navy uniform with a golden badge and buttons,
    the peaked cap, one hand raised to show where to wait."""
    f = Figure()
    c = f.c
    hx, hy = CX, 84.0
    for s in (-1, 1):
        f.shoe(CX + s * 21, P.ADULT_HAIR, 21, 10)
    trousers = smooth_polygon([(CX - 38, 226), (CX + 38, 226), (CX + 40, 338), (CX + 6, 338), (CX + 1, 272),
                               (CX - 1, 272), (CX - 6, 338), (CX - 40, 338)], corner=0.18)
    c.shaded(trousers, NAVY, 0.99, 0.97)
    f.neck((CX, 114), (CX, 140))
    jacket = smooth_polygon([(CX - 52, 140), (CX + 52, 140), (CX + 50, 244), (CX - 50, 244)], corner=0.3)
    c.shaded(jacket, NAVY, 0.98, 0.93)
    c.part(smooth_polygon([(CX - 16, 136), (CX + 16, 136), (CX, 180)], corner=0.2), P.CREAM_SHIRT[0], width=5)
    c.part(smooth_polygon([(CX - 5, 146), (CX + 5, 146), (CX + 8, 200), (CX, 210), (CX - 8, 200)], corner=0.3),
           P.BOOTS[0], width=4)
    for y in (200, 228):
        c.part(circle(CX, y, 5), P.BELL[0], width=3)
    c.part(circle(CX + 30, 170, 9), P.BELL[0], width=3)
    f.arm((CX - 48, 150), (CX - 58, 250), NAVY, r=(15, 13))
    hand = (CX + 92, 150)
    f.arm((CX + 48, 150), hand, NAVY, elbow=(CX + 82, 196), r=(15, 13))
    f.head(hx, hy, 45, 42)
    hair = smooth_polygon([(hx - 46, hy + 4), (hx - 48, hy - 20), (hx - 20, hy - 30), (hx + 24, hy - 30),
                           (hx + 48, hy - 20), (hx + 46, hy + 4), (hx + 36, hy - 10), (hx - 36, hy - 10)], corner=0.45)
    c.shaded(hair, P.ADULT_HAIR, 0.98, 0.95)
    cap = smooth_polygon([(hx - 50, hy - 22), (hx - 56, hy - 64), (hx, hy - 80), (hx + 56, hy - 64), (hx + 50, hy - 22)],
                         corner=0.45)
    c.shaded(cap, NAVY, 0.98, 0.92)
    c.part(rounded_rect(hx - 52, hy - 36, 104, 18, 8), NAVY[1], width=5)
    c.part(smooth_polygon([(hx - 50, hy - 22), (hx + 50, hy - 22), (hx + 40, hy - 10), (hx - 40, hy - 10)],
                          corner=0.4), "#2a2f45", width=5)
    c.part(circle(hx, hy - 52, 9), P.BELL[0], width=3)
    f.open_eyes(hx, hy + 12, 17)
    f.cheeks_and_mouth(hx, hy + 28, 30, hy + 31)
    return c


SUBWAY = {
    "subway_platform": (draw_platform, "the subway platform, the track empty"),
    "subway_platform_train": (draw_platform_train, "the train standing at the platform, doors open"),
    "subway_train_doors": (draw_train_doors, "the train's doors, closed"),
    "subway_inside": (draw_inside, "inside the carriage, the windows open"),
    "subway_window_view": (draw_window_view, "the evening river and town seen from the train"),
}
ATTENDANT = {"attendant_s_0": (draw_attendant, "the station attendant")}
