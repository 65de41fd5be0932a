// The round-corner frame as a window: creation, caption and background, title buttons with
// hover, cursor and WM_SS_TITLEBUTTON, and the window class for dialog templates.
#include <gtest/gtest.h>
#include "Canvas.h"
#include "MessageBoxCatcher.h"
#include "StyleRecord.h"
#include "controls/roundcorner/QvRoundCorner.h"

namespace {
LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

class Parent {
public:
    Parent()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = "RoundCornerTestParent";
        RegisterClassA(&wc);
        m_hwnd = CreateWindowExA(0, wc.lpszClassName, "Parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, NULL, NULL,
                                 wc.hInstance, NULL);
    }
    ~Parent() { DestroyWindow(m_hwnd); }
    HWND hwnd() const { return m_hwnd; }
    CWnd* wnd() const { return CWnd::FromHandle(m_hwnd); }

    // The lParams of the WM_SS_TITLEBUTTON messages posted to window so far.
    static std::vector<LPARAM> TakeTitleButtons(HWND window)
    {
        std::vector<LPARAM> ids;
        MSG msg;
        while (PeekMessageA(&msg, window, WM_SS_TITLEBUTTON, WM_SS_TITLEBUTTON, PM_REMOVE)) {
            EXPECT_EQ(0u, msg.wParam);
            ids.push_back(msg.lParam);
        }
        return ids;
    }

private:
    HWND m_hwnd;
};

// Gives the tests a view of the buttons' hover flags and the tracking flag.
class TestFrame : public CQvRoundCorner {
public:
    bool Hover(size_t i) const { return m_buttons.at(i)->bHover != 0; }
    bool Tracking() const { return m_bTracking != 0; }
};

HBITMAP SolidBitmap(int width, int height, COLORREF colour)
{
    HDC screen = GetDC(NULL);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all = {0, 0, width, height};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(NULL, screen);
    return bitmap;
}

void CreateFrame(CQvRoundCorner& frame, Parent& parent, int width = 200, int height = 26)
{
    ASSERT_TRUE(frame.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), parent.wnd(), 0xFFFF));
}

void Click(CQvRoundCorner& frame, int x)
{
    frame.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 13));
}

void Move(CQvRoundCorner& frame, int x)
{
    frame.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, 13));
}

struct Bitmaps {
    HBITMAP narrow = SolidBitmap(16, 12, RGB(255, 0, 0));
    HBITMAP narrowHot = SolidBitmap(16, 12, RGB(0, 255, 0));
    HBITMAP wide = SolidBitmap(20, 12, RGB(0, 0, 255));
    ~Bitmaps()
    {
        DeleteObject(narrow);
        DeleteObject(narrowHot);
        DeleteObject(wide);
    }
};
}

TEST(QvRoundCorner, CreationAddsNotifyAndClipSiblings)
{
    Parent parent;
    CQvRoundCorner frame;
    CreateFrame(frame, parent);
    const LONG style = GetWindowLongA(frame.m_hWnd, GWL_STYLE);
    EXPECT_TRUE(style & SS_NOTIFY);
    EXPECT_TRUE(style & WS_CLIPSIBLINGS);
}

TEST(QvRoundCorner, ClicksPostTheButtonIdToTheTarget)
{
    // Buttons 16 and 20 pixels wide in a client area 200 wide: the first reacts to x = 175 ... 189,
    // the second to 154 ... 172; 173 and 174 lie between them.
    Parent parent;
    TestFrame frame;
    CreateFrame(frame, parent);
    Bitmaps bitmaps;
    frame.AddTitleButton(11, bitmaps.narrow, bitmaps.narrowHot, NULL);
    frame.AddTitleButton(22, bitmaps.wide, bitmaps.wide, NULL);
    struct Hit { int x; LPARAM id; } hits[] = {
        {189, 11}, {175, 11}, {174, 0}, {173, 0}, {172, 22}, {154, 22}, {153, 0}, {190, 0}, {10, 0},
    };
    for (const Hit& hit : hits) {
        Click(frame, hit.x);
        std::vector<LPARAM> posted = Parent::TakeTitleButtons(parent.hwnd());
        if (hit.id)
            EXPECT_EQ(std::vector<LPARAM>{hit.id}, posted) << "x = " << hit.x;
        else
            EXPECT_TRUE(posted.empty()) << "x = " << hit.x;
    }
}

TEST(QvRoundCorner, AnExplicitTargetGetsTheMessage)
{
    Parent parent, other;
    CQvRoundCorner frame;
    CreateFrame(frame, parent);
    Bitmaps bitmaps;
    frame.AddTitleButton(5, bitmaps.narrow, bitmaps.narrowHot, other.wnd());
    Click(frame, 180);
    EXPECT_EQ(std::vector<LPARAM>{5}, Parent::TakeTitleButtons(other.hwnd()));
    EXPECT_TRUE(Parent::TakeTitleButtons(parent.hwnd()).empty());
}

