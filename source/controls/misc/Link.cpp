// CLink: hyperlinks opened with the shell.
#include "controls/misc/Link.h"

namespace Quorvel {
namespace UI {

// OnClicked runs through the reflected STN_CLICKED, which a static control sends only when it has
// SS_NOTIFY.
BEGIN_MESSAGE_MAP(CLink, CStatic)
    ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CLink::CLink() : m_bUnderline(0), m_bFocused(0) {}

CLink::~CLink()
{
    m_font.DeleteObject();
}

void CLink::SetLink(const CString& strTarget)
{
    SetWindowText(strTarget);
    m_strLink = strTarget;
}

void CLink::SetCaption(const CString& strCaption)
{
    SetWindowText(strCaption);
    m_strCaption = strCaption;
}

void CLink::OnClicked()
{
    // An empty link makes a click do nothing.
    if (!m_strLink.IsEmpty())
        OpenLink(m_strLink);
}

HBRUSH CLink::CtlColor(CDC* pDC, UINT nCtlColor)
{
    if (nCtlColor != CTLCOLOR_STATIC || pDC == NULL)
        return NULL;
    // The font is made again on each colour request, so a change of m_bUnderline shows at the next
    // paint.
    m_font.DeleteObject();
    // 8 points in pixels, negative so it is a character height. For example, at 96 dpi: -MulDiv(8,
    // 96, 72) = -11.
    int nHeight = -::MulDiv(8, pDC->GetDeviceCaps(LOGPIXELSY), 72);
    m_font.CreateFont(nHeight, 0, 0, 0, 0, FALSE, m_bUnderline ? TRUE : FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "San Serif");
    pDC->SelectObject(&m_font);
    pDC->SetTextColor(RGB(0, 0, 0xCC));
    pDC->SetBkColor(::GetSysColor(COLOR_BTNFACE));
    // A hollow brush leaves the area behind the text unpainted.
    return (HBRUSH)::GetStockObject(HOLLOW_BRUSH);
}

void CLink::OnSetFocus(CWnd*)
{
    m_bFocused = 1;
    Invalidate();
}

void CLink::OnKillFocus(CWnd*)
{
    m_bFocused = 0;
    Invalidate();
}

}
}
