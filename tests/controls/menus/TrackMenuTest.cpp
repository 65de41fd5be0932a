// Context menus from menu resources, with command-update handlers of the target.
#include <gtest/gtest.h>
#include "MenuDriver.h"
#include "MenusResources.h"
#include "controls/menus/TrackMenu.h"

namespace {
// A target whose update handlers disable "Neu", check "Öffnen" and rename "Kopieren".
class TargetWnd : public CWnd {
public:
    // The commands that reached OnOpen, in order.
    std::vector<UINT> commands;
    // Counts every call of any update handler, so the test can see how many entries were
    // refreshed.
    int updates = 0;
    // Leaves the menu's WM_INITMENUPOPUP to the system, so that only the context menu's own
    // refresh runs the handlers.
    bool plainInitMenu = true;

protected:
    virtual void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
    {
        if (plainInitMenu)
            Default();
        else
            CWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    }
    void OnUpdateNew(CCmdUI* pCmdUI)
    {
        ++updates;
        pCmdUI->Enable(FALSE);
    }
    void OnUpdateOpen(CCmdUI* pCmdUI)
    {
        ++updates;
        pCmdUI->SetCheck(1);
    }
    void OnUpdateCopy(CCmdUI* pCmdUI)
    {
        ++updates;
        pCmdUI->SetText("Kopieren (Strg+C)");
    }
    void OnOpen() { commands.push_back(ID_TEST_OPEN); }
    DECLARE_MESSAGE_MAP()
};

// Only ID_TEST_OPEN has a command handler. The update handlers cover New, Open and Copy.
BEGIN_MESSAGE_MAP(TargetWnd, CWnd)
    ON_WM_INITMENUPOPUP()
    ON_UPDATE_COMMAND_UI(ID_TEST_NEW, OnUpdateNew)
    ON_UPDATE_COMMAND_UI(ID_TEST_OPEN, OnUpdateOpen)
    ON_UPDATE_COMMAND_UI(ID_TEST_COPY, OnUpdateCopy)
    ON_COMMAND(ID_TEST_OPEN, OnOpen)
END_MESSAGE_MAP()

class TrackMenuFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The target is created visible and put in the foreground before any menu is tracked for
        // it.
        ASSERT_TRUE(target.CreateEx(0, AfxRegisterWndClass(0), "Ziel", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, NULL, NULL));
        ::SetForegroundWindow(target.m_hWnd);
    }
    void TearDown() override { target.DestroyWindow(); }

    // Drains the messages posted while the menu was tracked, such as the chosen entry's
    // WM_COMMAND, so the target has handled them before the checks.
    void Pump()
    {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
    }
    TargetWnd target;
};

CString TextAt(HMENU menu, UINT position)
{
    // The text is truncated to 63 characters plus the terminator.
    char text[64] = {};
    ::GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}
}

TEST_F(TrackMenuFixture, UpdateHandlersSetTheEntriesBeforeTheMenuShows)
{
    // The second argument picks the sub-menu by position (7 gives none, below). The third, when 1,
    // runs the target's update handlers; the test with 0 sees no updates.
    CTrackMenu menu(IDM_TEST_MENU, 0, 1);
    ASSERT_NE(nullptr, menu.GetSubMenu());
    // Each showing is armed anew, so MenuSeen and SeenMenu report only this showing.
    MenuDriver::Arm();
    menu.ShowTrackMenu(20, 20, &target);
    EXPECT_TRUE(MenuDriver::MenuSeen());
    HMENU shown = menu.GetSubMenu()->m_hMenu;
    EXPECT_EQ(shown, MenuDriver::SeenMenu());
    EXPECT_TRUE(::GetMenuState(shown, ID_TEST_NEW, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(::GetMenuState(shown, ID_TEST_OPEN, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(2, target.updates);  // the separator and the sub-menu are skipped

    CTrackMenu edit(IDM_TEST_MENU, 1, 1);
    MenuDriver::Arm();
    edit.ShowTrackMenu(CPoint(20, 20), &target);
    // Copy is the first entry of sub-menu 1, and its update handler renamed it.
    EXPECT_STREQ("Kopieren (Strg+C)", (const char*)TextAt(edit.GetSubMenu()->m_hMenu, 0));
}

TEST_F(TrackMenuFixture, WithoutUpdateTheEntriesStayAsLoaded)
{
    CTrackMenu menu(IDM_TEST_MENU, 0, 0);
    MenuDriver::Arm();
    menu.ShowTrackMenu(20, 20, &target);
    EXPECT_TRUE(MenuDriver::MenuSeen());
    EXPECT_EQ(0, target.updates);
    EXPECT_FALSE(::GetMenuState(menu.GetSubMenu()->m_hMenu, ID_TEST_NEW, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(TrackMenuFixture, ChosenEntryReachesTheTarget)
{
    CTrackMenu menu(IDM_TEST_MENU, 0, 0);
    // With New and then the separator deleted, Open is the first entry. VK_DOWN highlights it and
    // VK_RETURN chooses it.
    menu.DeleteMenuID(ID_TEST_NEW);
    menu.DeleteMenuPos(0);  // the separator
    MenuDriver::Arm({VK_DOWN, VK_RETURN});
    menu.ShowTrackMenu(20, 20, &target);
    Pump();
    ASSERT_EQ(1u, target.commands.size());
    EXPECT_EQ((UINT)ID_TEST_OPEN, target.commands[0]);
}

TEST_F(TrackMenuFixture, EnableAndDeleteByIdAndPosition)
{
    // Here the menu is loaded by the resource name "KONTEXT" instead of an id.
    CTrackMenu menu("KONTEXT", 0, 0);
    ASSERT_NE(nullptr, menu.GetSubMenu());
    HMENU shown = menu.GetSubMenu()->m_hMenu;
    menu.EnableMenuID(ID_TEST_COPY, 0);
    EXPECT_TRUE(::GetMenuState(shown, ID_TEST_COPY, MF_BYCOMMAND) & MF_GRAYED);
    // Position 0 is the Copy entry, and 1 enables it again.
    menu.EnableMenuPos(0, 1);
    EXPECT_FALSE(::GetMenuState(shown, ID_TEST_COPY, MF_BYCOMMAND) & MF_GRAYED);
    menu.DeleteMenuPos(0);
    // A count of 0 after one deletion shows that this sub-menu held only the Copy entry.
    EXPECT_EQ(0, ::GetMenuItemCount(shown));
}

TEST_F(TrackMenuFixture, MissingSubMenuShowsNothingAndIgnoresCalls)
{
    // Position 7 names no sub-menu, so GetSubMenu is null. The enable and delete calls then change
    // nothing, and ShowTrackMenu shows no menu.
    CTrackMenu beyond(IDM_TEST_MENU, 7, 1);
    EXPECT_EQ(nullptr, beyond.GetSubMenu());
    beyond.EnableMenuID(ID_TEST_NEW, 0);
    beyond.DeleteMenuPos(0);
    MenuDriver::Arm();
    beyond.ShowTrackMenu(20, 20, &target);
    EXPECT_FALSE(MenuDriver::MenuSeen());
    EXPECT_EQ(0, target.updates);

    // A resource name that is not found also leaves the sub-menu null.
    CTrackMenu missing("GIBTESNICHT", 0, 0);
    EXPECT_EQ(nullptr, missing.GetSubMenu());
}
