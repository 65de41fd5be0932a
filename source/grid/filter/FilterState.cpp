#include "grid/filter/FilterState.h"
#include "grid/filter/FilterButton.h"
#include "grid/filter/FilterEditBox.h"
#include "grid/filter/FilterEditComboBox.h"
#include "grid/filter/TransparentStatic.h"

CFilterState::~CFilterState()
{
    DeleteCells();
    delete pSearchBox;
    delete pSearchButton;
    delete pResetButton;
    delete pModeButton;
    if (pHistoryList && pHistoryList->GetSafeHwnd())
        pHistoryList->DestroyWindow();
    delete pHistoryList;
    if (pTip && pTip->GetSafeHwnd())
        pTip->DestroyWindow();
    delete pTip;
    if (hSearchFont)
        ::DeleteObject(hSearchFont);
}

void CFilterState::DeleteCells()
{
    for (CFilterEditComboBox* pCell : cells)
        delete pCell;
    for (CTransparentStatic* pLabel : labels)
        delete pLabel;
    cells.clear();
    labels.clear();
}
