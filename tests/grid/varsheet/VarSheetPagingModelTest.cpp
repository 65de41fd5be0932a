// A paging configurable sheet driven at random against a model of its host's list: the host
// inserts and deletes records above, in and below the window, the user marks records, moves
// the cursor, types into a record's name cell and confirms, and the list is sorted, while the
// window pages about. After every step the sheet must show what the list holds, at the list's
// length, with the marks, the cursor and every typed name on their records (the host saves what
// the change notice names, when the notice arrives). The seed is printed
// on failure (QV_MODEL_SEED repeats a run); the run ends after its steps or its time.
#include "VarSheetHost.h"
#include "KeyTyper.h"
#include "ModelRun.h"
#include <algorithm>
#include <chrono>
#include <map>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>

namespace {
// One record of the host's list: its row value and the name the host keeps for it.
struct HostRecord {
    long value;
    std::string name;
};

class CModelSheet;

// The host: its list, and what it saves when the sheet reports a changed cell.
struct Host {
    std::vector<HostRecord> list;
    std::vector<TestRecord> shapes;   // the other fields of a record, by value % 5
    CModelSheet* pSheet = NULL;
    long nameCol = 0;
};
Host g_host;

// The sheet as the host builds it: its own copy of every WM_SS_CELLCHANGE is saved into the
// record of the row the notice names, as a host saves what the user changed.
class CModelSheet : public CTestVarSheet {
public:
    using CQorSheet::vDeleteListRow;
    using CQorSheet::vInsertListRow;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SS_CELLCHANGE && lParam)
            vSave(*reinterpret_cast<const SS_CELLNOTIFY*>(lParam));
        return CTestVarSheet::WindowProc(message, wParam, lParam);
    }

private:
    void vSave(const SS_CELLNOTIFY& notice)
    {
        if (notice.lCol != g_host.nameCol || notice.lRow < 1 || notice.lRow > (long)g_host.list.size())
            return;
        CString text;
        bGetCellText(notice.lCol, notice.lRow, text);
        g_host.list[notice.lRow - 1].name = (const char*)text;
    }
};

long FillFromHost(CQorSheet*, long first, long last)
{
    long end = std::min(last, (long)g_host.list.size());
    for (long row = first; row <= end; ++row) {
        const HostRecord& record = g_host.list[row - 1];
        TestRecord shape = g_host.shapes[record.value % 5];
        shape.name = record.name.c_str();
        g_host.pSheet->FillRow(row, record.value, 0, &shape, sizeof(TestRecord), NULL);
    }
    return end < first ? 0 : end;
}

void Pump()
{
    KeyTyper::PumpMessages();
}

// A key as the keyboard delivers it to the window with the focus.
void Key(UINT vk)
{
    ::PostMessageA(::GetFocus(), WM_KEYDOWN, vk, 1 | (::MapVirtualKeyA(vk, 0) << 16));
    Pump();
    ::PostMessageA(::GetFocus(), WM_KEYUP, vk, 0xC0000001 | (::MapVirtualKeyA(vk, 0) << 16));
    Pump();
}

// What the user means: the name typed into each record, the marked records, the cursor's record
// (0 once it was deleted) and the record whose name cell is being edited (0: none).
struct Truth {
    std::map<long, std::string> names;
    std::set<long> marked;
    long cursor = 0;
    long edited = 0;
    std::string typed;
};

class PagingModel : public VarSheetTest {
protected:
    void SetUp() override
    {
        VarSheetTest::SetUp();
        CreateSheet(sheet, false);
        sheet.vSetMultiSelect(0x01);
        g_host.pSheet = &sheet;
        g_host.shapes = m_records;
        g_host.nameCol = Col(sheet, DEF_NAME);
        g_host.list.clear();
        for (long value = 1001; value <= 2000; ++value) {
            g_host.list.push_back({value, "Kunde " + std::to_string(value)});
            truth.names[value] = g_host.list.back().name;
        }
        sheet.vSetCallbackMode(FillFromHost, 1000);
        sheet.vAllowEdit(g_host.nameCol, -2, 1);
        sheet.vSetSel(-1, 0);
        truth.cursor = g_host.list[sheet.lGetCursorRow() - 1].value;
        ::SetFocus(sheet.m_hWnd);
        Pump();
    }
    void TearDown() override
    {
        sheet.DestroyWindow();
        Pump();
        VarSheetTest::TearDown();
    }

