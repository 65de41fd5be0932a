// Test host application object and child runs.
#include "LogHost.h"

#include <gtest/gtest.h>
#include "FrameworkHost.h"
#include "TestSharding.h"

#include <map>
#include <vector>

CLogTestApp theApp;

long CLogTestApp::QvHandleException(CException* e)
{
    m_handledKinds.push_back(e->GetRuntimeClass());
    return CQVAppBase::QvHandleException(e);
}

namespace {

const char* const CHILD_VARIABLE = "QV_LOG_TEST_CHILD";
const DWORD CHILD_TIMEOUT_MS = 60000;

std::map<std::string, ChildRoutine>& Routines()
{
    static std::map<std::string, ChildRoutine> routines;
    return routines;
}

std::string ChildRoutineName()
{
    char name[128] = "";
    ::GetEnvironmentVariableA(CHILD_VARIABLE, name, sizeof(name));
    return name;
}

// A child process started for one routine runs it and ends before any test.
void RunChildRoutine()
{
    std::string child = ChildRoutineName();
    if (!child.empty()) {
        auto found = Routines().find(child);
        ::ExitProcess(found != Routines().end() ? (UINT)found->second() : 0xDEAD);
    }
}

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp, RunChildRoutine));

struct BoxSearch {
    DWORD processId;
    HWND box;
};

BOOL CALLBACK FindChildBox(HWND window, LPARAM parameter)
{
    BoxSearch* search = (BoxSearch*)parameter;
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    char className[32] = "";
    ::GetClassNameA(window, className, sizeof(className));
    if (processId == search->processId && strcmp(className, "#32770") == 0 && ::IsWindowVisible(window)) {
        search->box = window;
        return FALSE;
    }
    return TRUE;
}

std::string WindowText(HWND window)
{
    char text[8192] = "";
    ::SendMessageA(window, WM_GETTEXT, sizeof(text), (LPARAM)text);
    return text;
}

// The environment block of this process with the child's variables added.
std::vector<char> ChildEnvironment(const char* routine, const std::string& extra)
{
    ForgetTestSharding();
    std::vector<char> block;
    char* current = ::GetEnvironmentStringsA();
    for (const char* entry = current; *entry != '\0'; entry += strlen(entry) + 1)
        block.insert(block.end(), entry, entry + strlen(entry) + 1);
    ::FreeEnvironmentStringsA(current);
    std::string own = std::string(CHILD_VARIABLE) + "=" + routine;
    block.insert(block.end(), own.begin(), own.end());
    block.push_back('\0');
    if (!extra.empty()) {
        block.insert(block.end(), extra.begin(), extra.end());
        block.push_back('\0');
    }
    block.push_back('\0');
    return block;
}

} // namespace

void RegisterChildRoutine(const char* name, ChildRoutine routine)
{
    Routines()[name] = routine;
}

std::string ExeDir()
{
    char path[MAX_PATH];
    ::GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string dir(path);
    return dir.substr(0, dir.find_last_of('\\') + 1);
}

std::string ProgramBesideErrorDialog(const std::string& folder)
{
    char exe[MAX_PATH];
    ::GetModuleFileNameA(NULL, exe, MAX_PATH);
    std::string copy = folder + "\\host.exe";
    EXPECT_TRUE(::CopyFileA(exe, copy.c_str(), FALSE));
    EXPECT_TRUE(::CopyFileA((ExeDir() + "qvbasics_fixture\\QvBasics80VC8.dll").c_str(),
                            (folder + "\\QvBasics80VC8.dll").c_str(), FALSE));
    return copy;
}

ChildRun RunChild(const char* routine, const std::string& currentDir, const std::string& environment,
                  const std::string& program)
{
    char exe[MAX_PATH];
    ::GetModuleFileNameA(NULL, exe, MAX_PATH);
    if (!program.empty())
        lstrcpynA(exe, program.c_str(), MAX_PATH);
    // Any existing test: the child runs its routine before the tests start.
    std::string commandLine = std::string("\"") + exe + "\" --gtest_filter=ChildHost.Exists";
    std::vector<char> env = ChildEnvironment(routine, environment);
    STARTUPINFOA startup = {sizeof(startup)};
    PROCESS_INFORMATION process = {};
    ChildRun run;
    if (!::CreateProcessA(exe, &commandLine[0], NULL, NULL, FALSE, 0, env.data(),
                          currentDir.empty() ? NULL : currentDir.c_str(), &startup, &process)) {
        ADD_FAILURE() << "child not started: " << ::GetLastError();
        return run;
    }
    DWORD waited = 0;
    while (::WaitForSingleObject(process.hProcess, 50) == WAIT_TIMEOUT && waited < CHILD_TIMEOUT_MS) {
        waited += 50;
        BoxSearch search = {process.dwProcessId, NULL};
        ::EnumWindows(FindChildBox, (LPARAM)&search);
        if (search.box != NULL && run.boxCaption.empty()) {
            run.boxCaption = WindowText(search.box);
            run.boxText = WindowText(::GetDlgItem(search.box, 0xFFFF));
            ::PostMessageA(search.box, WM_COMMAND, IDOK, 0);
        }
    }
    if (::WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(process.hProcess, 0xDEAD);
        ADD_FAILURE() << "child did not end";
    }
    ::GetExitCodeProcess(process.hProcess, &run.exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return run;
}

TEST(ChildHost, Exists)
{
    EXPECT_EQ(AfxGetApp(), &theApp);
}
