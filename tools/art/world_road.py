"""The road home (chapter 5): the country road at dusk where the corn uncle's
blue car picks 푸실 up, the old turtle 남생이 on the road, and the pictures of
the turtle game: the road seen from the verge, the turtle resting and
digging, the six holes it digs, the hide button, the stage markers, the car
that passes and the title card's picture.

Every picture is drawn in the palette of docs/art.md; the scenes lay a
blue-violet tint over the story scenes for the evening.
"""

import math

import palette as P
import world_car
import world_title
from svgkit import Path, capsule, circle, curve, ellipse, polygon, rounded_rect, smooth_polygon
from world_kit import WorldCanvas, blob, merge, rng, scallop, tuft, wavy_band

ASPHALT = ("#8d8a94", "#75727d")  # the road: a warm grey made from the stone tone
LINE_PAINT = P.BELL[0]            # the road's centre line
HEADLIGHT = "#fff1b3"


# --- the road -----------------------------------------------------------

def road_scene(width, height, road_top, road_bottom, seed, stars=True):
    """Sky, far hills, a verge of grass, the road with its dashed centre line
    and the near verge; returned with the canvas for further props."""
    c = WorldCanvas(width, height, compact=True)
    r = rng(seed)
    c.fill(polygon([(0, 0), (width, 0), (width, height), (0, height)]), P.SKY[1])
    if stars:
        dots = [circle(r.uniform(0, width), r.uniform(0, road_top * 0.55), r.uniform(3, 6)) for _ in range(46)]
        c.fill(merge(dots), P.WHITE, opacity=0.9)
        c.part(circle(width * 0.82, road_top * 0.2, 70), P.BELL[0], width=6)
        c.fill(circle(width * 0.82 + 26, road_top * 0.2 - 14, 58), P.SKY[1])
    far = []
    for i in range(7):
        cx = width * (i + 0.3) / 6
        far.append(blob(cx, road_top - 40, width / 7, road_top * 0.32, r, wobble=0.06))
    c.union(far, P.ROOF_TILE, width=6)
    near = []
    for i in range(9):
        cx = width * (i + 0.1) / 8
        near.append(scallop(cx, road_top - 30, width / 12, road_top * 0.16, 9, r=r))
    c.union(near, P.GRASS, width=6)
    c.part(polygon([(-10, road_top - 60), (width + 10, road_top - 60), (width + 10, road_top + 20), (-10, road_top + 20)]),
           P.GRASS[0], width=6)
    c.part(wavy_band(-20, width + 20, road_top, road_bottom, r, wave=4), ASPHALT[0], width=7,
           shade=(ASPHALT[1], 1.0, 0.9))
    mid = (road_top + road_bottom) / 2
    dashes = [rounded_rect(x, mid - 9, 150, 18, 9) for x in range(40, int(width), 300)]
    c.part(merge(dashes), LINE_PAINT, width=4)
    c.part(wavy_band(-20, width + 20, road_bottom, height + 40, r, wave=6), P.GRASS[0], width=7,
           shade=(P.GRASS[1], 1.0, 0.92))
    blades = [tuft(r.uniform(20, width - 20), r.uniform(road_bottom + 50, height - 20), r.uniform(26, 40))
              for _ in range(int(width / 60))]
    c.strokes(blades, 5, P.GRASS[1])
    blades = [tuft(r.uniform(20, width - 20), road_top - r.uniform(4, 40), r.uniform(22, 34))
              for _ in range(int(width / 90))]
    c.strokes(blades, 5, P.GRASS[1])
    return c


def streetlamp(c, x, ground, height=520):
    c.part(capsule((x, ground), (x, ground - height), 12), P.ROOF_TILE[1], width=6)
    c.part(capsule((x, ground - height), (x + 90, ground - height - 10), 10), P.ROOF_TILE[1], width=6)
    c.fill(polygon([(x + 70, ground - height), (x + 130, ground - height),
                    (x + 190, ground - 80), (x + 10, ground - 80)]), HEADLIGHT, opacity=0.22)
    c.part(ellipse(x + 100, ground - height + 4, 36, 18), HEADLIGHT, width=5)


