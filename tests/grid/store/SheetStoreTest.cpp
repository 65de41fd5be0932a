// The grid's cell store through CQorSheet (no window): counts, wildcards, formats, values,
// label lists, cycle and push-button cells, user values, reset.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include "grid/sheet/QorSheet.h"
#include "../GridReadBack.h"

namespace {
// A std::set of (column, row) pairs, so two cell sets compare equal regardless of the order they
// were collected in.
typedef std::set<std::pair<long, long>> CellSet;

// Turns a CString into a std::string so that EXPECT_EQ compares text rather than pointers.
std::string S(const CString& text)
{
    return std::string((const char*)text);
}

// Cells of the whole allocated area that hold a value.
CellSet Present(CQorSheet& sheet)
{
    CellSet cells;
    // Both loops are inclusive and start at 0, so the header row and column 0 are counted along
    // with the data cells.
    for (long c = 0; c <= sheet.lAllocCols(); ++c)
        for (long r = 0; r <= sheet.lAllocRows(); ++r)
            if (!sheet.Cells().IsMissing(c, r))
                cells.insert({c, r});
    return cells;
}

// Inclusive on all four bounds: Block(0, 3, 0, 4) holds 4 × 5 = 20 cells.
CellSet Block(long c1, long c2, long r1, long r2)
{
    CellSet cells;
    for (long c = c1; c <= c2; ++c)
        for (long r = r1; r <= r2; ++r)
            cells.insert({c, r});
    return cells;
}

// A grid of 3 columns and 4 rows whose cells are all long cells.
void MakeLongGrid(CQorSheet& sheet)
{
    sheet.vSetMaxColRow(3, 4);
    // Wildcards -1, -1 include row 0 and column 0, so the header cells become long cells too and
    // can take the numbers written by the wildcard cases.
    sheet.vSetLongFormat(-1, -1, SS_ALIGN_RIGHT);
}

// col and row go to the setter; c1 to c2 and r1 to r2 give the inclusive block it is expected to
// reach on the 3 × 4 grid.
struct WildcardCase {
    long col, row;
    long c1, c2, r1, r2;
};
// -1 means 0 up to the maximum and -2 means 1 up to the maximum; for example {-1, -2} reaches
// columns 0 to 3 and rows 1 to 4, and {-2, 3} reaches columns 1 to 3 of row 3 only.
const WildcardCase kWildcards[] = {
    {-1, -1, 0, 3, 0, 4}, {-2, -2, 1, 3, 1, 4}, {-1, -2, 0, 3, 1, 4}, {-2, -1, 1, 3, 0, 4},
    {2, -2, 2, 2, 1, 4},  {-2, 3, 1, 3, 3, 3},  {0, -1, 0, 0, 0, 4},  {-1, 0, 0, 3, 0, 0},
    {2, 3, 2, 2, 3, 3},   {0, 0, 0, 0, 0, 0},
};
}

TEST(SheetStore, NewGridHasNoDataButOneAllocatedColumnAndRow)
{
    CQorSheet sheet;
    EXPECT_EQ(0, sheet.lGetMaxCol());
    EXPECT_EQ(0, sheet.lGetMaxRow());
    // Column 1 and row 1 are allocated even though the maximums are 0, so the first vSetStringData
    // below has a column 1 to write into.
    EXPECT_EQ(1, sheet.lAllocCols());
    EXPECT_EQ(1, sheet.lAllocRows());
    sheet.vSetStringData(-1, 0, "Kopf");
    EXPECT_EQ("Kopf", CellText(sheet, 0, 0));
    // Wildcard -1 for the column reaches the allocated column 1 as well as column 0.
    EXPECT_EQ("Kopf", CellText(sheet, 1, 0));
    sheet.vSetDoubleFormat(1, -2, 3, SS_ALIGN_LEFT);
    // Columns 2 and 3 are created after column 1 received its double format, and the loop expects
    // them to carry that format too.
    sheet.vSetMaxCol(3);
    EXPECT_EQ(3, sheet.lGetMaxCol());
    for (long col = 1; col <= 3; ++col) {
        QGS_CELLFORMAT format;
        sheet.vGetFormat(col, 1, &format);
        EXPECT_EQ(SS_TYPE_DOUBLE, format.iType) << col;
        EXPECT_EQ(3, format.iFormat) << col;
        EXPECT_EQ(SS_ALIGN_LEFT, format.iAlign) << col;
    }
}

TEST(SheetStore, ConstructionDefaults)
{
    CQorSheet sheet;
    // Cell (1, 1) is a data cell, (1, 0) is in the header row and (0, 1) is in the row-header
    // column.
    QGS_CELLFORMAT data, header, corner;
    sheet.vGetFormat(1, 1, &data);
    sheet.vGetFormat(1, 0, &header);
    sheet.vGetFormat(0, 1, &corner);
    EXPECT_EQ(SS_TYPE_LONG, data.iType);
    EXPECT_EQ(SS_ALIGN_RIGHT, data.iAlign);
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), data.crBack);
    EXPECT_EQ(RGB(0, 0, 0), data.crText);
    EXPECT_EQ(SS_TYPE_STRING, header.iType);
    EXPECT_EQ(40, header.iFormat);
    EXPECT_EQ(SS_ALIGN_CENTER, header.iAlign);
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), header.crBack);
    EXPECT_EQ(SS_TYPE_STRING, corner.iType);
    LOGFONT lf;
    ASSERT_EQ((int)sizeof lf, ::GetObjectA(data.hFont, sizeof lf, &lf));
    EXPECT_EQ(-12, lf.lfHeight);
    EXPECT_EQ(200, lf.lfWeight);
    // New cells are expected not to allow editing, but to allow negative values.
    EXPECT_EQ(0, sheet.bGetAllowEdit(1, 1));
    EXPECT_TRUE(Present(sheet).empty());
    EXPECT_EQ(1, sheet.Cells().Attr(1, 1).bAllowNegative);
    EXPECT_EQ(0, sheet.IsModified());
}

