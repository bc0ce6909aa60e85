"""Where things stand in the city: road sites (a place beside a road, in the road's own frame)
and which of the city template's buildings and street props an incident clears away."""
import json
import os

from ..objects import yaw_towards

ROAD_LINES = [-180.0, -90.0, 0.0, 90.0, 180.0]
ROAD_HALF_WIDTH = 6.0


class Site:
    """A place beside a road. `axis` is the world axis the road runs along ("x" or "z"), `line`
    its centre line's other coordinate, `along` the place on the road, and `side` which side of
    the road (+1 or -1 along the other axis) the incident is on. `heading` (+1 or -1) is the way
    a truck parked here faces along the road; by default the one that puts the incident on the
    truck's right, where every level's cannon range lies."""

    def __init__(self, axis, line, along, side, heading=None):
        if heading is None:
            heading = side if axis == "x" else -side
        self.axis, self.line, self.along, self.side, self.heading = axis, line, along, side, heading

    def point(self, lateral=0.0, ahead=0.0, height=0.0):
        """World point `lateral` metres towards the incident side of the centre line and `ahead`
        metres along the road (in the parked truck's direction)."""
        a = self.along + ahead * self.heading
        l = self.line + lateral * self.side
        return [a, height, l] if self.axis == "x" else [l, height, a]

    def direction(self, lateral=0.0, ahead=1.0):
        d = self.point(lateral, ahead)
        o = self.point(0, 0)
        return d[0] - o[0], d[2] - o[2]

    def yaw(self):
        """The parked truck's heading."""
        dx, dz = self.direction(0, 1)
        return yaw_towards(dx, dz)

    def frame_yaw(self):
        """A rotation that turns local x along the road and local z across it (for boxes)."""
        return 0.0 if self.axis == "x" else 90.0

    def footprint(self, lateral0, lateral1, ahead0, ahead1):
        """The axis-aligned world rectangle (x0, x1, z0, z1) of a patch given in the road frame."""
        a = self.point(lateral0, ahead0)
        b = self.point(lateral1, ahead1)
        return min(a[0], b[0]), max(a[0], b[0]), min(a[2], b[2]), max(a[2], b[2])


class City:
    """The buildings and props of content/templates/City.json, for clearing incident sites."""

    def __init__(self, content_dir):
        with open(os.path.join(content_dir, "templates", "City.json")) as f:
            root = json.load(f)
        self.buildings = []  # (path, x0, x1, z0, z1)
        self.props = []  # (path, x, z)
        for child in root["children"]:
            if child["name"].startswith("Block"):
                bx, _, bz = child["position"]
                for part in child.get("children", []):
                    if part["name"].startswith("Building"):
                        (px, _, pz), (sx, _, sz) = part["position"], part["scale"]
                        self.buildings.append((f"{child['name']}/{part['name']}", bx + px - sx / 2,
                                               bx + px + sx / 2, bz + pz - sz / 2, bz + pz + sz / 2))
            elif child["name"] == "StreetProps":
                for prop in child["children"]:
                    self.props.append((f"StreetProps/{prop['name']}", prop["position"][0], prop["position"][2]))
        self.cleared = set()

    def clear(self, rect, margin=1.0):
        """Hides every building that overlaps `rect` (x0, x1, z0, z1) grown by `margin`."""
        x0, x1, z0, z1 = rect
        for path, bx0, bx1, bz0, bz1 in self.buildings:
            if bx0 < x1 + margin and bx1 > x0 - margin and bz0 < z1 + margin and bz1 > z0 - margin:
                self.cleared.add(path)

    def clear_props(self, rect):
        x0, x1, z0, z1 = rect
        for path, x, z in self.props:
            if x0 <= x <= x1 and z0 <= z <= z1:
                self.cleared.add(path)

    def overrides(self):
        return {path: {"active": False} for path in sorted(self.cleared)}
