// SelectDirectory and SelectOrCreateDirectory: the "DIRSEL" dialog driven with real messages.
#include "ShellHost.h"
#include "TempDir.h"
#include "foundation/files/QvFileDialogDir.h"
#include "foundation/app/QvPackGo.h"

#include <gtest/gtest.h>

namespace {

const int kCurrentDir = 1088;
const int kDirectoryList = 1121;
const int kNewButton = 101;

struct SeenDialog {
    std::string caption, currentDir, okText, newLabel;
    bool hasDrives = false, hasNewButton = false, fileNameEnabled = true;
};

DialogDriver::Action Look(SeenDialog* seen, int pressId)
{
    return [=](HWND dialog) {
        seen->caption = WindowText(dialog);
        seen->currentDir = ItemText(dialog, kCurrentDir);
        seen->okText = ItemText(dialog, IDOK);
        seen->newLabel = ItemText(dialog, 102);
        seen->hasDrives = ::GetDlgItem(dialog, 1137) != NULL;
        seen->hasNewButton = ::GetDlgItem(dialog, kNewButton) != NULL;
        seen->fileNameEnabled = ::IsWindowEnabled(::GetDlgItem(dialog, 1152)) != FALSE;
        if (pressId == kNewButton)
            Click(dialog, kNewButton);
        else
            ::PostMessageA(dialog, WM_COMMAND, pressId, 0);
    };
}

DialogDriver::Action NameFolder(const char* name)
{
    return [=](HWND dialog) {
        ::SetDlgItemTextA(dialog, 105, name);
        Click(dialog, IDOK);
    };
}

// The driver whose answered message box ends the test below.
const DialogDriver* s_refusalDriver = NULL;

// Cancels the dialog titled "Titel" once the refusal was answered and the dialog is back in
// charge (enabled again): the proof that it stayed open.
void CALLBACK CancelDialogAfterTheRefusal(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialog = ::FindWindowA("#32770", "Titel");
    if (s_refusalDriver->boxTexts.empty() || dialog == NULL || !::IsWindowEnabled(dialog))
        return;
    ::KillTimer(NULL, id);
    ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

bool SamePath(const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) == 0; }

} // namespace

TEST(SelectDirectory, ConfirmedReturnsTheDirectoryWithABackslash)
{
    TempDir temp;
    std::string forms = temp.File("FORMS");
    ASSERT_TRUE(::CreateDirectoryA(forms.c_str(), NULL));
    CString directory = forms.c_str();
    SeenDialog seen;
    DialogDriver driver({Look(&seen, IDOK)});
    EXPECT_EQ(IDOK, SelectDirectory(directory, "Verzeichnis der Formulardateien", 0));
    EXPECT_TRUE(SamePath(forms + "\\", (LPCSTR)directory)) << (LPCSTR)directory;
    EXPECT_EQ("Verzeichnis der Formulardateien", seen.caption);
    EXPECT_TRUE(SamePath(forms, seen.currentDir)) << seen.currentDir;
    EXPECT_TRUE(seen.hasDrives);
    EXPECT_FALSE(seen.hasNewButton);
    EXPECT_FALSE(seen.fileNameEnabled);
    EXPECT_EQ("OK", seen.okText);
}

TEST(SelectDirectory, CancelledLeavesTheTextUnchanged)
{
    TempDir temp;
    CString directory = temp.Path().c_str();
    SeenDialog seen;
    DialogDriver driver({Look(&seen, IDCANCEL)});
    EXPECT_EQ(IDCANCEL, SelectDirectory(directory, "Titel", 0));
    EXPECT_EQ(temp.Path(), std::string(directory));
    EXPECT_EQ(1u, driver.DialogsSeen());
}

TEST(SelectDirectory, OpeningASubdirectoryInTheListChoosesIt)
{
    TempDir temp;
    ASSERT_TRUE(::CreateDirectoryA(temp.File("Unter").c_str(), NULL));
    CString directory = temp.Path().c_str();
    DialogDriver driver({[](HWND dialog) {
        HWND list = ::GetDlgItem(dialog, kDirectoryList);
        int index = (int)::SendMessageA(list, LB_FINDSTRING, (WPARAM)-1, (LPARAM) "[unter]");
        ::SendMessageA(list, LB_SETCURSEL, index, 0);
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kDirectoryList, LBN_DBLCLK), (LPARAM)list);
        ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }});
    EXPECT_EQ(IDOK, SelectDirectory(directory, "Titel", 0));
    EXPECT_TRUE(SamePath(temp.File("Unter") + "\\", (LPCSTR)directory)) << (LPCSTR)directory;
}

TEST(SelectOrCreateDirectory, NewFolderReopensTheDialogInsideIt)
{
    TempDir temp;
    CString directory = temp.Path().c_str();
    SeenDialog first, second;
    DialogDriver driver({Look(&first, kNewButton), NameFolder("Neu"), Look(&second, IDOK)});
    EXPECT_EQ(IDOK, SelectDirectory(directory, "Ordner festlegen", 1));
    EXPECT_TRUE(IsDirectory(temp.File("Neu")));
    EXPECT_TRUE(SamePath(temp.File("Neu") + "\\", (LPCSTR)directory)) << (LPCSTR)directory;
    EXPECT_EQ("Ordner festlegen", first.caption);
    EXPECT_TRUE(first.hasNewButton);
    EXPECT_EQ("Ordner neu", first.newLabel);
    EXPECT_EQ("Ausw\xE4hlen", first.okText);
    EXPECT_TRUE(SamePath(temp.File("Neu"), second.currentDir)) << second.currentDir;
    EXPECT_EQ(3u, driver.DialogsSeen());
}

TEST(SelectOrCreateDirectory, RefusedFolderKeepsTheDialogOpen)
{
    TempDir temp;
    CString directory = temp.Path().c_str();
    HWND fileDialog = NULL;
    DialogDriver driver({[&](HWND dialog) {
                             fileDialog = dialog;
                             Click(dialog, kNewButton);
                         },
                         NameFolder("\\Neu"), DialogDriver::AnswerBox()});
    // No further dialog appears: the file dialog stays open until this timer cancels it.
    s_refusalDriver = &driver;
    ::SetTimer(NULL, 0, 100, &CancelDialogAfterTheRefusal);
    EXPECT_EQ(IDCANCEL, SelectOrCreateDirectory(directory, "Titel"));
    EXPECT_EQ(temp.Path(), std::string(directory));
    EXPECT_FALSE(IsDirectory(temp.File("Neu")));
    ASSERT_EQ(1u, driver.boxTexts.size());
    EXPECT_EQ("Der Ordner <\\Neu> kann nur relativ zum Ausgangsordner angelegt werden!", driver.boxTexts[0]);
}

TEST(PackGo, SelectZipPathWritesTheConfirmedDirectory)
{
    TempDir temp;
    std::string exchange = temp.File("Tausch");
    ASSERT_TRUE(::CreateDirectoryA(exchange.c_str(), NULL));
    ::WritePrivateProfileStringA("PackGo", "Pfad", exchange.c_str(), temp.File("MobilModus.INI").c_str());
    CPackGo packGo;
    packGo.SetPath(temp.Path().c_str());
    SeenDialog seen;
    DialogDriver driver({Look(&seen, IDOK)});
    packGo.SelectZIPPath();
    EXPECT_EQ("Ordner festlegen", seen.caption);
    EXPECT_TRUE(seen.hasNewButton);
    std::string stored = IniValue(temp.File("MobilModus.INI"), "PackGo", "Pfad");
    EXPECT_TRUE(SamePath(exchange + "\\", stored)) << stored;
}
