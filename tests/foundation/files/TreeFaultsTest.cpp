// Tree copy and removal under faults users meet: a target that reaches the source under
// another name or holds it, a read-only target file, names outside the ANSI code page. Each test works in
// its scratch folder and checks that nothing in it changed beside what the operation may touch.
#include <gtest/gtest.h>

#include "FilesHost.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "foundation/files/QvDirSpec.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Every path below a folder (relative, wide) with its bytes; "<dir>" for a directory and
// "<link>" for a directory link, which is not entered.
typedef std::map<std::wstring, std::string> Snapshot;

std::wstring Wide(const std::string& text)
{
    std::wstring wide(text.size() + 1, L'\0');
    wide.resize(::MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], (int)wide.size()) - 1);
    return wide;
}

std::string BytesOf(const std::wstring& path)
{
    std::string bytes;
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return "<unreadable>";
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof(buffer), &read, NULL) && read > 0)
        bytes.append(buffer, read);
    ::CloseHandle(file);
    return bytes;
}

void SnapshotBelow(const std::wstring& root, const std::wstring& relative, Snapshot& snapshot)
{
    std::wstring folder = relative.empty() ? root : root + L"\\" + relative;
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = ::FindNextFileW(search, &found)) {
        std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        std::wstring path = relative.empty() ? name : relative + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            snapshot[path] = "<link>";
        } else if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            snapshot[path] = "<dir>";
            SnapshotBelow(root, path, snapshot);
        } else {
            snapshot[path] = BytesOf(folder + L"\\" + name);
        }
    }
    if (search != INVALID_HANDLE_VALUE)
        ::FindClose(search);
}

Snapshot SnapshotOf(const std::string& folder)
{
    Snapshot snapshot;
    SnapshotBelow(Wide(folder), L"", snapshot);
    return snapshot;
}

std::string Narrow(const std::wstring& text)
{
    std::string narrow(text.size() * 4 + 1, '\0');
    narrow.resize(::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &narrow[0], (int)narrow.size(), NULL, NULL) - 1);
    return narrow;
}

// The differences of two snapshots, one line each, for a failure message.
std::string Changes(const Snapshot& before, const Snapshot& after)
{
    std::string changes;
    for (const auto& entry : before) {
        auto found = after.find(entry.first);
        if (found == after.end())
            changes += "gone: " + Narrow(entry.first) + "\n";
        else if (found->second != entry.second)
            changes += "changed: " + Narrow(entry.first) + "\n";
    }
    for (const auto& entry : after) {
        if (before.count(entry.first) == 0)
            changes += "new: " + Narrow(entry.first) + "\n";
    }
    return changes;
}

// Writes a file or, for a name ending in "\", creates a folder; the name is wide.
void Make(const TempDir& dir, const std::wstring& name, const std::string& bytes = "")
{
    std::wstring path = Wide(dir.Path()) + L"\\" + name;
    if (!name.empty() && name.back() == L'\\') {
        ASSERT_TRUE(::CreateDirectoryW(path.substr(0, path.size() - 1).c_str(), NULL)) << Narrow(name);
        return;
    }
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << Narrow(name);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, NULL);
    ::CloseHandle(file);
}

void MakeUserTree(const TempDir& dir)
{
    for (const wchar_t* folder : {L"Quelldaten Lang\\", L"Quelldaten Lang\\sub\\", L"Quelldaten Lang\\sub\\tief\\",
                                  L"Nachbar\\"})
        Make(dir, folder);
    Make(dir, L"Quelldaten Lang\\a.txt", "A");
    Make(dir, L"Quelldaten Lang\\sub\\c.txt", "C");
    Make(dir, L"Quelldaten Lang\\sub\\tief\\d.txt", "D");
    Make(dir, L"Nachbar\\n.txt", "N");
}

// ---- a target that reaches the source under another name -------------------------------

struct OtherNameCase {
    const char* what;
    const char* via;    // "short" (the source's 8.3 name), "link" (a directory link to it), "sublink" (a
                        // link to its subfolder sub) or "parent"
    const char* below;  // appended to the source's other name
    int intoTarget;
};

