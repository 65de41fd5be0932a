// The wizard sheet on real templates, driven from inside its own modal loop by button
// clicks, posted keys and calls: titles, Forward texts, navigation, refusals, removal of
// pages, the close on the last page, Cancel and WM_QUIT.
#include "WizardHost.h"
#include "MessageBoxCatcher.h"
#include "UserInput.h"
#include "frames/dialogs/LoopProgressDlg.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <tuple>

namespace {

class WizardSheetTest : public SheetFixture {
protected:
    WizardSheetTest() : SheetFixture(CQV_AssistentSheet::eWizardMode, IDD_WIZARD_SHEET) {}
    void SetUp() override
    {
        SheetFixture::SetUp();
        m_sheet->SetTitelArt(2);
    }
    static void Click(CTestSheet& sheet, int id) { ::SendMessageA(Item(sheet, id), BM_CLICK, 0, 0); }
    // A sheet with the three pages, created as a host creates one it uses without DoModal; none
    // when the window cannot be created.
    std::unique_ptr<CTestSheet> CreateModeless()
    {
        auto sheet = std::make_unique<CTestSheet>(CQV_AssistentSheet::eWizardMode, IDD_WIZARD_SHEET);
        for (auto& page : m_pages)
            sheet->AddPage(page.get());
        if (!sheet->Create(IDD_WIZARD_SHEET, &m_host))
            sheet.reset();
        return sheet;
    }
};

struct Seen {
    std::string title;
    std::string forward;
    bool backEnabled;
    int page;
};

bool operator==(const Seen& a, const Seen& b)
{
    return a.title == b.title && a.forward == b.forward && a.backEnabled == b.backEnabled && a.page == b.page;
}

void PrintTo(const Seen& seen, std::ostream* os)
{
    *os << "page " << seen.page << " \"" << seen.title << "\", \"" << seen.forward << "\", Back "
        << (seen.backEnabled ? "enabled" : "disabled");
}

// The first page as a jump there leaves it.
const Seen kFirstPage{"Test <p1> Seite 1 von 3", "&Weiter >", false, 0};

Seen Look(CTestSheet& sheet)
{
    return {WindowText(sheet.m_hWnd), WindowText(Item(sheet, IDC_QV_FORWARD)),
            ::IsWindowEnabled(Item(sheet, IDC_QV_BACK)) != FALSE, sheet.GetCurrentPageIndex()};
}

TEST_F(WizardSheetTest, ForwardAndBackStepThroughThePagesWithTitlesAndButtonTexts)
{
    std::vector<Seen> seen;
    auto lookAndClick = [&](int id) {
        return [&seen, id](CTestSheet& sheet) {
            seen.push_back(Look(sheet));
            Click(sheet, id);
        };
    };
    Step(lookAndClick(IDC_QV_FORWARD));
    Step(lookAndClick(IDC_QV_FORWARD));
    Step(lookAndClick(IDC_QV_BACK));
    Step(lookAndClick(IDC_QV_FORWARD));
    Step(lookAndClick(IDCANCEL));
    EXPECT_EQ(m_sheet->DoModal(), 2);

    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].title, "Test <p1> Seite 1 von 3");
    EXPECT_EQ(seen[0].forward, "&Weiter >");
    EXPECT_FALSE(seen[0].backEnabled);
    EXPECT_EQ(seen[1].title, "Test <p2> Seite 2 von 3");
    EXPECT_TRUE(seen[1].backEnabled);
    EXPECT_EQ(seen[2].title, "Test <p3> Seite 3 von 3");
    EXPECT_EQ(seen[2].forward, "&Speichern");
    EXPECT_EQ(seen[3].page, 1);
    EXPECT_EQ(seen[3].forward, "&Weiter >");
    EXPECT_EQ(seen[4].page, 2);
    EXPECT_TRUE(Logged("<p1>:kill 1"));
    EXPECT_TRUE(Logged("<p2>:forward"));
    EXPECT_TRUE(Logged("<p2>:back"));
    EXPECT_TRUE(Logged("<p3>:cancel"));
    EXPECT_EQ(m_sheet->m_hWnd, (HWND)NULL);
}

TEST_F(WizardSheetTest, ForwardOnTheLastPageClosesThePageButNotTheSheet)
{
    bool openAfterClose = false;
    Step([](CTestSheet& sheet) { sheet.ActivatePage(2, 0); });
    Step([](CTestSheet& sheet) { Click(sheet, IDC_QV_FORWARD); });
    Step([&](CTestSheet& sheet) { openAfterClose = ::IsWindowVisible(sheet.m_hWnd) != FALSE; });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_TRUE(openAfterClose);
    EXPECT_TRUE(Logged("<p3>:close"));
    EXPECT_TRUE(Logged("<p3>:kill -1"));
    EXPECT_TRUE(Logged("<p3>:ok"));
}

TEST_F(WizardSheetTest, ADisabledPageIsSkippedAndNotCounted)
{
    m_sheet->DisablePage(1);
    std::vector<Seen> seen;
    Step([&](CTestSheet& sheet) {
        seen.push_back(Look(sheet));
        Click(sheet, IDC_QV_FORWARD);
    });
    Step([&](CTestSheet& sheet) { seen.push_back(Look(sheet)); });
    m_sheet->DoModal();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].title, "Test <p1> Seite 1 von 2");
    EXPECT_EQ(seen[1].page, 2);
    EXPECT_EQ(seen[1].title, "Test <p3> Seite 2 von 2");
    EXPECT_EQ(seen[1].forward, "&Speichern");
    EXPECT_EQ(m_pages[1]->m_hWnd, (HWND)NULL); // never activated, never created
}

TEST_F(WizardSheetTest, WithAllOtherPagesDisabledForwardClosesAndBackDoesNothing)
{
    m_sheet->DisablePage(1);
    m_sheet->DisablePage(2);
    std::vector<Seen> seen;
    Step([&](CTestSheet& sheet) {
        seen.push_back(Look(sheet));
        Click(sheet, IDC_QV_FORWARD);
        sheet.OnClickedBack();
    });
    Step([&](CTestSheet& sheet) { seen.push_back(Look(sheet)); });
    m_sheet->DoModal();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].title, "Test <p1> Seite 1 von 1");
    EXPECT_EQ(seen[1].page, 0);
    EXPECT_TRUE(Logged("<p1>:close"));
}

