#pragma once
// The call record of the dispatch-based stand-ins: one line per automation call appended to
// the file named by the log variable of the stand-in's identity; nothing is recorded when it
// is not set. And the text conversions their objects use.
#include "StandinRecord.h"

void RecordCall(const std::wstring& line);
inline std::string ToAnsi(const std::wstring& text) { return StandinAnsi(text); }
inline std::wstring FromAnsi(const std::string& text) { return StandinWide(text); }
// The text in a code page (CP_ACP, CP_UTF8, ...).
std::string ToCodePage(const std::wstring& text, unsigned codePage);
