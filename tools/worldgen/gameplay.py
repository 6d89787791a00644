"""The scene's actors around the world: sky and sun, level set-up, the player craft with its
twelve models (the prefabs of tools/craftgen), the camera rig, the intro cut-scenes and the HUD
canvas."""
import math

import bindings as B
import components as C
import cutscenes_catch
import cutscenes_stunt
import levels_race
import levels_strike as S
import levels_stunt
import promos_catch
import promos_stunt
import recommendation
import world as W
from scene import comp, obj, vec

CANVAS = "Canvas"
SCREEN = f"{CANVAS}/screenScenData"
HUD = f"{SCREEN}/HudManager"
PLAYER = "Player"
MENU = "MenuController"
MAP_LAYER = 8             # drawn by the mini-map camera only
WORLD_CAMERAS = ~(1 << MAP_LAYER)

PANEL = [0.06, 0.09, 0.16, 0.78]
PANEL_SOLID = [0.07, 0.10, 0.18, 0.94]
BUTTON = [0.16, 0.42, 0.86, 0.92]
BUTTON_HOT = [0.98, 0.78, 0.18, 0.95]
BUTTON_QUIET = [0.22, 0.27, 0.38, 0.92]
TEXT = [1, 1, 1, 1]


# ---- Light, sky and fog.

def environment():
    return [
        obj("Sun", pos=(0, 1000, 0), rot=(50, -30, 0), components=[comp("Light", intensity=1.1)]),
        obj("Sky", components=[
            # Clear midday by default; each level's preset writes over it when the scene starts.
            comp("Sky", atmosphere={"brightness": 1.5, "fogginess": 0.1}, clouds={"coverage": 0.45}),
            comp("SkyChangeWithLevel", _sky="Sky", rain=["Player/Rain", "CameraRig/CameraPivot/MainCamera/CameraRain"]),
            # The far edge of the world fades into the haze.
            comp("RenderSettings", fog=True, fogColor=[0.74, 0.83, 0.93, 1], fogMode=0, fogStartDistance=1800,
                 fogEndDistance=5200),
        ]),
    ]


# ---- The player craft.

CRAFT_COUNT = 12
SPEED_FACES = ("speed_x1", "speed_x2")  # sprites of the speed-up button (tools/worldgen/sprites.py)
# The pilot pictures by stage 0..3: male, female.
PILOT_PICTURES = (tuple(f"pilot_male{i}" for i in range(1, 5)), tuple(f"pilot_female{i}" for i in range(1, 5)))
ADD_TIME_SECONDS = 30
# Colours of the small crafts that cross the promo views: (body, trim).
PROMO_COLOURS = (("#F2C14E", "#D7263D"), ("#29B6F6", "#F4F4F0"), ("#7BC950", "#2E4057"), ("#FF8C42", "#2E4057"))
COCKPIT_CRAFTS = (0, 3, 4, 6, 7)


def clearance():
    """Keeps a camera of the craft out of the terrain and objects (the crash camera's too)."""
    return comp("CameraClearance", target=PLAYER)


def view(fov, near, depth):
    """A camera of the world (the mini-map's layer left out)."""
    return comp("Camera", fieldOfView=fov, nearClipPlane=near, farClipPlane=6000, depth=depth, cullingMask=WORLD_CAMERAS)


def _part(name, center, size, color, rot=None):
    return W.block(name, center, size, color, tag=None, rot=rot, collider=False)


def craft_models():
    """The twelve craft prefabs under the player, named after their craft numbers; set-up shows
    the chosen one."""
    return [{"prefab": f"Craft{i + 1}", "name": f"Craft{i}", **({} if i == 0 else {"active": False})}
            for i in range(CRAFT_COUNT)]


def player():
    children = craft_models()
    children += [
        # The crash camera stays behind where the craft crashed.
        obj("SecondCamera", active=False, pos=(0, 9, -32), rot=(12, 0, 0),
            components=[view(60, 0.5, 2),
                        comp("AudioListener"), clearance(),
                        # Left behind at a crash, it keeps the wreck in view.
                        comp("lookAtDest", Target=PLAYER, smooth=False)]),
        obj("CockpitCamera", active=False, pos=(0, 1.35, 1.3),
            components=[view(70, 0.2, 1),
                        comp("AudioListener"),
                        comp("CockpitView", craft=PLAYER, instruments=f"{HUD}/CockpitPanel")]),
        obj("GuidanceArrow", pos=(0, 4.2, 9.0), components=[comp("LookAtCheckPoints", speed=3.0)], children=[
            obj("ArrowHead", pos=(0, 0, 1.2), rot=(90, 0, 0),
                components=[C.mesh_renderer({"shape": "cone", "radius": 0.9, "height": 2.0, "segments": 6}, "#FFD23F",
                                            unlit=True)]),
            obj("ArrowShaft", pos=(0, 0, -0.6), components=[C.mesh_renderer(C.box_mesh((0.5, 0.5, 2.0)), "#FFD23F",
                                                                            unlit=True)]),
            # The colour-blind palette's cue: white fletching at the tail.
            obj(C.CUE_NAME, active=False, pos=(0, 0, -1.4), children=[
                obj(f"Vane{i}", rot=(0, 0, 90 * i), components=[C.mesh_renderer(C.box_mesh((1.6, 0.15, 0.8)), C.CUE_LIGHT,
                                                                                  unlit=True)])
                for i in range(2)]),
        ]),
        obj("MapMarker", layer=MAP_LAYER, pos=(0, 30, 0), rot=(90, 0, 0), components=[
            C.mesh_renderer({"shape": "cone", "radius": 40, "height": 110, "segments": 3}, "#FFD23F", unlit=True)]),
        obj("EngineSmoke", active=False, pos=(1.8, 0.2, -1.0), rot=(180, 0, 0),
            components=[comp("ParticleSystem", looping=True, playOnAwake=True, startLifetime=2.5, startSpeed=4,
                             startSize=1.6, endSize=4, startColor=[0.25, 0.25, 0.25, 0.7], emissionRate=30,
                             maxParticles=120, shapeAngle=10, fadeOut=True, simulationSpace=1)]),
        obj("ColorSmoke", active=False, pos=(0, 0.2, -4.5), rot=(180, 0, 0),
            # A long trail, so the figure of a calligraphy level stays drawn in the air.
            components=[comp("ParticleSystem", looping=True, playOnAwake=True, startLifetime=30, startSpeed=1,
                             startSize=4, endSize=12, startColor=[1.0, 0.35, 0.6, 0.85], emissionRate=20,
                             maxParticles=650, shapeAngle=4, fadeOut=True, simulationSpace=1)]),
        obj("Rain", pos=(0, 40, 20), rot=(90, 0, 0),
            components=[comp("ParticleSystem", looping=True, playOnAwake=True, startLifetime=1.2, startSpeed=60,
                             startSize=0.15, startColor=[0.75, 0.82, 0.95, 0.6], emissionRate=300, maxParticles=500,
                             shapeAngle=0, shapeRadius=60, velocityStretch=0.08, simulationSpace=1)]),
    ]
    comps = [
        C.rigidbody(mass=0.9, drag=0.12, angular_drag=0.05),
        # The fuselage of the models, whose wheels hold the origin 0.6 above the ground.
        C.box_collider((9.0, 1.5, 8.5), center=(0, 0.85, 0)),
        comp("AudioSource", volume=0.9, playOnAwake=False, spatialBlend=0),
        comp("AeroplaneController"),
        comp("AeroplaneAudio", m_EngineSound="engine_propeller", sound_No2="engine_turboprop", sound_No3="engine_jet",
             m_WindSound="wind"),
        comp("SoundControlThrottle", _audioOfAeroplane=PLAYER),
        comp("AeroplaneUserControl4Axis"),
        comp("CoinsCollection"),
        comp("AllCraftCollisionControls",
             _instruction_Text=f"{SCREEN}/panelInstructions/InstructionText",
             panelInstructions=f"{SCREEN}/panelInstructions",
             landingText=f"{SCREEN}/panelInstructions/LandingText",
             circleSound="coin", waterPickUp="water", blastSoundOfCraft="explosion",
             level6SmokeEngineFault="Player/EngineSmoke",
             level6FinishLandingFlag="Levels/Level6/LandingFlag",
             imageFillFuel=f"{HUD}/FuelGauge/ImageFillFuel",
             _jumpButton=f"{HUD}/ButtonJump", _jumpHighlitedImage="generated:ring",
             blastparticals="prefab:Explosion",
             secondCamera="Player/SecondCamera",
             cockpitCamera="Player/CockpitCamera",
             OrbitCamera="OrbitCamera",
             **levels_stunt.craft_fields(), **levels_race.contact_fields()),
    ] + levels_race.craft_components() + S.player_components(HUD, SCREEN)
    children += levels_race.player_children() + S.player_children()
    (x, y, z), yaw = W.MARKERS[0]
    return obj(PLAYER, tag="Player", pos=(x, y + W.MARKER_LIFT, z), rot=(0, yaw, 0), components=comps,
               children=children)


