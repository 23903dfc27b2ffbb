"""The sound settings: the main menu's hold-to-open button with the ring that
fills while it is held, and the panel a grown-up opens with it: music and
effects, each with a big minus, five level bars and a big plus, the sound
on/off button and the close button.

Where things go on them (px in each picture): the button's disc is centred
in its 200 px square, the ring (240 px) sits centred over it; the panel's
rows stand at y 250 and 470 of its 1320 x 820, the on/off button and the
close button in its lower band (y 600..780).
"""

import math

import palette as P
from svgkit import Path, circle, rounded_rect, smooth_polygon
from ui_crayon import Crayon
from ui_kit import LINE, Art, drop_shadow, join, rng, sparkle, with_hole
from ui_menu import BUTTON, NO, YES, chunky_button, framed_panel

ROUND = 200                 # the step, close and menu buttons
RING = 240
PANEL = (1320, 820)
BAR = (96, 150)
TOGGLE = (300, 200)
ICON = 150

MUSIC = ("#5bb0e0", "#3f92c2")
BELL = P.BELL


def round_button(tone):
    """A round chunky button: a disc standing on its darker lip."""
    a = Art(ROUND, ROUND, outline=LINE)
    lip = circle(100, 108, 86)
    drop_shadow(a, lip, dy=6)
    a.part(lip, tone[1])
    face = circle(100, 96, 86)
    a.part(face, tone[0], shade=(tone[1], 0.97, 0.92))
    a.fill(rounded_rect(58, 30, 84, 14, 7), "#ffffff", 0.45)
    return a


def bold_mark(a, path, width=30):
    a.stroke(path, width)
    a.stroke(path, width - 14, P.WHITE)


def minus_button():
    a = round_button(BUTTON)
    bold_mark(a, Path().move((62, 96)).line((138, 96)))
    return a


def plus_button():
    a = round_button(BUTTON)
    bold_mark(a, join([Path().move((62, 96)).line((138, 96)), Path().move((100, 58)).line((100, 134))]))
    return a


def close_button():
    """Done: a blue button with a tick (red with a cross is the sound switched off)."""
    a = round_button(MUSIC)
    bold_mark(a, Path().move((60, 98)).line((88, 126)).line((142, 66)), 32)
    return a


def speaker(a, cx, cy, s, tone=P.UI_PANEL):
    """A loudspeaker facing right: the box and its horn."""
    body = smooth_polygon([(cx - 34 * s, cy - 16 * s), (cx - 12 * s, cy - 16 * s), (cx + 14 * s, cy - 38 * s),
                           (cx + 14 * s, cy + 38 * s), (cx - 12 * s, cy + 16 * s), (cx - 34 * s, cy + 16 * s)],
                          corner=0.25)
    a.part(body, tone[0], width=6, shade=(tone[1], 0.96, 0.88))


def waves(a, cx, cy, s, count=2):
    for k in range(count):
        r = (28 + 18 * k) * s
        arc = Path().move((cx + r * 0.6, cy - r * 0.8)).cubic((cx + r * 1.05, cy - r * 0.35), (cx + r * 1.05, cy + r * 0.35),
                                                              (cx + r * 0.6, cy + r * 0.8))
        a.stroke(arc, 9 * s)


def settings_button():
    """What the grown-up holds: a cream disc with a speaker, an orange rim."""
    a = Art(ROUND, ROUND, outline=LINE)
    disc = circle(100, 100, 78)
    drop_shadow(a, disc, dy=6)
    a.part(disc, P.UI_ACCENT[0], shade=(P.UI_ACCENT[1], 0.97, 0.92))
    a.part(circle(100, 98, 62), P.UI_PANEL[0], width=5, shade=(P.UI_PANEL[1], 0.97, 0.9))
    speaker(a, 88, 98, 0.9, P.RAINCOAT)
    waves(a, 92, 98, 0.9)
    return a


def hold_ring():
    """The ring that fills round the button while it is held (drawn with a
    radial fill, so it grows from the top, clockwise)."""
    a = Art(RING, RING, outline=5)
    ring = with_hole(circle(120, 120, 116), circle(120, 120, 92))
    a.part(ring, P.RAINCOAT[0], shade=(P.RAINCOAT[1], 0.99, 0.97))
    for k in range(0, 360, 30):
        t = math.radians(k - 90)
        a.fill(sparkle(120 + 104 * math.cos(t), 120 + 104 * math.sin(t), 5), "#ffffff", 0.7)
    return a


