"""The riverside at night (chapter 4's story scenes) and the firefly game.

The story scenes reuse the riverside by day as their ground and lay the
night over it with a blue-violet veil (`night_tint`) drawn in front of the
ground and the figures; what glows (the fireflies, the river's shimmer, the
garden lights, the night flowers, the old turtle's halo) is drawn in front
of the veil, so it stays the only warm light. The firefly game has its own
night picture, plates of lily-pad green and fireflies that are dark or lit.
Every picture uses the palette; glows are flat discs at low opacity.
"""

import math

import palette as P
from svgkit import Path, capsule, circle, curve, ellipse, polygon, rounded_rect, smooth_polygon
from world_kit import WorldCanvas, blob, flower, merge, rng, tuft

GLOW = P.BELL              # a firefly's light, the lanterns' flames
GLOW_PALE = P.CORN_HUSK    # the soft halo round a light
NIGHT = P.ROOF_TILE        # the night sky of the title page and of the game
LEAF = P.CORN_LEAF
PETAL = ("#ffd0dc", "#f4aebf")  # the lily flowers of the day riverside


def halo(c, cx, cy, r, colour=GLOW_PALE[0], rings=(1.0, 0.72, 0.46), opacity=0.22):
    for k in rings:
        c.fill(circle(cx, cy, r * k), colour, opacity=opacity)


def firefly_body(c, cx, cy, s, lit):
    """A round little beetle seen from above, head up, tail glowing (or not)."""
    if lit:
        halo(c, cx, cy + 14 * s, 58 * s)
    wings = [ellipse(cx - 15 * s, cy - 6 * s, 12 * s, 20 * s), ellipse(cx + 15 * s, cy - 6 * s, 12 * s, 20 * s)]
    c.parts(wings, P.WHITE, width=3.5 * s)
    c.part(ellipse(cx, cy + 16 * s, 15 * s, 17 * s), GLOW[0] if lit else P.STONE[1], width=4.5 * s)
    if lit:
        c.fill(ellipse(cx - 4 * s, cy + 11 * s, 6 * s, 7 * s), P.WHITE)
    c.shaded(ellipse(cx, cy - 4 * s, 13 * s, 14 * s), P.TOGGLE, width=4.5 * s)
    c.part(circle(cx, cy - 20 * s, 9 * s), P.DOG_NOSE[0], width=4 * s)
    c.strokes([curve([(cx - 4 * s, cy - 27 * s), (cx - 10 * s, cy - 38 * s), (cx - 16 * s, cy - 40 * s)]),
               curve([(cx + 4 * s, cy - 27 * s), (cx + 10 * s, cy - 38 * s), (cx + 16 * s, cy - 40 * s)])], 3.5 * s)
    c.fills([circle(cx - 4 * s, cy - 21 * s, 2.6 * s), circle(cx + 4 * s, cy - 21 * s, 2.6 * s)], P.WHITE)


# ---------------------------------------------------------------- story


def draw_night_tint():
    c = WorldCanvas(200, 112)
    c.fill(polygon([(0, 0), (200, 0), (200, 112), (0, 112)]), "#2b2f6e")
    return c


def draw_firefly():
    c = WorldCanvas(140, 140)
    firefly_body(c, 70, 66, 0.9, True)
    return c


def draw_river_glow():
    """The river's shimmer under the fireflies: a long band of soft light
    with glints, 24 x 3 units."""
    w, h = 2400, 300
    c = WorldCanvas(w, h, compact=True)
    r = rng("river_glow")
    for k, opacity in ((1.0, 0.16), (0.8, 0.2), (0.55, 0.24)):
        c.fill(ellipse(w / 2, h / 2, w / 2 * k, h / 2 * k), GLOW_PALE[0], opacity=opacity)
    glints = [curve([(x, y), (x + 40, y - 8), (x + 80, y)])
              for x, y in ((r.uniform(200, w - 280), r.uniform(110, 190)) for _ in range(18))]
    c.strokes(glints, 6, GLOW[0])
    return c


