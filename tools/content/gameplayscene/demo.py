"""The first-run demo of the gameplay scene (content/templates/DemoGame.json): a short guided
drive out of the fire station with its own HUD, the tap button that starts the engine, three
lesson pages, the goal ring with its "here you go", the camera-swipe lesson and the popup whose
next button goes on to the game and whose retry plays the demo again.

Paths inside are from the demo's own root (the template's)."""
from . import hud, levels
from .hud import BLUE, CARD, DIM, GREEN, GREY, MUTED, ORANGE, PANEL, YELLOW
from ..objects import (binding, box_collider, button, canvas, image, instance, label, layout, obj, panel, shape,
                       stretch, ui)

CONTROLLER = "Controller"
DEMO_CONTROLLER = CONTROLLER + ":DemoController"
PAGES = CONTROLLER + ":Demo"
TRAILER = CONTROLLER + ":RewardedVideo"
GOAL = "Goal"
DRIVE = GOAL + ":DemoDrive"
TRUCK = "DemoTruck"

HUD_ROOT = "Hud/Screen"
PATHS = {
    "hud": HUD_ROOT,
    "objective": HUD_ROOT + "/Objective/Text",
    "tap": HUD_ROOT + "/TapBtn",
    "here_you_go": HUD_ROOT + "/HereYouGo",
    "swipe": HUD_ROOT + "/CameraSwipe",
    "swipe_progress": HUD_ROOT + "/CameraSwipe/Card/Bar/Fill",
    "pages": HUD_ROOT + "/Pages",
    "popup": "Popup/Panel",
    "controls": "DriveCanvas",
}

# Straight ahead of the first bay, down the station's road.
START = levels.STATION_BAYS[0]
GOAL_POINT = (START[0], 0.0, START[1] - 56.0)

PAGE_TEXTS = [
    ("1 / 3  DRIVE", "Hold \u25b2 GO, W or the up arrow to drive forward."),
    ("2 / 3  STEER", "Turn the wheel, or hold A and D (the left and right arrows) to steer."),
    ("3 / 3  BRAKE", "\u25bc BRAKE, S or the down arrow slows the truck; held while standing, it reverses."),
]


def page(index, title, body):
    last = index == len(PAGE_TEXTS) - 1
    return panel(f"Page{index + 1}", stretch(), CARD, active=False, children=[
        label("Title", title, layout(18, 12, 360, 30, anchor=(0, 0)), 22, YELLOW, bold=True, align="Left"),
        label("Text", body, layout(18, 48, 364, 84, anchor=(0, 0)), 21, "#ffffff", align="Left", valign="Top"),
        button("Next", layout(-16, -14, 150, 50, anchor=(1, 1)), "GOT IT" if last else "NEXT",
               binding(PAGES, "OnDemo"), GREEN, 22),
    ])


def pages():
    return ui("Pages", layout(20, 150, 400, 200, anchor=(0, 0)), active=False,
              children=[page(i, title, body) for i, (title, body) in enumerate(PAGE_TEXTS)])


def camera_swipe():
    """Up once the truck stands in the ring: drags anywhere on the screen swing the view."""
    bar = panel("Bar", layout(0, 112, 460, 22, anchor=(0.5, 0)), "#0f1521e0", [
        ui("Fill", stretch(3), [image(YELLOW, fill={"fillMethod": "Horizontal", "fillAmount": 0}, hit=False)]),
    ])
    card = panel("Card", layout(0, -40, 620, 210, anchor=(0.5, 1)), PANEL, [
        label("Title", "\u25c0  SWIPE TO LOOK AROUND  \u25b6", layout(0, 14, 580, 34, anchor=(0.5, 0)), 26, YELLOW,
              bold=True),
        label("Text", "Drag across the screen, or hold the left and right arrows,\nto swing the view round your truck.",
              layout(0, 56, 580, 52, anchor=(0.5, 0)), 20, "#ffffff"),
        bar,
        button("Skip", layout(0, -12, 150, 44, anchor=(0.5, 1)), "SKIP", binding(DEMO_CONTROLLER, "HereYouGoCall"),
               GREY, 20),
    ])
    return ui("CameraSwipe", stretch(), [image("#00000000"), {
        "type": "CameraSwipeLesson", "Camera": "Camera", "Target": TRUCK,
        "Progress": PATHS["swipe_progress"] + ":Image"}], [card], active=False)


