#pragma once
// A fresh directory below the Windows temp folder, removed with its contents on destruction.
#include <string>
#include <vector>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    // Path of a file inside the directory.
    std::string File(const std::string& name) const { return m_path + "\\" + name; }
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;
    // The names of the files and folders in the directory, in file-search order.
    std::vector<std::string> Names() const;

private:
    std::string m_path;
};
