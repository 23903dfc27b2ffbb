"""The frame every mini-game shares: the title card's panel and its pulsing
tap mark, the pointing hand that shows what to touch, the countdown
numerals 1, 2, 3, the start sign, the result panels for a win and for a
loss, and the two result buttons (go on, and back to the story).

Numerals and signs are drawn as round strokes, like the title lettering, so
the art carries no text; the few words the panels say are text widgets.
"""

import math

import palette as P
from svgkit import Affine, Path, circle, curve, ellipse, rounded_rect, smooth_polygon
from ui_kit import LINE, Art, drop_shadow, heart, join, sparkle, star
from ui_menu import BUTTON, YES, chunky_button

CARD = (1400, 860)
NUMERAL = (320, 380)
START = (640, 400)
RESULT = (1100, 760)
RESULT_BUTTON = (420, 220)
HAND = (220, 260)
TAP_MARK = (260, 260)
BANNER = (1000, 260)

# each numeral: strokes in a 100 x 130 box (y down)
DIGITS = {
    1: [[(30, 30), (56, 10), (56, 120)], [(28, 120), (84, 120)]],
    2: [[(16, 38), (22, 18), (50, 6), (78, 16), (86, 40), (76, 62), (16, 120), (88, 120)]],
    3: [[(16, 22), (42, 6), (74, 10), (84, 32), (74, 52), (46, 60)],
        [(46, 60), (78, 68), (88, 94), (74, 118), (44, 124), (14, 110)]],
}
DIGIT_TONES = {1: ("#6cc15a", "#4f9f40"), 2: P.RAINCOAT, 3: P.UI_ACCENT}


def card_panel():
    """The title card: a warm paper panel with a rounded accent frame."""
    w, h = CARD
    a = Art(w, h, outline=LINE + 1)
    body = rounded_rect(16, 16, w - 32, h - 44, 70)
    drop_shadow(a, body, dy=14, opacity=0.22)
    a.part(body, P.UI_ACCENT[0], shade=(P.UI_ACCENT[1], 0.995, 0.97))
    a.part(rounded_rect(44, 44, w - 88, h - 100, 50), P.UI_PANEL[0], width=5,
           shade=(P.UI_PANEL[1], 0.998, 0.97))
    for x, y, r in ((90, 90, 16), (w - 92, 96, 12), (96, h - 110, 11), (w - 96, h - 104, 15)):
        a.fill(sparkle(x, y, r), P.BELL[0])
    return a


def tap_mark():
    """A soft ring with a finger dot: "touch here"; the title card pulses it."""
    w, h = TAP_MARK
    a = Art(w, h, outline=6)
    for r, op in ((118, 0.16), (96, 0.22)):
        a.fill(circle(w / 2, h / 2, r), P.UI_ACCENT[0], op)
    a.part(circle(w / 2, h / 2, 70), P.UI_ACCENT[0], shade=(P.UI_ACCENT[1], 0.97, 0.9))
    a.part(circle(w / 2, h / 2, 36), P.WHITE, width=5)
    return a


def pointing_hand():
    """A round mitt with one finger pointing down at what to touch; the
    fingertip is at the bottom centre of the frame."""
    w, h = HAND
    a = Art(w, h, outline=7)
    cx = w / 2
    sleeve = rounded_rect(cx - 56, 0, 112, 70, 24)
    a.part(sleeve, P.RAINCOAT[0], shade=(P.RAINCOAT[1], 0.97, 0.85))
    palm = smooth_polygon([(cx - 66, 60), (cx + 66, 60), (cx + 70, 150), (cx + 30, 176), (cx - 40, 170),
                           (cx - 70, 130)], corner=0.45)
    a.part(palm, P.SKIN[0], shade=(P.SKIN[1], 0.96, 0.88))
    finger = rounded_rect(cx - 20, 120, 40, h - 126, 20)
    a.part(finger, P.SKIN[0], shade=(P.SKIN[1], 0.9, 0.96))
    a.stroke(curve([(cx - 46, 112), (cx - 28, 122)]), 4, P.SKIN[1])
    a.stroke(curve([(cx + 30, 116), (cx + 48, 112)]), 4, P.SKIN[1])
    return a