def draw_garden_light():
    """A little stone lantern on the bank with a warm flame, pivot at its foot."""
    c = WorldCanvas(160, 260)
    halo(c, 80, 96, 78, GLOW[0], opacity=0.2)
    c.ground_shadow(80, 250, 44, 9)
    c.shaded(rounded_rect(56, 150, 48, 100, 10), P.STONE, width=6)
    c.shaded(rounded_rect(36, 138, 88, 22, 10), P.STONE, width=6)
    c.shaded(rounded_rect(44, 66, 72, 74, 14), P.STONE, width=6)
    c.part(rounded_rect(60, 82, 40, 44, 10), GLOW[0], width=5)
    c.fill(smooth_polygon([(80, 88), (92, 112), (80, 122), (68, 112)], corner=0.5), P.WHITE)
    c.shaded(smooth_polygon([(24, 70), (80, 26), (136, 70)], corner=0.3), P.STONE, width=6)
    c.part(circle(80, 24, 10), P.STONE[0], width=5)
    return c


def draw_night_flower():
    """A night flower that opens glowing, on its stem, pivot at the foot."""
    c = WorldCanvas(160, 220)
    halo(c, 80, 70, 74, PETAL[0], opacity=0.2)
    c.part(capsule((80, 214), (80, 96), 6, 5), LEAF[1], width=4.5)
    c.shaded_many([smooth_polygon([(80, 190), (40, 160), (46, 140), (80, 168)], corner=0.5),
                   smooth_polygon([(80, 176), (120, 146), (114, 126), (80, 154)], corner=0.5)], LEAF, width=4.5)
    c.part(flower(80, 70, 34, petals=6), PETAL[0], width=5)
    c.part(circle(80, 70, 16), GLOW[0], width=4.5)
    c.fill(circle(75, 65, 5), P.WHITE)
    return c


def draw_moon():
    """The moon in the night sky, a soft halo round it (its light breathes)."""
    c = WorldCanvas(220, 220)
    halo(c, 110, 110, 104, P.RAINCOAT_TRIM[0], rings=(1.0, 0.8, 0.62), opacity=0.2)
    c.part(circle(110, 110, 52), P.RAINCOAT_TRIM[0], width=6)
    c.fills([circle(92, 96, 10), circle(124, 126, 7), circle(128, 92, 5)], P.RAINCOAT_TRIM[1])
    return c


def draw_turtle_glow():
    c = WorldCanvas(400, 300)
    halo(c, 200, 170, 140, GLOW_PALE[0], rings=(1.0, 0.78, 0.56), opacity=0.18)
    return c


def title_landscape(c, r):
    """The chapter 4 title page's picture: the river at night under the
    moon, the fireflies over the water and the reeds of the bank."""
    from world_title import HEIGHT as TH, MARGIN, WIDTH as TW
    inner = rounded_rect(MARGIN, MARGIN, TW - 2 * MARGIN, TH - 2 * MARGIN, 48)
    c.part(inner, NIGHT[1], width=9)
    c.fill(circle(1560, 230, 96), GLOW_PALE[0], opacity=0.25)
    c.part(circle(1560, 230, 70), P.RAINCOAT_TRIM[0], width=6)
    c.fill(circle(1590, 210, 52), NIGHT[1])  # the crescent
    stars = [flower(x, y, 9, petals=4, turn=0.4) for x, y in
             ((240, 180), (420, 300), (640, 170), (860, 260), (1120, 150), (1300, 320), (1760, 380), (330, 420))]
    c.fills(stars, P.RAINCOAT_TRIM[0])
    bottom = TH - MARGIN
    far = Path().move((MARGIN, 700)).cubic((500, 650), (900, 690), (1200, 670)).cubic((1500, 650), (1700, 690),
                                                                                       (TW - MARGIN, 680))
    far.line((TW - MARGIN, bottom)).line((MARGIN, bottom)).close()
    c.part(far, P.FATHER_TOP[1])
    water = Path().move((MARGIN, 770)).cubic((600, 730), (1100, 800), (TW - MARGIN, 760))
    water.line((TW - MARGIN, 900)).cubic((1300, 940), (700, 880), (MARGIN, 930)).close()
    c.part(water, P.DENIM[1], width=7)
    c.strokes([curve([(x, y), (x + 40, y - 10), (x + 80, y)]) for x, y in
               ((220, 840), (560, 810), (900, 860), (1340, 820), (1640, 870))], 5, GLOW_PALE[0])
    near = Path().move((MARGIN, 940)).cubic((600, 900), (1200, 950), (TW - MARGIN, 920))
    near.line((TW - MARGIN, bottom)).line((MARGIN, bottom)).close()
    c.part(near, P.FATHER_TOP[0])
    reeds = [capsule((x, 960), (x + 6, 780 - (k % 3) * 30), 7, 5) for k, x in enumerate((150, 180, 210, 1650, 1690, 1730))]
    c.shaded_many(reeds, LEAF, 0.9, 0.98, width=4)
    for x, y, s in ((420, 720, 1.0), (760, 640, 0.8), (1080, 720, 1.1), (1380, 600, 0.8), (1700, 700, 0.9),
                    (260, 560, 0.7)):
        halo(c, x, y, 60 * s, GLOW[0], opacity=0.22)
        c.part(circle(x, y, 12 * s), GLOW[0], width=4)


