// Random sheets sent through every way the grid's data leaves it and comes back, each compared
// with what the user saw. A plain grid of random columns of every kind of value (texts with
// tabs, line ends and umlauts, pattern texts, integers, amounts of every length and sign and
// grouped whole amounts, dates of 1800 to 3000 in every form, partly known and impossible dates,
// times of day, durations of 100 hours and more and negative ones, account numbers, labels,
// check marks, columns holding nothing), with missing values, hidden and closed columns and
// rows, the row-header column shown or not,
// columns moved by their user values, rows sorted and bookings of several rows, goes out
//   - through the XML export, the saved file read back with the tests' own reader,
//   - through the Excel export into the stand-in, its SpreadsheetML file read back the same way
//     (now and then sorted by a column there),
//   - through Ctrl+C of the user's selection, through the copy commands of a title and of a
//     row's header cell, and through the copy and paste commands from one cell into another of
//     its column,
//   - by drag and drop of a text onto a cell,
//   - through the search (the mirror and the rows it writes back) for a few letters or for a
//     number (texts holding numbers, some behind zeros, are drawn for it: a number column is
//     searched for the number's value, a column of texts for the number as typed), after which
//     the grid, now a filtered view, goes out through the exports and the clipboard once more;
// a configurable sheet of random definitions, with moved and closed columns and the row-header
// column, sends its records into the workbook and the document as it shows them.
// QV_MODEL_SEED repeats a run; it ends after its sheets (QV_MODEL_STEPS, 3) or its time
// (QV_MODEL_SECONDS, 20). QV_MODEL_KIND names one kind of value (Amounts, PartialDates, ...,
// see kKindNames) that every column of the run then holds. tools/grid-roundtrip-seeds.sh runs it
// over many seeds, and kind by kind.
#include "ExportFixture.h"
#include "../SearchTyped.h"
#include "MessageBoxCatcher.h"
#include "ModelRun.h"
#include "StandinRegistration.h"
#include "TempDir.h"
#include "XmlReader.h"
#include "grid/dragdrop/DropTargetSheet.h"
#include "grid/varsheet/VarSheet.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <sstream>

namespace {

// The kinds of values a random column holds (date-times are left to the exports' own tests).
enum Kind {
    kTexts, kPatterns, kIntegers, kAmounts, kGrouped, kDates, kPartialDates, kTimesOfDay, kDurations, kAccounts,
    kListValues, kChecks, kEmpty, kKinds
};
const char* const kKindNames[kKinds] = {"Texts",      "Patterns",     "Integers",   "Amounts",   "GroupedIntegers",
                                        "Dates",      "PartialDates", "TimesOfDay", "Durations", "AccountNumbers",
                                        "Labels",     "Checks",       "Empty"};
const short kKindTypes[kKinds] = {SS_TYPE_STRING, SS_TYPE_STRING, SS_TYPE_LONG,  SS_TYPE_DOUBLE, SS_TYPE_DOUBLE,
                                  SS_TYPE_CDATE,  SS_TYPE_CDATE,  SS_TYPE_TIME,  SS_TYPE_TIME,   SS_TYPE_KTONR,
                                  SS_TYPE_LIST,   SS_TYPE_CHECK,  SS_TYPE_STRING};
// The cell types a column that holds nothing takes.
const short kTypes[] = {SS_TYPE_STRING, SS_TYPE_LONG, SS_TYPE_DOUBLE, SS_TYPE_CDATE,
                        SS_TYPE_KTONR,  SS_TYPE_LIST, SS_TYPE_CHECK,  SS_TYPE_TIME};
// The kind QV_MODEL_KIND names; kKinds (every kind) when it names none.
int KindOfRun()
{
    const char* name = std::getenv("QV_MODEL_KIND");
    for (int kind = 0; name && kind < kKinds; ++kind)
        if (strcmp(name, kKindNames[kind]) == 0)
            return kind;
    EXPECT_TRUE(name == NULL) << "QV_MODEL_KIND=" << name << " names no kind";
    return kKinds;
}
// The date forms: the standard one with a two-digit year, with the month's name or its short
// name, and with four-digit years.
const short kDateForms[] = {0, QV_DATE_MONTHNAME, QV_DATE_SHORTMONTH | QV_DATE_FULLYEAR, QV_DATE_FULLYEAR,
                            QV_DATE_MONTHNAME | QV_DATE_FULLYEAR};
// Characters of random texts; no "q", so that a search for "qq" finds nothing.
const char kLetters[] = "abcdefghijklmnoprstuvwxyzABCDEFGHIJKLMNOPRSTUVWXYZ\xE4\xF6\xFC\xC4\xD6\xDC\xDF";
const char kOthers[] = "0123456789 .,;-'&/=+()";
const char* const kLabels[] = {"offen", "bezahlt", "gemahnt", "storniert", "Teil", "R\xFC" "ckfrage"};
// Characters of pattern texts (bank, tax and customer numbers and the like).
const char kPatternSigns[] = "ABCDEFGHKLMNPRSTUVWXYZ0123456789/-.:";
// The most digits an amount has here: the most a double and the exports' numbers carry exactly.
const int kAmountDigits = 15;

// A packed date whose day the calendar has.
bool WholeDate(const CDate& date)
{
    return date.IstGueltig() != 0;
}

struct Column {
    int kind;
    short type;
    short param;        // capacity, decimals, date form, label list
    bool negatives;     // numbers below 0 are allowed (a paste of one is taken)
    long labels;        // labels of a list column (values 10, 20, ...)
};

// The sheet's drop target tells what was dropped where.
class RoundTripSheet : public CDropTargetSheet {
public:
    IDropTarget* Target() { return m_dropTarget.GetInterface(); }
    int drops = 0;
    std::string dropped;
    CPoint droppedAt;

private:
    void DoImportText(const CString& text, CPoint point) override
    {
        ++drops;
        dropped = (const char*)text;
        droppedAt = point;
    }
};

// A record of the configurable sheet: one value per definition, by its type.
struct VarRecord {
    std::vector<std::string> texts;
    std::vector<long> longs;
    std::vector<double> doubles;
};

// A configurable sheet whose GetVar reads VarRecord; the titles come from GetVar too.
class RandomVarSheet : public CVarSheet {
public:
    std::vector<VARSHEET_COLDEF> defs;
    short GetVar(void* data, long size, void* out, long definition) override
    {
        if (data == NULL) {
            sprintf(static_cast<char*>(out), "Feld %ld", definition);
            return 0;
        }
        const VarRecord& record = *static_cast<const VarRecord*>(data);
        if (size != (long)sizeof(VarRecord) || definition < 0 || definition >= (long)defs.size())
            return 1;
        switch (defs[definition].lType) {
        case VS_TYPE_TEXT: strcpy(static_cast<char*>(out), record.texts[definition].c_str()); break;
        case VS_TYPE_LONG:
        case VS_TYPE_KTONR: *static_cast<long*>(out) = record.longs[definition]; break;
        case VS_TYPE_NUMBER:
        case VS_TYPE_AMOUNT: *static_cast<double*>(out) = record.doubles[definition]; break;
        case VS_TYPE_DATE: *static_cast<QV_DATE*>(out) = (QV_DATE)record.longs[definition]; break;
        case VS_TYPE_CHECK: *static_cast<short*>(out) = (short)record.longs[definition]; break;
        default: return 1;
        }
        return 0;
    }
};

std::string Str(const CString& text)
{
    return std::string((const char*)text);
}

std::string Lowered(std::string text)
{
    if (!text.empty())
        CharLowerBuffA(&text[0], (DWORD)text.size());
    return text;
}

// The cells with a value of a workbook's first sheet: (row, column) -> "Type:text".
std::map<std::pair<long, long>, std::string> WorkbookCells(const XmlElement& book)
{
    std::map<std::pair<long, long>, std::string> cells;
    for (const XmlElement* row : book.Child("Worksheet")->Child("Table")->Children("Row"))
        for (const XmlElement* cell : row->Children("Cell"))
            if (const XmlElement* data = cell->Child("Data"))
                cells[{atol(row->Attribute("ss:Index").c_str()), atol(cell->Attribute("ss:Index").c_str())}] =
                    data->Attribute("ss:Type") + ":" + data->text;
    return cells;
}

} // namespace

