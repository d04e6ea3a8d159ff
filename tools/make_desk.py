#!/usr/bin/python3
"""Makes the lower panel's background assets/desk.png (Image2): 648 x 203
pixels of grey-blue brushed metal carrying every painted title, frame, black
box and block of the control desk, placed so that each live control of the
lower panel sits in its box.

All positions below are the panel's coordinates, the ones the main window
places its controls with; the picture sits at (1, 1) in the panel, so a
picture pixel is the panel pixel less PICTURE_ORIGIN.  Rectangles are
inclusive pixel ranges (left, top, right, bottom).

The texts are painted in Liberation Sans (Debian's fonts-liberation), the
metric stand-in for the desk's "MS Sans Serif".
"""

import argparse
import math
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

REPO = Path(__file__).resolve().parent.parent
DEFAULT_OUT = REPO / "assets" / "desk.png"
FONT_DIR = Path("/usr/share/fonts/truetype/liberation")

SIZE = (648, 203)
PICTURE_ORIGIN = (1, 1)

METAL = (116, 130, 150)            # grey-blue
METAL_GRAIN = 9.0                  # brightness spread of the brushing, 0..255
GRAIN_LENGTH = 61                  # pixels a brush stroke is smeared over
LIGHT_EDGE = (188, 198, 214)
DARK_EDGE = (52, 60, 74)
BLOCK = (72, 90, 116)              # the blue-grey blocks
BOX = (0, 0, 0)
TITLE = (246, 246, 246)
SHADOW = (30, 36, 48)
CYAN = (0, 255, 255)
GREEN = (0, 255, 0)                # the short path's colour
YELLOW = (255, 255, 0)             # the long path's colour

# Left column: "Afficher" and the three cells of the buttons (grid and
# cities; countries, ITU, about and help; quit).
SHOW_TITLE_CENTRE = 56
BUTTON_CELLS = [(3, 15, 109, 39), (3, 43, 109, 90), (3, 94, 109, 122)]

# The prefix list (140, 26; 256 x 87) in its bevelled black screen.
LIST_TITLE_CENTRE = 268
LIST_PLATE = (127, 18, 409, 123)
LIST_SCREEN = (132, 22, 404, 118)

# The compass control (446, 16; 97 x 97) and the path buttons above it
# (468, 3 and 494, 3; 23 x 9).
COMPASS_CENTRE = (494.5, 64.5)     # continuous coordinates: the centre of pixel 494
DIAL_RADIUS = 46.0
BEZEL_WIDTH = 2.5
# The letters' centres: north and south just clear of the azimuth label at
# y 32, east and west a little further in because they are wider than high.
LETTER_RADII = {"N": 38.0, "E": 36.5, "S": 38.0, "W": 36.0}
CARDINAL_TICK = 2.5                # pixels, outside the letters
DIAGONAL_TICK = 9.0                # pixels
SP_RIGHT = 465                     # "Sp" ends left of the short-path button
LP_LEFT = 520                      # "Lp" starts right of the long-path button

# Right column: clock (label 568, 20), directions (568, 57), distances (566, 93).
RIGHT_COLUMN_CENTRE = 601
CLOCK_BOX = (562, 16, 641, 36)
DIRECTION_TITLE_TOP = 39
DIRECTION_BOX = (562, 53, 641, 73)
DISTANCE_TITLE_TOP = 76
DISTANCE_BOX = (562, 90, 641, 110)

