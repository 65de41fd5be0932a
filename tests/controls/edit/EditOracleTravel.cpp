/*
 * Holds the travel oracle's shared helpers and its dialog part. Trip keeps a running story and one
 * failure per kind of failure. The helpers draw digits and amount texts, convert minutes, and read
 * a shown text more leniently than the field's own shape does. DialogTrip configures one field of
 * a kind with a random mask, DDX form, range and validation, then creates it in a modeless
 * RecordDialog. Run fixes the range in field units once, then for 2 to 5 records loads a random
 * member, may type into and leave the field, and saves. Load and Save check the shown text and the
 * saved member against the German reading.
 */
#include "EditOracleTravel.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include "EditHost.h"
#include "EditTestResources.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "OverwriteFields.h"
#include "controls/edit/QorEditDdx.h"

namespace EditTravel {
namespace gr = GermanReading;
using EditOracle::Action;
using EditOracle::Failure;

// ---- shared ------------------------------------------------------------------------------------------

bool HasCells(Kind kind)
{
    // False only for GroupedIntegers and Patterns.
    return kind != GroupedIntegers && kind != Patterns;
}

// The first digit is 1 to 9 whenever more than one digit is asked for, so "057" never occurs,
// while a single digit may be "0".
std::string Trip::Digits(int count)
{
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += (char)('0' + Pick(i == 0 && count > 1 ? 1 : 0, 9));
    return digits;
}

// Newlines are flattened, and entries are joined with "; " into one line of story.
void Trip::Tell(const std::string& what)
{
    std::string line = what;
    std::replace(line.begin(), line.end(), '\n', ' ');
    m_story += (m_story.empty() ? "" : "; ") + line;
}

// Only the first failure of each kind is kept, carrying what was seen and the story up to that
// moment.
void Trip::Fail(const std::string& what, const std::string& seen)
{
    for (const Failure& failure : m_failures) {
        if (failure.what == what)
            return;
    }
    std::string line = seen;
    std::replace(line.begin(), line.end(), '\n', ' ');
    m_failures.push_back({what, 0, line + " | Verlauf: " + m_story});
}

gr::Reading ReadShown(gr::Shape shape, const std::string& text)
{
    // The range and digit count are opened wide, so only the form of the text decides whether it
    // reads, not whether it fits.
    shape.min = -LLONG_MAX;
    shape.max = LLONG_MAX;
    shape.intDigits = 99;
    gr::Reading reading = gr::Read(shape, text);
    // A first reading with a value is kept. Only times of day and dates get a second try.
    if (reading.state == gr::Reading::Value || (shape.kind != gr::TimeOfDay && shape.kind != gr::Date))
        return reading;
    std::string read = text;
    if (shape.kind == gr::TimeOfDay && !read.empty()) {
        // A dash after its first character separates a time of day's hours and minutes (72- is
        // 72:00); only one it begins with is a sign (of a grid's time cell in range mode), as in a
        // duration.
        std::replace(read.begin() + 1, read.end(), '-', ':');
        // Its digits without a separator end with its minutes (5836 is 58:36), a duration's are
        // all hours.
        if (read.size() > 2 && read.find_first_not_of("0123456789") == std::string::npos)
            read.insert(read.size() - 2, ":");
    }
    // A date is retried as a partial date and a time of day as a duration, on the rewritten text.
    // The first reading is returned unless the retry yields a value.
    shape.kind = shape.kind == gr::TimeOfDay ? gr::Duration : gr::PartialDate;
    gr::Reading other = gr::Read(shape, read);
    return other.state == gr::Reading::Value ? other : reading;
}

bool Countable(const std::string& text)
{
    // Counts digits only, so "1.234.567.890.123,45" with its 15 digits is countable and one more
    // digit is not.
    return std::count_if(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) <= 15;
}

void Trip::Type(HWND field, gr::Kind kind, int count)
{
    // Leave actions are skipped, so count is the number of actions made, not the number performed.
    // Nothing is told when every one was skipped.
    EditOracle::SessionMaker maker(m_random);
    std::string typed;
    for (int i = 0; i < count; ++i) {
        Action action = maker.MakeAction(kind);
        if (action.type == Action::Leave)
            continue;
        EditOracle::Perform(field, action);
        typed += (typed.empty() ? "" : ", ") + action.Told();
    }
    if (!typed.empty())
        Tell("getippt: " + typed);
}

std::string AmountText(Trip& trip, int intDigits, int decimals, bool negative)
{
    // With no integer digits the text starts with "0". For example, 2 digits, 2 decimals and a
    // sign give text like "-47.05" for strtod.
    std::string text = (negative ? "-" : "") + (intDigits ? trip.Digits(intDigits) : std::string("0"));
    if (decimals > 0) {
        text += '.';
        for (int i = 0; i < decimals; ++i)
            text += (char)('0' + trip.Pick(0, 9));
    }
    return text;
}

std::string TimeWritten(long long minutes)
{
    char text[48];
    // The sign is written once in front. -75 gives "-1:15" and 1439 gives "23:59", with hours
    // unbounded.
    long long size = minutes < 0 ? -minutes : minutes;
    sprintf(text, "%s%lld:%02lld", minutes < 0 ? "-" : "", size / 60, size % 60);
    return text;
}

void SplitMinutes(long long minutes, short& hour, short& minute)
{
    // Between -59 and -1 minutes the hour is 0 and cannot carry the sign, so the minute does: -30
    // gives 0 and -30. Otherwise the sign sits on the hour: -75 gives -1 and 15, and 75 gives 1
    // and 15.
    if (minutes < 0 && minutes > -60) {
        hour = 0;
        minute = (short)minutes;
    } else {
        hour = (short)(minutes / 60);
        minute = (short)llabs(minutes % 60);
    }
}

long long MinutesOf(long hour, long minute)
{
    // This inverts SplitMinutes: (-1, 15) gives -75, and (0, -30) gives -30.
    return hour >= 0 ? hour * 60LL + minute : hour * 60LL - minute;
}

std::string Quoted(const std::string& text)
{
    // Wraps the text in two marker characters, so an empty or blank text stays visible in the
    // story.
    return "\xBB" + text + "\xAB";
}

// ---- the dialog ---------------------------------------------------------------------------------------

namespace {
// The one control id used both to create the field and in every DDX call.
const UINT kFieldId = 2190;
// A day or month equal to this counts as known. Member starts with both, so a drawn partial date
// is complete unless Draw says otherwise.
const long kComplete = CQorGebDateEdit::kComplete;

// What a dialog's member holds, of every kind; a field uses the part of its kind.
struct Member {
    double amount = 0;
    long number = 0;
    CDate date;
    long day = kComplete, month = kComplete;
    QV_TIME packed = {};
    short hour = 0, minute = 0;
    CString pattern;
};

long long DateMeaning(const CDate& date)
{
    // Gives the date as yyyymmdd, for example 20010703.
    return date.m_uiJahr * 10000LL + date.m_bMonat * 100 + date.m_bTag;
}

// A dialog showing one record at a time: the field under test, then the record's name in a plain
// field, whose loading tells whether the exchange went on past the field.
class RecordDialog : public CDialog {
public:
    RecordDialog() : CDialog(IDD_EDIT_DIALOG, NULL) {}
    std::function<void(CDataExchange*)> exchange;
    CString name;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        if (exchange) // the field is made once the dialog is
            exchange(pDX);
        // Exchanged after the field. Load and Save compare it with "Satz n" to see whether the
        // exchange reached it.
        DDX_Text(pDX, IDC_NAME, name);
    }
};

class DialogTrip {
public:
    DialogTrip(Kind kind, Trip& trip) : m_kind(kind), m_trip(trip) {}
    ~DialogTrip()
    {
        if (m_edit != NULL)
            m_edit->SetNoWarning(1);
        m_dialog.DestroyWindow();
        OverwriteFields::InsertModeEverywhere();
    }
    void Run();

private:
    // Times in form 0 exchange a packed QV_TIME of two bytes; form 1 exchanges separate hour and
    // minute.
    bool Packed() const { return (m_kind == TimesOfDay || m_kind == Durations) && m_form == 0; }
    void Configure();
    bool CreateField();
    void Exchange(CDataExchange* pDX);
    Member Draw();
    std::string Told(const Member& member) const;
    gr::Shape Shape() const;
    // The member in the field's units: false for the empty value.
    bool Meaning(const Member& member, double& meaning) const;
    bool Shows(const Member& member, const std::string& text) const;
    double Corrected(double meaning) const;
    bool Same(const Member& a, const Member& b) const;
    void Load(int record);
    void Save(int record);

