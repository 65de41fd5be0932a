// COXSeparator: the etched separator line with a caption.
#include "controls/misc/Separator.h"

namespace Quorvel {
namespace UI {

// The text messages are handled here, so the caption lives in m_strText rather than in the
// window's own text.
BEGIN_MESSAGE_MAP(COXSeparator, CStatic)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

namespace {
// Gap in pixels between the caption and the ends of the lines.
const int kGap = 6;
}

// Shadow at upper-left and highlight at lower-right give an etched groove.
COXSeparator::COXSeparator()
    : m_crText(::GetSysColor(COLOR_WINDOWTEXT)), m_crUpperLeft(::GetSysColor(COLOR_BTNSHADOW)),
      m_crLowerRight(::GetSysColor(COLOR_BTNHIGHLIGHT)), m_bVertical(0)
{
}

COXSeparator::~COXSeparator() {}

// ---- the window and its text ---------------------------------------------------------------------------

void COXSeparator::TakeOverWindow(const char* pszText)
{
    // The border and edge styles are removed so only the painted groove shows; SWP_FRAMECHANGED
    // makes the frame be recomputed.
    ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
    ModifyStyleEx(WS_EX_STATICEDGE | WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME, 0, SWP_FRAMECHANGED);
    m_strText = pszText != NULL ? pszText : "";
}

void COXSeparator::PreSubclassWindow()
{
    // A window from a dialog template already has text; DefWindowProcA reads that stored text
    // directly, up to 511 characters plus the terminator.
    char text[512] = {};
    ::DefWindowProcA(m_hWnd, WM_GETTEXT, sizeof text, (LPARAM)text);
    TakeOverWindow(text);
    CStatic::PreSubclassWindow();
}

int COXSeparator::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CStatic::OnCreate(lpCreateStruct) == -1)
        return -1;
    // lpszName may be NULL; TakeOverWindow then stores an empty caption.
    TakeOverWindow(lpCreateStruct->lpszName);
    return 0;
}

LRESULT COXSeparator::OnSetText(WPARAM, LPARAM lParam)
{
    // The text is not passed to the default handler, so only m_strText changes. TRUE reports
    // success.
    m_strText = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
    RedrawNow();
    return TRUE;
}

LRESULT COXSeparator::OnGetText(WPARAM wParam, LPARAM lParam)
{
    int nSize = (int)wParam;
    char* pBuffer = reinterpret_cast<char*>(lParam);
    if (nSize <= 0 || pBuffer == NULL)
        return 0;
    // This copies at most nSize - 1 characters and always terminates. For example, "Options" into
    // a buffer of 5 gives "Opti" and returns 4.
    int nCopy = m_strText.GetLength() < nSize - 1 ? m_strText.GetLength() : nSize - 1;
    memcpy(pBuffer, (const char*)m_strText, (size_t)nCopy);
    pBuffer[nCopy] = '\0';
    return nCopy;
}

LRESULT COXSeparator::OnGetTextLength(WPARAM, LPARAM)
{
    return m_strText.GetLength();
}

BOOL COXSeparator::OnEraseBkgnd(CDC*)
{
    // Paint fills the whole client area itself, so erasing here would only add flicker.
    return TRUE;
}

void COXSeparator::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    // The line position and the caption's place depend on the client size, so every resize
    // repaints.
    RedrawNow();
}

