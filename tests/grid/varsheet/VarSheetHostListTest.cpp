// A paging configurable sheet whose host changes its list first and then tells the sheet: a value
// the user typed, the marks and the cursor stay with their records, and the window shows every
// record of the host's list once, whatever the host inserts or deletes, in or outside the window.
#include "PagingHost.h"
#include <algorithm>
#include <cstdlib>
#include <map>

namespace {
class HostList : public PagingHostTest {
protected:
    void MarkAll(const std::vector<long>& values)
    {
        for (long value : values)
            MarkWithSpace(value);
    }
    // The marked rows (records may share a row value).
    std::set<long> MarkedRows()
    {
        std::vector<long> rows((size_t)std::max(sheet.lGetSelCount(), 0L));
        sheet.vGetSelItems(rows.data());
        return {rows.begin(), rows.end()};
    }
    // The cursor on each row, its mark toggled with the space bar.
    void MarkRows(const std::vector<long>& rows)
    {
        for (long row : rows) {
            sheet.vScrollToRow(row);
            sheet.vMoveCursor(Col(sheet, DEF_NAME), row, 0, 0, 1);
            ::SetFocus(sheet.m_hWnd);
            Key(VK_SPACE);
        }
    }
    // The host gives the record at row the row value of another record (rows share it).
    void ShareRowValue(long row, long value)
    {
        List()[row - 1].value = value;
        sheet.vScrollToRow(Size());
        sheet.vScrollToRow(1);
    }
};

std::set<long> Without(std::set<long> values, const std::vector<long>& gone)
{
    for (long value : gone)
        values.erase(value);
    return values;
}
} // namespace

