#pragma once
// The content the Excel stand-in keeps for one workbook: the cells of its worksheets with
// their values and formats, column widths and formats, frozen panes and page set-up; written
// as a SpreadsheetML 2003 file so that tests and people can open what an export produced.
#include <windows.h>
#include <oleauto.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The formats one cell or one whole column was given; unset parts stay empty or 0.
struct ExcelStyle {
    std::wstring numberFormat;
    bool hasNumberFormat = false;
    long horizontal = 0;      // -4131 left, -4108 centre, -4152 right, 0 not set
    bool bold = false;
    double fontSize = 0;
    long colorIndex = 0;
    long pattern = 0;
    // This style with every part that `over` sets taken from `over`.
    ExcelStyle Merged(const ExcelStyle& over) const;
    bool operator<(const ExcelStyle& other) const;
};

struct ExcelCell {
    enum Kind { Empty, Number, Text, Date, Boolean, Formula };
    Kind kind = Empty;
    double number = 0;        // Number, Date (OLE date), Boolean (0 or 1)
    std::wstring text;        // Text, Formula (with its "=")
    ExcelStyle style;
};

struct ExcelColumn {
    double width = -1;        // characters; -1 not set
    bool autoFit = false;
    ExcelStyle style;
};

struct ExcelPageSetup {
    long orientation = 1;
    bool fitToPage = false;
    long fitWide = 0;
    long fitTall = 0;
    std::wstring printTitleRows, leftHeader, leftFooter, rightFooter;
};

struct ExcelWorksheetModel {
    std::wstring name;
    std::map<std::pair<long, long>, ExcelCell> cells;   // (row, column), both from 1
    std::map<long, ExcelColumn> columns;
    long freezeRow = 0, freezeCol = 0;                  // top-left cell of the moving pane
    long selectRow = 1, selectCol = 1;
    ExcelPageSetup pageSetup;

    ExcelCell& Cell(long row, long col) { return cells[std::make_pair(row, col)]; }
    long LastRow() const;
    // Sorts the rows from firstRow to the last used row by the texts or numbers of one column.
    // Sorts the cells of columns col1..col2 from firstRow down by the key column, as Excel sorts
    // a range: the cells of other columns stay where they are.
    void SortRows(long firstRow, long keyCol, bool ascending, long col1, long col2);
};

struct ExcelWorkbookModel {
    std::vector<std::shared_ptr<ExcelWorksheetModel>> sheets;
    ExcelWorkbookModel();
    // Writes the workbook as SpreadsheetML 2003 (UTF-8); false when the file cannot be written.
    bool Save(const std::wstring& path) const;
    std::string SpreadsheetXml() const;
};

// Stores a value given through Range.Value into a cell, as Excel reads it: a text beginning
// with an apostrophe is text without the apostrophe; in a cell not formatted as text ("@"),
// any other text beginning with "=" is a formula and one that reads as a number in the user's
// locale ("0049", "12,50") is that number.
void ExcelStoreValue(ExcelCell& cell, const VARIANT& value, bool textFormat);
