#!/usr/bin/env python3
"""Writes content/scenes/Showcase.json: one picture with everything the game draws. A runway by
the sea with the twelve crafts parked along it, hills in the haze behind, jet exhaust running,
and a HUD-like canvas (English and Chinese text, a fill bar, buttons, the joystick and the
throttle bar). Run from anywhere; the output is the same on every run.

    python3 tools/showcase/generate.py
"""
import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "common"))
from craftframe import RIDE_HEIGHT  # noqa: E402
OUT = os.path.join(ROOT, "content", "scenes", "Showcase.json")

CANVAS = "Canvas"
CRAFT_COUNT = 12

# The row of crafts along world x on the runway's centre line, noses to the left: seen from above
# the side, each shows its profile and wings, and the exhaust trails off behind it.
ROW_Z = 0.0
CRAFT_SPACING = 17.0
CRAFT_YAW = 270.0

# High enough to look down on the wings, low enough to keep the horizon and sky in view.
CAMERA_POS = (9.0, 51.7, -116.0)
CAMERA_ROT = (18.0, 0.0, 0.0)
CAMERA_FOV = 55

PANEL = [0.05, 0.08, 0.15, 0.78]
BUTTON = [0.16, 0.42, 0.86, 0.95]
HOT = [0.98, 0.78, 0.18, 1]
WHITE = [1, 1, 1, 1]


# ---- Writing.

def num(v, digits=3):
    r = round(float(v), digits)
    if r == 0:
        return 0
    return int(r) if r == math.floor(r) else r


def vec(v, digits=3):
    return [num(c, digits) for c in v]


def obj(name, pos=None, rot=None, scale=None, tag=None, components=None, children=None, **extra):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if pos is not None:
        o["position"] = vec(pos)
    if rot is not None:
        o["rotation"] = vec(rot, 2)
    if scale is not None:
        o["scale"] = vec(scale)
    o.update(extra)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_name, **fields):
    c = {"type": type_name}
    c.update({k: v for k, v in fields.items() if v is not None})
    return c


def mesh(shape, color, texture=None, scale=None, unlit=None, **fields):
    m = {"shape": shape}
    m.update(fields)
    material = {"color": color}
    if texture:
        material["texture"] = texture
    if scale:
        material["scale"] = scale
    if unlit is not None:
        material["unlit"] = unlit
    return comp("MeshRenderer", mesh=m, material=material)


# ---- The world.

def environment():
    return [
        obj("Main Camera", pos=CAMERA_POS, rot=CAMERA_ROT, tag="MainCamera", components=[
            comp("Camera", fieldOfView=CAMERA_FOV, nearClipPlane=0.5, farClipPlane=4000, clearFlags=0),
        ]),
        obj("Sun", pos=(0, 500, 0), rot=(42, -40, 0), components=[comp("Light", color="#FFF2DC", intensity=1.1)]),
        obj("Sky", components=[
            comp("Sky", atmosphere={"brightness": 1.5, "fogginess": 0.05}, clouds={"coverage": 0.45}),
            # Distant hills and sea fade into the haze; the crafts at 150 m stay crisp.
            comp("RenderSettings", fog=True, fogColor="#C4D6E8", fogMode=2, fogDensity=0.0014,
                 ambientLight="#7A8AA0"),
        ]),
    ]


