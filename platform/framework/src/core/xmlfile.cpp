// Loading an XML file by its exact name (see LoadXmlFile in msxml.h).
#include "core/core.h"

namespace {

// Closes the file however the read ends.
class CReadHandle
{
public:
    explicit CReadHandle(HANDLE handle) : m_handle(handle) {}
    ~CReadHandle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
    }
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

HRESULT LastError()
{
    const DWORD error = ::GetLastError();
    return error != ERROR_SUCCESS ? HRESULT_FROM_WIN32(error) : E_FAIL;
}

// The whole file as a vector of bytes, the form in which the parser takes a document's bytes.
HRESULT ReadBytes(LPCSTR path, SAFEARRAY** bytes)
{
    CReadHandle file(::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, NULL, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, NULL));
    if (file.Get() == INVALID_HANDLE_VALUE)
        return LastError();
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file.Get(), &size))
        return LastError();
    if (size.QuadPart > 0x7FFFFFFF)
        return HRESULT_FROM_WIN32(ERROR_FILE_TOO_LARGE);
    *bytes = ::SafeArrayCreateVector(VT_UI1, 0, (ULONG)size.QuadPart);
    if (*bytes == NULL)
        return E_OUTOFMEMORY;
    void* data = NULL;
    HRESULT hr = ::SafeArrayAccessData(*bytes, &data);
    if (SUCCEEDED(hr)) {
        DWORD read = 0;
        if (!::ReadFile(file.Get(), data, (DWORD)size.QuadPart, &read, NULL))
            hr = LastError();
        else if (read != (DWORD)size.QuadPart)
            hr = HRESULT_FROM_WIN32(ERROR_HANDLE_EOF);
        ::SafeArrayUnaccessData(*bytes);
    }
    if (FAILED(hr)) {
        ::SafeArrayDestroy(*bytes);
        *bytes = NULL;
    }
    return hr;
}

} // namespace

HRESULT AFXAPI LoadXmlFile(IXMLDOMDocument* document, LPCSTR path, VARIANT_BOOL* loaded)
{
    if (loaded != NULL)
        *loaded = VARIANT_FALSE;
    if (document == NULL || path == NULL || loaded == NULL)
        return E_POINTER;
    VARIANT source;
    ::VariantInit(&source);
    HRESULT hr = ReadBytes(path, &source.parray);
    if (FAILED(hr))
        return hr;
    source.vt = VT_ARRAY | VT_UI1;
    hr = document->load(source, loaded);
    ::VariantClear(&source);
    return hr;
}
