// CQorDateCombo: the sunken frame and the arrow button in the non-client area, the pointer
// over the button and the drop-down calendar it opens.
#include "controls/edit/QorDateCombo.h"

// Runs twice on each frame change: on entry rgrc[0] holds the window rectangle and after the base
// call the client rectangle, so the window's origin is saved first to make the button rectangle
// window-relative, as OnNcPaint and IsPointInsideDownButton expect.
void CQorDateCombo::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    RECT rcWindow = lpncsp->rgrc[0];
    CQorEdit::OnNcCalcSize(bCalcValidRects, lpncsp);
    if (!m_bShowButton)
        return;
    m_rcComboButton = lpncsp->rgrc[0];
    ::OffsetRect(&m_rcComboButton, -rcWindow.left, -rcWindow.top);
    // The button takes m_nButtonWidth + 1 pixels at the right of the client area, and the client
    // area loses the same. Example: client right 120 and width 16 give a button from 103 to 120
    // and a client right of 103.
    m_rcComboButton.left = m_rcComboButton.right - m_nButtonWidth - 1;
    lpncsp->rgrc[0].right -= m_nButtonWidth + 1;
}

// ptClient in client coordinates (the button lies right of the client area).
int CQorDateCombo::IsPointInsideDownButton(CPoint ptClient) const
{
    if (!m_bShowButton || m_hWnd == NULL)
        return 0;
    // Both sides are compared in screen coordinates: the point from client coordinates, the button
    // from window coordinates moved by the window's origin.
    POINT pt = ptClient;
    ::ClientToScreen(m_hWnd, &pt);
    RECT rcWindow;
    ::GetWindowRect(m_hWnd, &rcWindow);
    RECT rc = m_rcComboButton;
    ::OffsetRect(&rc, rcWindow.left, rcWindow.top);
    return ::PtInRect(&rc, pt);
}

LRESULT CQorDateCombo::OnNcHitTest(CPoint point)
{
    // The point arrives in screen coordinates; eHitButton replaces the base result only over the
    // button and comes back to OnNcLButtonDown as nHitTest.
    LRESULT nHit = CQorEdit::OnNcHitTest(point);
    POINT pt = point;
    ::ScreenToClient(m_hWnd, &pt);
    if (IsPointInsideDownButton(CPoint(pt)))
        return eHitButton;
    return nHit;
}

void CQorDateCombo::OnNcPaint()
{
    CWindowDC dc(this);
    RECT rc;
    ::GetWindowRect(m_hWnd, &rc);
    ::OffsetRect(&rc, -rc.left, -rc.top);
    // A window DC draws in window coordinates, so the frame covers the whole window rectangle
    // moved to 0,0; the null brush lets Rectangle draw only the outline.
    if (Get3D()) {
        ::DrawEdge(dc.GetSafeHdc(), &rc, EDGE_SUNKEN, BF_RECT);
    } else {
        HGDIOBJ hOldBrush = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(NULL_BRUSH));
        ::Rectangle(dc.GetSafeHdc(), rc.left, rc.top, rc.right, rc.bottom);
        ::SelectObject(dc.GetSafeHdc(), hOldBrush);
    }
    DrawCombo(&dc);
}

void CQorDateCombo::DrawCombo(CDC* pDC)
{
    if (!m_bShowButton || ::IsRectEmpty(&m_rcComboButton))
        return;
    RECT rc = m_rcComboButton;
    UINT nState = DFCS_SCROLLCOMBOBOX;
    // The flat look shows only while the button is pressed and the pointer is still over it, so
    // dragging off it shows it raised.
    if (m_bComboPressed && m_bOverButton)
        nState |= DFCS_FLAT;
    ::DrawFrameControl(pDC->GetSafeHdc(), &rc, DFC_SCROLL, nState);
}

void CQorDateCombo::RedrawCombo()
{
    // Draws at once through a window DC rather than invalidating, and not at all for a hidden
    // window.
    if (m_hWnd == NULL || !::IsWindowVisible(m_hWnd))
        return;
    CWindowDC dc(this);
    DrawCombo(&dc);
}

// ---- the button and the drop-down ------------------------------------------------------------------------

