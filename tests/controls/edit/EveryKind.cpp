#include "EveryKind.h"
#include "BeepCounter.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "OverwriteFields.h"
#include "controls/edit/QorDateCombo.h"
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/edit/QorGebDateEdit.h"
#include "controls/edit/QorIntEdit.h"
#include "controls/edit/QorPicEdit.h"
#include "controls/edit/QorTimeEdit.h"

namespace EveryKind {
const char* const kNames[FieldCount] = {"date", "partial date", "time", "duration", "amount", "integer",
                                        "pattern 999-999", "pattern XXX-99", "date combo"};

namespace {
template <class Edit>
std::unique_ptr<CQorEdit> Created(EditHost& host, const char* mask)
{
    std::unique_ptr<Edit> edit(new Edit);
    edit->Create(WS_VISIBLE | WS_BORDER, RECT{10, 10, 300, 34}, host.wnd(), 100);
    if (mask != nullptr)
        edit->SetMask(mask, 0);
    return std::unique_ptr<CQorEdit>(edit.release());
}
}

std::unique_ptr<CQorEdit> Make(Field field, EditHost& host, const char* amountMask)
{
    switch (field) {
    case FDate: return Created<CQorDateEdit>(host, "");
    case FGebDate: return Created<CQorGebDateEdit>(host, "");
    case FTime: return Created<CQorTimeEdit>(host, "");
    case FDuration: {
        std::unique_ptr<CQorEdit> edit = Created<CQorTimeEdit>(host, "");
        CString options("+S");
        static_cast<CQorTimeEdit&>(*edit).ParseAddInfo(options);
        return edit;
    }
    case FAmount: return Created<CQorFloatEdit>(host, amountMask);
    case FInteger: return Created<CQorIntEdit>(host, "");
    case FPattern: return Created<CQorPicEdit>(host, "999-999");
    case FLetters: return Created<CQorPicEdit>(host, "XXX-99");
    case FCombo: return Created<CQorDateCombo>(host, nullptr);
    default: return nullptr;
    }
}

std::string Show(const Seen& s)
{
    return "\"" + s.text + "\" [" + std::to_string(s.mark.first) + "," + std::to_string(s.mark.second) + ") " +
           std::to_string(s.beeps) + " beeps, left \"" + s.left + "\"";
}

Seen Watch(std::unique_ptr<CQorEdit> field, HWND leaveTo, const std::function<void()>& deliver)
{
    HWND hwnd = field->m_hWnd;
    BeepCounter beeps;
    deliver();
    Seen seen{WindowText(hwnd), Selection(hwnd), beeps.Take(), ""};
    {
        MessageBoxCatcher boxes;
        ::SetFocus(leaveTo);
        KeyTyper::PumpMessages();
        seen.left = WindowText(hwnd);
    }
    field->SetNoWarning(1);
    field->DestroyWindow();
    OverwriteFields::InsertModeEverywhere();
    return seen;
}

namespace {
WNDPROC g_hostProc = nullptr;
HWND g_leadOnTo = nullptr;
size_t g_leadOnAt = 0;

LRESULT CALLBACK LeadingHost(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND field = (HWND)lParam;
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && g_leadOnTo && field && ::GetFocus() == field &&
        (size_t)::GetWindowTextLengthA(field) >= g_leadOnAt)
        ::SetFocus(g_leadOnTo);
    return ::CallWindowProcA(g_hostProc, hwnd, message, wParam, lParam);
}
}

LeadingOn::LeadingOn(HWND host, HWND to) : m_host(host)
{
    g_hostProc = (WNDPROC)::SetWindowLongPtrA(host, GWLP_WNDPROC, (LONG_PTR)LeadingHost);
    g_leadOnTo = to;
}

LeadingOn::~LeadingOn()
{
    g_leadOnTo = nullptr;
    ::SetWindowLongPtrA(m_host, GWLP_WNDPROC, (LONG_PTR)g_hostProc);
}

void LeadingOn::At(size_t length)
{
    g_leadOnAt = length;
}
}
