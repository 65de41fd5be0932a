// Rows filled from records: cells by type, the no-value markers, the sum bar's totals, and
// inserting, updating and deleting rows by their row value.
#include "VarSheetHost.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorFloatEdit.h"
#include <algorithm>

namespace {

// The host of a paging sheet: its list holds row values, first 1001 to 2000; a row shows the
// record of its value % 5.
CTestVarSheet* g_pagingSheet = NULL;
const std::vector<TestRecord>* g_pagingRecords = NULL;
std::vector<long> g_pagingValues;
long FillPaging(CQorSheet*, long first, long last)
{
    long end = std::min(last, (long)g_pagingValues.size());
    for (long row = first; row <= end; ++row) {
        long value = g_pagingValues[row - 1];
        g_pagingSheet->FillRow(row, value, 0, (void*)&(*g_pagingRecords)[value % 5], sizeof(TestRecord), NULL);
    }
    return end < first ? 0 : end;
}

// The host's list holds count values from 1001 on; total -1 leaves the total to be found.
void StartPaging(CTestVarSheet& sheet, const std::vector<TestRecord>& records, long count = 1000, long total = 1000)
{
    g_pagingSheet = &sheet;
    g_pagingRecords = &records;
    g_pagingValues.clear();
    for (long value = 1001; value <= 1000 + count; ++value)
        g_pagingValues.push_back(value);
    sheet.vSetCallbackMode(FillPaging, total);
}

// The host takes the row out of its list, then has the sheet delete it.
short HostDeletes(CTestVarSheet& sheet, long row, int select)
{
    long value = g_pagingValues[row - 1];
    g_pagingValues.erase(g_pagingValues.begin() + (row - 1));
    return sheet.DeleteRow(value, select);
}

// Shift held over two Down keys, as the keyboard delivers them to the sheet.
void ShiftDownTwice(CTestVarSheet& sheet)
{
    BYTE keys[256] = {};
    keys[VK_SHIFT] = 0x80;
    ::SetKeyboardState(keys);
    sheet.SendMessage(WM_KEYDOWN, VK_SHIFT, 1);
    sheet.SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    sheet.SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    sheet.SendMessage(WM_KEYUP, VK_SHIFT, 0xC0000001);
    keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
}

} // namespace

TEST_F(VarSheetTest, FillRowSetsEveryTypeAndLeavesNoValueMarkersEmpty)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    ShowEveryColumn(sheet);
    HBITMAP bitmap = ::CreateBitmap(8, 8, 1, 1, NULL);
    m_records[0].bild = bitmap;
    Fill(sheet, m_records);
    struct Case {
        long row;
        long definition;
        const char* text;
    } cases[] = {
        {1, DEF_NAME, "M\xfcller"},       {1, DEF_ORT, "Bonn"},           {1, DEF_MENGE, "12"},
        {1, DEF_BETRAG, "100,50"},        {1, DEF_DATUM, "05.03.2024"},   {1, DEF_KONTO, "4711"},
        {1, DEF_ERLEDIGT, "ja"},          {1, DEF_NOTIZ, "zu M\xfcller"}, {1, DEF_NR, "4711"},
        {2, DEF_MENGE, "<missing>"},      {2, DEF_DATUM, "<missing>"},    {2, DEF_KONTO, "div."},
        {2, DEF_ERLEDIGT, "nein"},        {4, DEF_MENGE, "<missing>"},    {4, DEF_BETRAG, "<missing>"},
        {4, DEF_DATUM, "31.01.2025"},     {3, DEF_KONTO, "<missing>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, Text(sheet, c.definition + 1, c.row)) << c.row << "/" << c.definition;
    for (long row = 1; row <= 5; ++row)
        EXPECT_EQ(99 + row, sheet.lGetRowUserData(row));
    // The record's bitmap as a push button with the definition's id; none on the others.
    HBITMAP shown = NULL;
    EXPECT_TRUE(sheet.bGetCellBitmap(DEF_BILD + 1, 1, shown));
    EXPECT_EQ(bitmap, shown);
    EXPECT_FALSE(sheet.bGetCellBitmap(DEF_BILD + 1, 2, shown));
    ::DeleteObject(bitmap);
}

TEST_F(VarSheetTest, ARowBitmapGivenToFillRowIsShownWithoutButton)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    ShowEveryColumn(sheet);
    HBITMAP rowBitmap = ::CreateBitmap(8, 8, 1, 1, NULL);
    sheet.vSetMaxRow(1);
    ASSERT_EQ(0, sheet.FillRow(1, 5, 0, &m_records[1], sizeof(TestRecord), rowBitmap));
    HBITMAP shown = NULL;
    EXPECT_TRUE(sheet.bGetCellBitmap(DEF_BILD + 1, 1, shown));
    EXPECT_EQ(rowBitmap, shown);
    ::DeleteObject(rowBitmap);
}