// The copy compares the directories themselves, not their names: a target inside the source
// reached through the source's short name or a link to it is refused before anything is
// written, as is the source itself.
TEST(TreeCopyTarget, SourceReachedUnderAnotherNameIsRefused)
{
    const OtherNameCase cases[] = {
        {"short name, below the source", "short", "\\sub", 0},
        {"short name, into a subfolder", "short", "\\sub\\tief", 1},
        {"short name, the source itself", "short", "", 1},
        {"link, below the source", "link", "\\sub", 0},
        {"link, into a subfolder", "link", "\\sub", 1},
        {"link, the source itself", "link", "", 1},
        {"link to a subfolder, below it", "sublink", "\\tief", 0},
        {"link to a subfolder, into it", "sublink", "", 1},
        {"the source's own folder as the target folder", "parent", "", 0},
    };
    for (const OtherNameCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        MakeUserTree(dir);
        std::string source = dir.File("Quelldaten Lang");
        std::string other;
        if (strcmp(c.via, "short") == 0) {
            char shortName[MAX_PATH] = "";
            ASSERT_NE(::GetShortPathNameA(source.c_str(), shortName, MAX_PATH), 0u);
            other = shortName;
            ASSERT_NE(Lower(other), Lower(source)) << "the system gives the folder a short name";
        } else if (strcmp(c.via, "link") == 0) {
            other = dir.File("Verweis");
        } else if (strcmp(c.via, "sublink") == 0) {
            other = dir.File("Unterverweis");
        } else {
            other = dir.Path();
        }
        DirLink link(dir.File("Verweis"), source);
        DirLink subLink(dir.File("Unterverweis"), source + "\\sub");
        ASSERT_TRUE(link.Made() && subLink.Made());
        Snapshot before = SnapshotOf(dir.Path());

        MessageBoxCatcher boxes;
        CQVDirSpec target((other + c.below).c_str());
        EXPECT_EQ(CQVDirSpec(source.c_str()).DoCopyDirectory(target, c.intoTarget, 0, NULL), 0);
        Snapshot after = SnapshotOf(dir.Path());
        EXPECT_EQ(Changes(before, after), "");
        EXPECT_EQ(boxes.Count(), 0u);
    }
}

// ---- a target that holds the source -------------------------------------------------------

struct HoldingCase {
    const char* what;
    const char* source;  // below the scratch folder
    const char* target;
    int intoTarget;
};

// Copied into a folder that holds it, a tree reaches itself: its subfolder Projekt lands on
// the source, whose x.txt ("aussen") the inner x.txt ("innen") would overwrite. Such a target
// is refused before anything is written, with rollback or without.
TEST(TreeCopyTarget, TargetHoldingTheSourceIsRefusedBeforeAnythingIsWritten)
{
    const HoldingCase cases[] = {
        {"the contents into the folder above", "Oben\\Projekt", "Oben", 1},
        {"the inner folder below the outer one's parent", "Oben\\Projekt\\Projekt", "Oben", 0},
        {"the contents two levels up", "Oben\\Projekt\\Projekt", "Oben", 1},
    };
    for (const HoldingCase& c : cases) {
        for (int rollback : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (rollback ? ", with rollback" : ", without rollback"));
            TempDir dir;
            for (const wchar_t* folder : {L"Oben\\", L"Oben\\Projekt\\", L"Oben\\Projekt\\Projekt\\"})
                Make(dir, folder);
            Make(dir, L"Oben\\Projekt\\x.txt", "aussen");
            Make(dir, L"Oben\\Projekt\\Projekt\\x.txt", "innen");
            Snapshot before = SnapshotOf(dir.Path());

            MessageBoxCatcher boxes;
            CQVDirSpec source(dir.File(c.source).c_str());
            EXPECT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File(c.target).c_str()), c.intoTarget, rollback, NULL), 0);
            EXPECT_EQ(Changes(before, SnapshotOf(dir.Path())), "");
            EXPECT_EQ(boxes.Count(), 0u);
        }
    }
}

