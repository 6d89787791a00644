"""The missile-strike and fire-rescue levels: level 4's posts on hilltops, the boats of levels
11-14 on the sea, and the water rings and burning boats of levels 5 and 19-22; the projectiles,
effects, craft parts and HUD controls they use; their intro cut-scenes and promo scenes.

Targets of a missile level are all switched on from the start and sit in the level root in
flying order: the guidance arrow, the on-screen marker and every missile go to the first one
left, so the player takes them in that order. A target is a parent holding its body (tagged
"enemy", on TARGET_LAYER, which the craft's forward sensor sweeps) and its detection volume (a
sphere trigger tagged "SpikeBall" that the missile sight sees along the nose).

A fire is a burning boat: the parent holds the hull and the flames (tagged "enemy"); the
flames hold the rescue area (a sphere trigger tagged "Areaofrescue"), so putting the flames out
(level 5) or the whole boat (19-22) removes the area with them. Water rings are tagged "stunt"
on the ring itself, their centres 18 above the sea."""
import math

import components as C
import geometry as G
import terrain as T
import world as W
from scene import comp, obj, vec

TARGET_LAYER = 10        # target bodies: the craft's forward sensor sweeps only this layer
SPIKE_RADIUS = 70.0      # detection volume: in line within about 3 degrees at 1300 m
RESCUE_RADIUS = 300.0    # the rescue area around a fire
RING_HEIGHT = T.SEA_LEVEL + 18.0
RING_RADIUS = 30.0
WATER_BLUE = "#35C2F2"   # water rings: round and light blue
TARGET_RED = "#E4572E"
TARGET_WHITE = "#F4F4F0"
HULL_GREY = "#4B5563"
CABIN = "#E5E7EB"
FLAME = "#FF8C1A"
FLAME_CORE = "#FFD23F"
DESIGN_RADIUS = 320.0

_heights = None


def ground(x, z):
    """Height of the terrain's height field at (x, z)."""
    global _heights
    if _heights is None:
        _heights = T.grid()
    return T.sample(_heights, x, z)


def _part(name, center, size, color, rot=None, mesh=None):
    m = mesh if mesh else C.box_mesh(size)
    return obj(name, pos=center, rot=rot, components=[C.mesh_renderer(m, color)])


def detection_volume(name, center):
    return obj(f"{name}Detection", tag="SpikeBall", pos=center,
               components=[comp("SphereCollider", radius=SPIKE_RADIUS, isTrigger=True)])


# ---- Level 4: three radar posts on hilltops.
L4_POSTS = ((-1150.0, 1300.0), (-1820.0, -420.0), (-400.0, -700.0))


def post(name, x, z):
    """A red-and-white radar mast, 40 m tall, with a dish on top."""
    base = ground(x, z)
    stripes = [_part(f"{name}Stripe{k}", (0, -20 + 4 + k * 8, 0), (6, 8, 6), TARGET_RED if k % 2 == 0 else TARGET_WHITE)
               for k in range(5)]
    dish = _part(f"{name}Dish", (0, 22, 2), None, TARGET_WHITE, rot=(-60, 0, 0),
                 mesh={"shape": "cone", "radius": 7, "height": 3, "segments": 10})
    body = obj(f"{name}Body", tag="enemy", layer=TARGET_LAYER, pos=(0, 20, 0),
               components=[C.box_collider((10, 44, 10))], children=stripes + [dish, C.cross_cue(34, 16)])
    footing = _part(f"{name}Footing", (0, 0.5, 0), (16, 3, 16), "#6B7280")
    return obj(name, pos=(x, base - 1.0, z), children=[footing, body, detection_volume(name, (0, 20, 0))])


def level4():
    return [post(f"Post{i + 1}", x, z) for i, (x, z) in enumerate(L4_POSTS)]


