// Cell values to texts and back.
#include "grid/text/SheetText.h"
#include <cstdio>
#include <algorithm>
#include <cstring>

namespace {
// The last year a date's text (four digits) can show.
const long kLastYear = 9999;

void ReadSeparator(const char* key, char& separator)
{
    // Only the first character of the [intl] value is taken; an absent or empty key returns 0 and
    // leaves the separator as it was.
    char value[8] = "";
    if (::GetProfileStringA("intl", key, "", value, sizeof value) > 0)
        separator = value[0];
}

// Splits text at the separator into at most three numeric parts; a part may be empty (-1).
// False for a third separator or a character that is neither a digit nor the separator.
bool SplitNumbers(const CString& text, char separator, long parts[3])
{
    // -1 marks a part without digits. For "12..5" the parts are 12, -1 and 5, so the reader can
    // fill the middle part itself.
    parts[0] = parts[1] = parts[2] = -1;
    int index = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        char ch = text[i];
        if (ch == separator) {
            if (++index > 2)
                return false;
        } else if (ch >= '0' && ch <= '9') {
            long digit = ch - '0';
            parts[index] = (parts[index] < 0 ? 0 : parts[index]) * 10 + digit;
            // A part above 100000 refuses the text, which also stops the part from growing without
            // bound on a long run of digits.
            if (parts[index] > 100000)
                return false;
        } else {
            return false;
        }
    }
    return true;
}
}

SheetSeparators::SheetSeparators() : cDecimal(','), cDate('.'), cTime(':'), cThousand('.')
{
}

void SheetSeparators::Read()
{
    ReadSeparator("sDecimal", cDecimal);
    ReadSeparator("sDate", cDate);
    ReadSeparator("sTime", cTime);
    ReadSeparator("sThousand", cThousand);
}

namespace SheetText {
CString FromLong(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

CString FromDouble(double value, int decimals, const SheetSeparators& sep)
{
    CString text;
    // %13.*f pads to at least 13 characters, and the padding is trimmed. point ends up as the
    // index of the decimal separator, or the text length when there are no decimals.
    text.Format("%13.*f", decimals, value);
    text.Trim(' ');
    int point = text.GetLength();
    if (decimals > 0) {
        point = text.GetLength() - decimals - 1;
        if (point >= 0)
            text.SetAt(point, sep.cDecimal);
    }
    // Groups are inserted leftward from the separator, and each insert lies left of every later
    // position, so those positions stay valid. For 1234567.5 with 1 decimal, "1234567,5" becomes
    // "1234.567,5" and then "1.234.567,5". The '-' test keeps "-123" from becoming "-.123".
    for (int at = point - 3; at > 0 && text[at - 1] != '-'; at -= 3)
        text.Insert(at, sep.cThousand);
    return text;
}

CString FromDate(QV_DATE date, short formatCode, const SheetSeparators& sep)
{
    char buffer[QV_DATE_STRLEN + 1] = "";
    CDate(date).String(buffer, formatCode);
    CString text(buffer);
    text.Replace('.', sep.cDate);
    return text;
}

CString FromTime(DWORD time, const SheetSeparators& sep)
{
    // The hour sits in the top byte and the minute in the next one, each read as a signed char.
    // The seconds byte is not shown.
    int hour = (signed char)((time >> 24) & 0xFF);
    int minute = (signed char)((time >> 16) & 0xFF);
    bool negative = hour < 0 || minute < 0;
    CString text;
    text.Format("%s%02d%c%02d", negative ? "-" : "", hour < 0 ? -hour : hour, sep.cTime,
                minute < 0 ? -minute : minute);
    return text;
}

CString FromCheck(short value)
{
    // Any value other than 0 and 1 shows "undef.".
    return value == 0 ? "nein" : value == 1 ? "ja" : "undef.";
}

bool ToLong(const CString& text, long& value)
{
    // Digits beyond this are more than any long: the text is refused once it gets there.
    const unsigned long long kTooMany = 1ull << 32;
    // Clamping at 2^32 keeps digits * 10 from overflowing on a long text, yet the clamped value
    // still exceeds both limits. An empty text reads as 0 and is accepted.
    unsigned long long digits = 0;
    bool negative = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        char ch = text[i];
        if (ch == '-')
            negative = true;
        else if (ch >= '0' && ch <= '9')
            digits = std::min(digits * 10 + (unsigned long long)(ch - '0'), kTooMany);
        else
            return false;
    }
    // The negative limit is one greater so that -2147483648 is accepted. A '-' anywhere counts, so
    // "12-3" reads as -123.
    const unsigned long long limit = negative ? 2147483648ull : 2147483647ull;
    if (digits > limit)
        return false;
    value = negative ? (long)(0 - digits) : (long)digits;
    return true;
}

bool ToDouble(const CString& text, const SheetSeparators& sep, double& value)
{
    // No range check is made: digits accumulate as a double and are then divided by 10 once per
    // character after the last decimal separator, so "12,34" gives 1234 and then 12.34. A
    // thousands separator refuses the text unless it equals the decimal one.
    double digits = 0;
    bool negative = false;
    int point = -1;
    for (int i = 0; i < text.GetLength(); ++i) {
        char ch = text[i];
        if (ch == '-')
            negative = true;
        else if (ch == sep.cDecimal)
            point = i;
        else if (ch >= '0' && ch <= '9')
            digits = digits * 10 + (ch - '0');
        else
            return false;
    }
    if (point >= 0)
        for (int i = point + 1; i < text.GetLength(); ++i)
            digits /= 10;
    value = negative ? -digits : digits;
    return true;
}

bool ToDate(const CString& text, const SheetSeparators& sep, CDate& value)
{
    long parts[3];
    if (!SplitNumbers(text, sep.cDate, parts))
        return false;
    // Today's date is only fetched after the split succeeds. "5" alone gives day 5 of today's
    // month and year.
    CDate today = CDate::AktDatum();
    long day = parts[0] >= 0 ? parts[0] : today.m_bTag;
    long month = parts[1] >= 0 ? parts[1] : today.m_bMonat;
    long year = parts[2] >= 0 ? parts[2] : today.m_uiJahr;
    // A year below 100 takes today's hundreds: today's year divided by 100, times 100, plus the
    // part.
    if (year < 100)
        year += (today.m_uiJahr / 100) * 100;
    // The day is checked against the length of that month in that year, so leap years follow
    // TageProMonat. A day, month or year of 0 from the text is refused here.
    if (month < 1 || month > 12 || year > kLastYear || day < 1 || day > TageProMonat((WORD)year, (BYTE)month))
        return false;
    value = CDate((short)day, (short)month, (short)year);
    return true;
}

bool ToTime(const CString& text, const SheetSeparators& sep, DWORD& value)
{
    long parts[3];
    if (!SplitNumbers(text, sep.cTime, parts))
        return false;
    long hour = parts[0] < 0 ? 0 : parts[0];
    long minute = parts[1] < 0 ? 0 : parts[1];
    long second = parts[2] < 0 ? 0 : parts[2];
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    // Hour, minute and second go into the top three bytes and the low byte stays 0, the layout
    // FromTime reads. "8:30" packs to 0x081E0000.
    value = ((DWORD)hour << 24) | ((DWORD)minute << 16) | ((DWORD)second << 8);
    return true;
}
}
