"""Dialogue portraits of the people of Wayhome: 엄마, 아빠, 할머니, 옥아재
and the station attendant 역무원, drawn like their walking figures (same
colours, hair and clothes) as 700 x 800 busts turned to the right. The
creatures' portraits live in ui_portrait_animals; `build` writes both.

The child's and the dog's portraits are made with their figures by
make_art.py.
"""

import palette as P
from svgkit import Path, capsule, circle, curve, ellipse, rounded_rect, smooth_polygon
from ui_kit import arc, join, star
from ui_portrait_kit import DETAIL, FINE, H, OUT, Face, hair_cap, head, neck, portrait_canvas, sleeve, torso
import ui_portrait_animals
from ui_speakers import NAVY

# Portraits are drawn facing right, as asked for the dialogue box, whose
# renderer mirrors the right-hand slot. Set to "left" to draw them the
# other way round without touching any figure.
FACING = "right"
DIR = "assets/art/dialogue/portraits"

SHIRT = P.CREAM_SHIRT
UNCLE_SHIRT = P.RAINCOAT
TOWEL = ("#fffaf0", "#e9e0d2")
HAT_BAND = P.BOOTS
SUNBURN = "#f38b7e"


# ---------------------------------------------------------------- 엄마


def mother(facing):
    a = portrait_canvas(facing)
    f = Face(360, 290, 194, 178)
    top = f.cy + f.ry - 20
    # long hair behind the head and neck
    a.part(smooth_polygon([(f.cx - f.rx - 14, f.cy), (f.cx - 150, f.cy - 150), (f.cx + 150, f.cy - 150),
                           (f.cx + f.rx + 10, f.cy + 10), (f.cx + 170, top + 40), (f.cx - 170, top + 40)],
                          corner=0.6), P.ADULT_HAIR[1])
    torso(a, 335, top, 255, P.MOTHER_TOP)
    # cream shirt in the cardigan's V and the cardigan's buttons
    a.part(smooth_polygon([(270, top - 10), (420, top - 10), (352, top + 170)], corner=0.3), SHIRT[0], width=OUT - 4)
    neck(a, (f.mid - 30, top - 80), (f.mid - 34, top + 10), 48)
    a.stroke(curve([(352, top + 170), (344, H + 20)]), DETAIL, P.MOTHER_TOP[1])
    for y in (top + 196, top + 256):
        a.part(circle(346, y, 12), SHIRT[0], width=FINE)
    # the bag's strap across the chest
    a.part(capsule((190, top + 30), (540, H + 20), 15), P.KHAKI[1], width=DETAIL)
    # the ponytail comes round the neck and lies over her near shoulder
    x0, y0 = f.cx - f.rx * 0.82, f.cy + 70
    tail = Path().move((x0, y0))
    tail.cubic((x0 - 80, y0 + 90), (x0 - 78, y0 + 240), (x0 - 20, y0 + 350))
    tail.cubic((x0 - 2, y0 + 392), (x0 + 46, y0 + 384), (x0 + 40, y0 + 332))
    tail.cubic((x0 + 18, y0 + 240), (x0 + 30, y0 + 140), (x0 + 76, y0 + 64)).close()
    a.part(tail, P.ADULT_HAIR[0], shade=(P.ADULT_HAIR[1], 0.96, 0.97))
    a.part(ellipse(x0 - 10, y0 + 92, 40, 28), P.DENIM[0], shade=(P.DENIM[1], 0.95, 0.85), width=DETAIL + 1)
    head(a, f)
    hair = hair_cap(f.cx, f.cy, f.rx, f.ry,
                    [(f.cx + f.rx * 1.04, f.cy + 40), (f.cx + f.rx * 0.9, f.cy - 40),
                     (f.cx + f.rx * 0.6, f.cy - 86), (f.mid + 34, f.cy - 110), (f.mid + 10, f.cy - 126),
                     (f.mid - 16, f.cy - 110), (f.cx - f.rx * 0.42, f.cy - 84),
                     (f.cx - f.rx * 0.8, f.cy - 30), (f.cx - f.rx * 1.0, f.cy + 50)])
    a.part(hair, P.ADULT_HAIR[0], shade=(P.ADULT_HAIR[1], 0.985, 0.96))
    f.eyes(a, 24, 34)
    f.cheeks(a)
    f.smile(a, w=24)
    return a


# ---------------------------------------------------------------- 아빠


