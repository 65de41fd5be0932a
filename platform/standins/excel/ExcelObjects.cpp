#include "ExcelObjects.h"
#include "StandinRecorder.h"
#include <algorithm>
#include <cstdio>

namespace {

// The highest row number Parse accepts and the last row of a whole-column area; 16384 is the
// column limit.
const long kLastRow = 1048576;

// Member ids; the format members share theirs between a range and its font and interior.
enum {
    // Ids count up from 1 without gaps, and later code indexes name tables by id - idBold and id -
    // idOrientation. The order from idOrientation to idRightFooter and from idBold to idPattern
    // must therefore match kPageSetupMembers and the part names.
    idWorkbooks = 1, idActiveWindow, idVisible, idUserControl, idQuit, idAdd, idCount, idWorksheets, idSaveAs,
    idItem, idRange, idPageSetup, idName, idEntireColumn, idResize, idValue, idColumnWidth, idAutoFit, idSelect,
    idSort, idFont, idInterior, idAddress, idFreezePanes, idOrientation, idZoom, idFitWide, idFitTall,
    idPrintTitleRows, idLeftHeader, idLeftFooter, idRightFooter, idClose,
    idNumberFormat = 100, idHorizontalAlignment, idBold, idSize, idColorIndex, idPattern
};

std::wstring Letters(long col)
{
    std::wstring text;
    // Column numbers in base 26 with digits A to Z and no zero. For example, 28 gives "B" from
    // (28-1)%26 = 1, then 1 gives "A", so the result is "AB".
    for (; col > 0; col = (col - 1) / 26)
        text.insert(text.begin(), (wchar_t)(L'A' + (col - 1) % 26));
    return text;
}

std::wstring NumberText(double value)
{
    wchar_t text[40];
    // Up to 15 significant digits, so 0.1 prints as "0.1" and 3.0 as "3".
    swprintf(text, 40, L"%.15g", value);
    return text;
}

std::wstring ValueText(const VARIANT& value);

std::wstring ArrayText(SAFEARRAY* array)
{
    UINT dims = SafeArrayGetDim(array);
    LONG lo[2] = {0, 0}, hi[2] = {0, 0};
    // Only the first two dimensions are read; a one-dimensional array leaves lo[1] and hi[1] at 0.
    for (UINT d = 0; d < dims && d < 2; ++d) {
        SafeArrayGetLBound(array, d + 1, &lo[d]);
        SafeArrayGetUBound(array, d + 1, &hi[d]);
    }
    std::wstring text = L"{";
    for (LONG r = lo[0]; r <= hi[0]; ++r) {
        // For a one-dimensional array the inner loop runs once with c = 0, which
        // SafeArrayGetElement ignores.
        for (LONG c = lo[1]; c <= (dims == 2 ? hi[1] : lo[1]); ++c) {
            LONG index[2] = {r, c};
            VARIANT element;
            VariantInit(&element);
            SafeArrayGetElement(array, index, &element);
            // Columns are separated by ";" and rows of a 2-D array by "|", while 1-D elements all
            // take ";". A 2x2 array of 1 to 4 gives "{1;2|3;4}".
            text += (c > lo[1] ? L";" : (r > lo[0] ? (dims == 2 ? L"|" : L";") : L"")) + ValueText(element);
            VariantClear(&element);
        }
    }
    return text + L"}";
}

std::wstring ValueText(const VARIANT& value)
{
    // Any array goes to ArrayText whatever its element type.
    if (value.vt & VT_ARRAY)
        return ArrayText(value.parray);
    switch (value.vt) {
    case VT_EMPTY: return L"<empty>";
    case VT_BSTR: return std::wstring(value.bstrVal ? value.bstrVal : L"", SysStringLen(value.bstrVal));
    case VT_BOOL: return value.boolVal ? L"True" : L"False";
    case VT_ERROR: return value.scode == DISP_E_PARAMNOTFOUND ? L"<omitted>" : L"<error>";
    case VT_I2: return std::to_wstring(value.iVal);
    case VT_I4: return std::to_wstring(value.lVal);
    case VT_R8: return NumberText(value.dblVal);
    case VT_DATE: {
        SYSTEMTIME time = {};
        VariantTimeToSystemTime(value.date, &time);
        wchar_t text[40];
        swprintf(text, 40, L"date:%04d-%02d-%02dT%02d:%02d:%02d", time.wYear, time.wMonth, time.wDay, time.wHour,
                 time.wMinute, time.wSecond);
        return text;
    }
    case VT_DISPATCH: {
        // A range passed as argument: its address.
        DISPPARAMS none = {NULL, NULL, 0, 0};
        VARIANT address;
        VariantInit(&address);
        // The Address id answers on this module's Range objects; any object whose Invoke fails
        // prints as "<object>".
        DISPID id = idAddress;
        if (value.pdispVal == NULL || FAILED(value.pdispVal->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none,
                                                                    &address, NULL, NULL)))
            return L"<object>";
        std::wstring text = L"Range(" + ValueText(address) + L")";
        VariantClear(&address);
        return text;
    }
    default: {
        VARIANT text;
        VariantInit(&text);
        std::wstring result = L"<?>";
        // Other types are shown through their text conversion, or as "<?>" when there is none.
        if (SUCCEEDED(VariantChangeType(&text, const_cast<VARIANT*>(&value), 0, VT_BSTR)))
            result = ValueText(text);
        VariantClear(&text);
        return result;
    }
    }
}

