// CStatus: status-window output with save and restore of the previous text.
#include "foundation/app/QvStatus.h"
#include "foundation/util/wtools.h"

// Shared by all instances. Until SetCWnd gives a window, Save, Restore and every Out return 0
// without doing anything.
CWnd* CStatus::m_pCWnd = NULL;
int* CStatus::m_pfToolbarStatus = NULL;

namespace {

// Id of the string Save keeps instead of the window text while the toolbar flag is set.
const UINT kIdleMessage = 0xE001;

void ShowText(const CString& text)
{
    // Invalidates and updates at once, so the new text is painted without waiting for the message
    // loop.
    HWND hwnd = CStatus::m_pCWnd->GetSafeHwnd();
    ::SetWindowTextA(hwnd, text);
    ::InvalidateRect(hwnd, NULL, TRUE);
    ::UpdateWindow(hwnd);
}

} // namespace

CStatus::CStatus() : m_fSaved(0) {}

CStatus::CStatus(const CStatus& other) : m_strSaved(other.m_strSaved), m_fSaved(other.m_fSaved) {}

short CStatus::SetCWnd(CWnd* statusWnd, int* toolbarStatus)
{
    if (statusWnd != NULL) {
        m_pCWnd = statusWnd;
        m_pfToolbarStatus = toolbarStatus;
    }
    return 0;
}

short CStatus::Save()
{
    if (m_pCWnd == NULL)
        return 0;
    if (m_pfToolbarStatus != NULL && *m_pfToolbarStatus) {
        m_strSaved.LoadString(kIdleMessage);
    } else {
        char text[512] = "";
        ::GetWindowTextA(m_pCWnd->GetSafeHwnd(), text, sizeof(text));
        m_strSaved = text;
    }
    m_fSaved = 1;
    return 0;
}

short CStatus::Restore()
{
    if (m_pCWnd == NULL)
        return 0;
    // Restore without an earlier Save is reported and shows an empty text.
    AssertWin(m_fSaved, "m_fSaved", "..\\source\\wtools", __LINE__);
    ShowText(m_strSaved);
    return 0;
}

short CStatus::Out(CString& text)
{
    return Out((const char*)text);
}

short CStatus::Out(const char* text)
{
    if (m_pCWnd == NULL || text == NULL)
        return 0;
    CString shown(text);
    int lineFeed = shown.Find('\n');
    // Only the first line is shown; a line feed at position 0 keeps the whole text.
    if (lineFeed > 0)
        shown = shown.Left(lineFeed);
    ShowText(shown);
    if (m_pfToolbarStatus != NULL)
        *m_pfToolbarStatus = 0;
    return 0;
}

short CStatus::Out(unsigned short stringId)
{
    CString text;
    text.LoadString(stringId);
    return Out(text);
}

short CStatus::OutProzent(unsigned short stringId, unsigned short percent)
{
    CString text;
    text.LoadString(stringId);
    CString suffix;
    // Percent is capped, so 150 shows as ",  100 %".
    suffix.Format(",  %d %%", percent > 100 ? 100 : percent);
    text += suffix;
    return Out(text);
}
