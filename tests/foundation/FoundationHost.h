#pragma once
// The test host: its application object derives from CQVAppBase, as a host's must, and the
// executable carries the resources a host supplies (title 0xE000, strings 11170-11175,
// bitmap "QORPALETTE", a version resource 11.0.0.28).
#include "framework.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "foundation/app/QVAPPBAS.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class CTestHostApp : public CQVAppBase {
public:
    // Routes the profile back to the framework's INI functions with the given file.
    void UseIniProfile(const std::string& iniFile);
};

extern CTestHostApp theApp;

// Registry access for checks, independent of the code under test.
namespace Reg {
bool Read(HKEY root, const std::string& key, const std::string& value, std::string* data, DWORD* type = nullptr);
std::string Text(HKEY root, const std::string& key, const std::string& value);
bool Exists(HKEY root, const std::string& key, const std::string& value);
void WriteText(HKEY root, const std::string& key, const std::string& value, const std::string& text);
void WriteBytes(HKEY root, const std::string& key, const std::string& value, const void* data, DWORD size,
                DWORD type = REG_BINARY);
void DeleteTree(HKEY root, const std::string& key);
}

// A profile name unique to the running test and process.
std::string UniqueProfileName();

// A test with a profile of its own: a name no other test uses, its key below
// "Software\Quorvel" in the user's and the machine's tree (both deleted after the test), and an
// INI file of the given name in a scratch folder, which the application base uses from the start.
class OwnProfileTest : public ::testing::Test {
protected:
    explicit OwnProfileTest(const char* iniName) : m_ini(m_dir.File(iniName)) {}
    void SetUp() override;
    void TearDown() override;

    TempDir m_dir;
    std::string m_ini;
    std::string m_name;
    std::string m_base;
};

// INI value read with the system's private-profile function.
std::string IniText(const std::string& file, const std::string& section, const std::string& key);

// The boxes a catcher saw, each once: a box that another test process deactivates and
// reactivates before it closes reaches the catcher twice in a row.
std::vector<CaughtBox> ShownBoxes(const MessageBoxCatcher& catcher);