template <class Fn> void ForArea(ExcelWorksheetModel& sheet, const ExcelArea& area, Fn fn)
{
    // Bounds are inclusive; a whole-column area would visit kLastRow rows per column, which is why
    // ApplyToArea avoids it.
    for (long r = area.row1; r <= area.row2; ++r)
        for (long c = area.col1; c <= area.col2; ++c)
            fn(sheet.Cell(r, c), r, c);
}

void ApplyToArea(ExcelWorksheetModel& sheet, const ExcelArea& area, DISPID id, const VARIANT& value)
{
    // A whole-column area stores the format on the column entries of sheet.columns instead of on
    // every cell.
    if (area.entireColumns) {
        for (long c = area.col1; c <= area.col2; ++c)
            ExcelApplyFormat(sheet.columns[c].style, id, value);
        return;
    }
    ForArea(sheet, area, [&](ExcelCell& cell, long, long) { ExcelApplyFormat(cell.style, id, value); });
}

ExcelArea Bounding(const ExcelArea& a, const ExcelArea& b)
{
    ExcelArea area;
    area.row1 = std::min(a.row1, b.row1);
    area.col1 = std::min(a.col1, b.col1);
    area.row2 = std::max(a.row2, b.row2);
    area.col2 = std::max(a.col2, b.col2);
    // For example, A1 and C3 give A1:C3; the result is whole columns only when both parts are.
    area.entireColumns = a.entireColumns && b.entireColumns;
    return area;
}

// A range argument: an address text or a range object (its address).
ExcelArea AreaArg(const VARIANT& arg)
{
    std::wstring text = ValueText(arg);
    // A range object prints as "Range(<address>)", so dropping the 6 leading and 1 trailing
    // characters leaves the address: "Range(B2:C4)" becomes "B2:C4".
    if (arg.vt == VT_DISPATCH && text.size() > 7)
        text = text.substr(6, text.size() - 7);
    return ExcelArea::Parse(text);
}

} // namespace

std::wstring ExcelArea::Address() const
{
    // Whole columns print as letters only, like "B:D".
    if (entireColumns)
        return Letters(col1) + L":" + Letters(col2);
    std::wstring first = Letters(col1) + std::to_wstring(row1);
    // A single cell prints as "B2", a larger area as "B2:C4".
    return row1 == row2 && col1 == col2 ? first : first + L":" + Letters(col2) + std::to_wstring(row2);
}

