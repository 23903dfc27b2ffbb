#!/usr/bin/env python3
"""Writes the art of chapter 5: the road home at dusk, the corn uncle's
blue car (empty and with its riders), the old turtle 남생이, and the turtle
game's road, turtle, holes, hide button, markers, car and title-card picture.

    python3 tools/art/chapter5_art.py            # rewrite the SVGs under assets/art
    python3 tools/art/chapter5_art.py --check    # only report files that differ

Nothing but this directory goes into the output, so two runs give
byte-identical files.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no caches beside the committed tools

import world_road  # noqa: E402
from svgkit import generator_parser, write_and_report  # noqa: E402

STORY5_DIR = "assets/art/story5"
GAME_DIR = "assets/art/ch0"


def build():
    files = {}
    for name, (draw, title) in world_road.ROAD.items():
        files[f"{STORY5_DIR}/{name}.svg"] = draw().svg(title)
    for name, (draw, title) in world_road.GAME.items():
        files[f"{GAME_DIR}/{name}.svg"] = draw().svg(title)
    return files


def main(argv=None):
    parser = generator_parser(__doc__)
    args = parser.parse_args(argv)
    return write_and_report(build(), args, parser)


if __name__ == "__main__":
    sys.exit(main())
