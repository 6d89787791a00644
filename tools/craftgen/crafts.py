"""The twelve crafts of the hangar, one builder each. Craft number k (0..11) is the prefab
Craft<k+1>, as its purchase flag is "BoughtCraft<k+1>".

The crafts share the player object's flight values and wheel spots and differ in their looks:
piston and turboprop singles and twins, two seaplanes, business jets, airliners, a supersonic
delta and a cargo jet. The engine loop follows the craft number (0-2 propeller, 3, 4 and 7
turboprop, the others jet), so crafts 0-4 and 7 have propellers and the others jets."""
import math

from model import GLASS, Model, STRUT, half_point

WHITE = "#F8F8F2"
GREY = "#C5CAD3"

# (number, name in the hangar, Chinese name, kind) for the parts list.
CATALOGUE = (
    (0, "Civil AirCraft", "民用飞机", "high-wing piston trainer"),
    (1, "Small Passenger Plane", "小型客机", "low-wing piston tourer with a V-tail"),
    (2, "Small Passenger Seaplane", "小型水上客运飞机", "high-wing bush plane on amphibious floats"),
    (3, "Piper PA46", "派珀PA46", "low-wing single turboprop with retractable gear"),
    (4, "DeHavilland", "德哈维兰", "twin turboprop utility plane on amphibious floats"),
    (5, "Gulf Air", "海湾航空", "business jet with rear engines, T-tail and tip tanks"),
    (6, "Qatar Airways", "卡塔尔航空公司", "wide-body twin-jet airliner"),
    (7, "Fly Dubai", "飞往迪拜", "high-wing regional turboprop airliner with a T-tail"),
    (8, "Air Blue", "蓝色航空", "three-engined business jet"),
    (9, "Concorde", "协和式飞机", "supersonic delta with four engines and elevons"),
    (10, "Turkish Airlines", "土耳其航空公司", "four-engined jumbo jet with an upper deck"),
    (11, "Cargo Plane", "货运飞机", "high-wing four-engined cargo jet with a T-tail"),
)
COCKPIT_VIEW = (0, 3, 4, 6, 7)


def engine_kind(number):
    if number in (3, 4, 7):
        return "turboprop"
    return "propeller" if number <= 2 else "jet"


def windscreen(m, center, width, tilt=-40):
    m.box("Body", "Windscreen", center, (width, 0.42, 0.08), GLASS, rot=(tilt, 0, 0))


def struts(m, wing_top, body_bottom):
    for side, sign in (("Left", -1), ("Right", 1)):
        (wx, wy, wz), (bx, by, bz) = wing_top, body_bottom
        m.leg("Body", f"Strut{side}", (sign * wx, wy, wz), (sign * bx, by, bz), STRUT, 0.1)


def underwing_jets(m, root, sweep, dihedral, spots, diameter, length, color, drop, plume=None):
    """Engines hung under a wing half's points (local x, z ahead of the leading edge)."""
    names = (("EngineLeft", "EngineRight"),) if len(spots) == 1 else (
        ("EngineInnerLeft", "EngineInnerRight"), ("EngineOuterLeft", "EngineOuterRight"))
    for (lx, lz), (left, right) in zip(spots, names):
        for name, sign in ((left, -1), (right, 1)):
            x, y, z = half_point(root, sign, sweep, dihedral, (sign * lx, 0, lz))
            extra = {"plume": plume} if plume else {}
            m.jet(name, (x, y - drop, z), diameter, length, color, pylon=(drop - diameter / 2 + 0.1, color), **extra)


# ---- Propeller crafts.

