"""Looking at a figure from one of the eight facings.

Each figure is built in its own frame: `left` (the figure's own left), `up`
and `fwd` (where it faces), in pixels, with the origin on the ground between
the feet. A View turns the frame towards the camera by the facing's yaw and
tips it by a small pitch (the story camera looks a little down on the
ground), then drops depth (orthographic). So the front, three-quarter, side
and back drawings are the same figure seen from five angles, and a walk cycle
written once in the figure's frame walks in every direction.
"""

import math

from svgkit import Affine, Path, ellipse

# Yaw in degrees for the facings that are drawn; the others are mirrors.
YAW = {"s": 0.0, "se": 45.0, "e": 90.0, "ne": 135.0, "n": 180.0}
MIRRORED = {"sw": "se", "w": "e", "nw": "ne"}
DIRECTIONS = ["s", "sw", "w", "nw", "n", "ne", "e", "se"]


def add(p, q):
    return (p[0] + q[0], p[1] + q[1], p[2] + q[2])


def scale(p, k):
    return (p[0] * k, p[1] * k, p[2] * k)


def normalise(p):
    n = math.sqrt(sum(x * x for x in p)) or 1.0
    return tuple(x / n for x in p)


class View:
    def __init__(self, yaw_deg, pitch_deg, origin):
        self.yaw = math.radians(yaw_deg)
        self.pitch = math.radians(pitch_deg)
        self.ox, self.oy = origin

    def rotate(self, p):
        """Frame point (left, up, fwd) -> camera (x right, y up, depth to viewer)."""
        left, up, fwd = p
        cy, sy = math.cos(self.yaw), math.sin(self.yaw)
        x = left * cy + fwd * sy
        depth = -left * sy + fwd * cy
        cp, sp = math.cos(self.pitch), math.sin(self.pitch)
        return (x, up * cp - depth * sp, depth * cp + up * sp)

    def unrotate(self, q):
        x, y, depth = q
        cp, sp = math.cos(self.pitch), math.sin(self.pitch)
        up = y * cp + depth * sp
        d = -y * sp + depth * cp
        cy, sy = math.cos(self.yaw), math.sin(self.yaw)
        return (x * cy - d * sy, up, x * sy + d * cy)

    def screen(self, p):
        x, y, _ = self.rotate(p)
        return (self.ox + x, self.oy - y)

    def depth(self, p):
        return self.rotate(p)[2]

    def facing(self, direction):
        """How much a frame direction points at the viewer (-1 .. 1)."""
        return self.rotate(direction)[2]

    def ellipsoid(self, centre, axes):
        """Outline of an ellipsoid with three perpendicular semi-axis vectors
        (frame coordinates). Its orthographic shadow is an ellipse whose
        shape matrix is M M^T, with M the projected axes."""
        cols = []
        for a in axes:
            x, y, _ = self.rotate(a)
            cols.append((x, -y))  # screen y grows downwards
        sxx = sum(c[0] * c[0] for c in cols)
        syy = sum(c[1] * c[1] for c in cols)
        sxy = sum(c[0] * c[1] for c in cols)
        tr, det = sxx + syy, sxx * syy - sxy * sxy
        disc = math.sqrt(max(0.0, tr * tr / 4 - det))
        l1, l2 = tr / 2 + disc, max(1e-6, tr / 2 - disc)
        angle = 0.5 * math.atan2(2 * sxy, sxx - syy)
        cx, cy = self.screen(centre)
        base = ellipse(0, 0, math.sqrt(l1), math.sqrt(l2))
        return base.transformed(Affine.translate(cx, cy) @ Affine.rotate(math.degrees(angle)))


def front_arc(view, ring, project=None):
    """Screen points of the part of a closed ring (frame points in order) that
    runs in front, from its leftmost to its rightmost point on the screen.
    `project` replaces view.screen where a part is drawn with its own cheat."""
    project = project or view.screen
    n = len(ring)
    xs = [project(p)[0] for p in ring]
    lo, hi = xs.index(min(xs)), xs.index(max(xs))
    forward = [(lo + i) % n for i in range((hi - lo) % n + 1)]
    backward = [(lo - i) % n for i in range((lo - hi) % n + 1)]
    front = max((forward, backward), key=lambda arc: max(view.depth(ring[i]) for i in arc))
    return [project(ring[i]) for i in front]


