// CTime and COleDateTime: parts, formatting, arithmetic, validity and the OLE date scale
// on both sides of 30.12.1899.
#include <gtest/gtest.h>
#include "core/core.h"
#include <math.h>

TEST(TimeTest, TimePartsFormatAndArithmetic)
{
    CTime t(2024, 2, 29, 12, 30, 45);
    EXPECT_EQ(2024, t.GetYear());
    EXPECT_EQ(2, t.GetMonth());
    EXPECT_EQ(29, t.GetDay());
    EXPECT_EQ(12, t.GetHour());
    EXPECT_EQ(30, t.GetMinute());
    EXPECT_EQ(45, t.GetSecond());
    EXPECT_EQ(5, t.GetDayOfWeek()); // Thursday
    EXPECT_STREQ("29.02.2024 12:30:45", t.Format("%d.%m.%Y %H:%M:%S"));
    EXPECT_STREQ("2024-060", t.Format("%Y-%j"));

    CTime next = t + CTimeSpan(1, 2, 3, 4);
    EXPECT_STREQ("01.03.2024 14:33:49", next.Format("%d.%m.%Y %H:%M:%S"));
    CTimeSpan diff = next - t;
    EXPECT_EQ(1, diff.GetDays());
    EXPECT_EQ(2, diff.GetHours());
    EXPECT_EQ(3, diff.GetMinutes());
    EXPECT_EQ(4, diff.GetSeconds());
    EXPECT_EQ(26, diff.GetTotalHours());
    EXPECT_TRUE(t < next);
    EXPECT_TRUE(next - diff == t);
    next -= diff;
    EXPECT_EQ(t, next);

    SYSTEMTIME st;
    ASSERT_TRUE(t.GetAsSystemTime(st));
    EXPECT_EQ(2024, st.wYear);
    EXPECT_EQ(4, st.wDayOfWeek);
    EXPECT_EQ(t, CTime(st));
}

TEST(TimeTest, TimeFromFileTimeIsUtc)
{
    FILETIME ft;
    ULONGLONG ull = 116444736000000000ULL + 86400ULL * 10000000ULL; // 2.1.1970 00:00 UTC
    ft.dwLowDateTime = (DWORD)ull;
    ft.dwHighDateTime = (DWORD)(ull >> 32);
    EXPECT_EQ(86400, CTime(ft).GetTime());
    EXPECT_STREQ("1970-01-02 00:00", CTime(ft).FormatGmt("%Y-%m-%d %H:%M"));
    EXPECT_LT(llabs((long long)(CTime::GetCurrentTime().GetTime() - _time64(NULL))), 2);
}

TEST(TimeTest, InvalidTimePartsThrow)
{
    for (int month : {0, 13}) {
        try {
            CTime t(2024, month, 1, 0, 0, 0);
            ADD_FAILURE() << month;
        } catch (CInvalidArgException* e) {
            e->Delete();
        }
    }
}

TEST(TimeTest, OleDateValidityFollowsTheCalendar)
{
    const struct { int y, m, d, h, min, s; bool valid; } cases[] = {
        {2024, 2, 29, 0, 0, 0, true},   {2023, 2, 29, 0, 0, 0, false}, {1900, 2, 29, 0, 0, 0, false},
        {2000, 2, 29, 0, 0, 0, true},   {2024, 4, 31, 0, 0, 0, false}, {2024, 13, 1, 0, 0, 0, false},
        {99, 12, 31, 0, 0, 0, false},   {100, 1, 1, 0, 0, 0, true},    {9999, 12, 31, 23, 59, 59, true},
        {10000, 1, 1, 0, 0, 0, false},  {2024, 1, 1, 24, 0, 0, false}, {2024, 1, 1, 0, 60, 0, false},
    };
    for (const auto& c : cases) {
        COleDateTime dt;
        int result = dt.SetDateTime(c.y, c.m, c.d, c.h, c.min, c.s);
        EXPECT_EQ(c.valid ? 0 : 1, result) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(c.valid ? COleDateTime::valid : COleDateTime::invalid, dt.GetStatus());
    }
}

