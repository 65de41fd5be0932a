#pragma once
// A disk that fails at a chosen call: while the object lives, the file calls of the given modules
// (to create or open a file, make a temporary one or a folder, write, flush, cut, copy, move,
// replace or delete) are counted, and the n-th of them, or every one from the n-th on, fails
// before the system sees it: a write as on a full disk (ERROR_DISK_FULL), any other as refused
// (ERROR_ACCESS_DENIED). The modules' imports of these functions point at the counter meanwhile.
// One object at a time.
#include <windows.h>
#include <string>
#include <vector>

class FileCallFaults {
public:
    // The payment module and the libraries it writes its files through, by default.
    explicit FileCallFaults(const std::vector<std::string>& modules = {"Framework.dll", "QvTool.dll",
                                                                        "Remitto.dll"});
    ~FileCallFaults();
    FileCallFaults(const FileCallFaults&) = delete;
    FileCallFaults& operator=(const FileCallFaults&) = delete;

    // The n-th call from now fails (every one from it on with fromThenOn); 0: none fails. With a
    // function named, only its calls count ("WriteFile": the disk is full from the n-th write on).
    void FailAt(long n, bool fromThenOn, const char* only = nullptr);
    // The calls counted since FailAt (of the function named there), and those that failed.
    long Calls() const;
    long Failed() const;
    // The first failed call: the function and its file ("WriteFile", "MoveFileExA C:\x -> C:\y").
    std::string FirstFailed() const;

private:
    std::vector<std::pair<void**, void*>> m_slots;
};
