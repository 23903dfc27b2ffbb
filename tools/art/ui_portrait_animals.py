"""Dialogue portraits of the creatures: the old turtle 남생이, the river
creatures 조개, 달팽이, 다슬기 and 우렁이, the mole 두더지, the sparrows 참새,
the magpie 까치 and the fireflies 반딧불이. Same frame, line and face
language as the people's portraits; each sits on a little bit of its own
ground (sand, a reed, a wet stone, a molehill, a branch) so the bust does
not float.
"""

import palette as P
from svgkit import Path, capsule, circle, curve, ellipse, polygon, smooth_polygon
from ui_kit import arc, join, leaf, sparkle, spiral
from ui_portrait_kit import DETAIL, FINE, H, OUT, Face, portrait_canvas
from ui_speakers import (CLAM, FIREFLY_GLOW, MAGPIE, MAGPIE_WING, MOLE_FUR, MOLE_NOSE, SHELL_BROWN,
                         SHELL_DARK, SHELL_ORANGE, SNAIL_SKIN, SPARROW, SPARROW_CAP)

SHELL_PLATE = ("#8dcc8a", "#72b470")
NECK_STRIPE = "#f3d65a"
SAND = P.SOIL
STONE = ("#b9b3ad", "#9d968f")
REED = ("#7fbf5a", "#63a243")
BUBBLE = "#d9f1fb"
MOLE_MUZZLE = ("#a29dae", "#8b8697")
MOLE_PAW = ("#f7c4c4", "#e6a3a6")
BELLY = ("#fff1dc", "#f0dcc0")
FIREFLY_HEAD = ("#f59a5a", "#dc7c3c")
FIREFLY_WING = ("#4d4166", "#3b3150")
WING_GLASS = "#eef7ff"
BRANCH = P.WOOD
FRUIT = P.BOOTS
LEAF = P.GRASS


def ground_mound(a, colour, cx=350, top=700, rx=420):
    a.part(ellipse(cx, top + 150, rx, 160), colour[0], shade=(colour[1], 0.99, 0.9))


# ---------------------------------------------------------------- 남생이


def turtle(facing):
    a = portrait_canvas(facing)
    # the high shell behind, its front rim towards the face
    shell = Path().move((-40, H + 30)).cubic((-40, 380), (560, 330), (600, H + 30)).close()
    a.part(shell, P.TURTLE_SHELL[0], shade=(P.TURTLE_SHELL[1], 0.99, 0.96))
    plates = [smooth_polygon([(x - 70, y + 40), (x - 50, y - 40), (x + 50, y - 44), (x + 74, y + 36), (x, y + 76)],
                             corner=0.45) for x, y in ((110, 580), (290, 540), (60, 740), (250, 710), (450, 690))]
    a.part(join(plates), SHELL_PLATE[0], width=DETAIL)
    a.part(Path().move((-40, H + 30)).cubic((-30, 690), (140, 600), (300, 640)).cubic((420, 668), (560, 760),
                                                                                        (600, H + 30)).close(),
           P.TURTLE_SHELL[1], width=OUT)
    # front leg and short neck
    a.part(capsule((480, 660), (440, 480), 120, 124), P.TURTLE_SKIN[0], shade=(P.TURTLE_SKIN[1], 0.97, 0.97))
    a.strokes([curve([(372, 640), (360, 560), (372, 500)]), curve([(420, 650), (414, 570), (420, 510)]),
               curve([(540, 660), (548, 580), (540, 510)])], FINE + 2, NECK_STRIPE)
    # the front lip of the shell, which the neck comes out from under
    a.part(Path().move((300, H + 30)).cubic((310, 700), (420, 660), (520, 690)).cubic((600, 710), (660, 760), (680, H + 30))
           .close(), P.TURTLE_SHELL[0], shade=(P.TURTLE_SHELL[1], 0.99, 0.9))
    a.part(ellipse(600, 770, 76, 56), P.TURTLE_SKIN[0], shade=(P.TURTLE_SKIN[1], 0.95, 0.88))
    a.strokes([curve([(560, 800), (565, 784)]), curve([(600, 808), (602, 790)]), curve([(640, 800), (635, 784)])],
              FINE, P.TURTLE_SKIN[1])
    f = Face(420, 390, 228, 190, turn=0.3)
    a.part(ellipse(f.cx, f.cy, f.rx, f.ry), P.TURTLE_SKIN[0], shade=(P.TURTLE_SKIN[1], 0.985, 0.96))
    a.strokes([arc(f.cx - 40, f.cy + 30, 150, 120, 140, 200), arc(f.cx - 10, f.cy + 10, 170, 140, 150, 185)],
              FINE + 2, NECK_STRIPE)
    f.sleepy_eyes(a, 27, 32, P.TURTLE_SKIN[0], lid=0.24, droop=11)
    f.cheeks(a)
    f.smile(a, w=30)
    a.fill(join([ellipse(f.mid + 120, f.cy + 20, 8, 6), ellipse(f.mid + 140, f.cy + 16, 7, 5)]), P.TURTLE_SKIN[1])
    return a


