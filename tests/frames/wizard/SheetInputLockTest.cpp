// A wizard sheet whose host or page does a piece of work that pumps messages (a box of its own, a
// box of the framework, a loop that waits, a loop of the application's kind) takes no input
// meanwhile, as the owner of a modal box takes none: clicks and keys given through the system's
// input queue reach no page control and no button of the sheet, the boxes that end meanwhile do
// not enable it again, and afterwards it is enabled, active and has its focus back, with the
// caret where it was.
#include "WizardHost.h"
#include "UserInput.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class SheetInputLockTest : public SheetFixture {
protected:
    SheetInputLockTest() : SheetFixture(CQV_AssistentSheet::eWizardMode, IDD_WIZARD_SHEET) {}
};

// What the user does meanwhile: a letter, a click into the name field and a letter, a click on
// the page's button, a click on Forward, Alt with Forward's mnemonic, Escape and Alt+F4. The
// loop that takes it is the one given.
void GiveInput(CTestSheet& sheet, void (*deliver)())
{
    HWND page = sheet.GetActivePage()->m_hWnd;
    HWND name = ::GetDlgItem(page, IDC_NAME);
    UserInput::PressKey('X');
    deliver();
    UserInput::ClickAt(name, UserInput::Centre(name));
    UserInput::PressKey('X');
    deliver();
    HWND button = ::GetDlgItem(page, IDC_PAGE_BUTTON);
    UserInput::ClickAt(button, UserInput::Centre(button));
    deliver();
    HWND forward = ::GetDlgItem(sheet.m_hWnd, IDC_QV_FORWARD);
    UserInput::ClickAt(forward, UserInput::Centre(forward));
    deliver();
    UserInput::PressKey('W', UserInput::Alt);
    UserInput::PressKey(VK_ESCAPE);
    UserInput::PressKey(VK_F4, UserInput::Alt);
    deliver();
}

// A box's answer, given from inside its loop.
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(NULL, id);
    ::PostMessageA(::GetActiveWindow(), WM_COMMAND, IDOK, 0);
}

// The work, which pumps messages while the user gives input: after a box (of the sheet, taken by
// a loop of the application's kind; of the framework, by a loop that waits) or without one.
enum class Work { SheetsBox, FrameworksBox, WaitingLoop, ApplicationLoop };

void PrintTo(Work work, std::ostream* os)
{
    const char* names[] = {"a box of the sheet", "a box of the framework", "a loop that waits",
                           "a loop of the application"};
    *os << names[static_cast<int>(work)];
}

void RunWork(Work work, CTestSheet& sheet)
{
    if (work == Work::SheetsBox) {
        ::SetTimer(NULL, 0, 10, AnswerBox);
        ::MessageBoxA(sheet.m_hWnd, "Frage", "Test", MB_OK);
    } else if (work == Work::FrameworksBox) {
        ::SetTimer(NULL, 0, 10, AnswerBox);
        AfxMessageBox("Frage", MB_OK);
    }
    const bool applications = work == Work::SheetsBox || work == Work::ApplicationLoop;
    GiveInput(sheet, applications ? DeliverAsTheApplication : UserInput::Deliver);
}

class SheetInputLockWork : public SheetInputLockTest, public ::testing::WithParamInterface<Work> {
};

} // namespace

