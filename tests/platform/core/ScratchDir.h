#pragma once
// A directory of this process alone below the Windows temp folder (its name carries the
// process id, so tests running in parallel never share one), removed with its contents.
#include <windows.h>
#include <shellapi.h>
#include <string>

class ScratchDir
{
public:
    ScratchDir()
    {
        static LONG s_nCounter = 0;
        char base[MAX_PATH] = {};
        GetTempPathA(sizeof(base), base);
        for (;;) {
            m_path = std::string(base) + "qvcore_" + std::to_string(GetCurrentProcessId()) + "_" +
                     std::to_string(InterlockedIncrement(&s_nCounter));
            if (CreateDirectoryA(m_path.c_str(), NULL))
                break;
        }
    }
    ~ScratchDir()
    {
        std::string from = m_path + '\0';
        SHFILEOPSTRUCTA op = {};
        op.wFunc = FO_DELETE;
        op.pFrom = from.c_str();
        op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
        SHFileOperationA(&op);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "\\" + name; }

    void Write(const std::string& name, const std::string& bytes) const
    {
        HANDLE h = CreateFileA(File(name).c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        DWORD written = 0;
        WriteFile(h, bytes.data(), (DWORD)bytes.size(), &written, NULL);
        CloseHandle(h);
    }

    std::string Read(const std::string& name) const
    {
        std::string bytes;
        HANDLE h = CreateFileA(File(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                               OPEN_EXISTING, 0, NULL);
        char buffer[65536];
        DWORD read = 0;
        while (h != INVALID_HANDLE_VALUE && ReadFile(h, buffer, sizeof(buffer), &read, NULL) && read > 0)
            bytes.append(buffer, read);
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
        return bytes;
    }

private:
    std::string m_path;
};