def stroke_digit(n, x, y, size):
    """The strokes of a numeral, scaled into place; straight strokes keep
    their corners, curved ones are smooth."""
    m = Affine.translate(x, y) @ Affine.scale(size / 100)
    paths = []
    for s in DIGITS[n]:
        if n == 1:
            p = Path().move(s[0])
            for q in s[1:]:
                p.line(q)
        else:
            p = curve(s, tension=0.8)
        paths.append(p.transformed(m))
    return join(paths)


def numeral(n):
    """A countdown numeral on a round badge: thick white strokes with an ink
    edge on the colour of its second (3 orange, 2 yellow, 1 green)."""
    w, h = NUMERAL
    a = Art(w, h, outline=LINE + 1)
    tone = DIGIT_TONES[n]
    disc = circle(w / 2, h / 2 - 6, 150)
    drop_shadow(a, disc, dy=12, opacity=0.2)
    a.part(disc, tone[0], shade=(tone[1], 0.97, 0.9))
    path = stroke_digit(n, w / 2 - 56, h / 2 - 80, 112)
    a.stroke(path, 46)
    a.stroke(path, 28, P.WHITE)
    return a


def start_sign():
    """The start sign: a green flag waved over a burst of stars."""
    w, h = START
    a = Art(w, h, outline=LINE + 1)
    burst = star(w / 2, h / 2, 190, 150, points=12, corner=0.3)
    a.part(burst, P.BELL[0], shade=(P.BELL[1], 0.98, 0.92))
    body = rounded_rect(w / 2 - 240, h / 2 - 86, 480, 172, 80)
    drop_shadow(a, body, dy=10)
    a.part(body, YES[0], shade=(YES[1], 0.99, 0.9))
    # a running arrow: go!
    shaft = Path().move((w / 2 - 150, h / 2)).line((w / 2 + 90, h / 2))
    a.stroke(shaft, 50)
    a.stroke(shaft, 30, P.WHITE)
    head = smooth_polygon([(w / 2 + 60, h / 2 - 62), (w / 2 + 170, h / 2), (w / 2 + 60, h / 2 + 62)], corner=0.3)
    a.part(head, P.WHITE, width=8)
    for x, y, r in ((70, 70, 22), (w - 80, 80, 18), (90, h - 70, 16), (w - 70, h - 80, 24)):
        a.fill(sparkle(x, y, r), P.BELL[0])
    return a


def result_panel(win):
    """The result panel: stars and hearts for a win, a gentle drop of water
    and a small cloud for a loss; the words and the button go on top."""
    w, h = RESULT
    a = Art(w, h, outline=LINE + 1)
    rim = (YES if win else P.SKY)
    body = rounded_rect(20, 90, w - 40, h - 120, 70)
    drop_shadow(a, body, dy=14, opacity=0.22)
    a.part(body, rim[0], shade=(rim[1], 0.995, 0.97))
    a.part(rounded_rect(46, 116, w - 92, h - 172, 50), P.UI_PANEL[0], width=5, shade=(P.UI_PANEL[1], 0.998, 0.96))
    cx = w / 2
    if win:
        for dx, s, tone in ((-170, 110, P.BELL), (0, 150, P.BELL), (170, 110, P.BELL)):
            a.part(star(cx + dx, 96 - (20 if dx == 0 else 0), s * 0.62, s * 0.3, points=5, corner=0.25,
                        turn=-90), tone[0], shade=(tone[1], 0.97, 0.88))
        for x, y in ((120, 200), (w - 120, 210)):
            a.part(heart(x, y, 60), P.MOTHER_TOP[0], width=5, shade=(P.MOTHER_TOP[1], 0.95, 0.85))
        for x, y, r in ((260, 40, 18), (w - 250, 36, 16), (90, h - 90, 14), (w - 90, h - 96, 18)):
            a.fill(sparkle(x, y, r), P.BELL[0])
    else:
        drop = Path().move((cx, 22)).cubic((cx + 30, 70), (cx + 70, 110), (cx + 70, 150))
        drop.cubic((cx + 70, 196), (cx + 36, 222), (cx, 222)).cubic((cx - 36, 222), (cx - 70, 196), (cx - 70, 150))
        drop.cubic((cx - 70, 110), (cx - 30, 70), (cx, 22)).close()
        a.part(drop, P.WATER[0], shade=(P.WATER[1], 0.95, 0.88))
        a.fill(ellipse(cx - 26, 140, 12, 22), P.WHITE, 0.8)
        for x, y, r in ((cx - 150, 120, 14), (cx + 150, 110, 18), (cx - 210, 190, 10)):
            a.part(circle(x, y, r), P.WATER[0], width=4)
    return a