STORY = {
    "night_tint": (draw_night_tint, "the night's blue-violet veil, a flat colour scaled over the view"),
    "night_firefly": (draw_firefly, "a firefly glowing over the river, pivot at its middle"),
    "night_river_glow": (draw_river_glow, "the river's shimmer under the fireflies, 24 x 3 units, pivot at its middle"),
    "garden_light": (draw_garden_light, "a little stone lantern with its flame lit, pivot at the bottom centre"),
    "night_flower": (draw_night_flower, "a night flower open and glowing, pivot at the bottom centre"),
    "night_moon": (draw_moon, "the moon with its halo, for the night sky"),
    "turtle_glow": (draw_turtle_glow, "the faint glow round the old turtle, pivot at the bottom centre"),
}


# ---------------------------------------------------------------- the firefly game

GAME_W, GAME_H = 1920, 1080
# the board's grid: columns and spacing (px) by the number of fireflies on it
GRIDS = {9: (3, 260), 16: (4, 210), 25: (5, 180)}
PLATE = 1000


def grid_points(count):
    """Where the k-th firefly (k from 1) of a plate of `count` sits, in world
    units from the plate's middle (row by row from the top left)."""
    cols, step = GRIDS[count]
    half = (cols - 1) / 2
    return [((col - half) * step / 100, (half - row) * step / 100) for row in range(cols) for col in range(cols)]


def draw_game_back():
    c = WorldCanvas(GAME_W, GAME_H, compact=True)
    r = rng("ch4_back")
    c.fill(polygon([(0, 0), (GAME_W, 0), (GAME_W, GAME_H), (0, GAME_H)]), NIGHT[1])
    stars = [circle(r.uniform(40, GAME_W - 40), r.uniform(30, 300), r.uniform(3, 6)) for _ in range(30)]
    c.fills(stars, P.RAINCOAT_TRIM[0])
    far = Path().move((0, 380)).cubic((500, 330), (1300, 400), (GAME_W, 350)).line((GAME_W, GAME_H)).line((0, GAME_H)).close()
    c.part(far, P.FATHER_TOP[1])
    water = Path().move((0, 470)).cubic((600, 430), (1300, 500), (GAME_W, 450)).line((GAME_W, 1080)).line((0, 1080)).close()
    c.part(water, P.DENIM[1], width=7)
    c.strokes([curve([(x, y), (x + 50, y - 12), (x + 100, y)])
               for x, y in ((r.uniform(40, GAME_W - 140), r.uniform(540, 1040)) for _ in range(22))], 5, P.DENIM[0])
    reeds = []
    for x0 in (30, 90, 1760, 1830):
        for k in range(4):
            reeds.append(capsule((x0 + k * 14, 1090), (x0 + k * 14 + (k - 1.5) * 12, 760 + (k % 2) * 60), 8, 5))
    c.shaded_many(reeds, LEAF, 0.9, 0.98, width=4)
    return c


def draw_plate(badge):
    """A round lily pad that holds the fireflies; the example plate wears an
    eye (watch), the game plate a pointing hand's dot (your turn)."""
    c = WorldCanvas(PLATE, PLATE)
    m = PLATE / 2
    pad = Path().move((m, m))
    steps = 40
    for k in range(steps + 1):
        a = math.radians(-70 + k * (340 / steps))
        pad.line((m + (m - 12) * math.cos(a), m - (m - 12) * math.sin(a)))
    pad.close()
    c.shaded(pad, LILY, 0.97, 0.94, width=8)
    c.strokes([curve([(m, m), (m + (m - 70) * math.cos(math.radians(a)), m - (m - 70) * math.sin(math.radians(a)))])
               for a in (30, 110, 160, 210, 250, 330)], 5, LILY[1])
    if badge == "eye":
        c.part(smooth_polygon([(40, 70), (90, 36), (140, 70), (90, 104)], corner=0.6), P.WHITE, width=5)
        c.fill(circle(90, 70, 18), P.INK)
        c.fill(circle(84, 64, 6), P.WHITE)
    else:
        c.part(circle(90, 70, 40), P.UI_ACCENT[0], width=5)
        c.fill(circle(90, 70, 16), P.WHITE)
    return c


