"""The companion dog: ginger with a cream muzzle, chest and paws, upright
ears, a curled tail and a blue collar with a gold bell.

Built in its own frame like the child (see view.py); `draw_dog` paints one
facing and one moment of its trot onto a Canvas.
"""

import math

import palette as P
from svgkit import Affine, Canvas, Path, capsule, circle_at, curve, ellipse_at, smooth_polygon
from view import Head, View, add, front_arc

WIDTH, HEIGHT = 280, 200
GROUND = (140, 194)   # pivot: centre under the body, 6 px above the bottom
PITCH = 6.0
OUTLINE = 6.5

BODY = ((0.0, 66.0, -10.0), (38.0, 31.0, 55.0))       # centre, semi-axes (left, up, fwd)
CHEST = ((0.0, 62.0, 28.0), (27.0, 28.0, 18.0))
HEAD_C, HEAD_RX, HEAD_RY = (0.0, 118.0, 40.0), 47.0, 42.0
MUZZLE = ((0.0, -17.0, 36.0), (17.0, 13.0, 13.0))     # relative to the head centre
LEGS = {  # joint (left, up, fwd) and length to the paw's centre
    "fr": ((-15.0, 46.0, 28.0), 35.0), "fl": ((15.0, 46.0, 28.0), 35.0),
    "hr": ((-26.0, 48.0, -46.0), 37.0), "hl": ((26.0, 48.0, -46.0), 37.0),
}
PAW_R = 10.0
TAIL_TILT_DEG = 20.0   # the curl leans over to the dog's left
TROT_DEG, PAW_LIFT = 27.0, 21.0
WADDLE = 4.0   # px the body rocks to the side of the paws on the ground, so a trot reads from the front
HEAD_YAW = {0.0: 0.0, 45.0: 34.0, 90.0: 70.0, 135.0: 140.0, 180.0: 180.0}
STEP_DEPTH_TO_Y = (0.34, 0.16)   # as for the child: steps towards the viewer land lower


class Trot:
    """Leg angles for one moment; diagonal pairs move together."""

    def __init__(self, phase=None):
        s = 0.0 if phase is None else math.sin(phase)
        c = 0.0 if phase is None else math.cos(phase)
        sign = {"fr": 1, "hl": 1, "fl": -1, "hr": -1}
        self.leg = {k: TROT_DEG * s * sign[k] for k in LEGS}
        self.lift = {k: PAW_LIFT * max(0.0, c * sign[k]) for k in LEGS}
        self.drop = min(LEGS[k][1] * (1 - math.cos(math.radians(self.leg[k]))) + self.lift[k]
                        for k in LEGS)
        self.wag = 0.0 if phase is None else 16.0 * math.sin(2 * phase)
        self.ear_bob = 0.0 if phase is None else 4.0 * abs(c)
        self.shift = 0.0 if phase is None else WADDLE * c


