#pragma once
// CQVFonts: the four Tahoma fonts of the library's dialogs, made on first request and
// scaled to the screen's vertical resolution.
#include "framework.h"
#include "qvtool_export.h"

namespace QVTools {
// Font choice of CQVFonts::GetQVFont.
enum eQvDialogFonts {
    eQvFont8 = 0,      // 8 point, regular
    eQvFont8Bold = 1,  // 8 point, bold
    eQvFont7 = 2,      // 7 point, regular
    eQvFont7Bold = 3   // 7 point, bold
};
}

class QVTOOL_API CQVFonts {
public:
    CQVFonts();
    virtual ~CQVFonts();

    // The font for the choice, created on first request; NULL for an unknown choice.
    // The object keeps ownership. A font that could not be made has a NULL handle and is
    // tried again on the next request.
    CFont* GetQVFont(QVTools::eQvDialogFonts choice);

    // Makes font from a cleared LOGFONT: weight, face (Tahoma when NULL, at most 31
    // characters) and the height of points at the desktop's LOGPIXELSY.
    // 1 when a font handle was made.
    static int CreateQVFont(CFont& font, int points, int weight, const char* face);

private:
    CFont m_font8Bold;
    CFont m_font8;
    CFont m_font7Bold;
    CFont m_font7;

    CQVFonts(const CQVFonts&) = delete;
    CQVFonts& operator=(const CQVFonts&) = delete;
};
