#pragma once
// CQvStatic: a static text drawn transparently over whatever its parent paints, in a font
// of its own that can be made bold or given a pixel height.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CQvStatic : public CStatic {
    DECLARE_DYNAMIC(CQvStatic)
public:
    CQvStatic();
    virtual ~CQvStatic();

    // Weight 700 or 400; the parent's area under the label is repainted.
    CQvStatic& SetBold(bool bold);
    // Character height in pixels (LOGFONT height -height).
    CQvStatic& SetFontHeight(int height);
    CQvStatic& SetText(const CString& text);

    const LOGFONT& GetLogFont() const { return m_logFont; }
    COLORREF GetTextColor() const { return m_crText; }

protected:
    virtual HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void RecreateFont();
    void InvalidateParentArea();

    COLORREF m_crText;
    LOGFONT m_logFont;
    CFont m_font;
};
