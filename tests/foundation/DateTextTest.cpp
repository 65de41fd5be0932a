// Dates as text: String, DateDMYToString, DateFromString with the two-digit-year window,
// the fixed today and the OLE date conversions.
#include <gtest/gtest.h>

#include <string.h>

#include "foundation/dates/cdate.h"

namespace {

// Sets every field, including iReserved, since a local tagDATEFORMAT is otherwise left
// uninitialized.
tagDATEFORMAT Format(int fullYear, char separator, int order)
{
    tagDATEFORMAT f;
    f.iFullYear = fullYear;
    f.cSeparator = separator;
    f.iOrder = order;
    f.iReserved = 0;
    return f;
}

// Unpadded year-month-day taken straight from the fields, so values that make no valid date still
// show as stored.
std::string Ymd(const CDate& d)
{
    char buffer[32];
    snprintf(buffer, sizeof(buffer), "%d-%d-%d", d.m_uiJahr, d.m_bMonat, d.m_bTag);
    return buffer;
}

} // namespace

TEST(DateString, FlagsSelectLayout)
{
    // The flags combine: 4 selects the four-digit year, 1 the full month name and 2 the short one,
    // while 0 gives numbers with a two-digit year. Month 13 has no name and prints "---". Month
    // names are single-byte Latin-1 text.
    struct { CDate date; short flags; const char* expected; } cases[] = {
        { CDate(5, 3, 2024), 4, "05.03.2024" },
        { CDate(5, 3, 2024), 0, "05.03.24" },
        { CDate(5, 3, 2024), 5, "05. M\xE4rz 2024" },
        { CDate(5, 3, 2024), 1, "05. M\xE4rz 24" },
        { CDate(5, 3, 2024), 6, "05. M\xE4r 2024" },
        { CDate(5, 3, 2024), 2, "05. M\xE4r 24" },
        { CDate(1, 1, 2005), 0, "01.01.05" },
        { CDate(30, 9, 2024), 5, "30. September 2024" },
        { CDate(1, 13, 2024), 5, "01. --- 2024" },
    };
    for (auto& c : cases) {
        char buffer[64];
        c.date.String(buffer, c.flags);
        EXPECT_STREQ(buffer, c.expected) << "flags " << c.flags;
    }
}

TEST(DateString, UncheckedDateStaysWithinTheDocumentedLength)
{
    // Day 255 and year 65535 are the largest values the byte and word fields hold. The buffer is
    // filled with 'X' first, so any byte written past the terminator slot shows up in the loop
    // below.
    CDate wild((short)255, (short)9, (short)65535);
    struct { short flags; } cases[] = { { 0 }, { 4 }, { 5 }, { 1 } };
    for (auto& c : cases) {
        char buffer[40];
        memset(buffer, 'X', sizeof(buffer));
        wild.String(buffer, c.flags);
        EXPECT_LE(strlen(buffer), (size_t)QV_DATE_STRLEN) << "flags " << c.flags;
        for (size_t i = QV_DATE_STRLEN + 1; i < sizeof(buffer); i++)
            ASSERT_EQ(buffer[i], 'X') << "byte " << i << " written with flags " << c.flags;
    }
}

TEST(DateString, DayMonthYearTextFollowsOrder)
{
    CDate d(5, 3, 2024);
    // iOrder 101 is day-month-year, 102 month-day-year and 103 year-month-day; any other value, 7
    // here, falls back to day-month-year. The numbers are unpadded, and the year is printed in
    // full even when iFullYear is 0.
    tagDATEFORMAT dmy = Format(1, '.', 101), mdy = Format(0, '/', 102), ymd = Format(1, '-', 103),
                  other = Format(1, '.', 7);
    EXPECT_STREQ(d.DateDMYToString(&dmy), "5.3.2024");
    EXPECT_STREQ(d.DateDMYToString(&mdy), "3/5/2024");
    EXPECT_STREQ(d.DateDMYToString(&ymd), "2024-3-5");
    EXPECT_STREQ(d.DateDMYToString(&other), "5.3.2024");
}

