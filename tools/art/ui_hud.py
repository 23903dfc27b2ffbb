"""The heads-up display of the story screen and the keepsake banner: the
four item icons on round badges, the picture-diary button, the back-to-menu
button, the bouncing hint arrow, the five banner pictures and the ribbon
the banner's message is written on.

Item icons are shown at 70/255 opacity until the keepsake is found, so
they are drawn bold enough to read when faint.
"""

import palette as P
from svgkit import Path, circle, curve, rounded_rect, smooth_polygon
from ui_kit import LINE, Art, drop_shadow, sparkle
from ui_items import DRAWINGS
from ui_speakers import placed

BADGE_RIM = P.UI_ACCENT
ICON_SIZE = 160
BANNER_W, BANNER_H = 1200, 300
# the round frame on the ribbon where the item picture goes (centre, radius);
# the message fits in x 400..1060, y 92..208
BANNER_PICTURE = (235, 150, 128)


def badge(a, cx, cy, r, rim=BADGE_RIM):
    """A cream disc in a coloured rim, lifted by a flat shadow."""
    disc = circle(cx, cy, r)
    drop_shadow(a, disc, dy=6)
    a.part(disc, rim[0], width=LINE - 1, shade=(rim[1], 0.97, 0.92))
    a.part(circle(cx, cy - 2, r - 11), P.UI_PANEL[0], width=4, shade=(P.UI_PANEL[1], 0.98, 0.93))
    a.fill(Path().move((cx - r * 0.62, cy - r * 0.56)).cubic((cx - r * 0.4, cy - r * 0.78), (cx - r * 0.05, cy - r * 0.83),
                                                              (cx + r * 0.18, cy - r * 0.8))
           .cubic((cx - r * 0.05, cy - r * 0.72), (cx - r * 0.35, cy - r * 0.66), (cx - r * 0.62, cy - r * 0.56)).close(),
           "#ffffff", 0.5)


def item_icon(name):
    a = Art(ICON_SIZE, ICON_SIZE)
    c = ICON_SIZE / 2
    badge(a, c, c - 3, 72)
    with placed(a, c, c - 4, 106):
        DRAWINGS[name](a, 5.6)
    return a


def diary_button():
    a = Art(180, 180)
    badge(a, 90, 87, 82, rim=P.WOOD)
    with placed(a, 92, 86, 130):
        DRAWINGS["diary"](a, 5.0)
    return a


def arrow_button():
    """Back to the menu: a little house and a round arrow turning back to it."""
    a = Art(160, 160)
    badge(a, 80, 77, 72, rim=P.ROOF_TILE)
    with placed(a, 80, 76, 104):
        a.part(rounded_rect(-14, -6, 48, 38, 5), P.UI_PANEL[0], width=5.5, shade=(P.UI_PANEL[1], 0.95, 0.85))
        a.part(rounded_rect(4, 10, 14, 22, 3), P.WOOD[0], width=4)
        roof = smooth_polygon([(-24, -2), (10, -32), (44, -2)], corner=0.3)
        a.part(roof, P.ROOF_TILE[0], width=5.5, shade=(P.ROOF_TILE[1], 0.95, 0.8))
        arrow = Path().move((-22, 30)).cubic((-44, 24), (-48, -6), (-34, -22))
        a.stroke(arrow, 15)
        a.stroke(arrow, 7, P.UI_ACCENT[0])
        head = smooth_polygon([(-44, -30), (-20, -34), (-30, -10)], corner=0.3)
        a.part(head, P.UI_ACCENT[0], width=5)
    return a


def hint_arrow():
    """A fat arrow pointing down at what to touch; the scene makes it bounce."""
    a = Art(140, 140, outline=7)
    arrow = smooth_polygon([(46, 10), (94, 10), (94, 62), (124, 62), (70, 128), (16, 62), (46, 62)], corner=0.3)
    drop_shadow(a, arrow, dy=5)
    a.part(arrow, P.UI_ACCENT[0], shade=(P.UI_ACCENT[1], 0.96, 0.9))
    a.fill(rounded_rect(56, 18, 12, 38, 6), "#ffffff", 0.6)
    return a


def item_picture(name):
    a = Art(400, 400)
    a.fills([circle(200, 200, 180)], "#fff1c4", 0.55)
    a.fills([circle(200, 200, 150)], "#fff1c4", 0.55)
    with placed(a, 200, 204, 340):
        DRAWINGS[name](a, 3.1, rich=True)
    return a


def banner_panel():
    """A ribbon: a cream band in an orange border, its forked ends folded
    behind, and a round frame at the left for the keepsake's picture."""
    a = Art(BANNER_W, BANNER_H)
    for s in (-1, 1):
        x = BANNER_W / 2 + s * 560
        end = smooth_polygon([(x - s * 120, 90), (x + s * 40, 90), (x + s * 0, 160), (x + s * 40, 250), (x - s * 120, 250)],
                             corner=0.15)
        a.part(end, P.UI_ACCENT[1], width=LINE)
        a.part(smooth_polygon([(x - s * 120, 230), (x - s * 60, 250), (x - s * 120, 270)], corner=0.2), "#b9532a",
               width=LINE - 2)
    band = rounded_rect(80, 60, BANNER_W - 160, 172, 30)
    drop_shadow(a, band, dy=8)
    a.part(band, P.UI_ACCENT[0], shade=(P.UI_ACCENT[1], 0.995, 0.94))
    a.part(rounded_rect(98, 76, BANNER_W - 196, 140, 20), P.UI_PANEL[0], width=4, shade=(P.UI_PANEL[1], 0.997, 0.92))
    a.strokes([curve([(x, 84), (x + 16, 84)]) for x in range(370, 1080, 34)], 4, P.UI_PANEL[1])
    bx, by, br = BANNER_PICTURE
    a.part(circle(bx, by, br + 14), P.UI_ACCENT[0], shade=(P.UI_ACCENT[1], 0.97, 0.93))
    a.part(circle(bx, by, br), "#fff1c4", width=5)
    a.fills([sparkle(x, y, r) for x, y, r in ((bx + 150, 36, 16), (bx - 120, 30, 12), (1110, 40, 14), (1060, 268, 11))],
            P.BELL[0])
    return a


def build(files):
    for name in ("snail", "corn", "fruit", "bracelet"):
        files[f"assets/art/hud/icon_{name}.svg"] = item_icon(name).svg(f"heads-up icon: {name}")
        files[f"assets/art/items/item_{name}.svg"] = item_picture(name).svg(f"keepsake banner picture: {name}")
    files["assets/art/items/item_diary.svg"] = item_picture("diary").svg("keepsake banner picture: diary")
    files["assets/art/items/banner_panel.svg"] = banner_panel().svg("keepsake banner ribbon")
    files["assets/art/hud/diary_button.svg"] = diary_button().svg("picture diary button")
    files["assets/art/hud/arrow_button.svg"] = arrow_button().svg("back to the main menu button")
    files["assets/art/hud/hint_arrow.svg"] = hint_arrow().svg("hint arrow pointing down")
