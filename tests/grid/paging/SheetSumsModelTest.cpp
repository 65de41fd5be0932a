// A randomised model of the sums footer. A grid of random columns of every cell type (texts,
// whole numbers, amounts of 0 to 3 decimals, dates, date-times, account numbers, labels, check
// marks, times) with missing values and a footer, changed by random steps: cells written and
// emptied one by one and in blocks, rows and columns inserted, deleted, copied and moved (by
// their user values, and through a transpose and back), rows swapped, grouped and sorted, formats
// of whole columns and of single cells changed, sum types set, the footer added again, the grid
// refilled by its host and by a search; now and then the grid pages through a host's list of
// several hundred rows, its window scrolled, paged and written into. After every step each footer
// cell, as it reads back and as it is painted, is compared with the figures the model counts
// itself from its own copy of the cells (whole cents, so that its sums are exact). After a search
// the model takes the rows the grid shows over (what a search finds is the search's own tests').
// QV_MODEL_SEED repeats a run; it ends after its steps (QV_MODEL_STEPS, 300) or its time
// (QV_MODEL_SECONDS, 40). tools/sums-model-seeds.sh runs it over many seeds.
#include "FooterTexts.h"
#include "../GridTestHost.h"
#include "../SearchTyped.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "ModelRun.h"
#include <algorithm>
#include <cstring>
#include <deque>
#include <random>
#include <sstream>

namespace {

// Types drawn for columns and for formats. SS_TYPE_STRING and SS_TYPE_DOUBLE appear twice, so Pick
// over kTypeCount draws them twice as often as the others.
const short kTypes[] = {SS_TYPE_STRING, SS_TYPE_STRING, SS_TYPE_LONG,  SS_TYPE_DOUBLE, SS_TYPE_DOUBLE,
                        SS_TYPE_DATETIME, SS_TYPE_CDATE, SS_TYPE_KTONR, SS_TYPE_LIST, SS_TYPE_CHECK, SS_TYPE_TIME};
// Element count of kTypes, used as the upper bound of Pick.
const long kTypeCount = sizeof kTypes / sizeof kTypes[0];
// Drawn with Pick(0, 3) in Build and ChangeSumType, so those calls and this array's four entries
// must stay in step.
const SumType kSumTypes[] = {SUM_NONE, SUM_SUM, SUM_COUNT, SUM_AVERAGE};
// Letters of random texts; no "q", so that a search for "qq" finds nothing.
const char kLetters[] = "abcdefghijklmnoprstuvwxyzABCDEFGHIJKLMNOPRSTUVWXYZ\xE4\xF6\xFC\xC4\xD6\xDC\xDF";
// Label texts that Build adds with values 10, 20 and 30. WriteCell turns a label value v back into
// kLabels[v / 10 - 1].
const char* const kLabels[] = {"offen", "bezahlt", "gemahnt"};
// Amounts whose doubles do not add up exactly, in cents.
const long kAwkwardCents[] = {70, 10, 20, 5, 110, -80, 1, 2, -1, 50, -30};
// Column cap. Step calls InsertCols only below it, and InsertCols adds no more than the room left.
const long kMaxCols = 9;
// Window size in paging mode. StartPaging sizes the model's rows to min(list size, this) to match
// the grid's first window.
const long kWindowRows = 300;

// The model's copy of one grid cell. Type and param mirror the cell's format: the text capacity of
// a text cell, the decimals of an amount. A missing cell keeps value 0 and an empty text, so model
// and read-back cells compare field by field.
struct Cell {
    short type = SS_TYPE_LONG;
    short param = 0;
    bool present = false;
    long long value = 0;   // the number (cents of an amount), date, label value, check, time or seconds
    std::string text;      // of a text cell
};

// One model row: its user value, its group state as the grid's iGroupState, and one Cell per model
// column in column order.
struct Row {
    long id = 0;           // the row's user value
    short group = 0;       // 0 none, 1 head, 2 member
    std::vector<Cell> cells;
};

// Per-column state checked against the grid: the user value read through lGetColUserData, and the
// sum type the footer should show.
struct Column {
    long id = 0;           // the column's user value
    SumType sum = SUM_NONE;
};

// What the model counts under a column.
struct Figures {
    long values = 0;
    long numbers = 0;
    long long cents = 0;
};

// The whole numbers nearest to num / den (den > 0): one, or both neighbours of a tie, which the
// grid's doubles may round either way.
std::vector<long long> Rounded(long long num, long long den)
{
    // C++ division truncates toward zero. The adjustment makes q the floor and r the non-negative
    // remainder: -7 / 2 gives q = -3, r = -1, corrected to q = -4, r = 1.
    long long q = num / den, r = num % den;
    if (r < 0) {
        --q;
        r += den;
    }
    // Comparing 2r with den avoids fractions. With num 7 and den 2, r = 1 and 2r == den, so both 3
    // and 4 are allowed. With num 5 and den 4, 2r = 2 < 4 gives 1 alone.
    if (2 * r < den)
        return {q};
    if (2 * r > den)
        return {q + 1};
    return {q, q + 1};
}

// Cents as the grid shows an amount of two decimals: "-1.234,05".
std::string AmountText(long long cents)
{
    // Works on the magnitude, so grouping and fraction digits come out the same for both signs.
    unsigned long long whole = (unsigned long long)(cents < 0 ? -cents : cents);
    std::string digits = std::to_string(whole / 100);
    // Inserts a dot every three digits from the right: for "1234567" the positions 4 then 1 give
    // "1.234.567". The loop stops before position 0, so no leading dot appears.
    for (int at = (int)digits.size() - 3; at > 0; at -= 3)
        digits.insert((size_t)at, ".");
    char fraction[8];
    // Comma and two digits: 123405 cents gives ",05" after "1.234".
    snprintf(fraction, sizeof fraction, ",%02llu", whole % 100);
    return (cents < 0 ? "-" : "") + digits + fraction;
}

// Fixture holding the grid and the model side by side. Each Step makes one random change to the
// grid and mirrors it into rows, cols, ghost or the paging list. CheckCells then compares every
// cell, and CheckFooters every footer text, with what the model counts. The paging fill callback
// must be a plain function, so a static pointer to the running fixture lets it reach the list.
class SumsModel : public GridTestHost {
protected:
    // s_model is set before anything can start paging, since Fill reads it. CreateGrid makes the
    // grid window that TearDown destroys and CheckFooters paints.
    void SetUp() override
    {
        GridTestHost::SetUp();
        s_model = this;
        CreateGrid(sheet, 780, 420, 10, 100);
    }
    // The window is destroyed first, then s_model is cleared and the host torn down.
    void TearDown() override
    {
        sheet.DestroyWindow();
        s_model = NULL;
        GridTestHost::TearDown();
    }

