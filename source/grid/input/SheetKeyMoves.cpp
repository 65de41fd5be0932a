// CQorSheet: what the keys do: the key-down dispatch, Page Up/Down, Home/End, arrows, Space
// and Delete, Ctrl+C (Ctrl+Insert) and Ctrl+F6, key-up and Shift/Ctrl tracking.
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"
#include <algorithm>
#include <climits>

// With Shift held the moving end is the cursor plus the extent, e.g. cursor column 3 and extent -2
// give column 1; without Shift it is the cursor itself.
void CQorSheet::vMovingEnd(long& col, long& row) const
{
    col = m_lCursorCol + (m_bShiftDown ? m_lSelExtentCol : 0);
    row = m_bound.lCursor + (m_bShiftDown ? m_lSelExtentRow : 0);
}

// Alt combinations arrive as system keys; they go through the same dispatch so that Alt+Down
// reaches the list drop-down.
void CQorSheet::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    OnKeyDown(nChar, nRepCnt, nFlags);
}

void CQorSheet::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!bTakePacketChar(nChar))
        CWnd::OnChar(nChar, nRepCnt, nFlags);
}

// The character of an on-screen keyboard's packet key does what the key that types it does: a
// blank is the space bar, a character a key opens the editor with opens it and is typed there
// (a blank opened the editor and Return emptied the cell). Whether the character was taken so.
bool CQorSheet::bTakePacketChar(UINT nChar)
{
    if (!m_bPacketCharDue)
        return false;
    m_bPacketCharDue = 0;
    // A blank takes the full Space path of OnKeyDown, marks and check cells included.
    if (nChar == ' ') {
        OnKeyDown(VK_SPACE, 1, 0);
        return true;
    }
    // Control characters, an open editor or an editor that does not open on a packet key leave the
    // character to the default handling.
    if (m_pEdit != NULL || nChar < ' ' || !bOpensEditor(VK_PACKET))
        return false;
    // Moving onto the cursor's own cell with zero extents collapses a cell selection and sends the
    // cursor notices before the editor opens.
    vMoveCursor(m_lCursorCol, m_bound.lCursor, 0, 0, 0);
    vOpenEdit(VK_PACKET);
    if (m_pEdit != NULL)
        m_pEdit->SendMessage(WM_CHAR, nChar, 1);
    return true;
}

