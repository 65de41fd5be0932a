#include "wnd/oledragdrop.h"
#include <shlobj.h>

namespace {

FORMATETC GlobalFormat(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (lpFormatEtc != NULL)
        return *lpFormatEtc;
    FORMATETC format = {cfFormat, NULL, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return format;
}

HGLOBAL CopyGlobal(HGLOBAL source)
{
    SIZE_T size = ::GlobalSize(source);
    HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (copy == NULL)
        return NULL;
    void* from = ::GlobalLock(source);
    void* to = ::GlobalLock(copy);
    if (from != NULL && to != NULL)
        memcpy(to, from, size);
    if (from != NULL)
        ::GlobalUnlock(source);
    if (to != NULL)
        ::GlobalUnlock(copy);
    if (from == NULL || to == NULL) {
        ::GlobalFree(copy);
        return NULL;
    }
    return copy;
}

template <class Interface> HRESULT Query(Interface* self, REFIID wanted, REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, wanted)) {
        *ppv = self;
        return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
}

} // namespace

// ---- COleDataObject ---------------------------------------------------------------------

COleDataObject::COleDataObject() : m_lpDataObject(NULL), m_bAutoRelease(TRUE) {}

COleDataObject::~COleDataObject()
{
    Release();
}

void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease)
{
    Release();
    m_lpDataObject = lpDataObject;
    m_bAutoRelease = bAutoRelease;
}

LPDATAOBJECT COleDataObject::Detach()
{
    LPDATAOBJECT object = m_lpDataObject;
    m_lpDataObject = NULL;
    return object;
}

void COleDataObject::Release()
{
    if (m_lpDataObject != NULL && m_bAutoRelease)
        m_lpDataObject->Release();
    m_lpDataObject = NULL;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (m_lpDataObject == NULL)
        return FALSE;
    FORMATETC format = GlobalFormat(cfFormat, lpFormatEtc);
    return m_lpDataObject->QueryGetData(&format) == S_OK;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (m_lpDataObject == NULL)
        return NULL;
    FORMATETC format = GlobalFormat(cfFormat, lpFormatEtc);
    STGMEDIUM medium = {};
    if (FAILED(m_lpDataObject->GetData(&format, &medium)))
        return NULL;
    if (medium.tymed != TYMED_HGLOBAL) {
        ::ReleaseStgMedium(&medium);
        return NULL;
    }
    if (medium.pUnkForRelease == NULL)
        return medium.hGlobal;  // ours now
    HGLOBAL copy = CopyGlobal(medium.hGlobal);
    ::ReleaseStgMedium(&medium);
    return copy;
}

// ---- COleDropSource ---------------------------------------------------------------------

COleDropSource::COleDropSource()
{
    m_xDropSource.m_pOwner = this;
}

COleDropSource::~COleDropSource() {}

SCODE COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    if (bEscapePressed)
        return DRAGDROP_S_CANCEL;
    if ((dwKeyState & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0)
        return DRAGDROP_S_DROP;
    return S_OK;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT)
{
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

HRESULT STDMETHODCALLTYPE COleDropSource::XDropSource::QueryInterface(REFIID riid, void** ppv)
{
    return Query<IDropSource>(this, IID_IDropSource, riid, ppv);
}

HRESULT STDMETHODCALLTYPE COleDropSource::XDropSource::QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState)
{
    try {
        return m_pOwner->QueryContinueDrag(fEscapePressed, grfKeyState);
    } catch (...) {
        return DRAGDROP_S_CANCEL;
    }
}

HRESULT STDMETHODCALLTYPE COleDropSource::XDropSource::GiveFeedback(DWORD dwEffect)
{
    try {
        return m_pOwner->GiveFeedback(dwEffect);
    } catch (...) {
        return DRAGDROP_S_USEDEFAULTCURSORS;
    }
}

// ---- COleDataSource ---------------------------------------------------------------------

COleDataSource::COleDataSource()
{
    m_xDataObject.m_pOwner = this;
}

COleDataSource::~COleDataSource()
{
    Empty();
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc)
{
    Entry entry = {GlobalFormat(cfFormat, lpFormatEtc), hGlobal};
    for (Entry& existing : m_entries) {
        if (existing.format.cfFormat == entry.format.cfFormat) {
            ::GlobalFree(existing.hGlobal);
            existing = entry;
            return;
        }
    }
    m_entries.push_back(entry);
}

void COleDataSource::Empty()
{
    for (Entry& entry : m_entries)
        ::GlobalFree(entry.hGlobal);
    m_entries.clear();
}

const COleDataSource::Entry* COleDataSource::Find(const FORMATETC* pFormat) const
{
    if (pFormat == NULL)
        return NULL;
    for (const Entry& entry : m_entries)
        if (entry.format.cfFormat == pFormat->cfFormat && (pFormat->tymed & TYMED_HGLOBAL) &&
            pFormat->dwAspect == DVASPECT_CONTENT)
            return &entry;
    return NULL;
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT, COleDropSource* pDropSource)
{
    COleDropSource defaultSource;
    COleDropSource* source = pDropSource != NULL ? pDropSource : &defaultSource;
    DWORD effect = DROPEFFECT_NONE;
    HRESULT hr = ::DoDragDrop(GetInterface(), source->GetInterface(), dwEffects, &effect);
    return hr == DRAGDROP_S_DROP ? effect : DROPEFFECT_NONE;
}

HRESULT STDMETHODCALLTYPE COleDataSource::XDataObject::QueryInterface(REFIID riid, void** ppv)
{
    return Query<IDataObject>(this, IID_IDataObject, riid, ppv);
}

