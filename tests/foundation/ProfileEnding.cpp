/*
 * Runs a routine in a second process and ends it at a chosen step of its save. EndAmidItsSave
 * passes a named event, the step number and a wait flag ahead of the routine's arguments, then
 * waits for the event or the process's end. In the second process, SaveAmid reads those three
 * arguments, and Step sets the event at the chosen count. WriteListStepping routes the list box's
 * window procedure through ListBoxStepping so that WriteProfileList takes a step each time it asks
 * an entry's length.
 */
#include "ProfileEnding.h"

#include "FoundationHost.h"
#include "SecondProcess.h"

#include <gtest/gtest.h>

namespace {

const DWORD kSecondProcessWait = 120000;
const char kAmidProperty[] = "QvTestSaveAmid";
const char kListBoxProperty[] = "QvTestListBox";

// The list box of WriteListStepping: a step of the save before each entry is read.
LRESULT CALLBACK ListBoxStepping(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == LB_GETTEXTLEN)
        static_cast<SaveAmid*>(::GetPropA(hwnd, kAmidProperty))->Step();
    return ::CallWindowProcA((WNDPROC)::GetPropA(hwnd, kListBoxProperty), hwnd, message, wParam, lParam);
}

} // namespace

Ending EndAmidItsSave(const char* routine, int at, bool waits, DWORD delayMs, const std::vector<std::string>& arguments)
{
    static int s_runs = 0;
    // The counter keeps each call's event name unique in this process; for example, process 4242's
    // third call uses "QvTestBeendet-4242-3".
    std::string eventName = "QvTestBeendet-" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(++s_runs);
    HANDLE point = ::CreateEventA(NULL, TRUE, FALSE, eventName.c_str());
    std::vector<std::string> all = { eventName, std::to_string(at), waits ? "1" : "0" };
    all.insert(all.end(), arguments.begin(), arguments.end());
    HANDLE process = point != NULL ? StartSecondProcess(routine, all) : NULL;
    if (process == NULL) {
        ADD_FAILURE() << "the second process did not start";
        if (point != NULL)
            ::CloseHandle(point);
        return Ending{ false, 0, 0 };
    }
    HANDLE waited[] = { point, process };
    // Only the event, at index 0, counts as reached; the process ending first or the timeout
    // leaves reached false.
    bool reached = ::WaitForMultipleObjects(2, waited, FALSE, kSecondProcessWait) == WAIT_OBJECT_0;
    DWORD pointReached = ::GetTickCount();
    // If the point was not reached, or the delay is INFINITE, the process is left for
    // EndSecondProcess to wait out.
    if (reached && delayMs != INFINITE) {
        ::Sleep(delayMs);
        ::TerminateProcess(process, Ending::kEndedByTheTest);
    }
    ::CloseHandle(point);
    DWORD exitCode = EndSecondProcess(process, kSecondProcessWait);
    return Ending{ reached, exitCode, ::GetTickCount() - pointReached };
}

SaveAmid::SaveAmid(const std::vector<std::string>& arguments)
{
    // Too few arguments leave m_event NULL, so Ready is false.
    if (arguments.size() < 3)
        return;
    m_event = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, arguments[0].c_str());
    m_at = std::atoi(arguments[1].c_str());
    m_waits = arguments[2] == "1";
    m_arguments.assign(arguments.begin() + 3, arguments.end());
}

SaveAmid::~SaveAmid()
{
    if (m_event != NULL)
        ::CloseHandle(m_event);
}

void SaveAmid::Step()
{
    // With m_at 2, the second call signals; later calls pass the count and return at once.
    if (++m_steps != m_at)
        return;
    ::SetEvent(m_event);
    if (m_waits)
        ::Sleep(INFINITE);
}

int WriteListStepping(const std::vector<std::string>& entries, SaveAmid& amid)
{
    HWND list = ::CreateWindowExA(0, "LISTBOX", "", WS_POPUP | LBS_HASSTRINGS, 0, 0, 200, 200, NULL, NULL,
                                  ::GetModuleHandleA(NULL), NULL);
    if (list == NULL)
        return -1;
    for (const std::string& entry : entries)
        ::SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)entry.c_str());
    ::SetPropA(list, kAmidProperty, &amid);
    ::SetPropA(list, kListBoxProperty, (HANDLE)::GetWindowLongPtrA(list, GWLP_WNDPROC));
    ::SetWindowLongPtrA(list, GWLP_WNDPROC, (LONG_PTR)(WNDPROC)ListBoxStepping);
    CWnd box;
    box.Attach(list);
    int written = theApp.WriteProfileList("Verzeichnisse", "Liste", &box, 0, -1, QV_STORE_USER);
    // The error is taken before the cleanup calls, which may change it, and is set again before
    // returning.
    DWORD error = ::GetLastError();
    box.Detach();
    ::SetWindowLongPtrA(list, GWLP_WNDPROC, (LONG_PTR)::RemovePropA(list, kListBoxProperty));
    ::RemovePropA(list, kAmidProperty);
    ::DestroyWindow(list);
    ::SetLastError(error);
    return written;
}
