// The INI profile as a file among others: a file with two names (a hard link, as two
// installations share one settings file), what the file carries beside its bytes, and the
// reason the system gives when it refuses a save, with the file held by another program.
#include <gtest/gtest.h>

#include "CurrentFolder.h"
#include "FoundationHost.h"
#include "ProfileWriters.h"
#include "SecondProcess.h"
#include "SmallVolume.h"
#include "TempDir.h"
#include "TemporaryFilesIn.h"
#include "foundation/profile/QvProfile.h"
#include "foundation/profile/QvProfileStore.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char kFibuSettings[] = "[Drucker]\r\nName=Buchungsdrucker\r\n";
const DWORD kHolderWait = 60000;

// The file's links, index and attributes, as the system tells them.
BY_HANDLE_FILE_INFORMATION FileFacts(const std::string& path)
{
    BY_HANDLE_FILE_INFORMATION info = {};
    HANDLE file = ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                                OPEN_EXISTING, 0, NULL);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << path;
    if (file != INVALID_HANDLE_VALUE) {
        EXPECT_TRUE(::GetFileInformationByHandle(file, &info));
        ::CloseHandle(file);
    }
    return info;
}

bool HoldsLine(const std::string& bytes, const std::string& line)
{
    return ("\r\n" + bytes).find("\r\n" + line + "\r\n") != std::string::npos;
}

} // namespace

// A save through either name of a profile with two names reaches both, and the file keeps its
// two names: the application base's calls through the other name read what was saved.
TEST(ProfileFile, EveryNameOfAProfileWithTwoNamesSeesEverySave)
{
    TempDir dir;
    dir.Write("fibu.ini", kFibuSettings);
    const std::string first = dir.File("fibu.ini");
    const std::string second = dir.File("fibu-arbeitsplatz2.ini");
    ASSERT_TRUE(::CreateHardLinkA(second.c_str(), first.c_str(), NULL));
    struct Step {
        const std::string& writer;
        const std::string& reader;
        const char* value;
    };
    const Step steps[] = {
        { first, second, "Januar" }, { second, first, "Februar" }, { first, second, NULL }, { second, first, "M\xe4rz" },
    };
    for (const Step& step : steps) {
        const std::string shown = step.value ? step.value : "<entfernt>";
        theApp.UseIniProfile(step.writer);
        EXPECT_NE(theApp.WriteProfileStringA("Buchung", "Periode", step.value, QV_STORE_USER), 0) << shown;
        const std::string bytes = dir.Read("fibu.ini");
        EXPECT_EQ(dir.Read("fibu-arbeitsplatz2.ini"), bytes) << shown;
        EXPECT_EQ(HoldsLine(bytes, std::string("Periode=") + (step.value ? step.value : "")), step.value != NULL)
            << shown;
        EXPECT_TRUE(HoldsLine(bytes, "Name=Buchungsdrucker")) << shown;
        EXPECT_EQ(FileFacts(first).nNumberOfLinks, 2u) << shown;
        theApp.UseIniProfile(step.reader);
        EXPECT_STREQ(theApp.GetProfileStringA("Buchung", "Periode", "<entfernt>", QV_STORE_USER), shown.c_str());
    }
}

// The saved profile is the file it was: its attributes and its index on the volume stay. (Its
// security, owner and time of creation stay with the file the same way; Wine keeps no security
// of a file's own and reports a time of creation that moves with each change, so it cannot show
// them.)
TEST(ProfileFile, ASavedProfileKeepsWhatTheFileCarriesBesideItsBytes)
{
    const DWORD attributeSets[] = { FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM,
                                    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_ARCHIVE };
    for (DWORD attributes : attributeSets) {
        TempDir dir;
        dir.Write("fibu.ini", kFibuSettings);
        const std::string ini = dir.File("fibu.ini");
        ASSERT_TRUE(::SetFileAttributesA(ini.c_str(), attributes));
        const BY_HANDLE_FILE_INFORMATION before = FileFacts(ini);
        theApp.UseIniProfile(ini);
        for (const char* value : { "Januar", "Februar" }) {
            EXPECT_NE(theApp.WriteProfileStringA("Buchung", "Periode", value, QV_STORE_USER), 0) << attributes;
            const BY_HANDLE_FILE_INFORMATION after = FileFacts(ini);
            EXPECT_EQ(after.dwFileAttributes, before.dwFileAttributes) << attributes;
            EXPECT_EQ(after.nFileIndexLow, before.nFileIndexLow) << attributes << " " << value;
            EXPECT_EQ(after.nFileIndexHigh, before.nFileIndexHigh) << attributes;
            EXPECT_TRUE(HoldsLine(dir.Read("fibu.ini"), std::string("Periode=") + value)) << attributes;
            EXPECT_EQ(dir.Names(), std::vector<std::string>{ "fibu.ini" }) << attributes;
        }
    }
}

