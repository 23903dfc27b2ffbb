"""The stream of the stepping-stone game ("Chapter1-2"): the wide stream in
three background tiles, the stones of every kind with their frames (the
turning stone's four arrows, the sinking stone going under, the turtle
paddling and carrying the child), the far bank's landing place, the child
standing, jumping and fallen into the water, the progress gauge and the
picture of how to play.

World placement: 100 px a unit; the stones' tops are 0.3 units above their
pivot (the middle of their frame), where the child's soles rest. The child's
frames put the pivot 2.1 units above the soles, which is where the game
holds the child over a stone (2.4 units above the stone's pivot).
"""

import math

import child
import palette as P
from svgkit import Affine, Canvas, Path, circle, curve, ellipse, rounded_rect, smooth_polygon
from ui_kit import LINE, Art, drop_shadow, sparkle
from view import YAW
from world_kit import blob, flower, merge, rng, tuft, wavy_band

D = "assets/art/minigames/ch1"
CHILD_D = "assets/art/minigames/ch1/child"

# the world the background covers, in units: x from X0, y from -5.4 to 5.4
X0, TILE_W, TILES, H = -12.0, 25.0, 3, 10.8
FAR_EDGE = 2.6   # y of the far shore line across the top of the stream
NEAR_BANK_X, FAR_BANK_X = -9.4, 57.6
STONE_OUTLINE = 6.0


def wx(x):
    return (x - X0) * 100


def wy(y):
    return (H / 2 - y) * 100


# ---------------------------------------------------------------- background


def draw_world(a):
    r = rng("ch1-stream")
    width = wx(X0 + TILE_W * TILES)
    # the far side: sky, hills and a line of trees along the shore
    a.fill(rounded_rect(0, 0, width, wy(FAR_EDGE) + 20, 0), P.SKY[0])
    a.part(wavy_band(-100, width + 100, wy(4.3), wy(FAR_EDGE) + 40, r, 420, 30), "#b7dd94", width=5)
    for k in range(int(width / 260) + 1):
        x = k * 260 + r.uniform(-60, 60)
        y = wy(FAR_EDGE + 0.7) + r.uniform(-10, 10)
        s = r.uniform(0.8, 1.2)
        a.part(rounded_rect(x - 12 * s, y - 40 * s, 24 * s, 80 * s, 10), P.WOOD[0], width=4)
        a.union([circle(x + dx * s, y - 70 * s + dy * s, rr * s) for dx, dy, rr in
                 ((-40, 10, 46), (36, 12, 44), (0, -24, 54))], P.GRASS, width=5)
    a.part(wavy_band(-100, width + 100, wy(FAR_EDGE + 0.5), wy(FAR_EDGE) + 10, r, 300, 8), P.GRASS[0],
           width=5, shade=(P.GRASS[1], 0.995, 0.7))
    # the water, lighter far away, with flow lines and glints
    a.fill(rounded_rect(0, wy(FAR_EDGE), width, wy(-H / 2) - wy(FAR_EDGE) + 10, 0), P.WATER[0])
    a.fill(rounded_rect(0, wy(FAR_EDGE), width, 90, 0), "#9ad4ec")
    a.fill(rounded_rect(0, wy(-3.6), width, 200, 0), P.WATER[1], 0.55)
    lines = []
    for k in range(int(width / 150)):
        x = k * 150 + r.uniform(-40, 40)
        y = wy(r.uniform(-4.8, 1.8))
        n = r.uniform(50, 110)
        lines.append(curve([(x, y), (x + n * 0.5, y - 6), (x + n, y)]))
    a.strokes(lines, 5, "#a9dcf0")
    a.fills([sparkle(k * 410 + r.uniform(0, 200), wy(r.uniform(-4, 1.5)), r.uniform(8, 14)) for k in
             range(int(width / 410))], P.WHITE, 0.8)
    # the near bank (left) and the far bank (right), each with grass, flowers and reeds
    for x_edge, side in ((wx(NEAR_BANK_X), -1), (wx(FAR_BANK_X), 1)):
        far_x = -200 if side < 0 else width + 200
        pts = [(x_edge + side * r.uniform(-20, 20), wy(FAR_EDGE) - 10)]
        for y in (2.0, 0.5, -1.0, -2.5, -4.0, -5.6):
            pts.append((x_edge + side * (40 * math.sin(y) - 30 + r.uniform(-15, 15)), wy(y)))
        pts += [(far_x, wy(-5.8)), (far_x, wy(FAR_EDGE) - 10)]
        bank = smooth_polygon(pts, corner=0.5)
        a.part(bank, P.SOIL[0], width=6, shade=(P.SOIL[1], 0.985, 0.9))
        top = smooth_polygon([(p[0] + side * 50, p[1] - 30) for p in pts], corner=0.5)
        a.part(top, P.GRASS[0], width=6, shade=(P.GRASS[1], 0.99, 0.96))
        a.strokes([tuft(x_edge + side * r.uniform(120, 700), wy(r.uniform(-5, 2)), 26) for _ in range(14)], 4,
                  P.GRASS[1])
        for _ in range(6):
            fx, fy = x_edge + side * r.uniform(160, 800), wy(r.uniform(-4.5, 1.8))
            a.part(flower(fx, fy, 9), P.MOTHER_TOP[0] if r.random() < 0.5 else P.BELL[0], width=3)
            a.fill(circle(fx, fy, 6), P.WHITE)
        for k in range(5):
            x = x_edge - side * r.uniform(10, 60)
            y = wy(r.uniform(-4.6, 1.6))
            a.strokes([curve([(x + d, y + 40), (x + d * 1.5, y - 50 - abs(d))]) for d in (-12, 0, 12)], 6,
                      P.GRASS[1])
    # the far bank's path leads on towards home
    path = smooth_polygon([(wx(FAR_BANK_X + 1.2), wy(-0.2)), (wx(FAR_BANK_X + 3), wy(0.1)), (width + 50, wy(0.6)),
                           (width + 50, wy(-1.6)), (wx(FAR_BANK_X + 3), wy(-1.2)), (wx(FAR_BANK_X + 1.4), wy(-0.9))],
                          corner=0.5)
    a.part(path, P.SOIL[0], width=5, shade=(P.SOIL[1], 0.99, 0.85))


