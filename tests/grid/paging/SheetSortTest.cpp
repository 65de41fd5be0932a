// Sorting rows: a table of key columns, directions and values (longs at the 32-bit limits
// included), row groups, the last group, missing values, column callbacks and right-justified
// texts; row records travel with their rows.
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>
#include "grid/sheet/QorSheet.h"
#include "../GridReadBack.h"

namespace {
// The user values of rows 1..max in their order: each row is tagged with its original number.
std::vector<long> Order(CQorSheet& sheet)
{
    // Reads the tags left by Tag. After a sort the result is the permutation of original row
    // numbers in their new order: sorting {5, -3, 17, 0} ascending gives {2, 4, 1, 3}.
    std::vector<long> order;
    for (long r = 1; r <= sheet.lGetMaxRow(); ++r)
        order.push_back(sheet.lGetRowUserData(r));
    return order;
}

// Gives every row its own row number as user value. Order reads these tags back, so they must be
// set after the rows exist and before any sort. Longs and Texts call this last, which tags every
// row present after their vSetMaxColRow.
void Tag(CQorSheet& sheet)
{
    for (long r = 1; r <= sheet.lGetMaxRow(); ++r)
        sheet.vSetRowUserData(r, r);
}

// Sizes the grid, formats column col for longs on every row (row argument -2), writes value i into
// row i + 1 and tags the rows.
void Longs(CQorSheet& sheet, long col, const std::vector<long>& values)
{
    // std::max keeps any wider column count set before. The row count becomes exactly the vector's
    // length, so a later call with fewer values leaves fewer rows.
    sheet.vSetMaxColRow(std::max(sheet.lGetMaxCol(), col), (long)values.size());
    sheet.vSetLongFormat(col, -2, SS_ALIGN_RIGHT);
    // Rows are 1-based, so value i lands in row i + 1.
    for (size_t i = 0; i < values.size(); ++i)
        sheet.vSetLongData(col, (long)i + 1, values[i]);
    Tag(sheet);
}

// Texts; an empty text leaves the cell missing.
void Texts(CQorSheet& sheet, long col, const std::vector<const char*>& texts)
{
    // Same sizing as Longs. The text column takes format parameter 12 on every row.
    sheet.vSetMaxColRow(std::max(sheet.lGetMaxCol(), col), (long)texts.size());
    sheet.vSetStringFormat(col, -2, 12, SS_ALIGN_LEFT);
    // An empty entry is skipped rather than written, so that row's cell stays missing. The
    // missing-value tests make their gaps this way.
    for (size_t i = 0; i < texts.size(); ++i)
        if (*texts[i])
            sheet.vSetStringData(col, (long)i + 1, texts[i]);
    Tag(sheet);
}

// One row of the long-sort table: the column's values in row order, the direction flag handed to
// vSortRows, and the permutation Order must read back.
struct LongCase {
    const char* name;
    std::vector<long> values;
    short ascending;
    std::vector<long> expected;   // original row numbers in the sorted order
};

// Parameterised by LongCase through GetParam.
class SortLongs : public ::testing::TestWithParam<LongCase> {};

// Sorts one long column and checks the order of the row tags, the direction the sheet remembers,
// and that each cell moved with its row.
TEST_P(SortLongs, OrdersRowsByValue)
{
    const LongCase& c = GetParam();
    CQorSheet sheet;
    // Column 1 holds the values and rows are tagged 1..n.
    Longs(sheet, 1, c.values);
    sheet.vSortRows(1, c.ascending);
    EXPECT_EQ(c.expected, Order(sheet));
    // The sheet records the direction of its last sort, and bGetLastSortAscending returns the flag
    // given to vSortRows.
    EXPECT_EQ(c.ascending, sheet.bGetLastSortAscending());
    // The cells moved with the records.
    for (long r = 1; r <= sheet.lGetMaxRow(); ++r) {
        // Reset per row so that a failed read cannot carry the previous row's value.
        long value = 0;
        ASSERT_TRUE(sheet.bGetLongData(1, r, value));
        // c.expected[r - 1] is the original row now standing at r, so c.values at that row minus
        // one is the value it carried. In Aufsteigend, row 1 now holds original row 2, whose value
        // is -3.
        EXPECT_EQ(c.values[c.expected[r - 1] - 1], value);
    }
}

// Grenzen and GrossePositive hold pairs whose difference does not fit in a 32-bit long, so only a
// comparison that never subtracts gets them right. GleicheBleibenStabil expects equal values to
// keep their original order: the 3s from rows 2 and 4, then the 7s from rows 1, 3 and 5.
INSTANTIATE_TEST_SUITE_P(
    Table, SortLongs,
    ::testing::Values(LongCase{"Aufsteigend", {5, -3, 17, 0}, 1, {2, 4, 1, 3}},
                      LongCase{"Absteigend", {5, -3, 17, 0}, 0, {3, 1, 4, 2}},
                      LongCase{"Grenzen", {LONG_MAX, LONG_MIN, 1, -1}, 1, {2, 4, 3, 1}},
                      LongCase{"GrenzenAbsteigend", {LONG_MIN, LONG_MAX, -2, 2}, 0, {2, 4, 3, 1}},
                      LongCase{"GrossePositive", {2000000000, -2000000000, 1500000000}, 1, {2, 3, 1}},
                      LongCase{"GleicheBleibenStabil", {7, 3, 7, 3, 7}, 1, {2, 4, 1, 3, 5}}),
    [](const ::testing::TestParamInfo<LongCase>& info) { return std::string(info.param.name); });

// iCellCompare takes a column, two cell pointers and a direction flag. The expectations pin its
// results to exactly -1, 0 or 1, with the flag at 0 flipping the sign.
TEST(SheetSort, CellCompareIsThreeWayAtTheLimits)
{
    CQorSheet sheet;
    Longs(sheet, 1, {LONG_MAX, LONG_MIN});
    // Copies of the stored cells for rows 1 and 2, passed by address below.
    QGS_CELLDATA a = sheet.Cells().Get(1, 1), b = sheet.Cells().Get(1, 2);
    // Ascending, LONG_MAX against LONG_MIN gives 1 rather than the sign of an overflowed
    // difference.
    EXPECT_EQ(1, sheet.iCellCompare(1, &a, &b, 1));
    EXPECT_EQ(-1, sheet.iCellCompare(1, &b, &a, 1));
    // The same pair with flag 0 gives the reversed result.
    EXPECT_EQ(-1, sheet.iCellCompare(1, &a, &b, 0));
    EXPECT_EQ(0, sheet.iCellCompare(1, &a, &a, 1));
    // A NULL first operand yields 0.
    EXPECT_EQ(0, sheet.iCellCompare(1, NULL, &a, 1));
}

// Sorts in turn by a double, a date and a label column of one three-row sheet. Order always
// reports original row numbers, so each sort is judged on its own, whatever order the sort before
// it left.
TEST(SheetSort, DoublesDatesAndLists)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(3, 3);
    sheet.vSetDoubleFormat(1, -2, 2, SS_ALIGN_RIGHT);
    sheet.vSetCDateFormat(2, -2, QV_DATE_FULLYEAR, SS_ALIGN_RIGHT);
    // The label values 10, 20 and 30 carry texts whose alphabetical order differs from their value
    // order. This lets the last sort tell ordering by text from ordering by value.
    short list = sheet.iNewLabelList(0);
    sheet.vAddLabelToList(list, "Mitte", 10);
    sheet.vAddLabelToList(list, "Anfang", 20);
    sheet.vAddLabelToList(list, "Zuletzt", 30);
    sheet.vSetListFormat(3, -2, list, SS_ALIGN_LEFT);
    // Ascending these give -1e12 (row 2), 0.125 (row 3), 0.25 (row 1).
    const double doubles[] = {0.25, -1e12, 0.125};
    // CDate takes day, month and year. In date order row 2 (December 2025) comes before row 3 (2
    // January 2026) and row 1 (1 February 2026), which ordering by the day field alone would not
    // give.
    const CDate dates[] = {CDate(1, 2, 2026), CDate(31, 12, 2025), CDate(2, 1, 2026)};
    const long lists[] = {30, 20, 10};
    for (long r = 1; r <= 3; ++r) {
        sheet.vSetDoubleData(1, r, doubles[r - 1]);
        sheet.vSetCDateData(2, r, dates[r - 1]);
        sheet.vSetListData(3, r, lists[r - 1]);
    }
    Tag(sheet);
    sheet.vSortRows(1, 1);
    EXPECT_EQ((std::vector<long>{2, 3, 1}), Order(sheet));
    sheet.vSortRows(2, 1);
    // Dates sorted from the order the doubles left still give {2, 3, 1}, because the date order of
    // the original rows happens to match.
    EXPECT_EQ((std::vector<long>{2, 3, 1}), Order(sheet));
    sheet.vSortRows(2, 0);
    // Descending simply reverses the three distinct dates.
    EXPECT_EQ((std::vector<long>{1, 3, 2}), Order(sheet));
    // Lists by their label texts: Anfang, Mitte, Zuletzt.
    sheet.vSortRows(3, 1);
    // By value the rows would go 3, 2, 1. By label text they go 2 (Anfang), 3 (Mitte), 1
    // (Zuletzt).
    EXPECT_EQ((std::vector<long>{2, 3, 1}), Order(sheet));
}

