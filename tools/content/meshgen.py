"""The game's low-poly meshes (content/meshes/NAME.json), built from profiles: turned about an
axis (wheels, nozzles, domes), drawn along one (cabs, bodies, arches), or put together from
boxes. Each fits the unit box round its origin the way the engine's primitives do, so a part's
scale sizes it and a box collider of that scale still matches it.

Every triangle's corners are ordered to face the way its normal does, so the generators below
only say where a face points."""
import math

def sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


def unit(v):
    length = math.sqrt(dot(v, v))
    return [c / length for c in v] if length > 1e-12 else [0.0, 1.0, 0.0]


class Mesh:
    def __init__(self):
        self.positions, self.normals, self.uvs, self.indices = [], [], [], []
        self.occlusion = []

    def vertex(self, position, normal, uv=(0.0, 0.0), seen=1.0):
        """`seen`: the share of the sky the vertex sees (baked ambient occlusion)."""
        self.positions.append(list(position))
        self.normals.append(unit(normal))
        self.uvs.append(list(uv))
        self.occlusion.append(seen)
        return len(self.positions) - 1

    def triangle(self, a, b, c):
        """Vertex indices, turned if need be so the face points the way its corners' normals do."""
        pa, pb, pc = (self.positions[i] for i in (a, b, c))
        facing = cross(sub(pb, pa), sub(pc, pa))
        wanted = [self.normals[a][i] + self.normals[b][i] + self.normals[c][i] for i in range(3)]
        self.indices += [a, b, c] if dot(facing, wanted) >= 0 else [a, c, b]

    def polygon(self, points, normal=None, uvs=None):
        """A flat convex polygon facing `normal` (else the way its corners wind)."""
        if normal is None:
            normal = unit(cross(sub(points[1], points[0]), sub(points[2], points[0])))
        uvs = uvs or [(p[0] + 0.5, p[1] + 0.5) for p in points]
        ids = [self.vertex(p, normal, uv) for p, uv in zip(points, uvs)]
        for i in range(1, len(ids) - 1):
            self.triangle(ids[0], ids[i], ids[i + 1])

    def outward_polygon(self, points, centre):
        """A flat convex polygon facing away from `centre`."""
        normal = unit(cross(sub(points[1], points[0]), sub(points[2], points[0])))
        middle = [sum(p[i] for p in points) / len(points) for i in range(3)]
        if dot(normal, sub(middle, centre)) < 0:
            normal = [-c for c in normal]
        self.polygon(points, normal)

    def box(self, centre, size):
        cx, cy, cz = centre
        hx, hy, hz = (s / 2 for s in size)
        corners = [[cx + sx * hx, cy + sy * hy, cz + sz * hz] for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
        for axis in range(3):
            for sign in (-1, 1):
                face = [c for c in corners if (c[axis] - centre[axis]) * sign > 0]
                face = sorted(face, key=lambda c: math.atan2(*around(c, centre, axis)))
                self.outward_polygon(face, centre)

    def to_json(self):
        def flat(rows, digits=4):
            return [round(v, digits) + 0.0 for row in rows for v in row]
        out = {"positions": flat(self.positions), "normals": flat(self.normals),
               "uvs": flat(self.uvs), "indices": self.indices}
        if any(seen < 1 for seen in self.occlusion):
            out["occlusion"] = [round(seen, 3) + 0.0 for seen in self.occlusion]
        return out


def around(corner, centre, axis):
    """The corner's two other coordinates about the centre, for ordering a face's corners."""
    others = [i for i in range(3) if i != axis]
    return corner[others[0]] - centre[others[0]], corner[others[1]] - centre[others[1]]


def lathe(mesh, profile, segments, y_offset=0.0):
    """Turns a profile of (radius, height) points about the y axis. The profile runs from the
    bottom round the outside to the top; each of its edges is a band of its own, smooth round
    the axis and sharp at the profile's corners."""
    for (r0, y0), (r1, y1) in zip(profile, profile[1:]):
        dr, dy = r1 - r0, y1 - y0
        nr, ny = dy, -dr  # outward for a profile that goes up the outside
        ring = []
        for s in range(segments + 1):
            angle = 2 * math.pi * s / segments
            c, d = math.cos(angle), math.sin(angle)
            n = [c * nr, ny, d * nr]
            u = s / segments
            ring.append((mesh.vertex([c * r0, y0 + y_offset, d * r0], n, (u, 0)),
                         mesh.vertex([c * r1, y1 + y_offset, d * r1], n, (u, 1))))
        for (a0, a1), (b0, b1) in zip(ring, ring[1:]):
            if r0 > 1e-6:
                mesh.triangle(a0, b0, b1)
            if r1 > 1e-6:
                mesh.triangle(a0, b1, a1)


def extrude_x(mesh, profile, half_width=0.5):
    """A convex side profile of (z, y) points drawn along x from -half_width to +half_width."""
    centre_zy = [sum(p[0] for p in profile) / len(profile), sum(p[1] for p in profile) / len(profile)]
    centre = [0.0, centre_zy[1], centre_zy[0]]
    for side in (-1, 1):
        mesh.outward_polygon([[side * half_width, y, z] for z, y in profile], centre)
    for (z0, y0), (z1, y1) in zip(profile, profile[1:] + profile[:1]):
        mesh.outward_polygon([[-half_width, y0, z0], [half_width, y0, z0], [half_width, y1, z1],
                              [-half_width, y1, z1]], centre)


def rounded_profile(half_z, half_y, radius, steps=3, top_only=True):
    """A rectangle's (z, y) corners with the top ones (or all) rounded."""
    points = []
    corners = [(half_z, half_y, 0), (-half_z, half_y, 90), (-half_z, -half_y, 180), (half_z, -half_y, 270)]
    for z, y, start in corners:
        rounded = radius > 0 and (y > 0 or not top_only)
        if not rounded:
            points.append((z, y))
            continue
        cz, cy = z - math.copysign(radius, z), y - math.copysign(radius, y)
        for i in range(steps + 1):
            a = math.radians(start + 90 * i / steps)
            points.append((cz + radius * math.cos(a), cy + radius * math.sin(a)))
    return points


# ---- the fire trucks' parts ---------------------------------------------------------------------

# The cab's side profile (z forward is -0.5, y up): a flat nose below, the windscreen leaning
# back above it, the roof, the back wall.
CAB_PROFILE = [(0.5, -0.5), (-0.5, -0.5), (-0.5, 0.02), (-0.4, 0.14), (-0.26, 0.5), (0.5, 0.5)]
CAB_PROFILE_ROUNDED = [(0.5, -0.5), (-0.5, -0.5), (-0.5, 0.02), (-0.4, 0.14), (-0.26, 0.5), (0.44, 0.5),
                       (0.5, 0.44)]


def cab():
    mesh = Mesh()
    extrude_x(mesh, list(reversed(CAB_PROFILE_ROUNDED)), 0.5)
    return mesh


def cab_glass():
    """The windscreen on the cab's leaning face and a side window each side, standing just
    proud of the cab so they never flicker into it."""
    mesh = Mesh()
    (z0, y0), (z1, y1) = (-0.4, 0.14), (-0.26, 0.5)
    out = unit([0.0, z0 - z1, y1 - y0])  # square to the leaning face, forward and up
    lift, inset = 0.006, 0.08

    def on_face(t, x):
        return [x, y0 + (y1 - y0) * t + out[1] * lift, z0 + (z1 - z0) * t + out[2] * lift]

    mesh.polygon([on_face(0.12, -0.5 + inset), on_face(0.12, 0.5 - inset), on_face(0.9, 0.5 - inset),
                  on_face(0.9, -0.5 + inset)], out)
    for side in (-1, 1):
        x = side * (0.5 + lift)
        window = [(-0.36, 0.16), (-0.22, 0.44), (0.12, 0.44), (0.12, 0.16)]
        mesh.polygon([[x, y, z] for z, y in window], [float(side), 0.0, 0.0])
    return mesh


def body():
    """The pump body behind the cab: a block with its roof edges rounded off."""
    mesh = Mesh()
    profile = rounded_profile(0.5, 0.5, 0.12, steps=3)
    # Drawn along z: the profile's first coordinate is x here.
    centre = [0.0, 0.0, 0.0]
    for side in (-1, 1):
        mesh.outward_polygon([[x, y, side * 0.5] for x, y in profile], centre)
    for (x0, y0), (x1, y1) in zip(profile, profile[1:] + profile[:1]):
        mesh.outward_polygon([[x0, y0, -0.5], [x0, y0, 0.5], [x1, y1, 0.5], [x1, y1, -0.5]], centre)
    return mesh


def lockers():
    """Three roller-shutter doors down each side of the body, ribbed across, standing just
    proud of the body's sides."""
    mesh = Mesh()
    doors, ribs = 3, 5
    gap = 0.04
    width = (1.0 - gap * (doors + 1)) / doors
    for side in (-1, 1):
        for d in range(doors):
            z = -0.5 + gap + width / 2 + d * (width + gap)
            mesh.box([side * 0.5, 0.0, z], [0.02, 1.0, width])
            for r in range(ribs):
                y = -0.4 + r * 0.8 / (ribs - 1)
                mesh.box([side * 0.512, y, z], [0.012, 0.05, width * 0.96])
            mesh.box([side * 0.515, -0.46, z], [0.02, 0.08, width * 0.3])  # the handle
    return mesh


def tyre():
    """A tyre along y (diameter 1, width 1) with rounded shoulders round a hole for the rim."""
    mesh = Mesh()
    lathe(mesh, [(0.3, -0.5), (0.43, -0.5), (0.5, -0.36), (0.5, 0.36), (0.43, 0.5), (0.3, 0.5),
                 (0.3, -0.5)], 16)
    return mesh


def rim():
    """The wheel's rim and hub, with five wheel nuts a side that show it turning."""
    mesh = Mesh()
    lathe(mesh, [(0.0, -0.5), (0.08, -0.5), (0.1, -0.4), (0.22, -0.4), (0.27, -0.46), (0.31, -0.46),
                 (0.31, 0.46), (0.27, 0.46), (0.22, 0.4), (0.1, 0.4), (0.08, 0.5), (0.0, 0.5)], 12)
    for side in (-1, 1):
        for i in range(5):
            a = 2 * math.pi * i / 5
            mesh.box([0.16 * math.cos(a), side * 0.42, 0.16 * math.sin(a)], [0.05, 0.06, 0.05])
    return mesh


def mudguard():
    """The arch over a wheel: a band round its upper half (diameter 1, width 1 along x)."""
    mesh = Mesh()
    outer, inner, steps = 0.5, 0.42, 8
    arc = [math.pi * i / steps for i in range(steps + 1)]
    points = [(math.cos(a), math.sin(a)) for a in arc]
    for (c0, s0), (c1, s1) in zip(points, points[1:]):
        for radius, facing in ((outer, 1), (inner, -1)):
            n = [0.0, facing * (s0 + s1) / 2, facing * (c0 + c1) / 2]
            quad = [[-0.5, radius * s0, radius * c0], [0.5, radius * s0, radius * c0],
                    [0.5, radius * s1, radius * c1], [-0.5, radius * s1, radius * c1]]
            mesh.polygon(quad, n)
        for side in (-1, 1):
            mesh.polygon([[side * 0.5, outer * s0, outer * c0], [side * 0.5, outer * s1, outer * c1],
                          [side * 0.5, inner * s1, inner * c1], [side * 0.5, inner * s0, inner * c0]],
                         [float(side), 0.0, 0.0])
    return mesh


def nozzle():
    """The water cannon's barrel along y: a collar at its foot, a taper, a flared tip at +y."""
    mesh = Mesh()
    lathe(mesh, [(0.0, -0.5), (0.5, -0.5), (0.5, -0.32), (0.36, -0.26), (0.28, 0.3), (0.44, 0.4),
                 (0.44, 0.5), (0.3, 0.5), (0.24, 0.44), (0.0, 0.44)], 12)
    return mesh


def dome():
    """A beacon's lens: a dome on a short collar (diameter 1, height 1)."""
    mesh = Mesh()
    profile = [(0.0, -0.5), (0.5, -0.5), (0.5, -0.2)]
    for i in range(1, 5):
        a = math.pi / 2 * i / 4
        profile.append((0.5 * math.cos(a), -0.2 + 0.7 * math.sin(a)))
    lathe(mesh, profile, 12)
    return mesh


def turntable():
    """The ladder's turntable: a bevelled disc (diameter 1, height 1)."""
    mesh = Mesh()
    lathe(mesh, [(0.0, -0.5), (0.5, -0.5), (0.5, 0.1), (0.38, 0.5), (0.0, 0.5)], 16)
    return mesh


def tank():
    """The forest tanker's water tank: a drum lying along z with domed ends (fits the unit box)."""
    mesh = Mesh()
    profile = [(0.0, -0.5)]
    for i in range(1, 4):
        a = math.pi / 2 * i / 3
        profile.append((0.5 * math.sin(a), -0.5 + 0.12 * (1 - math.cos(a))))
    profile += [(0.5, 0.38)]
    for i in range(1, 4):
        a = math.pi / 2 * i / 3
        profile.append((0.5 * math.cos(a), 0.38 + 0.12 * math.sin(a)))
    lathe(mesh, profile, 16)
    # Turned to lie along z: y becomes z.
    mesh.positions = [[x, -z, y] for x, y, z in mesh.positions]
    mesh.normals = [[x, -z, y] for x, y, z in mesh.normals]
    return mesh


# ---- the city ---------------------------------------------------------------------------------

# The storey heights of the city's buildings (citygen.py picks from these), each with its own
# window grid so that the windows keep a storey's height on every building.
BUILDING_HEIGHTS = [8, 10, 12, 16, 20, 26, 34]
STOREY = 3.3
GROUND_FLOOR = 4.0
WINDOW_COLUMNS = 4


def seen_at(metres):
    """The share of the sky a wall sees `metres` above the pavement: the ground and the street's
    other side hide much of it at the foot, little a few metres up."""
    return 1 - 0.45 * math.exp(-metres / 1.2)


def building(height):
    """The walls and roof of a building `height` metres tall (unit box, open below), the walls
    darkening towards their foot, in rows close together near the ground where the shade
    changes fastest."""
    mesh = Mesh()
    rows = [0.0, 0.5, 1.3, 2.6, 4.5, float(height)]
    for axis, sign in ((0, 1), (0, -1), (2, 1), (2, -1)):
        normal = [0.0, 0.0, 0.0]
        normal[axis] = float(sign)
        for low, high in zip(rows, rows[1:]):
            ids = []
            for u, metres in ((-0.5, low), (0.5, low), (0.5, high), (-0.5, high)):
                p = [0.0, -0.5 + metres / height, 0.0]
                p[axis] = sign * 0.5
                p[2 - axis] = u
                ids.append(mesh.vertex(p, normal, (u + 0.5, metres / height), seen_at(metres)))
            mesh.triangle(ids[0], ids[1], ids[2])
            mesh.triangle(ids[0], ids[2], ids[3])
    mesh.polygon([[-0.5, 0.5, -0.5], [0.5, 0.5, -0.5], [0.5, 0.5, 0.5], [-0.5, 0.5, 0.5]], [0.0, 1.0, 0.0])
    return mesh


def windows(height):
    """Window panes on all four walls of a building `height` metres tall, from above the shop
    floor to under the roof, standing just proud of the walls."""
    mesh = Mesh()
    rows = max(1, int((height - GROUND_FLOOR - 0.8) // STOREY))
    pane_w, pane_h = 0.55 / WINDOW_COLUMNS, 1.6 / height
    lift = 0.004
    for r in range(rows):
        y = -0.5 + (GROUND_FLOOR + STOREY * r + STOREY * 0.45) / height
        for c in range(WINDOW_COLUMNS):
            u = -0.5 + (c + 0.5) / WINDOW_COLUMNS
            for axis, sign in ((0, 1), (0, -1), (2, 1), (2, -1)):
                corners = []
                for du, dv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                    p = [0.0, y + dv * pane_h / 2, 0.0]
                    p[axis] = sign * (0.5 + lift)
                    p[2 - axis] = u + du * pane_w / 2
                    corners.append(p)
                normal = [0.0, 0.0, 0.0]
                normal[axis] = float(sign)
                mesh.polygon(corners, normal)
    return mesh


def parapet():
    """The rim round a flat roof: four low walls on the roof's edges (unit box)."""
    mesh = Mesh()
    t = 0.03
    for sign in (-1, 1):
        mesh.box([sign * (0.5 - t / 2), 0.0, 0.0], [t, 1.0, 1.0])
        mesh.box([0.0, 0.0, sign * (0.5 - t / 2)], [1.0 - 2 * t, 1.0, t])
    return mesh


def lamp_post():
    """A street lamp's post along y: a wide foot, a tapering shaft and a collar under the head."""
    mesh = Mesh()
    lathe(mesh, [(0.0, -0.5), (0.5, -0.5), (0.5, -0.46), (0.32, -0.44), (0.22, 0.44), (0.38, 0.46),
                 (0.38, 0.5), (0.0, 0.5)], 8)
    return mesh


def tree_crown():
    """A leafy crown: a lumpy ball of a few facets (fits the unit box)."""
    mesh = Mesh()
    profile = [(0.0, -0.5)]
    for i, r in enumerate([0.3, 0.46, 0.5, 0.44, 0.28]):
        profile.append((r, -0.5 + (i + 1) / 6))
    profile.append((0.0, 0.5))
    lathe(mesh, profile, 7)
    return mesh


def pine():
    """A conifer's crown: three stacked cones (fits the unit box)."""
    mesh = Mesh()
    for i, (bottom, top, r) in enumerate([(-0.5, 0.0, 0.5), (-0.2, 0.25, 0.4), (0.1, 0.5, 0.3)]):
        lathe(mesh, [(0.0, bottom), (r, bottom), (0.0, top)], 8)
    return mesh


def hydrant():
    """A fire hydrant along y: foot, barrel, a domed cap, and an outlet each side."""
    mesh = Mesh()
    lathe(mesh, [(0.0, -0.5), (0.34, -0.5), (0.34, -0.4), (0.24, -0.38), (0.24, 0.2), (0.3, 0.22),
                 (0.3, 0.28), (0.2, 0.4), (0.08, 0.46), (0.08, 0.5), (0.0, 0.5)], 10)
    for sign in (-1, 1):
        mesh.box([sign * 0.32, 0.02, 0.0], [0.16, 0.14, 0.14])
    mesh.box([0.0, 0.02, -0.32], [0.14, 0.14, 0.16])
    return mesh


MESHES = {
    "truck_cab": cab,
    "truck_cab_glass": cab_glass,
    "truck_body": body,
    "truck_lockers": lockers,
    "tyre": tyre,
    "rim": rim,
    "mudguard": mudguard,
    "nozzle": nozzle,
    "beacon_dome": dome,
    "turntable": turntable,
    "tank": tank,
    "parapet": parapet,
    "lamp_post": lamp_post,
    "tree_crown": tree_crown,
    "pine": pine,
    "hydrant": hydrant,
}
MESHES.update({f"windows_{h}": (lambda h=h: windows(h)) for h in BUILDING_HEIGHTS})
MESHES.update({f"building_{h}": (lambda h=h: building(h)) for h in BUILDING_HEIGHTS})


def generate(out):
    for name, build in MESHES.items():
        value = {"comment": f"Generated by tools/content/meshgen.py ({name}); regenerate, do not edit."}
        value.update(build().to_json())
        out.json(f"meshes/{name}.json", value)
