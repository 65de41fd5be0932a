#pragma once
// Makes a folder the process's current folder for a scope, and restores the previous one.
#include <windows.h>
#include <string>

class CurrentFolder {
public:
    explicit CurrentFolder(const std::string& folder)
    {
        ::GetCurrentDirectoryA(MAX_PATH, m_previous);
        m_entered = ::SetCurrentDirectoryA(folder.c_str()) != FALSE;
    }
    ~CurrentFolder() { ::SetCurrentDirectoryA(m_previous); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

    bool Entered() const { return m_entered; }

private:
    char m_previous[MAX_PATH] = "";
    bool m_entered = false;
};
