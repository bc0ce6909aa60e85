#!/usr/bin/env python3
"""Writes the front end's scenes: content/scenes/Splash.json, MainMenu.json and LevelSelection.json,
and the loading panel's online picture content/ui/loading_ad.png.

  Splash          the typed loading text, two firefighters who appear beside it as the game starts,
                  the run's background music and its sound manager
  MainMenu        main menu, settings, privacy, exit and consent panels, level selection, loading
                  panel, garage (four trucks in a 3D bay with the garage camera) and item store
  LevelSelection  opens the main menu on its level-selection screen
  LoadFailed      says a screen could not be loaded and goes back to the main menu

Every screen is laid out on the 1280x720 reference canvas: y grows downwards, anchors and pivots
run from (0, 0) top-left to (1, 1) bottom-right. The output is deterministic.
"""
from . import adsgen, png
from .gameplayscene import people
from .objects import binding, part

# Palette: night-blue panels, fire-engine red, amber, and a cool green for "go".
NIGHT = "#141a26"
PANEL = "#222b3c"
PANEL_EDGE = "#34405a"
RED = "#d7263d"
ORANGE = "#f46036"
AMBER = "#ffb627"
GREEN = "#1fa67a"
BLUE = "#2f6fdb"
TEXT = "#f4f1ea"
MUTED = "#9aa5ba"
DIM = [0, 0, 0, 0.62]

SCENE_TIME = 3.0  # the splash text stands whole at 2.6 s

LINKS = {
    "privacyPolicy": "https://blazeline.example.com/privacy-policy.html",
    "gamePage": "https://play.google.com/store/apps/details?id=com.blazeline.firerescue",
    "developerPage": "https://play.google.com/store/apps/developer?id=Blazeline+Games&hl=en&gl=US",
}

# Prices follow what the levels pay (100 each, plus some 70 in coins on the way): the first
# truck after about three levels, the last one near the end of the ten.
TRUCKS = [
    # name, colour, rating bars (fire rate, damage, capacity), price
    ("ROOKIE PUMPER", RED, (45, 35, 40), 0),
    ("LADDER 9", AMBER, (60, 55, 65), 450),
    ("FOREST TANKER", "#3f9142", (50, 75, 95), 900),
    ("BLAZE RUNNER", BLUE, (95, 90, 80), 1500),
]
TRUCK_SPACING = 16.0
# The store's model stands at three quarters of the screen's width (its camera keeps the sides of
# 16:9 on narrower screens), clear of the item's card on the left and the buttons on the right.
STORE_MODEL_X = 2.66

ITEMS = [
    # name, blurb, colour, three property values (0 to 100), price
    ("STANDARD NOZZLE", "A steady jet for every call.", MUTED, (40, 40, 40), 0),
    ("FOAM CANNON", "Smothers fuel fires fast.", "#e8e8e8", (55, 70, 45), 300),
    ("TURBO PUMP", "More water, every second.", ORANGE, (85, 50, 60), 600),
    ("THERMAL SCOPE", "Finds the heart of the fire.", "#7b5cd6", (60, 90, 85), 1000),
]


# ----------------------------------------------------------------------------------------------
# Scene objects

def obj(name, components=None, children=None, active=True, **keys):
    o = {"name": name}
    o.update(keys)
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def sound(clip, output="Effects", **fields):
    s = {"type": "SoundSource", "clip": clip, "output": output}
    s.update(fields)
    return s


# ----------------------------------------------------------------------------------------------
# UI elements

def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None, stretch=None):
    """A RectLayout: `anchor` for a fixed-size element, or `stretch` = (min, max) to fill."""
    r = {"type": "RectLayout", "anchoredPosition": list(pos), "size": list(size)}
    if stretch:
        r["anchorMin"], r["anchorMax"] = list(stretch[0]), list(stretch[1])
    else:
        r["anchorMin"] = r["anchorMax"] = list(anchor)
    r["pivot"] = list(pivot if pivot is not None else (anchor if not stretch else (0.5, 0.5)))
    return r


FULL = {"stretch": ((0, 0), (1, 1)), "size": (0, 0)}


# The ad banner across the top of the garage and the store: while it is up their title bar steps
# down below it, and what stands under the bar steps down as far, so nothing hides behind either.
def below_banner(o, whole_step=False):
    clearance = {"type": "BannerClearance"}
    if whole_step:
        clearance["stepWholeBanner"] = True
    o["components"].append(clearance)
    return o


def image(color, shape="RoundedRectangle", **fields):
    i = {"type": "Image", "color": color, "shape": shape}
    i.update(fields)
    return i


def text(value, size=28, color=TEXT, bold=False, align="Center", valign="Middle", **fields):
    t = {"type": "Text", "text": value, "fontSize": size, "color": color,
         "horizontalAlignment": align, "verticalAlignment": valign}
    if bold:
        t["font"] = "Bold"
    t.update(fields)
    return t


def label(name, value, pos, box, anchor=(0.5, 0.5), pivot=None, active=True, **style):
    return obj(name, [rect(pos, box, anchor, pivot), text(value, **style)], active=active)


def fill_label(value, **style):
    return obj("Label", [rect(**FULL), text(value, **style)])


# The buttons that close their dialog or screen: the back key (Escape) presses the topmost one.
BACK_OPERATIONS = {("ExitNo", None), ("Settongs_ok", None), ("PolicyDecline", None), ("Not_Agree", None),
                   ("No", None), ("OKButton", None), ("WatchVideo_No", None), ("Ok_CheckInternet", None),
                   ("LevelsToMainBack", None), ("YNButton", "No"), ("BtnController", "Back"),
                   ("SettingsPanelOk", None), ("Done", None)}
BACK_SWITCHES = {"GarageToMenu", "RewardSeen", "WalkToGarage"}


def closes_dialog(on_click):
    if (on_click.get("op"), on_click.get("arg")) in BACK_OPERATIONS:
        return True
    return on_click.get("op") == "Switch" and on_click["target"].split("/")[-1].split(":")[0] in BACK_SWITCHES


def button(name, caption, pos, size, on_click, color=RED, anchor=(0.5, 0.5), pivot=None,
           font=30, active=True, interactable=True, children=None):
    b = {"type": "Button", "onClick": on_click}
    if closes_dialog(on_click):
        b["backKey"] = True
    if not interactable:
        b["interactable"] = False
    kids = [fill_label(caption, size=font, bold=True)] if caption else []
    return obj(name, [rect(pos, size, anchor, pivot), image(color), b], kids + (children or []),
               active=active)


def modal(name, title, body, buttons, size=(640, 360), active=False, extra=None):
    """A dimmed full-screen overlay (it takes every press) holding a centred card."""
    card = [label("Title", title, (0, 34), (size[0] - 60, 56), anchor=(0.5, 0), size=36, bold=True,
                  color=AMBER)]
    if body:
        card.append(label("Body", body, (0, -10), (size[0] - 80, size[1] - 200), size=24,
                          color=TEXT))
    card += extra or []
    card += buttons
    # The card slides up into place each time the dialog opens.
    # The dim reaches the screen's edges even on a canvas kept to a phone's safe area.
    return obj(name, [dict(rect(**FULL), coverScreen=True), image(DIM, "Rectangle")],
               [obj("Card", [rect((0, 0), size), image(PANEL), {"type": "UI_SlideIn", "slideType": "FromBottom"}],
                    card)], active=active)


def dialog_buttons(specs, y=-40, width=200, gap=24):
    """Buttons in a row along a card's bottom edge: (name, caption, binding, colour)."""
    total = len(specs) * width + (len(specs) - 1) * gap
    out = []
    for i, (name, caption, on_click, color) in enumerate(specs):
        x = -total / 2 + width / 2 + i * (width + gap)
        out.append(button(name, caption, (x, y), (width, 64), on_click, color, anchor=(0.5, 1),
                          pivot=(0.5, 1), font=24))
    return out


def background(color=NIGHT):
    return obj("Background", [rect(**FULL), image(color, "Rectangle")])


def canvas(name, children, sort=0, components=()):
    return obj(name, [{"type": "Canvas", "sortOrder": sort}, rect(**FULL), *components], children)


# On a full-screen panel without a background of its own: keeps its buttons clear of a phone's
# notch and rounded corners (the canvas finds the safe area).
SAFE_AREA = {"type": "SafeAreaPanel"}


def coin(pos, anchor, size=40):
    return obj("Coin", [rect(pos, (size, size), anchor), image(AMBER, "Circle")],
               [obj("Mark", [rect(**FULL), text("$", size=int(size * 0.6), color=NIGHT, bold=True)])])


# ----------------------------------------------------------------------------------------------
# 3D models

# What sets each garage truck apart by shape, by its place in TRUCKS: the pumper is short with
# a hose reel, the ladder truck long with its aerial ladder on a turntable, the tanker high on
# big wheels with a drum on its back, the runner low and long-nosed with a roof pod.
TRUCK_SHAPES = [
    {"length": 6.4, "cab": (2.2, 2.1), "body_height": 1.8, "wheel": 0.6, "extra": "reel"},
    {"length": 8.4, "cab": (2.2, 2.1), "body_height": 1.7, "wheel": 0.6, "extra": "aerial"},
    {"length": 7.4, "cab": (2.3, 2.4), "body_height": 1.2, "wheel": 0.75, "extra": "tank"},
    {"length": 7.0, "cab": (2.8, 1.6), "body_height": 1.4, "wheel": 0.55, "extra": "pod"},
]
CHROME = "#c9ccd3"
GLASS = "#223047"


