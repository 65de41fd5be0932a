// Sorting by a click on a column header, the hot header under the mouse, and the diagnostic
// commands of WM_SS_TEST.
#include "MouseInput.h"
#include <algorithm>

namespace {
const long kValues[] = {42, 7, 19, 3, 88, 15, 61, 27, 5, 70};
const long kRows = 10;

// Column 1 holds the numbers above, column 2 the letters J, I, H ... A (descending).
class HeaderClick : public WindowGrid {
protected:
    void SetUp() override
    {
        WindowGrid::SetUp();
        sheet.vSetMaxRow(kRows);
        sheet.vSetLongFormat(1, -2, SS_ALIGN_RIGHT);
        for (long row = 1; row <= kRows; ++row) {
            sheet.vSetLongData(1, row, kValues[row - 1]);
            sheet.vSetStringData(2, row, CString((char)('A' + kRows - row)));
        }
        SettleLayout(sheet);
        Recorder().Clear();
    }
    std::vector<long> Column1()
    {
        std::vector<long> values;
        for (long row = 1; row <= kRows; ++row) {
            long value = 0;
            sheet.bGetLongData(1, row, value);
            values.push_back(value);
        }
        return values;
    }
    std::vector<long> Sorted(bool ascending)
    {
        std::vector<long> values(kValues, kValues + kRows);
        std::sort(values.begin(), values.end());
        if (!ascending)
            std::reverse(values.begin(), values.end());
        return values;
    }
    long RowOf(long value)
    {
        std::vector<long> values = Column1();
        return (long)(std::find(values.begin(), values.end(), value) - values.begin()) + 1;
    }
    void ClickHeader(long col) { MouseClick(Grid(), CellCentre(sheet, col, 0)); }
    LRESULT Test(WPARAM command, LPARAM argument) { return ::SendMessageA(Grid(), WM_SS_TEST, command, argument); }
};
}

TEST_F(HeaderClick, FirstClickSortsAscendingSecondDescendingOtherColumnAscendingAgain)
{
    sheet.vAllowAutoSort(1, 1, 0);
    ClickHeader(1);
    EXPECT_EQ(Sorted(true), Column1());
    EXPECT_EQ(1, sheet.lGetDepressedCol());
    EXPECT_EQ(1, sheet.bGetLastSortAscending());
    std::vector<InputNote> sorted = Recorder().Of(WM_SS_SORTED);
    ASSERT_EQ(1u, sorted.size());
    EXPECT_EQ(77u, sorted[0].wParam);
    EXPECT_EQ(1, sorted[0].lParam);
    EXPECT_TRUE(Recorder().Of(WM_SS_LCLICKED).empty());
    ClickHeader(1);
    EXPECT_EQ(Sorted(false), Column1());
    EXPECT_EQ(0, sheet.bGetLastSortAscending());
    ClickHeader(2);
    EXPECT_EQ(2, sheet.lGetDepressedCol());
    EXPECT_EQ(1, sheet.bGetLastSortAscending());
    CString first;
    sheet.bGetStringData(2, 1, first);
    EXPECT_EQ(CString("A"), first);
    EXPECT_EQ(3u, Recorder().Of(WM_SS_SORTED).size());
}

TEST_F(HeaderClick, WithoutAutoSortAHeaderClickOnlyReportsTheClick)
{
    ClickHeader(1);
    EXPECT_EQ(std::vector<long>(kValues, kValues + kRows), Column1());
    EXPECT_EQ(-1, sheet.lGetDepressedCol());
    EXPECT_TRUE(Recorder().Of(WM_SS_SORTED).empty());
    EXPECT_EQ(1u, Recorder().Of(WM_SS_LCLICKED).size());
}

// The theme-service look switches header-click sorting on by itself.
TEST_F(HeaderClick, ThemeServiceLookSortsOnHeaderClick)
{
    sheet.vSetLook(4);
    SettleLayout(sheet);
    Recorder().Clear();
    ClickHeader(1);
    EXPECT_EQ(Sorted(true), Column1());
    EXPECT_EQ(1u, Recorder().Of(WM_SS_SORTED).size());
}

TEST_F(HeaderClick, RowModeCursorFollowsItsRow)
{
    sheet.vAllowAutoSort(1, 1, 0);
    sheet.vSetClickSelect(3);
    MouseClick(Grid(), CellCentre(sheet, 2, 4));
    ASSERT_EQ(3, kValues[3]);
    ClickHeader(1);
    EXPECT_EQ(RowOf(3), sheet.lGetCursorRow());
    EXPECT_EQ(1, sheet.lGetCursorRow());
    EXPECT_EQ(1, sheet.lGetSelCount());
    EXPECT_EQ(1, sheet.bGetSel(1));
    ClickHeader(1);
    EXPECT_EQ(kRows, sheet.lGetCursorRow());
    EXPECT_EQ(1, sheet.bGetSel(kRows));
}

