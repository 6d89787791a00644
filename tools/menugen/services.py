"""The game services' screens of the menu scene: the achievement list and the leaderboard that the local
game-services platform opens (GameServicesScreens), the two main-menu buttons that open them, and the
object carrying the sign-in and the services' buttons (PlayGameScript, UIScript, ManagerScript)."""
from ui import (BUTTON, BUTTON_DARK, CARD, DIM_TEXT, HOT, TEXT, action, at, button, comp, image, label, obj, panel,
                rect, rounded, shade, stretch, text, title, ui)

C = "Canvas"
SERVICES = "GameServices"
ACHIEVEMENTS = f"{C}/PanelAchievements"
LEADERBOARD = f"{C}/PanelLeaderboard"

# The achievements in the order the service lists them (services/AchievementNames.h).
ACHIEVEMENTS_SHOWN = ("BeginnerRider", "StuntRider", "CrazyRider")
PLACES = 10  # the local leaderboard keeps the ten best runs


def screens(method):
    return [action(SERVICES, "GameServicesScreens", method)]


def ui_script(method):
    return [action(SERVICES, "UIScript", method)]


def menu_buttons():
    """At the bottom right, above the daily reward: achievements and leaderboard."""
    return [
        button("ButtonAchievements", at((1, 0), (260, 60), (-40, 196), (1, 0)), "Achievements",
               ui_script("ShowAchievements"), key="menu_achievements", color=BUTTON_DARK, size=24),
        button("ButtonLeaderboard", at((1, 0), (260, 60), (-40, 124), (1, 0)), "Leaderboard",
               ui_script("ShowLeaderboard"), key="menu_leaderboard", color=BUTTON_DARK, size=24),
    ]


def status_line(name):
    return ui(name, at((0, 0), (560, 30), (36, 40), (0, 0)), label("", 18, "MiddleLeft", color=DIM_TEXT))


def achievements_panel():
    rows = []
    for i, name in enumerate(ACHIEVEMENTS_SHOWN):
        rows.append(ui(f"Row{i}", at((0.5, 1), (820, 92), (0, -96 - i * 104), (0.5, 1)), [rounded(CARD)], children=[
            ui("Icon", at((0, 0.5), (62, 62), (18, 0), (0, 0.5)), [image([0.2, 0.24, 0.33, 1], "generated:circle",
                                                                       raycastTarget=False)],
               children=[ui("Star", stretch(10), [image([0.43, 0.46, 0.53, 1], "hud_star", preserveAspect=True,
                                                        raycastTarget=False)])]),
            ui("Title", rect((0, 0.5), (1, 1), (-330, 0), (-70, 0), (0.5, 0.5)),
               label(name, 28, "LowerLeft", bold=True, best_fit=True)),
            ui("Info", rect((0, 0), (1, 0.5), (-330, 0), (-70, 0), (0.5, 0.5)),
               label("", 20, "UpperLeft", color=DIM_TEXT, best_fit=True)),
            ui("State", at((1, 0.5), (220, 40), (-20, 0), (1, 0.5)), label("", 22, "MiddleRight", bold=True,
                                                                             best_fit=True)),
        ]))
    return ui("PanelAchievements", stretch(), children=[
        shade(),
        panel("Dialog", at((0.5, 0.5), (880, 560)), [
            title("Achievements", "achievements_title", 40),
            *rows,
            status_line("Status"),
            button("ButtonClose", at((1, 0), (200, 60), (-30, 24), (1, 0)), "Close", screens("Close"), key="close"),
        ], active=True),
    ], active=False)


def leaderboard_panel():
    rows = []
    for i in range(PLACES):
        rows.append(ui(f"Place{i + 1}", at((0.5, 1), (600, 30), (0, -106 - i * 33), (0.5, 1)),
                       [rounded(CARD if i % 2 == 0 else [0.09, 0.13, 0.24, 0.95])], children=[
            ui("Rank", at((0, 0.5), (60, 30), (12, 0), (0, 0.5)), label(f"{i + 1}.", 20, "MiddleLeft",
                                                                         color=HOT if i == 0 else TEXT, bold=True)),
            ui("Score", at((0, 0.5), (200, 30), (90, 0), (0, 0.5)), label("0", 22, "MiddleLeft", bold=True)),
            ui("Date", at((1, 0.5), (200, 30), (-14, 0), (1, 0.5)), label("", 20, "MiddleRight", color=DIM_TEXT)),
        ], active=False))
    return ui("PanelLeaderboard", stretch(), children=[
        shade(),
        panel("Dialog", at((0.5, 0.5), (700, 560)), [
            title("Leaderboard", "leaderboard_title", 40),
            text("Caption", at((0.5, 1), (600, 28), (0, -70), (0.5, 1)), "Levels finished in a row", 20,
                 key="leaderboard_caption", color=DIM_TEXT),
            *rows,
            text("NoScores", at((0.5, 0.5), (600, 80), (0, 40)), "No runs yet: finish levels one after another",
                 24, key="leaderboard_empty", color=DIM_TEXT, active=False),
            status_line("Status"),
            button("ButtonClose", at((1, 0), (200, 60), (-30, 24), (1, 0)), "Close", screens("Close"), key="close"),
        ], active=True),
    ], active=False)


def panels():
    return [achievements_panel(), leaderboard_panel()]


def controller():
    """Signs in as the menu starts; draws the local service's screens."""
    return obj(SERVICES, components=[
        comp("PlayGameScript"),
        comp("UIScript"),
        comp("ManagerScript"),
        comp("GameServicesScreens", panelAchievements=ACHIEVEMENTS, panelLeaderboard=LEADERBOARD,
             achievementTitles=[f"{ACHIEVEMENTS}/Dialog/Row{i}/Title" for i in range(len(ACHIEVEMENTS_SHOWN))],
             achievementInfos=[f"{ACHIEVEMENTS}/Dialog/Row{i}/Info" for i in range(len(ACHIEVEMENTS_SHOWN))],
             achievementStates=[f"{ACHIEVEMENTS}/Dialog/Row{i}/State" for i in range(len(ACHIEVEMENTS_SHOWN))],
             achievementIcons=[f"{ACHIEVEMENTS}/Dialog/Row{i}/Icon/Star" for i in range(len(ACHIEVEMENTS_SHOWN))],
             scoreRows=[f"{LEADERBOARD}/Dialog/Place{i + 1}" for i in range(PLACES)],
             scoreTexts=[f"{LEADERBOARD}/Dialog/Place{i + 1}/Score" for i in range(PLACES)],
             scoreDates=[f"{LEADERBOARD}/Dialog/Place{i + 1}/Date" for i in range(PLACES)],
             noScores=f"{LEADERBOARD}/Dialog/NoScores",
             achievementsStatus=f"{ACHIEVEMENTS}/Dialog/Status", leaderboardStatus=f"{LEADERBOARD}/Dialog/Status"),
    ])


def entry_unlock():
    """Signing up as a pilot earns the first achievement."""
    return action(SERVICES, "PlayGameScript", "UnlockAchievement", "BeginnerRider")
