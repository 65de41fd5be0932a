// The random edit oracle for dates picked in the date combo's calendars (the modal one of F4 and
// the drop-down of the arrow button): a combo with a random range and start, the calendar opened,
// random moves (days, weeks, months, years, its "<" and ">" buttons, clicks on days) within and
// beyond the field's range, then the date accepted (Return, "Übernehmen", a double click) or the
// calendar cancelled (Escape, "Abbrechen"). A date the calendar offered (its day enabled) and the
// user accepted is taken, or the user is told why not; a cancelled calendar changes nothing; then
// leaving the field keeps a date within its range without a word and warns about anything else.
// Seeds as in EditOracleTest.cpp.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include "EditOracle.h"
#include "EditTestResources.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "ModelRun.h"
#include "controls/edit/QorDateCombo.h"

namespace {
namespace gr = GermanReading;

const UINT kPrevMonth = 16105, kNextMonth = 16107, kAccept = 16110, kCancel = 16111, kFirstDay = 151, kLastDay = 192;

struct CalendarMove {
    enum Type { Key, Button, Day } type = Key;
    UINT vk = 0;   // Key: the key; Button: the button's id
    int modifiers = 0;
    int nth = 0;   // Day: which of the enabled days
    std::string Told() const;
};

struct CalendarSession {
    long long min = 0, max = 0;
    std::string start;
    bool dropDown = false;
    std::vector<CalendarMove> moves;
    enum Finish { Return, Accept, DoubleClick, Escape, Cancel } finish = Return;
    std::string Told() const;
};

std::string CalendarMove::Told() const
{
    if (type == Button)
        return vk == kPrevMonth ? "<" : ">";
    if (type == Day)
        return "Tag Nr. " + std::to_string(nth);
    std::string name = vk == VK_PRIOR ? "Bild auf" : vk == VK_NEXT ? "Bild ab" : vk == VK_LEFT ? "Links" : vk == VK_RIGHT ? "Rechts" : vk == VK_UP ? "Auf" : "Ab";
    return (modifiers ? "Strg+" : "") + name;
}

std::string CalendarSession::Told() const
{
    static const char* const kFinish[] = {"Eingabetaste", "\xDC" "bernehmen", "Doppelklick", "Escape", "Abbrechen"};
    gr::Shape shape = gr::UsualShape(gr::Date);
    std::string told = "Bereich " + gr::Written(shape, min) + " bis " + gr::Written(shape, max) + ", Start \xBB" + start +
                       "\xAB, " + (dropDown ? "Pfeil" : "F4") + ":";
    for (const CalendarMove& move : moves)
        told += " " + move.Told() + ",";
    return told + " " + kFinish[finish];
}

// The calendar's own window: the visible dialog of the thread with the calendar's buttons.
HWND g_host = NULL;
BOOL CALLBACK FindCalendar(HWND hwnd, LPARAM found)
{
    char cls[16] = "";
    ::GetClassNameA(hwnd, cls, sizeof cls);
    if (hwnd != g_host && std::strcmp(cls, "#32770") == 0 && ::IsWindowVisible(hwnd) && ::GetDlgItem(hwnd, kAccept)) {
        *reinterpret_cast<HWND*>(found) = hwnd;
        return FALSE;
    }
    return TRUE;
}
HWND Calendar()
{
    HWND found = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindCalendar, (LPARAM)&found);
    return found;
}

// The day buttons of the shown month that are enabled, and the button of a day.
std::vector<HWND> EnabledDays(HWND calendar)
{
    std::vector<HWND> days;
    for (UINT id = kFirstDay; id <= kLastDay; ++id) {
        HWND button = ::GetDlgItem(calendar, id);
        if (button && ::IsWindowVisible(button) && ::IsWindowEnabled(button))
            days.push_back(button);
    }
    return days;
}
HWND DayButton(HWND calendar, int day)
{
    for (UINT id = kFirstDay; id <= kLastDay; ++id) {
        HWND button = ::GetDlgItem(calendar, id);
        std::string text = WindowText(button);
        if (button && ::IsWindowVisible(button) && text.size() > 1 && std::atoi(text.c_str() + 1) == day)
            return button;
    }
    return NULL;
}