    // uniform_int_distribution includes both ends, so Pick(1, n) can return n. The engine is the
    // fixture's random, which the test hands to ModelRun.
    long Pick(long low, long high) { return std::uniform_int_distribution<long>(low, high)(random); }
    // Pick(0, 99) < percent holds for exactly percent of the 100 outcomes.
    bool Chance(int percent) { return Pick(0, 99) < percent; }
    // Keeps the last 12 step descriptions, dropping the oldest, for the failure message.
    void Note(const std::string& step)
    {
        steps.push_back(step);
        if (steps.size() > 12)
            steps.pop_front();
    }
    std::string Steps() const
    {
        std::string joined;
        for (const std::string& step : steps)
            joined += "\n  " + step;
        return joined;
    }

    // ---- random values ---------------------------------------------------------------------

    short RandomParam(short type)
    {
        // Format parameter per type: text capacity 4..16, amount decimals 0..3, date parameter 0
        // or QV_DATE_FULLYEAR, the fixture's label list for lists, and 0 for every other type.
        switch (type) {
        case SS_TYPE_STRING: return (short)Pick(4, 16);
        case SS_TYPE_DOUBLE: return (short)Pick(0, 3);
        case SS_TYPE_CDATE: return (short)(Chance(50) ? 0 : QV_DATE_FULLYEAR);
        case SS_TYPE_LIST: return labelList;
        default: return 0;
        }
    }
    // A value of the cell's type, or none.
    void RandomValue(Cell& cell)
    {
        // 15 percent of values are missing. A missing cell keeps value 0 and an empty text,
        // matching what ReadCell returns for it.
        cell.present = !Chance(15);
        cell.value = 0;
        cell.text.clear();
        if (!cell.present)
            return;
        switch (cell.type) {
        case SS_TYPE_STRING:
            // Length 0 in 15 percent of texts, otherwise 1..param, so no text exceeds its
            // capacity. sizeof(kLetters) - 2 is the last letter's index, skipping the terminating
            // zero.
            for (long n = Chance(15) ? 0 : Pick(1, cell.param); n > 0; --n)
                cell.text += kLetters[Pick(0, sizeof(kLetters) - 2)];
            break;
        case SS_TYPE_LONG: cell.value = Chance(30) ? Pick(-9, 9) : Pick(-99999, 99999); break;
        case SS_TYPE_DOUBLE:
            // Amounts stay integer cents. The index bound divides the array's size by one
            // element's size, minus one.
            cell.value = Chance(40) ? kAwkwardCents[Pick(0, sizeof kAwkwardCents / sizeof kAwkwardCents[0] - 1)]
                                    : Pick(-999999, 999999);
            break;
        case SS_TYPE_DATETIME:
            // Seconds of a random local time with zero seconds. Days 1..28 exist in every month.
            cell.value = CTime((int)Pick(2000, 2030), (int)Pick(1, 12), (int)Pick(1, 28), (int)Pick(0, 23),
                               (int)Pick(0, 59), 0)
                             .GetTime();
            break;
        case SS_TYPE_CDATE:
            // CDate takes day, month and year, and the cast stores its QV_DATE value.
            cell.value = (QV_DATE)CDate((short)Pick(1, 28), (short)Pick(1, 12), (short)Pick(1990, 2040));
            break;
        case SS_TYPE_KTONR: cell.value = Chance(10) ? -1 : Pick(1, 99999999); break;
        // Label values 10, 20 and 30, the values Build gives kLabels.
        case SS_TYPE_LIST: cell.value = 10 * Pick(1, 3); break;
        case SS_TYPE_CHECK: cell.value = Pick(0, 2); break;
        case SS_TYPE_TIME: {
            // Zero-initialised, so the parts not set here hold 0 and dwTime compares equal after a
            // round trip.
            QV_TIME time = {};
            time.part.byHour = (BYTE)Pick(0, 23);
            time.part.byMinute = (BYTE)Pick(0, 59);
            cell.value = time.dwTime;
            break;
        }
        }
    }

    // ---- writing and reading the grid ----------------------------------------------------------