class RoundTripModel : public GridTestHost {
protected:
    void SetUp() override
    {
        GridTestHost::SetUp();
        ASSERT_TRUE(AfxOleInit());
    }
    void TearDown() override
    {
        DestroySheet();
        ::OleUninitialize();
        GridTestHost::TearDown();
    }
    void DestroySheet()
    {
        if (sheet) {
            sheet->DestroyWindow();
            sheet.reset();
        }
    }
    long Pick(long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(random); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }
    std::string RandomText(long capacity)
    {
        std::string text;
        long length = Chance(10) || capacity < 1 ? 0 : Pick(1, std::min(capacity, 14L));
        for (long i = 0; i < length; ++i) {
            int kind = (int)Pick(0, 99);
            if (kind < 3 && i + 2 < length) {
                text += "\r\n";
                ++i;
            } else if (kind < 5) {
                text += '\t';
            } else if (kind < 70) {
                text += kLetters[Pick(0, sizeof(kLetters) - 2)];
            } else {
                text += kOthers[Pick(0, sizeof(kOthers) - 2)];
            }
        }
        return text;
    }
    // A day of 1800 to 3000.
    CDate RandomDate()
    {
        short year = (short)Pick(1800, 3000), month = (short)Pick(1, 12);
        return CDate((short)Pick(1, TageProMonat((WORD)year, (BYTE)month)), month, year);
    }
    // A date known in part (the day, or the day and the month unknown), now and then one whose
    // day the month does not have.
    CDate PartlyKnownDate()
    {
        short year = (short)Pick(1800, 3000);
        if (Chance(15)) {
            const short shortMonths[] = {2, 4, 6, 9, 11};
            return CDate(31, shortMonths[Pick(0, 4)], year);
        }
        return CDate(0, (short)(Chance(30) ? 0 : Pick(1, 12)), year);
    }
    // A duration as the time editor writes it: a negative one with hour and minute negative, or
    // one of 24 to 127 hours (the most the hour's byte holds).
    QV_TIME Duration()
    {
        if (Chance(50))
            return PackedTime(Pick(24, 127), Pick(0, 59));
        long hour = Pick(0, 99);
        return PackedTime(-hour, -Pick(hour == 0 ? 1 : 0, 59));
    }
    // An amount of 1 to kAmountDigits digits of which the last are the column's decimals, either
    // sign; now and then one with more decimals than the column shows.
    double RandomAmount(short decimals)
    {
        if (Chance(20))
            return Pick(-99999999, 99999999) / (double)Pick(1, 1000);
        long long digits = 0;
        for (long n = Pick(1, kAmountDigits); n > 0; --n)
            digits = digits * 10 + Pick(0, 9);
        double amount = (double)digits / std::pow(10.0, decimals);
        return Chance(40) ? -amount : amount;
    }
    std::string RandomPattern()
    {
        std::string text;
        for (long n = Pick(1, 27); n > 0; --n)
            text += n > 1 && !text.empty() && Chance(15) ? ' ' : kPatternSigns[Pick(0, sizeof(kPatternSigns) - 2)];
        return text;
    }
    // A number as a customer or invoice number is kept in a text: small or large, at times
    // behind zeros ("007", "0815").
    std::string NumberText()
    {
        std::string digits = std::to_string(Chance(50) ? Pick(0, 20) : Pick(0, 99999));
        return std::string((size_t)Pick(0, 3), '0') + digits;
    }

    // ---- the plain grid ----------------------------------------------------------------------