def truck_model(name, pos, color, kind=0):
    """A fire truck seen from its side, facing +x: cab with windows, body with lockers and a
    chequered band, mudguards over tyres and rims, light bar, and its own mark (TRUCK_SHAPES)."""
    outline = TRUCK_SHAPES[kind]
    length, (cab_length, cab_height) = outline["length"], outline["cab"]
    body_height, r = outline["body_height"], outline["wheel"]
    front = length / 2
    floor = 2 * r * 0.85
    cab_x = front - 0.2 - cab_length / 2
    body_length = length - cab_length - 0.5
    body_x = cab_x - cab_length / 2 - 0.1 - body_length / 2
    cab_y = floor + cab_height / 2
    body_y = floor + body_height / 2
    facing = [0, -90, 0]  # the meshes face -z; this truck faces +x
    parts = [
        part("Chassis", (0, floor - 0.25, 0), (length - 0.2, 0.5, 2.2), "#2a2d33"),
        part("Body", (body_x, body_y, 0), (2.5, body_height, body_length), color, "truck_body", rotation=facing,
             children=[part("Lockers", (0, -0.02, 0), (1.0, 0.5, 0.85), "#aeb4bc", "truck_lockers"),
                       part("Stripe", (0, -0.38, 0), (1.01, 0.1, 1.0), "#f4f1ea", texture="livery_checker",
                            tiling=(6, 1))]),
        part("Cab", (cab_x, cab_y, 0), (2.5, cab_height, cab_length), color, "truck_cab", rotation=facing,
             children=[part("Glass", (0, 0, 0), (1, 1, 1), GLASS, "truck_cab_glass", emission=[0.1, 0.16, 0.22]),
                       part("Stripe", (0, -0.33, 0), (1.01, 0.1, 1.01), "#f4f1ea", texture="livery_checker",
                            tiling=(2, 1)),
                       part("Grille", (0, -0.16, -0.505), (0.56, 0.2, 0.01), "#1c1e22")]),
        part("Bumper", (front, floor - 0.05, 0), (0.3, 0.4, 2.5), CHROME),
        part("LightBar", (cab_x, floor + cab_height + 0.1, 0), (0.4, 0.2, 1.8), "#2a2d33", children=[
            part("Red", (0, 0.6, -0.25), (0.9, 1.2, 0.4), "#ff2a2a", "beacon_dome", emission=[0.9, 0.1, 0.1]),
            part("Blue", (0, 0.6, 0.25), (0.9, 1.2, 0.4), "#3a6bff", "beacon_dome", emission=[0.1, 0.2, 0.9])]),
    ]
    axles = [front - 1.0, -front + 1.3] + ([-front + 2.7] if length > 8 else [])
    for i, x in enumerate(axles):
        for side, z in (("L", 1.15), ("R", -1.15)):
            parts.append(part(f"Wheel{i}{side}", (x, r, z), (2 * r, 0.45, 2 * r), "#15171b", "tyre",
                              rotation=[90, 0, 0], children=[part("Rim", (0, 0, 0), (1, 1, 1), CHROME, "rim")]))
            parts.append(part(f"Guard{i}{side}", (x, r, z), (0.55, 2.4 * r, 2.4 * r), "#25282d", "mudguard",
                              rotation=facing))
    parts += truck_mark(outline["extra"], body_x, body_length, floor + body_height, front)
    # Dragged sideways with the mouse or a finger, the truck on show turns on the spot.
    turn = [{"type": "BoxCollider", "size": [8, 3.6, 2.6], "center": [0, 1.8, 0]},
            {"type": "TouchControl", "rotationSpeed": 0.5}]
    return obj(name, [{"type": "BlobShadow", "size": [9, 4]}] + turn, parts, position=list(pos))


def truck_mark(kind, body_x, body_length, roof, front):
    """The part that makes each garage truck's outline its own."""
    if kind == "reel":
        return [part("Reel", (body_x - body_length / 2 - 0.3, roof - 0.8, 0), (0.8, 1.8, 0.8), "#2f6fd6",
                     "Cylinder", rotation=[90, 0, 0]),
                part("RoofRack", (body_x, roof + 0.1, 0), (body_length * 0.8, 0.12, 1.6), CHROME)]
    if kind == "aerial":
        rungs = [part(f"Rung{i}", (body_x - body_length / 2 + 0.6 + i * 0.8, roof + 0.75, 0), (0.08, 0.08, 1.1),
                      CHROME) for i in range(int((body_length + 2.5) / 0.8))]
        span = body_length + 2.6
        middle = body_x - body_length / 2 + span / 2
        return [part("Turntable", (body_x - body_length / 2 + 0.9, roof + 0.15, 0), (1.6, 0.3, 1.6), "#8c939c",
                     "turntable"),
                part("LadderLeft", (middle, roof + 0.75, 0.55), (span, 0.14, 0.12), CHROME),
                part("LadderRight", (middle, roof + 0.75, -0.55), (span, 0.14, 0.12), CHROME),
                part("LadderBase", (body_x - body_length / 2 + 0.9, roof + 0.45, 0), (0.6, 0.5, 0.9), "#3b3f46")
                ] + rungs
    if kind == "tank":
        return [part("Tank", (body_x, roof + 0.75, 0), (2.3, 1.6, body_length * 0.95), "#d8dde3", "tank",
                     rotation=[0, 90, 0]),
                part("TankBand", (body_x, roof + 0.75, 0), (0.2, 1.66, 2.36), "#b0121f"),
                part("BullBar", (front + 0.25, 1.2, 0), (0.12, 0.9, 2.3), CHROME)]
    return [part("RoofPod", (body_x + 0.3, roof + 0.25, 0), (2.5, 0.5, body_length * 0.7), "#1c1e22",
                 "truck_body", rotation=[0, -90, 0]),
            part("Spoiler", (body_x - body_length / 2 + 0.1, roof + 0.55, 0), (0.5, 0.08, 2.3), "#1c1e22")]


def item_model(index, color):
    """The item store's models: each a small prop standing right of centre in the camera's view,
    between the store's arrows on every screen shape."""
    pos = [STORE_MODEL_X, 0.2, -6]
    shapes = [
        [part("Barrel", (0, 0, 0), (0.5, 1.6, 0.5), color, "Cylinder", rotation=[0, 0, 90]),
         part("Tip", (1.0, 0, 0), (0.4, 0.4, 0.4), "#c9ccd3", "Sphere")],
        [part("Tank", (0, 0, 0), (0.9, 1.3, 0.9), color, "Capsule"),
         part("Band", (0, 0, 0), (0.95, 0.16, 0.95), RED, "Cylinder")],
        [part("Housing", (0, 0, 0), (1.8, 1.2, 1.2), color),
         part("Inlet", (-1.1, 0, 0), (0.6, 0.5, 0.6), "#c9ccd3", "Cylinder", rotation=[0, 0, 90]),
         part("Outlet", (0, 0.9, 0), (0.4, 0.6, 0.4), "#c9ccd3", "Cylinder")],
        [part("Body", (0, 0, 0), (1.6, 1.0, 1.0), color),
         part("Lens", (0.95, 0, 0), (0.7, 0.3, 0.7), "#10131a", "Cylinder", rotation=[0, 0, 90]),
         part("Grip", (-0.3, -0.8, 0), (0.35, 0.9, 0.5), "#2a2d33")],
    ][index]
    # Turns slowly on the pedestal and rises and sinks a little, like a prize on show.
    show = {"type": "AnimationScript", "isRotating": True, "rotationAngle": [0, 1, 0], "rotationSpeed": 30,
            "isFloating": True, "floatSpeed": 0.002, "floatRate": 1.5}
    return obj(f"Item{index}", [show], shapes, active=False, position=pos, rotation=[15, -30, 0],
               scale=0.65)


# ----------------------------------------------------------------------------------------------
# Splash