ExcelArea ExcelArea::Parse(const std::wstring& text)
{
    auto cell = [&](const std::wstring& part, long& row, long& col) {
        size_t i = 0;
        col = 0;
        row = 0;
        // "$" markers are skipped before the letters and before the digits, so "$B$2" parses as
        // B2.
        for (; i < part.size() && part[i] == L'$'; ++i) {}
        for (; i < part.size() && iswalpha(part[i]); ++i)
            col = col * 26 + (towupper(part[i]) - L'A' + 1);
        for (; i < part.size() && part[i] == L'$'; ++i) {}
        for (; i < part.size() && iswdigit(part[i]); ++i)
            row = row * 10 + (part[i] - L'0');
        // Leftover characters, an empty part, a column beyond 16384 or a row beyond kLastRow make
        // an "Invalid range:" fault with the whole text.
        if (i != part.size() || (row == 0 && col == 0) || col > 16384 || row > kLastRow)
            throw StandinFault{L"Invalid range: " + text};
    };
    size_t colon = text.find(L':');
    ExcelArea area;
    cell(text.substr(0, colon), area.row1, area.col1);
    if (colon == std::wstring::npos) {
        area.row2 = area.row1;
        area.col2 = area.col1;
    } else {
        cell(text.substr(colon + 1), area.row2, area.col2);
    }
    // A part without row digits, such as "B:D", gives rows 1 to kLastRow and marks the area as
    // whole columns.
    if (area.row1 == 0 || area.row2 == 0) {  // whole columns
        area.entireColumns = true;
        area.row1 = 1;
        area.row2 = kLastRow;
    }
    // A part without letters, such as "3:5", spans columns 1 to 16384 but is not marked whole.
    if (area.col1 == 0 || area.col2 == 0) {  // whole rows
        area.col1 = 1;
        area.col2 = 16384;
    }
    return area;
}

bool ExcelApplyFormat(ExcelStyle& style, DISPID id, const VARIANT& value)
{
    VARIANT number;
    VariantInit(&number);
    // The numeric form is computed once for the numeric members; a value that is not a number
    // counts as 0.
    double figure = SUCCEEDED(VariantChangeType(&number, const_cast<VARIANT*>(&value), 0, VT_R8)) ? number.dblVal : 0;
    switch (id) {
    case idNumberFormat:
        // The number format is kept as text; "@" is what TextFormat treats as a text format.
        style.numberFormat = ValueText(value);
        style.hasNumberFormat = true;
        return true;
    case idHorizontalAlignment: style.horizontal = (long)figure; return true;
    case idBold: style.bold = figure != 0; return true;
    case idSize: style.fontSize = figure; return true;
    case idColorIndex: style.colorIndex = (long)figure; return true;
    case idPattern: style.pattern = (long)figure; return true;
    // Ids that are not format members change nothing and return false.
    default: return false;
    }
}

// ---- ExcelObject ------------------------------------------------------------------------

void ExcelObject::RecordPut(const wchar_t* member, const DISPPARAMS& params)
{
    // Record lines are the object's path, the member and "=value", as in "Range(A1).Value=5".
    std::wstring line = m_path + L"." + member;
    // Every argument but the last is an index, printed as "(i, j)". The last in this order is
    // rgvarg[0], which holds the new value of a put.
    for (UINT i = 0; i + 1 < params.cArgs; ++i)  // indexed properties
        line += (i ? L", " : L"(") + ValueText(Arg(params, i)) + (i + 2 == params.cArgs ? L")" : L"");
    RecordCall(line + L"=" + ValueText(Arg(params, params.cArgs - 1)));
}

void ExcelObject::RecordMethod(const wchar_t* member, const DISPPARAMS& params)
{
    std::wstring line = m_path + L"." + member + L"(";
    for (UINT i = 0; i < params.cArgs; ++i)
        line += (i ? L", " : L"") + ValueText(Arg(params, i));
    RecordCall(line + L")");
}

