#pragma once
// Test host of the about box: an application object on the application base, HKLM values
// written and removed by the tests, and the recording program (ProgramRecorder) placed where the
// code under test is told to find its programs.
#include "framework.h"
#include "foundation/app/QVAPPBAS.h"
#include "DialogDriver.h"
#include "ProgramRecorder.h"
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

// A folder with blanks in its name inside dir, created.
std::string FolderWithBlanks(const TempDir& dir, const std::string& name);
// A library string.
std::string LibraryText(UINT id);
