// CDialog3d on real dialogs from the host's templates: remembered position, fonts, static
// colours, host palette, Help button, change tracking, the save question and the modal count.
#include "DialogHost.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "TestDialog.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Dialog3dTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_profile = UniqueProfileName();
        m_key = "Software\\Quorvel\\" + m_profile + "\\Dialoge";
        theApp.SetProfileName("QuorvelTest", m_profile.c_str(), 0);
        m_host.CreateHost();
        CDialog3d::ms_pPalette = NULL;
        CDialog3d::ms_fFetchedPalette = 0;
    }
    void TearDown() override
    {
        theApp.m_pMainWnd = NULL;
        m_host.DestroyWindow();
        RegDeleteTree(HKEY_CURRENT_USER, "Software\\Quorvel\\" + m_profile);
        RegDeleteTree(HKEY_CURRENT_USER, "Software\\QuorvelTest\\" + m_profile);
    }
    // A modeless, hidden dialog on the template.
    std::unique_ptr<CTestDialog> Open(UINT templateId = IDD_POSITION, int remember = 1)
    {
        auto dialog = std::make_unique<CTestDialog>(templateId, remember);
        EXPECT_TRUE(dialog->Create(templateId, NULL));
        return dialog;
    }
    CRect WindowRect(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        return rect;
    }
    // Shows the dialog and lets it paint its frame.
    void ShowAndPaint(CTestDialog& dialog)
    {
        dialog.ShowWindow(SW_SHOW);
        dialog.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        PumpMessages();
    }

    CHostMainWnd m_host;
    std::string m_profile;
    std::string m_key;
};

TEST_F(Dialog3dTest, PositionIsRestoredFromAndStoredToTheRegistry)
{
    RegWriteText(HKEY_CURRENT_USER, m_key, "2710", "100, 120, 400, 300,");
    auto dialog = Open();
    EXPECT_EQ(WindowRect(*dialog), CRect(100, 120, 400, 300));
    dialog->MoveWindow(50, 60, 300, 180);
    dialog->DestroyWindow();
    EXPECT_EQ(RegText(HKEY_CURRENT_USER, m_key, "2710"), "50, 60, 350, 240,");
}

TEST_F(Dialog3dTest, PositionGoesToTheIniFileBeforeSetProfileName)
{
    TempDir dir;
    std::string ini = dir.File("host.ini");
    theApp.UseIniProfile(ini);
    ::WritePrivateProfileStringA("Dialoge", "2710", "30, 40, 330, 240,", ini.c_str());
    auto dialog = Open();
    EXPECT_EQ(WindowRect(*dialog), CRect(30, 40, 330, 240));
    dialog->MoveWindow(10, 20, 310, 220);
    dialog->DestroyWindow();
    EXPECT_EQ(IniText(ini, "Dialoge", "2710"), "10, 20, 320, 240,");
    EXPECT_EQ(RegText(HKEY_CURRENT_USER, m_key, "2710"), "<missing>");
}

TEST_F(Dialog3dTest, EntryIsTheTemplateIdInUpperCaseHex)
{
    auto dialog = Open(IDD_EXCHANGE);
    dialog->MoveWindow(15, 25, 500, 400);
    dialog->DestroyWindow();
    EXPECT_EQ(RegText(HKEY_CURRENT_USER, m_key, "271A"), "15, 25, 515, 425,");
}

TEST_F(Dialog3dTest, UnusablePositionsAreIgnoredAndTheDialogIsCentred)
{
    CRect centred;
    {
        auto reference = Open();
        centred = WindowRect(*reference);
        reference->m_bRememberPosition = 0;
        reference->DestroyWindow();
    }
    int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
    const std::string texts[] = {
        "100, 120, " + std::to_string(cx + 1) + ", 300,",
        "100, 120, 400, " + std::to_string(cy + 1) + ",",
        "-1, 120, 400, 300,",
        "100, -5, 400, 300,",
        "100, 120, 400",
        "links, oben, rechts, unten",
        "",
        "100, 120, 100, 120,",
        "400, 300, 100, 120,",
    };
    for (const std::string& text : texts) {
        RegWriteText(HKEY_CURRENT_USER, m_key, "2710", text);
        auto dialog = Open();
        EXPECT_EQ(WindowRect(*dialog), centred) << text;
        dialog->m_bRememberPosition = 0;
        dialog->DestroyWindow();
    }
    int width = centred.Width(), height = centred.Height();
    EXPECT_EQ(centred.left, (cx - width) / 2) << "centred on the screen without a frame ancestor";
    EXPECT_NEAR(centred.top, (cy - height) / 2, 1);
}

