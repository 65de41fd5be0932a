// CQVFolderDialog: the Explorer-style dialog reduced to a folder choice.
#include "ShellHost.h"
#include "TempDir.h"
#include "foundation/shell/QVFolderDialog.h"

#include <gtest/gtest.h>

TEST(QVFolderDialog, ConfirmingReturnsTheOpenedFolder)
{
    TempDir temp;
    char before[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, before);
    CString result;
    CQVFolderDialog dialog(&result);
    dialog.m_ofn.lpstrInitialDir = temp.Path().c_str();
    std::string caption, okText;
    bool nameVisible = true;
    RECT ok = {}, cancel = {};
    DialogDriver driver({[&](HWND frame) {
        ::GetWindowRect(::GetDlgItem(frame, IDOK), &ok);
        ::GetWindowRect(::GetDlgItem(frame, IDCANCEL), &cancel);
        caption = WindowText(frame);
        okText = ItemText(frame, IDOK);
        nameVisible = ::IsWindowVisible(::GetDlgItem(frame, 1152)) != FALSE;
        ::PostMessageA(frame, WM_COMMAND, IDOK, 0);
    }});
    EXPECT_EQ(IDOK, dialog.DoModal());
    ::SetCurrentDirectoryA(before);
    EXPECT_EQ(0, lstrcmpiA(temp.Path().c_str(), result)) << (LPCSTR)result;
    EXPECT_EQ("Pfad w\xE4hlen", caption);
    EXPECT_EQ("&Ausw\xE4hlen", okText);
    EXPECT_FALSE(nameVisible);
    EXPECT_EQ(cancel.left - 4, ok.right) << "OK sits left of Cancel, 4 pixels apart";
    EXPECT_EQ(cancel.top, ok.top);
}

TEST(QVFolderDialog, CancelLeavesTheResultAlone)
{
    CString result = "unber\xFChrt";
    CQVFolderDialog dialog(&result);
    DialogDriver driver({[](HWND frame) { ::PostMessageA(frame, WM_COMMAND, IDCANCEL, 0); }});
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ("unber\xFChrt", std::string(result));
}