def panel():
    w, h = PANEL
    a = Art(w, h, outline=LINE + 1)
    framed_panel(a, 20, 20, w - 40, h - 50, 64, 24, 46)
    # crayon lines like a drawing book's, under the two rows
    c = Crayon(a, rng("settings panel"))
    for y in (385, 605):
        c.line([(110, y), (w / 2, y + 4), (w - 110, y)], "#f5c9a0", 5)
    for x, y, r in ((90, 90, 14), (w - 96, 92, 11), (92, h - 110, 10), (w - 92, h - 112, 13)):
        a.fill(sparkle(x, y, r), P.BELL[0])
    return a


def level_bar(on):
    """One of the five bars of a level: filled yellow when on, pale when off."""
    w, h = BAR
    a = Art(w, h, outline=5)
    bar = rounded_rect(8, 8, w - 16, h - 18, 22)
    if on:
        a.part(bar, P.RAINCOAT[0], shade=(P.RAINCOAT[1], 0.96, 0.9))
        a.fill(rounded_rect(22, 18, 14, h - 54, 7), "#ffffff", 0.5)
    else:
        a.part(bar, P.UI_PANEL[1], width=4)
        c = Crayon(a, rng("level bar off"))
        c.line([(26, h - 40), (w - 28, 40)], "#e2c99c", 4)
    return a


def icon_music():
    a = Art(ICON, ICON, outline=6)
    a.part(circle(75, 75, 66), P.UI_PANEL[0], shade=(P.UI_PANEL[1], 0.97, 0.9))
    stems = join([Path().move((62, 100)).line((62, 42)).line((108, 32)).line((108, 90))])
    a.stroke(stems, 10)
    a.stroke(Path().move((62, 42)).line((108, 32)), 16)
    for x, y in ((50, 102), (96, 92)):
        a.part(circle(x, y, 15), MUSIC[0], width=6, shade=(MUSIC[1], 0.94, 0.85))
    return a


def icon_effects():
    """A little bell: the game's taps, steps and sparkles."""
    a = Art(ICON, ICON, outline=6)
    a.part(circle(75, 75, 66), P.UI_PANEL[0], shade=(P.UI_PANEL[1], 0.97, 0.9))
    bell = smooth_polygon([(75, 30), (100, 50), (104, 92), (116, 104), (34, 104), (46, 92), (50, 50)], corner=0.45)
    a.part(bell, BELL[0], shade=(BELL[1], 0.95, 0.86))
    a.part(circle(75, 112, 10), P.WOOD[0], width=5)
    a.fill(sparkle(112, 40, 9), P.UI_ACCENT[0])
    return a


def sound_toggle(on):
    """The sound on/off button: green with the speaker's waves, or red with a cross."""
    w, h = TOGGLE
    a = chunky_button(w, h, YES if on else NO, pressed=False, radius=70, depth=12)
    speaker(a, 124, 86, 1.3)
    if on:
        waves(a, 130, 86, 1.3)
    else:
        bar = join([Path().move((176, 60)).line((222, 108)), Path().move((222, 60)).line((176, 108))])
        bold_mark(a, bar, 26)
    return a


def build(files):
    base = "assets/art/menu/"
    files[base + "settings_button.svg"] = settings_button().svg("sound settings button (hold it)")
    files[base + "settings_hold_ring.svg"] = hold_ring().svg("the ring that fills while the button is held")
    files[base + "settings_panel.svg"] = panel().svg("sound settings panel")
    files[base + "settings_minus.svg"] = minus_button().svg("quieter")
    files[base + "settings_plus.svg"] = plus_button().svg("louder")
    files[base + "settings_close.svg"] = close_button().svg("done: close the sound settings")
    files[base + "settings_level_on.svg"] = level_bar(True).svg("a level bar, on")
    files[base + "settings_level_off.svg"] = level_bar(False).svg("a level bar, off")
    files[base + "settings_icon_music.svg"] = icon_music().svg("music")
    files[base + "settings_icon_effects.svg"] = icon_effects().svg("sound effects")
    files[base + "settings_sound_on.svg"] = sound_toggle(True).svg("sound on")
    files[base + "settings_sound_off.svg"] = sound_toggle(False).svg("sound off")
