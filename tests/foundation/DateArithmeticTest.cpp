// Day arithmetic on packed dates and CDate: day numbers, weekdays, calendar weeks,
// month and year steps, comparisons.
#include <gtest/gtest.h>

#include "foundation/dates/cdate.h"

namespace {

// Day, month and year in the order the CDate constructor takes them, so each table row reads like
// a written date.
struct Ymd {
    short day, month, year;
};

CDate Make(Ymd d) { return CDate(d.day, d.month, d.year); }

// Prints the raw fields rather than going through CDate::String, so invalid or unchecked parts
// still show: day 0 prints as "00".
std::string Text(const CDate& d)
{
    char buffer[32];
    snprintf(buffer, sizeof(buffer), "%02d.%02d.%04d", d.m_bTag, d.m_bMonat, d.m_uiJahr);
    return buffer;
}

} // namespace

TEST(DateLayout, PackedDateHoldsDayMonthYearInThatOrder)
{
    CDate d(5, 3, 2024);
    // The year 2024 (0x07E8) fills the upper 16 bits, the month the next byte and the day the
    // lowest byte, so on a little-endian target the bytes run day, month, year. The pointer
    // conversion reads the same four bytes, and a long converts back into the same date.
    EXPECT_EQ((QV_DATE)d, 0x07E80305u);
    EXPECT_EQ(sizeof(CDate), 4u);
    EXPECT_EQ(*(QV_DATE*)d, 0x07E80305u);
    CDate fromLong(0x07E80305L);
    EXPECT_EQ(Text(fromLong), "05.03.2024");
    EXPECT_EQ(CDate().operator QV_DATE(), 0u);
}

TEST(DateLayout, FormatStructureIsBytePacked)
{
    // 13 bytes with cSeparator at 4 and iOrder at 5 means there is no padding after the one-byte
    // separator; a padded layout would put iOrder at 8.
    EXPECT_EQ(sizeof(tagDATEFORMAT), 13u);
    EXPECT_EQ(offsetof(tagDATEFORMAT, cSeparator), 4u);
    EXPECT_EQ(offsetof(tagDATEFORMAT, iOrder), 5u);
}

TEST(DateArithmetic, LeapYearsAndMonthLengths)
{
    // A year is a leap year when it divides by 4, except centuries, which must divide by 400: 1900
    // and 2100 are not leap years, 2000 and 2400 are.
    struct { WORD year; int leap; } years[] = { { 1800, 0 }, { 1900, 0 }, { 2000, 1 }, { 2023, 0 }, { 2024, 1 }, { 2100, 0 }, { 2400, 1 } };
    for (auto& y : years)
        EXPECT_EQ(IstSchaltjahr(y.year), y.leap) << y.year;
    // Months 0 and 13 are answered with 31 instead of being refused.
    struct { WORD year; BYTE month; BYTE days; } lengths[] = {
        { 2023, 1, 31 }, { 2023, 2, 28 }, { 2024, 2, 29 }, { 1900, 2, 28 }, { 2000, 2, 29 },
        { 2023, 4, 30 }, { 2023, 12, 31 }, { 2023, 0, 31 }, { 2023, 13, 31 },
    };
    for (auto& l : lengths)
        EXPECT_EQ(TageProMonat(l.year, l.month), l.days) << l.year << "-" << (int)l.month;
    EXPECT_EQ(CDate(1, 2, 2024).TageProMonat(), 29);
    EXPECT_EQ(CDate(1, 2, 2024).IstSchaltjahr(), 1);
}