// Rows marked with Ctrl stay marked where the sort puts them.
TEST_F(HeaderClick, RowMarksTravelWithTheirRows)
{
    sheet.vAllowAutoSort(1, 1, 0);
    sheet.vSetClickSelect(3);
    sheet.vSetMultiSelect(0x0E);
    MouseClick(Grid(), CellCentre(sheet, 2, 2));
    MouseClick(Grid(), CellCentre(sheet, 2, 5), MK_CONTROL);
    ClickHeader(1);
    EXPECT_EQ(2, sheet.lGetSelCount());
    EXPECT_EQ(1, sheet.bGetSel(RowOf(7)));
    EXPECT_EQ(1, sheet.bGetSel(RowOf(88)));
    EXPECT_EQ(RowOf(88), sheet.lGetCursorRow());
}

TEST_F(HeaderClick, CellModeCursorGoesToTheFirstRow)
{
    sheet.vAllowAutoSort(1, 1, 0);
    MouseClick(Grid(), CellCentre(sheet, 3, 6));
    ClickHeader(1);
    EXPECT_EQ(1, sheet.lGetCursorRow());
    EXPECT_EQ(1, sheet.lGetCursorCol());
}

// The zebra stripes belong to the positions, not to the rows: a sort paints them afresh.
TEST_F(HeaderClick, ZebraStripesAreReappliedAfterTheSort)
{
    const COLORREF a = RGB(250, 240, 230), b = RGB(200, 220, 240);
    sheet.vSetZebraColors(a, 0, b, 0);
    sheet.vAllowAutoSort(1, 1, 0);
    ClickHeader(1);
    for (long row = 1; row <= kRows; ++row) {
        COLORREF back = 0, text = 0;
        sheet.vGetColor(2, row, &back, &text);
        EXPECT_EQ(row % 2 ? a : b, back) << "row " << row;
    }
}

