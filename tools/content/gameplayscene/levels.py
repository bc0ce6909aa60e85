"""The ten levels: their table entries, spawn markers, incidents, parking zones, hazards and the
per-level screens (countdown, call, briefing, parking bar, ladder buttons, aiming pad, map)."""
import math

from . import hud, incidents, routes, setpieces, turns
from ..citygen import road_network
from .city import Site
from .hud import GREEN, GREY, MUTED, ORANGE, PANEL, PATHS, RED, YELLOW, CARD, DIM
from .incidents import FIRE_LATERAL, PARK_LATERAL
from ..objects import (backdrop, binding, box_collider, button, canvas, image, instance, label, layout, obj, panel, r3,
                      shape, sound, stretch, text, ui, wrap_degrees, yaw_towards)
from .templates import CANNON_POSITION, hazard_name

LEVEL_CONTAINER = "Levels"
SPAWN_CONTAINER = "SpawnPoints"
TRUCKS = {"Yellow_Truck": "Yellow_Truck", "Green_Truck": "Green_Truck"}

# The fire station's bays on the road in front of it, trucks facing the junction at (0, 0).
STATION_BAYS = [(-3.0, 16.0), (-3.0, 22.0), (-3.0, 28.0)]
RESET_POINT = (-3.0, 0.0, 22.0)
# Across the road from the middle bay, facing the junction too. A left turn there swings out of
# this lane into the new road; from the bays' own lane that turn is too tight for a beginner's
# truck, which runs wide onto the far corner's pavement.
ACROSS_FROM_BAYS = (3.0, 22.0)
CANNON_MARGIN = 18.0  # degrees beyond the outermost fire on each side
FIRES_OUT = "AllFiresOut"  # the fire list's closing entry


class Task:
    """One incident. `approach` names the hazards round its parking zone (see APPROACH)."""

    def __init__(self, title, detail, site, build, hp, damage, approach="AB", hazards=(), park_lateral=PARK_LATERAL,
                 zone_widen=0.0):
        self.title, self.detail, self.site, self.build = title, detail, site, build
        self.hp, self.damage, self.approach = hp, damage, approach
        self.park_lateral, self.zone_widen = park_lateral, zone_widen
        self.hazards = [approach_hazard(site, slot) for slot in approach] + list(hazards)


class Level:
    def __init__(self, name, truck, time, spawn, spawn_yaw, story, tasks, hazards=(), fail_zones=()):
        self.name, self.truck, self.time = name, truck, time
        self.spawn, self.spawn_yaw, self.story = spawn, spawn_yaw, story
        self.tasks, self.hazards, self.fail_zones = tasks, list(hazards), list(fail_zones)


def road_x(z, x, side):
    """A site on the road along x at `z`, at `x`, incident on `side` (+1 towards +z)."""
    return Site("x", z, x, side)


def road_z(x, z, side):
    """A site on the road along z at `x`, at `z`, incident on `side` (+1 towards +x)."""
    return Site("z", x, z, side)


# Hazards: (kind, world position, yaw). They keep to the kerbs, so the middle of the road stays
# clear for a careful driver: a parked car reaches to 3.85 m from the road's middle line, a
# barrier to 3.1 m.
def hazard(kind, axis, line, along, lateral):
    """A hazard on the road along `axis` at `line`, at `along`, `lateral` metres towards +z or +x."""
    site = Site(axis, line, along, 1, 1)
    return (kind, site.point(lateral, 0), 90 if axis == "x" else 0)


# Round every parking zone, on the stretch any route to it must use: a car parked at the far
# kerb and a barrier on the zone's own side, before and after the zone.
APPROACH = {"A": ("car", -4.8, -26), "B": ("barrier", 4.6, -17), "C": ("car", -4.8, 24),
            "D": ("barrier", 4.6, 17)}


def approach_hazard(site, slot):
    kind, lateral, ahead = APPROACH[slot]
    return (kind, site.point(lateral, ahead), 90 if site.axis == "x" else 0)