def craft0():
    m = Model("Craft1")
    Y, R = "#FFC93C", "#E63946"
    m.group("Body")
    m.rod("Body", "Cowling", "cylinder", (0, 0.3, 3.35), (1.1, 1.05), 1.0, WHITE)
    m.rod("Body", "CowlingRing", "cylinder", (0, 0.3, 3.82), (1.14, 1.09), 0.1, R)
    m.box("Body", "Cabin", (0, 0.4, 1.2), (1.2, 1.45, 3.4), Y)
    m.box("Body", "CabinStripe", (0, 0.05, 1.2), (1.23, 0.16, 3.4), R)
    m.box("Body", "Windows", (0, 0.78, 1.75), (1.23, 0.5, 1.6), GLASS)
    windscreen(m, (0, 0.88, 2.75), 1.05, -38)
    m.rod("Body", "TailBoom", "cone", (0, 0.55, -1.45), (1.15, 1.05), 4.2, Y, axis="-z")
    m.note("Body", "boxy cabin, white cowling, tapering tail boom")
    wing_root = (0, 1.2, 2.35)
    flaps = m.wing_pair("Wing", wing_root, [(2.0, 1.6, ("Flap", 0.3, WHITE)), (3.4, 1.55, ("Aileron", 0.3, 20, R))],
                        0.16, Y, nav=True)
    m.note("Wing", "high wing, 10.8 m, with struts and red ailerons")
    struts(m, (2.6, 1.12, 1.6), (0.58, -0.2, 1.6))
    m.flaps(wing_root, flaps, 0.16, WHITE)
    m.wing_pair("Tailplane", (0, 0.62, -2.55), [(1.9, 1.0, ("Elevator", 0.4, 22, R))], 0.1, Y)
    m.fin("Fin", (0, 0.62, -2.2), 1.5, 1.4, 0.1, Y, sweep=28, rudder=(0.38, 25, R), top_color=R)
    m.propeller("Propeller", (0, 0.3, 3.95), 1.0, 2, R, spinner=0.42, bool_parameter="PropsFirst")
    m.wheels()
    m.tricycle((0, -0.2, 3.0), (0.5, -0.25, -0.25), fairing=Y)
    m.landing_light((0, -0.32, 3.2), 0.37)
    m.cockpit_anchor((0, 0.95, 2.0))
    return m


def craft1():
    m = Model("Craft2")
    RED, NAVY = "#E4572E", "#2E4057"
    m.group("Body")
    m.rod("Body", "Cowling", "cylinder", (0, 0.25, 3.4), (1.05, 1.0), 1.1, RED)
    m.box("Body", "Cabin", (0, 0.35, 1.5), (1.2, 1.35, 3.2), WHITE)
    m.box("Body", "CabinStripe", (0, 0.1, 1.5), (1.23, 0.2, 3.2), RED)
    m.ball("Body", "Canopy", (0, 0.95, 1.85), (1.0, 0.72, 2.3), GLASS)
    m.rod("Body", "TailCone", "cone", (0, 0.45, -1.7), (1.15, 1.1), 3.6, WHITE, axis="-z")
    m.box("Body", "TailStripe", (0, 0.2, -0.9), (0.9, 0.14, 1.6), NAVY)
    m.note("Body", "white cabin under a bubble canopy, red cowling")
    m.wing_pair("Wing", (0, -0.1, 1.3), [(2.2, 1.7, None), (2.9, 1.45, ("Aileron", 0.3, 20, RED))], 0.18, WHITE,
                dihedral=6, nav=True)
    m.note("Wing", "low wing, 10.2 m, with dihedral")
    m.wing_pair("VTail", (0, 0.55, -2.3), [(1.8, 1.0, ("Ruddervator", 0.42, 22, RED))], 0.1, WHITE, sweep=20,
                dihedral=33)
    m.note("VTail", "V-tail whose ruddervators steer pitch and yaw together")
    m.propeller("Propeller", (0, 0.25, 4.05), 0.95, 3, RED, spinner=0.4, tween=True)
    m.wheels()
    m.tricycle((0, -0.2, 3.0), (1.6, -0.15, -0.25))
    m.landing_light((0, -0.28, 3.2), 0.35)
    m.cockpit_anchor((0, 0.95, 2.0))
    return m


