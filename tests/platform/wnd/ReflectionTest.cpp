// Control notifications: to the parent's map, or reflected to the child's own object.
#include <gtest/gtest.h>
#include "WndTestUtil.h"

namespace {

const UINT IDC_PLAIN = 101;
const UINT IDC_REFLECT = 102;
const UINT IDC_REFLECT_EX = 103;
const UINT IDC_STATIC_COLOR = 104;
const UINT IDC_OWNERDRAW = 105;
const UINT IDC_RANGE_FIRST = 110;

class CParentWnd : public CWnd {
public:
    UINT m_nClickedId = 0;
    int m_nClicks = 0;
    int m_nNotifies = 0;
    UINT m_nRangeId = 0;
    UINT m_nNotifyRangeId = 0;
    int m_nDrawItems = 0;

protected:
    void OnPlain() { OnAnyClick(IDC_PLAIN); }
    void OnReflect() { OnAnyClick(IDC_REFLECT); }
    void OnReflectEx() { OnAnyClick(IDC_REFLECT_EX); }
    void OnAnyClick(UINT nID)
    {
        m_nClickedId = nID;
        ++m_nClicks;
    }
    void OnRange(UINT nID) { m_nRangeId = nID; }
    void OnNotifyClick(NMHDR*, LRESULT* pResult)
    {
        ++m_nNotifies;
        *pResult = 55;
    }
    void OnNotifyRange(UINT nID, NMHDR*, LRESULT*) { m_nNotifyRangeId = nID; }
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) override
    {
        ++m_nDrawItems;
        CWnd::OnDrawItem(nIDCtl, lpDrawItemStruct);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
    ON_BN_CLICKED(IDC_PLAIN, OnPlain)
    ON_BN_CLICKED(IDC_REFLECT, OnReflect)
    ON_BN_CLICKED(IDC_REFLECT_EX, OnReflectEx)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RANGE_FIRST, IDC_RANGE_FIRST + 5, OnRange)
    ON_NOTIFY(NM_CLICK, IDC_REFLECT, OnNotifyClick)
    ON_NOTIFY(NM_CLICK, IDC_REFLECT_EX, OnNotifyClick)
    ON_NOTIFY(NM_CLICK, IDC_PLAIN, OnNotifyClick)
    ON_NOTIFY_RANGE(NM_DBLCLK, IDC_RANGE_FIRST, IDC_RANGE_FIRST + 5, OnNotifyRange)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

// Handles its own click and click notification; the parent never hears of them.
class CReflectButton : public CWnd {
public:
    int m_nClicks = 0;
    int m_nNotifies = 0;

protected:
    void OnClicked() { ++m_nClicks; }
    void OnNmClick(NMHDR*, LRESULT* pResult)
    {
        ++m_nNotifies;
        *pResult = 77;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectButton, CWnd)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
    ON_NOTIFY_REFLECT(NM_CLICK, OnNmClick)
END_MESSAGE_MAP()

// Sees its notifications first and lets the parent have them too (FALSE).
class CReflectExButton : public CWnd {
public:
    int m_nClicks = 0;
    int m_nNotifies = 0;

protected:
    BOOL OnClicked()
    {
        ++m_nClicks;
        return FALSE;
    }
    BOOL OnNmClick(NMHDR*, LRESULT*)
    {
        ++m_nNotifies;
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectExButton, CWnd)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
    ON_NOTIFY_REFLECT_EX(NM_CLICK, OnNmClick)
END_MESSAGE_MAP()

class CColorStatic : public CWnd {
public:
    HBRUSH m_hBrush = ::CreateSolidBrush(RGB(10, 20, 30));
    UINT m_nCtlColor = 99;
    ~CColorStatic() override { ::DeleteObject(m_hBrush); }

protected:
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor)
    {
        m_nCtlColor = nCtlColor;
        pDC->SetTextColor(RGB(200, 0, 0));
        return m_hBrush;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColorStatic, CWnd)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class COwnerDrawButton : public CWnd {
public:
    int m_nDraws = 0;
    UINT m_nItemAction = 0;

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
    {
        ++m_nDraws;
        m_nItemAction = lpDrawItemStruct->itemAction;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerDrawButton, CWnd)
    ON_WM_DRAWITEM_REFLECT()
END_MESSAGE_MAP()

class ReflectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateTopWindow(m_parent));
        CRect rc(0, 0, 80, 20);
        ASSERT_TRUE(m_plain.Create("BUTTON", "Plain", WS_VISIBLE | BS_PUSHBUTTON, rc, &m_parent, IDC_PLAIN));
        ASSERT_TRUE(m_reflect.Create("BUTTON", "Reflect", WS_VISIBLE | BS_PUSHBUTTON, rc, &m_parent, IDC_REFLECT));
        ASSERT_TRUE(m_reflectEx.Create("BUTTON", "Ex", WS_VISIBLE | BS_PUSHBUTTON, rc, &m_parent, IDC_REFLECT_EX));
    }
    void SendNotify(CWnd& child, UINT nID, UINT code, LRESULT* pResult)
    {
        NMHDR hdr = {child.m_hWnd, nID, code};
        *pResult = m_parent.SendMessage(WM_NOTIFY, nID, (LPARAM)&hdr);
    }
    CTestApp m_app;
    CParentWnd m_parent;
    CWnd m_plain;
    CReflectButton m_reflect;
    CReflectExButton m_reflectEx;
};

TEST_F(ReflectionTest, ClickOfAPlainButtonReachesTheParentMap)
{
    m_plain.SendMessage(BM_CLICK);
    EXPECT_EQ(1, m_parent.m_nClicks);
    EXPECT_EQ(IDC_PLAIN, m_parent.m_nClickedId);
}

TEST_F(ReflectionTest, ReflectedClickStaysWithTheChild)
{
    m_reflect.SendMessage(BM_CLICK);
    EXPECT_EQ(1, m_reflect.m_nClicks);
    EXPECT_EQ(0, m_parent.m_nClicks);
}

TEST_F(ReflectionTest, ReflectedExClickReachesChildThenParent)
{
    m_reflectEx.SendMessage(BM_CLICK);
    EXPECT_EQ(1, m_reflectEx.m_nClicks);
    EXPECT_EQ(1, m_parent.m_nClicks);
    EXPECT_EQ(IDC_REFLECT_EX, m_parent.m_nClickedId);
}

TEST_F(ReflectionTest, NotificationsReflectOrReachTheParent)
{
    LRESULT lResult = 0;
    SendNotify(m_reflect, IDC_REFLECT, NM_CLICK, &lResult);
    EXPECT_EQ(1, m_reflect.m_nNotifies);
    EXPECT_EQ(0, m_parent.m_nNotifies);
    EXPECT_EQ(77, lResult);

    SendNotify(m_reflectEx, IDC_REFLECT_EX, NM_CLICK, &lResult);
    EXPECT_EQ(1, m_reflectEx.m_nNotifies);
    EXPECT_EQ(1, m_parent.m_nNotifies);
    EXPECT_EQ(55, lResult);

    SendNotify(m_plain, IDC_PLAIN, NM_CLICK, &lResult);
    EXPECT_EQ(2, m_parent.m_nNotifies);
    EXPECT_EQ(55, lResult);
}

TEST_F(ReflectionTest, RangeEntriesPassTheControlId)
{
    CWnd button;
    CRect rc(0, 0, 50, 20);
    ASSERT_TRUE(button.Create("BUTTON", "R", WS_VISIBLE | BS_PUSHBUTTON, rc, &m_parent, IDC_RANGE_FIRST + 3));
    button.SendMessage(BM_CLICK);
    EXPECT_EQ(IDC_RANGE_FIRST + 3, m_parent.m_nRangeId);

    LRESULT lResult = 0;
    SendNotify(button, IDC_RANGE_FIRST + 3, NM_DBLCLK, &lResult);
    EXPECT_EQ(IDC_RANGE_FIRST + 3, m_parent.m_nNotifyRangeId);
}

TEST_F(ReflectionTest, ChildChoosesItsOwnColours)
{
    CColorStatic label;
    CRect rc(0, 30, 100, 50);
    ASSERT_TRUE(label.Create("STATIC", "Text", WS_VISIBLE | SS_LEFT, rc, &m_parent, IDC_STATIC_COLOR));
    HDC hdc = ::GetDC(label.m_hWnd);
    LRESULT lBrush = m_parent.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)hdc, (LPARAM)label.m_hWnd);
    COLORREF crText = ::GetTextColor(hdc);
    ::ReleaseDC(label.m_hWnd, hdc);
    EXPECT_EQ((LRESULT)label.m_hBrush, lBrush);
    EXPECT_EQ((UINT)CTLCOLOR_STATIC, label.m_nCtlColor);
    EXPECT_EQ(RGB(200, 0, 0), crText);
}

TEST_F(ReflectionTest, OwnerDrawnButtonDrawsItselfWhenPainted)
{
    COwnerDrawButton button;
    CRect rc(0, 60, 80, 90);
    ASSERT_TRUE(button.Create("BUTTON", "OD", WS_VISIBLE | BS_OWNERDRAW, rc, &m_parent, IDC_OWNERDRAW));
    m_parent.ShowWindow(SW_SHOWNA);
    button.Invalidate();
    button.UpdateWindow();
    EXPECT_GE(button.m_nDraws, 1);
    EXPECT_GE(m_parent.m_nDrawItems, 1); // the parent's handler saw it first
    EXPECT_EQ((UINT)ODA_DRAWENTIRE, button.m_nItemAction);
}

} // namespace