TEST(QvRoundCorner, TheParentStaysTheTargetAfterItsTemporaryObjectIsFreed)
{
    // The parent has no object of its own: the frame meets it as a temporary object, which
    // idle time frees; the next temporary object may take its memory.
    Parent parent, other;
    CQvRoundCorner frame;
    CreateFrame(frame, parent);
    Bitmaps bitmaps;
    frame.AddTitleButton(7, bitmaps.narrow, bitmaps.narrowHot, NULL);
    AfxDeleteTempMaps();
    CWnd* unrelated = CWnd::FromHandle(other.hwnd());
    ASSERT_NE(unrelated, nullptr);
    Click(frame, 180);
    EXPECT_EQ(std::vector<LPARAM>{7}, Parent::TakeTitleButtons(parent.hwnd()));
    EXPECT_TRUE(Parent::TakeTitleButtons(other.hwnd()).empty());
}

namespace {
// A frame 200 pixels wide with one button 16 pixels wide (x = 175 ... 189 reacts).
class OneButtonFrame : public ::testing::Test {
protected:
    void AddButton(UINT id)
    {
        CreateFrame(frame, parent);
        frame.AddTitleButton(id, bitmaps.narrow, bitmaps.narrowHot, NULL);
    }
    Parent parent;
    TestFrame frame;
    Bitmaps bitmaps;
};
}

TEST_F(OneButtonFrame, HoverSetsTheHandCursorAndIdZeroPostsNothing)
{
    AddButton(0);
    Move(frame, 180);
    EXPECT_TRUE(frame.Hover(0));
    EXPECT_TRUE(frame.Tracking());
    EXPECT_EQ(LoadCursor(NULL, IDC_HAND), GetCursor());
    Click(frame, 180);
    EXPECT_TRUE(Parent::TakeTitleButtons(parent.hwnd()).empty());
    Move(frame, 50);
    EXPECT_FALSE(frame.Hover(0));
    EXPECT_EQ(LoadCursor(NULL, IDC_ARROW), GetCursor());
}

TEST_F(OneButtonFrame, LeavingClearsHoverAndTracking)
{
    AddButton(1);
    Move(frame, 180);
    ASSERT_TRUE(frame.Hover(0));
    EXPECT_EQ(0, frame.SendMessage(WM_MOUSELEAVE, 0, 0));
    EXPECT_FALSE(frame.Hover(0));
    EXPECT_FALSE(frame.Tracking());
}

TEST(QvRoundCorner, WithoutButtonsTheCursorIsTheArrowAndClicksPostNothing)
{
    Parent parent;
    CQvRoundCorner frame;
    CreateFrame(frame, parent);
    for (int x : {5, 100, 185, 199}) {
        SetCursor(LoadCursor(NULL, IDC_HAND));
        Move(frame, x);
        EXPECT_EQ(LoadCursor(NULL, IDC_ARROW), GetCursor()) << x;
        Click(frame, x);
    }
    EXPECT_TRUE(Parent::TakeTitleButtons(parent.hwnd()).empty());
}

TEST(QvRoundCorner, EraseBackgroundPaintsStyleAndCaption)
{
    Parent parent;
    CQvRoundCorner frame;
    CreateFrame(frame, parent, 200, 26);
    frame.SetAttributes("color:(#FFC8D7F2,#FFC8D7F2,1);radius:8");
    frame.SetWindowText("Zahlungen");
    Canvas canvas(200, 26);
    frame.SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc(), 0);
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(0, 0));
    EXPECT_EQ(RGB(0xC8, 0xD7, 0xF2), canvas.At(190, 3));
    // Caption pixels in 0x925036 only inside the layout rectangle from (10, 6).
    const COLORREF caption = RGB(0x36, 0x50, 0x92);
    int inside = 0, outside = 0;
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 200; ++x)
            (x >= 10 && y >= 6 ? inside : outside) += Near(canvas.At(x, y), caption, 24);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(0, outside);
}

TEST(QvRoundCorner, EraseWithoutDeviceContextAndUiStateAnswerZero)
{
    Parent parent;
    CQvRoundCorner frame;
    CreateFrame(frame, parent);
    EXPECT_EQ(0, frame.SendMessage(WM_ERASEBKGND, 0, 0));
    EXPECT_EQ(0, frame.SendMessage(WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0));
}

TEST(QvRoundCorner, SetAttributesAccumulates)
{
    CQvRoundCorner frame;
    frame.SetAttributes("radius:4");
    frame.SetAttributes("border:2px red");
    EXPECT_EQ(4, frame.GetStyle()->m_nRadiusBottomRight);
    EXPECT_EQ(2, frame.GetStyle()->m_borders[CRoundCornerStyle::eHighlightLeft].nWidth);
    EXPECT_EQ(0xFFFF0000u, frame.GetStyle()->m_borders[CRoundCornerStyle::eNormalTop].clr);
}

TEST(QvRoundCorner, SetAttributesWithAnUmlautPathShowsTheMessageBox)
{
    MessageBoxCatcher boxes;
    CQvRoundCorner frame;
    frame.SetAttributes("radius:2;imgSrc:'C:\\B\xE4r.png'");
    EXPECT_EQ(2, frame.GetStyle()->m_nRadiusTopLeft);
    EXPECT_TRUE(frame.GetStyle()->m_strImageSource.IsEmpty());
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("expecting ''''', found '0xE4' in the string'radius:2;imgSrc:'C:\\B\xE4r.png''", boxes.Last().text);
}