def sound_manager():
    """The run's one sound manager, with its own always-on-top button and level sliders."""
    sm = "/SoundsManager:SoundsManager"
    sources = [
        ("MainMenuSounds", "fire_crackle", True), ("MainMenuMusic", "menu_music", True),
        ("GamePlayMusic", "gameplay_music", True), ("LevelSelectionMusic", "menu_music", True),
        ("StoreMusic", "menu_music", True), ("ButtonSound", "button_click", False),
        ("Pause_DS", "button_click", False), ("LevelComplete_DS", "win_jingle", False),
        ("LevelFail_DS", "fail_jingle", False), ("PickupSound", "button_click", False),
    ]
    manager = {"type": "SoundsManager", "Settings": "SoundsManager/Canvas/SoundSettings",
               "SoundsSlider": "SoundsManager/Canvas/SoundSettings/Card/Effects/Slider:Slider",
               "MusicSlider": "SoundsManager/Canvas/SoundSettings/Card/Music/Slider:Slider",
               "Audio_Mixer": "Main"}
    children = []
    for name, clip, music in sources:
        manager[name] = f"SoundsManager/Sources/{name}:SoundSource"
        children.append(obj(name, [sound(clip, "Music" if music else "Effects", loop=music)]))

    def level_row(name, caption, y, op):
        slider = obj("Slider", [rect((60, 0), (340, 24)), image(PANEL_EDGE),
                                {"type": "Slider", "minValue": -80, "maxValue": 0, "value": 0,
                                 "fillRect": f"SoundsManager/Canvas/SoundSettings/Card/{name}/Slider/Fill",
                                 "handleRect": f"SoundsManager/Canvas/SoundSettings/Card/{name}/Slider/Handle",
                                 "onValueChanged": [binding(sm, op)]}],
                     [obj("Fill", [rect(stretch=((0, 0), (1, 1)), size=(0, 0)), image(ORANGE)]),
                      obj("Handle", [rect(stretch=((1, 0.5), (1, 0.5)), size=(36, 36)),
                                     image(TEXT, "Circle")])])
        return obj(name, [rect((0, y), (520, 60))],
                   [label("Caption", caption, (-190, 0), (140, 40), size=24, bold=True,
                          align="Left"), slider])

    panel = modal("SoundSettings", "SOUND LEVELS", None,
                  dialog_buttons([("Ok", "OK", binding(sm, "SettingsPanelOk"), GREEN)]),
                  size=(600, 380),
                  extra=[level_row("Effects", "EFFECTS", -50, "SetSoundsLevel"),
                         level_row("Music", "MUSIC", 30, "SetMusicLevel")])
    opener = button("SoundButton", "\u266a", (16, 16), (52, 52), binding(sm, "SettingsPanel"),
                    PANEL_EDGE, anchor=(0, 0), pivot=(0, 0), font=30)
    # The menu's ad banner runs across the top: the button steps down below it while it is up.
    opener["components"].append({"type": "BannerClearance"})
    # The device's notices (a link opened in the browser, the internet switched off, progress that
    # cannot be saved) on every screen; two lines of room for the longest of them.
    notice = obj("Notice", [rect((0, -200), (640, 80), anchor=(0.5, 1)), {"type": "NoticeBanner", "panel": "SoundsManager/Canvas/Notice/Strip",
                             "label": "SoundsManager/Canvas/Notice/Strip/Text:Text"}], [
        obj("Strip", [rect(**FULL), image([0.16, 0.2, 0.3, 1])],
            [label("Text", "", (0, 0), (610, 72), size=24, bold=True)], active=False)])
    ui = canvas("Canvas", [opener, panel, notice], sort=50)
    return obj("SoundsManager", [manager], [obj("Sources", None, children), ui])


# Two firefighters in turnout gear stand either side of the splash card. Each part takes its
# colours from its texture (MaterialAlpha keeps the tint white) and blends by alpha, so the crew
# materialises over the first 2 s of the game's clock, which starts with the splash.
CREW_DEPTH = 10.0
CREW_X = 5.8  # clear of the card down to 4:3: the splash camera keeps the sides of 16:9
CREW_FEET = -3.0


def crew_part(name, position, size, texture, kind="Box", children=None):
    renderer = {"type": "MeshRenderer", "mesh": kind,
                "material": {"color": "#ffffff", "mainTexture": texture, "blend": "Alpha"}}
    o = obj(name, [renderer, {"type": "MaterialAlpha"}], children)
    o["position"], o["scale"] = [round(v, 3) for v in position], [round(v, 3) for v in size]
    return o


def crew_joint(name, position, children):
    return {"name": name, "position": [round(v, 3) for v in position], "children": children}


def crew_arm(side, x):
    return crew_joint(f"Shoulder{side}", (x, people.SHOULDER_HEIGHT, 0), [
        crew_part("Sleeve", (0, -0.15, 0), (0.17, 0.32, 0.17), "turnout_coat"),
        crew_joint(f"Elbow{side}", (0, -0.3, 0), [
            crew_part("Forearm", (0, -0.14, 0), (0.15, 0.28, 0.15), "turnout_coat"),
            crew_part(f"Hand{side}", (0, -0.3, 0), (0.12, 0.12, 0.12), "boot_black", "Sphere"),
        ]),
    ])


def crew_leg(side, x):
    return crew_joint(f"Hip{side}", (x, people.HIP_HEIGHT, 0), [
        crew_part("Leg", (0, -0.43, 0), (0.2, 0.86, 0.22), "turnout_trousers"),
        crew_part("Boot", (0, -0.84, -0.05), (0.2, 0.14, 0.32), "boot_black"),
    ])


def firefighter(name, x, yaw):
    helmet = [crew_part("Brim", (0, 0.2, 0.05), (1.5, 0.12, 1.6), "helmet_red", "Cylinder"),
              crew_part("Dome", (0, 0.45, 0), (1.12, 0.7, 1.12), "helmet_red", "Sphere")]
    parts = [
        crew_part("Torso", (0, 1.2, 0), (0.52, 0.62, 0.32), "turnout_coat"),
        crew_part("Head", (0, 1.7, 0), (0.24, 0.26, 0.24), "skin_warm", "Sphere", children=helmet),
        crew_arm("L", -0.33), crew_arm("R", 0.33),
        crew_leg("L", -0.12), crew_leg("R", 0.12),
    ]
    o = obj(name, [people.animator("Idle")], parts)
    o["position"], o["rotation"] = [x, CREW_FEET, -CREW_DEPTH], [0, yaw, 0]
    return o


def splash_crew():
    camera = obj("Camera", [{"type": "Camera", "fieldOfView": 40, "narrowestAspect": 1.778,
                                 "clearMode": "Color", "clearColor": NIGHT}], tag="MainCamera")
    sun = obj("Sun", [{"type": "Light", "kind": "Directional", "color": "#fff1dc", "intensity": 1.1}])
    sun["rotation"] = [-35, 20, 0]
    return [camera, sun, firefighter("FirefighterL", -CREW_X, -25), firefighter("FirefighterR", CREW_X, 25)]


def splash_scene():
    logo = obj("Logo", [rect((0, -165), (220, 150))], [
        obj("Flame", [rect((0, -10), (120, 120)), image(ORANGE, "Heart")]),
        obj("Core", [rect((0, 10), (60, 60)), image(AMBER, "Heart")]),
    ])
    ui = canvas("SplashCanvas", [
        # No background of its own: the crew camera paints the night colour behind the crew.
        # The card leaves a margin on every shape down to 4:3 and holds the typed text.
        obj("Glow", [rect((0, -20), (760, 500)), image([0.84, 0.15, 0.24, 0.18])]),
        logo,
        label("Title", "BLAZELINE", (0, -30), (700, 110), size=96, bold=True, color=TEXT),
        label("Tagline", "FIRE RESCUE", (0, 40), (700, 50), size=34, color=AMBER),
        obj("Typed", [rect((0, 135), (600, 110)),
                      text("", size=30, bold=True, color=MUTED, valign="Top")]),
    ])
    return {
        "objects": [
            *splash_crew(),
            *adsgen.ad_services(),
            obj("AdsStart", [{"type": "NewBehaviourScript"}]),
            # The one music track of the run: kept across loads and handed to each scene's controller
            # (DontDestroy also gives it to the surroundings; ContineousSound refuses a second copy).
            obj("BackgroundMusic", [sound("menu_music", "Music", loop=True, playOnEnable=True),
                                    {"type": "DontDestroy"}, {"type": "ContineousSound"}]),
            sound_manager(),
            obj("Splash", [sound("typing_click"),
                           {"type": "Splash", "textComp": "SplashCanvas/Typed:Text",
                            "SceneTime": SCENE_TIME}]),
            ui,
        ]
    }


# ----------------------------------------------------------------------------------------------
# Main menu

MENU = "/Menu:MainMenuController"
LEVELS = "/Menu:levelManager"
GARAGE = "/MenuCanvas/GaragePanel:VehicleSelection"
STORE = "/MenuCanvas/StorePanel:playerStoreManager"


def switch(name, hide, show, then=None):
    s = {"type": "PanelSwitch", "Hide": hide, "Show": show}
    if then:
        s["Then"] = then
    return obj(name, [s])


