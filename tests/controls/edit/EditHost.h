#pragma once
// A visible top-level window that hosts masked edits and records the WM_COMMAND
// notifications its children send.
#include <windows.h>
#include <vector>
#include <string>
#include <functional>
#include <typeinfo>
#include "controls/edit/QorEdit.h"

struct Notification {
    UINT id;
    UINT code;
    HWND from;
};

class EditHost {
public:
    EditHost();
    ~EditHost();
    HWND hwnd() const { return m_hwnd; }
    CWnd* wnd() const { return CWnd::FromHandle(m_hwnd); }
    std::vector<Notification>& notifications();
    int CountCode(UINT code) const;
    int CountCode(UINT code, UINT id) const;

private:
    HWND m_hwnd;
};

// An edit with a class-wide insert flag of its own, the way the derived edits keep theirs,
// and access to the kind and the number-edit members.
class TestEdit : public CQorEdit {
public:
    static int s_insertMode;
    void SetInsertMode(int bInsert) override { s_insertMode = bInsert; }
    int GetInsertMode() override { return s_insertMode; }
    void SetKind(int kind) { m_nEditKind = kind; }
    int IntegerDigits() const { return m_nVK; }
    int DecimalPlaces() const { return m_nNK; }
    // A selection the caret rules cannot make (literals only).
    void ForceSelection(int start, int end) { m_nSelStart = start; m_nSelEnd = end; }
};

// Window text (through WM_GETTEXT), selection (through EM_GETSEL) and data of an edit.
std::string WindowText(HWND hwnd);
std::pair<int, int> Selection(HWND hwnd);
std::string DataOf(const CQorEdit& edit, int trim);
// Creates edit as a child of host with the mask, and gives it the focus.
void MakeEdit(CQorEdit& edit, EditHost& host, const char* mask, UINT id = 100);
// A number edit with the mask holding start is set to value: checks what SetValue returns,
// what the field then shows, and that the value read back is the one shown.
template <class Edit, class Value>
void ExpectValueSet(EditHost& host, const char* mask, Value start, Value value, int result, const char* shown)
{
    Edit edit;
    ASSERT_EQ(1, edit.Create(WS_VISIBLE, RECT{10, 10, 200, 32}, host.wnd(), 100));
    edit.SetMask(mask, 0);
    ASSERT_EQ(1, edit.SetValue(start));
    EXPECT_EQ(result, edit.SetValue(value)) << mask << " " << value;
    EXPECT_EQ(shown, WindowText(edit.m_hWnd)) << mask << " " << value;
    Value read = 0;
    edit.GetValue(&read, 0);
    EXPECT_EQ(result ? value : start, read) << mask << " " << value;
    edit.DestroyWindow();
}

// Posts a key press and release where the system delivers them: to the focus, or, when no window
// of the thread has the focus, to the active window as a system key.
void PostKeyWhereTheSystemDoes(UINT vk);

// Presses and releases the arrow button of a date combo with the mouse, delivering what follows.
void PressComboArrow(HWND combo);

// Puts text on the clipboard as CF_TEXT.
void PutClipboard(HWND owner, const char* text);
// Creates dlg modeless from its template, shows it and brings it to the front.
bool OpenDialog(CDialog& dlg, UINT templateId);
// Moves the focus from edit to a sibling edit of the same parent, as Tab would.
void LeaveTo(HWND sibling);

// What leaving a field showed: its text afterwards, the EN_CHANGE and EN_KILLFOCUS
// notifications it sent, and the texts of the message boxes that came up.
struct LeaveOutcome {
    std::string shown;
    int changes;
    int killFocus;
    std::vector<std::string> warnings;
};
LeaveOutcome LeaveField(EditHost& host, HWND edit, HWND sibling);
// Checks an outcome: the text, the EN_CHANGE count, one EN_KILLFOCUS and the warning
// (empty: none).
void ExpectLeft(const LeaveOutcome& out, const std::string& shown, int changes, const std::string& warning,
                const std::string& label);

// A calendar that a field dropped: the pop-up window that showed while open ran (the first
// visible top-level window of the thread other than the field's own), the type of its
// permanent object (none: null) and its rectangle, as they were while it was open.
struct DroppedCalendar {
    HWND window = NULL;
    const std::type_info* type = NULL;
    RECT rect = {};
};
struct PostedMessage {
    UINT message;
    WPARAM wParam;
};
// Runs open (which waits until the calendar closes); once the calendar's loop runs, notes
// the calendar and posts the messages to field.
DroppedCalendar DropCalendar(HWND field, std::function<void()> open, std::vector<PostedMessage> messages);
