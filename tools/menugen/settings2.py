"""The second page of the settings panel: the player's comfort settings in three tabs (controls,
display, keys). Each widget is bound to its save-store key by a SettingControl on its row
(frontend/SettingControl.h); the page's buttons along the bottom are FOOTER, laid out in a centred
row, so a new page-wide button is one more entry there."""
from bindable import ACTIONS, binding_defaults
from ui import (BUTTON, BUTTON_DARK, HOT, TEXT, DIM_TEXT, action, at, button, comp, label, panel, rect,
                rounded, slider, stretch, title, ui)

PAGE_SIZE = (900, 560)
PAGE_COLOR = [0.07, 0.10, 0.18, 1]  # opaque: the first page lies under it
TAB_Y = 178
ROW = 54


def paths(canvas):
    page = f"{canvas}/PanelSettings2"
    return {"page": page, "controls": f"{page}/TabControls", "display": f"{page}/TabDisplay", "keys": f"{page}/TabKeys"}


# ---- Widgets bound to a store key.

def _setting(row_path, key, **fields):
    return comp("SettingControl", key=key, **fields)


def _label(name, x, y, words, key, width=300, align="MiddleRight", size=24, color=TEXT):
    return ui(name, at((0.5, 0.5), (width, 48), (x, y)), label(words, size, align, color=color, key=key, best_fit=True))


def slider_row(tab, name, y, words, text_key, store_key, lo, hi, fmt, is_float=True, whole=False, zero_means=None,
               x=0, label_x=-340, slider_width=220, label_width=160):
    """A label, a slider and the value it stands at, the slider storing `store_key`."""
    row = f"{tab}/{name}"
    s = slider(f"{row}/Slider", at((0.5, 0.5), (slider_width, 40), (x, 0)),
               [action(row, "SettingControl", "SliderChanged")])
    for c in s["components"]:
        if c["type"] == "Slider":
            c.update(minValue=lo, maxValue=hi)
            if whole:
                c["wholeNumbers"] = True
    value = ui("Value", at((0.5, 0.5), (84, 40), (x + slider_width / 2 + 50, 0)), label("", 22, "MiddleLeft",
                                                                                       color=DIM_TEXT))
    kids = [s, value]
    if words:
        kids.insert(0, _label("Label", label_x, 0, words, text_key, width=label_width))
    return ui(name, at((0.5, 0.5), (10, 10), (0, y)),
              [_setting(row, store_key, isFloat=is_float, zeroMeans=zero_means, slider=f"{row}/Slider",
                        valueText=f"{row}/Value", format=fmt)], children=kids)


def toggle_row(tab, name, y, words, text_key, store_key, x=160, label_x=-150, label_width=480):
    row = f"{tab}/{name}"
    box = ui("Toggle", at((0.5, 0.5), (64, 40), (x, 0)),
             [rounded([1, 1, 1, 0.18]), comp("Toggle", graphic=f"{row}/Toggle/Check",
                                             onValueChanged=[action(row, "SettingControl", "ToggleChanged")])],
             children=[ui("Check", stretch(7), [rounded(HOT)])])
    return ui(name, at((0.5, 0.5), (10, 10), (0, y)), [_setting(row, store_key, toggle=f"{row}/Toggle")],
              children=[_label("Label", label_x, 0, words, text_key, width=label_width), box])


def choice_row(tab, name, y, words, text_key, store_key, choices, x=200, width=240, label_x=-150, label_width=480,
               extra=()):
    """A button that steps through `choices` ((value, text key, English)), showing the current one."""
    row = f"{tab}/{name}"
    first_key, first_words = choices[0][1], choices[0][2]
    choice = ui("Choice", at((0.5, 0.5), (width, 52), (x, 0)),
                [rounded(BUTTON_DARK), comp("Button", onClick=[action(row, "SettingControl", "NextChoice")])],
                children=[ui("Value", stretch(8), label(first_words, 22, key=first_key, bold=True, best_fit=True))])
    return ui(name, at((0.5, 0.5), (10, 10), (0, y)),
              [_setting(row, store_key, choices=[v for v, _k, _w in choices], choiceTexts=[k for _v, k, _w in choices],
                        valueText=f"{row}/Choice/Value")],
              children=[_label("Label", label_x, 0, words, text_key, width=label_width), choice] + list(extra))


# ---- The tabs.

