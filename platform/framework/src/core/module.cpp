// Module states, the current state of each thread, and the extension-library chain.
#include "core/core.h"
#include "fw_internal.h"

namespace {

AFX_MODULE_STATE* g_pFirstState = NULL; // every live module state
thread_local AFX_MODULE_STATE* t_pCurrentState = NULL;

// Searches a state's own resources, then its chain (non-system libraries first), for a
// module that answers has(module).
template <class Predicate>
HINSTANCE FindInState(const AFX_MODULE_STATE* pState, const Predicate& has)
{
    HINSTANCE hOwn = pState->m_hCurrentResourceHandle ? pState->m_hCurrentResourceHandle
                                                      : pState->m_hCurrentInstanceHandle;
    if (hOwn != NULL && has(hOwn))
        return hOwn;
    CFrameworkLock lock;
    for (int bSystem = FALSE; bSystem <= TRUE; ++bSystem) {
        for (CDynLinkLibrary* p = pState->m_pFirstLibrary; p != NULL; p = p->m_pNextDLL)
            if (p->m_bSystem == bSystem && p->m_hResource != NULL && has(p->m_hResource))
                return p->m_hResource;
    }
    return NULL;
}

// The current state's search, then the application's when the current state is another.
template <class Predicate>
HINSTANCE FindModule(const Predicate& has)
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    HINSTANCE h = FindInState(pState, has);
    if (h == NULL && pState != AfxGetAppModuleState())
        h = FindInState(AfxGetAppModuleState(), has);
    return h;
}

} // namespace

AFX_MODULE_STATE::AFX_MODULE_STATE(BOOL bDLL, HINSTANCE hInstance)
    : m_pCurrentWinApp(NULL), m_hCurrentInstanceHandle(hInstance), m_hCurrentResourceHandle(NULL),
      m_lpszCurrentAppName(NULL), m_bDLL(bDLL), m_pFirstLibrary(NULL), m_pNextState(NULL)
{
    // A library's state object lives in the library: its address names the module.
    if (m_hCurrentInstanceHandle == NULL)
        m_hCurrentInstanceHandle = bDLL ? AfxModuleOfAddress(this) : GetModuleHandleA(NULL);
    CFrameworkLock lock;
    m_pNextState = g_pFirstState;
    g_pFirstState = this;
}

AFX_MODULE_STATE::~AFX_MODULE_STATE()
{
    CFrameworkLock lock;
    for (AFX_MODULE_STATE** pp = &g_pFirstState; *pp != NULL; pp = &(*pp)->m_pNextState) {
        if (*pp == this) {
            *pp = m_pNextState;
            break;
        }
    }
}

BOOL AFX_MODULE_STATE::OwnsClass(const CRuntimeClass* pClass) const
{
    if (pClass->m_hModule == m_hCurrentInstanceHandle)
        return TRUE;
    CFrameworkLock lock;
    for (CDynLinkLibrary* p = m_pFirstLibrary; p != NULL; p = p->m_pNextDLL)
        if (pClass->m_hModule == p->m_hModule)
            return TRUE;
    return FALSE;
}

AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState()
{
    static AFX_MODULE_STATE s_appState(FALSE, NULL);
    return &s_appState;
}

AFX_MODULE_STATE* AFXAPI AfxGetModuleState()
{
    return t_pCurrentState ? t_pCurrentState : AfxGetAppModuleState();
}

AFX_MODULE_STATE* AFXAPI AfxSetModuleState(AFX_MODULE_STATE* pNewState)
{
    AFX_MODULE_STATE* pOld = AfxGetModuleState();
    t_pCurrentState = pNewState;
    return pOld;
}

AFX_MAINTAIN_STATE::AFX_MAINTAIN_STATE(AFX_MODULE_STATE* pNewState) : m_pPrevState(AfxSetModuleState(pNewState)) {}
AFX_MAINTAIN_STATE::~AFX_MAINTAIN_STATE() { AfxSetModuleState(m_pPrevState); }

// A library state without an application object of its own uses the host's.
CWinApp* AFXAPI AfxGetApp()
{
    CWinApp* pApp = AfxGetModuleState()->m_pCurrentWinApp;
    return pApp ? pApp : AfxGetAppModuleState()->m_pCurrentWinApp;
}

LPCTSTR AFXAPI AfxGetAppName()
{
    LPCTSTR lpsz = AfxGetModuleState()->m_lpszCurrentAppName;
    return lpsz ? lpsz : AfxGetAppModuleState()->m_lpszCurrentAppName;
}

HINSTANCE AFXAPI AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }

HINSTANCE AFXAPI AfxGetResourceHandle()
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    return pState->m_hCurrentResourceHandle ? pState->m_hCurrentResourceHandle : pState->m_hCurrentInstanceHandle;
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) { AfxGetModuleState()->m_hCurrentResourceHandle = hInstResource; }

HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    HINSTANCE h = FindModule([&](HINSTANCE hModule) { return FindResourceA(hModule, lpszName, lpszType) != NULL; });
    return h ? h : AfxGetResourceHandle();
}

HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID)
{
    return FindModule([&](HINSTANCE hModule) {
        CString str;
        return str.LoadString(hModule, nID);
    });
}

HINSTANCE AFXAPI AfxGetFrameworkHandle()
{
    static const char s_cMarker = 0;
    static HINSTANCE s_hFramework = AfxModuleOfAddress(&s_cMarker);
    return s_hFramework;
}

BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule)
{
    if (!state.bInitialized) {
        state.hModule = hModule;
        state.hResource = hModule;
        state.bInitialized = TRUE;
    }
    return TRUE;
}

void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll)
{
    UNUSED(bAll);
    CFrameworkLock lock;
    for (AFX_MODULE_STATE* pState = g_pFirstState; pState != NULL; pState = pState->m_pNextState) {
        for (CDynLinkLibrary* p = pState->m_pFirstLibrary; p != NULL;) {
            CDynLinkLibrary* pNext = p->m_pNextDLL;
            if (p->m_hModule == state.hModule)
                delete p; // unlinks itself
            p = pNext;
        }
    }
}

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem), m_pNextDLL(NULL),
      m_pModuleState(NULL)
{
    Join();
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource)
    : m_hModule(hModule), m_hResource(hResource), m_bSystem(FALSE), m_pNextDLL(NULL), m_pModuleState(NULL)
{
    Join();
}

void CDynLinkLibrary::Join()
{
    CFrameworkLock lock;
    m_pModuleState = AfxGetModuleState();
    m_pNextDLL = m_pModuleState->m_pFirstLibrary;
    m_pModuleState->m_pFirstLibrary = this;
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    CFrameworkLock lock;
    for (AFX_MODULE_STATE* pState = g_pFirstState; pState != NULL; pState = pState->m_pNextState) {
        if (pState != m_pModuleState)
            continue;
        for (CDynLinkLibrary** pp = &pState->m_pFirstLibrary; *pp != NULL; pp = &(*pp)->m_pNextDLL) {
            if (*pp == this) {
                *pp = m_pNextDLL;
                break;
            }
        }
    }
}
