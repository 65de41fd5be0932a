// The tip dialog keeps its tip with it.
#include <gtest/gtest.h>
#include "TipsHost.h"
#include "TipsResources.h"
#include "controls/tips/TipDlg.h"

namespace {
// The fixture creates the dialog from its resource, moves it to (100,100), shows it and brings it
// to the foreground. Each test therefore starts with an active dialog.
class TipDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dlg.Create(IDD_TIP_DIALOG));
        dlg.SetWindowPos(NULL, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        dlg.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(dlg.m_hWnd);
    }
    void TearDown() override
    {
        if (::IsWindow(dlg.m_hWnd))
            dlg.DestroyWindow();
    }
    // Creates the tip, anchors it below the button and shows it with time -1, which keeps it
    // visible.
    CTipWnd* ShownTip()
    {
        dlg.InitTipWnd(1, NULL, 8);
        dlg.SetTipRef((UINT)IDC_TIP_BUTTON, CTipWnd::eRefBottom, -1);
        dlg.ShowTip("Unter dem Knopf", -1);
        return dlg.GetTipWnd();
    }
    CTipDlg dlg{IDD_TIP_DIALOG};
};
}

TEST_F(TipDialog, OperationsBeforeTheTipDoNothing)
{
    // Before InitTipWnd, these calls have no effect and create no tip window.
    dlg.ShowTip("Noch kein Tipp", -1);
    dlg.SetTipPos(1, 2, 3, 0);
    dlg.HideTip();
    EXPECT_EQ(nullptr, dlg.GetTipWnd());
    // Only the first InitTipWnd call returns 1. A repeated call returns 0.
    EXPECT_EQ(1, dlg.InitTipWnd(1, "Tahoma", 8));
    EXPECT_EQ(0, dlg.InitTipWnd(1, "Tahoma", 8));
}

TEST_F(TipDialog, TipSitsUnderTheItemAndMovesWithTheDialog)
{
    CTipWnd* tip = ShownTip();
    ASSERT_NE(nullptr, tip);
    CRect item = WindowRectOf(dlg.GetDlgItem(IDC_TIP_BUTTON)->m_hWnd);
    CRect before = WindowRectOf(tip->m_hWnd);
    // The tip starts at the button's bottom edge, with the same left edge and width.
    EXPECT_EQ(item.bottom, before.top);
    EXPECT_EQ(item.left, before.left);
    EXPECT_EQ(item.Width(), before.Width());
    EXPECT_TRUE(tip->IsWindowVisible());

    dlg.SetWindowPos(NULL, 140, 75, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CRect after = WindowRectOf(tip->m_hWnd);
    // Moving the dialog by (+40,-25) moves the tip by the same offset.
    EXPECT_EQ(before.left + 40, after.left);
    EXPECT_EQ(before.top - 25, after.top);
}

TEST_F(TipDialog, DeactivatingOrHidingTheDialogHidesTheTip)
{
    CTipWnd* tip = ShownTip();
    HWND other = ::CreateWindowExA(0, "STATIC", "Anderes", WS_POPUP | WS_VISIBLE, 500, 500, 50, 50, NULL, NULL, NULL, NULL);
    ::SetActiveWindow(other);
    // Activating another window hides the tip. Showing it again works once the dialog is active.
    EXPECT_FALSE(tip->IsWindowVisible());

    ::SetActiveWindow(dlg.m_hWnd);
    dlg.ShowTip("Wieder da", -1);
    EXPECT_TRUE(tip->IsWindowVisible());
    dlg.ShowWindow(SW_HIDE);
    EXPECT_FALSE(tip->IsWindowVisible());
    ::DestroyWindow(other);
}

TEST_F(TipDialog, DestroyingTheDialogDestroysTheTip)
{
    HWND tip = ShownTip()->m_hWnd;
    ASSERT_TRUE(::IsWindow(tip));
    dlg.DestroyWindow();
    // The tip window is destroyed with the dialog, and the dialog no longer returns a tip.
    EXPECT_FALSE(::IsWindow(tip));
    EXPECT_EQ(nullptr, dlg.GetTipWnd());
}
