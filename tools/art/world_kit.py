"""Shared pieces for Wayhome's world art: organic shapes (blobs, leafy
scallops, wobbly bands), merging many small shapes into one path so big
backgrounds stay small files, and writing or checking the output files.

Everything is drawn with svgkit's flat, outlined paths, so the rules of
docs/art.md (no <use>, no gradients, round-joined ink outlines) hold for
every picture these scripts make.
"""

import math
import random

import palette as P
from svgkit import Affine, Canvas, Path, ellipse, lerp, smooth_polygon

PX = 100.0  # nominal pixels per world unit


def rng(name):
    """A random stream of its own for every picture, so editing one picture
    never reshuffles another; seeded by the name, stable across runs."""
    return random.Random(sum((i + 1) * ord(c) for i, c in enumerate(name)))


def merge(paths):
    """Many shapes as one path element: one fill, one outline, small file."""
    segs = []
    for p in paths:
        if p is not None:
            segs.extend(p.segs)
    return Path(segs)


def blob(cx, cy, rx, ry, r, wobble=0.12, points=9, corner=0.9):
    """A soft, slightly irregular oval (a rock, a patch of grass)."""
    pts = []
    turn = r.uniform(0, 2 * math.pi)
    for i in range(points):
        a = turn + 2 * math.pi * i / points
        k = 1 + r.uniform(-wobble, wobble)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_polygon(pts, corner=corner)


def scallop(cx, cy, rx, ry, lobes, bulge=0.28, r=None, start=-math.pi / 2):
    """A leafy outline: an oval made of round bumps (canopies, bushes)."""
    pts = []
    for i in range(lobes):
        a = start + 2 * math.pi * i / lobes
        k = 1 + (r.uniform(-0.06, 0.06) if r else 0.0)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    p = Path().move(pts[0])
    for i in range(lobes):
        a, b = pts[i], pts[(i + 1) % lobes]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        # push the control points outwards from the centre to make the bump
        ox, oy = mx - cx, my - cy
        n = math.hypot(ox, oy) or 1.0
        chord = math.hypot(b[0] - a[0], b[1] - a[1])
        push = (ox / n * chord * bulge * 1.6, oy / n * chord * bulge * 1.6)
        c1 = (lerp(a[0], mx, 0.35) + push[0], lerp(a[1], my, 0.35) + push[1])
        c2 = (lerp(b[0], mx, 0.35) + push[0], lerp(b[1], my, 0.35) + push[1])
        p.cubic(c1, c2, b)
    return p.close()


def polyline(points):
    p = Path().move(points[0])
    for q in points[1:]:
        p.line(q)
    return p


def wavy_band(x0, x1, y_top, y_bottom, r, step=120.0, wave=10.0):
    """A horizontal strip whose top and bottom edges wander a little."""
    n = max(2, int((x1 - x0) / step))
    top = [(lerp(x0, x1, i / n), y_top + r.uniform(-wave, wave)) for i in range(n + 1)]
    bottom = [(lerp(x1, x0, i / n), y_bottom + r.uniform(-wave, wave)) for i in range(n + 1)]
    return smooth_polygon(top + bottom, corner=0.6)


def tuft(x, y, size):
    """Three blades of grass as one open stroke."""
    return (Path().move((x - size * 0.55, y - size * 0.55)).line((x - size * 0.15, y))
            .line((x, y - size)).line((x + size * 0.15, y)).line((x + size * 0.6, y - size * 0.5)))


def flower(x, y, petal, petals=5, turn=0.0):
    """Round petals about a point; the centre is drawn separately."""
    return merge(ellipse(x + petal * 1.05 * math.cos(turn + 2 * math.pi * k / petals),
                         y + petal * 1.05 * math.sin(turn + 2 * math.pi * k / petals), petal)
                 for k in range(petals))


def compact_d(path):
    """Path data on whole pixels with relative steps: about half the size of
    the exact form, which matters for the big backgrounds and not at all
    for how they look at a pixel of error."""
    out = []
    cur = start = (0, 0)

    def rel(p):
        return (round(p[0]) - cur[0], round(p[1]) - cur[1])

    def nums(values):
        text = ""
        for v in values:
            t = str(v)
            text += t if (not text or t.startswith("-")) else " " + t
        return text

    for s in path.segs:
        if s[0] == "M":
            cur = start = (round(s[1][0]), round(s[1][1]))
            out.append("M" + nums(cur))
        elif s[0] == "L":
            d = rel(s[1])
            out.append("l" + nums(d))
            cur = (cur[0] + d[0], cur[1] + d[1])
        elif s[0] == "C":
            vals = []
            for p in s[1:]:
                vals.extend(rel(p))
            out.append("c" + nums(vals))
            end = s[3]
            cur = (round(end[0]), round(end[1]))
        else:
            out.append("z")
            cur = start
    return "".join(out)


class WorldCanvas(Canvas):
    """A Canvas in the world art's ink with a few extra helpers. A compact
    canvas writes whole-pixel relative path data (for the big grounds)."""

    def __init__(self, width, height, outline=7.0, compact=False):
        super().__init__(width, height, P.INK, outline)
        self.compact = compact

    def _path(self, path):
        return compact_d(path.transformed(self.view)) if self.compact else super()._path(path)

    def ground_shadow(self, cx, cy, rx, ry):
        self.fill(ellipse(cx, cy, rx, ry), P.GROUND_SHADOW, opacity=0.2)

    def shaded(self, path, tone, sx=0.96, sy=0.9, width=None):
        """An outlined part whose lower band is the colour's shadow tone."""
        self.part(path, tone[0], width=width, shade=(tone[1], sx, sy))

    def shaded_many(self, paths, tone, sx=0.94, sy=0.82, width=None):
        """Many small shaded parts (stones, tiles) as three elements: one
        shadow fill, one lit fill of every shape shrunk towards its top,
        one outline, instead of three elements per shape."""
        paths = [p for p in paths if p is not None]
        lit = []
        for p in paths:
            x0, y0, x1, _ = p.bounds()
            lit.append(p.transformed(Affine.scale(sx, sy, ((x0 + x1) / 2, y0))))
        self.fill(merge(paths), tone[1])
        self.fill(merge(lit), tone[0])
        self.stroke(merge(paths), width)

    def union(self, paths, tone, width=None):
        """Overlapping pieces outlined as one shape: the outlines go down
        first and the fills cover their inner halves, so only the outer
        edge of the union keeps its line."""
        shape = merge(paths)
        self.stroke(shape, width)
        self.fill(shape, tone[0])

    def strokes(self, paths, width, colour=None):
        self.stroke(merge(paths), width, colour)

    def fills(self, paths, colour, opacity=None):
        self.fill(merge(paths), colour, opacity)

    def parts(self, paths, colour, width=None):
        self.part(merge(paths), colour, width=width)
