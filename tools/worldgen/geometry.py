"""Headings and flight paths on the map. x right, y up, z forward; a yaw of 0 looks along +z and
a positive yaw turns right (towards +x), as the engine's Euler angles do."""
import math


def yaw_of(dx, dz):
    """Yaw in degrees of a horizontal direction."""
    return math.degrees(math.atan2(dx, dz))


def heading(yaw):
    r = math.radians(yaw)
    return math.sin(r), math.cos(r)


def wrap(angle):
    """An angle in degrees brought into -180..180."""
    while angle > 180:
        angle -= 360
    while angle <= -180:
        angle += 360
    return angle


def approach(start, yaw, target, radius, step=0.5):
    """Flies from `start` (x, z) with heading `yaw`: a level turn of `radius` towards `target`
    until the nose points at it, then straight on. Returns (final yaw, arc length, straight
    length, turn in degrees, the path as (x, z) points every ~25 m)."""
    x, z = start
    tx, tz = target
    dx, dz = heading(yaw)
    cross = dx * (tz - z) - dz * (tx - x)
    side = 1 if cross < 0 else -1  # +1: right turn (yaw grows)
    turned, arc = 0.0, 0.0
    points = [(x, z)]
    since = 0.0
    while True:
        want = yaw_of(tx - x, tz - z)
        error = wrap(want - yaw)
        if abs(error) <= step or (error > 0) != (side > 0) or turned >= 350:
            yaw = want if abs(error) <= 2 * step else yaw
            break
        yaw += side * step
        turned += step
        length = radius * math.radians(step)
        hx, hz = heading(yaw)
        x, z = x + hx * length, z + hz * length
        arc += length
        since += length
        if since >= 25:
            points.append((x, z))
            since = 0.0
    straight = math.hypot(tx - x, tz - z)
    n = max(1, int(straight // 25))
    for i in range(1, n + 1):
        points.append((x + (tx - x) * i / n, z + (tz - z) * i / n))
    return yaw, arc, straight, turned, points
