"""Small HUD pictures drawn as anti-aliased shapes and written as PNG files: the star of the
finished panel and the ten shoulder insignia of the pilot ranks."""
import math
import struct
import zlib


def png(width, height, pixel):
    """PNG bytes of an RGBA picture; pixel(x, y) gives (r, g, b, a) in 0..255, y down."""
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            row.extend(pixel(x, y))
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", stored_zlib(b"".join(rows))) +
            chunk(b"IEND", b""))


def stored_zlib(data):
    """A zlib stream of uncompressed blocks: the same bytes whatever zlib the machine has, where
    compressed output may differ between zlib versions."""
    out = bytearray(b"\x78\x01")
    for start in range(0, max(len(data), 1), 65535):
        block = data[start:start + 65535]
        final = 1 if start + 65535 >= len(data) else 0
        out += struct.pack("<BHH", final, len(block), len(block) ^ 0xFFFF) + block
    out += struct.pack(">I", zlib.adler32(data) & 0xFFFFFFFF)
    return bytes(out)


def _coverage(inside, x, y, samples=3):
    hits = 0
    for sy in range(samples):
        for sx in range(samples):
            if inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples):
                hits += 1
    return hits / (samples * samples)


def _in_polygon(points, x, y):
    inside = False
    n = len(points)
    for i in range(n):
        x1, y1 = points[i]
        x2, y2 = points[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def star_points(cx, cy, outer, inner, tips=5):
    pts = []
    for i in range(tips * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / tips
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def _paint(size, layers):
    """layers: (inside(x, y), (r, g, b)) drawn in order over a transparent picture."""
    def pixel(x, y):
        r = g = b = a = 0.0
        for inside, colour in layers:
            c = _coverage(inside, x, y)
            if c <= 0:
                continue
            r = r * (1 - c) + colour[0] * c
            g = g * (1 - c) + colour[1] * c
            b = b * (1 - c) + colour[2] * c
            a = a * (1 - c) + c
        if a <= 0:
            return (0, 0, 0, 0)
        # Colours were blended as if over black; undo that for the straight alpha PNG stores.
        return (round(min(255, r / a)), round(min(255, g / a)), round(min(255, b / a)), round(255 * a))
    return png(size, size, pixel)


def star():
    size = 64
    outline = star_points(32, 34, 31, 13)
    body = star_points(32, 34, 25, 10.5)
    return _paint(size, [
        (lambda x, y: _in_polygon(outline, x, y), (150, 90, 10)),
        (lambda x, y: _in_polygon(body, x, y), (255, 210, 63)),
    ])


def insignia(rank_group):
    """Shoulder board of insignia 1..10: 1-3 chevrons, then 1-3 bars, then 1-3 stars, then a
    wreathed star for 10."""
    size = 64
    board = [(10, 4), (54, 4), (54, 60), (10, 60)]
    layers = [(lambda x, y: _in_polygon(board, x, y), (30, 45, 90))]
    gold = (255, 205, 70)
    if rank_group <= 3:
        for i in range(rank_group):
            top = 14 + i * 13
            chevron = [(14, top), (32, top + 9), (50, top), (50, top + 6), (32, top + 15), (14, top + 6)]
            layers.append((lambda x, y, c=chevron: _in_polygon(c, x, y), gold))
    elif rank_group <= 6:
        for i in range(rank_group - 3):
            top = 14 + i * 14
            bar = [(14, top), (50, top), (50, top + 8), (14, top + 8)]
            layers.append((lambda x, y, c=bar: _in_polygon(c, x, y), gold))
    elif rank_group <= 9:
        for i in range(rank_group - 6):
            pts = star_points(32, 16 + i * 16, 8, 3.4)
            layers.append((lambda x, y, c=pts: _in_polygon(c, x, y), gold))
    else:
        ring = (lambda x, y: 17 <= math.hypot(x - 32, y - 32) <= 21)
        layers.append((ring, gold))
        pts = star_points(32, 33, 13, 5.5)
        layers.append((lambda x, y, c=pts: _in_polygon(c, x, y), gold))
    return _paint(size, layers)


def all_sprites():
    out = {"hud_star": star()}
    for i in range(1, 11):
        out[f"insignia{i}"] = insignia(i)
    return out
