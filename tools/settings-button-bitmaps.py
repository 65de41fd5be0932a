#!/usr/bin/env python3
"""Draws the faces of the grid's settings title button as 24-bit BMP files.

Each face is 94 x 18 pixels on magenta, the colour the caption leaves transparent, so the
caption's gradient shows around it. The face is a small gear and the word "Einstellungen"
in dark blue, centred. The hot face, shown while the mouse is over the button, puts the
same gear and word on a white rounded field with a blue outline, so the user sees that it
is a button.

    tools/settings-button-bitmaps.py resources/QvTool/bitmaps
"""
import math
import sys
from pathlib import Path

from bmp24 import bmp_bytes

WIDTH, HEIGHT = 94, 18
MAGENTA = (255, 0, 255)
INK = (24, 44, 92)
FIELD = (255, 255, 255)
OUTLINE = (112, 148, 214)

# The letters of "Einstellungen", 7 rows from the cap height down plus two rows for the
# descender of "g"; "#" is ink.
GLYPHS = {
    "E": ["####", "#...", "#...", "###.", "#...", "#...", "####", "....", "...."],
    "i": ["#", ".", "#", "#", "#", "#", "#", ".", "."],
    "n": ["....", "....", "###.", "#..#", "#..#", "#..#", "#..#", "....", "...."],
    "s": ["....", "....", ".###", "#...", ".##.", "...#", "###.", "....", "...."],
    "t": ["...", ".#.", "###", ".#.", ".#.", ".#.", "..#", "...", "..."],
    "e": ["....", "....", ".##.", "#..#", "####", "#...", ".###", "....", "...."],
    "l": ["#", "#", "#", "#", "#", "#", "#", ".", "."],
    "u": ["....", "....", "#..#", "#..#", "#..#", "#..#", ".###", "....", "...."],
    "g": ["....", "....", ".###", "#..#", "#..#", "#..#", ".###", "...#", "###."],
}
WORD = "Einstellungen"
GEAR = 13      # the gear's box, pixels
GAP = 4        # between gear and word


def gear_pixels():
    """The gear: eight teeth around a ring with a hole, in a GEAR x GEAR box."""
    centre = (GEAR - 1) / 2
    for y in range(GEAR):
        for x in range(GEAR):
            dx, dy = x - centre, y - centre
            r = math.hypot(dx, dy)
            tooth = math.cos(8 * math.atan2(dy, dx)) > -0.1
            if 2.1 < r <= 4.6 or (4.6 < r <= 6.5 and tooth):
                yield x, y


def word_width():
    return sum(len(GLYPHS[c][0]) + 1 for c in WORD) - 1


def draw(hot):
    pixels = [[MAGENTA] * WIDTH for _ in range(HEIGHT)]
    if hot:
        for y in range(HEIGHT):
            for x in range(WIDTH):
                corner = (x in (0, WIDTH - 1)) and (y in (0, HEIGHT - 1))
                if corner:
                    continue
                edge = x in (0, WIDTH - 1) or y in (0, HEIGHT - 1)
                pixels[y][x] = OUTLINE if edge else FIELD
    left = (WIDTH - (GEAR + GAP + word_width())) // 2
    top = (HEIGHT - GEAR) // 2
    for x, y in gear_pixels():
        pixels[top + y][left + x] = INK
    x0 = left + GEAR + GAP
    y0 = top + 2     # the cap height of the word lines up with the gear's upper teeth
    for c in WORD:
        glyph = GLYPHS[c]
        for dy, line in enumerate(glyph):
            for dx, mark in enumerate(line):
                if mark == "#":
                    pixels[y0 + dy][x0 + dx] = INK
        x0 += len(glyph[0]) + 1
    return pixels


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "resources/QvTool/bitmaps")
    (folder / "grid_settings.bmp").write_bytes(bmp_bytes(draw(hot=False)))
    (folder / "grid_settings_hot.bmp").write_bytes(bmp_bytes(draw(hot=True)))


if __name__ == "__main__":
    main()
