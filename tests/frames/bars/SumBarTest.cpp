// The bars in a frame window: layout at two sizes, the sum bar's fields, caption and German
// totals, its separator lines, and the status bar's extra height.
#include "BarsHost.h"
#include "frames/bars/QvStatusBar.h"
#include "frames/bars/QvToolBar.h"
#include "frames/bars/SummenBar.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/buttons/BmpTextButton.h"
#include "BarsTestResources.h"

namespace {

const UINT kStatusId = AFX_IDW_CONTROLBAR_FIRST + 2;

class CTestSumBar : public CSummenBar {
public:
    using CSummenBar::DrawSeparators;
    int BarHeight() const { return m_nBarHeight; }
};

class CBarFrame : public CFrameWnd {
public:
    CQvToolBar m_tools;
    CQvStatusBar m_status;
    CTestSumBar m_sums;
    CWnd m_pane;

    ::testing::AssertionResult Build()
    {
        static const UINT buttons[] = {ID_BAR_FIRST, ID_SEPARATOR, ID_BAR_SECOND};
        static const UINT indicators[] = {ID_SEPARATOR};
        if (!Create(NULL, "Summen", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)))
            return ::testing::AssertionFailure() << "frame";
        if (!m_tools.DoCreateToolbar(IDB_BAR_TOOLS, this, buttons, 3, ""))
            return ::testing::AssertionFailure() << "tool bar";
        if (!m_status.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kStatusId) ||
            !m_status.SetIndicators(indicators, 1))
            return ::testing::AssertionFailure() << "status bar";
        if (!m_sums.Create(this)) return ::testing::AssertionFailure() << "sum bar";
        if (!m_pane.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST))
            return ::testing::AssertionFailure() << "pane";
        return ::testing::AssertionSuccess();
    }
};

CString TextOf(const CWnd* pWnd)
{
    CString text;
    pWnd->GetWindowText(text);
    return text;
}

double ValueOf(CSummenBar& bar, short nID)
{
    double value = -1;
    bar.GetField(nID)->GetValue(&value, 0);
    return value;
}

TEST(BarsInAFrame, ToolStatusAndSumBarAtTwoSizes)
{
    CBarFrame frame;
    ASSERT_TRUE(frame.Build());
    int statusPlain = frame.m_status.CalcFixedLayout(TRUE, TRUE).cy;
    frame.m_status.IncHeight(6);
    EXPECT_EQ(statusPlain + 6, frame.m_status.CalcFixedLayout(TRUE, TRUE).cy);
    frame.m_sums.IncHeight(30);
    const SIZE sizes[] = {{500, 300}, {720, 420}};
    for (const SIZE& size : sizes) {
        frame.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        frame.RecalcLayout();
        CRect client;
        frame.GetClientRect(&client);
        int tools = frame.m_tools.CalcFixedLayout(TRUE, TRUE).cy;
        int status = statusPlain + 6;
        int sums = frame.m_sums.CalcFixedLayout(TRUE, TRUE).cy;
        EXPECT_EQ(statusPlain + 30, sums) << "the same font, 30 pixels more";
        EXPECT_EQ(CRect(0, 0, client.right, tools), RectInParent(frame.m_tools)) << size.cx;
        EXPECT_EQ(CRect(0, client.bottom - status, client.right, client.bottom), RectInParent(frame.m_status))
            << size.cx;
        EXPECT_EQ(CRect(0, client.bottom - status - sums, client.right, client.bottom - status),
                  RectInParent(frame.m_sums))
            << size.cx;
        EXPECT_EQ(CRect(0, tools, client.right, client.bottom - status - sums), RectInParent(frame.m_pane))
            << size.cx;
    }
    frame.DestroyWindow();
}