def stage_banner():
    """The stage banner: a ribbon with folded ends for "STAGE : n"."""
    w, h = BANNER
    a = Art(w, h, outline=LINE + 1)
    for side in (-1, 1):
        x0 = w / 2 + side * (w / 2 - 20)
        x1 = w / 2 + side * (w / 2 - 170)
        tail = Path().move((x0, 70)).line((x1, 70)).line((x1, 210)).line((x0, 210)).line((x0 - side * 50, 140)).close()
        a.part(tail, P.UI_ACCENT[1], width=LINE)
    body = rounded_rect(120, 30, w - 240, 190, 40)
    drop_shadow(a, body, dy=10)
    a.part(body, P.UI_ACCENT[0], shade=(P.UI_ACCENT[1], 0.99, 0.9))
    a.part(rounded_rect(146, 52, w - 292, 146, 28), P.UI_PANEL[0], width=5)
    return a


def glyph_next(a, cx, cy):
    """A fat arrow to the right: go on."""
    shaft = Path().move((cx - 70, cy)).line((cx + 20, cy))
    a.stroke(shaft, 56)
    a.stroke(shaft, 34, P.WHITE)
    head = smooth_polygon([(cx, cy - 60), (cx + 84, cy), (cx, cy + 60)], corner=0.3)
    a.part(head, P.WHITE, width=8)


def glyph_back(a, cx, cy):
    """A round arrow turning back: back to the story, to try again later."""
    bend = Path().move((cx + 56, cy + 34)).cubic((cx + 70, cy - 30), (cx + 10, cy - 62), (cx - 40, cy - 40))
    a.stroke(bend, 50)
    a.stroke(bend, 30, P.WHITE)
    head = smooth_polygon([(cx - 20, cy - 90), (cx - 92, cy - 36), (cx - 18, cy + 6)], corner=0.3)
    a.part(head, P.WHITE, width=8)


def result_button(tone, glyph):
    w, h = RESULT_BUTTON
    a = chunky_button(w, h, tone, pressed=False, radius=80, depth=16)
    glyph(a, w / 2, (h - 16) / 2 - 4)
    return a


def build(files):
    d = "assets/art/minigames"
    files[f"{d}/minigame_card.svg"] = card_panel().svg("mini-game title card")
    files[f"{d}/minigame_tap_mark.svg"] = tap_mark().svg("touch here mark")
    files[f"{d}/minigame_hand.svg"] = pointing_hand().svg("pointing hand")
    for n in (1, 2, 3):
        files[f"{d}/minigame_count_{n}.svg"] = numeral(n).svg(f"countdown numeral {n}")
    files[f"{d}/minigame_stage_banner.svg"] = stage_banner().svg("stage banner")
    files[f"{d}/minigame_start.svg"] = start_sign().svg("start sign")
    files[f"{d}/minigame_result_win.svg"] = result_panel(True).svg("result panel: won")
    files[f"{d}/minigame_result_lose.svg"] = result_panel(False).svg("result panel: lost")
    files[f"{d}/minigame_next_button.svg"] = result_button(YES, glyph_next).svg("result button: go on")
    files[f"{d}/minigame_quit_button.svg"] = result_button(BUTTON, glyph_back).svg("result button: back to the story")
