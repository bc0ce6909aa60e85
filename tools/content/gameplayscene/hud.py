"""The gameplay scene's screens that every level shares: the driving HUD, the on-screen driving
controls, the dialogs (pause, outcomes, settings, rating, rewarded video, tips) and the loading
panel. Paths of what the controller and the levels point at are kept in PATHS."""
from . import pictures
from ..objects import (backdrop, binding, button, canvas, image, label, layout, obj, panel, sound, stretch, text, ui)

PANEL = "#141b29e0"
CARD = "#1e2738f2"
DIM = "#000000a8"
ORANGE = "#ff7a12"
YELLOW = "#ffcf1a"
RED = "#e23b2e"
GREEN = "#2fb35a"
BLUE = "#2f7bd6"
GREY = "#4b5568"
MUTED = "#aeb8cc"

GM = "GameManager:gameManager"

PATHS = {
    "hud": "HUD",
    "clock_panel": "HUD/Clock",
    "clock_background": "HUD/Clock/Background",
    "clock_text": "HUD/Clock/Background/TimeBox/Time",
    "time_alarm": "HUD/TimeAlarm",
    "coins_text": "HUD/Coins/Count",
    "hearts": ["HUD/Hearts/Heart3", "HUD/Hearts/Heart2", "HUD/Hearts/Heart1"],
    "get_life": "HUD/Hearts/LastHeart",
    "watch_video": "HUD/Hearts/WatchVideo",
    "pause_button": "HUD/PauseButton",
    "settings_button": "HUD/SettingsButton",
    "reset_button": "HUD/ResetButton",
    "next_wave": "HUD/NextWave",
    "wave_kills": "HUD/NextWave/Kills",
    "ammo_reward": "HUD/AmmoReward",
    "drive_canvas": "DriveCanvas",
    "controls": "DriveCanvas/Controls",
    "view_button": "DriveCanvas/Controls/View",
    "view_name": "DriveCanvas/ViewName",
    "dialogs": ["Dialogs/Pause", "Dialogs/LevelComplete", "Dialogs/LastLevelComplete",
                "Dialogs/LevelFailed", "Dialogs/Settings"],
    "total_cash": "Dialogs/LevelComplete/Card/Cash/Amount",
    "time_left": "Dialogs/LevelComplete/Card/TimeLeft",
    "failed_title": "Dialogs/LevelFailed/Card/Title",
    "failed_reason": "Dialogs/LevelFailed/Card/Hint",
    "music_toggle": "Dialogs/Settings/Card/Music/Switch",
    "sound_toggle": "Dialogs/Settings/Card/Sound/Switch",
    "vibration_toggle": "Dialogs/Settings/Card/Vibration/Switch",
    "mode_steer": "Dialogs/Settings/Card/Modes/Steer",
    "mode_tilt": "Dialogs/Settings/Card/Modes/Tilt",
    "mode_buttons": "Dialogs/Settings/Card/Modes/Buttons",
    "objective": "Dialogs/Objective",
    "objective_text": "Dialogs/Objective/Card/Text",
    "rate_us": "Dialogs/RateUs",
    "rate_popup": "Dialogs/RateUs/Popup",
    "permission": "Dialogs/WatchVideo",
    "check_internet": "Dialogs/NoVideo",
    "rewarded": "Dialogs/Rewarded",
    "aim_pad": "Aiming/AimPad",
    "loading": "Loading/Panel",
    "loading_title": "Loading/Panel/Title",
}

# The cannon view's cross-hair, where the sight's ray (templates.SIGHT_PITCH) meets the screen:
# tan(18) / tan(27.5) of the way from the middle to the top, for the camera's 55 degree view,
# which leaves it clear below the clock.
CROSSHAIR_FROM_TOP = 135  # reference pixels (the canvas keeps 720 high)
CROSSHAIR = PATHS["aim_pad"] + "/CrossHair"