    // Writes the model's cell into the grid's cell of the same type (row absolute).
    void WriteCell(long col, long row, const Cell& cell)
    {
        // A missing cell is written one of three ways: half the time a zero CDate or a zero
        // SS_TYPE_KTONR value for those types, otherwise vSetMissing. CheckRow expects every one
        // of them to read back as missing.
        if (!cell.present) {
            if (cell.type == SS_TYPE_CDATE && Chance(50))
                sheet.vSetCDateData(col, row, CDate((QV_DATE)0));
            else if (cell.type == SS_TYPE_KTONR && Chance(50))
                sheet.vSetKtoNrData(col, row, 0);
            else
                sheet.vSetMissing(col, row);
            return;
        }
        switch (cell.type) {
        case SS_TYPE_STRING: sheet.vSetStringData(col, row, cell.text.c_str()); break;
        case SS_TYPE_LONG: sheet.vSetLongData(col, row, (long)cell.value); break;
        // Cents become the double the grid stores: 110 becomes 1.1, which a binary double does not
        // hold exactly.
        case SS_TYPE_DOUBLE: sheet.vSetDoubleData(col, row, cell.value / 100.0); break;
        case SS_TYPE_DATETIME: sheet.vSetDateTimeData(col, row, CTime((__time64_t)cell.value)); break;
        case SS_TYPE_CDATE: sheet.vSetCDateData(col, row, CDate((QV_DATE)cell.value)); break;
        case SS_TYPE_KTONR: sheet.vSetKtoNrData(col, row, (long)cell.value); break;
        case SS_TYPE_LIST:
            // Half the time by value, half by label text. kLabels[v / 10 - 1] turns 10, 20 and 30
            // into indices 0..2.
            if (Chance(50))
                sheet.vSetListData(col, row, (long)cell.value);
            else
                sheet.vSetListDataString(col, row, kLabels[cell.value / 10 - 1]);
            break;
        case SS_TYPE_CHECK: sheet.vSetCheckData(col, row, (short)cell.value); break;
        case SS_TYPE_TIME: {
            QV_TIME time;
            time.dwTime = (DWORD)cell.value;
            sheet.vSetTimeData(col, row, time);
            break;
        }
        }
    }
    // The format's iType chooses the getter, so type and param always come from the grid and the
    // data from the matching bGet call. Longs, SS_TYPE_KTONR and list cells fall through to the
    // long getter.
    Cell ReadCell(long col, long row)
    {
        Cell cell;
        QGS_CELLFORMAT format;
        sheet.vGetFormat(col, row, &format);
        cell.type = format.iType;
        cell.param = format.iFormat;
        switch (cell.type) {
        case SS_TYPE_STRING: {
            CString text;
            cell.present = sheet.bGetStringData(col, row, text) != 0;
            cell.text = (const char*)text;
            break;
        }
        case SS_TYPE_DOUBLE: {
            double value = 0;
            cell.present = sheet.bGetDoubleData(col, row, value) != 0;
            // Rounds half away from zero to whole cents, so a 1.1 read back slightly off still
            // gives 110.
            cell.value = (long long)(value * 100.0 + (value < 0 ? -0.5 : 0.5));
            break;
        }
        case SS_TYPE_DATETIME: {
            CTime time;
            cell.present = sheet.bGetDateTimeData(col, row, time) != 0;
            cell.value = time.GetTime();
            break;
        }
        case SS_TYPE_CDATE: {
            QV_DATE date = 0;
            cell.present = sheet.bGetCDateData(col, row, &date) != 0;
            cell.value = date;
            break;
        }
        case SS_TYPE_CHECK: {
            short check = 0;
            cell.present = sheet.bGetCheckData(col, row, check) != 0;
            cell.value = check;
            break;
        }
        case SS_TYPE_TIME: {
            QV_TIME time = {};
            cell.present = sheet.bGetTimeData(col, row, &time) != 0;
            cell.value = time.dwTime;
            break;
        }
        default: {
            long value = 0;
            cell.present = sheet.bGetLongData(col, row, value) != 0;
            cell.value = value;
        }
        }
        // Missing cells are zeroed whatever the getter left, so they compare equal to the model's
        // emptied Cell.
        if (!cell.present) {
            cell.value = 0;
            cell.text.clear();
        }
        return cell;
    }
    Row ReadRow(long row)
    {
        Row read;
        read.id = (long)sheet.lGetRowUserData(row);
        // While paging, RowRecord is indexed by window position, so the window offset is taken off
        // the absolute row. Outside paging the row is used as it is.
        read.group = sheet.RowRecord(row - (sheet.bIsPaging() ? sheet.lGetWindowOffset() : 0)).iGroupState;
        // Reads only the model's column count, the columns CheckRow compares.
        for (long col = 1; col <= (long)cols.size(); ++col)
            read.cells.push_back(ReadCell(col, row));
        return read;
    }
    // The model takes over what the grid holds (after a search, after paging).
    void ReadBack()
    {
        // The model's rows are replaced wholesale. Ids come from the grid's user values and groups
        // from its row records.
        rows.clear();
        for (long row = 1; row <= sheet.lGetMaxRow(); ++row)
            rows.push_back(ReadRow(row));
        // With no rows the grid still keeps an allocated row (see TemplateRow). Row 1 is read into
        // ghost to learn the formats new rows will take.
        if (rows.empty())
            ghost = ReadRow(1);
    }
    void WriteRow(long row, const Row& model)
    {
        // User value first, then the cells in column order. row is absolute, which is also how
        // Fill writes list rows while paging.
        sheet.vSetRowUserData(row, model.id);
        for (size_t c = 0; c < model.cells.size(); ++c)
            WriteCell((long)c + 1, row, model.cells[c]);
    }

    // ---- the model's own steps ---------------------------------------------------------------

    static Cell Emptied(const Cell& from)
    {
        Cell cell;
        cell.type = from.type;
        cell.param = from.param;
        return cell;
    }
    // The allocated row the grid keeps while it has no rows: new rows take their formats from it.
    Row& TemplateRow(long at)
    {
        return at > 1 ? rows[(size_t)at - 2] : rows.empty() ? ghost : rows[0];
    }
    // The data rows the grid's wildcard -2 reaches.
    std::vector<Row*> AllocatedRows()
    {
        std::vector<Row*> all;
        for (Row& row : rows)
            all.push_back(&row);
        if (rows.empty())
            all.push_back(&ghost);
        return all;
    }
    void InsertModelRows(long at, long count)
    {
        Row made;
        // from refers into rows and is read completely while building made, before rows.insert can
        // reallocate and invalidate it.
        const Row& from = TemplateRow(at);
        made.group = from.group;
        for (const Cell& cell : from.cells)
            made.cells.push_back(Emptied(cell));
        // Every inserted row is a copy of made with id 0, which GiveIds then replaces.
        rows.insert(rows.begin() + (at - 1), (size_t)count, made);
    }
    // Rows the grid made take user values of their own.
    void GiveIds()
    {
        for (long row = 1; row <= (long)rows.size(); ++row)
            if (rows[(size_t)row - 1].id == 0) {
                rows[(size_t)row - 1].id = ++lastId;
                sheet.vSetRowUserData(row, lastId);
            }
    }
    void DeleteModelRows(long at, long count)
    {
        // Nothing to delete for count 0; HostRefill on an empty model takes this path and leaves
        // ghost as it was.
        if (count < 1)
            return;
        // Deleting every row forces at to 1, so rows[0] becomes ghost with emptied cells but its
        // formats, group and id kept, as the grid keeps that row allocated.
        if (count == (long)rows.size()) {
            ghost = rows[(size_t)at - 1];
            for (Cell& cell : ghost.cells)
                cell = Emptied(cell);
        }
        rows.erase(rows.begin() + (at - 1), rows.begin() + (at - 1 + count));
    }
    // Grows by appending template rows after the last, or shrinks by deleting from count + 1 on.
    // vSetMaxRow(0) thus also leaves its first row in ghost.
    void SetModelMaxRow(long count)
    {
        if (count > (long)rows.size())
            InsertModelRows((long)rows.size() + 1, count - (long)rows.size());
        else if (count < (long)rows.size())
            DeleteModelRows(count + 1, (long)rows.size() - count);
    }
    // vSetFormat on one cell: another type empties it, a longer text capacity too (a new slot).
    static void Format(Cell& cell, short type, short param)
    {
        if (type != cell.type) {
            cell = Emptied(cell);
            cell.type = type;
        } else if (type == SS_TYPE_STRING && param > cell.param) {
            cell.text.clear();
        } else if (type == SS_TYPE_STRING) {
            // A text cell of the same type whose capacity does not grow keeps its text cut to the
            // new length: "abcdef" at capacity 4 becomes "abcd".
            cell.text = cell.text.substr(0, (size_t)param);
        }
        cell.param = param;
    }
    // Sets one cell's format, or a whole column's when row is -2, through the typed setters,
    // always aligned right.
    void FormatGrid(long col, long row, short type, short param)
    {
        short align = SS_ALIGN_RIGHT;
        switch (type) {
        case SS_TYPE_STRING: sheet.vSetStringFormat(col, row, param, align); break;
        case SS_TYPE_LONG: sheet.vSetLongFormat(col, row, align); break;
        case SS_TYPE_DOUBLE: sheet.vSetDoubleFormat(col, row, param, align); break;
        case SS_TYPE_CDATE: sheet.vSetCDateFormat(col, row, param, align); break;
        case SS_TYPE_LIST: sheet.vSetListFormat(col, row, param, align); break;
        case SS_TYPE_CHECK: sheet.vSetCheckFormat(col, row, align); break;
        case SS_TYPE_TIME: sheet.vSetTimeFormat(col, row, param, align); break;
        default: {
            // Date-time and SS_TYPE_KTONR cells have no typed setter here and go through
            // vSetFormat. Every field holds -1 except the type and the parameter.
            QGS_CELLFORMAT format = {(HFONT)-1, (COLORREF)-1, (COLORREF)-1, -1, type, param};
            sheet.vSetFormat(col, row, &format);
        }
        }
    }
    // Every cell of the column (-2) or one cell, in the grid and in the model.
    void FormatColumn(long col, short type, short param)
    {
        // The grid's -2 row reaches every data row, or the allocated row when there is none, which
        // AllocatedRows mirrors in the model.
        FormatGrid(col, -2, type, param);
        for (Row* row : AllocatedRows())
            Format(row->cells[(size_t)col - 1], type, param);
    }
    void GroupModelRows(std::vector<short>& groups, long first, long count)
    {
        // Positions first to first + count - 1 become head (1) then members (2), clipped at the
        // end. first 5 and count 4 on 6 rows mark 5 as 1 and 6 as 2.
        for (long pos = first; pos < first + count && pos <= (long)groups.size(); ++pos)
            groups[(size_t)pos - 1] = pos == first ? 1 : 2;
    }
    bool ColumnUniform(long col, short type)
    {
        for (Row* row : AllocatedRows())
            if (row->cells[(size_t)col - 1].type != type)
                return false;
        return true;
    }
    // True when some column's cells differ in type from its first allocated row. Search is skipped
    // then.
    bool AnyColumnMixed()
    {
        for (long col = 1; col <= (long)cols.size(); ++col)
            if (!ColumnUniform(col, AllocatedRows()[0]->cells[(size_t)col - 1].type))
                return true;
        return false;
    }

