// The registry editor of derived about boxes is the system's program: a program of its name in
// the current folder never runs.
#include "AboutHost.h"
#include "ChildPrograms.h"
#include "CurrentFolder.h"
#include "frames/about/QorAboutDlg.h"

namespace {

class CRegistryAboutDlg : public CQorAboutDlg {
public:
    void RegistryEditor() { OnINIDatei(); }
};

std::string Upper(std::string text)
{
    CharUpperBuffA(&text[0], (DWORD)text.size());
    return text;
}

std::string InFolder(UINT (WINAPI* folderOf)(LPSTR, UINT), const char* name)
{
    char folder[MAX_PATH] = "";
    folderOf(folder, MAX_PATH);
    return Upper(std::string(folder) + "\\" + name);
}

} // namespace

TEST(RegistryEditor, TheSystemsEditorStartsNotOneInTheCurrentFolder)
{
    TempDir planted;
    ProgramRecorder recorder;
    ASSERT_FALSE(recorder.Install(planted.File("regedit.exe")).empty());
    CRegistryAboutDlg dialog;
    {
        CurrentFolder current(planted.Path());
        ASSERT_TRUE(current.Entered());
        dialog.RegistryEditor();
    }
    std::vector<std::string> started = EndChildPrograms();
    EXPECT_TRUE(recorder.WaitForRuns(1, 1500).empty()) << "the planted editor ran";
    ASSERT_EQ(1u, started.size());
    const std::string program = Upper(started[0]);
    EXPECT_TRUE(program == InFolder(::GetSystemDirectoryA, "REGEDIT.EXE") ||
                program == InFolder(::GetWindowsDirectoryA, "REGEDIT.EXE"))
        << started[0];
}
