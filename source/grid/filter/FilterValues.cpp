/*
 * Parses what was typed into the filter bar. ReadOperator and SplitSearchText strip a leading
 * comparison operator, and IsNumeric, IsDate and IsRange classify what remains. ParseNumber turns
 * German-notation numbers into a value plus canonical text. DateParts is the one place that
 * accepts dd.mm.yy, so IsDate, GetValidDate and DateDay all agree on what a date is. No state is
 * kept between calls.
 */
#include "grid/filter/FilterValues.h"
#include "foundation/dates/cdate.h"
#include <cmath>
#include <cstdlib>

namespace QvFilter {

namespace {

bool AllDigits(const CString& text)
{
    // An empty string is not all digits, so empty parts fail every check built on this one.
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// d.m.yy or d.m.yyyy (one or two digits for day and month): a date as typed, valid or not.
bool ShapedLikeDate(const CString& text)
{
    int first = text.Find('.'), second = first < 0 ? -1 : text.Find('.', first + 1);
    // Day and month may each be one or two characters. For example, "1.2.23" gives first 1 and
    // second 3 and passes, while "1.234.567" gives second 5, which is greater than 4, so it fails
    // and stays a number.
    if (first < 1 || first > 2 || second < first + 2 || second > first + 3)
        return false;
    CString year = text.Mid(second + 1);
    return AllDigits(text.Left(first)) && AllDigits(text.Mid(first + 1, second - first - 1)) && AllDigits(year) &&
           (year.GetLength() == 2 || year.GetLength() == 4);
}

bool DateParts(const CString& text, int& day, int& month, int& year)
{
    // Only the exact eight-character form passes, so "5.3.24" is rejected here even though
    // ShapedLikeDate accepts it.
    if (text.GetLength() != 8 || text[2] != '.' || text[5] != '.')
        return false;
    if (!AllDigits(text.Left(2)) || !AllDigits(text.Mid(3, 2)) || !AllDigits(text.Mid(6, 2)))
        return false;
    day = atoi(text.Left(2));
    month = atoi(text.Mid(3, 2));
    // For example, "05.03.24" gives day 5, month 3 and year 2024.
    year = 2000 + atoi(text.Mid(6, 2));
    return CDate((short)day, (short)month, (short)year).IstGueltig() != 0;
}

}

bool ReadOperator(const CString& text, CString& op)
{
    op.Empty();
    // This is checked first because '!' is not among the single-character operators below.
    if (text.Left(2) == "!=") {
        op = "!=";
        return true;
    }
    if (text.IsEmpty() || (text[0] != '<' && text[0] != '=' && text[0] != '>'))
        return false;
    op = text.Left(1);
    // "<=" and ">=" take the second character, but after "=" it is not taken, so "==" yields op
    // "=".
    if (text[0] != '=' && text.GetLength() > 1 && text[1] == '=')
        op += '=';
    return true;
}

bool SplitSearchText(const CString& input, CString& op, CString& text)
{
    text = input;
    text.Trim();
    // For example, "  >= 100 " gives op ">=", text "100" and true, while "abc" gives op "=" and
    // false.
    bool typed = ReadOperator(text, op);
    if (typed)
        text = text.Mid(op.GetLength());
    else
        op = "=";
    text.Trim();
    return typed;
}

bool IsOperator(const CString& op)
{
    static const char* const kOps[] = {"=", "!=", "<", "<=", ">", ">="};
    for (const char* known : kOps)
        if (op == known)
            return true;
    return false;
}

bool IsRangeOperator(const CString& op)
{
    return op == "=" || op == "!=";
}

bool IsNumeric(CString text)
{
    if (text.IsEmpty())
        return false;
    text.TrimLeft('-');
    // Any number of leading minus signs is trimmed first, and Remove returns how many commas it
    // dropped: "1,2,3" has two and fails, while "-1,5" passes.
    int commas = text.Remove(',');
    return commas <= 1 && AllDigits(text);
}

bool IsDate(const CString& text)
{
    int day, month, year;
    return DateParts(text, day, month, year);
}

bool IsRange(CString text, CString& from, CString& to)
{
    text.Trim(' ');
    if (text.GetLength() < 2 || text[0] != '[' || text[text.GetLength() - 1] != ']')
        return false;
    CString inner = text.Mid(1, text.GetLength() - 2);
    int split = inner.Find(';');
    if (split < 0)
        return false;
    CString lower = inner.Left(split), upper = inner.Mid(split + 1);
    lower.Trim(' ');
    upper.Trim(' ');
    CString lowerDigits = lower, upperDigits = upper;
    // Dots are dropped only for the check, so "[1.000;2.000]" passes with from "1.000" and to
    // "2.000".
    lowerDigits.Remove('.');
    upperDigits.Remove('.');
    if (!IsNumeric(lowerDigits) || !IsNumeric(upperDigits))
        return false;
    from = lower;
    to = upper;
    return true;
}

void GetValidDate(CString& date)
{
    int day, month, year;
    // Invalid text is left unchanged, while "05.03.24" becomes "2024-03-05T00:00:00.000".
    if (DateParts(date, day, month, year))
        date.Format("%04d-%02d-%02dT00:00:00.000", year, month, day);
}

bool DateDay(const CString& text, long& dayNumber)
{
    int day, month, year;
    if (!DateParts(text, day, month, year))
        return false;
    dayNumber = CDate((short)day, (short)month, (short)year).DatumZuTagen();
    return true;
}

bool HasTooManyDigits(CString text)
{
    text.Remove('.');
    text.Remove(',');
    text.TrimLeft('-');
    // This is the same 15-digit limit that ParseNumber applies to the whole and fraction parts
    // together.
    return text.GetLength() > 15 && AllDigits(text);
}

bool ParseNumber(CString text, Number& number)
{
    // The date shape is tested before the dots are removed; otherwise "1.2.23" would read as 1223.
    if (ShapedLikeDate(text))
        return false;
    text.Remove('.');
    bool negative = !text.IsEmpty() && text[0] == '-';
    if (negative)
        text.Delete(0);
    int comma = text.Find(',');
    CString whole = comma < 0 ? text : text.Left(comma);
    CString fraction = comma < 0 ? CString() : text.Mid(comma + 1);
    // "5," reads as 5.00, and ",5" (handled below) reads as 0.50.
    if (comma >= 0 && fraction.IsEmpty())
        fraction = "0";
    if (whole.IsEmpty() && comma >= 0)
        whole = "0";
    // Empty text or a lone "-" leaves whole empty, so it fails here.
    if (!AllDigits(whole) || (comma >= 0 && !AllDigits(fraction)) || whole.GetLength() + fraction.GetLength() > 15)
        return false;
    // For example, "-1.234,5" gives whole "1234" and fraction "5", then value -1234.5 with decimal
    // true and text "-1234.50".
    number.value = atof(whole + "." + (fraction.IsEmpty() ? CString("0") : fraction));
    if (negative)
        number.value = -number.value;
    number.decimal = comma >= 0;
    number.text = number.decimal ? DecimalText(number) : IntegerText(number);
    return true;
}

CString IntegerText(const Number& number)
{
    CString text;
    text.Format("%.0f", std::trunc(number.value));
    // trunc of -0.5 is negative zero, which prints as "-0".
    return text == "-0" ? CString("0") : text;
}

CString DecimalText(const Number& number)
{
    CString text;
    text.Format("%.2f", number.value);
    return text;
}

}
