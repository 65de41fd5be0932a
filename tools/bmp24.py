"""Writes pictures as 24-bit BMP files, for the scripts that draw the library's bitmaps.

A picture is a list of rows (top first) of (red, green, blue) tuples.
"""
import struct


def bmp_bytes(pixels):
    width, height = len(pixels[0]), len(pixels)
    row_size = (width * 3 + 3) & ~3
    image = bytearray()
    for row in reversed(pixels):   # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        image += line + bytes(row_size - len(line))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(image), 3780, 3780, 0, 0)
    offset = 14 + len(header)
    return b"BM" + struct.pack("<IHHI", offset + len(image), 0, 0, offset) + header + bytes(image)
