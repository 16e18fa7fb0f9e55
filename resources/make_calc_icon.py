#!/usr/bin/env python3
"""Draws the program icon: a small blue calculator, 32 x 32 pixels in the standard 16 colours
on a transparent ground, written as an indexed PNG (resources/calc_icon.png) that any picture
editor opens and every desktop shows with its own background around the calculator."""

import struct
import sys
import zlib
from pathlib import Path

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_GREEN, NAVY, SILVER, GREY, RED, GREEN, BLUE, WHITE = 0, 2, 4, 7, 8, 9, 10, 12, 15
CLEAR = len(PALETTE)  # one more entry after the sixteen: no colour at all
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


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(img):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 3, 0, 0, 0)  # 8-bit indices into a palette
    palette = b"".join(bytes(rgb) for rgb in PALETTE) + bytes(3)
    alpha = bytes([255] * len(PALETTE) + [0])
    rows = b"".join(b"\0" + bytes(row) for row in img)  # each row unfiltered
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
            chunk(b"tRNS", alpha) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("calc_icon.png")
    out.write_bytes(png(draw()))
