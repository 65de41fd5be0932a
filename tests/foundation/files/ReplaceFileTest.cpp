// CQvReplaceFile: new contents through a scratch file beside the target, and the targets that
// are refused before anything is written: read-only, held by another, a folder, a full volume.
#include <gtest/gtest.h>

#include "CurrentFolder.h"
#include "FilesHost.h"
#include "SmallVolume.h"
#include "TempDir.h"
#include "foundation/files/QvReplaceFile.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every earlier file holds these bytes, so a refused or failed replacement is shown by the target
// still reading them.
const char kEarlier[] = "Stand vom 1. M\xE4rz";

std::string ReadAll(const std::string& path)
{
    std::string bytes;
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    // A file that cannot be opened reads as "(fehlt)" and a failed read as "(unlesbar)", so
    // comparisons fail on the text instead of the helper aborting.
    if (file == INVALID_HANDLE_VALUE)
        return "(fehlt)";
    bytes.resize(::GetFileSize(file, NULL));
    DWORD read = 0;
    if (!bytes.empty() && !::ReadFile(file, &bytes[0], (DWORD)bytes.size(), &read, NULL))
        bytes = "(unlesbar)";
    ::CloseHandle(file);
    return bytes;
}

// A handle of another user of the file while it lives.
class Holder {
public:
    // Opens for reading with the given share mode. With 0, every other open of the file fails
    // while the Holder lives. If the open fails, Holds is false and the destructor closes nothing.
    Holder(const std::string& path, DWORD share)
        : m_handle(::CreateFileA(path.c_str(), GENERIC_READ, share, NULL, OPEN_EXISTING, 0, NULL))
    {
    }
    ~Holder()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
    }
    bool Holds() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

struct TargetCase {
    const char* name;
    // Prepares "ziel.dat" in the folder; returns what must hold the condition meanwhile.
    std::function<std::shared_ptr<void>(const TempDir&)> prepare;
    DWORD error;      // 0: replaced
    const char* kept; // the bytes a refused target keeps; NULL: none (no file, or replaced)
};

std::shared_ptr<void> Earlier(const TempDir& dir)
{
    dir.Write("ziel.dat", kEarlier);
    return nullptr;
}

// A missing or plain file is replaced. A read-only file gives ERROR_ACCESS_DENIED. A holder gives
// ERROR_SHARING_VIOLATION even with read and write sharing, because it does not share delete. A
// folder gives ERROR_ACCESS_DENIED and has no bytes to keep.
const TargetCase kTargets[] = {
    {"no file yet", [](const TempDir&) { return std::shared_ptr<void>(); }, 0, NULL},
    {"a file", Earlier, 0, NULL},
    {"a read-only file",
     [](const TempDir& dir) {
         Earlier(dir);
         ::SetFileAttributesA(dir.File("ziel.dat").c_str(), FILE_ATTRIBUTE_READONLY);
         return std::shared_ptr<void>();
     },
     ERROR_ACCESS_DENIED, kEarlier},
    {"a file held without sharing",
     [](const TempDir& dir) {
         Earlier(dir);
         return std::shared_ptr<void>(std::make_shared<Holder>(dir.File("ziel.dat"), 0));
     },
     ERROR_SHARING_VIOLATION, kEarlier},
    {"a file read by another without leave to delete it",
     [](const TempDir& dir) {
         Earlier(dir);
         return std::shared_ptr<void>(
             std::make_shared<Holder>(dir.File("ziel.dat"), FILE_SHARE_READ | FILE_SHARE_WRITE));
     },
     ERROR_SHARING_VIOLATION, kEarlier},
    {"a folder of that name",
     [](const TempDir& dir) {
         ::CreateDirectoryA(dir.File("ziel.dat").c_str(), NULL);
         return std::shared_ptr<void>();
     },
     ERROR_ACCESS_DENIED, NULL},
};

class ReplaceTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ReplaceTargets, EachTargetIsReplacedWholeOrRefusedWithItsReasonBeforeAnythingIsWritten)
{
    const TargetCase& c = GetParam();
    TempDir dir;
    // The returned pointer keeps any Holder open until condition.reset() below, so Begin and
    // WriteWhole both run while the target is held.
    std::shared_ptr<void> condition = c.prepare(dir);
    // Attributes and names are taken before Begin, so a refusal can be shown to change neither.
    const DWORD attributesBefore = Attributes(dir.File("ziel.dat"));
    const std::vector<std::string> namesBefore = ListNames(dir.Path());

