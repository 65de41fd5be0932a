// Two processes saving to one INI profile at the same time, as a second instance of a host or
// a second workstation on a shared profile does: every value of both and every setting that
// neither touched are kept.
#include <gtest/gtest.h>

#include "FoundationHost.h"
#include "SecondProcess.h"
#include "ProfileWriters.h"

#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const int kValuesPerProcess = 300;
const DWORD kProcessWait = 120000;

std::string Value(const std::string& writer, int number)
{
    return writer + " Wert " + std::to_string(number);
}

// Saves the writer's values through the application base's profile calls; returns the
// number of writes the profile refused.
int SaveValues(const std::string& ini, const std::string& writer)
{
    theApp.UseIniProfile(ini);
    int refused = 0;
    for (int i = 0; i < kValuesPerProcess; i++) {
        std::string entry = writer + std::to_string(i);
        refused += !theApp.WriteProfileStringA("Werte", entry.c_str(), Value(writer, i).c_str(), QV_STORE_USER);
    }
    return refused;
}

// The second process: signals the event named by its second argument, then saves.
int SecondWriter(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 2)
        return -1;
    HANDLE started = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, arguments[1].c_str());
    if (started == NULL)
        return -2;
    ::SetEvent(started);
    ::CloseHandle(started);
    return SaveValues(arguments[0], "Zweiter");
}

const bool s_registered = RegisterSecondProcess("profilschreiber", SecondWriter);

const char kSharedSettings[] = "[Datenbank]\r\nPfad=D:\\Daten\\Fibu\r\n[Drucker]\r\nName=Buchungsdrucker\r\n";

// Starts the routine as a second process on ini and waits until it signals that it runs (or
// for its time to start); the process, or NULL (with a test failure).
HANDLE StartWriter(const char* routine, const std::string& ini, bool& started)
{
    std::string eventName = "QvTestProfilschreiber-" + std::to_string(::GetCurrentProcessId());
    HANDLE event = ::CreateEventA(NULL, TRUE, FALSE, eventName.c_str());
    EXPECT_NE(event, (HANDLE)NULL);
    if (event == NULL)
        return NULL;
    HANDLE second = StartSecondProcess(routine, {ini, eventName});
    started = second != NULL && ::WaitForSingleObject(event, kProcessWait) == WAIT_OBJECT_0;
    ::CloseHandle(event);
    return second;
}

// This process saves its values to firstIni while a second process saves to secondIni (the
// same file, perhaps spelt otherwise); both must finish without a refused write.
void SaveFromTwoProcesses(const std::string& firstIni, const std::string& secondIni)
{
    bool secondStarted = false;
    HANDLE second = StartWriter("profilschreiber", secondIni, secondStarted);
    if (second == NULL)
        return;
    int refused = secondStarted ? SaveValues(firstIni, "Erster") : 0;
    DWORD exitCode = EndSecondProcess(second, kProcessWait);
    ASSERT_TRUE(secondStarted);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(exitCode, 0u) << "the second process's writes refused";
}

// The file's bytes hold every value of both processes.
void ExpectEveryValueKept(IniSections& saved)
{
    int lost = 0;
    for (const std::string writer : {"Erster", "Zweiter"}) {
        for (int i = 0; i < kValuesPerProcess; i++)
            lost += saved["Werte"][writer + std::to_string(i)] != Value(writer, i);
    }
    EXPECT_EQ(lost, 0);
}

// The file's bytes hold the settings neither process touched and every value of both.
void ExpectEverythingKept(const std::string& bytes)
{
    IniSections saved = ParseIni(bytes);
    EXPECT_EQ(saved["Datenbank"]["Pfad"], "D:\\Daten\\Fibu");
    EXPECT_EQ(saved["Drucker"]["Name"], "Buchungsdrucker");
    ExpectEveryValueKept(saved);
}

TEST(ProfileSharing, TwoProcessesSavingToOneIniFileLoseNothing)
{
    TempDir dir;
    std::string ini = dir.File("geteilt.ini");
    dir.Write("geteilt.ini", kSharedSettings);
    SaveFromTwoProcesses(ini, ini);
    ExpectEverythingKept(dir.Read("geteilt.ini"));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"geteilt.ini"}) << "nothing beside the profile";
}