TEST_F(Dialog3dTest, ScreenEdgesThemselvesAreAccepted)
{
    int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
    RegWriteText(HKEY_CURRENT_USER, m_key, "2710",
                 "0, 0, " + std::to_string(cx) + ", " + std::to_string(cy) + ",");
    auto dialog = Open();
    EXPECT_EQ(WindowRect(*dialog), CRect(0, 0, cx, cy));
}

TEST_F(Dialog3dTest, WithoutRememberFlagNothingIsReadOrWritten)
{
    RegWriteText(HKEY_CURRENT_USER, m_key, "2710", "100, 120, 400, 300,");
    auto dialog = Open(IDD_POSITION, 0);
    EXPECT_NE(WindowRect(*dialog), CRect(100, 120, 400, 300));
    dialog->MoveWindow(1, 2, 300, 200);
    dialog->DestroyWindow();
    EXPECT_EQ(RegText(HKEY_CURRENT_USER, m_key, "2710"), "100, 120, 400, 300,");
}

TEST_F(Dialog3dTest, EveryControlGetsTheEightPointTahoma)
{
    auto dialog = Open();
    HGDIOBJ font = dialog->GetQVFont(QVTools::eQvFont8)->GetSafeHandle();
    ASSERT_NE(font, nullptr);
    int children = 0;
    for (HWND child = ::GetWindow(dialog->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        EXPECT_EQ((HGDIOBJ)::SendMessageA(child, WM_GETFONT, 0, 0), font) << ::GetDlgCtrlID(child);
        children++;
    }
    EXPECT_EQ(children, 10);
    LOGFONT lf;
    ASSERT_EQ(::GetObjectA(font, sizeof(lf), &lf), (int)sizeof(lf));
    EXPECT_STREQ(lf.lfFaceName, "Tahoma");
    EXPECT_EQ(lf.lfHeight, -11) << "8 points at 96 dpi";
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
}

TEST_F(Dialog3dTest, SmallFontIsTheDialogFontWithWeight100)
{
    auto dialog = Open();
    HFONT dialogFont = (HFONT)dialog->SendMessage(WM_GETFONT);
    ASSERT_NE(dialogFont, nullptr);
    LOGFONT expected, small;
    ASSERT_EQ(::GetObjectA(dialogFont, sizeof(expected), &expected), (int)sizeof(expected));
    ASSERT_NE(dialog->GetSmallFont()->GetSafeHandle(), nullptr);
    ASSERT_EQ(::GetObjectA(dialog->GetSmallFont()->GetSafeHandle(), sizeof(small), &small), (int)sizeof(small));
    EXPECT_STREQ(small.lfFaceName, expected.lfFaceName);
    EXPECT_EQ(small.lfHeight, expected.lfHeight);
    EXPECT_EQ(small.lfWeight, 100);
    HGDIOBJ handle = dialog->GetSmallFont()->GetSafeHandle();
    dialog->m_bRememberPosition = 0;
    dialog->DestroyWindow();
    EXPECT_EQ(dialog->GetSmallFont()->GetSafeHandle(), nullptr);
    EXPECT_EQ(::GetObjectType(handle), 0u) << "deleted with the window";
}

struct StaticCase {
    int id;
    COLORREF textColour;
    bool smallFont;
};

TEST_F(Dialog3dTest, StaticTextsAreColouredAndNotifyingOnesGetTheSmallFont)
{
    const COLORREF untouched = ::GetSysColor(COLOR_WINDOWTEXT); // the default processing's
    const StaticCase cases[] = {
        {IDC_BLUESTATIC, 0x7F0000, false},
        {IDC_REDSTATIC, 0x0000FF, false},
        {IDC_PLAINSTATIC, untouched, false},
        {IDC_NOTIFYSTATIC, untouched, true},
    };
    auto dialog = Open();
    HGDIOBJ small = dialog->GetSmallFont()->GetSafeHandle();
    for (const StaticCase& c : cases) {
        HWND control = ::GetDlgItem(dialog->m_hWnd, c.id);
        HDC dc = ::CreateCompatibleDC(NULL);
        ::SetTextColor(dc, RGB(0x12, 0x34, 0x56));
        LRESULT brush = dialog->SendMessage(WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)control);
        EXPECT_NE(brush, 0) << c.id;
        EXPECT_EQ(::GetTextColor(dc), c.textColour) << c.id;
        EXPECT_EQ((HGDIOBJ)::SendMessageA(control, WM_GETFONT, 0, 0) == small, c.smallFont) << c.id;
        ::DeleteDC(dc);
    }
}

