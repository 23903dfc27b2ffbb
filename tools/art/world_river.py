"""The riverside by day, the ground of chapter 1's story scenes.

The picture is 52 x 34 world units (5200 x 3400 px); its centre is the
world point (0, 3), so it spans x -26..26 and y -14..20. A wide, shallow
stream runs across it from left to right. Below the stream lies the near
bank ("Story1-1", "Story1-2"): grass with a trodden path coming in from the
left, where the child and the dog arrive after the butterfly, and a sandy
shore along the water. Above it lies the far bank ("Story1-3"): a meadow
with a path up to the edge of the cornfield at the top. The stepping stones
that cross the stream are a sprite of their own ("river_stones"), so that
they can be touched and drawn over the water. OBSTACLES lists the parts of
this picture that characters must not walk into, in world units.
"""

import math

import palette as P
from svgkit import Path, capsule, circle, curve, ellipse, polygon, rounded_rect, smooth_polygon
from world_kit import PX, WorldCanvas, blob, flower, merge, rng, scallop, tuft

WIDTH, HEIGHT = 5200, 3400
CENTRE = (0.0, 3.0)  # world point at the picture's centre
LEAF = P.FATHER_TOP
STONE = P.GRANDMA_HAIR
SAND = P.SOIL
REED = ("#7fbf5a", "#63a243")
CATTAIL = P.TOGGLE
CORN_LEAF = ("#6fbf4a", "#559f36")
TASSEL = P.STRAW_HAT
LILY = ("#6cc06a", "#52a152")
LILY_FLOWER = ("#ffd0dc", "#f4aebf")
FOAM = "#e8f7fc"

# the stream and its shores, in world y
FAR_SAND_TOP, RIVER_TOP, RIVER_BOTTOM, NEAR_SAND_BOTTOM = 6.4, 5.7, 1.0, -0.7
CORN_EDGE = 16.4
STONES_X = 0.0


def px(wx, wy):
    """World units to picture px (y down)."""
    return ((wx - CENTRE[0]) * PX + WIDTH / 2, HEIGHT / 2 - (wy - CENTRE[1]) * PX)


def py(wy):
    return px(0, wy)[1]


# world rectangles (x0, y0, x1, y1) that should block the grid
OBSTACLES = {
    "the stream": (-26, RIVER_BOTTOM - 0.1, 26, RIVER_TOP + 0.1),
    "near bank, bottom bushes": (-26, -14, 26, -9.2),
    "near bank, left bushes": (-26, -14, -24.6, RIVER_BOTTOM),
    "near bank, right bushes": (24.6, -14, 26, RIVER_BOTTOM),
    "far bank, cornfield": (-26, 13.6, 26, 20),
    "far bank, left bushes": (-26, RIVER_TOP, -17.6, 20),
    "far bank, right bushes": (17.6, RIVER_TOP, 26, 20),
}


def draw_riverside():
    c = WorldCanvas(WIDTH, HEIGHT, compact=True)
    r = rng("riverside")
    c.fill(polygon([(0, 0), (WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)]), P.GRASS[0])
    grass_patches(c, r)
    far_path(c, r)
    near_path(c, r)
    shores(c, r)
    stream(c, r)
    lily_pads(c, r)
    cornfield(c, r)
    meadow_details(c, r)
    edge_bushes(c, r)
    reeds_along(c, r)
    return c


# ---------------------------------------------------------------- ground


def grass_patches(c, r):
    patches = [blob(r.uniform(0, WIDTH), r.uniform(0, HEIGHT), r.uniform(130, 280), r.uniform(50, 110), r, 0.2)
               for _ in range(40)]
    c.fills(patches, P.GRASS[1])


def far_path(c, r):
    """From the top of the stepping stones up through the meadow to the corn."""
    x0, _ = px(STONES_X, 0)
    pts_l = [(x0 - 120, py(FAR_SAND_TOP) + 10), (x0 - 150, py(9)), (x0 - 60, py(12)), (x0 - 110, py(CORN_EDGE + 1))]
    pts_r = [(x0 + 90, py(CORN_EDGE + 1)), (x0 + 60, py(12)), (x0 + 150, py(9)), (x0 + 120, py(FAR_SAND_TOP) + 10)]
    c.part(smooth_polygon(pts_l + pts_r, corner=0.5), SAND[0], width=6)
    c.fills([blob(x0 + r.uniform(-60, 60), py(y), r.uniform(40, 70), r.uniform(14, 22), r, 0.25)
             for y in (7.5, 9.5, 11.5, 13.5, 15.2)], SAND[1])