// Two processes saving at the same time to a profile that is not there yet: whichever makes
// it, every value of both is kept, and nothing is left beside it.
TEST(ProfileSharing, TwoProcessesMakingOneNewProfileLoseNothing)
{
    TempDir dir;
    SaveFromTwoProcesses(dir.File("neu.ini"), dir.File("neu.ini"));
    IniSections saved = ParseIni(dir.Read("neu.ini"));
    ExpectEveryValueKept(saved);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"neu.ini"});
}

// Two processes saving to one profile file that each names in its own spelling: the folder's
// short (8.3) name, forward slashes and other case. Both must wait for one another.
TEST(ProfileSharing, TwoSpellingsOfOneFileTakeOneLock)
{
    TempDir dir;
    std::string folder = dir.File("Gemeinsame Einstellungen");
    ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), NULL));
    dir.Write("Gemeinsame Einstellungen\\geteilt.ini", kSharedSettings);
    char shortFolder[MAX_PATH];
    DWORD length = ::GetShortPathNameA(folder.c_str(), shortFolder, MAX_PATH);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, (DWORD)MAX_PATH);
    std::string other = std::string(shortFolder) + "/GETEILT.INI";
    ASSERT_EQ(std::string(shortFolder).find("Gemeinsame"), std::string::npos) << "the short name is another spelling";
    ASSERT_NE(::GetFileAttributesA(other.c_str()), INVALID_FILE_ATTRIBUTES) << other;
    SaveFromTwoProcesses(folder + "\\geteilt.ini", other);
    ExpectEverythingKept(dir.Read("Gemeinsame Einstellungen\\geteilt.ini"));
}

// Two processes saving at the same time to one profile file that each knows by another of its
// names (hard links, as two installations share one settings file): both wait for one another
// and both names keep showing the one file.
TEST(ProfileSharing, TwoNamesOfOneFileTakeOneLock)
{
    TempDir dir;
    dir.Write("fibu.ini", kSharedSettings);
    ASSERT_TRUE(::CreateHardLinkA(dir.File("fibu-arbeitsplatz2.ini").c_str(), dir.File("fibu.ini").c_str(), NULL));
    SaveFromTwoProcesses(dir.File("fibu.ini"), dir.File("fibu-arbeitsplatz2.ini"));
    ExpectEverythingKept(dir.Read("fibu.ini"));
    EXPECT_EQ(dir.Read("fibu-arbeitsplatz2.ini"), dir.Read("fibu.ini"));
}

// A text item that saves itself (its profile's save then holds the file's lock), signals,
// waits a while and saves another profile of one item.
class SavingAnotherAmid : public CQvProfileString {
public:
    SavingAnotherAmid(const char* path, HANDLE holding, const std::string& otherIni)
        : CQvProfileString(path), m_holding(holding), m_otherIni(otherIni), m_otherSaved(-1)
    {
    }
    int Save() override
    {
        int saved = CQvProfileString::Save();
        ::SetEvent(m_holding);
        ::Sleep(1000);
        CQvProfile other(m_otherIni.c_str());
        *static_cast<CQvProfileStrBase*>(
            other.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), "INI\\Andere\\Wert", NULL, 0)) = "zweiter";
        m_otherSaved = other.Save();
        return saved;
    }
    int OtherSaved() const { return m_otherSaved; }

private:
    HANDLE m_holding;
    std::string m_otherIni;
    int m_otherSaved;
};

