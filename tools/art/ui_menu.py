"""The main menu, the confirm window and the loading screen: the title
background (the country road home at golden hour), the title lettering,
the big menu buttons with their four icons, the confirm panel with its yes
and no buttons, and the calm loading background the walking child crosses.

Where things go on them (px in each picture): a menu button's face is
x 10..510, y 6..178 (12..184 pressed), with room for a 124 px icon centred
at (100, 92) and the label in x 180..490; the confirm panel's message fits in
x 110..990, y 150..420 and its buttons stand in y 440..590; the yes and no
buttons carry their O and X mark at (68, 72), the label goes in x 115..280.
"""

import math

import palette as P
from svgkit import Affine, Path, capsule, circle, curve, ellipse, rounded_rect, smooth_polygon
from ui_kit import LINE, Art, drop_shadow, heart, join, rng, sparkle
from ui_lettering import syllable
from ui_speakers import emblem

SCREEN_W, SCREEN_H = 1920, 1080

# golden hour: the sky warms towards the horizon and the land takes the glow
DUSK_SKY = ["#fde7bf", "#fddcaa", "#fdd09a", "#fcc38c", "#fbb784"]
SUN = ("#fff1b0", "#ffd873")
FAR_HILLS = ("#e0a99a", "#cf9486")
MID_HILLS = ("#b9c978", "#a0b262")
FIELD = ("#a6cf64", "#8bb64e")
FIELD_ROWS = "#93bd55"
NEAR_GRASS = ("#8fc35c", "#76a948")
ROAD = ("#f0cf92", "#dcb275")
CLOUD = ("#fff4e0", "#f9dcc4")
TREE = ("#7fb957", "#679f45")
TRUNK = P.WOOD
PERSIMMON = "#ff9440"
WALL = ("#fff3d6", "#ecd9b0")
POLE = ("#b08860", "#8e6a45")
YES = ("#6cc15a", "#4f9f40")
NO = ("#f2877a", "#d8685c")
BUTTON = P.UI_ACCENT
BUTTON_DOWN = ("#e8763f", "#c85a2a")
LETTER_COLOURS = [P.RAINCOAT, P.UI_ACCENT, P.BOOTS, ("#7cc45a", "#5fa444"), ("#5bb0e0", "#3f92c2"),
                  P.GRANDMA_VEST]

MENU_BUTTON = (520, 200)
CONFIRM = (1100, 650)
SMALL_BUTTON = (300, 160)
GROUND_LINE = 830                  # loading screen: the walking child's soles


# ---------------------------------------------------------------- title background


def band(y_top, x0, x1, r, step, wave, bottom):
    pts = [(x0, y_top)]
    x = x0
    while x < x1:
        x = min(x1, x + step)
        pts.append((x, y_top + r.uniform(-wave, wave)))
    pts += [(x1, bottom), (x0, bottom)]
    return smooth_polygon(pts, corner=0.5)


def hill_line(points, bottom):
    return smooth_polygon(list(points) + [(points[-1][0], bottom), (points[0][0], bottom)], corner=0.7)


def cloud_shape(cx, cy, w):
    bumps = [(-0.32, 0.05, 0.22), (-0.1, -0.12, 0.28), (0.16, -0.06, 0.24), (0.36, 0.07, 0.17)]
    shapes = [ellipse(cx + dx * w, cy + dy * w, k * w, k * w * 0.8) for dx, dy, k in bumps]
    shapes.append(rounded_rect(cx - 0.5 * w, cy, w, 0.16 * w, 0.08 * w))
    return shapes


