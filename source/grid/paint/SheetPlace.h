#pragma once
// Where the grid puts a bitmap inside a cell area: shared by painting and by the mouse, which
// must hit what was painted.
#include "framework.h"

namespace SheetPlace {
inline CSize BitmapSize(HBITMAP bitmap)
{
    BITMAP info = {};
    if (!bitmap || !::GetObjectA(bitmap, sizeof info, &info))
        return CSize(0, 0);
    return CSize(info.bmWidth, info.bmHeight);
}

// 1 at the low end, 3 at the high end, otherwise centred.
inline int Place(int low, int high, int size, short where)
{
    if (where == 1)
        return low;
    if (where == 3)
        return high - size;
    return low + (high - low - size) / 2;
}

inline CRect PlaceBitmap(HBITMAP bitmap, const CRect& area, short horz, short vert)
{
    CSize size = BitmapSize(bitmap);
    int x = Place(area.left, area.right, size.cx, horz), y = Place(area.top, area.bottom, size.cy, vert);
    return CRect(x, y, x + size.cx, y + size.cy);
}
}
