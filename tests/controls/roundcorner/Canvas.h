#pragma once
// A 32-bit top-down DIB section selected into a memory device context, for pixel checks.
#include <windows.h>

class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = RGB(255, 255, 255));
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return m_dc; }
    RECT rect() const { return RECT{0, 0, m_width, m_height}; }
    // The pixel as a COLORREF (red in the low byte).
    COLORREF At(int x, int y) const;
    bool SameAs(const Canvas& other) const;
    int CountOf(COLORREF colour) const;

private:
    int m_width, m_height;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
    DWORD* m_bits;
};

// Channels near each other (within tolerance).
bool Near(COLORREF a, COLORREF b, int tolerance = 8);
