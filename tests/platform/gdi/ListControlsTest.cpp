// List box, combo box, list view and tree view wrappers on real controls.
#include "TestParentWindow.h"

namespace {

const DWORD kBorderedChild = WS_CHILD | WS_VISIBLE | WS_BORDER;

using ListControls = ControlTest;

TEST_F(ListControls, ListBoxItemsDataAndSelection)
{
    CListBox list;
    ASSERT_TRUE(list.Create(kBorderedChild | LBS_NOTIFY | WS_VSCROLL, CRect(10, 10, 200, 200), &m_parent, 100));
    EXPECT_EQ(&list, CWnd::FromHandlePermanent(list.m_hWnd));
    EXPECT_EQ(0, list.AddString("Zahlung"));
    EXPECT_EQ(1,
        list.AddString("\xDC"
                       "berweisung"));
    EXPECT_EQ(0, list.InsertString(0, "Lastschrift"));
    EXPECT_EQ(3, (int)::SendMessage(list.m_hWnd, LB_GETCOUNT, 0, 0));
    EXPECT_EQ(3, list.GetCount());

    CString text;
    list.GetText(2, text);
    EXPECT_STREQ("\xDC"
                 "berweisung",
        text);
    EXPECT_EQ(11, list.GetTextLen(2));
    EXPECT_EQ(1, list.FindStringExact(-1, "zahlung"));
    EXPECT_EQ(LB_ERR, list.FindStringExact(-1, "Zahl"));
    EXPECT_EQ(1, list.FindString(-1, "Zahl"));

    EXPECT_NE(LB_ERR, list.SetItemData(1, 4711));
    EXPECT_EQ(4711u, (DWORD_PTR)::SendMessage(list.m_hWnd, LB_GETITEMDATA, 1, 0));
    EXPECT_EQ(4711u, list.GetItemData(1));

    EXPECT_EQ(LB_ERR, list.GetCurSel());
    list.SetCurSel(2);
    EXPECT_EQ(2, (int)::SendMessage(list.m_hWnd, LB_GETCURSEL, 0, 0));
    EXPECT_EQ(0, list.SelectString(-1, "Last"));
    EXPECT_EQ(0, list.GetCurSel());

    EXPECT_EQ(2, list.DeleteString(0));
    list.GetText(0, text);
    EXPECT_STREQ("Zahlung", text);
    EXPECT_EQ(4711u, list.GetItemData(0));
    list.ResetContent();
    EXPECT_EQ(0, list.GetCount());
}

TEST_F(ListControls, ListBoxMultipleSelection)
{
    CListBox list;
    ASSERT_TRUE(list.Create(kBorderedChild | LBS_EXTENDEDSEL | LBS_MULTIPLESEL, CRect(10, 10, 200, 200), &m_parent, 101));
    for (const char* item : { "a", "b", "c", "d" })
        list.AddString(item);
    list.SetSel(1);
    list.SetSel(3);
    EXPECT_EQ(2, list.GetSelCount());
    int selected[4] = { -1, -1, -1, -1 };
    EXPECT_EQ(2, list.GetSelItems(4, selected));
    EXPECT_EQ(1, selected[0]);
    EXPECT_EQ(3, selected[1]);
    EXPECT_TRUE(list.GetSel(3) > 0);
    list.SetSel(3, FALSE);
    EXPECT_EQ(0, list.GetSel(3));
    EXPECT_EQ(1, list.GetSelCount());
}

TEST_F(ListControls, ComboBoxDropDownList)
{
    CComboBox combo;
    ASSERT_TRUE(
        combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(10, 10, 200, 200), &m_parent, 102));
    combo.AddString("Januar");
    combo.AddString("Februar");
    combo.AddString("M\xE4rz");
    EXPECT_EQ(3, (int)::SendMessage(combo.m_hWnd, CB_GETCOUNT, 0, 0));
    combo.SetItemData(2, 3);
    EXPECT_EQ(3u, (DWORD_PTR)::SendMessage(combo.m_hWnd, CB_GETITEMDATA, 2, 0));

    CString text;
    combo.GetLBText(2, text);
    EXPECT_STREQ("M\xE4rz", text);
    EXPECT_EQ(4, combo.GetLBTextLen(2));
    char buffer[16] = "";
    EXPECT_EQ(7, combo.GetLBText(1, buffer));
    EXPECT_STREQ("Februar", buffer);

