"""The things standing in grandmother's yard that characters walk behind and
around: the persimmon tree, the dog house, the flower pots, the jar stand
and the well. Each is its own sprite with its pivot at the bottom centre;
the ground line sits 6 px above the bottom edge, as for the characters.
"""

import math

import palette as P
from svgkit import Path, capsule, circle, curve, ellipse, rounded_rect, smooth_polygon
from world_kit import WorldCanvas, flower, merge, rng, scallop

LEAF = P.FATHER_TOP          # deep green for leaves, so trees stand off the grass
BARK = P.TOGGLE
PERSIMMON = P.UI_ACCENT
STONE = P.GRANDMA_HAIR       # the warm pale grey of the yard's stones
ONGGI = P.TOGGLE             # the brown glaze of the soy-sauce jars
CLAY = P.WOOD                # flower pots
DARK = P.ADULT_HAIR[1]       # an opening in shadow (the dog's door, the well)


def stone_row(c, x0, x1, y0, y1, r, colour=STONE, rows=2, width=4.5):
    """A face of piled stones between two heights, each stone outlined."""
    h = (y1 - y0) / rows
    for row in range(rows):
        x = x0 + (h * 0.4 if row % 2 else 0.0)
        stones = []
        while x < x1:
            w = h * r.uniform(1.2, 1.8)
            w = min(w, x1 - x)
            if w > h * 0.5:
                stones.append(rounded_rect(x + 1.5, y0 + row * h + 1.5, w - 3, h - 3, h * 0.38))
            x += w
        for s in stones:
            c.shaded(s, colour, 0.94, 0.8, width=width)


# ---------------------------------------------------------------- tree


def draw_tree():
    """A persimmon tree full of ripe fruit: about 4 units wide, 4.6 tall."""
    w, h = 400, 460
    gx, gy = 200, 454
    c = WorldCanvas(w, h)
    r = rng("tree")
    c.ground_shadow(gx, gy, 118, 15)
    trunk = smooth_polygon([(gx - 34, gy + 2), (gx - 20, gy - 14), (gx - 16, gy - 120),
                            (gx - 26, gy - 200), (gx - 8, gy - 215), (gx + 4, gy - 160),
                            (gx + 22, gy - 210), (gx + 36, gy - 196), (gx + 18, gy - 120),
                            (gx + 20, gy - 14), (gx + 36, gy + 2)], corner=0.5)
    for a, b, rad in (((gx - 14, gy - 190), (gx - 96, gy - 268), 11),
                      ((gx + 18, gy - 196), (gx + 104, gy - 262), 10),
                      ((gx, gy - 200), (gx + 6, gy - 300), 11)):
        c.shaded(capsule(a, b, rad + 2, rad - 3), BARK, 0.9, 0.9)
    c.shaded(trunk, BARK, 0.86, 0.97)
    c.strokes([curve([(gx - 6, gy - 40), (gx - 2, gy - 80), (gx - 8, gy - 110)]),
               curve([(gx + 8, gy - 130), (gx + 10, gy - 160)])], 3.5, BARK[1])
    # two leafy clumps in shade behind the crown give it depth
    for cx, cy, rx, ry in ((gx - 110, gy - 262, 82, 70), (gx + 112, gy - 256, 80, 68)):
        c.part(scallop(cx, cy, rx, ry, 9, r=r), LEAF[1])
    crown = scallop(gx, gy - 300, 172, 132, 14, r=r)
    c.shaded(crown, LEAF, 0.97, 0.9)
    leaves = []
    for _ in range(16):
        x = gx + r.uniform(-130, 130)
        y = gy - 300 + r.uniform(-90, 90)
        if ((x - gx) / 150) ** 2 + ((y - gy + 300) / 110) ** 2 > 1:
            continue
        s = r.uniform(14, 22)
        leaves.append(curve([(x - s, y - s * 0.2), (x, y + s * 0.3), (x + s, y - s * 0.2)]))
    c.strokes(leaves, 4, LEAF[1])
    fruit = [(gx - 118, gy - 300), (gx - 70, gy - 370), (gx - 40, gy - 262), (gx + 12, gy - 352),
             (gx + 60, gy - 282), (gx + 110, gy - 336), (gx + 128, gy - 260), (gx - 96, gy - 218),
             (gx + 20, gy - 230), (gx - 10, gy - 400), (gx + 80, gy - 390)]
    for x, y in fruit:
        persimmon(c, x, y, 15)
    persimmon(c, gx + 70, gy - 6, 13)   # one has dropped to the ground
    return c


