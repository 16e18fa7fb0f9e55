#!/usr/bin/env python3
"""Draws the keypad's pictures and writes them as 16-colour BMP files beside this script.

Run it again after changing a glyph or a layout below: python3 make_pictures.py
Only the standard library is used, so the files come out the same on any machine.
"""

import os
import struct

# The standard 16-colour palette, by index.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, LIGHT_GREY, DARK_GREY, BLUE, WHITE = 0, 7, 8, 12, 15

# Legend glyphs: ten rows, the baseline under row 7, rows 8 and 9 for descenders.
LEGEND_GLYPHS = {
    "x": ["", "", "#...#", ".#.#.", "..#..", "..#..", ".#.#.", "#...#"],
    "y": ["", "", "#...#", "#...#", ".#.#.", ".#.#.", "..#..", "..#..", ".#...", "#...."],
    "e": ["", "", ".###.", "#...#", "#####", "#....", "#...#", ".###."],
    "1": [".#.", "##.", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "0": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "π": ["", "", "#######", ".#...#.", ".#...#.", ".#...#.", ".#...#.", ".#...#."],
    "-": ["", "", "", "", "####"],
    ">": ["", "", "#...", ".##.", "...#", ".##.", "#..."],
    "h": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#", "#...#"],
    "m": ["", "", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "#.#.#"],
    "s": ["", "", ".####", "#....", ".###.", "....#", "....#", "####."],
    "i": ["#", "", "#", "#", "#", "#", "#", "#"],
    "n": ["", "", "#.##.", "##..#", "#...#", "#...#", "#...#", "#...#"],
    "c": ["", "", ".###.", "#...#", "#....", "#....", "#...#", ".###."],
    "o": ["", "", ".###.", "#...#", "#...#", "#...#", "#...#", ".###."],
    "t": [".#..", ".#..", "####", ".#..", ".#..", ".#..", ".#..", "..##"],
    "a": ["", "", ".###.", "....#", ".####", "#...#", "#..##", ".##.#"],
    "p": ["", "", "#.##.", "##..#", "#...#", "#...#", "##..#", "#.##.", "#....", "#...."],
    "d": ["....#", "....#", ".##.#", "#..##", "#...#", "#...#", "#..##", ".##.#"],
    "g": ["", "", ".##.#", "#..##", "#...#", "#...#", "#..##", ".##.#", "....#", ".###."],
}

# Raised glyphs (exponents): five rows, their top two rows above the legend glyphs' tops.
RAISED_GLYPHS = {
    "2": [".##.", "#..#", "..#.", ".#..", "####"],
    "x": ["#.#", "#.#", ".#.", "#.#", "#.#"],
    "-": ["", "", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
}

# Letters of the ENTER key, drawn at twice their size.
KEY_LETTERS = {
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "##..#", "#.#.#", "#..##", "#..##", "#...#"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
}

SQUARE_ROOT = [
    "..........###############",
    "..........###############",
    ".........##..............",
    ".........##..............",
    "........##...............",
    "........##...............",
    "##.....##................",
    ".##....##................",
    "..##..##.................",
    "...##.##.................",
    "....###..................",
    ".....#...................",
]

DOWN_ARROW = [
    "....##....",
    "....##....",
    "....##....",
    "....##....",
    "....##....",
    "....##....",
    "....##....",
    "##..##..##",
    ".##.##.##.",
    "..######..",
    "...####...",
    "....##....",
]

SIGMA = [
    "############",
    "############",
    "##.........#",
    ".##.........",
    "..##........",
    "...##.......",
    "....##......",
    "....##......",
    "...##.......",
    "..##........",
    ".##.........",
    "##.........#",
    "############",
    "############",
]

PLUS = [
    "....##....",
    "....##....",
    "....##....",
    "....##....",
    "##########",
    "##########",
    "....##....",
    "....##....",
    "....##....",
    "....##....",
]

MINUS = ["##########", "##########"]

# Where the legends stand: the x of the key each names (dialog units of the keypad template,
# two picture pixels each), and the width of that key.
UPLINE_LEGENDS = [  # over square root, log, ln, %, x!, ->hr
    (["x", "^2"], 6, 18), (["1", "0", "^x"], 27, 18), (["e", "^x"], 48, 18),
    (["y", "^x"], 69, 18), (["π"], 90, 18), (["-", ">", "h", "m", "s"], 111, 18),
]
DNLINE_LEGENDS = [  # over sin, cos, tan, x<>y, ->rd
    (["s", "i", "n", "^-", "^1"], 27, 18), (["c", "o", "s", "^-", "^1"], 48, 18),
    (["t", "a", "n", "^-", "^1"], 69, 18), (["h", "y", "p"], 90, 18),
    (["-", ">", "d", "e", "g"], 111, 18),
]


class Picture:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill(self, left, top, width, height, colour):
        for y in range(top, top + height):
            for x in range(left, left + width):
                self.set(x, y, colour)

    def stamp(self, rows, left, top, colour):
        for dy, row in enumerate(rows):
            for dx, cell in enumerate(row):
                if cell == "#":
                    self.set(left + dx, top + dy, colour)

    def write_bmp(self, path):
        row_bytes = ((self.width + 1) // 2 + 3) // 4 * 4
        image = bytearray()
        for row in reversed(self.pixels):  # BMP rows go bottom-up
            line = bytearray(row_bytes)
            for x, colour in enumerate(row):
                line[x // 2] |= colour << (4 if x % 2 == 0 else 0)
            image += line
        palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
        offset = 14 + 40 + len(palette)
        header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 4, 0, len(image),
                           2835, 2835, 16, 0)
        with open(path, "wb") as out:
            out.write(header + info + palette + image)


def width_of(rows):
    return max((len(row) for row in rows), default=0)


def legend_strip(legends):
    strip = Picture(288, 15, BLUE)
    for glyphs, key_x, key_width in legends:
        shapes = []
        for glyph in glyphs:
            raised = glyph.startswith("^")
            rows = RAISED_GLYPHS[glyph[1:]] if raised else LEGEND_GLYPHS[glyph]
            shapes.append((rows, raised))
        total = sum(width_of(rows) for rows, _ in shapes) + len(shapes) - 1
        x = key_x * 2 + (key_width * 2 - total) // 2
        for rows, raised in shapes:
            strip.stamp(rows, x, 1 if raised else 3, WHITE)
            x += width_of(rows) + 1
    return strip


def key(width, height, pressed, draw_symbol):
    """A key face: black frame, light-grey face, raised or pressed edges, the symbol."""
    picture = Picture(width, height, LIGHT_GREY)
    for x in range(width):
        picture.set(x, 0, BLACK)
        picture.set(x, height - 1, BLACK)
    for y in range(height):
        picture.set(0, y, BLACK)
        picture.set(width - 1, y, BLACK)
    inner_w, inner_h = width - 2, height - 2
    if pressed:
        picture.fill(1, 1, inner_w, 1, DARK_GREY)
        picture.fill(1, 1, 1, inner_h, DARK_GREY)
    else:
        picture.fill(1, 1, inner_w, 2, WHITE)
        picture.fill(1, 1, 2, inner_h, WHITE)
        for i in range(2):
            # The bottom and right edges meet the white ones along a diagonal.
            picture.fill(1 + 2 - i, height - 2 - i, inner_w - 2 + i, 1, DARK_GREY)
            picture.fill(width - 2 - i, 1 + 2 - i, 1, inner_h - 2 + i, DARK_GREY)
    draw_symbol(picture, pressed)
    return picture


def centred(rows, down=1):
    """Draws rows at the centre of the face; a pressed key moves them right 1 and down `down`."""
    def draw(picture, pressed):
        left = (picture.width - width_of(rows)) // 2
        top = (picture.height - len(rows)) // 2
        shift_down = down if pressed else 0
        picture.stamp(rows, left + (1 if pressed else 0), top + shift_down, BLACK)
    return draw


def side_by_side(first, second, gap):
    """Two shapes in one row, the second centred on the first's height."""
    top = (len(first) - len(second)) // 2
    rows = [row.ljust(width_of(first)) + "." * gap for row in first]
    for y, row in enumerate(second):
        rows[top + y] += row
    return rows


def enter_letters():
    """E, N, T, E, R one under another, each letter at twice its size, four pixels apart."""
    rows = []
    for i, letter in enumerate("ENTER"):
        if i:
            rows += [""] * 2
        rows += KEY_LETTERS[letter]
    return ["".join(cell * 2 for cell in row.ljust(5)) for row in rows for _ in range(2)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    pictures = {
        "upline": legend_strip(UPLINE_LEGENDS),
        "dnline": legend_strip(DNLINE_LEGENDS),
    }
    keys = {
        "sqr": (36, 24, centred(SQUARE_ROOT)),
        "ent": (36, 102, centred(enter_letters(), down=2)),
        "rolldn": (36, 24, centred(DOWN_ARROW)),
        "sigp": (48, 30, centred(side_by_side(SIGMA, PLUS, 4))),
        "sigm": (48, 30, centred(side_by_side(SIGMA, MINUS, 4))),
    }
    for name, (width, height, symbol) in keys.items():
        pictures[name + "up"] = key(width, height, False, symbol)
        pictures[name + "dn"] = key(width, height, True, symbol)
    for name, picture in pictures.items():
        picture.write_bmp(os.path.join(here, name + ".bmp"))


if __name__ == "__main__":
    main()
