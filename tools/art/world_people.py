"""The grown-ups of the prologue, standing and facing the viewer: 엄마,
아빠 and 할머니, each also waving goodbye.

They are drawn flat in the frame (they only ever face the viewer), with the
child's face language: dark oval eyes with two shines a little below the
middle of the face, pink cheeks, a small smiling mouth, no nose, mitten
hands. Every frame is 260 x 360 with the soles 6 px above the bottom edge;
the pivot is the bottom centre, as for the child.
"""

import palette as P
from svgkit import Path, capsule, circle, curve, ellipse, smooth_polygon
from world_kit import WorldCanvas, flower, merge

WIDTH, HEIGHT = 260, 360
CX, GROUND = 130.0, 354.0
OUTLINE = 7.0
SHOES = {"father": P.ADULT_HAIR, "mother": P.TOGGLE, "grandmother": P.GRANDMA_HAIR}


class Figure:
    """Shared body parts of a grown-up, painted onto one canvas."""

    def __init__(self):
        self.c = WorldCanvas(WIDTH, HEIGHT, OUTLINE)
        self.c.ground_shadow(CX, GROUND, 56, 7)

    def shoe(self, x, colour, rx=20, ry=10):
        self.c.shaded(ellipse(x, GROUND - ry + 1, rx, ry), colour, 0.94, 0.8, width=6)

    def leg(self, top, ankle, r=10.5):
        self.c.part(capsule(top, ankle, r), P.SKIN[0])

    def arm(self, shoulder, hand, sleeve, elbow=None, r=(14, 12), hand_r=12):
        """A sleeved arm ending in a mitten; `elbow` bends it. The cuff stops
        short of the hand's centre, so most of the mitten shows."""
        if elbow is None:
            elbow = ((shoulder[0] + hand[0]) / 2, (shoulder[1] + hand[1]) / 2)
        dx, dy = hand[0] - elbow[0], hand[1] - elbow[1]
        k = (hand_r * 0.8 + r[1]) / max(1.0, (dx * dx + dy * dy) ** 0.5)
        cuff_at = (hand[0] - dx * k, hand[1] - dy * k)
        self.c.part(circle(*hand, hand_r), P.SKIN[0])
        mid = (r[0] + r[1]) / 2
        self.c.union([capsule(shoulder, elbow, r[0], mid), capsule(elbow, cuff_at, mid, r[1])], sleeve)

    def waving_lines(self, hand, side):
        """Two little motion arcs beside a waving hand."""
        x, y = hand
        s = -1 if side == "left" else 1
        self.c.strokes([curve([(x + s * 20, y - 16), (x + s * 25, y - 4), (x + s * 20, y + 8)]),
                        curve([(x + s * 30, y - 22), (x + s * 37, y - 4), (x + s * 30, y + 14)])],
                       4, P.INK_SOFT)

    def head(self, cx, cy, rx, ry, ears=True):
        if ears:
            for s in (-1, 1):
                self.c.part(ellipse(cx + s * (rx - 2), cy + 6, 9, 12), P.SKIN[0], width=5)
        self.c.shaded(ellipse(cx, cy, rx, ry), P.SKIN, 0.985, 0.965)

    def open_eyes(self, cx, cy, gap, rx=6.2, ry=8.8):
        for s in (-1, 1):
            x = cx + s * gap
            self.c.fill(ellipse(x, cy, rx, ry), P.INK)
            self.c.fill(ellipse(x - rx * 0.3, cy - ry * 0.36, rx * 0.42, ry * 0.3), P.WHITE)
            self.c.fill(ellipse(x + rx * 0.33, cy + ry * 0.38, rx * 0.2, ry * 0.14), P.WHITE)

    def smiling_eyes(self, cx, cy, gap, w=8.0):
        """Eyes shut in a smile: two arcs, the grandmother's way of looking."""
        self.c.strokes([curve([(cx + s * gap - w, cy + 3), (cx + s * gap, cy - 5), (cx + s * gap + w, cy + 3)])
                        for s in (-1, 1)], 4.5)

    def cheeks_and_mouth(self, cx, cy, gap, mouth_y, mouth_w=8.0, cheek=(9.5, 5.5)):
        for s in (-1, 1):
            self.c.fill(ellipse(cx + s * gap, cy, *cheek), P.CHEEK)
        self.c.stroke(curve([(cx - mouth_w, mouth_y - 2), (cx, mouth_y + 3), (cx + mouth_w, mouth_y - 2)]), 4)

    def neck(self, top, bottom, r=11):
        self.c.part(capsule(top, bottom, r), P.SKIN[1], width=6)