def draw_story_road():
    """The story scenes' road: 26 x 15 units, the road across the middle."""
    c = road_scene(2600, 1500, 680, 1040, "story_road")
    streetlamp(c, 420, 680, 460)
    streetlamp(c, 1900, 680, 460)
    r = rng("story_road_signs")
    # a road sign towards home: a house on a blue board
    c.part(capsule((2300, 680), (2300, 420), 10), P.STONE[1], width=6)
    c.part(rounded_rect(2180, 280, 240, 170, 24), P.COLLAR[0], width=6)
    c.part(polygon([(2240, 390), (2300, 330), (2360, 390), (2360, 425), (2240, 425)]), P.WHITE, width=5)
    for _ in range(6):
        x = r.uniform(100, 2500)
        c.part(blob(x, 1300, 50, 26, r), P.STONE[0], width=6, shade=(P.STONE[1], 0.95, 0.8))
    return c


def draw_game_road():
    """The turtle game's road: one screen, the road in the middle third."""
    c = road_scene(1920, 1080, 560, 900, "game_road")
    streetlamp(c, 260, 560, 380)
    return c


def title_landscape(c, r):
    """The chapter 5 title page's little picture: green hills, the road home
    winding across them, the corn uncle's blue car on it and 남생이 at the
    roadside."""
    from world_title import HEIGHT as TH, MARGIN, WIDTH as TW
    bottom = TH - MARGIN
    far = Path().move((MARGIN, 700)).cubic((420, 620), (800, 650), (1040, 690))
    far.cubic((1300, 730), (1580, 630), (TW - MARGIN, 670)).line((TW - MARGIN, bottom)).line((MARGIN, bottom)).close()
    c.part(far, P.GRASS[1])
    near = Path().move((MARGIN, 800)).cubic((600, 760), (1200, 800), (TW - MARGIN, 780))
    near.line((TW - MARGIN, bottom)).line((MARGIN, bottom)).close()
    c.part(near, P.GRASS[0])
    road = Path().move((MARGIN, 900)).cubic((600, 840), (1100, 900), (TW - MARGIN, 850))
    road.line((TW - MARGIN, 960)).cubic((1100, 1010), (600, 950), (MARGIN, 1010)).close()
    c.part(road, ASPHALT[0], width=7)
    c.strokes([Path().move((x, y)).line((x + 70, y - 4)) for x, y in ((200, 930), (520, 905), (860, 915),
                                                                       (1200, 925), (1540, 905))], 9, LINE_PAINT)
    # the sign towards home, and 남생이 waiting at the roadside
    c.part(capsule((1680, 860), (1680, 740), 9), P.STONE[1], width=6)
    c.part(rounded_rect(1590, 660, 180, 126, 20), P.COLLAR[0], width=6)
    c.part(polygon([(1635, 745), (1680, 700), (1725, 745), (1725, 772), (1635, 772)]), P.WHITE, width=5)
    turtle(c, 560, 878, 170, facing=1)


# --- the turtle ----------------------------------------------------------

def turtle(c, x, y, size, digging=False, facing=-1):
    """남생이 seen from the side, facing left (facing -1) or right; (x, y) is
    the middle of its feet on the ground."""
    s = size / 260.0
    f = facing

    def at(dx, dy):
        return (x + f * -dx * s, y + dy * s)

    c.ground_shadow(x, y - 4 * s, 130 * s, 20 * s)
    legs = [((60, -10), (60, -40)), ((-60, -10), (-60, -40))]
    if digging:
        legs = [((95, -60), (130, -25)), ((-60, -10), (-60, -40))]
        # earth flying back from the front feet
        crumbs = [circle(*at(-120 + 30 * k, -80 - 40 * (k % 2)), (12 - k) * s) for k in range(4)]
        c.part(merge(crumbs), P.EARTH[0], width=4 * s + 1)
    for a, b in legs:
        c.part(capsule(at(*b), at(*a), 22 * s, 20 * s), P.TURTLE_SKIN[1], width=6 * s + 1)
    c.part(capsule(at(-100, -46), at(-140, -30), 10 * s, 4 * s), P.TURTLE_SKIN[0], width=5 * s + 1)
    neck_end = at(150, -70) if not digging else at(150, -50)
    c.part(capsule(at(80, -56), neck_end, 26 * s, 24 * s), P.TURTLE_SKIN[0], width=6 * s + 1,
           shade=(P.TURTLE_SKIN[1], 0.97, 0.9))
    hx, hy = neck_end
    head = ellipse(hx + f * -18 * s, hy - 10 * s, 44 * s, 38 * s)
    c.part(head, P.TURTLE_SKIN[0], width=6 * s + 1, shade=(P.TURTLE_SKIN[1], 0.97, 0.92))
    ex, ey = hx + f * -34 * s, hy - 20 * s
    if digging:
        c.stroke(curve([(ex - 10 * s, ey), (ex, ey + 6 * s), (ex + 10 * s, ey)]), 5 * s + 1, P.INK)
    else:
        c.fill(ellipse(ex, ey, 9 * s, 11 * s), P.INK)
        c.fill(circle(ex - 3 * s, ey - 4 * s, 3.5 * s), P.WHITE)
    c.stroke(curve([(hx + f * -48 * s, hy + 4 * s), (hx + f * -38 * s, hy + 10 * s), (hx + f * -26 * s, hy + 8 * s)]),
             4 * s + 1, P.INK)
    c.fill(ellipse(hx + f * -12 * s, hy + 2 * s, 9 * s, 6 * s), P.CHEEK, opacity=0.8)
    shell = Path().move(at(-112, -40)).cubic(at(-112, -170), at(112, -170), at(112, -40)).close()
    c.part(shell, P.TURTLE_SHELL[0], width=7 * s + 1, shade=(P.TURTLE_SHELL[1], 0.98, 0.86))
    plates = [smooth_polygon([at(-30, -70), at(30, -70), at(40, -118), at(0, -138), at(-40, -118)], corner=0.4),
              smooth_polygon([at(-95, -52), at(-48, -64), at(-56, -112), at(-88, -96)], corner=0.4),
              smooth_polygon([at(95, -52), at(48, -64), at(56, -112), at(88, -96)], corner=0.4)]
    c.parts(plates, P.TURTLE_SHELL[1], width=4 * s + 1)
    c.part(capsule(at(-116, -40), at(116, -40), 12 * s), P.TURTLE_SHELL[1], width=6 * s + 1)