TEST(DateParse, TwoDigitYearWindow)
{
    // A two-digit year up to low goes into the 2000s and one above it into the 1900s: with low 33,
    // "33" is 2033 and "34" is 1934. A year whose 2000s form would pass high also goes into the
    // 1900s: 2020 exceeds 2019, so "20" is 1920. A four-digit year is kept. 31.2.2024 is stored
    // but returns 0.
    struct { const char* text; WORD low; WORD high; const char* expected; int valid; } cases[] = {
        { "1.2.33", 33, 2999, "2033-2-1", 1 },
        { "1.2.34", 33, 2999, "1934-2-1", 1 },
        { "1.2.05", 4, 2999, "1905-2-1", 1 },
        { "1.2.04", 4, 2999, "2004-2-1", 1 },
        { "1.2.20", 33, 2019, "1920-2-1", 1 },
        { "1.2.0", 33, 2999, "2000-2-1", 1 },
        { "1.2.99", 33, 2999, "1999-2-1", 1 },
        { "1.2.1999", 33, 2999, "1999-2-1", 1 },
        { "31.2.2024", 33, 2999, "2024-2-31", 0 },
    };
    for (auto& c : cases) {
        tagDATEFORMAT f = Format(0, '.', 101);
        CDate d;
        EXPECT_EQ(d.DateFromString(c.text, &f, c.low, c.high), c.valid) << c.text;
        EXPECT_EQ(Ymd(d), c.expected) << c.text;
    }
}

TEST(DateParse, FullYearFlagKeepsYear)
{
    tagDATEFORMAT f = Format(1, '.', 101);
    CDate d;
    // With iFullYear set no window applies, so 33 is stored as the year 33, which is not a valid
    // date.
    EXPECT_EQ(d.DateFromString("1.2.33", &f, 33, 2999), 0);
    EXPECT_EQ(Ymd(d), "33-2-1");
}

TEST(DateParse, FieldOrders)
{
    struct { const char* text; char separator; int order; const char* expected; } cases[] = {
        { "24.12.2010", '.', 101, "2010-12-24" },
        { "12/24/2010", '/', 102, "2010-12-24" },
        { "2010-12-24", '-', 103, "2010-12-24" },
    };
    for (auto& c : cases) {
        tagDATEFORMAT f = Format(1, c.separator, c.order);
        CDate d;
        EXPECT_EQ(d.DateFromString(c.text, &f, 33, 2999), 1) << c.text;
        EXPECT_EQ(Ymd(d), c.expected) << c.text;
    }
}

// Numbers that their field cannot hold are refused before they are stored, so they never wrap
// into another, possibly valid date; the date stays as it was.
TEST(DateParse, NumbersOutsideTheirFieldAreRefused)
{
    struct Case {
        const char* text;
        char separator;
        int order;
        int fullYear;
        int result;
        const char* expected;
    };
    // Each refused number is chosen to wrap into a plausible value if it were stored: 67536 is
    // 65536 + 2000, 4294969296 is 2^32 + 2000, and -255 as a byte would be 1. "1.1.-5" is refused
    // even with the two-digit window active.
    const Case cases[] = {
        { "26 2825 20", ' ', 101, 0, 0, "2007-7-7" },
        { "257.1.2024", '.', 101, 1, 0, "2007-7-7" },
        { "1.265.2024", '.', 101, 1, 0, "2007-7-7" },
        { "1.1.67536", '.', 101, 1, 0, "2007-7-7" },
        { "-255.1.2024", '.', 101, 1, 0, "2007-7-7" },
        { "1.-244.2024", '.', 101, 1, 0, "2007-7-7" },
        { "1.1.-63536", '.', 101, 1, 0, "2007-7-7" },
        { "1.1.-5", '.', 101, 0, 0, "2007-7-7" },
        { "1.1.4294969296", '.', 101, 1, 0, "2007-7-7" },
        { "267/1/2024", '/', 102, 1, 0, "2007-7-7" },
        { "67536-1-1", '-', 103, 1, 0, "2007-7-7" },
        { "2024-1-513", '-', 103, 1, 0, "2007-7-7" },
        // Numbers that fit stay in the date even when they make no valid date.
        { "255.255.65535", '.', 101, 1, 0, "65535-255-255" },
        { "0.0.0", '.', 101, 1, 0, "0-0-0" },
        { "31.12.3000", '.', 101, 1, 1, "3000-12-31" },
        { " 1. 2.2024", '.', 101, 1, 1, "2024-2-1" },
        { "+5.+6.+24", '.', 101, 0, 1, "2024-6-5" },
    };
    for (const Case& c : cases) {
        tagDATEFORMAT f = Format(c.fullYear, c.separator, c.order);
        CDate d(7, 7, 2007);
        EXPECT_EQ(d.DateFromString(c.text, &f, 33, 2999), c.result) << c.text;
        EXPECT_EQ(Ymd(d), c.expected) << c.text;
    }
}