# Each level asks more than the one before: more fires, more hazards on the way, farther calls,
# and a clock that leaves less to spare. Level 1 gives a first-time player plenty of time and a
# clear street (a beginner comes out of its corner wide, into the far lane, where a parked car
# stopped the truck dead); a careful driver (the autoplay bot) keeps about three quarters of its
# clock, half on level 5 and a little over a quarter on level 10, never less than a quarter on
# any level.
LEVELS = [
    Level("Kitchen fire", "Yellow_Truck", 120, STATION_BAYS[0], 0,
          "A kitchen fire at the Maple Court flats, just round the corner. Drive there and put it out!",
          [Task("KITCHEN FIRE", "Maple Court flats, Harbour Street.\nTwo flats are burning on the ground floor.",
                road_x(0, 45, 1), lambda s, t, root: incidents.building(
                    s, "Flats", "#d9c9a8", 13.6, [-4.5, 4.5], t.hp, t.damage), 80, 4, approach="")]),
    # Room for a newcomer to back out of one missed turn on the way.
    Level("Car fire", "Yellow_Truck", 100, ACROSS_FROM_BAYS, 0,
          "Two cars are burning in the West Street car park. Hurry before the fire spreads!",
          [Task("CAR FIRE", "Car park on West Street.\nTwo cars are on fire next to the fence.",
                road_z(-90, -45, 1), lambda s, t, root: incidents.car_fire(s, t.hp, t.damage), 90, 4,
                # No car before the zone: it stood where a truck that runs wide out of the turn
                # lands, and pinned it against the corner's buildings. The zone reaches over the
                # middle line into the far lane, where a truck out of that turn comes, so that
                # nobody steers onto the car park's pavement to get into it.
                approach="C", zone_widen=3.0)],
          hazards=[hazard("car", "x", 0, -40, 4.8), hazard("barrier", "x", 0, -70, -4.6)]),
    Level("Warehouse fire", "Yellow_Truck", None, STATION_BAYS[1], 0,
          "The old warehouse on Dock Road is on fire. Take your time, but get every fire out.",
          [Task("WAREHOUSE FIRE", "Dock Road warehouse.\nThree fires along the loading bays.\n"
                                  "Raise the ladder to reach over the smoke.",
                road_x(-90, 135, -1), lambda s, t, root: incidents.building(
                    s, "Warehouse", "#7f8fa3", 10.2, [-7, 0, 7], t.hp, t.damage, width=28, trim="#3b4a5a"),
                100, 4, approach="ABC")]),
    Level("Shop fire", "Green_Truck", 86, STATION_BAYS[2], 180,
          "A fire broke out in the shops on Garden Row. The road east of the crossing has caved in: "
          "do not drive into the hole!",
          [Task("SHOP FIRE", "Garden Row shops.\nThree shop fronts are burning.\nCareful: the road east "
                             "of the crossing has caved in.",
                road_z(90, 135, 1), lambda s, t, root: incidents.building(
                    s, "Shops", "#c48f5a", 6.8, [-6, 0, 6], t.hp, t.damage, trim="#6b3f22"), 110, 4,
                approach="ABD")],
          hazards=[hazard("barrier", "z", 0, 55, -4.6), hazard("car", "x", 90, 45, -4.8)],
          fail_zones=[road_x(90, 137, 1)]),
    Level("Tanker explosion", "Yellow_Truck", 68, STATION_BAYS[2], 180,
          "A car crashed into a fuel tanker on Park Avenue. It may blow up any second!",
          [Task("TANKER FIRE", "Park Avenue, by the north park.\nA fuel tanker is burning after a crash.",
                road_x(90, -135, 1), lambda s, t, root: incidents.tanker(s, t.hp, t.damage, root), 120, 4,
                approach="ABCD")],
          hazards=[hazard("car", "z", 0, 60, 4.8), hazard("barrier", "x", 90, -60, -4.6)]),
    Level("Dump-yard fire", "Yellow_Truck", None, STATION_BAYS[0], 0,
          "The rubbish heaps at the city dump on Forest Lane are smouldering. Drive to the dump yard: "
          "its crew will take the truck in.",
          [Task("DUMP-YARD FIRE", "City dump, Forest Lane.\nThe heaps are burning.\nDrive up to the yard's "
                                  "gate; the yard crew takes over from there.",
                road_z(-90, -135, -1), lambda s, t, root: setpieces.dump_yard(
                    s, t, root, root.rsplit("/", 1)[0], TRUCKS["Yellow_Truck"]), 80, 4, approach="AC",
                park_lateral=setpieces.YARD_PARK_LATERAL)]),
    Level("School fire", "Green_Truck", 81, STATION_BAYS[1], 0,
          "Fire at North Hill School! The children are safe, but the building is burning.",
          [Task("SCHOOL FIRE", "North Hill School, far to the north-east.\nThree classrooms are burning.",
                road_x(-180, 135, 1), lambda s, t, root: incidents.building(
                    s, "School", "#b5654a", 10.2, [-6, 0, 6], t.hp, t.damage, trim="#4a2a1e"), 140, 4,
                approach="ABCD")],
          hazards=[hazard("barrier", "z", 0, -45, 4.6), hazard("car", "z", 0, -110, -4.8),
                   hazard("barrier", "z", 0, -150, 4.6)]),
    # The clock has room for the tower's three waves (setpieces.tower_in_waves) on top of the drive.
    Level("High-rise fire", "Yellow_Truck", 130, STATION_BAYS[1], 0,
          "The Skyline tower is on fire, and it keeps flaring up. Put out every wave of flames.",
          [Task("TOWER FIRE", "Skyline tower, East Boulevard.\nThe lobby burns, and more fires will flare "
                              "up round the tower.\nUse the ladder buttons to raise the ladder.",
                road_z(180, 45, -1), setpieces.tower_in_waves, 150, 4, approach="ABCD")],
          hazards=[hazard("car", "x", 0, 60, 4.8), hazard("barrier", "x", 0, 120, -4.6)]),
    Level("Busy night", "Yellow_Truck", 142, STATION_BAYS[2], 180,
          "A busy night: three calls in a row. Put out each fire, then drive on to the next one.",
          [Task("BUS FIRE", "Task 1 of 3: a bus is burning at the south stop.",
                road_x(180, -45, -1), lambda s, t, root: incidents.bus_fire(s, t.hp, t.damage), 120, 4,
                approach="ABC", hazards=[hazard("car", "z", 0, 120, -4.8)]),
           Task("FILLING STATION FIRE", "Task 2 of 3: the filling station on Western Road is on fire.",
                road_z(-180, 135, 1), lambda s, t, root: incidents.gas_station(s, t.hp, t.damage), 120, 4,
                approach="ABD", hazards=[hazard("barrier", "x", 180, -120, 4.6)]),
           Task("MARKET FIRE", "Task 3 of 3: the night market stalls are burning.",
                road_x(90, -45, -1), lambda s, t, root: incidents.market(s, t.hp, t.damage), 120, 4,
                approach="ABCD")]),
    Level("Longest shift", "Yellow_Truck", 178, STATION_BAYS[0], 0,
          "The longest shift: a hotel, a factory and an office block, one after the other.",
          [Task("HOTEL FIRE", "Task 1 of 3: the Grand Hotel is burning.",
                road_z(180, -135, -1), lambda s, t, root: incidents.building(
                    s, "Hotel", "#9a8fb0", 17.0, [-4.5, 4.5], t.hp, t.damage, width=22, trim="#3e3550"),
                150, 4, approach="ABC", hazards=[hazard("car", "x", 0, 100, -4.8)]),
           Task("FACTORY FIRE", "Task 2 of 3: fire at the paint factory.",
                road_x(0, 135, -1), lambda s, t, root: incidents.building(
                    s, "Factory", "#a9b8a0", 10.2, [-7, 0, 7], t.hp, t.damage, width=26, trim="#44523e"),
                150, 4, approach="ABD", hazards=[hazard("barrier", "x", 0, 60, 4.6)]),
           Task("OFFICE FIRE", "Task 3 of 3: the last one! An office block is burning.",
                road_z(0, 135, 1), lambda s, t, root: incidents.building(
                    s, "Offices", "#c9b79c", 13.6, [-6, 0, 6], t.hp, t.damage, trim="#5a4a3a"),
                150, 4, approach="ABCD")]),
]


