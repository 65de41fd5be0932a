// Hit testing, skipped positions and regrouping of amounts.
#include <gtest/gtest.h>
#include "EditHost.h"
#include "KeyTyper.h"

using KeyTyper::PressKey;
using KeyTyper::TypeText;

namespace {
// Steps over position 2 the way the date edits step over their separators.
class SkippingEdit : public TestEdit {
public:
    int SkipDataPos(int nPos) override { return nPos == 2; }
};

int Width(HFONT font, const char* text)
{
    HDC dc = GetDC(NULL);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
    SelectObject(dc, old);
    ReleaseDC(NULL, dc);
    return size.cx;
}
}

TEST(QorEditCaret, HitTestCountsWholeCharacters)
{
    EditHost host;
    CQorEdit edit;
    MakeEdit(edit, host, "XXXXX");
    HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    SendMessageA(edit.m_hWnd, WM_SETFONT, (WPARAM)font, 0);
    edit.SetData("WiWiW", 0, 0, 1);
    int w2 = Width(font, "Wi");
    EXPECT_EQ(0, edit.GetCursorPosFromPixel(CPoint(0, 5)));
    EXPECT_EQ(2, edit.GetCursorPosFromPixel(CPoint(1 + w2, 5)));
    EXPECT_EQ(1, edit.GetCursorPosFromPixel(CPoint(w2, 5)));
    EXPECT_EQ(5, edit.GetCursorPosFromPixel(CPoint(280, 5)));
}

TEST(QorEditCaret, SkippedPositionsAreJumpedOver)
{
    EditHost host;
    SkippingEdit edit;
    MakeEdit(edit, host, "XXXXX");
    TypeText(edit.m_hWnd, "12.34");
    PressKey(edit.m_hWnd, VK_HOME);
    PressKey(edit.m_hWnd, VK_RIGHT);
    PressKey(edit.m_hWnd, VK_RIGHT);
    EXPECT_EQ(std::make_pair(3, 3), Selection(edit.m_hWnd));
    // Overwrite: left from 3 lands before the skipped position, typing jumps it again.
    TestEdit::s_insertMode = 0;
    PressKey(edit.m_hWnd, VK_LEFT);
    EXPECT_EQ(std::make_pair(1, 1), Selection(edit.m_hWnd));
    TypeText(edit.m_hWnd, "9");
    EXPECT_EQ("19.34", WindowText(edit.m_hWnd));
    EXPECT_EQ(std::make_pair(3, 3), Selection(edit.m_hWnd));
    TestEdit::s_insertMode = 1;
}

TEST(QorEditCaret, AmountsRegroupAroundSignAndDecimals)
{
    EditHost host;
    TestEdit edit;
    edit.SetKind(CQorEdit::eKindFloat);
    MakeEdit(edit, host, "9999999,99");
    edit.SetSeparator(1);
    const char* expected[] = {"-", "-1", "-12", "-123", "-1.234", "-1.234,", "-1.234,5"};
    std::string typed = "-1234,5";
    for (size_t i = 0; i < typed.size(); ++i) {
        TypeText(edit.m_hWnd, typed.substr(i, 1));
        edit.DynMaske();
        EXPECT_EQ(expected[i], WindowText(edit.m_hWnd)) << i;
        int end = (int)strlen(expected[i]);
        EXPECT_EQ(std::make_pair(end, end), Selection(edit.m_hWnd)) << i;
    }
    EXPECT_EQ("-1234,5", DataOf(edit, 1));
    // Without grouping nothing is regrouped.
    edit.SetSeparator(0);
    CString before;
    edit.GetMask(before);
    edit.SetData("12345678", 0, 0, 1);
    edit.DynMaske();
    CString after;
    edit.GetMask(after);
    EXPECT_EQ(before, after);
}

TEST(QorEditCaret, CaretStandsAfterTheMeasuredPrefix)
{
    EditHost host;
    HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    struct Case { DWORD style; } cases[] = {{0}, {ES_RIGHT}};
    for (const Case& c : cases) {
        CQorEdit edit;
        RECT rc = {10, 10, 210, 34};
        ASSERT_TRUE(edit.Create(WS_VISIBLE | c.style, rc, host.wnd(), 100));
        SendMessageA(edit.m_hWnd, WM_SETFONT, (WPARAM)font, 0);
        edit.SetMask("XXXX", 0);
        ::SetFocus(edit.m_hWnd);
        TypeText(edit.m_hWnd, "WiWi");
        RECT client;
        GetClientRect(edit.m_hWnd, &client);
        int full = Width(font, "WiWi");
        int shift = c.style & ES_RIGHT ? client.right - full - 3 : 3;   // 3 pixels inside either edge
        for (int pos : {0, 2, 4}) {
            SendMessageA(edit.m_hWnd, EM_SETSEL, pos, pos);
            POINT caret = {};
            GetCaretPos(&caret);
            EXPECT_EQ(shift + Width(font, std::string("WiWi").substr(0, pos).c_str()), caret.x) << c.style << " " << pos;
            EXPECT_EQ(1, caret.y);
        }
        edit.DestroyWindow();
    }
}

TEST(QorEditCaret, DataSetByCodeKeepsTheCaretWithinTheText)
{
    struct Case { const char* typed; std::vector<UINT> keys; const char* set; std::pair<int, int> sel; const char* more; const char* shown; } cases[] = {
        {"12345", {}, "12", {2, 2}, "3", "123"},
        {"12345", {}, "", {0, 0}, "9", "9"},
        {"12345", {VK_HOME}, "12", {0, 0}, "7", "712"},
        {"1234", {VK_LEFT}, "12345", {3, 3}, "", "12345"},
    };
    for (const Case& c : cases) {
        EditHost host;
        CQorEdit edit;
        MakeEdit(edit, host, "99999");
        TypeText(edit.m_hWnd, c.typed);
        for (UINT vk : c.keys)
            PressKey(edit.m_hWnd, vk);
        ASSERT_EQ(1, edit.SetData(c.set, 0, 0, 1));
        EXPECT_EQ(c.sel, Selection(edit.m_hWnd)) << c.typed << " " << c.set;
        TypeText(edit.m_hWnd, c.more);
        EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << c.typed << " " << c.set;
    }
}