VARIANT ExcelObject::Arg(const DISPPARAMS& params, UINT index)
{
    if (index >= params.cArgs)
        Fail(L"Argument not optional.");
    VARIANT arg = params.rgvarg[params.cArgs - 1 - index];
    // One level of a by-reference VARIANT is unwrapped; other by-reference types stay as passed.
    if (arg.vt == (VT_VARIANT | VT_BYREF))
        arg = *arg.pvarVal;
    return arg;
}

long ExcelObject::LongArg(const DISPPARAMS& params, UINT index)
{
    // The cast truncates toward zero, so 2.9 gives 2 and -2.9 gives -2.
    return (long)DoubleArg(params, index);
}

double ExcelObject::DoubleArg(const DISPPARAMS& params, UINT index)
{
    VARIANT arg = Arg(params, index), number;
    VariantInit(&number);
    if (FAILED(VariantChangeType(&number, &arg, 0, VT_R8)))
        Fail(L"Type mismatch.");
    return number.dblVal;
}

void ExcelObject::ReturnLong(VARIANT* result, long value)
{
    if (result == NULL)
        return;
    result->vt = VT_I4;
    result->lVal = value;
}

// ---- Application ------------------------------------------------------------------------

namespace {
const StandinDispatch::Member kApplicationMembers[] = {
    {L"Workbooks", idWorkbooks}, {L"ActiveWindow", idActiveWindow}, {L"Visible", idVisible},
    {L"UserControl", idUserControl}, {L"Quit", idQuit}};
}

// Each Application creates its own state, so workbooks are never shared between applications.
ExcelApplication::ExcelApplication()
    : ExcelObject(kApplicationMembers, sizeof(kApplicationMembers) / sizeof(kApplicationMembers[0]), L"Application"),
      m_state(std::make_shared<ExcelAppState>())
{
    RecordCall(L"Application.Create");
}

void ExcelApplication::Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result)
{
    switch (id) {
    // Each access makes a new object sharing m_state; two reads of Workbooks give different
    // objects over the same workbooks.
    case idWorkbooks: ReturnDispatch(result, new ExcelWorkbooks(m_state)); return;
    case idActiveWindow: ReturnDispatch(result, new ExcelWindow(m_state)); return;
    case idVisible:
    case idUserControl:
        if (IsPut(flags)) {
            RecordPut(id == idVisible ? L"Visible" : L"UserControl", params);
            (id == idVisible ? m_state->visible : m_state->userControl) = DoubleArg(params, 0) != 0;
        } else if (result) {
            result->vt = VT_BOOL;
            result->boolVal = (id == idVisible ? m_state->visible : m_state->userControl) ? VARIANT_TRUE : VARIANT_FALSE;
        }
        return;
    // Quit is only recorded; the state and workbooks stay.
    case idQuit: RecordMethod(L"Quit", params); return;
    }
}

// The workbook is left open for the user; the stand-in writes it where EXCEL_STANDIN_WORKBOOK
// says when the caller lets go of the application.
void ExcelApplication::OnFinalRelease()
{
    RecordCall(L"Application.Release");
    wchar_t path[MAX_PATH];
    DWORD length = GetEnvironmentVariableW(L"EXCEL_STANDIN_WORKBOOK", path, MAX_PATH);
    // Only the last workbook added is saved, and nothing is saved when there is no workbook or the
    // path variable is unset or too long.
    if (length > 0 && length < MAX_PATH && !m_state->workbooks.empty())
        m_state->workbooks.back()->Save(path);
}

// ---- Workbooks, Workbook, Worksheets, Worksheet -------------------------------------------

namespace {
const StandinDispatch::Member kWorkbooksMembers[] = {{L"Add", idAdd}, {L"Count", idCount}};
const StandinDispatch::Member kWorkbookMembers[] = {{L"Worksheets", idWorksheets}, {L"SaveAs", idSaveAs},
                                                   {L"Close", idClose}};
const StandinDispatch::Member kWorksheetsMembers[] = {{L"Item", idItem}, {L"Count", idCount}};
const StandinDispatch::Member kWorksheetMembers[] = {{L"Range", idRange}, {L"PageSetup", idPageSetup},
                                                    {L"Name", idName}};
}