TEST_F(HeaderClick, HeaderUnderTheMouseIsHotWhileSortingIsOn)
{
    CPoint header = CellCentre(sheet, 3, 0);
    MouseMove(Grid(), header);
    EXPECT_EQ(-1, sheet.HotHeaderCol());
    sheet.vAllowAutoSort(1, 1, 0);
    MouseMove(Grid(), header);
    EXPECT_EQ(3, sheet.HotHeaderCol());
    EXPECT_TRUE(sheet.LeaveTracked());
    MouseMove(Grid(), CellCentre(sheet, 3, 2));
    EXPECT_EQ(-1, sheet.HotHeaderCol());
    MouseMove(Grid(), header);
    ::SendMessageA(Grid(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(-1, sheet.HotHeaderCol());
    EXPECT_FALSE(sheet.LeaveTracked());
    // The next move asks for the leave notice again.
    MouseMove(Grid(), header);
    EXPECT_TRUE(sheet.LeaveTracked());
}

namespace {
struct TestCommand {
    WPARAM command;
    LPARAM argument;
    LRESULT result;
    long cursorCol, cursorRow;   // afterwards
    const char* notices;
};

const TestCommand kTestCommands[] = {
    {0, 0, 99, 1, 1, ""},
    {1, 0, 5, 1, 1, ""},
    {2, 0, kRows, 1, 1, ""},
    {3, 0, 1, 1, 1, ""},
    {4, 0, 1, 1, 1, ""},
    {9, 4, 0, 4, 1, "CHANGING CHANGED MOVED"},
    {10, 6, 0, 1, 6, "CHANGING CHANGED MOVED"},
    {12, 0, 0, 1, 1, "DBLCLICKED"},
    {7, 1, 0, 1, 1, "SORTED"},
    {15, 0, 0, 1, 1, ""},
};

class TestCommands : public HeaderClick, public ::testing::WithParamInterface<TestCommand> {};
}

TEST_P(TestCommands, ResultCursorAndNotices)
{
    const TestCommand& c = GetParam();
    EXPECT_EQ(c.result, Test(c.command, c.argument));
    EXPECT_EQ(c.cursorCol, sheet.lGetCursorCol());
    EXPECT_EQ(c.cursorRow, sheet.lGetCursorRow());
    EXPECT_EQ(c.notices, Recorder().Names());
}

INSTANTIATE_TEST_SUITE_P(Commands, TestCommands, ::testing::ValuesIn(kTestCommands),
                         [](const ::testing::TestParamInfo<TestCommand>& info) {
                             return "Command" + std::to_string(info.param.command);
                         });

TEST_F(HeaderClick, TestCommandsSortAndReportTheCursorCell)
{
    Test(8, 1);
    EXPECT_EQ(Sorted(false), Column1());
    EXPECT_EQ(1, sheet.lGetDepressedCol());
    EXPECT_EQ(0, sheet.bGetLastSortAscending());
    std::vector<InputNote> sorted = Recorder().Of(WM_SS_SORTED);
    ASSERT_EQ(1u, sorted.size());
    EXPECT_EQ(1, sorted[0].lParam);
    Test(10, 3);
    Recorder().Clear();
    Test(12, 0);
    std::vector<InputNote> doubles = Recorder().Of(WM_SS_DBLCLICKED);
    ASSERT_EQ(1u, doubles.size());
    EXPECT_EQ(1, doubles[0].cell.lCol);
    EXPECT_EQ(3, doubles[0].cell.lRow);
    EXPECT_EQ(0, doubles[0].cell.lX);
    EXPECT_EQ(0, doubles[0].cell.lKeys);
}

TEST_F(HeaderClick, TestCommandPostsTheCursorCellsButton)
{
    sheet.vSetPushButton(1, 1, 31, 1, NULL, 2, 2, 0);
    Test(13, 0);
    std::vector<InputNote> buttons = Recorder().Of(WM_SS_BUTTON);
    ASSERT_EQ(1u, buttons.size());
    EXPECT_EQ(31, buttons[0].lParam);
    sheet.vEnablePushButton(1, 1, 0);
    Recorder().Clear();
    Test(13, 0);
    EXPECT_TRUE(Recorder().Of(WM_SS_BUTTON).empty());
}

// Arguments outside the grid, as any window could send them, change nothing.
TEST_F(HeaderClick, TestCommandsIgnoreColumnsAndRowsOutsideTheGrid)
{
    for (WPARAM command : {5, 6, 7, 8})
        for (LPARAM argument : {-1L, 6L, 1000000L}) {
            if (command == 6 && argument == 6)
                continue;
            EXPECT_EQ(0, Test(command, argument)) << command << " " << argument;
        }
    EXPECT_EQ(std::vector<long>(kValues, kValues + kRows), Column1());
    EXPECT_EQ(-1, sheet.lGetDepressedCol());
    EXPECT_TRUE(Recorder().Of(WM_SS_SORTED).empty());
}

namespace {
std::string ClipboardText()
{
    std::string text;
    if (!::OpenClipboard(NULL))
        return "<no clipboard>";
    HANDLE data = ::GetClipboardData(CF_TEXT);
    if (data) {
        text = (const char*)::GlobalLock(data);
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

void SetClipboardText(const char* text)
{
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
    strcpy((char*)::GlobalLock(block), text);
    ::GlobalUnlock(block);
    ::SetClipboardData(CF_TEXT, block);
    ::CloseClipboard();
}
}

TEST_F(HeaderClick, TestCommandsCopyHeadersAndTheCursorCell)
{
    sheet.vSetStringData(2, 0, "Name");
    sheet.vSetStringData(0, 3, "Dritte");
    Test(5, 2);
    EXPECT_EQ("Name", ClipboardText());
    Test(6, 3);
    EXPECT_EQ("Dritte", ClipboardText());
    Test(9, 2);
    Test(10, 4);
    Test(11, 0);
    EXPECT_EQ("G", ClipboardText());
}

namespace {
struct PasteCase {
    const char* name;
    const char* clipboard;
    const char* before;   // the cell's text before (as the grid shows it)
    const char* after;
    bool readOnly;        // the cell is not editable
};

// Column 3 string, 4 long, 5 double with 2 decimals; dates and lists in their own grid.
const PasteCase kPasteCases[] = {
    {"TextAsItStands", "M\xFCller & S\xF6hne", "", "M\xFCller & S\xF6hne"},
    {"LongDecimal", "1234", "", "1234"},
    {"DoubleGerman", "1.234,56", "", "1.234,56"},
    {"DateDayMonthYear", "24.12.2026", "", "24.12.2026"},
    {"ListByLabelText", "Zwei", "Eins", "Zwei"},
    {"ListUnknownTextLeavesCell", "Vier", "Eins", "Eins"},
    // A date the editor would not take either: the cell keeps its value.
    {"DateOtherSeparatorLeavesCell", "24/12/2026", "01.02.2026", "01.02.2026"},
    {"DateImpossibleLeavesCell", "45.13.2026", "01.02.2026", "01.02.2026"},
    {"DateEmptyLeavesCell", "", "01.02.2026", "01.02.2026"},
    // What the type cannot hold leaves the cell as it was.
    {"DateDayTheMonthHasNotLeavesCell", "31.02.2024", "01.02.2026", "01.02.2026"},
    {"DateFiveDigitYearLeavesCell", "01.01.99999", "01.02.2026", "01.02.2026"},
    {"DateLeapDay", "29.02.2024", "01.02.2026", "29.02.2024"},
    {"LongTooLargeLeavesCell", "4294967297", "", ""},
    {"LongBelowTheLeastLeavesCell", "-2147483649", "", ""},
    {"LongLeast", "-2147483648", "", "-2147483648"},
    // A text that is no amount, and cells the user could not edit, keep their values.
    {"DoubleWordLeavesCell", "Betrag", "7,25", "7,25"},
    {"DoubleEmptyLeavesCell", "", "7,25", "7,25"},
    {"DoubleReadOnlyLeavesCell", "9,99", "7,25", "7,25", true},
    {"TextReadOnlyLeavesCell", "neu", "Alt", "Alt", true},
    {"LongReadOnlyLeavesCell", "12", "", "", true},
};

class PasteCommand : public HeaderClick, public ::testing::WithParamInterface<PasteCase> {};
}

TEST_P(PasteCommand, CursorCellTakesTheClipboardByItsType)
{
    const PasteCase& c = GetParam();
    std::string name = c.name;
    long col = 3;
    if (name.find("Long") == 0) {
        col = 4;
        sheet.vSetLongFormat(4, -2, SS_ALIGN_RIGHT);
    } else if (name.find("Double") == 0) {
        col = 5;
        sheet.vSetDoubleFormat(5, -2, 2, SS_ALIGN_RIGHT);
        if (*c.before)
            sheet.vSetDoubleData(5, 2, 7.25);
    } else if (name.find("Date") == 0) {
        sheet.vSetCDateFormat(3, -2, QV_DATE_FULLYEAR, SS_ALIGN_LEFT);
        sheet.vSetCDateData(3, 2, CDate(1, 2, 2026));
    } else if (name.find("List") == 0) {
        short list = sheet.iNewLabelList(0);
        sheet.vAddLabelToList(list, "Eins", 1);
        sheet.vAddLabelToList(list, "Zwei", 2);
        sheet.vSetListFormat(3, -2, list, SS_ALIGN_LEFT);
        sheet.vSetListData(3, 2, 1);
    } else {
        sheet.vSetStringData(3, 2, c.before);
    }
    if (std::string(c.before).empty())
        sheet.vSetMissing(col, 2);
    sheet.vAllowEdit(col, 2, c.readOnly ? 0 : 1);
    sheet.vMoveCursor(col, 2, 0, 0, 1);
    SetClipboardText(c.clipboard);
    CString before;
    sheet.bGetCellText(col, 2, before);
    EXPECT_EQ(CString(c.before), before);
    Test(14, 0);
    CString after;
    sheet.bGetCellText(col, 2, after);
    EXPECT_EQ(CString(c.after), after);
}

INSTANTIATE_TEST_SUITE_P(Paste, PasteCommand, ::testing::ValuesIn(kPasteCases),
                         [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// A date copied in the grid's standard form (two-digit year) and pasted into the next row lands
// in the year it showed, not in the year 24; a text without a year is read as the editor reads
// it, in this year.
TEST_F(HeaderClick, PastedDateIsReadAsTheEditorReadsIt)
{
    sheet.vSetCDateFormat(3, -2, 0, SS_ALIGN_LEFT);
    sheet.vSetCDateData(3, 1, CDate(1, 3, 2024));
    Test(9, 3);
    Test(10, 1);
    Test(11, 0);
    ASSERT_EQ("01.03.24", ClipboardText());
    Test(10, 2);
    Test(14, 0);
    CDate pasted;
    ASSERT_TRUE(sheet.bGetCDateData(3, 2, pasted));
    short century = (short)(CDate::AktDatum().m_uiJahr / 100 * 100);
    EXPECT_EQ(1, pasted.m_bTag);
    EXPECT_EQ(3, pasted.m_bMonat);
    EXPECT_EQ(century + 24, pasted.m_uiJahr);

    SetClipboardText("24.1\r\n");
    Test(14, 0);
    ASSERT_TRUE(sheet.bGetCDateData(3, 2, pasted));
    EXPECT_EQ(24, pasted.m_bTag);
    EXPECT_EQ(1, pasted.m_bMonat);
    EXPECT_EQ(CDate::AktDatum().m_uiJahr, pasted.m_uiJahr);
}
