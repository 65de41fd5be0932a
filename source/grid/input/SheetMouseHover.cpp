// CQorSheet: what the mouse hovers over: column and row borders in the headers (with the
// resize cursors), styled push buttons, the hot header and drop-down cell; and resizing a
// column or row by dragging its border.
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"

namespace {
// A border grips the mouse from this many pixels away.
const long kBorderGrip = 6;
const UINT kColResizeCursor = 16001;
const UINT kRowResizeCursor = 16002;
const long kMaxLineSize = 0x7FFF;
}

// The screen position whose end border lies within the grip of a client offset (the nearer
// border when both do); columns (rows) the host hid that share the border are passed over, a
// column (row) the user narrowed to nothing is not, so that it can be widened again. -1: none.
long CQorSheet::lBorderAt(bool rows, long offset)
{
    bCalcColRowPixels();
    const std::vector<QGS_COLROWDATA>& records = rows ? m_rowData : m_colData;
    long positions = rows ? m_lScreenRows : m_lScreenCols;
    long screen = rows ? lGetScreenRow(offset) : lGetScreenCol(offset);
    if (screen < 0 || screen > positions + 1)
        return -1;
    long toEnd = records[screen + 1].lScreenBegin - offset;
    long fromBegin = offset - records[screen].lScreenBegin;
    long target = -1;
    if (toEnd < kBorderGrip && toEnd <= fromBegin)
        target = screen;
    else if (fromBegin < kBorderGrip && screen > 0)
        target = screen - 1;
    auto passedOver = [&](long screen) {
        return records[screen + 1].lScreenBegin == records[screen].lScreenBegin && (screen == 0 || bHiddenAt(rows, screen));
    };
    while (target > 0 && passedOver(target))
        --target;
    if (target >= 0 && passedOver(target))
        return -1;
    return target;
}

bool CQorSheet::bHiddenAt(bool rows, long screen)
{
    if (!rows)
        return m_colData[lScreenToTableCol(screen)].bHidden != 0;
    long pos = lWindowPos(lScreenToTableRow(screen));
    return !bRowPosInStore(pos) || m_rowData[pos].bHidden != 0;
}

long CQorSheet::lColBorderAt(CPoint point)
{
    if (!m_bAllowColResize || lGetScreenRow(point.y) != 0)
        return -1;
    long screen = lBorderAt(false, point.x);
    return screen < 0 ? -1 : lScreenToTableCol(screen);
}

// Marks the column (row) under a header border for resizing; false when there is none.
bool CQorSheet::bHoverBorder(CPoint point)
{
    m_bOnColBorder = m_bOnRowBorder = 0;
    CRect client;
    ::GetClientRect(m_hWnd, &client);
    if (!client.PtInRect(point))
        return false;
    long screen = -1;
    if (m_bAllowColResize && lGetScreenRow(point.y) == 0 && (screen = lBorderAt(false, point.x)) >= 0) {
        m_bOnColBorder = 1;
        m_lResizeIndex = lScreenToTableCol(screen);
        m_lResizeStart = m_colData[screen].lScreenBegin;
        vSetCursor(kColResizeCursor);
        return true;
    }
    if (m_bAllowRowResize && lGetScreenCol(point.x) == 0 && (screen = lBorderAt(true, point.y)) >= 0) {
        m_bOnRowBorder = 1;
        m_lResizeIndex = lScreenToTableRow(screen);
        m_lResizeStart = m_rowData[screen].lScreenBegin;
        vSetCursor(kRowResizeCursor);
        return true;
    }
    return false;
}

void CQorSheet::vHover(CPoint point)
{
    if (bHoverBorder(point))
        return;
    long col = -1, row = -1;
    bool onCell = bCellAtPoint(point, col, row);
    m_bOnButton = onCell && bButtonCell(col, row);
    if (m_bOnButton) {
        m_lButtonCol = col;
        m_lButtonRow = row;
    }
    if (m_bAutoSortOnHeaderClick)
        vSetHotHeader(onCell && row == 0 ? col : -1);
    bool dropDown = onCell && iCellPartAt(col, row, point) == kPartDropDown;
    vSetHotDropDown(dropDown ? col : -1, dropDown ? row : -1);
    vSetDefaultCursor();
}

