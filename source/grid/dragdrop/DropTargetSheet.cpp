#include "grid/dragdrop/DropTargetSheet.h"

IMPLEMENT_DYNAMIC(CDropTargetSheet, CQorSheet)

// ---- CDataSource, CDropSource ------------------------------------------------------------

BOOL CDataSource::CacheTextData(CString text)
{
    SIZE_T size = (SIZE_T)text.GetLength() + 1;
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (block == NULL)
        return FALSE;
    char* bytes = static_cast<char*>(::GlobalLock(block));
    if (bytes == NULL) {
        ::GlobalFree(block);
        return FALSE;
    }
    memcpy(bytes, (const char*)text, size);
    ::GlobalUnlock(block);
    Empty();
    CacheGlobalData(CF_TEXT, block);
    return TRUE;
}

SCODE CDropSource::GiveFeedback(DROPEFFECT dropEffect)
{
    return COleDropSource::GiveFeedback(dropEffect);
}

// ---- CDropTarget ------------------------------------------------------------------------

namespace {
CDropTargetSheet* Sheet(CWnd* pWnd)
{
    return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CDropTargetSheet)) ? static_cast<CDropTargetSheet*>(pWnd)
                                                                           : NULL;
}
}

DROPEFFECT CDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    CDropTargetSheet* sheet = Sheet(pWnd);
    return sheet ? sheet->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    CDropTargetSheet* sheet = Sheet(pWnd);
    return sheet ? sheet->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

void CDropTarget::OnDragLeave(CWnd* pWnd)
{
    if (CDropTargetSheet* sheet = Sheet(pWnd))
        sheet->OnDragLeave();
}

BOOL CDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    CDropTargetSheet* sheet = Sheet(pWnd);
    return sheet ? sheet->OnDrop(pDataObject, dropEffect, point) : FALSE;
}

// ---- CDropTargetSheet -------------------------------------------------------------------

CDropTargetSheet::CDropTargetSheet()
    : m_bRegisterPending(1), m_bSourceEqualDest(0), m_bOleSource(0), m_bCheckValid(1), m_lHighlightedRow(-1),
      m_dwLastEffect(DROPEFFECT_NONE)
{
}

CDropTargetSheet::~CDropTargetSheet()
{
    m_dropTarget.Revoke();
}

void CDropTargetSheet::OnPaint()
{
    if (m_bRegisterPending && m_dropTarget.Register(this))
        m_bRegisterPending = 0;
    CQorSheet::OnPaint();
}

void CDropTargetSheet::ResetMouseDown()
{
    vStopAutoScroll();
    m_iDragMode = kDragNone;
    m_bMousePress = 0;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CDropTargetSheet::vUnhighlight()
{
    if (m_lHighlightedRow >= 1 && m_lHighlightedRow <= lGetMaxRow())
        vSetSel(m_lHighlightedRow, 0);
    m_lHighlightedRow = -1;
}

DROPEFFECT CDropTargetSheet::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (bRefused())
        return DROPEFFECT_NONE;
    // A drag starts with no row shown as its drop row: the row a former drag left selected may
    // have lost its mark meanwhile, and the row under the pointer gets it now.
    vSetSel(SS_ALLDATA, 0);
    m_lHighlightedRow = -1;
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CDropTargetSheet::OnDragOver(COleDataObject* pDataObject, DWORD, CPoint point)
{
    if (bRefused() || pDataObject == NULL || !pDataObject->IsDataAvailable(CF_TEXT))
        return m_dwLastEffect = DROPEFFECT_NONE;
    long row = lGetRowFromPixel(point.y);
    long first = lGetBaseRow(), lastVisible = lGetLastVisibleRow(), last = lGetMaxRow();
    DROPEFFECT effect = DROPEFFECT_NONE;
    if (row >= 1 && row <= lastVisible) {
        if (row != m_lHighlightedRow) {
            vUnhighlight();
            vSetSel(row, 1);
            m_lHighlightedRow = row;
        }
        effect = dwOfferedEffect();
    } else {
        vUnhighlight();
        effect = !m_bCheckValid && row != 0 ? dwOfferedEffect() : DROPEFFECT_NONE;
    }
    if (row > lastVisible && row <= last)
        vScrollToRow(first + 1);
    else if (row == 0 && first > 1)
        vScrollToRow(first - 1);
    return m_dwLastEffect = effect;
}

// Link where the drag's source allows it (or says nothing), else copy. Never move: the text is
// only read, and a source told that its text moved deletes it.
DROPEFFECT CDropTargetSheet::dwOfferedEffect() const
{
    DROPEFFECT allowed = m_dropTarget.GetAllowedEffects();
    if (allowed == DROPEFFECT_NONE || (allowed & DROPEFFECT_LINK))
        return DROPEFFECT_LINK;
    return allowed & DROPEFFECT_COPY;
}

void CDropTargetSheet::OnDragLeave()
{
    vUnhighlight();
    m_dwLastEffect = DROPEFFECT_NONE;
}

BOOL CDropTargetSheet::OnDrop(COleDataObject* pDataObject, DROPEFFECT, CPoint point)
{
    if (bRefused())
        return FALSE;
    m_dwLastEffect = DROPEFFECT_NONE;
    return DoPasteItem(pDataObject, point);
}

BOOL CDropTargetSheet::DoPasteItem(COleDataObject* pDataObject, CPoint point)
{
    try {
        if (pDataObject == NULL || !pDataObject->IsDataAvailable(CF_TEXT))
            AfxThrowNotSupportedException();
        DoPasteText(pDataObject, point);
        return TRUE;
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
}

void CDropTargetSheet::DoPasteText(COleDataObject* pDataObject, CPoint point)
{
    HGLOBAL block = pDataObject->GetGlobalData(CF_TEXT);
    if (block == NULL)
        AfxThrowNotSupportedException();
    const char* bytes = static_cast<const char*>(::GlobalLock(block));
    CString text;
    if (bytes != NULL) {
        SIZE_T size = ::GlobalSize(block), length = 0;
        while (length < size && bytes[length] != '\0')
            ++length;
        text = CString(bytes, (int)length);
        ::GlobalUnlock(block);
    }
    ::GlobalFree(block);
    DoImportText(text, point);
}

void CDropTargetSheet::DoImportText(const CString&, CPoint) {}