// The date a caption such as "Samstag, 05. März 1960" names (year * 10000 + month * 100 + day), or 0.
long long DateOfCaption(const std::string& caption)
{
    static const char* const kMonths[] = {"Januar", "Februar", "M\xE4rz", "April", "Mai", "Juni", "Juli", "August",
                                          "September", "Oktober", "November", "Dezember"};
    size_t comma = caption.find(", ");
    int day = 0, year = 0;
    char month[32] = "";
    if (comma == std::string::npos || sscanf(caption.c_str() + comma + 2, "%d. %31s %d", &day, month, &year) != 3)
        return 0;
    for (int m = 0; m < 12; ++m) {
        if (std::strcmp(month, kMonths[m]) == 0)
            return year * 10000LL + (m + 1) * 100 + day;
    }
    return 0;
}


// A click on a button of the calendar, as the button reports it.
void Click(HWND calendar, HWND button, UINT code)
{
    ::PostMessageA(calendar, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(button), code), (LPARAM)button);
}

// What the user saw and did while the calendar was open. The moves run one per posted step, so
// that the calendar handles what each posted before the next; until the calendar shows, a timer
// looks for it.
struct Drive {
    const CalendarSession* session = NULL;
    unsigned generation = 0;
    size_t next = 0;
    int waits = 0;
    UINT_PTR watchdog = 0, tick = 0;
    bool finished = false;
    bool stuck = false;
    long long picked = 0;
    bool offered = false;
    std::string caption;
    std::unique_ptr<MessageBoxCatcher> boxes;
    size_t boxesBefore = 0; // the messages shown before the calendar was closed
    HWND field = NULL;
    std::string shownWhenOpen; // the field's text once the calendar was open
};
Drive g_drive;
HWND g_driver = NULL; // a message-only window that takes the steps
const UINT kStep = WM_APP + 1;

void Step();

void PostStep()
{
    ::PostMessageA(g_driver, kStep, g_drive.generation, 0);
}

void CALLBACK WaitTick(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(NULL, timer);
    if (timer == g_drive.tick) {
        g_drive.tick = 0;
        Step();
    }
}

// A calendar still open well after the user closed it (or long after it opened) is closed with
// "Abbrechen".
void CALLBACK StuckTick(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(NULL, timer);
    if (timer != g_drive.watchdog)
        return;
    HWND calendar = Calendar();
    if (calendar == NULL)
        return;
    g_drive.stuck = true;
    Click(calendar, ::GetDlgItem(calendar, kCancel), BN_CLICKED);
}

LRESULT CALLBACK DriverProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kStep && wParam == g_drive.generation) {
        Step();
        return 0;
    }
    return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

void Move(HWND calendar, const CalendarMove& move)
{
    if (move.type == CalendarMove::Key) {
        // The keys go to the focus; without one, to the active window as system keys.
        if (::GetFocus())
            KeyTyper::PressKey(::GetFocus(), move.vk, move.modifiers);
        else
            ::SendMessageA(::GetActiveWindow(), WM_SYSKEYDOWN, move.vk, 1);
    } else if (move.type == CalendarMove::Button) {
        HWND button = ::GetDlgItem(calendar, move.vk);
        if (button && ::IsWindowEnabled(button))
            Click(calendar, button, BN_CLICKED);
    } else {
        std::vector<HWND> days = EnabledDays(calendar);
        if (!days.empty())
            Click(calendar, days[move.nth % days.size()], BN_CLICKED);
    }
}

void Finish(HWND calendar)
{
    const CalendarSession& session = *g_drive.session;
    g_drive.caption = WindowText(calendar);
    g_drive.picked = DateOfCaption(g_drive.caption);
    HWND day = DayButton(calendar, (int)(g_drive.picked % 100));
    g_drive.offered = day != NULL && ::IsWindowEnabled(day);
    g_drive.finished = true;
    g_drive.boxesBefore = g_drive.boxes->Count();
    ::KillTimer(NULL, g_drive.watchdog);
    g_drive.watchdog = ::SetTimer(NULL, 0, 2000, StuckTick);
    switch (session.finish) {
    case CalendarSession::Return: PostKeyWhereTheSystemDoes(VK_RETURN); break;
    case CalendarSession::Accept: Click(calendar, ::GetDlgItem(calendar, kAccept), BN_CLICKED); break;
    case CalendarSession::DoubleClick:
        if (day)
            Click(calendar, day, BN_DOUBLECLICKED);
        else
            Click(calendar, ::GetDlgItem(calendar, kAccept), BN_CLICKED);
        break;
    case CalendarSession::Escape: PostKeyWhereTheSystemDoes(VK_ESCAPE); break;
    case CalendarSession::Cancel: Click(calendar, ::GetDlgItem(calendar, kCancel), BN_CLICKED); break;
    }
}

