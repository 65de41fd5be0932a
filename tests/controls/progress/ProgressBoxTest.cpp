// CProgressBox driven by a loop as a host drives it: steps, Escape, Space and a click on
// Cancel typed into it, the no-Cancel box, an empty range, a quit request taken while it
// pumps, the value fields and the text alignment.
#include "controls/progress/ProgressBox.h"
#include "../../../resources/QvTool/progress_ids.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string ItemText(CWnd& box, int id)
{
    char text[128] = {};
    ::GetDlgItemTextA(box.m_hWnd, id, text, sizeof(text));
    return text;
}

bool ItemVisible(CWnd& box, int id)
{
    return ::IsWindowVisible(::GetDlgItem(box.m_hWnd, id)) != FALSE;
}

TEST(ProgressBox, TenStepsFillTheBarAndFurtherStepsKeepItFull)
{
    CProgressBox box;
    box.Initialize("Daten werden gelesen", "Lesen", 0, 0, 10, 1);
    ASSERT_TRUE(::IsWindow(box.m_hWnd));
    EXPECT_EQ(box.Bar().GetRange(), 10u);
    EXPECT_EQ(box.Bar().GetPosition(), 0u);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(box.ProgressPos(), CProgressBox::Running);
        EXPECT_EQ(box.Bar().GetPosition(), (UINT)i);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(box.ProgressPos(), CProgressBox::Running);
    EXPECT_EQ(box.Bar().GetPosition(), 10u);
    EXPECT_EQ(ItemText(box, IDC_QV_PROGRESS_TEXT), "Daten werden gelesen");
    EXPECT_EQ(::GetCapture(), box.m_hWnd);
}

struct RangeCase {
    short min, max, step;
    int steps;
    UINT range, position;  // of the bar after the steps
};

class ProgressBoxRange : public ::testing::TestWithParam<RangeCase> {};

// The bar shows how far the count has come from the minimum towards the maximum.
TEST_P(ProgressBoxRange, BarShowsTheCountFromTheMinimum)
{
    const RangeCase& c = GetParam();
    CProgressBox box;
    box.Initialize("Bereich", "", 0, c.min, c.max, c.step);
    ASSERT_TRUE(::IsWindow(box.m_hWnd));
    EXPECT_EQ(box.Bar().GetPosition(), 0u) << "empty at the start";
    for (int i = 0; i < c.steps; ++i)
        EXPECT_EQ(box.ProgressPos(), CProgressBox::Running);
    EXPECT_EQ(box.Bar().GetRange(), c.range);
    EXPECT_EQ(box.Bar().GetPosition(), c.position);
}

INSTANTIATE_TEST_SUITE_P(Ranges, ProgressBoxRange,
                         ::testing::Values(RangeCase{-10, 10, 1, 1, 20, 1}, RangeCase{-10, 10, 1, 10, 20, 10},
                                           RangeCase{50, 100, 5, 1, 50, 5}, RangeCase{50, 100, 5, 10, 50, 50},
                                           RangeCase{-300, -100, 50, 2, 200, 100}, RangeCase{0, 10, 1, 4, 10, 4}));

enum class CancelInput { Escape, Space, ClickOnCancel };