# Lower band.  The labels' text is bold 11 pixels, 13 pixels high.
PREFIX_BOX = (5, 143, 83, 162)           # label at 10, 146
LOCATION_BOX = (87, 143, 298, 162)       # label at 90, 146
LATITUDE_BOX = (5, 179, 84, 199)         # label at 10, 182
LONGITUDE_BOX = (153, 179, 228, 199)     # label at 158, 182
NORTH_SOUTH_BLOCK = (86, 166, 149, 199)  # lamps at 88, 168 and 88, 184 (24 x 14)
EAST_WEST_BLOCK = (230, 166, 298, 199)   # lamps at 232, 168 and 232, 184
OBSERVATIONS_BLOCK = (303, 129, 547, 147)  # home town label at 376, 132
CONTINENT_BOX = (302, 171, 451, 191)     # label at 306, 174
ZONE_BOX = (454, 171, 491, 191)          # label at 458, 174
HOUR_BOX = (494, 171, 547, 191)          # label at 498, 174
GLOBE_BOX = (570, 134, 631, 195)         # globe at 580, 144 (42 x 42)

UPPER_BAND_BOTTOM = 125
VERTICAL_GROOVES = [(113, 0, UPPER_BAND_BOTTOM), (421, 0, UPPER_BAND_BOTTOM),
                    (550, 0, UPPER_BAND_BOTTOM), (300, UPPER_BAND_BOTTOM + 2, 203),
                    (551, UPPER_BAND_BOTTOM + 2, 203)]


def font(size, bold=False):
    name = "LiberationSans-Bold.ttf" if bold else "LiberationSans-Regular.ttf"
    return ImageFont.truetype(str(FONT_DIR / name), size)


TITLE_FONT = font(12, bold=True)
SMALL_TITLE_FONT = font(11)
LAMP_FONT = font(11, bold=True)
DIAL_FONT = font(11, bold=True)


class Desk:
    """The picture being painted, addressed in panel coordinates."""

    def __init__(self, picture):
        self.picture = picture
        self.draw = ImageDraw.Draw(picture)

    @staticmethod
    def at(x, y):
        return x - PICTURE_ORIGIN[0], y - PICTURE_ORIGIN[1]

    def rect(self, box):
        left, top = self.at(box[0], box[1])
        right, bottom = self.at(box[2], box[3])
        return [left, top, right, bottom]

    def fill(self, box, colour):
        self.draw.rectangle(self.rect(box), fill=colour)

    def bevel(self, box, raised, width=1):
        """A frame whose top and left edges catch the light when raised and
        lie in shadow when sunk."""
        left, top, right, bottom = self.rect(box)
        upper, lower = (LIGHT_EDGE, DARK_EDGE) if raised else (DARK_EDGE, LIGHT_EDGE)
        for i in range(width):
            self.draw.line([(left + i, bottom - i), (left + i, top + i), (right - i, top + i)],
                           fill=upper)
            self.draw.line([(left + i + 1, bottom - i), (right - i, bottom - i),
                            (right - i, top + i + 1)], fill=lower)

    def engraved_frame(self, box):
        """A groove around a cell: a dark line with a light line inside-below it."""
        left, top, right, bottom = box
        self.draw.rectangle(self.rect((left, top, right - 1, bottom - 1)), outline=DARK_EDGE)
        self.draw.rectangle(self.rect((left + 1, top + 1, right, bottom)), outline=LIGHT_EDGE)

    def groove(self, x, top, bottom):
        self.draw.line([self.at(x, top), self.at(x, bottom)], fill=DARK_EDGE)
        self.draw.line([self.at(x + 1, top), self.at(x + 1, bottom)], fill=LIGHT_EDGE)

    def black_box(self, box):
        self.fill(box, BOX)
        self.bevel(box, raised=False)

    def block(self, box):
        self.fill(box, BLOCK)
        self.bevel(box, raised=True)

    def text(self, x, y, text, colour, face, shadow=True):
        """Text whose cell's top left corner is (x, y), with a drop shadow."""
        if shadow:
            self.draw.text(self.at(x + 1, y + 1), text, fill=SHADOW, font=face)
        self.draw.text(self.at(x, y), text, fill=colour, font=face)
        return x + round(face.getlength(text))

    def centred_text(self, centre_x, y, text, colour, face):
        return self.text(centre_x - round(face.getlength(text) / 2), y, text, colour, face)

    def path_title(self, centre_x, y, word):
        """word followed by " Sp / Lp", "Sp" green and "Lp" yellow."""
        parts = [(word + " ", TITLE), ("Sp", GREEN), (" / ", TITLE), ("Lp", YELLOW)]
        width = SMALL_TITLE_FONT.getlength("".join(p for p, _ in parts))
        x = centre_x - round(width / 2)
        for part, colour in parts:
            self.text(x, y, part, colour, SMALL_TITLE_FONT)
            x += SMALL_TITLE_FONT.getlength(part)


