#!/usr/bin/env python3
"""Draws the keypad's pictures and writes each beside this script twice: as a 16-colour BMP
file at its design size (NAME.bmp), the pixels shown at one device pixel to a logical one, and
as the outline of the same shapes in the same colours (NAME.svg), which the program renders
smoothly at any other scale. In the outline the frames, faces and edges are the same
rectangles; the symbols are strokes of one width along their centre lines; the pixel glyphs
of the legends and the ENTER letters become strokes through their pixels' centres, one pixel
wide, joined where pixels touch (diagonally where they meet only at a corner).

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

# The symbols' outlines: (stroke width, [SVG path data]) in the pixels of their rows; the
# strokes run along the centres of the pixel strokes.
SYMBOL_STROKE = 1.8

SQUARE_ROOT_OUTLINE = ["M 0.6 6.6 L 5.5 11.3 L 10.6 1 L 25 1"]
DOWN_ARROW_OUTLINE = ["M 5 0 V 10.6", "M 0.6 7.2 L 5 11.2 L 9.4 7.2"]
SIGMA_OUTLINE = ["M 12 1 H 1.4 L 5.2 7 L 1.4 13 H 12", "M 11.5 1 V 3", "M 11.5 11 V 13"]
PLUS_OUTLINE = ["M 0 5 H 10", "M 5 0 V 10"]
MINUS_OUTLINE = ["M 0 1 H 10"]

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


def cell(rows, x, y):
    """True where the glyph has a pixel; rows may be ragged, and all around them is empty."""
    return 0 <= y < len(rows) and 0 <= x < len(rows[y]) and rows[y][x] == "#"


def blocky(rows, factor):
    """Each pixel repeated factor x factor times."""
    return [row.replace("#", "#" * factor).replace(".", "." * factor)
            for row in rows for _ in range(factor)]


def hex_colour(index):
    return "#%02x%02x%02x" % PALETTE[index]


def linked(rows, x, y, dx, dy):
    """Whether the pixels at x, y and x + dx, y + dy are joined by a stroke: both set, and for a
    diagonal, not reached through a pixel beside them."""
    if not (cell(rows, x, y) and cell(rows, x + dx, y + dy)):
        return False
    return not (dx and dy and (cell(rows, x + dx, y) or cell(rows, x, y + dy)))


def pixel_strokes(rows):
    """SVG path data for a pixel glyph: a straight stroke through the centres of each run of
    pixels side by side, one over the other or meeting only at their corners; a dot for a
    pixel alone."""
    segments = []
    for y in range(len(rows)):
        for x in range(width_of(rows)):
            if not cell(rows, x, y):
                continue
            for dx, dy in ((1, 0), (0, 1), (1, 1), (-1, 1)):
                if not linked(rows, x, y, dx, dy) or linked(rows, x - dx, y - dy, dx, dy):
                    continue  # no run starts here in this direction
                length = 1
                while linked(rows, x + length * dx, y + length * dy, dx, dy):
                    length += 1
                segments.append(f"M {x + 0.5} {y + 0.5} "
                                f"L {x + length * dx + 0.5} {y + length * dy + 0.5}")
            touched = any(cell(rows, x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)
                          if dx or dy)
            if not touched:
                segments.append(f"M {x + 0.5} {y + 0.5} h 0")
    return " ".join(segments)


class Picture:
    """A picture of width x height design pixels, and its outline."""

    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]
        # The same picture as outlines, in design pixels.
        self.outline = [f'<rect width="{width}" height="{height}" fill="{hex_colour(colour)}"/>']

    def set_device(self, x, y, colour):
        if 0 <= y < len(self.pixels) and 0 <= x < len(self.pixels[y]):
            self.pixels[y][x] = colour

    def fill_device(self, left, top, width, height, colour):
        for y in range(top, top + height):
            for x in range(left, left + width):
                self.set_device(x, y, colour)

    def fill(self, left, top, width, height, colour):
        self.fill_device(left, top, width, height, colour)
        self.outline.append(f'<rect x="{left}" y="{top}" width="{width}" height="{height}" '
                            f'fill="{hex_colour(colour)}"/>')

    def polygon(self, points, colour):
        """Adds a filled polygon (design pixels) to the outline only."""
        listed = " ".join(f"{x},{y}" for x, y in points)
        self.outline.append(f'<polygon points="{listed}" fill="{hex_colour(colour)}"/>')

    def strokes(self, paths, left, top, width, colour, size=1, rounded=False):
        """Adds strokes (SVG path data in units of `size` design pixels from left, top) to the
        outline only: mitred, or with round ends and joins."""
        style = ('stroke-linecap="round" stroke-linejoin="round"' if rounded else
                 'stroke-linejoin="miter" stroke-miterlimit="1.5"')
        self.outline.append(
            f'<path transform="translate({left} {top}) scale({size})" fill="none" '
            f'stroke="{hex_colour(colour)}" stroke-width="{width}" {style} '
            f'd="{" ".join(paths)}"/>')

    def write_svg(self, path):
        with open(path, "w", encoding="utf-8") as out:
            out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                      f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">\n')
            for element in self.outline:
                out.write(f"  {element}\n")
            out.write("</svg>\n")

    def stamp(self, rows, left, top, colour, size=1, outline=None):
        """Draws a glyph whose pixels are size x size design pixels each, as plain blocks. In
        the outline it is `outline` (stroke width, path data) where given, else strokes through
        its pixels; `outline` is (stroke width, path data, whether ends and joins are round)."""
        for dy, row in enumerate(blocky(rows, size)):
            for dx, on in enumerate(row):
                if on == "#":
                    self.set_device(left + dx, top + dy, colour)
        if outline is None:
            self.strokes([pixel_strokes(rows)], left, top, 1, colour, size, rounded=True)
        else:
            width, paths, rounded = outline
            self.strokes(paths, left, top, width, colour, size, rounded)

    def write_bmp(self, path):
        device_width = self.width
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
        info = struct.pack("<IiiHHIIiiII", 40, device_width, self.height, 1, 4, 0,
                           len(image), 2835, 2835, 16, 0)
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
    picture = Picture(width, height, BLACK)
    picture.fill(1, 1, width - 2, height - 2, LIGHT_GREY)
    inner_w, inner_h = width - 2, height - 2
    if pressed:
        picture.fill(1, 1, inner_w, 1, DARK_GREY)
        picture.fill(1, 1, 1, inner_h, DARK_GREY)
    else:
        picture.fill(1, 1, inner_w, 2, WHITE)
        picture.fill(1, 1, 2, inner_h, WHITE)
        # The bottom and right edges, two pixels wide, meet the white ones along a diagonal
        # that steps one pixel at a time (in the outline, a straight one).
        for step in range(2):
            picture.fill_device(2 + step, height - 3 + step, width - 3 - step, 1, DARK_GREY)
            picture.fill_device(width - 3 + step, 2 + step, 1, height - 3 - step, DARK_GREY)
        picture.polygon([(2, height - 3), (width - 1, height - 3), (width - 1, height - 1),
                         (4, height - 1)], DARK_GREY)
        picture.polygon([(width - 3, 2), (width - 1, 4), (width - 1, height - 1),
                         (width - 3, height - 1)], DARK_GREY)
    draw_symbol(picture, pressed)
    return picture


def centred(rows, down=1, size=1, outline=None):
    """Draws rows (of size x size pixels each) at the centre of the face; a pressed key moves
    them right 1 and down `down`. `outline` is the symbol's, as stamp takes it."""
    def draw(picture, pressed):
        left = (picture.width - width_of(rows) * size) // 2
        top = (picture.height - len(rows) * size) // 2
        shift_down = down if pressed else 0
        picture.stamp(rows, left + (1 if pressed else 0), top + shift_down, BLACK, size, outline)
    return draw


