// Conditions for paging hosts from the search box and the filter cells: every column type,
// quoting and LIKE escapes, ranges, refusals, and input that tries to change a condition.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "grid/filter/FilterConditions.h"
#include "grid/store/QorSheetTypes.h"

using namespace QvFilter;

namespace {

// The nine column types exercised in the loops below. The fields in
// SearchBoxLeavesOutColumnsThatDoNotFit are named "F" plus each type's numeric value, and its
// expected lists use those names.
const int kTypes[] = {SS_TYPE_STRING, SS_TYPE_LONG, SS_TYPE_DOUBLE, SS_TYPE_DATETIME, SS_TYPE_CDATE,
                      SS_TYPE_KTONR,  SS_TYPE_LIST, SS_TYPE_CHECK,  SS_TYPE_TIME};

// A single column whose field and third member are both "Kunde". The third member is the label a
// refusal message quotes, as FilterCellThatCannotBeUsedIsReportedWithItsColumn checks with
// "Kundenspalte".
std::vector<ConditionColumn> OneColumn(int type)
{
    return {{"Kunde", type, "Kunde"}};
}

// The conditions of the search box for one column of the type; "!" + message when refused.
std::string Std(const char* text, int type)
{
    CStringArray out;
    ConditionRefusal refusal;
    if (!StdConditions(text, OneColumn(type), out, refusal))
        return "!" + std::string((LPCTSTR)refusal.message);
    // Only the first condition is returned; "" means the input produced none, which differs from a
    // refusal.
    return out.GetSize() ? std::string((LPCTSTR)out[0]) : std::string();
}

// The filter-cell counterpart of Std: one cell with operator and value on one column, a refusal
// returned as "!" plus its message.
std::string Adv(const char* op, const char* value, int type)
{
    CStringArray out;
    ConditionRefusal refusal;
    if (!AdvConditions({{op, value}}, OneColumn(type), out, refusal))
        return "!" + std::string((LPCTSTR)refusal.message);
    return out.GetSize() ? std::string((LPCTSTR)out[0]) : std::string();
}

struct StdCase {
    const char* text;
    int type;
    const char* expected;   // "" no condition; "!" a refusal
};

}

TEST(FilterConditions, SearchBoxByColumnType)
{
    // Text columns get a containment LIKE, while list, check, time and datetime columns get a
    // quoted equality. Numbers are read in German form: "12,5" becomes 12.50, "1.234" becomes 1234
    // in a number column, and "007" becomes 7. Text columns keep what was typed, including leading
    // zeros. Dates dd.mm.yy become DATE('yyyy-mm-dd 00:00:00.000'), and surrounding blanks are
    // trimmed.
    const StdCase cases[] = {
        {"Meier", SS_TYPE_STRING, "Kunde LIKE '%Meier%' ESCAPE '\\'"},
        {"Meier", SS_TYPE_LIST, "Kunde = 'Meier'"},
        {"Meier", SS_TYPE_CHECK, "Kunde = 'Meier'"},
        {"Meier", SS_TYPE_TIME, "Kunde = 'Meier'"},
        {"Meier", SS_TYPE_DATETIME, "Kunde = 'Meier'"},
        {"12,5", SS_TYPE_DOUBLE, "Kunde = 12.50"},
        {"12,5", SS_TYPE_STRING, "Kunde LIKE '%12,5%' ESCAPE '\\'"},   // a text column: as typed
        {"1.234", SS_TYPE_LONG, "Kunde = 1234"},
        {"1.234", SS_TYPE_STRING, "Kunde LIKE '%1.234%' ESCAPE '\\'"},
        {"007", SS_TYPE_STRING, "Kunde LIKE '%007%' ESCAPE '\\'"},
        {"=0815", SS_TYPE_STRING, "Kunde LIKE '%0815%' ESCAPE '\\'"},
        {"007", SS_TYPE_LONG, "Kunde = 7"},
        {"007", SS_TYPE_DOUBLE, "Kunde = 7"},
        {"007", SS_TYPE_LIST, "Kunde = '007'"},
        {"-007", SS_TYPE_KTONR, "Kunde = -7"},
        {"-7", SS_TYPE_KTONR, "Kunde = -7"},
        {">=100", SS_TYPE_LONG, "Kunde >= 100"},
        {"!=100", SS_TYPE_DOUBLE, "Kunde != 100"},
        {"[1;5]", SS_TYPE_LONG, "Kunde BETWEEN 1 AND 5"},
        {"[1;5]", SS_TYPE_KTONR, "Kunde BETWEEN 1 AND 5"},
        {"[1;5]", SS_TYPE_DOUBLE, "Kunde BETWEEN 1 AND 5"},
        {"!=[1;5]", SS_TYPE_DOUBLE, "Kunde NOT BETWEEN 1 AND 5"},
        {"[1,5;3]", SS_TYPE_DOUBLE, "Kunde BETWEEN 1.50 AND 3.00"},
        {"31.01.09", SS_TYPE_CDATE, "Kunde = DATE('2009-01-31 00:00:00.000')"},
        {"<31.01.09", SS_TYPE_CDATE, "Kunde < DATE('2009-01-31 00:00:00.000')"},
        {"[01.01.09;31.12.09]", SS_TYPE_CDATE,
         "Kunde BETWEEN DATE('2009-01-01 00:00:00.000') AND DATE('2009-12-31 00:00:00.000')"},
        {"O'Neil", SS_TYPE_STRING, "Kunde LIKE '%O''Neil%' ESCAPE '\\'"},
        {"50%_off", SS_TYPE_STRING, "Kunde LIKE '%50\\%\\_off%' ESCAPE '\\'"},
        {"  Meier  ", SS_TYPE_STRING, "Kunde LIKE '%Meier%' ESCAPE '\\'"},
    };
    for (const StdCase& c : cases)
        EXPECT_EQ(c.expected, Std(c.text, c.type)) << c.text << " type " << c.type;
}

