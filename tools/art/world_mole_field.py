"""The moles' field of the mole game: three soil beds one behind the other
with eight holes, the creatures that pop out of them (a quick mole, a
plain mole, a sleepy slow mole and the turtle 남생이), each also dizzy
after a touch, the title card's picture, the timer bar and the catch counter.

The game's camera shows 23.1 x 13 units (orthographic size 6.5). The field
is drawn in four full-screen layers, back to front, each 2320 x 1300 px
centred on the world origin: the back with the sky and the first bed, then
one layer per bed whose top edge is the front rim of the holes behind it,
so a creature standing in a hole is hidden below its rim.

Creatures are 460 x 550 px with the pivot in the middle and the top of the
head on the top edge (2.75 units above the pivot). They are drawn 1/0.7 as
wide as they look, because the game shows them at a horizontal scale of
0.7 (narrower still for a moment when touched in some holes).
"""

import math

import palette as P
from svgkit import Affine, Path, capsule, circle, curve, ellipse, polygon, smooth_polygon
from world_cornfield import corn_stalk, mole_head, mole_paws
from world_kit import WorldCanvas, blob, merge, rng, tuft

FIELD_W, FIELD_H = 2320, 1300
HALF_W, HALF_H = FIELD_W / 200, FIELD_H / 200     # 11.6, 6.5 units
HORIZON = 4.4
# the rim of each bed's holes (world y) and the holes on it (world x), back to front;
# emerge point k stands 2.75 units below its rim
BEDS = [
    (2.2, {1: -4.6, 4: 2.6}),
    (-0.6, {0: -7.4, 2: -1.94, 3: 3.8, 7: 8.6}),
    (-3.4, {5: -4.2, 6: 5.0}),
]
OFFSET = 2.75
HOLE_RX, HOLE_RY = 150, 40
SQUEEZE = 0.7
CREATURE_W, CREATURE_H = 460, 550


def emerge_points():
    """Emerge point index → world (x, y), as the scene places them."""
    pts = {}
    for rim, holes in BEDS:
        for k, x in holes.items():
            pts[k] = (x, round(rim - OFFSET, 4))
    return dict(sorted(pts.items()))


def sx(x):
    return (x + HALF_W) * 100


def sy(y):
    return (HALF_H - y) * 100


# ---------------------------------------------------------------- the field


def hole_opening(c, x, rim):
    """The dark back half of a hole with the heap of earth behind it."""
    cx, cy = sx(x), sy(rim)
    c.shaded(smooth_polygon([(cx - HOLE_RX - 40, cy), (cx - HOLE_RX * 0.7, cy - 70), (cx + HOLE_RX * 0.7, cy - 70),
                             (cx + HOLE_RX + 40, cy)], corner=0.7), P.EARTH, 0.97, 0.8)
    c.fill(Path().move((cx - HOLE_RX, cy)).cubic((cx - HOLE_RX, cy - HOLE_RY * 1.3), (cx + HOLE_RX, cy - HOLE_RY * 1.3),
                                                 (cx + HOLE_RX, cy)).close(), P.HOLE)


def hole_rim(c, x, rim):
    """The front of a hole's heap of earth, below its rim."""
    cx, cy = sx(x), sy(rim)
    c.shaded(smooth_polygon([(cx - HOLE_RX - 44, cy + 4), (cx - HOLE_RX, cy - 2), (cx + HOLE_RX, cy - 2),
                             (cx + HOLE_RX + 44, cy + 4), (cx + HOLE_RX * 0.6, cy + 52), (cx - HOLE_RX * 0.6, cy + 52)],
                            corner=0.6), P.EARTH, 0.98, 0.75)


