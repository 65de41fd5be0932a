#pragma once
// Copies of the RecordArgs program placed where code under test may find programs; each copy
// that runs records which module ran and its command line.
#include "TempDir.h"

#include <windows.h>
#include <string>
#include <vector>

struct ProgramRun {
    std::string program;       // the module that ran
    std::string commandLine;   // its command line as it received it
};

class ProgramRecorder {
public:
    ProgramRecorder();
    ~ProgramRecorder();
    ProgramRecorder(const ProgramRecorder&) = delete;
    ProgramRecorder& operator=(const ProgramRecorder&) = delete;

    // Places a copy of the recording program (and the runtime it needs) at path; the path, or
    // "" when it could not be copied.
    std::string Install(const std::string& path) const;
    // The runs recorded so far, after waiting up to timeoutMs for count of them.
    std::vector<ProgramRun> WaitForRuns(size_t count, DWORD timeoutMs = 5000) const;

private:
    TempDir m_log;
};
