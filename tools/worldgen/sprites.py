"""Small HUD pictures drawn as anti-aliased shapes and written as PNG files: the star of the
finished panel, the ten shoulder insignia of the pilot ranks, the two faces of the speed-up button,
the pilot pictures of the end panels and the opponents' portraits of the race result."""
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


def _paint(size, layers, height=None):
    """layers: (inside(x, y), (r, g, b)) drawn in order over a transparent picture of size x size
    (or size x height) pixels."""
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
    return png(size, height or size, pixel)


def _near_polyline(points, width):
    """inside(x, y) of a stroke of the given width along a polyline."""
    half2 = (width / 2) ** 2

    def inside(x, y):
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            dx, dy = x2 - x1, y2 - y1
            t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy or 1)))
            if (x - x1 - t * dx) ** 2 + (y - y1 - t * dy) ** 2 <= half2:
                return True
        return False
    return inside


def _rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        cx, cy = min(max(x, x0 + r), x1 - r), min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def _arc(cx, cy, r, start, end, steps=16):
    """Points of an arc, angles in degrees, y down (90 is straight down)."""
    return [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


# Glyph strokes in a 20 x 30 box (y down).
GLYPHS = {
    "x": [[(2, 12), (18, 30)], [(18, 12), (2, 30)]],
    "1": [[(5, 6), (11, 1), (11, 30)], [(5, 30), (17, 30)]],
    "2": [_arc(10, 9, 7.5, 190, 370) + [(2, 30), (18, 30)]],
}


def speed_face(digit, plate, ink):
    """The speed-up button showing "x1" or "x2" on a rounded plate, 128 x 64."""
    w, h = 128, 64
    layers = [(_rounded_rect(1, 1, w - 1, h - 1, 14), plate)]
    left = 34
    for i, glyph in enumerate(("x", digit)):
        ox, oy = left + i * 32, 15
        for stroke in GLYPHS[glyph]:
            layers.append((_near_polyline([(ox + px, oy + py) for px, py in stroke], 5.5), ink))
    return _paint(w, layers, h)


# Pilot pictures by stage 0..3 (the stage grows with experience): the suit, helmet and collar
# stars of each stage.
PILOT_STAGES = (((70, 120, 70), (230, 230, 225)), ((40, 80, 150), (200, 205, 215)),
                ((150, 45, 45), (40, 45, 55)), ((30, 35, 50), (255, 205, 70)))


def pilot(stage, female):
    size = 64
    suit, helmet = PILOT_STAGES[stage]
    skin, hair, sky = (240, 200, 165), (95, 55, 30), (150, 200, 235)
    circle = (lambda x, y: math.hypot(x - 32, y - 32) <= 31)
    layers = [(circle, sky)]
    if female:  # hair falling to the shoulders from under the helmet
        layers.append((lambda x, y: circle(x, y) and 17 <= x <= 47 and 22 <= y <= 50 and math.hypot(x - 32, y - 30) <= 17,
                       hair))
    layers.append((lambda x, y: circle(x, y) and ((x - 32) / 26) ** 2 + ((y - 66) / 20) ** 2 <= 1, suit))
    layers.append((lambda x, y: 28 <= x <= 36 and 40 <= y <= 50, skin))  # neck
    layers.append((lambda x, y: ((x - 32) / 11) ** 2 + ((y - 31) / 13) ** 2 <= 1, skin))
    layers.append((lambda x, y: math.hypot(x - 32, y - 27) <= 13.5 and y <= 24, helmet))
    layers.append((_near_polyline([(23, 23), (41, 23)], 4), (40, 40, 45)))  # goggle strap
    for gx in (27, 37):
        layers.append((lambda x, y, gx=gx: math.hypot(x - gx, y - 22) <= 3.6, (120, 190, 230)))
    layers.append((lambda x, y: math.hypot(x - 28, y - 33) <= 1.4 or math.hypot(x - 36, y - 33) <= 1.4, (40, 30, 30)))
    layers.append((_near_polyline(_arc(32, 35, 4, 30, 150, 6), 1.4), (150, 70, 60)))  # smile
    gold = (255, 205, 70)
    for i in range(stage + 1):
        pts = star_points(20 + i * 8, 54, 3.6, 1.5)
        layers.append((lambda x, y, c=pts: _in_polygon(c, x, y), gold))
    return _paint(size, layers)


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


# The opponents' portraits of the race result: a helmeted head in the opponent's colour on a red
# badge.
SKIN = ((241, 194, 150), (224, 172, 125), (198, 134, 90), (141, 85, 56))
OPPONENT_HELMETS = ((215, 38, 61), (255, 140, 66), (123, 201, 80), (142, 68, 173), (90, 90, 100), (0, 168, 150))


def racer_portrait(helmet, skin, female=False, badge=(60, 24, 28)):
    size = 64
    layers = [
        (lambda x, y: math.hypot(x - 32, y - 32) <= 31, badge),
        # Shoulders of the flight suit.
        (lambda x, y: y >= 48 and math.hypot((x - 32) / 26, (y - 64) / 18) <= 1, helmet),
    ]
    if female:
        # Hair falling below the helmet on both sides.
        layers.append((lambda x, y: 22 <= y <= 50 and (15 <= x <= 22 or 42 <= x <= 49), (110, 60, 30)))
    layers += [
        (lambda x, y: math.hypot((x - 32) / 12, (y - 33) / 14) <= 1, skin),
        # Helmet dome and visor.
        (lambda x, y: y <= 28 and math.hypot((x - 32) / 17, (y - 28) / 17) <= 1, helmet),
        (lambda x, y: 24 <= y <= 31 and abs(x - 32) <= 11, (40, 50, 70)),
        (lambda x, y: 25 <= y <= 27 and 22 <= x <= 30, (160, 200, 240)),
    ]
    return _paint(size, layers)


def all_sprites():
    out = {"hud_star": star()}
    for i in range(1, 11):
        out[f"insignia{i}"] = insignia(i)
    out["speed_x1"] = speed_face("1", (38, 70, 120), (255, 255, 255))
    out["speed_x2"] = speed_face("2", (255, 150, 40), (40, 25, 10))
    for stage in range(4):
        out[f"pilot_male{stage + 1}"] = pilot(stage, female=False)
        out[f"pilot_female{stage + 1}"] = pilot(stage, female=True)
    for i, helmet in enumerate(OPPONENT_HELMETS):
        out[f"pilot_racer{i}"] = racer_portrait(helmet, SKIN[(i + 2) % 4])
    return out
