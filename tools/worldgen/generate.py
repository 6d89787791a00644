#!/usr/bin/env python3
"""Writes the gameplay scene content/scenes/SceneGamePlayLevels.json as docs/world.md describes it, with the
prefabs (content/prefabs/) and HUD pictures (content/sprites/) it uses.

    python3 tools/worldgen/generate.py            write the scene
    python3 tools/worldgen/generate.py --check    exit 1 when the committed file differs from a fresh run
    python3 tools/worldgen/generate.py --report   print the courses' lengths and turns

The output depends on nothing but this folder, so a run on any machine gives the same bytes.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "common"))  # the shared JSON writer

import bindings  # noqa: E402
import craft_pictures  # noqa: E402
import gameplay  # noqa: E402
import geometry as G  # noqa: E402
import levels as L  # noqa: E402
import levels_race as R  # noqa: E402
import scene  # noqa: E402
import sprites  # noqa: E402
import terrain as T  # noqa: E402
import world as W  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
SCENE = os.path.join("content", "scenes", "SceneGamePlayLevels.json")


def build():
    heights = T.grid()
    objects = [
        W.world(heights),
        W.start_markers(),
        W.carrier_env(),
        W.parking_airfield(),
        W.terrain_level19(),
        L.level_roots(),
    ]
    objects += gameplay.objects()
    bindings.attach(objects)
    outputs = [(SCENE, (scene.dumps({"objects": objects}) + "\n").encode("utf-8"))]
    for name, prefab in gameplay.prefabs().items():
        outputs.append((os.path.join("content", "prefabs", f"{name}.json"), (scene.dumps(prefab) + "\n").encode("utf-8")))
    for name, data in {**sprites.all_sprites(), **craft_pictures.all_pictures()}.items():
        outputs.append((os.path.join("content", "sprites", f"{name}.png"), data))
    return outputs


def report():
    for name, marker, points in (("level 1", 0, L.L1_RINGS), ("level 2", 0, L.L2_CAGES),
                                 ("level 6", 1, L.L6_TUNNELS), ("level 8", 3, R.L8_RINGS)):
        (sx, _, sz), yaw = W.MARKERS[marker]
        pos = (sx, sz)
        print(f"{name}: {L.course_length(pos, yaw, points):.0f} m")
        for x, y, z in points:
            yaw2, arc, straight, turned, _ = G.approach(pos, yaw, (x, z), L.DESIGN_RADIUS)
            print(f"  to ({x:.0f}, {y:.0f}, {z:.0f}): turn {turned:.0f} deg, straight {straight:.0f} m, yaw {yaw2:.1f}")
            pos, yaw = (x, z), yaw2
    wps = L.level3_waypoints()
    to_finish = 0.0
    prev = L.L3_OPPONENT_START
    for p in wps:
        to_finish += sum((a - b) ** 2 for a, b in zip(p, prev)) ** 0.5
        prev = p
        if p == L.L3_FINISH:
            break
    print(f"level 3: opponent {to_finish:.0f} m to the finish, {to_finish / L.L3_OPPONENT_SPEED:.1f} s")
    for level in (15, 16, 17, 18):
        times = [R.opponent_time(level, R.opponent_path(level, w), R.racer_start(level, w)) for w in (0, 1)]
        print(f"level {level}: a good player {R.player_time(level):.1f} s, opponents {times[0]:.1f} s and {times[1]:.1f} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    parser.add_argument("--report", action="store_true", help="print course figures")
    parser.add_argument("--root", default=REPO, help="repository root (default: this checkout)")
    args = parser.parse_args()
    if args.report:
        report()
        return 0
    outputs = build()
    stale = []
    for rel, data in outputs:
        path = os.path.join(args.root, rel)
        if args.check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(rel)
            except OSError:
                stale.append(rel)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    if stale:
        for rel in stale:
            print(f"{rel} is not what tools/worldgen/generate.py writes; run it and commit the result",
                  file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