TEST(DateArithmetic, DayNumbersCountFromFirstJanuary1800)
{
    // Day 0 is 1.1.1800. For 1.3.1804 the count is four years of 365 (1800 is no leap year) plus
    // January's 31 and the 29 days of leap February. 2024 adds 54 leap days: 55 multiples of 4
    // from 1804 to 2020, minus 1900. Day 0 of February counts as 31 January, number 30.
    struct { Ymd date; long days; } cases[] = {
        { { 1, 1, 1800 }, 0 },
        { { 31, 12, 1800 }, 364 },
        { { 1, 1, 1801 }, 365 },
        { { 1, 3, 1804 }, 4 * 365 + 31 + 29 },
        { { 1, 1, 2024 }, 224 * 365 + 54 },
        { { 0, 2, 1800 }, 30 },
    };
    for (auto& c : cases) {
        EXPECT_EQ(DatumZuTagen(Make(c.date)), c.days) << Text(Make(c.date));
        // Day-0 dates are left out because the number 30 converts back to 31.01.1800, not to
        // 00.02.1800.
        if (c.date.day > 0) {
            EXPECT_EQ(Text(CDate(TageZuDatum(c.days))), Text(Make(c.date)));
        }
    }
    // A zero part or a year before 1800 yields 0, the same number as 1.1.1800, so 0 alone does not
    // tell an invalid date from the first day.
    Ymd zeros[] = { { 0, 0, 0 }, { 1, 1, 0 }, { 1, 0, 2024 }, { 1, 1, 1799 } };
    for (auto& z : zeros)
        EXPECT_EQ(DatumZuTagen(Make(z)), 0) << Text(Make(z));
}

TEST(DateArithmetic, EveryDayNumberRoundTripsThroughThreeCenturies)
{
    long previous = -1;
    // Samples every 17th number over about 300 years; ASSERT stops at the first date that is
    // invalid or does not map back to its number.
    for (long n = 0; n < 366L * 300; n += 17) {
        CDate d(TageZuDatum(n));
        ASSERT_TRUE(d.IstGueltig()) << n;
        ASSERT_EQ(d.DatumZuTagen(), n);
        ASSERT_GT(n, previous);
        previous = n;
    }
}

TEST(DateArithmetic, NegativeDayNumberGivesInvalidDate)
{
    // One day before the first day stays in January 1800 but is not a valid date; only the year
    // and month are checked here.
    CDate d(TageZuDatum(-1));
    EXPECT_FALSE(d.IstGueltig());
    EXPECT_EQ(d.m_uiJahr, 1800);
    EXPECT_EQ(d.m_bMonat, 1);
}

TEST(DateArithmetic, DifferenceOfDays)
{
    // DiffDatum(a, b) is a minus b in days: 29 across February 2024, and -365 when the earlier
    // date comes first.
    EXPECT_EQ(DiffDatum(CDate(1, 3, 2024), CDate(1, 2, 2024)), 29);
    EXPECT_EQ(DiffDatum(CDate(1, 1, 2023), CDate(1, 1, 2024)), -365);
    EXPECT_EQ(CDate(25, 12, 2024) - CDate(24, 12, 2024), 1);
}

TEST(DateArithmetic, Weekdays)
{
    // Monday is 1 and Sunday is 7: 1.1.2024 is a Monday, 7.1.2024 a Sunday, and 1.1.1800 a
    // Wednesday.
    struct { Ymd date; short weekday; } cases[] = {
        { { 1, 1, 1800 }, 3 }, { { 1, 1, 2024 }, 1 }, { { 5, 3, 2024 }, 2 },
        { { 7, 1, 2024 }, 7 }, { { 29, 2, 2000 }, 2 }, { { 31, 12, 1999 }, 5 },
    };
    for (auto& c : cases)
        EXPECT_EQ(Make(c.date).Wochentag(), c.weekday) << Text(Make(c.date));
}

TEST(DateArithmetic, DayOfYear)
{
    // 1.3.2024 is 31 + 29 + 1 = 61. An invalid day (30 February) or a year before 1800 gives 0.
    struct { Ymd date; int doy; } cases[] = {
        { { 1, 1, 2023 }, 1 }, { { 31, 12, 2023 }, 365 }, { { 31, 12, 2024 }, 366 },
        { { 1, 3, 2024 }, 61 }, { { 30, 2, 2024 }, 0 }, { { 1, 1, 1799 }, 0 },
    };
    for (auto& c : cases)
        EXPECT_EQ(Make(c.date).Jahrestag(), c.doy) << Text(Make(c.date));
}

