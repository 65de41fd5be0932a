// The bitmap text button: its style language, bitmap cells, colours, check state, focus
// hand-back, animation, sizing and tips.
#include <gtest/gtest.h>
#include "ButtonsHost.h"
#include "PixelCanvas.h"
#include "controls/buttons/BmpTextButton.h"
#include "controls/tips/TipWnd.h"

namespace {
// Control id of the default placed button. Tests that place several buttons pass their own ids, so
// each child of the parent has a distinct id.
const UINT kBmpButtonId = 730;
// Pure colours the pixel checks compare against. Every canvas starts filled with RGB(1, 1, 1), so
// an untouched pixel can never match one of them.
const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
// Every placed button starts from this style. The style-string cases compare against its
// WS_TABSTOP, so a case that expects the tab stop gone shows that the text removed it.
const DWORD kBaseStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;

// Each test gets a new recording parent and a registered window class. Place creates children by
// class name, so SetUp must finish before any Place call.
class BmpFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.CreateParent();
        // Registration is asserted to return 1. Place creates by class name and looks the object
        // up as a permanent one, so a failure here would make every Place return null.
        ASSERT_EQ(1, CBmpTextButton::RegisterBmpBttnClass(NULL));
    }
    void TearDown() override
    {
        // Common styles and colours are set through static calls and tied to a parent window
        // pointer. They are cleared here so the next test, with a new parent, starts without them.
        CBmpTextButton::SetCommonStyles(NULL, NULL);
        CBmpTextButton::SetCommonColors(NULL, 0, NULL);
        // The IsWindow check keeps TearDown from destroying the parent a second time.
        if (::IsWindow(parent.m_hWnd))
            parent.DestroyWindow();
    }
    // A button of the window class, as a dialog template places it.
    CBmpTextButton* Place(const char* text, DWORD style = kBaseStyle, UINT id = kBmpButtonId, int x = 10)
    {
        // Buttons are 120 x 30 at y 10. Tests that need several pass x as 10, 140 or 260 so they
        // sit side by side without overlapping.
        HWND hwnd = ::CreateWindowExA(0, "QorBmpBttn", text, style, x, 10, 120, 30, parent.m_hWnd, (HMENU)(UINT_PTR)id,
                                      AfxGetInstanceHandle(), NULL);
        // FromHandlePermanent finds only an object attached during creation. A null result is
        // returned as is, and callers assert on it.
        CBmpTextButton* button = static_cast<CBmpTextButton*>(CWnd::FromHandlePermanent(hwnd));
        if (button != nullptr)
            button->UpdateWindow();  // the first paint reads the text
        return button;
    }
    std::string Text(HWND hwnd)
    {
        // The 128-byte buffer holds every caption used here. GetWindowTextA would cut a longer
        // one.
        char text[128] = {};
        ::GetWindowTextA(hwnd, text, sizeof text);
        return text;
    }
    RecordingParent parent;
};
}

