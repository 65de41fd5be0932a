// The list of shown columns in the column chooser.
#include "grid/varsheet/dialogs/SetFieldListBox.h"
#include "grid/varsheet/dialogs/VarSheetToolPageOne.h"

IMPLEMENT_DYNAMIC(CSetFieldListBox, CListBox)

BEGIN_MESSAGE_MAP(CSetFieldListBox, CListBox)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CSetFieldListBox::CSetFieldListBox()
{
}

CSetFieldListBox::~CSetFieldListBox()
{
}

void CSetFieldListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CVarSheetToolPageOne* page = dynamic_cast<CVarSheetToolPageOne*>(GetParent());
    if (page != NULL && ::GetKeyState(VK_CONTROL) < 0 && (nChar == VK_UP || nChar == VK_DOWN)) {
        if (nChar == VK_UP)
            page->OnUp();
        else
            page->OnDown();
        return;
    }
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}
