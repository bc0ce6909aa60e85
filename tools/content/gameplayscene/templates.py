"""Templates of the gameplay scene: the fire truck, a fire, the steam a fire leaves, and the
road hazards. Each is a function returning the template's root object."""
from ..objects import box_collider, instance, mesh, obj, shape, sound

# Truck geometry: origin on the ground under the middle, forward -z (see VehicleController).
WHEEL_RADIUS = 0.55
WHEEL_TRACK = 2.1
FRONT_AXLE = -2.3
REAR_AXLE = 1.9
# Where the water cannon's turning part sits on the truck, and the jet's nozzle on it.
CANNON_POSITION = (0.0, 3.05, -1.35)
NOZZLE_OFFSET = (0.0, 0.45, -1.05)
NOZZLE_HEIGHT = CANNON_POSITION[1] + NOZZLE_OFFSET[1]
LADDER_PIVOT = (0.0, 3.35, 3.3)
# The sight of the cross-hair: from the cannon's camera, 18 degrees above its own look (4 below
# the horizon), where the drones fly. The HUD puts the cross-hair where that line meets the
# screen (hud.CROSSHAIR_FROM_TOP).
SIGHT_PITCH = 18
SIGHT_RANGE = 80
FOLDED_LADDER = (-90, 0, 0)  # lying forward along the roof
RAISED_LADDER = (-28, 0, 0)
EXTENSION_TRAVEL = 3.2

# The water jet: a fast stream, slightly downwards, that comes to the ground about ten metres
# to the side of the truck, so fires 6.5 to 10 m from the truck's middle line are in reach.
JET_PITCH = -6

# Render layer of the direction arrow, which the view from the cannon leaves out.
GUIDE_LAYER = 8
CANNON_VIEW_LAYERS = ~(1 << GUIDE_LAYER)  # what the cannon's cameras draw: all but the arrow
JET_SPEED = 14

# The truck's lowest collider: 0.45 m to 1.2 m above the ground, nose to tail.
UNDERBODY_SIZE = (2.5, 0.75, 7.6)
UNDERBODY_CENTRE = (0, 0.825, -0.15)

CHROME = "#c9ced6"
TYRE = "#1d1f23"
GLASS = "#7fa8c9"
WHITE = "#f2f2f2"


def sight():
    """On the cannon's camera: the ray of the cross-hair (its image is the scene's)."""
    return obj("Sight", rotation=(SIGHT_PITCH, 0, 0), components=[{"type": "RayCast", "Range": SIGHT_RANGE}])


def wheel(name, x, z):
    """A tyre round its rim; the nuts on the rim show the wheel rolling."""
    return shape(name, (x, WHEEL_RADIUS, z), (2 * WHEEL_RADIUS, 0.5, 2 * WHEEL_RADIUS), TYRE,
                 "tyre", rotation=(0, 0, 90),
                 children=[shape("Hub", (0, 0, 0), (1, 1, 1), CHROME, "rim")])


def mudguard(name, x, z):
    """The arch over a wheel, fixed to the body (the wheel turns beneath it)."""
    return shape(name, (x, WHEEL_RADIUS, z), (0.62, 1.32, 1.32), "#25282d", "mudguard")


def ladder_animator():
    def pose(rotation, extension):
        return {"tracks": [
            {"path": "", "property": "Rotation", "keys": [{"time": 0, "value": list(rotation)}]},
            {"path": "Extension", "property": "Position", "keys": [{"time": 0, "value": [0, extension, 0]}]},
        ]}

    def when(parameter, to, duration):
        return {"to": to, "conditions": [{"parameter": parameter, "mode": "IsTrue"}], "duration": duration}

    return {
        "type": "Animator", "enabled": False,
        "comment": "Enabled when the truck is parked at an incident; the raise button sets Height, then "
                   "fires MoveUpword; the lower button sets MoveDown.",
        "parameters": [{"name": "Height", "type": "Bool"}, {"name": "MoveDown", "type": "Bool"},
                       {"name": "MoveUpword", "type": "Trigger"}],
        "defaultState": "Folded",
        "states": [
            {"name": "Folded", "clip": pose(FOLDED_LADDER, 0), "transitions": [when("Height", "Raised", 2.5)]},
            {"name": "Raised", "clip": pose(RAISED_LADDER, 0), "transitions": [when("MoveUpword", "Extended", 2.0)]},
            {"name": "Extended", "clip": pose(RAISED_LADDER, EXTENSION_TRAVEL),
             "transitions": [when("Height", "Raised", 2.0)]},
        ],
        "anyStateTransitions": [when("MoveDown", "Folded", 2.5)],
    }


