// CQVDirSpec on whole trees: removal with its flags and message, copy with the status
// dialog, cancelling, failures and rollback.
#include <gtest/gtest.h>

#include "FilesHost.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "foundation/files/QvDirSpec.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

// Maps each path, relative to the folder collected, to the file's bytes or "<dir>". Because
// std::map keeps its keys sorted, two trees compare equal with == only when they hold the same
// paths with the same contents, whatever order the folder listing gave.
typedef std::map<std::string, std::string> Tree;

// Leaves out the separator when a is empty, so entries at the top level get no leading backslash:
// Join("", "a.txt") is "a.txt" and Join("sub", "c.txt") is "sub\\c.txt".
std::string Join(const std::string& a, const std::string& b)
{
    return a.empty() ? b : a + "\\" + b;
}

// Paths (lower case) relative to root with the file contents, "<dir>" for directories.
void Collect(const TempDir& dir, const std::string& root, const std::string& relative, Tree& tree)
{
    // Walks depth first. Keys stay relative to root, so TreeOf(dir, "data") and a tree cut with
    // Below from a larger walk produce the same keys.
    for (const std::string& name : ListNames(dir.File(Join(root, relative)))) {
        // path is the key, relative to root; inDir is the same entry relative to the scratch
        // folder, the form dir.File and dir.Read take.
        std::string path = Join(relative, name);
        std::string inDir = Join(root, path);
        // A directory is recorded before its contents, then entered. Every other entry is read as
        // a file.
        if (IsDirectory(dir.File(inDir))) {
            tree[path] = "<dir>";
            Collect(dir, root, path, tree);
        } else {
            tree[path] = dir.Read(inDir);
        }
    }
}

// With the default empty root the whole scratch folder is collected. For example, after copying
// data into backup, TreeOf(dir) holds keys such as "backup\\data\\sub\\c.txt".
Tree TreeOf(const TempDir& dir, const std::string& root = "")
{
    Tree tree;
    Collect(dir, root, "", tree);
    return tree;
}

// Entries of a tree below a prefix, with the prefix cut off.
Tree Below(const Tree& tree, const std::string& prefix)
{
    Tree part;
    for (const auto& entry : tree) {
        // Matches the prefix followed by a backslash at position 0, so the prefix's own entry and
        // any sibling whose name merely starts the same are left out. With prefix "backup\\data",
        // the key "backup\\data\\sub\\c.txt" becomes "sub\\c.txt" after prefix.size() + 1
        // characters are cut, while "backup\\data2\\x" is skipped.
        if (entry.first.rfind(prefix + "\\", 0) == 0)
            part[entry.first.substr(prefix.size() + 1)] = entry.second;
    }
    return part;
}

// Six files and four directories. The names beginning with a dot and the empty directory check
// that the copy neither skips such entries nor drops folders without files. The six files are what
// the dialog test counts.
const Tree kSourceTree = {{"a.txt", "A"},           {"b.txt", "BB"},          {".dotfile", "."},
                          {"sub", "<dir>"},          {"sub\\c.txt", "C"},      {"sub\\deeper", "<dir>"},
                          {"sub\\deeper\\d.txt", "D"}, {"empty", "<dir>"},     {".dotdir", "<dir>"},
                          {".dotdir\\e.txt", "E"}};

// Directories are made in a first pass. Map order puts every parent before its children, because a
// parent's key is a prefix of its children's keys. Files are written in a second pass, once every
// folder exists.
void MakeSource(const TempDir& dir, const std::string& name)
{
    ::CreateDirectoryA(dir.File(name).c_str(), NULL);
    for (const auto& entry : kSourceTree) {
        std::string path = name + "\\" + entry.first;
        if (entry.second == "<dir>")
            ::CreateDirectoryA(dir.File(path).c_str(), NULL);
    }
    for (const auto& entry : kSourceTree) {
        if (entry.second != "<dir>")
            dir.Write(name + "\\" + entry.first, entry.second);
    }
}

// Counts the recorded actions with the given code; each comparison adds 0 or 1. In these tests 1
// marks a copied file, and other records are the rollback's deletions.
int CopyFiles(const RecordingStatusDialog& dialog, int action)
{
    int count = 0;
    for (const auto& record : dialog.actions)
        count += record.action == action;
    return count;
}

// Installs a hidden popup window as the application's main window for one scope, so AfxGetMainWnd
// inside the copy finds a real window to disable. The destructor clears the pointer before
// destroying the window, so the application never points at a destroyed window.
class ScopedMainWindow {
public:
    ScopedMainWindow()
    {
        m_window.CreateEx(0, "STATIC", "Hauptfenster", WS_POPUP, 0, 0, 50, 50, NULL, NULL);
        theApp.m_pMainWnd = &m_window;
    }
    ~ScopedMainWindow()
    {
        theApp.m_pMainWnd = NULL;
        m_window.DestroyWindow();
    }
    HWND Handle() const { return m_window.GetSafeHwnd(); }

private:
    CWnd m_window;
};