def crosshair(pad_top_from_screen_top):
    """A ring with a dot, laid out from the aiming pad's top edge to its place on screen."""
    ring = [ui(f"Tick{i}", layout(dx, dy, w, h), [image("#ffffff", hit=False)])
            for i, (dx, dy, w, h) in enumerate(((0, -22, 3, 14), (0, 22, 3, 14), (-22, 0, 14, 3), (22, 0, 14, 3)))]
    return ui("CrossHair", layout(0, CROSSHAIR_FROM_TOP - pad_top_from_screen_top, 40, 40, anchor=(0.5, 0),
                                  pivot=(0.5, 0.5)),
              [image("#ffffff", "Circle", hit=False)], ring + [
                  ui("Hole", layout(0, 0, 30, 30), [image("#00000000", "Circle", hit=False)]),
                  ui("Dot", layout(0, 0, 6, 6), [image("#ffffff", "Circle", hit=False)])])


def gm(op, arg=None):
    return binding(GM, op, arg)


def icon_button(name, rect, caption, op, colour, size=26, **kw):
    return button(name, rect, caption, gm(op), colour, size, **kw)


# ---- the HUD -------------------------------------------------------------------------------

def hearts():
    """Right of the sound manager's button, which stays in the top-left corner on every screen."""
    icons = []
    for i in range(3):
        icons.append(ui(f"Heart{i + 1}", layout(i * 48, 16, 44, 40, anchor=(0, 0)),
                        [image(RED, "Heart", hit=False)]))
    return ui("Hearts", layout(84, 16, 260, 120, anchor=(0, 0)), children=icons + [
        ui("LastHeart", layout(0, 64, 200, 30, anchor=(0, 0)), active=False, components=[
            image("#00000000", hit=False), text("LAST HEART!", 22, YELLOW, bold=True, align="Left")]),
        button("WatchVideo", layout(150, 14, 100, 46, anchor=(0, 0)), "+3 \u2665", gm("WatchVideo"), BLUE, 22),
    ])


def clock():
    time_text = ui("Time", stretch(), [
        text("00:00:00", 34, "#ffffff", bold=True),
        {"type": "Animator", "comment": "The last ten seconds pulse the clock.",
         "defaultState": "Steady",
         "states": [
             {"name": "Steady", "clip": {"tracks": [
                 {"path": "", "property": "Scale", "keys": [{"time": 0, "value": [1, 1, 1]}]}]}},
             {"name": "Timer Txt Anim", "clip": {"loop": True, "tracks": [
                 {"path": "", "property": "Scale", "keys": [
                     {"time": 0, "value": [1, 1, 1]}, {"time": 0.25, "value": [1.25, 1.25, 1]},
                     {"time": 0.5, "value": [1, 1, 1]}]}]}},
         ]},
    ])
    background = panel("Background", stretch(), PANEL, [
        label("Caption", "TIME LEFT", layout(0, 4, 200, 16, anchor=(0.5, 0)), 13, MUTED, bold=True),
        ui("TimeBox", layout(0, 10, 200, 44, anchor=(0.5, 0.5)), children=[time_text]),
    ], active=False)
    return ui("Clock", layout(0, 14, 220, 74, anchor=(0.5, 0)), children=[background], active=False)


def hidden_after(notice, seconds):
    """A notice that hides itself `seconds` after each time it is shown."""
    notice["components"].append({"type": "SetActiveStatus", "activeStatus": "DeActive", "Delay": seconds})
    return notice


# The pause button and the pause card's resume report themselves to analytics (the P and Escape
# keys do not: they are no clicks).
REPORTS = "HUD:ReportEvents"


