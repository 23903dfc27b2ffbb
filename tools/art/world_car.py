"""The family car the parents drive home in: a little red hatchback with a
cream roof, facing left, seen three-quarters from above.

The car is its side profile pushed back along one screen direction (the
depth): the side faces the viewer, and every edge of the profile that faces
up or forwards also shows the strip of roof, glass or bonnet behind it.
"""

import palette as P
from svgkit import Path, capsule, circle, curve, ellipse, polygon, smooth_polygon
from world_kit import WorldCanvas

WIDTH, HEIGHT = 520, 300
GROUND = 292            # the near wheels stand here; pivot is the bottom centre
SHIFT = 26.0            # the profile's x = 0 in the frame, leaving room for the front
DEPTH = (-30.0, -58.0)  # screen offset of the far side: the front face shows
BODY = P.BOOTS
ROOF = P.CREAM_SHIRT
GLASS = P.SKY
CHROME = P.GRANDMA_HAIR
TYRE = P.ADULT_HAIR[1]

# the near side's outline from the front bumper's foot over the top to the
# rear, as (x, height above the ground); the segments after each point get
# the colour of the surface they hold up
PROFILE = [
    ((44, 26), "body"), ((30, 44), "body"), ((28, 74), "body"), ((44, 90), "body"),
    ((168, 100), "glass"), ((222, 166), "roof"), ((262, 176), "roof"), ((370, 177), "roof"),
    ((412, 166), "glass"),
    ((452, 108), "body"), ((468, 96), None), ((472, 60), None), ((462, 26), None),
]


def screen(p, far=False):
    x, h = p[0] + SHIFT, p[1]
    y = GROUND - h
    return (x + DEPTH[0], y + DEPTH[1]) if far else (x, y)


def surface_runs():
    runs = []
    for (a, kind), (b, _) in zip(PROFILE, PROFILE[1:]):
        if kind is None:
            continue
        if runs and runs[-1][0] == kind and runs[-1][1][-1] == a:
            runs[-1][1].append(b)
        else:
            runs.append((kind, [a, b]))
    return runs


def surface_colour(kind, body=BODY):
    return {"body": body[0], "glass": GLASS[0], "roof": ROOF[0]}[kind]


def draw_car(body=BODY):
    """The car; `body` (a palette pair) paints it another colour."""
    c = WorldCanvas(WIDTH, HEIGHT)
    c.ground_shadow(WIDTH / 2 - 4, GROUND - 28, 240, 40)
    # the strips of the surfaces behind the near side, front to back; a run
    # of segments holding up the same surface is one strip without seams
    for kind, chain in surface_runs():
        strip = [screen(p) for p in chain] + [screen(p, True) for p in reversed(chain)]
        c.part(polygon(strip), surface_colour(kind, body), width=6)
    for t in (0.28, 0.78):
        # two round headlights on the front face, between near and far side
        x, y = screen((29, 60))
        c.part(ellipse(x + DEPTH[0] * t, y + DEPTH[1] * t, 7, 11), P.BELL[0], width=4)
    side = smooth_polygon([screen(p) for p, _ in PROFILE], corner=0.45)
    c.shaded(side, body, 0.99, 0.86)
    window = smooth_polygon([screen(p) for p in ((184, 104), (232, 160), (398, 162), (436, 110))], corner=0.2)
    c.part(window, GLASS[0], width=6)
    c.strokes([Path().move(screen((306, 104))).line(screen((306, 162))),
               Path().move(screen((204, 38))).line(screen((200, 100))),
               Path().move(screen((312, 38))).line(screen((312, 100)))], 4.5, body[1])
    c.part(capsule(screen((236, 82)), screen((256, 82)), 4), body[1], width=3)
    c.part(capsule(screen((344, 82)), screen((364, 82)), 4), body[1], width=3)
    c.part(capsule(screen((22, 30)), screen((76, 30)), 10), CHROME[0], width=5)
    c.part(capsule(screen((428, 30)), screen((474, 30)), 10), CHROME[0], width=5)
    c.part(ellipse(*screen((466, 76)), 7, 12), P.MOUTH, width=4)
    for x in (118, 384):
        wheel(c, screen((x, 34)))
    return c


def wheel(c, centre):
    x, y = centre
    arch = Path().move((x - 46, y + 2)).cubic((x - 46, y - 58), (x + 46, y - 58), (x + 46, y + 2)).close()
    c.fill(arch, P.INK)
    c.part(circle(x, y, 34), TYRE)
    c.part(circle(x, y, 16), CHROME[0], width=4.5)
    c.stroke(curve([(x - 8, y - 4), (x, y - 8), (x + 8, y - 4)]), 3, CHROME[1])
