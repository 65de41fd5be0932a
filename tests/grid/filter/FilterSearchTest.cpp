// The search over the mirror of a small grid: standard and advanced mode, whole bookings,
// refusals, hostile input, the mirror's XML layout and the grid refilled with what was found.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "core/msxml.h"
#include "grid/filter/FilterSearch.h"
#include "grid/sheet/QorSheet.h"
#include "FilterFixture.h"

namespace {

// Each test gets a fresh sheet filled from the fixture and its own mirror, so no search or refill
// carries over from one test to the next.
class FilterSearch : public ::testing::Test {
protected:
    // The order matters: COM comes first because the mirror is an MSXML document, and the fixture
    // is filled before the mirror is built so that the mirror holds all seven rows. The assert
    // stops the test early when no table was made.
    void SetUp() override
    {
        CoInitialize(NULL);
        FillFixture(sheet);
        sheet.CreateFilterXml("Buchungen");
        ASSERT_NE(nullptr, sheet.pGetFilterTable());
    }
    // Balances the CoInitialize in SetUp for every test.
    void TearDown() override { CoUninitialize(); }

    // The host values of the bookings found; "!" + message when refused, "-" for no search.
    std::string Indices(const FilterSearchResult& result)
    {
        // A refusal becomes "!" plus its message, so tests can compare it with the message
        // constants the search exports.
        if (result.state == FilterSearchResult::kRefused)
            return "!" + std::string((LPCTSTR)result.message);
        if (result.state == FilterSearchResult::kNoSearch)
            return "-";
        std::string out;
        // Each booking must be made of rows with one host value. For example, "neil" gives one
        // booking whose three rows all carry 30, so the result is "30"; "12" gives two bookings
        // and the result "30,40".
        for (const std::vector<long>& booking : result.bookings) {
            const CFilterTable& table = *sheet.pGetFilterTable();
            long index = table.Index(booking.front());
            for (long row : booking)
                EXPECT_EQ(index, table.Index(row));
            out += (out.empty() ? "" : ",") + std::to_string(index);
        }
        return out;
    }
    // Runs the standard search over the mirror table that SetUp built.
    std::string Std(const char* text) { return Indices(StdFilterSearch(*sheet.pGetFilterTable(), text)); }
    // Cells for Name, Nummer, Betrag, Datum, Erledigt: op and value each.
    std::string Adv(std::vector<QvFilter::FilterCellInput> cells)
    {
        // Cells follow the column order from Name on. The cases use an "=" with an empty value
        // only to reach a later column.
        return Indices(AdvFilterSearch(*sheet.pGetFilterTable(), cells));
    }

    CQorSheet sheet;
};

}

// Worked traces: "<01.01.09" finds nothing because the earliest date is 31.01.09 and the missing
// date in booking 30 does not match. "[10;20]" finds 10 through the amount 12.5, 30 through 12,
// and 40 through 15 and 20.0. A blank text or a bare operator is no search at all, so it gives
// "-".
TEST_F(FilterSearch, StandardMode)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"meier", "10"},
        {"MEIER", "10"},
        {"m\xDCller", "30"},
        {"12", "30,40"},            // numbers 12 and 12.00, and the text "12"
        {"012", "30"},              // the numbers by their value, the texts as typed
        {"=012", "30"},
        {">=100", "10,20"},         // number columns only
        {"[10;20]", "10,30,40"},
        {"!=[10;20]", "10,20,30"},
        {"12,5", "10"},
        {"31.01.09", "10"},
        {"[01.01.09;31.03.09]", "10,20"},
        {"<01.01.09", ""},
        {"'", "30"},
        {"zzz", ""},
        {"   ", "-"},
        {">", "-"},
    };
    // The streamed text names the case that failed.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Std(c.text)) << c.text;
}

// These inputs are refused with a message rather than answered with an empty result: an ordering
// operator against a text, and an operator in front of a range.
TEST_F(FilterSearch, StandardModeRefusals)
{
    EXPECT_EQ(std::string("!") + QvFilter::kTextOperatorRefused, Std(">Meier"));
    EXPECT_EQ(std::string("!") + kSearchRangeOperator, Std(">[1;5]"));
}

