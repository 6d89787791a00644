"""What the closing promo views after the story's level 7 and the stunt, parking and calligraphy
levels show besides their drifting camera and the craft crossing it: the promo scene objects of
gameplay.PROMO_VIEWS get these extra children (all self-running, by tweens and particles).

    5   level 7 and 38-40: fireworks over a figure of bright puffs
    12  levels 22-25: a craft carrying a ring, and a second craft flying through it
    13  levels 26-29: a boat sinking under its flare, a craft passing low over it
    14  levels 30-33: a craft drawing a loop of coloured smoke past gold stars
"""
import math

import levels as L
import levels_stunt as S
from scene import comp, obj, vec


def moving(name, start, end, duration, children, loop=1):
    tween = comp("Tween", property=0, to=vec(end), duration=duration, playOnStart=True, loop=loop)
    tween["from"] = vec(start)
    yaw = math.degrees(math.atan2(end[0] - start[0], end[2] - start[2]))
    return obj(name, pos=start, rot=(0, yaw, 0), components=[tween], children=children)


def small_craft(prefix, colour, scale=1.6):
    return obj(f"{prefix}Body", scale=scale, children=L.craft_model(prefix, colour))


def fireworks_show(focus):
    fx, fy, fz = focus
    colours = ([1, 0.3, 0.5, 1], [1, 0.85, 0.2, 1], [0.3, 0.8, 1, 1], [0.5, 1, 0.4, 1])
    out = []
    for i in range(6):
        a = 2 * math.pi * i / 6
        out.append(S.fireworks(f"Promo5Firework{i}", (fx + 260 * math.cos(a), fy + 120, fz + 180 * math.sin(a)),
                               colours[i % 4], 140 + i))
    for i in range(36):
        a = 2 * math.pi * i / 36
        out.append(obj(f"Promo5Puff{i}", pos=(fx + 260 * math.cos(a), fy + 40, fz + 180 * math.sin(a)), components=[
            comp("MeshRenderer", mesh={"shape": "sphere", "radius": 9.0},
                 material={"color": S.PUFF_COLOURS[i % len(S.PUFF_COLOURS)], "unlit": True})]))
    return out


def carried_ring_show(focus):
    fx, fy, fz = focus
    start, end = (fx - 500, fy + 40, fz - 150), (fx + 500, fy + 40, fz + 150)
    carrier = moving("Promo12Carrier", start, end, 18, [
        obj("Promo12CarrierBody", scale=3.0, children=L.craft_model("Promo12Carrier", "#D7263D")),
        obj("Promo12Ring", pos=(0, -S.HANG, 0), children=[obj("Promo12Torus", components=[
            comp("MeshRenderer", mesh={"shape": "torus", "radius": 30.0, "tubeRadius": 3.6, "segments": 16,
                                       "tubeSegments": 6}, material={"color": L.YELLOW, "unlit": True})])]),
    ])
    # The second craft overtakes along the same line, through the ring.
    chaser = moving("Promo12Chaser", (fx - 1100, fy + 40 - S.HANG, fz - 330), (fx + 700, fy + 40 - S.HANG, fz + 210), 18,
                    [small_craft("Promo12Chaser", "#29B6F6")])
    return [carrier, chaser]


def rescue_show(focus):
    fx, fy, fz = focus
    boat = S.sinking_boat("Promo13Boat", fx, fz, 150)
    for part in boat["children"]:
        if part.get("tag") == "stunt":
            boat["children"].remove(part)
            break
    craft = moving("Promo13Craft", (fx - 900, 110, fz - 500), (fx + 900, 110, fz + 500), 12,
                   [small_craft("Promo13Craft", "#F4F4F0")])
    return [boat, craft]


def calligraphy_show(focus):
    fx, fy, fz = focus
    smoke = obj("Promo14Smoke", pos=(0, 0, -7.0), rot=(180, 0, 0), components=[
        comp("ParticleSystem", looping=True, playOnAwake=True, startLifetime=14, startSpeed=1, startSize=5,
             endSize=12, startColor=[1.0, 0.35, 0.6, 0.85], emissionRate=30, maxParticles=450, shapeAngle=4,
             fadeOut=True, simulationSpace=1)])
    craft = moving("Promo14Craft", (fx - 700, fy + 20, fz - 200), (fx + 700, fy + 60, fz + 200), 12,
                   [small_craft("Promo14Craft", "#FF8C42"), smoke])
    stars = []
    for i in range(4):
        f = (i + 1) / 5
        stars.append(S.star_marker(f"Promo14Star{i}", (fx - 700 + 1400 * f, fy + 20 + 40 * f, fz - 200 + 400 * f),
                                   math.degrees(math.atan2(1400, 400))))
        stars[-1].pop("tag")
        stars[-1]["components"] = []
    return [craft] + stars


SHOWS = {5: fireworks_show, 12: carried_ring_show, 13: rescue_show, 14: calligraphy_show}


def extras(index, focus):
    show = SHOWS.get(index)
    return show(focus) if show else []
