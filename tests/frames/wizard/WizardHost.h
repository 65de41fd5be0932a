#pragma once
// Test host of the wizard sheets: an application object, a hidden main window that counts
// UWM_HOST_PALETTE, and a sheet and pages that record how the sheet drives them. The sheet
// runs queued steps from inside its own modal loop, one per idle pass.
#include "framework.h"
#include "frames/wizard/QV_AssistentPage.h"
#include "frames/wizard/QV_AssistentSheet.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <functional>
#include <string>
#include <vector>

class CWizardTestApp : public CWinApp {
};
extern CWizardTestApp theApp;

// Posted to the host's main window: it runs its task.
#define UWM_HOST_TASK (WM_APP + 7)

class CWizardMainWnd : public CWnd {
public:
    void CreateHost();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    int m_paletteRequests = 0;
    int m_enterIdle = 0;
    // What the host does on its timer kTaskTimer (which it kills first) or on UWM_HOST_TASK.
    std::function<void()> m_task;
    static const UINT_PTR kTaskTimer = 7;
    // Starts a timer of the thread, without a window, whose timer procedure runs the task once.
    void StartTaskTimerProc();
};

class CTestPage : public CQV_AssistentPage {
public:
    CTestPage(UINT templateId, std::vector<std::string>* log) : CQV_AssistentPage(templateId), m_log(log) {}

    int OnKillActive(int nextPage) override
    {
        Log("kill " + std::to_string(nextPage));
        if (m_check)
            m_check();
        return m_refuse ? 0 : CQV_AssistentPage::OnKillActive(nextPage);
    }
    int OnSetActive(int show) override
    {
        ++m_activations;
        const int shown = CQV_AssistentPage::OnSetActive(show);
        if (m_activate)
            m_activate();
        return shown;
    }
    void OnProcessClose() override
    {
        Log("close");
        if (m_close)
            m_close();
        else
            CQV_AssistentPage::OnProcessClose();
    }
    BOOL OnInitDialog() override
    {
        const BOOL result = CQV_AssistentPage::OnInitDialog();
        if (m_initDialog)
            m_initDialog();
        return result;
    }
    void InitPage(int reason) override
    {
        CQV_AssistentPage::InitPage(reason);
        if (m_init)
            m_init();
    }
    void PastClickedForward() override
    {
        Log("forward");
        if (m_past)
            m_past();
    }
    void PastClickedBack() override { Log("back"); }
    void OnOK() override
    {
        Log("ok");
        if (m_ok)
            m_ok();
        CQV_AssistentPage::OnOK();
    }
    void OnCancel() override
    {
        Log("cancel");
        CQV_AssistentPage::OnCancel();
    }

    int m_refuse = 0;
    int m_buttonClicks = 0;
    int m_activations = 0;
    // The page's check on leaving, run before it agrees (a long operation, say).
    std::function<void()> m_check;
    // The page's own close on the last page, in place of the base close.
    std::function<void()> m_close;
    // Run when the page applies (OnOK), before the base.
    std::function<void()> m_ok;
    // Run when the page is asked to show, after its window stands.
    std::function<void()> m_activate;
    // Run when the page's window is created (OnInitDialog), after the base.
    std::function<void()> m_initDialog;
    // Run when the shown page loads its data (InitPage), after the base.
    std::function<void()> m_init;
    // Run on the new page after Forward.
    std::function<void()> m_past;
    // Run when the page's button (IDC_PAGE_BUTTON) is clicked.
    std::function<void()> m_button;

protected:
    void OnPageButton()
    {
        ++m_buttonClicks;
        if (m_button)
            m_button();
    }
    DECLARE_MESSAGE_MAP()

private:
    void Log(const std::string& what);
    std::vector<std::string>* m_log;
};

class CTestSheet : public CQV_AssistentSheet {
public:
    CTestSheet(int mode, UINT templateId, UINT startPage = 0) : CQV_AssistentSheet(mode, templateId, NULL, 0, startPage) {}

    // Steps run one per idle pass of the sheet's loop; the sheet is cancelled when they run out.
    std::deque<std::function<void(CTestSheet&)>> m_steps;
    int m_sheetCheckCommands = 0;
    // Run when a host's own push button IDC_SHEET_BUTTON on the sheet is clicked.
    std::function<void()> m_sheetButton;

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    using CQV_AssistentSheet::GotoNextControl;

protected:
    void OnSheetCheck() { ++m_sheetCheckCommands; }
    void OnSheetButton()
    {
        if (m_sheetButton)
            m_sheetButton();
    }
    DECLARE_MESSAGE_MAP()
};

// A sheet of the given mode and template with the three test pages, run by the test.
class SheetFixture : public ::testing::Test {
protected:
    SheetFixture(int mode, UINT sheetTemplate) : m_mode(mode), m_template(sheetTemplate) {}
    void SetUp() override;
    void TearDown() override;
    void Step(std::function<void(CTestSheet&)> step) { m_sheet->m_steps.push_back(step); }
    bool Logged(const std::string& entry) const;

    int m_mode;
    UINT m_template;
    CWizardMainWnd m_host;
    std::vector<std::string> m_log;
    std::vector<std::unique_ptr<CTestPage>> m_pages;
    std::unique_ptr<CTestSheet> m_sheet;
};

// Delivers a key as the loop would get it from the keyboard: posted to the focus window, with
// the keyboard state of the modifiers set while the loop handles it.
void PostKey(UINT vk, bool shift = false, bool control = false);
void PostSysChar(char ch);
void SetModifiers(bool shift, bool control);
std::string WindowText(HWND hWnd);
// Handles what is waiting, as a long operation's loop that pumps messages does.
void PumpPending();
// Handles what is waiting as the application's own loop does: keys pass the windows'
// PreTranslateMessage first (Return on a button, Alt with a mnemonic).
void PumpAsTheApplication();
// Delivers the input given through the system's input queue (UserInput) as the application's own
// loop takes it, waiting a moment for it to arrive.
void DeliverAsTheApplication();
// A click posted to an enabled, visible button of the parent.
void PostClick(CWnd& parent, int id);
HWND Item(CWnd& parent, int id);

// What a jump to a page's control left: the focus, the named control, whether the target
// page shows and the page left is hidden.
struct JumpSeen {
    HWND focus = NULL;
    HWND named = NULL;
    bool targetShown = false;
    bool leftHidden = false;
};
JumpSeen LookAtJump(CWnd& target, int control, CWnd& left);
// Expects the jump's page shown with its named control focused and the page left hidden.
void ExpectJumpShown(const JumpSeen& seen);
