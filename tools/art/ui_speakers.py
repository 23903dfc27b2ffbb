"""Who speaks in Wayhome's dialogue box: every speaker's bubble stem, its
signature colour (with its one shadow tone) and the little emblem that sits
in the name tab of its speech bubble, so that a child who cannot read yet
still sees who is talking.

Emblems are drawn in a 100 x 100 box centred on the origin and placed with
`emblem(art, stem, cx, cy, size)`; their lines scale with them.
"""

import contextlib

import palette as P
from svgkit import Affine, Path, capsule, circle, curve, ellipse, polygon, rounded_rect, smooth_polygon
from ui_kit import arc, sparkle, spiral, star

# stem: (signature colour, its shadow tone)
COLOURS = {
    "푸실": P.RAINCOAT,
    "엄마": P.MOTHER_TOP,
    "아빠": P.FATHER_TOP,
    "할머니": P.GRANDMA_VEST,
    "보리": P.COLLAR,
    "옥아재": P.UNCLE_OVERALL,
    "남생이": ("#3fa89c", "#2f8a7f"),
    "조개": ("#f49ab8", "#d97b9b"),
    "달팽이": ("#f7953b", "#dc7724"),
    "다슬기": ("#7a72b0", "#615993"),
    "우렁이": ("#b07a4c", "#925f36"),
    "두더지": ("#8b8797", "#706c7c"),
    "참새": ("#d39a5a", "#b77e40"),
    "까치": ("#3f5f95", "#2f4a78"),
    "반딧불이": ("#a9cf3a", "#8bb025"),
    "역무원": ("#34508a", "#263d6d"),
    "안내방송": ("#4bb3c7", "#3795a9"),
    "해설": P.WOOD,
}

STEMS = list(COLOURS)

# animal and creature colours used by the emblems and the portraits
SHELL_ORANGE = ("#f7953b", "#dc7724")
SHELL_BROWN = ("#a8744a", "#875a34")
SHELL_DARK = ("#5d5878", "#47425e")
CLAM = ("#ffd3c2", "#f4b29c")
MOLE_FUR = ("#6f6a78", "#58535f")
MOLE_NOSE = ("#f59ab0", "#dc7c94")
SPARROW = ("#c98a4d", "#a96e36")
SPARROW_CAP = ("#8a5a3c", "#6c432c")
MAGPIE = ("#35384a", "#262836")
MAGPIE_WING = ("#4c74b8", "#3a5d99")
FIREFLY_BODY = ("#5a4a6a", "#463a54")
FIREFLY_GLOW = ("#f4f57a", "#d8dc4a")
NAVY = ("#34508a", "#263d6d")
SNAIL_SKIN = ("#e9dcc0", "#d2c29f")
LINE = 6.0


@contextlib.contextmanager
def placed(art, cx, cy, size):
    """Draw in the emblem box: origin at (cx, cy), 100 units = `size` px."""
    k = size / 100.0
    old_view, old_scale = art.view, art.line_scale
    art.view = old_view @ Affine.translate(cx, cy) @ Affine.scale(k)
    art.line_scale = old_scale * k
    try:
        yield
    finally:
        art.view, art.line_scale = old_view, old_scale


def little_face(a, cx, cy, rx, ry, eye_gap=13.0, eye=(4.6, 6.4), smile=True, arcs=False):
    """The game's face language at emblem size: oval eyes, cheeks, a smile."""
    for s in (-1, 1):
        x = cx + s * eye_gap
        if arcs:
            a.stroke(arc(x, cy + 3, 5.5, 4.5, 200, 340), 3.6)
        else:
            a.eyes_shine(x, cy, *eye)
        a.fill(ellipse(cx + s * (eye_gap + 9), cy + 11, 6, 3.6), P.CHEEK)
    if smile:
        a.stroke(curve([(cx - 6, cy + 12), (cx, cy + 16), (cx + 6, cy + 12)]), 3.4)


def person_head(a, hair, hair_shape, cy=6.0, r=(30, 28)):
    a.flat(ellipse(-31, cy + 4, 7, 9), P.SKIN[0], width=4)
    a.flat(ellipse(31, cy + 4, 7, 9), P.SKIN[0], width=4)
    a.shaded(ellipse(0, cy, r[0], r[1]), P.SKIN, 0.98, 0.95, width=LINE)
    a.shaded(hair_shape, hair, 0.98, 0.94, width=LINE)


