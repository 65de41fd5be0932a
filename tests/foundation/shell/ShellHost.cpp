// Test host of the folder choosers and the mobile mode.
#include "ShellHost.h"

#include <gtest/gtest.h>
#include "FrameworkHost.h"
#include <fstream>
#include <sstream>

CShellTestApp theApp;

namespace {

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp, [] { ::CoInitialize(NULL); }));

} // namespace

std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "<missing>";
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string IniValue(const std::string& file, const std::string& section, const std::string& key)
{
    char buffer[512];
    ::GetPrivateProfileStringA(section.c_str(), key.c_str(), "<missing>", buffer, sizeof(buffer), file.c_str());
    return buffer;
}

bool IsDirectory(const std::string& path)
{
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
