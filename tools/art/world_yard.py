"""Grandmother's country house and yard, the ground of the prologue.

The picture is 40 x 24 world units (4000 x 2400 px) and its centre is the
world origin. A tiled-roof house with a wooden porch fills the top, a dirt
yard lies in the middle inside a low stone wall, and a gate at the bottom
centre opens onto the path the child and the dog run down after the
butterfly. What stands up from the ground (tree, dog house, pots, jars,
well) is left out: those are props with their own sprites, so characters
can pass behind them. OBSTACLES lists the parts of this picture that
characters must not walk into.
"""

import math

import palette as P
from svgkit import Path, capsule, circle, curve, ellipse, lerp, polygon, rounded_rect, smooth_polygon
from world_kit import PX, WorldCanvas, blob, flower, merge, rng, scallop, tuft, wavy_band

WIDTH, HEIGHT = 4000, 2400
LEAF = P.FATHER_TOP
STONE = P.GRANDMA_HAIR
PAPER = P.CREAM_SHIRT

# house (px): walls, porch floor and stone base
HOUSE_X0, HOUSE_X1 = 760, 2840
EAVE_Y, PORCH_Y, BASE_TOP, BASE_Y = 436, 756, 846, 910
ROOF_X0, ROOF_X1, RIDGE_Y = 560, 3040, 96
# stone wall (px)
WALL_X0, WALL_X1 = 260, 3740      # outer edges of the side walls
SIDE_WALL_W = 96
WALL_CAP_Y, WALL_FACE_Y, WALL_BASE_Y = 1926, 1962, 2050
GATE_X0, GATE_X1 = 1740, 2260     # the opening between the gate pillars
LANE_Y0, LANE_Y1 = 2105, 2300     # the country lane outside the wall, where the family car parks
PILLAR_W = 64


def world(x, y):
    """Picture px to world units about the picture's centre (y up)."""
    return ((x - WIDTH / 2) / PX, (HEIGHT / 2 - y) / PX)


def world_box(x0, y0, x1, y1):
    (ax, ay), (bx, by) = world(x0, y1), world(x1, y0)
    return (round(ax, 2), round(ay, 2), round(bx, 2), round(by, 2))


# world rectangles (x0, y0, x1, y1) that should block the grid
OBSTACLES = {
    "house walls, porch and stone base": world_box(HOUSE_X0 - 40, EAVE_Y, HOUSE_X1 + 40, BASE_Y),
    "house roof": world_box(ROOF_X0 + 60, 0, ROOF_X1 - 60, EAVE_Y),
    "stone step in front of the porch": world_box(1640, BASE_Y, 1960, BASE_Y + 48),
    "left side wall": world_box(WALL_X0, 0, WALL_X0 + SIDE_WALL_W, WALL_BASE_Y),
    "right side wall": world_box(WALL_X1 - SIDE_WALL_W, 0, WALL_X1, WALL_BASE_Y),
    "front wall, left of the gate": world_box(WALL_X0, WALL_CAP_Y, GATE_X0, WALL_BASE_Y),
    "front wall, right of the gate": world_box(GATE_X1, WALL_CAP_Y, WALL_X1, WALL_BASE_Y),
    "vegetable bed (optional)": world_box(430, 1490, 1110, 1880),
}


def draw_yard():
    c = WorldCanvas(WIDTH, HEIGHT, compact=True)
    r = rng("yard")
    c.fill(polygon([(0, 0), (WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)]), P.GRASS[0])
    grass_patches(c, r)
    back_bushes(c, r)
    yard_ground(c, r)
    path_out(c, r)
    vegetable_bed(c, r)
    flower_border(c, r)
    house(c, r)
    stepping_stones(c, r)
    walls(c, r)
    outside(c, r)
    return c


# ---------------------------------------------------------------- ground


def grass_patches(c, r):
    patches = []
    for _ in range(26):
        x, y = r.uniform(0, WIDTH), r.uniform(0, HEIGHT)
        patches.append(blob(x, y, r.uniform(120, 260), r.uniform(50, 110), r, 0.2))
    c.fills(patches, P.GRASS[1])


def back_bushes(c, r):
    """A hedge of round bushes behind the house along the top edge."""
    x = -60.0
    clumps = []
    while x < WIDTH + 60:
        rx = r.uniform(110, 170)
        clumps.append(scallop(x, r.uniform(30, 70), rx, r.uniform(80, 110), 8, r=r))
        x += rx * 1.35
    c.shaded_many(clumps, LEAF, 0.97, 0.86)


