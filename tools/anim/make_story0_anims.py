#!/usr/bin/env python3
"""Writes the prologue's animations into assets/anim/: the yellow butterfly (its wing beat,
its flutter, and the way it comes in over the yard, waits where 푸실 looks and leaves by
the gate towards the river) and the family car driving away along the lane.
Run: python3 tools/anim/make_story0_anims.py
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "anim")

# world points; the butterfly waits over the blue roof (yellow on blue shows best), above
# and between the two dialogue portraits
WAIT = (2.5, 6.2)
ARRIVE = [(0.0, (13.0, 9.5)), (0.8, (9.0, 8.0)), (1.5, (5.0, 7.4)), (2.2, WAIT)]
# out through the gate (x 0) and down off the picture, ahead of 푸실 and 보리
LEAVE = [(0.0, WAIT), (0.9, (1.6, 1.5)), (1.8, (0.6, -3.5)), (2.7, (0.2, -8.0)), (3.5, (-0.4, -13.0))]
FLUTTER_SECONDS, FLUTTER_KEYS, FLUTTER_SIZE = 3.2, 16, (1.2, 0.5)
# open wings show longest: they are what a child sees of a butterfly
BEAT = ["butterfly_0", "butterfly_0", "butterfly_1", "butterfly_2", "butterfly_1"]
BEAT_FRAME = 0.05
# the car: parked on the lane, it idles a moment, then pulls away to the left and is gone
CAR_Y = -9.85
CAR = [(0.0, 7.0), (0.6, 7.0), (1.4, 5.6), (2.2, 1.5), (3.0, -6.0), (3.8, -18.0), (4.4, -28.0)]


def write(name, data):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def path_clip(comment, keys, loop=False):
    return {"comment": comment, "length": keys[-1][0], "loop": loop,
            "curves": [{"component": "Transform", "field": "localPosition",
                        "keys": [[t, [x, y]] for t, (x, y) in keys]}]}


def butterfly():
    write("butterfly_arrive.clip.json", path_clip("The butterfly flutters in over the yard to where 푸실 looks.", ARRIVE))
    write("butterfly_wait.clip.json", path_clip("The butterfly stays over the yard (its flutter is its child's).",
                                                [(0.0, WAIT), (1.0, WAIT)], loop=True))
    write("butterfly_leave.clip.json", path_clip("The butterfly flies off through the gate towards the river.", LEAVE))
    keys = []
    for i in range(FLUTTER_KEYS + 1):
        a = 2 * math.pi * i / FLUTTER_KEYS
        keys.append((round(FLUTTER_SECONDS * i / FLUTTER_KEYS, 3),
                     (round(FLUTTER_SIZE[0] * math.sin(a), 3), round(FLUTTER_SIZE[1] * math.sin(2 * a), 3))))
    write("butterfly_flutter.clip.json", path_clip("A lazy figure of eight about the butterfly's place.", keys, loop=True))
    write("butterfly_beat.clip.json", {
        "comment": "The wings beat: open (twice as long), half, nearly shut, half.",
        "length": round(len(BEAT) * BEAT_FRAME, 3), "loop": True,
        "curves": [{"component": "SpriteRenderer", "field": "sprite",
                    "keys": [[round(i * BEAT_FRAME, 3), s] for i, s in enumerate(BEAT)]}]})
    write("butterfly.controller.json", {
        "comment": "The prologue's butterfly: it comes in and waits; the trigger \"Leave\" sends it off by the gate.",
        "parameters": {"Leave": {"type": "trigger"}},
        "layers": [{"name": "Base", "defaultState": "Arrive",
                    "states": [{"name": "Arrive", "clip": "butterfly_arrive"}, {"name": "Wait", "clip": "butterfly_wait"},
                               {"name": "Leave", "clip": "butterfly_leave"}],
                    "transitions": [{"from": "Arrive", "to": "Wait", "hasExitTime": True, "exitTime": 1},
                                    {"from": "Any", "to": "Leave", "conditions": [{"parameter": "Leave", "mode": "If"}]}]}]})


def car():
    write("car_drive_off.clip.json", path_clip("The family car idles a moment, then drives off along the lane.",
                                               [(t, (x, CAR_Y)) for t, x in CAR]))


if __name__ == "__main__":
    butterfly()
    car()