// ---- removal ----------------------------------------------------------------------------

TEST(TreeRemove, RecursiveRemovesTheWholeTree)
{
    TempDir dir;
    for (const char* sub : {"data", "data\\sub", "data\\sub\\deeper", "data\\empty"})
        ::CreateDirectoryA(dir.File(sub).c_str(), NULL);
    for (const char* file : {"data\\a.txt", "data\\sub\\c.txt", "data\\sub\\deeper\\d.txt"})
        dir.Write(file, "x");
    ::SetFileAttributesA(dir.File("data\\sub\\c.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    MessageBoxCatcher boxes;
    CQVDirSpec data(dir.File("data").c_str());
    // The first flag allows descending into subfolders and the second clears read-only files. With
    // both set, the read-only c.txt goes as well and the scratch folder ends empty. A result of 1
    // means success.
    ASSERT_EQ(data.DoRemove(1, 1), 1);
    EXPECT_TRUE(ListNames(dir.Path()).empty());
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(TreeRemove, SubdirectoryWithoutRecursionFailsWithMessage)
{
    TempDir dir;
    ::CreateDirectoryA(dir.File("data").c_str(), NULL);
    ::CreateDirectoryA(dir.File("data\\sub").c_str(), NULL);
    dir.Write("data\\file.txt", "x");
    MessageBoxCatcher boxes;
    CQVDirSpec data(dir.File("data").c_str());
    // Without recursion the files are deleted first, then removing the folder fails because sub is
    // still there. The failure is reported in one message box.
    EXPECT_EQ(data.DoRemove(0, 0), 0);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().caption, "Fehler beim L\xF6schen eines Verzeichnisses");
    // The message names the folder in upper case, and the system's own error text follows the
    // "!\n".
    std::string expected = "Fehler beim L\xF6schen des Verzeichnisses " + Upper(dir.File("data")) + "!\n";
    EXPECT_EQ(boxes.Last().text.substr(0, expected.size()), expected);
    EXPECT_GT(boxes.Last().text.size(), expected.size()) << "the system's message follows";
    EXPECT_EQ(ListNames(dir.File("data")), std::vector<std::string>{"sub"}) << "the files went first";
}

TEST(TreeRemove, ReadOnlyFileStopsWithoutClearFlag)
{
    TempDir dir;
    ::CreateDirectoryA(dir.File("data").c_str(), NULL);
    dir.Write("data\\locked.txt", "keep");
    ::SetFileAttributesA(dir.File("data\\locked.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    MessageBoxCatcher boxes;
    CQVDirSpec data(dir.File("data").c_str());
    // Without the clear flag the read-only file stops the removal quietly, with result 0 and no
    // message box. The same object then succeeds once the flag is given, so a failed call leaves
    // it usable.
    EXPECT_EQ(data.DoRemove(1, 0), 0);
    EXPECT_EQ(dir.Read("data\\locked.txt"), "keep");
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(data.DoRemove(1, 1), 1);
    EXPECT_FALSE(IsDirectory(dir.File("data")));
}

TEST(TreeRemove, ReadOnlyDirectoryIsClearedWhateverTheFlag)
{
    TempDir dir;
    ::CreateDirectoryA(dir.File("rodir").c_str(), NULL);
    ::SetFileAttributesA(dir.File("rodir").c_str(), FILE_ATTRIBUTE_READONLY);
    MessageBoxCatcher boxes;
    // The read-only attribute of a directory is cleared even with both flags at 0.
    EXPECT_EQ(CQVDirSpec(dir.File("rodir").c_str()).DoRemove(0, 0), 1);
    EXPECT_FALSE(IsDirectory(dir.File("rodir")));
}

TEST(TreeRemove, DotNamesStayAndKeepTheDirectory)
{
    TempDir dir;
    ::CreateDirectoryA(dir.File("data").c_str(), NULL);
    dir.Write("data\\.keep", "x");
    dir.Write("data\\gone.txt", "x");
    MessageBoxCatcher boxes;
    // The entry beginning with a dot is kept, so the folder cannot go. The call reports 0 with one
    // message, although gone.txt was removed.
    EXPECT_EQ(CQVDirSpec(dir.File("data").c_str()).DoRemove(1, 1), 0);
    EXPECT_EQ(ListNames(dir.File("data")), std::vector<std::string>{".keep"});
    EXPECT_EQ(boxes.Count(), 1u);
}

TEST(TreeRemove, NothingToRemove)
{
    TempDir dir;
    MessageBoxCatcher boxes;
    // Both a bare drive and a path that does not exist count as nothing to remove: each returns
    // success without a message.
    EXPECT_EQ(CQVDirSpec("C:").DoRemove(1, 1), 1) << "a drive alone is never removed";
    EXPECT_EQ(CQVDirSpec(dir.File("missing").c_str()).DoRemove(1, 1), 1);
    EXPECT_EQ(boxes.Count(), 0u);
}

// A root directory is never emptied: the root of a drive mapped onto a scratch folder keeps
// its files and folders.
TEST(TreeRemove, RootIsNeverEmptied)
{
    TempDir dir;
    dir.Write("precious.txt", "x");
    ::CreateDirectoryA(dir.File("folder").c_str(), NULL);
    // Q: is mapped onto the scratch folder, and seeing precious.txt through it confirms the
    // mapping works. In either failure the definition is removed before skipping, so no stray Q:
    // is left behind.
    if (!::DefineDosDeviceA(0, "Q:", dir.Path().c_str()) || !IsFile("Q:\\precious.txt")) {
        ::DefineDosDeviceA(DDD_REMOVE_DEFINITION, "Q:", NULL);
        GTEST_SKIP() << "no drive letter can be mapped onto a folder here";
    }
    MessageBoxCatcher boxes;
    // The result is kept and the mapping dropped before any check, so a failing expectation cannot
    // leave the drive mapped.
    int result = CQVDirSpec("Q:\\").DoRemove(1, 1);
    ::DefineDosDeviceA(DDD_REMOVE_DEFINITION, "Q:", NULL);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ListNames(dir.Path()), (std::vector<std::string>{"folder", "precious.txt"}));
}

struct LinkRemovalCase {
    const char* what;
    bool removeTheLink; // DoRemove on the link itself, else on the directory holding it
    bool emptyTarget;
};

// A link leads out of the tree: removing the tree never enters it, and never removes what it
// leads to, not even an empty directory. The link itself goes where the system can remove a
// link; Wine cannot (it removes the directory a Unix link leads to instead), so there the
// removal refuses and says so.
TEST(TreeRemove, LinksAreNeverEntered)
{
    // Each removal target (the link itself, or the folder holding it) is tried with a target that
    // has content and with one that is empty.
    const LinkRemovalCase cases[] = {
        {"link in the tree", false, false}, {"link in the tree to an empty directory", false, true},
        {"the link itself", true, false},   {"the link itself to an empty directory", true, true},
    };
    for (const LinkRemovalCase& entry : cases) {
        SCOPED_TRACE(entry.what);
        TempDir outside;
        // An empty target leaves nothing inside to lose, so only the IsDirectory check below shows
        // whether the removal followed the link and took the directory it leads to.
        if (!entry.emptyTarget) {
            outside.Write("precious.txt", "keep");
            ::CreateDirectoryA(outside.File("inner").c_str(), NULL);
            outside.Write("inner\\deep.txt", "keep too");
        }
        TempDir dir;
        ::CreateDirectoryA(dir.File("data").c_str(), NULL);
        dir.Write("data\\a.txt", "x");
        std::string linkPath = dir.File("data\\link");
        DirLink link(linkPath, outside.Path());
        ASSERT_TRUE(link.Made());

        MessageBoxCatcher boxes;
        // The removal starts either at the link or at data, which holds a.txt besides the link.
        std::string removed = entry.removeTheLink ? linkPath : dir.File("data");
        int result = CQVDirSpec(removed.c_str()).DoRemove(1, 1);

        EXPECT_TRUE(IsDirectory(outside.Path()));
        if (!entry.emptyTarget) {
            EXPECT_EQ(outside.Read("precious.txt"), "keep");
            EXPECT_EQ(outside.Read("inner\\deep.txt"), "keep too");
        }
        // The link counts as gone only when the helper no longer reports it and its path has no
        // attributes. Then the call must succeed silently. Otherwise it must refuse with exactly
        // one message naming the link.
        if (!link.Made() && Attributes(linkPath) == INVALID_FILE_ATTRIBUTES) {
            EXPECT_EQ(result, 1) << "the link itself was removed";
            EXPECT_EQ(boxes.Count(), 0u);
        } else {
            EXPECT_EQ(result, 0);
            ASSERT_EQ(boxes.Count(), 1u);
            // rfind(..., 0) == 0 tests that the message begins with this text.
            EXPECT_EQ(boxes.Last().text.rfind("Fehler beim L\xF6schen des Verzeichnisses " + Upper(linkPath) + "!\n", 0),
                      0u)
                << boxes.Last().text;
        }
    }
}

// ---- copy -------------------------------------------------------------------------------

TEST(TreeCopy, CopiesTheDirectoryBelowTheTarget)
{
    TempDir dir;
    MakeSource(dir, "data");
    ::CreateDirectoryA(dir.File("backup").c_str(), NULL);
    // Kept to check that the copy leaves the process's current directory where it found it.
    std::string before = CurrentDirectory();
    CQVDirSpec source(dir.File("data").c_str());
    // The arguments are the target, the into-target flag, rollback and the dialog. With the
    // into-target flag 0 the source folder itself is recreated below the target, as backup\data.
    ASSERT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 0, 1, NULL), 1);
    EXPECT_EQ(Below(TreeOf(dir), "backup\\data"), kSourceTree);
    EXPECT_EQ(TreeOf(dir, "data"), kSourceTree) << "the source is untouched";
    EXPECT_EQ(CurrentDirectory(), before);
}

TEST(TreeCopy, CopiesTheContentsIntoTheTarget)
{
    TempDir dir;
    MakeSource(dir, "data");
    ::CreateDirectoryA(dir.File("backup").c_str(), NULL);
    dir.Write("backup\\other.txt", "stays");
    CQVDirSpec source(dir.File("data").c_str());
    // With the into-target flag 1 the source's contents merge into backup, and the file that was
    // already there stays.
    ASSERT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 1, 0, NULL), 1);
    Tree expected = kSourceTree;
    expected["other.txt"] = "stays";
    EXPECT_EQ(TreeOf(dir, "backup"), expected);
}