def house(a, x, y, s):
    """할머니's house far off on the hill: white walls, a blue tiled roof
    whose ends curl up, and the persimmon tree beside it."""
    w = 260 * s
    a.part(rounded_rect(x - w * 0.42, y - w * 0.28, w * 0.84, w * 0.28, 4), WALL[0], width=4,
           shade=(WALL[1], 0.98, 0.8))
    for k in (-0.25, 0.0, 0.25):
        a.part(rounded_rect(x + k * w - w * 0.06, y - w * 0.22, w * 0.12, w * 0.16, 2), P.WOOD[0], width=3)
    roof = Path().move((x - w * 0.58, y - w * 0.34))
    roof.cubic((x - w * 0.45, y - w * 0.28), (x - w * 0.4, y - w * 0.3), (x - w * 0.36, y - w * 0.52))
    roof.line((x + w * 0.36, y - w * 0.52))
    roof.cubic((x + w * 0.4, y - w * 0.3), (x + w * 0.45, y - w * 0.28), (x + w * 0.58, y - w * 0.34))
    roof.cubic((x + w * 0.3, y - w * 0.24), (x - w * 0.3, y - w * 0.24), (x - w * 0.58, y - w * 0.34)).close()
    a.part(roof, P.ROOF_TILE[0], width=4.5, shade=(P.ROOF_TILE[1], 0.99, 0.85))
    a.part(rounded_rect(x - w * 0.4, y - w * 0.56, w * 0.8, w * 0.06, 3), P.ROOF_TILE[1], width=4)


def persimmon_tree(a, x, y, s, r):
    a.part(capsule((x, y), (x + 6 * s, y - 90 * s), 9 * s, 6 * s), TRUNK[0], width=4)
    crown = [ellipse(x + dx * s, y - 110 * s + dy * s, rr * s, rr * s * 0.85)
             for dx, dy, rr in ((-40, 10, 46), (30, 6, 44), (0, -30, 52))]
    a.union(crown, TREE, 0.97, 0.9, width=4.5)
    a.fills([circle(x + r.uniform(-70, 70) * s, y - 110 * s + r.uniform(-50, 30) * s, 7 * s) for _ in range(9)],
            PERSIMMON)