def persimmon(c, x, y, rad):
    c.shaded(ellipse(x, y, rad * 1.1, rad), PERSIMMON, 0.93, 0.86, width=4.5)
    cap = [(x + rad * 0.7 * math.cos(a), y - rad * 0.8 + rad * 0.35 * math.sin(a))
           for a in (math.pi * k / 2 for k in range(4))]
    star = []
    for k, p in enumerate(cap):
        star.append(p)
        mid = math.pi * (k + 0.5) / 2
        star.append((x + rad * 0.2 * math.cos(mid), y - rad * 0.8 + rad * 0.12 * math.sin(mid)))
    c.part(smooth_polygon(star, corner=0.4), LEAF[1], width=3)


# ---------------------------------------------------------------- dog house


def draw_doghouse():
    """The dog's wooden house with a tiled roof and its water bowl."""
    w, h = 330, 300
    gx, gy = 165, 294
    c = WorldCanvas(w, h)
    c.ground_shadow(gx, gy, 140, 14)
    left, right, eave, base = gx - 105, gx + 95, gy - 150, gy - 4
    front = smooth_polygon([(left, base), (right, base), (right, eave), (gx - 5, eave - 84),
                            (left, eave)], corner=0.12)
    c.shaded(front, P.WOOD, 0.97, 0.95)
    planks = [Path().move((left + 8, y)).line((right - 8, y)) for y in (base - 40, base - 80, base - 120)]
    c.strokes(planks, 3.5, P.WOOD[1])
    door = Path().move((gx - 50, base - 4)).line((gx - 50, base - 70))
    door.cubic((gx - 50, base - 118), (gx + 40, base - 118), (gx + 40, base - 70))
    door.line((gx + 40, base - 4)).close()
    c.part(door, DARK)
    # a little bone above the door says whose house it is
    bx, by = gx - 5, eave - 26
    bone = merge([rounded_rect(bx - 20, by - 5, 40, 10, 5), circle(bx - 21, by - 6, 7),
                  circle(bx - 21, by + 6, 7), circle(bx + 21, by - 6, 7), circle(bx + 21, by + 6, 7)])
    c.part(bone, P.WHITE, width=4)
    # the roof: two thick tiled slabs over the gable, the near one lit
    peak = (gx - 5, eave - 100)
    for a, b, tone in (((left - 26, eave + 18), peak, P.ROOF_TILE[1]),
                       (peak, (right + 26, eave + 18), P.ROOF_TILE[0])):
        c.part(capsule(a, b, 17), tone)
    c.part(circle(peak[0], peak[1] - 4, 12), P.ROOF_TILE[0], width=5)
    bowl_x = right + 10
    c.shaded(Path().move((bowl_x - 34, gy - 22)).line((bowl_x + 34, gy - 22))
             .cubic((bowl_x + 30, gy - 2), (bowl_x - 30, gy - 2), (bowl_x - 34, gy - 22)).close(),
             P.COLLAR, 0.94, 0.7, width=5)
    c.part(ellipse(bowl_x, gy - 22, 34, 8), P.WATER[0], width=5)
    return c


# ---------------------------------------------------------------- flower pots


def draw_pots():
    """Three clay pots of summer flowers: red, yellow and pink."""
    w, h = 290, 230
    c = WorldCanvas(w, h)
    r = rng("pots")
    gy = 224
    c.ground_shadow(145, gy, 132, 13)
    for x, base, size, colour, centre in ((150, gy - 26, 1.0, P.BOOTS, P.BELL),
                                          (72, gy - 2, 0.8, P.BELL, P.TOGGLE),
                                          (220, gy - 4, 0.85, (P.CHEEK, P.MOUTH), P.BELL)):
        pot(c, x, base, size, colour, centre, r)
    return c


