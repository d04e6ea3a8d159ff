#!/usr/bin/python3
"""Draws a mock-up of the main window (650 x 548) from the pictures of
assets/, with stand-ins for the live controls at their places, to judge the
pictures together before the program shows them: the map panel on top (with
the 27 cities, the credit line and the marker on a station), the lower panel
below it at y 345 with the desk picture at (1, 1) and the lower panel's
controls over it.  The stand-ins only approximate the program's widgets.

Usage: make_composite.py OUT.png [--prefix LA]
"""

import argparse
import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont, ImageSequence

REPO = Path(__file__).resolve().parent.parent
ASSETS = REPO / "assets"
FONT_DIR = Path("/usr/share/fonts/truetype/liberation")

WINDOW = (650, 548)
LOWER_PANEL_TOP = 345
BUTTON_FACE = (240, 240, 240)
SILVER = (192, 192, 192)
LIME = (0, 255, 0)
YELLOW = (255, 255, 0)

CITIES = [  # caption, label (left, top), marker image (left, top)
    ("Fairbanks", (66, 54), (56, 50)), ("Los Angeles", (54, 111), (112, 106)),
    ("Lima", (158, 192), (184, 186)), ("Buénos Aires", (228, 232), (216, 226)),
    ("Rio de Janeiro", (254, 211), (240, 205)), ("Mexico", (164, 135), (152, 130)),
    ("Toronto", (128, 72), (168, 82)), ("New York", (196, 96), (184, 90)),
    ("Dakar", (256, 138), (288, 132)), ("Alger", (294, 106), (320, 100)),
    ("Madrid", (270, 94), (304, 88)), ("Oslo", (312, 40), (336, 52)),
    ("Berlin", (348, 66), (333, 68)), ("Rome", (356, 90), (344, 84)),
    ("Nairobi", (398, 174), (384, 168)), ("Johannesbourg", (384, 216), (372, 211)),
    ("Perth", (500, 232), (528, 226)), ("Melbourne", (578, 245), (576, 232)),
    ("Manille", (550, 142), (536, 136)), ("Hong Kong", (542, 120), (528, 122)),
    ("Beijing", (540, 77), (526, 88)), ("Paris", (296, 74), (322, 74)),
    ("Londres", (274, 54), (312, 66)), ("Tokyo", (576, 106), (566, 100)),
    ("Bombay", (468, 136), (456, 130)), ("Djakarta", (462, 183), (504, 178)),
    ("Moscou", (396, 66), (384, 62)),
]


def font(size, bold=False):
    name = "LiberationSans-Bold.ttf" if bold else "LiberationSans-Regular.ttf"
    return ImageFont.truetype(str(FONT_DIR / name), size)


LABEL = font(11, bold=True)
PLAIN = font(11)
LIST = font(12)


def read_station(prefix):
    for line in (REPO / "data" / "lcxRA.txt").read_bytes().decode("cp1252").split("\r\n"):
        if line.startswith(prefix + "="):
            name_part = line.split(":")
            return [prefix, name_part[0].split("=", 1)[1]] + name_part[1:6]
    raise KeyError(prefix)


def gif_frame(path, index):
    frames = [f.convert("RGBA") for f in ImageSequence.Iterator(Image.open(path))]
    return frames[index]


def place_marker(latitude, longitude):
    """The marker's left and top edges (the program's calibrated rule)."""
    k = 1.9 if latitude > 0 else 1.77
    return 323 - 16 + round(1.77 * longitude), 170 - 16 - round(k * latitude)


def button(draw, box, caption, down=False):
    left, top, right, bottom = box
    draw.rectangle(box, fill=BUTTON_FACE if not down else (215, 215, 215))
    upper, lower = ((255, 255, 255), (105, 105, 105)) if not down else ((105, 105, 105),
                                                                         (255, 255, 255))
    draw.line([(left, bottom), (left, top), (right, top)], fill=upper)
    draw.line([(left, bottom), (right, bottom), (right, top)], fill=lower)
    if caption:
        width = PLAIN.getlength(caption)
        draw.text(((left + right - width) / 2, (top + bottom) / 2 - 7), caption, fill=(0, 0, 0),
                  font=PLAIN)


def centred(draw, box, text, colour, face):
    width = face.getlength(text)
    draw.text((box[0] + (box[2] - box[0] + 1 - width) / 2, box[1]), text, fill=colour, font=face)


def lamp(draw, left, top, on):
    draw.rectangle([left, top, left + 23, top + 13], fill=(128, 128, 128))
    draw.line([(left, top + 13), (left, top), (left + 23, top)], fill=(64, 64, 64), width=2)
    draw.rectangle([left + 2, top + 2, left + 21, top + 11], fill=YELLOW if on else (128, 128, 0))


def compass_needle(draw, heading):
    cx, cy = 446 + 97 / 2, LOWER_PANEL_TOP + 16 + 97 / 2
    draw.ellipse([cx - 11.5, cy - 11.5, cx + 11.5, cy + 11.5], fill=(128, 0, 0),
                 outline=(0, 0, 0), width=2)
    angle = math.radians(heading)
    draw.line([(cx, cy), (cx + 35 * math.sin(angle), cy - 35 * math.cos(angle))],
              fill=(255, 0, 0), width=2)


