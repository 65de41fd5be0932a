// The settings sheet of the configurable sheet.
#include "grid/varsheet/dialogs/VarSheetToolSheet.h"
#include "grid/varsheet/dialogs/VarSheetDialogIds.h"

IMPLEMENT_DYNAMIC(CVarSheetToolSheet, CQvBarAssiSheet20)

BEGIN_MESSAGE_MAP(CVarSheetToolSheet, CQvBarAssiSheet20)
    ON_BN_CLICKED(IDC_VSS_CLOSE, OnOK_)
END_MESSAGE_MAP()

CVarSheetToolSheet::CVarSheetToolSheet(CWnd* parent) : CQvBarAssiSheet20(parent, IDD_VSS_TOOLSHEET)
{
    AddPage(&m_pageOne);
    SetFocusToCtrl(IDC_VSS_SHOWN, 0);
    // The start focus is only placed when the pages are set up after the window exists.
    InitSheetFirst();
    InitAllPages();
    SetNavigateFree(1);
}

CVarSheetToolSheet::~CVarSheetToolSheet()
{
}

void CVarSheetToolSheet::ShowDruckOptionen(CString section)
{
    m_pageDruck.m_strSection = section;
    AddPage(&m_pageDruck);
}

BOOL CVarSheetToolSheet::OnInitDialog()
{
    return CQvBarAssiSheet20::OnInitDialog();
}

void CVarSheetToolSheet::OnOK_()
{
    m_pageOne.Save();
    if (m_pageDruck.m_hWnd != NULL)
        m_pageDruck.Save();
    EndDialog(1);
}

void CVarSheetToolSheet::OnCancel()
{
    EndDialog(2);
}
