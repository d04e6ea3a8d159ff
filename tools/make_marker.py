#!/usr/bin/python3
"""Makes the station marker assets/marker.gif (dxcc): 32 x 32 pixels, 15
full-size frames, looping without end, with a four-entry palette:
0 transparent, 1 red, 2 light yellow (255, 255, 127), 3 dark red.

Frames 1 to 14 (100 ms each) show a red ring with a light-yellow inner edge
and a dark-red outer rim growing from a dot at the centre to the edge of the
picture; from the middle of the sequence a second ring follows inside the
first, seven frames behind.  Frame 15 is empty and lasts 500 ms, so one cycle
takes 1.9 s.  Every frame is cleared to transparent before the next.

The ring's centre is pixel (16, 16): the program places the marker's left
and top edges 16 pixels before the station's pixel.
"""

import argparse
import math
from pathlib import Path

from gif_writer import DISPOSE_BACKGROUND, Frame, write_gif

REPO = Path(__file__).resolve().parent.parent
DEFAULT_OUT = REPO / "assets" / "marker.gif"

SIZE = 32
CENTRE = 16                 # pixel index of the ring's centre, both axes
TRANSPARENT, RED, YELLOW, DARK_RED = 0, 1, 2, 3
PALETTE = [(0, 0, 0), (255, 0, 0), (255, 255, 127), (128, 0, 0)]
RING_FRAMES = 14
RING_DELAY_MS = 100
PAUSE_DELAY_MS = 500
SECOND_RING_LAG = 7         # frames between the two rings
START_RADIUS = 1.0          # pixels: frame 1 is a dot
END_RADIUS = 15.0           # pixels: the last ring touches the edge (pixels 1 to 31)
RED_WIDTH = 2.0             # pixels of red under the outer rim
YELLOW_WIDTH = 1.2          # pixels of the light-yellow inner edge
RIM_WIDTH = 0.7             # pixels of dark-red rim outside the red


def ring_radius(step):
    """Outer radius of a ring that started `step` frames ago (0 = the dot)."""
    return START_RADIUS + (END_RADIUS - START_RADIUS) * step / (RING_FRAMES - 1)


def ring_colour(distance, radius):
    """Palette index of a pixel at `distance` from the centre, for one ring."""
    if radius <= START_RADIUS:
        # The dot: a yellow heart in red.
        return YELLOW if distance < 0.5 else RED if distance <= 1.5 else None
    if radius < distance <= radius + RIM_WIDTH:
        return DARK_RED
    if radius - RED_WIDTH < distance <= radius:
        return RED
    if radius - RED_WIDTH - YELLOW_WIDTH < distance <= radius - RED_WIDTH:
        return YELLOW
    return None


def ring_frame(index):
    """Frame `index` (0-based) of the 14 ring frames, as palette indices."""
    radii = [ring_radius(index)]
    if index >= SECOND_RING_LAG:
        radii.append(ring_radius(index - SECOND_RING_LAG))
    pixels = bytearray(SIZE * SIZE)
    for y in range(SIZE):
        for x in range(SIZE):
            distance = math.hypot(x - CENTRE, y - CENTRE)
            for radius in radii:
                colour = ring_colour(distance, radius)
                if colour is not None:
                    pixels[y * SIZE + x] = colour
                    break
    return bytes(pixels)


def marker_frames():
    frames = [Frame(ring_frame(i), SIZE, SIZE, delay_ms=RING_DELAY_MS,
                    disposal=DISPOSE_BACKGROUND) for i in range(RING_FRAMES)]
    frames.append(Frame(bytes(SIZE * SIZE), SIZE, SIZE, delay_ms=PAUSE_DELAY_MS,
                        disposal=DISPOSE_BACKGROUND))
    return frames


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    args = parser.parse_args()
    frames = marker_frames()
    args.out.parent.mkdir(parents=True, exist_ok=True)
    write_gif(args.out, SIZE, SIZE, PALETTE, frames, transparent_index=TRANSPARENT,
              background_index=TRANSPARENT)
    print(f"{args.out.name}: {len(frames)} frames of {SIZE} x {SIZE}, "
          f"{sum(f.delay_ms for f in frames)} ms a cycle")


if __name__ == "__main__":
    main()
