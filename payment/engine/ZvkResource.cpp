#include "ZvkResource.h"
#include "ZvkLangeMeldung.h"

CString ZvkString(UINT id)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CString text;
    text.LoadString(id);
    return text;
}

namespace {

thread_local HWND t_fragenBesitzer = NULL;

} // namespace

HWND ZvkFragenBesitzer()
{
    return t_fragenBesitzer;
}

CZvkFragenBesitzer::CZvkFragenBesitzer(HWND fenster) : m_hVorher(t_fragenBesitzer)
{
    t_fragenBesitzer = fenster;
}

CZvkFragenBesitzer::~CZvkFragenBesitzer()
{
    t_fragenBesitzer = m_hVorher;
}

namespace {

// A message with only an OK button that would be taller than the screen scrolls in a box that
// fits it.
int MessageBoxFuer(HWND besitzer, const CString& text, const CString& caption, UINT type)
{
    if ((type & MB_TYPEMASK) == MB_OK && ZvkMeldungZuHoch(text))
        return ZvkLangeMeldung(besitzer, text, caption, type);
    return ::MessageBoxA(besitzer, text, caption, type);
}

} // namespace

int ZvkMessageBox(const CString& text, const CString& caption, UINT type)
{
    HWND besitzer = ::IsWindow(t_fragenBesitzer) ? t_fragenBesitzer : NULL;
    return MessageBoxFuer(besitzer, text, caption, type);
}

int ZvkMessageBox(CWnd* fenster, const CString& text, const CString& caption, UINT type)
{
    HWND besitzer = fenster != NULL && fenster->m_hWnd != NULL ? ::GetAncestor(fenster->m_hWnd, GA_ROOT) : NULL;
    return MessageBoxFuer(besitzer, text, caption, type);
}

CString ZvkModulOrdner()
{
    char pfad[MAX_PATH] = "";
    ::GetModuleFileNameA(AfxGetStaticModuleState()->m_hCurrentInstanceHandle, pfad, MAX_PATH);
    CString ordner(pfad);
    return ordner.Left(ordner.ReverseFind('\\') + 1);
}