TEST(SumBar, CreatedAtTheBottomWithSymbolCaptionAndTotal)
{
    CBarFrame frame;
    ASSERT_TRUE(frame.Build());
    CSummenBar& bar = frame.m_sums;
    EXPECT_EQ(AFX_IDW_STATUS_BAR, bar.GetDlgCtrlID());
    EXPECT_EQ((DWORD)CBRS_ALIGN_BOTTOM, bar.GetBarStyle());
    EXPECT_EQ((DWORD)(WS_CHILD | WS_VISIBLE), bar.GetStyle() & 0xFFFF0000);
    ASSERT_NE(nullptr, bar.GetSumButton());
    EXPECT_EQ(0x5000000Bu, bar.GetSumButton()->GetStyle() & 0x5000000Bu);
    ASSERT_NE(nullptr, bar.GetSumButton()->GetBitmap());
    EXPECT_NE((HGDIOBJ)NULL, bar.GetSumButton()->GetBitmap()->GetSafeHandle()) << "the sum symbol BMP_SUM";
    EXPECT_EQ(16, bar.GetSumButton()->GetBitmapInfo()->bmWidth);
    EXPECT_FALSE(bar.GetCaptionStatic()->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(bar.GetTotalStatic()->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(bar.GetTotalStatic()->GetStyle() & SS_RIGHT);

    bar.vSetStaticText("Summe der Auswahl:");
    EXPECT_STREQ("Summe der Auswahl:", TextOf(bar.GetCaptionStatic()));
    EXPECT_TRUE(bar.GetCaptionStatic()->GetStyle() & WS_VISIBLE);
    HFONT hBarFont = (HFONT)bar.SendMessage(WM_GETFONT);
    EXPECT_EQ(hBarFont != NULL ? hBarFont : (HFONT)::GetStockObject(DEFAULT_GUI_FONT),
              (HFONT)bar.GetCaptionStatic()->SendMessage(WM_GETFONT))
        << "the bar's font";
    frame.DestroyWindow();
}

TEST(SumBar, TotalsInGermanWithTwoDecimals)
{
    CBarFrame frame;
    ASSERT_TRUE(frame.Build());
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0,00"},
        {7.5, "7,50"},
        {1234.5, "1.234,50"},
        {-1234567.891, "-1.234.567,89"},
        {999.999, "1.000,00"},
        {-12.3, "-12,30"},
    };
    for (const Case& c : cases) {
        frame.m_sums.vSetDoubleValue(c.value);
        EXPECT_STREQ(c.text, TextOf(frame.m_sums.GetTotalStatic())) << c.value;
    }
    EXPECT_TRUE(frame.m_sums.GetTotalStatic()->GetStyle() & WS_VISIBLE);
    frame.DestroyWindow();
}

TEST(SumBar, FieldsAreNumberEditsPlacedByTheCaller)
{
    CBarFrame frame;
    ASSERT_TRUE(frame.Build());
    CTestSumBar& bar = frame.m_sums;
    ASSERT_EQ(1, bar.bNewField(1));
    ASSERT_EQ(1, bar.bNewField(5));
    CWnd* pEdit = bar.GetDlgItem(2);
    ASSERT_NE(nullptr, pEdit) << "control id nID + 1";
    EXPECT_EQ(bar.GetField(1)->m_hWnd, pEdit->m_hWnd);
    // Child, read-only, right-aligned; the edit draws its own border in place of WS_BORDER.
    EXPECT_EQ((DWORD)(WS_CHILD | ES_READONLY | ES_RIGHT), pEdit->GetStyle() & (WS_CHILD | ES_READONLY | ES_RIGHT));
    EXPECT_FALSE(pEdit->GetStyle() & WS_VISIBLE) << "hidden until placed";

    struct Placement {
        short left, right;
        BOOL visible;
    };
    const Placement placements[] = {{100, 180, TRUE}, {0, 0, FALSE}, {0, 50, TRUE}, {240, 300, TRUE}};
    for (const Placement& p : placements) {
        bar.vSetPos(1, p.left, p.right);
        EXPECT_EQ(p.visible, (bar.GetField(1)->GetStyle() & WS_VISIBLE) != 0) << p.left << "," << p.right;
        if (p.visible) {
            EXPECT_EQ(CRect(p.left, 3, p.right, bar.BarHeight() + 4), RectInParent(*bar.GetField(1)));
        }
    }
    EXPECT_EQ(bar.CalcFixedLayout(TRUE, TRUE).cy, bar.BarHeight()) << "taken at the first placement";
    bar.IncHeight(20);
    bar.vSetPos(1, 10, 20);
    EXPECT_EQ(CRect(10, 3, 20, bar.BarHeight() + 4), RectInParent(*bar.GetField(1)));
    EXPECT_EQ(bar.CalcFixedLayout(TRUE, TRUE).cy - 20, bar.BarHeight()) << "and kept";

    bar.vDeleteField(5);
    EXPECT_EQ(nullptr, bar.GetField(5));
    EXPECT_EQ((HWND)NULL, ::GetDlgItem(bar.m_hWnd, 6));
    frame.DestroyWindow();
}

TEST(SumBar, ValuesSetAddedAndSubtracted)
{
    CBarFrame frame;
    ASSERT_TRUE(frame.Build());
    CSummenBar& bar = frame.m_sums;
    ASSERT_EQ(1, bar.bNewField(3));
    struct Step {
        char op;
        short id;
        double arg;
        double expected;
    };
    const Step steps[] = {
        {'=', 3, 1234.5, 1234.5}, {'+', 3, 0.25, 1234.75}, {'-', 3, 2000.0, -765.25},
        {'+', 9, 5.0, -765.25},   {'=', 9, 1.0, -765.25},  {'-', 9, 1.0, -765.25},
    };
    for (const Step& s : steps) {
        if (s.op == '=') bar.vSetValue(s.id, s.arg);
        else if (s.op == '+') bar.vAdd(s.id, s.arg);
        else bar.vSubtract(s.id, s.arg);
        EXPECT_DOUBLE_EQ(s.expected, ValueOf(bar, 3)) << s.op << s.id << " " << s.arg;
    }
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, "Arial"));
    bar.vSetFont(&font);
    EXPECT_EQ((HFONT)font.m_hObject, (HFONT)bar.GetField(3)->SendMessage(WM_GETFONT));
    bar.vSetFont(NULL);
    EXPECT_EQ((HFONT)font.m_hObject, (HFONT)bar.GetField(3)->SendMessage(WM_GETFONT));
    frame.DestroyWindow();
}

