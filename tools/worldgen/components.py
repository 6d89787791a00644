"""The engine components the world is made of, with the field names their types declare."""
from scene import comp, num, vec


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
