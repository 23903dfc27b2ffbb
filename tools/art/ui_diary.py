"""The picture diary: the open book that fills the screen, the child's four
crayon pages, the two page-turning arrows and the close button.

The book is a landscape sketchbook lying open, rings along its top, a
wooden-brown cover round a cream page; the page picture (1300 x 850) sits
in the page area PAGE_AREA. The arrows are tinted grey by the diary when
they cannot turn, so they are drawn in clear, light colours.
"""

import math

import palette as P
from svgkit import Path, circle, ellipse, polygon, rounded_rect, smooth_polygon
from ui_crayon import (BLACK, BLUE, BROWN, CREAM, DARK_GREEN, GREEN, GREY, ORANGE, PAPER, PINK, PURPLE, RED, SKY,
                       YELLOW, Crayon)
from ui_kit import LINE, Art, drop_shadow, join, rng

SCREEN = (1920, 1080)
BOOK = (230, 44, 1460, 1010)         # x, y, w, h of the cover
PAGE = (262, 108, 1396, 918)         # the cream page
PAGE_AREA = (310, 150, 1300, 850)    # where the page picture is drawn
PAGE_W, PAGE_H = 1300, 850


def diary_panel():
    w, h = SCREEN
    a = Art(w, h)
    a.fill(rounded_rect(0, 0, w, h, 0), P.INK, 0.55)
    x, y, bw, bh = BOOK
    cover = rounded_rect(x, y, bw, bh, 44)
    drop_shadow(a, cover, dy=16, opacity=0.3)
    a.part(cover, P.WOOD[0], width=LINE + 2, shade=(P.WOOD[1], 0.995, 0.975))
    a.strokes([rounded_rect(x + 14, y + 14, bw - 28, bh - 28, 34)], 4, P.WOOD[1])
    px, py, pw, ph = PAGE
    # a second sheet peeking out under the page gives the book its thickness
    a.part(rounded_rect(px + 8, py + 10, pw, ph, 18), P.UI_PANEL[1], width=5)
    a.part(rounded_rect(px, py, pw, ph, 18), P.UI_PANEL[0], width=5)
    ax, ay, aw, ah = PAGE_AREA
    a.strokes([rounded_rect(ax - 10, ay - 10, aw + 20, ah + 20, 10)], 4, P.UI_PANEL[1])
    # the rings that bind the book, over the top edge
    for k in range(14):
        cx = x + 150 + k * (bw - 300) / 13
        a.part(ellipse(cx, py + 22, 13, 11), P.INK, width=3)
        ring = Path().move((cx - 6, py + 22)).cubic((cx - 10, py - 30), (cx + 14, py - 46), (cx + 10, py - 50))
        a.stroke(ring, 16)
        a.stroke(ring, 8, "#d9d4cc")
    # a red ribbon marker hanging from the bottom
    a.part(smooth_polygon([(x + bw - 250, y + bh - 10), (x + bw - 206, y + bh - 10), (x + bw - 206, y + bh + 30),
                           (x + bw - 228, y + bh + 16), (x + bw - 250, y + bh + 30)], corner=0.1), P.BOOTS[0], width=5)
    return a


def round_button(size, tone, glyph):
    a = Art(size, size)
    c = size / 2
    r = size / 2 - 10
    disc = circle(c, c - 3, r)
    drop_shadow(a, disc, dy=6)
    a.part(disc, tone[0], width=LINE, shade=(tone[1], 0.97, 0.9))
    a.fill(Path().move((c - r * 0.62, c - r * 0.58)).cubic((c - r * 0.35, c - r * 0.84), (c + r * 0.05, c - r * 0.86),
                                                            (c + r * 0.25, c - r * 0.8))
           .cubic((c, c - r * 0.7), (c - r * 0.35, c - r * 0.66), (c - r * 0.62, c - r * 0.58)).close(), "#ffffff", 0.45)
    glyph(a, c, c - 3, r)
    return a