// Two writers that each know a file by a name another program has since put the other file
// under (two profiles swapped by a restore) do not wait for one another: the one whose save of
// the file now under the second name holds that file's lock and, amid it, saves to the second
// name, and the write to the first name, both end at once with their values in the files.
TEST(ProfileSharing, WritersThatKnewSwappedFilesDoNotWaitForOneAnother)
{
    TempDir dir;
    dir.Write("mandant1.ini", "[Mandant]\r\nName=Eins\r\n");
    dir.Write("mandant2.ini", "[Mandant]\r\nName=Zwei\r\n");
    const std::string first = dir.File("mandant1.ini");
    const std::string second = dir.File("mandant2.ini");
    for (const std::string& ini : { second, first }) {
        theApp.UseIniProfile(ini);
        EXPECT_STRNE(theApp.GetProfileStringA("Mandant", "Name", "", QV_STORE_USER), "");
    }
    ASSERT_TRUE(::MoveFileA(first.c_str(), dir.File("tausch.ini").c_str()));
    ASSERT_TRUE(::MoveFileA(second.c_str(), first.c_str()));
    ASSERT_TRUE(::MoveFileA(dir.File("tausch.ini").c_str(), second.c_str()));
    const std::string link = dir.File("mandant1-arbeitsplatz2.ini");
    ASSERT_TRUE(::CreateHardLinkA(link.c_str(), first.c_str(), NULL));

    HANDLE holding = ::CreateEventA(NULL, TRUE, FALSE, NULL);
    CQvProfile linked(link.c_str());
    SavingAnotherAmid* amid = new SavingAnotherAmid("INI\\Sicherung\\Wert", holding, second);
    *static_cast<CQvProfileStrBase*>(amid) = "gesichert";
    linked.AddProfileItem(amid);
    int linkedSaved = -1;
    std::thread saver([&] { linkedSaved = linked.Save(); });
    ASSERT_EQ(::WaitForSingleObject(holding, 60000), WAIT_OBJECT_0);
    DWORD begin = ::GetTickCount();
    BOOL written = theApp.WriteProfileStringA("Mandant", "Geschrieben", "erster", QV_STORE_USER);
    DWORD waited = ::GetTickCount() - begin;
    saver.join();
    ::CloseHandle(holding);

    EXPECT_TRUE(written);
    EXPECT_LT(waited, 10000u) << "the write waited for a writer that waited for it";
    EXPECT_EQ(linkedSaved, 1);
    EXPECT_EQ(amid->OtherSaved(), 1);
    IniSections firstSaved = ParseIni(dir.Read("mandant1.ini"));
    EXPECT_EQ(firstSaved["Mandant"]["Name"], "Zwei");
    EXPECT_EQ(firstSaved["Mandant"]["Geschrieben"], "erster");
    EXPECT_EQ(firstSaved["Sicherung"]["Wert"], "gesichert");
    IniSections secondSaved = ParseIni(dir.Read("mandant2.ini"));
    EXPECT_EQ(secondSaved["Mandant"]["Name"], "Eins");
    EXPECT_EQ(secondSaved["Andere"]["Wert"], "zweiter");
}

} // namespace

namespace {

// The second process for a writer that is killed: signals, then saves without end.
int EndlessWriter(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 2)
        return -1;
    HANDLE started = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, arguments[1].c_str());
    if (started == NULL)
        return -2;
    theApp.UseIniProfile(arguments[0]);
    for (int i = 0;; i++) {
        std::string entry = "Endlos" + std::to_string(i % 50);
        theApp.WriteProfileStringA("Werte", entry.c_str(), std::to_string(i).c_str(), QV_STORE_USER);
        if (i == 20)
            ::SetEvent(started);
    }
}

const bool s_endlessRegistered = RegisterSecondProcess("endlosschreiber", EndlessWriter);

// A process killed while it saves (by the task manager, a crash) neither empties the profile
// nor leaves its lock held: the settings it did not touch stay, and the next save takes the lock
// at once and is kept, with nothing left beside the profile.
TEST(ProfileSharing, WriterKilledWhileSavingLosesNothingAndBlocksNothing)
{
    TempDir dir;
    std::string ini = dir.File("abgebrochen.ini");
    dir.Write("abgebrochen.ini", "[Drucker]\r\nName=Buchungsdrucker\r\n");
    for (int round = 0; round < 10; round++) {
        bool secondStarted = false;
        HANDLE second = StartWriter("endlosschreiber", ini, secondStarted);
        if (second == NULL)
            return;
        ::Sleep(round * 7);
        ::TerminateProcess(second, 9);
        EXPECT_EQ(EndSecondProcess(second, kProcessWait), 9u);
        ASSERT_TRUE(secondStarted);

        theApp.UseIniProfile(ini);
        DWORD begin = ::GetTickCount();
        std::string value = "Runde " + std::to_string(round);
        EXPECT_TRUE(theApp.WriteProfileStringA("Nachher", "Wert", value.c_str(), QV_STORE_USER));
        EXPECT_LT(::GetTickCount() - begin, 10000u) << "the save waited for the killed process";
        IniSections saved = ParseIni(dir.Read("abgebrochen.ini"));
        EXPECT_EQ(saved["Nachher"]["Wert"], value);
        EXPECT_EQ(saved["Drucker"]["Name"], "Buchungsdrucker") << "round " << round;
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"abgebrochen.ini"}) << "round " << round;
    }
}

} // namespace
