// The conditions for paging hosts run against SQLite on a small table: what a condition
// selects is what was typed, also for the characters LIKE and string literals treat specially.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include <sqlite3.h>
#include "grid/filter/FilterConditions.h"
#include "grid/store/QorSheetTypes.h"

using namespace QvFilter;

namespace {

// A sorted set, so a comparison with the expected rows ignores the order SQLite returns them in.
typedef std::set<std::string> Names;

// Each test gets a fresh in-memory database holding ten rows. Their names carry the characters
// LIKE and string literals treat specially: percent, underscore, quote, backslash and brackets.
// There is also one name with a non-ASCII byte.
class FilterConditionsSqlite : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SQLITE_OK, sqlite3_open(":memory:", &db));
        Exec("CREATE TABLE Kunden (Name TEXT, Menge INTEGER, Betrag REAL, Datum TEXT)");
        sqlite3_stmt* insert = NULL;
        // One prepared insert serves every row: bind the four values, step once, then reset.
        ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, "INSERT INTO Kunden VALUES (?, ?, ?, ?)", -1, &insert, NULL));
        const struct {
            const char* name;
            long menge;
            double betrag;
            const char* datum;
        } rows[] = {
            {"50%_off", 1, 12.5, "2024-02-29"},  {"50 off", 5, 100.0, "2024-03-01"}, {"50x off", 7, 0.5, "2023-12-31"},
            {"500_off", 12, 12.49, "2024-01-15"}, {"O'Neil", 99, -3.0, "2009-01-31"}, {"a\\b", 3, 7.0, "2009-02-01"},
            {"ab", 4, 8.0, "2010-01-01"},         {"[x]", 6, 9.0, "2024-02-28"},      {"x' OR '1'='1", 8, 1.0, "2000-01-01"},
            {"M\xfcller", 2, 2.0, "2024-02-01"},
        };
        for (const auto& r : rows) {
            sqlite3_bind_text(insert, 1, r.name, -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 2, (int)r.menge);
            sqlite3_bind_double(insert, 3, r.betrag);
            sqlite3_bind_text(insert, 4, r.datum, -1, SQLITE_TRANSIENT);
            ASSERT_EQ(SQLITE_DONE, sqlite3_step(insert));
            // Without the reset the statement could not be stepped again for the next row; the
            // next iteration's binds replace the old values.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    void TearDown() override { sqlite3_close(db); }
    void Exec(const char* sql) { ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, sql, NULL, NULL, NULL)) << sql; }
    // The names of the rows the conditions select, all of them joined with AND; "<error>"
    // when SQLite refuses the statement.
    Names Select(const CStringArray& conditions)
    {
        // "WHERE 1" lets every condition be appended with the same " AND ". With no conditions,
        // all ten rows are selected.
        std::string sql = "SELECT Name FROM Kunden WHERE 1";
        for (int i = 0; i < conditions.GetSize(); ++i)
            sql += std::string(" AND ") + (LPCTSTR)conditions[i];
        sqlite3_stmt* query = NULL;
        // A statement SQLite cannot prepare becomes the name "<error>", so a malformed condition
        // shows up as a failed comparison.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &query, NULL) != SQLITE_OK)
            return {"<error>"};
        Names names;
        while (sqlite3_step(query) == SQLITE_ROW)
            names.insert((const char*)sqlite3_column_text(query, 0));
        sqlite3_finalize(query);
        return names;
    }
    // Builds the search box's conditions for one column whose field and label are both the given
    // name. Returns "<refused>" when the text is refused, otherwise the names of the rows those
    // conditions select.
    Names SearchBox(const char* text, int type, const char* field)
    {
        CStringArray out;
        ConditionRefusal refusal;
        if (!StdConditions(text, {{field, type, field}}, out, refusal))
            return {"<refused>"};
        return Select(out);
    }
    // Builds the same single-column conditions as one filter cell with its operator and value.
    Names FilterCell(const char* op, const char* value, int type, const char* field)
    {
        CStringArray out;
        ConditionRefusal refusal;
        if (!AdvConditions({{op, value}}, {{field, type, field}}, out, refusal))
            return {"<refused>"};
        return Select(out);
    }
    sqlite3* db = NULL;
};