    CQvReplaceFile replace(dir.File("ziel.dat").c_str());
    const bool begun = replace.Begin();
    EXPECT_EQ(begun, c.error == 0);
    EXPECT_EQ(replace.GetError(), c.error);
    if (begun) {
        // Begin adds exactly one entry, the scratch file. Its folder (GetScratch up to the last
        // backslash) must equal the target's, compared in lower case.
        EXPECT_EQ(ListNames(dir.Path()).size(), namesBefore.size() + 1) << "the scratch file lies beside the target";
        EXPECT_EQ(Lower(replace.GetScratch().Left(replace.GetScratch().ReverseFind('\\')).GetString()), Lower(dir.Path()));
        EXPECT_TRUE(replace.Write("neu", 3));
        EXPECT_TRUE(replace.Commit());
        EXPECT_EQ(replace.GetError(), 0u);
        EXPECT_EQ(dir.Read("ziel.dat"), "neu");
    } else {
        EXPECT_EQ(ListNames(dir.Path()), namesBefore) << "nothing is made for a target that is refused";
        // Commit after a refused Begin fails and leaves GetError at Begin's reason.
        EXPECT_FALSE(replace.Commit()) << "nothing begun, nothing to commit";
        EXPECT_EQ(replace.GetError(), c.error) << "the first reason stays";
    }
    DWORD error = 0;
    const bool again = CQvReplaceFile::WriteWhole(dir.File("ziel.dat").c_str(), "noch neuer", 10, &error);
    // WriteWhole reports its reason through the out parameter and through GetLastError. The latter
    // is read at once so no later call replaces it.
    const DWORD lastError = ::GetLastError();
    EXPECT_EQ(again, c.error == 0);
    EXPECT_EQ(error, c.error) << "the one-call write checks the same";
    EXPECT_EQ(lastError, c.error);
    // The holder is released before reading, since a target held without sharing cannot be read.
    condition.reset();
    if (c.kept != NULL) {
        EXPECT_EQ(dir.Read("ziel.dat"), c.kept);
    }
    if (c.error != 0) {
        EXPECT_EQ(Attributes(dir.File("ziel.dat")), attributesBefore) << "the attributes stay too";
    }
    if (c.error == 0) {
        EXPECT_EQ(dir.Read("ziel.dat"), "noch neuer");
    }
    // Replaced or refused, every row ends with ziel.dat alone in the folder.
    EXPECT_EQ(ListNames(dir.Path()), std::vector<std::string>{"ziel.dat"}) << "no scratch file is left";
}

// Test names keep only the letters and digits of the row's name, so "a read-only file" becomes
// "areadonlyfile".
INSTANTIATE_TEST_SUITE_P(Targets, ReplaceTargets, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<TargetCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (isalnum((unsigned char)*p))
                                     name += *p;
                             return name;
                         });

TEST(FileReplacement, AMissingFolderIsReportedAndNothingIsMade)
{
    TempDir dir;
    DWORD error = 0;
    // The subfolder does not exist, so WriteWhole fails with ERROR_PATH_NOT_FOUND and creates
    // neither folder nor scratch file.
    EXPECT_FALSE(CQvReplaceFile::WriteWhole(dir.File("fehlt\\ziel.dat").c_str(), "x", 1, &error));
    EXPECT_EQ(error, (DWORD)ERROR_PATH_NOT_FOUND);
    EXPECT_TRUE(ListNames(dir.Path()).empty());
}

TEST(FileReplacement, ABareNameIsTheCurrentFolders)
{
    TempDir dir;
    CurrentFolder current(dir.Path());
    ASSERT_TRUE(current.Entered());
    CQvReplaceFile replace("blank.dat");
    // A bare name is resolved against the current folder when the object is built, as GetTarget
    // shows.
    EXPECT_EQ(Lower(replace.GetTarget().GetString()), Lower(dir.File("blank.dat")));
    ASSERT_TRUE(replace.Begin());
    ASSERT_TRUE(replace.Write("b", 1));
    ASSERT_TRUE(replace.Commit());
    EXPECT_EQ(dir.Read("blank.dat"), "b");
}