def title_background():
    """The calm sky fills the upper third for the title; grandmother's house
    stands on the right-hand hill with the low sun behind it, and the road
    winds up to it from the bottom of the screen."""
    a = Art(SCREEN_W, SCREEN_H, outline=6)
    r = rng("title-background")
    w, h = SCREEN_W, SCREEN_H
    a.fill(rounded_rect(0, 0, w, h, 0), DUSK_SKY[0])
    for k, colour in enumerate(DUSK_SKY[1:], start=1):
        a.fill(band(250 + k * 70, -200, w + 200, r, 240, 6, h), colour)
    sx, sy = 1330, 560
    for k, rr in enumerate((300, 230, 170)):
        a.fill(circle(sx, sy, rr), SUN[0], 0.18 + 0.06 * k)
    a.part(circle(sx, sy, 110), SUN[0], width=5, shade=(SUN[1], 0.97, 0.9))
    # the clouds are pictures of their own (menu_cloud), drifting over the sky
    a.part(hill_line([(-40, 640), (260, 580), (560, 610), (900, 560), (1240, 600), (1600, 550), (1960, 600)], h),
           FAR_HILLS[0], width=5, shade=(FAR_HILLS[1], 0.99, 0.97))
    mid = hill_line([(-40, 720), (300, 680), (700, 710), (1000, 680), (1300, 650), (1560, 628), (1960, 690)], h)
    a.part(mid, MID_HILLS[0], width=5, shade=(MID_HILLS[1], 0.995, 0.97))
    persimmon_tree(a, 1690, 650, 1.0, r)
    house(a, 1540, 650, 1.05)
    a.part(band(730, -200, w + 200, r, 300, 10, h), FIELD[0], width=6, shade=(FIELD[1], 0.995, 0.98))
    a.strokes([curve([(x, 760), (x + (x - 960) * 0.9, h + 20)]) for x in range(-300, 2300, 120)], 5, FIELD_ROWS)
    road = Path().move((700, h + 20))
    road.cubic((760, 980), (1040, 960), (1060, 880))
    road.cubic((1080, 810), (1300, 780), (1500, 700))
    road.line((1520, 702))
    road.cubic((1360, 800), (1180, 830), (1180, 900))
    road.cubic((1180, 980), (1040, 1010), (1160, h + 20)).close()
    a.part(road, ROAD[0], width=6, shade=(ROAD[1], 0.995, 0.99))
    a.strokes([curve([(880, 1050), (960, 1000)]), curve([(1240, 820), (1320, 790)])], 4, ROAD[1])
    for px, py, s in ((1260, 920, 1.0), (1320, 790, 0.62), (1440, 730, 0.4)):
        a.part(rounded_rect(px - 7 * s, py - 260 * s, 14 * s, 260 * s, 6 * s), POLE[0], width=4)
        a.part(rounded_rect(px - 40 * s, py - 236 * s, 80 * s, 12 * s, 5 * s), POLE[1], width=3.5)
    a.strokes([curve([(1260, 680), (1290, 650), (1320, 645)]), curve([(1320, 645), (1380, 650), (1440, 640)])], 3,
              P.INK_SOFT)
    a.part(band(960, -40, 640, r, 160, 14, h + 40), NEAR_GRASS[0], width=6, shade=(NEAR_GRASS[1], 0.99, 0.95))
    a.part(band(990, 1480, w + 40, r, 160, 14, h + 40), NEAR_GRASS[0], width=6, shade=(NEAR_GRASS[1], 0.99, 0.95))
    a.part(capsule((150, 1010), (170, 640), 34, 24), TRUNK[0], shade=(TRUNK[1], 0.95, 0.98))
    crown = [ellipse(cx, cy, rx, rx * 0.85) for cx, cy, rx in ((50, 610, 140), (250, 590, 140), (150, 500, 150),
                                                                (320, 670, 90), (-20, 700, 100))]
    a.union(crown, TREE, 0.985, 0.94)
    for x, y in ((60, 1010), (120, 990), (500, 1015), (1600, 1030), (1700, 1010), (1820, 1040)):
        a.union([circle(x + 11 * math.cos(2 * math.pi * k / 5), y + 11 * math.sin(2 * math.pi * k / 5), 9)
                 for k in range(5)], "#fff6e8", width=3)
        a.part(circle(x, y, 7), P.BELL[0], width=3)
    return a


MENU_CLOUD = (340, 180)


def menu_cloud():
    """One cloud of the title sky; the menu shows it at three sizes drifting
    slowly across behind the title (its picture is 280 px wide at full size)."""
    a = Art(*MENU_CLOUD, outline=6)
    a.union(cloud_shape(170, 118, 280), CLOUD, 0.98, 0.8, width=5)
    return a


# ---------------------------------------------------------------- title lettering


def title_logo():
    a = Art(1000, 300, outline=8)
    words = [("집", 0), ("으", 1), ("로", 2), (None, 0), ("가", 3), ("는", 4), (None, 0), ("길", 5)]
    x, size, stroke = 30.0, 132.0, 24.0
    placed = []
    for k, (ch, colour) in enumerate(words):
        if ch is None:
            x += 34
            continue
        y = 70 + (12 if k % 2 else -6)
        tilt = (-5, 4, -3, 0, 5, -4, 0, 4)[k]
        placed.append((syllable(ch, x, y, size, tilt), LETTER_COLOURS[colour]))
        x += size + 6
    # depth first (all letters), then the ink outlines, then the colours
    for strokes, tone in placed:
        a.stroke(join([p.transformed(Affine.translate(0, 12)) for p in strokes]), stroke + 16)
    for strokes, tone in placed:
        a.stroke(join([p.transformed(Affine.translate(0, 12)) for p in strokes]), stroke, tone[1])
    for strokes, tone in placed:
        a.stroke(join(strokes), stroke + 16)
    for strokes, tone in placed:
        a.stroke(join(strokes), stroke, tone[0])
        a.stroke(join([p.transformed(Affine.translate(-3, -5)) for p in strokes]), stroke * 0.22, "#fff6dd")
    # the yellow butterfly that led the way, and a few sparkles
    bx, by = 940, 64
    for s in (-1, 1):
        a.part(ellipse(bx + s * 20, by - 8, 20, 16), P.RAINCOAT[0], width=5)
        a.part(ellipse(bx + s * 14, by + 16, 13, 10), P.RAINCOAT[1], width=5)
    a.part(capsule((bx, by - 16), (bx, by + 24), 5), P.INK, width=2)
    a.fills([sparkle(x, y, rr) for x, y, rr in ((20, 40, 18), (470, 30, 14), (700, 266, 12), (980, 200, 16))],
            P.BELL[0])
    return a


