#include "controls/roundcorner/RoundCornerStyle.h"

#include <mutex>
#include "controls/misc/GdiPlusSession.h"

namespace {
// GDI+ runs while records exist: the first record takes a session of the process's shared
// GDI+ start-up, the last one ends it.
std::mutex g_lock;
int g_nRecords = 0;
CGdiPlusSession* g_pSession = NULL;
}

CRoundCornerStyle::CRoundCornerStyle()
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_nRecords++ == 0)
        g_pSession = new CGdiPlusSession(true);
}

CRoundCornerStyle::~CRoundCornerStyle()
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (--g_nRecords == 0) {
        delete g_pSession;
        g_pSession = NULL;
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
