// CVarSheet: the definition table, the visible columns, their widths and the fonts.
#include "grid/varsheet/VarSheet.h"

namespace {
// Row heights of the sheet in tenths of a line (SetFonts).
const short kRowTenths = 16;
// Capacity of a text column whose definition gives none.
const short kDefaultTextCapacity = 256;
// The widest column the grid holds in pixels; a stored word above it (such as -1) is damage.
const WORD kMaxColWidth = 32767;
}

void CVarSheet::SetColDef(VARSHEET_COLDEF* pColDef, short count, short rowHeaderWidth, int readLayout)
{
    m_pColDef = pColDef;
    m_nColDef = pColDef ? count : 0;
    m_nRowHeaderWidth = rowHeaderWidth;
    if (readLayout)
        ReadINI();
    // Repaired first: a layout of which no definition is left gives the default columns.
    vRepairLayout();
    if (m_ColList.GetSize() == 0)
        SetDefaultCols();
    CWordArray technical;
    for (long k = 0; k < m_nColDef; ++k) {
        long flags = m_pColDef[k].lFlags;
        if ((flags == VS_FLAG_ALWAYS || flags == VS_FLAG_TECHNICAL) && GetColOfDef(k) == 0) {
            if (flags == VS_FLAG_TECHNICAL)
                technical.Add((WORD)k);
            m_ColList.Add((WORD)k);
        }
    }
    SetCols(NULL);
    // Grid column k + 1 of a technical definition k is hidden once the grid has its columns
    // (a column beyond them is left alone).
    for (INT_PTR i = 0; i < technical.GetSize(); ++i)
        vShowCol(technical[i] + 1, 0);
    if (m_ColWidths.GetSize() >= 2) {
        long total = 0;
        for (long col = 1; col <= lGetMaxCol() && col <= m_ColWidths.GetSize(); ++col)
            vSetColWidthInPixels(col, (short)m_ColWidths[col - 1]);
        for (long col = 1; col <= lGetMaxCol(); ++col)
            if (col != m_lVarColumn)
                total += iGetColWidthInPixels(col);
        m_nTotalWidth = (short)total;
    } else {
        ShowScrollbar();
    }
    if (m_pSumBar)
        vBuildSumFields(false);
}

void CVarSheet::SetCols(CWordArray* pVisible)
{
    if (pVisible != NULL && pVisible != &m_ColList)
        m_ColList.Copy(*pVisible);
    vRepairLayout();
    vSetColIndex(&m_ColList);
    SetRedraw(FALSE);
    long n = (long)m_ColList.GetSize();
    vSetMaxColRow(1, 1);
    vSetMissing(-1, -1);
    vSetColWidthInPixels(0, m_nRowHeaderWidth);
    m_lVarColumn = n;
    vSetMaxCol(n);
    if (m_bInternalSumBar)
        vAddSumsFooter();

    int w8 = iCharWidth();
    QGS_CELLFORMAT header = {m_hGridFont ? m_hGridFont : (HFONT)-1, (COLORREF)-1, (COLORREF)-1,
                             SS_ALIGN_CENTER, SS_TYPE_STRING, 50};
    vSetFormat(-1, 0, &header);
    m_lAddSortCol1 = m_lAddSortCol2 = 0;
    long total = 0;
    for (long col = 1; col <= n; ++col) {
        long k = m_ColList[col - 1];
        const VARSHEET_COLDEF* def = pDef(k);
        if (def == NULL)
            continue;
        vSetStringData(col, 0, strColumnTitle(k));
        vSetColumnFormat(col, *def);
        vSetColUserData(col, k);
        if (k == m_lAddSortIndex1)
            m_lAddSortCol1 = col;
        if (k == m_lAddSortIndex2)
            m_lAddSortCol2 = col;
        short width = nDefaultWidth(k, w8);
        vSetColWidthInPixels(col, width);
        total += width;
        if (def->lVarCol)
            m_lVarColumn = col;
        if (m_bInternalSumBar && (def->lFlags & VS_FLAG_SUM))
            vSetSumType(col, SUM_SUM);
    }
    m_nTotalWidth = (short)total;
    vSetVarCol(m_lVarColumn);
    vSetKtoText("div.");
    SetRedraw(TRUE);
    Invalidate();
}

CString CVarSheet::strColumnTitle(long definition)
{
    const VARSHEET_COLDEF& def = m_pColDef[definition];
    CString title;
    if (def.lTitleId == -1) {
        char buffer[kVarBufferSize] = "";
        if (GetVar(NULL, 0, buffer, definition) == 0) {
            buffer[kVarBufferSize - 1] = 0;
            title = buffer;
        }
    } else {
        title.LoadString(LOWORD(def.lTitleId));
    }
    return title;
}

