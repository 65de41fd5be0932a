// The grid's part of the travel oracle (EditOracleTravel.h): cell -> editor -> cell.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "EditHost.h"
#include "EditOracleTravel.h"
#include "KeyTyper.h"
#include "LoopKeys.h"
#include "MessageBoxCatcher.h"
#include "OverwriteFields.h"
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/edit/QorIntEdit.h"
#include "controls/edit/QorTimeEdit.h"
#include "grid/sheet/QorSheet.h"

namespace EditTravel {
namespace gr = GermanReading;
using EditOracle::Action;

namespace {
// The one column every cell is put into, read back from and edited in. Run sizes the sheet to a
// single column, and only the row changes from edit to edit.
const long kCol = 1;

// What a cell holds: its value in the units of the kind's reading (an amount in units of its last
// decimal place, a date as year * 10000 + month * 100 + day, a time in minutes), or nothing.
struct Held {
    bool missing = true;
    long long value = 0;
    double amount = 0; // amounts: the double itself
    // Two missing cells are equal whatever stale value or amount they carry. Two present cells
    // must agree on both the scaled value and the raw double, so an amount that changed below its
    // last shown place still counts as changed.
    bool operator==(const Held& other) const
    {
        return missing == other.missing && (missing || (value == other.value && amount == other.amount));
    }
};

// Runs one random grid session. Run creates the sheet and Configure formats its column. Then Edit,
// row by row, puts a value, opens the cell's editor with F2, types, leaves and checks the cell.
// Every failure goes to the shared Trip.
class GridTrip {
public:
    GridTrip(Kind kind, Trip& trip) : m_kind(kind), m_trip(trip) {}
    // The sheet is destroyed first, and the pumped messages let its teardown finish before
    // OverwriteFields::InsertModeEverywhere runs, as it also does at the end of the dialog trip.
    ~GridTrip()
    {
        m_sheet.DestroyWindow();
        KeyTyper::PumpMessages();
        OverwriteFields::InsertModeEverywhere();
    }
    void Run();

private:
    void Configure();
    void Put(long row);
    Held Cell(long row);
    std::string Told(const Held& held) const;
    gr::Shape Shape() const;
    // Whether an editor's text reads as what the cell holds, an amount within slack units of its
    // last decimal place (an editor shows it rounded, a cell takes it as shown).
    bool Reads(const std::string& text, const Held& held, double slack) const;
    CQorEdit* Editor() const;
    // Typing in the open editor; the text it showed before an action that closed it, if one did.
    bool Type(std::string& shownLast);
    void Edit(long row);

