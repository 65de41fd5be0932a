#pragma once
// Reference counting and error reporting shared by the stand-in's objects.
#include <windows.h>
#include <oleauto.h>
#include <string>

// Thrown inside a method; becomes a failed HRESULT with the text as error information.
struct StandinFailure {
    HRESULT code;
    std::string text;
};

class ComObject {
public:
    ComObject();
    virtual ~ComObject();
    ULONG AddRefObject();
    ULONG ReleaseObject();
    // Objects alive in the process (for DllCanUnloadNow).
    static LONG Alive();

private:
    LONG m_refs;
};

// Runs a method body: a StandinFailure sets the thread's error information and gives its code,
// any other exception E_UNEXPECTED.
template <class Body>
HRESULT Guard(const wchar_t* source, Body body);

HRESULT ReportFailure(const wchar_t* source, const StandinFailure& failure);
[[noreturn]] void Fail(const std::string& text, HRESULT code = E_FAIL);

// UTF-16 <-> UTF-8.
std::string Utf8(const wchar_t* text);
std::wstring Wide(const std::string& utf8);
BSTR NewBstr(const std::string& utf8);

template <class Body>
HRESULT Guard(const wchar_t* source, Body body)
{
    try {
        return body();
    } catch (const StandinFailure& failure) {
        return ReportFailure(source, failure);
    } catch (...) {
        return ReportFailure(source, StandinFailure{E_UNEXPECTED, "Unerwarteter Fehler"});
    }
}
