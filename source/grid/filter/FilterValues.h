#pragma once
// Reading what the user typed into the filter bar: a leading comparison operator, numbers in
// the German form (thousands dots, decimal comma), dates day.month.two-digit-year and ranges
// "[lower;upper]". Shared by the grid's own search and by the conditions for paging hosts.
#include "framework.h"
#include "qvtool_export.h"

namespace QvFilter {

// A leading "!=", "<", "<=", "=", ">" or ">=" ("==" reads as "="); true when one was found.
// The caller removes it from the text.
QVTOOL_API bool ReadOperator(const CString& text, CString& op);
// The search box's text trimmed and split into its leading operator ("=" when none was typed)
// and the trimmed rest; true when an operator was typed.
QVTOOL_API bool SplitSearchText(const CString& input, CString& op, CString& text);
// One of the six operators the filter offers.
QVTOOL_API bool IsOperator(const CString& op);
QVTOOL_API bool IsRangeOperator(const CString& op);   // "=" or "!="
// Digits with at most one comma; leading minus signs are not counted.
QVTOOL_API bool IsNumeric(CString text);
// dd.mm.yy, a valid calendar date in 2000 + yy.
QVTOOL_API bool IsDate(const CString& text);
// "[lower;upper]" whose bounds, without their dots, are numeric; the bounds are returned as typed.
QVTOOL_API bool IsRange(CString text, CString& from, CString& to);
// dd.mm.yy -> yyyy-mm-ddT00:00:00.000.
QVTOOL_API void GetValidDate(CString& date);

// A number in its one strict form: at most one leading minus, digits, at most one decimal
// comma, thousands dots removed beforehand (dotsRemoved false: the dots are removed here).
// Integer form "%.0f", decimal form "%.2f" with a decimal point; at most 15 digits, so that
// the form is exact. False for anything else.
struct Number {
    double value;
    bool decimal;
    CString text;
};
// A date as typed (d.m.yy, dd.mm.yyyy, valid or not) is no number.
QVTOOL_API bool ParseNumber(CString text, Number& number);
// Digits (dots, a comma and leading minus signs aside) that are too many for ParseNumber.
QVTOOL_API bool HasTooManyDigits(CString text);
// The integer text of a number (decimals dropped, like a cast).
QVTOOL_API CString IntegerText(const Number& number);
QVTOOL_API CString DecimalText(const Number& number);

// The day number of dd.mm.yy (days since 1.1.0001), for comparisons; false when not a date.
QVTOOL_API bool DateDay(const CString& text, long& day);

}