// The user types "neu" into record 2000, the list's last row, with the window at the list's end
// (rows 701..1000); the host inserts a record above it and tells the sheet, which closes the
// editor and lets row 1001 go out of the window's end before the change notice arrives. The host
// reads "neu" for record 2000 when it does, whichever way the window moved meanwhile.
TEST_F(HostList, AValueTypedIntoARowTheWindowLetsGoReachesItsRecord)
{
    const struct {
        const char* name;
        long insertedAt;
        long pagedTo;   // the row the host scrolls to before the notice arrives (0: none)
    } cases[] = {{"Zeile 900", 900, 0}, {"vor Satz 2000", 1000, 0}, {"Zeile 900, zum Anfang geblaettert", 900, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartList();
        sheet.vScrollToRow(1000);
        ASSERT_EQ(700, sheet.lGetWindowOffset());
        TypeInto(2000, "neu");
        ASSERT_TRUE(EditorOpen());
        HostInserts(c.insertedAt, 5001);
        sheet.vInsertListRow(c.insertedAt);
        if (c.pagedTo != 0)
            sheet.vScrollToRow(c.pagedTo);
        Pump();
        EXPECT_FALSE(EditorOpen());
        EXPECT_EQ("neu", NameOf(2000));
        EXPECT_EQ(1001, RowOf(2000));
        EXPECT_TRUE(WindowShowsList());
    }
}

// Marks on records above, in and below the window (the view around row 598) and the cursor on a
// marked record outside it; the host takes one marked record outside the window out of its list,
// then has the sheet delete it: its mark goes with it, the other marks and the cursor stay on
// their records.
TEST_F(HostList, AMarkedRecordTheHostTookOutsideTheWindowTakesOnlyItsOwnMark)
{
    const struct {
        std::vector<long> marked;   // the last one gets the cursor
        long deleted;
    } cases[] = {
        {{1100, 1600, 1900, 1300}, 1100},
        {{1300, 1600, 1800, 1805}, 1800},
        {{1300, 1600, 1800, 1805}, 1300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleted);
        StartList();
        MarkAll(c.marked);
        long cursor = c.marked.back();
        sheet.vScrollToRow(598);
        long base = sheet.lGetBaseRow(), gone = RowOf(c.deleted);
        ASSERT_EQ(cursor, CursorRecord());
        ASSERT_EQ(std::set<long>(c.marked.begin(), c.marked.end()), MarkedRecords());
        HostRemoves(c.deleted);
        EXPECT_EQ(-1, sheet.DeleteRow(c.deleted, 0));
        EXPECT_TRUE(WindowShowsList());
        EXPECT_EQ(Without({c.marked.begin(), c.marked.end()}, {c.deleted}), MarkedRecords());
        if (cursor != c.deleted) {
            EXPECT_EQ(cursor, CursorRecord());
        }
        EXPECT_EQ(base - (gone < base ? 1 : 0), sheet.lGetBaseRow()) << "die Ansicht bleibt auf ihren Saetzen";
    }
}

// The host appends record 2001 to its list of 1,000 and hands it to InsertRow while the view
// shows record 1600: it becomes row 1001, the total 1,001, and no other row changes; with select
// the cursor goes to it.
TEST_F(HostList, InsertRowOfAPagingSheetAppendsTheRecordToTheList)
{
    for (int select : {0, 1}) {
        SCOPED_TRACE(select);
        StartList();
        ASSERT_EQ(600, sheet.SelectItemData(1600, 0));
        HostInserts(1001, 2001);
        TestRecord shape = ShapeOf(2001);
        EXPECT_EQ(0, sheet.InsertRow(2001, select, &shape, sizeof shape));
        EXPECT_EQ(1001, sheet.lGetTotalRows());
        EXPECT_TRUE(WindowShowsList());
        EXPECT_EQ(select ? 2001 : 1600, CursorRecord());
        for (long row : {301L, 1L, 1001L}) {
            sheet.vScrollToRow(row);
            EXPECT_TRUE(WindowShowsList()) << row;
        }
        EXPECT_EQ(2001, sheet.lGetRowUserData(1001));
    }
}

// The window holds rows 351..650 (or 699..998, two rows short of the list's end, or the list's last
// 300 rows) and the user marked some records; the host takes several records out of its list (in
// the window, and above and below it), then tells the sheet of each, in the order given: it has
// the sheet delete it by its row value, or (negative) tells the row the record has in the list
// the sheet knows then. The window shows every record of the list once, and the marks and the
// cursor stay on their records. (Rows that come in at the window's ends during the deletes come
// from a list that still lacks records the sheet has not been told of; a record the host deleted
// on its own before lets a row come in at the window's start from a list the sheet agreed with.)
TEST_F(HostList, RecordsTheHostTookOutTogetherLeaveEveryOtherRecordShownOnceWithItsMark)
{
    const struct {
        long view;                  // the row the view is scrolled to from the list's start
        std::vector<long> marked;   // the last one gets the cursor
        std::vector<long> told;     // in the order the host tells the sheet
        long before = 0;            // a record the host deletes on its own first (0: none)
    } cases[] = {
        {500, {1500, 1510, 1505}, {1500, 1510}},
        {500, {1500, 1510, 1505}, {1510, 1500}},
        {500, {1500, 1510, 1640, 1505}, {1500, 1510, 1640}},
        {500, {1100, 1500, 1651, 1800, 1505}, {1500, 1100, 1800}},
        {500, {1100, 1500, 1651, 1800, 1505}, {1500, 1651}},
        {500, {1100, 1500, 1651, 1800, 1505}, {1800, 1500, 1100}},
        {848, {1750, 1990, 1800}, {1837, 1936, 1750}},
        {848, {1750, 1999, 1800}, {1999, 1750, 1837}},
        {500, {1500, 1520}, {-1100, 1500}},
        {500, {1500, 1520}, {-1100, -1500}},
        {500, {1500, 1520}, {1500, -1100}},
        {1000, {1990, 1910, 1950}, {-1989, -1922, -1108}},
        {1000, {1990, 1910, 1950}, {-1989, 1922, -1108, -1990}},
        {1000, {1990, 1910, 1960}, {-1874, -1258, -1008, -1699}, 1950},
    };
    for (const auto& c : cases) {
        std::string name;
        std::vector<long> removed;
        std::map<long, long> rows;
        for (long told : c.told) {
            name += " " + std::to_string(told);
            removed.push_back(std::abs(told));
            rows[removed.back()] = removed.back() - 1000;
        }
        SCOPED_TRACE("gemeldet:" + name);
        StartList();
        MarkAll(c.marked);
        sheet.vScrollToRow(1);
        sheet.vScrollToRow(c.view);
        ASSERT_EQ(std::min(c.view - 150, 700L), sheet.lGetWindowOffset());
        if (c.before != 0) {
            HostRemoves(c.before);
            sheet.DeleteRow(c.before, 0);
            for (auto& other : rows)
                other.second -= other.second > c.before - 1000 ? 1 : 0;
        }
        for (long value : removed)
            HostRemoves(value);
        for (long told : c.told) {
            long row = rows[std::abs(told)];
            if (told < 0)
                sheet.vDeleteListRow(row);
            else
                sheet.DeleteRow(told, 0);
            for (auto& other : rows)
                other.second -= other.second > row ? 1 : 0;
        }
        EXPECT_TRUE(WindowShowsList());
        EXPECT_EQ(Without({c.marked.begin(), c.marked.end()}, removed), MarkedRecords());
        EXPECT_EQ(c.marked.back(), CursorRecord());
    }
}

// The user types into a record while the host takes records out of its list (in the window and
// above it) and has the sheet delete them: the value goes into the record typed into, also when
// the host had the window paged away from the editor (it picked another record) before.
TEST_F(HostList, AValueTypedWhileTheHostDeletesRecordsItTookOutReachesItsRecord)
{
    const struct {
        long view, typedInto, picked;   // picked: the record the host selects first (0: none)
        std::vector<long> deleted;
    } cases[] = {{500, 1505, 0, {1510, 1500}},       {500, 1400, 0, {1350}},
                 {303, 1221, 0, {1153}},             {303, 1221, 0, {1100, 1200, 1153}},
                 {303, 1323, 1005, {1014}},          {303, 1323, 1005, {1014, 1310, 1400}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typedInto);
        StartList();
        sheet.vScrollToRow(c.view);
        TypeInto(c.typedInto, "neu");
        ASSERT_TRUE(EditorOpen());
        if (c.picked != 0)
            sheet.SelectItemData(c.picked, 0);
        for (long value : c.deleted)
            HostRemoves(value);
        for (long value : c.deleted)
            sheet.DeleteRow(value, 0);
        Pump();
        EXPECT_FALSE(EditorOpen());
        EXPECT_EQ("neu", NameOf(c.typedInto));
        EXPECT_TRUE(WindowShowsList());
    }
}

// Typing into a cell of a paging sheet sorted by a text column: the character that opens the
// editor does not start a quick find through the list, so the window and the view stay where the
// user types, and the value goes into the record.
TEST_F(HostList, TypingIntoACellOfASortedPagingSheetLeavesTheWindowWhereItIs)
{
    sheet.Sortieren(Col(sheet, DEF_NAME));
    sheet.vScrollToRow(1);
    sheet.vScrollToRow(500);
    long offset = sheet.lGetWindowOffset(), base = sheet.lGetBaseRow();
    TypeInto(1500, "neu");
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(offset, sheet.lGetWindowOffset());
    EXPECT_EQ(base, sheet.lGetBaseRow());
    Key(VK_RETURN);
    EXPECT_EQ("neu", NameOf(1500));
    EXPECT_TRUE(WindowShowsList());
}

// Records may share a row value (the rows of one booking). The user marked records and put the
// cursor on one; the host takes a record above the window out of its list and has the sheet
// delete it: every mark and the cursor stay on their rows' records, the rows after the deleted
// one a row further up, whether the records sharing a value are in the window or one of them is
// marked outside it.
TEST_F(HostList, RecordsSharingARowValueLeaveTheMarksAndTheCursorOnTheirRecords)
{
    const struct {
        const char* name;
        std::vector<std::pair<long, long>> shared;   // (row, the row value it gets)
        long deleted;
    } cases[] = {
        {"Zeilen 450 und 500 im Fenster", {{450, 7}, {500, 7}}, 1100},
        {"Zeile 100 wie die markierte Zeile 800", {{100, 1800}}, 1300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartList();
        for (const auto& shared : c.shared)
            ShareRowValue(shared.first, shared.second);
        MarkRows({800, 900, 550});
        sheet.vScrollToRow(1);
        sheet.vScrollToRow(500);
        ASSERT_EQ(350, sheet.lGetWindowOffset());
        ASSERT_EQ((std::set<long>{550, 800, 900}), MarkedRows());
        long gone = RowOf(c.deleted);
        HostRemoves(c.deleted);
        EXPECT_EQ(-1, sheet.DeleteRow(c.deleted, 0));
        EXPECT_EQ((std::set<long>{549, 799, 899}), MarkedRows()) << "geloescht: Zeile " << gone;
        EXPECT_EQ(549, sheet.lGetCursorRow());
        EXPECT_TRUE(WindowShowsList());
    }
}

// The user types "neu" into record 2000, the list's last row, which shares its row value with
// record 1999 before it; the host inserts a record above and pages to the list's start before
// the change notice arrives. The host reads "neu" for record 2000, and record 1999 keeps its name.
TEST_F(HostList, AValueTypedIntoOneOfTwoRecordsSharingARowValueReachesThatRecord)
{
    ShareRowValue(999, 2000);
    sheet.vScrollToRow(1000);
    ASSERT_EQ(700, sheet.lGetWindowOffset());
    sheet.vMoveCursor(Col(sheet, DEF_NAME), 1000, 0, 0, 1);
    ::SetFocus(sheet.m_hWnd);
    for (char ch : std::string("NEU"))
        Key((UINT)ch);
    ASSERT_TRUE(EditorOpen());
    HostInserts(900, 5001);
    sheet.vInsertListRow(900);
    sheet.vScrollToRow(1);
    Pump();
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ("neu", List()[1000].name);
    EXPECT_EQ("Kunde 1999", List()[999].name);
    sheet.vScrollToRow(1001);
    EXPECT_TRUE(WindowShowsList());
}

// The grid shows rows it filled from the host's list after the host took records out of it and
// before it had the sheet delete them: the host picked a record (the window paged to it), or gave
// a marked record outside the window a new row value. When the host then has the sheet delete
// the records, the cursor and the marks stay on the records the user saw them on, also where the
// host put the cursor on a row that had a marked record the host took out.
TEST_F(HostList, RowsFilledBeforeTheHostToldOfADeleteKeepWhatIsBoundToThemOnTheirRecords)
{
    const struct {
        const char* name;
        std::vector<long> removed;
        long picked;    // the record the host selects in between (0: none)
        long renamed;   // the record the host gives a new row value (0: none)
    } cases[] = {
        {"ueber dem Fenster entfernt, 1950 gewaehlt", {1100}, 1950, 0},
        {"im Fenster entfernt, 1950 gewaehlt", {1505}, 1950, 0},
        {"1100 und 1800 entfernt, 1802 auf der Zeile von 1800 gewaehlt", {1100, 1800}, 1802, 0},
        {"Satz 1800 bekommt einen neuen Zeilenwert", {1300}, 0, 1800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartList();
        MarkAll({1100, 1520, 1800, 1900, 1510});
        sheet.vScrollToRow(1);
        sheet.vScrollToRow(500);
        if (c.renamed != 0)
            List()[RowOf(c.renamed) - 1].value = 9999;
        for (long value : c.removed)
            HostRemoves(value);
        long cursor = 1510;
        if (c.picked != 0) {
            EXPECT_NE(0, sheet.SelectItemData(c.picked, 0));
            cursor = c.picked;
        }
        for (long value : c.removed)
            sheet.DeleteRow(value, 0);
        // A record given a new row value is another record to the grid: its mark may go.
        std::set<long> marked = MarkedRecords();
        marked.erase(9999);
        std::vector<long> gone = c.removed;
        gone.push_back(c.renamed);
        EXPECT_EQ(Without({1100, 1520, 1800, 1900, 1510}, gone), marked);
        EXPECT_EQ(cursor, CursorRecord());
        EXPECT_TRUE(WindowShowsList());
    }
}

// The host deletes record 1500 in the window (rows 351..650) and inserts record 5001 at row 520,
// and tells the sheet of the delete first and then of the insert: the window shows every record
// of the list once, at its row.
TEST_F(HostList, AnInsertTheHostTellsAfterADeleteShowsTheListAtItsRows)
{
    sheet.vScrollToRow(500);
    ASSERT_EQ(350, sheet.lGetWindowOffset());
    HostRemoves(1500);
    HostInserts(520, 5001);
    EXPECT_EQ(0, sheet.DeleteRow(1500, 0));
    sheet.vInsertListRow(520);
    EXPECT_TRUE(WindowShowsList());
}

// A host that has the sheet delete record 1500 in the window before it takes the record out of
// its list: the rows of the window keep their records (the last one, which the host filled while
// its list still had the record, shows the list's once the window reads it again), and the marks
// stay on their records.
TEST_F(HostList, ADeleteTheHostTellsBeforeItTakesTheRecordOutKeepsTheWindowOnItsRecords)
{
    MarkAll({1520, 1600, 1510});
    sheet.vScrollToRow(1);
    sheet.vScrollToRow(500);
    ASSERT_EQ(350, sheet.lGetWindowOffset());
    EXPECT_EQ(0, sheet.DeleteRow(1500, 0));
    HostRemoves(1500);
    for (long row = 351; row < 650; ++row)
        ASSERT_EQ(List()[row - 1].value, sheet.lGetRowUserData(row)) << "Zeile " << row;
    EXPECT_EQ((std::set<long>{1520, 1600, 1510}), MarkedRecords());
    EXPECT_EQ(1510, CursorRecord());
    sheet.vScrollToRow(1);
    sheet.vScrollToRow(500);
    EXPECT_TRUE(WindowShowsList());
}

// The host takes every record out of its list but the ones kept and has the sheet delete each, in
// an order of its own: the sheet ends with the records kept, with their marks and the cursor.
TEST_F(HostList, AListTheHostEmptiesEndsWithTheRecordsItKept)
{
    const std::vector<long> kept[] = {{}, {1500, 1900}};
    for (const auto& keep : kept) {
        SCOPED_TRACE(keep.size());
        StartList();
        MarkAll({1500, 1700, 1900});
        sheet.vScrollToRow(500);
        std::vector<long> removed;
        for (const HostRecord& record : List())
            if (std::find(keep.begin(), keep.end(), record.value) == keep.end())
                removed.push_back(record.value);
        for (long value : removed)
            HostRemoves(value);
        // Every other record from the list's start, then the rest from its end.
        std::vector<long> order;
        for (size_t i = 0; i < removed.size(); i += 2)
            order.push_back(removed[i]);
        for (long i = (long)removed.size() - (removed.size() % 2 == 0 ? 1 : 2); i >= 1; i -= 2)
            order.push_back(removed[(size_t)i]);
        ASSERT_EQ(removed.size(), order.size());
        for (long value : order)
            sheet.DeleteRow(value, 0);
        EXPECT_EQ(Size(), sheet.lGetTotalRows());
        EXPECT_TRUE(WindowShowsList());
        EXPECT_EQ(Without({1500, 1700, 1900}, removed), MarkedRecords());
        if (!keep.empty()) {
            EXPECT_EQ(1900, CursorRecord());
        }
    }
}

// The view reaches past the window's end (the window holds rows 1..300, the view starts at row
// 292), and the host takes two records in the window out of its list and has the sheet delete
// them: the first delete pages rows in from the list that still lacks the second record, and
// after the second the window shows every record of the list once.
TEST_F(HostList, TwoRecordsTheHostTookOutWhileTheViewReachesPastTheWindowLeaveTheListShownOnce)
{
    sheet.SelectItemData(2000, 0);
    sheet.vSetSel(19, 1);
    ASSERT_EQ(0, sheet.lGetWindowOffset());
    ASSERT_EQ(292, sheet.lGetBaseRow());
    HostRemoves(1189);
    HostRemoves(1004);
    EXPECT_EQ(0, sheet.DeleteRow(1004, 0));
    EXPECT_EQ(0, sheet.DeleteRow(1189, 0));
    EXPECT_TRUE(WindowShowsList());
    EXPECT_EQ((std::set<long>{1019}), MarkedRecords());
    EXPECT_EQ(2000, CursorRecord());
}

// The cursor on record 1500; the host loads its list again in the other order and starts the
// sheet paging anew over it (the cursor goes to row 1, record 2000), then takes record 1200 out
// and has the sheet delete it: the cursor stays on record 2000.
TEST_F(HostList, TheCursorOfAListLoadedAgainStaysOnItsRecordWhenTheHostDeletesOne)
{
    ASSERT_EQ(500, sheet.SelectItemData(1500, 0));
    std::reverse(List().begin(), List().end());
    ReloadList();
    ASSERT_EQ(2000, CursorRecord());
    HostRemoves(1200);
    EXPECT_EQ(-1, sheet.DeleteRow(1200, 0));
    EXPECT_EQ(2000, CursorRecord());
    EXPECT_TRUE(WindowShowsList());
}

// A paging list whose length the host leaves to be found (the window holds rows 1..300): the sheet
// finds a record beyond the window by its row value, to select it, to update it, and to select a
// record the host appended with InsertRow.
TEST_F(HostList, ARecordBeyondTheWindowOfAListOfUnknownLengthIsFound)
{
    ReloadList(false);
    ASSERT_FALSE(sheet.bIsTotalKnown());
    EXPECT_EQ(900, sheet.SelectItemData(1900, 0));
    EXPECT_EQ(1900, CursorRecord());
    sheet.vScrollToRow(1);
    sheet.vSetCurSel(1, 0);
    TestRecord shape = ShapeOf(1950);
    EXPECT_EQ(0, sheet.UpdateRow(1950, 1, &shape, sizeof shape));
    EXPECT_EQ(1950, CursorRecord());
    ReloadList(false);
    HostInserts(1001, 2001);
    shape = ShapeOf(2001);
    EXPECT_EQ(0, sheet.InsertRow(2001, 1, &shape, sizeof shape));
    EXPECT_EQ(2001, CursorRecord());
    EXPECT_EQ(1001, sheet.lGetTotalRows());
}

// The window holds rows 351..650; record 1450 is marked there, and record 1760 by its row outside
// the window, and the cursor is on record 1520. The host changes its list, and the window pages
// before the host tells the sheet of the change: down to row 700 (the window keeps rows 551..650
// and pages in the rest from the changed list, record 1760's mark with its row) or to row 800 (all
// of it). Then the host tells the sheet. The window shows every record of the list once, and the
// marks and the cursor stay on their records.
TEST_F(HostList, AChangeTheHostTellsAfterTheWindowPagedLeavesEveryRecordOnItsRow)
{
    const struct {
        const char* name;
        long pagedTo;
        long inserted;   // the row the host puts record 5001 at (0: none)
        long removed;    // the record the host takes out (0: none)
    } cases[] = {
        {"1600 entfernt, zu 700", 700, 0, 1600},   {"1400 entfernt, zu 700", 700, 0, 1400},
        {"1600 entfernt, zu 800", 800, 0, 1600},   {"Zeile 420 neu, zu 700", 700, 420, 0},
        {"Zeile 420 neu, zu 800", 800, 420, 0},    {"Zeile 600 neu, zu 700", 700, 600, 0},
        {"Zeile 680 neu, zu 700", 700, 680, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartList();
        MarkWithSpace(1450);
        sheet.vScrollToRow(1);
        sheet.vScrollToRow(500);
        ASSERT_EQ(350, sheet.lGetWindowOffset());
        sheet.vSetSel(760, 1);
        sheet.SelectItemData(1520, 0);
        if (c.removed != 0)
            HostRemoves(c.removed);
        if (c.inserted != 0)
            HostInserts(c.inserted, 5001);
        sheet.vScrollToRow(c.pagedTo);
        if (c.removed != 0)
            sheet.DeleteRow(c.removed, 0);
        if (c.inserted != 0)
            sheet.vInsertListRow(c.inserted);
        EXPECT_TRUE(WindowShowsList());
        EXPECT_EQ(Without({1450, 1760}, {c.removed}), MarkedRecords());
        EXPECT_EQ(1520, CursorRecord());
        sheet.vScrollToRow(1);
        EXPECT_TRUE(WindowShowsList());
    }
}

// The user types "neu" into a record; before Return the host loads its list again (in the same
// order, or the other way round) and starts the sheet paging anew over it. The typed value goes
// into the record typed into (where the window the sheet starts with holds it, or where its row
// stays), and into no other record.
TEST_F(HostList, AValueTypedWhileTheHostLoadsItsListAgainReachesItsRecord)
{
    const struct {
        long view, typedInto;
        bool reversed;
    } cases[] = {{200, 1150, false}, {1000, 1990, false}, {1000, 1990, true}, {200, 1150, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.typedInto) + (c.reversed ? " umgekehrt" : ""));
        StartList();
        sheet.vScrollToRow(c.view);
        TypeInto(c.typedInto, "neu");
        ASSERT_TRUE(EditorOpen());
        if (c.reversed)
            std::reverse(List().begin(), List().end());
        ReloadList();
        Pump();
        EXPECT_FALSE(EditorOpen());
        if (!c.reversed || RowOf(c.typedInto) <= 300) {
            EXPECT_EQ("neu", NameOf(c.typedInto));
        }
        for (const HostRecord& record : List()) {
            if (record.value != c.typedInto) {
                ASSERT_EQ("Kunde " + std::to_string(record.value), record.name);
            }
        }
        EXPECT_TRUE(WindowShowsList());
    }
}

// The window holds rows 701..1000 of 1,001 (the host appended a record after the view went to the
// list's end, so the view reaches past the window's end) and the host takes three records out of
// its list (two in the window, one right above it), then tells the sheet of each by the row it has
// in the list the sheet knows then: the window shows every record of the list once. (The rows that
// come in at the window's start during the deletes come from a list that still lacks a record
// above them; the last one the host tells of is in the window.)
TEST_F(HostList, RecordsTakenOutWhileTheViewReachesPastTheWindowAndToldOfByRowLeaveTheListShownOnce)
{
    sheet.vScrollToRow(1000);
    ASSERT_EQ(700, sheet.lGetWindowOffset());
    HostInserts(1001, 5001);
    sheet.vInsertListRow(1001);
    for (long value : {1765L, 1706L, 1700L})
        HostRemoves(value);
    for (long row : {765L, 706L, 700L})
        sheet.vDeleteListRow(row);
    EXPECT_TRUE(WindowShowsList());
}

// Record 1806 is marked and the window pages away from it; the host inserts record 5001 at row 146
// (or takes record 1391 out of its list) and, before it tells the sheet, the window pages in rows
// 651..950 from the changed list, whose rows there show the records a row before (or after) the
// ones the sheet counts at them. The user marks or unmarks a record where the window shows it,
// a row away from its mark; then the host tells the sheet. Each record keeps the mark the user
// gave it: the record shown where 1806's mark came into the window is marked beside 1806, and a
// record unmarked where the window shows it loses the mark it had a row further down.
TEST_F(HostList, AMarkGivenWhereTheWindowShowsAChangedListStaysWithItsRecord)
{
    const struct {
        const char* name;
        long inserted;     // the row the host puts record 5001 at (0: none)
        long removed;      // the record the host takes out (0: none)
        long marked;       // the record marked first
        long shownAt;      // the row the user acts on where the window shows the changed list
        short mark;
        std::set<long> expected;
    } cases[] = {
        {"Zeile 146 neu, 1805 markiert", 146, 0, 1806, 806, 1, {1805, 1806}},
        {"Zeile 146 neu, 1806 entmarkiert", 146, 0, 1806, 807, 0, {}},
        {"1391 entfernt, 1806 entmarkiert", 0, 1391, 1806, 805, 0, {}},
        {"1391 entfernt, 1807 markiert", 0, 1391, 1806, 806, 1, {1806, 1807}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartList();
        sheet.vSetSel(c.marked - 1000, 1);
        sheet.vScrollToRow(1);
        ASSERT_EQ(0, sheet.lGetWindowOffset());
        if (c.inserted != 0)
            HostInserts(c.inserted, 5001);
        if (c.removed != 0)
            HostRemoves(c.removed);
        sheet.vScrollToRow(800);
        ASSERT_EQ(650, sheet.lGetWindowOffset());
        sheet.vSetSel(c.shownAt, c.mark);
        if (c.inserted != 0)
            sheet.vInsertListRow(c.inserted);
        if (c.removed != 0)
            sheet.DeleteRow(c.removed, 0);
        EXPECT_TRUE(WindowShowsList());
        EXPECT_EQ(c.expected, MarkedRecords());
        sheet.vScrollToRow(1);
        EXPECT_EQ(c.expected, MarkedRecords());
    }
}