def arrow_glyph(direction):
    def draw(a, cx, cy, r):
        s = direction
        pts = [(cx - s * r * 0.45, cy - r * 0.2), (cx + s * r * 0.05, cy - r * 0.2), (cx + s * r * 0.05, cy - r * 0.52),
               (cx + s * r * 0.6, cy), (cx + s * r * 0.05, cy + r * 0.52), (cx + s * r * 0.05, cy + r * 0.2),
               (cx - s * r * 0.45, cy + r * 0.2)]
        a.part(smooth_polygon(pts, corner=0.3), P.WHITE, width=LINE - 1)
    return draw


def cross_glyph(a, cx, cy, r):
    k = r * 0.36
    bar = join([Path().move((cx - k, cy - k)).line((cx + k, cy + k)), Path().move((cx + k, cy - k)).line((cx - k, cy + k))])
    a.stroke(bar, r * 0.34 + LINE * 2 - 2)
    a.stroke(bar, r * 0.34, P.WHITE)


# ---------------------------------------------------------------- pages


def page_canvas(name):
    a = Art(PAGE_W, PAGE_H)
    a.fill(rounded_rect(0, 0, PAGE_W, PAGE_H, 0), PAPER)
    return a, Crayon(a, rng(name))


def ground_band(c, y, colour=GREEN):
    pts = [(0, y)] + [(x, y + c.r.uniform(-8, 8)) for x in range(80, PAGE_W, 120)] + [(PAGE_W, y), (PAGE_W, PAGE_H),
                                                                                        (0, PAGE_H)]
    c.shape(pts, colour, None, step=16, wash=0.3)


def house(c, x, y, w):
    """할머니's house: cream walls, a big blue roof with curled-up ends."""
    h = w * 0.5
    c.shape([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], CREAM, BROWN, step=14)
    c.shape([(x + w * 0.42, y + h * 0.35), (x + w * 0.58, y + h * 0.35), (x + w * 0.58, y + h), (x + w * 0.42, y + h)],
            BROWN, BLACK, step=8)
    for wx in (x + w * 0.12, x + w * 0.7):
        c.shape([(wx, y + h * 0.25), (wx + w * 0.18, y + h * 0.25), (wx + w * 0.18, y + h * 0.6), (wx, y + h * 0.6)],
                SKY, BLACK, step=8)
        c.line([(wx + w * 0.09, y + h * 0.25), (wx + w * 0.09, y + h * 0.6)], BLACK, 4, twice=False)
    roof = [(x - w * 0.16, y - h * 0.08), (x - w * 0.05, y + h * 0.02), (x + w * 1.05, y + h * 0.02),
            (x + w * 1.16, y - h * 0.08), (x + w * 0.95, y - h * 0.55), (x + w * 0.05, y - h * 0.55)]
    c.shape(roof, BLUE, BLACK, step=10)
    c.lines([[(x + w * k, y - h * 0.5), (x + w * (k - 0.03), y - h * 0.02)] for k in (0.2, 0.4, 0.6, 0.8)], "#2d5fa8", 5)