# ---- Levels 11-14: boats on the sea, two to six of them.
BOATS = {
    11: ((1300.0, 900.0), (2100.0, 200.0)),
    12: ((1200.0, 1100.0), (2200.0, 1500.0), (2400.0, 300.0)),
    13: ((1100.0, 700.0), (1900.0, 1600.0), (2600.0, 800.0), (2000.0, -500.0)),
    14: ((1000.0, 1000.0), (1800.0, 1900.0), (2700.0, 1500.0), (2800.0, 300.0), (2100.0, -700.0),
         (1200.0, -1000.0)),
}


def boat(name, x, z, yaw, hull=HULL_GREY, tag="enemy", layer=TARGET_LAYER, extra=()):
    """A patrol boat, 32 m long: the hull is the body the missile hits."""
    parts = [
        _part(f"{name}Deck", (0, 1.5, 0), (9, 3, 30), hull),
        _part(f"{name}Bow", (0, 1.5, 15), (6.4, 3, 6.4), hull, rot=(0, 45, 0)),
        _part(f"{name}Cabin", (0, 5, -3), (6, 4, 9), CABIN),
        _part(f"{name}Stripe", (0, 3.1, 0), (9.2, 0.6, 30.2), TARGET_RED),
        _part(f"{name}Mast", (0, 9, -3), (0.6, 6, 0.6), CABIN),
        C.cross_cue(18, 14),
    ]
    body = obj(f"{name}Hull", tag=tag, layer=layer, pos=(0, 2, 0),
               components=[C.box_collider((10, 8, 34), center=(0, 1.5, 0))], children=parts + list(extra))
    return obj(name, pos=(x, T.SEA_LEVEL - 1.0, z), rot=(0, yaw, 0), children=[body])


def boat_headings(points):
    # Each boat steams across the line the craft arrives on.
    yaws = []
    start, yaw = W.MARKERS[0]
    pos = (start[0], start[2])
    for x, z in points:
        arrive, _, _, _, _ = G.approach(pos, yaw, (x, z), DESIGN_RADIUS)
        yaws.append(round(arrive + 70.0, 1))
        pos, yaw = (x, z), arrive
    return yaws


def destroy_level(level):
    points = BOATS[level]
    out = []
    for i, ((x, z), yaw) in enumerate(zip(points, boat_headings(points))):
        b = boat(f"Boat{i + 1}", x, z, yaw)
        b["children"].append(detection_volume(f"Boat{i + 1}", (0, 5, 0)))
        out.append(b)
    return out


# ---- Levels 5 and 19-22: water rings low over the sea, then burning boats.
RESCUE = {
    5: {"marker": 1, "rings": ((980.0, 500.0), (1350.0, 1150.0)), "fires": ((1900.0, 1900.0),)},
    19: {"marker": 7, "rings": ((1700.0, 450.0),), "fires": ((2350.0, 1350.0),)},
    20: {"marker": 7, "rings": ((1500.0, 450.0), (2250.0, 950.0)), "fires": ((2700.0, 1900.0), (2350.0, 2350.0))},
    21: {"marker": 11, "rings": ((1560.0, 900.0), (2500.0, 1600.0)), "fires": ((1900.0, 2600.0), (1350.0, 2250.0))},
    22: {"marker": 11, "rings": ((1100.0, 500.0), (1900.0, 1300.0)), "fires": ((2800.0, 2000.0), (2900.0, 600.0))},
}


