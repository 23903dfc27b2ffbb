"""The ending picture: home in the city in the evening. The living room's
window shows the moon over the town, 푸실's crayon drawings of the friends
of the journey are pinned to the wall (남생이, the mole, the fireflies,
우렁이, the corn, the magpie), and the picture diary lies open on the low
table in front.

The family stands on the floor line y 880 between the drawings and the
table (they are laid over the picture as images of their own, so they fade
with it); the words of the end go in the band y 40..200 at the top.
"""

import math

import palette as P
from svgkit import capsule, circle, curve, ellipse, rounded_rect, smooth_polygon
from ui_crayon import BLACK, BLUE, BROWN, DARK_GREEN, GREEN, ORANGE, PAPER, RED, YELLOW, Crayon
from ui_diary import mole, turtle
from ui_kit import Art, join, reverse, rng, sparkle

SCREEN_W, SCREEN_H = 1920, 1080
FLOOR_LINE = 880
WALLPAPER = ("#fde9c8", "#f4d9ae")
FLOOR = ("#d9a774", "#c08a5c")
TABLE = P.WOOD
NIGHT = "#34446f"


def wallpaper(a):
    a.fill(rounded_rect(-10, -10, SCREEN_W + 20, FLOOR_LINE + 20, 0), WALLPAPER[0])
    a.fills([circle(x + (40 if (y // 80) % 2 else 0), y, 7) for y in range(60, FLOOR_LINE - 60, 80)
             for x in range(40, SCREEN_W, 80)], WALLPAPER[1])
    a.shaded(rounded_rect(-10, FLOOR_LINE - 40, SCREEN_W + 20, 44, 0), P.WOOD, 1, 0.8)


def window(a, x, y, w, h):
    frame = rounded_rect(x, y, w, h, 24)
    a.part(frame, NIGHT, width=10)
    a.part(circle(x + w * 0.72, y + h * 0.3, 42), "#fff4c2", width=5)
    a.fill(circle(x + w * 0.72 + 22, y + h * 0.3 - 16, 36), NIGHT)
    r = rng("ending-window")
    for _ in range(10):
        a.fill(sparkle(x + r.uniform(30, w - 30), y + r.uniform(24, h * 0.55), r.uniform(5, 9)), "#fffaf0")
    for k, bx in enumerate(range(int(x + 16), int(x + w - 40), 70)):
        bh = 60 + (k * 37) % 70
        a.part(rounded_rect(bx, y + h - bh, 56, bh, 8), "#5a5f8f", width=4)
        a.fills([rounded_rect(bx + 12, y + h - bh + 14 + j * 26, 12, 14, 3) for j in range(int(bh // 30))], "#ffe38a")
    a.strokes([curve([(x + w / 2, y), (x + w / 2, y + h)]), curve([(x, y + h / 2), (x + w, y + h / 2)])], 9, P.WOOD[0])
    a.stroke(frame, 10, P.WOOD[0])
    a.stroke(frame, 5)
    for s in (-1, 1):
        cx = x + (w / 2) + s * (w / 2 + 30)
        a.shaded(smooth_polygon([(cx - 46, y - 30), (cx + 46, y - 30), (cx + 56 * s + 10, y + h + 20),
                                 (cx - 56 * s + 10, y + h + 20)], corner=0.3), ("#9ccf8a", "#84b872"), 0.95, 0.97)


def pinned(a, x, y, w, h, draw, seed, tilt):
    """One drawing on paper, pinned up with tape, slightly crooked."""
    c = Crayon(a, rng(seed))
    corners = [(x, y), (x + w, y + tilt), (x + w - tilt * 0.5, y + h), (x - tilt * 0.3, y + h - tilt)]
    a.part(smooth_polygon(corners, corner=0.05), PAPER, width=5)
    draw(c, x, y, w, h)
    a.fill(rounded_rect(x + w / 2 - 34, y - 14, 68, 26, 4), "#f7e7a8", opacity=0.85)


def draw_turtle(c, x, y, w, h):
    c.sun(x + w * 0.8, y + h * 0.25, h * 0.14)
    c.shape([(x + 8, y + h * 0.7), (x + w - 8, y + h * 0.7), (x + w - 8, y + h - 8), (x + 8, y + h - 8)], BLUE, None,
            step=10, wash=0.3)
    turtle(c, x + w * 0.45, y + h * 0.62, w * 0.6)


def draw_mole(c, x, y, w, h):
    c.shape([(x + 8, y + h * 0.72), (x + w - 8, y + h * 0.72), (x + w - 8, y + h - 8), (x + 8, y + h - 8)], BROWN, None,
            step=10, wash=0.3)
    mole(c, x + w * 0.5, y + h * 0.74, w * 0.26)


def draw_fireflies(c, x, y, w, h):
    c.shape([(x + 8, y + 8), (x + w - 8, y + 8), (x + w - 8, y + h - 8), (x + 8, y + h - 8)], "#3f4f86", None, step=14,
            wash=0.5)
    for k, (fx, fy) in enumerate(((0.25, 0.5), (0.5, 0.3), (0.75, 0.55))):
        c.blob(x + w * fx, y + h * fy, 14, 12, YELLOW, ORANGE, width=4, step=6)


def draw_corn_and_snail(c, x, y, w, h):
    c.grass(y + h - 12, x + 10, x + w - 10)
    c.blob(x + w * 0.3, y + h * 0.45, w * 0.1, h * 0.28, YELLOW, ORANGE, width=4, step=8)
    c.lines([[(x + w * 0.3, y + h * 0.78), (x + w * 0.18, y + h * 0.5)], [(x + w * 0.3, y + h * 0.78),
                                                                        (x + w * 0.42, y + h * 0.5)]], GREEN, 6)
    c.blob(x + w * 0.7, y + h * 0.62, w * 0.14, h * 0.16, "#c98a4e", BROWN, width=4, step=8)
    c.line([(x + w * 0.7 + k * 8 * math.cos(k), y + h * 0.62 + k * 8 * math.sin(k)) for k in range(6)], BROWN, 4,
           twice=False)
    c.dot_face(x + w * 0.86, y + h * 0.66, w * 0.04)


def diary_on_table(a):
    """The low table in front and the picture diary lying open on it."""
    top = smooth_polygon([(560, 930), (1360, 930), (1420, 990), (500, 990)], corner=0.15)
    a.shaded(top, TABLE, 0.99, 0.8)
    for x in (560, 1340):
        a.shaded(rounded_rect(x, 986, 30, 90, 10), TABLE, 0.9, 1)
    book = [smooth_polygon([(742, 900), (958, 910), (958, 976), (724, 968)], corner=0.1),
            smooth_polygon([(962, 910), (1178, 900), (1196, 968), (962, 976)], corner=0.1)]
    a.part(smooth_polygon([(716, 896), (1204, 896), (1212, 982), (708, 982)], corner=0.12), P.WOOD[1], width=6)
    for page in book:
        a.part(page, PAPER, width=5)
    c = Crayon(a, rng("ending-diary"))
    c.sun(800, 930, 16)
    c.person(880, 966, 60, YELLOW, BROWN, shoes=RED)
    turtle(c, 1070, 950, 90)
    c.dog(1150, 966, 50)


def ending_room():
    a = Art(SCREEN_W, SCREEN_H)
    wallpaper(a)
    window(a, 760, 230, 400, 330)
    pinned(a, 120, 260, 260, 200, draw_turtle, "ending-turtle", 10)
    pinned(a, 430, 300, 220, 180, draw_mole, "ending-mole", -8)
    pinned(a, 1270, 290, 230, 180, draw_fireflies, "ending-fireflies", 8)
    pinned(a, 1560, 250, 250, 200, draw_corn_and_snail, "ending-corn", -10)
    a.shaded(rounded_rect(-10, FLOOR_LINE, SCREEN_W + 20, SCREEN_H - FLOOR_LINE + 20, 0), FLOOR, 1, 0.9)
    a.strokes([curve([(x, FLOOR_LINE + 4), (x + (x - SCREEN_W / 2) * 0.3, SCREEN_H + 10)])
               for x in range(100, SCREEN_W, 220)], 3, FLOOR[1])
    diary_on_table(a)
    return a


ENDING = {"ending_room": (ending_room, "the ending: home, the drawings of the journey, the diary")}
