// CQorSheet: cursor, selection, mouse and keys, and the in-place editor's seam.
#include "grid/sheet/QorSheet.h"

void CQorSheet::vCloseEdit()
{
    if (m_pEdit == NULL)
        return;
    if (m_pEdit->GetSafeHwnd())
        m_pEdit->DestroyWindow();
    delete m_pEdit;
    m_pEdit = NULL;
}
