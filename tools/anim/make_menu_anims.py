#!/usr/bin/env python3
"""Writes the main menu's idle animations into assets/anim/: the three clouds drifting
across the title sky (each at its own pace, starting where the title picture had it)
and the four menu buttons breathing gently, one after another; and the loading screen's
ground strip scrolling under the walking child.
Run: python3 tools/anim/make_menu_anims.py
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "anim")

# cloud: start x (canvas units from the middle), pace (units a second)
CLOUDS = {"a": (-540, 14.0), "b": (-80, 20.0), "c": (800, 11.0)}
OFF_SCREEN = 1150          # half the screen plus half a cloud and a little
BREATH_SECONDS, BREATH_GROW, BREATH_KEYS = 2.4, 0.035, 8
BUTTONS = 4                # each starts a quarter of a breath after the one before
# The loading child: a stride of 30 degrees on 66 px legs moves a planted boot 66 px back
# in half a cycle (4 frames of 0.2 s), drawn at 1.4 times nominal size; the ground keeps
# pace with the boot. The strip is three tiles of 960 px, shifted one tile per pass.
LOADING_TILE = 960
LOADING_GROUND_SPEED = 2 * 66 * math.sin(math.radians(30)) * 1.4 / 0.8   # px a second


def write(name, data):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def cloud(key, start, pace):
    period = 2 * OFF_SCREEN / pace
    edge = (OFF_SCREEN - start) / pace
    keys = [[0, start], [round(edge, 3), OFF_SCREEN], [round(edge + 0.001, 3), -OFF_SCREEN],
            [round(period, 3), start]]
    write(f"menu_cloud_{key}.clip.json", {
        "comment": "A cloud drifts right across the title sky and comes round again from the left.",
        "length": round(period, 3), "loop": True,
        "curves": [{"component": "RectTransform", "field": "anchoredPosition.x", "keys": keys}]})


def button(k):
    keys = []
    for i in range(BREATH_KEYS + 1):
        t = BREATH_SECONDS * i / BREATH_KEYS
        phase = 2 * math.pi * (t / BREATH_SECONDS - k / BUTTONS)
        s = round(1 + BREATH_GROW * 0.5 * (1 - math.cos(phase)), 4)
        keys.append([round(t, 3), [s, s, 1]])
    write(f"menu_button_idle_{k}.clip.json", {
        "comment": "A menu button breathes gently, so the menu looks alive and the buttons look pressable.",
        "length": BREATH_SECONDS, "loop": True,
        "curves": [{"component": "Transform", "field": "localScale", "keys": keys}]})


def loading_ground():
    period = round(LOADING_TILE / LOADING_GROUND_SPEED, 3)
    write("loading_ground_scroll.clip.json", {
        "comment": "The loading screen's ground slides left under the walking child at the pace of her boots.",
        "length": period, "loop": True,
        "curves": [{"component": "RectTransform", "field": "anchoredPosition.x",
                    "keys": [[0, LOADING_TILE / 2], [period, -LOADING_TILE / 2]]}]})


if __name__ == "__main__":
    loading_ground()
    for key, (start, pace) in CLOUDS.items():
        cloud(key, start, pace)
    for k in range(BUTTONS):
        button(k)