    long RowOf(long value) const
    {
        for (size_t i = 0; i < g_host.list.size(); ++i)
            if (g_host.list[i].value == value)
                return (long)i + 1;
        return 0;
    }
    long Size() const { return (long)g_host.list.size(); }
    bool EditorOpen() const
    {
        HWND focus = ::GetFocus();
        return focus != NULL && ::GetParent(focus) == sheet.m_hWnd;
    }
    // A row above, in or below the window (of the list's rows, or one past them to insert).
    long RowIn(int region, long extra)
    {
        if (region == 0 && extra == 0 && random() % 2 == 0)
            return sheet.lGetWindowOffset();
        long offset = sheet.lGetWindowOffset(), last = Size() + extra;
        long lo = region == 0 ? 1 : region == 1 ? offset + 1 : offset + sheet.lGetMaxRow() + 1;
        long hi = region == 0 ? offset : region == 1 ? offset + sheet.lGetMaxRow() : last;
        hi = std::min(hi, last);
        if (lo > hi)
            return 0;
        return std::uniform_int_distribution<long>(lo, hi)(random);
    }
    long AnyRow() { return std::uniform_int_distribution<long>(1, Size())(random); }

    // The host takes the record out of its list, then tells the sheet: by its row value when it
    // is in the window or just above it (the sheet takes the row just above the window for one it
    // cannot find), else by its row, which pages the window to it (an open editor is confirmed
    // first: the window stays where the user types).
    void HostDeletes(int region)
    {
        long row = RowIn(region, 0);
        if (row == 0 || Size() <= 1)
            return;
        long value = g_host.list[row - 1].value;
        bool byValue = region == 1 || row == sheet.lGetWindowOffset();
        step << "loescht Zeile " << row << " (" << value << (byValue ? ")" : ", nach Zeile)");
        if (!byValue)
            Confirm();
        g_host.list.erase(g_host.list.begin() + (row - 1));
        truth.names.erase(value);
        truth.marked.erase(value);
        truth.cursor = truth.cursor == value ? 0 : truth.cursor;
        truth.edited = truth.edited == value ? 0 : truth.edited;
        if (byValue)
            sheet.DeleteRow(value, 0);
        else
            sheet.vDeleteListRow(row);
    }
    void HostInserts(int region)
    {
        long row = RowIn(region, 1);
        if (row == 0)
            return;
        long value = nextValue++;
        step << "fuegt Zeile " << row << " ein (" << value << ")";
        g_host.list.insert(g_host.list.begin() + (row - 1), {value, "Neukunde " + std::to_string(value)});
        truth.names[value] = g_host.list[row - 1].name;
        sheet.vInsertListRow(row);
    }
    void Mark()
    {
        long row = AnyRow(), value = g_host.list[row - 1].value;
        bool mark = truth.marked.count(value) == 0;
        step << (mark ? "markiert " : "entmarkiert ") << row;
        sheet.vSetSel(row, mark ? 1 : 0);
        if (mark)
            truth.marked.insert(value);
        else
            truth.marked.erase(value);
    }
    void Select()
    {
        long value = g_host.list[AnyRow() - 1].value;
        step << "waehlt " << value;
        sheet.SelectItemData(value, 1);
        if (!EditorOpen())
            truth.cursor = value;
    }
    void Page()
    {
        long row = AnyRow();
        step << "blaettert zu " << row;
        sheet.vScrollToRow(row);
    }
    // The user types a name into the name cell of a record in the window.
    void Type()
    {
        if (EditorOpen())
            return;
        long row = RowIn(1, 0), value = g_host.list[row - 1].value;
        step << "tippt in " << row << " (" << value << ")";
        sheet.vMoveCursor(g_host.nameCol, row, 0, 0, 1);
        truth.cursor = value;
        ::SetFocus(sheet.m_hWnd);
        truth.typed = "neu" + std::to_string(nextTyped++);
        for (char ch : truth.typed)
            Key(ch >= 'a' && ch <= 'z' ? (UINT)(ch - 'a' + 'A') : (UINT)ch);
        truth.edited = EditorOpen() ? value : 0;
    }
    // Return leaves the editor, and the cursor moves on as the user asked.
    void Confirm()
    {
        step << "Return";
        if (!EditorOpen())
            return;
        Key(VK_RETURN);
        long cursor = sheet.lGetCursorRow();
        truth.cursor = cursor >= 1 && cursor <= Size() ? g_host.list[cursor - 1].value : 0;
    }
    void Sort()
    {
        step << "sortiert";
        sheet.Sortieren(g_host.nameCol);
    }
    // An editor that closed took its value into its record.
    void NoteClosedEditor()
    {
        Pump();
        if (truth.edited != 0 && !EditorOpen()) {
            truth.names[truth.edited] = truth.typed;
            truth.edited = 0;
        }
    }

