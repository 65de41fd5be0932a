// CQorSheet: the mouse: click selection, cycle, check and push-button cells, the click
// notices, and selecting by dragging with automatic scrolling.
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"

namespace {
const UINT_PTR kAutoScrollTimer = 1;
const UINT kAutoScrollMs = 100;
const int kCheckBoxSize = 13;

// The horizontal extent of a check box drawn in rect with the cell's alignment.
bool InCheckBox(const CRect& rect, short align, long x)
{
    long left;
    switch (align & 0x0F) {
    case SS_ALIGN_LEFT:
        left = rect.left + 2;
        break;
    case SS_ALIGN_RIGHT:
        left = rect.right - 2 - kCheckBoxSize;
        break;
    default:
        left = rect.left + (rect.Width() - kCheckBoxSize) / 2;
        break;
    }
    return x >= left && x < left + kCheckBoxSize;
}
}

void CQorSheet::vSetMouseKeys(UINT nFlags)
{
    m_bShiftDown = (nFlags & MK_SHIFT) != 0;
    m_bCtrlDown = (nFlags & MK_CONTROL) != 0;
}

bool CQorSheet::bButtonCell(long col, long row)
{
    if (col < 1 || col > m_lMaxCol || row < 1 || row > lLastRow())
        return false;
    const QGS_CELLDATA& cell = m_cells.Attr(col, lRowPos(row));
    return cell.iButtonStyle != 0 && cell.wButtonId != 0;
}

void CQorSheet::vPostButton(long col, long row)
{
    short id = (short)m_cells.Attr(col, lRowPos(row)).wButtonId;
    if (id >= 0)
        vPostToParentAndSelf(WM_SS_BUTTON, (WORD)id);
}

// Selection by a press (or a drag) on (col, row): the header column selects whole rows with
// header flag 0x20, the header row whole columns with 0x10; a press on the header row is quiet.
void CQorSheet::vSelectPress(long col, long row)
{
    short mode = iSelMode();
    long targetCol = mode == kSelRow ? lGetBaseCol() : col;
    long targetRow = mode == kSelCol ? lGetBaseRow() : row;
    long extCols = 0, extRows = 0;
    if (col == 0) {
        targetCol = m_lCursorCol;
        if (m_iHeaderClick & 0x20) {
            targetCol = 1;
            extCols = m_lMaxCol - 1;
        }
    }
    if (row == 0) {
        targetRow = m_lCursorRow;
        if (m_iHeaderClick & 0x10) {
            targetRow = 1;
            extRows = lLastRow() - 1;
        }
    }
    m_bMousePress = 1;
    vMoveCursor(targetCol, targetRow, extCols, extRows, row == 0);
    m_bMousePress = 0;
}

bool CQorSheet::bCellPress(long col, long row, CPoint point, UINT nFlags)
{
    QGS_CELLDATA cell = Cell(col, lRowPos(row));
    CRect rect;
    if (!bCellRect(col, row, rect))
        return false;
    bool editable = cell.bEditable != 0;
    bool bitmapShown = cell.hBitmap && !cell.iButtonStyle && !(cell.bHideBitmapIfMissing && cell.bMissing);
    if (bitmapShown || (editable && cell.iCycleList != 0)) {
        bool onPart = true;
        if (!bitmapShown && cell.iHorzPlace != 2) {
            long width = cell.iCycleWidth * rect.Height() / 20;
            onPart = cell.iHorzPlace == 3 ? point.x >= rect.right - width : point.x < rect.left + width;
        }
        if (!onPart)
            return false;
        ::ReleaseCapture();
        m_bCellClickHandled = 1;
        if (editable && cell.iCycleList != 0) {
            vCycleCell(col, row);
            lSendCellNotice(WM_SS_CELLCHANGE, col, row, 1, 1, (long)nFlags);
        } else {
            vPostButton(col, row);
        }
        return true;
    }
    if (editable && cell.format.iType == SS_TYPE_CHECK && InCheckBox(rect, cell.format.iAlign, point.x)) {
        bStepCell(col, row);
        lSendCellNotice(WM_SS_CELLCHANGE, col, row, 1, 1, (long)nFlags);
        return true;
    }
    return false;
}

void CQorSheet::OnLButtonDown(UINT nFlags, CPoint point)
{
    vSetMouseKeys(nFlags);
    m_bCellClickHandled = 0;
    long col = -1, row = -1;
    bool onCell = bCellAtPoint(point, col, row);
    m_iDragMode = kDragNone;
    if (m_bOnColBorder)
        m_iDragMode = kDragColSize;
    else if (m_bOnRowBorder)
        m_iDragMode = kDragRowSize;
    else if (m_bOnButton)
        m_iDragMode = kDragButton;
    else if (iSelMode() != 0 && onCell)
        m_iDragMode = kDragSelect;
    SetCapture();
    if (m_iDragMode == kDragSelect || m_iDragMode == kDragButton) {
        vSelectPress(col, row);
        if (m_iDragMode == kDragButton) {
            vShowButtonPressed(point);
            return;
        }
    }
    if (!onCell || col < 1 || row < 1 || m_iDragMode == kDragColSize || m_iDragMode == kDragRowSize)
        return;
    if (bCellPress(col, row, point, nFlags))
        return;
    lSendCellNotice(WM_SS_LCLICKED, col, row, point.x, point.y, (long)nFlags, true);
    if (m_iListBoxMode)
        ::SendMessageA(hHost(), WM_COMMAND, MAKEWPARAM(m_nId, 1), (LPARAM)m_hWnd);
    SS_CELLNOTIFY notify = {col, row, point.x, point.y, (long)nFlags};
    ::SendMessageA(m_hWnd, WM_SS_LCLICKED, m_nId, (LPARAM)&notify);
}

