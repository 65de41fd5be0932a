// CDate and the free day arithmetic on packed dates.
#include "foundation/dates/cdate.h"
#include "foundation/util/wtools.h"

#include <time.h>

namespace {

const char kSourceName[] = "..\\source\\cdate";
// Valid years run from 1800 to 3000, and day number 0 is 1 January 1800.
const WORD kFirstYear = 1800;
const WORD kLastYear = 3000;

// Leap years in 1 .. year (proleptic Gregorian).
long LeapYearsUpTo(long year)
{
    // Example: 1799 gives 449 - 17 + 4 = 436, and 1800 gives 450 - 18 + 4 = 436, since 1800 is no
    // leap year.
    return year / 4 - year / 100 + year / 400;
}

WORD YearOf(QV_DATE date) { return (WORD)(date >> 16); }

// Parts of a date text holding the day, the month and the year, for the orders 101 to 103.
const int kDateFieldParts[3][3] = { { 0, 1, 2 }, { 1, 0, 2 }, { 2, 1, 0 } };

// The number at the start of text as the C run time reads it; -1 when it is negative or above
// max, where storing it in its field would wrap it into another number.
long FieldNumber(const CString& text, long max)
{
    // strtol reads the leading digits, so "12x" gives 12. A text without digits gives 0, which
    // IstGueltig later rejects as a day or month.
    long value = strtol(text, NULL, 10);
    return value >= 0 && value <= max ? value : -1;
}

// A year given with up to two digits, widened into the window of low and high.
long WidenYear(long year, WORD low, WORD high)
{
    // Example with low 30 and high 2099: 25 becomes 2025, 45 becomes 1945 and 1999 stays. With
    // high 2020, 25 becomes 1925.
    if (year <= low)
        return year + 2000 > high ? year + 1900 : year + 2000;
    return year < 100 ? year + 1900 : year;
}
BYTE MonthOf(QV_DATE date) { return (BYTE)(date >> 8); }
BYTE DayOf(QV_DATE date) { return (BYTE)date; }

QV_DATE Pack(BYTE day, BYTE month, WORD year)
{
    // Year sits above month, and month above day, so comparing packed values orders dates by
    // calendar.
    return (QV_DATE)day | ((QV_DATE)month << 8) | ((QV_DATE)year << 16);
}

} // namespace

