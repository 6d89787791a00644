#!/usr/bin/env python3
"""Writes the start-up and menu scenes: content/scenes/health.json (the health notice),
content/scenes/Loading_Start.json (the loader) and content/scenes/SceneMenu.json (the main menu over its
3-D backdrop), with the menu's pictures in content/sprites/.

    python3 tools/menugen/generate.py            write the files
    python3 tools/menugen/generate.py --check    exit 1 when a committed file differs from a fresh run

The output depends on nothing but this folder (and the PNG writer of tools/worldgen), so a run on any
machine gives the same bytes.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "common"))  # the shared JSON writer

from jsonfile import dumps  # noqa: E402
import daily_reward  # noqa: E402
import menu  # noqa: E402
import pictures  # noqa: E402
import startup  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))


def scene_file(name, content):
    return os.path.join("content", "scenes", f"{name}.json"), (dumps(content) + "\n").encode("utf-8")


def build():
    outputs = [scene_file("health", startup.health_scene()), scene_file("Loading_Start", startup.loader_scene()),
               scene_file("SceneMenu", menu.scene())]
    for name, data in {**pictures.all_pictures(), **daily_reward.all_pictures()}.items():
        outputs.append((os.path.join("content", "sprites", f"{name}.png"), data))
    return outputs


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    parser.add_argument("--root", default=REPO, help="repository root (default: this checkout)")
    args = parser.parse_args()
    stale = []
    for rel, data in build():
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
    for rel in stale:
        print(f"{rel} is not what tools/menugen/generate.py writes; run it and commit the result", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
