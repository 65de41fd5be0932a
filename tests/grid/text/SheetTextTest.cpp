// Cell values to texts and texts to values with the German separators.
#include <gtest/gtest.h>
#include <string>
#include "grid/text/SheetText.h"

namespace {
std::string S(const CString& text)
{
    return std::string((const char*)text);
}

struct DoubleCase {
    double value;
    int decimals;
    const char* text;
};
}

TEST(SheetText, SeparatorsComeFromTheGermanSystemSettings)
{
    SheetSeparators sep;
    // Every separator starts as '?' so that each expectation below passes only if Read itself
    // wrote that field.
    sep.cDecimal = sep.cDate = sep.cTime = sep.cThousand = '?';
    sep.Read();
    EXPECT_EQ(',', sep.cDecimal);
    EXPECT_EQ('.', sep.cThousand);
    EXPECT_EQ('.', sep.cDate);
    EXPECT_EQ(':', sep.cTime);
}

TEST(SheetText, DoublesShowDecimalCommaAndThousandsPoints)
{
    // Each case is a value, a count of decimals and the exact text. For example, 1234567.891 with
    // 2 decimals rounds to ,89 and gets points every three digits; -123.45 stays below a thousand,
    // so it gets no point.
    const DoubleCase cases[] = {
        {1234567.891, 2, "1.234.567,89"}, {-1234.5, 2, "-1.234,50"},  {-123.45, 2, "-123,45"},
        {1234567, 0, "1.234.567"},        {0.5, 3, "0,500"},          {999, 0, "999"},
        {-999999, 0, "-999.999"},         {1000, 1, "1.000,0"},       {0, 2, "0,00"},
        {12.345, 1, "12,3"},              {-0.25, 2, "-0,25"},        {123456789012.0, 2, "123.456.789.012,00"},
    };
    // The separators are used as constructed, without Read, so these texts depend on the
    // constructor already holding comma and point.
    SheetSeparators sep;
    for (const DoubleCase& c : cases)
        EXPECT_EQ(c.text, S(SheetText::FromDouble(c.value, c.decimals, sep))) << c.value << " / " << c.decimals;
}

TEST(SheetText, TimesChecksAndDates)
{
    SheetSeparators sep;
    // As the expected texts show, the top byte gives the hours and the next byte the minutes, both
    // read as signed bytes. 0x17,0x3B gives 23:59, and 0xFE,0x1E gives -02:30.
    EXPECT_EQ("09:05", S(SheetText::FromTime(0x09050000, sep)));
    EXPECT_EQ("23:59", S(SheetText::FromTime(0x173B1E00, sep)));
    EXPECT_EQ("-02:30", S(SheetText::FromTime(0xFE1E0000, sep)));
    // A zero hour with a negative minute byte (0xF1) still gets the minus sign, giving -00:15
    // rather than 00:-15.
    EXPECT_EQ("-00:15", S(SheetText::FromTime(0x00F10000, sep)));
    EXPECT_EQ("nein", S(SheetText::FromCheck(0)));
    EXPECT_EQ("ja", S(SheetText::FromCheck(1)));
    // Any value other than 0 and 1 falls to "undef.", negative ones included.
    EXPECT_EQ("undef.", S(SheetText::FromCheck(2)));
    EXPECT_EQ("undef.", S(SheetText::FromCheck(-1)));
    QV_DATE date = CDate(5, 3, 2026);
    EXPECT_EQ("05.03.26", S(SheetText::FromDate(date, 0, sep)));
    EXPECT_EQ("05.03.2026", S(SheetText::FromDate(date, QV_DATE_FULLYEAR, sep)));
    // The date and time separators are read from sep on each call, so changing a field changes the
    // next text at once.
    sep.cDate = '/';
    EXPECT_EQ("05/03/2026", S(SheetText::FromDate(date, QV_DATE_FULLYEAR, sep)));
    sep.cTime = '.';
    EXPECT_EQ("09.05", S(SheetText::FromTime(0x09050000, sep)));
}

TEST(SheetText, LongsReadEveryMinusAndRefuseOtherCharacters)
{
    const struct {
        const char* text;
        bool ok;
        long value;
    } cases[] = {
        {"123", true, 123}, {"12-3", true, -123}, {"-5", true, -5}, {"5-", true, -5}, {"--7", true, -7},
        {"1.000", false, 0}, {"1 2", false, 0},  {"x", false, 0},   {"+4", false, 0}, {"2147483647", true, 2147483647L},
        // What a long cannot hold is refused, not wrapped.
        {"-2147483648", true, -2147483647L - 1}, {"2147483648", false, 0}, {"4294967297", false, 0},
        {"-2147483649", false, 0}, {"99999999999999999999", false, 0}, {"00000000002147483647", true, 2147483647L},
    };
    for (const auto& c : cases) {
        long value = 99;
        EXPECT_EQ(c.ok, SheetText::ToLong(c.text, value)) << c.text;
        // A minus anywhere makes the value negative, and a second minus does not cancel it ("--7"
        // gives -7). Leading zeros do not count toward the limit.
        EXPECT_EQ(c.ok ? c.value : 99, value) << c.text;
    }
}