def father(facing):
    a = portrait_canvas(facing)
    f = Face(360, 280, 196, 180)
    top = f.cy + f.ry - 26
    torso(a, 330, top, 285, P.FATHER_TOP, shoulder=56)
    a.part(smooth_polygon([(276, top - 8), (404, top - 8), (386, H + 20), (294, H + 20)], corner=0.2), SHIRT[0],
           width=OUT - 4)
    neck(a, (f.mid - 30, top - 80), (f.mid - 36, top + 4), 50)
    for s in (-1, 1):
        x = 340 + s * 66
        lapel = smooth_polygon([(x - s * 6, top - 12), (x + s * 58, top + 6), (x + s * 26, top + 120),
                                (340 + s * 22, top + 200)], corner=0.3)
        a.part(lapel, P.FATHER_TOP[1], width=OUT - 4)
    for y in (top + 170, top + 240):
        a.part(circle(340, y, 12), SHIRT[1], width=FINE)
    # car keys jingling from his raised hand
    hand = (560, top + 150)
    key_top = hand[1] - 136
    a.stroke(circle(hand[0], hand[1] - 58, 22), DETAIL, P.BELL[1])
    key = join([circle(hand[0] + 4, key_top + 10, 22),
                rounded_rect(hand[0] - 6, key_top + 20, 20, 60, 6),
                rounded_rect(hand[0] + 8, key_top + 50, 18, 10, 3), rounded_rect(hand[0] + 8, key_top + 66, 14, 10, 3)])
    a.part(key, P.BELL[0], width=DETAIL - 2)
    a.fill(circle(hand[0] + 4, key_top + 8, 7), P.INK)
    sleeve(a, (520, H + 30), hand, 56, P.FATHER_TOP, 46)
    head(a, f)
    hair = hair_cap(f.cx, f.cy, f.rx, f.ry,
                    [(f.cx + f.rx * 1.03, f.cy - 4), (f.cx + f.rx * 0.86, f.cy - 64),
                     (f.mid + 70, f.cy - 92), (f.mid - 10, f.cy - 100), (f.cx - f.rx * 0.28, f.cy - 128),
                     (f.cx - f.rx * 0.5, f.cy - 84), (f.cx - f.rx * 0.84, f.cy - 40),
                     (f.cx - f.rx * 1.02, f.cy + 14)], lift=1.07)
    a.part(hair, P.ADULT_HAIR[0], shade=(P.ADULT_HAIR[1], 0.985, 0.96))
    f.ear(a)
    f.eyes(a, 22, 31)
    f.cheeks(a)
    (nx, ny), (fx, fy) = f.eye_points()
    a.stroke(join([circle(nx, ny, 50), ellipse(fx, fy, 44, 50),
                   curve([(nx + 48, ny - 8), (nx + 62, ny - 16), (fx - 42, ny - 10)]),
                   curve([(nx - 50, ny - 6), (f.cx - f.rx * 0.86, ny - 20)])]), DETAIL)
    f.open_smile(a)
    return a


# ---------------------------------------------------------------- 할머니


def grandmother(facing):
    a = portrait_canvas(facing)
    f = Face(360, 330, 194, 174)
    top = f.cy + f.ry - 20
    # the bun and its wooden pin sit on top, behind the head
    bx, by = f.cx - 24, f.cy - f.ry - 20
    a.part(circle(bx, by, 78), P.GRANDMA_HAIR[0], shade=(P.GRANDMA_HAIR[1], 0.96, 0.9))
    a.stroke(arc(bx, by, 46, 42, 200, 300), FINE, P.GRANDMA_HAIR[1])
    a.part(capsule((bx - 120, by + 4), (bx + 120, by - 34), 15), P.WOOD[0], shade=(P.WOOD[1], 0.96, 0.8),
           width=DETAIL + 1)
    torso(a, 335, top, 250, SHIRT, shoulder=80)
    # lavender vest open over the blouse
    for s in (-1, 1):
        vest = smooth_polygon([(335 + s * 76 - 18, top), (335 + s * 246 - 18, top + 70), (335 + s * 262, H + 20),
                               (335 + s * 48, H + 20), (335 + s * 42, top + 120)], corner=0.3)
        a.part(vest, P.GRANDMA_VEST[0], shade=(P.GRANDMA_VEST[1], 0.98, 0.97))
    a.part(circle(370, top + 180, 12), P.GRANDMA_VEST[1], width=FINE)
    neck(a, (f.mid - 30, top - 80), (f.mid - 34, top + 6), 46)
    a.part(smooth_polygon([(262, top - 4), (335, top - 34), (408, top - 4), (388, top + 44), (335, top + 28),
                           (282, top + 44)], corner=0.4), SHIRT[0], shade=(SHIRT[1], 0.97, 0.85), width=DETAIL)
    head(a, f)
    hair = hair_cap(f.cx, f.cy, f.rx, f.ry,
                    [(f.cx + f.rx * 1.04, f.cy + 10), (f.cx + f.rx * 0.86, f.cy - 54),
                     (f.mid + 44, f.cy - 90), (f.mid, f.cy - 100), (f.cx - f.rx * 0.3, f.cy - 88),
                     (f.cx - f.rx * 0.8, f.cy - 48), (f.cx - f.rx * 1.03, f.cy + 16)])
    a.part(hair, P.GRANDMA_HAIR[0], shade=(P.GRANDMA_HAIR[1], 0.985, 0.96))
    f.ear(a)
    a.strokes([curve([(f.mid, f.cy - 102), (f.mid - 34, f.cy - 136), (f.mid - 66, f.cy - 156)]),
               curve([(f.mid + 64, f.cy - 88), (f.mid + 44, f.cy - 132), (f.mid + 12, f.cy - 158)])],
              FINE, P.GRANDMA_HAIR[1])
    f.smiling_eyes(a, 28)
    f.cheeks(a, rx=36, ry=21)
    f.open_smile(a, w=26)
    # laugh lines at the eyes' outer corners
    (nx, ny), (fx, fy) = f.eye_points()
    a.strokes([curve([(nx - 44, ny + 2), (nx - 58, ny + 10)]), curve([(fx + 38, fy + 2), (fx + 50, fy + 10)])],
              FINE, P.SKIN[1])
    return a