TEST(SheetStore, SettersReachExactlyTheCellsOfTheirWildcards)
{
    for (const WildcardCase& w : kWildcards) {
        // A fresh grid for each case, so cells written by earlier cases cannot show up in this
        // case's set.
        CQorSheet sheet;
        MakeLongGrid(sheet);
        sheet.vSetLongData(w.col, w.row, 7);
        EXPECT_EQ(Block(w.c1, w.c2, w.r1, w.r2), Present(sheet)) << w.col << "," << w.row;
    }
}

TEST(SheetStore, MissingReachesExactlyTheCellsOfItsWildcards)
{
    for (const WildcardCase& w : kWildcards) {
        CQorSheet sheet;
        MakeLongGrid(sheet);
        // All 20 cells get a value first, so the cells that remain show exactly what vSetMissing
        // spared.
        sheet.vSetLongData(-1, -1, 7);
        sheet.vSetMissing(w.col, w.row);
        CellSet expected = Block(0, 3, 0, 4);
        for (const auto& cell : Block(w.c1, w.c2, w.r1, w.r2))
            expected.erase(cell);
        EXPECT_EQ(expected, Present(sheet)) << w.col << "," << w.row;
    }
}

TEST(SheetStore, FormatFieldsOfMinusOneStayUnchanged)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(2, 2);
    HFONT font = (HFONT)::GetStockObject(ANSI_FIXED_FONT);
    // Field order is font, text colour, background colour, alignment, type and format, as the
    // reads below confirm.
    QGS_CELLFORMAT format = {font, RGB(1, 2, 3), RGB(4, 5, 6), SS_ALIGN_LEFT | SS_ALIGN_MULTILINE, SS_TYPE_DOUBLE, 4};
    sheet.vSetFormat(2, 1, &format);
    // A field of -1 leaves the stored field alone; only the background colour here is a real value
    // and replaces RGB(4, 5, 6).
    QGS_CELLFORMAT keep = {(HFONT)-1, (COLORREF)-1, RGB(9, 9, 9), -1, -1, -1};
    sheet.vSetFormat(2, 1, &keep);
    QGS_CELLFORMAT read;
    sheet.vGetFormat(2, 1, &read);
    EXPECT_EQ(font, read.hFont);
    EXPECT_EQ(RGB(1, 2, 3), read.crText);
    EXPECT_EQ(RGB(9, 9, 9), read.crBack);
    EXPECT_EQ(SS_ALIGN_LEFT | SS_ALIGN_MULTILINE, read.iAlign);
    EXPECT_EQ(SS_TYPE_DOUBLE, read.iType);
    EXPECT_EQ(4, read.iFormat);
    COLORREF back = 0, text = 0;
    sheet.vGetColor(2, 1, &back, &text);
    EXPECT_EQ(RGB(9, 9, 9), back);
    EXPECT_EQ(RGB(1, 2, 3), text);
    sheet.vGetColor(2, 1, &back, NULL);   // needs both pointers
    // These calls have nothing to read or write; the test only requires that they return without
    // touching the cell.
    sheet.vGetFormat(1, 1, NULL);
    sheet.vSetFormat(1, 1, NULL);
}

TEST(SheetStore, ChangingTheTypeMakesTheCellMissing)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(1, 1);
    sheet.vSetLongData(1, 1, 5);
    sheet.vSetLongFormat(1, 1, SS_ALIGN_LEFT);   // same type: the value stays
    long value = 0;
    EXPECT_EQ(1, sheet.bGetLongData(1, 1, value));
    EXPECT_EQ(5, value);
    // Switching from long to double drops the stored value, so the read fails and writes 0.0 over
    // the caller's 1.
    sheet.vSetDoubleFormat(1, 1, 2, SS_ALIGN_RIGHT);
    double d = 1;
    EXPECT_EQ(0, sheet.bGetDoubleData(1, 1, d));
    EXPECT_EQ(0.0, d);
}

