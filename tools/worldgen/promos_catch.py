"""What the closing promo views after the parachute jump, the cargo level, the races and the balloon
levels show besides their drifting camera and the craft crossing it: the promo scene objects of
gameplay.PROMO_VIEWS get these extra children.

    6   level 8: a cargo plane runs along the parking runway; three times a parachutist leaves it
        and the picture follows him down onto the runway (`PromoParachuteLanding`)
    8   level 9: a craft circles behind a cargo plane and catches the crate it dropped
        (`PromoCatchBalloons`); the crate is dropped again a second later
    10  levels 14-17: three racers circle through a finish gate and two rings
    15  levels 34-37: a craft circles over the sea catching a parachute that comes back

The circling crafts hang on pivots that turn once a period (a full turn is seamless); a falling
load restarts at the top in the second it is hidden after a catch, so no jump is ever seen.
"""
import math

import components as C
import cutscenes_catch as CC
import levels as L
import levels_race as R
import world as W
from scene import comp, obj, vec

POSITION, ROTATION = 0, 1
RESTART, PINGPONG = 1, 2
IN_OUT = 1

CATCH_PERIOD = 12.0      # seconds a catching craft needs for one circle
CATCH_RADIUS = 300.0
LOAD_SINK = 6.0          # units/s
CATCH_AT = CATCH_PERIOD - 0.5   # the catch, half a second before the load restarts at the top


def tween(prop, start, end, duration, loop=RESTART, ease=None):
    t = comp("Tween", property=prop, to=vec(end), duration=duration, playOnStart=True, loop=loop, ease=ease)
    t["from"] = vec(start)
    return t


def on_circle(centre, radius, angle):
    """Where a child at local (radius, 0, 0) of a pivot at centre turned by angle (degrees) is."""
    a = math.radians(angle)
    return (centre[0] + radius * math.cos(a), centre[1], centre[2] - radius * math.sin(a))


def circling(name, centre, radius, period, angle0, children, components=(), bank=-18.0):
    """A pivot turning once per period; its child flies the circle nose first, banked into it."""
    rider = obj(f"{name}Rider", pos=(radius, 0, 0), rot=(0, 180, bank), components=list(components),
                children=children)
    return obj(name, pos=centre, rot=(0, angle0, 0),
               components=[tween(ROTATION, (0, angle0, 0), (0, angle0 + 360.0, 0), period)], children=[rider])


def small_craft(prefix, colour, scale=1.6):
    return obj(f"{prefix}Body", scale=scale, children=L.craft_model(prefix, colour))


def swaying(name, looks):
    return obj(name, components=[tween(ROTATION, (0, 0, -6), (0, 0, 6), 2.0, loop=PINGPONG, ease=IN_OUT)],
               children=looks)


# ---- 8 and 15: a craft catching a falling load.

def catch_show(index, focus, catch_angle, load_looks, load_size, cargo=False):
    """The craft meets the load at focus, CATCH_AT seconds into each circle, its pivot then turned
    by catch_angle (chosen so that the craft crosses the view there)."""
    name = f"Promo{index}"
    fx, fy, fz = focus
    start_angle = catch_angle - 360.0 * CATCH_AT / CATCH_PERIOD
    a = math.radians(catch_angle)
    centre = (fx - CATCH_RADIUS * math.cos(a), fy, fz + CATCH_RADIUS * math.sin(a))
    top = fy + LOAD_SINK * CATCH_AT
    load = obj(f"{name}Load", tag="cutsceneenemy", components=[
        C.box_collider((load_size, load_size, load_size), trigger=True)],
        children=[swaying(f"{name}LoadSway", load_looks)])
    carrier = obj(f"{name}LoadFall", pos=(fx, top, fz), components=[
        tween(POSITION, (fx, top, fz), (fx, top - LOAD_SINK * CATCH_PERIOD, fz), CATCH_PERIOD)], children=[load])
    craft = circling(f"{name}Catcher", centre, CATCH_RADIUS, CATCH_PERIOD, start_angle,
                     [small_craft(f"{name}Catcher", "#29B6F6")], components=[
                         C.rigidbody(kinematic=True, gravity=False),
                         C.box_collider((14.0, 4.0, 12.0), trigger=True),
                         comp("PromoCatchBalloons", balloon=f"PromoScenes/{name}/{name}LoadFall/{name}Load")])
    out = [carrier, craft]
    if cargo:
        # Over the load half a second after each catch, as it appears again under it.
        radius = 420.0
        centre2 = (fx - radius * math.cos(a), top + 12.0, fz + radius * math.sin(a))
        start2 = catch_angle - 360.0 * 0.5 / CATCH_PERIOD
        out.append(circling(f"{name}Cargo", centre2, radius, CATCH_PERIOD, start2, [
            obj(f"{name}CargoBody", children=CC.cargo_plane(f"{name}Cargo"))], bank=-10.0))
    return out


# Where the catches happen: about 40% of the way from the views' cameras to their far focus, so
# the crafts fill the picture; the circles keep clear of the cameras.
CATCH_POINTS = {8: ((360.0, 240.0, 820.0), 310.6), 15: ((2240.0, 230.0, -1440.0), 66.0)}