TEST_F(BmpFixture, StyleStringsOfTheWindowText)
{
    // Each case pairs a window text with what the button should make of it: the caption left in
    // the window, the style bits, four flags as 0 or 1, and the bitmap width, where 0 means no
    // bitmap was loaded.
    struct Case {
        const char* text;
        const char* caption;
        DWORD styleBits;      // of 0x0000FF00 and WS_TABSTOP
        int edge, flat, shape, useTheme, bitmapWidth;
    } cases[] = {
        {"Hilfe|(+rD-RE+S-F)STRIP1", "Hilfe", 0x8700 | WS_TABSTOP, 0, 0, 1, 1, 24},
        {"|(+rD-E--F+S)STRIP1", "", 0x8700, 0, 0, 0, 1, 24},
        {"+ Filter einblenden|(-F-T+L)", "+ Filter einblenden", 0x8000 | WS_TABSTOP, 1, 1, 0, 0, 0},
        {"Filter|(+LT)", "Filter", WS_TABSTOP, 1, 1, 0, 1, 0},
        {"|STRIP4", "", WS_TABSTOP, 1, 0, 0, 1, 12},
        {"Nur Text", "Nur Text", WS_TABSTOP, 1, 0, 0, 1, 0},
        {"|(+D)", "", 0x0200 | WS_TABSTOP, 1, 0, 0, 1, 0},
    };
    // Each button is destroyed at the end of its case, so the next case can be placed at the same
    // id and position.
    for (const Case& c : cases) {
        CBmpTextButton* button = Place(c.text);
        ASSERT_NE(nullptr, button) << c.text;
        // Only the part before the bar stays as the window text; the group and the bitmap name are
        // consumed. A leading "+ " before the bar is kept in the caption.
        EXPECT_EQ(c.caption, Text(button->m_hWnd)) << c.text;
        DWORD style = button->GetStyle();
        // Only the 0xFF00 byte and the tab stop are compared, so other style bits the button sets
        // do not affect the cases.
        EXPECT_EQ(c.styleBits, style & (0xFF00 | WS_TABSTOP)) << c.text;
        EXPECT_EQ(c.edge, button->HasEdge()) << c.text;
        EXPECT_EQ(c.flat, button->IsFlat()) << c.text;
        EXPECT_EQ(c.shape, button->IsShaped()) << c.text;
        EXPECT_EQ(c.useTheme, button->GetUseTheme()) << c.text;
        // GetBitmapInfo is dereferenced for every case, including those without a bitmap, so it
        // must return an object that reports width 0 in that case.
        EXPECT_EQ(c.bitmapWidth, (int)button->GetBitmapInfo()->bmWidth) << c.text;
        ::DestroyWindow(button->m_hWnd);
    }
}

TEST_F(BmpFixture, ArrowsFocusOutlineAndCommonStyles)
{
    CBmpTextButton* button = Place("Weiter|(>>-_F)");
    // right starts at 0, so the expected 2 shows that GetArrowCounts wrote through the pointer.
    // The return value carries the other count.
    int right = 0;
    EXPECT_EQ(0, button->GetArrowCounts(&right));
    EXPECT_EQ(2, right);
    EXPECT_TRUE(button->IsShaped());
    EXPECT_TRUE(button->IsOutlineFocus());
    // Setting the text again reparses the group, giving -1 for both counts. The literal is split
    // so that \xFC does not take the following c as another hex digit.
    button->SetWindowText("Zur\xFC" "ck|(<~)");
    EXPECT_EQ(-1, button->GetArrowCounts(&right));
    EXPECT_EQ(-1, right);

    // Common styles come first; the button's own group wins.
    CBmpTextButton::SetCommonStyles("(+L-T)", NULL);
    // The common group "(+L-T)" is applied first and the own group "(+T)" after it. Expected: flat
    // from the common part, theme from the button's own part.
    button->SetWindowText("Gemeinsam|(+T)");
    EXPECT_TRUE(button->IsFlat());
    EXPECT_TRUE(button->GetUseTheme());
    // Common styles for another dialog do not apply.
    RecordingParent other;
    other.CreateParent();
    // These common styles are tied to other, not to the button's parent, so "(-E)" is ignored and
    // the edge stays.
    CBmpTextButton::SetCommonStyles("(-E)", &other);
    button->SetWindowText("Fremd|(+L)");
    EXPECT_TRUE(button->HasEdge());
    // other is destroyed here because TearDown destroys only the fixture's parent.
    other.DestroyWindow();
}

TEST_F(BmpFixture, TextWithoutBarKeepsTheBitmap)
{
    // The test first asserts that the 24-wide picture loaded.
    CBmpTextButton* button = Place("|STRIP1");
    ASSERT_EQ(24, button->GetBitmapInfo()->bmWidth);
    // Text without a bar changes only the caption and leaves the bitmap in place.
    button->SetWindowText("Beschriftung");
    EXPECT_EQ(24, button->GetBitmapInfo()->bmWidth);
    EXPECT_EQ("Beschriftung", Text(button->m_hWnd));
    // A bar followed by an unknown name drops the bitmap to width 0 rather than keeping the old
    // one.
    button->SetWindowText("|GIBTESNICHT");
    EXPECT_EQ(0, button->GetBitmapInfo()->bmWidth);
}