def level_name(index):
    return f"Level{index + 1}"


def level_path(index):
    return f"{LEVEL_CONTAINER}/{level_name(index)}"


# ---- the parked truck and its cannon ---------------------------------------------------------

def parked_pose(site):
    return site.point(PARK_LATERAL, 0, 0.1), site.yaw()


def cannon_limits(site, fire_points):
    """The cannon's yaw range (relative to the parked truck) that covers every fire."""
    (px, _, pz), yaw = parked_pose(site)
    a = math.radians(yaw)
    cx, _, cz = CANNON_POSITION
    # The cannon's place on the truck, turned by the truck's heading.
    wx = px + cx * math.cos(a) + cz * math.sin(a)
    wz = pz - cx * math.sin(a) + cz * math.cos(a)
    angles = [wrap_degrees(yaw_towards(fx - wx, fz - wz) - yaw) for fx, _, fz in fire_points]
    return round(min(angles) - CANNON_MARGIN), round(max(angles) + CANNON_MARGIN)


# ---- per-level screens -------------------------------------------------------------------------

MAP_ORIGIN, MAP_SCALE = -200.0, 1.0  # the city map's top-left world corner (x, z) and pixels per metre
MAP_SIZE = 200  # the panel's side; the map slides under it to keep the truck in the middle


def map_point(x, z):
    return (x - MAP_ORIGIN) * MAP_SCALE, (z - MAP_ORIGIN) * MAP_SCALE


def map_roads():
    """One bar per stretch of the city's road network, between its two junctions."""
    network = road_network()
    junctions = network["junctions"]
    width = 2 * network["halfWidth"] * MAP_SCALE
    roads = []
    for i, link in enumerate(network["links"]):
        (ax, _, az), (bx, _, bz) = junctions[link["from"]], junctions[link["to"]]
        (px, pz), (qx, qz) = map_point(ax, az), map_point(bx, bz)
        w, h = abs(qx - px) + width, abs(qz - pz) + width
        roads.append(ui(f"Road{i}", layout((px + qx) / 2, (pz + qz) / 2, w, h, anchor=(0, 0), pivot=(0.5, 0.5)),
                        [image("#6b7588", hit=False)]))
    return roads


def map_mark(name, x, z, size, colour, shape, children=()):
    mx, mz = map_point(x, z)
    return ui(name, layout(mx, mz, size, size, anchor=(0, 0), pivot=(0.5, 0.5)), [image(colour, shape, hit=False)],
              list(children))


def city_map(level, index):
    """The map panel, north up and centred on the truck: the roads, the station, the incidents
    (one beyond the panel's edge sits on the edge with an arrow towards it) and the truck."""
    path = f"{level_path(index)}/UI/Map"
    roads = map_roads()
    station = map_mark("Station", RESET_POINT[0] - 12, RESET_POINT[2], 14, "#2f7bd6", None)
    incidents_on_map = []
    for t, task in enumerate(level.tasks):
        x, _, z = task.site.point(FIRE_LATERAL, 0)
        incidents_on_map.append(map_mark(f"Incident{t + 1}", x, z, 22, RED, "Circle", [
            label("Number", str(t + 1) if len(level.tasks) > 1 else "!", stretch(), 15, "#ffffff", bold=True),
            ui("Pointer", layout(0, 0, 14, 16), [image("#ffffff", "Arrow", hit=False)], scale=[0, 0, 1])]))
    centre = MAP_SIZE / 2
    truck = ui("Truck", layout(centre, centre, 22, 22, anchor=(0, 0), pivot=(0.5, 0.5)),
               [image("#ffffff", "Arrow", hit=False)],
               [ui("Core", layout(0, 2, 12, 12), [image(YELLOW, "Arrow", hit=False)])])
    live = {"type": "MiniMap", "marker": f"{path}/Truck", "originX": MAP_ORIGIN, "originZ": MAP_ORIGIN,
            "pixelsPerMetre": MAP_SCALE, "edgeInset": 26,
            "roads": [f"{path}/{r['name']}" for r in roads + [station]],
            "marks": [f"{path}/{m['name']}" for m in incidents_on_map]}
    # The caption hangs under the panel: inside it, an incident on the top edge lay over it.
    caption = ui("Caption", layout(0, MAP_SIZE + 4, 48, 20, anchor=(0, 0)),
                 [image("#141b29f0", "RoundedRectangle", hit=False)],
                 [label("Text", "MAP", stretch(), 13, MUTED, bold=True)])
    return ui("Map", layout(18, 214, MAP_SIZE, MAP_SIZE, anchor=(0, 0)),
              [image("#141b29f0", "RoundedRectangle"), live],
              [caption] + roads + [station] + incidents_on_map + [truck])


