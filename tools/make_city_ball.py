#!/usr/bin/python3
"""Makes the city marker assets/city_ball.png: a 10 x 10 shaded, glossy red
ball on a transparent background (RGBA; the rim is anti-aliased in alpha).

The ball is lit from the upper left: a diffuse red term, a little ambient
light so the shadow side stays red, and a white specular highlight.
"""

import argparse
from pathlib import Path

import numpy as np
from PIL import Image

REPO = Path(__file__).resolve().parent.parent
DEFAULT_OUT = REPO / "assets" / "city_ball.png"

SIZE = 10
RADIUS = 4.6                # pixels: the ball fills the picture with a soft rim
SUPERSAMPLING = 8
RED = np.array([220.0, 10.0, 10.0])
AMBIENT = 0.25
SHININESS = 24              # Phong exponent: a small, sharp highlight
LIGHT = np.array([-0.5, 0.6, 0.62])  # towards the light: left, up, toward the viewer


def city_ball():
    size = SIZE * SUPERSAMPLING
    ys, xs = np.mgrid[0:size, 0:size] + 0.5
    u = (xs - size / 2) / (RADIUS * SUPERSAMPLING)
    v = (size / 2 - ys) / (RADIUS * SUPERSAMPLING)
    rho2 = u * u + v * v
    inside = rho2 <= 1.0
    z = np.sqrt(np.clip(1.0 - rho2, 0.0, 1.0))
    light = LIGHT / np.linalg.norm(LIGHT)
    diffuse = np.clip(u * light[0] + v * light[1] + z * light[2], 0.0, 1.0)
    # Phong: the light's reflection about the normal, against the view (0, 0, 1).
    reflect_z = 2 * diffuse * z - light[2]
    specular = np.clip(reflect_z, 0.0, 1.0) ** SHININESS
    colour = RED * (AMBIENT + (1 - AMBIENT) * diffuse)[..., None] + 255.0 * specular[..., None]
    rgba = np.zeros((size, size, 4))
    rgba[..., :3] = np.clip(colour, 0, 255) * inside[..., None]
    rgba[..., 3] = inside * 255.0
    # Average premultiplied colour, then undo the premultiplication.
    blocks = rgba.reshape(SIZE, SUPERSAMPLING, SIZE, SUPERSAMPLING, 4).mean(axis=(1, 3))
    alpha = blocks[..., 3:4]
    blocks[..., :3] = np.where(alpha > 0, blocks[..., :3] * 255.0 / np.maximum(alpha, 1e-9), 0)
    return Image.fromarray(np.clip(blocks, 0, 255).round().astype(np.uint8), "RGBA")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    args = parser.parse_args()
    args.out.parent.mkdir(parents=True, exist_ok=True)
    city_ball().save(args.out, optimize=True)
    print(f"{args.out.name}: {SIZE} x {SIZE}")


if __name__ == "__main__":
    main()