void CQorSheet::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Any other key-down cancels a pending packet character, so only the WM_CHAR that follows the
    // packet key itself is taken.
    m_bPacketCharDue = 0;
    // The host, then the grid itself, may swallow the key through WM_SS_KEYDOWN; Escape is always
    // swallowed and posted on to the host.
    if (bKeySwallowed(nChar))
        return;
    bool ctrl = m_bCtrlDown != 0;
    if (ctrl && (nChar == VK_INSERT || nChar == 'C' || nChar == VK_NUMPAD7)) {
        bCopySelection();
        return;
    }
    if (ctrl && nChar == VK_F6)
        ExportToExcel(NULL);   // and the key goes on as any other
    switch (nChar) {
    case VK_RETURN:
        // Marks the Return as handled so its key-up does not send a second key-down.
        m_bReturnHandled = 1;
        vKeyReturn();
        return;
    case VK_TAB:
        vKeyTab(m_bShiftDown != 0);
        return;
    case VK_SHIFT:
        m_bShiftDown = 1;
        return;
    case VK_CONTROL:
        m_bCtrlDown = 1;
        return;
    case VK_SPACE:
        vKeySpace();
        return;
    case VK_PRIOR:
    case VK_NEXT:
        vKeyPage(nChar == VK_NEXT);
        return;
    case VK_HOME:
    case VK_END:
        vKeyHomeEnd(nChar == VK_END);
        return;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        // Alt shows either in the key flags of a system key or in the live Alt state; F2 is posted
        // so the list drops after this key is done.
        if (nChar == VK_DOWN && ((nFlags & KF_ALTDOWN) || ::GetKeyState(VK_MENU) < 0) &&
            Cell(m_lCursorCol, lRowPos(m_bound.lCursor)).format.iType == SS_TYPE_LIST) {
            PostMessage(WM_KEYDOWN, VK_F2, 0);   // Alt+Down drops the list
            return;
        }
        vKeyArrow(nChar);
        return;
    case VK_DELETE:
        // Ctrl+Delete does not clear; it goes on to the editor check like any other key.
        if (!ctrl) {
            vKeyDelete();
            return;
        }
        break;
    case VK_PACKET:
        m_bPacketCharDue = 1;   // its character decides (bTakePacketChar)
        return;
    default:
        break;
    }
    if (bOpensEditor(nChar)) {
        vMoveCursor(m_lCursorCol, m_bound.lCursor, 0, 0, 0);
        // F4 opens the editor the way F2 does.
        vOpenEdit(nChar == VK_F4 ? VK_F2 : nChar);
        return;
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CQorSheet::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Drops the first key-up after the focus arrived with Return held.
    if (m_bReturnAtFocus) {
        m_bReturnAtFocus = 0;
        return;
    }
    switch (nChar) {
    case VK_RETURN:
        // A Return key-up whose key-down went elsewhere replays the key-down here.
        if (!m_bReturnHandled)
            ::SendMessageA(m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
        m_bReturnHandled = 0;
        return;
    case VK_SHIFT:
        m_bShiftDown = 0;
        return;
    case VK_CONTROL:
        m_bCtrlDown = 0;
        return;
    default:
        CWnd::OnKeyUp(nChar, nRepCnt, nFlags);
    }
}

void CQorSheet::vKeySpace()
{
    short mode = iSelMode();
    if (mode == kSelCell) {
        // In cell mode a stepped check or cycle cell is reported as a block of one column by one
        // row.
        if (bStepCell(m_lCursorCol, m_bound.lCursor))
            lSendCellNotice(WM_SS_CELLCHANGE, m_lCursorCol, m_bound.lCursor, 1, 1, 0);
        return;
    }
    // In row and column modes Space only toggles where marks are kept between moves.
    if ((mode != kSelRow && mode != kSelCol) || !(m_iMultiSelect & kMultiKeepMarks))
        return;
    long col, row;
    vMovingEnd(col, row);
    // The cursor goes to the moving end first, so the toggled mark is that of the row or column
    // the cursor lands on.
    vMoveKeyboard(col, row);
    vToggleMark(mode == kSelRow, mode == kSelRow ? m_bound.lCursor : m_lCursorCol);
}

void CQorSheet::vKeyPage(bool forward)
{
    // Without a selection mode the cursor is first put on the base cell, and the page counts from
    // there.
    if (iSelMode() == 0)
        vMoveCursor(lGetBaseCol(), lGetBaseRow(), 0, 0, 0);
    // Ctrl pages by columns, otherwise by rows.
    bool rows = !m_bCtrlDown;
    long lines = lPageLines(rows);
    long col, row;
    vMovingEnd(col, row);
    long& moving = rows ? row : col;
    long last = rows ? lLastRow() : m_lMaxCol;
    moving += forward ? lines : -lines;
    // Example: moving end at row 5, 20 lines a page, Page Up gives -15, clamped to row 1.
    if (moving < 1)
        moving = 1;
    if (moving > last)
        moving = last;
    vMoveKeyboard(col, row);
}

void CQorSheet::vKeyHomeEnd(bool end)
{
    long col, row;
    vMovingEnd(col, row);
    short mode = iSelMode();
    if (mode == kSelRow) {
        row = end ? lLastRow() : 1;
    } else {
        col = end ? m_lMaxCol : 1;
        // Ctrl+Home/End also moves the row, except in column mode.
        if (m_bCtrlDown && mode != kSelCol)
            row = end ? lLastRow() : 1;
    }
    vMoveKeyboard(col, row);
}

void CQorSheet::vKeyArrow(UINT vk)
{
    bool horizontal = vk == VK_LEFT || vk == VK_RIGHT;
    bool back = vk == VK_LEFT || vk == VK_UP;
    short mode = iSelMode();
    // Arrows along a dimension the mode does not select, or any arrow without a mode, scroll one
    // line instead of moving.
    bool allowed = mode != 0 && (horizontal ? mode != kSelRow : mode != kSelCol);
    if (!allowed) {
        ::SendMessageA(m_hWnd, horizontal ? WM_HSCROLL : WM_VSCROLL,
                       horizontal ? (back ? SB_LINELEFT : SB_LINERIGHT) : (back ? SB_LINEUP : SB_LINEDOWN), 0);
        return;
    }
    long col, row;
    vMovingEnd(col, row);
    long& moving = horizontal ? col : row;
    long last = horizontal ? m_lMaxCol : lLastRow();
    if (m_bCtrlDown)
        moving = back ? 1 : last;
    else
        moving += back ? -1 : 1;
    // A step past the first or last line does nothing; with no lines at all Ctrl+arrow lands on 0
    // and is dropped here too.
    if (moving < 1 || moving > last)
        return;
    vMoveKeyboard(col, row);
}

// Every editable cell of the selection that holds a value becomes missing; the notice gives
// the block of the cells that changed.
void CQorSheet::vKeyDelete()
{
    short mode = iSelMode();
    long firstCol = m_lCursorCol, firstRow = m_bound.lCursor;
    long lastCol = m_lCursorCol + m_lSelExtentCol, lastRow = m_bound.lCursor + m_lSelExtentRow;
    if (mode == kSelRow || mode == kSelCol) {
        // In row and column modes the whole sheet is scanned and the marks pick the lines.
        firstCol = firstRow = 1;
        lastCol = m_lMaxCol;
        lastRow = lLastRow();
    }
    if (firstCol > lastCol)
        std::swap(firstCol, lastCol);
    if (firstRow > lastRow)
        std::swap(firstRow, lastRow);
    // The block starts inverted, so it stays with left above right while no cell changes.
    CRect changed(LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN);
    for (long r = firstRow; r <= lastRow; ++r) {
        if (mode == kSelRow && !Mark(true, r))
            continue;
        for (long c = firstCol; c <= lastCol; ++c) {
            if ((mode == kSelCol && !Mark(false, c)) || !bCellEditable(c, r) || m_cells.IsMissing(c, lRowPos(r)))
                continue;
            vSetMissing(c, r);
            vRecalcAutoHeight(r);
            vInvalidateCell(c, r);
            changed.SetRect(std::min<long>(changed.left, c), std::min<long>(changed.top, r),
                            std::max<long>(changed.right, c), std::max<long>(changed.bottom, r));
        }
    }
    // The notice covers the bounding block, e.g. cells (2,3) and (4,5) give origin 2,3 and size 3
    // by 3, unchanged cells in between included.
    if (changed.left <= changed.right)
        lSendCellNotice(WM_SS_CELLCHANGE, changed.left, changed.top, changed.Width() + 1, changed.Height() + 1, 0);
}