def hud():
    notice = "HUD/FireOut"
    return canvas("HUD", 10, safe_area=True, components=[
        {"type": "ReportEvents"},
        {"type": "FireOutNotice", "Notice": notice, "Count": f"{notice}/Count",
         "sound": "HUD/FireOutSound:SoundSource"},
        {"type": "SoundCaptions", "strip": "HUD/Captions", "label": "HUD/Captions/Text:Text"}],
                  children=[
        # What the sounds that matter say, for whoever plays without sound: under the clock and its
        # alarm, where the eye goes for the time.
        panel("Captions", layout(0, 142, 380, 34, anchor=(0.5, 0)), "#141b29d0", [
            label("Text", "", stretch(), 20, "#ffffff", bold=True)], active=False),
        hearts(),
        clock(),
        # The last ten seconds tick, and the alarm counts them down.
        ui("TimeAlarm", layout(0, 94, 380, 40, anchor=(0.5, 0)), [
            image("#b3261ee6", "RoundedRectangle"),
            {"type": "ClockTicks", "tick": "HUD/TimeAlarm/Tick:SoundSource", "label": "HUD/TimeAlarm/Text:Text"},
        ], [label("Text", "HURRY UP! UNDER 10 SECONDS", stretch(), 20, "#ffffff", bold=True),
            obj("Tick", components=[sound("clock_tick", 0.8)])], active=False),
        panel("Coins", layout(-170, 16, 150, 52, anchor=(1, 0)), PANEL, [
            ui("Icon", layout(12, 0, 34, 34, anchor=(0, 0.5)), [image("#ffc928", "Circle", hit=False)],
               [label("Sign", "$", stretch(), 22, "#7a5200", bold=True)]),
            label("Count", "0", layout(-14, 0, 90, 40, anchor=(1, 0.5)), 30, "#ffffff", bold=True, align="Right"),
        ]),
        icon_button("PauseButton", layout(-16, 16, 56, 56, anchor=(1, 0)), "II", "Pause", GREY, 26,
                    also=[binding(REPORTS, "PauseClicked")]),
        icon_button("SettingsButton", layout(-16, 80, 56, 56, anchor=(1, 0)), "\u2699", "Setting", GREY, 30),
        icon_button("ResetButton", layout(18, 150, 150, 52, anchor=(0, 0)), "\u21bb RESET", "ResetButton",
                    "#8a5cf6", 22),
        panel("NextWave", layout(0, 150, 420, 56, anchor=(0.5, 0)), "#2f7bd6e6", [
            label("Text", "NEXT WAVE INCOMING!", layout(0, -8, 400, 30), 24, "#ffffff", bold=True),
            label("Kills", "0 / 0", layout(0, 14, 400, 22), 18, "#dbe8ff"),
        ], active=False),
        # Each fire that goes out says so, and how many still burn: at the left, clear of the
        # cross-hair and the flames the cannon view looks at.
        obj("FireOutSound", components=[sound("fire_out", 0.8)]),
        panel("FireOut", layout(18, 150, 300, 78, anchor=(0, 0)), "#2fb35ae6", [
            label("Text", "FIRE OUT!", layout(0, 8, 280, 38, anchor=(0.5, 0)), 32, "#ffffff", bold=True),
            label("Count", "", layout(0, -6, 280, 24, anchor=(0.5, 1)), 19, "#e6ffec", bold=True),
        ], active=False),
        # A truck coming up to a turn board too fast to turn there is told so, for two seconds.
        hidden_after(panel("SlowForTurn", layout(0, 214, 460, 48, anchor=(0.5, 0)), "#e08a00e6", [
            label("Text", "SLOW DOWN: TURN AHEAD", stretch(), 26, "#ffffff", bold=True)], active=False), 2),
        # Shown for two seconds each time a third kill earns it.
        hidden_after(panel("AmmoReward", layout(0, 214, 320, 44, anchor=(0.5, 0)), "#2fb35ae6", [
            label("Text", "AMMO REWARD!", stretch(), 24, "#ffffff", bold=True)], active=False), 2),
    ])


GUIDE = "Guide"


def guide():
    """Over the target while it is in sight, else at the screen's edge pointing to it: an arrow
    with the distance to go, in every driving view. On the whole screen (the pointer keeps
    clear of the HUD by its own insets), under the HUD."""
    target = f"{GUIDE}/Target"
    return canvas(GUIDE, 9, [
        ui("Target", layout(0, 0, 10, 10, anchor=(0, 0), pivot=(0.5, 0.5)), [{
            "type": "TargetIndicator", "pointer": f"{target}/Pointer", "distance": f"{target}/Distance"}], [
            ui("Pointer", layout(0, 0, 50, 44), [image(YELLOW, "Arrow", hit=False)], scale=[0, 0, 1], children=[
                ui("Core", layout(-3, 0, 30, 24), [image(ORANGE, "Arrow", hit=False)])]),
            ui("Distance", layout(0, 0, 96, 30), [image("#141b29c8", "RoundedRectangle", hit=False),
                                                  text("", 20, "#ffffff", bold=True)], scale=[0, 0, 1]),
        ]),
    ])