def brushed_metal():
    """Grey-blue metal brushed along its length: noise smeared horizontally,
    with a faint light from above."""
    width, height = SIZE
    rng = np.random.default_rng(1955)
    noise = rng.normal(0.0, 1.0, (height, width + GRAIN_LENGTH))
    kernel = np.ones(GRAIN_LENGTH) / math.sqrt(GRAIN_LENGTH)
    streaks = np.array([np.convolve(row, kernel, mode="valid")[:width] for row in noise])
    fine = rng.normal(0.0, 0.35, (height, width))
    shade = np.linspace(10.0, -10.0, height)[:, None]
    brightness = METAL_GRAIN * (streaks + fine) + shade
    rgb = np.array(METAL, dtype=np.float64)[None, None, :] + brightness[..., None]
    return Image.fromarray(np.clip(rgb, 0, 255).round().astype(np.uint8), "RGB")


def paint_left_column(desk):
    desk.centred_text(SHOW_TITLE_CENTRE, 1, "Afficher", TITLE, TITLE_FONT)
    for cell in BUTTON_CELLS:
        desk.engraved_frame(cell)


def paint_list_screen(desk):
    desk.centred_text(LIST_TITLE_CENTRE, 2, "Liste des Préfixes...", TITLE, TITLE_FONT)
    desk.bevel(LIST_PLATE, raised=True, width=2)
    desk.bevel(LIST_SCREEN, raised=False, width=2)
    left, top, right, bottom = LIST_SCREEN
    desk.fill((left + 2, top + 2, right - 2, bottom - 2), BOX)


def paint_compass_dial(desk):
    """The dial under the compass control, drawn at four times the size for
    smooth circles: a metal bezel, a black disc, a tick every 45 degrees and
    the four cardinal letters."""
    scale = 4
    cx, cy = COMPASS_CENTRE
    half = DIAL_RADIUS + BEZEL_WIDTH + 1
    origin = (math.floor(cx - half), math.floor(cy - half))
    side = math.ceil(2 * half) + 1
    layer = Image.new("RGBA", (side * scale, side * scale), (0, 0, 0, 0))
    draw = ImageDraw.Draw(layer)

    def point(radius, degrees):
        angle = math.radians(degrees)
        return ((cx - origin[0] + radius * math.sin(angle)) * scale,
                (cy - origin[1] - radius * math.cos(angle)) * scale)

    def disc(radius, colour):
        x, y = point(0, 0)
        draw.ellipse([x - radius * scale, y - radius * scale, x + radius * scale,
                      y + radius * scale], fill=colour)

    disc(DIAL_RADIUS + BEZEL_WIDTH, DARK_EDGE + (255,))
    disc(DIAL_RADIUS + BEZEL_WIDTH - 1, LIGHT_EDGE + (255,))
    disc(DIAL_RADIUS, BOX + (255,))
    for degrees in range(0, 360, 45):
        inner = DIAL_RADIUS - (CARDINAL_TICK if degrees % 90 == 0 else DIAGONAL_TICK)
        draw.line([point(inner, degrees), point(DIAL_RADIUS - 1, degrees)],
                  fill=TITLE + (255,), width=scale * 2 if degrees % 90 else scale)
    small = layer.resize((side, side), Image.Resampling.BOX)
    desk.picture.paste(small, desk.at(*origin), small)
    for letter, degrees in (("N", 0), ("E", 90), ("S", 180), ("W", 270)):
        x, y = point(LETTER_RADII[letter], degrees)
        x, y = x / scale + origin[0], y / scale + origin[1]
        left, top, right, bottom = DIAL_FONT.getbbox(letter)
        desk.text(round(x - (left + right) / 2), round(y - (top + bottom) / 2), letter, TITLE,
                  DIAL_FONT, shadow=False)
    desk.text(SP_RIGHT - round(LAMP_FONT.getlength("Sp")), 0, "Sp", GREEN, LAMP_FONT)
    desk.text(LP_LEFT, 0, "Lp", YELLOW, LAMP_FONT)


