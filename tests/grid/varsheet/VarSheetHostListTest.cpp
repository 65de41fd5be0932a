// A paging configurable sheet whose host changes its list first and then tells the sheet: a value
// the user typed, the marks and the cursor stay with their records, and the window shows every
// record of the host's list once, whatever the host inserts or deletes, in or outside the window.
#include "PagingHost.h"

namespace {
class HostList : public PagingHostTest {
protected:
    // The record under the cursor, its mark toggled with the space bar.
    void MarkWithSpace(long value)
    {
        sheet.SelectItemData(value, 0);
        ::SetFocus(sheet.m_hWnd);
        Key(VK_SPACE);
    }
    void MarkAll(const std::vector<long>& values)
    {
        for (long value : values)
            MarkWithSpace(value);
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

// The window holds rows 351..650 (or 699..998, two rows short of the list's end) and the user
// marked some records; the host takes several records out of its list (in the window, and above
// and below it), then has the sheet delete each, in the order given. The window shows every record
// of the list once, and the marks and the cursor stay on their records.
TEST_F(HostList, RecordsTheHostTookOutTogetherLeaveEveryOtherRecordShownOnceWithItsMark)
{
    const struct {
        long view;                  // the row the view is scrolled to from the list's start
        std::vector<long> marked;   // the last one gets the cursor
        std::vector<long> deleted;  // in the order the host tells the sheet
    } cases[] = {
        {500, {1500, 1510, 1505}, {1500, 1510}},
        {500, {1500, 1510, 1505}, {1510, 1500}},
        {500, {1500, 1510, 1640, 1505}, {1500, 1510, 1640}},
        {500, {1100, 1500, 1651, 1800, 1505}, {1500, 1100, 1800}},
        {500, {1100, 1500, 1651, 1800, 1505}, {1500, 1651}},
        {500, {1100, 1500, 1651, 1800, 1505}, {1800, 1500, 1100}},
        {848, {1750, 1990, 1800}, {1837, 1936, 1750}},
        {848, {1750, 1999, 1800}, {1999, 1750, 1837}},
    };
    for (const auto& c : cases) {
        std::string name;
        for (long value : c.deleted)
            name += " " + std::to_string(value);
        SCOPED_TRACE("geloescht:" + name);
        StartList();
        MarkAll(c.marked);
        sheet.vScrollToRow(1);
        sheet.vScrollToRow(c.view);
        ASSERT_EQ(c.view - 150, sheet.lGetWindowOffset());
        for (long value : c.deleted)
            HostRemoves(value);
        for (long value : c.deleted)
            sheet.DeleteRow(value, 0);
        EXPECT_TRUE(WindowShowsList());
        EXPECT_EQ(Without({c.marked.begin(), c.marked.end()}, c.deleted), MarkedRecords());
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