    // ---- the figures -------------------------------------------------------------------------

    Figures Count(const std::vector<std::pair<const Row*, short>>& shown, long col)
    {
        Figures figures;
        for (const auto& row : shown) {
            const Cell& cell = row.first->cells[(size_t)col - 1];
            // Group members (2), missing cells and empty texts are left out. Every other present
            // cell counts toward N=, whatever its type.
            if (row.second == 2 || !cell.present || (cell.type == SS_TYPE_STRING && cell.text.empty()))
                continue;
            ++figures.values;
            if (cell.type == SS_TYPE_LONG || cell.type == SS_TYPE_DOUBLE) {
                ++figures.numbers;
                // Longs are scaled to cents, so a column mixing longs and amounts sums in one
                // unit: a long 3 and an amount 1,10 give 410 cents.
                figures.cents += cell.type == SS_TYPE_LONG ? cell.value * 100 : cell.value;
            }
        }
        return figures;
    }
    // The rows the grid shows (the window's in paging mode) with their group states.
    std::vector<std::pair<const Row*, short>> ShownRows()
    {
        std::vector<std::pair<const Row*, short>> shown;
        if (paging) {
            long offset = sheet.lGetWindowOffset();
            // Pairs each window position with list[offset + pos]. The group state comes from
            // windowGroups, since list rows carry none, and the loop stops at the list's end.
            for (size_t pos = 0; pos < windowGroups.size() && offset + pos < list.size(); ++pos)
                shown.push_back({&list[offset + pos], windowGroups[pos]});
        } else {
            for (const Row& row : rows)
                shown.push_back({&row, row.group});
        }
        return shown;
    }
    // The texts the footer may show under the column.
    std::vector<std::string> Expected(long col)
    {
        SumType type = cols[(size_t)col - 1].sum;
        auto shown = ShownRows();
        Figures figures = Count(shown, col);
        if (type == SUM_NONE || (type == SUM_AVERAGE && figures.numbers == 0))
            return {""};
        if (type == SUM_COUNT)
            return {"N=" + std::to_string(figures.values)};
        // The footer shows a sum as an amount when the column's first row holds an amount.
        const Row& first = paging && !shown.empty() ? *shown[0].first : *AllocatedRows()[0];
        short firstType = first.cells[(size_t)col - 1].type;
        std::vector<std::string> texts;
        if (type == SUM_AVERAGE) {
            // Average cents per number: 5 cents over 2 numbers allows both 2 and 3 cents, shown as
            // "0,02" and "0,03".
            for (long long cents : Rounded(figures.cents, figures.numbers))
                texts.push_back("\xD8 " + AmountText(cents));
        } else if (firstType == SS_TYPE_DOUBLE) {
            // Exact cents when the first row is an amount. The grid's double sum must round to
            // this same text.
            texts.push_back(AmountText(figures.cents));
        } else {
            // Otherwise a whole number, cents / 100 rounded: a long 4 plus an amount 0,50 is 450
            // cents and allows 4 or 5.
            for (long long whole : Rounded(figures.cents, 100))
                texts.push_back(std::to_string(whole));
        }
        return texts;
    }

    // ---- checks ------------------------------------------------------------------------------

