#pragma once
// Writers of INI profiles for the tests of profiles shared between threads, processes and names:
// single writes and saves with a step of the test amid them, another program's renames, and the
// file's bytes read without the system's INI reader (which keeps a copy of the file in the
// process).
#include "TempDir.h"
#include "foundation/profile/QvProfile.h"

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

typedef std::map<std::string, std::map<std::string, std::string>> IniSections;

// The sections and keys of INI bytes.
IniSections ParseIni(const std::string& bytes);
// The sections and keys of the file at path as its bytes hold them.
IniSections FileSections(const std::string& path);
// The key's text in the file's bytes; "<missing>" when it has none.
std::string InFile(const std::string& path, const std::string& section, const std::string& key);

// The names of the files (not the folders) in the folder, in file-search order.
std::vector<std::string> FilesIn(const std::string& folder);

// What one write of one value came to.
struct WriteResult {
    int written;
    DWORD error;
    DWORD took;
};

// One text item of profile.
CQvProfileStrBase* ItemOf(CQvProfile& profile, const std::string& section, const std::string& key,
                          const char* defaultValue = NULL);
// One value written alone (not as a profile's save) to ini; a null value removes the key.
WriteResult WriteAlone(const std::string& ini, const std::string& section, const std::string& key, const char* value);
// One value read alone from ini; "<missing>" when it has none.
std::string ReadAlone(const std::string& ini, const std::string& section, const std::string& key);

// A profile of the Windows directory, named by its full path and by its bare name (stem, the
// process's id and ".ini"), holding bytes; the file is removed with the object.
class WindowsDirectoryProfile {
public:
    WindowsDirectoryProfile(const std::string& stem, const std::string& bytes);
    ~WindowsDirectoryProfile();
    WindowsDirectoryProfile(const WindowsDirectoryProfile&) = delete;
    WindowsDirectoryProfile& operator=(const WindowsDirectoryProfile&) = delete;
    const std::string& Full() const { return m_full; }
    const std::string& Bare() const { return m_bare; }

private:
    std::string m_full;
    std::string m_bare;
};

// A text item whose save runs a step of the test after its own value went into the profile's
// save (which then holds the file's lock).
class ItemWithStepAmid : public CQvProfileString {
public:
    ItemWithStepAmid(const char* path, std::function<void()> step) : CQvProfileString(path), m_step(step) {}
    int Save() override;

private:
    std::function<void()> m_step;
};

// A save of a profile of one value ("Sicherung", key: "gesichert") on ini that runs step amid
// it; the save's result.
int SaveWithStepAmid(const std::string& ini, const std::string& key, std::function<void()> step);

// Puts the file at target under name, as a program restoring a profile does: the file under the
// name is renamed away (the system refuses to rename another file over an open one) and a new
// name of target is renamed to the name. Both files keep names of their own.
bool PutUnderName(const TempDir& dir, const std::string& target, const std::string& name);

// A profile save in another process that holds the file at ini (its lock from its value on)
// from its start until it is let go.
class SaveInAnotherProcess {
public:
    explicit SaveInAnotherProcess(const std::string& ini);
    ~SaveInAnotherProcess();
    SaveInAnotherProcess(const SaveInAnotherProcess&) = delete;
    SaveInAnotherProcess& operator=(const SaveInAnotherProcess&) = delete;
    bool Holding() const { return m_holding; }
    // Lets the save go after ms, in a thread of its own.
    void LetGoAfter(DWORD ms);
    // Lets the save go and waits for the process; its exit code (0 when its save succeeded).
    DWORD End();

private:
    HANDLE m_held;
    HANDLE m_release;
    HANDLE m_process = NULL;
    bool m_holding = false;
    std::thread m_timer;
};
