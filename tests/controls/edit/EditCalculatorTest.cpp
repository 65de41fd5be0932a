// The calculator of the edits' context menu is the system's program: a program of its name in
// the current folder never runs.
#include <gtest/gtest.h>
#include "ChildPrograms.h"
#include "CurrentFolder.h"
#include "EditHost.h"
#include "ProgramRecorder.h"
#include "TempDir.h"
#include "../../../resources/QvTool/resource.h"

namespace {

// The folder path of a program path, without the trailing backslash, in upper case.
std::string FolderOf(const std::string& path)
{
    std::string folder = path.substr(0, path.rfind('\\'));
    CharUpperBuffA(&folder[0], (DWORD)folder.size());
    return folder;
}

std::string SystemFolder()
{
    char folder[MAX_PATH] = "";
    ::GetSystemDirectoryA(folder, MAX_PATH);
    return FolderOf(std::string(folder) + "\\calc.exe");
}

} // namespace

TEST(EditCalculator, ACalculatorInTheCurrentFolderIsNotStarted)
{
    ASSERT_EQ(NULL, ::FindWindowA(NULL, "Rechner")) << "a running calculator would only be brought to the front";
    TempDir planted;
    ProgramRecorder recorder;
    ASSERT_FALSE(recorder.Install(planted.File("CALC.EXE")).empty());
    EditHost host;
    TestEdit edit;
    MakeEdit(edit, host, "99999");
    {
        CurrentFolder current(planted.Path());
        ASSERT_TRUE(current.Entered());
        ::SendMessageA(edit.m_hWnd, WM_COMMAND, ID_QV_EDIT_CALCULATOR, 0);
    }
    std::vector<std::string> started = EndChildPrograms();
    EXPECT_TRUE(recorder.WaitForRuns(1, 1500).empty()) << recorder.WaitForRuns(1, 0)[0].program;
    // Where the system has a calculator, that one ran.
    for (const std::string& program : started)
        EXPECT_EQ(SystemFolder(), FolderOf(program)) << program;
}
