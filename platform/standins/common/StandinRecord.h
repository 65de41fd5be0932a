#pragma once
// The call record of a stand-in: one line per call appended to the file named by an environment
// variable of the stand-in's own (ANSI code page); nothing is recorded when it is not set.
#include <windows.h>
#include <oleauto.h>
#include <string>

void StandinRecord(const char* variable, const std::wstring& line);
// True when the environment variable is set (to anything).
bool StandinSwitch(const char* variable);
// The text of a BSTR; empty for NULL.
std::wstring StandinText(BSTR text);