    void CheckCells()
    {
        // Column count and user values are checked first, so a column moved by ArrangeCols or a
        // transpose is caught even where its cells match.
        ASSERT_EQ((long)cols.size(), sheet.lGetMaxCol());
        for (long col = 1; col <= (long)cols.size(); ++col)
            ASSERT_EQ(cols[(size_t)col - 1].id, (long)sheet.lGetColUserData(col)) << "Spalte " << col;
        if (paging) {
            long offset = sheet.lGetWindowOffset();
            // While paging, the grid's row count is the window's size, the length of windowGroups.
            ASSERT_EQ((long)windowGroups.size(), sheet.lGetMaxRow());
            for (long pos = 1; pos <= (long)windowGroups.size(); ++pos)
                CheckRow(list[(size_t)(offset + pos - 1)], windowGroups[(size_t)pos - 1], offset + pos);
            return;
        }
        ASSERT_EQ((long)rows.size(), sheet.lGetMaxRow());
        for (long row = 1; row <= (long)rows.size(); ++row)
            CheckRow(rows[(size_t)row - 1], rows[(size_t)row - 1].group, row);
        // With no rows only the formats of the kept row are compared with ghost.
        if (rows.empty()) {
            Row read = ReadRow(1);
            for (size_t c = 0; c < cols.size(); ++c)
                ASSERT_EQ(ghost.cells[c].type, read.cells[c].type) << "leere Tabelle, Spalte " << c + 1;
        }
    }
    void CheckRow(const Row& model, short group, long row)
    {
        // Compares id, group and every cell field. The message prints the grid's value before the
        // model's.
        Row read = ReadRow(row);
        ASSERT_EQ(model.id, read.id) << "Zeile " << row;
        ASSERT_EQ(group, read.group) << "Zeile " << row;
        for (size_t c = 0; c < cols.size(); ++c) {
            const Cell &want = model.cells[c], &got = read.cells[c];
            ASSERT_TRUE(want.type == got.type && want.param == got.param && want.present == got.present &&
                        want.value == got.value && want.text == got.text)
                << "Zeile " << row << ", Spalte " << c + 1 << ": Typ " << got.type << "/" << want.type << ", "
                << got.present << "/" << want.present << ", " << got.value << "/" << want.value << ", \""
                << got.text << "\"/\"" << want.text << "\"";
        }
    }
    // Each footer cell reads back one of the texts the model allows and paints what it reads back
    // (where the cell is wholly on the screen); the footer's columns beyond the grid's show nothing.
    void CheckFooters()
    {
        // What waits to be painted is painted, as for a user: the footer's columns follow the
        // grid's when the grid lays its columns out.
        KeyTyper::PumpMessages();
        // The footer is a sheet of its own. Its row 2 is where painted text is looked for under
        // each column.
        CQorSheet& footer = *sheet.pGetSumsFooter();
        // The texts the footer drew, with their positions.
        RecordedPage painted = PaintedTexts(footer);
        CRect client;
        footer.GetClientRect(&client);
        for (long col = 1; col <= footer.lGetMaxCol(); ++col) {
            // Footer columns beyond the model's columns expect an empty text.
            std::vector<std::string> allowed = col <= (long)cols.size() ? Expected(col) : std::vector<std::string>{""};
            std::string shown = FooterText(sheet, col);
            std::string expected;
            for (const std::string& text : allowed)
                expected += (expected.empty() ? "\"" : " oder \"") + text + "\"";
            EXPECT_TRUE(std::find(allowed.begin(), allowed.end(), shown) != allowed.end())
                << "Fuss Spalte " << col << ": \"" << shown << "\", erwartet " << expected;
            CRect cell;
            footer.vGetCellRect(col, 2, cell);
            // Cells off screen or cut by the client edge are skipped for the paint check only.
            // Their read-back text was checked above.
            if (cell.IsRectEmpty() || cell.left < client.left || cell.right > client.right)
                continue;
            std::string drawn;
            // Every non-empty painted text anchored inside the cell is joined with "|", so a cell
            // painted twice no longer equals its read-back text.
            for (const PageText& text : painted.texts)
                if (!text.text.empty() && cell.PtInRect(CPoint(text.x, text.y)))
                    drawn += (drawn.empty() ? "" : "|") + text.text;
            EXPECT_EQ(shown, drawn) << "gemalt unter Spalte " << col;
        }
    }

    // ---- steps of a plain grid ---------------------------------------------------------------

    void Build()
    {
        // The label list comes first, since RandomParam hands it to list columns.
        labelList = sheet.iNewLabelList(0);
        for (int i = 0; i < 3; ++i)
            sheet.vAddLabelToList(labelList, kLabels[i], 10 * (i + 1));
        long colCount = Pick(1, 6), rowCount = Pick(0, 20);
        sheet.vSetMaxColRow(colCount, rowCount);
        sheet.vSetColWidthInPixels(-1, 120);
        cols.resize((size_t)colCount);
        // ghost gets one cell per column before rows copy it, so every model row has the full
        // width even when rowCount is 0.
        ghost.cells.resize((size_t)colCount);
        rows.assign((size_t)rowCount, ghost);
        // The footer is added before or after the data at random, so both orders run.
        bool footerFirst = Chance(50);
        if (footerFirst)
            sheet.vAddSumsFooter();
        for (long col = 1; col <= colCount; ++col) {
            cols[(size_t)col - 1].id = ++lastId;
            sheet.vSetColUserData(col, lastId);
            short type = kTypes[Pick(0, kTypeCount - 1)];
            // FormatColumn keeps the model cells' type and param in step, ghost included when
            // rowCount is 0.
            FormatColumn(col, type, RandomParam(type));
        }
        for (long row = 1; row <= rowCount; ++row) {
            Row& model = rows[(size_t)row - 1];
            model.id = ++lastId;
            for (Cell& cell : model.cells)
                RandomValue(cell);
            WriteRow(row, model);
        }
        if (!footerFirst)
            sheet.vAddSumsFooter();
        // Sum types are set only once the footer exists, in both orders.
        for (long col = 1; col <= colCount; ++col)
            SetSumType(col, kSumTypes[Pick(0, 3)]);
        Note("Tabelle " + std::to_string(colCount) + "x" + std::to_string(rowCount));
    }
    void SetSumType(long col, SumType type)
    {
        sheet.vSetSumType(col, type);
        // A negative col stands for every column: -2 with 4 columns updates columns 1..4, while
        // col 3 updates only column 3.
        long first = col < 0 ? 1 : col, last = col < 0 ? (long)cols.size() : col;
        for (long c = first; c <= last; ++c)
            cols[(size_t)c - 1].sum = type;
    }
    long RandomRow() { return Pick(1, (long)rows.size()); }
    long RandomCol() { return Pick(1, (long)cols.size()); }

