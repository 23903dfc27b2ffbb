#!/usr/bin/env python3
"""Writes the eight-direction walking animations of the characters into assets/anim/.

For a character C with sprites C_<dir>_0 (standing) and C_<dir>_1..8 (one stride), this
writes C_stand_<dir>.clip.json, C_walk_<dir>.clip.json and C.controller.json. The controller
is driven by the floats "DirX", "DirY" (each -1, 0 or 1) and the bool "Walking"; while the
character stands it keeps facing the way it last walked. The walk clips play one stride in
WALK_FRAMES * FRAME seconds; `WalkCadence` on the walking object scales the animator's speed to
the speed the figure really moves at, so the feet do not slide whatever the walking speed.
Run: python3 tools/anim/make_walk_anims.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "anim")

# facing name -> (DirX, DirY)
DIRECTIONS = {"e": (1, 0), "ne": (1, 1), "n": (0, 1), "nw": (-1, 1),
              "w": (-1, 0), "sw": (-1, -1), "s": (0, -1), "se": (1, -1)}
WALK_FRAMES = 8
FRAME = 0.1  # seconds per walking frame at animator speed 1


def axis(param, value):
    if value > 0:
        return [{"parameter": param, "mode": "Greater", "threshold": 0.5}]
    if value < 0:
        return [{"parameter": param, "mode": "Less", "threshold": -0.5}]
    return [{"parameter": param, "mode": "Greater", "threshold": -0.5},
            {"parameter": param, "mode": "Less", "threshold": 0.5}]


def write(name, data):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def character(c):
    states, transitions = [], []
    for d, (dx, dy) in DIRECTIONS.items():
        write(f"{c}_stand_{d}.clip.json", {
            "length": 1, "loop": True,
            "curves": [{"component": "SpriteRenderer", "field": "sprite", "keys": [[0, f"{c}_{d}_0"]]}]})
        write(f"{c}_walk_{d}.clip.json", {
            "length": round(WALK_FRAMES * FRAME, 3), "loop": True,
            "curves": [{"component": "SpriteRenderer", "field": "sprite",
                        "keys": [[round(i * FRAME, 3), f"{c}_{d}_{i + 1}"] for i in range(WALK_FRAMES)]}]})
        states.append({"name": f"Stand_{d}", "clip": f"{c}_stand_{d}"})
        states.append({"name": f"Walk_{d}", "clip": f"{c}_walk_{d}"})
        facing = axis("DirX", dx) + axis("DirY", dy)
        transitions.append({"from": "Any", "to": f"Walk_{d}",
                            "conditions": [{"parameter": "Walking", "mode": "If"}] + facing})
        # Stopping keeps the facing of the walk.
        transitions.append({"from": f"Walk_{d}", "to": f"Stand_{d}",
                            "conditions": [{"parameter": "Walking", "mode": "IfNot"}]})
    write(f"{c}.controller.json", {
        "parameters": {"DirX": {"type": "float"}, "DirY": {"type": "float", "default": -1},
                       "Walking": {"type": "bool"}},
        "layers": [{"name": "Base", "defaultState": "Stand_s", "states": states, "transitions": transitions}]})


if __name__ == "__main__":
    for name in ("child", "dog"):
        character(name)