// The data rows' format of a grid column by the definition's type.
void CVarSheet::vSetColumnFormat(long column, const VARSHEET_COLDEF& def)
{
    QGS_CELLFORMAT format = {m_hGridFont ? m_hGridFont : (HFONT)-1, (COLORREF)-1, (COLORREF)-1,
                             (short)LOWORD(def.lAlign), 0, (short)def.lParam};
    switch (def.lType) {
    case VS_TYPE_TEXT:
    case VS_TYPE_TEXT2:
        format.iType = SS_TYPE_STRING;
        if (format.iFormat < 1)
            format.iFormat = kDefaultTextCapacity;
        if (def.lFlags & VS_FLAG_RJ_SORT)
            vSetRightJustifySort(column, 1);
        break;
    case VS_TYPE_LONG: format.iType = SS_TYPE_LONG; break;
    case VS_TYPE_NUMBER:
    case VS_TYPE_AMOUNT: format.iType = SS_TYPE_DOUBLE; break;
    case VS_TYPE_DATE: format.iType = SS_TYPE_CDATE; break;
    case VS_TYPE_KTONR: format.iType = SS_TYPE_KTONR; break;
    case VS_TYPE_BITMAP:
        format.iType = SS_TYPE_STRING;
        format.iFormat = 1;
        break;
    case VS_TYPE_CHECK: format.iType = SS_TYPE_CHECK; break;
    default: return;
    }
    vSetFormat(column, SS_ALLDATA, &format);
}

int CVarSheet::iCharWidth()
{
    CClientDC dc(this);
    HFONT font = m_hGridFont ? m_hGridFont : hGetDefaultFont();
    HGDIOBJ old = font ? ::SelectObject(dc.GetSafeHdc(), font) : NULL;
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc.GetSafeHdc(), "8", 1, &size);
    if (old)
        ::SelectObject(dc.GetSafeHdc(), old);
    return size.cx;
}

void CVarSheet::vDefaultWidths()
{
    int w8 = iCharWidth();
    m_ColWidths.RemoveAll();
    for (INT_PTR i = 0; i < m_ColList.GetSize(); ++i)
        m_ColWidths.Add((WORD)nDefaultWidth(m_ColList[i], w8));
}

short CVarSheet::nDefaultWidth(long definition, int w8) const
{
    const VARSHEET_COLDEF* def = pDef(definition);
    return (short)(def ? LOWORD(def->lWidth) * w8 : 0);
}

void CVarSheet::vRepairLayout()
{
    bool paired = m_ColWidths.GetSize() == m_ColList.GetSize();
    bool dropped = false;
    int w8 = 0;
    for (INT_PTR i = m_ColList.GetSize() - 1; i >= 0; --i) {
        WORD k = m_ColList[i];
        bool repeated = false;
        for (INT_PTR j = 0; j < i && !repeated; ++j)
            repeated = m_ColList[j] == k;
        if (pDef(k) == NULL || repeated) {
            m_ColList.RemoveAt(i);
            dropped = true;
            if (paired)
                m_ColWidths.RemoveAt(i);
        } else if (paired && m_ColWidths[i] > kMaxColWidth) {
            if (w8 == 0)
                w8 = iCharWidth();
            m_ColWidths[i] = (WORD)nDefaultWidth(k, w8);
        }
    }
    // The last sort column is a grid position: where columns in front of it were dropped it
    // moves with its definition (a position beyond the grid would lose the sort).
    long sorted = dropped && m_lLastSortCol >= 1 ? GetColOfDef(m_nSortIndex) : 0;
    if (sorted != 0)
        m_lLastSortCol = sorted;
}

void CVarSheet::SetDefaultCols()
{
    if (m_pDefaultCols == NULL || m_nDefaultCols <= 0)
        return;
    m_ColList.RemoveAll();
    for (int i = 0; i < m_nDefaultCols; ++i)
        m_ColList.Add(LOWORD(m_pDefaultCols[i]));
}

void CVarSheet::ShowScrollbar()
{
    m_ColWidths.RemoveAll();
    for (long col = 1; col <= lGetMaxCol(); ++col)
        m_ColWidths.Add((WORD)iGetColWidthInPixels(col));
    SetSumBar();
}

void CVarSheet::SetFonts(HFONT hGridFont, HFONT hOther)
{
    m_hGridFont = hGridFont;
    m_hOtherFont = hOther;
    if (hGridFont == NULL && hOther == NULL)
        return;
    vSetFont(SS_ALL, SS_ALL, hGridFont ? hGridFont : hOther);
    vSetRowHeightInTenthLines(SS_ALL, kRowTenths);
}

int CVarSheet::IsColAvailable(short)
{
    return 1;
}

short CVarSheet::GetVar(void*, long, void*, long)
{
    return 0;
}