def main_screen():
    col = (0, 0)

    def menu_button(name, caption, x, y, w, h, on_click, color=PANEL_EDGE, font=26):
        return button(name, caption, (x, y), (w, h), on_click, color, anchor=col, pivot=col,
                      font=font)

    return obj("MainScreen", [rect(**FULL)], [
        obj("Shade", [rect((0, 0), (560, 0), stretch=((0, 0), (0, 1)), pivot=(0, 0.5)),
                      image([0.08, 0.1, 0.15, 1], "Rectangle")]),
        # Clear below the ad banner (64 reference pixels tall) while it runs across the top.
        label("Title", "BLAZELINE", (90, 80), (460, 88), anchor=col, pivot=col, size=80, bold=True,
              align="Left", wrap=False, bestFit=True, minFontSize=56),
        label("Tagline", "FIRE RESCUE", (94, 170), (500, 40), anchor=col, pivot=col, size=30,
              color=AMBER, align="Left"),
        menu_button("Play", "PLAY", 90, 230, 420, 96, binding(MENU, "MainToLevelsNext"), RED, 44),
        menu_button("Garage", "GARAGE", 90, 350, 200, 66, binding("/Switches/ToGarage:PanelSwitch", "Switch"), ORANGE),
        menu_button("Store", "STORE", 310, 350, 200, 66, binding("/Switches/ToStore:PanelSwitch", "Switch"), ORANGE),
        menu_button("Settings", "SETTINGS", 90, 436, 200, 60, binding(MENU, "MainToSettings")),
        menu_button("Privacy", "PRIVACY", 310, 436, 200, 60, binding(MENU, "mainToPrivacyNext")),
        menu_button("Rate", "RATE US", 90, 516, 200, 60, binding(MENU, "RateUs")),
        menu_button("More", "MORE GAMES", 310, 516, 200, 60, binding(MENU, "MoreGames"), font=23),
        menu_button("Exit", "EXIT", 90, 616, 140, 54, binding(MENU, "OnExit"), "#5a2530", 24),
    ])


def padlock():
    """A padlock drawn from shapes: a rounded shackle over a body with a keyhole."""
    metal, hole = "#c9ccd3", [0.1, 0.11, 0.16, 1]
    return obj("Padlock", [rect((0, 34), (52, 60))], [
        obj("Shackle", [rect((0, -14), (34, 40)), image(metal)]),
        obj("Gap", [rect((0, -10), (20, 32)), image(hole)]),
        obj("Body", [rect((0, 12), (52, 36)), image(AMBER)]),
        obj("Keyhole", [rect((0, 8), (12, 12)), image(hole, "Circle")]),
        obj("Slot", [rect((0, 16), (5, 12)), image(hole, "Rectangle")]),
    ])


def level_button(level):
    """Level `level` (from 1): lock mark first, selection mark second, then its number. The lock
    mark takes the taps a locked level gets, to shake it and say which level opens it."""
    row, col = divmod(level - 1, 5)
    pos = (-360 + col * 180, -65 + row * 180)
    lock = obj("Lock", [rect(**FULL), image([0.05, 0.06, 0.1, 0.55]),
                        {"type": "Button", "onClick": binding(LEVELS, "lockedLevelTapped", level)}],
               [padlock()])
    mark = obj("Mark", [rect((-8, 8), (46, 46), anchor=(1, 0), pivot=(0.5, 0.5)),
                        image(GREEN, "Circle")],
               [obj("Tick", [rect(**FULL), text("\u2713", size=30, bold=True)])], active=False)
    number = obj("Number", [rect((0, -26), (140, 70)), text(str(level), size=56, bold=True)])
    return obj(f"Level{level}", [rect(pos, (140, 140)), image(ORANGE),
                                 {"type": "Button", "onClick": binding(LEVELS, "levelSetting", level),
                                  "disabledColor": [0.55, 0.55, 0.6, 1]}],
               [lock, mark, number])


def next_button():
    """The way on to the game: not interactable, and still, until a level is chosen; then it pulses."""
    b = button("Next", "NEXT", (-170, -76), (220, 72), binding(MENU, "levelsToGamePlay"), GREEN,
               anchor=(1, 1), pivot=(0.5, 0.5), font=34, interactable=False)
    pulse = {"length": 1.2, "loop": True, "tracks": [{"path": "", "property": "Scale", "keys": [
        {"time": 0, "value": [1, 1, 1]}, {"time": 0.6, "value": [1.08, 1.08, 1]},
        {"time": 1.2, "value": [1, 1, 1]}]}]}
    b["components"].append({"type": "Animator", "enabled": False,
                            "states": [{"name": "Pulse", "clip": pulse}]})
    return b


def level_screen():
    return obj("LevelScreen", [rect(**FULL)], [
        background(),
        label("Title", "SELECT LEVEL", (0, 70), (800, 80), anchor=(0.5, 0), size=58, bold=True),
        label("Subtitle", "Finish a level to unlock the next one", (0, 152), (800, 36),
              anchor=(0.5, 0), size=24, color=MUTED),
        obj("Levels", [rect((0, 40), (860, 320))], [level_button(i) for i in range(1, 11)]),
        label("Hint", "Tap a level to choose it", (0, -70), (400, 50), anchor=(0.5, 1), size=28,
              color=AMBER, active=False),
        label("LockedNotice", "", (0, 200), (700, 44), anchor=(0.5, 0), size=28, bold=True,
              color=ORANGE, active=False),
        button("Back", "BACK", (60, -40), (180, 64), binding(MENU, "LevelsToMainBack"), PANEL_EDGE,
               anchor=(0, 1), pivot=(0, 1)),
        next_button(),
    ], active=False)


def level_slider(row_path, pos, size, music):
    """A sound level (music, or the sound effects) in decibels as the sound manager stores it; it
    shows the stored level whenever its screen opens."""
    path = f"{row_path}/Level"
    return obj("Level", [rect(pos, size), image(PANEL_EDGE),
                         {"type": "Slider", "minValue": -80, "maxValue": 0, "value": 0,
                          "fillRect": f"{path}/Fill", "handleRect": f"{path}/Handle"},
                         {"type": "SoundLevelSlider", "slider": f"{path}:Slider", "music": music}],
               [obj("Fill", [rect(stretch=((0, 0), (1, 1)), size=(0, 0)), image(ORANGE)]),
                obj("Handle", [rect(stretch=((1, 0.5), (1, 0.5)), size=(32, 32)), image(TEXT, "Circle")])])


def toggle_row(name, caption, y, op, level=None):
    """A switch; `level` ("music" or "effects") adds the slider of that sound level before it."""
    box = obj("Toggle", [rect((190, 0), (60, 60)), image(PANEL_EDGE),
                         {"type": "Toggle", "isOn": True,
                          "checkmark": f"MenuCanvas/SettingsPanel/Card/{name}/Toggle/Check:Text",
                          "onValueChanged": [binding(MENU, op)]}],
              [obj("Check", [rect(**FULL), text("\u2713", size=44, bold=True, color=GREEN)])])
    row = [label("Caption", caption, (-110, 0), (300, 50), size=30, bold=True, align="Left"), box]
    if level:
        row.insert(1, level_slider(f"MenuCanvas/SettingsPanel/Card/{name}", (40, 0), (190, 22), level == "music"))
    return obj(name, [rect((0, y), (520, 70))], row)


def settings_panel():
    return modal("SettingsPanel", "SETTINGS", None,
                 dialog_buttons([("Controls", "CONTROLS", binding("/Switches/ToControls:PanelSwitch", "Switch"),
                                  BLUE),
                                 ("Ok", "OK", binding(MENU, "Settongs_ok"), GREEN)]),
                 size=(600, 560),
                 extra=[toggle_row("Music", "MUSIC", -130, "MusicController", level="music"),
                        toggle_row("Sound", "SOUND", -50, "SoundController", level="effects"),
                        toggle_row("Vibration", "VIBRATION", 30, "VibrationController"),
                        quality_row(110)])


def quality_row(y):
    """The picture quality, stepped LOW, MEDIUM, HIGH by its button and kept for the next run."""
    choice = "/MenuCanvas/SettingsPanel/Card/Quality/Choice"
    step = button("Choice", "LOW", (160, 0), (180, 60), binding(choice + ":QualityChoice", "NextQuality"),
                  BLUE, font=26)
    step["components"].append({"type": "QualityChoice", "label": choice + "/Label:Text", "capitals": True})
    return obj("Quality", [rect((0, y), (520, 70))],
               [label("Caption", "QUALITY", (-110, 0), (300, 50), size=30, bold=True, align="Left"), step])


# The controls page lists the actions in the order of the input layer's actions.
CONTROL_ACTIONS = ["ACCELERATE", "BRAKE / REVERSE", "STEER LEFT", "STEER RIGHT", "HANDBRAKE",
                   "CANNON LEFT", "CANNON RIGHT", "PAUSE", "CHANGE VIEW", "SIREN TONE"]
CONTROL_ROW_PITCH = 38  # ten rows between the header and the sticks' line
CONTROLS = "/MenuCanvas/ControlsPanel:ControlsPage"


