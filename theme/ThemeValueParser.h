#pragma once
// Number parsing of theme texts.
#include <framework.h>

namespace Quorvel {
namespace UI {

// The value of a leading decimal number (leading blanks and a sign allowed), 0 when none.
long LeadingDecimal(const char* text);
// Like LeadingDecimal, but the text must contain a digit: raises "Can't convert string..."
long RequiredDecimal(const CString& text);
// A colour text: every "#" removed, leading blanks skipped, the first hexadecimal number;
// raises "Can't convert string..." when that number has more than eight digits.
DWORD ParseColorText(const CString& text);
// An "id" attribute: its leading decimal number, -1 when the attribute is missing.
int ParseIdentifier(bool present, const CString& text);

} // namespace UI
} // namespace Quorvel