TEST_F(VarSheetTest, SumBarTotalsLeaveOutMissingValues)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    ShowEveryColumn(sheet);
    sheet.ApplyColumnChoice();
    ASSERT_TRUE(m_frame->m_sums.GetField(DEF_MENGE) != NULL);
    ASSERT_TRUE(m_frame->m_sums.GetField(DEF_BETRAG) != NULL);
    EXPECT_TRUE(m_frame->m_sums.GetField(DEF_NAME) == NULL);
    Fill(sheet, m_records);
    EXPECT_DOUBLE_EQ(12 + 3 + 7, SumOf(DEF_MENGE));
    EXPECT_DOUBLE_EQ(100.5 + 5.0 + 12.0 + 11.99, SumOf(DEF_BETRAG));
}

TEST_F(VarSheetTest, SumFieldsStandUnderTheirColumns)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    CQorFloatEdit* field = m_frame->m_sums.GetField(DEF_BETRAG);
    ASSERT_TRUE(field != NULL);
    CRect rect;
    field->GetWindowRect(&rect);
    m_frame->m_sums.ScreenToClient(&rect);
    long x = sheet.iGetColWidthInPixels(0) + sheet.iGetColWidthInPixels(1);
    EXPECT_EQ(x + 4, rect.left);
    EXPECT_EQ(x + sheet.iGetColWidthInPixels(2) + 1, rect.right);
}

TEST_F(VarSheetTest, RowAboveTheLimitIsRefusedWithAMessage)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    MessageBoxCatcher catcher(IDOK);
    EXPECT_EQ(-1, sheet.FillRow(32768, 1, 0, &m_records[0], sizeof(TestRecord), NULL));
    ASSERT_EQ(1u, catcher.Count());
    EXPECT_EQ("\n\nDie maximale Zeilenanzahl wurde erreicht!", catcher.Last().text);
}

TEST_F(VarSheetTest, ARowInsertedBeyondTheLimitLeavesNoEmptyRowBehind)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    sheet.vSetMaxRow(32767);
    MessageBoxCatcher catcher(IDOK);
    EXPECT_EQ(-1, sheet.InsertRow(1, 1, &m_records[0], sizeof(TestRecord)));
    EXPECT_EQ(1u, catcher.Count());
    EXPECT_EQ(32767, sheet.lGetMaxRow());
}