struct TextCase {
    const char* typed;
    Names expected;
};

// Each text must select only the rows containing it literally. "_off" finds "50%_off" and
// "500_off" but not "50 off" or "50x off", which an unescaped underscore wildcard would also
// match. "%" finds only "50%_off", and "'" finds both names that hold a quote.
const TextCase kTextCases[] = {
    {"50%_off", {"50%_off"}},
    {"%", {"50%_off"}},
    {"_off", {"50%_off", "500_off"}},
    {"0 off", {"50 off"}},
    {"O'Neil", {"O'Neil"}},
    {"a\\b", {"a\\b"}},
    {"\\", {"a\\b"}},
    {"[x]", {"[x]"}},
    {"x' OR '1'='1", {"x' OR '1'='1"}},
    {"'", {"O'Neil", "x' OR '1'='1"}},
    {"nobody", {}},
};

} // namespace

// The filter cell is given "=", so both the search box and the cell go through the same
// containment match and must agree row for row.
TEST_F(FilterConditionsSqlite, TextConditionsSelectWhatWasTypedInBothModes)
{
    for (const TextCase& c : kTextCases) {
        EXPECT_EQ(c.expected, SearchBox(c.typed, SS_TYPE_STRING, "Name")) << c.typed;
        EXPECT_EQ(c.expected, FilterCell("=", c.typed, SS_TYPE_STRING, "Name")) << c.typed;
    }
}

// searchBox picks the path, and op is used only for filter cells. "[1;5]" on Menge selects the
// rows with Menge 1, 5, 3, 4 and 2, so both bounds are included. "!=[2;98]" leaves only Menge 1
// and 99. The date range includes both ends, 2024-01-15 through 2024-02-29. A 20-digit bound and
// 31 February are refused on both paths.
TEST_F(FilterConditionsSqlite, NumberAndDateConditionsSelectTheirRows)
{
    struct Case {
        bool searchBox;
        const char* op;
        const char* typed;
        int type;
        const char* field;
        Names expected;
    } cases[] = {
        {true, "", "[1;5]", SS_TYPE_LONG, "Menge", {"50%_off", "50 off", "a\\b", "ab", "M\xfcller"}},
        {true, "", "!=[2;98]", SS_TYPE_LONG, "Menge", {"50%_off", "O'Neil"}},
        {true, "", ">=12", SS_TYPE_LONG, "Menge", {"500_off", "O'Neil"}},
        {true, "", "12,5", SS_TYPE_DOUBLE, "Betrag", {"50%_off"}},
        {true, "", "[0,5;8]", SS_TYPE_DOUBLE, "Betrag", {"50x off", "a\\b", "ab", "x' OR '1'='1", "M\xfcller"}},
        {true, "", "[1;99999999999999999999]", SS_TYPE_LONG, "Menge", {"<refused>"}},
        {true, "", "31.02.2024", SS_TYPE_LONG, "Menge", {"<refused>"}},
        {false, "=", "[1;99999999999999999999]", SS_TYPE_LONG, "Menge", {"<refused>"}},
        {false, "=", "31.02.2024", SS_TYPE_LONG, "Menge", {"<refused>"}},
        {false, "=", "31.02.2024", SS_TYPE_DOUBLE, "Betrag", {"<refused>"}},
        {false, ">", "7", SS_TYPE_LONG, "Menge", {"500_off", "O'Neil", "x' OR '1'='1"}},
        {false, "=", "31.01.09", SS_TYPE_CDATE, "Datum", {"O'Neil"}},
        {false, "=", "[01.01.24;29.02.24]", SS_TYPE_CDATE, "Datum", {"50%_off", "500_off", "[x]", "M\xfcller"}},
    };
    for (const Case& c : cases) {
        // The "<refused>" string from the helpers compares like any other name, so refusals sit in
        // the same table as results.
        Names got = c.searchBox ? SearchBox(c.typed, c.type, c.field) : FilterCell(c.op, c.typed, c.type, c.field);
        EXPECT_EQ(c.expected, got) << c.op << c.typed;
    }
}
