// A paging configurable sheet driven at random against a model of its host's list: the host
// inserts records above, in and below the window (telling the sheet by the row) and appends them
// with InsertRow, deletes one record (by its row value or its row) or takes several out of its
// list before it has the sheet delete each by its row value or its row, in any order, and the
// window may page between a change of the host's list and the news of it (not before news by a
// row, which names the row in the list the sheet knows); the user marks records, moves the
// cursor, types into a record's name cell and confirms, and the list is sorted, while the window
// pages about; any of it may happen while an editor is open. After every step the sheet must show
// what the list holds, at the list's length, with the marks, the cursor and every typed name on
// their records (the host saves what the change notice names, when the notice arrives). The seed
// is printed on failure (QV_MODEL_SEED repeats a run); the run ends after its steps
// (QV_MODEL_STEPS, 400) or its time (QV_MODEL_SECONDS, 20). tools/paging-model-seeds.sh runs it
// over many seeds.
#include "ModelRun.h"
#include "PagingHost.h"
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>

namespace {
// What the user means: the name typed into each record, the marked records, the cursor's record
// (0 once it was deleted) and the record whose name cell is being edited (0: none).
struct Truth {
    std::map<long, std::string> names;
    std::set<long> marked;
    long cursor = 0;
    long edited = 0;
    std::string typed;
};

class PagingModel : public PagingHostTest {
protected:
    void SetUp() override
    {
        PagingHostTest::SetUp();
        for (const HostRecord& record : List())
            truth.names[record.value] = record.name;
        truth.cursor = CursorRecord();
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

    void Forget(long value)
    {
        HostRemoves(value);
        truth.names.erase(value);
        truth.marked.erase(value);
        truth.cursor = truth.cursor == value ? 0 : truth.cursor;
        truth.edited = truth.edited == value ? 0 : truth.edited;
    }
    // The host takes the record out of its list, then tells the sheet: by its row value, or by its
    // row outside the window (an open editor is confirmed first).
    void HostDeletes(int region)
    {
        long row = RowIn(region, 0);
        if (row == 0 || Size() <= 1)
            return;
        long value = List()[row - 1].value;
        bool byValue = region == 1 || random() % 2 == 0;
        step << "loescht Zeile " << row << " (" << value << (byValue ? ")" : ", nach Zeile)");
        if (!byValue)
            Confirm();
        Forget(value);
        if (byValue) {
            MayPageFirst();
            sheet.DeleteRow(value, 0);
        } else {
            sheet.vDeleteListRow(row);
        }
    }
    // Now and then the window pages between the host's change of its list and the news of it.
    void MayPageFirst()
    {
        if (random() % 4 != 0)
            return;
        step << ", erst ";
        Page();
        step << ", dann";
    }
    // The host takes two to four records out of its list (above, in and below the window, marked
    // ones more often), then has the sheet delete each by its row value or by the row it has in the
    // list the sheet knows then (an open editor is confirmed first), in any order.
    void HostDeletesSeveral()
    {
        std::vector<long> values;
        int count = std::uniform_int_distribution<int>(2, 4)(random);
        for (int i = 0; i < count && Size() - (long)values.size() > 1; ++i) {
            long row = RowIn((int)(random() % 3), 0);
            if (!truth.marked.empty() && random() % 2 == 0)
                row = RowOf(*std::next(truth.marked.begin(), (long)(random() % truth.marked.size())));
            if (row == 0 || std::find(values.begin(), values.end(), List()[row - 1].value) != values.end())
                continue;
            values.push_back(List()[row - 1].value);
        }
        bool byRow = random() % 3 == 0;
        if (byRow)
            Confirm();
        step << "nimmt heraus:";
        std::map<long, long> rows;   // the rows the records had in the list the sheet knows
        for (long value : values)
            rows[value] = RowOf(value);
        for (long value : values) {
            step << " " << RowOf(value) << " (" << value << ")";
            Forget(value);
        }
        std::shuffle(values.begin(), values.end(), random);
        if (!byRow)
            MayPageFirst();
        step << ", loescht in der Folge" << (byRow ? " nach Zeile" : "");
        for (long value : values) {
            step << " " << value;
            if (byRow)
                sheet.vDeleteListRow(rows[value]);
            else
                sheet.DeleteRow(value, 0);
            for (auto& row : rows)
                row.second -= row.second > rows[value] ? 1 : 0;
        }
    }
    void HostInserts(int region)
    {
        long row = RowIn(region, 1);
        if (row == 0)
            return;
        long value = nextValue++;
        step << "fuegt Zeile " << row << " ein (" << value << ")";
        PagingHostTest::HostInserts(row, value);
        truth.names[value] = NameOf(value);
        MayPageFirst();
        sheet.vInsertListRow(row);
    }
    // The host appends a record to its list and hands it to InsertRow, which selects it when the
    // user is not typing.
    void HostAppends()
    {
        long value = nextValue++;
        int select = EditorOpen() ? 0 : (int)(random() % 2);
        step << "haengt an (" << value << (select ? ", waehlt)" : ")");
        PagingHostTest::HostInserts(Size() + 1, value);
        truth.names[value] = NameOf(value);
        MayPageFirst();
        TestRecord shape = ShapeOf(value);
        sheet.InsertRow(value, select, &shape, sizeof shape);
        if (select)
            truth.cursor = value;
    }
    void Mark()
    {
        long row = AnyRow(), value = List()[row - 1].value;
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
        long value = List()[AnyRow() - 1].value;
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
        long row = RowIn(1, 0), value = List()[row - 1].value;
        step << "tippt in " << row << " (" << value << ")";
        truth.typed = "neu" + std::to_string(nextTyped++);
        TypeInto(value, truth.typed);
        truth.cursor = value;
        truth.edited = EditorOpen() ? value : 0;
    }
    // Return leaves the editor, and the cursor moves on as the user asked.
    void Confirm()
    {
        step << "Return";
        if (!EditorOpen())
            return;
        Key(VK_RETURN);
        truth.cursor = CursorRecord();
    }
    void Sort()
    {
        step << "sortiert";
        sheet.Sortieren(Col(sheet, DEF_NAME));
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
        ::testing::AssertionResult window = WindowShowsList(truth.edited);
        if (!window)
            return failure() << window.message();
        for (const HostRecord& record : List())
            if (truth.names[record.value] != record.name)
                return failure() << "Satz " << record.value << " heisst " << record.name << " statt "
                                 << truth.names[record.value];
        std::set<long> marked = MarkedRecords();
        if (marked != truth.marked) {
            std::string extra, missing;
            for (long value : marked)
                if (!truth.marked.count(value))
                    extra += " " + std::to_string(value) + "@" + std::to_string(RowOf(value));
            for (long value : truth.marked)
                if (!marked.count(value))
                    missing += " " + std::to_string(value) + "@" + std::to_string(RowOf(value));
            return failure() << marked.size() << " Markierungen statt " << truth.marked.size() << " (zu viel:" << extra
                             << ", fehlt:" << missing << ")";
        }
        if (truth.cursor != 0 && CursorRecord() != truth.cursor)
            return failure() << "Cursor auf Zeile " << sheet.lGetCursorRow() << " statt auf " << truth.cursor;
        return ::testing::AssertionSuccess();
    }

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
        int action = std::uniform_int_distribution<int>(0, 13)(random);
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
        case 11: Sort(); break;
        case 12: HostDeletesSeveral(); break;
        default: HostAppends(); break;
        }
        NoteClosedEditor();
        ASSERT_TRUE(Matches());
    }
}