# ---------------------------------------------------------------- 조개


def clam(facing):
    a = portrait_canvas(facing)
    ground_mound(a, SAND, top=640)
    cx, cy = 350, 470
    shell = Path().move((cx - 270, cy + 150))
    shell.cubic((cx - 300, cy - 150), (cx - 120, cy - 300), (cx, cy - 300))
    shell.cubic((cx + 120, cy - 300), (cx + 300, cy - 150), (cx + 270, cy + 150))
    shell.cubic((cx + 180, cy + 230), (cx - 180, cy + 230), (cx - 270, cy + 150)).close()
    a.part(shell, CLAM[0], shade=(CLAM[1], 0.99, 0.96))
    ribs = [curve([(cx + k * 0.5, cy + 200), (cx + k * 0.95, cy - 40), (cx + k * 0.6, cy - 260)])
            for k in (-230, -120, 0, 120, 230)]
    a.strokes(ribs, DETAIL + 4, "#f49ab8")
    a.stroke(Path().move((cx - 262, cy + 120)).cubic((cx - 140, cy + 190), (cx + 140, cy + 190), (cx + 262, cy + 120)),
             DETAIL, CLAM[1])
    # the sand it sits in comes up over its lower edge
    a.part(smooth_polygon([(-40, 700), (140, 660), (360, 690), (560, 650), (740, 690), (740, H + 30), (-40, H + 30)],
                          corner=0.6), SAND[0], shade=(SAND[1], 0.99, 0.92))
    a.fills([ellipse(x, y, 9, 6) for x, y in ((120, 740), (300, 770), (520, 730), (610, 780))], SAND[1])
    f = Face(cx, cy + 10, 230, 200, turn=0.12)
    f.sleepy_eyes(a, 26, 30, CLAM[0], lid=0.5)
    f.cheeks(a)
    f.little_o(a, r=24)
    # "뻐끔!" — little bubbles rise from the mouth
    for x, y, r in ((f.mid + 150, cy - 60, 22), (f.mid + 200, cy - 130, 15), (f.mid + 170, cy - 190, 10)):
        a.part(circle(x, y, r), BUBBLE, width=FINE)
        a.fill(circle(x - r * 0.35, y - r * 0.35, r * 0.3), P.WHITE)
    return a


# ---------------------------------------------------------------- 달팽이