    Kind m_kind;
    Trip& m_trip;
    EditHost m_host;
    CQorSheet m_sheet;
    // Decimals are 0 to 3 and shape both the amount format and the units of Held::value.
    int m_decimals = 0;
    // Passed as the allow-negative flag to vAllowNegative, as 0 or 1.
    short m_negative = 0;
    // Is 1 only for Durations. Put uses it to draw negative minutes, and it is passed to
    // vSetTimeFormat.
    short m_rangeMode = 0;
};

void GridTrip::Configure()
{
    // Each Pick draws from the trip's generator, so reordering these draws changes what a given
    // seed produces.
    m_negative = (short)m_trip.Pick(0, 1);
    m_decimals = m_trip.Pick(0, 3);
    m_rangeMode = m_kind == Durations;
    switch (m_kind) {
    case Amounts: m_sheet.vSetDoubleFormat(kCol, -2, (short)m_decimals, SS_ALIGN_RIGHT); break;
    case Integers: m_sheet.vSetLongFormat(kCol, -2, SS_ALIGN_RIGHT); break;
    // Dates and PartialDates share one format call. The 0 or 1 picked here goes to vSetCDateFormat
    // and is not kept.
    case Dates: case PartialDates: m_sheet.vSetCDateFormat(kCol, -2, (short)m_trip.Pick(0, 1), SS_ALIGN_LEFT); break;
    default: m_sheet.vSetTimeFormat(kCol, -2, m_rangeMode, SS_ALIGN_LEFT); break;
    }
    m_sheet.vAllowNegative(kCol, -2, m_negative);
    m_sheet.vAllowEdit(-2, -2, 1);
}

// A random value into the cell of the row: mostly what its editor takes, often at its edges,
// sometimes longer, negative where the cell allows none, beyond a time of day, partly known, or
// nothing.
void GridTrip::Put(long row)
{
    Trip& t = m_trip;
    // One row in six starts missing, which tests that the editor opens empty and an untouched
    // leave stays missing.
    if (t.OneIn(6)) {
        m_sheet.vSetMissing(kCol, row);
        return;
    }
    switch (m_kind) {
    case Amounts: {
        // One time in three the amount has 10 to 15 integer digits, longer than usual. For
        // example, 2 digits, 1 decimal and a sign make text like "-47.3", which strtod turns into
        // -47.3.
        int digits = t.OneIn(3) ? t.Pick(10, 15) : t.Pick(0, 9);
        m_sheet.vSetDoubleData(kCol, row, strtod(AmountText(t, digits, t.Pick(0, m_decimals), t.OneIn(3)).c_str(), NULL));
        break;
    }
    case Integers: {
        // Zero, the long limits, one above the minimum, and plus and minus one.
        static const long kEdges[] = {0, 2147483647L, -2147483647L - 1, -2147483647L, 1, -1};
        // Otherwise 1 to 10 digits, optionally signed. Ten digits can pass the long range, and
        // strtol then yields LONG_MAX or LONG_MIN.
        long value = t.OneIn(6) ? kEdges[t.Pick(0, 5)] : strtol(((t.OneIn(3) ? "-" : "") + t.Digits(t.Pick(1, 10))).c_str(), NULL, 10);
        m_sheet.vSetLongData(kCol, row, value);
        break;
    }
    case Dates: case PartialDates: {
        // Day is capped at 28, so every month and year makes a valid date.
        int year = t.Pick(1802, 2998), month = t.Pick(1, 12), day = t.Pick(1, 28);
        if (m_kind == PartialDates) {
            // Case 0 keeps the month with day 0, case 1 keeps the full date, and case 2 zeroes
            // both day and month, leaving only the year.
            int unknown = t.Pick(0, 2);
            day = unknown == 1 ? day : 0;
            month = unknown == 2 ? 0 : month;
        }
        m_sheet.vSetCDateData(kCol, row, CDate((short)day, (short)month, (short)year));
        break;
    }
    default: {
        // One in four lies far beyond a day, within ±7000 minutes. Otherwise the value stays
        // within 0..1439, or within ±1439 in range mode.
        long long minutes = t.OneIn(4) ? t.Pick(-7000, 7000) : t.Pick(m_rangeMode ? -1439 : 0, 1439);
        short hour = 0, minute = 0;
        // SplitMinutes gives -7000 as hour -116, minute 40. The hour is stored as byte 140, and
        // Cell reads it back as signed char -116, so MinutesOf returns -7000 again. -30 becomes
        // hour 0, minute -30.
        SplitMinutes(std::max(-128 * 60LL - 59, std::min(127 * 60LL + 59, minutes)), hour, minute);
        QV_TIME time = {};
        time.part.byHour = (BYTE)hour;
        time.part.byMinute = (BYTE)minute;
        m_sheet.vSetTimeData(kCol, row, time);
        break;
    }
    }
}

// Reads the cell back into a Held. Present or not, value is computed from whatever the getter
// left, and Held::operator== then ignores it when missing.
Held GridTrip::Cell(long row)
{
    Held held;
    switch (m_kind) {
    case Amounts:
        held.missing = !m_sheet.bGetDoubleData(kCol, row, held.amount);
        // An amount is taken in units of its last decimal place. For example, 12.34 with 2
        // decimals gives 1234.
        held.value = std::llround(held.amount * std::pow(10.0, m_decimals));
        break;
    case Integers: {
        long value = 0;
        held.missing = !m_sheet.bGetLongData(kCol, row, value);
        held.value = value;
        break;
    }
    case Dates: case PartialDates: {
        CDate date;
        held.missing = !m_sheet.bGetCDateData(kCol, row, date);
        // Gives the date as yyyymmdd, so 3.7.2001 gives 20010703.
        held.value = date.m_uiJahr * 10000LL + date.m_bMonat * 100 + date.m_bTag;
        break;
    }
    default: {
        QV_TIME time = {};
        held.missing = !m_sheet.bGetTimeData(kCol, row, &time);
        // Hour and minute bytes are read as signed, matching how Put stored negative minutes.
        held.value = MinutesOf((signed char)time.part.byHour, (signed char)time.part.byMinute);
        break;
    }
    }
    return held;
}

std::string GridTrip::Told(const Held& held) const
{
    // The story's word for an empty cell. Amounts are shown to six places, times as h:mm, and
    // everything else as its scaled integer, with dates as yyyymmdd.
    if (held.missing)
        return "leer";
    char text[64];
    if (m_kind == Amounts)
        sprintf(text, "%.6f", held.amount);
    else if (m_kind == TimesOfDay || m_kind == Durations)
        return TimeWritten(held.value);
    else
        sprintf(text, "%lld", held.value);
    return text;
}

// How the editor's text is read (ReadShown: a date lacking its day or month as well, a time of
// day of any hours).
gr::Shape GridTrip::Shape() const
{
    // Indexed by Kind: Amounts, Integers, GroupedIntegers, Dates, PartialDates, TimesOfDay,
    // Durations, Patterns. PartialDates reads as a plain Date here, and ReadShown falls back to a
    // partial date when that yields no value.
    static const gr::Kind kKinds[] = {gr::Amount, gr::Integer, gr::Integer, gr::Date, gr::Date, gr::TimeOfDay, gr::Duration, gr::Pattern};
    gr::Shape shape = gr::UsualShape(kKinds[m_kind]);
    shape.intDigits = 99;
    shape.decimals = m_decimals;
    // Only an amount editor's text may carry digit grouping.
    shape.grouped = m_kind == Amounts;
    return shape;
}

bool GridTrip::Reads(const std::string& text, const Held& held, double slack) const
{
    // An empty text matches only a missing cell, and a missing cell matches only an empty text.
    if (text.empty() || held.missing)
        return text.empty() && held.missing;
    gr::Reading reading = ReadShown(Shape(), text);
    // A text that reads with a note, such as a doubtful form, never counts as showing the cell.
    if (reading.state != gr::Reading::Value || !reading.note.empty())
        return false;
    // Past 15 digits a double no longer keeps every digit, so such amounts are accepted unchecked.
    if (m_kind == Amounts && !Countable(text))
        return true;
    double exact = m_kind == Amounts ? held.amount * std::pow(10.0, m_decimals) : (double)held.value;
    for (long long meaning : reading.meanings) {
        // A text may read several ways, and any one meaning close enough will do. Amounts allow
        // the slack plus a relative 1e-15 for the double's own error; other kinds must match
        // exactly.
        if (std::fabs((double)meaning - exact) <= (m_kind == Amounts ? slack + std::fabs(exact) * 1e-15 : 0))
            return true;
    }
    return false;
}

CQorEdit* GridTrip::Editor() const
{
    // The editor is whatever window has focus, provided it is a direct child of the sheet and MFC
    // holds a permanent CQorEdit object for it. Otherwise the result is NULL.
    HWND focus = ::GetFocus();
    if (focus == NULL || ::GetParent(focus) != m_sheet.m_hWnd)
        return NULL;
    return dynamic_cast<CQorEdit*>(CWnd::FromHandlePermanent(focus));
}

bool GridTrip::Type(std::string& shownLast)
{
    static const gr::Kind kKinds[] = {gr::Amount, gr::Integer, gr::Integer, gr::Date, gr::Date, gr::TimeOfDay, gr::Duration, gr::Pattern};
    EditOracle::SessionMaker maker(m_trip.Random());
    std::string typed;
    bool closed = false;
    // Makes 1 to 8 actions and stops as soon as one closes the editor. Leave actions are skipped,
    // because leaving is Edit's choice.
    for (int n = m_trip.Pick(1, 8); n > 0 && !closed; --n) {
        Action action = maker.MakeAction(m_kind == Durations && !m_rangeMode ? gr::TimeOfDay : kKinds[m_kind]);
        if (action.type == Action::Leave)
            continue;
        CQorEdit* editor = Editor();
        // The text is recorded before each action, so if that action closes the editor, shownLast
        // holds what it last showed. The loop stops once Editor() is NULL, so the editor taken
        // here is the one Edit found open or one still open after the previous action.
        shownLast = WindowText(editor->m_hWnd);
        EditOracle::Perform(editor->m_hWnd, action);
        typed += (typed.empty() ? "" : ", ") + action.Told();
        closed = Editor() == NULL;
    }
    m_trip.Tell("getippt: " + typed);
    return closed;
}

void GridTrip::Edit(long row)
{
    // Put and then read back, so the comparison starts from what the cell actually holds, after
    // the sheet's own conversion.
    Put(row);
    Held before = Cell(row);
    m_sheet.vMoveCursor(kCol, row, 0, 0, 1);
    ::SetFocus(m_sheet.m_hWnd);
    // Catches message boxes raised during the edit, so a refused value shows up as a count and a
    // text rather than blocking the test.
    MessageBoxCatcher boxes;
    LoopKeys::PostVirtualKey(VK_F2);
    CQorEdit* editor = Editor();
    std::string opened = editor ? WindowText(editor->m_hWnd) : "";
    m_trip.Tell("Zeile " + std::to_string(row) + " mit " + Told(before) + ", F2 zeigt " + Quoted(opened));
    if (editor == NULL) {
        m_trip.Fail("kein Editor", Told(before));
        return;
    }
    // Half a unit of slack, because the editor shows an amount rounded to the cell's decimals.
    if (!Reads(opened, before, 0.5))
        m_trip.Fail("Editor zeigt anderes", Told(before) + " zeigt " + Quoted(opened));
    std::string shown = opened;
    // One edit in three types nothing. The short circuit then skips Type entirely.
    bool closed = !m_trip.OneIn(3) && Type(shown);
    if (!closed && Editor() != NULL) {
        shown = WindowText(Editor()->m_hWnd);
        // The six ways to leave, from Return and Tab through Escape and the arrows; 0 means
        // focusing the host window, like a click beside the grid.
        static const UINT kLeaving[] = {VK_RETURN, VK_TAB, VK_ESCAPE, VK_UP, VK_DOWN, 0};
        UINT leaving = kLeaving[m_trip.Pick(0, 5)];
        m_trip.Tell(std::string("zeigt ") + Quoted(shown) + ", verlassen mit " +
                    (leaving == VK_RETURN ? "Eingabe" : leaving == VK_TAB ? "Tab" : leaving == VK_ESCAPE ? "Escape" : leaving ? "Pfeil" : "Klick daneben"));
        if (leaving)
            LoopKeys::PostVirtualKey(leaving);
        else
            ::SetFocus(m_host.hwnd());
        KeyTyper::PumpMessages();
        // Escape must leave the cell exactly as it was before F2, and no further checks apply.
        if (leaving == VK_ESCAPE) {
            Held after = Cell(row);
            if (!(after == before))
                m_trip.Fail("Escape \xE4ndert", Told(before) + " wurde " + Told(after));
            return;
        }
    }
    // After a message the value checks are skipped. An editor still open is escaped first so that
    // the open-editor check below does not fire.
    bool told = boxes.Count() > 0;
    if (told) {
        m_trip.Tell("Meldung " + Quoted(boxes.Last().text));
        if (Editor() != NULL) {
            LoopKeys::PostVirtualKey(VK_ESCAPE);
            KeyTyper::PumpMessages();
        }
    }
    Held after = Cell(row);
    m_trip.Tell("Zelle " + Told(after));
    if (Editor() != NULL)
        m_trip.Fail("Editor bleibt offen", Quoted(WindowText(Editor()->m_hWnd)));
    if (told)
        return;
    // An untouched text must leave the cell untouched. A changed text must read as the new cell
    // within a hundredth of a unit, since the cell takes an amount as it was shown.
    if (shown == opened && !(after == before))
        m_trip.Fail("unver\xE4ndert verlassen \xE4ndert", Told(before) + " wurde " + Told(after));
    else if (shown != opened && !Reads(shown, after, 0.01))
        m_trip.Fail("Zelle h\xE4lt anderes", Quoted(shown) + " gab " + Told(after));
}

void GridTrip::Run()
{
    // The sheet is a child of the host window with control id 77. Nothing runs if it cannot be
    // created.
    if (!m_sheet.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 305, 185), m_host.wnd(), 77)) {
        m_trip.Fail("kein Gitter", "");
        return;
    }
    m_sheet.vSetMaxColRow(1, 6);
    m_sheet.vSetColWidthInPixels(-1, 200);
    m_sheet.vSetRowHeightInPixels(-1, 20);
    Configure();
    m_trip.Tell(std::string("Gitter: ") + (m_negative ? "mit" : "ohne") + " Minus, " + std::to_string(m_decimals) + " Stellen" +
                (m_rangeMode ? ", Bereich" : ""));
    // Each trip edits 2 to 6 rows, each row with its own value.
    for (long row = 1, rows = m_trip.Pick(2, 6); row <= rows; ++row)
        Edit(row);
}
}

std::vector<EditOracle::Failure> RunGrid(Kind kind, std::mt19937& random)
{
    Trip trip(random);
    // The temporary GridTrip is destroyed at the end of this statement, so its sheet is gone
    // before the failures are returned.
    GridTrip(kind, trip).Run();
    return trip.Failures();
}
}
