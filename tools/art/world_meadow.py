"""The meadow of the developer scenes: a wide grassy field with winding
dirt paths and flower patches (60 x 40 world units, 6000 x 4000 px, centre
at the world origin), the props that stand on it (rock, bush, log, pond)
and the little flag that shows where the boundary markers are.

The ground repeats a handful of shapes thousands of times, so every kind of
shape is merged into one path element; the file stays small without <use>,
which the game's rasteriser does not draw.
"""

import math

import palette as P
from svgkit import Path, capsule, circle, curve, ellipse, polygon, smooth_polygon
from world_kit import WorldCanvas, blob, flower, merge, rng, scallop, tuft

WIDTH, HEIGHT = 6000, 4000
LEAF = P.FATHER_TOP
STONE = P.GRANDMA_HAIR
PATH_WIDTH = 170

# the paths, as points the dirt runs through (px)
PATHS = [
    [(-200, 2300), (900, 2050), (1900, 2250), (3000, 1950), (4100, 2150), (5200, 1850), (6200, 1950)],
    [(2900, 4200), (3050, 3300), (2850, 2600), (3000, 1950), (3250, 1200), (3000, 500), (3150, -200)],
    [(3250, 1200), (4000, 900), (4800, 1000), (5500, 650), (6200, 700)],
]
FLOWER_PATCHES = [(700, 900), (1700, 3100), (4300, 3200), (5200, 2800), (1500, 1300), (4600, 400), (500, 3500),
                  (3900, 2700)]


def draw_meadow():
    c = WorldCanvas(WIDTH, HEIGHT, compact=True)
    r = rng("meadow")
    c.fill(polygon([(0, 0), (WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)]), P.GRASS[0])
    patches = [blob(r.uniform(0, WIDTH), r.uniform(0, HEIGHT), r.uniform(160, 320), r.uniform(70, 140), r, 0.18,
                    points=11) for _ in range(40)]
    c.fills(patches, P.GRASS[1])
    dirt_paths(c, r)
    flower_patches(c, r)
    tufts = []
    for _ in range(520):
        x, y = r.uniform(20, WIDTH - 20), r.uniform(20, HEIGHT - 20)
        if not near_path(x, y, PATH_WIDTH * 0.8):
            tufts.append(tuft(x, y, r.uniform(18, 30)))
    c.strokes(tufts, 5, P.GRASS[1])
    return c


def path_curves():
    return [curve(pts) for pts in PATHS]


def dirt_paths(c, r):
    """Soft-edged dirt paths: a wide ink stroke under a narrower dirt one."""
    paths = merge(path_curves())
    c.stroke(paths, PATH_WIDTH + 14, P.INK)
    c.stroke(paths, PATH_WIDTH, P.SOIL[0])
    wear, pebbles = [], []
    for pts in PATHS:
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            for k in range(3):
                t = (k + r.uniform(0.2, 0.8)) / 3
                x, y = ax + (bx - ax) * t, ay + (by - ay) * t
                wear.append(blob(x, y, r.uniform(30, 55), r.uniform(12, 20), r, 0.25, points=7))
                pebbles.append(blob(x + r.uniform(-60, 60), y + r.uniform(-50, 50), 7, 5, r, 0.2, points=6))
    c.fills(wear, P.SOIL[1])
    c.shaded_many(pebbles, STONE, 0.9, 0.7, width=3)


def near_path(x, y, distance):
    for pts in PATHS:
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            if math.hypot(x - ax - t * dx, y - ay - t * dy) < distance + 120:
                return True
    return False