def background_tile(k):
    w = int(TILE_W * 100)
    a = Art(w, int(H * 100), outline=6, view=Affine.translate(-k * w, 0))
    draw_world(a)
    return a


# ---------------------------------------------------------------- stones


def stone_body(a, w, cy, moss=False, lift=0.0):
    """A flat river stone seen from the front and a little above: its top
    face 30 px above the frame's middle, a water ring round its foot."""
    r = rng(f"stone-{w}-{moss}")
    a.fill(ellipse(w / 2, 84, w / 2 - 6, 24), "#a9dcf0", 0.85)
    body = blob(w / 2, cy + 16 - lift, w / 2 - 18, 40, r, wobble=0.05, points=10)
    a.part(body, P.STONE[0], width=STONE_OUTLINE, shade=(P.STONE[1], 0.97, 0.75))
    a.fill(ellipse(w / 2 - w * 0.12, cy - 2 - lift, w * 0.18, 7), P.WHITE, 0.45)
    if moss:
        a.fills([blob(w / 2 + dx, cy + dy - lift, rx, ry, r, 0.2, 7) for dx, dy, rx, ry in
                 ((-w * 0.22, 4, 26, 12), (w * 0.2, 14, 30, 12), (0, 30, 22, 9))], P.GRASS[0])
        a.stroke(curve([(w / 2 + 10, cy + 2 - lift), (w / 2 + 22, cy + 18 - lift), (w / 2 + 14, cy + 32 - lift)]), 4,
                 P.INK_SOFT)


def water_over(a, w, from_y):
    """The water closing over the lower part of something going under."""
    a.fill(smooth_polygon([(0, from_y), (w * 0.3, from_y - 8), (w * 0.7, from_y + 6), (w, from_y - 4), (w, 140),
                           (0, 140)], corner=0.5), P.WATER[0])
    a.stroke(curve([(8, from_y), (w * 0.3, from_y - 8), (w * 0.7, from_y + 6), (w - 8, from_y - 4)]), 5, "#a9dcf0")


