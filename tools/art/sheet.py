"""The child's character sheet: four views at double size, head-height
guides and the colour swatches, for whoever draws her next."""

import palette as P
import child
from svgkit import Affine, Canvas, Path

WIDTH, HEIGHT = 1800, 960
ZOOM = 2.0
TOP = 90                      # where the figures' frames start
HEAD_UNIT = 116.0             # the head's full height (hair included) at nominal size

VIEWS = [("앞 front · s", 0.0), ("3/4 · se", 45.0), ("옆 side · e", 90.0), ("뒤 back · n", 180.0)]

SWATCHES = [
    ("skin", P.SKIN), ("hair", P.HAIR_CHILD), ("raincoat", P.RAINCOAT),
    ("collar", P.RAINCOAT_TRIM), ("boots, hair ties", P.BOOTS), ("toggles", P.TOGGLE),
    ("cheeks", (P.CHEEK, None)), ("mouth", (P.MOUTH, None)), ("outline", (P.INK, None)),
]


def draw_child_sheet():
    c = Canvas(WIDTH, HEIGHT, P.INK, child.OUTLINE)
    c.rect(0, 0, WIDTH, HEIGHT, P.UI_PANEL[0], width=0)
    c.text(60, 58, "푸실 · character sheet", 40, anchor="start", weight="bold")
    c.text(WIDTH - 60, 58, "2.5 heads tall · nominal 300 px = 3 world units · shown here at 2×",
           22, P.INK_SOFT, anchor="end")
    ground_y = TOP + child.GROUND[1] * ZOOM
    for k, label in ((0, "ground / pivot"), (1, "1 head"), (2, "2 heads"), (2.5, "2.5 heads")):
        y = ground_y - k * HEAD_UNIT * ZOOM
        c.view = Affine()
        c.stroke(Path().move((40, y)).line((WIDTH - 40, y)), 2, P.UI_PANEL[1])
        c.text(44, y - 8, label, 18, P.INK_SOFT, anchor="start")
    for i, (label, yaw) in enumerate(VIEWS):
        left = 40 + i * 425
        c.view = Affine.translate(left, TOP) @ Affine.scale(ZOOM)
        painter = child.ChildPainter(c, yaw, child.Pose(None))
        painter.paint()
        c.view = Affine()
        c.text(left + child.WIDTH * ZOOM / 2, ground_y + 44, label, 26)
    swatch_y = ground_y + 90
    for i, (name, (base, shadow)) in enumerate(SWATCHES):
        x = 60 + i * 190
        c.rect(x, swatch_y, 80 if shadow else 170, 70, base, radius=12, width=4)
        if shadow:
            c.rect(x + 90, swatch_y, 80, 70, shadow, radius=12, width=4)
        c.text(x, swatch_y + 100, name, 20, anchor="start", weight="bold")
        c.text(x, swatch_y + 126, base + (f" / {shadow}" if shadow else ""), 17, P.INK_SOFT,
               anchor="start")
    return c
