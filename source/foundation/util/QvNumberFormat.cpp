// Number texts grouped with the thousands and decimal separators of WIN.INI [intl].
#include "foundation/util/wtools.h"

namespace {

char s_thousand[9];
char s_decimal[9];

// Reads the separators once, with "." and "," as defaults; an empty thousands separator makes it
// read them again on every call.
void ReadSeparators()
{
    if (s_thousand[0] != '\0')
        return;
    ::GetProfileStringA("intl", "sThousand", ".", s_thousand, sizeof(s_thousand));
    ::GetProfileStringA("intl", "sDecimal", ",", s_decimal, sizeof(s_decimal));
}

// Groups the integer part of a "%ld"/"%f" style text and puts in the decimal separator.
CString GroupNumberText(const char* text)
{
    ReadSeparators();
    // The integer part ends at the first '.' (printf's decimal point) or at the local decimal
    // character.
    const char* fraction = text;
    while (*fraction != '\0' && *fraction != '.' && *fraction != s_decimal[0])
        fraction++;
    CString integer(text, (int)(fraction - text));
    CString result;
    int length = integer.GetLength();
    for (int i = 0; i < length; i++) {
        // A separator goes before each digit that has a multiple of three digits after it:
        // "-1234567.5" with "." and "," becomes "-1.234.567,5".
        if (i > 0 && (length - i) % 3 == 0 && s_thousand[0] != '\0')
            result += s_thousand[0];
        result += integer[i];
    }
    if (*fraction != '\0') {
        result += s_decimal[0] != '\0' ? s_decimal[0] : '.';
        result += fraction + 1;
    }
    // The sign counts as a digit, so "-123" comes out as "-.123"; this removes the stray separator
    // after the sign.
    if (result.GetLength() > 1 && result[0] == '-' && result[1] == s_thousand[0])
        result.Delete(1);
    return result;
}

} // namespace

int WinLongFormat(char* out, long value, int group)
{
    if (out == NULL)
        return 0;
    char text[32];
    // Any long fits in 32 characters; out must be large enough for the grouped text.
    snprintf(text, sizeof(text), "%ld", value);
    if (group)
        strcpy(out, GroupNumberText(text));
    else
        strcpy(out, text);
    return 1;
}

CString WinDoubleText(const CString& format, double value)
{
    char text[100];
    snprintf(text, sizeof(text), (const char*)format, value);
    return text[0] == '\0' ? CString() : GroupNumberText(text);
}

int WinDoubleFormat(char* out, CString* format, double value)
{
    if (out == NULL || format == NULL)
        return 0;
    CString text = WinDoubleText(*format, value);
    if (text.IsEmpty())
        return 0;
    lstrcpynA(out, text, WIN_DOUBLE_TEXT_MAX);
    return 1;
}