    void BuildSheet()
    {
        DestroySheet();
        sheet.reset(new RoundTripSheet);
        CreateGrid(*sheet, 560, 260, 10, 90);
        ::UpdateWindow(sheet->m_hWnd);   // registers the drop target
        long cols = Pick(1, 7), rows = Chance(5) ? 0 : Pick(1, 12);
        sheet->vSetMaxColRow(cols, rows);
        sheet->vSetClickSelect((short)Pick(0, 3));
        columns.assign(cols + 1, Column{kTexts, SS_TYPE_STRING, 8, false, 0});
        int header = (int)Pick(0, 2);   // hidden, closed, shown with texts
        if (header == 0)
            sheet->vShowCol(0, 0);
        sheet->vSetColWidthInPixels(0, header == 2 ? (short)Pick(20, 40) : 0);
        sheet->vSetStringFormat(0, -2, 8, SS_ALIGN_LEFT);
        for (long col = 1; col <= cols; ++col)
            BuildColumn(col);
        sheet->vAllowEdit(-1, -2, 1);
        long index = 100;
        for (long row = 1; row <= rows; ++row) {
            if (header == 2)
                sheet->vSetStringData(0, row, RandomText(8).substr(0, 8).c_str());
            for (long col = 1; col <= cols; ++col)
                FillCell(col, row);
            index += Chance(35) ? 0 : Pick(1, 20);
            sheet->vSetRowUserData(row, index);
        }
        Arrange();
        trace << "Blatt " << cols << " Spalten, " << rows << " Zeilen, Kopfspalte " << header << ", Auswahl "
              << sheet->iGetClickSelect() << "; ";
    }
    void BuildColumn(long col)
    {
        Column& c = columns[col];
        c.kind = kind < kKinds ? kind : (int)Pick(0, kKinds - 1);
        c.type = c.kind == kEmpty ? kTypes[Pick(0, sizeof(kTypes) / sizeof(kTypes[0]) - 1)] : kKindTypes[c.kind];
        c.negatives = Chance(50);
        short align = (short)Pick(1, 3);
        switch (c.type) {
        case SS_TYPE_STRING:
            c.param = (short)(c.kind == kPatterns ? Pick(27, 40) : Pick(4, 30));
            sheet->vSetStringFormat(col, -2, c.param, align);
            break;
        case SS_TYPE_LONG: sheet->vSetLongFormat(col, -2, align); break;
        case SS_TYPE_DOUBLE:
            c.param = (short)(c.kind == kGrouped ? 0 : c.kind == kAmounts ? Pick(1, 3) : Pick(0, 3));
            sheet->vSetDoubleFormat(col, -2, c.param, align);
            break;
        case SS_TYPE_CDATE: c.param = kDateForms[Pick(0, 4)]; sheet->vSetCDateFormat(col, -2, c.param, align); break;
        case SS_TYPE_KTONR: {
            sheet->vSetLongFormat(col, -2, align);
            QGS_CELLFORMAT format;
            sheet->vGetFormat(col, 1, &format);
            format.iType = SS_TYPE_KTONR;
            sheet->vSetFormat(col, -2, &format);
            break;
        }
        case SS_TYPE_LIST: {
            c.param = sheet->iNewLabelList(0);
            c.labels = Pick(2, 6);
            for (long i = 0; i < c.labels; ++i)
                sheet->vAddLabelToList(c.param, kLabels[i], 10 * (i + 1));
            sheet->vSetListFormat(col, -2, c.param, align);
            break;
        }
        case SS_TYPE_CHECK: sheet->vSetCheckFormat(col, -2, align); break;
        default: sheet->vSetTimeFormat(col, -2, 0, align); break;
        }
        sheet->vAllowNegative(col, -2, c.negatives ? 1 : 0);
        std::string title = Chance(10) ? "" : RandomText(12);
        title.erase(std::remove_if(title.begin(), title.end(), [](char ch) { return ch == '\r' || ch == '\n' || ch == '\t'; }),
                    title.end());
        sheet->vSetStringData(col, 0, title.c_str());
        sheet->vSetColWidthInPixels(col, (short)Pick(30, 110));
        sheet->vSetColUserData(col, col);
    }
    void FillCell(long col, long row)
    {
        const Column& c = columns[col];
        if (c.kind == kEmpty || Chance(12)) {
            if (c.type == SS_TYPE_STRING && Chance(50))
                sheet->vSetStringData(col, row, "");
            else
                sheet->vSetMissing(col, row);
            return;
        }
        switch (c.kind) {
        case kTexts:
            sheet->vSetStringData(col, row, (Chance(15) ? NumberText() : RandomText(c.param)).substr(0, c.param).c_str());
            break;
        case kPatterns: sheet->vSetStringData(col, row, RandomPattern().c_str()); break;
        case kIntegers: sheet->vSetLongData(col, row, Chance(20) ? Pick(-2147483647L - 1, 2147483647L) : Pick(-99999, 99999)); break;
        case kAmounts:
        case kGrouped: sheet->vSetDoubleData(col, row, RandomAmount(c.param)); break;
        case kDates: sheet->vSetCDateData(col, row, RandomDate()); break;
        case kPartialDates: sheet->vSetCDateData(col, row, PartlyKnownDate()); break;
        case kTimesOfDay: sheet->vSetTimeData(col, row, PackedTime(Pick(0, 23), Pick(0, 59), Chance(25) ? Pick(0, 59) : 0)); break;
        case kDurations: sheet->vSetTimeData(col, row, Duration()); break;
        case kAccounts: sheet->vSetKtoNrData(col, row, Chance(20) ? -1 : Chance(10) ? 0 : Chance(10) ? -Pick(2, 99) : Pick(1, 999999999)); break;
        case kListValues: sheet->vSetListData(col, row, 10 * Pick(1, c.labels)); break;
        default: sheet->vSetCheckData(col, row, (short)Pick(0, 2)); break;
        }
    }
    // Hidden and closed columns and rows, columns moved by their user values, a sort.
    void Arrange()
    {
        long cols = sheet->lGetMaxCol(), rows = sheet->lGetMaxRow();
        if (cols >= 2 && Chance(15)) {
            // Each column's user value is its number: the text names them in a new order.
            std::vector<long> order;
            for (long col = 1; col <= cols; ++col)
                order.push_back(col);
            std::shuffle(order.begin(), order.end(), random);
            std::ostringstream text;
            for (size_t i = 0; i < order.size(); ++i)
                text << (i ? ";" : "") << order[i];
            sheet->vConfigureColsPerString(text.str().c_str());
            std::vector<Column> moved(columns);
            for (long col = 1; col <= cols; ++col)
                moved[col] = columns[(long)sheet->lGetColUserData(col)];
            columns = moved;
            trace << "Spalten nach " << text.str() << "; ";
        }
        for (long col = 1; col <= cols; ++col)
            if (Chance(12))
                sheet->vShowCol(col, 0);
            else if (Chance(10))
                sheet->vSetColWidthInPixels(col, 0);
        for (long row = 1; row <= rows; ++row)
            if (Chance(10))
                sheet->vShowRow(row, 0);
            else if (Chance(6))
                sheet->vSetRowHeightInPixels(row, 0);
        if (rows > 1 && Chance(40)) {
            long col = Pick(1, cols);
            short ascending = (short)Pick(0, 1);
            sheet->vSortRows(col, ascending);
            trace << "sortiert nach " << col << (ascending ? " auf" : " ab") << "; ";
        }
        if (sheet->iGetClickSelect() >= 2)
            for (long i = 1; i <= (sheet->iGetClickSelect() == 3 ? rows : cols); ++i)
                sheet->vSetSel(i, Chance(30) ? 1 : 0);
    }

    // ---- what the user sees -------------------------------------------------------------------

    short Type(long col) { return col == 0 ? (short)SS_TYPE_STRING : columns[col].type; }
    bool Missing(long col, long row) { return sheet->Cells().IsMissing(col, row); }
    std::string Text(long col, long row)
    {
        CString text;
        sheet->bGetCellText(col, row, text);
        return Str(text);
    }
    // The text as the user sees it: a check cell without a value looks like one set to 0.
    std::string Seen(long col, long row)
    {
        if (Type(col) == SS_TYPE_CHECK && Missing(col, row))
            return "nein";
        return Text(col, row);
    }
    static bool ColShownIn(CQorSheet& grid, long col) { return grid.bIsColShown(col) && grid.iGetColWidthInPixels(col) > 0; }
    bool ColShown(long col) { return ColShownIn(*sheet, col); }
    bool RowShown(long row) { return sheet->bIsRowShown(row) && sheet->iGetRowHeightInPixels(row) > 0; }
    static std::vector<long> ShownColsOf(CQorSheet& grid, long from)
    {
        std::vector<long> cols;
        for (long col = from; col <= grid.lGetMaxCol(); ++col)
            if (ColShownIn(grid, col))
                cols.push_back(col);
        return cols;
    }
    std::vector<long> ShownCols(long from) { return ShownColsOf(*sheet, from); }
    std::vector<long> ShownRows(bool onlySelected)
    {
        std::vector<long> rows;
        for (long row = 1; row <= sheet->lGetMaxRow(); ++row)
            if (RowShown(row) && (!onlySelected || sheet->bGetSel(row)))
                rows.push_back(row);
        return rows;
    }
    long Long(long col, long row)
    {
        long value = 0;
        sheet->bGetLongData(col, row, value);
        return value;
    }
    CDate Date(long col, long row)
    {
        CDate date;
        sheet->bGetCDateData(col, row, date);
        return date;
    }
    // An amount as the column shows it.
    std::string Amount(long col, double value)
    {
        return Str(SheetText::FromDouble(value, columns[col].param, SheetSeparators()));
    }
    static std::string IsoDate(const CDate& date)
    {
        char text[16];
        snprintf(text, sizeof text, "%04d-%02d-%02d", date.m_uiJahr, date.m_bMonat, date.m_bTag);
        return text;
    }
    std::string Where(long col, long row)
    {
        std::ostringstream where;
        where << "Spalte " << col << " (Typ " << Type(col) << "), Zeile " << row << ", Text \"" << Text(col, row) << "\"";
        return where.str();
    }

    // ---- the XML export ------------------------------------------------------------------------

    // The document of the grid's last XML export, saved as a host saves it and read back.
    XmlElement SavedDocument(CQorSheet& grid, const char* name)
    {
        std::string path = dir.File(name);
        ::DeleteFileA(path.c_str());
        if (IXMLDOMDocument* doc = grid.GetXMLDoc()) {
            EXPECT_EQ(S_OK, doc->save(_variant_t(path.c_str())));
            doc->Release();
        }
        return ParseXmlFile(path);
    }

