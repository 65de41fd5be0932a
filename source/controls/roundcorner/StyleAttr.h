#pragma once
// The style-attribute language of the round-corner frame, for example
//   "color:(#FFC8D7F2,#FF7094D6,1);border:1px #FF9BB4E3;radius-top:10;"
// Applying a text changes only the attributes it names. Syntax errors are written to the
// standard error stream and parsing goes on after them; a character that starts no token ends
// the parse with a message box "Error parsing the attribute string".
#include <string>
#include "framework.h"
#include "qvtool_export.h"

class CRoundCornerStyle;

// The text in UTF-16 (null counts as empty), converted to the ANSI code page.
QVTOOL_API void ParseStyleAttributes(CRoundCornerStyle& style, const wchar_t* text);
QVTOOL_API void ParseStyleAttributes(CRoundCornerStyle& style, const std::string& text);

// Named colour (case-insensitive) as an ARGB value; out stays untouched for an unknown name.
QVTOOL_API bool LookupColorName(const char* name, DWORD& out);
