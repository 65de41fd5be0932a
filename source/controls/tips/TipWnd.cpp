// CTipWnd: layout, showing and painting of the tip window.
#include "controls/tips/TipWnd.h"

#include <functional>

namespace {
// The only timer the tip sets for itself: LayoutAndShow and ShowBitmap arm it, and OnTimer hides
// the tip when it fires.
const UINT_PTR kHideTimer = 1;
// A text colour that SetColors reads as "use the system tip text colour".
const COLORREF kDefaultText = 0x80000000;

bool IsLineBreak(char ch)
{
    // Only '\n' breaks a line; a '\r' stays in the text and is measured like any other character.
    return ch == '\n';
}
}

// One window class name shared by all instances, reassigned in each Construct.
CString CTipWnd::m_strWndClass;

BEGIN_MESSAGE_MAP(CTipWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_SETFOCUS()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

CTipWnd::CTipWnd()
{
    // No owner yet: Init must supply one before a window can be created.
    Construct(NULL, 0, kDefaultText);
}

CTipWnd::CTipWnd(CWnd* pOwner, COLORREF crBack, COLORREF crText)
{
    Construct(pOwner, crBack, crText);
}

void CTipWnd::Construct(CWnd* pOwner, COLORREF crBack, COLORREF crText)
{
    m_pOwner = pOwner;
    m_hBitmap = NULL;
    m_strFace = "MS Sans Serif";
    m_nSize = 8;
    m_nWeight = FW_NORMAL;
    // A size in points, which OnCreate converts to a pixel height for the display.
    m_bSizeInPoints = 1;
    m_nFrameStyle = 1;
    m_crText = 0;
    m_nFormat = DT_SINGLELINE | DT_VCENTER;
    m_x = m_y = 0;
    m_nWidth = 0;
    m_bAbove = m_bRightAnchored = 0;
    m_nBorderX = 4;
    m_nBorderY = 2;
    m_nTextOffsetX = m_nTextOffsetY = 0;
    m_nLineHeight = 0;
    ::ZeroMemory(m_charWidths, sizeof(m_charWidths));
    m_nTimer = 0;
    // Registered at construction so that Init can pass the class name to CreateEx.
    m_strWndClass = AfxRegisterWndClass(CS_SAVEBITS | CS_DBLCLKS);
    SetColors(crBack, crText);
}

CTipWnd::~CTipWnd()
{
    // The timer is stopped while the window still exists, because KillTimer needs its handle.
    StopTimer();
    if (m_hWnd != NULL)
        DestroyWindow();
    DeleteShownBitmap();
    m_font.DeleteObject();
    m_brBack.DeleteObject();
}

// ---- set-up ------------------------------------------------------------------------------------------

int CTipWnd::Init(int nStyle, const char* pszFace, int nSize, CWnd* pOwner, int nWeight)
{
    // The font settings are stored before CreateEx, because OnCreate, which runs inside CreateEx,
    // builds the font from them.
    m_nFrameStyle = nStyle;
    if (pszFace != NULL)
        m_strFace = pszFace;
    if (nSize != -1)
        m_nSize = nSize;
    m_nWeight = nWeight;
    if (pOwner != NULL)
        m_pOwner = pOwner;
    if (m_pOwner == NULL)
        return 1;
    // Frame style 2 paints its own 3D edge, so only the other styles get the system border.
    DWORD style = WS_POPUP | WS_CLIPSIBLINGS | (nStyle != 2 ? WS_BORDER : 0);
    // Created hidden with zero size; LayoutAndShow and ShowBitmap set the real rectangle before
    // showing.
    return CreateEx(0, m_strWndClass, "", style, 0, 0, 0, 0, m_pOwner->GetSafeHwnd(), NULL) ? 1 : 0;
}

void CTipWnd::SetColors(COLORREF crBack, COLORREF crText)
{
    m_brBack.DeleteObject();
    // A background of 0 (black) cannot be chosen; it stands for the system tip background.
    m_brBack.CreateSolidBrush(crBack == 0 ? ::GetSysColor(COLOR_INFOBK) : crBack);
    m_crText = crText == kDefaultText ? ::GetSysColor(COLOR_INFOTEXT) : crText;
}

void CTipWnd::SetBorder(int nHorizontal, int nVertical)
{
    m_nBorderX = nHorizontal;
    m_nBorderY = nVertical;
}

void CTipWnd::SetTextAllign(UINT nFlags)
{
    // Single line and vertical centring are always added, because PaintText breaks the lines
    // itself and draws them one at a time.
    m_nFormat = nFlags | DT_SINGLELINE | DT_VCENTER;
}

void CTipWnd::SetPos(int x, int y, int nWidth, UINT nFlags, int nTextOffsetX, int nTextOffsetY)
{
    m_nWidth = nWidth;
    m_bAbove = (nFlags & eAbove) != 0;
    // A right anchor is resolved now when the width is known, and deferred to layout only when the
    // width is 0. For example, x 500 with width 100 gives m_x 400; x 500 with width 0 keeps m_x
    // 500, and LayoutAndShow subtracts the measured width later.
    m_bRightAnchored = (nFlags & eRightAnchored) != 0 && nWidth == 0;
    m_x = (nFlags & eRightAnchored) != 0 ? x - nWidth : x;
    m_y = y;
    m_nTextOffsetX = nTextOffsetX;
    m_nTextOffsetY = nTextOffsetY;
}

void CTipWnd::SetRefCtrl(RECT* pRect, UINT nFlags, int nWidth)
{
    if (pRect == NULL)
        return;
    if (nWidth == -1)
        nWidth = pRect->right - pRect->left;
    int x = (nFlags & eRefRight) ? pRect->right : pRect->left;
    int y = (nFlags & eRefBottom) ? pRect->bottom : pRect->top;
    // The corner flags only picked x and y; just the above and right-anchored flags are passed on.
    SetPos(x, y, nWidth, nFlags & (eAbove | eRightAnchored), 0, 0);
}

void CTipWnd::SetRefCtrl(CWnd* pWnd, UINT nFlags, int nWidth)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return;
    RECT rect;
    // Window rectangles are in screen coordinates, which is what the popup tip is positioned in.
    pWnd->GetWindowRect(&rect);
    SetRefCtrl(&rect, nFlags, nWidth);
}

