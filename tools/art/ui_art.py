#!/usr/bin/env python3
"""Writes Wayhome's interface art: dialogue portraits and speech bubbles, the
dimmer and tap mark, the heads-up display's icons and buttons, the keepsake
banner pictures, the picture diary with its four crayon pages, the main
menu, confirm window and loading screen, and the mini-games' shared frame.

    python3 tools/art/ui_art.py            # rewrite the SVGs under assets/art
    python3 tools/art/ui_art.py --check    # only report files that differ
    python3 tools/art/ui_art.py --only bubbles   # just the files whose path has this in it

Nothing but this directory goes into the pictures, so two runs write the
same bytes; the SVGs it writes are the art that ships.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no caches beside the committed tools

import ui_diary  # noqa: E402
import ui_dialogue  # noqa: E402
import ui_hud  # noqa: E402
import mg_shell  # noqa: E402
import ui_menu  # noqa: E402
import ui_portraits  # noqa: E402
import ui_settings  # noqa: E402
from svgkit import generator_parser, write_and_report  # noqa: E402

PARTS = [ui_portraits, ui_dialogue, ui_hud, ui_diary, ui_menu, ui_settings, mg_shell]


def build(only=None):
    files = {}
    for part in PARTS:
        part.build(files)
    if only:
        files = {rel: text for rel, text in files.items() if only in rel}
    return files


def main(argv=None):
    parser = generator_parser(__doc__)
    parser.add_argument("--only", help="limit to files whose path contains this text")
    args = parser.parse_args(argv)
    files = build(args.only)
    if not files:
        parser.error(f"--only {args.only!r} matches no file")
    return write_and_report(files, args, parser)

if __name__ == "__main__":
    sys.exit(main())
