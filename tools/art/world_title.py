"""The title pages of the chapters, shown full screen before a chapter's first scene.

A picture-book page: a paper frame with flower corners round a little
summer landscape (grandmother's house on the hill, the persimmon tree, the
path) and, in the middle of the screen, an empty ribbon band on which the
game writes the chapter's name with its own font. A yellow butterfly sits
on the ribbon's corner: it is the one the child will follow.
"""

import math

import palette as P
from svgkit import Path, capsule, circle, ellipse, polygon, rounded_rect, smooth_polygon
import world_butterfly
from world_kit import WorldCanvas, flower, merge, rng, scallop, tuft

WIDTH, HEIGHT = 1920, 1080
MARGIN = 56
# the ribbon's empty band, where the chapter name goes (px)
BAND = (560, 450, 1360, 630)


def draw_title(scene=None, seed="title0"):
    """A chapter's title page; `scene` draws the chapter's little landscape
    (grandmother's house on the hill by default)."""
    c = WorldCanvas(WIDTH, HEIGHT, outline=8.0, compact=True)
    r = rng(seed)
    c.fill(polygon([(0, 0), (WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)]), P.UI_PANEL[0])
    inner = (MARGIN, MARGIN, WIDTH - 2 * MARGIN, HEIGHT - 2 * MARGIN)
    c.part(rounded_rect(*inner, 48), P.SKY[0], width=9)
    sun_and_clouds(c)
    (scene or landscape)(c, r)
    c.stroke(rounded_rect(*inner, 48), 9)
    frame(c, r)
    ribbon(c)
    world_butterfly.draw(c, BAND[2] - 40, BAND[1] - 34, 1.0)
    return c


def sun_and_clouds(c):
    cx, cy = 1560, 250
    angles = [2 * math.pi * k / 12 for k in range(12)]
    rays = [capsule((cx + 120 * math.cos(a), cy + 120 * math.sin(a)),
                    (cx + 160 * math.cos(a), cy + 160 * math.sin(a)), 9) for a in angles]
    c.parts(rays, P.BELL[0], width=5)
    c.shaded(circle(cx, cy, 90), P.BELL, 0.97, 0.92)
    for x, y, s in ((330, 230, 1.0), (760, 160, 0.7), (1180, 250, 0.8)):
        cloud = merge([ellipse(x, y, 110 * s, 44 * s), circle(x - 50 * s, y - 24 * s, 48 * s),
                       circle(x + 30 * s, y - 40 * s, 60 * s)])
        c.union([cloud], (P.WHITE,), width=7)


def landscape(c, r):
    bottom = HEIGHT - MARGIN
    far = Path().move((MARGIN, 700))
    far.cubic((400, 600), (700, 640), (980, 690)).cubic((1260, 740), (1500, 610), (WIDTH - MARGIN, 660))
    far.line((WIDTH - MARGIN, bottom)).line((MARGIN, bottom)).close()
    c.part(far, P.GRASS[1])
    near = Path().move((MARGIN, 820))
    near.cubic((500, 760), (900, 790), (1200, 800)).cubic((1500, 810), (1700, 770), (WIDTH - MARGIN, 790))
    near.line((WIDTH - MARGIN, bottom)).line((MARGIN, bottom)).close()
    c.part(near, P.GRASS[0])
    road = Path().move((905, bottom)).cubic((930, 880), (1400, 860), (1600, 770))
    road.line((1660, 770)).cubic((1480, 900), (1030, 920), (1035, bottom)).close()
    c.part(road, P.SOIL[0], width=6)
    little_house(c, 1640, 772)
    tree(c, 300, 850, r)
    c.strokes([tuft(r.uniform(120, 1800), r.uniform(860, 1000), r.uniform(16, 24)) for _ in range(40)],
              5, P.GRASS[1])
    spots = [(r.uniform(120, 860), r.uniform(880, 1000)) for _ in range(14)]
    spots += [(r.uniform(1120, 1800), r.uniform(860, 1000)) for _ in range(14)]
    cols = [P.WHITE, P.CHEEK, P.BOOTS[0]]
    for k, col in enumerate(cols):
        c.parts([flower(x, y, 8, turn=k) for i, (x, y) in enumerate(spots) if i % 3 == k], col, width=3.5)
    c.fills([circle(x, y, 5) for x, y in spots], P.BELL[0])


