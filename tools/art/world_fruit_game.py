"""The bird-and-fruit game's pictures: the field below grandmother's tree
(one screen, 35.5 x 20 units at 54 pixels per unit), the three birds that
carry the fruit in two wing beats each (the egret "backro", the cuckoo and
the swallow "jebi"; sprite names "backro11" ... "jebi22"), the turtle that
the swallow carries once, the child's basket, the stage progress pictures and
the title card's picture of how to play.

Birds face right and have their pivot at their middle; the fruit they carry
hangs from their feet (the game's drop point).
"""

import palette as P
from svgkit import Affine, Path, capsule, circle, curve, ellipse, polygon, rounded_rect, smooth_polygon
from world_hut import FRUIT, LEAF, fruit_shape, draw_basket
from world_kit import WorldCanvas, flower, rng, scallop, tuft

FIELD_W, FIELD_H = 1920, 1080
FIELD_PX = 54                       # pixels per unit of the field
GROUND_Y = 1080 - (-7.0 + 10) * 54  # the ground line (world y -7) in picture pixels

EGRET = ("#fdfaf2", "#e6dfcf")
EGRET_BILL = ("#f2b33a", "#d69421")
CUCKOO = ("#8e96a6", "#707889")
CUCKOO_BELLY = ("#f3efe4", "#ddd6c4")
SWALLOW = ("#2e3f6e", "#223058")
SWALLOW_THROAT = ("#d9583f", "#b9432f")


def draw_field():
    """Sky above, grandmother's tree on the left and the hut on the right,
    grass below the ground line."""
    c = WorldCanvas(FIELD_W, FIELD_H, compact=True)
    r = rng("fruit field")
    c.fill(polygon([(0, 0), (FIELD_W, 0), (FIELD_W, FIELD_H), (0, FIELD_H)]), P.SKY[0])
    for x, y, s in ((300, 140, 1.0), (900, 90, 0.8), (1500, 170, 1.1)):
        cloud = [ellipse(x, y, 120 * s, 40 * s), circle(x - 50 * s, y - 20 * s, 46 * s), circle(x + 40 * s, y - 26 * s, 56 * s)]
        c.fills(cloud, P.WHITE)
    c.shaded(ellipse(960, GROUND_Y + 60, 1300, 230), P.GRASS, 0.99, 0.9)
    # the tree the birds take the fruit from, left, and the hut, right
    c.shaded(capsule((150, GROUND_Y), (170, GROUND_Y - 380), 40, 28), P.TOGGLE, 0.9, 0.97)
    c.shaded(scallop(170, GROUND_Y - 470, 230, 170, 14, r=r), LEAF, 0.97, 0.9)
    for x, y in ((90, 500), (200, 430), (260, 540), (120, 380), (300, 450)):
        fruit_shape(c, x, y - 60, 18)
    hx = 1720
    c.shaded(rounded_rect(hx - 170, GROUND_Y - 190, 340, 190, 10), P.WOOD, 0.96, 0.92)
    c.shaded(smooth_polygon([(hx - 230, GROUND_Y - 170), (hx, GROUND_Y - 360), (hx + 230, GROUND_Y - 170)],
                            corner=0.3), P.STRAW_HAT, 0.97, 0.86)
    c.part(rounded_rect(hx - 40, GROUND_Y - 130, 80, 130, 6), P.HOLE, width=5)
    c.fill(polygon([(0, GROUND_Y), (FIELD_W, GROUND_Y), (FIELD_W, FIELD_H), (0, FIELD_H)]), P.GRASS[0])
    c.stroke(curve([(0, GROUND_Y), (FIELD_W, GROUND_Y)]), 6)
    c.strokes([tuft(r.uniform(0, FIELD_W), r.uniform(GROUND_Y + 20, FIELD_H - 10), r.uniform(14, 24))
               for _ in range(60)], 4, P.GRASS[1])
    c.fills([flower(r.uniform(0, FIELD_W), r.uniform(GROUND_Y + 30, FIELD_H - 20), 7, 5, r.uniform(0, 1))
             for _ in range(24)], P.WHITE)
    return c


BIRD_SIZE = 1.4             # the drawings below are made at 440 x 300 and written this much bigger
BIRD_W, BIRD_H = round(440 * BIRD_SIZE), round(300 * BIRD_SIZE)  # 100 px a unit; drawn at scale 0.6 or 0.7
FEET = (220, 230)           # where the fruit hangs (the middle is (220, 150))


def _bird_canvas():
    c = WorldCanvas(BIRD_W, BIRD_H)
    c.view = Affine.scale(BIRD_SIZE)
    return c


