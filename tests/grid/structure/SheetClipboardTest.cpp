// Filling a block from a text and copying a block to the real clipboard as CF_TEXT.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "grid/sheet/QorSheet.h"
#include "../GridReadBack.h"

namespace {
// The CF_TEXT bytes on the clipboard, with the terminating zero.
std::string ClipboardBytes()
{
    std::string bytes;
    if (!::OpenClipboard(NULL))
        return "<nicht offen>";
    HGLOBAL hText = ::GetClipboardData(CF_TEXT);
    if (hText) {
        const char* p = (const char*)::GlobalLock(hText);
        bytes.assign(p, strlen(p) + 1);
        ::GlobalUnlock(hText);
    }
    ::CloseClipboard();
    return bytes;
}

class SheetClip : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = ::CreateWindowExA(0, "STATIC", "Gastgeber", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, NULL, NULL, NULL, NULL);
        ASSERT_EQ(1, sheet.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(host), 7));
        sheet.vSetMaxColRow(3, 3);
        sheet.vSetStringFormat(-1, -1, 20, SS_ALIGN_LEFT);
    }
    void TearDown() override
    {
        sheet.DestroyWindow();
        ::DestroyWindow(host);
    }
    HWND host = NULL;
    CQorSheet sheet;
};

struct ClipInCase {
    const char* name;
    long col1, row1, col2, row2;
    std::string text;
    std::string cells[3];   // (1,1), (2,1), (3,1)
    std::string secondRow;  // (1,2)
};

class ClipIn : public SheetClip, public ::testing::WithParamInterface<ClipInCase> {};

