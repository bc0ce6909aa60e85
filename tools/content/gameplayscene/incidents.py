"""Incident set pieces: what burns at each incident, built at a road site. Each builder returns
an Incident: the objects, the fires (names under the incident root), the point the incident
camera looks at, and the ground the city must clear for it."""
from .city import Site
from ..objects import box_collider, instance, obj, r3, shape, sound

FIRE_LATERAL = 11.0      # fires' middle, metres from the road's centre line
FACADE_LATERAL = 12.2    # front of an incident building
PARK_LATERAL = 3.0       # the parked truck's middle line


class Incident:
    """`fire_points`: where the fires are, when they are not all children of the incident itself
    (nested fires, fires that come later); the cannon's range is made to cover them.
    `catches_water`: whether the unseen water catch goes round it (not where the truck never
    sprays and must drive in)."""

    def __init__(self, children, fires, focus, clear=None, props=None, fire_points=None, catches_water=True):
        self.children = children
        self.fires = fires
        self.fire_points = fire_points
        self.catches_water = catches_water
        self.focus = focus
        self.clear = clear or []
        self.props = props or []


def fire(name, site, lateral, ahead, hp, damage, size=(2.6, 3.2, 1.8), height=0.0, flame_size=None):
    """A Fire template copy; `size` is its collider in the road's frame (along, up, across)."""
    overrides = {"": {"DamageManager": {"HP": hp}, "ParticleCollision": {"sendDamage": damage},
                      "BoxCollider": {"size": r3(size), "center": [0, size[1] / 2, 0]}}}
    if flame_size:
        overrides["Flames"] = {"ParticleSystem": {"settings": {"preset": "Fire", "rate": 70,
                                                               "emitRadius": flame_size,
                                                               "startSize": 1.7, "lifetime": 1.1}}}
    return instance("Fire", name, site.point(lateral, ahead, height), (0, site.frame_yaw(), 0), overrides)


def backstop(name, site, lateral, ahead, size, colour, children=None, height=0.0, shape_kind="Box"):
    """A solid object behind the fires that the water also hits; each hit there asks the fire
    list to look again, so the incident ends even when the last fires went out close together."""
    return obj(name, site.point(lateral, ahead, height + size[1] / 2), (0, site.frame_yaw(), 0), components=[
        {"type": "MeshRenderer", "mesh": shape_kind, "material": {"color": colour}},
        box_collider((1, 1, 1)),
        {"type": "DamageManager", "HP": 1},
        {"type": "ParticleCollision"},
    ], scale=size, children=children)


def water_catch(site):
    """Unseen surfaces round an incident that the jet reaches wherever the cannon points: the
    ground from the kerb to behind the fires, and a wall behind everything. Their hits ask the
    fire list to look again, so the incident ends once the last fire is gone, wherever the
    water lands."""
    def catch(name, lateral, size):
        along, up, across = size
        return obj(name, site.point(lateral, 0, up / 2 + (0.15 if up < 1 else 0)), (0, site.frame_yaw(), 0),
                   components=[box_collider((1, 1, 1)), {"type": "DamageManager", "HP": 1},
                               {"type": "ParticleCollision"}], scale=[along, up, across])
    return [catch("WaterCatchGround", 13.0, (40.0, 0.2, 13.0)), catch("WaterCatchWall", 19.5, (40.0, 14.0, 1.0))]


