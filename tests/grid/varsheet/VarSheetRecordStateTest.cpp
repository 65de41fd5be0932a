// A paging configurable sheet whose user acts between a change of the host's list and the host's
// news of it: what the user gives a record (a typed value and its change notice, a mark, the
// cursor) stays with that record, whatever rows the window shows it at, and a notice for a record
// the window does not show names it by its row value; a value whose record the host deleted
// meanwhile is reported as not saved. Quick find searches the host's whole list; SelectItemData
// selects the first row of the list that carries a row value.
#include "MessageBoxCatcher.h"
#include "PagingHost.h"
#include <algorithm>

namespace {
const char kValueLost[] = "Der eingegebene Wert wurde nicht gespeichert: der Datensatz ist nicht mehr in der Liste.";

class RecordState : public PagingHostTest {
protected:
    // Return leaves the open editor; its change notice is posted and waits (nothing is pumped).
    static void ReturnWithNoticeWaiting()
    {
        ::SendMessageA(::GetFocus(), WM_KEYDOWN, VK_RETURN, 1 | (::MapVirtualKeyA(VK_RETURN, 0) << 16));
    }
    // The typed value leaves the editor by Return (its notice waiting), or the editor stays open.
    void MayConfirm(bool confirm)
    {
        ASSERT_TRUE(EditorOpen());
        if (confirm) {
            ReturnWithNoticeWaiting();
            ASSERT_FALSE(EditorOpen());
        }
    }
    // Every record but the one typed into keeps its name.
    ::testing::AssertionResult OthersKeepTheirNames(long typedInto)
    {
        for (const HostRecord& record : List()) {
            std::string name = (record.value >= 5001 ? "Neukunde " : "Kunde ") + std::to_string(record.value);
            if (record.value != typedInto && record.name != name)
                return ::testing::AssertionFailure() << "Satz " << record.value << " heisst " << record.name;
        }
        return ::testing::AssertionSuccess();
    }
};
} // namespace

// "neu" typed into a record; the host loads its list again so that the record stands outside the
// window the sheet starts with (a new record at the top, or the list the other way round), with
// the editor open or after Return while the notice waits. The notice names the record by its row
// value, the host finds it and saves "neu" into it, and no other record changes.
TEST_F(RecordState, AValueWaitingWhileTheHostLoadsItsListAgainReachesItsRecordOutsideTheFirstWindow)
{
    const struct {
        long typedInto;
        bool reversed, confirmed;
    } cases[] = {{1600, false, false}, {1600, false, true}, {1150, true, false}, {1150, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.typedInto) + (c.reversed ? " umgekehrt" : " neuer Satz oben") +
                     (c.confirmed ? ", Return" : ", Editor offen"));
        StartList();
        sheet.vScrollToRow(RowOf(c.typedInto));
        TypeInto(c.typedInto, "neu");
        MayConfirm(c.confirmed);
        if (c.reversed)
            std::reverse(List().begin(), List().end());
        else
            HostInserts(1, 5001);
        ReloadList();
        ASSERT_GT(RowOf(c.typedInto), sheet.lGetMaxRow());
        Pump();
        EXPECT_FALSE(EditorOpen());
        EXPECT_EQ("neu", NameOf(c.typedInto));
        EXPECT_TRUE(OthersKeepTheirNames(c.typedInto));
        EXPECT_TRUE(WindowShowsList());
    }
}