TEST(SheetText, DoublesReadTheDecimalCommaAndRefuseThousandsPoints)
{
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"1,5", true, 1.5},         {"-1234,56", true, -1234.56}, {"1.000", false, 0}, {"12", true, 12},
        {"0,125", true, 0.125},     {"1,2,5", true, 12.5},        {"1e3", false, 0},   {"1,", true, 1},
        {"3-,25", true, -3.25},     {"1 000", false, 0},
    };
    SheetSeparators sep;
    for (const auto& c : cases) {
        // 99 again marks an untouched output for the refused cases.
        double value = 99;
        EXPECT_EQ(c.ok, SheetText::ToDouble(c.text, sep, value)) << c.text;
        EXPECT_DOUBLE_EQ(c.ok ? c.value : 99, value) << c.text;
    }
}

TEST(SheetText, DatesFillMissingPartsFromToday)
{
    // Fixes today to 17.8.2026. "5" takes month and year from it, ".." takes all three, and
    // two-digit years become 20xx ("99" gives 2099). "29.2" is refused because 2026 has no 29
    // February.
    CDate::SetAktDatum(CDate(17, 8, 2026));
    const struct {
        const char* text;
        bool ok;
        int day, month, year;
    } cases[] = {
        {"5", true, 5, 8, 2026},         {"1.1.10", true, 1, 1, 2010},   {"24.12.1999", true, 24, 12, 1999},
        {"3.4", true, 3, 4, 2026},       {"..", true, 17, 8, 2026},      {"31.12.99", true, 31, 12, 2099},
        {"32.1.2020", false, 0, 0, 0},   {"1.13.2020", false, 0, 0, 0},  {"0.1.2020", false, 0, 0, 0},
        {"1.2.3.4", false, 0, 0, 0},     {"1/2/2020", false, 0, 0, 0},   {"a", false, 0, 0, 0},
        // Days the month does not have, and years a date cannot show, are refused.
        {"31.02.2024", false, 0, 0, 0},  {"29.2.2024", true, 29, 2, 2024}, {"29.2.2023", false, 0, 0, 0},
        {"31.4.2024", false, 0, 0, 0},   {"31.12.9999", true, 31, 12, 9999}, {"1.1.10000", false, 0, 0, 0},
        {"1.1.99999", false, 0, 0, 0},   {"29.2", false, 0, 0, 0},        {"1.1.0", true, 1, 1, 2000},
    };
    SheetSeparators sep;
    for (const auto& c : cases) {
        CDate date(1, 1, 1900);
        EXPECT_EQ(c.ok, SheetText::ToDate(c.text, sep, date)) << c.text;
        if (c.ok) {
            EXPECT_EQ(c.day, date.m_bTag) << c.text;
            EXPECT_EQ(c.month, date.m_bMonat) << c.text;
            EXPECT_EQ(c.year, date.m_uiJahr) << c.text;
        } else {
            EXPECT_EQ(1900, date.m_uiJahr) << c.text;
        }
    }
    CDate::SetAktDatum(CDate((QV_DATE)0));
}

TEST(SheetText, TimesRefuseTwentyFourOClock)
{
    const struct {
        const char* text;
        bool ok;
        DWORD value;
    } cases[] = {
        {"23:59", true, 0x173B0000}, {"24:00", false, 0},          {"7", true, 0x07000000},
        {"7:5:9", true, 0x07050900}, {"12:60", false, 0},          {"1:2:60", false, 0},
        {"1:2:3:4", false, 0},       {":30", true, 0x001E0000},    {"12.30", false, 0},
    };
    SheetSeparators sep;
    for (const auto& c : cases) {
        // 0xDEADBEEF marks an untouched output. The accepted cases show hours, minutes and
        // seconds, each one byte from the top; a missing part gives zero, and ":30" gives hour 0.
        DWORD value = 0xDEADBEEF;
        EXPECT_EQ(c.ok, SheetText::ToTime(c.text, sep, value)) << c.text;
        EXPECT_EQ(c.ok ? c.value : 0xDEADBEEF, value) << c.text;
    }
}