void CQorDateCombo::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest == eHitButton) {
        if (m_bDropDownOpen) {
            // A press while the calendar is open closes it.
            DestroyDropDown();
            m_bDropDownOpen = false;
        } else {
            // The pressed look is drawn before the drop-down opens, and capture is taken so that
            // the release reaches OnLButtonUp even off the field.
            m_bComboPressed = true;
            m_bOverButton = true;
            RedrawCombo();
            DropDownKalender();
            ::SetCapture(m_hWnd);
        }
    }
    CQorEdit::OnNcLButtonDown(nHitTest, point);
}

void CQorDateCombo::DropDownKalender()
{
    m_bDropDownOpen = true;
    CKalenderDropDownDlg* pDropDown = new CKalenderDropDownDlg(this);
    CDate dValue;
    GetValue(&dValue, 1);
    pDropDown->m_cdatDate = dValue;
    // The range is set class-wide on CKalenderDlg, so it must be set before each drop-down is
    // made.
    CKalenderDlg::SetMinMaxDate(m_dMin, m_dMax);
    // A drop-down whose window could not be made has deleted itself.
    if (pDropDown->CreateWithoutCaption(this)) {
        m_pDropDown = pDropDown;
        m_hDropDown = pDropDown->m_hWnd;
    }
}

void CQorDateCombo::DestroyDropDown()
{
    // The members are cleared before the window goes, since the object dies with it; a handle that
    // is already gone is skipped.
    HWND hDropDown = m_hDropDown;
    m_pDropDown = NULL;
    m_hDropDown = NULL;
    if (hDropDown != NULL && ::IsWindow(hDropDown))
        ::DestroyWindow(hDropDown);
}

// Taken when the drop-down reports that it closed, once the field has the focus again.
void CQorDateCombo::SetKalenderDate(const CDate& date)
{
    m_dChosen = date;
}

void CQorDateCombo::OnKalenderClose(int how)
{
    ::SetFocus(m_hWnd);
    m_pDropDown = NULL;
    m_hDropDown = NULL;
    // When activation was lost because the button was pressed, the flag stays set, so the press
    // that follows reaches OnNcLButtonDown as a close and does not open the calendar again.
    if (how == -1) {
        POINT pt;
        ::GetCursorPos(&pt);
        ::ScreenToClient(m_hWnd, &pt);
        // A press on the button closed it: that press must not open it again.
        if (!IsPointInsideDownButton(CPoint(pt)))
            m_bDropDownOpen = false;
        return;
    }
    // The date was stored beforehand by SetKalenderDate; a cancel only clears the flag.
    if (how == 1)
        TakeCalendarDate(m_dChosen);
    m_bDropDownOpen = false;
}

// ---- pointer --------------------------------------------------------------------------------------------

void CQorDateCombo::OnMouseMove(UINT nFlags, CPoint point)
{
    // Over the button the base never sees the move; redraws happen only when the hover state
    // changes.
    if (m_bShowButton && IsPointInsideDownButton(point)) {
        if (!m_bOverButton) {
            m_bOverButton = true;
            RedrawCombo();
        }
        return;
    }
    if (m_bOverButton) {
        m_bOverButton = false;
        RedrawCombo();
    }
    CQorEdit::OnMouseMove(nFlags, point);
}

void CQorDateCombo::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bShowButton && m_bComboPressed) {
        m_bComboPressed = false;
        RedrawCombo();
        // ReleaseCapture sends WM_CAPTURECHANGED at once; the flag keeps OnCaptureChanged from
        // clearing m_bDropDownOpen, so the drop-down opened by this press stays open.
        m_bReleasedByControl = true;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        m_bReleasedByControl = false;
    }
    if (IsPointInsideDownButton(point))
        return;
    CQorEdit::OnLButtonUp(nFlags, point);
}

void CQorDateCombo::OnCaptureChanged(CWnd* pWnd)
{
    if (m_bShowButton) {
        if (m_bComboPressed) {
            m_bComboPressed = false;
            RedrawCombo();
        }
        // Capture lost any other way means the drop-down counts as closed.
        if (!m_bReleasedByControl)
            m_bDropDownOpen = false;
        m_bReleasedByControl = false;
    }
    CQorEdit::OnCaptureChanged(pWnd);
}