def little_house(c, x, y):
    """Grandmother's house, small and far, on the hill."""
    c.part(rounded_rect(x - 120, y - 70, 240, 80, 6), P.CREAM_SHIRT[0], width=6)
    c.part(rounded_rect(x - 40, y - 56, 80, 66, 4), P.WOOD[1], width=5)
    c.strokes([Path().move((x, y - 56)).line((x, y + 10))], 4, P.WOOD[0])
    for dx in (-84, 84):
        c.part(rounded_rect(x + dx - 24, y - 54, 48, 40, 4), P.WHITE, width=5)
    roof = smooth_polygon([(x - 180, y - 70), (x - 110, y - 150), (x + 110, y - 150), (x + 180, y - 70),
                           (x, y - 60)], corner=0.3)
    c.shaded(roof, P.ROOF_TILE, 0.99, 0.86)
    c.part(capsule((x - 112, y - 150), (x + 112, y - 150), 9), P.ROOF_TILE[1], width=5)


def tree(c, x, y, r):
    c.shaded(capsule((x, y), (x + 6, y - 150), 20, 14), P.TOGGLE, 0.86, 0.98)
    crown = scallop(x + 4, y - 210, 150, 110, 12, r=r)
    c.shaded(crown, P.FATHER_TOP, 0.97, 0.9)
    fruit = [(x - 80, y - 230), (x - 20, y - 280), (x + 60, y - 240), (x + 100, y - 190), (x - 60, y - 160),
             (x + 20, y - 180)]
    c.shaded_many([ellipse(fx, fy, 15, 13.5) for fx, fy in fruit], P.UI_ACCENT, 0.92, 0.86, width=4.5)


def frame(c, r):
    """Paper border with a soft inner line and a flower in every corner."""
    c.stroke(rounded_rect(MARGIN - 24, MARGIN - 24, WIDTH - 2 * MARGIN + 48, HEIGHT - 2 * MARGIN + 48, 64),
             4, P.INK_SOFT)
    dots = []
    x = MARGIN + 120
    while x < WIDTH - MARGIN - 100:
        dots += [circle(x, MARGIN - 24, 6), circle(x, HEIGHT - MARGIN + 24, 6)]
        x += 70
    y = MARGIN + 120
    while y < HEIGHT - MARGIN - 100:
        dots += [circle(MARGIN - 24, y, 6), circle(WIDTH - MARGIN + 24, y, 6)]
        y += 70
    c.parts(dots, P.UI_ACCENT[0], width=3.5)
    for cx, cy in ((MARGIN, MARGIN), (WIDTH - MARGIN, MARGIN), (MARGIN, HEIGHT - MARGIN),
                   (WIDTH - MARGIN, HEIGHT - MARGIN)):
        leaves = [ellipse(cx + 52 * math.cos(a), cy + 52 * math.sin(a), 30, 16) for a in (0.8, 2.35, 3.9, 5.5)]
        c.shaded_many(leaves, P.GRASS, 0.95, 0.8, width=5)
        c.part(flower(cx, cy, 22, petals=6, turn=0.3), P.CHEEK, width=5)
        c.part(circle(cx, cy, 15), P.BELL[0], width=4.5)


def ribbon(c):
    """The banner across the middle; its plain band carries the title."""
    x0, y0, x1, y1 = BAND
    h = y1 - y0
    for sgn, edge in ((-1, x0), (1, x1)):
        tail = polygon([(edge - sgn * 30, y0 + 40), (edge + sgn * 130, y0 + 40), (edge + sgn * 80, y0 + 40 + h / 2),
                        (edge + sgn * 130, y1 + 40), (edge - sgn * 30, y1 + 40)])
        c.shaded(smooth_polygon(tail.sample()[:5], corner=0.15), P.UI_ACCENT, 0.99, 0.9)
        c.part(polygon([(edge, y1 - 4), (edge - sgn * 30, y1 + 40), (edge, y1 + 40)]), P.UI_ACCENT[1], width=6)
    c.shaded(rounded_rect(x0, y0, x1 - x0, h, 24), P.UI_PANEL, 0.99, 0.94, width=9)
    c.stroke(rounded_rect(x0 + 22, y0 + 20, x1 - x0 - 44, h - 40, 14), 3.5, P.INK_SOFT)