    EXPECT_EQ(CB_ERR, combo.GetCurSel());
    EXPECT_EQ(1, combo.SelectString(-1, "Feb"));
    EXPECT_EQ(1, (int)::SendMessage(combo.m_hWnd, CB_GETCURSEL, 0, 0));
    combo.GetWindowText(text);
    EXPECT_STREQ("Februar", text);
    EXPECT_EQ(2, combo.FindStringExact(-1, "m\xE4rz"));
    combo.SetCurSel(-1);
    EXPECT_EQ(CB_ERR, combo.GetCurSel());
    EXPECT_EQ(2, combo.DeleteString(0));
    combo.ResetContent();
    EXPECT_EQ(0, combo.GetCount());
}

TEST_F(ListControls, ComboBoxEditLimitAndSelection)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 10, 200, 200), &m_parent, 103));
    combo.LimitText(4);
    HWND edit = ::GetWindow(combo.m_hWnd, GW_CHILD);
    ASSERT_NE(nullptr, edit);
    EXPECT_EQ(4, (int)::SendMessage(edit, EM_GETLIMITTEXT, 0, 0));
    combo.SetWindowText("Zahl");
    EXPECT_TRUE(combo.SetEditSel(1, 3));
    DWORD sel = combo.GetEditSel();
    EXPECT_EQ(1, LOWORD(sel));
    EXPECT_EQ(3, HIWORD(sel));
}

TEST_F(ListControls, ListCtrlReportColumnsItemsAndSelection)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(kBorderedChild | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(10, 10, 400, 300), &m_parent, 104));
    EXPECT_EQ(0, list.InsertColumn(0, "Name", LVCFMT_LEFT, 120));
    EXPECT_EQ(1, list.InsertColumn(1, "Betrag", LVCFMT_RIGHT, 80, 1));
    EXPECT_EQ(80, list.GetColumnWidth(1));
    CHeaderCtrl* header = list.GetHeaderCtrl();
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(2, header->GetItemCount());

    EXPECT_EQ(0, list.InsertItem(0, "M\xFCller"));
    EXPECT_EQ(1, list.InsertItem(1, "Schmidt"));
    EXPECT_TRUE(list.SetItemText(0, 1, "12,50"));
    EXPECT_TRUE(list.SetItemText(1, 1, "7,00"));
    EXPECT_EQ(2, (int)::SendMessage(list.m_hWnd, LVM_GETITEMCOUNT, 0, 0));
    EXPECT_STREQ("M\xFCller", list.GetItemText(0, 0));
    EXPECT_STREQ("12,50", list.GetItemText(0, 1));
    char raw[32] = "";
    LVITEM probe = {};
    probe.iSubItem = 1;
    probe.pszText = raw;
    probe.cchTextMax = sizeof(raw);
    ::SendMessage(list.m_hWnd, LVM_GETITEMTEXT, 1, (LPARAM)&probe);
    EXPECT_STREQ("7,00", raw);

    CString longText('x', 700);
    EXPECT_TRUE(list.SetItemText(1, 0, longText));
    EXPECT_EQ(longText.GetLength(), list.GetItemText(1, 0).GetLength());

    EXPECT_TRUE(list.SetItemData(1, 0xBEEF));
    EXPECT_EQ(0xBEEFu, list.GetItemData(1));
    EXPECT_EQ(0u, list.GetItemData(0));

    EXPECT_EQ(nullptr, list.GetFirstSelectedItemPosition());
    list.InsertItem(2, "Weber");
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(2u, list.GetSelectedCount());
    EXPECT_EQ((UINT)LVIS_SELECTED, list.GetItemState(2, LVIS_SELECTED));
    std::vector<int> selected;
    for (POSITION pos = list.GetFirstSelectedItemPosition(); pos != NULL;)
        selected.push_back(list.GetNextSelectedItem(pos));
    EXPECT_EQ((std::vector<int> { 0, 2 }), selected);

    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_STREQ("7,00", list.GetItemText(0, 1));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(0, list.GetItemCount());
}