def bed(c, r, top, name):
    """A soil bed from its top edge `top` (world y) to the bottom of the
    screen, with furrow marks and tufts along its front."""
    y0 = sy(top)
    c.part(polygon([(-20, y0), (FIELD_W + 20, y0), (FIELD_W + 20, FIELD_H + 20), (-20, FIELD_H + 20)]), P.SOIL[0],
           width=6)
    c.fill(polygon([(-20, y0 + 3), (FIELD_W + 20, y0 + 3), (FIELD_W + 20, y0 + 26), (-20, y0 + 26)]), P.SOIL[1])
    clods = [blob(r.uniform(0, FIELD_W), r.uniform(y0 + 60, FIELD_H), r.uniform(10, 20), r.uniform(7, 12), r, 0.2, 7)
             for _ in range(40)]
    c.fills(clods, P.EARTH[0])
    c.strokes([tuft(r.uniform(20, FIELD_W - 20), r.uniform(y0 + 70, FIELD_H - 10), r.uniform(26, 38)) for _ in range(26)],
              6, P.GRASS[1])


def draw_field_back():
    c = WorldCanvas(FIELD_W, FIELD_H)
    r = rng("mole field back")
    c.fill(polygon([(0, 0), (FIELD_W, 0), (FIELD_W, FIELD_H), (0, FIELD_H)]), P.SKY[0])
    c.fills([blob(x, y, 130, 46, r, 0.1) for x, y in ((300, 90), (1500, 60), (2050, 140))], P.WHITE)
    hy = sy(HORIZON)
    hills = Path().move((-20, hy + 10))
    for k in range(6):
        x0 = -20 + k * 420
        hills.cubic((x0 + 100, hy - 150 - 40 * (k % 2)), (x0 + 320, hy - 150 - 40 * (k % 2)), (x0 + 420, hy + 10))
    hills.line((FIELD_W + 20, hy + 60)).line((-20, hy + 60)).close()
    c.shaded(hills, P.GRASS, 0.99, 0.9)
    for i in range(26):
        corn_stalk(c, 20 + i * 91 + r.uniform(-10, 10), hy + 30, 220 + r.uniform(-20, 20), r, ear=r.random() < 0.3)
    bed(c, r, HORIZON - 0.3, "back")
    for x in BEDS[0][1].values():
        hole_opening(c, x, BEDS[0][0])
    return c


def draw_field_bed(k):
    """Bed k (0 = back): the front rims of its holes, then the next bed's
    surface with that bed's openings."""
    c = WorldCanvas(FIELD_W, FIELD_H)
    r = rng(f"mole field bed {k}")
    rim, holes = BEDS[k]
    if k + 1 < len(BEDS):
        nrim, nholes = BEDS[k + 1]
        bed(c, r, rim, f"bed {k}")
        for x in holes.values():
            hole_rim(c, x, rim)
        for x in nholes.values():
            hole_opening(c, x, nrim)
    else:
        bed(c, r, rim, f"bed {k}")
        for x in holes.values():
            hole_rim(c, x, rim)
        c.fills([blob(x, FIELD_H - 10, 120, 60, r, 0.15) for x in (100, 700, 1500, 2250)], P.GRASS[0])
    return c


# ---------------------------------------------------------------- creatures


def creature_canvas():
    """A creature's canvas, drawn 1/0.7 as wide as it looks on screen."""
    c = WorldCanvas(CREATURE_W, CREATURE_H)
    c.view = Affine.scale(1 / SQUEEZE, 1, (CREATURE_W / 2, 0))
    return c


HEAD_Y = 116  # head centre, so the head's top sits on the frame's top edge
CX = CREATURE_W / 2


def body(c, width, colour):
    c.part(smooth_polygon([(CX - width, CREATURE_H + 20), (CX - width * 0.9, HEAD_Y + 40), (CX + width * 0.9, HEAD_Y + 40),
                           (CX + width, CREATURE_H + 20)], corner=0.5), colour[0], shade=(colour[1], 0.95, 0.99))
    c.fill(ellipse(CX, HEAD_Y + 220, width * 0.55, 120), P.DOG_CREAM[0])


def dizzy_eyes(c, cx, cy, gap, r=14):
    """Swirly eyes for a creature that has just been caught."""
    for s in (-1, 1):
        x = cx + s * gap
        spiral = Path().move((x, cy))
        spiral.cubic((x + r * 0.5, cy - r * 0.5), (x + r, cy), (x + r * 0.6, cy + r * 0.7))
        spiral.cubic((x, cy + r * 1.2), (x - r * 1.2, cy + r * 0.4), (x - r, cy - r * 0.3))
        spiral.cubic((x - r * 0.7, cy - r * 1.3), (x + r * 0.9, cy - r * 1.4), (x + r * 1.3, cy - r * 0.4))
        c.stroke(spiral, 4)


