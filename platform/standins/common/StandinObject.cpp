/*
 * Shared base of the automation objects. Each object starts with one reference. A process-wide
 * counter rises in the constructor and falls in the destructor, so Alive() reports how many
 * objects still exist. QueryInterface answers only IUnknown and IDispatch, and no type information
 * is offered.
 */
#include "StandinObject.h"

namespace {
LONG g_alive = 0;
}

StandinObject::StandinObject() : m_refs(1)
{
    InterlockedIncrement(&g_alive);
}

StandinObject::~StandinObject()
{
    InterlockedDecrement(&g_alive);
}

LONG StandinObject::Alive()
{
    return g_alive;
}

HRESULT STDMETHODCALLTYPE StandinObject::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch)) {
        *ppv = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE StandinObject::AddRef()
{
    return InterlockedIncrement(&m_refs);
}

ULONG STDMETHODCALLTYPE StandinObject::Release()
{
    LONG refs = InterlockedDecrement(&m_refs);
    // OnFinalRelease runs before delete, while the derived object is still whole and can use its
    // own state.
    if (refs == 0) {
        OnFinalRelease();
        delete this;
    }
    return refs;
}

HRESULT STDMETHODCALLTYPE StandinObject::GetTypeInfoCount(UINT* pctinfo)
{
    if (pctinfo == NULL)
        return E_POINTER;
    *pctinfo = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandinObject::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}
