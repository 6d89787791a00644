"""Levels of racing, catching and coins: the information flight with the parachute jump (8), the
cargo plane's drops (9), the coin levels (10, 40), the races (15-18), the balloon levels (35-38)
and the endless checkpoint chain (39); with the race crafts, the race-result panel and the
templates these levels spawn.

Race fairness: a race's finish lies straight ahead of the start (the arrow points at it) and the
opponents fly a detour to it, timed with their speed tables so that they arrive OPPONENT_MARGIN
times later than a good player (take-off TAKE_OFF_S, then PLAYER_SPEED on the straight line)."""
import math

import components as C
import geometry as G
import world as W
from scene import comp, obj

YELLOW = "#FFD23F"
BLUE = "#2D7FF9"
GREEN = "#3DDC84"
WHITE = "#F4F4F0"
BLACK = "#1E1E24"
ORANGE = "#FF7F11"

PLAYER = "Player"
CANVAS = "Canvas"

# ---- Races (levels 15-18).

TAKE_OFF_S = 5.0         # from the start of the race to the first climb (measured with the autopilot)
PLAYER_SPEED = 150.0     # the autopilot's average on the straight line, units/s
OPPONENT_MARGIN = (1.3, 1.45)   # arrival of the first and second opponent over a good player's time
# Speed tables of the opponents (units/s) by level and waypoint index 0..4+.
RACE_SPEEDS = {15: (70, 120, 160, 140, 130), 16: (90, 170, 160, 190, 150),
               17: (90, 170, 200, 180, 170), 18: (100, 190, 200, 190, 160)}
RACE_FINISH = {15: (1800.0, 200.0, 1400.0), 16: (2600.0, 200.0, 1800.0),
               17: (2900.0, 200.0, 2400.0), 18: (3000.0, 220.0, 3000.0)}
RACE_MARKER = {15: 3, 16: 3, 17: 8, 18: 8}
# Where the two opponents wait: beside the parking runway ahead of pos[3] (levels 15, 16); levels
# 17 and 18 move them to pos[9] and pos[10].
RACER_HOME = ((-1318.0, W.DECK + 1.5, -1100.0), (-1282.0, W.DECK + 1.5, -1100.0))
RACER_COLOURS = ("#D7263D", "#FF8C42", "#7BC950", "#8E44AD", "#5A5A64", "#00A896", "#F2C14E", "#29B6F6",
                 "#E84A5F", "#2E4057")
RING_AT = (0.3, 0.55, 0.8)   # optional rings along the straight line to the finish


def race_start(level):
    (x, _, z), yaw = W.MARKERS[RACE_MARKER[level]]
    return (x, z), yaw


def racer_start(level, which):
    if level in (17, 18):
        (x, _, z), _ = W.MARKERS[9 + which]
        return (x, W.DECK + 1.5, z)
    return RACER_HOME[which]


def player_time(level):
    (sx, sz), _ = race_start(level)
    fx, _, fz = RACE_FINISH[level]
    return TAKE_OFF_S + math.hypot(fx - sx, fz - sz) / PLAYER_SPEED


def _dist(a, b):
    return math.sqrt(sum((p - q) ** 2 for p, q in zip(a, b)))


def opponent_time(level, points, start):
    """Seconds from the start to the finish (the path's fifth point) at the level's table speeds."""
    speeds = RACE_SPEEDS[level]
    t, prev = 0.0, start
    for i, p in enumerate(points[:5]):
        t += _dist(prev, p) / speeds[min(i, 4)]
        prev = p
    return t


def opponent_path(level, which):
    """Take-off run, a detour bowed to the right of the straight line, the finish, and beyond it a
    loop over the sea back towards the start (the opponents keep flying after the race)."""
    start = racer_start(level, which)
    finish = RACE_FINISH[level]
    lift = (start[0], 160.0, start[2] + 650.0)
    dx, dz = finish[0] - lift[0], finish[2] - lift[2]
    length = math.hypot(dx, dz)
    right = (dz / length, -dx / length)   # to the right of the way to the finish (south-east)

    def path(offset):
        pts = [lift]
        for f, k in ((0.3, 0.8), (0.55, 1.0), (0.8, 0.7)):
            pts.append((lift[0] + dx * f + right[0] * offset * k, 230.0 + 40.0 * which,
                        lift[2] + dz * f + right[1] * offset * k))
        pts.append(finish)
        return pts

    goal = player_time(level) * OPPONENT_MARGIN[which]
    lo, hi = 0.0, 5000.0
    for _ in range(60):
        mid = (lo + hi) / 2
        if opponent_time(level, path(mid), start) < goal:
            lo = mid
        else:
            hi = mid
    pts = path((lo + hi) / 2)
    fx, fy, fz = finish
    ux, uz = dx / length, dz / length
    pts += [(fx + ux * 400, fy, fz + uz * 400), (fx + ux * 400 + right[0] * 900, fy, fz + uz * 400 + right[1] * 900),
            (2400.0, 220.0, -300.0), (1200.0, 200.0, -900.0)]
    return pts


