"""The mini-game library and the credits roll.

Library: the background (a picnic meadow under bunting), the game card
(320 x 380; its picture sits in x 40..280, y 36..276), one picture per
game (240 x 240) and the padlock laid over a game that has not been won
yet (180 x 220).

Credits: the spring meadow the roll begins over (its middle kept pale,
for the dark text) and the night road home it gives way to, with the corn
uncle's blue truck and its lights (its middle kept dark, for white text).
"""

import math

import palette as P
from svgkit import capsule, circle, curve, ellipse, polygon, rounded_rect, smooth_polygon
from ui_kit import Art, drop_shadow, heart, join, leaf, reverse, rng, sparkle, star

SCREEN_W, SCREEN_H = 1920, 1080
CARD = (320, 380)
ICON = 240
LOCK = (180, 220)
MEADOW = [("#bfe7f6", "#9dd3ea"), ("#a6d86e", "#8bc256"), ("#8fcf6c", "#6fb254")]
FLAGS = [P.RAINCOAT[0], P.UI_ACCENT[0], "#7cc45a", "#5bb0e0", P.GRANDMA_VEST[0], P.MOTHER_TOP[0]]
BLOSSOM = ("#ffd3df", "#f5b3c6")
NIGHT = ["#27305a", "#2e3a68", "#364577", "#3f5086"]
TRUCK = ("#4f8fd6", "#3a72b5")
HEADLIGHT = "#fff1b0"
FIREFLY = "#fff27a"


# ---------------------------------------------------------------- shared scenery


def rolling_ground(a, y, tone, wave, seed):
    r = rng(seed)
    pts = [(-20, y)]
    for x in range(120, SCREEN_W + 140, 240):
        pts.append((x, y + r.uniform(-wave, wave)))
    pts += [(SCREEN_W + 20, SCREEN_H + 20), (-20, SCREEN_H + 20)]
    a.shaded(smooth_polygon(pts, corner=0.6), tone, 1, 0.98)


def flowers(a, r, count, y0, y1, colours):
    for _ in range(count):
        x, y = r.uniform(20, SCREEN_W - 20), r.uniform(y0, y1)
        col = r.choice(colours)
        petals = [ellipse(x + 11 * math.cos(k * 1.2566), y + 11 * math.sin(k * 1.2566), 9, 9) for k in range(5)]
        a.union(petals, col, width=4)
        a.part(circle(x, y, 6), P.RAINCOAT[0], width=3)


def blossom_tree(a, x, ground, s):
    a.part(smooth_polygon([(x - 26 * s, ground), (x - 14 * s, ground - 220 * s), (x + 14 * s, ground - 220 * s),
                           (x + 26 * s, ground)], corner=0.3), P.WOOD[0], shade=(P.WOOD[1], 0.9, 1))
    puffs = [circle(x + dx * s, ground - 260 * s + dy * s, rr * s)
             for dx, dy, rr in ((-110, 20, 90), (0, -40, 110), (110, 20, 90), (-50, 60, 80), (60, 60, 80))]
    a.union(puffs, BLOSSOM)
    r = rng(f"blossom-{x}")
    a.fills([circle(x + r.uniform(-170, 170) * s, ground - 260 * s + r.uniform(-110, 90) * s, 7 * s)
             for _ in range(24)], "#ff9fb8")


def butterfly(a, x, y, s, colour):
    for side in (-1, 1):
        a.part(ellipse(x + side * 20 * s, y - 10 * s, 20 * s, 16 * s), colour, width=4)
        a.part(ellipse(x + side * 16 * s, y + 12 * s, 13 * s, 11 * s), colour, width=4)
    a.part(capsule((x, y - 18 * s), (x, y + 20 * s), 5 * s), P.INK, width=3)


# ---------------------------------------------------------------- the library


