"""Turn alerts: a yellow chevron board on the pavement's corner before each junction where the way
to an incident turns, on the side it turns to, facing the truck as it comes up and pointing the way. A truck that comes up to one too fast to turn
there is told on the HUD to slow down."""
import math

from ..citygen import PAVEMENT, ROAD_WIDTH
from ..objects import obj, shape, yaw_towards
from . import routes

CORNER = ROAD_WIDTH / 2 + PAVEMENT / 2  # metres from the junction's middle, back and aside: the pavement
SHARP = 60.0  # degrees of turn from which a bend gets its board
YELLOW = "#ffc928"
NOTICE = "HUD/SlowForTurn"  # what a truck coming up too fast is told (hud.py)
BLACK = "#15171c"


def _unit(a, b):
    dx, dz = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dz)
    return (dx / length, dz / length) if length > 0 else (0.0, 0.0)


def turns(points):
    """(corner, way in, side) for each corner of the way that turns by SHARP or more; side is 1
    for a right turn, -1 for a left one."""
    out = []
    for a, b, c in zip(points, points[1:], points[2:]):
        into, out_of = _unit(a, b), _unit(b, c)
        angle = math.degrees(math.acos(max(-1.0, min(1.0, into[0] * out_of[0] + into[1] * out_of[1]))))
        if angle >= SHARP:
            cross = into[0] * out_of[1] - into[1] * out_of[0]
            out.append((b, into, 1 if cross > 0 else -1))
    return out


def board(name, corner, into, side, path):
    right = (-into[1], into[0])
    x = corner[0] - into[0] * CORNER + side * right[0] * CORNER
    z = corner[1] - into[1] * CORNER + side * right[1] * CORNER
    # The board faces back along the way in; seen from the truck its own right is the driver's left.
    point = -side
    arms = [shape(f"Arm{i + 1}", (0, 2.4 + 0.17 * up, -0.06), (0.62, 0.14, 0.02), BLACK,
                  rotation=(0, 0, -30 * point * up)) for i, up in enumerate((1, -1))]
    return obj(name, (round(x, 3), 0, round(z, 3)), (0, round(yaw_towards(-into[0], -into[1]), 3), 0),
               components=[{"type": "TurnAlert", "TurnCarrier": f"{path}/{name}/Board", "Notice": NOTICE}], children=[
                   shape("Post", (0, 1.1, 0), (0.12, 2.2, 0.12), "#8a8f99"),
                   shape("Board", (0, 2.4, 0), (1.5, 0.8, 0.08), YELLOW, emission="#3a2c00"),
               ] + arms)


def turn_alerts(name, start, goal, parent_path):
    """The boards of the way from `start` to `goal`; `parent_path` is the scene path of the
    object they are placed under."""
    path = f"{parent_path}/{name}"
    boards = [board(f"Turn{i + 1}", corner, into, side, path)
              for i, (corner, into, side) in enumerate(turns(routes.route(start, goal)))]
    return obj(name, comment="A board before each junction where the way turns, pointing the way.",
               children=boards)