def map_panel(window, draw, station):
    window.paste(Image.open(ASSETS / "world_map.png").convert("RGBA"), (1, 1))
    ball = Image.open(ASSETS / "city_ball.png").convert("RGBA")
    underline = font(11)
    for caption, label, marker in CITIES:
        x, y = label[0] + 1, label[1] + 1
        draw.text((x, y), caption, fill=(255, 255, 255), font=underline)
        draw.line([(x, y + 12), (x + underline.getlength(caption), y + 12)], fill=(255, 255, 255))
        window.alpha_composite(ball, (marker[0] + 1, marker[1] + 1))
    draw.text((9, 297), "Carte : NASA Visible Earth", fill=(0, 0, 128), font=font(10))
    left, top = place_marker(float(station[3]), float(station[4]))
    window.alpha_composite(gif_frame(ASSETS / "marker.gif", 9), (left + 1, top + 1))


def lower_panel(window, draw, station):
    top = LOWER_PANEL_TOP
    window.paste(Image.open(ASSETS / "desk.png").convert("RGBA"), (1, top + 1))

    def at(box):
        return [box[0], box[1] + top, box[0] + box[2] - 1, box[1] + box[3] - 1 + top]

    for box, caption, down in (((5, 17, 50, 20), "Grille", False), ((57, 17, 50, 20), "Villes", True),
                               ((5, 45, 50, 20), "Pays", False), ((57, 45, 50, 20), "I.T.U", False),
                               ((5, 68, 60, 20), "A propos", False), ((67, 68, 40, 20), "Aide", False),
                               ((5, 96, 102, 24), "Quitter", False),
                               ((468, 3, 23, 9), "", True), ((494, 3, 23, 9), "", False)):
        button(draw, at(box), caption, down)
    prefixes = sorted((line.split("=", 1)[0] for line in (REPO / "data" / "lcxRA.txt")
                       .read_bytes().decode("cp1252").split("\r\n") if line), key=str.casefold)
    list_box = at((140, 26, 256, 87))
    draw.rectangle(list_box, fill=(0, 0, 0))
    first = prefixes.index(station[0]) // 5 * 5
    for i, prefix in enumerate(prefixes[first:first + 30]):
        x, y = list_box[0] + 2 + (i // 5) * 43, list_box[1] + (i % 5) * 13
        if prefix == station[0]:
            draw.rectangle([x - 2, y, x + 40, y + 12], fill=(0, 0, 128))
        draw.text((x, y - 1), prefix, fill=YELLOW, font=LIST)
    draw.rectangle([list_box[0], list_box[3] - 16, list_box[2], list_box[3]], fill=(220, 220, 220))
    azimuth = 15
    compass_needle(draw, azimuth)
    draw.text((481, 32 + top), str(azimuth), fill=LIME, font=LABEL)
    centred(draw, at((560, 1, 81, 13)), "Heure TU", (255, 255, 255), PLAIN)
    draw.rectangle(at((568, 20, 67, 13)), fill=(0, 0, 0))
    centred(draw, at((568, 20, 67, 13)), "12:34:56", YELLOW, PLAIN)
    centred(draw, at((568, 57, 67, 13)), "015 / 195", YELLOW, PLAIN)
    centred(draw, at((566, 93, 70, 13)), "1423 / 38652", YELLOW, PLAIN)
    prefix, name, continent, latitude, longitude, zone, hour = station
    for (x, y), text in (((10, 146), prefix), ((90, 146), name), ((10, 182), latitude),
                         ((158, 182), longitude), ((306, 174), continent), ((458, 174), zone),
                         ((498, 174), hour)):
        draw.text((x, y + top), text, fill=LIME, font=LABEL)
    draw.text((376, 132 + top), "Paris", fill=YELLOW, font=LABEL)
    north, east = float(latitude) >= 0, float(longitude) >= 0
    for (x, y), on in (((88, 168), north), ((88, 184), not north), ((232, 168), east),
                       ((232, 184), not east)):
        lamp(draw, x, y + top, on)
    window.alpha_composite(gif_frame(ASSETS / "globe.gif", 9), (580, 144 + top))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=Path)
    parser.add_argument("--prefix", default="LA")
    args = parser.parse_args()
    station = read_station(args.prefix)
    window = Image.new("RGBA", WINDOW, BUTTON_FACE + (255,))
    draw = ImageDraw.Draw(window)
    draw.rectangle([0, 0, WINDOW[0] - 1, LOWER_PANEL_TOP - 1], fill=SILVER, outline=(0, 0, 0))
    map_panel(window, draw, station)
    draw.line([(0, LOWER_PANEL_TOP), (WINDOW[0] - 1, LOWER_PANEL_TOP)], fill=(255, 255, 255))
    draw.line([(0, LOWER_PANEL_TOP), (0, WINDOW[1] - 1)], fill=(255, 255, 255))
    lower_panel(window, draw, station)
    window.convert("RGB").save(args.out)
    print(f"{args.out}: {WINDOW[0]} x {WINDOW[1]}")


if __name__ == "__main__":
    main()