HRESULT STDMETHODCALLTYPE COleDataSource::XDataObject::GetData(FORMATETC* pFormat, STGMEDIUM* pMedium)
{
    if (pMedium == NULL)
        return E_POINTER;
    const Entry* entry = m_pOwner->Find(pFormat);
    if (entry == NULL)
        return DV_E_FORMATETC;
    HGLOBAL copy = CopyGlobal(entry->hGlobal);
    if (copy == NULL)
        return E_OUTOFMEMORY;
    pMedium->tymed = TYMED_HGLOBAL;
    pMedium->hGlobal = copy;
    pMedium->pUnkForRelease = NULL;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE COleDataSource::XDataObject::QueryGetData(FORMATETC* pFormat)
{
    return m_pOwner->Find(pFormat) != NULL ? S_OK : DV_E_FORMATETC;
}

HRESULT STDMETHODCALLTYPE COleDataSource::XDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pOut)
{
    if (pOut != NULL)
        pOut->ptd = NULL;
    return DATA_S_SAMEFORMATETC;
}

HRESULT STDMETHODCALLTYPE COleDataSource::XDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** ppEnum)
{
    if (direction != DATADIR_GET)
        return E_NOTIMPL;
    std::vector<FORMATETC> formats;
    for (const Entry& entry : m_pOwner->m_entries)
        formats.push_back(entry.format);
    return ::SHCreateStdEnumFmtEtc((UINT)formats.size(), formats.empty() ? NULL : formats.data(), ppEnum);
}

// ---- COleDropTarget ---------------------------------------------------------------------

COleDropTarget::COleDropTarget() : m_hWnd(NULL), m_dwAllowedEffects(DROPEFFECT_NONE)
{
    m_xDropTarget.m_pOwner = this;
}

COleDropTarget::~COleDropTarget()
{
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return FALSE;
    if (FAILED(::RegisterDragDrop(pWnd->GetSafeHwnd(), GetInterface())))
        return FALSE;
    m_hWnd = pWnd->GetSafeHwnd();
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (m_hWnd != NULL && ::IsWindow(m_hWnd))
        ::RevokeDragDrop(m_hWnd);
    m_hWnd = NULL;
    m_dataObject.Release();
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd*) {}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}

CPoint COleDropTarget::ClientPoint(POINTL screen) const
{
    POINT point = {screen.x, screen.y};
    ::ScreenToClient(m_hWnd, &point);
    return CPoint(point.x, point.y);
}

HRESULT STDMETHODCALLTYPE COleDropTarget::XDropTarget::QueryInterface(REFIID riid, void** ppv)
{
    return Query<IDropTarget>(this, IID_IDropTarget, riid, ppv);
}

// OLE calls these from its drag loop: nothing may unwind into it.
HRESULT STDMETHODCALLTYPE COleDropTarget::XDropTarget::DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt,
                                                                 DWORD* pdwEffect)
{
    if (pdwEffect == NULL)
        return E_INVALIDARG;
    COleDropTarget* owner = m_pOwner;
    try {
        if (pDataObj != NULL)
            pDataObj->AddRef();
        owner->m_dataObject.Attach(pDataObj);
        owner->m_dwAllowedEffects = *pdwEffect;
        *pdwEffect = owner->OnDragEnter(CWnd::FromHandle(owner->m_hWnd), &owner->m_dataObject, grfKeyState,
                                        owner->ClientPoint(pt));
        return S_OK;
    } catch (...) {
        *pdwEffect = DROPEFFECT_NONE;
        return E_UNEXPECTED;
    }
}

HRESULT STDMETHODCALLTYPE COleDropTarget::XDropTarget::DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    if (pdwEffect == NULL)
        return E_INVALIDARG;
    COleDropTarget* owner = m_pOwner;
    try {
        owner->m_dwAllowedEffects = *pdwEffect;
        *pdwEffect = owner->OnDragOver(CWnd::FromHandle(owner->m_hWnd), &owner->m_dataObject, grfKeyState,
                                       owner->ClientPoint(pt));
        return S_OK;
    } catch (...) {
        *pdwEffect = DROPEFFECT_NONE;
        return E_UNEXPECTED;
    }
}

HRESULT STDMETHODCALLTYPE COleDropTarget::XDropTarget::DragLeave()
{
    COleDropTarget* owner = m_pOwner;
    try {
        owner->OnDragLeave(CWnd::FromHandle(owner->m_hWnd));
    } catch (...) {
    }
    owner->m_dataObject.Release();
    return S_OK;
}

// The target decides the effect once more at the drop point; a refused drop counts as a
// drag that left the window.
HRESULT STDMETHODCALLTYPE COleDropTarget::XDropTarget::Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt,
                                                            DWORD* pdwEffect)
{
    if (pdwEffect == NULL)
        return E_INVALIDARG;
    COleDropTarget* owner = m_pOwner;
    HRESULT hr = S_OK;
    try {
        if (pDataObj != NULL)
            pDataObj->AddRef();
        owner->m_dataObject.Attach(pDataObj);
        CWnd* pWnd = CWnd::FromHandle(owner->m_hWnd);
        CPoint point = owner->ClientPoint(pt);
        owner->m_dwAllowedEffects = *pdwEffect;
        DROPEFFECT effect = owner->OnDragOver(pWnd, &owner->m_dataObject, grfKeyState, point) & *pdwEffect;
        if (effect == DROPEFFECT_NONE) {
            owner->OnDragLeave(pWnd);
        } else if (!owner->OnDrop(pWnd, &owner->m_dataObject, effect, point)) {
            effect = DROPEFFECT_NONE;
        }
        *pdwEffect = effect;
    } catch (...) {
        *pdwEffect = DROPEFFECT_NONE;
        hr = E_UNEXPECTED;
    }
    owner->m_dataObject.Release();
    return hr;
}
