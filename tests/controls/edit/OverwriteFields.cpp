/*
 * These helpers build one edit of each kind on a test host and drive it with real key and mouse
 * messages for the overwrite-mode tests. OpenField creates the field through MakeField and
 * Created, gives it the focus, types its start text and, when asked, presses Insert. HeldValue
 * reads the value back through each kind's own GetValue without validation. The insert/overwrite
 * flag belongs to each class, so InsertModeEverywhere resets all six classes. The fixture calls it
 * in SetUp, TearDown and Close, and holds today at 14.6.2026 for the length of each test.
 */
#include "OverwriteFields.h"
#include <cstdio>
#include "KeyTyper.h"
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/edit/QorGebDateEdit.h"
#include "controls/edit/QorIntEdit.h"
#include "controls/edit/QorPicEdit.h"
#include "controls/edit/QorTimeEdit.h"

namespace OverwriteFields {
namespace {
// Builds the concrete edit and hands it back as its base type. The caller owns it, and the result
// of Create goes unchecked.
template <class Edit>
std::unique_ptr<CQorEdit> Created(EditHost& host, const char* mask)
{
    std::unique_ptr<Edit> edit(new Edit);
    edit->Create(WS_VISIBLE | WS_BORDER, RECT{10, 10, 300, 34}, host.wnd(), 100);
    edit->SetMask(mask, 0);
    return std::unique_ptr<CQorEdit>(edit.release());
}

// Only the pattern field gets a mask of its own. Every other kind is created with an empty mask.
std::unique_ptr<CQorEdit> MakeField(Kind kind, EditHost& host)
{
    switch (kind) {
    case Date: return Created<CQorDateEdit>(host, "");
    case GebDate: return Created<CQorGebDateEdit>(host, "");
    case Time: return Created<CQorTimeEdit>(host, "");
    case Amount: return Created<CQorFloatEdit>(host, "");
    case Integer: return Created<CQorIntEdit>(host, "");
    case Pattern: return Created<CQorPicEdit>(host, "999-999");
    }
    return nullptr;
}
}

std::unique_ptr<CQorEdit> OpenField(Kind kind, EditHost& host, const std::string& start, int overwrite)
{
    std::unique_ptr<CQorEdit> edit = MakeField(kind, host);
    ::SetFocus(edit->m_hWnd);
    KeyTyper::TypeText(edit->m_hWnd, start);
    if (overwrite)
        KeyTyper::PressKey(edit->m_hWnd, VK_INSERT);
    return edit;
}

std::string HeldValue(Kind kind, CQorEdit& edit)
{
    // Each branch seeds its outputs with a sentinel (-1, or 99 for the day and month) so that a
    // GetValue that writes nothing shows up in the text. A 9:05 time prints as "9:05".
    char text[64] = "";
    if (kind == Date) {
        CDate d;
        static_cast<CQorDateEdit&>(edit).GetValue(&d, 0);
        sprintf(text, "%d.%d.%d", d.m_bTag, d.m_bMonat, d.m_uiJahr);
    } else if (kind == GebDate) {
        CDate d;
        long day = 99, month = 99;
        static_cast<CQorGebDateEdit&>(edit).GetValue(&d, day, month, 0);
        sprintf(text, "%d.%d.%d (%ld.%ld)", d.m_bTag, d.m_bMonat, d.m_uiJahr, day, month);
    } else if (kind == Time) {
        short hour = -1, minute = -1;
        static_cast<CQorTimeEdit&>(edit).GetValue(&hour, &minute, 0);
        sprintf(text, "%d:%02d", hour, minute);
    } else if (kind == Amount) {
        double value = -1;
        static_cast<CQorFloatEdit&>(edit).GetValue(&value, 0);
        sprintf(text, "%.2f", value);
    } else if (kind == Integer) {
        long value = -1;
        static_cast<CQorIntEdit&>(edit).GetValue(&value, 0);
        sprintf(text, "%ld", value);
    } else {
        // A pattern has no typed value, so its raw data stands for it.
        return DataOf(edit, 1);
    }
    return text;
}

void InsertModeEverywhere()
{
    CQorDateEdit::InsertMode(1);
    CQorGebDateEdit::InsertMode(1);
    CQorTimeEdit::InsertMode(1);
    CQorFloatEdit::InsertMode(1);
    CQorIntEdit::InsertMode(1);
    CQorPicEdit::InsertMode(1);
}

// The x position is 2 pixels plus the width of the text before the index, measured with the
// window's DC. Index 0 gives x = 2. Any end at or past the text's length is put at 290, still
// inside the 290-pixel field. The button goes down and up with no mouse move in between.
void SelectWithMouse(HWND hwnd, int from, int to)
{
    std::string text = WindowText(hwnd);
    HDC dc = ::GetDC(hwnd);
    auto xBefore = [&](int index) {
        SIZE size = {0, 0};
        if (index > 0)
            ::GetTextExtentPoint32A(dc, text.c_str(), index, &size);
        return 2 + (int)size.cx;
    };
    int xFrom = xBefore(from);
    int xTo = to < (int)text.size() ? xBefore(to) : 290;
    ::ReleaseDC(hwnd, dc);
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(xFrom, 5));
    ::SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(xTo, 5));
}

// Each character is sent on its own, so a script mixes editing keys and typed text in order.
void TypeScript(HWND hwnd, const std::string& script)
{
    for (char ch : script) {
        if (ch == '<' || ch == '>')
            KeyTyper::PressKey(hwnd, ch == '<' ? VK_BACK : VK_DELETE);
        else if (ch == '^')
            KeyTyper::PressKey(hwnd, VK_DELETE, KeyTyper::Shift);
        else if (ch == '%')
            KeyTyper::PressKey(hwnd, 'X', KeyTyper::Control);
        else
            KeyTyper::TypeText(hwnd, std::string(1, ch));
    }
}

// Today is fixed and the insert flags are reset before any field exists. The sibling sits at y
// 50..70, below the field at 10..34, with id 200 so it does not clash with the field's id 100.
void OverwriteTest::SetUp()
{
    CDate::SetAktDatum(CDate(14, 6, 2026));
    InsertModeEverywhere();
    ASSERT_EQ(1, sibling.Create(WS_VISIBLE, RECT{10, 50, 100, 70}, host.wnd(), 200));
    sibling.SetMask("XXX", 0);
}

// Puts every class back to insert mode and hands SetAktDatum a default-constructed date.
void OverwriteTest::TearDown()
{
    InsertModeEverywhere();
    CDate::SetAktDatum(CDate());
}

// Warnings are switched off first, so the focus move to the sibling raises no message box while
// the field still exists. The flags are reset last, because the test may have pressed Insert.
void OverwriteTest::Close(CQorEdit& edit)
{
    edit.SetNoWarning(1);
    ::SetFocus(sibling.m_hWnd);
    edit.DestroyWindow();
    InsertModeEverywhere();
}
}
