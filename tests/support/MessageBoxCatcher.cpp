#include "MessageBoxCatcher.h"
#include <cstdio>

namespace {
thread_local MessageBoxCatcher* t_catcher = nullptr;

// Closing a window activates the next one, which may belong to another process on the
// same desktop: only this thread's own boxes count.
bool IsOwnDialogBox(HWND hwnd)
{
    if (GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId())
        return false;
    char cls[16] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    return lstrcmpA(cls, "#32770") == 0;
}

// The static text of a message box carries the id 0xFFFF; boxes of the library's own show
// their text in a read-only edit field instead.
HWND TextField(HWND box)
{
    HWND field = GetDlgItem(box, 0xFFFF);
    return field != nullptr ? field : FindWindowExA(box, nullptr, "Edit", nullptr);
}

// A box that shows a message: it has a text field, and nothing but statics, buttons and
// read-only edit fields (no input of a dialog the test drives).
bool ShowsAMessage(HWND box)
{
    if (TextField(box) == nullptr)
        return false;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        char cls[16] = {};
        GetClassNameA(child, cls, sizeof cls);
        bool readOnlyEdit = lstrcmpiA(cls, "Edit") == 0 && (GetWindowLongA(child, GWL_STYLE) & ES_READONLY);
        if (lstrcmpiA(cls, "Static") != 0 && lstrcmpiA(cls, "Button") != 0 && !readOnlyEdit)
            return false;
    }
    return true;
}

std::string BoxText(HWND box)
{
    char text[4096] = {};
    HWND field = TextField(box);
    if (field != nullptr)
        GetWindowTextA(field, text, sizeof text);
    return text;
}

// The buttons a box shows.
std::set<int> Buttons(HWND box)
{
    std::set<int> buttons;
    for (int id = IDOK; id <= IDCONTINUE; ++id)
        if (GetDlgItem(box, id) != nullptr)
            buttons.insert(id);
    return buttons;
}

// A message box (text static 0xFFFF) that offers more than one button.
bool IsMessageBoxWithChoice(HWND box)
{
    return GetDlgItem(box, 0xFFFF) != nullptr && Buttons(box).size() > 1;
}
}

MessageBoxCatcher::MessageBoxCatcher(int answer, Scope scope) : m_hook(nullptr), m_answer(answer), m_scope(scope)
{
    EnumThreadWindows(GetCurrentThreadId(), RememberWindow, reinterpret_cast<LPARAM>(this));
    t_catcher = this;
    m_hook = SetWindowsHookExA(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
}

MessageBoxCatcher::~MessageBoxCatcher()
{
    if (m_hook)
        UnhookWindowsHookEx(m_hook);
    t_catcher = nullptr;
}

void MessageBoxCatcher::QueueAnswers(const std::vector<int>& answers)
{
    m_queue.insert(m_queue.end(), answers.begin(), answers.end());
}

int MessageBoxCatcher::NextAnswer()
{
    if (m_queue.empty())
        return m_chooser ? 0 : m_answer;
    int answer = m_queue.front();
    m_queue.erase(m_queue.begin());
    return answer;
}

BOOL CALLBACK MessageBoxCatcher::RememberWindow(HWND hwnd, LPARAM self)
{
    reinterpret_cast<MessageBoxCatcher*>(self)->m_preexisting.insert(hwnd);
    return TRUE;
}

LRESULT CALLBACK MessageBoxCatcher::CbtProc(int code, WPARAM wParam, LPARAM lParam)
{
    MessageBoxCatcher* self = t_catcher;
    if (self && code == HCBT_ACTIVATE && IsOwnDialogBox(reinterpret_cast<HWND>(wParam)))
        self->OnBoxActivated(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(self ? self->m_hook : nullptr, code, wParam, lParam);
}

void MessageBoxCatcher::OnBoxActivated(HWND box)
{
    // A box activated again before it closes is recorded and answered once.
    if (GetPropA(box, "QvCaught") || m_preexisting.count(box) || (m_scope == MessagesOnly && !ShowsAMessage(box)))
        return;
    SetPropA(box, "QvCaught", reinterpret_cast<HANDLE>(1));
    char caption[512] = {};
    GetWindowTextA(box, caption, sizeof caption);
    m_boxes.push_back({caption, BoxText(box)});
    // A system-modal box is activated before its text is set: read it again when answering.
    SetPropA(box, "QvIndex", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(m_boxes.size())));
    // Answer once the box runs its own loop: a thread timer fires inside it.
    SetPropA(box, "QvAnswer", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(NextAnswer())));
    SetTimer(box, 0x5142, 1, AnswerTimer);
}

void CALLBACK MessageBoxCatcher::AnswerTimer(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    KillTimer(hwnd, id);
    size_t index = static_cast<size_t>(reinterpret_cast<INT_PTR>(RemovePropA(hwnd, "QvIndex")));
    CaughtBox* caught = t_catcher && index > 0 && index <= t_catcher->m_boxes.size() ? &t_catcher->m_boxes[index - 1]
                                                                                      : nullptr;
    if (caught && caught->text.empty())
        caught->text = BoxText(hwnd);
    int answer = static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(hwnd, "QvAnswer")));
    RemovePropA(hwnd, "QvAnswer");
    // Zero: the chooser answers, once the box's text is known.
    if (answer == 0 && t_catcher && t_catcher->m_chooser)
        answer = t_catcher->m_chooser(caught ? caught->text : BoxText(hwnd), Buttons(hwnd));
    if (caught)
        caught->answer = answer;
    HWND button = GetDlgItem(hwnd, answer);
    if (button == nullptr && IsMessageBoxWithChoice(hwnd)) {
        fprintf(stderr, "MessageBoxCatcher: the box \"%s\" has no button %d\n", caught ? caught->text.c_str() : "",
                answer);
        if (caught)
            caught->answerNotOffered = true;
    }
    PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}