# ---------------------------------------------------------------- 옥아재


def uncle(facing):
    a = portrait_canvas(facing)
    f = Face(355, 350, 196, 172)
    top = f.cy + f.ry - 30
    torso(a, 335, top, 315, UNCLE_SHIRT, shoulder=70)
    # the overalls' bib and straps
    bib = smooth_polygon([(204, top + 120), (470, top + 120), (482, H + 20), (194, H + 20)], corner=0.15)
    a.part(bib, P.UNCLE_OVERALL[0], shade=(P.UNCLE_OVERALL[1], 0.99, 0.96))
    a.part(rounded_rect(288, top + 160, 100, 64, 14), P.UNCLE_OVERALL[1], width=DETAIL)
    for x0, x1 in ((146, 216), (534, 460)):
        a.part(capsule((x0, top + 20), (x1, top + 130), 24), P.UNCLE_OVERALL[0], width=OUT - 4)
        a.part(circle(x1, top + 130, 14), P.BELL[0], width=FINE)
    neck(a, (f.mid - 30, top - 60), (f.mid - 34, top + 4), 60)
    # the white towel round the neck, one end hanging in front
    towel = smooth_polygon([(196, top - 14), (330, top + 30), (478, top - 16), (506, top + 26), (334, top + 84),
                            (166, top + 28)], corner=0.5)
    a.part(towel, TOWEL[0], shade=(TOWEL[1], 0.98, 0.8))
    a.part(smooth_polygon([(210, top + 24), (262, top + 44), (246, top + 166), (196, top + 156)], corner=0.35),
           TOWEL[0], shade=(TOWEL[1], 0.95, 0.93), width=OUT - 2)
    a.strokes([curve([(204, top + 134), (250, top + 142)]), curve([(206, top + 116), (252, top + 124)])],
              FINE, TOWEL[1])
    head(a, f)
    a.part(hair_cap(f.cx, f.cy, f.rx, f.ry, [(f.cx + f.rx, f.cy - 30), (f.cx, f.cy - 70),
                                             (f.cx - f.rx, f.cy - 20)]), P.ADULT_HAIR[0])
    f.ear(a)
    # straw hat: a wide brim, a round crown and a red band
    hy = f.cy - 118
    a.part(ellipse(f.cx + 4, hy, 318, 70), P.STRAW_HAT[0], shade=(P.STRAW_HAT[1], 0.98, 0.86))
    a.stroke(arc(f.cx + 4, hy, 268, 44, 20, 160), FINE, P.STRAW_HAT[1])
    crown = smooth_polygon([(f.cx - 156, hy - 8), (f.cx - 136, hy - 150), (f.cx - 20, hy - 192),
                            (f.cx + 112, hy - 172), (f.cx + 166, hy - 8)], corner=0.5)
    a.part(crown, P.STRAW_HAT[0], shade=(P.STRAW_HAT[1], 0.98, 0.95))
    a.part(Path().move((f.cx - 152, hy - 58)).cubic((f.cx - 60, hy - 30), (f.cx + 80, hy - 30), (f.cx + 162, hy - 58))
           .line((f.cx + 166, hy - 12)).cubic((f.cx + 80, hy + 12), (f.cx - 60, hy + 12), (f.cx - 156, hy - 12))
           .close(), HAT_BAND[0], width=DETAIL)
    f.eyes(a, 22, 30)
    f.cheeks(a, rx=40, ry=24, colour=SUNBURN)
    x, y = f.mouth_point()
    f.open_smile(a, w=44, h=46)
    mous = smooth_polygon([(x - 92, y + 2), (x - 50, y - 46), (x, y - 34), (x + 48, y - 48), (x + 94, y - 4),
                           (x + 44, y - 12), (x, y - 6), (x - 46, y - 10)], corner=0.55)
    a.part(mous, P.ADULT_HAIR[0], shade=(P.ADULT_HAIR[1], 0.96, 0.85), width=DETAIL)
    (nx, ny), (fx, fy) = f.eye_points()
    a.strokes([curve([(nx - 30, ny - 56), (nx, ny - 68), (nx + 28, ny - 58)]),
               curve([(fx - 24, fy - 58), (fx, fy - 68), (fx + 26, fy - 56)])], 15)
    return a