    Kind m_kind;
    Trip& m_trip;
    RecordDialog m_dialog;
    std::unique_ptr<CQorGebDateEdit> m_gebDate;
    CQorEdit* m_edit = NULL;
    HWND m_field = NULL;
    Member m_member, m_loaded;
    bool m_unshown = false; // the loading told it could not show the member
    bool m_typed = false;   // keys were typed into the field since
    // The field: its window text (mask and options), the exchange's form, validation, ranges.
    std::string m_mask;
    int m_form = 0, m_validate = 0, m_negative = 0;
    double m_amountMin = 0, m_amountMax = 0;
    long m_intMin = 0, m_intMax = 0;
    CDate m_dateMin, m_dateMax;
    int m_timeRange = 0;
    int m_decimals = 0;
    double m_min = 0, m_max = 0; // the range, in the field's units
};

void DialogTrip::Configure()
{
    // Validation is passed as the last DDX flag wherever an overload takes one.
    m_validate = m_trip.Pick(0, 1);
    switch (m_kind) {
    case Amounts: {
        m_decimals = m_trip.Pick(0, 3);
        // The mask has 1 to 12 nines, plus a comma and the decimal nines, so 3 integer digits and
        // 2 decimals give "999,99".
        m_mask = std::string(m_trip.Pick(1, 12), '9') + (m_decimals ? "," + std::string(m_decimals, '9') : "");
        m_form = m_trip.Pick(0, 1);
        // The two {0,0} rows leave the field unranged, and {10,1} has min above max. Run treats
        // both as unranged.
        static const double kRanges[][2] = {{0, 0}, {0, 0}, {-1000, 1000}, {0, 99999.99}, {-5e6, 5e6}, {10, 1}};
        int range = m_trip.Pick(0, 5);
        m_amountMin = kRanges[range][0];
        m_amountMax = kRanges[range][1];
        m_negative = m_trip.Pick(0, 1);
        break;
    }
    case Integers: case GroupedIntegers: {
        m_mask = std::string(m_trip.Pick(1, 10), '9');
        static const long kRanges[][2] = {{0, 0}, {0, 0}, {-500, 5000}, {0, 99999}, {1, 12}, {100, 10}};
        int range = m_trip.Pick(0, 5);
        m_intMin = kRanges[range][0];
        m_intMax = kRanges[range][1];
        break;
    }
    case Dates: case PartialDates: {
        m_form = m_kind == Dates ? m_trip.Pick(0, 1) : 0;
        static const long kRanges[][2] = {{0, 0}, {0, 0}, {19000101, 20261231}, {20000101, 20301231}, {18010201, 29990101}};
        int range = m_trip.Pick(0, 4);
        // Splits yyyymmdd into day, month and year, so 19000101 becomes 1.1.1900. A 0 gives the
        // default CDate. Dates have no mask, so the field starts with empty window text.
        m_dateMin = kRanges[range][0] ? CDate((short)(kRanges[range][0] % 100), (short)(kRanges[range][0] / 100 % 100),
                                              (short)(kRanges[range][0] / 10000))
                                      : CDate();
        m_dateMax = kRanges[range][1] ? CDate((short)(kRanges[range][1] % 100), (short)(kRanges[range][1] / 100 % 100),
                                              (short)(kRanges[range][1] / 10000))
                                      : CDate();
        break;
    }
    case TimesOfDay:
        m_form = m_trip.Pick(0, 1);
        // One time of day in four gets "|+T". Run then types nothing into it.
        m_mask = m_trip.OneIn(4) ? "99:99|+T" : "99:99";
        m_timeRange = m_trip.OneIn(3);
        break;
    case Durations:
        m_form = m_trip.Pick(0, 1);
        m_negative = m_trip.Pick(0, 1);
        // Durations get "+N" added exactly when m_negative is set, which is also when Draw draws
        // negative values and Run's range goes below zero.
        m_mask = m_negative ? "99:99|+S+N" : "99:99|+S";
        m_timeRange = m_trip.OneIn(3);
        break;
    case Patterns:
        m_form = m_trip.Pick(0, 1);
        m_mask = "999-999|";
        break;
    }
}

bool DialogTrip::CreateField()
{
    if (!m_dialog.Create(IDD_EDIT_DIALOG))
        return false;
    // The dialog is modeless and is shown and brought to the foreground so that typed keys reach
    // it.
    m_dialog.ShowWindow(SW_SHOW);
    ::SetForegroundWindow(m_dialog.m_hWnd);
    if (m_kind == PartialDates) {
        // The partial date field is built as an MFC object whose lifetime the unique_ptr owns.
        // Every other kind is created by window class name.
        m_gebDate.reset(new CQorGebDateEdit);
        m_gebDate->Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, RECT{150, 10, 330, 32}, &m_dialog, kFieldId);
        m_edit = m_gebDate.get();
        m_field = m_edit->m_hWnd;
    } else {
        // Indexed by Kind. PartialDates never reaches this table, because it takes the branch
        // above.
        static const char* const kClasses[] = {"QorFloat", "QorInt", "QorInt", "QorDatum", "", "QorTime", "QorTime", "QorPic"};
        DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | (m_kind == GroupedIntegers ? ES_MULTILINE : 0) |
                      (m_kind == Amounts ? ES_RIGHT : 0);
        // The mask is passed as the window text, where the field reads its mask and options.
        m_field = ::CreateWindowExA(0, kClasses[m_kind], m_mask.c_str(), style, 150, 10, 180, 22, m_dialog.m_hWnd,
                                    (HMENU)(UINT_PTR)kFieldId, ::GetModuleHandleA(NULL), NULL);
        m_edit = dynamic_cast<CQorEdit*>(CWnd::FromHandlePermanent(m_field));
    }
    // Fails unless a permanent CQorEdit object is attached to the new window.
    if (m_edit == NULL)
        return false;
    // These ranges, 8:00 to 17:00 and ±23:59 or 0 to 23:59, are the ones Run mirrors in m_min and
    // m_max.
    if (m_kind == TimesOfDay && m_timeRange) {
        QV_TIME from = {}, to = {};
        from.part.byHour = 8;
        to.part.byHour = 17;
        static_cast<CQorTimeEdit*>(m_edit)->SetRange(from, to);
    } else if (m_kind == Durations && m_timeRange) {
        static_cast<CQorTimeEdit*>(m_edit)->SetRange(m_negative ? -23 : 0, m_negative ? 59 : 0, 23, 59);
    }
    // Set only now, because Create has already run an exchange before the field existed.
    m_dialog.exchange = [this](CDataExchange* pDX) { Exchange(pDX); };
    return true;
}

