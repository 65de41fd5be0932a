#pragma once
// Every kind of masked field, for tests that drive each of them alike.
#include <functional>
#include <memory>
#include <string>
#include "EditHost.h"
#include "controls/edit/QorEdit.h"

namespace EveryKind {
enum Field { FDate, FGebDate, FTime, FDuration, FAmount, FInteger, FPattern, FLetters, FCombo, FieldCount };
extern const char* const kNames[FieldCount];

// An empty field of the kind in the host, not yet focused; an amount with amountMask.
std::unique_ptr<CQorEdit> Make(Field field, EditHost& host, const char* amountMask = "9999999999,99");

// What a field showed after some input: its text, its mark, the warning beeps, and its text once
// the focus left it (warnings on leaving answered and not counted).
struct Seen {
    std::string text;
    std::pair<int, int> mark;
    int beeps;
    std::string left;
};
std::string Show(const Seen& s);
// deliver's input to the field, what it then shows, and the focus given to leaveTo; the field is
// destroyed afterwards.
Seen Watch(std::unique_ptr<CQorEdit> field, HWND leaveTo, const std::function<void()>& deliver);

// While it lives, the host window moves the focus to another window as soon as a field it hears
// change from shows the length set with At, as a form does that leads on once a field is complete.
class LeadingOn {
public:
    LeadingOn(HWND host, HWND to);
    ~LeadingOn();
    void At(size_t length);

private:
    HWND m_host;
};
}
