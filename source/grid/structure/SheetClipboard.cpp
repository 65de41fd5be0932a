// CQorSheet: filling a block from a text with tab-separated parts, and copying a block to the
// clipboard as text.
#include "grid/sheet/QorSheet.h"
#include <cstring>

CQorSheet::Range CQorSheet::BlockCols(long col1, long col2) const
{
    return col1 < 0 ? ColRange(col1) : Range{col1, col2};
}

CQorSheet::Range CQorSheet::BlockRows(long row1, long row2) const
{
    if (row1 == SS_ALL)
        return {0, m_lMaxRow};
    if (row1 == SS_ALLDATA)
        return {1, m_lMaxRow};
    return {row1, row2};
}

void CQorSheet::vClipIn(long col1, long row1, long col2, long row2, CString text)
{
    Range cols = BlockCols(col1, col2), rows = BlockRows(row1, row2);
    int start = 0, length = text.GetLength();
    for (long r = rows.first; r <= rows.last; ++r)
        for (long c = cols.first; c <= cols.last; ++c) {
            if (start > length)
                return;
            int stop = start;
            while (stop < length && text[stop] != '\t' && text[stop] != '\r')
                ++stop;
            vSetStringData(c, r, text.Mid(start, stop - start));
            start = stop + 1;
        }
}

short CQorSheet::bCopyToClipboard(long col1, long row1, long col2, long row2, char separator)
{
    if (!::OpenClipboard(m_hWnd))
        return 0;
    if (!::EmptyClipboard()) {
        ::CloseClipboard();
        return 0;
    }
    Range cols = BlockCols(col1, col2), rows = BlockRows(row1, row2);
    CString text;
    for (long r = rows.first; r <= rows.last; ++r)
        for (long c = cols.first; c <= cols.last; ++c) {
            CString cell;
            bGetCellText(c, r, cell);
            text += cell;
            if (c != cols.last)
                text += separator;
            else if (r != rows.last)
                text += '\n';
        }
    SIZE_T size = (SIZE_T)text.GetLength() + 1;
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, size);
    char* pText = hText ? (char*)::GlobalLock(hText) : NULL;
    if (pText) {
        memcpy(pText, (const char*)text, size);
        ::GlobalUnlock(hText);
    }
    bool placed = pText && ::SetClipboardData(CF_TEXT, hText);
    if (!placed && hText)
        ::GlobalFree(hText);
    ::CloseClipboard();
    return placed ? 1 : 0;
}