def page_family():
    """Page 0, 할머니's drawing: the family and 보리 in front of the house."""
    a, c = page_canvas("diary-0")
    c.sun(150, 140, 70)
    c.cloud(620, 120, 220)
    c.cloud(1050, 170, 170)
    ground_band(c, 640)
    house(c, 380, 310, 540)
    ground = 760
    c.person(210, ground, 340, GREEN, BLACK, skirt=False,
             extra=[("front", lambda x, hy, r: [c.line([(x + s * r * 0.25 + r * 0.26 * math.cos(t * 0.7),
                                                         hy + r * 0.1 + r * 0.26 * math.sin(t * 0.7)) for t in range(10)],
                                                       BLACK, 4, twice=False, amount=0.8) for s in (-1, 1)])],
             legs=BROWN)
    c.person(430, ground, 320, PINK, BLACK,
             extra=[("behind", lambda x, hy, r: c.line([(x - r * 0.6, hy), (x - r * 1.1, hy + r * 1.3),
                                                        (x - r * 0.9, hy + r * 2.0)], BLACK, 14))])
    c.person(870, ground, 270, PURPLE, GREY,
             extra=[("behind", lambda x, hy, r: c.blob(x, hy - r * 1.05, r * 0.45, r * 0.4, GREY, BLACK, width=4,
                                                       step=8))])
    c.person(650, ground, 230, YELLOW, BROWN, shoes=RED,
             extra=[("front", lambda x, hy, r: [c.blob(x + s * r * 1.05, hy - r * 0.3, r * 0.35, r * 0.3, BROWN, None,
                                                       step=6, wash=0.7) for s in (-1, 1)])])
    c.dog(1080, ground + 6, 190)
    for x, col in ((120, RED), (1180, PINK), (990, YELLOW), (560, PURPLE)):
        c.flower(x, 820, col, 15)
    c.grass(840, 20, PAGE_W - 20)
    return a


def turtle(c, x, y, w):
    c.blob(x + w * 0.55, y - w * 0.05, w * 0.16, w * 0.12, "#9fd86a", DARK_GREEN, width=4, step=8)
    c.dot_face(x + w * 0.58, y - w * 0.06, w * 0.06)
    for k in (-0.35, 0.3):
        c.blob(x + k * w, y + w * 0.12, w * 0.1, w * 0.06, "#9fd86a", DARK_GREEN, width=4, step=8)
    c.blob(x, y - w * 0.02, w * 0.48, w * 0.2, GREEN, DARK_GREEN, width=5, step=12)
    c.lines([[(x - w * 0.2, y - w * 0.2), (x - w * 0.1, y + w * 0.1)], [(x + w * 0.15, y - w * 0.2),
                                                                       (x + w * 0.2, y + w * 0.12)]], DARK_GREEN, 5)


def page_river():
    """Page 1: 푸실 crossing the stream on the turtle's back among the stepping
    stones, 보리 waiting on the far bank by the corn, the river friends on the
    near bank, and 우렁이 big in front, riding along."""
    a, c = page_canvas("diary-1")
    c.sun(1160, 120, 64)
    c.cloud(330, 110, 190)
    c.cloud(760, 80, 140)
    # the far bank with the cornfield's edge, then the stream, then the near bank
    c.shape([(0, 260), (PAGE_W, 240), (PAGE_W, 400), (0, 410)], GREEN, None, step=16, wash=0.3)
    for x in (60, 110, 160, 1180, 1230, 1275):
        corn_stalk(c, x, 300, 150)
    river = [(0, 400), (PAGE_W, 390), (PAGE_W, 660), (0, 680)]
    c.a.fill(polygon(river), PAPER)
    c.shape(river, SKY, BLUE, step=14, wash=0.45, width=5)
    c.lines([[(x, y), (x + 40, y - 12), (x + 80, y)] for x, y in ((80, 450), (300, 600), (760, 460), (1000, 620),
                                                                     (1150, 470), (520, 650))], BLUE, 5)
    stones = ((150, 630, 70), (330, 580, 64), (860, 500, 60), (1030, 450, 56), (1190, 420, 50))
    for x, y, rx in stones:
        c.blob(x, y, rx, rx * 0.42, GREY, BLACK, width=5, step=12)
    turtle(c, 600, 560, 320)
    c.person(590, 530, 240, YELLOW, BROWN, shoes=RED, arms_up=True,
             extra=[("front", lambda x, hy, r: [c.blob(x + s * r * 1.05, hy - r * 0.3, r * 0.35, r * 0.3, BROWN, None,
                                                       step=6, wash=0.7) for s in (-1, 1)])])
    c.dog(930, 300, 140, bark=True)
    near = [(0, 680), (PAGE_W, 660), (PAGE_W, PAGE_H), (0, PAGE_H)]
    c.a.fill(polygon(near), PAPER)
    c.shape(near, GREEN, None, step=16, wash=0.3)
    # the clam and the snail who showed the way
    c.blob(170, 760, 66, 40, PINK, BLACK, width=5, step=9)
    c.lines([[(170 + k * 22, 726), (170 + k * 30, 796)] for k in (-1, 0, 1)], RED, 4)
    c.dot_face(170, 768, 26)
    c.blob(360, 770, 58, 24, CREAM, BROWN, width=4, step=8)
    c.blob(340, 730, 44, 42, ORANGE, BROWN, width=5, step=8)
    c.line([(340 + 32 * math.cos(t) * (1 - t / 14), 730 + 30 * math.sin(t) * (1 - t / 14)) for t in
            [k * 0.5 for k in range(24)]], BROWN, 4, twice=False, amount=1.0)
    c.dot_face(400, 764, 16)
    # 우렁이, big and shy, in front
    c.blob(1010, 760, 150, 46, CREAM, BROWN, width=5, step=10)
    c.blob(960, 680, 112, 104, "#b07a4c", BROWN, width=6, step=10)
    c.line([(960 + 84 * math.cos(t) * (1 - t / 15), 680 + 80 * math.sin(t) * (1 - t / 15)) for t in
            [k * 0.45 for k in range(30)]], BROWN, 6, twice=False, amount=1.2)
    c.dot_face(1110, 748, 34)
    c.lines([[(1100, 700), (1090, 650)], [(1130, 702), (1146, 654)]], BROWN, 5)
    c.grass(840, 20, PAGE_W - 20)
    c.flower(520, 790, RED, 15)
    c.flower(720, 810, PURPLE, 14)
    return a