# ---------------------------------------------------------------- 아빠


def draw_father(waving):
    """The tallest: square shoulders, forest-green jacket, khaki trousers,
    round glasses and short hair parted at the side; car keys in one hand."""
    f = Figure()
    c = f.c
    hx, hy = CX, 66.0
    for s in (-1, 1):
        f.shoe(CX + s * 22, SHOES["father"], 22, 11)
    trousers = smooth_polygon([(CX - 38, 222), (CX + 38, 222), (CX + 40, 338), (CX + 6, 338),
                               (CX + 1, 268), (CX - 1, 268), (CX - 6, 338), (CX - 40, 338)], corner=0.18)
    c.shaded(trousers, P.KHAKI, 0.99, 0.97)
    c.stroke(curve([(CX - 22, 300), (CX - 22, 336)]), 3.5, P.KHAKI[1])
    c.stroke(curve([(CX + 22, 300), (CX + 22, 336)]), 3.5, P.KHAKI[1])
    f.neck((CX, 98), (CX, 124))
    right_hand = (CX - 86, 62) if waving else (CX - 60, 246)
    left_hand = (CX + 60, 246)
    jacket = smooth_polygon([(CX - 54, 124), (CX + 54, 124), (CX + 50, 238), (CX - 50, 238)], corner=0.3)
    c.shaded(jacket, P.FATHER_TOP, 0.98, 0.93)
    shirt = smooth_polygon([(CX - 17, 118), (CX + 17, 118), (CX + 11, 236), (CX - 11, 236)], corner=0.2)
    c.part(shirt, P.CREAM_SHIRT[0], width=5)
    for s in (-1, 1):
        lapel = smooth_polygon([(CX + s * 16, 118), (CX + s * 34, 124), (CX + s * 24, 150), (CX + s * 12, 176)],
                               corner=0.3)
        c.part(lapel, P.FATHER_TOP[1], width=5)
        c.stroke(curve([(CX + s * 28, 204), (CX + s * 44, 204)]), 4, P.FATHER_TOP[1])
    for y in (192, 216):
        c.part(circle(CX, y, 4), P.CREAM_SHIRT[1], width=3)
    if waving:
        f.arm((CX - 50, 134), right_hand, P.FATHER_TOP, elbow=(CX - 84, 118), r=(15, 13), hand_r=13)
        f.waving_lines(right_hand, "left")
    else:
        f.arm((CX - 50, 134), right_hand, P.FATHER_TOP, r=(15, 13))
    keys(c, left_hand)
    f.arm((CX + 50, 134), left_hand, P.FATHER_TOP, r=(15, 13))
    f.head(hx, hy, 46, 43)
    hair = smooth_polygon([(hx - 47, hy + 2), (hx - 50, hy - 26), (hx - 30, hy - 50), (hx, hy - 54),
                           (hx + 32, hy - 50), (hx + 50, hy - 26), (hx + 47, hy + 2), (hx + 40, hy - 12),
                           (hx + 12, hy - 20), (hx - 12, hy - 34), (hx - 22, hy - 18), (hx - 40, hy - 12)],
                          corner=0.45)
    c.shaded(hair, P.ADULT_HAIR, 0.98, 0.95)
    f.open_eyes(hx, hy + 10, 17)
    c.strokes([circle(hx + s * 17, hy + 10, 14.5) for s in (-1, 1)]
              + [curve([(hx - 3, hy + 8), (hx, hy + 5), (hx + 3, hy + 8)]),
                 curve([(hx - 32, hy + 6), (hx - 44, hy + 2)]), curve([(hx + 32, hy + 6), (hx + 44, hy + 2)])],
              4)
    f.cheeks_and_mouth(hx, hy + 27, 31, hy + 30)
    return c


def keys(c, hand):
    """The car keys dangling from a ring under the hand."""
    x, y = hand
    c.stroke(circle(x + 4, y + 16, 6.5), 3.5, P.BELL[1])
    c.part(Path().move((x + 2, y + 22)).line((x + 10, y + 22)).line((x + 10, y + 40)).line((x + 6, y + 44))
           .line((x + 2, y + 40)).close(), P.BELL[0], width=3.5)


# ---------------------------------------------------------------- 엄마


