// The sheet's input lock: disabled as a modal box's owner is, for the time of the work.
#include "SheetInputLock.h"
#include "WizardWindows.h"

void SheetInputLock::Begin()
{
    if (m_depth++ > 0)
        return;
    HWND sheet = m_sheet->GetSafeHwnd();
    m_focus = NULL;
    m_wasActive = false;
    m_wasEnabled = false;
    if (sheet == NULL || !::IsWindow(sheet))
        return;
    HWND focus = ::GetFocus();
    m_focus = focus != NULL && (focus == sheet || ::IsChild(sheet, focus)) ? focus : NULL;
    m_wasActive = ::GetActiveWindow() == sheet;
    m_wasEnabled = ::IsWindowEnabled(sheet) != FALSE;
    // A disabled window keeps a focus it holds in a child, and that child keeps taking keys.
    if (m_focus != NULL)
        ::SetFocus(NULL);
    ::EnableWindow(sheet, FALSE);
}

void SheetInputLock::End()
{
    if (--m_depth > 0)
        return;
    HWND sheet = m_sheet->GetSafeHwnd();
    if (sheet != NULL && ::IsWindow(sheet)) {
        WizardWindows::DropWaitingInput(sheet);
        if (m_wasEnabled)
            ::EnableWindow(sheet, TRUE);
        RestoreFocus(sheet);
    }
    m_focus = NULL;
}

// A box that ended while the sheet was disabled could not hand the activation back to it: the
// sheet takes it again unless another window has it now. The focus goes back to the window that
// had it, when that is still a shown and enabled window of the sheet; else, as when a dialog is
// activated, to its first tab stop.
void SheetInputLock::RestoreFocus(HWND sheet)
{
    if (!m_wasActive || !::IsWindowEnabled(sheet))
        return;
    HWND active = ::GetActiveWindow();
    if (active != NULL && active != sheet)
        return;
    if (active == NULL)
        ::SetForegroundWindow(sheet);
    HWND focus = ::GetFocus();
    if (focus != NULL && focus != sheet)
        return;
    const bool back = m_focus != NULL && ::IsWindow(m_focus) && ::IsChild(sheet, m_focus) &&
                      ::IsWindowVisible(m_focus) && ::IsWindowEnabled(m_focus);
    HWND target = back ? m_focus : ::GetNextDlgTabItem(sheet, NULL, FALSE);
    if (target != NULL)
        ::SetFocus(target);
}

bool SheetInputLock::KeepsDisabled(BOOL enabled)
{
    HWND sheet = m_sheet->GetSafeHwnd();
    if (!enabled || !IsLocked() || sheet == NULL)
        return false;
    ::EnableWindow(sheet, FALSE);
    return true;
}

bool SheetInputLock::Drops(const MSG& msg) const
{
    if (!IsLocked())
        return false;
    const bool input = WizardWindows::IsUserInput(msg.message);
    // The sheet sees the input of windows that are not its own too (its owned windows, the
    // application's when it is the main window): they still take theirs.
    HWND sheet = m_sheet->GetSafeHwnd();
    return input && sheet != NULL && (msg.hwnd == sheet || ::IsChild(sheet, msg.hwnd));
}