// A writer that streams through an archive, as the form files and bitmaps do; one that closes
// the scratch itself before the commit still has it flushed and put in place.
TEST(FileReplacement, AnArchiveOnTheScratchFileWritesTheTarget)
{
    TempDir dir;
    for (bool closedByWriter : {false, true}) {
        dir.Write("form.frt", kEarlier);
        CQvReplaceFile replace(dir.File("form.frt").c_str());
        ASSERT_TRUE(replace.Begin());
        {
            // The archive writes into the scratch file behind replace.File(). Closing it flushes
            // the archive's buffer, yet the target stays untouched until Commit.
            CArchive ar(&replace.File(), CArchive::store);
            ar << CString("Freitext") << (LONG)4711;
            ar.Close();
        }
        EXPECT_EQ(dir.Read("form.frt"), kEarlier) << "the target stays until the commit";
        // In the second pass the writer closes the scratch itself, and Commit must still put it in
        // place.
        if (closedByWriter)
            replace.File().Close();
        ASSERT_TRUE(replace.Commit());
        // The expected bytes are what the archive stored for the CString and LONG above. The
        // length 13 is given because they contain zero bytes.
        EXPECT_EQ(dir.Read("form.frt"), std::string("\x08" "Freitext\x67\x12\0\0", 13));
        EXPECT_EQ(ListNames(dir.Path()), std::vector<std::string>{"form.frt"});
    }
}

TEST(FileReplacement, AnAbandonedOrForgottenReplacementLeavesTheTargetAndNoScratch)
{
    TempDir dir;
    dir.Write("ziel.dat", kEarlier);
    {
        CQvReplaceFile replace(dir.File("ziel.dat").c_str());
        ASSERT_TRUE(replace.Begin());
        ASSERT_TRUE(replace.Write("halb", 4));
        // Abandon drops the scratch (GetScratch becomes empty) and records the given reason, so a
        // later Commit fails.
        replace.Abandon(ERROR_CANCELLED);
        EXPECT_EQ(replace.GetError(), (DWORD)ERROR_CANCELLED);
        EXPECT_TRUE(replace.GetScratch().IsEmpty());
        EXPECT_FALSE(replace.Commit());
    }
    {
        // Leaving the scope without Commit or Abandon also removes the scratch and keeps the
        // target.
        CQvReplaceFile replace(dir.File("ziel.dat").c_str());
        ASSERT_TRUE(replace.Begin());
        ASSERT_TRUE(replace.Write("halb", 4));
    }
    EXPECT_EQ(dir.Read("ziel.dat"), kEarlier);
    EXPECT_EQ(ListNames(dir.Path()), std::vector<std::string>{"ziel.dat"});
}

// A target that becomes read-only, or is held, while the new contents are written is checked
// again before it is replaced.
TEST(FileReplacement, TheTargetIsCheckedAgainBeforeItIsReplaced)
{
    TempDir dir;
    dir.Write("ziel.dat", kEarlier);
    CQvReplaceFile replace(dir.File("ziel.dat").c_str());
    ASSERT_TRUE(replace.Begin());
    ASSERT_TRUE(replace.Write("neu", 3));
    {
        Holder other(dir.File("ziel.dat"), FILE_SHARE_READ);
        ASSERT_TRUE(other.Holds());
        // Commit checks the target again, and a reader that does not share delete makes it fail
        // with ERROR_SHARING_VIOLATION.
        EXPECT_FALSE(replace.Commit());
    }
    EXPECT_EQ(replace.GetError(), (DWORD)ERROR_SHARING_VIOLATION);
    // After a failed Commit the same object can Begin afresh.
    ASSERT_TRUE(replace.Begin()) << "a replacement can begin again";
    ASSERT_TRUE(replace.Write("neu", 3));
    ::SetFileAttributesA(dir.File("ziel.dat").c_str(), FILE_ATTRIBUTE_READONLY);
    // Read-only set after Write is caught at Commit as ERROR_ACCESS_DENIED.
    EXPECT_FALSE(replace.Commit());
    EXPECT_EQ(replace.GetError(), (DWORD)ERROR_ACCESS_DENIED);
    EXPECT_EQ(dir.Read("ziel.dat"), kEarlier);
    // Neither failed Commit left a scratch file behind.
    EXPECT_EQ(ListNames(dir.Path()), std::vector<std::string>{"ziel.dat"});
}

TEST(FileReplacement, KeepExistingNeverOverwrites)
{
    TempDir dir;
    dir.Write("da.dat", kEarlier);
    CQvReplaceFile onto(dir.File("da.dat").c_str(), CQvReplaceFile::KeepExisting);
    // KeepExisting makes Begin refuse an existing target with ERROR_ALREADY_EXISTS.
    EXPECT_FALSE(onto.Begin());
    EXPECT_EQ(onto.GetError(), (DWORD)ERROR_ALREADY_EXISTS);

    CQvReplaceFile fresh(dir.File("neu.dat").c_str(), CQvReplaceFile::KeepExisting);
    ASSERT_TRUE(fresh.Begin());
    ASSERT_TRUE(fresh.Write("neu", 3));
    dir.Write("neu.dat", "inzwischen");
    // A file that appears at the target after Begin is caught at Commit and keeps its contents.
    EXPECT_FALSE(fresh.Commit()) << "a file that appeared meanwhile is kept";
    EXPECT_EQ(fresh.GetError(), (DWORD)ERROR_ALREADY_EXISTS);
    EXPECT_EQ(dir.Read("neu.dat"), "inzwischen");
    EXPECT_EQ(dir.Read("da.dat"), kEarlier);
    // Only da.dat and neu.dat remain, with no scratch file.
    EXPECT_EQ(ListNames(dir.Path()).size(), 2u);
}