ExcelWorkbooks::ExcelWorkbooks(const ExcelAppStatePtr& state)
    : ExcelObject(kWorkbooksMembers, sizeof(kWorkbooksMembers) / sizeof(kWorkbooksMembers[0]), L"Workbooks"),
      m_state(state)
{
}

void ExcelWorkbooks::Call(DISPID id, WORD, const DISPPARAMS& params, VARIANT* result)
{
    // Every id other than Count is handled as Add.
    if (id == idCount) {
        ReturnLong(result, (long)m_state->workbooks.size());
        return;
    }
    RecordMethod(L"Add", params);
    // A template argument is recorded and then refused.
    if (HasArg(params, 0))
        Fail(L"Templates are not supported.");
    m_state->workbooks.push_back(std::make_shared<ExcelWorkbookModel>());
    // The new workbook's first sheet becomes the active sheet that ActiveWindow.FreezePanes works
    // on.
    m_state->activeSheet = m_state->workbooks.back()->sheets[0];
    ReturnDispatch(result, new ExcelWorkbook(m_state, m_state->workbooks.back()));
}

ExcelWorkbook::ExcelWorkbook(const ExcelAppStatePtr& state, const std::shared_ptr<ExcelWorkbookModel>& book)
    : ExcelObject(kWorkbookMembers, sizeof(kWorkbookMembers) / sizeof(kWorkbookMembers[0]), L"Workbook"),
      m_state(state), m_book(book)
{
}

void ExcelWorkbook::Call(DISPID id, WORD, const DISPPARAMS& params, VARIANT* result)
{
    switch (id) {
    case idWorksheets: ReturnDispatch(result, new ExcelWorksheets(m_state, m_book)); return;
    case idSaveAs:
        RecordMethod(L"SaveAs", params);
        // A missing or non-text path fails in TextArg; a failed save becomes a fault after the
        // call is recorded.
        if (!m_book->Save(TextArg(params, 0)))
            Fail(L"The workbook cannot be saved.");
        return;
    case idClose: RecordMethod(L"Close", params); return;
    }
}

ExcelWorksheets::ExcelWorksheets(const ExcelAppStatePtr& state, const std::shared_ptr<ExcelWorkbookModel>& book)
    : ExcelObject(kWorksheetsMembers, sizeof(kWorksheetsMembers) / sizeof(kWorksheetsMembers[0]), L"Worksheets"),
      m_state(state), m_book(book)
{
}

void ExcelWorksheets::Call(DISPID id, WORD, const DISPPARAMS& params, VARIANT* result)
{
    if (id == idCount) {
        ReturnLong(result, (long)m_book->sheets.size());
        return;
    }
    // A text index is looked up by sheet name first.
    VARIANT index = Arg(params, 0);
    for (const auto& sheet : m_book->sheets)
        if (index.vt == VT_BSTR && ValueText(index) == sheet->name)
            return ReturnDispatch(result, new ExcelWorksheet(m_state, sheet));
    // A text index with no matching name gives 0 and so "Subscript out of range". Numbers are
    // 1-based, so Item(2) is sheets[1].
    long number = index.vt == VT_BSTR ? 0 : LongArg(params, 0);
    if (number < 1 || number > (long)m_book->sheets.size())
        Fail(L"Subscript out of range.");
    ReturnDispatch(result, new ExcelWorksheet(m_state, m_book->sheets[number - 1]));
}

ExcelWorksheet::ExcelWorksheet(const ExcelAppStatePtr& state, const ExcelSheetPtr& sheet)
    : ExcelObject(kWorksheetMembers, sizeof(kWorksheetMembers) / sizeof(kWorksheetMembers[0]), L"Worksheet"),
      m_state(state), m_sheet(sheet)
{
}