TEST_F(WizardSheetTest, ARefusingPageIsNotLeftButCancelStillEnds)
{
    m_pages[0]->m_refuse = 1;
    int jump = 0, page = -1;
    Step([&](CTestSheet& sheet) {
        Click(sheet, IDC_QV_FORWARD);
        jump = sheet.ActivatePage(2, 0);
        page = sheet.GetCurrentPageIndex();
        Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(jump, -1);
    EXPECT_EQ(page, 0);
    EXPECT_TRUE(Logged("<p1>:cancel"));
}

// The user's clicks while the first page's check pumps messages (a long operation), the
// sheet and its buttons clickable meanwhile.
struct ClicksDuringCheck {
    std::vector<int> buttons;
    int result;
    int checks;
    int pageAfter;
    bool secondPageShown;
};

class WizardSheetReentry : public WizardSheetTest, public ::testing::WithParamInterface<ClicksDuringCheck> {
};

TEST_P(WizardSheetReentry, OnePageChangeAtATimeAndACancelledSheetChangesNone)
{
    const ClicksDuringCheck& clicks = GetParam();
    int checks = 0, pageAfter = -1;
    m_pages[0]->m_check = [&] {
        if (++checks > 1)
            return;
        for (int id : clicks.buttons)
            PostClick(*m_sheet, id);
        PumpPending();
    };
    Step([](CTestSheet& sheet) { Click(sheet, IDC_QV_FORWARD); });
    Step([&](CTestSheet& sheet) { pageAfter = sheet.GetCurrentPageIndex(); });
    EXPECT_EQ(m_sheet->DoModal(), clicks.result);
    EXPECT_EQ(checks, clicks.checks);
    EXPECT_EQ(pageAfter, clicks.pageAfter);
    EXPECT_EQ(m_sheet->GetCurrentPageIndex(), clicks.secondPageShown ? 1 : 0);
    int forwards = (int)std::count_if(m_log.begin(), m_log.end(), [](const std::string& entry) {
        return entry.size() >= 8 && entry.compare(entry.size() - 8, 8, ":forward") == 0;
    });
    EXPECT_EQ(forwards, clicks.secondPageShown ? 1 : 0);
    EXPECT_EQ(m_pages[1]->m_activations, clicks.secondPageShown ? 1 : 0) << "the second page was asked to show";
}

INSTANTIATE_TEST_SUITE_P(Clicks, WizardSheetReentry,
                         ::testing::Values(ClicksDuringCheck{{IDC_QV_FORWARD}, 2, 1, 1, true},
                                           ClicksDuringCheck{{IDCANCEL}, 2, 1, -1, false},
                                           ClicksDuringCheck{{IDC_QV_FORWARD, IDCANCEL}, 2, 1, -1, false}));

// The last page's check on closing pumps messages; meanwhile the user clicks Back or Forward
// again. The close runs once and no page change starts inside it.
class WizardSheetCloseReentry : public WizardSheetTest, public ::testing::WithParamInterface<int> {
};

TEST_P(WizardSheetCloseReentry, AClickWhileTheLastPagesCloseCheckRunsStartsNothing)
{
    const int button = GetParam();
    int checks = 0, pageAfter = -1;
    Step([](CTestSheet& sheet) { sheet.ActivatePage(2, 0); });
    Step([&](CTestSheet& sheet) {
        m_pages[2]->m_check = [&] {
            if (++checks > 1)
                return;
            PostClick(*m_sheet, button);
            PumpPending();
        };
        Click(sheet, IDC_QV_FORWARD);
    });
    Step([&](CTestSheet& sheet) { pageAfter = sheet.GetCurrentPageIndex(); });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(pageAfter, 2);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), std::string("<p3>:close")), 1);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), std::string("<p3>:ok")), 1);
    EXPECT_FALSE(Logged("<p2>:back"));
}

INSTANTIATE_TEST_SUITE_P(Buttons, WizardSheetCloseReentry, ::testing::Values(IDC_QV_BACK, IDC_QV_FORWARD));

// A page finds something to correct on the first page and jumps there itself: from its close
// on the last page, or from Forward's check on the second page (which then refuses Forward).
// The jump shows the first page with the named control focused; what the user clicks while the
// page is asked (its check pumps messages) starts nothing. A jump from the page's own check is
// its answer: the page is not asked again.
struct OwnJump {
    int from;
    bool fromCheck;
    std::vector<int> clicks;
};

void PrintTo(const OwnJump& how, std::ostream* os)
{
    *os << (how.fromCheck ? "check of page " : "close of page ") << how.from << ", clicks";
    for (int id : how.clicks)
        *os << " " << id;
}

class WizardSheetOwnJump : public WizardSheetTest, public ::testing::WithParamInterface<OwnJump> {
};

