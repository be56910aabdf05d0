#!/usr/bin/env python3
"""Draws the canvas tool cursors (32x32, two colours with a mask) into
art/cursors as .cur files. Run again after changing a drawing."""
import os
import struct
import sys

SIZE = 32


def blank():
    return [[None] * SIZE for _ in range(SIZE)]


def dot(img, x, y, colour):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        img[y][x] = colour


def line(img, x0, y0, x1, y1, colour, width=1):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        x = round(x0 + (x1 - x0) * i / steps)
        y = round(y0 + (y1 - y0) * i / steps)
        for dx in range(width):
            for dy in range(width):
                dot(img, x + dx, y + dy, colour)


def outlined_line(img, x0, y0, x1, y1):
    """A white stroke with a black rim, readable on any background."""
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            line(img, x0 + dx, y0 + dy, x1 + dx, y1 + dy, 'k')
    line(img, x0, y0, x1, y1, 'w')


def box(img, x0, y0, x1, y1, fill='w'):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            edge = x in (x0, x1) or y in (y0, y1)
            dot(img, x, y, 'k' if edge else fill)


def arrow(img):
    """The pointer in the upper left corner, tip at (0, 0)."""
    for y in range(12):
        for x in range(y + 1):
            edge = x == 0 or x == y or y == 11
            dot(img, x, y, 'k' if edge else 'w')
    line(img, 4, 12, 6, 16, 'k', 2)


def head(img, x, y, dx, dy):
    """A small filled arrow head pointing along (dx, dy)."""
    for i in range(4):
        for j in range(-i, i + 1):
            px = x - dx * i + (j if dy else 0)
            py = y - dy * i + (j if dx else 0)
            dot(img, px, py, 'k')


def four_way(img, cx, cy, r):
    outlined_line(img, cx - r, cy, cx + r, cy)
    outlined_line(img, cx, cy - r, cx, cy + r)
    head(img, cx + r + 1, cy, 1, 0)
    head(img, cx - r - 1, cy, -1, 0)
    head(img, cx, cy + r + 1, 0, 1)
    head(img, cx, cy - r - 1, 0, -1)


def plus(img, cx, cy):
    box(img, cx - 5, cy - 2, cx + 5, cy + 2)
    box(img, cx - 2, cy - 5, cx + 2, cy + 5)
    line(img, cx - 4, cy, cx + 4, cy, 'w')
    line(img, cx, cy - 4, cx, cy + 4, 'w')


def drawings():
    out = {}

    img = blank(); arrow(img); four_way(img, 20, 20, 6); out['drag_cur'] = (img, 0, 0)
    img = blank(); four_way(img, 15, 15, 10); out['move_cur'] = (img, 15, 15)
    img = blank(); arrow(img); plus(img, 22, 22); out['copy_cur'] = (img, 0, 0)
    img = blank(); outlined_line(img, 2, 2, 24, 24); box(img, 0, 0, 4, 4, 'k'); out['start_wire'] = (img, 2, 2)
    img = blank(); arrow(img); box(img, 16, 16, 24, 24); out['drag_vertex'] = (img, 0, 0)
    img = blank(); arrow(img); box(img, 16, 16, 26, 26)
    line(img, 18, 18, 24, 24, 'k'); line(img, 18, 24, 24, 18, 'k'); out['delete_vertex'] = (img, 0, 0)
    img = blank(); arrow(img); outlined_line(img, 12, 26, 28, 18); head(img, 20, 30, 0, 1); head(img, 20, 14, 0, -1)
    out['drag_seg'] = (img, 0, 0)
    img = blank(); outlined_line(img, 4, 15, 26, 15); head(img, 15, 6, 0, -1); head(img, 15, 24, 0, 1)
    outlined_line(img, 15, 7, 15, 23); out['drag_seg_horz'] = (img, 15, 15)
    img = blank(); outlined_line(img, 15, 4, 15, 26); head(img, 6, 15, -1, 0); head(img, 24, 15, 1, 0)
    outlined_line(img, 7, 15, 23, 15); out['drag_seg_vert'] = (img, 15, 15)
    img = blank(); arrow(img); outlined_line(img, 10, 24, 30, 24); plus(img, 22, 16); out['insert_seg'] = (img, 0, 0)
    img = blank(); outlined_line(img, 15, 4, 15, 26); outlined_line(img, 10, 4, 20, 4); outlined_line(img, 10, 26, 20, 26)
    out['edit_cur'] = (img, 15, 15)
    img = blank(); outlined_line(img, 15, 2, 15, 28); outlined_line(img, 2, 15, 28, 15); box(img, 20, 20, 28, 28)
    out['over_editable'] = (img, 15, 15)
    return out


def rows(img, pick):
    """Bottom-up rows of 1-bit pixels, 4 bytes each."""
    data = b''
    for y in reversed(range(SIZE)):
        bits = 0
        for x in range(SIZE):
            bits = (bits << 1) | pick(img[y][x])
        data += struct.pack('>I', bits)
    return data


def cur_bytes(img, hx, hy):
    xor = rows(img, lambda c: 1 if c == 'w' else 0)
    mask = rows(img, lambda c: 1 if c is None else 0)
    header = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE * 2, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    image = header + palette + xor + mask
    directory = struct.pack('<HHH', 0, 2, 1)
    entry = struct.pack('<BBBBHHII', SIZE, SIZE, 2, 0, hx, hy, len(image), 6 + 16)
    return directory + entry + image


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'art', 'cursors')
    os.makedirs(folder, exist_ok=True)
    for name, (img, hx, hy) in drawings().items():
        with open(os.path.join(folder, name + '.cur'), 'wb') as f:
            f.write(cur_bytes(img, hx, hy))


if __name__ == '__main__':
    main()