void CTipWnd::SetRefCtrl(UINT nID, UINT nFlags, int nWidth)
{
    if (m_pOwner == NULL || m_pOwner->GetSafeHwnd() == NULL)
        return;
    // The id is looked up among the owner's child windows.
    HWND hItem = ::GetDlgItem(m_pOwner->m_hWnd, (int)nID);
    if (hItem != NULL)
        SetRefCtrl(CWnd::FromHandle(hItem), nFlags, nWidth);
}

// ---- showing and hiding --------------------------------------------------------------------------------

void CTipWnd::ShowTip(const char* pszText, int nTime)
{
    m_strText = pszText != NULL ? pszText : "";
    LayoutAndShow(nTime);
}

void CTipWnd::ShowTip(CString strText, int nTime)
{
    m_strText = strText;
    LayoutAndShow(nTime);
}

void CTipWnd::ShowTip(UINT nStringId, int nTime)
{
    CString text;
    if (!text.LoadString(nStringId))
        return;
    ShowTip(text, nTime);
}

void CTipWnd::ShowTipBmp(const char* pszName, int nTime)
{
    // The previous bitmap is freed even if the new one fails to load.
    DeleteShownBitmap();
    HBITMAP hBitmap = ::LoadBitmapA(AfxGetInstanceHandle(), pszName);
    if (hBitmap != NULL)
        ShowBitmap(hBitmap, nTime);
}

void CTipWnd::ShowTipBmp(UINT nId, int nTime)
{
    ShowTipBmp(MAKEINTRESOURCE(nId), nTime);
}

void CTipWnd::HideTip()
{
    if (m_hWnd != NULL && IsWindowVisible())
        ShowWindow(SW_HIDE);
    // The timer and any bitmap are released even when the tip was already hidden.
    StopTimer();
    DeleteShownBitmap();
}

