"""Side pictures of crafts 1..11 for the level end's craft offer (RecomendationCraft's
imagesRecomendedCrafts): propeller crafts with a nose disc and straight wings, jets with swept
wings and engines, each in its own livery colours."""
from sprites import _paint, _rounded_rect, _in_polygon

W, H = 128, 64

# craft: (body, stripe, jet, length 0..1, float under the body)
LIVERIES = {
    1: ((240, 240, 235), (220, 60, 50), False, 0.70, False),
    2: ((245, 245, 240), (40, 110, 200), False, 0.78, True),
    3: ((235, 235, 240), (30, 140, 120), False, 0.74, False),
    4: ((250, 250, 250), (230, 90, 40), False, 0.84, True),
    5: ((235, 225, 200), (150, 30, 40), True, 0.80, False),
    6: ((245, 245, 245), (110, 20, 60), True, 0.90, False),
    7: ((250, 250, 250), (240, 120, 30), True, 0.92, False),
    8: ((225, 235, 250), (20, 60, 140), True, 0.92, False),
    9: ((250, 250, 252), (30, 60, 160), True, 1.00, False),
    10: ((245, 245, 245), (200, 20, 30), True, 0.96, False),
    11: ((200, 205, 195), (80, 95, 70), True, 1.00, False),
}


def poly(points):
    return lambda x, y: _in_polygon(points, x, y)


def picture(craft):
    body, stripe, jet, length, floats = LIVERIES[craft]
    x0 = 64 - 56 * length
    x1 = 64 + 56 * length
    top, bottom = 26, 38
    layers = []
    # Tail fin, then the fuselage with a rounded nose, the cabin windows, the stripe and the wing.
    layers.append((poly([(x0, top + 2), (x0 + 14, top + 2), (x0 + 4, 8), (x0 - 2, 8)]), stripe))
    layers.append((_rounded_rect(x0, top, x1, bottom, 6), body))
    layers.append((lambda x, y: x0 + 6 <= x <= x1 - 4 and 33 <= y <= 35, stripe))
    for i in range(int((x1 - x0 - 30) // 7)):
        wx = x0 + 18 + i * 7
        layers.append((_rounded_rect(wx, 28.5, wx + 3.5, 31.5, 1.2), (70, 110, 160)))
    layers.append((poly([(x1 - 10, top + 1), (x1 - 3, top + 3), (x1 - 4, 31), (x1 - 12, 31)]), (60, 90, 140)))
    if jet:
        mid = (x0 + x1) / 2
        layers.append((poly([(mid + 10, 36), (mid - 2, 36), (mid - 22, 48), (mid - 12, 48)]), (180, 185, 195)))
        layers.append((_rounded_rect(mid - 12, 42, mid + 6, 49, 3), stripe))
    else:
        layers.append((_rounded_rect(x0 + 30, 24, x1 - 22, 28, 2), (190, 195, 205)))
        layers.append((lambda x, y: x1 - 1 <= x <= x1 + 2 and 16 <= y <= 48, (60, 60, 60)))
        layers.append((poly([(x0 + 6, 36), (x0 + 20, 36), (x0 + 14, 40), (x0 + 6, 40)]), (190, 195, 205)))
    if floats:
        layers.append((_rounded_rect(x0 + 20, 48, x1 - 8, 54, 3), (230, 200, 60)))
        layers.append((lambda x, y: (abs(x - (x0 + 34)) <= 1 or abs(x - (x1 - 24)) <= 1) and 38 <= y <= 48,
                       (80, 80, 80)))
    return _paint(W, layers, H)


def all_pictures():
    return {f"offer_craft{k}": picture(k) for k in range(1, 12)}
