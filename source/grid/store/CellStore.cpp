// The grid's cell store: columns of compact slots over a table of distinct attribute records.
#include "grid/store/CellStore.h"
#include <algorithm>
#include <cstring>

namespace {
// The attribute record with every field copied one by one into a zeroed record, so that
// padding bytes are zero and records compare and hash by their bytes; value and missing
// flag are not part of it.
QGS_CELLDATA AttributesOf(const QGS_CELLDATA& c)
{
    QGS_CELLDATA a;
    memset(&a, 0, sizeof a);
    a.format.hFont = c.format.hFont;
    a.format.crText = c.format.crText;
    a.format.crBack = c.format.crBack;
    a.format.iAlign = c.format.iAlign;
    a.format.iType = c.format.iType;
    a.format.iFormat = c.format.iFormat;
    a.bEditable = c.bEditable;
    a.iCycleList = c.iCycleList;
    a.hCycleFont = c.hCycleFont;
    a.iCycleWidth = c.iCycleWidth;
    a.lCycleValue = c.lCycleValue;
    a.wButtonId = c.wButtonId;
    a.hBitmap = c.hBitmap;
    a.iHorzPlace = c.iHorzPlace;
    a.iVertPlace = c.iVertPlace;
    a.bHideBitmapIfMissing = c.bHideBitmapIfMissing;
    a.iButtonStyle = c.iButtonStyle;
    a.bOwnerDraw = c.bOwnerDraw;
    a.iBoxInX = c.iBoxInX;
    a.iBoxInY = c.iBoxInY;
    a.bAllowNegative = c.bAllowNegative;
    // Cells that differ only in value or missing flag therefore share one record and one id.
    return a;
}
}

// Xor-then-multiply over every byte, padding included; it agrees with AttrKeyEqual because
// AttributesOf zeroes the padding.
size_t CCellStore::AttrKeyHash::operator()(const QGS_CELLDATA& c) const
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&c);
    size_t h = 2166136261u;
    for (size_t i = 0; i < sizeof c; ++i)
        h = (h ^ p[i]) * 16777619u;
    return h;
}

// Reads the same bytes as the hash, so equal keys always hash alike.
bool CCellStore::AttrKeyEqual::operator()(const QGS_CELLDATA& a, const QGS_CELLDATA& b) const
{
    return memcmp(&a, &b, sizeof a) == 0;
}

// What reads outside the store see: value 0, attribute id 0 (the all-zero record) and the missing
// bit.
const CCellStore::CellSlot CCellStore::kOutside = {{0, 0}, CCellStore::kMissingBit};

CCellStore::CCellStore() : m_lMaxRow(-1), m_lFirstChanged(0), m_lastAttr(0)
{
    QGS_CELLDATA zero;
    memset(&zero, 0, sizeof zero);
    // Interned first, the zero record gets id 0, which is the id of every zeroed slot.
    Intern(zero);
}

// Ids are positions in m_attrs; nothing removes records, Reset included, so the table only grows.
DWORD CCellStore::Intern(const QGS_CELLDATA& cell)
{
    QGS_CELLDATA key = AttributesOf(cell);
    // Block operations intern the same record many times in a row.
    if (m_lastAttr < m_attrs.size() && AttrKeyEqual()(key, m_attrs[m_lastAttr]))
        return m_lastAttr;
    auto found = m_attrIds.find(key);
    if (found != m_attrIds.end())
        return m_lastAttr = found->second;
    DWORD id = (DWORD)m_attrs.size();
    m_attrs.push_back(key);
    m_attrIds.emplace(key, id);
    return m_lastAttr = id;
}

void CCellStore::Reset(long cols, long rows)
{
    m_columns.clear();
    // Setting m_lMaxRow to -1 makes Resize treat every row as new and zeroed.
    m_lMaxRow = -1;
    Changed(0);
    Resize(cols, rows);
}

void CCellStore::Resize(long cols, long rows)
{
    const CellSlot zero = {{0, 0}, 0};
    if ((size_t)cols + 1 != m_columns.size())
        Changed(0);
    // Example: going from 10 rows to 12 marks row 11, the first new one; going from 12 to 10 also
    // marks row 11, the first removed one.
    if (rows != m_lMaxRow)
        Changed(std::min(rows, m_lMaxRow) + 1);
    m_columns.resize((size_t)cols + 1);
    // Columns new from the resize start empty and get rows + 1 zeroed slots here.
    for (auto& column : m_columns)
        column.resize((size_t)rows + 1, zero);
    m_lMaxRow = rows;
}

