#pragma once
// Number conversions of the style-attribute parser's token texts.
#include <string>
#include <windows.h>

// Decimal digits; values beyond the int range are limited to INT_MAX.
int StyleAttrInt(const std::string& digits);
// "#" and hexadecimal digits: eight digits give alpha, red, green, blue, six give alpha 0;
// values beyond 32 bits give 0xFFFFFFFF.
DWORD StyleAttrHtmlColor(const std::string& text);
