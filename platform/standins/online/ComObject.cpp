#include "ComObject.h"
#include "StandinRecord.h"

namespace {
LONG g_alive = 0;
}

ComObject::ComObject() : m_refs(1)
{
    InterlockedIncrement(&g_alive);
}

ComObject::~ComObject()
{
    InterlockedDecrement(&g_alive);
}

ULONG ComObject::AddRefObject()
{
    return InterlockedIncrement(&m_refs);
}

ULONG ComObject::ReleaseObject()
{
    // The count is taken from the decrement's return rather than read from m_refs afterwards,
    // since the object may already be deleted.
    LONG refs = InterlockedDecrement(&m_refs);
    if (refs == 0)
        delete this;
    return refs;
}

LONG ComObject::Alive()
{
    return g_alive;
}

HRESULT ReportFailure(const wchar_t* source, const StandinFailure& failure)
{
    return StandinError(source, Wide(failure.text), failure.code);
}

void Fail(const std::string& text, HRESULT code)
{
    throw StandinFailure{code, text};
}

std::string Utf8(const wchar_t* text)
{
    if (text == NULL || *text == 0)
        return std::string();
    // With length -1 the size includes the terminating zero, which resize(size - 1) then drops.
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, NULL, 0, NULL, NULL);
    std::string result(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &result[0], size, NULL, NULL);
    result.resize(size - 1);
    return result;
}

std::wstring Wide(const std::string& utf8)
{
    if (utf8.empty())
        return std::wstring();
    // With an explicit byte length no terminator is counted, so no trimming follows.
    int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), NULL, 0);
    std::wstring result(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), &result[0], size);
    return result;
}

BSTR NewBstr(const std::string& utf8)
{
    std::wstring wide = Wide(utf8);
    return SysAllocStringLen(wide.data(), (UINT)wide.size());
}
