// The date combo: the arrow button in its frame, the drop-down calendar under the field, the
// modal calendar of F4 and "Kalender", today, Caps Lock, and the choice of what leaving
// the field does with an invalid date.
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include "EditHost.h"
#include "EditTestResources.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorDateCombo.h"
#include "../../../resources/QvTool/resource.h"

using KeyTyper::PressKey;
using KeyTyper::TypeText;

namespace {
// Warning texts the leaving tests compare against. The first is shown with eInvalidReplace, the
// second with each other behaviour in that table.
const char* const kInvalidReplaced = "Das eingegebene Datum ist ung\xFCltig!\n\nEs wird auf ein g\xFCltiges Datum gesetzt.";
const char* const kInvalidComboDate = "Das eingegebene Datum ist ung\xFCltig!";

// Delivers what is queued as the host's loop would: keys through the dialogs' pre-translation.
void Pump()
{
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        // Re-posting WM_QUIT keeps the quit pending for a caller's loop instead of swallowing it
        // here.
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage((int)msg.wParam);
            return;
        }
        // WalkPreTranslateTree offers the message to the target window and its parents'
        // PreTranslateMessage. This is how dialogs act on Tab, Enter and Escape. Only messages no
        // one takes are translated and dispatched.
        if (!CWnd::WalkPreTranslateTree(NULL, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}

// Enter and Escape are posted to the focus and go through the loop, like a real key.
void PostKey(UINT vk)
{
    ::PostMessageA(::GetFocus(), WM_KEYDOWN, vk, 1);
    ::PostMessageA(::GetFocus(), WM_KEYUP, vk, 1 | (3u << 30));
    // The key-down has repeat count 1, and the key-up also sets bits 30 and 31 (previously down,
    // being released). Pumping here means the keys pass through pre-translation as real input
    // would, which a SendMessage call would bypass.
    Pump();
}

BOOL CALLBACK FindCaptionless(HWND hwnd, LPARAM lParam)
{
    // A 16-byte buffer holds "#32770". Longer class names are cut off and cannot match.
    char cls[16] = "";
    ::GetClassNameA(hwnd, cls, sizeof cls);
    // The drop-down has a thin frame (WS_BORDER) but no title bar.
    if (strcmp(cls, "#32770") == 0 && ::IsWindowVisible(hwnd) &&
        (::GetWindowLongA(hwnd, GWL_STYLE) & WS_CAPTION) != WS_CAPTION) {
        *reinterpret_cast<HWND*>(lParam) = hwnd;
        // FALSE ends the enumeration at the first match.
        return FALSE;
    }
    return TRUE;
}

// The open drop-down calendar (a dialog without caption), or null.
HWND DropDownWindow()
{
    // EnumThreadWindows sees only this thread's top-level windows, which is where both the test
    // dialog and its calendars live.
    HWND found = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindCaptionless, (LPARAM)&found);
    return found;
}

// Collects the notification codes the control with id 100 (the combo of the fixture) sends to the
// dialog, so tests can count EN_CHANGE and EN_KILLFOCUS.
class ComboDialog : public CDialog {
public:
    ComboDialog() : CDialog(IDD_EDIT_DIALOG, NULL) {}
    std::vector<UINT> codes;
    int Count(UINT code) const { return (int)std::count(codes.begin(), codes.end(), code); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == 100)
            codes.push_back(HIWORD(wParam));
        // Passed on so the dialog's normal command handling still runs.
        return CDialog::OnCommand(wParam, lParam);
    }
};