def library_background():
    a = Art(SCREEN_W, SCREEN_H)
    a.fill(rounded_rect(-10, -10, SCREEN_W + 20, SCREEN_H + 20, 0), MEADOW[0][0])
    a.fill(rounded_rect(-10, 620, SCREEN_W + 20, 80, 0), MEADOW[0][1])
    for cx, cy, w in ((260, 150, 300), (1460, 110, 360), (600, 250, 180)):
        a.union([ellipse(cx + dx * w, cy + dy * w, k * w, k * w * 0.8)
                 for dx, dy, k in ((-0.3, 0.05, 0.22), (-0.08, -0.1, 0.28), (0.18, -0.04, 0.24), (0.36, 0.06, 0.17))],
                ("#fffaf0", "#f0e6d8"), width=6)
    rolling_ground(a, 660, MEADOW[1], 26, "library-far")
    blossom_tree(a, 160, 760, 1.0)
    blossom_tree(a, 1780, 740, 0.9)
    rolling_ground(a, 800, MEADOW[2], 18, "library-near")
    flowers(a, rng("library-flowers"), 40, 860, 1060, [P.BOOTS[0], P.RAINCOAT[0], "#ffffff", P.GRANDMA_VEST[0]])
    # bunting across the top
    a.stroke(curve([(-20, 20), (480, 70), (960, 34), (1440, 70), (1940, 20)]), 6)
    for k in range(22):
        t = k / 21
        x = -20 + 1960 * t
        y = 20 + 44 * math.sin(math.pi * (t * 4 % 1)) + 4
        a.part(polygon([(x - 26, y - 6), (x + 26, y - 6), (x, y + 46)]), FLAGS[k % len(FLAGS)], width=5)
    return a


def library_card():
    a = Art(*CARD)
    w, h = CARD
    body = rounded_rect(10, 8, w - 20, h - 24, 40)
    drop_shadow(a, body, dy=12)
    a.shaded(body, P.UI_PANEL, 0.985, 0.96)
    a.part(rounded_rect(34, 30, w - 68, ICON + 12, 28), "#ffffff", width=5)
    a.shaded(rounded_rect(30, h - 82, w - 60, 44, 22), P.UI_ACCENT, 0.98, 0.85, width=5)
    a.part(polygon([(w / 2 - 20, h - 74), (w / 2 + 22, h - 60), (w / 2 - 20, h - 46)]), "#fffaf0", width=4)
    return a


def icon_canvas():
    a = Art(ICON, ICON, outline=6.0)
    return a


def icon_stones():
    """The stepping stones: the stream, three stones, the turtle's back among them."""
    a = icon_canvas()
    a.shaded(rounded_rect(0, 60, ICON, 180, 30), P.WATER, 1, 0.9)
    a.strokes([curve([(30, 110), (70, 100), (110, 110)]), curve([(140, 200), (180, 190), (220, 200)])], 5, "#bfe7f6")
    for x, y, rx in ((40, 170, 34), (130, 130, 30), (200, 175, 32)):
        a.shaded(ellipse(x, y, rx, rx * 0.55), P.STONE, 0.94, 0.8)
    a.shaded(ellipse(112, 198, 36, 20), P.TURTLE_SHELL, 0.95, 0.8)
    a.part(circle(150, 194, 10), P.TURTLE_SKIN[0], width=4)
    a.part(ellipse(130, 70, 16, 22), P.RAINCOAT[0], width=5)
    a.part(circle(130, 40, 16), P.SKIN[0], width=5)
    a.part(ellipse(118, 30, 8, 7), P.HAIR_CHILD[0], width=3)
    a.part(ellipse(142, 30, 8, 7), P.HAIR_CHILD[0], width=3)
    a.strokes([curve([(96, 96), (120, 92)]), curve([(166, 96), (140, 92)])], 4, P.INK_SOFT)
    return a


