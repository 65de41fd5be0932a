#pragma once
// Readers of the trace outputs: the clipboard and the debugger's output of this process.
#include <windows.h>

#include <string>
#include <vector>

// The clipboard's data in format, as text up to its terminating zero; "<none>" without data.
std::string ClipboardText(UINT format);
// Empties the clipboard so that a test sees only its own data.
void EmptyTheClipboard();

// Holds a resource of the session for one test: the test processes of this suite share the
// clipboard and the names of kernel objects, and run at the same time.
class SessionLock {
public:
    explicit SessionLock(const char* name);
    ~SessionLock();
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

private:
    HANDLE m_mutex;
};

// Holds a resource of the session from the first call until this process ends, for a resource
// the process keeps using after its test: the system gives the lock up when the process has
// ended, after its libraries have closed what they kept open.
void HoldUntilTheProcessEnds(const char* name);

// Collects the debug strings this process sends while the catcher lives (they arrive as
// DBG_PRINTEXCEPTION_C exceptions, which a vectored handler sees first).
class DebugOutputCatcher {
public:
    DebugOutputCatcher();
    ~DebugOutputCatcher();
    DebugOutputCatcher(const DebugOutputCatcher&) = delete;
    DebugOutputCatcher& operator=(const DebugOutputCatcher&) = delete;

    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    static LONG CALLBACK Handler(EXCEPTION_POINTERS* pointers);

    PVOID m_handler;
    std::vector<std::string> m_texts;
};
