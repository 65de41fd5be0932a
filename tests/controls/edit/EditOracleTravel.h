#pragma once
// The random edit oracle over a value's travel: values of every kind, drawn at random (empty,
// negative, the longest a field takes and longer, beyond its range, partly known), go from a
// dialog's member into its field and back (DDX), and from a grid cell into its editor and back,
// with random typing in between or none, in dialogs and grids used for several records in turn.
// What comes back is held against what the field or the editor showed, as a German user reads it
// (GermanReading):
// - loading shows the member, or tells the user (the exchange fails with a message) and shows
//   nothing; the fields loaded after it show their record all the same;
// - leaving the field keeps what it shows or warns (EditOracle::Left);
// - saving gives the member what the field shows (brought into the field's range where the
//   exchange validates), keeps the member while a field that told it could not show it stays
//   empty, or tells the user and keeps the member;
// - an editor opened with F2 shows what its cell shows; Escape keeps the cell, and so does any
//   leaving of an editor left as it opened; otherwise the cell takes what the editor showed, or the
//   user is told (a warning, the format message) and Escape then keeps the cell.
// A failure tells the whole session: the field or cell, and each record's values and keys.
#include <random>
#include <string>
#include <vector>
#include "EditOracle.h"

namespace EditTravel {
enum Kind { Amounts, Integers, GroupedIntegers, Dates, PartialDates, TimesOfDay, Durations, Patterns };

// Whether the grid has cells of the kind (grouped integers and patterns it has not).
bool HasCells(Kind kind);

// A field of the kind in a dialog that shows a few records in turn; the first failure of each
// class, its seen telling the session.
std::vector<EditOracle::Failure> RunDialog(Kind kind, std::mt19937& random);
// A grid cell of the kind edited for a few records in turn.
std::vector<EditOracle::Failure> RunGrid(Kind kind, std::mt19937& random);

// ---- shared by both ----------------------------------------------------------------------------

// The random draws of a session and what it did, told for a report.
class Trip {
public:
    explicit Trip(std::mt19937& random) : m_random(random) {}
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    bool OneIn(int n) { return Pick(1, n) == 1; }
    std::mt19937& Random() { return m_random; }
    // count digits, the first not 0 unless it is the only one.
    std::string Digits(int count);
    // Notes what happened, for the story.
    void Tell(const std::string& what);
    // Notes a failure of class what, the first of its class, with what was seen and the story.
    void Fail(const std::string& what, const std::string& seen);
    // Random typing in the field of the kind (it has the focus): actions told; Leave is left out.
    void Type(HWND field, GermanReading::Kind kind, int count);
    const std::vector<EditOracle::Failure>& Failures() const { return m_failures; }

private:
    std::mt19937& m_random;
    std::string m_story;
    std::vector<EditOracle::Failure> m_failures;
};

// What a text shows, read in shape without its range; where that reads no value, in the kind
// that also reads what the field may show of such a value: a time of day of 100 hours as a
// duration, a date lacking its day as a partial date.
GermanReading::Reading ReadShown(GermanReading::Shape shape, const std::string& text);
// Whether a number text has no more digits than a double holds exactly (15): beyond them what
// comes back is the nearest double, not the digits shown.
bool Countable(const std::string& text);

// An amount of intDigits integer digits (0: below 1) and decimals decimals, negative or not, as
// a C number text ("-1234.5").
std::string AmountText(Trip& trip, int intDigits, int decimals, bool negative);
// A time as hours and minutes in German form ("-1:30").
std::string TimeWritten(long long minutes);
// Hours and minutes of a value in minutes as the time edit splits them: a negative hour keeps a
// positive minute, a value below one hour keeps its sign in the minute.
void SplitMinutes(long long minutes, short& hour, short& minute);
long long MinutesOf(long hour, long minute);
std::string Quoted(const std::string& text);
}
