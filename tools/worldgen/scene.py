"""Scene objects as plain dictionaries in the engine's scene-file layout, and a writer whose
output is byte for byte the same on every run."""
import json
import math


def num(v, digits=3):
    """A number rounded for the file; whole values are written without a fraction."""
    r = round(float(v), digits)
    if r == 0:
        return 0
    if r == math.floor(r) and abs(r) < 1e9:
        return int(r)
    return r


def vec(v, digits=3):
    return [num(c, digits) for c in v]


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


def _is_flat_list(v):
    return isinstance(v, list) and all(isinstance(e, (int, float, str, bool)) or e is None for e in v)


def dumps(value, indent=0):
    """JSON with one object member per line and short lists of plain values on one line."""
    pad = " " * indent
    inner = " " * (indent + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        parts = [f"{inner}{json.dumps(k, ensure_ascii=False)}: {dumps(v, indent + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(parts) + "\n" + pad + "}"
    if isinstance(value, list):
        if not value:
            return "[]"
        if _is_flat_list(value):
            return "[" + ", ".join(json.dumps(e, ensure_ascii=False) for e in value) + "]"
        parts = [inner + dumps(e, indent + 1) for e in value]
        return "[\n" + ",\n".join(parts) + "\n" + pad + "]"
    if isinstance(value, float) and (math.isnan(value) or math.isinf(value)):
        raise ValueError("not a finite number")
    return json.dumps(value, ensure_ascii=False)
