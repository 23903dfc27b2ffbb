#!/usr/bin/env python3
"""Writes Wayhome's interface art: dialogue portraits and speech bubbles, the
dimmer and tap mark, the heads-up display's icons and buttons, the keepsake
banner pictures, the picture diary with its four crayon pages, and the main
menu, confirm window and loading screen.

    python3 tools/art/ui_art.py            # rewrite the SVGs under assets/art
    python3 tools/art/ui_art.py --check    # only report files that differ
    python3 tools/art/ui_art.py --only bubbles   # just the files whose path has this in it

Nothing but this directory goes into the pictures, so two runs write the
same bytes; the SVGs it writes are the art that ships.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no caches beside the committed tools

import ui_diary  # noqa: E402
import ui_dialogue  # noqa: E402
import ui_hud  # noqa: E402
import ui_menu  # noqa: E402
import ui_portraits  # noqa: E402
from svgkit import write_files  # noqa: E402

PARTS = [ui_portraits, ui_dialogue, ui_hud, ui_diary, ui_menu]


def build(only=None):
    files = {}
    for part in PARTS:
        part.build(files)
    if only:
        files = {rel: text for rel, text in files.items() if only in rel}
    return files


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.normpath(os.path.join(HERE, "..", "..")),
                        help="repository root to write under (default: this repository)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; list files that are missing or differ, exit 1 if any")
    parser.add_argument("--only", help="limit to files whose path contains this text")
    args = parser.parse_args(argv)
    if not os.path.isdir(args.out):
        parser.error(f"--out {args.out!r} is not a directory")
    files = build(args.only)
    if not files:
        parser.error(f"--only {args.only!r} matches no file")
    stale = write_files(files, args.out, args.check)
    verb = "differ" if args.check else "written"
    print(f"{len(stale)} of {len(files)} file(s) {verb}" + "".join(f"\n  {r}" for r in stale))
    return 1 if args.check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
