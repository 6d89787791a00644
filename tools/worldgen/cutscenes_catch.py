"""The intro cut-scene of the cargo level 9 and the balloon level 35 (`level_35_38_CutScenData`):
over the sea off the carrier a cargo plane drops a crate under a parachute; a small craft
following it flies into the falling crate and catches it. The crate is the target (its tag
contains "cutsceneenemy"); the stunt craft (`CutSceneCraftStunt`) takes it away and its contact
ends the cut-scene. Red parachutes drift down in the distance, the balloon levels' quarry.
"""
import math

import components as C
import cutscenes_stunt as CS
import levels as L
import world as W
from scene import comp, obj, vec

NAME = "level_35_38_CutScenData"
MEET = (1250.0, 230.0, 420.0)      # where the craft meets the crate, 0.7 of its flight
HEADING = (0.6, 0.8)               # the way the craft and the cargo plane fly (north-east)
CRAFT_SPEED = 130.0
CRATE = "#B8793A"                  # a wooden crate
CRATE_SINK = 10.0                  # units/s, as the drops of level 9
CARGO_ABOVE = 45.0


def _along(p, d, dy=0.0):
    return (p[0] + HEADING[0] * d, p[1] + dy, p[2] + HEADING[1] * d)


def _moving(name, start, end, duration, components, children, rot=None):
    tween = comp("Tween", property=0, to=vec(end), duration=duration, playOnStart=True)
    tween["from"] = vec(start)
    if rot is None:
        rot = (0, math.degrees(math.atan2(end[0] - start[0], end[2] - start[2])), 0)
    return obj(name, pos=start, rot=rot, components=components + [tween], children=children)


def crate_look(prefix, canopy_colour, load_colour, size=3.0, radius=4.0):
    """A load under a canopy, drawn only and unlit, so that seen from its shaded side it still reads."""
    return [
        obj(f"{prefix}Load", components=[C.mesh_renderer(C.box_mesh((size, size, size)), load_colour, unlit=True)]),
        obj(f"{prefix}Canopy", pos=(0, radius * 1.5, 0), scale=(1.0, 0.5, 1.0), components=[
            comp("MeshRenderer", mesh={"shape": "sphere", "radius": radius, "segments": 10},
                 material={"color": canopy_colour, "unlit": True})]),
        *[W.block(f"{prefix}Line{i}", (x, radius * 0.75, 0), (0.08, radius * 1.5, 0.08), L.WHITE, tag=None,
                  collider=False, rot=(0, 0, r)) for i, (x, r) in enumerate(((-radius * 0.5, 20), (radius * 0.5, -20)))],
    ]


def cargo_plane(prefix):
    return [W.block(f"{prefix}{n}", c, s, "#8D99AE", tag=None, collider=False) for n, c, s in (
        ("Fuselage", (0, 0, 0), (5.0, 5.0, 30.0)), ("Wing", (0, 1.5, 2.0), (44.0, 0.8, 6.0)),
        ("Tailplane", (0, 2.0, -13.0), (14.0, 0.6, 3.5)), ("Fin", (0, 5.0, -13.0), (0.6, 7.0, 4.0)))]


def scene():
    flight = CS.FLIGHT
    meet_t = 0.7 * flight
    start = _along(MEET, -CRAFT_SPEED * meet_t)
    end = _along(MEET, CRAFT_SPEED * (flight - meet_t))
    craft = CS.stunt_craft("IntroCatchCraft", start, end, "#29B6F6")
    # The crate leaves the cargo plane as the scene opens and sinks onto the craft's line.
    drop_t = meet_t
    crate_start = (MEET[0], MEET[1] + CRATE_SINK * drop_t, MEET[2])
    crate_end = (MEET[0], MEET[1] - CRATE_SINK * (flight - drop_t), MEET[2])
    crate = _moving("IntroCrate", crate_start, crate_end, flight, [C.box_collider((22.0, 22.0, 22.0), trigger=True)],
        crate_look("IntroCrate", L.YELLOW, CRATE), rot=(0, 0, 0))
    crate["tag"] = "cutsceneenemy"
    # The plane has just passed over the drop when the scene opens.
    cargo_start = _along(crate_start, 20.0, CARGO_ABOVE)
    cargo_end = _along(cargo_start, CRAFT_SPEED * flight)
    cargo = _moving("IntroCargoPlane", cargo_start, cargo_end, flight, [], cargo_plane("IntroCargo"))
    # Far parachutes: scenery only.
    chutes = []
    for i, (dx, dy, dz) in enumerate(((-260.0, 60.0, 380.0), (180.0, 110.0, 520.0), (420.0, 20.0, 200.0))):
        top = (MEET[0] + dx, MEET[1] + dy, MEET[2] + dz)
        chutes.append(_moving(f"IntroParachute{i}", top, (top[0], top[1] - 60.0, top[2]), flight, [],
                              crate_look(f"IntroParachute{i}", "#E84A5F", L.YELLOW, size=4.0, radius=14.0),
                              rot=(0, 0, 0)))
    # On the landward side of the meeting point and a little behind it, so the sea lies beyond.
    left = (-HEADING[1], HEADING[0])
    cam = (MEET[0] + left[0] * 130.0 - HEADING[0] * 60.0, MEET[1] + 20.0,
           MEET[2] + left[1] * 130.0 - HEADING[1] * 60.0)
    camera = CS.camera(f"{NAME}Camera", cam, _along(MEET, 30.0, 5.0), drift=(HEADING[0] * 60, 0, HEADING[1] * 60))
    return obj(NAME, active=False, children=[camera, craft, crate, cargo] + chutes)


def scenes():
    return {NAME: scene()}