# ---- the driving controls ------------------------------------------------------------------

def pad(name, rect, caption, colour, size=40):
    return ui(name, rect, [image(colour, "RoundedRectangle")],
              [label("Caption", caption, stretch(), size, "#ffffff", bold=True)])


def view_button():
    """Above the brake: cycles the driving views, as C does."""
    out = button("View", layout(-180, -165, 130, 56, anchor=(1, 1)), "VIEW",
                 binding(PATHS["view_button"] + ":ViewButton", "NextView"), "#4b5568", 26)
    out["components"].append({"type": "ViewButton"})
    return out


def drive_canvas(views=True):
    """views: the VIEW button and the view's name (the first-run demo has one view only)."""
    controls = ui("Controls", stretch(), children=[
        pad("Accelerate", layout(-30, -30, 130, 170, anchor=(1, 1)), "\u25b2\nGO", "#2fb35acc", 30),
        pad("Brake", layout(-180, -30, 130, 120, anchor=(1, 1)), "\u25bc\nBRAKE", "#e23b2ecc", 26),
    ] + ([view_button()] if views else []) + [
        ui("TouchButtons", stretch(), active=False, children=[
            pad("SteerLeft", layout(30, -30, 130, 130, anchor=(0, 1)), "\u25c0", "#4b5568cc", 56),
            pad("SteerRight", layout(180, -30, 130, 130, anchor=(0, 1)), "\u25b6", "#4b5568cc", 56),
        ]),
        ui("TiltControls", stretch(), active=False, children=[
            panel("Hint", layout(30, -30, 280, 70, anchor=(0, 1)), "#141b29b0", [
                label("Text", "TILT TO STEER", stretch(), 24, "#ffffff", bold=True)]),
        ]),
        ui("WheelControls", stretch(), children=[
            # Turned about its own centre, so it stays where it is drawn while it turns.
            ui("SteeringWheel", layout(145, -135, 210, 210, anchor=(0, 1), pivot=(0.5, 0.5)),
               [image("#dfe4ecd0", "Circle")], [
                ui("Hub", layout(0, 0, 150, 150), [image("#2b3242f0", "Circle", hit=False)]),
                ui("Spoke", layout(0, 0, 200, 22), [image("#dfe4ecd0", hit=False)]),
                ui("Top", layout(0, -88, 26, 26), [image(ORANGE, "Circle", hit=False)]),
            ]),
        ]),
    ])
    # The view chosen with C or VIEW, named for a moment.
    view_name = ui("ViewName", layout(0, 215, 360, 48, anchor=(0.5, 0)), [
        image("#000000a0", "RoundedRectangle", hit=False), text("", 26, "#ffffff", bold=True)], active=False)
    c = PATHS["controls"]
    return canvas("DriveCanvas", 5, [controls] + ([view_name] if views else []), safe_area=True, components=[{
        "type": "DriveCanvas",
        "touchButtons": c + "/TouchButtons", "tiltControls": c + "/TiltControls",
        "steeringWheelControls": c + "/WheelControls",
        "steerLeft": c + "/TouchButtons/SteerLeft", "steerRight": c + "/TouchButtons/SteerRight",
        "accelerate": c + "/Accelerate", "brake": c + "/Brake",
        "steeringWheel": c + "/WheelControls/SteeringWheel",
    }])


# ---- dialogs ---------------------------------------------------------------------------------

