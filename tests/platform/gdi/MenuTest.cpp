// CMenu: loading through the resource chain, editing, handle maps, owner-draw lookup.
#include "TestParentWindow.h"
#include "GdiTestResources.h"

namespace {

CString MenuText(HMENU hMenu, UINT id)
{
    char text[64] = "";
    ::GetMenuString(hMenu, id, text, sizeof(text), MF_BYCOMMAND);
    return CString(text);
}

TEST(Menu, LoadMenuFromTheExecutableAndReadItems)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_TEST_MENU));
    EXPECT_TRUE(::IsMenu(menu.m_hMenu));
    EXPECT_EQ(2, menu.GetMenuItemCount());
    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(::GetSubMenu(menu.m_hMenu, 0), file->m_hMenu);
    EXPECT_EQ(4, file->GetMenuItemCount());
    EXPECT_EQ((UINT)ID_TEST_SAVE, file->GetMenuItemID(1));
    EXPECT_EQ((UINT)0, file->GetMenuItemID(2)); // separator
    EXPECT_EQ((UINT)-1, menu.GetMenuItemID(0)); // pop-up

    CString text;
    EXPECT_EQ(7, menu.GetMenuString(ID_TEST_OPEN, text, MF_BYCOMMAND));
    EXPECT_STREQ("\xD6&ffnen", text);
    char buffer[32] = "";
    menu.GetMenuString(1, buffer, sizeof(buffer), MF_BYPOSITION);
    EXPECT_STREQ("&Hilfe", buffer);

    CMenu missing;
    EXPECT_FALSE(missing.LoadMenu(9999));
    EXPECT_EQ(nullptr, missing.GetSafeHmenu());
}