def craft2():
    m = Model("Craft3")
    B, NAVY, F = "#3FA7D6", "#2E4057", "#FFD23F"
    m.group("Body")
    m.rod("Body", "Cowling", "cylinder", (0, 0.55, 3.25), (1.45, 1.4), 0.9, NAVY)
    m.rod("Body", "CowlingRing", "cylinder", (0, 0.55, 3.68), (1.49, 1.44), 0.08, F)
    m.box("Body", "Cabin", (0, 0.7, 1.3), (1.35, 1.7, 3.6), B)
    m.box("Body", "CabinStripe", (0, 0.35, 1.3), (1.38, 0.22, 3.6), WHITE)
    m.box("Body", "Windows", (0, 1.05, 1.45), (1.38, 0.5, 2.4), GLASS)
    windscreen(m, (0, 1.2, 2.95), 1.2, -35)
    m.rod("Body", "TailCone", "cone", (0, 0.85, -2.1), (1.3, 1.35), 4.4, B, axis="-z")
    m.note("Body", "blue bush-plane cabin behind a round radial cowling")
    wing_root = (0, 1.62, 2.2)
    flaps = m.wing_pair("Wing", wing_root, [(2.2, 1.8, ("Flap", 0.3, WHITE)), (4.0, 1.7, ("Aileron", 0.3, 20, WHITE))],
                        0.18, B, nav=True)
    m.note("Wing", "high wing, 12.4 m, with struts")
    struts(m, (2.8, 1.55, 1.6), (0.66, 0.15, 1.6))
    m.flaps(wing_root, flaps, 0.18, WHITE)
    for side, sign in (("Left", -1), ("Right", 1)):
        x = sign * 1.6
        m.rod("Body", f"Float{side}", "capsule", (x, -0.6, 0.9), (0.62, 0.55), 6.6, F)
        m.box("Body", f"FloatStrip{side}", (x, -0.31, 0.9), (0.3, 0.06, 4.6), NAVY)
        m.leg("Body", f"FloatStrutFront{side}", (x, -0.35, 2.5), (sign * 0.6, 0.0, 2.5), STRUT, 0.1)
        m.leg("Body", f"FloatStrutRear{side}", (x, -0.35, -0.1), (sign * 0.6, 0.0, -0.1), STRUT, 0.1)
    m.note("Floats", "two yellow floats with struts")
    m.wing_pair("Tailplane", (0, 0.95, -2.75), [(2.1, 1.1, ("Elevator", 0.4, 22, WHITE))], 0.1, B)
    m.fin("Fin", (0, 0.95, -2.3), 1.6, 1.6, 0.1, B, sweep=22, rudder=(0.4, 25, WHITE), top_color=WHITE)
    m.propeller("Propeller", (0, 0.55, 3.85), 1.05, 3, WHITE, spinner=0.5, bool_parameter="PropsThird")
    spots = m.wheels(floats=True)
    m.float_tyres(spots)
    m.landing_light((0, -0.3, 3.0), 0.38)
    m.cockpit_anchor((0, 1.2, 2.3))
    return m


def craft3():
    m = Model("Craft4")
    T, NAVY = "#2EC4B6", "#2E4057"
    m.group("Body")
    m.rod("Body", "Cowling", "cylinder", (0, 0.3, 3.55), (0.95, 0.95), 1.6, WHITE)
    for side, sign in (("Left", -1), ("Right", 1)):
        m.box("Body", f"ExhaustStack{side}", (sign * 0.5, 0.3, 3.05), (0.16, 0.22, 0.45), NAVY)
    m.box("Body", "Cabin", (0, 0.42, 1.3), (1.3, 1.45, 3.6), WHITE)
    m.box("Body", "StripeTeal", (0, 0.22, 1.3), (1.33, 0.12, 3.6), T)
    m.box("Body", "StripeNavy", (0, 0.08, 1.3), (1.33, 0.1, 3.6), NAVY)
    m.box("Body", "Windows", (0, 0.8, 1.2), (1.33, 0.45, 2.6), GLASS)
    windscreen(m, (0, 0.88, 2.85), 1.1, -42)
    m.rod("Body", "TailCone", "cone", (0, 0.55, -2.0), (1.25, 1.2), 4.2, WHITE, axis="-z")
    m.note("Body", "white pressurised cabin with teal and navy stripes, long turbine cowling")
    m.wing_pair("Wing", (0, -0.12, 1.3), [(2.4, 1.8, None), (3.6, 1.4, ("Aileron", 0.3, 20, T))], 0.2, WHITE,
                dihedral=5, nav=True)
    m.note("Wing", "low wing, 12 m")
    m.wing_pair("Tailplane", (0, 0.6, -2.75), [(2.2, 1.1, ("Elevator", 0.4, 22, WHITE))], 0.1, WHITE)
    m.fin("Fin", (0, 0.65, -2.25), 1.7, 1.6, 0.1, WHITE, sweep=30, rudder=(0.38, 25, WHITE), top_color=T)
    m.propeller("Propeller", (0, 0.3, 4.45), 1.0, 4, NAVY, spinner=0.38, bool_parameter="PropsFourth")
    m.wheels()
    m.tricycle((0, -0.1, 3.0), (1.6, -0.1, -0.3), retract=True)
    m.landing_light((0, -0.25, 3.3), 0.4)
    m.cockpit_anchor((0, 0.95, 2.2))
    return m


