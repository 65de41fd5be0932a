#!/usr/bin/env python3
"""Draws the payment kind page's tree images and its picture as 24-bit BMP files.

The tree images are 16 x 16 pixels on magenta (255, 0, 255), the colour the tree's image list
takes as transparent: a transfer form, a cheque, a DTAUS disk, a globe, and the direct-debit
disk, printer and globe in red; for the overview grid a warning sign, a stack of
forms (collective order) and the European flag; the statement page's calendar button (16 x 16
on the button face's grey). The page picture is 96 x 144 pixels: a blue band with a
transfer form and a coin.

    tools/payment-kind-bitmaps.py resources/Remitto/bitmaps
"""
import struct
import sys
from pathlib import Path

MAGENTA = (255, 0, 255)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (128, 128, 128)
LIGHT = (192, 192, 192)
BLUE = (0, 64, 160)
GREEN = (0, 140, 60)
RED = (192, 0, 0)
YELLOW = (250, 240, 180)
GOLD = (214, 170, 40)


class Canvas:
    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.pixels = [[background] * width for _ in range(height)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(y0, 0), min(y1, self.height - 1) + 1):
            for x in range(max(x0, 0), min(x1, self.width - 1) + 1):
                self.pixels[y][x] = colour

    def frame(self, x0, y0, x1, y1, colour):
        self.rect(x0, y0, x1, y0, colour)
        self.rect(x0, y1, x1, y1, colour)
        self.rect(x0, y0, x0, y1, colour)
        self.rect(x1, y0, x1, y1, colour)

    def disc(self, cx, cy, r, colour):
        for y in range(self.height):
            for x in range(self.width):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.pixels[y][x] = colour

    def bmp(self):
        row_size = (self.width * 3 + 3) & ~3
        image = bytearray()
        for row in reversed(self.pixels):   # bottom-up
            line = bytearray()
            for r, g, b in row:
                line += bytes((b, g, r))
            image += line + bytes(row_size - len(line))
        header = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(image), 3780, 3780, 0, 0)
        offset = 14 + len(header)
        return b"BM" + struct.pack("<IHHI", offset + len(image), 0, 0, offset) + header + bytes(image)


def form(c, accent):
    c.rect(1, 2, 14, 13, WHITE)
    c.frame(1, 2, 14, 13, GREY)
    for y in (5, 8, 11):
        c.rect(3, y, 12, y, accent)


def cheque(c):
    c.rect(0, 4, 15, 12, YELLOW)
    c.frame(0, 4, 15, 12, GREY)
    c.rect(2, 7, 9, 7, BLUE)
    c.rect(9, 10, 13, 10, BLACK)


def disk(c, body):
    c.rect(1, 1, 14, 14, body)
    c.rect(4, 1, 11, 5, LIGHT)
    c.rect(9, 2, 10, 4, body)
    c.rect(3, 8, 12, 14, WHITE)
    c.rect(4, 10, 11, 10, GREY)


def globe(c, land):
    c.disc(7.5, 7.5, 7, BLUE)
    c.rect(4, 4, 7, 7, land)
    c.rect(9, 8, 12, 11, land)
    c.rect(5, 10, 6, 12, land)


def printer(c, accent):
    c.rect(4, 1, 11, 6, WHITE)
    c.frame(4, 1, 11, 6, GREY)
    c.rect(1, 6, 14, 12, LIGHT)
    c.frame(1, 6, 14, 12, GREY)
    c.rect(11, 8, 12, 9, accent)
    c.rect(4, 11, 11, 14, WHITE)
    c.rect(5, 12, 10, 12, accent)


def warning(c):
    for y in range(1, 15):
        half = (y - 1) // 2
        c.rect(7 - half, y, 8 + half, y, YELLOW)
        c.rect(7 - half, y, 7 - half, y, RED)
        c.rect(8 + half, y, 8 + half, y, RED)
    c.rect(1, 14, 14, 14, RED)
    c.rect(7, 5, 8, 10, BLACK)
    c.rect(7, 12, 8, 13, BLACK)


def stack(c):
    for dx, dy in ((4, 0), (2, 2), (0, 4)):
        c.rect(dx + 1, dy + 1, dx + 10, dy + 10, WHITE)
        c.frame(dx + 1, dy + 1, dx + 10, dy + 10, GREY)
        c.rect(dx + 3, dy + 4, dx + 8, dy + 4, BLUE)
        c.rect(dx + 3, dy + 7, dx + 8, dy + 7, BLUE)


def europe(c):
    c.rect(0, 2, 15, 13, BLUE)
    for x, y in ((7, 3), (10, 4), (12, 7), (10, 10), (7, 11), (4, 10), (2, 7), (4, 4)):
        c.rect(x, y, x + 1, y + 1, GOLD)


def icon(draw, *args):
    c = Canvas(16, 16, MAGENTA)
    draw(c, *args)
    return c


def calendar():
    # The statement page's calendar button: a sheet with a red top and a grid of days, on the
    # button face's grey.
    c = Canvas(16, 16, LIGHT)
    c.rect(1, 2, 14, 14, WHITE)
    c.frame(1, 2, 14, 14, BLACK)
    c.rect(2, 3, 13, 5, RED)
    c.rect(4, 0, 4, 3, BLACK)
    c.rect(11, 0, 11, 3, BLACK)
    for y in (7, 9, 11):
        for x in (3, 5, 7, 9, 11):
            c.rect(x, y, x, y, GREY)
    c.rect(9, 11, 10, 12, BLUE)
    return c


def picture():
    c = Canvas(96, 144, WHITE)
    for y in range(144):
        shade = 200 - y // 2
        c.rect(0, y, 95, y, (shade // 3, shade // 2, min(255, shade + 40)))
    c.rect(14, 30, 81, 78, WHITE)
    c.frame(14, 30, 81, 78, GREY)
    for y in (40, 50, 60, 70):
        c.rect(20, y, 75, y, BLUE)
    c.disc(62, 104, 20, GOLD)
    c.disc(62, 104, 15, YELLOW)
    c.rect(55, 98, 68, 99, GOLD)
    c.rect(55, 108, 68, 109, GOLD)
    return c


IMAGES = {
    "zv_ueberw.bmp": lambda: icon(form, BLUE),
    "zv_scheck.bmp": lambda: icon(cheque),
    "zv_dta.bmp": lambda: icon(disk, BLUE),
    "zv_welt.bmp": lambda: icon(globe, GREEN),
    "zv_dta_l.bmp": lambda: icon(disk, RED),
    "zv_druck_l.bmp": lambda: icon(printer, RED),
    "zv_online_l.bmp": lambda: icon(globe, RED),
    "zv_error.bmp": lambda: icon(warning),
    "zv_sammel.bmp": lambda: icon(stack),
    "zv_europa.bmp": lambda: icon(europe),
    "zvk_bild.bmp": picture,
    "zvk_kalender.bmp": calendar,
}


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "resources/Remitto/bitmaps")
    folder.mkdir(parents=True, exist_ok=True)
    for name, draw in IMAGES.items():
        (folder / name).write_bytes(draw().bmp())


if __name__ == "__main__":
    main()