TEST(TreeCopy, IntoTargetNeedsAnExistingTarget)
{
    TempDir dir;
    MakeSource(dir, "data");
    CQVDirSpec source(dir.File("data").c_str());
    // Copying into a target that does not exist fails and creates nothing. With the flag 0 the
    // missing folders are created instead, as the test with x\y shows.
    EXPECT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("nowhere").c_str()), 1, 1, NULL), 0);
    EXPECT_FALSE(IsDirectory(dir.File("nowhere")));
}

// A tree copied onto itself or into one of its own directories would copy its own copy
// again and again; the copy is refused and the source stays as it was. A neighbour whose
// name merely begins like the source is no part of it.
TEST(TreeCopy, TargetInsideTheSourceIsRefused)
{
    struct Case {
        const char* target;
        int intoTarget;
    };
    // The targets include the source itself, its subfolders, a name in other case and a path
    // through "..". Each must be recognised as lying inside the source: "data\\sub\\..\\empty"
    // resolves to data\empty.
    const Case cases[] = {{"data", 0},        {"data", 1},         {"data\\sub", 0}, {"data\\sub", 1},
                          {"DATA\\Sub\\deeper", 0}, {"data\\sub\\..\\empty", 1}};
    for (const Case& c : cases) {
        TempDir dir;
        MakeSource(dir, "data");
        CQVDirSpec source(dir.File("data").c_str());
        EXPECT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File(c.target).c_str()), c.intoTarget, 0, NULL), 0)
            << c.target << " " << c.intoTarget;
        EXPECT_EQ(TreeOf(dir, "data"), kSourceTree) << c.target << " " << c.intoTarget;
    }
    // data2 starts with the same letters as data but lies beside it, so this copy must run.
    TempDir dir;
    MakeSource(dir, "data");
    ::CreateDirectoryA(dir.File("data2").c_str(), NULL);
    ASSERT_EQ(CQVDirSpec(dir.File("data").c_str()).DoCopyDirectory(CQVDirSpec(dir.File("data2").c_str()), 1, 0, NULL), 1);
    EXPECT_EQ(TreeOf(dir, "data2"), kSourceTree);
}