    void XmlExport()
    {
        bool only = sheet->iGetClickSelect() == 3 && Chance(30);
        sheet->SetOnlySelected(only);
        const char* title = Chance(50) ? "Liste" : NULL;
        ASSERT_EQ(0, sheet->ExportToXML(title));
        XmlElement data = SavedDocument(*sheet, "export.xml");
        std::vector<long> cols = ShownCols(0), rows = ShownRows(only);
        std::vector<const XmlElement*> fields = data.Child("Fields")->Children("Field");
        ASSERT_EQ(cols.size(), fields.size());
        for (size_t i = 0; i < cols.size(); ++i) {
            EXPECT_EQ("Col" + std::to_string(cols[i]), fields[i]->Attribute("Name"));
            EXPECT_EQ(Text(cols[i], 0), fields[i]->Attribute("Title")) << "Spalte " << cols[i];
        }
        const XmlElement* rowsElement = data.Child("Rows");
        if (sheet->lGetMaxRow() == 0 || sheet->lGetMaxCol() == 0) {
            EXPECT_EQ(nullptr, rowsElement);
            return;
        }
        ASSERT_NE(nullptr, rowsElement);
        std::vector<const XmlElement*> lines = rowsElement->Children("Row");
        ASSERT_EQ(rows.size(), lines.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(cols.size(), lines[r]->children.size()) << "Zeile " << rows[r];
            for (size_t i = 0; i < cols.size(); ++i) {
                const XmlElement& cell = lines[r]->children[i];
                EXPECT_EQ("Col" + std::to_string(cols[i]), cell.name);
                EXPECT_TRUE(XmlValueIsSeen(cols[i], rows[r], cell.text))
                    << Where(cols[i], rows[r]) << ", im Dokument \"" << cell.text << "\"";
            }
        }
    }
    bool XmlValueIsSeen(long col, long row, const std::string& value)
    {
        if (Missing(col, row))
            return value.empty() || (Type(col) == SS_TYPE_STRING && value == Text(col, row));
        switch (Type(col)) {
        case SS_TYPE_LONG: return value == std::to_string(Long(col, row));
        case SS_TYPE_KTONR: return value == (Long(col, row) == -1 ? "<div>" : std::to_string(Long(col, row)));
        case SS_TYPE_DOUBLE: return !value.empty() && Amount(col, atof(value.c_str())) == Text(col, row);
        case SS_TYPE_CDATE:
            // A date the document's date type cannot hold leaves as the grid shows it.
            if (!WholeDate(Date(col, row)))
                return value == Text(col, row);
            return value.compare(0, 10, IsoDate(Date(col, row))) == 0 && value.size() >= 10;
        case SS_TYPE_CHECK: {
            short check = 0;
            sheet->bGetCheckData(col, row, check);
            return value == (check ? "X" : "");
        }
        default: return value == Text(col, row);   // texts, labels, times
        }
    }

    // ---- the Excel export ----------------------------------------------------------------------

    // The workbook an export leaves to the user, read back from the file the stand-in writes
    // when the export lets it go. The stand-in is registered for the export alone: the
    // registration is the machine's, and parallel runs take turns.
    template <class Export> XmlElement ExportedWorkbook(const char* name, Export exportToExcel)
    {
        std::string path = dir.File(name);
        ::DeleteFileA(path.c_str());
        EXPECT_TRUE(ExportIntoExcelStandin(path, exportToExcel));
        return ParseXmlFile(path);
    }

    void ExcelExport()
    {
        bool only = sheet->iGetClickSelect() == 3 && Chance(30);
        sheet->SetOnlySelected(only);
        const char* title = Chance(50) ? "Ums\xE4tze" : NULL;
        long sortBy = Chance(30) ? Pick(1, 8) : 0;
        XmlElement book = ExportedWorkbook("mappe.xml", [&] {
            if (sortBy) {
                EXPECT_EQ(0, sheet->InitExcel(title));
                EXPECT_EQ(0, sheet->SetExcelRows());
                sheet->SortExcelRows(sortBy);
                sheet->ExitExcel();
            } else {
                EXPECT_EQ(0, sheet->ExportToExcel(title));
            }
        });
        std::map<std::pair<long, long>, std::string> cells = WorkbookCells(book);
        long header = sheet->GetHeaderRow();
        if (title) {
            EXPECT_EQ(std::string("String:") + title, cells[std::make_pair(1L, 1L)]);
        }
        std::vector<long> cols = ShownCols(0), rows = ShownRows(only);
        for (size_t i = 0; i < cols.size(); ++i) {
            std::string titleText = Text(cols[i], 0);
            auto found = cells.find({header, (long)i + 1});
            EXPECT_EQ(titleText.empty() ? "" : "String:" + titleText, found == cells.end() ? "" : found->second)
                << "Spaltentitel " << cols[i];
        }
        // Each written row as its cells; sorted in the workbook, every row must still be one the
        // user saw, whole.
        std::vector<std::vector<std::string>> written;
        for (size_t r = 0; r < rows.size(); ++r) {
            written.emplace_back();
            for (size_t i = 0; i < cols.size(); ++i) {
                auto found = cells.find({header + 1 + (long)r, (long)i + 1});
                written.back().push_back(found == cells.end() ? "" : found->second);
                if (found != cells.end())
                    cells.erase(found);
            }
        }
        for (const auto& rest : cells)
            EXPECT_LE(rest.first.first, header) << "Zelle " << rest.first.first << "," << rest.first.second << " = "
                                                << rest.second << " ausserhalb der Zeilen";
        std::vector<bool> matched(rows.size(), false);
        for (size_t w = 0; w < written.size(); ++w) {
            bool found = false;
            for (size_t r = sortBy ? 0 : w; r < (sortBy ? rows.size() : w + 1) && !found; ++r) {
                if (matched[r])
                    continue;
                bool same = true;
                for (size_t i = 0; i < cols.size() && same; ++i)
                    same = ExcelValueIsSeen(cols[i], rows[r], written[w][i]);
                if (same)
                    matched[r] = found = true;
            }
            std::string line;
            for (const std::string& cell : written[w])
                line += cell + " | ";
            EXPECT_TRUE(found) << "Arbeitsmappe Zeile " << header + 1 + (long)w << ": " << line
                               << (sortBy ? "(sortiert)" : "") << " ist keine Zeile der Tabelle";
        }
        EXPECT_EQ("=Tabelle1!R1:R" + std::to_string(header),
                  book.Child("Worksheet")->Child("Names")->Child("NamedRange")->Attribute("ss:RefersTo"));
    }
    bool ExcelValueIsSeen(long col, long row, const std::string& cell)
    {
        if (Missing(col, row))
            return cell.empty();
        std::string type = cell.substr(0, cell.find(':')), value = cell.empty() ? "" : cell.substr(cell.find(':') + 1);
        switch (Type(col)) {
        case SS_TYPE_STRING:
        case SS_TYPE_LIST: return Text(col, row).empty() ? cell.empty() : cell == "String:" + Text(col, row);
        case SS_TYPE_LONG: return type == "Number" && atof(value.c_str()) == (double)Long(col, row);
        case SS_TYPE_KTONR:
            return Long(col, row) == -1 ? cell == "String:<div>" : type == "Number" && atof(value.c_str()) == (double)Long(col, row);
        case SS_TYPE_DOUBLE: return type == "Number" && Amount(col, atof(value.c_str())) == Text(col, row);
        case SS_TYPE_CDATE:
            if (!WholeDate(Date(col, row)))
                return cell == "String:" + Text(col, row);
            return type == "DateTime" && value == IsoDate(Date(col, row)) + "T00:00:00.000";
        case SS_TYPE_CHECK: {
            short check = 0;
            sheet->bGetCheckData(col, row, check);
            return cell == (check ? "String:X" : "");
        }
        default: {
            // A negative time as the grid shows it (the workbook's time format has none); any
            // other as the hours and minutes shown, past 24 hours too, with the cell's second.
            std::string shown = Text(col, row);
            if (shown.compare(0, 1, "-") == 0)
                return cell == "String:" + shown;
            QV_TIME time = {};
            sheet->bGetTimeData(col, row, &time);
            return type == "DateTime" && value == ElapsedText(shown, (time.dwTime >> 8) & 0xFF);
        }
        }
    }
    // The workbook's date-time text of a time shown "hh:mm" with its second: days from
    // 30.12.1899 for every 24 hours.
    static std::string ElapsedText(const std::string& shown, long second)
    {
        long hours = atol(shown.c_str()), minutes = atol(shown.substr(shown.find(':') + 1).c_str());
        long days = hours / 24;
        char text[40];
        snprintf(text, sizeof text, "%s-%02ldT%02ld:%02ld:%02ld.000", days < 2 ? "1899-12" : "1900-01",
                 days < 2 ? 30 + days : days - 1, hours % 24, minutes, second);
        return text;
    }