TEST_P(WizardSheetOwnJump, ThePagesOwnJumpShowsTheNamedControlAndClicksMeanwhileStartNothing)
{
    const OwnJump& how = GetParam();
    CTestPage& page = *m_pages[how.from];
    int jump = 0, checks = 0;
    Seen after{};
    JumpSeen seen;
    auto jumpToFirst = [&] { jump = m_sheet->ActivatePage(0, IDC_FIRSTNAME); };
    Step([&](CTestSheet& sheet) { sheet.ActivatePage(how.from, 0); });
    Step([&](CTestSheet& sheet) {
        page.m_check = [&] {
            if (++checks != 1)
                return;
            for (int id : how.clicks)
                PostClick(*m_sheet, id);
            PumpPending();
            if (how.fromCheck)
                jumpToFirst();
            page.m_refuse = how.fromCheck;
        };
        if (!how.fromCheck)
            page.m_close = jumpToFirst;
        Click(sheet, IDC_QV_FORWARD);
    });
    Step([&](CTestSheet& sheet) {
        after = Look(sheet);
        seen = LookAtJump(*m_pages[0], IDC_FIRSTNAME, page);
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(jump, how.from);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(after, kFirstPage);
    ExpectJumpShown(seen);
    const std::string caption = "<p" + std::to_string(how.from + 1) + ">";
    EXPECT_TRUE(Logged(caption + (how.fromCheck ? ":kill 2" : ":kill 0")));
    EXPECT_EQ(std::count_if(m_log.begin(), m_log.end(),
                            [&](const std::string& entry) { return entry.rfind(caption + ":kill", 0) == 0; }),
              1);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), caption + ":close"), how.fromCheck ? 0 : 1);
    for (int other = 1; other < 3; ++other) {
        if (other != how.from) {
            EXPECT_EQ(m_pages[other]->m_activations, 0) << "page " << other << " was asked to show";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FromCloseOrCheck, WizardSheetOwnJump,
                         ::testing::Values(OwnJump{2, false, {}}, OwnJump{2, false, {IDC_QV_BACK}},
                                           OwnJump{2, false, {IDC_QV_FORWARD}},
                                           OwnJump{2, false, {IDC_QV_BACK, IDC_QV_FORWARD}}, OwnJump{1, true, {}},
                                           OwnJump{1, true, {IDC_QV_BACK, IDC_QV_FORWARD}}));

// A sheet used without DoModal that ends inside a page's own code (the last page's close ends
// it, or a Cancel comes through while the page's check pumps) starts at its first page the
// next time, and the page is not asked again inside its own code.
TEST_F(WizardSheetTest, AModelessSheetEndedInsideAPagesCodeReturnsToItsFirstPageWithoutAskingAgain)
{
    for (int how = 0; how < 2; ++how) {
        auto created = CreateModeless();
        ASSERT_TRUE(created) << how;
        CTestSheet& sheet = *created;
        sheet.ShowWindow(SW_SHOWNA);
        CTestPage& asked = *m_pages[how == 0 ? 2 : 1];
        if (how == 0) {
            sheet.ActivatePage(2, 0);
            asked.m_close = [&] { sheet.EndDialog(1); };
        } else {
            Click(sheet, IDC_QV_FORWARD);
            asked.m_check = [&] {
                PostClick(sheet, IDCANCEL);
                PumpPending();
            };
        }
        m_log.clear();
        Click(sheet, IDC_QV_FORWARD);
        EXPECT_EQ(sheet.m_hWnd, (HWND)NULL) << how;
        EXPECT_EQ(sheet.GetCurrentPageIndex(), 0) << how;
        int asks = (int)std::count_if(m_log.begin(), m_log.end(),
                                      [](const std::string& entry) { return entry.find(":kill") != std::string::npos; });
        EXPECT_EQ(asks, how == 0 ? 0 : 1) << how;
        asked.m_check = nullptr;
        asked.m_close = nullptr;
    }
}

// A sheet used without DoModal goes back to its first page when its window goes, whether
// the host destroys it, the user cancels it or a page ends it.
TEST_F(WizardSheetTest, AModelessSheetReturnsToItsFirstPageWhenItsWindowGoes)
{
    for (int how = 0; how < 3; ++how) {
        auto created = CreateModeless();
        ASSERT_TRUE(created) << how;
        CTestSheet& sheet = *created;
        ::SendMessageA(Item(sheet, IDC_QV_FORWARD), BM_CLICK, 0, 0);
        ASSERT_EQ(sheet.GetCurrentPageIndex(), 1) << how;
        m_log.clear();
        if (how == 0)
            sheet.DestroyWindow();
        else if (how == 1)
            ::SendMessageA(Item(sheet, IDCANCEL), BM_CLICK, 0, 0);
        else
            sheet.EndDialog(1);
        EXPECT_EQ(sheet.m_hWnd, (HWND)NULL) << how;
        EXPECT_EQ(sheet.GetCurrentPageIndex(), 0) << how;
        EXPECT_TRUE(Logged("<p2>:kill 0")) << how;
    }
}

// The first page's check runs a long operation with a waiting dialog on the page; the sheet
// is closed from outside meanwhile (the system's close), or the application is to end. The
// operation stops, the main window takes input again, and after the close no page follows
// although the page agrees (after a quit, whether the page agrees is the page's business).
class WizardSheetEndedUnderACheck : public WizardSheetTest, public ::testing::WithParamInterface<bool> {
};

TEST_P(WizardSheetEndedUnderACheck, TheOperationStopsAndNoPageFollows)
{
    const bool quit = GetParam();
    int steps = 0;
    bool sheetDisabledDuring = false;
    m_pages[0]->m_check = [&] {
        if (steps > 0)
            return;
        CLoopProgressDlg waiting(m_pages[0].get());
        ASSERT_TRUE(waiting.Create(m_pages[0].get()));
        sheetDisabledDuring = !::IsWindowEnabled(m_sheet->m_hWnd);
        for (; steps < 50; ++steps) {
            if (steps == 3 && quit)
                ::PostQuitMessage(5);
            else if (steps == 3)
                m_sheet->PostMessage(WM_CLOSE);
            waiting.IncrementProgress(1);
            if (waiting.IsCancelled())
                break;
        }
        if (waiting.GetSafeHwnd() != NULL)
            waiting.DestroyWindow();
    };
    Step([](CTestSheet& sheet) { ::SendMessageA(Item(sheet, IDC_QV_FORWARD), BM_CLICK, 0, 0); });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_TRUE(sheetDisabledDuring);
    EXPECT_LT(steps, 50) << "the operation ran on after the end";
    if (!quit) {
        EXPECT_EQ(m_pages[1]->m_activations, 0);
    }
    EXPECT_TRUE(::IsWindowEnabled(m_host.m_hWnd));
    EXPECT_EQ(::GetCapture(), (HWND)NULL);
    MSG msg;
    EXPECT_EQ(quit, ::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE) << "the quit stays for the host";
}

INSTANTIATE_TEST_SUITE_P(CloseOrQuit, WizardSheetEndedUnderACheck, ::testing::Bool());

// A modal dialog around the sheet disabled the main window: the sheet leaves it disabled.
TEST_F(WizardSheetTest, AnOwnerDisabledBeforeTheSheetStaysDisabledAfterIt)
{
    bool disabledDuring = false;
    Step([&](CTestSheet&) { disabledDuring = !::IsWindowEnabled(m_host.m_hWnd); });
    m_host.EnableWindow(FALSE);
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_TRUE(disabledDuring);
    EXPECT_FALSE(::IsWindowEnabled(m_host.m_hWnd));
}

TEST_F(WizardSheetTest, RemovingTheActiveLastPageActivatesTheNewLastPage)
{
    Seen after = {};
    bool removedWindowGone = false, newLastShown = false;
    Step([](CTestSheet& sheet) { sheet.ActivatePage(2, 0); });
    Step([&](CTestSheet& sheet) {
        sheet.RemovePage(2);
        removedWindowGone = m_pages[2]->m_hWnd == NULL && m_pages[2]->GetSheet() == NULL;
        after = Look(sheet);
        newLastShown = sheet.GetActivePage() == m_pages[1].get() && ::IsWindowVisible(m_pages[1]->m_hWnd);
    });
    m_sheet->DoModal();
    EXPECT_TRUE(removedWindowGone);
    EXPECT_EQ(after.page, 1);
    EXPECT_TRUE(newLastShown) << "the new last page is the active, visible page";
    EXPECT_EQ(after.forward, "&Speichern");
    EXPECT_EQ(after.title, "Test <p2> Seite 2 von 2");
}

TEST_F(WizardSheetTest, RemovingAPageBeforeTheActiveOneKeepsThatPageActive)
{
    CQV_AssistentPage* active = nullptr;
    Step([](CTestSheet& sheet) { sheet.ActivatePage(1, 0); });
    Step([&](CTestSheet& sheet) {
        sheet.RemovePage(m_pages[0].get());
        active = sheet.GetActivePage();
    });
    m_sheet->DoModal();
    EXPECT_EQ(active, m_pages[1].get());
}

TEST_F(WizardSheetTest, QuitDuringTheLoopEndsWithTwoAndIsPostedAgain)
{
    Step([](CTestSheet&) { ::PostQuitMessage(7); });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_GT(m_host.m_enterIdle, 0);
    EXPECT_TRUE(::IsWindowEnabled(m_host.m_hWnd)) << "the owner is enabled again";
}

TEST_F(WizardSheetTest, ReturnOnTheForwardButtonActsAsForward)
{
    int page = -1;
    Step([](CTestSheet& sheet) {
        ::SetFocus(Item(sheet, IDC_QV_FORWARD));
        PostKey(VK_RETURN);
    });
    Step([&](CTestSheet& sheet) { page = sheet.GetCurrentPageIndex(); });
    m_sheet->DoModal();
    EXPECT_EQ(page, 1);
}

// Input the user gave before the page change ended (the change pumped nothing, so it waited in
// the queue, or came as the second half of a double click begun before) was aimed at the page
// before: a double click on Forward (many users double-click buttons) and Return pressed twice on
// it each step one page. An ordinary click afterwards steps on.
TEST_F(WizardSheetTest, InputGivenBeforeTheNewPageShowedPressesNothingOnIt)
{
    struct Gesture {
        const char* name;
        std::function<void(HWND forward)> give;
    };
    const Gesture gestures[] = {
        {"a double click", [](HWND forward) { UserInput::DoubleClickAt(forward, UserInput::Centre(forward)); }},
        {"Return twice",
         [](HWND forward) {
             ::SetFocus(forward);
             UserInput::PressKey(VK_RETURN);
             UserInput::PressKey(VK_RETURN);
         }},
        // The change is quick: the second half comes after the second page showed (a double
        // click's halves lie up to the double-click time apart).
        {"a double click whose second half comes after the change",
         [this](HWND forward) {
             UserInput::ClickAt(forward, UserInput::Centre(forward));
             DeliverAsTheApplication();
             UserInput::SecondClick();
         }},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        int afterGesture = -1, afterClick = -1;
        Step([&](CTestSheet& sheet) {
            ::SetForegroundWindow(sheet.m_hWnd);
            gesture.give(Item(sheet, IDC_QV_FORWARD));
            DeliverAsTheApplication();
            afterGesture = sheet.GetCurrentPageIndex();
        });
        Step([&](CTestSheet& sheet) {
            HWND forward = Item(sheet, IDC_QV_FORWARD);
            UserInput::ClickAt(forward, UserInput::Centre(forward));
            DeliverAsTheApplication();
            afterClick = sheet.GetCurrentPageIndex();
        });
        m_sheet->DoModal();
        EXPECT_EQ(afterGesture, 1);
        EXPECT_EQ(afterClick, 2);
        TearDown();
        SetUp();
    }
}

// The user holds Forward down when the host jumps to the second page (the focus stays on Forward)
// and lets go while the jump runs: the press began on the first page and clicks nothing on the
// second. Forward is not left
// holding the mouse either, so that a later click on Back goes back.
TEST_F(WizardSheetTest, APressHeldAcrossAHostsJumpClicksNothingOnTheNewPage)
{
    int afterRelease = -1, afterBack = -1;
    Step([&](CTestSheet& sheet) {
        ::SetForegroundWindow(sheet.m_hWnd);
        HWND forward = Item(sheet, IDC_QV_FORWARD);
        UserInput::PressButtonAt(forward, UserInput::Centre(forward));
        DeliverAsTheApplication();
        UserInput::ReleaseButton();
        UserInput::AwaitQueued();
        sheet.ActivatePage(1, -1);
        DeliverAsTheApplication();
        afterRelease = sheet.GetCurrentPageIndex();
        HWND back = Item(sheet, IDC_QV_BACK);
        UserInput::ClickAt(back, UserInput::Centre(back));
        DeliverAsTheApplication();
        afterBack = sheet.GetCurrentPageIndex();
    });
    m_sheet->DoModal();
    EXPECT_EQ(afterRelease, 1);
    EXPECT_EQ(afterBack, 0);
}

TEST_F(WizardSheetTest, ReturnOnAMultiLineCheckBoxIsNoButtonClick)
{
    Step([](CTestSheet& sheet) {
        ::SetFocus(Item(sheet, IDC_SHEET_CHECK));
        PostKey(VK_RETURN);
    });
    Step([](CTestSheet&) {});
    m_sheet->DoModal();
    EXPECT_EQ(m_sheet->m_sheetCheckCommands, 0);
}

TEST_F(WizardSheetTest, ReturnAndTabMoveThroughThePageAndOnToTheSheet)
{
    HWND afterReturn = NULL, afterTab = NULL, firstName = NULL, sheetCheck = NULL;
    Step([](CTestSheet& sheet) {
        ::SetFocus(Item(*sheet.GetPage(0), IDC_NAME));
        PostKey(VK_RETURN);
    });
    Step([&](CTestSheet& sheet) {
        afterReturn = ::GetFocus();
        firstName = Item(*sheet.GetPage(0), IDC_FIRSTNAME);
        ::SetFocus(Item(*sheet.GetPage(0), IDC_PAGE_BUTTON));
        PostKey(VK_TAB);
    });
    Step([&](CTestSheet& sheet) {
        afterTab = ::GetFocus();
        sheetCheck = Item(sheet, IDC_SHEET_CHECK);
    });
    m_sheet->DoModal();
    EXPECT_EQ(afterReturn, firstName);
    EXPECT_EQ(afterTab, sheetCheck) << "the sheet's first tab stop";
}

TEST_F(WizardSheetTest, ReturnInAMultiLineEditStaysUnlessThePageTakesTheKeys)
{
    HWND first = NULL, second = NULL, notes = NULL, remark = NULL;
    Step([](CTestSheet& sheet) { sheet.ActivatePage(2, IDC_NOTES); });
    Step([](CTestSheet&) { PostKey(VK_RETURN); });
    Step([&](CTestSheet&) {
        first = ::GetFocus();
        notes = Item(*m_pages[2], IDC_NOTES);
        remark = Item(*m_pages[2], IDC_REMARK);
        m_pages[2]->SetKeyFlag(1);
        PostKey(VK_RETURN);
    });
    Step([&](CTestSheet&) { second = ::GetFocus(); });
    m_sheet->DoModal();
    EXPECT_EQ(first, notes);
    EXPECT_EQ(second, remark);
}

TEST_F(WizardSheetTest, AltMnemonicOfForwardFollowsTheButtonText)
{
    int afterAltW = -1;
    Step([](CTestSheet& sheet) { ::SetFocus(Item(*sheet.GetPage(0), IDC_NAME)); });
    Step([](CTestSheet&) { PostSysChar('w'); });
    Step([&](CTestSheet& sheet) {
        afterAltW = sheet.GetCurrentPageIndex();
        sheet.ActivatePage(2, 0);
    });
    Step([](CTestSheet&) { PostSysChar('s'); });
    Step([](CTestSheet&) {});
    m_sheet->DoModal();
    EXPECT_EQ(afterAltW, 1);
    EXPECT_TRUE(Logged("<p3>:close"));
}

TEST_F(WizardSheetTest, ACloseTextWithoutMnemonicTakesForwardsMnemonicAway)
{
    m_sheet->SetButtonCloseText("Fertig");
    Step([](CTestSheet& sheet) { sheet.ActivatePage(2, 0); });
    Step([](CTestSheet&) {
        PostSysChar('w');
        PostSysChar('s');
    });
    Step([](CTestSheet&) {});
    m_sheet->DoModal();
    EXPECT_FALSE(Logged("<p3>:close"));
}

TEST_F(WizardSheetTest, APageThatCannotBeCreatedLeavesThePreviousPageActive)
{
    CTestPage broken(IDD_PAGE_BROKEN, &m_log);
    m_sheet->InsertPage(&broken, 1, 0);
    int page = -1;
    bool firstVisible = false;
    Step([](CTestSheet& sheet) { Click(sheet, IDC_QV_FORWARD); });
    Step([&](CTestSheet& sheet) {
        page = sheet.GetCurrentPageIndex();
        firstVisible = ::IsWindowVisible(m_pages[0]->m_hWnd) != FALSE;
    });
    m_sheet->DoModal();
    EXPECT_EQ(page, 0);
    EXPECT_TRUE(firstVisible);
}

// A main window with a Help command that counts how often it runs.
class CHelpHost : public CWnd {
public:
    int m_helps = 0;

protected:
    void OnHelpCommand() { ++m_helps; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHelpHost, CWnd)
    ON_COMMAND(IDC_QV_HELP, OnHelpCommand)
END_MESSAGE_MAP()

TEST_F(WizardSheetTest, TheHostsHelpHandlerEnablesHelpWithoutRunning)
{
    CHelpHost host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "Hilfewirt", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, NULL, NULL));
    theApp.m_pMainWnd = &host;
    bool enabledFirst = false, enabledSecond = false;
    Step([&](CTestSheet& sheet) {
        enabledFirst = ::IsWindowEnabled(Item(sheet, IDC_QV_HELP)) != FALSE;
        Click(sheet, IDC_QV_FORWARD);
    });
    Step([&](CTestSheet& sheet) { enabledSecond = ::IsWindowEnabled(Item(sheet, IDC_QV_HELP)) != FALSE; });
    m_sheet->DoModal();
    theApp.m_pMainWnd = &m_host;
    host.DestroyWindow();
    EXPECT_TRUE(enabledFirst);
    EXPECT_TRUE(enabledSecond);
    EXPECT_EQ(host.m_helps, 0);
}

