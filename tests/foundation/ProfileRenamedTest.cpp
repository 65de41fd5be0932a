// Profile writes and reads while another program puts other files under the profile's name
// (renames files over it, swaps two profiles, links it), alone and amid profile saves.
#include <gtest/gtest.h>

#include "FoundationHost.h"
#include "ProfileWriters.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace renamed_profiles {

// The key's text as the file holds it now ("<missing>" when it has none): the system's copy of
// the file in the process is let go first.
std::string Stored(const std::string& ini, const char* section, const char* key)
{
    ::WritePrivateProfileStringA(NULL, NULL, NULL, ini.c_str());
    return IniText(ini, section, key);
}

// A profile's save of ini that holds the file's lock (from its first value to its end) until
// it is let go, in a thread of its own.
class HeldSave {
public:
    HeldSave(const std::string& ini, const std::string& key)
        : m_holds(::CreateEventA(NULL, TRUE, FALSE, NULL)), m_release(::CreateEventA(NULL, TRUE, FALSE, NULL)),
          m_saved(-1)
    {
        m_thread = std::thread([this, ini, key] {
            m_saved = SaveWithStepAmid(ini, key, [this] {
                ::SetEvent(m_holds);
                ::WaitForSingleObject(m_release, 20000);
            });
        });
    }
    ~HeldSave()
    {
        Release();
        ::CloseHandle(m_holds);
        ::CloseHandle(m_release);
    }
    bool Holds() const { return ::WaitForSingleObject(m_holds, 10000) == WAIT_OBJECT_0; }
    // Lets the save end; its result.
    int Release()
    {
        ::SetEvent(m_release);
        if (m_thread.joinable())
            m_thread.join();
        return m_saved;
    }

private:
    HANDLE m_holds;
    HANDLE m_release;
    int m_saved;
    std::thread m_thread;
};

// A write to a name under which another program puts one and then the other of two files while
// the write waits for their locks (each held by a save through the file's own name) is kept:
// the save of the file the write went to at last, which held that file's lock and its bytes
// from before the write, does not put them back over the value.
TEST(ProfileRenamed, AWriteThatFoundAnotherFileUnderTheNameAtEveryLookIsNotOverwritten)
{
    TempDir dir;
    const std::string first = dir.File("stand-a.ini");
    const std::string second = dir.File("stand-b.ini");
    const std::string name = dir.File("mandant.ini");
    dir.Write("stand-a.ini", "[Basis]\r\nDatei=A\r\n");
    dir.Write("stand-b.ini", "[Basis]\r\nDatei=B\r\n");
    ASSERT_TRUE(PutUnderName(dir, first, name));
    ASSERT_EQ(ReadAlone(name, "Basis", "Datei"), "A");

    std::vector<int> saved;
    int holding = 0;
    std::unique_ptr<HeldSave> heldFirst(new HeldSave(first, "A1"));
    holding += heldFirst->Holds();
    WriteResult result = {};
    std::thread writer([&] { result = WriteAlone(name, "Werte", "Geschrieben", "ja"); });
    // Each time the write waits for the lock of the file it took the name for, the other file
    // is put under the name, and the other file's lock is taken before the awaited one is let go.
    for (int round = 0; round < 3; round++) {
        ::Sleep(500);
        bool toSecond = round % 2 == 0;
        EXPECT_TRUE(PutUnderName(dir, toSecond ? second : first, name)) << ::GetLastError();
        std::unique_ptr<HeldSave> next(new HeldSave(toSecond ? second : first, "Runde" + std::to_string(round)));
        holding += next->Holds();
        saved.push_back(heldFirst->Release());
        heldFirst = std::move(next);
    }
    ::Sleep(500);
    saved.push_back(heldFirst->Release());
    writer.join();

    for (int savedOne : saved)
        EXPECT_EQ(savedOne, 1);
    ASSERT_TRUE(result.written) << "refused with " << result.error << " after " << result.took << " ms";
    EXPECT_TRUE(Stored(first, "Werte", "Geschrieben") == "ja" || Stored(second, "Werte", "Geschrieben") == "ja")
        << "the write succeeded, but its value is in neither file (" << holding << " of 4 saves held their file)";
    EXPECT_EQ(Stored(first, "Basis", "Datei"), "A");
    EXPECT_EQ(Stored(second, "Basis", "Datei"), "B");
}