def flames(name, position=(0, 6, 0)):
    """Fire on a deck: flame cones, sparks and a smoke column; tagged "enemy" with its rescue area."""
    cones = [_part(f"{name}Cone{k}", (dx, 4 + h / 2, dz), None, FLAME if k % 2 else FLAME_CORE,
                   mesh={"shape": "cone", "radius": r, "height": h, "segments": 7})
             for k, (dx, dz, r, h) in enumerate(((0, 0, 4, 12), (3, 4, 2.6, 8), (-3, -3, 3, 9), (2, -5, 2, 6)))]
    fire_fx = obj(f"{name}Blaze", pos=(0, 4, 0), rot=(-90, 0, 0), components=[comp(
        "ParticleSystem", looping=True, playOnAwake=True, startLifetime=1.1, startSpeed=9, startSize=4, endSize=1,
        startColor=[1.0, 0.5, 0.1, 0.9], emissionRate=40, maxParticles=80, shapeAngle=20, fadeOut=True, additive=True,
        simulationSpace=1)])
    smoke = obj(f"{name}Smoke", pos=(0, 14, 0), rot=(-90, 0, 0), components=[comp(
        "ParticleSystem", looping=True, playOnAwake=True, startLifetime=7, startSpeed=9, startSize=4, endSize=14,
        startColor=[0.35, 0.35, 0.38, 0.45], emissionRate=8, maxParticles=70, shapeAngle=12, fadeOut=True,
        simulationSpace=1)])
    area = obj(f"{name}RescueArea", tag="Areaofrescue",
               components=[comp("SphereCollider", radius=RESCUE_RADIUS, isTrigger=True)])
    # The collider reaches down into the sea: a water load ends at the flames' origin with its own
    # collider 9 below it.
    return obj(name, tag="enemy", pos=position, components=[C.box_collider((20, 36, 24), center=(0, 1, 0))],
               children=cones + [fire_fx, smoke, area])


def burning_boat(name, x, z, yaw):
    b = boat(name, x, z, yaw, hull="#3A3A3A", tag=None, layer=None)
    b["children"].append(flames(f"{name}Flames"))
    return b


def rescue_level(level):
    spec = RESCUE[level]
    (sx, _, sz), syaw = W.MARKERS[spec["marker"]]
    ring_points = [(x, RING_HEIGHT, z) for x, z in spec["rings"]]
    yaws = []
    pos, yaw = (sx, sz), syaw
    for x, _, z in ring_points:
        yaw, _, _, _, _ = G.approach(pos, yaw, (x, z), DESIGN_RADIUS)
        yaws.append(yaw)
        pos = (x, z)
    out = []
    for i, (p, y) in enumerate(zip(ring_points, yaws)):
        torus = obj(f"WaterRing{i + 1}Torus", components=[C.mesh_renderer(
            {"shape": "torus", "radius": RING_RADIUS, "tubeRadius": RING_RADIUS * 0.12, "segments": 16,
             "tubeSegments": 6}, WATER_BLUE, unlit=True)])
        inner = RING_RADIUS * 1.7
        out.append(obj(f"WaterRing{i + 1}", tag="stunt", pos=p, rot=(0, y, 0),
                       components=[C.box_collider((inner, inner, 6.0), trigger=True)],
                       children=[torus, C.ring_cue(RING_RADIUS, RING_RADIUS * 0.12)]))
    for i, (x, z) in enumerate(spec["fires"]):
        out.append(burning_boat(f"BurningBoat{i + 1}", x, z, 35.0 + 50.0 * i))
    return out


CONTENT = {4: level4, 5: lambda: rescue_level(5), 11: lambda: destroy_level(11), 12: lambda: destroy_level(12),
           13: lambda: destroy_level(13), 14: lambda: destroy_level(14)}
CONTENT.update({n: (lambda n=n: rescue_level(n)) for n in (19, 20, 21, 22)})


def target_arrays():
    """The targets of each missile level in the order the forward sensor switches them on."""
    def paths(level, names):
        return [f"Levels/Level{level}/{n}" for n in names]
    arrays = {"levelFourthItems": paths(4, [f"Post{i + 1}" for i in range(len(L4_POSTS))])}
    for field, level in (("levelEleventhItems", 11), ("leveltwelthItems", 12), ("levelthirtheenthItems", 13),
                         ("levelFourteenththItems", 14)):
        arrays[field] = paths(level, [f"Boat{i + 1}" for i in range(len(BOATS[level]))])
    return arrays


# ---- Projectiles and effects (prefabs).