def draw_mother(waving):
    """Tall and slim: a long low ponytail over one shoulder, a coral
    cardigan over a cream shirt, a denim skirt and a tote bag."""
    f = Figure()
    c = f.c
    hx, hy = CX, 76.0
    # hair falling behind the neck
    c.part(smooth_polygon([(hx - 46, hy - 4), (hx + 46, hy - 4), (hx + 40, hy + 58), (hx - 40, hy + 58)],
                          corner=0.6), P.ADULT_HAIR[1])
    for s in (-1, 1):
        f.leg((CX + s * 15, 268), (CX + s * 16, 334))
        f.shoe(CX + s * 17, SHOES["mother"], 18, 10)
    skirt = smooth_polygon([(CX - 36, 206), (CX + 36, 206), (CX + 54, 276), (CX - 54, 276)], corner=0.2)
    c.shaded(skirt, P.DENIM, 0.99, 0.93)
    c.strokes([curve([(CX - 22, 236), (CX - 30, 272)]), curve([(CX + 22, 236), (CX + 30, 272)])], 3.5, P.DENIM[1])
    f.neck((hx, 112), (hx, 132), r=10)
    cardigan = smooth_polygon([(CX - 44, 130), (CX + 44, 130), (CX + 44, 218), (CX - 44, 218)], corner=0.35)
    c.shaded(cardigan, P.MOTHER_TOP, 0.98, 0.93)
    c.part(smooth_polygon([(CX - 17, 126), (CX + 17, 126), (CX, 182)], corner=0.3), P.CREAM_SHIRT[0], width=5)
    c.stroke(curve([(CX, 182), (CX, 216)]), 3.5, P.MOTHER_TOP[1])
    for y in (192, 208):
        c.part(circle(CX, y, 4), P.CREAM_SHIRT[0], width=3)
    right_hand = (CX - 84, 70) if waving else (CX - 52, 230)
    left_hand = (CX + 52, 230)
    # a little bag on a strap across her chest, resting on her left hip
    c.part(capsule((CX - 34, 134), (CX + 34, 204), 5), P.KHAKI[1], width=5)
    bag_x, bag_y = CX + 32, 214
    c.shaded(smooth_polygon([(bag_x - 24, bag_y - 18), (bag_x + 24, bag_y - 18), (bag_x + 26, bag_y + 20),
                             (bag_x - 26, bag_y + 20)], corner=0.35), P.KHAKI, 0.97, 0.86)
    c.stroke(curve([(bag_x - 24, bag_y - 4), (bag_x, bag_y + 4), (bag_x + 24, bag_y - 4)]), 3.5, P.KHAKI[1])
    if waving:
        f.arm((CX - 40, 138), right_hand, P.MOTHER_TOP, elbow=(CX - 74, 126), r=(13, 11), hand_r=12)
        f.waving_lines(right_hand, "left")
    else:
        f.arm((CX - 40, 138), right_hand, P.MOTHER_TOP, r=(13, 11))
    f.arm((CX + 40, 138), left_hand, P.MOTHER_TOP, r=(13, 11))
    f.head(hx, hy, 44, 41)
    hair = smooth_polygon([(hx - 46, hy + 14), (hx - 48, hy - 22), (hx - 28, hy - 46), (hx, hy - 50),
                           (hx + 28, hy - 46), (hx + 48, hy - 22), (hx + 46, hy + 14), (hx + 40, hy - 8),
                           (hx + 20, hy - 18), (hx + 2, hy - 30), (hx - 2, hy - 30), (hx - 20, hy - 18),
                           (hx - 40, hy - 8)], corner=0.4)
    c.shaded(hair, P.ADULT_HAIR, 0.98, 0.95)
    # the ponytail comes round the neck and lies over her right shoulder
    tail = Path().move((hx - 40, hy + 24))
    tail.cubic((hx - 62, hy + 50), (hx - 60, hy + 96), (hx - 44, hy + 130))
    tail.cubic((hx - 40, hy + 140), (hx - 30, hy + 138), (hx - 30, hy + 126))
    tail.cubic((hx - 34, hy + 96), (hx - 30, hy + 60), (hx - 18, hy + 36)).close()
    c.shaded(tail, P.ADULT_HAIR, 0.94, 0.96)
    c.part(ellipse(hx - 40, hy + 40, 11, 8), P.DENIM[0], width=4.5)
    f.open_eyes(hx, hy + 10, 16, 5.8, 8.4)
    f.cheeks_and_mouth(hx, hy + 26, 29, hy + 29, 7)
    return c


# ---------------------------------------------------------------- 할머니