TEST_F(WizardSheetTest, StartingOnTheLastPageOffersTheCloseText)
{
    CTestSheet sheet(CQV_AssistentSheet::eWizardMode, IDD_WIZARD_SHEET, 1);
    CTestPage first(IDD_PAGE_NAME, &m_log), last(IDD_PAGE_NOTES, &m_log);
    sheet.AddPage(&first);
    sheet.AddPage(&last);
    Seen seen = {};
    sheet.m_steps.push_back([&](CTestSheet& running) { seen = Look(running); });
    sheet.DoModal();
    EXPECT_EQ(seen.page, 1);
    EXPECT_EQ(seen.forward, "&Speichern");
    EXPECT_TRUE(seen.backEnabled);
}

TEST_F(WizardSheetTest, TitlesAndQueriesOutsideTheRun)
{
    EXPECT_EQ(m_sheet->GetPage(3), nullptr);
    EXPECT_EQ(m_sheet->GetPage(-1), nullptr);
    EXPECT_EQ(m_sheet->GetNextActivePage(0, 2), 0);
    EXPECT_EQ(m_sheet->GetNextActivePage(0, 1), 1);
    EXPECT_EQ(std::string(m_sheet->SetSheetTitel("Neu")), "Test");
    EXPECT_EQ(std::string(m_sheet->SetSheetTitel("")), "Neu") << "an empty text keeps the caption";
    EXPECT_EQ(std::string(m_sheet->GetCaption()), "Neu");
    m_sheet->DisablePage(1);
    EXPECT_EQ(m_sheet->GetNextActivePage(0, 1), 2);
    EXPECT_EQ(m_sheet->GetNextActivePage(2, -1), -2);
    EXPECT_EQ(m_sheet->CountActivePages(), 2);
    EXPECT_EQ(m_sheet->GetPageNumber(m_pages[2].get()), 2);
}

