// The message box with the "do not show again" check box: the check box fitted into the real
// system box, ticked by a click, the DWORD in the registry and the suppressed next call.
#include "FramesHost.h"
#include "frames/dialogs/QvExtMessageBox.h"

#include <string>
#include <vector>

namespace {

// Each test has a key of its own: the tests run in parallel processes on one registry.
const char* TestKey()
{
    static std::string key;
    key = std::string("Software\\Quorvel\\QvExtMessageBoxesTest\\") +
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return key.c_str();
}
const int kCheckId = CQvExtMessageBox::IDC_DO_NOT_AGAIN;

// What the scripted user saw in one box, and what he did.
struct SeenBox {
    std::string caption;
    std::string checkText;
    bool hasCheck = false;
    bool checkedAtStart = false;
    RECT box = {};
    int clientLeft = 0;
    RECT check = {};
    std::vector<RECT> buttons;
    HWND owner = NULL;
    bool ownerEnabled = true;
};

// Answers the boxes of this thread: optionally clicks the check box, then the answer button.
class ScriptedUser {
public:
    ScriptedUser(bool tick, int answer) : m_tick(tick), m_answer(answer)
    {
        s_user = this;
        m_hook = ::SetWindowsHookExA(WH_CBT, CbtProc, NULL, ::GetCurrentThreadId());
    }
    ~ScriptedUser()
    {
        ::UnhookWindowsHookEx(m_hook);
        s_user = nullptr;
    }
    std::vector<SeenBox> seen;

private:
    static LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam)
    {
        HWND hwnd = (HWND)wParam;
        if (code == HCBT_ACTIVATE && s_user != nullptr && !::GetPropA(hwnd, "QvSeen")) {
            char cls[16] = "";
            ::GetClassNameA(hwnd, cls, sizeof(cls));
            if (lstrcmpA(cls, "#32770") == 0) {
                ::SetPropA(hwnd, "QvSeen", (HANDLE)1);
                ::SetTimer(hwnd, 0x4711, 1, Act);
            }
        }
        return ::CallNextHookEx(NULL, code, wParam, lParam);
    }
    static BOOL CALLBACK CollectButton(HWND child, LPARAM param)
    {
        char cls[16] = "";
        ::GetClassNameA(child, cls, sizeof(cls));
        if (lstrcmpiA(cls, "Button") == 0 && ::GetDlgCtrlID(child) != kCheckId) {
            RECT rc;
            ::GetWindowRect(child, &rc);
            ((SeenBox*)param)->buttons.push_back(rc);
        }
        return TRUE;
    }
    static void CALLBACK Act(HWND box, UINT, UINT_PTR id, DWORD)
    {
        ::KillTimer(box, id);
        SeenBox seen;
        char text[512] = "";
        ::GetWindowTextA(box, text, sizeof(text));
        seen.caption = text;
        ::GetWindowRect(box, &seen.box);
        seen.owner = ::GetWindow(box, GW_OWNER);
        seen.ownerEnabled = seen.owner == NULL || ::IsWindowEnabled(seen.owner);
        POINT origin = {0, 0};
        ::ClientToScreen(box, &origin);
        seen.clientLeft = origin.x;
        HWND check = ::GetDlgItem(box, kCheckId);
        seen.hasCheck = check != NULL;
        if (check != NULL) {
            ::GetWindowTextA(check, text, sizeof(text));
            seen.checkText = text;
            ::GetWindowRect(check, &seen.check);
            seen.checkedAtStart = ::SendMessageA(check, BM_GETCHECK, 0, 0) == BST_CHECKED;
            if (s_user->m_tick) ::SendMessageA(check, BM_CLICK, 0, 0);
        }
        ::EnumChildWindows(box, CollectButton, (LPARAM)&seen);
        s_user->seen.push_back(seen);
        HWND button = ::GetDlgItem(box, s_user->m_answer);
        if (button != NULL)
            ::SendMessageA(button, BM_CLICK, 0, 0);
        else
            ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(s_user->m_answer, BN_CLICKED), 0);
    }

    static ScriptedUser* s_user;
    HHOOK m_hook;
    bool m_tick;
    int m_answer;
};
ScriptedUser* ScriptedUser::s_user = nullptr;

class QvExtMessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { DeleteTestKey(TestKey()); }
    void TearDown() override { DeleteTestKey(TestKey()); }

    int Show(CQvExtMessageBox& box, UINT type, const char* value = "Frage")
    {
        box.SetRegistrypath(HKEY_CURRENT_USER, TestKey(), value);
        return box.ExtMessageBox("Sollen die Daten gesichert werden?", "Sicherung", type);
    }
    DWORD Stored(const char* value)
    {
        DWORD stored = 0xDEAD;
        EXPECT_TRUE(ReadTestDword(TestKey(), value, stored)) << value;
        return stored;
    }
};

