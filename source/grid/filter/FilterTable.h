#pragma once
// The typed table beside the grid's search mirror: the same rows and columns as the mirror's
// XML, written in the same pass, which the search reads instead of querying the XML. A cell
// keeps its element text (for refilling the grid and text searches), its lowered text and, for
// number and date columns, its value as a number (dates as day numbers, date-times with the
// time of day as a fraction; an account number -1 is not a number). A double column is
// searched by the value of its two-decimal text, as the mirror holds it, and refilled with the
// cell's own value.
// The columns the mirror leaves out (hidden, closed to no width, the row-header column while it
// is not shown) and the rows' heights are kept beside it, so that a refill gives every row of a
// booking back what it held there too.
#include <vector>
#include "framework.h"
#include "qvtool_export.h"
#include "grid/store/QorSheetTypes.h"

struct FilterField {
    CString name;    // "Col" + grid column
    CString title;   // header text
    int type;        // cell type of the column (1..9)
    long col;        // grid column
};

// A whole cell of a column the mirror leaves out, with a string cell's text.
struct FilterKeptCell {
    QGS_CELLDATA cell;
    CString text;
};

// A row's height as the grid's row record gives it.
struct FilterRowSize {
    long tenths;
    long pixels;
    long autoHeight;
};

struct FilterValue {
    bool empty = true;
    double number = 0;   // the value searched
    double cell = 0;     // the cell's own value
    CString text;
    CString lower;
};

class QVTOOL_API CFilterTable {
public:
    // The mirror's fields and the grid columns kept beside them.
    void Reset(const std::vector<FilterField>& fields, const std::vector<long>& keptCols);
    // Appends a row; its values are set with Value(row, field) and Kept(row, i) afterwards.
    long AddRow(long index, COLORREF textColor, const FilterRowSize& size);
    FilterValue& Value(long row, size_t field) { return m_values[row * m_fields.size() + field]; }
    const FilterValue& Value(long row, size_t field) const { return m_values[row * m_fields.size() + field]; }
    void SetText(long row, size_t field, const CString& text);
    // The text and the cell's value; the value searched is that of the text in a double column.
    void SetNumber(long row, size_t field, const CString& text, double number);

    FilterKeptCell& Kept(long row, size_t i) { return m_kept[row * m_keptCols.size() + i]; }
    const FilterKeptCell& Kept(long row, size_t i) const { return m_kept[row * m_keptCols.size() + i]; }

    const std::vector<FilterField>& Fields() const { return m_fields; }
    const std::vector<long>& KeptCols() const { return m_keptCols; }
    const FilterRowSize& RowSize(long row) const { return m_sizes[row]; }
    long Rows() const { return (long)m_index.size(); }
    long Index(long row) const { return m_index[row]; }
    COLORREF TextColor(long row) const { return m_textColor[row]; }
    // A row with at least one non-empty value.
    bool HasValue(long row) const;
    // The rows of each host value, in table order.
    const std::vector<long>& BookingRows(long index) const;

private:
    std::vector<FilterField> m_fields;
    std::vector<FilterValue> m_values;
    std::vector<long> m_keptCols;
    std::vector<FilterKeptCell> m_kept;
    std::vector<FilterRowSize> m_sizes;
    std::vector<long> m_index;
    std::vector<COLORREF> m_textColor;
    mutable std::vector<std::pair<long, std::vector<long>>> m_bookings;   // sorted by index
    mutable bool m_bBookingsValid = false;
};
