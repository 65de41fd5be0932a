// The criteria search sheet of the configurable sheet.
#include "grid/varsheet/dialogs/VarSheetFindSheet.h"
#include "grid/varsheet/dialogs/VarSheetDialogIds.h"

IMPLEMENT_DYNAMIC(CVarSheetFindSheet, CQV_AssistentSheet)

BEGIN_MESSAGE_MAP(CVarSheetFindSheet, CQV_AssistentSheet)
    ON_BN_CLICKED(IDC_VSS_FORWARD, OnForeward)
    ON_BN_CLICKED(IDC_VSS_BACKWARD, OnBackward)
END_MESSAGE_MAP()

CVarSheetFindSheet::CVarSheetFindSheet(CWnd* parent)
    : CQV_AssistentSheet(eTabMode, IDD_VSS_FINDSHEET, parent), m_page(parent), m_nDirection(1)
{
    AddPage(&m_page);
    SetFocusToCtrl(IDC_VSS_FIELD, 0);
    InitSheetFirst();
    InitAllPages();
}

CVarSheetFindSheet::~CVarSheetFindSheet()
{
}

BOOL CVarSheetFindSheet::OnInitDialog()
{
    BOOL result = CQV_AssistentSheet::OnInitDialog();
    if (CWnd* hidden = GetDlgItem(IDC_VSS_HIDDEN))
        hidden->ShowWindow(SW_HIDE);
    return result;
}

void CVarSheetFindSheet::Search(int direction)
{
    m_nDirection = direction;
    m_page.FillSearchCritArray();
    EndDialog(1);
}

void CVarSheetFindSheet::OnForeward()
{
    Search(1);
}

void CVarSheetFindSheet::OnBackward()
{
    Search(2);
}

void CVarSheetFindSheet::OnCancel()
{
    CQV_AssistentSheet::OnCancel();
}
