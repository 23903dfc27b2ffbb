"""The river creatures of chapter 1 as they stand in the world, two frames
each, so that their idle animation makes them move a little: the clam 조개
opens and blows a bubble, the snail 달팽이 stretches its eye stalks, the
marsh snail 다슬기 leans out of its spire, the frog puffs its throat, and
the river snail 우렁이 peeks out of its shell. Colours are those of their
dialogue portraits and speech bubbles. Pivot at the bottom centre, soles (or
sand line) 6 px above the bottom edge, a ground shadow under each.
"""

import math

import palette as P
from svgkit import Path, capsule, circle, curve, ellipse, smooth_polygon
from ui_kit import spiral
from ui_speakers import CLAM, SHELL_BROWN, SHELL_DARK, SHELL_ORANGE, SNAIL_SKIN
from world_kit import WorldCanvas

W, H = 240, 220
BASE = H - 6
BUBBLE = "#d9f1fb"
FROG = ("#7ccf5a", "#5fb043")
FROG_BELLY = ("#f4f7c4", "#e0e4a0")
STONE = P.GRANDMA_HAIR
REED = ("#7fbf5a", "#63a243")
LILY = ("#6cc06a", "#52a152")
DETAIL = 4.0


def canvas(shadow_rx=80):
    c = WorldCanvas(W, H, outline=6.0)
    c.ground_shadow(W / 2, BASE - 4, shadow_rx, 12)
    return c


def eyes(c, x, y, gap, rx=7.0, ry=9.0, look=0.0):
    for ex in (x - gap / 2, x + gap / 2):
        c.fill(ellipse(ex + look, y, rx, ry), P.INK)
        c.fill(circle(ex + look - rx * 0.35, y - ry * 0.4, rx * 0.42), P.WHITE)
        c.fill(circle(ex + look + rx * 0.35, y + ry * 0.35, rx * 0.2), P.WHITE)


def cheeks(c, x, y, gap, rx=9.0, ry=5.5):
    c.fills([ellipse(x - gap / 2, y, rx, ry), ellipse(x + gap / 2, y, rx, ry)], P.CHEEK)


def smile(c, x, y, w, width=DETAIL):
    c.stroke(curve([(x - w, y), (x, y + w * 0.6), (x + w, y)]), width)


def sleepy_eyes(c, x, y, gap, w=11.0):
    c.strokes([curve([(ex - w, y), (ex, y + w * 0.55), (ex + w, y)]) for ex in (x - gap / 2, x + gap / 2)], DETAIL + 1)


# ---------------------------------------------------------------- 조개


def clam(open_):
    """Half in the sand; open, it blows a bubble ("뻐끔!")."""
    c = canvas(90)
    cx, base = W / 2, BASE - 22
    lift = 18 if open_ else 0
    if open_:
        c.fill(smooth_polygon([(cx - 78, base - 22), (cx, base - 40), (cx + 78, base - 22), (cx, base - 8)],
                              corner=0.6), P.MOUTH)
    top = Path().move((cx - 92, base - 14 - lift))
    top.cubic((cx - 96, base - 130 - lift), (cx + 96, base - 130 - lift), (cx + 92, base - 14 - lift))
    top.cubic((cx + 50, base - 2 - lift), (cx - 50, base - 2 - lift), (cx - 92, base - 14 - lift)).close()
    c.part(top, CLAM[0], shade=(CLAM[1], 0.98, 0.9))
    c.strokes([curve([(cx + k * 0.4, base - 10 - lift), (cx + k * 0.9, base - 60 - lift), (cx + k * 0.55,
                                                                                         base - 100 - lift)])
               for k in (-70, -30, 30, 70)], DETAIL, "#f49ab8")
    if open_:
        eyes(c, cx, base - 58 - lift, 44)
    else:
        sleepy_eyes(c, cx, base - 58, 44)
    cheeks(c, cx, base - 40 - lift, 76)
    # the sand it sits in, over its lower edge
    c.part(smooth_polygon([(cx - 110, BASE - 4), (cx - 100, base - 4), (cx - 40, base + 4), (cx + 40, base),
                           (cx + 104, base - 6), (cx + 112, BASE - 4)], corner=0.6), P.SOIL[0],
           shade=(P.SOIL[1], 0.99, 0.8))
    if open_:
        for x, y, r in ((cx + 70, base - 150, 16), (cx + 96, base - 186, 10)):
            c.part(circle(x, y, r), BUBBLE, width=3.5)
            c.fill(circle(x - r * 0.35, y - r * 0.35, r * 0.3), P.WHITE)
    return c


