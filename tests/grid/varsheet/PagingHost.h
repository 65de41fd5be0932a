#pragma once
// The host of a paging configurable sheet with a list of its own: 1,000 records with the row
// values 1001 to 2000, each with a name the host keeps ("Kunde 1001", ...). The host fills rows
// from its list, and saves the name cell a change notice names, when the notice arrives, into the
// record of that row (as a host saves what the user changed), by the row value the sheet shows
// there; a record the sheet does not show is named by its row value, and the host reads the cell
// at the row its list has the record at. The tests change the list first
// and then tell the sheet, as hosts do; the list is the truth they check the sheet against.
#include "VarSheetHost.h"
#include <set>
#include <string>
#include <vector>

// One record of the host's list: its row value and the name the host keeps for it.
struct HostRecord {
    long value;
    std::string name;
};

// The sheet as the host builds it; the host's protected calls for rows of its list are open to
// the tests.
class CHostListSheet : public CTestVarSheet {
public:
    using CQorSheet::vDeleteListRow;
    using CQorSheet::vInsertListRow;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class PagingHostTest : public VarSheetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The host's list anew (records 1001 to 2000), the sheet paging over it from row 1 without
    // marks.
    void StartList();
    // The host starts the sheet paging anew over its list as it stands (a list it loaded again),
    // telling the sheet the list's length or (totalKnown false) leaving it to be found.
    void ReloadList(bool totalKnown = true);
    // The host's list; its shapes give a record's other fields by value % 5.
    std::vector<HostRecord>& List();
    long RowOf(long value) const;
    long Size() const;
    const std::string& NameOf(long value) const;
    // The host puts a new record into its list at row (its name "Neukunde <value>").
    void HostInserts(long row, long value);
    // The host takes the record out of its list.
    void HostRemoves(long value);
    // The record's other fields, as InsertRow and UpdateRow take them.
    TestRecord ShapeOf(long value);
    bool EditorOpen() const;
    // Pumps the messages posted so far (notices arrive).
    static void Pump();
    // A key as the keyboard delivers it to the window with the focus.
    static void Key(UINT vk);
    // The cursor on the record's name cell, the focus on the sheet, and the text typed.
    void TypeInto(long value, const std::string& text);
    // The record under the cursor, its mark toggled with the space bar.
    void MarkWithSpace(long value);
    // The records whose rows are marked.
    std::set<long> MarkedRecords();
    // The record under the cursor (0: none).
    long CursorRecord();
    // The window holds what the list holds at its place, names included (but the name of the
    // record edited while the editor is open), and the total is the list's length.
    ::testing::AssertionResult WindowShowsList(long edited = 0);

    CHostListSheet sheet;
};
