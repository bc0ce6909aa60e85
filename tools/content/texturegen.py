"""Writes content/textures/*.png: the small tiling pictures the level dressing and the cars use
(sand, sea water, facades and car liveries) and the firefighters' turnout gear on the splash screen.
Drawn in code, deterministic."""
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


TEXTURES = {
    "sand": sand,
    "water": water,
    "facade_brick": lambda: facade("#b5654a", "#2b3440", 4, 3),
    "facade_stucco": lambda: facade("#e8dcc0", "#3b4b5e", 3, 4),
    "facade_wood": lambda: facade("#7fb3c8", "#f4f0e6", 2, 2),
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
