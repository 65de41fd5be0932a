// The transparent label in a framework window.
#include <gtest/gtest.h>
#include "framework.h"
#include "controls/misc/QvStatic.h"

namespace {
class LabelParent : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "Eltern", WS_POPUP | WS_VISIBLE, 0, 0, 300, 120, NULL, NULL));
        ASSERT_TRUE(label.Create("Kopfzeile", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(10, 20, 210, 50), &parent, 100));
        // The parent is painted now, so its update region is empty until a check makes it dirty.
        parent.UpdateWindow();
    }
    void TearDown() override { parent.DestroyWindow(); }

    // True only if the parent's pending update region covers the whole label rect, (10, 20) to
    // (210, 50), as given at creation.
    bool ParentNeedsPaintUnderLabel()
    {
        RECT update;
        if (!::GetUpdateRect(parent.m_hWnd, &update, FALSE))
            return false;
        return update.left <= 10 && update.top <= 20 && update.right >= 210 && update.bottom >= 50;
    }

    CWnd parent;
    CQvStatic label;
};
}

TEST_F(LabelParent, FontStartsFromTheGuiFontAndFollowsHeightAndWeight)
{
    LOGFONT gui;
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(gui), &gui);
    // The label's font starts as a copy of DEFAULT_GUI_FONT's LOGFONT.
    EXPECT_EQ(gui.lfHeight, label.GetLogFont().lfHeight);
    EXPECT_STREQ(gui.lfFaceName, label.GetLogFont().lfFaceName);
    EXPECT_EQ(::GetSysColor(COLOR_WINDOWTEXT), label.GetTextColor());

    // The setters return the label, so the calls chain. The height is kept negative, as a
    // character height: 20 becomes -20.
    label.SetFontHeight(20).SetBold(true);
    EXPECT_EQ(-20, label.GetLogFont().lfHeight);
    EXPECT_EQ(FW_BOLD, label.GetLogFont().lfWeight);
    label.SetBold(false);
    EXPECT_EQ(FW_NORMAL, label.GetLogFont().lfWeight);
}

TEST_F(LabelParent, ColourRequestMakesTheLabelTransparent)
{
    label.SetFontHeight(20);
    HDC dc = ::GetDC(label.m_hWnd);
    // The message is sent to the parent with the label as the control. The answer is the null
    // brush with transparent background mode, and the label's own font is selected into the DC,
    // which the -20 below shows.
    LRESULT brush = ::SendMessageA(parent.m_hWnd, WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)label.m_hWnd);
    EXPECT_EQ((LRESULT)::GetStockObject(NULL_BRUSH), brush);
    EXPECT_EQ(TRANSPARENT, ::GetBkMode(dc));
    LOGFONT selected;
    ::GetObject(::GetCurrentObject(dc, OBJ_FONT), sizeof(selected), &selected);
    EXPECT_EQ(-20, selected.lfHeight);
    ::ReleaseDC(label.m_hWnd, dc);
}

TEST_F(LabelParent, OtherColourRequestsAreLeftToTheParent)
{
    HDC dc = ::GetDC(label.m_hWnd);
    LRESULT brush = ::SendMessageA(parent.m_hWnd, WM_CTLCOLORBTN, (WPARAM)dc, (LPARAM)label.m_hWnd);
    // For a colour message of another kind, the reply is not the label's null brush.
    EXPECT_NE((LRESULT)::GetStockObject(NULL_BRUSH), brush);
    ::ReleaseDC(label.m_hWnd, dc);
}

TEST_F(LabelParent, NewTextAndFontRepaintTheParentBehindTheLabel)
{
    ::ValidateRect(parent.m_hWnd, NULL);
    ASSERT_FALSE(ParentNeedsPaintUnderLabel());
    label.SetText("Neue Kopfzeile");
    // The label paints no background of its own, so new text makes the parent repaint behind it,
    // and the old text is erased.
    EXPECT_TRUE(ParentNeedsPaintUnderLabel());
    char text[64];
    ::GetWindowTextA(label.m_hWnd, text, sizeof text);
    EXPECT_STREQ("Neue Kopfzeile", text);

    ::ValidateRect(parent.m_hWnd, NULL);
    label.SetBold(true);
    EXPECT_TRUE(ParentNeedsPaintUnderLabel());
}