def paint_right_column(desk):
    desk.black_box(CLOCK_BOX)
    desk.path_title(RIGHT_COLUMN_CENTRE, DIRECTION_TITLE_TOP, "Direct")
    desk.black_box(DIRECTION_BOX)
    desk.path_title(RIGHT_COLUMN_CENTRE, DISTANCE_TITLE_TOP, "Distance")
    desk.black_box(DISTANCE_BOX)


def paint_station_fields(desk):
    desk.text(PREFIX_BOX[0] + 3, PREFIX_BOX[1] - 14, "Préfixe", TITLE, SMALL_TITLE_FONT)
    desk.black_box(PREFIX_BOX)
    desk.text(LOCATION_BOX[0] + 3, LOCATION_BOX[1] - 14, "Localisation", TITLE, SMALL_TITLE_FONT)
    desk.black_box(LOCATION_BOX)
    desk.text(LATITUDE_BOX[0] + 3, LATITUDE_BOX[1] - 14, "Latitude", TITLE, SMALL_TITLE_FONT)
    desk.black_box(LATITUDE_BOX)
    desk.text(LONGITUDE_BOX[0] + 3, LONGITUDE_BOX[1] - 14, "Longitude", TITLE, SMALL_TITLE_FONT)
    desk.black_box(LONGITUDE_BOX)
    for block, upper, lower, text_x in ((NORTH_SOUTH_BLOCK, "Nord", "Sud", 115),
                                        (EAST_WEST_BLOCK, "Est", "Ouest", 259)):
        desk.block(block)
        desk.text(text_x, 168, upper, CYAN, LAMP_FONT)
        desk.text(text_x, 184, lower, CYAN, LAMP_FONT)


def paint_observations(desk):
    desk.block(OBSERVATIONS_BLOCK)
    desk.text(306, 132, "Observations:", CYAN, SMALL_TITLE_FONT)
    for box, title in ((CONTINENT_BOX, "Continent"), (ZONE_BOX, "Zone"), (HOUR_BOX, "Heure")):
        desk.text(box[0] + 3, box[1] - 14, title, TITLE, SMALL_TITLE_FONT)
        desk.black_box(box)
    desk.black_box(GLOBE_BOX)
    left, top, right, bottom = GLOBE_BOX
    desk.bevel((left - 2, top - 2, right + 2, bottom + 2), raised=True)


def desk_picture():
    desk = Desk(brushed_metal())
    for x, top, bottom in VERTICAL_GROOVES:
        desk.groove(x, top, bottom)
    desk.draw.line([desk.at(0, UPPER_BAND_BOTTOM), desk.at(SIZE[0], UPPER_BAND_BOTTOM)],
                   fill=DARK_EDGE)
    desk.draw.line([desk.at(0, UPPER_BAND_BOTTOM + 1), desk.at(SIZE[0], UPPER_BAND_BOTTOM + 1)],
                   fill=LIGHT_EDGE)
    paint_left_column(desk)
    paint_list_screen(desk)
    paint_compass_dial(desk)
    paint_right_column(desk)
    paint_station_fields(desk)
    paint_observations(desk)
    return desk.picture


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    args = parser.parse_args()
    picture = desk_picture()
    args.out.parent.mkdir(parents=True, exist_ok=True)
    picture.save(args.out, optimize=True)
    print(f"{args.out.name}: {picture.size[0]} x {picture.size[1]}")


if __name__ == "__main__":
    main()
