"""Builders of scene-file objects: 3D shapes and UI elements, written the way the scene loader
reads them (only values that differ from the defaults, except where a builder says otherwise)."""
import math


def r3(values):
    return [round(float(v), 3) for v in values]


def obj(name, position=None, rotation=None, scale=None, components=None, children=None,
        tag=None, active=None, layer=None, comment=None):
    out = {"name": name}
    if comment:
        out["comment"] = comment
    if tag:
        out["tag"] = tag
    if layer is not None:
        out["layer"] = layer
    if active is not None:
        out["active"] = active
    if position is not None and any(abs(v) > 1e-9 for v in position):
        out["position"] = r3(position)
    if rotation is not None and any(abs(v) > 1e-9 for v in rotation):
        out["rotation"] = r3(rotation)
    if scale is not None:
        out["scale"] = round(float(scale), 3) if isinstance(scale, (int, float)) else r3(scale)
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    return out


def instance(template, name, position=None, rotation=None, overrides=None, active=None, tag=None, scale=None):
    out = {"template": template, "name": name}
    if scale is not None:
        out["scale"] = scale
    if tag:
        out["tag"] = tag
    if active is not None:
        out["active"] = active
    if position is not None:
        out["position"] = r3(position)
    if rotation is not None and any(abs(v) > 1e-9 for v in rotation):
        out["rotation"] = r3(rotation)
    if overrides:
        out["overrides"] = overrides
    return out


def material(colour, emission=None, blend=None):
    out = {"color": colour}
    if emission:
        out["emission"] = emission
    if blend:
        out["blend"] = blend
    return out


