// CQVPathSpec on single files: status, time, length, attributes, removal, move and copy,
// including copies that fail part-way.
#include <gtest/gtest.h>

#include "FilesHost.h"
#include "SmallVolume.h"
#include "TempDir.h"
#include "foundation/files/QvFileTools.h"
#include "foundation/files/QvPathSpec.h"

#include <atomic>
#include <string>
#include <thread>

namespace {

std::string Bytes(size_t count)
{
    std::string bytes(count, '\0');
    for (size_t i = 0; i < count; i++)
        bytes[i] = (char)(i * 7 + i / 251);
    return bytes;
}

// An open handle of the test on a file, closed when it goes.
class OpenHandle {
public:
    OpenHandle(const std::string& path, DWORD access, DWORD share)
        : m_handle(::CreateFileA(path.c_str(), access, share, NULL, OPEN_EXISTING, 0, NULL))
    {
    }
    ~OpenHandle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
    }
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

// Files in the directory whose names the copy uses for its work in progress ("qv*.tmp").
int WorkFiles(const std::string& directory)
{
    int count = 0;
    for (const std::string& name : ListNames(directory))
        count += name.rfind("qv", 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0;
    return count;
}

// The names on a volume besides those of its filling.
std::vector<std::string> OwnNames(const SmallVolume& volume)
{
    std::vector<std::string> names;
    for (const std::string& name : ListNames(volume.Path()))
        if (name.rfind("fuellung", 0) != 0)
            names.push_back(name);
    return names;
}

TEST(PathFileOps, GetInfoReadsStatus)
{
    TempDir dir;
    dir.Write("info.bin", Bytes(3000));
    ASSERT_TRUE(::SetFileAttributesA(dir.File("info.bin").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(dir.File("info.bin").c_str(), status));

    CQVPathSpec pathSpec(dir.File("info.bin").c_str());
    ASSERT_EQ(pathSpec.DoGetInfo(), 1);
    EXPECT_EQ(pathSpec.GetLength(), 3000);
    EXPECT_EQ(pathSpec.GetAttributes(), CFile::hidden | CFile::archive);
    EXPECT_EQ(pathSpec.GetTime(), status.m_mtime);
    EXPECT_NE(pathSpec.GetTime().GetTime(), 0);

    CQVPathSpec missing(dir.File("none.bin").c_str());
    EXPECT_EQ(missing.DoGetInfo(), 0);
    EXPECT_EQ(missing.GetLength(), 0);
}

TEST(PathFileOps, SetTimeWritesAllThreeTimes)
{
    TempDir dir;
    dir.Write("t.txt", "x");
    CQVPathSpec pathSpec(dir.File("t.txt").c_str());
    CTime when(2019, 3, 4, 5, 6, 8);
    pathSpec.SetTime(when);
    ASSERT_EQ(pathSpec.DoSetTime(), 1);
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(dir.File("t.txt").c_str(), status));
    EXPECT_EQ(status.m_mtime, when);
    EXPECT_EQ(status.m_ctime, when);
    EXPECT_EQ(status.m_atime, when);
    EXPECT_EQ(CQVPathSpec(dir.File("none.txt").c_str()).DoSetTime(), 0);
}

TEST(PathFileOps, SetLengthCutsAndExtends)
{
    TempDir dir;
    dir.Write("len.bin", Bytes(5000));
    CQVPathSpec pathSpec(dir.File("len.bin").c_str());
    pathSpec.SetLength(1000);
    ASSERT_EQ(pathSpec.DoSetLength(), 1);
    EXPECT_EQ(dir.Read("len.bin"), Bytes(1000));
    pathSpec.SetLength(1500);
    ASSERT_EQ(pathSpec.DoSetLength(), 1);
    EXPECT_EQ(dir.Read("len.bin").size(), 1500u);
    EXPECT_EQ(CQVPathSpec(dir.File("none.bin").c_str()).DoSetLength(), 0) << "only an existing file";
}

TEST(PathFileOps, SetLengthFailsOnSharedFileAndClosesIt)
{
    TempDir dir;
    dir.Write("busy.bin", Bytes(100));
    CQVPathSpec pathSpec(dir.File("busy.bin").c_str());
    pathSpec.SetLength(10);
    {
        OpenHandle other(dir.File("busy.bin"), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ASSERT_NE(other.Get(), INVALID_HANDLE_VALUE);
        EXPECT_EQ(pathSpec.DoSetLength(), 0) << "opened without sharing while another handle is open";
    }
    EXPECT_EQ(dir.Read("busy.bin").size(), 100u);
    EXPECT_EQ(pathSpec.DoSetLength(), 1);
    OpenHandle exclusive(dir.File("busy.bin"), GENERIC_READ | GENERIC_WRITE, 0);
    EXPECT_NE(exclusive.Get(), INVALID_HANDLE_VALUE) << "the file was closed again";
}

TEST(PathFileOps, SetAttributesReplacesThem)
{
    TempDir dir;
    dir.Write("a.txt", "x");
    CQVPathSpec pathSpec(dir.File("a.txt").c_str());
    pathSpec.SetAttributes((CFile::Attribute)(CFile::readOnly | CFile::hidden));
    ASSERT_EQ(pathSpec.DoSetAttributes(), 1);
    const DWORD kept = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    EXPECT_EQ(Attributes(dir.File("a.txt")) & kept, (DWORD)(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    pathSpec.SetAttributes(CFile::normal);
    ASSERT_EQ(pathSpec.DoSetAttributes(), 1);
    EXPECT_EQ(Attributes(dir.File("a.txt")) & kept, 0u);
    EXPECT_EQ(CQVPathSpec(dir.File("none.txt").c_str()).DoSetAttributes(), 0);
}

TEST(PathFileOps, RemoveWithAndWithoutClearingAttributes)
{
    TempDir dir;
    dir.Write("plain.txt", "x");
    dir.Write("ro.txt", "x");
    ::SetFileAttributesA(dir.File("ro.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(CQVPathSpec(dir.File("plain.txt").c_str()).DoRemove(0), 1);
    EXPECT_FALSE(IsFile(dir.File("plain.txt")));
    EXPECT_EQ(CQVPathSpec(dir.File("ro.txt").c_str()).DoRemove(1), 1);
    EXPECT_FALSE(IsFile(dir.File("ro.txt")));
    EXPECT_EQ(CQVPathSpec(dir.File("none.txt").c_str()).DoRemove(0), 0);
    EXPECT_EQ(CQVPathSpec(dir.File("none.txt").c_str()).DoRemove(1), 0) << "clearing the attributes fails first";
}

TEST(PathFileOps, MoveFillsEmptyTargetParts)
{
    TempDir dir;
    ::CreateDirectoryA(dir.File("dest").c_str(), NULL);
    dir.Write("m.txt", "move me");
    CQVPathSpec source(dir.File("m.txt").c_str());

    CQVPathSpec renamed;
    renamed.SetFileName("n.txt");
    ASSERT_EQ(source.DoMove(renamed), 1) << "drive and directory come from the source";
    EXPECT_EQ(dir.Read("n.txt"), "move me");
    EXPECT_FALSE(IsFile(dir.File("m.txt")));

    CQVPathSpec moved(dir.File("n.txt").c_str());
    CQVPathSpec intoDest;
    intoDest.SetPath(CQVDirSpec(dir.File("dest").c_str()), CQVFileSpec());
    ASSERT_EQ(moved.DoMove(intoDest), 1) << "the name comes from the source";
    EXPECT_EQ(dir.Read("dest\\n.txt"), "move me");
}

TEST(PathFileOps, MoveToTheSamePathTouchesNothing)
{
    TempDir dir;
    dir.Write("same.txt", "x");
    CQVPathSpec source(dir.File("same.txt").c_str());
    CQVPathSpec sameDir;
    sameDir.SetPath(CQVDirSpec(dir.Path().c_str()), CQVFileSpec());
    OpenHandle locked(dir.File("same.txt"), GENERIC_READ, 0);
    EXPECT_EQ(source.DoMove(sameDir), 1) << "no rename is tried, so the lock does not matter";
    EXPECT_TRUE(IsFile(dir.File("same.txt")));
}

TEST(PathFileOps, MoveFailureIsReported)
{
    TempDir dir;
    dir.Write("a.txt", "a");
    dir.Write("b.txt", "b");
    EXPECT_EQ(CQVPathSpec(dir.File("a.txt").c_str()).DoMove(CQVPathSpec(dir.File("b.txt").c_str())), 0)
        << "the target exists";
    EXPECT_EQ(CQVPathSpec(dir.File("none.txt").c_str()).DoMove(CQVPathSpec(dir.File("c.txt").c_str())), 0);
    EXPECT_EQ(dir.Read("a.txt"), "a");
    EXPECT_EQ(dir.Read("b.txt"), "b");
}

// A move to another volume that does not fit there leaves nothing on it and the file where it
// was; with room it arrives whole with its time and attribute, and the source goes.
TEST(PathFileOps, MoveToAnotherVolumeIsWholeOrLeavesNothingThere)
{
    TempDir dir;
    SmallVolume volume(dir.File("klein"), 16);
    SKIP_UNLESS_MOUNTED(volume);
    const std::string target = volume.Path() + "\\belege.dat";
    dir.Write("belege.dat", Bytes(40000));
    CQVPathSpec source(dir.File("belege.dat").c_str());
    for (int pagesLeft : {0, 1, 2, 5}) {
        SCOPED_TRACE(std::to_string(pagesLeft) + " pages left");
        volume.Fill(pagesLeft);
        EXPECT_EQ(source.DoMove(CQVPathSpec(target.c_str())), 0);
        EXPECT_EQ(dir.Read("belege.dat"), Bytes(40000));
        EXPECT_TRUE(OwnNames(volume).empty()) << "nothing is left on the full volume";
        volume.Empty();
    }
    const CTime when(2024, 3, 1, 8, 30, 0);
    source.SetTime(when);
    ASSERT_EQ(source.DoSetTime(), 1);
    ASSERT_TRUE(::SetFileAttributesA(dir.File("belege.dat").c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_EQ(source.DoMove(CQVPathSpec(target.c_str())), 1);
    EXPECT_FALSE(IsFile(dir.File("belege.dat")));
    EXPECT_EQ(OwnNames(volume), std::vector<std::string>{"belege.dat"});
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(target.c_str(), status));
    EXPECT_EQ(status.m_mtime, when);
    EXPECT_EQ(Attributes(target) & FILE_ATTRIBUTE_READONLY, (DWORD)FILE_ATTRIBUTE_READONLY);
    ::SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A source that another program holds cannot leave its place: the copy on the other volume goes
// again, so that the file is in one place.
TEST(PathFileOps, MoveToAnotherVolumeOfAHeldSourceLeavesItWhereItWas)
{
    TempDir dir;
    SmallVolume volume(dir.File("klein"), 16);
    SKIP_UNLESS_MOUNTED(volume);
    dir.Write("belege.dat", Bytes(5000));
    {
        OpenHandle reader(dir.File("belege.dat"), GENERIC_READ, FILE_SHARE_READ);
        ASSERT_NE(reader.Get(), INVALID_HANDLE_VALUE);
        EXPECT_EQ(CQVPathSpec(dir.File("belege.dat").c_str()).DoMove(CQVPathSpec((volume.Path() + "\\b.dat").c_str())), 0);
    }
    EXPECT_EQ(dir.Read("belege.dat"), Bytes(5000));
    EXPECT_TRUE(OwnNames(volume).empty());
}

class CopySizes : public ::testing::TestWithParam<size_t> {};

TEST_P(CopySizes, CopiesEveryByte)
{
    TempDir dir;
    dir.Write("src.bin", Bytes(GetParam()));
    ::CreateDirectoryA(dir.File("out").c_str(), NULL);
    CQVPathSpec source(dir.File("src.bin").c_str());
    ASSERT_EQ(source.DoCopy(CQVPathSpec(dir.File("out\\dst.bin").c_str())), 1);
    EXPECT_EQ(dir.Read("out\\dst.bin"), Bytes(GetParam()));
    EXPECT_EQ(ListNames(dir.File("out")), std::vector<std::string>{"dst.bin"}) << "no work file is left";
}

INSTANTIATE_TEST_SUITE_P(PathFileOps, CopySizes, ::testing::Values(0u, 1u, 2047u, 2048u, 2049u, 4096u, 100000u));

TEST(PathFileOps, CopyIntoDirectoryKeepsSourceName)
{
    TempDir dir;
    dir.Write("Name.TXT", "content");
    ::CreateDirectoryA(dir.File("out").c_str(), NULL);
    CQVPathSpec target;
    target.SetPath(CQVDirSpec(dir.File("out").c_str()), CQVFileSpec());
    ASSERT_EQ(CQVPathSpec(dir.File("Name.TXT").c_str()).DoCopy(target), 1);
    EXPECT_EQ(dir.Read("out\\name.txt"), "content");
}

TEST(PathFileOps, CopyReplacesExistingTargetAndGivesNewTimes)
{
    TempDir dir;
    dir.Write("src.txt", "new");
    dir.Write("dst.txt", "old and longer");
    CQVPathSpec old(dir.File("src.txt").c_str());
    old.SetTime(CTime(2001, 1, 1, 0, 0, 0));
    old.DoSetTime();
    ASSERT_EQ(old.DoCopy(CQVPathSpec(dir.File("dst.txt").c_str())), 1);
    EXPECT_EQ(dir.Read("dst.txt"), "new");
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(dir.File("dst.txt").c_str(), status));
    EXPECT_GT(status.m_mtime.GetTime(), CTime(2020, 1, 1, 0, 0, 0).GetTime()) << "times are not carried over";
}

TEST(PathFileOps, CopyToMissingDirectoryLeavesNoFile)
{
    TempDir dir;
    dir.Write("src.txt", "x");
    EXPECT_EQ(CQVPathSpec(dir.File("src.txt").c_str()).DoCopy(CQVPathSpec(dir.File("no\\dst.txt").c_str())), 0);
    EXPECT_EQ(ListNames(dir.Path()), std::vector<std::string>{"src.txt"});
    EXPECT_EQ(CQVPathSpec(dir.File("none.txt").c_str()).DoCopy(CQVPathSpec(dir.File("dst.txt").c_str())), 0);
    EXPECT_EQ(ListNames(dir.Path()), std::vector<std::string>{"src.txt"});
}

TEST(PathFileOps, CopyOntoLockedTargetFailsAndKeepsIt)
{
    TempDir dir;
    dir.Write("src.txt", "new content");
    dir.Write("dst.txt", "old content");
    {
        OpenHandle locked(dir.File("dst.txt"), GENERIC_READ, 0);
        ASSERT_NE(locked.Get(), INVALID_HANDLE_VALUE);
        EXPECT_EQ(CQVPathSpec(dir.File("src.txt").c_str()).DoCopy(CQVPathSpec(dir.File("dst.txt").c_str())), 0);
    }
    EXPECT_EQ(dir.Read("dst.txt"), "old content");
    EXPECT_EQ(WorkFiles(dir.Path()), 0);
}

// A read-only target is not replaced: 0, as when it cannot be opened for writing, and its bytes
// and attribute stay; so for the system copy of the file tools.
TEST(PathFileOps, CopyOntoAReadOnlyFileFailsAndKeepsItsBytesAndAttribute)
{
    TempDir dir;
    dir.Write("quelle.dat", "neuer Stand");
    const std::string name = "gesch\xFCtzt.dat";
    dir.Write(name, "Stand vom 1. M\xE4rz");
    ASSERT_TRUE(::SetFileAttributesA(dir.File(name).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(CQVPathSpec(dir.File("quelle.dat").c_str()).DoCopy(CQVPathSpec(dir.File(name).c_str())), 0);
    EXPECT_EQ(QVFileCopy(NULL, 0, dir.File("quelle.dat").c_str(), dir.File(name).c_str()), 0);
    EXPECT_EQ(dir.Read(name), "Stand vom 1. M\xE4rz");
    EXPECT_EQ(Attributes(dir.File(name)) & FILE_ATTRIBUTE_READONLY, (DWORD)FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(WorkFiles(dir.Path()), 0);
    ::SetFileAttributesA(dir.File(name).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A copy that does not fit on the target's volume keeps the earlier target whole, through the
// path's copy and the file tools' system copy alike.
TEST(PathFileOps, CopyOntoAFullVolumeKeepsTheEarlierTarget)
{
    TempDir dir;
    SmallVolume volume(dir.File("klein"), 16);
    SKIP_UNLESS_MOUNTED(volume);
    dir.Write("quelle.dat", Bytes(40000));
    const std::string target = volume.Path() + "\\ziel.dat";
    for (bool fileTools : {false, true}) {
        SCOPED_TRACE(fileTools ? "QVFileCopy" : "DoCopy");
        volume.Empty();
        HANDLE file = ::CreateFileA(target.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        ::WriteFile(file, "alt", 3, &written, NULL);
        ::CloseHandle(file);
        volume.Fill(2);
        int copied = fileTools ? QVFileCopy(NULL, 0, dir.File("quelle.dat").c_str(), target.c_str())
                               : CQVPathSpec(dir.File("quelle.dat").c_str()).DoCopy(CQVPathSpec(target.c_str()));
        EXPECT_EQ(copied, 0);
        CFileStatus status;
        ASSERT_TRUE(CFile::GetStatus(target.c_str(), status));
        EXPECT_EQ(status.m_size, 3u) << "the earlier target stays whole";
        EXPECT_EQ(OwnNames(volume), std::vector<std::string>{"ziel.dat"});
    }
}

// A pipe that delivers one block of 2048 bytes to the reader and then breaks, so that the
// reader's second read fails.
class BreakingPipe {
public:
    explicit BreakingPipe(const char* tag)
        : m_path("\\\\.\\pipe\\qvfiles-" + std::string(tag) + "-" + std::to_string(::GetCurrentProcessId())),
          m_server(::CreateNamedPipeA(m_path.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 8192, 8192, 0,
                                      NULL)),
          m_served(false)
    {
        m_thread = std::thread([this] { Serve(); });
    }
    ~BreakingPipe()
    {
        if (!m_served) {
            HANDLE unblock = ::CreateFileA(m_path.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
            if (unblock != INVALID_HANDLE_VALUE)
                ::CloseHandle(unblock);
        }
        m_thread.join();
    }
    const std::string& Path() const { return m_path; }
    bool Ready() const { return m_server != INVALID_HANDLE_VALUE; }
    // The reader connected and was given the block.
    bool Served() const { return m_served; }

private:
    void Serve()
    {
        if (m_server == INVALID_HANDLE_VALUE)
            return;
        if (::ConnectNamedPipe(m_server, NULL) || ::GetLastError() == ERROR_PIPE_CONNECTED) {
            m_served = true;
            std::string block = Bytes(2048);
            DWORD written = 0;
            ::WriteFile(m_server, block.data(), (DWORD)block.size(), &written, NULL);
            ::FlushFileBuffers(m_server);
            ::Sleep(300);
        }
        ::DisconnectNamedPipe(m_server);
        ::CloseHandle(m_server);
    }

    std::string m_path;
    HANDLE m_server;
    std::atomic<bool> m_served;
    std::thread m_thread;
};

// A read that fails part-way must neither leave a partial target nor destroy the target
// that was there before.
TEST(PathFileOps, CopyFailingPartWayKeepsTheEarlierTarget)
{
    TempDir dir;
    dir.Write("dst.bin", "earlier target");
    {
        BreakingPipe pipe("earlier");
        ASSERT_TRUE(pipe.Ready());
        CQVPathSpec source(pipe.Path().c_str());
        ASSERT_EQ(Lower(source.GetPath().GetString()), Lower(pipe.Path()));
        EXPECT_EQ(source.DoCopy(CQVPathSpec(dir.File("dst.bin").c_str())), 0);
        EXPECT_TRUE(pipe.Served()) << "the copy opened the pipe and read from it";
    }
    EXPECT_EQ(dir.Read("dst.bin"), "earlier target");
    {
        BreakingPipe pipe("fresh");
        EXPECT_EQ(CQVPathSpec(pipe.Path().c_str()).DoCopy(CQVPathSpec(dir.File("new.bin").c_str())), 0);
        EXPECT_TRUE(pipe.Served());
    }
    EXPECT_FALSE(IsFile(dir.File("new.bin"))) << "a partly written target is removed";
    EXPECT_EQ(ListNames(dir.Path()), std::vector<std::string>{"dst.bin"}) << "no work file is left";
}

TEST(PathFileOps, CopyOntoItselfKeepsTheContent)
{
    TempDir dir;
    dir.Write("self.bin", Bytes(5000));
    CQVPathSpec self(dir.File("self.bin").c_str());
    self.DoCopy(self);
    EXPECT_EQ(dir.Read("self.bin"), Bytes(5000));
    EXPECT_EQ(WorkFiles(dir.Path()), 0);
}

// Counts the messages the copy dispatches to a window of the calling thread.
int g_pumped = 0;
const UINT kProbeMessage = WM_APP + 17;

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kProbeMessage)
        g_pumped++;
    return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST(PathFileOps, CopyDispatchesOneMessagePerBlock)
{
    HWND probe = CreateProbeWindow("QvFilesProbe", ProbeProc);
    ASSERT_NE(probe, (HWND)NULL);
    MSG pending;
    while (::PeekMessageA(&pending, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&pending);

    TempDir dir;
    dir.Write("src.bin", Bytes(5000));
    g_pumped = 0;
    for (int i = 0; i < 10; i++)
        ::PostMessageA(probe, kProbeMessage, 0, 0);
    ASSERT_EQ(CQVPathSpec(dir.File("src.bin").c_str()).DoCopy(CQVPathSpec(dir.File("dst.bin").c_str())), 1);
    EXPECT_EQ(g_pumped, 3) << "5000 bytes are three blocks of at most 2048";
    ::DestroyWindow(probe);
}

TEST(PathFileOps, CopyLeavesAQuitRequestQueued)
{
    TempDir dir;
    dir.Write("src.bin", "x");
    MSG pending;
    while (::PeekMessageA(&pending, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&pending);
    ::PostQuitMessage(5);
    ASSERT_EQ(CQVPathSpec(dir.File("src.bin").c_str()).DoCopy(CQVPathSpec(dir.File("dst.bin").c_str())), 1);
    MSG quit;
    ASSERT_TRUE(::PeekMessageA(&quit, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 5u);
}

} // namespace