TEST(TreeCopy, MissingTargetParentsAreCreated)
{
    TempDir dir;
    MakeSource(dir, "data");
    CQVDirSpec source(dir.File("data").c_str());
    ASSERT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("x\\y").c_str()), 0, 1, NULL), 1);
    EXPECT_EQ(Below(TreeOf(dir), "x\\y\\data"), kSourceTree);
}

TEST(TreeCopy, EmptySourceCopiesNothing)
{
    TempDir dir;
    ::CreateDirectoryA(dir.File("empty").c_str(), NULL);
    ::CreateDirectoryA(dir.File("target").c_str(), NULL);
    RecordingStatusDialog dialog;
    ASSERT_TRUE(dialog.CreateWindowForTest());
    // An empty source produces no dialog actions. With the flag 0 the target still gains the empty
    // folder.
    EXPECT_EQ(CQVDirSpec(dir.File("empty").c_str()).DoCopyDirectory(CQVDirSpec(dir.File("target").c_str()), 0, 1,
                                                                    &dialog),
              1);
    EXPECT_TRUE(dialog.actions.empty());
    EXPECT_EQ(TreeOf(dir, "target"), (Tree{{"empty", "<dir>"}}));
}

TEST(TreeCopy, MissingSourceCreatesNoTarget)
{
    TempDir dir;
    std::string before = CurrentDirectory();
    // A missing source fails without creating the target, so the scratch folder stays empty.
    EXPECT_EQ(CQVDirSpec(dir.File("none").c_str()).DoCopyDirectory(CQVDirSpec(dir.File("target").c_str()), 0, 1,
                                                                   NULL),
              0);
    EXPECT_TRUE(ListNames(dir.Path()).empty());
    // A default-constructed spec names no source and fails in the same way, leaving the current
    // directory alone.
    EXPECT_EQ(CQVDirSpec().DoCopyDirectory(CQVDirSpec(dir.File("target").c_str()), 1, 1, NULL), 0);
    EXPECT_EQ(CurrentDirectory(), before);
}

