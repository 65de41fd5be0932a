// Sorted owner-drawn list and combo boxes in a dialog: the dialog reflects
// WM_COMPAREITEM and WM_DELETEITEM to the control objects, which sort and release
// their own item data.
#include <gtest/gtest.h>
#include "WndTestUtil.h"
#include "DialogTestResources.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

// Item data are C strings; the control orders them itself and logs what it releases.
template <class TBase> class CNameSorting : public TBase {
public:
    int m_nCompares = 0;
    UINT m_nCompareCtlType = 0;
    std::vector<std::string> m_deleted;

    int CompareItem(LPCOMPAREITEMSTRUCT lpCIS) override
    {
        ++m_nCompares;
        m_nCompareCtlType = lpCIS->CtlType;
        int n = strcmp(Name(lpCIS->itemData1), Name(lpCIS->itemData2));
        return n < 0 ? -1 : (n > 0 ? 1 : 0);
    }
    void DeleteItem(LPDELETEITEMSTRUCT lpDIS) override { m_deleted.push_back(Name(lpDIS->itemData)); }

private:
    static const char* Name(ULONG_PTR data) { return reinterpret_cast<const char*>(data); }
};

class CSortedDialog : public CDialog {
public:
    CSortedDialog() : CDialog(IDD_SORTED) {}
    CNameSorting<CListBox> m_list;
    CNameSorting<CComboBox> m_combo;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_SORTED_LIST, m_list);
        DDX_Control(pDX, IDC_SORTED_COMBO, m_combo);
    }
};

const char* const kNames[] = {"Meier", "Albers", "Zander", "Huber"};
const char* const kSorted[] = {"Albers", "Huber", "Meier", "Zander"};

class OwnerDrawListTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dlg.Create(IDD_SORTED)); }
    void TearDown() override
    {
        if (m_dlg.m_hWnd != NULL) m_dlg.DestroyWindow();
    }
    template <class TControl> void Fill(TControl& control)
    {
        for (const char* pszName : kNames) control.AddString(pszName);
    }
    template <class TControl> std::vector<std::string> Names(TControl& control)
    {
        std::vector<std::string> names;
        for (int i = 0; i < control.GetCount(); ++i)
            names.push_back(reinterpret_cast<const char*>(control.GetItemData(i)));
        return names;
    }
    CTestApp m_app;
    CSortedDialog m_dlg;
};

TEST_F(OwnerDrawListTest, ListBoxSortsWithItsCompareItem)
{
    Fill(m_dlg.m_list);
    EXPECT_GT(m_dlg.m_list.m_nCompares, 0);
    EXPECT_EQ((UINT)ODT_LISTBOX, m_dlg.m_list.m_nCompareCtlType);
    EXPECT_EQ(std::vector<std::string>(std::begin(kSorted), std::end(kSorted)), Names(m_dlg.m_list));
}

TEST_F(OwnerDrawListTest, ComboBoxSortsWithItsCompareItem)
{
    Fill(m_dlg.m_combo);
    EXPECT_GT(m_dlg.m_combo.m_nCompares, 0);
    EXPECT_EQ(std::vector<std::string>(std::begin(kSorted), std::end(kSorted)), Names(m_dlg.m_combo));
    EXPECT_EQ(0, m_dlg.m_list.m_nCompares) << "the list box's object is not asked about the combo's items";
}

TEST_F(OwnerDrawListTest, DeletedItemsReachDeleteItemUntilTheDialogGoes)
{
    Fill(m_dlg.m_list);
    Fill(m_dlg.m_combo);
    ASSERT_EQ(3, m_dlg.m_list.DeleteString(0));
    ASSERT_EQ(3, m_dlg.m_combo.DeleteString(3));
    EXPECT_EQ(std::vector<std::string>{"Albers"}, m_dlg.m_list.m_deleted);
    EXPECT_EQ(std::vector<std::string>{"Zander"}, m_dlg.m_combo.m_deleted);

    m_dlg.DestroyWindow();
    EXPECT_EQ(4u, m_dlg.m_list.m_deleted.size()) << "the remaining items go with the list box";
    EXPECT_EQ(4u, m_dlg.m_combo.m_deleted.size()) << "the remaining items go with the combo box";
}

} // namespace
