#include "ComText.h"
#include "QvUIEnumNames.h"
#include <ctype.h>
#include <stdlib.h>

namespace Quorvel {
namespace UI {

namespace {

bool ParseWholeNumber(const CString& text, int& id)
{
    const char* start = text;
    if (*start != '-' && *start != '+' && !isdigit((unsigned char)*start))
        return false;
    char* end = NULL;
    long value = strtol(start, &end, 10);
    if (end == start || *end != 0)
        return false;
    id = (int)value;
    return true;
}

bool IdFromText(BSTR text, const QvEnumName* names, int count, int& id)
{
    CString name = BstrToAnsi(text);
    name.Trim();
    if (ParseWholeNumber(name, id))
        return true;
    for (int i = 0; i < count; ++i) {
        if (name.CompareNoCase(names[i].name) == 0) {
            id = names[i].id;
            return true;
        }
    }
    return false;
}

} // namespace

CString BstrToAnsi(BSTR text)
{
    CString result;
    if (text == NULL || *text == 0)
        return result;
    int length = WideCharToMultiByte(CP_ACP, 0, text, -1, NULL, 0, NULL, NULL);
    if (length > 1) {
        WideCharToMultiByte(CP_ACP, 0, text, -1, result.GetBuffer(length), length, NULL, NULL);
        result.ReleaseBuffer();
    }
    return result;
}

BSTR AllocBstr(const CString& text)
{
    int length = MultiByteToWideChar(CP_ACP, 0, text, text.GetLength(), NULL, 0);
    BSTR result = SysAllocStringLen(NULL, length);
    if (result != NULL && length > 0)
        MultiByteToWideChar(CP_ACP, 0, text, text.GetLength(), result, length);
    return result;
}

bool ColorIdFromText(BSTR text, int& id)
{
    return IdFromText(text, g_colorNames, g_colorNameCount, id);
}

bool FontIdFromText(BSTR text, int& id)
{
    return IdFromText(text, g_fontNames, g_fontNameCount, id);
}

} // namespace UI
} // namespace Quorvel