namespace {

// The second process: holds the file named by its first argument open with the access and the
// sharing its second and third arguments give, signals the event named by its fourth argument
// and keeps the file until the event named by its fifth is set.
int FileHolder(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 5)
        return -1;
    HANDLE file = ::CreateFileA(arguments[0].c_str(), (DWORD)std::stoul(arguments[1]), (DWORD)std::stoul(arguments[2]),
                                NULL, OPEN_EXISTING, 0, NULL);
    HANDLE held = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, arguments[3].c_str());
    HANDLE done = ::OpenEventA(SYNCHRONIZE, FALSE, arguments[4].c_str());
    if (file == INVALID_HANDLE_VALUE || held == NULL || done == NULL)
        return -2;
    ::SetEvent(held);
    ::WaitForSingleObject(done, kHolderWait);
    ::CloseHandle(file);
    return 0;
}

const bool s_holderRegistered = RegisterSecondProcess("dateihalter", FileHolder);

// Another program that holds a file open with the given access and sharing while it lives.
class FileHeldByAnotherProgram {
public:
    FileHeldByAnotherProgram(const std::string& path, DWORD access, DWORD sharing)
    {
        std::string prefix = "QvTestDateihalter-" + std::to_string(::GetCurrentProcessId()) + "-";
        m_held = ::CreateEventA(NULL, TRUE, FALSE, (prefix + "gehalten").c_str());
        m_done = ::CreateEventA(NULL, TRUE, FALSE, (prefix + "fertig").c_str());
        m_process = StartSecondProcess("dateihalter", { path, std::to_string(access), std::to_string(sharing),
                                                        prefix + "gehalten", prefix + "fertig" });
        HANDLE waited[] = { m_held, m_process };
        m_holding = m_process != NULL &&
                    ::WaitForMultipleObjects(2, waited, FALSE, kHolderWait) == WAIT_OBJECT_0;
    }
    ~FileHeldByAnotherProgram()
    {
        ::SetEvent(m_done);
        if (m_process != NULL) {
            EXPECT_EQ(EndSecondProcess(m_process, kHolderWait), 0u) << "the holder could not hold the file";
        }
        ::CloseHandle(m_held);
        ::CloseHandle(m_done);
    }
    bool Holding() const { return m_holding; }

private:
    HANDLE m_held;
    HANDLE m_done;
    HANDLE m_process = NULL;
    bool m_holding = false;
};

struct SaveResult {
    int result;
    DWORD error;
};

SaveResult SaveThroughTheProfile(const std::string& ini)
{
    theApp.UseIniProfile(ini);
    ::SetLastError(0);
    int result = theApp.WriteProfileStringA("Buchung", "Periode", "Januar", QV_STORE_USER);
    return { result, ::GetLastError() };
}

SaveResult SaveThroughTheSystem(const std::string& ini)
{
    ::SetLastError(0);
    ::WritePrivateProfileStringA(NULL, NULL, NULL, ini.c_str());
    int result = ::WritePrivateProfileStringA("Buchung", "Periode", "Januar", ini.c_str());
    return { result, ::GetLastError() };
}

} // namespace

// A file that another program holds open: where it shares writing, the save reaches the file;
// else the save is refused, the file stays as it was and the reason is the one the system's INI
// writer gives.
TEST(ProfileFile, AFileHeldByAnotherProgramIsSavedOrRefusedWithTheSystemsReason)
{
    struct Case {
        const char* name;
        DWORD access;
        DWORD sharing;
        bool saved;
    };
    const DWORD readWrite = GENERIC_READ | GENERIC_WRITE;
    const Case cases[] = {
        { "reading, sharing reading", GENERIC_READ, FILE_SHARE_READ, false },
        { "writing, sharing reading", readWrite, FILE_SHARE_READ, false },
        { "writing, sharing reading and removal", readWrite, FILE_SHARE_READ | FILE_SHARE_DELETE, false },
        { "writing, sharing nothing", readWrite, 0, false },
        { "reading, sharing reading and writing", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, true },
        { "writing, sharing everything", readWrite, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true },
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.Write("fibu.ini", kFibuSettings);
        const std::string ini = dir.File("fibu.ini");
        FileHeldByAnotherProgram holder(ini, c.access, c.sharing);
        ASSERT_TRUE(holder.Holding()) << c.name;
        SaveResult profile = SaveThroughTheProfile(ini);
        EXPECT_EQ(profile.result != 0, c.saved) << c.name;
        EXPECT_EQ(dir.Names(), std::vector<std::string>{ "fibu.ini" }) << c.name;
        if (c.saved) {
            EXPECT_TRUE(HoldsLine(dir.Read("fibu.ini"), "Periode=Januar")) << c.name;
            continue;
        }
        if (c.sharing & FILE_SHARE_READ) {
            EXPECT_EQ(dir.Read("fibu.ini"), kFibuSettings) << c.name;
        }
        SaveResult system = SaveThroughTheSystem(ini);
        EXPECT_EQ(system.result, 0) << c.name;
        EXPECT_NE(profile.error, 0u) << c.name;
        EXPECT_EQ(profile.error, system.error) << c.name;
    }
}

