#include "TempDir.h"
#include <windows.h>
#include <shellapi.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir()
{
    char base[MAX_PATH] = {};
    GetTempPathA(sizeof base, base);
    // Creating the directory is the claim: a name another process took fails here.
    static unsigned s_counter = 0;
    for (;;) {
        char name[MAX_PATH];
        wsprintfA(name, "%sqvt%lx_%x", base, GetCurrentProcessId(), s_counter++);
        if (CreateDirectoryA(name, nullptr)) {
            m_path = name;
            return;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error(std::string("cannot create a directory in ") + base);
    }
}

TempDir::~TempDir()
{
    std::string from = m_path;
    from.push_back('\0');
    SHFILEOPSTRUCTA op = {};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationA(&op);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const
{
    std::ofstream(File(name), std::ios::binary) << bytes;
}

std::string TempDir::Read(const std::string& name) const
{
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
