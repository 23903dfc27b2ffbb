"""Chapter 3's story pictures: the hill path up to grandmother's orchard hut
(with its grain-strewn path), the hut's yard, the hut itself, her straw
basket, the magpie in the fruit tree, a fruit falling from the tree, and a
flock of sparrows pecking on the path and flying off.

Grounds are centred pictures at GROUND_PX pixels per unit (the camera sees
only a part of them, so they do not need the props' detail); everything
else has its pivot at the bottom centre at 100 pixels per unit.
"""

import math

import palette as P
from svgkit import Affine, Path, capsule, circle, curve, ellipse, polygon, rounded_rect, smooth_polygon
from world_kit import WorldCanvas, blob, flower, merge, rng, scallop, tuft

GROUND_PX = 20            # pixels per unit of the two grounds
PATH_W, PATH_H = 84, 44   # the hill path: x -42..42, y -22..22 around the world origin
YARD_W, YARD_H = 84, 50   # the hut's yard: x -12..72, y -42..8 (centre (30, -17))
YARD_CENTRE = (30, -17)

LEAF = P.FATHER_TOP
BARK = P.TOGGLE
FRUIT = ("#e8553f", "#c03c2c")
THATCH = P.STRAW_HAT
SPARROW = ("#c79a6a", "#a97c4e")
SPARROW_CAP = ("#8a5a3c", "#6c432c")
MAGPIE = ("#3b3440", "#2a2430")
MAGPIE_WING = ("#3f6fb0", "#2f5690")


def _ground(w, h, seed):
    c = WorldCanvas(w * GROUND_PX, h * GROUND_PX, outline=5.0, compact=True)
    r = rng(seed)
    c.fill(polygon([(0, 0), (c.width, 0), (c.width, c.height), (0, c.height)]), P.GRASS[0])
    tufts = [tuft(r.uniform(0, c.width), r.uniform(0, c.height), r.uniform(10, 18)) for _ in range(160)]
    c.strokes(tufts, 3, P.GRASS[1])
    flowers = [flower(r.uniform(0, c.width), r.uniform(0, c.height), 5, 5, r.uniform(0, 1)) for _ in range(50)]
    c.fills(flowers, P.WHITE)
    return c, r


def _dirt_path(c, points, width):
    """A soft-edged dirt path: a wide ink stroke under a narrower dirt one."""
    line = curve(points)
    c.stroke(line, width + 10, P.INK_SOFT)
    c.stroke(line, width, P.SOIL[0])
    c.stroke(line, width * 0.45, P.SOIL[1])


def _bushes(c, r, xs, y, size):
    for x in xs:
        c.shaded(scallop(x, y, size * r.uniform(0.9, 1.2), size * 0.75, 8, r=r), LEAF, 0.97, 0.9)


def _u(value):
    return value * GROUND_PX


def draw_hill_path():
    """The hill path of "Story3-1": grass with a dirt path climbing from the
    cornfield on the left to the hut on the hill at the right, grain strewn
    where the sparrows peck, bushes along the top and the bottom edges."""
    c, r = _ground(PATH_W, PATH_H, "hill path")
    ox, oy = _u(PATH_W / 2), _u(PATH_H / 2)

    def at(x, y):  # world units (y up) to picture pixels
        return ox + _u(x), oy - _u(y)

    # the hill the hut stands on, far right, and a row of corn far left
    c.shaded(ellipse(*at(40, 10), _u(18), _u(12)), P.GRASS, 0.98, 0.9)
    corn = [smooth_polygon([at(x - 0.6, 4), at(x - 0.2, 11 + (x % 3)), at(x + 0.2, 11 + (x % 3)), at(x + 0.6, 4)],
                           corner=0.6) for x in range(-42, -33)]
    c.parts(corn, P.CORN_LEAF[0], width=4)
    _dirt_path(c, [at(-42, -2), at(-28, -3), at(-14, -1), at(0, -2), at(14, -1), at(26, 1), at(34, 4), at(40, 7)],
               _u(5))
    grain = [ellipse(*at(x + r.uniform(-2.5, 2.5), y + r.uniform(-1.2, 1.2)), 4, 3)
             for x, y in ((2, -2), (14, -1)) for _ in range(40)]
    c.fills(grain, P.STRAW_HAT[0])
    c.strokes(grain[::3], 1.5, P.INK_SOFT)
    # the hut far up on the hill, small
    hx, hy = at(38, 9)
    c.shaded(rounded_rect(hx - 70, hy - 60, 140, 60, 6), P.WOOD, 0.96, 0.9)
    c.shaded(smooth_polygon([(hx - 95, hy - 50), (hx, hy - 130), (hx + 95, hy - 50)], corner=0.3), THATCH, 0.97, 0.88)
    c.part(rounded_rect(hx - 16, hy - 42, 32, 42, 4), P.TOGGLE[1], width=4)
    _bushes(c, r, [at(x, 0)[0] for x in range(-40, 44, 5)], at(0, 18)[1], _u(2.6))
    _bushes(c, r, [at(x, 0)[0] for x in range(-38, 44, 6)], at(0, -15)[1], _u(3))
    _bushes(c, r, [at(x, 0)[0] for x in range(-41, 44, 5)], at(0, -19.5)[1], _u(3))
    return c