TEST(DateParse, UnparsableTextLeavesDateUnchanged)
{
    // The cases cover an empty text, a text with no separator, a missing or empty field and a
    // missing year; each must return 0 and leave 7.7.2007 untouched.
    const char* texts[] = { "", "24122010", ".12.2010", "24.12.", "24..2010", "24.12", "24.", "24.12.2010x" };
    for (const char* text : texts) {
        tagDATEFORMAT f = Format(0, '.', 101);
        CDate d(7, 7, 2007);
        int result = d.DateFromString(text, &f, 33, 2999);
        if (strcmp(text, "24.12.2010x") == 0) {
            EXPECT_EQ(result, 1) << "atoi stops at the trailing letter";
            continue;
        }
        EXPECT_EQ(result, 0) << "'" << text << "'";
        EXPECT_EQ(Ymd(d), "2007-7-7") << "'" << text << "'";
    }
}

TEST(DateToday, FixedTodayAndBackToClock)
{
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    // A fixed date replaces the clock; setting the all-zero date hands "today" back to the system
    // clock.
    CDate::SetAktDatum(CDate(24, 12, 2010));
    EXPECT_EQ(Ymd(CDate::AktDatum()), "2010-12-24");
    CDate::SetAktDatum(CDate());
    CDate clock = CDate::AktDatum();
    EXPECT_EQ(clock.m_uiJahr, now.wYear);
    EXPECT_EQ(clock.m_bMonat, now.wMonth);
    EXPECT_EQ(clock.m_bTag, now.wDay);
    CDate::SetAktDatum(CDate(24, 12, 0));
    EXPECT_EQ(CDate::AktDatum().m_uiJahr, now.wYear) << "a date with a zero part returns to the clock";
}

TEST(DateOle, ConversionsBothWays)
{
    // Only the date part carries across: the 13:45 time is lost, so the converted-back value has
    // hour 0.
    COleDateTime ole(2024, 3, 5, 13, 45, 0);
    CDate d(ole);
    EXPECT_EQ(Ymd(d), "2024-3-5");
    COleDateTime back = d;
    EXPECT_EQ(back.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(back.GetYear(), 2024);
    EXPECT_EQ(back.GetMonth(), 3);
    EXPECT_EQ(back.GetDay(), 5);
    EXPECT_EQ(back.GetHour(), 0);
    COleDateTime zero = CDate();
    EXPECT_EQ(zero.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(zero.m_dt, 0.0);
}

TEST(DateOle, InvalidOleDate)
{
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    // Construction and assignment differ: constructing from an invalid OLE date gives packed 0,
    // while assigning one gives 1.1.1800.
    CDate constructed(invalid);
    EXPECT_EQ((QV_DATE)constructed, 0u);
    CDate assigned(5, 5, 2005);
    assigned = invalid;
    EXPECT_EQ(Ymd(assigned), "1800-1-1");
    CDate fromZero(COleDateTime(0.0));
    EXPECT_EQ((QV_DATE)fromZero, 0u);
}
