// Edits that take over items of a dialog template, and an edit whose creation text is
// its mask.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>
#include "EditHost.h"
#include "EditTestResources.h"
#include "KeyTyper.h"
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/edit/QorIntEdit.h"
#include "controls/edit/QorPicEdit.h"
#include "controls/edit/QorTimeEdit.h"
#include "MessageBoxCatcher.h"

using KeyTyper::PressKey;
using KeyTyper::TypeText;

namespace {
class EditDialog : public CDialog {
public:
    EditDialog() : CDialog(IDD_EDIT_DIALOG, NULL) {}
};

// Records the option string the creation text carries.
class OptionEdit : public CQorEdit {
public:
    CString options;
    int calls = 0;
    void ParseAddInfo(CString& strOptions) override
    {
        options = strOptions;
        ++calls;
    }
};
}

// Records the steps Up, Down and the scroll arrows ask for.
class StepEdit : public CQorEdit {
public:
    std::vector<int> steps;
    void Inc(int nStep) override { steps.push_back(nStep); }
};

class QorEditDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dlg.Create(IDD_EDIT_DIALOG));
        dlg.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(dlg.m_hWnd);
    }
    void TearDown() override { dlg.DestroyWindow(); }
    EditDialog dlg;
};

TEST_F(QorEditDialog, SubclassedItemTakesMaskedInput)
{
    CQorEdit plz;
    ASSERT_EQ(1, plz.SubclassEdit(IDC_PLZ, &dlg));
    plz.SetMask("D-99999", 0);
    ::SetFocus(plz.m_hWnd);
    PressKey(plz.m_hWnd, VK_END); // the selection starts on the literal "D" otherwise
    TypeText(plz.m_hWnd, "5x3111");
    EXPECT_EQ("D-53111", WindowText(plz.m_hWnd));
    EXPECT_EQ("53111", DataOf(plz, 1));
    EXPECT_EQ((LRESULT)(DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTCHARS),
              SendMessageA(plz.m_hWnd, WM_GETDLGCODE, 0, 0));
    char text[32] = {};
    dlg.GetDlgItemText(IDC_PLZ, text, sizeof text);
    EXPECT_STREQ("D-53111", text);
    // Only a subclassed edit is cleared by ClearData.
    plz.ClearData();
    EXPECT_EQ("D-", WindowText(plz.m_hWnd));
    EXPECT_EQ("", DataOf(plz, 1));
}

