// The flat tool bar: dynamic creation from a bitmap and a button list, its title, the delay
// from the profile, and its own painting of separators and checked buttons.
#include "BarsHost.h"
#include "frames/bars/QvToolBar.h"
#include "BarsTestResources.h"

namespace {

const UINT kButtons[] = {ID_BAR_FIRST, ID_SEPARATOR, ID_BAR_SECOND};

class CTestToolBar : public CQvToolBar {
public:
    using CQvToolBar::DrawButtons;
};

class CHostFrame : public CFrameWnd {
public:
    BOOL Build() { return Create(NULL, "Werkzeug", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200)); }
};

CString TextOf(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

TEST(QvToolBar, CreatedDynamicallyFlatWithTipsAndTheApplicationTitle)
{
    CHostFrame frame;
    ASSERT_TRUE(frame.Build());
    CObject* pObject = RUNTIME_CLASS(CQvToolBar)->CreateObject();
    ASSERT_NE(nullptr, pObject);
    CQvToolBar* pBar = DYNAMIC_DOWNCAST(CQvToolBar, pObject);
    ASSERT_NE(nullptr, pBar);
    ASSERT_TRUE(pBar->DoCreateToolbar(IDB_BAR_TOOLS, &frame, kButtons, 3, ""));
    EXPECT_EQ(AFX_IDW_TOOLBAR, pBar->GetDlgCtrlID());
    EXPECT_EQ(3, (int)pBar->SendMessage(TB_BUTTONCOUNT));
    EXPECT_TRUE(pBar->GetStyle() & TBSTYLE_FLAT);
    EXPECT_EQ((DWORD)(CBRS_TOP | 0x34), pBar->GetBarStyle());
    EXPECT_STREQ("Summentest", TextOf(*pBar)) << "string 0xE000 when no title is given";
    EXPECT_EQ(500, pBar->GetDelay());
    pBar->DestroyWindow();
    delete pBar;

    CQvToolBar titled;
    ASSERT_TRUE(titled.DoCreateToolbar(IDB_BAR_TOOLS, &frame, kButtons, 3, "Werkzeuge"));
    EXPECT_STREQ("Werkzeuge", TextOf(titled));
    frame.DestroyWindow();
}

TEST(QvToolBar, MissingBitmapOrResourceFailsTheCreation)
{
    CHostFrame frame;
    ASSERT_TRUE(frame.Build());
    CQvToolBar withButtons, fromResource;
    EXPECT_FALSE(withButtons.DoCreateToolbar(4711, &frame, kButtons, 3, "x"));
    EXPECT_FALSE(fromResource.DoCreateToolbar(4711, &frame, NULL, 0, "x"));
    frame.DestroyWindow();
}

TEST(QvToolBar, DelayFromTheProfile)
{
    theApp.WriteProfileStringA("Standard", "Delay", NULL, QV_STORE_DEFAULT);
    CQvToolBar bar;
    bar.SetIniDelay();
    EXPECT_EQ(500, bar.GetDelay()) << "the current value is the default";
    ASSERT_TRUE(theApp.WriteProfileInt("Standard", "Delay", 250, QV_STORE_DEFAULT));
    bar.SetIniDelay();
    EXPECT_EQ(250, bar.GetDelay());
    theApp.WriteProfileStringA("Standard", "Delay", NULL, QV_STORE_DEFAULT);
    bar.SetIniDelay();
    EXPECT_EQ(250, bar.GetDelay());
}

TEST(QvToolBar, SeparatorGrooveAndCheckedFrame)
{
    CHostFrame frame;
    ASSERT_TRUE(frame.Build());
    CTestToolBar bar;
    ASSERT_TRUE(bar.DoCreateToolbar(IDB_BAR_TOOLS, &frame, kButtons, 3, ""));
    frame.RecalcLayout();
    bar.SendMessage(TB_CHECKBUTTON, ID_BAR_FIRST, MAKELPARAM(TRUE, 0));
    CRect first, separator, second, client;
    bar.GetItemRect(0, &first);
    bar.GetItemRect(1, &separator);
    bar.GetItemRect(2, &second);
    bar.GetClientRect(&client);

    const COLORREF white = RGB(255, 255, 255);
    PixelCanvas picture(client.Width(), client.Height(), white);
    CDC& dc = *CDC::FromHandle(picture.dc());

    bar.DrawButtons(&dc, first); // the update region meets only the first button
    EXPECT_EQ(white, picture.at(separator.left + separator.Width() / 2, separator.top + 2));
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), picture.at(first.left, first.top + 3));
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), picture.at(first.left + 3, first.top));
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), picture.at(first.right - 1, first.bottom - 3));
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), picture.at(first.left + 3, first.bottom - 1));

    bar.DrawButtons(&dc, client);
    int x = separator.left + separator.Width() / 2;
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), picture.at(x, separator.top + 2)) << "groove through the middle";
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), picture.at(x + 1, separator.top + 2));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), picture.at(separator.left, separator.top + 2));
    EXPECT_EQ(white, picture.at(second.left, second.top + 3)) << "an unchecked button keeps its look";

    frame.DestroyWindow();
}

} // namespace
