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

// With the column chooser as its only page the sheet has nowhere to go: Back and Forward are
// hidden and the other buttons close up.
BOOL CVarSheetToolSheet::OnInitDialog()
{
    BOOL result = CQvBarAssiSheet20::OnInitDialog();
    if (GetPageCount() < 2) {
        for (int id : {IDC_QV_BACK, IDC_QV_FORWARD}) {
            if (CWnd* button = GetDlgItem(id))
                button->ShowWindow(SW_HIDE);
        }
        ReorderCustomButtons(ReorderButtons());
    }
    return result;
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
