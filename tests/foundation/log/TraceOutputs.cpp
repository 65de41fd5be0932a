// Readers of the trace outputs.
#include "TraceOutputs.h"

#include <set>

namespace {

const DWORD DEBUG_PRINT_EXCEPTION = 0x40010006;
// Handler is static and gets no object, so it reaches the living catcher's vector through this
// pointer; only one catcher can collect at a time.
std::vector<std::string>* s_texts = nullptr;

} // namespace

std::string ClipboardText(UINT format)
{
    std::string text = "<none>";
    if (!::OpenClipboard(NULL))
        return "<not opened>";
    HANDLE data = ::GetClipboardData(format);
    const char* bytes = data != NULL ? (const char*)::GlobalLock(data) : NULL;
    if (bytes != NULL) {
        // strnlen is bounded by the block's size, so data without a terminating zero is not read
        // past its end.
        text.assign(bytes, strnlen(bytes, ::GlobalSize(data)));
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

void EmptyTheClipboard()
{
    if (::OpenClipboard(NULL)) {
        ::EmptyClipboard();
        ::CloseClipboard();
    }
}

SessionLock::SessionLock(const char* name) : m_mutex(::CreateMutexA(NULL, FALSE, name))
{
    ::WaitForSingleObject(m_mutex, INFINITE);
}

SessionLock::~SessionLock()
{
    ::ReleaseMutex(m_mutex);
    ::CloseHandle(m_mutex);
}

void HoldUntilTheProcessEnds(const char* name)
{
    static std::set<std::string> held;
    // insert reports true only the first time for a name, so later calls do not wait again; the
    // mutex handle is never closed, so the lock lasts until the process ends.
    if (held.insert(name).second)
        ::WaitForSingleObject(::CreateMutexA(NULL, FALSE, name), INFINITE);
}

DebugOutputCatcher::DebugOutputCatcher()
{
    s_texts = &m_texts;
    // First argument 1 puts this handler at the front of the vectored chain.
    m_handler = ::AddVectoredExceptionHandler(1, Handler);
}

DebugOutputCatcher::~DebugOutputCatcher()
{
    ::RemoveVectoredExceptionHandler(m_handler);
    s_texts = nullptr;
}

LONG CALLBACK DebugOutputCatcher::Handler(EXCEPTION_POINTERS* pointers)
{
    const EXCEPTION_RECORD* record = pointers->ExceptionRecord;
    if (record->ExceptionCode == DEBUG_PRINT_EXCEPTION && record->NumberParameters >= 2 && s_texts != nullptr) {
        // For a debug string, parameter 0 is its length and parameter 1 its text; strnlen drops
        // the counted terminating zero.
        const char* text = (const char*)record->ExceptionInformation[1];
        size_t length = (size_t)record->ExceptionInformation[0];
        s_texts->push_back(std::string(text, strnlen(text, length)));
    }
    // Continuing the search lets the debug string's own handling go on as usual.
    return EXCEPTION_CONTINUE_SEARCH;
}