// A profile that cannot be a file (a folder of that name, a missing folder) is refused with
// the system's reason.
TEST(ProfileFile, AProfileThatCannotBeWrittenIsRefusedWithTheSystemsReason)
{
    TempDir dir;
    ASSERT_TRUE(::CreateDirectoryA(dir.File("ordner.ini").c_str(), NULL));
    for (const std::string& ini : { dir.File("ordner.ini"), dir.File("fehlt\\fibu.ini") }) {
        SaveResult profile = SaveThroughTheProfile(ini);
        SaveResult system = SaveThroughTheSystem(ini);
        EXPECT_EQ(profile.result, 0) << ini;
        EXPECT_EQ(system.result, 0) << ini;
        EXPECT_NE(profile.error, 0u) << ini;
        EXPECT_EQ(profile.error, system.error) << ini;
    }
    EXPECT_EQ(dir.Names(), std::vector<std::string>{ "ordner.ini" });
}

// A read-only profile is refused with ERROR_ACCESS_DENIED, as Windows refuses to write it, also
// where the system would let the user write it (Wine lets root write read-only files): a single
// write, a removal, a profile's save and a list each answer 0, and the file keeps its bytes and
// its attribute.
TEST(ProfileFile, AReadOnlyProfileIsRefusedAndKeepsItsBytesAndItsAttribute)
{
    TempDir dir;
    dir.Write("fibu.ini", std::string(kFibuSettings) + "[Liste]\r\nE1=alt\r\n");
    const std::string ini = dir.File("fibu.ini");
    ASSERT_TRUE(::SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_READONLY));
    theApp.UseIniProfile(ini);
    HWND list = ::CreateWindowExA(0, "LISTBOX", "", WS_POPUP | LBS_HASSTRINGS, 0, 0, 100, 100, NULL, NULL,
                                  ::GetModuleHandleA(NULL), NULL);
    ::SendMessageA(list, LB_ADDSTRING, 0, (LPARAM) "neu");
    CWnd box;
    box.Attach(list);
    CQvProfile profile(ini.c_str());
    *ItemOf(profile, "Buchung", "Periode") = "Januar";
    struct Write {
        const char* shown;
        std::function<int()> write;
    };
    const Write writes[] = {
        { "a single write", [] { return theApp.WriteProfileStringA("Buchung", "Periode", "Januar", QV_STORE_USER); } },
        { "a removal", [] { return theApp.WriteProfileString("Drucker", "Name", NULL); } },
        { "a profile's save", [&] { return profile.Save(); } },
        { "a list", [&] { return theApp.WriteProfileList("Liste", "E", &box, 0, -1, QV_STORE_USER); } },
    };
    for (const Write& write : writes) {
        ::SetLastError(0);
        EXPECT_EQ(write.write(), 0) << write.shown;
        EXPECT_EQ(::GetLastError(), (DWORD)ERROR_ACCESS_DENIED) << write.shown;
        EXPECT_EQ(dir.Read("fibu.ini"), std::string(kFibuSettings) + "[Liste]\r\nE1=alt\r\n") << write.shown;
        EXPECT_NE(::GetFileAttributesA(ini.c_str()) & FILE_ATTRIBUTE_READONLY, 0u) << write.shown;
    }
    box.Detach();
    ::DestroyWindow(list);
    ::SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A profile's save brings all its INI items into the file together, keeping the settings it
// has no items for; a save the system refuses leaves the file as it was and gives the reason.
TEST(ProfileFile, AProfileSavesItsIniItemsTogetherOrGivesTheReason)
{
    TempDir dir;
    dir.Write("fibu.ini", kFibuSettings);
    const std::string ini = dir.File("fibu.ini");
    CQvProfile profile(ini.c_str());
    const char* const paths[] = { "INI\\Buchung\\Periode", "INI\\Buchung\\Jahr", "INI\\Ansicht\\Zoom",
                                  "INI\\Ansicht\\Spalten" };
    for (const char* path : paths)
        ASSERT_NE(profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), path, NULL, 0), nullptr) << path;
    for (const char* round : { "1", "2" }) {
        for (const char* path : paths)
            *static_cast<CQvProfileStrBase*>(profile.GetProfileItem(path)) = (std::string(path + 4) + round).c_str();
        EXPECT_EQ(profile.Save(), 1) << round;
        const std::string bytes = dir.Read("fibu.ini");
        for (const char* path : paths) {
            std::string key = std::string(path).substr(std::string(path).rfind('\\') + 1);
            EXPECT_TRUE(HoldsLine(bytes, key + "=" + (path + 4) + round)) << path << " " << round;
        }
        EXPECT_TRUE(HoldsLine(bytes, "Name=Buchungsdrucker")) << round;
        EXPECT_EQ(dir.Names(), std::vector<std::string>{ "fibu.ini" }) << round;
    }
    const std::string saved = dir.Read("fibu.ini");
    FileHeldByAnotherProgram holder(ini, GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(holder.Holding());
    *static_cast<CQvProfileStrBase*>(profile.GetProfileItem(paths[0])) = "abgelehnt";
    ::SetLastError(0);
    EXPECT_EQ(profile.Save(), 0);
    DWORD error = ::GetLastError();
    EXPECT_EQ(error, SaveThroughTheSystem(ini).error);
    EXPECT_NE(error, 0u);
    EXPECT_EQ(dir.Read("fibu.ini"), saved);
}

