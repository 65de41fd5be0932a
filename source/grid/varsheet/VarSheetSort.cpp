// CVarSheet: sorting by a column and by a header click.
#include "grid/varsheet/VarSheet.h"
#include "foundation/app/QvStatus.h"

namespace {
const char kSortingText[] = "Liste wird neu sortiert...";
}

void CVarSheet::SortSheet(long column)
{
    vSortRows(column, 1);
}

void CVarSheet::Sortieren(long column)
{
    if (m_bNoSort)
        return;
    long n = lGetMaxCol();
    long k = GetDefOfCol(column);
    if (column >= 0 && k >= 0 && (m_pColDef[k].lFlags & VS_FLAG_NOSORT))
        return;
    CStatus status;
    status.Save();
    CStatus::Out(kSortingText);
    BeginWaitCursor();
    long current = lGetCursorRow();
    bool remember = current >= 1 && current <= lGetMaxRow();
    long rowValue = remember ? lGetRowUserData(current) : 0;

    if (column == -1 && m_lLastSortCol >= 1 && m_lLastSortCol <= n) {
        column = GetColOfDef(m_nSortIndex);
        if (column == 0)
            column = 1;
    }
    if (column < 1 || column > n)
        column = m_lAddSortCol1 ? m_lAddSortCol1 : m_lAddSortCol2 ? m_lAddSortCol2 : 1;
    SortSheet(column);
    vDepressColHeader(column);
    m_lLastSortCol = column;
    m_nSortIndex = column <= m_ColList.GetSize() ? (short)m_ColList[column - 1] : (short)-1;

    if (remember)
        SelectItemData(rowValue, 1);
    EndWaitCursor();
    status.Restore();
}

void CVarSheet::SortierenIndex(short definition)
{
    if (m_bNoSort)
        return;
    long column = definition >= 1 && definition <= m_nColDef ? GetColOfDef(definition) : 0;
    Sortieren(column != 0 ? column : -1);
}

LRESULT CVarSheet::OnLClick(WPARAM, LPARAM lParam)
{
    const SS_CELLNOTIFY* notify = reinterpret_cast<const SS_CELLNOTIFY*>(lParam);
    if (notify == NULL || notify->lRow != 0 || notify->lCol == -1)
        return 0;
    Sortieren(notify->lCol);
    Invalidate();
    ResetQuickFind();
    CalcQuickFind();
    return 0;
}
