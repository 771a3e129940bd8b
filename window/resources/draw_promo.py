#!/usr/bin/env python3
"""Draws the promotional picture: a still life of seven coloured tiles
stacked on a wooden table, 95 x 134 pixels, 24-bit colour.

Run it from this folder to rewrite promo.png; it needs only Python's
standard library and draws the same picture every time."""

import struct
import zlib

WIDTH, HEIGHT = 95, 134
TABLE_TOP = 96

# The seven colours of the palette, in their order.
RED, BLUE, YELLOW = (255, 0, 0), (0, 0, 255), (255, 255, 0)
ORANGE, CYAN, PURPLE, GREEN = (255, 128, 0), (0, 255, 255), (192, 0, 192), (0, 255, 0)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def shade(colour, factor):
    if factor >= 1:
        return mix(colour, (255, 255, 255), factor - 1)
    return mix((0, 0, 0), colour, factor)


def background(x, y):
    if y < TABLE_TOP:
        # A warm wall, lighter towards a window at the top left.
        light = 1 - 0.25 * (y / TABLE_TOP) - 0.12 * (x / WIDTH)
        return shade((236, 226, 200), light)
    # A wooden table with a few grain lines.
    depth = (y - TABLE_TOP) / (HEIGHT - TABLE_TOP)
    wood = shade((164, 112, 66), 1.05 - 0.35 * depth)
    if (y * 7 + (x // 11) * 3) % 9 == 0:
        wood = shade(wood, 0.88)
    return wood


def tile(pixels, left, top, size, colour):
    """A square tile with a bevel: lit from the top left."""
    for y in range(top, top + size):
        for x in range(left, left + size):
            edge_top, edge_left = y - top, x - left
            edge_bottom, edge_right = top + size - 1 - y, left + size - 1 - x
            if min(edge_top, edge_left) < 2 and min(edge_top, edge_left) <= min(edge_bottom, edge_right):
                c = shade(colour, 1.35)
            elif min(edge_bottom, edge_right) < 2:
                c = shade(colour, 0.6)
            else:
                c = colour
            pixels[y][x] = c


def shadow(pixels, left, right, top, bottom):
    for y in range(top, bottom):
        for x in range(left, right):
            pixels[y][x] = shade(pixels[y][x], 0.7)


def draw():
    pixels = [[background(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]
    size, step = 20, 21
    shadow(pixels, 8, 92, TABLE_TOP, TABLE_TOP + 6)
    # A pyramid of tiles: four on the table, then two, then one.
    base = TABLE_TOP - size
    for k, colour in enumerate((RED, BLUE, YELLOW, ORANGE)):
        tile(pixels, 5 + k * step, base, size, colour)
    for k, colour in enumerate((CYAN, PURPLE)):
        tile(pixels, 16 + k * step + 10, base - step, size, colour)
    tile(pixels, 37, base - 2 * step, size, GREEN)
    # A single tile leaning in front, on the table.
    tile(pixels, 60, TABLE_TOP + 14, 16, GREEN)
    tile(pixels, 18, TABLE_TOP + 18, 14, CYAN)
    return pixels


def png(pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in pixels)
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)  # 8 bits, RGB
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open("promo.png", "wb") as out:
        out.write(png(draw()))