def missile_prefab():
    """The player's missile. Its collider reaches ahead of its origin so that the copy made at the
    craft's position starts clear of the craft."""
    return obj("Missile", components=[
        C.rigidbody(mass=0.05, gravity=False),
        C.box_collider((1.4, 1.4, 12.0), center=(0, 0, 14.0)),
        comp("AudioSource", playOnAwake=False, spatialBlend=0, volume=1),
        comp("MissileMove", blast="prefab:StrikeBlast", clipSoundDestroy="explosion"),
    ], children=[
        _part("MissileBody", (0, 0, 0), None, TARGET_WHITE, rot=(90, 0, 0),
              mesh={"shape": "cylinder", "radius": 0.35, "height": 3.6, "segments": 8}),
        _part("MissileNose", (0, 0, 2.2), None, TARGET_RED, rot=(90, 0, 0),
              mesh={"shape": "cone", "radius": 0.35, "height": 0.9, "segments": 8}),
        obj("MissileTrail", pos=(0, 0, -1.9), rot=(180, 0, 0), components=[comp(
            "ParticleSystem", looping=True, playOnAwake=True, startLifetime=1.0, startSpeed=3, startSize=1.0,
            endSize=3.2, startColor=[0.92, 0.92, 0.95, 0.8], emissionRate=90, maxParticles=120, shapeAngle=6,
            fadeOut=True, simulationSpace=1)]),
    ])


def water_prefab():
    """A dropped water load: a falling spray that homes on the fire. The collider sits below the
    origin so that the copy made at the craft's position starts clear of the craft."""
    return obj("WaterDrop", components=[
        C.rigidbody(mass=0.05, gravity=False),
        comp("SphereCollider", radius=5, center=vec((0, -9, 0))),
        comp("WaterMoveTowardsFire"),
    ], children=[
        _part("WaterBlob", (0, -9, 0), None, WATER_BLUE, mesh={"shape": "sphere", "radius": 4, "segments": 10, "rings": 6}),
        obj("WaterSpray", pos=(0, -9, 0), components=[comp(
            "ParticleSystem", looping=True, playOnAwake=True, startLifetime=1.6, startSpeed=6, startSize=4,
            endSize=11, startColor=[0.82, 0.94, 1.0, 0.9], emissionRate=140, maxParticles=240, shapeAngle=70,
            gravityModifier=0.4, fadeOut=True, simulationSpace=1)]),
    ])


def wreck_prefab():
    """What a blown-up target leaves: burning debris and a smoke column."""
    return obj("Wreck", children=[
        obj("WreckSmoke", rot=(-90, 0, 0), components=[comp(
            "ParticleSystem", looping=False, playOnAwake=True, duration=8, startLifetime=6, startSpeed=8, startSize=8,
            endSize=30, startColor=[0.15, 0.15, 0.15, 0.8], emissionRate=12, maxParticles=100, shapeAngle=20,
            fadeOut=True, simulationSpace=1)]),
    ])


def strike_blast_prefab():
    """A missile's hit: a fireball big enough to be seen from a kilometre, and a smoke column."""
    return obj("StrikeBlast", components=[
        comp("ParticleSystem", looping=False, playOnAwake=True, duration=1.2, startLifetime=1.8, startSpeed=30,
             startSize=14, endSize=42, startColor=[1.0, 0.55, 0.12, 0.95], burstCount=90, emissionRate=0,
             maxParticles=140, shapeAngle=180, gravityModifier=-0.2, fadeOut=True, additive=True, simulationSpace=1),
    ], children=[
        obj("StrikeBlastSmoke", components=[comp(
            "ParticleSystem", looping=False, playOnAwake=True, duration=3, startLifetime=5, startSpeed=10,
            startSize=12, endSize=36, startColor=[0.22, 0.22, 0.24, 0.7], burstCount=36, emissionRate=8,
            maxParticles=90, shapeAngle=50, gravityModifier=-0.08, fadeOut=True, simulationSpace=1)]),
    ])


