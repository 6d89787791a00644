"""What each level root holds. Targets are placed as flight paths: each target faces the way a
craft arrives from the previous one (a level turn of DESIGN_RADIUS, then straight on), so the
guidance arrow, the target's opening and the player's turn agree."""
import math

import components as C
import levels_race
import geometry as G
import levels_strike
import world as W
from scene import obj

DESIGN_RADIUS = 320.0   # turn radius of a craft at cruise (about 140 units/s at 25 deg/s)

YELLOW = "#FFD23F"      # rings: yellow and round
BLUE = "#2D7FF9"        # cages and tunnels: blue and square
WHITE = "#F4F4F0"
BLACK = "#1E1E24"
RED = "#D7263D"


def route(start, start_yaw, points):
    """Yaws of targets at `points` (x, y, z) flown in order from `start` (x, z)."""
    yaws = []
    pos, yaw = start, start_yaw
    for x, _, z in points:
        yaw, _, _, _, _ = G.approach(pos, yaw, (x, z), DESIGN_RADIUS)
        yaws.append(yaw)
        pos = (x, z)
    return yaws


def ring(name, center, yaw, radius, color, tag_root=None, tag_trigger=None):
    """A ring: a torus with a square trigger filling its opening. With tag_root the ring itself is
    the target (the trigger sits on it); with tag_trigger a child trigger is, and the ring is its
    parent (levels whose rule removes the parent)."""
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


def frame_box(name, width, height, depth, bar, color, tag="environment"):
    """The twelve edges of a box as solid bars."""
    hw, hh, hd = width / 2, height / 2, depth / 2
    bars = []
    i = 0
    for y in (-hh, hh):
        for x in (-hw, hw):
            bars.append(W.block(f"{name}Bar{i}", (x, y, 0), (bar, bar, depth + bar), color, tag=tag))
            i += 1
    for y in (-hh, hh):
        for z in (-hd, hd):
            bars.append(W.block(f"{name}Bar{i}", (0, y, z), (width + bar, bar, bar), color, tag=tag))
            i += 1
    for x in (-hw, hw):
        for z in (-hd, hd):
            bars.append(W.block(f"{name}Bar{i}", (x, 0, z), (bar, height + bar, bar), color, tag=tag))
            i += 1
    return bars


def cage(name, center, yaw, width=60.0, height=50.0, depth=40.0):
    """A cage: solid bars that crash the craft, and two trigger planes inside it (entry and exit)
    whose parent is removed when one is flown through."""
    parts = frame_box(name, width, height, depth, 3.0, BLUE)
    for label, z in (("Entry", -depth / 2 + 2.0), ("Exit", depth / 2 - 2.0)):
        parts.append(obj(f"{name}{label}", tag="stunt", pos=(0, 0, z),
                         components=[C.box_collider((width - 6.0, height - 6.0, 4.0), trigger=True)]))
    return obj(name, pos=center, rot=(0, yaw, 0), children=parts)


def tunnel(name, center, yaw, width=70.0, height=50.0, length=90.0):
    """A tunnel: floor, roof and walls that crash the craft, yellow bands at the mouths, and two
    trigger planes inside whose parent is removed when one is flown through."""
    t = 3.0
    parts = [
        W.block(f"{name}Floor", (0, -height / 2, 0), (width + 2 * t, t, length), BLUE),
        W.block(f"{name}Roof", (0, height / 2, 0), (width + 2 * t, t, length), BLUE),
        W.block(f"{name}Left", (-width / 2, 0, 0), (t, height, length), BLUE),
        W.block(f"{name}Right", (width / 2, 0, 0), (t, height, length), BLUE),
    ]
    for mouth, z in (("Front", -length / 2), ("Back", length / 2)):
        for band, y in (("Top", height / 2 + 0.2), ("Bottom", -height / 2 - 0.2)):
            parts.append(obj(f"{name}{mouth}Band{band}", pos=(0, y, z), components=[
                C.mesh_renderer(C.box_mesh((width + 2 * t + 0.4, t + 0.4, 6.0)), YELLOW, unlit=True)]))
    for label, z in (("Entry", -length / 2 + 8.0), ("Exit", length / 2 - 8.0)):
        parts.append(obj(f"{name}{label}", tag="stunt", pos=(0, 0, z),
                         components=[C.box_collider((width - 4.0, height - 4.0, 4.0), trigger=True)]))
    return obj(name, pos=center, rot=(0, yaw, 0), children=parts)


def finish_gate(name, center, yaw, width=140.0, height=110.0):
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
               components=[C.box_collider((width - 6.0, height, 10.0), trigger=True)], children=parts)


def craft_model(prefix, color):
    """A small low-poly aeroplane (nose along +z), drawn only."""
    def part(n, c, s, col=color):
        return W.block(f"{prefix}{n}", c, s, col, tag=None, collider=False)
    return [
        part("Fuselage", (0, 0, 0), (1.6, 1.6, 9.0)),
        part("Wing", (0, 0, 0.8), (11.0, 0.3, 2.0)),
        part("Tailplane", (0, 0.2, -3.9), (4.0, 0.25, 1.2)),
        part("Fin", (0, 1.2, -3.9), (0.25, 2.2, 1.4)),
        part("Canopy", (0, 0.9, 1.2), (1.0, 0.6, 2.0), W.GLASS),
    ]


# Targets are drawn unlit so that their colour stays what it is under every level's sky.

# ---- Level 1: take off and fly through two checkpoint rings.
L1_RINGS = ((130.0, 135.0, 760.0), (620.0, 175.0, 1330.0))


