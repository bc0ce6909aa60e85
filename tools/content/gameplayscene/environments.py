"""The four surroundings a level can be played in, dressed round the one city: city streets, a
desert highway, a subway under a ceiling of concrete, a beach front by the sea. Each is an
inactive object under "Environments" with its own sun and props; a level's FogController
switches its variant on and sets the fog, the sky and the music."""
import math
import random

from ..citygen import GROUND, HALF, lines
from ..objects import obj, shape

ROOT = "Environments"
ORDER = ["City", "Desert", "Subway", "Beach"]

# Level index -> environment. Levels 6 and 8 (indexes 5 and 7) are the dump yard and the waves.
LEVEL_ENVIRONMENT = {2: "Desert", 4: "Subway", 6: "Beach", 9: "Beach"}

LOOK = {
    "City": {"music": "gameplay_music", "fog": (150, 520, [0.74, 0.82, 0.9])},
    "Desert": {"music": "desert_music", "fog": (90, 420, [0.93, 0.78, 0.55]),
               "ambient": [0.62, 0.52, 0.42], "sky": ("#6f9fd0", "#f2cf96", "#c99a5c")},
    "Subway": {"music": "subway_music", "fog": (25, 170, [0.08, 0.09, 0.12]),
               "ambient": [0.3, 0.31, 0.36], "sky": ("#0c0d10", "#16181d", "#0c0d10")},
    "Beach": {"music": "beach_music", "fog": (200, 700, [0.78, 0.9, 0.98]),
              "ambient": [0.55, 0.58, 0.62], "sky": ("#2c7fd6", "#bfe6ff", "#d9c9a0")},
}


def sun(direction, colour, intensity):
    return obj("Sun", rotation=direction, components=[
        {"type": "Light", "kind": "Directional", "color": colour, "intensity": intensity}])


def textured(name, position, size, colour, texture, tiling, shape_kind="Box", offset_scroll=False):
    out = shape(name, position, size, colour, shape_kind)
    out["components"][0]["material"].update({"mainTexture": texture, "tiling": tiling})
    if offset_scroll:
        out["components"].append({"type": "OffsetMaterial"})
    return out


def hut(name, position, colour):
    """A house whose walls take one of three facades at random, so no two streets look alike."""
    x, z = position
    walls = shape("Walls", (x, 3, z), (8, 6, 7), colour)
    walls["components"][0]["material"]["mainTexture"] = "facade_stucco"
    walls["components"].append({"type": "RandomTexture",
                                "textures": ["facade_brick", "facade_stucco", "facade_wood"]})
    return obj(name, children=[walls, shape("Roof", (x, 6.4, z), (9, 0.8, 8), "#7a3b2e")])


def city():
    rng = random.Random(3)
    props = []
    for i, c in enumerate(lines()):
        for j in range(6):
            along = -HALF + 30 + j * 60 + rng.uniform(-4, 4)
            props.append(shape(f"Planter{i}_{j}", (along, 0.5, c + 7.9), (1.6, 1.0, 1.0), "#6b5a48",
                               children=[shape("Flowers", (0, 0.6, 0), (0.9, 0.4, 0.8), "#d6496b")]))
    return obj("City", active=False, children=[sun([-50, 35, 0], "#fff3e0", 0.8)] + props)


def desert():
    rng = random.Random(5)
    sand = textured("Sand", (0, -0.0025, 0), (2 * GROUND + 600, 0.015, 2 * GROUND + 600), "#ffffff", "sand",
                    [120, 120])
    dunes, mesas, cacti = [], [], []
    for i in range(28):
        angle = i / 28 * 6.2832
        r = GROUND + 60 + rng.uniform(0, 120)
        x, z = math.cos(angle) * r, math.sin(angle) * r
        dunes.append(shape(f"Dune{i}", (x, 0, z), (rng.uniform(40, 80), rng.uniform(10, 22), rng.uniform(40, 80)),
                           "#e6c58b", "Sphere"))
        if i % 4 == 0:
            h = rng.uniform(30, 60)
            mesas.append(shape(f"Mesa{i}", (x * 1.5, h / 2, z * 1.5), (rng.uniform(50, 90), h, rng.uniform(40, 70)),
                               "#b8643a"))
    for i, c in enumerate(lines()):
        for j in range(5):
            along = -HALF + 45 + j * 90 + rng.uniform(-10, 10)
            x, z = (along, c - 9.5) if i % 2 else (c - 9.5, along)
            cacti.append(shape(f"Cactus{i}_{j}", (x, 1.6, z), (0.7, 3.2, 0.7), "#4f7a3a", "Cylinder", children=[
                shape("Arm", (0.9, 0.1, 0), (1.4, 0.25, 0.6), "#4f7a3a", "Cylinder", rotation=[0, 0, 90])]))
    return obj("Desert", active=False, children=[sun([-35, 20, 0], "#ffd9a0", 1.15), sand] + dunes + mesas + cacti)


