#!/usr/bin/env python3
"""Draws the program icon: a small blue calculator, 32 x 32 pixels in the standard 16 colours,
written as an uncompressed 4-bit BMP (resources/calc_icon.bmp) that any picture editor opens.
Magenta marks the pixels that stay transparent around the calculator."""

import struct
import sys
from pathlib import Path

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_GREEN, NAVY, SILVER, GREY, RED, GREEN, BLUE, CLEAR, WHITE = 0, 2, 4, 7, 8, 9, 10, 12, 13, 15
SIZE = 32


def fill(img, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = colour


def key(img, x0, y0, w, h, face):
    fill(img, x0, y0, x0 + w - 1, y0 + h - 1, face)
    fill(img, x0, y0, x0 + w - 1, y0, WHITE)
    fill(img, x0, y0, x0, y0 + h - 1, WHITE)
    fill(img, x0 + 1, y0 + h - 1, x0 + w - 1, y0 + h - 1, GREY)
    fill(img, x0 + w - 1, y0 + 1, x0 + w - 1, y0 + h - 1, GREY)


GLYPHS = {
    "-": ["...", "...", "###", "...", "..."],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    ".": [".", ".", ".", ".", "#"],
    "0": ["###", "#.#", "#.#", "#.#", "###"],
}


def text(img, x, y, s, colour):
    for c in s:
        glyph = GLYPHS[c]
        for dy, row in enumerate(glyph):
            for dx, p in enumerate(row):
                if p == "#":
                    img[y + dy][x + dx] = colour
        x += len(glyph[0]) + 1


def draw():
    img = [[CLEAR] * SIZE for _ in range(SIZE)]
    # The case: blue with a black rim, darker along the lower and right edges.
    fill(img, 4, 0, 27, 31, BLACK)
    fill(img, 5, 1, 26, 30, BLUE)
    fill(img, 26, 2, 26, 30, NAVY)
    fill(img, 6, 30, 26, 30, NAVY)
    for x, y in ((4, 0), (27, 0), (4, 31), (27, 31)):
        img[y][x] = CLEAR
    # The display, showing -1.0.
    fill(img, 6, 2, 24, 9, BLACK)
    fill(img, 7, 3, 23, 8, DARK_GREEN)
    text(img, 9, 4, "-1.0", GREEN)
    # The tall red ENTER key and three columns of four keys.
    key(img, 6, 11, 4, 19, RED)
    for row in range(4):
        for col in range(3):
            key(img, 11 + col * 5, 11 + row * 5, 4, 4, SILVER)
    return img


def bmp(img):
    row_bytes = SIZE // 2
    pixels = bytearray()
    for y in reversed(range(SIZE)):
        for x in range(0, SIZE, 2):
            pixels.append((img[y][x] << 4) | img[y][x + 1])
        pixels.extend(b"\0" * ((4 - row_bytes % 4) % 4))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 4, 0, len(pixels), 2835, 2835, 16, 16)
    return header + info + palette + bytes(pixels)


if __name__ == "__main__":
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("calc_icon.bmp")
    out.write_bytes(bmp(draw()))