def draw_turtle(digging):
    c = WorldCanvas(460, 240)
    turtle(c, 230, 222, 260, digging)
    return c


def draw_turtle_hidden():
    """The turtle tucked into its hole: only the top of its shell shows over the earth."""
    c = WorldCanvas(460, 160)
    shell = Path().move((118, 130)).cubic((118, 20), (342, 20), (342, 130)).close()
    c.part(shell, P.TURTLE_SHELL[0], width=7, shade=(P.TURTLE_SHELL[1], 0.98, 0.86))
    c.parts([smooth_polygon([(200, 110), (260, 110), (270, 70), (230, 50), (190, 70)], corner=0.4)],
            P.TURTLE_SHELL[1], width=5)
    c.part(ellipse(230, 132, 150, 24), P.EARTH[0], width=6, shade=(P.EARTH[1], 0.96, 0.8))
    return c


def draw_story_turtle():
    """남생이 in the story scenes, turned to the child on its right."""
    c = WorldCanvas(460, 240)
    turtle(c, 230, 222, 260, facing=1)
    return c


# --- the holes -----------------------------------------------------------

def draw_hole(k):
    """Hole k of six: wider and darker, with a bigger heap of earth."""
    c = WorldCanvas(560, 200)
    rx = 70 + 24 * k
    ry = 20 + 7 * k
    r = rng(f"hole{k}")
    heap = [blob(280 + d * (rx + 10), 140 - 6 * k, 28 + 7 * k, 18 + 6 * k, r) for d in (-1, 1)]
    c.union(heap, P.EARTH, width=6)
    c.part(ellipse(280, 150, rx + 12, ry + 8), P.EARTH[1], width=6)
    c.part(ellipse(280, 152, rx, ry), P.HOLE, width=5)
    crumbs = [circle(280 + r.uniform(-rx, rx), 150 + ry + r.uniform(4, 16), r.uniform(5, 8)) for _ in range(2 + k)]
    c.part(merge(crumbs), P.EARTH[0], width=3.5)
    return c


def sparkle(cx, cy, r):
    """A four-pointed twinkle."""
    k = r * 0.28
    return polygon([(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k),
                    (cx, cy + r), (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)])


def draw_bracelet_shine():
    """The lost bracelet peeking out of the earth at the hole's rim, twinkling."""
    c = WorldCanvas(260, 180)
    colours = [P.BOOTS, P.BELL, P.COLLAR, P.MOTHER_TOP, P.GRASS, P.BELL, P.BOOTS]
    for i, tone in enumerate(colours):
        a = math.pi * (0.1 + 0.8 * i / (len(colours) - 1))
        c.part(circle(130 - 70 * math.cos(a), 130 - 40 * math.sin(a), 15), tone[0], width=4)
    c.part(ellipse(130, 140, 96, 24), P.EARTH[0], width=5, shade=(P.EARTH[1], 0.95, 0.8))
    c.part(merge([sparkle(46, 52, 26), sparkle(214, 40, 20), sparkle(150, 22, 14)]), P.BELL[0], width=3.5)
    return c


