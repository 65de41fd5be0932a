#include "AskMessageBox.h"
#include "engine/ZvkResource.h"
#include "wnd/wndhook.h"

IMPLEMENT_DYNAMIC(CAskMessageBox, CWnd)

BEGIN_MESSAGE_MAP(CAskMessageBox, CWnd)
    ON_MESSAGE(WM_INITDIALOG, OnInitDialog)
    ON_BN_CLICKED(IDC_NICHT_MEHR_ANZEIGEN, OnCheck)
END_MESSAGE_MAP()

namespace {

const char kSchluessel[] = "SOFTWARE\\QUORVEL";
const char kNichtMehrAnzeigen[] = "Diesen Dialog nicht mehr anzeigen";
const char kReaktivieren[] = "Sie k\xF6nnen diesen Dialog wieder aktivieren,wenn Sie bei der n\xE4" "chsten \xDC"
                             "berweisung\nmit mehreren \xDC" "berweisungsgsarten die Steuerungstaste gedr\xFC" "ckt "
                             "halten.";

} // namespace

CAskMessageBox::CAskMessageBox(const char* valueName) : m_nState(0), m_strValueName(valueName != NULL ? valueName : "")
{
}

CAskMessageBox::~CAskMessageBox()
{
}

int CAskMessageBox::ReadState(const char* valueName)
{
    HKEY key = NULL;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kSchluessel, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return -1;
    DWORD wert = 0, typ = 0, groesse = sizeof(wert);
    LONG ergebnis = ::RegQueryValueExA(key, valueName, NULL, &typ, (BYTE*)&wert, &groesse);
    ::RegCloseKey(key);
    if (ergebnis != ERROR_SUCCESS || typ != REG_DWORD || groesse != sizeof(wert))
        return -1;
    return (int)wert;
}

int CAskMessageBox::DoMessageBox(const char* text, UINT type, UINT helpId)
{
    int wert = ReadState(m_strValueName);
    bool strg = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    bool abgeschaltet = wert != -1 && wert != 0;
    if (abgeschaltet && !strg)
        return 0;
    m_nState = abgeschaltet ? 1 : 0;
    AfxHookWindowCreate(this);
    int ergebnis = AfxMessageBox(text, type, helpId);
    AfxUnhookWindowCreate();
    return ergebnis;
}

int CAskMessageBox::DoMessageBox(UINT textId, UINT type, UINT helpId)
{
    return DoMessageBox(ZvkString(textId), type, helpId);
}

// The box grows by one line of the check box's text plus a margin; below its buttons come a
// sunken line and the check box, laid out in the client area so that nothing is clipped.
LRESULT CAskMessageBox::OnInitDialog(WPARAM, LPARAM)
{
    LRESULT ergebnis = Default();
    CFont* schrift = GetFont();
    CClientDC dc(this);
    CFont* alt = schrift != NULL ? dc.SelectObject(schrift) : NULL;
    int th = dc.GetTextExtent(kNichtMehrAnzeigen).cy;
    if (alt != NULL)
        dc.SelectObject(alt);

    CRect fenster, innen;
    GetWindowRect(&fenster);
    GetClientRect(&innen);
    SetWindowPos(NULL, 0, 0, fenster.Width(), fenster.Height() + th + 10, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    int w = innen.Width(), h = innen.Height();
    m_linie.Create("", WS_CHILD | WS_VISIBLE | SS_SUNKEN | SS_BLACKFRAME, CRect(2, h, w - 2, h + 2), this, 0xFFFF);
    m_check.Create(kNichtMehrAnzeigen, WS_CHILD | WS_VISIBLE | BS_CHECKBOX, CRect(6, h + 4, w - 6, h + th + 9), this,
                   IDC_NICHT_MEHR_ANZEIGEN);
    m_check.SetFont(schrift);
    m_check.SetCheck(m_nState ? BST_CHECKED : BST_UNCHECKED);
    return ergebnis;
}

void CAskMessageBox::OnCheck()
{
    m_nState = m_nState ? 0 : 1;
    m_check.SetCheck(m_nState ? BST_CHECKED : BST_UNCHECKED);
    if (m_nState)
        AfxMessageBox(kReaktivieren, MB_OK | MB_ICONINFORMATION);
    WriteState();
}

// The key is created when it is missing, so that the tick lasts.
void CAskMessageBox::WriteState()
{
    HKEY key = NULL;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kSchluessel, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, NULL, &key,
                          NULL) != ERROR_SUCCESS)
        return;
    DWORD wert = (DWORD)m_nState;
    ::RegSetValueExA(key, m_strValueName, 0, REG_DWORD, (const BYTE*)&wert, sizeof(wert));
    ::RegCloseKey(key);
}