TEST(SheetStore, RoundTripsPerCellType)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(9, 1);
    // One list with two labels; cell (6, 1) later stores value 2 and shows its label "Zwei".
    short list = sheet.iNewLabelList(0);
    sheet.vAddLabelToList(list, "Eins", 1);
    sheet.vAddLabelToList(list, "Zwei", 2);
    // A capacity of 5 means "Hallo Welt" is cut to "Hallo" below, and the six-byte buffer fits
    // those five characters and the terminator.
    sheet.vSetStringFormat(1, 1, 5, SS_ALIGN_LEFT);
    sheet.vSetLongFormat(2, 1, SS_ALIGN_RIGHT);
    sheet.vSetDoubleFormat(3, 1, 2, SS_ALIGN_RIGHT);
    sheet.vSetCDateFormat(4, 1, QV_DATE_FULLYEAR, SS_ALIGN_RIGHT);
    QGS_CELLFORMAT kto = {(HFONT)-1, (COLORREF)-1, (COLORREF)-1, -1, SS_TYPE_KTONR, 0};
    sheet.vSetFormat(5, 1, &kto);
    sheet.vSetListFormat(6, 1, list, SS_ALIGN_LEFT);
    sheet.vSetCheckFormat(7, 1, SS_ALIGN_CENTER);
    sheet.vSetTimeFormat(8, 1, 0, SS_ALIGN_RIGHT);
    QGS_CELLFORMAT stamp = {(HFONT)-1, (COLORREF)-1, (COLORREF)-1, -1, SS_TYPE_DATETIME, 0};
    sheet.vSetFormat(9, 1, &stamp);

    sheet.vSetStringData(1, 1, "Hallo Welt");
    sheet.vSetLongData(2, 1, -42);
    sheet.vSetDoubleData(3, 1, 1234567.891);
    sheet.vSetCDateData(4, 1, CDate(5, 3, 2026));
    sheet.vSetKtoNrData(5, 1, 4711);
    sheet.vSetListData(6, 1, 2);
    sheet.vSetCheckData(7, 1, 1);
    QV_TIME time;
    time.dwTime = 0x09050000;
    sheet.vSetTimeData(8, 1, time);
    sheet.vSetDateTimeData(9, 1, CTime((__time64_t)1700000000));

    // texts[0] only pads the array so that it can be indexed by column; column 9 shows an empty
    // text but still reads back its stored value.
    const char* texts[] = {"", "Hallo", "-42", "1.234.567,89", "05.03.2026", "4711", "Zwei", "ja", "09:05", ""};
    for (long col = 1; col <= 9; ++col)
        EXPECT_EQ(texts[col], CellText(sheet, col, 1)) << col;

    CString str;
    char buffer[6];
    long l = 0;
    short s = 0;
    double d = 0;
    CDate date;
    QV_TIME t;
    CTime stampRead;
    int index = 0;
    EXPECT_EQ(1, sheet.bGetStringData(1, 1, str));
    EXPECT_EQ("Hallo", S(str));
    EXPECT_EQ(1, sheet.bGetStringData(1, 1, buffer));
    EXPECT_STREQ("Hallo", buffer);
    EXPECT_EQ(1, sheet.bGetLongData(2, 1, l));
    EXPECT_EQ(-42, l);
    EXPECT_EQ(1, sheet.bGetDoubleData(3, 1, d));
    // The cell shows two decimals, yet the full stored value is read back, so the rounding applies
    // only to the text.
    EXPECT_DOUBLE_EQ(1234567.891, d);
    EXPECT_EQ(1, sheet.bGetCDateData(4, 1, date));
    EXPECT_TRUE(date == CDate(5, 3, 2026));
    EXPECT_EQ(1, sheet.bGetKtoNrData(5, 1, l));
    EXPECT_EQ(4711, l);
    EXPECT_EQ(1, sheet.bGetListData(6, 1, l));
    EXPECT_EQ(2, l);
    // The label index is counted from 0: value 2 belongs to the second label, index 1.
    EXPECT_EQ(1, sheet.bGetListDataIndex(6, 1, index));
    EXPECT_EQ(1, index);
    EXPECT_EQ(1, sheet.bGetCheckData(7, 1, s));
    EXPECT_EQ(1, s);
    EXPECT_EQ(1, sheet.bGetTimeData(8, 1, &t));
    EXPECT_EQ(0x09050000u, t.dwTime);
    EXPECT_EQ(1, sheet.bGetDateTimeData(9, 1, stampRead));
    EXPECT_EQ((__time64_t)1700000000, stampRead.GetTime());
}

TEST(SheetStore, MissingCellsReportFailureAndNeutralValues)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(2, 1);
    // Cell (1, 1) is a string cell with no text stored; column 2 keeps the default long format, so
    // each getter below reads a cell with no value.
    sheet.vSetStringFormat(1, 1, 8, SS_ALIGN_LEFT);
    CString str = "alt";
    char buffer[9] = "alt";
    long l = 5;
    short s = 5;
    unsigned short u = 5;
    double d = 5;
    CDate date(1, 1, 2000);
    QV_DATE packed = 5;
    QV_TIME t;
    t.dwTime = 5;
    int index = 5;
    // Every getter returns 0 and overwrites its output with a neutral value: an empty text, 0, the
    // zero date, or -1 for the label index.
    EXPECT_EQ(0, sheet.bGetStringData(1, 1, str));
    EXPECT_EQ("", S(str));
    EXPECT_EQ(0, sheet.bGetStringData(1, 1, buffer));
    EXPECT_STREQ("", buffer);
    EXPECT_EQ(0, sheet.bGetLongData(2, 1, l));
    EXPECT_EQ(0, l);
    // The short and unsigned short overloads behave like the long one.
    EXPECT_EQ(0, sheet.bGetLongData(2, 1, s));
    EXPECT_EQ(0, s);
    EXPECT_EQ(0, sheet.bGetLongData(2, 1, u));
    EXPECT_EQ(0, u);
    EXPECT_EQ(0, sheet.bGetDoubleData(2, 1, d));
    EXPECT_EQ(0.0, d);
    EXPECT_EQ(0, sheet.bGetCDateData(2, 1, date));
    EXPECT_TRUE(date == CDate((QV_DATE)0));
    EXPECT_EQ(0, sheet.bGetCDateData(2, 1, &packed));
    EXPECT_EQ(0u, packed);
    EXPECT_EQ(0, sheet.bGetTimeData(2, 1, &t));
    EXPECT_EQ(0u, t.dwTime);
    EXPECT_EQ(0, sheet.bGetTimeData(2, 1, NULL));
    EXPECT_EQ(0, sheet.bGetListDataIndex(2, 1, index));
    EXPECT_EQ(-1, index);
    EXPECT_EQ("", CellText(sheet, 2, 1));
}

