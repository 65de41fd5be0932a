// The about box on the library's template, run modally and worked from inside: its texts,
// links and program list, the link hover, the System-Info and event buttons starting real
// programs at paths with blanks, the system information for derived dialogs, their context
// menu, and the remote-support notice.
#include "AboutHost.h"
#include "frames/about/DialogDarodidav.h"
#include "frames/about/QorAboutDlg.h"
#include "frames/about/QvAboutBoxHelper.h"
#include "foundation/util/wtools.h"
#include "controls/misc/Link.h"
#include "CurrentFolder.h"
#include "MenuDriver.h"
#include "MessageBoxCatcher.h"
#include "../../../resources/QvTool/about_ids.h"

#include <commctrl.h>
#include <string>
#include <vector>

namespace {

const char kInstalled[] = "Software\\Quorvel\\Installiert\\";

std::string ListText(HWND list, int row, int column)
{
    char text[256] = "";
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETITEMTEXTA, row, (LPARAM)&item);
    return text;
}

std::string ColumnText(HWND list, int column)
{
    char text[64] = "";
    LVCOLUMNA col = {};
    col.mask = LVCF_TEXT;
    col.pszText = text;
    col.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETCOLUMNA, column, (LPARAM)&col);
    return text;
}

struct Shown {
    std::string caption, title, os, data, program;
    std::vector<std::string> rows;
    std::vector<std::string> columns;
    bool focusOnSysInfo = false;
    bool bitmap = false;
    std::string dataTarget;
};

TEST(QorAboutDlg, ShowsTitleSystemDirectoriesAndProgramsOfTheHost)
{
    std::string key = "SOFTWARE\\QvAboutTest\\Dialog" + std::to_string(::GetCurrentProcessId());
    HKLM::Write(key, "Jahr", "2024");
    HKLM::Write(key, "Version", "11.0.0.28");
    const std::string longData = "C:\\Quorvel\\Daten\\Mandanten\\Musterfirma Gesellschaft mit beschr\xE4nkter "
                                 "Haftung\\Buchhaltung\\Gesch\xE4" "ftsjahr 2024\\Belege";
    CQorAboutDlg dialog;
    dialog.SetAppName("Finanzbuchhaltung");
    dialog.SetHKLMBase(key.c_str());
    dialog.SetDataPath(longData.c_str());
    dialog.SetProgPath("C:\\Quorvel\\Programme");
    dialog.AddProgram("Finanzbuchhaltung", "11.0.0.28");
    dialog.AddProgram("Zahlungsverkehr", "3.2.0.7");
    Shown shown;
    DialogDriver driver({[&](HWND window) {
        shown.caption = WindowText(window);
        shown.title = ItemText(window, IDC_QV_ABOUT_TITLE);
        shown.os = ItemText(window, IDC_QV_ABOUT_OS);
        shown.data = ItemText(window, IDC_QV_ABOUT_DATA);
        shown.program = ItemText(window, IDC_QV_ABOUT_PROGRAM);
        auto* link = dynamic_cast<Quorvel::UI::CLink*>(
            CWnd::FromHandlePermanent(::GetDlgItem(window, IDC_QV_ABOUT_DATA)));
        shown.dataTarget = link != NULL ? (const char*)link->GetLink() : "<kein Link>";
        HWND list = ::GetDlgItem(window, IDC_QV_ABOUT_PROGRAMS);
        for (int column = 0; column < 2; ++column)
            shown.columns.push_back(ColumnText(list, column));
        for (int row = 0; row < ListView_GetItemCount(list); ++row)
            shown.rows.push_back(ListText(list, row, 0) + "|" + ListText(list, row, 1));
        shown.focusOnSysInfo = ::GetFocus() == ::GetDlgItem(window, IDC_QV_ABOUT_SYSINFO);
        shown.bitmap = ::SendDlgItemMessageA(window, IDC_QV_ABOUT_BITMAP, STM_GETIMAGE, IMAGE_BITMAP, 0) != 0;
        Click(window, IDOK);
    }});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    HKLM::DeleteTree(key);
    EXPECT_EQ(shown.caption, "Info");
    EXPECT_EQ(shown.title, "Finanzbuchhaltung 2024 V 11.00");
    EXPECT_FALSE(shown.os.empty());
    EXPECT_EQ(shown.os, (const char*)dialog.GetOSText());
    EXPECT_EQ(shown.os.find_first_of("\r\n"), std::string::npos);
    // The long directory is shortened with an ellipsis; the link keeps the whole path.
    EXPECT_LE(shown.data.size(), 100u);
    EXPECT_NE(shown.data.find("..."), std::string::npos) << shown.data;
    EXPECT_EQ(shown.dataTarget, longData);
    EXPECT_EQ(shown.program, "C:\\Quorvel\\Programme");
    EXPECT_EQ(shown.columns, (std::vector<std::string>{"Programm", "Version"}));
    EXPECT_EQ(shown.rows, (std::vector<std::string>{"Finanzbuchhaltung|11.0.0.28", "Zahlungsverkehr|3.2.0.7"}));
    EXPECT_TRUE(shown.focusOnSysInfo);
    EXPECT_TRUE(shown.bitmap);
}

