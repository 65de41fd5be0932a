// The assistant sheet with the agenda stand-in hosted on it: what the sheet sends the agenda,
// navigation through agenda clicks with its refusals, the close button 981, saving on the last
// page, Return, and the header band's colours.
#include "controls/buttons/BmpTextButton.h"
#include "controls/misc/GdiPlusSession.h"
#include "frames/assistant/QvBarAssiPage20.h"
#include "frames/assistant/QvBarAssiSheet20.h"
#include "../../../platform/standins/agenda/AgendaStandin.h"
#include "FrameworkHost.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

CWinApp theApp;
::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

HRESULT CallServer(const char* entry)
{
    HMODULE module = ::LoadLibraryA("AgendaStandin.dll");
    if (module == NULL)
        return E_FAIL;
    typedef HRESULT(STDAPICALLTYPE * EntryFn)();
    EntryFn fn = reinterpret_cast<EntryFn>(::GetProcAddress(module, entry));
    return fn != NULL ? fn() : E_FAIL;
}

class CTestAssiPage : public CQvBarAssiPage20 {
public:
    CTestAssiPage(UINT templateId, int minimum = 0) : CQvBarAssiPage20(templateId), m_minimum(minimum) {}
    WORD CheckPage() override
    {
        ++m_pageChecks;
        if (m_pageCheck)
            m_pageCheck();
        return (WORD)m_incomplete;
    }
    int OnKillActive(int nextPage) override
    {
        ++m_kills;
        if (m_check)
            m_check();
        return CQvBarAssiPage20::OnKillActive(nextPage);
    }
    void InitPage(int reason) override
    {
        CQvBarAssiPage20::InitPage(reason);
        if (m_init)
            m_init();
    }
    int m_incomplete = 0;
    int m_kills = 0;
    int m_pageChecks = 0;
    // The page's check on leaving (a long operation that pumps messages, say).
    std::function<void()> m_check;
    // The agenda's check of the page (it may ask the user, pumping messages).
    std::function<void()> m_pageCheck;
    // Run when the shown page loads its data (a long operation that pumps messages, say).
    std::function<void()> m_init;
    int m_value = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_ASSI_VALUE, m_value);
        DDV_MinMaxInt(pDX, m_value, m_minimum, 1000);
    }
    int m_minimum;
};