def splash_prefab():
    return obj("Splash", components=[comp(
        "ParticleSystem", looping=False, playOnAwake=True, duration=0.3, startLifetime=0.9, startSpeed=9,
        startSize=1.6, endSize=3.5, startColor=[0.9, 0.96, 1.0, 0.85], burstCount=14, emissionRate=0,
        maxParticles=20, shapeAngle=35, gravityModifier=1.0, fadeOut=True, simulationSpace=1)],
        rot=(-90, 0, 0))


def prefabs():
    return {"Missile": missile_prefab(), "WaterDrop": water_prefab(), "Wreck": wreck_prefab(), "Splash": splash_prefab(),
            "StrikeBlast": strike_blast_prefab()}


# ---- The player craft's parts and the HUD.

def player_components(hud, screen):
    marker = f"{hud}/TargetMarker"
    panel = f"{screen}/panelInstructions"
    return [
        comp("ShootandDestroyLevel4_11_14", missileButton=f"{hud}/MissileButton", imageHighlighted="generated:ring",
             imageSimple="generated:circle", imageOfDetection=marker, FireItem=["prefab:Missile"],
             soundOfMissile="missile_launch", alarmingTune="alarm", _instruction_Text=f"{panel}/InstructionText",
             panelInstructions=panel),
        comp("SpikeBallKillersFourthLevel", sphereRadius=5, maxDistance=40, layerMask=1 << TARGET_LAYER,
             blastParticles="prefab:StrikeBlast", destroyedBlastItem="prefab:Wreck", clipSoundDestroy="explosion",
             **target_arrays()),
        # The water drop leaves the marker alone: it would hide it every frame in the missile levels,
        # which have no rescue area.
        comp("RescueWaterFire", buttonThrowWater=f"{hud}/WaterButton", imageHighlighted="generated:ring",
             imageSimple="generated:circle", waterForFire="prefab:WaterDrop",
             cameraPosition="Player/WaterDropView", orignalPivotPosition="CameraRig/PivotHome",
             alarmingTune="alarm", _instruction_Text=f"{panel}/InstructionText", panelInstructions=panel),
    ]


def player_children():
    return [
        # The water sensors under the belly: the down ray fails the level on touching the sea,
        # the one looking down leaves splashes while skimming it.
        obj("WaterSensor", pos=(0, -0.6, 0), components=[comp("CheckWaterRayCast")]),
        obj("SplashSensor", pos=(0, -0.6, 0), rot=(90, 0, 0),
            components=[comp("CheckWaterBubblesCreationRayCast", Waves="prefab:Splash")]),
        # Where the camera pivot goes while a water load falls: above and to the side.
        obj("WaterDropView", pos=(0, 22, -30)),
    ]


def hud_controls(hud, ui, at, image, action, label):
    """The missile and water-throw buttons (set-up shows the one of the level) and the marker drawn
    over a detected target."""
    def round_button(name, text, on_click, y):
        return ui(name, at((1, 0), (112, 112), (-250, y)), [
            image([1.0, 0.45, 0.2, 0.95] if name == "MissileButton" else [0.25, 0.75, 1.0, 0.95], "generated:circle"),
            comp("Button", interactable=False, onClick=on_click)],
            children=[ui(f"{name}Label", at((0.5, 0.5), (112, 40)), label(text, 22, bold=True))], active=False)
    missile = round_button("MissileButton", "FIRE", [action("Player", "ShootandDestroyLevel4_11_14", "FireMissile",
                                                            "fire")], 150)
    water = round_button("WaterButton", "WATER", [action("Player", "RescueWaterFire", "ThrowWater")], 150)
    marker = ui("TargetMarker", at((0, 0), (90, 90), pivot=(0.5, 0.5)), [image([1.0, 0.25, 0.2, 0.95], "generated:ring",
                                                              raycastTarget=False)], active=False)
    return [missile, water, marker]


def camera_pivot_home():
    """Where the camera pivot returns after a water drop: the rig's own origin."""
    return obj("PivotHome")