void DialogTrip::Exchange(CDataExchange* pDX)
{
    // DDX reads from and writes to m_member. UpdateData(FALSE) loads it into the field, and
    // UpdateData(TRUE) saves the field into it.
    Member& m = m_member;
    switch (m_kind) {
    case Amounts:
        if (m_form == 0)
            DDX_QorFloat(pDX, kFieldId, m.amount, m_validate);
        else
            DDX_QorFloat(pDX, kFieldId, m.amount, m_amountMin, m_amountMax, m_negative, m_validate);
        break;
    case Integers: case GroupedIntegers: DDX_QorInt(pDX, kFieldId, m.number, m_intMin, m_intMax, m_validate); break;
    case Dates:
        if (m_form == 0) {
            DDX_QorDatum(pDX, (int)kFieldId, m.date, m_dateMin, m_dateMax, m_validate);
        } else {
            // Form 1 goes through a packed QV_DATE and converts the result back to a CDate
            // afterwards.
            QV_DATE packed = (QV_DATE)m.date;
            DDX_QorDatum(pDX, (int)kFieldId, packed, (QV_DATE)m_dateMin, (QV_DATE)m_dateMax, m_validate);
            m.date = CDate(packed);
        }
        break;
    case PartialDates: DDX_QorGebDatum(pDX, (int)kFieldId, m.date, m_dateMin, m_dateMax, m_validate, m.day, m.month); break;
    case TimesOfDay: case Durations:
        if (m_form == 0)
            DDX_QorTime(pDX, kFieldId, m.packed);
        else
            DDX_QorTime(pDX, kFieldId, m.hour, m.minute, m_validate);
        break;
    case Patterns:
        if (m_form == 0)
            DDX_QorPicData(pDX, kFieldId, m.pattern);
        else
            DDX_QorPicText(pDX, kFieldId, m.pattern);
        break;
    }
}