    ::testing::AssertionResult Matches()
    {
        auto failure = [&]() {
            std::string before;
            for (size_t i = history.size() > 8 ? history.size() - 8 : 0; i < history.size(); ++i)
                before += history[i] + "\n";
            return ::testing::AssertionFailure() << before << step.str() << ": ";
        };
        if (sheet.lGetTotalRows() != Size())
            return failure() << "Gesamtzahl " << sheet.lGetTotalRows() << ", Liste " << Size();
        long offset = sheet.lGetWindowOffset();
        if (offset < 0 || offset + sheet.lGetMaxRow() > Size() || sheet.lGetMaxRow() != std::min(Size(), 300L))
            return failure() << "Fenster ab " << offset << " mit " << sheet.lGetMaxRow() << " Zeilen";
        for (long r = offset + 1; r <= offset + sheet.lGetMaxRow(); ++r) {
            const HostRecord& record = g_host.list[r - 1];
            if (sheet.lGetRowUserData(r) != record.value)
                return failure() << "Zeile " << r << " traegt " << sheet.lGetRowUserData(r) << " statt " << record.value
                                 << " (Fenster ab " << offset << ", Basis " << sheet.lGetBaseRow() << ")";
            if (Text(sheet, g_host.nameCol, r) != record.name && !(EditorOpen() && truth.edited == record.value))
                return failure() << "Zeile " << r << " zeigt " << Text(sheet, g_host.nameCol, r) << " statt "
                                 << record.name;
        }
        for (const HostRecord& record : g_host.list)
            if (truth.names[record.value] != record.name)
                return failure() << "Satz " << record.value << " heisst " << record.name << " statt "
                                 << truth.names[record.value];
        std::vector<long> rows((size_t)std::max(sheet.lGetSelCount(), 0L));
        sheet.vGetSelItems(rows.data());
        std::set<long> marked;
        for (long r : rows)
            marked.insert(r >= 1 && r <= Size() ? g_host.list[r - 1].value : -r);
        if (marked != truth.marked)
            return failure() << marked.size() << " Markierungen statt " << truth.marked.size();
        long cursor = sheet.lGetCursorRow();
        if (truth.cursor != 0 && (cursor < 1 || cursor > Size() || g_host.list[cursor - 1].value != truth.cursor))
            return failure() << "Cursor auf Zeile " << cursor << " statt auf " << truth.cursor;
        return ::testing::AssertionSuccess();
    }

    CModelSheet sheet;
    Truth truth;
    std::mt19937 random;
    std::ostringstream step;
    std::vector<std::string> history;   // the steps before
    long nextValue = 5001;
    long nextTyped = 1;
};
} // namespace

TEST_F(PagingModel, MarksCursorAndTypedNamesStayWithTheirRecordsWhileTheHostsListChanges)
{
    ModelRun run(random, 400, std::chrono::seconds(20));
    ASSERT_TRUE(Matches());
    while (run.Next()) {
        int n = run.Step();
        history.push_back(step.str());
        step.str("");
        step << "Schritt " << n << " (Fenster ab " << sheet.lGetWindowOffset() << ", Cursor " << sheet.lGetCursorRow()
             << "): ";
        int action = std::uniform_int_distribution<int>(0, 11)(random);
        // While the user types, the window stays where the editor is: a value closed by a call
        // that pages the window (to its row, or away from it) lives in no cell the host reads
        // (left to a host that saves on a sent notice).
        long edited = truth.edited != 0 ? RowOf(truth.edited) - sheet.lGetWindowOffset() : 0;
        if (EditorOpen() && ((action >= 6 && action <= 8) || edited < 1 || edited > sheet.lGetMaxRow()))
            action = 10;
        switch (action) {
        case 0:
        case 1:
        case 2: HostDeletes(action); break;
        case 3:
        case 4:
        case 5: HostInserts(action - 3); break;
        case 6: Mark(); break;
        case 7: Select(); break;
        case 8: Page(); break;
        case 9: Type(); break;
        case 10: Confirm(); break;
        default: Sort(); break;
        }
        NoteClosedEditor();
        ASSERT_TRUE(Matches());
    }
}
