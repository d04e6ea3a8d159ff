#!/usr/bin/python3
"""Makes the program's icon: a computer screen in front of a globe.

assets/icon-32.png is the window icon, 32 x 32 with 16 colours (15 colours
and a transparent entry); icon-48.png, icon-128.png and icon-256.png are the
same drawing in full colour with alpha, for the desktop.

The drawing is made once at MASTER pixels and reduced with area averaging to
each size.  The globe is the NASA Visible Earth picture earth.jpg of Debian's
xplanet-images package, seen from above Europe and Africa; the screen shows a
dark map with a graticule and a red station marker.
"""

import argparse
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

from make_globe import load_earth, orthographic

REPO = Path(__file__).resolve().parent.parent
DEFAULT_SOURCE = Path("/usr/share/xplanet/images/earth.jpg")
ASSETS = REPO / "assets"

MASTER = 1024
SIZES = (32, 48, 128, 256)
WINDOW_ICON_SIZE = 32
WINDOW_ICON_COLOURS = 16      # the transparent entry included

# Geometry as fractions of the icon's side.
GLOBE_CENTRE = (0.62, 0.40)
GLOBE_RADIUS = 0.37
MONITOR = (0.03, 0.40, 0.70, 0.84)       # left, top, right, bottom of the case
SCREEN_INSET = 0.055
STAND = (0.27, 0.84, 0.46, 0.90)          # the neck
BASE = (0.14, 0.90, 0.59, 0.97)           # the foot

CASE = (196, 200, 210)
CASE_SHADOW = (110, 116, 130)
OUTLINE = (30, 34, 44)
SCREEN = (10, 30, 70)
GRID = (60, 200, 120)
MARKER = (255, 40, 40)
MARKER_RING = (255, 255, 127)


def globe_layer(earth):
    """The globe as an RGBA picture of the master size."""
    side = int(2 * GLOBE_RADIUS * MASTER)
    colour, coverage = orthographic(earth, side, GLOBE_RADIUS * MASTER, 10.0, 25.0, 1)
    rgba = np.dstack([colour, coverage * 255.0]).round().astype(np.uint8)
    layer = Image.new("RGBA", (MASTER, MASTER), (0, 0, 0, 0))
    left = int(GLOBE_CENTRE[0] * MASTER - side / 2)
    top = int(GLOBE_CENTRE[1] * MASTER - side / 2)
    layer.alpha_composite(Image.fromarray(rgba, "RGBA"), (left, top))
    ring = ImageDraw.Draw(layer)
    ring.ellipse([left, top, left + side, top + side], outline=OUTLINE + (255,),
                 width=MASTER // 64)
    return layer


def box(fractions):
    return [round(f * MASTER) for f in fractions]


def monitor_layer():
    layer = Image.new("RGBA", (MASTER, MASTER), (0, 0, 0, 0))
    draw = ImageDraw.Draw(layer)
    line = MASTER // 64
    draw.polygon([tuple(box(BASE[:2])), (box(BASE)[2], box(BASE)[1]), tuple(box(BASE[2:])),
                  (box(BASE)[0], box(BASE)[3])], fill=CASE_SHADOW, outline=OUTLINE, width=line)
    draw.rectangle(box(STAND), fill=CASE_SHADOW, outline=OUTLINE, width=line)
    draw.rounded_rectangle(box(MONITOR), radius=MASTER // 24, fill=CASE, outline=OUTLINE,
                           width=line)
    left, top, right, bottom = MONITOR
    screen = box((left + SCREEN_INSET, top + SCREEN_INSET, right - SCREEN_INSET,
                  bottom - SCREEN_INSET * 1.6))
    draw.rectangle(screen, fill=SCREEN, outline=OUTLINE, width=line // 2)
    sx0, sy0, sx1, sy1 = screen
    grid = MASTER // 96
    for i in range(1, 4):
        x = sx0 + (sx1 - sx0) * i // 4
        draw.line([(x, sy0 + grid), (x, sy1 - grid)], fill=GRID, width=grid)
    for i in range(1, 3):
        y = sy0 + (sy1 - sy0) * i // 3
        draw.line([(sx0 + grid, y), (sx1 - grid, y)], fill=GRID, width=grid)
    cx, cy, r = (sx0 + sx1) * 0.58, (sy0 + sy1) * 0.45, MASTER * 0.045
    draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=MARKER, outline=MARKER_RING,
                 width=grid)
    # The case's lower bezel carries a small power lamp.
    lamp = box((right - 0.1, bottom - 0.045, right - 0.07, bottom - 0.025))
    draw.rectangle(lamp, fill=GRID)
    return layer


def master_icon(earth_picture):
    icon = globe_layer(load_earth(earth_picture))
    icon.alpha_composite(monitor_layer())
    return icon


def reduce(icon, size):
    """Area-averaged reduction; Pillow resamples RGBA with premultiplied
    alpha, so the transparent surroundings do not darken the rim."""
    return icon.resize((size, size), Image.Resampling.BOX)


def sixteen_colours(icon):
    """A palette picture of 15 opaque colours and one transparent entry: the
    drawing's own flat colours (all but the marker's thin ring), and the rest
    chosen by median cut among the pixels far from them (the globe), so that
    neither the small red marker nor the globe's land loses its colour."""
    rgba = np.asarray(icon).astype(np.int32)
    opaque = rgba[..., 3] >= 128
    fixed = [OUTLINE, CASE, CASE_SHADOW, SCREEN, GRID, MARKER]
    pixels = rgba[..., :3][opaque]
    far = ((pixels[:, None, :] - np.array(fixed)[None]) ** 2).sum(axis=2).min(axis=1) > 40 ** 2
    rest = Image.fromarray(pixels[far].reshape(1, -1, 3).astype(np.uint8), "RGB")
    free = WINDOW_ICON_COLOURS - 1 - len(fixed)
    chosen = rest.quantize(free, method=Image.Quantize.MEDIANCUT).getpalette()[:3 * free]
    colours = np.array(fixed + [tuple(chosen[i:i + 3]) for i in range(0, 3 * free, 3)])
    distance = ((rgba[..., None, :3] - colours[None, None]) ** 2).sum(axis=3)
    indices = distance.argmin(axis=2)
    transparent = WINDOW_ICON_COLOURS - 1
    indices[~opaque] = transparent
    result = Image.fromarray(indices.astype(np.uint8), "P")
    result.putpalette([int(c) for rgb in colours for c in rgb] + [0, 0, 0])
    result.info["transparency"] = transparent
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=Path, default=DEFAULT_SOURCE)
    parser.add_argument("--out-dir", type=Path, default=ASSETS)
    args = parser.parse_args()
    icon = master_icon(Image.open(args.source))
    args.out_dir.mkdir(parents=True, exist_ok=True)
    for size in SIZES:
        picture = reduce(icon, size)
        if size == WINDOW_ICON_SIZE:
            picture = sixteen_colours(picture)
        picture.save(args.out_dir / f"icon-{size}.png", optimize=True,
                     transparency=picture.info.get("transparency"))
        print(f"icon-{size}.png: {size} x {size}, {picture.mode}")


if __name__ == "__main__":
    main()