AXES = (("Pitch", "settings2_pitch", "pitch"), ("Roll", "settings2_roll", "roll"), ("Yaw", "settings2_yaw", "yaw"))
TILT_PRESETS = ((0, "settings2_tilt_start", "As held at start"), (1, "settings2_tilt_sitting", "Sitting"),
                (2, "settings2_tilt_lying", "Lying down"), (3, "settings2_tilt_standing", "Standing"),
                (4, "settings2_tilt_calibrated", "Calibrated"))
FRAME_CAPS = ((0, "settings2_fps_unlimited", "Unlimited"), (60, "settings2_fps_60", "60 fps"),
              (30, "settings2_fps_30", "30 fps"))


def controls_tab(p, tilt_neutral):
    tab = p["controls"]
    kids = [toggle_row(tab, "InvertPitch", 122, "Invert pitch", "settings2_invert_pitch", "invertPitch"),
            _label("SensitivityHeader", -70, 74, "Sensitivity", "settings2_sensitivity", width=300, align="MiddleCenter",
                   size=22, color=HOT),
            _label("DeadZoneHeader", 260, 74, "Dead zone", "settings2_dead_zone", width=260, align="MiddleCenter",
                   size=22, color=HOT)]
    for i, (name, text_key, axis) in enumerate(AXES):
        y = 28 - i * 52
        kids.append(slider_row(tab, f"{name}Sensitivity", y, name, text_key, f"{axis}Sensitivity", -1, 1, "gain",
                               x=-110))
        kids.append(slider_row(tab, f"{name}DeadZone", y, None, None, f"{axis}DeadZone", 0, 0.5, "percent", x=220,
                               slider_width=200))
    calibrate = button("ButtonCalibrate", at((0.5, 0.5), (200, 52), (330, 0)), "Calibrate",
                       [action(tilt_neutral, "TiltNeutral", "Calibrate"),
                        action(f"{tab}/TiltPosture", "SettingControl", "Load")],
                       key="settings2_calibrate", color=BUTTON, size=22)
    kids.append(choice_row(tab, "TiltPosture", -132, "Tilt posture", "settings2_tilt_posture", "tiltPreset",
                           TILT_PRESETS, x=60, width=260, label_x=-300, label_width=220, extra=[calibrate]))
    return ui("TabControls", stretch(), children=kids, active=True)


def display_tab(p):
    tab = p["display"]
    kids = [slider_row(tab, "HudScale", 122, "HUD size", "settings2_hud_scale", "hudScale", 80, 140, "whole",
                       is_float=False, whole=True, zero_means=100, x=230, slider_width=200, label_x=-150, label_width=480),
            toggle_row(tab, "ColorBlind", 122 - ROW, "Colour-blind palette", "settings2_color_blind", "colorBlind"),
            choice_row(tab, "FrameCap", 122 - 2 * ROW, "Frame rate", "settings2_frame_cap", "frameCap", FRAME_CAPS, x=240,
                       width=220),
            toggle_row(tab, "Fullscreen", 122 - 3 * ROW, "Fullscreen (F11)", "settings2_fullscreen", "fullscreen"),
            toggle_row(tab, "PlayUnfocused", 122 - 4 * ROW, "Keep playing in the background",
                       "settings2_play_unfocused", "playUnfocused")]
    return ui("TabDisplay", stretch(), children=kids, active=False)


KEY_ROWS = 9          # rows of a column of the keys tab
KEY_ROW_STEP = 34
KEY_TOP = 130
KEY_COLUMNS = (-222, 222)
WARNING_RED = [0.95, 0.3, 0.3, 1]