// Rows 1 and 3 have no text.
TEST(SheetSort, MissingValuesSortLastInBothDirectionsByDefault)
{
    CQorSheet sheet;
    Texts(sheet, 1, {"", "Berta", "", "Anton"});
    sheet.vSortRows(1, 1);
    // Ascending: Anton (4), Berta (2), then the missing rows 1 and 3 in their original order.
    EXPECT_EQ((std::vector<long>{4, 2, 1, 3}), Order(sheet));
    sheet.vSortRows(1, 0);
    // Descending reverses only the present texts. The missing rows stay at the end, in original
    // order.
    EXPECT_EQ((std::vector<long>{2, 4, 1, 3}), Order(sheet));
}

// One placement value for the third argument of vAllowAutoSort, with a direction and whether the
// missing row must come first. In the table, 0 never puts it first, 2 always does, 1 only when
// descending and 3 only when ascending.
struct PlacementCase {
    short placement;
    short ascending;
    bool missingFirst;
};

class SortMissingPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(SortMissingPlacement, PlacesMissingValues)
{
    const PlacementCase& c = GetParam();
    CQorSheet sheet;
    // The second argument 1, unlike the 0 in LastRowKeepsItsPlaceWithoutIncludeLast, lets row 2
    // move. Otherwise Anton, the last row, could never come first.
    sheet.vAllowAutoSort(0, 1, c.placement);
    Texts(sheet, 1, {"", "Anton"});
    sheet.vSortRows(1, c.ascending);
    // Order()[0] is the original number of the first row: 1 is the missing cell and 2 is Anton.
    EXPECT_EQ(c.missingFirst ? 1 : 2, Order(sheet)[0]);
}