def controls_panel():
    # Narrow enough to leave the sound button's corner free at 4:3.
    size = (820, 660)
    columns = [("Key1", "KEY", 300, 160), ("Key2", "OTHER KEY", 465, 160), ("Pad", "GAMEPAD", 630, 170)]
    top_left = {"anchor": (0, 0), "pivot": (0, 0)}
    header = obj("Header", [rect((0, 94), (size[0], 30), **top_left)], [
        label("Action", "ACTION", (30, 0), (260, 30), **top_left, size=20, bold=True, color=MUTED,
              align="Left")] + [
        label(name, caption, (x, 0), (w - 10, 30), **top_left, size=20, bold=True, color=MUTED)
        for name, caption, x, w in columns])
    rows, cells = [], []
    for i, title in enumerate(CONTROL_ACTIONS):
        row = f"Row{i}"
        kids = [label("Action", title, (30, 0), (260, CONTROL_ROW_PITCH - 4), **top_left, size=24, bold=True,
                      align="Left")]
        for c, (name, _, x, w) in enumerate(columns):
            kids.append(button(name, "-", (x, 0), (w - 10, CONTROL_ROW_PITCH - 4),
                               binding(CONTROLS, "Listen", i * 3 + c), PANEL_EDGE, font=20, **top_left))
            cells.append(f"MenuCanvas/ControlsPanel/Card/{row}/{name}/Label:Text")
        rows.append(obj(row, [rect((0, 128 + i * CONTROL_ROW_PITCH), (size[0], CONTROL_ROW_PITCH - 4), **top_left)],
                        kids))
    sticks = label("Sticks", "Gamepad sticks and triggers always drive, brake and turn the cannon.",
                   (0, 510), (size[0] - 60, 30), anchor=(0.5, 0), size=20, color=MUTED)
    message = label("Message", "", (0, 542), (size[0] - 60, 34), anchor=(0.5, 0), size=24,
                    bold=True, color=AMBER)
    buttons = dialog_buttons([("Defaults", "DEFAULTS", binding(CONTROLS, "RestoreDefaults"), PANEL_EDGE),
                              ("Done", "DONE", binding(CONTROLS, "Done"), GREEN)], y=-16)
    panel = modal("ControlsPanel", "CONTROLS", None, buttons, size=size,
                  extra=[header] + rows + [sticks, message])
    panel["components"].append({"type": "ControlsPage", "cells": cells,
                                "message": "MenuCanvas/ControlsPanel/Card/Message:Text",
                                "doneButton": "MenuCanvas/ControlsPanel/Card/Done:Button"})
    return panel


# The two first-start questions share one card size and one button order (the way on, the page
# to read, then decline on the right), and come one at a time (DialogQueue): first the privacy
# policy, then personalised ads.
FIRST_START_CARD = (760, 400)


def privacy_panel():
    body = ("Blazeline keeps your progress and settings on this device and records anonymous "
            "game events (levels played, ads seen) to help us improve the game. Please read "
            "and accept our privacy policy.")
    return modal("PrivacyPanel", "YOUR PRIVACY", body, dialog_buttons([
        ("Accept", "ACCEPT", binding(MENU, "PolicyAccept"), GREEN),
        ("Read", "READ POLICY", binding(MENU, "OpenPrivacyUrl"), BLUE),
        ("Decline", "DECLINE", binding(MENU, "PolicyDecline"), PANEL_EDGE)]), size=FIRST_START_CARD)


def consent_panel():
    xp = "/Consent:Experience"
    body = ("Blazeline is free and shows ads. May we pick them from what you like "
            "(personalised ads)? Say no and you still see ads, just not personalised ones.")
    return modal("ConsentPanel", "ADS PICKED FOR YOU?", body, dialog_buttons([
        ("Agree", "AGREE", binding(xp, "I_Agree"), GREEN),
        ("Learn", "LEARN MORE", binding(xp, "LearnHow"), BLUE),
        ("Decline", "DECLINE", binding(xp, "Not_Agree"), PANEL_EDGE)]), size=FIRST_START_CARD)


def exit_panel():
    return modal("ExitPanel", "LEAVE THE STATION?", "Do you really want to quit Blazeline?",
                 dialog_buttons([("Yes", "YES", binding(MENU, "ExitYes"), RED),
                                 ("No", "NO", binding(MENU, "ExitNo"), PANEL_EDGE)]),
                 size=(600, 320))


def loading_panel():
    title = obj("Title", [rect((0, -90), (480, 120)), image(RED)],
                [obj("Caption", [rect(**FULL), text("BLAZELINE", size=56, bold=True)])])
    return obj("LoadingPanel", [rect(**FULL), image(NIGHT, "Rectangle")], [
        title,
        label("Loading", "LOADING...", (0, 40), (600, 60), size=40, bold=True, color=AMBER),
        loading_tips(),
    ], active=False)


# Each load of a level shows one of these, chosen at random.
LOADING_TIPS = [
    "Tip: stop inside the parking zone until the bar fills to man the cannon.",
    "Tip: the yellow arrow over the truck always points to the next incident.",
    "Tip: follow the amber chevrons on the road: they lead the way to the call.",
    "Tip: stuck against something? RESET puts the truck back on the road.",
]


def loading_tips():
    path = "MenuCanvas/LoadingPanel/Tips"
    tips = [obj(f"Tip{i + 1}", [rect(**FULL), text(tip, size=24, color=MUTED)], active=False)
            for i, tip in enumerate(LOADING_TIPS)]
    return obj("Tips", [rect((0, -80), (1000, 50), anchor=(0.5, 1)),
                        {"type": "LevelSelector", "Levels": [f"{path}/Tip{i + 1}" for i in range(len(tips))]}],
               tips)


def rating_bar(name, caption, y, color):
    return obj(name, [rect((0, y), (380, 34), anchor=(0.5, 0), pivot=(0.5, 0))], [
        label("Caption", caption, (0, 0), (130, 34), anchor=(0, 0.5), pivot=(0, 0.5), size=20,
              color=MUTED, align="Left"),
        obj("Back", [rect((-0, 0), (240, 18), anchor=(1, 0.5), pivot=(1, 0.5)), image(PANEL_EDGE)],
            [obj("Fill", [rect(**FULL), image(color, fillMethod="Horizontal", fillAmount=0)])]),
    ])


# What the garage's rewarded video pays.
REWARDED_CASH = 500


def garage_panel():
    vs = GARAGE
    ok = lambda op: binding(vs, op)
    hud = obj("Hud", [rect(**FULL), SAFE_AREA], [
        below_banner(button("Back", "BACK", (90, 120), (160, 56),
                            binding("/Switches/GarageToMenu:PanelSwitch", "Switch"), PANEL_EDGE,
                            anchor=(0, 0), pivot=(0, 0), font=24), whole_step=True),
        button("Previous", "\u25c0", (40, 0), (84, 84), ok("Previous"), PANEL_EDGE, anchor=(0, 0.5),
               pivot=(0, 0.5), font=36),
        button("Next", "\u25b6", (-40, 0), (84, 84), ok("Next"), PANEL_EDGE, anchor=(1, 0.5),
               pivot=(1, 0.5), font=36),
        below_banner(button("Video", "FREE CASH", (-40, 110), (220, 56), ok("WatchVideo"), BLUE,
                            anchor=(1, 0), pivot=(1, 0), font=24), whole_step=True),
        button("Buy", "BUY", (-40, -40), (240, 76), ok("Buy"), GREEN, anchor=(1, 1), pivot=(1, 1),
               font=34),
        button("Select", "SELECT", (-40, -40), (240, 76), binding("/Switches/SelectTruck:PanelSwitch", "Switch"),
               BLUE, anchor=(1, 1), pivot=(1, 1), font=34, active=False),
        button("Play", "PLAY", (-40, -130), (240, 76), binding("/Switches/GarageToLevels:PanelSwitch", "Switch"),
               RED, anchor=(1, 1), pivot=(1, 1), font=34),
        # Steps out of the garage's view to walk about the bay on foot.
        below_banner(button("Walk", "WALK", (270, 120), (160, 56),
                            binding("/Switches/ToWalk:PanelSwitch", "Switch"), GREEN, anchor=(0, 0),
                            pivot=(0, 0), font=24), whole_step=True),
    ])
    info = obj("Info", [rect((60, -40), (440, 260), anchor=(0, 1), pivot=(0, 1)),
                        image([0.13, 0.17, 0.24, 0.92])], [
        obj("Name", [rect((0, 20), (400, 50), anchor=(0.5, 0), pivot=(0.5, 0)),
                     text(TRUCKS[0][0], size=34, bold=True, align="Left")]),
        label("PriceCaption", "PRICE  $", (20, 78), (120, 36), anchor=(0, 0), pivot=(0, 0), size=24,
              color=MUTED, align="Left"),
        obj("Price", [rect((140, 78), (200, 36), anchor=(0, 0), pivot=(0, 0)),
                      text(str(TRUCKS[0][3]), size=28, bold=True, color=AMBER, align="Left")]),
        rating_bar("FireRate", "FIRE RATE", 130, ORANGE),
        rating_bar("Damage", "DAMAGE", 170, RED),
        rating_bar("Capacity", "CAPACITY", 210, BLUE),
    ])
    top = obj("TopBar", [rect((0, 0), (0, 96), stretch=((0, 0), (1, 0)), pivot=(0.5, 0)),
                         image([0.08, 0.1, 0.15, 0.85], "Rectangle"), {"type": "BannerClearance"}], [
        label("Title", "GARAGE", (90, 0), (400, 96), anchor=(0, 0.5), pivot=(0, 0.5), size=48,
              bold=True, align="Left"),
        coin((-250, 0), (1, 0.5)),
        obj("Cash", [rect((-40, 0), (190, 60), anchor=(1, 0.5), pivot=(1, 0.5)),
                     text("0", size=36, bold=True, color=AMBER, align="Left")]),
    ])
    rewarded = modal("Rewarded", "CASH ADDED", f"The video paid off: ${REWARDED_CASH} added to your cash.",
                     dialog_buttons([("Ok", "OK", binding("/Switches/RewardSeen:PanelSwitch", "Switch"), GREEN)]),
                     size=(560, 300))
    specs = [{"Name": n, "FireRate": r[0], "Damage": r[1], "Capacity": r[2], "Price": p,
              "itemPos": [i * TRUCK_SPACING, 0, 0]} for i, (n, _, r, p) in enumerate(TRUCKS)]
    component = {
        "type": "VehicleSelection", "ModelSpecs": specs, "Items": len(TRUCKS), "arrayIndex": 0,
        "RewardedCoins": REWARDED_CASH,
        "totalCashText": "MenuCanvas/GaragePanel/TopBar/Cash:Text",
        "PriceText": "MenuCanvas/GaragePanel/Info/Price:Text",
        "NameText": "MenuCanvas/GaragePanel/Info/Name:Text",
        "buyButton": "MenuCanvas/GaragePanel/Hud/Buy",
        "selectButton": "MenuCanvas/GaragePanel/Hud/Select",
        "Play": "MenuCanvas/GaragePanel/Hud/Play:Button",
        "NECMessage": "MenuCanvas/GaragePanel/NotEnoughCash",
        "ConfirmBuy": "MenuCanvas/GaragePanel/ConfirmBuy",
        "CheckInternet": "MenuCanvas/GaragePanel/CheckInternet",
        "PermissionForAd": "MenuCanvas/GaragePanel/PermissionForAd",
        "youAreRewarded": "MenuCanvas/GaragePanel/Rewarded",
        "nextButton": "MenuCanvas/GaragePanel/Hud/Next",
        "previousButton": "MenuCanvas/GaragePanel/Hud/Previous",
        "hud": "MenuCanvas/GaragePanel/Hud",
        "specsSlider": [f"MenuCanvas/GaragePanel/Info/{b}/Back/Fill:Image"
                        for b in ("FireRate", "Damage", "Capacity")],
        "StoreCamera": "StoreCamera:Camera",
        "cameraOffset": [0, 1, 0],
    }
    return obj("GaragePanel", [rect(**FULL), component], [
        top, info, hud,
        modal("NotEnoughCash", "NOT ENOUGH CASH", "Complete more levels or watch a video for cash.",
              dialog_buttons([("Ok", "OK", ok("OKButton"), GREEN)]), size=(600, 300)),
        modal("ConfirmBuy", "BUY THIS TRUCK?", "The price comes out of your cash.",
              dialog_buttons([("Yes", "YES", ok("Yes"), GREEN), ("No", "NO", ok("No"), PANEL_EDGE)]),
              size=(560, 300)),
        modal("PermissionForAd", "FREE CASH", f"Watch a short video to earn ${REWARDED_CASH}?",
              dialog_buttons([("Yes", "WATCH", ok("WatchVideo_yes"), GREEN),
                              ("No", "NO", ok("WatchVideo_No"), PANEL_EDGE)]), size=(560, 300)),
        modal("CheckInternet", "NO VIDEO", "No video right now. Check your internet connection.",
              dialog_buttons([("Ok", "OK", ok("Ok_CheckInternet"), GREEN)]), size=(600, 300)),
        rewarded,
    ], active=False)