def stars(c, cx, cy):
    pts = []
    for dx, dy in ((-120, 10), (0, -40), (120, 10)):
        x, y = cx + dx, cy + dy
        star = []
        for i in range(10):
            rr = 18 if i % 2 == 0 else 8
            a = -1.5708 + i * 0.6283
            star.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        pts.append(smooth_polygon(star, corner=0.2))
    c.part(merge(pts), P.BELL[0], width=4)


def mole_face(c, hit, glasses=True, sleepy=False):
    cy = HEAD_Y
    if hit:
        dizzy_eyes(c, CX, cy - 10, 30)
    elif sleepy:
        c.strokes([curve([(CX + s * 30 - 14, cy - 8), (CX + s * 30, cy - 2), (CX + s * 30 + 14, cy - 8)]) for s in (-1, 1)],
                  4.5)
    else:
        for s in (-1, 1):
            c.fill(ellipse(CX + s * 30, cy - 10, 9, 12), P.INK)
            c.fill(ellipse(CX + s * 30 - 3, cy - 15, 4, 4), P.WHITE)
    if glasses:
        c.strokes([circle(CX + s * 30, cy - 10, 22) for s in (-1, 1)] + [curve([(CX - 8, cy - 12), (CX + 8, cy - 12)])],
                  4)
    for s in (-1, 1):
        c.fill(ellipse(CX + s * 56, cy + 22, 13, 8), P.CHEEK)
    c.part(ellipse(CX, cy + 24, 30, 22), P.MOLE_NOSE[0], width=4.5)
    c.fill(ellipse(CX - 9, cy + 16, 8, 4), P.WHITE, 0.7)
    if hit:
        c.part(ellipse(CX, cy + 66, 14, 12), P.MOUTH, width=4)
    else:
        c.stroke(curve([(CX - 20, cy + 58), (CX, cy + 68), (CX + 20, cy + 58)]), 4.5)


def head(c, colour, r=100):
    for s in (-1, 1):
        c.part(circle(CX + s * 84, HEAD_Y - 52, 22), colour[1], width=5)
    c.shaded(ellipse(CX, HEAD_Y + 6, r, 106), colour, 0.98, 0.95)


def draw_mole(kind, hit):
    """kind: 'fast' (a red headband, streaks of speed), 'normal' (round
    glasses), 'slow' (a big sleepy mole in a nightcap)."""
    c = creature_canvas()
    width = {"fast": 82, "normal": 92, "slow": 110}[kind]
    body(c, width, P.MOLE_FUR)
    mole_paws(c, CX, HEAD_Y + 150, width * 0.75)
    head(c, P.MOLE_FUR, 100 if kind != "slow" else 110)
    mole_face(c, hit, glasses=kind == "normal", sleepy=kind == "slow" and not hit)
    if kind == "fast":
        c.part(capsule((CX - 98, HEAD_Y - 50), (CX + 98, HEAD_Y - 50), 13), P.BOOTS[0], width=4.5)
        c.part(smooth_polygon([(CX + 96, HEAD_Y - 56), (CX + 150, HEAD_Y - 80), (CX + 140, HEAD_Y - 40)], corner=0.4),
               P.BOOTS[0], width=4)
        if not hit:
            c.strokes([curve([(CX - 150, HEAD_Y + y), (CX - 118, HEAD_Y + y)]) for y in (10, 40, 70)], 5, P.INK_SOFT)
    if kind == "slow":
        cap = smooth_polygon([(CX - 96, HEAD_Y - 44), (CX - 20, HEAD_Y - 108), (CX + 70, HEAD_Y - 100),
                              (CX + 140, HEAD_Y - 20), (CX + 96, HEAD_Y - 44)], corner=0.4)
        c.part(cap, P.COLLAR[0], width=5)
        c.part(circle(CX + 140, HEAD_Y - 16, 16), P.WHITE, width=4)
        if not hit:
            c.fill(ellipse(CX + 90, HEAD_Y + 60, 12, 16), P.WATER[0], 0.8)
    if hit:
        stars(c, CX, HEAD_Y - 40)
    return c