    void WriteOne()
    {
        // Needs at least one row; Step calls this only when rows exist.
        long row = RandomRow(), col = RandomCol();
        Cell& cell = rows[(size_t)row - 1].cells[(size_t)col - 1];
        RandomValue(cell);
        WriteCell(col, row, cell);
        Note("Zelle " + std::to_string(col) + "/" + std::to_string(row) + (cell.present ? " geschrieben" : " geleert"));
    }
    void WriteBlock()
    {
        long col = RandomCol();
        switch (Pick(0, 3)) {
        case 0:
            // Empties the column in every allocated row, ghost included.
            sheet.vSetMissing(col, -2);
            for (Row* row : AllocatedRows())
                row->cells[(size_t)col - 1] = Emptied(row->cells[(size_t)col - 1]);
            Note("Spalte " + std::to_string(col) + " geleert");
            break;
        case 1: {
            long row = RandomRow();
            // vSetMissing with column -2 empties every cell of one row.
            sheet.vSetMissing(-2, row);
            for (Cell& cell : rows[(size_t)row - 1].cells)
                cell = Emptied(cell);
            Note("Zeile " + std::to_string(row) + " geleert");
            break;
        }
        default: {
            // One value into every cell of a column all of one type.
            short type = AllocatedRows()[0]->cells[(size_t)col - 1].type;
            // Only for a column of one type, since the single value is written with the first
            // row's type.
            if (!ColumnUniform(col, type))
                return;
            Cell value = AllocatedRows()[0]->cells[(size_t)col - 1];
            RandomValue(value);
            // A drawn missing value ends the step, so this case only writes present values.
            if (!value.present)
                return;
            WriteCell(col, -2, value);
            for (Row* row : AllocatedRows()) {
                Cell& cell = row->cells[(size_t)col - 1];
                cell.present = true;
                cell.value = value.value;
                // Each text is cut to its own cell's capacity, since capacities can differ within
                // a column of one type.
                cell.text = value.text.substr(0, (size_t)cell.param);
            }
            Note("Spalte " + std::to_string(col) + " ganz geschrieben");
        }
        }
    }
    void InsertRows()
    {
        // at up to rows.size() + 1 appends at the end. Rows get ids before any are filled, so
        // WriteRow writes the final id.
        long at = Pick(1, (long)rows.size() + 1), count = Pick(1, 3);
        sheet.vInsertRows(at, count);
        InsertModelRows(at, count);
        GiveIds();
        // 60 percent of the inserted rows get random values; the rest stay empty with the
        // template's formats.
        for (long row = at; row < at + count; ++row)
            if (Chance(60)) {
                for (Cell& cell : rows[(size_t)row - 1].cells)
                    RandomValue(cell);
                WriteRow(row, rows[(size_t)row - 1]);
            }
        Note(std::to_string(count) + " Zeilen vor " + std::to_string(at) + " eingefuegt");
    }
    void DeleteRows()
    {
        // count runs to the end: every row from at in 15 percent of cases, otherwise 1 up to the
        // rows left.
        long at = RandomRow(), count = Chance(15) ? (long)rows.size() - at + 1 : Pick(1, (long)rows.size() - at + 1);
        // In 10 percent the grid is cleared instead. The model treats this as deleting every row,
        // which leaves its first row in ghost.
        if (Chance(10)) {
            at = 1;
            count = (long)rows.size();
            sheet.vClear();
        } else {
            sheet.vDeleteRows(at, count);
        }
        DeleteModelRows(at, count);
        Note(std::to_string(count) + " Zeilen ab " + std::to_string(at) + " entfernt");
    }
    void SetMaxRow()
    {
        // 0..24 rows, so the grid both shrinks and grows, and ids go to the new rows.
        long count = Pick(0, 24);
        sheet.vSetMaxRow(count);
        SetModelMaxRow(count);
        GiveIds();
        Note("Zeilenzahl " + std::to_string(count));
    }
    void InsertCols()
    {
        // count is 1 or 2, capped by the room left under kMaxCols. Step calls this only below the
        // cap, so the bound is at least 1.
        long at = Pick(1, (long)cols.size() + 1), count = Pick(1, std::min(2L, kMaxCols - (long)cols.size()));
        sheet.vInsertCols(at, count);
        // New cells copy the formats of the column left of at, or of column 1 when inserting at 1:
        // at 1 gives index 0, at 3 gives index 1.
        long from = at > 1 ? at - 2 : at - 1;
        for (Row* row : AllocatedRows()) {
            Cell made = Emptied(row->cells[(size_t)from]);
            row->cells.insert(row->cells.begin() + (at - 1), (size_t)count, made);
        }
        cols.insert(cols.begin() + (at - 1), (size_t)count, Column());
        for (long col = at; col < at + count; ++col) {
            cols[(size_t)col - 1].id = ++lastId;
            sheet.vSetColUserData(col, lastId);
        }
        Note(std::to_string(count) + " Spalten vor " + std::to_string(at) + " eingefuegt");
    }
    void DeleteCols()
    {
        long at = RandomCol(), count = Pick(1, (long)cols.size() - at + 1);
        // Never deletes every column. A count covering them all (possible only at 1) drops by one,
        // and a resulting 0 deletes nothing.
        if (count == (long)cols.size())
            --count;
        if (count < 1)
            return;
        sheet.vDeleteCols(at, count);
        for (Row* row : AllocatedRows())
            row->cells.erase(row->cells.begin() + (at - 1), row->cells.begin() + (at - 1 + count));
        cols.erase(cols.begin() + (at - 1), cols.begin() + (at - 1 + count));
        Note(std::to_string(count) + " Spalten ab " + std::to_string(at) + " entfernt");
    }
    // The named columns first in the text's order, the others behind them by user value.
    void ArrangeCols()
    {
        std::vector<long> named;
        std::string text;
        for (const Column& col : cols)
            if (Chance(40))
                named.push_back(col.id);
        // Each column is named with 40 percent chance, in shuffled order, joined by ";".
        std::shuffle(named.begin(), named.end(), random);
        for (long id : named)
            text += (text.empty() ? "" : ";") + std::to_string(id);
        sheet.vConfigureColsPerString(text.c_str());
        Note("Spalten nach \"" + text + "\"");
        if (named.empty())
            return;
        // Model indices in the new order: the named ones in text order, then the rest sorted by
        // user value rather than by position. Ids 4, 7 and 9 with text "9" give 9, 4, 7.
        std::vector<size_t> order;
        for (long id : named)
            for (size_t c = 0; c < cols.size(); ++c)
                if (cols[c].id == id)
                    order.push_back(c);
        std::vector<size_t> rest;
        for (size_t c = 0; c < cols.size(); ++c)
            if (std::find(order.begin(), order.end(), c) == order.end())
                rest.push_back(c);
        std::stable_sort(rest.begin(), rest.end(), [&](size_t a, size_t b) { return cols[a].id < cols[b].id; });
        order.insert(order.end(), rest.begin(), rest.end());
        std::vector<Column> arranged;
        for (size_t c : order)
            arranged.push_back(cols[c]);
        cols = arranged;
        // Every allocated row's cells, ghost included, follow the same order.
        for (Row* row : AllocatedRows()) {
            std::vector<Cell> cells;
            for (size_t c : order)
                cells.push_back(row->cells[c]);
            row->cells = cells;
        }
    }
    void CopyCol()
    {
        long from = RandomCol(), to = RandomCol();
        // The target takes the source's cells and sum type, then a fresh user value so the two
        // columns stay apart; from and to may be equal.
        sheet.vCopyColData(from, to);
        for (Row* row : AllocatedRows())
            row->cells[(size_t)to - 1] = row->cells[(size_t)from - 1];
        cols[(size_t)to - 1] = cols[(size_t)from - 1];
        cols[(size_t)to - 1].id = ++lastId;
        sheet.vSetColUserData(to, lastId);
        Note("Spalte " + std::to_string(from) + " auf " + std::to_string(to) + " kopiert");
    }
    void CopyRow()
    {
        long from = RandomRow(), to = RandomRow();
        sheet.vCopyRowData(from, to);
        // The whole model row is copied, group state included, and the target then gets a new id.
        rows[(size_t)to - 1] = rows[(size_t)from - 1];
        rows[(size_t)to - 1].id = ++lastId;
        sheet.vSetRowUserData(to, lastId);
        Note("Zeile " + std::to_string(from) + " auf " + std::to_string(to) + " kopiert");
    }
    void SwapRows()
    {
        long a = RandomRow(), b = RandomRow();
        // a and b may be equal, which leaves the rows as they are.
        sheet.vSwapRows(a, b);
        std::swap(rows[(size_t)a - 1], rows[(size_t)b - 1]);
        Note("Zeilen " + std::to_string(a) + " und " + std::to_string(b) + " getauscht");
    }
    void GroupRows()
    {
        long row = RandomRow(), count = Pick(1, 4);
        // Groups from an absolute row. The model marks the same positions through GroupModelRows,
        // clipped at the last row.
        sheet.vGroupRows(row, count);
        std::vector<short> groups;
        for (const Row& model : rows)
            groups.push_back(model.group);
        GroupModelRows(groups, row, count);
        for (size_t r = 0; r < rows.size(); ++r)
            rows[r].group = groups[r];
        Note(std::to_string(count) + " Zeilen ab " + std::to_string(row) + " gruppiert");
    }
    // The grid's sort is its own tests' matter: the model follows the rows by their user values.
    void Sort()
    {
        long col = RandomCol();
        short ascending = (short)Pick(0, 1);
        // Half the time one key, otherwise two keys with -1 as the third.
        if (Chance(50))
            sheet.vSortRows(col, ascending);
        else
            sheet.vSortRowsN(col, RandomCol(), -1, ascending);
        std::vector<Row> sorted;
        // Rebuilds the model order by finding each grid row's id. An unknown or repeated id
        // changes the count and fails the assertion.
        for (long row = 1; row <= sheet.lGetMaxRow(); ++row)
            for (const Row& model : rows)
                if (model.id == (long)sheet.lGetRowUserData(row))
                    sorted.push_back(model);
        ASSERT_EQ(rows.size(), sorted.size()) << "Sortieren verlor Zeilen";
        rows = sorted;
        Note("nach Spalte " + std::to_string(col) + " sortiert");
    }
    void FormatSomething()
    {
        long col = RandomCol();
        short type = kTypes[Pick(0, kTypeCount - 1)];
        short param = RandomParam(type);
        // 30 percent format one cell of a non-empty grid, the rest a whole column.
        if (Chance(30) && !rows.empty()) {
            long row = RandomRow();
            FormatGrid(col, row, type, param);
            Format(rows[(size_t)row - 1].cells[(size_t)col - 1], type, param);
            Note("Zelle " + std::to_string(col) + "/" + std::to_string(row) + " als Typ " + std::to_string(type));
        } else {
            FormatColumn(col, type, param);
            Note("Spalte " + std::to_string(col) + " als Typ " + std::to_string(type) + "/" + std::to_string(param));
        }
    }
    void ChangeSumType()
    {
        // Column -2 in 10 percent, which sets every column.
        long col = Chance(10) ? -2 : RandomCol();
        SumType type = kSumTypes[Pick(0, 3)];
        SetSumType(col, type);
        Note("Summenart " + std::to_string(type) + " fuer Spalte " + std::to_string(col));
    }
    void AddFooterAgain()
    {
        // The model resets every sum type to SUM_NONE, the state expected of a new footer.
        sheet.vAddSumsFooter();
        for (Column& col : cols)
            col.sum = SUM_NONE;
        Note("Fuss neu");
    }
    void HostRefill()
    {
        // Clears grid and model (a model with rows leaves its first in ghost), then sizes both to
        // 0..20 rows from the template and writes random values.
        sheet.vClear();
        DeleteModelRows(1, (long)rows.size());
        long count = Pick(0, 20);
        sheet.vSetMaxRow(count);
        SetModelMaxRow(count);
        GiveIds();
        for (long row = 1; row <= count; ++row) {
            for (Cell& cell : rows[(size_t)row - 1].cells)
                RandomValue(cell);
            WriteRow(row, rows[(size_t)row - 1]);
        }
        Note("neu gefuellt mit " + std::to_string(count) + " Zeilen");
    }
    // A few letters of a text the grid shows, or now and then letters no cell holds; none when
    // no cell holds a text.
    std::string SearchText()
    {
        // Only present, non-empty text cells of text columns are candidates.
        std::vector<const std::string*> texts;
        for (const Row& row : rows)
            for (const Cell& cell : row.cells)
                if (cell.type == SS_TYPE_STRING && cell.present && !cell.text.empty())
                    texts.push_back(&cell.text);
        if (texts.empty())
            return "";
        if (Chance(10))
            return "qq";
        const std::string& text = *texts[(size_t)Pick(0, (long)texts.size() - 1)];
        // Start 0..size-1 and length 1..3. substr stops at the text's end, so at least one letter
        // is taken.
        size_t start = (size_t)Pick(0, (long)text.size() - 1);
        return text.substr(start, (size_t)Pick(1, 3));
    }
    void Search()
    {
        // Skipped when any column mixes types or no text exists. Afterwards the model reads back
        // whichever rows the grid shows.
        if (AnyColumnMixed())
            return;
        std::string text = SearchText();
        if (text.empty())
            return;
        sheet.ShowFilter(true);
        sheet.CreateFilterXml("Liste");
        MessageBoxCatcher boxes;
        TypeSearch(sheet, text);
        ReadBack();
        Note("Suche \"" + text + "\": " + std::to_string(rows.size()) + " Zeilen");
    }