def building(site, name, colour, height, fire_aheads, hp, damage, width=24.0, depth=14.0, trim="#5a4a3a"):
    """A building whose ground floor burns: fires against its front, glowing windows, roof smoke."""
    windows = []
    floors = int(height // 3.4)
    columns = int(width // 3.2)
    for f in range(floors):
        for c in range(columns):
            ahead = -width / 2 + 1.6 + c * (width - 3.2) / max(1, columns - 1)
            near = min(abs(ahead - a) for a in fire_aheads)
            lit = (f == 0 and near < 3.5) or (f == 1 and near < 2.0)
            windows.append(obj(f"Window{f}_{c}", site.point(FACADE_LATERAL - 0.05, ahead, 1.9 + f * 3.4),
                               (0, site.frame_yaw(), 0), scale=[1.4, 1.6, 0.1], components=[
                                   {"type": "MeshRenderer", "mesh": "Box", "material": {
                                       "color": "#ff9a3a" if lit else "#8fb3d1",
                                       "emission": "#c44a10" if lit else "#1c2a3a"}}]))
    body = backstop("Building", site, FACADE_LATERAL + depth / 2, 0, (width, height, depth), colour)
    roof = shape("Roof", site.point(FACADE_LATERAL + depth / 2, 0, height + 0.15), (width + 0.6, 0.3, depth + 0.6),
                 trim, rotation=(0, site.frame_yaw(), 0))
    smoke = obj("RoofSmoke", site.point(FACADE_LATERAL + 3, fire_aheads[0], height + 0.5), components=[
        {"type": "ParticleSystem", "settings": {"preset": "Smoke", "rate": 8, "startSize": 2.5, "endSize": 8,
                                                "lifetime": 6}}])
    fires = [fire(f"Fire{i + 1}", site, FIRE_LATERAL, a, hp, damage) for i, a in enumerate(fire_aheads)]
    clear = site.footprint(9.0, FACADE_LATERAL + depth, -width / 2 - 2, width / 2 + 2)
    return Incident([obj(name, children=[body, roof, smoke] + windows)] + fires,
                    [f["name"] for f in fires], site.point(FIRE_LATERAL, 0, 2.0), [clear],
                    [site.footprint(5.0, 12.0, -width / 2 - 4, width / 2 + 4)])


def car(name, site, lateral, ahead, colour, burnt=False):
    body = "#2a2a2a" if burnt else colour
    return obj(name, site.point(lateral, ahead), (0, site.frame_yaw() + 90, 0), children=[
        shape("Body", (0, 0.65, 0), (1.85, 0.7, 4.3), body),
        shape("Cabin", (0, 1.2, 0.2), (1.65, 0.55, 2.2), "#1a1a1a" if burnt else "#7fa8c9"),
        shape("WheelFL", (-0.85, 0.33, -1.35), (0.66, 0.3, 0.66), "#1d1f23", "Cylinder", rotation=(0, 0, 90)),
        shape("WheelFR", (0.85, 0.33, -1.35), (0.66, 0.3, 0.66), "#1d1f23", "Cylinder", rotation=(0, 0, 90)),
        shape("WheelRL", (-0.85, 0.33, 1.35), (0.66, 0.3, 0.66), "#1d1f23", "Cylinder", rotation=(0, 0, 90)),
        shape("WheelRR", (0.85, 0.33, 1.35), (0.66, 0.3, 0.66), "#1d1f23", "Cylinder", rotation=(0, 0, 90)),
    ])


def car_fire(site, hp, damage):
    """Two cars burning in a roadside car park, a fence behind them."""
    cars = [car("CarA", site, 10.6, -3.2, "#3f6fb5", True), car("CarB", site, 10.6, 3.2, "#c9c9c9", True)]
    fires = [fire("Fire1", site, 10.4, -3.2, hp, damage, size=(4.6, 2.6, 2.4)),
             fire("Fire2", site, 10.4, 3.2, hp, damage, size=(4.6, 2.6, 2.4))]
    fence = backstop("Fence", site, 13.2, 0, (18, 2.2, 0.3), "#7d8590")
    lot = shape("CarPark", site.point(11, 0, 0.04), (20, 0.06, 6), "#4a4d52", rotation=(0, site.frame_yaw(), 0))
    return Incident([lot, fence] + cars + fires, ["Fire1", "Fire2"], site.point(10.5, 0, 1.2),
                    [site.footprint(8.5, 14.5, -11, 11)], [site.footprint(5.0, 14.0, -14, 14)])


def tanker(site, hp, damage, root):
    """A fuel tanker at the roadside: a crashed car drops onto it, the tank blows up and burns.
    `root` is the scene path of the incident object."""
    yaw = site.frame_yaw()
    tank_centre = site.point(11.0, 0, 1.9)
    # The capsule's long axis is its local up: tipped over, then turned along the road.
    tank = obj("Tank", tank_centre, (90, yaw + 90, 0), components=[
        {"type": "MeshRenderer", "mesh": "Capsule", "material": {"color": "#d9dde2"}},
        box_collider((1, 2, 1)),  # the capsule is two units long
        {"type": "DamageManager", "HP": 1},
        {"type": "ParticleCollision"},
        {"type": "ExplosionOccurance", "ExplosionParticles": f"{root}/Blast", "FireParticle": f"{root}/Blaze",
         "HitSound": f"{root}/Tank:SoundSource"},
        sound("explosion", 1.0),
    ], scale=[2.4, 4.5, 2.4])
    blast = obj("Blast", site.point(11.0, 1.5, 3.2), active=False, components=[
        {"type": "ParticleSystem", "settings": {"preset": "Explosion", "bursts": [{"time": 0, "count": 120}],
                                                "startSize": 3.0, "endSize": 6.0, "startSpeed": 12}}])
    blaze = obj("Blaze", site.point(11.0, 0.5, 3.1), active=False, components=[
        {"type": "ParticleSystem", "settings": {"preset": "Fire", "rate": 110, "emitRadius": 2.2, "startSize": 3.0,
                                                "startSpeed": 3.0, "lifetime": 1.3}}])
    cab = shape("TankerCab", site.point(11.0, -6.2, 1.5), (2.5, 3.0, 2.6), "#e0a020", rotation=(0, yaw, 0),
                collider=True)
    stripe = shape("Stripe", site.point(9.75, 0, 1.9), (8.5, 0.4, 0.05), "#d7261e", rotation=(0, yaw, 0))
    # Tagged so that its fall onto the tank sets off the explosion.
    crashed = obj("CrashedCar", site.point(11.0, 0, 4.4), (10, yaw, 8), tag="Explosion", components=[
        {"type": "RigidBody", "mass": 1200},
        box_collider((1.9, 1.4, 4.3), (0, 0.7, 0)),
    ], children=[
        shape("Body", (0, 0.6, 0), (1.85, 0.8, 4.3), "#2b4a8a"),
        shape("Cabin", (0, 1.2, 0.2), (1.65, 0.5, 2.1), "#1a1a1a"),
    ])
    # Three fires along the tank, the last one at its far end, where the fuel runs out.
    fires = [fire("Fire1", site, 10.0, -3.4, hp, damage, size=(3.0, 2.8, 2.4)),
             fire("Fire2", site, 10.0, 3.4, hp, damage, size=(3.0, 2.8, 2.4)),
             fire("Fire3", site, 10.0, 7.0, hp, damage, size=(2.6, 2.4, 2.2))]
    return Incident([tank, blast, blaze, cab, stripe, crashed] + fires, [f["name"] for f in fires],
                    site.point(11, 0, 2.0),
                    [site.footprint(8.5, 14, -10, 10)], [site.footprint(5.0, 14, -14, 14)])


def park_fire(site, hp, damage):
    """Bushes burning along a park's edge, a hedge behind them."""
    aheads = [-7.5, -2.5, 2.5, 7.5]
    bushes = [shape(f"Bush{i + 1}", site.point(11.2, a, 0.9), (2.6, 1.8, 2.2), "#3a4a22", "Sphere")
              for i, a in enumerate(aheads)]
    fires = [fire(f"Fire{i + 1}", site, 10.8, a, hp, damage, size=(2.8, 2.8, 2.2)) for i, a in enumerate(aheads)]
    hedge = backstop("Hedge", site, 13.0, 0, (22, 1.8, 1.2), "#2f5a2a")
    return Incident([hedge] + bushes + fires, [f["name"] for f in fires], site.point(11, 0, 1.2),
                    [], [site.footprint(5.0, 14, -14, 14)])


def bus_fire(site, hp, damage):
    """A city bus on fire at its stop; the water that misses the flames hits the bus."""
    yaw = site.frame_yaw()
    bus = backstop("Bus", site, 11.0, 0, (11.0, 3.0, 2.5), "#f2b705", height=0.3, children=[
        shape("Windows", (0, 0.2, 0), (0.96, 0.28, 1.02), "#2a2a2a"),
        shape("Stripe", (0, -0.25, 0), (1.01, 0.08, 1.01), "#d7261e"),
    ])
    shelter = shape("Shelter", site.point(13.6, 7.5, 1.3), (3, 2.6, 1.2), "#8fb3d1", rotation=(0, yaw, 0))
    fires = [fire("Fire1", site, 9.4, -3.0, hp, damage, size=(3.0, 3.4, 1.8)),
             fire("Fire2", site, 9.4, 3.0, hp, damage, size=(3.0, 3.4, 1.8))]
    return Incident([bus, shelter] + fires, ["Fire1", "Fire2"], site.point(10.5, 0, 1.8), [],
                    [site.footprint(5.0, 14, -12, 12)])


def gas_station(site, hp, damage):
    """A filling station: the pumps burn under the canopy; the kiosk behind takes the spray."""
    yaw = site.frame_yaw()
    kiosk = backstop("Kiosk", site, 15.5, 0, (14, 3.6, 5), "#e8e4d8", children=[
        shape("Band", (0, 0.35, 0), (1.01, 0.18, 1.01), "#2fb35a")])
    canopy = shape("Canopy", site.point(11, 0, 4.6), (16, 0.5, 6), "#f2f2f2", rotation=(0, yaw, 0),
                   children=[shape("Band", (0, 0, 0), (1.01, 0.6, 1.02), "#2fb35a")])
    posts = [shape(f"Post{i}", site.point(11, a, 2.2), (0.35, 4.4, 0.35), "#c9ced6", rotation=(0, yaw, 0))
             for i, a in enumerate((-7, 7))]
    pumps = [shape(f"Pump{i + 1}", site.point(11.2, a, 0.8), (1.0, 1.6, 0.7), "#d7261e", rotation=(0, yaw, 0))
             for i, a in enumerate((-3.5, 0.0, 3.5))]
    fires = [fire(f"Fire{i + 1}", site, 10.4, a, hp, damage, size=(2.4, 3.0, 2.0))
             for i, a in enumerate((-3.5, 0.0, 3.5))]
    apron = shape("Apron", site.point(11.5, 0, 0.04), (20, 0.06, 9), "#6b6e73", rotation=(0, yaw, 0))
    return Incident([apron, kiosk, canopy] + posts + pumps + fires, [f["name"] for f in fires],
                    site.point(11, 0, 1.5), [site.footprint(8.5, 18.5, -10, 10)], [site.footprint(5.0, 14, -14, 14)])


def market(site, hp, damage):
    """Market stalls burning in front of a brick wall."""
    yaw = site.frame_yaw()
    wall = backstop("Wall", site, 13.4, 0, (20, 2.6, 0.5), "#9a4a34")
    stalls = []
    colours = ["#e23b2e", "#2f7bd6", "#f2b705"]
    aheads = [-6.0, 0.0, 6.0]
    for i, a in enumerate(aheads):
        stalls.append(shape(f"Stall{i + 1}", site.point(11.3, a, 1.0), (4.0, 2.0, 2.2), "#8a6a4a",
                            rotation=(0, yaw, 0),
                            children=[shape("Awning", (0, 0.65, 0), (1.1, 0.12, 1.2), colours[i])]))
    fires = [fire(f"Fire{i + 1}", site, 10.6, a, hp, damage, size=(3.6, 3.0, 2.2)) for i, a in enumerate(aheads)]
    return Incident([wall] + stalls + fires, [f["name"] for f in fires], site.point(11, 0, 1.4),
                    [site.footprint(8.5, 14.5, -11, 11)], [site.footprint(5.0, 14, -14, 14)])
