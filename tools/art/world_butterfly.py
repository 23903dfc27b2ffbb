"""The yellow butterfly the child follows out of the yard: the resting one
on the chapter 0 title page and the flying one of the prologue, which beats
its wings through three frames (open, half, nearly shut and seen edge on).
"""

import palette as P
from svgkit import capsule, circle, curve, smooth_polygon
from world_kit import WorldCanvas

COLOURS = P.BELL
# the flying butterfly's picture, nominal px; the body's middle is its pivot
SIZE = (200, 150)
CENTRE = (100, 80)
FLYING_SCALE = 1.25
# how far the wings reach out in each frame of a beat (1 = fully open)
BEAT = (1.0, 0.62, 0.34)


def draw(c, x, y, s, spread=1.0, body_line=None):
    """The butterfly at (x, y), size s, wings reaching `spread` of their width;
    `body_line` thins the body's outline for small pictures."""
    k = s * spread
    wings = []
    for sgn in (-1, 1):
        wings.append(smooth_polygon([(x, y - 4), (x + sgn * 40 * k, y - 44 * s), (x + sgn * 62 * k, y - 20 * s),
                                     (x + sgn * 34 * k, y + 4 * s)], corner=0.7))
        wings.append(smooth_polygon([(x, y + 2), (x + sgn * 40 * k, y + 8 * s), (x + sgn * 42 * k, y + 36 * s),
                                     (x + sgn * 14 * k, y + 32 * s)], corner=0.7))
    c.shaded_many(wings, COLOURS, 0.94, 0.86, width=5)
    c.fills([circle(x + sgn * 36 * k, y - 20 * s, 7 * s * max(spread, 0.45)) for sgn in (-1, 1)], P.UI_ACCENT[0])
    c.part(capsule((x, y - 18 * s), (x, y + 30 * s), 6 * s), P.INK, width=body_line)
    c.strokes([curve([(x - 3, y - 20 * s), (x - 12 * s, y - 40 * s), (x - 22 * s, y - 46 * s)]),
               curve([(x + 3, y - 20 * s), (x + 12 * s, y - 40 * s), (x + 22 * s, y - 46 * s)])], 3.5)


def flying(frame):
    c = WorldCanvas(*SIZE, outline=6.0)
    draw(c, CENTRE[0], CENTRE[1], FLYING_SCALE, BEAT[frame], body_line=3.0)
    return c
