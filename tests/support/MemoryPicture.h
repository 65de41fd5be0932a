#pragma once
// A 32-bit memory bitmap that a painting function draws into, for checks at chosen pixels.
#include <windows.h>
#include <functional>
#include <vector>

class MemoryPicture {
public:
    // Calls paint with a memory device context holding a width x height bitmap that starts black.
    MemoryPicture(int width, int height, const std::function<void(HDC)>& paint);

    COLORREF At(int x, int y) const;
    // Pixels of the colour inside the rectangle.
    int Count(COLORREF colour, const RECT& area) const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_width;
    int m_height;
    std::vector<DWORD> m_pixels;
};