def garden_snail(facing):
    a = portrait_canvas(facing)
    # the reed it rests on
    a.part(capsule((60, H + 40), (640, 90), 26, 18), REED[0], shade=(REED[1], 0.97, 0.97))
    a.part(leaf((210, 640), (40, 330), 40), REED[0], width=DETAIL)
    body = Path().move((60, 720))
    body.cubic((200, 690), (380, 690), (470, 600))
    body.cubic((500, 540), (480, 420), (530, 330))
    body.cubic((580, 250), (690, 300), (680, 400))
    body.cubic((670, 520), (600, 640), (520, 720))
    body.cubic((420, 790), (150, 800), (60, 720)).close()
    a.part(body, SNAIL_SKIN[0], shade=(SNAIL_SKIN[1], 0.99, 0.96))
    # eye stalks with little knobs
    for base, tip in (((560, 300), (530, 150)), ((640, 310), (680, 170))):
        a.part(capsule(base, tip, 16, 12), SNAIL_SKIN[0], width=DETAIL)
        a.part(circle(*tip, 20), SNAIL_SKIN[0], width=DETAIL)
    a.part(circle(290, 470, 220), SHELL_ORANGE[0], shade=(SHELL_ORANGE[1], 0.98, 0.93))
    a.stroke(spiral(300, 470, 186, turns=2.3, start=200), DETAIL + 6, SHELL_ORANGE[1])
    a.fill(ellipse(220, 330, 40, 22), "#ffffff", 0.35)
    f = Face(600, 420, 120, 110, turn=0.05)
    f.gap = 46
    f.sleepy_eyes(a, 17, 21, SNAIL_SKIN[0], lid=0.5)
    f.cheeks(a, rx=20, ry=12)
    f.smile(a, w=20)
    return a


# ---------------------------------------------------------------- 다슬기


def marsh_snail(facing):
    a = portrait_canvas(facing)
    stone = smooth_polygon([(-30, H + 30), (-10, 660), (200, 600), (480, 610), (700, 660), (730, H + 30)], corner=0.7)
    a.part(stone, STONE[0], shade=(STONE[1], 0.99, 0.9))
    a.fill(ellipse(180, 650, 70, 14), "#ffffff", 0.5)
    a.fills([ellipse(540, 680, 40, 10), ellipse(120, 720, 26, 7)], P.WATER[0], 0.8)
    # a tall dark spire leaning back, its opening to the front
    cone = Path().move((140, 640))
    cone.cubic((120, 470), (170, 250), (250, 60))
    cone.cubic((270, 30), (300, 40), (310, 70))
    cone.cubic((380, 250), (500, 420), (540, 600))
    cone.cubic((480, 660), (250, 680), (140, 640)).close()
    a.part(cone, SHELL_DARK[0], shade=(SHELL_DARK[1], 0.98, 0.97))
    bands = [curve([(x0, y), ((x0 + x1) / 2, y + 34), (x1, y - 6)]) for x0, x1, y in
             ((240, 320, 130), (210, 370, 240), (180, 430, 360), (150, 490, 480))]
    a.strokes(bands, DETAIL, "#9b93cc")
    f = Face(430, 560, 150, 120, turn=0.1)
    a.part(ellipse(f.cx, f.cy, f.rx, f.ry), SNAIL_SKIN[0], shade=(SNAIL_SKIN[1], 0.98, 0.95))
    for base, tip in (((400, 450), (370, 370)), ((480, 456), (510, 374))):
        a.part(capsule(base, tip, 13, 10), SNAIL_SKIN[0], width=DETAIL)
    f.gap = 50
    f.eye_y = f.cy - 8
    f.eyes(a, 19, 25)
    (nx, ny), (fx, fy) = f.eye_points()
    # one brow up: it knows something you don't
    a.strokes([curve([(nx - 20, ny - 40), (nx, ny - 46), (nx + 18, ny - 40)]),
               curve([(fx - 16, fy - 52), (fx + 4, fy - 64), (fx + 22, fy - 60)])], DETAIL)
    f.cheeks(a, rx=22, ry=13)
    f.open_smile(a, w=24)
    return a


# ---------------------------------------------------------------- 우렁이


