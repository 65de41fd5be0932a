// The date class against a calendar of its own here (days counted by the proleptic Gregorian
// rules from 1 January 1970, weekdays and ISO weeks from those counts): every day from 1800 to
// 3000, and random steps of days, months and years of the whole short range from random days.
// The model's seed is printed on failure (QV_MODEL_SEED repeats a run); it ends after its steps
// (QV_MODEL_STEPS, 20000) or its time (QV_MODEL_SECONDS, 10). tools/date-reference-seeds.sh runs
// it over many seeds.
#include <gtest/gtest.h>

#include "ModelRun.h"
#include "foundation/dates/cdate.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

namespace date_reference {

long FloorDiv(long a, long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1 January 1970 to the day (the civil calendar's count, from the year's March on).
long DaysFromCivil(long y, long m, long d)
{
    y -= m <= 2;
    long era = FloorDiv(y, 400);
    long yoe = y - era * 400;
    long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    long year, month, day;
};

Civil CivilFromDays(long z)
{
    z += 719468;
    long era = FloorDiv(z, 146097);
    long doe = z - era * 146097;
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    long day = doy - (153 * mp + 2) / 5 + 1;
    long month = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (month <= 2), month, day};
}

long MonthLength(long y, long m)
{
    return DaysFromCivil(m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1) - DaysFromCivil(y, m, 1);
}

const long kEpoch = DaysFromCivil(1800, 1, 1);

// The day number of the class (days since 1 January 1800) by this calendar.
long DayNumber(const Civil& c) { return DaysFromCivil(c.year, c.month, c.day) - kEpoch; }

// The packed date a day number stands for: the calendar's day, or for a day before 1800 the
// class's invalid day of January 1800 (the number plus one in the day's byte).
QV_DATE Packed(long dayNumber)
{
    if (dayNumber < 0)
        return (QV_DATE)CDate((short)(BYTE)(dayNumber + 1), 1, 1800);
    Civil c = CivilFromDays(dayNumber + kEpoch);
    return (QV_DATE)CDate((short)c.day, (short)c.month, (short)c.year);
}

// Monday 1 to Sunday 7; 1 January 1970 was a Thursday.
long Weekday(long z) { return z + 3 - FloorDiv(z + 3, 7) * 7 + 1; }

// The ISO week: the week of its Thursday, counted in the Thursday's year.
long IsoWeek(long z)
{
    long thursday = z - (Weekday(z) - 1) + 3;
    return (thursday - DaysFromCivil(CivilFromDays(thursday).year, 1, 1)) / 7 + 1;
}

std::string Text(QV_DATE packed)
{
    CDate d(packed);
    char text[32];
    snprintf(text, sizeof text, "%02d.%02d.%04d", d.m_bTag, d.m_bMonat, d.m_uiJahr);
    return text;
}

} // namespace date_reference

using namespace date_reference;

TEST(DateReference, EveryDayFrom1800To3000)
{
    long number = 0;
    for (long y = 1800; y <= 3000; ++y) {
        for (long m = 1; m <= 12; ++m) {
            long length = MonthLength(y, m);
            ASSERT_EQ(length, TageProMonat((WORD)y, (BYTE)m)) << m << "/" << y;
            ASSERT_FALSE(CDate((short)(length + 1), (short)m, (short)y).IstGueltig()) << length + 1 << "." << m << "." << y;
            for (long d = 1; d <= length; ++d, ++number) {
                CDate date((short)d, (short)m, (short)y);
                long z = DaysFromCivil(y, m, d);
                char text[QV_DATE_STRLEN + 1];
                date.String(text, QV_DATE_FULLYEAR);
                bool same = date.IstGueltig() && date.DatumZuTagen() == number && (QV_DATE)date == TageZuDatum(number) &&
                            date.Wochentag() == Weekday(z) && date.Jahrestag() == z - DaysFromCivil(y, 1, 1) + 1 &&
                            date.Kalenderwoche() == IsoWeek(z) && Text(date) == text;
                ASSERT_TRUE(same) << Text(date) << ": day " << date.DatumZuTagen() << " (" << number << "), "
                                  << Text(TageZuDatum(number)) << ", weekday " << date.Wochentag() << " ("
                                  << Weekday(z) << "), day of the year " << date.Jahrestag() << ", week "
                                  << date.Kalenderwoche() << " (" << IsoWeek(z) << "), \"" << text << "\"";
            }
        }
    }
    EXPECT_EQ(DaysFromCivil(3001, 1, 1) - kEpoch, number);
}