TEST(FileReplacement, MoveOverChecksTheTargetLikeAReplacement)
{
    TempDir dir;
    dir.Write("fertig.tmp", "neu");
    dir.Write("ziel.dat", kEarlier);
    ::SetFileAttributesA(dir.File("ziel.dat").c_str(), FILE_ATTRIBUTE_READONLY);
    // MoveOver refuses a read-only target, reports ERROR_ACCESS_DENIED through GetLastError and
    // leaves the source in place.
    EXPECT_FALSE(CQvReplaceFile::MoveOver(dir.File("fertig.tmp").c_str(), dir.File("ziel.dat").c_str()));
    EXPECT_EQ(::GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
    EXPECT_EQ(dir.Read("fertig.tmp"), "neu");
    ::SetFileAttributesA(dir.File("ziel.dat").c_str(), FILE_ATTRIBUTE_NORMAL);
    // Once the attribute is cleared, the source replaces the target and no longer exists under its
    // own name.
    EXPECT_TRUE(CQvReplaceFile::MoveOver(dir.File("fertig.tmp").c_str(), dir.File("ziel.dat").c_str()));
    EXPECT_EQ(dir.Read("ziel.dat"), "neu");
    EXPECT_EQ(ListNames(dir.Path()), std::vector<std::string>{"ziel.dat"});
}

// The volume is filled to a few pages; new contents of every size around what fits either
// replace the file whole or fail with the full disk, the earlier file whole and nothing left.
TEST(FileReplacement, AFullVolumeKeepsTheEarlierFileWhole)
{
    TempDir dir;
    SmallVolume volume(dir.File("klein"), 16);
    // The test is skipped when the small volume could not be mounted.
    SKIP_UNLESS_MOUNTED(volume);
    const std::string target = volume.Path() + "\\notiz.mmo";
    const std::string earlier = "R\xFC" "ckruf am Montag\r\nKunde wartet auf Angebot";
    // Each pass combines 0 to 2 free pages with sizes just around one, two and three page
    // boundaries.
    for (int pagesLeft = 0; pagesLeft <= 2; pagesLeft++) {
        for (size_t size : {(size_t)1, (size_t)SmallVolume::kPage - 1, (size_t)SmallVolume::kPage,
                            (size_t)SmallVolume::kPage + 1, (size_t)2 * SmallVolume::kPage + 17,
                            (size_t)3 * SmallVolume::kPage}) {
            SCOPED_TRACE(std::to_string(pagesLeft) + " pages left, " + std::to_string(size) + " bytes");
            // Each pass empties the volume and writes the earlier file again, so every size starts
            // from the same state.
            volume.Empty();
            ASSERT_TRUE(CQvReplaceFile::WriteWhole(target.c_str(), earlier.data(), earlier.size()));
            // The filler files leave pagesLeft pages free; their names begin with "fuellung", as
            // the stray count below relies on.
            volume.Fill(pagesLeft);
            const std::string text(size, 'n');
            DWORD error = 0;
            bool written = CQvReplaceFile::WriteWhole(target.c_str(), text.data(), text.size(), &error);
            const std::string now = ReadAll(target);
            if (written) {
                EXPECT_EQ(now, text);
            } else {
                EXPECT_EQ(error, (DWORD)ERROR_DISK_FULL);
                EXPECT_EQ(now, earlier);
            }
            // Anything up to pagesLeft pages must be written. For example, with one page left,
            // kPage bytes must succeed, while kPage + 1 may fail with the full disk.
            EXPECT_TRUE(written || size > SmallVolume::kPage * (size_t)pagesLeft) << "what fits is written";
            size_t strays = 0;
            for (const std::string& name : ListNames(volume.Path()))
                strays += name.rfind("fuellung", 0) != 0 && name != "notiz.mmo";
            EXPECT_EQ(strays, 0u) << "no scratch file is left";
        }
    }
}

} // namespace
