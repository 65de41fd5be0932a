/*
 * Helpers for profile tests that write and read INI files both through the profile classes and by
 * hand. ParseIni turns raw bytes into a section, key and text map, which FileSections and InFile
 * apply to a file's bytes read from disk. WriteAlone, ReadAlone and SaveWithStepAmid each build a
 * fresh CQvProfile on the path around one text item. SaveInAnotherProcess starts a registered
 * second process that runs SaveWithStepAmid and, through two named manual-reset events, waits
 * inside the save until the test releases it. End must run before the object is gone; the
 * destructor calls it.
 */
#include "ProfileWriters.h"

#include "SecondProcess.h"

#include <gtest/gtest.h>

#include <sstream>

// Lines split on '\n' with a trailing '\r' dropped, so CRLF and LF files parse alike. A line that
// starts with '[' and ends with ']' opens a section, even if it holds '='. Any other line with '='
// splits at the first '=', so "a=b=c" gives key "a" and text "b=c". Keys before any header land
// under the empty section name, lines without '=' are skipped, and a repeated key keeps its last
// text.
IniSections ParseIni(const std::string& bytes)
{
    IniSections sections;
    std::string section;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t equals = line.find('=');
        if (!line.empty() && line[0] == '[' && line.back() == ']')
            section = line.substr(1, line.size() - 2);
        else if (equals != std::string::npos)
            sections[section][line.substr(0, equals)] = line.substr(equals + 1);
    }
    return sections;
}

IniSections FileSections(const std::string& path)
{
    // All three share modes let the bytes be read while other handles write, rename or delete the
    // file; any open failure, a missing file included, yields empty sections.
    HANDLE handle = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  NULL, OPEN_EXISTING, 0, NULL);
    if (handle == INVALID_HANDLE_VALUE)
        return IniSections();
    std::string bytes;
    char block[4096];
    DWORD read = 0;
    // Reads 4096-byte blocks until ReadFile fails or reports zero bytes at the end of the file.
    while (::ReadFile(handle, block, sizeof(block), &read, NULL) && read > 0)
        bytes.append(block, read);
    ::CloseHandle(handle);
    return ParseIni(bytes);
}

std::string InFile(const std::string& path, const std::string& section, const std::string& key)
{
    IniSections sections = FileSections(path);
    // operator[] adds an empty section when it is absent, so a missing section and a missing key
    // both come back as "<missing>".
    auto found = sections[section].find(key);
    return found != sections[section].end() ? found->second : "<missing>";
}

std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    std::string pattern = folder + (!folder.empty() && folder.back() == '\\' ? "*" : "\\*");
    HANDLE search = ::FindFirstFileA(pattern.c_str(), &found);
    // The loop runs only when the search opened and stops when FindNextFileA returns FALSE;
    // entries with the directory attribute, "." and ".." among them, are left out.
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = ::FindNextFileA(search, &found)) {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.push_back(found.cFileName);
    }
    if (search != INVALID_HANDLE_VALUE)
        ::FindClose(search);
    return names;
}

WindowsDirectoryProfile::WindowsDirectoryProfile(const std::string& stem, const std::string& bytes)
{
    char windows[MAX_PATH];
    UINT length = ::GetWindowsDirectoryA(windows, MAX_PATH);
    EXPECT_GT(length, 0u);
    // The process id in the name gives each test process its own file in the shared Windows
    // directory.
    m_bare = stem + std::to_string(::GetCurrentProcessId()) + ".ini";
    m_full = std::string(windows) + "\\" + m_bare;
    // CREATE_ALWAYS replaces a file left under the same name. A failed open or write is only
    // recorded as a test expectation, so the constructor goes on and both names are still set.
    HANDLE file = ::CreateFileA(m_full.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    DWORD written = 0;
    EXPECT_TRUE(file != INVALID_HANDLE_VALUE && ::WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, NULL));
    ::CloseHandle(file);
    // The system's copy of an earlier file of the name in the process is let go.
    ::WritePrivateProfileStringA(NULL, NULL, NULL, m_full.c_str());
}

// Only the file is deleted; the result of DeleteFileA is not checked.
WindowsDirectoryProfile::~WindowsDirectoryProfile()
{
    ::DeleteFileA(m_full.c_str());
}

// The item path is built as INI, section and key joined by backslashes; section Werte and key Zahl
// give INI\Werte\Zahl. The cast to the string base lets callers assign and convert text.
CQvProfileStrBase* ItemOf(CQvProfile& profile, const std::string& section, const std::string& key,
                          const char* defaultValue)
{
    return static_cast<CQvProfileStrBase*>(profile.CreateProfileItem(
        RUNTIME_CLASS(CQvProfileString), ("INI\\" + section + "\\" + key).c_str(), defaultValue, 0));
}

// A null value goes to Delete(0) rather than Save. GetLastError is read right after the call,
// before the second tick reading. took is the elapsed milliseconds, and the unsigned subtraction
// stays right across a GetTickCount wrap.
WriteResult WriteAlone(const std::string& ini, const std::string& section, const std::string& key, const char* value)
{
    CQvProfile profile(ini.c_str());
    CQvProfileStrBase* item = ItemOf(profile, section, key);
    if (value != NULL)
        *item = value;
    DWORD begin = ::GetTickCount();
    int written = value != NULL ? item->Save() : item->Delete(0);
    DWORD error = ::GetLastError();
    return WriteResult{ written, error, ::GetTickCount() - begin };
}