# ---------------------------------------------------------------- 달팽이


def garden_snail(stretched):
    """On a fallen reed; it stretches its eye stalks up and down."""
    c = canvas(96)
    c.part(capsule((14, BASE - 14), (W - 14, BASE - 30), 12, 10), REED[0], shade=(REED[1], 0.98, 0.8))
    reach = 22 if stretched else 0
    body = smooth_polygon([(30, BASE - 30), (70, BASE - 54), (150, BASE - 60), (176 + reach / 2, BASE - 80),
                           (196 + reach / 2, BASE - 64), (190 + reach / 2, BASE - 36)], corner=0.6)
    c.part(body, SNAIL_SKIN[0], shade=(SNAIL_SKIN[1], 0.98, 0.88))
    hx = 182 + reach / 2
    for base, tip in (((hx - 8, BASE - 76), (hx - 18, BASE - 120 - reach)),
                      ((hx + 8, BASE - 74), (hx + 18, BASE - 116 - reach))):
        c.part(capsule(base, tip, 6, 5), SNAIL_SKIN[0], width=DETAIL)
        c.part(circle(*tip, 8), SNAIL_SKIN[0], width=DETAIL)
        c.fill(circle(tip[0], tip[1], 4.2), P.INK)
    c.part(circle(104, BASE - 104, 58), SHELL_ORANGE[0], shade=(SHELL_ORANGE[1], 0.97, 0.9))
    c.stroke(spiral(106, BASE - 104, 48, turns=2.2, start=200), DETAIL + 1, SHELL_ORANGE[1])
    c.fills([ellipse(hx + 4, BASE - 58, 7, 4)], P.CHEEK)
    smile(c, hx + 8, BASE - 66, 6, 3.5)
    return c


# ---------------------------------------------------------------- 다슬기


def marsh_snail(out):
    """A tall dark spire on a wet stone; it leans out and back."""
    c = canvas(100)
    stone = smooth_polygon([(10, BASE - 4), (30, BASE - 40), (120, BASE - 56), (210, BASE - 40), (W - 10, BASE - 4)],
                           corner=0.7)
    c.part(stone, STONE[0], shade=(STONE[1], 0.99, 0.8))
    c.fill(ellipse(80, BASE - 40, 30, 6), P.WHITE, 0.5)
    c.fills([ellipse(190, BASE - 16, 20, 5)], P.WATER[0], 0.8)
    lean = 10 if out else 0
    cone = smooth_polygon([(80, BASE - 46), (86, BASE - 110), (106 - lean / 2, BASE - 180), (116 - lean / 2, BASE - 190),
                           (140, BASE - 120), (160, BASE - 50)], corner=0.35)
    c.part(cone, SHELL_DARK[0], shade=(SHELL_DARK[1], 0.97, 0.95))
    c.strokes([curve([(x0, y), ((x0 + x1) / 2, y + 10), (x1, y - 2)]) for x0, x1, y in
               ((100, 126, BASE - 156), (92, 138, BASE - 124), (86, 150, BASE - 90))], DETAIL, "#9b93cc")
    fx = 148 + lean * 1.5
    face = ellipse(fx, BASE - 66, 36, 28)
    for base, tip in (((fx - 12, BASE - 88), (fx - 22, BASE - 110 - lean)),
                      ((fx + 12, BASE - 88), (fx + 22, BASE - 108 - lean))):
        c.part(capsule(base, tip, 5, 4), SNAIL_SKIN[0], width=3.5)
    c.part(face, SNAIL_SKIN[0], shade=(SNAIL_SKIN[1], 0.98, 0.9))
    eyes(c, fx, BASE - 70, 26, 5.5, 7)
    cheeks(c, fx, BASE - 56, 44, 7, 4)
    c.fill(smooth_polygon([(fx - 8, BASE - 56), (fx + 8, BASE - 56), (fx, BASE - 48)], corner=0.5), P.MOUTH)
    return c


