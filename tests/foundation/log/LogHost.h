#pragma once
// The test host of the log, trace and exception tests: an application object derived from
// CQVAppBase, and child runs of this executable for cases that end their process.
#include "framework.h"
#include "foundation/app/QVAPPBAS.h"

#include <string>
#include <vector>

class CLogTestApp : public CQVAppBase {
public:
    // A host calls it from its own start-up; the tests call it directly.
    using CQVAppBase::QvInitExceptionhandling;

    // Run-time classes of the exceptions given to QvHandleException, in order.
    std::vector<CRuntimeClass*> m_handledKinds;

protected:
    long QvHandleException(CException* e) override;
};

extern CLogTestApp theApp;

// A routine that runs in a child process of the test executable instead of the tests; the
// process ends with the routine's result unless the routine ends it first.
typedef int (*ChildRoutine)();
void RegisterChildRoutine(const char* name, ChildRoutine routine);

struct ChildRun {
    DWORD exitCode = 0;
    std::string boxCaption; // the first dialog box the child showed, answered with OK
    std::string boxText;
};

// Starts the routine in a child process (current directory and extra environment variables
// "NAME=value" as given; program: a copy of the test executable, default the executable
// itself), answers its first dialog box and waits for its end.
ChildRun RunChild(const char* routine, const std::string& currentDir = std::string(),
                  const std::string& environment = std::string(), const std::string& program = std::string());

// A copy of the test executable in folder with the stand-in of the error-dialog library beside
// it, as a host installed with that library; its path. The copy finds the test's libraries when
// it runs with the test executable's folder as its current folder.
std::string ProgramBesideErrorDialog(const std::string& folder);

// Directory of the test executable, with a trailing backslash.
std::string ExeDir();
