// CQorSheet: the selection and cursor highlights, drawn by inversion so that drawing them
// twice removes them; toggled column and row marks; cursors and the mouse leaving the grid.
#include "grid/sheet/QorSheet.h"
#include "foundation/app/QvToolLib.h"
#include <algorithm>

namespace {
// The top and bottom strips span the full width and the side strips fill only the height between
// them, so no pixel is inverted twice and a second call restores the frame exactly.
void InvertFrame(HDC dc, const CRect& rect, int width)
{
    if (rect.IsRectEmpty())
        return;
    ::PatBlt(dc, rect.left, rect.top, rect.Width(), width, DSTINVERT);
    ::PatBlt(dc, rect.left, rect.bottom - width, rect.Width(), width, DSTINVERT);
    ::PatBlt(dc, rect.left, rect.top + width, width, rect.Height() - 2 * width, DSTINVERT);
    ::PatBlt(dc, rect.right - width, rect.top + width, width, rect.Height() - 2 * width, DSTINVERT);
}

// Does nothing without a window; otherwise it hands fn the client DC and the client rectangle and
// releases the DC afterwards.
template <class Fn> void WithClientDC(HWND hwnd, Fn fn)
{
    if (!hwnd)
        return;
    HDC dc = ::GetDC(hwnd);
    CRect client;
    ::GetClientRect(hwnd, &client);
    fn(CDC::FromHandle(dc), client);
    ::ReleaseDC(hwnd, dc);
}
}

// The screen block of the table block col1..col2 x row1..row2 (in any order), limited to the
// data cells on screen; false when nothing of it is on screen.
bool CQorSheet::bScreenBlock(long col1, long row1, long col2, long row2, CRect& block)
{
    // The pixel layout is brought up to date first. The table ends are sorted, then clamped to
    // data cells on screen; for example, columns 5..2 at screen 0..3 give 1..3. block holds screen
    // indices, not pixels.
    bCalcColRowPixels();
    long c1 = lTableToScreenCol(std::min(col1, col2)), c2 = lTableToScreenCol(std::max(col1, col2));
    long r1 = lTableToScreenRow(std::min(row1, row2)), r2 = lTableToScreenRow(std::max(row1, row2));
    c1 = std::max(c1, 1L);
    r1 = std::max(r1, 1L);
    c2 = std::min(c2, m_lScreenCols);
    r2 = std::min(r2, m_lScreenRows);
    if (c1 > c2 || r1 > r2)
        return false;
    block.SetRect(c1, r1, c2, r2);
    return true;
}

void CQorSheet::vXORRegionInDCRect(CDC* pDC, CRect rect, long screenCol1, long screenRow1, long screenCol2,
                                   long screenRow2, short mode)
{
    HDC dc = pDC->GetSafeHdc();
    bool editorOpen = m_pEdit != NULL && m_pEdit->GetSafeHwnd() != NULL;
    // List-box mode 2 draws no inversion: only a red frame on the editable cursor cell, while the
    // grid has focus and no editor is open.
    if (m_iListBoxMode == 2) {
        long screenCol = lTableToScreenCol(m_lCursorCol), screenRow = lTableToScreenRow(m_bound.lCursor);
        CRect cell;
        vCalcScreenRect(cell, screenCol, screenRow);
        if (bGetAllowEdit(m_lCursorCol, m_bound.lCursor) && m_bHasFocus && !editorOpen && !cell.IsRectEmpty()) {
            HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
            CRect frame(cell.left, cell.top, cell.right - 1, cell.bottom - 1);
            ::FrameRect(dc, &frame, red);
            ::DeleteObject(red);
        }
        return;
    }
    // The clip starts at the first data column and row, so the highlights never touch the headers.
    int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, std::max((long)rect.left, m_colData[1].lScreenBegin),
                        std::max((long)rect.top, m_rowData[1].lScreenBegin), rect.right, rect.bottom);
    // The region runs from one pixel before the first cell to the start of the cell after the
    // last, taking in the grid lines on both sides; mode bit 1 inverts the fill and bit 2 the
    // frame.
    CRect region(m_colData[screenCol1].lScreenBegin - 1, m_rowData[screenRow1].lScreenBegin - 1,
                 m_colData[screenCol2 + 1].lScreenBegin, m_rowData[screenRow2 + 1].lScreenBegin);
    bool cellMode = m_iClickSelect == 1;
    if ((mode & 1) && !m_iListBoxMode) {
        CRect fill = region;
        // In cell mode (m_iClickSelect 1) the fill is inset 2 pixels, leaving room for the 1-pixel
        // frame inside it.
        fill.DeflateRect(cellMode ? 2 : 1, cellMode ? 2 : 1);
        ::InvertRect(dc, &fill);
    }
    // The frame appears only when selecting by click, with focus and no open editor: a focus
    // rectangle in list-box mode, a 1-pixel frame inside the filled block in cell mode, and a
    // 3-pixel frame otherwise.
    if ((mode & 2) && m_iClickSelect && m_bHasFocus && !editorOpen) {
        if (m_iListBoxMode) {
            CRect focus(region.left + 1, region.top + 1, region.right - 1, region.bottom - 1);
            ::DrawFocusRect(dc, &focus);
        } else if ((mode & 1) && cellMode) {
            CRect inner = region;
            inner.DeflateRect(2, 2);
            InvertFrame(dc, inner, 1);
        } else {
            InvertFrame(dc, region, 3);
        }
    }
    // Outside painting, bitmaps just inverted with the block are drawn again on top; while
    // m_bPainting is set they are not redrawn here.
    if (!m_bPainting)
        vRedrawCellBitmaps(dc, screenCol1, screenRow1, screenCol2, screenRow2);
    ::RestoreDC(dc, saved);
}

