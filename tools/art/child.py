"""푸실, the child the player walks: yellow raincoat, red boots, two pigtails.

The figure is built in its own frame (see view.py); `draw_child` paints it
for one facing and one moment of the walk onto a Canvas.
"""

import math

import palette as P
from svgkit import (Affine, Canvas, capsule, circle_at, convex_hull, curve, ellipse, ellipse_at, lerp,
                    smooth_polygon, smoothstep)
from view import Head, View, add, front_arc, normalise, scale, sphere_point

WIDTH, HEIGHT = 240, 300
GROUND = (120, 294)       # pivot: centre of the soles, 6 px above the bottom
PITCH = 6.0
OUTLINE = 7.0

HIP_UP, HIP_SIDE, LEG, SOLE = 84.0, 12.0, 66.0, 18.0
SHOULDER_UP, SHOULDER_SIDE, ARM = 153.0, 33.0, 56.0
HEAD_UP, HEAD_RX, HEAD_RY = 224.0, 63.0, 57.0
STRIDE_DEG, ARM_SWING_DEG, KNEE_LIFT, ARM_SPLAY_DEG = 30.0, 36.0, 26.0, 14.0
# the arm swinging forward comes in towards the middle and the one swinging
# back goes out, so the swing also reads from the front and the back
ARM_CROSS_DEG = 9.0
# the body leans over the foot that is on the ground (figure's left, px)
WEIGHT_SHIFT = 5.0
# the head turns a little less than the body, so the face stays in sight
HEAD_YAW = {0.0: 0.0, 45.0: 30.0, 90.0: 64.0, 135.0: 142.0, 180.0: 180.0}
# a step towards the viewer lands a little lower on the screen than the
# pitch alone would put it, and one away from the viewer a little higher: it
# makes front and back walks read. Towards the viewer the foot only has the
# 6 px below the soles, so it moves less that way.
STEP_DEPTH_TO_Y = (0.34, 0.16)   # (away from the viewer, towards the viewer)

# coat profile: (height above ground, lateral radius); depth radius is 0.7 of it
COAT = [(176, 16), (172, 24), (166, 31), (158, 36), (146, 39), (112, 47), (78, 56)]
COAT_DEPTH = 0.7


class Pose:
    """Where the limbs are at one moment. `phase` None is standing; otherwise
    an angle in radians: at pi/2 the right foot is forward on the ground."""

    def __init__(self, phase=None):
        s = 0.0 if phase is None else math.sin(phase)
        c = 0.0 if phase is None else math.cos(phase)
        self.leg = {"r": STRIDE_DEG * s, "l": -STRIDE_DEG * s}
        self.lift = {"r": KNEE_LIFT * max(0.0, c), "l": KNEE_LIFT * max(0.0, -c)}
        self.arm = {"r": -ARM_SWING_DEG * s, "l": ARM_SWING_DEG * s}
        self.splay = {k: ARM_SPLAY_DEG - ARM_CROSS_DEG * self.arm[k] / ARM_SWING_DEG for k in "rl"}
        # a lifted right knee leaves the weight on the left foot
        self.shift = WEIGHT_SHIFT * c
        # the body sinks until the lower foot touches the ground
        self.drop = min(LEG * (1 - math.cos(math.radians(self.leg[k]))) + self.lift[k]
                        for k in "rl")
        # pigtails lag a little behind the bob
        self.sway = 0.0 if phase is None else 5.0 * c


def side_sign(key):
    return -1.0 if key == "r" else 1.0  # the figure's right is its negative left