# --- the buttons and markers ----------------------------------------------

def shell_icon(c, cx, cy, r, colour=P.TURTLE_SHELL):
    dome = Path().move((cx - r, cy + r * 0.35)).cubic((cx - r, cy - r * 1.1), (cx + r, cy - r * 1.1),
                                                      (cx + r, cy + r * 0.35)).close()
    c.part(dome, colour[0], width=6, shade=(colour[1], 0.97, 0.85))
    c.part(smooth_polygon([(cx - r * 0.3, cy), (cx + r * 0.3, cy), (cx + r * 0.38, cy - r * 0.42),
                           (cx, cy - r * 0.6), (cx - r * 0.38, cy - r * 0.42)], corner=0.4), colour[1], width=4)
    c.part(capsule((cx - r * 1.02, cy + r * 0.35), (cx + r * 1.02, cy + r * 0.35), r * 0.12), colour[1], width=5)


def draw_hide_button(frame):
    """The hide button: a turtle shell going down into a hole. Frames 0 and 1
    blink (1 bigger and brighter); frame 2 shows the turtle safe in its hole."""
    c = WorldCanvas(280, 280)
    ring = P.UI_ACCENT if frame != 2 else P.GRASS
    grow = 10 if frame == 1 else 0
    if frame == 1:
        c.fill(circle(140, 140, 136), P.BELL[0], opacity=0.7)
    c.part(circle(140, 140, 110 + grow), ring[0], width=8, shade=(ring[1], 0.97, 0.93))
    c.part(circle(140, 140, 86 + grow), P.UI_PANEL[0], width=6)
    c.part(ellipse(140, 180, 70, 22), P.HOLE, width=5)
    if frame == 2:
        shell_icon(c, 140, 176, 44)
        c.part(ellipse(140, 196, 74, 16), P.EARTH[0], width=5)
        c.stroke(Path().move((180, 88)).line((200, 108)).line((238, 62)), 14, P.GRASS[1])
    else:
        shell_icon(c, 140, 128 - grow * 0.5, 48)
        c.part(polygon([(140, 208), (112, 176), (126, 176), (126, 150), (154, 150), (154, 176), (168, 176)]),
               P.UI_ACCENT[0] if frame == 1 else P.UI_ACCENT[1], width=5)
    return c


def draw_marker():
    """A stage marker: a little turtle, tinted grey until its stage is reached."""
    c = WorldCanvas(260, 140)
    turtle(c, 130, 128, 150)
    return c


# --- the cars --------------------------------------------------------------

def driver(c):
    """The corn uncle at the wheel: his face under the straw hat's brim."""
    sx, gy = world_car.SHIFT, world_car.GROUND
    ux, uy = sx + 232, gy - 128
    c.part(circle(ux, uy, 22), P.SKIN[0], width=5)
    c.fill(ellipse(ux - 10, uy + 2, 3.5, 4.5), P.INK)
    c.part(ellipse(ux, uy - 18, 40, 9), P.STRAW_HAT[0], width=5)
    c.part(ellipse(ux, uy - 30, 20, 14), P.STRAW_HAT[0], width=5)


def riders(c):
    """푸실 (two pigtail puffs) and 보리 (upright ears) behind the uncle."""
    sx, gy = world_car.SHIFT, world_car.GROUND
    cx, cy = sx + 312, gy - 122
    for d in (-1, 1):
        c.part(circle(cx + d * 24, cy - 16, 11), P.HAIR_CHILD[0], width=4)
    c.part(circle(cx, cy, 24), P.SKIN[0], width=5)
    c.part(Path().move((cx - 24, cy - 2)).cubic((cx - 24, cy - 34), (cx + 24, cy - 34), (cx + 24, cy - 2)).close(),
           P.HAIR_CHILD[0], width=5)
    c.fill(ellipse(cx - 8, cy + 4, 3.5, 4.5), P.INK)
    c.fill(ellipse(cx + 8, cy + 4, 3.5, 4.5), P.INK)
    dx, dy = sx + 372, gy - 118
    for d in (-1, 1):
        c.part(polygon([(dx + d * 8, dy - 14), (dx + d * 22, dy - 38), (dx + d * 24, dy - 10)]), P.DOG_FUR[0], width=4)
    c.part(circle(dx, dy, 20), P.DOG_FUR[0], width=5)
    c.part(ellipse(dx, dy + 8, 11, 8), P.DOG_CREAM[0], width=3)
    c.fill(ellipse(dx, dy + 4, 4, 3), P.DOG_NOSE[0])