def corn_stalk(c, x, ground, h):
    c.line([(x, ground), (x + c.r.uniform(-10, 10), ground - h)], DARK_GREEN, 8)
    for k in range(3):
        y = ground - h * (0.3 + 0.22 * k)
        s = 1 if k % 2 else -1
        c.line([(x, y), (x + s * 50, y - 30), (x + s * 80, y - 10)], GREEN, 7, twice=False)
    c.blob(x + 14, ground - h * 0.55, 16, 40, YELLOW, ORANGE, width=4, step=6)


def mole(c, x, ground, s):
    c.blob(x, ground, s * 1.2, s * 0.45, BROWN, None, step=10, wash=0.6)
    c.blob(x, ground - s * 0.5, s * 0.6, s * 0.6, GREY, BLACK, width=4, step=8)
    c.dot_face(x, ground - s * 0.6, s * 0.3)
    c.blob(x, ground - s * 0.35, s * 0.16, s * 0.12, PINK, None, step=4, wash=0.9)


def page_cornfield():
    """Page 2: the cornfield, the moles peeking out and the corn uncle."""
    a, c = page_canvas("diary-2")
    c.sun(140, 130, 66)
    c.cloud(760, 110, 190)
    ground_band(c, 560, "#d9a25a")
    for x in range(60, PAGE_W, 110):
        corn_stalk(c, x + c.r.uniform(-15, 15), 560, c.r.uniform(300, 380))
    def hat(x, hy, r):
        c.blob(x, hy - r * 0.6, r * 1.9, r * 0.35, YELLOW, BROWN, width=5, step=8)
        c.blob(x, hy - r * 0.95, r * 0.8, r * 0.5, YELLOW, BROWN, width=5, step=8)
        c.line([(x - r * 0.8, hy - r * 0.65), (x + r * 0.8, hy - r * 0.65)], RED, 8, twice=False)
        c.line([(x - r * 0.45, hy + r * 0.4), (x, hy + r * 0.25), (x + r * 0.45, hy + r * 0.4)], BLACK, 9, twice=False)
    c.person(930, 790, 380, DARK_GREEN, None, skirt=False, legs=DARK_GREEN, extra=[("front", hat)])
    c.person(560, 790, 230, YELLOW, BROWN, shoes=RED,
             extra=[("front", lambda x, hy, r: [c.blob(x + s * r * 1.05, hy - r * 0.3, r * 0.35, r * 0.3, BROWN, None,
                                                       step=6, wash=0.7) for s in (-1, 1)])])
    c.dog(300, 800, 150)
    for x, g in ((140, 650), (420, 640), (720, 660), (1170, 640)):
        mole(c, x, g, 52)
    # 남생이 peeking out between the moles
    c.blob(1000, 650, 50, 26, GREEN, DARK_GREEN, width=4, step=8)
    c.blob(1060, 640, 18, 14, "#9fd86a", DARK_GREEN, width=3, step=6)
    c.grass(840, 20, PAGE_W - 20, DARK_GREEN)
    return a


