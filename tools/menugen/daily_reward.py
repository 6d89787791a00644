"""The daily-reward calendar: thirty days of coins (four of them with a craft), each day's cell with
its picture, amount and marks, the claim button, the status line, the reward panel, and the main
panel's button that opens it. DailyRewardCalendar (platform) counts the days; the game's DailyReward
adds the crafts and the messages."""
import pictures
from ui import (BUTTON, BUTTON_DARK, BUTTON_RED, CARD, DIM_TEXT, HOT, action, at, button, comp, image, label,
                rect, rounded, set_active, shade, stretch, text, title, ui)

C = "Canvas"
CALENDAR = f"{C}/PanelDailyReward"
GRID = f"{CALENDAR}/Card/Days"
REWARD = f"{CALENDAR}/Reward"
DAYS = 30
SOLID = [0.07, 0.10, 0.18, 1]
COLUMNS = 10
# Days that also give a craft (DailyReward.CraftKeyOfDay), with the coins of every day.
CRAFT_DAYS = (5, 14, 20, 27)


def amount(day):
    return 500 if day in CRAFT_DAYS else 100 + 50 * ((day - 1) % 10)


def picture(day):
    return "reward_craft" if day in CRAFT_DAYS else "reward_coin"


def day_cell(day):
    row, col = divmod(day - 1, COLUMNS)
    path = f"{GRID}/Day{day}"
    return ui(f"Day{day}", at((0.5, 1), (82, 104), ((col - (COLUMNS - 1) / 2) * 88, -8 - row * 112), (0.5, 1)),
              [rounded(CARD, raycastTarget=False),
               comp("DailyRewardDay", unit="Coins", amount=amount(day), picture=picture(day),
                    pictureImage=f"{path}/Picture", amountText=f"{path}/Amount", claimedMark=f"{path}/Claimed",
                    nextMark=f"{path}/Next")],
              children=[
                  ui("Number", rect((0, 1), (1, 1), (0, 24), (0, -2), (0.5, 1)), label(str(day), 18, color=DIM_TEXT,
                                                                                      bold=True)),
                  ui("Picture", at((0.5, 0.5), (42, 42), (0, 2)), [image([1, 1, 1, 1], picture(day),
                                                                        preserveAspect=True, raycastTarget=False)]),
                  ui("Amount", rect((0, 0), (1, 0), (-6, 26), (0, 4), (0.5, 0)), label("", 18, color=HOT, bold=True,
                                                                                      best_fit=True)),
                  ui("Claimed", stretch(), [rounded([0.02, 0.03, 0.06, 0.7], raycastTarget=False)], children=[
                      ui("Tick", at((0.5, 0.5), (46, 46)), [image([0.4, 0.9, 0.5, 1], "reward_tick",
                                                                  raycastTarget=False)])], active=False),
                  ui("Next", stretch(-3), [image(HOT, "generated:rounded", imageType="Sliced", fillCenter=False,
                                                 raycastTarget=False, pixelsPerUnitMultiplier=4)], active=False),
              ])


def reward_panel():
    return ui("Reward", stretch(), children=[
        shade(),
        ui("Card", at((0.5, 0.5), (520, 330)), [rounded(SOLID)], children=[
            ui("Picture", at((0.5, 1), (110, 110), (0, -30), (0.5, 1)), [image([1, 1, 1, 1], "reward_coin",
                                                                                preserveAspect=True,
                                                                                raycastTarget=False)]),
            text("Message", at((0.5, 0.5), (460, 60), (0, -20)), "", 36, color=HOT, bold=True),
            button("ButtonOk", at((0.5, 0), (200, 60), (0, 24), (0.5, 0)), "OK",
                   [action(CALENDAR, "DailyReward", "CloseReward")], key="ok"),
        ]),
    ], active=False)


def calendar_panel():
    return ui("PanelDailyReward", stretch(), [
        comp("DailyRewardCalendar", days=[f"{GRID}/Day{d}" for d in range(1, DAYS + 1)],
             claimButton=f"{CALENDAR}/Card/ButtonClaim",
             onClaim=[action(CALENDAR, "DailyReward", "OnDayClaimed")], currencyKey="Coins"),
        comp("DailyReward", calendar=CALENDAR, panelReward=REWARD, rewardPicture=f"{REWARD}/Card/Picture",
             rewardMessage=f"{REWARD}/Card/Message",
             statusText=f"{CALENDAR}/Card/Status", claimSound="coin"),
        comp("AudioSource", playOnAwake=False, spatialBlend=0),
    ], children=[
        shade(),
        ui("Card", at((0.5, 0.5), (940, 560), (0, -40)), [rounded(SOLID)], children=[
            title("Daily Reward", "daily_title", 40),
            ui("Days", rect((0, 1), (1, 1), (-40, 340), (0, -84), (0.5, 1)), children=[
                day_cell(d) for d in range(1, DAYS + 1)]),
            text("Status", at((0.5, 0), (700, 40), (0, 96), (0.5, 0)), "", 26, color=DIM_TEXT),
            button("ButtonClaim", at((0.5, 0), (240, 64), (-130, 22), (0.5, 0)), "Claim",
                   [action(CALENDAR, "DailyRewardCalendar", "Claim")], key="daily_claim", color=BUTTON),
            button("ButtonClose", at((0.5, 0), (200, 64), (130, 22), (0.5, 0)), "Close",
                   [action(CALENDAR, "DailyReward", "Close")], key="close", color=BUTTON_DARK),
        ]),
        reward_panel(),
    ], active=False)


def open_button():
    """The main panel's button that opens the calendar over it, with a mark while a reward waits."""
    path = f"{C}/MainMenu/ButtonDailyReward"
    mark = ui("Ready", at((1, 1), (40, 40), (8, 8), (1, 1)), [image(BUTTON_RED, "generated:circle",
                                                                   raycastTarget=False)],
              children=[ui("Text", stretch(), label("!", 26, bold=True))], active=False)
    b = button("ButtonDailyReward", at((1, 0), (260, 66), (-40, 40), (1, 0)), "Daily Reward",
               [set_active(CALENDAR, True)], key="menu_daily_reward", color=BUTTON, children=[mark])
    b["components"].append(comp("DailyRewardBadge", calendar=CALENDAR, badge=f"{path}/Ready"))
    return b


# ---- Pictures.

def _coin():
    import math
    ring = lambda x, y: math.hypot(x - 32, y - 32) <= 28  # noqa: E731
    face = lambda x, y: math.hypot(x - 32, y - 32) <= 22  # noqa: E731
    bar = lambda x, y: 29 <= x <= 35 and 16 <= y <= 48  # noqa: E731
    return pictures._paint([(ring, (214, 150, 20)), (face, (250, 200, 60)), (bar, (214, 150, 20))])


def _craft():
    body = pictures._poly([(8, 30), (50, 27), (58, 32), (50, 37), (8, 34)])
    wing = pictures._poly([(26, 30), (36, 30), (28, 8), (22, 8)])
    wing2 = pictures._poly([(26, 34), (36, 34), (28, 56), (22, 56)])
    tail = pictures._poly([(8, 30), (14, 30), (10, 18), (6, 18)])
    return pictures._paint([(body, (235, 240, 250)), (wing, (90, 160, 240)), (wing2, (90, 160, 240)),
                            (tail, (240, 90, 80))])


def _tick():
    stroke = pictures._poly([(10, 34), (18, 26), (28, 36), (50, 12), (58, 20), (28, 52)])
    return pictures._paint([(stroke, (255, 255, 255))])


def all_pictures():
    return {"reward_coin": _coin(), "reward_craft": _craft(), "reward_tick": _tick()}
