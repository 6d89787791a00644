"""Building blocks of a craft model: grouped, unscaled pivots with scaled primitive leaves, and
the parts the presentation components drive (control surfaces, propellers, jet exhausts, wheels,
landing lights, gear, flaps).

Model frame: x right, y up, z forward (the nose), 1 unit = 1 metre. The builders draw every craft
over a ground at y = GROUND; the finished prefab is raised by LIFT, so that the craft stands on its
wheels with the player object's origin RIDE_HEIGHT above the ground (every part but the tyres
stays above it).

Meshes are unit primitives sized by their object's scale, so every box of every craft shares one
mesh (and one draw call). Scaled objects are always leaves: nothing hangs under a scale."""
import math

from craftframe import RIDE_HEIGHT
from jsonfile import num, vec

GROUND = -1.0  # the ground under the wheels as the builders draw the crafts
# Raised so that the origin stands RIDE_HEIGHT above the ground on the wheels at rest, below the
# throttle bar's freeze height on a runway (tools/common/craftframe.py).
LIFT = -GROUND - RIDE_HEIGHT
BLADE_GREY = "#2B2D31"
TYRE = "#232323"
HUB = "#C9CED6"
STRUT = "#9AA1AB"
GLASS = "#23405E"
LENS = "#FFF4C2"
NAV_RED = "#FF2E3D"
NAV_GREEN = "#2BFF6A"
NAV_WHITE = "#FFFFFF"

MESHES = {
    "box": {"shape": "box"},
    "cylinder": {"shape": "cylinder", "radius": 0.5, "height": 1, "segments": 12},
    "sphere": {"shape": "sphere", "radius": 0.5, "segments": 12, "rings": 8},
    "cone": {"shape": "cone", "radius": 0.5, "height": 1, "segments": 12},
    "capsule": {"shape": "capsule", "radius": 0.5, "height": 2, "segments": 12, "rings": 8},
    "disc": {"shape": "plane", "size": [1, 0, 1]},
}

# Axis of a round primitive (cylinder, cone, capsule run along their local y).
AXIS_ROT = {"y": (0, 0, 0), "z": (90, 0, 0), "-z": (-90, 0, 0), "x": (0, 0, -90), "-x": (0, 0, 90), "-y": (180, 0, 0)}

# Wheels: the same three under every craft (two per float on the seaplanes), so all crafts roll,
# rotate and touch down alike; they differ only in mass.
WHEEL_Y = -0.35
NOSE_Z = 3.0
MAIN_Z = -0.4
MAIN_X = 1.6
WHEEL = {"radius": 0.4, "suspensionDistance": 0.3, "suspensionSpring": 60, "suspensionDamper": 8}
TYRE_Y = GROUND + WHEEL["radius"]  # tyre centre at rest

BLUR_TEXTURES = [f"propeller_blur_{i}" for i in range(4)]


def _rotate(euler, v):
    """v turned by Euler angles in degrees, applied z, then x, then y."""
    ex, ey, ez = (math.radians(a) for a in euler)
    x, y, z = v
    x, y = x * math.cos(ez) - y * math.sin(ez), x * math.sin(ez) + y * math.cos(ez)
    y, z = y * math.cos(ex) - z * math.sin(ex), y * math.sin(ex) + z * math.cos(ex)
    x, z = x * math.cos(ey) + z * math.sin(ey), -x * math.sin(ey) + z * math.cos(ey)
    return (x, y, z)


def half_point(root, sign, sweep, dihedral, local):
    """Where a point given in a wing half's frame (wing_pair) lies in the model."""
    x0, y0, z0 = root
    x, y, z = _rotate((0, sign * sweep, sign * dihedral), local)
    return (sign * x0 + x, y0 + y, z0 + z)


