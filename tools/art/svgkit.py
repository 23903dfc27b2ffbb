"""A very small vector kit for Wayhome's character art.

Paths are kept as absolute move/line/cubic segments so that every affine
transform (limb swing, mirroring, portrait scaling) is exact and is baked into
the coordinates. The written SVG therefore uses only plain <path> elements with
flat fills and round-joined strokes, which every rasteriser we meet (including
the small one inside SDL_image) draws the same way.
"""

import argparse
import math
import os

KAPPA = 0.5522847498  # cubic Bezier handle length for a quarter circle


def fmt(value):
    """Numbers with one decimal keep the files small and byte-stable."""
    text = f"{value:.1f}"
    if text.endswith(".0"):
        text = text[:-2]
    return "0" if text == "-0" else text


class Affine:
    """2D affine map x' = a x + c y + e, y' = b x + d y + f."""

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
        self.m = (a, b, c, d, e, f)

    def __matmul__(self, other):
        a, b, c, d, e, f = self.m
        A, B, C, D, E, F = other.m
        return Affine(a * A + c * B, b * A + d * B,
                      a * C + c * D, b * C + d * D,
                      a * E + c * F + e, b * E + d * F + f)

    def apply(self, p):
        a, b, c, d, e, f = self.m
        return (a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f)

    @staticmethod
    def translate(x, y):
        return Affine(e=x, f=y)

    @staticmethod
    def scale(sx, sy=None, about=(0.0, 0.0)):
        sy = sx if sy is None else sy
        ox, oy = about
        return Affine(sx, 0, 0, sy, ox - sx * ox, oy - sy * oy)

    @staticmethod
    def rotate(deg, about=(0.0, 0.0)):
        r = math.radians(deg)
        cs, sn = math.cos(r), math.sin(r)
        ox, oy = about
        return Affine(cs, sn, -sn, cs,
                      ox - cs * ox + sn * oy, oy - sn * ox - cs * oy)

    @staticmethod
    def mirror_x(axis_x):
        return Affine(-1, 0, 0, 1, 2 * axis_x, 0)


IDENTITY = Affine()


class Path:
    """A list of absolute segments: ('M', p), ('L', p), ('C', c1, c2, p), ('Z',)."""

    def __init__(self, segs=None):
        self.segs = list(segs or [])

    def move(self, p):
        self.segs.append(("M", p))
        return self

    def line(self, p):
        self.segs.append(("L", p))
        return self

    def cubic(self, c1, c2, p):
        self.segs.append(("C", c1, c2, p))
        return self

    def close(self):
        self.segs.append(("Z",))
        return self

    def transformed(self, m):
        return Path([(s[0],) + tuple(m.apply(p) for p in s[1:]) for s in self.segs])

    def d(self):
        out = []
        for s in self.segs:
            out.append(s[0] + " ".join(f"{fmt(p[0])},{fmt(p[1])}" for p in s[1:]))
        return "".join(out)

    def sample(self, steps=10):
        """Points along the outline, used for bounds and ground contact."""
        pts, cur = [], (0.0, 0.0)
        for s in self.segs:
            if s[0] in ("M", "L"):
                cur = s[1]
                pts.append(cur)
            elif s[0] == "C":
                p0, (c1, c2, p3) = cur, s[1:]
                for i in range(1, steps + 1):
                    t = i / steps
                    u = 1 - t
                    pts.append(tuple(u * u * u * p0[k] + 3 * u * u * t * c1[k]
                                     + 3 * u * t * t * c2[k] + t * t * t * p3[k]
                                     for k in range(2)))
                cur = p3
        return pts

    def bounds(self):
        pts = self.sample()
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        return min(xs), min(ys), max(xs), max(ys)


# ---------------------------------------------------------------- shapes


