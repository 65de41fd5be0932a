// The window classes that dialog templates name for the masked edits, and the
// separators they read from the system settings.
#include "controls/edit/QorEdit.h"
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/edit/QorIntEdit.h"
#include "controls/edit/QorPicEdit.h"
#include "controls/edit/QorTimeEdit.h"

namespace {
// Used for the "32" class of every pair and for both classes of every kind except QorDatum, whose
// plain class gets CS_PARENTDC alone.
const UINT kEditClassStyle = CS_PARENTDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
const UINT kHostIconId = 16132;

// Default processing of the class windows: the system's default window procedure.
WNDPROC g_pfnDefault = NULL;

void ReadSeparator(const char* pszSection, const char* pszKey, char& chSeparator)
{
    // Only the first character of the value is used; a missing or empty value makes
    // GetProfileString return 0, which leaves chSeparator unchanged.
    char szValue[9] = "";
    if (::GetProfileString(pszSection, pszKey, "", szValue, sizeof szValue) > 0)
        chSeparator = szValue[0];
}

void RegisterOne(HINSTANCE hInstance, const CString& strName, UINT nStyle, WNDPROC pfnProc)
{
    WNDCLASS wc;
    // A class already registered for this instance is left as it is, so repeated registration
    // calls do nothing.
    if (::GetClassInfo(hInstance, strName, &wc))
        return;
    memset(&wc, 0, sizeof wc);
    wc.style = nStyle;
    wc.lpfnWndProc = pfnProc;
    wc.hInstance = hInstance;
    wc.hCursor = ::LoadCursor(NULL, IDC_IBEAM);
    wc.hbrBackground = (HBRUSH)(COLOR_MENU + 1);
    // The icon comes from the application object; without one the class has no icon.
    wc.hIcon = AfxGetApp() ? AfxGetApp()->LoadIcon(kHostIconId) : NULL;
    wc.lpszClassName = strName;
    // A failure is only reported in a system-modal message box; the Register*Class functions still
    // return 1.
    if (!::RegisterClass(&wc)) {
        CString strText;
        strText.Format("Fensterklasse <%s> konnte nicht registriert werden.", (const char*)strName);
        ::MessageBox(NULL, strText, "Fehler beim Registrieren eines Objektes", MB_SYSTEMMODAL | MB_ICONERROR | MB_OK);
    }
}
}

void CQorEdit::ReadSeparators()
{
    // Each separator whose key is missing from the "Intl" section keeps its previous value.
    ReadSeparatorsFrom("Intl");
}

void CQorEdit::ReadSeparatorsFrom(const char* pszSection)
{
    ReadSeparator(pszSection, "sDecimal", m_cDez);
    ReadSeparator(pszSection, "sThousand", m_cSeparator);
    ReadSeparator(pszSection, "sDate", m_cDateSep);
    ReadSeparator(pszSection, "sTime", m_cTimeSep);
}

void CQorEdit::RegisterEditClassPair(HINSTANCE hInstance, const char* pszName, UINT nPlainStyle, WNDPROC pfnProc)
{
    // A NULL instance means the current resource handle.
    if (hInstance == NULL)
        hInstance = AfxGetResourceHandle();
    RegisterOne(hInstance, pszName, nPlainStyle, pfnProc);
    // Each kind is registered twice: under its name with nPlainStyle, and with "32" appended using
    // kEditClassStyle, for example QorDatum and QorDatum32.
    RegisterOne(hInstance, CString(pszName) + "32", kEditClassStyle, pfnProc);
}

int CQorEdit::RegisterControlClasses(HINSTANCE hInstance)
{
    ReadSeparators();
    // Separators are read before any class is registered. Each Register*Class returns 1, so the &&
    // chain runs all five and the result is 1.
    return RegisterFloatClass(hInstance) && RegisterIntClass(hInstance) && RegisterDatumClass(hInstance) &&
           RegisterTimeClass(hInstance) && RegisterPicClass(hInstance);
}

int CQorEdit::RegisterFloatClass(HINSTANCE hInstance)
{
    RegisterEditClassPair(hInstance, "QorFloat", kEditClassStyle, &AfxSelfAttachWndProc<CQorFloatExport, &g_pfnDefault>);
    return 1;
}

int CQorEdit::RegisterIntClass(HINSTANCE hInstance)
{
    RegisterEditClassPair(hInstance, "QorInt", kEditClassStyle, &AfxSelfAttachWndProc<CQorIntExport, &g_pfnDefault>);
    return 1;
}

int CQorEdit::RegisterTimeClass(HINSTANCE hInstance)
{
    RegisterEditClassPair(hInstance, "QorTime", kEditClassStyle, &AfxSelfAttachWndProc<CQorTimeExport, &g_pfnDefault>);
    return 1;
}

int CQorEdit::RegisterPicClass(HINSTANCE hInstance)
{
    RegisterEditClassPair(hInstance, "QorPic", kEditClassStyle, &AfxSelfAttachWndProc<CQorPicExport, &g_pfnDefault>);
    return 1;
}

int CQorEdit::RegisterDatumClass(HINSTANCE hInstance)
{
    RegisterEditClassPair(hInstance, "QorDatum", CS_PARENTDC, &AfxSelfAttachWndProc<CQorDateExport, &g_pfnDefault>);
    return 1;
}