def side_by_side(first, second, gap, first_outline, second_outline):
    """Two shapes in one row, the second centred on the first's height: their rows, and their
    outlines in one."""
    top = (len(first) - len(second)) // 2
    rows = [row.ljust(width_of(first)) + "." * gap for row in first]
    for y, row in enumerate(second):
        rows[top + y] += row
    left = width_of(first) + gap
    return rows, first_outline + [shifted(path, left, top) for path in second_outline]


def shifted(path, dx, dy):
    """Path data of absolute M, L, H and V commands moved by dx, dy."""
    words, out, command = path.split(), [], None
    i = 0
    while i < len(words):
        word = words[i]
        if word.isalpha():
            command = word
            out.append(word)
            i += 1
            continue
        if command in ("M", "L"):
            out += [str(float(word) + dx), str(float(words[i + 1]) + dy)]
            i += 2
        elif command == "H":
            out.append(str(float(word) + dx))
            i += 1
        elif command == "V":
            out.append(str(float(word) + dy))
            i += 1
        else:
            raise ValueError(f"cannot move path command {command}")
    return " ".join(out)


# Letters whose pixels, stroked one by one, would blot: their centre lines instead.
KEY_LETTER_OUTLINES = {"N": "M 0.5 6.5 V 0.5 L 4.5 6.5 V 0.5"}


def enter_letters():
    """E, N, T, E, R one under another, two rows apart (drawn at twice their size): their rows,
    and their outline as stamp takes it."""
    rows, paths = [], []
    for i, letter in enumerate("ENTER"):
        if i:
            rows += [""] * 2
        top = len(rows)
        paths.append(shifted(KEY_LETTER_OUTLINES.get(letter) or
                             pixel_strokes(KEY_LETTERS[letter]), 0, top))
        rows += KEY_LETTERS[letter]
    return rows, (1, paths, True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    sigma_plus, sigma_plus_outline = side_by_side(SIGMA, PLUS, 4, SIGMA_OUTLINE, PLUS_OUTLINE)
    sigma_minus, sigma_minus_outline = side_by_side(SIGMA, MINUS, 4, SIGMA_OUTLINE,
                                                    MINUS_OUTLINE)
    letters, letters_outline = enter_letters()
    def symbol(paths):
        return SYMBOL_STROKE, paths, False

    keys = {
        "sqr": (36, 24, centred(SQUARE_ROOT, outline=symbol(SQUARE_ROOT_OUTLINE))),
        "ent": (36, 102, centred(letters, down=2, size=2, outline=letters_outline)),
        "rolldn": (36, 24, centred(DOWN_ARROW, outline=symbol(DOWN_ARROW_OUTLINE))),
        "sigp": (48, 30, centred(sigma_plus, outline=symbol(sigma_plus_outline))),
        "sigm": (48, 30, centred(sigma_minus, outline=symbol(sigma_minus_outline))),
    }
    pictures = {
        "upline": legend_strip(UPLINE_LEGENDS),
        "dnline": legend_strip(DNLINE_LEGENDS),
    }
    for name, (width, height, symbol) in keys.items():
        pictures[name + "up"] = key(width, height, False, symbol)
        pictures[name + "dn"] = key(width, height, True, symbol)
    for name, picture in pictures.items():
        picture.write_bmp(os.path.join(here, name + ".bmp"))
        picture.write_svg(os.path.join(here, name + ".svg"))


if __name__ == "__main__":
    main()