TEST_F(VarSheetTest, InsertUpdateAndDeleteFollowTheSortAndSelectTheRow)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    sheet.vSetMaxRow(0);
    for (size_t i = 0; i < m_records.size(); ++i)
        ASSERT_EQ(0, sheet.InsertRow(100 + (long)i, 0, &m_records[i], sizeof(TestRecord)));
    ASSERT_EQ(5, sheet.lGetMaxRow());
    sheet.Sortieren(1);   // by name
    EXPECT_EQ("Adler", Text(sheet, 1, 1));
    EXPECT_EQ("Zander", Text(sheet, 1, 5));

    // A new record lands by its name and is selected there.
    TestRecord neu = {"Berger", "Trier", 1, 40.0, 0, 1, 0, NULL};
    ASSERT_EQ(0, sheet.InsertRow(200, 1, &neu, sizeof neu));
    EXPECT_EQ("Berger", Text(sheet, 1, 2));
    EXPECT_EQ(2, sheet.lGetCurSel());
    EXPECT_DOUBLE_EQ(100.5 + 5.0 + 12.0 + 11.99 + 40.0, SumOf(DEF_BETRAG));

    // Renamed, it moves to the end and stays selected; its old amount leaves the total.
    neu.name = "Zorn";
    neu.betrag = 1.0;
    ASSERT_EQ(0, sheet.UpdateRow(200, 1, &neu, sizeof neu));
    EXPECT_EQ("Zorn", Text(sheet, 1, 6));
    EXPECT_EQ(6, sheet.lGetCurSel());
    EXPECT_DOUBLE_EQ(100.5 + 5.0 + 12.0 + 11.99 + 1.0, SumOf(DEF_BETRAG));
    EXPECT_EQ(-1, sheet.UpdateRow(999, 1, &neu, sizeof neu));

    // Deleting the last row selects the new last row.
    ASSERT_EQ(0, sheet.DeleteRow(200, 1));
    EXPECT_EQ(5, sheet.lGetMaxRow());
    EXPECT_EQ(5, sheet.lGetCurSel());
    EXPECT_DOUBLE_EQ(100.5 + 5.0 + 12.0 + 11.99, SumOf(DEF_BETRAG));
    // Deleting a middle row selects the row that took its place.
    long adler = sheet.SelectItemData(101, 0);
    ASSERT_EQ(1, adler);
    ASSERT_EQ(0, sheet.DeleteRow(101, 1));
    EXPECT_EQ(1, sheet.lGetCurSel());
    EXPECT_EQ(4, sheet.lGetMaxRow());
    EXPECT_EQ(-1, sheet.DeleteRow(101, 1));
    EXPECT_DOUBLE_EQ(100.5 + 12.0 + 11.99, SumOf(DEF_BETRAG));
}

TEST_F(VarSheetTest, AnUpdatedRowWhoseAmountGetVarRefusesKeepsItInTheTotal)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    ShowEveryColumn(sheet);
    sheet.ApplyColumnChoice();
    Fill(sheet, m_records);
    double total = SumOf(DEF_BETRAG);
    sheet.m_lRefused = DEF_BETRAG;
    TestRecord neu = m_records[0];
    neu.menge = 30;
    ASSERT_EQ(0, sheet.UpdateRow(100, 0, &neu, sizeof neu));
    long row = sheet.SelectItemData(100, 0);
    EXPECT_EQ("100,50", Text(sheet, DEF_BETRAG + 1, row));
    EXPECT_DOUBLE_EQ(total, SumOf(DEF_BETRAG));
    EXPECT_DOUBLE_EQ(30 + 3 + 7, SumOf(DEF_MENGE));
}

TEST_F(VarSheetTest, SelectItemDataFindsTheFirstRowWithTheValue)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    Fill(sheet, m_records);
    EXPECT_EQ(3, sheet.SelectItemData(102, 0));
    EXPECT_EQ(3, sheet.lGetCurSel());
    EXPECT_EQ(0, sheet.SelectItemData(4242, 0));
    EXPECT_EQ(3, sheet.lGetCurSel());
}

// The host of a paging sheet fills a window of rows at a time: the sum bar's fields take the
// values of every row it filled, as they do for rows filled one by one (the first window of 300
// rows, 60 times each of the five records, and the last one, which a jump to the list's end pages
// in).
TEST_F(VarSheetTest, SumBarTakesTheValuesOfEveryRowAPagingHostFills)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    ShowEveryColumn(sheet);
    sheet.ApplyColumnChoice();
    StartPaging(sheet, m_records);
    EXPECT_DOUBLE_EQ(60 * (12 + 3 + 7), SumOf(DEF_MENGE));
    EXPECT_NEAR(60 * (100.5 + 5.0 + 12.0 + 11.99), SumOf(DEF_BETRAG), 0.005);
    sheet.vScrollToRow(1000);
    EXPECT_EQ(700, sheet.lGetWindowOffset());
    EXPECT_DOUBLE_EQ(120 * (12 + 3 + 7), SumOf(DEF_MENGE));
    EXPECT_NEAR(120 * (100.5 + 5.0 + 12.0 + 11.99), SumOf(DEF_BETRAG), 0.005);
    sheet.vSetCallbackMode(NULL, 0);
}

