#include "grid/filter/FilterSearch.h"
#include <cmath>
#include <cstdlib>
#include <unordered_set>
#include "grid/filter/FilterValues.h"
#include "grid/store/QorSheetTypes.h"

using namespace QvFilter;

const char kSearchRangeOperator[] = "Invalid operator with range search";
const char kSearchInvalidDate[] = "Invalid date";

namespace {

enum Op { kEq, kNe, kLt, kLe, kGt, kGe };

Op ToOp(const CString& op)
{
    if (op == "!=")
        return kNe;
    if (op == "<")
        return kLt;
    if (op == "<=")
        return kLe;
    if (op == ">")
        return kGt;
    return op == ">=" ? kGe : kEq;
}

// A value typed by the user, as a number (numbers, dates as day numbers) or as a text.
struct Literal {
    bool isNumber = false;
    double number = NAN;
    CString text;
};

Literal NumberLiteral(double number)
{
    Literal literal;
    literal.isNumber = true;
    literal.number = number;
    return literal;
}

Literal TextLiteral(const CString& text)
{
    Literal literal;
    literal.text = text;
    return literal;
}

// One condition on one field: a comparison, or a range (inside it, or outside it for "!=").
// An empty value never satisfies a condition.
struct Condition {
    size_t field;
    bool range;
    Op op;
    Literal value, lower, upper;
};

bool NumericType(int type)
{
    return type >= SS_TYPE_LONG && type <= SS_TYPE_KTONR;
}

template <class T> bool Compare(Op op, const T& a, const T& b)
{
    switch (op) {
    case kEq: return a == b;
    case kNe: return a != b;
    case kLt: return a < b;
    case kLe: return a <= b;
    case kGt: return a > b;
    default: return a >= b;
    }
}

// A number field compared with a text is compared with "not a number": only "!=" holds.
bool Test(const FilterValue& value, bool numericField, Op op, const Literal& literal)
{
    if (numericField)
        return Compare(op, value.number, literal.isNumber ? literal.number : NAN);
    return Compare(op, value.text.Compare(literal.text), 0);
}

bool Holds(const CFilterTable& table, long row, const Condition& c)
{
    const FilterValue& value = table.Value(row, c.field);
    if (value.empty)
        return false;
    bool numeric = NumericType(table.Fields()[c.field].type);
    if (!c.range)
        return Test(value, numeric, c.op, c.value);
    if (c.op == kEq)
        return Test(value, numeric, kGe, c.lower) && Test(value, numeric, kLe, c.upper);
    return Test(value, numeric, kLt, c.lower) || Test(value, numeric, kGt, c.upper);
}

CString Lowered(CString text)
{
    if (!text.IsEmpty()) {
        int length = text.GetLength();
        CharLowerBuffA(text.GetBuffer(), length);
        text.ReleaseBuffer(length);
    }
    return text;
}

// Bookings in the order their host values are listed; each booking once.
class BookingList {
public:
    explicit BookingList(const CFilterTable& table) : m_table(table) {}
    void Add(long row)
    {
        long index = m_table.Index(row);
        if (m_listed.insert(index).second)
            m_indices.push_back(index);
    }
    bool Listed(long index) const { return m_listed.count(index) != 0; }
    const std::vector<long>& Indices() const { return m_indices; }
    FilterSearchResult Result() const
    {
        FilterSearchResult result;
        result.state = FilterSearchResult::kFound;
        for (long index : m_indices)
            result.bookings.push_back(m_table.BookingRows(index));
        return result;
    }

private:
    const CFilterTable& m_table;
    std::vector<long> m_indices;
    std::unordered_set<long> m_listed;
};

FilterSearchResult Refused(const CString& message)
{
    FilterSearchResult result;
    result.state = FilterSearchResult::kRefused;
    result.message = message;
    return result;
}

// Every row with a non-date value containing the text (ignoring case) lists its booking.
FilterSearchResult TextSearch(const CFilterTable& table, const CString& text)
{
    CString needle = Lowered(text);
    BookingList found(table);
    const std::vector<FilterField>& fields = table.Fields();
    for (long row = 0; row < table.Rows(); ++row)
        for (size_t f = 0; f < fields.size(); ++f) {
            if (fields[f].type == SS_TYPE_DATETIME || fields[f].type == SS_TYPE_CDATE)
                continue;
            const FilterValue& value = table.Value(row, f);
            if (!value.empty && value.lower.Find(needle) >= 0) {
                found.Add(row);
                break;
            }
        }
    return found.Result();
}

// The search box's value read once: its kind decides which columns it is compared with.
struct SearchValue {
    enum Kind { kText, kInteger, kDecimal, kDate } kind = kText;
    bool range = false;
    Literal value, lower, upper;
    CString compared;   // what a text column is compared with: a number or a date as typed
                        // (leading zeros, dots and comma)
};

double DayNumber(const CString& date)
{
    long day = 0;
    DateDay(date, day);
    return day;
}

bool ClassifySearchRange(const CString& text, SearchValue& v)
{
    CString from, to;
    if (!IsRange(text, from, to))
        return false;
    if (IsDate(from) && IsDate(to)) {
        v.kind = SearchValue::kDate;
        v.lower = NumberLiteral(DayNumber(from));
        v.upper = NumberLiteral(DayNumber(to));
    } else {
        Number lower, upper;
        if (!ParseNumber(from, lower) || !ParseNumber(to, upper))
            return false;
        v.kind = lower.decimal || upper.decimal ? SearchValue::kDecimal : SearchValue::kInteger;
        v.lower = NumberLiteral(atof(v.kind == SearchValue::kDecimal ? DecimalText(lower) : IntegerText(lower)));
        v.upper = NumberLiteral(atof(v.kind == SearchValue::kDecimal ? DecimalText(upper) : IntegerText(upper)));
    }
    v.range = true;
    return true;
}

SearchValue ClassifySearch(const CString& text)
{
    SearchValue v;
    if (ClassifySearchRange(text, v))
        return v;
    Number number;
    v.compared = text;
    if (IsDate(text)) {
        v.kind = SearchValue::kDate;
        v.value = NumberLiteral(DayNumber(text));
    } else if (ParseNumber(text, number)) {
        v.kind = number.decimal ? SearchValue::kDecimal : SearchValue::kInteger;
        v.value = NumberLiteral(atof(number.text));
    }
    return v;
}

SearchValue::Kind ColumnKind(int type, SearchValue::Kind valueKind)
{
    switch (type) {
    case SS_TYPE_LONG:
    case SS_TYPE_KTONR:
        return SearchValue::kInteger;
    case SS_TYPE_DOUBLE:
        return valueKind == SearchValue::kInteger ? SearchValue::kInteger : SearchValue::kDecimal;
    case SS_TYPE_DATETIME:
    case SS_TYPE_CDATE:
        return SearchValue::kDate;
    default:
        return SearchValue::kText;
    }
}

FilterSearchResult FindAny(const CFilterTable& table, const std::vector<Condition>& conditions)
{
    BookingList found(table);
    for (long row = 0; row < table.Rows(); ++row)
        for (const Condition& c : conditions)
            if (Holds(table, row, c)) {
                found.Add(row);
                break;
            }
    return found.Result();
}

}

