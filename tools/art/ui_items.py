"""The keepsakes as pictures: the river snail 우렁이, the corn, the red fruit,
the bracelet and the picture diary. Each is drawn in a 100 x 100 box centred
on the origin (see ui_speakers.placed), plain for the heads-up icons and
`rich` (sparkles, a leaf more, little shines) for the banner pictures.

`line` is the outline in box units, so the same drawing keeps the right
stroke at 110 px and at 340 px.
"""

import math

import palette as P
from svgkit import capsule, circle, curve, ellipse, rounded_rect, smooth_polygon
from ui_kit import join, leaf, sparkle, spiral
from ui_speakers import SHELL_BROWN, SNAIL_SKIN

CORN = ("#ffd84d", "#eab52a")
HUSK = ("#9ccf6a", "#7cb34e")
FRUIT = ("#ee4d4a", "#c93536")
BEADS = [("#4fb8a8", "#389686"), ("#ff8c5a", "#e26c3c"), ("#ffd84d", "#e7b22a"), ("#f49ab8", "#d97b9b")]
THREAD = ("#c8584f", "#a8453d")
RIBBON = P.BOOTS
SHINE = "#ffffff"


def sparkles(a, spots, colour=P.BELL[0]):
    a.fills([sparkle(x, y, r) for x, y, r in spots], colour)


def snail(a, line, rich=False):
    body = smooth_polygon([(-44, 34), (-30, 20), (20, 16), (44, 22), (48, 36), (10, 42)], corner=0.6)
    a.part(body, SNAIL_SKIN[0], width=line, shade=(SNAIL_SKIN[1], 0.98, 0.85))
    a.part(circle(-8, -2, 32), SHELL_BROWN[0], width=line, shade=(SHELL_BROWN[1], 0.97, 0.92))
    a.stroke(spiral(-9, -4, 25, turns=1.7, start=60), line * 0.8, SHELL_BROWN[1])
    a.fill(ellipse(-20, -20, 8, 4.5), SHINE, 0.4)
    a.part(ellipse(28, 18, 17, 14), SNAIL_SKIN[0], width=line, shade=(SNAIL_SKIN[1], 0.97, 0.9))
    for x in (22, 35):
        a.eyes_shine(x, 16, 2.6, 3.4)
    a.fill(ellipse(18, 24, 3.6, 2.2), P.CHEEK)
    if rich:
        a.strokes([curve([(24, 6), (20, -8)]), curve([(34, 6), (38, -8)])], line * 0.7)
        a.fills([circle(20, -9, 2.6), circle(38, -9, 2.6)], P.INK)
        a.part(join([circle(40, -30, 5), circle(46, -42, 3)]), P.WATER[0], width=line * 0.6)
        sparkles(a, [(-40, -34, 9), (44, -18, 6)])


def corn(a, line, rich=False):
    a.part(leaf((6, 44), (-34, -14), 16), HUSK[0], width=line)
    cob = smooth_polygon([(-18, 30), (-20, -10), (-10, -40), (0, -46), (10, -40), (20, -10), (18, 30)], corner=0.6)
    a.part(cob, CORN[0], width=line, shade=(CORN[1], 0.95, 0.96))
    rows = []
    for j, y in enumerate(range(-34, 28, 9)):
        half = 15 if -20 < y < 20 else 10
        for x in range(-half + (j % 2) * 3, half, 7):
            rows.append(ellipse(x + 2, y, 2.6, 3.2))
    a.fills(rows, CORN[1])
    a.part(leaf((0, 46), (32, -16), 16), HUSK[0], width=line, shade=(HUSK[1], 0.95, 0.95))
    a.part(leaf((-4, 46), (-22, -2), 10), HUSK[1], width=line)
    a.strokes([curve([(0, -46), (-4, -52), (-10, -54)]), curve([(0, -46), (4, -53), (10, -54)])], line * 0.7,
              "#b07a4c")
    if rich:
        a.fill(ellipse(-8, -26, 3.5, 9), SHINE, 0.45)
        sparkles(a, [(34, -40, 8), (-38, -40, 6), (40, 26, 6)])