// A random member: mostly what the field takes, often at its edges, sometimes more than it
// shows, beyond its range, negative where it has no sign, or empty.
Member DialogTrip::Draw()
{
    Member m;
    Trip& t = m_trip;
    switch (m_kind) {
    case Amounts: {
        // Integer digits are capped by GetVK and by 15, except one time in four when up to 15 are
        // drawn regardless. One time in five there is one decimal more than the field shows.
        int places = static_cast<CQorFloatEdit*>(m_edit)->GetVK();
        int digits = t.OneIn(4) ? t.Pick(0, 15) : t.Pick(0, std::min(places, 15));
        int decimals = t.OneIn(5) ? m_decimals + 1 : t.Pick(0, m_decimals);
        m.amount = strtod(AmountText(t, digits, decimals, t.OneIn(3)).c_str(), NULL);
        break;
    }
    case Integers: case GroupedIntegers: {
        static const long kEdges[] = {0, 2147483647L, -2147483647L - 1, -2147483647L, 1, -1};
        m.number = t.OneIn(6) ? kEdges[t.Pick(0, 5)] : strtol(((t.OneIn(3) ? "-" : "") + t.Digits(t.Pick(1, 10))).c_str(), NULL, 10);
        break;
    }
    case Dates: case PartialDates: {
        // One date in six stays the default CDate, which Meaning treats as empty when it packs to
        // 0.
        if (t.OneIn(6))
            break;
        // One year in five is drawn from 1600 to 3200, past the default range of 18010201 to
        // 29990101.
        int year = t.OneIn(5) ? t.Pick(1600, 3200) : t.Pick(1802, 2998);
        int month = t.Pick(1, 12), day = t.Pick(1, 28);
        m.date = CDate((short)day, (short)month, (short)year);
        // Half the partial dates lose their day, or their day and month. The CDate then holds the
        // 1st of the known month, or of January, and m.day and m.month carry what is known.
        if (m_kind == PartialDates && t.OneIn(2)) {
            int unknown = t.Pick(0, 2);
            m.day = unknown == 1 ? day : 0;
            m.month = unknown == 2 ? 0 : month;
            m.date = CDate(1, (short)(m.month ? m.month : 1), (short)year);
        }
        break;
    }
    case TimesOfDay: case Durations: {
        bool negatives = m_kind == Durations && m_negative;
        if (Packed()) {
            // Packed hours are bytes. A time of day goes to 24..255 one time in four, and a signed
            // duration spans -128..127. At hour 0 a signed duration may carry its sign on the
            // minute.
            int hour = m_kind == TimesOfDay ? (t.OneIn(4) ? t.Pick(24, 255) : t.Pick(0, 23))
                                            : negatives ? t.Pick(-128, 127) : t.Pick(0, 255);
            int minute = t.Pick(0, 59);
            if (hour == 0 && negatives && t.OneIn(2))
                minute = -minute;
            m.packed.part.byHour = (BYTE)hour;
            m.packed.part.byMinute = (BYTE)minute;
        } else {
            // A time of day has no sign: beyond its range it has 24 hours or more.
            long long minutes = m_kind == TimesOfDay ? (t.OneIn(4) ? t.Pick(1440, 20000) : t.Pick(0, 1439))
                                                     : (long long)t.Pick(0, 32767) * 60 + t.Pick(0, 59);
            if (m_kind == Durations && t.OneIn(3))
                minutes = -minutes;
            if (t.OneIn(6))
                minutes = 0;
            SplitMinutes(minutes, m.hour, m.minute);
        }
        break;
    }
    case Patterns: {
        // Patterns use 0 to 6 digits, or 7 to 8 one time in five. Form 0 pads to six, so "12"
        // becomes "12" plus four spaces. Form 1 puts a dash after the third digit, so "12345"
        // becomes "123-45".
        std::string digits = t.Digits(t.OneIn(5) ? t.Pick(7, 8) : t.Pick(0, 6));
        if (m_form == 0)
            m.pattern = (digits + std::string(digits.size() < 6 ? 6 - digits.size() : 0, ' ')).c_str();
        else
            m.pattern = (digits.size() > 3 ? digits.substr(0, 3) + "-" + digits.substr(3) : digits).c_str();
        break;
    }
    }
    return m;
}