// In paging mode the row carrying a value is found and selected also when it lies beyond the
// window (or the window was moved away from the list's start).
TEST_F(VarSheetTest, SelectItemDataReachesEveryRowOfAPagingSheet)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    StartPaging(sheet, m_records);
    for (long row : {700L, 250L, 999L, 3L, 650L}) {
        EXPECT_EQ(row, sheet.SelectItemData(1000 + row, 0)) << row;
        EXPECT_EQ(row, sheet.lGetCurSel()) << row;
        EXPECT_EQ(1000 + row, sheet.lGetRowUserData(row)) << row;
    }
    EXPECT_EQ(0, sheet.SelectItemData(5000, 0));
    EXPECT_EQ(650, sheet.lGetCurSel());
    sheet.vSetCallbackMode(NULL, 0);
}

// In paging mode DeleteRow removes the row that carries the value wherever the last search
// left the window (the row at its start, in its middle, at its end, the row found): the host
// has taken the record out of its list, the rows behind it move up, the host's next row fills
// the window's end, the total drops by one, and the row that took its place is selected.
TEST_F(VarSheetTest, DeleteRowInAPagingSheetRemovesTheRowOfTheValue)
{
    const struct {
        long searched;   // the row whose value was searched last
        long deleted;    // from the window's offset; 0 for the row the search found
    } cases[] = {{700, 49}, {700, 157}, {650, 1}, {700, 300}, {250, 0}, {999, 0}, {3, 120}, {1000, 0}};
    for (const auto& c : cases) {
        CTestVarSheet sheet;
        CreateSheet(sheet);
        StartPaging(sheet, m_records);
        ASSERT_EQ(c.searched, sheet.SelectItemData(1000 + c.searched, 0));
        long offset = sheet.lGetWindowOffset();
        long row = c.deleted == 0 ? c.searched : offset + c.deleted;
        std::string name = "gesucht " + std::to_string(c.searched) + ", Fenster ab " + std::to_string(offset) +
                           ", geloescht " + std::to_string(row);
        long value = g_pagingValues[row - 1];
        g_pagingValues.erase(g_pagingValues.begin() + (row - 1));
        ASSERT_EQ(0, sheet.DeleteRow(value, 1)) << name;
        EXPECT_EQ(999, sheet.lGetTotalRows()) << name;
        EXPECT_EQ(300, sheet.lGetMaxRow()) << name;
        EXPECT_EQ(std::min(row, 999L), sheet.lGetCurSel()) << name;
        long first = sheet.lGetWindowOffset() + 1, last = sheet.lGetWindowOffset() + sheet.lGetMaxRow();
        for (long r = first; r <= last; ++r) {
            long held = g_pagingValues[r - 1];
            ASSERT_EQ(held, sheet.lGetRowUserData(r)) << name << ", Zeile " << r;
            ASSERT_EQ(m_records[held % 5].name, Text(sheet, 1, r)) << name << ", Zeile " << r;
        }
        EXPECT_EQ(0, sheet.SelectItemData(value, 0)) << name;
        sheet.vSetCallbackMode(NULL, 0);
    }
}

// The sheet's window holds what the host's list holds at its place, and the total is the
// list's length.
::testing::AssertionResult WindowMatchesList(CTestVarSheet& sheet)
{
    long total = (long)g_pagingValues.size(), offset = sheet.lGetWindowOffset();
    if (sheet.lGetTotalRows() != total)
        return ::testing::AssertionFailure() << "Gesamtzahl " << sheet.lGetTotalRows() << ", Liste " << total;
    if (sheet.lGetMaxRow() != std::min(total, 300L) || offset + sheet.lGetMaxRow() > total)
        return ::testing::AssertionFailure() << "Fenster ab " << offset << " mit " << sheet.lGetMaxRow() << " Zeilen";
    for (long r = offset + 1; r <= offset + sheet.lGetMaxRow(); ++r)
        if (sheet.lGetRowUserData(r) != g_pagingValues[r - 1])
            return ::testing::AssertionFailure() << "Zeile " << r << ": " << sheet.lGetRowUserData(r);
    return ::testing::AssertionSuccess();
}