def sphere_point(lon_deg, lat_deg):
    """Unit point on a head: longitude towards the figure's own left."""
    lo, la = math.radians(lon_deg), math.radians(lat_deg)
    return (math.sin(lo) * math.cos(la), math.sin(la), math.cos(lo) * math.cos(la))


def to_lon_lat(p):
    left, up, fwd = p
    return (math.degrees(math.atan2(left, fwd)),
            math.degrees(math.asin(max(-1.0, min(1.0, up)))))


class Head:
    """An egg-round head: a unit sphere stretched to rx, ry (rz = rx)."""

    def __init__(self, view, centre, rx, ry):
        self.view, self.centre, self.rx, self.ry = view, centre, rx, ry

    def at(self, lon, lat, lift=1.0):
        s = sphere_point(lon, lat)
        c = self.centre
        return (c[0] + s[0] * self.rx * lift, c[1] + s[1] * self.ry * lift,
                c[2] + s[2] * self.rx * lift)

    def screen(self, lon, lat, lift=1.0):
        return self.view.screen(self.at(lon, lat, lift))

    def facing(self, lon, lat):
        """Cosine between the surface normal there and the view (>0 visible)."""
        return self.view.facing(sphere_point(lon, lat))

    def outline(self, lift=1.0):
        r = (self.rx * lift, self.ry * lift)
        return self.view.ellipsoid(self.centre, [(r[0], 0, 0), (0, r[1], 0), (0, 0, r[0])])

    def region(self, boundary, inside, lift=1.0, samples=160):
        """Visible part of a patch of the head (hair, a mask) as one path.

        `boundary(t)` gives (lon, lat) round the patch for t in [0, 1);
        `inside(lon, lat)` says whether a point belongs to the patch. Hidden
        runs of the boundary are replaced by the arc of the head's rim that
        lies inside the patch, so the patch meets the silhouette cleanly.
        """
        pts = [boundary(i / samples) for i in range(samples)]
        vis = [self.facing(lo, la) > 0 for lo, la in pts]
        if not any(vis):
            return self._rim_if_inside(inside, lift)
        start = next(i for i in range(samples) if vis[i] and not vis[i - 1]) \
            if not all(vis) else 0
        out = []
        i = 0
        while i < samples:
            k = (start + i) % samples
            if vis[k]:
                out.append(self.screen(*pts[k], lift=lift))
                i += 1
                continue
            # a hidden run from the last visible point to the next visible one
            j = i
            while not vis[(start + j) % samples]:
                j += 1
            a = self._rim_angle(pts[(start + i - 1) % samples])
            b = self._rim_angle(pts[(start + j) % samples])
            out.extend(self._rim_arc(a, b, inside, lift))
            i = j
        p = Path().move(out[0])
        for q in out[1:]:
            p.line(q)
        return p.close()

    # -- rim helpers: the rim is the circle of points facing sideways
    def _rim_point3(self, ang):
        x, y = math.cos(ang), math.sin(ang)
        return self.view.unrotate((x, y, 0.0))

    def _rim_angle(self, lonlat):
        x, y, _ = self.view.rotate(sphere_point(*lonlat))
        return math.atan2(y, x)

    def _rim_screen(self, ang, lift):
        u = self._rim_point3(ang)
        c = self.centre
        return self.view.screen((c[0] + u[0] * self.rx * lift, c[1] + u[1] * self.ry * lift,
                                 c[2] + u[2] * self.rx * lift))

    def _rim_arc(self, a, b, inside, lift, steps=24):
        ccw = (b - a) % (2 * math.pi)
        cw = ccw - 2 * math.pi
        mid = a + ccw / 2
        span = ccw if inside(*to_lon_lat(self._rim_point3(mid))) else cw
        return [self._rim_screen(a + span * s / steps, lift) for s in range(steps + 1)]

    def _rim_if_inside(self, inside, lift):
        if inside(*to_lon_lat(self._rim_point3(math.pi / 2))):
            return self.outline(lift)
        return None
