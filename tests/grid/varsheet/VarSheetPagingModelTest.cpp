// A paging configurable sheet driven at random against a model of its host's list: the host
// inserts records above, in and below the window (telling the sheet by the row) and appends them
// with InsertRow, deletes one record (by its row value or its row) or takes several out of its
// list before it has the sheet delete each by its row value or its row, in any order. Between a
// change of the host's list and the news of it (not before news by a row, which names the row in
// the list the sheet knows) the window may page and the user may act on what the window shows,
// rows paged in from the changed list included: mark a record, move the cursor, type into a
// record's name cell and leave it with Return (the notice arriving at once or only after the
// news) or by a scroll, and find a name by typing (quick find), the window paging on in between.
// Otherwise the user marks records, moves the cursor, types and confirms, finds names by typing,
// and the list is sorted, while the window pages about; any of it may happen while an editor is open. After every step the sheet
// must show what the list holds, at the list's length, with the marks, the cursor and every typed
// name on their records (the host saves what the change notice names, when the notice arrives),
// and the user must have been told of each typed value whose record the host deleted before the
// notice arrived. The seed is printed on failure (QV_MODEL_SEED repeats a run); the run ends
// after its steps (QV_MODEL_STEPS, 400) or its time (QV_MODEL_SECONDS, 20).
// tools/paging-model-seeds.sh runs it over many seeds.
#include "MessageBoxCatcher.h"
#include "ModelRun.h"
#include "PagingHost.h"
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>