def near_path(c, r):
    """The trodden path the child and the dog came along, from the left edge
    down to the shore by the stepping stones."""
    pts = [(-26.5, -5.6), (-20, -6.2), (-13, -4.6), (-6, -3.2), (-1.4, -1.4), (STONES_X, 0.2)]
    top = [px(x, y + 0.75) for x, y in pts]
    bottom = [px(x, y - 0.75) for x, y in reversed(pts)]
    c.part(smooth_polygon(top + bottom, corner=0.5), SAND[0], width=6)
    c.fills([blob(*px(x + r.uniform(-0.3, 0.3), y), r.uniform(50, 90), r.uniform(14, 24), r, 0.25)
             for x, y in pts[:-1]], SAND[1])
    edge = []
    for x, y in pts[:-1]:
        for dy in (0.95, -0.95):
            edge.append(tuft(*px(x + r.uniform(-1, 1), y + dy), r.uniform(18, 26)))
    c.strokes(edge, 5, P.GRASS[1])


def wavy_edge(y_world, r, wave=14.0, step=150.0):
    n = int(WIDTH / step)
    return [(WIDTH * i / n, py(y_world) + r.uniform(-wave, wave)) for i in range(n + 1)]


def shores(c, r):
    """Sand on both sides of the stream, with pebbles and little shells."""
    far = wavy_edge(FAR_SAND_TOP, r)
    c.part(smooth_polygon([(-40, py(RIVER_TOP) + 60)] + far + [(WIDTH + 40, py(RIVER_TOP) + 60)], corner=0.5),
           SAND[0], width=6)
    near = wavy_edge(NEAR_SAND_BOTTOM, r)
    c.part(smooth_polygon([(WIDTH + 40, py(RIVER_BOTTOM) - 60)] + list(reversed(near)) +
                          [(-40, py(RIVER_BOTTOM) - 60)], corner=0.5), SAND[0], width=6)
    pebbles = []
    for y0, y1 in ((FAR_SAND_TOP, RIVER_TOP), (RIVER_BOTTOM, NEAR_SAND_BOTTOM)):
        for _ in range(70):
            x = r.uniform(40, WIDTH - 40)
            y = r.uniform(py(y0) + 20, py(y1) - 20) if py(y0) < py(y1) else r.uniform(py(y1) + 20, py(y0) - 20)
            pebbles.append(blob(x, y, r.uniform(7, 14), r.uniform(5, 9), r, 0.2, points=6))
    c.shaded_many(pebbles, STONE, 0.9, 0.7, width=3)


def stream(c, r):
    top = wavy_edge(RIVER_TOP, r, wave=10)
    bottom = wavy_edge(RIVER_BOTTOM, r, wave=10)
    water = smooth_polygon(top + list(reversed(bottom)), corner=0.5)
    c.part(water, P.WATER[0], width=6)
    # the deeper middle of the stream, a band of the shadow tone
    mid_top = wavy_edge(RIVER_TOP - 1.3, r, wave=30, step=260)
    mid_bottom = wavy_edge(RIVER_BOTTOM + 1.2, r, wave=30, step=260)
    c.fill(smooth_polygon(mid_top + list(reversed(mid_bottom)), corner=0.6), P.WATER[1])
    # ripples flowing to the right, and the foam where the water meets the sand
    ripples = []
    for _ in range(70):
        x = r.uniform(60, WIDTH - 160)
        y = r.uniform(py(RIVER_TOP - 0.35), py(RIVER_BOTTOM + 0.35))
        w = r.uniform(70, 150)
        ripples.append(curve([(x, y), (x + w * 0.3, y - 12), (x + w * 0.6, y), (x + w, y - 10)]))
    c.strokes(ripples, 5, FOAM)
    foam = []
    for y_world, sgn in ((RIVER_TOP, 1), (RIVER_BOTTOM, -1)):
        for x in range(40, WIDTH, 170):
            xx = x + r.uniform(-30, 30)
            yy = py(y_world) + sgn * r.uniform(16, 26)
            foam.append(curve([(xx, yy), (xx + 45, yy + sgn * 8), (xx + 90, yy)]))
    c.strokes(foam, 6, P.WHITE)
    # a few rocks in the water with a ring of foam round them
    rocks = []
    rings = []
    for wx, wy, s in ((-19.5, 3.4, 1.0), (-8.0, 4.6, 0.7), (8.5, 2.2, 0.8), (15.5, 4.4, 1.1), (22.5, 2.6, 0.8)):
        x, y = px(wx, wy)
        rocks.append(blob(x, y, 70 * s, 40 * s, r, 0.15, points=8))
        rings.append(curve([(x - 95 * s, y + 34 * s), (x, y + 56 * s), (x + 95 * s, y + 34 * s)]))
    c.strokes(rings, 6, FOAM)
    c.shaded_many(rocks, STONE, 0.94, 0.74, width=5.5)


