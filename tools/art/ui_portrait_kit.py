"""Face and bust pieces shared by the dialogue portraits.

Portraits are 700 x 800 busts in three-quarter view, turned towards the
right (the side the face looks at is +x). Their outlines are 14 px, twice
a character's nominal line, as for the child's portrait; inner details take
8 to 10 px. Eyes are dark ovals with the two shines, a little below the
middle of the face; the eye on the far side of the face is a little
narrower, the ear shows on the near (left) side.
"""

import palette as P
from svgkit import Affine, Path, capsule, circle, curve, ellipse, smooth_polygon
from ui_kit import Art, arc

W, H = 700, 800
OUT = 14.0      # portrait outline
DETAIL = 9.0    # inner lines: mouths, seams, glasses
FINE = 6.0      # small parts: buttons, stripes


def portrait_canvas(facing="right"):
    """Portraits are drawn facing right; `facing="left"` mirrors the drawing."""
    view = Affine.mirror_x(W / 2) if facing == "left" else Affine()
    return Art(W, H, outline=OUT, view=view)


class Face:
    """Where the features of a three-quarter face go on a head ellipse."""

    def __init__(self, cx, cy, rx, ry, turn=0.26):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.mid = cx + rx * turn          # the face's middle line
        self.eye_y = cy + ry * 0.12
        self.gap = rx * 0.34

    def eye_points(self):
        return (self.mid - self.gap * 1.08, self.eye_y), (self.mid + self.gap * 0.92, self.eye_y)

    def eyes(self, a, rx, ry, look=0.0):
        """Open eyes; `look` shifts the pupils' shine sideways (shy glances)."""
        (nx, ny), (fx, fy) = self.eye_points()
        a.eyes_shine(nx + look, ny, rx, ry)
        a.eyes_shine(fx + look, fy, rx * 0.86, ry)

    def sleepy_eyes(self, a, rx, ry, lid_colour, lid=0.45, droop=8.0):
        """Kind, heavy-lidded eyes: a lid covers the top of each eye, its edge
        a soft arch whose ends sit `droop` px lower than its middle."""
        for (x, y), k in zip(self.eye_points(), (1.0, 0.86)):
            a.eyes_shine(x, y + ry * 0.12, rx * k, ry)
            top = y + ry * 0.12 - ry
            cut = top + 2 * ry * lid
            x0, x1 = x - rx * k - 6, x + rx * k + 6
            lid_path = (Path().move((x0, cut + droop)).line((x0, top - 8)).line((x1, top - 8)).line((x1, cut + droop))
                        .cubic((x1 - rx * 0.5, cut - droop * 0.3), (x0 + rx * 0.5, cut - droop * 0.3), (x0, cut + droop))
                        .close())
            a.fill(lid_path, lid_colour)
            a.stroke(curve([(x0 + 3, cut + droop - 1), (x, cut + droop * 0.05), (x1 - 3, cut + droop - 1)]), DETAIL)

    def smiling_eyes(self, a, w):
        """Eyes shut in a smile: two arcs."""
        for (x, y), k in zip(self.eye_points(), (1.0, 0.86)):
            a.stroke(arc(x, y + w * 0.45, w * k, w * 0.75, 200, 340), DETAIL + 1)

    def cheeks(self, a, rx=None, ry=None, colour=P.CHEEK):
        rx = rx or self.rx * 0.17
        ry = ry or self.rx * 0.1
        (nx, ny), (fx, fy) = self.eye_points()
        a.fill(ellipse(nx - self.gap * 0.35, ny + self.ry * 0.3, rx, ry), colour)
        far_x = min(fx + self.gap * 0.55, self.cx + self.rx - rx * 0.8)
        a.fill(ellipse(far_x, fy + self.ry * 0.3, rx * 0.7, ry), colour)

    def mouth_point(self):
        return self.mid + self.gap * 0.05, self.cy + self.ry * 0.5

    def smile(self, a, w=None):
        x, y = self.mouth_point()
        w = w or self.rx * 0.13
        a.stroke(arc(x, y - w * 0.55, w, w * 0.75, 25, 155), DETAIL)

    def open_smile(self, a, w=None, h=None):
        """The happy 'D' mouth with a pink tongue."""
        x, y = self.mouth_point()
        w = w or self.rx * 0.16
        h = h or w * 0.95
        mouth = Path().move((x - w, y - h * 0.2))
        mouth.cubic((x - w * 0.4, y - h * 0.05), (x + w * 0.4, y - h * 0.05), (x + w * 0.95, y - h * 0.25))
        mouth.cubic((x + w * 0.85, y + h * 0.7), (x - w * 0.85, y + h * 0.75), (x - w, y - h * 0.2)).close()
        a.part(mouth, P.MOUTH, width=DETAIL - 2)
        a.fill(ellipse(x, y + h * 0.42, w * 0.5, h * 0.24), P.CHEEK)

    def little_o(self, a, r=None):
        x, y = self.mouth_point()
        r = r or self.rx * 0.07
        a.part(ellipse(x, y + r * 0.3, r * 0.8, r), P.MOUTH, width=DETAIL - 2)

    def ear(self, a, skin=P.SKIN, r=None):
        r = r or self.rx * 0.17
        x, y = self.cx - self.rx * 0.76, self.cy + self.ry * 0.16
        a.part(ellipse(x, y, r * 0.8, r * 1.1), skin[0], width=OUT - 4)
        a.stroke(curve([(x - r * 0.2, y - r * 0.45), (x + r * 0.25, y), (x - r * 0.15, y + r * 0.45)]), FINE,
                 skin[1])