def yard_ground(c, r):
    x0, x1 = WALL_X0 + SIDE_WALL_W - 20, WALL_X1 - SIDE_WALL_W + 20
    top = [(x0, 560), (ROOF_X0 + 40, 520), (ROOF_X1 - 40, 520), (x1, 560)]
    bottom = [(x1, WALL_CAP_Y + 40), (x0, WALL_CAP_Y + 40)]
    c.fill(smooth_polygon(top + bottom, corner=0.15), P.SOIL[0])
    # worn, packed earth and pebbles give the dirt some life
    worn = [blob(r.uniform(500, 3500), r.uniform(BASE_Y + 120, 1850), r.uniform(70, 150), r.uniform(22, 40), r, 0.25)
            for _ in range(12)]
    c.fills(worn, P.SOIL[1])
    pebbles = []
    for _ in range(80):
        x, y = r.uniform(400, 3600), r.uniform(BASE_Y + 60, 1900)
        pebbles.append(blob(x, y, r.uniform(5, 10), r.uniform(3.5, 7), r, 0.2, points=6))
    c.shaded_many(pebbles, STONE, 0.9, 0.7, width=3)
    tufts = [tuft(r.uniform(400, 3600), r.uniform(BASE_Y + 60, 1900), r.uniform(16, 26)) for _ in range(60)]
    c.strokes(tufts, 5, P.GRASS[1])


def lane_ruts(c, r):
    """Wheel ruts along the lane, clear of the path's crossing."""
    ruts = [curve([(x, y), (x + r.uniform(140, 220), y + r.uniform(-4, 4))])
            for y in (LANE_Y0 + 60, LANE_Y1 - 55) for x in range(80, WIDTH, 420)
            if not GATE_X0 - 260 < x < GATE_X1 + 40]
    c.strokes(ruts, 5, P.SOIL[1])


def on_lane(y, margin=20):
    return LANE_Y0 - margin < y < LANE_Y1 + margin


def path_out(c, r):
    """The dirt path from the gate down and out of the picture, crossing the
    lane along the foot of the wall (which the family car leaves by)."""
    left = [(GATE_X0 - 10, WALL_CAP_Y + 20), (GATE_X0 + 4, 2150), (GATE_X0 - 24, 2290), (GATE_X0 - 50, HEIGHT + 20)]
    right = [(GATE_X1 + 50, HEIGHT + 20), (GATE_X1 + 22, 2280), (GATE_X1 - 2, 2160), (GATE_X1 + 10, WALL_CAP_Y + 20)]
    lane = wavy_band(-40, WIDTH + 40, LANE_Y0, LANE_Y1, r, step=260, wave=8)
    # both outlines run the same way round, so their overlap fills (non-zero winding)
    c.union([lane, smooth_polygon((left + right)[::-1], corner=0.5)], P.SOIL, width=12)
    lane_ruts(c, r)
    wear = [blob(2000 + r.uniform(-120, 120), y, r.uniform(60, 110), r.uniform(18, 30), r, 0.25)
            for y in (2110, 2200, 2300, 2380)]
    c.fills(wear, P.SOIL[1])
    edge = [tuft(x, y, r.uniform(18, 26)) for y in range(2090, 2400, 55)
            for x in (GATE_X0 - 10 + r.uniform(-14, 6), GATE_X1 + 10 + r.uniform(-6, 14)) if not on_lane(y, 0)]
    c.strokes(edge, 5, P.GRASS[1])


def vegetable_bed(c, r):
    """A little kitchen garden in the lower left corner of the yard."""
    x0, y0, x1, y1 = 430, 1490, 1110, 1880
    c.part(rounded_rect(x0, y0, x1 - x0, y1 - y0, 40), P.SOIL[1], width=6)
    rows = [rounded_rect(x0 + 30, y, x1 - x0 - 60, 50, 25) for y in range(y0 + 30, y1 - 40, 90)]
    c.shaded_many(rows, (P.TOGGLE[0], P.TOGGLE[1]), 0.98, 0.7, width=5)
    plants = []
    for k, y in enumerate(range(y0 + 30, y1 - 40, 90)):
        for x in range(x0 + 80 + (30 if k % 2 else 0), x1 - 50, 90):
            plants.append(scallop(x, y + 14, 30, 22, 6, r=r))
    c.shaded_many(plants, P.GRASS, 0.95, 0.8, width=5)


