"""The level end's craft offer: a card beside the level-finished panel with the picture and price of
the cheapest craft the player can pay for and does not own, and Buy and Skip. The level end shows
it only when there is such a craft (CheckForLevelsInPlay._panelRecomendation); RecomendationCraft
fills it in when it starts and buys the craft with one press."""
import craft_pictures

NAME = "panelRecomendation"


def offer_panel(canvas):
    """The card, a child of the level-finished panel (so it goes with it), right of it."""
    import gameplay as g
    path = f"{canvas}/levelFinish/{NAME}"
    sprites = sorted(craft_pictures.all_pictures(), key=lambda n: int(n.removeprefix("offer_craft")))
    return g.ui(NAME, g.at((1, 0.5), (250, 370), (16, 0), (0, 0.5)), [
        g.image(g.PANEL_SOLID, "generated:rounded", imageType="Sliced"),
        g.comp("RecomendationCraft", _craftImage=f"{path}/Picture", _priceOfCraft=f"{path}/Price",
               imagesRecomendedCrafts=sprites),
    ], children=[
        g.ui("Title", g.rect((0, 1), (1, 1), (-20, 70), (0, -6), (0.5, 1)),
             g.label("New craft for you!", 26, key="offer_title", color=g.BUTTON_HOT, bold=True)),
        g.ui("Picture", g.at((0.5, 1), (220, 110), (0, -66), (0.5, 1)),
             [g.image([1, 1, 1, 1], sprites[0], preserveAspect=True)]),
        g.ui("Price", g.at((0.5, 1), (220, 40), (0, -180), (0.5, 1)), g.label("", 30, color=g.BUTTON_HOT, bold=True)),
        g.button("ButtonBuy", g.at((0.5, 0), (210, 56), (0, 76), (0.5, 0)), "Buy and Fly",
                 [g.action(path, "RecomendationCraft", "ButtonUse")], key="offer_buy", size=24),
        g.button("ButtonSkip", g.at((0.5, 0), (210, 48), (0, 16), (0.5, 0)), "Skip",
                 [g.action(path, "RecomendationCraft", "ButtonSkip")], key="offer_skip", size=22,
                 color=[0.22, 0.27, 0.38, 0.95]),
    ], active=False)
