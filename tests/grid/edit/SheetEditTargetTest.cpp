// What the user types and clicks goes into the cell meant: a value typed while the host moves
// rows, the change notice after the rows moved, clicks on cells of a grid without click
// selection, and values the masked edits would silently replace.
#include <algorithm>
#include <functional>
#include "EditHost.h"
#include "MessageBoxCatcher.h"
#include "grid/edit/LabelListBox.h"

namespace {
// The mouse as the system delivers it to a child window: WM_MOUSEACTIVATE, then the button
// messages; what they post reaches the queue behind them.
void Press(HWND grid, CPoint point, UINT down = WM_LBUTTONDOWN)
{
    LPARAM at = MAKELPARAM(point.x, point.y);
    ::SendMessageA(grid, WM_MOUSEACTIVATE, (WPARAM)::GetAncestor(grid, GA_ROOT), MAKELPARAM(HTCLIENT, down));
    ::SendMessageA(grid, down, MK_LBUTTON, at);
    ::SendMessageA(grid, WM_LBUTTONUP, 0, at);
}

void DoubleClickAt(HWND grid, CPoint point)
{
    Press(grid, point);
    Press(grid, point, WM_LBUTTONDBLCLK);
    Pump();
}

// The drop-down button at the right edge of a list cell.
CPoint DropDownOf(CQorSheet& sheet, long col, long row)
{
    CRect rect;
    sheet.vGetCellRect(col, row, rect);
    return CPoint(rect.right - 4, rect.CenterPoint().y);
}

CPoint CentreOf(CQorSheet& sheet, long col, long row)
{
    CRect rect;
    sheet.vGetCellRect(col, row, rect);
    return rect.CenterPoint();
}

// Each row is a record: its user value and the text "Satz n" carry its number n; the long
// column falls from 60 to 10, so that sorting by it reverses the rows.
class RecordGrid : public EditGrid {
protected:
    void Fill()
    {
        sheet.vSetMaxRow(kRows);
        for (long row = 1; row <= kRows; ++row) {
            sheet.vSetStringData(kColText, row, CString("Satz ") + (char)('0' + row));
            sheet.vSetLongData(kColLong, row, 70 - 10 * row);
            sheet.vSetRowUserData(row, row);
        }
        sheet.vAllowEdit(-2, -2, 1);
        ClearNotes();
    }
    long RowOfRecord(long record)
    {
        for (long row = 1; row <= sheet.lGetMaxRow(); ++row)
            if (sheet.lGetRowUserData(row) == record)
                return row;
        return 0;
    }
    // The user corrects the number the format message kept open as it was typed, -2147483648,
    // to -2147483647.
    void CorrectKeptNumber()
    {
        ASSERT_TRUE(Editor() != NULL);
        EXPECT_EQ("-2147483648", EditorText()) << "the editor shows what was typed";
        Key(VK_END);
        Key(VK_BACK);
        TypeKeys("7");
    }
    // Return confirms an editor still open; the change notices as they arrived.
    std::vector<EditNote> ConfirmedChanges()
    {
        if (Editor() != NULL)
            Key(VK_RETURN);
        EXPECT_EQ(NULL, Editor());
        return NotesOf(WM_SS_CELLCHANGE);
    }
    long CountOfText(const std::string& text)
    {
        long count = 0;
        for (long row = 1; row <= sheet.lGetMaxRow(); ++row)
            count += CellText(kColText, row) == text ? 1 : 0;
        return count;
    }
};

struct HostMove {
    const char* name;
    std::function<void(CQorSheet&)> act;
};
}