def walk_panel():
    """On foot in the garage bay: a pad over the whole screen that drags the view, the walking
    stick at the bottom left (its ring comes to the finger), a reminder of the keys that fades,
    and BACK to the garage's own view and buttons."""
    clear = [0, 0, 0, 0]
    quiet = {"hitTarget": False}
    look_pad = obj("LookPad", [rect(**FULL), image(clear, "Rectangle")])
    ring = obj("Ring", [rect((190, -190), (220, 220), anchor=(0, 1), pivot=(0.5, 0.5)),
                        image([1, 1, 1, 0.16], "Circle")], [
        obj("Knob", [rect((0, 0), (96, 96)), image([1, 1, 1, 0.55], "Circle")]),
    ])
    stick_pad = obj("StickPad", [rect((0, 0), (460, 420), anchor=(0, 1), pivot=(0, 1)),
                                 image(clear, "Rectangle")], [
        ring,
        label("Caption", "WALK", (190, -56), (220, 36), anchor=(0, 1), pivot=(0.5, 0.5), size=22,
              bold=True, color=MUTED, **quiet),
    ])
    look_hint = obj("LookHint", [rect((-40, -60), (300, 120), anchor=(1, 1), pivot=(1, 1)),
                                 image([1, 1, 1, 0.1], **quiet)], [
        label("Arrows", "\u25c0  \u25b2  \u25bc  \u25b6", (0, -16), (260, 40), size=26, color=TEXT, **quiet),
        label("Caption", "DRAG TO LOOK", (0, 24), (260, 36), size=22, bold=True, color=MUTED, **quiet),
    ])
    # The keys, for whoever plays with a keyboard or a pad; gone after a few seconds.
    keys_hint = obj("KeysHint", [rect((0, 196), (760, 48), anchor=(0.5, 0), pivot=(0.5, 0)),
                                 image([0.08, 0.1, 0.15, 0.75], **quiet),
                                 {"type": "SetActiveStatus", "activeStatus": "DeActive", "Delay": 6}], [
        fill_label("W A S D or the left stick to walk  \u00b7  drag to look", size=22, color=TEXT, **quiet),
    ])
    aim = obj("Aim", [rect((0, 0), (8, 8)), image([1, 1, 1, 0.7], "Circle", **quiet)])
    controls = obj("Controls", [rect(**FULL), SAFE_AREA], [
        stick_pad, look_hint, keys_hint,
        button("Back", "BACK", (90, 120), (160, 56), binding("/Switches/WalkToGarage:PanelSwitch", "Switch"),
               PANEL_EDGE, anchor=(0, 0), pivot=(0, 0), font=24),
    ])
    return obj("WalkPanel", [rect(**FULL), sound("button_click", playOnEnable=True)],
               [look_pad, aim, controls], active=False)


