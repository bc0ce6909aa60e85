"""People on foot, composed of primitive shapes and animated by a state machine: onlookers who
wander on the pavement round an incident and stop to watch the truck, pedestrians who cross
the road on a loop, and a news cameraman who walks to his spot and films. Each is a plain scene
object (its behaviours differ), built at a world position."""
from ..objects import obj, r3, shape

SKIN = ["#f1c27d", "#c68642", "#8d5524", "#e0ac69", "#ffdbac"]
TROUSERS = ["#2b3a55", "#3b3f46", "#4a3b2a", "#1f2a24"]
# The clothes an EnemyCloth picks from.
SHIRTS = ["#2f7bd6", "#e23b2e", "#2fb35a", "#f2b705", "#9a5cf6", "#e8e8e8", "#ff7a12"]

ANIM_STATE = "AnimState"
HIP_HEIGHT = 0.9
SHOULDER_HEIGHT = 1.45


def _swing(path, amplitude, period, opposite=False, axis=0):
    """A looping swing of a joint about one axis: out, back, the other way and back; `opposite`
    starts the other way (the other leg, the arm against its leg)."""
    keys = []
    for t, share in ((0.0, 0), (0.25, 1), (0.5, 0), (0.75, -1), (1.0, 0)):
        value = [0.0, 0.0, 0.0]
        value[axis] = -amplitude * share if opposite else amplitude * share
        keys.append({"time": round(t * period, 3), "value": value})
    return {"path": path, "property": "Rotation", "keys": keys}


def animator(default="Idle", walk_period=1.0):
    """Idle: the arms hang and sway a little; Walk: legs and arms swing. "AnimState" 1 walks,
    0 stands."""
    walk = [_swing("HipL", 28, walk_period), _swing("HipR", 28, walk_period, True),
            _swing("ShoulderL", 22, walk_period, True), _swing("ShoulderR", 22, walk_period),
            {"path": "Torso", "property": "Position", "keys": [
                {"time": 0, "value": [0, 1.2, 0]}, {"time": walk_period / 4, "value": [0, 1.23, 0]},
                {"time": walk_period / 2, "value": [0, 1.2, 0]}, {"time": walk_period * 3 / 4, "value": [0, 1.23, 0]},
                {"time": walk_period, "value": [0, 1.2, 0]}]}]
    idle = [_swing("ShoulderL", 4, 3.0, axis=2), _swing("ShoulderR", 4, 3.0, True, axis=2),
            {"path": "HipL", "property": "Rotation", "keys": [{"time": 0, "value": [0, 0, 0]}]},
            {"path": "HipR", "property": "Rotation", "keys": [{"time": 0, "value": [0, 0, 0]}]},
            {"path": "Torso", "property": "Position", "keys": [{"time": 0, "value": [0, 1.2, 0]}]}]

    def to(state, value):
        return {"to": state, "conditions": [{"parameter": ANIM_STATE, "mode": "Equals", "value": value}],
                "duration": 0.25}

    return {
        "type": "Animator",
        "parameters": [{"name": ANIM_STATE, "type": "Integer", "defaultInteger": 1 if default == "Walk" else 0}],
        "defaultState": default,
        "states": [
            {"name": "Idle", "clip": {"loop": True, "length": 3.0, "tracks": idle}, "transitions": [to("Walk", 1)]},
            {"name": "Walk", "clip": {"loop": True, "length": walk_period, "tracks": walk},
             "transitions": [to("Idle", 0)]},
        ],
        "ikChains": [
            {"goal": "LeftHand", "upper": "ShoulderL", "lower": "ShoulderL/ElbowL", "end": "ShoulderL/ElbowL/HandL"},
            {"goal": "RightHand", "upper": "ShoulderR", "lower": "ShoulderR/ElbowR", "end": "ShoulderR/ElbowR/HandR"},
        ],
    }


def _arm(side, x, shirt, skin):
    s = side
    return obj(f"Shoulder{s}", (x, SHOULDER_HEIGHT, 0), children=[
        shape("Sleeve", (0, -0.15, 0), (0.14, 0.3, 0.14), shirt),
        obj(f"Elbow{s}", (0, -0.3, 0), children=[
            shape("Forearm", (0, -0.14, 0), (0.11, 0.28, 0.11), skin),
            shape(f"Hand{s}", (0, -0.3, 0), (0.11, 0.11, 0.11), skin, "Sphere"),
        ]),
    ])


def _leg(side, x, trousers):
    return obj(f"Hip{side}", (x, HIP_HEIGHT, 0), children=[
        shape("Leg", (0, -0.43, 0), (0.17, 0.86, 0.19), trousers),
        shape("Shoe", (0, -0.86, -0.05), (0.17, 0.08, 0.28), "#1a1a1a"),
    ])


