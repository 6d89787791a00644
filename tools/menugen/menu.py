"""The menu scene "SceneMenu": the live backdrop, the menu controller and the canvas with the main
panel and everything it leads to (docs/menu.md lists the panels and their buttons)."""
import backdrop
import daily_reward
import hangar
import wheel
import services
import settings2
from ui import (BUTTON, BUTTON_DARK, BUTTON_RED, CARD, DIM_TEXT, HOT, PANEL, PANEL_SOLID, TEXT, action, at, button,
                comp, fill_bar, image, input_field, label, obj, panel, rect, rounded, set_active, shade, slider,
                stretch, text, title, ui)

C = "Canvas"
MENU = "MenuController"
TOP = f"{C}/TopBar"
MAIN = f"{C}/MainMenu"
HANGAR = f"{C}/PanelHangar"
MODES = f"{C}/PanelModes"
STORY = f"{C}/PanelStory"
CRAZY = f"{C}/PanelCrazy"
FREE = f"{C}/PanelFreeFlight"
COINS = f"{C}/PanelCoinsGrab"
SETTINGS = f"{C}/PanelSettings"
EXIT = f"{C}/PanelExit"
WHEEL = f"{C}/PanelWheel"
ENTRY = f"{C}/PanelProfileEntry"
PROFILE = f"{C}/PanelProfile"
PRIVACY = f"{C}/PanelPrivacy"
PRIVACY_SETTING = f"{C}/PanelPrivacySetting"
LOADING = f"{C}/PanelLoading"

# The seven categories: name, panel, button name, back-button name, fill field, completion-key label.
CATEGORIES = (
    ("Destroy", "category_destroy", "destroylevel", "backtocrazyfromdestroy", "panelDestroyLevels", "imageOfFillDestroy",
     "destroyLockImages", 11),
    ("Race", "category_race", "racelevel", "backtocrazyfromrace", "panelRaceLevels", "imageOfFillRace",
     "raceLockImages", 15),
    ("Rescue", "category_rescue", "luggagelevel", "backtocrazyfromluggage", "panelLuggageLevels", "imageOfFillLuggage",
     "rescueLockImages", 19),
    ("Stunt", "category_stunt", "stuntlevel", "backtocrazyfromstunt", "panelStuntLevels", "imageOfFillStunt",
     "stuntLockImages", 23),
    ("Parking", "category_parking", "parkinglevel", "backtocrazyfromparking", "panelParkingLevels",
     "imageOfFillParking", "parkingLockImages", 27),
    ("Calligraphy", "category_calligraphy", "calligraphylevel", "backtocrazyfromcalligraphy",
     "panelCalligraphyLevels", "imageOfFillCalligraphy", "calligraphyLockImages", 31),
    ("Balloon", "category_balloon", "balloonlevel", "backtocrazyfromballoon", "panelBalloonLevels",
     "imageOfFillBalloon", "balloonLockImages", 35),
)


def menu(name):
    return [action(MENU, "MainMenu", "AllButtonControls", name)]


def profile(info):
    return [action(MENU, "MainMenu", "ProfileInfo", info)]


def level_action(level):
    # The level chosen, then the analytics report of it.
    return [action(MENU, "MainMenu", "LevelsButtonControls", level), action(MENU, "CustomEventLevels", "TapOnButton")]


def back_button(command, pos=(24, 24)):
    return button("ButtonBack", at((0, 0), (200, 64), pos), "Back", menu(command), key="back", color=BUTTON_DARK)


def hint(name, layout, words, key, point="down"):
    """A first-run hint: a bright note with an arrow pointing at what to press (down or left)."""
    arrow = (ui("Arrow", at((0.5, 0), (34, 34), (0, -18)), [image(HOT, "generated:arrow", raycastTarget=False)])
             if point == "down" else
             obj("Arrow", rot=(0, 0, 90), components=[at((0, 0.5), (34, 34), (-18, 0)),
                                                       image(HOT, "generated:arrow", raycastTarget=False)]))
    return ui(name, layout, [rounded(HOT, raycastTarget=False)], children=[
        ui("Text", stretch(10), label(words, 22, key=key, color=[0.1, 0.1, 0.15, 1], bold=True, best_fit=True)),
        arrow,
    ])


def badge(name, layout, words, key=None, color=BUTTON_RED, active=True):
    return ui(name, layout, [rounded(color, raycastTarget=False)],
              children=[ui("Text", stretch(6), label(words, 18, key=key, bold=True, best_fit=True))], active=active)


# ---- Top bar: the pilot picture (profile), insignia, stars, experience and coins.