// Counts the EN_CHANGE notifications that reach the dialog's own handler.
class ChangeDialog : public CDialog {
public:
    ChangeDialog() : CDialog(IDD_EDIT_DIALOG, NULL) {}
    int changes = 0;
    void OnPlzChange() { ++changes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ChangeDialog, CDialog)
    ON_EN_CHANGE(IDC_PLZ, OnPlzChange)
END_MESSAGE_MAP()

TEST(QorEditDialogChanges, EveryTextChangeReachesTheDialog)
{
    struct Case { const char* mask; int insert; const char* typed; std::vector<UINT> keys; const char* more; int changes; } cases[] = {
        // The keystroke that fills the field, and changes of a full field.
        {"99999", 1, "53111", {}, "", 5},
        {"99999", 0, "53111", {VK_HOME}, "64", 7},
        {"99", 1, "12", {VK_HOME, VK_DELETE}, "", 3},
        {"99-99", 1, "1234", {VK_LEFT, VK_BACK}, "", 5},
        // Keys that change nothing are not reported: Delete and Backspace in an empty
        // field, a digit refused by a full field.
        {"999", 1, "", {VK_DELETE, VK_BACK}, "", 0},
        {"99", 1, "12", {VK_HOME}, "3", 2},
    };
    for (const Case& c : cases) {
        ChangeDialog dlg;
        ASSERT_TRUE(dlg.Create(IDD_EDIT_DIALOG));
        dlg.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(dlg.m_hWnd);
        TestEdit plz;
        TestEdit::s_insertMode = c.insert;
        ASSERT_EQ(1, plz.SubclassEdit(IDC_PLZ, &dlg));
        plz.SetMask(c.mask, 0);
        ::SetFocus(plz.m_hWnd);
        TypeText(plz.m_hWnd, c.typed);
        for (UINT vk : c.keys)
            PressKey(plz.m_hWnd, vk);
        TypeText(plz.m_hWnd, c.more);
        EXPECT_EQ(c.changes, dlg.changes) << c.mask << " " << c.typed << " " << c.keys.size() << " " << c.more;
        dlg.DestroyWindow();
    }
    TestEdit::s_insertMode = 1;
}

// Data set by code start afresh: the user's next change is reported even when it brings
// back the text the dialog heard of last.
TEST(QorEditDialogChanges, ChangeAfterDataSetByCodeReachesTheDialog)
{
    struct Case {
        const char* label;
        const char* mask; // a plain edit takes what its mask allows; the others bring their own
        std::function<CQorEdit*()> make;
        std::function<void(CQorEdit&)> set;
    } cases[] = {
        {"SetData", "9", [] { return new TestEdit; }, [](CQorEdit& e) { e.SetData("5", 0, 0, 1); }},
        {"SetValue of an integer", "", [] { return new CQorIntEdit; },
         [](CQorEdit& e) { static_cast<CQorIntEdit&>(e).SetValue(5L); }},
        {"SetValue of a date", "", [] { return new CQorDateEdit; },
         [](CQorEdit& e) { static_cast<CQorDateEdit&>(e).SetValue(CDate(2, 2, 2020)); }},
    };
    for (const Case& c : cases) {
        ChangeDialog dlg;
        ASSERT_TRUE(OpenDialog(dlg, IDD_EDIT_DIALOG));
        std::unique_ptr<CQorEdit> edit(c.make());
        ASSERT_EQ(1, edit->SubclassEdit(IDC_PLZ, &dlg));
        edit->SetMask(c.mask, 0);
        ::SetFocus(edit->m_hWnd);
        TypeText(edit->m_hWnd, "1");
        EXPECT_EQ(1, dlg.changes) << c.label;
        c.set(*edit);
        PressKey(edit->m_hWnd, VK_HOME);
        PressKey(edit->m_hWnd, VK_END, KeyTyper::Shift);
        TypeText(edit->m_hWnd, "1");
        EXPECT_EQ("1", WindowText(edit->m_hWnd)) << c.label;
        EXPECT_EQ(2, dlg.changes) << c.label;
        dlg.DestroyWindow();
    }
}

// Counts the EN_KILLFOCUS notifications of IDC_PLZ.
class KillFocusDialog : public CDialog {
public:
    KillFocusDialog() : CDialog(IDD_EDIT_DIALOG, NULL) {}
    int kills = 0;
    void OnPlzKillFocus() { ++kills; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KillFocusDialog, CDialog)
    ON_EN_KILLFOCUS(IDC_PLZ, OnPlzKillFocus)
END_MESSAGE_MAP()

TEST(QorEditDialogFocus, AnAttachedEditReportsLeavingOnce)
{
    struct Case { const char* label; std::function<CQorEdit*()> make; } cases[] = {
        {"plain", [] { return new CQorEdit; }},
        {"integer", [] { return new CQorIntEdit; }},
        {"amount", [] { return new CQorFloatEdit; }},
        {"date", [] { return new CQorDateEdit; }},
        {"time", [] { return new CQorTimeEdit; }},
        {"pattern", [] { return new CQorPicEdit; }},
    };
    for (const Case& c : cases) {
        MessageBoxCatcher boxes; // the incomplete pattern's warning on leaving
        KillFocusDialog dlg;
        ASSERT_TRUE(OpenDialog(dlg, IDD_EDIT_DIALOG));
        std::unique_ptr<CQorEdit> edit(c.make());
        ASSERT_EQ(1, edit->SubclassEdit(IDC_PLZ, &dlg));
        edit->SetMask("99999", 0);
        ::SetFocus(edit->m_hWnd);
        LeaveTo(dlg.GetDlgItem(IDC_NAME)->m_hWnd);
        EXPECT_EQ(1, dlg.kills) << c.label;
        dlg.DestroyWindow();
    }
}

// A dialog the host runs without the framework: the system's dialog procedure and
// IsDialogMessage in the host's loop.
namespace {
std::vector<UINT> g_plainCommands;

INT_PTR CALLBACK PlainDialogProc(HWND, UINT msg, WPARAM wParam, LPARAM)
{
    if (msg == WM_COMMAND)
        g_plainCommands.push_back(LOWORD(wParam));
    return msg == WM_INITDIALOG;
}

void DialogKey(HWND dlg, HWND target, UINT vk)
{
    ::PostMessageA(target, WM_KEYDOWN, vk, 1);
    ::PostMessageA(target, WM_KEYUP, vk, 0xC0000001);
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (!::IsDialogMessageA(dlg, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}
}

TEST(QorEditPlainDialog, TabAndReturnBelongToTheDialog)
{
    struct Case { const char* label; std::function<CQorEdit*()> make; } cases[] = {
        {"plain", [] { return new CQorEdit; }},
        {"integer", [] { return new CQorIntEdit; }},
        {"date", [] { return new CQorDateEdit; }},
    };
    for (const Case& c : cases) {
        HWND dlg = ::CreateDialogParamA(::GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_EDIT_DIALOG), NULL,
                                        PlainDialogProc, 0);
        ASSERT_TRUE(dlg != NULL);
        ::ShowWindow(dlg, SW_SHOW);
        ::SetForegroundWindow(dlg);
        std::unique_ptr<CQorEdit> edit(c.make());
        ASSERT_EQ(1, edit->Create(WS_VISIBLE | WS_TABSTOP, RECT{10, 80, 120, 100}, CWnd::FromHandle(dlg), 300));
        edit->SetMask("", 0);
        EXPECT_EQ((LRESULT)(DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTCHARS),
                  ::SendMessageA(edit->m_hWnd, WM_GETDLGCODE, 0, 0)) << c.label;
        ::SetFocus(edit->m_hWnd);
        DialogKey(dlg, edit->m_hWnd, VK_TAB);
        EXPECT_EQ(::GetNextDlgTabItem(dlg, edit->m_hWnd, FALSE), ::GetFocus()) << c.label;
        ::SetFocus(edit->m_hWnd);
        g_plainCommands.clear();
        DialogKey(dlg, edit->m_hWnd, VK_RETURN);
        EXPECT_EQ(std::vector<UINT>{IDOK}, g_plainCommands) << c.label;
        edit->DestroyWindow();
        ::DestroyWindow(dlg);
    }
}

// A taken-over item keeps the font the dialog gave it: the edit draws in the dialog's font,
// not in the bold system font.
TEST_F(QorEditDialog, SubclassedItemKeepsTheDialogFont)
{
    struct Case {
        const char* label;
        std::function<CQorEdit*()> make;
    };
    const Case cases[] = {
        {"Maske", [] { return new CQorEdit; }},
        {"Betrag", [] { return new CQorFloatEdit; }},
        {"Zahl", [] { return new CQorIntEdit; }},
        {"Datum", [] { return new CQorDateEdit; }},
    };
    HFONT dialogFont = (HFONT)dlg.SendMessage(WM_GETFONT);
    ASSERT_NE((HFONT)NULL, dialogFont);
    for (const Case& c : cases) {
        std::unique_ptr<CQorEdit> edit(c.make());
        ASSERT_EQ(1, edit->SubclassEdit(IDC_PLZ, &dlg)) << c.label;
        EXPECT_EQ((LRESULT)dialogFont, edit->SendMessage(WM_GETFONT)) << c.label;
        ASSERT_NE(nullptr, edit->GetFont()) << c.label;
        EXPECT_EQ(dialogFont, (HFONT)edit->GetFont()->GetSafeHandle()) << c.label;
        edit->UnsubclassWindow();
    }
}

TEST_F(QorEditDialog, ReadOnlyStyleAndBadArguments)
{
    CQorEdit locked;
    EXPECT_EQ(0, locked.SubclassEdit(0, &dlg));
    EXPECT_EQ(0, locked.SubclassEdit(IDC_LOCKED, NULL));
    EditHost host;
    EXPECT_EQ(0, locked.SubclassEdit(IDC_LOCKED, host.wnd()));
    ASSERT_EQ(1, locked.SubclassEdit(IDC_LOCKED, &dlg));
    EXPECT_EQ(1, locked.GetReadOnly());
    locked.SetMask("999", 0);
    locked.SetData("12", 0, 0, 1);
    ::SetFocus(locked.m_hWnd);
    TypeText(locked.m_hWnd, "3");
    PressKey(locked.m_hWnd, VK_BACK);
    EXPECT_EQ("12", WindowText(locked.m_hWnd));
}

TEST(QorEditCreation, CreatedEditHasNoMaskAndClearDataLeavesIt)
{
    EditHost host;
    CQorEdit edit;
    EXPECT_EQ(0, edit.Create(WS_VISIBLE, RECT{0, 0, 100, 20}, NULL, 5));
    ASSERT_EQ(1, edit.Create(WS_VISIBLE, RECT{0, 0, 100, 20}, host.wnd(), 5));
    CString mask;
    edit.GetMask(mask);
    EXPECT_TRUE(mask.IsEmpty());
    EXPECT_EQ(host.hwnd(), ::GetParent(edit.m_hWnd));
    EXPECT_EQ(5, ::GetDlgCtrlID(edit.m_hWnd));
    EXPECT_TRUE(::GetWindowLongA(edit.m_hWnd, GWL_STYLE) & WS_CHILD);
    edit.SetMask("999", 0);
    edit.SetData("12", 0, 0, 1);
    edit.ClearData();
    EXPECT_EQ("12", DataOf(edit, 1));
}

TEST(QorEditCreation, CreationTextIsTheMaskWithOptions)
{
    EditHost host;
    OptionEdit edit;
    LPCTSTR cls = AfxRegisterWndClass(CS_PARENTDC, NULL, (HBRUSH)(COLOR_MENU + 1), NULL);
    ASSERT_TRUE(edit.CWnd::Create(cls, "999-999|opt|2", WS_CHILD | WS_VISIBLE | ES_READONLY, RECT{0, 0, 100, 20},
                                  host.wnd(), 9));
    EXPECT_EQ(1, edit.calls);
    EXPECT_STREQ("opt|2", (const char*)edit.options);
    // The field shows its mask text until the first refresh.
    EXPECT_EQ("999-999", WindowText(edit.m_hWnd));
    EXPECT_EQ(1, edit.GetReadOnly());
    EXPECT_TRUE(::GetWindowLongA(edit.m_hWnd, GWL_STYLE) & WS_DISABLED);
    edit.SetData("12", 0, 0, 1);
    EXPECT_EQ("12", WindowText(edit.m_hWnd));
    edit.SetData("1234", 0, 0, 1);
    EXPECT_EQ("123-4", WindowText(edit.m_hWnd));
    // WM_SETTEXT hands on only what follows the first "|".
    SendMessageA(edit.m_hWnd, WM_SETTEXT, 0, (LPARAM)"x|y");
    EXPECT_EQ(2, edit.calls);
    EXPECT_STREQ("y", (const char*)edit.options);
    SendMessageA(edit.m_hWnd, WM_SETTEXT, 0, (LPARAM)"plain");
    EXPECT_EQ(2, edit.calls);
    EXPECT_EQ("123-4", WindowText(edit.m_hWnd));
}

TEST_F(QorEditDialog, UpAndDownStepInADialog)
{
    StepEdit edit;
    ASSERT_EQ(1, edit.SubclassEdit(IDC_NAME, &dlg));
    edit.SetMask("99", 0);
    ::SetFocus(edit.m_hWnd);
    PressKey(edit.m_hWnd, VK_UP);
    PressKey(edit.m_hWnd, VK_DOWN);
    SendMessageA(edit.m_hWnd, WM_VSCROLL, SB_LINEUP, 0);
    SendMessageA(edit.m_hWnd, WM_VSCROLL, SB_THUMBPOSITION, 0);
    EXPECT_EQ((std::vector<int>{1, -1, 1}), edit.steps);
    EXPECT_EQ(edit.m_hWnd, ::GetFocus());
}

TEST(QorEditSteps, UpOutsideADialogGivesTheFocusToTheParent)
{
    EditHost host;
    StepEdit edit;
    MakeEdit(edit, host, "99");
    PressKey(edit.m_hWnd, VK_UP);
    EXPECT_TRUE(edit.steps.empty());
    EXPECT_EQ(host.hwnd(), ::GetFocus());
}