# ---- Intro cut-scenes: a missile from a launcher onto an old hulk (levels 4 and 11), a water drop
# onto a burning boat (5 and 19). The projectile's hit ends the cut-scene.
CUT_STAGES = {
    "level_11_15_CutScenData": {"target": (1900.0, -1300.0), "launch": (1500.0, 140.0, -1700.0),
                                "camera": (1560.0, 150.0, -1780.0)},
    "level_19_22_CutScenData": {"target": (2300.0, -1700.0), "launch": (2050.0, 150.0, -1950.0),
                                "camera": (2020.0, 170.0, -2040.0)},
}


def _look(from_, to):
    dx, dy, dz = to[0] - from_[0], to[1] - from_[1], to[2] - from_[2]
    return (-math.degrees(math.atan2(dy, math.hypot(dx, dz))), math.degrees(math.atan2(dx, dz)), 0)


def _cut_projectile(name, water, at):
    look = [water_blob(name)] if water else [
        _part(f"{name}Body", (0, 0, 0), None, TARGET_WHITE, rot=(90, 0, 0),
              mesh={"shape": "cylinder", "radius": 0.6, "height": 5, "segments": 8}),
        obj(f"{name}Trail", pos=(0, 0, -3), rot=(180, 0, 0), components=[comp(
            "ParticleSystem", looping=True, playOnAwake=True, startLifetime=1.2, startSpeed=2, startSize=2,
            endSize=6, startColor=[0.92, 0.92, 0.95, 0.8], emissionRate=120, maxParticles=200, shapeAngle=6,
            fadeOut=True, simulationSpace=1)])]
    return obj(name, active=False, pos=at, components=[
        C.rigidbody(mass=0.05, gravity=False), C.box_collider((3, 3, 8)),
        comp("CutScenesMissileMove", blast="prefab:Explosion", clipSoundDestroy="explosion"),
        comp("AudioSource", playOnAwake=False, spatialBlend=0)], children=look)


def water_blob(name):
    return obj(f"{name}Spray", components=[comp(
        "ParticleSystem", looping=True, playOnAwake=True, startLifetime=1.4, startSpeed=5, startSize=4, endSize=9,
        startColor=[0.75, 0.9, 1.0, 0.85], emissionRate=90, maxParticles=160, shapeAngle=60, gravityModifier=0.3,
        fadeOut=True, simulationSpace=1)])


def cut_scene(name, view):
    """The objects of one of the two cut-scenes, or None for the others."""
    stage = CUT_STAGES.get(name)
    if not stage:
        return None
    tx, tz = stage["target"]
    launch = stage["launch"]
    cam = stage["camera"]
    target_pos = (tx, T.SEA_LEVEL, tz)
    rescue = name == "level_19_22_CutScenData"
    if rescue:
        hulk = boat(f"{name}Hulk", tx, tz, 30.0, hull="#3A3A3A", tag=None, layer=None)
        hulk["children"].append(flames(f"{name}Fire"))
        fire = hulk["children"][-1]
        fire["tag"] = "cutsceneenemy"
        fire["children"] = [c for c in fire["children"] if c.get("tag") != "Areaofrescue"]
        target = hulk
    else:
        target = boat(f"{name}Hulk", tx, tz, 30.0, hull="#6B5B4B", tag="cutsceneenemy", layer=None)
    fire_point = obj(f"{name}FirePoint", pos=launch, rot=_look(launch, target_pos))
    bomber = obj(f"{name}Bomber", pos=launch, rot=_look(launch, target_pos), components=[
        comp("Tween", property=0, to=vec((launch[0] + (tx - launch[0]) * 0.6, launch[1] + 30,
                                          launch[2] + (tz - launch[2]) * 0.6)), duration=6, playOnStart=True)],
        children=[_part(f"{name}BomberFuselage", (0, 0, 0), (2, 2, 12), "#F2C14E"),
                  _part(f"{name}BomberWing", (0, 0, 0.5), (16, 0.4, 2.6), "#F2C14E"),
                  _part(f"{name}BomberTail", (0, 1.4, -5), (0.3, 2.4, 1.6), "#D7263D")])
    camera = obj(f"{name}Camera", pos=cam, rot=_look(cam, target_pos), components=[view(55, 1, 5)])
    director = comp("AllCutScenesScript", missile=f"CutScenes/{name}/{name}Missile",
                    missilefirePoint=f"CutScenes/{name}/{name}FirePoint",
                    water=f"CutScenes/{name}/{name}Water", waterfirePoint=f"CutScenes/{name}/{name}FirePoint",
                    soundOfMissile="missile_launch")
    children = [camera, target, fire_point, bomber, _cut_projectile(f"{name}Missile", False, launch),
                _cut_projectile(f"{name}Water", True, launch)]
    return {"components": [comp("AudioSource", playOnAwake=False, spatialBlend=0), director],
            "children": children}