TEST(QorAboutDlg, TheLinkUnderTheMouseIsMarkedUntilTheMouseLeavesIt)
{
    CQorAboutDlg dialog;
    dialog.SetDataPath("C:\\Daten");
    dialog.SetProgPath("C:\\Programme");
    std::vector<int> marks;
    DialogDriver driver({[&](HWND window) {
        HWND data = ::GetDlgItem(window, IDC_QV_ABOUT_DATA);
        HWND program = ::GetDlgItem(window, IDC_QV_ABOUT_PROGRAM);
        auto mark = [](HWND link) {
            return static_cast<Quorvel::UI::CLink*>(CWnd::FromHandlePermanent(link))->m_bUnderline;
        };
        const HWND over[] = {data, program, window};
        for (HWND hwnd : over) {
            ::SendMessageA(window, WM_SETCURSOR, (WPARAM)hwnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            marks.push_back(mark(data));
            marks.push_back(mark(program));
        }
        Click(window, IDOK);
    }});
    dialog.DoModal();
    EXPECT_EQ(marks, (std::vector<int>{1, 0, 0, 1, 0, 0}));
}

// The installed programs are read from one key for every test process, so the cases of the
// System-Info button run in turn in this one test.
TEST(QorAboutDlg, SystemInfoStartsTheRegisteredToolAtAPathWithBlanksOrExplains)
{
    const std::string entry = std::string(kInstalled) + "QvAboutTestPelkon";
    HKLM::DeleteTree(entry);
    TempDir dir;
    ProgramRecorder recorder;
    // Unquoted, "<dir>\Quorvel Werkzeuge\Pelkon 32.exe" would start "<dir>\Quorvel.exe".
    std::string tool = recorder.Install(FolderWithBlanks(dir, "Quorvel Werkzeuge") + "\\Pelkon 32.exe");
    std::string decoy = recorder.Install(dir.File("Quorvel.exe"));
    struct Case {
        const char* name;      // NULL: nothing registered
        std::string exe;
        UINT message;          // 0: the tool starts
    } cases[] = {
        {NULL, "", IDS_QV_ABOUT_NOT_REGISTERED},
        {"Pelkon", "", IDS_QV_ABOUT_NOT_REGISTERED},
        {"Andere", tool, IDS_QV_ABOUT_NOT_REGISTERED},
        {"pelkon", dir.File("fehlt\\Pelkon32.exe"), IDS_QV_ABOUT_START_FAILED},
        // Unquoted, the missing program would start the decoy "<dir>\Quorvel.exe".
        {"Pelkon", FolderWithBlanks(dir, "Quorvel Werkzeuge") + "\\Fehlt 32.exe", IDS_QV_ABOUT_START_FAILED},
        {"PELKON", tool, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exe);
        HKLM::DeleteTree(entry);
        if (c.name != NULL) {
            HKLM::Write(entry, "Name", c.name);
            HKLM::Write(entry, "Exe", c.exe);
        }
        CQorAboutDlg dialog;
        std::vector<std::string> boxes, captions;
        // The click runs to its end (with a message box answered meanwhile) before OK.
        DialogDriver driver({[](HWND window) {
                                 ::SendMessageA(::GetDlgItem(window, IDC_QV_ABOUT_SYSINFO), BM_CLICK, 0, 0);
                                 ::PostMessageA(window, WM_COMMAND, IDOK, 0);
                             },
                             [&](HWND box) {
                                 boxes.push_back(ItemText(box, 0xFFFF));
                                 captions.push_back(WindowText(box));
                                 ::PostMessageA(box, WM_COMMAND, IDOK, 0);
                             }});
        dialog.DoModal();
        if (c.message != 0) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], LibraryText(c.message));
            EXPECT_EQ(captions[0], "Info");
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
    HKLM::DeleteTree(entry);
    std::vector<ProgramRun> runs = recorder.WaitForRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_STRCASEEQ(runs[0].program.c_str(), tool.c_str());
    EXPECT_EQ(runs[0].commandLine, "\"" + tool + "\"");
}

