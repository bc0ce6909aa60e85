"""The first-run demo of the gameplay scene (content/templates/DemoGame.json): a short guided
drive out of the fire station with its own HUD, the tap button that starts the engine, the
lesson pages (each action lesson moves on once the player has done it), the yellow zone with
its "here you go", the camera-swipe lesson and the popup whose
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

# (title, text, what the player does to move on by himself; NEXT always does)
PAGE_TEXTS = [
    ("1 / 7  DRIVE", "Tap START THE ENGINE, then hold \u25b2 GO, W or the up arrow to drive forward.",
     "Drive"),
    ("2 / 7  STEER", "Turn the wheel, or hold A and D (the left and right arrows) to steer.", "Steer"),
    ("3 / 7  BRAKE", "\u25bc BRAKE, S or the down arrow slows the truck; held while standing, it reverses.",
     "Brake"),
    ("4 / 7  PARK", "At every fire, stop in its yellow zone and stand still: the bar fills and the truck "
                    "parks itself. Try it in the zone ahead.", "StopInZone"),
    ("5 / 7  AIM", "Parked at a fire, turn the water cannon onto the flames: drag across the aiming pad at "
                   "the bottom, or hold Q and E. Keep the jet on each fire until it is out.", "Read"),
    ("6 / 7  HEARTS", "Barriers, burning debris, fuel spills and oncoming traffic cost a heart \u2665. Lose "
                      "all three, or run out of time, and the level is lost.", "Read"),
    ("7 / 7  RESET AND VIEWS", "Stuck? RESET (when the truck is slow) puts it back on the road. Press C or "
                               "VIEW to change the view, and H to switch the siren between wail and yelp.",
     "Read"),
]


def page(index, title, body, action):
    last = index == len(PAGE_TEXTS) - 1
    out = panel(f"Page{index + 1}", stretch(), CARD, active=False, children=[
        label("Title", title, layout(18, 12, 380, 30, anchor=(0, 0)), 22, YELLOW, bold=True, align="Left"),
        label("Text", body, layout(18, 48, 384, 110, anchor=(0, 0)), 20, "#ffffff", align="Left", valign="Top"),
        button("Next", layout(-16, -14, 150, 50, anchor=(1, 1)), "GOT IT" if last else "NEXT",
               binding(PAGES, "OnDemo"), GREEN, 22),
    ])
    if action != "Read":
        out["components"].append({"type": "LessonPage", "action": action, "Pages": PAGES, "Truck": TRUCK,
                                  "Zone": DRIVE})
    return out


def pages():
    return ui("Pages", layout(20, 140, 420, 230, anchor=(0, 0)), active=False,
              children=[page(i, title, body, action) for i, (title, body, action) in enumerate(PAGE_TEXTS)])


def camera_swipe():
    """Up once the truck stands in the ring: drags anywhere on the screen swing the view."""
    bar = panel("Bar", layout(0, 112, 460, 22, anchor=(0.5, 0)), "#0f1521e0", [
        ui("Fill", stretch(3), [image(YELLOW, fill={"fillMethod": "Horizontal", "fillAmount": 0}, hit=False)]),
    ])
    card = panel("Card", layout(0, -40, 620, 210, anchor=(0.5, 1)), PANEL, [
        label("Title", "\u25c0  SWIPE TO LOOK AROUND  \u25b6", layout(0, 14, 580, 34, anchor=(0.5, 0)), 26, YELLOW,
              bold=True),
        label("Text", "Drag across the screen, or hold Q and E,\nto swing the view round your truck.",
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
        # Where the GO pedal comes up once the engine runs, clear of the truck.
        button("TapBtn", layout(-30, -30, 330, 96, anchor=(1, 1)), "\u25b6  START THE ENGINE",
               binding(DRIVE, "TapToDrive"), ORANGE, 28, active=False),
        hud.hidden_after(panel("HereYouGo", layout(0, 140, 460, 84, anchor=(0.5, 0)), "#2fb35ae6", [
            label("Text", "HERE YOU GO!", stretch(), 46, "#ffffff", bold=True)], active=False), 2.5),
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
    """A yellow zone on the road painted as the levels' parking zones are; standing still in it
    ends the drive."""
    along, across = 16.0, 5.6
    posts = [shape(f"Post{i}", (x * across / 2, 0.6, z * along / 2), (0.25, 1.2, 0.25), YELLOW, "Cylinder",
                   emission="#806000")
             for i, (x, z) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)))]
    return obj(GOAL, GOAL_POINT, components=[
        box_collider((across, 3.0, along), (0, 1.5, 0), trigger=True),
        {"type": "DemoDrive", "Truck": TRUCK, "TapBtn": PATHS["tap"], "Controls": PATHS["controls"],
         "HereYouGo": PATHS["here_you_go"], "CameraSwipePanel": PATHS["swipe"], "Pages": PATHS["pages"],
         "Objective": PATHS["objective"] + ":Text"},
    ], children=[
        shape("Floor", (0, 0.03, 0), (across, 0.03, along), "#ffcf1a66", blend="Alpha", emission="#3a2e00"),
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
        # Near the zone the arrow over the cab would hide it: it steps aside once the zone is plain ahead.
        "Arrow": {"ArrowFocus": {"target": GOAL, "hideWithin": 30}},
        "Body": {"MeshRenderer": {"material": {"color": "#f2b705"}}},
        "Cab": {"MeshRenderer": {"material": {"color": "#d99f00"}}},
    })
    camera = obj("Camera", (START[0], 5.5, START[1] + 11), tag="MainCamera", components=[
        {"type": "Camera", "fieldOfView": 60, "farPlane": 700, "depth": 1},
        {"type": "DriveCamera", "target": TRUCK, "distance": 11, "height": 5.5, "lookHeight": 1.0, "lookAhead": 7},
    ])
    return obj("DemoGame", comment="Generated by tools/content/gameplaygen.py: the first-run demo.",
               children=[controller(), truck, camera, goal(), hud.drive_canvas(views=False), demo_hud(), popup()])
