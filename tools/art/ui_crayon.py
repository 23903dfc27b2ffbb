"""Crayons for the picture diary: the child's own drawings, deliberately
unlike the game's clean sticker style. Lines wobble and are gone over
twice, shapes are coloured in with zig-zag scribbles over a pale wash,
people are round heads on triangle bodies with stick arms, and the sun
always has rays and a smile.

All randomness comes from the page's own seeded stream, so a page is the
same drawing on every run.
"""

import math

from svgkit import Path, ellipse, polygon, smooth_polygon
from ui_kit import crayon_line, in_ellipse, in_polygon, join, scribble, wobble

PAPER = "#fffdf4"
# crayon box
BLACK = "#4a3b36"
BROWN = "#9a6236"
RED = "#e8463c"
ORANGE = "#ff9a3c"
YELLOW = "#ffd23a"
GREEN = "#5dbb4a"
DARK_GREEN = "#3f8f3a"
SKY = "#6fc3ef"
BLUE = "#3f7fd6"
PURPLE = "#9a6fd0"
PINK = "#f58bb0"
GREY = "#9a9a9a"
SKIN = "#ffd2ad"
CREAM = "#fff0c8"
GINGER = "#f0a050"


class Crayon:
    """Draws on an Art canvas with crayon-looking strokes."""

    def __init__(self, art, r, width=7.0):
        self.a, self.r, self.width = art, r, width

    def line(self, points, colour, width=None, twice=True, amount=2.5):
        w = width or self.width
        self.a.stroke(crayon_line(points, self.r, amount), w, colour)
        if twice:
            self.a.stroke(crayon_line(points, self.r, amount), w * 0.55, colour)

    def lines(self, strokes, colour, width=None, amount=2.5):
        w = width or self.width
        self.a.stroke(join([crayon_line(p, self.r, amount) for p in strokes]), w, colour)

    def colour_in(self, test, box, colour, wash=0.3, step=12.0, width=5.0, outline_pts=None):
        """A pale wash of the colour, then zig-zag crayon strokes inside the box."""
        if outline_pts is not None:
            self.a.fill(smooth_polygon(wobble(outline_pts, self.r, 2.0), corner=0.3), colour, wash)
        marks = scribble(*box, self.r, step=step, inside=test)
        if marks is not None:
            self.a.stroke(marks, width, colour)

    def blob(self, cx, cy, rx, ry, fill, edge=None, step=12.0, n=18, wash=0.35, width=None, marks=True):
        pts = [(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n)) for k in range(n)]
        self.a.fill(smooth_polygon(wobble(pts, self.r, min(rx, ry) * 0.05 + 1), corner=0.9), fill, wash)
        if marks:
            self.colour_in(in_ellipse(cx, cy, rx * 0.92, ry * 0.92), (cx - rx, cy - ry, cx + rx, cy + ry), fill,
                           step=step, width=max(3.0, min(rx, ry) * 0.12))
        if edge:
            self.line(pts + pts[:2], edge, width, twice=False, amount=min(rx, ry) * 0.04 + 1)

    def shape(self, pts, fill, edge=None, step=12.0, wash=0.35, width=None):
        """A straight-sided shape: its edges are ruled by hand, a little shaky."""
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.a.fill(polygon(wobble(pts, self.r, 2.0)), fill, wash)
        self.colour_in(in_polygon(pts), (min(xs), min(ys), max(xs), max(ys)), fill, step=step)
        if edge:
            self.ruled(pts + pts[:1], edge, width or self.width)

    def ruled(self, pts, colour, width):
        """Straight strokes from corner to corner, each drawn in short shaky
        pieces, and a second thinner pass that does not quite follow."""
        for w in (width, width * 0.5):
            p = Path().move(pts[0])
            for a, b in zip(pts, pts[1:]):
                n = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / 40))
                for k in range(1, n + 1):
                    t = k / n
                    jitter = 0 if k == n else 1.8
                    p.line((a[0] + (b[0] - a[0]) * t + self.r.uniform(-jitter, jitter),
                            a[1] + (b[1] - a[1]) * t + self.r.uniform(-jitter, jitter)))
            self.a.stroke(p, w, colour)

    # ------------------------------------------------------------ things children draw

    def sun(self, cx, cy, r, face=True):
        self.blob(cx, cy, r, r, YELLOW, ORANGE, step=10)
        rays = []
        for k in range(12):
            t = 2 * math.pi * k / 12 + 0.2
            rays.append([(cx + (r + 14) * math.cos(t), cy + (r + 14) * math.sin(t)),
                         (cx + (r + 44) * math.cos(t), cy + (r + 44) * math.sin(t))])
        self.lines(rays, ORANGE, 7)
        if face:
            self.dot_face(cx, cy, r * 0.5)

    def cloud(self, cx, cy, w):
        for dx, dy, k in ((-0.3, 0.05, 0.3), (0.0, -0.12, 0.36), (0.32, 0.04, 0.28)):
            self.blob(cx + dx * w, cy + dy * w, k * w, k * w * 0.75, SKY, None, wash=0.25, step=16)
        self.line([(cx - 0.58 * w, cy + 0.18 * w), (cx + 0.58 * w, cy + 0.18 * w)], SKY, 5, twice=False)

    def dot_face(self, cx, cy, s, mouth="smile"):
        self.a.fills([ellipse(cx - s * 0.45, cy - s * 0.15, s * 0.12, s * 0.16),
                      ellipse(cx + s * 0.45, cy - s * 0.15, s * 0.12, s * 0.16)], BLACK)
        if mouth == "open":
            self.a.fill(ellipse(cx, cy + s * 0.4, s * 0.25, s * 0.2), RED)
        else:
            self.line([(cx - s * 0.45, cy + s * 0.3), (cx, cy + s * 0.55), (cx + s * 0.45, cy + s * 0.3)], BLACK,
                      max(3.0, s * 0.1), twice=False, amount=1.0)
        self.a.fills([ellipse(cx - s * 0.75, cy + s * 0.25, s * 0.16, s * 0.1),
                      ellipse(cx + s * 0.75, cy + s * 0.25, s * 0.16, s * 0.1)], PINK, 0.8)

    def person(self, x, ground, height, body, hair, extra=(), skirt=True, legs=SKIN, shoes=BLACK, arms_up=False):
        """A round head on a triangle (or box) body with stick arms and legs.
        `extra` adds the features that say who it is."""
        head_r = height * 0.17
        hy = ground - height + head_r
        body_top, body_bottom = hy + head_r * 0.9, ground - height * 0.22
        leg_len = ground - body_bottom
        self.lines([[(x - height * 0.07, body_bottom), (x - height * 0.08, ground)],
                    [(x + height * 0.07, body_bottom), (x + height * 0.08, ground)]], legs, max(6, height * 0.035))
        self.lines([[(x - height * 0.13, ground), (x - height * 0.04, ground)],
                    [(x + height * 0.04, ground), (x + height * 0.13, ground)]], shoes, max(7, height * 0.04))
        arm_y = body_top + height * 0.08
        span = height * 0.3
        if arms_up:
            arms = [[(x - span * 0.3, arm_y), (x - span, arm_y - height * 0.22)],
                    [(x + span * 0.3, arm_y), (x + span, arm_y - height * 0.22)]]
            hands = [(x - span, arm_y - height * 0.22), (x + span, arm_y - height * 0.22)]
        else:
            arms = [[(x - span * 0.3, arm_y), (x - span, arm_y + height * 0.12)],
                    [(x + span * 0.3, arm_y), (x + span, arm_y + height * 0.12)]]
            hands = [(x - span, arm_y + height * 0.12), (x + span, arm_y + height * 0.12)]
        self.lines(arms, body, max(6, height * 0.04))
        for hx_, hy_ in hands:
            self.blob(hx_, hy_, height * 0.035, height * 0.035, SKIN, BLACK, width=3, step=6)
        w = height * (0.2 if skirt else 0.14)
        self.shape([(x - w * 0.45, body_top), (x + w * 0.45, body_top), (x + w, body_bottom), (x - w, body_bottom)]
                   if skirt else [(x - w, body_top), (x + w, body_top), (x + w, body_bottom), (x - w, body_bottom)],
                   body, BLACK, step=10, width=4)
        for draw in extra:
            if draw[0] == "behind":
                draw[1](x, hy, head_r)
        self.blob(x, hy, head_r, head_r * 0.95, SKIN, BROWN, width=4, wash=0.85, marks=False)
        if hair:
            self.hair(x, hy, head_r, hair)
        self.dot_face(x, hy + head_r * 0.2, head_r * 0.55)
        for draw in extra:
            if draw[0] == "front":
                draw[1](x, hy, head_r)
        return hy, head_r, leg_len

    def hair(self, x, hy, r, colour):
        arc = [(x + r * 1.02 * math.cos(math.radians(a)), hy + r * 1.02 * math.sin(math.radians(a)))
               for a in range(180, 361, 15)]
        self.line(arc, colour, max(8, r * 0.3), amount=1.5)
        self.lines([[(x - r * 0.6, hy - r * 0.75), (x - r * 0.2, hy - r * 0.5)],
                    [(x - r * 0.1, hy - r * 0.95), (x + r * 0.3, hy - r * 0.55)],
                    [(x + r * 0.4, hy - r * 0.85), (x + r * 0.75, hy - r * 0.5)]], colour, max(6, r * 0.18))

    def dog(self, x, ground, size, bark=False):
        """보리, the way a child draws a dog: a bean body, a round head with
        pointy ears, four stick legs and a curly tail."""
        by = ground - size * 0.45
        self.lines([[(x + k * size * 0.22, by + size * 0.1), (x + k * size * 0.24, ground)] for k in (-1.2, -0.6, 0.6, 1.2)],
                   BROWN, max(6, size * 0.07))
        self.line([(x - size * 0.4, by - size * 0.1), (x - size * 0.55, by - size * 0.4), (x - size * 0.38, by - size * 0.45),
                   (x - size * 0.42, by - size * 0.3)], GINGER, max(7, size * 0.08))
        self.blob(x, by, size * 0.42, size * 0.24, GINGER, BROWN, width=4, step=10)
        hx, hy = x + size * 0.38, by - size * 0.3
        for s in (-1, 1):
            self.shape([(hx + s * size * 0.08, hy - size * 0.12), (hx + s * size * 0.22, hy - size * 0.34),
                        (hx + s * size * 0.22, hy - size * 0.06)], GINGER, BROWN, step=7, width=4)
        self.blob(hx, hy, size * 0.22, size * 0.2, GINGER, BROWN, width=4, step=9)
        self.blob(hx + size * 0.04, hy + size * 0.08, size * 0.1, size * 0.07, CREAM, None, step=6, wash=0.8)
        self.dot_face(hx, hy - size * 0.02, size * 0.1, mouth="open" if bark else "smile")
        if not bark:
            self.blob(hx + size * 0.03, hy + size * 0.12, size * 0.035, size * 0.05, RED, None, step=4, wash=0.9)
        self.line([(x + size * 0.2, by - size * 0.12), (x + size * 0.5, by - size * 0.14)], BLUE, max(5, size * 0.05),
                  twice=False)
        if bark:
            for k in range(3):
                t = -0.5 + k * 0.5
                p0 = (hx + size * 0.34 * math.cos(t), hy + size * 0.34 * math.sin(t))
                p1 = (hx + size * 0.6 * math.cos(t), hy + size * 0.6 * math.sin(t))
                self.line([p0, p1], RED, 6, twice=False)

    def grass(self, y, x0, x1, colour=GREEN):
        blades = []
        x = x0
        while x < x1:
            h = self.r.uniform(18, 34)
            blades.append([(x, y), (x + self.r.uniform(-6, 6), y - h)])
            x += self.r.uniform(14, 26)
        self.lines(blades, colour, 5)

    def flower(self, x, y, colour, size=16):
        self.line([(x, y), (x, y - size * 2.2)], GREEN, 5, twice=False)
        petals = [ellipse(x + size * 0.6 * math.cos(2 * math.pi * k / 5), y - size * 2.2 + size * 0.6 * math.sin(
            2 * math.pi * k / 5), size * 0.45, size * 0.45) for k in range(5)]
        self.a.fills(petals, colour, 0.9)
        self.a.fill(ellipse(x, y - size * 2.2, size * 0.3, size * 0.3), YELLOW)

    def bird(self, x, y, s, colour=BLACK):
        self.line([(x - s, y), (x - s * 0.5, y - s * 0.45), (x, y), (x + s * 0.5, y - s * 0.45), (x + s, y)], colour, 6,
                  twice=False, amount=1.5)

    def butterfly(self, x, y, s, colour=YELLOW):
        for k in (-1, 1):
            self.blob(x + k * s * 0.5, y - s * 0.2, s * 0.5, s * 0.4, colour, ORANGE, width=3, step=6)
            self.blob(x + k * s * 0.4, y + s * 0.35, s * 0.35, s * 0.28, colour, ORANGE, width=3, step=6)
        self.line([(x, y - s * 0.5), (x, y + s * 0.6)], BLACK, 5, twice=False)