def draw_turtle(hit):
    """남생이 peeking out of a hole: a round head on a short neck over its
    domed shell; after a touch it pulls a shy face."""
    c = creature_canvas()
    top = HEAD_Y + 96
    shell = Path().move((CX - 150, CREATURE_H + 20)).cubic((CX - 150, top - 40), (CX + 150, top - 40),
                                                           (CX + 150, CREATURE_H + 20)).close()
    c.part(shell, P.TURTLE_SHELL[0], shade=(P.TURTLE_SHELL[1], 0.98, 0.96))
    plates = [smooth_polygon([(x - 44, y + 30), (x - 32, y - 28), (x + 32, y - 28), (x + 44, y + 30), (x, y + 54)],
                             corner=0.45) for x, y in ((CX - 80, top + 150), (CX + 80, top + 150), (CX, top + 80),
                                                       (CX, top + 230))]
    c.part(merge(plates), "#8dcc8a", width=4)
    c.part(capsule((CX, top + 60), (CX, HEAD_Y + 40), 40), P.TURTLE_SKIN[0], shade=(P.TURTLE_SKIN[1], 0.95, 0.98))
    c.part(smooth_polygon([(CX - 120, top + 40), (CX - 60, top + 10), (CX + 60, top + 10), (CX + 120, top + 40),
                           (CX + 60, top + 56), (CX - 60, top + 56)], corner=0.6), P.TURTLE_SHELL[1], width=5)
    c.shaded(ellipse(CX, HEAD_Y + 6, 84, 96), P.TURTLE_SKIN, 0.98, 0.95)
    c.strokes([curve([(CX - 24, HEAD_Y + 100), (CX - 22, HEAD_Y + 130)]), curve([(CX + 24, HEAD_Y + 100),
                                                                                 (CX + 22, HEAD_Y + 130)])], 5, "#f3d65a")
    if hit:
        c.strokes([curve([(CX + s * 28 - 14, HEAD_Y - 4), (CX + s * 28, HEAD_Y + 4), (CX + s * 28 + 14, HEAD_Y - 4)])
                   for s in (-1, 1)], 4.5)
        c.fill(ellipse(CX, HEAD_Y + 52, 12, 9), P.MOUTH)
        c.strokes([curve([(CX + 90, HEAD_Y - 70), (CX + 100, HEAD_Y - 50)]),
                   curve([(CX + 112, HEAD_Y - 60), (CX + 120, HEAD_Y - 40)])], 4, P.WATER[1])
    else:
        for s in (-1, 1):
            c.fill(ellipse(CX + s * 28, HEAD_Y - 4, 10, 13), P.INK)
            c.fill(ellipse(CX + s * 28 - 3, HEAD_Y - 9, 4, 4), P.WHITE)
        c.stroke(curve([(CX - 18, HEAD_Y + 44), (CX, HEAD_Y + 54), (CX + 18, HEAD_Y + 44)]), 4.5)
    for s in (-1, 1):
        c.fill(ellipse(CX + s * 50, HEAD_Y + 28, 12, 7), P.CHEEK)
    return c


# ---------------------------------------------------------------- title card