INSTANTIATE_TEST_SUITE_P(Table, SortMissingPlacement,
                         ::testing::Values(PlacementCase{0, 1, false}, PlacementCase{0, 0, false},
                                           PlacementCase{1, 1, false}, PlacementCase{1, 0, true},
                                           PlacementCase{2, 1, true}, PlacementCase{2, 0, true},
                                           PlacementCase{3, 1, true}, PlacementCase{3, 0, false}));

// Rows 3..5 form a group headed by row 3, whose value is 30. The other rows sort around the group
// as a block.
TEST(SheetSort, GroupsStayTogetherInTheirOrder)
{
    CQorSheet sheet;
    Longs(sheet, 1, {50, 40, 30, 99, 1, 20});
    // The group states are set through RowRecord directly: members 2, head 1.
    sheet.RowRecord(4).iGroupState = 2;   // rows 3..5 form a group headed by row 3
    sheet.RowRecord(5).iGroupState = 2;
    sheet.RowRecord(3).iGroupState = 1;
    sheet.vSortRows(1, 1);
    // The group sorts as one block by its head's 30, between 20 and 40. Its members 99 and 1
    // follow the head in their old order instead of sorting on their own.
    EXPECT_EQ((std::vector<long>{6, 3, 4, 5, 2, 1}), Order(sheet));
    // The group states moved with their rows, so the head now stands at row 2 with its members at
    // 3 and 4.
    EXPECT_EQ(1, sheet.RowRecord(2).iGroupState);
    EXPECT_EQ(2, sheet.RowRecord(3).iGroupState);
    EXPECT_EQ(2, sheet.RowRecord(4).iGroupState);
}

// With vAllowAutoSort(0, 0, 0) the last row takes no part in the sort.
TEST(SheetSort, LastRowKeepsItsPlaceWithoutIncludeLast)
{
    CQorSheet sheet;
    sheet.vAllowAutoSort(0, 0, 0);
    Longs(sheet, 1, {3, 2, 9, 1});
    sheet.vSortRows(1, 1);
    // Rows 1..3 sort to 2, 3, 9 (rows 2, 1, 3), while row 4 with the smallest value 1 stays last.
    EXPECT_EQ((std::vector<long>{2, 1, 3, 4}), Order(sheet));
}