void ExcelWorksheet::Call(DISPID id, WORD, const DISPPARAMS& params, VARIANT* result)
{
    switch (id) {
    case idRange: {
        // Range takes an address or a range object; with a second argument the area is the
        // rectangle around both.
        ExcelArea area = AreaArg(Arg(params, 0));
        if (HasArg(params, 1))
            area = Bounding(area, AreaArg(Arg(params, 1)));
        ReturnDispatch(result, new ExcelRange(m_state, m_sheet, area));
        return;
    }
    case idPageSetup: ReturnDispatch(result, new ExcelPageSetupObject(m_sheet)); return;
    case idName: ReturnText(result, m_sheet->name); return;
    }
}

// ---- Range ------------------------------------------------------------------------------

namespace {
const StandinDispatch::Member kRangeMembers[] = {
    {L"EntireColumn", idEntireColumn}, {L"Resize", idResize}, {L"Value", idValue},
    {L"NumberFormat", idNumberFormat}, {L"ColumnWidth", idColumnWidth},
    {L"HorizontalAlignment", idHorizontalAlignment}, {L"AutoFit", idAutoFit}, {L"Select", idSelect},
    {L"Sort", idSort}, {L"Font", idFont}, {L"Interior", idInterior}, {L"Address", idAddress}};
const StandinDispatch::Member kPartMembers[] = {{L"Bold", idBold}, {L"Size", idSize},
                                               {L"ColorIndex", idColorIndex}, {L"Pattern", idPattern}};
}

// The path, such as "Range(B2:C4)", prefixes this range's record lines.
ExcelRange::ExcelRange(const ExcelAppStatePtr& state, const ExcelSheetPtr& sheet, const ExcelArea& area)
    : ExcelObject(kRangeMembers, sizeof(kRangeMembers) / sizeof(kRangeMembers[0]), L"Range(" + area.Address() + L")"),
      m_state(state), m_sheet(sheet), m_area(area)
{
}

void ExcelRange::Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result)
{
    switch (id) {
    case idEntireColumn: {
        // Keeps the columns and spans all rows, so B2:C4 becomes B:C.
        ExcelArea columns = m_area;
        columns.entireColumns = true;
        columns.row1 = 1;
        columns.row2 = kLastRow;
        ReturnDispatch(result, new ExcelRange(m_state, m_sheet, columns));
        return;
    }
    case idResize: {
        ExcelArea resized = m_area;
        // Omitted sizes keep the current extent. For example, B2 resized with 3 and 2 gives row2 =
        // 2+3-1 = 4 and col2 = 2+2-1 = 3, which is B2:C4.
        if (HasArg(params, 0))
            resized.row2 = m_area.row1 + LongArg(params, 0) - 1;
        if (HasArg(params, 1))
            resized.col2 = m_area.col1 + LongArg(params, 1) - 1;
        // A size below 1 leaves the end before the start and fails.
        if (resized.row2 < resized.row1 || resized.col2 < resized.col1)
            Fail(L"Invalid size.");
        ReturnDispatch(result, new ExcelRange(m_state, m_sheet, resized));
        return;
    }
    case idAddress: ReturnText(result, m_area.Address()); return;
    case idFont: ReturnDispatch(result, new ExcelRangePart(m_sheet, m_area, L"Font")); return;
    case idInterior: ReturnDispatch(result, new ExcelRangePart(m_sheet, m_area, L"Interior")); return;
    case idAutoFit: RecordMethod(L"AutoFit", params); AutoFit(); return;
    case idSelect:
        RecordMethod(L"Select", params);
        // Select makes this sheet active and stores the area's top-left cell, which FreezePanes
        // later uses.
        m_state->activeSheet = m_sheet;
        m_sheet->selectRow = m_area.row1;
        m_sheet->selectCol = m_area.col1;
        return;
    case idSort: RecordMethod(L"Sort", params); Sort(params); return;
    }
    // The members left are Value, NumberFormat, ColumnWidth and HorizontalAlignment, and only
    // writing them is supported.
    if (!IsPut(flags))
        Fail(L"Reading this property is not supported.");
    const wchar_t* names[] = {L"Value", L"NumberFormat", L"ColumnWidth", L"HorizontalAlignment"};
    DISPID ids[] = {idValue, idNumberFormat, idColumnWidth, idHorizontalAlignment};
    RecordPut(names[std::find(ids, ids + 4, id) - ids], params);
    // The value of a put is the last argument in positional order.
    VARIANT value = Arg(params, params.cArgs - 1);
    if (id == idValue)
        PutValue(value);
    else if (id == idColumnWidth)
        for (long c = m_area.col1; c <= m_area.col2; ++c)
            m_sheet->columns[c].width = DoubleArg(params, 0);
    else
        ApplyToArea(*m_sheet, m_area, id, value);
}

