// CQorAboutDlg: filling the about box, its links and the programs its buttons start.
#include "frames/about/QorAboutDlg.h"
#include "frames/about/QvAboutBoxHelper.h"
#include "controls/menus/TrackMenu.h"
#include "foundation/profile/QvProfileExplorer.h"
#include "foundation/profile/QvProfileItem.h"
#include "foundation/shell/QvSafeLoad.h"
#include "foundation/util/wtools.h"
#include "../../../resources/QvTool/about_ids.h"

#include <shlwapi.h>
#include <string>

namespace {
// The link under the mouse, once per process for each of the two links.
int s_bHoverData = 0;
int s_bHoverProgram = 0;

const char kNotLoaded[] = "Die Systeminformationen k\xF6nnen nicht geladen werden.";

void RemoveAll(std::string& text, const char* what)
{
    const size_t length = strlen(what);
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, length);
}

void ShowLibraryError(UINT nStringId, const CString& caption)
{
    CString text;
    text.LoadString(nStringId);
    ::MessageBoxA(NULL, text, caption, MB_ICONERROR);
}

bool FileExists(const CString& path)
{
    DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}
} // namespace

const char CQorAboutDlg::kSysInfoName[] = "Pelkon";
const char CQorAboutDlg::kSysInfoTitle[] = "Pelkon32";

BEGIN_MESSAGE_MAP(CQorAboutDlg, CDialog3d)
    ON_BN_CLICKED(IDC_QV_ABOUT_SYSINFO, OnButtonSysinfo)
    ON_BN_CLICKED(IDC_QV_ABOUT_EVENTLOG, OnBnClickedEventlog)
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CQorAboutDlg::CQorAboutDlg(UINT nIDTemplate, CWnd* pParent)
    : CDialog3d(nIDTemplate, pParent), m_strCaption("Info"), m_nMenuId(IDR_QV_ABOUT_MENU), m_nSubMenu(0),
      m_bLongVersion(false), m_nBitmap(IDB_QV_ABOUT_DEFAULT)
{
    try {
        std::string os = CQvAboutBoxHelper::GetMachineOS();
        RemoveAll(os, "\r\n");
        RemoveAll(os, "\n");
        RemoveAll(os, "\r");
        m_strOSText = os.c_str();
    } catch (CException* e) {
        e->Delete();
        m_strOSText.Empty();
    }
}

CQorAboutDlg::~CQorAboutDlg()
{
}

void CQorAboutDlg::AddProgram(const CString& name, const CString& version)
{
    m_programs.push_back(std::make_pair(name, version));
}

void CQorAboutDlg::GetApplInfo(CString* first, CString*)
{
    if (first != NULL)
        first->Empty();
}

void CQorAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog3d::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QV_ABOUT_SYSINFO, m_btnSysInfo);
    DDX_Control(pDX, IDC_QV_ABOUT_BITMAP, m_bitmapStatic);
    DDX_Control(pDX, IDC_QV_ABOUT_PROGRAMS, m_programList);
    DDX_Control(pDX, IDC_QV_ABOUT_DATA, m_dataLink);
    DDX_Control(pDX, IDC_QV_ABOUT_PROGRAM, m_progLink);
    DDX_Control(pDX, IDC_QV_ABOUT_TITLE, m_title);
    DDX_Control(pDX, IDC_QV_ABOUT_OS_LABEL, m_labels[0]);
    DDX_Control(pDX, IDC_QV_ABOUT_DATA_LABEL, m_labels[1]);
    DDX_Control(pDX, IDC_QV_ABOUT_PROGRAM_LABEL, m_labels[2]);
    DDX_Text(pDX, IDC_QV_ABOUT_OS, m_strOSText);
}

// ---- opening ----------------------------------------------------------------------------------------

BOOL CQorAboutDlg::OnInitDialog()
{
    CDialog3d::OnInitDialog();
    try {
        FillDialog();
    } catch (CException* e) {
        e->Delete();
        ShowLibraryError(IDS_QV_ABOUT_FILL_FAILED, m_strAppName);
    } catch (...) {
        ShowLibraryError(IDS_QV_ABOUT_FILL_FAILED, m_strAppName);
    }
    // The focus stays on the System-Info button.
    return FALSE;
}

void CQorAboutDlg::FillDialog()
{
    m_title.SetBold(true).SetFontHeight(14);
    for (CQvStatic& label : m_labels)
        label.SetBold(true);
    ShowDirectory(m_dataLink, m_strDataPath);
    ShowDirectory(m_progLink, m_strProgPath);
    m_title.SetWindowText(CQvAboutBoxHelper::GetHeaderTitle(m_strAppName, m_strHKLMBase, m_bLongVersion));
    if (m_bitmap.GetSafeHandle() == NULL)
        m_bitmap.LoadBitmap(IDB_QV_ABOUT);
    m_bitmapStatic.SendMessage(STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)m_bitmap.GetSafeHandle());
    SetWindowText(m_strCaption);
    GotoDlgCtrl(&m_btnSysInfo);
    FillProgramList();
}

void CQorAboutDlg::ShowDirectory(Quorvel::UI::CLink& link, const CString& directory)
{
    link.SetLink(directory);
    char shortened[101] = "";
    if (::PathCompactPathExA(shortened, directory, sizeof shortened, 0))
        link.SetCaption(shortened);
}

