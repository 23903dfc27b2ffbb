#!/usr/bin/env python3
"""Writes the art of chapter 2: the cornfield and its props, the corn
uncle 옥아재, the mole peeking out of its molehill, and the mole game's
field, creatures and title-card pictures.

    python3 tools/art/chapter2_art.py            # rewrite the SVGs under assets/art
    python3 tools/art/chapter2_art.py --check    # only report files that differ
    python3 tools/art/chapter2_art.py --list     # emerge points of the mole game

Nothing but this directory goes into the output, so two runs give
byte-identical files.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no caches beside the committed tools

import world_cornfield  # noqa: E402
import world_mole_field  # noqa: E402
from svgkit import generator_parser, write_and_report  # noqa: E402

STORY2_DIR = "assets/art/story2"
UNCLE_DIR = "assets/art/characters/uncle"
GAME_DIR = "assets/art/ch2"


def build():
    files = {}
    for name, (draw, title) in world_cornfield.CORNFIELD.items():
        folder = UNCLE_DIR if name.startswith("uncle_") else STORY2_DIR
        files[f"{folder}/{name}.svg"] = draw().svg(title)
    for name, (draw, title) in world_mole_field.MOLE_FIELD.items():
        files[f"{GAME_DIR}/{name}.svg"] = draw().svg(title)
    return files


def main(argv=None):
    parser = generator_parser(__doc__)
    parser.add_argument("--list", action="store_true", help="write nothing; print the mole game's emerge points")
    args = parser.parse_args(argv)
    if args.list:
        for k, (x, y) in world_mole_field.emerge_points().items():
            print(f"emerge point {k}: ({x}, {y})")
        return 0
    return write_and_report(build(), args, parser)


if __name__ == "__main__":
    sys.exit(main())
