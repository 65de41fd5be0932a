#pragma once
// A grid that accepts text dropped on it by OLE drag and drop (CF_TEXT): while text is dragged
// over it the data row under the pointer is shown selected; a drop hands the text and the drop
// point to DoImportText, which a derived class implements. Beside it the helpers of hosts that
// start drags of text: a data source holding one text, a drop source and the drop target the
// sheet registers for its window.
#include "grid/sheet/QorSheet.h"
#include "wnd/oledragdrop.h"

class QVTOOL_API CDataSource : public COleDataSource {
public:
    // Offers the text (with its terminating zero) as CF_TEXT instead of what was offered;
    // FALSE when the block cannot be allocated or locked.
    BOOL CacheTextData(CString text);
};

class QVTOOL_API CDropSource : public COleDropSource {
public:
    virtual SCODE GiveFeedback(DROPEFFECT dropEffect);
};

// Hands every event to the window when it is a CDropTargetSheet; other windows get nothing.
class QVTOOL_API CDropTarget : public COleDropTarget {
public:
    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
};

class QVTOOL_API CDropTargetSheet : public CQorSheet {
    DECLARE_DYNAMIC(CDropTargetSheet)
public:
    CDropTargetSheet();
    virtual ~CDropTargetSheet();

    // Nonzero: drops are accepted while this grid is itself the drag's source.
    void SetSourceEqualDest(int on) { m_bSourceEqualDest = on; }
    // The host sets it while a drag started from this grid runs.
    void SetOleSource(int on) { m_bOleSource = on; }
    // Nonzero (default): only a data row in view accepts a drop.
    void SetCheckValid(int on) { m_bCheckValid = on; }
    // Clears the pressed-mouse state and releases the capture (for a drag started by a press).
    void ResetMouseDown();

    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual BOOL DoPasteItem(COleDataObject* pDataObject, CPoint point);

    // Registers the drop target on the first paint.
    virtual void OnPaint();

protected:
    CDropTarget m_dropTarget;

private:
    void DoPasteText(COleDataObject* pDataObject, CPoint point);
    // The text and the drop point in client coordinates; the base does nothing.
    virtual void DoImportText(const CString& text, CPoint point);
    bool bRefused() const { return m_bOleSource && !m_bSourceEqualDest; }
    void vUnhighlight();
    // The effect a drop row offers the drag's source.
    DROPEFFECT dwOfferedEffect() const;

    int m_bRegisterPending;
    int m_bSourceEqualDest;
    int m_bOleSource;
    int m_bCheckValid;
    long m_lHighlightedRow;
    DWORD m_dwLastEffect;
};