// Two writers that each hold the lock of a file in a profile's save: the one whose process
// knew a name of the file it holds as the other file's name (the files were swapped) writes to
// that name amid its save, and the other writes to the first writer's file amid its own save.
// The first writer holds the file the name now names: it neither waits nor keeps the other
// waiting.
TEST(ProfileRenamed, AWriteAmidASaveToANameOfTheFileTheSaveHoldsDoesNotWaitForTheSwappedFile)
{
    TempDir dir;
    dir.Write("mandant1.ini", "[Mandant]\r\nName=Eins\r\n");
    dir.Write("mandant2.ini", "[Mandant]\r\nName=Zwei\r\n");
    const std::string first = dir.File("mandant1.ini");
    const std::string second = dir.File("mandant2.ini");
    ASSERT_EQ(ReadAlone(first, "Mandant", "Name"), "Eins");
    ASSERT_EQ(ReadAlone(second, "Mandant", "Name"), "Zwei");
    // Another program swaps the two profiles; both files also keep a name of their own.
    ASSERT_TRUE(::MoveFileA(first.c_str(), dir.File("tausch.ini").c_str()));
    ASSERT_TRUE(::MoveFileA(second.c_str(), first.c_str()));
    ASSERT_TRUE(::MoveFileA(dir.File("tausch.ini").c_str(), second.c_str()));
    const std::string ownOfFirst = dir.File("eins-eigen.ini"); // the file now under second
    const std::string ownOfSecond = dir.File("zwei-eigen.ini"); // the file now under first
    ASSERT_TRUE(::CreateHardLinkA(ownOfFirst.c_str(), second.c_str(), NULL));
    ASSERT_TRUE(::CreateHardLinkA(ownOfSecond.c_str(), first.c_str(), NULL));

    HANDLE holdsFirst = ::CreateEventA(NULL, TRUE, FALSE, NULL);
    HANDLE holdsSecond = ::CreateEventA(NULL, TRUE, FALSE, NULL);
    WriteResult amidFirst = {}, amidSecond = {};
    int secondSaved = -1;
    std::thread other([&] {
        secondSaved = SaveWithStepAmid(ownOfSecond, "Zweiter", [&] {
            ::SetEvent(holdsSecond);
            ::WaitForSingleObject(holdsFirst, 20000);
            amidSecond = WriteAlone(ownOfFirst, "Mandant", "VomZweiten", "zwei");
        });
    });
    int firstSaved = SaveWithStepAmid(ownOfFirst, "Erster", [&] {
        ::SetEvent(holdsFirst);
        ::WaitForSingleObject(holdsSecond, 20000);
        // second names the file this save holds; this process knew it as the other file.
        amidFirst = WriteAlone(second, "Mandant", "VomErsten", "eins");
    });
    other.join();
    ::CloseHandle(holdsFirst);
    ::CloseHandle(holdsSecond);

    EXPECT_EQ(firstSaved, 1);
    EXPECT_EQ(secondSaved, 1);
    EXPECT_TRUE(amidFirst.written) << "refused with " << amidFirst.error << " after " << amidFirst.took << " ms";
    EXPECT_TRUE(amidSecond.written) << "refused with " << amidSecond.error << " after " << amidSecond.took << " ms";
    EXPECT_LT(amidFirst.took, 10000u);
    EXPECT_LT(amidSecond.took, 10000u);
    EXPECT_EQ(Stored(second, "Mandant", "Name"), "Eins");
    EXPECT_EQ(Stored(second, "Mandant", "VomErsten"), "eins");
    EXPECT_EQ(Stored(second, "Mandant", "VomZweiten"), "zwei");
    EXPECT_EQ(Stored(second, "Sicherung", "Erster"), "gesichert");
    EXPECT_EQ(Stored(first, "Mandant", "Name"), "Zwei");
    EXPECT_EQ(Stored(first, "Sicherung", "Zweiter"), "gesichert");
}

