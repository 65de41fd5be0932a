// Profile saves and writes that meet under the files' locks: saves nested in one thread, a write
// through another name of a file a save holds, writes to a name whose file another program
// removed or replaced while another process holds the old one.
#include <gtest/gtest.h>

#include "FoundationHost.h"
#include "SecondProcess.h"
#include "ProfileWriters.h"

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace save_locks {

const DWORD kProcessWait = 120000;

// Two profiles with names of their own (stand-a.ini, stand-b.ini) and a shared name
// (mandant.ini) under which another program puts one or the other.
struct TwoProfiles {
    TwoProfiles() : a(dir.File("stand-a.ini")), b(dir.File("stand-b.ini")), name(dir.File("mandant.ini"))
    {
        dir.Write("stand-a.ini", "[Basis]\r\nDatei=A\r\n");
        dir.Write("stand-b.ini", "[Basis]\r\nDatei=B\r\n");
    }
    TempDir dir;
    const std::string a;
    const std::string b;
    const std::string name;
};

// ---------------------------------------------------------------- saves nested in one thread

// A save of one profile amid which a save of another profile runs, amid which the first
// profile's file is written (an item of the second profile that also keeps a setting in the
// first): the outer save's change of its file does not put back the bytes from before the write.
TEST(ProfileSaveLocks, AWriteToTheOuterSavesFileAmidANestedSaveOfAnotherFileIsKept)
{
    TempDir dir;
    dir.Write("programm.ini", "[Basis]\r\nDatei=P\r\n");
    dir.Write("mandant.ini", "[Basis]\r\nDatei=M\r\n");
    const std::string outer = dir.File("programm.ini");
    const std::string inner = dir.File("mandant.ini");
    WriteResult amid = {};
    int innerSaved = -1;
    int outerSaved = SaveWithStepAmid(outer, "Aussen", [&] {
        innerSaved = SaveWithStepAmid(inner, "Innen", [&] { amid = WriteAlone(outer, "Werte", "Mitten", "mitten"); });
    });
    EXPECT_EQ(outerSaved, 1);
    EXPECT_EQ(innerSaved, 1);
    EXPECT_TRUE(amid.written) << amid.error;
    EXPECT_LT(amid.took, 10000u);
    EXPECT_EQ(InFile(outer, "Sicherung", "Aussen"), "gesichert");
    EXPECT_EQ(InFile(inner, "Sicherung", "Innen"), "gesichert");
    EXPECT_EQ(InFile(outer, "Werte", "Mitten"), "mitten") << "the outer save put back the bytes from before the write";
    EXPECT_EQ(InFile(outer, "Basis", "Datei"), "P");
}

// A save of a profile amid which another profile on the same file saves, through the same name
// or through another name of the file (a hard link): the values of both saves are kept.
TEST(ProfileSaveLocks, ASaveNestedInASaveOfTheSameFileIsKept)
{
    for (bool throughLink : { false, true }) {
        TempDir dir;
        dir.Write("fibu.ini", "[Basis]\r\nPfad=D:\\Fibu\r\n");
        const std::string ini = dir.File("fibu.ini");
        const std::string link = dir.File("fibu-arbeitsplatz2.ini");
        ASSERT_TRUE(::CreateHardLinkA(link.c_str(), ini.c_str(), NULL));
        int innerSaved = -1;
        int outerSaved = SaveWithStepAmid(ini, "Aussen", [&] {
            innerSaved = SaveWithStepAmid(throughLink ? link : ini, "Innen", [] {});
        });
        EXPECT_EQ(outerSaved, 1) << throughLink;
        EXPECT_EQ(innerSaved, 1) << throughLink;
        EXPECT_EQ(InFile(ini, "Sicherung", "Aussen"), "gesichert") << throughLink;
        EXPECT_EQ(InFile(ini, "Sicherung", "Innen"), "gesichert")
            << (throughLink ? "through the link: " : "through the same name: ")
            << "the outer save put back the bytes from before the inner one";
        EXPECT_EQ(InFile(ini, "Basis", "Pfad"), "D:\\Fibu") << throughLink;
    }
}

// ---------------------------------------------------------------- a file's bare name

// A save of a profile of the Windows directory named by its full path; amid it, a write through
// the file's bare name (as the system's INI functions take it): both are kept.
TEST(ProfileSaveLocks, AWriteThroughTheBareNameAmidASaveThroughTheFullPathIsKept)
{
    WindowsDirectoryProfile profile("qvsperren", "[Basis]\r\nDatei=W\r\n");
    WriteResult amid = {};
    int saved = SaveWithStepAmid(profile.Full(), "Voll",
                                 [&] { amid = WriteAlone(profile.Bare(), "Werte", "Kurz", "kurz"); });
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(amid.written) << amid.error;
    EXPECT_LT(amid.took, 10000u);
    EXPECT_EQ(InFile(profile.Full(), "Sicherung", "Voll"), "gesichert");
    EXPECT_EQ(InFile(profile.Full(), "Werte", "Kurz"), "kurz") << "the save put back the bytes from before the write";
    EXPECT_EQ(InFile(profile.Full(), "Basis", "Datei"), "W");
}

// A save of a profile named by its bare name, amid which a write through the file's full path
// and then a write through the bare name run: all three values are kept.
TEST(ProfileSaveLocks, ASaveThroughTheBareNameKeepsWritesAroundOneThroughTheFullPath)
{
    WindowsDirectoryProfile profile("qvsperren", "[Basis]\r\nDatei=W\r\n");
    WriteResult full = {}, bare = {};
    int saved = SaveWithStepAmid(profile.Bare(), "Kurz", [&] {
        full = WriteAlone(profile.Full(), "Werte", "Voll", "voll");
        bare = WriteAlone(profile.Bare(), "Werte", "Kurz", "kurz");
    });
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(full.written) << full.error;
    EXPECT_TRUE(bare.written) << bare.error;
    EXPECT_EQ(InFile(profile.Full(), "Sicherung", "Kurz"), "gesichert");
    EXPECT_EQ(InFile(profile.Full(), "Werte", "Voll"), "voll");
    EXPECT_EQ(InFile(profile.Full(), "Werte", "Kurz"), "kurz") << "a write through the bare name was put back";
}

// ---------------------------------------------------------------- names another program changes

// This process knew a name as one file; another program has since put another file under it,
// and another process holds the old file in a long save (12 s here; beyond half a minute the
// write would be refused with ERROR_TIMEOUT). A write and a profile save to the name reach the
// file under it without waiting for the old file.
TEST(ProfileSaveLocks, AWriteToANameDoesNotWaitForTheFileThatWasUnderItWhileAnotherProcessHoldsThat)
{
    for (bool asSave : { false, true }) {
        TwoProfiles profiles;
        const std::string& old = profiles.a;
        const std::string& now = profiles.b;
        const std::string& name = profiles.name;
        ASSERT_TRUE(PutUnderName(profiles.dir, old, name));
        ASSERT_EQ(ReadAlone(name, "Basis", "Datei"), "A");
        ASSERT_TRUE(PutUnderName(profiles.dir, now, name));
        SaveInAnotherProcess holder(old);
        ASSERT_TRUE(holder.Holding());
        holder.LetGoAfter(12000);
        DWORD begin = ::GetTickCount();
        int written = asSave ? SaveWithStepAmid(name, "Wert", [] {}) : WriteAlone(name, "Sicherung", "Wert", "gesichert").written;
        DWORD took = ::GetTickCount() - begin;
        EXPECT_EQ(holder.End(), 0u);
        EXPECT_TRUE(written) << asSave;
        EXPECT_LT(took, 10000u) << (asSave ? "the save" : "the write") << " waited for the lock of the old file";
        EXPECT_EQ(InFile(now, "Sicherung", "Wert"), "gesichert") << asSave;
        EXPECT_EQ(InFile(old, "Sicherung", "Wert"), "<missing>") << asSave;
        EXPECT_EQ(InFile(old, "Sicherung", "Halter"), "gesichert") << asSave;
    }
}

// Another process holds the profile's file for longer than half a minute: a save of several
// values waits for it once and is refused with ERROR_TIMEOUT, not once per value.
TEST(ProfileSaveLocks, ASaveOfAFileHeldElsewhereWaitsHalfAMinuteOnceNotOncePerValue)
{
    TempDir dir;
    dir.Write("fibu.ini", "[Basis]\r\nPfad=D:\\Fibu\r\n");
    const std::string ini = dir.File("fibu.ini");
    SaveInAnotherProcess holder(ini);
    ASSERT_TRUE(holder.Holding());
    CQvProfile profile(ini.c_str());
    *ItemOf(profile, "Werte", "Erster") = "1";
    *ItemOf(profile, "Werte", "Zweiter") = "2";
    DWORD begin = ::GetTickCount();
    int saved = profile.Save();
    DWORD error = ::GetLastError();
    DWORD took = ::GetTickCount() - begin;
    EXPECT_EQ(holder.End(), 0u);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(error, (DWORD)ERROR_TIMEOUT);
    EXPECT_GE(took, 29000u);
    EXPECT_LT(took, 45000u) << "the save waited for the held file once per value";
    EXPECT_EQ(InFile(ini, "Werte", "Erster"), "<missing>");
    EXPECT_EQ(InFile(ini, "Sicherung", "Halter"), "gesichert");
}

// A save through a file's own name holds it while a write to another name of the file waits;
// another program removes that name meanwhile. The write makes the file anew under the name (a
// removal removes nothing and makes nothing), at once once the save ends; the held file keeps
// its values.
TEST(ProfileSaveLocks, AWriteWaitingWhileItsNameIsRemovedGoesToTheNameAnew)
{
    for (const char* value : { "neu", (const char*)NULL }) {
        TempDir dir;
        dir.Write("eigen.ini", "[Basis]\r\nDatei=A\r\n");
        const std::string own = dir.File("eigen.ini");
        const std::string name = dir.File("mandant.ini");
        ASSERT_TRUE(::CreateHardLinkA(name.c_str(), own.c_str(), NULL));
        ASSERT_EQ(ReadAlone(name, "Basis", "Datei"), "A");
        HANDLE holds = ::CreateEventA(NULL, TRUE, FALSE, NULL);
        HANDLE release = ::CreateEventA(NULL, TRUE, FALSE, NULL);
        int saved = -1;
        std::thread saver([&] {
            saved = SaveWithStepAmid(own, "Eigen", [&] {
                ::SetEvent(holds);
                ::WaitForSingleObject(release, 20000);
            });
        });
        ASSERT_EQ(::WaitForSingleObject(holds, 10000), WAIT_OBJECT_0);
        WriteResult result = {};
        std::thread writer([&] { result = WriteAlone(name, "Basis", "Datei", value); });
        ::Sleep(500);
        EXPECT_TRUE(::DeleteFileA(name.c_str())) << ::GetLastError();
        ::Sleep(300);
        DWORD released = ::GetTickCount();
        ::SetEvent(release);
        saver.join();
        writer.join();
        DWORD afterRelease = ::GetTickCount() - released;
        ::CloseHandle(holds);
        ::CloseHandle(release);
        EXPECT_EQ(saved, 1);
        EXPECT_TRUE(result.written) << result.error;
        EXPECT_LT(afterRelease, 10000u);
        EXPECT_EQ(InFile(own, "Sicherung", "Eigen"), "gesichert");
        EXPECT_EQ(InFile(own, "Basis", "Datei"), "A");
        if (value != NULL) {
            EXPECT_EQ(InFile(name, "Basis", "Datei"), "neu");
            EXPECT_EQ(ReadAlone(name, "Basis", "Datei"), "neu");
        } else {
            EXPECT_EQ(::GetFileAttributesA(name.c_str()), INVALID_FILE_ATTRIBUTES);
        }
    }
}

// Writes and reads through the names of two files while another program puts one and then the
// other under a shared name: each read gives the last value written to the file its name names.
TEST(ProfileSaveLocks, ReadsAfterWritesThroughOtherNamesGiveTheFileUnderTheName)
{
    TwoProfiles profiles;
    const std::string& a = profiles.a;
    const std::string& b = profiles.b;
    const std::string& name = profiles.name;
    ASSERT_TRUE(PutUnderName(profiles.dir, a, name));
    EXPECT_EQ(ReadAlone(name, "Basis", "Datei"), "A");
    EXPECT_EQ(ReadAlone(b, "Basis", "Datei"), "B");
    ASSERT_TRUE(PutUnderName(profiles.dir, b, name));
    EXPECT_TRUE(WriteAlone(name, "Werte", "X", "1").written);
    EXPECT_EQ(ReadAlone(b, "Werte", "X"), "1");
    EXPECT_EQ(ReadAlone(a, "Werte", "X"), "<missing>");
    EXPECT_EQ(ReadAlone(name, "Werte", "X"), "1");
    EXPECT_TRUE(WriteAlone(b, "Werte", "X", "2").written);
    EXPECT_EQ(ReadAlone(name, "Werte", "X"), "2");
    EXPECT_TRUE(WriteAlone(a, "Werte", "X", "3").written);
    EXPECT_EQ(ReadAlone(name, "Werte", "X"), "2");
    EXPECT_EQ(ReadAlone(a, "Werte", "X"), "3");
    ASSERT_TRUE(PutUnderName(profiles.dir, a, name));
    EXPECT_EQ(ReadAlone(name, "Werte", "X"), "3");
    EXPECT_EQ(ReadAlone(name, "Basis", "Datei"), "A");
    EXPECT_TRUE(WriteAlone(name, "Werte", "Y", "4").written);
    EXPECT_EQ(ReadAlone(a, "Werte", "Y"), "4");
    EXPECT_EQ(InFile(a, "Werte", "Y"), "4");
    EXPECT_EQ(InFile(b, "Werte", "Y"), "<missing>");
}

// Two threads make one new profile at once, one by profile saves of several values, one by
// single writes: nothing is refused or lost, nothing is left beside the profile.
TEST(ProfileSaveLocks, SavesAndWritesOfTwoThreadsMakingOneNewProfileLoseNothing)
{
    for (int round = 0; round < 5; round++) {
        TempDir dir;
        const std::string ini = dir.File("neu.ini");
        HANDLE go = ::CreateEventA(NULL, TRUE, FALSE, NULL);
        int refusedSaves = 0, refusedWrites = 0;
        DWORD longestSave = 0, longestWrite = 0;
        std::thread saver([&] {
            ::WaitForSingleObject(go, 10000);
            for (int s = 0; s < 10; s++) {
                CQvProfile profile(ini.c_str());
                for (int i = 0; i < 5; i++)
                    *ItemOf(profile, "Sicherungen", "S" + std::to_string(s) + "_" + std::to_string(i)) = "s";
                DWORD begin = ::GetTickCount();
                refusedSaves += profile.Save() != 1;
                longestSave = std::max(longestSave, ::GetTickCount() - begin);
            }
        });
        std::thread writer([&] {
            ::WaitForSingleObject(go, 10000);
            for (int w = 0; w < 50; w++) {
                WriteResult result = WriteAlone(ini, "Einzeln", "W" + std::to_string(w), "w");
                refusedWrites += !result.written;
                longestWrite = std::max(longestWrite, result.took);
            }
        });
        ::SetEvent(go);
        saver.join();
        writer.join();
        ::CloseHandle(go);
        EXPECT_EQ(refusedSaves, 0) << "round " << round;
        EXPECT_EQ(refusedWrites, 0) << "round " << round;
        EXPECT_LT(longestSave, 10000u);
        EXPECT_LT(longestWrite, 10000u);
        IniSections saved = FileSections(ini);
        EXPECT_EQ(saved["Sicherungen"].size(), 50u) << "round " << round;
        EXPECT_EQ(saved["Einzeln"].size(), 50u) << "round " << round;
        EXPECT_EQ(dir.Names(), std::vector<std::string>{ "neu.ini" }) << "round " << round;
    }
}


// The writers' n-th value to ini under the key prefix<n>: every third as a profile save of three
// values prefix<n>_0 ..., the others alone; 1 when it was written.
int WriteOrSave(const std::string& ini, const std::string& prefix, int n)
{
    std::string key = prefix + std::to_string(n);
    if (n % 3 != 0)
        return WriteAlone(ini, "Werte", key, prefix.c_str()).written;
    CQvProfile profile(ini.c_str());
    for (int i = 0; i < 3; i++)
        *ItemOf(profile, "Werte", key + "_" + std::to_string(i)) = prefix.c_str();
    return profile.Save();
}

// The second process: once the event named by its second argument is set, writes the keys Z0 ...
// (as many as its third argument tells; every third one as a profile save of three values
// Z<n>_0 ...) to the profile of its first argument. 0 when all were written, else the number
// refused, or 1000 + the number that waited 10 s or more.
int NameWriter(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 3)
        return -1;
    HANDLE go = ::OpenEventA(SYNCHRONIZE, FALSE, arguments[1].c_str());
    if (go == NULL)
        return -2;
    ::WaitForSingleObject(go, kProcessWait);
    int refused = 0, slow = 0;
    int count = std::stoi(arguments[2]);
    for (int w = 0; w < count; w++) {
        DWORD begin = ::GetTickCount();
        refused += !WriteOrSave(arguments[0], "Z", w);
        slow += ::GetTickCount() - begin >= 10000;
    }
    return slow > 0 ? 1000 + slow : refused;
}