def keys_tab(p):
    """Each bindable action with its key and gamepad button, in two columns; a cell listens for the
    next key or button when pressed (KeyRebinding)."""
    tab = p["keys"]
    kids, keys, pads, warnings = [], [], [], []
    for i, (text_key, english, _zh, _keys, _pad, _group) in enumerate(ACTIONS):
        number = i + 1
        cx = KEY_COLUMNS[i // KEY_ROWS]
        y = KEY_TOP - (i % KEY_ROWS) * KEY_ROW_STEP
        row = f"Action{number}"
        path = f"{tab}/{row}"

        def cell(name, x, width, method):
            return ui(name, at((0.5, 0.5), (width, 30), (x, 0)),
                      [rounded(BUTTON_DARK), comp("Button", onClick=[action(tab, "KeyRebinding", method, number)])],
                      children=[ui("Text", stretch(4), label("", 18, bold=True, best_fit=True))])
        kids.append(ui(row, at((0.5, 0.5), (10, 10), (cx, y)), children=[
            ui("Warning", at((0.5, 0.5), (12, 12), (-208, 0)), [comp("Image", color=WARNING_RED,
                                                                     sprite="generated:circle", raycastTarget=False)],
               active=False),
            _label("Label", -125, 0, english, text_key, width=170, size=20),
            cell("Key", 30, 124, "ListenKey"),
            cell("Pad", 155, 110, "ListenPad"),
        ]))
        keys.append(f"{path}/Key/Text")
        pads.append(f"{path}/Pad/Text")
        warnings.append(f"{path}/Warning")
    kids.append(ui("Message", at((0.5, 0.5), (620, 28), (-130, -174)), label("", 20, color=WARNING_RED, best_fit=True)))
    kids.append(button("ButtonResetKeys", at((0.5, 0.5), (200, 36), (330, -174)), "Reset Keys",
                       [action(tab, "KeyRebinding", "ResetAll")], key="settings2_reset_keys", color=BUTTON_DARK,
                       size=20))
    rebinding = comp("KeyRebinding", **binding_defaults(), actionTexts=[a[0] for a in ACTIONS], keyLabels=keys,
                     padLabels=pads, warnings=warnings, message=f"{tab}/Message")
    return ui("TabKeys", stretch(), [rebinding], children=kids, active=False)


TABS = (("TabButtonControls", "Controls", "settings2_tab_controls"),
        ("TabButtonDisplay", "Display", "settings2_tab_display"),
        ("TabButtonKeys", "Keys", "settings2_tab_keys"))


def tab_buttons(p):
    kids, marks = [], []
    n = len(TABS)
    for i, (name, words, key) in enumerate(TABS):
        x = (i - (n - 1) / 2) * 240
        kids.append(button(name, at((0.5, 0.5), (220, 54), (x, TAB_Y)), words,
                           [action(p["page"], "PanelPages", "ShowPage", i)], key=key, color=BUTTON_DARK, size=24))
        kids.append(ui(f"{name}Mark", at((0.5, 0.5), (230, 64), (x, TAB_Y)),
                       [comp("Image", color=HOT, sprite="generated:rounded", imageType="Sliced", fillCenter=False,
                             raycastTarget=False, pixelsPerUnitMultiplier=2)], active=i == 0))
        marks.append(f"{p['page']}/{name}Mark")
    return kids, marks


def footer(p, settings):
    """The page's buttons along the bottom, centred: (name, English, text key, actions, colour)."""
    return [("ButtonExport", "Export save", "settings2_export", [action(p["page"], "SaveTransferButtons", "Export")],
             BUTTON_DARK),
            ("ButtonBack", "Back", "back", [action(settings, "PanelPages", "ShowPage", 0)], BUTTON),
            ("ButtonImport", "Import save", "settings2_import", [action(p["page"], "SaveTransferButtons", "Import")],
             BUTTON_DARK)]


def save_status():
    """The line above the footer where Export and Import say what they did (frontend/SaveTransferButtons.h)."""
    # Left of the keys tab's Reset Keys button, which sits at the same height.
    return ui("SaveStatus", at((0.5, 0), (600, 34), (-130, 92), (0.5, 0)), label("", 18, color=DIM_TEXT, best_fit=True))


def footer_row(entries):
    out = []
    n = len(entries)
    for i, (name, words, key, actions, color) in enumerate(entries):
        x = (i - (n - 1) / 2) * 230
        out.append(button(name, at((0.5, 0), (210, 60), (x, 22), (0.5, 0)), words, actions, key=key, color=color))
    return out


def page(canvas, settings, tilt_neutral):
    """The second page, a sibling of the first drawn over it; the first page's PanelPages shows it."""
    p = paths(canvas)
    tabs, marks = tab_buttons(p)
    kids = [title("More Settings", "settings2_title", 40)] + tabs + [controls_tab(p, tilt_neutral), display_tab(p),
                                                                       keys_tab(p)]
    kids += footer_row(footer(p, settings)) + [save_status()]
    return panel("PanelSettings2", at((0.5, 0.5), PAGE_SIZE), kids, color=PAGE_COLOR, active=False,
                 extra=[comp("PanelPages", pages=[p["controls"], p["display"], p["keys"]], marks=marks),
                        comp("SaveTransferButtons", statusText=f"{p['page']}/SaveStatus")])


def first_page_button(settings):
    """The first page's way to the second."""
    return button("ButtonMore", at((1, 1), (180, 52), (-18, -18)), "More", [action(settings, "PanelPages", "ShowPage", 1)],
                  key="settings_more", color=BUTTON, size=22)
