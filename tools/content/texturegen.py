"""Writes content/textures/*.png: the small tiling pictures the level dressing and the cars use
(sand, sea water, facades and car liveries) and the firefighters' turnout gear on the splash screen.
Drawn in code, deterministic."""
import math
import random

from .png import Picture, hex_colour

SIZE = 64


def sand():
    rng = random.Random(11)
    p = Picture(SIZE, SIZE)
    p.rect(0, 0, SIZE, SIZE, hex_colour("#f3dfb2"))
    for _ in range(260):
        x, y = rng.uniform(0, SIZE), rng.uniform(0, SIZE)
        shade = rng.choice(["#e2c58e", "#fff1cf", "#d8b87c"])
        p.circle(x, y, rng.uniform(0.6, 1.6), hex_colour(shade, 0.8))
    for i in range(4):  # wind ripples
        y = 8 + i * 16
        p.thick_line(0, y, SIZE, y + 3, 1.5, hex_colour("#d9bd85", 0.7))
    return p


def water():
    """Bands of foam on blue that repeat across the width, so a sideways scroll looks like swell."""
    p = Picture(SIZE, SIZE)
    p.rect(0, 0, SIZE, SIZE, hex_colour("#2f7fb8"))
    for i in range(4):
        x = i * 16
        p.thick_line(x, 0, x + 6, SIZE, 3.0, hex_colour("#5aa8d8", 0.9))
        p.thick_line(x + 9, 0, x + 12, SIZE, 1.2, hex_colour("#d8f0ff", 0.8))
    return p


def facade(wall, window, rows, cols):
    p = Picture(SIZE, SIZE)
    p.rect(0, 0, SIZE, SIZE, hex_colour(wall))
    w, h = SIZE / cols, SIZE / rows
    for r in range(rows):
        for c in range(cols):
            p.rect(c * w + w * 0.2, r * h + h * 0.25, w * 0.6, h * 0.5, hex_colour(window))
    return p


def livery(kind):
    """White-based, so the car's own colour shows through; the marks stay dark or light."""
    p = Picture(SIZE, SIZE)
    p.rect(0, 0, SIZE, SIZE, hex_colour("#ffffff"))
    if kind == "stripe":
        p.rect(0, 26, SIZE, 12, hex_colour("#f5f5f5"))
        p.rect(0, 29, SIZE, 6, hex_colour("#333333"))
    elif kind == "twotone":
        p.rect(0, 0, SIZE, 24, hex_colour("#e8e8e8"))
    elif kind == "checker":
        for i in range(8):
            p.rect(i * 8, 28 + (i % 2) * 4, 8, 4, hex_colour("#202020"))
    return p


def turnout(bands):
    """Tan fire-resistant cloth with lime-and-silver reflective bands at the given heights (0 top)."""
    p = Picture(SIZE, SIZE)
    p.rect(0, 0, SIZE, SIZE, hex_colour("#b8955c"))
    for y in bands:
        p.rect(0, y, SIZE, 10, hex_colour("#d4ee3a"))
        p.rect(0, y + 3, SIZE, 4, hex_colour("#e6e9ec"))
    return p


def plain(colour, shine=None):
    """One colour, with a soft highlight band across the top when `shine` is given."""
    p = Picture(SIZE, SIZE)
    p.rect(0, 0, SIZE, SIZE, hex_colour(colour))
    if shine:
        p.rect(0, 8, SIZE, 10, hex_colour(shine, 0.6))
    return p


FRAME = 32   # pixels a side of one frame of a flipbook
FRAMES = 4   # frames a side: 16 in all