void CQorAboutDlg::FillProgramList()
{
    const COLORREF back = ::GetSysColor(COLOR_ACTIVEBORDER);
    m_programList.SetBkColor(back);
    m_programList.SetTextBkColor(back);
    CRect list;
    m_programList.GetWindowRect(&list);
    m_programList.InsertColumn(0, "Programm", LVCFMT_LEFT, list.Width() * 2 / 3 - 2);
    m_programList.InsertColumn(1, "Version", LVCFMT_LEFT, list.Width() / 3 - 1);
    for (auto& program : m_programs)
        AddItem(program.first, program.second);
}

void CQorAboutDlg::AddItem(CString& name, CString& version)
{
    int row = m_programList.InsertItem(m_programList.GetItemCount(), name);
    m_programList.SetItemText(row, 1, version);
}

// ---- the links ----------------------------------------------------------------------------------------

BOOL CQorAboutDlg::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    struct Hover {
        Quorvel::UI::CLink& link;
        int& state;
    } links[] = {{m_dataLink, s_bHoverData}, {m_progLink, s_bHoverProgram}};
    for (Hover& hover : links) {
        bool over = pWnd != NULL && hover.link.m_hWnd != NULL && pWnd->m_hWnd == hover.link.m_hWnd;
        if (over == (hover.state != 0))
            continue;
        hover.state = over ? 1 : 0;
        hover.link.m_bUnderline = hover.state;
        hover.link.Invalidate();
    }
    return CDialog3d::OnSetCursor(pWnd, nHitTest, message);
}

// ---- the programs ------------------------------------------------------------------------------------

void CQorAboutDlg::OnButtonSysinfo()
{
    CQvProfileExplorer explorer;
    CQvProfileAppInfo info;
    CString exe;
    bool found = false;
    for (int more = explorer.GetFirstQvApp(&info); more; more = explorer.GetNextQvApp(&info)) {
        if (info.m_strName.CompareNoCase(kSysInfoName) == 0) {
            exe = info.m_strExe;
            found = true;
        }
    }
    exe.Trim();
    // A registration without a program counts as none.
    if (!found || exe.IsEmpty()) {
        ShowLibraryError(IDS_QV_ABOUT_NOT_REGISTERED, m_strCaption);
        return;
    }
    CString commandLine = CQvAboutBoxHelper::QuoteProgramPath(exe);
    STARTUPINFOA startup = {sizeof(startup)};
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process = {};
    std::string buffer((const char*)commandLine);
    if (!::CreateProcessA(NULL, &buffer[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) {
        ShowLibraryError(IDS_QV_ABOUT_START_FAILED, m_strCaption);
        return;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
}

void CQorAboutDlg::OnBnClickedEventlog()
{
    if (m_strTulvanePath.IsEmpty())
        CQvAboutBoxHelper::StartTulvane(m_strLogPath);
    else
        CQvAboutBoxHelper::StartTulvane(m_strLogPath, m_strTulvanePath);
}

CString CQorAboutDlg::FindSysInfoPath() const
{
    CQvProfileString item("HKLM\\Software\\Quorvel\\Installiert\\SysInfo\\Exe");
    item.SetFullPath(1);
    if (!item.Load())
        return CString();
    CString path = (const char*)item;
    char module[MAX_PATH] = "";
    if (FileExists(path) || ::GetModuleFileNameA(NULL, module, sizeof module) == 0)
        return path;
    CString beside = module;
    path = beside.Left(beside.ReverseFind('\\') + 1) + "PELKON32.EXE";
    if (FileExists(path))
        return path;
    // The system's search path without the current folder, where any folder a user opened
    // could hold a program of that name.
    CString found = QvSearchProgramPath("PELKON32.EXE");
    if (!found.IsEmpty())
        return found;
    if (AfxMessageBox("Die Systeminformationen wurden nicht gefunden. M\xF6" "chten Sie selbst nach dem Programm suchen?",
                      MB_YESNO) != IDYES)
        return CString();
    CFileDialog chooser(TRUE, "exe", path, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "Ausf\xFC" "hrbare Dateien (*.exe)|*.exe|Alle Dateien (*.*)|*.*||");
    return chooser.DoModal() == IDOK ? chooser.GetPathName() : CString();
}

void CQorAboutDlg::OnSystemInfo()
{
    CString first, second;
    GetApplInfo(&first, &second);
    CString tail = " /i Quorvel-Library:" + GetLibVersion() + second;
    if (HWND running = ::FindWindowA(NULL, kSysInfoTitle)) {
        ::ShowWindow(running, SW_RESTORE);
        ::SetActiveWindow(running);
        return;
    }
    CString path = FindSysInfoPath();
    // Without a program there is nothing to start.
    if (path.IsEmpty() || ::WinExec(CQvAboutBoxHelper::QuoteProgramPath(path) + " " + first + tail,
                                    SW_SHOWNORMAL) <= 30)
        AfxMessageBox(kNotLoaded, MB_OK);
}

void CQorAboutDlg::OnINIDatei()
{
    QvStartSystemProgram("regedit.exe", SW_SHOW);
}

void CQorAboutDlg::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!(nFlags & MK_SHIFT))
        return;
    CTrackMenu menu(m_nMenuId, m_nSubMenu, 0);
    ClientToScreen(&point);
    menu.ShowTrackMenu(point, this);
}
