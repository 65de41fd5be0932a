// CQvStatic: transparent label with a font of its own.
#include "controls/misc/QvStatic.h"

IMPLEMENT_DYNAMIC(CQvStatic, CStatic)

BEGIN_MESSAGE_MAP(CQvStatic, CStatic)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CQvStatic::CQvStatic() : m_crText(::GetSysColor(COLOR_WINDOWTEXT))
{
    ::ZeroMemory(&m_logFont, sizeof(m_logFont));
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(m_logFont), &m_logFont);
    // The stock GUI font's LOGFONT is the base that SetBold and SetFontHeight change.
    m_font.CreateFontIndirect(&m_logFont);
}

CQvStatic::~CQvStatic()
{
    m_font.DeleteObject();
}

CQvStatic& CQvStatic::SetBold(bool bold)
{
    m_logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    RecreateFont();
    return *this;
}

CQvStatic& CQvStatic::SetFontHeight(int height)
{
    // A negative LOGFONT height is a character height. For example, SetFontHeight(12) stores -12.
    m_logFont.lfHeight = -height;
    RecreateFont();
    return *this;
}

CQvStatic& CQvStatic::SetText(const CString& text)
{
    SetWindowText(text);
    return *this;
}

void CQvStatic::RecreateFont()
{
    // The old font is kept alive until the window has the new one through WM_SETFONT, so the
    // control never holds a deleted handle.
    CFont old;
    old.Attach(m_font.Detach());
    m_font.CreateFontIndirect(&m_logFont);
    // The system static draws with the font it was given, whatever CtlColor selects.
    if (m_hWnd != NULL)
        SendMessage(WM_SETFONT, (WPARAM)m_font.GetSafeHandle(), FALSE);
    old.DeleteObject();
    InvalidateParentArea();
}

// The label paints nothing behind its text, so the parent repaints the area first.
void CQvStatic::InvalidateParentArea()
{
    HWND hParent = m_hWnd != NULL ? ::GetParent(m_hWnd) : NULL;
    if (hParent == NULL)
        return;
    RECT rect;
    ::GetWindowRect(m_hWnd, &rect);
    ::MapWindowPoints(NULL, hParent, reinterpret_cast<POINT*>(&rect), 2);
    ::InvalidateRect(hParent, &rect, TRUE);
}

LRESULT CQvStatic::OnSetText(WPARAM, LPARAM)
{
    // Default stores the new text first. Because the label paints no background, the parent must
    // then repaint the area to erase the old text.
    LRESULT result = Default();
    InvalidateParentArea();
    return result;
}

HBRUSH CQvStatic::CtlColor(CDC* pDC, UINT nCtlColor)
{
    if (nCtlColor != CTLCOLOR_STATIC || pDC == NULL)
        return NULL;
    pDC->SelectObject(&m_font);
    pDC->SetTextColor(m_crText);
    pDC->SetBkMode(TRANSPARENT);
    // TRANSPARENT mode and a null brush leave the parent's painting visible behind the text.
    return (HBRUSH)::GetStockObject(NULL_BRUSH);
}
