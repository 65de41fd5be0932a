// The input a page change leaves waiting: what the user gave to the sheet before the
// new page showed is dropped, what the user gave to the host's other windows meanwhile is not.
#include "WizardHost.h"
#include "UserInput.h"
#include "frames/wizard/SheetInputLock.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WizardInputDrop : public SheetFixture {
protected:
    WizardInputDrop() : SheetFixture(CQV_AssistentSheet::eWizardMode, IDD_WIZARD_SHEET) {}
    // The host's other window: a note field of its own, above everything, not owned by the
    // sheet (a palette or notes window a host keeps open beside the wizard).
    HWND Note()
    {
        if (m_note == NULL)
            m_note = ::CreateWindowExA(WS_EX_TOPMOST, "EDIT", "", WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 0, 160, 40,
                                       NULL, NULL, ::GetModuleHandleA(NULL), NULL);
        return m_note;
    }
    void TearDown() override
    {
        if (m_note != NULL)
            ::DestroyWindow(m_note);
        m_note = NULL;
        SheetFixture::TearDown();
    }
    HWND m_note = NULL;
};

// The user clicks into the host's other window and types "ab" there while the host's jump to the
// second page runs without pumping. The click takes the focus into that window before the keys
// are handled, as it does when nothing runs: "ab" stands in it, and the sheet steps no further.
TEST_F(WizardInputDrop, KeysTypedIntoAnotherWindowOfTheHostDuringAJumpReachIt)
{
    for (const bool jump : {false, true}) {
        SCOPED_TRACE(jump ? "with a jump running" : "without a jump");
        std::string typed = "?";
        int page = -1;
        Step([&](CTestSheet& sheet) {
            ::SetForegroundWindow(sheet.m_hWnd);
            ::SetFocus(Item(sheet, IDC_QV_FORWARD));
            UserInput::ClickAt(Note(), UserInput::Centre(Note()));
            UserInput::PressKey('A');
            UserInput::PressKey('B');
            UserInput::AwaitQueued();
            ::Sleep(50);
            if (jump)
                sheet.ActivatePage(1, -1);
            DeliverAsTheApplication();
            typed = WindowText(m_note);
            page = sheet.GetCurrentPageIndex();
        });
        m_sheet->DoModal();
        EXPECT_EQ(typed, "ab");
        EXPECT_EQ(page, jump ? 1 : 0);
        TearDown();
        SetUp();
    }
}

// The same while a locked piece of work of the sheet runs without pumping (a list built at once):
// the user's click into the host's other window and "ab" typed there are the user's, not the
// sheet's.
TEST_F(WizardInputDrop, KeysTypedIntoAnotherWindowOfTheHostDuringLockedWorkReachIt)
{
    std::string typed = "?";
    Step([&](CTestSheet& sheet) {
        ::SetForegroundWindow(sheet.m_hWnd);
        ::SetFocus(Item(sheet, IDC_QV_FORWARD));
        {
            SheetInputLock::Scope lock(&sheet.InputLock());
            UserInput::ClickAt(Note(), UserInput::Centre(Note()));
            UserInput::PressKey('A');
            UserInput::PressKey('B');
            UserInput::AwaitQueued();
            ::Sleep(50);
        }
        DeliverAsTheApplication();
        typed = WindowText(m_note);
    });
    m_sheet->DoModal();
    EXPECT_EQ(typed, "ab");
}

// The host's other window has the focus already when the host's jump runs; what the user types
// there meanwhile stays there: the jump leaves the focus where the user works, and the new page's
// control takes it when the sheet is activated again.
TEST_F(WizardInputDrop, KeysTypedWhereTheFocusIsOutsideTheSheetSurviveAJump)
{
    std::string typed = "?";
    int page = -1;
    Step([&](CTestSheet& sheet) {
        UserInput::ClickAt(Note(), UserInput::Centre(Note()));
        DeliverAsTheApplication();
        UserInput::PressKey('A');
        UserInput::PressKey('B');
        UserInput::AwaitQueued();
        ::Sleep(50);
        sheet.ActivatePage(1, -1);
        DeliverAsTheApplication();
        typed = WindowText(m_note);
        page = sheet.GetCurrentPageIndex();
    });
    m_sheet->DoModal();
    EXPECT_EQ(typed, "ab");
    EXPECT_EQ(page, 1);
}

// What the host posted and the timers it started while its jump ran are no input: its task runs
// for the message posted to it, for its timer and for a message posted to the sheet.
TEST_F(WizardInputDrop, PostedMessagesAndTimersSurviveAJump)
{
    int tasks = 0, sheetMessages = 0;
    m_host.m_task = [&] { ++tasks; };
    Step([&](CTestSheet& sheet) {
        ::PostMessageA(m_host.m_hWnd, UWM_HOST_TASK, 0, 0);
        ::SetTimer(m_host.m_hWnd, CWizardMainWnd::kTaskTimer, 1, NULL);
        ::PostMessageA(sheet.m_hWnd, WM_APP + 99, 0, 0);
        ::Sleep(20);
        sheet.ActivatePage(1, -1);
        MSG msg;
        while (::PeekMessageA(&msg, sheet.m_hWnd, WM_APP + 99, WM_APP + 99, PM_REMOVE))
            ++sheetMessages;
        DeliverAsTheApplication();
    });
    m_sheet->DoModal();
    EXPECT_EQ(tasks, 2);
    EXPECT_EQ(sheetMessages, 1);
}

// The user holds Forward down and lets go while the host's jump runs; a quit waits in the queue
// as well (the host ends). Forward lets go of the mouse all the same, as without the quit.
TEST_F(WizardInputDrop, AQuitWaitingDuringAJumpLeavesNoButtonOfTheSheetHoldingTheMouse)
{
    HWND heldBy = (HWND)1;
    int page = -1;
    Step([&](CTestSheet& sheet) {
        ::SetForegroundWindow(sheet.m_hWnd);
        HWND forward = Item(sheet, IDC_QV_FORWARD);
        UserInput::PressButtonAt(forward, UserInput::Centre(forward));
        DeliverAsTheApplication();
        UserInput::ReleaseButton();
        UserInput::AwaitQueued();
        ::PostQuitMessage(3);
        sheet.ActivatePage(1, -1);
        heldBy = ::GetCapture();
        page = sheet.GetCurrentPageIndex();
    });
    m_sheet->DoModal();
    MSG msg;
    EXPECT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit stays for the loops";
    ::ReleaseCapture();
    PumpPending();
    EXPECT_EQ(page, 1);
    EXPECT_EQ(heldBy, (HWND)NULL);
}

} // namespace