// A copy out of a folder into a sibling, or into the folder above from a source whose tree does
// not lie in the target, still runs.
TEST(TreeCopyTarget, TargetBesideTheSourceIsCopiedInto)
{
    TempDir dir;
    for (const wchar_t* folder : {L"Oben\\", L"Oben\\Projekt\\", L"Oben\\Projekt\\Projekt\\", L"Daneben\\"})
        Make(dir, folder);
    Make(dir, L"Oben\\Projekt\\x.txt", "aussen");
    Make(dir, L"Oben\\Projekt\\Projekt\\x.txt", "innen");
    CQVDirSpec source(dir.File("Oben\\Projekt").c_str());
    ASSERT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("Daneben").c_str()), 0, 1, NULL), 1);
    EXPECT_EQ(dir.Read("Daneben\\Projekt\\x.txt"), "aussen");
    EXPECT_EQ(dir.Read("Daneben\\Projekt\\Projekt\\x.txt"), "innen");
    EXPECT_EQ(dir.Read("Oben\\Projekt\\x.txt"), "aussen");
}

// ---- a read-only target file --------------------------------------------------------------

// A read-only file in the target is not replaced: the copy fails, the file keeps its content and
// attribute, and no file set aside stays behind in the user's folder.
TEST(TreeCopyTarget, ReadOnlyTargetFileFailsTheCopyAndStays)
{
    for (int rollback : {0, 1}) {
        SCOPED_TRACE(rollback ? "with rollback" : "without rollback");
        TempDir dir;
        MakeUserTree(dir);
        Make(dir, L"Ziel\\");
        Make(dir, L"Ziel\\a.txt", "alt");
        Make(dir, L"Ziel\\eigen.txt", "eigen");
        std::string readOnly = dir.File("Ziel\\a.txt");
        ASSERT_TRUE(::SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
        Snapshot before = SnapshotOf(dir.Path());

        CQVDirSpec source(dir.File("Quelldaten Lang").c_str());
        int result = source.DoCopyDirectory(CQVDirSpec(dir.File("Ziel").c_str()), 1, rollback, NULL);
        DWORD attributes = Attributes(readOnly);
        Snapshot after = SnapshotOf(dir.Path());
        ::SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);

        EXPECT_EQ(result, 0);
        EXPECT_EQ(after[L"Ziel\\a.txt"], "alt");
        EXPECT_NE(attributes & FILE_ATTRIBUTE_READONLY, 0u);
        for (const auto& entry : after) {
            EXPECT_EQ(entry.first.find(L"qvb"), std::wstring::npos) << "set aside and left: " << Narrow(entry.first);
        }
        // Only the target's own files may differ, and only without rollback.
        for (const auto& entry : before) {
            if (rollback || entry.first.rfind(L"Ziel\\", 0) != 0) {
                EXPECT_EQ(after[entry.first], entry.second) << Narrow(entry.first);
            }
        }
        if (rollback) {
            EXPECT_EQ(Changes(before, after), "");
        }
    }
}

// Paths of the files the copy set aside ("qvb*.tmp") below a folder.
void FindSetAside(const std::string& folder, std::vector<std::string>& found)
{
    for (const std::string& name : ListNames(folder)) {
        std::string path = folder + "\\" + name;
        if (IsDirectory(path))
            FindSetAside(path, found);
        else if (name.rfind("qvb", 0) == 0)
            found.push_back(path);
    }
}

