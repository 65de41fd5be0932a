// Copies of RecordArgs and the runs they recorded.
#include "ProgramRecorder.h"

#include <sstream>

namespace {

const char* const kRuntime[] = {"libgcc_s_dw2-1.dll", "libstdc++-6.dll", "libwinpthread-1.dll"};

std::string BinFolder()
{
    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, path, sizeof path);
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\') + 1);
}

} // namespace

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
    if (!::CopyFileA((BinFolder() + "RecordArgs.exe").c_str(), path.c_str(), FALSE))
        return std::string();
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