def craft4():
    m = Model("Craft5")
    R = "#D7263D"
    m.group("Body")
    m.rod("Body", "Nose", "cone", (0, 0.85, 4.6), (1.45, 1.4), 1.4, WHITE)
    m.box("Body", "Cabin", (0, 0.95, 1.4), (1.6, 1.85, 5.0), WHITE)
    m.box("Body", "CheatLine", (0, 0.7, 1.4), (1.63, 0.22, 5.0), R)
    m.box("Body", "Windows", (0, 1.3, 1.2), (1.63, 0.45, 4.0), GLASS)
    windscreen(m, (0, 1.45, 3.85), 1.4, -35)
    m.rod("Body", "TailCone", "cone", (0, 1.1, -2.8), (1.55, 1.75), 3.8, WHITE, axis="-z")
    m.note("Body", "boxy white utility cabin with a red cheat line and a pointed nose")
    m.wing_pair("Wing", (0, 1.95, 2.1), [(2.6, 1.8, None), (4.3, 1.7, ("Aileron", 0.3, 20, R))], 0.2, WHITE, nav=True)
    m.note("Wing", "high wing, 13.8 m, with struts")
    struts(m, (3.2, 1.88, 1.4), (0.8, 0.35, 1.4))
    for side, sign in (("Left", -1), ("Right", 1)):
        x = sign * 2.7
        m.rod("Body", f"Nacelle{side}", "cylinder", (x, 1.75, 2.55), (0.6, 0.72), 2.2, WHITE)
        m.rod("Body", f"NacelleRing{side}", "cylinder", (x, 1.75, 3.6), (0.64, 0.76), 0.14, R)
        m.rod("Body", f"Float{side}", "capsule", (sign * 1.6, -0.55, 1.2), (0.7, 0.6), 7.5, GREY)
        m.box("Body", f"FloatStripe{side}", (sign * 1.6, -0.24, 1.2), (0.34, 0.06, 5.2), R)
        m.leg("Body", f"FloatStrutFront{side}", (sign * 1.6, -0.3, 2.9), (sign * 0.75, 0.1, 2.9), STRUT, 0.1)
        m.leg("Body", f"FloatStrutRear{side}", (sign * 1.6, -0.3, -0.3), (sign * 0.75, 0.1, -0.3), STRUT, 0.1)
        m.propeller(f"Propeller{side}", (x, 1.75, 3.75), 1.1, 3, R, spinner=0.42, bool_parameter="PropsFourth")
    m.note("Floats", "two grey floats with red stripes")
    m.wing_pair("Tailplane", (0, 1.3, -3.5), [(2.5, 1.2, ("Elevator", 0.4, 22, WHITE))], 0.12, WHITE)
    m.fin("Fin", (0, 1.4, -3.0), 1.9, 1.8, 0.12, WHITE, sweep=25, rudder=(0.38, 25, R), top_color=R)
    spots = m.wheels(floats=True)
    m.float_tyres(spots)
    m.landing_light((0, 0.0, 4.3), 0.38)
    m.cockpit_anchor((0, 1.45, 3.3))
    return m