void CQorSheet::vSetHotHeader(long col)
{
    if (col == m_lHotHeaderCol)
        return;
    long old = m_lHotHeaderCol;
    m_lHotHeaderCol = col;
    if (old >= 0)
        vInvalidateCell(old, 0);
    if (col >= 0)
        vInvalidateCell(col, 0);
}

void CQorSheet::vSetHotDropDown(long col, long row)
{
    if (col == m_lHotCellCol && row == m_lHotCellRow)
        return;
    long oldCol = m_lHotCellCol, oldRow = m_lHotCellRow;
    m_lHotCellCol = col;
    m_lHotCellRow = row;
    if (oldCol >= 0 && oldRow >= 0)
        vInvalidateCell(oldCol, oldRow);
    if (col >= 0 && row >= 0)
        vInvalidateCell(col, row);
}

// The dotted resize line, one pixel wide across the client area, drawn by inversion.
void CQorSheet::vXorResizeLine()
{
    if (m_lResizeLine < 0 || !m_hWnd)
        return;
    CRect client;
    ::GetClientRect(m_hWnd, &client);
    HDC dc = ::GetDC(m_hWnd);
    int oldRop = ::SetROP2(dc, R2_NOT);
    int oldMode = ::SetBkMode(dc, TRANSPARENT);
    HPEN pen = ::CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    bool rows = m_iDragMode == kDragRowSize;
    ::MoveToEx(dc, rows ? client.left : m_lResizeLine, rows ? m_lResizeLine : client.top, NULL);
    ::LineTo(dc, rows ? client.right : m_lResizeLine, rows ? m_lResizeLine : client.bottom);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(pen);
    ::SetBkMode(dc, oldMode);
    ::SetROP2(dc, oldRop);
    ::ReleaseDC(m_hWnd, dc);
}

// Moves the resize line to the point, never before the start of the column (row).
void CQorSheet::vDragResizeLine(CPoint point)
{
    long at = m_iDragMode == kDragRowSize ? point.y : point.x;
    vXorResizeLine();
    m_lResizeLine = at < m_lResizeStart ? m_lResizeStart : at;
    vXorResizeLine();
}

// The new size runs from the start of the column (row) to the point, unscaled by the fitting
// factor; a size given in tenths stays in tenths, rounded to the nearest.
void CQorSheet::vFinishResize(CPoint point)
{
    bool rows = m_iDragMode == kDragRowSize;
    vXorResizeLine();
    m_lResizeLine = -1;
    long size = (rows ? point.y : point.x) - m_lResizeStart;
    size = size < 0 ? 0 : size * (rows ? m_lScaleYDen : m_lScaleXDen) / (rows ? m_lScaleYNum : m_lScaleXNum);
    long index = m_lResizeIndex;
    const QGS_COLROWDATA& record = rows ? m_rowData[lRowPos(index)] : m_colData[index];
    if (record.lTenths != -1) {
        long unit = rows ? m_lLineHeight : m_lCharWidth;
        long tenths = unit > 0 ? (size * 10 + unit / 2) / unit : 0;
        short value = (short)(tenths > kMaxLineSize ? kMaxLineSize : tenths);
        rows ? vSetRowHeightInTenthLines(index, value) : vSetColWidthInTenthChars(index, value);
    } else {
        short value = (short)(size > kMaxLineSize ? kMaxLineSize : size);
        rows ? vSetRowHeightInPixels(index, value) : vSetColWidthInPixels(index, value);
    }
    vPostToParentAndSelf(rows ? WM_SS_ROWHEIGHTCHANGE : WM_SS_COLWIDTHCHANGE, index);
    m_bLayoutValid = 0;
    Invalidate();
}

// A column fitted to its widest text (or its footer's, when wider).
void CQorSheet::vFitColumn(long col)
{
    long width = GetOptColWidth(col);
    if (m_pSumsFooter) {
        long footer = m_pSumsFooter->GetOptColWidth(col);
        width = footer > width ? footer : width;
    }
    vSetColWidthInPixels(col, (short)(width > kMaxLineSize ? kMaxLineSize : width));
}
