"""Scene objects and components as plain dictionaries in the engine's scene-file layout, shared
by every generator."""
from jsonfile import num, vec


def obj(name, tag=None, pos=None, rot=None, scale=None, active=True, components=None, children=None,
        layer=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = vec(pos)
    if rot is not None and any(abs(c) > 1e-9 for c in rot):
        o["rotation"] = vec(rot, 2)
    if scale is not None:
        o["scale"] = num(scale) if isinstance(scale, (int, float)) else vec(scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_name, **fields):
    c = {"type": type_name}
    for k, v in fields.items():
        if v is None:
            continue
        c[k] = v
    return c