def ring(name, center, yaw, radius, color, tag_root=None, tag_trigger=None):
    inner = radius * 1.7
    torus = obj(f"{name}Torus", components=[C.mesh_renderer(
        {"shape": "torus", "radius": radius, "tubeRadius": radius * 0.12, "segments": 16, "tubeSegments": 6}, color,
        unlit=True)])
    comps, children = [], [torus, C.ring_cue(radius, radius * 0.12)]
    if tag_root:
        comps.append(C.box_collider((inner, inner, 6.0), trigger=True))
    else:
        children.append(obj(f"{name}Trigger", tag=tag_trigger,
                            components=[C.box_collider((inner, inner, 6.0), trigger=True)]))
    return obj(name, tag=tag_root, pos=center, rot=(0, yaw, 0), components=comps, children=children)


def finish_gate(name, center, yaw, width=160.0, height=120.0):
    """Two chequered pylons and a banner; the trigger between them is tagged "Finish"."""
    parts = []
    for side, x in (("Left", -width / 2), ("Right", width / 2)):
        for k in range(6):
            parts.append(W.block(f"{name}{side}{k}", (x, -height / 2 + (k + 0.5) * height / 6, 0),
                                 (6.0, height / 6, 6.0), WHITE if k % 2 == 0 else BLACK, tag=None, collider=False))
    for k in range(10):
        parts.append(W.block(f"{name}Banner{k}", (-width / 2 + (k + 0.5) * width / 10, height / 2 + 4.0, 0),
                             (width / 10, 8.0, 1.0), WHITE if k % 2 == 0 else BLACK, tag=None, collider=False))
    return obj(name, tag="Finish", pos=center, rot=(0, yaw, 0),
               components=[C.box_collider((width - 6.0, height, 30.0), trigger=True)], children=parts)


def race_level(level):
    (sx, sz), _ = race_start(level)
    fx, fy, fz = RACE_FINISH[level]
    yaw = G.yaw_of(fx - sx, fz - sz)
    parts = [ring(f"CourseRing{i + 1}", (sx + (fx - sx) * t, 150.0 + (fy - 150.0) * t, sz + (fz - sz) * t), yaw, 36.0,
                  YELLOW, tag_root="stunt") for i, t in enumerate(RING_AT)]
    parts.append(finish_gate("FinishLine", RACE_FINISH[level], yaw))
    for which in (0, 1):
        pts = opponent_path(level, which)
        parts.append(obj(f"Racer{which + 1}Path", children=[obj(f"wp{i}", pos=p) for i, p in enumerate(pts)]))
    return parts


def craft_model(prefix, color):
    """A small low-poly aeroplane (nose along +z), drawn only."""
    def part(n, c, s, col=color):
        return W.block(f"{prefix}{n}", c, s, col, tag=None, collider=False)
    parts = [
        part("Fuselage", (0, 0, 0), (1.6, 1.6, 9.0)),
        part("Wing", (0, 0, 0.8), (11.0, 0.3, 2.0)),
        part("Tailplane", (0, 0.2, -3.9), (4.0, 0.25, 1.2)),
        part("Fin", (0, 1.2, -3.9), (0.25, 2.2, 1.4)),
        part("Canopy", (0, 0.9, 1.2), (1.0, 0.6, 2.0), W.GLASS),
    ]
    return obj(prefix, children=parts)


RESULT = f"{CANVAS}/RaceResult"
RESULT_IMAGES = [f"{RESULT}/Place{i}/Picture" for i in (1, 2, 3)]
MALE = [f"pilot_male{i}" for i in range(1, 5)]
FEMALE = [f"pilot_female{i}" for i in range(1, 5)]
OPPONENTS = [f"pilot_racer{i}" for i in range(6)]


