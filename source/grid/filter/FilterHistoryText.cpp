#include "grid/filter/FilterHistoryText.h"
#include <stdio.h>
#include <string.h>

namespace FilterHistoryText {

namespace {

const UINT kLatin1 = 28591;

struct NamedCodePage {
    const char* name;
    UINT codePage;
};
// The first name of a code page is the one a written declaration uses.
const NamedCodePage kCodePages[] = {
    {"iso-8859-1", kLatin1}, {"UTF-8", CP_UTF8}, {"windows-1252", 1252},
    {"latin1", kLatin1},     {"utf8", CP_UTF8},  {"cp1252", 1252},
};

UINT CodePageNamed(const CString& name)
{
    for (const NamedCodePage& entry : kCodePages)
        if (name.CompareNoCase(entry.name) == 0)
            return entry.codePage;
    return CP_UTF8;
}

const char* NameOf(UINT codePage)
{
    for (const NamedCodePage& entry : kCodePages)
        if (entry.codePage == codePage)
            return entry.name;
    return "UTF-8";
}

// The value of the encoding in a declaration "<?xml ... ?>" at the start of the text; empty
// without one.
CString DeclaredEncoding(const CString& head)
{
    if (head.Left(5) != "<?xml")
        return CString();
    int end = head.Find("?>");
    CString declaration = end > 0 ? head.Left(end) : head;
    int at = declaration.Find("encoding");
    if (at < 0)
        return CString();
    CString rest = declaration.Mid(at + 8);
    rest.TrimLeft();
    if (rest.IsEmpty() || rest[0] != '=')
        return CString();
    rest = rest.Mid(1);
    rest.TrimLeft();
    if (rest.IsEmpty() || (rest[0] != '"' && rest[0] != '\''))
        return CString();
    int close = rest.Find(rest[0], 1);
    return close > 0 ? rest.Mid(1, close - 1) : CString();
}

// One character (a surrogate pair counts as one) in the code page, or its reference.
void AppendCharacter(std::string& out, const wchar_t* ch, int units, UINT codePage)
{
    char bytes[8];
    int length = ::WideCharToMultiByte(codePage, 0, ch, units, bytes, sizeof bytes, NULL, NULL);
    wchar_t back[2] = {0, 0};
    if (length > 0 && ::MultiByteToWideChar(codePage, 0, bytes, length, back, 2) == units &&
        memcmp(back, ch, units * sizeof(wchar_t)) == 0) {
        out.append(bytes, length);
        return;
    }
    unsigned long code = units == 2 ? 0x10000UL + ((ch[0] - 0xD800UL) << 10) + (ch[1] - 0xDC00UL) : ch[0];
    char reference[16];
    snprintf(reference, sizeof reference, "&#%lu;", code);
    out += reference;
}

std::string Encoded(const wchar_t* text, UINT codePage)
{
    std::string out;
    if (codePage == CP_UTF8) {
        int length = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, NULL, 0, NULL, NULL);
        out.resize(length > 0 ? length - 1 : 0);
        if (length > 1)
            ::WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], length, NULL, NULL);
        return out;
    }
    for (const wchar_t* p = text; *p; ++p) {
        if (*p < 0x80) {
            out += (char)*p;
            continue;
        }
        int units = IS_HIGH_SURROGATE(p[0]) && IS_LOW_SURROGATE(p[1]) ? 2 : 1;
        AppendCharacter(out, p, units, codePage);
        p += units - 1;
    }
    return out;
}

} // namespace

UINT FileCodePage(const CString& path)
{
    HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return kLatin1;
    char head[512] = "";
    DWORD read = 0;
    ::ReadFile(file, head, sizeof head - 1, &read, NULL);
    ::CloseHandle(file);
    head[read] = 0;
    if (read >= 2 && (memcmp(head, "\xEF\xBB\xBF", read >= 3 ? 3 : 2) == 0 || memcmp(head, "\xFF\xFE", 2) == 0 ||
                      memcmp(head, "\xFE\xFF", 2) == 0))
        return CP_UTF8;
    CString encoding = DeclaredEncoding(CString(head));
    return encoding.IsEmpty() ? CP_UTF8 : CodePageNamed(encoding);
}

std::string FileBytes(const wchar_t* rootXml, UINT codePage)
{
    std::string bytes = "<?xml version='1.0' encoding=\"";
    bytes += NameOf(codePage);
    bytes += "\"?>\r\n";
    bytes += Encoded(rootXml, codePage);
    return bytes;
}

bool SameEntry(const CString& a, const CString& b)
{
    if (a.GetLength() != b.GetLength())
        return false;
    CString upperA = a, upperB = b;
    ::CharUpperBuffA(upperA.GetBuffer(), (DWORD)upperA.GetLength());
    upperA.ReleaseBuffer(a.GetLength());
    ::CharUpperBuffA(upperB.GetBuffer(), (DWORD)upperB.GetLength());
    upperB.ReleaseBuffer(b.GetLength());
    return strcmp(upperA, upperB) == 0;
}

} // namespace FilterHistoryText