TEST(SheetStore, ZeroDatesAndAccountNumbersStayMissing)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(2, 1);
    sheet.vSetCDateFormat(1, 1, 0, SS_ALIGN_RIGHT);
    QGS_CELLFORMAT kto = {(HFONT)-1, (COLORREF)-1, (COLORREF)-1, -1, SS_TYPE_KTONR, 0};
    sheet.vSetFormat(2, 1, &kto);
    // A zero date and a KtoNr of 0 are stored as missing, not as values.
    sheet.vSetCDateData(1, 1, CDate((QV_DATE)0));
    sheet.vSetKtoNrData(2, 1, 0);
    CDate date;
    long l;
    EXPECT_EQ(0, sheet.bGetCDateData(1, 1, date));
    EXPECT_EQ(0, sheet.bGetKtoNrData(2, 1, l));
    sheet.vSetKtoText("unbekannt");
    // A KtoNr of -1 is expected to be shown as the text given to vSetKtoText.
    sheet.vSetKtoNrData(2, 1, -1);
    EXPECT_EQ("unbekannt", CellText(sheet, 2, 1));
}

TEST(SheetStore, StringCapacityCutsAndSlotsMove)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(1, 2);
    sheet.vSetStringFormat(1, -2, 4, SS_ALIGN_LEFT);
    // The capacity of 4 cuts "abcdefgh" to "abcd".
    sheet.vSetStringData(1, 1, "abcdefgh");
    sheet.vSetStringData(1, 2, "xy");
    EXPECT_EQ("abcd", CellText(sheet, 1, 1));
    EXPECT_EQ("xy", CellText(sheet, 1, 2));
    sheet.vSetStringFormat(1, 1, 2, SS_ALIGN_LEFT);     // lower: same slot, shorter read
    EXPECT_EQ("ab", CellText(sheet, 1, 1));
    sheet.vSetStringFormat(1, 1, 10, SS_ALIGN_LEFT);    // raise: a new, empty slot
    EXPECT_EQ("", CellText(sheet, 1, 1));
    // The new slot holds 10 characters, so the 13-character text is cut to "0123456789", and row
    // 2's "xy" in its own slot is expected to stay as it was.
    sheet.vSetStringData(1, 1, "0123456789ABC");
    EXPECT_EQ("0123456789", CellText(sheet, 1, 1));
    EXPECT_EQ("xy", CellText(sheet, 1, 2));
}

TEST(SheetStore, TextsReadIntoCellsByType)
{
    // The current date that incomplete dates are completed from: "5" becomes 05.08.2026, taking
    // month and year from the 17.8.2026 set here.
    CDate::SetAktDatum(CDate(17, 8, 2026));
    CQorSheet sheet;
    sheet.vSetMaxColRow(5, 1);
    sheet.vSetLongFormat(1, 1, SS_ALIGN_RIGHT);
    sheet.vSetDoubleFormat(2, 1, 2, SS_ALIGN_RIGHT);
    sheet.vSetCDateFormat(3, 1, QV_DATE_FULLYEAR, SS_ALIGN_RIGHT);
    sheet.vSetTimeFormat(4, 1, 0, SS_ALIGN_RIGHT);
    sheet.vSetStringFormat(5, 1, 6, SS_ALIGN_LEFT);
    const struct {
        long col;
        const char* text;
        short result;
        const char* shown;
    } cases[] = {
        {1, "12-3", 1, "-123"},       {1, "1x", 0, "-123"},         {2, "1.000", 0, ""},
        {2, "1234,5", 1, "1.234,50"}, {2, "abc", 0, "1.234,50"},    {3, "5", 1, "05.08.2026"},
        {3, "1.1.10", 1, "01.01.2010"}, {3, "1.1.1.1", 0, "01.01.2010"}, {4, "24:00", 0, ""},
        {4, "8:15", 1, "08:15"},      {5, "Zeichenkette", 1, "Zeiche"}, {1, "", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, sheet.bStringToData(c.text, c.col, 1)) << c.text;
        EXPECT_EQ(c.shown, CellText(sheet, c.col, 1)) << c.text;
    }
    // Sets the current date back so that later tests do not inherit 17.8.2026; EXPECT failures do
    // not leave the test early, so this line is always reached.
    CDate::SetAktDatum(CDate((QV_DATE)0));
}