def race_crafts():
    """craft1 and craft2: the two sets of ten opponents that set-up picks one of each from (each a
    complete opponent with its own looks). Outside the races all of them stay off, so they neither
    show nor touch anything; levels 17 and 18 move the sets to pos[9] and pos[10]."""
    out = []
    for which in (0, 1):
        name = f"Racer{which + 1}"
        lists = {f"wayPoints{level - 14}": [f"Levels/Level{level}/{name}Path/wp{i}"
                                            for i in range(len(opponent_path(level, which)))]
                 for level in (15, 16, 17, 18)}
        racers = []
        for k in range(10):
            model = craft_model(f"{name}Look{k}", RACER_COLOURS[(k + 3 * which) % len(RACER_COLOURS)])
            racers.append(obj(f"{name}Model{k}", tag="racer", active=False, components=[
                C.rigidbody(kinematic=True, gravity=False),
                C.box_collider((11.0, 3.0, 9.0), trigger=True),
                comp("WayPointMovmentAI", minDist=30, **lists,
                     image1Pilot=RESULT_IMAGES[0], image2Pilot=RESULT_IMAGES[1], image3pilot=RESULT_IMAGES[2],
                     imageOfOponentRacer=OPPONENTS, _referenceAllAirCraftCollissionControl=PLAYER),
            ], children=[model]))
        out.append(obj(name, pos=RACER_HOME[which], children=racers))
    return obj("RaceCrafts", children=out)


def race_sets():
    return {"_1st_chainedCraftsChapter2": [f"RaceCrafts/Racer1/Racer1Model{k}" for k in range(10)],
            "_2nd_chainedCraftsChapter2": [f"RaceCrafts/Racer2/Racer2Model{k}" for k in range(10)],
            "craft1": "RaceCrafts/Racer1", "craft2": "RaceCrafts/Racer2", "levelRaceFinish": RESULT}


# ---- Level 8: the information flight above 700 and the jump onto the parking runway.

# The route climbs northwards over the plains first, then turns west above the mountain route and
# back south to the parking airfield, so the climb to 720 is a gentle one (about 10 degrees).
L8_RINGS = ((-250.0, 735.0, 1150.0), (-1450.0, 760.0, 700.0), (-1400.0, 780.0, -250.0))
L8_LEADER_SPEED = 40.0


def level8():
    (sx, _, sz), yaw = W.MARKERS[3]
    parts = []
    pos, heading = (sx, sz), yaw
    for i, p in enumerate(L8_RINGS):
        heading, _, _, _, _ = G.approach(pos, heading, (p[0], p[2]), 320.0)
        parts.append(ring(f"GreenLight{i + 1}", p, heading, 34.0, GREEN, tag_trigger="stunt"))
        pos = (p[0], p[2])
    # The leading craft shows the way: it creeps until the player is near, then speeds up.
    wps = [(sx, 130.0, sz + 700.0), (-900.0, 520.0, 100.0)] + [p for p in L8_RINGS] + [(-1300.0, 760.0, -1300.0)]
    parts.append(obj("LeaderPath", children=[obj(f"wp{i}", pos=p) for i, p in enumerate(wps)]))
    parts.append(obj("Leader", pos=(sx + 20.0, W.DECK + 1.5, sz + 40.0), components=[
        C.rigidbody(kinematic=True, gravity=False),
        C.box_collider((11.0, 3.0, 9.0), trigger=True),
        comp("EnemyCraftRacing", wayPoints=[f"Levels/Level8/LeaderPath/wp{i}" for i in range(len(wps))], minDist=30,
             speed=L8_LEADER_SPEED),
    ], children=[craft_model("LeaderModel", "#5A5A64")]))
    return parts


def parachutist_prefab():
    """The parachutist: a body under a canopy, falling slowly; a sensor under the feet meets the
    runway trigger before the body touches anything."""
    # Unlit: seen from behind and above, most of a lit canopy lies in its own shade.
    canopy = obj("Canopy", pos=(0, 9, 0), components=[C.mesh_renderer(
        {"shape": "sphere", "radius": 6.0, "segments": 12}, ORANGE, unlit=True)], scale=(1.6, 0.45, 1.0))
    camera = obj("JumperCamera", active=False, pos=(0, 12, -30), rot=(20, 0, 0),
                 components=[comp("Camera", fieldOfView=60, nearClipPlane=0.5, farClipPlane=6000, depth=5)])
    lines = [W.block(f"Line{i}", (x, 4.5, 0), (0.08, 8.0, 0.08), WHITE, tag=None, collider=False)
             for i, x in enumerate((-4.0, 4.0))]
    body = [W.block("Body", (0, 0, 0), (0.8, 1.8, 0.5), BLUE, tag=None, collider=False),
            W.block("Head", (0, 1.2, 0), (0.5, 0.5, 0.5), "#F1C296", tag=None, collider=False)]
    feet = obj("Feet", pos=(0, -1.2, 0), components=[C.box_collider((3.0, 1.0, 3.0), trigger=True)])
    return obj("Parachutist", components=[
        C.rigidbody(mass=80.0, drag=0.4, angular_drag=5.0),
        C.box_collider((1.2, 2.0, 1.2)),
        comp("AudioSource", playOnAwake=False, spatialBlend=0),
        comp("ParaGliderOrDestroy", clapSound="coin"),
        comp("parachutecontroller", moveSpeed=22.0),
    ], children=[camera, canopy, feet] + lines + body)