// A delete without selecting leaves the window, the view and the selected row where they
// were: row 600 stays selected while rows above it go, from the middle of the window up
// to its start.
TEST_F(VarSheetTest, DeleteRowInAPagingSheetKeepsTheViewAndTheSelectedRow)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    StartPaging(sheet, m_records);
    ASSERT_EQ(600, sheet.SelectItemData(1600, 0));
    long base = sheet.lGetBaseRow(), first = sheet.lGetWindowOffset() + 1;
    for (long row = 550; row >= first; --row) {
        ASSERT_EQ(0, HostDeletes(sheet, row, 0)) << row;
        ASSERT_TRUE(WindowMatchesList(sheet)) << row;
        ASSERT_EQ(1600, sheet.lGetRowUserData(sheet.lGetCurSel())) << row;
        ASSERT_EQ(base, sheet.lGetBaseRow()) << row;
    }
}

// The last rows deleted one by one with the window at the list's end: the window takes the
// rows before it in and stays full, down to an empty list; the new last row is selected.
TEST_F(VarSheetTest, DeletingThePagingSheetsLastRowsKeepsItsWindowFull)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    StartPaging(sheet, m_records, 320, 320);
    ASSERT_EQ(320, sheet.SelectItemData(1320, 1));
    for (long row = 320; row >= 1; --row) {
        ASSERT_EQ(0, HostDeletes(sheet, row, 1)) << row;
        ASSERT_TRUE(WindowMatchesList(sheet)) << row;
        if (row > 1) {
            ASSERT_EQ(row - 1, sheet.lGetCurSel()) << row;
            ASSERT_EQ(row - 1, sheet.lGetLastVisibleRow()) << row;
        }
    }
    EXPECT_EQ(0, sheet.lGetMaxRow());
}

// A list whose length the host left open: a delete that makes the host's next row missing
// ends the list with the window, without an empty row at its end.
TEST_F(VarSheetTest, DeleteRowInAPagingSheetOfOpenLengthFindsTheListsEnd)
{
    for (long count : {300L, 450L}) {
        CTestVarSheet sheet;
        CreateSheet(sheet);
        StartPaging(sheet, m_records, count, -1);
        for (long left = count - 1; left >= 290; --left) {
            ASSERT_EQ(0, HostDeletes(sheet, 11, 1)) << count << ", " << left;
            if (left < 300) {
                ASSERT_TRUE(WindowMatchesList(sheet)) << count << ", " << left;
            }
        }
        EXPECT_EQ(Text(sheet, 1, 290), m_records[g_pagingValues[289] % 5].name);
    }
}

// Zebra stripes in a paging sheet: the rows paged in forward and back and the rows moved up
// by a delete keep alternating, each row with the stripe of its number in the list.
TEST_F(VarSheetTest, ZebraStripesOfAPagingSheetFollowTheRowsNumbers)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    const COLORREF a = RGB(255, 255, 255), b = RGB(200, 230, 200);
    sheet.vSetZebraColors(a, RGB(0, 0, 0), b, RGB(0, 0, 0));
    StartPaging(sheet, m_records, 500, 500);
    const struct {
        long select;   // the value selected first, 0 for none
        long deleted;  // the row deleted then, 0 for none
    } steps[] = {{0, 0}, {1400, 0}, {0, 350}, {0, 400}, {0, 440}, {1010, 0}, {0, 12}, {1480, 0}, {0, 480}};
    for (const auto& step : steps) {
        if (step.select != 0) {
            ASSERT_GT(sheet.SelectItemData(step.select, 0), 0) << step.select;
        }
        if (step.deleted != 0) {
            ASSERT_EQ(0, HostDeletes(sheet, step.deleted, 0)) << step.deleted;
        }
        long first = sheet.lGetWindowOffset() + 1, last = sheet.lGetWindowOffset() + sheet.lGetMaxRow();
        for (long r = first; r <= last; ++r) {
            COLORREF back = 0, text = 0;
            sheet.vGetColor(1, r, &back, &text);
            ASSERT_EQ(r % 2 == 1 ? a : b, back) << step.select << "/" << step.deleted << ", Zeile " << r;
        }
    }
}