TEST_F(BmpFixture, SharedBitmapByControlId)
{
    CBmpTextButton* first = Place("|(+S)STRIP1", kBaseStyle, 731, 10);
    // "#731" names the first control's id instead of a bitmap. The first button is placed earlier,
    // so it already holds the picture when the second is created.
    CBmpTextButton* second = Place("Zweiter|(+S)#731", kBaseStyle, 732, 140);
    ASSERT_NE(nullptr, second);
    // Sharing means the same CBitmap object, and the 24 width carries over.
    EXPECT_EQ(first->GetBitmap(), second->GetBitmap());
    EXPECT_EQ(24, second->GetBitmapInfo()->bmWidth);
    // The first going away leaves the second its picture.
    ::DestroyWindow(first->m_hWnd);
    // After the loader is destroyed the shared object still has a GDI handle, so the picture does
    // not end with the button that loaded it.
    EXPECT_NE(nullptr, second->GetBitmap()->GetSafeHandle());
    // A name of its own no longer touches a shared picture.
    CBmpTextButton* third = Place("|(+S)#732", kBaseStyle, 733, 260);
    // third takes second's picture through "#732". Loading "STRIP4" under its own name must give
    // third a new object and leave second still 24 wide.
    third->SetWindowText("|(+S)STRIP4");
    EXPECT_EQ(24, second->GetBitmapInfo()->bmWidth);
    EXPECT_NE(second->GetBitmap(), third->GetBitmap());
}

TEST_F(BmpFixture, CellsByColumnRowAndState)
{
    CBmpTextButton* button = Place("|(-E)STRIP4");
    // With no own colours, the background falls back to COLOR_BTNFACE, which the corner check at
    // (3, 3) relies on.
    button->SetColors(nullptr, 0);
    // Each draw gets a new canvas, so pixels from one state cannot satisfy the check of another.
    // The canvas is returned in a unique_ptr so the lambda's result owns it.
    auto draw = [&](UINT state) {
        auto canvas = std::make_unique<PixelCanvas>(120, 30, RGB(1, 1, 1));
        DrawButton(*button, canvas->dc(), {ODA_DRAWENTIRE, state});
        return canvas;
    };
    // The centre (60, 15) of the 120 x 30 client shows the normal, selected and disabled cells:
    // red, green, blue.
    EXPECT_EQ(kRed, draw(0)->at(60, 15));
    EXPECT_EQ(kGreen, draw(ODS_SELECTED)->at(60, 15));
    EXPECT_EQ(kBlue, draw(ODS_DISABLED)->at(60, 15));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), draw(0)->at(3, 3));  // a filled background without frame

    button->SetWindowText("|(-E+S)STRIP1");
    EXPECT_EQ(kRed, draw(0)->at(55, 15));
    // The column and the column count together choose the cell. With two columns and column 1 the
    // centre shows green.
    button->SetBitmapColumn(1);
    button->SetBitmapColumns(2);
    EXPECT_EQ(kGreen, draw(0)->at(60, 15));
}

TEST_F(BmpFixture, DisabledImageFromTheMaskAndEmbossedText)
{
    CBmpTextButton* button = Place("|(-E+S+D)STRIP1");
    unsigned long colours[6] = {RGB(200, 200, 200), RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),
                                RGB(90, 0, 90), (unsigned long)-1};
    // Six entries fill the button's whole table. The expectations read index 0 as the background
    // and index 4 as the disabled colour.
    button->SetColors(colours, 6);
    PixelCanvas canvas(120, 30, RGB(1, 1, 1));
    DrawButton(*button, canvas.dc(), {ODA_DRAWENTIRE, ODS_DISABLED});
    EXPECT_EQ(RGB(90, 0, 90), canvas.at(55, 15));   // the shape in the disabled colour
    EXPECT_EQ(RGB(200, 200, 200), canvas.at(60, 15)); // the transparent frame on the background
    // No red pixel at all shows that the cell's own colours were not drawn in the disabled state.
    EXPECT_EQ(0, canvas.Count(kRed));

    // Changing "+D" to "+rD" changes the expected look: the shape in entry 2 (100 grey) and some
    // pixels in entry 1 (white).
    button->SetWindowText("|(-E+S+rD)STRIP1");
    PixelCanvas embossed(120, 30, RGB(1, 1, 1));
    DrawButton(*button, embossed.dc(), {ODA_DRAWENTIRE, ODS_DISABLED});
    EXPECT_EQ(RGB(100, 100, 100), embossed.at(55, 15));
    EXPECT_GT(embossed.Count(RGB(255, 255, 255)), 0);
}