def card(name, rect, colour, children, active=None, components=None):
    return ui(name, rect, [image(colour, "RoundedRectangle")] + (components or []), children, active)


TYPING_PAUSE = 0.015  # seconds a letter: a briefing is typed out in about a second


def level_ui(level, index, truck):
    root = level_path(index)
    call = f"{root}/Call:AnswerCall"
    details = []
    for t, task in enumerate(level.tasks):
        # The briefing types itself out as the card comes up.
        details.append(ui(f"Detail{t + 1}", layout(0, 20, 560, 150), [
            text("", 24, "#ffffff"), {"type": "TextTyper", "objective_text": task.detail, "letterPause": TYPING_PAUSE}],
                          [label("Title", task.title, layout(0, -96, 560, 40), 32, YELLOW, bold=True)],
                          active=False))
    ladder = f"{truck}/Ladder:StairController"
    return canvas("UI", 20, safe_area=True, children=[
        card("Countdown", layout(0, 30, 620, 110, anchor=(0.5, 0)), PANEL, [
            label("Title", f"LEVEL {index + 1}: {level.name.upper()}", layout(0, 14, 600, 34, anchor=(0.5, 0)), 28,
                  YELLOW, bold=True),
            label("Text", "After 10 Seconds Mission Will Assign ", layout(0, -16, 600, 34, anchor=(0.5, 1)), 24,
                  "#ffffff"),
        ]),
        ui("CallingPanel", backdrop(), [image(DIM), {"type": "CallingSoundActivation"}], active=False, children=[
            card("Card", layout(0, 0, 460, 380), CARD, [
                ui("Ring", layout(0, 36, 110, 110, anchor=(0.5, 0)), [image(RED, "Circle", hit=False)],
                   [label("Icon", "\u260e", stretch(), 60, "#ffffff", bold=True)]),
                label("Title", "EMERGENCY CALL", layout(0, 160, 440, 40, anchor=(0.5, 0)), 34, "#ffffff", bold=True),
                label("Caller", "Blazeline dispatch", layout(0, 204, 440, 30, anchor=(0.5, 0)), 22, MUTED),
                button("AnswerButton", layout(0, -30, 260, 70, anchor=(0.5, 1), pivot=(0.5, 1)), "ANSWER",
                       binding(call, "AnswerEmergencyCall"), GREEN, 32),
            ]),
        ]),
        # GO! takes a tap from the briefing's first frame; a second later a glow rings it, for
        # whoever has read the mission and looks for the way on.
        ui("Briefing", backdrop(), [image("#00000060"), {
            "type": "AutoActive", "activeStatus": "Active", "TargetObj": f"{root}/UI/Briefing/Card/GoGlow",
            "Delay": 1}], active=False, children=[
            card("Card", layout(0, 0, 640, 380), CARD, [
                label("Heading", "MISSION", layout(0, 18, 600, 30, anchor=(0.5, 0)), 20, MUTED, bold=True),
                ui("Details", layout(0, -10, 600, 200), children=details),
                ui("GoGlow", layout(0, -18, 264, 90, anchor=(0.5, 1), pivot=(0.5, 1)),
                   [image("#ffcf1a90", "RoundedRectangle", hit=False)], active=False),
                button("GoButton", layout(0, -28, 240, 70, anchor=(0.5, 1), pivot=(0.5, 1)), "GO!",
                       binding(call, "Mission_Ok"), ORANGE, 34),
            ]),
        ]),
        card("Parking", layout(0, -235, 420, 96, anchor=(0.5, 1)), PANEL, [
            label("Title", "PARKING... STAY IN THE ZONE", layout(0, 12, 400, 28, anchor=(0.5, 0)), 22, YELLOW,
                  bold=True),
            ui("Progress", layout(0, -18, 360, 24, anchor=(0.5, 1), pivot=(0.5, 1)), [{
                "type": "LoadingScript", "speed": 50,
                "LoadingBar": f"{root}/UI/Parking/Progress/Bar/Fill:Image",
                "Loading": f"{root}/UI/Parking/Progress/Bar", "ParkingPanel": f"{root}/UI/Parking",
                "FadePanel": f"{root}/UI/Fade", "ControllerButton": [PATHS["controls"]], "OriginalTruck": truck,
            }], children=[
                ui("Bar", stretch(), [image("#0b0f18", "RoundedRectangle")], children=[
                    ui("Fill", stretch(3), [image(GREEN, fill={"fillMethod": "Horizontal", "fillAmount": 0},
                                                  hit=False)]),
                ]),
            ]),
        ], active=False),
        ui("Fade", backdrop(), [image("#000000e6")], active=False, children=[
            label("Text", "PARKING THE TRUCK...", layout(0, 0, 800, 60), 36, "#ffffff", bold=True)]),
        button("LadderUp", layout(-30, -80, 150, 76, anchor=(1, 0.5)), "LADDER \u25b2",
               binding(ladder, "StairUPControll"), "#2f7bd6", 22, active=False),
        button("LadderDown", layout(-30, 10, 150, 76, anchor=(1, 0.5)), "LADDER \u25bc",
               binding(ladder, "StairDownControll"), "#2f7bd6", 22, active=False),
        city_map(level, index),
    ] + setpieces.level_ui(index, root) + put_back_button(level, index, root))