// A file beside a profile that is not there yet (such as a scratch copy that a process killed
// amid a save of an earlier version left there) is never taken for the profile: the profile
// made anew holds only what was saved, and the other file stays as it was.
TEST(ProfileFile, AScratchCopyLeftBehindIsNeverTakenForTheProfile)
{
    TempDir dir;
    const std::string leftBehind = "[Alt]\r\nGeheim=Altlast\r\n";
    dir.Write("fibu.ini.qvneu", leftBehind);
    const std::string ini = dir.File("fibu.ini");
    EXPECT_EQ(SaveThroughTheProfile(ini).result, 1);
    const std::string bytes = dir.Read("fibu.ini");
    EXPECT_TRUE(HoldsLine(bytes, "Periode=Januar"));
    EXPECT_FALSE(HoldsLine(bytes, "Geheim=Altlast")) << bytes;
    EXPECT_STREQ(theApp.GetProfileStringA("Alt", "Geheim", "<fehlt>", QV_STORE_USER), "<fehlt>");
    EXPECT_EQ(dir.Read("fibu.ini.qvneu"), leftBehind);
}

namespace {

// The second process: saves the value of its second argument to the profile of its first and
// gives the file its time of change back, as a file system whose clock did not move on since
// the last change (a network share, a memory stick) shows it. A profile that is not there yet
// is made by the save.
int SaverOnACoarseClock(const std::vector<std::string>& arguments)
{
    if (arguments.size() < 2)
        return -1;
    HANDLE file = ::CreateFileA(arguments[0].c_str(), FILE_WRITE_ATTRIBUTES | GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, OPEN_EXISTING, 0, NULL);
    FILETIME changed;
    if (file != INVALID_HANDLE_VALUE && !::GetFileTime(file, NULL, NULL, &changed))
        return -2;
    theApp.UseIniProfile(arguments[0]);
    // A third argument saves through the framework's call.
    int saved = arguments.size() > 2 ? theApp.WriteProfileString("Buchung", "Periode", arguments[1].c_str())
                                     : theApp.WriteProfileStringA("Buchung", "Periode", arguments[1].c_str(), QV_STORE_USER);
    if (file == INVALID_HANDLE_VALUE)
        return saved ? 0 : -3;
    bool reset = ::SetFileTime(file, NULL, NULL, &changed) != FALSE;
    ::CloseHandle(file);
    return saved && reset ? 0 : -3;
}

const bool s_coarseRegistered = RegisterSecondProcess("grobeuhr", SaverOnACoarseClock);

// Gives the file a time of change days ago, as a file system with a clock of its own shows it.
// (The system's INI reader reads a file changed within the last seconds again, whatever its
// copy: the time of an older change is what it relies on.)
void DateBack(const std::string& path, int days)
{
    HANDLE file = ::CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER time;
    time.LowPart = now.dwLowDateTime;
    time.HighPart = now.dwHighDateTime;
    time.QuadPart -= days * 864000000000ULL;
    FILETIME changed = { time.LowPart, time.HighPart };
    EXPECT_TRUE(::SetFileTime(file, NULL, NULL, &changed)) << path;
    ::CloseHandle(file);
}

} // namespace

// A save of another process reaches this process's next read, also where the file's time of
// change stayed as it was: the count of changes tells that the file changed. The framework's
// calls (without a store) read and save as the application base's calls do.
TEST(ProfileFile, AReadSeesAnotherProcesssSaveWhenTheFilesTimeStayed)
{
    TempDir dir;
    dir.Write("fibu.ini", "[Buchung]\r\nPeriode=Januar\r\n");
    const std::string ini = dir.File("fibu.ini");
    DateBack(ini, 2);
    theApp.UseIniProfile(ini);
    EXPECT_STREQ(theApp.GetProfileString("Buchung", "Periode", ""), "Januar");
    EXPECT_STREQ(theApp.GetProfileStringA("Buchung", "Periode", "", QV_STORE_USER), "Januar");
    struct Save {
        const char* value;
        bool framework;
    };
    for (const Save& save : { Save{ "Februar", false }, Save{ "M\xe4rz", true }, Save{ "April", false } }) {
        std::vector<std::string> arguments = { ini, save.value };
        if (save.framework)
            arguments.push_back("framework");
        HANDLE saver = StartSecondProcess("grobeuhr", arguments);
        ASSERT_NE(saver, (HANDLE)NULL);
        ASSERT_EQ(EndSecondProcess(saver, kHolderWait), 0u) << save.value;
        ASSERT_TRUE(HoldsLine(dir.Read("fibu.ini"), std::string("Periode=") + save.value)) << save.value;
        EXPECT_STREQ(theApp.GetProfileString("Buchung", "Periode", ""), save.value) << "the framework's call";
        EXPECT_STREQ(theApp.GetProfileStringA("Buchung", "Periode", "", QV_STORE_USER), save.value);
    }
}