# ---------------------------------------------------------------- buttons


def chunky_button(w, h, tone, pressed, radius=None, depth=14):
    """A big rounded button standing on its darker lip; pressed, the face
    sinks 6 px onto the lip and darkens."""
    a = Art(w, h)
    radius = radius or (h - depth) * 0.42
    x, y, fw, fh = 10, 6, w - 20, h - depth - 14
    lip = rounded_rect(x, y + depth, fw, fh, radius)
    drop_shadow(a, lip, dy=6)
    a.part(lip, tone[1], width=LINE)
    dy = 6 if pressed else 0
    face_tone = (BUTTON_DOWN if tone == BUTTON else (tone[1], tone[1])) if pressed else tone
    face = rounded_rect(x, y + dy, fw, fh, radius)
    a.part(face, face_tone[0], width=LINE, shade=(face_tone[1], 0.99, 0.94))
    if not pressed:
        a.fill(rounded_rect(x + radius * 0.7, y + 14, fw - radius * 1.4, 14, 7), "#ffffff", 0.45)
    return a


def menu_icon(glyph):
    a = Art(124, 124, outline=6)
    disc = circle(62, 60, 54)
    a.part(disc, P.UI_PANEL[0], shade=(P.UI_PANEL[1], 0.97, 0.9))
    glyph(a, 62, 60)
    return a


def glyph_new(a, cx, cy):
    tri = smooth_polygon([(cx - 16, cy - 28), (cx + 30, cy), (cx - 16, cy + 28)], corner=0.35)
    a.part(tri, YES[0], shade=(YES[1], 0.95, 0.85))
    a.fill(sparkle(cx + 26, cy - 30, 12), P.BELL[0])


def glyph_continue(a, cx, cy):
    """A round arrow going on from where it was: carry on."""
    bend = Path().move((cx - 30, cy + 22)).cubic((cx - 30, cy - 10), (cx - 8, cy - 26), (cx + 12, cy - 20))
    a.stroke(bend, 26)
    a.stroke(bend, 13, P.UI_ACCENT[0])
    head = smooth_polygon([(cx + 6, cy - 42), (cx + 38, cy - 16), (cx + 4, cy + 4)], corner=0.3)
    a.part(head, P.UI_ACCENT[0], width=6, shade=(P.UI_ACCENT[1], 0.95, 0.85))
    a.fill(sparkle(cx + 24, cy + 26, 10), P.BELL[0])


def glyph_credits(a, cx, cy):
    a.part(heart(cx, cy + 4, 58), P.MOTHER_TOP[0], shade=(P.MOTHER_TOP[1], 0.95, 0.85))
    a.fill(sparkle(cx + 28, cy - 28, 12), P.BELL[0])
    a.fill(sparkle(cx - 30, cy - 24, 8), P.BELL[0])


