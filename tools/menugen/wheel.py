"""The fortune wheel's panel: the disc with its sectors (value, weight, reward), the pointer, the turn
button, the turns held, the free-turn countdown, the video turn, the coin balance and Close. The
wheel's platform component (FortuneWheel) spins the disc; the game's WheelReward pays a sector."""
import math

from ui import (BUTTON, BUTTON_DARK, CARD, DIM_TEXT, HOT, PANEL_SOLID, action, at, button, comp, image, label, obj, rect,
                rounded, stretch, text, title, ui)

C = "Canvas"
WHEEL = f"{C}/PanelWheel"
DISC = f"{WHEEL}/Disc"
MENU = "MenuController"

# Clockwise from the top: coins paid and weight in the draw. The big prizes are rare.
SECTORS = ((100, 100), (500, 50), (200, 80), (1000, 25), (150, 100), (2000, 10), (300, 70), (5000, 2))
COLOURS = ([0.86, 0.27, 0.27, 1], [0.16, 0.42, 0.86, 1], [0.96, 0.62, 0.16, 1], [0.18, 0.62, 0.42, 1])
FREE_TURN_SECONDS = 3 * 3600
DISC_SIZE = 380
SOLID = [0.07, 0.10, 0.18, 1]


def sector(i):
    value, weight = SECTORS[i]
    step = 360 / len(SECTORS)
    # The radial fill runs clockwise from the top over one step; turning it back by half a step
    # centres sector i on -i * step, where FortuneWheel expects it.
    half = math.radians(step / 2)
    r = DISC_SIZE * 0.34
    value_text = ui("Value", at((0.5, 0.5), (120, 44), (r * math.sin(half), r * math.cos(half))),
                    label(str(value), 30, bold=True, color=[1, 1, 1, 1]))
    value_text["rotation"] = [0, 0, -step / 2]
    path = f"{DISC}/Sector{i}"
    return obj(f"Sector{i}", rot=(0, 0, step / 2 - i * step), components=[
        stretch(8),
        image(COLOURS[i % len(COLOURS)], "generated:circle", imageType="Filled", fillMethod="Radial360",
              fillOrigin=2, fillAmount=round(1 / len(SECTORS), 6), raycastTarget=False),
        comp("FortuneWheelSector", ValueTextObject=f"{path}/Value", RewardValue=value, Probability=weight,
             RewardCallback=[action(WHEEL, "WheelReward", "PayCoins")]),
    ], children=[value_text])


def disc():
    # A gold rim round the sectors.
    return ui("Disc", at((0.5, 0.5), (DISC_SIZE, DISC_SIZE), (-190, -10)),
              [image(HOT, "generated:circle", raycastTarget=False)],
              children=[sector(i) for i in range(len(SECTORS))] + [
                  ui("Hub", at((0.5, 0.5), (70, 70)), [image(PANEL_SOLID, "generated:circle", raycastTarget=False)],
                     children=[ui("Dot", at((0.5, 0.5), (34, 34)), [image(HOT, "generated:circle",
                                                                          raycastTarget=False)])])])


def pointer():
    # Points down at the top of the disc.
    return obj("Pointer", rot=(0, 0, 180), components=[
        at((0.5, 0.5), (46, 56), (-190, -10 + DISC_SIZE / 2 + 6)), image(HOT, "generated:arrow", raycastTarget=False)])


def side(y, name, caption, key, value_name, value_words, value_size=34):
    return [text(f"{name}Caption", at((0.5, 0.5), (330, 32), (230, y)), caption, 22, key=key, color=DIM_TEXT),
            text(value_name, at((0.5, 0.5), (330, 46), (230, y - 36)), value_words, value_size, bold=True)]


def wheel_panel():
    turn = button("ButtonTurn", at((0.5, 0.5), (300, 70), (230, -30)), "Spin", [action(WHEEL, "FortuneWheel",
                                                                                        "TurnWheel")],
                  key="wheel_spin", color=BUTTON, size=32)
    turn["components"].append(comp("CanvasGroup"))
    video = button("ButtonVideoTurn", at((0.5, 0.5), (300, 64), (230, -112)), "Watch a video for one more spin",
                   [action(MENU, "MainMenu", "FortuneReward")], key="wheel_video", color=BUTTON_DARK, size=22,
                   children=[ui("Video", at((0, 0.5), (40, 40), (10, 0), (0, 0.5)),
                                [image([1, 1, 1, 1], "menu_video", raycastTarget=False)])])
    # The video sign sits left of the words.
    video["children"][0]["components"][0] = rect((0, 0), (1, 1), (-64, -8), (22, 0))
    coins = ui("Coins", at((0.5, 0.5), (300, 54), (230, -190)), [rounded(CARD)], children=[
        ui("Icon", at((0, 0.5), (34, 34), (14, 0), (0, 0.5)), [image(HOT, "generated:circle", raycastTarget=False)]),
        ui("CoinsText", rect((0, 0), (1, 1), (-70, 0), (20, 0)), label("0", 28, "MiddleRight", bold=True)),
    ])
    # Over the wheel's middle on a card of its own, so the sectors do not show through the digits.
    reward_text = ui("RewardText", at((0.5, 0.5), (240, 96), (-190, -10)), [rounded(SOLID)] + label(
        "", 60, color=HOT, bold=True), active=False)
    return ui("PanelWheel", at((0.5, 0.5), (940, 600), (0, -40)), [
        rounded(SOLID),
        comp("AudioSource", playOnAwake=False, spatialBlend=0),
        comp("FortuneWheel", wheel=DISC, sectors=[f"{DISC}/Sector{i}" for i in range(len(SECTORS))],
             spinDuration=4, fullTurns=5, turnButton=f"{WHEEL}/ButtonTurn", turnButtonGroup=f"{WHEEL}/ButtonTurn",
             unusableAlpha=0.5, turnsText=f"{WHEEL}/TurnsText", timerText=f"{WHEEL}/TimerText",
             readyText="Ready!", timerFormat="{0:00}:{1:00}:{2:00}", freeTurnSeconds=FREE_TURN_SECONDS,
             turnsKey="fortunewheel", lastFreeTurnKey="LastFreeTurnTimeTicks"),
        comp("WheelReward", rewardText=f"{WHEEL}/RewardText", coinsText=f"{WHEEL}/Coins/CoinsText",
             claimSound="coin"),
    ], children=[
        title("Lucky Wheel", "wheel_title", 42),
        disc(), pointer(), reward_text,
        *side(190, "Turns", "Spins Left", "wheel_turns", "TurnsText", "0", 40),
        *side(100, "Timer", "Next free spin in", "wheel_next_free", "TimerText", "", 34),
        turn, video, coins,
        button("ButtonClose", at((1, 0), (180, 56), (-24, 20), (1, 0)), "Close", [action(MENU, "MainMenu",
                                                                                       "AllButtonControls",
                                                                                       "closewheel")],
               key="close", color=BUTTON_DARK),
    ], active=False)
