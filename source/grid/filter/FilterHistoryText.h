#pragma once
// The bytes of the search-history file: written in the encoding its declaration names, so that
// what the user typed comes back as typed. A character the encoding cannot hold is written as
// a character reference, which every XML reader turns back into that character.
#include <string>
#include "framework.h"

namespace FilterHistoryText {

// The code page of the file's bytes: its byte-order mark, else its declaration's encoding
// (UTF-8 without one, as XML reads it); ISO-8859-1 for a file that does not exist yet, the
// history's own format. An encoding this library does not write gives UTF-8.
UINT FileCodePage(const CString& path);

// The whole file: the declaration naming the code page, a line break and the root element's
// markup in that code page.
std::string FileBytes(const wchar_t* rootXml, UINT codePage);

// Two entries are the same when they differ in nothing but letter case.
bool SameEntry(const CString& a, const CString& b);

} // namespace FilterHistoryText
