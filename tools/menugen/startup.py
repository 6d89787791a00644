"""The two start-up scenes: "health" (the channel's health notice) and "Loading_Start" (the loader
that brings up the menu with a bar and a percentage)."""
from ui import (HOT, PANEL_SOLID, TEXT, DIM_TEXT, at, comp, fill_bar, image, label, obj, rect, rounded, stretch,
                text, ui)

BACKGROUND = [0.05, 0.09, 0.17, 1]


def canvas(children):
    return obj("Canvas", components=[comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=1)],
               children=[ui("Background", stretch(), [image(BACKGROUND)])] + children)


def camera():
    # Solid clear behind the canvas (clear flags 1: solid colour).
    return obj("Camera", components=[comp("Camera", clearFlags=1, backgroundColor=BACKGROUND, depth=0)])


def host_bridge():
    return obj("HostBridge", components=[comp("Constant", isTest=True)])


def health_scene():
    notice = ui("HealthNotice", at((0.5, 0.5), (900, 460)), [rounded(PANEL_SOLID)], children=[
        ui("Title", rect((0, 1), (1, 1), (-60, 80), (0, -20), (0.5, 1)),
           label("Healthy Gaming Advice", 44, key="health_title", color=HOT, bold=True)),
        ui("Advice", rect((0, 0), (1, 1), (-100, -200), (0, 10)), label("", 30, key="health_text")),
        text("ov", rect((0, 0), (1, 0), (-80, 44), (0, 24), (0.5, 0)), "", 22, key="health_ov", color=DIM_TEXT,
             active=False),
        text("hwiaa", rect((0, 0), (1, 0), (-80, 44), (0, 24), (0.5, 0)), "", 22, key="health_hwiaa",
             color=DIM_TEXT, active=False),
    ], active=False)
    return {"objects": [host_bridge(), camera(), canvas([notice]),
                        obj("Health", components=[comp("Healths", health="Canvas/HealthNotice")])]}


def loader_scene():
    loading = [
        ui("GameTitle", at((0.5, 0.5), (900, 120), (0, 120)), label("Contrail", 84, key="game_title", color=HOT,
                                                                      bold=True)),
        ui("LoadingTitle", at((0.5, 0.5), (600, 50), (0, 10)), label("Loading...", 34, key="loading", color=TEXT)),
        fill_bar("LoadingBar", at((0.5, 0.5), (640, 26), (0, -44))),
        ui("LoadingText", at((0.5, 0.5), (200, 40), (0, -90)), label("0%", 28)),
    ]
    return {"objects": [host_bridge(), camera(), canvas(loading),
                        obj("Loader", components=[comp("StartMenuLoading", sceneIndex=1,
                                                       loadingImage="Canvas/LoadingBar/Fill",
                                                       loadingText="Canvas/LoadingText")])]}