def demo_hud():
    """The demo's HUD: what to do now, the pages, the tap button, "here you go", the lesson."""
    screen = ui("Screen", stretch(), active=False, children=[
        panel("Title", layout(0, 16, 300, 48, anchor=(0.5, 0)), "#ff7a12e6", [
            label("Text", "FIRST DRIVE", stretch(), 28, "#ffffff", bold=True)]),
        panel("Objective", layout(0, 72, 720, 48, anchor=(0.5, 0)), PANEL, [
            label("Text", "", stretch(), 24, "#ffffff", bold=True)]),
        pages(),
        button("TapBtn", layout(0, 110, 360, 96), "\u25b6  TAP TO DRIVE", binding(DRIVE, "TapToDrive"), ORANGE, 34,
               active=False),
        panel("HereYouGo", layout(0, 140, 460, 84, anchor=(0.5, 0)), "#2fb35ae6", [
            label("Text", "HERE YOU GO!", stretch(), 46, "#ffffff", bold=True)], active=False),
        camera_swipe(),
    ])
    return canvas("Hud", 10, [screen])


def popup():
    card = panel("Card", layout(0, 0, 640, 380), CARD, [
        label("Heading", "DEMO COMPLETE!", layout(0, 28, 600, 50, anchor=(0.5, 0)), 40, YELLOW, bold=True),
        label("Text", "You are ready for your first call.\nNext takes you to the station's first emergency.",
              layout(0, 100, 580, 80, anchor=(0.5, 0)), 24, "#ffffff"),
        button("Trailer", layout(0, 196, 300, 52, anchor=(0.5, 0)), "\u25b6 WATCH THE TRAILER",
               binding(TRAILER, "ShowRewardedAd"), BLUE, 22),
        button("Retry", layout(-100, -34, 180, 64, anchor=(0.5, 1)), "RETRY", binding(DEMO_CONTROLLER, "RetryBtn"),
               ORANGE, 26),
        button("Next", layout(100, -34, 180, 64, anchor=(0.5, 1)), "NEXT", binding(DEMO_CONTROLLER, "NextBtn"),
               GREEN, 26),
    ])
    return canvas("Popup", 30, [ui("Panel", stretch(), [image(DIM)], [card], active=False)])


def goal():
    """A glowing ring on the road; rolling into it ends the drive."""
    posts = [shape(f"Post{i}", (x, 1.5, z), (0.4, 3.0, 0.4), YELLOW, emission="#6a5200")
             for i, (x, z) in enumerate(((-3.2, -3.2), (3.2, -3.2), (-3.2, 3.2), (3.2, 3.2)))]
    return obj(GOAL, GOAL_POINT, components=[
        box_collider((6.0, 3.0, 6.0), (0, 1.5, 0), trigger=True),
        {"type": "DemoDrive", "Truck": TRUCK, "TapBtn": PATHS["tap"], "Controls": PATHS["controls"],
         "HereYouGo": PATHS["here_you_go"], "CameraSwipePanel": PATHS["swipe"],
         "Objective": PATHS["objective"] + ":Text"},
    ], children=[
        shape("Ring", (0, 0.04, 0), (7.0, 0.04, 7.0), "#ffcf1a88", "Cylinder", emission="#806000", blend="Alpha"),
        shape("Centre", (0, 0.05, 0), (4.6, 0.04, 4.6), "#3a3d42", "Cylinder"),
    ] + posts)


def controller():
    return obj(CONTROLLER, components=[
        {"type": "DemoController", "Hud": PATHS["hud"], "TapBtn": PATHS["tap"], "HereYouGo": PATHS["here_you_go"],
         "DemoConmpletePop": PATHS["popup"], "CameraSwipePanel": PATHS["swipe"]},
        # The demo's driving prompts, for whoever reads the scene: the tap button, what the drive is for
        # (release and stop in the ring) and "here you go".
        {"type": "Tutorial", "tapToRace": PATHS["tap"], "ReleaseToStop": PATHS["objective"],
         "HereYouGo": PATHS["here_you_go"]},
        {"type": "Demo", "DemoObj": PATHS["pages"],
         "DemoList": [f"{PATHS['pages']}/Page{i + 1}" for i in range(len(PAGE_TEXTS))]},
        # The trailer on the popup: a rewarded house ad that only plays, it pays nothing.
        {"type": "RewardedVideo", "activeScene": "Gameplay"},
    ])


def demo_game():
    truck = instance("FireTruck", TRUCK, (START[0], 0.1, START[1]), overrides={
        "": {"CheckTriggers": {"enabled": False}},
        "Arrow": {"ArrowFocus": {"target": GOAL}},
        "Body": {"MeshRenderer": {"material": {"color": "#f2b705"}}},
        "Cab": {"MeshRenderer": {"material": {"color": "#d99f00"}}},
    })
    camera = obj("Camera", (START[0], 5.5, START[1] + 11), tag="MainCamera", components=[
        {"type": "Camera", "fieldOfView": 60, "farPlane": 700, "depth": 1},
        {"type": "DriveCamera", "target": TRUCK, "distance": 11, "height": 5.5, "lookHeight": 1.0, "lookAhead": 7},
    ])
    return obj("DemoGame", comment="Generated by tools/content/gameplaygen.py: the first-run demo.",
               children=[controller(), truck, camera, goal(), hud.drive_canvas(), demo_hud(), popup()])
