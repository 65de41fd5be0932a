// The grid inside a dialog: the dialog codes, the focus notices, the remembered default
// button, and Tab and Return moving the focus on to the neighbouring controls.
#include <algorithm>
#include "InputHost.h"
#include "InputResources.h"

namespace {
std::vector<WPARAM> Commands()
{
    std::vector<WPARAM> found;
    for (const InputNote& note : Recorder().Of(WM_COMMAND))
        found.push_back(note.wParam);
    return found;
}

HWND Item(CDialog& dlg, int id)
{
    return ::GetDlgItem(dlg.m_hWnd, id);
}
}

TEST_F(DialogGrid, DialogCodeAddsTheDefaultButtonOnlyWithTheFocus)
{
    ASSERT_EQ(Grid(), Focus());
    EXPECT_EQ(147u, (UINT)::SendMessageA(Grid(), WM_GETDLGCODE, 0, 0));
    ::SetFocus(Item(dlg, IDC_AFTER));
    EXPECT_EQ(131u, (UINT)::SendMessageA(Grid(), WM_GETDLGCODE, 0, 0));
}

TEST_F(DialogGrid, FocusNoticesReachTheDialog)
{
    ::SetFocus(Item(dlg, IDC_AFTER));
    EXPECT_EQ("KILLFOCUS", Recorder().Names());
    std::vector<InputNote> kill = Recorder().Of(WM_SS_KILLFOCUS);
    EXPECT_EQ((WPARAM)IDC_GRID, kill.at(0).wParam);
    std::vector<InputNote> commands = Recorder().Of(WM_COMMAND);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(MAKEWPARAM(IDC_GRID, EN_KILLFOCUS), commands[0].wParam);
    EXPECT_EQ((LPARAM)Grid(), commands[0].lParam);
    Recorder().Clear();
    ::SetFocus(Grid());
    EXPECT_EQ("SETFOCUS", Recorder().Names());
    std::vector<WPARAM> after = Commands();
    EXPECT_NE(after.end(), std::find(after.begin(), after.end(), MAKEWPARAM(IDC_GRID, EN_SETFOCUS)));
}

TEST_F(DialogGrid, SuppressedNoticesSkipOneFocusChange)
{
    sheet.vSuppressFocusNotices(1);
    ::SetFocus(Item(dlg, IDC_AFTER));
    EXPECT_EQ("", Recorder().Names());
    ::SetFocus(Grid());
    EXPECT_EQ("SETFOCUS", Recorder().Names());
}

TEST_F(DialogGrid, TheDefaultButtonIsRememberedAndRestored)
{
    ::SetFocus(Item(dlg, IDC_AFTER));
    ::SendMessageA(dlg.m_hWnd, DM_SETDEFID, IDOK, 0);
    ::SetFocus(Grid());
    ::SendMessageA(dlg.m_hWnd, DM_SETDEFID, IDC_GRID, 0);
    ::SetFocus(Item(dlg, IDC_AFTER));
    EXPECT_EQ((DWORD)MAKELONG(IDOK, DC_HASDEFID), (DWORD)::SendMessageA(dlg.m_hWnd, DM_GETDEFID, 0, 0));
}

TEST_F(DialogGrid, ShiftTabOnTheFirstCellGoesToThePreviousControl)
{
    Type(Grid(), VK_TAB, kShift);
    EXPECT_EQ(Item(dlg, IDC_BEFORE), Focus());
    EXPECT_EQ(1, sheet.lGetCursorCol());
    EXPECT_EQ(1, sheet.lGetCursorRow());
}

TEST_F(DialogGrid, TabFromTheLastCellAsksAndGoesToTheNextControl)
{
    Type(Grid(), VK_END, kCtrl);
    Recorder().Clear();
    Type(Grid(), VK_TAB);
    EXPECT_EQ(1u, Recorder().Of(WM_SS_TABOUT).size());
    EXPECT_EQ(Item(dlg, IDC_AFTER), Focus());
    EXPECT_EQ(5, sheet.lGetCursorCol());
}

TEST_F(DialogGrid, RowModeTabLeavesTheGrid)
{
    sheet.vSetClickSelect(3);
    Type(Grid(), VK_TAB);
    EXPECT_EQ(Item(dlg, IDC_AFTER), Focus());
    ::SetFocus(Grid());
    Type(Grid(), VK_TAB, kShift);
    EXPECT_EQ(Item(dlg, IDC_BEFORE), Focus());
}

TEST_F(DialogGrid, RowModeReturnGoesOnToTheDefaultButton)
{
    sheet.vSetClickSelect(3);
    ::SetFocus(Item(dlg, IDC_AFTER));
    ::SetFocus(Grid());
    Recorder().Clear();
    Type(Grid(), VK_RETURN);
    EXPECT_EQ(Item(dlg, IDOK), Focus());
    EXPECT_EQ(0u, Recorder().Of(WM_SS_RETURN).size());
    std::vector<InputNote> keys = Recorder().Of(WM_KEYDOWN);
    ASSERT_EQ(1u, keys.size());
    EXPECT_EQ((WPARAM)VK_RETURN, keys[0].wParam);
}

TEST_F(DialogGrid, CellModeReturnStaysInTheGrid)
{
    Type(Grid(), VK_RETURN);
    EXPECT_EQ(Grid(), Focus());
    EXPECT_EQ(1u, Recorder().Of(WM_SS_RETURN).size());
    EXPECT_EQ(2, sheet.lGetCursorCol());
}

TEST_F(DialogGrid, AClickGivesTheGridTheFocus)
{
    ::SetFocus(Item(dlg, IDC_AFTER));
    CRect rect;
    ::GetWindowRect(Grid(), &rect);
    LRESULT result = ::SendMessageA(Grid(), WM_MOUSEACTIVATE, (WPARAM)dlg.m_hWnd, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(MA_ACTIVATE, result);
    EXPECT_EQ(Grid(), Focus());
}
