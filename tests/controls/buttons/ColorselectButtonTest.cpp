// The colour selection button: its list, the pop-up, the colour dialog and the swatch.
#include <gtest/gtest.h>
#include "ButtonsHost.h"
#include "MenuDriver.h"
#include "MessageBoxCatcher.h"
#include "PixelCanvas.h"
#include "controls/buttons/ColorselectButton.h"

namespace {
const UINT kColourButtonId = 760;

class ColourFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.CreateParent();
        ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, CRect(10, 10, 90, 34), &parent,
                                  kColourButtonId));
    }
    void TearDown() override { parent.DestroyWindow(); }

    std::vector<DWORD> Customs(int all)
    {
        CDWordArray out;
        button.GetCustomColors(out, all);
        return std::vector<DWORD>(out.GetData(), out.GetData() + out.GetSize());
    }
    RecordingParent parent;
    CColorselectButton button;
};
}

TEST_F(ColourFixture, FixedColoursThenTheMostRecentCustomOnes)
{
    ASSERT_EQ(15, button.GetColorList().GetSize());
    EXPECT_EQ(0xFFFFFFu, button.GetColorList()[0]);
    EXPECT_EQ(0x000000u, button.GetColorList()[14]);
    EXPECT_EQ(0, button.GetCurSel());
    EXPECT_TRUE(Customs(0).empty());

    button.SetCurSel(0x123456);
    EXPECT_EQ(0x123456u, button.GetCurSel());
    EXPECT_EQ(16, button.GetColorList().GetSize());
    button.SetCurSel(0x00FFFF);  // already listed
    EXPECT_EQ(16, button.GetColorList().GetSize());
    for (DWORD c = 1; c <= 7; ++c)
        button.SetCurSel(c);
    EXPECT_EQ((std::vector<DWORD>{2, 3, 4, 5, 6, 7}), Customs(0));
    EXPECT_EQ(21u, Customs(1).size());
    EXPECT_TRUE(parent.messages.empty());  // no notification for SetCurSel
}

TEST_F(ColourFixture, CustomListsAndTheLimit)
{
    CDWordArray many;
    for (DWORD c = 100; c < 130; ++c)
        many.Add(c == 125 ? 101 : c);  // 125 repeats 101
    button.SetCustomColors(many, 0);
    std::vector<DWORD> all = Customs(0);
    ASSERT_EQ(21u, all.size());
    EXPECT_EQ(100u, all.front());
    EXPECT_EQ(120u, all.back());

    button.SetSize(10);
    EXPECT_EQ(15, button.GetSize());
    // Only the fixed colours and no room: a new colour becomes current but is not listed.
    CDWordArray none;
    button.SetCustomColors(none, 1);
    button.SetCurSel(0x0A0B0C);
    EXPECT_EQ(0x0A0B0Cu, button.GetCurSel());
    EXPECT_EQ(15, button.GetColorList().GetSize());
    EXPECT_EQ(0, button.GetCustomColors(none, 0));
}

TEST_F(ColourFixture, ChoiceFromThePopupIsReportedEvenWhenUnchanged)
{
    button.SetCurSel(0x00FFFF);
    MenuDriver::Arm({VK_DOWN, VK_DOWN, VK_RETURN});  // the second swatch
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(MenuDriver::MenuSeen());
    PumpMessages();
    EXPECT_EQ(0x00FFFFu, button.GetCurSel());
    auto commands = parent.Of(WM_COMMAND);
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(MAKEWPARAM(kColourButtonId, 1), commands[0].wParam);
    EXPECT_EQ((LPARAM)button.m_hWnd, commands[0].lParam);
    EXPECT_EQ(0, button.IsMenuOpen());

    // The pop-up: fifteen swatches in three columns and the text item under the first.
    HMENU shown = MenuDriver::SeenMenu();
    EXPECT_FALSE(::IsMenu(shown));  // destroyed after use
}

TEST_F(ColourFixture, CommandsPickListEntriesAndCancelledDialogSendsNothing)
{
    button.SendMessage(WM_COMMAND, 5, 0);
    EXPECT_EQ(0x0000FFu, button.GetCurSel());
    EXPECT_EQ(1u, parent.Of(WM_COMMAND).size());
    MessageBoxCatcher catcher(IDCANCEL);
    button.SendMessage(WM_COMMAND, 0, 0);
    EXPECT_EQ(1u, catcher.Count());  // the colour dialog came up and was cancelled
    EXPECT_EQ(0x0000FFu, button.GetCurSel());
    EXPECT_EQ(1u, parent.Of(WM_COMMAND).size());
}

TEST_F(ColourFixture, MenuItemsMeasureAndDraw)
{
    PixelCanvas sizing(10, 10, 0);
    DrawButton(button, sizing.dc(), {});  // the first paint measures "weitere..."
    MEASUREITEMSTRUCT text = {ODT_MENU, 0, 0, 0, 0, 0};
    MEASUREITEMSTRUCT swatch = {ODT_MENU, 0, 3, 0, 0, 3};
    button.SendMessage(WM_MEASUREITEM, 0, (LPARAM)&text);
    button.SendMessage(WM_MEASUREITEM, 0, (LPARAM)&swatch);
    EXPECT_GT(text.itemHeight, 8u);
    EXPECT_EQ(text.itemHeight * 3 / 4, swatch.itemHeight);
    EXPECT_EQ(text.itemWidth, swatch.itemWidth);

    PixelCanvas canvas(40, 20, RGB(1, 1, 1));
    DRAWITEMSTRUCT dis = {ODT_MENU, 0, 3, ODA_DRAWENTIRE, 0, NULL, canvas.dc(), {0, 0, 40, 20}, 3};
    button.SendMessage(WM_DRAWITEM, 0, (LPARAM)&dis);
    EXPECT_EQ(RGB(255, 0, 255), canvas.at(20, 10));                     // the third fixed colour
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), canvas.at(0, 10));           // left margin
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), canvas.at(20, 2));         // sunken frame: shadow on top
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), canvas.at(20, 17));     // and highlight below
}

TEST_F(ColourFixture, SwatchArrowAndSeparator)
{
    button.SetCurSel(RGB(10, 200, 30));
    button.SetArrowColor(RGB(200, 0, 0));
    button.SetUseTheme(0);
    PixelCanvas canvas(80, 24, RGB(1, 1, 1));
    DrawButton(button, canvas.dc(), {});
    // Without the focus the working rectangle stays one pixel taller at top and bottom: the
    // swatch runs from (5, 3) to (80 - 22, 25 - 4), framed in black with open corners.
    EXPECT_EQ(RGB(10, 200, 30), canvas.at(30, 12));
    EXPECT_EQ(RGB(0, 0, 0), canvas.at(30, 3));
    EXPECT_EQ(RGB(0, 0, 0), canvas.at(5, 10));
    EXPECT_EQ(RGB(0, 0, 0), canvas.at(57, 10));
    EXPECT_EQ(RGB(10, 200, 30), canvas.at(5, 3));   // the open corner shows the swatch colour
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), canvas.at(62, 12));
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), canvas.at(63, 12));
    EXPECT_GT(canvas.Count(RGB(200, 0, 0)), 0);     // the arrow's fill
}