def shared_ui(ui_root):
    """Takes out of one level's screens what differs between levels beyond a value: the map's
    marks, which each level adds after the roads and the station, its truck on top."""
    city = next(c for c in ui_root["children"] if c["name"] == "Map")
    station = next(i for i, c in enumerate(city["children"]) if c["name"] == "Station")
    city["children"] = city["children"][:station + 1]
    live = next(c for c in city["components"] if c["type"] == "MiniMap")
    del live["marker"], live["marks"]


# ---- per-level world content --------------------------------------------------------------------

def zone(name, site, path, active=False, lateral=PARK_LATERAL, widen=0.0):
    """The parking zone: the trigger that fills the parking bar, its marking with the braking
    strip, and the pose the truck is moved into when parked. F4 outlines the painted bay beside
    the trigger's box, so whoever moves one sees whether the other still matches. `widen` grows
    the bay and its trigger by that many metres towards the road's middle; the parked pose stays."""
    centre = site.point(lateral, 0)
    along, across = 16.0, 5.6 + widen
    # The middle of the widened bay, from the parked pose: towards the road's middle line.
    shift = [a - c for a, c in zip(site.point(lateral - widen / 2, 0), centre)]
    size = (along, 3.0, across) if site.axis == "x" else (across, 3.0, along)
    strip = (5.0, 3.0, across) if site.axis == "x" else (across, 3.0, 5.0)
    flat = (along, 0.03, across) if site.axis == "x" else (across, 0.03, along)
    posts = []
    for i, (dl, da) in enumerate(((-1, -1), (-1, 1), (1, -1), (1, 1))):
        p = site.point(lateral - widen / 2 + dl * across / 2, da * along / 2)
        posts.append(shape(f"Post{i + 1}", (p[0] - centre[0], 0.6, p[2] - centre[2]), (0.25, 1.2, 0.25), YELLOW,
                           "Cylinder", emission="#806000"))
    _, yaw = parked_pose(site)
    return obj(name, centre, active=active, components=[
        {"type": "TrashBin"},  # filled in by the level
        box_collider(size, (shift[0], 1.5, shift[2]), trigger=True),
    ], children=[
        obj("Marking", components=[{"type": "MeshSize", "meshFilter": f"{path}/Marking/Floor:MeshRenderer"}], children=[
            shape("Floor", (shift[0], 0.03, shift[2]), flat, "#ffcf1a66", blend="Alpha", emission="#3a2e00"),
            obj("BrakeZone", components=[{"type": "Stop_Truck", "GreenOrginalTruck": TRUCKS["Green_Truck"],
                                          "YellowOrginalTruck": TRUCKS["Yellow_Truck"]},
                                         box_collider(strip, (shift[0], 1.5, shift[2]), trigger=True)]),
        ] + posts),
        obj("ParkedPose", (0, 0.1, 0), (0, yaw, 0)),
    ])


INCIDENT_EYE = (-7.5, -17, 8.5)


def incident_view_marks(site, focus, incident_path, orbit):
    """Objects under the incident that its view aims at: the burning site's centre and, for the
    call's view, a vantage point that circles it slowly (the camera trails it)."""
    from ..objects import look_at
    marks = [obj("ViewFocus", focus, components=[{"type": "DrawGizmos", "Clr": "#ff8a2080", "Radius": 1.5}])]
    if orbit:
        eye = site.point(*INCIDENT_EYE)
        marks.append(obj("Vantage", eye, look_at(eye, focus), components=[
            {"type": "RG_RotateAround", "target": f"{incident_path}/ViewFocus", "speed": 3, "lookHeight": 0}]))
    return marks


def incident_camera(name, site, focus, incident_path, previous_focus=None):
    """The cut-away to an incident. On the call it trails the vantage circling the site; on a
    task switch it opens looking at the incident just put out and pans to the new one."""
    from ..objects import look_at
    eye = site.point(*INCIDENT_EYE)
    camera = {"type": "Camera", "fieldOfView": 55, "depth": 2}
    if previous_focus is None:
        reach = math.dist(eye, focus)
        return obj(name, eye, look_at(eye, focus), active=False, components=[camera, {
            "type": "CameraController", "target": f"{incident_path}/Vantage", "followPosition": [0, 0, 0],
            "lookAtOffset": [0, 0, round(reach, 3)], "followSpeed": 2}])
    return obj(name, eye, look_at(eye, previous_focus), active=False, components=[
        camera, {"type": "SmoothLookAt", "target": f"{incident_path}/ViewFocus", "turnRate": SWITCH_PAN_RATE}])