void CQorSheet::vShowButtonPressed(CPoint point)
{
    long col = -1, row = -1;
    bool over = bCellAtPoint(point, col, row) && col == m_lButtonCol && row == m_lButtonRow;
    if (over != (m_bButtonPressed != 0)) {
        m_bButtonPressed = over;
        vInvalidateCell(m_lButtonCol, m_lButtonRow);
    }
}

void CQorSheet::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_iDragMode == kDragButton && m_bButtonPressed) {
        m_bButtonPressed = 0;
        vInvalidateCell(m_lButtonCol, m_lButtonRow);
        vPostButton(m_lButtonCol, m_lButtonRow);
    }
    m_iDragMode = kDragNone;
    vStopAutoScroll();
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (m_hWnd)
        UpdateWindow();
    OnMouseMove(0, point);
    long col = -1, row = -1;
    if (bCellAtPoint(point, col, row))
        lSendCellNotice(WM_SS_LBUTTONUP, col, row, point.x, point.y, (long)nFlags);
}

void CQorSheet::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_bCellClickHandled) {
        OnLButtonDown(nFlags, point);
        return;
    }
    long col = -1, row = -1;
    if (!bCellAtPoint(point, col, row))
        return;
    if (col >= 1 && row >= 1 && bCellEditable(col, row)) {
        PostMessage(WM_KEYDOWN, VK_F2, 0);
        return;
    }
    lSendCellNotice(WM_SS_DBLCLICKED, col, row, point.x, point.y, (long)nFlags);
}

void CQorSheet::OnRButtonDown(UINT nFlags, CPoint point)
{
    long col = -1, row = -1;
    if (bCellAtPoint(point, col, row))
        lSendCellNotice(WM_SS_RCLICKED, col, row, point.x, point.y, (long)nFlags);
}

void CQorSheet::OnRButtonUp(UINT nFlags, CPoint point)
{
    long col = -1, row = -1;
    if (bCellAtPoint(point, col, row))
        lSendCellNotice(WM_SS_RBUTTONUP, col, row, point.x, point.y, (long)nFlags);
}

// Dragging outside the client area scrolls one step towards the point (posted while no timer
// runs) and keeps the timer going; the point is pulled back inside.
void CQorSheet::vAutoScroll(CPoint& point)
{
    CRect client;
    ::GetClientRect(m_hWnd, &client);
    bool outside = !client.PtInRect(point);
    if (outside && m_nAutoScrollTimer == 0) {
        if (point.y >= client.bottom)
            PostMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        else if (point.y < client.top)
            PostMessage(WM_VSCROLL, SB_LINEUP, 0);
        if (point.x >= client.right)
            PostMessage(WM_HSCROLL, SB_LINERIGHT, 0);
        else if (point.x < client.left)
            PostMessage(WM_HSCROLL, SB_LINELEFT, 0);
        m_nAutoScrollTimer = SetTimer(kAutoScrollTimer, kAutoScrollMs, NULL);
    } else if (!outside) {
        vStopAutoScroll();
    }
    point.x = point.x < client.left ? client.left : (point.x >= client.right ? client.right - 1 : point.x);
    point.y = point.y < client.top ? client.top : (point.y >= client.bottom ? client.bottom - 1 : point.y);
}

void CQorSheet::vStopAutoScroll()
{
    if (m_nAutoScrollTimer && m_hWnd)
        KillTimer(m_nAutoScrollTimer);
    m_nAutoScrollTimer = 0;
}

void CQorSheet::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kAutoScrollTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    vStopAutoScroll();
    OnMouseMove(MK_LBUTTON, m_ptLastMouse);
}

void CQorSheet::vDragSelect(CPoint point)
{
    if (!(m_iMultiSelect & kMultiDrag))
        return;
    long col = -1, row = -1;
    if (!bCellAtPoint(point, col, row) || col < 0 || row < 1)
        return;
    short mode = iSelMode();
    if (col < 1)
        col = 1;
    long endCol = m_lCursorCol + m_lSelExtentCol, endRow = m_lCursorRow + m_lSelExtentRow;
    if (mode == kSelRow)
        col = endCol = m_lCursorCol;
    if (mode == kSelCol)
        row = endRow = m_lCursorRow;
    if (mode == kSelRow)
        endRow = m_lCursorRow;
    if (col == endCol && row == endRow)
        return;
    short shift = m_bShiftDown;
    m_bShiftDown = 1;
    m_bMousePress = 1;
    vMoveCursor(col, row, 0, 0, 0);
    m_bMousePress = 0;
    m_bShiftDown = shift;
}

void CQorSheet::OnMouseMove(UINT nFlags, CPoint point)
{
    Default();
    if (!m_bLeaveTracked) {
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, m_hWnd, 0};
        m_bLeaveTracked = ::TrackMouseEvent(&track) ? 1 : 0;
    }
    long col = -1, row = -1;
    if (bCellAtPoint(point, col, row) &&
        lSendCellNotice(WM_SS_MOUSEMOVE, col, row, point.x, point.y, (long)nFlags, true) != 0)
        return;
    m_ptLastMouse = point;
    bool captured = ::GetCapture() == m_hWnd;
    if (m_iDragMode == kDragSelect && captured)
        vAutoScroll(point);
    if ((nFlags & MK_LBUTTON) && captured) {
        if (m_iDragMode == kDragSelect)
            vDragSelect(point);
        else if (m_iDragMode == kDragButton)
            vShowButtonPressed(point);
        return;
    }
    m_bOnButton = bCellAtPoint(point, col, row) && bButtonCell(col, row);
    if (m_bOnButton) {
        m_lButtonCol = col;
        m_lButtonRow = row;
    }
    ::SetCursor(::LoadCursorA(NULL, MAKEINTRESOURCEA(32512)));
}