TEST_F(BmpFixture, ColourFallbacks)
{
    // Colour lookup order as checked below: the button's own list, then common colours for its own
    // parent, then the system colour passed in.
    CBmpTextButton* button = Place("Farbe");
    unsigned long face[1] = {RGB(10, 20, 30)};
    // A one-entry list still sets the background, which is entry 0.
    button->SetColors(face, 1);
    EXPECT_EQ(RGB(10, 20, 30), button->Colour(CBmpTextButton::eColEnabledBack, COLOR_BTNFACE));
    button->SetColors(nullptr, 0);
    RecordingParent other;
    other.CreateParent();
    unsigned long common[6] = {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12), RGB(13, 14, 15),
                               RGB(16, 17, 18)};
    CBmpTextButton::SetCommonColors(common, 6, &other);
    // Common colours tied to another parent are ignored, so the system colour comes back.
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), button->Colour(CBmpTextButton::eColEnabledBack, COLOR_BTNFACE));
    // With three common entries, eColShadow reads entry 2 (7, 8, 9) and the background reads entry
    // 0. eColText lies past the count and falls back to COLOR_BTNTEXT.
    CBmpTextButton::SetCommonColors(common, 3, &parent);
    EXPECT_EQ(RGB(7, 8, 9), button->Colour(CBmpTextButton::eColShadow, COLOR_BTNSHADOW));
    EXPECT_EQ(RGB(1, 2, 3), button->Colour(CBmpTextButton::eColEnabledBack, COLOR_BTNFACE));
    EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), button->Colour(CBmpTextButton::eColText, COLOR_BTNTEXT));
    other.DestroyWindow();

    // Disabled text in the background colour 0x808080 is drawn in 0xC0C0C0.
    unsigned long grey[6] = {RGB(128, 128, 128), (unsigned long)-1, (unsigned long)-1, (unsigned long)-1,
                             RGB(128, 128, 128), (unsigned long)-1};
    button->SetColors(grey, 6);
    PixelCanvas canvas(120, 30, RGB(1, 1, 1));
    DrawButton(*button, canvas.dc(), {ODA_DRAWENTIRE, ODS_DISABLED});
    // Requiring more than five such pixels rules out a stray single match.
    EXPECT_GT(canvas.Count(RGB(192, 192, 192)), 5);
}

TEST_F(BmpFixture, ToggleButtonChecksItselfAndShowsTheCheckedColumn)
{
    CBmpTextButton* plain = Place("Normal", kBaseStyle, 741, 10);
    // Without the 0x2000 style bit, BM_SETCHECK has no effect and BM_GETCHECK stays 0.
    plain->SendMessage(BM_SETCHECK, 1);
    EXPECT_EQ(0, plain->SendMessage(BM_GETCHECK));

    CBmpTextButton* toggle = Place("|(-E)TOGGLE4", kBaseStyle | 0x2000, 742, 140);
    // With 0x2000, a click, a space key-up and a down-arrow key-up each flip the check: 1, then 0,
    // then 1.
    toggle->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    toggle->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(1, toggle->SendMessage(BM_GETCHECK));
    toggle->SendMessage(WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(0, toggle->SendMessage(BM_GETCHECK));
    toggle->SendMessage(WM_KEYUP, VK_DOWN, 0);
    EXPECT_EQ(1, toggle->SendMessage(BM_GETCHECK));
    PixelCanvas canvas(120, 30, RGB(1, 1, 1));
    DrawButton(*toggle, canvas.dc(), {});
    EXPECT_EQ(2, toggle->GetBitmapColumns());  // one-column strip drawn as two columns
    EXPECT_EQ(kGreen, canvas.at(60, 15));      // the checked column
}

TEST_F(BmpFixture, FocusGoesBackWithTwoMinusSigns)
{
    CButton edit;
    ASSERT_TRUE(edit.Create("Vorher", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 100, 90, 120), &parent, 750));
    CBmpTextButton* keeps = Place("Bleibt|(-F)", kBaseStyle, 751, 10);
    CBmpTextButton* returns = Place("Zur\xFC" "ck|(--F)", kBaseStyle, 752, 140);
    // "--F" removes the tab stop as well.
    EXPECT_FALSE(returns->GetStyle() & WS_TABSTOP);
    for (CBmpTextButton* button : {keeps, returns}) {
        edit.SetFocus();
        button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        button->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    }
    // The last click in the loop was on returns, which handed the focus back to edit.
    EXPECT_EQ(edit.m_hWnd, ::GetFocus());
    edit.SetFocus();
    keeps->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    keeps->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    // A "-F" button clicked from edit takes the focus and keeps it.
    EXPECT_EQ(keeps->m_hWnd, ::GetFocus());
}

