"""The intro cut-scenes of the stunt, calligraphy and parking levels: a stunt craft
(`CutSceneCraftStunt`, a kinematic trigger body moved by a tween) flies through the scene's
target, whose tag contains "cutsceneenemy", and that contact ends the cut-scene. Level 27's first
part ends when the craft passes a marker tagged "part2cutscene"; its second part shows the rescue
of a sinking boat.

    level_23_26_CutScenData   levels 2, 6, 23: a craft through a blue cage over the airfield
    level_31_34_CutScenData   levels 7, 31: a craft trailing coloured smoke through a gold star
    level_27_30_CutScenData_Part_1 / _Part_2   level 27: off the carrier, then over the boat
"""
import math

import components as C
import levels as L
import levels_stunt as S
import world as W
from scene import comp, obj, vec

FLIGHT = 6.0     # seconds the craft flies from start to end; it meets the target after about 70%


def look(from_, to):
    dx, dy, dz = to[0] - from_[0], to[1] - from_[1], to[2] - from_[2]
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return (pitch, yaw, 0)


def camera(name, pos, focus, drift=(0, 0, 0)):
    tween = comp("Tween", property=0, to=vec((pos[0] + drift[0], pos[1] + drift[1], pos[2] + drift[2])),
                 duration=FLIGHT, playOnStart=True)
    tween["from"] = vec(pos)
    return obj(name, pos=pos, rot=look(pos, focus), components=[
        comp("Camera", fieldOfView=50, nearClipPlane=1, farClipPlane=6000, depth=5, cullingMask=~(1 << 8)), tween])


def stunt_craft(name, start, end, colour, smoke=False):
    """A small plane that flies from start to end in FLIGHT seconds; its trigger meets the target."""
    fly = comp("Tween", property=0, to=vec(end), duration=FLIGHT, playOnStart=True)
    fly["from"] = vec(start)
    yaw = math.degrees(math.atan2(end[0] - start[0], end[2] - start[2]))
    children = [obj(f"{name}Body", scale=1.6, children=L.craft_model(f"{name}", colour))]
    if smoke:
        children.append(obj(f"{name}Smoke", pos=(0, 0, -7.0), rot=(180, 0, 0), components=[
            comp("ParticleSystem", looping=True, playOnAwake=True, startLifetime=6, startSpeed=1, startSize=4,
                 endSize=10, startColor=[1.0, 0.35, 0.6, 0.85], emissionRate=40, maxParticles=300, shapeAngle=4,
                 fadeOut=True, simulationSpace=1)]))
    return obj(name, pos=start, rot=(0, yaw, 0), components=[
        C.rigidbody(kinematic=True, gravity=False),
        C.box_collider((14.0, 4.0, 12.0), trigger=True),
        comp("CutSceneCraftStunt"), fly], children=children)


def at_fraction(start, end, f):
    return tuple(a + (b - a) * f for a, b in zip(start, end))


def target_trigger(name, tag, pos, size):
    return obj(name, tag=tag, pos=pos, components=[C.box_collider(size, trigger=True)])


def cage_scene():
    start, end = (130.0, 190.0, -500.0), (130.0, 190.0, 700.0)
    cage_at = at_fraction(start, end, 0.7)
    cage = L.cage("IntroCage", cage_at, 0.0)
    # The cage's own triggers are for play; the cut-scene's target is one more inside it.
    for part in cage["children"]:
        part.pop("tag", None)
        part["components"] = [c for c in part.get("components", []) if c["type"] != "BoxCollider"]
        if not part["components"]:
            part.pop("components")
    cage["children"].append(target_trigger("IntroCageTarget", "cutsceneenemy", (0, 0, 0), (50.0, 40.0, 8.0)))
    return obj("level_23_26_CutScenData", active=False, children=[
        camera("level_23_26_CutScenDataCamera", (260.0, 215.0, 240.0), cage_at, drift=(0, 10, 60)),
        stunt_craft("IntroStuntCraft", start, end, "#F2C14E"), cage])


def star_scene():
    start, end = (900.0, 330.0, -900.0), (1500.0, 350.0, 300.0)
    star_at = at_fraction(start, end, 0.7)
    star = S.star_marker("IntroStar", star_at, math.degrees(math.atan2(end[0] - start[0], end[2] - start[2])))
    star["tag"] = "cutsceneenemy"
    star["components"] = [C.box_collider((30.0, 30.0, 30.0), trigger=True)]
    return obj("level_31_34_CutScenData", active=False, children=[
        camera("level_31_34_CutScenDataCamera", (1450.0, 380.0, -450.0), star_at, drift=(-40, 0, 80)),
        stunt_craft("IntroSmokeCraft", start, end, "#FF8C42", smoke=True), star])


def parking_scenes():
    (cx, _, cz) = (W.CARRIER[0], W.DECK, W.CARRIER[1])
    start, end = (cx - 8.0, W.DECK + 20.0, cz - 150.0), (cx + 250.0, 160.0, cz + 900.0)
    marker_at = at_fraction(start, end, 0.7)
    part1 = obj("level_27_30_CutScenData_Part_1", active=False, children=[
        camera("level_27_30_CutScenData_Part_1Camera", (cx - 260.0, 140.0, cz + 150.0), (cx, 100.0, cz + 300.0),
               drift=(0, 0, 120)),
        stunt_craft("IntroCarrierCraft", start, end, "#29B6F6"),
        target_trigger("IntroPart2Marker", "part2cutscene", marker_at, (60.0, 60.0, 10.0))])
    boat_x, boat_z = S.BOATS[27][0]
    boat = S.sinking_boat("IntroBoat", boat_x, boat_z, 97)
    for part in boat["children"]:
        if part.get("tag") == "stunt":
            part["tag"] = "cutsceneenemy"
    start2, end2 = (boat_x - 700.0, 150.0, boat_z - 600.0), (boat_x + 300.0, 150.0, boat_z + 257.0)
    part2 = obj("level_27_30_CutScenData_Part_2", active=False, children=[
        camera("level_27_30_CutScenData_Part_2Camera", (boat_x + 250.0, 130.0, boat_z - 250.0), (boat_x, 70.0, boat_z),
               drift=(0, 0, 40)),
        stunt_craft("IntroRescueCraft", start2, end2, "#29B6F6"), boat])
    return part1, part2


def scenes():
    """The intro objects by name, replacing the generic drifting views."""
    part1, part2 = parking_scenes()
    return {o["name"]: o for o in (cage_scene(), star_scene(), part1, part2)}
