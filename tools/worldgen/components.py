"""The engine components the world is made of, with the field names their types declare."""
from scene import comp, num, obj, vec


def material(color, unlit=False, double_sided=False, texture=None, tiling=None):
    m = {"color": color}
    if texture:
        m["texture"] = texture
    if tiling:
        m["scale"] = [num(t) for t in tiling]
    if unlit:
        m["unlit"] = True
    if double_sided:
        m["doubleSided"] = True
    return m


def mesh_renderer(mesh, color, **material_flags):
    return comp("MeshRenderer", mesh=mesh, material=material(color, **material_flags))


def box_mesh(size):
    return {"shape": "box", "size": vec(size)}


def box_collider(size, center=None, trigger=False):
    return comp("BoxCollider", size=vec(size), center=vec(center) if center else None,
                isTrigger=True if trigger else None)


def height_field(resolution, size, fractions):
    return comp("HeightFieldCollider", resolutionX=resolution, resolutionZ=resolution, size=vec(size),
                heights=fractions)


def rigidbody(mass=1.0, drag=0.0, angular_drag=0.05, kinematic=False, gravity=True):
    return comp("Rigidbody", mass=num(mass), drag=num(drag), angularDrag=num(angular_drag),
                isKinematic=True if kinematic else None, useGravity=None if gravity else False)


# ---- Shape cues of the colour-blind palette (play/ColorBlindPalette.h): hidden until the player
# chooses the palette, then shown, so that kinds of objects differ by shape as well as colour.
CUE_NAME = "ColorBlindCue"
CUE_DARK = "#1E1E24"
CUE_LIGHT = "#FFFFFF"


def ring_cue(radius, tube):
    """Four dark blocks on a ring at its top, bottom and sides, like the marks of a gun sight."""
    s = tube * 3.0
    marks = [obj(f"Mark{i}", pos=p, components=[mesh_renderer(box_mesh((s, s, s)), CUE_DARK, unlit=True)])
             for i, p in enumerate(((0, radius, 0), (radius, 0, 0), (0, -radius, 0), (-radius, 0, 0)))]
    return obj(CUE_NAME, active=False, children=marks)


def cross_cue(height, size):
    """A white cross standing over a target, seen from any side."""
    bar = (size, size * 0.18, size * 0.18)
    bars = [obj(f"Bar{i}", rot=(0, yaw, 45 * (1 if i % 2 else -1)),
                components=[mesh_renderer(box_mesh(bar), CUE_LIGHT, unlit=True)])
            for i, yaw in enumerate((0, 0, 90, 90))]
    return obj(CUE_NAME, active=False, pos=(0, height, 0), children=bars)
