// Test host of the wizard sheets.
#include "WizardHost.h"
#include "FrameworkHost.h"
#include "foundation/dialog/Dialog3d.h"
#include "resource.h"

#include <algorithm>

// theApp is the application object whose m_pMainWnd the host and the tests set, and it is passed
// to the global test environment.
CWizardTestApp theApp;

namespace {
::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));
}

void CWizardMainWnd::CreateHost()
{
    LPCTSTR cls = AfxRegisterWndClass(0);
    // The window gets no WS_VISIBLE, so it stays hidden. On failure ASSERT_TRUE returns from this
    // function before m_pMainWnd is set.
    ASSERT_TRUE(CreateEx(0, cls, "Testwirt", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, NULL, NULL));
    theApp.m_pMainWnd = this;
}

LRESULT CWizardMainWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Palette requests are only counted and answered with 0.
    if (message == UWM_HOST_PALETTE) {
        ++m_paletteRequests;
        return 0;
    }
    if (message == WM_ENTERIDLE)
        ++m_enterIdle;
    // Either the host's own timer or UWM_HOST_TASK runs the task. Killing the timer first makes it
    // fire once.
    if ((message == WM_TIMER && wParam == kTaskTimer) || message == UWM_HOST_TASK) {
        if (message == WM_TIMER)
            KillTimer(kTaskTimer);
        if (m_task)
            m_task();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

namespace {

// Only one host is remembered. Each StartTaskTimerProc call overwrites it, and nothing clears it.
CWizardMainWnd* s_timerProcHost = nullptr;

// The timer has no window, so its id is the one the system assigned. Killing that id makes the
// task run once. Exceptions are caught here because the callback returns to the system's dispatch.
void CALLBACK RunHostTask(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(NULL, id);
    try {
        if (s_timerProcHost != nullptr && s_timerProcHost->m_task)
            s_timerProcHost->m_task();
    } catch (...) {
        ADD_FAILURE() << "the host's task threw";
    }
}

} // namespace

void CWizardMainWnd::StartTaskTimerProc()
{
    s_timerProcHost = this;
    ::SetTimer(NULL, 0, 1, RunHostTask);
}

BEGIN_MESSAGE_MAP(CTestPage, CQV_AssistentPage)
    ON_BN_CLICKED(IDC_PAGE_BUTTON, OnPageButton)
END_MESSAGE_MAP()

void CTestPage::Log(const std::string& what)
{
    // With no log nothing is recorded. An entry joins the page's caption and the event, for
    // example "<p1>:kill 1".
    if (m_log != nullptr)
        m_log->push_back(WindowText(m_hWnd) + ":" + what);
}

BEGIN_MESSAGE_MAP(CTestSheet, CQV_AssistentSheet)
    ON_BN_CLICKED(IDC_SHEET_CHECK, OnSheetCheck)
    ON_BN_CLICKED(IDC_SHEET_BUTTON, OnSheetButton)
END_MESSAGE_MAP()

LRESULT CTestSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // MFC's modal loop passes its idle count in lParam, so 0 means the first idle pass after a
    // message. That gives one step per idle period.
    if (message == WM_KICKIDLE && lParam == 0) {
        // Modifiers left set by PostKey would otherwise apply to the sheet's later keys.
        SetModifiers(false, false);
        if (m_steps.empty()) {
            PostMessage(WM_COMMAND, IDCANCEL);
        } else {
            // The step is copied and popped before it runs, so it can queue further steps or end
            // the sheet.
            auto step = m_steps.front();
            m_steps.pop_front();
            step(*this);
            // The loop waits for a message before its next idle pass.
            if (m_hWnd != NULL)
                PostMessage(WM_NULL);
        }
        return 0;
    }
    return CQV_AssistentSheet::WindowProc(message, wParam, lParam);
}