def draw_hut_yard():
    """The yard of the orchard hut ("Story3-2" to "Story3-4"): a path
    coming up from the lower left to a beaten-earth yard before the hut,
    bushes and a low stone edge around it."""
    c, r = _ground(YARD_W, YARD_H, "hut yard")
    cx, cy = YARD_CENTRE

    def at(x, y):
        return _u(x - cx + YARD_W / 2), _u(YARD_H / 2 - (y - cy))

    _dirt_path(c, [at(-12, -27), at(0, -25), at(14, -23), at(26, -21), at(34, -19)], _u(5))
    yard = smooth_polygon([at(32, -25), at(33, -12), at(56, -10), at(58, -25)], corner=0.5)
    c.part(yard, P.SOIL[0], width=6)
    clods = [blob(*at(r.uniform(34, 56), r.uniform(-24, -12)), 8, 5, r, 0.2, points=7) for _ in range(40)]
    c.fills(clods, P.SOIL[1])
    _bushes(c, r, [at(x, 0)[0] for x in range(-12, 74, 5)], at(0, -4)[1], _u(3))
    _bushes(c, r, [at(x, 0)[0] for x in range(-12, 74, 5)], at(0, -35)[1], _u(3))
    _bushes(c, r, [at(62 + (k % 2), 0)[0] for k in range(6)], at(0, -16)[1], _u(2.8))
    return c


def draw_hut():
    """Grandmother's little orchard hut: wooden walls, a thatched roof, a
    door left ajar and a bench on the porch. 10 x 8 units."""
    w, h = 1000, 800
    c = WorldCanvas(w, h)
    gy = h - 6
    c.ground_shadow(w / 2, gy, 440, 26)
    walls = rounded_rect(130, 360, 740, gy - 360, 12)
    c.shaded(walls, P.WOOD, 0.97, 0.94)
    c.strokes([curve([(140, y), (860, y)]) for y in range(420, gy, 60)], 3.5, P.WOOD[1])
    # the door, ajar: nobody is home
    c.part(rounded_rect(430, 470, 150, gy - 470, 8), P.HOLE, width=6)
    c.part(smooth_polygon([(430, 470), (500, 490), (500, gy + 4), (430, gy)], corner=0.1), P.TOGGLE[0], width=5)
    c.part(circle(488, 640, 9), P.BELL[0], width=3)
    # a window with a lattice
    for x0 in (200, 680):
        c.part(rounded_rect(x0, 470, 130, 110, 8), P.CREAM_SHIRT[0], width=5)
        c.strokes([curve([(x0 + 65, 474), (x0 + 65, 576)]), curve([(x0 + 4, 525), (x0 + 126, 525)])], 4)
    # the thatched roof
    roof = smooth_polygon([(40, 400), (180, 150), (500, 60), (820, 150), (960, 400)], corner=0.35)
    c.shaded(roof, THATCH, 0.97, 0.86)
    c.strokes([curve([(80 + k * 70, 390), (140 + k * 62, 200 + abs(k - 6.5) * 14)]) for k in range(13)], 3.5,
              THATCH[1])
    c.part(capsule((60, 396), (940, 396), 10), THATCH[1], width=5)
    # a little bench before the door
    c.part(rounded_rect(640, gy - 70, 180, 20, 6), P.WOOD[0], width=5)
    c.parts([capsule((660, gy - 52), (660, gy - 4), 7), capsule((800, gy - 52), (800, gy - 4), 7)], P.WOOD[1], width=4)
    return c


