#pragma once
// Test host of the about box: an application object on the application base, HKLM values
// written and removed by the tests, and copies of the RecordArgs program placed where the code
// under test is told to find its programs, which record how they were started.
#include "framework.h"
#include "foundation/app/QVAPPBAS.h"
#include "DialogDriver.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CAboutTestApp : public CQVAppBase {
};
extern CAboutTestApp theApp;

namespace HKLM {
void Write(const std::string& key, const char* name, const std::string& value);
void DeleteTree(const std::string& key);
}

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

    // Places a copy of the recording program (and the runtime it needs) at path; the path.
    std::string Install(const std::string& path) const;
    // The runs recorded so far, after waiting up to timeoutMs for count of them.
    std::vector<ProgramRun> WaitForRuns(size_t count, DWORD timeoutMs = 5000) const;

private:
    TempDir m_log;
};

// A folder with blanks in its name inside dir, created.
std::string FolderWithBlanks(const TempDir& dir, const std::string& name);
// A library string.
std::string LibraryText(UINT id);