TEST_F(QvExtMessageBoxTest, CheckBoxSitsAboveTheButtonsAndTheTickIsWrittenAsDword)
{
    ScriptedUser user(true, IDYES);
    CQvExtMessageBox box(NULL);
    EXPECT_EQ(IDYES, Show(box, MB_YESNO | MB_ICONQUESTION));
    ASSERT_EQ(1u, user.seen.size());
    const SeenBox& seen = user.seen[0];
    EXPECT_EQ("Sicherung", seen.caption);
    ASSERT_TRUE(seen.hasCheck);
    EXPECT_EQ("Diese Meldung in Zukunft nicht mehr anzeigen", seen.checkText);
    EXPECT_FALSE(seen.checkedAtStart);
    ASSERT_EQ(2u, seen.buttons.size());
    for (const RECT& button : seen.buttons) {
        EXPECT_GE(button.top, seen.check.bottom) << "buttons below the check box";
        EXPECT_LE(button.bottom, seen.box.bottom);
    }
    EXPECT_EQ(seen.clientLeft + 7, seen.check.left) << "check box at left 7 of the client area";
    EXPECT_EQ(1, box.GetChecked());
    EXPECT_EQ(1u, Stored("Frage"));
}

// Asked without a parent (the static form while no window of the application is active, and a
// box made without one), the question belongs to the main window, which it keeps disabled.
TEST_F(QvExtMessageBoxTest, WithoutParentTheQuestionIsOwnedByTheMainWindowAndDisablesIt)
{
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), "Hauptfenster", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, NULL, NULL));
    theApp.m_pMainWnd = &main;
    {
        ScriptedUser user(false, IDOK);
        CQvExtMessageBox::ExtMessageBox("Die Daten wurden gesichert.", "Sicherung", MB_OK, IDOK, TestKey(), "Statisch",
                                        NULL);
        CQvExtMessageBox box(NULL);
        Show(box, MB_OK);
        ASSERT_EQ(2u, user.seen.size());
        for (const SeenBox& seen : user.seen) {
            EXPECT_EQ(main.m_hWnd, seen.owner) << seen.caption;
            EXPECT_FALSE(seen.ownerEnabled) << "the main window takes no input under the question";
        }
    }
    EXPECT_TRUE(::IsWindowEnabled(main.m_hWnd));
    theApp.m_pMainWnd = NULL;
    main.DestroyWindow();
}

TEST_F(QvExtMessageBoxTest, TickedYesNoBoxAnswersLaterWithTheAnswerGivenWhenTicked)
{
    {
        ScriptedUser user(true, IDNO);
        CQvExtMessageBox box(NULL);
        EXPECT_EQ(IDNO, Show(box, MB_YESNO));
    }
    EXPECT_TRUE(CQvExtMessageBox::IsSavedCheckON(HKEY_CURRENT_USER, TestKey(), "Frage"));
    ScriptedUser user(false, IDYES);
    CQvExtMessageBox again(NULL);
    EXPECT_EQ(IDNO, Show(again, MB_YESNO)) << "the remembered answer, not IDOK";
    EXPECT_TRUE(user.seen.empty()) << "a ticked message is not shown again";
}

