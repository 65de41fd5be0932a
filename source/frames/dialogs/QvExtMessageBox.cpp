#include "frames/dialogs/QvExtMessageBox.h"
#include "wnd/wndhook.h"

IMPLEMENT_DYNAMIC(CQvExtMessageBox, CDialog)

BEGIN_MESSAGE_MAP(CQvExtMessageBox, CDialog)
    ON_MESSAGE(WM_INITDIALOG, OnSubclassedInit)
    ON_BN_CLICKED(IDC_DO_NOT_AGAIN, OnDoNotAgain)
END_MESSAGE_MAP()

namespace {
const char kDefaultCheckText[] = "Diese Meldung in Zukunft nicht mehr anzeigen";
const char kDefaultKeyPath[] = "Software\\Quorvel\\QvExtMessageBoxes";
const int kMinCheckHeight = 13;
const int kCheckGap = 7;

// The id of the button a box of this type has as its default.
int DefaultButtonOf(UINT type)
{
    static const int kButtons[][3] = {
        {IDOK, 0, 0},         {IDOK, IDCANCEL, 0},      {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, 0},      {IDRETRY, IDCANCEL, 0},
        {IDCANCEL, IDTRYAGAIN, IDCONTINUE},
    };
    UINT kind = type & MB_TYPEMASK;
    if (kind >= sizeof(kButtons) / sizeof(kButtons[0])) return IDOK;
    UINT index = (type & MB_DEFMASK) >> 8;
    if (index > 2 || kButtons[kind][index] == 0) index = 0;
    return kButtons[kind][index];
}

bool ReadDword(HKEY root, const char* keyPath, const char* valueName, DWORD& value)
{
    HKEY key;
    if (::RegOpenKeyExA(root, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    DWORD type = 0, size = sizeof(value);
    LONG result = ::RegQueryValueExA(key, valueName, NULL, &type, (BYTE*)&value, &size);
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS && type == REG_DWORD && size == sizeof(value);
}

CWnd* LastActivePopup()
{
    HWND active = ::GetActiveWindow();
    return active != NULL ? CWnd::FromHandle(::GetLastActivePopup(active)) : NULL;
}

struct ButtonShift {
    int dx;
    int dy;
    int top; // the topmost button's former top, in client coordinates of the box
    HWND box;
};

BOOL CALLBACK ShiftButton(HWND child, LPARAM param)
{
    ButtonShift* shift = (ButtonShift*)param;
    char className[16] = "";
    ::GetClassNameA(child, className, sizeof(className));
    if (lstrcmpiA(className, "Button") != 0 || ::GetParent(child) != shift->box) return TRUE;
    RECT rc;
    ::GetWindowRect(child, &rc);
    ::MapWindowPoints(NULL, shift->box, (POINT*)&rc, 2);
    if (rc.top < shift->top) shift->top = rc.top;
    ::SetWindowPos(child, NULL, rc.left + shift->dx, rc.top + shift->dy, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}
} // namespace

CQvExtMessageBox::CQvExtMessageBox(CWnd* pParent)
    : m_nType(MB_OK), m_pParent(pParent), m_nChecked(0), m_strCheckText(kDefaultCheckText),
      m_hRoot(HKEY_CURRENT_USER), m_strKeyPath(kDefaultKeyPath)
{
}

CQvExtMessageBox::~CQvExtMessageBox() {}

void CQvExtMessageBox::SetCheckedText(const char* text)
{
    m_strCheckText = text;
    if (m_checkBox.GetSafeHwnd() != NULL) m_checkBox.SetWindowText(m_strCheckText);
}

void CQvExtMessageBox::SetChecked(int checked)
{
    m_nChecked = checked;
    if (m_checkBox.GetSafeHwnd() != NULL) m_checkBox.SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

void CQvExtMessageBox::SetRegistrypath(HKEY root, const char* keyPath, const char* valueName)
{
    m_hRoot = root;
    m_strKeyPath = keyPath != NULL ? keyPath : "";
    m_strValueName = valueName != NULL ? valueName : "";
}

CString CQvExtMessageBox::AnswerValueName(const char* valueName)
{
    CString name(valueName != NULL ? valueName : "");
    name += ".Antwort";
    return name;
}

int CQvExtMessageBox::SuppressedAnswer() const
{
    DWORD answer = 0;
    if (ReadDword(m_hRoot, m_strKeyPath, AnswerValueName(m_strValueName), answer) && answer != 0) return (int)answer;
    return DefaultButtonOf(m_nType);
}

INT_PTR CQvExtMessageBox::DoModal()
{
    if (IsSavedCheckON(m_hRoot, m_strKeyPath, m_strValueName)) return SuppressedAnswer();
    int result = ShowBox(m_strCaption);
    SaveState(result);
    return result;
}

int CQvExtMessageBox::ShowBox(const char* caption)
{
    // Without a parent the question belongs to the application's main window (its last
    // active pop-up), which it keeps disabled while it is open.
    HWND owner = CWnd::GetSafeOwner_(m_pParent->GetSafeHwnd(), NULL);
    AfxHookWindowCreate(this);
    int result = ::MessageBoxA(owner, m_strText, caption, m_nType);
    AfxUnhookWindowCreate();
    return result;
}

void CQvExtMessageBox::SaveState(int result)
{
    SaveCheckState(m_hRoot, m_strKeyPath, m_strValueName, *this);
    HKEY key;
    if (::RegOpenKeyExA(m_hRoot, m_strKeyPath, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    CString answerName = AnswerValueName(m_strValueName);
    if (m_nChecked) {
        DWORD answer = (DWORD)result;
        ::RegSetValueExA(key, answerName, 0, REG_DWORD, (const BYTE*)&answer, sizeof(answer));
    } else {
        ::RegDeleteValueA(key, answerName);
    }
    ::RegCloseKey(key);
}

int CQvExtMessageBox::ExtMessageBox(const char* text, const char* caption, UINT type)
{
    m_strText = text;
    m_strCaption = caption;
    m_nType = type;
    return (int)DoModal();
}

int CQvExtMessageBox::ExtAfxMessageBox(const char* text, UINT type, UINT helpId)
{
    m_strText = text;
    m_nType = type;
    AfxHookWindowCreate(this);
    int result = AfxMessageBox(text, type, helpId);
    AfxUnhookWindowCreate();
    return result;
}

int CQvExtMessageBox::ExtAfxMessageBox(UINT textId, UINT type, UINT helpId)
{
    CString text;
    text.LoadString(textId);
    return ExtAfxMessageBox(text, type, helpId == (UINT)-1 ? textId : helpId);
}

int CQvExtMessageBox::ExtAfxMessageBox(const char* text, UINT type, int& checked, UINT helpId)
{
    CQvExtMessageBox box(LastActivePopup());
    box.SetChecked(checked);
    int result = box.ExtAfxMessageBox(text, type, helpId);
    checked = box.GetChecked();
    return result;
}

int CQvExtMessageBox::ExtMessageBox(const char* text, const char* caption, UINT type, int suppressedResult,
                                    const char* keyPath, const char* valueName, const char* checkText)
{
    if (IsSavedCheckON(HKEY_CURRENT_USER, keyPath, valueName)) return suppressedResult;
    CQvExtMessageBox box(LastActivePopup());
    box.SetRegistrypath(HKEY_CURRENT_USER, keyPath, valueName);
    if (checkText != NULL && *checkText != '\0') box.SetCheckedText(checkText);
    CString title(caption != NULL ? caption : "");
    if (title.IsEmpty() && box.m_pParent != NULL) box.m_pParent->GetWindowText(title);
    box.m_strText = text;
    box.m_strCaption = title;
    box.m_nType = type;
    int result = box.ShowBox(title);
    box.SaveState(result);
    return result;
}

int CQvExtMessageBox::ExtMessageBox(const char* text, UINT type, int suppressedResult, const char* keyPath,
                                    const char* valueName)
{
    return ExtMessageBox(text, "", type, suppressedResult, keyPath, valueName, NULL);
}

bool CQvExtMessageBox::IsSavedCheckON(HKEY root, const char* keyPath, const char* valueName)
{
    DWORD value = 0;
    return ReadDword(root, keyPath, valueName, value) && value == 1;
}

DWORD CQvExtMessageBox::SaveCheckState(HKEY root, const char* keyPath, const char* valueName, CQvExtMessageBox& box)
{
    HKEY key;
    LONG result = ::RegOpenKeyExA(root, keyPath, 0, KEY_WRITE, &key);
    if (result != ERROR_SUCCESS)
        result = ::RegCreateKeyExA(root, keyPath, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_WRITE, NULL, &key, NULL);
    if (result != ERROR_SUCCESS) return (DWORD)result;
    DWORD value = box.m_nChecked ? 1 : 0;
    result = ::RegSetValueExA(key, valueName, 0, REG_DWORD, (const BYTE*)&value, sizeof(value));
    ::RegCloseKey(key);
    return (DWORD)result;
}

// The message box's own buttons end it; the dialog base must not answer for them.
void CQvExtMessageBox::OnOK()
{
    Default();
}

void CQvExtMessageBox::OnCancel()
{
    Default();
}

LRESULT CQvExtMessageBox::OnSubclassedInit(WPARAM, LPARAM)
{
    LRESULT result = Default();
    FitCheckBox();
    return result;
}

void CQvExtMessageBox::FitCheckBox()
{
    static const int cxEdge = ::GetSystemMetrics(SM_CXEDGE);

    HWND textCtrl = ::GetDlgItem(m_hWnd, 0xFFFF);
    HFONT font = (HFONT)::SendMessageA(textCtrl != NULL ? textCtrl : m_hWnd, WM_GETFONT, 0, 0);
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, font != NULL ? (HGDIOBJ)font : ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE extent = {0, 0};
    ::GetTextExtentPoint32A(dc, m_strCheckText, m_strCheckText.GetLength(), &extent);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);

    int checkHeight = extent.cy < kMinCheckHeight ? kMinCheckHeight : extent.cy;
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    int needed = extent.cx + 2 * cxEdge + 33;
    int widen = needed > window.right - window.left ? needed - (window.right - window.left) : 0;

    ButtonShift shift = {widen / 2, checkHeight + kCheckGap, INT_MAX, m_hWnd};
    ::EnumChildWindows(m_hWnd, ShiftButton, (LPARAM)&shift);
    int grow = checkHeight + kCheckGap;
    ::SetWindowPos(m_hWnd, NULL, window.left - widen / 2, window.top - grow / 2, window.right - window.left + widen,
                   window.bottom - window.top + grow, SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow(m_pParent);

    int top = shift.top == INT_MAX ? 0 : shift.top;
    CRect rc(7, top, 7 + window.right - window.left + widen, top + checkHeight);
    m_checkBox.Create(m_strCheckText, WS_CHILD | WS_VISIBLE | BS_CHECKBOX, rc, this, IDC_DO_NOT_AGAIN);
    if (font != NULL) ::SendMessageA(m_checkBox.GetSafeHwnd(), WM_SETFONT, (WPARAM)font, FALSE);
    m_checkBox.SetCheck(m_nChecked ? BST_CHECKED : BST_UNCHECKED);
}

void CQvExtMessageBox::OnDoNotAgain()
{
    SetChecked(m_nChecked ? 0 : 1);
}
