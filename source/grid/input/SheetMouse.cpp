// CQorSheet: the mouse: click selection, cycle, check, list and push-button cells, the click
// notices, and selecting by dragging with automatic scrolling.
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"
#include "grid/paint/SheetPlace.h"

using SheetPlace::BitmapSize;
using SheetPlace::PlaceBitmap;

namespace {
const UINT_PTR kAutoScrollTimer = 1;
const UINT kAutoScrollMs = 100;
// A press this far left of a drop-down button still opens the list.
const int kDropDownSlack = 3;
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

HBITMAP CQorSheet::hShownBitmap(const QGS_CELLDATA& cell) const
{
    if (cell.iButtonStyle || cell.format.iType == SS_TYPE_CHECK || (cell.bMissing && cell.bHideBitmapIfMissing))
        return NULL;
    if (cell.iCycleList > 0 && m_labels.Exists(cell.iCycleList)) {
        int index = m_labels.FindValue(cell.iCycleList, cell.lCycleValue);
        if (index >= 0) {
            const QGS_LABEL& label = m_labels.Item(cell.iCycleList, index);
            return cell.bEditable ? label.hBitmapEdit : label.hBitmapView;
        }
    }
    return cell.hBitmap;
}

// The part of a cell under a client point, placed as the painting places it.
int CQorSheet::iCellPartAt(long col, long row, CPoint point)
{
    CRect rect;
    if (!bCellRect(col, row, rect))
        return kPartNone;
    const QGS_CELLDATA& cell = m_cells.Attr(col, lRowPos(row));
    bool header = col == 0 || row == 0;
    CRect face(rect.left, rect.top, rect.right - 1, rect.bottom - 1);
    bool list = cell.format.iType == SS_TYPE_LIST && !header;
    long buttonWidth = lListButtonWidth();
    CRect area = face;
    if (list)
        area.right -= buttonWidth;
    HBITMAP bitmap = hShownBitmap(cell);
    if (bitmap && PlaceBitmap(bitmap, area, cell.iHorzPlace, cell.iVertPlace).PtInRect(point))
        return kPartBitmap;
    if (cell.bEditable && cell.iCycleList != 0 && !bitmap) {
        long width = cell.iCycleWidth * m_lCharWidth / 10;
        bool onLabel = cell.iHorzPlace == 1 ? point.x < face.left + width
                                            : (cell.iHorzPlace == 3 ? point.x >= face.right - width : true);
        return onLabel ? kPartCycleLabel : kPartNone;
    }
    if (list && point.x >= face.right - buttonWidth - kDropDownSlack)
        return kPartDropDown;
    if (cell.bEditable && cell.format.iType == SS_TYPE_CHECK && !header) {
        short align = cell.format.iAlign & 0x0F;
        CRect box(face.left + 1, face.top, face.right - 1, face.bottom);
        CRect placed = PlaceBitmap(m_hbmCheck[0], box, align == 1 ? 1 : (align == 3 ? 3 : 2), 2);
        if (point.x >= placed.left && point.x < placed.right)
            return kPartCheck;
    }
    return kPartNone;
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
        targetRow = m_bound.lCursor;
        if (m_iHeaderClick & 0x10) {
            targetRow = 1;
            extRows = lLastRow() - 1;
        }
    }
    m_bMousePress = 1;
    vMoveCursor(targetCol, targetRow, extCols, extRows, row == 0);
    m_bMousePress = 0;
}

// A press on a cell: its bitmap, cycle label, drop-down button or check box takes it, or the
// host hears of the click.
void CQorSheet::vCellPress(long col, long row, CPoint point, UINT nFlags)
{
    int part = iCellPartAt(col, row, point);
    if (part == kPartBitmap || part == kPartCycleLabel) {
        ::ReleaseCapture();
        m_bCellClickHandled = 1;
        if (bCellEditable(col, row) && m_cells.Attr(col, lRowPos(row)).iCycleList != 0) {
            vCycleCell(col, row);
            lSendCellNotice(WM_SS_CELLCHANGE, col, row, 1, 1, (long)nFlags);
        } else {
            vPostButton(col, row);
        }
        return;
    }
    if (part == kPartDropDown) {
        ::ReleaseCapture();
        if (bCursorToEditCell(col, row))
            SendMessage(WM_KEYDOWN, VK_F2, 0);
        return;
    }
    if (part == kPartCheck) {
        bStepCell(col, row);
        lSendCellNotice(WM_SS_CELLCHANGE, col, row, 1, 1, (long)nFlags);
        return;
    }
    lSendCellNotice(WM_SS_LCLICKED, col, row, point.x, point.y, (long)nFlags, true);
    if (m_iListBoxMode)
        ::SendMessageA(hHost(), WM_COMMAND, MAKEWPARAM(m_nId, 1), (LPARAM)m_hWnd);
    SS_CELLNOTIFY notify = {col, row, point.x, point.y, (long)nFlags};
    ::SendMessageA(m_hWnd, WM_SS_LCLICKED, m_nId, (LPARAM)&notify);
}

