// Owner-drawn controls: the parent's reflected messages reach the wrapper's hooks.
#include "TestParentWindow.h"
#include "DibCanvas.h"
#include "GdiTestResources.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {

class RecordingListBox : public CListBox {
public:
    std::vector<UINT> drawn;
    std::vector<std::string> drawnText;
    int measured = 0;
    int compared = 0;
    std::vector<DWORD_PTR> deleted;

    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        if (dis->itemID == (UINT)-1) return;
        drawn.push_back(dis->itemID);
        if (GetStyle() & LBS_HASSTRINGS) {
            CString text;
            GetText(dis->itemID, text);
            drawnText.push_back((LPCTSTR)text);
        }
    }
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override
    {
        ++measured;
        mis->itemHeight = 21;
    }
    int CompareItem(LPCOMPAREITEMSTRUCT cis) override
    {
        ++compared;
        return cis->itemData1 < cis->itemData2 ? -1 : (cis->itemData1 > cis->itemData2 ? 1 : 0);
    }
    void DeleteItem(LPDELETEITEMSTRUCT dis) override { deleted.push_back(dis->itemData); }
};

class RecordingButton : public CButton {
public:
    int drawCount = 0;
    UINT lastState = 0;
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        ++drawCount;
        lastState = dis->itemState;
    }
};

using OwnerDraw = ControlTest;

TEST_F(OwnerDraw, ListBoxMeasureAndDrawReachTheWrapper)
{
    RecordingListBox list;
    ASSERT_TRUE(list.Create(
        WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(10, 10, 200, 200), &m_parent, 200));
    EXPECT_GE(list.measured, 1);
    EXPECT_EQ(21, list.GetItemHeight(0));
    list.AddString("Erste");
    list.AddString("Zweite");
    list.Invalidate();
    list.UpdateWindow();
    Pump();
    ASSERT_GE(list.drawn.size(), 2u);
    EXPECT_NE(list.drawnText.end(), std::find(list.drawnText.begin(), list.drawnText.end(), "Zweite"));
}

// CWnd's own map reflects WM_DRAWITEM and WM_MEASUREITEM; this parent also
// reflects WM_COMPAREITEM and WM_DELETEITEM to the child's object.
class ReflectingParent : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = 0;
        if (message == WM_COMPAREITEM && ReflectLastMsg(((LPCOMPAREITEMSTRUCT)lParam)->hwndItem, &result))
            return result;
        if (message == WM_DELETEITEM && ReflectLastMsg(((LPDELETEITEMSTRUCT)lParam)->hwndItem, &result)) return TRUE;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(OwnerDraw, SortedListBoxWithoutStringsComparesAndDeletesThroughTheWrapper)
{
    ReflectingParent parent;
    ASSERT_TRUE(parent.CreateEx(0, NULL, "Sortiert", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300), NULL, 0));
    RecordingListBox list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_SORT, CRect(10, 10, 200, 200), &parent, 201));
    list.AddString((LPCTSTR)30);
    list.AddString((LPCTSTR)10);
    list.AddString((LPCTSTR)20);
    EXPECT_GE(list.compared, 2);
    EXPECT_EQ(10u, list.GetItemData(0));
    EXPECT_EQ(20u, list.GetItemData(1));
    EXPECT_EQ(30u, list.GetItemData(2));
    list.DeleteString(1);
    EXPECT_EQ((std::vector<DWORD_PTR> { 20 }), list.deleted);
    parent.DestroyWindow();
}

TEST_F(OwnerDraw, OwnerDrawButtonPaintsThroughDrawItem)
{
    RecordingButton button;
    ASSERT_TRUE(button.Create("OK", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 90, 40), &m_parent, 202));
    button.Invalidate();
    button.UpdateWindow();
    Pump();
    EXPECT_GE(button.drawCount, 1);
    int before = button.drawCount;
    button.SetState(TRUE);
    button.UpdateWindow();
    Pump();
    EXPECT_GT(button.drawCount, before);
    EXPECT_NE(0u, button.lastState & ODS_SELECTED);
}

TEST_F(OwnerDraw, BitmapButtonSizesToItsBitmapAndDrawsTheStateBitmap)
{
    CBitmapButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 90, 40), &m_parent, 203));
    ASSERT_TRUE(button.LoadBitmaps(IDB_TEST_STRIP, IDB_TEST_MAPPED));
    button.SizeToContent();
    CRect rect;
    button.GetWindowRect(&rect);
    EXPECT_EQ(CSize(4, 2), rect.Size());

    struct Case {
        UINT state;
        COLORREF topLeft;
    };
    const Case cases[] = {
        { 0, RGB(255, 0, 0) }, // up: the strip, red first
        { ODS_SELECTED, RGB(0, 0, 0) }, // down: the palette bitmap, black first
        { ODS_FOCUS, RGB(255, 0, 0) }, // no focus bitmap: the up bitmap
    };
    for (const Case& c : cases) {
        DibCanvas canvas(4, 2, RGB(1, 2, 3));
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.hwndItem = button.m_hWnd;
        dis.hDC = canvas.Dc().m_hDC;
        dis.rcItem = CRect(0, 0, 4, 2);
        dis.itemState = c.state;
        button.DrawItem(&dis);
        EXPECT_EQ(c.topLeft, canvas.Pixel(0, 0)) << c.state;
    }
    EXPECT_FALSE(button.LoadBitmaps(9999));
}

TEST_F(OwnerDraw, BitmapButtonAutoLoadTakesTheBitmapsNamedAfterItsText)
{
    HWND hButton = ::CreateWindowA("BUTTON", "KNOPF", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, 10, 60, 30,
        m_parent.m_hWnd, (HMENU)204, ::GetModuleHandleA(NULL), NULL);
    ASSERT_NE(nullptr, hButton);
    CBitmapButton button;
    ASSERT_TRUE(button.AutoLoad(204, &m_parent));
    EXPECT_EQ(hButton, button.m_hWnd);
    EXPECT_EQ(&button, CWnd::FromHandlePermanent(hButton));
    EXPECT_NE(nullptr, button.m_bitmap.GetSafeHandle());
    EXPECT_NE(nullptr, button.m_bitmapSel.GetSafeHandle());
    EXPECT_EQ(nullptr, button.m_bitmapFocus.GetSafeHandle());
    CRect rect;
    button.GetWindowRect(&rect);
    EXPECT_EQ(CSize(4, 2), rect.Size());
}

} // namespace
