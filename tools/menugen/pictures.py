"""The menu's small pictures as PNG files: the lock and the video sign of locked buttons (the pilot
portraits are the gameplay scene's, from tools/worldgen)."""
import importlib.util
import math
import os

_HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("worldsprites", os.path.join(_HERE, "..", "worldgen", "sprites.py"))
_world = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_world)
png = _world.png  # the deterministic PNG writer of the world generator
SIZE = 64


def _ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def _box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def _poly(points):
    return lambda x, y: _world._in_polygon(points, x, y)


def _paint(layers, size=SIZE, samples=3):
    """layers: (inside(x, y), (r, g, b[, a])) painted in order over a transparent picture."""
    def pixel(x, y):
        r = g = b = a = 0.0
        for inside, colour in layers:
            hits = sum(1 for sy in range(samples) for sx in range(samples)
                       if inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples))
            if not hits:
                continue
            c = hits / (samples * samples) * (colour[3] / 255 if len(colour) > 3 else 1)
            r = r * (1 - c) + colour[0] * c
            g = g * (1 - c) + colour[1] * c
            b = b * (1 - c) + colour[2] * c
            a = a * (1 - c) + c
        if a <= 0:
            return (0, 0, 0, 0)
        return (round(min(255, r / a)), round(min(255, g / a)), round(min(255, b / a)), round(255 * a))
    return png(size, size, pixel)


def lock():
    shackle = lambda x, y: 9 <= math.hypot(x - 32, y - 26) <= 14 and y <= 28  # noqa: E731
    return _paint([(shackle, (225, 228, 235)), (_box(16, 28, 48, 54), (250, 200, 60)),
                   (_ellipse(32, 38, 4, 4), (90, 60, 10)), (_box(30.5, 38, 33.5, 47), (90, 60, 10))])


def video():
    return _paint([(_box(8, 16, 48, 48), (235, 70, 70)), (_poly([(48, 26), (58, 20), (58, 44), (48, 38)]), (235, 70, 70)),
                   (_poly([(22, 23), (22, 41), (36, 32)]), (255, 255, 255))])


def all_pictures():
    pictures = {}
    pictures["menu_lock"] = lock()
    pictures["menu_video"] = video()
    return pictures
