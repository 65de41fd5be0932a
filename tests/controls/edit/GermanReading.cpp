/*
 * Reads German-formatted field text into a Reading, which is empty, unreadable with a German note,
 * or a value carrying every meaning the text could have. Two-digit years and one-digit minutes
 * give more than one meaning. Read dispatches on the shape's kind. Dates become yyyymmdd numbers,
 * times and durations become minutes, and amounts become units of the last decimal place.
 * Acceptable, SameValue, Written and Described then work only on those meanings, so they take
 * their shape from UsualShape or from the caller, never from the text.
 */
#include "GermanReading.h"
#include <algorithm>
#include <climits>
#include <cstdio>

namespace GermanReading {
namespace {
// Range limits in the same yyyymmdd form that ReadDate produces, used as the Date and PartialDate
// bounds in UsualShape.
const long long kDateMin = 18010201, kDateMax = 29990101;
const long long kDurationHours = 32767;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool AllDigits(const std::string& text)
{
    // An empty string passes, so an empty fraction or an empty integer part is accepted;
    // IntegerDigits rejects empty groups separately.
    return std::all_of(text.begin(), text.end(), IsDigit);
}

// The number the digits write; a run too long for it reads as more than any field holds.
long long Number(const std::string& digits)
{
    // Leading zeros are skipped first, so "000" and "" both give 0, and only significant digits
    // count toward the 17-digit cutoff.
    size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    // Seventeen significant digits always fit in a long long, so stoll can never throw
    // out_of_range; longer runs return a fixed large value instead.
    if (digits.size() - first > 17)
        return LLONG_MAX / 4;
    return std::stoll(digits.substr(first));
}

// Digits without their leading zeros.
size_t Significant(const std::string& digits)
{
    size_t first = digits.find_first_not_of('0');
    // Example: "00120" has 3 significant digits, and "000" has none.
    return first == std::string::npos ? 0 : digits.size() - first;
}

Reading Unreadable(const std::string& why)
{
    Reading reading;
    reading.state = Reading::Unreadable;
    reading.note = why;
    return reading;
}

// A value can still carry a note, such as the missing thousands grouping; the note does not change
// the meanings.
Reading Meaning(std::vector<long long> meanings, const std::string& flaw = "")
{
    Reading reading;
    reading.state = Reading::Value;
    reading.meanings = meanings;
    reading.note = flaw;
    return reading;
}

// Splits off a leading minus.
bool TakeSign(std::string& text)
{
    if (text.empty() || text[0] != '-')
        return false;
    text.erase(0, 1);
    return true;
}

// The digits of an integer part written with or without thousands points ("1.234.567",
// "1234567"); false for points in the wrong places.
bool IntegerDigits(const std::string& part, std::string& digits, bool& grouped)
{
    // Example: "1.234.567" splits into "1", "234" and "567" and gives "1234567" with grouped set.
    // "1234.567" fails because the first group is longer than 3, and "12.34" fails because a later
    // group is not 3 long.
    grouped = part.find('.') != std::string::npos;
    digits.clear();
    if (!grouped) {
        // Without points the digits are copied even when they then fail AllDigits; callers check
        // the return value before using them.
        digits = part;
        return AllDigits(part);
    }
    size_t start = 0;
    for (;;) {
        size_t dot = part.find('.', start);
        std::string group = part.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        bool first = start == 0;
        if (!AllDigits(group) || group.empty() || (first ? group.size() > 3 : group.size() != 3))
            return false;
        digits += group;
        if (dot == std::string::npos)
            return true;
        start = dot + 1;
    }
}

// Why a number is unreadable: a character no number has, or thousands points out of place.
Reading NotANumber(const std::string& text, const char* numberCharacters)
{
    // The stray test runs on the sign-stripped text, so a second minus counts as a stray
    // character.
    bool stray = text.find_first_not_of(numberCharacters) != std::string::npos;
    return Unreadable(stray ? "Zeichen, das keine Zahl hat" : "Tausenderpunkte an falscher Stelle");
}

Reading ReadAmount(const Shape& shape, std::string text)
{
    bool negative = TakeSign(text);
    size_t comma = text.find(',');
    // With no comma both searches return npos, so this rejects only two or more commas.
    if (comma != text.rfind(','))
        return Unreadable("zwei Kommas");
    std::string whole = text.substr(0, comma), fraction = comma == std::string::npos ? "" : text.substr(comma + 1);
    std::string digits;
    bool grouped = false;
    if (!IntegerDigits(whole, digits, grouped) || !AllDigits(fraction))
        return NotANumber(text, "0123456789.,");
    if ((int)fraction.size() > shape.decimals)
        return Unreadable("mehr Nachkommastellen, als das Feld hat");
    if ((int)Significant(digits) > shape.intDigits)
        return Unreadable("mehr Vorkommastellen, als das Feld hat");
    // Fraction digits are appended and missing places are padded with zeros. With 2 decimals,
    // "12,5" gives 12, then 125, then 1250.
    long long units = Number(digits);
    for (int i = 0; i < shape.decimals; ++i)
        units = units * 10 + (i < (int)fraction.size() ? fraction[i] - '0' : 0);
    // The grouping note only applies when the shape asks for groups and more than 3 significant
    // digits were written without points; the value is kept either way.
    std::string flaw = shape.grouped && !grouped && Significant(digits) > 3 ? "nicht nach Tausendern gegliedert" : "";
    return Meaning({negative ? -units : units}, flaw);
}

Reading ReadInteger(const Shape& shape, std::string text)
{
    bool negative = TakeSign(text);
    std::string digits;
    bool grouped = false;
    if (!IntegerDigits(text, digits, grouped))
        return NotANumber(text, "0123456789.");
    // Same limit as Number's cutoff, so Number is never reached with a run it would replace by its
    // fixed value.
    if (Significant(digits) > 17)
        return Unreadable("zu viele Ziffern");
    long long value = Number(digits);
    std::string flaw = shape.grouped && !grouped && Significant(digits) > 3 ? "nicht nach Tausendern gegliedert" : "";
    return Meaning({negative ? -value : value}, flaw);
}

bool IsLeapYear(long long year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysOf(long long year, long long month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Month must be 1 to 12 here; callers only pass month 0 after handling it themselves.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Whether day, month and year make a date of the field; a birth date may lack its day or its
// month (0), not its year.
bool IsDateOf(Kind kind, long long day, long long month, long long year)
{
    bool partial = kind == BirthDate || kind == PartialDate;
    // Partial kinds allow month 0 and day 0, both alone and together. A known day with an unknown
    // month is checked against 31, so "30.00.1960" is a date but "31.02.1960" is not, since 1960's
    // February has 29 days.
    if (year < 1 || month > 12 || (month == 0 && !partial))
        return false;
    if (day == 0)
        return partial;
    return day <= (month == 0 ? 31 : DaysOf(year, month));
}

Reading ReadDate(const Shape& shape, const std::string& text)
{
    size_t mark = text.find_first_not_of("0123456789");
    // Text with no separator forms one part, which is read as a day alone.
    char separator = mark == std::string::npos ? '.' : text[mark];
    if (std::string(".,/-").find(separator) == std::string::npos)
        return Unreadable("Zeichen, das kein Datum trennt");
    // Any other non-digit fails here, whatever it is, not only a second separator.
    std::vector<std::string> parts(1);
    for (char ch : text) {
        if (ch == separator)
            parts.emplace_back();
        else if (IsDigit(ch))
            parts.back() += ch;
        else
            return Unreadable("zwei verschiedene Trennzeichen");
    }
    bool partial = shape.kind != Date;
    // "15" and "15." are the 15th of this month; a birth date needs more than a day.
    bool dayOnly = parts.size() == 1 || (parts.size() == 2 && parts[1].empty());
    // Rejects more than three parts, an empty day, a lone day for partial kinds, and an empty
    // month. "15.05." leaves an empty year part, which falls back to this year below.
    if (parts.size() > 3 || parts[0].empty() || (dayOnly && partial) || (!dayOnly && parts[1].empty()))
        return Unreadable("kein Datum aus Tag, Monat und Jahr");
    long long day = Number(parts[0]);
    // A lone day takes today's month from the shape.
    long long month = dayOnly ? shape.todayMonth : Number(parts[1]);
    std::vector<long long> years;
    // A one- or two-digit year keeps both centuries, so "60" tries 1960 and 2060. Three or more
    // digits are taken literally, so "960" is the year 960.
    if (parts.size() < 3 || parts[2].empty()) {
        years.push_back(shape.todayYear);
    } else if (parts[2].size() <= 2) {
        // A year of one or two digits: this century or the last one.
        years.push_back(1900 + Number(parts[2]));
        years.push_back(2000 + Number(parts[2]));
    } else {
        years.push_back(Number(parts[2]));
    }
    std::vector<long long> meanings;
    // Each candidate year survives only where the day exists. "29.02.00" keeps only 20000229,
    // because 1900 is not a leap year.
    for (long long year : years) {
        if (IsDateOf(shape.kind, day, month, year))
            meanings.push_back(year * 10000 + month * 100 + day);
    }
    if (meanings.empty())
        return Unreadable("kein Kalendertag");
    return Meaning(meanings);
}

// Minutes of hours and minute digits: none is 0, one digit may mean 4 or 40, but 8 only 8 (80 is
// no minute).
std::vector<long long> Minutes(long long hours, const std::string& minute)
{
    std::vector<long long> out;
    // Example: "4" gives 4 and 40 minutes, "8" gives only 8, "75" gives nothing, and an empty
    // minute part gives 0.
    if (minute.size() == 1) {
        int digit = minute[0] - '0';
        out = {hours * 60 + digit};
        if (digit * 10 <= 59)
            out.push_back(hours * 60 + digit * 10);
    } else {
        long long m = minute.empty() ? 0 : Number(minute);
        if (m <= 59)
            out.push_back(hours * 60 + m);
    }
    return out;
}

Reading ReadTime(const Shape& shape, std::string text)
{
    bool duration = shape.kind == Duration;
    bool negative = TakeSign(text);
    // Only a duration may be negative.
    if (negative && !duration)
        return Unreadable("eine Uhrzeit hat kein Vorzeichen");
    size_t mark = text.find_first_not_of("0123456789");
    std::vector<long long> meanings;
    if (mark != std::string::npos) {
        // A time of day may have its minutes after a dash as after a point (14-30); in a duration
        // the dash is the sign.
        if (std::string(duration ? ":.,/" : ":.,/-").find(text[mark]) == std::string::npos)
            return Unreadable("Zeichen, das Stunden und Minuten nicht trennt");
        // The hours may be empty, so ":30" reads as 30 minutes.
        std::string hours = text.substr(0, mark), minutes = text.substr(mark + 1);
        if (!AllDigits(minutes))
            return Unreadable("mehr als ein Trennzeichen");
        if (minutes.size() > 2)
            return Unreadable("mehr als zwei Minutenziffern");
        if (hours.empty() && minutes.empty())
            return Unreadable("keine Ziffer");
        // A duration's hours have no digit limit here.
        if (!duration && Significant(hours) > 2)
            return Unreadable("mehr als zwei Stundenziffern");
        meanings = Minutes(Number(hours), minutes);
    } else {
        if (text.empty())
            return Meaning({0});
        size_t n = text.size();
        // A duration's digits without a separator are its hours: 626 is 626 hours, not 6:26.
        if (duration || n <= 2) {
            meanings.push_back(Number(text) * 60);
        } else if (n == 3) {
            for (long long m : Minutes(text[0] - '0', text.substr(1)))
                meanings.push_back(m);
            for (long long m : Minutes(Number(text.substr(0, 2)), text.substr(2)))
                meanings.push_back(m);
        } else if (n == 4) {
            for (long long m : Minutes(Number(text.substr(0, 2)), text.substr(2)))
                meanings.push_back(m);
        } else {
            return Unreadable("mehr als vier Ziffern ohne Trennzeichen");
        }
    }
    // A time of day ends at 23:59.
    if (!duration)
        meanings.erase(std::remove_if(meanings.begin(), meanings.end(), [](long long m) { return m >= 24 * 60; }),
                       meanings.end());
    if (meanings.empty())
        return Unreadable(duration ? "Minuten \xFC" "ber 59" : "keine Uhrzeit");
    // The sign is applied after filtering, so it never affects the 24-hour check.
    if (negative) {
        for (long long& m : meanings)
            m = -m;
    }
    return Meaning(meanings);
}

Reading ReadPattern(const std::string& text)
{
    // Expects "999-999". "123-456" gives 123456, "12345" lacks the dash at the fourth position,
    // and "123-45" is incomplete.
    std::string digits = text.substr(0, 3);
    if (text.size() > 3) {
        if (text[3] != '-')
            return Unreadable("Trennstrich fehlt");
        digits += text.substr(4);
    }
    if (!AllDigits(digits) || digits.size() > 6)
        return Unreadable("keine Ziffernfolge 999-999");
    if (digits.size() < 6)
        return Unreadable("unvollst\xE4ndig");
    return Meaning({Number(digits)});
}
}

std::pair<long long, long long> DaysMeant(const Shape& shape, long long meaning)
{
    // For partial kinds a meaning stands for a span of days. 00.05.1960 spans 19600501 to
    // 19600531, 00.00.1960 spans the whole year, and 12.00.1960 spans 19600112 to 19601212. Every
    // other kind is a single point.
    if (shape.kind != BirthDate && shape.kind != PartialDate)
        return {meaning, meaning};
    long long year = meaning / 10000, month = meaning / 100 % 100, day = meaning % 100;
    long long firstMonth = month ? month : 1, lastMonth = month ? month : 12;
    long long first = year * 10000 + firstMonth * 100 + (day ? day : 1);
    long long last = year * 10000 + lastMonth * 100 + (day ? day : DaysOf(year, lastMonth));
    return {first, last};
}

bool Reading::Means(long long meaning) const
{
    return std::find(meanings.begin(), meanings.end(), meaning) != meanings.end();
}

Shape UsualShape(Kind kind)
{
    // Fields not set in a case keep the defaults from the Shape declaration. Integer switches
    // grouping off.
    Shape shape;
    shape.kind = kind;
    switch (kind) {
    case Amount: shape.min = -LLONG_MAX; shape.max = LLONG_MAX; break;
    case Integer: shape.grouped = false; shape.min = -2147483647LL; shape.max = 2147483647LL; break;
    case Date: case PartialDate: shape.min = kDateMin; shape.max = kDateMax; break;
    case BirthDate: shape.min = 19000101; shape.max = 20260614; break;
    case TimeOfDay: shape.min = 0; shape.max = 23 * 60 + 59; break;
    case Duration: shape.min = -kDurationHours * 60 - 60; shape.max = kDurationHours * 60 + 59; break;
    case Pattern: shape.min = 0; shape.max = 999999; break;
    }
    return shape;
}

Reading Read(const Shape& shape, const std::string& text)
{
    if (text.empty())
        return Reading();
    // A lone minus reads as 0, but only for the signed kinds.
    if (text == "-" && (shape.kind == Amount || shape.kind == Integer || shape.kind == Duration))
        return Meaning({0});
    switch (shape.kind) {
    case Amount: return ReadAmount(shape, text);
    case Integer: return ReadInteger(shape, text);
    case Date: case BirthDate: case PartialDate: return ReadDate(shape, text);
    case TimeOfDay: case Duration: return ReadTime(shape, text);
    case Pattern: return ReadPattern(text);
    }
    return Unreadable("?");
}

bool Acceptable(const Shape& shape, const Reading& reading)
{
    // An empty field is acceptable for every kind except Pattern.
    if (reading.state == Reading::Empty)
        return shape.kind != Pattern;
    if (reading.state != Reading::Value)
        return false;
    // A reading is accepted when any meaning's span touches the range. With the default date
    // bounds, 00.00.2999 passes because its first day equals the maximum, while 00.00.1800 ends
    // before the minimum and fails.
    for (long long meaning : reading.meanings) {
        std::pair<long long, long long> days = DaysMeant(shape, meaning);
        if (days.second >= shape.min && days.first <= shape.max)
            return true;
    }
    return false;
}

bool SameValue(const Shape& shape, const Reading& a, const Reading& b)
{
    bool numbers = shape.kind == Amount || shape.kind == Integer;
    std::vector<long long> left = a.meanings, right = b.meanings;
    // For numbers an empty field equals 0. For other kinds two empties are equal, and an empty
    // reading never equals a value.
    if (numbers && a.state == Reading::Empty)
        left = {0};
    if (numbers && b.state == Reading::Empty)
        right = {0};
    if (a.state == Reading::Empty && b.state == Reading::Empty)
        return true;
    // Ambiguous readings are the same when any meaning is shared.
    for (long long meaning : left) {
        if (std::find(right.begin(), right.end(), meaning) != right.end())
            return true;
    }
    return false;
}

std::string Written(const Shape& shape, long long meaning)
{
    char text[64];
    long long size = meaning < 0 ? -meaning : meaning;
    const char* sign = meaning < 0 ? "-" : "";
    switch (shape.kind) {
    case Amount: {
        long long unit = 1;
        for (int i = 0; i < shape.decimals; ++i)
            unit *= 10;
        // Example with 2 decimals: 1250 becomes "12,50", and -1250 becomes "-12,50".
        sprintf(text, "%s%lld,%0*lld", sign, size / unit, shape.decimals, size % unit);
        break;
    }
    case Date: case BirthDate: case PartialDate:
        sprintf(text, "%02lld.%02lld.%lld", meaning % 100, meaning / 100 % 100, meaning / 10000);
        break;
    case TimeOfDay: case Duration:
        // Minutes are written as hours:minutes, so -90 becomes "-1:30".
        sprintf(text, "%s%lld:%02lld", sign, size / 60, size % 60);
        break;
    default:
        // Integers and patterns are written as plain digits, so a pattern has no dash.
        sprintf(text, "%lld", meaning);
        break;
    }
    return text;
}

std::string Described(const Shape& shape, const Reading& reading)
{
    if (reading.state == Reading::Empty)
        return "leer";
    if (reading.state == Reading::Unreadable)
        return "unlesbar (" + reading.note + ")";
    std::string out;
    // Alternatives are joined with " oder ", for example "1:23 oder 12:03 oder 12:30", and any
    // note follows in parentheses.
    for (long long meaning : reading.meanings)
        out += (out.empty() ? "" : " oder ") + Written(shape, meaning);
    return out + (reading.note.empty() ? "" : " (" + reading.note + ")");
}
}