void CTipWnd::MoveTip(int dx, int dy)
{
    if (m_hWnd == NULL || !IsWindowVisible())
        return;
    // The stored anchor moves with the window, so a later relayout puts the tip at the shifted
    // place.
    m_x += dx;
    m_y += dy;
    CRect rect;
    GetWindowRect(&rect);
    SetWindowPos(NULL, rect.left + dx, rect.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CTipWnd::StopTimer()
{
    if (m_nTimer != 0 && m_hWnd != NULL)
        KillTimer(m_nTimer);
    // The id is cleared even without a window, so a stale id is never killed later.
    m_nTimer = 0;
}

void CTipWnd::DeleteShownBitmap()
{
    if (m_hBitmap != NULL)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = NULL;
}

// ---- layout ------------------------------------------------------------------------------------------

int CTipWnd::GetLineEnd(const char* pszText, int* pWidth, CDC* pDC)
{
    int nLine = 0;
    while (pszText[nLine] != '\0' && !IsLineBreak(pszText[nLine]))
        ++nLine;
    // A width of 0 or less means unbounded: the whole line is taken, and its measured width plus
    // one is returned through pWidth.
    if (*pWidth <= 0) {
        *pWidth = pDC->GetTextExtent(pszText, nLine).cx + 1;
        return nLine;
    }
    int nEnd = 0, nSum = 0;
    // A first guess from the cached character widths, indexed by byte. For example, with 6-pixel
    // characters and width 50, the sum reaches 54 after 9 characters, so the guess is 9.
    while (nEnd < nLine && nSum < *pWidth)
        nSum += m_charWidths[(unsigned char)pszText[nEnd++]];
    // The guess is then corrected against the real extent: down while the text is too wide (9
    // characters at 54 pixels become 8 at 48), then up while one more character still fits.
    while (nEnd > 0 && pDC->GetTextExtent(pszText, nEnd).cx > *pWidth)
        --nEnd;
    while (nEnd < nLine && pDC->GetTextExtent(pszText, nEnd + 1).cx <= *pWidth)
        ++nEnd;
    // A break in the middle of a word moves back to the last blank; a blank at position 0 is not
    // used, and a line with no blank is cut inside the word.
    if (nEnd < nLine && pszText[nEnd] != ' ') {
        int nBlank = nEnd - 1;
        while (nBlank > 0 && pszText[nBlank] != ' ')
            --nBlank;
        if (nBlank > 0)
            nEnd = nBlank;
    }
    // In the bounded case pWidth is left at the available width.
    return nEnd;
}

// Walks the lines of the text within nAvail pixels: visit(start, length) for each.
static void ForEachLine(const CString& text, const std::function<int(const char*, int*)>& lineEnd, int nAvail,
                        const std::function<void(const char*, int, int)>& visit)
{
    const char* p = text;
    while (*p != '\0') {
        int nWidth = nAvail;
        int nEnd = lineEnd(p, &nWidth);
        // A zero-length line that is not an empty line means not even one character fits; stopping
        // avoids an endless loop.
        if (nEnd == 0 && !IsLineBreak(*p))
            break;
        visit(p, nEnd, nWidth);
        p += nEnd;
        // One blank or line break between lines is consumed, so the next line does not start with
        // it.
        if (*p == ' ' || IsLineBreak(*p))
            ++p;
    }
}

int CTipWnd::CountLines(CDC* pDC, int nAvail, int* pWidest)
{
    int nLines = 0;
    *pWidest = 0;
    ForEachLine(m_strText, [&](const char* p, int* w) { return GetLineEnd(p, w, pDC); }, nAvail,
                [&](const char*, int, int nWidth) {
                    ++nLines;
                    // The widest line is the measured width when unbounded, otherwise the
                    // available width.
                    if (nWidth > *pWidest)
                        *pWidest = nWidth;
                });
    return nLines;
}

void CTipWnd::LayoutAndShow(int nTime)
{
    // Showing text drops any shown bitmap, because Paint draws a bitmap in place of the text.
    DeleteShownBitmap();
    if (m_hWnd == NULL)
        return;
    CClientDC dc(this);
    // Lines are measured with the tip's font, so they match what PaintText draws.
    CFont* pOld = m_font.GetSafeHandle() ? dc.SelectObject(&m_font) : NULL;
    int nAvail = m_nWidth - 2 * m_nBorderX;
    int nWidest = 0;
    int nLines = CountLines(&dc, nAvail, &nWidest);
    if (pOld != NULL)
        dc.SelectObject(pOld);
    if (nAvail <= 0)
        m_nWidth = nWidest + 2 * m_nBorderX;
    // For example, border 2 and two lines of height 13 give 30 pixels.
    int nHeight = 2 * m_nBorderY + nLines * m_nLineHeight;
    int left = m_bRightAnchored ? m_x - m_nWidth : m_x;
    int top = m_bAbove ? m_y - nHeight : m_y;
    int nScreen = ::GetSystemMetrics(SM_CXSCREEN);
    // Only the right edge is kept on the primary screen; the left edge is never placed below 0
    // here.
    if (left + m_nWidth > nScreen)
        left = nScreen - m_nWidth > 0 ? nScreen - m_nWidth : 0;
    StopTimer();
    // A positive time arms the hide timer; a negative time leaves the tip up until it is hidden; 0
    // lays the tip out but keeps it hidden.
    if (nTime > 0)
        m_nTimer = SetTimer(kHideTimer, (UINT)nTime, NULL);
    SetWindowPos(NULL, left, top, m_nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate();
    if (nTime == 0) {
        ShowWindow(SW_HIDE);
        return;
    }
    // SW_SHOWNA shows the tip without taking activation from the owner.
    ShowWindow(SW_SHOWNA);
    UpdateWindow();
}

void CTipWnd::ShowBitmap(HBITMAP hBitmap, int nTime)
{
    // The tip takes the bitmap handle and frees it in DeleteShownBitmap, even when no window
    // exists to show it.
    m_hBitmap = hBitmap;
    if (m_hWnd == NULL)
        return;
    StopTimer();
    // Unlike text, any time of 0 or more arms the hide timer here.
    if (nTime >= 0)
        m_nTimer = SetTimer(kHideTimer, (UINT)nTime, NULL);
    BITMAP info;
    ::GetObject(hBitmap, sizeof(info), &info);
    // Two pixels for the border, plus four for the frame of style 1; Paint offsets the bitmap by 2
    // to match.
    int nExtra = 2 + (m_nFrameStyle == 1 ? 4 : 0);
    int width = info.bmWidth + nExtra, height = info.bmHeight + nExtra;
    int left = m_bRightAnchored ? m_x - width : m_x;
    int top = m_bAbove ? m_y - height : m_y;
    SetWindowPos(NULL, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate();
    ShowWindow(SW_SHOWNA);
    UpdateWindow();
}

// ---- messages ------------------------------------------------------------------------------------------

int CTipWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CClientDC dc(this);
    // A negative height asks for that character height; size 8 at 96 dots per inch gives MulDiv(8,
    // 96, 72) = 11, so -11.
    int nHeight = m_bSizeInPoints ? -::MulDiv(m_nSize, dc.GetDeviceCaps(LOGPIXELSY), 72) : m_nSize;
    m_font.DeleteObject();
    m_font.CreateFont(nHeight, 0, 0, 0, m_nWeight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, m_strFace);
    CFont* pOld = m_font.GetSafeHandle() ? dc.SelectObject(&m_font) : NULL;
    // Widths of all 256 byte values, used by GetLineEnd for its first guess.
    dc.GetCharWidth(0, 255, m_charWidths);
    // The line height is the height of a two-character sample drawn in the tip's font.
    m_nLineHeight = dc.GetTextExtent("\xD6y", 2).cy;
    if (pOld != NULL)
        dc.SelectObject(pOld);
    return 0;
}

void CTipWnd::PaintFrame(CDC* pDC, const CRect& rect)
{
    // Style 1 draws 2-pixel dark lines on the right and bottom and white lines on the left and
    // top; style 2 draws a 3D edge; any other style draws no frame.
    if (m_nFrameStyle == 1) {
        CPen shadow(PS_SOLID, 2, RGB(0x7F, 0x7F, 0x00));
        CPen* pOld = pDC->SelectObject(&shadow);
        pDC->MoveTo(rect.right - 1, rect.top);
        pDC->LineTo(rect.right - 1, rect.bottom - 1);
        pDC->LineTo(rect.left, rect.bottom - 1);
        CPen white(PS_SOLID, 2, RGB(255, 255, 255));
        pDC->SelectObject(&white);
        pDC->MoveTo(rect.left + 1, rect.bottom - 2);
        pDC->LineTo(rect.left + 1, rect.top + 1);
        pDC->LineTo(rect.right - 2, rect.top + 1);
        pDC->SelectObject(pOld);
    } else if (m_nFrameStyle == 2) {
        pDC->Draw3dRect(&rect, RGB(0xC0, 0xC0, 0xC0), RGB(0, 0, 0));
    }
}

void CTipWnd::PaintText(CDC* pDC, const CRect& rect)
{
    CFont* pOld = m_font.GetSafeHandle() ? pDC->SelectObject(&m_font) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_crText);
    int y = m_nBorderY;
    // The same line walk and available width as in LayoutAndShow, so the painted lines match the
    // height chosen there.
    ForEachLine(m_strText, [&](const char* p, int* w) { return GetLineEnd(p, w, pDC); }, m_nWidth - 2 * m_nBorderX,
                [&](const char* p, int nLength, int) {
                    // Each line lies between the borders, one pixel further left, and is then
                    // shifted by the text offsets from SetPos.
                    CRect line(m_nBorderX - 1, y, rect.right - m_nBorderX, y + m_nLineHeight);
                    line.OffsetRect(m_nTextOffsetX, m_nTextOffsetY);
                    pDC->DrawText(p, nLength, &line, m_nFormat);
                    y += m_nLineHeight;
                });
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

void CTipWnd::OnPaint()
{
    CPaintDC dc(this);
    Paint(&dc);
}

// For WM_PRINTCLIENT the device context arrives in wParam, and the tip paints into it exactly as
// on screen.
LRESULT CTipWnd::OnPrintClient(WPARAM wParam, LPARAM)
{
    Paint(CDC::FromHandle((HDC)wParam));
    return 0;
}

void CTipWnd::Paint(CDC* pDC)
{
    CDC& dc = *pDC;
    CRect rect;
    GetClientRect(&rect);
    // The background is filled first in both cases; the frame is drawn on top of it.
    dc.FillRect(&rect, &m_brBack);
    PaintFrame(&dc, rect);
    // A bitmap replaces the text entirely.
    if (m_hBitmap != NULL) {
        CDC memDC;
        memDC.CreateCompatibleDC(&dc);
        // The bitmap is selected into a memory context for BitBlt, and the old object is put back
        // afterwards.
        HGDIOBJ hOld = ::SelectObject(memDC.m_hDC, m_hBitmap);
        BITMAP info;
        ::GetObject(m_hBitmap, sizeof(info), &info);
        int offset = m_nFrameStyle == 1 ? 2 : 0;
        dc.BitBlt(offset, offset, info.bmWidth, info.bmHeight, &memDC, 0, 0, SRCCOPY);
        ::SelectObject(memDC.m_hDC, hOld);
        return;
    }
    PaintText(&dc, rect);
}

void CTipWnd::OnTimer(UINT_PTR nIDEvent)
{
    // Any other timer id goes to the default handling.
    if (nIDEvent != kHideTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    HideTip();
}

void CTipWnd::OnSetFocus(CWnd* pOldWnd)
{
    // Focus goes straight back to the window that had it, so the tip never keeps keyboard focus.
    if (pOldWnd != NULL && ::IsWindow(pOldWnd->m_hWnd))
        ::SetFocus(pOldWnd->m_hWnd);
}

BOOL CTipWnd::OnSetCursor(CWnd*, UINT nHitTest, UINT message)
{
    if (m_pOwner != NULL && m_pOwner->GetSafeHwnd() != NULL)
        m_pOwner->PostMessage(WM_SETCURSOR, (WPARAM)m_hWnd, MAKELPARAM(nHitTest, message));
    return TRUE;
}
