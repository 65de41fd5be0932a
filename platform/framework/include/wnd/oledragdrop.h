#pragma once
// OLE drag and drop: the data object a drop target receives (COleDataObject), a data source
// that offers cached global blocks and starts a drag (COleDataSource), the drop source that
// steers the drag (COleDropSource) and the drop target registered for a window
// (COleDropTarget). The thread must have OLE initialised (AfxOleInit).
//
// The C++ objects own their COM interfaces: OLE's references do not keep them alive, so a
// source lives until its drag has ended and a target until it was revoked (its destructor
// revokes it).
#include "../core/core.h"
#include "cwnd.h"
#include <ole2.h>
#include <vector>

typedef DWORD DROPEFFECT;

class FW_API COleDataObject
{
public:
    COleDataObject();
    ~COleDataObject();
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    void Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease = TRUE);
    LPDATAOBJECT Detach();
    void Release();

    BOOL IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
    // A copy of the data as a global block, which the caller frees; NULL when not offered.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);

    LPDATAOBJECT m_lpDataObject;
    BOOL m_bAutoRelease;
};

class FW_API COleDropSource : public CObject
{
public:
    COleDropSource();
    virtual ~COleDropSource();

    // DRAGDROP_S_CANCEL on Escape, DRAGDROP_S_DROP when no mouse button is down, else S_OK.
    virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState);
    // DRAGDROP_S_USEDEFAULTCURSORS.
    virtual SCODE GiveFeedback(DROPEFFECT dropEffect);

    LPDROPSOURCE GetInterface() { return &m_xDropSource; }

private:
    struct XDropSource : public IDropSource {
        COleDropSource* m_pOwner;
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
        ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
        ULONG STDMETHODCALLTYPE Release() override { return 1; }
        HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState) override;
        HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD dwEffect) override;
    } m_xDropSource;
};

class FW_API COleDataSource : public CObject
{
public:
    COleDataSource();
    virtual ~COleDataSource();

    // Offers the block in the format (TYMED_HGLOBAL); the source owns it from now on and
    // hands out copies.
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = NULL);
    // Frees every cached block.
    void Empty();
    // Runs a drag of the cached data (OLE's modal loop); the effect the target chose, or
    // DROPEFFECT_NONE when the drag was cancelled or refused.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT lpRectStartDrag = NULL, COleDropSource* pDropSource = NULL);

    LPDATAOBJECT GetInterface() { return &m_xDataObject; }

private:
    struct Entry {
        FORMATETC format;
        HGLOBAL hGlobal;
    };
    const Entry* Find(const FORMATETC* pFormat) const;

    struct XDataObject : public IDataObject {
        COleDataSource* m_pOwner;
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
        ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
        ULONG STDMETHODCALLTYPE Release() override { return 1; }
        HRESULT STDMETHODCALLTYPE GetData(FORMATETC* pFormat, STGMEDIUM* pMedium) override;
        HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* pFormat) override;
        HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pOut) override;
        HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** ppEnum) override;
        HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override
        {
            return OLE_E_ADVISENOTSUPPORTED;
        }
        HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
        HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }
    } m_xDataObject;

    std::vector<Entry> m_entries;
};

class FW_API COleDropTarget : public CObject
{
public:
    COleDropTarget();
    virtual ~COleDropTarget();

    // Registers the target for the window (RegisterDragDrop); FALSE when OLE refuses.
    BOOL Register(CWnd* pWnd);
    void Revoke();

    // The window's handlers; points are in the window's client coordinates.
    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);

    LPDROPTARGET GetInterface() { return &m_xDropTarget; }
    // The effects the source of the drag in progress allows, as OLE gave them with the last
    // DragEnter, DragOver or Drop (before the handler ran).
    DROPEFFECT GetAllowedEffects() const { return m_dwAllowedEffects; }
    HWND m_hWnd;

private:
    CPoint ClientPoint(POINTL screen) const;

    struct XDropTarget : public IDropTarget {
        COleDropTarget* m_pOwner;
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
        ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
        ULONG STDMETHODCALLTYPE Release() override { return 1; }
        HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
        HRESULT STDMETHODCALLTYPE DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
        HRESULT STDMETHODCALLTYPE DragLeave() override;
        HRESULT STDMETHODCALLTYPE Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
    } m_xDropTarget;

    COleDataObject m_dataObject;   // the data of the drag in progress
    DROPEFFECT m_dwAllowedEffects;
};