def top_bar():
    insignia = [ui(f"Insignia{i}", stretch(), [image([1, 1, 1, 1], f"insignia{i}", preserveAspect=True,
                                                    raycastTarget=False)], active=False) for i in range(1, 11)]
    return ui("TopBar", rect((0, 1), (1, 1), (0, 96), (0, 0), (0.5, 1)), children=[
        ui("ProfileButton", at((0, 1), (84, 84), (16, -6)), [image([1, 1, 1, 1], "pilot_male1"),
                                                            comp("Button", onClick=profile("imageemojy"))]),
        ui("Insignia", at((0, 1), (56, 56), (108, -20)), children=insignia),
        ui("StarIcon", at((0, 1), (40, 40), (176, -28)), [image([1, 1, 1, 1], "hud_star", raycastTarget=False)]),
        ui("StarsText", at((0, 1), (90, 40), (220, -28)), label("0", 28, "MiddleLeft", bold=True)),
        ui("ExperienceText", at((0, 1), (300, 40), (300, -28)), label("", 24, "MiddleLeft", color=DIM_TEXT)),
        ui("CoinBox", at((1, 1), (260, 60), (-20, -18)), [rounded(PANEL)], children=[
            ui("CoinIcon", at((0, 0.5), (40, 40), (12, 0)), [image(HOT, "generated:circle", raycastTarget=False)]),
            ui("CoinsText", rect((0, 0), (1, 1), (-70, 0), (26, 0)), label("0", 30, "MiddleRight", bold=True)),
        ]),
    ], active=False)


# ---- Main panel.

def main_panel():
    rows = [("ButtonPlay", "Play", "menu_play", "play"), ("ButtonHangar", "Hangar", "menu_hangar", "hanger"),
            ("ButtonSettings", "Settings", "menu_settings", "settings"), ("ButtonWheel", "Lucky Wheel", "menu_wheel", "wheel"),
            ("ButtonShare", "Share", "menu_share", None), ("ButtonExit", "Exit", "menu_exit", "exit")]
    buttons = []
    for i, (name, words, key, command) in enumerate(rows):
        layout = at((0, 0.5), (300, 66), (40, 190 - i * 78), (0, 0.5))
        kids = []
        if name == "ButtonPlay":
            kids.append(badge("Unlock", at((1, 1), (150, 30), (10, 12), (1, 1)), "New modes", key="menu_unlock_modes"))
        if name == "ButtonHangar":
            kids.append(badge("Fly", at((1, 1), (150, 30), (10, 12), (1, 1)), "New crafts", key="menu_new_crafts"))
        if name == "ButtonWheel":
            kids.append(ui("TurnsBadge", at((1, 1), (40, 40), (8, 8), (1, 1)), [image(BUTTON_RED, "generated:circle",
                                                                                      raycastTarget=False)],
                           children=[ui("Count", stretch(), label("0", 22, bold=True))], active=False))
        on_click = menu(command) if command else [action(MENU, "MainMenu", "Share")]
        color = BUTTON_RED if name == "ButtonExit" else BUTTON
        buttons.append(button(name, layout, words, on_click, key=key, color=color, children=kids))
    return ui("MainMenu", stretch(), [comp("TutorialMainMenu", tutorialImages=[
        f"{MAIN}/HintHangar", f"{HANGAR}/HintUseCraft", f"{MODES}/HintStory", f"{STORY}/HintLevel1"])], children=[
        ui("GameTitle", at((1, 1), (620, 100), (-40, -104)), label("Contrail", 76, "MiddleRight", key="game_title",
                                                                     color=HOT, bold=True)),
        *buttons,
        daily_reward.open_button(),
        *services.menu_buttons(),
        hint("HintHangar", at((0, 0.5), (280, 56), (370, 190), (0, 0.5)), "Tap here to open the hangar",
             "tutorial_hangar", point="left"),
    ])


# ---- Hangar (tools/menugen/hangar.py).

def hangar_panel():
    return hangar.hangar_panel(back_button, hint)


# ---- Mode selection.

def locks(path, progress_name, video_name, video_action, words, key):
    """A progress lock (no picture of its own) holding the video lock: the entry is locked while
    both are up, and a tap on it then offers the video."""
    video = ui(video_name, stretch(), [rounded(CARD), comp("Button", onClick=video_action)], children=[
        ui("Lock", at((0.5, 0.5), (70, 70), (0, 36)), [image([1, 1, 1, 1], "menu_lock", raycastTarget=False)]),
        ui("Video", at((0.5, 0.5), (54, 54), (0, -34)), [image([1, 1, 1, 1], "menu_video", raycastTarget=False)]),
        ui("Text", rect((0, 0), (1, 0), (-20, 60), (0, 10), (0.5, 0)), label(words, 20, key=key, best_fit=True)),
    ])
    return ui(progress_name, stretch(), children=[video])


