// Menus from a profile section: entries ordered by their numbers, separators, entries
// without caption, a missing or empty section; commands through the handler; %NAME%
// variables (unknown "%" sequences such as URL escapes stay); web addresses handed to the
// shell, and the check for the T-Online access program.
#include <gtest/gtest.h>
#include "FoundationHost.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "foundation/app/QvModuleInfo.h"
#include "foundation/shell/QvWeb.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The placeholder's command id; built entries take ids counting up from it, kMenuId + 1 for the
// first.
const UINT kMenuId = 500;
// The item after the placeholder; its position shows whether the placeholder was removed or kept.
const UINT kAfterId = 520;

// One call the handler received, its fields in the argument order of HandleMenuCommand.
struct Command {
    UINT id;
    int index;
    std::string caption;
    std::string command;
};

class CRecordingHandler : public CRegMenuHandler {
public:
    std::vector<Command> m_commands;

protected:
    // Returns 7 so the command test can see this call's result come back through GetSuccessCode;
    // after a build alone GetSuccessCode reads -1.
    int HandleMenuCommand(UINT id, int index, const char* caption, const char* command) override
    {
        m_commands.push_back({id, index, caption, command});
        return 7;
    }
};

// A host menu: "Extras" with the placeholder item kMenuId "Internet" and one item after it.
struct HostMenu {
    CMenu bar;
    CMenu extras;
    // The placeholder is at position 0 of Extras and Danach at position 1, so ItemText(extras, 0)
    // shows which is first after a build.
    HostMenu()
    {
        bar.CreateMenu();
        extras.CreatePopupMenu();
        extras.AppendMenu(MF_STRING, kMenuId, "Internet");
        extras.AppendMenu(MF_STRING, kAfterId, "Danach");
        bar.AppendMenu(MF_POPUP, (UINT_PTR)extras.m_hMenu, "Extras");
    }
    // The pop-up that replaced the placeholder, or NULL.
    HMENU Popup()
    {
        // Only cbSize is set by the initializer. The mask asks for the submenu handle alone, which
        // is NULL while the item is a plain string.
        MENUITEMINFOA info = {sizeof(info)};
        info.fMask = MIIM_SUBMENU;
        return ::GetMenuItemInfoA(extras.m_hMenu, kMenuId, FALSE, &info) ? info.hSubMenu : NULL;
    }
};