TEST(TreeCopy, DialogSeesEveryFileAndIsDestroyed)
{
    TempDir dir;
    MakeSource(dir, "data");
    ::CreateDirectoryA(dir.File("backup").c_str(), NULL);
    RecordingStatusDialog dialog;
    ASSERT_TRUE(dialog.CreateWindowForTest());
    CQVDirSpec source(dir.File("data").c_str());
    ASSERT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 0, 1, &dialog), 1);
    EXPECT_EQ(dialog.startCalls, 1);
    // The dialog is started once and asked about cancelling before each file. Each record pairs a
    // source path with its target path.
    EXPECT_EQ(dialog.cancelQuestions, 6) << "asked before each of the six files";
    ASSERT_EQ(CopyFiles(dialog, 1), 6);
    for (const auto& record : dialog.actions) {
        std::string relative = Lower(record.first.substr(dir.Path().size() + 1));
        EXPECT_EQ(Lower(record.second), Lower(dir.File("backup\\") + relative));
        // relative begins with "data\\", which is five characters. Cutting them off gives the key
        // in kSourceTree, e.g. "data\\sub\\c.txt" becomes "sub\\c.txt".
        EXPECT_EQ(kSourceTree.count(relative.substr(5)), 1u) << relative;
    }
    EXPECT_EQ(dialog.GetSafeHwnd(), (HWND)NULL) << "the copy destroys the dialog's window";
}

TEST(TreeCopy, DialogThatCannotStartIsNotUsed)
{
    TempDir dir;
    MakeSource(dir, "data");
    ::CreateDirectoryA(dir.File("backup").c_str(), NULL);
    RecordingStatusDialog dialog;
    ASSERT_TRUE(dialog.CreateWindowForTest());
    // When the dialog reports that it cannot start, the copy runs without it: no questions, no
    // records. Its window is then not destroyed.
    dialog.startResult = 0;
    CQVDirSpec source(dir.File("data").c_str());
    ASSERT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 0, 1, &dialog), 1);
    EXPECT_EQ(dialog.startCalls, 1);
    EXPECT_EQ(dialog.cancelQuestions, 0);
    EXPECT_TRUE(dialog.actions.empty());
    EXPECT_NE(dialog.GetSafeHwnd(), (HWND)NULL);
}

TEST(TreeCopy, MainWindowIsDisabledWhileTheDialogShows)
{
    ScopedMainWindow main;
    ASSERT_EQ(AfxGetMainWnd()->GetSafeHwnd(), main.Handle());
    TempDir dir;
    MakeSource(dir, "data");
    ::CreateDirectoryA(dir.File("backup").c_str(), NULL);
    RecordingStatusDialog dialog;
    ASSERT_TRUE(dialog.CreateWindowForTest());
    int enabledDuringCopy = -1;
    // The callback runs during the copy, so it sees whether the main window is disabled at that
    // moment. 0 means disabled.
    dialog.onCopy = [&](const RecordingStatusDialog::Action&) { enabledDuringCopy = ::IsWindowEnabled(main.Handle()); };
    CQVDirSpec source(dir.File("data").c_str());
    ASSERT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 0, 1, &dialog), 1);
    EXPECT_EQ(enabledDuringCopy, 0);
    EXPECT_TRUE(::IsWindowEnabled(main.Handle()));

    ::EnableWindow(main.Handle(), FALSE);
    RecordingStatusDialog second;
    ASSERT_TRUE(second.CreateWindowForTest());
    // backup2 does not exist, and with the flag 0 it is created. The check after it shows that the
    // copy restores only the enabled state it changed itself.
    ASSERT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("backup2").c_str()), 0, 1, &second), 1);
    EXPECT_FALSE(::IsWindowEnabled(main.Handle())) << "a window disabled before stays disabled";
}

