// Document helpers of the application base: the first document template and the closing
// of the MDI frames that show the application's documents.
#include "foundation/app/QVAPPBAS.h"

CDocTemplate* CQVAppBase::GetFirstDocTemplate()
{
    POSITION pos = GetFirstDocTemplatePosition();
    return pos != NULL ? GetNextDocTemplate(pos) : NULL;
}

void CQVAppBase::CloseAllMDI()
{
    for (POSITION posTemplate = GetFirstDocTemplatePosition(); posTemplate != NULL;) {
        CDocTemplate* pTemplate = GetNextDocTemplate(posTemplate);
        for (POSITION posDoc = pTemplate->GetFirstDocPosition(); posDoc != NULL;) {
            CDocument* pDoc = pTemplate->GetNextDoc(posDoc);
            POSITION posView = pDoc->GetFirstViewPosition();
            if (posView == NULL) continue;
            CView* pView = pDoc->GetNextView(posView);
            CFrameWnd* pFrame = pView->GetParentFrame();
            if (pFrame == NULL) continue;
            ::SendMessage(::GetParent(pFrame->m_hWnd), WM_MDIDESTROY, (WPARAM)pFrame->m_hWnd, 0);
        }
    }
}
