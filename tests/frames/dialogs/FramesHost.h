#pragma once
// The test host of the dialog frames and small registry helpers.
#include "framework.h"
#include <gtest/gtest.h>

class CFramesTestApp : public CWinApp {};
extern CFramesTestApp theApp;

// Processes the thread's pending messages.
void PumpMessages();
void DeleteTestKey(const char* keyPath);
bool ReadTestDword(const char* keyPath, const char* valueName, DWORD& value);