// The item's text is copied into a std::string before the local profile goes out of scope.
std::string ReadAlone(const std::string& ini, const std::string& section, const std::string& key)
{
    CQvProfile profile(ini.c_str());
    CQvProfileStrBase* item = ItemOf(profile, section, key, "<missing>");
    item->Load();
    return std::string((const char*)*item);
}

// The base save runs first and the step after it, so the step sees what the save left, and the
// base result is returned whatever the step does.
int ItemWithStepAmid::Save()
{
    int saved = CQvProfileString::Save();
    m_step();
    return saved;
}

// profile.Save() runs the added item's Save, so the step executes within the whole profile's save.
int SaveWithStepAmid(const std::string& ini, const std::string& key, std::function<void()> step)
{
    CQvProfile profile(ini.c_str());
    // The assignment goes through the CQvProfileStrBase base and gives the item the text
    // "gesichert" under INI\Sicherung\key.
    ItemWithStepAmid* item = new ItemWithStepAmid(("INI\\Sicherung\\" + key).c_str(), step);
    *static_cast<CQvProfileStrBase*>(item) = "gesichert";
    profile.AddProfileItem(item);
    return profile.Save();
}

// A hard link of target is made at umbenennen.tmp in dir, any file at name is moved to a fresh
// weg<n>.tmp, and the link is then moved onto name. The && chain stops at the first failure and
// returns false. s_moves numbers the away files across calls in the process: the second call uses
// weg2.tmp and never meets an earlier one.
bool PutUnderName(const TempDir& dir, const std::string& target, const std::string& name)
{
    static int s_moves = 0;
    std::string link = dir.File("umbenennen.tmp");
    std::string away = dir.File("weg" + std::to_string(++s_moves) + ".tmp");
    bool there = ::GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES;
    return ::CreateHardLinkA(link.c_str(), target.c_str(), NULL) &&
           (!there || ::MoveFileA(name.c_str(), away.c_str())) && ::MoveFileA(link.c_str(), name.c_str());
}

namespace {

// Two minutes bound each wait of the holder: the child's wait for release, the parent's wait for
// the hold and the wait for the child's exit.
const DWORD kSaveHolderWait = 120000;

// The second process of SaveInAnotherProcess: a profile save of its first argument that holds the
// file's lock from its value on, signals the event named by its second argument and keeps the
// file until the event named by its third is set; 0 when the save succeeded.
int HoldingSaver(const std::vector<std::string>& arguments)
{
    // Exit codes besides 0: 2 for a wrong argument count, 3 when either event cannot be opened, 1
    // for a failed save.
    if (arguments.size() != 3)
        return 2;
    // Each event is opened only with the right its use needs: setting the held one, waiting on the
    // release one.
    HANDLE held = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, arguments[1].c_str());
    HANDLE release = ::OpenEventA(SYNCHRONIZE, FALSE, arguments[2].c_str());
    if (held == NULL || release == NULL)
        return 3;
    // The step runs after the item's value is saved: it signals the parent, then blocks until
    // release or the timeout, and a timeout lets the save finish anyway.
    int saved = SaveWithStepAmid(arguments[0], "Halter", [&] {
        ::SetEvent(held);
        ::WaitForSingleObject(release, kSaveHolderWait);
    });
    return saved == 1 ? 0 : 1;
}

// The registration runs when this static is initialized, so the name is known before any test
// starts a second process under it.
const bool s_saveHolderRegistered = RegisterSecondProcess("sicherunghaelt", HoldingSaver);

} // namespace

SaveInAnotherProcess::SaveInAnotherProcess(const std::string& ini)
{
    // The parent's process id in the prefix keeps parallel test processes on distinct event names.
    // Both events are manual-reset and start unset, and the child gets their full names as its
    // second and third arguments.
    std::string prefix = "QvTestSicherungHaelt-" + std::to_string(::GetCurrentProcessId()) + "-";
    m_held = ::CreateEventA(NULL, TRUE, FALSE, (prefix + "gehalten").c_str());
    m_release = ::CreateEventA(NULL, TRUE, FALSE, (prefix + "los").c_str());
    m_process = StartSecondProcess("sicherunghaelt", { ini, prefix + "gehalten", prefix + "los" });
    HANDLE waited[] = { m_held, m_process };
    // The && skips the wait when the start failed, so no null handle is waited on. Only the held
    // event firing first gives WAIT_OBJECT_0; an early exit of the child (index 1) or a timeout
    // leaves Holding false.
    m_holding = m_process != NULL && ::WaitForMultipleObjects(2, waited, FALSE, kSaveHolderWait) == WAIT_OBJECT_0;
}

// End sets release and joins any timer thread before the event handles close, so the timer never
// sets a closed handle.
SaveInAnotherProcess::~SaveInAnotherProcess()
{
    End();
    ::CloseHandle(m_held);
    ::CloseHandle(m_release);
}

// The thread captures this and is joined by End. Call this at most once before End, since
// assigning over a joinable std::thread terminates the program.
void SaveInAnotherProcess::LetGoAfter(DWORD ms)
{
    m_timer = std::thread([this, ms] {
        ::Sleep(ms);
        ::SetEvent(m_release);
    });
}

// Setting release again after a timer set it changes nothing on a manual-reset event. m_process is
// cleared after the wait, so the destructor's second End returns 0 without waiting.
DWORD SaveInAnotherProcess::End()
{
    ::SetEvent(m_release);
    if (m_timer.joinable())
        m_timer.join();
    DWORD code = m_process != NULL ? EndSecondProcess(m_process, kSaveHolderWait) : 0;
    m_process = NULL;
    return code;
}