def ladder():
    """Built along its local up axis; the folded pose lays it forward over the roof."""
    def rails(length, width, colour):
        parts = []
        for side in (-1, 1):
            parts.append(shape(f"Rail{'L' if side < 0 else 'R'}", (side * width / 2, length / 2, 0),
                               (0.12, length, 0.16), colour))
        for i in range(int(length / 0.6)):
            parts.append(shape(f"Rung{i}", (0, 0.3 + i * 0.6, 0), (width, 0.07, 0.08), colour))
        return parts

    return obj("Ladder", LADDER_PIVOT, FOLDED_LADDER, components=[
        ladder_animator(),
        {"type": "StairController", "Stair": "Ladder", "StairAnimator": "Ladder:Animator"},
    ], children=[
        # The first child is the hose along the ladder; it is put away between tasks.
        shape("HoseLine", (0.3, 2.1, 0.12), (0.1, 4.2, 0.1), "#2f6fd6", "Cylinder"),
        shape("Heel", (0, 0.15, 0), (1.2, 0.3, 0.5), "#3b3f46"),
    ] + rails(4.4, 1.0, CHROME) + [
        obj("Extension", children=rails(4.0, 0.8, "#e6e9ee")),
    ])


def splash():
    """Where the jet lands: drops thrown back off the surface and a crown of water over its foam,
    few and small enough for a software renderer."""
    return obj("Splash", components=[
        {"type": "ParticleSystem", "playOnEnable": False, "settings": {
            "rate": 36, "lifetime": 0.6, "lifetimeVariation": 0.3, "startSpeed": 4, "speedVariation": 0.4,
            "spreadAngle": 40, "emitRadius": 0.4, "gravity": [0, -9.81, 0], "startSize": 0.5, "endSize": 0.8,
            "sizeVariation": 0.3, "startColor": [0.9, 0.96, 1, 1], "endColor": [0.95, 0.98, 1, 0],
            "texture": "water_droplets"}},
    ], children=[
        obj("Crown", components=[{"type": "ParticleSystem", "playOnEnable": False, "settings": {
            "rate": 9, "lifetime": 0.6, "startSpeed": 0.4, "spreadAngle": 10, "startSize": 2.2, "endSize": 3.4,
            "startColor": [0.92, 0.97, 1, 1], "endColor": [1, 1, 1, 0.1], "texture": "splash_flipbook",
            "textureFrames": 16, "frameRate": 26}}]),
    ])


def water_jet():
    return obj("WaterJet", NOZZLE_OFFSET, (JET_PITCH, 0, 0), active=False, components=[
        {"type": "ParticleSystem", "collides": True,
         "settings": {"preset": "WaterJet", "startSpeed": JET_SPEED, "lifetime": 1.4, "rate": 120,
                      "startSize": 0.4, "endSize": 1.2, "texture": "water_droplets"}},
        {"type": "WaterSplash", "jet": "Cannon/WaterJet:ParticleSystem", "splash": "Cannon/WaterJet/Splash"},
    ], children=[
        obj("WaterSound", components=[sound("water_spray", 0.8, loop=True, play_on_enable=True)]),
        splash(),
    ])


def cannon():
    return obj("Cannon", CANNON_POSITION, components=[
        {"type": "TouchRotation", "sensitivity": 90},
    ], children=[
        shape("Base", (0, 0.12, 0), (0.7, 0.24, 0.7), "#b0b6bf", "turntable"),
        shape("Turret", (0, 0.42, 0), (0.5, 0.4, 0.6), "#d8dde3"),
        shape("Barrel", (0, 0.45, -0.55), (0.3, 1.05, 0.3), CHROME, "nozzle", rotation=(-90, 0, 0)),
        water_jet(),
        # Looks along the jet from behind the cannon; shown while the truck is parked.
        obj("CannonCamera", (0, 3.4, 4.2), (-22, 0, 0), active=False,
            components=[{"type": "Camera", "fieldOfView": 55, "depth": 0, "layerMask": CANNON_VIEW_LAYERS}],
            children=[sight()]),
    ])


