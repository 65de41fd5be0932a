#pragma once
// The call record of a stand-in: one line per call appended to the file named by an environment
// variable of the stand-in's own (ANSI code page); nothing is recorded when it is not set. And the
// small text and error helpers the stand-ins share.
#include <windows.h>
#include <oleauto.h>
#include <string>
#include <vector>

void StandinRecord(const char* variable, const std::wstring& line);
// True when the environment variable is set (to anything).
bool StandinSwitch(const char* variable);
// Texts in the ANSI code page to UTF-16 and back.
std::wstring StandinWide(const std::string& ansi);
std::string StandinAnsi(const std::wstring& text);
// The text of a BSTR; empty for NULL.
std::wstring StandinText(BSTR text);
// The lines of a text file's bytes, without their line ends (LF or CR LF).
std::vector<std::string> StandinLines(const std::string& bytes);
// The number of a failing call, from a setting "n" (the n-th call fails), "n-" (every call from the
// n-th on), either followed by "@" and a mark: with the mark, the call is counted over every object
// of the stand-in in the process, from the first call that saw the setting with this value (a new
// mark makes a new count), else it is the object's own call number, given. 0 when the call does
// not fail (no setting, or not its number).
long StandinFailingCall(const std::string& setting, long objectCall);
// Sets the thread's error information (source and text) and gives the code.
HRESULT StandinError(const wchar_t* source, const std::wstring& text, HRESULT code);