def craft7():
    m = Model("Craft8")
    BLUE, ORANGE = "#0B4EA2", "#F26A21"
    m.group("Body")
    m.rod("Body", "Fuselage", "capsule", (0, 0.6, 0.2), (1.6, 1.7), 12.0, WHITE)
    m.box("Body", "CheatLine", (0, 0.5, 0.2), (1.63, 0.14, 9.5), ORANGE)
    m.box("Body", "Windows", (0, 0.85, 0.4), (1.62, 0.16, 8.0), GLASS)
    windscreen(m, (0, 1.1, 4.7), 1.0, -48)
    for side, sign in (("Left", -1), ("Right", 1)):
        m.box("Body", f"Sponson{side}", (sign * 0.85, -0.05, -0.4), (0.5, 0.5, 1.9), BLUE)
    m.note("Body", "slim white regional cabin with an orange cheat line and blue gear sponsons")
    m.wing_pair("Wing", (0, 1.45, 1.6), [(3.0, 1.7, None), (4.0, 1.3, ("Aileron", 0.3, 20, BLUE))], 0.2, WHITE,
                nav=True)
    m.note("Wing", "high wing, 14 m")
    for side, sign in (("Left", -1), ("Right", 1)):
        x = sign * 2.5
        m.rod("Body", f"Nacelle{side}", "cylinder", (x, 1.15, 2.1), (0.65, 0.8), 2.8, WHITE)
        m.rod("Body", f"NacelleRing{side}", "cylinder", (x, 1.15, 3.45), (0.69, 0.84), 0.12, BLUE)
        m.propeller(f"Propeller{side}", (x, 1.15, 3.65), 1.2, 4, BLUE, spinner=0.45, bool_parameter="PropsFourth")
    fin_base, sweep, height = (0, 1.25, -4.0), 35, 2.3
    m.fin("Fin", fin_base, height, 2.3, 0.14, BLUE, sweep=sweep, rudder=(0.35, 25, BLUE), light=False)
    m.wing_pair("Tailplane", m.fin_top("Fin"), [(2.4, 1.2, ("Elevator", 0.4, 20, WHITE))], 0.12,
                WHITE)
    m.note("Tail", "T-tail: the tailplane on top of the blue fin")
    m.wheels()
    m.tricycle((0, -0.2, 3.0), (0.95, -0.25, -0.4))
    m.landing_light((0, -0.4, 3.15), 0.4)
    m.cockpit_anchor((0, 1.05, 4.6))
    return m


# ---- Jets.

def craft5():
    m = Model("Craft6")
    GOLD, DARK = "#F4B400", "#2B2D42"
    m.group("Body")
    m.rod("Body", "Fuselage", "capsule", (0, 0.45, 0.3), (1.35, 1.45), 9.6, WHITE)
    m.box("Body", "CheatLine", (0, 0.25, 0.3), (1.38, 0.12, 7.0), GOLD)
    m.box("Body", "Windows", (0, 0.7, 0.8), (1.32, 0.22, 4.0), GLASS)
    windscreen(m, (0, 0.95, 3.3), 0.9, -42)
    m.note("Body", "slender white fuselage with a gold cheat line")
    root, sweep, dihedral = (0, -0.05, 1.2), 18, 3
    m.wing_pair("Wing", root, [(2.0, 2.0, None), (2.9, 1.3, ("Aileron", 0.3, 20, WHITE))], 0.18, WHITE, sweep=sweep,
                dihedral=dihedral)
    for side, sign in (("Left", -1), ("Right", 1)):
        path = f"Body/Wing{side}"
        m.rod(path, "TipTank", "capsule", (sign * 4.95, 0, -0.55), 0.42, 2.3, GOLD)
        m.ball(path, "NavLight", (sign * 4.95, 0, 0.62), (0.2, 0.2, 0.2), "#FF2E3D" if sign < 0 else "#2BFF6A",
               unlit=True)
    m.note("Wing", "low swept wing, 10 m, with gold tip tanks")
    fin_base, fsweep, height = (0, 0.9, -3.2), 38, 1.9
    m.fin("Fin", fin_base, height, 1.9, 0.14, WHITE, sweep=fsweep, rudder=(0.35, 25, GOLD), light=False)
    m.wing_pair("Tailplane", m.fin_top("Fin"), [(1.9, 1.1, ("Elevator", 0.4, 22, WHITE))], 0.12,
                GOLD, sweep=25)
    m.note("Tail", "T-tail with a gold tailplane")
    for side, sign in (("Left", -1), ("Right", 1)):
        m.jet(f"Engine{side}", (sign * 1.25, 0.85, -2.3), 0.7, 2.1, WHITE, lip=GOLD)
        m.box("Body", f"EnginePylon{side}", (sign * 0.78, 0.85, -2.3), (0.6, 0.12, 1.0), DARK)
    m.wheels()
    m.tricycle((0, -0.05, 3.0), (1.6, -0.1, -0.3))
    m.landing_light((0, -0.35, 3.15), 0.35)
    m.cockpit_anchor((0, 0.9, 3.2))
    return m