# The task switch's pan from the incident just put out to the next: slow enough to follow as the
# fade lifts (most of the way in two seconds).
SWITCH_PAN_RATE = 1.2


# The level whose first road barrier the player can drag aside (and put back with a button).
DRAGGABLE_BARRIERS_LEVEL = 3


def barrier_indices(hazards):
    return [i for i, (kind, _, _) in enumerate(hazards) if kind == "barrier"]


def put_back_button(level, index, root):
    """Under the map: puts the barrier the player can drag back where it stood."""
    if index != DRAGGABLE_BARRIERS_LEVEL:
        return []
    own = level.tasks[0].hazards + level.hazards if len(level.tasks) == 1 else level.hazards
    first = barrier_indices(own)[0] + 1
    return [button("PutBack", layout(18, 424, 200, 44, anchor=(0, 0)), "\u21bb BARRIER",
                   binding(f"{root}/Hazards/Hazard{first}Stand:CustomInputForATV", "OnReposition",
                           {"object": f"{root}/Hazards/Hazard{first}"}), "#4b5568", 20)]


def hazard_objects(hazards, prefix="Hazard", draggable_root=None):
    """draggable_root: the level root of hazards whose first barrier can be dragged aside with the
    pointer (it keeps a marker of where it stood, for the level's put-back button)."""
    out = []
    for i, (kind, position, yaw) in enumerate(hazards):
        if kind == "barrier":
            out.append(instance("Barrier", f"{prefix}{i + 1}", position, (0, yaw, 0)))
            if draggable_root and i == barrier_indices(hazards)[0]:
                out[-1]["components"] = [{"type": "MouseMovement"}]
                out.append(obj(f"{prefix}{i + 1}Stand", position, components=[
                    {"type": "CustomInputForATV", "StartPosition": f"{draggable_root}/Hazards/{prefix}{i + 1}Stand"}]))
        else:
            colour = ["#3f6fb5", "#c9c9c9", "#b5303a", "#2f8a5a"][i % 4]
            out.append(instance("ParkedCar", f"{prefix}{i + 1}", position, (0, yaw, 0),
                                overrides={"Body": {"MeshRenderer": {"material": {"color": colour}}}}))
    return out


# Coins: a row ahead of the truck as it leaves the station, and a row on each way into every
# parking zone, across the lane the truck parks from, so a driver going there meets them.
COIN_VALUE = 10
COIN_AHEADS = (32, 38, 44)
START_COINS = (10, 15, 20)


# A coin rises and sinks by a quarter metre (CoinPickup turns it).
COIN_MOTION = {"type": "AnimationScript", "isFloating": True, "floatSpeed": 0.005, "floatRate": 1}


def coin(name, position):
    return obj(name, position, components=[
        {"type": "CoinPickup", "Value": COIN_VALUE, "sound": "button_click"},
        box_collider((5.0, 3.0, 5.0), (0, 1.5, 0), trigger=True),
    ], children=[obj("Bob", (0, 1.3, 0), components=[COIN_MOTION], children=[
        shape("Disc", (0, 0, 0), (1.1, 0.12, 1.1), "#ffc928", "Cylinder", rotation=(90, 0, 0), emission="#8a6400")])])


def coin_objects(level):
    sx, sz = level.spawn
    heading = -1 if level.spawn_yaw == 0 else 1  # forward is -z
    coins = [coin(f"Start{i + 1}", (sx, 0, sz + heading * d)) for i, d in enumerate(START_COINS)]
    for t, task in enumerate(level.tasks):
        for side in (-1, 1):
            for i, ahead in enumerate(COIN_AHEADS):
                coins.append(coin(f"Task{t + 1}{'Before' if side < 0 else 'After'}{i + 1}",
                                  task.site.point(1.0, side * ahead)))
    return obj("Coins", children=coins)


def fail_zone(name, site):
    """A stretch of road that has caved in: driving into it fails the level."""
    size = (10.0, 4.0, 12.0) if site.axis == "x" else (12.0, 4.0, 10.0)
    pit = (9.0, 0.04, 11.4) if site.axis == "x" else (11.4, 0.04, 9.0)
    cones = []
    for i, da in enumerate((-6.5, 6.5)):
        for j, dl in enumerate((-4.5, -1.5, 1.5, 4.5)):
            p = site.point(dl, da)
            c = site.point(0, 0)
            cones.append(shape(f"Cone{i}{j}", (p[0] - c[0], 0.35, p[2] - c[2]), (0.45, 0.7, 0.45), "#ff6a00",
                               "Cylinder", emission="#401800"))
    return obj(name, site.point(0, 0), tag="LevelFail", components=[box_collider(size, (0, 2.0, 0), trigger=True),
                                                                    hazard_name("the caved-in road")],
               children=[shape("Hole", (0, 0.04, 0), pit, "#0d0d0f"),
                         shape("Rim", (0, 0.03, 0), [v + 1.2 if v > 1 else v for v in pit], "#5a4a3a"),
                         label_sign(site)] + cones)


def label_sign(site):
    return shape("RoadClosed", (0, 1.6, 0), (3.0, 1.0, 0.15) if site.axis == "z" else (0.15, 1.0, 3.0), "#d7261e",
                 emission="#500000")