namespace {

// Saves the value in a second process (SaverOnACoarseClock) and checks that the file holds it.
void SaveInASecondProcess(const std::string& ini, const std::string& value)
{
    HANDLE saver = StartSecondProcess("grobeuhr", { ini, value });
    ASSERT_NE(saver, (HANDLE)NULL);
    ASSERT_EQ(EndSecondProcess(saver, kHolderWait), 0u) << value;
}

// The name of path through Wine's drive of the whole Unix tree (Z:), another name of the same
// file; empty where the system has no such drive.
std::string ThroughTheRootDrive(const std::string& path)
{
    typedef char*(CDECL * UnixNameOf)(LPCWSTR);
    UnixNameOf unixName = (UnixNameOf)::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
    WCHAR wide[MAX_PATH];
    if (unixName == NULL || !::MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH))
        return std::string();
    char* name = unixName(wide);
    std::string dosName = name != NULL ? "Z:" + std::string(name) : std::string();
    ::HeapFree(::GetProcessHeap(), 0, name);
    for (char& c : dosName)
        c = c == '/' ? '\\' : c;
    return dosName;
}

// The short (8.3) name of path, where it has another.
std::string ThroughTheShortName(const std::string& path)
{
    char shortName[MAX_PATH];
    DWORD length = ::GetShortPathNameA(path.c_str(), shortName, MAX_PATH);
    return length > 0 && length < MAX_PATH && path != shortName ? std::string(shortName) : std::string();
}

} // namespace

// A process that only reads sees every save after the profile was made anew under its name:
// renamed over by another program (an editor, a restore) or renamed aside and made anew by
// another process's save, where the reader names the profile as the saver does or otherwise.
TEST(ProfileFile, AReadSeesEverySaveAfterTheProfileWasMadeAnew)
{
    struct Case {
        const char* name;
        bool renamedOver;
        std::string (*spelling)(const std::string&);
    };
    const Case cases[] = {
        { "renamed over", true, nullptr },
        { "renamed aside and made anew by a save", false, nullptr },
        { "renamed over, read through the short name", true, ThroughTheShortName },
        { "renamed over, read through the root drive", true, ThroughTheRootDrive },
    };
    const std::string folder = "Gemeinsame Einstellungen\\";
    const std::string name = folder + "Finanzbuchhaltung.ini";
    for (const Case& c : cases) {
        TempDir dir;
        ASSERT_TRUE(::CreateDirectoryA(dir.File(folder).c_str(), NULL));
        dir.Write(name, "[Buchung]\r\nPeriode=Januar\r\n");
        const std::string ini = dir.File(name);
        DateBack(ini, 2);
        const std::string read = c.spelling ? c.spelling(ini) : ini;
        ASSERT_FALSE(read.empty()) << c.name;
        ASSERT_NE(::GetFileAttributesA(read.c_str()), INVALID_FILE_ATTRIBUTES) << read;
        theApp.UseIniProfile(read);
        EXPECT_STREQ(theApp.GetProfileStringA("Buchung", "Periode", "", QV_STORE_USER), "Januar") << c.name;
        if (c.renamedOver) {
            dir.Write(folder + "fibu.neu", "[Buchung]\r\nPeriode=Februar\r\n");
            ASSERT_TRUE(::MoveFileExA(dir.File(folder + "fibu.neu").c_str(), ini.c_str(), MOVEFILE_REPLACE_EXISTING));
        } else {
            ASSERT_TRUE(::MoveFileA(ini.c_str(), dir.File(folder + "fibu.alt").c_str()));
            SaveInASecondProcess(ini, "Februar");
        }
        DateBack(ini, 1);
        EXPECT_STREQ(theApp.GetProfileStringA("Buchung", "Periode", "", QV_STORE_USER), "Februar") << c.name;
        SaveInASecondProcess(ini, "M\xe4rz");
        ASSERT_TRUE(HoldsLine(dir.Read(name), "Periode=M\xe4rz")) << c.name;
        EXPECT_STREQ(theApp.GetProfileStringA("Buchung", "Periode", "", QV_STORE_USER), "M\xe4rz") << c.name;
    }
}

