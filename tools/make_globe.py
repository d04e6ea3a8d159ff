#!/usr/bin/python3
"""Makes the rotating globe assets/globe.gif (ImgTerre): a 42 x 42 canvas
holding 30 frames of 41 x 41 pixels at (1, 1), 100 ms each, looping without
end, with one 128-colour palette for all frames.

Each frame is the Earth as a ball on black, seen from above latitude
VIEW_LATITUDE in orthographic projection, with a little limb darkening so
that it reads as a ball.  From frame to frame the view's central meridian
moves 12 degrees west, so the surface turns from west to east (features move
to the right) and 30 frames make one turn in 3 s.  The program starts the
animation at frame index 9, which is centred on Europe and Africa.

Source: the NASA Visible Earth picture earth.jpg of Debian's xplanet-images
package (equirectangular, -180..180, +90..-90).
"""

import argparse
from pathlib import Path

import numpy as np
from PIL import Image

from gif_writer import DISPOSE_NONE, Frame, write_gif

REPO = Path(__file__).resolve().parent.parent
DEFAULT_SOURCE = Path("/usr/share/xplanet/images/earth.jpg")
DEFAULT_OUT = REPO / "assets" / "globe.gif"

CANVAS = 42
FRAME = 41
FRAME_COUNT = 30
FRAME_DELAY_MS = 100
COLOURS = 128
START_FRAME = 9             # the frame the program shows first
START_LONGITUDE = 10.0      # degrees east at the centre of START_FRAME
VIEW_LATITUDE = 15.0        # degrees north: the axis leans a little toward the viewer
BALL_RADIUS = 19.6          # pixels, so the ball just fits the 41-pixel frame
SUPERSAMPLING = 4           # sub-pixels per pixel and axis, for a smooth rim
# Brightness at the rim relative to the centre, and how fast it falls: the
# usual linear limb-darkening law I(mu) = 1 - u (1 - mu).
LIMB_DARKENING = 0.5
# The source's oceans are nearly black (0, 0, 50); on a 41-pixel ball against
# black they would swallow the rim, so the ball is lifted by this gamma.
BRIGHTENING_GAMMA = 0.8


def orthographic(earth, size, radius, central_longitude, view_latitude, supersampling):
    """The Earth as a ball of `radius` pixels centred in a `size` x `size`
    picture, seen from above (view_latitude, central_longitude), degrees.
    Returns the RGB colour (float 0..255, black outside the ball) and the
    ball's coverage of each pixel (0..1)."""
    fine = size * supersampling
    ys, xs = np.mgrid[0:fine, 0:fine] + 0.5
    u = (xs - fine / 2) / (radius * supersampling)
    v = (fine / 2 - ys) / (radius * supersampling)
    rho2 = u * u + v * v
    inside = rho2 <= 1.0
    z = np.sqrt(np.clip(1.0 - rho2, 0.0, 1.0))
    phi0 = np.radians(view_latitude)
    latitude = np.degrees(np.arcsin(np.clip(z * np.sin(phi0) + v * np.cos(phi0), -1, 1)))
    longitude = central_longitude + np.degrees(
        np.arctan2(u, z * np.cos(phi0) - v * np.sin(phi0)))
    height, width = earth.shape[:2]
    column = (((longitude + 180.0) % 360.0) / 360.0 * width).astype(int) % width
    row = np.clip(((90.0 - latitude) / 180.0 * height).astype(int), 0, height - 1)
    colour = earth[row, column] * (1.0 - LIMB_DARKENING * (1.0 - z))[..., None]
    colour[~inside] = 0.0
    shape = (size, supersampling, size, supersampling)
    return (colour.reshape(*shape, 3).mean(axis=(1, 3)),
            inside.astype(np.float64).reshape(shape).mean(axis=(1, 3)))


def render_frame(earth, central_longitude):
    """One 41 x 41 RGB frame as a float array (0..255)."""
    colour, _ = orthographic(earth, FRAME, BALL_RADIUS, central_longitude, VIEW_LATITUDE,
                             SUPERSAMPLING)
    return colour


def load_earth(earth_picture):
    """The source picture as floats, lifted for a small ball."""
    earth = np.asarray(earth_picture.convert("RGB"), dtype=np.float64)
    return 255.0 * (earth / 255.0) ** BRIGHTENING_GAMMA


def globe_frames(earth_picture):
    earth = load_earth(earth_picture)
    frames = []
    for index in range(FRAME_COUNT):
        longitude = START_LONGITUDE - (index - START_FRAME) * 360.0 / FRAME_COUNT
        frames.append(np.clip(render_frame(earth, longitude), 0, 255).round().astype(np.uint8))
    return frames


def shared_palette(frames):
    """One 128-colour palette for all frames, pure black included."""
    strip = Image.fromarray(np.concatenate(frames, axis=1), "RGB")
    palette_image = strip.quantize(COLOURS - 1, method=Image.Quantize.MEDIANCUT)
    colours = np.array(palette_image.getpalette()[:3 * (COLOURS - 1)]).reshape(-1, 3)
    colours = [(0, 0, 0)] + [tuple(int(c) for c in rgb) for rgb in colours]
    return colours


def nearest_indices(frame, colours):
    table = np.array(colours, dtype=np.int32)
    pixels = frame.reshape(-1, 1, 3).astype(np.int32)
    distance = ((pixels - table[None, :, :]) ** 2).sum(axis=2)
    return bytes(distance.argmin(axis=1).astype(np.uint8))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=Path, default=DEFAULT_SOURCE)
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    args = parser.parse_args()
    frames = globe_frames(Image.open(args.source))
    colours = shared_palette(frames)
    gif_frames = [Frame(nearest_indices(f, colours), FRAME, FRAME, left=1, top=1,
                        delay_ms=FRAME_DELAY_MS, disposal=DISPOSE_NONE) for f in frames]
    args.out.parent.mkdir(parents=True, exist_ok=True)
    write_gif(args.out, CANVAS, CANVAS, colours, gif_frames, background_index=0)
    print(f"{args.out.name}: {len(gif_frames)} frames of {FRAME} x {FRAME} on {CANVAS} x {CANVAS},"
          f" {len(colours)} colours")


if __name__ == "__main__":
    main()
