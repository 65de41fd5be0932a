// CQorSheet: the keyboard: cursor keys, Tab and Return with the tab options, Space on cycle
// and check cells and on marks, Delete of a selection, and the key notices to the host.
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"
#include <algorithm>
#include <cstdlib>

namespace {
// Temporarily treats Shift as up (Tab moves the cursor without extending).
class ShiftUp {
public:
    explicit ShiftUp(short& flag) : m_flag(flag), m_saved(flag) { m_flag = 0; }
    ~ShiftUp() { m_flag = m_saved; }

private:
    short& m_flag;
    short m_saved;
};
}

bool CQorSheet::bKeySwallowed(UINT vk)
{
    if (::SendMessageA(hHost(), WM_SS_KEYDOWN, m_nId, vk))
        return true;
    if (vk == VK_ESCAPE) {
        ::PostMessageA(hHost(), WM_KEYDOWN, VK_ESCAPE, 0);
        return true;
    }
    return ::SendMessageA(m_hWnd, WM_SS_KEYDOWN, m_nId, vk) != 0;
}

// In paging mode the list's last row once its total is known (the cursor pages it in), else
// the window's last row.
long CQorSheet::lLastRow() const
{
    if (m_bPaging && m_bound.bTotalKnown)
        return std::max(m_bound.lTotal, lFrozenRows());
    return m_lMaxRow + (m_bPaging ? m_lWindowOffset : 0);
}

bool CQorSheet::bCellEditable(long col, long row)
{
    if (col < 1 || col > m_lMaxCol || row < 1 || row > lLastRow())
        return false;
    return m_cells.Attr(col, lRowPos(row)).bEditable != 0;
}

bool CQorSheet::bStepCell(long col, long row)
{
    if (!bCellEditable(col, row))
        return false;
    QGS_CELLDATA cell = Cell(col, lRowPos(row));
    if (cell.iCycleList != 0) {
        vCycleCell(col, row);
        return true;
    }
    if (cell.format.iType != SS_TYPE_CHECK)
        return false;
    bool on = !cell.bMissing && cell.value.iValue >= 1;
    vSetCheckData(col, row, on ? 0 : 1);
    vInvalidateCell(col, row);
    return true;
}

void CQorSheet::vMoveKeyboard(long col, long row)
{
    vMoveCursor(col, row, 0, 0, 0);
}

void CQorSheet::vFocusNeighbour(bool previous)
{
    ::SendMessageA(hHost(), WM_NEXTDLGCTL, previous ? 1 : 0, 0);
}

void CQorSheet::vKeyReturn()
{
    QGS_CELLDATA cell = Cell(m_lCursorCol, lRowPos(m_bound.lCursor));
    if (cell.iButtonStyle && cell.wButtonId != 0 && (short)cell.wButtonId > 0)
        vPostToParentAndSelf(WM_SS_BUTTON, cell.wButtonId);
    short mode = iSelMode();
    if (mode == kSelRow || mode == kSelCol) {
        if (m_iMultiSelect & kMultiReturnToggles) {
            long col = mode == kSelRow ? m_lCursorCol : m_lCursorCol + (m_bShiftDown ? m_lSelExtentCol : 0);
            vMoveKeyboard(col, m_bound.lCursor);
            vToggleMark(mode == kSelRow, mode == kSelRow ? m_bound.lCursor : m_lCursorCol);
            return;
        }
        if (bInDialog()) {
            HWND host = hHost();
            short defId = m_iDefaultButton;
            if (defId)
                ::SendMessageA(host, DM_SETDEFID, defId, 0);
            vFocusNeighbour(false);
            HWND defButton = defId ? ::GetDlgItem(host, defId) : NULL;
            if (defButton)
                ::SendMessageA(host, WM_NEXTDLGCTL, (WPARAM)defButton, TRUE);
            ::PostMessageA(host, WM_KEYDOWN, VK_RETURN, 0);
            return;
        }
    }
    if (lSendCellNotice(WM_SS_RETURN, m_lCursorCol, m_bound.lCursor, 0, 0, 0, true) == 0 && m_bTabAfterReturn)
        vKeyTab(m_bShiftDown != 0);
}

// The cell after (col, row) in tab order, forwards or backwards; wrapped tells whether the
// step went from the last cell to the first (or back).
namespace {
struct TabStep {
    long col, row;
    bool wrapped;
};

TabStep NextTabCell(long col, long row, long maxCol, long maxRow, bool vertical, bool backwards)
{
    long& along = vertical ? row : col;
    long& across = vertical ? col : row;
    long alongMax = vertical ? maxRow : maxCol, acrossMax = vertical ? maxCol : maxRow;
    bool wrapped = false;
    along += backwards ? -1 : 1;
    if (along > alongMax || along < 1) {
        along = backwards ? alongMax : 1;
        across += backwards ? -1 : 1;
        if (across > acrossMax || across < 1) {
            across = backwards ? acrossMax : 1;
            wrapped = true;
        }
    }
    return {col, row, wrapped};
}
}

void CQorSheet::vKeyTab(bool backwards)
{
    short mode = iSelMode();
    if (mode == kSelRow || mode == kSelCol) {
        if (bInDialog()) {
            vFocusNeighbour(backwards);
            return;
        }
        if (::SendMessageA(hHost(), WM_SS_TABOUT, m_nId, VK_TAB))
            return;
    }
    long maxCol = m_lMaxCol < 1 ? 1 : m_lMaxCol, maxRow = lLastRow() < 1 ? 1 : lLastRow();
    // Row mode steps to the next row, column mode to the next column: the other dimension
    // then counts as one wide.
    bool vertical = mode == kSelRow ? true : (mode == kSelCol ? false : m_bTabVertical);
    TabStep step = {m_lCursorCol, m_bound.lCursor, false};
    long limit = maxCol * maxRow;
    do {
        step = NextTabCell(step.col, step.row, mode == kSelRow ? 1 : maxCol, mode == kSelCol ? 1 : maxRow, vertical,
                           backwards);
        if (step.wrapped)
            break;
    } while (m_bTabToEditCell && --limit > 0 &&
             (!bCellEditable(step.col, step.row) || m_colData[step.col].bHidden ||
              m_rowData[lRowPos(step.row)].bHidden));
    if (step.wrapped) {
        if (backwards && bInDialog()) {
            vFocusNeighbour(true);
            return;
        }
        if (!backwards) {
            if (::SendMessageA(hHost(), WM_SS_TABOUT, m_nId, VK_TAB))
                return;
            if (bInDialog()) {
                vFocusNeighbour(false);
                return;
            }
        }
    }
    if (mode == kSelRow)
        step.col = m_lCursorCol;
    if (mode == kSelCol)
        step.row = m_bound.lCursor;
    ShiftUp shiftUp(m_bShiftDown);
    vMoveKeyboard(step.col, step.row);
}
