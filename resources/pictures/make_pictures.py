#!/usr/bin/env python3
"""Draws the keypad's pictures and writes them as 16-colour BMP files beside this script, each
at its design size (NAME.bmp) and at twice and three times it (NAME@2x.bmp, NAME@3x.bmp) for
screens with more device pixels to a logical one. Frames, faces and edges are drawn afresh at
each scale; the glyphs, drawn as pixels at the design size, are enlarged by Scale2x and Scale3x,
which round their diagonals and curves without adding a colour.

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


SCALES = (1, 2, 3)


def cell(rows, x, y):
    """True where the glyph has a pixel; rows may be ragged, and all around them is empty."""
    return 0 <= y < len(rows) and 0 <= x < len(rows[y]) and rows[y][x] == "#"


def scale2x(rows):
    """Scale2x (EPX): each pixel becomes 2 x 2, a corner taking the colour of the two
    neighbours that meet there when they agree and the other two differ."""
    out = []
    for y in range(len(rows)):
        top, bottom = [], []
        for x in range(width_of(rows)):
            p = cell(rows, x, y)
            a, b, c, d = cell(rows, x, y - 1), cell(rows, x + 1, y), cell(rows, x - 1, y), cell(rows, x, y + 1)
            top += [a if c == a and c != d and a != b else p, b if a == b and a != c and b != d else p]
            bottom += [c if d == c and d != b and c != a else p, d if b == d and b != a and d != c else p]
        out += [top, bottom]
    return ["".join("#" if on else "." for on in row) for row in out]


def scale3x(rows):
    """Scale3x (AdvMAME3x), the same idea with each pixel becoming 3 x 3."""
    out = []
    for y in range(len(rows)):
        lines = [[], [], []]
        for x in range(width_of(rows)):
            a, b, c = cell(rows, x - 1, y - 1), cell(rows, x, y - 1), cell(rows, x + 1, y - 1)
            d, e, f = cell(rows, x - 1, y), cell(rows, x, y), cell(rows, x + 1, y)
            g, h, i = cell(rows, x - 1, y + 1), cell(rows, x, y + 1), cell(rows, x + 1, y + 1)
            lines[0] += [d if d == b and b != f and d != h else e,
                         b if (d == b and b != f and d != h and e != c) or
                         (b == f and b != d and f != h and e != a) else e,
                         f if b == f and b != d and f != h else e]
            lines[1] += [d if (d == b and b != f and d != h and e != g) or
                         (d == h and d != b and h != f and e != a) else e,
                         e,
                         f if (b == f and b != d and f != h and e != i) or
                         (h == f and d != h and b != f and e != c) else e]
            lines[2] += [d if d == h and d != b and h != f else e,
                         h if (d == h and d != b and h != f and e != i) or
                         (h == f and d != h and b != f and e != g) else e,
                         f if h == f and d != h and b != f else e]
        out += lines
    return ["".join("#" if on else "." for on in row) for row in out]


def blocky(rows, factor):
    """Each pixel repeated factor x factor times."""
    return [row.replace("#", "#" * factor).replace(".", "." * factor)
            for row in rows for _ in range(factor)]


def enlarged(rows, factor):
    """Scale2x and Scale3x, one after the other, up to the factor (1, 2, 3, 4 or 6)."""
    steps = {1: [], 2: [scale2x], 3: [scale3x], 4: [scale2x, scale2x], 6: [scale3x, scale2x]}
    for step in steps[factor]:
        rows = step(rows)
    return rows


class Picture:
    """A picture of width x height design pixels, held at `scale` device pixels to each."""

    def __init__(self, width, height, colour, scale):
        self.width, self.height, self.scale = width, height, scale
        self.pixels = [[colour] * (width * scale) for _ in range(height * scale)]

    def set_device(self, x, y, colour):
        if 0 <= y < len(self.pixels) and 0 <= x < len(self.pixels[y]):
            self.pixels[y][x] = colour

    def fill_device(self, left, top, width, height, colour):
        for y in range(top, top + height):
            for x in range(left, left + width):
                self.set_device(x, y, colour)

    def fill(self, left, top, width, height, colour):
        s = self.scale
        self.fill_device(left * s, top * s, width * s, height * s, colour)

    def stamp(self, rows, left, top, colour, size=1):
        """Draws a glyph whose pixels are size x size design pixels each. At the design scale
        they are plain blocks; larger scales draw the glyph afresh, enlarged."""
        if self.scale == 1:
            device_rows = blocky(rows, size)
        else:
            device_rows = enlarged(rows, size * self.scale)
        for dy, row in enumerate(device_rows):
            for dx, on in enumerate(row):
                if on == "#":
                    self.set_device(left * self.scale + dx, top * self.scale + dy, colour)

    def write_bmp(self, path):
        device_width = self.width * self.scale
        row_bytes = ((device_width + 1) // 2 + 3) // 4 * 4
        image = bytearray()
        for row in reversed(self.pixels):  # BMP rows go bottom-up
            line = bytearray(row_bytes)
            for x, colour in enumerate(row):
                line[x // 2] |= colour << (4 if x % 2 == 0 else 0)
            image += line
        palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
        offset = 14 + 40 + len(palette)
        header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
        info = struct.pack("<IiiHHIIiiII", 40, device_width, self.height * self.scale, 1, 4, 0,
                           len(image), 2835 * self.scale, 2835 * self.scale, 16, 0)
        with open(path, "wb") as out:
            out.write(header + info + palette + image)


def width_of(rows):
    return max((len(row) for row in rows), default=0)


def legend_strip(legends, scale):
    strip = Picture(288, 15, BLUE, scale)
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


def key(width, height, pressed, draw_symbol, scale):
    """A key face: black frame, light-grey face, raised or pressed edges, the symbol."""
    picture = Picture(width, height, BLACK, scale)
    picture.fill(1, 1, width - 2, height - 2, LIGHT_GREY)
    inner_w, inner_h = width - 2, height - 2
    if pressed:
        picture.fill(1, 1, inner_w, 1, DARK_GREY)
        picture.fill(1, 1, 1, inner_h, DARK_GREY)
    else:
        picture.fill(1, 1, inner_w, 2, WHITE)
        picture.fill(1, 1, 2, inner_h, WHITE)
        # The bottom and right edges, two design pixels wide, meet the white ones along a
        # diagonal that steps one device pixel at a time.
        s = scale
        for step in range(2 * s):
            picture.fill_device(2 * s + step, (height - 3) * s + step,
                                (width - 1) * s - 2 * s - step, 1, DARK_GREY)
            picture.fill_device((width - 3) * s + step, 2 * s + step,
                                1, (height - 1) * s - 2 * s - step, DARK_GREY)
    draw_symbol(picture, pressed)
    return picture


def centred(rows, down=1, size=1):
    """Draws rows (of size x size pixels each) at the centre of the face; a pressed key moves
    them right 1 and down `down`."""
    def draw(picture, pressed):
        left = (picture.width - width_of(rows) * size) // 2
        top = (picture.height - len(rows) * size) // 2
        shift_down = down if pressed else 0
        picture.stamp(rows, left + (1 if pressed else 0), top + shift_down, BLACK, size)
    return draw


def side_by_side(first, second, gap):
    """Two shapes in one row, the second centred on the first's height."""
    top = (len(first) - len(second)) // 2
    rows = [row.ljust(width_of(first)) + "." * gap for row in first]
    for y, row in enumerate(second):
        rows[top + y] += row
    return rows