def jump_fields():
    return {"paraGlider": "prefab:Parachutist", "jumpPos": f"{PLAYER}/JumpPos"}


# ---- Level 9: the cargo plane and its drops.

L9_SPEED = 75.0
L9_ALT = 300.0
# A loop over the plains and fields west and north of the home airfield, well inside the hills,
# a drop 3 s after each waypoint.
L9_ROUTE = ((130.0, 260.0, 600.0), (-150.0, L9_ALT, 1000.0), (-600.0, L9_ALT, 1050.0), (-1000.0, L9_ALT, 850.0),
            (-1300.0, L9_ALT, 450.0), (-1350.0, L9_ALT, 0.0), (-1250.0, L9_ALT, -450.0), (-900.0, L9_ALT, -750.0),
            (-450.0, L9_ALT, -800.0), (-100.0, L9_ALT, -550.0), (150.0, L9_ALT, -150.0), (300.0, L9_ALT, 250.0),
            (250.0, L9_ALT, 550.0))


def level9():
    parts = [obj("CargoPath", children=[obj(f"wp{i}", pos=p) for i, p in enumerate(L9_ROUTE)])]
    hull = [W.block(f"Cargo{n}", c, s, "#8D99AE", tag=None, collider=False) for n, c, s in (
        ("Fuselage", (0, 0, 0), (5.0, 5.0, 30.0)), ("Wing", (0, 1.5, 2.0), (44.0, 0.8, 6.0)),
        ("Tailplane", (0, 2.0, -13.0), (14.0, 0.6, 3.5)), ("Fin", (0, 5.0, -13.0), (0.6, 7.0, 4.0)))]
    parts.append(obj("CargoPlane", pos=(130.0, 220.0, 200.0), components=[
        C.rigidbody(kinematic=True, gravity=False),
        C.box_collider((44.0, 6.0, 30.0), trigger=True),
        comp("EnemyCraftRacing", wayPoints=[f"Levels/Level9/CargoPath/wp{i}" for i in range(len(L9_ROUTE))],
             minDist=30, speed=L9_SPEED, balloonObjectThrown="prefab:CargoDrop"),
    ], children=hull))
    return parts


def cargo_drop_prefab():
    """A crate under a small parachute: it sinks about 10 units/s and is lost on the ground."""
    return obj("CargoDrop", tag="stunt", components=[
        C.rigidbody(mass=5.0, drag=1.0, angular_drag=5.0),
        C.box_collider((36.0, 30.0, 36.0), trigger=True),
        comp("DestroySelf"),
    ], children=[
        W.block("Crate", (0, 0, 0), (3.0, 3.0, 3.0), "#A0522D", tag=None, collider=False),
        obj("DropCanopy", pos=(0, 6, 0), scale=(1.0, 0.5, 1.0),
            components=[C.mesh_renderer({"shape": "sphere", "radius": 4.0, "segments": 10}, YELLOW, unlit=True)]),
    ])


# ---- Coin levels 10 and 40, spawned templates.

def coin(name, pos=None, active=True, yaw=0.0):
    """A coin facing the way it is flown through (its forward axis)."""
    return obj(name, tag="stunt", pos=pos, rot=(0, yaw, 0), active=active, components=[
        C.box_collider((44.0, 44.0, 16.0), trigger=True),
    ], children=[obj(f"{name}Disc", rot=(90, 0, 0), components=[
        C.mesh_renderer({"shape": "cylinder", "radius": 10.0, "height": 1.6, "segments": 20}, YELLOW, unlit=True)])])