class ChildPainter:
    """Paints 푸실 for one facing (yaw in degrees) and one Pose."""

    def __init__(self, canvas, yaw, pose, ground=GROUND, beaming=False):
        self.c = canvas
        self.pose = pose
        self.view = View(yaw, PITCH, ground)
        self.head_view = View(HEAD_YAW.get(yaw, yaw), PITCH, ground)
        self.beaming = beaming   # open-mouthed smile, for the dialogue portrait
        self.drop = pose.drop

    # ------------------------------------------------------------ skeleton
    def hip(self, k):
        return (side_sign(k) * HIP_SIDE + self.pose.shift, HIP_UP - self.drop, 0.0)

    def ankle(self, k):
        a = math.radians(self.pose.leg[k])
        h = self.hip(k)
        # the feet stay under the hips' rest place while the body leans over them
        return (side_sign(k) * HIP_SIDE, h[1] - LEG * math.cos(a) + self.pose.lift[k], h[2] + LEG * math.sin(a))

    def shoulder(self, k):
        return (side_sign(k) * SHOULDER_SIDE + self.pose.shift, SHOULDER_UP - self.drop, 0.0)

    def arm_point(self, k, t):
        a = math.radians(self.pose.arm[k])
        sp = math.radians(self.pose.splay[k])
        d = (side_sign(k) * math.sin(sp), -math.cos(a) * math.cos(sp), math.sin(a) * math.cos(sp))
        return add(self.shoulder(k), scale(d, ARM * t))

    # ------------------------------------------------------------ painting
    def paint(self):
        v = self.view
        self.ground_shadow()
        far = [k for k in "rl" if v.depth(self.shoulder(k)) < -8]
        near = [k for k in "rl" if k not in far]
        hood_front = v.facing((0, 0, -1)) > -0.05
        for k in far:
            self.arm(k, far=True)
        for k in sorted("rl", key=lambda k: v.depth(self.hip(k))):
            self.leg(k, far=v.depth(self.hip(k)) < -6)
        if not hood_front:
            self.hood()
        self.coat()
        if hood_front:
            self.hood()
        for k in near:
            self.arm(k, far=False)
        self.head()

    def ground_shadow(self):
        gx, gy = self.view.ox, self.view.oy
        self.c.fill(ellipse(gx, gy, 46, 6.5), P.GROUND_SHADOW, opacity=0.2)

    def arm(self, k, far):
        v = self.view
        coat = P.RAINCOAT[1] if far else P.RAINCOAT[0]
        skin = P.SKIN[1] if far else P.SKIN[0]
        hand = v.screen(self.arm_point(k, 1.0))
        self.c.part(circle_at(hand, 10.5), skin)
        sleeve = capsule(v.screen(self.shoulder(k)), v.screen(self.arm_point(k, 0.72)), 12.5, 11.5)
        if far:
            self.c.part(sleeve, coat)
        else:
            self.c.part(sleeve, coat, shade=(P.RAINCOAT[1], 0.9, 0.94))

    def foot_screen(self, p):
        x, y = self.view.screen(p)
        d = self.view.depth(p)
        return (x, y + d * STEP_DEPTH_TO_Y[0 if d < 0 else 1])

    def leg(self, k, far):
        skin = P.SKIN[1] if far else P.SKIN[0]
        top = self.view.screen(self.hip(k))
        ank = self.ankle(k)
        self.c.part(capsule(top, self.foot_screen(add(ank, (0, 10, 0))), 10.5), skin)
        self.boot(k, ank, far)

    def boot(self, k, ank, far):
        """Rubber boot: a shaft and a rounded toe, hulled into one shape that
        tips with the leg (toe up when the foot swings forward)."""
        v = self.view
        tilt = math.radians(self.pose.leg[k]) * 0.7
        pts = []
        for i in range(24):
            t = 2 * math.pi * i / 24
            # top of the shaft
            pts.append(self._boot_pt(ank, tilt, 13.5 * math.sin(t), 16, 10.5 * math.cos(t)))
            # sole, longer towards the toe
            fwd = 20 * math.cos(t) if math.cos(t) > 0 else 10 * math.cos(t)
            pts.append(self._boot_pt(ank, tilt, 14.5 * math.sin(t), -SOLE + 5, fwd + 2))
            pts.append(self._boot_pt(ank, tilt, 13 * math.sin(t), -SOLE + 0.5, 0.85 * fwd + 2))
        hull = convex_hull([self.foot_screen(p) for p in pts])
        tone = P.BOOTS[1] if far else P.BOOTS[0]
        shape = smooth_polygon(hull)
        if far:
            self.c.part(shape, tone)
        else:
            self.c.part(shape, tone, shade=(P.BOOTS[1], 0.94, 0.88))
        # turned-down cuff at the top of the shaft
        rim = [self._boot_pt(ank, tilt, 14 * math.sin(2 * math.pi * i / 24), 12,
                             11.5 * math.cos(2 * math.pi * i / 24)) for i in range(24)]
        front = front_arc(v, rim, self.foot_screen)
        self.c.stroke(curve(front), 3.5, P.BOOTS[1] if not far else P.INK_SOFT)

    def _boot_pt(self, ank, tilt, left, up, fwd):
        # rotate about the ankle's side axis, so the toe lifts with the leg
        cu, su = math.cos(tilt), math.sin(tilt)
        return (ank[0] + left, ank[1] + up * cu + fwd * su, ank[2] - up * su + fwd * cu)

    # ------------------------------------------------------------ coat
    def coat_point(self, lon, up, out=0.0):
        r = coat_radius(up + self.drop) + out
        lo = math.radians(lon)
        return (r * math.sin(lo) + self.pose.shift, up, COAT_DEPTH * r * math.cos(lo))

    def coat_facing(self, lon):
        lo = math.radians(lon)
        return self.view.facing(normalise((COAT_DEPTH * math.sin(lo), 0.0, math.cos(lo))))

    def coat(self):
        v = self.view
        left_side, right_side = [], []
        rings = [(u - self.drop, r) for u, r in COAT]
        for up, r in rings[:-1]:
            ring = [v.screen(self._ring(r, up, i / 48)) for i in range(48)]
            left_side.append(min(ring, key=lambda p: p[0]))
            right_side.append(max(ring, key=lambda p: p[0]))
        hem_up, hem_r = rings[-1]
        hem = front_arc(v, [self._ring(hem_r, hem_up, i / 96) for i in range(96)])
        outline = left_side + hem + right_side[::-1]
        shape = smooth_polygon(outline, corner=0.5)
        self.c.part(shape, P.RAINCOAT[0], shade=(P.RAINCOAT[1], 0.97, 0.93))
        self.coat_details()

    def _ring(self, r, up, t):
        a = 2 * math.pi * t
        return (r * math.sin(a) + self.pose.shift, up, COAT_DEPTH * r * math.cos(a))

    def coat_details(self):
        v, d = self.view, self.drop
        # collar flaps either side of the neck
        for sgn in (-1, 1):
            if self.coat_facing(sgn * 20) < 0.15:
                continue
            flap = [self.coat_point(sgn * 2, 171 - d, 3), self.coat_point(sgn * 40, 165 - d, 3),
                    self.coat_point(sgn * 30, 152 - d, 3), self.coat_point(sgn * 8, 146 - d, 3)]
            self.c.part(smooth_polygon([v.screen(p) for p in flap], corner=0.6),
                        P.RAINCOAT_TRIM[0], width=5)
        if self.coat_facing(0) > 0.12:
            placket = [v.screen(self.coat_point(0, u - d, 1)) for u in range(146, 80, -8)]
            self.c.stroke(curve(placket), 3.5, P.RAINCOAT[1])
            for u in (138, 118, 98):
                a = v.screen(self.coat_point(-7, u - d, 2))
                b = v.screen(self.coat_point(7, u - d, 2))
                self.c.part(capsule(a, b, 3.6), P.TOGGLE[0], width=3)
        for sgn in (-1, 1):
            if self.coat_facing(sgn * 42) > 0.2:
                pocket = [v.screen(self.coat_point(sgn * lon, 104 - d, 1)) for lon in (26, 40, 56)]
                self.c.stroke(curve(pocket), 4, P.INK_SOFT)

    def hood(self):
        """The hood, down, lying on the back: a flattened egg on the coat."""
        v, d = self.view, self.drop
        centre = self.coat_point(180, 150 - d, 4)
        axes = [(30, 0, 0), (0, 21, 0), (0, 0, 10)]
        if v.facing((0, 0, -1)) < -0.05:
            self.c.part(v.ellipsoid(centre, axes), P.RAINCOAT[1])
            return
        self.c.part(v.ellipsoid(centre, axes), P.RAINCOAT[0], shade=(P.RAINCOAT[1], 0.94, 0.86))
        if v.facing((0, 0, -1)) > 0.3:
            inner = add(centre, (0, 8, -6))
            self.c.part(v.ellipsoid(inner, [(19, 0, 0), (0, 9, 0), (0, 0, 4)]),
                        P.RAINCOAT[1], width=4)

    # ------------------------------------------------------------ head
    def head_obj(self):
        return Head(self.head_view, (self.pose.shift, HEAD_UP - self.drop, 0.0), HEAD_RX, HEAD_RY)

    def head(self):
        h = self.head_obj()
        tails = [100.0, -100.0]      # just behind the ears, left and right
        back = [lon for lon in tails if h.facing(lon, 8) <= 0.2]
        front = [lon for lon in tails if lon not in back]
        ears = [88.0, -88.0]
        for lon in back:
            self.pigtail(h, lon)
        for lon in ears:
            if -0.35 < h.facing(lon, -14) <= 0.25:
                self.ear(h, lon)
        self.c.part(h.outline(), P.SKIN[0], shade=(P.SKIN[1], 0.985, 0.965))
        self.hair(h)
        for lon in ears:
            if h.facing(lon, -14) > 0.25:
                self.ear(h, lon)
        self.face(h)
        for lon in front:
            self.pigtail(h, lon)
        for lon in tails:
            # the hair ties sit on the head's edge even when the tail is behind it
            if h.facing(lon, 8) > -0.35:
                tie = self.head_view.screen(h.at(lon, 8, 1.07))
                self.c.part(circle_at(tie, 7.5), P.HAIR_TIE[0], width=4.5)

    def hair(self, h):
        region = h.region(lambda t: (-180 + 360 * t, hairline(-180 + 360 * t)),
                          lambda lon, lat: lat > hairline(lon), lift=1.06)
        if region is not None:
            self.c.part(region, P.HAIR_CHILD[0], shade=(P.HAIR_CHILD[1], 0.975, 0.95))

    def ear(self, h, lon):
        f = max(0.0, h.facing(lon, -14))
        centre = h.screen(lon, -14, 0.97)
        rx = 8 + 3 * f
        self.c.part(ellipse_at(centre, rx, 11.5), P.SKIN[0], width=5.5)
        if f > 0.4:
            self.c.stroke(curve([(centre[0] - rx * 0.3, centre[1] - 5), (centre[0] + rx * 0.25, centre[1]),
                                 (centre[0] - rx * 0.2, centre[1] + 5)]), 3, P.SKIN[1])

    def pigtail(self, h, lon):
        base3 = h.at(lon, 8, 0.96)
        out = sphere_point(lon, 8)
        direction = normalise(add(out, (0, -0.55, -0.15)))
        tip3 = add(base3, scale(direction, 34))
        tip3 = add(tip3, (0, -self.pose.sway, 0))
        v = self.head_view
        base, tip = v.screen(base3), v.screen(tip3)
        self.c.part(capsule(base, tip, 10, 15.5), P.HAIR_CHILD[0], shade=(P.HAIR_CHILD[1], 0.92, 0.9))


    def face(self, h):
        for lon in (-23.0, 23.0):
            f = h.facing(lon, -12)
            if f < 0.22:
                continue
            w = 0.4 + 0.6 * f
            e = h.screen(lon, -12)
            self.c.fill(ellipse_at(e, 8.8 * w, 12.2), P.INK)
            self.c.fill(ellipse_at((e[0] - 2.6 * w, e[1] - 4.4), 3.4 * w + 0.6, 3.6), P.WHITE)
            self.c.fill(ellipse_at((e[0] + 2.8 * w, e[1] + 4.6), 1.6 * w + 0.3, 1.7), P.WHITE)
        for lon in (-42.0, 42.0):
            f = h.facing(lon, -30)
            if f > 0.4:
                self.c.fill(ellipse_at(h.screen(lon, -30), 11 * (0.4 + 0.6 * f), 6.5), P.CHEEK)
        if h.facing(0, -36) > 0.25:
            if self.beaming:
                self.open_smile(h)
                return
            pts = [h.screen(lon, lat) for lon, lat in ((-9, -34), (0, -38.5), (9, -34))
                   if h.facing(lon, lat) > 0.05]
            if len(pts) >= 2:
                self.c.stroke(curve(pts), 4, P.INK)

    def open_smile(self, h):
        top = [h.screen(lon, -31 - abs(lon) * 0.06) for lon in range(-15, 16, 5)]
        low = [h.screen(lon, -32 - 11 * math.cos(math.radians(lon * 6))) for lon in range(15, -16, -5)]
        mouth = smooth_polygon(top + low, corner=0.8)
        self.c.part(mouth, P.MOUTH, width=3.5)
        tongue = [h.screen(lon, lat) for lon, lat in ((-7, -39.5), (0, -37.5), (7, -39.5), (0, -42.5))]
        self.c.fill(smooth_polygon(tongue, corner=0.9), P.CHEEK)


