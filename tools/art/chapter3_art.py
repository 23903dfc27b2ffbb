#!/usr/bin/env python3
"""Writes the art of chapter 3: the hill path and the orchard hut's yard,
the hut, grandmother's basket, the magpie, the sparrows, the fruit, the
chapter's title page, and the bird-and-fruit game's field, birds, turtle,
progress pictures and title-card picture.

    python3 tools/art/chapter3_art.py            # rewrite the SVGs under assets/art
    python3 tools/art/chapter3_art.py --check    # only report files that differ

Nothing but this directory goes into the output, so two runs give
byte-identical files.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no caches beside the committed tools

import world_fruit_game  # noqa: E402
import world_hut  # noqa: E402
import world_title  # noqa: E402
from svgkit import generator_parser, write_and_report  # noqa: E402

STORY3_DIR = "assets/art/story3"
GAME_DIR = "assets/art/ch3"


def title_landscape(c, r):
    """The title page's little landscape: the hut on its hill under the fruit tree."""
    world_title.landscape(c, r)
    hut = world_hut.draw_hut()
    c.items.append(f'<g transform="translate(1240 420) scale(0.36)">{"".join(hut.items)}</g>')


def build():
    files = {}
    for name, (draw, title) in world_hut.HUT.items():
        files[f"{STORY3_DIR}/{name}.svg"] = draw().svg(f"{title}, pivot at the bottom centre")
    for name, (draw, title) in world_hut.GROUNDS.items():
        files[f"{STORY3_DIR}/{name}.svg"] = draw().svg(title)
    for name, (draw, title) in {**world_fruit_game.BIRDS, **world_fruit_game.GAME}.items():
        files[f"{GAME_DIR}/{name}.svg"] = draw().svg(title)
    files[f"{STORY3_DIR}/chapter_title_3.svg"] = world_title.draw_title(title_landscape, "title3").svg(
        "chapter 3 title page; the chapter name is written on the middle band")
    return files


def main(argv=None):
    parser = generator_parser(__doc__)
    args = parser.parse_args(argv)
    return write_and_report(build(), args, parser)


if __name__ == "__main__":
    sys.exit(main())
