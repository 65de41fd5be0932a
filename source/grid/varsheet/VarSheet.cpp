// CVarSheet: construction, the message map, focus and timer.
#include "grid/varsheet/VarSheet.h"
#include "grid/sheet/SheetMessages.h"

IMPLEMENT_DYNAMIC(CVarSheet, CQorSheet)

BEGIN_MESSAGE_MAP(CVarSheet, CQorSheet)
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SS_LCLICKED, OnLClick)
    ON_MESSAGE(WM_SS_COLWIDTHCHANGE, OnColWidthChange)
    ON_MESSAGE(WM_SS_HSCROLL, OnHorizontalScroll)
END_MESSAGE_MAP()

CVarSheet::CVarSheet()
    : m_pDefaultCols(NULL), m_nDefaultCols(0), m_pQuickFindTip(NULL), m_bNoSort(0), m_pColDef(NULL), m_nColDef(0),
      m_nRowHeaderWidth(0), m_lVarColumn(0), m_nTotalWidth(0), m_lLastSortCol(-1), m_nSortIndex(-1),
      m_lAddSortIndex1(-1), m_lAddSortIndex2(-1), m_lAddSortCol1(0), m_lAddSortCol2(0), m_pSumBar(NULL),
      m_bInternalSumBar(0), m_hGridFont(NULL), m_hOtherFont(NULL), m_lSearchDirection(0), m_bSearchFound(0)
{
    m_pfnRowsFilled = &CVarSheet::vAddFilledSums;
    ResetSuchen();
}

CVarSheet::~CVarSheet()
{
    vDeleteCriteria();
}

void CVarSheet::vDeleteCriteria()
{
    // The array holds CCritDef pointers owned by the sheet: each one is deleted here before the
    // array is emptied, both on destruction and when the criteria are replaced.
    for (INT_PTR i = 0; i < m_SearchCrit.GetSize(); ++i)
        delete static_cast<CCritDef*>(m_SearchCrit[i]);
    m_SearchCrit.RemoveAll();
}

// Any timer forgets the typed text; the grid's own timer (the same id) does not run here.
void CVarSheet::OnTimer(UINT_PTR)
{
    ResetQuickFind();
}

void CVarSheet::OnKillFocus(CWnd* pNewWnd)
{
    ResetQuickFind();
    CQorSheet::OnKillFocus(pNewWnd);
}

void CVarSheet::OnDestroy()
{
    // The quick-find timer is stopped while the window handle still exists, before the base class
    // tears the window down.
    KillTimer(kQuickFindTimer);
    CQorSheet::OnDestroy();
}

LRESULT CVarSheet::OnColWidthChange(WPARAM, LPARAM)
{
    long total = 0;
    // The total covers the header column (0) and every data column except m_lVarColumn, and is
    // then cut to a short.
    for (long col = 0; col <= lGetMaxCol(); ++col)
        if (col != m_lVarColumn)
            total += iGetColWidthInPixels(col);
    m_nTotalWidth = (short)total;
    SetSumBar();
    ShowScrollbar();
    return 0;
}

LRESULT CVarSheet::OnHorizontalScroll(WPARAM, LPARAM)
{
    CalcQuickFind();
    SetSumBar();
    return 0;
}

const VARSHEET_COLDEF* CVarSheet::pDef(long definition) const
{
    // NULL when there is no definition table or the index lies outside it.
    if (m_pColDef == NULL || definition < 0 || definition >= m_nColDef)
        return NULL;
    return &m_pColDef[definition];
}

long CVarSheet::GetColOfDef(long definition) const
{
    // m_ColList maps shown column c to the definition at index c - 1; the first column showing the
    // definition is returned, or 0 when none does.
    for (INT_PTR i = 0; i < m_ColList.GetSize(); ++i)
        if (m_ColList[i] == definition)
            return (long)i + 1;
    return 0;
}

long CVarSheet::GetDefOfCol(long column) const
{
    // Returns -1 for a column outside the list and for a column whose stored definition is not in
    // the table.
    if (column < 1 || column > m_ColList.GetSize())
        return -1;
    long definition = m_ColList[column - 1];
    return pDef(definition) ? definition : -1;
}
