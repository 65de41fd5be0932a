#pragma once
// Small helpers of the tools library: assertion box, number grouping, names of months and
// days, combo-box fillers, hexadecimal conversion, file and directory tests, colour depth
// and alias window classes.
#include "framework.h"
#include "qvtool_export.h"

// Land code of Austria (January is "Jänner" there).
enum { QV_LAND_AUSTRIA = 151 };


QVTOOL_API short AssertWin(int condition, const char* expression, const char* file, long line);

QVTOOL_API int WinLongFormat(char* out, long value, int group);
// `out` holds WIN_DOUBLE_TEXT_MAX characters: the printf text (at most 99 characters) grouped.
enum { WIN_DOUBLE_TEXT_MAX = 132 };
QVTOOL_API int WinDoubleFormat(char* out, CString* format, double value);
// The text of WinDoubleFormat as a string; empty when the printf text is empty.
QVTOOL_API CString WinDoubleText(const CString& format, double value);

QVTOOL_API CString GetNameOfMonth(short month, int abbreviated, int land);
QVTOOL_API CString GetNameOfDay(short day, int abbreviated);
QVTOOL_API short ComboMonat(CComboBox* box, int land);
QVTOOL_API short ComboGeschlecht(CComboBox* box);
QVTOOL_API short ComboKonfession(CComboBox* box);
QVTOOL_API int QVFindComboItemWithData(const CComboBox* box, DWORD data);

QVTOOL_API int BinToAscii(void* data, short count, char* out);
QVTOOL_API int AsciiToBin(char* text, void* out);
QVTOOL_API int IsEqualData(void* a, void* b, short length);

QVTOOL_API CString GetLibVersion();
QVTOOL_API int QVGetColorResolution(int kind, int refresh);
QVTOOL_API int RegisterAliasClass(const char* unused, const char* className, const char* aliasName);