TEST(TreeCopy, SecondCopyWhileOneRunsIsRefused)
{
    TempDir dir;
    MakeSource(dir, "data");
    ::CreateDirectoryA(dir.File("backup").c_str(), NULL);
    ::CreateDirectoryA(dir.File("other").c_str(), NULL);
    RecordingStatusDialog dialog;
    ASSERT_TRUE(dialog.CreateWindowForTest());
    CQVDirSpec source(dir.File("data").c_str());
    int nested = -1;
    // Starts a second copy from inside the first one's callback, on the same object, and only once
    // because of the -1 test. It must fail and write nothing into other.
    dialog.onCopy = [&](const RecordingStatusDialog::Action&) {
        if (nested == -1)
            nested = source.DoCopyDirectory(CQVDirSpec(dir.File("other").c_str()), 0, 0, NULL);
    };
    ASSERT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 0, 1, &dialog), 1);
    EXPECT_EQ(nested, 0);
    EXPECT_TRUE(ListNames(dir.File("other")).empty());
    EXPECT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("other").c_str()), 0, 0, NULL), 1)
        << "the mark is cleared afterwards";
}

TEST(TreeCopy, CancelWithRollbackRemovesWhatWasCreated)
{
    TempDir dir;
    MakeSource(dir, "data");
    ::CreateDirectoryA(dir.File("backup").c_str(), NULL);
    dir.Write("backup\\before.txt", "stays");
    std::string before = CurrentDirectory();
    RecordingStatusDialog dialog;
    ASSERT_TRUE(dialog.CreateWindowForTest());
    // The dialog answers cancel at its third question, so exactly two files were copied before the
    // copy stopped.
    dialog.cancelAtQuestion = 3;
    MessageBoxCatcher boxes;
    CQVDirSpec source(dir.File("data").c_str());
    EXPECT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 0, 1, &dialog), 0);

    // backup existed beforehand with before.txt. The rollback removes only backup\data, which the
    // copy created.
    EXPECT_EQ(TreeOf(dir, "backup"), (Tree{{"before.txt", "stays"}})) << "the existing target stays";
    EXPECT_EQ(CopyFiles(dialog, 1), 2);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(CurrentDirectory(), before);

    // The two copied files are deleted in copy order, then the directories deepest first.
    std::vector<std::string> copied, deleted;
    for (size_t i = 0; i < dialog.actions.size(); i++) {
        const auto& record = dialog.actions[i];
        // Records other than 1 are deletions. They carry no target path and show the deletion
        // title while they run.
        if (record.action == 1)
            copied.push_back(Lower(record.second));
        else {
            deleted.push_back(Lower(record.first));
            EXPECT_EQ(record.second, "");
            EXPECT_EQ(dialog.titlesSeen[i], "Dateien werden gel\xF6scht");
        }
    }
    ASSERT_GE(deleted.size(), 3u);
    // The rollback deletes files in the order they were copied. The last deletion is the folder
    // the copy created.
    EXPECT_EQ(deleted[0], copied[0]);
    EXPECT_EQ(deleted[1], copied[1]);
    EXPECT_EQ(deleted.back(), Lower(dir.File("backup\\data")));
    // From index 2 on only directories remain. No later entry may lie below an earlier one, so
    // children always go before their parents.
    for (size_t i = 2; i < deleted.size(); i++) {
        for (size_t j = i + 1; j < deleted.size(); j++)
            EXPECT_NE(deleted[j].rfind(deleted[i] + "\\", 0), 0u) << deleted[i] << " before its child " << deleted[j];
    }
}

TEST(TreeCopy, CancelWithoutRollbackKeepsTheCopiedFiles)
{
    TempDir dir;
    MakeSource(dir, "data");
    ::CreateDirectoryA(dir.File("backup").c_str(), NULL);
    RecordingStatusDialog dialog;
    ASSERT_TRUE(dialog.CreateWindowForTest());
    // Without rollback the two files copied before the cancel stay, and every recorded target
    // exists.
    dialog.cancelAtQuestion = 3;
    CQVDirSpec source(dir.File("data").c_str());
    EXPECT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 0, 0, &dialog), 0);
    int files = 0;
    for (const auto& entry : TreeOf(dir, "backup"))
        files += entry.second != "<dir>";
    EXPECT_EQ(files, 2);
    for (const auto& record : dialog.actions)
        EXPECT_TRUE(IsFile(record.second)) << record.second;
}