def draw_grandmother(waving):
    """Small and round, a little stooped: silver hair in a bun with a
    wooden pin, a lavender vest over a cream blouse, a long flowered wrap
    skirt, a walking stick and her straw basket on the crook of her arm."""
    f = Figure()
    c = f.c
    hx, hy = CX, 146.0
    for s in (-1, 1):
        f.shoe(CX + s * 20, SHOES["grandmother"], 19, 9)
    skirt = smooth_polygon([(CX - 46, 250), (CX + 46, 250), (CX + 54, 340), (CX - 54, 340)], corner=0.22)
    c.shaded(skirt, P.TOGGLE, 0.99, 0.95)
    c.stroke(curve([(CX + 26, 256), (CX + 18, 300), (CX + 24, 338)]), 3.5, P.TOGGLE[1])
    dots = [(CX - 30, 272), (CX - 4, 262), (CX + 34, 280), (CX - 38, 312), (CX - 10, 300), (CX + 12, 322),
            (CX + 40, 318), (CX - 22, 332)]
    c.fills([flower(x, y, 3.2) for x, y in dots], P.CREAM_SHIRT[0])
    # the stick stands in her right hand
    stick_hand = (CX - 58, 268)
    c.part(merge([capsule((stick_hand[0] - 6, 262), (stick_hand[0] - 12, GROUND - 2), 6),
                  capsule((stick_hand[0] - 6, 262), (stick_hand[0] + 10, 246), 6)]), P.WOOD[0], width=5)
    vest = smooth_polygon([(CX - 42, 190), (CX + 42, 190), (CX + 48, 264), (CX - 48, 264)], corner=0.4)
    c.shaded(vest, P.GRANDMA_VEST, 0.98, 0.93)
    c.part(smooth_polygon([(CX - 14, 184), (CX + 14, 184), (CX + 6, 262), (CX - 6, 262)], corner=0.3),
           P.CREAM_SHIRT[0], width=5)
    c.part(circle(CX - 12, 226, 4), P.GRANDMA_VEST[1], width=3)
    f.arm((CX - 40, 200), stick_hand, P.CREAM_SHIRT, r=(13, 11), hand_r=11.5)
    if waving:
        hand, elbow = (CX + 84, 150), (CX + 76, 210)
    else:
        hand, elbow = (CX + 20, 248), (CX + 54, 240)
    basket(c, elbow)
    f.arm((CX + 40, 200), hand, P.CREAM_SHIRT, elbow=elbow, r=(13, 11), hand_r=11.5)
    if waving:
        f.waving_lines(hand, "right")
    # the bun and its pin sit behind the head
    c.shaded(circle(hx, hy - 60, 23), P.GRANDMA_HAIR, 0.95, 0.9)
    c.part(capsule((hx - 31, hy - 62), (hx + 31, hy - 70), 4.5), P.WOOD[0], width=4)
    f.head(hx, hy, 45, 41)
    hair = smooth_polygon([(hx - 46, hy + 6), (hx - 48, hy - 22), (hx - 28, hy - 46), (hx, hy - 50),
                           (hx + 28, hy - 46), (hx + 48, hy - 22), (hx + 46, hy + 6), (hx + 38, hy - 12),
                           (hx + 14, hy - 22), (hx, hy - 26), (hx - 14, hy - 22), (hx - 38, hy - 12)],
                          corner=0.45)
    c.shaded(hair, P.GRANDMA_HAIR, 0.98, 0.95)
    c.stroke(curve([(hx, hy - 26), (hx - 2, hy - 38), (hx, hy - 48)]), 3.5, P.GRANDMA_HAIR[1])
    f.smiling_eyes(hx, hy + 10, 17)
    f.cheeks_and_mouth(hx, hy + 24, 28, hy + 29, 9, cheek=(11, 6.5))
    return c


def basket(c, elbow):
    """The straw basket hanging from the crook of her arm."""
    x, y = elbow
    c.stroke(curve([(x - 20, y + 34), (x - 16, y - 2), (x + 16, y - 2), (x + 20, y + 34)]), 5.5, P.STRAW_HAT[1])
    body = smooth_polygon([(x - 32, y + 30), (x + 32, y + 30), (x + 24, y + 66), (x - 24, y + 66)], corner=0.3)
    c.shaded(body, P.STRAW_HAT, 0.97, 0.85)
    c.strokes([curve([(x - 28, y + 42), (x + 28, y + 42)]), curve([(x - 26, y + 54), (x + 26, y + 54)])],
              3, P.STRAW_HAT[1])


PEOPLE = {
    "mother": ("엄마", draw_mother),
    "father": ("아빠", draw_father),
    "grandmother": ("할머니", draw_grandmother),
}