TEST(Menu, CheckEnableAppendInsertModifyAndDelete)
{
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    EXPECT_TRUE(popup.AppendMenu(MF_STRING, 10, "Eins"));
    EXPECT_TRUE(popup.AppendMenu(MF_SEPARATOR));
    EXPECT_TRUE(popup.AppendMenu(MF_STRING, 30, "Drei"));
    EXPECT_TRUE(popup.InsertMenu(30, MF_BYCOMMAND | MF_STRING, 20, "Zwei"));
    EXPECT_EQ(4, ::GetMenuItemCount(popup.m_hMenu));
    EXPECT_EQ(20u, ::GetMenuItemID(popup.m_hMenu, 2));

    EXPECT_EQ((UINT)MF_UNCHECKED, popup.CheckMenuItem(10, MF_BYCOMMAND | MF_CHECKED));
    EXPECT_NE(0u, ::GetMenuState(popup.m_hMenu, 10, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_NE(0u, popup.GetMenuState(10, MF_BYCOMMAND) & MF_CHECKED);
    popup.EnableMenuItem(20, MF_BYCOMMAND | MF_GRAYED);
    EXPECT_NE(0u, ::GetMenuState(popup.m_hMenu, 20, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(popup.CheckMenuRadioItem(10, 30, 30, MF_BYCOMMAND));
    EXPECT_EQ(0u, ::GetMenuState(popup.m_hMenu, 10, MF_BYCOMMAND) & MF_CHECKED);

    EXPECT_TRUE(popup.ModifyMenu(30, MF_BYCOMMAND | MF_STRING, 31, "Drei neu"));
    EXPECT_STREQ("Drei neu", MenuText(popup.m_hMenu, 31));
    EXPECT_TRUE(popup.DeleteMenu(1, MF_BYPOSITION));
    EXPECT_EQ(3, popup.GetMenuItemCount());

    CMenu sub;
    ASSERT_TRUE(sub.CreatePopupMenu());
    sub.AppendMenu(MF_STRING, 40, "Vier");
    EXPECT_TRUE(popup.AppendMenu(MF_POPUP, (UINT_PTR)sub.m_hMenu, "Mehr"));
    HMENU hSub = sub.Detach();
    EXPECT_EQ(hSub, ::GetSubMenu(popup.m_hMenu, 3));
    EXPECT_TRUE(popup.RemoveMenu(3, MF_BYPOSITION));
    EXPECT_TRUE(::IsMenu(hSub)) << "RemoveMenu keeps the pop-up";
    EXPECT_TRUE(::DestroyMenu(hSub));
}

TEST(Menu, HandleMapsAttachDetachAndDestroy)
{
    HMENU raw = ::CreatePopupMenu();
    CMenu* temp = CMenu::FromHandle(raw);
    ASSERT_NE(nullptr, temp);
    EXPECT_EQ(raw, temp->m_hMenu);
    EXPECT_EQ(nullptr, CMenu::FromHandlePermanent(raw));
    AfxDeleteTempMaps();
    EXPECT_TRUE(::IsMenu(raw)) << "a temporary wrapper does not destroy the menu";

    HMENU destroyed = NULL;
    {
        CMenu owner;
        ASSERT_TRUE(owner.Attach(raw));
        EXPECT_EQ(&owner, CMenu::FromHandlePermanent(raw));
        EXPECT_EQ(&owner, CMenu::FromHandle(raw));
        destroyed = owner.m_hMenu;
    }
    EXPECT_FALSE(::IsMenu(destroyed)) << "the destructor destroys the owned menu";
    EXPECT_EQ(nullptr, CMenu::FromHandlePermanent(destroyed));

    CMenu kept;
    ASSERT_TRUE(kept.CreateMenu());
    HMENU hKept = kept.Detach();
    EXPECT_EQ(nullptr, kept.GetSafeHmenu());
    EXPECT_EQ(nullptr, CMenu::FromHandlePermanent(hKept));
    EXPECT_TRUE(::DestroyMenu(hKept));
    CMenu* none = NULL;
    EXPECT_EQ(nullptr, none->GetSafeHmenu());
}

class OwnerDrawPopup : public CMenu {
public:
    UINT measuredId = 0;
    UINT drawnId = 0;
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override
    {
        measuredId = mis->itemID;
        mis->itemWidth = 80;
        mis->itemHeight = 18;
    }
    void DrawItem(LPDRAWITEMSTRUCT dis) override { drawnId = dis->itemID; }
};

using MenuOwnerDraw = ControlTest;

TEST_F(MenuOwnerDraw, FindPopupMenuFromIdFindsTheAttachedHolderInTheMenuBar)
{
    OwnerDrawPopup popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_OWNERDRAW, 501, (LPCTSTR)0x1234);
    popup.AppendMenu(MF_STRING, 502, "Text");
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    bar.AppendMenu(MF_POPUP, (UINT_PTR)popup.m_hMenu, "&Extras");
    ASSERT_TRUE(::SetMenu(m_parent.m_hWnd, bar.m_hMenu));

    EXPECT_EQ(&popup, CMenu::FindPopupMenuFromID(m_parent.m_hWnd, 501));
    EXPECT_EQ(&popup, CMenu::FindPopupMenuFromID(m_parent.m_hWnd, 502));
    EXPECT_EQ(nullptr, CMenu::FindPopupMenuFromID(m_parent.m_hWnd, 999));
    EXPECT_EQ(&popup, CMenu::FromHandlePermanent(popup.m_hMenu));

    ::SetMenu(m_parent.m_hWnd, NULL);
    bar.RemoveMenu(0, MF_BYPOSITION);
}

TEST_F(MenuOwnerDraw, OwnerWindowRoutesMeasureAndDrawToTheMenuObject)
{
    OwnerDrawPopup popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_OWNERDRAW, 511, (LPCTSTR)0x10);
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    bar.AppendMenu(MF_POPUP, (UINT_PTR)popup.m_hMenu, "&Extras");
    ASSERT_TRUE(::SetMenu(m_parent.m_hWnd, bar.m_hMenu));

    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_MENU;
    mis.itemID = 511;
    mis.itemData = 0x10;
    ::SendMessage(m_parent.m_hWnd, WM_MEASUREITEM, 0, (LPARAM)&mis);
    EXPECT_EQ(511u, popup.measuredId);
    EXPECT_EQ(80u, mis.itemWidth);

    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_MENU;
    dis.itemID = 511;
    dis.hwndItem = (HWND)popup.m_hMenu;
    dis.hDC = ::GetDC(m_parent.m_hWnd);
    ::SendMessage(m_parent.m_hWnd, WM_DRAWITEM, 0, (LPARAM)&dis);
    ::ReleaseDC(m_parent.m_hWnd, dis.hDC);
    EXPECT_EQ(511u, popup.drawnId);

    ::SetMenu(m_parent.m_hWnd, NULL);
    bar.RemoveMenu(0, MF_BYPOSITION);
}

VOID CALLBACK CloseMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(NULL, id);
    ::EndMenu();
}

TEST_F(MenuOwnerDraw, TrackedPopupMeasuresItsOwnerDrawnItemsThroughTheObject)
{
    OwnerDrawPopup popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_OWNERDRAW, 521, (LPCTSTR)0x20);
    popup.AppendMenu(MF_STRING, 522, "Normal");
    ::SetForegroundWindow(m_parent.m_hWnd);
    ::SetTimer(NULL, 0, 200, &CloseMenu);
    popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, 20, 20, &m_parent);
    EXPECT_EQ(521u, popup.measuredId);
    EXPECT_EQ(nullptr, CMenu::FindPopupMenuFromID(m_parent.m_hWnd, 521)) << "only while tracking";
}

} // namespace
