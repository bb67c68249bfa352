#!/usr/bin/env python3
"""Writes the skeletons of the map's story characters, client/map/characters/<name>.skeleton.json.

Every character has the same bones and the same animations, one set per direction that it can face (NE, SE, SW, NW):
idle, talk, finish task, fade in and out, walk in (with a turn at the end when it comes from elsewhere than it faces)
and walk out. A character faces the viewer for SE and SW and turns its back for NE and NW; west is east mirrored.
Run it again after changing a character's pictures or the moves.
"""
import json
from pathlib import Path

CHARACTERS = ["olvyn", "grandma", "kestin"]
DIRECTIONS = {"NE": (1, 1), "SE": (1, -1), "SW": (-1, -1), "NW": (-1, 1)}
OPPOSITE = {"NE": "SW", "SE": "NW", "SW": "NE", "NW": "SE"}
WALK_DISTANCE = (130, 70)
WALK_SECONDS = 1.8
STEP_SECONDS = 0.225
FADE_SECONDS = 0.4


def faces_front(direction):
    return direction[0] == "S"


def mirror(direction):
    return -1 if direction[1] == "W" else 1


def face_keys(name, time, direction):
    side = "front" if faces_front(direction) else "back"
    return {
        "root": {"scale": [[time, mirror(direction), 1, "Step"]]},
        "body": {"picture": [[time, f"characters/{name}_body_{side}"]]},
        "head": {"picture": [[time, f"characters/{name}_head_{side}"]]},
    }


def merge(*parts):
    merged = {}
    for part in parts:
        for bone, channels in part.items():
            for channel, keys in channels.items():
                merged.setdefault(bone, {}).setdefault(channel, []).extend(keys)
    for channels in merged.values():
        for keys in channels.values():
            keys.sort(key=lambda key: key[0])
    return merged


def shown(time=0):
    return {"root": {"alpha": [[time, 1]]}}


def idle(name, direction):
    return merge(face_keys(name, 0, direction), shown(), {
        "body": {"scale": [[0, 1, 1], [0.8, 1.02, 0.97, "InOutSine"], [1.6, 1, 1, "InOutSine"]]},
        "head": {"move": [[0, 0, 0], [0.8, 0, -1.5, "InOutSine"], [1.6, 0, 0, "InOutSine"]]},
    })


def talk(name, direction):
    return merge(face_keys(name, 0, direction), shown(), {
        "head": {"rotate": [[0, 0], [0.2, 6, "InOutSine"], [0.4, 0, "InOutSine"], [0.6, -5, "InOutSine"],
                            [0.8, 0, "InOutSine"]]},
        "body": {"scale": [[0, 1, 1], [0.4, 1.03, 0.98, "InOutSine"], [0.8, 1, 1, "InOutSine"]]},
    })


def finish_task(name, direction):
    return merge(face_keys(name, 0, direction), shown(), {
        "root": {"move": [[0, 0, 0], [0.15, 0, -4, "OutSine"], [0.4, 0, 22, "OutQuad"], [0.65, 0, 0, "InQuad"],
                          [0.75, 0, -3, "OutSine"], [0.9, 0, 0, "InOutSine"]]},
        "body": {"scale": [[0, 1, 1], [0.15, 1.06, 0.92], [0.4, 0.96, 1.06], [0.65, 1, 1], [0.75, 1.05, 0.94],
                           [0.9, 1, 1]]},
        "head": {"rotate": [[0, 0], [0.4, 8, "OutSine"], [0.9, 0, "InOutSine"]]},
    })


def fade(name, direction, appearing):
    alpha = [[0, 0], [FADE_SECONDS, 1, "OutSine"]] if appearing else [[0, 1], [FADE_SECONDS, 0, "InSine"]]
    return merge(face_keys(name, 0, direction), {"root": {"alpha": alpha}})