def explosion_prefab():
    return obj("Explosion", components=[
        comp("ParticleSystem", looping=False, playOnAwake=True, duration=1.5, startLifetime=1.6, startSpeed=18,
             startSize=5, endSize=14, startColor=[1.0, 0.55, 0.12, 0.95], burstCount=60, emissionRate=0,
             maxParticles=120, shapeAngle=180, gravityModifier=-0.2, fadeOut=True, additive=True,
             simulationSpace=1),
    ], children=[
        obj("Smoke", components=[comp("ParticleSystem", looping=False, playOnAwake=True, duration=3, startLifetime=4,
                                      startSpeed=6, startSize=6, endSize=20, startColor=[0.2, 0.2, 0.2, 0.8],
                                      burstCount=30, emissionRate=6, maxParticles=80, shapeAngle=60,
                                      gravityModifier=-0.05, fadeOut=True, simulationSpace=1)]),
    ])


# ---- Cameras.

MAIN_CAMERA = "CameraRig/CameraPivot/MainCamera"
CHASE_VIEW = (0, 5.5, -21)
CHASE_VIEW_FAST = (0, 7.0, -29)  # double speed: the chase camera falls back


def fast_view_tween():
    """The camera tween of the speed-up button: forward to the double-speed view, back to x1."""
    t = comp("Tween", property=0, to=vec(CHASE_VIEW_FAST), duration=0.8, ease=1)
    t["from"] = vec(CHASE_VIEW)
    return t


def camera_rig():
    main = obj("MainCamera", tag="MainCamera", pos=CHASE_VIEW, rot=(9, 0, 0),
               components=[view(60, 0.5, 0),
                           comp("AudioListener"), comp("AudioSource", playOnAwake=False, spatialBlend=0),
                           fast_view_tween()],
               children=[obj("CameraRain", pos=(0, 25, 25), rot=(90, 0, 0), components=[
                   comp("ParticleSystem", looping=True, playOnAwake=True, startLifetime=0.8, startSpeed=50,
                        startSize=0.12, startColor=[0.75, 0.82, 0.95, 0.55], emissionRate=220, maxParticles=300,
                        shapeAngle=0, shapeRadius=30, velocityStretch=0.08, simulationSpace=1)]),
                   obj("SpeedLines", active=False, pos=(0, 0, 30), rot=(180, 0, 0), components=[
                       comp("ParticleSystem", looping=True, playOnAwake=True, startLifetime=0.6, startSpeed=45,
                            startSize=0.1, startColor=[1, 1, 1, 0.5], emissionRate=60, maxParticles=80,
                            shapeAngle=0, shapeRadius=8, velocityStretch=0.1, simulationSpace=0)])])
    distant = obj("DistantCamera", active=False, pos=(0, 14, -48), rot=(13, 0, 0),
                  components=[view(55, 0.5, 0),
                        comp("AudioListener"), clearance()])
    pivot = obj("CameraPivot", tag="CameraPivot", children=[main, distant])
    (x, y, z), yaw = W.MARKERS[0]
    rig = obj("CameraRig", pos=(x, y + W.MARKER_LIFT, z), rot=(0, yaw, 0),
              components=[comp("AutoFollowCameraRig", target=PLAYER, moveSpeed=6, turnSpeed=2.5, rollSpeed=0.6,
                               followTilt=True, followInFixedStep=False)],
              children=[pivot, S.camera_pivot_home()])
    orbit = obj("OrbitCamera", active=False,
                components=[view(60, 0.5, 1),
                            comp("AudioListener"),
                            comp("OrbitCameraRig", target=PLAYER, distance=40, distanceMin=20, distanceMax=120,
                                 xSpeed=120, ySpeed=120, yMinLimit=-10, yMaxLimit=80), clearance()],
                children=[obj("OrbitRain", pos=(0, 25, 25), rot=(90, 0, 0), components=[
                    comp("ParticleSystem", looping=True, playOnAwake=True, startLifetime=0.8, startSpeed=50,
                         startSize=0.12, startColor=[0.75, 0.82, 0.95, 0.55], emissionRate=200, maxParticles=300,
                         shapeAngle=0, shapeRadius=30, velocityStretch=0.08, simulationSpace=1)])])
    return [rig, orbit]


def mini_map():
    """A north-up view from 1.4 km above the craft in the top-right corner. The level rules hide
    it (by this name) when the goal is reached; the intro shows it once the briefing is accepted."""
    return obj("MiniMapDisplay", components=[
        comp("AutoFollowCameraRig", target=PLAYER, moveSpeed=20, turnSpeed=0, rollSpeed=0, followTilt=False),
    ], children=[obj("MiniMapCamera", pos=(0, 1400, 0), rot=(90, 0, 0), components=[
        comp("Camera", fieldOfView=60, nearClipPlane=50, farClipPlane=2500, rect=[0.80, 0.55, 0.18, 0.31], depth=3,
             clearFlags=1, backgroundColor=[0.1, 0.2, 0.35, 1])])])


# ---- Intro cut-scenes: their actors come from the stunt, strike and catch generators; a name
# without them would show the level's area for a few seconds and then end itself, which brings
# up the briefing.

CUT_SCENES = (
    ("level_11_15_CutScenData", (-1300, 420, -200), (25, 20, 0), False),
    ("level_19_22_CutScenData", (1200, 260, -1200), (18, -20, 0), False),
    ("level_23_26_CutScenData", (520, 260, -900), (14, -30, 0), False),
    ("level_31_34_CutScenData", (-300, 320, -1300), (12, 10, 0), False),
    ("level_35_38_CutScenData", (900, 300, 1800), (12, -150, 0), False),
    ("level_27_30_CutScenData_Part_1", (1100, 200, 400), (10, 100, 0), True),
    ("level_27_30_CutScenData_Part_2", (1400, 150, -700), (8, 20, 0), False),
)


