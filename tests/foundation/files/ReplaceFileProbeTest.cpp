// Probes of CQvReplaceFile and the writers on it: what a replacement keeps of the file it
// replaces (its attributes), the longest paths a writer took before, and the
// scratch file a process ended amid a replacement leaves in the user's folder.
#include <gtest/gtest.h>

#include "FilesHost.h"
#include "SecondProcess.h"
#include "TempDir.h"
#include "foundation/files/QvReplaceFile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace replace_probe {

const char kEarlier[] = "R\xFC" "ckruf am Montag\r\nKunde wartet auf Angebot";
const char kNewer[] = "Neuer Stand";

std::string Bytes(const std::string& path)
{
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return "(fehlt)";
    std::string bytes(::GetFileSize(file, NULL), '\0');
    DWORD read = 0;
    if (!bytes.empty() && !::ReadFile(file, &bytes[0], (DWORD)bytes.size(), &read, NULL))
        bytes = "(unlesbar)";
    ::CloseHandle(file);
    return bytes;
}

// The names in folder other than the ones expected.
std::vector<std::string> Strays(const TempDir& dir, const std::vector<std::string>& expected)
{
    std::vector<std::string> strays;
    for (const std::string& name : dir.Names()) {
        bool known = name == "." || name == "..";
        for (const std::string& e : expected)
            known = known || _stricmp(e.c_str(), name.c_str()) == 0;
        if (!known)
            strays.push_back(name);
    }
    return strays;
}

// The earlier file with the attributes given, as a user or a setup leaves it.
void MakeEarlierFile(const std::string& path, DWORD attributes)
{
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ::WriteFile(file, kEarlier, (DWORD)strlen(kEarlier), &written, NULL);
    ::CloseHandle(file);
    ASSERT_TRUE(::SetFileAttributesA(path.c_str(), attributes));
}

// A folder below dir whose absolute path is exactly length characters long, made of nested
// folders of at most 60 characters; empty when the system refuses to make it.
std::string FolderOfLength(const TempDir& dir, size_t length)
{
    std::string path = dir.Path();
    while (path.size() < length) {
        size_t left = length - path.size();
        size_t part = std::min<size_t>(60, left - 1);
        if (left - (part + 1) == 1)
            part -= 2;
        if (part == 0)
            return std::string();
        path += "\\" + std::string(part, 'o');
        if (!::CreateDirectoryA(path.c_str(), NULL))
            return std::string();
    }
    return path.size() == length ? path : std::string();
}

// The second process: begins a replacement of the file named and stops amid it, its scratch
// file written in part, until it is ended.
int StopAmidReplacement(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1)
        return 2;
    CQvReplaceFile replace(arguments[0].c_str());
    if (!replace.Begin() || !replace.Write(kNewer, 4))
        return 3;
    ::Sleep(INFINITE);
    return 0;
}

const bool s_registered = RegisterSecondProcess("ersetzenhalt", StopAmidReplacement);


// A memo, history or form file that was hidden (or system) before its save is still hidden after
// it: the writers that wrote in place before kept the attributes (the system's own replacement of
// a file keeps them too). The replacement puts a new file of plain attributes in its place.
TEST(ReplaceFileProbe, AReplacedFileKeepsItsHiddenAndSystemAttributes)
{
    const DWORD kinds[] = {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM};
    for (DWORD kind : kinds) {
        SCOPED_TRACE(testing::Message() << "attributes " << kind);
        TempDir dir;
        std::string target = dir.File("00000007.MMO");
        MakeEarlierFile(target, kind | FILE_ATTRIBUTE_ARCHIVE);

        DWORD error = 0;
        ASSERT_TRUE(CQvReplaceFile::WriteWhole(target.c_str(), kNewer, strlen(kNewer), &error)) << error;
        EXPECT_EQ(Bytes(target), kNewer);
        DWORD after = ::GetFileAttributesA(target.c_str());
        EXPECT_EQ(after & kind, kind) << "attributes after the save: " << after;
        EXPECT_EQ(Strays(dir, {"00000007.MMO"}), std::vector<std::string>());
    }
}

// A file whose full path the system takes (shorter than MAX_PATH), in a folder as long as the
// system makes one (MAX_PATH - 12), was written before in place; its scratch file's name
// (qvrXXXX.tmp, 12 characters with the backslash) no longer fits beside it, and every writer on
// the replacement refuses a file it wrote before. Each length of the folder from the longest
// whose scratch fits up to the longest the system makes.
TEST(ReplaceFileProbe, AFileInTheLongestFolderTheSystemMakesCanStillBeSaved)
{
    for (size_t length = MAX_PATH - 14; length <= MAX_PATH - 12; length++) {
        SCOPED_TRACE(testing::Message() << "folder of " << length << " characters");
        TempDir dir;
        std::string folder = FolderOfLength(dir, length);
        if (folder.empty()) {
            ADD_FAILURE() << "the folder could not be made";
            continue;
        }
        std::string target = folder + "\\n.mmo";
        ASSERT_LT(target.size(), (size_t)MAX_PATH);
        HANDLE probe = ::CreateFileA(target.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        ASSERT_NE(probe, INVALID_HANDLE_VALUE) << "the system takes the path: " << ::GetLastError();
        DWORD written = 0;
        ::WriteFile(probe, kEarlier, (DWORD)strlen(kEarlier), &written, NULL);
        ::CloseHandle(probe);

        DWORD error = 0;
        EXPECT_TRUE(CQvReplaceFile::WriteWhole(target.c_str(), kNewer, strlen(kNewer), &error))
            << "refused with " << error;
        EXPECT_EQ(Bytes(target), kNewer);
        ::DeleteFileA(target.c_str());
    }
}

// A process ended amid a replacement (killed, crashed, the machine off) leaves its scratch file
// beside the target; the next replacement of the same target (in a process of its own) must not
// leave it there for ever: a stray "qvr....tmp" in the user's folder, beside the DTAUS file or
// the notes, which no one removes. (The INI changes remove what an ended change left.)
TEST(ReplaceFileProbe, TheScratchFileOfAnEndedProcessDoesNotStayInTheUsersFolder)
{
    TempDir dir;
    std::string target = dir.File("DTAUS0.TXT");
    dir.Write("DTAUS0.TXT", kEarlier);
    HANDLE second = StartSecondProcess("ersetzenhalt", {target});
    ASSERT_NE(second, (HANDLE)NULL);
    // Until its scratch file stands beside the target (or it ended on its own).
    for (int i = 0; i < 3000 && Strays(dir, {"DTAUS0.TXT"}).empty(); i++) {
        if (::WaitForSingleObject(second, 10) == WAIT_OBJECT_0)
            break;
    }
    ASSERT_EQ(Strays(dir, {"DTAUS0.TXT"}).size(), 1u) << "the second process did not begin its replacement";
    ::TerminateProcess(second, 0xDEAD);
    ::WaitForSingleObject(second, INFINITE);
    ::CloseHandle(second);
    EXPECT_EQ(Bytes(target), kEarlier);

    DWORD error = 0;
    ASSERT_TRUE(CQvReplaceFile::WriteWhole(target.c_str(), kNewer, strlen(kNewer), &error)) << error;
    EXPECT_EQ(Bytes(target), kNewer);
    EXPECT_EQ(Strays(dir, {"DTAUS0.TXT"}), std::vector<std::string>()) << "left in the folder";
}

} // namespace replace_probe