// Column 1 ties for rows 1, 2 and 4. Column 2 separates row 4 (4) from rows 1 and 2 (both 5), and
// column 3 then puts row 2 (1) before row 1 (2).
TEST(SheetSort, SecondAndThirdKeysDecideTies)
{
    CQorSheet sheet;
    Longs(sheet, 1, {1, 1, 2, 1});
    // Widens to three columns and keeps the four rows and tags Longs made.
    sheet.vSetMaxCol(3);
    sheet.vSetLongFormat(2, -2, SS_ALIGN_RIGHT);
    sheet.vSetLongFormat(3, -2, SS_ALIGN_RIGHT);
    const long second[] = {5, 5, 0, 4}, third[] = {2, 1, 0, 9};
    for (long r = 1; r <= 4; ++r) {
        sheet.vSetLongData(2, r, second[r - 1]);
        sheet.vSetLongData(3, r, third[r - 1]);
    }
    // Ascending by 1, 2, 3 gives 4, 2, 1, then row 3 with the largest first key.
    sheet.vSortRowsN(1, 2, 3, 1);
    EXPECT_EQ((std::vector<long>{4, 2, 1, 3}), Order(sheet));
    // A third key without a second one does not take part.
    sheet.vSortRowsN(1, -1, 3, 0);
    // Descending by column 1 alone: row 3 (2) first, then the tied rows in the order the last sort
    // left (4, 2, 1). If the third key counted, it would give 4, 1, 2.
    EXPECT_EQ((std::vector<long>{3, 4, 2, 1}), Order(sheet));
}

// Checks a column callback and right-justified text sorting on two separate sheets.
TEST(SheetSort, ColumnCallbackAndRightJustifiedTexts)
{
    CQorSheet sheet;
    Texts(sheet, 1, {"ccc", "a", "bb"});
    sheet.vSetCallbackSort(-2, ByTextLength);
    // With the callback set for column -2 and a descending sort the rows read ccc, bb, a.
    sheet.vSortRows(1, 0);
    EXPECT_EQ((std::vector<long>{1, 3, 2}), Order(sheet));

    CQorSheet numbers;
    // Digit texts compared as plain text: "100" < "20" < "3" character by character.
    Texts(numbers, 1, {"100", "20", "3"});
    numbers.vSortRows(1, 1);
    EXPECT_EQ((std::vector<long>{1, 2, 3}), Order(numbers));
    // After vSetRightJustifySort on column 1 the shorter texts come first, as if aligned at the
    // right: "3", "20", "100".
    numbers.vSetRightJustifySort(1, 1);
    numbers.vSortRows(1, 1);
    EXPECT_EQ((std::vector<long>{3, 2, 1}), Order(numbers));
}

// Paging fill callback that writes no cells and reports last as the last row it filled.
long FillNothing(CQorSheet*, long, long last)
{
    return last;
}

// Checks that an empty key array and paging mode each leave the row order untouched.
TEST(SheetSort, NothingMovesInPagingModeOrWithoutKeys)
{
    CQorSheet sheet;
    Longs(sheet, 1, {3, 2, 1});
    CDWordArray none;
    // No key columns: the rows keep their order.
    sheet.vSortRowsX(none, 0);
    EXPECT_EQ((std::vector<long>{1, 2, 3}), Order(sheet));
    // The remembered direction reads 0 after the keyless call.
    EXPECT_EQ(0, sheet.bGetLastSortAscending());
    // Paging is switched on with a total of 3 before Longs writes and tags the cells again, so the
    // sort below runs in paging mode.
    sheet.vSetCallbackMode(FillNothing, 3);
    Longs(sheet, 1, {3, 2, 1});
    sheet.vSortRows(1, 1);
    EXPECT_EQ((std::vector<long>{1, 2, 3}), Order(sheet));
}
}