def river_snail(facing):
    a = portrait_canvas(facing)
    a.fills([ellipse(350, 760, 330, 40)], P.WATER[0], 0.55)
    a.strokes([arc(350, 760, 250, 26, 200, 340), arc(350, 760, 330, 40, 210, 330)], FINE, P.WATER[1])
    body = smooth_polygon([(110, 720), (220, 640), (470, 610), (640, 660), (660, 740), (420, 770)], corner=0.6)
    a.part(body, SNAIL_SKIN[0], shade=(SNAIL_SKIN[1], 0.99, 0.92))
    a.part(circle(300, 420, 250), SHELL_BROWN[0], shade=(SHELL_BROWN[1], 0.98, 0.94))
    a.stroke(spiral(290, 400, 200, turns=1.7, start=60), DETAIL + 6, SHELL_BROWN[1])
    a.fill(ellipse(200, 260, 50, 26), "#ffffff", 0.3)
    f = Face(500, 600, 140, 110, turn=0.0)
    a.part(ellipse(f.cx, f.cy, f.rx, f.ry), SNAIL_SKIN[0], shade=(SNAIL_SKIN[1], 0.98, 0.95))
    f.gap = 48
    f.eye_y = f.cy - 6
    # shy: eyes glance aside, big blush, a tiny smile
    f.eyes(a, 17, 23, look=5)
    f.cheeks(a, rx=26, ry=15)
    f.smile(a, w=14)
    a.strokes([curve([(f.cx - 80, f.cy - 56), (f.cx - 70, f.cy - 46)]), curve([(f.cx + 76, f.cy - 56),
                                                                                (f.cx + 66, f.cy - 46)])],
              FINE, SNAIL_SKIN[1])
    return a


# ---------------------------------------------------------------- 두더지


def mole(facing):
    a = portrait_canvas(facing)
    body = smooth_polygon([(90, H + 30), (120, 520), (350, 420), (580, 520), (620, H + 30)], corner=0.7)
    a.part(body, MOLE_FUR[0], shade=(MOLE_FUR[1], 0.99, 0.98))
    f = Face(360, 330, 220, 196, turn=0.18)
    a.part(ellipse(f.cx, f.cy, f.rx, f.ry), MOLE_FUR[0], shade=(MOLE_FUR[1], 0.985, 0.96))
    a.fill(ellipse(f.mid + 10, f.cy + 100, 130, 86), MOLE_MUZZLE[0])
    f.eye_y = f.cy - 20
    # tiny eyes behind tiny round glasses
    for (x, y), r in zip(f.eye_points(), (40, 35)):
        a.fill(circle(x, y, r), "#dff3ff", 0.6)
        a.eyes_shine(x, y, 12, 14)
    (nx, ny), (fx, fy) = f.eye_points()
    a.stroke(join([circle(nx, ny, 40), ellipse(fx, fy, 35, 40), curve([(nx + 40, ny - 4), (fx - 35, fy - 4)])]),
             DETAIL)
    f.cheeks(a, colour=MOLE_NOSE[0])
    x, y = f.mid + 16, f.cy + 64
    a.part(ellipse(x, y, 62, 46), MOLE_NOSE[0], shade=(MOLE_NOSE[1], 0.95, 0.85))
    a.fill(ellipse(x - 18, y - 16, 16, 9), "#ffffff", 0.6)
    mouth = Path().move((x - 60, y + 66)).cubic((x - 30, y + 80), (x + 30, y + 80), (x + 60, y + 62))
    mouth.cubic((x + 40, y + 130), (x - 40, y + 134), (x - 60, y + 66)).close()
    a.part(mouth, P.MOUTH, width=DETAIL - 2)
    a.part(smooth_polygon([(x - 20, y + 70), (x + 20, y + 70), (x + 18, y + 96), (x - 18, y + 96)], corner=0.3),
           P.WHITE, width=FINE)
    # the molehill it pops out of, and its spade paws on the rim
    a.part(smooth_polygon([(-40, H + 30), (-20, 690), (170, 640), (350, 680), (540, 640), (730, 690), (740, H + 30)],
                          corner=0.6), P.SOIL[1], shade=("#b88a58", 0.99, 0.9))
    a.fills([circle(x0, y0, r) for x0, y0, r in ((120, 720, 16), (560, 740, 20), (330, 770, 14), (640, 700, 11))],
            "#b88a58")
    for px, py, turn in ((170, 640, -1), (560, 610, 1)):
        paw = smooth_polygon([(px - 70, py + 30), (px - 60, py - 40), (px, py - 64), (px + 60, py - 40),
                              (px + 70, py + 30)], corner=0.6)
        a.part(paw, MOLE_PAW[0], shade=(MOLE_PAW[1], 0.96, 0.9))
        a.strokes([curve([(px + k, py - 40), (px + k * 1.1, py - 80)]) for k in (-36, 0, 36)], DETAIL + 2)
        a.strokes([curve([(px + k, py - 40), (px + k * 1.1, py - 78)]) for k in (-36, 0, 36)], DETAIL - 4, P.WHITE)
    return a