def bubbles(a, spots):
    for x, y, rr in spots:
        a.part(circle(x, y, rr), "#d6f0fa", width=3)
        a.fill(circle(x - rr * 0.35, y - rr * 0.35, rr * 0.3), P.WHITE)


def normal_stone(w=220):
    a = Art(w, 120, outline=STONE_OUTLINE)
    stone_body(a, w, 40)
    return a


def moving_stone():
    """Wider and flatter, with speed streaks on both sides: it slides."""
    w = 300
    a = Art(w, 120, outline=STONE_OUTLINE)
    for side in (-1, 1):
        x = w / 2 + side * (w / 2 - 8)
        a.strokes([curve([(x, 60 + d), (x - side * 26, 60 + d)]) for d in (-14, 4, 22)], 5, P.WHITE)
    stone_body(a, w, 40)
    return a


ARROWS = {"left": 180, "down": 90, "right": 0, "up": -90}


def turning_stone(direction):
    """A round stone with a big arrow on its top: green and pointing across
    the stream means go; orange the other ways."""
    w = 220
    a = Art(w, 120, outline=STONE_OUTLINE)
    stone_body(a, w, 40)
    ang = ARROWS[direction]
    tone = ("#6cc15a", "#4f9f40") if direction == "right" else P.UI_ACCENT
    # the arrow lies on the top face, so up and down are squashed by the view
    m = Affine.translate(w / 2, 46) @ Affine.scale(1.0, 0.62) @ Affine.rotate(ang)
    shape = smooth_polygon([(-46, -12), (6, -12), (6, -32), (50, 0), (6, 32), (6, 12), (-46, 12)], corner=0.25)
    a.part(shape.transformed(m), tone[0], width=5, shade=(tone[1], 0.95, 0.85))
    return a


def sinking_stone(frame):
    """0 resting (mossy, so it is known), 1 wobbling with bubbles, 2 half under."""
    w = 220
    a = Art(w, 120, outline=STONE_OUTLINE)
    if frame == 0:
        stone_body(a, w, 40, moss=True)
    elif frame == 1:
        stone_body(a, w, 40, moss=True, lift=-8)
        bubbles(a, [(30, 40, 10), (w - 34, 30, 12), (w - 60, 8, 7)])
    else:
        stone_body(a, w, 40, moss=True, lift=-30)
        water_over(a, w, 72)
        bubbles(a, [(50, 30, 12), (w - 50, 20, 14), (w / 2, 4, 8)])
    return a


def turtle(frame):
    """남생: a round turtle paddling in the water, its high shell the
    stepping stone. Frames 0 and 1 paddle; "onboard" carries the child, a
    little lower in the water and smiling."""
    w, h = 300, 140
    a = Art(w, h, outline=STONE_OUTLINE)
    low = 10 if frame == "onboard" else 0
    paddle = 1 if frame == 1 else -1
    a.fill(ellipse(w / 2, 100 + low / 2, w / 2 - 8, 26), "#a9dcf0", 0.85)
    for fx, fy in ((70, 92), (220, 94)):
        flip = smooth_polygon([(fx - 24, fy + low), (fx + 10, fy - 6 + low), (fx + 30 + 6 * paddle, fy + 12 + low),
                               (fx - 6, fy + 20 + low)], corner=0.5)
        a.part(flip, P.TURTLE_SKIN[0], width=5, shade=(P.TURTLE_SKIN[1], 0.95, 0.8))
    head = circle(262, 64 + low, 28)
    a.part(head, P.TURTLE_SKIN[0], width=5, shade=(P.TURTLE_SKIN[1], 0.95, 0.85))
    if frame == "onboard":
        a.stroke(curve([(258, 58 + low), (266, 52 + low), (274, 58 + low)]), 4)
    else:
        a.eyes_shine(268, 58, 6, 8)
    a.fill(ellipse(252, 74 + low, 7, 4), P.CHEEK)
    shell = smooth_polygon([(44, 86 + low), (60, 44 + low), (110, 24 + low), (170, 22 + low), (216, 38 + low),
                            (238, 80 + low), (200, 96 + low), (90, 98 + low)], corner=0.6)
    a.part(shell, P.TURTLE_SHELL[0], width=STONE_OUTLINE, shade=(P.TURTLE_SHELL[1], 0.97, 0.8))
    a.fills([ellipse(140 + dx, 56 + low + dy, rx, ry) for dx, dy, rx, ry in
             ((0, -6, 30, 14), (-56, 8, 20, 12), (56, 8, 20, 12))], "#8ccf8f")
    a.stroke(merge([ellipse(140, 50 + low, 30, 14), ellipse(84, 64 + low, 20, 12), ellipse(196, 64 + low, 20, 12)]),
             4, P.TURTLE_SHELL[1])
    if frame == "onboard":
        bubbles(a, [(20, 80, 9), (282, 96, 8)])
    return a