# ---- Promo scenes: missiles from a launcher onto three boats (promo views 3 and 9), water drops
# onto a burning boat whose neighbours catch fire (views 7 and 11).
PROMO_STRIKE = (3, 9)
PROMO_RESCUE = (7, 11)


def promo_actors(index, focus):
    if index not in PROMO_STRIKE + PROMO_RESCUE:
        return []
    fx, fy, fz = focus
    name = f"Promo{index}"
    if index in PROMO_STRIKE:
        targets = []
        for k in range(3):
            x, z = fx + 90 * (k - 1), fz + 60 * k
            if index == 3:
                p = post(f"{name}Post{k + 1}", x, z)
                body = p["children"][1]
                body["tag"] = "cutsceneenemy"
                body.pop("layer", None)
                p["children"] = p["children"][:2]
                targets.append(p)
            else:
                targets.append(boat(f"{name}Boat{k + 1}", x, z, 80.0, tag="cutsceneenemy", layer=None))
        launcher_pos = (fx - 700, fy + 260, fz - 500)
        launcher = obj(f"{name}Launcher", pos=launcher_pos, rot=_look(launcher_pos, focus),
                       components=[comp("PromoDestroyLevel", missile=f"PromoScenes/{name}/{name}Missile")])
        missile = obj(f"{name}Missile", active=False, pos=launcher_pos, components=[
            C.rigidbody(mass=0.05, gravity=False), C.box_collider((2, 2, 8)), comp("PromoMissileMove")],
            children=[_part(f"{name}MissileBody", (0, 0, 0), (1, 1, 4), TARGET_WHITE)])
        return targets + [launcher, missile]
    if index == 7:
        fz += 380.0  # clear of the carrier
    fires = []
    for k in range(3):
        b = boat(f"{name}Boat{k + 1}", fx + 120 * (k - 1), fz + 80 * k, 40.0 + 30 * k, hull="#3A3A3A", tag=None,
                 layer=None)
        f = flames(f"{name}Fire{k + 1}")
        f["tag"] = "cutsceneenemy"
        f["children"] = [c for c in f["children"] if c.get("tag") != "Areaofrescue"]
        if k > 0:
            f["active"] = False
        b["children"].append(f)
        fires.append(b)
    focus = (fx, fy, fz)
    drop_pos = (fx - 500, fy + 200, fz - 400)
    fire_path = f"PromoScenes/{name}/{name}Boat"
    dropper = obj(f"{name}WaterBomber", pos=drop_pos, rot=_look(drop_pos, focus), components=[
        comp("PromoRescueWater", water=f"PromoScenes/{name}/{name}Water",
             fire2=f"{fire_path}2/{name}Fire2",
             fire3=f"{fire_path}3/{name}Fire3")])
    water = obj(f"{name}Water", active=False, pos=drop_pos, components=[
        C.rigidbody(mass=0.05, gravity=False), C.box_collider((4, 4, 8)), comp("PromoMissileMove")],
        children=[water_blob(f"{name}Water")])
    return fires + [dropper, water]


def view(fov, near, depth):
    world_cameras = ~(1 << 8)
    return comp("Camera", fieldOfView=fov, nearClipPlane=near, farClipPlane=6000, depth=depth, cullingMask=world_cameras)