def ground():
    # Grass in front and to the left, the sea from x 150 and z 250 out to the horizon behind a
    # sandy shore, hills on the left behind the airfield.
    parts = [
        obj("Grass", pos=(0, 0, -50), components=[
            mesh("plane", "#6DBE4B", texture="generated:noise", scale=[40, 15], size=[1600, 0, 600], segments=8)]),
        obj("Grass Far", pos=(-750, 0, 1000), components=[
            mesh("plane", "#63B347", texture="generated:noise", scale=[30, 25], size=[1800, 0, 1500], segments=8)]),
        obj("Sea", pos=(900, -0.4, 1000), components=[
            mesh("water", "#1F5FA8", size=[1500, 0, 1500], segments=60, waveHeight=0.5)]),
        obj("Shore", pos=(900, -0.1, 254), components=[mesh("plane", "#E3D59B", size=[1500, 0, 8])]),
        obj("Shore Side", pos=(154, -0.1, 1000), components=[mesh("plane", "#E3D59B", size=[8, 0, 1500])]),
        obj("Hills", pos=(-760, -8, 330), components=[
            mesh("terrain", "#FFFFFF", size=[860, 95, 420], resolutionX=57, resolutionZ=29, seed=11,
                 roughness=0.3)]),
        obj("Runway", pos=(0, 0.03, ROW_Z), rot=(0, 90, 0), components=[
            mesh("plane", "#FFFFFF", texture="generated:runway", scale=[1, 14], size=[46, 0, 640])]),
    ]
    # A tower, two hangars and a line of trees behind the runway, for scale.
    parts += [
        obj("Tower", pos=(-45, 0, 52), children=[
            obj("Shaft", pos=(0, 9, 0), components=[mesh("box", "#E8E4DA", size=[4, 18, 4])]),
            obj("Cab", pos=(0, 20, 0), components=[mesh("cylinder", "#2E4057", radius=4.2, height=4, segments=8)]),
            obj("Roof", pos=(0, 22.6, 0), components=[mesh("cone", "#D7263D", radius=4.8, height=1.6, segments=8)]),
        ]),
    ]
    for name, x in (("Hangar A", 25), ("Hangar B", 75)):
        parts.append(obj(name, pos=(x, 0, 58), children=[
            obj("Hall", pos=(0, 7, 0), components=[mesh("box", "#B8C4CE", size=[40, 14, 24])]),
            obj("Door", pos=(0, 6, -12.1), components=[mesh("box", "#6C7A89", size=[30, 12, 0.2])]),
        ]))
    for i in range(22):
        x = -180 + i * 17 + (5 if i % 2 else 0)
        if -60 < x < 105:
            continue  # the tower and hangars stand there
        z = 62 + (i * 7) % 13
        parts.append(obj(f"Tree {i}", pos=(x, 0, z), children=[
            obj("Trunk", pos=(0, 1.5, 0), components=[
                mesh("cylinder", "#7A5230", radius=0.5, height=3, segments=6)]),
            obj("Crown", pos=(0, 5.5, 0), components=[mesh("cone", "#2F7D32", radius=3, height=6, segments=7)]),
        ]))
    return parts


def crafts():
    # Each model stands on a held-still flight model, as on the player object: the throttle bar and
    # the stick reach every craft's engines, propellers, exhaust and control surfaces.
    row = []
    first = -CRAFT_SPACING * (CRAFT_COUNT - 1) / 2
    for i in range(CRAFT_COUNT):
        row.append(obj(f"Craft{i + 1}", pos=(first + i * CRAFT_SPACING, 0, ROW_Z), rot=(0, CRAFT_YAW, 0), components=[
            comp("Rigidbody", isKinematic=True, useGravity=False),
            comp("AeroplaneController"),
            comp("AeroplaneUserControl4Axis"),
        ], children=[
            # The models' wheels touch down RIDE_HEIGHT below their origin.
            {"prefab": f"Craft{i + 1}", "name": "Model", "position": [0, RIDE_HEIGHT, 0]},
        ]))
    return [obj("Crafts", children=row)]


# ---- The canvas.

def rect(anchor_min, anchor_max, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=vec(anchor_min), anchorMax=vec(anchor_max), pivot=vec(pivot),
                sizeDelta=vec(size), anchoredPosition=vec(pos))


def at(anchor, size, pos=(0, 0)):
    return rect(anchor, anchor, size, pos, anchor)


def stretch(inset=0):
    return rect((0, 0), (1, 1), (-2 * inset, -2 * inset))


def image(color, sprite=None, **fields):
    return comp("Image", color=color, sprite=sprite, **fields)