# ---------------------------------------------------------------- 역무원


def attendant(facing):
    a = portrait_canvas(facing)
    f = Face(360, 330, 192, 174)
    top = f.cy + f.ry - 24
    torso(a, 335, top, 275, NAVY, shoulder=56)
    a.part(smooth_polygon([(278, top - 8), (402, top - 8), (340, top + 150)], corner=0.25), SHIRT[0], width=OUT - 4)
    a.part(smooth_polygon([(324, top + 24), (356, top + 24), (370, top + 130), (340, top + 162), (310, top + 130)],
                          corner=0.3), P.BOOTS[0], shade=(P.BOOTS[1], 0.95, 0.9), width=DETAIL - 1)
    neck(a, (f.mid - 30, top - 70), (f.mid - 34, top + 4), 48)
    for s in (-1, 1):
        a.part(smooth_polygon([(340 + s * 62, top - 12), (340 + s * 116, top + 4), (340 + s * 40, top + 150)],
                              corner=0.3), NAVY[1], width=OUT - 4)
    a.part(star(470, top + 110, 32, 16), P.BELL[0], shade=(P.BELL[1], 0.95, 0.88), width=DETAIL - 2)
    for y in (top + 200, top + 266):
        a.part(circle(340, y, 12), P.BELL[0], width=FINE)
    head(a, f)
    a.part(hair_cap(f.cx, f.cy, f.rx, f.ry, [(f.cx + f.rx * 1.03, f.cy - 4), (f.mid + 46, f.cy - 64),
                                             (f.cx - f.rx * 0.4, f.cy - 76), (f.cx - f.rx * 1.02, f.cy + 10)]),
           P.ADULT_HAIR[0], shade=(P.ADULT_HAIR[1], 0.985, 0.96))
    f.ear(a)
    # the uniform cap: a short peak over the face, the crown and its band
    cy = f.cy - 112
    a.part(smooth_polygon([(f.cx - 150, cy - 4), (f.cx + 200, cy - 10), (f.cx + 252, cy + 28), (f.cx + 60, cy + 44),
                           (f.cx - 130, cy + 30)], corner=0.5), "#2a2f45", width=OUT - 2)
    a.part(smooth_polygon([(f.cx - 196, cy), (f.cx - 214, cy - 120), (f.cx + 20, cy - 162),
                           (f.cx + 222, cy - 130), (f.cx + 196, cy)], corner=0.45), NAVY[0], shade=(NAVY[1], 0.98, 0.93))
    a.part(rounded_rect(f.cx - 198, cy - 44, 396, 54, 22), NAVY[1], width=OUT - 2)
    a.part(circle(f.cx + 64, cy - 88, 30), P.BELL[0], shade=(P.BELL[1], 0.95, 0.85), width=DETAIL - 1)
    a.fill(star(f.cx + 64, cy - 89, 18, 8), P.BELL[1])
    f.eyes(a, 22, 31)
    f.cheeks(a)
    f.open_smile(a, w=26)
    return a


PEOPLE = {"엄마": mother, "아빠": father, "할머니": grandmother, "옥아재": uncle, "역무원": attendant}


def build(files):
    for stem, draw in {**PEOPLE, **ui_portrait_animals.CREATURES}.items():
        files[f"{DIR}/portrait_{stem}.svg"] = draw(FACING).svg(f"{stem}, dialogue portrait, facing {FACING}")
