#pragma once
// Module state and the extension-library resource chain.
//
// The application's module state is the default of every thread. A library with a state
// of its own (a "regular" library) defines one AFX_MODULE_STATE object, fills in its
// instance handle at load, and opens every exported call with AFX_MANAGE_STATE(&state),
// which makes that state current for the scope of the call.
//
// Extension libraries call AfxInitExtensionModule in their DllMain and create a
// CDynLinkLibrary, which joins the chain of the module state current at that time;
// AfxFindResourceHandle searches the current module, then each library of that chain
// (newest first), then the application's chain.
#include "object.h"

class CWinApp;
class CDynLinkLibrary;

struct FW_API AFX_MODULE_STATE
{
    explicit AFX_MODULE_STATE(BOOL bDLL = FALSE, HINSTANCE hInstance = NULL);
    ~AFX_MODULE_STATE();

    CWinApp* m_pCurrentWinApp;
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle; // NULL: the instance handle
    LPCTSTR m_lpszCurrentAppName;
    BOOL m_bDLL;
    CDynLinkLibrary* m_pFirstLibrary;   // resource chain, newest first

    // TRUE for classes of this state's module or of a library in its chain (FromName).
    BOOL OwnsClass(const CRuntimeClass* pClass) const;

    AFX_MODULE_STATE* m_pNextState;     // list of all states, kept by the framework

private:
    AFX_MODULE_STATE(const AFX_MODULE_STATE&) = delete;
    void operator=(const AFX_MODULE_STATE&) = delete;
};

FW_API AFX_MODULE_STATE* AFXAPI AfxGetModuleState();
FW_API AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState();
// Makes pNewState current on the calling thread (NULL: the application's); returns the old one.
FW_API AFX_MODULE_STATE* AFXAPI AfxSetModuleState(AFX_MODULE_STATE* pNewState);

// Keeps a module state current for the lifetime of the object.
class FW_API AFX_MAINTAIN_STATE
{
public:
    explicit AFX_MAINTAIN_STATE(AFX_MODULE_STATE* pNewState);
    ~AFX_MAINTAIN_STATE();

private:
    AFX_MODULE_STATE* m_pPrevState;
};

#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE _afxManageState(p)

// The current state's application object, else the application's (host's) one.
FW_API CWinApp* AFXAPI AfxGetApp();
FW_API LPCTSTR AFXAPI AfxGetAppName();
FW_API HINSTANCE AFXAPI AfxGetInstanceHandle();
FW_API HINSTANCE AFXAPI AfxGetResourceHandle();
FW_API void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
FW_API HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
// The first module in the same search order whose string table holds string nID; NULL if none.
// (Unlike a search for the string block, a block shared by two modules does not hide it.)
FW_API HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID);
// The framework DLL's own module (its texts for exceptions and messages).
FW_API HINSTANCE AFXAPI AfxGetFrameworkHandle();

struct AFX_EXTENSION_MODULE
{
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
};

FW_API BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Removes (and deletes) the module's CDynLinkLibrary objects from every chain.
FW_API void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

class FW_API CDynLinkLibrary : public CObject
{
    DECLARE_DYNAMIC(CDynLinkLibrary)
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource);
    virtual ~CDynLinkLibrary();

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
    CDynLinkLibrary* m_pNextDLL;

private:
    void Join();

    AFX_MODULE_STATE* m_pModuleState; // the chain this library joined
};

// Implemented with the window classes.
FW_API int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
FW_API int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
