#pragma once
// Saves of profiles in a second process that the test ends, as the task manager or a crash ends a
// program. The test starts the second process's routine with a point of its save (a step: an
// item saved, a list entry about to be read) at which the routine signals it; the test then ends
// the process at once, after a delay, or lets it run to its end. The routine may also wait at
// that point to be ended, so that the save is ended there for certain.
#include "framework.h"

#include <string>
#include <vector>

// What became of a second process: whether it signalled its point, its exit code
// (kEndedByTheTest where the test ended it; 0 where its save succeeded), and the time from its
// point to its end.
struct Ending {
    static const DWORD kEndedByTheTest = 9;
    bool reached;
    DWORD exitCode;
    DWORD afterPointMs;
    bool EndedAmid() const { return reached && exitCode == kEndedByTheTest; }
};

// Runs the routine in a second process with the point (its step at, where it waits to be ended
// when waits is set) ahead of the arguments; delayMs after the point is signalled the process is
// ended, unless it ended first. A delay of INFINITE lets it run to its end.
Ending EndAmidItsSave(const char* routine, int at, bool waits, DWORD delayMs, const std::vector<std::string>& arguments);

// The routine's side of the point: made from the routine's arguments, whose first three are the
// point's; Arguments gives the others.
class SaveAmid {
public:
    explicit SaveAmid(const std::vector<std::string>& arguments);
    ~SaveAmid();
    SaveAmid(const SaveAmid&) = delete;
    SaveAmid& operator=(const SaveAmid&) = delete;

    // False when the arguments name no point the test waits for.
    bool Ready() const { return m_event != NULL; }
    const std::vector<std::string>& Arguments() const { return m_arguments; }
    // Counts a step of the save; at the point's step signals the test, and waits where asked.
    void Step();

private:
    HANDLE m_event = NULL;
    int m_at = 0;
    bool m_waits = false;
    int m_steps = 0;
    std::vector<std::string> m_arguments;
};

// Writes the entries with the application base's WriteProfileList (section "Verzeichnisse",
// prefix "Liste", the user's store) from a list box that takes a step of amid before each entry
// is read; the number of entries written, with the call's GetLastError.
int WriteListStepping(const std::vector<std::string>& entries, SaveAmid& amid);