def steps(seconds):
    left, right, time, forward = [], [], 0.0, True
    while time <= seconds + 1e-6:
        swing = 18 if forward else -18
        left.append([round(time, 3), swing, "InOutSine"])
        right.append([round(time, 3), -swing, "InOutSine"])
        time += STEP_SECONDS
        forward = not forward
    left.append([round(seconds + 0.15, 3), 0, "OutSine"])
    right.append([round(seconds + 0.15, 3), 0, "OutSine"])
    return {"legL": {"rotate": left}, "legR": {"rotate": right}}


def bob(seconds):
    keys, time = [], 0.0
    while time <= seconds + 1e-6:
        keys.append([round(time, 3), 0, 0, "InOutSine"])
        keys.append([round(time + STEP_SECONDS / 2, 3), 0, 3, "InOutSine"])
        time += STEP_SECONDS
    return {"body": {"move": keys}, "head": {"move": [list(key) for key in keys]}}


def offset(direction):
    dx, dy = DIRECTIONS[direction]
    return dx * WALK_DISTANCE[0], dy * WALK_DISTANCE[1]


def walk_in(name, coming_from, facing):
    x, y = offset(coming_from)
    moves = {"root": {"move": [[0, x, y], [WALK_SECONDS, 0, 0, "OutSine"]],
                      "alpha": [[0, 0], [0.3, 1, "OutSine"]]}}
    turn_at = WALK_SECONDS + 0.15
    return merge(face_keys(name, 0, OPPOSITE[coming_from]), face_keys(name, turn_at, facing), moves,
                 steps(WALK_SECONDS), bob(WALK_SECONDS))


def walk_out(name, direction):
    x, y = offset(direction)
    moves = {"root": {"move": [[0, 0, 0], [WALK_SECONDS, x, y, "InSine"]],
                      "alpha": [[0, 1], [WALK_SECONDS - 0.3, 1], [WALK_SECONDS, 0, "InSine"]]}}
    return merge(face_keys(name, 0, direction), moves, steps(WALK_SECONDS), bob(WALK_SECONDS))


def skeleton(name):
    animations = {}
    for direction in DIRECTIONS:
        animations[f"Idle{direction}"] = idle(name, direction)
        animations[f"Talk{direction}"] = talk(name, direction)
        animations[f"FinishTask{direction}"] = finish_task(name, direction)
        animations[f"TransitionInFade{direction}"] = fade(name, direction, True)
        animations[f"TransitionOutFast{direction}"] = fade(name, direction, False)
        animations[f"TransitionInWalk{direction}"] = walk_in(name, direction, direction)
        animations[f"TransitionOutWalk{direction}"] = walk_out(name, direction)
        for facing in DIRECTIONS:
            if facing != direction:
                animations[f"TransitionInWalk{direction}Turn{facing}"] = walk_in(name, direction, facing)
    return {
        "size": 100,
        "bones": [
            {"name": "root", "alpha": 0},
            {"name": "shadow", "parent": "root", "picture": "characters/shadow", "size": 62, "offset": [0, -50]},
            {"name": "legL", "parent": "root", "at": [-9, -26], "picture": f"characters/{name}_leg", "size": 34,
             "offset": [0, -14]},
            {"name": "legR", "parent": "root", "at": [9, -26], "picture": f"characters/{name}_leg", "size": 34,
             "offset": [0, -14]},
            {"name": "body", "parent": "root", "at": [0, -10], "picture": f"characters/{name}_body_front",
             "size": 58},
            {"name": "head", "parent": "root", "at": [0, 12], "picture": f"characters/{name}_head_front", "size": 54,
             "offset": [0, 18]},
        ],
        "animations": animations,
    }


def main():
    folder = Path(__file__).resolve().parents[2] / "client/map/characters"
    for name in CHARACTERS:
        text = json.dumps(skeleton(name), separators=(",", ":"))
        (folder / f"{name}.skeleton.json").write_text(text + "\n")


if __name__ == "__main__":
    main()
