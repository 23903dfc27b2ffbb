#!/usr/bin/env python3
"""Writes a script of random touches for one scene, the same for the same seed.

    tools/random_touch.py --scene NAME [--seed N] [--seconds S] [--out FILE]

The script plays S seconds of game (default 4) in NAME the way a small child might: taps
anywhere, quick double taps, drags, long presses, taps in the corners and at the edge of the
screen, with short pauses between. Play it with

    build/wayhome --headless --data-dir DIR --scene NAME --script FILE

It passes when the game runs through it (no crash, and under the sanitizers no fault) and no
scene failed to load on the way. The first line gives its command line for tests/RunScript.cmake.
"""
import argparse
import random
import sys
import zlib

WIDTH, HEIGHT = 1920, 1080
FPS = 60


def point(rng):
    """Anywhere on the screen, now and then right at an edge or in a corner."""
    if rng.random() < 0.15:
        x = rng.choice([0, 1, WIDTH - 1, WIDTH // 2])
        y = rng.choice([0, 1, HEIGHT - 1, HEIGHT // 2])
        return x, y
    return int(rng.random() * WIDTH), int(rng.random() * HEIGHT)


def gestures(rng, frames_wanted):
    """Yields (lines, frames) until about frames_wanted frames have been played."""
    played = 0
    while played < frames_wanted:
        kind = rng.random()
        x, y = point(rng)
        if kind < 0.40:  # a tap
            lines, frames = [f"tap {x} {y}"], 2
        elif kind < 0.55:  # a double tap, as fast as a finger can
            lines, frames = [f"tap {x} {y}", f"tap {x + 3} {y + 2}"], 4
        elif kind < 0.75:  # a drag
            steps = 2 + int(rng.random() * 8)
            lines = [f"press {x} {y}", "frames 1"]
            for _ in range(steps):
                x = min(WIDTH - 1, max(0, x + int((rng.random() - 0.5) * 400)))
                y = min(HEIGHT - 1, max(0, y + int((rng.random() - 0.5) * 300)))
                lines += [f"move {x} {y}", "frames 1"]
            lines += ["release", "frames 1"]
            frames = steps + 2
        elif kind < 0.85:  # a long press
            hold = 10 + int(rng.random() * 50)
            lines, frames = [f"press {x} {y}", f"frames {hold}", "release", "frames 1"], hold + 1
        else:  # a pause to look
            wait = 5 + int(rng.random() * 40)
            lines, frames = [f"frames {wait}"], wait
        pause = int(rng.random() * 6)
        if pause:
            lines.append(f"frames {pause}")
        played += frames + pause
        yield lines


def script(scene, seed, seconds):
    # The scene's name is part of the seed, so every scene gets touches of its own.
    rng = random.Random(seed * 1_000_003 + zlib.crc32(scene.encode("utf-8")))
    out = [
        f"# args: --scene {scene} --seed {seed}",
        f"# {seconds} s of random touches in {scene}, seed {seed} (tools/random_touch.py).",
    ]
    for lines in gestures(rng, int(seconds * FPS)):
        out += lines
    out += ["release", "frames 2", 'expect-no-log "scene not loaded"']
    return "\n".join(out) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--scene", required=True)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--seconds", type=float, default=4.0)
    ap.add_argument("--out", help="the script file (default: standard output)")
    a = ap.parse_args()
    if not 0 < a.seconds <= 3600:
        ap.error("--seconds must be above 0 and at most 3600")
    text = script(a.scene, a.seed, a.seconds)
    if a.out:
        with open(a.out, "w", encoding="utf-8") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
