#pragma once
// The records and codes of the grid's cell interface: column and row records, cell formats,
// cell records, label items, cell types and the callback types of sorting and paging.
#include "framework.h"
#include "qvtool_export.h"

class CQorSheet;

// Comparison of two cell texts of a column (negative, zero or positive).
typedef int (*SS_SORTPROC)(CQorSheet* pSheet, long lCol, CString strA, CString strB);
// Fills the rows firstRow..lastRow (absolute numbers); returns the last row it filled.
typedef long (*SS_FILLPROC)(CQorSheet* pSheet, long lFirstRow, long lLastRow);

// An entry of the host's column map (vSetColMap): the database field shown in a column. The
// grid keeps the caller's pointer; vSetColIndex names the entry of each column.
struct QORSHEET_COLMAP {
    const char* pszFieldName;
};

// The filter bar's mode.
enum FilterMode { FILTER_STANDARD = 0, FILTER_ADVANCED = 1 };

// Cell types (QGS_CELLFORMAT::iType).
enum {
    SS_TYPE_STRING = 1,
    SS_TYPE_LONG = 2,
    SS_TYPE_DOUBLE = 3,
    SS_TYPE_DATETIME = 4,
    SS_TYPE_CDATE = 5,
    SS_TYPE_KTONR = 6,
    SS_TYPE_LIST = 7,
    SS_TYPE_CHECK = 8,
    SS_TYPE_TIME = 9
};

// Alignment (QGS_CELLFORMAT::iAlign): the low four bits, plus the word-wrap bit.
enum { SS_ALIGN_LEFT = 1, SS_ALIGN_CENTER = 2, SS_ALIGN_RIGHT = 3, SS_ALIGN_MULTILINE = 0x10 };

// Block wildcards for a column or row argument.
enum { SS_ALL = -1, SS_ALLDATA = -2 };

// One record layout for columns and rows.
struct QGS_COLROWDATA {
    long lTenths;            // width in tenths of a character / height in tenths of a line; -1: pixels
    long lPixels;            // size in pixels; -1: tenths
    long lBegin;             // computed: pixel offset from the table origin
    long lScreenBegin;       // computed: pixel offset of the record's screen position
    LONG_PTR lUserData;      // the caller's value (wide enough for a pointer)
    short bSelected;         // selection mark (column or row selection mode)
    short bHidden;           // hidden: size 0
    short bRightJustifySort; // columns: texts compared right-justified when sorting
    short bDeactivated;      // rows: inactive zebra colours
    short iGroupState;       // rows: 0 none, 1 group head, 2 group member
    long lAutoHeight;        // rows: 0 fixed, else base pixel height of a growing row
    SS_SORTPROC pfnSort;     // columns: comparison callback, null when none
    short iSumType;          // columns: what the sums footer shows under it (SumType); moves with the column
};

// A cell format; -1 in a field given to vSetFormat leaves that part unchanged.
struct QGS_CELLFORMAT {
    HFONT hFont;
    COLORREF crText;
    COLORREF crBack;
    short iAlign;
    short iType;
    short iFormat;           // capacity, decimals, date format code or label-list id
};

// The 8-byte value of a cell, by type.
union QGS_VALUE {
    long lValue;             // long, account number, list value, string slot offset
    double dValue;
    short iValue;            // check cells
    __int64 tValue;          // date-time: CTime seconds
    DWORD dwValue;           // QV_DATE, QV_TIME
    BYTE abValue[8];
};

// The record of one cell.
struct QGS_CELLDATA {
    QGS_CELLFORMAT format;
    short bEditable;
    short bMissing;
    short iCycleList;        // label list of a cycle cell; 0: no cycle cell
    HFONT hCycleFont;
    short iCycleWidth;       // tenths of a character
    long lCycleValue;
    unsigned short wButtonId; // push-button command id; 0 none; negated (16 bits) when disabled
    HBITMAP hBitmap;
    short iHorzPlace;        // 1 left, 2 centred, 3 right
    short iVertPlace;        // 1 top, 2 centred, 3 bottom
    short bHideBitmapIfMissing;
    short iButtonStyle;
    short bOwnerDraw;
    short iBoxInX;
    short iBoxInY;
    short bAllowNegative;
    QGS_VALUE value;
};

// A label of a label list (list and cycle cells).
struct QGS_LABEL {
    CString strText;
    long lValue;
    HBITMAP hBitmapEdit;
    HBITMAP hBitmapView;
    int bActive;
};

// Footer sum kinds.
enum SumType { SUM_NONE = 0, SUM_SUM = 1, SUM_COUNT = 2, SUM_AVERAGE = 3 };

// The record passed by pointer with the cell notices (valid only during the call): column,
// row and then the mouse position and key flags, or with WM_SS_CELLCHANGE the number of
// columns, the number of rows and 0 (the key flags for a change by a mouse click).
struct SS_CELLNOTIFY {
    long lCol;
    long lRow;
    long lX;
    long lY;
    long lKeys;
};