FilterSearchResult StdFilterSearch(const CFilterTable& table, const CString& searchText)
{
    CString text, op;
    bool typedOperator = SplitSearchText(searchText, op, text);
    if (text.IsEmpty())
        return FilterSearchResult();
    SearchValue v = ClassifySearch(text);
    if (v.kind == SearchValue::kText)
        return typedOperator ? Refused(kTextOperatorRefused) : TextSearch(table, text);
    if (v.range && !IsRangeOperator(op))
        return Refused(kSearchRangeOperator);
    std::vector<Condition> conditions;
    const std::vector<FilterField>& fields = table.Fields();
    for (size_t f = 0; f < fields.size(); ++f) {
        SearchValue::Kind kind = ColumnKind(fields[f].type, v.kind);
        if (kind == v.kind)
            conditions.push_back({f, v.range, ToOp(op), v.value, v.lower, v.upper});
        else if (kind == SearchValue::kText && !v.range && op == "=")
            conditions.push_back({f, false, kEq, TextLiteral(v.compared), Literal(), Literal()});
    }
    return conditions.empty() ? FilterSearchResult() : FindAny(table, conditions);
}

namespace {

// A text column with "=": the booking needs a row whose value contains the text.
struct TextPair {
    size_t field;
    CString lower;
};

bool DateCell(size_t field, const CString& op, const CString& value, Condition& c, CString& refusal)
{
    CString from, to;
    if (IsRange(value, from, to)) {
        if (!IsDate(from) || !IsDate(to))
            return refusal = kSearchInvalidDate, false;
        if (!IsRangeOperator(op))
            return refusal = kSearchRangeOperator, false;
        c = {field, true, ToOp(op), Literal(), NumberLiteral(DayNumber(from)), NumberLiteral(DayNumber(to))};
        return true;
    }
    if (!IsDate(value))
        return refusal = kSearchInvalidDate, false;
    c = {field, false, ToOp(op), NumberLiteral(DayNumber(value)), Literal(), Literal()};
    return true;
}

Literal NumberBound(const CString& text)
{
    Number number;
    return ParseNumber(text, number) ? NumberLiteral(atof(number.text)) : Literal();
}

bool NumberCell(size_t field, const CString& op, const CString& value, Condition& c, CString& refusal)
{
    CString from, to;
    if (IsRange(value, from, to)) {
        if (!IsRangeOperator(op))
            return refusal = kSearchRangeOperator, false;
        c = {field, true, ToOp(op), Literal(), NumberBound(from), NumberBound(to)};
        return true;
    }
    Number number;
    CString text = value;
    text.Remove(' ');
    Literal literal = ParseNumber(value, number) ? NumberLiteral(atof(number.text)) : TextLiteral(text);
    c = {field, false, ToOp(op), literal, Literal(), Literal()};
    return true;
}

// Bookings where every condition holds in some row: first those where all hold in one row.
BookingList FindAll(const CFilterTable& table, const std::vector<Condition>& conditions)
{
    BookingList found(table);
    std::vector<BookingList> each(conditions.size(), BookingList(table));
    for (long row = 0; row < table.Rows(); ++row) {
        bool all = true;
        for (size_t i = 0; i < conditions.size(); ++i)
            if (Holds(table, row, conditions[i]))
                each[i].Add(row);
            else
                all = false;
        if (all)
            found.Add(row);
    }
    for (long index : each[0].Indices()) {
        bool everywhere = true;
        for (size_t i = 1; i < each.size() && everywhere; ++i)
            everywhere = each[i].Listed(index);
        if (everywhere)
            found.Add(table.BookingRows(index).front());
    }
    return found;
}

BookingList AllBookings(const CFilterTable& table)
{
    BookingList found(table);
    for (long row = 0; row < table.Rows(); ++row)
        if (table.HasValue(row))
            found.Add(row);
    return found;
}

bool PairsHold(const CFilterTable& table, const std::vector<long>& rows, const std::vector<TextPair>& pairs)
{
    for (const TextPair& pair : pairs) {
        bool held = false;
        for (size_t i = 0; i < rows.size() && !held; ++i)
            held = table.Value(rows[i], pair.field).lower.Find(pair.lower) >= 0;
        if (!held)
            return false;
    }
    return true;
}

}

