// The pattern edit: blanks as data, the direct text setter, the validity check and the
// warning when an incomplete entry is left.
#include <gtest/gtest.h>
#include "EditHost.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorPicEdit.h"

using KeyTyper::TypeText;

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
    ASSERT_EQ(1, edit.Create(WS_VISIBLE, RECT{10, 10, 200, 32}, host.wnd(), 100));
    edit.SetMask("XXXX", 0);
    ::SetFocus(edit.m_hWnd);
    TypeText(edit.m_hWnd, "a b");
    EXPECT_EQ("a b", WindowText(edit.m_hWnd));
    EXPECT_EQ("a b", DataOf(edit, 1));
    EXPECT_EQ(1, edit.IsValid());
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
