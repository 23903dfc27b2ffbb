#!/usr/bin/env python3
"""Writes the art of the end of the game: the subway of "Story6-1" (the
platform, the train, the carriage and its window view, the station
attendant), the ending picture, the credits' two backgrounds and the
mini-game library.

    python3 tools/art/ending_art.py            # rewrite the SVGs under assets/art
    python3 tools/art/ending_art.py --check    # only report files that differ

Nothing but this directory goes into the output, so two runs give
byte-identical files.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no caches beside the committed tools

import ui_ending  # noqa: E402
import ui_extras  # noqa: E402
import world_subway  # noqa: E402
from svgkit import generator_parser, write_and_report  # noqa: E402

FOLDERS = [
    ("assets/art/story6", world_subway.SUBWAY),
    ("assets/art/characters/attendant", world_subway.ATTENDANT),
    ("assets/art/story6", ui_ending.ENDING),
    ("assets/art/credit", ui_extras.CREDITS),
    ("assets/art/library", ui_extras.LIBRARY),
]


def build():
    files = {}
    for folder, pictures in FOLDERS:
        for name, (draw, title) in pictures.items():
            files[f"{folder}/{name}.svg"] = draw().svg(title)
    return files


def main(argv=None):
    args_parser = generator_parser(__doc__)
    return write_and_report(build(), args_parser.parse_args(argv), args_parser)


if __name__ == "__main__":
    sys.exit(main())