def glyph_games(a, cx, cy):
    """A puzzle piece."""
    s = 22
    p = Path().move((cx - s, cy - s))
    p.line((cx - 8, cy - s)).cubic((cx - 14, cy - s - 18), (cx + 14, cy - s - 18), (cx + 8, cy - s))
    p.line((cx + s, cy - s)).line((cx + s, cy - 8)).cubic((cx + s + 18, cy - 14), (cx + s + 18, cy + 14), (cx + s, cy + 8))
    p.line((cx + s, cy + s)).line((cx - s, cy + s)).line((cx - s, cy + 8))
    p.cubic((cx - s + 10, cy + 14), (cx - s + 10, cy - 14), (cx - s, cy - 8)).close()
    a.part(p.transformed(Affine.translate(-6, 4)), ("#5bb0e0"), shade=("#3f92c2", 0.95, 0.88))


def framed_panel(a, x, y, w, h, radius, inset, inner_radius):
    """The window look: a cream page on an orange frame, standing on its shadow."""
    body = rounded_rect(x, y, w, h, radius)
    drop_shadow(a, body, dy=12, opacity=0.22)
    a.part(body, P.UI_ACCENT[0], shade=(P.UI_ACCENT[1], 0.995, 0.96))
    a.part(rounded_rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, inner_radius), P.UI_PANEL[0],
           width=5, shade=(P.UI_PANEL[1], 0.997, 0.95))


def confirm_panel():
    w, h = CONFIRM
    a = Art(w, h, outline=LINE + 1)
    framed_panel(a, 20, 60, w - 40, h - 90, 60, 22, 42)
    a.strokes([curve([(x, 100), (x + 18, 100)]) for x in range(90, w - 90, 38)], 4, "#f5c9a0")
    # 보리 looks over the top edge, asking along with the window
    a.part(circle(w / 2, 64, 62), P.UI_ACCENT[0], shade=(P.UI_ACCENT[1], 0.97, 0.92))
    a.part(circle(w / 2, 62, 50), P.WHITE, width=4)
    emblem(a, "보리", w / 2, 62, 100)
    for x, y, rr in ((w / 2 - 110, 40, 14), (w / 2 + 112, 36, 11), (70, 600, 10), (w - 70, 600, 12)):
        a.fill(sparkle(x, y, rr), P.BELL[0])
    return a


def mark_yes(a, cx, cy):
    a.stroke(circle(cx, cy, 26), 22)
    a.stroke(circle(cx, cy, 26), 10, P.WHITE)


def mark_no(a, cx, cy):
    bar = join([Path().move((cx - 22, cy - 22)).line((cx + 22, cy + 22)),
                Path().move((cx + 22, cy - 22)).line((cx - 22, cy + 22))])
    a.stroke(bar, 24)
    a.stroke(bar, 12, P.WHITE)


def small_button(tone, mark):
    a = chunky_button(*SMALL_BUTTON, tone, pressed=False, radius=52, depth=12)
    mark(a, 68, 72)
    return a


# ---------------------------------------------------------------- loading


LOADING_TILE = (960, 390)         # one repeat of the ground strip; its top is screen y 690
LOADING_TILE_TOP = 690


def loading_background():
    """Calm and quiet: a soft sky with clouds and two far hills. The ground the
    child walks on is a strip of its own (loading_ground), scrolled under her."""
    a = Art(SCREEN_W, SCREEN_H, outline=6)
    r = rng("loading-background")
    w, h = SCREEN_W, SCREEN_H
    a.fill(rounded_rect(0, 0, w, h, 0), P.SKY[0])
    a.fill(band(430, -200, w + 200, r, 300, 5, h), "#cdebf3")
    for cx, cy, cw in ((300, 260, 280), (1500, 200, 320), (900, 360, 200)):
        a.union(cloud_shape(cx, cy, cw), (P.WHITE, "#e4f2f7"), 0.98, 0.8, width=5)
    a.part(hill_line([(-40, 700), (400, 600), (800, 660), (1200, 590), (1600, 650), (1960, 620)], h), "#b7dd94",
           width=5, shade=("#a3cf80", 0.995, 0.98))
    a.part(band(760, -200, w + 200, r, 260, 8, h + 40), P.GRASS[0], width=6, shade=(P.GRASS[1], 0.995, 0.97))
    return a