std::string DialogTrip::Told(const Member& m) const
{
    char text[96] = "";
    switch (m_kind) {
    case Amounts: sprintf(text, "%.6f", m.amount); break;
    case Integers: case GroupedIntegers: sprintf(text, "%ld", m.number); break;
    case Dates: sprintf(text, "%02d.%02d.%d", m.date.m_bTag, m.date.m_bMonat, m.date.m_uiJahr); break;
    case PartialDates:
        // A day or month at kComplete is printed as -1.
        sprintf(text, "%02d.%02d.%d (Tag %ld, Monat %ld)", m.date.m_bTag, m.date.m_bMonat, m.date.m_uiJahr,
                m.day == kComplete ? -1L : m.day, m.month == kComplete ? -1L : m.month);
        break;
    case TimesOfDay: case Durations:
        if (Packed())
            sprintf(text, "Bytes %u, %u", m.packed.part.byHour, m.packed.part.byMinute);
        else
            sprintf(text, "%d Stunden, %d Minuten", m.hour, m.minute);
        break;
    case Patterns: return Quoted((const char*)m.pattern);
    }
    return text;
}

gr::Kind ReadingKind(Kind kind)
{
    // Indexed by Kind like the grid's table, except that PartialDates reads as gr::PartialDate
    // here.
    static const gr::Kind kKinds[] = {gr::Amount, gr::Integer, gr::Integer, gr::Date, gr::PartialDate, gr::TimeOfDay, gr::Duration, gr::Pattern};
    return kKinds[kind];
}

// The field's own shape, its range and its places as the exchange set them.
gr::Shape DialogTrip::Shape() const
{
    gr::Shape shape = gr::UsualShape(ReadingKind(m_kind));
    shape.grouped = m_kind == Amounts || m_kind == GroupedIntegers;
    if (m_kind == Amounts) {
        shape.intDigits = static_cast<CQorFloatEdit*>(m_edit)->GetVK();
        shape.decimals = m_decimals;
    }
    if (m_kind != Patterns) {
        // Clamped to ±4e18 before the cast, because the unranged amount limits of 9.9e90 units lie
        // far beyond long long.
        shape.min = (long long)std::max(m_min, -4e18);
        shape.max = (long long)std::min(m_max, 4e18);
    }
    return shape;
}