def draw_card_picture():
    """How to play, without words: a mole in its hole with a tap ring on
    its head (touch the moles), and 남생이 in its hole under a big red
    "no" ring (do not touch the turtle)."""
    c = WorldCanvas(1000, 480)

    def hole_with(x, draw_head):
        c.fill(ellipse(x, 360, 150, 40), P.HOLE)
        draw_head(x)
        c.shaded(smooth_polygon([(x - 190, 364), (x - 150, 356), (x + 150, 356), (x + 190, 364), (x + 100, 420),
                                 (x - 100, 420)], corner=0.6), P.EARTH, 0.98, 0.75)

    def mole_up(x):
        c.shaded(smooth_polygon([(x - 80, 380), (x - 74, 220), (x + 74, 220), (x + 80, 380)], corner=0.4), P.MOLE_FUR,
                 0.96, 0.95)
        mole_head(c, x, 190, 1, 84)

    def turtle_up(x):
        dome = Path().move((x - 130, 372)).cubic((x - 120, 200), (x + 120, 200), (x + 130, 372)).close()
        c.part(dome, P.TURTLE_SHELL[0], shade=(P.TURTLE_SHELL[1], 0.98, 0.94))
        c.part(merge([smooth_polygon([(px - 34, py + 22), (px - 26, py - 20), (px + 26, py - 20), (px + 34, py + 22),
                                      (px, py + 40)], corner=0.45) for px, py in ((x - 60, 320), (x + 60, 320), (x, 270))]),
               "#8dcc8a", width=4)
        c.part(capsule((x + 40, 300), (x + 70, 210), 28), P.TURTLE_SKIN[0])
        c.shaded(ellipse(x + 76, 176, 62, 56), P.TURTLE_SKIN, 0.98, 0.95)
        for s in (-1, 1):
            c.fill(ellipse(x + 76 + s * 20, 170, 8, 11), P.INK)
            c.fill(ellipse(x + 76 + s * 34, 194, 9, 5), P.CHEEK)
        c.stroke(curve([(x + 62, 204), (x + 76, 212), (x + 90, 204)]), 4)

    hole_with(260, mole_up)
    c.strokes([circle(260, 150, 60), circle(260, 150, 96)], 8, P.UI_ACCENT[0])
    hole_with(740, turtle_up)
    c.stroke(circle(740, 220, 170), 26, P.BOOTS[0])
    c.stroke(curve([(620, 340), (860, 100)]), 26, P.BOOTS[0])
    return c


def draw_timer_back():
    """The timer's frame: a long rounded bar with a little clock at its
    left end; the fill drains inside it."""
    c = WorldCanvas(900, 140)
    c.rect(90, 30, 790, 80, P.UI_PANEL[0], radius=40, width=7)
    c.shaded(circle(70, 70, 58), P.UI_PANEL, 0.97, 0.9)
    c.strokes([curve([(70, 70), (70, 34)]), curve([(70, 70), (96, 84)])], 8)
    return c


def draw_timer_fill():
    """What is left of the time: a corn-yellow bar (drained from the right)."""
    c = WorldCanvas(760, 60)
    c.rect(4, 4, 752, 52, P.RAINCOAT[0], radius=26, width=0.1)
    c.fill(Path().move((30, 16)).line((730, 16)).line((730, 24)).line((30, 24)).close(), P.RAINCOAT_TRIM[0], 0.8)
    return c


def draw_counter():
    """The catch counter's badge: a mole's head beside the number."""
    c = WorldCanvas(440, 160)
    c.rect(8, 8, 424, 144, P.UI_PANEL[0], radius=72, width=7)
    mole_head(c, 86, 84, 1, 50)
    return c


MOLE_FIELD = {
    "mole_field_back": (draw_field_back, "moles' field, sky and the back bed with its holes"),
    "mole_field_bed_0": (lambda: draw_field_bed(0), "moles' field, the back row's rims and the middle bed"),
    "mole_field_bed_1": (lambda: draw_field_bed(1), "moles' field, the middle row's rims and the front bed"),
    "mole_field_bed_2": (lambda: draw_field_bed(2), "moles' field, the front row's rims"),
    "ch2_card_picture": (draw_card_picture, "title card: touch the moles, not the turtle"),
    "ch2_timer_back": (draw_timer_back, "the mole game's timer frame"),
    "ch2_timer_fill": (draw_timer_fill, "the mole game's timer fill"),
    "ch2_counter": (draw_counter, "the catch counter's badge"),
}
for _kind in ("fast", "normal", "slow"):
    MOLE_FIELD[f"mole_{_kind}"] = ((lambda k=_kind: draw_mole(k, False)), f"{_kind} mole, risen")
    MOLE_FIELD[f"mole_{_kind}_hit"] = ((lambda k=_kind: draw_mole(k, True)), f"{_kind} mole, caught")
MOLE_FIELD["mole_turtle"] = ((lambda: draw_turtle(False)), "남생이 in a hole")
MOLE_FIELD["mole_turtle_hit"] = ((lambda: draw_turtle(True)), "남생이 in a hole, touched")
