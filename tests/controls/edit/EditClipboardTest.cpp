// Copy, cut, paste and clear through keys and messages.
#include <gtest/gtest.h>
#include "EditHost.h"
#include "KeyTyper.h"

using KeyTyper::PressKey;
using KeyTyper::TypeText;

namespace {
std::string ClipboardText()
{
    std::string out = "<none>";
    if (!OpenClipboard(NULL))
        return "<closed>";
    HANDLE data = GetClipboardData(CF_TEXT);
    if (data) {
        out = (const char*)GlobalLock(data);
        GlobalUnlock(data);
    }
    CloseClipboard();
    return out;
}
}

class QorEditClipboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Typing "1234" into the mask "99-99" shows "12-34". The notifications are then cleared,
        // so CountCode sees only what each test does.
        MakeEdit(edit, host, "99-99", 42);
        TypeText(edit.m_hWnd, "1234");
        host.notifications().clear();
    }
    EditHost host;
    TestEdit edit;
};

TEST_F(QorEditClipboard, CopyLeavesLiteralsOut)
{
    PutClipboard(host.hwnd(), "old");
    // Selection 1..4 covers "2-3"; the copy leaves the literal dash out, giving "23", and neither
    // copying path changes the text or sends EN_CHANGE.
    SendMessageA(edit.m_hWnd, EM_SETSEL, 1, 4);
    PressKey(edit.m_hWnd, 'C', KeyTyper::Control);
    EXPECT_EQ("23", ClipboardText());
    EXPECT_EQ("12-34", WindowText(edit.m_hWnd));
    SendMessageA(edit.m_hWnd, EM_SETSEL, 0, -1);
    EXPECT_EQ(1, (int)SendMessageA(edit.m_hWnd, WM_COPY, 0, 0));
    EXPECT_EQ("1234", ClipboardText());
    SendMessageA(edit.m_hWnd, EM_SETSEL, 0, 1);
    // Ctrl+Insert copies the same way as Ctrl+C.
    PressKey(edit.m_hWnd, VK_INSERT, KeyTyper::Control);
    EXPECT_EQ("1", ClipboardText());
    EXPECT_EQ(0, host.CountCode(EN_CHANGE));
}

TEST_F(QorEditClipboard, CutRemovesTheSelection)
{
    SendMessageA(edit.m_hWnd, EM_SETSEL, 1, 4);
    // Cutting "2-3" removes the digits 2 and 3. The remaining "14" is laid into the mask again as
    // "14-", with the caret at 1 and a single EN_CHANGE. EM_UNDO restores "12-34".
    PressKey(edit.m_hWnd, 'X', KeyTyper::Control);
    EXPECT_EQ("23", ClipboardText());
    EXPECT_EQ("14-", WindowText(edit.m_hWnd));
    EXPECT_EQ(std::make_pair(1, 1), Selection(edit.m_hWnd));
    EXPECT_EQ(1, host.CountCode(EN_CHANGE));
    EXPECT_EQ(1, (int)SendMessageA(edit.m_hWnd, EM_UNDO, 0, 0));
    EXPECT_EQ("12-34", WindowText(edit.m_hWnd));
}

TEST_F(QorEditClipboard, CutOfOnlyLiteralsChangesNothing)
{
    // The range 2..3 covers only the dash, so the cut removes nothing and sends no EN_CHANGE.
    edit.ForceSelection(2, 3);
    SendMessageA(edit.m_hWnd, WM_CUT, 0, 0);
    EXPECT_EQ("12-34", WindowText(edit.m_hWnd));
    EXPECT_EQ(0, host.CountCode(EN_CHANGE));
    // Shift+Delete cuts as well.
    SendMessageA(edit.m_hWnd, EM_SETSEL, 3, 5);
    PressKey(edit.m_hWnd, VK_DELETE, KeyTyper::Shift);
    EXPECT_EQ("34", ClipboardText());
    EXPECT_EQ("12-", WindowText(edit.m_hWnd));
}

TEST_F(QorEditClipboard, PasteReplacesTheWholeContent)
{
    // The paste replaces the whole content even though only 3..4 is selected. The 'x' is dropped,
    // so "5678" shows as "56-78", with the caret at the end.
    PutClipboard(host.hwnd(), "5x678");
    SendMessageA(edit.m_hWnd, EM_SETSEL, 3, 4);
    PressKey(edit.m_hWnd, 'V', KeyTyper::Control);
    EXPECT_EQ("56-78", WindowText(edit.m_hWnd));
    EXPECT_EQ(std::make_pair(5, 5), Selection(edit.m_hWnd));
    EXPECT_EQ(1, host.CountCode(EN_CHANGE));
    PressKey(edit.m_hWnd, 'Z', KeyTyper::Control);
    EXPECT_EQ("12-34", WindowText(edit.m_hWnd));
    PutClipboard(host.hwnd(), "9");
    PressKey(edit.m_hWnd, VK_INSERT, KeyTyper::Shift);
    EXPECT_EQ("9", WindowText(edit.m_hWnd));
    // Once the edit is read-only, WM_PASTE returns 0.
    edit.SetReadOnly(1);
    EXPECT_EQ(0, (int)SendMessageA(edit.m_hWnd, WM_PASTE, 0, 0));
}

TEST_F(QorEditClipboard, ClearDeletesTheSelection)
{
    // Clearing 0..2 removes "12"; "34" moves to the front as "34-", and one EN_CHANGE is sent.
    SendMessageA(edit.m_hWnd, EM_SETSEL, 0, 2);
    EXPECT_EQ(1, (int)SendMessageA(edit.m_hWnd, WM_CLEAR, 0, 0));
    EXPECT_EQ("34-", WindowText(edit.m_hWnd));
    EXPECT_EQ(1, host.CountCode(EN_CHANGE));
}

TEST(QorEditControlKeys, ControlCharactersDoNotBecomeData)
{
    EditHost host;
    CQorEdit edit;
    // In the "XXXX" mask the control characters of Ctrl+C, Ctrl+X and Ctrl+Z must not be stored,
    // so both the data and the text stay "ab".
    MakeEdit(edit, host, "XXXX");
    TypeText(edit.m_hWnd, "ab");
    for (UINT vk : {'C', 'X', 'Z'})
        PressKey(edit.m_hWnd, vk, KeyTyper::Control);
    EXPECT_EQ("ab", DataOf(edit, 1));
    EXPECT_EQ("ab", WindowText(edit.m_hWnd));
}