def fruit(a, line, rich=False):
    a.part(circle(0, 8, 36), FRUIT[0], width=line, shade=(FRUIT[1], 0.95, 0.88))
    a.stroke(curve([(-6, -24), (0, -22), (6, -24)]), line * 0.7, FRUIT[1])
    a.part(capsule((0, -22), (6, -40), 3.4), P.WOOD[1], width=line * 0.7)
    a.part(leaf((4, -34), (34, -42), 9), P.GRASS[0], width=line, shade=(P.GRASS[1], 0.95, 0.9))
    a.fill(ellipse(-16, -6, 8, 11), SHINE, 0.55)
    a.fill(circle(-20, 12, 3.2), SHINE, 0.55)
    if rich:
        a.part(leaf((0, -34), (-28, -46), 8), P.GRASS[1], width=line)
        sparkles(a, [(38, -6, 9), (-40, -30, 6), (30, 40, 6)])


def bracelet(a, line, rich=False):
    """A string of round beads, seen a little from above, with a tiny
    turtle-shell charm: the gift a little girl once tied on a turtle."""
    rx, ry = 38, 24
    a.stroke(ellipse(0, 6, rx, ry), line * 1.8, P.INK)
    a.stroke(ellipse(0, 6, rx, ry), line * 0.7, THREAD[0])
    n = 14
    beads = []
    for k in range(n):
        t = 2 * math.pi * k / n + 0.1
        beads.append((math.sin(t), (rx * math.cos(t), 6 + ry * math.sin(t)), BEADS[k % len(BEADS)]))
    beads.sort(key=lambda b: b[1][1])
    for _, (x, y), tone in beads:
        r = 7.0 + 1.5 * (y - 6) / ry
        a.part(circle(x, y, r), tone[0], width=line * 0.8, shade=(tone[1], 0.92, 0.85))
        a.fill(circle(x - r * 0.35, y - r * 0.35, r * 0.28), SHINE, 0.7)
    charm = (0, 6 + ry + 12)
    a.part(capsule((0, 6 + ry), charm, 2), THREAD[0], width=line * 0.6)
    a.part(circle(charm[0], charm[1], 10), P.TURTLE_SHELL[0], width=line * 0.8, shade=(P.TURTLE_SHELL[1], 0.92, 0.85))
    a.part(smooth_polygon([(-4, charm[1] - 3), (0, charm[1] - 6), (4, charm[1] - 3), (3, charm[1] + 3),
                           (-3, charm[1] + 3)], corner=0.4), "#8dcc8a", width=line * 0.4)
    if rich:
        sparkles(a, [(-44, -24, 10), (40, -26, 8), (46, 30, 7), (-14, -30, 6)])


def diary(a, line, rich=False):
    """The picture diary: wooden-brown cover, a cream label with a crayon
    sun and flower, pages showing at the edge and a red ribbon marker."""
    a.part(rounded_rect(-30, -38, 68, 82, 8), P.UI_PANEL[0], width=line, shade=(P.UI_PANEL[1], 0.96, 0.9))
    a.strokes([curve([(34, -30 + k * 6), (34, -30 + k * 6 + 4)]) for k in range(12)], line * 0.3, P.UI_PANEL[1])
    a.part(smooth_polygon([(8, 38), (18, 38), (18, 56), (13, 51), (8, 56)], corner=0.15), RIBBON[0], width=line * 0.7)
    a.part(rounded_rect(-38, -44, 70, 84, 9), P.WOOD[0], width=line, shade=(P.WOOD[1], 0.97, 0.93))
    a.part(rounded_rect(-38, -44, 14, 84, 6), P.WOOD[1], width=line)
    a.part(rounded_rect(-16, -32, 40, 42, 6), P.UI_PANEL[0], width=line * 0.7)
    a.fill(circle(-3, -20, 6.5), P.BELL[0])
    a.strokes([curve([(-3 + 9 * math.cos(t), -20 + 9 * math.sin(t)), (-3 + 12 * math.cos(t), -20 + 12 * math.sin(t))])
               for t in (0.0, 1.2, 2.4, 3.6, 4.8)], line * 0.35, P.BELL[1])
    a.stroke(curve([(10, 4), (10, -10)]), line * 0.4, P.GRASS[1])
    a.fill(join([circle(10 + 4 * math.cos(t), -14 + 4 * math.sin(t), 3) for t in (0.0, 1.6, 3.1, 4.7)]), P.CHEEK)
    a.fill(circle(10, -14, 2.2), P.BELL[0])
    a.stroke(curve([(-14, 4), (-4, 2), (6, 5), (20, 3)]), line * 0.35, P.GRASS[0])
    if rich:
        a.fill(rounded_rect(16, -40, 6, 30, 3), SHINE, 0.3)
        sparkles(a, [(44, -40, 9), (-46, -40, 6), (44, 34, 6)])


DRAWINGS = {"snail": snail, "corn": corn, "fruit": fruit, "bracelet": bracelet, "diary": diary}
