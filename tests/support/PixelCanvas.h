#pragma once
// A memory device context over a 32-bit DIB section, filled with one colour, for drawing
// code under test and reading back chosen pixels.
#include <windows.h>

class PixelCanvas {
public:
    PixelCanvas(int width, int height, COLORREF fill);
    ~PixelCanvas();
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    HDC dc() const { return m_dc; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    COLORREF at(int x, int y) const;
    // How many pixels of rect (whole canvas when NULL) have the colour.
    int Count(COLORREF colour, const RECT* rect = nullptr) const;
    // Saves the canvas as a .bmp file, for looking at a failure.
    bool Save(const char* path) const;

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
    DWORD* m_bits;
    int m_width, m_height;
};
