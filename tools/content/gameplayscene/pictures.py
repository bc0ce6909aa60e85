"""The gameplay scene's UI pictures (content/ui/gameplay/): panel titles and the three
control-mode buttons, each in a normal and a highlighted look."""
import math

from ..png import Picture, hex_colour, text_width

FOLDER = "gameplay"
WHITE = hex_colour("#ffffff")
INK = hex_colour("#10151f")


def sprite(name):
    """The sprite name a scene writes for a picture of this module."""
    return f"{FOLDER}/{name}"


def title(message, colour, cell=8):
    """A title in the pixel font with a dark outline; the picture's size is the title's own."""
    pad = cell
    width = text_width(message, cell) + 2 * pad
    height = 7 * cell + 2 * pad
    pic = Picture(width, height)
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1), (2, 2)):
        pic.text(message, pad + dx * cell // 2, pad + dy * cell // 2, cell, INK)
    pic.text(message, pad, pad, cell, colour)
    return pic


def mode_button(icon, highlighted):
    size = 120
    pic = Picture(size, size)
    if highlighted:
        pic.rounded_rect(0, 0, size, size, 22, hex_colour("#ffd36b"))
        pic.rounded_rect(5, 5, size - 10, size - 10, 18, hex_colour("#ff7a12"))
    else:
        pic.rounded_rect(0, 0, size, size, 22, hex_colour("#5b6780"))
        pic.rounded_rect(5, 5, size - 10, size - 10, 18, hex_colour("#2c3547"))
    icon(pic, size / 2, size / 2, WHITE if highlighted else hex_colour("#c9d2e3"))
    return pic


def steering_wheel(pic, cx, cy, colour):
    pic.ring(cx, cy, 38, 29, colour)
    pic.circle(cx, cy, 9, colour)
    for angle in (90, 210, 330):
        a = math.radians(angle)
        pic.thick_line(cx, cy, cx + 32 * math.cos(a), cy + 32 * math.sin(a), 8, colour)


def tilt_phone(pic, cx, cy, colour):
    angle = math.radians(-25)
    c, s = math.cos(angle), math.sin(angle)

    def turned(points):
        return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in points]
    pic.polygon(turned([(-40, -22), (40, -22), (40, 22), (-40, 22)]), colour)
    pic.polygon(turned([(-33, -16), (33, -16), (33, 16), (-33, 16)]), hex_colour("#1b2333"))
    for side in (-1, 1):
        x = cx + side * 44
        pic.polygon([(x, cy - 34), (x + side * 10, cy - 24), (x - side * 4, cy - 22)], colour)


def arrow_buttons(pic, cx, cy, colour):
    for side in (-1, 1):
        x = cx + side * 24
        pic.polygon([(x + side * 18, cy), (x - side * 12, cy - 26), (x - side * 12, cy + 26)], colour)


def switch(on):
    """A settings switch, 110 x 48: a pill with its knob on the right (on) or the left (off)."""
    w, h = 110, 48
    pic = Picture(w, h)
    pic.rounded_rect(0, 0, w, h, h / 2, hex_colour("#2fb35a" if on else "#4b5568"))
    knob_x = w - h / 2 if on else h / 2
    pic.circle(knob_x, h / 2, h / 2 - 5, WHITE)
    message = "ON" if on else "OFF"
    cell = 3
    tw = text_width(message, cell)
    left = 14 if on else w - 14 - tw
    pic.text(message, left, (h - 7 * cell) / 2, cell, WHITE if on else hex_colour("#c9d2e3"))
    return pic


ICONS = {"steer": steering_wheel, "tilt": tilt_phone, "buttons": arrow_buttons}

# name: (text, colour, size of one font pixel)
TITLES = {
    "title_level_failed": ("LEVEL FAILED", "#ff5a3d", 6),
    "title_time_over": ("TIME'S UP!", "#ffcf1a", 6),
    "title_loading": ("LOADING...", "#ffffff", 8),
    "title_loading_ad": ("LOADING AD...", "#7fd4ff", 8),
}


def write_all(out):
    folder = f"ui/{FOLDER}/"
    for name, (message, colour, cell) in TITLES.items():
        out.bytes(folder + name + ".png", title(message, hex_colour(colour), cell).encode())
    for name, on in (("switch_on", True), ("switch_off", False)):
        out.bytes(folder + name + ".png", switch(on).encode())
    for icon_name, icon in ICONS.items():
        for look, highlighted in (("n", False), ("h", True)):
            name = f"mode_{icon_name}_{look}"
            out.bytes(folder + name + ".png", mode_button(icon, highlighted).encode())


def native_size(name):
    """The reference-pixel size of a title picture, as setNativeSize will make it."""
    message, _, cell = TITLES[name]
    return [text_width(message, cell) + 2 * cell, 7 * cell + 2 * cell]
