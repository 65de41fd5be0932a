// CVarSheet: the simple search (two conditions, WeiterSuchen) and the criteria search
// (a chain of criteria linked by "UND" and "ODER", Search).
#include "grid/varsheet/VarSheet.h"

namespace {

const char kNotFound[] = "string not found";
const char kNotFoundAgain[] = "Der gesuchte Ausdruck kann nicht noch ein weiteres mal gefunden werden.";
const char kNotFoundAtAll[] = "Der gesuchte Ausdruck kann nicht gefunden werden.";

template <class T> int Compare(const T& cell, long op, const T& value)
{
    switch (op) {
    case VS_OP_EQUAL: return cell == value;
    case VS_OP_LESS: return cell < value;
    case VS_OP_LESS_EQUAL: return cell <= value;
    case VS_OP_GREATER: return cell > value;
    case VS_OP_GREATER_EQUAL: return cell >= value;
    case VS_OP_NOT_EQUAL: return cell != value;
    default: return 0;
    }
}

bool ContainsUpper(CString text, CString part)
{
    text.MakeUpper();
    part.MakeUpper();
    return text.Find(part) >= 0;
}

} // namespace

void CVarSheet::ResetSuchen()
{
    m_Suchen.Clear();
    m_bSearchFound = 0;
}

// A value condition on a grid cell: 0 when the cell cannot be read, else cell op value.
int CVarSheet::CheckSuchDef(long row, SuchDef* pDef)
{
    if (pDef == NULL)
        return 0;
    long col = pDef->lCol;
    switch (pDef->lKind) {
    case 1: {
        CString text;
        if (pDef->strText.IsEmpty() || !bGetCellText(col, row, text))
            return 0;
        return ContainsUpper(text, pDef->strText);
    }
    case 6: {
        CString text;
        if (!bGetCellText(col, row, text))
            return 0;
        return ContainsUpper(text, "X") == (pDef->lMark != 0);
    }
    default: {
        int result = iCompareValue(col, row, pDef->lKind, pDef->lOp, pDef->lValue, pDef->dValue, pDef->date);
        return result < 0 ? 0 : result;
    }
    }
}

int CVarSheet::iCompareValue(long col, long row, long kind, long op, long value, double dValue, QV_DATE date)
{
    switch (kind) {
    case 2:
    case 7: {
        long cell = 0;
        return bGetLongData(col, row, cell) ? Compare(cell, op, value) : 0;
    }
    case 3:
    case 4: {
        double cell = 0;
        return bGetDoubleData(col, row, cell) ? Compare(cell, op, dValue) : 0;
    }
    case 5: {
        QV_DATE cell = 0;
        return bGetCDateData(col, row, &cell) ? Compare(cell, op, date) : 0;
    }
    default: return -1;
    }
}

int CVarSheet::MatchSearchCriteria(long row, CCritDef* pCrit)
{
    if (pCrit == NULL)
        return 0;
    long col = pCrit->lCol;
    int result = iCompareValue(col, row, pCrit->lKind, pCrit->lOp, pCrit->lValue, pCrit->dValue, (QV_DATE)pCrit->date);
    if (result >= 0)
        return result;
    CString text;
    if (!bGetCellText(col, row, text))
        return 0;
    switch (pCrit->lOp) {
    case VS_OP_EQUAL: return text == pCrit->strText;
    case VS_OP_NOT_EQUAL: return text != pCrit->strText;
    case VS_OP_CONTAINS: return !pCrit->strText.IsEmpty() && ContainsUpper(text, pCrit->strText);
    default: return 0;
    }
}

int CVarSheet::MatchSearchCriterias(long row)
{
    int result = 0;
    for (INT_PTR i = 0; i < m_SearchCrit.GetSize(); ++i) {
        CCritDef* crit = static_cast<CCritDef*>(m_SearchCrit[i]);
        int match = MatchSearchCriteria(row, crit);
        if (i == 0) {
            result = match;
            continue;
        }
        long link = static_cast<CCritDef*>(m_SearchCrit[i - 1])->lLink;
        if (link == 1) {
            if (!result || !match)
                return 0;
        } else if (link == 2) {
            result = result || match;
        } else {
            result = 0;
        }
    }
    return result;
}

long CVarSheet::lLastSearchRow() const
{
    return bIsPaging() ? lGetTotalRows() : lGetMaxRow();
}

void CVarSheet::vShowFound(long row)
{
    vSetCurSel(row, 0);
    SetFocus();
    SetRedraw(TRUE);
    Invalidate();
}

bool CVarSheet::bRowMatchesSuchen(long row)
{
    const SuchDef& a = m_Suchen.such[0];
    const SuchDef& b = m_Suchen.such[1];
    if (m_Suchen.lLink == 0)
        return (a.lKind == 0 || CheckSuchDef(row, &m_Suchen.such[0])) &&
               (b.lKind == 0 || CheckSuchDef(row, &m_Suchen.such[1]));
    return (a.lKind != 0 && CheckSuchDef(row, &m_Suchen.such[0])) ||
           (b.lKind != 0 && CheckSuchDef(row, &m_Suchen.such[1]));
}

// Wait cursor and drawing off; the current row, or row 1 selected when there is none.
long CVarSheet::lBeginSearch(long last)
{
    BeginWaitCursor();
    SetRedraw(FALSE);
    long start = lGetCursorRow();
    if (start < 1 || start > last) {
        start = 1;
        vSetCurSel(start, 0);
    }
    return start;
}

void CVarSheet::WeiterSuchen()
{
    if (m_Suchen.such[0].lKind == 0 && m_Suchen.such[1].lKind == 0)
        return;
    long last = lLastSearchRow();
    if (last < 1)
        return;
    long start = lBeginSearch(last);
    long row = start;
    do {
        row = row >= last ? 1 : row + 1;
        if (bRowMatchesSuchen(row)) {
            vShowFound(row);
            EndWaitCursor();
            return;
        }
    } while (row != start);
    SetRedraw(TRUE);
    Invalidate();
    EndWaitCursor();
    AfxMessageBox(kNotFound, MB_OK | MB_ICONINFORMATION);
}

void CVarSheet::Search(int fromSearchSheet)
{
    if (m_SearchCrit.GetSize() == 0)
        return;
    long last = lLastSearchRow();
    if (last < 1)
        return;
    long start = lBeginSearch(last);
    bool backward = m_lSearchDirection == 2;
    if (bIsPaging() && fromSearchSheet && backward) {
        // Pages every row in once, so that the backward search can step through them.
        for (long row = start + 1; row <= last; ++row)
            vSetCurSel(row, 0);
        vSetCurSel(start, 0);
    }
    // The start row decides the message: found again there, or not found at all.
    bool startMatched = MatchSearchCriterias(start) != 0;
    for (long row = start;;) {
        if (backward)
            row = row <= 1 ? last : row - 1;
        else
            row = row >= last ? 1 : row + 1;
        if (row == start)
            break;
        if (MatchSearchCriterias(row)) {
            vShowFound(row);
            m_bSearchFound = 1;
            EndWaitCursor();
            return;
        }
    }
    SetRedraw(TRUE);
    Invalidate();
    EndWaitCursor();
    AfxMessageBox(startMatched ? kNotFoundAgain : kNotFoundAtAll, MB_OK | MB_ICONINFORMATION);
    vSetCurSel(start, 0);
    m_bSearchFound = 0;
}