def mode_card(name, x, words, key, info_key, on_click, lock=None):
    kids = [
        ui("Title", rect((0, 1), (1, 1), (-20, 60), (0, -16), (0.5, 1)), label(words, 30, key=key, color=HOT, bold=True,
                                                                                best_fit=True)),
        ui("Info", rect((0, 0), (1, 1), (-30, -110), (0, -10)), label("", 22, key=info_key, color=DIM_TEXT,
                                                                       best_fit=True)),
    ]
    if lock:
        kids.append(lock)
    return ui(name, at((0.5, 0.5), (250, 300), (x, 10)), [rounded(CARD), comp("Button", onClick=on_click)], children=kids)


def modes_panel():
    select = "PanelModeSelection"
    free_lock = locks(f"{MODES}/CardFreeFlight", "ProgressLock", "VideoLock",
                      [action(MENU, select, "OpenMode3", 0)], "Watch a video to unlock", "mode_unlock_video")
    coins_lock = locks(f"{MODES}/CardCoinsGrab", "ProgressLock", "VideoLock",
                       [action(MENU, select, "OpenMode3", 1)], "Watch a video to unlock", "mode_unlock_video")
    cards = [
        mode_card("CardStory", -405, "Story Mode", "mode_story", "mode_story_info", menu("storymode")),
        mode_card("CardCrazy", -135, "Crazy Mode", "mode_crazy", "mode_crazy_info", menu("crazymode")),
        mode_card("CardFreeFlight", 135, "Free Flight", "mode_free_flight", "mode_free_flight_info",
                  menu("freeflightmode"), free_lock),
        mode_card("CardCoinsGrab", 405, "Coins Grab", "mode_coins_grab", "mode_coins_grab_info", menu("coinsgrabmode"),
                  coins_lock),
    ]
    return ui("PanelModes", stretch(), children=[
        ui("Title", at((0.5, 0.5), (700, 70), (0, 230)), label("Choose a Mode", 44, key="modes_title", color=HOT,
                                                               bold=True)),
        *cards,
        hint("HintStory", at((0.5, 0.5), (300, 56), (-405, 206)), "Start your flying career in the story mode",
             "tutorial_story"),
        back_button("backtomainfrommodes"),
    ], active=False)


# ---- Level buttons.

def level_button(level, layout, lock_index=None):
    """A level button with its three star places; the lockable ones carry a progress lock holding
    their video lock (MainMenu.imgs)."""
    stars = [ui(f"Star{i}", at((0.5, 0), (34, 34), ((i - 2) * 36, 12), (0.5, 0)),
                [image([1, 1, 1, 0.22], "hud_star", raycastTarget=False)],
                children=[ui("On", stretch(), [image([1, 1, 1, 1], "hud_star", raycastTarget=False)], active=False)])
             for i in range(1, 4)] if level <= 38 else []
    kids = [
        ui("Number", rect((0, 1), (1, 1), (0, 64), (0, -8), (0.5, 1)), label(str(level), 44, bold=True)),
        ui("Caption", rect((0, 1), (1, 1), (0, 26), (0, -68), (0.5, 1)), label("Level", 20, key="level",
                                                                               color=DIM_TEXT)),
        *stars,
    ]
    if lock_index is not None:
        video = ui("VideoLock", stretch(), [rounded([0.04, 0.05, 0.1, 0.82], raycastTarget=False)], children=[
            ui("Lock", at((0.5, 0.5), (52, 52), (-26, 8)), [image([1, 1, 1, 1], "menu_lock", raycastTarget=False)]),
            ui("Video", at((0.5, 0.5), (44, 44), (28, 8)), [image([1, 1, 1, 1], "menu_video", raycastTarget=False)]),
            ui("Text", rect((0, 0), (1, 0), (-12, 40), (0, 6), (0.5, 0)), label("Watch a video to unlock this level",
                                                                             16, key="level_unlock_video",
                                                                             best_fit=True)),
        ])
        kids.append(ui("ProgressLock", stretch(), children=[video]))
    return ui(f"Level{level}", layout, [rounded(CARD), comp("Button", onClick=level_action(level))], children=kids)