class ProgressBoxCancel : public ::testing::TestWithParam<CancelInput> {
protected:
    void Type(CProgressBox& box, CancelInput input)
    {
        switch (input) {
        case CancelInput::Escape:
            ::PostMessageA(box.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
            break;
        case CancelInput::Space:
            ::PostMessageA(::GetDlgItem(box.m_hWnd, IDC_QV_PROGRESS_TEXT), WM_KEYDOWN, VK_SPACE, 0x00390001);
            break;
        case CancelInput::ClickOnCancel: {
            // The box holds the capture, so the press arrives in its client coordinates.
            RECT button;
            ::GetWindowRect(::GetDlgItem(box.m_hWnd, IDCANCEL), &button);
            POINT centre = {(button.left + button.right) / 2, (button.top + button.bottom) / 2};
            ::ScreenToClient(box.m_hWnd, &centre);
            ::PostMessageA(box.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
            break;
        }
        }
    }
};

TEST_P(ProgressBoxCancel, NextStepAnswersCancelledAndTheBoxStaysOpen)
{
    CProgressBox box;
    box.Initialize("Abbruchtest", "", 0, 0, 100, 1);
    EXPECT_EQ(box.ProgressPos(), CProgressBox::Running);
    Type(box, GetParam());
    EXPECT_EQ(box.ProgressPos(), CProgressBox::Cancelled);
    EXPECT_EQ(box.ProgressPos(), CProgressBox::Cancelled);
    EXPECT_TRUE(::IsWindowVisible(box.m_hWnd));
}

INSTANTIATE_TEST_SUITE_P(Inputs, ProgressBoxCancel,
                         ::testing::Values(CancelInput::Escape, CancelInput::Space, CancelInput::ClickOnCancel));

TEST(ProgressBox, ClickBesideCancelDoesNotCancel)
{
    CProgressBox box;
    box.Initialize("Klick daneben", "", 0, 0, 100, 1);
    ::PostMessageA(box.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_EQ(box.ProgressPos(), CProgressBox::Running);
}

TEST(ProgressBox, CancelCommandFromElsewhereCancels)
{
    CProgressBox box;
    box.Initialize("Befehl", "", 0, 0, 100, 1);
    ::PostMessageA(box.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(box.ProgressPos(), CProgressBox::Cancelled);
    EXPECT_TRUE(::IsWindow(box.m_hWnd));
}

TEST(ProgressBox, WithoutCancelEscapeIsIgnoredAndTheButtonIsCutOff)
{
    CProgressBox box;
    box.Initialize("Ohne Abbruch", "", CProgressBox::NoCancel, 0, 100, 1);
    ::PostMessageA(box.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    EXPECT_EQ(box.ProgressPos(), CProgressBox::Running);
    EXPECT_EQ(box.State(), CProgressBox::Cancelled);
    RECT window, button;
    ::GetWindowRect(box.m_hWnd, &window);
    ::GetWindowRect(::GetDlgItem(box.m_hWnd, IDCANCEL), &button);
    EXPECT_LE(window.bottom, button.top);
    EXPECT_FALSE(ItemVisible(box, IDCANCEL));
}

TEST(ProgressBox, QuitRequestTakenWhilePumpingIsPostedAgain)
{
    CProgressBox box;
    box.Initialize("Ende", "", 0, 0, 100, 1);
    ::PostQuitMessage(7);
    box.ProgressPos();
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.message, (UINT)WM_QUIT);
    EXPECT_EQ(msg.wParam, 7u);
}

// The application ends while the loop runs: the loop learns that it is to stop, on this step
// and the next ones, and the quit stays for the host's own loop.
TEST(ProgressBox, AQuitRequestStopsTheLoop)
{
    CProgressBox box;
    box.Initialize("Ende", "", 0, 0, 100, 1);
    EXPECT_EQ(box.ProgressPos(), CProgressBox::Running);
    ::PostQuitMessage(3);
    EXPECT_EQ(box.ProgressPos(), CProgressBox::Cancelled);
    EXPECT_EQ(box.ProgressPos(), CProgressBox::Cancelled);
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST(ProgressBox, EmptyRangeShowsEmptyThenFullBar)
{
    CProgressBox box;
    box.Initialize("Nichts zu tun", "", CProgressBox::Percentage, 5, 5, 1);
    EXPECT_EQ(box.Bar().GetPosition(), 0u);
    EXPECT_EQ(box.ProgressPos(), CProgressBox::Running);
    EXPECT_EQ(box.Bar().GetPosition(), box.Bar().GetRange());
    EXPECT_GT(box.Bar().GetRange(), 0u);
}

TEST(ProgressBox, DestroyedBoxAnswersCancelled)
{
    CProgressBox box;
    EXPECT_EQ(box.ProgressPos(), CProgressBox::Cancelled);
    box.Initialize("Zerstört", "", 0, 0, 10, 1);
    box.DestroyWindow();
    EXPECT_EQ(box.ProgressPos(), CProgressBox::Cancelled);
    EXPECT_EQ(::GetCapture(), (HWND)NULL);
}

TEST(ProgressBox, ValueFieldsShowMinimumCurrentAndMaximum)
{
    CProgressBox box;
    box.ShowMinMax(1.5, 9);
    box.Initialize("Werte", "", CProgressBox::ShowValues, 0, 10, 1);
    EXPECT_EQ(ItemText(box, IDC_QV_PROGRESS_MIN), "1.50");
    EXPECT_EQ(ItemText(box, IDC_QV_PROGRESS_CURRENT), "1.50");
    EXPECT_EQ(ItemText(box, IDC_QV_PROGRESS_MAX), "9.00");
    box.ProgressPos(4.25);
    EXPECT_EQ(ItemText(box, IDC_QV_PROGRESS_CURRENT), "4.25");
    EXPECT_TRUE(ItemVisible(box, IDC_QV_PROGRESS_MAX));
    EXPECT_FALSE(ItemVisible(box, IDC_QV_PROGRESS_EXTRA));
    EXPECT_FALSE(ItemVisible(box, IDC_QV_PROGRESS_ICON));
}

TEST(ProgressBox, WithoutValuesTheFieldsAreHiddenAndNoBarHidesTheBar)
{
    CProgressBox plain;
    plain.Initialize("Schlicht", "", 0, 0, 10, 1);
    EXPECT_FALSE(ItemVisible(plain, IDC_QV_PROGRESS_CURRENT));
    EXPECT_TRUE(ItemVisible(plain, IDC_QV_PROGRESS_BAR));

    CProgressBox noBar;
    noBar.Initialize("Ohne Balken", "", CProgressBox::NoBar | CProgressBox::ShowValues, 0, 10, 1);
    EXPECT_FALSE(ItemVisible(noBar, IDC_QV_PROGRESS_BAR));
    EXPECT_FALSE(ItemVisible(noBar, IDC_QV_PROGRESS_CURRENT));
    noBar.ProgressPos();
    EXPECT_EQ(noBar.Bar().GetPosition(), 0u);
    RECT text, values;
    ::GetWindowRect(::GetDlgItem(noBar.m_hWnd, IDC_QV_PROGRESS_TEXT), &text);
    ::GetWindowRect(::GetDlgItem(noBar.m_hWnd, IDC_QV_PROGRESS_MIN), &values);
    EXPECT_EQ(text.bottom, values.top);
}

struct AlignmentCase {
    UINT flags;
    DWORD style;
};

TEST(ProgressBox, TextAlignmentFollowsFlagBitsTenAndEleven)
{
    const AlignmentCase cases[] = {{0, SS_CENTER}, {0x400, SS_LEFT}, {0x800, SS_RIGHT}, {0xC00, SS_RIGHT}};
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE(c.flags);
        CProgressBox box;
        box.Initialize("Ausrichtung", "Titel", c.flags | 0xF0, 0, 10, 1);
        DWORD style = (DWORD)::GetWindowLongA(::GetDlgItem(box.m_hWnd, IDC_QV_PROGRESS_TEXT), GWL_STYLE);
        EXPECT_EQ(style & SS_TYPEMASK, c.style);
        char caption[64] = {};
        ::GetWindowTextA(box.m_hWnd, caption, sizeof(caption));
        EXPECT_STREQ(caption, "Titel");
    }
}

TEST(ProgressBox, ButtonTextAndEmptyCaptionTakeTheirDefaults)
{
    CProgressBox box;
    char stop[] = "Stopp";
    box.SetBtnText(stop);
    box.Initialize("Knopf", "", 0, 0, 10, 1);
    EXPECT_EQ(ItemText(box, IDCANCEL), "Stopp");
    char caption[64] = {};
    ::GetWindowTextA(box.m_hWnd, caption, sizeof(caption));
    EXPECT_STREQ(caption, AfxGetAppName());
    char halt[] = "Halt";
    box.SetBtnText(halt);
    EXPECT_EQ(ItemText(box, IDCANCEL), "Halt");
}

} // namespace