def pot(c, x, base, size, petals, centre, r):
    top = base - 64 * size
    half_top, half_bottom = 44 * size, 32 * size
    # leaves first, so the pot's rim sits in front of them
    leaves = []
    for k in range(5):
        a = math.radians(-160 + 35 * k + r.uniform(-8, 8))
        tip = (x + 56 * size * math.cos(a), top - 8 - 40 * size * abs(math.sin(a)) - 12 * size)
        leaves.append((tip, a))
    for tip, _ in leaves:
        c.shaded(capsule((x, top - 4), tip, 6 * size, 13 * size), LEAF, 0.9, 0.86, width=4.5)
    heads = [(x - 26 * size, top - 52 * size), (x + 24 * size, top - 58 * size), (x, top - 82 * size),
             (x - 4 * size, top - 36 * size)]
    for hx, hy in heads:
        c.part(flower(hx, hy, 10 * size, petals=5, turn=r.uniform(0, 1.2)), petals[0], width=4)
        c.part(circle(hx, hy, 6 * size), centre[0], width=3)
    body = smooth_polygon([(x - half_top, top + 12 * size), (x + half_top, top + 12 * size),
                           (x + half_bottom, base), (x - half_bottom, base)], corner=0.25)
    c.shaded(body, CLAY, 0.95, 0.9)
    c.shaded(rounded_rect(x - half_top - 6 * size, top, 2 * half_top + 12 * size, 20 * size, 8 * size),
             CLAY, 0.98, 0.7, width=5.5)


# ---------------------------------------------------------------- jar stand


def onggi(c, x, base, height, width):
    """One round-bellied brown jar with its lid."""
    hw = width / 2
    neck = hw * 0.55
    top = base - height
    prof = [(x - neck, top + 8), (x - hw * 0.92, top + height * 0.25), (x - hw, top + height * 0.45),
            (x - hw * 0.82, top + height * 0.8), (x - hw * 0.55, base), (x + hw * 0.55, base),
            (x + hw * 0.82, top + height * 0.8), (x + hw, top + height * 0.45),
            (x + hw * 0.92, top + height * 0.25), (x + neck, top + 8)]
    c.shaded(smooth_polygon(prof, corner=0.9), ONGGI, 0.95, 0.9)
    c.stroke(curve([(x - hw * 0.86, top + height * 0.3), (x, top + height * 0.36),
                    (x + hw * 0.86, top + height * 0.3)]), 3.5, ONGGI[1])
    lid = Path().move((x - neck * 1.25, top + 10))
    lid.cubic((x - neck * 1.1, top - 16), (x + neck * 1.1, top - 16), (x + neck * 1.25, top + 10)).close()
    c.part(lid, ONGGI[1], width=5)
    c.part(circle(x, top - 5, 6), ONGGI[1], width=4)


def draw_jar_stand():
    """Grandmother's stone stand of soy-sauce and pepper-paste jars."""
    w, h = 440, 330
    c = WorldCanvas(w, h)
    r = rng("jars")
    gy = 324
    c.ground_shadow(220, gy, 206, 16)
    x0, x1 = 24, 416
    top_face = rounded_rect(x0, gy - 112, x1 - x0, 70, 18)
    c.shaded(top_face, STONE, 0.98, 0.92)
    c.part(rounded_rect(x0, gy - 58, x1 - x0, 56, 12), STONE[1])
    stone_row(c, x0 + 4, x1 - 4, gy - 56, gy - 4, r, rows=2)
    for x, size in ((108, 1.0), (216, 1.15), (326, 0.95)):
        onggi(c, x, gy - 86, 140 * size, 104 * size)
    for x, size in ((160, 0.7), (282, 0.75)):
        onggi(c, x, gy - 54, 140 * size, 104 * size)
    return c


# ---------------------------------------------------------------- well