// A target file held open without sharing makes the copy fail; the rollback deletes what the
// copy made and brings back the target files it had replaced.
TEST(TreeCopy, FailedCopyRollsBackAndRestoresReplacedFiles)
{
    TempDir dir;
    MakeSource(dir, "data");
    ::CreateDirectoryA(dir.File("backup").c_str(), NULL);
    ::CreateDirectoryA(dir.File("backup\\sub").c_str(), NULL);
    dir.Write("backup\\a.txt", "old a");
    dir.Write("backup\\b.txt", "old b");
    dir.Write("backup\\sub\\c.txt", "old c");
    Tree targetBefore = TreeOf(dir, "backup");
    // Opened with share mode 0, c.txt cannot be replaced, so the copy fails when it reaches
    // sub\c.txt. The rollback must then restore the old a.txt and b.txt it had already replaced.
    HANDLE locked = ::CreateFileA(dir.File("backup\\sub\\c.txt").c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);

    MessageBoxCatcher boxes;
    std::string before = CurrentDirectory();
    CQVDirSpec source(dir.File("data").c_str());
    int result = source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 1, 1, NULL);
    ::CloseHandle(locked);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(TreeOf(dir, "backup"), targetBefore);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(CurrentDirectory(), before);
    EXPECT_EQ(TreeOf(dir, "data"), kSourceTree);
}

TEST(TreeCopy, FailedCopyWithoutRollbackLeavesCopiedFiles)
{
    TempDir dir;
    MakeSource(dir, "data");
    ::CreateDirectoryA(dir.File("backup").c_str(), NULL);
    ::CreateDirectoryA(dir.File("backup\\sub").c_str(), NULL);
    dir.Write("backup\\sub\\c.txt", "old c");
    HANDLE locked = ::CreateFileA(dir.File("backup\\sub\\c.txt").c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    CQVDirSpec source(dir.File("data").c_str());
    int result = source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 1, 0, NULL);
    ::CloseHandle(locked);

    EXPECT_EQ(result, 0);
    Tree after = TreeOf(dir, "backup");
    // Besides keeping the locked file's content, no work file whose name starts with "qv" may
    // remain at the top level or in any subfolder.
    EXPECT_EQ(after["sub\\c.txt"], "old c") << "the file that failed keeps its content";
    for (const auto& entry : after)
        EXPECT_TRUE(entry.first.rfind("qv", 0) != 0 && entry.first.find("\\qv") == std::string::npos) << entry.first;
}

TEST(TreeCopy, ReplacedFilesLeaveNoWorkFilesOnSuccess)
{
    TempDir dir;
    MakeSource(dir, "data");
    ::CreateDirectoryA(dir.File("backup").c_str(), NULL);
    dir.Write("backup\\a.txt", "old a");
    CQVDirSpec source(dir.File("data").c_str());
    // a.txt is replaced by the source's. An exact match with kSourceTree shows that the replaced
    // old file was removed rather than left beside it.
    ASSERT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 1, 1, NULL), 1);
    EXPECT_EQ(TreeOf(dir, "backup"), kSourceTree);
}


TEST(TreeCopy, DirectoryInTheWayOfAFileFailsAndStays)
{
    TempDir dir;
    MakeSource(dir, "data");
    ::CreateDirectoryA(dir.File("backup").c_str(), NULL);
    ::CreateDirectoryA(dir.File("backup\\a.txt").c_str(), NULL);
    dir.Write("backup\\a.txt\\inner.txt", "inner");
    Tree targetBefore = TreeOf(dir, "backup");
    MessageBoxCatcher boxes;
    CQVDirSpec source(dir.File("data").c_str());
    EXPECT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 1, 1, NULL), 0);
    EXPECT_EQ(TreeOf(dir, "backup"), targetBefore);
    EXPECT_EQ(boxes.Count(), 0u);
}

// Links inside the source tree lead out of it, or round in a loop: the copy does not enter
// them, copies everything else, and leaves what they lead to alone.
TEST(TreeCopy, LinksAreNeverEntered)
{
    TempDir outside;
    outside.Write("precious.txt", "outside");
    TempDir dir;
    MakeSource(dir, "data");
    DirLink out(dir.File("data\\sub\\out"), outside.Path());
    // out leads outside the scratch folder and loop leads back to data itself. An exact match with
    // kSourceTree shows that neither link appears in the copy, and that the loop did not make the
    // copy recurse.
    DirLink loop(dir.File("data\\loop"), dir.File("data"));
    ASSERT_TRUE(out.Made());
    ASSERT_TRUE(loop.Made());
    ::CreateDirectoryA(dir.File("backup").c_str(), NULL);
    CQVDirSpec source(dir.File("data").c_str());
    ASSERT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 0, 1, NULL), 1);
    EXPECT_EQ(TreeOf(dir, "backup\\data"), kSourceTree);
    EXPECT_EQ(ListNames(outside.Path()), std::vector<std::string>{"precious.txt"});
}

