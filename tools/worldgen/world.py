"""The shared world: terrain, sea, the home airfield, the start markers and the environments
that levels switch on (carrier, parking airfield, level 8's mountain route)."""
import components as C
import noise
import terrain as T
from scene import num, obj

DECK = 80.0            # runway surfaces and the carrier deck
MARKER_LIFT = 1.0      # start markers stand this far above the surface they are on

# Colours: bright, flat, readable from a phone's distance.
ASPHALT = "#4A4E57"
CONCRETE = "#A9ADB3"
PAINT = "#F4F4F0"
APRON_GRASS = "#6DBE4B"
HANGAR = "#D9DCE1"
ROOF = "#B0413E"
TOWER = "#E8E2D0"
GLASS = "#3FA7D6"
SEA = "#1B4F9C"
HULL = "#6B7280"
DECK_GREY = "#3F444C"
TREE = "#2F8A3A"

# Home airfield, inside the level-6 landing box (-225..525, -432..350).
RUNWAY = (100.0, 160.0, -400.0, 300.0)        # x0, x1, z0, z1
STRIP = (210.0, 250.0, -380.0, 250.0)         # the parallel strip of pos[1]
APRON = (-200.0, 60.0, -300.0, 200.0)
# Parking airfield (parkingEnv), in the south-west.
P_RUNWAY = (-1330.0, -1270.0, -1200.0, -450.0)
P_STRIP = (-1220.0, -1180.0, -1150.0, -500.0)
P_APRON = (-1520.0, -1380.0, -1100.0, -600.0)
# The carrier: centre of the hull at the waterline, heading +z.
CARRIER = (1550.0, -200.0)
CARRIER_LENGTH = 420.0
CARRIER_BEAM = 72.0


def slab(name, x0, x1, z0, z1, top, thickness, color, tag=None, collider=True):
    """A flat box whose upper face lies at `top`."""
    size = (x1 - x0, thickness, z1 - z0)
    comps = [C.mesh_renderer(C.box_mesh(size), color)]
    if collider:
        comps.append(C.box_collider(size))
    return obj(name, tag=tag, pos=((x0 + x1) / 2, top - thickness / 2, (z0 + z1) / 2), components=comps)


def block(name, center, size, color, tag="environment", rot=None, collider=True):
    comps = [C.mesh_renderer(C.box_mesh(size), color)]
    if collider:
        comps.append(C.box_collider(size))
    return obj(name, tag=tag, pos=center, rot=rot, components=comps)


def terrain_object(heights):
    size = (T.SIZE, 1000.0, T.SIZE)
    mesh = {"shape": "terrain", "size": [num(T.SIZE), num(T.MOUNTAIN_CAP), num(T.SIZE)],
            "resolutionX": T.RESOLUTION, "resolutionZ": T.RESOLUTION, "heights": heights,
            "shoreHeight": 66}
    fractions = [num(h / size[1], 4) for h in heights]
    return obj("Terrain", tag="environment", pos=(T.ORIGIN, 0, T.ORIGIN),
               components=[C.mesh_renderer(mesh, "#FFFFFF"),
                           C.height_field(T.RESOLUTION, size, fractions)])


def sea_object():
    west, east = 660.0, -T.ORIGIN
    width, depth = east - west, T.SIZE
    mesh = {"shape": "water", "size": [num(width), 0, num(depth)], "segments": 64, "waveHeight": 0.8}
    return obj("Sea", tag="lb_groundTarget", pos=((west + east) / 2, T.SEA_LEVEL, 0),
               components=[C.mesh_renderer(mesh, SEA),
                           C.box_collider((width, 4.0, depth), center=(0, -2.0, 0))])


def runway(name, x0, x1, z0, z1, tag=None):
    """A runway along z, top face at DECK: asphalt with edge lines and a dashed centre line from
    the runway texture, which runs along the box's local x, so the box is turned to lie along z."""
    length, width, thickness = z1 - z0, x1 - x0, 0.3
    size = (length, thickness, width)
    tiles = length / (width * 4.0)  # the texture is four times as long as it is wide
    return obj(name, tag=tag, pos=((x0 + x1) / 2, DECK - thickness / 2, (z0 + z1) / 2), rot=(0, 90, 0),
               components=[C.mesh_renderer(C.box_mesh(size), "#FFFFFF", texture="generated:runway",
                                           tiling=(1, tiles)),
                           C.box_collider(size)])


def runway_paint(prefix, x0, x1, z0, z1):
    """Threshold bars at both ends, no colliders."""
    out = []
    cx = (x0 + x1) / 2
    for end, zz in (("Near", z0 + 12.0), ("Far", z1 - 12.0)):
        for k in range(4):
            off = (k - 1.5) * ((x1 - x0) / 5.0)
            out.append(block(f"{prefix}Threshold{end}{k}", (cx + off, DECK + 0.03, zz), (4.0, 0.06, 18.0),
                             PAINT, tag=None, collider=False))
    return out


