// Second processes of a test executable: the routine to run and its arguments travel on the
// command line, so nothing of the starter's environment changes and each start is independent.
#include "SecondProcess.h"
#include "TestSharding.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <map>

namespace {

const char kSwitch[] = "/zweitprozess";
const UINT kEndedHere = 0xDEAD;

std::map<std::string, SecondProcessRoutine>& Routines()
{
    static std::map<std::string, SecondProcessRoutine> routines;
    return routines;
}

// The arguments of this process's command line after the program name.
std::vector<std::string> CommandArguments()
{
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int i = 1; words != NULL && i < count; i++) {
        int size = ::WideCharToMultiByte(CP_ACP, 0, words[i], -1, NULL, 0, NULL, NULL);
        std::string text(size > 0 ? size : 1, '\0');
        ::WideCharToMultiByte(CP_ACP, 0, words[i], -1, &text[0], size, NULL, NULL);
        text.resize(text.size() - 1);
        arguments.push_back(text);
    }
    ::LocalFree(words);
    return arguments;
}

// The argument quoted so that the command-line parser gives it back unchanged: backslashes
// before a quote and before the closing quote are doubled, quotes escaped.
std::string Quoted(const std::string& argument)
{
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            backslashes++;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    return quoted + "\"";
}

} // namespace

bool RegisterSecondProcess(const char* name, SecondProcessRoutine routine)
{
    Routines()[name] = routine;
    return true;
}

HANDLE StartSecondProcess(const char* name, const std::vector<std::string>& arguments)
{
    char exe[MAX_PATH];
    ::GetModuleFileNameA(NULL, exe, MAX_PATH);
    std::string commandLine = Quoted(exe) + " " + kSwitch + " " + name;
    for (const std::string& argument : arguments)
        commandLine += " " + Quoted(argument);
    // The second process runs its routine in the host's start, which the test framework runs
    // only when its share of the tests is not empty.
    ForgetTestSharding();
    STARTUPINFOA startup = {sizeof(startup)};
    PROCESS_INFORMATION process = {};
    // Under heavy load Wine may fail to start a process before it runs; a second try starts it.
    for (int attempt = 0; attempt < 3; attempt++) {
        if (::CreateProcessA(exe, &commandLine[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) {
            ::CloseHandle(process.hThread);
            return process.hProcess;
        }
        ::Sleep(200);
    }
    ADD_FAILURE() << "second process not started: " << ::GetLastError();
    return NULL;
}

DWORD EndSecondProcess(HANDLE process, DWORD timeoutMs)
{
    if (::WaitForSingleObject(process, timeoutMs) != WAIT_OBJECT_0) {
        ADD_FAILURE() << "second process did not end within " << timeoutMs << " ms";
        ::TerminateProcess(process, kEndedHere);
        ::WaitForSingleObject(process, timeoutMs);
    }
    DWORD exitCode = kEndedHere;
    ::GetExitCodeProcess(process, &exitCode);
    ::CloseHandle(process);
    return exitCode;
}

void RunSecondProcessIfAsked()
{
    std::vector<std::string> arguments = CommandArguments();
    if (arguments.size() < 2 || arguments[0] != kSwitch)
        return;
    auto found = Routines().find(arguments[1]);
    arguments.erase(arguments.begin(), arguments.begin() + 2);
    ::ExitProcess(found != Routines().end() ? (UINT)found->second(arguments) : kEndedHere);
}