TEST_F(WizardSheetTest, InitAllPagesCreatesEveryPageHidden)
{
    m_sheet->InitAllPages();
    bool allCreated = false, othersHidden = false;
    Step([&](CTestSheet&) {
        allCreated = m_pages[1]->m_hWnd != NULL && m_pages[2]->m_hWnd != NULL;
        othersHidden = allCreated && !::IsWindowVisible(m_pages[1]->m_hWnd) && !::IsWindowVisible(m_pages[2]->m_hWnd);
    });
    m_sheet->DoModal();
    EXPECT_TRUE(allCreated);
    EXPECT_TRUE(othersHidden);
}

TEST_F(WizardSheetTest, ThePageSitsAtThePlaceholderAndAskedTheHostForItsPalette)
{
    CRect page, placeholder;
    Step([&](CTestSheet& sheet) {
        ::GetWindowRect(m_pages[0]->m_hWnd, &page);
        ::GetWindowRect(Item(sheet, IDC_QV_PLACEHOLDER), &placeholder);
        sheet.UpdateWindow();
    });
    m_sheet->DoModal();
    EXPECT_EQ(page.TopLeft(), placeholder.TopLeft());
    EXPECT_GT(m_host.m_paletteRequests, 0);
}

} // namespace

// A page's check finds something to correct on the first page every time it runs and jumps
// there itself, refusing what it was asked for: on Forward of the last page (its close asks
// it), on Forward or Back of a page. Its own jump does not ask it again (a check that jumps
// would else ask itself without end): the check runs once, the first page shows with the named
// control focused, the page the user went for is not asked to show.
struct JumpingCheck {
    int from;
    int button;
};