def _wing(c, up, colour, span=1.0):
    x, y = 200, 130
    if up:
        pts = [(x - 40, y + 10), (x - 120 * span, y - 110), (x + 10, y - 96), (x + 70, y)]
    else:
        pts = [(x - 40, y), (x - 140 * span, y + 70), (x + 20, y + 64), (x + 70, y + 10)]
    c.part(smooth_polygon(pts, corner=0.4), colour[0], width=5, shade=(colour[1], 0.96, 0.9))


def _eye(c, x, y, rad=9):
    c.fill(circle(x, y, rad), P.INK)
    c.fill(circle(x - rad * 0.3, y - rad * 0.35, rad * 0.35), P.WHITE)


def _feet_with_fruit(c, carrying):
    fx, fy = FEET
    c.strokes([curve([(fx - 10, fy - 40), (fx - 8, fy - 10)]), curve([(fx + 10, fy - 40), (fx + 8, fy - 10)])], 5,
              "#4a3a36")
    if carrying:
        fruit_shape(c, fx, fy + 30, 30)


def draw_egret(beat, carrying=True):
    """백로: a white egret with a long neck, yellow bill and black legs."""
    c = _bird_canvas()
    _feet_with_fruit(c, carrying)
    if beat == 1:
        _wing(c, True, EGRET, 1.2)
    c.shaded(ellipse(210, 150, 110, 50), EGRET, 0.98, 0.9)
    c.part(smooth_polygon([(110, 140), (40, 120), (40, 150), (110, 170)], corner=0.4), EGRET[0], width=5)
    c.part(capsule((290, 130), (330, 70), 20, 16), EGRET[0], width=5)
    c.shaded(circle(340, 62, 30), EGRET, 0.98, 0.9)
    c.part(polygon([(364, 56), (436, 70), (364, 76)]), EGRET_BILL[0], width=4)
    _eye(c, 348, 54)
    if beat == 2:
        _wing(c, False, EGRET, 1.2)
    return c


def draw_cuckoo(beat, carrying=True):
    """뻐꾸기: a grey cuckoo with a barred pale belly and a long tail."""
    c = _bird_canvas()
    _feet_with_fruit(c, carrying)
    if beat == 1:
        _wing(c, True, CUCKOO)
    c.part(smooth_polygon([(120, 140), (20, 150), (24, 176), (124, 166)], corner=0.3), CUCKOO[1], width=5)
    c.shaded(ellipse(220, 150, 100, 56), CUCKOO, 0.98, 0.9)
    c.part(ellipse(240, 172, 70, 30), CUCKOO_BELLY[0], width=4)
    c.strokes([curve([(200 + k * 20, 160), (206 + k * 20, 190)]) for k in range(4)], 3, CUCKOO[1])
    c.shaded(circle(320, 104, 44), CUCKOO, 0.98, 0.9)
    c.part(polygon([(358, 96), (404, 108), (358, 116)]), P.BELL[1], width=4)
    c.fill(circle(332, 94, 13), P.BELL[0])
    _eye(c, 334, 94, 7)
    if beat == 2:
        _wing(c, False, CUCKOO)
    return c


def draw_swallow(beat, carrying=True):
    """제비: a dark blue swallow with a red throat, a white belly and a
    forked tail."""
    c = _bird_canvas()
    _feet_with_fruit(c, carrying)
    if beat == 1:
        _wing(c, True, SWALLOW, 1.3)
    c.part(polygon([(140, 150), (30, 110), (80, 150), (20, 190), (140, 168)]), SWALLOW[0], width=5)
    c.shaded(ellipse(220, 150, 96, 44), SWALLOW, 0.98, 0.9)
    c.part(ellipse(236, 168, 66, 24), P.WHITE, width=4)
    c.shaded(circle(310, 124, 38), SWALLOW, 0.98, 0.9)
    c.part(ellipse(326, 146, 24, 14), SWALLOW_THROAT[0], width=3.5)
    c.part(polygon([(344, 118), (378, 126), (344, 134)]), "#4a3a36", width=3.5)
    _eye(c, 322, 114, 8)
    if beat == 2:
        _wing(c, False, SWALLOW, 1.3)
    return c


def draw_turtle():
    """남생이, tucked up as the swallow drops it: 2.4 units."""
    c = WorldCanvas(240, 200)
    c.view = Affine.scale(2, 2)
    c.parts([ellipse(x, y, 14, 10) for x, y in ((26, 70), (94, 70), (30, 40), (90, 40))], P.TURTLE_SKIN[0], width=4)
    c.shaded(circle(104, 44, 16), P.TURTLE_SKIN, 0.96, 0.9, width=4)
    c.fill(circle(108, 40, 4), P.INK)
    shell = ellipse(60, 56, 44, 32)
    c.shaded(shell, P.TURTLE_SHELL, 0.96, 0.86)
    c.strokes([curve([(36, 48), (60, 36), (84, 48)]), curve([(40, 66), (60, 76), (80, 66)]),
               curve([(60, 36), (60, 76)])], 3.5, P.TURTLE_SHELL[1])
    return c


