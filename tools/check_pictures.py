#!/usr/bin/python3
"""Checks the pictures of assets/ against what the program relies on: sizes,
colour depths, the animations' frames, delays, positions and transparency,
and that on the desk picture every live control of the lower panel lies on
its black box or blue-grey block.  Exits non-zero on any fault.
"""

import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageSequence

REPO = Path(__file__).resolve().parent.parent
ASSETS = REPO / "assets"

# Lower-panel controls that show light text over a black box, with room for
# their longest texts (panel coordinates: left, top, width, height).
ON_BLACK = {
    "EditPrefixes": (10, 146, 55, 13), "EditLocalisation": (90, 146, 205, 13),
    "EditLatitude": (10, 182, 70, 13), "EditLongitude": (158, 182, 68, 13),
    "Editcontinent": (306, 174, 140, 13), "EditZone": (458, 174, 30, 13),
    "EditHeure": (498, 174, 46, 13), "Label_heure_tu": (568, 20, 67, 13),
    "Label_direction": (568, 57, 67, 13), "Label_distance": (566, 93, 70, 13),
    "Liste_dxcc": (140, 26, 256, 87), "ImgTerre": (580, 144, 42, 42),
    "Label12": (481, 32, 28, 13),
}
ON_BLOCK = {"Led_nord": (88, 168, 24, 14), "Led_sud": (88, 184, 24, 14),
            "Led_est": (232, 168, 24, 14), "Led_ouest": (232, 184, 24, 14),
            "Label_qth": (376, 132, 120, 13)}
DESK_ORIGIN = (1, 1)


def frames_of(path):
    """The first frame's picture (palette, loop) and, for every frame, its
    box on the canvas, its delay in ms and its disposal method."""
    frames = []
    for frame in ImageSequence.Iterator(Image.open(path)):
        frames.append((frame.tile[0][1], frame.info.get("duration"),
                       getattr(frame, "disposal_method", None)))
    return Image.open(path), frames


def check_still(faults, name, size, mode, colours=None):
    picture = Image.open(ASSETS / name)
    if picture.size != size or picture.mode != mode:
        faults.append(f"{name}: {picture.size} {picture.mode}, expected {size} {mode}")
    if colours and len(picture.getpalette()) // 3 > colours:
        faults.append(f"{name}: palette of {len(picture.getpalette()) // 3} colours")


def check_globe(faults):
    picture, frames = frames_of(ASSETS / "globe.gif")
    if picture.size != (42, 42) or len(frames) != 30:
        faults.append(f"globe.gif: {picture.size}, {len(frames)} frames")
    if len(picture.getpalette()) // 3 != 128 or picture.info.get("loop") != 0:
        faults.append("globe.gif: not a looping 128-colour animation")
    for index, (box, delay, _) in enumerate(frames):
        if box != (1, 1, 42, 42) or delay != 100:
            faults.append(f"globe.gif frame {index}: at {box}, {delay} ms")


def check_marker(faults):
    picture, frames = frames_of(ASSETS / "marker.gif")
    palette = picture.getpalette()[:12]
    if picture.size != (32, 32) or len(frames) != 15 or picture.info.get("loop") != 0:
        faults.append(f"marker.gif: {picture.size}, {len(frames)} frames")
    if picture.info.get("transparency") != 0 or palette[3:9] != [255, 0, 0, 255, 255, 127]:
        faults.append(f"marker.gif: transparency {picture.info.get('transparency')}, {palette}")
    delays = [delay for _, delay, _ in frames]
    if delays != [100] * 14 + [500]:
        faults.append(f"marker.gif: delays {delays}")
    for index, (box, _, disposal) in enumerate(frames):
        if box != (0, 0, 32, 32) or disposal != 2:
            faults.append(f"marker.gif frame {index}: at {box}, disposal {disposal}")
    for index, frame in enumerate(ImageSequence.Iterator(Image.open(ASSETS / "marker.gif"))):
        opaque = (np.asarray(frame.convert("P")) != 0).sum()
        if (index == 14) != (opaque == 0):
            faults.append(f"marker.gif frame {index}: {opaque} opaque pixels")


def check_desk(faults):
    desk = np.asarray(Image.open(ASSETS / "desk.png").convert("RGB")).astype(int)
    if desk.shape[:2] != (203, 648):
        faults.append(f"desk.png: {desk.shape[1]} x {desk.shape[0]}")
        return
    block = desk[167, 90]  # inside the north/south block

    def region(left, top, width, height):
        x, y = left - DESK_ORIGIN[0], top - DESK_ORIGIN[1]
        return desk[y:y + height, x:x + width]

    for name, rect in ON_BLACK.items():
        if region(*rect).any():
            faults.append(f"desk.png: {name} at {rect} is not all on black")
    for name, rect in ON_BLOCK.items():
        if (np.abs(region(*rect) - block).sum(axis=2) > 2).any():
            faults.append(f"desk.png: {name} at {rect} is not all on its block")


def main():
    faults = []
    check_still(faults, "world_map.png", (644, 339), "P", 256)
    check_still(faults, "city_ball.png", (10, 10), "RGBA")
    check_still(faults, "icon-32.png", (32, 32), "P", 16)
    for size in (48, 128, 256):
        check_still(faults, f"icon-{size}.png", (size, size), "RGBA")
    check_globe(faults)
    check_marker(faults)
    check_desk(faults)
    for fault in faults:
        print("FAULT:", fault)
    print("all picture checks passed" if not faults else f"{len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