TEST(SheetStore, CellIndexAddressesRowMajor)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(3, 2);
    sheet.vSetLongData(2, 1, 21);
    sheet.vSetLongData(3, 2, 32);
    CString text;
    // With columns 0 to 3 a row spans 4 cells, so cell (2, 1) has index 2 + 1 × 4 = 6.
    sheet.vDataToString(2 + 1 * 4, text);
    EXPECT_EQ("21", S(text));
    sheet.vDataToString(sheet.lCalcIndex(3, 2), text);
    EXPECT_EQ("32", S(text));
}

TEST(SheetStore, LabelListsLookUpFromTheLastItem)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(1, 1);
    short list = sheet.iNewLabelList(1);
    // The first list gets id 1 and the next one 2.
    EXPECT_EQ(1, list);
    EXPECT_EQ(2, sheet.iNewLabelList(0));
    sheet.vAddLabelToList(list, "Erster", 10);
    sheet.vAddLabelToList(list, "Zweiter", 20);
    sheet.vAddLabelToList(list, "Doppel", 20);
    sheet.vSetListFormat(1, 1, list, SS_ALIGN_LEFT);
    sheet.vSetListData(1, 1, 20);
    // Value 20 appears twice; the search starts from the last label, so "Doppel" wins over
    // "Zweiter".
    EXPECT_EQ("Doppel", CellText(sheet, 1, 1));
    sheet.vSetListData(1, 1, 99);
    EXPECT_EQ("Erster", CellText(sheet, 1, 1));   // no label has it: the first label's text
    int index = 0;
    // Value 99 matches no label; the cell still holds a value, so the call returns 1, but the
    // index reported is -1.
    EXPECT_EQ(1, sheet.bGetListDataIndex(1, 1, index));
    EXPECT_EQ(-1, index);
    sheet.vSetListDataString(1, 1, "Zweiter");
    long value = 0;
    sheet.bGetListData(1, 1, value);
    EXPECT_EQ(20, value);
    // The lookup is case-sensitive, so "zweiter" matches nothing and the first label's value, 10,
    // is stored.
    sheet.vSetListDataString(1, 1, "zweiter");    // exact comparison: the first label's value
    sheet.bGetListData(1, 1, value);
    EXPECT_EQ(10, value);
    // Index 2 selects the third label, "Doppel", whose value is 20.
    sheet.vSetListDataIndex(1, 1, 2);
    sheet.bGetListDataIndex(1, 1, index);
    EXPECT_EQ(2, index);
    CString text;
    EXPECT_EQ(1, sheet.bGetListDataString(1, 1, text));
    EXPECT_EQ("Doppel", S(text));

    sheet.vResetLabelList(list);
    // Value 20 from the index call above is kept, because the emptied list holds no label to
    // match.
    sheet.vSetListDataString(1, 1, "Erster");     // empty list: nothing stored
    sheet.bGetListData(1, 1, value);
    EXPECT_EQ(20, value);
    bool thrown = false;
    // Reading the text of a list cell whose list has no labels throws; MFC exceptions are heap
    // objects released with Delete.
    try {
        sheet.bGetCellText(1, 1, text);
    } catch (CInvalidArgException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

TEST(SheetStore, CycleCellsStepThroughTheirList)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(2, 2);
    short list = sheet.iNewLabelList(0);
    bool thrown = false;
    try {
        // A cycle on a list with no labels is refused with an exception.
        sheet.vSetCycle(1, 1, list, 1, NULL, 30, 0);
    } catch (CInvalidArgException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    sheet.vAddLabelToList(list, "A", 1);
    sheet.vAddLabelToList(list, "B", 2);
    sheet.vAddLabelToList(list, "C", 3);
    // The push button on column 1's data rows is set first, so the test can see which of its
    // fields the cycle below replaces.
    sheet.vSetPushButton(1, -2, 500, 1, NULL, 2, 2, 0);
    // Arguments after the list: horizontal place 3, no bitmap, width 30, and 1 to hide the bitmap
    // when the cell has no value.
    sheet.vSetCycle(1, -2, list, 3, NULL, 30, 1);
    const QGS_CELLDATA& cell = sheet.Cells().Attr(1, 1);
    EXPECT_EQ(list, cell.iCycleList);
    // Setting a cycle removes the push button's id and style, while the vertical place 2 set by
    // vSetPushButton stays.
    EXPECT_EQ(0, cell.wButtonId);
    EXPECT_EQ(0, cell.iButtonStyle);
    EXPECT_EQ(3, cell.iHorzPlace);
    EXPECT_EQ(2, cell.iVertPlace);
    EXPECT_EQ(1, cell.bHideBitmapIfMissing);
    EXPECT_EQ(30, cell.iCycleWidth);
    // A new cycle cell starts at the first label's value, 1.
    EXPECT_EQ(1, sheet.lGetCycleData(1, 1));
    // Stepping from 1 goes 2, 3 and then back to 1 after the last label, and on to 2.
    const long expected[] = {2, 3, 1, 2};
    for (long v : expected) {
        sheet.vCycleCell(1, 1);
        EXPECT_EQ(v, sheet.lGetCycleData(1, 1));
    }
    EXPECT_EQ(1, sheet.lGetCycleData(1, 2));   // only the cell cycled
    sheet.vSetCycleData(1, 2, 77);                // a value no label holds leads to the first
    sheet.vCycleCell(1, 2);
    EXPECT_EQ(1, sheet.lGetCycleData(1, 2));
    // List 0 turns the cycle off; the test expects only the list to be cleared and the placement
    // kept.
    sheet.vSetCycle(1, 2, 0, 0, NULL, 0, 0);
    EXPECT_EQ(0, sheet.Cells().Attr(1, 2).iCycleList);
    EXPECT_EQ(3, sheet.Cells().Attr(1, 2).iHorzPlace);   // only the list is cleared
}

TEST(SheetStore, PushButtonsAreDisabledByNegatingTheirId)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(2, 1);
    HBITMAP bitmap = ::CreateBitmap(4, 4, 1, 1, NULL);
    // Arguments after the id: style 1, the bitmap, horizontal place 1, vertical place 3, and 1 for
    // the last flag.
    sheet.vSetPushButton(1, 1, 300, 1, bitmap, 1, 3, 1);
    sheet.vEnablePushButton(1, 1, 0);
    // The id field is unsigned, so the negated id is read back through a cast to short as -300.
    EXPECT_EQ(-300, (short)sheet.Cells().Attr(1, 1).wButtonId);
    // Disabling a button that is already disabled must not negate the id a second time.
    sheet.vEnablePushButton(1, 1, 0);
    EXPECT_EQ(-300, (short)sheet.Cells().Attr(1, 1).wButtonId);
    sheet.vEnablePushButton(1, 1, 1);
    EXPECT_EQ(300, sheet.Cells().Attr(1, 1).wButtonId);
    sheet.vEnablePushButton(2, 1, 0);               // no button: stays none
    EXPECT_EQ(0, sheet.Cells().Attr(2, 1).wButtonId);
    HBITMAP shown = NULL;
    // The cell has no value yet, so no bitmap is reported and the output is set to NULL.
    EXPECT_EQ(0, sheet.bGetCellBitmap(1, 1, shown));   // missing and hidden while missing
    EXPECT_EQ(NULL, shown);
    sheet.vSetLongData(1, 1, 1);
    EXPECT_EQ(1, sheet.bGetCellBitmap(1, 1, shown));
    EXPECT_EQ(bitmap, shown);
    EXPECT_EQ(0, sheet.bGetCellBitmap(2, 1, shown));
    ::DeleteObject(bitmap);
}