TEST_F(Dialog3dTest, EditControlsWithTheStyleBitsKeepTheDefaultColour)
{
    auto dialog = Open();
    HDC dc = ::CreateCompatibleDC(NULL);
    HWND edit = ::GetDlgItem(dialog->m_hWnd, IDC_EDIT);
    ::SetWindowLongA(edit, GWL_STYLE, ::GetWindowLongA(edit, GWL_STYLE) | 0x200 | 0x400);
    ::SetTextColor(dc, RGB(1, 2, 3));
    dialog->SendMessage(WM_CTLCOLOREDIT, (WPARAM)dc, (LPARAM)edit);
    EXPECT_EQ(::GetTextColor(dc), ::GetSysColor(COLOR_WINDOWTEXT)) << "only static controls are coloured";
    ::DeleteDC(dc);
}

TEST_F(Dialog3dTest, HostPaletteIsAskedForOnceAndRealisedInto)
{
    BYTE buffer[sizeof(LOGPALETTE) + 2 * sizeof(PALETTEENTRY)] = {};
    LOGPALETTE* logPalette = reinterpret_cast<LOGPALETTE*>(buffer);
    logPalette->palVersion = 0x300;
    logPalette->palNumEntries = 3;
    logPalette->palPalEntry[1].peRed = 200;
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(logPalette));
    m_host.Answer(&palette);

    auto dialog = Open();
    HDC dc = ::CreateCompatibleDC(NULL);
    dialog->SendMessage(WM_ERASEBKGND, (WPARAM)dc);
    ASSERT_EQ(m_host.Requests().size(), 1u);
    EXPECT_EQ(m_host.Requests()[0].wParam, 1u);
    EXPECT_EQ(m_host.Requests()[0].lParam, 0);
    EXPECT_EQ(CDialog3d::ms_pPalette, &palette);
    EXPECT_EQ(CDialog3d::ms_fFetchedPalette, 1);
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_PAL), palette.GetSafeHandle());

    HDC second = ::CreateCompatibleDC(NULL);
    auto other = Open(IDD_EXCHANGE, 0);
    other->SendMessage(WM_CTLCOLORSTATIC, (WPARAM)second, (LPARAM)::GetDlgItem(other->m_hWnd, IDC_STATIC1));
    EXPECT_EQ(::GetCurrentObject(second, OBJ_PAL), palette.GetSafeHandle());
    EXPECT_EQ(m_host.Requests().size(), 1u) << "once per process";
    ::DeleteDC(dc);
    ::DeleteDC(second);
    other->DestroyWindow();
    dialog->DestroyWindow();
}

TEST_F(Dialog3dTest, HostWithoutPaletteIsNotAskedAgain)
{
    auto dialog = Open();
    HDC dc = ::CreateCompatibleDC(NULL);
    HGDIOBJ before = ::GetCurrentObject(dc, OBJ_PAL);
    dialog->SendMessage(WM_ERASEBKGND, (WPARAM)dc);
    dialog->SendMessage(WM_ERASEBKGND, (WPARAM)dc);
    EXPECT_EQ(m_host.Requests().size(), 1u);
    EXPECT_EQ(CDialog3d::ms_pPalette, nullptr);
    EXPECT_EQ(CDialog3d::ms_fFetchedPalette, 1);
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_PAL), before);
    ::DeleteDC(dc);
}