TEST_F(QvExtMessageBoxTest, TickAndAnswerOtherThanTheDefaultButton)
{
    {
        ScriptedUser user(true, IDYES);
        CQvExtMessageBox box(NULL);
        EXPECT_EQ(IDYES, Show(box, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
        EXPECT_EQ(1, box.GetChecked());
    }
    ScriptedUser user(false, IDNO);
    CQvExtMessageBox again(NULL);
    EXPECT_EQ(IDYES, Show(again, MB_YESNO | MB_DEFBUTTON2));
    EXPECT_TRUE(user.seen.empty());
}

TEST_F(QvExtMessageBoxTest, SuppressedBoxWithoutKeptAnswerGivesItsDefaultButton)
{
    struct Case {
        UINT type;
        int expected;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
    };
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(HKEY_CURRENT_USER, TestKey(), 0, NULL, 0, KEY_WRITE, NULL, &key, NULL));
    DWORD one = 1;
    ::RegSetValueExA(key, "Alt", 0, REG_DWORD, (const BYTE*)&one, sizeof(one));
    ::RegCloseKey(key);
    ScriptedUser user(false, IDOK);
    for (const Case& c : cases) {
        CQvExtMessageBox box(NULL);
        EXPECT_EQ(c.expected, Show(box, c.type, "Alt")) << std::hex << c.type;
    }
    EXPECT_TRUE(user.seen.empty());
}

TEST_F(QvExtMessageBoxTest, UntickingWritesZeroAndTheBoxShowsAgain)
{
    {
        ScriptedUser user(true, IDOK);
        CQvExtMessageBox box(NULL);
        box.SetChecked(1); // starts ticked, the click unticks it
        EXPECT_EQ(IDOK, Show(box, MB_OK));
        ASSERT_EQ(1u, user.seen.size());
        EXPECT_TRUE(user.seen[0].checkedAtStart);
    }
    EXPECT_EQ(0u, Stored("Frage"));
    EXPECT_FALSE(CQvExtMessageBox::IsSavedCheckON(HKEY_CURRENT_USER, TestKey(), "Frage"));
    ScriptedUser user(false, IDOK);
    CQvExtMessageBox box(NULL);
    EXPECT_EQ(IDOK, Show(box, MB_OK));
    EXPECT_EQ(1u, user.seen.size());
}

TEST_F(QvExtMessageBoxTest, StaticFormReturnsTheCallersResultWhenSuppressed)
{
    {
        ScriptedUser user(true, IDYES);
        EXPECT_EQ(IDYES, CQvExtMessageBox::ExtMessageBox("Weiter?", "Titel", MB_YESNO, IDNO, TestKey(), "Statisch",
                                                         "Nicht mehr fragen"));
        ASSERT_EQ(1u, user.seen.size());
        EXPECT_EQ("Nicht mehr fragen", user.seen[0].checkText);
        EXPECT_EQ("Titel", user.seen[0].caption);
    }
    ScriptedUser user(false, IDYES);
    EXPECT_EQ(IDNO, CQvExtMessageBox::ExtMessageBox("Weiter?", MB_YESNO, IDNO, TestKey(), "Statisch"));
    EXPECT_TRUE(user.seen.empty());
}

TEST_F(QvExtMessageBoxTest, LongCheckTextWidensTheBoxAndKeepsTheButtonCentred)
{
    std::string longText(120, 'W');
    ScriptedUser user(false, IDOK);
    CQvExtMessageBox box(NULL);
    box.SetCheckedText(longText.c_str());
    Show(box, MB_OK);
    ASSERT_EQ(1u, user.seen.size());
    const SeenBox& seen = user.seen[0];
    ASSERT_EQ(1u, seen.buttons.size());
    int boxCentre = (seen.box.left + seen.box.right) / 2;
    int buttonCentre = (seen.buttons[0].left + seen.buttons[0].right) / 2;
    EXPECT_NEAR(boxCentre, buttonCentre, 4);
    HDC dc = ::GetDC(NULL);
    SIZE extent;
    ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::GetTextExtentPoint32A(dc, longText.c_str(), (int)longText.size(), &extent);
    ::ReleaseDC(NULL, dc);
    EXPECT_GE(seen.box.right - seen.box.left, extent.cx * 8 / 10) << "box widened for the text";
}

TEST_F(QvExtMessageBoxTest, FrameworkFormHandsTheTickBackWithoutRegistry)
{
    ScriptedUser user(true, IDOK);
    int checked = 0;
    EXPECT_EQ(IDOK, CQvExtMessageBox::ExtAfxMessageBox("Hinweis", MB_OK, checked, 0));
    EXPECT_EQ(1, checked);
    ASSERT_EQ(1u, user.seen.size());
    EXPECT_EQ("Rahmentest", user.seen[0].caption);
    HKEY key;
    EXPECT_NE(ERROR_SUCCESS, ::RegOpenKeyExA(HKEY_CURRENT_USER, TestKey(), 0, KEY_READ, &key));
}

TEST_F(QvExtMessageBoxTest, SaveCheckStateCreatesTheKeyAndReportsErrors)
{
    CQvExtMessageBox box(NULL);
    box.SetChecked(1);
    EXPECT_EQ(0u, CQvExtMessageBox::SaveCheckState(HKEY_CURRENT_USER, TestKey(), "Direkt", box));
    EXPECT_EQ(1u, Stored("Direkt"));
    EXPECT_NE(0u, CQvExtMessageBox::SaveCheckState((HKEY)0x1234, TestKey(), "Direkt", box));
    // Not a DWORD: not suppressed.
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, ::RegOpenKeyExA(HKEY_CURRENT_USER, TestKey(), 0, KEY_WRITE, &key));
    ::RegSetValueExA(key, "Text", 0, REG_SZ, (const BYTE*)"1", 2);
    ::RegCloseKey(key);
    EXPECT_FALSE(CQvExtMessageBox::IsSavedCheckON(HKEY_CURRENT_USER, TestKey(), "Text"));
    EXPECT_FALSE(CQvExtMessageBox::IsSavedCheckON(HKEY_CURRENT_USER, TestKey(), "Fehlt"));
}

} // namespace