// A number read after another process's save gives the saved number, also where the file's time
// of change stayed: a number of a global INI file and one of the profile.
TEST(ProfileFile, ANumberReadSeesAnotherProcesssSaveWhenTheFilesTimeStayed)
{
    struct Case {
        const char* name;
        long (*read)(const TempDir& dir);
    };
    const Case cases[] = {
        { "a global number",
          [](const TempDir& dir) {
              theApp.m_strGlobalIniDir = dir.Path().c_str();
              long number = theApp.GetGlobalLong("fibu.ini", "Buchung", "Periode", -1);
              theApp.m_strGlobalIniDir.Empty();
              return number;
          } },
        { "a number of the profile",
          [](const TempDir& dir) {
              theApp.UseIniProfile(dir.File("fibu.ini"));
              return (long)theApp.GetProfileIntA("Buchung", "Periode", -1, QV_STORE_USER);
          } },
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.Write("fibu.ini", "[Buchung]\r\nPeriode=1\r\n");
        DateBack(dir.File("fibu.ini"), 2);
        EXPECT_EQ(c.read(dir), 1) << c.name;
        for (long saved : { 2, 3 }) {
            SaveInASecondProcess(dir.File("fibu.ini"), std::to_string(saved));
            EXPECT_EQ(c.read(dir), saved) << c.name;
        }
    }
}

namespace {

// The name in dir of a folder whose path is length characters long, made when it is missing;
// empty for dir itself.
std::string FolderOfLength(const TempDir& dir, size_t length)
{
    if (length <= dir.Path().size())
        return std::string();
    std::string name(length - dir.Path().size() - 1, 'o');
    EXPECT_TRUE(::CreateDirectoryA(dir.File(name).c_str(), NULL) || ::GetLastError() == ERROR_ALREADY_EXISTS) << name;
    return name + "\\";
}

// Writes the settings into the file name of dir; false where the system makes no file of that
// path.
bool WriteSettings(const TempDir& dir, const std::string& name)
{
    try {
        dir.Write(name, kFibuSettings);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// True when the system's INI writer saves a profile at the file name of dir: it answers so and
// the file holds the value. (Beyond the length it takes, the system writes a file of a name of
// no meaning into the current folder: that is a folder of its own here.)
bool TheSystemSaves(const TempDir& dir, const std::string& name, bool exists)
{
    TempDir strayWrites;
    CurrentFolder current(strayWrites.Path());
    const std::string path = dir.File(name);
    ::DeleteFileA(path.c_str());
    if (exists && !WriteSettings(dir, name))
        return false;
    ::WritePrivateProfileStringA(NULL, NULL, NULL, path.c_str());
    bool saved = ::WritePrivateProfileStringA("Buchung", "Periode", "Januar", path.c_str()) &&
                 HoldsLine(dir.Read(name), "Periode=Januar");
    ::DeleteFileA(path.c_str());
    return saved;
}

} // namespace

// Profiles whose full path comes near the system's limit, with a long name or in a long folder:
// wherever the system's INI writer saves a profile of that length in the same folder, the
// application base's write and a profile's save make the save (into an existing profile and
// into a new one) and it reads back; where the system cannot, they refuse and say why. Nothing
// else is left in the folder or in the current folder.
TEST(ProfileFile, ProfilesOfTheLongestPathsAreSavedWhereverTheSystemSavesThem)
{
    TempDir dir;
    TempDir work;
    CurrentFolder current(work.Path());
    ASSERT_TRUE(current.Entered());
    for (size_t folderLength : { (size_t)0, (size_t)247 }) {
        const std::string folder = FolderOfLength(dir, folderLength);
        for (size_t length = 253; length <= 261; length++) {
            const std::string stem(length - dir.Path().size() - 1 - folder.size() - 4, 'p');
            const std::string name = folder + stem + ".ini";
            const std::string ini = dir.File(name);
            for (bool exists : { true, false }) {
                const bool systemSaves = TheSystemSaves(dir, folder + "s" + stem.substr(1) + ".ini", exists);
                for (bool throughAProfile : { false, true }) {
                    const std::string shown = std::to_string(length) + (exists ? " existing" : " new") +
                                              (throughAProfile ? " profile" : " application base") + " folder " +
                                              std::to_string(folder.size());
                    ::DeleteFileA(ini.c_str());
                    const bool made = exists && WriteSettings(dir, name);
                    const std::string before = dir.Read(name);
                    ::SetLastError(0);
                    int saved;
                    if (throughAProfile) {
                        CQvProfile profile(ini.c_str());
                        *static_cast<CQvProfileStrBase*>(profile.CreateProfileItem(
                            RUNTIME_CLASS(CQvProfileString), "INI\\Buchung\\Periode", NULL, 0)) = "Januar";
                        saved = profile.Save();
                    } else {
                        theApp.UseIniProfile(ini);
                        saved = theApp.WriteProfileStringA("Buchung", "Periode", "Januar", QV_STORE_USER);
                    }
                    const DWORD error = ::GetLastError();
                    EXPECT_EQ(saved != 0, systemSaves) << shown;
                    const std::string after = dir.Read(name);
                    if (saved) {
                        EXPECT_TRUE(HoldsLine(after, "Periode=Januar")) << shown;
                        EXPECT_EQ(HoldsLine(after, "Name=Buchungsdrucker"), made) << shown;
                        theApp.UseIniProfile(ini);
                        EXPECT_STREQ(theApp.GetProfileStringA("Buchung", "Periode", "", QV_STORE_USER), "Januar")
                            << shown;
                    } else {
                        EXPECT_NE(error, 0u) << shown;
                        EXPECT_EQ(after, before) << shown;
                    }
                    ::DeleteFileA(ini.c_str());
                    EXPECT_EQ(FilesIn(dir.File(folder)), std::vector<std::string>{}) << shown;
                    EXPECT_EQ(work.Names(), std::vector<std::string>{}) << shown;
                }
            }
        }
    }
}

// A profile's save that refuses one of its items (a value with a line end, or one too long)
// stores the others and gives the refused item's reason, whichever item it is, in an existing
// profile and in one the save makes.
TEST(ProfileFile, AProfileSaveThatRefusesAnItemGivesItsReason)
{
    const std::string tooLong(QV_INI_MAX_TEXT + 1, 'x');
    struct Case {
        const char* refused;
        const char* kept;
        std::string value;
        DWORD error;
    };
    const Case cases[] = {
        { "Periode", "Jahr", "Jan\r\nuar", ERROR_INVALID_DATA },
        { "Jahr", "Periode", "20\n24", ERROR_INVALID_DATA },
        { "Periode", "Jahr", tooLong, ERROR_BAD_LENGTH },
        { "Jahr", "Periode", tooLong, ERROR_BAD_LENGTH },
    };
    for (const Case& c : cases) {
        for (bool exists : { true, false }) {
            const std::string shown = std::string(c.refused) + " " + std::to_string(c.error) + (exists ? " existing" : " new");
            TempDir dir;
            if (exists)
                dir.Write("fibu.ini", kFibuSettings);
            const std::string ini = dir.File("fibu.ini");
            CQvProfile profile(ini.c_str());
            for (const char* key : { "Periode", "Jahr" }) {
                std::string path = std::string("INI\\Buchung\\") + key;
                *static_cast<CQvProfileStrBase*>(
                    profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), path.c_str(), NULL, 0)) =
                    key == std::string(c.refused) ? c.value.c_str() : "gespeichert";
            }
            ::SetLastError(0);
            EXPECT_EQ(profile.Save(), 0) << shown;
            EXPECT_EQ(::GetLastError(), c.error) << shown;
            const std::string bytes = dir.Read("fibu.ini");
            EXPECT_TRUE(HoldsLine(bytes, std::string(c.kept) + "=gespeichert")) << shown;
            EXPECT_EQ(bytes.find(std::string(c.refused) + "="), std::string::npos) << shown;
        }
    }
}

