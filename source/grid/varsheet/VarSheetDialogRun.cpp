// CVarSheet: the settings sheet and the criteria search sheet run from the configurable sheet.
#include "grid/varsheet/VarSheet.h"
#include "grid/varsheet/dialogs/VarSheetFindSheet.h"
#include "grid/varsheet/dialogs/VarSheetToolSheet.h"

int CVarSheet::Einstellung()
{
    CVarSheetToolSheet sheet(this);
    sheet.SetHideAgenda(1);
    sheet.SetHideHeader(1);
    sheet.UseSingleLineFrame();
    sheet.SetAutoDesign(QVASSI_AD_REDESIGN | QVASSI_AD_ALIGNTOP | QVASSI_AD_DLUBUTTONS);
    sheet.SetMaxCol(m_nColDef);
    sheet.SetColDef(m_pColDef);
    sheet.SetCols(&m_ColList);
    sheet.SetVarSheet(this);
    if (sheet.DoModal() != 1)
        return 2;
    ApplyColumnChoice();
    return 1;
}

void CVarSheet::Suchen()
{
    CQV_AssistentSheet::UseSmallFont(1);
    CVarSheetFindSheet sheet(this);
    sheet.SetMaxCol(m_nColDef);
    sheet.SetColDef(m_pColDef);
    sheet.SetCols(&m_ColList);
    sheet.SetSearchCrit(&m_SearchCrit);
    if (sheet.DoModal() != 1)
        return;
    m_lSearchDirection = sheet.GetSearchDirection();
    Search(1);
}