def icon_moles():
    """A mole peeking out of its hole, and the tap that catches it."""
    a = icon_canvas()
    a.shaded(rounded_rect(0, 150, ICON, 90, 20), P.SOIL, 1, 0.85)
    a.shaded(ellipse(120, 180, 86, 34), P.EARTH, 0.96, 0.8)
    a.fill(ellipse(120, 178, 62, 20), P.HOLE)
    a.shaded(smooth_polygon([(70, 180), (74, 96), (120, 64), (166, 96), (170, 180)], corner=0.6), P.MOLE_FUR, 0.97, 0.95)
    a.eyes_shine(102, 112, 7, 9)
    a.eyes_shine(138, 112, 7, 9)
    a.part(ellipse(120, 136, 16, 12), P.MOLE_NOSE[0], width=4)
    for s in (-1, 1):
        a.part(ellipse(120 + s * 46, 168, 18, 12), P.MOLE_PAW[0], width=4)
    a.fill(star(196, 56, 26, 12), P.RAINCOAT[0])
    a.stroke(star(196, 56, 26, 12), 4)
    return a


def icon_fruit():
    """A basket catching the red fruit that a little bird lets fall."""
    a = icon_canvas()
    a.fill(rounded_rect(0, 0, ICON, ICON, 30), "#e4f4fb")
    body = smooth_polygon([(46, 150), (194, 150), (176, 222), (64, 222)], corner=0.3)
    a.shaded(body, P.STRAW_HAT, 0.97, 0.85)
    a.strokes([curve([(54, 176), (186, 176)]), curve([(60, 200), (180, 200)])], 4, P.STRAW_HAT[1])
    for x, y in ((88, 146), (124, 140), (156, 148)):
        a.part(circle(x, y, 18), "#e8463c", width=5)
    a.part(circle(120, 86, 17), "#e8463c", width=5)
    a.strokes([curve([(120, 40), (120, 64)]), curve([(108, 50), (112, 66)]), curve([(132, 50), (128, 66)])], 4,
              P.INK_SOFT)
    a.shaded(ellipse(176, 40, 30, 20), ("#a4855a", "#8a6b44"), 0.95, 0.85)
    a.part(circle(200, 32, 13), "#a4855a", width=4)
    a.fill(circle(204, 29, 3.5), P.INK)
    a.part(polygon([(212, 32), (226, 36), (212, 40)]), P.RAINCOAT[0], width=3)
    return a


def icon_fireflies():
    """Three fireflies lit one after the other over the night water."""
    a = icon_canvas()
    a.part(rounded_rect(4, 4, ICON - 8, ICON - 8, 34), NIGHT[1])
    a.fill(rounded_rect(10, 170, ICON - 20, 60, 20), NIGHT[3])
    for k, (x, y) in enumerate(((60, 130), (120, 80), (180, 120))):
        a.glow(x, y, 40 - k * 2, FIREFLY, rings=4, opacity=0.22)
        a.part(ellipse(x, y, 12, 10), FIREFLY, width=4)
        a.part(ellipse(x - 8, y - 10, 8, 6), "#dfe8ff", width=3)
        a.part(ellipse(x + 8, y - 10, 8, 6), "#dfe8ff", width=3)
    a.fills([circle(x, y, 3) for x, y in ((30, 30), (200, 40), (150, 24), (90, 36))], "#fffaf0")
    a.strokes([curve([(60, 150), (90, 172), (120, 150)]), curve([(120, 104), (150, 130), (180, 142)])], 3, "#fff6b0")
    return a