def flower_border(c, r):
    """Balsam flowers along the inside of both side walls and the house."""
    spots = [(WALL_X1 - SIDE_WALL_W - 50, y) for y in range(BASE_Y + 90, 1880, 70)]
    spots += [(WALL_X0 + SIDE_WALL_W + 50, y) for y in range(BASE_Y + 90, 1420, 70)]
    leaves = [scallop(x + r.uniform(-8, 8), y + 10, 40, 26, 6, r=r) for x, y in spots]
    c.shaded_many(leaves, LEAF, 0.96, 0.8, width=5)
    colours = [P.BOOTS[0], P.CHEEK, P.WHITE, P.GRANDMA_VEST[0]]
    by_colour = {col: [] for col in colours}
    centres = []
    for i, (x, y) in enumerate(spots):
        for k in range(2):
            fx, fy = x + r.uniform(-26, 26), y + r.uniform(-14, 10)
            by_colour[colours[(i + k) % len(colours)]].append(flower(fx, fy, 7, turn=r.uniform(0, 1)))
            centres.append(circle(fx, fy, 4.5))
    for col, shapes in by_colour.items():
        c.parts(shapes, col, width=3.5)
    c.fills(centres, P.BELL[0])


def stepping_stones(c, r):
    """Flat stones from the porch step down to the gate."""
    stones = []
    for k in range(9):
        t = k / 8
        x = lerp(1830, 2000, t) + 50 * math.sin(t * math.pi * 1.3)
        y = lerp(BASE_Y + 110, 1860, t)
        stones.append(blob(x, y, 62, 30, r, 0.1, points=8))
    c.shaded_many(stones, STONE, 0.96, 0.78, width=5.5)


# ---------------------------------------------------------------- house


def house(c, r):
    porch_and_base(c, r)
    walls_and_doors(c)
    roof(c)


def porch_and_base(c, r):
    # the stone base all along the front, with the step in the middle
    c.part(rounded_rect(HOUSE_X0 - 40, BASE_TOP - 30, HOUSE_X1 - HOUSE_X0 + 80, 60, 10), STONE[0])
    blocks = []
    for row, (y0, y1) in enumerate(((BASE_TOP + 4, BASE_TOP + 36), (BASE_TOP + 36, BASE_Y))):
        x = HOUSE_X0 - 40 + (40 if row else 0)
        while x < HOUSE_X1 + 40:
            w = min(r.uniform(90, 140), HOUSE_X1 + 40 - x)
            if w > 30:
                blocks.append(rounded_rect(x + 2, y0, w - 4, y1 - y0, 10))
            x += w
    c.shaded_many(blocks, STONE, 0.96, 0.78, width=5)
    step = rounded_rect(1640, BASE_Y - 22, 320, 70, 22)
    c.shaded(step, STONE, 0.98, 0.8, width=6)
    # grandmother's white rubber shoes and a spare blue pair on the step
    for x, tone in ((1740, STONE), (1866, P.DENIM)):
        for dx in (-20, 20):
            shoe = smooth_polygon([(x + dx - 13, BASE_Y - 4), (x + dx, BASE_Y - 20), (x + dx + 13, BASE_Y - 4),
                                   (x + dx + 11, BASE_Y + 20), (x + dx - 11, BASE_Y + 20)], corner=0.6)
            c.part(shoe, tone[0], width=4)
            c.fill(ellipse(x + dx, BASE_Y + 2, 6, 9), tone[1])
    # the wooden porch floor
    c.part(polygon([(HOUSE_X0, PORCH_Y), (HOUSE_X1, PORCH_Y), (HOUSE_X1 + 10, BASE_TOP - 30),
                    (HOUSE_X0 - 10, BASE_TOP - 30)]), P.WOOD[0])
    boards = [Path().move((x, PORCH_Y + 8)).line((x + (x - 1800) * 0.02, BASE_TOP - 38))
              for x in range(HOUSE_X0 + 60, HOUSE_X1 - 20, 78)]
    c.strokes(boards, 3.5, P.WOOD[1])
    c.part(rounded_rect(HOUSE_X0 - 14, BASE_TOP - 40, HOUSE_X1 - HOUSE_X0 + 28, 22, 8), P.WOOD[1], width=5)