def store_panel():
    ps = STORE
    press = lambda name: binding(ps, "BtnController", name)
    cards = []
    for i, (name, blurb, color, _, price) in enumerate(ITEMS):
        cards.append(obj(f"Card{i}", [rect((60, 190), (420, 230), anchor=(0, 0), pivot=(0, 0)),
                                      image(PANEL)], [
            obj("Swatch", [rect((24, 24), (72, 72), anchor=(0, 0), pivot=(0, 0)), image(color, "Circle")]),
            label("Name", name, (112, 26), (290, 40), anchor=(0, 0), pivot=(0, 0), size=26, bold=True,
                  align="Left", wrap=False, bestFit=True, minFontSize=18),
            label("Blurb", blurb, (112, 68), (290, 60), anchor=(0, 0), pivot=(0, 0), size=20,
                  color=MUTED, align="Left", valign="Top"),
            # The sign and the digits sit side by side in the pill, which holds four digits.
            obj("Badge", [rect((24, -24), (150, 52), anchor=(0, 1), pivot=(0, 1)), image(AMBER)],
                [obj("Sign", [rect((14, 0), (30, 52), anchor=(0, 0.5), pivot=(0, 0.5)),
                              text("$", size=30, bold=True, color=NIGHT, align="Right")])]),
            obj("Price", [rect((74, -24), (96, 52), anchor=(0, 1), pivot=(0, 1)),
                          text(str(price), size=30, bold=True, color=NIGHT, align="Left")]),
        ], active=False))

    def property_row(name, caption, y):
        return obj(name, [rect((24, y), (372, 40), anchor=(0, 0), pivot=(0, 0))], [
            label("Caption", caption, (0, 0), (120, 40), anchor=(0, 0.5), pivot=(0, 0.5), size=22,
                  color=MUTED, align="Left"),
            obj("Slider", [rect((0, 0), (240, 18), anchor=(1, 0.5), pivot=(1, 0.5)), image(PANEL_EDGE),
                           {"type": "Slider", "minValue": 0, "maxValue": 100, "interactable": False,
                            "fillRect": f"MenuCanvas/StorePanel/Properties/{name}/Slider/Fill"}],
                [obj("Fill", [rect(**FULL), image(ORANGE)])]),
        ])

    component = {
        "type": "playerStoreManager",
        "itemSwipe": [f"MenuCanvas/StorePanel/Cards/Card{i}" for i in range(len(ITEMS))],
        "ModelSwipe": [f"StoreCamera/StoreModels/Item{i}" for i in range(len(ITEMS))],
        "arrayIndex": 0,
        "FirstProperty": "MenuCanvas/StorePanel/Properties/Power/Slider:Slider",
        "SecondProperty": "MenuCanvas/StorePanel/Properties/Range/Slider:Slider",
        "ThirdProperty": "MenuCanvas/StorePanel/Properties/Reload/Slider:Slider",
        "FirstValues": [it[3][0] for it in ITEMS],
        "SecondValues": [it[3][1] for it in ITEMS],
        "ThirdValues": [it[3][2] for it in ITEMS],
        "ItemPrices": [f"MenuCanvas/StorePanel/Cards/Card{i}/Price:Text" for i in range(len(ITEMS))],
        "ItemPricesImages": [f"MenuCanvas/StorePanel/Cards/Card{i}/Badge" for i in range(len(ITEMS))],
        "ItemPrice": 0,
        "buy_button": "MenuCanvas/StorePanel/Buttons/Buy",
        "select_button": "MenuCanvas/StorePanel/Buttons/Equipe",
        "selected_button": "MenuCanvas/StorePanel/Buttons/Equipped",
        "next_button": "MenuCanvas/StorePanel/Buttons/Next",
        "prev_button": "MenuCanvas/StorePanel/Buttons/Previous",
        "NECMessage": "MenuCanvas/StorePanel/NotEnoughCash",
        "ConfirmBuy": "MenuCanvas/StorePanel/ConfirmBuy",
        "totalCashText": "MenuCanvas/StorePanel/TopBar/Cash:Text",
        "VideoButton": "MenuCanvas/StorePanel/Buttons/Video",
    }
    buttons = obj("Buttons", [rect(**FULL), SAFE_AREA], [
        button("Previous", "\u25c0", (556, 0), (64, 64), press("Previous"), PANEL_EDGE,
               anchor=(0, 0.5), pivot=(0, 0.5), font=30),
        button("Next", "\u25b6", (-24, 0), (64, 64), press("Next"), PANEL_EDGE, anchor=(1, 0.5),
               pivot=(1, 0.5), font=30),
        button("Buy", "BUY", (-40, -130), (240, 76), press("Buy"), GREEN, anchor=(1, 1),
               pivot=(1, 1), font=34, active=False),
        button("Equipe", "EQUIP", (-40, -130), (240, 76), press("Equipe"), BLUE, anchor=(1, 1),
               pivot=(1, 1), font=34, active=False),
        obj("Equipped", [rect((-40, -130), (240, 76), anchor=(1, 1), pivot=(1, 1)),
                         image([0.09, 0.3, 0.24, 1])],
            [fill_label("\u2713 EQUIPPED", size=30, bold=True, color=GREEN)], active=False),
        below_banner(button("Back", "BACK", (90, 120), (160, 56), press("Back"), PANEL_EDGE,
                            anchor=(0, 0), pivot=(0, 0), font=24), whole_step=True),
        button("Proceed", "PLAY", (-40, -40), (240, 76), press("Proceed"), RED, anchor=(1, 1),
               pivot=(1, 1), font=34),
        below_banner(button("Video", "FREE CASH", (-40, 110), (220, 56), press("Video"), BLUE,
                            anchor=(1, 0), pivot=(1, 0), font=24), whole_step=True),
    ])
    top = obj("TopBar", [rect((0, 0), (0, 96), stretch=((0, 0), (1, 0)), pivot=(0.5, 0)),
                         image([0.08, 0.1, 0.15, 0.85], "Rectangle"), {"type": "BannerClearance"}], [
        label("Title", "ITEM STORE", (90, 0), (400, 96), anchor=(0, 0.5), pivot=(0, 0.5), size=48,
              bold=True, align="Left"),
        coin((-250, 0), (1, 0.5)),
        obj("Cash", [rect((-40, 0), (190, 60), anchor=(1, 0.5), pivot=(1, 0.5)),
                     text("0", size=36, bold=True, color=AMBER, align="Left")]),
    ])
    return obj("StorePanel", [rect(**FULL), component], [
        obj("Shade", [rect((0, 0), (540, 0), stretch=((0, 0), (0, 1)), pivot=(0, 0.5)),
                      image([0.08, 0.1, 0.15, 0.8], "Rectangle")]),
        top,
        below_banner(obj("Cards", [rect(**FULL)], cards), whole_step=True),
        below_banner(obj("Properties", [rect((60, 440), (420, 190), anchor=(0, 0), pivot=(0, 0)), image(PANEL)],
            [property_row("Power", "POWER", 20), property_row("Range", "RANGE", 75),
             property_row("Reload", "RELOAD", 130)]), whole_step=True),
        buttons,
        modal("NotEnoughCash", "NOT ENOUGH CASH", "Complete more levels to earn cash.",
              dialog_buttons([("Ok", "OK", binding(ps, "OKButton"), GREEN)]), size=(600, 300)),
        modal("ConfirmBuy", "BUY THIS ITEM?", "The price comes out of your cash.",
              dialog_buttons([("Yes", "YES", binding(ps, "YNButton", "Yes"), GREEN),
                              ("No", "NO", binding(ps, "YNButton", "No"), PANEL_EDGE)]),
              size=(560, 300)),
    ], active=False)


# The garage bay's hall: the back wall stands behind the trucks, the front wall with its doors
# behind the menu's camera, the side walls beyond what the camera sees at any screen shape.
BAY_BACK_Z = -9.0
BAY_FRONT_Z = 20.0
BAY_WALL_HEIGHT = 12.0
WALL = "#5a2f2f"