def obj(name, pos=None, rot=None, scale=None, active=True, components=None, children=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if pos is not None and any(abs(c) > 1e-9 for c in pos):
        o["position"] = vec(pos)
    if rot is not None and any(abs(c) > 1e-9 for c in rot):
        o["rotation"] = vec(rot, 2)
    if scale is not None:
        o["scale"] = vec(scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_name, **fields):
    c = {"type": type_name}
    for k, v in fields.items():
        if v is not None:
            c[k] = v
    return c


def material(color, unlit=False, texture=None, double_sided=False):
    m = {"color": color}
    if texture:
        m["texture"] = texture
    if unlit:
        m["unlit"] = True
    if double_sided:
        m["doubleSided"] = True
    return m


def pose(name, position, euler=(0, 0, 0), rate=6):
    return {"name": name, "position": vec(position), "eulerAngles": vec(euler, 2), "poseRate": rate}


def transitions(parameter, off_state, on_state):
    return [{"from": off_state, "to": on_state, "parameter": parameter, "value": True},
            {"from": on_state, "to": off_state, "parameter": parameter, "value": False}]


def _raise(o, dy):
    """Lifts a part of the model root by dy, with the poses its own animator gives it."""
    x, y, z = o.get("position", [0, 0, 0])
    o["position"] = vec((x, y + dy, z))
    for c in o.get("components", []):
        for state in c.get("states", []) if c["type"] == "Animator" else []:
            if "position" in state:
                sx, sy, sz = state["position"]
                state["position"] = vec((sx, sy + dy, sz))


class Model:
    def __init__(self, name):
        self.name = name
        self.root = obj(name, children=[])
        self.groups = {"": self.root}
        self.components = []
        self.surfaces = []      # AeroplaneControlSurfaceAnimator entries
        self.parts = []         # (part, what it is) for the parts list in docs/crafts.md
        self.leaves = 0
        self.fins = {}

    # ---- Hierarchy.

    def group(self, path, pos=(0, 0, 0), rot=(0, 0, 0), components=None, active=True):
        """An unscaled object at path ("Body", "Body/WingLeft"); its parent must exist."""
        parent, _, name = path.rpartition("/")
        o = obj(name, pos=pos, rot=rot, components=components, active=active)
        self.groups[parent].setdefault("children", []).append(o)
        self.groups[path] = o
        return o

    def add_component(self, path, component):
        target = self.groups[path]
        target.setdefault("components", []).append(component)

    def leaf(self, path, name, shape, pos, scale, color, rot=(0, 0, 0), **mat):
        o = obj(name, pos=pos, rot=rot, scale=scale,
                components=[comp("MeshRenderer", mesh=MESHES[shape], material=material(color, **mat))])
        self.groups[path].setdefault("children", []).append(o)
        self.leaves += 1
        return o

    def note(self, part, what):
        self.parts.append((part, what))

    # ---- Primitives by their measures.

    def box(self, path, name, center, size, color, rot=(0, 0, 0), **mat):
        return self.leaf(path, name, "box", center, size, color, rot, **mat)

    def rod(self, path, name, shape, center, diameter, length, color, axis="z", rot=None, **mat):
        """A cylinder, cone (apex toward +axis) or capsule along an axis; diameter may be (w, h)."""
        w, h = (diameter, diameter) if isinstance(diameter, (int, float)) else diameter
        if shape == "capsule":
            length = length / 2  # the unit capsule is 2 long
        # The unit shape runs along its local y; AXIS_ROT turns that onto the axis. Along z the
        # local z ends up vertical, along x the local x does.
        scale = (h, length, w) if axis in ("x", "-x") else (w, length, h)
        return self.leaf(path, name, shape, center, scale, color, rot if rot is not None else AXIS_ROT[axis], **mat)

    def ball(self, path, name, center, size, color, **mat):
        return self.leaf(path, name, "sphere", center, size, color, **mat)

    # ---- Lifting surfaces.

    def wing_pair(self, name, root, panels, thickness, color, sweep=0.0, dihedral=0.0, nav=False):
        """Two halves named <name>Left / <name>Right under Body. A half is a pivot at the root's
        leading edge turned by sweep (tips back) and dihedral (tips up); its panels run outward
        along the pivot's x and back from its leading edge along -z.

        panels: root to tip, each (length, chord, surface) where surface is None or
        (kind, chord share, degrees, colour) for an "Aileron", "Elevator" or "Ruddervator" that
        takes the rear share of that panel's chord, or ("Flap", chord share, colour) for the
        inboard flaps (see flaps()). Returns the flaps as (x from, x to, chord, share, colour)."""
        x0, y, z = root
        flap_spans = []
        for side, sign in (("Left", -1), ("Right", 1)):
            path = f"Body/{name}{side}"
            self.group(path, pos=(sign * x0, y, z), rot=(0, sign * sweep, sign * dihedral))
            at = 0.0
            for i, (length, chord, surface) in enumerate(panels):
                t = thickness * (1 - 0.3 * i / max(1, len(panels) - 1))
                share = surface[1] if surface else 0.0
                fixed = chord * (1 - share)
                self.box(path, f"Panel{i + 1}", (sign * (at + length / 2), 0, -fixed / 2), (length + 0.02, t, fixed), color)
                if surface and surface[0] == "Flap":
                    if sign > 0:
                        flap_spans.append((x0 + at, x0 + at + length, chord, share, surface[2]))
                elif surface:
                    self._movable(path, side, sign, at, length, chord, t, surface)
                at += length
            if nav:
                light = NAV_RED if sign < 0 else NAV_GREEN
                self.ball(path, "NavLight", (sign * (at + 0.06), 0, -panels[-1][1] * 0.3), (0.22, 0.22, 0.22), light,
                          unlit=True)
        return flap_spans

    def _movable(self, path, side, sign, at, length, chord, thickness, surface):
        kind, share, degrees, color = surface
        cs = chord * share
        hinge = (sign * (at + length / 2), 0, -(chord - cs))
        t = thickness * 0.9
        name = f"{kind}{side}"
        pivot = f"{path}/{name}"
        if kind == "Ruddervator":
            # Ruddervators turn about their own z: the pivot's z runs along the hinge, its x aft.
            self.group(pivot, pos=hinge, rot=(0, 90, 0))
            self.box(pivot, "Surface", (cs / 2, 0, 0), (cs, t, length), color)
            # Both trailing edges drop for nose-down and swing right for a right turn.
            kind_name = "RuddervatorPositive" if sign > 0 else "RuddervatorNegative"
            amount = -degrees if sign > 0 else degrees
        else:
            self.group(pivot, pos=hinge)
            self.box(pivot, "Surface", (0, 0, -cs / 2), (length, t, cs), color)
            kind_name = kind
            # Ailerons work against each other: the right one rises as the craft rolls right.
            amount = degrees * (sign if kind == "Aileron" else 1)
        self.surfaces.append({"transform": pivot, "amount": num(amount), "type": kind_name})

    def fin(self, name, base, height, chord, thickness, color, sweep=0.0, rudder=None, top_color=None, light=True):
        """A vertical fin under Body from its root leading edge `base`. The trailing edge stands
        upright (so the rudder hinge is straight up); the leading edge is swept back by `sweep`
        degrees: stacked panels whose chord shrinks toward the top, smoothed by a leading-edge
        strip. rudder: (chord share, degrees, colour), the rear share of the root chord over the
        whole height."""
        path = f"Body/{name}"
        self.group(path, pos=base)
        run = min(height * math.tan(math.radians(sweep)), chord * 0.7)
        tip = chord - run
        share = rudder[0] if rudder else 0.0
        cs = chord * share
        te = -chord  # trailing edge, from the root leading edge
        steps = 5
        for i in range(steps):
            # Each panel's leading edge meets the swept line at the top of its band, so the steps
            # sit behind the line, under the leading-edge strip.
            c = chord - run * (i + 1) / steps
            fixed = c - cs
            col = top_color if (top_color and i == steps - 1) else color
            self.box(path, f"Panel{i + 1}", (0, height * (i + 0.5) / steps, te + cs + fixed / 2),
                     (thickness, height / steps + 0.01, fixed), col)
        lean = math.degrees(math.atan2(run, height))
        width = run / steps * math.cos(math.radians(lean)) + 0.12
        back = width / 2 - 0.04
        self.box(path, "LeadingEdge", (0, height / 2 - back * math.sin(math.radians(lean)),
                                       -run / 2 - back * math.cos(math.radians(lean))),
                 (thickness * 0.95, math.hypot(run, height), width), color, rot=(-lean, 0, 0))
        if light:
            self.ball(path, "TailLight", (0, height + 0.06, te + cs + (tip - cs) / 2), (0.18, 0.18, 0.18), NAV_WHITE,
                      unlit=True)
        if rudder:
            _, degrees, rcolor = rudder
            rpath = f"{path}/Rudder"
            self.group(rpath, pos=(0, height / 2, te + cs))
            self.box(rpath, "Surface", (0, 0, -cs / 2), (thickness * 0.9, height, cs), rcolor)
            # A positive yaw turns the nose right, so the rudder's trailing edge swings right.
            self.surfaces.append({"transform": rpath, "amount": num(-degrees), "type": "Rudder"})
        self.fins[name] = (base, height, chord, run)
        return path

    def fin_top(self, name, lift=0.0):
        """The leading edge at the top of a fin: the root of a T-tail's tailplane."""
        (x, y, z), height, _, run = self.fins[name]
        return (x, y + height + lift, z - run)

    def flaps(self, wing_root, spans, thickness, color):
        """The inboard flaps of an unswept, flat wing on one hinge line, posed by the wing animator
        as "WingsLevel", "WingsDown" or "WingsUp"; root motion stays off in those states."""
        _, y, z = wing_root
        (a, b, chord, share, _), = spans
        cs = chord * share
        hinge = (0, y, z - (chord - cs))
        path = "Flaps"
        self.group(path, pos=hinge)
        for side, sign in (("Left", -1), ("Right", 1)):
            self.box(path, f"Flap{side}", (sign * (a + b) / 2, 0, -cs / 2), (b - a, thickness * 0.9, cs), color)
        states = [pose("WingsLevel", hinge), pose("WingsDown", hinge, (-28, 0, 0)), pose("WingsUp", hinge, (12, 0, 0))]
        self.add_component(path, comp(
            "Animator", parameters=["wingsdowncraft1", "wingsupcraft1"], states=states,
            transitions=[{"from": "WingsLevel", "to": "WingsDown", "parameter": "wingsdowncraft1", "value": True},
                         {"from": "WingsLevel", "to": "WingsUp", "parameter": "wingsupcraft1", "value": True},
                         {"from": "WingsDown", "to": "WingsLevel", "parameter": "wingsdowncraft1", "value": False},
                         {"from": "WingsUp", "to": "WingsLevel", "parameter": "wingsupcraft1", "value": False}]))
        self.add_component(path, comp("RootMotionOff", states=["WingsLevel", "WingsDown", "WingsUp"]))
        self.add_component(path, comp("AeroplanePropellerAnimation"))
        self.note("Flaps", "inboard flaps with the wing animator, held level by AeroplanePropellerAnimation")

    def hinged(self, path, name, hinge, span, chord, thickness, kind, degrees, color):
        """A movable surface in an unturned frame: the hinge along x at `hinge`, the surface behind
        it. kind "Aileron" (degrees signed by side, right positive) or "Elevator"."""
        pivot = f"{path}/{name}"
        self.group(pivot, pos=hinge)
        self.box(pivot, "Surface", (0, 0, -chord / 2), (span, thickness, chord), color)
        self.surfaces.append({"transform": pivot, "amount": num(degrees), "type": kind})

    # ---- Engines.

    def propeller(self, name, pos, radius, blades, hub_color, blade_color=BLADE_GREY, spinner=0.5,
                  bool_parameter=None, tween=False, blur_tint="#FFFFFF"):
        """A propeller assembly at the hub: the spinning model ("Blades", turned about its y, which
        runs along the nose), its blur disc and a spinner. The throttle bar's animator (a "Spin"
        state on bool_parameter) or a spin tween turns the whole assembly as well."""
        path = name
        self.group(path, pos=pos)
        self.rod(path, "Spinner", "cone", (0, 0, 0.18), spinner, spinner * 1.1, hub_color, axis="z")
        blades_path = f"{path}/Blades"
        self.group(blades_path, rot=(90, 0, 0))
        for i in range(blades):
            phi = 360.0 / blades * i + 90
            a = math.radians(phi)
            r = radius * 0.52
            self.box(blades_path, f"Blade{i + 1}", (r * math.cos(a), 0, r * math.sin(a)),
                     (radius * 0.96, 0.06, 0.24), blade_color, rot=(18, -phi, 0))
        # Authored beside the blades; the propeller animator makes it their child when it wakes.
        # Slightly see-through, so it is drawn blended and the texture's clear corners vanish.
        self.leaf(path, "Blur", "disc", (0, 0, 0), (radius * 2.1, 1, radius * 2.1), blur_tint + "E6", rot=(90, 0, 0),
                  texture=BLUR_TEXTURES[-1], unlit=True, double_sided=True)
        self.components.append(comp("AeroplanePropellerAnimator", m_PropellorModel=blades_path,
                                    m_PropellorBlur=f"{path}/Blur", m_PropellorBlurTextures=BLUR_TEXTURES))
        what = f"{blades}-blade propeller, blur disc"
        if bool_parameter:
            self.add_component(path, comp(
                "Animator", parameters=[bool_parameter],
                states=[{"name": "Idle"}, {"name": "Spin", "spin": [0, 0, -540]}],
                transitions=transitions(bool_parameter, "Idle", "Spin")))
            what += f", throttle-bar animator bool \"{bool_parameter}\""
        if tween:
            self.add_component(path, comp("Tween", property=1, to=[0, 0, -360], duration=0.5, loop=1))
            self.components.append(comp("PropellerTweenSwitch", animProps2=path))
            what += ", spin tween switched by PropellerTweenSwitch"
        self.note(name, what)
        return path

    def jet(self, name, pos, diameter, length, color, lip="#D9DEE5", plume=(0.75, 0.88, 1.0, 0.42),
            pylon=None, axis_only=False):
        """A jet engine under Body: nacelle, intake lip, fan face, nozzle and its exhaust (a
        particle system driven by JetParticleEffect). pylon: (height, colour) of a strut on top."""
        path = f"Body/{name}"
        self.group(path, pos=pos)
        if not axis_only:
            self.rod(path, "Nacelle", "cylinder", (0, 0, 0), diameter, length, color)
            self.rod(path, "Lip", "cylinder", (0, 0, length / 2 - 0.06), diameter * 1.04, 0.14, lip)
            self.rod(path, "Fan", "cylinder", (0, 0, length / 2 - 0.02), diameter * 0.8, 0.06, "#3A3F47")
        self.rod(path, "Nozzle", "cone", (0, 0, -length / 2 - 0.16), diameter * 0.72, 0.42, "#4A4F57", axis="-z")
        if pylon:
            h, pc = pylon
            self.box(path, "Pylon", (0, diameter / 2 + h / 2 - 0.05, 0.1), (0.14, h, length * 0.7), pc)
        self.group(f"{path}/Exhaust", pos=(0, 0, -length / 2 - 0.3), rot=(0, 180, 0), components=[
            comp("ParticleSystem", looping=True, playOnAwake=True, startLifetime=0.35, startSpeed=14,
                 startSize=diameter * 0.85, endSize=1.8, startColor=[num(c) for c in plume], emissionRate=45,
                 maxParticles=36, shapeAngle=3, shapeRadius=diameter * 0.2, fadeOut=True, additive=True,
                 simulationSpace=0),
            comp("JetParticleEffect", minColour=[0.55, 0.6, 0.7, 0.12]),
        ])
        self.note(name, "jet engine with exhaust particles (JetParticleEffect)")
        return path

    # ---- Ground gear, lights, anchors.

    def wheels(self, floats=False):
        """The wheel colliders (no visuals; the tyres are part of the gear)."""
        self.group("Wheels")
        spots = ([("WheelFrontLeft", -MAIN_X, NOSE_Z), ("WheelFrontRight", MAIN_X, NOSE_Z),
                  ("WheelLeft", -MAIN_X, MAIN_Z), ("WheelRight", MAIN_X, MAIN_Z)] if floats else
                 [("WheelNose", 0, NOSE_Z), ("WheelLeft", -MAIN_X, MAIN_Z), ("WheelRight", MAIN_X, MAIN_Z)])
        for name, x, z in spots:
            self.group(f"Wheels/{name}", pos=(x, WHEEL_Y, z), components=[comp("WheelCollider", **WHEEL)])
        self.note("Wheels", f"{len(spots)} wheel colliders" + (" (two in each float)" if floats else ""))
        return [(x, z) for _, x, z in spots]

    def tyre(self, path, name, x, z, width=0.3, size=0.8, fairing=None):
        self.rod(path, name, "cylinder", (x, TYRE_Y, z), size, width, TYRE, axis="x")
        self.rod(path, f"{name}Hub", "cylinder", (x, TYRE_Y, z), size * 0.45, width + 0.04, HUB, axis="x")
        if fairing:
            self.ball(path, f"{name}Fairing", (x, TYRE_Y + 0.12, z + 0.05), (width + 0.16, size * 0.75, size * 1.3),
                      fairing)

    def leg(self, path, name, top, bottom, color=STRUT, width=0.12):
        (x0, y0, z0), (x1, y1, z1) = top, bottom
        dx, dy, dz = x1 - x0, y1 - y0, z1 - z0
        length = math.sqrt(dx * dx + dy * dy + dz * dz)
        # A box along y turned so its y runs from bottom to top: Euler (pitch, 0, roll) takes y to
        # (-sin roll, cos roll cos pitch, cos roll sin pitch).
        roll = math.degrees(math.atan2(dx, math.hypot(dy, dz)))
        pitch = math.degrees(math.atan2(-dz, -dy))
        self.box(path, name, ((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2), (width, length, width), color,
                 rot=(pitch, 0, roll))

    def float_tyres(self, spots):
        """Tyres in the floats of a seaplane at the wheel spots (the floats are their housings)."""
        self.group("Gear")
        for i, (x, z) in enumerate(spots):
            self.tyre("Gear", f"Tyre{i + 1}", x, z, 0.28, 0.8)
        self.note("Gear", "tyres in the floats")

    def tricycle(self, nose_top, main_tops, fairing=None, twin_mains=False, retract=False):
        """Visible gear: legs from the airframe to tyres resting on the ground at the wheel spots.
        retract: the gear animator (bool "Gear") raises it into the airframe."""
        path = "Gear"
        self.group(path)
        self.leg(path, "NoseLeg", nose_top, (0, TYRE_Y, NOSE_Z))
        self.tyre(path, "NoseTyre", 0, NOSE_Z, 0.24, 0.7, fairing)
        for side, sign in (("Left", -1), ("Right", 1)):
            top = (sign * main_tops[0], main_tops[1], main_tops[2])
            if twin_mains:
                self.leg(path, f"{side}Leg", top, (sign * MAIN_X, TYRE_Y + 0.1, MAIN_Z))
                self.box(path, f"{side}Axle", (sign * MAIN_X, TYRE_Y, MAIN_Z), (0.7, 0.1, 0.1), STRUT)
                self.tyre(path, f"{side}TyreA", sign * (MAIN_X - 0.28), MAIN_Z, 0.26, 0.8)
                self.tyre(path, f"{side}TyreB", sign * (MAIN_X + 0.28), MAIN_Z, 0.26, 0.8)
            else:
                self.leg(path, f"{side}Leg", top, (sign * MAIN_X, TYRE_Y, MAIN_Z))
                self.tyre(path, f"{side}Tyre", sign * MAIN_X, MAIN_Z, 0.3, 0.8, fairing)
        if retract:
            down, up = pose("GearDown", (0, 0, 0), rate=3), pose("GearUp", (0, 0.62, 0), rate=3)
            self.add_component(path, comp("Animator", parameters=["Gear"], states=[down, up],
                                          transitions=transitions("Gear", "GearDown", "GearUp")))
            self.add_component(path, comp("RootMotionOff", states=["GearDown", "GearUp"]))
            self.components.append(comp("PA46", anim=path))
            self.note("Gear", "retractable tricycle gear, raised and lowered by PA46 (bool \"Gear\")")
        else:
            self.note("Gear", "fixed tricycle gear" if not twin_mains else "tricycle gear with twin-tyre mains")

    def landing_light(self, pos, hidden_rise=0.35):
        """A lamp that drops out of the airframe when the lights are switched on (GearLight, bool
        "Lon") and hides again when they are off."""
        x, y, z = pos
        path = "LandingLight"
        off, on = (x, y + hidden_rise, z), (x, y, z)
        self.group(path, pos=off, components=[
            comp("Animator", parameters=["Lon"], states=[pose("LightsOff", off), pose("LightsOn", on)],
                 transitions=transitions("Lon", "LightsOff", "LightsOn")),
            comp("RootMotionOff", states=["LightsOff", "LightsOn"]),
        ])
        self.ball(path, "Lamp", (0, 0, 0), (0.42, 0.3, 0.42), LENS, unlit=True)
        self.components.append(comp("GearLight", anim=path))
        self.note("LandingLight", "landing lamp, shown by GearLight (bool \"Lon\")")

    def cockpit_anchor(self, pos):
        self.group("CockpitAnchor", pos=pos)
        self.note("CockpitAnchor", "eye point of the cockpit view")

    # ---- The prefab.

    def build(self):
        for child in self.root.get("children", []):
            _raise(child, LIFT)
        self.components.insert(0, comp("AeroplaneControlSurfaceAnimator", m_Smoothing=5,
                                       m_ControlSurfaces=self.surfaces))
        self.root["components"] = self.components + self.root.get("components", [])
        kinds = {}
        for s in self.surfaces:
            kind = "ruddervator" if s["type"].startswith("Ruddervator") else s["type"].lower()
            kinds[kind] = kinds.get(kind, 0) + 1
        listed = ", ".join(f"{n} {k}{'s' if n > 1 else ''}" for k, n in kinds.items())
        self.parts.insert(0, ("Control surfaces", listed))
        return self.root
