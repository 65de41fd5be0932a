#pragma once
// Conversion between the grid's cell values and their texts, with the system's separators
// (decimal, thousands, date, time) as WIN.INI [intl] gives them.
#include "framework.h"
#include "qvtool_export.h"
#include "foundation/dates/cdate.h"

struct QVTOOL_API SheetSeparators {
    char cDecimal;
    char cDate;
    char cTime;
    char cThousand;

    // The German defaults "," "." ":" ".".
    SheetSeparators();
    // sDecimal, sDate, sTime and sThousand of WIN.INI [intl]; keys not there keep their value.
    void Read();
};

namespace SheetText {
QVTOOL_API CString FromLong(long value);
// Fixed point with the decimals, the decimal separator and thousands groups.
QVTOOL_API CString FromDouble(double value, int decimals, const SheetSeparators& sep);
// CDate::String with the format code, every "." replaced by the date separator.
QVTOOL_API CString FromDate(QV_DATE date, short formatCode, const SheetSeparators& sep);
// Hour and minute of a packed time, two digits each, "-" in front when either is negative.
QVTOOL_API CString FromTime(DWORD time, const SheetSeparators& sep);
// "nein", "ja" or "undef.".
QVTOOL_API CString FromCheck(short value);

// The readers return false for a text they refuse and then leave the output alone.
// Every "-" makes the number negative; anything but digits and "-" refuses.
QVTOOL_API bool ToLong(const CString& text, long& value);
// "-", digits and the decimal separator (the last one counts); anything else refuses.
QVTOOL_API bool ToDouble(const CString& text, const SheetSeparators& sep, double& value);
// Day, month, year separated by the date separator; a missing part from today's date, a
// two-digit year in today's century.
QVTOOL_API bool ToDate(const CString& text, const SheetSeparators& sep, CDate& value);
// Hour, minute, second separated by the time separator; missing parts 0.
QVTOOL_API bool ToTime(const CString& text, const SheetSeparators& sep, DWORD& value);
}
