#include "controls/roundcorner/RoundCornerStyle.h"

#include <objidl.h>
#include <gdiplus.h>
#include <mutex>

namespace {
// GDI+ runs while records exist: the first record starts it, the last one ends that start-up.
// Start-up and shut-down are paired on the record's own token, so ending it never takes GDI+
// away from another user in the process.
std::mutex g_lock;
int g_nRecords = 0;
ULONG_PTR g_gdiplusToken = 0;
bool g_bStarted = false;
}

CRoundCornerStyle::CRoundCornerStyle()
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_nRecords++ == 0) {
        Gdiplus::GdiplusStartupInput input;
        g_bStarted = Gdiplus::GdiplusStartup(&g_gdiplusToken, &input, NULL) == Gdiplus::Ok;
    }
}

CRoundCornerStyle::~CRoundCornerStyle()
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (--g_nRecords == 0 && g_bStarted) {
        Gdiplus::GdiplusShutdown(g_gdiplusToken);
        g_bStarted = false;
    }
}

int CRoundCornerStyle::GetInstanceCount()
{
    std::lock_guard<std::mutex> hold(g_lock);
    return g_nRecords;
}

void CRoundCornerStyle::SetRadii(int topLeft, int topRight, int bottomLeft, int bottomRight)
{
    m_nRadiusTopLeft = topLeft;
    m_nRadiusTopRight = topRight;
    m_nRadiusBottomLeft = bottomLeft;
    m_nRadiusBottomRight = bottomRight;
}

void CRoundCornerStyle::SetBorderWidths(bool normal, bool highlight, int width)
{
    for (int i = 0; i < eBorderCount; ++i)
        if (i < eHighlightTop ? normal : highlight)
            m_borders[i].nWidth = width;
}

void CRoundCornerStyle::SetBorderColors(bool normal, bool highlight, DWORD clr)
{
    for (int i = 0; i < eBorderCount; ++i)
        if (i < eHighlightTop ? normal : highlight)
            m_borders[i].clr = clr;
}