TEST(QorAboutDlg, TheEventButtonStartsTheViewerSetByTheHostWithTheLogParameters)
{
    TempDir dir;
    ProgramRecorder recorder;
    std::string viewer = recorder.Install(FolderWithBlanks(dir, "Quorvel Ereignisse") + "\\Tulvane Viewer.exe");
    CQorAboutDlg dialog;
    dialog.SetTulvanePath(viewer.c_str());
    dialog.SetLogPath("/log fibu.log");
    DialogDriver driver({[](HWND window) {
        Click(window, IDC_QV_ABOUT_EVENTLOG);
        Click(window, IDOK);
    }});
    dialog.DoModal();
    std::vector<ProgramRun> runs = recorder.WaitForRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_STRCASEEQ(runs[0].program.c_str(), viewer.c_str());
    EXPECT_NE(runs[0].commandLine.find("/log fibu.log"), std::string::npos) << runs[0].commandLine;
}

// A host's about box that maps the handlers the library offers to derived dialogs.
class CHostAboutDlg : public CQorAboutDlg {
public:
    virtual void GetApplInfo(CString* first, CString* second)
    {
        *first = "/m Musterfirma";
        *second = " /k 42";
    }
    using CQorAboutDlg::OnRButtonDown;
    void SystemInfo() { OnSystemInfo(); }
};

