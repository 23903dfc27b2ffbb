#!/usr/bin/env python3
"""Writes the art of chapter 4: the night over the riverside (the veil, the
fireflies, the river's shimmer, the garden lights, the night flowers, the
old turtle's glow), the chapter title page, and the firefly game's night,
plates, fireflies, stage lights and title-card picture.

    python3 tools/art/chapter4_art.py            # rewrite the SVGs under assets/art
    python3 tools/art/chapter4_art.py --check    # only report files that differ
    python3 tools/art/chapter4_art.py --list     # where the fireflies sit on each plate

Nothing but this directory goes into the output, so two runs give
byte-identical files.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no caches beside the committed tools

import world_night_river  # noqa: E402
import world_title  # noqa: E402
from svgkit import generator_parser, write_and_report  # noqa: E402

STORY4_DIR = "assets/art/story4"
GAME_DIR = "assets/art/ch4"


def build():
    files = {}
    for name, (draw, title) in world_night_river.STORY.items():
        files[f"{STORY4_DIR}/{name}.svg"] = draw().svg(title)
    files[f"{STORY4_DIR}/chapter_title_4.svg"] = world_title.draw_title(world_night_river.title_landscape,
                                                                         "title4").svg(
        "chapter 4 title page; the chapter name is written on the middle band")
    for name, (draw, title) in world_night_river.GAME.items():
        files[f"{GAME_DIR}/{name}.svg"] = draw().svg(title)
    return files


def main(argv=None):
    parser = generator_parser(__doc__)
    parser.add_argument("--list", action="store_true", help="write nothing; print the plates' firefly points")
    args = parser.parse_args(argv)
    if args.list:
        for count in sorted(world_night_river.GRIDS):
            pts = ", ".join(f"({x:g}, {y:g})" for x, y in world_night_river.grid_points(count))
            print(f"{count} fireflies: {pts}")
        return 0
    return write_and_report(build(), args, parser)


if __name__ == "__main__":
    sys.exit(main())
