// CVarSheet: the sum bar: its fields under the summed columns and their totals.
#include "grid/varsheet/VarSheet.h"
#include "frames/bars/SummenBar.h"

void CVarSheet::vSumCell(long col, long row, int sign)
{
    long k = GetDefOfCol(col);
    if (m_pSumBar == NULL || k < 0 || !(m_pColDef[k].lFlags & VS_FLAG_SUM))
        return;
    double value = 0.0;
    switch (m_pColDef[k].lType) {
    case VS_TYPE_LONG: {
        long number = 0;
        if (!bGetLongData(col, row, number))
            return;
        value = number;
        break;
    }
    case VS_TYPE_NUMBER:
    case VS_TYPE_AMOUNT:
        if (!bGetDoubleData(col, row, value))
            return;
        break;
    default: return;
    }
    if (m_nHostFills > 0)
        m_fillSums[(short)k] += sign > 0 ? value : -value;
    else if (sign > 0)
        m_pSumBar->vAdd((short)k, value);
    else
        m_pSumBar->vSubtract((short)k, value);
}

// Writing a field costs more than the rest of a row's fill: each field is written once a fill.
void CVarSheet::vAddFilledSums(CQorSheet* sheet)
{
    CVarSheet* self = static_cast<CVarSheet*>(sheet);
    std::map<short, double> sums;
    sums.swap(self->m_fillSums);
    for (const auto& sum : sums)
        if (self->m_pSumBar)
            self->m_pSumBar->vAdd(sum.first, sum.second);
}

void CVarSheet::SubtractRow(long row)
{
    if (m_pSumBar == NULL || !bRowAllowed(row))
        return;
    for (long col = 1; col <= lGetMaxCol(); ++col)
        vSumCell(col, row, -1);
}

// The fields follow the columns from the first one scrolled into view; the others are hidden.
void CVarSheet::SetSumBar()
{
    if (m_pSumBar == NULL)
        return;
    long base = lGetBaseCol();
    long x = iGetColWidthInPixels(0);
    for (long col = 1; col <= lGetMaxCol(); ++col) {
        long k = GetDefOfCol(col);
        long width = bIsColShown(col) ? iGetColWidthInPixels(col) : 0;
        if (k >= 0 && (m_pColDef[k].lFlags & VS_FLAG_SUM)) {
            m_pSumBar->vSetPos((short)k, 0, 0);
            if (col >= base && width > 0)
                m_pSumBar->vSetPos((short)k, (short)(x + 4), (short)(x + width + 1));
        }
        if (col >= base)
            x += width;
    }
}

void CVarSheet::vBuildSumFields(bool deleteAll)
{
    if (m_pSumBar == NULL)
        return;
    if (deleteAll) {
        for (long k = 0; k < m_nColDef; ++k)
            m_pSumBar->vDeleteField((short)k);
        m_pSumBar->Invalidate();
    }
    for (long col = 1; col <= lGetMaxCol(); ++col) {
        long k = GetDefOfCol(col);
        if (k >= 0 && (m_pColDef[k].lFlags & VS_FLAG_SUM))
            m_pSumBar->bNewField((short)k);
    }
    if (m_hGridFont)
        m_pSumBar->vSetFont(CFont::FromHandle(m_hGridFont));
    SetSumBar();
}

void CVarSheet::ApplyColumnChoice()
{
    SetCols(NULL);
    ShowScrollbar();
    vBuildSumFields(true);
    vSetCurSel(-1, 0);
}