def level1():
    start, yaw = W.MARKERS[0]
    yaws = route((start[0], start[2]), yaw, L1_RINGS)
    rings = [ring(f"Ring{i + 1}", p, y, 34.0, YELLOW, tag_root="RingsCheckPoints")
             for i, (p, y) in enumerate(zip(L1_RINGS, yaws))]
    return rings


# ---- Level 2: two cages.
L2_CAGES = ((130.0, 140.0, 700.0), (-1050.0, 170.0, 950.0))


def level2():
    start, yaw = W.MARKERS[0]
    yaws = route((start[0], start[2]), yaw, L2_CAGES)
    return [cage(f"Cage{i + 1}", p, y) for i, (p, y) in enumerate(zip(L2_CAGES, yaws))]


# ---- Level 3: race along the coast to a finish gate in the northern bay.
L3_FINISH = (1850.0, 140.0, 3000.0)   # 600 m short of the islands that close the bay
L3_RING_AT = (0.3, 0.55, 0.8)         # rings along the straight line from the start to the finish
L3_OPPONENT_START = (130.0, W.DECK + 1.5, -300.0)
L3_OPPONENT_SPEED = 84.0              # units/s: at the finish about 51 s after the clock starts


def level3_course():
    (sx, _, sz), _ = W.MARKERS[1]
    fx, fy, fz = L3_FINISH
    rings = []
    for t, y in zip(L3_RING_AT, (150.0, 150.0, 140.0)):
        rings.append((sx + (fx - sx) * t, y, sz + (fz - sz) * t))
    return rings


def level3_waypoints():
    rings = level3_course()
    fx, fy, fz = L3_FINISH
    out = [(130.0, W.DECK + 2.0, -60.0), (150.0, 120.0, 380.0)]
    out += rings
    out += [L3_FINISH, (fx + 150.0, fy + 10.0, fz + 180.0)]
    # After the race the opponent keeps flying a wide loop over the sea back to the runway.
    out += [(2650.0, 220.0, 3000.0), (2850.0, 220.0, 1400.0), (2600.0, 200.0, -600.0), (1500.0, 180.0, -1350.0),
            (600.0, 150.0, -1000.0), (130.0, 100.0, -700.0), (130.0, W.DECK + 2.0, -400.0)]
    return out


def level3():
    (sx, _, sz), syaw = W.MARKERS[1]
    rings = level3_course()
    finish_yaw = G.yaw_of(L3_FINISH[0] - sx, L3_FINISH[2] - sz)
    parts = [ring(f"CourseRing{i + 1}", p, finish_yaw, 36.0, YELLOW, tag_root="stunt") for i, p in enumerate(rings)]
    parts.append(finish_gate("FinishLine", L3_FINISH, finish_yaw))
    wps = level3_waypoints()
    parts.append(obj("OpponentPath", children=[obj(f"wp{i}", pos=p) for i, p in enumerate(wps)]))
    paths = [f"Levels/Level3/OpponentPath/wp{i}" for i in range(len(wps))]
    opponent = obj("Opponent", tag="racer", pos=L3_OPPONENT_START,
                   components=[C.rigidbody(kinematic=True, gravity=False),
                               C.box_collider((11.0, 3.0, 9.0), trigger=True),
                               C.comp("EnemyCraftRacing", wayPoints=paths, minDist=25, speed=L3_OPPONENT_SPEED,
                                      rand=False, go=True)],
                   children=craft_model("Opponent", RED))
    parts.append(opponent)
    return parts


# ---- Level 6: five tunnels round the airfield, then the emergency landing.
L6_TUNNELS = ((230.0, 140.0, 760.0), (-650.0, 170.0, 1150.0), (-1500.0, 185.0, 300.0),
              (-1250.0, 160.0, -950.0), (-120.0, 125.0, -1180.0))


def level6():
    start, yaw = W.MARKERS[1]
    yaws = route((start[0], start[2]), yaw, L6_TUNNELS)
    parts = [tunnel(f"Tunnel{i + 1}", p, y) for i, (p, y) in enumerate(zip(L6_TUNNELS, yaws))]
    # The landing marker on the home runway (removed when the landing succeeds).
    flag = obj("LandingFlag", pos=(175.0, W.DECK, -300.0), children=[
        W.block("LandingFlagPole", (0, 9.0, 0), (0.6, 18.0, 0.6), WHITE, tag=None, collider=False),
        W.block("LandingFlagCloth", (0, 15.5, 3.0), (0.2, 4.0, 6.0), "#FF7F11", tag=None, collider=False),
    ])
    parts.append(flag)
    return parts


CONTENT = {1: level1, 2: level2, 3: level3, 6: level6, **levels_race.CONTENT}
CONTENT.update(levels_strike.CONTENT)


def level_roots():
    import levels_stunt  # the stunt, parking and calligraphy levels; it builds on this module
    content = {**CONTENT, **levels_stunt.CONTENT}
    roots = []
    for n in range(1, 41):
        build = content.get(n)
        roots.append(obj(f"Level{n}", active=False, children=build() if build else None))
    roots.append(levels_stunt.show_pose())
    return obj("Levels", children=roots)


def course_length(start, start_yaw, points, radius=DESIGN_RADIUS):
    """Length of the flown path through the points (turns and straights, climb included)."""
    pos, yaw, total = start, start_yaw, 0.0
    prev_y = None
    for x, y, z in points:
        yaw, arc, straight, _, _ = G.approach(pos, yaw, (x, z), radius)
        flat = arc + straight
        climb = 0.0 if prev_y is None else y - prev_y
        total += math.hypot(flat, climb)
        pos, prev_y = (x, z), y
    return total
