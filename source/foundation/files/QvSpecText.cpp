// Character sets and text helpers of the file, directory and path classes.
#include "foundation/files/QvSpecText.h"

#include <string.h>

namespace QvSpecText {

const char kFileForbidden[] = "<>\"|:/\\";
const char kDirForbidden[] = "<>\"|:?*";

namespace {

bool IsForbidden(char c, const char* forbidden)
{
    return (c >= 1 && c <= 31) || strchr(forbidden, c) != NULL;
}

int FirstForbidden(const CString& text, const char* forbidden)
{
    for (int i = 0; i < text.GetLength(); i++) {
        if (IsForbidden(text[i], forbidden))
            return i;
    }
    return -1;
}

} // namespace

bool HasForbidden(const char* text, const char* forbidden)
{
    return FirstForbidden(CString(text ? text : ""), forbidden) >= 0;
}

CString StripForbidden(const char* text, const char* forbidden)
{
    CString result(text ? text : "");
    for (int at = FirstForbidden(result, forbidden); at >= 0; at = FirstForbidden(result, forbidden))
        result.Delete(at);
    return result;
}

CString CurrentDirectory()
{
    return ReadSystemText([](char* buffer, DWORD size) { return ::GetCurrentDirectoryA(size, buffer); });
}

} // namespace QvSpecText
