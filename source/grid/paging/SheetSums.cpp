// CQorSheet: the sums footer, a second grid below this one whose only visible row shows a sum,
// a count or an average per column. Each column's figures are those of its cells: every change
// of cells takes the part of the cells it changes out before and in again after it.
#include "grid/sheet/QorSheet.h"
#include <algorithm>
#include <cmath>

namespace {
const COLORREF kFooterBack = RGB(0xE6, 0xE6, 0xE6);
const char kAverageMark[] = "\xD8 ";
// Whether the number with the decimals reads as zero, rounded as a cell's text rounds it.
bool bShowsAsZero(double number, int decimals)
{
    CString text;
    text.Format("%.*f", decimals, number);
    return text.SpanIncluding("-0.") == text;
}

// The footer's text row holds the longest figure it can show: a double's 309 integer digits,
// their 102 thousands dots, a sign, two decimals behind the comma and the average's mark.
const short kFooterTextCapacity = 420;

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
    bool isNew = m_pSumsFooter == NULL;
    if (!isNew) {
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
    vSetupFooter(height);
    for (long c = 0; c <= m_lAllocCols; ++c)
        m_colData[c].iSumType = SUM_NONE;
    vAdjustSumsFooterCols();
    vRecountSums();
    if (isNew && m_pSumsFooter->m_hWnd)
        vAddPartnerControl(m_pSumsFooter, 3);
    return m_pSumsFooter;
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
    f.vSetStringFormat(-1, 2, kFooterTextCapacity, SS_ALIGN_RIGHT);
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
    for (long c = std::max(cols.first, 1L); c <= cols.last; ++c) {
        m_colData[c].iSumType = (short)type;
        vUpdateSumDisplay(c);
    }
}

bool CQorSheet::bSumAsAmount(long col, SumType type) const
{
    return type == SUM_AVERAGE || (type == SUM_SUM && m_cells.Attr(col, 1).format.iType == SS_TYPE_DOUBLE);
}

bool CQorSheet::bSumFormatShown(long col, SumType type) const
{
    const QGS_CELLFORMAT& shown = m_pSumsFooter->m_cells.Attr(col, 1).format;
    if (bSumAsAmount(col, type))
        return shown.iType == SS_TYPE_DOUBLE && shown.iFormat == 2;
    return shown.iType == SS_TYPE_LONG;
}

void CQorSheet::vFollowSumFormat(long col, SumType type)
{
    if (bSumFormatShown(col, type))
        return;
    if (bSumAsAmount(col, type))
        m_pSumsFooter->vSetDoubleFormat(col, 1, 2, SS_ALIGN_RIGHT);
    else
        m_pSumsFooter->vSetLongFormat(col, 1, SS_ALIGN_RIGHT);
}

// A column the grid no longer has shows nothing. A number that its decimals show as zero is
// written as 0, so that values that cancel never show as "-0,00".
void CQorSheet::vUpdateSumDisplay(long col)
{
    if (!m_pSumsFooter || col < 0 || col > m_pSumsFooter->m_lAllocCols)
        return;
    CQorSheet& f = *m_pSumsFooter;
    bool inGrid = col >= 1 && col <= m_lAllocCols && (size_t)col < m_sums.size();
    SumType type = inGrid ? (SumType)m_colData[col].iSumType : SUM_NONE;
    if (type == SUM_NONE || (type == SUM_AVERAGE && m_sums[col].numbers == 0)) {
        // No number to show (an average of no values included): the footer cell stays empty.
        f.vSetMissing(col, 1);
        f.vSetMissing(col, 2);
        return;
    }
    const SumRecord& record = m_sums[col];
    vFollowSumFormat(col, type);
    double number = type == SUM_COUNT ? (double)record.values
                  : type == SUM_SUM   ? record.sum.Value()
                                      : record.sum.Value() / record.numbers;
    const QGS_CELLFORMAT& format = f.m_cells.Attr(col, 1).format;
    bool doubles = format.iType == SS_TYPE_DOUBLE;
    if (bShowsAsZero(number, doubles ? format.iFormat : 0))
        number = 0.0;
    CString text;
    if (doubles) {
        f.vSetDoubleData(col, 1, number);
        f.bGetCellText(col, 1, text);
    } else {
        vShowWholeSum(col, std::round(number), text);
    }
    if (type == SUM_COUNT)
        text = "N=" + text;
    else if (type == SUM_AVERAGE)
        text = kAverageMark + text;
    f.vSetStringData(col, 2, text);
}

// A whole number goes into the footer's long cell; one beyond a long into a double cell without
// decimals, its text written as a long's.
void CQorSheet::vShowWholeSum(long col, double number, CString& text)
{
    CQorSheet& f = *m_pSumsFooter;
    if (number >= (double)LONG_MIN && number <= (double)LONG_MAX) {
        f.vSetLongData(col, 1, (long)number);
        f.bGetCellText(col, 1, text);
        return;
    }
    f.vSetDoubleFormat(col, 1, 0, SS_ALIGN_RIGHT);
    f.vSetDoubleData(col, 1, number);
    text.Format("%.0f", number);
}

// A value present counts (a text only when it is not empty); long and double values are the
// numbers summed. Group members count nowhere.
void CQorSheet::vTallyCell(long col, long pos, int sign)
{
    if (m_rowData[pos].iGroupState == 2 || m_cells.IsMissing(col, pos))
        return;
    const QGS_CELLFORMAT& format = m_cells.Attr(col, pos).format;
    QGS_VALUE value = m_cells.Value(col, pos);
    SumRecord& record = m_sums[col];
    switch (format.iType) {
    case SS_TYPE_STRING: {
        long length = 0;
        m_pool.Chars(value.lValue, format.iFormat, length);
        if (length == 0)
            return;
        break;
    }
    case SS_TYPE_LONG:
        record.numbers += sign;
        record.sum.Add(value.lValue, sign);
        break;
    case SS_TYPE_DOUBLE:
        record.numbers += sign;
        record.sum.Add(value.dValue, sign);
        break;
    case SS_TYPE_DATETIME:
    case SS_TYPE_CDATE:
    case SS_TYPE_KTONR:
    case SS_TYPE_LIST:
    case SS_TYPE_CHECK:
    case SS_TYPE_TIME:
        break;
    default:
        return;   // a cell of no type holds no value
    }
    record.values += sign;
}

// Only the cells of the table count: not the row-header column, not the header row, not the row
// the store keeps while the table has none.
void CQorSheet::vTallyCells(Range cols, Range rows, int sign)
{
    if (!m_pSumsFooter)
        return;
    long lastCol = std::min(cols.last, (long)m_sums.size() - 1), lastRow = std::min(rows.last, m_lMaxRow);
    for (long c = std::max(cols.first, 1L); c <= lastCol; ++c)
        for (long pos = std::max(rows.first, 1L); pos <= lastRow; ++pos)
            vTallyCell(c, pos, sign);
}

CQorSheet::CSumsFollow::CSumsFollow(CQorSheet& sheet, Range cols, Range rows)
    : m_sheet(sheet), m_cols(cols), m_rows(rows)
{
    if (!m_sheet.m_pSumsFooter)
        return;
    m_cols.first = std::max(m_cols.first, 1L);
    m_cols.last = std::min(m_cols.last, (long)m_sheet.m_sums.size() - 1);
    if (m_cols.first <= m_cols.last)
        m_before.assign(m_sheet.m_sums.begin() + m_cols.first, m_sheet.m_sums.begin() + m_cols.last + 1);
    m_sheet.vTallyCells(m_cols, m_rows, -1);
}

CQorSheet::CSumsFollow::~CSumsFollow()
{
    if (!m_sheet.m_pSumsFooter)
        return;
    m_sheet.vTallyCells(m_cols, m_rows, 1);
    for (long c = m_cols.first; c <= m_cols.last; ++c) {
        SumType type = (SumType)m_sheet.m_colData[c].iSumType;
        bool changed = !(m_sheet.m_sums[c] == m_before[(size_t)(c - m_cols.first)]);
        if (type != SUM_NONE && (changed || !m_sheet.bSumFormatShown(c, type)))
            m_sheet.vUpdateSumDisplay(c);
    }
}

// The footer gets a column under each of the grid's at once (their widths follow with the
// layout), so that a summed column moved behind its last one shows its figures there.
void CQorSheet::vRecountSums()
{
    if (!m_pSumsFooter)
        return;
    if (m_pSumsFooter->m_lMaxCol < m_lMaxCol + 1)
        m_pSumsFooter->vSetMaxCol(m_lMaxCol + 1);
    m_sums.assign((size_t)m_lAllocCols + 1, SumRecord());
    vTallyCells(ColRange(SS_ALLDATA), Range{1, m_lMaxRow}, 1);
    vShowSums();
}

// Rows moved: another row may be the first now.
void CQorSheet::vFollowSumFormats()
{
    if (!m_pSumsFooter)
        return;
    long last = std::min(m_lAllocCols, m_pSumsFooter->m_lAllocCols);
    for (long c = 1; c <= last; ++c) {
        SumType type = (SumType)m_colData[c].iSumType;
        if (type != SUM_NONE && !bSumFormatShown(c, type))
            vUpdateSumDisplay(c);
    }
}

void CQorSheet::vShowSums()
{
    if (!m_pSumsFooter)
        return;
    for (long c = 1; c <= m_pSumsFooter->m_lAllocCols; ++c)
        vUpdateSumDisplay(c);
}

void CQorSheet::vRecountSum(long col)
{
    if (!m_pSumsFooter || col < 1 || (size_t)col >= m_sums.size())
        return;
    m_sums[col] = SumRecord();
    vTallyCells(Range{col, col}, Range{1, m_lMaxRow}, 1);
    vUpdateSumDisplay(col);
}

void CQorSheet::vAdjustSumForValue(long col, long row, double newValue)
{
    (void)row;
    (void)newValue;
    vRecountSum(col);
}

void CQorSheet::vAdjustSumForMissing(long col, long row)
{
    (void)row;
    vRecountSum(col);
}

void CQorSheet::vAdjustSumForEndedChildRelation(long col, long row)
{
    (void)row;
    vRecountSum(col);
}
