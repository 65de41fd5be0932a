/*
 * Turns filter-bar input into condition strings. The search box's text is classified once by
 * Classify, and StdConditions then asks StdCondition for each column that has a field name,
 * keeping every non-empty result. AdvConditions sends each filter cell through CellCondition,
 * which applies the number and date checks of NumberCell and DateCell. Values reach a condition
 * only through Quoted, LikeEscaped, or the texts from ParseNumber, IntegerText, DecimalText and
 * GetValidDate. Refuse fills the ConditionRefusal and returns false, so callers can return its
 * result directly.
 */
#include "grid/filter/FilterConditions.h"
#include "grid/filter/FilterValues.h"
#include "grid/store/QorSheetTypes.h"

namespace QvFilter {

const char kTextOperatorRefused[] =
    "Vergleichsoperatoren sind f\xFCr die Textsuche nicht zugelassen.\n"
    "Wechseln Sie bitte im erweiterten Modus, um komplexe Suchanfragen zusammenzustellen.";
const char kRangeOperatorRefused[] = "Invalid operator";
const char kUnknownOperator[] = "Der Vergleichsoperator \"%s\" ist nicht bekannt.";

namespace {

// Format: the column's title, then the reason given by CellCondition.
const char kCellRefused[] = "Der Filter der Spalte \"%s\" kann nicht angewendet werden.\n%s";
// Format: the search text after SplitSearchText has taken the operator off.
const char kNoColumn[] = "Zum Suchtext \"%s\" passt keine Spalte; die Suche wurde nicht ausgef\xFChrt.";
const char kTextCell[] = "In einer Textspalte ist nur der Vergleich \"=\" ohne Bereich m\xF6glich.";
const char kNotNumber[] = "Bitte geben Sie eine Zahl oder einen Bereich [von;bis] ein.";
const char kNotInteger[] = "In dieser Spalte stehen nur ganze Zahlen.";
const char kNotDate[] = "Bitte geben Sie ein Datum (TT.MM.JJ) oder einen Bereich [TT.MM.JJ;TT.MM.JJ] ein.";
const char kRangeOperator[] = "Ein Bereich [von;bis] kann nur mit \"=\" oder \"!=\" gesucht werden.";
const char kRangeOrder[] = "Die untere Grenze des Bereichs ist gr\xF6\xDF" "er als die obere.";
const char kTooManyDigits[] = "Eine Zahl darf h\xF6" "chstens 15 Stellen haben.";
// 'text' with every apostrophe doubled.
CString Quoted(CString text)
{
    // O'Brien becomes 'O''Brien'.
    text.Replace("'", "''");
    return "'" + text + "'";
}

// The inside of a LIKE pattern whose escape character is the backslash (the condition names it
// in its ESCAPE clause): the backslash itself and the pattern's own characters get one before
// them, then apostrophes are doubled for the quoted literal.
CString LikeEscaped(CString text)
{
    // The backslash is doubled first; done later, it would also double the escapes added here.
    // 50%_a\b becomes 50\%\_a\\b.
    text.Replace("\\", "\\\\");
    text.Replace("%", "\\%");
    text.Replace("_", "\\_");
    text.Replace("[", "\\[");
    // Apostrophes come last because they belong to the quoted literal, not to the pattern.
    text.Replace("'", "''");
    return text;
}

CString Like(const CString& field, const CString& value)
{
    CString out;
    // %% writes a literal %, so the value can appear anywhere: field name and ab give name LIKE
    // '%ab%' ESCAPE '\'.
    out.Format("%s LIKE '%%%s%%' ESCAPE '\\'", (LPCTSTR)field, (LPCTSTR)LikeEscaped(value));
    return out;
}

CString Plain(const CString& field, const CString& op, const CString& value)
{
    CString out;
    // The value goes in unchanged; every caller passes either quoted text or a text from the
    // number and date parsers.
    out.Format("%s %s %s", (LPCTSTR)field, (LPCTSTR)op, (LPCTSTR)value);
    return out;
}

CString DateCondition(const CString& field, const CString& op, const CString& date)
{
    CString out;
    out.Format("%s %s DATE('%s')", (LPCTSTR)field, (LPCTSTR)op, (LPCTSTR)date);
    return out;
}

CString Between(const CString& field, const CString& op, const CString& from, const CString& to, bool dates)
{
    // Only != adds NOT: field d with != from 1 to 5 gives d NOT BETWEEN 1 AND 5.
    const char* format = dates ? "%s %sBETWEEN DATE('%s') AND DATE('%s')" : "%s %sBETWEEN %s AND %s";
    CString out;
    out.Format(format, (LPCTSTR)field, op == "!=" ? "NOT " : "", (LPCTSTR)from, (LPCTSTR)to);
    return out;
}

// dd.mm.yy as the conditions write a date: yyyy-mm-dd 00:00:00.000.
CString SqlDate(CString date)
{
    // GetValidDate rewrites the date in place, and the T between its date and time becomes a
    // space.
    GetValidDate(date);
    date.Replace('T', ' ');
    return date;
}

// What the search box holds, read once for all columns.
struct StdValue {
    // The order of the kinds matters: IsRange counts every kind from kNumberRange on as a range,
    // including the two refused kinds.
    enum Kind { kText, kNumber, kDate, kNumberRange, kDateRange, kReversedRange, kTooLongRange } kind = kText;
    CString text;   // text, number or date as the conditions write it; a range as typed
    CString asText; // what a column of texts looks for: the text as typed, whatever it looks
                    // like (a customer number "007" is no "7", "05.01.24" no date)
    CString from, to;
    // Set when any parsed number has decimals; integer columns then give no condition.
    bool decimal = false;
    bool IsRange() const { return kind >= kNumberRange; }
};

StdValue ClassifyRange(const CString& text, const CString& from, const CString& to)
{
    StdValue v;
    v.text = text;
    // A range is a date range only when both ends are dates; otherwise both ends are parsed as
    // numbers.
    if (IsDate(from) && IsDate(to)) {
        v.kind = StdValue::kDateRange;
        v.from = SqlDate(from);
        v.to = SqlDate(to);
        return v;
    }
    Number lower, upper;
    // Digits are counted before parsing, so a range that is too long gets its own refusal and
    // never becomes kReversedRange.
    if (HasTooManyDigits(from) || HasTooManyDigits(to)) {
        v.kind = StdValue::kTooLongRange;
        return v;
    }
    if (!ParseNumber(from, lower) || !ParseNumber(to, upper) || lower.value > upper.value) {
        v.kind = StdValue::kReversedRange;
        return v;
    }
    v.kind = StdValue::kNumberRange;
    // One decimal end makes both ends decimal: a range from 1 to 2,5 writes both ends with
    // DecimalText.
    v.decimal = lower.decimal || upper.decimal;
    v.from = v.decimal ? DecimalText(lower) : IntegerText(lower);
    v.to = v.decimal ? DecimalText(upper) : IntegerText(upper);
    return v;
}

StdValue ClassifySingle(const CString& text)
{
    StdValue v;
    Number number;
    // A date is tried before a number, so text that could be either is taken as a date.
    if (IsDate(text)) {
        v.kind = StdValue::kDate;
        v.text = SqlDate(text);
    } else if (ParseNumber(text, number)) {
        v.kind = StdValue::kNumber;
        v.decimal = number.decimal;
        v.text = number.text;
    } else {
        // Anything else is kept as typed and is later only quoted or LIKE-escaped.
        v.text = text;
    }
    return v;
}

StdValue Classify(const CString& text)
{
    CString from, to;
    StdValue v = IsRange(text, from, to) ? ClassifyRange(text, from, to) : ClassifySingle(text);
    v.asText = text;
    return v;
}

// The condition of one column in standard mode; empty when the column does not fit.
CString StdCondition(const ConditionColumn& col, const CString& op, const StdValue& v)
{
    switch (col.type) {
    case SS_TYPE_STRING:
        // A text column takes only = with a single value, and looks for it anywhere in the field.
        return !v.IsRange() && op == "=" ? Like(col.field, v.asText) : CString();
    case SS_TYPE_LONG:
    case SS_TYPE_KTONR:
        // A decimal value gives an integer column no condition instead of being rounded.
        if (v.decimal)
            return CString();
        // fall through: integers as for doubles
    case SS_TYPE_DOUBLE:
        if (v.kind == StdValue::kNumber)
            return Plain(col.field, op, v.text);
        // A date or plain text gives a number column no condition, so that column drops out of the
        // search.
        return v.kind == StdValue::kNumberRange ? Between(col.field, op, v.from, v.to, false) : CString();
    case SS_TYPE_CDATE:
        if (v.kind == StdValue::kDate)
            return DateCondition(col.field, op, v.text);
        return v.kind == StdValue::kDateRange ? Between(col.field, op, v.from, v.to, true) : CString();
    default:
        // Other column types compare the quoted text as typed, using the operator as given.
        return Plain(col.field, op, Quoted(v.asText));
    }
}

bool Refuse(ConditionRefusal& refusal, int cell, const CString& message)
{
    // cell is -1 for the search box; AdvConditions passes the index of the cell.
    refusal.cell = cell;
    refusal.message = message;
    return false;
}

bool NumberCell(const ConditionColumn& col, const CString& op, const CString& value, CString& out, CString& reason)
{
    // Every number type other than SS_TYPE_DOUBLE is treated as an integer.
    bool integer = col.type != SS_TYPE_DOUBLE;
    CString from, to;
    Number lower, upper, number;
    if (IsRange(value, from, to)) {
        // The comma check comes before parsing, so 1,5 in an integer column gets kNotInteger
        // instead of a parse refusal.
        if (integer && (from.Find(',') >= 0 || to.Find(',') >= 0))
            return reason = kNotInteger, false;
        if (HasTooManyDigits(from) || HasTooManyDigits(to))
            return reason = kTooManyDigits, false;
        if (!ParseNumber(from, lower) || !ParseNumber(to, upper))
            return reason = kNotNumber, false;
        if (lower.value > upper.value)
            return reason = kRangeOrder, false;
        if (!IsRangeOperator(op))
            return reason = kRangeOperator, false;
        out = integer ? Between(col.field, op, IntegerText(lower), IntegerText(upper), false)
                      : Between(col.field, op, DecimalText(lower), DecimalText(upper), false);
        return true;
    }
    // When parsing fails, too many digits is named as the reason if that is the case.
    if (!ParseNumber(value, number))
        return reason = HasTooManyDigits(value) ? kTooManyDigits : kNotNumber, false;
    if (integer && number.decimal)
        return reason = kNotInteger, false;
    out = Plain(col.field, op, integer ? IntegerText(number) : DecimalText(number));
    return true;
}

bool DateCell(const ConditionColumn& col, const CString& op, const CString& value, CString& out, CString& reason)
{
    CString from, to;
    // A range whose ends are not both dates falls through to the single-date test and is refused
    // as no date.
    if (IsRange(value, from, to) && IsDate(from) && IsDate(to)) {
        if (!IsRangeOperator(op))
            return reason = kRangeOperator, false;
        out = Between(col.field, op, SqlDate(from), SqlDate(to), true);
        return true;
    }
    if (!IsDate(value))
        return reason = kNotDate, false;
    out = DateCondition(col.field, op, SqlDate(value));
    return true;
}

// The condition of one filter cell; false with the reason when the value does not fit.
bool CellCondition(const ConditionColumn& col, const CString& op, const CString& value, CString& out,
                   CString& reason)
{
    CString from, to;
    switch (col.type) {
    case SS_TYPE_STRING:
        // The same rule as in standard mode: only = and no range.
        if (op != "=" || IsRange(value, from, to))
            return reason = kTextCell, false;
        out = Like(col.field, value);
        return true;
    case SS_TYPE_LONG:
    case SS_TYPE_KTONR:
    case SS_TYPE_DOUBLE:
        return NumberCell(col, op, value, out, reason);
    case SS_TYPE_CDATE:
        return DateCell(col, op, value, out, reason);
    default:
        // The operator has already passed IsOperator in AdvConditions; the value is quoted.
        out = Plain(col.field, op, Quoted(value));
        return true;
    }
}

}

bool StdConditions(const CString& searchText, const std::vector<ConditionColumn>& cols, CStringArray& out,
                   ConditionRefusal& refusal)
{
    // out is emptied first, so an empty search or any refusal leaves no conditions.
    out.RemoveAll();
    CString text, op;
    bool typedOperator = SplitSearchText(searchText, op, text);
    // An empty search is not refused: the result is true with no conditions.
    if (text.IsEmpty())
        return true;
    StdValue v = Classify(text);
    if (v.kind == StdValue::kText && typedOperator)
        return Refuse(refusal, -1, kTextOperatorRefused);
    if (v.IsRange() && !IsRangeOperator(op))
        return Refuse(refusal, -1, kRangeOperatorRefused);
    if (v.kind == StdValue::kTooLongRange)
        return Refuse(refusal, -1, kTooManyDigits);
    if (v.kind == StdValue::kReversedRange)
        return Refuse(refusal, -1, kRangeOrder);
    for (const ConditionColumn& col : cols) {
        // Columns without a field name never give a condition.
        if (col.field.IsEmpty())
            continue;
        CString condition = StdCondition(col, op, v);
        if (!condition.IsEmpty())
            out.Add(condition);
    }
    // When no column fits the value, for example a date in a sheet with no date column, the search
    // is refused instead of running without conditions.
    if (out.GetSize() == 0) {
        CString message;
        message.Format(kNoColumn, (LPCTSTR)text);
        return Refuse(refusal, -1, message);
    }
    return true;
}

bool AdvConditions(const std::vector<FilterCellInput>& cells, const std::vector<ConditionColumn>& cols,
                   CStringArray& out, ConditionRefusal& refusal)
{
    out.RemoveAll();
    // Cells beyond the last column, and columns beyond the last cell, are ignored.
    for (size_t i = 0; i < cells.size() && i < cols.size(); ++i) {
        CString value = cells[i].value;
        // The value is trimmed, so a cell holding only spaces is skipped like an empty one.
        value.Trim();
        if (value.IsEmpty() || cols[i].field.IsEmpty())
            continue;
        CString condition, reason, message;
        // An unknown operator is refused before the value is looked at.
        if (!IsOperator(cells[i].op))
            reason.Format(kUnknownOperator, (LPCTSTR)cells[i].op);
        else if (CellCondition(cols[i], cells[i].op, value, condition, reason)) {
            out.Add(condition);
            continue;
        }
        // Conditions from earlier cells are dropped, so either every filled cell gives a condition
        // or none do.
        out.RemoveAll();
        message.Format(kCellRefused, (LPCTSTR)cols[i].title, (LPCTSTR)reason);
        return Refuse(refusal, (int)i, message);
    }
    return true;
}

}