def craft6():
    m = Model("Craft7")
    MAROON = "#8A1538"
    m.group("Body")
    m.rod("Body", "Fuselage", "capsule", (0, 0.55, 0.3), (1.75, 1.85), 12.6, WHITE)
    m.box("Body", "BellyFairing", (0, -0.2, 0.5), (1.5, 0.5, 3.6), GREY)
    m.box("Body", "Windows", (0, 0.8, 0.6), (1.74, 0.16, 8.5), GLASS)
    windscreen(m, (0, 1.05, 5.25), 1.1, -48)
    m.box("Body", "CheatLine", (0, 0.45, 0.3), (1.8, 0.08, 10.0), MAROON)
    m.note("Body", "wide white fuselage with a maroon line and grey wing fairing")
    root, sweep, dihedral = (0, -0.15, 1.4), 30, 6
    m.wing_pair("Wing", root, [(2.6, 2.6, None), (4.0, 1.4, ("Aileron", 0.28, 18, GREY))], 0.24, WHITE, sweep=sweep,
                dihedral=dihedral, nav=True)
    m.note("Wing", "low swept wing, 13.2 m")
    underwing_jets(m, root, sweep, dihedral, [(2.7, 0.6)], 0.95, 2.4, MAROON, 0.5)
    m.wing_pair("Tailplane", (0, 0.95, -4.2), [(2.6, 1.5, ("Elevator", 0.4, 20, WHITE))], 0.14, WHITE, sweep=32,
                dihedral=5)
    m.fin("Fin", (0, 1.3, -3.8), 2.4, 2.6, 0.16, MAROON, sweep=40, rudder=(0.32, 25, MAROON))
    m.note("Tail", "maroon swept fin")
    m.wheels()
    m.tricycle((0, -0.3, 3.0), (1.3, -0.1, -0.3), twin_mains=True)
    m.landing_light((0, -0.45, 3.15), 0.4)
    m.cockpit_anchor((0, 1.0, 5.0))
    return m


def craft8():
    m = Model("Craft9")
    NAVY, LIGHT = "#1D3557", "#A8DADC"
    m.group("Body")
    m.rod("Body", "Fuselage", "capsule", (0, 0.5, 0.2), (1.45, 1.55), 10.4, NAVY)
    m.box("Body", "WindowBand", (0, 0.75, 0.4), (1.48, 0.4, 6.0), WHITE)
    m.box("Body", "Windows", (0, 0.75, 0.7), (1.5, 0.18, 4.0), GLASS)
    windscreen(m, (0, 1.0, 3.6), 0.95, -42)
    m.note("Body", "navy fuselage with a white window band")
    root, sweep, dihedral = (0, -0.05, 1.2), 28, 4
    m.wing_pair("Wing", root, [(2.2, 2.2, None), (3.3, 1.2, ("Aileron", 0.3, 20, LIGHT))], 0.2, NAVY, sweep=sweep,
                dihedral=dihedral, nav=True)
    for side, sign in (("Left", -1), ("Right", 1)):
        m.box(f"Body/Wing{side}", "Winglet", (sign * 5.5, 0.35, -0.75), (0.08, 0.7, 0.8), LIGHT)
    m.note("Wing", "low swept wing, 11 m, with winglets")
    for side, sign in (("Left", -1), ("Right", 1)):
        m.jet(f"Engine{side}", (sign * 1.2, 0.95, -2.5), 0.7, 2.0, NAVY, lip=LIGHT)
        m.box("Body", f"EnginePylon{side}", (sign * 0.75, 0.95, -2.5), (0.5, 0.12, 0.9), NAVY)
    m.jet("EngineCentre", (0, 1.3, -2.9), 0.78, 2.0, NAVY, lip=LIGHT)
    m.note("Engines", "three rear engines, the middle one under the fin")
    m.fin("Fin", (0, 1.62, -2.7), 1.9, 2.0, 0.14, NAVY, sweep=42, rudder=(0.35, 25, LIGHT), top_color=LIGHT)
    m.wing_pair("Tailplane", (0, 2.05, -3.3),
                [(2.2, 1.1, ("Elevator", 0.4, 22, LIGHT))], 0.12, NAVY, sweep=30, dihedral=8)
    m.wheels()
    m.tricycle((0, -0.1, 3.0), (1.6, -0.1, -0.3))
    m.landing_light((0, -0.4, 3.15), 0.4)
    m.cockpit_anchor((0, 0.95, 3.6))
    return m


