#include "DibCanvas.h"

DibCanvas::DibCanvas(int width, int height, COLORREF fill)
    : m_width(width), m_height(height), m_bits(NULL), m_bitmap(NULL), m_oldBitmap(NULL)
{
    BITMAPINFO info;
    memset(&info, 0, sizeof(info));
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    m_bitmap = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, (void**)&m_bits, NULL, 0);
    m_dc.CreateCompatibleDC(NULL);
    m_oldBitmap = ::SelectObject(m_dc.m_hDC, m_bitmap);
    m_dc.FillSolidRect(0, 0, width, height, fill);
}

DibCanvas::~DibCanvas()
{
    ::SelectObject(m_dc.m_hDC, m_oldBitmap);
    m_dc.DeleteDC();
    ::DeleteObject(m_bitmap);
}

COLORREF DibCanvas::Pixel(int x, int y) const
{
    ::GdiFlush();
    DWORD bgrx = m_bits[y * m_width + x];
    return RGB((bgrx >> 16) & 0xFF, (bgrx >> 8) & 0xFF, bgrx & 0xFF);
}

int DibCanvas::Count(const RECT& rect, COLORREF color) const
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (Pixel(x, y) == color) ++count;
    return count;
}