def wave_edge(y, amplitude, period, x0, x1, step=24):
    """A gentle wavy line, a sine of `period` px: drawn past both edges of a tile
    whose width the period divides, so neighbouring tiles meet without a seam."""
    n = int(round((x1 - x0) / step))
    return [(x0 + (x1 - x0) * i / n, y + amplitude * math.sin(2 * math.pi * (x0 + (x1 - x0) * i / n) / period))
            for i in range(n + 1)]


def loading_ground():
    """One repeat of the ground under the walking child: the fence, the path
    (her soles on GROUND_LINE) and the grass with flowers in front. The left
    and right edges match, so tiles side by side scroll without a seam."""
    tw, th = LOADING_TILE
    top = LOADING_TILE_TOP
    a = Art(tw, th, outline=6)
    g = GROUND_LINE - top
    for x in (40, 280, 520, 760):               # fence posts every 240 px, a rail between
        for dx in (0, 34):
            a.part(rounded_rect(x + dx - 8, 700 - top, 16, 90, 6), P.WOOD[0], width=4)
        a.part(rounded_rect(x - 20, 726 - top, 70, 12, 5), P.WOOD[1], width=3.5)
    a.fill(rounded_rect(-20, g - 30, tw + 40, th, 0), P.GRASS[0])
    x0, x1 = -tw / 4, tw * 5 / 4            # past both edges; the viewBox cuts them
    upper = wave_edge(g - 40, 5, tw / 3, x0, x1)
    lower = wave_edge(g + 60, 4, tw / 2, x0, x1)
    rim = wave_edge(g + 40, 4, tw / 2, x0, x1)
    a.fill(smooth_polygon(upper + lower[::-1], corner=0.3), P.SOIL[0])
    a.fill(smooth_polygon(rim + lower[::-1], corner=0.3), P.SOIL[1])
    a.strokes([curve(upper), curve(lower)], 6)
    a.strokes([curve([(x, g + 10), (x + 40, g + 12)]) for x in (60, 320, 580, 840)], 4, P.SOIL[1])
    for x, colour in ((240, P.BOOTS[0]), (700, P.RAINCOAT[0])):
        y = 960 - top
        a.stroke(curve([(x, y + 40), (x + 4, y)]), 5, P.GRASS[1])
        a.union([circle(x + 13 * math.cos(2 * math.pi * k / 5), y + 13 * math.sin(2 * math.pi * k / 5), 10)
                 for k in range(5)], colour, width=3)
        a.part(circle(x, y, 8), P.BELL[0], width=3)
    return a


def build(files):
    files["assets/art/menu/title_background.svg"] = title_background().svg("title screen: the road home")
    files["assets/art/menu/menu_cloud.svg"] = menu_cloud().svg("a cloud of the title sky")
    files["assets/art/menu/title_logo.svg"] = title_logo().svg("title lettering")
    files["assets/art/menu/menu_button.svg"] = chunky_button(*MENU_BUTTON, BUTTON, False).svg("menu button")
    for name, glyph in (("new", glyph_new), ("continue", glyph_continue), ("credits", glyph_credits),
                        ("games", glyph_games)):
        files[f"assets/art/menu/menu_icon_{name}.svg"] = menu_icon(glyph).svg(f"menu icon: {name}")
    files["assets/art/menu/confirm_panel.svg"] = confirm_panel().svg("confirm window")
    files["assets/art/menu/yes_button.svg"] = small_button(YES, mark_yes).svg("yes button")
    files["assets/art/menu/no_button.svg"] = small_button(NO, mark_no).svg("no button")
    files["assets/art/menu/loading_background.svg"] = loading_background().svg("loading screen background")
    files["assets/art/menu/loading_ground.svg"] = loading_ground().svg(
        "loading screen ground strip, one repeat; tiles side by side scroll without a seam")

