"""The desktop bindings of the gameplay scene: which key and gamepad button hold or click each
on-screen control, and the help panel (F1) that lists them. The bindings are attached by object
path, or by the role a level set-up field gives a button, after the whole scene is built, so a
button added to the HUD or a panel is bound as soon as it exists under its name."""
from bindable import ACTIONS, action_number, binding_defaults  # noqa: F401
from scene import comp

CANVAS = "Canvas"
HUD = f"{CANVAS}/screenScenData/HudManager"
GAME = "GameController"

# The bindable flight actions (ACTIONS, shared with the menu's keys tab) are in tools/common.
# (object path or "role:FIELD" of the level set-up, key, second key, gamepad button, bindable action).
KEYS = (
    (f"{HUD}/ButtonBrake", "Space", None, "Gamepad A", "bind_brake"),
    (f"{HUD}/ButtonAirBrake", "B", None, "Gamepad B", "bind_air_brake"),
    (f"{HUD}/ButtonCamera", "C", None, "Gamepad Y", "bind_camera"),
    (f"{HUD}/ButtonSpeedUp", "V", None, "Gamepad DPadUp", "bind_speed"),
    (f"{HUD}/ButtonPause", "P", None, "Gamepad Start", "bind_pause"),
    ("role:jumpButton", "J", None, "Gamepad X", "bind_jump"),
    ("role:missileButton", "F", None, "Gamepad X", "bind_missile"),
    ("role:level5_19_22ButtonThrowWater", "G", None, "Gamepad X", "bind_water"),
    (f"{CANVAS}/panelAcceptInstructions/AcceptButton", "Return", "Space", "Gamepad A"),
    (f"{CANVAS}/levelFinish/ButtonNext", "Return", None, "Gamepad A"),
    (f"{CANVAS}/levelFinish/ButtonReplay", "R", None, "Gamepad X"),
    (f"{CANVAS}/levelFinish/ButtonMenu", "M", None, "Gamepad Y"),
    (f"{CANVAS}/levelFinish/ButtonNextBonus", "N", None, "Gamepad LB"),
    (f"{CANVAS}/levelFinish/ButtonReplayBonus", "Y", None, "Gamepad RB"),
    (f"{CANVAS}/screenScenData/timeArea/ButtonAddTime", "T", None, "Gamepad DPadRight"),
    (f"{CANVAS}/GameOver/ButtonRetry", "Return", "R", "Gamepad A"),
    (f"{CANVAS}/GameOver/ButtonMenu", "M", None, "Gamepad Y"),
    (f"{CANVAS}/panelPause/ButtonResume", "Return", None, "Gamepad A"),
    (f"{CANVAS}/panelPause/ButtonRestart", "R", None, "Gamepad X"),
    (f"{CANVAS}/panelPause/ButtonLeave", "M", None, "Gamepad Y"),
)

HELP_KEY, HELP_PAD = "F1", "Gamepad DPadLeft"

# The rows of the help panel: (text key of the control, its English text, keyboard, gamepad). Kept in step with
# KEYS, DesktopBindings and ThrottleBarBinding, and with the README's controls table.
HELP_ROWS = (
    ("help_steer", "Roll and pitch", "Arrows / W A S D", "Left stick"),
    ("help_yaw", "Yaw", "Q / E", "LB / RB, right stick"),
    ("help_throttle", "Throttle", "Page Up / Page Down, Shift / Ctrl, wheel", "RT / LT"),
    ("help_throttle_cut", "Throttle cut", "X", "D-pad down"),
    ("hud_brake", "Brake", "Space", "A"),
    ("help_air_brake", "Air brake", "B", "B"),
    ("hud_camera", "Camera", "C", "Y"),
    ("hud_speed_up", "Double Speed", "V", "D-pad up"),
    ("help_actions", "Missile / water / jump", "F / G / J", "X"),
    ("hud_pause", "Pause", "P / Escape", "Start / Back"),
    ("help_panels", "OK / replay / menu", "Enter / R / M", "A / X / Y"),
    ("help_bonus", "Video: next / replay / more time", "N / Y / T", "LB / RB / D-pad right"),
    ("help_toggle", "Show or hide this help", "F1", "D-pad left"),
)


def _walk(objects, prefix=""):
    for o in objects:
        path = f"{prefix}{o['name']}"
        yield path, o
        yield from _walk(o.get("children", []), path + "/")


def _roles(by_path):
    """Set-up fields that name a button: field name -> object path."""
    game = by_path.get(GAME)
    roles = {}
    for c in (game or {}).get("components", []):
        for field, value in c.items():
            if isinstance(value, str):
                roles[field] = value
    return roles


def attach(objects):
    """Adds a KeyBinding to every bound object that exists; leaves the others for later."""
    by_path = dict(_walk(objects))
    roles = _roles(by_path)
    for where, key, alt, pad, *bindable in KEYS:
        path = roles.get(where[5:]) if where.startswith("role:") else where
        target = by_path.get(path) if path else None
        if target is None:
            continue
        components = target.setdefault("components", [])
        if any(c["type"] == "KeyBinding" for c in components):
            continue
        components.append(comp("KeyBinding", key=key, altKey=alt, gamepadButton=pad,
                               action=action_number(bindable[0]) if bindable else None))
    return objects