namespace {

// The marked rows of the whole list as each row answers, checked against the count and the
// list of marked rows the sheet gives.
::testing::AssertionResult MarksAre(CTestVarSheet& sheet, const std::vector<long>& expected)
{
    std::vector<long> answered;
    for (long row = 1; row <= sheet.lGetTotalRows(); ++row)
        if (sheet.bGetSel(row))
            answered.push_back(row);
    std::vector<long> items(std::max(sheet.lGetSelCount(), 0L));
    sheet.vGetSelItems(items.data());
    if (answered != expected || items != expected) {
        auto text = [](const std::vector<long>& rows) {
            std::string all;
            for (long row : rows)
                all += " " + std::to_string(row);
            return all;
        };
        return ::testing::AssertionFailure() << "bGetSel:" << text(answered) << ", vGetSelItems:" << text(items)
                                             << ", erwartet:" << text(expected);
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// Marks in and around the paging window when a row of the window is deleted: the row that moves
// up into the window's end, or that comes in at its start when the window ends with the list,
// brings its mark along; the marks of the rows after the deleted one follow their rows, and
// every mark stays when the window pages away and back.
TEST_F(VarSheetTest, DeleteRowInAPagingSheetKeepsTheMarksWithTheirRows)
{
    const struct {
        long window;                  // the row the window is paged to: 600 gives 451..750
        std::vector<long> marked;
        long deleted;
        std::vector<long> expected;
    } cases[] = {
        {600, {100, 500, 751, 900}, 500, {100, 750, 899}},
        {600, {100, 450, 600, 751}, 460, {100, 450, 599, 750}},
        {1000, {650, 700, 800, 1000}, 800, {650, 700, 999}},
        {1000, {699, 700, 701, 1000}, 900, {699, 700, 701, 999}},
    };
    for (const auto& c : cases) {
        std::string name = "Fenster bei " + std::to_string(c.window) + ", geloescht " + std::to_string(c.deleted);
        CTestVarSheet sheet;
        CreateSheet(sheet);
        StartPaging(sheet, m_records);
        sheet.vSetSel(-1, 0);
        for (long row : c.marked)
            sheet.vSetSel(row, 1);
        sheet.lCalcIndex(0, c.window);
        ASSERT_TRUE(MarksAre(sheet, c.marked)) << name;
        ASSERT_EQ(0, HostDeletes(sheet, c.deleted, 0)) << name;
        ASSERT_TRUE(WindowMatchesList(sheet)) << name;
        EXPECT_TRUE(MarksAre(sheet, c.expected)) << name;
        sheet.lCalcIndex(0, 1);
        EXPECT_TRUE(MarksAre(sheet, c.expected)) << name << ", zum Anfang geblaettert";
        sheet.lCalcIndex(0, sheet.lGetTotalRows());
        EXPECT_TRUE(MarksAre(sheet, c.expected)) << name << ", zum Ende geblaettert";
    }
}

// A host that has the sheet delete a row outside the window before it takes the record out of
// its list: the search pages the window to the row, and the view goes back to the rows it showed.
TEST_F(VarSheetTest, DeleteRowOutsideThePagingWindowKeepsTheView)
{
    for (long deleted : {100L, 20L, 900L}) {
        CTestVarSheet sheet;
        CreateSheet(sheet);
        StartPaging(sheet, m_records);
        sheet.vScrollToRow(600);
        ASSERT_EQ(600, sheet.lGetBaseRow());
        long value = g_pagingValues[deleted - 1];
        ASSERT_EQ(0, sheet.DeleteRow(value, 0)) << deleted;
        g_pagingValues.erase(g_pagingValues.begin() + (deleted - 1));
        EXPECT_EQ(600, sheet.lGetBaseRow()) << deleted;
        EXPECT_EQ(999, sheet.lGetTotalRows()) << deleted;
    }
}

// The host takes a record outside the window out of its list before it has the sheet delete it:
// the sheet finds no row with the value, and the selected record keeps the cursor and its mark,
// above the window's rows moving up as below them staying.
TEST_F(VarSheetTest, ARecordTheHostTookOutsideThePagingWindowLeavesTheCursorOnItsRecord)
{
    const struct {
        long deleted;
        long cursor;   // the selected record's row afterwards
    } cases[] = {{100, 599}, {250, 599}, {1, 599}, {900, 600}};
    for (const auto& c : cases) {
        CTestVarSheet sheet;
        CreateSheet(sheet);
        StartPaging(sheet, m_records);
        ASSERT_EQ(600, sheet.SelectItemData(1600, 0));
        ASSERT_EQ(-1, HostDeletes(sheet, c.deleted, 0)) << c.deleted;
        EXPECT_TRUE(WindowMatchesList(sheet)) << c.deleted;
        EXPECT_EQ(c.cursor, sheet.lGetCurSel()) << c.deleted;
        EXPECT_EQ(1600, sheet.lGetRowUserData(sheet.lGetCurSel())) << c.deleted;
        EXPECT_TRUE(MarksAre(sheet, {c.cursor})) << c.deleted;
    }
}

// A Shift range started before a delete at the list's end, which takes the row before the
// window in: the range still runs from the row it started on.
TEST_F(VarSheetTest, AShiftRangeAfterADeleteAtThePagingListsEndStartsAtItsRow)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    sheet.vSetMultiSelect(0x04);
    StartPaging(sheet, m_records);
    ASSERT_EQ(990, sheet.SelectItemData(1990, 0));
    ASSERT_EQ(0, HostDeletes(sheet, 995, 0));
    ASSERT_EQ(699, sheet.lGetWindowOffset());
    ShiftDownTwice(sheet);
    EXPECT_EQ(992, sheet.lGetCursorRow());
    EXPECT_TRUE(MarksAre(sheet, {990, 991, 992}));
}

// A Shift range started on record 1600 before the host deletes a record above it, in the window
// or above it: the range still runs from record 1600.
TEST_F(VarSheetTest, AShiftRangeAfterADeleteAboveItStartsAtItsRecord)
{
    for (long deleted : {100L, 500L}) {
        CTestVarSheet sheet;
        CreateSheet(sheet);
        sheet.vSetMultiSelect(0x04);
        StartPaging(sheet, m_records);
        ASSERT_EQ(600, sheet.SelectItemData(1600, 0));
        ASSERT_LT(100, sheet.lGetWindowOffset());
        ASSERT_GT(500, sheet.lGetWindowOffset());
        HostDeletes(sheet, deleted, 0);
        ASSERT_TRUE(WindowMatchesList(sheet)) << deleted;
        ASSERT_EQ(599, sheet.lGetCursorRow()) << deleted;
        ShiftDownTwice(sheet);
        EXPECT_EQ(601, sheet.lGetCursorRow()) << deleted;
        EXPECT_TRUE(MarksAre(sheet, {599, 600, 601})) << deleted;
        EXPECT_EQ(1600, sheet.lGetRowUserData(599)) << deleted;
    }
}

// Row values no row carries, negative or 0, delete nothing and leave the rows, the window and
// the selected row where they were, in a plain and in a paging sheet.
TEST_F(VarSheetTest, DeleteRowOfAValueNoRowCarriesChangesNothing)
{
    for (bool paging : {false, true}) {
        CTestVarSheet sheet;
        CreateSheet(sheet);
        if (paging)
            StartPaging(sheet, m_records);
        else
            Fill(sheet, m_records);
        long selected = paging ? 1600 : 102;
        long row = sheet.SelectItemData(selected, 0), rows = sheet.lGetMaxRow(), offset = sheet.lGetWindowOffset();
        for (long value : {-1L, 0L, -1600L, 99999L}) {
            std::string name = (paging ? "Paging, Wert " : "Wert ") + std::to_string(value);
            EXPECT_EQ(-1, sheet.DeleteRow(value, 1)) << name;
            EXPECT_EQ(rows, sheet.lGetMaxRow()) << name;
            EXPECT_EQ(offset, sheet.lGetWindowOffset()) << name;
            EXPECT_EQ(row, sheet.lGetCurSel()) << name;
            EXPECT_EQ(selected, sheet.lGetRowUserData(row)) << name;
            if (paging) {
                EXPECT_TRUE(WindowMatchesList(sheet)) << name;
            }
        }
    }
}
