#pragma once
// Documents and views as far as the application keeps them: a document template holds
// its open documents, a document its views, a view lives in a frame window.
#include "framewnd.h"

class CDocTemplate;
class CDocument;

class FW_API CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    // Leaves its document.
    virtual ~CView();

    CDocument* GetDocument() const { return m_pDocument; }

protected:
    virtual void OnDraw(CDC* pDC);
    virtual void OnPaint();

    CDocument* m_pDocument;
    friend class CDocument;

    DECLARE_MESSAGE_MAP()
};

class FW_API CDocument : public CCmdTarget {
    DECLARE_DYNCREATE(CDocument)
public:
    CDocument();
    // Leaves its template and lets its views go.
    virtual ~CDocument();

    // The document takes the view (which leaves its former document).
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
    CView* GetNextView(POSITION& rPosition) const { return (CView*)m_viewList.GetNext(rPosition); }

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }

protected:
    CPtrList m_viewList;
    CString m_strTitle;
    CDocTemplate* m_pDocTemplate;
    friend class CDocTemplate;
};

class FW_API CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    // nIDResource: the resources (menu, strings) of the template's documents.
    explicit CDocTemplate(UINT nIDResource);
    // Lets its documents go; it does not delete them.
    virtual ~CDocTemplate();

    // The template takes the document (which leaves its former template).
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    POSITION GetFirstDocPosition() const { return m_docList.GetHeadPosition(); }
    CDocument* GetNextDoc(POSITION& rPosition) const { return (CDocument*)m_docList.GetNext(rPosition); }

    UINT m_nIDResource;

protected:
    CPtrList m_docList;
};
