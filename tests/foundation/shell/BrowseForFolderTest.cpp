// CBrowseForFolder and CSBDestination against the shell's folder browser.
#include "ShellHost.h"
#include "foundation/shell/BrowseForFolder.h"

#include <gtest/gtest.h>

namespace {

// Selects a folder from OnInit (a path, or the virtual "My Computer" folder) and tries every
// setter while the browser is open; the test's driver then presses a button.
class ScriptedBrowser : public CBrowseForFolder {
public:
    ScriptedBrowser(const CString& title, const std::string& path)
        : CBrowseForFolder(NULL, NULL, title), m_path(path)
    {
    }
    int inits = 0;
    int selChanges = 0;

protected:
    void OnInit() override
    {
        ++inits;
        SetTitle("Anders");
        SetTitle(1);
        SetFlags(BIF_STATUSTEXT);
        SetOwner(::GetDesktopWindow());
        if (m_path.empty()) {
            ITEMIDLIST* computer = NULL;
            ::SHGetSpecialFolderLocation(NULL, CSIDL_DRIVES, &computer);
            SetSelection(computer);
            ::CoTaskMemFree(computer);
        } else {
            SetSelection(CString(m_path.c_str()));
        }
    }
    void OnSelChanged(ITEMIDLIST*) override { ++selChanges; }

private:
    std::string m_path;
};

DialogDriver::Action Press(int button, std::string* caption = nullptr)
{
    return [=](HWND browser) {
        if (caption != nullptr)
            *caption = WindowText(browser);
        ::PostMessageA(browser, WM_COMMAND, button, 0);
    };
}

// A folder that exists since the prefix was made: Wine's browser does not find folders
// created after its shell view of the parent was first built.
std::string SystemFolder()
{
    char windows[MAX_PATH] = "";
    ::GetWindowsDirectoryA(windows, sizeof(windows));
    return std::string(windows) + "\\system32";
}

} // namespace

TEST(BrowseForFolder, ConfirmedFolderWithAPathIsSelected)
{
    std::string system = SystemFolder();
    ScriptedBrowser browser("Ordner w\xE4hlen", system);
    DialogDriver driver({Press(IDOK)});
    EXPECT_TRUE(browser.SelectFolder());
    EXPECT_EQ(0, lstrcmpiA(system.c_str(), browser.GetSelectedFolder())) << (LPCSTR)browser.GetSelectedFolder();
    EXPECT_EQ(1, browser.inits);
    EXPECT_GE(browser.selChanges, 1);
    EXPECT_EQ("Ordner w\xE4hlen", std::string(browser.GetTitle())) << "setters are ignored while open";
    EXPECT_EQ(0u, browser.GetFlags());
}

TEST(BrowseForFolder, VirtualFolderOrCancelReturnsFalse)
{
    ScriptedBrowser computer("Titel", "");
    ScriptedBrowser cancelled("Titel", SystemFolder());
    DialogDriver driver({Press(IDOK), Press(IDCANCEL)});
    EXPECT_FALSE(computer.SelectFolder());
    EXPECT_EQ(1, computer.inits);
    EXPECT_EQ("", std::string(computer.GetSelectedFolder()));
    EXPECT_FALSE(cancelled.SelectFolder());
    EXPECT_EQ("", std::string(cancelled.GetSelectedFolder()));
}

TEST(BrowseForFolder, SettersWorkWhileClosedAndCopiesOwnTheirTitle)
{
    CBrowseForFolder browser(NULL, NULL, 0);
    EXPECT_EQ("", std::string(browser.GetTitle()));
    EXPECT_FALSE(browser.SetTitle(0));
    EXPECT_FALSE(browser.SetTitle(32000)) << "no such string";
    browser.SetFlags(BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT);
    browser.SetTitle(CString("Erster"));
    CBrowseForFolder* copy = new CBrowseForFolder(browser);
    CBrowseForFolder assigned(NULL, NULL, CString("Zweiter"));
    assigned = *copy;
    browser.SetTitle(CString("Ge\xE4ndert"));
    EXPECT_EQ("Erster", std::string(copy->GetTitle()));
    EXPECT_EQ(UINT(BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT), copy->GetFlags());
    delete copy;
    EXPECT_EQ("Erster", std::string(assigned.GetTitle()));
    EXPECT_EQ("Ge\xE4ndert", std::string(browser.GetTitle()));
}

namespace {

class ConfirmingDestination : public CSBDestination {
public:
    ConfirmingDestination() : CSBDestination(NULL, 0) {}

protected:
    void OnInit() override
    {
        ++inits;
        CSBDestination::OnInit();
    }

public:
    int inits = 0;
};

} // namespace

TEST(SBDestination, OpensAtTheInitialSelection)
{
    std::string system = SystemFolder();
    ConfirmingDestination destination;
    destination.SetInitialSelection(system.c_str());
    DialogDriver driver({Press(IDOK)});
    EXPECT_TRUE(destination.SelectFolder());
    EXPECT_EQ(0, lstrcmpiA(system.c_str(), destination.GetSelectedFolder()))
        << (LPCSTR)destination.GetSelectedFolder();
    EXPECT_EQ(1, destination.inits);
}