bool DialogTrip::Meaning(const Member& m, double& meaning) const
{
    switch (m_kind) {
    // An amount is taken in units of its last decimal, so 12.34 with 2 decimals gives 1234.
    case Amounts: meaning = m.amount * std::pow(10.0, m_decimals); return true;
    case Integers: case GroupedIntegers: meaning = m.number; return true;
    case Dates: meaning = (double)DateMeaning(m.date); return (QV_DATE)m.date != 0;
    case PartialDates: {
        bool complete = m.day == kComplete && m.month == kComplete;
        // A day outside 0..31 or a month outside 0..12 counts as 0. Day 0 with month 5 in 2001
        // gives 20010500.
        long day = m.day >= 0 && m.day < 32 ? m.day : 0, month = m.month >= 0 && m.month < 13 ? m.month : 0;
        meaning = complete ? (double)DateMeaning(m.date) : m.date.m_uiJahr * 10000.0 + month * 100 + day;
        return (QV_DATE)m.date != 0;
    }
    case TimesOfDay: case Durations:
        // When the field takes negatives, the bytes read as signed: bytes 255 and 30 give
        // MinutesOf(-1, 30), which is -90. Otherwise they give 255 * 60 + 30, which is 15330.
        if (Packed() && static_cast<CQorTimeEdit*>(m_edit)->TakesNegative())
            meaning = (double)MinutesOf((signed char)m.packed.part.byHour, (signed char)m.packed.part.byMinute);
        else if (Packed())
            meaning = (double)MinutesOf(m.packed.part.byHour, m.packed.part.byMinute);
        else
            meaning = (double)MinutesOf(m.hour, m.minute);
        return true;
    case Patterns: return false;
    }
    return false;
}

std::string DigitsUpToAGap(const std::string& text)
{
    std::string digits;
    // Dashes are skipped, and any other character ends the digits. "123-45 " gives "12345", and
    // "12 4" gives "12".
    for (char ch : text) {
        if (ch >= '0' && ch <= '9')
            digits += ch;
        else if (ch != '-')
            break;
    }
    return digits;
}

// Whether the text shows the member: it reads as the member (an amount rounded to the field's
// decimals), in the form the field promises.
bool DialogTrip::Shows(const Member& member, const std::string& text) const
{
    // A pattern shows its member when both have the same digits up to their first gap.
    if (m_kind == Patterns)
        return DigitsUpToAGap(text) == DigitsUpToAGap((const char*)member.pattern);
    double meaning = 0;
    // An empty member is shown only by an empty text.
    if (!Meaning(member, meaning))
        return text.empty();
    gr::Reading reading = ReadShown(Shape(), text);
    if (reading.state != gr::Reading::Value || !reading.note.empty())
        return false;
    for (long long shown : reading.meanings) {
        // Half a unit of tolerance for amounts, which the field shows rounded. Other kinds must
        // match exactly.
        if (std::fabs((double)shown - meaning) <= (m_kind == Amounts ? 0.5 + std::fabs(meaning) * 1e-15 : 0))
            return true;
    }
    return false;
}

// A value the exchange validates, brought into the field's range; a time of day of 24 hours or
// more goes to its maximum. A partial date stands for the days it leaves open (00.00.1900 for the
// year 1900): one of them in the range keeps it as it is.
double DialogTrip::Corrected(double meaning) const
{
    // Without a range, 1500 minutes becomes 1439.
    if (m_kind == TimesOfDay && meaning >= 24 * 60)
        return m_max;
    if (m_kind == PartialDates) {
        std::pair<long long, long long> days = gr::DaysMeant(Shape(), (long long)meaning);
        // A partial date is kept when any day it stands for lies in the range.
        if (days.second >= m_min && days.first <= m_max)
            return meaning;
    }
    // Otherwise the value is clamped, so 0 in an integer range of 1 to 12 becomes 1.
    return std::max(m_min, std::min(m_max, meaning));
}

bool DialogTrip::Same(const Member& a, const Member& b) const
{
    return a.amount == b.amount && a.number == b.number && (QV_DATE)a.date == (QV_DATE)b.date && a.day == b.day &&
           a.month == b.month && a.packed.dwTime == b.packed.dwTime && a.hour == b.hour && a.minute == b.minute &&
           a.pattern == b.pattern;
}

