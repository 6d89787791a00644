"""The shared world: terrain, sea, the home airfield, the start markers and the environments
that levels switch on (carrier, parking airfield, level 8's mountain route); woods, villages and
the craft's blob shadow."""
import math

import components as C
import noise
import terrain as T
from craftframe import RIDE_HEIGHT
from scene import num, obj

DECK = 80.0            # runway surfaces and the carrier deck
# Start markers stand this far above the surface they are on: the height at which every craft
# rests on its wheels, below the throttle bar's freeze height of 80.9 on a runway.
MARKER_LIFT = RIDE_HEIGHT

# Colours: muted and natural for the world, so that the bright targets of the levels stand out.
ASPHALT = "#4A4E57"
CONCRETE = "#8E9297"
PAINT = "#F4F4F0"
HANGAR = "#C9CCD0"
ROOF = "#8E4A3C"
TOWER = "#D8D2C0"
GLASS = "#3F7FA0"
SEA = "#1E4A6ED0"      # clear enough over the shallows to show the sea bed
HULL = "#6B7280"
DECK_GREY = "#3F444C"
TREE = "#2E5A2C"
TREE_DARK = "#24472A"
TREE_LEAF = "#4A6A30"
TRUNK = "#5A4632"
WALL = "#D6CDB8"
WALL_GREY = "#B8B4AA"
TILE_ROOF = "#8A4B3A"
BARN = "#7A3B2E"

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
    """A flat box whose upper face lies at `top`; without a colour it is not drawn (the grass of
    the airfields is the terrain's own, just below)."""
    size = (x1 - x0, thickness, z1 - z0)
    comps = [C.mesh_renderer(C.box_mesh(size), color)] if color else []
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
            "resolutionX": T.RESOLUTION, "resolutionZ": T.RESOLUTION, "heights": T.drawn_grid(heights),
            "shoreHeight": 66}
    fractions = [num(h / size[1], 4) for h in heights]
    return obj("Terrain", tag="environment", pos=(T.ORIGIN, 0, T.ORIGIN),
               components=[C.mesh_renderer(mesh, "#FFFFFF"),
                           C.height_field(T.RESOLUTION, size, fractions)])


def sea_object():
    west, east = 660.0, -T.ORIGIN
    width, depth = east - west, T.SIZE
    # A few large cells: the waves are drawn by the shader.
    mesh = {"shape": "water", "size": [num(width), 0, num(depth)], "segments": 4, "waveHeight": 0.8}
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


# Trees share two unit meshes and are sized by their scale, so that all of them are drawn in a
# few calls; their colliders (scaled with them) crash a craft that flies into a wood.
CONIFER = {"shape": "cone", "radius": 0.36, "height": 1, "segments": 7}
CROWN = {"shape": "sphere", "radius": 0.5, "segments": 7, "rings": 5}


def tree(name, x, z, seed, ground=None, solid=True):
    """A conifer, or now and then a broad-leaved tree, standing on the ground at (x, z); solid
    trees have a collider and are tagged "environment", so that a craft flying into them crashes."""
    h = 12.0 + 12.0 * noise.value(x * 0.37, z * 0.37, seed)
    ground = T.height(x, z) if ground is None else ground
    if noise.value(x * 0.21, z * 0.21, seed + 1) < 0.22:
        crown = h * 0.62
        return obj(name, tag="environment" if solid else None, pos=(x, ground + h - crown / 2 - 0.5, z),
                   scale=(crown, crown, crown),
                   components=[C.mesh_renderer(CROWN, TREE_LEAF)] + ([C.box_collider((0.8, 1.0, 0.8))] if solid else []))
    colour = TREE if noise.value(x * 0.13, z * 0.13, seed + 2) < 0.5 else TREE_DARK
    return obj(name, tag="environment" if solid else None, pos=(x, ground + h / 2 - 1.0, z), scale=(h, h, h),
               components=[C.mesh_renderer(CONIFER, colour)] + ([C.box_collider((0.4, 1.0, 0.4))] if solid else []))


def trees(name, spots, seed):
    return [tree(f"{name}{i}", x, z, seed) for i, (x, z) in enumerate(spots)]