class DateCombo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the current date to 14 June 2026, so F3 and the error date give known values.
        CDate::SetAktDatum(CDate(14, 6, 2026));
        // The calendar's limits are class-wide and some tests change them, so each test starts
        // from the same range.
        CKalenderDlg::SetMinMaxDate(CDate(1, 1, 1900), CDate(31, 12, 2999));
        ASSERT_TRUE(dlg.Create(IDD_EDIT_DIALOG));
        dlg.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(dlg.m_hWnd);
        // WS_VSCROLL requests the arrow button, as the frame test shows; the combo does not keep
        // the style bit.
        ASSERT_EQ(1, combo.Create(WS_VISIBLE | WS_VSCROLL | WS_BORDER | WS_TABSTOP, RECT{150, 20, 280, 42}, &dlg, 100));
        // The error date is set to the fixed today, which the replace behaviour then shows.
        combo.SetErrorDate(CDate(14, 6, 2026));
        ::SetFocus(combo.m_hWnd);
        // Drops codes sent while the combo was created and focused.
        dlg.codes.clear();
    }
    void TearDown() override
    {
        // Delivers anything still queued before the dialog and its combo are destroyed.
        Pump();
        dlg.DestroyWindow();
        CDate::SetAktDatum(CDate());
        // Restores the class-wide behaviour that the invalid-date test changes.
        CQorDateCombo::SetDefInvalidDateBehaviour(CQorDateCombo::eInvalidReplace);
    }
    // The middle of the arrow button, in screen coordinates.
    POINT ButtonPoint() const
    {
        RECT rc;
        ::GetClientRect(combo.m_hWnd, &rc);
        // The button lies in the frame to the right of the client area and is SM_CXHSCROLL + 1
        // pixels wide. With a 17-pixel metric, client.right + 9 is its middle.
        POINT pt = {rc.right + ::GetSystemMetrics(SM_CXHSCROLL) / 2 + 1, rc.bottom / 2};
        ::ClientToScreen(combo.m_hWnd, &pt);
        return pt;
    }
    void PressButton()
    {
        POINT pt = ButtonPoint();
        // Asks for the hit code first, so WM_NCLBUTTONDOWN carries it in wParam as the system
        // would send it.
        LRESULT hit = SendMessageA(combo.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
        SendMessageA(combo.m_hWnd, WM_NCLBUTTONDOWN, hit, MAKELPARAM(pt.x, pt.y));
        Pump();
    }
    void ReleaseButton()
    {
        // Ends the press the drop-down tracks. The point is in client coordinates, away from the
        // button.
        SendMessageA(combo.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
        Pump();
    }
    ComboDialog dlg;
    CQorDateCombo combo;
};
}