namespace {
// What the user means: the name typed into each record, the marked records, the cursor's record
// (0 once it was deleted, or while it is not known where Return moved it), the record whose name
// cell is being edited (0: none) and the one whose value waits for its notice, the records the
// host took out of its list and has not told the sheet of yet, and how many typed values the user
// must have been told were not saved.
struct Truth {
    std::map<long, std::string> names;
    std::set<long> marked;
    long cursor = 0;
    long edited = 0;
    std::string typed;
    long waiting = 0;
    std::string waitingText;
    bool moving = false;   // a Return left with its notice waiting moves the cursor when it arrives
    std::set<long> untold;
    size_t lost = 0;
};

class PagingModel : public PagingHostTest {
protected:
    void SetUp() override
    {
        PagingHostTest::SetUp();
        for (const HostRecord& record : List())
            truth.names[record.value] = record.name;
        sheet.Sortieren(Col(sheet, DEF_NAME));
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
        truth.untold.insert(value);
    }
    bool InList(long value) const { return value != 0 && RowOf(value) != 0; }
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
            MayActFirst();
            sheet.DeleteRow(value, 0);
        } else {
            sheet.vDeleteListRow(row);
        }
        truth.untold.erase(value);
    }
    // Now and then the window pages, and the user acts on what it shows, between the host's change
    // of its list and the news of it; the window may page on after the user acted, so that what the
    // user gave a record on a row paged in from the changed list leaves the window before the news.
    void MayActFirst()
    {
        if (random() % 3 != 0)
            return;
        step << ", erst";
        int count = std::uniform_int_distribution<int>(1, 3)(random);
        for (int i = 0; i < count; ++i) {
            step << " ";
            int action = (int)(random() % 8);
            switch (action) {
            case 0:
            case 1: Page(); break;
            case 2: MarkSeen(); break;
            case 3: CursorSeen(); break;
            case 4: TypeSeen(); break;
            case 5: ConfirmSeen(); break;
            case 6: QuickFindSeen(); break;
            default:
                step << "Meldungen";
                Arrive();
                break;
            }
            NoteEditorLeft();
        }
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
            MayActFirst();
        step << ", loescht in der Folge" << (byRow ? " nach Zeile" : "");
        for (long value : values) {
            step << " " << value;
            if (byRow)
                sheet.vDeleteListRow(rows[value]);
            else
                sheet.DeleteRow(value, 0);
            for (auto& row : rows)
                row.second -= row.second > rows[value] ? 1 : 0;
            truth.untold.erase(value);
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
        MayActFirst();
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
        MayActFirst();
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
        Arrive();
        long row = RowIn(1, 0), value = List()[row - 1].value;
        step << "tippt in " << row << " (" << value << ")";
        StartTyping(row, value);
    }
    void StartTyping(long row, long value)
    {
        truth.typed = "neu" + std::to_string(nextTyped++);
        sheet.vMoveCursor(Col(sheet, DEF_NAME), row, 0, 0, 1);
        ::SetFocus(sheet.m_hWnd);
        for (char ch : truth.typed)
            Key(ch >= 'a' && ch <= 'z' ? (UINT)(ch - 'a' + 'A') : (UINT)ch);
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
        Arrive();
    }
    // A record the window shows at a row (0: none), as the user sees it.
    long RowSeen()
    {
        long offset = sheet.lGetWindowOffset();
        return sheet.lGetMaxRow() < 1 ? 0 : std::uniform_int_distribution<long>(offset + 1, offset + sheet.lGetMaxRow())(random);
    }
    // What the user means by a record the window shows: one the host has taken out of its list
    // goes with the news of it.
    long Meant(long value) const { return InList(value) ? value : 0; }
    // The user marks or unmarks a record the window shows, where it shows it. (Space would also
    // start a quick find through the whole list in the sorted sheet, paging the window.) The empty
    // rows at the end of a window over a list the host shortened before its news show no record.
    void MarkSeen()
    {
        long row = RowSeen(), value = sheet.lGetRowUserData(row);
        if (row == 0 || value == 0 || EditorOpen())
            return;
        bool marked = truth.marked.count(value) != 0;
        step << (marked ? "entmarkiert " : "markiert ") << row << " (" << value << ")";
        sheet.vSetSel(row, marked ? 0 : 1);
        if (Meant(value) == 0)
            return;
        if (marked)
            truth.marked.erase(value);
        else
            truth.marked.insert(value);
    }
    // The user moves the cursor down or up with the keys onto a record the window shows.
    void CursorSeen()
    {
        UINT key = random() % 2 ? VK_DOWN : VK_UP;
        if (EditorOpen())
            return;
        Arrive();
        long target = sheet.lGetCursorRow() + (key == VK_DOWN ? 1 : -1), offset = sheet.lGetWindowOffset();
        if (target <= offset || target > offset + sheet.lGetMaxRow())
            return;
        ::SetFocus(sheet.m_hWnd);
        Key(key);
        long row = sheet.lGetCursorRow();
        step << (key == VK_DOWN ? "runter" : "hoch") << " auf " << row << " (" << sheet.lGetRowUserData(row) << ")";
        truth.cursor = Meant(sheet.lGetRowUserData(row));
    }
    // The user types into the name cell of a record the window shows.
    void TypeSeen()
    {
        if (EditorOpen())
            return;
        Arrive();
        long row = RowSeen(), value = sheet.lGetRowUserData(row);
        if (row == 0)
            return;
        step << "tippt in " << row << " (" << value << ")";
        StartTyping(row, value);
        truth.cursor = Meant(value);
    }
    // Return leaves the editor; its notice arrives at once or waits, and where Return moves the
    // cursor is then the grid's to tell.
    void ConfirmSeen()
    {
        if (!EditorOpen())
            return;
        bool waits = random() % 2 == 0;
        step << (waits ? "Return (Meldung wartet)" : "Return");
        if (waits) {
            ::SendMessageA(::GetFocus(), WM_KEYDOWN, VK_RETURN, 1 | (::MapVirtualKeyA(VK_RETURN, 0) << 16));
            truth.moving = true;
        } else {
            Key(VK_RETURN);
            truth.cursor = Meant(sheet.lGetRowUserData(sheet.lGetCursorRow()));
            Arrive();
        }
    }
    // The user types the start of a name the window shows (quick find); the cursor goes to the row
    // the grid finds, a record the user then sees there.
    void QuickFindSeen()
    {
        long row = RowSeen();
        if (row == 0 || EditorOpen())
            return;
        std::string typed = QuickText(Text(sheet, Col(sheet, DEF_NAME), row));
        step << "sucht schnell \"" << typed << "\"";
        TypeQuickFind(typed);
        truth.cursor = Meant(sheet.lGetRowUserData(sheet.lGetCursorRow()));
    }
    // A start of the name, at least one character, at times in other case.
    std::string QuickText(std::string name)
    {
        name = name.substr(0, std::uniform_int_distribution<size_t>(1, std::max<size_t>(name.size(), 1))(random));
        if (random() % 3 == 0)
            for (char& ch : name)
                ch = (char)std::toupper((unsigned char)ch);
        return name;
    }
    void TypeQuickFind(const std::string& typed)
    {
        sheet.ResetQuickFind();
        for (char ch : typed)
            sheet.SendMessage(WM_CHAR, (BYTE)ch, 1);
    }
    // Quick find with the list in step: with each character typed the cursor goes to the first
    // record of the host's list whose name starts with the text typed so far, in any case; without
    // one it stays (as it does when the cursor's record has just that name).
    void QuickFind()
    {
        if (EditorOpen())
            return;
        const std::string& name = List()[AnyRow() - 1].name;
        std::string typed = random() % 4 == 0 ? "Kunde 3" : QuickText(name);
        step << "sucht schnell \"" << typed << "\"";
        long cursor = CursorRecord();
        for (size_t n = 1; n <= typed.size(); ++n) {
            std::string part = typed.substr(0, n);
            auto starts = [&](const std::string& text, bool whole) {
                return text.size() >= n && (!whole || text.size() == n) &&
                       std::equal(part.begin(), part.end(), text.begin(), [](char a, char b) {
                           return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
                       });
            };
            if (cursor != 0 && starts(NameOf(cursor), true))
                continue;
            for (const HostRecord& record : List())
                if (starts(record.name, false)) {
                    cursor = record.value;
                    break;
                }
        }
        TypeQuickFind(typed);
        if (cursor != 0)
            truth.cursor = cursor;
    }
    // An editor that closed (Return, a scroll, the host's news) has its value waiting for its notice.
    void NoteEditorLeft()
    {
        if (truth.edited != 0 && !EditorOpen()) {
            truth.waiting = truth.edited;
            truth.waitingText = truth.typed;
            truth.edited = 0;
        }
    }
    // The posted notices arrive: the host saves the waiting value into its record; one whose
    // record the host took out and told the sheet of is lost, and the user is told so.
    void Arrive()
    {
        NoteEditorLeft();
        Pump();
        if (truth.moving)
            truth.cursor = 0;
        truth.moving = false;
        if (truth.waiting != 0) {
            if (InList(truth.waiting))
                truth.names[truth.waiting] = truth.waitingText;
            else if (truth.untold.count(truth.waiting) == 0)
                ++truth.lost;
            truth.waiting = 0;
        }
        NoteEditorLeft();
    }
    void Sort()
    {
        step << "sortiert";
        sheet.Sortieren(Col(sheet, DEF_NAME));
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
        size_t told = 0;
        for (const CaughtBox& box : boxes.Boxes())
            told += box.text == "Der eingegebene Wert wurde nicht gespeichert: der Datensatz ist nicht mehr in der Liste." ? 1 : 0;
        if (told != truth.lost || told != boxes.Count())
            return failure() << boxes.Count() << " Meldungen, " << told << " ueber verlorene Werte statt " << truth.lost;
        return ::testing::AssertionSuccess();
    }

    MessageBoxCatcher boxes;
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
        int action = std::uniform_int_distribution<int>(0, 14)(random);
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
        case 13: QuickFind(); break;
        default: HostAppends(); break;
        }
        Arrive();
        ASSERT_TRUE(Matches());
    }
}