TEST_F(BmpFixture, AnimationStepsThroughColumns)
{
    CBmpTextButton* button = Place("|(+S)STRIP1");
    button->SetBitmapColumns(3);
    // Traced from column 0: the start call shows column 1, the first step moves to 2, and the next
    // step returns 0 and stays at 2 instead of wrapping.
    EXPECT_EQ(1, button->Animate(0, 3, 0, 2));
    EXPECT_EQ(1, button->GetCurrBitmapColumn());
    EXPECT_EQ(1, button->DoAnimationStep());
    EXPECT_EQ(2, button->GetCurrBitmapColumn());
    EXPECT_EQ(0, button->DoAnimationStep());
    EXPECT_EQ(2, button->GetCurrBitmapColumn());

    // With these arguments the steps come through the message loop. PumpUntil gives them up to
    // 2000 ms to wrap back to column 0.
    EXPECT_EQ(1, button->Animate(20, 0x7FFF, 0, 2));
    EXPECT_TRUE(PumpUntil([&] { return button->GetCurrBitmapColumn() == 0; }, 2000));  // wrapped
    // Animate with -1 stops the animation, and the column is left at 0.
    EXPECT_EQ(1, button->Animate(-1, 0, 0, 0));
    EXPECT_FALSE(button->IsAnimating());
    EXPECT_EQ(0, button->GetCurrBitmapColumn());
}

TEST_F(BmpFixture, SizeToContentTakesOneCellAndTheEdge)
{
    CBmpTextButton* button = Place("|(+S)STRIP1");
    button->SetBitmapColumns(2);
    button->SizeToContent();
    CRect rect;
    button->GetWindowRect(&rect);
    // One cell of the two-column, 24-wide strip is 12 wide and the picture 10 high. The edge adds
    // 4 to each, giving 16 x 14.
    EXPECT_EQ(CSize(16, 14), rect.Size());
    button->SetWindowText("|(-E+SA)STRIP1");  // A sizes at once
    button->GetWindowRect(&rect);
    // Without the edge, and with A sizing at once, the button is exactly the cell: 12 x 10.
    EXPECT_EQ(CSize(12, 10), rect.Size());
}

TEST_F(BmpFixture, TipsSwitchedOffStayOffAfterTheMouseLeaves)
{
    CBmpTextButton* button = Place("Tipp");
    button->SetTipText("Hilfe zum Knopf");
    CTipWnd* tip = button->GetTipWnd();
    ASSERT_NE(nullptr, tip);
    // 1500 ms leaves room for the tip's delay; the false checks below wait only 700 ms.
    EXPECT_TRUE(HoverShowsTip(parent, *button, tip, 1500));
    LeaveButton(parent, tip);
    button->EnableToolTip(0);
    EXPECT_FALSE(HoverShowsTip(parent, *button, tip, 700));
    LeaveButton(parent, tip);  // leaving used to arm the tip again
    EXPECT_FALSE(HoverShowsTip(parent, *button, tip, 700));
    button->EnableToolTip(1);
    EXPECT_TRUE(HoverShowsTip(parent, *button, tip, 1500));
}