def draw_stage_fruits(filled):
    """A stage's progress picture: a row of fruit in a basket, pale while
    empty; the game fills it from the left with each catch."""
    c = WorldCanvas(300, 140)
    body = smooth_polygon([(20, 60), (280, 60), (250, 134), (50, 134)], corner=0.3)
    for k, x in enumerate((70, 120, 170, 220)):
        if filled:
            fruit_shape(c, x, 48, 24)
        else:
            c.part(circle(x, 48, 24), "#f3e2d8", width=4)
    c.part(body, P.STRAW_HAT[0] if filled else "#efe3c8", width=5)
    c.strokes([curve([(34, 88), (266, 88)]), curve([(42, 112), (258, 112)])], 3.5, P.STRAW_HAT[1])
    return c


def draw_card_picture():
    """How to play, in one picture: a bird with a fruit flies over the
    child's basket; the hand taps the dog, the dog barks, the fruit falls
    into the basket."""
    c = WorldCanvas(900, 520)
    c.part(rounded_rect(6, 6, 888, 508, 36), P.SKY[0], width=6)
    c.fill(rounded_rect(10, 380, 880, 130, 30), P.GRASS[0])
    egret = draw_cuckoo(1, carrying=False)
    # the bird, drawn small at the top, and the fruit's way down into the basket
    c.items.append(f'<g transform="translate(300 20) scale(0.5)">{"".join(egret.items)}</g>')
    c.strokes([curve([(454, 250 + k * 36), (454, 266 + k * 36)]) for k in range(4)], 6, P.INK_SOFT)
    fruit_shape(c, 454, 230, 26)
    basket = draw_basket(False)
    c.items.append(f'<g transform="translate(360 300) scale(0.95)">{"".join(basket.items)}</g>')
    # the dog's bark: lines out of a round ginger head
    c.shaded(circle(150, 360, 70), P.DOG_FUR, 0.96, 0.9)
    c.part(ellipse(185, 384, 36, 26), P.DOG_CREAM[0], width=4)
    c.fill(circle(212, 372, 10), P.DOG_NOSE[0])
    c.fill(circle(160, 340, 8), P.INK)
    c.parts([smooth_polygon([(100, 320), (96, 250), (140, 300)], corner=0.3),
             smooth_polygon([(170, 300), (196, 244), (206, 312)], corner=0.3)], P.DOG_EAR[0], width=5)
    c.strokes([curve([(236, 330), (270, 300)]), curve([(244, 360), (290, 356)]), curve([(236, 392), (272, 416)])], 7,
              P.UI_ACCENT[1])
    return c


def draw_bark_lines():
    """Three short lines of a bark, drawn beside the dog's mouth: 1 unit."""
    c = WorldCanvas(100, 120)
    c.strokes([curve([(14, 30), (60, 6)]), curve([(20, 60), (86, 58)]), curve([(14, 90), (60, 114)])], 10,
              P.UI_ACCENT[1])
    return c


BIRDS = {
    "backro11": (lambda: draw_egret(1, False), "the egret, wings up"),
    "backro22": (lambda: draw_egret(2, False), "the egret, wings down"),
    "cuckoo11": (lambda: draw_cuckoo(1, False), "the cuckoo, wings up"),
    "cuckoo22": (lambda: draw_cuckoo(2, False), "the cuckoo, wings down"),
    "jebi11": (lambda: draw_swallow(1, False), "the swallow, wings up"),
    "jebi22": (lambda: draw_swallow(2, False), "the swallow, wings down"),
}
GAME = {
    "ch3_field": (draw_field, "the fruit game's field, 35.5 x 20 units at 54 px a unit, centred"),
    "ch3_turtle": (draw_turtle, "the turtle tucked up, falling"),
    "ch3_basket": (lambda: draw_basket(False), "the child's basket"),
    "ch3_stage_empty": (lambda: draw_stage_fruits(False), "a stage's progress picture, empty"),
    "ch3_stage_full": (lambda: draw_stage_fruits(True), "a stage's progress picture, full"),
    "ch3_card_picture": (draw_card_picture, "how to play the fruit game"),
    "ch3_bark_lines": (draw_bark_lines, "the lines of the dog's bark"),
}