def draw_well():
    """A round stone well with a little tiled roof, a rope and a bucket."""
    w, h = 300, 360
    gx, gy = 150, 354
    c = WorldCanvas(w, h)
    c.ground_shadow(gx, gy, 120, 14)
    rim_y, rx, ry = gy - 118, 104, 34
    posts = [gx - 96, gx + 96]
    # the posts stand behind the ring on its far rim
    for x in posts:
        c.shaded(rounded_rect(x - 9, 86, 18, rim_y - 80, 6), P.WOOD, 0.9, 0.97, width=5.5)
    body = Path().move((gx - rx, rim_y)).line((gx - rx, gy - 30))
    body.cubic((gx - rx, gy + 12), (gx + rx, gy + 12), (gx + rx, gy - 30)).line((gx + rx, rim_y)).close()
    c.part(body, STONE[1])
    # two courses of stones round the ring, the lower one offset by half a stone
    stones = []
    for row, (y0, y1) in enumerate(((rim_y + 4, rim_y + 46), (rim_y + 46, rim_y + 88))):
        for k in range(6):
            a0 = math.pi * max(0.0, min(1.0, (k - 0.5 * row) / 5))
            a1 = math.pi * max(0.0, min(1.0, (k + 1 - 0.5 * row) / 5))
            if a1 - a0 < 0.15:
                continue
            xa, xb = gx - rx * math.cos(a0), gx - rx * math.cos(a1)
            sag = 9 * math.sin((a0 + a1) / 2)
            stones.append(rounded_rect(xa + 3, y0 + sag + 2, xb - xa - 6, y1 - y0 - 5, 12))
    c.shaded_many(stones, STONE, 0.94, 0.8, width=4.5)
    c.part(ellipse(gx, rim_y, rx, ry), STONE[0])
    c.part(ellipse(gx, rim_y + 3, rx - 22, ry - 11), P.WATER[1], width=5)
    c.stroke(curve([(gx - 40, rim_y + 6), (gx - 10, rim_y + 10), (gx + 20, rim_y + 6)]), 3.5, P.WATER[0])
    # the roller, the rope and the bucket standing on the rim
    c.shaded(capsule((posts[0], 128), (posts[1], 128), 9), P.WOOD, 0.98, 0.8, width=5.5)
    c.shaded(rounded_rect(gx - 24, 114, 48, 28, 10), P.WOOD, 0.98, 0.8, width=5)
    c.stroke(curve([(gx + 10, 140), (gx + 14, 180), (gx + 46, 205), (gx + 52, rim_y - 30)]), 4, P.INK_SOFT)
    bucket = [(gx + 30, rim_y - 32), (gx + 76, rim_y - 32), (gx + 70, rim_y + 6), (gx + 36, rim_y + 6)]
    c.shaded(smooth_polygon(bucket, corner=0.2), P.WOOD, 0.96, 0.85, width=5)
    c.stroke(curve([(gx + 38, rim_y - 14), (gx + 68, rim_y - 14)]), 3.5, P.WOOD[1])
    # a plain part: a shade band would poke out above the sloping roof
    c.part(smooth_polygon([(14, 108), (gx, 26), (w - 14, 108), (w - 30, 122), (gx, 56), (30, 122)],
                          corner=0.25), P.ROOF_TILE[0])
    ticks = []
    for k in (1, 2, 3):
        for sgn in (-1, 1):
            x, d = gx + sgn * 36 * k, 36 * k / (gx - 14)
            outer, inner = 26 + 82 * d, 56 + 66 * d
            ticks.append(curve([(x, outer + 8), (x, inner - 6)]))
    c.strokes(ticks, 3.5, P.ROOF_TILE[1])
    c.part(circle(gx, 30, 9), P.ROOF_TILE[0], width=5)
    return c


PROPS = {
    "prop_tree": (draw_tree, "persimmon tree"),
    "prop_doghouse": (draw_doghouse, "dog house with water bowl"),
    "prop_pots": (draw_pots, "flower pots"),
    "prop_jar_stand": (draw_jar_stand, "jar stand"),
    "prop_well": (draw_well, "stone well"),
}