LILY = ("#6cc06a", "#52a152")


def draw_game_fly(lit):
    c = WorldCanvas(180, 180)
    c.fill(circle(90, 90, 84), NIGHT[0], opacity=0.55)  # the spot it sits on: a target to touch
    firefly_body(c, 90, 86, 1.3, lit)
    return c


def draw_timer(part):
    """The firefly game's timer, standing on the left: a glass jar whose
    light (the fill) sinks as the time runs out."""
    if part == "back":
        c = WorldCanvas(150, 760)
        c.part(rounded_rect(20, 60, 110, 680, 48), NIGHT[0], width=7)
        c.shaded(rounded_rect(34, 18, 82, 50, 16), P.WOOD, width=6)
        firefly_body(c, 75, 700, 0.7, True)
        return c
    c = WorldCanvas(70, 560)
    c.part(rounded_rect(4, 4, 62, 552, 28), GLOW[0], width=4)
    c.fill(rounded_rect(14, 20, 14, 500, 7), P.WHITE, opacity=0.7)
    return c


def draw_success():
    c = WorldCanvas(420, 380)
    halo(c, 210, 190, 150, GLOW[0], opacity=0.22)
    firefly_body(c, 210, 190, 3.0, True)
    c.fills([flower(x, y, 16, petals=4, turn=0.4) for x, y in ((60, 70), (360, 80), (70, 270), (350, 260))],
            P.RAINCOAT_TRIM[0])
    return c


def draw_stage_light(lit):
    c = WorldCanvas(100, 100)
    if lit:
        halo(c, 50, 50, 48, GLOW[0], opacity=0.3)
    c.part(circle(50, 50, 26), GLOW[0] if lit else P.STONE[1], width=5)
    if lit:
        c.fill(circle(42, 42, 8), P.WHITE)
    return c


def draw_card_picture():
    """How to play: fireflies light one after another on the plate (1, 2, 3
    shown by dots), then the same ones are touched in the same order."""
    c = WorldCanvas(1000, 460)
    c.part(rounded_rect(10, 10, 980, 440, 40), P.UI_PANEL[0], width=7)
    for plate_x, lit_all in ((250, True), (750, False)):
        c.part(circle(plate_x, 230, 190), LILY[0], width=7)
        for k, (dx, dy) in enumerate(((-90, -60), (60, -80), (0, 80))):
            firefly_body(c, plate_x + dx, 230 + dy, 0.8, lit_all or k == 0)
            dots = [circle(plate_x + dx - 10 * k + j * 20, 230 + dy + 44, 6) for j in range(k + 1)]
            c.fills(dots, P.INK)
    arrow = Path().move((460, 200)).line((520, 200)).line((520, 176)).line((560, 220)).line((520, 264)).line(
        (520, 240)).line((460, 240)).close()
    c.part(arrow, P.UI_ACCENT[0], width=5)
    return c


GAME = {
    "ch4_back": (draw_game_back, "the firefly game's night by the river, full screen"),
    "ch4_plate_example": (lambda: draw_plate("eye"), "the example plate: a lily pad with an eye, pivot at its middle"),
    "ch4_plate_game": (lambda: draw_plate("hand"), "the game plate: a lily pad with an orange dot, pivot at its middle"),
    "ch4_fly_off": (lambda: draw_game_fly(False), "a firefly of the game, dark"),
    "ch4_fly_on": (lambda: draw_game_fly(True), "a firefly of the game, lit"),
    "ch4_success": (draw_success, "a stage solved: a big happy firefly with sparkles"),
    "ch4_timer_back": (lambda: draw_timer("back"), "the timer's jar"),
    "ch4_timer_fill": (lambda: draw_timer("fill"), "the timer's light, drained from the top"),
    "ch4_stage_off": (lambda: draw_stage_light(False), "a stage light, off"),
    "ch4_stage_on": (lambda: draw_stage_light(True), "a stage light, on"),
    "ch4_card_picture": (draw_card_picture, "how to play the firefly game, in pictures"),
}