def light_bar():
    """The roof beacons: the red lens glows in pulses, the blue one sweeps dark to bright, and a
    red light above them flashes on the road round the truck."""
    red = shape("Red", (-0.5, 0.17, 0), (0.7, 0.24, 0.34), "#ff2a2a", "beacon_dome", emission="#c01010")
    red["components"].append({"type": "Emission", "meshType": "Mesh", "MaterialNum": 0})
    blue = shape("Blue", (0.5, 0.17, 0), (0.7, 0.24, 0.34), "#3a6bff", "beacon_dome", emission="#1530c0")
    blue["components"].append({"type": "ColorBlinker", "FadeDuration": 0.35, "Color1": "#10245e",
                               "Color2": "#6f9bff"})
    beacon = obj("Beacon", (0, 0.6, 0), components=[
        {"type": "Light", "kind": "Point", "color": "#ff3b2a", "intensity": 1, "range": 14},
        {"type": "flasher", "speed": 2.5}])
    return obj("LightBar", (0, 2.84, -2.95), children=[
        shape("Base", (0, 0, 0), (1.8, 0.12, 0.4), "#2a2d33"), red, blue, beacon,
    ])


# The paint of each of the game's trucks: body, then cab (the template itself is red).
TRUCK_COLOURS = {"Yellow_Truck": ("#f2b705", "#d99f00"), "Green_Truck": ("#2f9a4a", "#23813b")}
# The part at the back that tells each truck apart in the chase view (hidden in the template).
TRUCK_MARKS = {"Yellow_Truck": "RearSteps", "Green_Truck": "RearReel"}


def rear_reel():
    """A hose reel across the back of the body: the tanker's mark."""
    return obj("RearReel", (0, 2.0, 3.72), active=False, children=[
        shape("Drum", (0, 0, 0), (0.7, 1.8, 0.7), "#2f6fd6", "Cylinder", rotation=(0, 0, 90)),
        shape("FlangeL", (-0.92, 0, 0), (0.95, 0.06, 0.95), CHROME, "turntable", rotation=(0, 0, 90)),
        shape("FlangeR", (0.92, 0, 0), (0.95, 0.06, 0.95), CHROME, "turntable", rotation=(0, 0, -90)),
    ])


def rear_steps():
    """A climbing ladder up the back and a step under it: the ladder truck's mark."""
    rungs = [shape(f"Rung{i}", (0, 0.35 + i * 0.32, 0), (0.5, 0.05, 0.05), CHROME) for i in range(5)]
    return obj("RearSteps", (0.7, 1.3, 3.66), active=False, children=[
        shape("RailL", (-0.25, 1.0, 0), (0.05, 2.0, 0.05), CHROME),
        shape("RailR", (0.25, 1.0, 0), (0.05, 2.0, 0.05), CHROME),
        shape("Step", (-0.7, -0.05, 0.05), (2.0, 0.08, 0.35), "#3b3f46"),
    ] + rungs)