def home_airfield():
    x0, x1, z0, z1, _ = T.HOME_FLAT
    parts = [
        slab("AirfieldGround", x0, x1, z0, z1, DECK - 0.05, 2.0, None),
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
        slab("ParkingGround", x0, x1, z0, z1, DECK - 0.05, 2.0, None),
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


# Woods and villages keep out of these (x0, x1, z0, z1): the runways with their approach and
# climb-out lines, the airfields and their blends, the coast.
CLEAR_ZONES = (
    (20.0, 340.0, -2600.0, 2600.0),        # home runway, strip and their approach lines
    (-450.0, 340.0, -1550.0, -380.0),      # level 6's last tunnel and the turn onto the runway
    (-1420.0, -1120.0, -2400.0, 400.0),    # parking runway and strip, both ways
    (T.HOME_FLAT[0] - 120.0, T.HOME_FLAT[1] + 120.0, T.HOME_FLAT[2] - 120.0, T.HOME_FLAT[3] + 120.0),
    (T.PARKING_FLAT[0] - 120.0, T.PARKING_FLAT[1] + 120.0, T.PARKING_FLAT[2] - 120.0, T.PARKING_FLAT[3] + 120.0),
)
WOOD_AREA = (-2700.0, 600.0, -2700.0, 2700.0)
WOOD_SPACING = 40.0
WOOD_TOP = 420.0      # no trees above this height
VILLAGES = ((-600.0, -150.0, 11), (-900.0, 650.0, 7), (-700.0, -1450.0, 6))   # centre x, z, houses


def clear_of_zones(x, z, margin=0.0):
    return all(not (x0 - margin <= x <= x1 + margin and z0 - margin <= z <= z1 + margin)
               for x0, x1, z0, z1 in CLEAR_ZONES)


def near_village(x, z, radius=170.0):
    return any((x - vx) ** 2 + (z - vz) ** 2 < radius * radius for vx, vz, _ in VILLAGES)


def slope_at(heights, x, z):
    d = 20.0
    gx = (T.sample(heights, x + d, z) - T.sample(heights, x - d, z)) / (2 * d)
    gz = (T.sample(heights, x, z + d) - T.sample(heights, x, z - d)) / (2 * d)
    return (gx * gx + gz * gz) ** 0.5


def woods(heights):
    """Patches of wood over the land: a lattice of spots, jittered, kept where a broad noise says
    wood and the ground is land, not too steep nor too high, and clear of the zones above. They are
    scenery without colliders: levels whose crafts dive low after what they catch (level 9's
    cargo) must not end in a wood; the trees by the airfields are solid."""
    out = []
    x0, x1, z0, z1 = WOOD_AREA
    iz = 0
    z = z0
    while z <= z1:
        x = x0
        ix = 0
        while x <= x1:
            jx = x + (noise.value(ix * 0.9, iz * 0.9, 61) - 0.5) * WOOD_SPACING * 0.8
            jz = z + (noise.value(ix * 0.9, iz * 0.9, 62) - 0.5) * WOOD_SPACING * 0.8
            wood = noise.fbm(jx / 520.0, jz / 520.0, 63)
            if wood > 0.66 and jx < T.coast_x(jz) - 160.0 and clear_of_zones(jx, jz) and not near_village(jx, jz):
                ground = T.sample(heights, jx, jz)
                if 70.0 < ground < WOOD_TOP and slope_at(heights, jx, jz) < 0.45:
                    out.append(tree(f"Tree{len(out)}", round(jx, 1), round(jz, 1), 5, ground=ground, solid=False))
            x += WOOD_SPACING
            ix += 1
        z += WOOD_SPACING
        iz += 1
    return obj("Woods", children=out)


def house(name, x, z, yaw, heights, seed):
    """Walls and a pitched roof (a three-sided prism), standing on the ground."""
    w = 9.0 + 5.0 * noise.value(x * 0.3, z * 0.3, seed)
    d = 7.0 + 3.0 * noise.value(x * 0.3, z * 0.3, seed + 1)
    h = 5.0 + 3.0 * noise.value(x * 0.3, z * 0.3, seed + 2)
    ground = T.sample(heights, x, z)
    wall = WALL if noise.value(x * 0.2, z * 0.2, seed + 3) < 0.6 else WALL_GREY
    body = obj(f"{name}Walls", tag="environment", pos=(x, ground + h / 2 - 1.0, z), rot=(0, yaw, 0),
               components=[C.mesh_renderer(C.box_mesh((w, h + 2.0, d)), wall), C.box_collider((w, h + 2.0, d))])
    # A cylinder of three sides lying along the house's long side is its roof.
    roof = obj(f"{name}Roof", tag="environment", pos=(x, ground + h + 1.0, z), rot=(0, yaw, 90),
               scale=(d * 0.42, w + 0.8, d * 0.62),
               components=[C.mesh_renderer({"shape": "cylinder", "radius": 1, "height": 1, "segments": 3}, TILE_ROOF),
                           C.box_collider((1.0, 1.0, 1.2), center=(-0.2, 0, 0))])
    return [body, roof]


def villages(heights):
    out = []
    for v, (cx, cz, count) in enumerate(VILLAGES):
        parts = []
        for i in range(count):
            a = i * 2.39996 + v
            r = 28.0 + 17.0 * (i ** 0.5)
            x, z = cx + r * math.cos(a), cz + r * math.sin(a)
            yaw = round((noise.value(x * 0.05, z * 0.05, 83) * 4.0) // 1 * 90.0 + 12.0 * v, 1)
            parts += house(f"House{i}", round(x, 1), round(z, 1), yaw, heights, 80 + v)
        # A barn at the edge of each village.
        bx, bz = cx + 95.0, cz - 40.0
        ground = T.sample(heights, bx, bz)
        parts.append(obj("Barn", tag="environment", pos=(bx, ground + 5.0, bz),
                         components=[C.mesh_renderer(C.box_mesh((24.0, 12.0, 14.0)), BARN),
                                     C.box_collider((24.0, 12.0, 14.0))]))
        out.append(obj(f"Village{v + 1}", children=parts))
    return obj("Villages", children=out)


def craft_shadow():
    """The blob shadow under the player's craft."""
    disc = {"shape": "cylinder", "radius": 0.5, "height": 0.05, "segments": 16}
    return obj("CraftShadow", components=[C.comp("BlobShadow", target="Player", size=14, maxHeight=160, opacity=0.5),
                                          C.mesh_renderer(disc, "#0A0F0A80", unlit=True)])


def world(heights):
    return obj("World", children=[terrain_object(heights), sea_object(), home_airfield(), woods(heights),
                                  villages(heights), craft_shadow()])
