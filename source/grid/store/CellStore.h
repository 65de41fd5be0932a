#pragma once
// CCellStore: the grid's cells, (cols + 1) x (rows + 1) of them, addressed by column and row
// (window position in paging mode). Each column is one vector of 12-byte slots: the 8-byte
// value, and the id of the cell's attributes (format, flags, cycle, button, bitmap) in a table
// of distinct attribute records, with the missing flag in the top bit. Grids of a hundred
// thousand rows thus cost a few bytes per cell and no heap object per cell; vectors grow
// geometrically, so filling row by row stays linear.
#include <climits>
#include <unordered_map>
#include <vector>
#include "grid/store/QorSheetTypes.h"

class QVTOOL_API CCellStore {
public:
    CCellStore();

    // Drops all cells and makes cols + 1 columns of rows + 1 zeroed cells.
    void Reset(long cols, long rows);
    long MaxCol() const { return (long)m_columns.size() - 1; }
    long MaxRow() const { return m_lMaxRow; }
    // Whether (col, row) is a cell of the store. Reads outside it see a missing cell with
    // zeroed attributes; writes outside it are ignored.
    bool Has(long col, long row) const
    {
        return col >= 0 && col < (long)m_columns.size() && row >= 0 && row <= m_lMaxRow;
    }
    // New cells are zeroed (all attributes 0, not missing); cells keep their place.
    void Resize(long cols, long rows);

    QGS_CELLDATA Get(long col, long row) const;
    void Put(long col, long row, const QGS_CELLDATA& cell);
    // The attribute part of a cell (value and missing flag of the result are not the cell's).
    const QGS_CELLDATA& Attr(long col, long row) const { return m_attrs[Slot(col, row).dwAttr & kAttrMask]; }
    QGS_VALUE Value(long col, long row) const;
    void SetValue(long col, long row, const QGS_VALUE& value);
    bool IsMissing(long col, long row) const { return (Slot(col, row).dwAttr & kMissingBit) != 0; }
    void SetMissing(long col, long row, bool missing);

    // Inserts count zeroed rows before row at (at may be MaxRow() + 1); the rows move down.
    void InsertRows(long at, long count);
    void EraseRows(long at, long count);
    void InsertCols(long at, long count);
    void EraseCols(long at, long count);
    void CopyCell(long fromCol, long fromRow, long toCol, long toRow);
    void SwapCells(long col, long row1, long row2);
    void SwapRows(long row1, long row2);
    void SwapCols(long col1, long col2);
    // Rebuilds the rows from..from + order.size() - 1 so that row from + i holds what row
    // order[i] held before.
    void ReorderRows(long from, const std::vector<long>& order);

    // The first row written, moved, inserted or removed since ForgetChanges (row 0 when columns
    // came or went); LONG_MAX when none. A sort uses it to know which rows still stand as it
    // left them.
    long FirstChangedRow() const { return m_lFirstChanged; }
    void ForgetChanges() { m_lFirstChanged = LONG_MAX; }

    // Number of distinct attribute records (for figures).
    size_t AttrCount() const { return m_attrs.size(); }
    static size_t BytesPerCell() { return sizeof(CellSlot); }

private:
    struct CellSlot {
        DWORD adwValue[2];
        DWORD dwAttr;
    };
    struct AttrKeyHash {
        size_t operator()(const QGS_CELLDATA& c) const;
    };
    struct AttrKeyEqual {
        bool operator()(const QGS_CELLDATA& a, const QGS_CELLDATA& b) const;
    };
    static const DWORD kMissingBit = 0x80000000u;
    static const DWORD kAttrMask = 0x7FFFFFFFu;
    static const CellSlot kOutside;

    const CellSlot& Slot(long col, long row) const { return Has(col, row) ? m_columns[col][row] : kOutside; }
    // A slot about to be written.
    CellSlot& Slot(long col, long row)
    {
        Changed(row);
        return m_columns[col][row];
    }
    void Changed(long row) { m_lFirstChanged = row < m_lFirstChanged ? row : m_lFirstChanged; }
    DWORD Intern(const QGS_CELLDATA& cell);

    std::vector<std::vector<CellSlot>> m_columns;
    long m_lMaxRow;
    long m_lFirstChanged;
    std::vector<QGS_CELLDATA> m_attrs;
    DWORD m_lastAttr;
    std::unordered_map<QGS_CELLDATA, DWORD, AttrKeyHash, AttrKeyEqual> m_attrIds;
};