def bank_landing():
    """The far bank's landing place: a flat grassy ledge with flowers."""
    w = 360
    a = Art(w, 120, outline=STONE_OUTLINE)
    a.part(rounded_rect(10, 36, w - 20, 84, 30), P.SOIL[0], width=STONE_OUTLINE, shade=(P.SOIL[1], 0.98, 0.7))
    a.part(rounded_rect(4, 22, w - 8, 40, 20), P.GRASS[0], width=STONE_OUTLINE, shade=(P.GRASS[1], 0.99, 0.7))
    for fx in (40, w - 50):
        a.part(flower(fx, 30, 8), P.BELL[0], width=3)
        a.fill(circle(fx, 30, 5), P.WHITE)
    return a


# ---------------------------------------------------------------- the child

CHILD_PIVOT_FROM_TOP = 84          # 2.1 units above the soles
CHILD_GROUND = (120, CHILD_PIVOT_FROM_TOP + 210)


class JumpPose(child.Pose):
    """In the air: knees up, one leg ahead, both arms flung up and forward."""

    def __init__(self, arms=140.0, legs=(26.0, -18.0), lift=(24.0, 14.0)):
        super().__init__(None)  # the standing pose's other values
        self.leg = {"r": legs[0], "l": legs[1]}
        self.lift = {"r": lift[0], "l": lift[1]}
        self.arm = {"r": arms, "l": arms - 20}
        self.drop = 0.0
        self.sway = 4.0


class AirborneChild(child.ChildPainter):
    def ground_shadow(self):
        pass  # no shadow in the air or in the water


def child_frame(yaw, pose, ground=CHILD_GROUND, mirror=False):
    view = Affine.mirror_x(child.WIDTH / 2) if mirror else Affine()
    c = Canvas(child.WIDTH, child.HEIGHT, P.INK, child.OUTLINE, view=view)
    painter = AirborneChild if isinstance(pose, JumpPose) else child.ChildPainter
    painter(c, yaw, pose if pose is not None else child.Pose(None), ground).paint()
    return c


def child_fallen():
    """Splashed into the water up to the waist, arms up: the water ring and
    the drops are in the frame, so the picture reads anywhere in the stream."""
    c = Canvas(child.WIDTH, child.HEIGHT, P.INK, child.OUTLINE)
    AirborneChild(c, YAW["s"], JumpPose(arms=160.0, legs=(0.0, 0.0), lift=(0.0, 0.0)),
                  (120, CHILD_GROUND[1] + 40)).paint()
    w = child.WIDTH
    top = 214
    c.fill(ellipse(120, top + 30, 116, 40), P.WATER[0])
    c.fill(ellipse(120, top + 4, 112, 16), "#a9dcf0")
    c.stroke(curve([(14, top + 4), (60, top - 8), (120, top + 2), (180, top - 10), (w - 14, top + 2)]), 6, P.WHITE)
    for x, y, rr in ((26, top - 30, 9), (214, top - 40, 11), (190, top - 74, 7), (46, top - 70, 6)):
        c.part(circle(x, y, rr), "#d6f0fa", width=3)
    return c


# ---------------------------------------------------------------- interface