class DateReferenceModel : public ::testing::Test {
protected:
    long Pick(long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(random); }
    // A short, often one of the edges of its range.
    short Step()
    {
        static const short edges[] = {-32768, -32767, -1, 0, 1, 32767};
        return Chance(15) ? edges[Pick(0, 5)] : (short)Pick(-32768, 32767);
    }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }
    Civil Day() { return CivilFromDays(Pick(kEpoch, DaysFromCivil(3000, 12, 31))); }
    static CDate Date(const Civil& c) { return CDate((short)c.day, (short)c.month, (short)c.year); }

    // d += n and d -= n land on the day n days later or earlier.
    void Days(const Civil& from)
    {
        short n = Step();
        bool subtract = Chance(50);
        CDate d = Date(from);
        if (subtract)
            d -= n;
        else
            d += n;
        long expected = DayNumber(from) + (subtract ? -(long)n : (long)n);
        EXPECT_EQ(Text(Packed(expected)), Text(d)) << Text(Date(from)) << (subtract ? " -= " : " += ") << n;
    }
    // AddMonat and AddJahr move by whole months and years within 1800 to 3000, onto the month's
    // last day where the day does not exist there.
    void MonthsAndYears(const Civil& from)
    {
        long months = from.year * 12 + from.month - 1;
        long n = Pick(1800 * 12 - months, 3000 * 12 + 11 - months);
        long target = months + n;
        Civil expected{target / 12, target % 12 + 1, 0};
        expected.day = std::min(from.day, MonthLength(expected.year, expected.month));
        CDate d = Date(from);
        d.AddMonat((short)n);
        EXPECT_EQ(Text((QV_DATE)Date(expected)), Text(d)) << Text(Date(from)) << " AddMonat " << n;
        long years = Pick(1800 - from.year, 3000 - from.year);
        expected = {from.year + years, from.month, std::min(from.day, MonthLength(from.year + years, from.month))};
        d = Date(from);
        d.AddJahr((short)years);
        EXPECT_EQ(Text((QV_DATE)Date(expected)), Text(d)) << Text(Date(from)) << " AddJahr " << years;
    }
    // Differences in days and months, and the order of two days.
    void Differences(const Civil& a, const Civil& b)
    {
        CDate da = Date(a), db = Date(b);
        long days = DayNumber(a) - DayNumber(b);
        EXPECT_EQ(days, da - db) << Text(da) << " - " << Text(db);
        EXPECT_EQ(days, DiffDatum(da, db)) << Text(da) << " - " << Text(db);
        EXPECT_EQ((a.year - b.year) * 12 + a.month - b.month, da.DiffMonate(db)) << Text(da) << ", " << Text(db);
        EXPECT_EQ(days < 0, da < db) << Text(da) << " < " << Text(db);
        EXPECT_EQ(days == 0, da == db) << Text(da) << " == " << Text(db);
    }

    std::mt19937 random;
};

TEST_F(DateReferenceModel, StepsAgreeWithTheCalendar)
{
    ModelRun run(random, 20000, std::chrono::seconds(10));
    while (run.Next() && !HasFailure()) {
        Civil a = Day(), b = Day();
        Days(a);
        MonthsAndYears(a);
        Differences(a, b);
    }
}
