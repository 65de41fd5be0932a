#include "ThemeValueParser.h"
#include "QvXmlException.h"
#include <ctype.h>
#include <stdlib.h>

namespace Quorvel {
namespace UI {

namespace {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

long LeadingDecimal(const char* text)
{
    return strtol(text, NULL, 10);
}

long RequiredDecimal(const CString& text)
{
    if (text.FindOneOf("0123456789") < 0) {
        CString message;
        message.Format("Can't convert string '%s' to long", (LPCTSTR)text);
        QvXmlClass::RaiseXmlError(message);
    }
    return LeadingDecimal(text);
}

DWORD ParseColorText(const CString& text)
{
    CString digits(text);
    digits.Remove('#');
    const char* p = digits;
    while (isspace((unsigned char)*p))
        ++p;
    DWORD value = 0;
    int count = 0;
    for (int digit; (digit = HexDigitValue(*p)) >= 0; ++p, ++count)
        value = (value << 4) | (DWORD)digit;
    // Alpha, red, green and blue take eight digits; more would push the alpha out.
    if (count > 8) {
        CString message;
        message.Format("Can't convert string '%s' to color", (LPCTSTR)text);
        QvXmlClass::RaiseXmlError(message);
    }
    return value;
}

int ParseIdentifier(bool present, const CString& text)
{
    return present ? (int)LeadingDecimal(text) : -1;
}

} // namespace UI
} // namespace Quorvel