TEST(DateComboFrame, TheArrowButtonComesWithWsVscroll)
{
    EditHost host;
    struct Case { DWORD style; bool button; } cases[] = {{WS_VSCROLL, true}, {0, false}};
    for (const Case& c : cases) {
        CQorDateCombo combo;
        ASSERT_EQ(1, combo.Create(WS_VISIBLE | WS_BORDER | c.style, RECT{10, 10, 140, 32}, host.wnd(), 100));
        LONG style = ::GetWindowLongA(combo.m_hWnd, GWL_STYLE);
        // The combo clears both style bits after creation and draws the frame and button itself.
        EXPECT_EQ(0, style & (WS_VSCROLL | WS_BORDER));
        RECT client;
        ::GetClientRect(combo.m_hWnd, &client);
        // A sunken frame (classic or themed) on both sides, and the button.
        const int button = c.button ? ::GetSystemMetrics(SM_CXHSCROLL) + 1 : 0;
        // 130 is the window width (140 - 10). Whatever is left after the button and the client
        // area is the two frame sides, 2 to 6 pixels depending on the theme.
        EXPECT_GE(130 - button - client.right, 2) << c.button;
        EXPECT_LE(130 - button - client.right, 6) << c.button;
        // Three pixels right of the client area lies in the button when there is one, and
        // otherwise in the frame.
        POINT pt = {client.right + 3, client.bottom / 2};
        ::ClientToScreen(combo.m_hWnd, &pt);
        LRESULT hit = SendMessageA(combo.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
        EXPECT_EQ(c.button, hit == CQorDateCombo::eHitButton) << c.button;
    }
}

TEST(DateComboFrame, TemplatesGetCombosWhenRegisteredFirst)
{
    // The first registration of the names wins: take back one an earlier test may have made.
    ::UnregisterClassA("QorDatum", GetModuleHandleA(NULL));
    ::UnregisterClassA("QorDatum32", GetModuleHandleA(NULL));
    // The combo's class is registered before the edit classes, so the template's control is
    // created as a combo.
    ASSERT_EQ(1, CQorDateCombo::TaxRegisterDatumClass(GetModuleHandleA(NULL)));
    ASSERT_EQ(1, CQorEdit::RegisterControlClasses(GetModuleHandleA(NULL)));
    CDialog dlg(IDD_DATE_COMBO, NULL);
    ASSERT_TRUE(dlg.Create(IDD_DATE_COMBO));
    HWND field = ::GetDlgItem(dlg.m_hWnd, IDC_DATE_COMBO);
    CWnd* object = CWnd::FromHandlePermanent(field);
    // FromHandlePermanent finds only a window with a C++ object attached, so a match shows the
    // template created a combo object.
    EXPECT_TRUE(dynamic_cast<CQorDateComboExport*>(object) != NULL);
    RECT window, client;
    ::GetWindowRect(field, &window);
    ::GetClientRect(field, &client);
    // The client area leaves room for the button, although the window has no WS_VSCROLL.
    EXPECT_LE(client.right, window.right - window.left - ::GetSystemMetrics(SM_CXHSCROLL));
    EXPECT_EQ(0, ::GetWindowLongA(field, GWL_STYLE) & WS_VSCROLL);
    dlg.DestroyWindow();
}

TEST_F(DateCombo, TheArrowDropsTheCalendarUnderTheFieldAndEscapeKeepsTheValue)
{
    combo.SetValue(CDate(5, 3, 2010));
    PressButton();
    HWND drop = DropDownWindow();
    ASSERT_TRUE(drop != NULL);
    RECT field, calendar;
    ::GetWindowRect(combo.m_hWnd, &field);
    ::GetWindowRect(drop, &calendar);
    // The drop-down opens under the field, right-aligned with it.
    EXPECT_EQ(field.right, calendar.right);
    EXPECT_EQ(field.bottom, calendar.top);
    ReleaseButton();
    // Moves the calendar's day, which Escape must then throw away.
    PressKey(::GetFocus(), VK_RIGHT);
    PostKey(VK_ESCAPE);
    EXPECT_TRUE(DropDownWindow() == NULL);
    EXPECT_EQ("05.03.2010", WindowText(combo.m_hWnd));
    // The value never changed, so no EN_CHANGE was sent.
    EXPECT_EQ(0, dlg.Count(EN_CHANGE));
    EXPECT_EQ(combo.m_hWnd, ::GetFocus());
}

TEST_F(DateCombo, ADayChosenInTheDropDownBecomesTheValue)
{
    combo.SetValue(CDate(5, 3, 2010));
    PressButton();
    ReleaseButton();
    ASSERT_TRUE(DropDownWindow() != NULL);
    // One day right and one week down: 5 + 1 + 7 gives 13 March.
    PressKey(::GetFocus(), VK_RIGHT);
    PressKey(::GetFocus(), VK_DOWN);
    PostKey(VK_RETURN);
    EXPECT_TRUE(DropDownWindow() == NULL);
    EXPECT_EQ("13.03.2010", WindowText(combo.m_hWnd));
    EXPECT_EQ(1, dlg.Count(EN_CHANGE));
    // Afterwards the caret sits at the start and nothing is selected.
    EXPECT_EQ(std::make_pair(0, 0), Selection(combo.m_hWnd));
    EXPECT_EQ(combo.m_hWnd, ::GetFocus());
    // The drop-down reads the range the combo had when it opened.
    combo.SetRange(CDate(1, 3, 2010), CDate(31, 3, 2010));
    PressButton();
    ReleaseButton();
    CDate min, max;
    CKalenderDlg::GetMinMaxDate(min, max);
    // Opening copies the combo's range into the class-wide limits that the calendar reads.
    EXPECT_TRUE(min == CDate(1, 3, 2010) && max == CDate(31, 3, 2010));
    PostKey(VK_ESCAPE);
}

TEST_F(DateCombo, ASecondPressOnTheArrowClosesTheDropDown)
{
    PressButton();
    ReleaseButton();
    ASSERT_TRUE(DropDownWindow() != NULL);
    PressButton();
    ReleaseButton();
    // A press while the drop-down is open closes it rather than reopening it.
    EXPECT_TRUE(DropDownWindow() == NULL);
    // The next press opens it again.
    PressButton();
    ReleaseButton();
    EXPECT_TRUE(DropDownWindow() != NULL);
    PostKey(VK_ESCAPE);
    EXPECT_TRUE(DropDownWindow() == NULL);
}

TEST_F(DateCombo, AltDownDropsTheCalendarAndLosingActivationClosesIt)
{
    // Bit 29 of lParam marks Alt as held, so this is Alt+Down.
    SendMessageA(combo.m_hWnd, WM_SYSKEYDOWN, VK_DOWN, 0x20000000);
    Pump();
    ASSERT_TRUE(DropDownWindow() != NULL);
    ::SetActiveWindow(dlg.m_hWnd);
    Pump();
    // Activating the dialog takes activation from the drop-down, which closes it and returns focus
    // to the field.
    EXPECT_TRUE(DropDownWindow() == NULL);
    EXPECT_EQ(combo.m_hWnd, ::GetFocus());
    SendMessageA(combo.m_hWnd, WM_SYSKEYDOWN, VK_DOWN, 0x20000000);
    Pump();
    EXPECT_TRUE(DropDownWindow() != NULL);
    PostKey(VK_ESCAPE);
}

namespace {
// Runs step from a thread timer once the modal calendar's loop runs.
std::function<void()> g_step;
void CALLBACK RunStep(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(NULL, timer);
    g_step();
}
// Must be called before the call that enters the modal loop, since that call returns only after
// the calendar closes. A thread timer without a window fires through whichever loop is running, so
// the step runs inside the calendar's loop.
void WhileModal(std::function<void()> step)
{
    g_step = step;
    ::SetTimer(NULL, 0, 30, RunStep);
}

BOOL CALLBACK FindCaptioned(HWND hwnd, LPARAM lParam)
{
    char cls[16] = "";
    ::GetClassNameA(hwnd, cls, sizeof cls);
    // Requiring an enabled window passes over captioned dialogs that are disabled while a modal
    // loop runs.
    if (strcmp(cls, "#32770") == 0 && ::IsWindowVisible(hwnd) && ::IsWindowEnabled(hwnd) &&
        (::GetWindowLongA(hwnd, GWL_STYLE) & WS_CAPTION)) {
        *reinterpret_cast<HWND*>(lParam) = hwnd;
        return FALSE;
    }
    return TRUE;
}
}

TEST_F(DateCombo, F4AndTheMenuCommandOpenTheModalCalendar)
{
    struct Case { const char* how; std::function<void(HWND)> open; } cases[] = {
        {"F4", [](HWND h) { SendMessageA(h, WM_KEYDOWN, VK_F4, 0); }},
        {"Kalender", [](HWND h) { SendMessageA(h, WM_COMMAND, ID_QV_EDIT_CALENDAR, 0); }},
    };
    for (const Case& c : cases) {
        combo.SetValue(CDate(5, 3, 2010));
        // Sets class-wide limits the combo's own range replaces while the calendar is open, so the
        // check afterwards shows they come back.
        CKalenderDlg::SetMinMaxDate(CDate(1, 1, 1990), CDate(31, 12, 2090));
        std::string title;
        WhileModal([&] {
            HWND modal = NULL;
            ::EnumThreadWindows(::GetCurrentThreadId(), FindCaptioned, (LPARAM)&modal);
            title = WindowText(modal);
            PressKey(::GetFocus(), VK_RIGHT);
            PostKey(VK_RETURN);
        });
        // Returns only after the step has pressed Return in the modal calendar.
        c.open(combo.m_hWnd);
        // The modal calendar's title spells out the value it opened with.
        EXPECT_EQ("Freitag, 05. M\xE4rz 2010", title) << c.how;
        EXPECT_EQ("06.03.2010", WindowText(combo.m_hWnd)) << c.how;
        CDate min, max;
        CKalenderDlg::GetMinMaxDate(min, max);
        EXPECT_TRUE(min == CDate(1, 1, 1990) && max == CDate(31, 12, 2090)) << c.how << ": the range is restored";
    }
}

// The calendars of a combo offer only the field's dates: five years forward from 05.03.1955 in a
// field that ends with 1959 stop at 1959, and Return takes that day, in the modal calendar of F4
// and in the drop-down. The calendar raised a maximum before 1970 to 1970: it offered 05.03.1960,
// and the field kept 05.03.1955 without a word (the drop-down showed 05.03.1960, beyond the
// field's range). A field whose dates lie before any the calendar shows takes its limit with the
// warning instead of a day it refuses.
TEST_F(DateCombo, TheCalendarsOfferOnlyTheFieldsDates)
{
    // Warning for a value above the field's maximum.
    const char* const tooBig = "Das eingegebene Datum ist zu gro\xDF!\n\nEs wird auf den H\xF6\x63hstwert gesetzt.";
    struct Case {
        bool dropDown; CDate max; CDate start; int yearsForward; const char* title; const char* shown; const char* warning;
    } cases[] = {
        {false, CDate(31, 12, 1959), CDate(5, 3, 1955), 5, "Donnerstag, 05. M\xE4rz 1959", "05.03.1959", ""},
        {true, CDate(31, 12, 1959), CDate(5, 3, 1955), 5, "Donnerstag, 05. M\xE4rz 1959", "05.03.1959", ""},
        {false, CDate(31, 12, 1880), CDate(5, 3, 1870), 0, "Montag, 01. Januar 1900", "31.12.1880", tooBig},
        {true, CDate(31, 12, 1880), CDate(5, 3, 1870), 0, "Montag, 01. Januar 1900", "31.12.1880", tooBig},
    };
    for (const Case& c : cases) {
        std::string label = std::string(c.dropDown ? "drop-down " : "F4 ") + c.shown;
        // The field's minimum of 1850 lies below the calendar's earliest date, 1 January 1900 as
        // set up.
        combo.SetRange(CDate(1, 1, 1850), c.max);
        combo.SetValue(c.start);
        dlg.codes.clear();
        // Made while the calendar is open, the catcher leaves the calendar alone.
        std::unique_ptr<MessageBoxCatcher> boxes;
        std::string title;
        auto choose = [&] {
            for (int i = 0; i < c.yearsForward; ++i)
                PressKey(::GetFocus(), VK_NEXT, KeyTyper::Control);
            Pump();
            // The drop-down has no caption and the modal calendar has one, so the search tries the
            // drop-down first and the modal calendar second.
            HWND calendar = DropDownWindow();
            if (calendar == NULL)
                ::EnumThreadWindows(::GetCurrentThreadId(), FindCaptioned, (LPARAM)&calendar);
            title = WindowText(calendar);
            boxes.reset(new MessageBoxCatcher);
            PostKey(VK_RETURN);
        };
        if (c.dropDown) {
            PressButton();
            ReleaseButton();
            choose();
        } else {
            WhileModal(choose);
            SendMessageA(combo.m_hWnd, WM_KEYDOWN, VK_F4, 0);
        }
        Pump();
        EXPECT_EQ(c.title, title) << label;
        EXPECT_EQ(c.shown, WindowText(combo.m_hWnd)) << label;
        EXPECT_GE(dlg.Count(EN_CHANGE), 1) << label;
        ASSERT_TRUE(boxes != nullptr) << label;
        std::vector<std::string> warnings;
        for (const CaughtBox& box : boxes->Boxes())
            warnings.push_back(box.text);
        // An empty warning in the table means no box may appear.
        EXPECT_EQ(*c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{}, warnings) << label;
        ::SetFocus(combo.m_hWnd);
    }
}

TEST_F(DateCombo, AQuitEndingTheModalCalendarReachesTheCallersLoop)
{
    // The quit is posted while the modal calendar's loop runs. The test then looks for it in the
    // queue after the F4 call returns.
    WhileModal([] { ::PostQuitMessage(5); });
    SendMessageA(combo.m_hWnd, WM_KEYDOWN, VK_F4, 0);
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(5u, msg.wParam);
}

TEST_F(DateCombo, F3GivesToday)
{
    // A partial date is typed, which F3 must replace entirely.
    TypeText(combo.m_hWnd, "1.2");
    PressKey(combo.m_hWnd, VK_F3);
    // F3 gives the fixed today from SetUp.
    EXPECT_EQ("14.06.2026", WindowText(combo.m_hWnd));
    EXPECT_GE(dlg.Count(EN_CHANGE), 1);
}

TEST_F(DateCombo, CapsLockStopsTheMainBlockDigits)
{
    BYTE state[256];
    ::GetKeyboardState(state);
    // The low bit of a toggle key's state means the key is on. SetKeyboardState changes only this
    // thread's state.
    state[VK_CAPITAL] |= 1;
    ::SetKeyboardState(state);
    TypeText(combo.m_hWnd, "12");
    EXPECT_EQ("", WindowText(combo.m_hWnd));
    // The numeric pad (with Num Lock) still types.
    for (UINT digit : {1u, 2u}) {
        // Key-down, character, key-up: the sequence the numeric pad produces for a digit.
        SendMessageA(combo.m_hWnd, WM_KEYDOWN, VK_NUMPAD0 + digit, 1);
        SendMessageA(combo.m_hWnd, WM_CHAR, '0' + digit, 1);
        SendMessageA(combo.m_hWnd, WM_KEYUP, VK_NUMPAD0 + digit, 1 | (3u << 30));
    }
    EXPECT_EQ("12", WindowText(combo.m_hWnd));
    // The date edit keeps typing them.
    CQorDateEdit edit;
    ASSERT_EQ(1, edit.Create(WS_VISIBLE | WS_BORDER, RECT{10, 60, 140, 82}, &dlg, 101));
    ::SetFocus(edit.m_hWnd);
    TypeText(edit.m_hWnd, "12");
    EXPECT_EQ("12", WindowText(edit.m_hWnd));
    // Switches Caps Lock off again so later tests type digits normally.
    state[VK_CAPITAL] &= ~1;
    ::SetKeyboardState(state);
}

TEST_F(DateCombo, LeavingWithAnInvalidDateFollowsTheChosenBehaviour)
{
    struct Case {
        // own is the combo's setting and def the class-wide one. eInvalidDefault defers to def, as
        // the last two cases show.
        CQorDateCombo::eInvalidDateBehaviour own, def;
        const char* shown;
        const char* warning;
    } cases[] = {
        {CQorDateCombo::eInvalidReplace, CQorDateCombo::eInvalidEmpty, "14.06.2026", kInvalidReplaced},
        {CQorDateCombo::eInvalidEmpty, CQorDateCombo::eInvalidReplace, "", kInvalidComboDate},
        {CQorDateCombo::eInvalidKeep, CQorDateCombo::eInvalidReplace, "31.2.2010", kInvalidComboDate},
        {CQorDateCombo::eInvalidDefault, CQorDateCombo::eInvalidEmpty, "", kInvalidComboDate},
        {CQorDateCombo::eInvalidDefault, CQorDateCombo::eInvalidKeep, "31.2.2010", kInvalidComboDate},
    };
    HWND sibling = ::GetDlgItem(dlg.m_hWnd, IDC_PLZ);
    for (const Case& c : cases) {
        combo.SetInvalidDateBehaviour(c.own);
        CQorDateCombo::SetDefInvalidDateBehaviour(c.def);
        // Starts each case from an empty field.
        combo.SetValue(CDate());
        ::SetFocus(combo.m_hWnd);
        // February has no 31st, so leaving the field has to treat the date as invalid.
        TypeText(combo.m_hWnd, "31.2.2010");
        dlg.codes.clear();
        // Declared inside the loop, so each case sees only its own boxes.
        MessageBoxCatcher boxes;
        ::SetFocus(sibling);
        // Delivers the focus change and the warning it raises.
        Pump();
        EXPECT_EQ(c.shown, WindowText(combo.m_hWnd)) << c.own << "/" << c.def;
        ASSERT_EQ(1u, boxes.Count()) << c.own << "/" << c.def;
        EXPECT_EQ(c.warning, boxes.Last().text);
        EXPECT_EQ(1, dlg.Count(EN_CHANGE));
        // Focus returns to the combo, so the loss of focus is not reported.
        EXPECT_EQ(0, dlg.Count(EN_KILLFOCUS));
        EXPECT_EQ(combo.m_hWnd, ::GetFocus()) << "the combo takes the focus back";
    }
}

TEST_F(DateCombo, LeavingWithAValidDateCompletesItAndReports)
{
    combo.SetRange(CDate(1, 1, 2000), CDate(31, 12, 2030));
    // A two-digit year is completed: "1.5.10" becomes 2010. Dates outside 2000 to 2030 are set to
    // the nearer end with one warning.
    struct Case { const char* typed; const char* shown; int boxes; } cases[] = {
        {"1.5.10", "01.05.2010", 0},
        {"1.5.1999", "01.01.2000", 1},
        {"1.5.2031", "31.12.2030", 1},
    };
    HWND sibling = ::GetDlgItem(dlg.m_hWnd, IDC_PLZ);
    for (const Case& c : cases) {
        combo.SetValue(CDate());
        ::SetFocus(combo.m_hWnd);
        TypeText(combo.m_hWnd, c.typed);
        dlg.codes.clear();
        MessageBoxCatcher boxes;
        ::SetFocus(sibling);
        Pump();
        EXPECT_EQ(c.shown, WindowText(combo.m_hWnd)) << c.typed;
        EXPECT_EQ((size_t)c.boxes, boxes.Count()) << c.typed;
        // Only a clean exit reports EN_KILLFOCUS and lets the sibling keep the focus.
        EXPECT_EQ(c.boxes == 0 ? 1 : 0, dlg.Count(EN_KILLFOCUS)) << c.typed;
        EXPECT_EQ(c.boxes == 0 ? sibling : combo.m_hWnd, ::GetFocus()) << c.typed;
    }
}

TEST(DateComboDefaults, YearAndDefaultDate)
{
    CQorDateCombo combo;
    // SetDefaultYear returns the previous value. 0 makes GetAktYear follow the current date's
    // year.
    int previous = CQorDateCombo::SetDefaultYear(0);
    EXPECT_EQ(CDate::AktDatum().m_uiJahr, combo.GetAktYear());
    EXPECT_EQ(0, CQorDateCombo::SetDefaultYear(2015));
    EXPECT_EQ(2015, combo.GetAktYear());
    // A year set on the combo itself overrides the class-wide default.
    combo.ShowYear(0, 2011);
    EXPECT_EQ(2011, combo.GetAktYear());
    CQorDateCombo::SetDefaultYear(previous);
    // A new combo's error date is the class-wide default date.
    CDate saved = CQorDateCombo::GetDefaultDate();
    // The class-wide default date applies only to combos created after it is set.
    CQorDateCombo::SetDefaultDate(CDate(3, 4, 2005));
    EditHost host;
    CQorDateCombo other;
    ASSERT_EQ(1, other.Create(WS_VISIBLE, RECT{10, 10, 140, 32}, host.wnd(), 100));
    ::SetFocus(other.m_hWnd);
    // Only a day is typed, so leaving the field fills in month and year from the default date: 17
    // with 03.04.2005 gives 17.04.2005.
    TypeText(other.m_hWnd, "17");
    ::SetFocus(host.hwnd());
    EXPECT_EQ("17.04.2005", WindowText(other.m_hWnd));
    CQorDateCombo::SetDefaultDate(saved);
}

// Escape in the modal calendar leaves the field as it was, after paging too: an empty field stays
// empty, a date stays, and no EN_CHANGE comes.
TEST_F(DateCombo, EscapeInTheModalCalendarLeavesTheFieldAsItWas)
{
    struct Case { bool empty; int yearsForward; const char* shown; } cases[] = {
        {true, 0, ""},
        {false, 10, "05.03.1955"},
    };
    for (const Case& c : cases) {
        // Ten years forward from 1955 would pass 1959, so paging in the second case runs into the
        // maximum.
        combo.SetRange(CDate(1, 1, 1900), CDate(31, 12, 1959));
        combo.SetValue(c.empty ? CDate() : CDate(5, 3, 1955));
        dlg.codes.clear();
        HWND modal = NULL;
        WhileModal([&] {
            ::EnumThreadWindows(::GetCurrentThreadId(), FindCaptioned, (LPARAM)&modal);
            for (int i = 0; i < c.yearsForward; ++i)
                PressKey(::GetFocus(), VK_NEXT, KeyTyper::Control);
            PostKey(VK_ESCAPE);
        });
        SendMessageA(combo.m_hWnd, WM_KEYDOWN, VK_F4, 0);
        Pump();
        EXPECT_TRUE(modal != NULL) << c.shown;
        // The calendar was found while open and is gone once Escape closes it.
        EXPECT_FALSE(::IsWindow(modal)) << c.shown;
        EXPECT_EQ(c.shown, WindowText(combo.m_hWnd));
        EXPECT_EQ(0, dlg.Count(EN_CHANGE)) << c.shown;
    }
}

// A year typed into the modal calendar's year field beyond the field's range, then Return: the
// calendar stays within the range, and the date it gives back is one the field takes, without a
// warning.
TEST_F(DateCombo, AYearTypedIntoTheCalendarBeyondTheRangeKeepsTheDateInIt)
{
    // Two years just outside the range and two extreme ones, each typed into the calendar's year
    // field.
    for (const char* year : {"2023", "2025", "1", "99999"}) {
        combo.SetRange(CDate(10, 1, 2024), CDate(20, 1, 2024));
        combo.SetValue(CDate(15, 1, 2024));
        std::unique_ptr<MessageBoxCatcher> boxes;
        HWND modal = NULL;
        WhileModal([&] {
            ::EnumThreadWindows(::GetCurrentThreadId(), FindCaptioned, (LPARAM)&modal);
            HWND yearField = ::GetDlgItem(modal, 16103);
            ::SetFocus(yearField);
            // End, then Shift+Home, selects the whole year text, so typing replaces it.
            PressKey(yearField, VK_END);
            PressKey(yearField, VK_HOME, KeyTyper::Shift);
            TypeText(yearField, year);
            // Made while the calendar is open, the catcher leaves the calendar alone.
            boxes.reset(new MessageBoxCatcher);
            PostKey(VK_RETURN);
        });
        SendMessageA(combo.m_hWnd, WM_KEYDOWN, VK_F4, 0);
        Pump();
        EXPECT_FALSE(::IsWindow(modal)) << year;
        EXPECT_EQ("15.01.2024", WindowText(combo.m_hWnd)) << year;
        ASSERT_TRUE(boxes != nullptr) << year;
        EXPECT_EQ(0u, boxes->Count()) << year;
        ::SetFocus(combo.m_hWnd);
    }
}
