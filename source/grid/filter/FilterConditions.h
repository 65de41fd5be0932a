#pragma once
// SQL-like conditions over a host's field names, made from what the user typed in the filter
// bar: the search box (one text tried on every column that fits it) or the filter cells (an
// operator and a value per column). Text values are always quoted (apostrophes doubled) and
// numbers and dates are written unquoted only in their one strict form, so no input changes the
// shape of a condition. A column of texts looks for a number as typed ("007" is no "7").
#include <vector>
#include "framework.h"
#include "qvtool_export.h"

namespace QvFilter {

struct ConditionColumn {
    CString field;    // the host's field name; empty: the column gives no condition
    int type;         // cell type of the column (SS_TYPE_*)
    CString title;    // header text, named in messages
};

struct FilterCellInput {
    CString op;
    CString value;
};

// Why no conditions came out; cell is the filter cell at fault (-1: the search box).
struct ConditionRefusal {
    int cell = -1;
    CString message;
};

// Standard mode: the search box's text. False with the refusal when the text cannot be used.
QVTOOL_API bool StdConditions(const CString& searchText, const std::vector<ConditionColumn>& cols, CStringArray& out,
                   ConditionRefusal& refusal);
// Advanced mode: cell i belongs to column i. False with the refusal at the first cell that
// cannot be turned into a condition; out is then empty.
QVTOOL_API bool AdvConditions(const std::vector<FilterCellInput>& cells, const std::vector<ConditionColumn>& cols,
                   CStringArray& out, ConditionRefusal& refusal);

// The texts of the standard mode's refusals.
extern QVTOOL_API const char kTextOperatorRefused[];
extern QVTOOL_API const char kRangeOperatorRefused[];
// A comparison operator neither search knows (format: the operator).
extern const char kUnknownOperator[];

}