def icon_turtle():
    """The turtle digging its hole in the road, safe before the car comes."""
    a = icon_canvas()
    a.shaded(rounded_rect(0, 120, ICON, 120, 20), ("#9aa0ab", "#80868f"), 1, 0.9)
    for x in range(10, ICON, 70):
        a.part(rounded_rect(x, 176, 40, 10, 5), "#fff6c9", width=3)
    a.shaded(ellipse(120, 200, 70, 24), P.EARTH, 0.96, 0.8)
    a.fill(ellipse(120, 198, 50, 14), P.HOLE)
    a.shaded(smooth_polygon([(66, 190), (80, 140), (120, 124), (160, 140), (174, 190)], corner=0.6), P.TURTLE_SHELL,
             0.97, 0.9)
    a.strokes([curve([(96, 140), (106, 186)]), curve([(144, 140), (134, 186)]), curve([(80, 166), (160, 166)])], 4,
              P.TURTLE_SHELL[1])
    a.part(circle(186, 172, 20), P.TURTLE_SKIN[0], width=5)
    a.eyes_shine(192, 166, 4, 5)
    for dx in (-30, 40):
        a.part(ellipse(120 + dx, 92 - abs(dx) * 0.4, 12, 8), P.EARTH[0], width=3)
    a.part(ellipse(60, 70, 10, 7), P.EARTH[0], width=3)
    return a


def library_lock():
    """A padlock on a soft disc: this game opens once it is won in the story."""
    w, h = LOCK
    a = Art(w, h)
    a.fill(ellipse(w / 2, h / 2 + 10, 84, 90), "#3d2620", opacity=0.25)
    shackle = join([rounded_rect(w / 2 - 46, 24, 92, 120, 46), reverse(rounded_rect(w / 2 - 26, 44, 52, 110, 26))])
    a.part(shackle, ("#c9cdd6"), width=6)
    a.shaded(rounded_rect(w / 2 - 66, 96, 132, 104, 26), P.BELL, 0.96, 0.88)
    a.part(circle(w / 2, 138, 14), P.INK, width=0.1)
    a.fill(rounded_rect(w / 2 - 6, 142, 12, 32, 6), P.INK)
    return a


# ---------------------------------------------------------------- the credits


def credit_spring():
    """Spring: a pale sky over a meadow of flowers, two blossom trees, the
    butterflies of the first day; the middle stays clear and light."""
    a = Art(SCREEN_W, SCREEN_H)
    a.fill(rounded_rect(-10, -10, SCREEN_W + 20, SCREEN_H + 20, 0), "#eaf7fc")
    a.fill(rounded_rect(-10, 600, SCREEN_W + 20, 200, 0), "#dff1f9")
    rolling_ground(a, 900, MEADOW[1], 18, "credit-far")
    blossom_tree(a, 110, 960, 1.1)
    blossom_tree(a, 1810, 950, 1.0)
    rolling_ground(a, 985, MEADOW[2], 10, "credit-near")
    flowers(a, rng("credit-flowers"), 40, 1010, 1075, [P.BOOTS[0], P.RAINCOAT[0], "#ffffff", BLOSSOM[0]])
    butterfly(a, 300, 240, 1.3, P.RAINCOAT[0])
    butterfly(a, 1640, 200, 1.1, BLOSSOM[0])
    for x, y in ((420, 120), (1500, 90), (180, 520), (1760, 560)):
        a.part(heart(x, y, 20), BLOSSOM[1], width=4)
    return a


