"""Shared pieces for Wayhome's interface art: a canvas with the shading and
grouping helpers the menus, buttons and bubbles use, a few friendly shapes
(stars, sparkles, hearts, leaves), shapes with holes, soft glows made of
stacked see-through discs, and crayon lines for the child's diary drawings.

Everything ends up as plain <path> elements with flat fills, so the rules of
docs/art.md hold: no gradients, filters, masks, <use> or text in game art.
"""

import math
import random

import palette as P
from svgkit import IDENTITY, Affine, Canvas, Path, circle, curve, ellipse, lerp, smooth_polygon

# Interface art is drawn at the size it is shown, so its lines are thinner
# than a character's nominal 7 px would be once the world camera halves them.
LINE = 8.0


def join(paths):
    """Several shapes as one path: one element, one fill, one outline."""
    segs = []
    for p in paths:
        if p is not None:
            segs.extend(p.segs)
    return Path(segs)


def reverse(path):
    """The same closed outline walked the other way round. A reversed shape
    inside another cuts a hole under the default non-zero fill rule."""
    out, start, cur = [], None, None
    pieces = []
    for s in path.segs:
        if s[0] == "M":
            if out:
                pieces.append((start, out))
            start, cur, out = s[1], s[1], []
        elif s[0] == "L":
            out.append(("L", cur, s[1]))
            cur = s[1]
        elif s[0] == "C":
            out.append(("C", cur, s[1], s[2], s[3]))
            cur = s[3]
    if out:
        pieces.append((start, out))
    result = Path()
    for start, segs in pieces:
        end = segs[-1][-1]
        result.move(end)
        for seg in reversed(segs):
            if seg[0] == "L":
                result.line(seg[1])
            else:
                result.cubic(seg[3], seg[2], seg[1])
        result.close()
    return result


def with_hole(outer, hole):
    return join([outer, reverse(hole)])


def rng(name):
    """A random stream per picture, seeded by its name (stable across runs)."""
    return random.Random("wayhome-ui:" + name)


class Art(Canvas):
    """A canvas in the game's ink with the helpers interface art needs."""

    def __init__(self, width, height, outline=LINE, view=IDENTITY, line_scale=1.0):
        super().__init__(width, height, P.INK, outline, view=view, line_scale=line_scale)

    def shaded(self, path, tone, sx=0.97, sy=0.9, width=None):
        """Outlined, with the tone's shadow as a band along the underside."""
        self.part(path, tone[0], width=width, shade=(tone[1], sx, sy))

    def flat(self, path, colour, width=None):
        self.part(path, colour, width=width)

    def union(self, paths, tone, sx=0.97, sy=0.9, width=None):
        """Overlapping shapes (cloud puffs, a tree's crown) as one sticker:
        a doubled ink stroke under the fills leaves only the outer edge."""
        whole = join(paths)
        self.stroke(whole, 2 * (self.outline if width is None else width))
        if isinstance(tone, str):
            self.fill(whole, tone)
            return
        self.fill(whole, tone[1])
        x0, y0, x1, _ = whole.bounds()
        self.fill(whole.transformed(Affine.scale(sx, sy, ((x0 + x1) / 2, y0))), tone[0])

    def fills(self, paths, colour, opacity=None):
        self.fill(join(paths), colour, opacity)

    def strokes(self, paths, width, colour=None):
        self.stroke(join(paths), width, colour)

    def glow(self, cx, cy, radius, colour, rings=5, opacity=0.13):
        """A soft halo: discs that shrink and stack up towards the middle."""
        for k in range(rings):
            r = radius * (1 - k / rings * 0.75)
            self.fill(circle(cx, cy, r), colour, opacity)

    def eyes_shine(self, x, y, rx, ry):
        """A dark oval eye with the big upper-left and small lower-right shine."""
        self.fill(ellipse(x, y, rx, ry), P.INK)
        self.fill(ellipse(x - rx * 0.3, y - ry * 0.34, rx * 0.42, ry * 0.3), P.WHITE)
        self.fill(ellipse(x + rx * 0.34, y + ry * 0.38, rx * 0.2, ry * 0.15), P.WHITE)


# ---------------------------------------------------------------- shapes


def star(cx, cy, r_out, r_in=None, points=5, turn=-90.0, corner=0.35):
    r_in = r_out * 0.5 if r_in is None else r_in
    pts = []
    for k in range(points * 2):
        a = math.radians(turn + 180.0 * k / points)
        r = r_out if k % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return smooth_polygon(pts, corner=corner)


def sparkle(cx, cy, r, thin=0.28):
    """A four-pointed twinkle with pinched sides."""
    p = Path().move((cx, cy - r))
    for k in range(4):
        a0 = -math.pi / 2 + k * math.pi / 2
        a1 = a0 + math.pi / 2
        tip = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        mid = (cx + r * thin * math.cos(a0 + math.pi / 4), cy + r * thin * math.sin(a0 + math.pi / 4))
        p.cubic(mid, mid, tip)
    return p.close()