// The cursor goes to an editable cell that the mouse opens: a press without click selection
// has not moved it, and in row mode it stands in the base column. False when the cell is
// read-only or the host kept the cursor where it was.
bool CQorSheet::bCursorToEditCell(long col, long row)
{
    if (!bCellEditable(col, row))
        return false;
    if (m_bound.lCursor == row)
        m_lCursorCol = col;
    else
        vMoveCursor(col, row, 0, 0, 0);
    return m_lCursorCol == col && m_bound.lCursor == row;
}

void CQorSheet::OnLButtonDown(UINT nFlags, CPoint point)
{
    vSetMouseKeys(nFlags);
    m_bCellClickHandled = 0;
    if (::GetCapture() != m_hWnd)
        vHover(point);
    long col = -1, row = -1;
    bool onCell = bCellAtPoint(point, col, row);
    long sortCol = lHeaderSortCol(point);
    m_iDragMode = kDragNone;
    if (m_bOnColBorder) {
        m_iDragMode = kDragColSize;
    } else if (m_bOnRowBorder) {
        m_iDragMode = kDragRowSize;
    } else if (m_bOnButton) {
        m_iDragMode = kDragButton;
    } else if (sortCol >= 1) {
        vHeaderClickSort(sortCol);
        return;
    } else if (iSelMode() != 0 && onCell) {
        m_iDragMode = kDragSelect;
    }
    SetCapture();
    if (m_iDragMode == kDragSelect || m_iDragMode == kDragButton) {
        vSelectPress(col, row);
        if (m_iDragMode == kDragButton) {
            vShowButtonPressed(point);
            return;
        }
    }
    if (m_iDragMode == kDragColSize || m_iDragMode == kDragRowSize) {
        m_lResizeLine = -1;
        vDragResizeLine(point);
        return;
    }
    if (onCell)
        vCellPress(col, row, point, nFlags);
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
    if (m_iDragMode == kDragColSize || m_iDragMode == kDragRowSize) {
        vFinishResize(point);
    } else if (m_iDragMode == kDragButton && m_bButtonPressed) {
        m_bButtonPressed = 0;
        vInvalidateCell(m_lButtonCol, m_lButtonRow);
        vPostButton(m_lButtonCol, m_lButtonRow);
    }
    m_iDragMode = kDragNone;
    vStopAutoScroll();
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    UpdateWindow();
    vMouseMove(0, point);
    long col = -1, row = -1;
    if (bCellAtPoint(point, col, row))
        lSendCellNotice(WM_SS_LBUTTONUP, col, row, point.x, point.y, (long)nFlags);
    vColumnsLaidOut();
}

void CQorSheet::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_bCellClickHandled) {
        OnLButtonDown(nFlags, point);
        return;
    }
    long col = -1, row = -1;
    bool onCell = bCellAtPoint(point, col, row);
    if (onCell && col >= 1 && row >= 1 && bCellEditable(col, row)) {
        if (bCursorToEditCell(col, row))
            PostMessage(WM_KEYDOWN, VK_F2, 0);
        return;
    }
    long border = lColBorderAt(point);
    if (border >= 0 && border != m_lVarCol)
        vFitColumn(border);
    if (onCell)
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
    vMouseMove(MK_LBUTTON, m_ptLastMouse);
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
    long endCol = m_lCursorCol + m_lSelExtentCol, endRow = m_bound.lCursor + m_lSelExtentRow;
    if (mode == kSelRow)
        col = endCol = m_lCursorCol;
    if (mode == kSelCol)
        row = endRow = m_bound.lCursor;
    if (mode == kSelRow)
        endRow = m_bound.lCursor;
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
    if (bHistoryListShown())
        return;
    vMouseMove(nFlags, point);
}

void CQorSheet::vMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bLeaveTracked) {
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, m_hWnd, 0};
        m_bLeaveTracked = ::TrackMouseEvent(&track) ? 1 : 0;
    }
    long col = -1, row = -1;
    if (bCellAtPoint(point, col, row) &&
        lSendCellNotice(WM_SS_MOUSEMOVE, col, row, point.x, point.y, (long)nFlags, true) != 0)
        return;
    bool captured = ::GetCapture() == m_hWnd;
    // The system also sends moves of its own at the cursor's place (after a window moved
    // under it); a select drag follows only the moves made with the button held.
    if (m_iDragMode == kDragSelect && captured && !(nFlags & MK_LBUTTON))
        return;
    m_ptLastMouse = point;
    if (m_iDragMode == kDragSelect && captured)
        vAutoScroll(point);
    if ((nFlags & MK_LBUTTON) && captured) {
        if (m_iDragMode == kDragSelect)
            vDragSelect(point);
        else if (m_iDragMode == kDragButton)
            vShowButtonPressed(point);
        else if (m_iDragMode == kDragColSize || m_iDragMode == kDragRowSize)
            vDragResizeLine(point);
        return;
    }
    vHover(point);
}