TEST(SheetStore, InsertedRowsTakeTheTemplateRowsFormatsButNoButtons)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(2, 2);
    short list = sheet.iNewLabelList(0);
    sheet.vAddLabelToList(list, "An", 1);
    sheet.vSetDoubleFormat(1, 1, 3, SS_ALIGN_LEFT);
    sheet.vSetStringFormat(2, 1, 12, SS_ALIGN_LEFT);
    sheet.vSetDoubleData(1, 1, 1.5);
    sheet.vSetStringData(2, 1, "erste Zeile");
    sheet.vSetPushButton(1, 1, 900, 1, NULL, 2, 2, 0);
    sheet.vSetCycle(2, 1, list, 1, NULL, 20, 0);
    sheet.vSetRowUserData(1, 55);
    // Inserting two rows at row 1 moves the old row 1 to row 3 and makes the maximum row 4.
    sheet.vInsertRows(1, 2);
    EXPECT_EQ(4, sheet.lGetMaxRow());
    // The new rows 1 and 2 take the types and formats of the old row 1 and keep its cycle list,
    // but have no values, no push button and a user value of 0.
    for (long row = 1; row <= 2; ++row) {
        QGS_CELLFORMAT f1, f2;
        sheet.vGetFormat(1, row, &f1);
        sheet.vGetFormat(2, row, &f2);
        EXPECT_EQ(SS_TYPE_DOUBLE, f1.iType);
        EXPECT_EQ(3, f1.iFormat);
        EXPECT_EQ(SS_TYPE_STRING, f2.iType);
        EXPECT_TRUE(sheet.Cells().IsMissing(1, row));
        EXPECT_TRUE(sheet.Cells().IsMissing(2, row));
        EXPECT_EQ(0, sheet.Cells().Attr(1, row).wButtonId);
        EXPECT_EQ(list, sheet.Cells().Attr(2, row).iCycleList);
        EXPECT_EQ(0, sheet.lGetRowUserData(row));
    }
    // The moved row keeps its value, shown with the three decimals of its format, and its user
    // value 55.
    EXPECT_EQ("1,500", CellText(sheet, 1, 3));
    EXPECT_EQ("erste Zeile", CellText(sheet, 2, 3));
    EXPECT_EQ(55, sheet.lGetRowUserData(3));
    // Writing into a new row must not change the old row's text, so each inserted string cell
    // needs a pool slot of its own.
    sheet.vSetStringData(2, 1, "neu");            // new rows have slots of their own
    EXPECT_EQ("erste Zeile", CellText(sheet, 2, 3));
}

