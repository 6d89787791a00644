"""The hangar of the menu scene: the craft buttons (twelve crafts and the empty thirteenth slot),
the shown craft's name, price and performance bars, Buy and Use, the purchase message, and the
hangar's components: SelectionOfCraftShowRoom on the craft display (live from the scene's start, and
enabled again whenever the display comes back, which moves the in-use tick) and StoreManager on an
object of its own."""
import backdrop
from ui import (BUTTON, BUTTON_DARK, DIM_TEXT, HOT, PANEL, action, at, button, comp, fill_bar, image, label, rect,
                rounded, stretch, text, ui)

C = "Canvas"
HANGAR = f"{C}/PanelHangar"
LIST = f"{HANGAR}/CraftList"
SPECS = f"{HANGAR}/Specs"
CONTROLLER = "Hangar"
SLOTS = backdrop.CRAFT_COUNT + 1  # the twelve crafts and the empty slot
BARS = (("EnginePower", "Engine Power", "hangar_engine_power", "enginePower"),
        ("Acceleration", "Acceleration", "hangar_acceleration", "acceleration"),
        ("BrakingPower", "Braking Power", "hangar_braking_power", "brakingpower"),
        ("Durability", "Durability", "hangar_durability", "durability"))


def pick(slot):
    return [action(backdrop.STORE_CRAFTS, "SelectionOfCraftShowRoom", "SelectionFromHanger", slot)]


FREE_COINS = 500  # what one watched video in the hangar pays
HOT_BUTTON = [0.85, 0.52, 0.1, 0.95]


def free_coins_button():
    """A rewarded video for coins (StoreManager.AddCoins): the video mark, then the amount beside it."""
    b = button("ButtonFreeCoins", at((0, 0), (200, 64), (1060, 104)), "+500 Coins",
               [action(CONTROLLER, "StoreManager", "AddCoins", FREE_COINS)], key="hangar_free_coins_video",
               color=HOT_BUTTON, size=24, children=[ui("Video", at((0, 0.5), (36, 36), (10, 0), (0, 0.5)),
                                                       [image([1, 1, 1, 1], "menu_video", raycastTarget=False)])])
    b["children"][0]["components"][0] = rect((0, 0), (1, 1), (-58, -16), (22, 0))
    return b


def store(method):
    return [action(CONTROLLER, "StoreManager", method)]


def craft_button(slot):
    empty = slot == backdrop.CRAFT_COUNT
    words, key = ("Coming soon", "hangar_coming_soon") if empty else (f"{slot + 1}", None)
    # A thin frame round the button (a quarter of the sprite's border), so the number stays readable.
    kids = [ui("Highlight", stretch(-3), [image(HOT, "generated:rounded", imageType="Sliced", fillCenter=False,
                                                 raycastTarget=False, pixelsPerUnitMultiplier=4)], active=False)]
    if not empty:
        kids.append(ui("Tick", at((1, 0.5), (84, 26), (-6, 0), (1, 0.5)), [rounded(HOT, raycastTarget=False)],
                       children=[ui("Text", stretch(4), label("In Use", 16, key="hangar_in_use",
                                                              color=[0.1, 0.1, 0.15, 1], bold=True, best_fit=True))],
                       active=False))
    b = button(f"Craft{slot}", at((0.5, 1), (196, 38), (0, -10 - slot * 44)), words, pick(slot), key=key,
               color=BUTTON_DARK, size=24, children=kids)
    if not empty:
        # The number keeps to the left of where the "In Use" tick goes.
        b["children"][0]["components"][0] = rect((0, 0), (1, 1), (-108, -8), (-46, 0))
    return b