def hangar(name, x, z, width=70.0, depth=60.0, height=26.0):
    body = block(f"{name}Body", (x, DECK + height / 2, z), (depth, height, width), HANGAR)
    roof = obj(f"{name}Roof", tag="environment", pos=(x, DECK + height, z), rot=(0, 0, 90),
               components=[C.mesh_renderer({"shape": "cylinder", "radius": width / 2 * 0.98, "height": depth,
                                            "segments": 8}, ROOF),
                           C.box_collider((10.0, depth, width * 0.9), center=(-4.0, 0, 0))])
    return obj(name, pos=None, children=[body, roof])


def tower(name, x, z, height=32.0):
    shaft = obj(f"{name}Shaft", tag="environment", pos=(x, DECK + height / 2, z),
                components=[C.mesh_renderer({"shape": "cylinder", "radius": 5, "height": height, "segments": 8},
                                            TOWER),
                            C.box_collider((9.0, height, 9.0))])
    cab = block(f"{name}Cab", (x, DECK + height + 4.0, z), (16.0, 8.0, 16.0), GLASS)
    return obj(name, children=[shaft, cab])


def trees(name, spots, seed):
    out = []
    for i, (x, z) in enumerate(spots):
        h = 14.0 + 10.0 * noise.value(x * 0.37, z * 0.37, seed)
        ground = T.height(x, z)
        out.append(obj(f"{name}{i}", tag="environment", pos=(x, ground + h / 2 - 1.0, z),
                       components=[C.mesh_renderer({"shape": "cone", "radius": h * 0.33, "height": h, "segments": 6},
                                                   TREE),
                                   C.box_collider((h * 0.4, h, h * 0.4))]))
    return out