def dialog(name, title, title_colour, body, height=420, active=False, components=None, slide=None):
    """slide: the side the card slides in from each time the dialog opens (an outcome or a briefing)."""
    card = panel("Card", layout(0, 0, 600, height), CARD, [
        label("Heading", title, layout(0, 28, 560, 50, anchor=(0.5, 0)), 40, title_colour, bold=True),
    ] + body) if title else panel("Card", layout(0, 0, 600, height), CARD, body)
    if slide:
        card["components"].append({"type": "UI_SlideIn", "slideType": slide})
    return ui(name, backdrop(), [image(DIM)] + (components or []), [card], active=active)


# The complete card's takings come up together once the card has slid most of the way in.
EARNINGS_DELAY = 0.6


def earnings_reveal(card):
    return {"type": "SetActiveStatusMultiObj", "activeStatus": "Active", "Delay": EARNINGS_DELAY,
            "Obj": [f"{card}/Cash", f"{card}/Reward"]}


def row_buttons(specs, y=-40, width=160, height=64, gap=20, also=None):
    """Buttons in a row near the card's bottom: (name, caption, op, colour); `also` maps a
    button's name to the further bindings its click runs."""
    total = len(specs) * width + (len(specs) - 1) * gap
    out = []
    for i, (name, caption, op, colour) in enumerate(specs):
        x = -total / 2 + width / 2 + i * (width + gap)
        out.append(icon_button(name, layout(x, y, width, height, anchor=(0.5, 1), pivot=(0.5, 1)),
                               caption, op, colour, 26, also=(also or {}).get(name)))
    return out


def level_slider(row_path, music):
    """The row's sound level (music, or the sound effects) in decibels as the sound manager stores
    it, between the caption and the switch; it shows the stored level whenever the dialog opens."""
    path = f"{row_path}/Level"
    return ui("Level", layout(-162, 0, 110, 20, anchor=(1, 0.5)), [
        image("#3a4150"),
        {"type": "Slider", "minValue": -80, "maxValue": 0, "value": 0, "fillRect": f"{path}/Fill",
         "handleRect": f"{path}/Handle"},
        {"type": "SoundLevelSlider", "slider": f"{path}:Slider", "music": music},
    ], [ui("Fill", stretch(), [image(ORANGE, hit=False)]),
        ui("Handle", dict(layout(0, 0, 30, 30), anchorMin=[1, 0.5], anchorMax=[1, 0.5]),
           [image("#ffffff", "Circle", hit=False)])])


def setting_row(name, caption, y, op, level=None):
    """A switch; `level` ("music" or "effects") adds the slider of that sound level."""
    extra = [level_slider(f"{PATHS['dialogs'][4]}/Card/{name}", level == "music")] if level else []
    return ui(name, layout(0, y, 520, 56, anchor=(0.5, 0)), children=[
        label("Caption", caption, layout(20, 0, 300, 56, anchor=(0, 0.5)), 28, "#ffffff", bold=True, align="Left"),
    ] + extra + [
        ui("Switch", layout(-20, 0, 110, 48, anchor=(1, 0.5)),
           [image("#ffffff", sprite=pictures.sprite("switch_off")),
            {"type": "Toggle", "isOn": True, "normalColor": "#ffffff", "highlightedColor": "#f0f0f0",
             "pressedColor": "#d0d0d0", "checkmark": f"{PATHS['dialogs'][4]}/Card/{name}/Switch/On:Image",
             "onValueChanged": [gm(op)]}],
           [ui("On", stretch(), [image("#ffffff", sprite=pictures.sprite("switch_on"), hit=False)])]),
    ])


def mode_button(name, caption, x, op, sprite_name):
    return button(name, layout(x, 0, 120, 120, anchor=(0.5, 0.5)), None, gm(op), "#ffffff",
                  sprite=pictures.sprite(sprite_name), image_shape=None,
                  children=[label("Label", caption, layout(0, 78, 160, 26, anchor=(0.5, 0.5)), 18, MUTED, bold=True)])