TEST(FilterConditions, SearchBoxLeavesOutColumnsThatDoNotFit)
{
    // One grid of every type: each column gets a condition only when the value fits it.
    std::vector<ConditionColumn> cols;
    for (int type : kTypes) {
        CString field;
        field.Format("F%d", type);
        cols.push_back({field, type, field});
    }
    // A column with an empty field gets no condition even though its text type would fit.
    cols.push_back({"", SS_TYPE_STRING, "ohne Feld"});
    CStringArray out;
    ConditionRefusal refusal;
    // "12,5" fits the text, double, datetime, list, check and time columns. The long, date and
    // account-number columns are left out, and so is the field-less column.
    ASSERT_TRUE(StdConditions("12,5", cols, out, refusal));
    std::vector<std::string> got;
    for (int i = 0; i < out.GetSize(); ++i)
        got.push_back((LPCTSTR)out[i]);
    std::vector<std::string> expected = {"F1 LIKE '%12,5%' ESCAPE '\\'", "F3 = 12.50", "F4 = '12,5'",
                                         "F7 = '12,5'", "F8 = '12,5'", "F9 = '12,5'"};
    EXPECT_EQ(expected, got);

    // out is reused without clearing and the expected list holds only the new conditions, so
    // StdConditions replaces what out held. Here the text and date columns drop out, while the
    // range becomes BETWEEN on the number columns.
    ASSERT_TRUE(StdConditions("[1;5]", cols, out, refusal));
    got.clear();
    for (int i = 0; i < out.GetSize(); ++i)
        got.push_back((LPCTSTR)out[i]);
    expected = {"F2 BETWEEN 1 AND 5", "F3 BETWEEN 1 AND 5", "F4 = '[1;5]'", "F6 BETWEEN 1 AND 5",
                "F7 = '[1;5]'", "F8 = '[1;5]'", "F9 = '[1;5]'"};
    EXPECT_EQ(expected, got);
}