def draw_basket(full=False):
    """Grandmother's round straw basket with a handle (1.8 units)."""
    c = WorldCanvas(200, 180)
    gy = 174
    c.ground_shadow(100, gy, 80, 8)
    c.stroke(Path().move((36, 96)).cubic((40, 10), (160, 10), (164, 96)), 12, P.STRAW_HAT[1])
    c.stroke(Path().move((36, 96)).cubic((40, 10), (160, 10), (164, 96)), 6, P.STRAW_HAT[0])
    if full:
        for x, y in ((66, 92), (100, 84), (134, 92), (82, 74), (118, 72)):
            c.shaded(circle(x, y, 20), FRUIT, 0.94, 0.86, width=4)
    body = smooth_polygon([(22, 96), (178, 96), (160, gy - 2), (40, gy - 2)], corner=0.3)
    c.shaded(body, P.STRAW_HAT, 0.97, 0.84)
    c.strokes([curve([(30, 122), (170, 122)]), curve([(36, 148), (164, 148)])], 3.5, P.STRAW_HAT[1])
    return c


def fruit_shape(c, x, y, rad):
    """One round red fruit with a stalk and a leaf."""
    c.shaded(circle(x, y, rad), FRUIT, 0.94, 0.86, width=4.5)
    c.fill(ellipse(x - rad * 0.35, y - rad * 0.35, rad * 0.25, rad * 0.16), P.WHITE, 0.7)
    c.stroke(curve([(x, y - rad * 0.9), (x + rad * 0.1, y - rad * 1.35)]), 4, BARK[1])
    c.part(smooth_polygon([(x + rad * 0.1, y - rad * 1.2), (x + rad * 0.7, y - rad * 1.5), (x + rad * 0.5, y - rad * 1.1)],
                          corner=0.6), LEAF[0], width=3)


def draw_fruit():
    """A fruit of grandmother's tree: 0.8 units, pivot at the middle."""
    c = WorldCanvas(80, 90)
    fruit_shape(c, 40, 54, 28)
    return c


def draw_magpie(flap):
    """The magpie on a branch of the tree: black and white with a blue wing
    and a long tail; `flap` spreads its wings, startled. 1.8 units."""
    c = WorldCanvas(180, 150)
    c.part(capsule((0, 140), (180, 136), 8), BARK[0], width=4)
    c.part(smooth_polygon([(60, 110), (4, 150), (14, 156), (76, 122)], corner=0.3), MAGPIE_WING[1], width=4)
    body = ellipse(92, 96, 42, 34)
    c.shaded(body, MAGPIE, 0.98, 0.95, width=4.5)
    c.part(ellipse(104, 106, 24, 18), P.WHITE, width=3.5)
    if flap:
        for s in (-1, 1):
            wing = smooth_polygon([(92, 86), (92 + s * 70, 20), (92 + s * 86, 40), (92 + s * 30, 100)], corner=0.4)
            c.part(wing, MAGPIE_WING[0], width=4.5)
    else:
        c.part(smooth_polygon([(60, 90), (110, 80), (100, 116), (56, 112)], corner=0.5), MAGPIE_WING[0], width=4)
    c.shaded(circle(128, 60, 24), MAGPIE, 0.98, 0.95, width=4.5)
    c.fill(circle(136, 54, 7), P.WHITE)
    c.fill(circle(138, 54, 4), P.INK)
    beak = [(148, 56), (172, 60), (148, 68)] if not flap else [(148, 50), (174, 46), (150, 60), (174, 72), (148, 68)]
    c.part(polygon(beak), "#4a3a36", width=3)
    c.parts([capsule((86, 128), (84, 138), 4), capsule((104, 128), (106, 138), 4)], "#4a3a36", width=3)
    return c