def heart(cx, cy, size):
    """A round heart, `size` wide, its dip at (cx, cy - size * 0.28)."""
    s = size / 2
    p = Path().move((cx, cy + s * 0.95))
    p.cubic((cx - s * 0.55, cy + s * 0.55), (cx - s * 1.05, cy + s * 0.15), (cx - s * 1.0, cy - s * 0.32))
    p.cubic((cx - s * 0.95, cy - s * 0.85), (cx - s * 0.25, cy - s * 0.98), (cx, cy - s * 0.5))
    p.cubic((cx + s * 0.25, cy - s * 0.98), (cx + s * 0.95, cy - s * 0.85), (cx + s * 1.0, cy - s * 0.32))
    p.cubic((cx + s * 1.05, cy + s * 0.15), (cx + s * 0.55, cy + s * 0.55), (cx, cy + s * 0.95))
    return p.close()


def leaf(base, tip, width):
    """A pointed leaf from its stalk end to its tip."""
    dx, dy = tip[0] - base[0], tip[1] - base[1]
    n = math.hypot(dx, dy) or 1.0
    ox, oy = -dy / n * width, dx / n * width
    m1 = (lerp(base[0], tip[0], 0.35) + ox, lerp(base[1], tip[1], 0.35) + oy)
    m2 = (lerp(base[0], tip[0], 0.35) - ox, lerp(base[1], tip[1], 0.35) - oy)
    p = Path().move(base)
    p.cubic(m1, (lerp(m1[0], tip[0], 0.6), lerp(m1[1], tip[1], 0.6)), tip)
    p.cubic((lerp(m2[0], tip[0], 0.6), lerp(m2[1], tip[1], 0.6)), m2, base)
    return p.close()


def arc_points(cx, cy, rx, ry, a0, a1, steps=12):
    """Points on an ellipse between two angles in degrees (screen angles)."""
    return [(cx + rx * math.cos(math.radians(lerp(a0, a1, i / steps))),
             cy + ry * math.sin(math.radians(lerp(a0, a1, i / steps)))) for i in range(steps + 1)]


def arc(cx, cy, rx, ry, a0, a1, steps=12):
    return curve(arc_points(cx, cy, rx, ry, a0, a1, steps))


def spiral(cx, cy, r_out, turns=2.2, steps=40, start=0.0):
    """An open spiral winding in from r_out, for snail shells."""
    pts = []
    for i in range(steps + 1):
        t = i / steps
        a = math.radians(start) + t * turns * 2 * math.pi
        r = r_out * (1 - t * 0.88)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return curve(pts)


def drop_shadow(art, path, dy=10, opacity=0.18):
    """The flat ink shadow that lifts a panel or button off the screen."""
    art.fill(path.transformed(Affine.translate(0, dy)), P.INK, opacity)


# ---------------------------------------------------------------- crayon


def wobble(points, r, amount=3.0, closed=True):
    """A hand-drawn version of a polyline: every point nudged a little."""
    return [(x + r.uniform(-amount, amount), y + r.uniform(-amount, amount)) for x, y in points]


def crayon_line(points, r, amount=2.5):
    """An open, slightly shaky crayon stroke through the points."""
    return curve(wobble(points, r, amount), tension=1.0)


def crayon_shape(points, r, amount=4.0, corner=0.6):
    return smooth_polygon(wobble(points, r, amount), corner=corner)


def scribble(x0, y0, x1, y1, r, step=14.0, slant=0.35, inside=None):
    """Zig-zag crayon filling of a box, the way a child colours in; with
    `inside` (a point test) the zig-zag keeps to the shape."""
    pts, x, up = [], x0, True
    while x <= x1:
        ys = (y0, y1)
        if inside is not None:
            column = [y for y in frange(y0, y1, 4.0) if inside(x, y)]
            if not column:
                x += step
                continue
            ys = (column[0], column[-1])
        y = ys[0] if up else ys[1]
        pts.append((x + (y - y0) * slant * 0.1 + r.uniform(-2, 2), y + r.uniform(-3, 3)))
        up = not up
        x += step
    if len(pts) < 2:
        return None
    p = Path().move(pts[0])
    for q in pts[1:]:
        p.line(q)
    return p


def frange(a, b, step):
    out, v = [], a
    while v <= b:
        out.append(v)
        v += step
    return out


def in_ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def in_polygon(points):
    def test(x, y):
        inside = False
        n = len(points)
        for i in range(n):
            (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
            if (ya > y) != (yb > y) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
                inside = not inside
        return inside
    return test