def cap_hair(cy, fringe):
    """Hair over the top of a head: a dome whose lower edge follows `fringe`."""
    pts = [(-33, cy + 6), (-34, cy - 14), (-22, cy - 32), (0, cy - 37), (22, cy - 32), (34, cy - 14), (33, cy + 6)]
    return smooth_polygon(pts + [(x, cy + y) for x, y in fringe], corner=0.45)


def emblem_child(a):
    cy = 6
    for s in (-1, 1):
        a.shaded(capsule((s * 24, cy - 12), (s * 42, cy - 2), 8, 12), P.HAIR_CHILD, 0.92, 0.9, width=LINE)
    person_head(a, P.HAIR_CHILD, cap_hair(cy, [(26, -8), (17, -2), (9, -9), (0, -3), (-9, -9), (-17, -2), (-26, -8)]))
    for s in (-1, 1):
        a.flat(circle(s * 27, cy - 12, 5.5), P.HAIR_TIE[0], width=3.5)
    little_face(a, 0, cy + 6, 30, 28)


def emblem_mother(a):
    cy = 4
    a.shaded(capsule((-26, cy + 10), (-30, cy + 44), 9, 8), P.ADULT_HAIR, 0.92, 0.95, width=LINE)
    person_head(a, P.ADULT_HAIR, cap_hair(cy, [(28, -2), (14, -14), (1, -22), (-1, -22), (-14, -14), (-28, -2)]))
    a.flat(ellipse(-27, cy + 14, 7, 5), P.DENIM[0], width=3.5)
    little_face(a, 0, cy + 7, 30, 28)


def emblem_father(a):
    cy = 6
    person_head(a, P.ADULT_HAIR, cap_hair(cy, [(30, -10), (12, -14), (-4, -26), (-12, -14), (-30, -10)]))
    little_face(a, 0, cy + 7, 30, 28)
    a.strokes([circle(-13, cy + 7, 10), circle(13, cy + 7, 10),
               curve([(-3, cy + 6), (0, cy + 4), (3, cy + 6)])], 3.6)


def emblem_grandmother(a):
    cy = 10
    a.shaded(circle(0, cy - 34, 14), P.GRANDMA_HAIR, 0.95, 0.9, width=LINE)
    a.flat(capsule((-22, cy - 36), (22, cy - 40), 3.5), P.WOOD[0], width=3.5)
    person_head(a, P.GRANDMA_HAIR, cap_hair(cy, [(26, -10), (8, -18), (0, -20), (-8, -18), (-26, -10)]))
    little_face(a, 0, cy + 4, 30, 28, arcs=True)


def emblem_dog(a):
    cy = 8
    for s in (-1, 1):
        ear = smooth_polygon([(s * 12, cy - 24), (s * 36, cy - 44), (s * 34, cy - 8)], corner=0.4)
        a.flat(ear, P.DOG_FUR[0], width=LINE)
        a.fill(smooth_polygon([(s * 20, cy - 24), (s * 32, cy - 36), (s * 31, cy - 16)], corner=0.4), P.DOG_EAR[0])
    a.shaded(ellipse(0, cy, 36, 31), P.DOG_FUR, 0.98, 0.95, width=LINE)
    a.fill(ellipse(0, cy + 14, 24, 15), P.DOG_CREAM[0])
    for s in (-1, 1):
        a.eyes_shine(s * 14, cy - 2, 4.6, 6.2)
        a.fill(ellipse(s * 14, cy - 13, 5, 3), P.DOG_CREAM[0])
    a.fill(ellipse(0, cy + 7, 7, 5.5), P.DOG_NOSE[0])
    a.stroke(curve([(-7, cy + 16), (0, cy + 13), (7, cy + 16)]), 3.2)


def emblem_uncle(a):
    cy = 12
    person_head(a, P.ADULT_HAIR, cap_hair(cy, [(30, -8), (0, -12), (-30, -8)]))
    a.shaded(ellipse(0, cy - 22, 48, 11), P.STRAW_HAT, 0.96, 0.8, width=LINE)
    a.shaded(smooth_polygon([(-22, cy - 22), (-18, cy - 44), (18, cy - 44), (22, cy - 22)], corner=0.4),
             P.STRAW_HAT, 0.97, 0.9, width=LINE)
    a.flat(rounded_rect(-20, cy - 30, 40, 6, 3), P.BOOTS[0], width=3)
    little_face(a, 0, cy + 2, 30, 28, smile=False)
    a.flat(smooth_polygon([(-15, cy + 14), (0, cy + 10), (15, cy + 14), (9, cy + 19), (0, cy + 16), (-9, cy + 19)],
                          corner=0.5), P.ADULT_HAIR[0], width=3)