def flower_patches(c, r):
    colours = [P.WHITE, P.BELL[0], P.CHEEK, P.GRANDMA_VEST[0], P.BOOTS[0]]
    by_colour = {col: [] for col in colours}
    centres, leaves = [], []
    for i, (px, py) in enumerate(FLOWER_PATCHES):
        main, second = colours[i % len(colours)], colours[(i + 2) % len(colours)]
        leaves.append(blob(px, py + 20, 250, 130, r, 0.2, points=10))
        for k in range(40):
            a, d = r.uniform(0, 2 * math.pi), r.uniform(0, 1) ** 0.7
            x, y = px + 230 * d * math.cos(a), py + 20 + 115 * d * math.sin(a)
            if near_path(x, y, PATH_WIDTH * 0.6):
                continue
            by_colour[main if k % 3 else second].append(flower(x, y, 11, turn=r.uniform(0, 1.2)))
            centres.append(circle(x, y, 6.5))
    c.fills(leaves, P.GRASS[1])
    for col, shapes in by_colour.items():
        if shapes:
            c.parts(shapes, col, width=3.5)
    c.fills(centres, P.BELL[1])


# ---------------------------------------------------------------- props


def draw_rock():
    """A mossy grey boulder with a pebble beside it: 1.7 x 1.3 units."""
    c = WorldCanvas(170, 130)
    r = rng("rock")
    gy = 124
    c.ground_shadow(85, gy, 78, 10)
    big = smooth_polygon([(18, gy - 2), (24, gy - 62), (62, gy - 104), (112, gy - 96), (144, gy - 50),
                          (150, gy - 2)], corner=0.7)
    c.shaded(big, STONE, 0.96, 0.84)
    c.part(blob(78, gy - 86, 30, 12, r, 0.15), P.GRASS[1], width=4.5)
    c.strokes([curve([(98, gy - 60), (112, gy - 40), (110, gy - 20)])], 3.5, STONE[1])
    c.shaded(smooth_polygon([(136, gy + 1), (140, gy - 22), (160, gy - 26), (166, gy + 1)], corner=0.8), STONE,
             0.94, 0.8, width=5)
    return c


def draw_bush():
    """A round bush with white blossoms: 2.4 x 1.9 units."""
    c = WorldCanvas(240, 190)
    r = rng("bush")
    gy = 184
    c.ground_shadow(120, gy, 108, 12)
    for cx, cy, rx, ry in ((62, gy - 62, 56, 48), (178, gy - 60, 56, 48)):
        c.part(scallop(cx, cy, rx, ry, 7, r=r), LEAF[1])
    c.shaded(scallop(120, gy - 84, 96, 74, 11, r=r), LEAF, 0.97, 0.86)
    c.strokes([curve([(x - 14, y), (x, y + 7), (x + 14, y)]) for x, y in ((84, gy - 96), (150, gy - 110),
                                                                          (120, gy - 64), (64, gy - 58))],
              4, LEAF[1])
    spots = [(70, gy - 120), (140, gy - 138), (176, gy - 84), (104, gy - 84), (50, gy - 74), (158, gy - 52)]
    c.parts([flower(x, y, 7, turn=k) for k, (x, y) in enumerate(spots)], P.WHITE, width=3.5)
    c.fills([circle(x, y, 4.5) for x, y in spots], P.BELL[0])
    return c


def draw_log():
    """A fallen log lying across the grass, a mushroom at its end: 3.3 x 1.5 units."""
    c = WorldCanvas(330, 150)
    gy = 144
    c.ground_shadow(165, gy, 152, 12)
    body = Path().move((44, gy - 104)).line((270, gy - 104))
    body.cubic((300, gy - 104), (300, gy - 4), (270, gy - 4)).line((44, gy - 4)).close()
    c.shaded(body, P.WOOD, 0.99, 0.86)
    c.strokes([curve([(80, gy - 80), (140, gy - 76), (200, gy - 82)]),
               curve([(110, gy - 40), (190, gy - 36), (250, gy - 44)]),
               curve([(230, gy - 96), (262, gy - 88)])], 4, P.WOOD[1])
    c.part(ellipse(44, gy - 54, 32, 50), P.SOIL[0])
    c.strokes([ellipse(44, gy - 54, 20, 32), ellipse(44, gy - 54, 8, 14)], 3.5, P.SOIL[1])
    stem = capsule((292, gy - 2), (292, gy - 34), 8)
    c.part(stem, P.WHITE, width=5)
    cap = Path().move((266, gy - 30)).cubic((266, gy - 74), (318, gy - 74), (318, gy - 30)).close()
    c.shaded(cap, P.BOOTS, 0.96, 0.86, width=5.5)
    c.fills([circle(282, gy - 46, 5), circle(302, gy - 52, 4), circle(298, gy - 36, 3.5)], P.WHITE)
    c.shaded(capsule((150, gy - 104), (158, gy - 130), 4, 6), P.GRASS, 0.9, 0.9, width=4)
    c.part(ellipse(170, gy - 128, 14, 7), P.GRASS[0], width=4)
    return c