# ---- one level ------------------------------------------------------------------------------------

class BuiltLevel:
    """A level's root object and what the controller and the other levels need to know of it."""

    def __init__(self, root, spawn, entry, arrow_target, first_detail, cannon):
        self.root, self.spawn, self.entry = root, spawn, entry
        self.arrow_target, self.first_detail, self.cannon = arrow_target, first_detail, cannon


def task_names(level):
    """Task objects of a level with several tasks; the second is named "Level 2", which picks
    the first of TaskComplete's two incident sets."""
    return ["Task1", "Level 2"] + [f"Task{t + 1}" for t in range(2, len(level.tasks))]


def build_level(index, level, city, all_details):
    root = level_path(index)
    truck = TRUCKS[level.truck]
    multi = len(level.tasks) > 1
    suffix = (lambda t: str(t + 1)) if multi else (lambda t: "")
    children = []
    fire_points = []
    previous_focus = None
    for t, task in enumerate(level.tasks):
        incident_name = "Incident" + suffix(t)
        built = task.build(task.site, task, f"{root}/{incident_name}")
        for rect in built.clear:
            city.clear(rect)
        for rect in built.props:
            city.clear_props(rect)
        # The fire list's last entry ends the incident whether or not it still burns, so the list
        # ends with a marker that is no fire: every fire the player sees must be out first.
        fires = [f"{root}/{incident_name}/{name}" for name in built.fires] + [f"{root}/{incident_name}/{FIRES_OUT}"]
        if built.fire_points is not None:
            fire_points += built.fire_points
        else:
            fire_points += [c["position"] for c in built.children if c.get("name") in built.fires]
        extras = setpieces.incident_extras(index, task.site) if t == 0 else []
        mine = built.fire_points if built.fire_points is not None else [
            c["position"] for c in built.children if c.get("name") in built.fires]
        children.append(obj(incident_name, active=False, components=[
            {"type": "LevelComplete", "Particles": fires, "LastLevel": multi and t == len(level.tasks) - 1,
             "FireParticlesSound": f"{root}/{incident_name}/Crackle:SoundSource"},
        ], children=built.children + (incidents.water_catch(task.site) if built.catches_water else []) + extras +
                     [obj(FIRES_OUT), fire_crackle(mine)] +
                     incident_view_marks(task.site, built.focus, f"{root}/{incident_name}", orbit=t == 0)))
        children.append(incident_camera("IncidentCamera" + suffix(t), task.site, built.focus,
                                        f"{root}/{incident_name}", previous_focus))
        previous_focus = built.focus
        zone_obj = zone("Zone" + suffix(t), task.site, f"{root}/Zone{suffix(t)}", lateral=task.park_lateral,
                        widen=task.zone_widen)
        zone_obj["components"][0] = trash_bin(root, "Zone" + suffix(t), truck)
        children.append(zone_obj)
    minimum, maximum = cannon_limits_for(level, fire_points)

    own = level.tasks[0].hazards + level.hazards if not multi else level.hazards
    children.append(coin_objects(level))
    if not multi:
        children.append(routes.route_line("Route", level.spawn, park_point(level.tasks[0].site)))
        children.append(turns.turn_alerts("TurnAlerts", level.spawn, park_point(level.tasks[0].site), root))
    children.append(obj("Hazards", children=hazard_objects(
        own, draggable_root=root if index == DRAGGABLE_BARRIERS_LEVEL else None) +
                        [fail_zone(f"CavedInRoad{i + 1}", s) for i, s in enumerate(level.fail_zones)]))
    if multi:
        children.append(tasks_object(root, level, truck))
    children += [
        obj("Mission", components=[start_mission(root, truck, multi)]),
        obj("Call", components=[{"type": "AnswerCall", "CallingPanel": f"{root}/UI/CallingPanel",
                                 "Missions": all_details, "CallingSound": f"{root}/Sounds/Ring:SoundSource",
                                 "SirenSound": f"{truck}/Siren:SoundSource"}]),
        obj("Sounds", children=[obj("Ring", components=[sound("phone_ring", 0.9, loop=True)]),
                                obj("Skid", components=[sound("tyre_skid", 0.9)])]),
        level_ui(level, index, truck),
    ] + setpieces.level_world(index, level, root)
    level_root = obj(level_name(index), active=False, components=[{"type": "TellAboutPlayerCar", "Player": truck}],
                     comment=f"Level {index + 1}: {level.name}.", children=children)

    sx, sz = level.spawn
    # F4 shows where the truck starts and which way it faces (the marker's short ray).
    spawn = obj(f"Spawn{index + 1}", (sx, 0.1, sz), (0, level.spawn_yaw, 0), components=[
        {"type": "GizmoObjects", "GColor": "#40e06080", "GSize": 2, "shape": "Cube"}])
    entry = {"IfLevelConsistTime": level.time is not None, "LevelsTime": float(level.time or 0),
             "trucks": level.truck, "MinimumAngle": minimum, "MaximumAngle": maximum}
    arrow = f"{root}/Tasks/Task1/Destination" if multi else f"{root}/Zone"
    return BuiltLevel(level_root, spawn, entry, arrow, f"{root}/UI/Briefing/Card/Details/Detail1",
                      (minimum, maximum))


