// CFileDialog and CColorDialog run modally against the system dialogs.
#include "TestParentWindow.h"

namespace {

TEST(FileDialog, NamePartsFromThePathTable)
{
    struct Case {
        const char* path;
        const char* name;
        const char* ext;
        const char* title;
    };
    const Case cases[] = {
        { "C:\\Daten\\Zahlung.txt", "Zahlung.txt", "txt", "Zahlung" },
        { "C:\\Daten\\archiv.tar.gz", "archiv.tar.gz", "gz", "archiv.tar" },
        { "C:\\Daten\\README", "README", "", "README" },
        { "D:\\\xDC"
          "berweisung.csv",
            "\xDC"
            "berweisung.csv",
            "csv",
            "\xDC"
            "berweisung" },
    };
    for (const Case& c : cases) {
        CFileDialog dialog(TRUE);
        lstrcpyn(dialog.m_ofn.lpstrFile, c.path, dialog.m_ofn.nMaxFile);
        EXPECT_STREQ(c.path, dialog.GetPathName());
        EXPECT_STREQ(c.name, dialog.GetFileName()) << c.path;
        EXPECT_STREQ(c.ext, dialog.GetFileExt()) << c.path;
        EXPECT_STREQ(c.title, dialog.GetFileTitle()) << c.path;
    }
}

TEST(FileDialog, ConstructorFillsTheStructure)
{
    CFileDialog dialog(FALSE, "txt", "bericht.txt", OFN_HIDEREADONLY, "Text (*.txt)|*.txt|Alle (*.*)|*.*||");
    EXPECT_EQ(sizeof(OPENFILENAME), dialog.m_ofn.lStructSize);
    EXPECT_STREQ("bericht.txt", dialog.m_ofn.lpstrFile);
    EXPECT_STREQ("txt", dialog.m_ofn.lpstrDefExt);
    EXPECT_EQ((DWORD)(OFN_HIDEREADONLY | OFN_ENABLEHOOK | OFN_EXPLORER), dialog.m_ofn.Flags);
    const char expected[] = "Text (*.txt)\0*.txt\0Alle (*.*)\0*.*\0";
    EXPECT_EQ(0, memcmp(expected, dialog.m_ofn.lpstrFilter, sizeof(expected)));
}

// Confirms the preset name as soon as the dialog is ready.
class ConfirmingFileDialog : public CFileDialog {
public:
    explicit ConfirmingFileDialog(DWORD flags) : CFileDialog(TRUE, NULL, "C:\\windows\\win.ini", flags) {}
    HWND initWindow = NULL;
    HWND frame = NULL;
    bool initDone = false;
    CString pathWhileRunning;

    BOOL OnInitDialog() override
    {
        CFileDialog::OnInitDialog();
        initWindow = m_hWnd;
        if (!(m_ofn.Flags & OFN_EXPLORER)) ::PostMessage(m_hWnd, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
    }
    void OnInitDone() override
    {
        initDone = true;
        frame = ::GetParent(m_hWnd);
        ::PostMessage(frame, WM_COMMAND, IDOK, 0);
    }
    BOOL OnFileNameOK() override
    {
        pathWhileRunning = GetPathName();
        return FALSE;
    }
};

TEST(FileDialog, ExplorerDialogAttachesToTheHookChildAndReturnsThePath)
{
    ConfirmingFileDialog dialog(OFN_HIDEREADONLY);
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_NE(nullptr, dialog.initWindow);
    EXPECT_TRUE(dialog.initDone);
    EXPECT_NE(nullptr, dialog.frame);
    EXPECT_NE(dialog.frame, dialog.initWindow);
    EXPECT_EQ(0, lstrcmpi("C:\\windows\\win.ini", dialog.pathWhileRunning)) << (LPCTSTR)dialog.pathWhileRunning;
    EXPECT_EQ(0, lstrcmpi("C:\\windows\\win.ini", dialog.GetPathName())) << (LPCTSTR)dialog.GetPathName();
    EXPECT_EQ(0, lstrcmpi("win.ini", dialog.GetFileName()));
    EXPECT_EQ(nullptr, dialog.m_hWnd) << "the object lets go of the window";
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(dialog.initWindow));
}

TEST(FileDialog, OldStyleDialogRunsOnInitDialogOnTheDialogItself)
{
    ConfirmingFileDialog dialog(OFN_HIDEREADONLY);
    dialog.m_ofn.Flags &= ~OFN_EXPLORER;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    ASSERT_NE(nullptr, dialog.initWindow);
    EXPECT_FALSE(dialog.initDone);
    EXPECT_EQ(nullptr, dialog.m_hWnd);
}

// Refuses the confirmed name once, then cancels.
class RefusingFileDialog : public ConfirmingFileDialog {
public:
    RefusingFileDialog() : ConfirmingFileDialog(OFN_HIDEREADONLY) {}
    int refusals = 0;

protected:
    BOOL OnFileNameOK() override
    {
        ++refusals;
        ::PostMessage(::GetParent(m_hWnd), WM_COMMAND, IDCANCEL, 0);
        return TRUE;
    }
};

TEST(FileDialog, OnFileNameOkReturningTrueKeepsTheDialogOpen)
{
    RefusingFileDialog dialog;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(1, dialog.refusals);
}

// An old-style dialog with an extra button of its own handled through the message map.
class ButtonFileDialog : public CFileDialog {
public:
    ButtonFileDialog() : CFileDialog(TRUE, NULL, "*.*", OFN_HIDEREADONLY) { m_ofn.Flags &= ~OFN_EXPLORER; }
    bool clicked = false;

protected:
    BOOL OnInitDialog() override
    {
        CFileDialog::OnInitDialog();
        m_button.Create(">", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(0, 0, 20, 20), this, 101);
        m_button.PostMessage(BM_CLICK);
        return TRUE;
    }
    void OnNewButton()
    {
        clicked = true;
        EndDialog(IDOK);
    }
    DECLARE_MESSAGE_MAP()

private:
    CButton m_button;
};

BEGIN_MESSAGE_MAP(ButtonFileDialog, CFileDialog)
ON_BN_CLICKED(101, OnNewButton)
END_MESSAGE_MAP()

TEST(FileDialog, OldStyleDialogMessageMapHandlesItsOwnButton)
{
    ButtonFileDialog dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(dialog.clicked);
    EXPECT_EQ(nullptr, dialog.m_hWnd);
}

class ConfirmingColorDialog : public CColorDialog {
public:
    explicit ConfirmingColorDialog(COLORREF initial) : CColorDialog(initial, CC_FULLOPEN) {}
    bool attached = false;

    BOOL OnInitDialog() override
    {
        CColorDialog::OnInitDialog();
        attached = CWnd::FromHandlePermanent(m_hWnd) == this;
        ::PostMessage(m_hWnd, WM_COMMAND, IDOK, 0);
        return TRUE;
    }
};

TEST(ColorDialog, OkReturnsTheInitialColourAndReleasesTheWindow)
{
    const COLORREF colours[] = { RGB(255, 0, 0), RGB(0, 128, 255), RGB(0, 0, 0) };
    for (COLORREF colour : colours) {
        ConfirmingColorDialog dialog(colour);
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_TRUE(dialog.attached);
        EXPECT_EQ(colour, dialog.GetColor());
        EXPECT_EQ(nullptr, dialog.m_hWnd);
        EXPECT_EQ(CColorDialog::GetSavedCustomColors(), dialog.m_cc.lpCustColors);
    }
}

} // namespace
