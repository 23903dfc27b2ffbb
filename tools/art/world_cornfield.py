"""The cornfield of chapter 2: a ground tile of furrowed earth that repeats
over the whole field, rows and blocks of tall corn that wall it in and split
it in two, the corn uncle 옥아재 standing and waving, his basket of corn, a
scarecrow, and the mole peeking out of its molehill in four looks (one for
each place it can come up).

The corn is taller than 푸실 (4.6 units against her 3), so she can walk
behind a row and be hidden, as in a real field. Pivots are the bottom
centre, except for the ground tile, which is centred.
"""

import math

import palette as P
from svgkit import Path, capsule, circle, curve, ellipse, polygon, smooth_polygon
from world_kit import WorldCanvas, blob, merge, rng, tuft
from world_people import CX, GROUND, Figure

TILE = 1600           # the ground tile: 16 x 16 units
FURROW = 200          # furrow spacing; divides the tile so its edges meet
ROW_W, ROW_H = 2400, 560
BLOCK_H = 1400
STALK_H = 460


# ---------------------------------------------------------------- ground


def draw_ground_tile():
    """Earth between the corn: soft furrows running across, clods and
    tufts of grass. Everything near an edge repeats on the far edge, so the
    tile runs on without a seam."""
    c = WorldCanvas(TILE, TILE, compact=True)
    r = rng("cornfield ground")
    c.fill(polygon([(0, 0), (TILE, 0), (TILE, TILE), (0, TILE)]), P.SOIL[0])
    bands, lines = [], []
    for k in range(TILE // FURROW):
        y = k * FURROW + FURROW * 0.62
        pts = [(x, y + 9 * math.sin(2 * math.pi * (x / TILE) * 2 + k)) for x in range(0, TILE + 1, 100)]
        low = [(x, py + 44) for x, py in reversed(pts)]
        bands.append(smooth_polygon(pts + low, corner=0.3))
        lines.append(curve(pts))
    c.fills(bands, P.SOIL[1])
    c.strokes(lines, 5, P.INK_SOFT)
    clods, grass = [], []
    for _ in range(70):
        x, y = r.uniform(0, TILE), r.uniform(0, TILE)
        size = r.uniform(10, 22)
        for dx in (-TILE, 0, TILE):
            for dy in (-TILE, 0, TILE):
                clods.append(blob(x + dx, y + dy, size, size * 0.7, r, 0.2, points=7))
    for _ in range(36):
        x, y = r.uniform(60, TILE - 60), r.uniform(60, TILE - 60)
        grass.append(tuft(x, y, r.uniform(26, 40)))
    c.fills(clods, P.EARTH[0])
    c.strokes(grass, 6, P.GRASS[1])
    return c


# ---------------------------------------------------------------- corn


def leaf(x, y, length, side, droop, width=26):
    """A long corn leaf leaving the stalk at (x, y), curving out and down."""
    tip = (x + side * length, y + droop)
    mid = (x + side * length * 0.5, y - length * 0.28)
    p = Path().move((x, y - width * 0.5))
    p.cubic((mid[0], mid[1] - width * 0.6), (tip[0] - side * length * 0.18, tip[1] - width), tip)
    p.cubic((tip[0] - side * length * 0.22, tip[1] - width * 0.2), (mid[0], mid[1] + width * 0.6), (x, y + width * 0.5))
    return p.close()


def corn_stalk(c, x, ground, height, r, ear=True, lean=0.0):
    """One corn plant: a stalk with leaves, a tassel on top and (maybe) an
    ear of corn in its husk, standing on `ground`."""
    top = (x + lean * height, ground - height)
    c.part(merge([leaf(x + lean * height * f, ground - height * f, r.uniform(110, 170), s, r.uniform(20, 70), 32)
                  for f, s in ((0.35, -1), (0.5, 1), (0.66, -1), (0.8, 1))]), P.CORN_LEAF[0], width=5)
    c.part(capsule((x, ground - 4), top, 13, 9), P.CORN_LEAF[1], width=5)
    c.part(merge([leaf(x + lean * height * f, ground - height * f, r.uniform(70, 110), s, r.uniform(40, 80), 22)
                  for f, s in ((0.22, 1), (0.42, -1))]), P.CORN_LEAF[0], width=5)
    c.strokes([curve([top, (top[0] + dx, top[1] - 40), (top[0] + dx * 1.6, top[1] - 26)]) for dx in (-24, 0, 22)],
              6, P.STRAW_HAT[1])
    if ear:
        ex, ey = x + lean * height * 0.55 + 14, ground - height * 0.55
        kernels = smooth_polygon([(ex - 4, ey + 44), (ex + 26, ey - 36), (ex + 40, ey - 30), (ex + 20, ey + 48)],
                                 corner=0.7)
        c.part(kernels, P.RAINCOAT[0], width=4.5)
        c.strokes([curve([(ex + 38, ey - 34), (ex + 52, ey - 52), (ex + 60, ey - 48)])], 4, P.CORN_SILK[0])
        c.part(smooth_polygon([(ex - 8, ey + 50), (ex + 4, ey - 16), (ex + 16, ey + 6), (ex + 22, ey + 52)],
                              corner=0.6), P.CORN_HUSK[0], width=4.5)


def draw_corn_row(name="corn row", w=ROW_W):
    """One row of corn plants standing on the bottom edge."""
    c = WorldCanvas(w, ROW_H)
    r = rng(name)
    c.fill(ellipse(w / 2, ROW_H - 14, w / 2 - 20, 16), P.GROUND_SHADOW, opacity=0.2)
    leafy_mass(c, r, w, ROW_H - 12)
    n = int(w / 72)
    for i in range(n):
        x = 60 + (w - 120) * i / (n - 1) + r.uniform(-12, 12)
        corn_stalk(c, x, ROW_H - 12, STALK_H + r.uniform(-40, 30), r, ear=r.random() < 0.5, lean=r.uniform(-0.05, 0.05))
    return c


def leafy_mass(c, r, w, ground, height=300):
    """The thick of leaves behind a row's front stalks, so a row reads as a
    wall of corn and not as a fence."""
    pts = [(20, ground)]
    n = int(w / 60)
    for i in range(n + 1):
        x = 20 + (w - 40) * i / n
        pts.append((x, ground - height + r.uniform(-50, 40)))
    pts.append((w - 20, ground))
    c.part(smooth_polygon(pts, corner=0.8), P.CORN_LEAF[1], width=5)
    c.strokes([curve([(x, ground - 10), (x + r.uniform(-20, 20), ground - height * r.uniform(0.5, 0.8))])
               for x in (r.uniform(30, w - 30) for _ in range(int(w / 50)))], 5, P.FATHER_TOP[1])


def draw_corn_block():
    """Corn standing thick: five rows one in front of the other, for the
    edges of the field, where nobody walks."""
    c = WorldCanvas(ROW_W, BLOCK_H)
    r = rng("corn block")
    rows = 5
    for k in range(rows):
        ground = ROW_H - 12 + (BLOCK_H - ROW_H) * k / (rows - 1)
        offset = 48 if k % 2 else 0
        leafy_mass(c, r, ROW_W, ground)
        n = int(ROW_W / 90)
        for i in range(n):
            x = 40 + offset + (ROW_W - 120) * i / (n - 1) + r.uniform(-10, 10)
            corn_stalk(c, x, ground, STALK_H + r.uniform(-40, 30), r, ear=r.random() < 0.35, lean=r.uniform(-0.05, 0.05))
    return c


# ---------------------------------------------------------------- props


def draw_corn_basket():
    """The uncle's big basket, heaped with ears of corn."""
    c = WorldCanvas(220, 180)
    c.ground_shadow(110, 172, 92, 8)
    heap = [smooth_polygon([(x - 20, 82), (x + 6, 26), (x + 24, 30), (x + 6, 88)], corner=0.7)
            for x in (50, 86, 122, 158)]
    c.parts(heap, P.RAINCOAT[0], width=4.5)
    c.parts([smooth_polygon([(x - 28, 90), (x - 10, 52), (x + 2, 64), (x - 4, 92)], corner=0.6) for x in (66, 138)],
            P.CORN_HUSK[0], width=4.5)
    body = smooth_polygon([(16, 78), (204, 78), (184, 170), (36, 170)], corner=0.25)
    c.shaded(body, P.STRAW_HAT, 0.97, 0.85)
    c.strokes([curve([(26, 106), (194, 106)]), curve([(32, 136), (188, 136)])], 3.5, P.STRAW_HAT[1])
    return c


def draw_scarecrow():
    """A friendly scarecrow: a straw hat, a patched shirt on a cross of
    sticks, a sack face with a stitched smile."""
    c = WorldCanvas(300, 420)
    c.ground_shadow(150, 412, 60, 8)
    c.part(capsule((150, 408), (150, 150), 10), P.WOOD[0], width=5)
    c.part(capsule((38, 180), (262, 180), 9), P.WOOD[0], width=5)
    shirt = smooth_polygon([(70, 160), (230, 160), (214, 300), (86, 300)], corner=0.3)
    c.shaded(shirt, P.MOTHER_TOP, 0.98, 0.92)
    c.part(smooth_polygon([(164, 220), (204, 216), (206, 256), (166, 258)], corner=0.2), P.DENIM[0], width=4)
    c.strokes([curve([(170, 226), (178, 232)]), curve([(190, 246), (198, 252)])], 3, P.INK_SOFT)
    for s in (-1, 1):
        c.strokes([curve([(150 + s * 112, 172 + k), (150 + s * 130, 166 + k * 1.6)]) for k in (0, 10, 20)], 5,
                  P.STRAW_HAT[1])
    c.shaded(circle(150, 112, 52), P.KHAKI, 0.97, 0.92)
    for s in (-1, 1):
        c.fill(ellipse(150 + s * 20, 106, 7, 9), P.INK)
        c.fill(ellipse(150 + s * 32, 126, 9, 5), P.CHEEK)
    c.stroke(curve([(128, 134), (150, 146), (172, 134)]), 4)
    c.strokes([curve([(136 + k, 134 + (k - 14) ** 2 / 60 - 6), (136 + k, 144 + (k - 14) ** 2 / 60 - 6)])
               for k in (4, 14, 24)], 3)
    c.part(ellipse(150, 72, 100, 20), P.STRAW_HAT[0], width=5)
    c.shaded(smooth_polygon([(104, 72), (112, 30), (188, 30), (196, 72)], corner=0.4), P.STRAW_HAT, 0.97, 0.86)
    c.part(Path().move((108, 62)).line((192, 62)).line((192, 50)).line((108, 50)).close(), P.BOOTS[0], width=4)
    return c


# ---------------------------------------------------------------- 옥아재

UNCLE_SHIRT = P.RAINCOAT


def draw_uncle(waving):
    """옥아재: broad with a round belly, a wide straw hat, olive overalls
    over a corn-yellow shirt with rolled-up sleeves, a white towel round
    his neck and a thick moustache."""
    f = Figure()
    c = f.c
    hx, hy = CX, 108.0
    for s in (-1, 1):
        f.shoe(CX + s * 28, P.TOGGLE, 24, 11)
    legs = smooth_polygon([(CX - 52, 250), (CX + 52, 250), (CX + 54, 338), (CX + 8, 338), (CX + 2, 290),
                           (CX - 2, 290), (CX - 8, 338), (CX - 54, 338)], corner=0.2)
    c.shaded(legs, P.UNCLE_OVERALL, 0.99, 0.97)
    f.neck((hx, 140), (hx, 160), r=14)
    shirt = smooth_polygon([(CX - 66, 160), (CX + 66, 160), (CX + 76, 270), (CX - 76, 270)], corner=0.45)
    c.shaded(shirt, UNCLE_SHIRT, 0.98, 0.93)
    bib = smooth_polygon([(CX - 46, 196), (CX + 46, 196), (CX + 72, 280), (CX - 72, 280)], corner=0.35)
    c.shaded(bib, P.UNCLE_OVERALL, 0.98, 0.9)
    c.part(smooth_polygon([(CX - 22, 214), (CX + 22, 214), (CX + 20, 244), (CX - 20, 244)], corner=0.2),
           P.UNCLE_OVERALL[1], width=4)
    for s in (-1, 1):
        c.part(capsule((CX + s * 40, 164), (CX + s * 40, 200), 8), P.UNCLE_OVERALL[0], width=4.5)
        c.part(circle(CX + s * 40, 202, 6), P.BELL[0], width=3)
    right_hand = (CX - 104, 70) if waving else (CX - 84, 266)
    if waving:
        f.arm((CX - 62, 172), right_hand, P.SKIN, elbow=(CX - 104, 150), r=(14, 13), hand_r=14)
        f.waving_lines(right_hand, "left")
        c.part(capsule((CX - 62, 172), (CX - 90, 160), 20, 18), UNCLE_SHIRT[0], width=6)
    else:
        f.arm((CX - 62, 172), right_hand, P.SKIN, r=(14, 13), hand_r=14)
        c.part(capsule((CX - 62, 172), (CX - 74, 206), 20, 18), UNCLE_SHIRT[0], width=6)
    f.arm((CX + 62, 172), (CX + 84, 266), P.SKIN, r=(14, 13), hand_r=14)
    c.part(capsule((CX + 62, 172), (CX + 74, 206), 20, 18), UNCLE_SHIRT[0], width=6)
    # the towel round his neck, its ends hanging on his chest
    c.part(capsule((CX - 40, 160), (CX + 40, 160), 13), P.WHITE, width=5)
    c.part(smooth_polygon([(CX + 18, 160), (CX + 38, 160), (CX + 34, 212), (CX + 18, 208)], corner=0.3),
           P.WHITE, width=5)
    f.head(hx, hy, 50, 45)
    f.open_eyes(hx, hy + 4, 19, 6.4, 8.6)
    for s in (-1, 1):
        c.fill(ellipse(hx + s * 33, hy + 22, 11, 6.5), P.CHEEK)
    # the thick moustache over a wide smile
    c.stroke(curve([(hx - 12, hy + 36), (hx, hy + 42), (hx + 12, hy + 36)]), 4)
    c.part(merge([ellipse(hx + s * 13, hy + 28, 15, 8) for s in (-1, 1)]), P.ADULT_HAIR[0], width=4)
    # the wide straw hat
    c.part(ellipse(hx, hy - 36, 96, 22), P.STRAW_HAT[0], width=6)
    c.shaded(smooth_polygon([(hx - 48, hy - 36), (hx - 40, hy - 86), (hx + 40, hy - 86), (hx + 48, hy - 36)],
                            corner=0.45), P.STRAW_HAT, 0.97, 0.86)
    c.part(Path().move((hx - 46, hy - 44)).line((hx + 46, hy - 44)).line((hx + 44, hy - 56)).line((hx - 44, hy - 56))
           .close(), P.FATHER_TOP[0], width=4)
    return c


# ---------------------------------------------------------------- the mole in the story

MOLE_W, MOLE_H = 240, 200


def mole_head(c, cx, cy, side, r=46):
    """The mole's round head with tiny glasses and a big pink nose, turned
    a little to `side` (−1 left, 1 right)."""
    c.shaded(ellipse(cx, cy, r * 1.12, r), P.MOLE_FUR, 0.97, 0.93)
    ex = cx + side * r * 0.2
    for s in (-1, 1):
        c.fill(circle(ex + s * r * 0.36, cy - r * 0.18, r * 0.2), "#dff3ff", 0.6)
        c.fill(circle(ex + s * r * 0.36, cy - r * 0.18, r * 0.09), P.INK)
    c.strokes([circle(ex + s * r * 0.36, cy - r * 0.18, r * 0.22) for s in (-1, 1)]
              + [curve([(ex - r * 0.14, cy - r * 0.2), (ex + r * 0.14, cy - r * 0.2)])], 3.5)
    for s in (-1, 1):
        c.fill(ellipse(ex + s * r * 0.62, cy + r * 0.2, r * 0.17, r * 0.1), P.CHEEK)
    nx = cx + side * r * 0.34
    c.part(ellipse(nx, cy + r * 0.22, r * 0.34, r * 0.24), P.MOLE_NOSE[0], width=4)
    c.stroke(curve([(nx - r * 0.22, cy + r * 0.58), (nx, cy + r * 0.7), (nx + r * 0.22, cy + r * 0.58)]), 4)


def molehill(c, cx, ground, w, h):
    c.ground_shadow(cx, ground - 2, w * 0.55, 8)
    hill = smooth_polygon([(cx - w / 2, ground - 4), (cx - w * 0.3, ground - h), (cx + w * 0.3, ground - h),
                           (cx + w / 2, ground - 4)], corner=0.8)
    c.shaded(hill, P.EARTH, 0.96, 0.82)


def mole_paws(c, cx, y, spread):
    for s in (-1, 1):
        px = cx + s * spread
        c.part(smooth_polygon([(px - 22, y + 10), (px - 18, y - 14), (px, y - 22), (px + 18, y - 14), (px + 22, y + 10)],
                              corner=0.6), P.MOLE_PAW[0], width=4)
        c.strokes([curve([(px + k, y - 12), (px + k * 1.1, y - 24)]) for k in (-10, 0, 10)], 3)


def draw_story_mole(look):
    """The mole in its molehill, one picture per place it comes up:
    0 looks right, 1 looks left, 2 peeks with its paws on the rim,
    3 has a corn leaf stuck on its head."""
    c = WorldCanvas(MOLE_W, MOLE_H)
    cx, ground = MOLE_W / 2, MOLE_H - 8
    side = -1 if look == 1 else 1
    molehill(c, cx, ground, 210, 56)
    c.fill(ellipse(cx, ground - 50, 62, 16), P.HOLE)
    head_y = ground - 96 if look != 2 else ground - 78
    c.shaded(smooth_polygon([(cx - 44, ground - 48), (cx - 40, head_y), (cx + 40, head_y), (cx + 44, ground - 48)],
                            corner=0.4), P.MOLE_FUR, 0.96, 0.9)
    mole_head(c, cx, head_y, side)
    c.part(smooth_polygon([(cx - 70, ground - 48), (cx - 40, ground - 60), (cx + 40, ground - 60),
                           (cx + 70, ground - 48), (cx + 60, ground - 36), (cx - 60, ground - 36)], corner=0.7),
           P.EARTH[0], width=5)
    if look == 2:
        mole_paws(c, cx, ground - 50, 44)
    if look == 3:
        c.part(leaf(cx - 10, head_y - 40, 70, 1, 26, 18), P.CORN_LEAF[0], width=4)
    return c


CORNFIELD = {
    "cornfield_ground": (draw_ground_tile, "cornfield ground tile, 16 x 16 units, repeats without a seam"),
    "corn_row": (draw_corn_row, "one row of corn, 24 x 5.6 units"),
    "corn_block": (draw_corn_block, "corn standing thick, 24 x 14 units"),
    "corn_basket": (draw_corn_basket, "the uncle's basket of corn"),
    "scarecrow": (draw_scarecrow, "a friendly scarecrow"),
    "uncle_s_0": (lambda: draw_uncle(False), "옥아재, facing s, standing"),
    "uncle_s_wave": (lambda: draw_uncle(True), "옥아재, facing s, waving"),
}
CORNFIELD.update({f"story_mole_{k}": ((lambda k=k: draw_story_mole(k)), f"the mole in its molehill, look {k}")
                  for k in range(4)})