    // ---- the clipboard -------------------------------------------------------------------------

    static std::string Clipboard()
    {
        std::string text = "<kein Text>";
        if (!::OpenClipboard(NULL))
            return "<nicht offen>";
        if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
            text = (const char*)::GlobalLock(data);
            ::GlobalUnlock(data);
        }
        ::CloseClipboard();
        return text;
    }
    static void EmptyTheClipboard()
    {
        if (::OpenClipboard(NULL)) {
            ::EmptyClipboard();
            ::CloseClipboard();
        }
    }
    // Ctrl+C over a random selection: the cells shown in it, TAB between cells, LF between rows.
    void CopySelection()
    {
        long cols = sheet->lGetMaxCol(), rows = sheet->lGetMaxRow();
        if (rows == 0)
            return;
        short mode = sheet->iGetClickSelect();
        if (mode <= 1)
            sheet->vMoveCursor(Pick(1, cols), Pick(1, rows), Pick(-cols, cols), Pick(-rows, rows), 1);
        std::vector<long> copyCols, copyRows;
        if (mode <= 1) {
            long extCols = 0, extRows = 0;
            sheet->vGetSelectRegion(extCols, extRows);
            extCols += extCols < 0 ? 1 : -1;
            extRows += extRows < 0 ? 1 : -1;
            long c1 = sheet->lGetCursorCol(), r1 = sheet->lGetCursorRow();
            for (long c = std::min(c1, c1 + extCols); c <= std::max(c1, c1 + extCols); ++c)
                copyCols.push_back(c);
            for (long r = std::min(r1, r1 + extRows); r <= std::max(r1, r1 + extRows); ++r)
                copyRows.push_back(r);
        } else {
            bool byRows = mode == 3;
            long last = byRows ? rows : cols;
            std::vector<long>& marked = byRows ? copyRows : copyCols;
            for (long i = 1; i <= last; ++i)
                if (sheet->bGetSel(i))
                    marked.push_back(i);
            if (marked.empty())
                marked.push_back(byRows ? sheet->lGetCursorRow() : sheet->lGetCursorCol());
            std::vector<long>& across = byRows ? copyCols : copyRows;
            for (long i = 1; i <= (byRows ? cols : rows); ++i)
                across.push_back(i);
        }
        std::string expected;
        bool firstRow = true;
        // The header row and the row-header column are no data: a selection reaching over them
        // copies the cells below and right of them.
        for (long r : copyRows) {
            if (r < 1 || !RowShown(r))
                continue;
            expected += firstRow ? "" : "\n";
            firstRow = false;
            bool firstCol = true;
            for (long c : copyCols)
                if (c >= 1 && ColShown(c)) {
                    expected += (firstCol ? "" : "\t") + Text(c, r);
                    firstCol = false;
                }
        }
        EmptyTheClipboard();
        HWND grid = sheet->GetSafeHwnd();
        UINT key = Chance(70) ? 'C' : Chance(50) ? VK_INSERT : VK_NUMPAD7;
        ::SendMessageA(grid, WM_KEYDOWN, VK_CONTROL, 0);
        ::SendMessageA(grid, WM_KEYDOWN, key, 0);
        ::SendMessageA(grid, WM_KEYUP, key, 0);
        ::SendMessageA(grid, WM_KEYUP, VK_CONTROL, 0);
        std::ostringstream selection;
        for (long r : copyRows)
            selection << " Z" << r << (RowShown(r) ? "" : "(verborgen)");
        for (long c : copyCols)
            selection << " S" << c << (ColShown(c) ? "" : "(verborgen)");
        EXPECT_EQ(expected, Clipboard()) << "Strg+Taste " << key << " in Auswahlart " << mode << ", Auswahl"
                                         << selection.str();
    }
    // The copy command on a cell the user sees and the paste command on another of its column:
    // the text the user saw arrives where the type takes it, else the cell keeps its own.
    void CopyAndPasteCell()
    {
        std::vector<long> cols = ShownCols(1), rows = ShownRows(false);
        if (cols.empty() || rows.size() < 2)
            return;
        long col = cols[Pick(0, (long)cols.size() - 1)];
        long from = rows[Pick(0, (long)rows.size() - 1)], to = rows[Pick(0, (long)rows.size() - 1)];
        HWND grid = sheet->GetSafeHwnd();
        ::SendMessageA(grid, WM_SS_TEST, 9, col);
        ::SendMessageA(grid, WM_SS_TEST, 10, from);
        ASSERT_EQ(col, sheet->lGetCursorCol());
        ASSERT_EQ(from, sheet->lGetCursorRow());
        EmptyTheClipboard();
        ::SendMessageA(grid, WM_SS_TEST, 11, 0);
        std::string copied = Text(col, from), before = Text(col, to);
        ASSERT_EQ(copied, Clipboard()) << Where(col, from);
        ::SendMessageA(grid, WM_SS_TEST, 10, to);
        ::SendMessageA(grid, WM_SS_TEST, 14, 0);
        bool takes = PasteTakes(col, from, copied);
        EXPECT_EQ(takes ? copied : before, Text(col, to)) << "eingefuegt aus " << Where(col, from) << " in Zeile " << to;
        // A date lands in the year its text shows as the editor reads it (a two-digit year in
        // today's century), not in the year of its last two digits.
        CDate read;
        if (takes && Type(col) == SS_TYPE_CDATE && SheetText::ToDate(copied.c_str(), SheetSeparators(), read)) {
            EXPECT_EQ(IsoDate(read), IsoDate(Date(col, to))) << "eingefuegt aus " << Where(col, from);
        }
    }
    // The copy commands of a column's title and of a row's header cell put that cell's text on
    // the clipboard, whatever the sort or the arrangement of the columns.
    void CopyHeaderCells()
    {
        HWND grid = sheet->GetSafeHwnd();
        long col = Pick(0, sheet->lGetMaxCol());
        EmptyTheClipboard();
        ::SendMessageA(grid, WM_SS_TEST, 5, col);
        EXPECT_EQ(Text(col, 0), Clipboard()) << "Titel der Spalte " << col;
        if (sheet->lGetMaxRow() == 0)
            return;
        long row = Pick(1, sheet->lGetMaxRow());
        EmptyTheClipboard();
        ::SendMessageA(grid, WM_SS_TEST, 6, row);
        EXPECT_EQ(Text(0, row), Clipboard()) << "Kopfzelle der Zeile " << row;
    }
    bool PasteTakes(long col, long row, const std::string& text)
    {
        if (text.empty() || Missing(col, row))
            return Type(col) == SS_TYPE_STRING;
        const Column& c = columns[col];
        switch (c.type) {
        case SS_TYPE_STRING:
        case SS_TYPE_LIST: return true;
        case SS_TYPE_LONG: return c.negatives || Long(col, row) >= 0;
        case SS_TYPE_DOUBLE: {
            // The paste reads the text the user saw (an amount shown as -0,00 reads as 0).
            CString number = text.c_str();
            number.Remove('.');
            number.Replace(',', '.');
            return c.negatives || atof(number) >= 0;
        }
        case SS_TYPE_CDATE: {
            // A date shown with its month's name, or known in part, reads as no date.
            CDate read;
            return !(c.param & (QV_DATE_MONTHNAME | QV_DATE_SHORTMONTH)) &&
                   SheetText::ToDate(text.c_str(), SheetSeparators(), read);
        }
        default: return false;   // account numbers, check marks and times take no paste
        }
    }

    // ---- drag and drop -------------------------------------------------------------------------

    // A text dropped onto a cell the user sees reaches the host whole, with a point in that cell.
    void DropOnCell()
    {
        std::vector<long> cols = ShownCols(1), rows = ShownRows(false);
        if (cols.empty() || rows.empty())
            return;
        long col = cols[Pick(0, (long)cols.size() - 1)], row = rows[Pick(0, (long)rows.size() - 1)];
        sheet->vScrollToCell(col, row);
        CRect cell, client;
        sheet->vGetCellRect(col, row, cell);
        sheet->GetClientRect(&client);
        CPoint centre = cell.CenterPoint();
        if (cell.IsRectEmpty() || !client.PtInRect(centre))
            return;   // the cell could not be brought fully into view
        std::string text = Chance(50) ? Text(col, row) : RandomText(30);
        CDataSource source;
        ASSERT_TRUE(source.CacheTextData(text.c_str()));
        POINT screen = centre;
        ::ClientToScreen(sheet->m_hWnd, &screen);
        POINTL at = {screen.x, screen.y};
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_LINK;
        sheet->drops = 0;
        ASSERT_EQ(S_OK, sheet->Target()->DragEnter(source.GetInterface(), MK_LBUTTON, at, &effect));
        effect = DROPEFFECT_COPY | DROPEFFECT_LINK;
        ASSERT_EQ(S_OK, sheet->Target()->DragOver(MK_LBUTTON, at, &effect));
        EXPECT_NE((DWORD)DROPEFFECT_NONE, effect) << Where(col, row);
        if (sheet->iGetClickSelect() == 3) {
            EXPECT_TRUE(sheet->bGetSel(row)) << "Ziehen ueber " << Where(col, row);
        }
        effect = DROPEFFECT_COPY | DROPEFFECT_LINK;
        ASSERT_EQ(S_OK, sheet->Target()->Drop(source.GetInterface(), MK_LBUTTON, at, &effect));
        ASSERT_EQ(1, sheet->drops);
        EXPECT_EQ(text, sheet->dropped);
        EXPECT_EQ(col, sheet->lGetColFromPixel(sheet->droppedAt.x)) << Where(col, row);
        EXPECT_EQ(row, sheet->lGetRowFromPixel(sheet->droppedAt.y)) << Where(col, row);
    }

    // ---- the search ----------------------------------------------------------------------------

    // What the mirror holds of a cell, as the text search reads it.
    std::string MirrorText(long col, long row)
    {
        if (Missing(col, row))
            return "";
        switch (Type(col)) {
        case SS_TYPE_LONG: return std::to_string(Long(col, row));
        case SS_TYPE_KTONR: return Long(col, row) == -1 ? "<div>" : std::to_string(Long(col, row));
        case SS_TYPE_DOUBLE: {
            double value = 0;
            sheet->bGetDoubleData(col, row, value);
            char text[64];
            snprintf(text, sizeof text, "%.2f", value);
            return text;
        }
        case SS_TYPE_CHECK: {
            short check = 0;
            sheet->bGetCheckData(col, row, check);
            return check ? "X" : "";
        }
        case SS_TYPE_CDATE: return "";   // dates take no part in the text search
        default: return Text(col, row);
        }
    }
    // A few letters of a text the user sees, or letters no cell holds.
    std::string SearchLetters(const std::vector<long>& cols, const std::vector<long>& rows)
    {
        for (int attempt = 0; attempt < 10 && !rows.empty() && !cols.empty(); ++attempt) {
            long col = cols[Pick(0, (long)cols.size() - 1)], row = rows[Pick(0, (long)rows.size() - 1)];
            if (Type(col) != SS_TYPE_STRING && Type(col) != SS_TYPE_LIST)
                continue;
            std::string text = Text(col, row);
            std::vector<size_t> starts;
            for (size_t i = 0; i < text.size(); ++i)
                if (text[i] && strchr(kLetters, text[i]))
                    starts.push_back(i);
            if (starts.empty())
                continue;
            size_t start = starts[Pick(0, (long)starts.size() - 1)], length = 0;
            size_t wanted = (size_t)Pick(1, 4);
            while (start + length < text.size() && length < wanted && text[start + length] &&
                   strchr(kLetters, text[start + length]))
                ++length;
            return text.substr(start, length);
        }
        return "qq";
    }
    // A number to search for, at times with "=" before it: one a text cell holds, the value of a
    // number cell or any, typed with none to three zeros before it.
    std::string SearchNumber(const std::vector<long>& cols, const std::vector<long>& rows)
    {
        std::string digits;
        if (!cols.empty() && !rows.empty()) {
            long col = cols[Pick(0, (long)cols.size() - 1)], row = rows[Pick(0, (long)rows.size() - 1)];
            std::string held = MirrorText(col, row);
            if (Type(col) == SS_TYPE_DOUBLE)
                held = held.substr(0, held.find('.'));
            if (!held.empty() && held.find_first_not_of("0123456789") == std::string::npos)
                digits = held;
        }
        if (digits.empty())
            digits = NumberText();
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        return (Chance(25) ? "=" : "") + std::string((size_t)Pick(0, 3), '0') + digits;
    }
    // Whether a search for the number (as typed, without the "=") finds the cell: a number
    // column by its value as the mirror holds it, a column of texts by the text as typed; dates
    // take no part.
    bool NumberHit(long col, long row, const std::string& typed)
    {
        if (Missing(col, row))
            return false;
        double value = atof(typed.c_str());
        switch (Type(col)) {
        case SS_TYPE_LONG: return Long(col, row) == value;
        case SS_TYPE_KTONR: return Long(col, row) != -1 && Long(col, row) == value;
        case SS_TYPE_DOUBLE: return atof(MirrorText(col, row).c_str()) == value;
        case SS_TYPE_CDATE: return false;
        default: return MirrorText(col, row) == typed;
        }
    }
    // A copy of every cell of the rows the mirror takes, before the search writes the grid anew.
    struct SourceRow {
        long index;
        std::vector<std::string> seen;
    };
    void Search()
    {
        if (sheet->lGetMaxCol() < 1)
            return;
        // The mirror takes every row shown, marked or not (the exports' only-selected option
        // does not narrow the search).
        sheet->SetOnlySelected(sheet->iGetClickSelect() == 3 && Chance(20));
        std::vector<long> cols = ShownCols(0), rows = ShownRows(false);
        if (cols.empty() || cols.back() < 1)
            rows.clear();   // no data column shown: the mirror holds no rows
        sheet->ShowFilter(true);
        sheet->CreateFilterXml("Liste");
        sheet->CreateAdvFilter();
        bool number = Chance(40);
        std::string text = number ? SearchNumber(cols, rows) : SearchLetters(cols, rows);
        std::string typed = text.substr(text[0] == '=' ? 1 : 0), lowered = Lowered(text);
        std::vector<SourceRow> source;
        std::vector<long> listed;   // the bookings in the order of their first row found, each once
        for (long row : rows) {
            SourceRow copy{(long)sheet->lGetRowUserData(row), {}};
            for (long col = 0; col <= sheet->lGetMaxCol(); ++col)
                copy.seen.push_back(Seen(col, row));
            source.push_back(copy);
            bool hit = false;
            for (long col : cols)
                hit = hit || (number ? NumberHit(col, row, typed)
                                     : Lowered(MirrorText(col, row)).find(lowered) != std::string::npos);
            if (hit && std::find(listed.begin(), listed.end(), copy.index) == listed.end())
                listed.push_back(copy.index);
        }
        // A number is tried on every column but the dates (without a row to tell the types,
        // every column counts as one of texts); where none is left the search does nothing.
        bool searched = !number;
        for (long col : cols)
            searched = searched || sheet->lGetMaxRow() == 0 || Type(col) != SS_TYPE_CDATE;
        long rowsBefore = sheet->lGetMaxRow();
        std::vector<const SourceRow*> expected;
        for (long index : listed)
            for (const SourceRow& row : source)
                if (row.index == index)
                    expected.push_back(&row);
        trace << "sucht \"" << text << "\"; ";
        MessageBoxCatcher boxes;
        TypeSearch(*sheet, text);
        if (!searched) {
            EXPECT_EQ(0u, boxes.Count()) << "Suche \"" << text << "\" nur ueber Datumsspalten";
            EXPECT_EQ(rowsBefore, sheet->lGetMaxRow()) << "Suche \"" << text << "\" nur ueber Datumsspalten";
            return;
        }
        EXPECT_EQ(expected.empty() ? 1u : 0u, boxes.Count()) << "Suche \"" << text << "\"";
        std::ostringstream found;
        for (long index : listed)
            found << " " << index;
        found << " gefunden, die Tabelle zeigt";
        for (long row = 1; row <= sheet->lGetMaxRow(); ++row)
            found << " " << sheet->lGetRowUserData(row);
        ASSERT_EQ((long)expected.size(), sheet->lGetMaxRow()) << "Suche \"" << text << "\":" << found.str();
        for (size_t r = 0; r < expected.size(); ++r) {
            long row = (long)r + 1;
            EXPECT_EQ(expected[r]->index, (long)sheet->lGetRowUserData(row)) << "Zeile " << row;
            EXPECT_TRUE(RowShown(row)) << "Zeile " << row << " nach der Suche nicht zu sehen";
            for (long col = 0; col <= sheet->lGetMaxCol(); ++col)
                EXPECT_EQ(expected[r]->seen[col], Seen(col, row)) << "nach der Suche \"" << text << "\": " << Where(col, row);
        }
    }

    // ---- the configurable sheet ----------------------------------------------------------------

    void VarSheetExports()
    {
        RandomVarSheet varSheet;
        long count = Pick(1, 7);
        std::vector<int> kinds;
        for (long k = 0; k < count; ++k) {
            kinds.push_back(ListKind());
            varSheet.defs.push_back(ListDefinition(k, kinds.back()));
        }
        ASSERT_EQ(1, varSheet.Create(WS_CHILD | WS_VISIBLE, CRect(10, 360, 600, 560), Parent(), 88));
        varSheet.SetColDef(varSheet.defs.data(), (short)count, (short)(Chance(30) ? Pick(15, 30) : 0), 0);
        CWordArray visible;
        std::vector<WORD> order;
        for (long k = 0; k < count; ++k)
            if (k == 0 || !Chance(20))
                order.push_back((WORD)k);
        std::shuffle(order.begin(), order.end(), random);
        for (WORD k : order)
            visible.Add(k);
        varSheet.SetCols(&visible);
        for (long col = 1; col <= varSheet.lGetMaxCol(); ++col)
            if (Chance(20))
                varSheet.vSetColWidthInPixels(col, 0);
        std::vector<VarRecord> records(Pick(0, 5));
        for (VarRecord& record : records)
            for (long k = 0; k < count; ++k)
                AddListValue(record, varSheet.defs[k], kinds[k]);
        varSheet.vSetMaxRow((long)records.size());
        for (size_t i = 0; i < records.size(); ++i)
            ASSERT_EQ(0, varSheet.FillRow((long)i + 1, (long)i, 0, &records[i], sizeof(VarRecord), NULL));
        trace << "Liste " << count << " Definitionen, " << visible.GetSize() << " Spalten, " << records.size()
              << " Saetze; ";
        // What the sheet shows: the shown columns' titles and cell texts.
        std::vector<long> cols = ShownColsOf(varSheet, 0);
        std::map<std::pair<long, long>, std::string> cells = WorkbookCells(ExportedWorkbook("liste.xml", [&] {
            EXPECT_EQ(0, varSheet.InitExcel(NULL));
            for (size_t i = 0; i < records.size(); ++i)
                EXPECT_EQ(0, varSheet.ExtFillRow(eVarSheetExcel, (long)i + 1, 0, 0, &records[i], sizeof(VarRecord), NULL));
            varSheet.ExitExcel();
        }));
        for (size_t i = 0; i < cols.size(); ++i) {
            CString title;
            varSheet.bGetCellText(cols[i], 0, title);
            auto found = cells.find({1, (long)i + 1});
            EXPECT_EQ(title.IsEmpty() ? "" : "String:" + Str(title), found == cells.end() ? "" : found->second)
                << "Titel der Listenspalte " << cols[i];
            for (size_t r = 0; r < records.size(); ++r) {
                auto value = cells.find({(long)r + 2, (long)i + 1});
                EXPECT_TRUE(ListCellIsSeen(SeenInList(varSheet, order, cols[i], (long)r + 1),
                                           value == cells.end() ? "" : value->second))
                    << "Liste Spalte " << cols[i] << " Zeile " << r + 1 << ": in der Mappe \""
                    << (value == cells.end() ? "" : value->second) << "\"";
            }
        }
        ASSERT_EQ(0, varSheet.InitXML(NULL));
        for (size_t i = 0; i < records.size(); ++i)
            ASSERT_EQ(0, varSheet.ExtFillRow(eVarSheetXML, 1, 0, 0, &records[i], sizeof(VarRecord), NULL));
        XmlElement data = SavedDocument(varSheet, "liste-export.xml");
        std::vector<const XmlElement*> fields = data.Child("Fields")->Children("Field");
        ASSERT_EQ(cols.size(), fields.size());
        std::vector<const XmlElement*> lines;
        if (const XmlElement* rowsElement = data.Child("Rows"))
            lines = rowsElement->Children("Row");
        ASSERT_EQ(records.size(), lines.size());
        for (size_t r = 0; r < lines.size(); ++r) {
            ASSERT_EQ(cols.size(), lines[r]->children.size());
            for (size_t i = 0; i < cols.size(); ++i) {
                EXPECT_EQ(fields[i]->Attribute("Name"), lines[r]->children[i].name);
                EXPECT_TRUE(ListElementIsSeen(SeenInList(varSheet, order, cols[i], (long)r + 1), lines[r]->children[i].text))
                    << "Liste Spalte " << cols[i] << " Zeile " << r + 1 << ": im Dokument \""
                    << lines[r]->children[i].text << "\"";
            }
        }
        varSheet.DestroyWindow();
    }
    // The kind of a definition of the configurable sheet: the run's, where the sheet has a type
    // for it, else one it has.
    int ListKind()
    {
        const int listed[] = {kTexts, kPatterns, kIntegers, kAmounts, kGrouped, kDates, kPartialDates, kAccounts, kChecks, kEmpty};
        for (int k : listed)
            if (k == kind)
                return k;
        return listed[Pick(0, sizeof(listed) / sizeof(listed[0]) - 2)];
    }
    // A definition for a kind of value; one that holds nothing takes any type.
    VARSHEET_COLDEF ListDefinition(long k, int defKind)
    {
        const long anyType[] = {VS_TYPE_TEXT, VS_TYPE_LONG, VS_TYPE_AMOUNT, VS_TYPE_DATE, VS_TYPE_KTONR, VS_TYPE_CHECK};
        long type = VS_TYPE_CHECK, param = 0;
        switch (defKind) {
        case kTexts: type = VS_TYPE_TEXT, param = Pick(4, 30); break;
        case kPatterns: type = VS_TYPE_TEXT, param = Pick(27, 40); break;
        case kIntegers: type = VS_TYPE_LONG; break;
        case kAmounts: type = Chance(50) ? VS_TYPE_AMOUNT : VS_TYPE_NUMBER, param = Pick(1, 3); break;
        case kGrouped: type = VS_TYPE_AMOUNT; break;
        case kDates:
        case kPartialDates: type = VS_TYPE_DATE, param = kDateForms[Pick(0, 4)]; break;
        case kAccounts: type = VS_TYPE_KTONR; break;
        case kEmpty: type = anyType[Pick(0, 5)], param = type == VS_TYPE_TEXT ? Pick(4, 30) : 0; break;
        default: break;
        }
        long flags = defKind == kEmpty || Chance(20) ? VS_FLAG_ZERO_EMPTY : 0;
        return {9000 + k, -1, param, Pick(3, 12), 0, type, Pick(1, 3), flags};
    }
    // A record's value for a definition, the no-value markers and zeros among them.
    void AddListValue(VarRecord& record, const VARSHEET_COLDEF& def, int defKind)
    {
        bool none = defKind == kEmpty || Chance(15);
        long capacity = def.lType == VS_TYPE_TEXT ? def.lParam : 0;
        std::string text = none || !capacity ? "" : defKind == kPatterns ? RandomPattern() : RandomText(capacity);
        record.texts.push_back(text.substr(0, capacity));
        long number = Chance(20) ? Pick(-2147483647L - 1, 2147483647L) : Pick(-99999, 99999);
        if (def.lType == VS_TYPE_DATE)
            number = none ? 0 : (long)(QV_DATE)(defKind == kPartialDates ? PartlyKnownDate() : RandomDate());
        else if (def.lType == VS_TYPE_CHECK)
            number = none ? 0 : Pick(0, 1);
        else if (none)
            number = Chance(30) && def.lType == VS_TYPE_LONG ? VS_NO_LONG : 0;
        else if (number == VS_NO_LONG || def.lType == VS_TYPE_KTONR)
            number = Pick(-99999, 99999);
        record.longs.push_back(number);
        record.doubles.push_back(none ? (Chance(30) ? VS_NO_DOUBLE : 0.0) : RandomAmount((short)def.lParam));
    }

    // What the exports must hold of a cell the configurable sheet shows for a record.
    struct ListSeen {
        enum Kind { kNone, kText, kNumber, kAmount, kDate } kind = kNone;
        std::string text;   // kText; kAmount: the amount as shown
        long number = 0;
        short decimals = 0;
        CDate date;
    };
    static ListSeen SeenInList(RandomVarSheet& list, const std::vector<WORD>& visible, long col, long row)
    {
        ListSeen seen;
        if (col < 1)
            return seen;   // the row-header column holds nothing of the record
        const VARSHEET_COLDEF& def = list.defs[visible[col - 1]];
        CString shown;
        bool missing = !list.bGetCellText(col, row, shown);
        long number = 0;
        list.bGetLongData(col, row, number);
        switch (def.lType) {
        case VS_TYPE_TEXT:
            if (!shown.IsEmpty())
                seen.kind = ListSeen::kText, seen.text = Str(shown);
            break;
        case VS_TYPE_LONG:
            if (!missing)
                seen.kind = ListSeen::kNumber, seen.number = number;
            break;
        case VS_TYPE_NUMBER:
        case VS_TYPE_AMOUNT:
            if (!missing)
                seen.kind = ListSeen::kAmount, seen.text = Str(shown), seen.decimals = (short)def.lParam;
            break;
        case VS_TYPE_DATE:
            if (!missing)
                seen.kind = ListSeen::kDate, list.bGetCDateData(col, row, seen.date);
            // A date the exports' date types cannot hold leaves as the sheet shows it.
            if (!missing && !WholeDate(seen.date))
                seen.kind = ListSeen::kText, seen.text = Str(shown);
            break;
        case VS_TYPE_KTONR:
            // The account number as the exports give it (-1 as "<div>"), not its shown text.
            if (number == -1)
                seen.kind = ListSeen::kText, seen.text = "<div>";
            else if (number != 0 || !(def.lFlags & VS_FLAG_ZERO_EMPTY))
                seen.kind = ListSeen::kNumber, seen.number = number;
            break;
        case VS_TYPE_CHECK:
            if (shown == "ja")
                seen.kind = ListSeen::kText, seen.text = "X";
            break;
        }
        return seen;
    }
    static bool AmountIs(const ListSeen& seen, const std::string& value)
    {
        return !value.empty() && Str(SheetText::FromDouble(atof(value.c_str()), seen.decimals, SheetSeparators())) == seen.text;
    }
    // A workbook cell ("Type:text", "" for none) against what the sheet shows.
    static bool ListCellIsSeen(const ListSeen& seen, const std::string& cell)
    {
        std::string value = cell.substr(cell.find(':') + 1);
        switch (seen.kind) {
        case ListSeen::kText: return cell == "String:" + seen.text;
        case ListSeen::kNumber: return cell == "Number:" + std::to_string(seen.number);
        case ListSeen::kAmount: return cell.compare(0, 7, "Number:") == 0 && AmountIs(seen, value);
        case ListSeen::kDate: return cell == "DateTime:" + IsoDate(seen.date) + "T00:00:00.000";
        default: return cell.empty();
        }
    }
    // An element of the document against what the sheet shows.
    static bool ListElementIsSeen(const ListSeen& seen, const std::string& value)
    {
        switch (seen.kind) {
        case ListSeen::kText: return value == seen.text;
        case ListSeen::kNumber: return value == std::to_string(seen.number);
        case ListSeen::kAmount: return AmountIs(seen, value);
        case ListSeen::kDate: return value.size() >= 10 && value.compare(0, 10, IsoDate(seen.date)) == 0;
        default: return value.empty();
        }
    }

    // Every way out of the grid as it stands, in a random order.
    void EveryWayOut()
    {
        std::vector<int> ways = {0, 1, 2, 3, 4, 5};
        std::shuffle(ways.begin(), ways.end(), random);
        for (int way : ways) {
            switch (way) {
            case 0: XmlExport(); break;
            case 1: ExcelExport(); break;
            case 2: CopySelection(); break;
            case 3: CopyAndPasteCell(); break;
            case 4: CopyHeaderCells(); break;
            default: DropOnCell(); break;
            }
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }

    std::mt19937 random;
    int kind = kKinds;   // the kind of every column, kKinds: each its own
    std::unique_ptr<RoundTripSheet> sheet;
    std::vector<Column> columns;
    std::ostringstream trace;
    TempDir dir;
};

TEST_F(RoundTripModel, WhatArrivesIsWhatTheUserSaw)
{
    ModelRun run(random, 3, std::chrono::seconds(20));
    kind = KindOfRun();
    while (run.Next() && !HasFailure()) {
        trace.str("");
        trace << "Schritt " << run.Step() << ": ";
        BuildSheet();
        SCOPED_TRACE(trace.str());
        EveryWayOut();
        if (HasFatalFailure())
            break;
        Search();
        SCOPED_TRACE(trace.str());
        EveryWayOut();
        VarSheetExports();
    }
}
