#include "ZvkResource.h"

CString ZvkString(UINT id)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CString text;
    text.LoadString(id);
    return text;
}

int ZvkMessageBox(const CString& text, const CString& caption, UINT type)
{
    return ::MessageBoxA(NULL, text, caption, type);
}

int ZvkMessageBox(CWnd* fenster, const CString& text, const CString& caption, UINT type)
{
    HWND besitzer = fenster != NULL && fenster->m_hWnd != NULL ? ::GetAncestor(fenster->m_hWnd, GA_ROOT) : NULL;
    return ::MessageBoxA(besitzer, text, caption, type);
}

CString ZvkModulOrdner()
{
    char pfad[MAX_PATH] = "";
    ::GetModuleFileNameA(AfxGetStaticModuleState()->m_hCurrentInstanceHandle, pfad, MAX_PATH);
    CString ordner(pfad);
    return ordner.Left(ordner.ReverseFind('\\') + 1);
}
