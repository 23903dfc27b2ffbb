"""Hand-made lettering for the title "집으로 가는 길": every syllable is
built from round-ended strokes in a 100 x 100 box (y down), the way a
picture-book title is cut from paper, so no font is needed and the logo is
plain paths like all the other art.
"""

from svgkit import Affine, Path, ellipse

# syllable: strokes, each a polyline of points in the 100 x 100 box
SYLLABLES = {
    "집": [[(6, 8), (54, 8)], [(30, 10), (8, 48)], [(30, 20), (54, 48)], [(78, 2), (78, 58)],
           [(14, 64), (14, 96), (72, 96), (72, 64)], [(14, 80), (72, 80)]],
    "으": [[(50, 6), (74, 20), (74, 44), (50, 58), (26, 44), (26, 20), (50, 6)], [(6, 84), (94, 84)]],
    "로": [[(16, 4), (84, 4), (84, 28), (16, 28), (16, 54), (86, 54)], [(50, 58), (50, 80)], [(6, 88), (94, 88)]],
    "가": [[(6, 18), (52, 18), (46, 58), (26, 92)], [(76, 2), (76, 98)], [(76, 48), (98, 48)]],
    "는": [[(16, 2), (16, 30), (84, 30)], [(6, 52), (94, 52)], [(16, 64), (16, 96), (86, 96)]],
    "길": [[(6, 10), (54, 10), (46, 50)], [(78, 2), (78, 58)],
           [(14, 64), (80, 64), (80, 80), (14, 80), (14, 96), (84, 96)]],
}
RING = ("으", 0)  # this stroke is the round ㅇ, drawn as an oval in its box


def stroke_path(points):
    p = Path().move(points[0])
    for q in points[1:]:
        p.line(q)
    return p


def ring_path(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return ellipse((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2, (max(xs) - min(xs)) / 2, (max(ys) - min(ys)) / 2)


def syllable(ch, x, y, size, tilt=0.0):
    """The strokes of one syllable with its box at (x, y), `size` px wide,
    turned by `tilt` degrees about the box's middle."""
    k = size / 100.0
    m = Affine.translate(x, y) @ Affine.rotate(tilt, (50 * k, 50 * k)) @ Affine.scale(k)
    return [(ring_path(pts) if (ch, i) == RING else stroke_path(pts)).transformed(m)
            for i, pts in enumerate(SYLLABLES[ch])]