QGS_CELLDATA CCellStore::Get(long col, long row) const
{
    const CellSlot& s = Slot(col, row);
    QGS_CELLDATA c = m_attrs[s.dwAttr & kAttrMask];
    c.bMissing = (s.dwAttr & kMissingBit) ? 1 : 0;
    memcpy(&c.value, s.adwValue, sizeof c.value);
    return c;
}

void CCellStore::Put(long col, long row, const QGS_CELLDATA& cell)
{
    // Needed because the writable Slot indexes without a bounds check and marks the row changed.
    if (!Has(col, row))
        return;
    CellSlot& s = Slot(col, row);
    s.dwAttr = Intern(cell) | (cell.bMissing ? kMissingBit : 0);
    memcpy(s.adwValue, &cell.value, sizeof s.adwValue);
}

QGS_VALUE CCellStore::Value(long col, long row) const
{
    QGS_VALUE v;
    memcpy(&v, Slot(col, row).adwValue, sizeof v);
    return v;
}

void CCellStore::SetValue(long col, long row, const QGS_VALUE& value)
{
    if (!Has(col, row))
        return;
    memcpy(Slot(col, row).adwValue, &value, sizeof value);
}

void CCellStore::SetMissing(long col, long row, bool missing)
{
    if (!Has(col, row))
        return;
    DWORD& attr = Slot(col, row).dwAttr;
    attr = missing ? (attr | kMissingBit) : (attr & kAttrMask);
}

void CCellStore::InsertRows(long at, long count)
{
    const CellSlot zero = {{0, 0}, 0};
    // Rows from at on move, so they count as changed; at must lie in 0..MaxRow() + 1.
    Changed(at);
    for (auto& column : m_columns)
        column.insert(column.begin() + at, (size_t)count, zero);
    m_lMaxRow += count;
}

void CCellStore::EraseRows(long at, long count)
{
    // Rows at..at + count - 1 must exist; later rows move up, hence the mark at at.
    Changed(at);
    for (auto& column : m_columns)
        column.erase(column.begin() + at, column.begin() + at + count);
    m_lMaxRow -= count;
}

void CCellStore::InsertCols(long at, long count)
{
    const CellSlot zero = {{0, 0}, 0};
    Changed(0);
    m_columns.insert(m_columns.begin() + at, (size_t)count, std::vector<CellSlot>((size_t)m_lMaxRow + 1, zero));
}

void CCellStore::EraseCols(long at, long count)
{
    Changed(0);
    m_columns.erase(m_columns.begin() + at, m_columns.begin() + at + count);
}

void CCellStore::CopyCell(long fromCol, long fromRow, long toCol, long toRow)
{
    // The const cast picks the bounds-checked read, so a source outside the store copies a missing
    // zero cell; the target must be inside the store.
    CellSlot from = static_cast<const CCellStore&>(*this).Slot(fromCol, fromRow);
    Slot(toCol, toRow) = from;
}

void CCellStore::SwapCells(long col, long row1, long row2)
{
    // Both rows pass through the writable Slot, so the lower one becomes the mark.
    std::swap(Slot(col, row1), Slot(col, row2));
}

void CCellStore::SwapRows(long row1, long row2)
{
    // Marked here because column[] below bypasses Slot.
    Changed(std::min(row1, row2));
    for (auto& column : m_columns)
        std::swap(column[row1], column[row2]);
}

void CCellStore::SwapCols(long col1, long col2)
{
    Changed(0);
    m_columns[col1].swap(m_columns[col2]);
}

void CCellStore::ReorderRows(long from, const std::vector<long>& order)
{
    Changed(from);
    // Each column's rows are gathered before any is written back, so order may name rows inside
    // the range: with from 2 and order {3, 2}, row 2 gets old row 3 and row 3 gets old row 2.
    std::vector<CellSlot> moved(order.size());
    for (auto& column : m_columns) {
        for (size_t i = 0; i < order.size(); ++i)
            moved[i] = column[order[i]];
        std::copy(moved.begin(), moved.end(), column.begin() + from);
    }
}