# ---------------------------------------------------------------- 참새


def sparrow_shape(a, cx, cy, r, face=True, beak_open=False):
    """A round sparrow facing right: chestnut cap, white cheek with a dark
    spot, a little black bib and a short beak."""
    tail = smooth_polygon([(cx - r * 0.8, cy + r * 0.2), (cx - r * 1.45, cy + r * 0.55), (cx - r * 1.5, cy + r * 0.8),
                           (cx - r * 1.3, cy + r * 0.92), (cx - r * 0.7, cy + r * 0.7)], corner=0.55)
    a.part(tail, SPARROW_CAP[0], width=OUT - 2)
    a.part(ellipse(cx, cy, r, r * 0.92), SPARROW[0], shade=(SPARROW[1], 0.985, 0.96))
    a.fill(ellipse(cx + r * 0.15, cy + r * 0.45, r * 0.62, r * 0.42), BELLY[0])
    cap = Path().move((cx - r * 0.96, cy - r * 0.2))
    cap.cubic((cx - r * 0.9, cy - r * 1.1), (cx + r * 0.8, cy - r * 1.1), (cx + r * 0.95, cy - r * 0.25))
    cap.cubic((cx + r * 0.5, cy - r * 0.45), (cx - r * 0.4, cy - r * 0.45), (cx - r * 0.96, cy - r * 0.2)).close()
    a.fill(cap, SPARROW_CAP[0])
    a.stroke(Path().move((cx - r * 0.96, cy - r * 0.2)).cubic((cx - r * 0.9, cy - r * 1.1), (cx + r * 0.8, cy - r * 1.1),
                                                             (cx + r * 0.95, cy - r * 0.25)), OUT)
    wing = Path().move((cx - r * 0.05, cy + r * 0.0))
    wing.cubic((cx + r * 0.1, cy + r * 0.35), (cx - r * 0.2, cy + r * 0.7), (cx - r * 0.95, cy + r * 0.62))
    wing.cubic((cx - r * 0.8, cy + r * 0.45), (cx - r * 0.6, cy + r * 0.05), (cx - r * 0.05, cy + r * 0.0)).close()
    a.part(wing, SPARROW_CAP[0], shade=(SPARROW_CAP[1], 0.96, 0.9), width=OUT - 4)
    a.strokes([curve([(cx - r * 0.62, cy + r * 0.3), (cx - r * 0.35, cy + r * 0.36), (cx - r * 0.1, cy + r * 0.3)]),
               curve([(cx - r * 0.78, cy + r * 0.5), (cx - r * 0.45, cy + r * 0.54), (cx - r * 0.2, cy + r * 0.5)])],
              FINE, BELLY[0])
    a.fill(ellipse(cx + r * 0.38, cy + r * 0.05, r * 0.36, r * 0.26), P.WHITE)
    a.fill(ellipse(cx + r * 0.28, cy + r * 0.12, r * 0.1, r * 0.08), P.INK)
    a.fill(ellipse(cx + r * 0.78, cy + r * 0.28, r * 0.16, r * 0.14), P.INK)
    if face:
        a.eyes_shine(cx + r * 0.55, cy - r * 0.18, r * 0.11, r * 0.14)
        a.fill(ellipse(cx + r * 0.38, cy + r * 0.3, r * 0.12, r * 0.07), P.CHEEK)
    tip = (cx + r * 1.3, cy + r * 0.02)
    if beak_open:
        a.part(polygon([(cx + r * 0.9, cy - r * 0.12), (tip[0], tip[1] - r * 0.16), (cx + r * 0.97, cy + r * 0.03)]),
               P.BELL[1], width=FINE + 2)
        a.part(polygon([(cx + r * 0.92, cy + r * 0.06), (tip[0] - r * 0.05, tip[1] + r * 0.14),
                        (cx + r * 0.9, cy + r * 0.2)]), P.BELL[1], width=FINE + 2)
    else:
        a.part(polygon([(cx + r * 0.9, cy - r * 0.1), tip, (cx + r * 0.92, cy + r * 0.16)]), P.BELL[1], width=FINE + 2)


