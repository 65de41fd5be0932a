// Assertion box, names of months and days, combo-box fillers and hexadecimal conversion.
#include "foundation/util/wtools.h"
#include "foundation/app/QvToolLib.h"
#include "foundation/app/QvModuleInfo.h"
#include "../../../resources/QvTool/resource.h"

namespace {

// Passed to AssertWin as the file name of failed checks.
const char kSourceName[] = "..\\source\\wtools";

// Host strings of the gender and denomination combo boxes.
const UINT kGenderFirst = 11170;
const UINT kGenderCount = 2;
const UINT kDenominationFirst = 11172;
const UINT kDenominationCount = 4;

// Fills a combo box with consecutive strings of the resource chain; 1 when one is missing.
short FillComboFromStrings(CComboBox* box, UINT first, UINT count)
{
    if (box == NULL) {
        AssertWin(0, "pCombo != NULL", kSourceName, __LINE__);
        return 1;
    }
    ::SendMessageA(box->GetSafeHwnd(), CB_RESETCONTENT, 0, 0);
    for (UINT id = first; id < first + count; id++) {
        CString text;
        if (!text.LoadString(id))
            return 1;
        if (::SendMessageA(box->GetSafeHwnd(), CB_ADDSTRING, 0, (LPARAM)(LPCSTR)text) < 0)
            return 1;
    }
    return 0;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Returns 0 whether or not the condition holds, and the text is cut at 199 characters. Focus is
// restored because the message box takes it.
short AssertWin(int condition, const char* expression, const char* file, long line)
{
    if (condition)
        return 0;
    char text[200];
    snprintf(text, sizeof(text), "Expression:\t%s\nDatei:\t\t%s\nZeile:\t\t%ld",
             expression ? expression : "", file ? file : "", line);
    HWND focus = ::GetFocus();
    ::MessageBoxA(focus, text, "Assertion-Error", MB_OK | MB_ICONERROR);
    if (focus != NULL)
        ::SetFocus(focus);
    return 0;
}

CString GetNameOfMonth(short month, int abbreviated, int land)
{
    // Months outside 1 to 12 give "---", and only January has an Austrian variant. The twelve full
    // and the twelve short month ids must be consecutive, starting at January.
    if (month < 1 || month > 12)
        return CString("---");
    if (month == 1 && land == QV_LAND_AUSTRIA)
        return QvLoadLibString(abbreviated ? IDS_QV_MONTH_SHORT_JANUARY_AT : IDS_QV_MONTH_JANUARY_AT);
    UINT first = abbreviated ? IDS_QV_MONTH_SHORT_JANUARY : IDS_QV_MONTH_JANUARY;
    return QvLoadLibString(first + month - 1);
}

CString GetNameOfDay(short day, int abbreviated)
{
    // Day 1 maps to the Monday id and later days to the ids that follow it; an out-of-range day
    // asserts and returns an empty string.
    if (day < 1 || day > 7) {
        AssertWin(0, "0", kSourceName, __LINE__);
        return CString();
    }
    UINT first = abbreviated ? IDS_QV_DAY_SHORT_MONDAY : IDS_QV_DAY_MONDAY;
    return QvLoadLibString(first + day - 1);
}

short ComboMonat(CComboBox* box, int land)
{
    if (box == NULL) {
        AssertWin(0, "FALSE", kSourceName, __LINE__);
        return -1;
    }
    ::SendMessageA(box->GetSafeHwnd(), CB_RESETCONTENT, 0, 0);
    // Returns -1 for a missing box or a failed add, and 0 once all twelve months are in.
    for (short month = 1; month <= 12; month++) {
        CString name = GetNameOfMonth(month, 0, land);
        if (::SendMessageA(box->GetSafeHwnd(), CB_ADDSTRING, 0, (LPARAM)(LPCSTR)name) < 0)
            return -1;
    }
    return 0;
}

short ComboGeschlecht(CComboBox* box)
{
    return FillComboFromStrings(box, kGenderFirst, kGenderCount);
}

short ComboKonfession(CComboBox* box)
{
    return FillComboFromStrings(box, kDenominationFirst, kDenominationCount);
}

int QVFindComboItemWithData(const CComboBox* box, DWORD data)
{
    if (box == NULL) {
        AssertWin(0, "pCombo != NULL", kSourceName, __LINE__);
        return -1;
    }
    HWND hwnd = box->GetSafeHwnd();
    int count = (int)::SendMessageA(hwnd, CB_GETCOUNT, 0, 0);
    // Linear search: the first item with matching data wins, and -1 means none matched.
    for (int i = 0; i < count; i++) {
        if ((DWORD)::SendMessageA(hwnd, CB_GETITEMDATA, i, 0) == data)
            return i;
    }
    return -1;
}

// out must hold 2*count+1 characters, and a zero or negative count writes only the terminator.
// Byte 0x3C yields "3C".
int BinToAscii(void* data, short count, char* out)
{
    if (data == NULL || out == NULL)
        return 0;
    static const char kDigits[] = "0123456789ABCDEF";
    const BYTE* bytes = (const BYTE*)data;
    for (short i = 0; i < count; i++) {
        *out++ = kDigits[bytes[i] >> 4];
        *out++ = kDigits[bytes[i] & 0x0F];
    }
    *out = '\0';
    return 1;
}

int AsciiToBin(char* text, void* out)
{
    if (text == NULL || out == NULL)
        return 0;
    BYTE* bytes = (BYTE*)out;
    // Reads pairs of uppercase hex digits. It stops at the first non-hex character or at a lone
    // last digit, and still returns 1. out must have room for half the text length.
    for (; text[0] != '\0' && text[1] != '\0'; text += 2) {
        int high = HexDigit(text[0]), low = HexDigit(text[1]);
        if (high < 0 || low < 0)
            break;
        *bytes++ = (BYTE)(high * 16 + low);
    }
    return 1;
}

int IsEqualData(void* a, void* b, short length)
{
    if (a == NULL || b == NULL)
        return 0;
    // A zero or negative length counts as equal, and a null pointer counts as unequal.
    return length <= 0 || memcmp(a, b, length) == 0;
}

CString GetLibVersion()
{
    CString text;
    QvGetModuleVersion(text, 1, 0, NULL);
    return text;
}
