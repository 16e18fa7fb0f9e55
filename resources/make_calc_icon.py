#!/usr/bin/env python3
"""Draws the program icon: a small blue calculator, 32 x 32 pixels in the standard 16 colours
on a transparent ground, written as an indexed PNG (resources/calc_icon.png) that any picture
editor opens and every desktop shows with its own background around the calculator; and the
same design as outlines (resources/calc_icon.svg), the same rectangles in the same colours
and the display's digits as strokes through their pixels, from which the larger sizes are
rendered; and the icon drawn anew for 16 x 16 pixels (resources/calc_icon16.png).

    python3 make_calc_icon.py [PNG [SVG]]"""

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


class Icon:
    """The icon's pixels, and its outline in SVG elements, drawn together."""

    def __init__(self):
        self.pixels = [[CLEAR] * SIZE for _ in range(SIZE)]
        self.outline = []

    def __getitem__(self, y):
        return self.pixels[y]

    def svg(self):
        body = "".join(f"  {element}\n" for element in self.outline)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
                f'viewBox="0 0 {SIZE} {SIZE}">\n{body}</svg>\n')


def hex_colour(index):
    return "#%02x%02x%02x" % PALETTE[index]


def fill(img, x0, y0, x1, y1, colour, rounded=False):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = colour
    corners = ' rx="1"' if rounded else ""
    img.outline.append(f'<rect x="{x0}" y="{y0}" width="{x1 - x0 + 1}" height="{y1 - y0 + 1}"'
                       f'{corners} fill="{hex_colour(colour)}"/>')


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


# The glyphs' outlines: strokes one pixel wide through the centres of their pixels, from the
# glyph's top left corner.
GLYPH_STROKES = {
    "-": "M 0.5 2.5 H 2.5",
    "1": "M 0.5 1.5 L 1.5 0.5 V 4.5 M 0.5 4.5 H 2.5",
    ".": "M 0.5 4.5 h 0.01",  # a dot: the square caps make it one pixel
    "0": "M 0.5 0.5 H 2.5 V 4.5 H 0.5 Z",
}


def text(img, x, y, s, colour):
    paths = []
    for c in s:
        glyph = GLYPHS[c]
        for dy, row in enumerate(glyph):
            for dx, p in enumerate(row):
                if p == "#":
                    img[y + dy][x + dx] = colour
        paths.append(f'<path transform="translate({x} {y})" d="{GLYPH_STROKES[c]}"/>')
        x += len(glyph[0]) + 1
    img.outline.append(f'<g fill="none" stroke="{hex_colour(colour)}" stroke-width="1" '
                       f'stroke-linecap="square">' + "".join(paths) + "</g>")


def draw():
    img = Icon()
    # The case: blue with a black rim, darker along the lower and right edges.
    fill(img, 4, 0, 27, 31, BLACK, rounded=True)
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


# The icon drawn for 16 x 16 pixels, where halving the 32-pixel one would lose its keys: the
# same case, display and keys, one key or gap to a pixel. Letters as in PALETTE, "." clear.
SMALL = [
    "................",
    ".##############.",
    ".#CCCCCCCCCCCCN#",
    ".#C##########CN#",
    ".#C#GGGGGGGG#CN#",
    ".#C#GLL.L.LG#CN#",
    ".#C##########CN#",
    ".#CCCCCCCCCCCCN#",
    ".#CWWCWSCWSCWSN#",
    ".#CWRCSDCSDCSDN#",
    ".#CWRCCCCCCCCCN#",
    ".#CWRCWSCWSCWSN#",
    ".#CWRCSDCSDCSDN#",
    ".#CWDCCCCCCCCCN#",
    ".#NNNNNNNNNNNNN#",
    ".##############.",
]
SMALL_COLOURS = {".": CLEAR, "#": BLACK, "C": BLUE, "N": NAVY, "G": DARK_GREEN, "L": GREEN,
                 "W": WHITE, "S": SILVER, "D": GREY, "R": RED}


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(pixels):
    size = len(pixels)
    header = struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0)  # 8-bit indices into a palette
    palette = b"".join(bytes(rgb) for rgb in PALETTE) + bytes(3)
    alpha = bytes([255] * len(PALETTE) + [0])
    rows = b"".join(b"\0" + bytes(row) for row in pixels)  # each row unfiltered
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
            chunk(b"tRNS", alpha) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("calc_icon.png")
    outline = Path(sys.argv[2]) if len(sys.argv) > 2 else out.with_suffix(".svg")
    icon = draw()
    out.write_bytes(png(icon.pixels))
    outline.write_text(icon.svg(), encoding="utf-8")
    small = [[SMALL_COLOURS[c] for c in row] for row in SMALL]
    out.with_name(out.stem + "16" + out.suffix).write_bytes(png(small))