void Step()
{
    if (g_drive.finished)
        return;
    HWND calendar = Calendar();
    if (calendar == NULL) {
        if (++g_drive.waits < 300)
            g_drive.tick = ::SetTimer(NULL, 0, 10, WaitTick);
        return;
    }
    if (g_drive.next == 0)
        g_drive.shownWhenOpen = WindowText(g_drive.field);
    if (g_drive.next < g_drive.session->moves.size()) {
        Move(calendar, g_drive.session->moves[g_drive.next++]);
        PostStep();
        return;
    }
    Finish(calendar);
}

// Delivers what is queued as the host's loop would: keys through the dialogs' pre-translation.
void PumpDialogs()
{
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (!CWnd::WalkPreTranslateTree(NULL, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}

class CalendarOracle {
public:
    CalendarOracle() : m_host(IDD_EDIT_DIALOG, NULL)
    {
        CDate::SetAktDatum(CDate(14, 6, 2026));
        CKalenderDlg::SetMinMaxDate(CDate(1, 1, 1900), CDate(31, 12, 2999));
        m_host.Create(IDD_EDIT_DIALOG);
        m_host.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(m_host.m_hWnd);
        g_host = m_host.m_hWnd;
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DriverProc;
        wc.hInstance = ::GetModuleHandleA(NULL);
        wc.lpszClassName = "QvOracleCalendarDriver";
        ::RegisterClassA(&wc);
        g_driver = ::CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, wc.hInstance, NULL);
    }
    ~CalendarOracle()
    {
        ::DestroyWindow(g_driver);
        m_host.DestroyWindow();
        CDate::SetAktDatum(CDate());
    }

    CalendarSession Make(std::mt19937& random)
    {
        auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        static const long long kRanges[][2] = {{18010201, 29990101}, {19000101, 19591231}, {20000101, 20301231},
                                               {20240110, 20240120}, {19500601, 19650531}, {20260101, 20260614}};
        CalendarSession session;
        int range = pick(0, 5);
        session.min = kRanges[range][0];
        session.max = kRanges[range][1];
        int low = (int)std::max(1900LL, session.min / 10000), high = (int)std::min(2100LL, session.max / 10000);
        char start[16];
        sprintf(start, "%d.%d.%d", pick(1, 28), pick(1, 12), pick(0, 4) ? pick(low, high) : pick(1950, 2040));
        session.start = pick(0, 7) ? start : "";
        session.dropDown = pick(0, 1) == 1;
        for (int n = pick(0, 12); n > 0; --n) {
            CalendarMove move;
            int roll = pick(0, 9);
            static const UINT kSteps[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};
            if (roll < 4) {
                move.vk = kSteps[pick(0, 3)];
            } else if (roll < 8) {
                move.vk = pick(0, 1) ? VK_NEXT : VK_PRIOR;
                move.modifiers = roll >= 6 ? KeyTyper::Control : 0;
            } else if (roll < 9) {
                move.type = CalendarMove::Button;
                move.vk = pick(0, 1) ? kNextMonth : kPrevMonth;
            } else {
                move.type = CalendarMove::Day;
                move.nth = pick(0, 30);
            }
            session.moves.push_back(move);
        }
        session.finish = (CalendarSession::Finish)(pick(0, 5) < 4 ? pick(0, 2) : pick(3, 4));
        return session;
    }

    // The first failure of a session, or none.
    EditOracle::Failure Run(const CalendarSession& session)
    {
        gr::Shape shape = gr::UsualShape(gr::Date);
        shape.min = session.min;
        shape.max = session.max;
        CQorDateCombo combo;
        combo.Create(WS_VISIBLE | WS_VSCROLL | WS_BORDER | WS_TABSTOP, RECT{150, 20, 280, 42}, &m_host, 100);
        combo.SetRange(DateOf(session.min), DateOf(session.max));
        combo.SetErrorDate(CDate(14, 6, 2026));
        if (!session.start.empty())
            combo.SetValue(DateOf(gr::Read(shape, session.start).meanings.back()));
        ::SetFocus(combo.m_hWnd);
        EditOracle::Failure failure = Pick(session, combo);
        if (!failure)
            failure = EditOracle::Left(shape, combo.m_hWnd, ::GetDlgItem(m_host.m_hWnd, IDC_PLZ));
        if (!failure)
            failure = Held(shape, combo);
        combo.SetNoWarning(1);
        combo.DestroyWindow();
        return failure;
    }

private:
    static CDate DateOf(long long meaning)
    {
        return CDate((short)(meaning % 100), (short)(meaning / 100 % 100), (short)(meaning / 10000));
    }

    EditOracle::Failure Pick(const CalendarSession& session, CQorDateCombo& combo)
    {
        unsigned generation = g_drive.generation + 1;
        g_drive = Drive();
        g_drive.generation = generation;
        g_drive.session = &session;
        g_drive.field = combo.m_hWnd;
        g_drive.boxes.reset(new MessageBoxCatcher(IDOK, MessageBoxCatcher::MessagesOnly));
        g_drive.watchdog = ::SetTimer(NULL, 0, 10000, StuckTick);
        if (session.dropDown) {
            PressComboArrow(combo.m_hWnd);
            PostStep();
            DWORD until = ::GetTickCount() + 5000;
            while ((!g_drive.finished || Calendar() != NULL) && ::GetTickCount() < until) {
                PumpDialogs();
                ::Sleep(1);
            }
        } else {
            PostStep();
            ::SendMessageA(combo.m_hWnd, WM_KEYDOWN, VK_F4, 0);
        }
        PumpDialogs();
        ::KillTimer(NULL, g_drive.watchdog);
        ::KillTimer(NULL, g_drive.tick);
        g_drive.watchdog = g_drive.tick = 0;
        if (Calendar() != NULL) {
            ::DestroyWindow(Calendar());
            return {"Kalender bleibt offen", 1, g_drive.caption};
        }
        size_t told = g_drive.boxes->Count() - g_drive.boxesBefore;
        g_drive.boxes.reset();
        if (!g_drive.finished)
            return {};
        gr::Shape shape = gr::UsualShape(gr::Date);
        // Opening the modal calendar leaves the field, which may correct it with a warning first.
        const std::string& before = g_drive.shownWhenOpen;
        std::string after = WindowText(combo.m_hWnd);
        gr::Reading shown = gr::Read(shape, after);
        std::string seen = "Kalender \xBB" + g_drive.caption + "\xAB (Tag " + (g_drive.offered ? "angeboten" : "gesperrt") +
                           "), Feld \xBB" + before + "\xAB wurde \xBB" + after + "\xAB, " + std::to_string(told) + " Meldung(en)";
        if (g_drive.stuck)
            return {"Kalender schlie\xDFt nicht", 1, seen};
        if (g_drive.picked == 0)
            return {"Kalendertitel ohne Datum", 1, seen};
        bool accepted = session.finish <= CalendarSession::DoubleClick;
        if (accepted && !shown.Means(g_drive.picked) && told == 0 && (g_drive.offered || after != before))
            return {"gew\xE4hlt und verworfen", 1, seen};
        if (!accepted && after != before)
            return {"Abbruch \xE4ndert", 1, seen};
        return {};
    }

    // GetValue against the text after leaving.
    static EditOracle::Failure Held(const gr::Shape& shape, CQorDateCombo& combo)
    {
        std::string text = WindowText(combo.m_hWnd);
        gr::Reading reading = gr::Read(shape, text);
        CDate date;
        combo.GetValue(&date, 0);
        long long held = date.m_uiJahr * 10000LL + date.m_bMonat * 100 + date.m_bTag;
        bool agrees = reading.state == gr::Reading::Unreadable ||
                      (reading.state == gr::Reading::Empty ? held == 0 : reading.Means(held));
        if (agrees)
            return {};
        return {"GetValue", 2, "zu sehen \xBB" + text + "\xAB, GetValue " + gr::Written(shape, held)};
    }

    CDialog m_host;
};
}

TEST(EditOracleCalendar, DatesPickedInTheComboCalendars)
{
    CalendarOracle oracle;
    for (unsigned seed : ModelRun::Seeds()) {
        std::mt19937 random;
        ModelRun run(random, seed, 8, std::chrono::seconds(6));
        std::set<std::string> seen;
        while (run.Next()) {
            CalendarSession session = oracle.Make(random);
            EditOracle::Failure failure = oracle.Run(session);
            if (failure && seen.insert(failure.what).second)
                ADD_FAILURE() << "Seed " << seed << ", Sitzung " << run.Step() << " [" << failure.what << "] " << session.Told() << ": " << failure.seen;
        }
    }
}