def truck(a, x, ground, s):
    """The corn uncle's blue truck, seen from the side, its lights on."""
    a.fill(polygon([(x + 250 * s, ground - 70 * s), (x + 620 * s, ground - 120 * s), (x + 620 * s, ground - 10 * s),
                    (x + 250 * s, ground - 30 * s)]), HEADLIGHT, opacity=0.35)
    a.shaded(rounded_rect(x - 230 * s, ground - 120 * s, 290 * s, 90 * s, 14 * s), TRUCK, 0.98, 0.9)
    a.shaded(smooth_polygon([(x + 40 * s, ground - 30 * s), (x + 40 * s, ground - 200 * s), (x + 150 * s, ground - 200 * s),
                             (x + 230 * s, ground - 110 * s), (x + 250 * s, ground - 30 * s)], corner=0.25), TRUCK,
             0.98, 0.92)
    a.part(smooth_polygon([(x + 70 * s, ground - 120 * s), (x + 70 * s, ground - 180 * s), (x + 140 * s, ground - 180 * s),
                           (x + 196 * s, ground - 120 * s)], corner=0.2), "#fff1c4", width=5)
    # 푸실 and 보리 in the window, the corn basket on the back
    a.part(circle(x + 110 * s, ground - 140 * s, 20 * s), P.SKIN[0], width=4)
    a.part(ellipse(x + 96 * s, ground - 158 * s, 9 * s, 8 * s), P.HAIR_CHILD[0], width=3)
    a.part(ellipse(x + 124 * s, ground - 158 * s, 9 * s, 8 * s), P.HAIR_CHILD[0], width=3)
    a.part(ellipse(x - 140 * s, ground - 138 * s, 60 * s, 30 * s), P.STRAW_HAT[0], width=5)
    a.part(circle(x - 40 * s, ground - 150 * s, 26 * s), P.DOG_FUR[0], width=4)
    for ex in (-1, 1):
        a.part(polygon([(x - 40 * s + ex * 22 * s, ground - 166 * s), (x - 40 * s + ex * 10 * s, ground - 196 * s),
                        (x - 40 * s, ground - 172 * s)]), P.DOG_FUR[0], width=3)
    a.part(circle(x + 240 * s, ground - 70 * s, 12 * s), HEADLIGHT, width=4)
    for wx in (x - 150 * s, x + 150 * s):
        a.part(circle(wx, ground - 22 * s, 40 * s), "#3d3a44", width=6)
        a.part(circle(wx, ground - 22 * s, 16 * s), "#c9cdd6", width=4)


def credit_road():
    """The night road home: stars and the moon, dark hills, fireflies, and
    the blue truck with 푸실 and 보리 driving along; the middle stays dark."""
    a = Art(SCREEN_W, SCREEN_H)
    for k, colour in enumerate(NIGHT):
        a.fill(rounded_rect(-10, k * 200 - 10, SCREEN_W + 20, SCREEN_H + 20, 0), colour)
    a.part(circle(1640, 170, 80), "#fff4c2", width=6)
    a.fill(circle(1670, 150, 70), NIGHT[0])
    r = rng("credit-stars")
    for _ in range(60):
        x, y = r.uniform(20, SCREEN_W - 20), r.uniform(20, 600)
        a.fill(sparkle(x, y, r.uniform(5, 11)), "#fffaf0", opacity=0.9)
    rolling_ground(a, 890, ("#2c4a3a", "#243d30"), 24, "road-hills")
    a.shaded(rounded_rect(-10, 975, SCREEN_W + 20, 120, 0), ("#55565e", "#46474e"), 1, 0.9)
    a.fills([rounded_rect(x, 1030, 80, 12, 6) for x in range(40, SCREEN_W, 200)], "#fff1b0")
    truck(a, 300, 1050, 0.7)
    for _ in range(16):
        x, y = r.uniform(60, SCREEN_W - 60), r.uniform(860, 960)
        a.glow(x, y, 16, FIREFLY, rings=3, opacity=0.25)
        a.fill(circle(x, y, 4), FIREFLY)
    return a


LIBRARY = {
    "library_background": (library_background, "the mini-game library: a picnic meadow"),
    "library_card": (library_card, "a game card of the library"),
    "library_icon_stones": (icon_stones, "the stepping-stone game"),
    "library_icon_moles": (icon_moles, "the mole game"),
    "library_icon_fruit": (icon_fruit, "the bird-and-fruit game"),
    "library_icon_fireflies": (icon_fireflies, "the firefly game"),
    "library_icon_turtle": (icon_turtle, "the turtle's digging game"),
    "library_lock": (library_lock, "a game not won yet"),
}
CREDITS = {
    "credit_spring": (credit_spring, "the credits' spring meadow"),
    "credit_road": (credit_road, "the credits' night road home"),
}