def craft9():
    m = Model("Craft10")
    BLUE, RED, NACELLE = "#1D4ED8", "#D62828", "#E1E5EA"
    m.group("Body")
    m.rod("Body", "Fuselage", "capsule", (0, 0.55, 0.0), (0.95, 1.05), 11.5, WHITE)
    m.rod("Body", "Nose", "cone", (0, 0.48, 6.3), (0.62, 0.62), 1.8, WHITE, rot=(98, 0, 0))
    m.box("Body", "Windows", (0, 0.72, 0.5), (0.96, 0.14, 7.0), GLASS)
    windscreen(m, (0, 0.95, 4.9), 0.6, -55)
    m.box("Body", "StripeBlue", (0, 0.3, 0.0), (0.98, 0.07, 9.0), BLUE)
    m.box("Body", "StripeRed", (0, 0.2, 0.0), (0.98, 0.07, 9.0), RED)
    m.note("Body", "needle fuselage with a drooped nose and blue and red stripes")
    # The delta: strips whose chord shrinks toward the tip over one straight trailing edge, and a
    # swept leading-edge fillet over their steps. The outer strips carry the elevons.
    te, y, strips = -5.0, 0.1, 5
    for side, sign in (("Left", -1), ("Right", 1)):
        for i in range(strips):
            x = 0.45 + 0.75 * (i + 0.5)
            chord = 8.0 * (1 - (x - 0.2) / 4.4) ** 0.85
            t = 0.22 - 0.015 * i
            elevon = i >= 1
            cs = 0.9 if elevon else 0.0
            m.box("Body", f"Delta{side}{i + 1}", (sign * x, y, te + cs + (chord - cs) / 2), (0.77, t, chord - cs),
                  WHITE)
            if elevon:
                kind = "Elevator" if i <= 2 else "Aileron"
                degrees = 18 if kind == "Elevator" else 18 * sign
                m.hinged("Body", f"Elevon{side}{i}", (sign * x, y, te + cs), 0.75, cs, t * 0.9, kind, degrees, WHITE)
        x0, z0, x1, z1 = 0.45, 3.2, 4.2, -3.95
        length = math.hypot(x1 - x0, z1 - z0)
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0)) + 180
        m.box("Body", f"LeadingEdge{side}", (sign * (x0 + x1) / 2, y, (z0 + z1) / 2), (0.7, 0.16, length), WHITE,
              rot=(0, sign * yaw, 0))
        m.box("Body", f"Nacelles{side}", (sign * 1.55, -0.12, -3.6), (1.4, 0.52, 3.4), NACELLE)
        for k, dx in enumerate((1.2, 1.9)):
            m.jet(f"Engine{side}{k + 1}", (sign * dx, -0.12, -5.3), 0.46, 0.0, NACELLE,
                  plume=(1.0, 0.62, 0.28, 0.8), axis_only=True)
    m.note("Wing", "delta wing, 8.4 m, with inner and outer elevons")
    m.note("Engines", "four engines in two nacelles under the delta, orange exhaust")
    m.fin("Fin", (0, 0.9, -2.6), 2.6, 3.0, 0.12, WHITE, sweep=45, rudder=(0.3, 25, WHITE), top_color=BLUE)
    m.wheels()
    m.tricycle((0, 0.05, 3.0), (1.6, 0.0, -0.4), twin_mains=True)
    m.landing_light((0, -0.15, 3.15), 0.4)
    m.cockpit_anchor((0, 0.95, 4.6))
    return m


