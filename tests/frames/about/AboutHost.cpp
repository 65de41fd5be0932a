// Test host of the about box.
#include "AboutHost.h"
#include "FrameworkHost.h"

#include <fstream>
#include <sstream>

CAboutTestApp theApp;

namespace {
::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

const char* const kRuntime[] = {"libgcc_s_dw2-1.dll", "libstdc++-6.dll", "libwinpthread-1.dll"};

std::string BinFolder()
{
    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, path, sizeof path);
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\') + 1);
}
} // namespace

void HKLM::Write(const std::string& key, const char* name, const std::string& value)
{
    HKEY hKey = NULL;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL),
              ERROR_SUCCESS);
    ::RegSetValueExA(hKey, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), (DWORD)value.size() + 1);
    ::RegCloseKey(hKey);
}

void HKLM::DeleteTree(const std::string& key)
{
    ::SHDeleteKeyA(HKEY_LOCAL_MACHINE, key.c_str());
}

ProgramRecorder::ProgramRecorder()
{
    ::SetEnvironmentVariableA("QV_RECORD_ARGS", m_log.File("runs.txt").c_str());
}

ProgramRecorder::~ProgramRecorder()
{
    ::SetEnvironmentVariableA("QV_RECORD_ARGS", NULL);
}

std::string ProgramRecorder::Install(const std::string& path) const
{
    std::string folder = path.substr(0, path.rfind('\\') + 1);
    EXPECT_TRUE(::CopyFileA((BinFolder() + "RecordArgs.exe").c_str(), path.c_str(), FALSE)) << path;
    for (const char* dll : kRuntime)
        ::CopyFileA((BinFolder() + dll).c_str(), (folder + dll).c_str(), FALSE);
    return path;
}

std::vector<ProgramRun> ProgramRecorder::WaitForRuns(size_t count, DWORD timeoutMs) const
{
    std::vector<ProgramRun> runs;
    DWORD start = ::GetTickCount();
    do {
        runs.clear();
        std::istringstream lines(m_log.Read("runs.txt"));
        std::string line;
        while (std::getline(lines, line)) {
            size_t tab = line.find('\t');
            if (tab != std::string::npos)
                runs.push_back({line.substr(0, tab), line.substr(tab + 1)});
        }
        if (runs.size() >= count)
            break;
        ::Sleep(50);
    } while (::GetTickCount() - start < timeoutMs);
    return runs;
}

std::string FolderWithBlanks(const TempDir& dir, const std::string& name)
{
    std::string folder = dir.File(name);
    ::CreateDirectoryA(folder.c_str(), NULL);
    return folder;
}

std::string LibraryText(UINT id)
{
    CString text;
    text.LoadString(id);
    return (const char*)text;
}
