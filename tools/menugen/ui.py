"""Scene objects and UI widgets in the engine's scene-file layout (platform/ui/README.md)."""
from jsonfile import num, vec  # noqa: F401  (the writer shared by every generator)
from sceneobj import comp, obj  # noqa: F401  (scene objects shared by every generator)

PANEL = [0.06, 0.09, 0.16, 0.82]
PANEL_SOLID = [0.07, 0.10, 0.18, 0.96]
CARD = [0.12, 0.18, 0.32, 0.95]
BUTTON = [0.16, 0.42, 0.86, 0.95]
BUTTON_DARK = [0.22, 0.27, 0.38, 0.95]
BUTTON_RED = [0.78, 0.22, 0.22, 0.95]
HOT = [0.98, 0.78, 0.18, 1]
TEXT = [1, 1, 1, 1]
DIM_TEXT = [0.78, 0.84, 0.95, 1]
SHADE = [0.02, 0.03, 0.06, 0.72]


def action(target, component, method, arg=None):
    a = {"target": target, "component": component, "method": method}
    if arg is not None:
        a["arg"] = arg
    return a


def set_active(target, shown):
    return action(target, "GameObject", "SetActive", shown)


# ---- Layout.

def rect(anchor_min, anchor_max, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=vec(anchor_min), anchorMax=vec(anchor_max), pivot=vec(pivot),
                sizeDelta=vec(size), anchoredPosition=vec(pos))


def at(anchor, size, pos=(0, 0), pivot=None):
    return rect(anchor, anchor, size, pos, pivot if pivot is not None else anchor)


def stretch(inset=0):
    return rect((0, 0), (1, 1), (-2 * inset, -2 * inset))


# ---- Widgets.

def image(color, sprite=None, **fields):
    return comp("Image", color=color, sprite=sprite, **fields)


def rounded(color, **fields):
    return image(color, "generated:rounded", imageType="Sliced", **fields)


def label(text, size, align="MiddleCenter", color=TEXT, key=None, bold=False, best_fit=False):
    comps = [comp("Text", text=text, fontSize=size, alignment=align, color=color,
                  fontStyle="Bold" if bold else None, raycastTarget=False,
                  resizeTextForBestFit=True if best_fit else None,
                  resizeTextMinSize=max(10, size // 2) if best_fit else None,
                  resizeTextMaxSize=size if best_fit else None)]
    if key:
        comps.append(comp("LocalizationText", key=key))
    return comps


def ui(name, layout, components=(), children=None, active=True):
    return obj(name, active=active, components=[layout] + list(components), children=children)


def text(name, layout, words, size, key=None, align="MiddleCenter", color=TEXT, bold=False, active=True):
    return ui(name, layout, label(words, size, align, color, key, bold, best_fit=True), active=active)


def button(name, layout, words, on_click, key=None, color=BUTTON, size=28, children=(), active=True):
    """A rounded button with a centred label."""
    kids = [ui("Label", stretch(8), label(words, size, key=key, bold=True, best_fit=True))] + list(children)
    return ui(name, layout, [rounded(color), comp("Button", onClick=on_click)], children=kids, active=active)


def panel(name, layout, children, color=PANEL_SOLID, active=False, extra=()):
    return ui(name, layout, [rounded(color)] + list(extra), children=children, active=active)


def title(words, key, size=40):
    return ui("Title", rect((0, 1), (1, 1), (-40, 70), (0, -12), (0.5, 1)),
              label(words, size, key=key, color=HOT, bold=True, best_fit=True))


def shade(name="Shade"):
    """A full-screen dim layer that also takes the taps meant for what lies under a dialog."""
    return ui(name, rect((0, 0), (1, 1), (4000, 4000)), [image(SHADE)])


def leaf(path):
    return path.rsplit("/", 1)[-1]


def slider(path, layout, on_change):
    return ui(leaf(path), layout, [comp("Slider", fillRect=f"{path}/Fill", handleRect=f"{path}/Handle",
                                        onValueChanged=on_change)],
              # The slider spans the fill over its height and sets the handle's anchors at the value: their
              # sizes are offsets from the slider's 40 units.
              children=[ui("Track", rect((0, 0.5), (1, 0.5), (0, 12)), [rounded([1, 1, 1, 0.18])]),
                        ui("Fill", rect((0, 0), (0, 1), (0, -28)), [rounded(HOT)]),
                        ui("Handle", rect((0, 0), (0, 1), (34, -6)), [image([1, 1, 1, 1], "generated:circle")])])


def input_field(path, layout, hint_words, hint_key, integer=False, limit=16):
    return ui(leaf(path), layout, [rounded([1, 1, 1, 0.95]),
                                   comp("InputField", textComponent=f"{path}/Text", placeholder=f"{path}/Placeholder",
                                  characterLimit=limit, contentType="IntegerNumber" if integer else None)],
              children=[ui("Text", stretch(14), label("", 26, "MiddleLeft", color=[0.1, 0.12, 0.2, 1])),
                        ui("Placeholder", stretch(14), label(hint_words, 24, "MiddleLeft", color=[0.45, 0.5, 0.6, 1],
                                                             key=hint_key))])


def fill_bar(name, layout, amount=0.0, color=HOT):
    """A bar whose fill image is `name`/Fill."""
    return ui(name, layout, [rounded([1, 1, 1, 0.16])],
              children=[ui("Fill", stretch(), [image(color, imageType="Filled", fillAmount=amount)])])