TEST(SheetStore, InsertedColumnsLoseButtonsAndCycles)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(2, 1);
    short list = sheet.iNewLabelList(0);
    sheet.vAddLabelToList(list, "An", 1);
    sheet.vSetCycle(2, 1, list, 1, NULL, 20, 0);
    sheet.vSetLongData(2, 1, 8);
    sheet.vSetColUserData(2, 9);
    // Inserting at column 3, one past the last column, appends an empty column without the cycle
    // and the user value of column 2.
    sheet.vInsertCols(3, 1);
    EXPECT_EQ(3, sheet.lGetMaxCol());
    EXPECT_EQ(0, sheet.Cells().Attr(3, 1).iCycleList);
    EXPECT_TRUE(sheet.Cells().IsMissing(3, 1));
    EXPECT_EQ(0, sheet.lGetColUserData(3));
    // Inserting at column 1 shifts everything right, so the old column 2 with its value 8 and user
    // value 9 moves to column 3.
    sheet.vInsertCols(1, 1);
    EXPECT_EQ("8", CellText(sheet, 3, 1));
    EXPECT_EQ(9, sheet.lGetColUserData(3));
}

TEST(SheetStore, DeletingRowsAndColumnsMovesTheRest)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(3, 5);
    for (long row = 1; row <= 5; ++row)
        for (long col = 1; col <= 3; ++col)
            sheet.vSetLongData(col, row, col * 10 + row);
    // Rows 2 and 3 are removed: the old row 4 ("14") becomes row 2 and the old row 5 ("35")
    // becomes row 3.
    sheet.vDeleteRows(2, 2);
    EXPECT_EQ(3, sheet.lGetMaxRow());
    EXPECT_EQ("11", CellText(sheet, 1, 1));
    EXPECT_EQ("14", CellText(sheet, 1, 2));
    EXPECT_EQ("35", CellText(sheet, 3, 3));
    // Removing column 1 moves the old column 2 ("21") to column 1 and the old column 3 ("35") to
    // column 2.
    sheet.vDeleteCols(1, 1);
    EXPECT_EQ(2, sheet.lGetMaxCol());
    EXPECT_EQ("21", CellText(sheet, 1, 1));
    EXPECT_EQ("35", CellText(sheet, 2, 3));
    // Deleting 0 rows leaves the count at 3.
    sheet.vDeleteRows(1, 0);
    EXPECT_EQ(3, sheet.lGetMaxRow());
    // Shrinking to one row keeps the cells of row 1.
    sheet.vSetMaxColRow(2, 1);
    EXPECT_EQ(1, sheet.lGetMaxRow());
    EXPECT_EQ("21", CellText(sheet, 1, 1));
}

TEST(SheetStore, ClearKeepsHeaderAndColumnFormats)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(2, 3);
    sheet.vSetDoubleFormat(2, -2, 1, SS_ALIGN_RIGHT);
    sheet.vSetStringData(-2, 0, "Spalte");
    sheet.vSetDoubleData(2, -2, 4.5);
    // vClear empties the data rows but keeps the columns, the header texts and the formats of the
    // data columns.
    sheet.vClear();
    EXPECT_EQ(0, sheet.lGetMaxRow());
    EXPECT_EQ(2, sheet.lGetMaxCol());
    EXPECT_EQ("Spalte", CellText(sheet, 2, 0));
    // Rows added after clearing pick up the double format that the wildcard put on column 2, but
    // not its old value.
    sheet.vSetMaxRow(2);
    QGS_CELLFORMAT format;
    sheet.vGetFormat(2, 2, &format);
    EXPECT_EQ(SS_TYPE_DOUBLE, format.iType);
    EXPECT_TRUE(sheet.Cells().IsMissing(2, 1));
    EXPECT_TRUE(sheet.Cells().IsMissing(2, 2));
}

TEST(SheetStore, ResetAllRestoresTheConstructionState)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(4, 4);
    sheet.iNewLabelList(0);
    sheet.vSetDoubleFormat(-1, -1, 2, SS_ALIGN_LEFT);
    sheet.vSetColUserData(1, 3);
    sheet.vResetAll();
    // After a reset the grid has one column and one row, unlike a new grid whose maximums are 0.
    EXPECT_EQ(1, sheet.lGetMaxCol());
    EXPECT_EQ(1, sheet.lGetMaxRow());
    // The label list ids start again from 1.
    EXPECT_EQ(1, sheet.iNewLabelList(0));
    QGS_CELLFORMAT data, header;
    sheet.vGetFormat(1, 1, &data);
    sheet.vGetFormat(1, 0, &header);
    EXPECT_EQ(SS_TYPE_LONG, data.iType);
    EXPECT_EQ(SS_TYPE_STRING, header.iType);
    EXPECT_EQ(0, sheet.lGetColUserData(1));
    EXPECT_TRUE(Present(sheet).empty());
}

TEST(SheetStore, UserValuesPerColumnAndRow)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(3, 3);
    // Wildcard -2 reaches columns 1 to 3 but not column 0, while -1 for rows also reaches row 0.
    sheet.vSetColUserData(-2, 4);
    sheet.vSetColUserData(2, 8);
    sheet.vSetRowUserData(-1, 1);
    sheet.vSetRowUserData(3, 6);
    EXPECT_EQ(0, sheet.lGetColUserData(0));
    EXPECT_EQ(4, sheet.lGetColUserData(1));
    EXPECT_EQ(8, sheet.lGetColUserData(2));
    EXPECT_EQ(1, sheet.lGetRowUserData(0));
    EXPECT_EQ(6, sheet.lGetRowUserData(3));
    // A row outside the grid reads as 0.
    EXPECT_EQ(0, sheet.lGetRowUserData(200));
}