namespace {

// Settings of three sections that fill most of a page of the disk.
std::string PageOfSettings()
{
    std::string settings = kFibuSettings;
    settings += "[Werte]\r\n";
    for (int i = 0; i < 100; i++)
        settings += "Wert" + std::to_string(i) + "=" + std::string(20, (char)('a' + i % 26)) + "\r\n";
    return settings + "[Ende]\r\nLetzter=ja\r\n";
}

// The lines of bytes.
std::vector<std::string> LinesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}

} // namespace

// A save on a full disk. Where the changed profile and its scratch copy have room (the folder of
// temporary files is full or missing, and the copy goes beside the profile; the folder of
// temporary files lies on the profile's volume, which has room for both), it is made whole; where
// they have not (the profile's volume is full, or has room for the changed profile alone), it is
// refused with ERROR_DISK_FULL and the profile stays as it was: the system never writes the
// profile itself. No setting is lost either way, and no scratch file is left.
TEST(ProfileFile, ASaveOnAFullDiskIsMadeWholeOrRefusedWithItsReason)
{
    TempDir dir;
    ASSERT_TRUE(::CreateDirectoryA(dir.File("temp").c_str(), NULL));
    SmallVolume volume(dir.File("klein"), 16);
    if (!volume.Mounted())
        GTEST_SKIP() << "no volume of its own can be mounted here (that needs the right to mount)";
    struct Case {
        const char* name;
        const char* profileFolder;
        const char* temporaryFiles;
        int pagesLeft;
        bool saved;
    };
    const Case cases[] = {
        { "the folder of temporary files is full", "", "klein", 1, true },
        { "there is no folder of temporary files", "", "fehlt", 1, true },
        { "the profile's volume, with room for the profile and its copy, holds the temporary files", "klein\\",
          "klein", 2, true },
        { "the profile's volume, with room for the profile alone, holds the temporary files", "klein\\", "klein", 1,
          false },
        { "the profile's volume is full", "klein\\", "temp", 0, false },
        { "the profile's volume is full, there is no folder of temporary files", "klein\\", "fehlt", 0, false },
    };
    const std::string note(3000, 'N');
    int made = 0;
    for (const Case& c : cases) {
        for (bool throughAProfile : { false, true }) {
            const std::string shown = std::string(c.name) + (throughAProfile ? ", a profile's save" : ", a write");
            const std::string name = c.profileFolder + std::string("fibu") + std::to_string(made++) + ".ini";
            const std::string ini = dir.File(name);
            dir.Write(name, PageOfSettings());
            volume.Fill(c.pagesLeft);
            int saved;
            DWORD error;
            {
                TemporaryFilesIn temporaryFiles(dir.File(c.temporaryFiles));
                ::SetLastError(0);
                if (throughAProfile) {
                    CQvProfile profile(ini.c_str());
                    for (const char* path : { "INI\\Drucker\\Notiz", "INI\\Drucker\\Kurz" })
                        *static_cast<CQvProfileStrBase*>(profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString),
                                                                                   path, NULL, 0)) =
                            strstr(path, "Notiz") ? note.c_str() : "kurz";
                    saved = profile.Save();
                } else {
                    theApp.UseIniProfile(ini);
                    saved = theApp.WriteProfileStringA("Drucker", "Notiz", note.c_str(), QV_STORE_USER);
                }
                error = ::GetLastError();
            }
            volume.Empty();
            const std::string bytes = dir.Read(name);
            EXPECT_EQ(saved != 0, c.saved) << shown;
            if (saved) {
                std::vector<std::string> lost;
                for (const std::string& line : LinesOf(PageOfSettings())) {
                    if (!HoldsLine(bytes, line))
                        lost.push_back(line);
                }
                EXPECT_EQ(lost, std::vector<std::string>{}) << shown;
                EXPECT_TRUE(HoldsLine(bytes, "Notiz=" + note)) << shown;
                EXPECT_EQ(HoldsLine(bytes, "Kurz=kurz"), throughAProfile) << shown;
            } else {
                EXPECT_EQ(error, (DWORD)ERROR_DISK_FULL) << shown;
                EXPECT_EQ(bytes, PageOfSettings()) << shown;
            }
            EXPECT_TRUE(::DeleteFileA(ini.c_str())) << shown;
            for (const char* folder : { "klein\\", "temp\\" })
                EXPECT_EQ(FilesIn(dir.File(folder)), std::vector<std::string>{}) << shown << ": " << folder;
        }
    }
}