TEST(QvRoundCorner, FrameObjectsCountTheirStyleRecords)
{
    const int before = CRoundCornerStyle::GetInstanceCount();
    {
        CQvRoundCorner a, b;
        EXPECT_EQ(before + 2, CRoundCornerStyle::GetInstanceCount());
    }
    EXPECT_EQ(before, CRoundCornerStyle::GetInstanceCount());
}

TEST(QvRoundCorner, WindowClassForDialogTemplates)
{
    MessageBoxCatcher boxes;
    HINSTANCE module = GetModuleHandleA(NULL);
    CQvRoundCorner::RegisterRoundCornerClass(module);
    CQvRoundCorner::RegisterRoundCornerClass(module);  // already there: nothing happens
    WNDCLASSA wc = {};
    ASSERT_TRUE(GetClassInfoA(module, "QvRoundCorner", &wc));
    EXPECT_EQ((UINT)CS_OWNDC, wc.style);
    EXPECT_EQ((HBRUSH)(COLOR_MENU + 1), wc.hbrBackground);
    EXPECT_EQ(nullptr, wc.hCursor);
    EXPECT_EQ(nullptr, wc.hIcon);
    EXPECT_EQ(0u, boxes.Count());
    Parent parent;
    HWND child = CreateWindowExA(0, "QvRoundCorner", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, parent.hwnd(), NULL,
                                 module, NULL);
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(child));  // no frame object behind it
    DestroyWindow(child);
}

namespace {
class PaintingFrame : public TestFrame {
public:
    using CQvRoundCorner::PaintTitleButtons;
};

HBITMAP MagentaFramedBitmap(int width, int height, COLORREF inner)
{
    HBITMAP bitmap = SolidBitmap(width, height, RGB(255, 0, 255));
    HDC dc = CreateCompatibleDC(NULL);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(inner);
    RECT centre = {2, 2, width - 2, height - 2};
    FillRect(dc, &centre, brush);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    return bitmap;
}
}

TEST(QvRoundCorner, TitleButtonsArePaintedFromTheRightWithMagentaTransparent)
{
    Parent parent;
    PaintingFrame frame;
    CreateFrame(frame, parent, 200, 26);
    HBITMAP first = MagentaFramedBitmap(16, 12, RGB(255, 0, 0));
    HBITMAP firstHot = MagentaFramedBitmap(16, 12, RGB(0, 255, 0));
    HBITMAP second = MagentaFramedBitmap(20, 12, RGB(0, 0, 255));
    frame.AddTitleButton(1, first, firstHot, NULL);
    frame.AddTitleButton(2, second, second, NULL);

    const COLORREF back = RGB(10, 20, 30);
    Canvas normal(200, 26, back);
    frame.PaintTitleButtons(normal.dc());
    // First button at x = 173 ... 188, second at 152 ... 171; y = (26 - 12) / 2 = 7 ... 18.
    EXPECT_EQ(RGB(255, 0, 0), normal.At(175, 9));
    EXPECT_EQ(RGB(255, 0, 0), normal.At(186, 16));
    EXPECT_EQ(back, normal.At(173, 7));   // magenta border of the bitmap: transparent
    EXPECT_EQ(back, normal.At(189, 12));
    EXPECT_EQ(RGB(0, 0, 255), normal.At(154, 9));
    EXPECT_EQ(RGB(0, 0, 255), normal.At(169, 16));
    EXPECT_EQ(back, normal.At(172, 12));
    EXPECT_EQ(back, normal.At(180, 6));
    EXPECT_EQ(0, normal.CountOf(RGB(255, 0, 255)));

    Move(frame, 180);
    Canvas hot(200, 26, back);
    frame.PaintTitleButtons(hot.dc());
    EXPECT_EQ(RGB(0, 255, 0), hot.At(175, 9));
    EXPECT_EQ(RGB(0, 0, 255), hot.At(154, 9));

    DeleteObject(first);
    DeleteObject(firstHot);
    DeleteObject(second);
}

TEST_F(OneButtonFrame, OnlyAChangedHoverRepaintsTheFrame)
{
    AddButton(3);
    RECT update;
    struct Step { int x; bool repaint; } steps[] = {
        {50, false}, {180, true}, {181, false}, {189, false}, {190, true}, {10, false},
    };
    for (const Step& step : steps) {
        ValidateRect(frame.m_hWnd, NULL);
        Move(frame, step.x);
        EXPECT_EQ(step.repaint, GetUpdateRect(frame.m_hWnd, &update, FALSE) != FALSE) << "x = " << step.x;
    }
    Move(frame, 180);
    ValidateRect(frame.m_hWnd, NULL);
    frame.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(GetUpdateRect(frame.m_hWnd, &update, FALSE));
    ValidateRect(frame.m_hWnd, NULL);
    frame.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(GetUpdateRect(frame.m_hWnd, &update, FALSE));
}