// Excel keeps a value as text in a cell formatted as text, by itself or by its column.
bool ExcelRange::TextFormat(const ExcelCell& cell, long col) const
{
    auto column = m_sheet->columns.find(col);
    // When the column has its own style, it is merged with the cell's style before the "@" check.
    ExcelStyle style = column != m_sheet->columns.end() ? column->second.style.Merged(cell.style) : cell.style;
    return style.hasNumberFormat && style.numberFormat == L"@";
}

void ExcelRange::PutValue(const VARIANT& value)
{
    // Whole-column areas are refused, so a value never fills kLastRow rows.
    if (m_area.entireColumns)
        Fail(L"Values for whole columns are not supported.");
    if (!(value.vt & VT_ARRAY)) {
        ForArea(*m_sheet, m_area,
                [&](ExcelCell& cell, long, long c) { ExcelStoreValue(cell, value, TextFormat(cell, c)); });
        return;
    }
    SAFEARRAY* array = value.parray;
    UINT dims = SafeArrayGetDim(array);
    LONG lo[2] = {0, 0}, hi[2] = {0, 0};
    for (UINT d = 0; d < dims && d < 2; ++d) {
        SafeArrayGetLBound(array, d + 1, &lo[d]);
        SafeArrayGetUBound(array, d + 1, &hi[d]);
    }
    // A 2-D array lines up with the area from its lower bounds. For example, with area B2:C3 and
    // bounds starting at 1, cell C3 takes element {2,2}.
    ForArea(*m_sheet, m_area, [&](ExcelCell& cell, long r, long c) {
        // A one-dimensional array is one row; places beyond the array get #N/A in Excel,
        // here they stay empty.
        LONG index[2] = {dims == 2 ? lo[0] + (r - m_area.row1) : lo[0] + (c - m_area.col1),
                         dims == 2 ? lo[1] + (c - m_area.col1) : 0};
        // A one-dimensional array fills only the first row of the area, across its columns.
        if (dims == 1 && r != m_area.row1)
            return;
        // Cells past the array's upper bounds are left as they were.
        if (index[0] > hi[0] || (dims == 2 && index[1] > hi[1]))
            return;
        VARIANT element;
        VariantInit(&element);
        if (SUCCEEDED(SafeArrayGetElement(array, index, &element)))
            ExcelStoreValue(cell, element, TextFormat(cell, c));
        VariantClear(&element);
    });
}

void ExcelRange::AutoFit()
{
    for (long c = m_area.col1; c <= m_area.col2; ++c) {
        size_t widest = 0;
        // All cells of the sheet are scanned for each column. Text counts its length, and any
        // other kind of value counts as 10.
        for (const auto& entry : m_sheet->cells)
            if (entry.first.second == c && entry.first.first >= m_area.row1 && entry.first.first <= m_area.row2)
                widest = std::max(widest, entry.second.kind == ExcelCell::Text ? entry.second.text.size() : 10);
        m_sheet->columns[c].autoFit = true;
        // A column whose widest text is "Total" (5) gets width 6, and a column with no cells gets
        // 1.
        m_sheet->columns[c].width = (double)widest + 1;
    }
}

// Sort(Key1, Order1, ...): sorts the range's columns from the key cell's row down by the key's
// column.
void ExcelRange::Sort(const DISPPARAMS& params)
{
    ExcelArea key = AreaArg(Arg(params, 0));
    // An omitted order or 1 sorts ascending; any other number sorts descending.
    bool ascending = !HasArg(params, 1) || LongArg(params, 1) == 1;
    m_sheet->SortRows(key.row1, key.col1, ascending, m_area.col1, m_area.col2);
}

