// The dialog fonts of the tools library.
#include "foundation/dialog/QVFonts.h"

namespace {

struct FontChoice {
    int points;
    int weight;
};

// Indexed by QVTools::eQvDialogFonts.
const FontChoice kChoices[] = {
    {8, FW_NORMAL},
    {8, FW_BOLD},
    {7, FW_NORMAL},
    {7, FW_BOLD},
};

const char kDefaultFace[] = "Tahoma";

int DesktopPixelsPerInch()
{
    HWND desktop = ::GetDesktopWindow();
    HDC dc = ::GetDC(desktop);
    if (dc == NULL)
        return 96;
    int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
    ::ReleaseDC(desktop, dc);
    return dpi;
}

} // namespace

CQVFonts::CQVFonts()
{
}

CQVFonts::~CQVFonts()
{
    m_font8Bold.DeleteObject();
    m_font8.DeleteObject();
    m_font7Bold.DeleteObject();
    m_font7.DeleteObject();
}

CFont* CQVFonts::GetQVFont(QVTools::eQvDialogFonts choice)
{
    CFont* font;
    switch (choice) {
    case QVTools::eQvFont8: font = &m_font8; break;
    case QVTools::eQvFont8Bold: font = &m_font8Bold; break;
    case QVTools::eQvFont7: font = &m_font7; break;
    case QVTools::eQvFont7Bold: font = &m_font7Bold; break;
    default: return NULL;
    }
    if (font->GetSafeHandle() == NULL)
        CreateQVFont(*font, kChoices[choice].points, kChoices[choice].weight, kDefaultFace);
    return font;
}

int CQVFonts::CreateQVFont(CFont& font, int points, int weight, const char* face)
{
    LOGFONT logFont;
    memset(&logFont, 0, sizeof(logFont));
    logFont.lfWeight = weight;
    lstrcpynA(logFont.lfFaceName, face ? face : kDefaultFace, LF_FACESIZE);
    logFont.lfHeight = -(int)(DesktopPixelsPerInch() * (double)points / 72.0 + 0.5);
    font.DeleteObject();
    return font.CreateFontIndirect(&logFont) ? 1 : 0;
}
