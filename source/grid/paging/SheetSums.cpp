// CQorSheet: the sums footer, a second grid below this one whose only visible row shows a sum,
// a count or an average per column, kept up to date by the value setters.
#include "grid/sheet/QorSheet.h"
#include <algorithm>

namespace {
const COLORREF kFooterBack = RGB(0xE6, 0xE6, 0xE6);
const char kAverageMark[] = "\xD8 ";

// Pixel height of a row record (tenths of a line in the grid's default font).
int RowPixels(const QGS_COLROWDATA& record, HFONT hFont)
{
    if (record.lPixels > 0)
        return record.lPixels;
    HDC hdc = ::GetDC(NULL);
    HGDIOBJ hOld = ::SelectObject(hdc, hFont);
    TEXTMETRICA tm;
    ::GetTextMetricsA(hdc, &tm);
    ::SelectObject(hdc, hOld);
    ::ReleaseDC(NULL, hdc);
    return (int)(record.lTenths * tm.tmHeight / 10);
}
}

CQorSheet* CQorSheet::vAddSumsFooter()
{
    int height = m_lMaxRow >= 1 ? iGetRowHeightInPixels(1) : RowPixels(m_rowData[1], m_hDefaultFont);
    if (m_pSumsFooter) {
        m_pSumsFooter->vResetAll();
    } else {
        m_pSumsFooter = new CQorSheet;
        LOGFONT lf;
        if (::GetObjectA(m_hDefaultFont, sizeof lf, &lf) == sizeof lf) {
            lf.lfWeight = FW_BOLD;
            HFONT hBold = ::CreateFontIndirectA(&lf);
            if (hBold) {
                ::DeleteObject(m_pSumsFooter->m_hDefaultFont);
                m_pSumsFooter->m_hDefaultFont = hBold;
            }
        }
        CWnd* pParent = m_hWnd ? GetParent() : NULL;
        if (pParent) {
            CRect rect;
            GetWindowRect(&rect);
            pParent->ScreenToClient(&rect);
            DWORD style = WS_CHILD | WS_VISIBLE | ((GetExStyle() & WS_EX_CLIENTEDGE) ? WS_BORDER : 0);
            m_pSumsFooter->Create(style, CRect(rect.left, rect.bottom, rect.right, rect.bottom + height + 1), pParent, 0);
        }
    }
    bool isNew = m_sums.empty();
    vSetupFooter(height);
    m_sums.assign((size_t)m_lAllocCols + 1, SumRecord{SUM_NONE, 0, 0.0});
    vCountValuesPresent();
    vAdjustSumsFooterCols();
    if (isNew && m_pSumsFooter->m_hWnd)
        vAddPartnerControl(m_pSumsFooter, 3);
    return m_pSumsFooter;
}

// The sums start from the values the grid already holds (data rows, not group members), so
// that later changes adjust the sum of what is shown.
void CQorSheet::vCountValuesPresent()
{
    for (long c = 1; c <= m_lAllocCols; ++c) {
        for (long pos = 1; pos <= m_lAllocRows; ++pos) {
            if (m_rowData[pos].iGroupState == 2 || m_cells.IsMissing(c, pos))
                continue;
            ++m_sums[c].count;
            m_sums[c].sum += dSumValue(c, pos);
        }
    }
}

void CQorSheet::vSetupFooter(int rowHeight)
{
    CQorSheet& f = *m_pSumsFooter;
    f.vSetFont(-1, -1, f.m_hDefaultFont);
    f.vAllowHorzScrollBar(0);
    f.vAllowVertScrollBar(0);
    f.vSetMaxColRow(m_lMaxCol + 1, 2);
    f.vSetFrameColor(RGB(0, 0, 0));
    f.vShowRow(0, 0);
    f.vShowRow(1, 0);
    f.vSetStringFormat(-1, 2, 24, SS_ALIGN_RIGHT);
    f.vSetColorNonEditBkGnd(kFooterBack);
    f.vSetColor(-1, -1, kFooterBack, RGB(0, 0, 0));
    f.vSetRowHeightInPixels(-1, (short)rowHeight);
    f.vAllowEdit(-1, -1, 0);
    f.vSetClickSelect(0);
    if (f.m_hWnd)
        f.ShowWindow(SW_SHOW);
}