// The user types into record 3's text cell, the rows move before Return: the value goes into
// record 3 wherever it went, and the change notice, read when it arrives, names its row (0
// when the host deleted the record).
TEST_F(RecordGrid, AValueTypedWhileRowsMoveGoesIntoItsRecordAndTheNoticeNamesItsRow)
{
    const HostMove moves[] = {
        {"InsertAbove", [](CQorSheet& s) { s.vInsertRows(1, 1); }},
        {"InsertBelow", [](CQorSheet& s) { s.vInsertRows(5, 1); }},
        {"HostSorts", [](CQorSheet& s) { s.vSortRows(kColLong, 1); }},
        {"HeaderClickSorts",
         [](CQorSheet& s) {
             s.vAllowAutoSort(1, 1, 0);
             Press(s.m_hWnd, CentreOf(s, kColLong, 0));
         }},
        {"DeleteAbove", [](CQorSheet& s) { s.vDeleteRows(1, 1); }},
        {"DeleteTheRecord", [](CQorSheet& s) { s.vDeleteRows(3, 1); }},
    };
    for (const HostMove& move : moves) {
        SCOPED_TRACE(move.name);
        sheet.vAllowAutoSort(0, 1, 0);
        Fill();
        sheet.vMoveCursor(kColText, 3, 0, 0, 1);
        TypeKeys("neu");
        ASSERT_EQ("neu", EditorText());
        move.act(sheet);
        std::vector<EditNote> changes = ConfirmedChanges();
        ASSERT_EQ(1u, changes.size());
        long row = RowOfRecord(3);
        EXPECT_EQ(row, changes[0].cell.lRow);
        EXPECT_EQ(kColText, changes[0].cell.lCol);
        EXPECT_EQ(row > 0 ? 1 : 0, CountOfText("neu"));
        if (row > 0) {
            EXPECT_EQ("neu", CellText(kColText, row));
        }
    }
}

// The user types a number into record 3, the host inserts or deletes columns before Return:
// the number stays in its column wherever that went, and the change notice, read when it
// arrives, names that column (0 when the host deleted it).
namespace {
struct ColumnMove {
    const char* name;
    void (*act)(CQorSheet&);
    long col;   // where the long column is afterwards
};

class ColumnMoveGrid : public RecordGrid, public ::testing::WithParamInterface<ColumnMove> {};
}