TEST_P(ClipIn, FillsTheBlockInReadingOrder)
{
    const ClipInCase& c = GetParam();
    sheet.vClipIn(c.col1, c.row1, c.col2, c.row2, c.text.c_str());
    for (long col = 1; col <= 3; ++col)
        EXPECT_EQ(c.cells[col - 1], CellText(sheet, col, 1)) << col;
    EXPECT_EQ(c.secondRow, CellText(sheet, 1, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClipIn,
    ::testing::Values(ClipInCase{"Tabs", 1, 1, 3, 1, "a\tb\tc", {"a", "b", "c"}, ""},
                      ClipInCase{"CrLf", 1, 1, 3, 1, "a\r\nb", {"a", "\nb", ""}, ""},
                      ClipInCase{"NaechsteZeile", 2, 1, 3, 2, "x\ty\tz", {"", "x", "y"}, ""},
                      ClipInCase{"Zeilenweise", 1, 1, 1, 2, "oben\runten", {"oben", "", ""}, "unten"},
                      ClipInCase{"LeereTeile", 1, 1, 3, 1, "\t\tc", {"", "", "c"}, ""},
                      ClipInCase{"KuerzerAlsBlock", 1, 1, 3, 1, "nur", {"nur", "", ""}, ""}),
    [](const ::testing::TestParamInfo<ClipInCase>& info) { return std::string(info.param.name); });

TEST_F(SheetClip, ClipInMakesStringCells)
{
    sheet.vSetLongFormat(2, 1, SS_ALIGN_RIGHT);
    sheet.vClipIn(1, 1, 2, 1, "a\t5");
    EXPECT_EQ("a", CellText(sheet, 1, 1));
    EXPECT_EQ("", CellText(sheet, 2, 1));   // a long cell takes no text
}

TEST_F(SheetClip, CopiesABlockAsTabSeparatedText)
{
    sheet.vSetStringData(1, 1, "a");
    sheet.vSetStringData(2, 1, "b");
    sheet.vSetStringData(1, 2, "c");
    sheet.vSetStringData(2, 2, "d");
    ASSERT_EQ(1, sheet.bCopyToClipboard(1, 1, 2, 2, '\t'));
    EXPECT_EQ(std::string("a\tb\nc\td\0", 8), ClipboardBytes());
}

TEST_F(SheetClip, CopiesTypedAndMissingCellsWithTheirText)
{
    sheet.vSetDoubleFormat(1, 1, 2, SS_ALIGN_RIGHT);
    sheet.vSetDoubleData(1, 1, 1234.5);
    sheet.vSetStringData(3, 1, "z");
    ASSERT_EQ(1, sheet.bCopyToClipboard(1, 1, 3, 1, ';'));
    EXPECT_EQ(std::string("1.234,50;;z\0", 12), ClipboardBytes());
}

TEST_F(SheetClip, ClipInAndCopyRoundTrip)
{
    sheet.vClipIn(1, 1, 3, 3, "1\t2\t3\r4\t5\t6\r7\t8\t9");
    ASSERT_EQ(1, sheet.bCopyToClipboard(1, 1, 3, 3, '\t'));
    EXPECT_EQ(std::string("1\t2\t3\n4\t5\t6\n7\t8\t9\0", 18), ClipboardBytes());
}

TEST_F(SheetClip, FailsWhileAnotherWindowHoldsTheClipboard)
{
    ASSERT_TRUE(::OpenClipboard(host));
    EXPECT_EQ(0, sheet.bCopyToClipboard(1, 1, 1, 1, '\t'));
    ::CloseClipboard();
    // The grid left the clipboard closed: it can be opened again.
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::CloseClipboard();
}

// Ctrl with C, Insert or the numeric pad's 7 as the user types it.
void CopyKey(HWND grid, UINT key)
{
    ::SendMessageA(grid, WM_KEYDOWN, VK_CONTROL, 0);
    ::SendMessageA(grid, WM_KEYDOWN, key, 0);
    ::SendMessageA(grid, WM_KEYUP, key, 0);
    ::SendMessageA(grid, WM_KEYUP, VK_CONTROL, 0);
}

class SelectionCopy : public SheetClip {
protected:
    void SetUp() override
    {
        SheetClip::SetUp();
        const char* texts[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
        for (long row = 1; row <= 3; ++row)
            for (long col = 1; col <= 3; ++col)
                sheet.vSetStringData(col, row, texts[(row - 1) * 3 + col - 1]);
        sheet.vSetStringData(0, 2, "Kopf");
    }
};

// The selection as the user sees it goes to the clipboard: a hidden column and a row closed to
// no height are left out, the row-header column too.
TEST_F(SelectionCopy, CtrlCCopiesTheCellsShownInTheSelection)
{
    sheet.vShowCol(2, 0);
    sheet.vSetRowHeightInPixels(2, 0);
    sheet.vMoveCursor(1, 1, 2, 2, 1);
    for (UINT key : {(UINT)'C', (UINT)VK_INSERT, (UINT)VK_NUMPAD7}) {
        ASSERT_TRUE(::OpenClipboard(NULL));
        ::EmptyClipboard();
        ::CloseClipboard();
        CopyKey(sheet.GetSafeHwnd(), key);
        EXPECT_EQ(std::string("a\tc\ng\ti\0", 8), ClipboardBytes()) << key;
    }
}

// In row mode the marked rows go with every column shown; without a mark the cursor's row.
TEST_F(SelectionCopy, CtrlCInRowModeCopiesTheMarkedRows)
{
    sheet.vSetClickSelect(3);
    sheet.vShowCol(3, 0);
    sheet.vMoveCursor(1, 2, 0, 0, 1);
    CopyKey(sheet.GetSafeHwnd(), 'C');
    EXPECT_EQ(std::string("d\te\0", 4), ClipboardBytes());
    sheet.vSetSel(SS_ALLDATA, 0);
    sheet.vSetSel(1, 1);
    sheet.vSetSel(3, 1);
    CopyKey(sheet.GetSafeHwnd(), 'C');
    EXPECT_EQ(std::string("a\tb\ng\th\0", 8), ClipboardBytes());
}
}