const bool s_nameWriterRegistered = RegisterSecondProcess("namensschreiber", NameWriter);

// The keys the writers give their values: Z<n> for a single write, Z<n>_0 ... for a save.
std::vector<std::string> KeysOfWriter(const std::string& prefix, int count)
{
    std::vector<std::string> keys;
    for (int w = 0; w < count; w++) {
        std::string key = prefix + std::to_string(w);
        if (w % 3 != 0)
            keys.push_back(key);
        for (int i = 0; w % 3 == 0 && i < 3; i++)
            keys.push_back(key + "_" + std::to_string(i));
    }
    return keys;
}

// Another program keeps putting one and then the other of two profiles under a shared name
// (a few hundred times) while this process and a second one write to the name, alone and in
// profile saves: nothing is refused, no write waits, and every value is in one of the two files.
TEST(ProfileSaveLocks, WritesOfTwoProcessesWhileAnotherProgramKeepsSwappingTheNameLoseNothing)
{
    TwoProfiles profiles;
    const TempDir& dir = profiles.dir;
    const std::string& a = profiles.a;
    const std::string& b = profiles.b;
    const std::string& name = profiles.name;
    const int count = 300;
    ASSERT_TRUE(PutUnderName(dir, a, name));
    volatile LONG stop = 0;
    int swaps = 0;
    std::thread swapper([&] {
        for (int i = 0; ::InterlockedCompareExchange(&stop, 0, 0) == 0; i++) {
            std::string link = dir.File("tausch" + std::to_string(i) + ".tmp");
            if (::CreateHardLinkA(link.c_str(), (i % 2 == 0 ? b : a).c_str(), NULL) &&
                ::MoveFileExA(link.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING))
                swaps++;
            else
                ::DeleteFileA(link.c_str());
            ::Sleep(3);
        }
    });
    std::string goName = "QvTestNamensschreiber-" + std::to_string(::GetCurrentProcessId());
    HANDLE go = ::CreateEventA(NULL, TRUE, FALSE, goName.c_str());
    HANDLE second = StartSecondProcess("namensschreiber", { name, goName, std::to_string(count) });
    ::SetEvent(go);
    std::map<DWORD, int> refusals;
    DWORD longest = 0;
    for (int w = 0; w < count; w++) {
        DWORD begin = ::GetTickCount();
        int written = WriteOrSave(name, "Y", w);
        DWORD error = ::GetLastError();
        longest = std::max(longest, ::GetTickCount() - begin);
        if (!written)
            refusals[error]++;
    }
    DWORD secondResult = second != NULL ? EndSecondProcess(second, kProcessWait) : 0;
    ::CloseHandle(go);
    ::InterlockedExchange(&stop, 1);
    swapper.join();
    ASSERT_NE(second, (HANDLE)NULL);

    std::ostringstream refused;
    for (auto& refusal : refusals)
        refused << refusal.second << " with " << refusal.first << "; ";
    EXPECT_TRUE(refusals.empty()) << refused.str() << swaps << " swaps";
    EXPECT_EQ(secondResult, 0u) << "the second process's writes refused (1000 + n: n waited 10 s)";
    EXPECT_LT(longest, 10000u);
    EXPECT_GT(swaps, 20) << "the name was hardly swapped";
    IniSections inA = FileSections(a), inB = FileSections(b);
    int lost = 0, twice = 0;
    for (const char* prefix : { "Y", "Z" }) {
        for (const std::string& key : KeysOfWriter(prefix, count)) {
            lost += !inA["Werte"].count(key) && !inB["Werte"].count(key);
            twice += inA["Werte"].count(key) && inB["Werte"].count(key);
        }
    }
    EXPECT_EQ(lost, 0) << swaps << " swaps";
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(InFile(a, "Basis", "Datei"), "A");
    EXPECT_EQ(InFile(b, "Basis", "Datei"), "B");
}

} // namespace save_locks
