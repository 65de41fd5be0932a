#pragma once
// Store access shared by the profile items, the profile walks and the application base:
// INI texts and name lists of any length, INI writes that never lose a value, and registry
// name walks whose buffer grows to the longest name. The writes of one INI file are serialised
// between processes (CQvIniFile), so that two processes saving to one profile lose nothing; a
// read takes no lock unless a change in place ran while it read.
#include "framework.h"

#include <vector>

// Longest INI value or name the system keeps whole (Wine cuts longer ones when it reads the file).
const int QV_INI_MAX_TEXT = 32766;

// The key's text of any length; the default (null = empty) when the key is missing.
CString QvReadIniText(const char* section, const char* key, const char* defaultText, const char* file);

// The key's number as the system's INI reader gives it (GetPrivateProfileInt), read as
// QvReadIniText reads.
UINT QvReadIniInt(const char* section, const char* key, int defaultValue, const char* file);

// The key names of a section, or with a null section the section names of the file.
std::vector<CString> QvReadIniNames(const char* section, const char* file);

// Writes value so that QvReadIniText gives it back unchanged: a value with blanks at either
// end, or enclosed in a pair of quotes, is stored in quotes. A value with a line end or longer
// than QV_INI_MAX_TEXT cannot be kept: nothing is written, the result is 0 and GetLastError
// gives ERROR_INVALID_DATA or ERROR_BAD_LENGTH. A null value removes the key. A section or key
// name that the system's INI reader would not give back under that name (empty, longer than
// QV_INI_MAX_TEXT, with a line end or "=", with blanks at either end, a key starting with "[")
// would write another entry than the one named, or one that reads as missing: nothing is
// written or removed, the result is 0 and GetLastError gives ERROR_INVALID_NAME. When another
// process holds the file for more than half a minute, nothing is written, the result is 0 and
// GetLastError gives ERROR_TIMEOUT. A file whose full path is longer than the system's INI
// functions take (MAX_PATH - 1 characters) is not written: the result is 0 and GetLastError gives
// ERROR_FILENAME_EXCED_RANGE. A write the system refuses (the file held open by a program that
// shares no writing, no right to write, a full disk) leaves the file as it was, the result is 0
// and GetLastError gives the system's reason; a read-only file is refused with
// ERROR_ACCESS_DENIED. A profile that is not there yet is made. A bare file name names a profile
// of the Windows directory, written as one named by its full path, unless the system keeps it in
// its own way (win.ini, a file it maps to the registry): that is written through the system.
int QvWriteIniText(const char* section, const char* key, const char* value, const char* file);

// Walks the value names (values != 0) or subkey names of key; false after the last one.
bool QvEnumRegistryName(HKEY key, DWORD index, int values, CString& name);