# ---------------------------------------------------------------- helpers


def hairline(lon):
    """Latitude of the hair's edge round the head: scalloped bangs in front,
    just above the ears at the sides, down to the nape at the back."""
    a = abs(lon)
    fringe = 5 + 14 * (1 - abs(math.cos(math.pi * (lon + 7) / 30)))
    side, nape = -4.0, -50.0
    if a < 58:
        return fringe
    if a < 82:
        t = smoothstep((a - 58) / 24)
        return lerp(fringe, side, t)
    if a < 92:
        return side
    if a < 110:
        return lerp(side, nape, smoothstep((a - 92) / 18))
    return nape


def coat_radius(up):
    pts = COAT
    if up >= pts[0][0]:
        return pts[0][1]
    for (u0, r0), (u1, r1) in zip(pts, pts[1:]):
        if u1 <= up <= u0:
            return lerp(r0, r1, (u0 - up) / (u0 - u1))
    return pts[-1][1]


def draw_child(canvas, yaw, phase=None, ground=GROUND):
    ChildPainter(canvas, yaw, Pose(phase), ground).paint()


PORTRAIT_SIZE = (700, 800)


def draw_child_portrait(ink):
    """Bust facing right, towards the middle of the screen from the left slot.
    The figure is drawn at its usual size and zoomed so that its head centre
    lands at `head_at`; what falls outside the frame is cropped by the viewBox."""
    zoom, head_at = 3.45, (385, 350)
    hx, hy = GROUND[0], GROUND[1] - HEAD_UP
    view = Affine.translate(*head_at) @ Affine.scale(zoom) @ Affine.translate(-hx, -hy)
    canvas = Canvas(PORTRAIT_SIZE[0], PORTRAIT_SIZE[1], ink, OUTLINE, view=view, line_scale=2.0)
    painter = ChildPainter(canvas, 45.0, Pose(None), beaming=True)
    painter.hood()
    painter.arm("l", far=True)
    painter.coat()
    painter.arm("r", far=False)
    painter.head()
    return canvas