def craft10():
    m = Model("Craft11")
    RED = "#C8102E"
    m.group("Body")
    m.rod("Body", "Fuselage", "capsule", (0, 0.6, 0.2), (1.9, 2.0), 13.0, WHITE)
    m.rod("Body", "UpperDeck", "capsule", (0, 1.35, 3.3), (1.3, 1.2), 5.6, WHITE)
    m.box("Body", "UpperWindows", (0, 1.55, 4.0), (1.32, 0.12, 2.0), GLASS)
    m.box("Body", "Windows", (0, 0.85, 0.4), (1.94, 0.15, 9.0), GLASS)
    windscreen(m, (0, 1.72, 5.55), 0.85, -48)
    m.box("Body", "BellyFairing", (0, -0.25, 0.4), (1.6, 0.4, 4.0), GREY)
    m.note("Body", "wide white fuselage with the humped upper deck")
    root, sweep, dihedral = (0, -0.2, 1.6), 36, 6
    m.wing_pair("Wing", root, [(2.7, 2.8, None), (4.2, 1.5, ("Aileron", 0.28, 18, GREY))], 0.26, WHITE, sweep=sweep,
                dihedral=dihedral, nav=True)
    m.note("Wing", "low swept wing, 13.8 m")
    underwing_jets(m, root, sweep, dihedral, [(2.4, 0.5), (4.4, 0.4)], 0.82, 2.0, WHITE, 0.45)
    m.wing_pair("Tailplane", (0, 1.0, -4.8), [(2.8, 1.6, ("Elevator", 0.4, 20, WHITE))], 0.14, WHITE, sweep=34,
                dihedral=6)
    m.fin("Fin", (0, 1.5, -4.2), 2.5, 2.7, 0.16, RED, sweep=42, rudder=(0.32, 25, RED))
    m.note("Tail", "red swept fin")
    m.wheels()
    m.tricycle((0, -0.3, 3.0), (1.3, -0.1, -0.3), twin_mains=True)
    m.landing_light((0, -0.5, 3.2), 0.45)
    m.cockpit_anchor((0, 1.75, 5.3))
    return m


def craft11():
    m = Model("Craft12")
    TEAL, YELLOW = "#1B998B", "#FFD23F"
    m.group("Body")
    m.rod("Body", "Fuselage", "capsule", (0, 0.8, 0.8), (2.2, 2.2), 10.5, TEAL)
    m.rod("Body", "TailRamp", "cone", (0, 1.3, -5.0), (1.9, 1.5), 3.4, TEAL, rot=(-80, 0, 0))
    m.rod("Body", "Radome", "cone", (0, 0.78, 6.15), (1.2, 1.2), 0.9, YELLOW)
    windscreen(m, (0, 1.45, 5.3), 1.3, -40)
    for side, sign in (("Left", -1), ("Right", 1)):
        m.box("Body", f"Sponson{side}", (sign * 1.1, -0.05, -0.3), (0.6, 0.75, 3.6), TEAL)
        m.box("Body", f"SponsonStripe{side}", (sign * 1.41, 0.05, -0.3), (0.02, 0.16, 3.6), YELLOW)
    m.note("Body", "wide teal cargo hold with an upswept ramp, gear sponsons and a yellow radome")
    root, sweep, dihedral = (1.0, 1.95, 1.8), 25, -3
    m.box("Body", "WingBox", (0, 1.95, 0.5), (2.1, 0.3, 2.6), TEAL)
    m.wing_pair("Wing", root, [(2.4, 2.6, None), (4.2, 1.5, ("Aileron", 0.3, 18, YELLOW))], 0.26, TEAL, sweep=sweep,
                dihedral=dihedral, nav=True)
    m.note("Wing", "high swept wing with anhedral, 14.8 m")
    underwing_jets(m, root, sweep, dihedral, [(2.6, 0.6), (4.6, 0.5)], 0.8, 2.0, TEAL, 0.55)
    fin_base, fsweep, height = (0, 1.9, -4.6), 38, 2.4
    m.fin("Fin", fin_base, height, 2.4, 0.16, TEAL, sweep=fsweep, rudder=(0.33, 25, YELLOW), light=False)
    m.wing_pair("Tailplane", m.fin_top("Fin"), [(2.8, 1.3, ("Elevator", 0.4, 20, YELLOW))], 0.14,
                TEAL, sweep=20)
    m.note("Tail", "T-tail with yellow elevators")
    m.wheels()
    m.tricycle((0, -0.2, 3.0), (1.2, -0.2, -0.3), twin_mains=True)
    m.landing_light((0, -0.45, 3.2), 0.45)
    m.cockpit_anchor((0, 1.3, 5.2))
    return m


BUILDERS = (craft0, craft1, craft2, craft3, craft4, craft5, craft6, craft7, craft8, craft9, craft10, craft11)
