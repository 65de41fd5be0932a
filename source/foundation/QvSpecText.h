#pragma once
// Character sets of file and directory names and the text helpers the specification
// classes share (internal to the library).
#include "framework.h"

namespace QvSpecText {

// Characters a file name may not hold (besides codes 1 to 31).
extern const char kFileForbidden[];
// Characters a directory may not hold (besides codes 1 to 31).
extern const char kDirForbidden[];

bool HasForbidden(const char* text, const char* forbidden);
// Deletes every forbidden character, one at a time from the start, until none is left.
CString StripForbidden(const char* text, const char* forbidden);

} // namespace QvSpecText