def body_parts(seed, shirt=None, hat=None):
    skin = SKIN[seed % len(SKIN)]
    trousers = TROUSERS[(seed // 2) % len(TROUSERS)]
    shirt = shirt or SHIRTS[seed % len(SHIRTS)]
    head = [shape("Hair", (0, 0.06, 0.02), (1.02, 0.7, 1.02), "#2a1d14" if seed % 3 else "#c9a06a", "Sphere"),
            shape("Nose", (0, -0.02, -0.5), (0.18, 0.22, 0.2), skin)]
    if hat:
        head.append(shape("Cap", (0, 0.42, 0), (1.1, 0.3, 1.1), hat, "Cylinder"))
    return [
        shape("Torso", (0, 1.2, 0), (0.46, 0.58, 0.26), shirt),
        shape("Head", (0, 1.68, 0), (0.24, 0.26, 0.24), skin, "Sphere", children=head),
        _arm("L", -0.3, shirt, skin), _arm("R", 0.3, shirt, skin),
        _leg("L", -0.11, trousers), _leg("R", 0.11, trousers),
        # Where the cannon's water may land, doing nothing to anyone. Not a hazard, and a trigger
        # that pushes nothing: people walk up to a standing truck and over the crossing on their
        # own paths, and one who walked into the truck's side pinned it where it stood.
        obj("Hitbox", components=[
            {"type": "CapsuleCollider", "radius": 0.35, "height": 1.8, "center": [0, 0.9, 0],
             "isTrigger": True},
            {"type": "DetectWaterCollision"}]),
    ]


GARMENTS = ["Torso", "ShoulderL/Sleeve", "ShoulderR/Sleeve"]


def cloth(path):
    return {"type": "EnemyCloth", "Garments": [f"{path}/{g}:MeshRenderer" for g in GARMENTS],
            "clothMaterials": [{"color": c} for c in SHIRTS]}


def head_turn(range_m=60.0):
    """Onlookers keep their eyes on the fire (the incident's "Face" marker)."""
    return {"type": "AILookUpdated", "TargetTag": ["Face"], "Distance": range_m}


def onlooker(parent, name, position, yaw, seed, patrol=5.0, notice=14.0):
    """Wanders on the pavement's navigation mesh until the truck comes near, then stops and turns
    to watch it. `parent` is the scene path of the object it is placed under."""
    path = f"{parent}/{name}"
    parts = body_parts(seed)
    parts[1]["components"].append(head_turn())
    return obj(name, position, (0, yaw, 0), components=[
        animator("Idle"),
        {"type": "NavAgent", "speed": 1.3, "acceleration": 4, "angularSpeed": 240, "radius": 0.35, "height": 1.8,
         "stoppingDistance": 0.4},
        {"type": "SphereCollider", "radius": 1},
        {"type": "AI_Controller", "PetrollingRange": patrol, "AttackingDistance": notice},
        {"type": "Onlooker"},
        cloth(path),
        {"type": "stateMachine"},
    ], children=parts)


def waypoint(index, position, route_path, count):
    return obj(f"Point{index + 1}", position, components=[
        {"type": "Point", "Parent": route_path, "MyIndex": index,
         "NextPoint": f"{route_path}/Point{(index + 1) % count + 1}"}])


def route(name, parent_path, points, height=0.08):
    """Waypoint markers; their paths for a walker's wayPoints."""
    path = f"{parent_path}/{name}"
    markers = [waypoint(i, (p[0], height, p[1]), path, len(points)) for i, p in enumerate(points)]
    return obj(name, children=markers), [f"{path}/Point{i + 1}" for i in range(len(points))]


def crosser(parent, name, position, seed, waypoints, speed=2):
    """Walks a loop over a crossing, facing each waypoint in turn, for ever."""
    return obj(name, position, components=[
        animator("Walk", walk_period=0.9),
        {"type": "WayPoints", "wayPoints": waypoints, "Stop": 0.5, "speed": speed, "giveWayTo": "Player"},
        cloth(f"{parent}/{name}"),
        {"type": "stateMachineBehavior"},
    ], children=body_parts(seed + 3))


def camera_rig():
    """The news camera on its own, held by both hands at its grips, with the two places the
    cameraman holds it: carried at the hip while walking, on the shoulder while filming."""
    camera = obj("TvCamera", (0.22, 1.55, -0.1), children=[
        shape("Box", (0, 0, 0), (0.2, 0.24, 0.5), "#2a2d33"),
        shape("Lens", (0, 0, -0.32), (0.14, 0.16, 0.14), "#111318", "Cylinder", rotation=(90, 0, 0)),
        shape("Lamp", (0, 0.16, -0.18), (0.1, 0.06, 0.08), "#fff6cc", emission="#d8cf9a"),
        obj("GripR", (0.0, -0.16, 0.05)),
        obj("GripL", (-0.16, -0.05, -0.2)),
    ])
    poses = obj("GunPoses", children=[
        obj("Carry", (0.32, 0.95, -0.05)),
        obj("Shoulder", (0.22, 1.55, -0.1)),
    ])
    return camera, poses


def cameraman(parent, name, position, yaw, seed, waypoints):
    """A news cameraman: walks the route once over the navigation mesh, stays at its end and
    films with the camera on his shoulder."""
    path = f"{parent}/{name}"
    camera, poses = camera_rig()
    parts = body_parts(seed, shirt="#3b3f46", hat="#d7261e")
    return obj(name, position, (0, yaw, 0), components=[
        animator("Walk"),
        {"type": "NavAgent", "speed": 1.2, "acceleration": 4, "angularSpeed": 200, "radius": 0.35, "height": 1.8},
        {"type": "NavWayPoints", "wayPoints": waypoints},
        {"type": "IKControl", "player": path, "Gun": f"{path}/TvCamera", "ikActive": True,
         "playerState": "Aiming",
         "IKPoints": [{"GunTransform": f"{path}/GunPoses/Carry"},
                      {"GunTransform": f"{path}/GunPoses/Shoulder", "rightHand": f"{path}/TvCamera/GripR",
                       "leftHand": f"{path}/TvCamera/GripL"}]},
    ], children=parts + [camera, poses])


def walkway(name, centre, size):
    """Walkable ground for the people: a thin slab on the pavement, seen only by the navigation
    mesh builder."""
    return obj(name, r3(centre), components=[{"type": "NavSurface", "size": r3(size)}])
