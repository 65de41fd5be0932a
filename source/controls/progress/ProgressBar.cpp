// The owner-painted progress bar.
#include "controls/progress/ProgressBar.h"

#include <stdio.h>

const COLORREF CProgressBar::rgbBlack = 0x000000;
const COLORREF CProgressBar::rgbWhite = 0xFFFFFF;
const COLORREF CProgressBar::rgbRed = 0x0000FF;
const COLORREF CProgressBar::rgbGreen = 0x00FF00;
const COLORREF CProgressBar::rgbBlue = 0xFF0000;
const COLORREF CProgressBar::rgbGray = 0xC0C0C0;
const COLORREF CProgressBar::rgbShadow = 0x808080;
const COLORREF CProgressBar::rgbPurple = 0x800040;

namespace {

const int kInnerMargin = 2;

// part of total, computed without overflow.
int Scaled(int total, UINT part, UINT whole)
{
    return (int)((long long)total * part / whole);
}

} // namespace

BEGIN_MESSAGE_MAP(CProgressBar, CStatic)
    ON_WM_PAINT()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

CProgressBar::CProgressBar()
    : m_nRange(100), m_nPosition(0), m_crBar(rgbBlue), m_crBackground(rgbWhite), m_nDirection(0),
      m_bShowPercentage(1), m_nExtra(0), m_nPumpDivisor(0)
{
}

CProgressBar::~CProgressBar()
{
    m_font.DeleteObject();
}

int CProgressBar::Init(UINT id, CWnd* parent, UINT range, COLORREF bar, COLORREF background, int extra,
                       UINT pumpDivisor)
{
    if (parent != NULL && !SubclassDlgItem(id, parent))
        return 0;
    m_nRange = range;
    m_crBar = bar;
    m_crBackground = background;
    m_nExtra = extra;
    m_nPumpDivisor = pumpDivisor;
    CreateBarFont(parent);
    if (m_hWnd != NULL)
        Invalidate();
    return 1;
}

void CProgressBar::CreateBarFont(CWnd* parent)
{
    m_font.DeleteObject();
    CFont* source = parent != NULL ? parent->GetFont() : NULL;
    if (source == NULL && m_hWnd != NULL)
        source = GetFont();
    LOGFONT lf = {};
    if (source == NULL || ::GetObjectA(source->m_hObject, sizeof(lf), &lf) == 0) {
        HDC screen = ::GetDC(NULL);
        lf.lfHeight = -::MulDiv(8, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
        ::ReleaseDC(NULL, screen);
        lstrcpynA(lf.lfFaceName, "MS SANS SERIF", LF_FACESIZE);
    }
    lf.lfWeight = FW_THIN;
    m_font.CreateFontIndirect(&lf);
}

void CProgressBar::SetRange(UINT /*min*/, UINT max)
{
    m_nRange = max;
}

void CProgressBar::SetPosition(UINT position)
{
    m_nPosition = position;
    if (m_hWnd == NULL)
        return;
    Invalidate();
    UpdateWindow();
}

int CProgressBar::SetColors(COLORREF bar, COLORREF background)
{
    m_crBar = bar;
    m_crBackground = background;
    return 1;
}

void CProgressBar::Pump()
{
    UINT stride = m_nPumpDivisor != 0 ? m_nRange / m_nPumpDivisor : m_nRange;
    UINT next = m_nPosition + stride;
    SetPosition(next > m_nRange ? 0 : next);
}

CRect CProgressBar::FillRect(const CRect& inner) const
{
    CRect fill = inner;
    switch (m_nDirection) {
    case 1:
        fill.left = inner.right - Scaled(inner.Width(), m_nPosition, m_nRange);
        break;
    case 2:
        fill.bottom = inner.top + Scaled(inner.Height(), m_nPosition, m_nRange);
        break;
    case 3:
        fill.top = inner.bottom - Scaled(inner.Height(), m_nPosition, m_nRange);
        break;
    default:
        fill.right = inner.left + Scaled(inner.Width(), m_nPosition, m_nRange);
        break;
    }
    return fill;
}

void CProgressBar::DrawPart(CDC* dc, const CRect& part, const CRect& inner, const CString& text, COLORREF back,
                            COLORREF fore)
{
    if (part.IsRectEmpty())
        return;
    dc->SetBkColor(back);
    dc->SetTextColor(fore);
    CSize extent = dc->GetTextExtent(text);
    int x = (inner.Width() - extent.cx) / 2 + kInnerMargin;
    int y = (inner.Height() - extent.cy) / 2 + kInnerMargin;
    dc->ExtTextOut(x, y, ETO_OPAQUE | ETO_CLIPPED, &part, text, NULL);
}

void CProgressBar::PaintBar(CDC* dc)
{
    if (m_nRange == 0)
        m_nRange = 1;
    if (m_nPosition > m_nRange)
        m_nPosition = m_nRange;
    CRect inner;
    GetClientRect(&inner);
    inner.DeflateRect(kInnerMargin, kInnerMargin);
    if (inner.IsRectEmpty())
        return;
    CRect fill = FillRect(inner);
    CString text;
    if (m_bShowPercentage)
        text.Format("%3d%%", Scaled(100, m_nPosition, m_nRange));

    CFont* oldFont = m_font.m_hObject != NULL ? dc->SelectObject(&m_font) : NULL;
    CRect emptyPart;
    if (!emptyPart.SubtractRect(&inner, &fill))
        emptyPart.SetRectEmpty();
    DrawPart(dc, emptyPart, inner, text, m_crBackground, m_crBar);
    DrawPart(dc, fill, inner, text, m_crBar, m_crBackground);
    if (oldFont != NULL)
        dc->SelectObject(oldFont);
}

void CProgressBar::OnPaint()
{
    CPaintDC dc(this);
    PaintBar(&dc);
}

void CProgressBar::OnNcPaint()
{
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.Draw3dRect(&rect, ::GetSysColor(COLOR_BTNTEXT), ::GetSysColor(COLOR_BTNTEXT));
    rect.DeflateRect(1, 1);
    dc.Draw3dRect(&rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    Invalidate();
}