# ---------------------------------------------------------------- the frog


def frog(puffed):
    """A little green frog on a lily pad; it puffs its throat to croak."""
    c = canvas(100)
    pad = smooth_polygon([(16, BASE - 20), (60, BASE - 44), (W / 2, BASE - 48), (200, BASE - 42), (W - 14, BASE - 20),
                          (W / 2, BASE - 2)], corner=0.6)
    c.part(pad, LILY[0], shade=(LILY[1], 0.98, 0.8))
    c.stroke(Path().move((W / 2, BASE - 26)).line((W / 2 + 40, BASE - 42)), 4, LILY[1])
    cx = W / 2
    for sgn in (-1, 1):
        c.part(ellipse(cx + sgn * 58, BASE - 40, 30, 16), FROG[1], width=DETAIL + 1)
    body = smooth_polygon([(cx - 60, BASE - 36), (cx - 66, BASE - 92), (cx - 40, BASE - 128), (cx + 40, BASE - 128),
                           (cx + 66, BASE - 92), (cx + 60, BASE - 36)], corner=0.7)
    c.part(body, FROG[0], shade=(FROG[1], 0.98, 0.9))
    throat = 30 if puffed else 20
    c.part(ellipse(cx, BASE - 66, throat + 6, throat * 0.8), FROG_BELLY[0], width=DETAIL)
    for sgn in (-1, 1):
        c.part(circle(cx + sgn * 30, BASE - 130, 20), FROG[0], width=DETAIL + 1)
        c.fill(circle(cx + sgn * 30, BASE - 130, 13), P.WHITE)
    eyes(c, cx, BASE - 130, 60, 7, 8.5)
    cheeks(c, cx, BASE - 100, 80, 9, 5)
    smile(c, cx, BASE - 98, 16)
    return c


# ---------------------------------------------------------------- 우렁이


def river_snail(peek):
    """우렁이: a small round brown shell in the shallows; it peeks out."""
    c = canvas(78)
    c.fills([ellipse(W / 2, BASE - 12, 110, 18)], P.WATER[0], 0.6)
    c.strokes([curve([(W / 2 - 96, BASE - 12), (W / 2, BASE + 2), (W / 2 + 96, BASE - 12)])], 4, P.WATER[1])
    out = 16 if peek else 0
    body = smooth_polygon([(52, BASE - 16), (90, BASE - 40), (160 + out, BASE - 44), (188 + out, BASE - 30),
                           (170 + out, BASE - 12)], corner=0.6)
    c.part(body, SNAIL_SKIN[0], shade=(SNAIL_SKIN[1], 0.98, 0.88))
    c.part(circle(106, BASE - 90, 60), SHELL_BROWN[0], shade=(SHELL_BROWN[1], 0.97, 0.9))
    c.stroke(spiral(104, BASE - 94, 48, turns=1.7, start=60), DETAIL + 1, SHELL_BROWN[1])
    c.fill(ellipse(82, BASE - 124, 16, 8), "#ffffff", 0.3)
    fx = 158 + out
    face = ellipse(fx, BASE - 52, 30, 24)
    c.part(face, SNAIL_SKIN[0], shade=(SNAIL_SKIN[1], 0.98, 0.9))
    eyes(c, fx, BASE - 56, 24, 5, 6.5, look=2 if peek else -1)
    cheeks(c, fx, BASE - 44, 40, 7.5, 4.5)
    smile(c, fx, BASE - 44, 5, 3)
    return c


CREATURES = {
    "creature_clam": (clam, "the clam half in the sand"),
    "creature_snail": (garden_snail, "the snail on a fallen reed"),
    "creature_marsh_snail": (marsh_snail, "the marsh snail on a wet stone"),
    "creature_frog": (frog, "the frog on a lily pad"),
    "creature_river_snail": (river_snail, "우렁이, the river snail, in the shallows"),
}


def build(files, folder):
    for name, (draw, title) in CREATURES.items():
        for k in (0, 1):
            files[f"{folder}/{name}_{k}.svg"] = draw(bool(k)).svg(f"{title}, idle frame {k}, pivot at the bottom centre")