def specs():
    rows = []
    for i, (name, words, key, _field) in enumerate(BARS):
        y = -96 - i * 38
        rows.append(text(f"{name}Label", at((0, 1), (220, 32), (20, y)), words, 22, key=key, align="MiddleLeft",
                         color=DIM_TEXT))
        rows.append(fill_bar(name, at((0, 1), (300, 20), (250, y - 6)), color=HOT))
    return ui("Specs", at((0, 0), (600, 270), (236, 12)), [rounded(PANEL)], children=[
        text("NameText", at((0, 1), (560, 48), (20, -10)), "", 34, align="MiddleLeft", bold=True),
        text("PriceLabel", at((0, 1), (110, 34), (20, -56)), "Price", 24, key="hangar_price", align="MiddleLeft",
             color=DIM_TEXT),
        text("PriceText", at((0, 1), (300, 34), (130, -56)), "", 26, align="MiddleLeft", color=HOT, bold=True),
        *rows,
    ])


def hangar_panel(back_button, hint):
    """The hangar panel; the menu passes its back button and first-run hint makers."""
    return ui("PanelHangar", stretch(), children=[
        ui("CraftList", at((0, 1), (220, 10 + SLOTS * 44), (12, -106)), [rounded(PANEL)],
           children=[craft_button(slot) for slot in range(SLOTS)]),
        specs(),
        # Use on top, where the first-run hint above points.
        button("ButtonBuy", at((0, 0), (190, 64), (856, 24)), "Buy", store("BuyCraft"), key="hangar_buy",
               color=BUTTON),
        button("ButtonUse", at((0, 0), (190, 64), (856, 104)), "Use", store("UseCraft"), key="hangar_use"),
        back_button("storebacktomain", (1060, 24)),
        free_coins_button(),
        hint("HintUseCraft", at((0, 0), (250, 56), (826, 190)), "Put this craft into use to fly it",
             "tutorial_use_craft"),
        ui("ImageNotification", at((0.5, 0.5), (420, 80), (0, 0)), [rounded(HOT, raycastTarget=False)], children=[
            ui("Notif", stretch(8), label("", 34, color=[0.1, 0.1, 0.15, 1], bold=True, best_fit=True))],
           active=False),
    ], active=False)


def showroom():
    return comp("SelectionOfCraftShowRoom",
                craft=[f"{backdrop.STORE_CRAFTS}/Craft{k}" for k in range(backdrop.CRAFT_COUNT)]
                + [f"{backdrop.STORE_CRAFTS}/{backdrop.EMPTY_SLOT}"],
                tickMarkPlaneInUse=[f"{LIST}/Craft{k}/Tick" for k in range(backdrop.CRAFT_COUNT)],
                pressedbuttonImages=[f"{LIST}/Craft{k}/Highlight" for k in range(SLOTS)],
                **{field: f"{SPECS}/{name}/Fill" for name, _w, _k, field in BARS},
                nameofCrafts=f"{SPECS}/NameText", priceOfCrafts=f"{SPECS}/PriceText", _storeManagerScript=CONTROLLER,
                btnBuy=f"{HANGAR}/ButtonBuy", btnUse=f"{HANGAR}/ButtonUse")


def with_showroom(backdrop_objects):
    """The backdrop with the browsing component added to its craft display."""
    for o in backdrop_objects:
        if o["name"] == backdrop.STORE_CRAFTS:
            o["components"] = o["components"] + [showroom()]
    return backdrop_objects


def controller(menu_object, modes_panel, coins_text):
    """Buy, Use and the coin display, with the audio source of their clicks."""
    return {"name": CONTROLLER, "components": [
        comp("AudioSource", playOnAwake=False, spatialBlend=0),
        comp("StoreManager", btnBuy=f"{HANGAR}/ButtonBuy", btnUse=f"{HANGAR}/ButtonUse",
             panelHangerStoreSelection=HANGAR, panelChapterModeSelection=modes_panel,
             storeCrafts=backdrop.STORE_CRAFTS, _coins_Text=coins_text, Notif=f"{HANGAR}/ImageNotification/Notif",
             ImageNotification=f"{HANGAR}/ImageNotification", mainMenu=menu_object, buttonSoundPlay="click"),
    ]}