TEST(DateArithmetic, IsoCalendarWeeks)
{
    // A date belongs to the week of its Thursday. Friday 1.1.2021 is still week 53 of 2020,
    // Tuesday 31.12.2024 is week 1 of 2025, and 2026 ends on a Thursday, so it has a week 53 that
    // takes in 1.1.2027.
    struct { Ymd date; short week; } cases[] = {
        { { 1, 1, 2021 }, 53 }, { { 3, 1, 2021 }, 53 }, { { 4, 1, 2021 }, 1 },
        { { 31, 12, 2024 }, 1 }, { { 30, 12, 2024 }, 1 }, { { 29, 12, 2024 }, 52 },
        { { 1, 1, 2024 }, 1 }, { { 1, 1, 2023 }, 52 }, { { 28, 12, 2020 }, 53 },
        { { 31, 12, 2026 }, 53 }, { { 1, 1, 2027 }, 53 }, { { 4, 1, 2027 }, 1 },
        { { 15, 6, 2022 }, 24 },
    };
    for (auto& c : cases)
        EXPECT_EQ(Make(c.date).Kalenderwoche(), c.week) << Text(Make(c.date));
}

TEST(DateArithmetic, AddMonthClampsTheDay)
{
    // The day is clamped to the last day of the target month: 31.1.2024 + 1 gives 29.2 in the leap
    // year, and 31.8 + 1 gives 30.9. Whole-year carries work in both directions: -13 from January
    // 2024 lands in December 2022, and +30 from June 2024 (two and a half years) lands in December
    // 2026.
    struct { Ymd start; short n; Ymd expected; } cases[] = {
        { { 31, 1, 2024 }, 1, { 29, 2, 2024 } },
        { { 31, 3, 2023 }, -1, { 28, 2, 2023 } },
        { { 15, 1, 2024 }, -13, { 15, 12, 2022 } },
        { { 15, 1, 2024 }, 11, { 15, 12, 2024 } },
        { { 15, 1, 2024 }, 12, { 15, 1, 2025 } },
        { { 15, 1, 2024 }, -1, { 15, 12, 2023 } },
        { { 15, 1, 2024 }, -12, { 15, 1, 2023 } },
        { { 15, 6, 2024 }, 30, { 15, 12, 2026 } },
        { { 31, 8, 2024 }, 1, { 30, 9, 2024 } },
        { { 31, 12, 2024 }, 2, { 28, 2, 2025 } },
        { { 10, 10, 2024 }, 0, { 10, 10, 2024 } },
    };
    for (auto& c : cases) {
        CDate d = Make(c.start);
        d.AddMonat(c.n);
        EXPECT_EQ(Text(d), Text(Make(c.expected))) << Text(Make(c.start)) << " + " << c.n;
    }
}

TEST(DateArithmetic, AddYearMovesLeapDay)
{
    // 29 February moved into a year without it becomes 28 February; 1900 has none, because a
    // century needs to divide by 400.
    struct { Ymd start; short n; Ymd expected; } cases[] = {
        { { 29, 2, 2024 }, 1, { 28, 2, 2025 } },
        { { 29, 2, 2024 }, 4, { 29, 2, 2028 } },
        { { 29, 2, 2000 }, -100, { 28, 2, 1900 } },
        { { 5, 3, 2024 }, -24, { 5, 3, 2000 } },
    };
    for (auto& c : cases) {
        CDate d = Make(c.start);
        d.AddJahr(c.n);
        EXPECT_EQ(Text(d), Text(Make(c.expected))) << Text(Make(c.start)) << " + " << c.n;
    }
}

TEST(DateArithmetic, StepOperatorsCountDays)
{
    CDate d(28, 2, 2024);
    ++d;
    EXPECT_EQ(Text(d), "29.02.2024");
    d++;
    EXPECT_EQ(Text(d), "01.03.2024");
    --d;
    EXPECT_EQ(Text(d), "29.02.2024");
    // The postfix form yields the date after the step, 28.02, not the earlier 29.02.
    const CDate& after = d--;
    EXPECT_EQ(Text(after), "28.02.2024");
    // 28.02.2024 + 366 days passes the leap day and lands on 28.02.2025; taking 365 away lands
    // back on 29.02.2024.
    d += 366;
    EXPECT_EQ(Text(d), "28.02.2025");
    d -= 365;
    EXPECT_EQ(Text(d), "29.02.2024");
    d += 0;
    EXPECT_EQ(Text(d), "29.02.2024");
}

