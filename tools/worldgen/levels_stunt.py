"""The star figures of level 7 and the calligraphy levels 31-34, the craft-carried rings and cages
of the stunt levels 23-26 and the sinking boats and parking bay of the parking levels 27-30.

Calligraphy: ten stars (tag "stunt", the trigger on the star itself, since the rule removes the
object flown through) lie on a figure drawn flat in the air over the bay east of the coast; the
coloured smoke the craft trails draws the figure as the player follows the arrow. Each star faces
the way the figure runs through it. The finished figure (`level27Infinity` ... `level30Heart`,
and level 7's show `SGSshowOff`) is a chain of bright puffs along the whole curve, switched on
when the tenth star is taken; the craft is then moved to the show pose south of the figures and
flies towards them for the 17 s of the show.

Stunt: each ring or cage hangs under a craft (`EnemyCraftRacing` as a plain waypoint mover, so it
sets off when the player first opens the throttle) on a closed path; the trigger children are
tagged "RingsCheckPoints" and their parent, the ring or cage, is removed when one is flown
through while the craft flies on. Levels 25 and 26 fly their crafts in one file along one path.

Parking: sinking boats at sea (tag "stunt" on a trigger above each boat, whose parent is the boat)
and, in 28-30, a parking bay at the south end of the parking runway whose "Finish" trigger the
bay's `ParkingPointer` switches on once every boat is rescued, so the arrow leads to the boats
first and then to the bay."""
import math

import components as C
import geometry as G
import levels as L
import terrain as T
import world as W
from scene import comp, obj, vec

STAR_GOLD = "#FFD23F"
STAR_TRIGGER = 40.0
PUFF_COLOURS = ("#FF4F79", "#FFB447", "#FFE14D", "#7BE05C", "#3FC1FF", "#8C7BFF")

# The figures lie over the bay east of the coast, around this point; every level that draws one
# starts on the home airfield heading north.
FIGURE_CENTRE = (1300.0, 340.0, 300.0)
# The show pose: south of the figures and above them, looking north, so that the 17 s of the
# closing show fly the craft towards the finished figure.
SHOW_POSE = ((1300.0, 620.0, -2300.0), 0.0)
FIRST_STAR_DISTANCE = 1200.0   # from the start marker: room to take off and climb to the figure


def closed_curve(fn, samples):
    return [fn(2 * math.pi * i / samples) for i in range(samples)]


def infinity(t):
    a = 1300.0
    d = 1 + math.sin(t) ** 2
    return a * math.cos(t) / d, a * math.sin(t) * math.cos(t) / d


def heart(t):
    s = 72.0
    x = 16 * math.sin(t) ** 3
    z = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
    return s * x, s * (z + 2.5)


def ellipse(rx, rz):
    return lambda t: (rx * math.cos(t), rz * math.sin(t))


def star_outline():
    """The ten corners of a five-pointed star, a tip pointing north."""
    out = []
    for k in range(10):
        r = 1250.0 if k % 2 == 0 else 640.0
        a = math.radians(90 - 36 * k)
        out.append((r * math.cos(a), r * math.sin(a) - 50.0))
    return out


# The letter A: up the left leg, over the apex, down the right leg, then the cross bar from
# right to left.
LETTER_A_STARS = ((-800.0, -1100.0), (-533.0, -367.0), (-267.0, 367.0), (0.0, 1100.0), (267.0, 367.0),
                  (533.0, -367.0), (800.0, -1100.0), (330.0, -250.0), (0.0, -250.0), (-330.0, -250.0))
LETTER_A_SHIFT = 1300.0
LETTER_A_STROKES = (((-800.0, -1100.0), (0.0, 1100.0), (800.0, -1100.0)), ((491.0, -250.0), (-491.0, -250.0)))