// The host puts record 5001 into its list and has not told the sheet; the view moves so that the
// window pages in rows from the changed list, and the user marks a record there with Space (the
// new record itself too). When the host tells of the insert, the mark and the cursor are still on
// that record.
TEST_F(RecordState, AMarkOnARowPagedInBeforeTheInsertNewsStaysOnItsRecord)
{
    const struct {
        long inserted, viewFrom, viewTo, marked;
    } cases[] = {{700, 500, 800, 1750}, {300, 800, 250, 1350}, {700, 500, 700, 1720},
                 {700, 100, 800, 5001}, {300, 800, 250, 5001}, {899, 500, 950, 5001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.marked));
        StartList();
        sheet.vScrollToRow(c.viewFrom);
        HostInserts(c.inserted, 5001);
        sheet.vScrollToRow(c.viewTo);
        MarkWithSpace(c.marked);
        ASSERT_EQ(std::set<long>{c.marked}, MarkedRecords());
        sheet.vInsertListRow(c.inserted);
        EXPECT_TRUE(WindowShowsList());
        EXPECT_EQ(std::set<long>{c.marked}, MarkedRecords());
        EXPECT_EQ(c.marked, CursorRecord());
    }
}

// The host puts record 5001 into its list and has not told the sheet; the view moves away, so
// that the window pages in rows from the changed list wholly, and the user marks a record there
// with Space (the cursor goes onto it); the view moves back, and the window pages wholly again,
// before the host tells of the insert. The window is in step with the list when the news comes, but
// the mark and the cursor were taken on rows that already counted the insert: they stay on the
// record the user marked.
TEST_F(RecordState, AMarkGivenOnAPageOfTheChangedListAndLeftBeforeTheInsertNewsStaysOnItsRecord)
{
    const struct {
        long inserted, viewTo, marked, viewBack;
    } cases[] = {{553, 768, 1810, 100}, {300, 900, 1950, 50}, {700, 100, 1050, 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.marked));
        StartList();
        HostInserts(c.inserted, 5001);
        sheet.vScrollToRow(c.viewTo);
        MarkWithSpace(c.marked);
        ASSERT_EQ(std::set<long>{c.marked}, MarkedRecords());
        sheet.vScrollToRow(c.viewBack);
        ASSERT_GT(labs(sheet.lGetWindowOffset() - (RowOf(c.marked) - 150)), 300);
        sheet.vInsertListRow(c.inserted);
        EXPECT_TRUE(WindowShowsList());
        EXPECT_EQ(std::set<long>{c.marked}, MarkedRecords());
        EXPECT_EQ(c.marked, CursorRecord());
    }
}

// The host appends record 5001 and selects it (row 1001), and the cursor goes back to record 1093,
// so that the sheet keeps 5001 for row 1001. The host then puts record 5002 into its list at row 753
// and has not told the sheet; the window pages in rows from the changed list, row 1001 now showing
// record 2000 there, and the user marks a record near the window's end. When the host tells of the
// insert (which pushes the window's last row out of it), the mark is on the record the user marked,
// not on the one kept for its row.
TEST_F(RecordState, AMarkOnARowKeptForAnotherRecordIsTheShownRecords)
{
    for (long marked : {2000L, 1999L, 1990L}) {
        SCOPED_TRACE(marked);
        StartList();
        PagingHostTest::HostInserts(Size() + 1, 5001);
        TestRecord shape = ShapeOf(5001);
        sheet.InsertRow(5001, 1, &shape, sizeof shape);
        ASSERT_EQ(5001, CursorRecord());
        sheet.SelectItemData(1093, 0);
        HostInserts(753, 5002);
        sheet.vScrollToRow(909);
        ASSERT_EQ(marked, sheet.lGetRowUserData(RowOf(marked)));
        sheet.vSetSel(RowOf(marked), 1);
        ASSERT_EQ(std::set<long>{marked}, MarkedRecords());
        sheet.vInsertListRow(753);
        EXPECT_TRUE(WindowShowsList());
        EXPECT_EQ(std::set<long>{marked}, MarkedRecords());
    }
}

