#pragma once
// The calendar date CDate over the packed date QV_DATE, and the day arithmetic on packed dates.
#include "framework.h"
#include "qvtool_export.h"

// Packed date: day in bits 0-7, month in bits 8-15, year in bits 16-31; orders like the date.
typedef DWORD QV_DATE;

// Text layout of a date for DateFromString and DateDMYToString.
#pragma pack(push, 1)
struct tagDATEFORMAT {
    int iFullYear;    // 0: two-digit years are widened when read
    char cSeparator;
    int iOrder;       // 101 day-month-year, 102 month-day-year, 103 year-month-day
    int iReserved;
};
#pragma pack(pop)

enum { QV_DATE_DMY = 101, QV_DATE_MDY = 102, QV_DATE_YMD = 103 };

// Flags of CDate::String.
enum { QV_DATE_MONTHNAME = 1, QV_DATE_SHORTMONTH = 2, QV_DATE_FULLYEAR = 4 };

// Length of the longest text CDate::String writes, without the terminating zero.
enum { QV_DATE_STRLEN = 18 };

QVTOOL_API int IstSchaltjahr(WORD year);
QVTOOL_API BYTE TageProMonat(WORD year, BYTE month);
QVTOOL_API long DatumZuTagen(QV_DATE date);
QVTOOL_API QV_DATE TageZuDatum(long dayNumber);
QVTOOL_API long DiffDatum(QV_DATE a, QV_DATE b);

class QVTOOL_API CDate {
public:
    CDate();
    CDate(QV_DATE date);
    CDate(long date);
    CDate(short day, short month, short year);
    CDate(const CDate& other);
    CDate(const COleDateTime& ole);

    CDate& operator=(const CDate& other);
    CDate& operator=(const COleDateTime& ole);
    operator COleDateTime() const;
    operator QV_DATE() const;
    operator QV_DATE*();

    int operator==(const CDate& other) const { return Packed() == other.Packed(); }
    int operator!=(const CDate& other) const { return Packed() != other.Packed(); }
    int operator<(const CDate& other) const { return Packed() < other.Packed(); }
    int operator<=(const CDate& other) const { return Packed() <= other.Packed(); }
    int operator>(const CDate& other) const { return Packed() > other.Packed(); }
    int operator>=(const CDate& other) const { return Packed() >= other.Packed(); }
    int operator==(QV_DATE other) const { return Packed() == other; }
    int operator!=(QV_DATE other) const { return Packed() != other; }
    int operator<(QV_DATE other) const { return Packed() < other; }
    int operator<=(QV_DATE other) const { return Packed() <= other; }
    int operator>(QV_DATE other) const { return Packed() > other; }
    int operator>=(QV_DATE other) const { return Packed() >= other; }
    int operator==(long other) const { return Packed() == (QV_DATE)other; }
    int operator!=(long other) const { return Packed() != (QV_DATE)other; }
    int operator<(long other) const { return Packed() < (QV_DATE)other; }
    int operator<=(long other) const { return Packed() <= (QV_DATE)other; }
    int operator>(long other) const { return Packed() > (QV_DATE)other; }
    int operator>=(long other) const { return Packed() >= (QV_DATE)other; }

    long operator-(CDate other) const;
    const CDate& operator+=(short n);
    const CDate& operator-=(short n);
    const CDate& operator++();
    const CDate& operator++(int);
    const CDate& operator--();
    const CDate& operator--(int);

    void AddMonat(short n);
    void AddJahr(short n);

    int IstGueltig() const;
    int IstSchaltjahr() const;
    BYTE TageProMonat() const;
    long DatumZuTagen() const;
    void TageZuDatum(long dayNumber);
    short Wochentag() const;
    int Jahrestag() const;
    short Kalenderwoche() const;
    int DiffMonate(CDate other) const;

    void String(char* buffer, short flags) const;
    CString DateDMYToString(tagDATEFORMAT* format) const;
    // IstGueltig of the date read from text; 0 without any change for a text without two
    // separators and for a number that its field cannot hold (a negative one, a day or month
    // above 255, a year above 65535).
    int DateFromString(CString text, tagDATEFORMAT* format, WORD low, WORD high);

    static CDate AktDatum();
    static void SetAktDatum(CDate today);

    BYTE m_bTag;
    BYTE m_bMonat;
    WORD m_uiJahr;

    static BYTE s_bAktTag;
    static BYTE s_bAktMonat;
    static WORD s_uiAktJahr;

protected:
    void Add(short n);

private:
    QV_DATE Packed() const { return (QV_DATE)m_bTag | ((QV_DATE)m_bMonat << 8) | ((QV_DATE)m_uiJahr << 16); }
    void SetPacked(QV_DATE date);
    void AddDays(long n);
    void LowerDayUntilValid(long reportLine);
};