// A replaced target file is set aside until the copy stands; when it cannot be deleted then,
// it would stay as a stray file in the user's folder: the copy reports failure.
TEST(TreeCopyTarget, SetAsideFileThatCannotBeDeletedFailsTheCopy)
{
    TempDir dir;
    MakeUserTree(dir);
    for (const wchar_t* folder : {L"Ziel\\", L"Ziel\\sub\\", L"Ziel\\sub\\tief\\"})
        Make(dir, folder);
    for (const wchar_t* file : {L"Ziel\\a.txt", L"Ziel\\sub\\c.txt", L"Ziel\\sub\\tief\\d.txt"})
        Make(dir, file, "alt");
    RecordingStatusDialog dialog;
    ASSERT_TRUE(dialog.CreateWindowForTest());
    // Another program opens the first file set aside, without sharing its deletion.
    HANDLE held = INVALID_HANDLE_VALUE;
    dialog.onCopy = [&](const RecordingStatusDialog::Action&) {
        std::vector<std::string> setAside;
        FindSetAside(dir.File("Ziel"), setAside);
        if (held == INVALID_HANDLE_VALUE && !setAside.empty())
            held = ::CreateFileA(setAside[0].c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    };
    CQVDirSpec source(dir.File("Quelldaten Lang").c_str());
    int result = source.DoCopyDirectory(CQVDirSpec(dir.File("Ziel").c_str()), 1, 0, &dialog);
    bool wasHeld = held != INVALID_HANDLE_VALUE;
    if (wasHeld)
        ::CloseHandle(held);
    ASSERT_TRUE(wasHeld) << "a file set aside was there to hold";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dir.Read("Ziel\\sub\\tief\\d.txt"), "D") << "the copy itself stands";
}

// While a file is copied, another program tries to write a file under the target's name and
// keeps it open. The user's earlier file must never leave its name for a set-aside name
// ("qvb*.tmp"): a copy that then cannot put it back would leave it there, and the other
// program's file in its place.
const UINT kOtherProgramWrites = WM_APP + 7;
std::string s_otherProgramsPath;
HANDLE s_otherProgramsFile = INVALID_HANDLE_VALUE;

LRESULT CALLBACK OtherProgramWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kOtherProgramWrites)
        return ::DefWindowProcA(window, message, wParam, lParam);
    if (s_otherProgramsFile == INVALID_HANDLE_VALUE) {
        s_otherProgramsFile = ::CreateFileA(s_otherProgramsPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, NULL,
                                            CREATE_NEW, 0, NULL);
        DWORD written = 0;
        if (s_otherProgramsFile != INVALID_HANDLE_VALUE)
            ::WriteFile(s_otherProgramsFile, "fremd", 5, &written, NULL);
    }
    return 0;
}

TEST(TreeCopyTarget, TargetNameWantedByAnotherProgramDuringTheCopyKeepsTheEarlierFile)
{
    HWND other = CreateProbeWindow("QvTestAndereAnwendung", OtherProgramWindow);
    ASSERT_NE(other, (HWND)NULL);
    for (int rollback : {0, 1}) {
        SCOPED_TRACE(rollback ? "with rollback" : "without rollback");
        TempDir dir;
        Make(dir, L"Quelle\\");
        Make(dir, L"Quelle\\gross.dat", std::string(256 * 1024, 'Q'));
        Make(dir, L"Ziel\\");
        Make(dir, L"Ziel\\gross.dat", "alt");
        s_otherProgramsPath = dir.File("Ziel\\gross.dat");
        s_otherProgramsFile = INVALID_HANDLE_VALUE;
        RecordingStatusDialog dialog;
        ASSERT_TRUE(dialog.CreateWindowForTest());
        // The other program acts while the file's bytes are copied (the copy handles messages).
        dialog.onCopy = [&](const RecordingStatusDialog::Action&) { ::PostMessageA(other, kOtherProgramWrites, 0, 0); };
        CQVDirSpec source(dir.File("Quelle").c_str());
        int result = source.DoCopyDirectory(CQVDirSpec(dir.File("Ziel").c_str()), 1, rollback, &dialog);
        bool otherWrote = s_otherProgramsFile != INVALID_HANDLE_VALUE;
        if (otherWrote)
            ::CloseHandle(s_otherProgramsFile);
        s_otherProgramsFile = INVALID_HANDLE_VALUE;
        std::vector<std::string> setAside;
        FindSetAside(dir.File("Ziel"), setAside);
        EXPECT_TRUE(setAside.empty()) << "the earlier file left under " << (setAside.empty() ? "" : setAside[0]);
        EXPECT_FALSE(otherWrote) << "the earlier file's name was free while the copy ran";
        EXPECT_EQ(ListNames(dir.File("Ziel")), std::vector<std::string>{"gross.dat"});
        if (result == 1) {
            EXPECT_EQ(dir.Read("Ziel\\gross.dat").size(), 256u * 1024u);
        } else {
            EXPECT_EQ(dir.Read("Ziel\\gross.dat"), "alt");
        }
    }
    ::DestroyWindow(other);
}