def quality_row(y):
    """The picture quality, stepped Low, Medium, High by its button and kept for the next run."""
    choice = f"{PATHS['dialogs'][4]}/Card/Quality/Choice"
    step = button("Choice", layout(-20, 0, 150, 48, anchor=(1, 0.5)), "Low",
                  binding(choice + ":QualityChoice", "NextQuality"), BLUE, 24)
    step["components"].append({"type": "QualityChoice", "label": choice + "/Caption:Text"})
    return ui("Quality", layout(0, y, 520, 56, anchor=(0.5, 0)), children=[
        label("Caption", "Picture quality", layout(20, 0, 300, 56, anchor=(0, 0.5)), 28, "#ffffff", bold=True,
              align="Left"),
        step,
    ])


def settings():
    return dialog("Settings", "SETTINGS", "#ffffff", [
        setting_row("Music", "Music", 90, "MusicController", level="music"),
        setting_row("Sound", "Sound effects", 146, "SoundController", level="effects"),
        setting_row("Vibration", "Vibration", 202, "VibrationController"),
        quality_row(258),
        label("ModesCaption", "STEERING", layout(0, 314, 520, 30, anchor=(0.5, 0)), 20, MUTED, bold=True),
        ui("Modes", layout(0, 350, 520, 120, anchor=(0.5, 0)), children=[
            mode_button("Steer", "WHEEL", -160, "Steer", "mode_steer_n"),
            mode_button("Tilt", "TILT", 0, "Tilt", "mode_tilt_n"),
            mode_button("Buttons", "BUTTONS", 160, "ControlBtn", "mode_buttons_n"),
        ]),
        icon_button("Done", layout(0, -24, 200, 60, anchor=(0.5, 1), pivot=(0.5, 1)), "DONE", "Oka_Settings",
                    GREEN, 28),
    ], height=620)


# The first-play tips' bottom edge, in reference pixels from the top: clear above the wheel (its
# top at 480) and the VIEW button (499).
TIPS_BOTTOM = 468


