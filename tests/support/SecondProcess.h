#pragma once
// A second process of the running test executable, for tests of what two processes do at once
// (two writers of one file, two payers of one database). Started with the arguments
// "/zweitprozess <routine> <argument>...", the executable runs the routine registered under
// that name once its host stands (FrameworkHostEnvironment) and ends with the routine's result,
// before any test runs.
#include <windows.h>
#include <string>
#include <vector>

typedef int (*SecondProcessRoutine)(const std::vector<std::string>& arguments);

// Registers a routine; returns true, so that a file can register it with a static value:
//     const bool s_registered = RegisterSecondProcess("name", Routine);
bool RegisterSecondProcess(const char* name, SecondProcessRoutine routine);

// Starts the routine with the arguments in a second process; the handle of the process, or
// NULL (with a test failure) when it did not start. The caller ends it with EndSecondProcess.
HANDLE StartSecondProcess(const char* name, const std::vector<std::string>& arguments);

// Waits up to timeoutMs for the process to end (and ends it, with a test failure, when it has
// not) and closes its handle; its exit code (0xDEAD for a process ended here).
DWORD EndSecondProcess(HANDLE process, DWORD timeoutMs);

// In a process started by StartSecondProcess: runs its routine and ends the process; elsewhere
// it returns at once.
void RunSecondProcessIfAsked();