def cut_scenes():
    scripted = {**cutscenes_stunt.scenes(), **cutscenes_catch.scenes()}
    out = []
    for name, pos, rot, first in CUT_SCENES:
        if name in scripted:
            out.append(scripted[name])
            continue
        stage = S.cut_scene(name, view)
        if stage:
            out.append(obj(name, active=False, components=stage["components"], children=stage["children"]))
            continue
        # The camera drifts slowly forward while the scene plays.
        drift = comp("Tween", property=0, to=vec((pos[0], pos[1] + 20, pos[2] + 120)), duration=4, playOnStart=True)
        drift["from"] = vec(pos)
        cam = obj(f"{name}Camera", pos=pos, rot=rot,
                  components=[view(55, 1, 5), drift])
        out.append(obj(name, active=False, components=[comp("CutSceneTimeout", length=4, firstPart=first)],
                       children=[cam]))
    return obj("CutScenes", children=out)


# ---- Closing promo scenes: after a win the camera rig makes way for one of these. Each is a
# camera drifting past a view of the world while a craft flies through it.

PROMO_VIEWS = (
    ((260, 150, 420), (130, 110, 900)),       # 0 level 1: rings over the fields north of the runway
    ((-700, 220, 1200), (-1050, 170, 950)),   # 1 level 2: the western fields
    ((1250, 180, 1500), (1500, 140, 2400)),   # 2 level 3: the coast race
    ((-1100, 380, 1250), (-1500, 240, 1000)), # 3 hilltops
    ((-300, 200, -700), (130, 90, -300)),     # 4 level 6: the airfield from the south
    ((-200, 420, -1300), (-200, 260, -700)),  # 5 figures in the air
    ((-1000, 200, -1290), (-1300, 180, -1250)),  # 6 level 8: the parking runway from the east
    ((1300, 160, -700), (1550, 90, -200)),    # 7 the carrier
    ((600, 300, 1100), (0, 220, 400)),        # 8 the plains
    ((2100, 140, 500), (2500, 70, 1200)),     # 9 the open sea
    ((-1000, 200, -1400), (-1300, 90, -900)), # 10 the parking airfield
    ((1800, 120, -1500), (1400, 70, -900)),   # 11 the southern bay
    ((300, 260, 800), (-400, 200, 1100)),     # 12 stunt crafts
    ((1700, 150, 900), (1200, 70, 300)),      # 13 rescue at sea
    ((-600, 330, 100), (-100, 260, 600)),     # 14 calligraphy
    ((2400, 260, -1800), (2000, 200, -900)),  # 15 balloons over the sea
)


def look(from_, to):
    """Euler angles (pitch, yaw) of a camera at from_ looking at to."""
    dx, dy, dz = to[0] - from_[0], to[1] - from_[1], to[2] - from_[2]
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return (pitch, yaw, 0)


def promo_scenes():
    out = []
    for i, (cam, focus) in enumerate(PROMO_VIEWS):
        drift = comp("Tween", property=0, to=vec((cam[0] + (focus[0] - cam[0]) * 0.25, cam[1],
                                                   cam[2] + (focus[2] - cam[2]) * 0.25)), duration=12, playOnStart=True)
        drift["from"] = vec(cam)
        # The craft crosses the view from one side of the focus to the other.
        yaw = look(cam, focus)[1] + 90
        sx, sz = math.sin(math.radians(yaw)), math.cos(math.radians(yaw))
        a = (focus[0] - sx * 500, focus[1] + 20, focus[2] - sz * 500)
        b = (focus[0] + sx * 900, focus[1] + 60, focus[2] + sz * 900)
        fly = comp("Tween", property=0, to=vec(b), duration=9, playOnStart=True)
        fly["from"] = vec(a)
        body, trim = PROMO_COLOURS[i % len(PROMO_COLOURS)]
        craft = obj(f"Promo{i}Craft", pos=a, rot=(-4, yaw, -12), components=[fly], children=[
            _part(f"Promo{i}Fuselage", (0, 0, 0), (1.5, 1.5, 8.5), body),
            _part(f"Promo{i}Wing", (0, -0.2, 0.6), (11, 0.28, 2.0), body),
            _part(f"Promo{i}Tail", (0, 0.2, -3.8), (4.0, 0.22, 1.2), trim),
            _part(f"Promo{i}Fin", (0, 1.2, -3.8), (0.22, 2.0, 1.4), trim),
        ])
        camera = obj(f"Promo{i}Camera", pos=cam, rot=look(cam, focus), components=[
            view(50, 1, 4),
            drift])
        out.append(obj(f"Promo{i}", active=False,
                       children=[camera, craft] + promos_stunt.extras(i, focus) + promos_catch.extras(i, focus)
                       + S.promo_actors(i, focus)))
    return obj("PromoScenes", children=out)


# ---- Level set-up.

def game_controller():
    cut = {name: f"CutScenes/{name}" for name, *_ in CUT_SCENES}
    return obj("GameController", components=[
        comp("CheckForLevelsInPlay",
             pos=[f"StartMarkers/pos{i}" for i in range(len(W.MARKERS))],
             levelToBeLoaded=[f"Levels/Level{n}" for n in range(1, 41)],
             level5_19_22RainStopForFire="Player/Rain",
             cockpitCamRain="CameraRig/CameraPivot/MainCamera/CameraRain",
             OrbitCamRain="OrbitCamera/OrbitRain",
             level7ColorSmoke="Player/ColorSmoke",
             TerrainLevel19="TerrainLevel19", SeaCarrierEnv="SeaCarrierEnv", parkingEnv="parkingEnv",
             _text_321_Go=f"{HUD}/Text321Go",
             _panelHideInputAxisControlBar=f"{HUD}/PanelHideThrottle",
             ShowBarDollarRank=f"{CANVAS}/ShowBarDollarRank",
             cameraMain="CameraRig/CameraPivot/MainCamera",
             _autoCam="CameraRig", _orbitCam="OrbitCamera",
             levelFinish=f"{CANVAS}/levelFinish", GameOver=f"{CANVAS}/GameOver",
             _panelRecomendation=f"{CANVAS}/levelFinish/{recommendation.NAME}",
             failureCauseText=f"{CANVAS}/GameOver/Cause",
             _coinsText=f"{CANVAS}/ShowBarDollarRank/CoinsText",
             fillAmountAfterWin=f"{CANVAS}/levelFinish/Progress/ProgressFill",
             _levelModesUnlockInfo=f"{CANVAS}/NewModeNotice",
             _levelcoinsgrabmodeFreeFlightInfo=f"{CANVAS}/NewModeNotice/Info",
             imagePilot=f"{CANVAS}/ShowBarDollarRank/PilotImage",
             _1234pilot=list(PILOT_PICTURES[0]), _1234FemalePilot=list(PILOT_PICTURES[1]),
             controlsOfCraft=HUD,
             jumpButton=f"{HUD}/ButtonJump", imageFuel=f"{HUD}/FuelGauge",
             missileButton=f"{HUD}/MissileButton", level5_19_22ButtonThrowWater=f"{HUD}/WaterButton",
             promoScene=[f"PromoScenes/Promo{i}" for i in range(len(PROMO_VIEWS))],
             animRankGivenShowAfterFinish=f"{CANVAS}/ShowBarDollarRank/RankInsignia",
             rankImages=[f"{CANVAS}/ShowBarDollarRank/RankInsignia/Insignia{i}" for i in range(1, 11)],
             rankImagesLoadingFinish=[f"{CANVAS}/panelLoading/LoadingInsignia/Insignia{i}" for i in range(1, 11)],
             blockPanelControl=f"{CANVAS}/PanelBlockControls", **levels_race.race_sets(),
             **levels_race.jump_fields()),
        comp("CheckForAirCraft", Craft=[f"Player/Craft{i}" for i in range(CRAFT_COUNT)]),
        comp("FadeInFadeOutForLevels", fadeImage=f"{CANVAS}/FadeImage",
             screenScenData=SCREEN, panelAcceptInstructions=f"{CANVAS}/panelAcceptInstructions",
             timeArea=f"{SCREEN}/timeArea", _hudmanangerOnOff="MiniMapDisplay",
             slidingControls=f"{HUD}/slidingControls", tiltControls=f"{HUD}/tiltControls",
             joyStickControls=f"{HUD}/joyStickControls", **cut),
        comp("ThreeTwoOneGoRace", countDownForGoText=f"{HUD}/Text321Go",
             inputAxisScrollBar=f"{HUD}/ThrottleBar", panelControlBarUptoRaceGo=f"{HUD}/PanelHideThrottle"),
    ])