def fire_truck():
    body = "#d7261e"
    trim = WHITE
    return obj(
        "FireTruck", tag="Player",
        comment="Generated by tools/content/gameplaygen.py. The scene paints the body (\"Body\", \"Cab\") "
                "and gives CheckTriggers its HUD hearts through overrides.",
        components=[
            {"type": "RigidBody", "drag": 0.01, "angularDrag": 0.3},
            {"type": "VehicleController", "wheels": ["WheelFL", "WheelFR", "WheelRL", "WheelRR"],
             "engineSound": "Engine:SoundSource"},
            {"type": "VehicleSounds", "impactSound": "Knocks:SoundSource", "skidSound": "Tyres:SoundSource"},
            {"type": "CheckTriggers", "Camera": "Cannon/CannonCamera"},
        ],
        children=[
            shape("Chassis", (0, 1.0, 0.1), (2.2, 0.4, 7.4), "#2b2e34"),
            # Below the body and cab, down to just above the kerbs: without it a car's bonnet
            # slid under the body's lower edge and the truck rode up onto the car.
            obj("Underbody", tag="Player", components=[box_collider(UNDERBODY_SIZE, UNDERBODY_CENTRE)]),
            shape("Body", (0, 2.05, 0.95), (2.5, 1.9, 5.3), body, "truck_body", collider=True, tag="Player",
                  children=[
                      # The livery: a chequered band low along the sides, under the lockers.
                      shape("Stripe", (0, -0.36, 0), (1.01, 0.1, 1.0), trim, texture="livery_checker",
                            tiling=(6, 1)),
                      shape("Lockers", (0, -0.02, 0), (1.0, 0.45, 0.82), "#aeb4bc", "truck_lockers"),
                      shape("LampL", (-0.42, 0.44, 0.505), (0.1, 0.06, 0.01), "#ff3322", emission="#a01010"),
                      shape("LampR", (0.42, 0.44, 0.505), (0.1, 0.06, 0.01), "#ff3322", emission="#a01010"),
                  ]),
            shape("Cab", (0, 1.9, -2.7), (2.5, 1.8, 2.0), body, "truck_cab", collider=True, tag="Player", children=[
                shape("Glass", (0, 0, 0), (1, 1, 1), GLASS, "truck_cab_glass", emission="#1b2a38"),
                shape("Stripe", (0, -0.33, 0), (1.01, 0.1, 1.01), trim, texture="livery_checker", tiling=(2, 1)),
                shape("Grille", (0, -0.16, -0.505), (0.56, 0.2, 0.01), "#1c1e22"),
                shape("MirrorL", (-0.55, 0.12, -0.42), (0.04, 0.16, 0.05), "#1c1e22", detail="Medium"),
                shape("MirrorR", (0.55, 0.12, -0.42), (0.04, 0.16, 0.05), "#1c1e22", detail="Medium"),
            ]),
            shape("Bumper", (0, 0.95, -3.82), (2.55, 0.45, 0.3), CHROME, collider=True, tag="Temp_Truck",
                  children=[shape("HeadlightL", (-0.38, 0.5, -0.6), (0.16, 0.5, 0.2), "#fff6cc",
                                  emission="#d8cf9a"),
                            shape("HeadlightR", (0.38, 0.5, -0.6), (0.16, 0.5, 0.2), "#fff6cc",
                                  emission="#d8cf9a")]),
            # The headlights' beam on the road ahead, lit at dusk and under ground.
            obj("HeadlightBeam", (0, 1.2, -4.0), rotation=(-9, 0, 0), components=[
                {"type": "Light", "kind": "Spot", "color": "#fff1cf", "intensity": 2.2, "range": 30,
                 "spotAngle": 62, "onlyWhenDark": True}]),
            shape("RoofDeck", (0, 3.02, 0.95), (2.3, 0.08, 5.2), "#8c939c"),
            wheel("WheelFL", -WHEEL_TRACK / 2, FRONT_AXLE), wheel("WheelFR", WHEEL_TRACK / 2, FRONT_AXLE),
            wheel("WheelRL", -WHEEL_TRACK / 2, REAR_AXLE), wheel("WheelRR", WHEEL_TRACK / 2, REAR_AXLE),
            mudguard("GuardFL", -WHEEL_TRACK / 2, FRONT_AXLE), mudguard("GuardFR", WHEEL_TRACK / 2, FRONT_AXLE),
            mudguard("GuardRL", -WHEEL_TRACK / 2, REAR_AXLE), mudguard("GuardRR", WHEEL_TRACK / 2, REAR_AXLE),
            # The ladder turns and rises from this.
            shape("Turntable", (0, 3.12, LADDER_PIVOT[2]), (1.5, 0.2, 1.5), "#8c939c", "turntable"),
            # Amber corner beacons at the back, where the chase view sees them.
            shape("BeaconRL", (-1.05, 3.1, 3.5), (0.26, 0.2, 0.26), "#ffb020", "beacon_dome", emission="#a06000",
                  detail="Medium"),
            shape("BeaconRR", (1.05, 3.1, 3.5), (0.26, 0.2, 0.26), "#ffb020", "beacon_dome", emission="#a06000",
                  detail="Medium"),
            # What tells the level trucks apart from behind: the scene shows one of them.
            rear_reel(), rear_steps(),
            light_bar(),
            ladder(),
            cannon(),
            # Over the truck, on a layer of its own that the cannon's camera leaves out.
            instance("DirectionArrow", "Arrow", (0, 5.2, -0.5), scale=0.9,
                     overrides={"Shaft": {"layer": GUIDE_LAYER}, "WingLeft": {"layer": GUIDE_LAYER},
                                "WingRight": {"layer": GUIDE_LAYER}}),
            # Two tones, wail and yelp: the siren key moves between them.
            obj("Siren", components=[sound("siren", 0.6, loop=True),
                                     {"type": "SirenTones", "siren": "Siren:SoundSource",
                                      "tones": ["siren", "siren_yelp"], "toneNames": ["wail", "yelp"]}]),
            # The diesel, always running: the controller sets its pitch and loudness.
            obj("Engine", components=[sound("truck_engine", 0.5, loop=True, play_on_enable=True)]),
            # VehicleSounds sets their loudness and pitch: a thud by how hard a knock was, a squeal
            # by how far the back slides.
            obj("Knocks", components=[sound("crash_hit", 1.0)]),
            obj("Tyres", components=[sound("tyre_squeal", 0.8, loop=True)]),
        ])