def polyline_samples(points, spacing):
    out = []
    for (ax, az), (bx, bz) in zip(points, points[1:]):
        n = max(1, int(math.hypot(bx - ax, bz - az) // spacing))
        out += [(ax + (bx - ax) * i / n, az + (bz - az) * i / n) for i in range(n)]
    out.append(points[-1])
    return out


def star_marker(name, pos, yaw):
    """A gold five-armed star that turns slowly, inside a cube trigger tagged "stunt"."""
    arms = []
    for k in range(5):
        a = 72.0 * k
        dx, dy = math.sin(math.radians(a)), math.cos(math.radians(a))
        arms.append(obj(f"{name}Arm{k}", pos=(dx * 5.5, dy * 5.5, 0), rot=(0, 0, -a),
                        components=[C.mesh_renderer({"shape": "cone", "radius": 3.2, "height": 11.0, "segments": 4},
                                                    STAR_GOLD, unlit=True)]))
    arms.append(obj(f"{name}Heart", components=[C.mesh_renderer({"shape": "sphere", "radius": 3.4}, "#FFF3B0",
                                                                unlit=True)]))
    spin = comp("Animator", states=[{"name": "Turn", "spin": vec((0, 0, 40))}], applyRootMotion=False)
    body = obj(f"{name}Body", components=[spin], children=arms)
    return obj(name, tag="stunt", pos=pos, rot=(0, yaw, 0),
               components=[C.box_collider((STAR_TRIGGER, STAR_TRIGGER, STAR_TRIGGER), trigger=True)], children=[body])


def best_order(start, start_yaw, points, closed=True):
    """The rotation and direction of a closed figure's points that the craft flies shortest from
    the start marker (a fixed stroke order when the figure is open)."""
    if not closed:
        return list(points)
    best, best_len = None, None
    for direction in (1, -1):
        seq = points[::direction]
        for k in range(len(seq)):
            order = seq[k:] + seq[:k]
            # The first star lies ahead and far enough for the climb after the take-off.
            fx, _, fz = order[0]
            ahead = abs(G.wrap(G.yaw_of(fx - start[0], fz - start[1]) - start_yaw)) < 75
            if not ahead or math.hypot(fx - start[0], fz - start[1]) < FIRST_STAR_DISTANCE:
                continue
            length = L.course_length(start, start_yaw, order)
            if best_len is None or length < best_len:
                best, best_len = order, length
    return best


def figure_level(prefix, marker, corners, curve, height_wave=25.0, closed=True, shift=0.0):
    """Ten stars at the corners (figure coordinates around FIGURE_CENTRE, moved `shift` north), in
    flying order, and the finished figure as puffs along the curve (authored off)."""
    cx, cy, cz = FIGURE_CENTRE
    cz += shift
    (sx, _, sz), syaw = W.MARKERS[marker]
    pts = [(cx + x, cy + height_wave * math.sin(i * 1.3), cz + z) for i, (x, z) in enumerate(corners)]
    pts = best_order((sx, sz), syaw, pts, closed)
    yaws = L.route((sx, sz), syaw, pts)
    # A star faces the way the figure runs on through it (the last one: the way it was reached).
    stars = []
    for i, p in enumerate(pts):
        if i + 1 < len(pts) or closed:
            nx, _, nz = pts[(i + 1) % len(pts)]
            px, _, pz = pts[i - 1]
            yaw = G.yaw_of(nx - px, nz - pz)
        else:
            yaw = yaws[i]
        stars.append(star_marker(f"Star{i + 1}", p, yaw))
    puffs = []
    for i, (x, z) in enumerate(curve):
        puffs.append(obj(f"Puff{i}", pos=(cx + x, cy, cz + z), components=[
            C.mesh_renderer({"shape": "sphere", "radius": 14.0}, PUFF_COLOURS[i % len(PUFF_COLOURS)], unlit=True)]))
    figure = obj(f"{prefix}Figure", active=False, children=puffs)
    return stars, figure, pts


def fireworks(name, pos, colour, seed):
    burst = comp("ParticleSystem", looping=True, playOnAwake=True, duration=1.6, startLifetime=1.5, startSpeed=45,
                 startSize=5, endSize=2, startColor=colour, burstCount=70, emissionRate=0, maxParticles=140,
                 shapeAngle=180, gravityModifier=0.25, fadeOut=True, additive=True, simulationSpace=1, seed=seed)
    return obj(name, pos=pos, components=[burst])


# ---- Level 7: ten stars round an oval over the coast; the show adds fireworks.

def level7():
    curve = closed_curve(ellipse(1000.0, 700.0), 80)
    corners = closed_curve(ellipse(1000.0, 700.0), 10)
    stars, figure, pts = figure_level("Level7", 0, corners, curve)
    cx, cy, cz = FIGURE_CENTRE
    colours = ([1, 0.3, 0.5, 1], [1, 0.85, 0.2, 1], [0.3, 0.8, 1, 1], [0.5, 1, 0.4, 1])
    show = [figure]
    for i, (x, z) in enumerate(closed_curve(ellipse(1000.0, 700.0), 8)):
        show.append(fireworks(f"Firework{i}", (cx + x, cy + 120, cz + z), colours[i % 4], 70 + i))
    for s in show[1:]:
        s["active"] = False
    return stars + [obj("Show", children=show)]


def calligraphy(level):
    if level == 31:
        corners = closed_curve(infinity, 10)
        curve = closed_curve(infinity, 90)
        return figure_level("Infinity", 1, corners, curve)
    if level == 32:
        corners = star_outline()
        curve = polyline_samples(corners + corners[:1], 110.0)
        return figure_level("Star", 0, corners, curve)
    if level == 33:
        curve = []
        for stroke in LETTER_A_STROKES:
            curve += polyline_samples(list(stroke), 110.0)
        # Its stroke starts at the foot of the left leg, so the letter stands further north.
        return figure_level("LetterA", 1, LETTER_A_STARS, curve, closed=False, shift=LETTER_A_SHIFT)
    corners = [heart(math.pi / 10 + k * math.pi / 5) for k in range(10)]
    curve = closed_curve(heart, 90)
    return figure_level("Heart", 1, corners, curve)


def calligraphy_level(level):
    stars, figure, _ = calligraphy(level)
    return stars + [figure]


# ---- Levels 23-26: rings and cages carried by crafts.

CARRIER_SPEED = 55.0
CHAIN_SPEED = 60.0
CARRIED_RING_RADIUS = 30.0
HANG = 26.0          # the ring's or cage's centre below the carrying craft


def carrier_body(prefix, colour):
    """A carrying craft three times the size of a small plane, drawn only."""
    return obj(f"{prefix}Body", pos=(0, 0, 0), scale=3.0, children=L.craft_model(prefix, colour))


def cables(prefix, top):
    out = []
    for side, x in (("Left", -6.0), ("Right", 6.0)):
        length = HANG - top
        out.append(W.block(f"{prefix}Cable{side}", (x, -length / 2 - 1.0, 0), (0.5, length, 0.5), "#2E2E33",
                           tag=None, collider=False))
    return out


def carried_ring(name):
    r = CARRIED_RING_RADIUS
    inner = r * 1.6
    torus = obj(f"{name}Torus", components=[C.mesh_renderer(
        {"shape": "torus", "radius": r, "tubeRadius": r * 0.12, "segments": 16, "tubeSegments": 6}, L.YELLOW,
        unlit=True)])
    # A deep trigger: the ring moves, so a craft overtaking it spends longer inside.
    trigger = obj(f"{name}Trigger", tag="RingsCheckPoints",
                  components=[C.box_collider((inner, inner, 14.0), trigger=True)])
    return obj(name, pos=(0, -HANG, 0), children=[torus, trigger])


def carried_cage(name, width=84.0, height=64.0, depth=36.0):
    parts = L.frame_box(name, width, height, depth, 2.5, L.BLUE)
    for label, z in (("Entry", -depth / 2 + 3.0), ("Exit", depth / 2 - 3.0)):
        parts.append(obj(f"{name}{label}", tag="RingsCheckPoints", pos=(0, 0, z),
                         components=[C.box_collider((width - 6.0, height - 6.0, 6.0), trigger=True)]))
    return obj(name, pos=(0, -HANG - height / 2 + 30.0, 0), children=parts)


def rounded_loop(corners, radius, height, spacing=100.0):
    """A closed path through the corners of a convex polygon (counter-clockwise), its corners
    rounded with the given radius, as waypoints about `spacing` apart."""
    n = len(corners)
    pts = []
    for i in range(n):
        p0, p1, p2 = corners[i - 1], corners[i], corners[(i + 1) % n]
        a = math.atan2(p0[1] - p1[1], p0[0] - p1[0])
        b = math.atan2(p2[1] - p1[1], p2[0] - p1[0])
        turn = abs(G.wrap(math.degrees(b - a)))
        half = math.radians(turn) / 2
        cut = radius / math.tan(half)
        ax, az = p1[0] + math.cos(a) * cut, p1[1] + math.sin(a) * cut
        bx, bz = p1[0] + math.cos(b) * cut, p1[1] + math.sin(b) * cut
        # Straight from the previous corner's exit to this corner's entry, then the arc.
        pts.append(("in", (ax, az)))
        bis = (a + b) / 2
        dist = radius / math.sin(half)
        ox, oz = p1[0] + math.cos(bis) * dist, p1[1] + math.sin(bis) * dist
        a0 = math.atan2(az - oz, ax - ox)
        a1 = math.atan2(bz - oz, bx - ox)
        sweep = G.wrap(math.degrees(a1 - a0))
        steps = max(2, int(abs(sweep) // 5))
        for k in range(1, steps + 1):
            ang = a0 + math.radians(sweep) * k / steps
            pts.append(("arc", (ox + radius * math.cos(ang), oz + radius * math.sin(ang))))
    out = []
    for i, (kind, p) in enumerate(pts):
        if kind == "in" and out:
            qx, qz = out[-1]
            seg = math.hypot(p[0] - qx, p[1] - qz)
            k = int(seg // spacing)
            for j in range(1, k):
                out.append((qx + (p[0] - qx) * j / k, qz + (p[1] - qz) * j / k))
        out.append(p)
    return [(x, height, z) for x, z in out]


def carrier(level, name, path, start_index, start_pos, payload, colour, speed):
    root = f"Levels/Level{level}"
    wp_paths = [f"{root}/{name}Path/wp{i}" for i in range(len(path))]
    nxt = path[start_index]
    yaw = G.yaw_of(nxt[0] - start_pos[0], nxt[2] - start_pos[2])
    craft = obj(name, pos=start_pos, rot=(0, yaw, 0),
                components=[comp("EnemyCraftRacing", wayPoints=wp_paths, num=start_index, minDist=20,
                                 speed=speed, rand=False, go=True)],
                children=[carrier_body(name, colour)] + cables(name, 12.0 if "Cage" in payload["name"] else 4.0) +
                [payload])
    waypoints = obj(f"{name}Path", children=[obj(f"wp{i}", pos=p) for i, p in enumerate(path)])
    return craft, waypoints


CARRIER_COLOURS = ("#D7263D", "#F4F4F0", "#FF8C42", "#7BC950", "#29B6F6", "#F2C14E", "#B07BFF")

# Levels 23 and 24: each craft flies its own racetrack (two long straights joined by wide turns)
# over the plains and the coast, in the order the arrow takes them; a player catches it on a
# straight. (centre x, z, half length x, half width z, height, start phase in turns)
L23_LOOPS = ((300.0, 850.0, 650.0, 280.0, 330.0, 0.0), (-900.0, 300.0, 550.0, 280.0, 340.0, 0.3),
             (-450.0, -800.0, 650.0, 280.0, 360.0, 0.55))
L24_LOOPS = ((300.0, 850.0, 700.0, 300.0, 330.0, 0.0), (-900.0, 300.0, 600.0, 300.0, 340.0, 0.3),
             (-500.0, -800.0, 700.0, 300.0, 350.0, 0.55), (1250.0, -300.0, 400.0, 500.0, 300.0, 0.8))
LOOP_TURN_RADIUS = 260.0


def loop_carriers(level, loops, cages):
    parts, paths = [], []
    for i, (cx, cz, rx, rz, h, phase) in enumerate(loops):
        corners = ((cx + rx, cz - rz), (cx + rx, cz + rz), (cx - rx, cz + rz), (cx - rx, cz - rz))
        path = rounded_loop(corners, LOOP_TURN_RADIUS, h)
        start_index = int(round(phase * len(path))) % len(path)
        prev = path[start_index - 1]
        start = ((prev[0] + path[start_index][0]) / 2, h, (prev[2] + path[start_index][2]) / 2)
        name = f"Carrier{i + 1}"
        payload = carried_cage(f"Cage{i + 1}") if cages else carried_ring(f"Ring{i + 1}")
        craft, wps = carrier(level, name, path, start_index, start, payload,
                             CARRIER_COLOURS[i % len(CARRIER_COLOURS)], CARRIER_SPEED)
        parts.append(craft)
        paths.append(wps)
    return parts + paths


# Levels 25 and 26: one file of crafts on one long loop from the parking airfield east along the
# southern plains, north over the coast, west over the northern plains and back south. The crafts
# fly 240 m apart; the last of the file is the first the arrow points at.
CHAIN_CORNERS = ((-1250.0, -1250.0), (500.0, -1250.0), (1150.0, -600.0), (1150.0, 900.0), (-600.0, 1000.0),
                 (-1500.0, 300.0))
CHAIN_HEIGHT = 320.0
CHAIN_TURN_RADIUS = 600.0   # wide corners, a waypoint every 5 degrees: the carried cages swing little
CHAIN_SPACING = 240.0


def chain_level(level, count, cages):
    path = rounded_loop(CHAIN_CORNERS, CHAIN_TURN_RADIUS, CHAIN_HEIGHT)
    # Positions along the path by distance from its start.
    cum = [0.0]
    for a, b in zip(path, path[1:] + path[:1]):
        cum.append(cum[-1] + math.hypot(b[0] - a[0], b[2] - a[2]))

    def at(distance):
        for i in range(len(path)):
            if cum[i + 1] >= distance:
                a, b = path[i], path[(i + 1) % len(path)]
                f = (distance - cum[i]) / max(1e-6, cum[i + 1] - cum[i])
                return (a[0] + (b[0] - a[0]) * f, CHAIN_HEIGHT, a[2] + (b[2] - a[2]) * f), (i + 1) % len(path)
        return path[0], 1

    parts, crafts = [], []
    lead = 300.0 + CHAIN_SPACING * (count - 1)
    for i in range(count):
        # i = 0 is the last of the file (nearest the airfield), listed first for the arrow.
        pos, nxt = at(lead - CHAIN_SPACING * (count - 1 - i))
        name = f"Carrier{i + 1}"
        payload = carried_cage(f"Cage{i + 1}") if cages else carried_ring(f"Ring{i + 1}")
        craft, wps = carrier(level, name, path, nxt, pos, payload, CARRIER_COLOURS[i % len(CARRIER_COLOURS)],
                             CHAIN_SPEED)
        crafts.append(craft)
        if i == 0:
            parts.append(wps)
    # Every craft of the file follows the one path of the first.
    first = f"Levels/Level{level}/Carrier1Path"
    for craft in crafts:
        for c in craft["components"]:
            if c["type"] == "EnemyCraftRacing":
                c["wayPoints"] = [f"{first}/wp{k}" for k in range(len(path))]
    return crafts + parts


# ---- Levels 27-30: boats sinking at sea, then the parking bay.

BOATS = {
    27: ((1950.0, 1000.0),),
    28: ((2250.0, 1300.0),),
    29: ((2100.0, 900.0), (2600.0, -600.0)),
    30: ((2000.0, 800.0), (2550.0, 1700.0), (2500.0, -700.0)),
}
RESCUE_BOX = (90.0, 90.0, 90.0)   # the rescue trigger over a boat, its floor 15 m above the sea
# The parking bay: at the south end of the parking runway, entered after a landing from the north.
BAY = (-1300.0, -1080.0)
BAY_LENGTH = 90.0


def sinking_boat(name, x, z, seed):
    hull_len = 24.0
    sink = comp("Tween", property=0, to=vec((0, -7.0, 0)), duration=300, playOnStart=True)
    sink["from"] = vec((0, 0, 0))
    hull = obj(f"{name}Hull", rot=(6, 0, 14), components=[sink], children=[
        W.block(f"{name}Body", (0, 0, 0), (8.0, 4.0, hull_len), "#C0392B", tag=None, collider=False),
        W.block(f"{name}Cabin", (0, 3.5, -3.0), (6.0, 3.0, 8.0), "#F4F4F0", tag=None, collider=False),
        W.block(f"{name}Mast", (0, 8.0, 2.0), (0.5, 9.0, 0.5), "#2E2E33", tag=None, collider=False),
    ])
    smoke = obj(f"{name}Flare", pos=(0, 8.0, 0), rot=(-90, 0, 0), components=[
        comp("ParticleSystem", looping=True, playOnAwake=True, startLifetime=6, startSpeed=9, startSize=5, endSize=16,
             startColor=[1.0, 0.45, 0.15, 0.8], emissionRate=12, maxParticles=90, shapeAngle=8, fadeOut=True,
             simulationSpace=1, seed=seed)])
    # A beacon ring over the boat shows where to fly through.
    beacon = obj(f"{name}Beacon", pos=(0, 60.0, 0), rot=(90, 0, 0), components=[C.mesh_renderer(
        {"shape": "torus", "radius": 38.0, "tubeRadius": 3.0, "segments": 20, "tubeSegments": 6}, "#FF7F11",
        unlit=True)])
    bx, by, bz = RESCUE_BOX
    trigger = obj(f"{name}Rescue", tag="stunt", pos=(0, 15.0 + by / 2, 0),
                  components=[C.box_collider(RESCUE_BOX, trigger=True)])
    return obj(name, pos=(x, T.SEA_LEVEL, z),
               children=[hull, smoke, beacon, trigger])


def parking_bay(level):
    x, z = BAY
    half = BAY_LENGTH / 2
    root = f"Levels/Level{level}/ParkingBay"
    paint = []
    for side, dz in (("North", half), ("South", -half)):
        paint.append(W.block(f"BayLine{side}", (0, 0.05, dz), (56.0, 0.08, 2.0), "#FFD23F", tag=None, collider=False))
    for side, dx in (("West", -27.0), ("East", 27.0)):
        paint.append(W.block(f"BayLine{side}", (dx, 0.05, 0), (2.0, 0.08, BAY_LENGTH), "#FFD23F", tag=None,
                             collider=False))
    # A big "P" on a board beside the bay, and a pointer hanging over it.
    board = obj("Sign", pos=(45.0, 0, 0), children=[
        W.block("SignPole", (0, 6.0, 0), (0.6, 12.0, 0.6), "#2E2E33", tag=None, collider=False),
        W.block("SignBoard", (0, 14.0, 0), (0.5, 8.0, 8.0), "#2D7FF9", tag=None, collider=False),
        W.block("SignStem", (-0.4, 14.0, 1.8), (0.2, 6.0, 1.2), "#F4F4F0", tag=None, collider=False),
        W.block("SignBow", (-0.4, 15.9, -0.3), (0.2, 2.2, 3.2), "#F4F4F0", tag=None, collider=False),
    ])
    pointer = obj("Pointer", pos=(0, 40.0, 0), rot=(180, 0, 0), components=[
        C.mesh_renderer({"shape": "cone", "radius": 8.0, "height": 18.0, "segments": 4}, "#FFD23F", unlit=True),
        comp("Animator", states=[{"name": "Turn", "spin": vec((0, 90, 0))}], applyRootMotion=False)])
    # The finish: low over the bay, so it is reached rolling (or all but touching the runway).
    finish = obj("BayFinish", tag="Finish", pos=(0, 4.0, 0),
                 components=[C.box_collider((54.0, 8.0, BAY_LENGTH - 10.0), trigger=True)])
    spot = obj("Spot", active=False, children=[finish, pointer])
    return obj("ParkingBay", pos=(x, W.DECK, z), components=[comp("ParkingPointer", parkingSpot=f"{root}/Spot")],
               children=paint + [board, spot])


def parking_level(level):
    parts = [sinking_boat(f"Boat{i + 1}", x, z, 90 + i) for i, (x, z) in enumerate(BOATS[level])]
    if level >= 28:
        parts.append(parking_bay(level))
    return parts


CONTENT = {
    7: level7,
    23: lambda: loop_carriers(23, L23_LOOPS, cages=False),
    24: lambda: loop_carriers(24, L24_LOOPS, cages=True),
    25: lambda: chain_level(25, 6, cages=False),
    26: lambda: chain_level(26, 7, cages=True),
    27: lambda: parking_level(27),
    28: lambda: parking_level(28),
    29: lambda: parking_level(29),
    30: lambda: parking_level(30),
    31: lambda: calligraphy_level(31),
    32: lambda: calligraphy_level(32),
    33: lambda: calligraphy_level(33),
    34: lambda: calligraphy_level(34),
}

FIGURE_NAMES = {31: "InfinityFigure", 32: "StarFigure", 33: "LetterAFigure", 34: "HeartFigure"}


def show_pose():
    (x, y, z), yaw = SHOW_POSE
    return obj("CalligraphyShowPose", pos=(x, y, z), rot=(0, yaw, 0))


def craft_fields():
    """The fields of the craft's contact rules that point into these levels."""
    return {
        "SGSshowOff": ["Levels/Level7/Show/Level7Figure"] + [f"Levels/Level7/Show/Firework{i}" for i in range(8)],
        "level27Infinity": f"Levels/Level31/{FIGURE_NAMES[31]}",
        "level28Star": f"Levels/Level32/{FIGURE_NAMES[32]}",
        "level29A": f"Levels/Level33/{FIGURE_NAMES[33]}",
        "level30Heart": f"Levels/Level34/{FIGURE_NAMES[34]}",
        "level7EndPosForSGSShow": "Levels/CalligraphyShowPose",
    }