class CTestAssiSheet : public CQvBarAssiSheet20 {
public:
    explicit CTestAssiSheet(UINT templateId) : CQvBarAssiSheet20((CWnd*)NULL, templateId) {}
    void OnSpeichern() override
    {
        ++m_saves;
        if (m_save)
            m_save();
        else
            EndDialog(IDOK);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KICKIDLE && lParam == 0) {
            if (m_steps.empty()) {
                PostMessage(WM_COMMAND, IDCANCEL);
            } else {
                auto step = m_steps.front();
                m_steps.pop_front();
                step(*this);
                if (m_hWnd != NULL)
                    PostMessage(WM_NULL);
            }
            return 0;
        }
        return CQvBarAssiSheet20::WindowProc(message, wParam, lParam);
    }
    IQvAgenda* Agenda() const { return m_pAgenda; }
    HWND AgendaWindow() const { return ::GetDlgItem(m_hWnd, IDC_QV_AGENDA); }
    // A real click on the agenda's row.
    void ClickItem(int index)
    {
        LPARAM at = MAKELPARAM(5, index * AGENDA_STANDIN_ROW_HEIGHT + 5);
        ::SendMessageA(AgendaWindow(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    }
    // The same click posted, as it waits while a loop that pumps messages runs.
    void PostClickItem(int index)
    {
        LPARAM at = MAKELPARAM(5, index * AGENDA_STANDIN_ROW_HEIGHT + 5);
        ASSERT_TRUE(::IsWindowEnabled(AgendaWindow()) && ::IsWindowVisible(AgendaWindow()));
        ::PostMessageA(AgendaWindow(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::PostMessageA(AgendaWindow(), WM_LBUTTONUP, 0, at);
    }
    void SetFlags(int index, long flags)
    {
        IAgendaStandin* standin = NULL;
        if (m_pAgenda != NULL && SUCCEEDED(m_pAgenda->QueryInterface(IID_IAgendaStandin, (void**)&standin))) {
            standin->SetItemFlags(index, flags);
            standin->Release();
        }
    }

    std::deque<std::function<void(CTestAssiSheet&)>> m_steps;
    int m_saves = 0;
    // The derived sheet's own save, in place of ending the run.
    std::function<void()> m_save;
};

// Handles what is waiting, as a check that asks the user does.
void PumpAll()
{
    MSG msg;
    for (int pass = 0; pass < 20; ++pass)
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
}

class AssistantSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(CallServer("DllRegisterServer"), S_OK);
        m_log = m_dir.Path() + "\\agenda.log";
        ::SetEnvironmentVariableA("AGENDA_STANDIN_LOG", m_log.c_str());
        ::OleInitialize(NULL);
    }
    void TearDown() override
    {
        ::SetEnvironmentVariableA("AGENDA_STANDIN_LOG", NULL);
        ::OleUninitialize();
    }
    void Build(UINT sheetTemplate)
    {
        m_sheet = std::make_unique<CTestAssiSheet>(sheetTemplate);
        for (UINT id : {IDD_ASSI_PAGE1, IDD_ASSI_PAGE2, IDD_ASSI_PAGE3})
            m_pages.push_back(std::make_unique<CTestAssiPage>(id));
        m_pages[0]->SetAgendaText("Beginn");
        m_pages[1]->SetHeaderTitle("Die Mitte");
        for (auto& page : m_pages)
            m_sheet->AddPage(page.get());
    }
    void Step(std::function<void(CTestAssiSheet&)> step) { m_sheet->m_steps.push_back(step); }
    std::string Log() const
    {
        std::ifstream in(m_log, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Has(const std::string& line) const { return Log().find(line + "\r\n") != std::string::npos; }

    TempDir m_dir;
    std::string m_log;
    std::unique_ptr<CTestAssiSheet> m_sheet;
    std::vector<std::unique_ptr<CTestAssiPage>> m_pages;
};

TEST_F(AssistantSheetTest, TheAgendaIsHostedAndListsThePages)
{
    Build(IDD_ASSI_SHEET);
    CRect agenda, marker;
    bool ready = false;
    Step([&](CTestAssiSheet& sheet) {
        ready = sheet.IsReady();
        ::GetWindowRect(sheet.AgendaWindow(), &agenda);
        ::GetWindowRect(::GetDlgItem(sheet.m_hWnd, IDC_QV_AGENDA_RECT), &marker);
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_TRUE(ready);
    EXPECT_EQ(agenda, marker);
    for (const char* line : {"Create", "Advise", "DoVerb(-5)", "Ambient UserMode=1", "LoadDefaultView", "ShowImages(-1)",
                             "AddItem(Beginn)=0", "AddItem(Die Mitte)=1", "AddItem(Ende)=2", "SelectItem(0)", "Close"})
        EXPECT_TRUE(Has(line)) << line << "\n" << Log();
    EXPECT_FALSE(Has("Create\r\nCreate")) << "one control";
}

TEST_F(AssistantSheetTest, AgendaClicksMoveOneStepForwardAndAnyStepBack)
{
    Build(IDD_ASSI_SHEET);
    std::vector<int> pages;
    Step([&](CTestAssiSheet& sheet) {
        sheet.ClickItem(2); // two pages ahead: refused
        pages.push_back(sheet.GetCurrentPageIndex());
        sheet.ClickItem(1);
        pages.push_back(sheet.GetCurrentPageIndex());
        sheet.ClickItem(2);
        pages.push_back(sheet.GetCurrentPageIndex());
        sheet.ClickItem(0); // back over two pages without checks
        pages.push_back(sheet.GetCurrentPageIndex());
    });
    m_sheet->DoModal();
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_TRUE(Has("Event CanChange(2) allow=0"));
    EXPECT_TRUE(Has("Event ItemClicked(1)"));
    EXPECT_TRUE(Has("Event ItemClicked(0)"));
}

TEST_F(AssistantSheetTest, FreeJumpFlagAndFreeNavigationAllowTheJump)
{
    Build(IDD_ASSI_SHEET);
    int afterFlag = -1;
    Step([&](CTestAssiSheet& sheet) {
        sheet.SetFlags(2, QVAGENDA_ITEM_FREEJUMP);
        sheet.ClickItem(2);
        afterFlag = sheet.GetCurrentPageIndex();
    });
    m_sheet->DoModal();
    EXPECT_EQ(afterFlag, 2);
}

TEST_F(AssistantSheetTest, AnIncompletePageIsNotLeftForwardThroughTheAgenda)
{
    Build(IDD_ASSI_SHEET);
    m_pages[0]->m_incomplete = 1;
    int afterClick = -1, afterForward = -1;
    Step([&](CTestAssiSheet& sheet) {
        sheet.ClickItem(1);
        afterClick = sheet.GetCurrentPageIndex();
        ::SendMessageA(::GetDlgItem(sheet.m_hWnd, IDC_QV_FORWARD), BM_CLICK, 0, 0);
        afterForward = sheet.GetCurrentPageIndex();
    });
    m_sheet->DoModal();
    EXPECT_EQ(afterClick, 0);
    EXPECT_EQ(afterForward, 1) << "the buttons ask OnKillActive, not CheckPage";
}

// Forward's check on the first page pumps messages; meanwhile the user clicks the agenda's next
// item. One page change at a time: the agenda's click is refused, the check runs once and
// Forward shows the second page.
TEST_F(AssistantSheetTest, AnAgendaClickWhileThePagesCheckRunsStartsNoSecondChange)
{
    Build(IDD_ASSI_SHEET);
    int page = -1;
    bool firstHidden = false;
    m_pages[0]->m_check = [&] {
        if (m_pages[0]->m_kills > 1)
            return;
        m_sheet->PostClickItem(1);
        PumpAll();
    };
    Step([](CTestAssiSheet& sheet) { ::SendMessageA(::GetDlgItem(sheet.m_hWnd, IDC_QV_FORWARD), BM_CLICK, 0, 0); });
    Step([&](CTestAssiSheet& sheet) {
        page = sheet.GetCurrentPageIndex();
        firstHidden = !::IsWindowVisible(m_pages[0]->m_hWnd);
    });
    m_sheet->DoModal();
    EXPECT_EQ(m_pages[0]->m_kills, 1);
    EXPECT_EQ(m_pages[0]->m_pageChecks, 0) << "the refused click asks the page nothing";
    EXPECT_EQ(page, 1);
    EXPECT_TRUE(firstHidden);
    EXPECT_FALSE(Has("Event ItemClicked(1)")) << Log();
}

// Forward shows the second page, which pumps messages while it loads its data; meanwhile the
// user clicks the agenda's next item. The item starts nothing inside the running change: the
// change goes to its end on the second page, which is not asked to let go, and the last page is
// never created.
TEST_F(AssistantSheetTest, AnAgendaClickWhileTheNewPageLoadsStartsNothing)
{
    Build(IDD_ASSI_SHEET);
    int page = -1, loads = 0;
    bool lastCreated = true;
    m_pages[1]->m_init = [&] {
        if (++loads > 1)
            return;
        m_sheet->PostClickItem(2);
        PumpAll();
    };
    Step([](CTestAssiSheet& sheet) { ::SendMessageA(::GetDlgItem(sheet.m_hWnd, IDC_QV_FORWARD), BM_CLICK, 0, 0); });
    Step([&](CTestAssiSheet& sheet) {
        page = sheet.GetCurrentPageIndex();
        lastCreated = m_pages[2]->m_hWnd != NULL;
    });
    m_sheet->DoModal();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(page, 1);
    EXPECT_FALSE(lastCreated);
    EXPECT_EQ(m_pages[1]->m_kills, 0) << "the page coming up was asked to let go";
    EXPECT_EQ(m_pages[1]->m_pageChecks, 0) << "the page coming up was checked for the agenda";
    EXPECT_FALSE(Has("Event ItemClicked(2)")) << Log();
}

TEST_F(AssistantSheetTest, DisablingAPageDisablesItsItemAndMovesAway)
{
    Build(IDD_ASSI_SHEET);
    int page = -1;
    Step([&](CTestAssiSheet& sheet) {
        sheet.ActivatePage(1, 0);
        sheet.DisablePage(1);
        page = sheet.GetCurrentPageIndex();
        sheet.ClickItem(1);
    });
    m_sheet->DoModal();
    EXPECT_EQ(page, 0);
    EXPECT_TRUE(Has("EnableItem(1, 0)"));
    EXPECT_FALSE(Has("Event ItemClicked(1)"));
}

TEST_F(AssistantSheetTest, TheCloseButtonTakesOverOnTheLastPage)
{
    Build(IDD_ASSI_SHEET_981);
    bool forwardOnLast = true, forwardAfterBack = false;
    std::string text;
    Step([&](CTestAssiSheet& sheet) { sheet.ActivatePage(2, -1); });
    Step([&](CTestAssiSheet& sheet) {
        forwardOnLast = ::IsWindowEnabled(::GetDlgItem(sheet.m_hWnd, IDC_QV_FORWARD)) != FALSE;
        char buffer[64] = {};
        ::GetWindowTextA(::GetDlgItem(sheet.m_hWnd, IDC_QV_FORWARD), buffer, sizeof(buffer));
        text = buffer;
        sheet.OnClickedBack();
        forwardAfterBack = ::IsWindowEnabled(::GetDlgItem(sheet.m_hWnd, IDC_QV_FORWARD)) != FALSE;
    });
    m_sheet->DoModal();
    EXPECT_FALSE(forwardOnLast);
    EXPECT_EQ(text, "&Weiter >");
    EXPECT_TRUE(forwardAfterBack);
}

TEST_F(AssistantSheetTest, SavingNeedsTheLastPagesDataExchangeToSucceed)
{
    MessageBoxCatcher catcher; // the page's range message
    m_sheet = std::make_unique<CTestAssiSheet>(IDD_ASSI_SHEET);
    CTestAssiPage first(IDD_ASSI_PAGE1), last(IDD_ASSI_PAGE3, 10);
    m_sheet->AddPage(&first);
    m_sheet->AddPage(&last);
    int savesWithBadValue = -1;
    Step([](CTestAssiSheet& sheet) { sheet.ActivatePage(1, 0); });
    Step([&](CTestAssiSheet& sheet) {
        ::SetDlgItemTextA(last.m_hWnd, IDC_ASSI_VALUE, "3"); // below the minimum of 10
        ::SendMessageA(::GetDlgItem(sheet.m_hWnd, IDC_QV_FORWARD), BM_CLICK, 0, 0);
        savesWithBadValue = sheet.m_saves;
    });
    Step([&](CTestAssiSheet& sheet) {
        ::SetDlgItemTextA(last.m_hWnd, IDC_ASSI_VALUE, "42");
        ::SendMessageA(::GetDlgItem(sheet.m_hWnd, IDC_QV_FORWARD), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(m_sheet->DoModal(), IDOK);
    EXPECT_EQ(savesWithBadValue, 0);
    EXPECT_EQ(m_sheet->m_saves, 1);
    EXPECT_EQ(last.m_value, 42);
    EXPECT_GE(catcher.Count(), 1u);
}

// Saving on the last page finds something to correct and sends the user back itself: the
// derived sheet's save jumps to the first page's control, or disables the last page (which
// moves to the page before it). The page shows with the control focused, its agenda item marked.
struct SaveSendsBack {
    bool disableLast; // else a jump to the first page's second field
    int page;
    int control;
};

void PrintTo(const SaveSendsBack& how, std::ostream* os)
{
    *os << (how.disableLast ? "disables the last page" : "jumps to the first page") << ", page " << how.page;
}

class AssistantSheetSaveSendsBack : public AssistantSheetTest, public ::testing::WithParamInterface<SaveSendsBack> {
};

TEST_P(AssistantSheetSaveSendsBack, ThePageShowsWithTheControlFocused)
{
    const SaveSendsBack& how = GetParam();
    Build(IDD_ASSI_SHEET);
    int page = -1;
    HWND focus = NULL, named = NULL;
    m_sheet->m_save = [&] {
        if (how.disableLast)
            m_sheet->DisablePage(2);
        else
            m_sheet->ActivatePage(0, IDC_ASSI_OTHER);
    };
    Step([](CTestAssiSheet& sheet) { sheet.ActivatePage(2, 0); });
    Step([](CTestAssiSheet& sheet) { ::SendMessageA(::GetDlgItem(sheet.m_hWnd, IDC_QV_FORWARD), BM_CLICK, 0, 0); });
    Step([&](CTestAssiSheet& sheet) {
        page = sheet.GetCurrentPageIndex();
        focus = ::GetFocus();
        named = ::GetDlgItem(m_pages[how.page]->m_hWnd, how.control);
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(m_sheet->m_saves, 1);
    EXPECT_EQ(page, how.page);
    EXPECT_NE(named, (HWND)NULL);
    EXPECT_EQ(focus, named);
    const std::string log = Log(), marked = "SelectItem(" + std::to_string(how.page) + ")\r\n";
    EXPECT_NE(log.find(marked, log.find("SelectItem(2)\r\n")), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(JumpOrDisable, AssistantSheetSaveSendsBack,
                         ::testing::Values(SaveSendsBack{false, 0, IDC_ASSI_OTHER}, SaveSendsBack{true, 1, IDC_ASSI_VALUE}));

TEST_F(AssistantSheetTest, ReturnOnForwardActsAsForward)
{
    Build(IDD_ASSI_SHEET);
    int page = -1;
    Step([](CTestAssiSheet& sheet) {
        ::SetFocus(::GetDlgItem(sheet.m_hWnd, IDC_QV_FORWARD));
        sheet.SendMessage(WM_COMMAND, IDOK);
    });
    Step([&](CTestAssiSheet& sheet) { page = sheet.GetCurrentPageIndex(); });
    m_sheet->DoModal();
    EXPECT_EQ(page, 1);
}

TEST_F(AssistantSheetTest, WithoutTheControlTheSheetRunsWithoutAgendaAndReturnDoesNothing)
{
    ::SetEnvironmentVariableA("AGENDA_STANDIN_REFUSE", "1");
    Build(IDD_ASSI_SHEET);
    bool ready = true;
    HWND agenda = (HWND)1;
    int page = -1;
    Step([&](CTestAssiSheet& sheet) {
        ready = sheet.IsReady();
        agenda = sheet.AgendaWindow();
        ::SetFocus(::GetDlgItem(sheet.m_hWnd, IDC_QV_FORWARD));
        sheet.SendMessage(WM_COMMAND, IDOK);
        page = sheet.GetCurrentPageIndex();
    });
    m_sheet->DoModal();
    ::SetEnvironmentVariableA("AGENDA_STANDIN_REFUSE", NULL);
    EXPECT_FALSE(ready);
    EXPECT_EQ(agenda, (HWND)NULL);
    EXPECT_EQ(page, 0);
}

TEST_F(AssistantSheetTest, HeaderBandColours)
{
    Build(IDD_ASSI_SHEET);
    COLORREF topRow = 0, belowBand = 0;
    COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    Step([&](CTestAssiSheet& sheet) {
        CRect client, agenda, page;
        sheet.GetClientRect(&client);
        ::GetWindowRect(::GetDlgItem(sheet.m_hWnd, IDC_QV_AGENDA_RECT), &agenda);
        ::GetWindowRect(sheet.GetPage(0)->m_hWnd, &page);
        sheet.ScreenToClient(&agenda);
        sheet.ScreenToClient(&page);
        HDC screen = ::GetDC(NULL);
        HDC memory = ::CreateCompatibleDC(screen);
        HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.Width(), client.Height());
        ::ReleaseDC(NULL, screen);
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        ::PatBlt(memory, 0, 0, client.Width(), client.Height(), BLACKNESS);
        sheet.SendMessage(WM_PRINTCLIENT, (WPARAM)memory, PRF_CLIENT);
        int x = agenda.right + 40;
        topRow = ::GetPixel(memory, x, agenda.top + 2);
        belowBand = ::GetPixel(memory, x, page.bottom + 4);
        ::SelectObject(memory, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(memory);
    });
    m_sheet->DoModal();
    EXPECT_EQ(belowBand, face) << "the band below the header is the button face";
    EXPECT_NE(topRow, RGB(0, 0, 0)) << "the header gradient is painted";
    EXPECT_NE(topRow, face) << "the header is lighter than the face";
}

} // namespace

namespace {

CRect ClientRectOf(HWND sheet, int id)
{
    CRect rect;
    ::GetWindowRect(::GetDlgItem(sheet, id), &rect);
    ::MapWindowPoints(NULL, sheet, (POINT*)&rect, 2);
    return rect;
}

// The redesign runs while the sheet is still hidden: the buttons the template shows must be
// laid out all the same.
TEST_F(AssistantSheetTest, TheRedesignLaysTheButtonsOutInARowAtTheBottomRight)
{
    Build(IDD_ASSI_SHEET_981);
    m_sheet->SetAutoDesign(QVASSI_AD_REDESIGN);
    CRect client, cancel, close, forward, back;
    Step([&](CTestAssiSheet& sheet) {
        sheet.GetClientRect(&client);
        cancel = ClientRectOf(sheet.m_hWnd, IDCANCEL);
        close = ClientRectOf(sheet.m_hWnd, IDC_QV_CLOSE);
        forward = ClientRectOf(sheet.m_hWnd, IDC_QV_FORWARD);
        back = ClientRectOf(sheet.m_hWnd, IDC_QV_BACK);
    });
    m_sheet->DoModal();
    EXPECT_EQ(cancel.right, client.right - 10);
    EXPECT_EQ(cancel.bottom, client.bottom - 10);
    EXPECT_EQ(close.right, cancel.left - 10);
    EXPECT_EQ(forward.right, close.left - 20);
    EXPECT_EQ(back.right, forward.left - 10);
    for (const CRect& button : {close, forward, back})
        EXPECT_EQ(button.bottom, cancel.bottom);
}

TEST_F(AssistantSheetTest, HiddenNavigationHidesBackAndForward)
{
    Build(IDD_ASSI_SHEET);
    m_sheet->SetAssiStyle(QVASSI_HIDENAVIGATION);
    bool backShown = true, forwardShown = true;
    Step([&](CTestAssiSheet& sheet) {
        backShown = ::IsWindowVisible(::GetDlgItem(sheet.m_hWnd, IDC_QV_BACK)) != FALSE;
        forwardShown = ::IsWindowVisible(::GetDlgItem(sheet.m_hWnd, IDC_QV_FORWARD)) != FALSE;
    });
    m_sheet->DoModal();
    EXPECT_FALSE(backShown);
    EXPECT_FALSE(forwardShown);
}

} // namespace

namespace {

TEST_F(AssistantSheetTest, ABitmapHelpButtonDrawsWithoutTheVisualStyle)
{
    ASSERT_TRUE(CBmpTextButton::RegisterBmpBttnClass(::GetModuleHandleA(NULL)));
    Build(IDD_ASSI_SHEET_BMPHELP);
    int useTheme = -1;
    Step([&](CTestAssiSheet& sheet) {
        CWnd* help = CWnd::FromHandlePermanent(::GetDlgItem(sheet.m_hWnd, 57670));
        CBmpTextButton* button = dynamic_cast<CBmpTextButton*>(help);
        useTheme = button != NULL ? button->GetUseTheme() : -1;
    });
    m_sheet->DoModal();
    EXPECT_EQ(useTheme, 0);
}

bool GdiPlusMarkerExists()
{
    HANDLE marker = ::OpenFileMappingA(FILE_MAP_READ, FALSE, CGdiPlusSession::MarkerName());
    if (marker != NULL)
        ::CloseHandle(marker);
    return marker != NULL;
}

TEST_F(AssistantSheetTest, TheSheetHoldsTheProcessesSharedGdiPlusSession)
{
    ASSERT_FALSE(GdiPlusMarkerExists());
    Build(IDD_ASSI_SHEET);
    EXPECT_TRUE(GdiPlusMarkerExists());
    m_sheet.reset();
    EXPECT_FALSE(GdiPlusMarkerExists());
}

// A click on the agenda's next item asks the first page whether it is complete; the page asks
// the user (it pumps messages), who meanwhile clicks Forward twice, or Cancel. The agenda's
// change runs alone: Forward starts nothing, the page is asked to let go once and only the
// second page shows; after a Cancel no page is asked and none created.
class AssistantSheetAgendaCheck : public AssistantSheetTest, public ::testing::WithParamInterface<std::vector<int>> {
};

TEST_P(AssistantSheetAgendaCheck, ClicksWhileThePageIsCheckedForTheAgendaStartNothing)
{
    const bool cancelled = GetParam().back() == IDCANCEL;
    Build(IDD_ASSI_SHEET);
    int page = -1, shownPages = 0, checks = 0;
    bool lastCreated = true;
    m_pages[0]->m_pageCheck = [&] {
        if (++checks > 1)
            return;
        for (int id : GetParam())
            ::PostMessageA(::GetDlgItem(m_sheet->m_hWnd, id), BM_CLICK, 0, 0);
        PumpAll();
    };
    Step([](CTestAssiSheet& sheet) { sheet.ClickItem(1); });
    Step([&](CTestAssiSheet& sheet) {
        page = sheet.GetCurrentPageIndex();
        for (auto& shown : m_pages)
            shownPages += shown->m_hWnd != NULL && ::IsWindowVisible(shown->m_hWnd);
        lastCreated = m_pages[2]->m_hWnd != NULL;
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(m_pages[0]->m_kills, cancelled ? 0 : 1);
    EXPECT_EQ(m_pages[1]->m_hWnd, (HWND)NULL) << "a page window outlived the sheet";
    if (!cancelled) {
        EXPECT_EQ(page, 1);
        EXPECT_EQ(shownPages, 1);
        EXPECT_FALSE(lastCreated) << "Forward went on to the last page";
    }
}

INSTANTIATE_TEST_SUITE_P(ForwardOrCancel, AssistantSheetAgendaCheck,
                         ::testing::Values(std::vector<int>{IDC_QV_FORWARD, IDC_QV_FORWARD},
                                           std::vector<int>{IDCANCEL}));

} // namespace
