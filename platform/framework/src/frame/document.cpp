// Documents, views and document templates, and the application's template list.
#include "framesupport.h"

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNCREATE(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// Removes the first occurrence of p; a pointer that is not in the list is ignored.
void RemoveFromList(CPtrList& list, void* p)
{
    POSITION pos = list.Find(p);
    if (pos != NULL) list.RemoveAt(pos);
}

} // namespace

// ---- CView ---------------------------------------------------------------------------------
CView::CView() : m_pDocument(NULL) {}

// Unlinks the view from its document and clears the frame's active view, so CFrameWnd::OnCmdMsg
// cannot route commands to a destroyed view.
CView::~CView()
{
    if (m_pDocument != NULL) m_pDocument->RemoveView(this);
    // GetParentFrame is only asked while the view still has a window.
    CFrameWnd* pFrame = m_hWnd != NULL ? GetParentFrame() : NULL;
    if (pFrame != NULL && pFrame->GetActiveView() == this) pFrame->SetActiveView(NULL);
}

void CView::OnDraw(CDC*) {}

// CPaintDC wraps the paint cycle; OnDraw does the drawing, and the default OnDraw draws nothing.
void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

// ---- CDocument -----------------------------------------------------------------------------
CDocument::CDocument() : m_pDocTemplate(NULL) {}

// The document does not delete its views; it only clears their back pointers, so a view that
// outlives it does not reach it from its own destructor.
CDocument::~CDocument()
{
    while (!m_viewList.IsEmpty()) ((CView*)m_viewList.RemoveHead())->m_pDocument = NULL;
    if (m_pDocTemplate != NULL) m_pDocTemplate->RemoveDocument(this);
}

// A view belongs to at most one document. Adding it moves it from its previous one, and adding it
// again to the same document does nothing, so the list never holds duplicates.
void CDocument::AddView(CView* pView)
{
    if (pView->m_pDocument == this) return;
    if (pView->m_pDocument != NULL) pView->m_pDocument->RemoveView(pView);
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    RemoveFromList(m_viewList, pView);
    // The back pointer is cleared only when it names this document, so a view already linked
    // elsewhere keeps that link.
    if (pView->m_pDocument == this) pView->m_pDocument = NULL;
}

// ---- CDocTemplate --------------------------------------------------------------------------
CDocTemplate::CDocTemplate(UINT nIDResource) : m_nIDResource(nIDResource) {}

// Documents are not deleted with the template; only their back pointers are cleared.
CDocTemplate::~CDocTemplate()
{
    while (!m_docList.IsEmpty()) ((CDocument*)m_docList.RemoveHead())->m_pDocTemplate = NULL;
}

// Same rules as CDocument::AddView: one template per document, moved on re-add, no duplicates.
void CDocTemplate::AddDocument(CDocument* pDoc)
{
    if (pDoc->m_pDocTemplate == this) return;
    if (pDoc->m_pDocTemplate != NULL) pDoc->m_pDocTemplate->RemoveDocument(pDoc);
    m_docList.AddTail(pDoc);
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    RemoveFromList(m_docList, pDoc);
    if (pDoc->m_pDocTemplate == this) pDoc->m_pDocTemplate = NULL;
}

// ---- the application's templates -----------------------------------------------------------
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    // Null and already registered templates are ignored; the list keeps the order of first
    // registration.
    if (pTemplate != NULL && m_templateList.Find(pTemplate) == NULL) m_templateList.AddTail(pTemplate);
}