def emblem_turtle(a):
    a.shaded(capsule((26, 6), (36, -6), 12, 14), P.TURTLE_SKIN, 0.96, 0.9, width=LINE)
    for x in (-26, 16):
        a.flat(ellipse(x, 24, 10, 8), P.TURTLE_SKIN[1], width=LINE)
    shell = Path().move((-42, 20)).cubic((-42, -26), (30, -26), (30, 20)).close()
    a.shaded(shell, P.TURTLE_SHELL, 0.97, 0.86, width=LINE)
    a.fill(smooth_polygon([(-20, 8), (-14, -8), (2, -8), (8, 8)], corner=0.4), "#8fd08f")
    a.eyes_shine(40, -9, 3.6, 4.6)


def emblem_clam(a):
    body = Path().move((-40, 18)).cubic((-44, -30), (44, -30), (40, 18)).cubic((20, 30), (-20, 30), (-40, 18)).close()
    a.shaded(body, CLAM, 0.97, 0.88, width=LINE)
    a.strokes([curve([(x * 0.35, 20), (x * 0.8, -6), (x, -22)]) for x in (-30, -12, 12, 30)], 3.2, CLAM[1])
    a.eyes_shine(-10, 4, 3.8, 5)
    a.eyes_shine(10, 4, 3.8, 5)


def emblem_snail(a):
    a.shaded(smooth_polygon([(-44, 30), (36, 30), (44, 18), (40, -4), (28, -6), (22, 16), (-36, 20)], corner=0.5),
             SNAIL_SKIN, 0.98, 0.9, width=LINE)
    a.strokes([curve([(30, -4), (30, -22)]), curve([(40, -2), (46, -20)])], 3.4)
    a.fill(circle(30, -24, 4), P.INK)
    a.fill(circle(46, -22, 4), P.INK)
    a.shaded(circle(-6, 0, 28), SHELL_ORANGE, 0.97, 0.9, width=LINE)
    a.stroke(spiral(-6, 0, 22, turns=2.0, start=90), 3.6, SHELL_ORANGE[1])


def emblem_marsh_snail(a):
    cone = smooth_polygon([(-30, 30), (-22, 0), (-6, -28), (2, -44), (10, -26), (24, 2), (30, 30)], corner=0.35)
    a.shaded(cone, SHELL_DARK, 0.96, 0.92, width=LINE)
    a.strokes([curve([(-24, 12), (0, 18), (26, 10)]), curve([(-14, -8), (4, -2), (18, -10)]),
               curve([(-4, -24), (6, -20), (10, -26)])], 3.2, "#8f88b8")
    a.flat(ellipse(0, 30, 22, 9), SNAIL_SKIN[0], width=4)
    a.eyes_shine(-8, 26, 3.4, 4.4)
    a.eyes_shine(8, 26, 3.4, 4.4)


def emblem_river_snail(a):
    a.shaded(circle(0, 2, 38), SHELL_BROWN, 0.97, 0.9, width=LINE)
    a.stroke(spiral(-2, -2, 30, turns=1.6, start=40), 3.6, SHELL_BROWN[1])
    a.fill(ellipse(2, 18, 20, 12), SNAIL_SKIN[0])
    a.eyes_shine(-7, 16, 3.6, 4.6)
    a.eyes_shine(10, 16, 3.6, 4.6)
    a.fill(ellipse(-14, 24, 4.5, 2.6), P.CHEEK)


def emblem_mole(a):
    cy = 6
    a.shaded(ellipse(0, cy, 38, 34), MOLE_FUR, 0.98, 0.95, width=LINE)
    a.fill(ellipse(0, cy + 14, 22, 14), "#9b96a6")
    a.strokes([circle(-13, cy - 4, 9), circle(13, cy - 4, 9), curve([(-4, cy - 4), (4, cy - 4)])], 3.4)
    a.fill(circle(-13, cy - 4, 3.4), P.INK)
    a.fill(circle(13, cy - 4, 3.4), P.INK)
    a.shaded(ellipse(0, cy + 10, 10, 8), MOLE_NOSE, 0.95, 0.85, width=3.6)


