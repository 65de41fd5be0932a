#pragma once
// Drives the modal dialogs and message boxes that the code under test opens on the calling
// thread: each gets the next queued action once it is up.
#include <windows.h>
#include <functional>
#include <set>
#include <string>
#include <vector>

// Each dialog box ("#32770") that appears on the thread while the driver lives gets the
// next action, run from a timer once the dialog is up and visible (in the order they show); a
// dialog without an action left is cancelled, so that no test can hang.
class DialogDriver {
public:
    using Action = std::function<void(HWND)>;

    explicit DialogDriver(std::vector<Action> actions);
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    size_t DialogsSeen() const { return m_seen.size(); }
    // Leaves a dialog that is already open alone (a modeless owner activated again when a
    // modal dialog closes): it takes no action and does not count as seen.
    void Ignore(HWND dialog) { m_ignored.insert(dialog); }
    // Texts of the message boxes answered with AnswerBox.
    std::vector<std::string> boxTexts;

    // An action that records the message box's text and presses OK.
    static Action AnswerBox();

private:
    static LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam);
    static void CALLBACK RunNext(HWND, UINT, UINT_PTR id, DWORD);
    HWND NextShown();

    HHOOK m_hook;
    std::vector<Action> m_actions;
    size_t m_next = 0;
    std::set<HWND> m_seen;
    std::set<HWND> m_ignored;
    std::vector<HWND> m_pending;
};

std::string WindowText(HWND window);
std::string ItemText(HWND dialog, int id);
// Clicks a button of a dialog through the button itself.
void Click(HWND dialog, int id);