# ---- HUD.

def rect(anchor_min, anchor_max, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=vec(anchor_min), anchorMax=vec(anchor_max), pivot=vec(pivot),
                sizeDelta=vec(size), anchoredPosition=vec(pos))


def at(anchor, size, pos=(0, 0), pivot=None):
    return rect(anchor, anchor, size, pos, pivot if pivot is not None else anchor)


def stretch():
    return rect((0, 0), (1, 1), (0, 0))


def image(color, sprite=None, **fields):
    return comp("Image", color=color, sprite=sprite, **fields)


def label(text, size, align="MiddleCenter", color=TEXT, key=None, bold=False):
    comps = [comp("Text", text=text, fontSize=size, alignment=align, color=color,
                  fontStyle="Bold" if bold else None)]
    if key:
        comps.append(comp("LocalizationText", key=key))
    return comps


def ui(name, layout, components=(), children=None, active=True):
    return obj(name, active=active, components=[layout] + list(components), children=children)


def action(target, component, method, arg=None):
    a = {"target": target, "component": component, "method": method}
    if arg is not None:
        a["arg"] = arg
    return a


def button(name, layout, text, on_click, key=None, color=BUTTON, size=26, extra=()):
    return ui(name, layout, [image(color, "generated:rounded", imageType="Sliced"),
                             comp("Button", onClick=on_click)] + list(extra),
              children=[ui(f"{name}Label", stretch(), label(text, size, key=key, bold=True))])


def hold_button(name, layout, text, down, up, extra=()):
    return ui(name, layout, [image(BUTTON, "generated:circle"),
                             comp("EventTrigger", onPointerDown=down, onPointerUp=up)] + list(extra),
              children=[ui(f"{name}Label", stretch(), label(text, 22, bold=True))])


def throttle_bar():
    path = f"{HUD}/ThrottleBar"
    return ui("ThrottleBar", at((1, 0), (74, 320), (-34, 40)), [
        image([0.05, 0.08, 0.15, 0.6], "generated:rounded", imageType="Sliced"),
        comp("Scrollbar", handleRect=f"{path}/SlidingArea/Handle", direction="BottomToTop", size=0.22, value=0,
             onValueChanged=[action(path, "InputAxisScrollbar", "HandleInput"),
                             action(PLAYER, "SoundControlThrottle", "SoundEffectCraft")]),
        comp("InputAxisScrollbar", scrolBar=path, axis="Vertical",
             fastShowWindOff="CameraRig/CameraPivot/MainCamera/SpeedLines",
             propeller1=f"{PLAYER}/Craft0/Propeller", propeller3=f"{PLAYER}/Craft2/Propeller",
             propeller4=f"{PLAYER}/Craft3/Propeller",
             propeller5a=f"{PLAYER}/Craft4/PropellerLeft", propeller5b=f"{PLAYER}/Craft4/PropellerRight",
             propeller8a=f"{PLAYER}/Craft7/PropellerLeft", propeller8b=f"{PLAYER}/Craft7/PropellerRight"),
        comp("ThrottleBarBinding"),
    ], children=[
        ui("SlidingArea", rect((0, 0), (1, 1), (-10, -10)), children=[
            ui("Handle", rect((0, 0), (1, 0.22), (0, 0)), [image(BUTTON_HOT, "generated:rounded", imageType="Sliced")],
               children=[ui("HandleLabel", stretch(), label("", 14, key="hud_throttle", color=[0.1, 0.1, 0.1, 1]))]),
        ]),
    ])


def height_indicator():
    # The flight model moves the arrow to x = -343.6 and y between -80 and 65 (screen centre origin).
    return ui("HeightIndicator", at((0.5, 0.5), (0, 0)), children=[
        ui("HeightGauge", at((0.5, 0.5), (16, 170), (-360, -7)), [image([0.05, 0.08, 0.15, 0.6])]),
        ui("ImageFillFlyHeightCraft", at((0.5, 0.5), (12, 166), (-360, -7)),
           [image([0.25, 0.85, 0.45, 0.95], imageType="Filled", fillMethod="Vertical", fillOrigin=0, fillAmount=0.02)]),
        ui("ImagePerfectEarly", at((0.5, 0.5), (22, 22), (-343.6, -80)), [image(BUTTON_HOT, "generated:arrow")]),
        ui("HeightText", at((0.5, 0.5), (160, 36), (-330, 100)), label("0000F", 24, "MiddleLeft", bold=True)),
        # The speed readout above the height.
        ui("SpeedLabel", at((0.5, 0.5), (160, 22), (-330, 154)),
           label("Speed", 16, "MiddleLeft", color=[0.85, 0.9, 1, 0.9], key="hud_speed")),
        ui("SpeedText", at((0.5, 0.5), (160, 32), (-330, 130)), label("0 km/h", 22, "MiddleLeft", bold=True) + [
            comp("FlightInstruments", craft=PLAYER, speedText=f"{HUD}/HeightIndicator/SpeedText")]),
    ])


# The gauges of the cockpit view: (name, text key, English label).
GAUGES = (("Speed", "hud_speed", "Speed"), ("Altitude", "hud_height", "Height"),
          ("Heading", "hud_heading", "Heading"), ("Throttle", "hud_throttle", "Throttle"))