def bay_edges():
    n = 6
    return [lerp(HOUSE_X0, HOUSE_X1, k / n) for k in range(n + 1)]


def walls_and_doors(c):
    xs = bay_edges()
    top = EAVE_Y - 20
    door_top, door_bottom = top + 80, PORCH_Y - 30
    c.part(polygon([(HOUSE_X0, top), (HOUSE_X1, top), (HOUSE_X1, PORCH_Y), (HOUSE_X0, PORCH_Y)]), PAPER[0])
    # the open hall in the middle: its dark inside and the doors at its back
    hall = polygon([(xs[2], top), (xs[4], top), (xs[4], PORCH_Y), (xs[2], PORCH_Y)])
    c.part(hall, P.WOOD[1])
    back_doors = [rounded_rect(x + 30, door_top + 6, (xs[3] - xs[2]) - 60, door_bottom - door_top - 12, 6)
                  for x in (xs[2], xs[3])]
    c.parts(back_doors, P.TOGGLE[0], width=5)
    c.strokes([Path().move((x, door_top + 14)).line((x, door_bottom - 14))
               for x in range(int(xs[2]) + 60, int(xs[4]) - 30, 46)], 3, P.TOGGLE[1])
    for k in (0, 1, 4):
        doors(c, xs[k], xs[k + 1], door_top, door_bottom)
    window(c, xs[5], xs[6], (door_top + door_bottom) / 2)
    # beams and posts frame everything
    beams = [rounded_rect(HOUSE_X0 - 10, top, HOUSE_X1 - HOUSE_X0 + 20, 44, 6),
             rounded_rect(HOUSE_X0 - 10, PORCH_Y - 22, HOUSE_X1 - HOUSE_X0 + 20, 26, 4)]
    posts = [rounded_rect(x - 20, top, 40, PORCH_Y - top + 4, 6) for x in xs]
    c.shaded_many(beams + posts, P.WOOD, 0.98, 0.92, width=6)
    # the eaves throw a soft shadow on the top of the wall
    c.fill(polygon([(HOUSE_X0 - 20, top), (HOUSE_X1 + 20, top), (HOUSE_X1 + 20, top + 70),
                    (HOUSE_X0 - 20, top + 70)]), P.GROUND_SHADOW, opacity=0.2)


def lattice(x0, y0, x1, y1, step):
    lines = []
    x = x0 + step
    while x < x1 - step * 0.4:
        lines.append(Path().move((x, y0)).line((x, y1)))
        x += step
    y = y0 + step
    while y < y1 - step * 0.4:
        lines.append(Path().move((x0, y)).line((x1, y)))
        y += step
    return lines


def doors(c, x0, x1, y0, y1):
    """A pair of paper-covered lattice doors between two posts."""
    mid = (x0 + x1) / 2
    frames = [rounded_rect(x0 + 26, y0, mid - x0 - 30, y1 - y0, 4),
              rounded_rect(mid + 4, y0, x1 - mid - 30, y1 - y0, 4)]
    c.parts(frames, P.WHITE, width=6)
    lines = []
    for a, b in ((x0 + 26, mid - 4), (mid + 4, x1 - 26)):
        lines += lattice(a, y0, b, y1, 34)
    c.strokes(lines, 4, P.WOOD[0])
    handle_y = (y0 + y1) / 2
    c.strokes([Path().move((x, handle_y - 15)).line((x, handle_y + 15)) for x in (mid - 14, mid + 14)], 6, P.WOOD[1])


def window(c, x0, x1, y):
    mid = (x0 + x1) / 2
    c.part(rounded_rect(mid - 80, y - 60, 160, 120, 6), P.WHITE, width=6)
    c.strokes(lattice(mid - 80, y - 60, mid + 80, y + 60, 32), 4, P.WOOD[0])
    c.part(rounded_rect(mid - 96, y + 60, 192, 18, 6), P.WOOD[0], width=5)


