// The sheet in tab mode: the strip above the pages, page changes through the strip and
// Ctrl+Tab, refusals, disabled pages, Apply.
#include "WizardHost.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

class TabSheetTest : public SheetFixture {
protected:
    TabSheetTest() : SheetFixture(CQV_AssistentSheet::eTabMode, IDD_TAB_SHEET) {}
    // The user clicks Cancel while the first page's first check pumps messages.
    void CancelDuringTheFirstCheck(int& checks)
    {
        m_pages[0]->m_check = [this, &checks] {
            if (++checks > 1)
                return;
            PostClick(*m_sheet, IDCANCEL);
            PumpPending();
        };
    }
};

TEST_F(TabSheetTest, TheStripSitsAbovePlaceholderAndSelectsPages)
{
    std::string title;
    int tabs = 0, afterSelect = -1;
    bool stripAbove = false, thirdShown = false, firstHidden = false;
    Step([&](CTestSheet& sheet) {
        title = WindowText(sheet.m_hWnd);
        CQV_Tab* strip = sheet.GetTabPtr();
        tabs = strip->GetItemCount();
        CRect stripRect, pageRect;
        strip->GetWindowRect(&stripRect);
        ::GetWindowRect(m_pages[0]->m_hWnd, &pageRect);
        stripAbove = stripRect.bottom == pageRect.top && ::GetDlgItem(sheet.m_hWnd, IDC_QV_TABSTRIP) == strip->m_hWnd;
        strip->SetCurSel(2);
        afterSelect = sheet.GetCurrentPageIndex();
        thirdShown = ::IsWindowVisible(m_pages[2]->m_hWnd) != FALSE;
        firstHidden = !::IsWindowVisible(m_pages[0]->m_hWnd);
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(title, "Einstellungen");
    EXPECT_EQ(tabs, 3);
    EXPECT_TRUE(stripAbove);
    EXPECT_EQ(afterSelect, 2);
    EXPECT_TRUE(thirdShown);
    EXPECT_TRUE(firstHidden);
    EXPECT_TRUE(Logged("<p1>:kill 2"));
}

TEST_F(TabSheetTest, ARefusingPageKeepsItsTab)
{
    m_pages[0]->m_refuse = 1;
    int selected = -1, strip = -1, current = -1;
    Step([&](CTestSheet& sheet) {
        selected = sheet.GetTabPtr()->SetCurSel(1);
        strip = sheet.GetTabPtr()->GetCurSel();
        current = sheet.GetCurrentPageIndex();
    });
    m_sheet->DoModal();
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(strip, 0);
    EXPECT_EQ(current, 0);
}

TEST_F(TabSheetTest, APageThatCannotBeCreatedLeavesTheStripOnTheShownPage)
{
    CTestPage broken(IDD_PAGE_BROKEN, &m_log);
    m_sheet->AddPage(&broken);
    int selected = -1, strip = -1, current = -1;
    bool firstVisible = false;
    Step([&](CTestSheet& sheet) {
        selected = sheet.GetTabPtr()->SetCurSel(3);
        strip = sheet.GetTabPtr()->GetCurSel();
        current = sheet.GetCurrentPageIndex();
        firstVisible = ::IsWindowVisible(m_pages[0]->m_hWnd) != FALSE;
    });
    m_sheet->DoModal();
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(strip, 0);
    EXPECT_EQ(current, 0);
    EXPECT_TRUE(firstVisible);
}

TEST_F(TabSheetTest, CtrlTabStepsOverDisabledPagesAndShiftTabReachesTheStrip)
{
    m_sheet->DisablePage(1);
    int afterCtrlTab = -1;
    HWND afterShiftTab = NULL, strip = NULL;
    Step([](CTestSheet& sheet) {
        ::SetFocus(Item(*sheet.GetPage(0), IDC_NAME));
        PostKey(VK_TAB, false, true);
    });
    Step([&](CTestSheet& sheet) {
        afterCtrlTab = sheet.GetCurrentPageIndex();
        ::SetFocus(Item(*sheet.GetPage(2), IDC_NOTES));
        sheet.GotoNextControl(1);
        afterShiftTab = ::GetFocus();
        strip = sheet.GetTabPtr()->m_hWnd;
    });
    m_sheet->DoModal();
    EXPECT_EQ(afterCtrlTab, 2);
    EXPECT_EQ(afterShiftTab, strip);
}

TEST_F(TabSheetTest, ApplyAsksThePageAndAChangeEnablesApply)
{
    bool applyEnabledAfterTyping = false, modifiedBeforeShown = true;
    Step([&](CTestSheet& sheet) {
        // Before the page was painted a change does not count.
        ::SetWindowTextA(Item(*sheet.GetPage(0), IDC_NAME), "Vorbelegt");
        modifiedBeforeShown = m_pages[0]->IsModified() != 0;
    });
    Step([](CTestSheet& sheet) {
        ::EnableWindow(Item(sheet, IDC_QV_APPLY), FALSE);
        ::SetWindowTextA(Item(*sheet.GetPage(0), IDC_NAME), "Meier");
    });
    Step([&](CTestSheet& sheet) {
        applyEnabledAfterTyping = ::IsWindowEnabled(Item(sheet, IDC_QV_APPLY)) != FALSE;
        ::SendMessageA(Item(sheet, IDC_QV_APPLY), BM_CLICK, 0, 0);
    });
    m_sheet->DoModal();
    EXPECT_FALSE(modifiedBeforeShown);
    EXPECT_TRUE(applyEnabledAfterTyping);
    EXPECT_TRUE(m_pages[0]->IsModified() == 0) << "Apply's OnOK clears the flag";
    EXPECT_TRUE(Logged("<p1>:kill -1"));
    EXPECT_TRUE(Logged("<p1>:ok"));
}

// A click on a tab of the strip, as the user makes it.
void ClickTab(CTestSheet& sheet, int index)
{
    CQV_Tab* strip = sheet.GetTabPtr();
    CQV_TabItem* item = strip->GetTabItem(index);
    ASSERT_TRUE(item != NULL && !item->m_rect.IsRectEmpty());
    ASSERT_TRUE(::IsWindowEnabled(strip->m_hWnd) && ::IsWindowVisible(strip->m_hWnd));
    CPoint at = item->m_rect.CenterPoint();
    strip->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    strip->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

// A click on Apply, enabled as a change on the page enables it.
void ClickApply(CTestSheet& sheet)
{
    HWND apply = Item(sheet, IDC_QV_APPLY);
    ::EnableWindow(apply, TRUE);
    ::SendMessageA(apply, BM_CLICK, 0, 0);
}

// The user clicks the second tab. The change pumps messages while the first page is asked, the
// second is asked to show, or loads its data; meanwhile the user clicks the third tab. One page
// change at a time: the second click changes nothing, one page is shown, the strip marks it.
enum class TabChangeStage { Check, Activate, Init };

class TabSheetClickDuringChange : public TabSheetTest, public ::testing::WithParamInterface<TabChangeStage> {
protected:
    std::function<void()>& Hook()
    {
        switch (GetParam()) {
        case TabChangeStage::Check: return m_pages[0]->m_check;
        case TabChangeStage::Activate: return m_pages[1]->m_activate;
        default: return m_pages[1]->m_init;
        }
    }
};

TEST_P(TabSheetClickDuringChange, ATabClickWhileTheChangeRunsStartsNoSecondChange)
{
    int checks = 0, current = -1, strip = -1, visible = 0;
    Hook() = [&] {
        if (++checks > 1)
            return;
        ClickTab(*m_sheet, 2);
        PumpPending();
    };
    Step([](CTestSheet& sheet) { ClickTab(sheet, 1); });
    Step([&](CTestSheet& sheet) {
        current = sheet.GetCurrentPageIndex();
        strip = sheet.GetTabPtr()->GetCurSel();
        for (auto& page : m_pages)
            visible += page->m_hWnd != NULL && ::IsWindowVisible(page->m_hWnd) ? 1 : 0;
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(strip, 1);
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(m_pages[2]->m_activations, 0) << "the third page was asked to show";
    EXPECT_EQ(m_pages[1]->m_activations, 1) << "the second page was asked to show again";
}

INSTANTIATE_TEST_SUITE_P(CheckActivationOrLoad, TabSheetClickDuringChange,
                         ::testing::Values(TabChangeStage::Check, TabChangeStage::Activate, TabChangeStage::Init));

// Apply's check of the first page pumps messages; meanwhile the user clicks the third tab and
// Apply again. The page stays, its check and its OnOK run once.
TEST_F(TabSheetTest, ClicksWhileApplysCheckRunsStartNothing)
{
    int checks = 0, current = -1, strip = -1;
    m_pages[0]->m_check = [&] {
        if (++checks > 1)
            return;
        ClickTab(*m_sheet, 2);
        PostClick(*m_sheet, IDC_QV_APPLY);
        PumpPending();
    };
    Step(ClickApply);
    Step([&](CTestSheet& sheet) {
        current = sheet.GetCurrentPageIndex();
        strip = sheet.GetTabPtr()->GetCurSel();
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(strip, 0);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), std::string("<p1>:ok")), 1);
    EXPECT_EQ(m_pages[2]->m_activations, 0) << "the third page was asked to show";
}

// Applying the first page finds something to correct on the third: the page jumps there itself
// from its OnOK. The third page shows with the named control focused and its tab selected; a
// tab the user clicks while the first page is asked for the jump starts nothing.
TEST_F(TabSheetTest, APagesOwnJumpFromApplyShowsTheNamedControl)
{
    int jump = 0, checks = 0, current = -1, strip = -1;
    JumpSeen seen;
    m_pages[0]->m_ok = [&] { jump = m_sheet->ActivatePage(2, IDC_REMARK); };
    m_pages[0]->m_check = [&] {
        if (++checks != 2) // the first check is Apply's, the second the jump's
            return;
        ClickTab(*m_sheet, 1);
        PumpPending();
    };
    Step(ClickApply);
    Step([&](CTestSheet& sheet) {
        current = sheet.GetCurrentPageIndex();
        strip = sheet.GetTabPtr()->GetCurSel();
        seen = LookAtJump(*m_pages[2], IDC_REMARK, *m_pages[0]);
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(jump, 0);
    EXPECT_GE(checks, 2);
    EXPECT_EQ(current, 2);
    EXPECT_EQ(strip, 2);
    ExpectJumpShown(seen);
    EXPECT_EQ(m_pages[1]->m_activations, 0) << "the clicked tab's page was asked to show";
}

// Apply's check lets a Cancel through: the sheet ends and the page applies nothing.
TEST_F(TabSheetTest, ACancelWhileApplysCheckRunsAppliesNothing)
{
    int checks = 0;
    CancelDuringTheFirstCheck(checks);
    Step(ClickApply);
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(Logged("<p1>:cancel"));
    // The page's window went with the sheet: its entries no longer carry its caption.
    EXPECT_EQ(std::count_if(m_log.begin(), m_log.end(),
                            [](const std::string& entry) { return entry.find(":ok") != std::string::npos; }),
              0);
}

// Cancel while the first page's check runs: the sheet ends, no page is shown afterwards.
TEST_F(TabSheetTest, ACancelWhileThePagesCheckRunsChangesNoPage)
{
    int checks = 0;
    CancelDuringTheFirstCheck(checks);
    Step([](CTestSheet& sheet) { ClickTab(sheet, 1); });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(m_pages[1]->m_activations, 0) << "the second page was asked to show";
    EXPECT_EQ(m_sheet->GetCurrentPageIndex(), 0);
}

} // namespace

// The user clicks the second tab, and while its page is asked to show (it handles waiting
// messages) clicks Cancel. The sheet ends and the change goes no further: the page does not load
// its data after its window went with the sheet, and the first page is not asked to show again.
TEST_F(TabSheetTest, ACancelWhileTheNewPageIsAskedToShowEndsTheChange)
{
    int cancels = 0, loads = 0, firstActivations = -1;
    m_pages[1]->m_activate = [&] {
        if (cancels++ > 0)
            return;
        firstActivations = m_pages[0]->m_activations;
        PostClick(*m_sheet, IDCANCEL);
        PumpPending();
    };
    m_pages[1]->m_init = [&] { ++loads; };
    Step([](CTestSheet& sheet) { ClickTab(sheet, 1); });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(loads, 0) << "the page loaded its data after the sheet ended";
    EXPECT_EQ(m_pages[0]->m_activations, firstActivations) << "the first page was asked to show again";
    EXPECT_TRUE(Logged("<p1>:cancel"));
}