def gauge(name, text_key, english, x):
    path = f"{HUD}/CockpitPanel/{name}"
    return ui(name, at((0.5, 0.5), (108, 108), (x, 4)), [image([0.04, 0.05, 0.07, 1], "generated:circle")], children=[
        ui("Rim", stretch(), [image([0.78, 0.8, 0.84, 1], "generated:ring", raycastTarget=False)]),
        ui("Label", at((0.5, 1), (96, 22), (0, -20), (0.5, 1)),
           label(english, 15, color=[0.8, 0.85, 0.9, 1], key=text_key)),
        ui("Needle", at((0.5, 0.5), (5, 38), (0, 0), (0.5, 0)), [image(BUTTON_HOT, raycastTarget=False)]),
        ui("Hub", at((0.5, 0.5), (14, 14)), [image([0.9, 0.9, 0.9, 1], "generated:circle", raycastTarget=False)]),
        ui("Value", at((0.5, 0), (100, 24), (0, 14), (0.5, 0)), label("0", 17, bold=True)),
    ]), path


def cockpit_panel():
    """The instrument panel under the cockpit view; the cockpit camera shows it."""
    gauges, paths = [], {}
    for i, (name, key, english) in enumerate(GAUGES):
        g, path = gauge(name, key, english, (i - 1.5) * 122)
        gauges.append(g)
        paths[name.lower()] = path
    fields = {}
    for name, path in paths.items():
        fields[f"{name}Needle"] = f"{path}/Needle"
        fields[f"{name}Text"] = f"{path}/Value"
    return ui("CockpitPanel", at((0.5, 0), (500, 128), (-40, 6), (0.5, 0)),
              [image([0.11, 0.1, 0.09, 0.94], "generated:rounded", imageType="Sliced"),
               comp("FlightInstruments", craft=PLAYER, **fields)],
              children=gauges, active=False)


def steering():
    joystick = ui("joyStickControls", at((0, 0), (260, 260), (40, 40)), [
        image([1, 1, 1, 0.18], "generated:circle"),
        comp("Joystick", horizontalAxisName="Mouse X", verticalAxisName="Mouse Y", movementRange=100,
             knob=f"{HUD}/joyStickControls/Knob"),
    ], children=[ui("Knob", at((0.5, 0.5), (110, 110)), [image([1, 1, 1, 0.55], "generated:circle")])], active=False)
    sliding = ui("slidingControls", rect((0, 0), (0.55, 0.8), (0, 0)), [
        image([1, 1, 1, 0.0]),
        comp("TouchPad", horizontalAxisName="Mouse X", verticalAxisName="Mouse Y", range=160),
    ], active=False)
    tilt = ui("tiltControls", at((0, 0), (1, 1)), [
        comp("TiltInput", horizontalAxisName="Mouse X", verticalAxisName="Mouse Y", fullTiltAngle=35),
    ], active=False)
    return [joystick, sliding, tilt]


def hud_buttons():
    bh = "ButtonHandler"
    brake = hold_button("ButtonBrake", at((1, 0), (96, 96), (-130, 40)), "B",
                        [action(f"{HUD}/ButtonBrake", bh, "SetAxisBreakState")],
                        [action(f"{HUD}/ButtonBrake", bh, "SetAxisNeutralState")],
                        extra=[comp(bh, Name="Brake")])
    air = hold_button("ButtonAirBrake", at((1, 0), (96, 96), (-130, 150)), "AB",
                      [action(f"{HUD}/ButtonAirBrake", bh, "SetDownState")],
                      [action(f"{HUD}/ButtonAirBrake", bh, "SetUpState")],
                      extra=[comp(bh, Name="Fire1")])
    def yaw(name, x, value, turn):
        arrow = ui(f"{name}Arrow", at((0.5, 0.5), (46, 46)), [image([1, 1, 1, 0.95], "generated:arrow")])
        arrow["rotation"] = [0, 0, turn]
        return ui(name, at((1, 0), (86, 86), (x, 40)),
                  [image(BUTTON, "generated:circle"), comp("AxisTouchButton", axisName="Horizontal", axisValue=value)],
                  children=[arrow])
    yaw_l = yaw("ButtonYawLeft", -340, -1, 90)
    yaw_r = yaw("ButtonYawRight", -240, 1, -90)
    camera = button("ButtonCamera", at((1, 1), (120, 56), (-24, -24)), "", [action(f"{HUD}/ButtonCamera", "CameraChange",
                                                                                  "ChangeButtonCamera")],
                    key="hud_camera", size=20,
                    extra=[comp("CameraChange",
                                cameras=["CameraRig/CameraPivot/MainCamera", "CameraRig/CameraPivot/DistantCamera",
                                         "Player/CockpitCamera"],
                                position=[f"Player/Craft{i}/CockpitAnchor" for i in COCKPIT_CRAFTS])])
    # The speed-up button shows its mode on its face (x1 / x2); the switch to x2 costs a video,
    # which the badge announces, and pulls the camera back (camAnimOnFastSlow).
    speed = ui("ButtonSpeedUp", at((1, 1), (120, 56), (-154, -24)), [
        image([1, 1, 1, 1], SPEED_FACES[0]), comp("Button", onClick=[menu("speedup")]),
        comp("SpeedUpToggle", buttonSpeedUp=f"{HUD}/ButtonSpeedUp", x_1_X2_SpeedUP=list(SPEED_FACES),
             camAnimOnFastSlow=MAIN_CAMERA, jiaobiao=f"{HUD}/ButtonSpeedUp/Badge")],
        children=[ui("Badge", at((1, 1), (26, 26), (8, 8)), [image([0.9, 0.2, 0.25, 1], "generated:circle")])])
    pause = button("ButtonPause", at((0, 1), (120, 56), (24, -24)), "Pause", [menu("pause"), ads("pauseAd")],
                   key="hud_pause", size=20)
    coins = ui("CoinsHud", at((0, 1), (200, 48), (160, -28)), [image(PANEL, "generated:rounded", imageType="Sliced")],
               children=[ui("CoinIcon", at((0, 0.5), (32, 32), (10, 0), (0, 0.5)), [image(BUTTON_HOT, "generated:circle")]),
                         ui("CoinsText", rect((0, 0), (1, 1), (-56, 0), (22, 0)), label("0", 24, "MiddleLeft", bold=True))])
    # Level 8's jump out of the craft; set-up shows it there.
    jump = button("ButtonJump", at((1, 0), (96, 96), (-130, 260)), "", [action("GameController", "CheckForLevelsInPlay",
                                                                               "jumpButtonPress")],
                  key="hud_jump", size=20)
    jump["active"] = False
    # The fuel of levels 10 and 40: the yellow line under the clock.
    fuel = ui("FuelGauge", at((0.5, 1), (300, 14), (0, -88)), [image([0.05, 0.08, 0.15, 0.7])], children=[
        ui("ImageFillFuel", stretch(), [image(BUTTON_HOT, imageType="Filled", fillMethod="Horizontal", fillAmount=1)])],
        active=False)
    return [brake, air, yaw_l, yaw_r, camera, speed, pause, coins, jump, fuel] + S.hud_controls(
        HUD, ui, at, image, action, label)


def pulse():
    # The clock's warning pulse, played and paused by the clock.
    t = comp("Tween", property=2, to=[1.25, 1.25, 1], duration=0.5, loop=2)
    t["from"] = [1, 1, 1]
    return t


# The controls tour of level 1 turns the hand from the middle of the screen towards each control
# in turn. It starts on the throttle; setting a parameter ends the pointing at that control and
# turns the hand on to the next one, the one the tour's text then names: (animator bool, the
# state it moves on to, the hand's turn about z there; the arrow points up at 0).
TOUR_START = ("Throttle", -105)
TOUR_STEPS = (("throttle", "Joystick", 101), ("joystick", "Brake", -129), ("break", "Speed", -31),
              ("speed", "Camera", -44), ("camera", "Pause", 64))