void PrintTo(const JumpingCheck& how, std::ostream* os)
{
    *os << "page " << how.from << ", button " << how.button;
}

class WizardSheetJumpingCheck : public WizardSheetTest, public ::testing::WithParamInterface<JumpingCheck> {
};

TEST_P(WizardSheetJumpingCheck, ACheckThatJumpsIsNotAskedAgainByItsOwnJump)
{
    const JumpingCheck& how = GetParam();
    CTestPage& page = *m_pages[how.from];
    int checks = 0, depth = 0, deepest = 0, jump = 0;
    Seen after{};
    JumpSeen seen;
    Step([&](CTestSheet& sheet) { sheet.ActivatePage(how.from, 0); });
    Step([&](CTestSheet& sheet) {
        page.m_refuse = 1;
        page.m_check = [&] {
            ++checks;
            if (depth >= 5) // bounds the asks of a sheet that asks the page again
                return;
            deepest = std::max(deepest, ++depth);
            jump = m_sheet->ActivatePage(0, IDC_FIRSTNAME);
            --depth;
        };
        Click(sheet, how.button);
    });
    Step([&](CTestSheet& sheet) {
        after = Look(sheet);
        seen = LookAtJump(*m_pages[0], IDC_FIRSTNAME, page);
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(jump, how.from);
    EXPECT_EQ(after, kFirstPage);
    ExpectJumpShown(seen);
    EXPECT_EQ(m_pages[1]->m_activations, how.from == 1 ? 1 : 0) << "the page the user went for was asked to show";
    EXPECT_FALSE(Logged("<p2>:back"));
    EXPECT_FALSE(Logged("<p3>:ok"));
}

INSTANTIATE_TEST_SUITE_P(ForwardBackOrClose, WizardSheetJumpingCheck,
                         ::testing::Values(JumpingCheck{2, IDC_QV_FORWARD}, JumpingCheck{1, IDC_QV_FORWARD},
                                           JumpingCheck{2, IDC_QV_BACK}));

// The second page, asked to show by Forward, jumps on to the last page itself (nothing to do on
// it, say): from its OnSetActive, or from its OnInitDialog when Forward creates its window. The
// jump's page stands: it alone shows, current, with the named control focused, the title and
// the Forward text its own; Forward's own steps after the change are not done.
class WizardSheetJumpWhenShown : public WizardSheetTest, public ::testing::WithParamInterface<bool> {
};

TEST_P(WizardSheetJumpWhenShown, APageThatJumpsOnWhenItIsShownLeavesTheJumpsPage)
{
    int jump = 0;
    Seen after{};
    JumpSeen seen;
    bool secondShown = true;
    (GetParam() ? m_pages[1]->m_initDialog : m_pages[1]->m_activate) = [&] {
        jump = m_sheet->ActivatePage(2, IDC_REMARK);
    };
    Step([&](CTestSheet& sheet) { Click(sheet, IDC_QV_FORWARD); });
    Step([&](CTestSheet& sheet) {
        after = Look(sheet);
        seen = LookAtJump(*m_pages[2], IDC_REMARK, *m_pages[0]);
        secondShown = ::IsWindowVisible(m_pages[1]->m_hWnd) != FALSE;
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(jump, 0);
    EXPECT_EQ(after, (Seen{"Test <p3> Seite 3 von 3", "&Speichern", true, 2}));
    EXPECT_FALSE(secondShown);
    ExpectJumpShown(seen);
    EXPECT_FALSE(Logged("<p2>:forward"));
    EXPECT_FALSE(Logged("<p3>:forward"));
}

INSTANTIATE_TEST_SUITE_P(FromActivationOrCreation, WizardSheetJumpWhenShown, ::testing::Values(false, true));

// Forward from the second page to the last one pumps messages in one of its stages: the page
// left is asked, the last page is asked to show, its window is created (OnInitDialog), it loads
// its data, or takes Forward's own step.
// Meanwhile the user clicks Forward or Back, presses Return on Forward or Forward's mnemonic,
// or the host's timer or a message posted to the host jumps to the first page. None of it
// starts anything inside the running change: the change goes to its end on the last page, the
// page left is asked once, the last page is asked to show once and not closed, the host's jump
// is refused.
enum class Stage { Check, Activate, Create, Init, PastForward };
enum class Input { Forward, Back, Return, Mnemonic, Timer, TimerProcedure, Posted };

void PrintTo(const std::tuple<Stage, Input>& how, std::ostream* os)
{
    static const char* const stages[] = {"check", "activate", "create", "init", "past forward"};
    static const char* const inputs[] = {"Forward", "Back", "Return", "mnemonic", "timer", "timer procedure", "posted"};
    *os << stages[(int)std::get<0>(how)] << " / " << inputs[(int)std::get<1>(how)];
}

class WizardSheetInputDuringChange : public WizardSheetTest,
                                     public ::testing::WithParamInterface<std::tuple<Stage, Input>> {
protected:
    // The stage's hook of the page that runs it.
    std::function<void()>& Hook(Stage stage)
    {
        switch (stage) {
        case Stage::Check: return m_pages[1]->m_check;
        case Stage::Activate: return m_pages[2]->m_activate;
        case Stage::Create: return m_pages[2]->m_initDialog;
        case Stage::Init: return m_pages[2]->m_init;
        default: return m_pages[2]->m_past;
        }
    }
    // Delivers the input as the user or the host would, and lets the application's loop handle it.
    void Deliver(Input input)
    {
        HWND forward = Item(*m_sheet, IDC_QV_FORWARD);
        switch (input) {
        case Input::Forward: PostClick(*m_sheet, IDC_QV_FORWARD); break;
        case Input::Back: PostClick(*m_sheet, IDC_QV_BACK); break;
        case Input::Return:
            ::SetFocus(forward);
            PostKey(VK_RETURN);
            break;
        case Input::Mnemonic: {
            const std::string text = WindowText(forward);
            ASSERT_NE(text.find('&'), std::string::npos) << text;
            ::SetFocus(forward);
            PostSysChar((char)::tolower((unsigned char)text[text.find('&') + 1]));
            break;
        }
        case Input::Timer:
            ::SetTimer(m_host.m_hWnd, CWizardMainWnd::kTaskTimer, 1, NULL);
            ::Sleep(30);
            break;
        case Input::TimerProcedure:
            m_host.StartTaskTimerProc();
            ::Sleep(30);
            break;
        case Input::Posted: m_host.PostMessage(UWM_HOST_TASK); break;
        }
        PumpAsTheApplication();
    }
};

TEST_P(WizardSheetInputDuringChange, StartsNothingInsideTheRunningChange)
{
    const Stage stage = std::get<0>(GetParam());
    const Input input = std::get<1>(GetParam());
    int delivered = 0, jump = -2, page = -1;
    std::vector<std::string> log;
    std::vector<bool> shown;
    m_host.m_task = [&] { jump = m_sheet->ActivatePage(0, 0); };
    Step([](CTestSheet& sheet) { sheet.ActivatePage(1, 0); });
    Step([&](CTestSheet& sheet) {
        Hook(stage) = [&] {
            if (delivered++ == 0)
                Deliver(input);
        };
        m_log.clear();
        for (auto& each : m_pages)
            each->m_activations = 0;
        Click(sheet, IDC_QV_FORWARD);
    });
    Step([&](CTestSheet& sheet) {
        page = sheet.GetCurrentPageIndex();
        log = m_log;
        for (auto& each : m_pages)
            shown.push_back(each->m_hWnd != NULL && ::IsWindowVisible(each->m_hWnd));
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"<p2>:kill 2", "<p3>:forward"}));
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(m_pages[0]->m_activations, 0);
    EXPECT_EQ(m_pages[2]->m_activations, 1);
    if (input == Input::Timer || input == Input::TimerProcedure || input == Input::Posted) {
        EXPECT_EQ(jump, -1) << "the host's jump was not refused";
    }
}

INSTANTIATE_TEST_SUITE_P(StagesAndInputs, WizardSheetInputDuringChange,
                         ::testing::Combine(::testing::Values(Stage::Check, Stage::Activate, Stage::Create,
                                                              Stage::Init, Stage::PastForward),
                                            ::testing::Values(Input::Forward, Input::Back, Input::Return,
                                                              Input::Mnemonic, Input::Timer, Input::TimerProcedure,
                                                              Input::Posted)));

// A page with nothing to do goes on by itself from Forward's last step: its own Forward is the
// next change and goes through, once, to the last page.
TEST_F(WizardSheetTest, APageGoesOnByItselfFromForwardsLastStep)
{
    int page = -1;
    std::vector<std::string> log;
    m_pages[1]->m_past = [&] { m_sheet->OnClickedForward(); };
    Step([&](CTestSheet& sheet) {
        m_log.clear();
        Click(sheet, IDC_QV_FORWARD);
    });
    Step([&](CTestSheet& sheet) {
        page = sheet.GetCurrentPageIndex();
        log = m_log;
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"<p1>:kill 1", "<p2>:forward", "<p2>:kill 2", "<p3>:forward"}));
    EXPECT_EQ(m_pages[2]->m_activations, 1);
}

// The first page's check asks the user in a box and refuses; while the box is up the host's
// timer jumps to the last page. That jump is not the page's answer: it is refused, the sheet
// stays on the first page and the last page never comes up, so nothing the first page refused
// is closed or saved from there.
TEST_F(WizardSheetTest, AHostsJumpWhileThePagesCheckAsksDoesNotPassItsRefusal)
{
    const char caption[] = "Pr\xFC" "fung";
    int jump = 0, page = -1;
    bool boxUp = false;
    m_host.m_task = [&] {
        HWND box = ::FindWindowA("#32770", caption);
        boxUp = box != NULL && ::IsWindowVisible(box);
        jump = m_sheet->ActivatePage(2, 0);
        if (box != NULL)
            ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    };
    m_pages[0]->m_check = [&] {
        m_pages[0]->m_refuse = 1;
        ::SetTimer(m_host.m_hWnd, CWizardMainWnd::kTaskTimer, 1, NULL);
        ::MessageBoxA(m_sheet->m_hWnd, "Die Angaben sind unvollst\xE4ndig.", caption, MB_OK);
    };
    MessageBoxCatcher unanswered(IDOK); // should the host not answer the box
    Step([](CTestSheet& sheet) { Click(sheet, IDC_QV_FORWARD); });
    Step([&](CTestSheet& sheet) { page = sheet.GetCurrentPageIndex(); });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_TRUE(boxUp) << "the host's timer came after the box";
    EXPECT_EQ(jump, -1);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(m_pages[2]->m_activations, 0) << "the last page came up";
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), std::string("<p1>:kill 1")), 1);
    EXPECT_FALSE(Logged("<p3>:close"));
}