FilterSearchResult AdvFilterSearch(const CFilterTable& table, const std::vector<FilterCellInput>& cells)
{
    std::vector<Condition> conditions;
    std::vector<TextPair> pairs;
    const std::vector<FilterField>& fields = table.Fields();
    for (size_t i = 0; i < cells.size() && i < fields.size(); ++i) {
        CString value = cells[i].value, op = cells[i].op, refusal;
        value.Trim();
        if (value.IsEmpty())
            continue;
        if (!IsOperator(op)) {
            refusal.Format(kUnknownOperator, (LPCTSTR)op);
            return Refused(refusal);
        }
        int type = fields[i].type;
        Condition c;
        if (type == SS_TYPE_STRING && op == "=") {
            pairs.push_back({i, Lowered(value)});
            continue;
        }
        bool ok = type == SS_TYPE_DATETIME || type == SS_TYPE_CDATE ? DateCell(i, op, value, c, refusal)
                  : NumericType(type) ? NumberCell(i, op, value, c, refusal)
                                      : (c = {i, false, ToOp(op), TextLiteral(value), Literal(), Literal()}, true);
        if (!ok)
            return Refused(refusal);
        conditions.push_back(c);
    }
    if (conditions.empty() && pairs.empty())
        return FilterSearchResult();
    FilterSearchResult all = (conditions.empty() ? AllBookings(table) : FindAll(table, conditions)).Result();
    FilterSearchResult result;
    result.state = FilterSearchResult::kFound;
    for (const std::vector<long>& booking : all.bookings)
        if (PairsHold(table, booking, pairs))
            result.bookings.push_back(booking);
    return result;
}