def fuel_can(name, pos=None, active=True, yaw=0.0):
    return obj(name, tag="fuel", pos=pos, rot=(0, yaw, 0), active=active, components=[
        C.box_collider((44.0, 44.0, 20.0), trigger=True),
    ], children=[W.block(f"{name}Can", (0, 0, 0), (8.0, 11.0, 4.5), "#E63946", tag=None, collider=False),
                 W.block(f"{name}Cap", (2.0, 6.6, 0), (1.8, 2.2, 1.8), BLACK, tag=None, collider=False)])


def bird(name):
    wings = [W.block(f"{name}Wing{s}", (x, 0.4, 0), (3.5, 0.2, 1.2), "#3A3A3A", tag=None, collider=False,
                     rot=(0, 0, r)) for s, x, r in (("L", -1.8, 15), ("R", 1.8, -15))]
    return obj(name, tag="enemy", components=[C.box_collider((6.0, 3.0, 4.0), trigger=True)],
               children=[W.block(f"{name}Body", (0, 0, 0), (1.0, 1.0, 2.4), "#3A3A3A", tag=None, collider=False)] + wings)


def spawned(template):
    template.setdefault("components", []).append(comp("DestroySelf"))
    return template


# Level 10: rows of coins along the four sides of a circuit over the fields west of the home
# airfield (about 6.6 km a lap), flown anticlockwise from the strip: north along the airfield,
# west, south and east again. The corners are left free for the turns; two rows hold a fuel can.
L10_CORNERS = ((200.0, 1000.0), (-1400.0, 1000.0), (-1400.0, -700.0), (200.0, -700.0))
L10_CORNER_GAP = 350.0
L10_SPACING = 110.0
L10_ALT = 230.0
L10_FIRST_Z = 100.0     # the first coins north of the strip, low enough after the take-off
L10_FUEL_AT = (10, 24)  # which items are fuel cans


def level10_items():
    """(position, yaw) of every coin and can, in the order they are flown."""
    out = []
    sides = ((L10_CORNERS[3], L10_CORNERS[0]), (L10_CORNERS[0], L10_CORNERS[1]), (L10_CORNERS[1], L10_CORNERS[2]),
             (L10_CORNERS[2], L10_CORNERS[3]))
    for n, ((x0, z0), (x1, z1)) in enumerate(sides):
        length = math.hypot(x1 - x0, z1 - z0)
        ux, uz = (x1 - x0) / length, (z1 - z0) / length
        yaw = G.yaw_of(ux, uz)
        start = L10_CORNER_GAP if n else L10_FIRST_Z - z0
        d = start
        while d <= length - L10_CORNER_GAP:
            alt = min(L10_ALT, 140.0 + 0.18 * (d - start)) if n == 0 else L10_ALT
            out.append(((x0 + ux * d, alt, z0 + uz * d), yaw))
            d += L10_SPACING
    return out


def level10():
    parts = []
    for i, (p, yaw) in enumerate(level10_items()):
        parts.append(fuel_can(f"Fuel{i}", p, yaw=yaw) if i in L10_FUEL_AT else coin(f"Coin{i}", p, yaw=yaw))
    return parts


def level40_fuel():
    """The cans that level 40 switches on: ahead of the carrier along its first stretch."""
    cx, cz = W.CARRIER
    return obj("Level40Fuel", active=False, children=[
        fuel_can(f"Can{i}", (cx + dx, 200.0, cz + dz)) for i, (dx, dz) in enumerate(((0, 1400), (-600, 2600), (600, 3000)))])


def level40():
    cx, cz = W.CARRIER
    return [coin(f"Coin{i}", (cx + 300.0 * math.sin(i * 0.5), 180.0 + 6.0 * i, cz + 700.0 + 200.0 * i))
            for i in range(8)]


# ---- Level 39: the endless chain of checkpoints at 290.

L39_FIRST = (W.CARRIER[0] - 100.0, 290.0, W.CARRIER[1] + 1300.0)
L39_SECOND = (400.0, 290.0, 900.0)


def checkpoint(name, pos=None, active=True):
    """A checkpoint: a blue ring round a trigger that takes the craft from any side."""
    return obj(name, tag="stunt", pos=pos, active=active, components=[
        C.box_collider((70.0, 70.0, 70.0), trigger=True),
    ], children=[obj(f"{name}Ring", components=[C.mesh_renderer(
        {"shape": "torus", "radius": 34.0, "tubeRadius": 4.0, "segments": 20, "tubeSegments": 6}, BLUE, unlit=True)]),
        obj(f"{name}Beam", pos=(0, -100.0, 0), components=[C.mesh_renderer(
            {"shape": "cylinder", "radius": 1.5, "height": 200.0, "segments": 6}, YELLOW, unlit=True)])])