TEST(SheetStore, FlagsOfEditNegativeOwnerDrawAndBox)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(2, 2);
    // Wildcard -2 with row 2 reaches columns 1 and 2 of row 2 only.
    sheet.vAllowEdit(-2, 2, 1);
    // Wildcard -1 reaches rows 0 to 2 of column 1, the header row included.
    sheet.vAllowNegative(1, -1, 0);
    sheet.vSetOwnerDraw(2, 1, 1);
    sheet.vBoxIn(1, 1, 3, 4);
    EXPECT_EQ(1, sheet.bGetAllowEdit(1, 2));
    EXPECT_EQ(1, sheet.bGetAllowEdit(2, 2));
    EXPECT_EQ(0, sheet.bGetAllowEdit(1, 1));
    EXPECT_EQ(0, sheet.Cells().Attr(1, 0).bAllowNegative);
    EXPECT_EQ(1, sheet.Cells().Attr(2, 0).bAllowNegative);
    EXPECT_EQ(1, sheet.Cells().Attr(2, 1).bOwnerDraw);
    EXPECT_EQ(3, sheet.Cells().Attr(1, 1).iBoxInX);
    EXPECT_EQ(4, sheet.Cells().Attr(1, 1).iBoxInY);
    int start = 7, end = 7;
    // With no edit control open, the start of the selection is expected to be 0.
    sheet.vGetEditSel(start, end);
    EXPECT_EQ(0, start);
}

// Columns and rows come from callers and messages: one outside the grid (negative other
// than the two wildcards, or beyond the allocated maximum) is neither written nor read, and
// the cells, records and counts of the grid stay as they were.
TEST(SheetStore, IndexesOutsideTheGridChangeNothing)
{
    struct Case {
        long col, row;
    } cases[] = {{4, 1}, {1, 5}, {-3, 1}, {1, -3}, {100000, 2}, {2, 100000}, {-100000, -100000}};
    for (const Case& c : cases) {
        CQorSheet sheet;
        MakeLongGrid(sheet);
        sheet.vSetLongData(-2, -2, 7);
        sheet.vSetColUserData(-1, 3);
        sheet.vSetRowUserData(-1, 5);
        // Only data cells 1 to 3 by 1 to 4 hold the value 7, so this snapshot lets the later
        // comparison catch any cell written by the calls below.
        CellSet before = Present(sheet);

        sheet.vSetLongData(c.col, c.row, 99);
        sheet.vSetMissing(c.col, c.row);
        sheet.vSetStringFormat(c.col, c.row, 10, SS_ALIGN_LEFT);
        sheet.vSetStringData(c.col, c.row, "x");
        sheet.vAllowEdit(c.col, c.row, 1);
        // The bounds match the grid: -2 to 3 for columns and -2 to 4 for rows, with -1 and -2
        // counting as wildcards and not as outside.
        bool colOutside = c.col < -2 || c.col > 3, rowOutside = c.row < -2 || c.row > 4;
        if (colOutside) {
            sheet.vSetColUserData(c.col, 11);
            sheet.vShowCol(c.col, 0);
            sheet.vToggleCol(c.col);
            EXPECT_EQ(0, sheet.lGetColUserData(c.col)) << c.col;
            EXPECT_EQ(0, sheet.bIsColShown(c.col)) << c.col;
        }
        if (rowOutside) {
            sheet.vSetRowUserData(c.row, 12);
            sheet.vShowRow(c.row, 0);
            // Click-select mode 3 is set before vSetSel so that a selection could be made; the
            // count must still stay 0 for a row outside the grid.
            sheet.vSetClickSelect(3);
            sheet.vSetSel(c.row, 1);
            EXPECT_EQ(0, sheet.lGetRowUserData(c.row)) << c.row;
            EXPECT_EQ(0, sheet.bIsRowShown(c.row)) << c.row;
            EXPECT_EQ(0, sheet.lGetSelCount()) << c.row;
        }

        long value = -1;
        EXPECT_EQ(0, sheet.bGetLongData(c.col, c.row, value)) << c.col << "/" << c.row;
        EXPECT_EQ(0, sheet.bGetAllowEdit(c.col, c.row)) << c.col << "/" << c.row;
        EXPECT_EQ("", CellText(sheet, c.col, c.row)) << c.col << "/" << c.row;
        // The calls above must not grow the grid to reach the index they were given.
        EXPECT_EQ(3, sheet.lGetMaxCol());
        EXPECT_EQ(4, sheet.lGetMaxRow());
        EXPECT_EQ(before, Present(sheet)) << c.col << "/" << c.row;
        for (long col = 1; col <= 3; ++col) {
            EXPECT_EQ(3, sheet.lGetColUserData(col)) << c.col << "/" << c.row;
            EXPECT_EQ(1, sheet.bIsColShown(col)) << c.col << "/" << c.row;
            for (long row = 1; row <= 4; ++row) {
                ASSERT_EQ(1, sheet.bGetLongData(col, row, value));
                EXPECT_EQ(7, value);
                EXPECT_EQ(0, sheet.bGetAllowEdit(col, row));
            }
        }
        for (long row = 1; row <= 4; ++row) {
            EXPECT_EQ(5, sheet.lGetRowUserData(row)) << c.col << "/" << c.row;
            EXPECT_EQ(1, sheet.bIsRowShown(row)) << c.col << "/" << c.row;
        }
    }
}