def sparrow(c, x, y, rad, pose):
    """One round sparrow facing right; `pose` "peck" (head down), "look" or
    "fly" (wings up)."""
    head = {"peck": (x + rad * 0.9, y + rad * 0.3), "look": (x + rad * 0.7, y - rad * 0.6),
            "fly": (x + rad * 0.8, y - rad * 0.4)}[pose]
    c.part(smooth_polygon([(x - rad * 0.7, y), (x - rad * 1.6, y - rad * 0.5), (x - rad * 1.5, y + rad * 0.2)],
                          corner=0.4), SPARROW_CAP[0], width=3.5)
    if pose == "fly":
        for s, col in ((-1, SPARROW_CAP[1]), (1, SPARROW_CAP[0])):
            c.part(smooth_polygon([(x - rad * 0.2, y - rad * 0.2), (x - rad * 0.2 + s * rad * 0.5, y - rad * 1.9),
                                   (x + rad * 0.6, y - rad * 1.4), (x + rad * 0.4, y - rad * 0.1)], corner=0.4), col,
                   width=3.5)
    c.shaded(ellipse(x, y, rad, rad * 0.85), SPARROW, 0.97, 0.9, width=4)
    c.fill(ellipse(x + rad * 0.1, y + rad * 0.35, rad * 0.6, rad * 0.35), P.DOG_CREAM[0])
    if pose != "fly":
        c.part(smooth_polygon([(x - rad * 0.6, y - rad * 0.2), (x + rad * 0.3, y - rad * 0.1), (x - rad * 0.2, y + rad * 0.5)],
                              corner=0.5), SPARROW_CAP[0], width=3)
    hx, hy = head
    c.shaded(circle(hx, hy, rad * 0.55), SPARROW, 0.97, 0.9, width=4)
    c.fill(Path().move((hx - rad * 0.5, hy - rad * 0.1)).cubic((hx - rad * 0.4, hy - rad * 0.7),
                                                              (hx + rad * 0.4, hy - rad * 0.7),
                                                              (hx + rad * 0.5, hy - rad * 0.15)).close(),
           SPARROW_CAP[0])
    c.fill(circle(hx + rad * 0.18, hy - rad * 0.05, rad * 0.12), P.INK)
    c.fill(circle(hx + rad * 0.14, hy - rad * 0.09, rad * 0.04), P.WHITE)
    c.part(polygon([(hx + rad * 0.45, hy - rad * 0.05), (hx + rad * 0.85, hy + rad * 0.08),
                    (hx + rad * 0.45, hy + rad * 0.2)]), P.BELL[1], width=2.5)
    if pose != "fly":
        c.strokes([curve([(x - rad * 0.2, y + rad * 0.8), (x - rad * 0.25, y + rad * 1.15)]),
                   curve([(x + rad * 0.25, y + rad * 0.8), (x + rad * 0.3, y + rad * 1.15)])], 3, "#b07a4a")


FLOCK = [(60, 150, 34, -1), (150, 120, 30, 1), (240, 156, 36, 1), (330, 128, 28, -1), (410, 152, 32, 1)]


def draw_flock(flying):
    """Five sparrows pecking grain on the path, or flying up: 4.6 x 2.6
    units, pivot at the bottom centre."""
    c = WorldCanvas(460, 260)
    if not flying:
        c.ground_shadow(230, 250, 210, 10)
        c.fills([ellipse(40 + k * 38, 236 + (k % 3) * 6, 5, 3.5) for k in range(11)], P.STRAW_HAT[0])
    for k, (x, y, rad, face) in enumerate(FLOCK):
        fy = y - (60 + 20 * (k % 3)) if flying else y + 58
        pose = "fly" if flying else ("peck" if k % 2 == 0 else "look")
        view = c.view
        if face < 0:  # this one faces left: a real mirrored drawing
            c.view = Affine.scale(-1, 1, (x, 0))
        sparrow(c, x, fy, rad, pose)
        c.view = view
    return c


HUT = {
    "hut": (draw_hut, "grandmother's orchard hut"),
    "hut_basket": (lambda: draw_basket(False), "grandmother's straw basket"),
    "hut_basket_full": (lambda: draw_basket(True), "grandmother's basket full of fruit"),
    "hut_fruit": (draw_fruit, "a red fruit of the tree"),
    "magpie_0": (lambda: draw_magpie(False), "the magpie on its branch"),
    "magpie_1": (lambda: draw_magpie(True), "the magpie flapping, startled"),
    "sparrows_0": (lambda: draw_flock(False), "a flock of sparrows pecking grain"),
    "sparrows_1": (lambda: draw_flock(True), "a flock of sparrows flying off"),
}
GROUNDS = {
    "hill_path_ground": (draw_hill_path, f"the hill path, {PATH_W} x {PATH_H} units, centred on the world origin"),
    "hut_yard_ground": (draw_hut_yard, f"the hut's yard, {YARD_W} x {YARD_H} units, centred on {YARD_CENTRE}"),
}