// Texts longer than 99 characters are cut. Since the buffer starts empty, an item without text or
// a position out of range gives an empty string.
std::string ItemText(HMENU menu, int position)
{
    char text[100] = "";
    ::GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

// Each test writes its sections below a profile of its own.
class RegMenuTest : public ::testing::Test {
protected:
    // The profile name comes from UniqueProfileName, and TearDown deletes its whole tree so no
    // value reaches a later test.
    void SetUp() override
    {
        m_profile = UniqueProfileName();
        theApp.SetProfileName("Quorvel", m_profile.c_str(), 0);
    }
    void TearDown() override { Reg::DeleteTree(HKEY_CURRENT_USER, "Software\\Quorvel\\" + m_profile); }
    // The registry key of a section under the test's profile tree of the current user.
    std::string Key(const std::string& section) { return "Software\\Quorvel\\" + m_profile + "\\" + section; }
    void Write(const std::string& section, const std::string& name, const std::string& value)
    {
        Reg::WriteText(HKEY_CURRENT_USER, Key(section), name, value);
    }
    // Written out of numeric order and with the non-entry value Info, so the tests see sorting by
    // number rather than write order, and see Info skipped.
    void WriteWebSection()
    {
        Write("WebMenu", "Menu2:Zwei", "http://zwei.example");
        Write("WebMenu", "Menu10:Zehn", "http://zehn.example");
        Write("WebMenu", "Menu1:Eins", "http://eins.example");
        Write("WebMenu", "Info", "HKCU\\Werte\\Info");
    }

    std::string m_profile;
};

// Numbers sort as numbers, giving 1, 2, 10 and not the text order 1, 10, 2. Entry i gets id
// kMenuId + 1 + i, so Zehn gets 503.
TEST_F(RegMenuTest, EntriesOrderedByTheirNumbersWithIdsAfterTheMenuId)
{
    WriteWebSection();
    HostMenu host;
    CRecordingHandler handler;
    handler.SetSection("WebMenu", 0);
    handler.SetMenuID(kMenuId);
    // BuildPopupMenu returns 0 both when it builds and, on the second call, when the item is
    // already a pop-up.
    EXPECT_EQ(0, handler.BuildPopupMenu(&host.bar, 0));
    HMENU popup = host.Popup();
    ASSERT_NE((HMENU)NULL, popup);
    ASSERT_EQ(3, ::GetMenuItemCount(popup)) << "'Info' is no entry";
    const char* captions[] = {"Eins", "Zwei", "Zehn"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(captions[i], ItemText(popup, i));
        EXPECT_EQ(kMenuId + 1 + i, ::GetMenuItemID(popup, i));
    }
    EXPECT_EQ("Internet", ItemText(host.extras.m_hMenu, 0)) << "the item keeps its text";
    EXPECT_EQ(3, handler.GetEntryCount());
    EXPECT_EQ(0, handler.BuildPopupMenu(&host.bar, 0)) << "already a pop-up";
    EXPECT_EQ(popup, host.Popup());
    // -1 here: building runs no command, so no handler result has been kept yet.
    EXPECT_EQ(-1, handler.GetSuccessCode());
}

// Menu5:SEP becomes a separator. Menu7 has no caption and adds no item, yet it counts as an entry
// and uses id kMenuId + 2. Acht therefore gets kMenuId + 3, and GetEntryCount is 3 with only 2
// items.
TEST_F(RegMenuTest, SeparatorsAndEntriesWithoutCaption)
{
    Write("Extras", "Menu5:SEP", "");
    Write("Extras", "Menu7", "http://sieben.example");
    Write("Extras", "Menu8:Acht", "http://acht.example");
    HostMenu host;
    CRecordingHandler handler;
    handler.SetSection("Extras", 0);
    handler.SetMenuID(kMenuId);
    ASSERT_EQ(0, handler.BuildPopupMenu(&host.bar, 0));
    HMENU popup = host.Popup();
    ASSERT_NE((HMENU)NULL, popup);
    ASSERT_EQ(2, ::GetMenuItemCount(popup));
    EXPECT_TRUE(::GetMenuState(popup, 0, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ("Acht", ItemText(popup, 1));
    EXPECT_EQ(kMenuId + 3, ::GetMenuItemID(popup, 1)) << "the entry without caption takes an id";
    EXPECT_EQ(3, handler.GetEntryCount());
}

TEST_F(RegMenuTest, AnEmptyOrMissingSectionRemovesThePlaceholder)
{
    // The key Leer is created and its default value removed, so it exists with no values; Fehlt
    // has no key at all.
    Reg::WriteText(HKEY_CURRENT_USER, Key("Leer"), "", "");
    ::RegDeleteKeyValueA(HKEY_CURRENT_USER, Key("Leer").c_str(), "");
    for (const char* section : {"Leer", "Fehlt"}) {
        HostMenu host;
        CRecordingHandler handler;
        handler.SetSection(section, 0);
        handler.SetMenuID(kMenuId);
        EXPECT_EQ(0, handler.BuildPopupMenu(&host.bar, 0)) << section;
        // GetMenuState gives (UINT)-1 when no item in the bar has the id, so the placeholder was
        // deleted rather than left empty; Danach moves to position 0.
        EXPECT_EQ((UINT)-1, ::GetMenuState(host.bar.m_hMenu, kMenuId, MF_BYCOMMAND)) << section;
        EXPECT_EQ("Danach", ItemText(host.extras.m_hMenu, 0)) << section;
        // With the placeholder gone, a second build finds no item and returns -1.
        EXPECT_EQ(-1, handler.BuildPopupMenu(&host.bar, 0)) << "the item is gone";
    }
    CRecordingHandler handler;
    handler.SetSection("Leer", 0);
    // ReadProfile tells the two apart: an existing empty section gives 0, a missing one -1, and an
    // empty section name also gives 0.
    EXPECT_EQ(0, handler.ReadProfile());
    handler.SetSection("Fehlt", 0);
    EXPECT_EQ(-1, handler.ReadProfile());
    handler.SetSection("", 0);
    EXPECT_EQ(0, handler.ReadProfile());
}

// The keys are written as Menu3, then menu1, so ordering is by number and the Menu prefix matches
// without regard to case. SetININame makes the handler read the section from this file.
TEST_F(RegMenuTest, EntriesFromAnIniFileAndAddedByTheCaller)
{
    TempDir dir;
    std::string ini = dir.Path() + "\\menu.ini";
    ::WritePrivateProfileStringA("Hilfe", "Menu3:Drei", "drei.pdf", ini.c_str());
    ::WritePrivateProfileStringA("Hilfe", "menu1:Eins", "eins.pdf", ini.c_str());
    HostMenu host;
    CRecordingHandler handler;
    handler.SetSection("Hilfe", 0);
    handler.SetININame(ini.c_str());
    handler.SetMenuID(kMenuId);
    EXPECT_EQ(2, handler.ReadProfile());
    // RemoveAllURLs before the build does not leave the menu empty: the build still yields both
    // entries from the file.
    handler.RemoveAllURLs();
    ASSERT_EQ(0, handler.BuildPopupMenu(&host.bar, 0));
    HMENU popup = host.Popup();
    ASSERT_NE((HMENU)NULL, popup);
    ASSERT_EQ(2, ::GetMenuItemCount(popup));
    EXPECT_EQ("Eins", ItemText(popup, 0)) << "names compare without regard to case";
    EXPECT_EQ("Drei", ItemText(popup, 1));

    // AddURL returns 1, and the added entry numbered 9 follows the file's entries. With 1 as the
    // second argument the existing pop-up gets the new entry; with 0 the first test saw an
    // existing pop-up left as it was.
    EXPECT_EQ(1, handler.AddURL("Menu9:Handbuch", "handbuch.pdf"));
    ASSERT_EQ(0, handler.BuildPopupMenu(&host.bar, 1));
    popup = host.Popup();
    ASSERT_EQ(3, ::GetMenuItemCount(popup));
    EXPECT_EQ("Handbuch", ItemText(popup, 2)) << "added at the end";
}

// The host's frame routes its commands through the handler first.
class CMenuFrame : public CFrameWnd {
public:
    CRecordingHandler m_handler;
    // The handler gets each command first with the frame as target; only when it returns FALSE
    // does the normal MFC routing run.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (m_handler.OnCmdMsg(this, nID, nCode, pExtra, pHandlerInfo, NULL)) return TRUE;
        return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

// Records the argument of Enable; -1 means Enable was never called.
class CRecordingCmdUI : public CCmdUI {
public:
    int m_nEnabled = -1;
    void Enable(BOOL bOn) override { m_nEnabled = bOn; }
};

// No pop-up is built beforehand, and the bar's handle is detached into the frame's window so host
// does not own it. The first WM_COMMAND for kMenuId + 2 makes the handler build the menu and
// dispatch entry Zwei. The index passed is the id minus kMenuId: 2 here.
TEST_F(RegMenuTest, CommandsOfTheEntriesReachTheHandler)
{
    WriteWebSection();
    HostMenu host;
    CMenuFrame frame;
    ASSERT_TRUE(frame.Create(NULL, "Men\xFC", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    ::SetMenu(frame.m_hWnd, host.bar.Detach());
    frame.m_handler.SetSection("WebMenu", 0);
    frame.m_handler.SetMenuID(kMenuId);

    frame.SendMessage(WM_COMMAND, MAKEWPARAM(kMenuId + 2, 0), 0);
    ASSERT_EQ(1u, frame.m_handler.m_commands.size()) << "the pop-up is built on the first command";
    const Command& c = frame.m_handler.m_commands[0];
    EXPECT_EQ(kMenuId + 2, c.id);
    EXPECT_EQ(2, c.index);
    EXPECT_EQ("Zwei", c.caption);
    EXPECT_EQ("http://zwei.example", c.command);
    EXPECT_EQ(7, frame.m_handler.GetSuccessCode());

    CRecordingCmdUI state;
    // An update query for kMenuId + 3, which is Zehn, returns 1 and enables the item through the
    // CCmdUI.
    EXPECT_EQ(1, frame.m_handler.OnCmdMsg(&frame, kMenuId + 3, (int)CN_UPDATE_COMMAND_UI, &state, NULL, NULL));
    EXPECT_EQ(TRUE, state.m_nEnabled);
    AFX_CMDHANDLERINFO info = {};
    // A CN_COMMAND with handler info only asks whether the id is handled: it returns 1 and runs
    // nothing.
    EXPECT_EQ(1, frame.m_handler.OnCmdMsg(&frame, kMenuId + 3, CN_COMMAND, NULL, &info, NULL));
    EXPECT_EQ(1u, frame.m_handler.m_commands.size()) << "a query runs no command";
    // Refused with 0: kMenuId + 4 lies past the three entries, kMenuId is the placeholder itself,
    // and a null target refuses even a valid id.
    EXPECT_EQ(0, frame.m_handler.OnCmdMsg(&frame, kMenuId + 4, CN_COMMAND, NULL, NULL, NULL));
    EXPECT_EQ(0, frame.m_handler.OnCmdMsg(&frame, kMenuId, CN_COMMAND, NULL, NULL, NULL));
    EXPECT_EQ(0, frame.m_handler.OnCmdMsg(NULL, kMenuId + 1, CN_COMMAND, NULL, NULL, NULL));
    frame.DestroyWindow();
}

TEST_F(RegMenuTest, VariablesResolvedAndOtherPercentSequencesKept)
{
    Write("WebMenu", "Prog", "HKCU\\Werte\\ProgPath");
    Write("WebMenu", "Leer", "HKCU\\Werte\\Fehlt");
    Write("Werte", "ProgPath", "C:\\Programme\\Lohn");
    CString shortVersion, longVersion;
    // The first argument 1 asks for the short form and 0 for the long one; the cases expect
    // _VERSION to give the short text and lower-case _versionl the long one.
    QvGetModuleVersion(shortVersion, 1, 0, NULL);
    QvGetModuleVersion(longVersion, 0, 0, NULL);
    ASSERT_FALSE(shortVersion.IsEmpty());
    struct Case {
        const char* text;
        std::string resolved;
        int result;
    };
    // Each case holds the text, the expected result and the return value, which is 1 when the text
    // held a % and 0 otherwise. %Prog% resolves through its section value to C:\Programme\Lohn,
    // and %Leer% names a missing value and becomes empty. A lone trailing % is dropped in 100% but
    // kept after the escapes in a%20b%. In %E4%Prog%, %E4 is kept and the following %Prog% is
    // resolved.
    const Case cases[] = {
        {"Start %Prog% jetzt", "Start C:\\Programme\\Lohn jetzt", 1},
        {"Version %_VERSION% aktiv", std::string("Version ") + (const char*)shortVersion + " aktiv", 1},
        {"%_versionl%", (const char*)longVersion, 1},
        {"%Leer%/x", "/x", 1},
        {"100%", "100", 1},
        {"ohne Variablen", "ohne Variablen", 0},
        {"http://host/a%20b%20c", "http://host/a%20b%20c", 1},
        {"http://host/a%20b", "http://host/a%20b", 1},
        {"http://host/a%20b%", "http://host/a%20b%", 1},
        {"http://host/%Prog%/a%20b", "http://host/C:\\Programme\\Lohn/a%20b", 1},
        {"%E4%Prog%", "%E4C:\\Programme\\Lohn", 1},
    };
    CRecordingHandler handler;
    handler.SetSection("WebMenu", 0);
    for (const Case& c : cases) {
        CString text(c.text);
        EXPECT_EQ(c.result, handler.ResolveVariables(text, NULL, NULL, 0)) << c.text;
        EXPECT_EQ(c.resolved, (const char*)text) << c.text;
    }
}

// Mode 1 with both lists keeps the text and lists each variable in order of appearance. The
// caller's entry alt is gone, names holds Prog and _VERSION, and values holds Prog's resolved text
// first.
TEST_F(RegMenuTest, VariablesListedReplacedInOrderOrRemoved)
{
    Write("WebMenu", "Prog", "HKCU\\Werte\\ProgPath");
    Write("Werte", "ProgPath", "Lohn");
    CRecordingHandler handler;
    handler.SetSection("WebMenu", 0);
    CStringArray names, values;
    names.Add("alt");
    CString text("a%Prog%b%20c%_VERSION%");
    EXPECT_EQ(1, handler.ResolveVariables(text, &names, &values, 1));
    EXPECT_STREQ("a%Prog%b%20c%_VERSION%", text) << "listing leaves the text";
    ASSERT_EQ(2, names.GetSize());
    EXPECT_STREQ("Prog", names[0]);
    EXPECT_STREQ("_VERSION", names[1]);
    EXPECT_STREQ("Lohn", values[0]);

    CStringArray given;
    given.Add("X");
    given.Add("Y");
    // Mode 2 replaces the listed names in order with the given values: Prog with X and _VERSION
    // with Y, while %20 stays. Without either list nothing changes and 0 comes back.
    EXPECT_EQ(1, handler.ResolveVariables(text, &names, &given, 2));
    EXPECT_STREQ("aXb%20cY", text);
    EXPECT_EQ(0, handler.ResolveVariables(text, NULL, &given, 2)) << "both lists are needed";
    EXPECT_EQ(0, handler.ResolveVariables(text, &names, NULL, 1));

    // Modes 256 and 3 both delete the variables from the text and leave escapes such as %20 alone.
    for (int mode : {256, 3}) {
        CString removed("a%Prog%b%20c");
        handler.ResolveVariables(removed, NULL, NULL, mode);
        EXPECT_STREQ("ab%20c", removed) << mode;
    }
}

// ---- web addresses --------------------------------------------------------------------------
class CTestWeb : public CQvWeb {
public:
    // A null parent; ShowErrorMsg is made public so the error test can call it.
    CTestWeb() : CQvWeb(NULL) {}
    using CQvWeb::ShowErrorMsg;
};

// The folder of the running test program, where QvOpenRecorder.exe and RecordArgs.exe are looked
// for.
std::string ProgramFolder()
{
    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.rfind('\\'));
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An address scheme of this process whose addresses the shell hands to the recorder.
class RecordedScheme {
public:
    // Registers in HKEY_CLASSES_ROOT a URL scheme named qvtest plus the process id. The empty URL
    // Protocol value marks it as a scheme, and its open command runs the recorder with the output
    // file and the address as %1. The destructor removes the whole key.
    explicit RecordedScheme(const std::string& output)
        : m_scheme("qvtest" + std::to_string(::GetCurrentProcessId()))
    {
        std::string command = "\"" + ProgramFolder() + "\\QvOpenRecorder.exe\" \"" + output + "\" \"%1\"";
        Reg::WriteText(HKEY_CLASSES_ROOT, m_scheme, "URL Protocol", "");
        Reg::WriteText(HKEY_CLASSES_ROOT, m_scheme + "\\shell\\open\\command", "", command);
    }
    ~RecordedScheme() { Reg::DeleteTree(HKEY_CLASSES_ROOT, m_scheme); }
    const std::string& Scheme() const { return m_scheme; }

private:
    std::string m_scheme;
};

// Polls up to 200 times at 50 ms, about 10 seconds, for the recorder to leave a non-empty file.
bool WaitForFile(const std::string& path)
{
    for (int i = 0; i < 200; ++i) {
        if (!ReadAll(path).empty()) return true;
        ::Sleep(50);
    }
    return false;
}

class QvWebTest : public ::testing::Test {
protected:
    // Each test's profile writes go to an INI file in its own temporary folder.
    void SetUp() override
    {
        m_ini = m_dir.Path() + "\\web.ini";
        theApp.UseIniProfile(m_ini);
    }
    TempDir m_dir;
    std::string m_ini;
};

TEST_F(QvWebTest, AddressWithEscapesAndVariablesIsHandedToTheShell)
{
    // A stored 0 makes the access-program check return without a prompt, as the access test shows.
    ASSERT_TRUE(theApp.WriteProfileInt("Web", "T-Online", 0)) << "no access program in use";
    std::string output = m_dir.Path() + "\\opened.txt";
    RecordedScheme scheme(output);
    CTestWeb web;
    MessageBoxCatcher catcher;
    // The address is passed with two spaces on each side. The recorder must see it trimmed, with
    // its %20, %7B and %7D escapes untouched, and no message box may appear.
    std::string address = scheme.Scheme() + "://host/Lohn%20und%20Gehalt?x=%7Bq%7D";
    EXPECT_EQ(0, web.CallWebURL(("  " + address + "  ").c_str()));
    ASSERT_TRUE(WaitForFile(output));
    EXPECT_EQ(address, ReadAll(output)) << "trimmed, escapes kept";
    EXPECT_EQ(0u, catcher.Count());
}

TEST_F(QvWebTest, EmptyAddressStartsNothing)
{
    CTestWeb web;
    MessageBoxCatcher catcher;
    // Empty and all-blank addresses return 1 without a message box.
    EXPECT_EQ(1, web.CallWebURL(""));
    EXPECT_EQ(1, web.CallWebURL("   "));
    EXPECT_EQ(0u, catcher.Count());
}

TEST_F(QvWebTest, TitlesFoundByPartOfTheText)
{
    CWnd browser;
    ASSERT_TRUE(browser.CreateEx(0, AfxRegisterWndClass(0), "Startseite - Netscape Navigator", WS_POPUP, 0, 0, 10, 10,
                                 NULL, NULL));
    // FindTopLevelWindow matches any part of the title, case-sensitively. FindBrowser finds this
    // window from its title, and a found browser makes StartupInternet return 1.
    EXPECT_EQ(browser.m_hWnd, CQvWeb::FindTopLevelWindow("Netscape Nav"));
    EXPECT_EQ((HWND)NULL, CQvWeb::FindTopLevelWindow("netscape navigator")) << "case-sensitive";
    EXPECT_EQ(browser.m_hWnd, CQvWeb::FindBrowser());
    EXPECT_EQ(1, CQvWeb::StartupInternet()) << "a browser runs";
    browser.DestroyWindow();
}

// The access program's path lives in WIN.INI, which all test processes share: every case
// that writes it runs in this one test.
TEST_F(QvWebTest, AccessProgramCheckedThroughWinIniAndTheUsersAnswer)
{
    std::string program = m_dir.Path() + "\\decoder.txt";
    std::ofstream(program) << "kein Programm";
    MessageBoxCatcher catcher(IDNO);

    ::WriteProfileStringA("T-Online-Decoder", "path", NULL);
    // With no path in WIN.INI and -1 as the stored answer, the check returns 0, stores 0 and asks
    // nothing.
    theApp.WriteProfileInt("Web", "T-Online", -1);
    EXPECT_EQ(0, CQvWeb::StartupInternet()) << "not installed";
    EXPECT_EQ(0u, theApp.GetProfileInt("Web", "T-Online", 5));
    EXPECT_EQ(0u, catcher.Count());

    ::WriteProfileStringA("T-Online-Decoder", "path", program.c_str());
    // With a path present and the answer still -1, the user is asked; the catcher answers No, 0 is
    // stored and a later call no longer asks.
    theApp.WriteProfileInt("Web", "T-Online", -1);
    EXPECT_EQ(0, CQvWeb::StartupInternet()) << "the user answers No";
    ASSERT_EQ(1u, catcher.Count());
    EXPECT_NE(std::string::npos, catcher.Last().text.find("Benutzen Sie T-Online als Internet-Zugang?"));
    EXPECT_EQ(0u, theApp.GetProfileInt("Web", "T-Online", 5));
    EXPECT_EQ(0, CQvWeb::StartupInternet()) << "the answer is kept";
    EXPECT_EQ(1u, catcher.Count());

    // A stored 1 makes the check start the file at the path; a text file fails to start, giving -2
    // and a message.
    theApp.WriteProfileInt("Web", "T-Online", 1);
    EXPECT_EQ(-2, CQvWeb::StartupInternet()) << "the file is no program";
    ASSERT_EQ(2u, catcher.Count());
    EXPECT_NE(std::string::npos, catcher.Last().text.find("konnte nicht gestartet werden"));

    CWnd decoder;
    // A top-level window with this title counts as the access program running, giving -1 and a
    // message that it is already started.
    ASSERT_TRUE(decoder.CreateEx(0, AfxRegisterWndClass(0), "T-Online 6.0", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    EXPECT_EQ(-1, CQvWeb::StartupInternet()) << "running without browser";
    ASSERT_EQ(3u, catcher.Count());
    EXPECT_NE(std::string::npos, catcher.Last().text.find("bereits gestartet"));
    decoder.DestroyWindow();

    // A quit request that arrives while the started program is awaited ends the wait and is
    // handed on to the caller's loop.
    ::WriteProfileStringA("T-Online-Decoder", "path", (ProgramFolder() + "\\RecordArgs.exe").c_str());
    ::PostQuitMessage(7);
    // RecordArgs.exe is started as the access program. The quit posted before the call must end
    // the wait well within a minute and stay in the queue with its code 7. It must also leave
    // s_fInStartupInternet at 0 without another message box.
    const DWORD begun = ::GetTickCount();
    EXPECT_EQ(-1, CQvWeb::StartupInternet()) << "no browser";
    EXPECT_LT(::GetTickCount() - begun, 60000u);
    MSG msg = {};
    EXPECT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(7u, msg.wParam);
    EXPECT_EQ(0, CQvWeb::s_fInStartupInternet);
    EXPECT_EQ(3u, catcher.Count());

    // With the flag set as if a start were under way, a nested call returns -3 with its own
    // message.
    CQvWeb::s_fInStartupInternet = 1;
    EXPECT_EQ(-3, CQvWeb::StartupInternet());
    ASSERT_EQ(4u, catcher.Count());
    EXPECT_NE(std::string::npos, catcher.Last().text.find("gerade hergestellt"));
    // The flag and the WIN.INI path are reset so later tests in the process find no access
    // program.
    CQvWeb::s_fInStartupInternet = 0;
    ::WriteProfileStringA("T-Online-Decoder", "path", NULL);
}

TEST_F(QvWebTest, ErrorMessageNamesTheAddress)
{
    CTestWeb web;
    MessageBoxCatcher catcher;
    // ShowErrorMsg returns the caught box's IDOK, and its text names the address passed in.
    EXPECT_EQ(IDOK, web.ShowErrorMsg(0, "http://www.example.de"));
    ASSERT_EQ(1u, catcher.Count());
    EXPECT_NE(std::string::npos, catcher.Last().text.find("Bitte starten Sie den Browser manuell"));
    EXPECT_NE(std::string::npos, catcher.Last().text.find("http://www.example.de"));
}

} // namespace
