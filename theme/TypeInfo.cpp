#include "TypeInfo.h"

namespace Quorvel {
namespace UI {

namespace {

const int kTypeLibResource = 10;

HMODULE g_themeModule = NULL;
ITypeLib* g_typeLib = NULL; // loaded once, kept for the life of the process

HRESULT LoadOwnTypeLib(ITypeLib** ppLib)
{
    if (g_typeLib == NULL) {
        WCHAR path[MAX_PATH + 16];
        DWORD length = GetModuleFileNameW(g_themeModule, path, MAX_PATH);
        if (length == 0 || length >= MAX_PATH)
            return E_FAIL;
        wsprintfW(path + length, L"\\%d", kTypeLibResource);
        HRESULT hr = LoadTypeLibEx(path, REGKIND_NONE, &g_typeLib);
        if (FAILED(hr))
            return hr;
    }
    *ppLib = g_typeLib;
    g_typeLib->AddRef();
    return S_OK;
}

// A dual interface's description reaches its vtable interface through the -1 reference.
HRESULT ToVtableInterface(ITypeInfo** ppInfo)
{
    TYPEATTR* attr = NULL;
    HRESULT hr = (*ppInfo)->GetTypeAttr(&attr);
    if (FAILED(hr))
        return hr;
    const bool isDualDispatch = attr->typekind == TKIND_DISPATCH && (attr->wTypeFlags & TYPEFLAG_FDUAL);
    (*ppInfo)->ReleaseTypeAttr(attr);
    if (!isDualDispatch)
        return S_OK;
    HREFTYPE ref = 0;
    hr = (*ppInfo)->GetRefTypeOfImplType(-1, &ref);
    ITypeInfo* vtableInfo = NULL;
    if (SUCCEEDED(hr))
        hr = (*ppInfo)->GetRefTypeInfo(ref, &vtableInfo);
    if (FAILED(hr))
        return hr;
    (*ppInfo)->Release();
    *ppInfo = vtableInfo;
    return S_OK;
}

} // namespace

HRESULT GetInterfaceTypeInfo(REFIID iid, ITypeInfo** ppInfo)
{
    if (ppInfo == NULL)
        return E_POINTER;
    *ppInfo = NULL;
    ITypeLib* lib = NULL;
    HRESULT hr = LoadOwnTypeLib(&lib);
    if (FAILED(hr))
        return hr;
    hr = lib->GetTypeInfoOfGuid(iid, ppInfo);
    lib->Release();
    if (SUCCEEDED(hr))
        hr = ToVtableInterface(ppInfo);
    return hr;
}

HMODULE GetThemeModule()
{
    return g_themeModule;
}

void SetThemeModule(HMODULE module)
{
    g_themeModule = module;
}

} // namespace UI
} // namespace Quorvel
