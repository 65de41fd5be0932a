#include "TempDir.h"
#include <windows.h>
#include <string>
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

namespace {

// Removes a folder with everything in it, by wide calls on "\\?\" paths, so that names of any
// length and outside the code page are reached. A directory link is removed itself, never
// entered. (The shell's removal, under Wine, cuts a path over MAX_PATH to an empty one and
// then empties the current directory instead.)
void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileW(search, &found)) {
        std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        std::wstring path = folder + L"\\" + name;
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        bool directory = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        bool link = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        if (directory && !link)
            RemoveTree(path);
        else if (directory)
            RemoveDirectoryW(path.c_str());
        else
            DeleteFileW(path.c_str());
    }
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
    RemoveDirectoryW(folder.c_str());
}

} // namespace

TempDir::~TempDir()
{
    wchar_t wide[MAX_PATH];
    if (m_path.size() < 4 || !MultiByteToWideChar(CP_ACP, 0, m_path.c_str(), -1, wide, MAX_PATH))
        return;
    RemoveTree(std::wstring(L"\\\\?\\") + wide);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const
{
    HANDLE file = CreateFileA(File(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot write " + File(name));
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Reads while others may still hold the file open for writing.
std::string TempDir::Read(const std::string& name) const
{
    std::string bytes;
    HANDLE file = CreateFileA(File(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    char buffer[65536];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

std::vector<std::string> TempDir::Names() const
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(File("*").c_str(), &found);
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found))
        if (lstrcmpA(found.cFileName, ".") != 0 && lstrcmpA(found.cFileName, "..") != 0)
            names.push_back(found.cFileName);
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
    return names;
}