void COXSeparator::RedrawNow()
{
    // RDW_UPDATENOW paints at once instead of waiting for WM_PAINT.
    if (m_hWnd != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// ---- colours and orientation -------------------------------------------------------------------------

int COXSeparator::SetTextColor(COLORREF crText, int bRedraw)
{
    bool bChanged = crText != m_crText;
    m_crText = crText;
    if (bRedraw && bChanged)
        RedrawNow();
    return 1;
}

int COXSeparator::SetSeparatorColors(COLORREF crUpperLeft, COLORREF crLowerRight, int bRedraw)
{
    bool bChanged = crUpperLeft != m_crUpperLeft || crLowerRight != m_crLowerRight;
    m_crUpperLeft = crUpperLeft;
    m_crLowerRight = crLowerRight;
    if (bRedraw && bChanged)
        RedrawNow();
    return 1;
}

void COXSeparator::SetVertOriented(int bVertical, int bRedraw)
{
    // The flags are compared as truth values, so 1 and 2 count as the same orientation.
    bool bChanged = (bVertical != 0) != (m_bVertical != 0);
    m_bVertical = bVertical;
    if (bRedraw && bChanged)
        RedrawNow();
}

int COXSeparator::GetTextColor(COLORREF& crText) const
{
    crText = m_crText;
    return 1;
}

int COXSeparator::GetSeparatorColors(COLORREF& crUpperLeft, COLORREF& crLowerRight) const
{
    crUpperLeft = m_crUpperLeft;
    crLowerRight = m_crLowerRight;
    return 1;
}

// ---- painting -------------------------------------------------------------------------------------------

void COXSeparator::OnPaint()
{
    CPaintDC dc(this);
    Paint(&dc);
}

LRESULT COXSeparator::OnPrintClient(WPARAM wParam, LPARAM)
{
    // WM_PRINTCLIENT paints into the DC the caller passes in wParam.
    Paint(CDC::FromHandle((HDC)wParam));
    return 0;
}

// The 2-pixel groove from 'from' to 'to' along the line, in the middle across it.
void COXSeparator::DrawLine(CDC* pDC, int from, int to, const CRect& client)
{
    // An empty or negative span draws nothing, for example a caption placed within kGap of the
    // edge.
    if (to - from <= 0)
        return;
    if (m_bVertical) {
        // The groove sits in the middle across the line. For example, a width of 9 gives x=4, so
        // the groove covers columns 4 and 5.
        int x = (client.Width() + 1) / 2 - 1;
        pDC->Draw3dRect(x, from, 2, to - from, m_crUpperLeft, m_crLowerRight);
    } else {
        int y = (client.Height() + 1) / 2 - 1;
        pDC->Draw3dRect(from, y, to - from, 2, m_crUpperLeft, m_crLowerRight);
    }
}

void COXSeparator::Paint(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    // The old caption must not shine through a new one: the parent's static background first.
    CWnd* pParent = GetParent();
    // The parent's brush for statics is used when it gives one; otherwise button face is used.
    HBRUSH hBack = pParent != NULL ? (HBRUSH)pParent->SendMessage(WM_CTLCOLORSTATIC, (WPARAM)pDC->m_hDC, (LPARAM)m_hWnd)
                                   : NULL;
    ::FillRect(pDC->m_hDC, &client, hBack != NULL ? hBack : ::GetSysColorBrush(COLOR_BTNFACE));
    int nLength = m_bVertical ? client.Height() : client.Width();
    if (m_strText.IsEmpty()) {
        // Without a caption, one groove runs along the whole length.
        DrawLine(pDC, 0, nLength, client);
        return;
    }
    HFONT hFont = (HFONT)SendMessage(WM_GETFONT);
    CFont rotated;
    bool bRotated = false;
    if (m_bVertical && hFont != NULL) {
        LOGFONT lf;
        ::GetObject(hFont, sizeof(lf), &lf);
        // 900 is in tenths of a degree, turning the font 90 degrees counter-clockwise. Without a
        // font from WM_GETFONT, no turned copy is made.
        lf.lfEscapement = lf.lfOrientation = 900;
        bRotated = rotated.CreateFontIndirect(&lf) != FALSE;
    }
    int nSaved = pDC->SaveDC();
    if (bRotated)
        pDC->SelectObject(&rotated);
    else if (hFont != NULL)
        ::SelectObject(pDC->m_hDC, hFont);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_crText);
    CSize extent = pDC->GetTextExtent(m_strText);
    int nAcross = m_bVertical ? client.Width() : client.Height();
    // This centres the caption across the line. For example, a height of 20 and a text height of
    // 13 give (20 - 13 + 1) / 2 = 4.
    int nOffset = (nAcross - extent.cy + 1) / 2;
    DWORD dwAlign = GetStyle() & SS_TYPEMASK;
    // For example, with length 200 and a caption 60 wide: SS_CENTER starts at 70, with grooves
    // over 0–64 and 136–200. SS_RIGHT starts at 140 with only the first groove. Any other style
    // starts at 0.
    int nStart = dwAlign == SS_CENTER ? (nLength - extent.cx) / 2 : dwAlign == SS_RIGHT ? nLength - extent.cx : 0;
    if (dwAlign != SS_LEFT)
        DrawLine(pDC, 0, nStart - kGap, client);
    if (dwAlign != SS_RIGHT)
        DrawLine(pDC, nStart + extent.cx + kGap, nLength, client);
    if (m_bVertical && bRotated) {
        // Rotated text runs upwards from its reference point; the caption's start is the top.
        pDC->TextOut(nOffset, nStart + extent.cx, m_strText);
    } else if (m_bVertical) {
        CRect caption(nOffset, nStart, nOffset + extent.cx, nStart + extent.cy);
        pDC->DrawText(m_strText, &caption, DT_SINGLELINE | DT_BOTTOM | DT_NOCLIP);
    } else {
        CRect caption(nStart, nOffset, nStart + extent.cx, nOffset + extent.cy);
        pDC->DrawText(m_strText, &caption, DT_SINGLELINE | DT_BOTTOM | DT_NOCLIP);
    }
    pDC->RestoreDC(nSaved);
}

}
}