def fire():
    return obj(
        "Fire", tag="Fire",
        comment="Generated by tools/content/gameplaygen.py. A fire that water puts out: every 7th water "
                "hit takes sendDamage hit points; at zero it turns to steam and is removed 3 s later.",
        components=[
            {"type": "DamageManager", "HP": 100, "Effect": "Steam",
             "PS": ["Flames:ParticleSystem", "Smoke:ParticleSystem", "Glow:ParticleSystem"]},
            {"type": "ParticleCollision", "sendDamage": 4},
            box_collider((2.6, 3.2, 1.8), (0, 1.6, 0)),
        ],
        children=[
            obj("Flames", (0, 0.2, 0), components=[
                # Tongues of flame that flicker through the frames of their texture.
                {"type": "ParticleSystem", "settings": {"preset": "Fire", "rate": 90, "emitRadius": 1.1,
                                                        "startSpeed": 2.6, "startSize": 2.4, "endSize": 0.7,
                                                        "lifetime": 1.2, "texture": "fire_flipbook",
                                                        "textureFrames": 16, "frameRate": 14}}]),
            obj("Glow", (0, 0.1, 0), components=[
                {"type": "ParticleSystem", "settings": {"preset": "Fire", "rate": 25, "emitRadius": 0.8,
                                                        "startSpeed": 0.4, "startSize": 2.4, "endSize": 1.2,
                                                        "lifetime": 0.6}}]),
            obj("Smoke", (0, 3.0, 0), components=[
                # Puffs that roll over slowly as they rise and thin.
                {"type": "ParticleSystem", "settings": {"preset": "Smoke", "rate": 12, "startSize": 1.8,
                                                        "endSize": 6, "startColor": [0.16, 0.16, 0.17, 0.7],
                                                        "texture": "smoke_flipbook", "textureFrames": 16,
                                                        "frameRate": 5}}]),
            shape("Embers", (0, 0.03, 0), (2.4, 0.04, 1.6), "#3a1608", emission="#7a2a08"),
        ])


# The bank of steam over the doused embers: thin from the start (alpha 0.4), it clears at 0.2 a
# second, so it is gone just as its 2 s lifetime ends.
STEAM_ALPHA = 0.4
STEAM_COLOUR = [0.93, 0.95, 0.97]


def steam_cloud():
    blobs = [((0, 0.7, 0), (3.2, 1.4, 2.4)), ((-0.9, 1.3, 0.3), (1.8, 1.5, 1.6)),
             ((0.8, 1.5, -0.2), (2.0, 1.7, 1.8)), ((0.1, 2.2, 0.1), (1.6, 1.3, 1.4))]
    return obj("Cloud", components=[
        {"type": "SetAlpha", "fadeType": "FadeOut", "skinType": "MeshRenderer", "Offset": STEAM_ALPHA,
         "Color_RunTime": STEAM_COLOUR + [STEAM_ALPHA]},
        {"type": "Destroy"},
    ], children=[shape(f"Billow{i + 1}", p, size, "#eef2f6", "Sphere", blend="Alpha")
                 for i, (p, size) in enumerate(blobs)])