def sparrows(facing):
    a = portrait_canvas(facing)
    # a friend from the flock peeks in behind
    sparrow_shape(a, 200, 300, 150)
    a.part(capsule((0, 720), (700, 700), 30), BRANCH[0], shade=(BRANCH[1], 0.99, 0.9))
    sparrow_shape(a, 380, 500, 230, beak_open=True)
    a.part(capsule((330, 720), (300, 740), 8), P.BELL[1], width=FINE)
    a.part(capsule((430, 720), (410, 744), 8), P.BELL[1], width=FINE)
    a.fills([ellipse(x, y, 14, 8) for x, y in ((560, 690), (600, 700), (120, 705))], BELLY[0])
    a.strokes([ellipse(x, y, 14, 8) for x, y in ((560, 690), (600, 700), (120, 705))], FINE)
    return a


# ---------------------------------------------------------------- 까치


def magpie(facing):
    a = portrait_canvas(facing)
    # the long tail behind, shining blue
    a.part(smooth_polygon([(250, 560), (40, 760), (70, 800), (330, 640)], corner=0.3), MAGPIE_WING[1])
    a.part(capsule((-20, 720), (720, 650), 30), BRANCH[0], shade=(BRANCH[1], 0.99, 0.9))
    for base, tip in (((600, 660), (690, 560)), ((90, 716), (20, 620)), ((520, 680), (560, 780))):
        a.part(leaf(base, tip, 34), LEAF[0], width=DETAIL)
    a.part(circle(640, 730, 44), FRUIT[0], shade=(FRUIT[1], 0.95, 0.85))
    a.fill(ellipse(626, 712, 12, 8), "#ffffff", 0.6)
    body = Path().move((190, 610))
    body.cubic((150, 480), (280, 330), (420, 340))
    body.cubic((540, 350), (580, 520), (500, 630))
    body.cubic((430, 700), (250, 700), (190, 610)).close()
    a.part(body, MAGPIE[0], shade=(MAGPIE[1], 0.99, 0.97))
    belly = Path().move((360, 520)).cubic((420, 470), (540, 480), (548, 540))
    belly.cubic((548, 610), (470, 680), (380, 670)).cubic((330, 640), (320, 560), (360, 520)).close()
    a.part(belly, P.WHITE, shade=(P.CREAM_SHIRT[1], 0.98, 0.9), width=OUT - 2)
    wing = Path().move((240, 430)).cubic((320, 380), (400, 430), (390, 500))
    wing.cubic((380, 580), (250, 640), (120, 660)).cubic((140, 590), (170, 480), (240, 430)).close()
    a.part(wing, MAGPIE_WING[0], shade=(MAGPIE_WING[1], 0.97, 0.95))
    a.part(Path().move((250, 450)).cubic((300, 420), (360, 440), (360, 480)).cubic((320, 490), (270, 500), (230, 500))
           .cubic((228, 480), (236, 462), (250, 450)).close(), P.WHITE, width=DETAIL)
    a.part(capsule((300, 710), (290, 650), 10), "#4a3a36", width=FINE)
    a.part(capsule((380, 712), (390, 650), 10), "#4a3a36", width=FINE)
    f = Face(450, 260, 150, 140, turn=0.2)
    a.part(ellipse(f.cx, f.cy, f.rx, f.ry), MAGPIE[0], shade=(MAGPIE[1], 0.985, 0.96))
    # the noisy open beak: 깍깍!
    a.part(polygon([(560, 230), (690, 250), (575, 280)]), "#4a3a36", width=DETAIL)
    a.part(polygon([(570, 292), (680, 300), (560, 330)]), "#4a3a36", width=DETAIL)
    a.fill(polygon([(575, 282), (640, 296), (572, 294)]), P.MOUTH)
    for (x, y), r in zip(f.eye_points(), (30, 27)):
        a.fill(circle(x, y - 10, r), P.WHITE)
        a.eyes_shine(x + 4, y - 8, r * 0.6, r * 0.75)
    f.cheeks(a, colour="#e48aa0")
    return a