def draw_overlay(draw):
    """Heads seen through the car's window, on a canvas the car's size."""
    c = WorldCanvas(world_car.WIDTH, world_car.HEIGHT)
    draw(c)
    return c


def draw_game_car():
    """The car that comes along the road in the turtle game, its lights on."""
    c = world_car.draw_car(P.RAINCOAT)
    x, y = world_car.screen((29, 60))
    c.fill(polygon([(x - 4, y - 12), (x - 4, y + 12), (x - 30, y + 40), (x - 30, y - 30)]), HEADLIGHT, opacity=0.6)
    return c


def draw_card_picture():
    """How to play, in pictures: tap to dig, the button hides the turtle,
    the car passes over the hole."""
    c = WorldCanvas(1000, 480)
    c.part(rounded_rect(10, 10, 980, 460, 40), P.UI_PANEL[0], width=7)
    c.part(rounded_rect(40, 300, 920, 110, 30), ASPHALT[0], width=6)
    # 1: the turtle digging with its first hole
    c.part(ellipse(200, 356, 96, 26), P.HOLE, width=5)
    turtle(c, 200, 340, 200, digging=True)
    # 2: the hide button
    arrow = Path().move((330, 200)).line((400, 200))
    c.stroke(arrow, 10, P.UI_ACCENT[1])
    c.part(polygon([(400, 182), (430, 200), (400, 218)]), P.UI_ACCENT[1], width=4)
    c.part(circle(520, 200, 80), P.UI_ACCENT[0], width=7)
    c.part(circle(520, 200, 60), P.UI_PANEL[0], width=5)
    c.part(ellipse(520, 230, 46, 14), P.HOLE, width=4)
    shell_icon(c, 520, 192, 34)
    # 3: the turtle safe in its hole while the car goes over
    c.part(ellipse(800, 370, 96, 26), P.HOLE, width=5)
    shell_icon(c, 800, 364, 40)
    c.part(ellipse(800, 384, 100, 14), P.EARTH[0], width=5)
    c.stroke(Path().move((620, 200)).line((690, 200)), 10, P.UI_ACCENT[1])
    c.part(polygon([(690, 182), (720, 200), (690, 218)]), P.UI_ACCENT[1], width=4)
    c.strokes([Path().move((880, 250 + 30 * k)).line((960, 250 + 30 * k)) for k in range(3)], 8, P.STONE[1])
    return c


ROAD = {
    "chapter_title_5": (lambda: world_title.draw_title(title_landscape, "title5"),
                        "The chapter 5 title page: the road home across the hills"),
    "story_road": (draw_story_road, "The country road at dusk, with two street lamps and a sign towards home"),
    "story_truck": (lambda: world_car.draw_car(P.COLLAR), "The corn uncle's little blue car"),
    "story_truck_driver": (lambda: draw_overlay(driver), "The corn uncle at the wheel, seen through the window"),
    "story_truck_riders": (lambda: draw_overlay(riders), "푸실 and 보리 riding, seen through the window"),
    "story_namsaeng": (draw_story_turtle, "남생이, the old turtle, on the road"),
    "story_bracelet_shine": (draw_bracelet_shine, "The lost bracelet twinkling at the rim of the hole"),
}

GAME = {
    "ch0_road": (draw_game_road, "The turtle game's road at dusk"),
    "ch0_turtle_rest": (lambda: draw_turtle(False), "남생이 resting on the road"),
    "ch0_turtle_dig": (lambda: draw_turtle(True), "남생이 digging, earth flying"),
    "ch0_turtle_hidden": (draw_turtle_hidden, "남생이 hidden in its hole, the top of its shell showing"),
    "ch0_hide_0": (lambda: draw_hide_button(0), "The hide button"),
    "ch0_hide_1": (lambda: draw_hide_button(1), "The hide button, lit up"),
    "ch0_hide_2": (lambda: draw_hide_button(2), "The hide button: the turtle is safe in its hole"),
    "ch0_marker": (draw_marker, "A stage marker: a little turtle"),
    "ch0_car": (draw_game_car, "The yellow car coming along the road, its lights on"),
    "ch0_card_picture": (draw_card_picture, "How to play: tap to dig, press the button to hide, the car passes over"),
}
GAME.update({f"ch0_hole_{k}": ((lambda k=k: draw_hole(k)), f"The turtle's hole, {k + 1} of 6") for k in range(6)})