def story_panel():
    buttons = []
    for level in range(1, 11):
        row, col = divmod(level - 1, 5)
        layout = at((0.5, 0.5), (190, 160), ((col - 2) * 210, 80 - row * 180))
        buttons.append(level_button(level, layout, None if level == 1 else level - 2))
    return ui("PanelStory", stretch(), children=[
        ui("Title", at((0.5, 0.5), (700, 70), (0, 250)), label("Story Mode", 44, key="levels_story_title", color=HOT,
                                                               bold=True)),
        *buttons,
        hint("HintLevel1", at((0.5, 0.5), (260, 56), (-420, 198)), "Tap level 1 to take off", "tutorial_level1"),
        back_button("backtomodefromstorymode"),
    ], active=False)


def crazy_panel():
    cards = []
    for i, (name, key, command, _back, _panel, _fill, _locks, _first) in enumerate(CATEGORIES):
        cards.append(ui(f"Category{name}", at((0.5, 0.5), (150, 230), ((i - 3) * 160, 10)),
                        [rounded(CARD), comp("Button", onClick=menu(command))], children=[
            ui("Title", rect((0, 1), (1, 1), (-12, 50), (0, -14), (0.5, 1)), label(name, 26, key=key, color=HOT,
                                                                                   bold=True, best_fit=True)),
            ui("Caption", at((0.5, 0), (140, 30), (0, 56), (0.5, 0)), label("Completion", 18, key="category_completion",
                                                                            color=DIM_TEXT, best_fit=True)),
            fill_bar("Completion", at((0.5, 0), (120, 16), (0, 34), (0.5, 0))),
            ui("Lock", rect((0, 0), (1, 1), (0, -56), (0, -28)), [rounded([0.04, 0.05, 0.1, 0.85]), comp("Button")],
               children=[
                ui("Icon", at((0.5, 0.5), (60, 60), (0, 16)), [image([1, 1, 1, 1], "menu_lock", raycastTarget=False)]),
                ui("Text", rect((0, 0), (1, 0), (-12, 50), (0, 10), (0.5, 0)), label("Locked", 20, key="mode_locked")),
            ]),
        ]))
    return ui("PanelCrazy", stretch(), children=[
        ui("Title", at((0.5, 0.5), (700, 70), (0, 230)), label("Crazy Mode", 44, key="levels_crazy_title", color=HOT,
                                                               bold=True)),
        *cards,
        back_button("backtomodefromcrazymode"),
    ], active=False)


def category_panel(name, key, back, first):
    buttons = [level_button(first + j, at((0.5, 0.5), (200, 170), ((j - 1.5) * 230, 0)),
                            None if j == 0 else 9 + CATEGORY_INDEX[name] * 3 + j - 1) for j in range(4)]
    return ui(f"Panel{name}", stretch(), children=[
        ui("Title", at((0.5, 0.5), (700, 70), (0, 200)), label(name, 44, key=key, color=HOT, bold=True)),
        *buttons,
        back_button(back),
    ], active=False)


CATEGORY_INDEX = {c[0]: i for i, c in enumerate(CATEGORIES)}


def mode_detail(name, words, key, info_key, level, back):
    return ui(name, stretch(), children=[
        panel("Card", at((0.5, 0.5), (620, 360)), [
            title(words, key, 44),
            ui("Info", rect((0, 0), (1, 1), (-60, -200), (0, 10)), label("", 28, key=info_key, color=DIM_TEXT,
                                                                          best_fit=True)),
            button("ButtonStart", at((0.5, 0), (260, 70), (0, 28), (0.5, 0)), "Start", level_action(level),
                   key="mode_start"),
        ], active=True),
        back_button(back),
    ], active=False)


# ---- Settings.

SCHEME_X = (-200, 0, 200)
SCHEME_Y = -90  # the scheme buttons' height on the settings panel, which sits at the canvas centre


