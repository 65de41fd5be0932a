#!/usr/bin/env python3
"""Draws the operator faces of the grid's filter cells as 24-bit BMP files.

Each face is 39 x 20 pixels: white, a divider in the face's last column that parts the
operator from the value, and a small downward arrow that tells the user the operator is
chosen from a list. The classic face uses the button shadow grey, the themed face the
grid's light blue-grey lines.

    tools/filter-cell-bitmaps.py resources/QvTool/bitmaps
"""
import sys
from pathlib import Path

from bmp24 import bmp_bytes

WIDTH, HEIGHT = 39, 20
WHITE = (255, 255, 255)
FACES = {
    "filter_cell.bmp": {"divider": (128, 128, 128), "arrow": (0, 0, 0)},
    "filter_cell_themed.bmp": {"divider": (166, 180, 204), "arrow": (70, 86, 118)},
}


def draw(divider, arrow):
    pixels = [[WHITE] * WIDTH for _ in range(HEIGHT)]
    for y in range(HEIGHT):
        pixels[y][WIDTH - 1] = divider
    # The arrow: rows of 7, 5, 3 and 1 pixels centred at x = 29, from y = 8 down.
    for step in range(4):
        for x in range(29 - 3 + step, 29 + 4 - step):
            pixels[8 + step][x] = arrow
    return pixels


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "resources/QvTool/bitmaps")
    for name, colours in FACES.items():
        (folder / name).write_bytes(bmp_bytes(draw(**colours)))


if __name__ == "__main__":
    main()
