#!/usr/bin/env python3
"""Writes content/templates/City.json: the drivable city the levels take place in.

The city is a square grid of roads. Road centre lines run along x and along z at every
multiple of SPACING between -HALF and +HALF; each road is ROAD_WIDTH wide, with pavements and
kerbs along both sides. The blocks between roads hold buildings; trees and lamp posts stand on
the pavements, clear of the carriageway. The output is deterministic (fixed seed), so running
this again gives the same file.
"""
import random
import zlib

from .meshgen import BUILDING_HEIGHTS
from .objects import part

SPACING = 90.0          # metres between parallel road centre lines
LINES = 5               # road lines in each direction
HALF = SPACING * (LINES - 1) / 2
ROAD_WIDTH = 12.0
PAVEMENT = 3.0
KERB_HEIGHT = 0.15
GROUND = HALF + 60

RANDOM = random.Random()

ASPHALT = "#3a3d42"
MARKING = "#e8e4d0"
PAVEMENT_COLOUR = "#a6a39b"
GRASS = "#5f8a4a"
FACADES = ["#c9b79c", "#b5654a", "#8f9aa6", "#d8d2c4", "#7d6b5d", "#a9b8a0", "#c48f5a", "#9a8fb0"]
KERB = "#c9c6bd"
GLASS = "#24313f"
SIGNS = [("#e23b2e", "#801810"), ("#2f7bd6", "#102f60"), ("#f2b705", "#6a4a00"), ("#2fb35a", "#0f4a20"),
         ("#ff7a12", "#703000")]


def lines():
    return [-HALF + i * SPACING for i in range(LINES)]


def roads():
    out = []
    length = 2 * HALF + ROAD_WIDTH
    for i, c in enumerate(lines()):
        out.append(part(f"RoadX{i}", (0, 0.01, c), (length, 0.02, ROAD_WIDTH), ASPHALT))
        out.append(part(f"RoadZ{i}", (c, 0.012, 0), (ROAD_WIDTH, 0.02, length), ASPHALT))
    # Dashed centre lines between junctions.
    marks = []
    n = 0
    for c in lines():
        for a, b in zip(lines(), lines()[1:]):
            start, end = a + ROAD_WIDTH / 2 + 2, b - ROAD_WIDTH / 2 - 2
            p = start
            while p + 3 <= end:
                marks.append(part(f"Dash{n}", (p + 1.5, 0.025, c), (3, 0.01, 0.25), MARKING))
                marks.append(part(f"Dash{n + 1}", (c, 0.027, p + 1.5), (0.25, 0.01, 3), MARKING))
                n += 2
                p += 6
    out.append({"name": "Markings", "children": marks})
    return out


def blocks():
    out = []
    props = []
    edges = lines()
    count = 0
    for bx, (x0, x1) in enumerate(zip(edges, edges[1:])):
        for bz, (z0, z1) in enumerate(zip(edges, edges[1:])):
            inner_x0, inner_x1 = x0 + ROAD_WIDTH / 2, x1 - ROAD_WIDTH / 2
            inner_z0, inner_z1 = z0 + ROAD_WIDTH / 2, z1 - ROAD_WIDTH / 2
            cx, cz = (inner_x0 + inner_x1) / 2, (inner_z0 + inner_z1) / 2
            size = inner_x1 - inner_x0
            block_children = [
                # The pavement is a raised slab; its edge is the kerb.
                part("Pavement", (0, KERB_HEIGHT / 2, 0), (size, KERB_HEIGHT, size), PAVEMENT_COLOUR),
            ]
            lot = size - 2 * PAVEMENT
            park = RANDOM.random() < 0.15
            if park:
                block_children.append(part("Lawn", (0, KERB_HEIGHT + 0.01, 0), (lot, 0.02, lot), GRASS))
                for t in range(6):
                    tx, tz = RANDOM.uniform(-lot / 2 + 4, lot / 2 - 4), RANDOM.uniform(-lot / 2 + 4, lot / 2 - 4)
                    block_children.append(tree(f"ParkTree{t}", (tx, 0, tz)))
            else:
                quarter = lot / 2
                for qx in (-1, 1):
                    for qz in (-1, 1):
                        w = RANDOM.uniform(quarter * 0.6, quarter * 0.9)
                        d = RANDOM.uniform(quarter * 0.6, quarter * 0.9)
                        h = RANDOM.choice([8, 10, 12, 16, 20, 26, 34])
                        px = qx * quarter / 2
                        pz = qz * quarter / 2
                        colour = RANDOM.choice(FACADES)
                        block_children.append(part(f"Building{count}", (px, h / 2, pz), (w, h, d), colour, f"building_{h}",
                                                   children=building_details(h, w, qz, count), collider=True))
                        count += 1
            # Trees and lamps along the pavement, clear of the road.
            edge = size / 2 - 1.2
            for k in range(3):
                along = -size / 2 + size * (k + 0.5) / 3
                props.append(lamp(f"Lamp{bx}{bz}{k}", (cx + along, 0, cz - edge)))
                props.append(tree(f"Tree{bx}{bz}{k}", (cx - edge, 0, cz + along)))
            block_children += kerbs(size)
            # A hydrant at one corner of every block, by the kerb.
            block_children.append(part("Hydrant", (size / 2 - 1.0, KERB_HEIGHT + 0.4, size / 2 - 2.5), (0.45, 0.8, 0.45),
                                       "#d7261e", "hydrant", detail="Medium"))
            out.append({"name": f"Block{bx}{bz}", "position": [cx, 0, cz], "children": block_children})
    out.append({"name": "StreetProps", "children": props})
    return out


