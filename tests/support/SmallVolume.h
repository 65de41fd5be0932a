#pragma once
// A folder that is a volume of its own of a few pages, for what a full disk does to a program:
// a memory file system mounted through the Unix side of Wine. Mounting needs the right to mount
// (root, or a machine that gives it); without it the folder is an ordinary one and Mounted()
// is false. Remove the volume before the folder that holds it.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

// Skips the test when the volume could not be mounted.
#define SKIP_UNLESS_MOUNTED(volume)                                                                   \
    if (!(volume).Mounted())                                                                          \
    GTEST_SKIP() << "no volume of its own can be mounted here (that needs the right to mount)"

class SmallVolume {
public:
    static const DWORD kPage = 4096;

    // Mounts a volume of pages pages on the folder at path, which it makes.
    SmallVolume(const std::string& path, int pages);
    // Unmounts the volume with what it holds.
    ~SmallVolume();
    SmallVolume(const SmallVolume&) = delete;
    SmallVolume& operator=(const SmallVolume&) = delete;

    bool Mounted() const;
    const std::string& Path() const { return m_path; }
    // Fills the volume with files of its own ("fuellung<n>") until no more than pagesLeft
    // pages of it are free.
    void Fill(int pagesLeft);
    // Removes the files Fill made.
    void Empty();

private:
    ULONGLONG Size() const;

    std::string m_path;
    std::string m_unixPath;
    ULONGLONG m_size;
    std::vector<std::string> m_fillings;
};