TEST(TreeCopy, SkippedLinksAreListedForTheCaller)
{
    TempDir outside;
    TempDir dir;
    MakeSource(dir, "data");
    DirLink out(dir.File("data\\sub\\out"), outside.Path());
    DirLink loop(dir.File("data\\loop"), dir.File("data"));
    ASSERT_TRUE(out.Made() && loop.Made());
    CStringArray skipped;
    // The entry already in the list must be gone afterwards, so the call empties the list before
    // adding the links it skipped. The list is sorted because the order of the walk is not
    // checked.
    skipped.Add("from before");
    CQVDirSpec source(dir.File("data").c_str());
    ASSERT_EQ(source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 0, 1, NULL, &skipped), 1);
    std::vector<std::string> listed;
    for (INT_PTR i = 0; i < skipped.GetSize(); i++)
        listed.push_back(Lower((const char*)skipped[i]));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{Lower(dir.File("data\\loop")), Lower(dir.File("data\\sub\\out"))}));

    // A tree without links lists none.
    ASSERT_EQ(CQVDirSpec(dir.File("data\\sub\\deeper").c_str()).DoCopyDirectory(CQVDirSpec(dir.File("other").c_str()),
                                                                              0, 1, NULL, &skipped),
              1);
    // The list is emptied again on the second call, which finds no links. The missing target other
    // is created because the flag is 0.
    EXPECT_EQ(skipped.GetSize(), 0);
}

// The copy walks the tree by absolute paths: a message handler that moves the current directory
// during the copy (as a file dialog does) changes nothing in the copy, and the copy leaves the
// current directory where the handler put it.
TEST(TreeCopy, CurrentDirectoryMovedDuringTheCopyDoesNotMoveTheCopy)
{
    TempDir dir;
    Tree expected;
    ::CreateDirectoryA(dir.File("data").c_str(), NULL);
    // Each subfolder holds f.txt containing the subfolder's own name. decoy mirrors s2 and s3 and
    // holds wrong.txt, so anything the copy resolved against the moved current directory would
    // show up in decoy or in the backup.
    for (const char* sub : {"s1", "s2", "s3"}) {
        ::CreateDirectoryA(dir.File(std::string("data\\") + sub).c_str(), NULL);
        dir.Write(std::string("data\\") + sub + "\\f.txt", sub);
        expected[sub] = "<dir>";
        expected[std::string(sub) + "\\f.txt"] = sub;
    }
    for (const char* sub : {"decoy", "decoy\\s2", "decoy\\s3", "backup"})
        ::CreateDirectoryA(dir.File(sub).c_str(), NULL);
    dir.Write("decoy\\s2\\wrong.txt", "wrong");
    RecordingStatusDialog dialog;
    ASSERT_TRUE(dialog.CreateWindowForTest());
    bool moved = false;
    // Only the first callback moves the current directory, before the copy reaches s2 and s3.
    dialog.onCopy = [&](const RecordingStatusDialog::Action&) {
        if (!moved)
            moved = ::SetCurrentDirectoryA(dir.File("decoy").c_str()) != FALSE;
    };
    std::string before = CurrentDirectory();
    CQVDirSpec source(dir.File("data").c_str());
    int result = source.DoCopyDirectory(CQVDirSpec(dir.File("backup").c_str()), 0, 1, &dialog);
    std::string after = CurrentDirectory();
    ::SetCurrentDirectoryA(before.c_str());

    ASSERT_TRUE(moved);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TreeOf(dir, "backup\\data"), expected);
    EXPECT_EQ(CopyFiles(dialog, 1), 3);
    // The copy does not put back the directory the handler chose. The test restores it itself at
    // the line above, before its checks.
    EXPECT_EQ(Lower(after), Lower(dir.File("decoy")));
    EXPECT_EQ(TreeOf(dir, "decoy"), (Tree{{"s2", "<dir>"}, {"s2\\wrong.txt", "wrong"}, {"s3", "<dir>"}}));
}

// Relative names are resolved once, against the current directory at the start.
TEST(TreeCopy, RelativeSourceAndTargetAreTakenFromTheStart)
{
    TempDir dir;
    MakeSource(dir, "data");
    std::string before = CurrentDirectory();
    ASSERT_TRUE(::SetCurrentDirectoryA(dir.Path().c_str()));
    // "data" and "backup" are relative, so they resolve against the scratch folder set just
    // before. Afterwards the current directory is unchanged.
    int result = CQVDirSpec("data").DoCopyDirectory(CQVDirSpec("backup"), 0, 1, NULL);
    std::string after = CurrentDirectory();
    ::SetCurrentDirectoryA(before.c_str());
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TreeOf(dir, "backup\\data"), kSourceTree);
    EXPECT_EQ(Lower(after), Lower(dir.Path()));
}

} // namespace
