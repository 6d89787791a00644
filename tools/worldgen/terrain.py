"""The ground of the one map that serves all 40 levels.

Fields at 75-80 around the home airfield, rolling hills below 250 inside the free-flight
rectangle (x -2000..1999, z -1500..1499, where checkpoints appear at y = 290), mountains up to
900 outside it, and the sea (surface at y = 60) east of a coast near x = 700, closed far out by
a rim of steep islands.
"""
import math

import noise

SIZE = 8000.0           # the terrain spans x and z from -4000 to 4000
RESOLUTION = 129        # samples per side: a 62.5 m grid, coarse enough to load fast
ORIGIN = -SIZE / 2
SPACING = SIZE / (RESOLUTION - 1)

SEA_LEVEL = 60.0
RECT_X = (-2000.0, 2000.0)
RECT_Z = (-1500.0, 1500.0)
HILL_CAP = 245.0        # no hill inside the rectangle reaches 250
MOUNTAIN_CAP = 900.0
RIM_X = 3200.0          # the sea reaches this far east ...
RIM_Z = 3600.0          # ... and this far north and south before the rim rises

# Flattened ground under the two airfields: (x0, x1, z0, z1, height). The slabs that carry the
# crafts stand at 80 (top 79.95, 2 m thick); the height field stays inside them. The drawn terrain
# is the airfields' grass: over the slabs it is raised to AIRFIELD_GRASS, just under their top.
AIRFIELD_GRASS = 79.6
HOME_FLAT = (-290.0, 545.0, -500.0, 420.0, 78.0)
PARKING_FLAT = (-1560.0, -1040.0, -1260.0, -380.0, 78.0)
FLATS = (HOME_FLAT, PARKING_FLAT)
FLAT_BLEND = 180.0

# Rolling hills: (x, z, radius, height above the fields). Placed off the story courses; the
# tests fly those courses over this ground.
HILLS = (
    (-1750.0, 1150.0, 520.0, 160.0),
    (-1150.0, 1300.0, 380.0, 120.0),
    (-1820.0, -420.0, 480.0, 150.0),
    (450.0, -1200.0, 280.0, 90.0),
    (-1800.0, -1300.0, 360.0, 130.0),
    (-400.0, -700.0, 250.0, 80.0),
)


def smoothstep(e0, e1, v):
    if e1 == e0:
        return 0.0 if v < e0 else 1.0
    t = min(1.0, max(0.0, (v - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def coast_x(z):
    """The water line: a gently winding coast, never nearer the airfield than x = 690."""
    return 720.0 + 30.0 * math.sin(z / 450.0 + 0.7)


def _fields(x, z):
    return 75.5 + 4.0 * noise.fbm(x / 650.0, z / 650.0, 11)


def _hills(x, z):
    total = 0.0
    for hx, hz, radius, height in HILLS:
        d2 = ((x - hx) ** 2 + (z - hz) ** 2) / (radius * radius)
        if d2 < 1.0:
            total += height * (1.0 - d2) ** 2
    if total > 0:
        total *= 0.85 + 0.3 * noise.value(x / 300.0, z / 300.0, 23)
    return total


def _land_mountains(x, z):
    """Mountains outside the rectangle on the land side, lower towards the coast."""
    d = max(RECT_X[0] - x, x - RECT_X[1], abs(z) - RECT_Z[1])
    if d <= 0:
        return 0.0
    coast_fade = smoothstep(0.0, 550.0, coast_x(z) - x)
    rise = smoothstep(0.0, 1000.0, d)
    crest = noise.ridge(x / 900.0, z / 900.0, 37)
    # The foothills rise over the first 450 m outside the rectangle: no cliff at its edge.
    return coast_fade * (170.0 * smoothstep(0.0, 450.0, d) + 630.0 * rise * (0.55 + 0.45 * crest))


def _rim(x, z):
    """Height of the steep islands that close the sea."""
    d = max(x - RIM_X, abs(z) - RIM_Z)
    if d <= 0:
        return 0.0
    crest = noise.ridge(x / 700.0, z / 700.0, 41)
    return 40.0 + 860.0 * smoothstep(0.0, 420.0, d) * (0.6 + 0.4 * crest)


def _flat_weight(x, z):
    w = 0.0
    for x0, x1, z0, z1, _ in FLATS:
        dx = max(x0 - x, 0.0, x - x1)
        dz = max(z0 - z, 0.0, z - z1)
        w = max(w, 1.0 - smoothstep(0.0, FLAT_BLEND, math.hypot(dx, dz)))
    return w


def _flat_height(x, z):
    for x0, x1, z0, z1, h in FLATS:
        if x0 - FLAT_BLEND <= x <= x1 + FLAT_BLEND and z0 - FLAT_BLEND <= z <= z1 + FLAT_BLEND:
            return h
    return 78.0


def height(x, z):
    """Terrain height at a point of the map."""
    coast = coast_x(z)
    if x < coast:
        land = _fields(x, z) + _hills(x, z)
        inside = RECT_X[0] <= x <= RECT_X[1] and RECT_Z[0] <= z <= RECT_Z[1]
        if inside:
            land = min(land, HILL_CAP)
        land += _land_mountains(x, z)
        w = _flat_weight(x, z)
        if w > 0:
            land = land + (_flat_height(x, z) - land) * w
        # The beach: down to just above the water over the last 130 m.
        beach = smoothstep(coast - 130.0, coast, x)
        h = land + (61.0 - land) * beach
    else:
        h = 58.0 - 30.0 * smoothstep(0.0, 400.0, x - coast)
    h = max(h, _rim(x, z))
    return min(h, MOUNTAIN_CAP)


def grid():
    """Heights row by row: index = iz * RESOLUTION + ix, sample (ix, iz) at
    (ORIGIN + ix * SPACING, ORIGIN + iz * SPACING), rounded to decimetres."""
    out = []
    for iz in range(RESOLUTION):
        z = ORIGIN + iz * SPACING
        for ix in range(RESOLUTION):
            x = ORIGIN + ix * SPACING
            out.append(round(height(x, z), 1))
    return out


def drawn_grid(heights):
    """The heights the terrain is drawn with: the height field's, raised to the airfield grass
    over the airfields' slabs (where the slabs, not the terrain, carry the crafts)."""
    out = list(heights)
    for iz in range(RESOLUTION):
        z = ORIGIN + iz * SPACING
        for ix in range(RESOLUTION):
            x = ORIGIN + ix * SPACING
            if any(x0 <= x <= x1 and z0 <= z <= z1 for x0, x1, z0, z1, _ in FLATS):
                out[iz * RESOLUTION + ix] = max(out[iz * RESOLUTION + ix], AIRFIELD_GRASS)
    return out


def sample(heights, x, z):
    """Bilinear height of the grid at (x, z), as the engine's height field reads it."""
    fx = (x - ORIGIN) / SPACING
    fz = (z - ORIGIN) / SPACING
    ix = min(RESOLUTION - 2, max(0, int(math.floor(fx))))
    iz = min(RESOLUTION - 2, max(0, int(math.floor(fz))))
    tx, tz = fx - ix, fz - iz
    h00 = heights[iz * RESOLUTION + ix]
    h10 = heights[iz * RESOLUTION + ix + 1]
    h01 = heights[(iz + 1) * RESOLUTION + ix]
    h11 = heights[(iz + 1) * RESOLUTION + ix + 1]
    return (h00 * (1 - tx) + h10 * tx) * (1 - tz) + (h01 * (1 - tx) + h11 * tx) * tz