// The screen block the cursor frame covers: the cursor cell with the selected block in cell
// mode, the whole column or row in column or row mode.
bool CQorSheet::bCursorFrameBlock(CRect& block)
{
    // The extents can be negative, so the block may lie above or left of the cursor; bScreenBlock
    // sorts the ends.
    long col2 = m_lCursorCol + m_lSelExtentCol, row2 = m_bound.lCursor + m_lSelExtentRow;
    long col1 = m_lCursorCol, row1 = m_bound.lCursor;
    // Under m_iClickSelect 2 the frame covers the cursor's whole column, and under 3 the whole
    // row; when paging, row numbers are offset by m_lWindowOffset.
    if (m_iClickSelect == 2) {
        row1 = 1;
        row2 = lLayoutRows() + (m_bPaging ? m_lWindowOffset : 0);
    } else if (m_iClickSelect == 3) {
        col1 = 1;
        col2 = m_lMaxCol;
    }
    return bScreenBlock(col1, row1, col2, row2, block);
}

// The cursor frame and the selected block wait for the next WM_PAINT: called before they move
// away, so that no part of them stays on the screen.
void CQorSheet::vInvalidateCursorFrame()
{
    CRect block;
    // Nothing is invalidated when redraw is off, when all is already waiting for paint, or when
    // the frame is off screen.
    if (!m_hWnd || !m_bRedraw || bAllWaitingForPaint() || !bCursorFrameBlock(block))
        return;
    // The invalidated region reaches one pixel beyond the inverted region on each side.
    CRect region(m_colData[block.left].lScreenBegin - 1, m_rowData[block.top].lScreenBegin - 1,
                 m_colData[block.right + 1].lScreenBegin + 1, m_rowData[block.bottom + 1].lScreenBegin + 1);
    ::InvalidateRect(m_hWnd, &region, TRUE);
}

void CQorSheet::vXORCursorFrameInDCRect(CDC* pDC, CRect rect)
{
    CRect block;
    if (!m_bLayoutValid || !bCursorFrameBlock(block))
        return;
    vXORRegionInDCRect(pDC, rect, block.left, block.top, block.right, block.bottom, 2);
    // The flag flips on each call because drawing the inversion a second time removes it.
    m_bCursorFrameDrawn = !m_bCursorFrameDrawn;
}

void CQorSheet::vXORSelectionInDCRect(CDC* pDC, CRect rect)
{
    if (m_iClickSelect == 0)
        return;
    CRect block;
    if (m_iClickSelect == 1) {
        // Cell mode inverts the selected block with fill and frame (mode 3), then inverts the
        // cursor cell back.
        if (bScreenBlock(m_lCursorCol, m_bound.lCursor, m_lCursorCol + m_lSelExtentCol, m_bound.lCursor + m_lSelExtentRow,
                         block))
            vXORRegionInDCRect(pDC, rect, block.left, block.top, block.right, block.bottom, 3);
        vInvertCursorCell(pDC->GetSafeHdc());
        return;
    }
    // Column and row modes invert only the fill of every selected, visible column or row, then
    // draw the cursor frame once for all of them.
    bool columns = m_iClickSelect == 2;
    long count = columns ? m_lMaxCol : lLayoutRows();
    for (long i = 1; i <= count; ++i) {
        const QGS_COLROWDATA& record = columns ? m_colData[i] : m_rowData[i];
        if (!record.bSelected || record.bHidden)
            continue;
        // Row records are indexed by position, so the window offset is added when paging to turn
        // each one into a table row.
        long index = columns ? i : i + (m_bPaging ? m_lWindowOffset : 0);
        long lastRow = lLayoutRows() + (m_bPaging ? m_lWindowOffset : 0);
        bool shown = columns ? bScreenBlock(index, 1, index, lastRow, block) : bScreenBlock(1, index, m_lMaxCol, index, block);
        if (shown)
            vXORRegionInDCRect(pDC, rect, block.left, block.top, block.right, block.bottom, 1);
    }
    vXORCursorFrameInDCRect(pDC, rect);
}

