#pragma once
// Gives the process's calls another folder of temporary files (TMP and TEMP) for a scope, and
// restores the previous one. A program the process starts meanwhile inherits the folder.
#include <windows.h>
#include <string>

class TemporaryFilesIn {
public:
    explicit TemporaryFilesIn(const std::string& folder)
    {
        for (int i = 0; i < 2; i++) {
            ::GetEnvironmentVariableA(kNames[i], m_before[i], MAX_PATH);
            ::SetEnvironmentVariableA(kNames[i], folder.c_str());
        }
    }
    ~TemporaryFilesIn()
    {
        for (int i = 0; i < 2; i++)
            ::SetEnvironmentVariableA(kNames[i], m_before[i][0] != '\0' ? m_before[i] : NULL);
    }
    TemporaryFilesIn(const TemporaryFilesIn&) = delete;
    TemporaryFilesIn& operator=(const TemporaryFilesIn&) = delete;

private:
    static constexpr const char* kNames[2] = { "TMP", "TEMP" };
    char m_before[2][MAX_PATH] = {};
};
