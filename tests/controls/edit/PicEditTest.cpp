// The pattern edit: blanks as data, the direct text setter, the validity check and the
// warning when an incomplete entry is left.
#include <gtest/gtest.h>
#include "BeepCounter.h"
#include "EditHost.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorPicEdit.h"

using KeyTyper::TypeText;

namespace {
// A pattern edit with mask on host, with the focus.
void Open(EditHost& host, CQorPicEdit& edit, const char* mask)
{
    ASSERT_EQ(1, edit.Create(WS_VISIBLE, RECT{10, 10, 200, 32}, host.wnd(), 100));
    edit.SetMask(mask, 0);
    ::SetFocus(edit.m_hWnd);
}
}

TEST(PicEditText, SetTextAndIsValid)
{
    struct Case { const char* mask; const char* text; int result; const char* shown; int valid; } cases[] = {
        {"999-999", "123-456", 1, "123-456", 1},
        {"999-999", "123x456789", 1, "123-456", 1},
        {"999-999", "12a-456", 1, "12a-456", 0},
        {"999-999", "12", 1, "12", 0},
        {"XXX", "", 1, "", 1},
        {"XX9", "a ", 1, "a ", 0},
        {"UU", "ab", 1, "ab", 1},
    };
    for (const Case& c : cases) {
        CQorPicEdit edit;
        edit.SetMask(c.mask, 0);
        EXPECT_EQ(c.result, edit.SetText(c.text)) << c.mask << " " << c.text;
        CString shown;
        edit.GetText(shown);
        EXPECT_STREQ(c.shown, (const char*)shown) << c.mask << " " << c.text;
        EXPECT_EQ(c.valid, edit.IsValid()) << c.mask << " " << c.text;
    }
    CQorPicEdit none;
    EXPECT_EQ(0, none.SetText("1"));
    EXPECT_EQ(0, none.IsValid());
    none.SetMask("9", 0);
    EXPECT_EQ(0, none.SetText((const char*)NULL));
}

TEST(PicEditTyping, ABlankIsData)
{
    EditHost host;
    CQorPicEdit edit;
    Open(host, edit, "XXXX");
    TypeText(edit.m_hWnd, "a b");
    EXPECT_EQ("a b", WindowText(edit.m_hWnd));
    EXPECT_EQ("a b", DataOf(edit, 1));
    EXPECT_EQ(1, edit.IsValid());
}

// A paste replaces the whole text, wherever the caret stands or whatever is marked: pasted over
// 123- with the literal marked, 123 leaves the field as it was (it is the text shown), without
// the warning beep, since nothing is refused.
TEST(PicEditTyping, APasteReplacesTheWholeText)
{
    struct Case { const char* pasted; const char* shown; const char* data; } cases[] = {
        {"123", "123-", "123"}, {"456", "456-", "456"}, {"123456", "123-456", "123456"},
    };
    for (const Case& c : cases) {
        EditHost host;
        CQorPicEdit edit;
        Open(host, edit, "999-999");
        TypeText(edit.m_hWnd, "123");
        KeyTyper::PressKey(edit.m_hWnd, VK_LEFT, KeyTyper::Shift);
        PutClipboard(host.hwnd(), c.pasted);
        BeepCounter beeps;
        ASSERT_TRUE(beeps.Counting());
        KeyTyper::PressKey(edit.m_hWnd, 'V', KeyTyper::Control);
        EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << c.pasted;
        EXPECT_EQ(c.data, DataOf(edit, 1)) << c.pasted;
        EXPECT_EQ(0, beeps.Take()) << c.pasted;
    }
}

TEST(PicEditLeave, IncompleteEntryWarnsAndStays)
{
    struct Case { const char* typed; int noWarning; int changes; int warnings; } cases[] = {
        {"123456789012", 0, 1, 1}, {"1234567890123", 0, 0, 0}, {"12", 1, 0, 0},
    };
    for (const Case& c : cases) {
        EditHost host;
        CQorPicEdit edit, other;
        ASSERT_EQ(1, other.Create(WS_VISIBLE, RECT{10, 40, 200, 62}, host.wnd(), 101));
        ASSERT_EQ(1, edit.Create(WS_VISIBLE, RECT{10, 10, 200, 32}, host.wnd(), 100));
        edit.SetMask("9999999999999", 0);
        edit.SetNoWarning(c.noWarning);
        ::SetFocus(edit.m_hWnd);
        TypeText(edit.m_hWnd, c.typed);
        ExpectLeft(LeaveField(host, edit.m_hWnd, other.m_hWnd), c.typed, c.changes,
                   c.warnings ? "Die Eingabe ist ung\xFCltig!" : "", c.typed);
    }
}
