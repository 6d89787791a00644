"""The live 3-D backdrop of the menu: an airfield by the sea under a moving sky, the craft display on
a slowly turning stand, a craft circling overhead, and the two cameras of the hangar view."""
from craftframe import RIDE_HEIGHT
from ui import comp, obj

CRAFT_COUNT = 12
STAND = (0, 0, 0)
STAND_TOP = 0.3  # the turning stand's upper face, where the crafts' tyres rest
ORBIT_CAMERA = "MainCamera"
HANGAR_CAMERA = "HangarCamera"
STORE_CRAFTS = "StoreCrafts"
EMPTY_SLOT = "EmptySlot"  # the hangar's thirteenth slot: a covered crate on the stand


def mesh(shape, color, texture=None, scale=None, unlit=None, **fields):
    m = {"shape": shape}
    m.update(fields)
    material = {"color": color}
    if texture:
        material["texture"] = texture
    if scale:
        material["scale"] = scale
    if unlit is not None:
        material["unlit"] = unlit
    return comp("MeshRenderer", mesh=m, material=material)


def spin(seconds, axis_to=(0, 360, 0)):
    """A tween turning its object round and round."""
    return comp("Tween", property=1, to=list(axis_to), duration=seconds, loop=1, playOnStart=True,  # rotation, restart
                ignoreTimeScale=True)


def environment():
    return [
        obj("Sun", pos=(0, 500, 0), rot=(38, -35, 0), components=[comp("Light", color="#FFF0D8", intensity=1.1)]),
        obj("Sky", components=[
            comp("Sky", atmosphere={"brightness": 1.5, "fogginess": 0.06}, clouds={"coverage": 0.5}),
            comp("RenderSettings", fog=True, fogColor="#C8D8EA", fogMode=2, fogDensity=0.0016, ambientLight="#7C8CA2"),
        ]),
    ]


def ground():
    parts = [
        obj("Apron", pos=(0, 0, 0), components=[
            mesh("plane", "#6DBE4B", texture="generated:noise", scale=[30, 30], size=[900, 0, 900], segments=8)]),
        obj("Sea", pos=(0, -0.4, 1100), components=[mesh("water", "#1F5FA8", size=[3200, 0, 1400], segments=60,
                                                          waveHeight=0.6)]),
        obj("Shore", pos=(0, -0.1, 452), components=[mesh("plane", "#E3D59B", size=[3200, 0, 10])]),
        # The terrain grows from its origin towards +x and +z: hills west of the field, behind the hangars.
        obj("Hills", pos=(-1150, -10, -500), components=[
            mesh("terrain", "#FFFFFF", size=[700, 160, 1100], resolutionX=41, resolutionZ=57, seed=23, roughness=0.3)]),
        obj("Runway", pos=(0, 0.03, 60), rot=(0, 90, 0), components=[
            mesh("plane", "#FFFFFF", texture="generated:runway", scale=[1, 14], size=[46, 0, 640])]),
        obj("Stand", pos=(STAND[0], STAND_TOP / 2, STAND[2]), components=[
            mesh("cylinder", "#D9DEE6", radius=9, height=STAND_TOP, segments=32)]),
        obj("Tower", pos=(-40, 0, -30), children=[
            obj("Shaft", pos=(0, 9, 0), components=[mesh("box", "#E8E4DA", size=[4, 18, 4])]),
            obj("Cab", pos=(0, 20, 0), components=[mesh("cylinder", "#2E4057", radius=4.2, height=4, segments=8)]),
            obj("Roof", pos=(0, 22.6, 0), components=[mesh("cone", "#D7263D", radius=4.8, height=1.6, segments=8)]),
        ]),
    ]
    for name, x in (("HangarA", 30), ("HangarB", 78)):
        parts.append(obj(name, pos=(x, 0, -34), children=[
            obj("Hall", pos=(0, 7, 0), components=[mesh("box", "#B8C4CE", size=[40, 14, 24])]),
            obj("Door", pos=(0, 6, 12.1), components=[mesh("box", "#6C7A89", size=[30, 12, 0.2])]),
        ]))
    for i in range(16):
        x = -150 + i * 19 + (6 if i % 2 else 0)
        if -60 < x < 110:
            continue
        parts.append(obj(f"Tree{i}", pos=(x, 0, -60 - (i * 7) % 13), children=[
            obj("Trunk", pos=(0, 1.5, 0), components=[mesh("cylinder", "#7A5230", radius=0.5, height=3, segments=6)]),
            obj("Crown", pos=(0, 5.5, 0), components=[mesh("cone", "#2F7D32", radius=3, height=6, segments=7)]),
        ]))
    return parts


def store_crafts():
    """The craft display: the twelve models and the empty slot's crate on the turning stand, the first
    model shown (the hangar switches them)."""
    models = [{"prefab": f"Craft{i + 1}", "name": f"Craft{i}", "position": [0, STAND_TOP + RIDE_HEIGHT, 0],
               **({} if i == 0 else {"active": False})} for i in range(CRAFT_COUNT)]
    models.append(obj(EMPTY_SLOT, active=False, pos=(0, 1.6, 0), children=[
        obj("Crate", components=[mesh("box", "#8A6E4B", size=[5, 3, 5])]),
        obj("Cover", pos=(0, 1.55, 0), components=[mesh("box", "#3C4A5C", size=[5.4, 0.1, 5.4])])]))
    return obj(STORE_CRAFTS, pos=STAND, components=[spin(40)] + held_flight_model(), children=models)


def held_flight_model():
    """What the models' animators look for above them: a flight model, held still."""
    return [comp("Rigidbody", isKinematic=True, useGravity=False), comp("AeroplaneController")]


def flyover():
    """A craft circling the airfield, for a sky that is never still."""
    return obj("Flyover", pos=(0, 70, 150), components=[spin(30, (0, -360, 0))], children=[
        obj("Craft", pos=(160, 0, 0), rot=(0, 0, -18), components=held_flight_model(), children=[
            {"prefab": "Craft6", "name": "Model"}])])


def cameras():
    orbit = obj(ORBIT_CAMERA, tag="MainCamera", pos=(10, 5, -14), components=[
        comp("Camera", fieldOfView=50, nearClipPlane=0.3, farClipPlane=4000, depth=1),
        comp("AudioListener"),
        comp("AudioSource", playOnAwake=False, spatialBlend=0),
        comp("OrbitCameraRig", target=STORE_CRAFTS, distance=17, distanceMin=11, distanceMax=30, xSpeed=120,
             ySpeed=120, yMinLimit=2, yMaxLimit=40),
    ])
    # Behind the orbit camera's inset in the hangar: the sea and the sky beyond the shore.
    hangar = obj(HANGAR_CAMERA, active=False, pos=(-30, 14, 120), rot=(-4, 20, 0), components=[
        comp("Camera", fieldOfView=55, nearClipPlane=0.5, farClipPlane=4000, depth=0),
    ])
    return [orbit, hangar]


def objects():
    return environment() + ground() + [store_crafts(), flyover()] + cameras()
