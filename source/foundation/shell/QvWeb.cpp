#include "foundation/shell/QvWeb.h"
#include "foundation/shell/OpenLink.h"

namespace {

const DWORD kBrowserWaitMs = 120000;
const DWORD kCheckIntervalMs = 500;

struct TitleSearch {
    const char* text;
    HWND found;
};

BOOL CALLBACK MatchTitle(HWND hWnd, LPARAM lParam)
{
    TitleSearch* search = reinterpret_cast<TitleSearch*>(lParam);
    char title[512] = "";
    ::GetWindowTextA(hWnd, title, sizeof title);
    if (strstr(title, search->text) == NULL) return TRUE;
    search->found = hWnd;
    return FALSE;
}

// Whether the user reaches the internet through the access program: the stored answer, or
// asked once when the program is installed. 0 when it is not installed.
int UsesAccessProgram(const CString& program)
{
    CWinApp* app = AfxGetApp();
    int nUse = app != NULL ? (int)app->GetProfileInt("Web", "T-Online", -1) : -1;
    if (program.IsEmpty() || ::GetFileAttributesA(program) == INVALID_FILE_ATTRIBUTES) {
        nUse = 0;
    } else if (nUse == -1) {
        int answer = AfxMessageBox("Das Programm hat festgestellt, da\xDF auf Ihrem Rechner die T-Online-Software "
                                   "installiert ist.\nBenutzen Sie T-Online als Internet-Zugang?",
                                   MB_YESNO | MB_ICONQUESTION);
        nUse = answer == IDYES ? 1 : 0;
    }
    if (app != NULL) app->WriteProfileInt("Web", "T-Online", nUse);
    return nUse;
}

// Waits for a browser window after the access program was started: ends at the second
// check after one was seen (a check without browser starts the count again). 1 when a
// browser was seen at the last check; -1 without one, or when a quit request ends the wait.
int WaitForBrowser()
{
    DWORD start = ::GetTickCount();
    DWORD lastCheck = start;
    int nSeen = 0;
    bool bSeenLast = false;
    while (::GetTickCount() - start < kBrowserWaitMs && nSeen < 2) {
        if (::GetTickCount() - lastCheck > kCheckIntervalMs) {
            lastCheck = ::GetTickCount();
            bSeenLast = CQvWeb::FindBrowser() != NULL;
            nSeen = bSeenLast ? nSeen + 1 : 0;
        }
        MSG msg;
        if (!::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::Sleep(10);
        } else if (msg.message == WM_QUIT) {
            // The quit request belongs to the caller's loop: hand it on and stop waiting.
            ::PostQuitMessage((int)msg.wParam);
            return -1;
        } else {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    return bSeenLast ? 1 : -1;
}

} // namespace

int CQvWeb::s_fInStartupInternet = 0;

CQvWeb::CQvWeb(HWND hWnd) : m_hWndOwner(hWnd), m_bHandleTOnline(1)
{
    s_fInStartupInternet = 0;
}

CQvWeb::~CQvWeb() {}

int CQvWeb::CallWebURL(const char* address)
{
    return HandleMenuCommand(0, 0, "", address);
}

int CQvWeb::HandleMenuCommand(UINT, int, const char*, const char* command)
{
    CString text(command != NULL ? command : "");
    text.Trim(" ");
    CStringArray names, values;
    ResolveVariables(text, &names, &values, 1);
    ResolveVariables(text, &names, &values, 2);
    if (text.IsEmpty()) return 1;
    if (StartupInternet() < 0) return 1;
    return OpenLink(text) ? 0 : 1;
}

HWND CQvWeb::FindTopLevelWindow(const char* text)
{
    TitleSearch search = {text, NULL};
    ::EnumWindows(&MatchTitle, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND CQvWeb::FindTOnline()
{
    return FindTopLevelWindow("T-Online");
}

HWND CQvWeb::FindBrowser()
{
    HWND hWnd = FindTopLevelWindow("Internet Explorer");
    return hWnd != NULL ? hWnd : FindTopLevelWindow("Netscape");
}

int CQvWeb::StartupInternet()
{
    if (s_fInStartupInternet) {
        AfxMessageBox("Die Internet-Verbindung wird gerade hergestellt.\nBitte haben Sie etwas Geduld.");
        return -3;
    }
    if (FindBrowser() != NULL) return 1;
    char path[512] = "";
    ::GetProfileStringA("T-Online-Decoder", "path", "", path, 511);
    CString program(path);
    if (!UsesAccessProgram(program)) return 0;
    if (FindTOnline() != NULL) {
        AfxMessageBox("Ihr T-Online-Dekoder ist bereits gestartet, jedoch nicht der Internet-Browser.\n"
                      "W\xE4hlen Sie \"Internet\" im T-Online-Dekoder, um den Browser zu starten\n"
                      "und w\xE4hlen Sie den Men\xFCpunkt dann nochmals.",
                      MB_ICONINFORMATION);
        return -1;
    }
    CString commandLine = "\"" + program + "\" -s !Internet";
    STARTUPINFOA startup = {sizeof(startup)};
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessA(NULL, commandLine.GetBuffer(), NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) {
        AfxMessageBox("Der T-Online-Dekoder konnte nicht gestartet werden.\nStarten Sie ihn bitte selbst, "
                      "w\xE4hlen Sie dort \"Internet\"\nund w\xE4hlen Sie den Men\xFCpunkt hier dann nochmals an.",
                      MB_ICONWARNING);
        return -2;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    s_fInStartupInternet = 1;
    int nResult = WaitForBrowser();
    s_fInStartupInternet = 0;
    return nResult;
}

int CQvWeb::ShowErrorMsg(UINT, const char* address)
{
    ::MessageBeep(MB_ICONWARNING);
    CString text = "Der Browser konnte nicht gestartet werden.\nBitte starten Sie den Browser manuell\n"
                   "und w\xE4hlen Sie dann die Internet-Adresse:\n\n";
    return AfxMessageBox(text + address, MB_ICONWARNING);
}