def settings_panel():
    rows = [("Sound", "settings_sound", "SoundControl"), ("Music", "settings_music", "MusicControl"),
            ("Sensitivity", "settings_sensitivity", "SensitivityControl")]
    kids = [title("Settings", "settings_title", 42)]
    for i, (name, key, handler) in enumerate(rows):
        y = 160 - i * 70
        kids.append(ui(f"{name}Label", at((0.5, 0.5), (220, 50), (-250, y)), label(name, 28, "MiddleRight", key=key)))
        kids.append(slider(f"{SETTINGS}/{name}Slider", at((0.5, 0.5), (380, 40), (90, y)),
                           [action(MENU, "MainMenu", handler)]))
    kids.append(ui("ControlsLabel", at((0.5, 0.5), (500, 40), (0, -30)), label("Controls", 28, key="settings_controls",
                                                                               color=HOT)))
    for x, (name, words, key, command) in zip(SCHEME_X, (
            ("ButtonTilt", "Tilt", "settings_tilt", "tiltcontrols"),
            ("ButtonArrows", "Arrows", "settings_arrows", "buttonorarrowcontrols"),
            ("ButtonJoystick", "Joystick", "settings_joystick", "joystickcontrols"))):
        kids.append(button(name, at((0.5, 0.5), (180, 60), (x, SCHEME_Y)), words, menu(command), key=key,
                           color=BUTTON_DARK))
    kids += [
        button("ButtonReset", at((0.5, 0), (200, 60), (-220, 24), (0.5, 0)), "Reset", menu("resetcontrols"),
               key="settings_reset", color=BUTTON_DARK),
        button("ButtonPrivacy", at((0.5, 0), (220, 60), (0, 24), (0.5, 0)), "Privacy Policy",
               [set_active(PRIVACY_SETTING, True)], key="settings_privacy", color=BUTTON_DARK),
        button("ButtonBack", at((0.5, 0), (200, 60), (220, 24), (0.5, 0)), "Back", menu("backtomain"), key="back"),
    ]
    # The second page is drawn over this one (and over the scheme marks); going back, or leaving the
    # settings, shows this one again.
    first_page = [f"{SETTINGS}/{k['name']}" for k in kids]
    kids += [settings2.first_page_button(SETTINGS), ui("Page1", stretch())]
    pages = comp("PanelPages", pages=[f"{SETTINGS}/Page1", settings2.paths(C)["page"]],
                 firstPageObjects=first_page + [f"{SETTINGS}/ButtonMore"])
    return panel("PanelSettings", at((0.5, 0.5), (760, 500)), kids, extra=[pages])


def scheme_marks():
    """The marks of the chosen control scheme, found by MainMenu at these paths; they frame the
    scheme buttons of the settings panel."""
    return [ui(name, at((0.5, 0.5), (196, 76), (x, SCHEME_Y)),
               [image(HOT, "generated:rounded", imageType="Sliced", fillCenter=False, raycastTarget=False,
                      pixelsPerUnitMultiplier=2)],
               active=False)
            for name, x in zip(("ImageTiltControl", "ImageArrowControl", "ImageJoyStickControl"), SCHEME_X)]


# ---- Dialogs.

def exit_panel():
    return ui("PanelExit", stretch(), children=[
        shade(),
        panel("Dialog", at((0.5, 0.5), (620, 300)), [
            ui("Question", rect((0, 0), (1, 1), (-60, -120), (0, 40)), label("Do you really want to quit the game?", 32,
                                                                              key="exit_question", best_fit=True)),
            button("ButtonYes", at((0.5, 0), (200, 64), (-120, 30), (0.5, 0)), "Yes", menu("yes"), key="exit_yes",
                   color=BUTTON_RED),
            button("ButtonNo", at((0.5, 0), (200, 64), (120, 30), (0.5, 0)), "No", menu("no"), key="exit_no"),
        ], active=True),
    ], active=False)


def profile_entry_panel():
    radio = []
    for i, (name, words, key, info) in enumerate((("ButtonMale", "Male", "profile_male", "male"),
                                                  ("ButtonFemale", "Female", "profile_female", "female"))):
        radio.append(button(name, at((0.5, 0.5), (170, 56), (-10 + i * 190, 120)), words, profile(info), key=key,
                            color=BUTTON_DARK, children=[
                                ui("Mark", stretch(-4), [image(HOT, "generated:rounded", imageType="Sliced",
                                                               fillCenter=False, raycastTarget=False,
                                                               pixelsPerUnitMultiplier=2)],
                                   active=i == 0)]))
    return ui("PanelProfileEntry", stretch(), children=[
        shade(),
        panel("Form", at((0.5, 0.5), (820, 520)), [
            title("Create Your Pilot", "profile_entry_title", 40),
            ui("Portrait", at((0.5, 0.5), (150, 150), (-290, 40)), [image([1, 1, 1, 1], "pilot_male1")]),
            ui("GenderLabel", at((0.5, 0.5), (160, 40), (-190, 120)), label("Gender", 26, "MiddleRight",
                                                                             key="profile_gender")),
            *radio,
            text("BoyName", at((0.5, 0.5), (400, 30), (85, 72)), "Male Pilot", 20, key="profile_male_pilot",
                 color=DIM_TEXT),
            text("GirlName", at((0.5, 0.5), (400, 30), (85, 72)), "Female Pilot", 20, key="profile_female_pilot",
                 color=DIM_TEXT, active=False),
            ui("NameLabel", at((0.5, 0.5), (160, 40), (-190, 24)), label("Name", 26, "MiddleRight", key="profile_name")),
            input_field(f"{ENTRY}/Form/NameField", at((0.5, 0.5), (380, 56), (85, 24)), "Enter a name",
                        "profile_name_hint", limit=16),
            ui("AgeLabel", at((0.5, 0.5), (160, 40), (-190, -50)), label("Age", 26, "MiddleRight", key="profile_age")),
            input_field(f"{ENTRY}/Form/AgeField", at((0.5, 0.5), (380, 56), (85, -50)), "Enter your age",
                        "profile_age_hint", integer=True, limit=3),
            text("FillOrSkip", at((0.5, 0.5), (700, 40), (0, -112)), "Please enter a name and an age, or press Skip",
                 22, key="profile_fill_or_skip", color=[1, 0.45, 0.4, 1], active=False),
            button("ButtonSave", at((0.5, 0), (220, 64), (-130, 26), (0.5, 0)), "Save",
                   profile("save") + [services.entry_unlock()], key="profile_save"),
            button("ButtonSkip", at((0.5, 0), (220, 64), (130, 26), (0.5, 0)), "Skip",
                   profile("skip") + [services.entry_unlock()], key="profile_skip", color=BUTTON_DARK),
        ], active=True),
    ], active=False)