def dialogs(rate_link):
    pause = dialog("Pause", "PAUSED", "#ffffff", [
        label("Hint", "The clock is stopped.", layout(0, 110, 520, 40, anchor=(0.5, 0)), 26, MUTED),
    ] + row_buttons([("Resume", "RESUME", "Resume", GREEN), ("Retry", "RETRY", "Retry", ORANGE),
                     ("Menu", "MENU", "Menu", GREY)], also={"Resume": [binding(REPORTS, "ResumeClicked")]}),
        height=340)
    cash = panel("Cash", layout(0, 150, 360, 84, anchor=(0.5, 0)), "#0f1521e0", [
        label("Caption", "CASH", layout(0, 12, 300, 20, anchor=(0.5, 0)), 16, MUTED, bold=True),
        label("Amount", "0", layout(0, 10, 300, 44, anchor=(0.5, 0.5)), 40, "#7cf29a", bold=True),
    ], active=False)
    reward = label("Reward", "+100 for the rescue, plus the coins you picked up",
                   layout(0, 244, 540, 30, anchor=(0.5, 0)), 18, MUTED)
    reward["active"] = False
    complete = dialog("LevelComplete", "LEVEL COMPLETE!", YELLOW, [
        label("Praise", "The fire is out. Great work, firefighter!", layout(0, 96, 540, 40, anchor=(0.5, 0)), 24,
              "#ffffff"),
        cash,
        reward,
        label("TimeLeft", "", layout(0, 282, 540, 32, anchor=(0.5, 0)), 24, YELLOW, bold=True),
    ] + row_buttons([("Next", "NEXT", "Next", GREEN), ("Retry", "RETRY", "Retry", ORANGE),
                     ("Menu", "MENU", "Menu", GREY)]), height=440, slide="FromBottom",
        components=[earnings_reveal("Dialogs/LevelComplete/Card")])
    last = dialog("LastLevelComplete", "CITY SAVED!", YELLOW, [
        label("Praise", "You completed all ten levels.\nBlazeline is safe again!", layout(0, 100, 540, 90, anchor=(0.5, 0)),
              26, "#ffffff"),
    ] + row_buttons([("Retry", "PLAY AGAIN", "Retry", ORANGE), ("Menu", "MENU", "Menu", GREY)], width=200),
        height=360, slide="FromBottom")
    failed_title = pictures.native_size("title_level_failed")
    failed = dialog("LevelFailed", None, None, [
        ui("Title", layout(0, 30, failed_title[0], failed_title[1], anchor=(0.5, 0), pivot=(0.5, 0)),
           [image("#ffffff", sprite=pictures.sprite("title_level_failed"), hit=False)]),
        label("Hint", "The fire got away this time. Try again!", layout(0, 140, 560, 70, anchor=(0.5, 0)), 26,
              "#ffffff"),
    ] + row_buttons([("Retry", "RETRY", "Retry", ORANGE), ("Menu", "MENU", "Menu", GREY)], width=200),
        height=340, slide="FromTop")
    objective = dialog("Objective", "YOUR MISSION", YELLOW, [
        label("Text", "", layout(0, 100, 540, 170, anchor=(0.5, 0)), 26, "#ffffff", align="Left", valign="Top"),
        icon_button("OK", layout(0, -30, 180, 60, anchor=(0.5, 1), pivot=(0.5, 1)), "OK", "OK_Objective", GREEN),
    ], height=380, slide="FromRight")
    rate = ui("RateUs", stretch(), [{"type": "RateUs", "RateUsPopup": PATHS["rate_popup"], "RateUsLink": rate_link}],
              [dialog("Popup", "ENJOYING BLAZELINE?", YELLOW, [
                  label("Stars", "\u2605 \u2605 \u2605 \u2605 \u2605", layout(0, 96, 540, 60, anchor=(0.5, 0)), 48,
                        YELLOW),
                  label("Ask", "Rate us in the store, it helps a lot!", layout(0, 164, 540, 40, anchor=(0.5, 0)), 24,
                        "#ffffff"),
                  button("Rate", layout(-110, -36, 190, 64, anchor=(0.5, 1), pivot=(0.5, 1)), "RATE",
                         binding(PATHS["rate_us"] + ":RateUs", "GoToStoreLink"), GREEN),
                  button("NotNow", layout(110, -36, 190, 64, anchor=(0.5, 1), pivot=(0.5, 1)), "NOT NOW",
                         binding(PATHS["rate_us"] + ":RateUs", "NotNow"), GREY),
              ], height=340)])
    permission = dialog("WatchVideo", "REFILL HEARTS?", "#ffffff", [
        label("Ask", "Watch a short video to get all three hearts back.", layout(0, 100, 540, 70, anchor=(0.5, 0)),
              24, "#ffffff"),
    ] + row_buttons([("Yes", "WATCH", "WatchVideo_yes", GREEN), ("No", "NO THANKS", "WatchVideo_No", GREY)],
                    width=200), height=320)
    no_video = dialog("NoVideo", "NO VIDEO", "#ffffff", [
        label("Text", "No video is available right now.\nCheck your internet connection.",
              layout(0, 100, 540, 80, anchor=(0.5, 0)), 24, "#ffffff"),
    ] + row_buttons([("OK", "OK", "Ok_CheckInternet", GREEN)]), height=320)
    rewarded = dialog("Rewarded", "HEARTS REFILLED!", "#7cf29a", [
        label("Text", "\u2665 \u2665 \u2665", layout(0, 100, 540, 70, anchor=(0.5, 0)), 54, RED),
    ] + row_buttons([("OK", "OK", "ok_RewardedPannel", GREEN)]), height=300)
    # Above the driving controls (the wheel's top, VIEW) and right of the minimap at every
    # screen shape: a 4:3 screen is 960 reference pixels wide, the map reaching 218 of them.
    tips = ui("Tips", stretch(), [{"type": "CarTutorial", "Tutorial": "Dialogs/Tips/Prompt"}], [
        panel("Prompt", layout(0, -(720 - TIPS_BOTTOM), 500, 124, anchor=(0.5, 1)), "#141b29e8", [
            label("Title", "HOW TO PLAY", layout(0, 10, 460, 30, anchor=(0.5, 0)), 22, YELLOW, bold=True),
            label("Text", "Drive with the arrow keys or W A S D,\nfollow the yellow arrow to the yellow zone,\n"
                          "then turn the cannon onto the flames.",
                  layout(0, 16, 480, 80, anchor=(0.5, 0.5)), 20, "#ffffff"),
        ], active=False),
    ])
    # The first-play tips stand under every dialog, so none of them hides a dialog's buttons.
    return canvas("Dialogs", 30, [tips, pause, complete, last, failed, settings(), objective, rate, permission,
                                  no_video, rewarded])