def smoothstep(edge0, edge1, x):
    t = min(max((x - edge0) / (edge1 - edge0), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def flipbook(paint):
    """FRAMES x FRAMES frames, left to right and top to bottom; paint(u, v, phase) gives the
    (r, g, b, a) of a frame at u across (-1 to 1) and v up (0 at the bottom to 1), phase 0 to 1."""
    size = FRAME * FRAMES
    p = Picture(size, size)
    for index in range(FRAMES * FRAMES):
        phase = index / (FRAMES * FRAMES)
        ox, oy = (index % FRAMES) * FRAME, (index // FRAMES) * FRAME
        for y in range(FRAME):
            for x in range(FRAME):
                u = (x + 0.5) / FRAME * 2 - 1
                v = 1 - (y + 0.5) / FRAME
                p.pixels[(oy + y) * size + ox + x] = list(paint(u, v, phase))
    return p


def flame(u, v, phase):
    """A tongue of flame that sways and licks upwards, white-hot at its root; the particle's own
    colour tints it. Two sways of different speeds make the flicker."""
    turn = 2 * math.pi * phase
    sway = 0.22 * v * math.sin(v * 4.5 - turn * 2) + 0.08 * v * math.sin(v * 9 + turn * 3)
    width = 0.78 * (1 - v) ** 0.7 * (0.92 + 0.08 * math.sin(turn * 4 + v * 6))
    across = abs(u - sway) / max(width, 1e-3)
    body = smoothstep(1.0, 0.55, across) * smoothstep(0.0, 0.12, v) * smoothstep(1.0, 0.7, v)
    # A second, smaller tongue that breaks away now and then.
    lick_v = (v - 0.45 - 0.4 * phase) * 4
    lick = max(0.0, 1 - (u + 0.25 * math.cos(turn)) ** 2 * 30 - lick_v ** 2) * 0.8 if v > 0.4 else 0.0
    alpha = min(1.0, body + lick)
    core = smoothstep(0.8, 0.1, across) * smoothstep(0.85, 0.2, v)
    return (1.0, 0.75 + 0.25 * core, 0.45 + 0.55 * core, alpha)


def smoke_puff(u, v, phase):
    """A puff of three lobes that turn about its middle as it plays: smoke that rolls."""
    turn = 2 * math.pi * phase
    y = (v - 0.5) * 2
    density = 0.0
    for k in range(3):
        a = turn + k * 2 * math.pi / 3
        cx, cy = 0.32 * math.cos(a), 0.32 * math.sin(a)
        d2 = (u - cx) ** 2 + (y - cy) ** 2
        density += math.exp(-d2 * 7.0) * (0.75 + 0.25 * math.sin(a * 2))
    edge = smoothstep(1.0, 0.6, math.sqrt(u * u + y * y))
    alpha = min(1.0, density * edge)
    shade = 0.8 + 0.2 * math.sin(turn + u * 2)
    return (shade, shade, shade, alpha)


def splash(u, v, phase):
    """Where the jet lands, side on: a crown of water thrown up that widens and falls back, its
    drops flying out in arcs, over foam spreading at its foot (white: the particle's colour
    tints it)."""
    rise = math.sin(math.pi * min(phase * 1.5, 1.0))
    rim = 0.22 + 0.55 * phase
    height = 0.5 * rise
    alpha = 0.0
    if v < height:
        wall = smoothstep(0.14, 0.03, abs(abs(u) - rim * (0.8 + 0.2 * v / height)))
        alpha = wall * (0.55 + 0.45 * v / height) * (1 - 0.5 * phase)
    for k in range(8):
        side = 1 if k % 2 == 0 else -1
        x = side * (0.12 + (0.3 + 0.07 * k) * phase)
        y = 0.1 + (0.5 + 0.06 * (k % 3)) * 4 * phase * (1 - phase)
        radius = 0.085 * (1 - 0.4 * phase)
        alpha = max(alpha, smoothstep(radius, radius * 0.35, math.hypot(u - x, v - y)))
    foam = smoothstep(0.1, 0.0, v) * smoothstep(0.45 + 0.5 * phase, 0.15, abs(u)) * (1 - phase)
    return (1.0, 1.0, 1.0, min(1.0, max(alpha, 0.85 * foam)))


def steam_wisp(u, v, phase):
    """A curl of steam: a soft plume that sways as it rises, widening and fraying towards its top
    (white: the particle's colour tints it)."""
    turn = 2 * math.pi * phase
    centre = 0.3 * v * math.sin(v * 4 - turn)
    width = 0.22 + 0.5 * v
    across = (u - centre) / width
    fray = 0.7 + 0.3 * math.sin(v * 10 + u * 3 + turn * 2)
    alpha = math.exp(-across * across * 2.2) * fray * smoothstep(0.0, 0.25, v) * smoothstep(1.0, 0.55, v)
    return (1.0, 1.0, 1.0, min(1.0, alpha))


def droplets():
    """A spray of water drops, bright-edged, for the cannon's jet: each particle a handful of drops
    rather than one soft blob (white: the particle's colour tints it)."""
    p = Picture(SIZE, SIZE)
    spray = random.Random(31)
    for _ in range(14):
        cx, cy = spray.uniform(10, SIZE - 10), spray.uniform(6, SIZE - 6)
        r = spray.uniform(2.5, 6.0)
        p.circle(cx, cy, r, (1.0, 1.0, 1.0, 0.55))
        p.circle(cx - r * 0.3, cy - r * 0.3, r * 0.45, (1.0, 1.0, 1.0, 0.9))
    return p


TEXTURES = {
    "sand": sand,
    "water": water,
    "facade_brick": lambda: facade("#b5654a", "#2b3440", 4, 3),
    "facade_stucco": lambda: facade("#e8dcc0", "#3b4b5e", 3, 4),
    "facade_wood": lambda: facade("#7fb3c8", "#f4f0e6", 2, 2),
    "fire_flipbook": lambda: flipbook(flame),
    "smoke_flipbook": lambda: flipbook(smoke_puff),
    "water_droplets": droplets,
    "splash_flipbook": lambda: flipbook(splash),
    "steam_flipbook": lambda: flipbook(steam_wisp),
    "livery_stripe": lambda: livery("stripe"),
    "livery_twotone": lambda: livery("twotone"),
    "livery_checker": lambda: livery("checker"),
    "turnout_coat": lambda: turnout([22, 46]),
    "turnout_trousers": lambda: turnout([40]),
    "helmet_red": lambda: plain("#c41e1e", "#ff6a5a"),
    "skin_warm": lambda: plain("#d9a066"),
    "boot_black": lambda: plain("#1c1c1e"),
}


def generate(out):
    for name, make in TEXTURES.items():
        out.bytes(f"textures/{name}.png", make().encode())