// ---- names outside the ANSI code page -----------------------------------------------------

struct ForeignNameCase {
    const char* what;
    std::vector<std::wstring> folders; // below "Daten", each ending in "\"
    std::vector<std::wstring> files;   // below "Daten"
};

const std::vector<ForeignNameCase>& ForeignNameCases()
{
    static const std::vector<ForeignNameCase> cases = {
        {"Greek look-alike file beside the Latin one", {}, {L"Omega.txt", L"\x03A9mega.txt"}},
        {"Greek look-alike folder beside the Latin one", {L"Omega\\", L"\x03A9mega\\"}, {L"\x03A9mega\\g.txt"}},
        {"Greek look-alike folder alone", {L"\x03A9mega\\"}, {L"\x03A9mega\\g.txt"}},
        {"Cyrillic folder", {L"\x041F\x0430\x043F\x043A\x0430\\"}, {L"\x041F\x0430\x043F\x043A\x0430\\k.txt"}},
        {"Cyrillic file", {}, {L"\x0424\x0430\x0439\x043B.txt"}},
    };
    return cases;
}

void MakeForeignTree(const TempDir& dir, const ForeignNameCase& c)
{
    Make(dir, L"Daten\\");
    Make(dir, L"Daten\\a.txt", "A");
    for (const std::wstring& folder : c.folders)
        Make(dir, L"Daten\\" + folder);
    for (const std::wstring& file : c.files)
        Make(dir, L"Daten\\" + file, Narrow(file));
    Make(dir, L"Nachbar\\");
    Make(dir, L"Nachbar\\n.txt", "N");
}

// Success means everything was copied: an entry the copy cannot reach by its name makes the
// copy fail, and the rollback leaves nothing behind.
TEST(TreeCopyNames, NameOutsideTheCodePageFailsTheCopy)
{
    for (const ForeignNameCase& c : ForeignNameCases()) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        MakeForeignTree(dir, c);
        Make(dir, L"Sicherung\\");
        Snapshot before = SnapshotOf(dir.Path());
        MessageBoxCatcher boxes;
        CQVDirSpec source(dir.File("Daten").c_str());
        EXPECT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("Sicherung").c_str()), 0, 1, NULL), 0);
        Snapshot after = SnapshotOf(dir.Path());
        EXPECT_EQ(Changes(before, after), "");
        EXPECT_EQ(boxes.Count(), 0u);
    }
}

// The removal returns, removes nothing it cannot reach by name, and says why: a folder whose
// name comes back as "?" would be taken for its parent, a look-alike name for another folder
// or one that does not exist.
TEST(TreeRemoveNames, NameOutsideTheCodePageStopsTheRemoval)
{
    for (const ForeignNameCase& c : ForeignNameCases()) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        MakeForeignTree(dir, c);
        Snapshot before = SnapshotOf(dir.Path());
        MessageBoxCatcher boxes;
        EXPECT_EQ(CQVDirSpec(dir.File("Daten").c_str()).DoRemove(1, 1), 0);
        Snapshot after = SnapshotOf(dir.Path());
        EXPECT_EQ(Changes(before, after), "");
        EXPECT_EQ(boxes.Count(), 1u);
        std::string expected = "Fehler beim L\xF6schen des Verzeichnisses " + Upper(dir.File("Daten")) + "!\n";
        if (boxes.Count() > 0) {
            EXPECT_EQ(boxes.Last().text.substr(0, expected.size()), expected);
        }
    }
}

} // namespace