def tutorial_hand():
    start, start_turn = TOUR_START
    states = [{"name": start, "eulerAngles": [0, 0, start_turn], "poseRate": 6}]
    transitions = []
    previous = start
    for parameter, state, turn in TOUR_STEPS:
        states.append({"name": state, "eulerAngles": [0, 0, turn], "poseRate": 6})
        transitions.append({"from": previous, "to": state, "parameter": parameter, "value": True})
        previous = state
    return comp("Animator", parameters=[p for p, _, _ in TOUR_STEPS], states=states, transitions=transitions,
                applyRootMotion=False)


def menu(name):
    """A button action of the scene's menu controller."""
    return action(MENU, "MainMenu", "AllButtonControls", name)


SERVICES = "GameServices"


def ads(method):
    """An advertising placement raised by a button."""
    return action(SERVICES, "adsController", method)


def run(method):
    """The run's points and achievements (UIScript)."""
    return action(SERVICES, "UIScript", method)


# What the end-panel and pause buttons add to their command: a finished level is a point of the run
# and a step of the achievements, and the run (levels finished in a row) is submitted to the
# leaderboard when it ends: a failure, a restart or leaving for the menu.
RUN_ACTIONS = {
    "nextfinish": [run("GetPoint"), run("Unlock")],
    "restartfinish": [run("GetPoint"), run("Unlock")],
    "exitfinish": [run("GetPoint"), run("Unlock"), run("Restart")],
    "restartfailed": [ads("gameOver"), run("Restart")],
    "exitfailed": [ads("gameOver"), run("Restart")],
    "restart": [run("Restart")],
    "leave": [run("Restart")],
}


def services_object():
    """The advertising placements and the run's points (no screens here: the menu has them)."""
    return obj(SERVICES, components=[comp("adsController"), comp("UIScript"), comp("ManagerScript")])


def screen_layer():
    clock = ui("timeArea", at((0.5, 1), (200, 64), (0, -16)), [image(PANEL, "generated:rounded", imageType="Sliced")],
               children=[ui("CountDownText", stretch(), label("00:00", 34, bold=True) + [
                   comp("TimeCountDown", countDownText=f"{SCREEN}/timeArea/CountDownText",
                        _scallingText=f"{SCREEN}/timeArea/CountDownText"),
                   pulse()]),
                   # More time for a rewarded video.
                   button("ButtonAddTime", at((1, 0.5), (110, 52), (12, 0), (0, 0.5)), f"+{ADD_TIME_SECONDS}s",
                          [action(f"{SCREEN}/timeArea/CountDownText", "TimeCountDown", "AddTime",
                                  float(ADD_TIME_SECONDS))], color=BUTTON_HOT, size=24)],
               active=False)
    panel = ui("panelInstructions", at((0.5, 1), (720, 150), (0, -96)),
               [image(PANEL, "generated:rounded", imageType="Sliced")], children=[
                   ui("LandingText", rect((0, 1), (1, 1), (-30, 40), (0, -10), (0.5, 1)),
                      label("", 28, "MiddleCenter", color=BUTTON_HOT, bold=True)),
                   ui("InstructionText", rect((0, 0), (1, 1), (-40, -60), (0, -16)), label("", 24)),
               ], active=False)
    hud = ui("HudManager", stretch(), children=[
        throttle_bar(),
        ui("PanelHideThrottle", at((1, 0), (84, 330), (-29, 35)), [image([0.02, 0.03, 0.06, 0.7], "generated:rounded",
                                                                         imageType="Sliced")], active=False),
        height_indicator(),
        *steering(),
        *hud_buttons(),
        ui("Text321Go", at((0.5, 0.5), (400, 200), (0, 60)), label("", 120, color=BUTTON_HOT, bold=True), active=False),
        cockpit_panel(),
    ])
    pointing = ui("ImagePointingTutorial", at((0.5, 0.5), (80, 80), (200, -60)),
                  [image([1, 1, 1, 0.9], "generated:arrow"), tutorial_hand()], active=False)
    return ui("screenScenData", stretch(), [
        comp("instructionsForUsers",
             _textinfoAboutLevel=f"{CANVAS}/panelAcceptInstructions/Description",
             _textTime_3Stars=f"{CANVAS}/panelAcceptInstructions/ThreeStars",
             _textTime_2Stars=f"{CANVAS}/panelAcceptInstructions/TwoStars",
             panelInstructions=f"{SCREEN}/panelInstructions",
             _instruction_Text=f"{SCREEN}/panelInstructions/InstructionText",
             imagePointingTutorial=f"{SCREEN}/ImagePointingTutorial"),
    ], children=[hud, clock, panel, pointing])


def briefing():
    accept = [action("GameController", "FadeInFadeOutForLevels", "AcceptInstructions"),
              action("GameController", "ThreeTwoOneGoRace", "StartCountingButton")]
    return ui("panelAcceptInstructions", at((0.5, 0.5), (820, 470)),
              [image(PANEL_SOLID, "generated:rounded", imageType="Sliced")], children=[
                  ui("Title", rect((0, 1), (1, 1), (0, 70), (0, 0), (0.5, 1)),
                     label("Mission Briefing", 38, key="briefing_title", color=BUTTON_HOT, bold=True)),
                  ui("Description", rect((0, 0), (1, 1), (-80, -250), (0, 40)), label("", 26)),
                  ui("StarsTitle", at((0.5, 0), (700, 34), (0, 150), (0.5, 0)),
                     label("Star Targets", 24, key="briefing_stars", color=BUTTON_HOT)),
                  ui("ThreeStars", at((0.5, 0), (700, 30), (0, 118), (0.5, 0)), label("", 22)),
                  ui("TwoStars", at((0.5, 0), (700, 30), (0, 88), (0.5, 0)), label("", 22)),
                  button("AcceptButton", at((0.5, 0), (260, 64), (0, 14), (0.5, 0)), "Accept", accept,
                         key="briefing_accept", color=BUTTON),
                  help_hint("HelpHint", at((0, 0), (250, 40), (16, 26), (0, 0))),
              ], active=False)