def home_airfield():
    x0, x1, z0, z1, _ = T.HOME_FLAT
    parts = [
        slab("AirfieldGround", x0, x1, z0, z1, DECK - 0.05, 2.0, APRON_GRASS),
        runway("Runway", *RUNWAY),
        runway("ParallelStrip", *STRIP),
        slab("Apron", *APRON, DECK, 0.3, CONCRETE),
        slab("TaxiwayNorth", 160.0, 210.0, 215.0, 245.0, DECK, 0.3, ASPHALT),
        slab("TaxiwaySouth", 160.0, 210.0, -375.0, -345.0, DECK, 0.3, ASPHALT),
        slab("TaxiwayApronNorth", 60.0, 100.0, 120.0, 150.0, DECK, 0.3, ASPHALT),
        slab("TaxiwayApronSouth", 60.0, 100.0, -220.0, -190.0, DECK, 0.3, ASPHALT),
    ]
    parts += runway_paint("Runway", *RUNWAY)
    parts += runway_paint("Strip", *STRIP)
    parts += [hangar("Hangar1", -150.0, -230.0), hangar("Hangar2", -150.0, -130.0), hangar("Hangar3", -150.0, -30.0),
              tower("ControlTower", -40.0, 160.0)]
    spots = [(-260.0 + 22.0 * (i % 3), 260.0 + 45.0 * (i // 3)) for i in range(9)]
    spots += [(-60.0 + 40.0 * i, -470.0) for i in range(5)]
    parts.append(obj("AirfieldTrees", children=trees("Tree", spots, 5)))
    return obj("HomeAirfield", children=parts)


def parking_airfield():
    x0, x1, z0, z1, _ = T.PARKING_FLAT
    parts = [
        slab("ParkingGround", x0, x1, z0, z1, DECK - 0.05, 2.0, APRON_GRASS),
        runway("ParkingRunway", *P_RUNWAY, tag="runway"),
        slab("ParkingStrip", *P_STRIP, DECK, 0.3, ASPHALT),
        slab("ParkingApron", *P_APRON, DECK, 0.3, CONCRETE),
        slab("ParkingTaxiway", -1380.0, -1330.0, -880.0, -840.0, DECK, 0.3, ASPHALT),
    ]
    parts += runway_paint("ParkingRunway", *P_RUNWAY)
    # Marked parking spots along the apron: white frames, the finish of the parking levels sits in one.
    for i in range(6):
        z = -1060.0 + i * 80.0
        cx = -1450.0
        for side, dz in (("A", -22.0), ("B", 22.0)):
            parts.append(block(f"Spot{i}{side}", (cx, DECK + 0.03, z + dz), (40.0, 0.06, 1.5), PAINT, tag=None,
                               collider=False))
        parts.append(block(f"Spot{i}Back", (cx - 20.0, DECK + 0.03, z), (1.5, 0.06, 44.0), PAINT, tag=None,
                           collider=False))
    parts += [hangar("ParkingHangar", -1500.0, -480.0, width=60.0, depth=50.0), tower("ParkingTower", -1530.0, -1200.0)]
    return obj("parkingEnv", active=False, children=parts)


def carrier_env():
    cx, cz = CARRIER
    half = CARRIER_LENGTH / 2
    hull_h = 32.0
    parts = [
        obj("CarrierHull", pos=(cx, DECK - hull_h / 2, cz),
            components=[C.mesh_renderer(C.box_mesh((CARRIER_BEAM, hull_h, CARRIER_LENGTH)), HULL),
                        C.box_collider((CARRIER_BEAM, hull_h, CARRIER_LENGTH))]),
        obj("CarrierBow", pos=(cx, DECK - hull_h / 2, cz + half + 20.0), rot=(0, 45, 0),
            components=[C.mesh_renderer(C.box_mesh((40.0, hull_h - 0.2, 40.0)), HULL),
                        C.box_collider((40.0, hull_h - 0.2, 40.0))]),
        block("CarrierDeck", (cx, DECK + 0.02, cz), (CARRIER_BEAM - 4.0, 0.04, CARRIER_LENGTH - 4.0), DECK_GREY,
              tag=None, collider=False),
        block("CarrierIsland", (cx + 28.0, DECK + 17.0, cz + 40.0), (12.0, 34.0, 50.0), HANGAR),
        block("CarrierMast", (cx + 28.0, DECK + 42.0, cz + 40.0), (2.0, 16.0, 2.0), HULL),
    ]
    for i in range(6):
        parts.append(block(f"DeckLine{i}", (cx - 6.0, DECK + 0.06, cz - half + 40.0 + i * 64.0), (1.0, 0.04, 32.0),
                           PAINT, tag=None, collider=False))
    return obj("SeaCarrierEnv", active=False, children=parts)


# Peaks of level 8's mountain route: (x, z, radius, height). The rings fly above 700, the peaks
# under their route stay below 600.
L19_ORIGIN = (-2050.0, -450.0)
L19_SIZE = 1500.0
L19_RES = 31
L19_PEAKS = (
    (-1750.0, 650.0, 330.0, 650.0),
    (-1450.0, 250.0, 300.0, 560.0),
    (-1150.0, 550.0, 260.0, 480.0),
    (-1750.0, -50.0, 300.0, 540.0),
    (-900.0, 150.0, 240.0, 420.0),
    (-1300.0, -150.0, 220.0, 380.0),
)


def level19_height(x, z):
    h = 20.0
    for px, pz, radius, height in L19_PEAKS:
        d = ((x - px) ** 2 + (z - pz) ** 2) ** 0.5 / radius
        if d < 1.0:
            crest = 0.9 + 0.1 * noise.value(x / 90.0, z / 90.0, 71)
            h = max(h, height * (1.0 - d) ** 1.3 * crest + 20.0 * d)
    return min(h, 650.0)


def terrain_level19():
    spacing = L19_SIZE / (L19_RES - 1)
    heights = []
    for iz in range(L19_RES):
        for ix in range(L19_RES):
            heights.append(round(level19_height(L19_ORIGIN[0] + ix * spacing, L19_ORIGIN[1] + iz * spacing), 1))
    mesh = {"shape": "terrain", "size": [num(L19_SIZE), 650, num(L19_SIZE)], "resolutionX": L19_RES,
            "resolutionZ": L19_RES, "heights": heights, "shoreHeight": 0}
    size = (L19_SIZE, 1000.0, L19_SIZE)
    peaks = obj("Level8Peaks", tag="environment", pos=(L19_ORIGIN[0], 0, L19_ORIGIN[1]),
                components=[C.mesh_renderer(mesh, "#FFFFFF"),
                            C.height_field(L19_RES, size, [num(h / size[1], 4) for h in heights])])
    return obj("TerrainLevel19", active=False, children=[peaks])


# Start markers: (position on its surface, yaw). The craft is placed MARKER_LIFT above.
MARKERS = (
    ((130.0, DECK, -380.0), 0.0),      # 0 home runway threshold
    ((230.0, DECK, -350.0), 0.0),      # 1 home parallel strip
    ((80.0, DECK, -205.0), 90.0),      # 2 taxiway (no level starts here)
    ((-1300.0, DECK, -1170.0), 0.0),   # 3 parking runway threshold
    ((-100.0, DECK, -100.0), 90.0),    # 4 apron (unused)
    ((-100.0, DECK, 0.0), 90.0),       # 5 apron (unused)
    ((-100.0, DECK, 100.0), 90.0),     # 6 apron (unused)
    ((CARRIER[0] - 8.0, DECK, CARRIER[1] - CARRIER_LENGTH / 2 + 25.0), 0.0),  # 7 carrier deck
    ((-1200.0, DECK, -1120.0), 0.0),   # 8 parking strip (races 17, 18)
    ((-1300.0, DECK, -1100.0), 0.0),   # 9 racer beside pos[8]
    ((-1250.0, DECK, -1135.0), 0.0),   # 10 racer beside pos[8]
    ((CARRIER[0] - 22.0, DECK, CARRIER[1] - CARRIER_LENGTH / 2 + 40.0), 0.0),  # 11 carrier deck
    ((-1300.0, DECK, -480.0), 180.0),  # 12 parking runway, far end
)


def start_markers():
    out = []
    for i, ((x, y, z), yaw) in enumerate(MARKERS):
        out.append(obj(f"pos{i}", pos=(x, y + MARKER_LIFT, z), rot=(0, yaw, 0)))
    return obj("StartMarkers", children=out)


def world(heights):
    return obj("World", children=[terrain_object(heights), sea_object(), home_airfield()])
