// The menu button: its caption and menu from the window text, choosing, keys and drawing.
#include <gtest/gtest.h>
#include "ButtonsHost.h"
#include "ButtonsResources.h"
#include "MenuDriver.h"
#include "PixelCanvas.h"
#include "controls/buttons/MenuButton.h"

namespace {
const UINT kMenuButtonId = 700;

class MenuButtonFixture : public ::testing::Test {
protected:
    void SetUp() override { parent.CreateParent(); }
    void TearDown() override { parent.DestroyWindow(); }

    // ASSERT inside a void helper returns only from Make, so the calling test goes on after a
    // failed Create.
    void Make(const char* text)
    {
        ASSERT_TRUE(button.Create(text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, CRect(10, 10, 130, 36),
                                  &parent, kMenuButtonId));
    }
    std::string Text()
    {
        char text[128] = {};
        ::GetWindowTextA(button.m_hWnd, text, sizeof text);
        return text;
    }
    RecordingParent parent;
    CMenuButton button;
};
}

TEST_F(MenuButtonFixture, TextOfBarAndMenuNameTakesTheFirstEntryAsCaption)
{
    // With nothing before the bar, the caption is taken from the menu's first entry, and the popup
    // holds three items.
    Make("|AKTIONEN");
    parent.UpdateWindow();  // the first paint reads the text
    EXPECT_EQ("Aktionen", Text());
    EXPECT_STREQ("Aktionen", (const char*)button.GetCaption());
    ASSERT_NE((CMenu*)NULL, button.GetPopupMenu());
    EXPECT_EQ(3, button.GetPopupMenu()->GetMenuItemCount());
}

TEST_F(MenuButtonFixture, CaptionBeforeTheBarAndPlainTexts)
{
    Make("Mehr|AKTIONEN");
    // A new text with a bar replaces both the caption and the menu.
    button.SetWindowText("Weiter|AKTIONEN");
    EXPECT_EQ("Weiter", Text());
    EXPECT_NE((CMenu*)NULL, button.GetPopupMenu());
    button.SetWindowText("Nur Text");
    EXPECT_EQ("Nur Text", Text());
    // The popup is left unchanged by text without a bar.
    EXPECT_NE((CMenu*)NULL, button.GetPopupMenu());  // no bar: the menu stays
    button.SetWindowText("Ohne|");
    // A bar with nothing after it removes the popup.
    EXPECT_EQ((CMenu*)NULL, button.GetPopupMenu());
}

TEST_F(MenuButtonFixture, SetMenuKeepsOneTopLevelEntry)
{
    Make("Knopf");
    // With 2 and 1 the call returns 1, cuts the menu to one top-level entry, and takes the caption
    // "Dritte" from the entry whose first item is ID_THIRD_ONE.
    EXPECT_EQ(1, button.SetMenu("AKTIONEN", 2, 1));
    EXPECT_EQ(1, button.GetMenu()->GetMenuItemCount());
    EXPECT_EQ("Dritte", Text());
    ASSERT_NE((CMenu*)NULL, button.GetPopupMenu());
    EXPECT_EQ((UINT)ID_THIRD_ONE, button.GetPopupMenu()->GetMenuItemID(0));

    // An unknown name returns 0 and clears the popup but leaves the caption.
    EXPECT_EQ(0, button.SetMenu("GIBTESNICHT", 0, 1));
    EXPECT_EQ((CMenu*)NULL, button.GetPopupMenu());
    EXPECT_EQ("Dritte", Text());
    // A null name returns 1.
    EXPECT_EQ(1, button.SetMenu((const char*)NULL, 0, 0));
}

TEST_F(MenuButtonFixture, ChoiceArrivesAsTheButtonsClick)
{
    Make("Aktion|AKTIONEN");
    // Keys are queued for the menu loop; the test expects this sequence to choose ID_ACTION_MAIL.
    MenuDriver::Arm({VK_DOWN, VK_DOWN, VK_RETURN});
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(MenuDriver::MenuSeen());
    PumpMessages();
    EXPECT_EQ(0, button.IsMenuOpen());
    auto commands = parent.Of(WM_COMMAND);
    ASSERT_EQ(1u, commands.size());
    // The parent sees only the button's BN_CLICKED. The chosen entry is read back with
    // GetSelectedCommand(1), while GetSelectedCommand(0) gives 0 here.
    EXPECT_EQ(MAKEWPARAM(kMenuButtonId, BN_CLICKED), commands[0].wParam);
    EXPECT_EQ((LPARAM)button.m_hWnd, commands[0].lParam);
    EXPECT_EQ((UINT)ID_ACTION_MAIL, button.GetSelectedCommand(1));
    EXPECT_EQ(0u, button.GetSelectedCommand(0));
}