void SheetFixture::SetUp()
{
    m_host.CreateHost();
    for (UINT id : {IDD_PAGE_NAME, IDD_PAGE_OPTIONS, IDD_PAGE_NOTES})
        m_pages.push_back(std::make_unique<CTestPage>(id, &m_log));
    m_sheet = std::make_unique<CTestSheet>(m_mode, m_template);
    for (auto& page : m_pages)
        m_sheet->AddPage(page.get());
}

void SheetFixture::TearDown()
{
    // The sheet goes first while the pages it refers to still live in m_pages. m_pMainWnd is
    // cleared before the host window is destroyed.
    m_sheet.reset();
    theApp.m_pMainWnd = NULL;
    m_host.DestroyWindow();
}

bool SheetFixture::Logged(const std::string& entry) const
{
    return std::find(m_log.begin(), m_log.end(), entry) != m_log.end();
}

void SetModifiers(bool shift, bool control)
{
    BYTE state[256];
    ::GetKeyboardState(state);
    // Bit 0x80 marks a key as held down in the keyboard state.
    state[VK_SHIFT] = shift ? 0x80 : 0;
    state[VK_CONTROL] = control ? 0x80 : 0;
    state[VK_MENU] = 0;
    ::SetKeyboardState(state);
}

void PostKey(UINT vk, bool shift, bool control)
{
    SetModifiers(shift, control);
    // Key down has a repeat count of 1. Key up's 0xC0000001 also sets the previous-state and
    // transition bits.
    HWND focus = ::GetFocus();
    ::PostMessageA(focus, WM_KEYDOWN, vk, 1);
    ::PostMessageA(focus, WM_KEYUP, vk, 0xC0000001);
}

void PostSysChar(char ch)
{
    ::PostMessageA(::GetFocus(), WM_SYSCHAR, (WPARAM)(BYTE)ch, 0x20000001);
}

std::string WindowText(HWND hWnd)
{
    // Longer texts are cut at 255 characters, and a null window gives an empty string.
    char text[256] = {};
    if (hWnd != NULL)
        ::GetWindowTextA(hWnd, text, sizeof(text));
    return text;
}

HWND Item(CWnd& parent, int id)
{
    return ::GetDlgItem(parent.m_hWnd, id);
}

void PumpPending()
{
    MSG msg;
    // Twenty passes also handle messages that handlers posted during an earlier pass.
    for (int pass = 0; pass < 20; ++pass)
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
}

void PumpAsTheApplication()
{
    MSG msg;
    // Peeking without removing leaves WM_QUIT queued, and PumpMessage runs PreTranslateMessage as
    // the application's loop does.
    for (int pass = 0; pass < 20; ++pass)
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT)
            theApp.PumpMessage();
}

void DeliverAsTheApplication()
{
    for (int round = 0; round < 10; ++round) {
        ::Sleep(5);
        PumpAsTheApplication();
    }
}

void PostClick(CWnd& parent, int id)
{
    HWND button = Item(parent, id);
    // If the button is disabled or hidden, the assertion stops the test here and nothing is
    // posted.
    ASSERT_TRUE(::IsWindowEnabled(button) && ::IsWindowVisible(button)) << id;
    ::PostMessageA(button, BM_CLICK, 0, 0);
}

JumpSeen LookAtJump(CWnd& target, int control, CWnd& left)
{
    JumpSeen seen;
    seen.focus = ::GetFocus();
    // The named control is null when the target page has no window.
    seen.named = target.m_hWnd != NULL ? ::GetDlgItem(target.m_hWnd, control) : NULL;
    seen.targetShown = target.m_hWnd != NULL && ::IsWindowVisible(target.m_hWnd);
    seen.leftHidden = left.m_hWnd != NULL && !::IsWindowVisible(left.m_hWnd);
    return seen;
}

void ExpectJumpShown(const JumpSeen& seen)
{
    EXPECT_NE(seen.named, (HWND)NULL);
    EXPECT_EQ(seen.focus, seen.named);
    EXPECT_TRUE(seen.targetShown);
    EXPECT_TRUE(seen.leftHidden);
}