// In cell mode the cursor cell shows uninverted inside the selection.
void CQorSheet::vInvertCursorCell(HDC dc)
{
    if (m_iListBoxMode)
        return;
    CRect cell;
    vGetCellRect(m_lCursorCol, m_bound.lCursor, cell);
    if (cell.IsRectEmpty())
        return;
    CRect inner = cell;
    inner.DeflateRect(2, 2);
    // A selection reaching left or up shifts the uninverted area one pixel left or up, and a zero
    // extent pulls in its right or bottom edge by one pixel.
    if (m_lSelExtentCol < 0)
        inner.OffsetRect(-1, 0);
    if (m_lSelExtentRow < 0)
        inner.OffsetRect(0, -1);
    if (m_lSelExtentCol == 0)
        inner.right -= 1;
    if (m_lSelExtentRow == 0)
        inner.bottom -= 1;
    int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, m_colData[1].lScreenBegin, m_rowData[1].lScreenBegin, m_lClientWidth, m_lClientHeight);
    ::InvertRect(dc, &inner);
    ::RestoreDC(dc, saved);
}

void CQorSheet::vXORCursorFrame()
{
    WithClientDC(m_hWnd, [this](CDC* pDC, const CRect& client) { vXORCursorFrameInDCRect(pDC, client); });
}

void CQorSheet::vXORSelection()
{
    WithClientDC(m_hWnd, [this](CDC* pDC, const CRect& client) { vXORSelectionInDCRect(pDC, client); });
}

void CQorSheet::vToggleCol(long col)
{
    if (!bColInStore(col))
        return;
    m_colData[col].bSelected = !m_colData[col].bSelected;
    CRect block;
    if (bScreenBlock(col, 1, col, lLayoutRows() + (m_bPaging ? m_lWindowOffset : 0), block))
        WithClientDC(m_hWnd, [&](CDC* pDC, const CRect& client) {
            vXORRegionInDCRect(pDC, client, block.left, block.top, block.right, block.bottom, 1);
        });
}

void CQorSheet::vToggleRow(long row)
{
    long pos = lRowPos(row);
    if (!bRowPosInStore(pos))
        return;
    // When bits 0x01 and 0x10 of m_iMultiSelect are both set, selecting a row first toggles off
    // every other selected row, after setting m_iMultiSelect to 0; positions are turned back into
    // row numbers by adding the window offset.
    if (!m_rowData[pos].bSelected && (m_iMultiSelect & 0x11) == 0x11) {
        m_iMultiSelect = 0;
        for (long r = 1; r <= lLayoutRows(); ++r)
            if (r != pos && m_rowData[r].bSelected)
                vToggleRow(r + (m_bPaging ? m_lWindowOffset : 0));
    }
    m_rowData[pos].bSelected = !m_rowData[pos].bSelected;
    if (m_iListBoxMode) {
        // In list-box mode the row is redrawn by invalidation with m_bSuppressSelection set around
        // the call, and mode 2 also redraws its selection with vXORSelection.
        m_bSuppressSelection = 1;
        vInvalidateCell(-1, row);
        m_bSuppressSelection = 0;
        if (m_iListBoxMode == 2)
            vXORSelection();
        return;
    }
    // The whole row is inverted in place only when part of it is on screen.
    CRect block;
    if (bScreenBlock(1, row, m_lMaxCol, row, block))
        WithClientDC(m_hWnd, [&](CDC* pDC, const CRect& client) {
            vXORRegionInDCRect(pDC, client, block.left, block.top, block.right, block.bottom, 1);
        });
}

void CQorSheet::vSetCursor(UINT id)
{
    ::SetCursor(::LoadCursorA(GetQvToolDll(), MAKEINTRESOURCEA(id)));
}

void CQorSheet::vSetDefaultCursor()
{
    ::SetCursor(::LoadCursorA(NULL, IDC_ARROW));
}

void CQorSheet::OnMouseLeave()
{
    // The hot cells are saved before being reset to -1 (meaning none), so that they can be
    // invalidated and repainted without their hover look.
    long header = m_lHotHeaderCol, col = m_lHotCellCol, row = m_lHotCellRow;
    m_lHotHeaderCol = m_lHotCellCol = m_lHotCellRow = -1;
    m_bLeaveTracked = 0;
    m_bOnColBorder = m_bOnRowBorder = m_bOnButton = 0;
    if (header >= 0)
        vInvalidateCell(header, 0);
    if (col >= 0 && row >= 0)
        vInvalidateCell(col, row);
}
