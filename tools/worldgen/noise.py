"""Deterministic value noise: the same numbers on every machine and every Python 3."""
import math


def _hash(ix, iz, seed):
    # Integer hash (a variant of the 32-bit finaliser of MurmurHash3), exact in Python ints.
    h = (ix * 374761393 + iz * 668265263 + seed * 144665) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return h / 0xFFFFFFFF


def _smooth(t):
    return t * t * (3 - 2 * t)


def value(x, z, seed):
    """Smooth noise in 0..1 on a unit lattice."""
    ix, iz = math.floor(x), math.floor(z)
    fx, fz = _smooth(x - ix), _smooth(z - iz)
    a = _hash(ix, iz, seed)
    b = _hash(ix + 1, iz, seed)
    c = _hash(ix, iz + 1, seed)
    d = _hash(ix + 1, iz + 1, seed)
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fz


def fbm(x, z, seed, octaves=3):
    """Fractal sum of value noise in 0..1."""
    total, amplitude, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        total += amplitude * value(x, z, seed + o * 101)
        norm += amplitude
        x, z, amplitude = x * 2.03, z * 2.03, amplitude * 0.5
    return total / norm


def ridge(x, z, seed, octaves=3):
    """Ridged noise in 0..1: sharp crests, the look of a mountain range."""
    total, amplitude, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        n = 1.0 - abs(2.0 * value(x, z, seed + o * 57) - 1.0)
        total += amplitude * n * n
        norm += amplitude
        x, z, amplitude = x * 2.1, z * 2.1, amplitude * 0.5
    return total / norm