// A value written alone through another name of the file (a hard link) amid a profile's save of
// it is kept: the save's change of the file does not put back the bytes from before the write.
TEST(ProfileRenamed, AWriteThroughAnotherNameOfTheFileAmidItsSaveIsKept)
{
    TempDir dir;
    dir.Write("fibu.ini", "[Basis]\r\nPfad=D:\\Fibu\r\n");
    const std::string ini = dir.File("fibu.ini");
    const std::string link = dir.File("fibu-arbeitsplatz2.ini");
    ASSERT_TRUE(::CreateHardLinkA(link.c_str(), ini.c_str(), NULL));
    WriteResult amid = {};
    int saved = SaveWithStepAmid(ini, "Wert", [&] { amid = WriteAlone(link, "Basis", "Drucker", "Buchungsdrucker"); });
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(amid.written);
    EXPECT_EQ(Stored(ini, "Basis", "Pfad"), "D:\\Fibu");
    EXPECT_EQ(Stored(ini, "Sicherung", "Wert"), "gesichert");
    EXPECT_EQ(Stored(ini, "Basis", "Drucker"), "Buchungsdrucker") << "the save put back the bytes from before the write";
}

// A write to the profile amid the profile's save of it, while another thread's write that knew
// the file that was under the name before another program put another there works the name
// out anew and waits for the save: the value goes into the save's change and is kept.
TEST(ProfileRenamed, AWriteAmidASaveOfTheNameIsKeptWhileAnotherThreadWorksTheNameOutAnew)
{
    TempDir dir;
    const std::string folder = dir.File("Gemeinsame Einstellungen");
    ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), NULL));
    const std::string first = folder + "\\stand-a.ini";
    const std::string second = folder + "\\stand-b.ini";
    const std::string name = folder + "\\mandant.ini";
    dir.Write("Gemeinsame Einstellungen\\stand-a.ini", "[Basis]\r\nDatei=A\r\n");
    dir.Write("Gemeinsame Einstellungen\\stand-b.ini", "[Basis]\r\nDatei=B\r\n");
    char shortFolder[MAX_PATH];
    DWORD length = ::GetShortPathNameA(folder.c_str(), shortFolder, MAX_PATH);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, (DWORD)MAX_PATH);
    const std::string shortName = std::string(shortFolder) + "\\MANDANT.INI";
    ASSERT_EQ(std::string(shortFolder).find("Gemeinsame"), std::string::npos);
    ASSERT_TRUE(PutUnderName(dir, first, name));
    ASSERT_EQ(ReadAlone(name, "Basis", "Datei"), "A");
    ASSERT_TRUE(PutUnderName(dir, second, name));

    // A thread writes to the name it knows as the first file, whose lock a save through its own
    // name holds for now.
    std::unique_ptr<HeldSave> heldFirst(new HeldSave(first, "A1"));
    ASSERT_TRUE(heldFirst->Holds());
    WriteResult other = {};
    std::thread writer([&] { other = WriteAlone(name, "Werte", "VomAnderen", "anders"); });
    ::Sleep(500);
    // A write through the name's short spelling tells the process that the name changed.
    EXPECT_TRUE(WriteAlone(shortName, "Basis", "Kurz", "kurz").written);
    WriteResult amid = {};
    int saved = SaveWithStepAmid(name, "Eigen", [&] {
        heldFirst->Release();
        ::Sleep(500);
        amid = WriteAlone(name, "Werte", "Amid", "mitten");
    });
    writer.join();

    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(amid.written);
    EXPECT_TRUE(other.written) << "refused with " << other.error << " after " << other.took << " ms";
    EXPECT_EQ(Stored(second, "Basis", "Datei"), "B");
    EXPECT_EQ(Stored(second, "Basis", "Kurz"), "kurz");
    EXPECT_EQ(Stored(second, "Sicherung", "Eigen"), "gesichert");
    EXPECT_EQ(Stored(second, "Werte", "VomAnderen"), "anders");
    EXPECT_EQ(Stored(second, "Werte", "Amid"), "mitten") << "the save put back the bytes from before the write";
    EXPECT_EQ(Stored(first, "Werte", "Amid"), "<missing>");
}

} // namespace renamed_profiles