class DogPainter:
    """Paints the dog for one facing (yaw in degrees) and one Trot."""

    def __init__(self, canvas, yaw, trot, ground=GROUND, beaming=False):
        self.c = canvas
        self.beaming = beaming   # tongue out, for the dialogue portrait
        self.t = trot
        self.view = View(yaw, PITCH, ground)
        self.head_view = View(HEAD_YAW.get(yaw, yaw), PITCH, ground)
        self.d = trot.drop

    def lifted(self, p):
        return (p[0] + self.t.shift, p[1] - self.d, p[2])

    def joint(self, k):
        return self.lifted(LEGS[k][0])

    def paw(self, k):
        j, length = self.joint(k), LEGS[k][1]
        a = math.radians(self.t.leg[k])
        # the paws stay where they stand while the body rocks over them
        return (LEGS[k][0][0], j[1] - length * math.cos(a) + self.t.lift[k], j[2] + length * math.sin(a))

    def paint(self):
        v = self.view
        gx, gy = v.ox, v.oy
        self.c.fill(ellipse_at((gx, gy), 70 * abs(math.sin(v.yaw)) + 36, 7), P.GROUND_SHADOW, 0.2)
        body_c = self.lifted(BODY[0])
        items = []
        for k in LEGS:
            # legs hide their tops under the body, but from the front the
            # forelegs stand in front of the chest
            in_front = k[0] == "f" and math.cos(v.yaw) > 0.5
            items.append((v.depth(self.joint(k)) + (1 if in_front else -60),
                          lambda k=k: self.leg(k)))
        tail_c = self.lifted((0.0, 116.0, -60.0))
        items.append((v.depth(tail_c) * 2, self.tail))
        items.append((v.depth(body_c), self.body))
        items.append((v.depth(self.lifted(CHEST[0])), self.chest))
        head_depth = v.depth(self.lifted(HEAD_C))
        items.append((head_depth + (20 if head_depth > -20 else 0), self.head))
        for _, draw in sorted(items, key=lambda it: it[0]):
            draw()

    # ------------------------------------------------------------ body
    def body(self):
        centre, (a, b, c) = BODY
        path = self.view.ellipsoid(self.lifted(centre), [(a, 0, 0), (0, b, 0), (0, 0, c)])
        self.c.part(path, P.DOG_FUR[0], shade=(P.DOG_FUR[1], 0.96, 0.86))

    def chest(self):
        v = self.view
        if v.facing((0, 0, 1)) < -0.2:
            return
        centre, (a, b, c) = CHEST
        self.c.part(v.ellipsoid(self.lifted(centre), [(a, 0, 0), (0, b, 0), (0, 0, c)]),
                    P.DOG_CREAM[0], shade=(P.DOG_CREAM[1], 0.95, 0.88))

    def leg(self, k):
        v = self.view
        far = v.depth(self.joint(k)) < -10 and abs(math.sin(v.yaw)) > 0.5
        fur = P.DOG_FUR[1] if far else P.DOG_FUR[0]
        cream = P.DOG_CREAM[1] if far else P.DOG_CREAM[0]
        top = v.screen(self.joint(k))
        paw3 = self.paw(k)
        if k[0] == "h" and abs(math.sin(v.yaw)) > 0.5:
            thigh_c = add(self.joint(k), (0, 8, 2))
            self.c.part(v.ellipsoid(thigh_c, [(13, 0, 0), (0, 24, 0), (0, 0, 22)]), fur)
        d = v.depth(paw3) - v.depth(self.joint(k))
        step = (0.0, d * STEP_DEPTH_TO_Y[0 if d < 0 else 1])
        ankle = v.screen(add(paw3, (0, 4, 0)))
        self.c.part(capsule(top, (ankle[0], ankle[1] + step[1]), 12, 11), fur)
        paw = v.ellipsoid(add(paw3, (0, -1, 3)), [(PAW_R + 1.5, 0, 0), (0, 7.5, 0), (0, 0, PAW_R + 3)])
        self.c.part(paw.transformed(Affine.translate(*step)), cream)

    def tail(self):
        """A fluffy curl over the rump: round from the side, a bun from behind."""
        v = self.view
        wag = self.t.wag
        root = self.lifted((0.0, 92.0, -60.0))
        tilt = math.radians(TAIL_TILT_DEG + wag)
        lean = (math.sin(tilt), math.cos(tilt), 0.0)       # the curl's "up" in its own plane
        thick = (math.cos(tilt), -math.sin(tilt), 0.0)
        centre = add(root, (lean[0] * 18, lean[1] * 18, 2.0))
        self.c.part(capsule(v.screen(root), v.screen(centre), 11, 12), P.DOG_FUR[0])
        curl = v.ellipsoid(centre, [tuple(x * 17 for x in thick), tuple(x * 19 for x in lean),
                                    (0, 0, 19)])
        self.c.part(curl, P.DOG_FUR[0], shade=(P.DOG_FUR[1], 0.94, 0.9))
        if abs(math.sin(v.yaw)) > 0.5:
            # the pale inside of the curl shows from the side
            tip_c = add(centre, (lean[0] * 4 + thick[0] * 4 * (1 if v.facing(thick) > 0 else -1),
                                 lean[1] * 4, 3.0))
            tip = v.ellipsoid(tip_c, [tuple(x * 7 for x in thick), tuple(x * 9 for x in lean),
                                      (0, 0, 9)])
            self.c.part(tip, P.DOG_CREAM[0], width=4.5)

    # ------------------------------------------------------------ head
    def head(self):
        hv = self.head_view
        centre = self.lifted(HEAD_C)
        h = Head(hv, centre, HEAD_RX, HEAD_RY)
        self.collar(h)
        for lon in (-40.0, 40.0):
            self.ear(h, lon)
        self.c.part(h.outline(), P.DOG_FUR[0], shade=(P.DOG_FUR[1], 0.975, 0.95))
        front = hv.facing((0, 0, 1))
        if front > -0.3:
            self.blaze(h)
            self.muzzle(h)
            self.face(h)
        else:
            self.back_of_head(h)

    def collar(self, h):
        hv = self.head_view
        c = add(h.centre, (0, -40, 2))
        ring = [(27 * math.sin(a), c[1], c[2] + 20 * math.cos(a))
                for a in (2 * math.pi * i / 32 for i in range(32))]
        line = curve(front_arc(hv, ring))
        self.c.stroke(line, 16, P.INK)
        self.c.stroke(line, 9, P.COLLAR[0])
        bell3 = (c[0], c[1] - 7, c[2] + 22)
        if hv.depth(bell3) > hv.depth(c):
            self.c.part(circle_at(hv.screen(bell3), 8), P.BELL[0], width=4.5,
                        shade=(P.BELL[1], 0.85, 0.8))
            b = hv.screen(bell3)
            self.c.stroke(Path().move((b[0] - 3.5, b[1] + 2.5)).line((b[0] + 3.5, b[1] + 2.5)), 2.5)

    def ear(self, h, lon):
        """An upright ear. Ears are drawn the way a picture book draws them:
        rooted where the head puts them, but always turned towards us enough
        to stay a soft triangle; the pink inside shows when they face us."""
        hv = self.head_view
        root = hv.screen(h.at(lon, 40, 0.92))
        centre = hv.screen(h.centre)
        facing = h.facing(lon, 40)
        side = (root[0] - centre[0]) / HEAD_RX
        tilt = math.radians(8 + 16 * side)
        length, half = 44.0, 19.0 * (0.55 + 0.45 * abs(facing))
        ux, uy = math.sin(tilt), -math.cos(tilt)
        tip = (root[0] + ux * length, root[1] + uy * length - self.t.ear_bob)
        a = (root[0] - uy * half, root[1] + ux * half)
        b = (root[0] + uy * half, root[1] - ux * half)
        self.c.part(smooth_polygon([a, tip, b], corner=0.55), P.DOG_FUR[0])
        if facing > 0.2:
            mid = ((a[0] + b[0] + tip[0]) / 3, (a[1] + b[1] + tip[1]) / 3 + 3)
            inner = [toward(mid, p, 0.6) for p in (a, tip, b)]
            self.c.fill(smooth_polygon(inner, corner=0.6), P.DOG_EAR[0])

    def blaze(self, h):
        """The cream lower face, under the eyes and round the jaw."""
        region = h.region(blaze_edge, in_blaze)
        if region is not None:
            self.c.fill(region, P.DOG_CREAM[0])

    def muzzle(self, h):
        hv = self.head_view
        off, (a, b, c) = MUZZLE
        centre = add(h.centre, off)
        self.c.part(hv.ellipsoid(centre, [(a, 0, 0), (0, b, 0), (0, 0, c)]), P.DOG_CREAM[0],
                    width=4.5, shade=(P.DOG_CREAM[1], 0.96, 0.9))
        nose = add(centre, (0, 6, c - 2))
        self.c.part(hv.ellipsoid(nose, [(6.5, 0, 0), (0, 4.5, 0), (0, 0, 4)]), P.DOG_NOSE[0], width=3)
        n = hv.screen(nose)
        self.c.fill(ellipse_at((n[0] - 2.5, n[1] - 2), 2.6, 1.6), P.WHITE)
        # the little "w" mouth under the nose
        m0 = hv.screen(add(centre, (-9, -6, c - 5)))
        m1 = hv.screen(add(centre, (0, -3, c + 1)))
        m2 = hv.screen(add(centre, (9, -6, c - 5)))
        mid = hv.screen(add(centre, (0, 4, c + 1)))
        if self.beaming:
            t0 = hv.screen(add(centre, (-6, -6, c - 3)))
            t1 = hv.screen(add(centre, (6, -6, c - 3)))
            t2 = hv.screen(add(centre, (0, -17, c - 1)))
            self.c.part(smooth_polygon([t0, t1, (t2[0] + 4, t2[1]), (t2[0] - 4, t2[1])], corner=0.9),
                        P.CHEEK, width=3)
        self.c.stroke(Path().move(mid).line(m1), 3)
        self.c.stroke(curve([m0, ((m0[0] + m1[0]) / 2, m1[1] + 3), m1]), 3)
        self.c.stroke(curve([m1, ((m1[0] + m2[0]) / 2, m1[1] + 3), m2]), 3)

    def face(self, h):
        for lon in (-30.0, 30.0):
            f = h.facing(lon, 6)
            if f < 0.25:
                continue
            w = 0.4 + 0.6 * f
            e = h.screen(lon, 6)
            self.c.fill(ellipse_at(e, 7 * w, 9.5), P.INK)
            self.c.fill(ellipse_at((e[0] - 2 * w, e[1] - 3.4), 2.7 * w + 0.5, 2.8), P.WHITE)
            brow = h.screen(lon, 22)
            self.c.fill(ellipse_at(brow, 4.5 * w, 3), P.DOG_CREAM[0])
        for lon in (-50.0, 50.0):
            f = h.facing(lon, -14)
            if f > 0.3:
                self.c.fill(ellipse_at(h.screen(lon, -14), 8 * (0.4 + 0.6 * f), 5), P.CHEEK)

    def back_of_head(self, h):
        """From behind, only a soft cream nape line."""
        pts = [h.screen(lon, -48) for lon in range(150, 211, 15) if h.facing(lon, -48) > 0]
        if len(pts) > 2:
            self.c.stroke(curve(pts), 3.5, P.DOG_FUR[1])