# ---------------------------------------------------------------- 반딧불이


def firefly_shape(a, cx, cy, r, face=True):
    """A round firefly facing right: wings folded up, a big glowing tail."""
    tail = (cx - r * 0.95, cy + r * 0.55)
    a.glow(tail[0], tail[1], r * 0.95, FIREFLY_GLOW[0], rings=5, opacity=0.18)
    a.part(ellipse(cx - r * 0.3, cy - r * 0.85, r * 0.55, r * 0.32), WING_GLASS, width=DETAIL)
    a.part(ellipse(cx + r * 0.2, cy - r * 0.9, r * 0.45, r * 0.28), WING_GLASS, width=DETAIL)
    a.part(ellipse(tail[0], tail[1], r * 0.62, r * 0.55), FIREFLY_GLOW[0], shade=(FIREFLY_GLOW[1], 0.95, 0.86))
    a.fill(ellipse(tail[0] - r * 0.18, tail[1] - r * 0.2, r * 0.2, r * 0.12), P.WHITE, 0.8)
    a.part(ellipse(cx - r * 0.25, cy, r * 0.85, r * 0.68), FIREFLY_WING[0], shade=(FIREFLY_WING[1], 0.98, 0.94))
    head = (cx + r * 0.55, cy - r * 0.1)
    for dx, tip in ((-0.1, (0.3, -1.1)), (0.2, (0.95, -1.05))):
        a.stroke(curve([(head[0] + r * dx, head[1] - r * 0.5), (head[0] + r * (dx + tip[0]) * 0.6, head[1] + r * tip[1] * 0.8),
                        (head[0] + r * tip[0], head[1] + r * tip[1])]), DETAIL)
        a.part(circle(head[0] + r * tip[0], head[1] + r * tip[1], r * 0.09), FIREFLY_GLOW[0], width=FINE)
    a.part(circle(head[0], head[1], r * 0.6), FIREFLY_HEAD[0], shade=(FIREFLY_HEAD[1], 0.97, 0.92))
    if face:
        f = Face(head[0], head[1], r * 0.6, r * 0.6, turn=0.15)
        f.gap = r * 0.22
        f.eyes(a, r * 0.11, r * 0.15)
        f.cheeks(a)
        f.open_smile(a, w=r * 0.12)


def fireflies(facing):
    a = portrait_canvas(facing)
    firefly_shape(a, 230, 230, 105)
    firefly_shape(a, 560, 190, 78)
    firefly_shape(a, 420, 490, 215)
    a.fills([sparkle(x, y, r) for x, y, r in ((90, 480, 26), (620, 400, 30), (540, 700, 20), (300, 90, 18))],
            FIREFLY_GLOW[0])
    return a


CREATURES = {"남생이": turtle, "조개": clam, "달팽이": garden_snail, "다슬기": marsh_snail, "우렁이": river_snail,
             "두더지": mole, "참새": sparrows, "까치": magpie, "반딧불이": fireflies}