def roof(c):
    """A hip-and-gable tiled roof with eaves that lift at the corners."""
    centre = (ROOF_X0 + ROOF_X1) / 2
    eave = [(ROOF_X0 - 30, EAVE_Y - 78), (ROOF_X0 + 60, EAVE_Y - 14), (centre, EAVE_Y + 10),
            (ROOF_X1 - 60, EAVE_Y - 14), (ROOF_X1 + 30, EAVE_Y - 78)]
    ridge_l, ridge_r = (ROOF_X0 + 380, RIDGE_Y), (ROOF_X1 - 380, RIDGE_Y)
    outline = Path().move(ridge_l).line(ridge_r)
    outline.cubic((ROOF_X1 - 200, RIDGE_Y + 60), (ROOF_X1 - 40, EAVE_Y - 120), eave[4])
    outline.cubic((ROOF_X1 - 10, EAVE_Y - 40), (ROOF_X1 - 40, EAVE_Y - 14), eave[3])
    outline.cubic((ROOF_X1 - 500, EAVE_Y + 8), (centre + 500, EAVE_Y + 10), eave[2])
    outline.cubic((centre - 500, EAVE_Y + 10), (ROOF_X0 + 500, EAVE_Y + 8), eave[1])
    outline.cubic((ROOF_X0 + 40, EAVE_Y - 14), (ROOF_X0 + 10, EAVE_Y - 40), eave[0])
    outline.cubic((ROOF_X0 + 40, EAVE_Y - 120), (ROOF_X0 + 200, RIDGE_Y + 60), ridge_l).close()
    c.part(outline, P.ROOF_TILE[0], width=8)
    # the triangular gable ends under each end of the ridge
    for sgn, (rx, ry) in ((-1, ridge_l), (1, ridge_r)):
        gable = smooth_polygon([(rx, ry + 10), (rx - sgn * 120, ry + 120), (rx + sgn * 40, ry + 120)], corner=0.2)
        c.part(gable, P.WOOD[1], width=6)
        c.strokes([Path().move((rx - sgn * 20 * k, ry + 30 + 18 * k)).line((rx + sgn * 10, ry + 30 + 18 * k))
                   for k in range(1, 5)], 3, P.WOOD[0])
    # tile furrows run from the ridge to the eave, ending in round tile caps
    furrows, caps = [], []
    n = 34
    for k in range(1, n):
        t = k / n
        top = (lerp(ridge_l[0] + 60, ridge_r[0] - 60, t), RIDGE_Y + 40)
        ex = lerp(ROOF_X0 + 90, ROOF_X1 - 90, t)
        ey = eave_y(ex)
        if abs(ex - centre) > 820:
            top = (lerp(top[0], ex, 0.35), lerp(top[1], ey, 0.35))
        furrows.append(curve([top, (lerp(top[0], ex, 0.5), lerp(top[1], ey, 0.55)), (ex, ey - 16)]))
        caps.append(circle(ex, ey - 6, 15))
    c.strokes(furrows, 6, P.ROOF_TILE[1])
    c.shaded_many(caps, P.ROOF_TILE, 0.92, 0.78, width=4.5)
    ridge = merge([capsule(ridge_l, ridge_r, 24), capsule(ridge_l, (ridge_l[0] - 60, RIDGE_Y - 44), 20),
                   capsule(ridge_r, (ridge_r[0] + 60, RIDGE_Y - 44), 20)])
    c.union([ridge], (P.ROOF_TILE[1],), width=7)
    c.stroke(curve([(ridge_l[0], RIDGE_Y + 6), (centre, RIDGE_Y + 8), (ridge_r[0], RIDGE_Y + 6)]), 4, P.INK_SOFT)


def eave_y(x):
    """Height of the eave line at x: lowest in the middle, lifting to the tips."""
    centre = (ROOF_X0 + ROOF_X1) / 2
    t = abs(x - centre) / ((ROOF_X1 - ROOF_X0) / 2)
    return EAVE_Y + 10 - 24 * t * t - 60 * max(0.0, t - 0.85) / 0.15


# ---------------------------------------------------------------- walls