TEST(TimeTest, OleDatesCountFrom30December1899)
{
    const struct { int y, m, d, h, min; double dt; } cases[] = {
        {1899, 12, 30, 0, 0, 0.0},      {1900, 1, 1, 0, 0, 2.0},     {1899, 12, 30, 6, 0, 0.25},
        {1899, 12, 29, 6, 0, -1.25},    {1800, 1, 1, 12, 0, -36522.5}, {2000, 1, 1, 18, 0, 36526.75},
        {100, 1, 1, 0, 0, -657434.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dt);
        COleDateTime dt(c.y, c.m, c.d, c.h, c.min, 0);
        EXPECT_DOUBLE_EQ(c.dt, dt.m_dt);
        COleDateTime back(c.dt);
        EXPECT_EQ(c.y, back.GetYear());
        EXPECT_EQ(c.m, back.GetMonth());
        EXPECT_EQ(c.d, back.GetDay());
        EXPECT_EQ(c.h, back.GetHour());
        EXPECT_EQ(c.min, back.GetMinute());
    }
}

TEST(TimeTest, OleDatePartsFormatAndArithmetic)
{
    COleDateTime dt(2023, 12, 24, 18, 5, 9);
    EXPECT_EQ(1, dt.GetDayOfWeek()); // Sunday
    EXPECT_EQ(358, dt.GetDayOfYear());
    EXPECT_EQ(9, dt.GetSecond());
    EXPECT_STREQ("24.12.2023 18:05:09", dt.Format("%d.%m.%Y %H:%M:%S"));

    COleDateTime later = dt + COleDateTimeSpan(8, 6, 0, 0);
    EXPECT_STREQ("02.01.2024 00:05", later.Format("%d.%m.%Y %H:%M"));
    COleDateTimeSpan span = later - dt;
    EXPECT_EQ(8, span.GetDays());
    EXPECT_EQ(6, span.GetHours());
    EXPECT_DOUBLE_EQ(8.25, span.GetTotalDays());
    EXPECT_TRUE(dt < later);
    EXPECT_TRUE(later - span == dt);

    // across 30.12.1899 the scale stays linear although negative dates store the time forwards
    COleDateTime before(1899, 12, 29, 18, 0, 0);
    COleDateTime after = before + COleDateTimeSpan(0, 12, 0, 0);
    EXPECT_DOUBLE_EQ(0.25, after.m_dt);
    EXPECT_DOUBLE_EQ(0.5, (after - before).GetTotalDays());
    EXPECT_TRUE(before < after);
    EXPECT_TRUE(COleDateTime(1899, 12, 29, 6, 0, 0) < before);

    EXPECT_STREQ("01.01.1800 Wed", COleDateTime(1800, 1, 1, 0, 0, 0).Format("%d.%m.%Y %a"));
    EXPECT_STREQ("31.12.0100", COleDateTime(100, 12, 31, 0, 0, 0).Format("%d.%m.%Y"));

    COleDateTime invalid;
    invalid.SetDate(2023, 2, 30);
    EXPECT_EQ(-1, invalid.GetYear());
    EXPECT_STREQ("", invalid.Format("%Y"));
    EXPECT_EQ(COleDateTimeSpan::invalid, (invalid - dt).GetStatus());
}

TEST(TimeTest, OleDateConvertsFromOtherTimes)
{
    CTime t(2022, 7, 1, 8, 9, 10);
    COleDateTime fromTime(t.GetTime());
    EXPECT_STREQ("01.07.2022 08:09:10", fromTime.Format("%d.%m.%Y %H:%M:%S"));
    SYSTEMTIME st = {2021, 3, 0, 4, 5, 6, 7, 0};
    EXPECT_EQ(COleDateTime(2021, 3, 4, 5, 6, 7), COleDateTime(st));
    VARIANT v;
    v.vt = VT_BSTR;
    v.bstrVal = NULL;
    EXPECT_EQ(COleDateTime::invalid, COleDateTime(v).GetStatus());
    v.vt = VT_R8;
    v.dblVal = 2.5;
    COleDateTime fromVariant(v);
    EXPECT_EQ(COleDateTime::valid, fromVariant.GetStatus());
    EXPECT_EQ(12, fromVariant.GetHour());
    SYSTEMTIME now;
    GetLocalTime(&now);
    EXPECT_EQ(now.wYear, COleDateTime::GetCurrentTime().GetYear());
}
