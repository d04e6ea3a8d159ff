"""A small GIF89a writer with full control over what the animations need and
Pillow's writer decides by itself: the logical screen size, each frame's size
and position, its delay, its disposal method, the transparent palette entry
and the looping extension.
"""

import struct
from dataclasses import dataclass

# Disposal methods of the graphic control extension.
DISPOSE_NONE = 1        # leave the frame in place
DISPOSE_BACKGROUND = 2  # clear the frame's area to the background (transparent)


@dataclass
class Frame:
    pixels: bytes          # palette indices, row by row, width * height bytes
    width: int
    height: int
    left: int = 0
    top: int = 0
    delay_ms: int = 100    # written in hundredths of a second
    disposal: int = DISPOSE_NONE


def _lzw(pixels, min_code_size):
    """GIF's variable-length LZW, returned as packed bytes (LSB first)."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bit_buffer, bit_count = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += size
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def reset():
        return {bytes([i]): i for i in range(clear)}, end + 1, min_code_size + 1

    table, next_code, code_size = reset()
    emit(clear, code_size)
    current = b""
    for value in pixels:
        candidate = current + bytes([value])
        if candidate in table:
            current = candidate
            continue
        emit(table[current], code_size)
        if next_code < 4096:
            table[candidate] = next_code
            # The decoder widens its codes one code later than the encoder
            # adds the entry, so widen when the new entry needs the next bit.
            if next_code == (1 << code_size) and code_size < 12:
                code_size += 1
            next_code += 1
        else:
            emit(clear, code_size)
            table, next_code, code_size = reset()
        current = bytes([value])
    if current:
        emit(table[current], code_size)
    emit(end, code_size)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def _sub_blocks(data):
    chunks = [data[i:i + 255] for i in range(0, len(data), 255)]
    return b"".join(bytes([len(c)]) + c for c in chunks) + b"\0"


def write_gif(path, width, height, palette, frames, transparent_index=None, loop=True,
              background_index=0):
    """Writes an animated GIF.  palette: list of (r, g, b), padded to a power
    of two; frames: list of Frame."""
    bits = max(1, (len(palette) - 1).bit_length())
    colours = list(palette) + [(0, 0, 0)] * ((1 << bits) - len(palette))
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", width, height, 0x80 | ((bits - 1) << 4) | (bits - 1),
                        background_index, 0)
    data += b"".join(bytes(c) for c in colours)
    if loop:
        data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01" + struct.pack("<H", 0) + b"\0"
    min_code_size = max(2, bits)
    for frame in frames:
        if len(frame.pixels) != frame.width * frame.height:
            raise ValueError("frame size does not match its pixels")
        flags = (frame.disposal << 2) | (1 if transparent_index is not None else 0)
        data += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, flags, round(frame.delay_ms / 10),
                            transparent_index or 0, 0)
        data += struct.pack("<BHHHHB", 0x2C, frame.left, frame.top, frame.width, frame.height, 0)
        data += bytes([min_code_size]) + _sub_blocks(_lzw(frame.pixels, min_code_size))
    data += b"\x3B"
    with open(path, "wb") as out:
        out.write(data)