def emblem_sparrow(a):
    a.shaded(ellipse(-2, 10, 38, 32), SPARROW, 0.97, 0.92, width=LINE)
    a.fill(Path().move((-34, 2)).cubic((-30, -34), (30, -34), (34, 2)).cubic((14, -8), (-14, -8), (-34, 2)).close(),
           SPARROW_CAP[0])
    a.stroke(Path().move((-34, 2)).cubic((-30, -34), (30, -34), (34, 2)), LINE)
    a.fill(ellipse(-2, 22, 24, 14), "#fff1dc")
    a.flat(polygon([(30, 4), (48, 10), (30, 16)]), P.BELL[1], width=3.5)
    a.eyes_shine(16, 2, 4.2, 5.4)
    a.fill(ellipse(6, 16, 6, 4), P.INK)


def emblem_magpie(a):
    a.flat(polygon([(-30, 10), (-50, 34), (-36, 38)]), MAGPIE[0], width=4)
    a.shaded(ellipse(-2, 12, 36, 28), MAGPIE, 0.97, 0.9, width=LINE)
    a.flat(ellipse(0, 24, 22, 12), "#fffaf0", width=3.5)
    a.flat(smooth_polygon([(-30, 0), (0, -4), (6, 16), (-24, 22)], corner=0.5), MAGPIE_WING[0], width=3.5)
    a.shaded(circle(22, -14, 18), MAGPIE, 0.97, 0.9, width=LINE)
    a.flat(polygon([(36, -20), (52, -12), (36, -8)]), "#4a3a36", width=3.5)
    a.fill(circle(26, -17, 4.6), P.WHITE)
    a.fill(circle(27, -17, 2.8), P.INK)


def emblem_firefly(a):
    a.glow(-14, 18, 40, FIREFLY_GLOW[0], rings=4, opacity=0.3)
    a.flat(ellipse(6, -20, 16, 10), "#eaf6ff", width=3.5)
    a.flat(ellipse(22, -16, 14, 9), "#eaf6ff", width=3.5)
    a.shaded(ellipse(-14, 18, 18, 16), FIREFLY_GLOW, 0.95, 0.85, width=LINE)
    a.shaded(ellipse(8, 0, 20, 16), FIREFLY_BODY, 0.97, 0.9, width=LINE)
    a.shaded(circle(24, -8, 14), FIREFLY_BODY, 0.97, 0.9, width=LINE)
    a.strokes([curve([(28, -20), (32, -34), (40, -38)]), curve([(20, -20), (18, -34), (10, -40)])], 3.2)
    a.eyes_shine(30, -8, 3.6, 4.6)


def emblem_attendant(a):
    cy = 12
    person_head(a, P.ADULT_HAIR, cap_hair(cy, [(30, -8), (0, -12), (-30, -8)]))
    a.shaded(smooth_polygon([(-32, cy - 18), (-28, cy - 44), (28, cy - 44), (32, cy - 18)], corner=0.35), NAVY,
             0.97, 0.9, width=LINE)
    a.shaded(rounded_rect(-40, cy - 22, 80, 12, 6), NAVY, 0.96, 0.8, width=LINE)
    a.flat(star(0, cy - 32, 8), P.BELL[0], width=3)
    little_face(a, 0, cy + 4, 30, 28)


def emblem_announcement(a):
    horn = smooth_polygon([(-34, -12), (-16, -12), (16, -36), (16, 36), (-16, 12), (-34, 12)], corner=0.3)
    a.shaded(horn, ("#e9edf5", "#c9d0dd"), 0.97, 0.9, width=LINE)
    a.strokes([arc(18, 0, 14, 16, -55, 55), arc(18, 0, 26, 28, -55, 55)], 5.5, COLOURS["안내방송"][1])


def emblem_narrator(a):
    a.flat(star(0, 0, 40, 19), P.BELL[0], width=LINE)
    a.fill(sparkle(-34, -30, 12), P.WHITE)


EMBLEMS = {
    "푸실": emblem_child, "엄마": emblem_mother, "아빠": emblem_father, "할머니": emblem_grandmother,
    "보리": emblem_dog, "옥아재": emblem_uncle, "남생이": emblem_turtle, "조개": emblem_clam,
    "달팽이": emblem_snail, "다슬기": emblem_marsh_snail, "우렁이": emblem_river_snail,
    "두더지": emblem_mole, "참새": emblem_sparrow, "까치": emblem_magpie, "반딧불이": emblem_firefly,
    "역무원": emblem_attendant, "안내방송": emblem_announcement, "해설": emblem_narrator,
}


def emblem(art, stem, cx, cy, size):
    with placed(art, cx, cy, size):
        EMBLEMS[stem](art)