// The first page's check reads data, handling waiting messages as the application's loop does,
// and then refuses. Meanwhile the user presses Return on a push button that jumps to the last
// page: one of the page's own, or one the host put on the sheet. The key is handled as a click
// on the button is: the jump starts no change inside the running one, the sheet stays on the
// first page and the last page never comes up.
class WizardSheetReturnDuringCheck : public WizardSheetTest, public ::testing::WithParamInterface<bool> {
protected:
    // The button Return is pressed on, with its handler set to run the jump.
    HWND JumpButton(bool onSheet, std::function<void()> jump)
    {
        if (!onSheet) {
            m_pages[0]->m_button = jump;
            return Item(*m_pages[0], IDC_PAGE_BUTTON);
        }
        m_sheet->m_sheetButton = jump;
        return ::CreateWindowExA(0, "button", "&Springen", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 7, 110,
                                 60, 14, m_sheet->m_hWnd, (HMENU)(UINT_PTR)IDC_SHEET_BUTTON, NULL, NULL);
    }
};

TEST_P(WizardSheetReturnDuringCheck, AJumpButtonsReturnIsRefusedAndDoesNotPassTheRefusal)
{
    int jump = -2, jumps = 0, checks = 0, page = -1;
    m_pages[0]->m_check = [&] {
        if (checks++ > 0)
            return;
        m_pages[0]->m_refuse = 1;
        HWND button = JumpButton(GetParam(), [&] {
            ++jumps;
            jump = m_sheet->ActivatePage(2, 0);
        });
        ASSERT_NE(button, (HWND)NULL);
        ::SetFocus(button);
        PostKey(VK_RETURN);
        PumpAsTheApplication();
    };
    Step([](CTestSheet& sheet) { Click(sheet, IDC_QV_FORWARD); });
    Step([&](CTestSheet& sheet) { page = sheet.GetCurrentPageIndex(); });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(jumps, 1) << "Return did not reach the button";
    EXPECT_EQ(jump, -1);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(m_pages[2]->m_activations, 0) << "the last page came up";
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), std::string("<p1>:kill 1")), 1);
}