int IstSchaltjahr(WORD year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

BYTE TageProMonat(WORD year, BYTE month)
{
    static const BYTE kLengths[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    // A month outside 1..12 gets 31 instead of an index past the table.
    if (month < 1 || month > 12)
        return 31;
    if (month == 2 && IstSchaltjahr(year))
        return 29;
    return kLengths[month - 1];
}

long DatumZuTagen(QV_DATE date)
{
    WORD year = YearOf(date);
    BYTE month = MonthOf(date);
    // Zero, a zero year or month, and years before 1800 all give day 0, the same as 1 January
    // 1800.
    if (date == 0 || year == 0 || month == 0 || year < kFirstYear)
        return 0;
    // Example: 2 March 1801 gives 365 + 436 - 436 = 365, plus 31 + 28 for January and February,
    // plus 2 - 1, so 425.
    long days = 365L * (year - kFirstYear) + LeapYearsUpTo(year - 1) - LeapYearsUpTo(kFirstYear - 1);
    for (BYTE m = 1; m < month; m++)
        days += TageProMonat(year, m);
    return days + DayOf(date) - 1;
}

QV_DATE TageZuDatum(long dayNumber)
{
    WORD year = kFirstYear;
    // Inverse of DatumZuTagen: 425 takes away 365 for 1800, then 31 and 28, which leaves 1, so the
    // result is 2 March 1801.
    for (;;) {
        long length = IstSchaltjahr(year) ? 366 : 365;
        if (dayNumber < length)
            break;
        dayNumber -= length;
        year++;
    }
    BYTE month = 1;
    while (dayNumber >= TageProMonat(year, month)) {
        dayNumber -= TageProMonat(year, month);
        month++;
    }
    return Pack((BYTE)(dayNumber + 1), month, year);
}

long DiffDatum(QV_DATE a, QV_DATE b)
{
    return DatumZuTagen(a) - DatumZuTagen(b);
}

// Zero means not set, and AktDatum then reads the clock.
BYTE CDate::s_bAktTag = 0;
BYTE CDate::s_bAktMonat = 0;
WORD CDate::s_uiAktJahr = 0;

CDate::CDate() { SetPacked(0); }
CDate::CDate(QV_DATE date) { SetPacked(date); }
CDate::CDate(long date) { SetPacked((QV_DATE)date); }

CDate::CDate(short day, short month, short year)
    : m_bTag((BYTE)day), m_bMonat((BYTE)month), m_uiJahr((WORD)year)
{
}

CDate::CDate(const CDate& other) { SetPacked(other.Packed()); }

CDate::CDate(const COleDateTime& ole)
{
    SetPacked(0);
    // An invalid or zero OLE date stays the packed 0.
    if (ole.GetStatus() != COleDateTime::valid || ole.m_dt == 0.0)
        return;
    m_bTag = (BYTE)ole.GetDay();
    m_bMonat = (BYTE)ole.GetMonth();
    m_uiJahr = (WORD)ole.GetYear();
}

CDate& CDate::operator=(const CDate& other)
{
    SetPacked(other.Packed());
    return *this;
}

CDate& CDate::operator=(const COleDateTime& ole)
{
    m_bTag = (BYTE)ole.GetDay();
    m_bMonat = (BYTE)ole.GetMonth();
    m_uiJahr = (WORD)ole.GetYear();
    // A date outside the valid range or calendar becomes 1 January 1800.
    if (!IstGueltig())
        SetPacked(Pack(1, 1, kFirstYear));
    return *this;
}

CDate::operator COleDateTime() const
{
    if (m_uiJahr == 0)
        return COleDateTime(0.0);
    return COleDateTime(m_uiJahr, m_bMonat, m_bTag, 0, 0, 0);
}

CDate::operator QV_DATE() const { return Packed(); }
// Day, month and year sit in bytes 0, 1 and 2-3, the same bytes as a packed QV_DATE on
// little-endian Windows, so callers can write a packed date through this pointer.
CDate::operator QV_DATE*() { return reinterpret_cast<QV_DATE*>(this); }

void CDate::SetPacked(QV_DATE date)
{
    m_bTag = DayOf(date);
    m_bMonat = MonthOf(date);
    m_uiJahr = YearOf(date);
}

long CDate::operator-(CDate other) const { return DiffDatum(Packed(), other.Packed()); }

const CDate& CDate::operator+=(short n) { Add(n); return *this; }
const CDate& CDate::operator-=(short n) { AddDays(-(long)n); return *this; }
const CDate& CDate::operator++() { Add(1); return *this; }
// The postfix forms return the date after the step, like the prefix forms.
const CDate& CDate::operator++(int) { Add(1); return *this; }
const CDate& CDate::operator--() { Add(-1); return *this; }
const CDate& CDate::operator--(int) { Add(-1); return *this; }

void CDate::Add(short n)
{
    AddDays(n);
}

// Any number of days, also the 32768 that subtracting -32768 adds.
void CDate::AddDays(long n)
{
    if (n != 0)
        SetPacked(::TageZuDatum(DatumZuTagen() + n));
}

void CDate::AddMonat(short n)
{
    if (n == 0)
        return;
    // Examples: month 11 plus 3 gives 14, which is February of the next year. A sum of 24 gives
    // month 12 one year on, 0 gives December of the year before, and -13 gives November two years
    // back.
    short m = (short)(m_bMonat + n);
    if (m >= 13) {
        if (m % 12 != 0) {
            m_uiJahr = (WORD)(m_uiJahr + m / 12);
            m_bMonat = (BYTE)(m % 12);
        } else {
            m_uiJahr = (WORD)(m_uiJahr + m / 12 - 1);
            m_bMonat = 12;
        }
    } else if (m <= 0) {
        short d = (short)-m;
        m_uiJahr = (WORD)(m_uiJahr - (d / 12 + 1));
        m_bMonat = (BYTE)(12 - d % 12);
    } else {
        m_bMonat = (BYTE)m;
    }
    AssertWin((m_bMonat <= 12) && (m_bMonat >= 1), "(m_bMonat <= 12) && (m_bMonat >= 1)", kSourceName, 498);
    // A 31 January moved to February is lowered to 28 or 29.
    LowerDayUntilValid(510);
}

void CDate::AddJahr(short n)
{
    if (n == 0)
        return;
    m_uiJahr = (WORD)(m_uiJahr + n);
    LowerDayUntilValid(544);
}

// Moves a day beyond the month's end back to a valid day; reports a date that stays invalid.
void CDate::LowerDayUntilValid(long reportLine)
{
    // At most ten steps. A date that is invalid for another reason, such as a year outside
    // 1800..3000, never becomes valid and is reported with the caller's line.
    for (int i = 0; i < 10 && !IstGueltig(); i++)
        m_bTag--;
    if (!IstGueltig()) {
        m_bTag--;
        AssertWin(0, "0", kSourceName, reportLine);
    }
}

int CDate::IstGueltig() const
{
    return m_uiJahr >= kFirstYear && m_uiJahr <= kLastYear && m_bMonat >= 1 && m_bMonat <= 12 &&
           m_bTag >= 1 && m_bTag <= TageProMonat();
}

int CDate::IstSchaltjahr() const { return ::IstSchaltjahr(m_uiJahr); }
BYTE CDate::TageProMonat() const { return ::TageProMonat(m_uiJahr, m_bMonat); }
long CDate::DatumZuTagen() const { return ::DatumZuTagen(Packed()); }
void CDate::TageZuDatum(long dayNumber) { SetPacked(::TageZuDatum(dayNumber)); }

short CDate::Wochentag() const
{
    // Day 0, 1 January 1800, was a Wednesday, and (0 + 2) % 7 + 1 = 3, so 1 is Monday and 7 is
    // Sunday.
    return (short)((DatumZuTagen() + 2) % 7 + 1);
}

int CDate::Jahrestag() const
{
    if (!IstGueltig())
        return 0;
    // 1 for 1 January, up to 366 in a leap year, and 0 for an invalid date.
    return (int)(DatumZuTagen() - ::DatumZuTagen(Pack(1, 1, m_uiJahr)) + 1);
}

short CDate::Kalenderwoche() const
{
    CDate firstOfYear(1, 1, (short)m_uiJahr);
    short w1 = firstOfYear.Wochentag();
    // When 1 January falls Monday to Thursday (w1 up to 4), its week counts as week 1. Example:
    // with w1 = 5, 1 January gives (1 + 5 - 2) / 7 = 0, so the day belongs to the last week of the
    // year before.
    short week = (short)((Jahrestag() + w1 - 2) / 7);
    if (w1 <= 4)
        week++;
    if (week == 0) {
        firstOfYear.Add(-1);
        return firstOfYear.Kalenderwoche();
    }
    // Week 53 turns into week 1 when the next year starts Monday to Thursday.
    if (week == 53 && CDate(1, 1, (short)(m_uiJahr + 1)).Wochentag() <= 4)
        return 1;
    return week;
}

int CDate::DiffMonate(CDate other) const
{
    // Counts whole calendar months and ignores days: 1 February against 31 January gives 1.
    return ((int)m_uiJahr - (int)other.m_uiJahr) * 12 + (int)m_bMonat - (int)other.m_bMonat;
}

// Writes at most QV_DATE_STRLEN characters, whatever the fields hold.
void CDate::String(char* buffer, short flags) const
{
    if (buffer == NULL)
        return;
    // Room for 18 characters and the zero; snprintf cuts a longer text, such as one with a long
    // month name.
    const size_t size = QV_DATE_STRLEN + 1;
    bool fullYear = (flags & QV_DATE_FULLYEAR) != 0;
    int year = fullYear ? m_uiJahr : m_uiJahr % 100;
    if (flags & (QV_DATE_MONTHNAME | QV_DATE_SHORTMONTH)) {
        CString month = GetNameOfMonth(m_bMonat, (flags & QV_DATE_SHORTMONTH) != 0, 0);
        snprintf(buffer, size, fullYear ? "%02d. %s %04d" : "%02d. %s %02d", m_bTag, (const char*)month, year);
    } else {
        snprintf(buffer, size, fullYear ? "%02d.%02d.%04d" : "%02d.%02d.%02d", m_bTag, m_bMonat, year);
    }
}

CString CDate::DateDMYToString(tagDATEFORMAT* format) const
{
    // Day-month-year unless the order says otherwise: MDY swaps the first two, and YMD swaps day
    // and year. Numbers are written without padding.
    int first = m_bTag, second = m_bMonat, third = m_uiJahr;
    if (format->iOrder == QV_DATE_MDY) {
        first = m_bMonat;
        second = m_bTag;
    } else if (format->iOrder == QV_DATE_YMD) {
        first = m_uiJahr;
        third = m_bTag;
    }
    CString text;
    text.Format("%d%c%d%c%d", first, format->cSeparator, second, format->cSeparator, third);
    return text;
}

int CDate::DateFromString(CString text, tagDATEFORMAT* format, WORD low, WORD high)
{
    // The first separator must not start the text, and the rest needs a second separator with at
    // least one character after it.
    int first = text.Find(format->cSeparator);
    if (first <= 0)
        return 0;
    CString rest = text.Mid(first + 1);
    int second = rest.Find(format->cSeparator);
    if (rest.IsEmpty() || second <= 0 || rest.GetLength() <= second + 1)
        return 0;
    const CString parts[3] = { text.Left(first), rest.Left(second), rest.Mid(second + 1) };
    // Parsed into a copy so a rejected text leaves this date unchanged. With an order outside
    // 101..103 no field is read, and the copy only gets its year widened.
    CDate parsed(*this);
    if (format->iOrder >= QV_DATE_DMY && format->iOrder <= QV_DATE_YMD) {
        const int* field = kDateFieldParts[format->iOrder - QV_DATE_DMY];
        long day = FieldNumber(parts[field[0]], 0xFF);
        long month = FieldNumber(parts[field[1]], 0xFF);
        long year = FieldNumber(parts[field[2]], 0xFFFF);
        if (day < 0 || month < 0 || year < 0)
            return 0;
        parsed.m_bTag = (BYTE)day;
        parsed.m_bMonat = (BYTE)month;
        parsed.m_uiJahr = (WORD)year;
    }
    if (!format->iFullYear) {
        long year = WidenYear(parsed.m_uiJahr, low, high);
        if (year > 0xFFFF)
            return 0;
        parsed.m_uiJahr = (WORD)year;
    }
    *this = parsed;
    // The fields are taken even when they are invalid; the result reports whether they form a
    // valid date.
    return IstGueltig();
}

CDate CDate::AktDatum()
{
    // A date set by SetAktDatum replaces the clock when all three of its parts are nonzero.
    if (s_bAktTag != 0 && s_bAktMonat != 0 && s_uiAktJahr != 0)
        return CDate(s_bAktTag, s_bAktMonat, (short)s_uiAktJahr);
    __time64_t now = _time64(NULL);
    struct tm* pTag = _localtime64(&now);
    if (pTag == NULL) {
        AssertWin(0, "pTag != NULL", kSourceName, 214);
        return CDate(1, 1, 1994);
    }
    return CDate((short)pTag->tm_mday, (short)(pTag->tm_mon + 1), (short)(pTag->tm_year + 1900));
}

void CDate::SetAktDatum(CDate today)
{
    // Passing an empty CDate clears the override, so AktDatum reads the clock again.
    s_bAktTag = today.m_bTag;
    s_bAktMonat = today.m_bMonat;
    s_uiAktJahr = today.m_uiJahr;
}