def aiming():
    """The touch pad that turns the water cannon, shown once the truck is parked."""
    pad_path = PATHS["aim_pad"]
    pad_top = 720 - 24 - 110
    return canvas("Aiming", 12, safe_area=True, children=[
        ui("AimPad", layout(0, -24, 560, 110, anchor=(0.5, 1), pivot=(0.5, 1)), [
            image("#141b29a8", "RoundedRectangle"),
            {"type": "RobotTutorial", "Tutorial": pad_path + "/Prompt"},
        ], active=False, children=[
            label("Caption", "\u25c0  DRAG HERE TO AIM THE CANNON  \u25b6", stretch(), 24, "#ffffff", bold=True),
            panel("Prompt", layout(0, -150, 680, 84, anchor=(0.5, 0)), "#141b29e8", [
                label("Text", "Turn the water cannon onto the flames:\ndrag across this pad, or hold Q and E.",
                      stretch(), 22, "#ffffff")], active=False),
            # Shown with the pad, while the view is the cannon's; red on a drone.
            crosshair(pad_top),
        ]),
    ])


# What a loading screen may teach; each load shows one, chosen at random.
LOADING_TIPS = [
    "Tip: the yellow arrow over the truck always points to the next incident.",
    "Tip: follow the amber chevrons on the road: they lead the way to the call.",
    "Tip: stop inside the yellow zone until the bar fills to man the cannon.",
    "Tip: stuck against something? RESET puts the truck back on the road.",
    "Tip: press C to change the driving view.",
]


def loading_tips(path, rect):
    tips = [ui(f"Tip{i + 1}", stretch(), [text(tip, 22, MUTED)], active=False) for i, tip in enumerate(LOADING_TIPS)]
    return ui(path.rsplit("/", 1)[1], rect, [{"type": "LevelSelector", "Levels": [
        f"{path}/Tip{i + 1}" for i in range(len(tips))]}], children=tips)


def loading():
    size = pictures.native_size("title_loading")
    return canvas("Loading", 40, [
        ui("Panel", stretch(), [image("#0b0f18")], active=False, children=[
            ui("Title", layout(0, -40, size[0], size[1]), [image("#ffffff", sprite=pictures.sprite("title_loading"),
                                                                hit=False)]),
            loading_tips("Loading/Panel/Hint", layout(0, 60, 900, 40)),
            ui("Stripe", layout(0, -4, 1280, 10, anchor=(0.5, 1), pivot=(0.5, 1)), [image(ORANGE, hit=False)]),
        ]),
    ])


TASK_CUT = "TaskCut"


def task_cut():
    """Between two tasks the picture goes to black and comes back on the next incident."""
    return canvas(TASK_CUT, 35, [ui("Fade", stretch(), [image("#00000000", hit=False)], active=False)],
                  components=[{"type": "FadeInFadeOut", "fadeImg": f"{TASK_CUT}/Fade"}])


def crash_feedback():
    """A red flash over everything, a thud and a shake of the camera for every heart lost, and
    below the clock what it was that cost the heart."""
    notice = ui("Notice", layout(0, 150, 460, 52, anchor=(0.5, 0)), [
        image("#000000b0", "RoundedRectangle", hit=False), text("", 28, "#ff6b5e", bold=True)], active=False)
    return canvas("CrashFeedback", 40, [ui("Flash", stretch(), [image("#e0201800", hit=False)], active=False), notice],
                  components=[{"type": "CrashFeedback", "flash": "CrashFeedback/Flash:Image",
                               "notice": "CrashFeedback/Notice:Text",
                               "hitSound": "CrashFeedback:SoundSource"}, sound("crash_hit", 1.0)])