// Window 351..650; the host takes record 1600 out of its list and has not told the sheet; the
// view goes to 700 (rows 551..650 kept, 651..750 paged in from the changed list) and the user marks
// record 1720 there. When the host has the sheet delete 1600, the mark and the cursor stay on 1720.
TEST_F(RecordState, AMarkInAHalfPagedWindowStaysOnItsRecordOnTheDeleteNews)
{
    for (long marked : {1720L, 1651L, 1749L}) {
        SCOPED_TRACE(marked);
        StartList();
        sheet.vScrollToRow(500);
        ASSERT_EQ(350, sheet.lGetWindowOffset());
        HostRemoves(1600);
        sheet.vScrollToRow(700);
        MarkWithSpace(marked);
        ASSERT_EQ(std::set<long>{marked}, MarkedRecords());
        sheet.DeleteRow(1600, 0);
        EXPECT_TRUE(WindowShowsList());
        EXPECT_EQ(std::set<long>{marked}, MarkedRecords());
        EXPECT_EQ(marked, CursorRecord());
    }
}

// The host puts record 5001 into its list at row 700 and has not told the sheet; the window pages
// in rows from the changed list and the user types "neu" into record 1750 there (editor open, or
// Return with the notice waiting); then the host tells of the insert. The notice names the row the
// sheet shows "neu" at, record 1750's, and the host saves it there.
TEST_F(RecordState, AValueTypedIntoARowPagedInBeforeTheInsertNewsReachesItsRecord)
{
    for (bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "Return" : "Editor offen");
        StartList();
        sheet.vScrollToRow(500);
        HostInserts(700, 5001);
        sheet.vScrollToRow(800);
        TypeInto(1750, "neu");
        MayConfirm(confirmed);
        sheet.vInsertListRow(700);
        Pump();
        EXPECT_FALSE(EditorOpen());
        EXPECT_EQ("neu", NameOf(1750));
        EXPECT_TRUE(OthersKeepTheirNames(1750));
        EXPECT_TRUE(WindowShowsList());
    }
}

// "neu" typed into record 1250 (row 250); the host takes record 1100 out of its list; the user
// moves the view to row 800, which closes the editor, and the notice arrives before the host tells
// the sheet of the delete. The notice names record 1250 by its row value (the window no longer
// shows it), and the host saves "neu" into 1250, not into 1251.
TEST_F(RecordState, AValueClosedByAScrollBeforeTheDeleteNewsReachesItsRecord)
{
    sheet.vScrollToRow(250);
    TypeInto(1250, "neu");
    ASSERT_TRUE(EditorOpen());
    HostRemoves(1100);
    sheet.vScrollToRow(800);
    EXPECT_FALSE(EditorOpen());
    Pump();
    sheet.DeleteRow(1100, 0);
    Pump();
    EXPECT_EQ("neu", NameOf(1250));
    EXPECT_TRUE(OthersKeepTheirNames(1250));
    EXPECT_TRUE(WindowShowsList());
}

// "neu" typed into a record and left with Return; before the notice arrives the host takes the
// record out of its list and tells the sheet (by its row value, or by its row outside the window).
// The notice names no record, no other record takes the value, and the user is told that it was
// not saved.
TEST_F(RecordState, AValueWhoseRecordTheHostDeletedBeforeItsNoticeIsReportedAsNotSaved)
{
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "ausserhalb, nach Zeile" : "im Fenster, nach Wert");
        StartList();
        MessageBoxCatcher boxes;
        TypeInto(1250, "neu");
        ReturnWithNoticeWaiting();
        HostRemoves(1250);
        if (outside) {
            sheet.vScrollToRow(900);
            sheet.vDeleteListRow(250);
        } else {
            sheet.DeleteRow(1250, 0);
        }
        Pump();
        EXPECT_TRUE(OthersKeepTheirNames(0));
        ASSERT_EQ(1u, boxes.Count());
        EXPECT_EQ(kValueLost, boxes.Last().text);
        EXPECT_TRUE(WindowShowsList());
    }
}