def steam():
    # Curls of steam that sway as they rise, widen and thin away.
    return obj("Steam", comment="Generated by tools/content/gameplaygen.py. The puff a fire leaves when it goes out: "
                                "steam rising, and a bank of it over the embers that thins away and is removed.",
               components=[{"type": "ParticleSystem", "settings": {
                   "preset": "Smoke", "looping": False, "duration": 2.5, "rate": 14, "lifetime": 2.6,
                   "lifetimeVariation": 0.2, "startSpeed": 2.4, "emitRadius": 0.9, "gravity": [0.2, 1.0, 0],
                   "drag": 0.4, "startSize": 1.6, "endSize": 4.8, "startColor": [0.95, 0.97, 1, 0.9],
                   "endColor": [1, 1, 1, 0], "texture": "steam_flipbook", "textureFrames": 16, "frameRate": 8}}],
               children=[steam_cloud()])


def coin_sparkle():
    return obj("CoinSparkle", comment="Generated by tools/content/gameplaygen.py. The burst where a coin was "
                                      "picked up; it removes itself once it has faded.",
               components=[{"type": "ParticleSystem", "settings": {
                   "preset": "Sparks", "looping": False, "duration": 0.4, "rate": 0, "bursts": [{"time": 0, "count": 40}],
                   "startSpeed": 4, "gravity": [0, -4, 0], "startSize": 0.18,
                   "startColor": [1, 0.9, 0.35, 1], "endColor": [1, 0.75, 0.1, 0]}},
                   {"type": "AutoDestroy"}])


def barrier():
    """A striped road barrier on two legs; hitting it costs a heart."""
    stripes = []
    for i in range(5):
        stripes.append(shape(f"Stripe{i}", (-1.2 + i * 0.6, 0.85, 0), (0.6, 0.38, 0.12),
                             "#e23b2e" if i % 2 == 0 else WHITE, emission="#200000" if i % 2 == 0 else None))
    return obj("Barrier", tag="LevelFail",
               comment="Generated by tools/content/gameplaygen.py. A road hazard: crashing into it costs a heart.",
               components=[box_collider((3.0, 1.3, 0.5), (0, 0.65, 0)), hazard_name("the barrier")],
               children=stripes + [
                   shape("LegL", (-1.3, 0.45, 0), (0.12, 0.9, 0.5), "#3b3f46"),
                   shape("LegR", (1.3, 0.45, 0), (0.12, 0.9, 0.5), "#3b3f46"),
                   shape("Lamp", (0, 1.2, 0), (0.22, 0.22, 0.22), "#ffb020", "Sphere", emission="#c06000"),
               ])


def hazard_name(name):
    """What the HUD calls a hazard when it costs a heart ("Hit the barrier")."""
    return {"type": "HazardName", "Name": name}


def livery_body(body):
    """One of three liveries over the body's own colour, picked when the car first shows."""
    liveries = ["livery_stripe", "livery_twotone", "livery_checker"]
    body["components"][0]["material"]["mainTexture"] = liveries[0]
    body["components"].append({"type": "RandomTexture", "textures": liveries})
    return body


def parked_car():
    """A parked car at the kerb; the scene paints its "Body". Scenery, like the buildings and
    kerbs: it is in the way, but a scrape costs no heart."""
    return obj("ParkedCar",
               comment="Generated by tools/content/gameplaygen.py. A car parked at the kerb: in the way, but "
                       "bumping it costs no heart.",
               components=[box_collider((1.9, 1.5, 4.4), (0, 0.75, 0))],
               children=[
                   livery_body(shape("Body", (0, 0.65, 0), (1.85, 0.7, 4.3), "#3f6fb5")),
                   shape("Cabin", (0, 1.2, 0.2), (1.65, 0.55, 2.2), GLASS),
                   shape("Roof", (0, 1.5, 0.2), (1.6, 0.06, 2.0), "#2b2e34"),
                   wheel_small("WheelFL", -0.85, -1.35), wheel_small("WheelFR", 0.85, -1.35),
                   wheel_small("WheelRL", -0.85, 1.35), wheel_small("WheelRR", 0.85, 1.35),
               ])


def wheel_small(name, x, z):
    return shape(name, (x, 0.33, z), (0.66, 0.3, 0.66), TYRE, "Cylinder", rotation=(0, 0, 90))


TEMPLATES = {
    "FireTruck": fire_truck,
    "Fire": fire,
    "Steam": steam,
    "CoinSparkle": coin_sparkle,
    "Barrier": barrier,
    "ParkedCar": parked_car,
}
