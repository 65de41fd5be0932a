// CQorSheet: the optimal width of a column: its widest text in the cells' own fonts.
#include "grid/sheet/QorSheet.h"
#include "grid/paint/SheetPlace.h"
#include "foundation/app/QvToolLib.h"

namespace {
// Room left and right of the text.
const long kTextMargin = 6;
// Resource id of the sort mark, loaded from the module returned by GetQvToolDll.
const UINT kSortMarkBitmap = 16008;
}

long CQorSheet::GetOptColWidth(long col)
{
    // A column outside 0..m_lMaxCol measures 0, without the margin.
    if (col < 0 || col > m_lMaxCol)
        return 0;
    HDC dc = ::GetDC(m_hWnd);
    // Holds the DC's font from before the first SelectObject, and it is put back once after the
    // loop.
    HGDIOBJ oldFont = NULL;
    long widest = 0;
    for (long pos = 0; pos <= m_lMaxRow; ++pos) {
        if (m_cells.IsMissing(col, pos))
            continue;
        HFONT font = m_cells.Attr(col, pos).format.hFont;
        CString text = CellText(col, pos);
        if (text.IsEmpty())
            continue;
        // A cell without its own font is measured in the sheet's default font.
        HGDIOBJ previous = ::SelectObject(dc, font ? font : m_hDefaultFont);
        if (!oldFont)
            oldFont = previous;
        SIZE extent = {};
        ::GetTextExtentPoint32A(dc, text, text.GetLength(), &extent);
        long width = extent.cx;
        // The header cell of the depressed column adds twice the sort mark's width: 80 px of text
        // and a 9 px mark give 98.
        if (pos == 0 && col == m_lDepressedCol) {
            HBITMAP mark = ::LoadBitmapA(GetQvToolDll(), MAKEINTRESOURCEA(kSortMarkBitmap));
            width += 2 * SheetPlace::BitmapSize(mark).cx;
            ::DeleteObject(mark);
        }
        widest = width > widest ? width : widest;
    }
    if (oldFont)
        ::SelectObject(dc, oldFont);
    ::ReleaseDC(m_hWnd, dc);
    // The margin is added once for both sides, so a widest extent of 90 gives 96.
    return widest + kTextMargin;
}