def profile_panel():
    insignia = [ui(f"Insignia{i}", stretch(), [image([1, 1, 1, 1], f"insignia{i}", preserveAspect=True,
                                                    raycastTarget=False)], active=False) for i in range(1, 11)]

    def row(name, caption, key, y):
        return [ui(f"{name}Caption", at((0.5, 0.5), (170, 40), (-40, y)), label(caption, 24, "MiddleRight", key=key,
                                                                                color=DIM_TEXT)),
                ui(f"{name}Text", at((0.5, 0.5), (300, 40), (200, y)), label("", 28, "MiddleLeft", bold=True))]

    return panel("PanelProfile", at((0.5, 0.5), (820, 500)), [
        title("Pilot Profile", "profile_title", 40),
        ui("Portrait", at((0.5, 0.5), (170, 170), (-270, 30)), [image([1, 1, 1, 1], "pilot_male1")]),
        ui("Insignia", at((0.5, 0.5), (80, 80), (-270, -110)), children=insignia),
        *row("Name", "Name", "profile_name", 110),
        *row("Age", "Age", "profile_age", 60),
        *row("Gender", "Gender", "profile_gender", 10),
        ui("ExperienceCaption", at((0.5, 0.5), (170, 40), (-40, -50)), label("Experience", 24, "MiddleRight",
                                                                             key="profile_experience",
                                                                             color=DIM_TEXT)),
        fill_bar("ExperienceBar", at((0.5, 0.5), (280, 22), (190, -50))),
        button("ButtonClose", at((0.5, 0), (220, 64), (0, 24), (0.5, 0)), "Close", profile("close"), key="close"),
    ])


def privacy_panels():
    first = ui("PanelPrivacy", stretch(), children=[
        shade(),
        panel("Notice", at((0.5, 0.5), (860, 480)), [
            title("Privacy Policy", "privacy_title", 40),
            ui("Text", rect((0, 0), (1, 1), (-80, -200), (0, 20)), label("", 26, key="privacy_text", best_fit=True)),
            button("ButtonAgree", at((0.5, 0), (240, 64), (0, 26), (0.5, 0)), "Agree",
                   [action(MENU, "PrivacyPolicy", "SkipPrivacy"), set_active(PRIVACY, False)], key="privacy_agree"),
        ], active=True),
    ], active=False)
    setting = ui("PanelPrivacySetting", stretch(), children=[
        shade(),
        panel("Notice", at((0.5, 0.5), (860, 480)), [
            title("Privacy Policy", "privacy_title", 40),
            ui("Text", rect((0, 0), (1, 1), (-80, -200), (0, 20)), label("", 26, key="privacy_text", best_fit=True)),
            button("ButtonClose", at((0.5, 0), (240, 64), (0, 26), (0.5, 0)), "Close",
                   [action(MENU, "PrivacyPolicy", "Setting_Skip"), set_active(PRIVACY_SETTING, False)], key="close"),
        ], active=True),
    ], active=False)
    return [first, setting]