def text(value, size, align="MiddleCenter", color=WHITE, bold=False):
    return comp("Text", text=value, fontSize=size, alignment=align, color=color, fontStyle="Bold" if bold else None,
                raycastTarget=False)


def ui(name, layout, components=(), children=None, active=True):
    o = obj(name, components=[layout] + list(components), children=children)
    if not active:
        o["active"] = False
    return o


def title():
    return ui("Title", at((0, 1), (360, 150), (24, -24)), [image(PANEL, "generated:rounded", imageType="Sliced")],
              children=[
                  ui("English", rect((0, 0.5), (1, 1), (-40, 0), (0, -4)), [text("Contrail", 56, bold=True)]),
                  ui("Chinese", rect((0, 0), (1, 0.5), (-40, 0), (0, 8)), [text("尾迹", 48, color=HOT)]),
              ])


def fuel_gauge():
    return ui("Fuel", at((0.5, 1), (380, 74), (0, -24)), [image(PANEL, "generated:rounded", imageType="Sliced")],
              children=[
                  ui("Label", rect((0, 0), (0, 1), (120, 0), (14, 0), (0, 0.5)),
                     [text("Fuel", 30, "MiddleLeft", bold=True)]),
                  ui("Track", rect((0, 0.5), (1, 0.5), (-134, 30), (50, 0)), [image([0.02, 0.03, 0.06, 1])],
                     children=[
                         ui("Fill", stretch(3), [image([0.25, 0.85, 0.45, 1], imageType="Filled",
                                                       fillMethod="Horizontal", fillOrigin=0, fillAmount=0.6)]),
                     ]),
              ])


def button(name, layout, label, color=BUTTON, interactable=None):
    return ui(name, layout, [image(color, "generated:rounded", imageType="Sliced"),
                             comp("Button", interactable=interactable)],
              children=[ui("Label", stretch(), [text(label, 28, bold=True)])])


def buttons():
    return ui("Buttons", at((0.5, 0), (660, 64), (0, 24)), children=[
        button("Camera", at((0, 0.5), (200, 64)), "Camera"),
        button("Brake", at((0.5, 0.5), (200, 64)), "Brake", color=[0.86, 0.2, 0.24, 0.95]),
        # The disabled look: greyed and see-through.
        button("Boost", at((1, 0.5), (200, 64)), "Boost", interactable=False),
    ])


def joystick():
    path = f"{CANVAS}/Joystick"
    return ui("Joystick", at((0, 0), (220, 220), (40, 40)), [
        image([1, 1, 1, 0.28], "generated:circle"),
        comp("Joystick", horizontalAxisName="Mouse X", verticalAxisName="Mouse Y", movementRange=80,
             knob=f"{path}/Knob"),
    ], children=[
        ui("Ring", stretch(), [image([1, 1, 1, 0.7], "generated:ring", raycastTarget=False)]),
        ui("Knob", at((0.5, 0.5), (90, 90)), [image([1, 1, 1, 0.85], "generated:circle", raycastTarget=False)]),
    ])


def throttle_bar():
    path = f"{CANVAS}/ThrottleBar"
    return ui("ThrottleBar", at((1, 0), (74, 250), (-40, 40)), [
        image([0.05, 0.08, 0.15, 0.7], "generated:rounded", imageType="Sliced"),
        comp("Scrollbar", handleRect=f"{path}/SlidingArea/Handle", direction="BottomToTop", size=0.22),
        comp("InputAxisScrollbar", scrolBar=path, axis="Vertical"),
        comp("ThrottleBarBinding"),
    ], children=[
        ui("SlidingArea", stretch(6), children=[
            ui("Handle", rect((0, 0), (1, 0.22), (0, 0)), [image(HOT, "generated:rounded", imageType="Sliced")]),
        ]),
    ])


def canvas():
    return obj(CANVAS, components=[comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=0.5)],
               children=[title(), fuel_gauge(), buttons(), joystick(), throttle_bar()])


def scene():
    return {"objects": environment() + ground() + crafts() + [canvas()]}


def main():
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(scene(), f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"wrote {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
