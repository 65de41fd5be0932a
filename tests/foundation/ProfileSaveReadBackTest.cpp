// Profile saves used by one thread as a host uses them: values written amid a save and read back,
// removals first in a save, saves of profiles that are not there yet.
#include <gtest/gtest.h>

#include "FoundationHost.h"
#include "ProfileWriters.h"
#include <functional>

#include <algorithm>
#include <string>
#include <vector>

namespace save_read_back {

// Amid a save of a profile, the same thread writes a value to the profile's file and reads it
// back (a setting changed and used at once): the read gives the value just written.
TEST(ProfileSaveReadBack, AValueWrittenAmidASaveOfItsFileReadsBackAtOnce)
{
    TempDir dir;
    dir.Write("fibu.ini", "[Basis]\r\nPfad=D:\\Fibu\r\n");
    const std::string ini = dir.File("fibu.ini");
    std::string readAmid;
    int written = 0;
    int saved = SaveWithStepAmid(ini, "Aussen", [&] {
        written = WriteAlone(ini, "Werte", "Jahr", "2026").written;
        readAmid = ReadAlone(ini, "Werte", "Jahr");
    });
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(written, 1);
    EXPECT_EQ(readAmid, "2026") << "a value reported written amid the save read back as before it";
    EXPECT_EQ(InFile(ini, "Werte", "Jahr"), "2026");
}

// Amid a save of a profile, another profile on the same file saves and loads its value again:
// it gets the value it saved.
TEST(ProfileSaveReadBack, ASaveNestedInASaveOfTheSameFileReadsBackItsValue)
{
    TempDir dir;
    dir.Write("fibu.ini", "[Basis]\r\nPfad=D:\\Fibu\r\n");
    const std::string ini = dir.File("fibu.ini");
    std::string readAmid;
    int innerSaved = -1;
    int outerSaved = SaveWithStepAmid(ini, "Aussen", [&] {
        innerSaved = SaveWithStepAmid(ini, "Innen", [] {});
        readAmid = ReadAlone(ini, "Sicherung", "Innen");
    });
    EXPECT_EQ(outerSaved, 1);
    EXPECT_EQ(innerSaved, 1);
    EXPECT_EQ(readAmid, "gesichert") << "the nested save reported its value saved, but it is not readable";
    EXPECT_EQ(InFile(ini, "Sicherung", "Innen"), "gesichert");
}

// An item whose save removes its key and then runs a step of the test.
class RemovalWithStepAmid : public CQvProfileString {
public:
    RemovalWithStepAmid(const char* path, std::function<void()> step) : CQvProfileString(path), m_step(step) {}
    int Save() override
    {
        int removed = Delete(0);
        m_step();
        return removed;
    }

private:
    std::function<void()> m_step;
};

// A save whose first value is a removal, then a value written amid it: the key is gone, the
// value is there, the rest of the file is kept.
TEST(ProfileSaveReadBack, ASaveBeginningWithARemovalKeepsTheRest)
{
    TempDir dir;
    dir.Write("fibu.ini", "[Basis]\r\nPfad=D:\\Fibu\r\nAlt=1\r\n");
    const std::string ini = dir.File("fibu.ini");
    int written = 0;
    CQvProfile profile(ini.c_str());
    profile.AddProfileItem(new RemovalWithStepAmid("INI\\Basis\\Alt", [&] {
        written = WriteAlone(ini, "Basis", "Neu", "2").written;
    }));
    EXPECT_EQ(profile.Save(), 1);
    EXPECT_EQ(written, 1);
    EXPECT_EQ(InFile(ini, "Basis", "Alt"), "<missing>");
    EXPECT_EQ(InFile(ini, "Basis", "Neu"), "2");
    EXPECT_EQ(InFile(ini, "Basis", "Pfad"), "D:\\Fibu");
}

// A save of a profile that is not there yet; amid it, writes through another spelling of the
// name and through the name: every value is there afterwards.
TEST(ProfileSaveReadBack, ASaveOfANewProfileKeepsWritesThroughAnotherSpelling)
{
    TempDir dir;
    const std::string ini = dir.File("neu.ini");
    std::string upper = ini;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    int saved = SaveWithStepAmid(ini, "Erster", [&] {
        EXPECT_EQ(WriteAlone(upper, "Werte", "Zweiter", "2").written, 1);
        EXPECT_EQ(WriteAlone(ini, "Werte", "Dritter", "3").written, 1);
        EXPECT_EQ(WriteAlone(upper, "Sicherung", "Erster", NULL).written, 1);
        EXPECT_EQ(WriteAlone(upper, "Werte", "Vierter", "4").written, 1);
    });
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(InFile(ini, "Sicherung", "Erster"), "<missing>");
    EXPECT_EQ(InFile(ini, "Werte", "Zweiter"), "2");
    EXPECT_EQ(InFile(ini, "Werte", "Dritter"), "3");
    EXPECT_EQ(InFile(ini, "Werte", "Vierter"), "4");
}

// A profile of several items saved and loaded again into another profile object.
TEST(ProfileSaveReadBack, AProfileSavedLoadsBack)
{
    TempDir dir;
    dir.Write("fibu.ini", "[Basis]\r\nPfad=D:\\Fibu\r\n");
    const std::string ini = dir.File("fibu.ini");
    {
        CQvProfile profile(ini.c_str());
        *ItemOf(profile, "Werte", "Erster") = "1";
        *ItemOf(profile, "Werte", "Zweiter") = "";
        *ItemOf(profile, "Andere", "Dritter") = "drei; vier";
        ::SetLastError(ERROR_INVALID_DATA);
        EXPECT_EQ(profile.Save(), 1);
    }
    EXPECT_EQ(ReadAlone(ini, "Werte", "Erster"), "1");
    EXPECT_EQ(ReadAlone(ini, "Werte", "Zweiter"), "");
    EXPECT_EQ(ReadAlone(ini, "Andere", "Dritter"), "drei; vier");
    EXPECT_EQ(ReadAlone(ini, "Basis", "Pfad"), "D:\\Fibu");
}

// Another process holds the profile's file for longer than half a minute. A save of it is
// refused; a save of the same file nested in it (an item that saves another profile on the
// file) is refused at once with ERROR_TIMEOUT, not after half a minute more; a save once the
// other process let go reaches the file at once.
TEST(ProfileSaveReadBack, ASaveNestedInARefusedSaveOfTheSameFileIsRefusedAtOnce)
{
    TempDir dir;
    dir.Write("fibu.ini", "[Basis]\r\nPfad=D:\\Fibu\r\n");
    const std::string ini = dir.File("fibu.ini");
    SaveInAnotherProcess holder(ini);
    ASSERT_TRUE(holder.Holding());
    int innerSaved = -1;
    DWORD innerError = 0;
    DWORD innerTook = 0;
    DWORD begin = ::GetTickCount();
    int outerSaved = SaveWithStepAmid(ini, "Aussen", [&] {
        DWORD innerBegin = ::GetTickCount();
        innerSaved = SaveWithStepAmid(ini, "Innen", [] {});
        innerError = ::GetLastError();
        innerTook = ::GetTickCount() - innerBegin;
    });
    DWORD outerError = ::GetLastError();
    DWORD took = ::GetTickCount() - begin;
    EXPECT_EQ(holder.End(), 0u);
    EXPECT_EQ(outerSaved, 0);
    EXPECT_EQ(outerError, (DWORD)ERROR_TIMEOUT);
    EXPECT_EQ(innerSaved, 0);
    EXPECT_EQ(innerError, (DWORD)ERROR_TIMEOUT);
    EXPECT_LT(innerTook, 5000u) << "the nested save waited half a minute more for the file its outer save could not have";
    EXPECT_LT(took, 45000u);
    CQvProfile profile(ini.c_str());
    *ItemOf(profile, "Werte", "Erster") = "1";
    begin = ::GetTickCount();
    EXPECT_EQ(profile.Save(), 1);
    EXPECT_LT(::GetTickCount() - begin, 5000u);
    EXPECT_EQ(InFile(ini, "Werte", "Erster"), "1");
    EXPECT_EQ(InFile(ini, "Sicherung", "Innen"), "<missing>");
    EXPECT_EQ(InFile(ini, "Sicherung", "Halter"), "gesichert");
}

} // namespace save_read_back
