#pragma once
// The records shared by the configurable sheet and its dialogs: the host's column definitions,
// the two conditions of the simple search and one criterion of the criteria search.
#include "foundation/dates/cdate.h"
#include "qvtool_export.h"

// Value types of a column definition.
enum {
    VS_TYPE_TEXT = 1, VS_TYPE_LONG = 2, VS_TYPE_NUMBER = 3, VS_TYPE_AMOUNT = 4, VS_TYPE_DATE = 5,
    VS_TYPE_TEXT2 = 6, VS_TYPE_KTONR = 7, VS_TYPE_BITMAP = 8, VS_TYPE_CHECK = 9
};

// Flags of a column definition.
enum {
    VS_FLAG_ALWAYS = 0x01,      // always shown; the chooser cannot remove it
    VS_FLAG_NOSORT = 0x02,
    VS_FLAG_ZERO_EMPTY = 0x04,  // a zero value is shown empty
    VS_FLAG_SUM = 0x08,         // totalled in the sum bar
    VS_FLAG_FIXED = 0x10,       // fixed position in the chooser
    VS_FLAG_RJ_SORT = 0x20,     // text sorted right-justified
    VS_FLAG_NOFIND = 0x40,      // not offered in the criteria search
    VS_FLAG_TECHNICAL = 0x80    // not offered by the chooser, kept at the end of the list
};

// Values GetVar delivers for "no value": the sheet shows and exports such a cell empty.
const long VS_NO_LONG = 1246576928;   // 0x4A4D4120
const double VS_NO_DOUBLE = -9.123e19;

// One column definition of the host's table; the host keeps the table alive.
struct VARSHEET_COLDEF {
    long lNameId;   // string id of the name the dialogs offer
    long lTitleId;  // string id of the column title (low word); -1: title from GetVar without record
    long lParam;    // capacity, decimals, date format or push-button id
    long lWidth;    // default width in characters (low word)
    long lVarCol;   // nonzero: the column stretches
    long lType;     // VS_TYPE_*
    long lAlign;    // alignment of the data cells (low word): 1 left, 2 centre, 3 right
    long lFlags;    // VS_FLAG_*
};

// Search operators of both searches.
enum {
    VS_OP_EQUAL = 0, VS_OP_LESS = 1, VS_OP_LESS_EQUAL = 2, VS_OP_GREATER = 3,
    VS_OP_GREATER_EQUAL = 4, VS_OP_NOT_EQUAL = 5, VS_OP_CONTAINS = 6
};

// One condition of the simple search; a kind of 0 means not set.
struct QVTOOL_API SuchDef {
    long lCol;
    long lKind;     // 1 text contains, 2 whole number, 3/4 number, 5 date, 6 check mark, 7 account number
    long lOp;       // VS_OP_EQUAL .. VS_OP_NOT_EQUAL
    long lValue;
    double dValue;
    CString strText;
    QV_DATE date;
    long lMark;     // kind 6: nonzero = the cell must show "X"

    SuchDef() { Clear(); }
    void Clear();
};

// The simple search: two conditions, their link and the direction.
struct QVTOOL_API CVSSSuchen {
    SuchDef such[2];
    long lLink;       // 0 both must hold, nonzero either suffices
    long lDirection;  // 0 forward, 1 backward

    CVSSSuchen() : lLink(0), lDirection(0) {}
    void Clear();
};

// One criterion of the criteria search.
class QVTOOL_API CCritDef {
public:
    CCritDef();

    long lCol;
    long lKind;     // 2 to 5 and 7 compare values, every other kind compares text
    long lOp;       // VS_OP_*
    long lValue;
    double dValue;
    CString strText;
    CDate date;     // today by default
    long lReserved; // not used in matching
    long lLink;     // link to the next criterion: 1 "UND", 2 "ODER"
};
