#!/usr/bin/env python3
"""Writes the 72 fill patterns pat01.bmp to pat72.bmp (32 x 32, one bit per
pixel, white ink on black; black turns transparent when a pattern is used
as a stipple) into the folder given, art/bitmaps by default."""
import os
import random
import struct
import sys

SIZE = 32


def family(kind, step):
    """The ink test of pattern kind at its step (1 to 6)."""
    period = [2, 3, 4, 6, 8, 16][step - 1]
    if kind == 0:
        return lambda x, y: y % period == 0
    if kind == 1:
        return lambda x, y: x % period == 0
    if kind == 2:
        return lambda x, y: (x + y) % period == 0
    if kind == 3:
        return lambda x, y: (x - y) % period == 0
    if kind == 4:
        return lambda x, y: x % period == 0 or y % period == 0
    if kind == 5:
        return lambda x, y: (x + y) % period == 0 or (x - y) % period == 0
    if kind == 6:
        return lambda x, y: x % period == 0 and y % period == 0
    if kind == 7:
        cell = [1, 2, 4, 8, 16, 16][step - 1]
        return lambda x, y: (x // cell + y // cell) % 2 == 0
    if kind == 8:
        height = period
        return lambda x, y: y % height == 0 or (x + (height if (y // height) % 2 else 0)) % (2 * height) == 0
    if kind == 9:
        return lambda x, y: abs((x % period) - period // 2) + abs((y % period) - period // 2) <= period // 4
    if kind == 10:
        rng = random.Random(step)
        density = [0.5, 0.35, 0.25, 0.15, 0.08, 0.04][step - 1]
        cells = {(x, y) for x in range(SIZE) for y in range(SIZE) if rng.random() < density}
        return lambda x, y: (x, y) in cells
    width = [1, 2, 3, 4, 6, 8][step - 1]
    return lambda x, y: (y % 16) < width or (x % 16) < width


def write_bmp(path, ink):
    row_bytes = SIZE // 8
    stride = (row_bytes + 3) & ~3
    pixels = bytearray()
    for y in reversed(range(SIZE)):
        row = bytearray(stride)
        for x in range(SIZE):
            if ink(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        pixels += row
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 1, 0, len(pixels), 2835, 2835, 2, 2)
    with open(path, "wb") as out:
        out.write(header + info + palette + pixels)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "art", "bitmaps")
    os.makedirs(folder, exist_ok=True)
    for number in range(1, 73):
        kind, step = divmod(number - 1, 6)
        write_bmp(os.path.join(folder, "pat%-2.2d.bmp" % number), family(kind, step + 1))


main()