def draw_pond():
    """A small round pond with lily pads, stones and reeds: 5.2 x 3 units,
    lying flat on the ground."""
    c = WorldCanvas(520, 300)
    r = rng("pond")
    cx, cy, rx, ry = 260, 170, 236, 118
    c.part(blob(cx, cy, rx + 12, ry + 10, r, 0.05, points=12), P.SOIL[0])
    c.shaded(blob(cx, cy + 4, rx - 14, ry - 16, r, 0.05, points=12), P.WATER, 0.99, 0.9, width=6)
    c.strokes([curve([(x - 30, y), (x, y + 6), (x + 30, y)]) for x, y in ((200, 150), (300, 200), (340, 130))],
              4, P.WATER[1])
    for x, y, s in ((150, 170, 1.0), (190, 216, 0.8), (360, 190, 0.9)):
        pad = Path().move((x, y))
        pad.line((x + 34 * s, y - 8 * s))
        pad.cubic((x + 36 * s, y + 20 * s), (x - 34 * s, y + 26 * s), (x - 34 * s, y))
        pad.cubic((x - 34 * s, y - 20 * s), (x + 10 * s, y - 26 * s), (x + 26 * s, y - 18 * s)).close()
        c.shaded(pad, P.GRASS, 0.96, 0.8, width=5)
    c.part(flower(150, 166, 8, petals=6), P.CHEEK, width=3.5)
    c.fill(circle(150, 166, 5), P.BELL[0])
    reeds = []
    for k, x in enumerate((60, 78, 96, 420, 440, 458)):
        top = 40 + (k % 3) * 14
        reeds.append(curve([(x, 110), (x + 4, (110 + top) / 2), (x - 2, top)]))
    c.strokes(reeds, 6, LEAF[1])
    c.parts([capsule((x - 2, 40 + (k % 3) * 14 + 8), (x - 2, 40 + (k % 3) * 14 + 34), 7)
             for k, x in enumerate((60, 96, 440))], P.TOGGLE[0], width=4)
    shore = ((40, 200), (70, 256), (476, 220), (440, 268), (250, 292))
    stones = [blob(x, y, 24, 15, r, 0.15, points=7) for x, y in shore]
    c.shaded_many(stones, STONE, 0.94, 0.8, width=5)
    return c


def draw_flag():
    """A little pennant on a pole, for the boundary markers: 1 x 1.2 units."""
    c = WorldCanvas(100, 120)
    gx, gy = 50, 114
    c.ground_shadow(gx, gy, 26, 5)
    c.part(ellipse(gx, gy - 2, 14, 6), STONE[0], width=4)
    c.shaded(capsule((gx, gy - 2), (gx, 14), 5), P.WOOD, 0.8, 0.98, width=5)
    pennant = Path().move((gx + 4, 18)).cubic((gx + 20, 14), (gx + 30, 28), (gx + 46, 32))
    pennant.cubic((gx + 30, 40), (gx + 20, 58), (gx + 4, 56)).close()
    c.shaded(pennant, P.UI_ACCENT, 0.98, 0.86, width=5)
    c.part(circle(gx, 12, 7), P.BELL[0], width=4)
    return c


PROPS = {
    "prop_rock": (draw_rock, "rock"),
    "prop_bush": (draw_bush, "bush"),
    "prop_log": (draw_log, "fallen log"),
    "prop_pond": (draw_pond, "pond"),
    "marker_flag": (draw_flag, "boundary marker flag"),
}
