// Drives the modal dialogs of the thread from a CBT hook and timers.
#include "DialogDriver.h"

namespace {

DialogDriver* s_driver = nullptr;

bool IsDialogBox(HWND window)
{
    char className[32] = "";
    ::GetClassNameA(window, className, sizeof(className));
    return lstrcmpA(className, "#32770") == 0;
}

} // namespace

DialogDriver::DialogDriver(std::vector<Action> actions) : m_actions(std::move(actions))
{
    s_driver = this;
    m_hook = ::SetWindowsHookExA(WH_CBT, &DialogDriver::CbtProc, NULL, ::GetCurrentThreadId());
}

DialogDriver::~DialogDriver()
{
    ::UnhookWindowsHookEx(m_hook);
    s_driver = nullptr;
}

DialogDriver::Action DialogDriver::AnswerBox()
{
    return [](HWND box) {
        if (s_driver != nullptr)
            s_driver->boxTexts.push_back(ItemText(box, 0xFFFF));
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    };
}

LRESULT CALLBACK DialogDriver::CbtProc(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && s_driver != nullptr && IsDialogBox(window) && !s_driver->m_seen.count(window) &&
        !s_driver->m_ignored.count(window)) {
        s_driver->m_seen.insert(window);
        s_driver->m_pending.push_back(window);
        ::SetTimer(NULL, 0, 20, &DialogDriver::RunNext);
    }
    return ::CallNextHookEx(NULL, code, wParam, lParam);
}

void CALLBACK DialogDriver::RunNext(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(NULL, id);
    DialogDriver* self = s_driver;
    if (self == nullptr)
        return;
    HWND dialog = self->NextShown();
    if (dialog == NULL) {
        if (!self->m_pending.empty())
            ::SetTimer(NULL, 0, 20, &DialogDriver::RunNext);
        return;
    }
    if (self->m_next < self->m_actions.size())
        self->m_actions[self->m_next++](dialog);
    else
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

// A dialog can be activated before it shows: a modal dialog before its loop shows it, or a
// window activated while it is still being created, whose creation may itself open the dialogs
// that come before it. The first pending dialog that shows is next; closed ones are dropped.
HWND DialogDriver::NextShown()
{
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (!::IsWindow(*it)) {
            it = m_pending.erase(it);
        } else if (::IsWindowVisible(*it)) {
            HWND dialog = *it;
            m_pending.erase(it);
            return dialog;
        } else {
            ++it;
        }
    }
    return NULL;
}

std::string WindowText(HWND window)
{
    char text[1024] = "";
    ::GetWindowTextA(window, text, sizeof(text));
    return text;
}

std::string ItemText(HWND dialog, int id)
{
    HWND item = ::GetDlgItem(dialog, id);
    return item != NULL ? WindowText(item) : "<no item>";
}

void Click(HWND dialog, int id)
{
    ::PostMessageA(::GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