TEST_F(FilterSearch, HostileTextIsOnlyLookedFor)
{
    // Compared as a text, it finds the one booking that holds it and not every row.
    EXPECT_EQ("30", Std("x' OR '1'='1"));
    // This text appears in no row, so nothing is found.
    EXPECT_EQ("", Std("') or (Col1!='"));
    EXPECT_EQ("30", Adv({{"=", "x' OR '1'='1"}}));
    EXPECT_EQ("", Adv({{"=", ""}, {"=", "1 or 1=1"}}));
    EXPECT_EQ("", Adv({{">", "z' or Col1!='"}}));   // a text compared as a text
}

// Worked traces: "!=" with the 2009 range finds only 30, whose 01.01.10 lies outside it. "X" in
// the check column finds 10 and 30, the two bookings with a checked row. "!=abc" against the
// number column matches every booking.
TEST_F(FilterSearch, AdvancedMode)
{
    struct Case {
        std::vector<QvFilter::FilterCellInput> cells;
        const char* expected;
    } cases[] = {
        {{{"=", "meier"}, {">=", "50"}}, "10"},
        {{{"=", "zusatz"}, {"=", "100"}}, "10"},           // two rows of one booking
        {{{"=", ""}, {"<", "10"}, {">", "50"}}, "30"},      // each in a row of its own
        {{{"=", ""}, {"=", ""}, {"=", ""}, {"=", "[01.01.09;31.01.09]"}}, "10"},
        {{{"=", ""}, {"=", ""}, {"=", ""}, {"!=", "[01.01.09;31.12.09]"}}, "30"},
        {{{"=", ""}, {"=", ""}, {"=", ""}, {"=", ""}, {"=", "X"}}, "10,30"},
        {{{"=", ""}, {"=", "abc"}}, ""},
        {{{"=", ""}, {"!=", "abc"}}, "10,20,30,40"},
        {{{"!=", "Meier"}}, "10,20,30,40"},
        {{{"=", ""}, {"=", "[10;20]"}}, "30,40"},
        {{{"=", ""}, {"!=", "[10;20]"}}, "10,20,30"},
        {{{"=", ""}, {"=", ""}, {"=", "12,5"}}, "10"},
        {{{"=", "  "}}, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Adv(c.cells)) << c.expected;
}

// Dates must be written as dd.mm.yy, so "1.1.09" is refused, and so is a number range in the date
// column. For an unknown operator only the leading "!" is checked.
TEST_F(FilterSearch, AdvancedModeRefusals)
{
    EXPECT_EQ(std::string("!") + kSearchInvalidDate, Adv({{"=", ""}, {"=", ""}, {"=", ""}, {"=", "1.1.09"}}));
    EXPECT_EQ(std::string("!") + kSearchInvalidDate, Adv({{"=", ""}, {"=", ""}, {"=", ""}, {"=", "[1;5]"}}));
    EXPECT_EQ(std::string("!") + kSearchRangeOperator, Adv({{"=", ""}, {">", "[1;5]"}}));
    EXPECT_EQ('!', Adv({{"LIKE", "x"}})[0]);
}

// "neil" matches only O'Neil's row, yet the booking holds all three mirror rows of booking 30.
// They are 3, 4 and 5, which shows that mirror rows count from zero.
TEST_F(FilterSearch, WholeBookingsAreFound)
{
    FilterSearchResult result = StdFilterSearch(*sheet.pGetFilterTable(), "neil");
    ASSERT_EQ(1u, result.bookings.size());
    EXPECT_EQ((std::vector<long>{3, 4, 5}), result.bookings[0]);
}

TEST_F(FilterSearch, MirrorKeepsItsLayout)
{
    IXMLDOMDocument2* doc = sheet.pGetFilterXmlDoc();
    ASSERT_NE(nullptr, doc);
    IXMLDOMNodePtr first;
    ASSERT_EQ(S_OK, doc->get_firstChild(&first));
    BSTR name = nullptr, data = nullptr;
    first->get_nodeName(&name);
    first->get_text(&data);
    EXPECT_STREQ(L"xml", name);
    // The declaration is read back as the text of the first node, a processing instruction named
    // "xml".
    EXPECT_STREQ(L"version='1.0' encoding=\"iso-8859-1\"", data);
    SysFreeString(name);
    SysFreeString(data);

    IXMLDOMElementPtr root;
    ASSERT_EQ(S_OK, doc->get_documentElement(&root));
    _variant_t title;
    root->getAttribute(_bstr_t(L"Title"), &title);
    EXPECT_STREQ("Buchungen", (const char*)_bstr_t(title));

    IXMLDOMNodeListPtr fields, rows;
    doc->selectNodes(_bstr_t(L"/Data/Fields/Field"), &fields);
    doc->selectNodes(_bstr_t(L"/Data/Rows/Row"), &rows);
    long count = 0;
    fields->get_length(&count);
    // Both lists come from the same mirror, so the seven rows here are the seven fixture rows.
    EXPECT_EQ(7, count);   // five columns (column 0 has no width), Index, TextColor
    rows->get_length(&count);
    EXPECT_EQ(7, count);
    const char* expected[][3] = {{"Col1", "Name", "1"},     {"Col2", "Nummer", "2"}, {"Col3", "Betrag", "3"},
                                 {"Col4", "Datum", "5"},    {"Col5", "Erledigt", "8"},
                                 {"Col6", "Index", "10"},   {"Col7", "TextColor", "10"}};
    for (long i = 0; i < 7; ++i) {
        IXMLDOMNodePtr node;
        fields->get_item(i, &node);
        IXMLDOMElementPtr field = node;
        const wchar_t* attrs[] = {L"Name", L"Title", L"QGS_FORMAT"};
        for (int a = 0; a < 3; ++a) {
            _variant_t value;
            field->getAttribute(_bstr_t(attrs[a]), &value);
            EXPECT_STREQ(expected[i][a], (const char*)_bstr_t(value)) << i << "," << a;
        }
    }
    // The fifth row: text with an umlaut, typed number elements, Index and TextColor.
    IXMLDOMNodePtr row;
    // Item 4 counts from zero, which makes it Müller's row in booking 30.
    rows->get_item(4, &row);
    struct Cell {
        const wchar_t* name;
        const char* text;
        const char* type;
    } cells[] = {{L"Col1", "M\xFCller", "string"}, {L"Col2", "7", "i4"},     {L"Col3", "99.99", "r8"},
                 {L"Col4", "2010-01-01T00:00:00", "datetime"}, {L"Col5", "", "string"},
                 {L"Col6", "30", "i4"},         {L"Col7", "0", "ui4"}};
    for (const Cell& c : cells) {
        IXMLDOMNodePtr element;
        ASSERT_EQ(S_OK, row->selectSingleNode(_bstr_t(c.name), &element));
        BSTR text = nullptr;
        element->get_text(&text);
        // Passing false to _bstr_t attaches the returned BSTR, so it is freed with the wrapper.
        EXPECT_STREQ(c.text, (const char*)_bstr_t(text, false));
        IXMLDOMElementPtr e = element;
        _variant_t type;
        e->getAttribute(_bstr_t(L"dt:dt"), &type);
        EXPECT_STREQ(c.type, (const char*)_bstr_t(type));
    }
}

// "12" finds bookings 30 and 40, so the refill has four rows. The stripe follows index / 10 % 2:
// 30 gives 3, which is odd, so kZebraA; 40 gives 4, which is even, so kZebraB.
TEST_F(FilterSearch, ResultRefillsTheGridAsStripedGroups)
{
    FilterSearchResult result = StdFilterSearch(*sheet.pGetFilterTable(), "12");
    sheet.ShowFilterResult(result);
    ASSERT_EQ(4, sheet.lGetMaxRow());
    const long indices[] = {30, 30, 30, 40};
    const char* names[] = {"O'Neil", "M\xFCller", "x' OR '1'='1", "12"};
    for (long row = 1; row <= 4; ++row) {
        EXPECT_EQ(indices[row - 1], sheet.lGetRowUserData(row));
        CString name;
        sheet.bGetStringData(1, row, name);
        EXPECT_STREQ(names[row - 1], name);
        COLORREF back, text;
        sheet.vGetColor(2, row, &back, &text);
        EXPECT_EQ(row <= 3 ? kZebraA : kZebraB, back) << row;
    }
    // The first row of each booking is marked 1, and the third row of booking 30 is marked 2.
    EXPECT_EQ(1, sheet.RowRecord(1).iGroupState);
    EXPECT_EQ(2, sheet.RowRecord(3).iGroupState);
    EXPECT_EQ(1, sheet.RowRecord(4).iGroupState);
    long number = 0;
    // Row 3 is the hostile-text row, whose number is -3.
    sheet.bGetLongData(2, 3, number);
    EXPECT_EQ(-3, number);
    double amount = 0;
    sheet.bGetDoubleData(3, 2, amount);
    EXPECT_DOUBLE_EQ(99.99, amount);
    CDate date;
    sheet.bGetCDateData(4, 1, date);
    // Row 1 is O'Neil's row, whose 31.12.09 became the year 2009 in FillFixture.
    EXPECT_EQ(CDate(31, 12, 2009), date);
    // A missing date stays missing after the refill instead of becoming a value.
    EXPECT_TRUE(sheet.Cells().IsMissing(4, 3));
    short check = 0;
    sheet.bGetCheckData(5, 1, check);
    EXPECT_EQ(1, check);
}

// The mirror searches doubles by their two-decimal text, but a refill gives every cell back
// its own value: quantities of three and rates of four decimals are not rounded by a search.
TEST_F(FilterSearch, RefillGivesBackTheCellsOwnNumbers)
{
    // A grid of its own, because the fixture has no doubles with more than two decimals.
    CQorSheet grid;
    const double mengen[] = {1.125, 0.004, 1234.5678};
    const double saetze[] = {0.0125, 1234.5678, 2.0005};
    grid.vSetMaxColRow(3, 3);
    grid.vSetColWidthInPixels(0, 0);
    const char* titles[] = {"", "Posten", "Menge", "Satz"};
    for (long col = 0; col <= 3; ++col)
        grid.vSetStringData(col, 0, titles[col]);
    grid.vSetStringFormat(1, -2, 40, SS_ALIGN_LEFT);
    grid.vSetDoubleFormat(2, -2, 3, SS_ALIGN_RIGHT);
    grid.vSetDoubleFormat(3, -2, 4, SS_ALIGN_RIGHT);
    for (long row = 1; row <= 3; ++row) {
        grid.vSetRowUserData(row, row);
        grid.vSetStringData(1, row, "Posten");
        grid.vSetDoubleData(2, row, mengen[row - 1]);
        grid.vSetDoubleData(3, row, saetze[row - 1]);
    }
    grid.CreateFilterXml("Posten");
    const CFilterTable& table = *grid.pGetFilterTable();
    // Searched as the mirror holds the values: 1234.5678 is 1234.57 there.
    FilterSearchResult byValue = StdFilterSearch(table, "1234,57");
    ASSERT_EQ(FilterSearchResult::kFound, byValue.state);
    ASSERT_EQ(2u, byValue.bookings.size());
    EXPECT_EQ(2, table.Index(byValue.bookings[0].front()));
    EXPECT_EQ(3, table.Index(byValue.bookings[1].front()));

    // "posten" matches every row, so the refill brings all three rows back.
    grid.ShowFilterResult(StdFilterSearch(table, "posten"));
    ASSERT_EQ(3, grid.lGetMaxRow());
    for (long row = 1; row <= 3; ++row) {
        double menge = 0, satz = 0;
        ASSERT_TRUE(grid.bGetDoubleData(2, row, menge));
        ASSERT_TRUE(grid.bGetDoubleData(3, row, satz));
        // An exact comparison rather than EXPECT_DOUBLE_EQ, because any rounding by the mirror
        // would show up here.
        EXPECT_EQ(mengen[row - 1], menge) << row;
        EXPECT_EQ(saetze[row - 1], satz) << row;
    }
}