def gauge_back():
    a = Art(1100, 80, outline=6)
    a.part(rounded_rect(6, 6, 1088, 62, 31), P.UI_PANEL[0], width=6, shade=(P.UI_PANEL[1], 0.995, 0.8))
    a.fill(rounded_rect(50, 26, 1000, 24, 12), "#e7dcc6")
    return a


def gauge_fill():
    a = Art(1000, 24, outline=0)
    a.fill(rounded_rect(0, 0, 1000, 24, 12), P.WATER[1])
    a.fill(rounded_rect(10, 4, 980, 7, 3), P.WHITE, 0.5)
    return a


def gauge_home():
    """The end of the gauge: the far bank, a little flag on a green hill."""
    a = Art(140, 140, outline=5)
    a.part(smooth_polygon([(8, 130), (30, 80), (110, 80), (132, 130)], corner=0.6), P.GRASS[0],
           shade=(P.GRASS[1], 0.98, 0.8))
    a.part(rounded_rect(66, 16, 9, 72, 4), P.WOOD[0], width=4)
    a.part(smooth_polygon([(75, 18), (122, 34), (75, 52)], corner=0.2), P.BOOTS[0], width=4)
    return a


def howto_panel():
    """The picture under "how to play": the stream with two stones; the
    child, the sliding stone, the hand and the tap ring move over it."""
    w, h = 1000, 520
    a = Art(w, h, outline=LINE)
    body = rounded_rect(10, 10, w - 20, h - 20, 50)
    a.part(body, P.WATER[0], width=LINE, shade=(P.WATER[1], 0.99, 0.9))
    a.fill(rounded_rect(40, 40, w - 80, 80, 30), "#9ad4ec")
    a.strokes([curve([(x, y), (x + 40, y - 6), (x + 80, y)]) for x, y in
               ((120, 200), (420, 420), (760, 250), (900, 440), (300, 300))], 5, "#a9dcf0")
    return a


def build(files):
    for k in range(TILES):
        files[f"{D}/ch1_stream_{k}.svg"] = background_tile(k).svg(
            f"the stream, tile {k}: x {X0 + TILE_W * k:g} to {X0 + TILE_W * (k + 1):g} units")
    files[f"{D}/ch1_stone.svg"] = normal_stone().svg("stepping stone")
    files[f"{D}/ch1_stone_moving.svg"] = moving_stone().svg("sliding stone")
    for d in ARROWS:
        files[f"{D}/ch1_stone_turn_{d}.svg"] = turning_stone(d).svg(f"turning stone, pointing {d}")
    for f in range(3):
        files[f"{D}/ch1_stone_sink_{f}.svg"] = sinking_stone(f).svg(f"sinking stone, frame {f}")
    for f in (0, 1, "onboard"):
        files[f"{D}/ch1_turtle_{f}.svg"] = turtle(f).svg(f"the turtle, {f}")
    files[f"{D}/ch1_bank.svg"] = bank_landing().svg("the far bank's landing place")
    for name, facing in (("e", "e"), ("s", "s"), ("n", "n"), ("w", "w")):
        yaw, mirror = (YAW["e"], True) if facing == "w" else (YAW[facing], False)
        files[f"{CHILD_D}/ch1_child_{name}.svg"] = child_frame(yaw, None, mirror=mirror).svg(
            f"푸실 on a stone, facing {facing}")
    files[f"{CHILD_D}/ch1_child_jump.svg"] = child_frame(YAW["e"], JumpPose()).svg("푸실 jumping to the right")
    files[f"{CHILD_D}/ch1_child_fallen.svg"] = child_fallen().svg("푸실 fallen into the water")
    files[f"{D}/ch1_gauge_back.svg"] = gauge_back().svg("progress gauge, back")
    files[f"{D}/ch1_gauge_fill.svg"] = gauge_fill().svg("progress gauge, fill")
    files[f"{D}/ch1_gauge_home.svg"] = gauge_home().svg("progress gauge, the far bank")
    files[f"{D}/ch1_howto.svg"] = howto_panel().svg("how to play: the stream")
