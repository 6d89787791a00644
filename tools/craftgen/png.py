"""A small PNG writer (RGBA, 8 bits) and the propeller blur pictures."""
import math
import struct
import zlib


def png_bytes(width, height, rows):
    """rows: height lists of width (r, g, b, a) tuples, top row first, values 0..255."""
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


BLUR_SIZE = 64


def blur_picture(level, blades=3):
    """A spinning propeller seen face on: at level 0 faint blade ghosts, at level 3 an even disc
    with a light tip ring. White, the material's colour tints it; outside the disc transparent."""
    n = BLUR_SIZE
    rows = []
    # How much of the disc the blades sweep: ghosts at first, a smooth disc at the top level.
    evenness = (0.15, 0.45, 0.75, 1.0)[level]
    for y in range(n):
        row = []
        for x in range(n):
            dx = (x + 0.5) / n * 2 - 1
            dy = (y + 0.5) / n * 2 - 1
            r = math.hypot(dx, dy)
            if r > 0.98:
                row.append((255, 255, 255, 0))
                continue
            angle = math.atan2(dy, dx)
            streak = 0.5 + 0.5 * math.cos(angle * blades)
            shade = evenness + (1 - evenness) * streak ** 3
            alpha = 0.28 + 0.22 * shade
            if r > 0.86:  # tip ring
                alpha += 0.25
            if r < 0.16:  # hub
                alpha = 0.0
            edge = min(1.0, (0.98 - r) / 0.04)
            a = int(round(255 * max(0.0, min(1.0, alpha)) * edge))
            grey = int(round(235 - 35 * (1 - shade)))
            row.append((grey, grey, grey, a))
        rows.append(row)
    return png_bytes(n, n, rows)