namespace {
// German texts of every kind the locale orders: umlauts, ß, case, digits, blanks, punctuation
// and empty cells.
const std::vector<const char*> kGermanTexts = {
    "M\xfcller", "Mueller", "muller", "MULLER", "Muller", "M\xdcLLER", "m\xfcller", "Stra\xdf" "e", "Strasse",
    "STRASSE", "strasse", "\xc4pfel", "Apfel", "apfel", "\xe4pfel", "Zander", "zander", "10", "9", "09", "1 0",
    " Meier", "Meier", "Meier ", "Mei er", "Mei-er", "Meier-Schulz", "Meier Schulz", "", "\xd6l", "Ol", "oel",
    "\xdf", "ss", "Ss", "B\xe4r", "Bar", "Baer", "b\xe4r", "", "a", "A", "\xe0", "\xc0", "Zz", "zZ", "Meier",
};

// The rows' texts in the order CompareStringA gives (stable; empty cells last).
std::vector<long> LocaleOrder(const std::vector<const char*>& texts, bool ascending)
{
    // Builds the expected order from the row numbers: present texts sorted by CompareStringA, then
    // the empty ones.
    std::vector<long> present, empty;
    for (size_t i = 0; i < texts.size(); ++i)
        (*texts[i] ? present : empty).push_back((long)i + 1);
    // stable_sort keeps texts that compare equal in their row order, which the sheet is expected
    // to do too.
    std::stable_sort(present.begin(), present.end(), [&](long a, long b) {
        // CompareStringA returns CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN. Subtracting
        // CSTR_EQUAL turns these into negative, zero and positive.
        int result = ::CompareStringA(LOCALE_USER_DEFAULT, 0, texts[a - 1], -1, texts[b - 1], -1) - CSTR_EQUAL;
        // Descending flips the predicate, not the finished sequence, so equal texts keep their row
        // order in both directions.
        return ascending ? result < 0 : result > 0;
    });
    // Empty texts follow all present ones in their original order in both directions, the default
    // MissingValuesSortLastInBothDirectionsByDefault checks.
    present.insert(present.end(), empty.begin(), empty.end());
    return present;
}
}

// A text column sorts in exactly the order of the locale comparison, in both directions and
// also when each text stands twice.
TEST(SheetSort, TextsSortInTheOrderOfTheLocaleComparison)
{
    // The table followed by itself reversed: every text stands twice, with the copies in opposite
    // order, so ties must resolve by row position.
    std::vector<const char*> doubled = kGermanTexts;
    doubled.insert(doubled.end(), kGermanTexts.rbegin(), kGermanTexts.rend());
    // Pointers to both tables, so one loop runs over each.
    const std::vector<const char*>* tables[] = {&kGermanTexts, &doubled};
    for (const std::vector<const char*>* texts : tables)
        for (short ascending : {1, 0}) {
            // A fresh sheet for each run, so the tags start again at 1..n.
            CQorSheet sheet;
            Texts(sheet, 1, *texts);
            sheet.vSortRows(1, ascending);
            // The message names the table size and the direction of a failing run.
            EXPECT_EQ(LocaleOrder(*texts, ascending != 0), Order(sheet)) << texts->size() << " Texte, " << ascending;
        }
}

// The collation keys the sort compares order the table as the locale comparison does, so that
// the sort does not fall back to comparing texts.
TEST(SheetSort, CollationKeysOrderGermanTextsAsTheLocaleComparison)
{
    // LCMapStringA with LCMAP_SORTKEY writes the locale's byte sort key and returns its length in
    // bytes, or 0 on failure, which gives an empty key here.
    auto key = [](const char* text) {
        char buffer[512];
        // The length passed is strlen, so the text's terminating zero is not part of the source.
        int size = ::LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_SORTKEY, text, (int)strlen(text), buffer, sizeof buffer);
        return std::string(buffer, size > 0 ? size : 0);
    };
    // Every ordered pair of texts, each text also against itself.
    for (const char* a : kGermanTexts)
        for (const char* b : kGermanTexts) {
            // Empty texts are left out, as they stand for missing cells in Texts.
            if (!*a || !*b)
                continue;
            // The sign of the locale comparison, as in LocaleOrder.
            int locale = ::CompareStringA(LOCALE_USER_DEFAULT, 0, a, -1, b, -1) - CSTR_EQUAL;
            int bytes = key(a).compare(key(b));
            // Together, matching "less" and matching "equal" also make "greater" match.
            EXPECT_EQ(locale < 0, bytes < 0) << a << " / " << b;
            EXPECT_EQ(locale == 0, bytes == 0) << a << " / " << b;
        }
}
