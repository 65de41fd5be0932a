// The host's insert news of a paging configurable sheet while marks, the cursor or a typed value
// waiting for its notice are bound to records outside the window, before and after the inserted
// row, some given on rows the window showed before the host changed its list and some on rows it
// paged in from the changed list: everything stays on its record.
#include "PagingHost.h"
#include <algorithm>

namespace {
class InsertNews : public PagingHostTest {
protected:
    // The record marked with Space where the view shows it; the window comes from the list's
    // start, so that it shows the host's list as it stands.
    void MarkThere(long value)
    {
        sheet.vScrollToRow(1);
        sheet.vScrollToRow(RowOf(value));
        ASSERT_EQ(value, sheet.lGetRowUserData(RowOf(value)));
        MarkWithSpace(value);
    }
};
} // namespace

// Marks given before the host changed its list (before) and on rows paged in from the changed list
// (after), the cursor on the last of them; the view away from all of them when the host tells of
// the insert. A few marks (the insert news pages to their rows) and more than the list has windows.
TEST_F(InsertNews, MarksOutsideTheWindowStayOnTheirRecords)
{
    // The marks are checked against the list before the host changes it: the sheet counts its rows
    // until the news.
    const struct {
        const char* name;
        long inserted;
        std::vector<long> before, after;
        long viewAtNews;
    } cases[] = {
        {"vorher, nach dem Satz", 500, {1800, 1950}, {}, 1},
        {"nachher, nach dem Satz", 500, {}, {1800, 1950}, 1},
        {"gemischt", 500, {1900}, {1700}, 1},
        {"gemischt, umgekehrt", 500, {1700}, {1900}, 1},
        {"vor und nach dem Satz", 600, {1100, 1900}, {1050, 1800}, 1400},
        {"mehr Marken als Fenster", 200, {1500, 1600, 1700}, {1800, 1900}, 1},
        {"eine nachher, Fenster am Ende", 100, {}, {1300}, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartList();
        std::set<long> marked;
        long last = 0;
        for (long value : c.before) {
            MarkThere(value);
            marked.insert(last = value);
        }
        HostInserts(c.inserted, 5001);
        for (long value : c.after) {
            MarkThere(value);
            marked.insert(last = value);
        }
        sheet.vScrollToRow(c.viewAtNews);
        sheet.vInsertListRow(c.inserted);
        EXPECT_TRUE(WindowShowsList());
        EXPECT_EQ(marked, MarkedRecords());
        EXPECT_EQ(last, CursorRecord());
    }
}

// "neu" typed into a record outside the window and left with Return (its notice waiting), given
// before or after the host put its new record in; a mark further on. When the host tells of the
// insert and the notice arrives, "neu" is saved into the record typed into and the mark stays.
TEST_F(InsertNews, AValueWaitingOutsideTheWindowReachesItsRecord)
{
    for (bool typedAfterInsert : {false, true}) {
        SCOPED_TRACE(typedAfterInsert ? "nach dem Einfuegen getippt" : "vor dem Einfuegen getippt");
        StartList();
        MarkThere(1950);
        sheet.vScrollToRow(1);
        if (typedAfterInsert)
            HostInserts(400, 5001);
        sheet.vScrollToRow(RowOf(1800));
        ASSERT_EQ(1800, sheet.lGetRowUserData(RowOf(1800)));
        TypeInto(1800, "neu");
        ASSERT_TRUE(EditorOpen());
        ::SendMessageA(::GetFocus(), WM_KEYDOWN, VK_RETURN, 1 | (::MapVirtualKeyA(VK_RETURN, 0) << 16));
        ASSERT_FALSE(EditorOpen());
        if (!typedAfterInsert)
            HostInserts(400, 5001);
        sheet.vScrollToRow(1);
        sheet.vInsertListRow(400);
        Pump();
        EXPECT_EQ("neu", NameOf(1800));
        for (long other : {1799L, 1801L, 5001L})
            EXPECT_EQ((other == 5001 ? "Neukunde " : "Kunde ") + std::to_string(other), NameOf(other));
        EXPECT_TRUE(WindowShowsList());
        EXPECT_EQ(std::set<long>{1950}, MarkedRecords());
    }
}