TEST(FilterConditions, SearchBoxRefusals)
{
    EXPECT_EQ(std::string("!") + kTextOperatorRefused, Std(">Meier", SS_TYPE_STRING));
    EXPECT_EQ(std::string("!") + kTextOperatorRefused, Std("=Meier", SS_TYPE_STRING));
    EXPECT_EQ(std::string("!") + kRangeOperatorRefused, Std(">[1;5]", SS_TYPE_LONG));
    // A reversed range and a text that fits no column are reported, not sent as no filter.
    EXPECT_EQ('!', Std("[5;1]", SS_TYPE_LONG)[0]);
    EXPECT_EQ('!', Std("Meier", SS_TYPE_LONG)[0]);
    // A bound with more digits than a number can hold exactly is reported as that, not as a
    // reversed range; a date with a day its month has not is no number.
    const std::string tooMany = "!Eine Zahl darf h\xF6" "chstens 15 Stellen haben.";
    // The digit limit is reported even when the bounds are reversed, since the second case puts
    // the long bound first.
    EXPECT_EQ(tooMany, Std("[1;99999999999999999999]", SS_TYPE_LONG));
    EXPECT_EQ(tooMany, Std("[99999999999999999999;1]", SS_TYPE_DOUBLE));
    EXPECT_NE(std::string::npos, Adv("=", "[1;99999999999999999999]", SS_TYPE_LONG).find(tooMany.substr(1)));
    EXPECT_NE(std::string::npos, Adv("=", "12345678901234567", SS_TYPE_DOUBLE).find(tooMany.substr(1)));
    // A day its month lacks is refused rather than read as a number with dots as thousands
    // separators. "1.1.24" is refused too, while "1.000.000" with groups of three digits becomes
    // 1000000.
    EXPECT_EQ('!', Std("31.02.2024", SS_TYPE_LONG)[0]);
    EXPECT_EQ('!', Std("31.12.2024", SS_TYPE_DOUBLE)[0]);
    EXPECT_EQ('!', Adv("=", "31.02.2024", SS_TYPE_KTONR)[0]);
    EXPECT_EQ('!', Adv("=", "1.1.24", SS_TYPE_LONG)[0]);
    EXPECT_EQ("Kunde = 1000000", Adv("=", "1.000.000", SS_TYPE_LONG));
    // Blank text, or an operator with nothing after it, gives no condition and no refusal.
    EXPECT_EQ("", Std("   ", SS_TYPE_STRING));
    EXPECT_EQ("", Std(">=", SS_TYPE_STRING));
}