// The host starts the work (a message posted to it) while the focus is in the page's name field.
TEST_P(SheetInputLockWork, TakesNoInputAndGivesTheSheetBackAsItWas)
{
    CTestPage& page = *m_pages[0];
    bool enabledMeanwhile = true, enabledAfter = false, activeAfter = false;
    HWND focusAfter = NULL, name = NULL;
    DWORD selectionAfter = 0;
    std::string typed = "<nicht gelesen>";
    int clicks = -1, current = -1;
    m_host.m_task = [&] {
        {
            SheetInputLock::Scope lock(&m_sheet->InputLock());
            RunWork(GetParam(), *m_sheet);
            enabledMeanwhile = ::IsWindowEnabled(m_sheet->m_hWnd) != FALSE;
        }
        enabledAfter = ::IsWindowEnabled(m_sheet->m_hWnd) != FALSE;
        activeAfter = ::GetActiveWindow() == m_sheet->m_hWnd;
        focusAfter = ::GetFocus();
        selectionAfter = (DWORD)::SendMessageA(name, EM_GETSEL, 0, 0);
    };
    Step([&](CTestSheet& sheet) {
        ::SetForegroundWindow(sheet.m_hWnd);
        name = ::GetDlgItem(page.m_hWnd, IDC_NAME);
        ::SetWindowTextA(name, "Ab");
        UserInput::ClickAt(name, UserInput::Centre(name));
        UserInput::Deliver();
        ::SendMessageA(name, EM_SETSEL, 2, 2);
        m_host.PostMessage(UWM_HOST_TASK);
    });
    Step([&](CTestSheet& sheet) {
        typed = WindowText(name);
        clicks = page.m_buttonClicks;
        current = sheet.GetCurrentPageIndex();
    });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(clicks, 0) << "the page's button was clicked during the work";
    EXPECT_EQ(typed, "Ab") << "a key reached the page";
    EXPECT_EQ(current, 0) << "Forward went through";
    EXPECT_FALSE(enabledMeanwhile);
    EXPECT_TRUE(enabledAfter);
    EXPECT_TRUE(activeAfter);
    EXPECT_EQ(focusAfter, name) << "the focus did not come back";
    EXPECT_EQ(selectionAfter, (DWORD)MAKELONG(2, 2)) << "the caret did not stay where it was";
    EXPECT_EQ(m_log, std::vector<std::string>{"<p1>:cancel"}) << "a change or a close went through";
}

INSTANTIATE_TEST_SUITE_P(Works, SheetInputLockWork,
                         ::testing::Values(Work::SheetsBox, Work::FrameworksBox, Work::WaitingLoop,
                                           Work::ApplicationLoop));

// A window the host shows over the sheet during its work (owned by the sheet, as a field of the
// host's progress window is) takes the user's keys through the application's loop: only the
// sheet and its pages take no input.
TEST_F(SheetInputLockTest, AWindowOwnedByTheSheetStillTakesInput)
{
    std::string typed = "<nicht gelesen>", onPage = "<nicht gelesen>";
    HWND name = NULL;
    m_host.m_task = [&] {
        SheetInputLock::Scope lock(&m_sheet->InputLock());
        HWND field = ::CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_POPUP | WS_VISIBLE, 40, 40, 160, 24,
                                       m_sheet->m_hWnd, NULL, ::GetModuleHandleA(NULL), NULL);
        ::SetForegroundWindow(field);
        UserInput::ClickAt(field, UserInput::Centre(field));
        UserInput::PressKey('X');
        DeliverAsTheApplication();
        typed = WindowText(field);
        ::DestroyWindow(field);
    };
    Step([&](CTestSheet& sheet) {
        ::SetForegroundWindow(sheet.m_hWnd);
        name = ::GetDlgItem(m_pages[0]->m_hWnd, IDC_NAME);
        ::SetWindowTextA(name, "Ab");
        ::SetFocus(name);
        m_host.PostMessage(UWM_HOST_TASK);
    });
    Step([&](CTestSheet&) { onPage = WindowText(name); });
    EXPECT_EQ(m_sheet->DoModal(), 2);
    EXPECT_EQ(typed, "x") << "the host's window took no key";
    EXPECT_EQ(onPage, "Ab") << "a key reached the page";
}

// A double click on the page's button whose work holds the lock and pumps nothing: the second
// half waited in the queue while the work ran and is no second click. A click afterwards is one.
TEST_F(SheetInputLockTest, ADoubleClickOnAButtonWhoseWorkPumpsNothingIsOneClick)
{
    CTestPage& page = *m_pages[0];
    page.m_button = [&] { SheetInputLock::Scope lock(&m_sheet->InputLock()); };
    int afterDoubleClick = -1, afterClick = -1;
    Step([&](CTestSheet& sheet) {
        ::SetForegroundWindow(sheet.m_hWnd);
        HWND button = ::GetDlgItem(page.m_hWnd, IDC_PAGE_BUTTON);
        UserInput::DoubleClickAt(button, UserInput::Centre(button));
        UserInput::Deliver();
        afterDoubleClick = page.m_buttonClicks;
        UserInput::ClickAt(button, UserInput::Centre(button));
        UserInput::Deliver();
        afterClick = page.m_buttonClicks;
    });
    m_sheet->DoModal();
    EXPECT_EQ(afterDoubleClick, 1);
    EXPECT_EQ(afterClick, 2);
}