TEST_F(MenuButtonFixture, SendCommandPassesTheEntryToTheDestination)
{
    Make("Aktion|AKTIONEN");
    RecordingParent dest;
    dest.CreateParent();
    // With a destination and send-command enabled, the entry's id reaches dest as wParam, and the
    // parent gets no WM_COMMAND.
    button.SetDestWnd(&dest);
    button.EnableSendCommand(1);
    ::SetForegroundWindow(parent.m_hWnd);
    button.SetFocus();
    MenuDriver::Arm({VK_DOWN, VK_RETURN});
    button.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    PumpMessages();
    auto commands = dest.Of(WM_COMMAND);
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ((WPARAM)ID_ACTION_PRINT, commands[0].wParam);
    EXPECT_TRUE(parent.Of(WM_COMMAND).empty());
    // Here GetSelectedCommand(0) does return the chosen entry.
    EXPECT_EQ((UINT)ID_ACTION_PRINT, button.GetSelectedCommand(0));
    dest.DestroyWindow();
}

TEST_F(MenuButtonFixture, EscapeLeavesTheMenuClosedAndKeysOpenIt)
{
    Make("Aktion|AKTIONEN");
    button.SetFocus();
    // Return, space and down each open the menu. After each one IsMenuOpen is back to 0.
    for (UINT key : {(UINT)VK_RETURN, (UINT)VK_SPACE, (UINT)VK_DOWN}) {
        MenuDriver::Arm();
        button.SendMessage(WM_KEYDOWN, key, 0);
        EXPECT_TRUE(MenuDriver::MenuSeen()) << key;
        EXPECT_EQ(0, button.IsMenuOpen());
    }
    MenuDriver::Arm();
    // Escape opens no menu and sends no command.
    button.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(MenuDriver::MenuSeen());
    EXPECT_TRUE(parent.Of(WM_COMMAND).empty());
}

TEST_F(MenuButtonFixture, DrawsTheArrowOnlyWithAMenu)
{
    Make("Aktion|AKTIONEN");
    // The expectations read entry 0 as the background and entry 3 as caption and outline; the -1
    // entries are not checked.
    unsigned long colours[5] = {RGB(200, 200, 200), (unsigned long)-1, (unsigned long)-1, RGB(0, 0, 160),
                                (unsigned long)-1};
    button.SetColors(colours, 5);
    button.SetArrowColor(RGB(220, 0, 0));
    PixelCanvas canvas(120, 26, RGB(1, 1, 1));
    DrawButton(button, canvas.dc(), {});
    EXPECT_EQ(RGB(200, 200, 200), canvas.at(60, 3));
    EXPECT_GT(canvas.Count(RGB(220, 0, 0)), 5);     // the filled arrow
    EXPECT_GT(canvas.Count(RGB(0, 0, 160)), 5);     // caption and arrow outline

    // Removing the menu removes the arrow, so no fill pixels remain.
    button.SetMenu((const char*)NULL, 0, 0);
    PixelCanvas plain(120, 26, RGB(1, 1, 1));
    DrawButton(button, plain.dc(), {});
    EXPECT_EQ(0, plain.Count(RGB(220, 0, 0)));

    // Disabled with a disabled colour equal to the background: drawn in mid grey.
    unsigned long grey[5] = {RGB(128, 128, 128), (unsigned long)-1, (unsigned long)-1, (unsigned long)-1,
                             RGB(128, 128, 128)};
    // Entry 4 is set equal to the 0x808080 background. The disabled caption is then expected in
    // 0xC0C0C0.
    button.SetColors(grey, 5);
    PixelCanvas disabled(120, 26, RGB(1, 1, 1));
    DrawButton(button, disabled.dc(), {ODA_DRAWENTIRE, ODS_DISABLED});
    EXPECT_GT(disabled.Count(RGB(192, 192, 192)), 5);
}