// In a filter cell "=" on a text column also means contains. The backslash is doubled and "["
// escaped inside LIKE, and a blank value produces no condition.
TEST(FilterConditions, FilterCellsByColumnType)
{
    struct Case {
        const char* op;
        const char* value;
        int type;
        const char* expected;
    } cases[] = {
        {"=", "50%_off", SS_TYPE_STRING, "Kunde LIKE '%50\\%\\_off%' ESCAPE '\\'"},
        {"=", "O'Neil", SS_TYPE_STRING, "Kunde LIKE '%O''Neil%' ESCAPE '\\'"},
        {"=", "a\\b", SS_TYPE_STRING, "Kunde LIKE '%a\\\\b%' ESCAPE '\\'"},
        {"=", "[x", SS_TYPE_STRING, "Kunde LIKE '%\\[x%' ESCAPE '\\'"},
        {">=", "100", SS_TYPE_LONG, "Kunde >= 100"},
        {"=", "1.000", SS_TYPE_KTONR, "Kunde = 1000"},
        {"=", "[10;20]", SS_TYPE_LONG, "Kunde BETWEEN 10 AND 20"},
        {"!=", "[10;20]", SS_TYPE_LONG, "Kunde NOT BETWEEN 10 AND 20"},
        {"<", "12,5", SS_TYPE_DOUBLE, "Kunde < 12.50"},
        {"=", "[1;2,5]", SS_TYPE_DOUBLE, "Kunde BETWEEN 1.00 AND 2.50"},
        {"=", "31.01.09", SS_TYPE_CDATE, "Kunde = DATE('2009-01-31 00:00:00.000')"},
        {"!=", "[01.01.09;31.01.09]", SS_TYPE_CDATE,
         "Kunde NOT BETWEEN DATE('2009-01-01 00:00:00.000') AND DATE('2009-01-31 00:00:00.000')"},
        {"=", "X", SS_TYPE_CHECK, "Kunde = 'X'"},
        {">", "12:30", SS_TYPE_TIME, "Kunde > '12:30'"},
        {"=", "  ", SS_TYPE_LONG, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Adv(c.op, c.value, c.type)) << c.op << c.value << " type " << c.type;
}

// A text column with "Meier" comes first so that a refusal in the second cell can be seen to
// discard the first cell's condition as well. The cases include operators that are not operators,
// "OR 1=1 --" and "LIKE".
TEST(FilterConditions, FilterCellThatCannotBeUsedIsReportedWithItsColumn)
{
    struct Case {
        const char* op;
        const char* value;
        int type;
    } cases[] = {
        {">=", "Meier", SS_TYPE_STRING},  {"=", "[1;5]", SS_TYPE_STRING},  {"=", "abc", SS_TYPE_LONG},
        {"=", "12,5", SS_TYPE_LONG},      {"=", "[1,5;3]", SS_TYPE_KTONR}, {"=", "[5;1]", SS_TYPE_LONG},
        {"<", "[1;5]", SS_TYPE_DOUBLE},   {"=", "abc", SS_TYPE_DOUBLE},    {"=", "32.01.09", SS_TYPE_CDATE},
        {">", "[01.01.09;02.01.09]", SS_TYPE_CDATE}, {"=", "[1;5]", SS_TYPE_CDATE},
        {"OR 1=1 --", "5", SS_TYPE_LONG}, {"LIKE", "x", SS_TYPE_LIST},
    };
    for (const Case& c : cases) {
        std::vector<ConditionColumn> cols = {{"Name", SS_TYPE_STRING, "Name"}, {"Kunde", c.type, "Kundenspalte"}};
        CStringArray out;
        ConditionRefusal refusal;
        EXPECT_FALSE(AdvConditions({{"=", "Meier"}, {c.op, c.value}}, cols, out, refusal)) << c.value;
        EXPECT_EQ(0, out.GetSize()) << c.value;   // also the first cell's condition is gone
        // The cell index counts from zero, so 1 is the second cell, the one that failed.
        EXPECT_EQ(1, refusal.cell) << c.value;
        EXPECT_NE(-1, refusal.message.Find("\"Kundenspalte\"")) << c.value;
    }
}

// A quote inside the value is doubled, so the whole input stays inside one string literal.
TEST(FilterConditions, HostileInputStaysOneQuotedValue)
{
    const char* hostile = "x' OR '1'='1";
    EXPECT_EQ("Kunde LIKE '%x'' OR ''1''=''1%' ESCAPE '\\'", Std(hostile, SS_TYPE_STRING));
    EXPECT_EQ("Kunde = 'x'' OR ''1''=''1'", Std(hostile, SS_TYPE_LIST));
    EXPECT_EQ("Kunde = 'x'' OR ''1''=''1'", Adv("=", hostile, SS_TYPE_CHECK));
    EXPECT_EQ("Kunde LIKE '%x'' OR ''1''=''1%' ESCAPE '\\'", Adv("=", hostile, SS_TYPE_STRING));
    // Numbers and dates only in their strict form: anything else is refused or quoted.
    EXPECT_EQ('!', Adv("=", "1 OR 1=1", SS_TYPE_LONG)[0]);
    EXPECT_EQ('!', Adv("=", "--5", SS_TYPE_LONG)[0]);
    EXPECT_EQ('!', Adv("=", "5; DROP TABLE x", SS_TYPE_DOUBLE)[0]);
    EXPECT_EQ('!', Adv("=", "31.01.09') OR ('1", SS_TYPE_CDATE)[0]);
    // A time column quotes "--5" as text, while a number column refuses it. Sixteen digits exceed
    // the limit for a number.
    EXPECT_EQ("Kunde = '--5'", Std("--5", SS_TYPE_TIME));
    EXPECT_EQ('!', Std("--5", SS_TYPE_LONG)[0]);
    EXPECT_EQ('!', Std("1234567890123456", SS_TYPE_LONG)[0]);
}

// For every input, type and mode, the accepted conditions are scanned with a quote flag.
// Characters outside literals are collected, skipping a doubled quote inside a literal, since that
// quote is part of the value. The collected text must hold none of " OR ", "--", ";" or a double
// quote.
TEST(FilterConditions, EveryConditionKeepsItsShape)
{
    // Whatever is typed, a condition is the field, an operator and one literal: outside quoted
    // literals only the field name, the keywords and strict numbers and dates appear.
    const char* inputs[] = {"x' OR '1'='1", "'", "''", "\\'", "a\\", "%';--", "\"; DELETE",
                            "[1;5]) OR (1=1", "0x10", "1e5", "12,5,6", "-", "1.2.3", "\t'\n"};
    for (const char* input : inputs)
        for (int type : kTypes)
            for (int advanced = 0; advanced < 2; ++advanced) {
                // Empty results and refusals carry no condition to check.
                std::string c = advanced ? Adv("=", input, type) : Std(input, type);
                if (c.empty() || c[0] == '!')
                    continue;
                std::string outside;
                bool quoted = false;
                for (size_t i = 0; i < c.size(); ++i) {
                    if (c[i] == '\'') {
                        // Two quotes in a row close and reopen nothing; they are one quote
                        // character inside the literal.
                        if (quoted && i + 1 < c.size() && c[i + 1] == '\'') {
                            ++i;
                            continue;
                        }
                        quoted = !quoted;
                        continue;
                    }
                    if (!quoted)
                        outside += c[i];
                }
                // An open literal at the end would mean a quote from the input was left undoubled.
                EXPECT_FALSE(quoted) << c;
                for (const char* word : {" OR ", "--", ";", "\""})
                    EXPECT_EQ(std::string::npos, outside.find(word)) << input << " -> " << c;
            }
}