def subway():
    span = 2 * GROUND
    ceiling = shape("Ceiling", (0, 24, 0), (span, 1, span), "#30333a")
    walls = [shape(f"Wall{i}", (px, 12, pz), (sx, 24, sz), "#3a3d44")
             for i, (px, pz, sx, sz) in enumerate([(0, GROUND, span, 1), (0, -GROUND, span, 1),
                                                   (GROUND, 0, 1, span), (-GROUND, 0, 1, span)])]
    lamps = []
    for i, c in enumerate(lines()):
        for j, a in enumerate(lines()):
            lamps.append(shape(f"Strip{i}_{j}", (a, 23.3, c), (14, 0.3, 1.2), "#fff6d8", emission="#fff2c0",
                               children=[obj("Glow", (0, -6, 0), components=[
                                   {"type": "Light", "kind": "Point", "color": "#ffe7b8", "intensity": 1.6,
                                    "range": 45}])]))
    beams = [shape(f"Beam{i}", (0, 23, c), (span, 1.2, 1.5), "#25272d") for i, c in enumerate(lines())]
    return obj("Subway", active=False, children=[sun([-70, 10, 0], "#9fb3d6", 0.35), ceiling] + walls + beams + lamps)


def beach():
    """The sea lies beyond the end of the road the station faces (towards -z), palms line the
    streets and the ground is a pale sand."""
    rng = random.Random(9)
    shore = -GROUND
    sea = textured("Sea", (0, -0.6, shore - 420), (2 * GROUND + 1200, 0.2, 840), "#ffffff", "water", [60, 30],
                   offset_scroll=True)
    strand = textured("Strand", (0, -0.05, shore - 22), (2 * GROUND + 200, 0.2, 44), "#ffffff", "sand", [60, 4])
    ground = textured("Sand", (0, -0.0025, 0), (2 * GROUND, 0.015, 2 * GROUND), "#fff4dc", "sand", [100, 100])
    palms, huts = [], []
    for i, c in enumerate(lines()):
        for j in range(5):
            along = -HALF + 45 + j * 90 + rng.uniform(-8, 8)
            x, z = (along, c + 9.5) if i % 2 else (c + 9.5, along)
            h = rng.uniform(6, 9)
            palms.append(shape(f"Palm{i}_{j}", (x, h / 2, z), (0.5, h, 0.5), "#8a6a44", "Cylinder", children=[
                shape("Leaves", (0, 0.55, 0), (9, 0.12, 9), "#3f8f3a", "Sphere")]))
    for i in range(6):
        huts.append(hut(f"Hut{i}", (-GROUND + 60 + i * 72, shore - 34), ["#ffffff", "#f6e7c1", "#cfe8f0"][i % 3]))
    buoys = [shape(f"Buoy{i}", (-150 + i * 60, 0.2, shore - 90), (1.2, 1.2, 1.2), "#ff5a1f", "Sphere",
                   emission="#401000") for i in range(6)]
    for b in buoys:
        b["components"].append({"type": "AnimationScript", "isFloating": True, "floatSpeed": 0.006, "floatRate": 1.2})
    return obj("Beach", active=False,
               children=[sun([-55, 30, 0], "#fff6e6", 1.1), ground, sea, strand] + palms + huts + buoys)


def environments():
    return obj(ROOT, comment="The level's surroundings; each level's FogController shows one.",
               children=[city(), desert(), subway(), beach()])


def fog_controller(level_index):
    name = LEVEL_ENVIRONMENT.get(level_index, "City")
    look = LOOK[name]
    start, end, colour = look["fog"]
    out = {"type": "FogController", "BGM": "GameManager/Sounds/Music:SoundSource",
           "SuggestedBgm": look["music"], "fogStartDistance": start, "fogEndDistance": end,
           "fogColor": colour, "environment": name, "Env_": [f"{ROOT}/{e}" for e in ORDER]}
    if "ambient" in look:
        out["ambient"] = look["ambient"]
    if "sky" in look:
        out["skyTop"], out["skyHorizon"], out["skyGround"] = look["sky"]
    return out