TEST(SumBar, SecondRowBelowTheFieldsAfterASize)
{
    CBarFrame frame;
    ASSERT_TRUE(frame.Build());
    CTestSumBar& bar = frame.m_sums;
    ASSERT_EQ(1, bar.bNewField(1));
    bar.vSetPos(1, 50, 120);
    bar.IncHeight(40);
    frame.RecalcLayout();
    CRect rc;
    bar.GetClientRect(&rc);
    int h = bar.BarHeight();
    EXPECT_EQ(CRect(rc.right - h - 2 - 80, h + 6, rc.right - h - 2, rc.bottom), RectInParent(*bar.GetTotalStatic()));
    EXPECT_EQ(CRect(2, h + 6, rc.right - h - 2 - 80, rc.bottom), RectInParent(*bar.GetCaptionStatic()));
    EXPECT_EQ(CPoint(7, 4), RectInParent(*bar.GetSumButton()).TopLeft());
    CRect rcButton = RectInParent(*bar.GetSumButton());
    EXPECT_FALSE(rcButton.IsRectEmpty()) << "sized to the symbol " << rcButton.right << "," << rcButton.bottom;
    frame.DestroyWindow();
}

TEST(SumBar, SeparatorLinesOnlyOnABarHigherThan32)
{
    CBarFrame frame;
    ASSERT_TRUE(frame.Build());
    CTestSumBar& bar = frame.m_sums;
    ASSERT_EQ(1, bar.bNewField(1));
    bar.vSetPos(1, 10, 20);
    int h = bar.BarHeight();
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    for (int height : {32, 33, 60}) {
        PixelCanvas picture(100, 80, RGB(255, 255, 255));
        bar.DrawSeparators(CDC::FromHandle(picture.dc()), CRect(0, 0, 100, height));
        bool lines = height > 32;
        int y = height - h - 5;
        if (lines) {
            EXPECT_EQ(shadow, picture.at(50, y)) << height;
            EXPECT_EQ(highlight, picture.at(99, y + 1)) << height;
            EXPECT_EQ(RGB(255, 255, 255), picture.at(50, y + 2)) << height;
        } else {
            for (int row = 0; row < 80; ++row)
                ASSERT_EQ(RGB(255, 255, 255), picture.at(50, row)) << "no line at " << row;
        }
    }
    frame.DestroyWindow();
}

} // namespace
