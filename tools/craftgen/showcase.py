#!/usr/bin/env python3
"""A scene for looking at the crafts in the game's renderer (not part of the game's content).

    python3 tools/craftgen/showcase.py OUT_CONTENT_DIR [--craft N] [--view front|side|rear|top]

writes OUT_CONTENT_DIR/scenes/CraftShowcase.json (linking the repository's prefabs and textures
beside it); then, for example:

    xvfb-run -a build/contrail --content OUT_CONTENT_DIR --scene CraftShowcase --frames 20 \\
        --screenshot crafts.png

Without --craft all twelve stand in a grid; with it one craft fills the view."""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "common"))  # the shared JSON writer

from jsonfile import dumps  # noqa: E402
from model import RIDE_HEIGHT  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
VIEWS = {"front": (35, 20), "side": (90, 8), "rear": (200, 18), "top": (20, 70)}


def look(eye, target):
    dx, dy, dz = (t - e for t, e in zip(target, eye))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def craft(number, pos, yaw=0):
    return {"name": f"Show{number}", "position": list(pos), "rotation": [0, yaw, 0], "components": [
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "AeroplaneController"}, {"type": "AeroplaneUserControl4Axis"}],
        "children": [{"prefab": f"Craft{number + 1}", "name": f"Craft{number}"}]}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--craft", type=int)
    parser.add_argument("--view", default="front", choices=sorted(VIEWS))
    args = parser.parse_args()
    os.makedirs(os.path.join(args.out, "scenes"), exist_ok=True)
    for sub in ("prefabs", "textures", "My"):
        link = os.path.join(args.out, sub)
        if not os.path.exists(link):
            os.symlink(os.path.join(REPO, "content", sub), link)
    azimuth, elevation = VIEWS[args.view]
    if args.craft is None:
        objects = [craft(n, ((n % 4 - 1.5) * 18, RIDE_HEIGHT, (1 - n // 4) * 18)) for n in range(12)]
        target, distance, fov = (0, 0, 0), 78, 50
    else:
        objects = [craft(args.craft, (0, RIDE_HEIGHT, 0))]
        target, distance, fov = (0, 0.6, 0), 14, 45
    a, e = math.radians(azimuth), math.radians(elevation)
    eye = (target[0] + distance * math.cos(e) * math.sin(a), target[1] + distance * math.sin(e),
           target[2] + distance * math.cos(e) * math.cos(a))
    objects += [
        {"name": "Sun", "position": [0, 100, 0], "rotation": [50, -30, 0],
         "components": [{"type": "Light", "intensity": 1.1}]},
        {"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": {"shape": "plane", "size": [400, 0, 400]},
                                           "material": {"color": "#7FB069"}}]},
        {"name": "Camera", "tag": "MainCamera", "position": [round(c, 3) for c in eye], "rotation": look(eye, target),
         "components": [{"type": "Camera", "fieldOfView": fov, "nearClipPlane": 0.3, "farClipPlane": 2000,
                         "clearFlags": 1, "backgroundColor": [0.62, 0.78, 0.93, 1]}]},
    ]
    with open(os.path.join(args.out, "scenes", "CraftShowcase.json"), "w") as f:
        f.write(dumps({"objects": objects}) + "\n")


if __name__ == "__main__":
    main()
