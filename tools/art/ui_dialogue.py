"""The dialogue box's pictures: a speech bubble for every speaker and side,
the dimmer behind the box and the tap-to-continue mark.

A bubble is a cream panel in a thick border of the speaker's colour, with
the speaker's emblem on a round badge on its top edge and, for side 0 (the
speaker on the left), a tail rising to the upper left; side 1 is the mirror
image. The narrator's bubble is a centred banner without tail or side, and
the station announcement, which comes from no one on screen, has its badge
but no tail.

Two lines of large text (about 58 px) fit in x 70..1430, y 146..296 of
every bubble, below the badge, which hangs down to y 144.
"""

import palette as P
from svgkit import Affine, Path, circle, ellipse, rounded_rect, smooth_polygon
from ui_kit import LINE, Art, drop_shadow, join, reverse, sparkle, star
from ui_speakers import COLOURS, STEMS, emblem

BUBBLE_W, BUBBLE_H = 1500, 330
PANEL = (14, 92, 1472, 222)      # x, y, w, h of the panel without tail and badge
RADIUS = 64
BORDER = 17                      # the coloured band inside the ink outline
TAIL = ((84, 236), (30, 14))     # tail base on the top edge (x from, x to) and its tip
BADGE = (340, 74, 66)            # centre and radius of the speaker badge
NO_TAIL = {"해설", "안내방송"}


def panel_outline(tail):
    """The panel's rounded outline, with the tail folded into its top edge."""
    x, y, w, h = PANEL
    r = RADIUS
    p = Path().move((x + r, y))
    if tail:
        (b0, b1), tip = TAIL
        tx, ty = tip
        p.line((b0, y))
        # the tail's sides bow a little and its tip is round, like a hand-drawn bubble
        p.cubic((b0 - 10, y - 26), (tx + 10, ty + 36), (tx - 2, ty + 12))
        p.cubic((tx - 7, ty + 1), (tx + 4, ty - 6), (tx + 16, ty - 1))
        p.cubic((tx + 70, ty + 18), (b1 - 40, y - 22), (b1, y))
    p.line((x + w - r, y))
    k = 0.5523 * r
    p.cubic((x + w - r + k, y), (x + w, y + r - k), (x + w, y + r))
    p.line((x + w, y + h - r))
    p.cubic((x + w, y + h - r + k), (x + w - r + k, y + h), (x + w - r, y + h))
    p.line((x + r, y + h))
    p.cubic((x + r - k, y + h), (x, y + h - r + k), (x, y + h - r))
    p.line((x, y + r))
    p.cubic((x, y + r - k), (x + r - k, y), (x + r, y))
    return p.close()


def bubble(stem, side):
    colour = COLOURS[stem]
    view = Affine.mirror_x(BUBBLE_W / 2) if side == 1 else Affine()
    a = Art(BUBBLE_W, BUBBLE_H, outline=LINE + 1, view=view)
    tail = stem not in NO_TAIL
    outline = panel_outline(tail)
    drop_shadow(a, outline, dy=9)
    a.part(outline, colour[0], width=LINE + 1, shade=(colour[1], 0.994, 0.955))
    x, y, w, h = PANEL
    inner = rounded_rect(x + BORDER, y + BORDER, w - 2 * BORDER, h - 2 * BORDER, RADIUS - BORDER)
    a.part(inner, P.UI_PANEL[0], width=4, shade=(P.UI_PANEL[1], 0.997, 0.93))
    # two little shines on the border, up where the light falls
    a.fill(rounded_rect(x + w - 250, y + 5, 120, 7, 3.5), "#ffffff", 0.45)
    a.fill(circle(x + w - 112, y + 8.5, 4), "#ffffff", 0.45)
    if stem == "해설":
        narrator_trim(a, colour)
    else:
        badge(a, stem, colour)
    return a


def badge(a, stem, colour):
    bx, by, br = BADGE
    a.part(circle(bx, by, br), colour[0], width=LINE + 1, shade=(colour[1], 0.97, 0.92))
    a.part(circle(bx, by - 2, br - 11), P.WHITE, width=4)
    # the emblem itself is never mirrored: faces in it look the same way on both sides
    flip = a.view
    a.view = Affine()
    cx = flip.apply((bx, by))[0]
    emblem(a, stem, cx, by - 2, (br - 11) * 2.0)
    a.view = flip


def narrator_trim(a, colour):
    """The storyteller's banner: a gold star on each end of the top edge."""
    x, y, w, _ = PANEL
    for cx in (x + 150, x + w - 150):
        a.part(star(cx, y + 2, 30, 15), P.BELL[0], width=5, shade=(P.BELL[1], 0.96, 0.88))
    for cx, cy, r in ((x + 205, y - 20, 11), (x + w - 205, y - 20, 11), (x + 100, y - 26, 8),
                      (x + w - 100, y - 26, 8)):
        a.fill(sparkle(cx, cy, r), P.BELL[0])


def dimmer():
    """A soft dark veil, darkest in the corners and along the bottom where the
    box sits, so the portraits and the bubble stand out from the scene."""
    w, h = 1920, 1080
    a = Art(w, h)
    screen = rounded_rect(0, 0, w, h, 0)
    a.fill(screen, P.INK, 0.22)
    steps = 9
    for k in range(steps):
        t = (k + 1) / steps
        hole = ellipse(w / 2, h * 0.42, w * (0.95 - 0.33 * t), h * (0.92 - 0.38 * t))
        hole = hole.transformed(Affine.scale(1.0, 1.0 - 0.2 * t, (w / 2, h * 0.42)))
        a.fill(join([screen, reverse(hole)]), P.INK, 0.045)
    return a


def tap_mark():
    """A chunky arrow nodding down at the bubble's corner, with a ripple
    under its tip where the finger taps (the box makes it bounce)."""
    a = Art(120, 120, outline=6)
    ripple = ellipse(60, 100, 34, 10)
    a.part(join([ripple, reverse(ellipse(60, 100, 22, 5))]), P.UI_ACCENT[0], width=4)
    arrow = smooth_polygon([(22, 18), (98, 18), (60, 88)], corner=0.45)
    a.part(arrow, P.UI_ACCENT[0], width=6, shade=(P.UI_ACCENT[1], 0.97, 0.86))
    a.fill(ellipse(46, 30, 12, 6), P.WHITE, 0.8)
    return a


def build(files):
    for stem in STEMS:
        for side in (0, 1):
            files[f"assets/art/dialogue/bubbles/{stem}{side}.svg"] = bubble(stem, side).svg(
                f"{stem} speech bubble, side {side}")
    files["assets/art/dialogue/dimmer.svg"] = dimmer().svg("dialogue dimmer")
    files["assets/art/dialogue/tap_mark.svg"] = tap_mark().svg("tap to continue")
