#!/usr/bin/env python3
"""Writes the character art of Wayhome: the child's and the dog's walking
frames for eight facings, their dialogue portraits, the loading-screen walk
and the child's character sheet.

    python3 tools/art/make_art.py            # rewrite the SVGs under assets/art
    python3 tools/art/make_art.py --check    # only report files that differ

The output depends on nothing but this directory, so running it twice gives
byte-identical files; the SVGs it writes are the art that ships.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no caches beside the committed tools

import child  # noqa: E402
import dog  # noqa: E402
import palette as P  # noqa: E402
import sheet  # noqa: E402
from svgkit import Affine, Canvas, generator_parser, write_and_report  # noqa: E402
from view import DIRECTIONS, MIRRORED, YAW  # noqa: E402

CHILD_DIR = "assets/art/characters/child"
DOG_DIR = "assets/art/characters/dog"

# frame 0 stands; 1..8 walk one stride, starting with the right foot forward on
# the ground: 1 right foot forward, 3 passing, 5 left foot forward, 7 passing
WALK_FRAMES = 8
WALK_PHASES = [None] + [math.pi / 2 + 2 * math.pi * i / WALK_FRAMES for i in range(WALK_FRAMES)]
LOADING_FRAMES = 8


def facing(direction):
    """Yaw to draw and whether to mirror it for one of the eight facings."""
    if direction in MIRRORED:
        return YAW[MIRRORED[direction]], True
    return YAW[direction], False


def frame_svg(module, draw, direction, phase, title):
    yaw, mirror = facing(direction)
    view = Affine.mirror_x(module.WIDTH / 2) if mirror else Affine()
    canvas = Canvas(module.WIDTH, module.HEIGHT, P.INK, module.OUTLINE, view=view)
    draw(canvas, yaw, phase)
    return canvas.svg(title)


def walking_frames(files):
    for direction in DIRECTIONS:
        for n, phase in enumerate(WALK_PHASES):
            state = "standing" if n == 0 else f"walking {n}/{WALK_FRAMES}"
            files[f"{CHILD_DIR}/child_{direction}_{n}.svg"] = frame_svg(
                child, child.draw_child, direction, phase, f"푸실, facing {direction}, {state}")
            files[f"{DOG_DIR}/dog_{direction}_{n}.svg"] = frame_svg(
                dog, dog.draw_dog, direction, phase, f"dog, facing {direction}, {state}")


def loading_frames(files):
    for k in range(LOADING_FRAMES):
        phase = 2 * math.pi * k / LOADING_FRAMES
        files[f"{CHILD_DIR}/loading_walk_{k}.svg"] = frame_svg(
            child, child.draw_child, "e", phase, f"푸실 walking right, loading frame {k}/8")


def portraits(files):
    files[f"{CHILD_DIR}/child_portrait.svg"] = child.draw_child_portrait(P.INK).svg(
        "푸실, dialogue portrait, facing right")
    files[f"{DOG_DIR}/dog_portrait.svg"] = dog.draw_dog_portrait(P.INK).svg(
        "dog, dialogue portrait, facing right")
    files[f"{CHILD_DIR}/child_sheet.svg"] = sheet.draw_child_sheet().svg(
        "푸실, character sheet")


def build():
    files = {}
    walking_frames(files)
    loading_frames(files)
    portraits(files)
    return files


def main(argv=None):
    parser = generator_parser(__doc__)
    args = parser.parse_args(argv)
    return write_and_report(build(), args, parser)

if __name__ == "__main__":
    sys.exit(main())
