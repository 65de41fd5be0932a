#include "grid/filter/FilterTable.h"
#include "grid/store/QorSheetTypes.h"
#include <algorithm>
#include <stdlib.h>

void CFilterTable::Reset(const std::vector<FilterField>& fields, const std::vector<long>& keptCols)
{
    m_fields = fields;
    m_keptCols = keptCols;
    m_kept.clear();
    m_sizes.clear();
    m_values.clear();
    m_index.clear();
    m_textColor.clear();
    m_bookings.clear();
    m_bBookingsValid = false;
}

long CFilterTable::AddRow(long index, COLORREF textColor, const FilterRowSize& size)
{
    m_index.push_back(index);
    m_textColor.push_back(textColor);
    m_sizes.push_back(size);
    m_values.resize(m_values.size() + m_fields.size());
    m_kept.resize(m_kept.size() + m_keptCols.size());
    m_bBookingsValid = false;
    return (long)m_index.size() - 1;
}

void CFilterTable::SetText(long row, size_t field, const CString& text)
{
    FilterValue& value = Value(row, field);
    value.empty = text.IsEmpty();
    value.text = text;
    value.lower = text;
    if (!value.lower.IsEmpty()) {
        CharLowerBuffA(value.lower.GetBuffer(), value.lower.GetLength());
        value.lower.ReleaseBuffer(text.GetLength());
    }
}

void CFilterTable::SetNumber(long row, size_t field, const CString& text, double number)
{
    SetText(row, field, text);
    FilterValue& value = Value(row, field);
    value.cell = number;
    value.number = m_fields[field].type == SS_TYPE_DOUBLE ? atof(text) : number;
}

bool CFilterTable::HasValue(long row) const
{
    for (size_t f = 0; f < m_fields.size(); ++f)
        if (!Value(row, f).empty)
            return true;
    return false;
}

const std::vector<long>& CFilterTable::BookingRows(long index) const
{
    if (!m_bBookingsValid) {
        m_bookings.clear();
        std::vector<long> order(m_index.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = (long)i;
        std::stable_sort(order.begin(), order.end(), [this](long a, long b) { return m_index[a] < m_index[b]; });
        for (long row : order) {
            if (m_bookings.empty() || m_bookings.back().first != m_index[row])
                m_bookings.push_back({m_index[row], {}});
            m_bookings.back().second.push_back(row);
        }
        m_bBookingsValid = true;
    }
    static const std::vector<long> kNone;
    auto it = std::lower_bound(m_bookings.begin(), m_bookings.end(), index,
                               [](const std::pair<long, std::vector<long>>& b, long i) { return b.first < i; });
    return it != m_bookings.end() && it->first == index ? it->second : kNone;
}
