"""Numbers rounded for the files and a JSON writer whose output is the same on every run."""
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


def _flat(v):
    return isinstance(v, list) and all(isinstance(e, (int, float, str, bool)) or e is None for e in v)


def dumps(value, indent=0):
    """One object member per line; short lists of plain values on one line."""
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
        if _flat(value):
            return "[" + ", ".join(json.dumps(e, ensure_ascii=False) for e in value) + "]"
        return "[\n" + ",\n".join(inner + dumps(e, indent + 1) for e in value) + "\n" + pad + "]"
    if isinstance(value, float) and (math.isnan(value) or math.isinf(value)):
        raise ValueError("not a finite number")
    return json.dumps(value, ensure_ascii=False)