PRIMITIVES = {"Box", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"}


def mesh(colour, shape="Box", emission=None, blend=None, detail=None, texture=None, tiling=None):
    """A primitive by its name, or else one of the meshes in content/meshes/ (tools/content/meshgen.py).
    `detail`: the lowest picture quality that draws it ("Medium", "High")."""
    out = {"type": "MeshRenderer"}
    if shape in PRIMITIVES:
        out["mesh"] = shape
    else:
        out["model"] = shape
    out["material"] = material(colour, emission, blend)
    if texture:
        out["material"]["mainTexture"] = texture
    if tiling:
        out["material"]["tiling"] = list(tiling)
    if detail:
        out["detail"] = detail
    return out


def shape(name, position, size, colour, shape_kind="Box", rotation=None, emission=None,
          collider=False, tag=None, children=None, blend=None, active=None, detail=None, texture=None,
          tiling=None):
    """A primitive or mesh sized by its scale; with `collider`, a box collider of the same size."""
    components = [mesh(colour, shape_kind, emission, blend, detail, texture, tiling)]
    if collider:
        components.append({"type": "BoxCollider"})
    return obj(name, position, rotation, size, components, children, tag=tag, active=active)


def part(name, position, scale, colour, mesh_kind="Box", rotation=None, emission=None, collider=False,
         children=None, detail=None, texture=None, tiling=None):
    """A primitive or mesh with its position and scale always written (the city's and the front
    end's models); with `collider`, a box collider of the same size."""
    out = {"name": name, "position": [round(v, 3) for v in position], "scale": [round(v, 3) for v in scale],
           "components": [mesh(colour, mesh_kind, emission, None, detail, texture, tiling)]}
    if rotation:
        out["rotation"] = rotation
    if collider:
        out["components"].append({"type": "BoxCollider"})
    if children:
        out["children"] = children
    return out


def box_collider(size, center=None, trigger=False, friction=None):
    out = {"type": "BoxCollider", "size": r3(size)}
    if center is not None:
        out["center"] = r3(center)
    if trigger:
        out["isTrigger"] = True
    if friction is not None:
        out["friction"] = friction
    return out


def sound(clip, volume=None, loop=False, play_on_enable=False, spatial=False, output="Effects",
          ignore_listener=False, min_distance=None, max_distance=None):
    """A sound source; everything but the music plays through the mixer's "Effects" group, which
    the effects slider sets."""
    out = {"type": "SoundSource", "clip": clip}
    if volume is not None:
        out["volume"] = volume
    if loop:
        out["loop"] = True
    out["playOnEnable"] = play_on_enable
    if spatial:
        out["spatial"] = True
    if min_distance is not None:
        out["minDistance"] = min_distance
    if max_distance is not None:
        out["maxDistance"] = max_distance
    if ignore_listener:
        out["ignoreListenerVolume"] = True
    if output:
        out["output"] = output
    return out


# ---- directions -------------------------------------------------------------------------------

def yaw_towards(dx, dz):
    """The yaw (degrees) that turns the forward axis (-z) towards the world direction (dx, dz)."""
    return math.degrees(math.atan2(-dx, -dz))


def look_at(eye, target):
    """Euler angles [pitch, yaw, 0] that point a camera at `eye` towards `target`."""
    dx, dy, dz = (target[i] - eye[i] for i in range(3))
    flat = math.hypot(dx, dz)
    return [math.degrees(math.atan2(dy, flat)), yaw_towards(dx, dz), 0]


def wrap_degrees(angle):
    while angle > 180:
        angle -= 360
    while angle <= -180:
        angle += 360
    return angle


# ---- UI ------------------------------------------------------------------------------------

def layout(x=0, y=0, w=100, h=100, anchor=(0.5, 0.5), pivot=None):
    """A rect anchored at one point of its parent; y grows downwards."""
    out = {"type": "RectLayout"}
    if tuple(anchor) != (0.5, 0.5):
        out["anchorMin"] = list(anchor)
        out["anchorMax"] = list(anchor)
    pivot = anchor if pivot is None else pivot
    if tuple(pivot) != (0.5, 0.5):
        out["pivot"] = list(pivot)
    if x or y:
        out["anchoredPosition"] = [x, y]
    out["size"] = [w, h]
    return out


def stretch(margin=0):
    return {"type": "RectLayout", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "size": [-2 * margin, -2 * margin]}


def backdrop():
    """A full-screen dim behind a dialog: it reaches the screen's edges even on a canvas laid
    out in a phone's safe area, while the dialog's card stays in that area."""
    return dict(stretch(), coverScreen=True)


def image(colour, image_shape=None, sprite=None, hit=None, fill=None):
    out = {"type": "Image", "color": colour}
    if image_shape:
        out["shape"] = image_shape
    if sprite:
        out["sprite"] = sprite
    if hit is not None:
        out["hitTarget"] = hit
    if fill:
        out.update(fill)
    return out


def text(value, size=24, colour="#ffffff", bold=False, align="Center", valign="Middle", wrap=True):
    out = {"type": "Text", "text": value, "fontSize": size, "color": colour,
           "horizontalAlignment": align, "verticalAlignment": valign}
    if bold:
        out["font"] = "Bold"
    if not wrap:
        out["wrap"] = False
    return out


def ui(name, rect, components=None, children=None, active=None, scale=None):
    return obj(name, components=[rect] + (components or []), children=children, active=active,
               scale=scale)


def label(name, value, rect, size=24, colour="#ffffff", bold=False, align="Center", valign="Middle"):
    return ui(name, rect, [text(value, size, colour, bold, align, valign)])


def panel(name, rect, colour, children=None, active=None, rounded=True, hit=None):
    return ui(name, rect, [image(colour, "RoundedRectangle" if rounded else None, hit=hit)],
              children, active)


def binding(target, op, arg=None):
    out = {"target": target, "op": op}
    if arg is not None:
        out["arg"] = arg
    return out


# The buttons that close their dialog: the back key (Escape) presses the topmost one on screen.
BACK_OPERATIONS = {"Resume", "Oka_Settings", "WatchVideo_No", "Ok_CheckInternet", "ok_RewardedPannel", "NotNow"}


def button(name, rect, caption, on_click, colour="#2fb35a", caption_size=28, caption_colour="#ffffff",
           children=None, active=None, image_shape="RoundedRectangle", sprite=None, scale=None, also=None):
    """also: further bindings a click runs after its own (an analytics report)."""
    pic = image("#ffffff", image_shape, sprite)
    widget = {"type": "Button", "onClick": on_click, "normalColor": colour,
              "highlightedColor": tint(colour, 1.15), "pressedColor": tint(colour, 0.8),
              "disabledColor": "#6b7280"}
    if also:
        widget["alsoOnClick"] = also
    if on_click.get("op") in BACK_OPERATIONS:
        widget["backKey"] = True
    kids = []
    if caption:
        kids.append(label("Caption", caption, stretch(), caption_size, caption_colour, bold=True))
    return ui(name, rect, [pic, widget], kids + (children or []), active, scale)


def tint(colour, factor):
    c = colour.lstrip("#")
    rgb = [min(255, int(int(c[i:i + 2], 16) * factor)) for i in (0, 2, 4)]
    return "#" + "".join(f"{v:02x}" for v in rgb)


def canvas(name, sort_order, children, active=None, components=None, safe_area=False):
    """safe_area: lay the children out clear of a phone's notch and rounded corners (for
    canvases of counters and buttons pinned to the edges, without full-screen backgrounds)."""
    fitted = [{"type": "SafeAreaDetection"}, {"type": "SafeAreaPanel"}] if safe_area else []
    return obj(name, components=[{"type": "Canvas", "referenceResolution": [1280, 720],
                                  "sortOrder": sort_order}] + fitted + (components or []),
               children=children, active=active)