def lily_pads(c, r):
    pads, flowers = [], []
    for wx, wy in ((-12.4, 1.7), (-11.2, 2.3), (-13.6, 2.4), (11.0, 4.9), (12.4, 5.1), (-23.0, 4.9), (20.0, 1.6)):
        x, y = px(wx, wy)
        rx = r.uniform(54, 70)
        notch = r.uniform(0, 2 * math.pi)
        pts = [(x + rx * math.cos(notch + a), y + rx * 0.55 * math.sin(notch + a))
               for a in [0.35 + k * (2 * math.pi - 0.7) / 12 for k in range(13)]]
        pads.append(polygon([(x, y)] + pts))
    c.shaded_many(pads, LILY, 0.96, 0.8, width=5)
    for wx, wy in ((-11.2, 2.3), (12.4, 5.1)):
        x, y = px(wx, wy)
        flowers.append(flower(x, y - 10, 12, petals=6, turn=0.2))
    c.parts(flowers, LILY_FLOWER[0], width=4)
    c.fills([circle(*px(wx, wy), 7) for wx, wy in ((-11.2, 2.4), (12.4, 5.2))], P.BELL[0])


def cornfield(c, r):
    """The edge of the tall cornfield along the top: where the path leads."""
    base = py(CORN_EDGE)
    c.fill(polygon([(0, 0), (WIDTH, 0), (WIDTH, base + 30), (0, base + 30)]), CORN_LEAF[1])
    gap0, gap1 = px(STONES_X - 1.2, 0)[0], px(STONES_X + 1.2, 0)[0]
    stalks, leaves, tassels, cobs = [], [], [], []
    x = 10.0
    while x < WIDTH:
        if gap0 < x < gap1:
            x += 60
            continue
        h = r.uniform(260, 340)
        foot = base + r.uniform(0, 30)
        stalks.append(capsule((x, foot), (x + r.uniform(-10, 10), foot - h), 10, 7))
        for k in range(3):
            ly = foot - h * (0.25 + 0.22 * k)
            sgn = 1 if (k + int(x)) % 2 else -1
            leaves.append(smooth_polygon([(x, ly), (x + sgn * 70, ly - 50), (x + sgn * 110, ly - 20),
                                          (x + sgn * 60, ly - 18)], corner=0.6))
        tassels.append(smooth_polygon([(x - 18, foot - h + 6), (x, foot - h - 44), (x + 18, foot - h + 6)],
                                      corner=0.4))
        if r.random() < 0.4:
            cobs.append(ellipse(x + 14, foot - h * 0.5, 12, 30))
        x += r.uniform(80, 110)
    c.shaded_many(leaves, CORN_LEAF, 0.96, 0.8, width=5)
    c.shaded_many(stalks, REED, 0.9, 0.98, width=5)
    c.shaded_many(tassels, TASSEL, 0.92, 0.8, width=4)
    c.shaded_many(cobs, P.BELL, 0.9, 0.86, width=4)


def meadow_details(c, r):
    tufts, spots = [], []
    for _ in range(260):
        x = r.uniform(40, WIDTH - 40)
        y = r.uniform(py(CORN_EDGE) + 40, HEIGHT - 20)
        if py(FAR_SAND_TOP) - 10 < y < py(NEAR_SAND_BOTTOM) + 20:
            continue
        tufts.append(tuft(x, y, r.uniform(18, 28)))
    for _ in range(150):
        x = r.uniform(40, WIDTH - 40)
        y = r.uniform(py(CORN_EDGE) + 60, HEIGHT - 20)
        if py(FAR_SAND_TOP) - 20 < y < py(NEAR_SAND_BOTTOM) + 30:
            continue
        spots.append((x, y))
    c.strokes(tufts, 5, P.GRASS[1])
    cols = [P.WHITE, P.BELL[0], P.CHEEK, P.GRANDMA_VEST[0]]
    for k, col in enumerate(cols):
        c.parts([flower(x, y, 7, turn=r.uniform(0, 1)) for i, (x, y) in enumerate(spots) if i % 4 == k], col,
                width=3)
    c.fills([circle(x, y, 4.5) for x, y in spots], P.BELL[1])


