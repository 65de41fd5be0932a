#pragma once
// The stand-in's automation objects: application, workbook collection, workbook, worksheet
// collection, worksheet, range with its font and interior, window and page set-up. Every call
// that changes something is recorded as "<object>.<member>=<value>" or "<object>.<Method>(...)".
#include "StandinDispatch.h"
#include "ExcelWorkbookModel.h"
#include <memory>
#include <vector>

struct ExcelAppState {
    std::vector<std::shared_ptr<ExcelWorkbookModel>> workbooks;
    std::shared_ptr<ExcelWorksheetModel> activeSheet;
    bool visible = false;
    bool userControl = false;
};
typedef std::shared_ptr<ExcelAppState> ExcelAppStatePtr;
typedef std::shared_ptr<ExcelWorksheetModel> ExcelSheetPtr;

// A block of cells (rows and columns from 1); whole columns reach down to the last row.
struct ExcelArea {
    long row1 = 1, col1 = 1, row2 = 1, col2 = 1;
    bool entireColumns = false;
    std::wstring Address() const;
    // "A1", "B2:D7", "A:C", "$1:$2"; throws StandinError for anything else.
    static ExcelArea Parse(const std::wstring& text);
};

// An object that records its changes under a path such as "Range(A1:C1).Font".
class ExcelObject : public StandinDispatch {
public:
    ExcelObject(const Member* members, size_t count, const std::wstring& path)
        : StandinDispatch(members, count), m_path(path) {}

protected:
    void RecordPut(const wchar_t* member, const DISPPARAMS& params);
    void RecordMethod(const wchar_t* member, const DISPPARAMS& params);
    static VARIANT Arg(const DISPPARAMS& params, UINT index);
    static long LongArg(const DISPPARAMS& params, UINT index);
    static double DoubleArg(const DISPPARAMS& params, UINT index);
    static void ReturnLong(VARIANT* result, long value);
    const std::wstring m_path;
};

class ExcelApplication : public ExcelObject {
public:
    ExcelApplication();

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;
    void OnFinalRelease() override;

private:
    ExcelAppStatePtr m_state;
};

class ExcelWorkbooks : public ExcelObject {
public:
    explicit ExcelWorkbooks(const ExcelAppStatePtr& state);

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;

private:
    ExcelAppStatePtr m_state;
};

class ExcelWorkbook : public ExcelObject {
public:
    ExcelWorkbook(const ExcelAppStatePtr& state, const std::shared_ptr<ExcelWorkbookModel>& book);

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;

private:
    ExcelAppStatePtr m_state;
    std::shared_ptr<ExcelWorkbookModel> m_book;
};

class ExcelWorksheets : public ExcelObject {
public:
    ExcelWorksheets(const ExcelAppStatePtr& state, const std::shared_ptr<ExcelWorkbookModel>& book);

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;

private:
    ExcelAppStatePtr m_state;
    std::shared_ptr<ExcelWorkbookModel> m_book;
};

class ExcelWorksheet : public ExcelObject {
public:
    ExcelWorksheet(const ExcelAppStatePtr& state, const ExcelSheetPtr& sheet);

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;

private:
    ExcelAppStatePtr m_state;
    ExcelSheetPtr m_sheet;
};

class ExcelRange : public ExcelObject {
public:
    ExcelRange(const ExcelAppStatePtr& state, const ExcelSheetPtr& sheet, const ExcelArea& area);

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;

private:
    void PutValue(const VARIANT& value);
    bool TextFormat(const ExcelCell& cell, long col) const;
    void AutoFit();
    void Sort(const DISPPARAMS& params);
    ExcelAppStatePtr m_state;
    ExcelSheetPtr m_sheet;
    ExcelArea m_area;
};

// The formats of a range (font, interior, alignment, number format, width): set on whole
// columns they become the columns' formats, otherwise each cell's.
class ExcelRangePart : public ExcelObject {
public:
    ExcelRangePart(const ExcelSheetPtr& sheet, const ExcelArea& area, const wchar_t* part);

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;

private:
    ExcelSheetPtr m_sheet;
    ExcelArea m_area;
};

class ExcelWindow : public ExcelObject {
public:
    explicit ExcelWindow(const ExcelAppStatePtr& state);

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;

private:
    ExcelAppStatePtr m_state;
};

class ExcelPageSetupObject : public ExcelObject {
public:
    explicit ExcelPageSetupObject(const ExcelSheetPtr& sheet);

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;

private:
    ExcelSheetPtr m_sheet;
};

// Applies a format member (by id) to a style; false for a member that is no format.
bool ExcelApplyFormat(ExcelStyle& style, DISPID id, const VARIANT& value);
