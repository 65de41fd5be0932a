#pragma once
// Late-bound drivers for the spreadsheet program's automation objects that the exports use:
// members are found by name (GetIDsOfNames), so no type library is needed at build time.
// Failures arrive as COleException or COleDispatchException.
#include "foundation/word/LateDispatch.h"

namespace Excel {

// Excel's constants used by the exports.
enum {
    xlLeft = -4131, xlCenter = -4108, xlRight = -4152,
    xlSolid = 1, xlAscending = 1, xlYes = 1, xlTopToBottom = 1, xlPinYin = 1
};

class CObject : public CLateDispatch {
public:
    CObject() {}
    explicit CObject(LPDISPATCH lpDispatch) : CLateDispatch(lpDispatch) {}

    LPDISPATCH GetObject(LPCOLESTR name) { return GetObjectProperty(name); }
    // An indexed property (or method) that returns an object.
    LPDISPATCH GetObject(LPCOLESTR name, const VARIANT& first, const VARIANT& second);
    void Put(LPCOLESTR name, const VARIANT& value);
    // A method without arguments.
    void Call(LPCOLESTR name);
};

// The error variant of an omitted optional argument.
COleVariant Omitted();
// A text as a value the spreadsheet keeps as that text: with the text marker (a leading
// apostrophe, which it does not show), so that neither a leading apostrophe of the text itself
// is lost nor "=..." becomes a formula or "0049" a number; an empty text leaves the cell empty.
COleVariant TextValue(const char* text);

class Range : public CObject {
public:
    explicit Range(LPDISPATCH lpDispatch) : CObject(lpDispatch) {}
    LPDISPATCH GetEntireColumn() { return GetObject(L"EntireColumn"); }
    LPDISPATCH GetResize(long rows, long cols);
    void SetValue(const VARIANT& value) { Put(L"Value", value); }
    void SetNumberFormat(LPCTSTR format) { Put(L"NumberFormat", COleVariant(format)); }
    void SetColumnWidth(double chars) { Put(L"ColumnWidth", COleVariant(chars)); }
    void SetHorizontalAlignment(long alignment) { Put(L"HorizontalAlignment", COleVariant(alignment)); }
    void AutoFit() { Call(L"AutoFit"); }
    void Select() { Call(L"Select"); }
    // Sorts by one key cell, ascending, with a header, case-insensitive, top to bottom.
    void SortAscending(LPDISPATCH key);
    // Bold as the 2-byte integer 1, the font size, and both parts of the interior.
    void SetBold();
    void SetFontSize(long size);
    void SetInterior(long colorIndex, long pattern);
};

class Worksheet : public CObject {
public:
    Worksheet() {}
    explicit Worksheet(LPDISPATCH lpDispatch) : CObject(lpDispatch) {}
    LPDISPATCH GetRange(LPCTSTR cell);
    LPDISPATCH GetRange(LPCTSTR first, LPCTSTR last);
    LPDISPATCH GetPageSetup() { return GetObject(L"PageSetup"); }
};

class Application : public CObject {
public:
    // The new workbook's first worksheet.
    LPDISPATCH AddWorkbookSheet();
    void FreezePanes();
    void HandToUser();
};

} // namespace Excel