TEST_P(ColumnMoveGrid, AValueTypedWhileColumnsMoveKeepsItsColumnAndTheNoticeNamesIt)
{
    Fill();
    sheet.vMoveCursor(kColLong, 3, 0, 0, 1);
    TypeKeys("17");
    GetParam().act(sheet);
    std::vector<EditNote> changes = ConfirmedChanges();
    ASSERT_EQ(1u, changes.size());
    EXPECT_EQ(GetParam().col, changes[0].cell.lCol);
    EXPECT_EQ(3, changes[0].cell.lRow);
    if (GetParam().col > 0) {
        long value = 0;
        EXPECT_EQ(1, sheet.bGetLongData(GetParam().col, 3, value));
        EXPECT_EQ(17, value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    HostMoves, ColumnMoveGrid,
    ::testing::Values(ColumnMove{"InsertBefore", [](CQorSheet& s) { s.vInsertCols(1, 2); }, kColLong + 2},
                      ColumnMove{"InsertAtIt", [](CQorSheet& s) { s.vInsertCols(kColLong, 1); }, kColLong + 1},
                      ColumnMove{"InsertAfter", [](CQorSheet& s) { s.vInsertCols(kColLong + 1, 1); }, kColLong},
                      ColumnMove{"DeleteBefore", [](CQorSheet& s) { s.vDeleteCols(1, 1); }, kColLong - 1},
                      ColumnMove{"DeleteAfter", [](CQorSheet& s) { s.vDeleteCols(kColLong + 1, 1); }, kColLong},
                      ColumnMove{"DeleteIt", [](CQorSheet& s) { s.vDeleteCols(kColLong, 1); }, 0}),
    [](const ::testing::TestParamInfo<ColumnMove>& info) { return std::string(info.param.name); });

// The host inserts a row while the number typed into record 3 cannot be taken: the format
// message keeps the editor open, and what the user then corrects and confirms still goes into
// record 3.
TEST_F(RecordGrid, AnEditorKeptOpenByARefusedValueStaysWithItsRecord)
{
    Fill();
    MessageBoxCatcher boxes(IDOK);
    sheet.vAllowNegative(kColLong, 3, 1);
    sheet.vMoveCursor(kColLong, 3, 0, 0, 1);
    TypeKeys("-2147483648");
    sheet.vInsertRows(1, 1);
    Pump();
    ASSERT_EQ(1u, boxes.Count());
    CorrectKeptNumber();
    Key(VK_RETURN);
    EXPECT_EQ(NULL, Editor());
    long row = RowOfRecord(3), value = 0;
    ASSERT_EQ(4, row);
    EXPECT_EQ(1, sheet.bGetLongData(kColLong, row, value));
    EXPECT_EQ(-2147483647L, value);
    EXPECT_EQ(1, sheet.bGetLongData(kColLong, 3, value));
    EXPECT_EQ(50, value) << "record 2 keeps its number";
    std::vector<EditNote> changes = NotesOf(WM_SS_CELLCHANGE);
    ASSERT_EQ(1u, changes.size());
    EXPECT_EQ(row, changes[0].cell.lRow);
}

namespace {
// A paging list of 400 records: row n holds "Satz n" and the number n, and carries the value n.
long FillRecords(CQorSheet* pSheet, long first, long last)
{
    for (long row = first; row <= last; ++row) {
        pSheet->vSetStringData(kColText, row, ("Satz " + std::to_string(row)).c_str());
        pSheet->vSetLongData(kColLong, row, row);
        pSheet->vSetRowUserData(row, row);
    }
    return last;
}
}

// The user types into row 390 of a paging list whose window ends with the list; a row of the
// list after it goes, and the row before the window comes in at its start. The rows of the list
// keep their numbers: the value closed by the delete and the notice read when it arrives, or the
// value kept open by the format message and corrected and confirmed then, name row 390.
TEST_F(RecordGrid, AnEditorWhileTheWindowGrowsUpAtTheListsEndStaysOnItsRow)
{
    const struct {
        long col;
        const char* typed;
        size_t boxes;
        std::string text;   // the text column's content of row 390 afterwards
        long number;        // the long column's value of row 390 afterwards
    } cases[] = {{kColText, "neu", 0, "neu", 390}, {kColLong, "-2147483648", 1, "Satz 390", -2147483647L}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        MessageBoxCatcher boxes(IDOK);
        sheet.vSetCallbackMode(NULL, 0);
        sheet.vSetCallbackMode(FillRecords, 400);
        sheet.vAllowEdit(-2, -2, 1);
        sheet.vAllowNegative(kColLong, -2, 1);
        sheet.vScrollToRow(388);
        ASSERT_EQ(100, sheet.lGetWindowOffset());
        sheet.vMoveCursor(c.col, 390, 0, 0, 1);
        ClearNotes();
        TypeKeys(c.typed);
        sheet.vDeleteListRow(395);
        Pump();
        ASSERT_EQ(99, sheet.lGetWindowOffset());
        EXPECT_EQ(c.boxes, boxes.Count());
        if (c.boxes)
            CorrectKeptNumber();
        std::vector<EditNote> changes = ConfirmedChanges();
        ASSERT_EQ(1u, changes.size());
        EXPECT_EQ(390, changes[0].cell.lRow);
        EXPECT_EQ(c.col, changes[0].cell.lCol);
        long value = 0;
        EXPECT_EQ(c.text, CellText(kColText, 390));
        EXPECT_EQ(1, sheet.bGetLongData(kColLong, 390, value));
        EXPECT_EQ(c.number, value);
        EXPECT_EQ("Satz 391", CellText(kColText, 391));
        EXPECT_EQ(1, sheet.bGetLongData(kColLong, 391, value));
        EXPECT_EQ(391, value);
    }
}

namespace {
// The host's list of a paging grid: record numbers in the list's order; row n shows the record
// g_hostList[n - 1] as "Satz r" and the number r, and carries the value r.
std::vector<long> g_hostList;
long FillFromHostList(CQorSheet* pSheet, long first, long last)
{
    long end = std::min(last, (long)g_hostList.size());
    for (long row = first; row <= end; ++row) {
        long record = g_hostList[row - 1];
        pSheet->vSetStringData(kColText, row, ("Satz " + std::to_string(record)).c_str());
        pSheet->vSetLongData(kColLong, row, record);
        pSheet->vSetRowUserData(row, record);
    }
    return end < first ? 0 : end;
}

struct ListChange {
    const char* name;
    void (*act)(EditSheet&);
    long rowAfter;   // the row of record 600 afterwards
};

// Record 9000 comes into the list at row 500, and the host tells the grid.
void HostInsertsAt500(EditSheet& s)
{
    g_hostList.insert(g_hostList.begin() + 499, 9000);
    s.vInsertRows(500 - s.lGetWindowOffset(), 1);
    FillFromHostList(&s, 500, 500);
}
}

// The user types into record 600 of a paging list of 1,000 records (the window holds rows
// 451..750) and the host's list changes before Return: a value closed by the change, or kept
// open by the format message and corrected and confirmed then, goes into record 600, and the one
// change notice, read when it arrives, names the row record 600 then has.
TEST_F(RecordGrid, AValueTypedWhileTheHostsPagingListChangesGoesIntoItsRecord)
{
    const ListChange changes[] = {
        {"DeleteInTheWindowAbove",
         [](EditSheet& s) {
             g_hostList.erase(g_hostList.begin() + 499);
             s.vDeleteListRow(500);
         },
         599},
        {"DeleteAboveTheWindow",
         [](EditSheet& s) {
             g_hostList.erase(g_hostList.begin() + 99);
             s.vListRowGoneAbove();
         },
         599},
        {"DeleteBelow",
         [](EditSheet& s) {
             g_hostList.erase(g_hostList.begin() + 699);
             s.vDeleteListRow(700);
         },
         600},
        {"InsertInTheWindowAbove", HostInsertsAt500, 601},
    };
    const struct {
        long col;
        const char* typed;
        const char* text;   // record 600's text afterwards
        long number;        // and its number
    } inputs[] = {{kColText, "neu", "neu", 600}, {kColLong, "-2147483648", "Satz 600", -2147483647L}};
    for (const ListChange& change : changes)
        for (const auto& input : inputs) {
            SCOPED_TRACE(std::string(change.name) + ", " + input.typed);
            MessageBoxCatcher boxes(IDOK);
            g_hostList.clear();
            for (long record = 1; record <= 1000; ++record)
                g_hostList.push_back(record);
            sheet.vSetCallbackMode(NULL, 0);
            sheet.vSetCallbackMode(FillFromHostList, 1000);
            sheet.vAllowEdit(-2, -2, 1);
            sheet.vAllowNegative(kColLong, -2, 1);
            sheet.vScrollToRow(600);
            ASSERT_EQ(450, sheet.lGetWindowOffset());
            sheet.vMoveCursor(input.col, 600, 0, 0, 1);
            ClearNotes();
            TypeKeys(input.typed);
            change.act(sheet);
            Pump();
            // The format message came with the change or comes with Return; the user then
            // corrects the value.
            if (Editor() != NULL && boxes.Count() == 0)
                Key(VK_RETURN);
            if (Editor() != NULL) {
                CorrectKeptNumber();
                Key(VK_RETURN);
            }
            std::vector<EditNote> notices = ConfirmedChanges();
            EXPECT_EQ(input.col == kColLong ? 1u : 0u, boxes.Count());
            ASSERT_EQ(1u, notices.size());
            EXPECT_EQ(change.rowAfter, notices[0].cell.lRow);
            EXPECT_EQ(input.col, notices[0].cell.lCol);
            long row = change.rowAfter, value = 0;
            EXPECT_EQ(600, sheet.lGetRowUserData(row));
            EXPECT_EQ(input.text, CellText(kColText, row));
            EXPECT_EQ(1, sheet.bGetLongData(kColLong, row, value));
            EXPECT_EQ(input.number, value);
            EXPECT_EQ("Satz 601", CellText(kColText, row + 1));
            EXPECT_EQ(1, sheet.bGetLongData(kColLong, row + 1, value));
            EXPECT_EQ(601, value);
            EXPECT_EQ((long)g_hostList.size(), sheet.lGetTotalRows());
        }
}

// Without click selection a press does not move the cursor; the cell the mouse opens is still
// the one edited, and a read-only cell opens nothing.
TEST_F(EditGrid, WithoutClickSelectionTheClickedCellIsEdited)
{
    sheet.vSetClickSelect(0);
    sheet.vAllowEdit(kColList, 5, 0);
    DoubleClickAt(Grid(), CentreOf(sheet, kColText, 4));
    ASSERT_TRUE(Editor() != NULL);
    TypeKeys("x");
    Key(VK_RETURN);
    sheet.vMoveCursor(kColText, 1, 0, 0, 1);
    Press(Grid(), DropDownOf(sheet, kColList, 5));
    Pump();
    EXPECT_EQ(NULL, Editor()) << "a read-only list opens no list";
    Press(Grid(), DropDownOf(sheet, kColList, 4));
    Pump();
    ASSERT_TRUE(dynamic_cast<CLabelListBox*>(Editor()) != NULL);
    Key(VK_DOWN);
    Key(VK_RETURN);
    long value = 0;
    EXPECT_EQ(1, sheet.bGetListData(kColList, 4, value));
    EXPECT_EQ(kGreen, value);
    EXPECT_EQ("Altx", CellText(kColText, 4));
    EXPECT_EQ(1, sheet.bGetListData(kColList, 1, value));
    EXPECT_EQ(kRed, value);
    EXPECT_EQ(1, sheet.bGetListData(kColList, 5, value));
    EXPECT_EQ(kRed, value);
    EXPECT_EQ("Alt", CellText(kColText, 1));
    std::vector<EditNote> changes = NotesOf(WM_SS_CELLCHANGE);
    ASSERT_EQ(2u, changes.size());
    EXPECT_EQ(4, changes[0].cell.lRow);
    EXPECT_EQ(kColText, changes[0].cell.lCol);
    EXPECT_EQ(4, changes[1].cell.lRow);
    EXPECT_EQ(kColList, changes[1].cell.lCol);
}

// A value the masked edit would replace by its limit on leaving gives the format message; the
// editor stays open with what was typed (it showed the limit, 23:59 for 25.00, which the next
// Return took), the cell keeps its value and the host hears of no change, at every Return.
TEST_F(EditGrid, OutOfRangeInputGivesTheFormatMessageAndKeepsTheCell)
{
    const struct {
        long col;
        const char* typed;
    } cases[] = {{kColTime, "25.00"}, {kColTime, "2599"}, {kColLong, "-2147483648"}};
    sheet.vAllowNegative(kColLong, 2, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string before = CellText(c.col, 2);
        sheet.vMoveCursor(c.col, 2, 0, 0, 1);
        ClearNotes();
        MessageBoxCatcher boxes(IDOK);
        TypeKeys(c.typed);
        Key(VK_RETURN);
        for (size_t press = 1; press <= 2; ++press) {
            ASSERT_EQ(press, boxes.Count());
            EXPECT_NE(std::string::npos, boxes.Last().text.find("erwarteten Format"));
            EXPECT_EQ(before, CellText(c.col, 2));
            EXPECT_TRUE(NotesOf(WM_SS_CELLCHANGE).empty());
            ASSERT_TRUE(Editor() != NULL) << "the editor stays open";
            EXPECT_EQ(c.typed, EditorText());
            if (press == 1)
                Key(VK_RETURN);
        }
        Key(VK_ESCAPE);
        EXPECT_EQ(before, CellText(c.col, 2));
    }
}
