// Test host of the memo.
#include "MemoHost.h"
#include "FrameworkHost.h"
#include "controls/memo/MemoIds.h"

#include <map>

namespace {
// The application object and the global environment are created during static initialisation, so
// the environment is registered with googletest before main runs any test of this binary.
CWinApp theApp("QvMemoTest");
::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

// Steps waiting to run, keyed by the id that SetTimer returned for them. A windowless timer gets a
// fresh id from the system, so two pending steps never share a key.
std::map<UINT_PTR, std::function<void()>> s_steps;

// Kills the timer before anything else, so a step fires once even if it runs a modal loop long
// enough for the timer to elapse again. An id with no stored step is ignored.
void CALLBACK RunStep(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(NULL, id);
    auto found = s_steps.find(id);
    if (found == s_steps.end())
        return;
    // The step is moved out and erased before it is called. A nested message loop inside the step
    // that dispatches this id again then finds nothing, and a step may call After itself.
    std::function<void()> step = std::move(found->second);
    s_steps.erase(found);
    step();
}
} // namespace

void After(DWORD ms, std::function<void()> step)
{
    // With no window and id 0, SetTimer makes a new timer id, and RunStep receives that id back
    // when the timer fires.
    s_steps[::SetTimer(NULL, 0, ms, RunStep)] = std::move(step);
}

DialogDriver::Action MemoOrBox(std::function<void(HWND)> memo, std::vector<std::string>& boxes)
{
    // boxes is captured by reference, so the caller's vector must outlive every use of the
    // returned action. memo is copied into the action.
    return [memo, &boxes](HWND dialog) {
        // The memo edit's presence is what tells the memo dialog apart from any other dialog box
        // that shows up.
        if (::GetDlgItem(dialog, IDC_QV_MEMO_EDIT) != NULL) {
            memo(dialog);
            return;
        }
        boxes.push_back(ItemText(dialog, 0xFFFF));
        ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    };
}

DialogDriver::Action Answer(std::vector<std::string>& texts, int button)
{
    // texts is captured by reference and must outlive the returned action.
    return [&texts, button](HWND box) {
        texts.push_back(ItemText(box, 0xFFFF));
        ::PostMessageA(box, WM_COMMAND, button, 0);
    };
}

bool MemoTest::Exists(const std::string& name) const
{
    // Any attributes at all count as existing, a directory as well as a file.
    return ::GetFileAttributesA(m_dir.File(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string HostText(UINT id)
{
    // The text is truncated to 511 characters plus the terminator. For an id without a string,
    // LoadStringA copies nothing and the result is empty.
    char text[512] = "";
    ::LoadStringA(::GetModuleHandleA(NULL), id, text, sizeof(text));
    return text;
}

void ClickButton(HWND dialog, int id)
{
    // The down and up messages are sent synchronously at client point (4, 4), inside the button,
    // so the button sees a whole press and release.
    HWND button = ::GetDlgItem(dialog, id);
    ::SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    ::SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
}

void PostKey(HWND window, UINT vk)
{
    // The scan code goes in bits 16 to 23 and the repeat count of 1 in the low bits. Key-up also
    // sets the previous-state and transition bits (0xC0000000).
    LPARAM scan = (LPARAM)::MapVirtualKeyA(vk, 0) << 16;
    ::PostMessageA(window, WM_KEYDOWN, vk, scan | 1);
    ::PostMessageA(window, WM_KEYUP, vk, scan | 0xC0000001);
}

HWND Memo(HWND dialog)
{
    return ::GetDlgItem(dialog, IDC_QV_MEMO_EDIT);
}

std::string MemoText(HWND dialog)
{
    HWND memo = Memo(dialog);
    // The extra byte holds the terminator. GetWindowTextA returns the count without it, and resize
    // trims the string to that count.
    std::string text((size_t)::GetWindowTextLengthA(memo) + 1, '\0');
    text.resize((size_t)::GetWindowTextA(memo, &text[0], (int)text.size()));
    return text;
}