    // ---- paging ------------------------------------------------------------------------------

    static long Fill(CQorSheet* grid, long first, long last)
    {
        // Static because the grid takes a plain function; it reaches the fixture through s_model.
        // It writes list rows first..min(last, list size) at their absolute numbers and returns
        // the last row written: asked for 601..900 of 700 rows, it writes 601..700 and returns
        // 700.
        SumsModel& model = *s_model;
        long end = std::min(last, (long)model.list.size());
        for (long row = first; row <= end; ++row)
            model.WriteRow(row, model.list[(size_t)row - 1]);
        (void)grid;
        return end;
    }
    void StartPaging()
    {
        // Each column is first formatted from its first allocated row, so the window and the list
        // share one format per column.
        for (long col = 1; col <= (long)cols.size(); ++col) {
            const Cell& first = AllocatedRows()[0]->cells[(size_t)col - 1];
            FormatColumn(col, first.type, first.param);
        }
        long count = Pick(0, 700);
        list.assign((size_t)count, Row());
        for (Row& record : list) {
            record.id = ++lastId;
            // List records take the first row's formats with random values, and their ids continue
            // from lastId.
            for (const Cell& cell : AllocatedRows()[0]->cells) {
                record.cells.push_back(Emptied(cell));
                RandomValue(record.cells.back());
            }
        }
        // The model's rows take the first window's size, min(count, 300): 700 listed rows give
        // 300, 120 give 120.
        SetModelMaxRow(std::min(count, kWindowRows));
        windowGroups.clear();
        // windowGroups starts from the group states of the model's rows at those positions.
        for (const Row& row : rows)
            windowGroups.push_back(row.group);
        paging = true;
        pagingSteps = Pick(10, 40);
        // Paging is switched on only once the model's list is ready, since the grid asks Fill for
        // rows from then on.
        sheet.vSetCallbackMode(Fill, count);
        Note("blaettert durch " + std::to_string(count) + " Zeilen");
    }
    void PagingStep()
    {
        long total = (long)list.size();
        // Paging ends when its step budget runs out or the list is empty. vSetCallbackMode(NULL,
        // 0) leaves paging and the model reads back what the grid then holds.
        if (--pagingSteps <= 0 || total == 0) {
            sheet.vSetCallbackMode(NULL, 0);
            paging = false;
            ReadBack();
            Note("blaettert nicht mehr");
            return;
        }
        // An absolute list row, which may lie outside the window.
        long row = Pick(1, total);
        switch (Pick(0, 6)) {
        case 0:
            sheet.vScrollToRow(row);
            Note("zu Zeile " + std::to_string(row));
            break;
        case 1:
            // lCalcIndex addresses an absolute row, which can move the window.
            sheet.lCalcIndex(1, row);
            Note("Zeile " + std::to_string(row) + " geholt");
            break;
        case 2: {
            long pos = Pick(1, (long)windowGroups.size()), count = Pick(1, 4);
            // Groups at the absolute row offset + pos. The model marks the window positions in
            // windowGroups.
            sheet.vGroupRows(sheet.lGetWindowOffset() + pos, count);
            GroupModelRows(windowGroups, pos, count);
            Note(std::to_string(count) + " Fensterzeilen ab " + std::to_string(pos) + " gruppiert");
            break;
        }
        case 3: ChangeSumType(); break;
        default: {
            long col = RandomCol();
            // Picks 4..6 change a list cell in the model and write it to the grid at its absolute
            // row.
            Cell& cell = list[(size_t)row - 1].cells[(size_t)col - 1];
            RandomValue(cell);
            WriteCell(col, row, cell);
            Note("Listenzelle " + std::to_string(col) + "/" + std::to_string(row));
        }
        }
    }