TEST_F(ListControls, ListCtrlHitTestFindsTheItemUnderThePoint)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(kBorderedChild | LVS_REPORT, CRect(0, 0, 300, 200), &m_parent, 105));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 150);
    list.InsertItem(0, "eins");
    list.InsertItem(1, "zwei");
    CRect second;
    ASSERT_TRUE(list.GetItemRect(1, &second, LVIR_BOUNDS));
    UINT flags = 0;
    EXPECT_EQ(1, list.HitTest(second.CenterPoint(), &flags));
    EXPECT_NE(0u, flags & LVHT_ONITEM);
    EXPECT_EQ(-1, list.HitTest(CPoint(5, 190)));
}

TEST_F(ListControls, TreeCtrlHierarchyTextDataStateAndSelection)
{
    CTreeCtrl tree;
    ASSERT_TRUE(
        tree.Create(kBorderedChild | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, CRect(10, 10, 300, 300), &m_parent, 106));
    HTREEITEM root = tree.InsertItem("Konten");
    HTREEITEM first = tree.InsertItem("Girokonto", root);
    HTREEITEM second = tree.InsertItem("Sparkonto", root);
    HTREEITEM nested = tree.InsertItem("Unterkonto", 0, 0, second);
    ASSERT_NE(nullptr, nested);
    EXPECT_EQ(4u, (UINT)::SendMessage(tree.m_hWnd, TVM_GETCOUNT, 0, 0));
    EXPECT_EQ(root, tree.GetRootItem());
    EXPECT_EQ(first, tree.GetChildItem(root));
    EXPECT_EQ(second, tree.GetNextSiblingItem(first));
    EXPECT_EQ(first, tree.GetPrevSiblingItem(second));
    EXPECT_EQ(nullptr, tree.GetNextSiblingItem(second));
    EXPECT_EQ(second, tree.GetParentItem(nested));
    EXPECT_TRUE(tree.ItemHasChildren(root));
    EXPECT_FALSE(tree.ItemHasChildren(first));

    EXPECT_STREQ("Sparkonto", tree.GetItemText(second));
    EXPECT_TRUE(tree.SetItemText(second, "Tagesgeld"));
    char raw[32] = "";
    TVITEM probe = {};
    probe.hItem = second;
    probe.mask = TVIF_TEXT;
    probe.pszText = raw;
    probe.cchTextMax = sizeof(raw);
    ::SendMessage(tree.m_hWnd, TVM_GETITEM, 0, (LPARAM)&probe);
    EXPECT_STREQ("Tagesgeld", raw);

    EXPECT_TRUE(tree.SetItemData(first, 42));
    EXPECT_EQ(42u, tree.GetItemData(first));

    EXPECT_TRUE(tree.Expand(root, TVE_EXPAND));
    EXPECT_NE(0u, tree.GetItemState(root, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_TRUE(tree.SelectItem(second));
    EXPECT_EQ(second, tree.GetSelectedItem());
    EXPECT_EQ(second, (HTREEITEM)::SendMessage(tree.m_hWnd, TVM_GETNEXTITEM, TVGN_CARET, 0));

    int image = -1, selectedImage = -1;
    EXPECT_TRUE(tree.SetItemImage(first, 3, 4));
    EXPECT_TRUE(tree.GetItemImage(first, image, selectedImage));
    EXPECT_EQ(3, image);
    EXPECT_EQ(4, selectedImage);

    CRect rect;
    ASSERT_TRUE(tree.GetItemRect(first, &rect, TRUE));
    UINT flags = 0;
    EXPECT_EQ(first, tree.HitTest(rect.CenterPoint(), &flags));
    EXPECT_NE(0u, flags & TVHT_ONITEMLABEL);

    EXPECT_TRUE(tree.DeleteItem(second));
    EXPECT_EQ(2u, tree.GetCount());
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(0u, tree.GetCount());
}

TEST_F(ListControls, TreeCtrlCheckBoxes)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(kBorderedChild | TVS_CHECKBOXES, CRect(10, 10, 300, 300), &m_parent, 107));
    HTREEITEM item = tree.InsertItem("Option");
    EXPECT_FALSE(tree.GetCheck(item));
    EXPECT_TRUE(tree.SetCheck(item));
    EXPECT_TRUE(tree.GetCheck(item));
    EXPECT_EQ(2u, (UINT)(::SendMessage(tree.m_hWnd, TVM_GETITEMSTATE, (WPARAM)item, TVIS_STATEIMAGEMASK) >> 12));
    EXPECT_TRUE(tree.SetCheck(item, FALSE));
    EXPECT_FALSE(tree.GetCheck(item));
}

} // namespace