def end_panels():
    coin_bar = ui("ShowBarDollarRank", at((0.5, 1), (420, 70), (0, -82)),
                  [image(PANEL_SOLID, "generated:rounded", imageType="Sliced")], children=[
                      ui("CoinIcon", at((0, 0.5), (46, 46), (20, 0), (0, 0.5)), [image(BUTTON_HOT, "generated:circle")]),
                      ui("CoinsText", rect((0, 0), (1, 1), (-150, 0), (0, 0)), label("0", 34, "MiddleCenter", bold=True)),
                      insignia_group("RankInsignia", at((1, 0.5), (60, 60), (-16, 0), (1, 0.5))),
                      # The pilot picture of the end panels, left of the bar; the level end chooses it.
                      ui("PilotImage", at((0, 0.5), (76, 76), (-10, 0), (1, 0.5)),
                         [image([1, 1, 1, 1], PILOT_PICTURES[0][0], preserveAspect=True)]),
                  ], active=False)
    def row(buttons):
        out = []
        n = len(buttons)
        for i, (name, text, key, command) in enumerate(buttons):
            x = (i - (n - 1) / 2) * 210
            out.append(button(name, at((0.5, 0), (190, 64), (x, 30), (0.5, 0)), text,
                              [menu(command)] + RUN_ACTIONS.get(command, []), key=key))
        return out

    stars = f"{CANVAS}/levelFinish/StarBar"
    star_bar = ui("StarBar", at((0.5, 0.5), (520, 150), (0, 70)), [
        comp("starsForGameFinishAndRankDistribution",
             starsForGameFinish=[f"{stars}/Star{i}" for i in range(1, 4)],
             starsCalculation=f"{stars}/StarsTotal", experienceCalculation=f"{stars}/Experience"),
    ], children=[ui(f"Star{i}", at((0.5, 1), (74, 74), ((i - 2) * 90, -2), (0.5, 1)),
                    [image([1, 1, 1, 1], "hud_star", preserveAspect=True)], active=False) for i in range(1, 4)] + [
        ui("StarsTotal", at((0.5, 0), (500, 30), (0, 34), (0.5, 0)), label("", 22)),
        ui("Experience", at((0.5, 0), (500, 30), (0, 4), (0.5, 0)), label("", 22)),
    ])
    # The two bonus buttons pay coins for a rewarded video before they go on.
    bonus = [button(name, at((0.5, 0), (250, 72), (x, 104), (0.5, 0)), text, [menu(command)], key=key,
                    color=BUTTON_HOT, size=22)
             for name, text, key, command, x in (
                 ("ButtonNextBonus", "Next Level +5000", "finish_next_bonus", "nextJILI", -135),
                 ("ButtonReplayBonus", "Replay +10000", "finish_restart_bonus", "restartJILI", 135))]
    finish = ui("levelFinish", at((0.5, 0.5), (720, 460), (0, -30)),
                [image(PANEL_SOLID, "generated:rounded", imageType="Sliced"), comp("GameOverAd")],
                children=[ui("Title", rect((0, 1), (1, 1), (0, 80), (0, 0), (0.5, 1)),
                             label("Level Complete", 44, key="finish_title", color=BUTTON_HOT, bold=True)),
                          star_bar,
                          ui("Progress", at((0.5, 0.5), (520, 16), (0, -12)), [image([1, 1, 1, 0.15])], children=[
                              ui("ProgressFill", stretch(), [image(BUTTON_HOT, imageType="Filled", fillAmount=0)])]),
                          *bonus,
                          *row([("ButtonNext", "Next Level", "finish_next", "nextfinish"),
                                ("ButtonReplay", "Replay", "finish_restart", "restartfinish"),
                                ("ButtonMenu", "Menu", "finish_menu", "exitfinish")]),
                          recommendation.offer_panel(CANVAS)],
                active=False)
    # New game modes opened by the story progress; the level end writes the text.
    notice = ui("NewModeNotice", at((0.5, 0), (680, 84), (0, 8), (0.5, 0)),
                [image(PANEL_SOLID, "generated:rounded", imageType="Sliced")], children=[
                    ui("Title", rect((0, 1), (1, 1), (0, 30), (0, -4), (0.5, 1)),
                       label("New Mode", 22, key="new_mode_title", color=BUTTON_HOT, bold=True)),
                    ui("Info", rect((0, 0), (1, 1), (-30, -34), (0, -14)), label("", 22)),
                ], active=False)
    failed = ui("GameOver", at((0.5, 0.5), (700, 360), (0, -30)),
                [image(PANEL_SOLID, "generated:rounded", imageType="Sliced")],
                children=[ui("Title", rect((0, 1), (1, 1), (0, 90), (0, 0), (0.5, 1)),
                             label("Mission Failed", 44, key="failed_title", color=[1, 0.35, 0.35, 1], bold=True)),
                          # Why: written when the panel opens.
                          ui("Cause", rect((0, 1), (1, 1), (-60, 70), (0, -100), (0.5, 1)), label("", 30)),
                          *row([("ButtonRetry", "Retry", "failed_retry", "restartfailed"),
                                ("ButtonMenu", "Menu", "failed_menu", "exitfailed")])],
                active=False)
    pause = ui("panelPause", at((0.5, 0.5), (560, 500)), [image(PANEL_SOLID, "generated:rounded", imageType="Sliced")],
               children=[ui("Title", rect((0, 1), (1, 1), (0, 90), (0, 0), (0.5, 1)),
                            label("Paused", 44, key="pause_title", color=BUTTON_HOT, bold=True)),
                         button("ButtonResume", at((0.5, 0.5), (300, 64), (0, 74)), "Resume", [menu("resume")],
                                key="pause_resume"),
                         button("ButtonRestart", at((0.5, 0.5), (300, 64), (0, -2)), "Restart", [menu("restart")] + RUN_ACTIONS["restart"],
                                key="pause_restart"),
                         button("ButtonLeave", at((0.5, 0.5), (300, 64), (0, -78)), "Main Menu", [menu("leave")] + RUN_ACTIONS["leave"],
                                key="pause_leave"),
                         # Tilt steering counts from the hold of the moment from here on.
                         button("ButtonRecentre", at((0.5, 0.5), (300, 56), (0, -150)), "Re-centre Tilt",
                                [action(COMFORT, "TiltNeutral", "Recentre")], key="pause_recentre", color=BUTTON_QUIET,
                                size=22),
                         help_hint("HelpHint", at((0.5, 0), (300, 36), (0, 8), (0.5, 0)))],
               active=False)
    loading = ui("panelLoading", stretch(), [image(PANEL_SOLID)], children=[
        ui("LoadingTitle", at((0.5, 0.5), (600, 60), (0, 60)), label("Loading...", 40, key="loading", bold=True)),
        ui("LoadingBar", at((0.5, 0.5), (600, 26), (0, -10)), [image([1, 1, 1, 0.15])], children=[
            ui("LoadingFill", stretch(), [image(BUTTON_HOT, imageType="Filled", fillAmount=0)])]),
        ui("LoadingText", at((0.5, 0.5), (200, 40), (0, -60)), label("0%", 28)),
        insignia_group("LoadingInsignia", at((0.5, 0.5), (90, 90), (0, 170))),
    ], active=False)
    return [finish, failed, coin_bar, notice, pause, loading]


# Floating reward texts: style 0 the rewards of targets, 5 and 6 the parking reward and label;
# 1-4 the damage styles of the missile levels.
TEXT_STYLES = (
    ("Reward", 34, [[0, "#FFE14D"], [0.7, "#FFE14D"], [1, [1, 0.88, 0.3, 0]]], (0, 160)),
    ("Damage", 28, [[0, "#FFFFFF"], [1, [1, 1, 1, 0]]], (0, 120)),
    ("Critical", 40, [[0, "#FF5A5A"], [1, [1, 0.35, 0.35, 0]]], (0, 140)),
    ("Miss", 26, [[0, "#C8C8C8"], [1, [0.8, 0.8, 0.8, 0]]], (0, 100)),
    ("Area", 30, [[0, "#FF9F1C"], [1, [1, 0.62, 0.1, 0]]], (0, 120)),
    ("ParkingReward", 42, [[0, "#7CFC00"], [0.8, "#7CFC00"], [1, [0.5, 1, 0, 0]]], (0, 180)),
    ("ParkingLabel", 36, [[0, "#FFFFFF"], [0.8, "#FFFFFF"], [1, [1, 1, 1, 0]]], (0, 90)),
)