def edge_bushes(c, r):
    """Round bushes close the picture at the sides and the bottom."""
    bushes = []
    x = -80.0
    while x < WIDTH + 80:
        rx = r.uniform(120, 180)
        bushes.append(scallop(x, HEIGHT - r.uniform(40, 110), rx, r.uniform(90, 120), 8, r=r))
        x += rx * 1.3
    for side in (0, 1):
        for y_world in [y * 1.0 for y in range(-13, 1, 2)] + [y * 1.0 for y in range(7, 16, 2)]:
            far = y_world > RIVER_TOP
            reach = 3.2 if far else 1.4
            x = px((-26 + reach * r.uniform(0.6, 1.0)) if side == 0 else (26 - reach * r.uniform(0.6, 1.0)), 0)[0]
            bushes.append(scallop(x, py(y_world), r.uniform(120, 190), r.uniform(90, 130), 8, r=r))
    c.shaded_many(bushes, LEAF, 0.97, 0.86)


def reeds_along(c, r):
    """Reed clumps and cattails growing at the water's edge."""
    blades, heads = [], []
    for wx in (-24.0, -16.6, -9.4, -4.2, 4.6, 9.8, 16.2, 23.8):
        for wy in (RIVER_TOP + 0.2, RIVER_BOTTOM - 0.1):
            if abs(wx - STONES_X) < 3:
                continue
            x, y = px(wx + r.uniform(-0.6, 0.6), wy)
            for k in range(5):
                lean = (k - 2) * 16 + r.uniform(-6, 6)
                h = r.uniform(120, 190)
                blades.append(smooth_polygon([(x + k * 9 - 18, y), (x + k * 9 - 10 + lean, y - h),
                                              (x + k * 9 - 6, y)], corner=0.3))
            heads.append(capsule((x + 4, y - 150), (x + 6, y - 200), 11))
    c.shaded_many(blades, REED, 0.9, 0.96, width=4.5)
    c.shaded_many(heads, CATTAIL, 0.9, 0.86, width=4)


# ---------------------------------------------------------------- props


def draw_stones():
    """The stepping stones across the stream, pivot at the bottom centre:
    from the near shore up to the far shore (4.8 units), seen from above."""
    w, h = 420, 560
    c = WorldCanvas(w, h)
    r = rng("river_stones")
    stones = []
    rings = []
    for k in range(6):
        t = k / 5
        x = w / 2 + 60 * math.sin(t * math.pi * 1.6)
        y = h - 40 - t * (h - 90)
        rx = 88 - 14 * t
        stones.append(blob(x, y, rx, rx * 0.46, r, 0.1, points=8))
        rings.append(curve([(x - rx - 18, y + 10), (x, y + rx * 0.62), (x + rx + 18, y + 10)]))
    c.strokes(rings, 6, FOAM)
    c.shaded_many(stones, STONE, 0.95, 0.72, width=6)
    # moss on a few stones, so they read as stones in a stream
    c.fills([ellipse(w / 2 + 60 * math.sin(t * math.pi * 1.6) - 20, h - 40 - t * (h - 90) - 8, 26, 9)
             for t in (0.2, 0.8)], P.GRASS[1])
    return c


def draw_reeds():
    """A reed clump with two cattails that stands in front of the child."""
    w, h = 240, 300
    c = WorldCanvas(w, h)
    c.ground_shadow(w / 2, h - 10, 80, 12)
    blades = []
    for k in range(7):
        lean = (k - 3) * 22
        blades.append(smooth_polygon([(w / 2 + (k - 3) * 14 - 9, h - 10), (w / 2 + (k - 3) * 10 + lean, 40 + abs(k - 3) * 22),
                                      (w / 2 + (k - 3) * 14 + 9, h - 10)], corner=0.3))
    c.shaded_many(blades, REED, 0.9, 0.96, width=5)
    c.shaded_many([capsule((w / 2 - 20, 70), (w / 2 - 22, 130), 15), capsule((w / 2 + 26, 50), (w / 2 + 28, 110), 15)],
                  CATTAIL, 0.9, 0.86, width=5)
    return c