def loading_panel():
    return ui("PanelLoading", stretch(), [image([0.05, 0.09, 0.17, 1])], children=[
        ui("LoadingTitle", at((0.5, 0.5), (600, 60), (0, 40)), label("Loading...", 40, key="loading", bold=True)),
        fill_bar("LoadingBar", at((0.5, 0.5), (640, 26), (0, -20))),
        ui("LoadingText", at((0.5, 0.5), (200, 40), (0, -66)), label("0%", 28)),
    ], active=False)


def canvas():
    children = [top_bar(), main_panel(), hangar_panel(), modes_panel(), story_panel(), crazy_panel()]
    children += [category_panel(name, key, back, first) for name, key, _c, back, _p, _f, _l, first in CATEGORIES]
    children += [mode_detail("PanelFreeFlight", "Free Flight", "mode_free_flight", "mode_free_flight_info", 39,
                             "backtomodefromfreeflightmode"),
                 mode_detail("PanelCoinsGrab", "Coins Grab", "mode_coins_grab", "mode_coins_grab_info", 40,
                             "backtomodefromcoinsgrabmode"),
                 settings_panel(), *scheme_marks(), settings2.page(C, SETTINGS, MENU), exit_panel(), wheel.wheel_panel(), profile_panel(),
                 profile_entry_panel(), daily_reward.calendar_panel(), *services.panels(), *privacy_panels(), loading_panel(), focus_frame()]
    return obj(C, components=[comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=1),
                              comp("FocusNavigator", highlight=f"{C}/FocusFrame", firstSelected=FIRST_SELECTED)],
               children=children)


# Where the keyboard's or gamepad's focus lands first on each screen.
FIRST_SELECTED = [f"{PRIVACY}/Notice/ButtonAgree", f"{ENTRY}/Form/ButtonSkip", f"{EXIT}/Dialog/ButtonNo",
                  f"{MAIN}/ButtonPlay", f"{HANGAR}/ButtonUse", f"{MODES}/CardStory", f"{STORY}/Level1",
                  f"{CRAZY}/CategoryDestroy"] + [f"{C}/Panel{c[0]}/Level{c[7]}" for c in CATEGORIES] + [
                  f"{FREE}/Card/ButtonStart", f"{COINS}/Card/ButtonStart",
                  f"{settings2.paths(C)['page']}/TabButtonControls", f"{SETTINGS}/SoundSlider",
                  f"{WHEEL}/ButtonTurn", f"{daily_reward.CALENDAR}/Card/ButtonClaim",
                  f"{PROFILE}/ButtonClose", f"{services.ACHIEVEMENTS}/Dialog/ButtonClose",
                  f"{services.LEADERBOARD}/Dialog/ButtonClose", f"{PRIVACY_SETTING}/Notice/ButtonClose"]


def focus_frame():
    """The keyboard's and gamepad's focus, laid over the focused widget (FocusNavigator)."""
    return ui("FocusFrame", stretch(), [image([1, 0.9, 0.3, 1], "generated:rounded", imageType="Sliced",
                                              fillCenter=False, raycastTarget=False, pixelsPerUnitMultiplier=1.5)],
              active=False)


# ---- The controller.

def lock_paths():
    story = [f"{STORY}/Level{level}/ProgressLock" for level in range(2, 11)]
    video = [f"{STORY}/Level{level}/ProgressLock/VideoLock" for level in range(2, 11)]
    category_locks = {}
    for name, _key, _c, _b, _p, _f, field, first in CATEGORIES:
        category_locks[field] = [f"{C}/Panel{name}/Level{first + j}/ProgressLock" for j in range(1, 4)]
        video += [f"{C}/Panel{name}/Level{first + j}/ProgressLock/VideoLock" for j in range(1, 4)]
    return story, video, category_locks