def level39():
    return [checkpoint("Checkpoint", L39_FIRST)]


# ---- Balloon levels 35-38.

def balloon_prefab():
    """A parachute with its load: the canopy and the load are trigger children tagged "stunt"; each
    carries DestroySelf, which removes the whole parachute after 12 s."""
    canopy = obj("Canopy", tag="stunt", pos=(0, 12, 0), components=[
        C.box_collider((34.0, 16.0, 34.0), trigger=True), comp("DestroySelf")], children=[
        obj("CanopyShape", scale=(1.0, 0.5, 1.0), components=[
            C.mesh_renderer({"shape": "sphere", "radius": 14.0, "segments": 14}, "#E84A5F", unlit=True)])])
    load = obj("Load", tag="stunt", components=[C.box_collider((14.0, 14.0, 14.0), trigger=True), comp("DestroySelf")],
               children=[W.block("LoadBox", (0, 0, 0), (4.0, 4.0, 4.0), YELLOW, tag=None, collider=False)])
    return obj("Balloon", children=[canopy, load])


# ---- Hooks for the scene.

CONTENT = {8: level8, 9: level9, 10: level10, 15: lambda: race_level(15), 16: lambda: race_level(16),
           17: lambda: race_level(17), 18: lambda: race_level(18), 39: level39, 40: level40}


def craft_components():
    """What the player craft carries for these levels."""
    return [
        comp("CatchBalloons", balloonOrPerachute="prefab:Balloon", circleSound="coin"),
        comp("LevelCoinsCollection", fuelCoinsBird=["prefab:Coin", "prefab:FuelCan", "prefab:Coin", "prefab:FuelCan",
                                                    "prefab:Bird"]),
    ]


def contact_fields():
    """The contact rules' references for these levels."""
    return {
        "imageRacePosition": RESULT_IMAGES[0], "image2Pilot2": RESULT_IMAGES[1], "image3Pilot3": RESULT_IMAGES[2],
        "imagesRacingPilot": MALE, "imagesFemalePilot": FEMALE, "imageOfOponentRacer": OPPONENTS,
        "CheckPointPrefab": "prefab:Checkpoint", "checkPositionForward": list(L39_SECOND),
        "level10Fuel": "Level40Fuel",
    }


def scene_objects():
    return [race_crafts(), level40_fuel()]


def prefabs():
    return {"Balloon": balloon_prefab(), "Coin": spawned(coin("Coin")), "FuelCan": spawned(fuel_can("FuelCan")),
            "Bird": spawned(bird("Bird")), "Checkpoint": checkpoint("Checkpoint"), "CargoDrop": cargo_drop_prefab(),
            "Parachutist": parachutist_prefab()}


def player_children():
    # Where the parachutist leaves the craft: under and behind the cockpit.
    return [obj("JumpPos", pos=(0, -5.0, -4.0))]


def canvas_panels(ui, at, image, label, panel_colour, accent):
    """The race result (levels 15-18): three places down the left edge, shown with the end panel;
    and the cover that keeps the flight controls from the player after the jump (level 8)."""
    places = []
    for i, (text, key) in enumerate((("1st", "race_first"), ("2nd", "race_second"), ("3rd", "race_third"))):
        places.append(ui(f"Place{i + 1}", at((0.5, 1), (180, 118), (0, -54 - i * 126), (0.5, 1)), [
            image(panel_colour, "generated:rounded", imageType="Sliced")], children=[
            ui("Picture", at((0, 0.5), (96, 96), (10, 0), (0, 0.5)), [image([1, 1, 1, 1], "pilot_racer0",
                                                                            preserveAspect=True)]),
            ui("Place", at((1, 0.5), (70, 60), (-6, 0), (1, 0.5)), label(text, 30, key=key, color=accent, bold=True)),
        ]))
    result = ui("RaceResult", at((0, 0.5), (200, 440), (20, 0), (0, 0.5)),
                [image([0.07, 0.10, 0.18, 0.94], "generated:rounded", imageType="Sliced")], children=[
                    ui("Title", at((0.5, 1), (200, 44), (0, -6), (0.5, 1)),
                       label("Race Result", 24, key="race_result", color=accent, bold=True))] + places,
                active=False)
    block = ui("PanelBlockControls", at((0, 0), (1280, 720), (0, 0), (0, 0)), [image([0, 0, 0, 0])], active=False)
    return [result, block]
