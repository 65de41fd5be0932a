/*
 * Runs random sessions of keys, pastes and mouse actions on one edit field and checks, after the
 * start and after each step, that the text shown reads through GermanReading as the value GetValue
 * returns. A key that changes the text must not beep, except a dead key. A meaningful key or paste
 * that is refused must beep. A paste over the whole field must give the clipboard's value, or a
 * state that leaving warns about. SessionMaker draws a Setting and its actions from Pick, and
 * Runner builds a Field and a Check on a shown dialog and performs each Action. Run keeps the
 * first failure of each kind with its step; Shrunk removes actions while that failure remains, and
 * Story tells the result.
 */
#include "EditOracle.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include "BeepCounter.h"
#include "EditTestResources.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "OverwriteFields.h"
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/edit/QorGebDateEdit.h"
#include "controls/edit/QorIntEdit.h"
#include "controls/edit/QorPicEdit.h"
#include "controls/edit/QorTimeEdit.h"

namespace EditOracle {
namespace gr = GermanReading;

namespace {
// Control id of the field on the host dialog. Only one Field exists at a time in Run, and its
// destructor destroys the window.
const UINT kFieldId = 100;

// ---- keys as a German keyboard gives them --------------------------------------------------------

LPARAM KeyData(UINT vk, bool up)
{
    // Repeat count 1 in the low word and the layout's scan code in bits 16-23. A key up also sets
    // bits 30 and 31 (previously down, released), which is 3 << 30.
    LPARAM data = 1 | ((LPARAM)::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC) << 16);
    return up ? data | (3u << 30) : data;
}

void HoldModifiers(int modifiers)
{
    // Writes Shift and Control into the thread's keyboard state and leaves every other key as it
    // was read, so the field's key-state queries see the modifiers during the messages that
    // follow.
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    state[VK_SHIFT] = (modifiers & KeyTyper::Shift) ? 0x80 : 0;
    state[VK_CONTROL] = (modifiers & KeyTyper::Control) ? 0x80 : 0;
    ::SetKeyboardState(state);
}

// A key pressed and released, with the characters it gives in between.
void Stroke(HWND field, UINT vk, int modifiers, const std::string& chars)
{
    // The modifiers are held from before the key down until after the key up, then cleared, so the
    // next step starts with no modifier down.
    HoldModifiers(modifiers);
    ::SendMessageA(field, WM_KEYDOWN, vk, KeyData(vk, false));
    for (unsigned char ch : chars)
        ::SendMessageA(field, WM_CHAR, ch, KeyData(vk, false));
    ::SendMessageA(field, WM_KEYUP, vk, KeyData(vk, true));
    HoldModifiers(0);
}

// The dead keys of a German keyboard: "^" (its own key), "´" and "`" (Shift on the key right of
// the sharp s).
struct DeadKey {
    char accent;
    UINT vk;
    int modifiers;
};
// Action::Dead keeps an index into this table in a, so a must stay within 0..2, which MakeAction
// draws.
const DeadKey kDeadKeys[] = {{'^', VK_OEM_5, 0}, {'\xB4', VK_OEM_6, 0}, {'`', VK_OEM_6, KeyTyper::Shift}};

// A dead key, then a key: a digit gives the accent and the digit (no letter takes it), the space
// bar the accent alone.
void DeadStroke(HWND field, const DeadKey& dead, char then)
{
    // WM_DEADCHAR comes between the dead key's down and up. The stroke that follows carries the
    // accent as a WM_CHAR before the second key's own character.
    HoldModifiers(dead.modifiers);
    ::SendMessageA(field, WM_KEYDOWN, dead.vk, KeyData(dead.vk, false));
    ::SendMessageA(field, WM_DEADCHAR, (unsigned char)dead.accent, KeyData(dead.vk, false));
    ::SendMessageA(field, WM_KEYUP, dead.vk, KeyData(dead.vk, true));
    HoldModifiers(0);
    std::string chars(1, dead.accent);
    // A digit after the dead key sends the accent and the digit: '^' then '5' sends "^5" on the
    // key '5'. The space bar sends the accent alone on VK_SPACE.
    if (then != ' ')
        chars += then;
    // A digit's virtual-key code equals its character code, so the character serves as the key.
    Stroke(field, then == ' ' ? VK_SPACE : (UINT)then, 0, chars);
}

void DoubleClick(HWND field, int at)
{
    // Measures the text up to position at in the field's DC and clicks 2 pixels right of that
    // width, 5 pixels down. An at of 0 or less clicks at x 2, and an at past the text is cut to
    // its length.
    std::string text = WindowText(field);
    HDC dc = ::GetDC(field);
    SIZE size = {0, 0};
    if (at > 0)
        ::GetTextExtentPoint32A(dc, text.c_str(), std::min(at, (int)text.size()), &size);
    ::ReleaseDC(field, dc);
    LPARAM point = MAKELPARAM(2 + size.cx, 5);
    ::SendMessageA(field, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageA(field, WM_LBUTTONUP, 0, point);
    ::SendMessageA(field, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    ::SendMessageA(field, WM_LBUTTONUP, 0, point);
}

// Key names for Action::Told. Any other key is printed as its code's character, which reads right
// for letters and digits whose virtual-key code is their character.
std::string KeyName(UINT vk)
{
    switch (vk) {
    case VK_BACK: return "R\xFC" "ck";
    case VK_DELETE: return "Entf";
    case VK_HOME: return "Pos1";
    case VK_END: return "Ende";
    case VK_LEFT: return "Links";
    case VK_RIGHT: return "Rechts";
    case VK_UP: return "Auf";
    case VK_DOWN: return "Ab";
    case VK_INSERT: return "Einfg";
    case VK_F3: return "F3";
    default: return std::string(1, (char)vk);
    }
}

// ---- the fields ------------------------------------------------------------------------------------

bool IsNumber(gr::Kind kind) { return kind == gr::Amount || kind == gr::Integer; }
// Birth and partial dates count as dates for ranges, telling and Representable.
bool IsDate(gr::Kind kind) { return kind == gr::Date || kind == gr::BirthDate || kind == gr::PartialDate; }
bool IsTime(gr::Kind kind) { return kind == gr::TimeOfDay || kind == gr::Duration; }

// Date meanings are yyyymmdd numbers: 20240305 gives day 5, month 3, year 2024. CDate takes day,
// month, year in that order.
CDate DateOf(long long meaning)
{
    return CDate((short)(meaning % 100), (short)(meaning / 100 % 100), (short)(meaning / 10000));
}

// Time meanings are minutes: 570 gives hour 9, minute 30.
QV_TIME TimeOf(long long minutes)
{
    QV_TIME time;
    time.dwTime = 0;
    time.part.byHour = (BYTE)(minutes / 60);
    time.part.byMinute = (BYTE)(minutes % 60);
    return time;
}

// What GetValue gives, as a meaning of the field's units; not exact when it cannot be one.
struct Held {
    // The meaning is in the kind's units, the same scale GermanReading's meanings use. told is
    // GetValue's result as text for failure reports.
    long long meaning = 0;
    bool exact = true;
    std::string told;
};

// A field of a session on the host, set up and holding the start, with the focus.
class Field {
public:
    // The edit is made with an empty mask (999-999 for a pattern) before Configure reads its digit
    // counts into the shape. The start is set after the range. Focus is given, then the insert
    // mode is set from the setting. Configure writes into the Setting passed in, which Check later
    // reads through the same reference.
    Field(Setting& setting, CWnd* host) : m_host(host), m_setting(setting)
    {
        gr::Shape& shape = setting.shape;
        m_edit.reset(Made(shape.kind));
        m_edit->SetMask(shape.kind == gr::Pattern ? "999-999" : "", 0);
        Configure(setting);
        if (!setting.start.empty())
            Set(setting);
        ::SetFocus(m_edit->m_hWnd);
        m_edit->SetInsertMode(!setting.overwrite);
    }
    ~Field()
    {
        m_edit->SetNoWarning(1);
        m_edit->DestroyWindow();
    }
    HWND Window() const { return m_edit->m_hWnd; }
    bool Inserting() const { return m_edit->GetInsertMode() != 0; }

    // Turns GetValue's result into a meaning. An amount becomes smallest units (12.34 with two
    // decimals is 1234), a date yyyymmdd, and a partial date takes its unknown day or month from
    // GetValue's outputs. A time becomes signed minutes, and a pattern its digits.
    Held Value() const
    {
        Held held;
        const gr::Shape& shape = m_setting.shape;
        char told[96];
        if (shape.kind == gr::Amount) {
            double value = 0;
            static_cast<CQorFloatEdit&>(*m_edit).GetValue(&value, 0);
            // Scales to units and rounds. A value that is not a whole number of units, such as
            // 12.345 giving 1234.5, is more than 0.01 from 1235 and is marked not exact.
            double units = value * std::pow(10.0, shape.decimals);
            held.meaning = std::llround(units);
            // A double holds ten digits and two decimals to well within a hundredth of a cent.
            held.exact = std::fabs(units - (double)held.meaning) < 0.01;
            sprintf(told, "%.6f", value);
        } else if (shape.kind == gr::Integer) {
            long value = 0;
            static_cast<CQorIntEdit&>(*m_edit).GetValue(&value, 0);
            held.meaning = value;
            sprintf(told, "%ld", value);
        } else if (shape.kind == gr::Date) {
            CDate date;
            static_cast<CQorDateEdit&>(*m_edit).GetValue(&date, 0);
            held.meaning = date.m_uiJahr * 10000LL + date.m_bMonat * 100 + date.m_bTag;
            sprintf(told, "%02d.%02d.%d", date.m_bTag, date.m_bMonat, date.m_uiJahr);
        } else if (IsDate(shape.kind)) {
            CDate date;
            // Both outputs start as kComplete, and complete is read from day alone. When the day
            // is not kComplete, the meaning takes month and day from the outputs instead of the
            // CDate: day 0 and month 5 of 1960 give 19600500.
            long day = CQorGebDateEdit::kComplete, month = CQorGebDateEdit::kComplete;
            static_cast<CQorGebDateEdit&>(*m_edit).GetValue(&date, day, month, 0);
            bool complete = day == CQorGebDateEdit::kComplete;
            held.meaning = date.m_uiJahr * 10000LL + (complete ? date.m_bMonat * 100 + date.m_bTag : month * 100 + day);
            sprintf(told, "%02d.%02d.%d (Tag %ld, Monat %ld)", date.m_bTag, date.m_bMonat, date.m_uiJahr,
                    complete ? -1L : day, complete ? -1L : month);
        } else if (IsTime(shape.kind)) {
            short hour = 0, minute = 0;
            static_cast<CQorTimeEdit&>(*m_edit).GetValue(&hour, &minute, 0);
            // A negative hour carries the sign, and its minute is subtracted: hour -1, minute 30
            // gives -60 - 30 = -90. Set writes -0:30 as hour 0 and minute -30, which comes back as
            // 0 + (-30) = -30.
            held.meaning = hour < 0 ? hour * 60LL - minute : hour * 60LL + minute;
            sprintf(told, "%d Stunden, %d Minuten", hour, minute);
        } else {
            // A pattern's meaning is the digits of its trimmed data. No digit gives -1, which
            // EmptyHeld takes as empty, and only six digits count as exact.
            std::string data = DataOf(*m_edit, 1), digits;
            for (char ch : data) {
                if (ch >= '0' && ch <= '9')
                    digits += ch;
            }
            held.meaning = digits.empty() ? -1 : std::stoll(digits);
            held.exact = digits.size() == 6;
            sprintf(told, "%s", data.c_str());
        }
        held.told = told;
        return held;
    }

private:
    CQorEdit* Made(gr::Kind kind)
    {
        CQorEdit* edit = NULL;
        // Birth and partial dates share one edit class, as do time of day and duration; Configure
        // sets them apart.
        switch (kind) {
        case gr::Amount: edit = Create<CQorFloatEdit>(); break;
        case gr::Integer: edit = Create<CQorIntEdit>(); break;
        case gr::Date: edit = Create<CQorDateEdit>(); break;
        case gr::BirthDate: case gr::PartialDate: edit = Create<CQorGebDateEdit>(); break;
        case gr::TimeOfDay: case gr::Duration: edit = Create<CQorTimeEdit>(); break;
        case gr::Pattern: edit = Create<CQorPicEdit>(); break;
        }
        return edit;
    }
    template <class Edit>
    CQorEdit* Create()
    {
        Edit* edit = new Edit;
        // Every field gets the same rectangle and control id on the host.
        edit->Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, RECT{150, 10, 330, 32}, m_host, kFieldId);
        return edit;
    }

    // The field's options and range; the shape learns the digits the field takes.
    void Configure(Setting& setting)
    {
        // The amount range is either none or 0 to 99999.99. An integer range is set only when the
        // shape's min is not -2147483647, and a time-of-day range only when it differs from 0 to
        // 24 hours. A duration gets +S, plus +N when timeOptions is set. A pattern needs nothing
        // beyond its mask.
        gr::Shape& shape = setting.shape;
        switch (shape.kind) {
        case gr::Amount: {
            CQorFloatEdit& edit = static_cast<CQorFloatEdit&>(*m_edit);
            if (setting.amountRange)
                edit.SetRange(0, 99999.99, 1);
            // The amount's digit counts come from the field, so the text is later read with the
            // digits the field actually takes.
            shape.intDigits = edit.GetVK();
            shape.decimals = edit.GetNK();
            break;
        }
        case gr::Integer:
            if (shape.grouped)
                m_edit->SetSeparator(1);
            if (shape.min != -2147483647LL)
                static_cast<CQorIntEdit&>(*m_edit).SetRange((long)shape.min, (long)shape.max);
            break;
        case gr::Date:
            static_cast<CQorDateEdit&>(*m_edit).SetRange(DateOf(shape.min), DateOf(shape.max));
            break;
        case gr::BirthDate: case gr::PartialDate:
            static_cast<CQorGebDateEdit&>(*m_edit).SetRange(DateOf(shape.min), DateOf(shape.max));
            break;
        case gr::TimeOfDay:
            if (shape.min != 0 || shape.max != 24 * 60)
                static_cast<CQorTimeEdit&>(*m_edit).SetRange(TimeOf(shape.min), TimeOf(shape.max));
            break;
        case gr::Duration: {
            CString options(setting.timeOptions ? "+S+N" : "+S");
            static_cast<CQorTimeEdit&>(*m_edit).ParseAddInfo(options);
            break;
        }
        case gr::Pattern:
            break;
        }
    }

    void Set(const Setting& setting)
    {
        const gr::Shape& shape = setting.shape;
        // The start text is read as a user would read it, and its last meaning goes to the kind's
        // SetValue. A start that gives no meaning sets 0. A pattern gets the text itself.
        gr::Reading start = gr::Read(shape, setting.start);
        long long meaning = start.meanings.empty() ? 0 : start.meanings.back();
        switch (shape.kind) {
        case gr::Amount:
            static_cast<CQorFloatEdit&>(*m_edit).SetValue((double)meaning / std::pow(10.0, shape.decimals));
            break;
        case gr::Integer: static_cast<CQorIntEdit&>(*m_edit).SetValue((long)meaning); break;
        case gr::Date: static_cast<CQorDateEdit&>(*m_edit).SetValue(DateOf(meaning)); break;
        case gr::BirthDate: case gr::PartialDate: {
            long day = meaning % 100, month = meaning / 100 % 100;
            // A partial date holds 0 for an unknown day or month. The CDate gets 1 there, and the
            // unknown parts go to SetValue separately: 19600500 gives CDate 1.5.1960 with day 0
            // and month 5.
            CDate date((short)(day ? day : 1), (short)(month ? month : 1), (short)(meaning / 10000));
            bool complete = day && month;
            static_cast<CQorGebDateEdit&>(*m_edit).SetValue(date, complete ? CQorGebDateEdit::kComplete : day,
                                                            complete ? CQorGebDateEdit::kComplete : month);
            break;
        }
        case gr::TimeOfDay: case gr::Duration: {
            // Splits the size, then puts the sign on the hours, or on the minutes when there are
            // no hours: -90 gives -1 and 30, and -30 gives 0 and -30.
            long long size = meaning < 0 ? -meaning : meaning;
            short hours = (short)(size / 60), minutes = (short)(size % 60);
            if (meaning < 0 && hours == 0)
                minutes = (short)-minutes;
            else if (meaning < 0)
                hours = (short)-hours;
            static_cast<CQorTimeEdit&>(*m_edit).SetValue(hours, minutes);
            break;
        }
        case gr::Pattern: static_cast<CQorPicEdit&>(*m_edit).SetText(setting.start.c_str()); break;
        }
    }

    CWnd* m_host;
    Setting& m_setting;
    std::unique_ptr<CQorEdit> m_edit;
};

// ---- the checks --------------------------------------------------------------------------------------

// The state of the field around an action.
struct Look {
    std::string text;
    // Start and end of the selection, compared as they are to tell whether an action moved the
    // caret or mark.
    std::pair<int, int> selection;
};

Look LookAt(HWND field)
{
    return {WindowText(field), Selection(field)};
}

std::string Quoted(const std::string& text)
{
    // Marks where a quoted text begins and ends in failure reports, so blanks at its ends can be
    // seen.
    return "\xBB" + text + "\xAB";
}

// Pasted text as the field lays it out: without blanks around it, a number without the blanks
// that group its thousands, a pattern of digits as its digits in the pattern's places, the literal
// shown once three are filled (a number written "123 456" or "123/456" for 123-456, 123 for 123-).
std::string LaidOut(const gr::Shape& shape, std::string text)
{
    // Trims spaces and tabs. A number also loses every inner blank and a leading plus: " +1 234 "
    // becomes "1234". A pattern with no letters keeps only its digits, with a dash after the
    // third: "123/456" gives "123-456", "123" gives "123-", and "12" stays "12".
    size_t first = text.find_first_not_of(" \t"), last = text.find_last_not_of(" \t");
    text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    if (IsNumber(shape.kind))
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    // A plus first in a number is no part of it: +5 is 5.
    if (IsNumber(shape.kind) && !text.empty() && text[0] == '+')
        text.erase(0, 1);
    if (shape.kind == gr::Pattern && std::none_of(text.begin(), text.end(), [](unsigned char ch) { return ::isalpha(ch) != 0; })) {
        text.erase(std::remove_if(text.begin(), text.end(), [](char ch) { return ch < '0' || ch > '9'; }), text.end());
        if (text.size() >= 3)
            text.insert(3, "-");
    }
    return text;
}

// What a user reads in pasted text: the text as the field lays it out.
gr::Reading ReadClipboard(const gr::Shape& shape, const std::string& text)
{
    return gr::Read(shape, LaidOut(shape, text));
}

class Check {
public:
    Check(const Setting& setting, Field& field, HWND sibling)
        : m_shape(setting.shape), m_field(field), m_sibling(sibling)
    {
    }

    // The text against its reading and GetValue.
    Failure Shown(const std::string& when)
    {
        // A value reading with a note is a form failure, reported before GetValue is asked. An
        // unreadable text is not compared. An empty text must hold EmptyHeld. Otherwise GetValue
        // must be exact and be one of the reading's meanings, unless some meaning falls outside
        // GetValue's type.
        std::string text = WindowText(m_field.Window());
        gr::Reading reading = gr::Read(m_shape, text);
        if (reading.state == gr::Reading::Value && !reading.note.empty())
            return {"Form", 0, when + ": " + Quoted(text) + " " + reading.note};
        if (reading.state == gr::Reading::Unreadable)
            return {};
        Held held = m_field.Value();
        bool agrees = reading.state == gr::Reading::Empty ? EmptyHeld(held)
                                                          : !Representable(reading) || (held.exact && reading.Means(held.meaning));
        if (agrees)
            return {};
        return {"GetValue", 0,
                when + ": zu sehen " + Quoted(text) + " (" + gr::Described(m_shape, reading) + "), GetValue " + held.told};
    }

    // A key: what it changed and whether it beeped.
    Failure Key(const Action& action, const Look& before, const Look& after, int beeps)
    {
        // A dead key before a digit gives two characters: the accent may be refused, the digit not.
        if (beeps > 0 && after.text != before.text && action.type != Action::Dead)
            return {"Piep und \xC4nderung", 0, Quoted(before.text) + " wurde " + Quoted(after.text) + " mit Warnton"};
        // A meaningful action that left text and selection as they were and gave no beep was
        // refused silently. A paste of the value already shown is exempt. Ctrl+C must never change
        // the text.
        if (Meaningful(action, before) && !PastesTheValueShown(action, before) && beeps == 0 && after.text == before.text &&
            after.selection == before.selection)
            return {"stumm abgewiesen: " + Refused(action), 0, Quoted(before.text) + " blieb ohne Warnton"};
        if (action.type == Action::Key && action.a == 'C' && after.text != before.text)
            return {"Kopieren", 0, Quoted(before.text) + " wurde " + Quoted(after.text)};
        return {};
    }

    // Text pasted over the whole field: what the clipboard says, a state that leaving warns
    // about, or nothing (refused).
    Failure Pasted(const Action& action, const Look& before, const Look& after)
    {
        // Judges only pastes over the whole text that changed it. An acceptable clipboard reading
        // must give the same value, or a shown text leaving warns about; an unacceptable one must
        // leave the text unacceptable too.
        bool whole = before.selection.first == 0 && before.selection.second >= (int)before.text.size();
        if (action.type != Action::Paste || !whole || after.text == before.text)
            return {};
        gr::Reading clip = ReadClipboard(m_shape, action.text), shown = gr::Read(m_shape, after.text);
        bool fine = gr::Acceptable(m_shape, clip) ? gr::SameValue(m_shape, clip, shown) || !gr::Acceptable(m_shape, shown)
                                                   : !gr::Acceptable(m_shape, shown);
        if (fine)
            return {};
        return {"Einf\xFCgen", 0,
                Quoted(action.text) + " (" + gr::Described(m_shape, clip) + ") ergab " + Quoted(after.text) + " (" +
                    gr::Described(m_shape, shown) + ")"};
    }

    // Leaving the field for its sibling and coming back.
    Failure Leave()
    {
        // A failure of leaving is reported first; otherwise the text the field shows after
        // returning is checked like any other.
        Failure failure = Left(m_shape, m_field.Window(), m_sibling);
        return failure ? failure : Shown("nach dem Verlassen");
    }

private:
    // What was refused: a digit (and the mode), a character, a key.
    std::string Refused(const Action& action) const
    {
        // Pad actions keep the key in a and the character in b; Char actions keep the character in
        // a. A refused digit is reported with the field's mode, since insert and overwrite refuse
        // digits for different reasons.
        char ch = (char)(action.type == Action::Pad ? action.b : action.a);
        if (action.type == Action::Char || action.type == Action::Pad) {
            if (ch >= '0' && ch <= '9')
                return std::string("Ziffer, ") + (m_field.Inserting() ? "einf\xFCgend" : "\xFC" "berschreibend");
            return Quoted(std::string(1, ch)) + (action.type == Action::Pad ? " (Ziffernblock)" : "");
        }
        return action.type == Action::Paste ? "Strg+V" : action.Told();
    }
    // A paste the field takes replaces its whole text: text that reads as the one value the field
    // shows already (1 234,56 over 1.234,56), or that the field lays out as the text it shows
    // (123 over the unfinished 123- of a pattern), leaves it as it was, and there is nothing to
    // warn about.
    bool PastesTheValueShown(const Action& action, const Look& before) const
    {
        if (action.type != Action::Paste)
            return false;
        // Both readings must have a value and the clipboard a single meaning, so an ambiguous
        // clipboard text is never taken as the value shown.
        if (LaidOut(m_shape, action.text) == before.text)
            return true;
        gr::Reading clip = ReadClipboard(m_shape, action.text), shown = gr::Read(m_shape, before.text);
        return clip.state == gr::Reading::Value && shown.state == gr::Reading::Value && clip.meanings.size() == 1 &&
               shown.meanings == clip.meanings;
    }
    bool EmptyHeld(const Held& held) const
    {
        // Patterns give -1 for an empty field; other kinds an exact 0, which a field holding 0
        // gives as well.
        return m_shape.kind == gr::Pattern ? held.meaning < 0 : held.exact && held.meaning == 0;
    }
    // Whether GetValue's type can hold every meaning of the reading.
    bool Representable(const gr::Reading& reading) const
    {
        // A reading stops being comparable when any meaning falls outside GetValue's type: an
        // integer beyond 32 bits, a time whose hours leave -32768..32767, or a year above 65535.
        for (long long meaning : reading.meanings) {
            if (m_shape.kind == gr::Integer && (meaning > 2147483647LL || meaning < -2147483647LL - 1))
                return false;
            if (IsTime(m_shape.kind) && (meaning / 60 > 32767 || meaning / 60 < -32768))
                return false;
            if (IsDate(m_shape.kind) && meaning / 10000 > 65535)
                return false;
        }
        return true;
    }
    // Whether the field must do something with the action: a character, a deletion with something
    // to delete, a cut of a mark, a paste of text that is not the mark's.
    static bool Meaningful(const Action& action, const Look& before)
    {
        // The caret is selection.second. Backspace needs a mark or a caret after 0, Delete a mark
        // or a caret before the end, and Ctrl+X a mark. A paste that equals the shown text after
        // trimming, equals the marked part, or is empty changes nothing and may go unanswered.
        bool marked = before.selection.first != before.selection.second;
        switch (action.type) {
        case Action::Char: case Action::Pad: return true;
        case Action::Paste: {
            // A paste the field takes replaces its whole text (blanks around it left out): the
            // text it shows, pasted again, changes nothing.
            auto trimmed = [](const std::string& t) {
                size_t first = t.find_first_not_of(' '), last = t.find_last_not_of(' ');
                return first == std::string::npos ? std::string() : t.substr(first, last - first + 1);
            };
            if (trimmed(action.text) == trimmed(before.text))
                return false;
            int from = std::min(before.selection.first, before.selection.second);
            int to = std::max(before.selection.first, before.selection.second);
            return !action.text.empty() && before.text.substr(from, to - from) != action.text;
        }
        case Action::Key:
            if (action.a == VK_BACK)
                return marked || before.selection.second > 0;
            if (action.a == VK_DELETE)
                return marked || before.selection.second < (int)before.text.size();
            return action.a == 'X' && (action.b & KeyTyper::Control) && marked;
        default: return false;
        }
    }

    const gr::Shape& m_shape;
    Field& m_field;
    HWND m_sibling;
};

}

void Perform(HWND field, const Action& action)
{
    switch (action.type) {
    case Action::Char: KeyTyper::TypeText(field, std::string(1, (char)action.a)); break;
    // A pad key is stroked with its own virtual key and the character it gives, so the field sees
    // both.
    case Action::Pad: Stroke(field, (UINT)action.a, 0, std::string(1, (char)action.b)); break;
    case Action::Key: KeyTyper::PressKey(field, (UINT)action.a, action.b); break;
    case Action::Dead: DeadStroke(field, kDeadKeys[action.a], (char)action.b); break;
    case Action::Paste:
        PutClipboard(::GetParent(field), action.text.c_str());
        KeyTyper::PressKey(field, 'V', KeyTyper::Control);
        break;
    case Action::Mark: {
        int length = (int)WindowText(field).size();
        // Mark ends are cut to the text, the end allowed one past it: with text length 5, a of 11
        // and b of 12 become 5 and 6.
        OverwriteFields::SelectWithMouse(field, std::min(action.a, length), std::min(action.b, length + 1));
        break;
    }
    case Action::DoubleClick: DoubleClick(field, action.a); break;
    case Action::Leave: break;
    }
    // Messages the action left queued are handled before the field is looked at again.
    KeyTyper::PumpMessages();
}

Failure Left(const gr::Shape& shape, HWND field, HWND sibling)
{
    // Reads the text, moves focus to the sibling while MessageBoxCatcher counts warning boxes,
    // reads again, and returns focus. An acceptable value fails if leaving warned or changed its
    // value. An unacceptable one fails if no warning came. Except for patterns, a warning followed
    // by a still unacceptable text also fails.
    std::string text = WindowText(field);
    gr::Reading before = gr::Read(shape, text);
    MessageBoxCatcher boxes;
    ::SetFocus(sibling);
    KeyTyper::PumpMessages();
    std::string left = WindowText(field);
    gr::Reading after = gr::Read(shape, left);
    size_t warnings = boxes.Count();
    std::string told = Quoted(text) + " (" + gr::Described(shape, before) + ") wurde " + Quoted(left) + " (" +
                       gr::Described(shape, after) + "), " + std::to_string(warnings) + " Warnung(en)" +
                       (warnings ? ": " + boxes.Last().text : "");
    Failure failure;
    if (gr::Acceptable(shape, before) && (warnings > 0 || !gr::SameValue(shape, before, after)))
        failure = {"Verlassen \xE4ndert", 0, told};
    else if (!gr::Acceptable(shape, before) && warnings == 0)
        failure = {"Verlassen ohne Warnung: " + (before.state == gr::Reading::Unreadable ? before.note : "au\xDF" "erhalb des Bereichs"), 0,
                   told};
    else if (warnings > 0 && shape.kind != gr::Pattern && !gr::Acceptable(shape, after))
        failure = {"nach Warnung ung\xFCltig", 0, told};
    ::SetFocus(field);
    KeyTyper::PumpMessages();
    return failure;
}

// ---- telling ----------------------------------------------------------------------------------------

std::string Action::Told() const
{
    switch (type) {
    case Char: return std::string(1, (char)a);
    case Pad: return "Ziffernblock " + std::string(1, (char)b);
    case Key: {
        std::string prefix = (b & KeyTyper::Control) ? "Strg+" : "";
        if (b & KeyTyper::Shift)
            prefix += "Umschalt+";
        return prefix + KeyName((UINT)a);
    }
    // The accent comes from the same table Perform strokes, so a told dead key names what was
    // sent.
    case Dead: return std::string("Tottaste ") + kDeadKeys[a].accent + ", dann " + (b == ' ' ? "Leertaste" : std::string(1, (char)b));
    case Paste: return "Strg+V " + Quoted(text);
    case Mark: return "Maus markiert [" + std::to_string(a) + "," + std::to_string(b) + ")";
    case DoubleClick: return "Doppelklick bei " + std::to_string(a);
    case Leave: return "verlassen und zur\xFC" "ck";
    }
    return "?";
}

std::string Setting::Told() const
{
    static const char* const kNames[] = {"Betrag", "Zahl", "Datum", "Geburtsdatum", "Teildatum", "Uhrzeit", "Dauer", "Muster"};
    // Indexed by shape.kind, so the names must follow the order of gr::Kind's values, as kGerman's
    // rows do.
    std::string told = kNames[shape.kind];
    if (shape.kind == gr::Amount && amountRange)
        told += " 0 bis 99.999,99";
    if (shape.kind == gr::Integer)
        told += std::string(shape.grouped ? " gegliedert" : "") + (shape.min != -2147483647LL ? " -500 bis 5000" : "");
    if (IsDate(shape.kind) || shape.kind == gr::TimeOfDay)
        told += " " + gr::Written(shape, shape.min) + " bis " + gr::Written(shape, shape.max);
    if (shape.kind == gr::Duration)
        told += timeOptions ? " +S+N" : " +S";
    return told + (overwrite ? ", \xFC" "berschreibend" : ", einf\xFCgend") + ", Start " + Quoted(start);
}

// ---- drawing sessions ------------------------------------------------------------------------------

std::string SessionMaker::Digits(int count)
{
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += (char)('0' + Pick(i == 0 && count > 1 ? 1 : 0, 9));
    return digits;
}

Setting SessionMaker::MakeSetting(gr::Kind kind)
{
    Setting setting;
    setting.shape = gr::UsualShape(kind);
    gr::Shape& shape = setting.shape;
    setting.overwrite = Pick(0, 1) == 1;
    // One setting in six starts empty. The text is drawn even then, so the number of Pick calls
    // does not depend on it.
    bool empty = Pick(0, 5) == 0;
    char text[64] = "";
    switch (kind) {
    case gr::Amount:
        setting.amountRange = Pick(0, 3) == 0;
        if (setting.amountRange) {
            shape.min = 0;
            // 9999999 is 99999.99 in hundredths, the range Configure sets. With it at most five
            // integer digits and no minus are drawn.
            shape.max = 9999999;
        }
        sprintf(text, "%s%s,%s", !setting.amountRange && Pick(0, 3) == 0 ? "-" : "", Digits(Pick(1, setting.amountRange ? 5 : 10)).c_str(),
                Digits(2).c_str());
        break;
    case gr::Integer:
        shape.grouped = Pick(0, 2) == 0;
        if (Pick(0, 3) == 0) {
            shape.min = -500;
            shape.max = 5000;
        }
        // With the range -500 to 5000, up to three digits are drawn, so starts such as -999 fall
        // outside the range.
        sprintf(text, "%s%s", Pick(0, 3) == 0 ? "-" : "", Digits(Pick(1, shape.min == -500 ? 3 : 9)).c_str());
        break;
    case gr::Date: {
        static const long long kRanges[][2] = {{18010201, 29990101}, {20000101, 20301231}, {19000101, 19591231}};
        // The first range is drawn three times in six, the others otherwise. Years stay within the
        // range, capped at 2998. Days go up to 28, which every month takes.
        int range = Pick(0, 5) < 3 ? 0 : Pick(1, 2);
        shape.min = kRanges[range][0];
        shape.max = kRanges[range][1];
        int low = (int)(shape.min / 10000), high = std::min((int)(shape.max / 10000), 2998);
        sprintf(text, "%d.%d.%d", Pick(1, 28), Pick(1, 12), Pick(low, high));
        break;
    }
    case gr::BirthDate:
        sprintf(text, "%d.%d.%d", Pick(1, 28), Pick(1, 12), Pick(1900, 2025));
        break;
    case gr::PartialDate: {
        int unknown = Pick(0, 2);
        // unknown 0 gives day 0 with a known month, 1 gives both known, and 2 gives both 0:
        // "00.07.1960", "12.07.1960", "00.00.1960".
        sprintf(text, "%02d.%02d.%d", unknown == 1 ? Pick(1, 28) : 0, unknown == 2 ? 0 : Pick(1, 12), Pick(1802, 2998));
        break;
    }
    case gr::TimeOfDay:
        if (Pick(0, 3) == 0) {
            shape.min = 8 * 60;
            shape.max = 17 * 60;
        }
        sprintf(text, "%d:%02d", Pick(0, 23), Pick(0, 59));
        break;
    case gr::Duration:
        setting.timeOptions = Pick(0, 2) > 0;
        // Without time options the minimum becomes 0 and no minus is drawn. Hours are 0..99 or
        // 100..9999 with equal chance.
        if (!setting.timeOptions)
            shape.min = 0;
        sprintf(text, "%s%d:%02d", setting.timeOptions && Pick(0, 2) == 0 ? "-" : "", Pick(0, 1) ? Pick(0, 99) : Pick(100, 9999),
                Pick(0, 59));
        break;
    case gr::Pattern:
        sprintf(text, "%s-%s", Digits(3).c_str(), Digits(3).c_str());
        break;
    }
    setting.start = empty ? "" : text;
    return setting;
}

std::string SessionMaker::ClipboardText(gr::Kind kind)
{
    // One row per kind in gr::Kind's order, written in the field's own notation. kForeign holds
    // other notations and odd texts shared by all kinds. A third of the draws reuse a drawn start
    // text, which is empty one time in six.
    static const char* const kGerman[][6] = {
        {"1.234,56", "-12,5", "0,99", "1234567", "12.345.678,90", "99,999"},
        {"1.234", "-42", "1234567", "9876543210", "12,5", "007"},
        {"5.3.2024", "05.03.24", "31.12.1999", "1.5.", "29.2.2023", "15"},
        {"5.3.1960", "00.05.1960", "12.00.1960", "31.12.2026", "1.1.1900", "00.00.1950"},
        {"00.05.1960", "00.00.2000", "5.3.1960", "12.00.1801", "1.2.1801", "00.12.2998"},
        {"12:30", "9.45", "1430", "23:59", "24:00", "7"},
        {"-1:30", "250:00", "12:30", "-0:30", "32767:59", "1:5"},
        {"123-456", "123456", "12-345", "000-000", "999-999", "123"},
    };
    static const char* const kForeign[] = {"1,234.56", "12.5", "3/5/2024", "2024-03-05", "12:30 PM", "1e5", "abc",
                                           "$12", "12h30", "+5", "123:45", "1 234,56", " 42 ", "-", "", "12345",
                                           "1.234.567,891", "0x1F", "\xBD", "12-30", "--5", "5-", ",5", "1:230"};
    int from = Pick(0, 2);
    if (from == 0)
        return kGerman[kind][Pick(0, 5)];
    if (from == 1)
        return kForeign[Pick(0, (int)(sizeof kForeign / sizeof *kForeign) - 1)];
    return MakeSetting(kind).start;
}

Action SessionMaker::MakeAction(gr::Kind kind)
{
    auto key = [](UINT vk, int modifiers = 0) {
        Action action;
        action.type = Action::Key;
        action.a = (int)vk;
        action.b = modifiers;
        return action;
    };
    auto typed = [](char ch) {
        Action action;
        action.type = Action::Char;
        action.a = (unsigned char)ch;
        return action;
    };
    auto pad = [](UINT vk, char ch) {
        Action action;
        action.type = Action::Pad;
        action.a = (int)vk;
        action.b = (unsigned char)ch;
        return action;
    };
    // The separators of the kind, the ones a German user types most first.
    std::string separators = IsNumber(kind) ? ",.-" : IsDate(kind) ? ".,/-" : IsTime(kind) ? ":.,/-" : "-.";
    // The roll of 0..99 splits as 34 typed digits, 8 pad digits, 10 separators, 4 pad operators, 1
    // stray character, 2 dead keys, 10 deletions, 11 moves, 1 up or down, 2 Insert or F3, 7
    // clipboard keys, 4 pastes, 3 mouse marks, 1 double click and 2 leaves.
    int roll = Pick(0, 99);
    if (roll < 34)
        return typed((char)('0' + Pick(0, 9)));
    if (roll < 42) {
        int digit = Pick(0, 9);
        return pad(VK_NUMPAD0 + digit, (char)('0' + digit));
    }
    if (roll < 52)
        return typed(separators[Pick(0, 1) ? 0 : Pick(0, (int)separators.size() - 1)]);
    if (roll < 56) {
        static const struct { UINT vk; char ch; } kPad[] = {{VK_DECIMAL, ','}, {VK_SUBTRACT, '-'}, {VK_DIVIDE, '/'}, {VK_ADD, '+'}};
        int which = Pick(0, 3);
        return pad(kPad[which].vk, kPad[which].ch);
    }
    if (roll < 57)
        return typed("+a:"[Pick(0, 2)]);
    if (roll < 59) {
        Action action;
        action.type = Action::Dead;
        action.a = Pick(0, 2);
        // Three dead keys in four are followed by a digit, the rest by the space bar. b holds the
        // character DeadStroke sends.
        action.b = Pick(0, 3) ? '0' + Pick(0, 9) : ' ';
        return action;
    }
    if (roll < 69) {
        static const UINT kDeletions[] = {VK_BACK, VK_BACK, VK_DELETE, VK_DELETE};
        // Nine deletions in ten are Backspace or Delete with equal chance; the tenth is
        // Shift+Delete.
        return Pick(0, 9) ? key(kDeletions[Pick(0, 3)]) : key(VK_DELETE, KeyTyper::Shift);
    }
    if (roll < 80) {
        static const UINT kMoves[] = {VK_HOME, VK_END, VK_LEFT, VK_RIGHT, VK_LEFT, VK_RIGHT};
        return key(kMoves[Pick(0, 5)], Pick(0, 2) == 0 ? KeyTyper::Shift : 0);
    }
    if (roll < 81)
        return key(Pick(0, 1) ? VK_UP : VK_DOWN);
    if (roll < 83)
        return key(IsDate(kind) && Pick(0, 3) == 0 ? VK_F3 : VK_INSERT);
    if (roll < 90) {
        // Ctrl+X comes twice as often as Ctrl+C or Ctrl+Z.
        static const char kClipboardKeys[] = "XXCZ";
        return key((UINT)kClipboardKeys[Pick(0, 3)], KeyTyper::Control);
    }
    Action action;
    if (roll < 94) {
        action.type = Action::Paste;
        action.text = ClipboardText(kind);
    } else if (roll < 97) {
        action.type = Action::Mark;
        // Mark ends may pass the text's end; Perform cuts them back.
        action.a = Pick(0, 11);
        action.b = Pick(0, 12);
    } else if (roll < 98) {
        action.type = Action::DoubleClick;
        action.a = Pick(0, 11);
    } else {
        action.type = Action::Leave;
    }
    return action;
}

Session SessionMaker::Make(gr::Kind kind)
{
    Session session;
    session.setting = MakeSetting(kind);
    // One to 24 actions; Run always checks a final leave after them.
    for (int n = Pick(1, 24); n > 0; --n)
        session.actions.push_back(MakeAction(kind));
    return session;
}

// ---- running -----------------------------------------------------------------------------------------

Runner::Runner() : m_host(new CDialog(IDD_EDIT_DIALOG, NULL))
{
    // Fixes the current date, so the date fields' use of it gives the same results on every run.
    // The destructor restores a default CDate.
    CDate::SetAktDatum(CDate(14, 6, 2026));
    m_host->Create(IDD_EDIT_DIALOG);
    m_host->ShowWindow(SW_SHOW);
    ::SetForegroundWindow(m_host->m_hWnd);
}

Runner::~Runner()
{
    m_host->DestroyWindow();
    OverwriteFields::InsertModeEverywhere();
    CDate::SetAktDatum(CDate());
}

HWND Runner::Sibling() const
{
    // The dialog control that takes the focus when the field is left.
    return ::GetDlgItem(m_host->m_hWnd, IDC_PLZ);
}

std::vector<Failure> Runner::Run(const Session& session)
{
    // The setting is copied because Field's Configure writes the field's digit counts into its
    // shape, and Check reads that same copy.
    Setting setting = session.setting;
    BeepCounter beeps;
    Field field(setting, m_host.get());
    Check check(setting, field, Sibling());
    std::vector<Failure> failures;
    // Keeps only the first failure of each kind, with its step: 0 for the start, i + 1 for action
    // i, and actions.size() + 1 for the final leave.
    auto note = [&](Failure failure, size_t step) {
        bool known = std::any_of(failures.begin(), failures.end(), [&](const Failure& f) { return f.what == failure.what; });
        if (failure && !known) {
            failure.step = step;
            failures.push_back(failure);
        }
    };
    note(check.Shown("am Start"), 0);
    HWND window = field.Window();
    for (size_t i = 0; i < session.actions.size(); ++i) {
        const Action& action = session.actions[i];
        if (action.type == Action::Leave) {
            note(check.Leave(), i + 1);
            continue;
        }
        Look before = LookAt(window);
        // Beeps counted before the action are taken and dropped, so the count after it belongs to
        // this action only.
        beeps.Take();
        Perform(window, action);
        Look after = LookAt(window);
        note(check.Key(action, before, after, beeps.Take()), i + 1);
        note(check.Pasted(action, before, after), i + 1);
        note(check.Shown("nach " + action.Told()), i + 1);
    }
    note(check.Leave(), session.actions.size() + 1);
    OverwriteFields::InsertModeEverywhere();
    return failures;
}

Failure Runner::Find(const std::vector<Failure>& failures, const std::string& what)
{
    for (const Failure& failure : failures) {
        if (failure.what == what)
            return failure;
    }
    return {};
}

Session Runner::Shrunk(const Session& session, const Failure& failure, std::chrono::steady_clock::time_point until)
{
    // Cuts the actions after the failing step, then removes one action at a time while the same
    // kind of failure still shows. Passes repeat until one removes nothing or time runs out. Last,
    // an empty start is tried.
    Session best = session;
    // A failure at step 3 keeps actions 0 to 2, and one at the start (step 0) keeps none. A
    // final-leave failure at size() + 1 keeps them all.
    if (failure.step <= best.actions.size())
        best.actions.resize(failure.step);
    auto stillFails = [&](const Session& candidate) { return (bool)Find(Run(candidate), failure.what); };
    for (bool shorter = true; shorter;) {
        shorter = false;
        size_t i = 0;
        while (i < best.actions.size() && std::chrono::steady_clock::now() < until) {
            Session candidate = best;
            candidate.actions.erase(candidate.actions.begin() + i);
            if (stillFails(candidate)) {
                best = candidate;
                shorter = true;
            } else {
                ++i;
            }
        }
    }
    if (!best.setting.start.empty()) {
        Session candidate = best;
        candidate.setting.start.clear();
        if (stillFails(candidate))
            best = candidate;
    }
    return best;
}

std::string Runner::Story(const Session& session, const Failure& failure)
{
    // Tells the actions up to the failing step and adds the leave when the failure came from the
    // final one.
    std::string story = "[" + failure.what + "] " + session.setting.Told() + "; Schritte:";
    for (size_t i = 0; i < session.actions.size() && i < failure.step; ++i)
        story += (i ? ", " : " ") + session.actions[i].Told();
    if (failure.step > session.actions.size())
        story += std::string(session.actions.empty() ? " " : ", ") + "verlassen";
    return story + ": " + failure.seen;
}
}
