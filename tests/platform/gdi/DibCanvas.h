#pragma once
// A 32-bit top-down DIB section selected into a memory CDC, with direct pixel reads.
#include "framework.h"

class DibCanvas {
public:
    DibCanvas(int width, int height, COLORREF fill = RGB(255, 255, 255));
    ~DibCanvas();

    CDC& Dc() { return m_dc; }
    HBITMAP Bitmap() const { return m_bitmap; }
    // The pixel as a COLORREF, read from the DIB bits.
    COLORREF Pixel(int x, int y) const;
    // Number of pixels in the rectangle that have the colour.
    int Count(const RECT& rect, COLORREF color) const;

private:
    int m_width;
    int m_height;
    DWORD* m_bits;
    HBITMAP m_bitmap;
    HGDIOBJ m_oldBitmap;
    CDC m_dc;
};
