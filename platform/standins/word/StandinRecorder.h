#pragma once
// Appends one line per automation call to the file named by the environment variable
// WORD_STANDIN_LOG (ANSI code page); records nothing when the variable is not set.
#include <string>

void RecordCall(const std::wstring& line);
std::string ToAnsi(const std::wstring& text);
std::wstring FromAnsi(const std::string& text);
