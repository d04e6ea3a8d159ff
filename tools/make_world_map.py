#!/usr/bin/python3
"""Makes the world map assets/world_map.png: 644 x 339 pixels, 8 bits per
pixel with a 256-colour palette, equirectangular from longitude -180 (left
edge) to +180 (right edge) and latitude +90 (top edge) to -90 (bottom edge).

Source: the NASA Visible Earth picture earth.jpg (2048 x 1024, the same
layout) of Debian's xplanet-images package, resampled with area averaging so
that each map pixel is the mean of the source pixels it covers, then reduced
to 256 colours.
"""

import argparse
from pathlib import Path

from PIL import Image

REPO = Path(__file__).resolve().parent.parent
DEFAULT_SOURCE = Path("/usr/share/xplanet/images/earth.jpg")
DEFAULT_OUT = REPO / "assets" / "world_map.png"

# The program's marker calibration assumes exactly this size.
MAP_SIZE = (644, 339)
COLOURS = 256


def world_map(source):
    """The map picture, palette mode, from an equirectangular RGB picture."""
    rgb = source.convert("RGB").resize(MAP_SIZE, Image.Resampling.BOX)
    # Median cut keeps the many dark-blue ocean shades apart from the land
    # colours; a light dither hides the bands the palette would leave in the
    # smooth ocean gradients.
    return rgb.quantize(COLOURS, method=Image.Quantize.MEDIANCUT,
                        dither=Image.Dither.FLOYDSTEINBERG)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=Path, default=DEFAULT_SOURCE)
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    args = parser.parse_args()
    picture = world_map(Image.open(args.source))
    args.out.parent.mkdir(parents=True, exist_ok=True)
    picture.save(args.out, optimize=True)
    print(f"{args.out.name}: {picture.size[0]} x {picture.size[1]}, "
          f"{len(picture.getcolors(COLOURS))} colours used")


if __name__ == "__main__":
    main()