def head(a, face, skin=P.SKIN):
    a.part(ellipse(face.cx, face.cy, face.rx, face.ry), skin[0], shade=(skin[1], 0.985, 0.96))


def neck(a, top, bottom, r, skin=P.SKIN):
    a.part(capsule(top, bottom, r), skin[1], width=OUT - 2)


def torso(a, cx, top, half_w, colour, lean=-18.0, shoulder=90.0):
    """Shoulders and chest down past the bottom edge; `lean` moves the
    shoulders sideways against the hips, as the body turns with the face."""
    pts = [(cx - half_w - 10, H + 30), (cx - half_w + lean * 0.3, top + shoulder),
           (cx - half_w + shoulder + lean, top), (cx + half_w - shoulder + lean, top),
           (cx + half_w + lean * 0.3, top + shoulder), (cx + half_w + 10, H + 30)]
    shape = smooth_polygon(pts, corner=0.75)
    a.part(shape, colour[0], shade=(colour[1], 0.985, 0.985))
    return shape


def mitten(a, x, y, r, skin=P.SKIN):
    a.part(circle(x, y, r), skin[0], shade=(skin[1], 0.95, 0.9), width=OUT - 2)


def sleeve(a, shoulder, hand, r, colour, hand_r, skin=P.SKIN):
    """An arm bent up in front of the body, ending in a round mitten."""
    mitten(a, hand[0], hand[1], hand_r, skin)
    dx, dy = hand[0] - shoulder[0], hand[1] - shoulder[1]
    n = max(1.0, (dx * dx + dy * dy) ** 0.5)
    cuff = (hand[0] - dx / n * hand_r * 0.9, hand[1] - dy / n * hand_r * 0.9)
    a.part(capsule(shoulder, cuff, r, r * 0.85), colour[0], shade=(colour[1], 0.97, 0.95))


def hair_cap(cx, cy, rx, ry, fringe, lift=1.06):
    """Hair over the top of a head ellipse: an arc over the crown and a
    fringe line (points from the right side of the head to the left)."""
    import math
    pts = []
    for k in range(13):
        t = math.radians(-180 + 15 * k)
        pts.append((cx + rx * lift * math.cos(t), cy + ry * lift * math.sin(t)))
    return smooth_polygon([pts[0]] + pts[1:] + list(fringe), corner=0.4)
