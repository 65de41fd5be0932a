// Command user-interface updates of menus and controls, and owner-drawn menu items.
#include <gtest/gtest.h>
#include "WndTestUtil.h"
#include <string>

namespace {

const UINT ID_DISABLED = 5001;
const UINT ID_CHECKED = 5002;
const UINT ID_NO_HANDLER = 5003;
const UINT ID_COMMAND_ONLY = 5004;
const UINT ID_OWNERDRAWN = 5005;

class CMenuOwner : public CWnd {
public:
    int m_nUpdates = 0;
    int m_nCommands = 0;

protected:
    void OnUpdateDisabled(CCmdUI* pCmdUI)
    {
        ++m_nUpdates;
        pCmdUI->Enable(FALSE);
    }
    void OnUpdateChecked(CCmdUI* pCmdUI)
    {
        ++m_nUpdates;
        pCmdUI->SetCheck(1);
        pCmdUI->SetText("Neu gesetzt");
    }
    void OnCommandOnly() { ++m_nCommands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuOwner, CWnd)
    ON_UPDATE_COMMAND_UI(ID_DISABLED, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(ID_CHECKED, OnUpdateChecked)
    ON_COMMAND(ID_COMMAND_ONLY, OnCommandOnly)
    ON_COMMAND(ID_DISABLED, OnCommandOnly)
    ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

class COwnerDrawMenu : public CMenu {
public:
    int m_nDraws = 0;
    int m_nMeasures = 0;
    void DrawItem(LPDRAWITEMSTRUCT) override { ++m_nDraws; }
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override
    {
        ++m_nMeasures;
        lpMeasureItemStruct->itemWidth = 33;
        lpMeasureItemStruct->itemHeight = 17;
    }
};

class CmdUITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateTopWindow(m_owner));
        ASSERT_TRUE(m_popup.CreatePopupMenu());
        m_popup.AppendMenu(MF_STRING, ID_DISABLED, "Gesperrt");
        m_popup.AppendMenu(MF_STRING, ID_CHECKED, "Alt");
        m_popup.AppendMenu(MF_SEPARATOR);
        m_popup.AppendMenu(MF_STRING, ID_NO_HANDLER, "Ohne");
        m_popup.AppendMenu(MF_STRING, ID_COMMAND_ONLY, "Befehl");
    }
    void TearDown() override { m_owner.DestroyWindow(); }
    UINT State(UINT nID) { return ::GetMenuState(m_popup.m_hMenu, nID, MF_BYCOMMAND); }
    std::string Text(UINT nID)
    {
        char sz[64] = "";
        ::GetMenuString(m_popup.m_hMenu, nID, sz, sizeof(sz), MF_BYCOMMAND);
        return sz;
    }
    CTestApp m_app;
    CMenuOwner m_owner;
    CMenu m_popup;
};

TEST_F(CmdUITest, InitMenuPopupRunsTheUpdateHandlers)
{
    m_owner.SendMessage(WM_INITMENUPOPUP, (WPARAM)m_popup.m_hMenu, MAKELPARAM(0, FALSE));
    EXPECT_EQ(2, m_owner.m_nUpdates);
    EXPECT_TRUE(State(ID_DISABLED) & MF_GRAYED);
    EXPECT_TRUE(State(ID_CHECKED) & MF_CHECKED);
    EXPECT_EQ("Neu gesetzt", Text(ID_CHECKED));
    EXPECT_FALSE(State(ID_NO_HANDLER) & MF_GRAYED); // a window menu keeps unhandled items
}

TEST_F(CmdUITest, DisabledCommandIsNotRunFromAMenuOrAccelerator)
{
    m_owner.m_nCommands = 0;
    m_owner.SendMessage(WM_COMMAND, MAKEWPARAM(ID_DISABLED, 1), 0);
    EXPECT_EQ(0, m_owner.m_nCommands);
    m_owner.SendMessage(WM_COMMAND, MAKEWPARAM(ID_COMMAND_ONLY, 1), 0);
    EXPECT_EQ(1, m_owner.m_nCommands);
}

TEST_F(CmdUITest, SystemMenuIsNotUpdated)
{
    m_owner.SendMessage(WM_INITMENUPOPUP, (WPARAM)m_popup.m_hMenu, MAKELPARAM(0, TRUE));
    EXPECT_EQ(0, m_owner.m_nUpdates);
}

TEST_F(CmdUITest, DisableIfNoHandlerGraysOnlyItemsWithoutAnyHandler)
{
    AfxUpdateMenuCmdUI(&m_owner, &m_popup, TRUE);
    EXPECT_TRUE(State(ID_NO_HANDLER) & MF_GRAYED);
    EXPECT_FALSE(State(ID_COMMAND_ONLY) & MF_GRAYED);
    EXPECT_TRUE(State(ID_DISABLED) & MF_GRAYED);
    EXPECT_FALSE(State(ID_CHECKED) & MF_GRAYED);
}

TEST_F(CmdUITest, UpdateOfAControl)
{
    CWnd check;
    CRect rc(0, 0, 80, 20);
    ASSERT_TRUE(check.Create("BUTTON", "Pr\xFC" "fen", WS_VISIBLE | BS_AUTOCHECKBOX, rc, &m_owner, ID_CHECKED));
    CCmdUI state;
    state.m_nID = ID_CHECKED;
    state.m_pOther = &check;
    EXPECT_TRUE(state.DoUpdate(&m_owner, FALSE));
    EXPECT_EQ(BST_CHECKED, check.SendMessage(BM_GETCHECK));
    CString strText;
    check.GetWindowText(strText);
    EXPECT_STREQ("Neu gesetzt", (LPCTSTR)strText);

    state.m_nID = ID_DISABLED;
    EXPECT_TRUE(state.DoUpdate(&m_owner, FALSE));
    EXPECT_FALSE(check.IsWindowEnabled());
}

TEST_F(CmdUITest, OwnerDrawnMenuItemsGoToTheirMenuObject)
{
    COwnerDrawMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_OWNERDRAW, ID_OWNERDRAWN, (LPCTSTR)1);
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    bar.AppendMenu(MF_POPUP, (UINT_PTR)popup.m_hMenu, "&Datei");
    ASSERT_TRUE(m_owner.SetMenu(&bar));

    MEASUREITEMSTRUCT mis = {ODT_MENU, 0, ID_OWNERDRAWN, 0, 0, 1};
    m_owner.SendMessage(WM_MEASUREITEM, 0, (LPARAM)&mis);
    EXPECT_EQ(1, popup.m_nMeasures);
    EXPECT_EQ(33u, mis.itemWidth);
    EXPECT_EQ(17u, mis.itemHeight);

    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_MENU;
    dis.itemID = ID_OWNERDRAWN;
    dis.hwndItem = (HWND)popup.m_hMenu;
    m_owner.SendMessage(WM_DRAWITEM, 0, (LPARAM)&dis);
    EXPECT_EQ(1, popup.m_nDraws);

    m_owner.SetMenu(NULL);
    bar.RemoveMenu(0, MF_BYPOSITION); // the pop-up object destroys its own menu
}

} // namespace
