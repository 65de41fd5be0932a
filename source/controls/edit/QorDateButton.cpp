// CQorDateBase: the drop-down button right of the client area (behaviour bit 4). It takes a
// scroll bar's width of the non-client area, answers as border to hit tests, is drawn as a
// combo box's drop-down part (or the classic scroll-down frame control), follows the
// pointer and opens the calendar when pressed.
#include "controls/edit/QorDateBase.h"

namespace {
// Part and state ids for DrawThemeBackground on the COMBOBOX theme; DrawDropButton picks pressed
// over hot and hot over normal.
const int kPartDropDown = 1; // CP_DROPDOWNBUTTON
const int kButtonNormal = 1;
const int kButtonHot = 2;
const int kButtonPressed = 3;

// The offset of the client area's origin inside the window rectangle.
POINT ClientOrigin(HWND hWnd)
{
    // GetWindowDC draws from the window's top-left corner, while the button rectangles are in
    // client coordinates; this offset bridges the two (a 2-pixel client edge gives 2, 2).
    RECT rcWindow;
    ::GetWindowRect(hWnd, &rcWindow);
    POINT pt = {0, 0};
    ::ClientToScreen(hWnd, &pt);
    POINT offset = {pt.x - rcWindow.left, pt.y - rcWindow.top};
    return offset;
}
}

void CQorDateBase::InitTheme()
{
    // The handle is opened only once and only for a themed, existing window; FinalizeTheme must
    // clear it before a new theme can be opened.
    if (m_hTheme == NULL && m_hWnd != NULL && m_theme.IsThemed())
        m_hTheme = m_theme.OpenThemeData(m_hWnd, "COMBOBOX");
}

void CQorDateBase::FinalizeTheme()
{
    if (m_hTheme != NULL)
        m_theme.CloseThemeData(m_hTheme);
    m_hTheme = NULL;
}

void CQorDateBase::RecalcArrowButtonRectangles(int bFrameChanged)
{
    if (m_hWnd == NULL)
        return;
    // SWP_FRAMECHANGED sends WM_NCCALCSIZE again, so OnNcCalcSize adds or removes the button's
    // strip before the client rectangle is read below.
    if (bFrameChanged)
        ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    ::SetRectEmpty(&m_rcButton);
    ::SetRectEmpty(&m_rcButtonHit);
    if (!HasDropButton())
        return;
    InitTheme();
    RECT rcClient;
    ::GetClientRect(m_hWnd, &rcClient);
    m_rcButton = rcClient;
    // The button sits just right of the client area, in the strip OnNcCalcSize cut off: client
    // right 100 and a scroll-bar width of 17 give 100 to 117.
    m_rcButton.left = rcClient.right;
    m_rcButton.right = rcClient.right + ::GetSystemMetrics(SM_CXVSCROLL);
    // With a theme, the button grows by one pixel upward, to the right and downward.
    if (m_hTheme != NULL) {
        m_rcButton.top -= 1;
        m_rcButton.right += 1;
        m_rcButton.bottom += 1;
    }
    RECT rcWindow;
    ::GetWindowRect(m_hWnd, &rcWindow);
    ::MapWindowPoints(NULL, m_hWnd, (POINT*)&rcWindow, 2);
    m_rcButtonHit = rcWindow;
    m_rcButtonHit.left = m_rcButton.left;
    DrawDropButton();
}

int CQorDateBase::OnDropButton(CPoint ptScreen) const
{
    if (!HasDropButton() || ::IsRectEmpty(&m_rcButtonHit))
        return 0;
    POINT pt = ptScreen;
    ::ScreenToClient(m_hWnd, &pt);
    return ::PtInRect(&m_rcButtonHit, pt);
}

void CQorDateBase::DrawDropButton()
{
    if (!HasDropButton() || ::IsRectEmpty(&m_rcButton) || !::IsWindowVisible(m_hWnd))
        return;
    POINT origin = ClientOrigin(m_hWnd);
    RECT rc = m_rcButton;
    ::OffsetRect(&rc, origin.x, origin.y);
    HDC hDC = ::GetWindowDC(m_hWnd);
    if (m_hTheme != NULL) {
        int nState = m_bButtonPressed ? kButtonPressed : (m_bButtonHot ? kButtonHot : kButtonNormal);
        m_theme.DrawThemeBackground(m_hTheme, hDC, kPartDropDown, nState, &rc, NULL);
    } else {
        UINT nFlags = DFCS_SCROLLDOWN;
        if (m_bButtonPressed)
            nFlags |= DFCS_FLAT | DFCS_PUSHED;
        else if (m_bButtonHot)
            nFlags |= DFCS_HOT;
        ::DrawFrameControl(hDC, &rc, DFC_SCROLL, nFlags);
    }
    ::ReleaseDC(m_hWnd, hDC);
}