def enter_letters():
    """E, N, T, E, R one under another, two rows apart (drawn at twice their size)."""
    rows = []
    for i, letter in enumerate("ENTER"):
        if i:
            rows += [""] * 2
        rows += KEY_LETTERS[letter]
    return rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    keys = {
        "sqr": (36, 24, centred(SQUARE_ROOT)),
        "ent": (36, 102, centred(enter_letters(), down=2, size=2)),
        "rolldn": (36, 24, centred(DOWN_ARROW)),
        "sigp": (48, 30, centred(side_by_side(SIGMA, PLUS, 4))),
        "sigm": (48, 30, centred(side_by_side(SIGMA, MINUS, 4))),
    }
    for scale in SCALES:
        pictures = {
            "upline": legend_strip(UPLINE_LEGENDS, scale),
            "dnline": legend_strip(DNLINE_LEGENDS, scale),
        }
        for name, (width, height, symbol) in keys.items():
            pictures[name + "up"] = key(width, height, False, symbol, scale)
            pictures[name + "dn"] = key(width, height, True, symbol, scale)
        suffix = "" if scale == 1 else f"@{scale}x"
        for name, picture in pictures.items():
            picture.write_bmp(os.path.join(here, name + suffix + ".bmp"))


if __name__ == "__main__":
    main()