ExcelRangePart::ExcelRangePart(const ExcelSheetPtr& sheet, const ExcelArea& area, const wchar_t* part)
    : ExcelObject(kPartMembers, sizeof(kPartMembers) / sizeof(kPartMembers[0]),
                  L"Range(" + area.Address() + L")." + part),
      m_sheet(sheet), m_area(area)
{
}

void ExcelRangePart::Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT*)
{
    if (!IsPut(flags))
        Fail(L"Reading this property is not supported.");
    const wchar_t* names[] = {L"Bold", L"Size", L"ColorIndex", L"Pattern"};
    // The name index relies on Bold, Size, ColorIndex and Pattern having consecutive ids.
    RecordPut(names[id - idBold], params);
    ApplyToArea(*m_sheet, m_area, id, Arg(params, 0));
}

// ---- Window, PageSetup ------------------------------------------------------------------

namespace {
const StandinDispatch::Member kWindowMembers[] = {{L"FreezePanes", idFreezePanes}};
const StandinDispatch::Member kPageSetupMembers[] = {
    {L"Orientation", idOrientation}, {L"Zoom", idZoom}, {L"FitToPagesWide", idFitWide},
    {L"FitToPagesTall", idFitTall}, {L"PrintTitleRows", idPrintTitleRows}, {L"LeftHeader", idLeftHeader},
    {L"LeftFooter", idLeftFooter}, {L"RightFooter", idRightFooter}};
}

ExcelWindow::ExcelWindow(const ExcelAppStatePtr& state)
    : ExcelObject(kWindowMembers, 1, L"ActiveWindow"), m_state(state)
{
}

void ExcelWindow::Call(DISPID, WORD flags, const DISPPARAMS& params, VARIANT*)
{
    if (!IsPut(flags))
        Fail(L"Reading this property is not supported.");
    RecordPut(L"FreezePanes", params);
    ExcelWorksheetModel* sheet = m_state->activeSheet.get();
    if (sheet == NULL)
        Fail(L"No active worksheet.");
    bool freeze = DoubleArg(params, 0) != 0;
    // Freezing happens at the active sheet's selected cell, so after Range("A2").Select, True
    // gives freezeRow 2 and freezeCol 1; False clears both to 0.
    sheet->freezeRow = freeze ? sheet->selectRow : 0;
    sheet->freezeCol = freeze ? sheet->selectCol : 0;
}

ExcelPageSetupObject::ExcelPageSetupObject(const ExcelSheetPtr& sheet)
    : ExcelObject(kPageSetupMembers, sizeof(kPageSetupMembers) / sizeof(kPageSetupMembers[0]), L"PageSetup"),
      m_sheet(sheet)
{
}

void ExcelPageSetupObject::Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT*)
{
    if (!IsPut(flags))
        Fail(L"Reading this property is not supported.");
    // Indexing by id - idOrientation works because the table lists the members in the enum's
    // order.
    RecordPut(kPageSetupMembers[id - idOrientation].name, params);
    ExcelPageSetup& page = m_sheet->pageSetup;
    VARIANT value = Arg(params, 0);
    switch (id) {
    case idOrientation: page.orientation = LongArg(params, 0); break;
    // Only Zoom = False turns on fit to page; a zoom number turns it off.
    case idZoom: page.fitToPage = value.vt == VT_BOOL && !value.boolVal; break;
    case idFitWide: page.fitWide = LongArg(params, 0); break;
    // FitToPagesTall = False gives 0; a number is taken as the page count.
    case idFitTall: page.fitTall = value.vt == VT_BOOL ? 0 : LongArg(params, 0); break;
    case idPrintTitleRows: page.printTitleRows = ValueText(value); break;
    case idLeftHeader: page.leftHeader = ValueText(value); break;
    case idLeftFooter: page.leftFooter = ValueText(value); break;
    case idRightFooter: page.rightFooter = ValueText(value); break;
    }
}