def page_hut():
    """Page 3: 할머니's hut, the birds, 보리 barking and a basket of fruit."""
    a, c = page_canvas("diary-3")
    c.sun(1150, 150, 80)
    c.shape([(0, 520), (300, 420), (700, 380), (1000, 430), (PAGE_W, 500), (PAGE_W, PAGE_H), (0, PAGE_H)], GREEN,
            None, step=16, wash=0.3)
    # the hut: wooden walls, a straw roof
    c.shape([(120, 330), (420, 330), (420, 520), (120, 520)], "#c08a5c", BROWN, step=12)
    c.shape([(230, 400), (310, 400), (310, 520), (230, 520)], BROWN, BLACK, step=8)
    c.shape([(80, 340), (270, 200), (460, 340)], YELLOW, BROWN, step=10)
    # the fruit tree
    c.line([(700, 560), (710, 300)], BROWN, 22)
    c.blob(710, 250, 190, 140, GREEN, DARK_GREEN, width=6, step=14)
    for x, y in ((620, 210), (760, 190), (690, 300), (820, 280), (600, 300), (740, 240)):
        c.blob(x, y, 20, 20, RED, None, step=5, wash=0.9)
    for x, y, s in ((480, 130, 34), (560, 90, 26), (900, 120, 30), (300, 110, 24)):
        c.bird(x, y, s)
    c.person(560, 760, 250, YELLOW, BROWN, shoes=RED,
             extra=[("front", lambda x, hy, r: [c.blob(x + s * r * 1.05, hy - r * 0.3, r * 0.35, r * 0.3, BROWN, None,
                                                       step=6, wash=0.7) for s in (-1, 1)])])
    c.dog(900, 770, 170, bark=True)
    # the basket full of fruit
    for x, y in ((300, 680), (340, 672), (380, 684), (320, 650), (362, 652)):
        c.blob(x, y, 24, 24, RED, None, step=5, wash=0.9)
    c.shape([(240, 690), (440, 690), (410, 790), (270, 790)], "#e6c38f", BROWN, step=8)
    c.line([(250, 690), (300, 600), (380, 600), (430, 690)], BROWN, 7, twice=False)
    c.grass(840, 20, PAGE_W - 20)
    return a


PAGES = [page_family, page_river, page_cornfield, page_hut]


def build(files):
    files["assets/art/diary/diary_panel.svg"] = diary_panel().svg("picture diary, open")
    for k, draw in enumerate(PAGES):
        files[f"assets/art/diary/diary_page_{k}.svg"] = draw().svg(f"picture diary page {k}")
    files["assets/art/diary/diary_left.svg"] = round_button(180, P.UI_ACCENT, arrow_glyph(-1)).svg(
        "diary: previous page")
    files["assets/art/diary/diary_right.svg"] = round_button(180, P.UI_ACCENT, arrow_glyph(1)).svg("diary: next page")
    files["assets/art/diary/diary_exit.svg"] = round_button(150, P.BOOTS, cross_glyph).svg("diary: close")