void DialogTrip::Load(int record)
{
    // Both copies start equal. Save compares the member after the exchange with m_loaded to see
    // whether anything was written.
    m_member = m_loaded = Draw();
    m_dialog.name.Format("Satz %d", record);
    m_trip.Tell("Satz " + std::to_string(record) + " mit " + Told(m_member) + " geladen");
    MessageBoxCatcher boxes;
    BOOL loaded = m_dialog.UpdateData(FALSE);
    std::string text = WindowText(m_field);
    m_trip.Tell("zeigt " + Quoted(text) + (boxes.Count() ? ", Meldung " + Quoted(boxes.Last().text) : ""));
    // Counts as unshown when the load failed or raised a message. It must then have failed with
    // exactly one message and left the field empty.
    m_unshown = !loaded || boxes.Count() > 0;
    if (WindowText(::GetDlgItem(m_dialog.m_hWnd, IDC_NAME)) != "Satz " + std::to_string(record))
        m_trip.Fail("Laden bricht ab", "das Feld danach zeigt " + Quoted(WindowText(::GetDlgItem(m_dialog.m_hWnd, IDC_NAME))));
    if (m_unshown && (loaded || boxes.Count() != 1 || !text.empty()))
        m_trip.Fail("Laden meldet", std::string(loaded ? "gelungen" : "misslungen") + " mit " + std::to_string(boxes.Count()) +
                                        " Meldung(en), zeigt " + Quoted(text));
    else if (!m_unshown && !Shows(m_member, text))
        m_trip.Fail("Laden zeigt anderes", Told(m_member) + " zeigt " + Quoted(text) + " (" + gr::Described(Shape(), ReadShown(Shape(), text)) + ")");
}

void DialogTrip::Save(int record)
{
    std::string text = WindowText(m_field);
    // Counts only while the field is still empty. Any text typed in since is saved and checked
    // like any other.
    bool unshown = m_unshown && text.empty();
    MessageBoxCatcher boxes;
    BOOL saved = m_dialog.UpdateData(TRUE);
    m_trip.Tell("gespeichert bei " + Quoted(text) + ": " + Told(m_member) +
                (boxes.Count() ? ", Meldung " + Quoted(boxes.Last().text) : ""));
    // A failed or reported save must fail, raise a message, and leave the member exactly as
    // loaded.
    if (!saved || boxes.Count() > 0) {
        if (saved || boxes.Count() == 0 || !Same(m_member, m_loaded))
            m_trip.Fail("Speichern meldet", std::string(saved ? "gelungen" : "misslungen") + " mit " + std::to_string(boxes.Count()) +
                                                " Meldung(en), " + Told(m_loaded) + " wurde " + Told(m_member));
        return;
    }
    if (m_dialog.name != ("Satz " + std::to_string(record)).c_str())
        m_trip.Fail("Speichern bricht ab", "Name " + Quoted((const char*)m_dialog.name));
    // Keys typed since may have emptied the field anew: then it shows the empty value.
    if (unshown && (!m_typed || Same(m_member, m_loaded))) {
        if (!Same(m_member, m_loaded))
            m_trip.Fail("nicht gezeigter Wert ersetzt", Told(m_loaded) + " wurde " + Told(m_member));
        return;
    }
    if (m_kind == Patterns) {
        std::string digits = DigitsUpToAGap(text);
        // Form 0 expects the digits padded to six with spaces, and form 1 expects the text as
        // shown.
        std::string expected = m_form == 0 ? digits + std::string(digits.size() < 6 ? 6 - digits.size() : 0, ' ') : text;
        if (expected != (const char*)m_member.pattern)
            m_trip.Fail("Speichern gibt anderes", Quoted(text) + " gab " + Told(m_member));
        return;
    }
    double got = 0;
    bool filled = Meaning(m_member, got);
    if (text.empty()) {
        // An empty number is 0, which a validated integer brings into its range.
        double empty = (m_kind == Integers || m_kind == GroupedIntegers) && m_validate ? Corrected(0) : 0;
        if (filled && got != empty)
            m_trip.Fail("Speichern gibt anderes", "leer gab " + Told(m_member));
        return;
    }
    // Amounts beyond 15 digits pass a double's exact digits and go unchecked.
    if (m_kind == Amounts && !Countable(text))
        return;
    gr::Reading reading = ReadShown(Shape(), text);
    if (reading.state != gr::Reading::Value) {
        m_trip.Fail("Speichern von Unlesbarem", Quoted(text) + " (" + gr::Described(Shape(), reading) + ") gab " + Told(m_member));
        return;
    }
    // Packed times are held to their limits even without validation, so they are corrected like
    // validated values.
    bool validated = m_validate || Packed();
    for (long long shown : reading.meanings) {
        double expected = validated ? Corrected((double)shown) : (double)shown;
        // A partial date the reading does not accept is brought into range by its own rule, which
        // is not modelled here, so the check stops.
        if (m_kind == PartialDates && validated && !gr::Acceptable(Shape(), reading))
            return; // brought into the range somewhere; where is the partial date's own rule
        double tolerance = m_kind == Amounts ? 0.01 + std::fabs(expected) * 1e-15 : 0;
        if (filled && std::fabs(got - expected) <= tolerance)
            return;
    }
    // A packed time whose corrected value lies outside the field's PackedLimits, saved without a
    // message, is reported as its own failure.
    if (Packed()) {
        long lMin = 0, lMax = 0;
        static_cast<CQorTimeEdit*>(m_edit)->PackedLimits(lMin, lMax);
        double value = Corrected((double)reading.meanings[0]);
        if (value < lMin || value > lMax) {
            m_trip.Fail("Zeit passt nicht und keine Meldung", Quoted(text) + " gab " + Told(m_member));
            return;
        }
    }
    m_trip.Fail("Speichern gibt anderes", Quoted(text) + " (" + gr::Described(Shape(), reading) + (validated ? ", gepr\xFC" "ft" : "") +
                                              ") gab " + Told(m_member));
}