def floating_texts():
    path = f"{CANVAS}/FloatingTexts"
    styles = []
    for i, (name, size, colours, travel) in enumerate(TEXT_STYLES):
        styles.append(obj(f"Style{i}", components=[comp(
            "ScriptableText", textTypeName=name, fontSize=size, increaseAmount=8, animationDirection=vec(travel),
            colorGradient=colours, useOutline=True, outlineColor=[0, 0, 0, 0.8])]))
    template = ui("TextTemplate", at((0.5, 0.5), (420, 90)), [
        comp("FloatingTextComponent", text=f"{path}/TextTemplate/Label", outline=f"{path}/TextTemplate/Outline",
             rectTransform=f"{path}/TextTemplate"),
    ], children=[
        ui("Outline", at((0.5, 0.5), (420, 90), (2, -2)), label("", 30, color=[0, 0, 0, 0.8], bold=True)),
        ui("Label", at((0.5, 0.5), (420, 90)), label("", 30, bold=True)),
    ], active=False)
    return ui("FloatingTexts", stretch(), [
        comp("FloatingText", targetCamera="CameraRig/CameraPivot/MainCamera", poolSize=4,
             objectToPool=f"{path}/TextTemplate", textTypeList=f"{path}/Styles"),
    ], children=[obj("Styles", components=[comp("ScriptableTextTypeList",
                                                 scriptableText=[f"{path}/Styles/Style{i}"
                                                                 for i in range(len(TEXT_STYLES))])],
                     children=styles), template])


def host_bridge():
    # Rewarded videos (more time, double speed, the bonus buttons) go through this bridge; without
    # a host it rewards at once.
    return obj("HostBridge", components=[comp("Constant", isTest=True), comp("RewardNode")])


def menu_controller():
    return obj(MENU, components=[
        comp("AudioSource", clip="music_play", loop=True, playOnAwake=True, volume=0.35, spatialBlend=0),
        comp("MainMenu", panelPause=f"{CANVAS}/panelPause", levelFinshed=f"{CANVAS}/levelFinish",
             panelLoading=f"{CANVAS}/panelLoading", loadingImage=f"{CANVAS}/panelLoading/LoadingBar/LoadingFill",
             loadingText=f"{CANVAS}/panelLoading/LoadingText", panelShowDollarsExp=f"{CANVAS}/ShowBarDollarRank",
             controlsOfCraft=HUD, _hudManager=HUD, _coins_Text=f"{HUD}/CoinsHud/CoinsText",
             speedUpToggle=f"{HUD}/ButtonSpeedUp", buttonClickSound="click"),
        comp("MobileBackButton", panelPause=f"{CANVAS}/panelPause",
             panelRecomendation=f"{CANVAS}/levelFinish/{recommendation.NAME}"),
    ])


def insignia_group(name, layout):
    """The ten shoulder insignia, all off; the end of a level shows the one earned."""
    return ui(name, layout, children=[ui(f"Insignia{i}", stretch(), [image([1, 1, 1, 1], f"insignia{i}",
                                                                           preserveAspect=True)], active=False)
                                      for i in range(1, 11)], active=False)


def key_hint(name, layout, keyboard, gamepad, size=20, align="MiddleCenter"):
    """A text naming the key or gamepad button of a control, for the device used last."""
    return ui(name, layout, label(keyboard, size, align, color=[0.85, 0.9, 1, 0.9]) +
              [comp("DeviceHint", keyboard=keyboard, gamepad=gamepad)])


def help_hint(name, layout):
    """"F1  Controls": how to open the help panel."""
    return ui(name, layout, children=[
        key_hint("Key", rect((0, 0), (0.3, 1), (0, 0)), B.HELP_KEY, "D-pad left", align="MiddleRight"),
        ui("Label", rect((0.3, 0), (1, 1), (-12, 0), (6, 0)), label("Controls", 20, "MiddleLeft", key="help_title")),
    ])


def help_panel():
    """The controls of keyboard and gamepad, opened and closed with F1 (or the d-pad's left)."""
    row_height = 40
    rows = []
    top = -90
    for i, (text_key, english, keyboard, gamepad) in enumerate(B.HELP_ROWS):
        y = top - i * row_height
        rows.append(ui(f"Row{i}", rect((0, 1), (1, 1), (-60, row_height), (0, y), (0.5, 1)), children=[
            ui("Label", rect((0, 0), (0.42, 1), (0, 0)), label(english, 22, "MiddleLeft", key=text_key)),
            key_hint("Keys", rect((0.42, 0), (1, 1), (0, 0)), keyboard, gamepad, size=22, align="MiddleLeft"),
        ]))
    height = -top + row_height * len(B.HELP_ROWS) + 30
    return ui("panelHelp", at((0.5, 0.5), (900, height)), [image(PANEL_SOLID, "generated:rounded", imageType="Sliced")],
              children=[ui("Title", rect((0, 1), (1, 1), (0, 80), (0, 0), (0.5, 1)),
                           label("Controls", 40, key="help_title", color=BUTTON_HOT, bold=True))] + rows,
              active=False)


def canvas():
    children = [screen_layer(), briefing()] + end_panels()
    children += levels_race.canvas_panels(ui, at, image, label, PANEL_SOLID, BUTTON_HOT)
    children.append(help_panel())
    children.append(floating_texts())
    children.append(ui("FadeImage", stretch(), [image([0, 0, 0, 0], raycastTarget=False)]))
    return obj(CANVAS, components=[comp("Canvas", referenceResolution=[1280, 720], fitInside=True),
                                   comp("HelpOverlay", panel=f"{CANVAS}/panelHelp", key=B.HELP_KEY,
                                        gamepadButton=B.HELP_PAD)],
               children=children)


COMFORT = "ComfortSettings"

# The colour-blind palette (Okabe and Ito's): rings, cages and tunnels, water rings, targets and
# opponents, in colours that stay apart under every common colour-vision deficiency.
COLOR_BLIND = (("#FFD23F", "#F0E442"), ("#2D7FF9", "#0072B2"), ("#35C2F2", "#56B4E9"), ("#E4572E", "#D55E00"),
               ("#D7263D", "#CC79A7"))


def comfort_settings():
    """The player's comfort settings that act in flight: the tilt posture, the HUD size, the palette,
    the keys."""
    return obj(COMFORT, components=[
        comp("TiltNeutral", tilt=f"{HUD}/tiltControls"),
        comp("HudScale", roots=[HUD, SCREEN]),
        comp("ColorBlindPalette", fromColors=[f for f, _t in COLOR_BLIND], toColors=[t for _f, t in COLOR_BLIND],
             arrow=[f"{PLAYER}/GuidanceArrow"], arrowColor="#E69F00"),
        # The player's own keys and gamepad buttons (the keys tab of the settings).
        comp("BindingOverrides", **B.binding_defaults()),
    ])


def objects():
    return environment() + [game_controller(), menu_controller(), comfort_settings(), host_bridge(), services_object(), player()] + camera_rig() + [
        mini_map(), cut_scenes(), promo_scenes(), canvas()] + levels_race.scene_objects()


def prefabs():
    return {"Explosion": explosion_prefab(), **levels_race.prefabs(), **S.prefabs()}