def building_details(height, width, facing, index):
    """The roof's rim, the windows (from Medium up), and on the side facing the street a door,
    a shop window and a lit sign. In the building's own unit box: sizes in metres are divided by
    the building's."""
    out = [part("Roof", (0, 0.5 + 0.4 / height, 0), (1.0, 0.8 / height, 1.0), "#4a4a4a", "parapet")]
    if height not in BUILDING_HEIGHTS:
        raise SystemExit(f"a building {height} m tall has no window mesh (meshgen.BUILDING_HEIGHTS)")
    out.append(part("Windows", (0, 0, 0), (1, 1, 1), GLASS, f"windows_{height}", emission="#0c1420", detail="Medium"))
    ground = -0.5
    front = facing * 0.502
    out.append(part("Door", (-0.2, ground + 1.1 / height, front), (1.6 / width, 2.2 / height, 0.01), "#3a2a20",
                    detail="Medium"))
    out.append(part("ShopWindow", (0.15, ground + 1.5 / height, front), (4.5 / width, 2.0 / height, 0.01), GLASS,
                    emission="#202a30", detail="Medium"))
    sign, glow = SIGNS[index % len(SIGNS)]
    out.append(part("Sign", (0.05, ground + 3.2 / height, facing * 0.51), (6.0 / width, 0.8 / height, 0.03), sign,
                    emission=glow, detail="Medium"))
    return out


def kerbs(size):
    """The kerb stones along the pavement's four edges, a shade lighter than the pavement."""
    h = KERB_HEIGHT + 0.01
    out = []
    for i, (x, z, sx, sz) in enumerate([(0, size / 2 - 0.15, size, 0.3), (0, -size / 2 + 0.15, size, 0.3),
                                         (size / 2 - 0.15, 0, 0.3, size - 0.6), (-size / 2 + 0.15, 0, 0.3, size - 0.6)]):
        out.append(part(f"Kerb{i}", (x, h / 2, z), (sx, h, sz), KERB, detail="Medium"))
    return out


# Lamp posts and trees give way to the fire truck: each stands fixed until the truck runs into
# it, then falls as a body of its own, heavy enough to slow the truck and light enough to be
# knocked over, so it never pins the truck against the building behind it, and is cleared away
# a moment later, so it never lies under the truck's wheels.
def street_prop_body(mass, centre_height):
    return [{"type": "RigidBody", "mass": mass, "centerOfMass": [0, centre_height, 0], "angularDrag": 0.5,
             "isKinematic": True},
            {"type": "GivesWay", "knockedBy": "Player"}]


def tree(name, pos):
    x, y, z = pos
    trunk = part("Trunk", (0, 1.5, 0), (0.4, 3, 0.4), "#6b4a2f", mesh_kind="Cylinder", collider=True)
    # Broad-leaved trees and a conifer now and then (chosen by name, leaving the city's own random
    # numbers, and so its buildings, as they were).
    conifer = zlib.crc32(name.encode()) % 10 < 3
    crown = part("Crown", (0, 4.6 if conifer else 4, 0), (2.8, 4.2, 2.8) if conifer else (3.2, 3, 3.2),
                 "#2f6a3a" if conifer else "#3f7d3a", mesh_kind="pine" if conifer else "tree_crown")
    return {"name": name, "position": [round(x, 3), y, round(z, 3)], "components": street_prop_body(300, 1.5),
            "children": [trunk, crown]}


def lamp(name, pos):
    x, y, z = pos
    post = part("Post", (0, 2.5, 0), (0.2, 5, 0.2), "#2f3338", mesh_kind="lamp_post", collider=True)
    head = part("Head", (0, 5.1, 0), (0.7, 0.3, 0.7), "#f5e6a8", "beacon_dome", emission="#806a30")
    return {"name": name, "position": [round(x, 3), y, round(z, 3)], "components": street_prop_body(150, 2.5),
            "children": [post, head]}


def road_network():
    """The junctions of the grid and the road stretches between neighbouring ones."""
    ls = lines()
    junctions = [[x, 0, z] for z in ls for x in ls]
    links = []
    for j in range(LINES):
        for i in range(LINES):
            here = j * LINES + i
            if i + 1 < LINES:
                links.append({"from": here, "to": here + 1})
            if j + 1 < LINES:
                links.append({"from": here, "to": here + LINES})
    return {"type": "RoadNetwork", "junctions": junctions, "links": links, "halfWidth": ROAD_WIDTH / 2}


def city():
    ground = part("Ground", (0, -0.5, 0), (2 * GROUND, 1, 2 * GROUND), GRASS, collider=True)
    edge_walls = []
    for i, (px, pz, sx, sz) in enumerate([(0, GROUND, 2 * GROUND, 2), (0, -GROUND, 2 * GROUND, 2),
                                           (GROUND, 0, 2, 2 * GROUND), (-GROUND, 0, 2, 2 * GROUND)]):
        edge_walls.append(part(f"Wall{i}", (px, 2, pz), (sx, 4, sz), "#6f7a6a", collider=True))
    return {
        "name": "City",
        "comment": "Generated by tools/content/citygen.py; edit the script, not this file.",
        "components": [road_network()],
        "children": [ground] + roads() + blocks() + [{"name": "Edge", "children": edge_walls}],
    }


def generate(out):
    RANDOM.seed(1912)
    out.json("templates/City.json", city())