void DialogTrip::Run()
{
    Configure();
    if (!CreateField()) {
        m_trip.Fail("Feld fehlt", m_mask);
        return;
    }
    // The range as the first exchange sets it, in the field's units.
    m_member = Member();
    // An exchange of an empty member. The comparisons below mirror the ranges the DDX calls get.
    m_dialog.UpdateData(FALSE);
    switch (m_kind) {
    case Amounts: {
        double unit = std::pow(10.0, m_decimals);
        bool ranged = m_form == 1 && (m_amountMin != 0 || m_amountMax != 0);
        // Without a sign a negative minimum rises to 0. For example, {-1000, 1000} with 2 decimals
        // gives 0 to 100000 units.
        double low = ranged && m_amountMin < 0 && !m_negative ? 0 : m_amountMin;
        if (ranged && m_amountMax >= low) {
            m_min = low * unit;
            m_max = m_amountMax * unit;
        } else if (m_form == 1 && !ranged && !m_negative) {
            m_min = 0;
            m_max = 9.9e90 * unit;
        } else {
            m_min = -9.9e90 * unit;
            m_max = 9.9e90 * unit;
        }
        break;
    }
    case Integers: case GroupedIntegers: {
        bool ranged = (m_intMin != 0 || m_intMax != 0) && m_intMax >= m_intMin;
        m_min = ranged ? m_intMin : -2147483647.0;
        m_max = ranged ? m_intMax : 2147483647.0;
        break;
    }
    case Dates: case PartialDates: {
        bool ranged = (QV_DATE)m_dateMin != 0 && (QV_DATE)m_dateMin <= (QV_DATE)m_dateMax;
        m_min = ranged ? (double)DateMeaning(m_dateMin) : 18010201.0;
        m_max = ranged ? (double)DateMeaning(m_dateMax) : 29990101.0;
        break;
    }
    case TimesOfDay:
        m_min = m_timeRange ? 8 * 60 : 0;
        m_max = m_timeRange ? 17 * 60 : 23 * 60 + 59;
        break;
    case Durations:
        m_min = m_timeRange ? (m_negative ? -(23 * 60 + 59) : 0) : m_negative ? -32768.0 * 60 : 0;
        m_max = m_timeRange ? 23 * 60 + 59 : 32767.0 * 60 + 59;
        break;
    case Patterns: break;
    }
    char range[64];
    sprintf(range, "%.15g bis %.15g", m_min, m_max);
    m_trip.Tell("Feld " + Quoted(m_mask) + ", Form " + std::to_string(m_form) + (m_validate ? ", gepr\xFC" "ft" : "") +
                ", Bereich " + range);
    for (int record = 1, records = m_trip.Pick(2, 5); record <= records; ++record) {
        Load(record);
        ::SetFocus(m_field);
        KeyTyper::PumpMessages();
        // Compact typing reads digits otherwise than a German user does (45 is 0:45): its fields
        // only show and give back.
        m_typed = m_mask.find("+T") == std::string::npos && !m_trip.OneIn(3);
        if (m_typed)
            m_trip.Type(m_field, ReadingKind(m_kind), m_trip.Pick(1, 8));
        // Half the records are left towards IDC_PLZ through EditOracle::Left, whose Failure tests
        // true when leaving went wrong. Amount texts past 15 digits are not left this way.
        if (m_trip.OneIn(2) && (m_kind != Amounts || Countable(WindowText(m_field)))) {
            Failure left = EditOracle::Left(Shape(), m_field, ::GetDlgItem(m_dialog.m_hWnd, IDC_PLZ));
            m_trip.Tell("verlassen: " + Quoted(WindowText(m_field)));
            if (left)
                m_trip.Fail(left.what, left.seen);
        }
        Save(record);
    }
}
}

std::vector<Failure> RunDialog(Kind kind, std::mt19937& random)
{
    Trip trip(random);
    // The temporary DialogTrip is destroyed at the end of this statement, so the dialog and field
    // are gone before the failures are returned.
    DialogTrip(kind, trip).Run();
    return trip.Failures();
}
}