TEST(QorAboutDlg, SystemInformationOfDerivedDialogsStartsTheProfilesToolQuotedOrExplains)
{
    const std::string entry = std::string(kInstalled) + "SysInfo";
    HKLM::DeleteTree(entry);
    TempDir dir;
    ProgramRecorder recorder;
    std::string tool = recorder.Install(FolderWithBlanks(dir, "System Info") + "\\Pelkon 32.exe");
    recorder.Install(dir.File("System.exe"));
    CHostAboutDlg dialog;
    std::vector<std::string> boxes;
    {
        DialogDriver driver({DialogDriver::AnswerBox()});
        // Not in the profile: nothing to start.
        dialog.SystemInfo();
        boxes = driver.boxTexts;
    }
    HKLM::Write(entry, "Exe", tool);
    dialog.SystemInfo();
    std::vector<ProgramRun> runs = recorder.WaitForRuns(1);
    HKLM::DeleteTree(entry);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Die Systeminformationen k\xF6nnen nicht geladen werden."}));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_STRCASEEQ(runs[0].program.c_str(), tool.c_str());
    EXPECT_EQ(runs[0].commandLine,
              "\"" + tool + "\" /m Musterfirma /i Quorvel-Library:" + (const char*)GetLibVersion() + " /k 42");

    // The registered tool is missing and the program's folder holds none: a PELKON32.EXE in the
    // current folder (any folder a user opened) is not the tool; one in a folder of the PATH is.
    TempDir planted, onPath;
    ProgramRecorder plantedRecorder, pathRecorder;
    ASSERT_FALSE(plantedRecorder.Install(planted.File("PELKON32.EXE")).empty());
    std::string pathTool = pathRecorder.Install(onPath.File("PELKON32.EXE"));
    ASSERT_FALSE(pathTool.empty());
    HKLM::Write(entry, "Exe", dir.File("fehlt\\Pelkon32.exe"));
    MessageBoxCatcher catcher(IDOK);
    catcher.QueueAnswers({IDNO, IDOK});
    {
        CurrentFolder current(planted.Path());
        ASSERT_TRUE(current.Entered());
        dialog.SystemInfo();
    }
    ASSERT_EQ(catcher.Count(), 2u);
    EXPECT_EQ(catcher.Boxes()[0].text,
              "Die Systeminformationen wurden nicht gefunden. M\xF6" "chten Sie selbst nach dem Programm suchen?");
    EXPECT_EQ(catcher.Boxes()[1].text, "Die Systeminformationen k\xF6nnen nicht geladen werden.");
    char savedPath[32767] = "";
    ::GetEnvironmentVariableA("PATH", savedPath, sizeof savedPath);
    // A PATH entry relative to the current folder leads there again: it is skipped.
    ::SetEnvironmentVariableA("PATH", (".;" + onPath.Path() + ";" + savedPath).c_str());
    {
        CurrentFolder current(planted.Path());
        ASSERT_TRUE(current.Entered());
        dialog.SystemInfo();
    }
    ::SetEnvironmentVariableA("PATH", savedPath);
    HKLM::DeleteTree(entry);
    EXPECT_EQ(catcher.Count(), 2u) << catcher.Last().text;
    runs = pathRecorder.WaitForRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_STRCASEEQ(runs[0].program.c_str(), pathTool.c_str());
    EXPECT_TRUE(plantedRecorder.WaitForRuns(1, 1000).empty()) << "the tool in the current folder ran";
}

TEST(QorAboutDlg, TheContextMenuOfDerivedDialogsNeedsShift)
{
    CHostAboutDlg dialog;
    std::vector<bool> seen;
    DialogDriver driver({[&](HWND window) {
        for (UINT flags : {0u, (UINT)MK_SHIFT}) {
            MenuDriver::Arm();
            dialog.OnRButtonDown(flags | MK_RBUTTON, CPoint(20, 20));
            seen.push_back(MenuDriver::MenuSeen());
        }
        Click(window, IDOK);
    }});
    dialog.DoModal();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST(DialogDarodidav, ShowsTheNoticeAndWeiterEndsWithOk)
{
    CDialogDarodidav dialog;
    std::string caption, first, title;
    int titleHeight = 0;
    DialogDriver driver({[&](HWND window) {
        caption = WindowText(window);
        first = ItemText(window, IDC_QV_DARODIDAV_FIRST);
        title = ItemText(window, IDC_QV_DARODIDAV_TITLE);
        auto* label = dynamic_cast<CQvStatic*>(CWnd::FromHandlePermanent(::GetDlgItem(window, IDC_QV_DARODIDAV_TITLE)));
        titleHeight = label != NULL ? label->GetLogFont().lfHeight : 0;
        Click(window, IDOK);
    }});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(caption, "Remoteunterst\xFCtzung");
    EXPECT_EQ(title, "Remoteunterst\xFCtzung");
    EXPECT_EQ(first.rfind("Mit der Remoteunterst\xFCtzung kann der Supportmitarbeiter", 0), 0u) << first;
    EXPECT_EQ(titleHeight, -20);
}

} // namespace