def controller():
    story, video, category_locks = lock_paths()
    fills = {fill: f"{C}/Panel{'Crazy'}/Category{name}/Completion/Fill" for name, _k, _c, _b, _p, fill, _l, _f in CATEGORIES}
    panels = {field: f"{C}/Panel{name}" for name, _k, _c, _b, field, _f, _l, _first in CATEGORIES}
    stars = {f"starlevel{level}": [f"{path}/Level{level}/Star{i}/On" for i in range(1, 4)]
             for path, levels in [(STORY, range(1, 11))] + [(f"{C}/Panel{c[0]}", range(c[7], c[7] + 4)) for c in CATEGORIES]
             for level in levels}
    main_menu = comp(
        "MainMenu", imgs=video,
        panelMainMenu=MAIN, panelHangerStoreSelection=HANGAR, panelsetting=SETTINGS, panelExit=EXIT, panelWheel=WHEEL,
        panelChapterModeSelection=MODES, panelModesDetail=[STORY, CRAZY, FREE, COINS], panelCrazyMode=CRAZY,
        **panels, **fills,
        storeCrafts=backdrop.STORE_CRAFTS, HangerCam=backdrop.HANGAR_CAMERA, _OrbitCam=backdrop.ORBIT_CAMERA,
        imageturnWheelAmount=f"{MAIN}/ButtonWheel/TurnsBadge", _turnwheelAmount=f"{MAIN}/ButtonWheel/TurnsBadge/Count",
        fly=f"{MAIN}/ButtonHangar/Fly", unlock=f"{MAIN}/ButtonPlay/Unlock", Canvas=C,
        panelLoading=LOADING, loadingImage=f"{LOADING}/LoadingBar/Fill", loadingText=f"{LOADING}/LoadingText",
        panelShowDollarsExp=TOP, _coins_Text=f"{TOP}/CoinBox/CoinsText",
        soundBarcontrols=f"{SETTINGS}/SoundSlider", musicBarControls=f"{SETTINGS}/MusicSlider",
        sensitivityControls=f"{SETTINGS}/SensitivitySlider", buttonClickSound="click",
        panelProfileDataEntry=ENTRY, _nameInput=f"{ENTRY}/Form/NameField", _ageInput=f"{ENTRY}/Form/AgeField",
        imageMaleFemaleRadio=[f"{ENTRY}/Form/ButtonMale/Mark", f"{ENTRY}/Form/ButtonFemale/Mark"],
        imagepilotDataEntryForm=f"{ENTRY}/Form/Portrait", boyName=f"{ENTRY}/Form/BoyName",
        girlName=f"{ENTRY}/Form/GirlName", fillOrPressSkipText=f"{ENTRY}/Form/FillOrSkip",
        panelprofile=PROFILE, _showNameText=f"{PROFILE}/NameText", _showAgeText=f"{PROFILE}/AgeText",
        _showGenderText=f"{PROFILE}/GenderText", imagePilot=f"{PROFILE}/Portrait",
        _1234pilot=[f"pilot_male{i}" for i in range(1, 5)], _1234FemalePilot=[f"pilot_female{i}" for i in range(1, 5)],
        experiencefillbar=f"{PROFILE}/ExperienceBar/Fill",
        expImages=[f"{PROFILE}/Insignia/Insignia{i}" for i in range(1, 11)])
    return obj(MENU, components=[
        comp("AudioSource", clip="music_menu", loop=True, playOnAwake=True, volume=0.15, spatialBlend=0),
        main_menu,
        comp("MobileBackButton", mainMenu=MENU, panelDailyReward=daily_reward.CALENDAR),
        comp("PanelModeSelection", MainMenuManager=MENU, image3=f"{MODES}/CardFreeFlight/ProgressLock/VideoLock",
             image4=f"{MODES}/CardCoinsGrab/ProgressLock/VideoLock"),
        comp("ProgressOfGame", _mainMenuScript=MENU, chap1LevelsLockImages=story,
             chapModesLockImages=[f"{MODES}/CardCoinsGrab/ProgressLock", f"{MODES}/CardFreeFlight/ProgressLock"],
             crazyModeLockImages=[f"{CRAZY}/Category{c[0]}/Lock" for c in CATEGORIES], **category_locks),
        comp("LocalStarCompletionForLevels", **stars, rankImages=[f"{TOP}/Insignia/Insignia{i}" for i in range(1, 11)],
             starsCalculation=f"{TOP}/StarsText", experienceCalculation=f"{TOP}/ExperienceText",
             iamgeUperBar=f"{TOP}/ProfileButton", imagesPilot=[f"pilot_male{i}" for i in range(1, 5)],
             imagesFemalePilot=[f"pilot_female{i}" for i in range(1, 5)]),
        comp("PrivacyPolicy", PrivacyPolicyPanel=PRIVACY, PrivacyPolicyPanel_Setting=PRIVACY_SETTING),
        comp("CustomEventLevels"),
        # The settings page's tilt calibration.
        comp("TiltNeutral"),
    ])


def host_bridge():
    # Rewarded videos (level and mode locks) go through this bridge; without a host it rewards at once.
    return obj("HostBridge", components=[comp("Constant", isTest=True), comp("RewardNode")])


def scene():
    return {"objects": [host_bridge()] + hangar.with_showroom(backdrop.objects()) + [controller(), services.controller(), hangar.controller(MENU, MODES, f"{TOP}/CoinBox/CoinsText"),
                                                                canvas()]}
