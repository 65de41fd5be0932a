/*
 * Converts token text to numbers with strtoull and saturates instead of failing: decimal text past
 * INT_MAX gives INT_MAX, and hexadecimal text past 32 bits gives 0xFFFFFFFF.
 */
#include "controls/roundcorner/StyleAttrValues.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

int StyleAttrInt(const std::string& digits)
{
    // errno is cleared first so that an ERANGE left by an earlier call is not mistaken for an
    // overflow of this one.
    errno = 0;
    const unsigned long long value = std::strtoull(digits.c_str(), NULL, 10);
    return errno == ERANGE || value > (unsigned long long)INT_MAX ? INT_MAX : (int)value;
}

DWORD StyleAttrHtmlColor(const std::string& text)
{
    const char* digits = text.c_str() + (text.empty() || text[0] != '#' ? 0 : 1);
    errno = 0;
    const unsigned long long value = std::strtoull(digits, NULL, 16);
    return errno == ERANGE || value > 0xFFFFFFFFull ? 0xFFFFFFFFu : (DWORD)value;
}