void CQorDateBase::SetButtonHot(int bHot)
{
    if ((m_bButtonHot != 0) == (bHot != 0))
        return;
    m_bButtonHot = bHot ? 1 : 0;
    DrawDropButton();
}

// ---- messages -------------------------------------------------------------------------------------------

int CQorDateBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    int nResult = CQorEdit::OnCreate(lpCreateStruct);
    // The frame only needs recalculating when the button takes a strip.
    RecalcArrowButtonRectangles(HasDropButton());
    return nResult;
}

void CQorDateBase::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CQorEdit::OnNcCalcSize(bCalcValidRects, lpncsp);
    if (HasDropButton())
        lpncsp->rgrc[0].right -= ::GetSystemMetrics(SM_CXVSCROLL);
}

LRESULT CQorDateBase::OnNcHitTest(CPoint point)
{
    // HTBORDER keeps the button out of the edit's client handling; presses on it come to
    // OnNcLButtonDown.
    if (OnDropButton(point))
        return HTBORDER;
    return CQorEdit::OnNcHitTest(point);
}

void CQorDateBase::OnNcPaint()
{
    // The standard frame is drawn first and the button over it; the theme is opened here too, as
    // painting can come before it is open.
    Default();
    InitTheme();
    DrawDropButton();
}

void CQorDateBase::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (!OnDropButton(point)) {
        CQorEdit::OnNcLButtonDown(nHitTest, point);
        return;
    }
    // Capture sends the release to OnLButtonUp, which clears the pressed look drawn here before
    // the calendar runs.
    m_bButtonHot = 1;
    m_bButtonPressed = 1;
    DrawDropButton();
    ::SetFocus(m_hWnd);
    ::SetCapture(m_hWnd);
    OnSelectDate();
}

void CQorDateBase::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    int bOver = OnDropButton(point);
    // Leave tracking is asked for once per entry; OnNcMouseLeave clears the flag, and a failed
    // request is tried again on the next move.
    if (bOver && !m_bLeaveTracking) {
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE | TME_NONCLIENT, m_hWnd, 0};
        m_bLeaveTracking = ::TrackMouseEvent(&track) ? 1 : 0;
    }
    SetButtonHot(bOver);
    CQorEdit::OnNcMouseMove(nHitTest, point);
}

void CQorDateBase::OnNcMouseLeave()
{
    m_bLeaveTracking = 0;
    SetButtonHot(0);
    CQorEdit::OnNcMouseLeave();
}

void CQorDateBase::OnMouseMove(UINT nFlags, CPoint point)
{
    // While the mouse is captured, points outside the client area arrive here as well; over the
    // button, the move is not passed on to the edit.
    if (HasDropButton() && ::PtInRect(&m_rcButton, point)) {
        SetButtonHot(1);
        return;
    }
    SetButtonHot(0);
    CQorEdit::OnMouseMove(nFlags, point);
}

// The release after the press on the button (the calendar has opened or closed by now).
void CQorDateBase::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bButtonPressed) {
        m_bButtonPressed = 0;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        DrawDropButton();
    }
    CQorEdit::OnLButtonUp(nFlags, point);
}

void CQorDateBase::OnSize(UINT nType, int cx, int cy)
{
    CQorEdit::OnSize(nType, cx, cy);
    // Resizing moves the client's right edge; the strip's width stays, so no frame change is
    // needed.
    RecalcArrowButtonRectangles(0);
}

void CQorDateBase::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    CQorEdit::OnStyleChanged(nStyleType, lpStyleStruct);
    // Switching WS_VSCROLL on or off changes the non-client area, so the frame is recalculated.
    if (nStyleType == GWL_STYLE && ((lpStyleStruct->styleOld ^ lpStyleStruct->styleNew) & WS_VSCROLL))
        RecalcArrowButtonRectangles(1);
}

void CQorDateBase::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CQorEdit::OnSettingChange(uFlags, lpszSection);
    // Setting changes can alter SM_CXVSCROLL, the strip's width.
    RecalcArrowButtonRectangles(1);
}

LRESULT CQorDateBase::OnThemeChanged()
{
    // The old theme handle is closed and cleared, so InitTheme opens one for the new theme.
    FinalizeTheme();
    InitTheme();
    RecalcArrowButtonRectangles(1);
    return 0;
}