def cargo_show(focus):
    at, angle = CATCH_POINTS[8]
    looks = CC.crate_look("Promo8Crate", L.YELLOW, CC.CRATE, size=6.0, radius=8.0)
    return catch_show(8, at, angle, looks, 30.0, cargo=True)


def balloon_show(focus):
    at, angle = CATCH_POINTS[15]
    looks = CC.crate_look("Promo15Chute", "#E84A5F", L.YELLOW, size=4.0, radius=12.0)
    return catch_show(15, at, angle, looks, 26.0)


# ---- 6: the parachutist onto the parking runway.

JUMP_RUN = 10.0          # seconds of the cargo plane's run; a jump every 10 s, 3.5 s into the run
CARGO_SPEED = 90.0
CARGO_ALT = 240.0
JUMP_FALL = 6.0          # seconds from the plane to the runway


def jumper_looks(prefix):
    canopy = obj(f"{prefix}Canopy", pos=(0, 9, 0), scale=(1.6, 0.45, 1.0), components=[
        comp("MeshRenderer", mesh={"shape": "sphere", "radius": 6.0, "segments": 12},
             material={"color": R.ORANGE, "unlit": True})])
    lines = [W.block(f"{prefix}Line{i}", (x, 4.5, 0), (0.08, 8.0, 0.08), L.WHITE, tag=None, collider=False)
             for i, x in enumerate((-4.0, 4.0))]
    body = [W.block(f"{prefix}Body", (0, 0, 0), (0.8, 1.8, 0.5), R.BLUE, tag=None, collider=False),
            W.block(f"{prefix}Head", (0, 1.2, 0), (0.5, 0.5, 0.5), "#F1C296", tag=None, collider=False)]
    return [canopy] + lines + body


def parachute_show(focus):
    name = "Promo6"
    x = (W.P_RUNWAY[0] + W.P_RUNWAY[1]) / 2
    z0 = W.P_RUNWAY[2] - 400.0
    start, end = (x, CARGO_ALT, z0), (x, CARGO_ALT, z0 + CARGO_SPEED * JUMP_RUN)
    plane = obj(f"{name}CargoPlane", pos=start, components=[tween(POSITION, start, end, JUMP_RUN)],
                children=CC.cargo_plane(f"{name}Cargo"))
    jump = (x, CARGO_ALT - 8.0, z0 + CARGO_SPEED * 3.5)
    land = (x, W.DECK + 1.2, jump[2] + 45.0 * JUMP_FALL)
    camera = obj(f"{name}JumperCamera", active=False, pos=(0, 14, -34), rot=(18, 0, 0), components=[
        comp("Camera", fieldOfView=60, nearClipPlane=0.5, farClipPlane=6000, depth=6, cullingMask=~(1 << 8))])
    jumper = obj(f"{name}Jumper", active=False, pos=jump, components=[
        tween(POSITION, jump, land, JUMP_FALL, loop=0)], children=[camera] + jumper_looks(f"{name}Jumper"))
    actor = obj(f"{name}Jumps", components=[
        comp("PromoParachuteLanding", parachute=f"PromoScenes/{name}/{name}Jumper",
             cargoCamera=f"PromoScenes/{name}/{name}Camera")])
    return [plane, jumper, actor]


# ---- 10: the races.

RACE_PERIOD = 11.0
RACE_RADIUS = 260.0
RACE_GATE = (-1135.0, 170.0, -1175.0)   # nearly half way from view 10's camera to its focus


def race_show(focus):
    """The racers fly south through the gate, which stands east of the circle they fly."""
    name = "Promo10"
    gx, gy, gz = RACE_GATE
    # Flying south at the gate: the pivot's angle is 0 there.
    centre = (gx - RACE_RADIUS, gy, gz)
    out = []
    racers = ((0.0, 0.0, 0.0, "#D7263D"), (-5.0, 16.0, 8.0, "#7BC950"), (-9.0, -14.0, -6.0, "#F2C14E"))
    for i, (behind, dr, dy, colour) in enumerate(racers):
        out.append(circling(f"{name}Racer{i}", (centre[0] + dr, centre[1] + dy, centre[2]), RACE_RADIUS, RACE_PERIOD,
                            -60.0 + behind, [small_craft(f"{name}Racer{i}", colour, scale=2.2)], bank=-22.0))
    finish = R.finish_gate(f"{name}Finish", RACE_GATE, 180.0)
    finish.pop("tag")
    finish.pop("components")
    out.append(finish)
    for k, angle in enumerate((120.0, 240.0)):
        p = on_circle(centre, RACE_RADIUS, angle)
        yaw = math.degrees(math.atan2(-math.sin(math.radians(angle)), -math.cos(math.radians(angle))))
        ring = L.ring(f"{name}Ring{k}", p, yaw, 36.0, L.YELLOW)
        ring["children"] = [c for c in ring["children"] if "Trigger" not in c["name"]]
        out.append(ring)
    return out


SHOWS = {6: parachute_show, 8: cargo_show, 10: race_show, 15: balloon_show}


def extras(index, focus):
    show = SHOWS.get(index)
    return show(focus) if show else []