// Two records of the host's list share a row value (the record at the later row takes the row
// value of the earlier one); the view stands on a row of the list. SelectItemData selects the
// first row carrying the value, as the host's list has it, wherever the window stands.
TEST_F(RecordState, SelectItemDataOfAValueTwoRecordsShareSelectsTheFirstRowCarryingIt)
{
    const struct {
        long first, second, view;
    } cases[] = {{501, 999, 1000}, {150, 990, 900}, {501, 999, 1}, {20, 280, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second) + " Ansicht " + std::to_string(c.view));
        StartList();
        long shared = List()[c.first - 1].value;
        List()[c.second - 1].value = shared;
        ReloadList();
        sheet.vSetCurSel(c.view, 0);
        ASSERT_EQ(c.view, sheet.lGetCursorRow());
        EXPECT_EQ(c.first, sheet.SelectItemData(shared, 0));
        EXPECT_EQ(c.first, sheet.lGetCursorRow());
        EXPECT_EQ(shared, CursorRecord());
        EXPECT_TRUE(WindowShowsList());
    }
}

// 1,000 records in name order, the name column read-only and the sort column; the cursor on record
// 1500. Typing "Kunde 17" finds record 1700, beyond the window; "Neu" finds nothing and leaves
// the cursor and the window where they were.
TEST_F(RecordState, QuickFindSearchesTheHostsWholeList)
{
    sheet.vAllowEdit(Col(sheet, DEF_NAME), -2, 0);
    sheet.Sortieren(Col(sheet, DEF_NAME));
    const struct {
        const char* typed;
        long found;
    } cases[] = {{"Kunde 17", 1700}, {"kunde 1999", 1999}, {"Neu", 1500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        sheet.ResetQuickFind();
        sheet.SelectItemData(1500, 0);
        long offset = sheet.lGetWindowOffset();
        for (const char* p = c.typed; *p; ++p)
            sheet.SendMessage(WM_CHAR, (BYTE)*p, 1);
        EXPECT_EQ(c.found, CursorRecord());
        if (c.found == 1500) {
            EXPECT_EQ(offset, sheet.lGetWindowOffset());
        }
        EXPECT_TRUE(WindowShowsList());
    }
}

// A character typed on searches on from the row the text before it found, as long as the list is
// what that search went through. Between two characters the host puts a record into its list (in
// the window or beyond it) and tells the sheet, or changes a record's name with UpdateRow: the
// next character finds that record, before the row the text before found (or where it found
// nothing).
TEST_F(RecordState, QuickFindTypedOnAfterTheListChangedFindsTheFirstRecordOfTheList)
{
    sheet.vAllowEdit(Col(sheet, DEF_NAME), -2, 0);
    sheet.Sortieren(Col(sheet, DEF_NAME));
    const struct {
        const char* name;
        const char* typed;
        long foundFirst;        // the record the text finds before the change (0: none)
        long insertedAt;        // the host's new record "Neukunde 5001" at this row, or
        long renamed;           // the record the host renames to "Kunde 1599 alt"
        const char* typedOn;
        long found;
    } cases[] = {
        {"neuer Satz im Fenster", "N", 0, 10, 0, "e", 5001},
        {"neuer Satz nach dem Fenster", "N", 0, 900, 0, "e", 5001},
        {"Name geaendert", "Kunde 159", 1590, 0, 1200, "9", 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartList();
        sheet.ResetQuickFind();
        sheet.SetFocus();
        for (const char* p = c.typed; *p; ++p)
            sheet.SendMessage(WM_CHAR, (BYTE)*p, 1);
        EXPECT_EQ(c.foundFirst != 0 ? c.foundFirst : 1001, CursorRecord());
        if (c.insertedAt != 0) {
            HostInserts(c.insertedAt, 5001);
            sheet.vInsertListRow(c.insertedAt);
        } else {
            List()[RowOf(c.renamed) - 1].name = "Kunde 1599 alt";
            TestRecord shape = ShapeOf(c.renamed);
            ASSERT_EQ(0, sheet.UpdateRow(c.renamed, 0, &shape, sizeof shape));
        }
        sheet.SendMessage(WM_CHAR, (BYTE)*c.typedOn, 1);
        EXPECT_EQ(c.found, CursorRecord());
        EXPECT_TRUE(WindowShowsList());
    }
}
