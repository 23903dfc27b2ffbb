#!/usr/bin/env python3
"""Writes the world art of Wayhome's story scenes, of the stepping-stone
game and of the developer scenes: the yard
of grandmother's house with its props and the family car, the chapter 0
title page, the riverside by day with its stepping stones and river
creatures, the chapter 1 title page, the grown-ups of the prologue, and the
developer meadow with its props and boundary flag.

    python3 tools/art/world_art.py            # rewrite the SVGs under assets/art
    python3 tools/art/world_art.py --check    # only report files that differ
    python3 tools/art/world_art.py --list     # sizes, pivots and yard obstacles

Nothing but this directory goes into the output, so two runs give
byte-identical files; the SVGs it writes are the art that ships.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no caches beside the committed tools

import world_butterfly  # noqa: E402
import world_car  # noqa: E402
import world_meadow  # noqa: E402
import world_people  # noqa: E402
import world_river  # noqa: E402
import world_river_creatures  # noqa: E402
import world_stream  # noqa: E402
import world_title  # noqa: E402
import world_yard  # noqa: E402
import world_yard_props  # noqa: E402
from svgkit import generator_parser, write_and_report  # noqa: E402
from world_kit import PX  # noqa: E402

STORY0_DIR = "assets/art/story0"
STORY1_DIR = "assets/art/story1"
PEOPLE_DIR = "assets/art/characters"
TESTING_DIR = "assets/art/testing"


def story0(files):
    files[f"{STORY0_DIR}/yard_background.svg"] = world_yard.draw_yard().svg(
        "grandmother's house and yard, 40 x 24 units, centred on the world origin")
    for name, (draw, title) in world_yard_props.PROPS.items():
        files[f"{STORY0_DIR}/{name}.svg"] = draw().svg(f"{title}, pivot at the bottom centre")
    files[f"{STORY0_DIR}/car.svg"] = world_car.draw_car().svg(
        "the family car, facing left, pivot at the bottom centre")
    for k in range(len(world_butterfly.BEAT)):
        files[f"{STORY0_DIR}/butterfly_{k}.svg"] = world_butterfly.flying(k).svg(
            f"the yellow butterfly flying, wing beat {k + 1}/{len(world_butterfly.BEAT)}, pivot at its middle")
    files[f"{STORY0_DIR}/chapter_title_0.svg"] = world_title.draw_title().svg(
        "chapter 0 title page; the chapter name is written on the middle band")


def story1(files):
    files[f"{STORY1_DIR}/riverside_day.svg"] = world_river.draw_riverside().svg(
        "the riverside by day, 52 x 34 units, centred on the world point (0, 3)")
    for name, (draw, title) in world_river.PROPS.items():
        files[f"{STORY1_DIR}/{name}.svg"] = draw().svg(f"{title}, pivot at the bottom centre")
    world_river_creatures.build(files, STORY1_DIR)
    files[f"{STORY1_DIR}/chapter_title_1.svg"] = world_title.draw_title(world_river.title_landscape, "title1").svg(
        "chapter 1 title page; the chapter name is written on the middle band")


def people(files):
    for key, (label, draw) in world_people.PEOPLE.items():
        files[f"{PEOPLE_DIR}/{key}/{key}_s_0.svg"] = draw(False).svg(f"{label}, facing s, standing")
        files[f"{PEOPLE_DIR}/{key}/{key}_s_wave.svg"] = draw(True).svg(f"{label}, facing s, waving goodbye")


def testing(files):
    files[f"{TESTING_DIR}/meadow_ground.svg"] = world_meadow.draw_meadow().svg(
        "developer meadow, 60 x 40 units, centred on the world origin")
    for name, (draw, title) in world_meadow.PROPS.items():
        files[f"{TESTING_DIR}/{name}.svg"] = draw().svg(f"{title}, pivot at the bottom centre")


def build():
    files = {}
    story0(files)
    story1(files)
    people(files)
    testing(files)
    world_stream.build(files)
    return files


def listing(files):
    """What a scene author needs: each picture's size in world units and
    its pivot, and the yard's obstacle rectangles about its centre."""
    lines = []
    for rel, text in sorted(files.items()):
        w, h = (float(v) for v in re.search(r'width="([\d.]+)" height="([\d.]+)"', text).groups())
        centred = rel.endswith(("_background.svg", "_ground.svg", "_day.svg")) or "chapter_title_" in rel
        pivot = "centre" if centred else "bottom centre"
        lines.append(f"{rel}: {w / PX:g} x {h / PX:g} units, {len(text) // 1024} KB, pivot {pivot}")
    lines.append("riverside obstacles (x0, y0, x1, y1 in world units):")
    for what, box in world_river.OBSTACLES.items():
        lines.append(f"  {what}: {box}")
    lines.append("yard obstacles (x0, y0, x1, y1 in units about the picture's centre):")
    for what, box in world_yard.OBSTACLES.items():
        lines.append(f"  {what}: {box}")
    return "\n".join(lines)


def main(argv=None):
    parser = generator_parser(__doc__)
    parser.add_argument("--list", action="store_true",
                        help="write nothing; print sizes, pivots and the yard's obstacles")
    args = parser.parse_args(argv)
    files = build()
    if args.list:
        print(listing(files))
        return 0
    return write_and_report(files, args, parser)

if __name__ == "__main__":
    sys.exit(main())