def fire_crackle(points):
    """The incident's fires heard from where they burn (the middle of them): the crackle grows as
    the truck comes near and is gone beyond about a block."""
    if points:
        x = sum(p[0] for p in points) / len(points)
        z = sum(p[2] for p in points) / len(points)
    else:
        x = z = 0
    return obj("Crackle", (round(x, 2), 1.5, round(z, 2)), components=[
        sound("fire_crackle", 1.0, loop=True, spatial=True, min_distance=8, max_distance=90)])


def cannon_limits_for(level, fire_points):
    """One range for the whole level (the table has one per level): every task's fires, each
    seen from its own parked pose."""
    lows, highs = [], []
    points = list(fire_points)
    for task in level.tasks:
        mine = [p for p in points if _near_site(task.site, p)]
        lo, hi = cannon_limits(task.site, mine)
        lows.append(lo)
        highs.append(hi)
    return min(lows), max(highs)


def _near_site(site, point):
    x, _, z = site.point(FIRE_LATERAL, 0)
    return abs(point[0] - x) < 20 and abs(point[2] - z) < 20


def trash_bin(root, zone_name, truck):
    return {
        "type": "TrashBin",
        "ParkingPanel": f"{root}/UI/Parking", "OriginalTruck": truck,
        "Particles": f"{root}/{zone_name}/ParkedPose", "StairMovement": f"{truck}/Ladder:Animator",
        "WaterPaticles": f"{truck}/Cannon/WaterJet", "Camera": "DriveCamera",
        "MoveUpButton": f"{root}/UI/LadderUp", "MoveDownButton": f"{root}/UI/LadderDown",
        "SafeLayer": PATHS["aim_pad"], "ParkingArea": f"{root}/{zone_name}/Marking",
        "ResetButton": PATHS["reset_button"], "WaterHose": f"{truck}/Ladder/HoseLine",
    }


def start_mission(root, truck, multi):
    first = "1" if multi else ""
    return {
        "type": "StartMissionScript",
        "gamePlayTime": f"{root}/UI/Countdown/Text:Text", "Timer": f"{root}/UI/Countdown",
        "CallingPanel": f"{root}/UI/CallingPanel", "MissionPanel": f"{root}/UI/Briefing",
        "DriveCanvas": PATHS["drive_canvas"], "DriveCamera": "DriveCamera",
        "IncidentCamera": f"{root}/IncidentCamera{first}", "Incident": f"{root}/Incident{first}",
        "ParkingPoint": f"{root}/Zone{first}", "FireTuck": truck, "Map": f"{root}/UI/Map",
        "Hud": PATHS["hud"], "TimerBG": PATHS["clock_background"],
        "CallingSound": f"{root}/Sounds/Ring:SoundSource", "CarSkidSound": f"{root}/Sounds/Skid:SoundSource",
        "SirenSound": f"{truck}/Siren:SoundSource",
    }


def park_point(site):
    x, _, z = site.point(PARK_LATERAL, 0, 0.1)
    return x, z


def tasks_object(root, level, truck):
    names = task_names(level)
    tasks = []
    for t, (name, task) in enumerate(zip(names, level.tasks)):
        marker = obj("Destination", task.site.point(PARK_LATERAL, 0, 0.1))
        # Each task's way starts where the one before it ended.
        start = level.spawn if t == 0 else park_point(level.tasks[t - 1].site)
        line = routes.route_line("Route", start, park_point(task.site))
        alerts = turns.turn_alerts("TurnAlerts", start, park_point(task.site), f"{root}/Tasks/{name}")
        tasks.append(obj(name, active=False, comment=f"Task {t + 1}: {task.title.lower()}.",
                         children=[marker] + hazard_objects(task.hazards, f"Task{t + 1}Hazard") + [line, alerts]))
    details = [f"{root}/UI/Briefing/Card/Details/Detail{t + 1}" for t in range(1, len(level.tasks))]
    return obj("Tasks", comment="The tasks in order; the first child is always the current task, and its first "
                                "child is where the arrow points.", components=[{
        "type": "TaskComplete",
        "Stair": f"{truck}/Ladder", "Levels": [f"{root}/Tasks/{n}" for n in names],
        "SwitchFade": f"{hud.TASK_CUT}:FadeInFadeOut",
        # The next task named "Level 2" takes the first set, any later one the second.
        "IncidentCamera1": f"{root}/IncidentCamera2", "Incident1": f"{root}/Incident2",
        "ParkingPoint1": f"{root}/Zone2",
        "IncidentCamera2": f"{root}/IncidentCamera3", "Incident2": f"{root}/Incident3",
        "ParkingPoint2": f"{root}/Zone3",
        "Hud": PATHS["hud"], "DriveCamera": "DriveCamera", "DriveCanvas": PATHS["drive_canvas"],
        "MissionPanel": f"{root}/UI/Briefing", "ControllerButtons": [PATHS["controls"]],
        "MissionDetails": details, "WaterSound": f"{truck}/Cannon/WaterJet/WaterSound:SoundSource",
        "ResetButton": PATHS["reset_button"], "CallingPanel": f"{root}/UI/CallingPanel",
        "TimerBG": PATHS["clock_background"], "Map": f"{root}/UI/Map",
    }], children=tasks)


def build_all(city):
    details = [f"{level_path(i)}/UI/Briefing/Card/Details/Detail1" for i in range(len(LEVELS))]
    return [build_level(i, level, city, details) for i, level in enumerate(LEVELS)]