def walls(c, r):
    stones_front, caps = [], []
    for x0, x1 in ((WALL_X0, GATE_X0 - PILLAR_W), (GATE_X1 + PILLAR_W, WALL_X1)):
        c.part(rounded_rect(x0, WALL_FACE_Y - 6, x1 - x0, WALL_BASE_Y - WALL_FACE_Y + 6, 10), STONE[1])
        stones_front += stone_courses(x0 + 4, x1 - 4, WALL_FACE_Y, WALL_BASE_Y - 4, r)
        caps.append(rounded_rect(x0 - 12, WALL_CAP_Y, x1 - x0 + 24, WALL_FACE_Y - WALL_CAP_Y + 6, 14))
    for x0 in (WALL_X0, WALL_X1 - SIDE_WALL_W):
        c.part(rounded_rect(x0, -20, SIDE_WALL_W, WALL_CAP_Y + 40, 12), STONE[1])
        stones_front += side_stones(x0, r)
        caps.append(rounded_rect(x0 + SIDE_WALL_W / 2 - 22, -20, 44, WALL_CAP_Y + 30, 14))
    c.shaded_many(stones_front, STONE, 0.95, 0.8, width=4.5)
    c.shaded_many(caps, P.ROOF_TILE, 0.99, 0.7, width=6)
    c.strokes([Path().move((x, WALL_CAP_Y + 4)).line((x, WALL_FACE_Y))
               for x0, x1 in ((WALL_X0, GATE_X0 - PILLAR_W), (GATE_X1 + PILLAR_W, WALL_X1))
               for x in range(int(x0) + 30, int(x1) - 10, 44)], 3.5, P.ROOF_TILE[1])
    gate(c)


def stone_courses(x0, x1, y0, y1, r, rows=2):
    h = (y1 - y0) / rows
    out = []
    for row in range(rows):
        x = x0 + (h * 0.5 if row % 2 else 0.0)
        while x < x1:
            w = min(h * r.uniform(1.3, 1.9), x1 - x)
            if w > h * 0.5:
                out.append(rounded_rect(x + 2, y0 + row * h + 2, w - 4, h - 4, h * 0.4))
            x += w
    return out


def side_stones(x0, r):
    out = []
    y = 10.0
    while y < WALL_CAP_Y - 20:
        h = r.uniform(50, 80)
        for side in (0, 1):
            xa = x0 + (4 if side == 0 else SIDE_WALL_W / 2 + 18)
            out.append(rounded_rect(xa, y, SIDE_WALL_W / 2 - 22, h - 6, 8))
        y += h
    return out


def gate(c):
    """Two stone pillars with little tiled caps on either side of the way out."""
    for x in (GATE_X0 - PILLAR_W, GATE_X1):
        c.shaded(rounded_rect(x, WALL_CAP_Y - 60, PILLAR_W, WALL_BASE_Y - WALL_CAP_Y + 66, 12), STONE, 0.97, 0.9)
        c.strokes([Path().move((x + 8, y)).line((x + PILLAR_W - 8, y)) for y in (WALL_CAP_Y, WALL_CAP_Y + 60)],
                  3.5, STONE[1])
        c.shaded(rounded_rect(x - 14, WALL_CAP_Y - 82, PILLAR_W + 28, 34, 14), P.ROOF_TILE, 0.99, 0.72, width=6)


# ---------------------------------------------------------------- outside


def outside(c, r):
    """Grass beyond the wall: wild flowers, tufts and a few round bushes."""
    tufts, flowers_by = [], {P.WHITE: [], P.BELL[0]: [], P.CHEEK: []}
    centres = []
    for _ in range(110):
        x = r.uniform(40, WIDTH - 40)
        y = r.uniform(WALL_BASE_Y + 30, HEIGHT - 10)
        if GATE_X0 - 90 < x < GATE_X1 + 90 or on_lane(y):
            continue
        tufts.append(tuft(x, y, r.uniform(18, 28)))
    spots = []
    for _ in range(70):
        x = r.uniform(40, WIDTH - 40)
        y = r.uniform(WALL_BASE_Y + 40, HEIGHT - 20)
        if GATE_X0 - 90 < x < GATE_X1 + 90 or on_lane(y):
            continue
        spots.append((x, y))
    for i, (x, y) in enumerate(spots):
        col = list(flowers_by)[i % 3]
        flowers_by[col].append(flower(x, y, 6.5, turn=r.uniform(0, 1)))
        centres.append(circle(x, y, 4))
    c.strokes(tufts, 5, P.GRASS[1])
    for col, shapes in flowers_by.items():
        c.parts(shapes, col, width=3)
    c.fills(centres, P.BELL[1])
    # bushes in the corners outside the wall, and beside the house behind
    bushes = [scallop(x, y, rx, ry, 8, r=r) for x, y, rx, ry in
              ((120, 2250, 150, 100), (3900, 2230, 160, 100), (130, 900, 110, 80), (3880, 1000, 110, 80),
               (120, 1500, 100, 70), (3890, 1650, 100, 70), (3330, 2390, 120, 70), (660, 2395, 130, 70))]
    c.shaded_many(bushes, LEAF, 0.97, 0.86)