def blaze_top(lon):
    return -4 - 0.12 * abs(lon) - 0.3 * max(0.0, abs(lon) - 40)


def blaze_edge(t):
    """Outline of the cream lower face, as (lon, lat) round the patch: along
    under the eyes, then back along the chin."""
    if t < 0.5:
        lon = -110 + 220 * (t / 0.5)
        return (lon, blaze_top(lon))
    lon = 110 - 220 * ((t - 0.5) / 0.5)
    return (lon, -88.0)


def in_blaze(lon, lat):
    return abs(lon) < 110 and lat < blaze_top(lon)


def toward(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def draw_dog(canvas, yaw, phase=None, ground=GROUND):
    DogPainter(canvas, yaw, Trot(phase), ground).paint()


PORTRAIT_SIZE = (700, 800)


def draw_dog_portrait(ink):
    """Bust facing right, like every dialogue portrait; the right-hand slot mirrors it."""
    zoom, head_at = 4.6, (350, 345)
    hx, hy = View(HEAD_YAW[45.0], PITCH, GROUND).screen(HEAD_C)
    view = (Affine.translate(*head_at)
            @ Affine.scale(zoom) @ Affine.translate(-hx, -hy))
    canvas = Canvas(PORTRAIT_SIZE[0], PORTRAIT_SIZE[1], ink, OUTLINE, view=view, line_scale=2.0)
    painter = DogPainter(canvas, 45.0, Trot(None), beaming=True)
    painter.body()
    painter.chest()
    painter.head()
    return canvas
