// Control wrappers bound to the controls of a dialog template through DDX_Control.
#include "TestParentWindow.h"
#include "GdiTestResources.h"
#include <vector>

namespace {

class DrawCountingListBox : public CListBox {
public:
    std::vector<UINT> drawn;
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        if (dis->itemID != (UINT)-1) drawn.push_back(dis->itemID);
    }
};

class ControlsDialog : public CDialog {
public:
    ControlsDialog() : CDialog(IDD_TEST_CONTROLS) {}
    CListBox m_list;
    CComboBox m_combo;
    CListCtrl m_listView;
    CTreeCtrl m_tree;
    CTabCtrl m_tabs;
    DrawCountingListBox m_ownerDrawn;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_TEST_LIST, m_list);
        DDX_Control(pDX, IDC_TEST_COMBO, m_combo);
        DDX_Control(pDX, IDC_TEST_LISTVIEW, m_listView);
        DDX_Control(pDX, IDC_TEST_TREE, m_tree);
        DDX_Control(pDX, IDC_TEST_TABS, m_tabs);
        DDX_Control(pDX, IDC_TEST_OWNERDRAWN, m_ownerDrawn);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_list.AddString("Konto 1");
        m_list.AddString("Konto 2");
        m_combo.AddString("EUR");
        m_combo.SetCurSel(0);
        m_listView.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
        m_listView.InsertItem(0, "Meier");
        m_tree.InsertItem("Wurzel");
        m_tabs.InsertItem(0, "Seite 1");
        m_ownerDrawn.AddString("gezeichnet");
        return TRUE;
    }
};

TEST(DialogControls, DdxControlBindsEveryWrapperToItsTemplateControl)
{
    ControlsDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_CONTROLS));
    struct Bound { CWnd* wrapper; int id; };
    const Bound bound[] = {
        { &dialog.m_list, IDC_TEST_LIST }, { &dialog.m_combo, IDC_TEST_COMBO },
        { &dialog.m_listView, IDC_TEST_LISTVIEW }, { &dialog.m_tree, IDC_TEST_TREE },
        { &dialog.m_tabs, IDC_TEST_TABS }, { &dialog.m_ownerDrawn, IDC_TEST_OWNERDRAWN },
    };
    for (const Bound& b : bound) {
        HWND control = ::GetDlgItem(dialog.m_hWnd, b.id);
        ASSERT_NE(nullptr, control) << b.id;
        EXPECT_EQ(control, b.wrapper->m_hWnd) << b.id;
        EXPECT_EQ(b.wrapper, CWnd::FromHandlePermanent(control)) << b.id;
    }
    EXPECT_EQ(2, (int)::SendDlgItemMessage(dialog.m_hWnd, IDC_TEST_LIST, LB_GETCOUNT, 0, 0));
    EXPECT_EQ(0, (int)::SendDlgItemMessage(dialog.m_hWnd, IDC_TEST_COMBO, CB_GETCURSEL, 0, 0));
    EXPECT_EQ(1, (int)::SendDlgItemMessage(dialog.m_hWnd, IDC_TEST_LISTVIEW, LVM_GETITEMCOUNT, 0, 0));
    EXPECT_EQ(1, (int)::SendDlgItemMessage(dialog.m_hWnd, IDC_TEST_TREE, TVM_GETCOUNT, 0, 0));
    EXPECT_EQ(1, (int)::SendDlgItemMessage(dialog.m_hWnd, IDC_TEST_TABS, TCM_GETITEMCOUNT, 0, 0));
    EXPECT_STREQ("Meier", dialog.m_listView.GetItemText(0, 0));

    dialog.ShowWindow(SW_SHOW);
    dialog.m_ownerDrawn.Invalidate();
    dialog.m_ownerDrawn.UpdateWindow();
    ASSERT_FALSE(dialog.m_ownerDrawn.drawn.empty()) << "the dialog reflects WM_DRAWITEM";
    EXPECT_EQ(0u, dialog.m_ownerDrawn.drawn.front());
    dialog.DestroyWindow();
    EXPECT_EQ(nullptr, dialog.m_list.m_hWnd);
}

} // namespace