def bay_walls(centre, width):
    """The hall's four walls, solid for whoever walks the bay, each with the amber stripe."""
    depth = BAY_FRONT_Z - BAY_BACK_Z
    middle_z = (BAY_BACK_Z + BAY_FRONT_Z) / 2
    h = BAY_WALL_HEIGHT
    left, right = centre - width / 2, centre + width / 2
    walls = [
        part("BackWall", (centre, h / 2, BAY_BACK_Z), (width, h, 0.5), WALL, collider=True),
        part("WallStripe", (centre, 3, BAY_BACK_Z + 0.3), (width, 0.6, 0.1), AMBER),
        part("FrontWall", (centre, h / 2, BAY_FRONT_Z), (width, h, 0.5), WALL, collider=True),
        part("FrontStripe", (centre, 3, BAY_FRONT_Z - 0.3), (width, 0.6, 0.1), AMBER),
    ]
    for name, x, inward in (("LeftWall", left, 1), ("RightWall", right, -1)):
        walls.append(part(name, (x, h / 2, middle_z), (0.5, h, depth), WALL, collider=True))
        walls.append(part(name.replace("Wall", "Stripe"), (x + 0.3 * inward, 3, middle_z),
                          (0.1, 0.6, depth), AMBER))
    # The roof and its girders sit above what the garage's camera sees; a walker looking up
    # sees them.
    walls.append(part("Roof", (centre, h + 0.25, middle_z), (width, 0.5, depth), "#2a2d33"))
    span = int(width // 12)
    for k in range(span + 1):
        x = left + k * width / span
        walls.append(part(f"Girder{k}", (x, h - 0.4, middle_z), (0.4, 0.8, depth), "#3a3f48"))
    return walls


def roller_door(i, x):
    """A closed roller door in the front wall, facing bay `i`: grey slats in a dark frame."""
    z = BAY_FRONT_Z - 0.3
    slats = [part(f"Slat{k}", (0, 0.4 + k * 0.8, 0), (9.6, 0.1, 0.05), "#6b7079")
             for k in range(8)]
    return obj(f"Door{i}", None, [
        part("Frame", (0, 3.25, 0.05), (10.6, 6.5, 0.05), "#2a2d33"),
        part("Shutter", (0, 3.2, 0), (9.6, 6.4, 0.05), "#8a9099"),
    ] + slats, position=[x, 0, z])


def walker():
    """The player on foot, for the walk about the bay: a capsule that walks on the floor and
    bumps into walls and trucks, with the eyes (the walk's camera) at a person's height and
    footsteps on the concrete."""
    pad = "MenuCanvas/WalkPanel/Controls/StickPad"
    eyes = obj("Head", [{"type": "Camera", "fieldOfView": 62, "nearPlane": 0.1, "clearMode": "Sky",
                         "skyTop": "#1d2a44", "skyHorizon": "#54607a", "skyGround": "#2a2d33"}],
               tag="MainCamera", position=[0, 1.65, 0])
    return obj("Walker", [
        {"type": "CharacterMover", "radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]},
        {"type": "CharacterControl", "head": "GarageBay/Walker/Head", "walkSpeed": 3.5,
         "footsteps": "GarageBay/Walker:SoundSource"},
        sound("footstep", volume=0.7),
        {"type": "MobileControl", "stickPad": pad, "stickBase": pad + "/Ring",
         "stickKnob": pad + "/Ring/Knob", "lookPad": "MenuCanvas/WalkPanel/LookPad"},
    ], [eyes], active=False, position=[0, 0, 8])


def garage_bay():
    """The 3D garage behind the menu: floor, walls, the trucks in a row, lights, and the
    player on foot for the walk about it."""
    length = TRUCK_SPACING * (len(TRUCKS) + 1)
    centre = TRUCK_SPACING * (len(TRUCKS) - 1) / 2
    width = length + 40
    bay = [part("Floor", (centre, -0.05, (BAY_BACK_Z + BAY_FRONT_Z) / 2),
                (width, 0.1, BAY_FRONT_Z - BAY_BACK_Z + 2), "#3b3f47", collider=True)]
    bay += bay_walls(centre, width)
    for i in range(len(TRUCKS)):
        x = i * TRUCK_SPACING
        bay.append(part(f"Bay{i}", (x, 0.01, 0), (12, 0.02, 6), "#4a4f59"))
        bay.append(obj(f"Lamp{i}", [{"type": "Light", "kind": "Point", "color": "#ffd9a8",
                                     "intensity": 1.4, "range": 18}], position=[x, 8, 4], children=[
            # The lamp's shade on its cable from the roof.
            part("Shade", (0, 0.2, 0), (1.6, 0.25, 0.7), "#d9c9a8", emission=[0.9, 0.8, 0.6]),
            part("Cable", (0, 2.15, 0), (0.05, 3.7, 0.05), "#15171b"),
        ]))
        bay.append(roller_door(i, x))
    trucks = [truck_model(f"Truck{i}", (i * TRUCK_SPACING, 0, 0), colour, i)
              for i, (_, colour, _, _) in enumerate(TRUCKS)]
    # A call going out somewhere in the city: the siren sounds 5 s in, then every 15 s.
    siren = obj("DistantSiren", [sound("siren", volume=0.25), {"type": "Invoke"}])
    return obj("GarageBay", None, bay + trucks + [siren, walker()])


GARAGE_VIEW = ["MenuCanvas/GaragePanel/TopBar", "MenuCanvas/GaragePanel/Info",
               "MenuCanvas/GaragePanel/Hud", "StoreCamera"]
# The keys' reminder hides itself after a while; each walk shows it again.
WALKING = ["MenuCanvas/WalkPanel", "MenuCanvas/WalkPanel/Controls/KeysHint", "GarageBay/Walker"]


def main_menu_scene():
    sources = obj("Sounds", None, [
        obj("Music", [sound("menu_music", "Music", loop=True)]),
    ])
    controller = {
        "type": "MainMenuController",
        "ExitPanel": "MenuCanvas/ExitPanel", "PrivacyPanel": "MenuCanvas/PrivacyPanel",
        "SettingsPanel": "MenuCanvas/SettingsPanel",
        "MusicToggle": "MenuCanvas/SettingsPanel/Card/Music/Toggle:Toggle",
        "SoundToggle": "MenuCanvas/SettingsPanel/Card/Sound/Toggle:Toggle",
        "VibrationToggle": "MenuCanvas/SettingsPanel/Card/Vibration/Toggle:Toggle",
        "LoadingTitile": "MenuCanvas/LoadingPanel/Title:Image",
        "LoadingAd": "loading_ad",
        "MainMenu": ["MenuCanvas/MainScreen"],
        "LevelSelection": ["MenuCanvas/LevelScreen"],
        "BgmSFX": "Sounds/Music:SoundSource",
        "Loading": "MenuCanvas/LoadingPanel",
    }
    levels = {
        "type": "levelManager",
        "levelButton": [f"MenuCanvas/LevelScreen/Levels/Level{i}:Button" for i in range(1, 11)],
        "NextBtn": "MenuCanvas/LevelScreen/Next:Button",
        "Interactable": "MenuCanvas/LevelScreen/Hint",
        "LockedNotice": "MenuCanvas/LevelScreen/LockedNotice:Text",
    }
    main = "MenuCanvas/MainScreen"
    switches = obj("Switches", None, [
        switch("ToGarage", [main], ["MenuCanvas/GaragePanel"]),
        switch("GarageToMenu", ["MenuCanvas/GaragePanel"], [main]),
        switch("ToStore", [main], ["MenuCanvas/StorePanel", "StoreCamera/StoreModels"]),
        switch("SelectTruck", [], ["MenuCanvas/GaragePanel/Hud/Play"], binding(GARAGE, "Select")),
        switch("GarageToLevels", ["MenuCanvas/GaragePanel"], [], binding(MENU, "MainToLevelsNext")),
        switch("RewardSeen", ["MenuCanvas/GaragePanel/Rewarded"], []),
        switch("ToControls", [], ["MenuCanvas/ControlsPanel"]),
        # On foot: the garage's buttons and its camera make way for the walker's eyes and pads.
        switch("ToWalk", GARAGE_VIEW, WALKING,
               binding("/GarageBay/Walker:CharacterControl", "StepOutOf", {"object": "StoreCamera"})),
        switch("WalkToGarage", WALKING, GARAGE_VIEW),
    ])
    camera = obj("StoreCamera", [{"type": "Camera", "fieldOfView": 55, "narrowestAspect": 1.778, "clearMode": "Sky",
                                  "skyTop": "#1d2a44", "skyHorizon": "#54607a", "skyGround": "#2a2d33"}],
                 [obj("StoreModels", None, [
                     # A stage of its own in front of the camera hides the garage bay.
                     part("Backdrop", (2.6, 2, -10), (30, 14, 0.1), "#1b2230"),
                     part("Stage", (2.6, -1.05, -5.2), (30, 0.1, 9.6), "#252d3d"),
                     part("Pedestal", (STORE_MODEL_X, -0.8, -6), (1.9, 0.4, 1.9), "#3a4357", "Cylinder"),
                     part("Rim", (STORE_MODEL_X, -0.92, -6), (2.0, 0.08, 2.0), AMBER, "Cylinder"),
                 ] + [item_model(i, it[2]) for i, it in enumerate(ITEMS)], active=False)],
                 tag="MainCamera", position=[-7.0, 4.12, 14.67], rotation=[-12, 0, 0])
    ui = canvas("MenuCanvas", [
        main_screen(), level_screen(), garage_panel(), walk_panel(), store_panel(), settings_panel(),
        controls_panel(), privacy_panel(), consent_panel(), exit_panel(), loading_panel(),
    ], components=[{"type": "SafeAreaDetection"}])
    # The consent panel waits behind the privacy panel; its Experience sits on its own object.
    return {
        "settings": {
            "links": LINKS,
            "ambient": [0.36, 0.38, 0.44],
            "sun": {"direction": [-0.3, -1.0, -0.5], "color": [1.0, 0.94, 0.85], "intensity": 0.9},
        },
        "objects": [
            *adsgen.ad_services(),
            obj("Menu", [controller, levels]),
            # A level left from its pause dialog must not leave the menu standing still.
            obj("TimeScale", [{"type": "AutoTimeScale", "TimeScale": 1}]),
            obj("Consent", [{"type": "Experience", "panel": "MenuCanvas/ConsentPanel"},
                            {"type": "DialogQueue",
                             "dialogs": ["MenuCanvas/PrivacyPanel", "MenuCanvas/ConsentPanel"]}]),
            sources, switches, camera, garage_bay(), ui, adsgen.ad_test_panel(),
        ],
    }


def level_selection_scene():
    return {"objects": [
        obj("Camera", [{"type": "Camera", "clearMode": "Color", "clearColor": NIGHT}], tag="MainCamera"),
        obj("Entry", [{"type": "LevelSelectionEntry"}]),
    ]}


# ----------------------------------------------------------------------------------------------
# Load failed: shown when a screen cannot be loaded during the run, then back to the main menu
# (the scene at build position 1) after 2 s. It sets the clock running, so a load that failed
# from a paused level still gets back.

def load_failed_scene():
    card = obj("Card", [rect((0, 0), (640, 300)), image(PANEL)], [
        label("Title", "SORRY!", (0, 40), (580, 60), anchor=(0.5, 0), size=44, bold=True, color=AMBER),
        label("Body", "That screen could not be loaded.", (0, -10), (580, 44), size=28, color=TEXT),
        label("Back", "Taking you back to the main menu\u2026", (0, -50), (580, 40), anchor=(0.5, 1),
              size=24, color=MUTED),
    ])
    return {"objects": [
        obj("Camera", [{"type": "Camera", "clearMode": "Color", "clearColor": NIGHT}], tag="MainCamera"),
        obj("Clock", [{"type": "AutoTimeScale", "TimeScale": 1}]),
        obj("BackToMenu", [{"type": "Testing"}]),
        canvas("NoticeCanvas", [background(), card]),
    ]}


# ----------------------------------------------------------------------------------------------
# The loading panel's online picture: a 480x120 banner of flames on red, as a PNG.

def picture(width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))
    return png.encode(width, height, rows)


def banner_pixel(x, y):
    import math
    w, h = 480, 120
    t = y / h
    flame = 0.5 + 0.5 * math.sin(x / 17.0) * math.cos(x / 41.0)
    tongue = h * (0.35 + 0.45 * flame)
    if h - y < tongue:
        heat = (h - y) / tongue
        r, g, b = 255, int(90 + 150 * (1 - heat)), int(30 * (1 - heat))
    else:
        r, g, b = int(150 + 60 * t), int(20 + 20 * t), int(40 + 10 * t)
    edge = min(x, y, w - 1 - x, h - 1 - y)
    a = 255 if edge >= 3 else 120 + 45 * edge
    return (r, g, b, a)


def generate(out):
    header = "// Generated by tools/content/frontgen.py; edit the script, not this file.\n"
    out.json("scenes/Splash.json", splash_scene(), header)
    out.json("scenes/MainMenu.json", main_menu_scene(), header)
    out.json("scenes/LevelSelection.json", level_selection_scene(), header)
    out.json("scenes/LoadFailed.json", load_failed_scene(), header)
    out.bytes("ui/loading_ad.png", picture(480, 120, banner_pixel))