    void Step()
    {
        // While paging every step is a paging step.
        if (paging) {
            PagingStep();
            return;
        }
        // pick 0..99 chooses by cumulative thresholds. A branch whose condition fails (no rows,
        // column limits) falls through to the next, and picks 95..99 do nothing.
        long pick = Pick(0, 99);
        bool haveRows = !rows.empty();
        if (pick < 30 && haveRows)
            WriteOne();
        else if (pick < 36 && haveRows)
            WriteBlock();
        else if (pick < 42)
            InsertRows();
        else if (pick < 47 && haveRows)
            DeleteRows();
        else if (pick < 49)
            SetMaxRow();
        else if (pick < 52 && (long)cols.size() < kMaxCols)
            InsertCols();
        else if (pick < 54 && cols.size() > 1)
            DeleteCols();
        else if (pick < 56)
            ArrangeCols();
        else if (pick < 57 && haveRows) {
            // Two transposes must restore rows, columns and cells exactly; the model does not
            // change.
            sheet.vTranspose();
            sheet.vTranspose();
            Note("zweimal gekippt");
        } else if (pick < 59)
            CopyCol();
        else if (pick < 61 && haveRows)
            CopyRow();
        else if (pick < 64 && haveRows)
            SwapRows();
        else if (pick < 68 && haveRows)
            GroupRows();
        else if (pick < 72 && haveRows)
            Sort();
        else if (pick < 80)
            FormatSomething();
        else if (pick < 88)
            ChangeSumType();
        else if (pick < 89)
            AddFooterAgain();
        else if (pick < 91)
            HostRefill();
        else if (pick < 93)
            Search();
        else if (pick < 95)
            StartPaging();
    }

    // Set in SetUp and cleared in TearDown; only Fill reads it.
    static SumsModel* s_model;
    CQorSheet sheet;
    // Drives every choice of the run; ModelRun receives it.
    std::mt19937 random;
    // Set once in Build and handed to every list format.
    short labelList = 0;
    // Incremented for each row and column user value handed out, shared by rows and columns.
    long lastId = 0;
    std::vector<Column> cols;
    // Outside paging the model's rows. While paging they are sized to the first window, and
    // ReadBack replaces them when paging ends.
    std::vector<Row> rows;
    Row ghost;   // the row the grid keeps allocated while it has none
    bool paging = false;
    // Steps left before paging ends, drawn as 10..40.
    long pagingSteps = 0;
    std::vector<Row> list;              // the host's list while the grid pages
    std::vector<short> windowGroups;    // the group states of the window's positions
    std::deque<std::string> steps;
};

SumsModel* SumsModel::s_model = NULL;

TEST_F(SumsModel, EveryFooterShowsWhatItsColumnHolds)
{
    // ModelRun decides when Next stops, given the step and time limits here.
    ModelRun run(random, 300, std::chrono::seconds(40));
    Build();
    while (run.Next()) {
        Step();
        // The checks run only while nothing has failed, so a failure is reported once together
        // with the last 12 steps.
        if (!HasFailure())
            CheckCells();
        if (!HasFailure())
            CheckFooters();
        if (HasFailure()) {
            ADD_FAILURE() << "nach Schritt " << run.Step() << ":" << Steps();
            break;
        }
    }
}

}