namespace {

// A text item that, before it saves itself, takes note of the profile's bytes as they are then.
class NotingString : public CQvProfileString {
public:
    NotingString(const char* path, const TempDir& dir, const std::string& name, std::vector<std::string>& seen)
        : CQvProfileString(path), m_dir(dir), m_name(name), m_seen(seen)
    {
    }
    int Save() override
    {
        m_seen.push_back(m_dir.Read(m_name));
        return CQvProfileString::Save();
    }

private:
    const TempDir& m_dir;
    std::string m_name;
    std::vector<std::string>& m_seen;
};

} // namespace

// A profile's save brings its items into the file together also where another program renamed
// a file over the profile after the process last read it (an editor, a restore): no item
// reaches the file before the others.
TEST(ProfileFile, AProfileRenamedOverIsSavedWithItsItemsTogether)
{
    TempDir dir;
    dir.Write("fibu.ini", kFibuSettings);
    const std::string ini = dir.File("fibu.ini");
    theApp.UseIniProfile(ini);
    EXPECT_STREQ(theApp.GetProfileStringA("Drucker", "Name", "", QV_STORE_USER), "Buchungsdrucker");
    const std::string restored = "[Drucker]\r\nName=Wiederhergestellt\r\n";
    dir.Write("fibu.neu", restored);
    ASSERT_TRUE(::MoveFileExA(dir.File("fibu.neu").c_str(), ini.c_str(), MOVEFILE_REPLACE_EXISTING));
    std::vector<std::string> seen;
    CQvProfile profile(ini.c_str());
    const char* const keys[] = { "Periode", "Jahr", "Mandant" };
    for (const char* key : keys) {
        CQvProfileString* item = new NotingString(("INI\\Buchung\\" + std::string(key)).c_str(), dir, "fibu.ini", seen);
        *item = key;
        profile.AddProfileItem(item);
    }
    EXPECT_EQ(profile.Save(), 1);
    EXPECT_EQ(seen, std::vector<std::string>(3, restored));
    const std::string bytes = dir.Read("fibu.ini");
    EXPECT_TRUE(HoldsLine(bytes, "Name=Wiederhergestellt")) << bytes;
    for (const char* key : keys)
        EXPECT_TRUE(HoldsLine(bytes, std::string(key) + "=" + key)) << bytes;
}