def _arc_segments(path, c, rx, ry, a0, a1):
    """Append an elliptical arc from angle a0 to a1 (radians, screen angles)."""
    pieces = max(1, int(math.ceil(abs(a1 - a0) / (math.pi / 2) - 1e-9)))
    step = (a1 - a0) / pieces
    k = 4 / 3 * math.tan(step / 4)
    for i in range(pieces):
        t0, t1 = a0 + i * step, a0 + (i + 1) * step
        p0 = (c[0] + rx * math.cos(t0), c[1] + ry * math.sin(t0))
        p1 = (c[0] + rx * math.cos(t1), c[1] + ry * math.sin(t1))
        c1 = (p0[0] - k * rx * math.sin(t0), p0[1] + k * ry * math.cos(t0))
        c2 = (p1[0] + k * rx * math.sin(t1), p1[1] - k * ry * math.cos(t1))
        path.cubic(c1, c2, p1)


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    p = Path().move((cx + rx, cy))
    _arc_segments(p, (cx, cy), rx, ry, 0, 2 * math.pi)
    return p.close()


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rounded_rect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    if r <= 0:
        return polygon([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])
    p = Path().move((x + r, y)).line((x + w - r, y))
    _arc_segments(p, (x + w - r, y + r), r, r, -math.pi / 2, 0)
    p.line((x + w, y + h - r))
    _arc_segments(p, (x + w - r, y + h - r), r, r, 0, math.pi / 2)
    p.line((x + r, y + h))
    _arc_segments(p, (x + r, y + h - r), r, r, math.pi / 2, math.pi)
    p.line((x, y + r))
    _arc_segments(p, (x + r, y + r), r, r, math.pi, 1.5 * math.pi)
    return p.close()


def capsule(p1, p2, r1, r2=None):
    """A limb: two round ends joined by their outer tangents (r2 may taper)."""
    r2 = r1 if r2 is None else r2
    dx, dy = p2[0] - p1[0], p2[1] - p1[1]
    length = math.hypot(dx, dy)
    if length <= abs(r1 - r2) + 1e-6:
        big = (p1, r1) if r1 >= r2 else (p2, r2)
        return circle(big[0][0], big[0][1], big[1])
    base = math.atan2(dy, dx)
    # both tangent points sit at +-alpha from the axis on their own circle
    alpha = math.acos((r1 - r2) / length)
    p = Path().move((p2[0] + r2 * math.cos(base - alpha), p2[1] + r2 * math.sin(base - alpha)))
    _arc_segments(p, p2, r2, r2, base - alpha, base + alpha)
    p.line((p1[0] + r1 * math.cos(base + alpha), p1[1] + r1 * math.sin(base + alpha)))
    _arc_segments(p, p1, r1, r1, base + alpha, base + 2 * math.pi - alpha)
    return p.close()


def curve(points, tension=1.0):
    """An open smooth line through the points (end tangents follow the ends)."""
    pts = [points[0]] + list(points) + [points[-1]]
    p = Path().move(points[0])
    t = tension / 6
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        p.cubic(c1, c2, p2)
    return p


def polygon(points):
    p = Path().move(points[0])
    for q in points[1:]:
        p.line(q)
    return p.close()


def lerp(a, b, t):
    return a + (b - a) * t