// The footer's columns take the pixel widths and the visibility of the grid's columns, the
// row-header column included (empty in the footer), so that each sum stands under its column
// also when the grid shows row headers; and the footer shows the grid's base column.
void CQorSheet::vAdjustSumsFooterCols()
{
    if (!m_pSumsFooter)
        return;
    CQorSheet& f = *m_pSumsFooter;
    if (f.m_lMaxCol < m_lMaxCol + 1)
        f.vSetMaxCol(m_lMaxCol + 1);
    if (m_sums.size() < (size_t)m_lAllocCols + 1)
        m_sums.resize((size_t)m_lAllocCols + 1, SumRecord{SUM_NONE, 0, 0.0});
    bool changed = false;
    for (long c = 0; c <= m_lMaxCol; ++c) {
        long width = iGetColWidthInPixels(c);
        short hidden = m_colData[c].bHidden;
        QGS_COLROWDATA& record = f.m_colData[c];
        if (record.lTenths != -1 || record.lPixels != width || record.bHidden != hidden) {
            record.lTenths = -1;
            record.lPixels = width;
            record.bHidden = hidden;
            changed = true;
        }
    }
    if (f.m_lBaseCol != m_lBaseCol) {
        f.m_lBaseCol = m_lBaseCol;
        changed = true;
    }
    if (!changed)
        return;
    f.m_bLayoutValid = 0;
    if (f.m_hWnd)
        f.Invalidate();
}

void CQorSheet::vSetSumType(long col, SumType type)
{
    if (!m_pSumsFooter)
        return;
    vAdjustSumsFooterCols();
    Range cols = ColRange(col);
    for (long c = cols.first; c <= cols.last; ++c) {
        m_sums[c].type = type;
        bool doubles = type == SUM_AVERAGE || (type == SUM_SUM && m_cells.Attr(c, 1).format.iType == SS_TYPE_DOUBLE);
        if (doubles)
            m_pSumsFooter->vSetDoubleFormat(c, 1, 2, SS_ALIGN_RIGHT);
        else
            m_pSumsFooter->vSetLongFormat(c, 1, SS_ALIGN_RIGHT);
        vUpdateSumDisplay(c);
    }
}

void CQorSheet::vUpdateSumDisplay(long col)
{
    if (!m_pSumsFooter || col < 0 || (size_t)col >= m_sums.size())
        return;
    CQorSheet& f = *m_pSumsFooter;
    const SumRecord& record = m_sums[col];
    if (record.type == SUM_NONE || (record.type == SUM_AVERAGE && record.count == 0)) {
        // No number to show (an average of no values included): the footer cell stays empty.
        f.vSetMissing(col, 1);
        f.vSetMissing(col, 2);
        return;
    }
    double number = record.type == SUM_COUNT ? record.count
                  : record.type == SUM_SUM   ? record.sum
                                             : record.sum / record.count;
    if (f.m_cells.Attr(col, 1).format.iType == SS_TYPE_DOUBLE)
        f.vSetDoubleData(col, 1, number);
    else
        f.vSetLongData(col, 1, (long)(number < 0 ? number - 0.5 : number + 0.5));
    CString text;
    f.bGetCellText(col, 1, text);
    if (record.type == SUM_COUNT)
        text = "N=" + text;
    else if (record.type == SUM_AVERAGE)
        text = kAverageMark + text;
    f.vSetStringData(col, 2, text);
}

// The sum record of a cell that counts (not the header row, not a group member), or null;
// pos receives the row's window position.
CQorSheet::SumRecord* CQorSheet::pSumRecord(long col, long row, long& pos)
{
    if (!m_pSumsFooter || row <= 0 || col < 0)
        return NULL;
    pos = m_bPaging && row > lFrozenRows() ? row - m_lWindowOffset : row;
    if (pos <= 0 || pos > m_lAllocRows || col > m_lAllocCols || m_rowData[pos].iGroupState == 2)
        return NULL;
    if ((size_t)col >= m_sums.size())
        m_sums.resize((size_t)m_lAllocCols + 1, SumRecord{SUM_NONE, 0, 0.0});
    return &m_sums[col];
}

// The value a present long or double cell adds to a sum (0 otherwise); pos is a window position.
double CQorSheet::dSumValue(long col, long pos)
{
    if (m_cells.IsMissing(col, pos))
        return 0.0;
    short type = m_cells.Attr(col, pos).format.iType;
    QGS_VALUE value = m_cells.Value(col, pos);
    return type == SS_TYPE_LONG ? (double)value.lValue : type == SS_TYPE_DOUBLE ? value.dValue : 0.0;
}

void CQorSheet::vAdjustSumForValue(long col, long row, double newValue)
{
    long pos = 0;
    SumRecord* record = pSumRecord(col, row, pos);
    if (!record)
        return;
    if (m_cells.IsMissing(col, pos))
        ++record->count;
    record->sum += newValue - dSumValue(col, pos);
    vUpdateSumDisplay(col);
}

// A present value enters (sign 1) or leaves (sign -1) the sum and the count.
void CQorSheet::vCountPresentValue(long col, long row, int sign)
{
    long pos = 0;
    SumRecord* record = pSumRecord(col, row, pos);
    if (!record || m_cells.IsMissing(col, pos))
        return;
    record->count += sign;
    record->sum += sign * dSumValue(col, pos);
    vUpdateSumDisplay(col);
}

void CQorSheet::vAdjustSumForMissing(long col, long row)
{
    vCountPresentValue(col, row, -1);
}

void CQorSheet::vAdjustSumForEndedChildRelation(long col, long row)
{
    vCountPresentValue(col, row, 1);
}