// A step of any length of the short range goes the way its sign says: subtracting -32768 days
// adds 32768 days.
TEST(DateArithmetic, StepsOfTheWholeShortRange)
{
    struct { short n; bool subtract; Ymd expected; } cases[] = {
        { -32768, true, { 18, 9, 2089 } }, { -32767, true, { 17, 9, 2089 } }, { 32767, true, { 16, 4, 1910 } },
        { -1, true, { 2, 1, 2000 } },      { -32768, false, { 15, 4, 1910 } }, { 32767, false, { 17, 9, 2089 } },
    };
    for (auto& c : cases) {
        CDate d(1, 1, 2000);
        // Both compound operators return a reference to d itself, which the address check below
        // confirms.
        const CDate& result = c.subtract ? (d -= c.n) : (d += c.n);
        EXPECT_EQ(Text(result), Text(Make(c.expected))) << "01.01.2000 " << (c.subtract ? "-= " : "+= ") << c.n;
        EXPECT_EQ(&result, &d);
    }
}

TEST(DateArithmetic, AddingToInvalidDateCountsFromFirstDay)
{
    // The default all-zero date counts as day number 0, so one step lands on 2.1.1800.
    CDate d;
    d += 1;
    EXPECT_EQ(Text(d), "02.01.1800");
}

TEST(DateArithmetic, ValidityRange)
{
    // Valid dates run from 1.1.1800 to 31.12.3000; day 0, month 13, 31 April and 29 February of a
    // common year are refused.
    struct { Ymd date; int valid; } cases[] = {
        { { 1, 1, 1800 }, 1 }, { { 31, 12, 3000 }, 1 }, { { 31, 12, 1799 }, 0 }, { { 1, 1, 3001 }, 0 },
        { { 29, 2, 2023 }, 0 }, { { 29, 2, 2024 }, 1 }, { { 0, 5, 2024 }, 0 }, { { 1, 13, 2024 }, 0 },
        { { 31, 4, 2024 }, 0 },
    };
    for (auto& c : cases)
        EXPECT_EQ(Make(c.date).IstGueltig(), c.valid) << Text(Make(c.date));
}

TEST(DateComparison, PackedValuesCompareUnsigned)
{
    // The operators compare packed values; with the year in the top bits, the order of the numbers
    // is the order of the dates.
    CDate a(31, 12, 2023), b(1, 1, 2024);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(b >= a);
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == CDate(31, 12, 2023));
    EXPECT_TRUE(a < (QV_DATE)b);
    EXPECT_TRUE(b == (QV_DATE)0x07E80101u);
    EXPECT_TRUE(a < (long)(QV_DATE)b);
    // 40000 is 0x9C40, so the packed value has its top bit set; read as signed it would be
    // negative and sort before every other date.
    CDate high(1, 1, (short)40000);
    EXPECT_TRUE(high > b) << "year 40000 sets the sign bit and must still compare greater";
    EXPECT_TRUE(high > (long)(QV_DATE)b);
}

TEST(DateArithmetic, MonthDifferenceIgnoresDays)
{
    // Year difference times 12 plus month difference, with the days ignored: March 2024 against
    // January 2023 is 12 + 2 = 14, and two days in the same month give 0.
    EXPECT_EQ(CDate(1, 3, 2024).DiffMonate(CDate(31, 1, 2023)), 14);
    EXPECT_EQ(CDate(31, 1, 2023).DiffMonate(CDate(1, 3, 2024)), -14);
    EXPECT_EQ(CDate(1, 5, 2024).DiffMonate(CDate(31, 5, 2024)), 0);
}

TEST(DateArithmetic, SetFromDayNumber)
{
    // The member form overwrites this date with the day a day number stands for.
    CDate d;
    d.TageZuDatum(DatumZuTagen(CDate(24, 12, 2010)));
    EXPECT_EQ(Text(d), "24.12.2010");
}
