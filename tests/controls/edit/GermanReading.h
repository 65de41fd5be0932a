#pragma once
// What a German user reads in the text of an edit field: an amount ("-1.234,56"), a whole number,
// a date ("5.3.2024", "5.3.24", "5.3." this year, "5" this month), a birth date that may lack its
// day or month ("00.05.1960"), a time of day ("9:30", "14.30", "930"), a duration ("-1:30",
// "250:00") or a digit pattern ("123-456"). Written from the German conventions alone, not from
// the edits' code: the random edit tests hold the edits against it.
#include <string>
#include <utility>
#include <vector>

namespace GermanReading {
enum Kind { Amount, Integer, Date, BirthDate, PartialDate, TimeOfDay, Duration, Pattern };

// What a field of a kind holds: its digits, its range (in the units of a meaning, see Reading)
// and, for dates, today.
struct Shape {
    Kind kind = Amount;
    int intDigits = 10;       // amount and integer: the digits before the decimal separator
    int decimals = 2;         // amount
    bool grouped = true;      // amount and integer: thousands shown as "1.234.567"
    long long min = 0, max = 0;
    int todayDay = 14, todayMonth = 6, todayYear = 2026;
};

// A field of kind with its usual range: amounts unbounded, integers the range of a long (without
// its lowest value), dates 1.2.1801 to 1.1.2999 (birth dates 1.1.1900 to today), times of day
// 0:00 to 23:59, durations of up to 32767 hours either way.
Shape UsualShape(Kind kind);

// A reading of a text. Its meanings are what the text may mean, in the field's units: an amount
// in its smallest unit (cents), a whole number as it is, a date as year * 10000 + month * 100 + day
// (0 for an unknown day or month), a time or a duration in minutes, a pattern as its digits. A
// text a German user may read two ways has two meanings (a two-digit year of either century, a
// minute typed with one digit as 4 or 40, "143" as 1:43 or 14:03 in a time of day; a duration's
// digits without a separator are its hours).
struct Reading {
    enum State { Empty, Value, Unreadable };
    State state = Empty;
    std::vector<long long> meanings;
    // Unreadable: what the user stumbles on. Value: a flaw of the form the field promises
    // (an amount not grouped by thousands), else empty.
    std::string note;

    bool Means(long long meaning) const;
};

Reading Read(const Shape& shape, const std::string& text);

// The first and the last day a meaning of a birth-date or partial date field may stand for (all
// the days of its unknown day or month); any other meaning stands for itself.
std::pair<long long, long long> DaysMeant(const Shape& shape, long long meaning);
// Whether leaving the field may keep the text without a word: it is empty (a pattern must be
// filled), or one of its meanings lies within the field's range (a birth date lacking its day or
// month when some day it may mean does).
bool Acceptable(const Shape& shape, const Reading& reading);
// Whether two readings may mean the same value; an empty number means 0.
bool SameValue(const Shape& shape, const Reading& a, const Reading& b);
// A meaning written as a German user would write it, for failure messages.
std::string Written(const Shape& shape, long long meaning);
// What a reading says, for failure messages.
std::string Described(const Shape& shape, const Reading& reading);
}