def smoothstep(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def circle_at(p, r):
    return circle(p[0], p[1], r)


def ellipse_at(p, rx, ry):
    return ellipse(p[0], p[1], rx, ry)


def convex_hull(points):
    pts = sorted(set((round(x, 3), round(y, 3)) for x, y in points))
    if len(pts) < 3:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def smooth_polygon(points, corner=0.35):
    """A closed outline through `points` whose corners are rounded off: each
    corner is cut `corner` of the way along its edges and bridged by a curve."""
    pts = dedupe(points)
    n = len(pts)
    p = Path()
    for i in range(n):
        a, b, c = pts[i - 1], pts[i], pts[(i + 1) % n]
        t = corner / 2
        start = (lerp(b[0], a[0], t), lerp(b[1], a[1], t))
        end = (lerp(b[0], c[0], t), lerp(b[1], c[1], t))
        c1 = (lerp(start[0], b[0], 0.66), lerp(start[1], b[1], 0.66))
        c2 = (lerp(end[0], b[0], 0.66), lerp(end[1], b[1], 0.66))
        if i == 0:
            p.move(start)
        else:
            p.line(start)
        p.cubic(c1, c2, end)
    return p.close()


def dedupe(points, eps=0.6):
    out = []
    for q in points:
        if not out or math.hypot(q[0] - out[-1][0], q[1] - out[-1][1]) > eps:
            out.append(q)
    while len(out) > 1 and math.hypot(out[0][0] - out[-1][0], out[0][1] - out[-1][1]) <= eps:
        out.pop()
    return out


# ---------------------------------------------------------------- canvas


class Canvas:
    """Collects flat, outlined shapes in drawing order and writes one SVG.

    Every shape is added in figure coordinates; `view` (for example a mirror)
    is applied on the way in, so left-facing drawings are real drawings and
    not a transform left for the renderer.
    """

    def __init__(self, width, height, ink, outline, view=IDENTITY, line_scale=1.0):
        self.width, self.height = width, height
        self.ink, self.outline = ink, outline
        self.view = view
        self.line_scale = line_scale   # portraits draw lines thicker than in-world art
        self.items = []

    def _width(self, width):
        return fmt((self.outline if width is None else width) * self.line_scale)

    def _path(self, path):
        return path.transformed(self.view).d()

    def fill(self, path, colour, opacity=None):
        extra = f' fill-opacity="{opacity}"' if opacity is not None else ""
        self.items.append(f'<path d="{self._path(path)}" fill="{colour}"{extra}/>')

    def stroke(self, path, width=None, colour=None):
        w = self._width(width)
        self.items.append(
            f'<path d="{self._path(path)}" fill="none" stroke="{colour or self.ink}" '
            f'stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"/>')

    def part(self, path, colour, width=None, shade=None):
        """An outlined shape. `shade` is (tone, sx, sy): the lit fill is the
        shape shrunk by sx, sy towards its top centre, so the one shadow tone
        shows as a band along the underside (light comes from above)."""
        if shade is None:
            self.items.append(
                f'<path d="{self._path(path)}" fill="{colour}" stroke="{self.ink}" '
                f'stroke-width="{self._width(width)}" stroke-linejoin="round"/>')
            return
        tone, sx, sy = shade
        x0, y0, x1, _ = path.bounds()
        self.fill(path, tone)
        self.fill(path.transformed(Affine.scale(sx, sy, ((x0 + x1) / 2, y0))), colour)
        self.stroke(path, width)

    def text(self, x, y, words, size, colour=None, anchor="middle", weight="normal"):
        """Labels for documentation sheets only; in-game art carries no text."""
        self.items.append(
            f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="NanumGothic, sans-serif" '
            f'font-size="{fmt(size)}" font-weight="{weight}" text-anchor="{anchor}" '
            f'fill="{colour or self.ink}">{words}</text>')

    def rect(self, x, y, w, h, colour, radius=0.0, width=None):
        self.part(rounded_rect(x, y, w, h, radius), colour, width=width)

    def svg(self, title):
        body = "\n  ".join(self.items)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">\n'
                f"  <title>{title}</title>\n  {body}\n</svg>\n")


def write_files(files, root, check):
    """Write (or with `check` only compare) {relative path: text} under root;
    returns the relative paths that were missing or different."""
    stale = []
    for rel, text in sorted(files.items()):
        path = os.path.join(root, rel)
        try:
            with open(path, encoding="utf-8") as f:
                same = f.read() == text
        except FileNotFoundError:
            same = False
        if same:
            continue
        stale.append(rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    return stale


def generator_parser(doc):
    """The command line every art script shares: --out and --check."""
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--out", default=root, help="repository root to write under (default: this repository)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; list files that are missing or differ, exit 1 if any")
    return parser


def write_and_report(files, args, parser):
    """Writes (or checks) the files as the command line asks, says which ones
    changed, and returns the exit status."""
    if not os.path.isdir(args.out):
        parser.error(f"--out {args.out!r} is not a directory")
    stale = write_files(files, args.out, args.check)
    verb = "differ" if args.check else "written"
    print(f"{len(stale)} of {len(files)} file(s) {verb}" + "".join(f"\n  {r}" for r in stale))
    return 1 if args.check and stale else 0
