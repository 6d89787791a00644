"""The flight actions a player may bind to other keys and gamepad buttons, shared by the gameplay
scene (tools/worldgen/bindings.py) and the keys tab of the menu's settings (tools/menugen)."""


# The flight actions the player may bind to other keys and gamepad buttons (the keys tab of the
# settings, frontend/BindingTable.h, whose numbers they are: the store keeps "keyBinding" + number):
# (text key, English, Chinese, default keys, default gamepad button, exclusive group). Actions of
# one nonzero group never show together, so they may share a key. The steering and throttle keys
# are those of DesktopBindings and ThrottleBarBinding; the others are the rows of KEYS in
# tools/worldgen/bindings.py that name the action.
ACTIONS = (
    ("bind_nose_down", "Nose down", "机头向下", "Up W", None, 0),
    ("bind_nose_up", "Nose up", "机头向上", "Down S", None, 0),
    ("bind_roll_left", "Roll left", "向左横滚", "Left A", None, 0),
    ("bind_roll_right", "Roll right", "向右横滚", "Right D", None, 0),
    ("bind_yaw_left", "Yaw left", "向左偏航", "Q", "Gamepad LB", 0),
    ("bind_yaw_right", "Yaw right", "向右偏航", "E", "Gamepad RB", 0),
    ("bind_throttle_up", "Throttle up", "加油门", "PageUp LeftShift RightShift", None, 0),
    ("bind_throttle_down", "Throttle down", "减油门", "PageDown LeftControl", None, 0),
    ("bind_throttle_cut", "Throttle cut", "关闭油门", "X", "Gamepad DPadDown", 0),
    ("bind_brake", "Brake", "刹车", "Space", "Gamepad A", 0),
    ("bind_air_brake", "Air brake", "空气刹车", "B", "Gamepad B", 0),
    ("bind_camera", "Camera", "切换视角", "C", "Gamepad Y", 0),
    ("bind_speed", "Double speed", "双倍速度", "V", "Gamepad DPadUp", 0),
    ("bind_missile", "Missile", "导弹", "F", "Gamepad X", 1),
    ("bind_water", "Water drop", "投水", "G", "Gamepad X", 1),
    ("bind_jump", "Jump", "跳伞", "J", "Gamepad X", 1),
    ("bind_pause", "Pause", "暂停", "P", "Gamepad Start", 0),
)


def action_number(text_key):
    return 1 + [a[0] for a in ACTIONS].index(text_key)


def binding_defaults():
    """The fields of BindingOverrides and KeyRebinding that hold the defaults."""
    return {"defaultKeys": [a[3] for a in ACTIONS], "defaultPads": [a[4] or "" for a in ACTIONS],
            "groups": [a[5] for a in ACTIONS]}