INSTANTIATE_TEST_SUITE_P(PageOrSheetButton, WizardSheetReturnDuringCheck, ::testing::Values(false, true));

// Forward or Back brings up the second page, which handles waiting messages while it is asked to
// show or while it loads its data; meanwhile the user cancels. Cancel ends the sheet and the
// change goes no further: the page does not load its data after its window went with the sheet,
// and takes no step of Forward or Back.
struct CancelWhileShown {
    bool back;
    bool whileLoading;
    std::vector<std::string> log;
};

void PrintTo(const CancelWhileShown& how, std::ostream* os)
{
    *os << (how.back ? "Back" : "Forward") << (how.whileLoading ? ", while loading" : ", while asked to show");
}

class WizardSheetCancelWhileShown : public WizardSheetTest, public ::testing::WithParamInterface<CancelWhileShown> {
};

TEST_P(WizardSheetCancelWhileShown, TheCancelledChangeGoesNoFurther)
{
    const CancelWhileShown& how = GetParam();
    int cancels = 0, loads = 0;
    auto cancel = [&] {
        if (cancels++ > 0)
            return;
        PostClick(*m_sheet, IDCANCEL);
        PumpPending();
    };
    m_pages[1]->m_activate = [&] {
        if (!how.whileLoading)
            cancel();
    };
    m_pages[1]->m_init = [&] {
        ++loads;
        if (how.whileLoading)
            cancel();
    };
    if (how.back)
        Step([](CTestSheet& sheet) { sheet.ActivatePage(2, 0); });
    Step([&](CTestSheet& sheet) {
        m_log.clear();
        Click(sheet, how.back ? IDC_QV_BACK : IDC_QV_FORWARD);
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(loads, how.whileLoading ? 1 : 0) << "the page loaded its data after the sheet ended";
    EXPECT_EQ(m_log, how.log);
}

INSTANTIATE_TEST_SUITE_P(
    ForwardOrBack, WizardSheetCancelWhileShown,
    ::testing::Values(CancelWhileShown{false, false, {"<p1>:kill 1", "<p1>:cancel"}},
                      CancelWhileShown{false, true, {"<p1>:kill 1", "<p2>:cancel"}},
                      CancelWhileShown{true, false, {"<p3>:kill 1", "<p3>:cancel"}},
                      CancelWhileShown{true, true, {"<p3>:kill 1", "<p2>:cancel"}}));