def draw_turtle_stone():
    """남생이 resting in the water like one more stepping stone: only its
    mossy shell and its kind head show."""
    w, h = 300, 200
    c = WorldCanvas(w, h)
    c.strokes([curve([(30, h - 50), (w / 2, h - 16), (w - 30, h - 50)])], 7, FOAM)
    c.shaded(ellipse(w / 2 + 100, h - 86, 38, 32), P.TURTLE_SKIN, 0.96, 0.86)
    c.fills([ellipse(w / 2 + 112, h - 92, 6, 8)], P.INK)
    c.fills([circle(w / 2 + 110, h - 96, 2.5)], P.WHITE)
    c.fills([ellipse(w / 2 + 118, h - 76, 7, 4)], P.CHEEK)
    shell = Path().move((40, h - 60)).cubic((50, 20), (w - 90, 20), (w - 60, h - 60)).close()
    c.shaded(shell, P.TURTLE_SHELL, 0.96, 0.8)
    plates = [ellipse(w / 2 - 10, h - 110, 34, 22), ellipse(w / 2 - 70, h - 92, 24, 16), ellipse(w / 2 + 50, h - 92, 24, 16)]
    c.shaded_many(plates, ("#8dcc8a", "#72b470"), 0.95, 0.8, width=4)
    return c


PROPS = {
    "river_stones": (draw_stones, "the stepping stones across the stream"),
    "river_reeds": (draw_reeds, "a reed clump with two cattails"),
    "river_turtle": (draw_turtle_stone, "the turtle resting in the stream like a stone"),
}


def title_landscape(c, r):
    """The chapter 1 title page's little picture: a stream with stepping
    stones under green banks, reeds, and the cornfield far away."""
    from world_title import HEIGHT as TH, MARGIN, WIDTH as TW
    bottom = TH - MARGIN
    far = Path().move((MARGIN, 690))
    far.cubic((420, 640), (760, 660), (1000, 680)).cubic((1300, 700), (1560, 640), (TW - MARGIN, 670))
    far.line((TW - MARGIN, bottom)).line((MARGIN, bottom)).close()
    c.part(far, P.GRASS[1])
    corn = []
    for k in range(22):
        x = 1180 + k * 30
        corn.append(capsule((x, 690), (x + 4, 590 - (k % 3) * 14), 7, 5))
    c.shaded_many(corn, CORN_LEAF, 0.9, 0.98, width=4)
    c.shaded_many([smooth_polygon([(1176 + k * 30, 600 - (k % 3) * 14), (1184 + k * 30, 566 - (k % 3) * 14),
                                   (1192 + k * 30, 600 - (k % 3) * 14)], corner=0.4) for k in range(22)],
                  TASSEL, 0.9, 0.8, width=3.5)
    water = Path().move((MARGIN, 780)).cubic((500, 740), (1000, 800), (TW - MARGIN, 760))
    water.line((TW - MARGIN, 900)).cubic((1300, 940), (700, 880), (MARGIN, 930)).close()
    c.part(water, P.WATER[0], width=7)
    c.strokes([curve([(x, y), (x + 40, y - 10), (x + 80, y)]) for x, y in
               ((200, 840), (520, 800), (820, 860), (1300, 820), (1600, 870), (1000, 810))], 5, FOAM)
    stones = [blob(760 + k * 110, 880 - k * 28, 60 - k * 5, 24 - k * 2, r, 0.1, points=8) for k in range(5)]
    c.shaded_many(stones, STONE, 0.95, 0.74, width=5)
    near = Path().move((MARGIN, 940)).cubic((600, 900), (1200, 950), (TW - MARGIN, 920))
    near.line((TW - MARGIN, bottom)).line((MARGIN, bottom)).close()
    c.part(near, P.GRASS[0])
    blades = []
    for x0 in (150, 330, 1560, 1740):
        for k in range(5):
            blades.append(smooth_polygon([(x0 + k * 10, 960), (x0 + k * 10 + (k - 2) * 14, 820 + abs(k - 2) * 20),
                                          (x0 + k * 10 + 8, 960)], corner=0.3))
    c.shaded_many(blades, REED, 0.9, 0.96, width=4)
    c.strokes([tuft(r.uniform(120, 1800), r.uniform(960, 1010), r.uniform(16, 24)) for _ in range(30)],
              5, P.GRASS[1])