TEST_F(Dialog3dTest, WithoutMainWindowThePaletteIsAskedForLater)
{
    theApp.m_pMainWnd = NULL;
    auto dialog = Open();
    HDC dc = ::CreateCompatibleDC(NULL);
    dialog->SendMessage(WM_ERASEBKGND, (WPARAM)dc);
    EXPECT_EQ(CDialog3d::ms_fFetchedPalette, 0);
    theApp.m_pMainWnd = &m_host;
    dialog->SendMessage(WM_ERASEBKGND, (WPARAM)dc);
    EXPECT_EQ(m_host.Requests().size(), 1u);
    EXPECT_EQ(CDialog3d::ms_fFetchedPalette, 1);
    ::DeleteDC(dc);
}

TEST_F(Dialog3dTest, HelpButtonIsShownDisabledWithoutAHelpFile)
{
    ASSERT_NE(theApp.m_pszHelpFilePath, nullptr);
    ASSERT_EQ(::GetFileAttributesA(theApp.m_pszHelpFilePath), INVALID_FILE_ATTRIBUTES);
    auto dialog = Open();
    HWND help = ::GetDlgItem(dialog->m_hWnd, IDC_HELPBUTTON);
    EXPECT_TRUE(::GetWindowLongA(help, GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(::IsWindowEnabled(help));
}

TEST_F(Dialog3dTest, HelpButtonIsLeftAloneWhenTheHelpFileExists)
{
    TempDir dir;
    std::string path = dir.File("host.hlp");
    free((void*)theApp.m_pszHelpFilePath);
    theApp.m_pszHelpFilePath = _strdup(path.c_str());
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    ::CloseHandle(file);
    auto dialog = Open();
    HWND help = ::GetDlgItem(dialog->m_hWnd, IDC_HELPBUTTON);
    EXPECT_FALSE(::GetWindowLongA(help, GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(::IsWindowEnabled(help));
    dialog->DestroyWindow();
    ::DeleteFileA(path.c_str());
}

TEST_F(Dialog3dTest, ChangesByCodeBeforeTheFirstFramePaintDoNotCount)
{
    auto dialog = Open();
    dialog->SetDlgItemText(IDC_EDIT, "vom Programm");
    dialog->CheckDlgButton(IDC_CHECK, BST_CHECKED);
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CHECK, BN_CLICKED), (LPARAM)::GetDlgItem(*dialog, IDC_CHECK));
    EXPECT_EQ(dialog->TrackChanges(), 0);
    EXPECT_EQ(dialog->IsModified(), 0);
    ShowAndPaint(*dialog);
    EXPECT_EQ(dialog->TrackChanges(), 1);
    EXPECT_EQ(dialog->IsModified(), 0);
}

struct UserAction {
    const char* name;
    std::function<void(CTestDialog&)> act;
    int modified;
};

TEST_F(Dialog3dTest, UserChangesMarkTheDialogButOkAndCancelDoNot)
{
    const UserAction actions[] = {
        {"typing", [](CTestDialog& d) {
             HWND edit = ::GetDlgItem(d, IDC_EDIT);
             ::SetFocus(edit);
             ::SendMessageA(edit, WM_CHAR, 'x', 1);
         }, 1},
        {"check box click", [](CTestDialog& d) { ::SendMessageA(::GetDlgItem(d, IDC_CHECK), BM_CLICK, 0, 0); }, 1},
        {"list selection", [](CTestDialog& d) {
             HWND list = ::GetDlgItem(d, IDC_LIST);
             ::SendMessageA(list, LB_ADDSTRING, 0, (LPARAM) "eins");
             ::SendMessageA(list, LB_ADDSTRING, 0, (LPARAM) "zwei");
             ::SetFocus(list);
             ::SendMessageA(list, WM_KEYDOWN, VK_DOWN, 1);
         }, 1},
        {"menu command 0", [](CTestDialog& d) { d.SendMessage(WM_COMMAND, 0, 0); }, 1},
        {"OK", [](CTestDialog& d) { ::SendMessageA(::GetDlgItem(d, IDOK), BM_CLICK, 0, 0); }, 0},
        {"Cancel", [](CTestDialog& d) { ::SendMessageA(::GetDlgItem(d, IDCANCEL), BM_CLICK, 0, 0); }, 0},
        {"focus change", [](CTestDialog& d) { ::SetFocus(::GetDlgItem(d, IDC_EDIT)); }, 0},
    };
    for (const UserAction& action : actions) {
        auto dialog = Open(IDD_POSITION, 0);
        ShowAndPaint(*dialog);
        ASSERT_EQ(dialog->IsModified(), 0) << action.name;
        action.act(*dialog);
        PumpMessages();
        EXPECT_EQ(dialog->IsModified(), action.modified) << action.name;
        dialog->DestroyWindow();
    }
}

struct CancelCase {
    int ask;
    int answer;
    size_t boxes;
    INT_PTR result;
    int saves;
    int cleanUps;
};

TEST_F(Dialog3dTest, DlgCancelAsksTheHostsSaveQuestion)
{
    const INT_PTR kStillOpen = 77;
    const CancelCase cases[] = {
        {1, IDYES, 1, IDOK, 1, 0},
        {1, IDNO, 1, IDCANCEL, 0, 1},
        {1, IDCANCEL, 1, kStillOpen, 0, 0},
        {0, IDYES, 0, IDCANCEL, 0, 1},
    };
    for (const CancelCase& c : cases) {
        CTestDialog dialog(IDD_POSITION);
        std::vector<CaughtBox> boxes;
        dialog.m_step = [&](CTestDialog& d) {
            ShieldFromCatcher(d.m_hWnd);
            MessageBoxCatcher catcher(c.answer);
            d.DlgCancel(c.ask);
            boxes = catcher.Boxes();
            if (d.m_nFlags & WF_CONTINUEMODAL)
                d.EndDialog((int)kStillOpen);
        };
        EXPECT_EQ(dialog.DoModal(), c.result) << c.ask << "/" << c.answer;
        ASSERT_EQ(boxes.size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(boxes[0].text, "Sollen die \xC4nderungen gespeichert werden?");
        }
        EXPECT_EQ(dialog.m_saves, c.saves);
        EXPECT_EQ(dialog.m_cleanUps, c.cleanUps);
    }
}

TEST_F(Dialog3dTest, ModalCountFollowsNestedModalDialogs)
{
    EXPECT_EQ(CDialog3d::lGetModalDlgCnt(), 0);
    long outerCount = -1, innerCount = -1, afterInner = -1;
    CTestDialog outer(IDD_POSITION);
    outer.m_step = [&](CTestDialog& o) {
        outerCount = CDialog3d::lGetModalDlgCnt();
        CTestDialog inner(IDD_EXCHANGE);
        inner.m_step = [&](CTestDialog& i) {
            innerCount = CDialog3d::lGetModalDlgCnt();
            i.EndDialog(IDOK);
        };
        EXPECT_EQ(inner.DoModal(), IDOK);
        afterInner = CDialog3d::lGetModalDlgCnt();
        o.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(outerCount, 1);
    EXPECT_EQ(innerCount, 2);
    EXPECT_EQ(afterInner, 1);
    EXPECT_EQ(CDialog3d::lGetModalDlgCnt(), 0);
}

TEST_F(Dialog3dTest, ModalCountNeverGoesBelowZero)
{
    CDialog3d::ms_lModalDlgCnt = 0;
    CTestDialog dialog(IDD_POSITION);
    dialog.m_step = [](CTestDialog& d) {
        CDialog3d::ms_lModalDlgCnt = 0; // the wizard sheet lowered it meanwhile
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(CDialog3d::lGetModalDlgCnt(), 0);
}

TEST_F(Dialog3dTest, RunTimeClassDerivesFromTheFrameworkDialog)
{
    CTestDialog dialog(IDD_POSITION);
    EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CDialog3d)));
    EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CDialog)));
    EXPECT_EQ(dialog.m_bRememberPosition, 0);
    EXPECT_EQ(dialog.IsModified(), 0);
    dialog.SetModified(1);
    EXPECT_EQ(dialog.IsModified(), 1);
}

} // namespace
