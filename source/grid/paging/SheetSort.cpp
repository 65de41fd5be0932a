// CQorSheet: sorting rows by key columns. Rows are taken as groups (a row and the group members
// after it) and the movable groups are ordered stably by their first rows; the cells and the row
// records are then rebuilt in the new order in one pass. When the same sort runs again and only
// groups were added behind the rows the last sort left in order, the added groups are placed
// among them by binary search, which gives the same order as sorting every group.
#include "grid/sheet/QorSheet.h"
#include <algorithm>
#include <cstring>
#include <string>

// The comparable part of a cell: missing flag, type, value and, for texts, the text itself
// and, when the sort compares texts by the locale, the text's collation key (in the sort's key
// store), whose bytes compare as the locale compares the texts.
struct CQorSheet::SortKey {
    bool missing;
    short type;
    short capacity;
    QGS_VALUE value;
    // The text's characters where the cell or its label keeps them, not terminated.
    const char* text = "";
    long length = 0;
    const char* collation = nullptr;
    size_t collationSize = 0;
};

namespace {
template <class T> int ThreeWay(T a, T b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

int CompareBytes(const char* a, size_t aSize, const char* b, size_t bSize)
{
    int result = memcmp(a, b, aSize < bSize ? aSize : bSize);
    return result != 0 ? result : ThreeWay(aSize, bSize);
}

int LocaleCompare(const char* a, long aLength, const char* b, long bLength)
{
    if (CompareBytes(a, (size_t)aLength, b, (size_t)bLength) == 0)
        return 0;
    return ::CompareStringA(LOCALE_USER_DEFAULT, 0, a, (int)aLength, b, (int)bLength) - CSTR_EQUAL;
}

int LocaleCompare(const CString& a, const CString& b)
{
    return LocaleCompare(a, a.GetLength(), b, b.GetLength());
}

// Appends the locale's sort key of the text (LCMapString), for the comparison LocaleCompare
// makes, to the store; its size, 0 when the locale gives none.
size_t AppendCollation(const char* text, long length, std::vector<char>& store)
{
    const size_t at = store.size();
    const int guess = 4 * (int)length + 32;
    store.resize(at + guess);
    int size = ::LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_SORTKEY, text, (int)length, &store[at], guess);
    if (size <= 0) {
        size = ::LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_SORTKEY, text, (int)length, NULL, 0);
        store.resize(at + (size > 0 ? size : 0));
        if (size <= 0 || ::LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_SORTKEY, text, (int)length, &store[at], size) != size)
            size = 0;
    }
    store.resize(at + size);
    return (size_t)size;
}

CString PadLeft(const char* text, long length, int capacity)
{
    int pad = capacity - (int)length;
    return pad > 0 ? CString(' ', pad) + CString(text, (int)length) : CString(text, (int)length);
}

int MissingOrder(bool aPresent, int placement, int ascending)
{
    int result = aPresent ? -1 : 1;
    bool reverse = placement == 2 || (placement == 1 && !ascending) || (placement == 3 && ascending);
    return reverse ? -result : result;
}
}

CQorSheet::SortKey CQorSheet::MakeSortKey(long col, const QGS_CELLDATA& cell)
{
    (void)col;
    SortKey key;
    key.missing = cell.bMissing != 0;
    key.type = cell.format.iType;
    key.capacity = cell.format.iFormat;
    key.value = cell.value;
    if (key.missing)
        return key;
    if (key.type == SS_TYPE_STRING) {
        key.text = m_pool.Chars(cell.value.lValue, cell.format.iFormat, key.length);
        key.missing = key.length == 0;
    } else if (key.type == SS_TYPE_LIST) {
        short list = cell.format.iFormat;
        if (m_labels.Exists(list) && m_labels.Count(list) > 0) {
            int index = m_labels.FindValue(list, cell.value.lValue);
            const CString& label = m_labels.Item(list, index < 0 ? 0 : index).strText;
            key.text = label;
            key.length = label.GetLength();
        }
    }
    return key;
}

int CQorSheet::iCompareKeys(long col, const SortKey& a, const SortKey& b, int ascending, bool exact)
{
    if (a.missing || b.missing)
        return a.missing == b.missing ? 0 : MissingOrder(!a.missing, m_iMissingPlacement, ascending);
    if (a.type != b.type)
        return 0;
    int result = 0;
    switch (a.type) {
    case SS_TYPE_STRING: {
        SS_SORTPROC pfnSort = bColInStore(col) ? m_colData[col].pfnSort : NULL;
        if (pfnSort)
            result = ThreeWay(pfnSort(this, col, CString(a.text, (int)a.length), CString(b.text, (int)b.length)), 0);
        else if (a.collation != nullptr && b.collation != nullptr && !exact)
            result = ThreeWay(CompareBytes(a.collation, a.collationSize, b.collation, b.collationSize), 0);
        else if (bColInStore(col) && m_colData[col].bRightJustifySort)
            result = LocaleCompare(PadLeft(a.text, a.length, a.capacity), PadLeft(b.text, b.length, b.capacity));
        else
            result = LocaleCompare(a.text, a.length, b.text, b.length);
        break;
    }
    case SS_TYPE_DOUBLE: result = ThreeWay(a.value.dValue, b.value.dValue); break;
    case SS_TYPE_DATETIME: result = ThreeWay(a.value.tValue, b.value.tValue); break;
    case SS_TYPE_CDATE: result = ThreeWay(a.value.dwValue, b.value.dwValue); break;
    case SS_TYPE_LIST: result = ThreeWay(CompareBytes(a.text, (size_t)a.length, b.text, (size_t)b.length), 0); break;
    case SS_TYPE_CHECK: result = ThreeWay(a.value.iValue, b.value.iValue); break;
    case SS_TYPE_TIME: result = ThreeWay((long)a.value.dwValue, (long)b.value.dwValue); break;
    default: result = ThreeWay(a.value.lValue, b.value.lValue); break;
    }
    return ascending ? result : -result;
}

int CQorSheet::iCellCompare(long col, QGS_CELLDATA* pA, QGS_CELLDATA* pB, int ascending)
{
    if (pA == NULL || pB == NULL)
        return 0;
    return iCompareKeys(col, MakeSortKey(col, *pA), MakeSortKey(col, *pB), ascending);
}

bool CQorSheet::bTextsCollated(long col) const
{
    return !bColInStore(col) || m_colData[col].pfnSort == NULL;
}

void CQorSheet::vCollateTexts(const CDWordArray& cols, std::vector<SortKey>& keys, std::vector<char>& store)
{
    long keyCount = (long)cols.GetSize();
    std::vector<size_t> offsets(keys.size(), 0);
    store.reserve(keys.size() * 48);
    for (long k = 0; k < keyCount; ++k) {
        long col = (long)cols[k];
        if (!bTextsCollated(col))
            continue;
        bool padded = bColInStore(col) && m_colData[col].bRightJustifySort;
        for (size_t i = k; i < keys.size(); i += keyCount) {
            SortKey& key = keys[i];
            if (key.missing || key.type != SS_TYPE_STRING)
                continue;
            offsets[i] = store.size();
            if (padded) {
                CString text = PadLeft(key.text, key.length, key.capacity);
                key.collationSize = AppendCollation(text, text.GetLength(), store);
            } else {
                key.collationSize = AppendCollation(key.text, key.length, store);
            }
        }
    }
    // The store has its final size now: the keys point into it.
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].collationSize > 0)
            keys[i].collation = &store[offsets[i]];
}

void CQorSheet::vMovableGroups(std::vector<long>& heads, long& end)
{
    long row = lFrozenRows() + 1;
    while (row <= m_lMaxRow && m_rowData[row].iGroupState == 2)
        ++row;
    for (; row <= m_lMaxRow; ++row)
        if (m_rowData[row].iGroupState != 2)
            heads.push_back(row);
    end = m_lMaxRow + 1;
    if (!m_bSortIncludeLast && !heads.empty()) {
        end = heads.back();
        heads.pop_back();
    }
}

void CQorSheet::vSortRowsX(CDWordArray& cols, short ascending)
{
    m_bLastSortAscending = ascending;
    if (m_bPaging || cols.GetSize() == 0)
        return;
    vCloseEditBefore(true, lFrozenRows() + 1);
    std::vector<long> heads;
    long end = 0;
    vMovableGroups(heads, end);
    SortedRows now = SortedRowsFor(cols, ascending);
    if (heads.size() >= 2) {
        long remembered = lSortRememberedRow();
        long kept = lKeptGroups(now, heads);
        // Placing added groups among the kept ones takes no time to wait for; sorting all does.
        HCURSOR hOldCursor = kept < 0 ? ::SetCursor(::LoadCursor(NULL, IDC_WAIT)) : NULL;
        std::vector<long> order = kept >= 0 ? PlaceAddedGroups(cols, ascending, heads, (size_t)kept)
                                            : SortGroups(cols, ascending, heads);
        long from = heads.front();
        std::vector<long> rows = MovedRows(heads, end, order, from);
        if (!rows.empty()) {
            vReorderRows(from, rows);
            vRedrawZebra(from, 0);
            vInvalidateRows(from, m_lMaxRow);
        }
        if (m_hWnd)
            vCursorFollowsSortedRow(remembered, from, rows);
        if (kept < 0)
            ::SetCursor(hOldCursor);
    }
    vKeepSortedRows(std::move(now));
}

// Each group's rows in the sorted order of the groups, behind one another; the rows that keep
// their places at the start are left out, and from becomes the first row that moves (the
// result is empty when no row moves).
std::vector<long> CQorSheet::MovedRows(const std::vector<long>& heads, long end, const std::vector<long>& order,
                                       long& from)
{
    std::vector<long> rows;
    rows.reserve(end - from);
    for (long g : order) {
        long last = (size_t)g + 1 < heads.size() ? heads[g + 1] : end;
        for (long r = heads[g]; r < last; ++r)
            rows.push_back(r);
    }
    size_t same = 0;
    while (same < rows.size() && rows[same] == from + (long)same)
        ++same;
    from += (long)same;
    rows.erase(rows.begin(), rows.begin() + same);
    return rows;
}

// The movable groups in sorted order (as numbers of their heads' places in heads): sorted on
// the collation keys; the order stands when the locale comparison confirms it for every
// neighbouring pair, else the groups are sorted by the locale comparison itself.
std::vector<long> CQorSheet::SortGroups(const CDWordArray& cols, short ascending, const std::vector<long>& heads)
{
    long keyCount = (long)cols.GetSize();
    std::vector<SortKey> keys(heads.size() * keyCount);
    for (size_t g = 0; g < heads.size(); ++g)
        for (long k = 0; k < keyCount; ++k)
            keys[g * keyCount + k] = MakeSortKey((long)cols[k], m_cells.Get((long)cols[k], heads[g]));
    std::vector<char> collations;
    vCollateTexts(cols, keys, collations);
    auto compare = [&](long a, long b, bool exact) {
        for (long k = 0; k < keyCount; ++k) {
            int result = iCompareKeys((long)cols[k], keys[a * keyCount + k], keys[b * keyCount + k], ascending, exact);
            if (result != 0)
                return result;
        }
        return 0;
    };
    std::vector<long> initial(heads.size());
    for (size_t g = 0; g < initial.size(); ++g)
        initial[g] = (long)g;
    std::vector<long> order = initial;
    std::stable_sort(order.begin(), order.end(), [&](long a, long b) { return compare(a, b, false) < 0; });
    for (size_t i = 1; i < order.size(); ++i) {
        int fast = compare(order[i - 1], order[i], false), exact = compare(order[i - 1], order[i], true);
        if ((fast < 0) != (exact < 0) || (fast == 0) != (exact == 0)) {
            order = initial;
            std::stable_sort(order.begin(), order.end(), [&](long a, long b) { return compare(a, b, true) < 0; });
            break;
        }
    }
    return order;
}

// The first kept groups stand sorted; the groups after them are sorted among themselves and
// each is placed behind the kept groups it does not sort before, found by a binary search with
// the locale comparison. This is the order the stable sort of all groups gives.
std::vector<long> CQorSheet::PlaceAddedGroups(const CDWordArray& cols, short ascending,
                                              const std::vector<long>& heads, size_t kept)
{
    long keyCount = (long)cols.GetSize();
    auto keysOf = [&](size_t g) {
        std::vector<SortKey> keys((size_t)keyCount);
        for (long k = 0; k < keyCount; ++k)
            keys[k] = MakeSortKey((long)cols[k], m_cells.Get((long)cols[k], heads[g]));
        return keys;
    };
    auto before = [&](const std::vector<SortKey>& a, const std::vector<SortKey>& b) {
        for (long k = 0; k < keyCount; ++k) {
            int result = iCompareKeys((long)cols[k], a[k], b[k], ascending, true);
            if (result != 0)
                return result < 0;
        }
        return false;
    };
    std::vector<std::vector<SortKey>> added;
    std::vector<long> addedOrder;
    for (size_t g = kept; g < heads.size(); ++g) {
        added.push_back(keysOf(g));
        addedOrder.push_back((long)(g - kept));
    }
    std::stable_sort(addedOrder.begin(), addedOrder.end(),
                     [&](long a, long b) { return before(added[a], added[b]); });
    std::vector<long> order;
    order.reserve(heads.size());
    size_t next = 0;
    for (long a : addedOrder) {
        size_t low = next, high = kept;
        while (low < high) {
            size_t mid = low + (high - low) / 2;
            if (before(added[a], keysOf(mid)))
                high = mid;
            else
                low = mid + 1;
        }
        for (; next < low; ++next)
            order.push_back((long)next);
        order.push_back((long)(kept + a));
    }
    for (; next < kept; ++next)
        order.push_back((long)next);
    return order;
}

CQorSheet::SortedRows CQorSheet::SortedRowsFor(const CDWordArray& cols, short ascending) const
{
    SortedRows now;
    now.ascending = ascending;
    now.placement = m_iMissingPlacement;
    now.frozen = lFrozenRows();
    now.labels = m_labels.Changes();
    for (INT_PTR k = 0; k < cols.GetSize(); ++k) {
        long col = (long)cols[k];
        now.cols.push_back(col);
        bool known = bColInStore(col);
        now.modes.emplace_back(known ? m_colData[col].pfnSort : NULL, known ? m_colData[col].bRightJustifySort : 0);
    }
    return now;
}

bool CQorSheet::SortedRows::bComparesAs(const SortedRows& other) const
{
    return cols == other.cols && ascending == other.ascending && placement == other.placement &&
           frozen == other.frozen && modes == other.modes && labels == other.labels;
}

// How many movable groups still stand as the last sort left them: all its groups, when rows
// compare as they did, no cell up to its last row was written since, its groups are the same
// and a new group starts right behind them; -1 when all rows have to be sorted.
long CQorSheet::lKeptGroups(const SortedRows& now, const std::vector<long>& heads) const
{
    const SortedRows& was = m_sorted;
    if (was.heads.empty() || !now.bComparesAs(was) || m_cells.FirstChangedRow() <= was.last)
        return -1;
    size_t kept = was.heads.size();
    if (heads.size() < kept || !std::equal(was.heads.begin(), was.heads.end(), heads.begin()))
        return -1;
    bool nextStartsGroup = kept < heads.size() ? heads[kept] == was.last + 1 : m_lMaxRow == was.last;
    return nextStartsGroup ? (long)kept : -1;
}

// The groups as the sort left them; the order is known only while every movable group takes
// part in the sort.
void CQorSheet::vKeepSortedRows(SortedRows now)
{
    m_sorted = std::move(now);
    long end = 0;
    if (m_bSortIncludeLast) {
        vMovableGroups(m_sorted.heads, end);
        m_sorted.last = m_lMaxRow;
    }
    m_cells.ForgetChanges();
}

// The row the cursor keeps across a sort: the marked cursor row in row mode, row 0 in cell
// mode (the cursor then goes to row 1 unless rows are frozen), -1 otherwise.
long CQorSheet::lSortRememberedRow()
{
    short mode = iSelMode();
    if (mode == kSelRow)
        return lGetCurSel();
    return mode == kSelCell ? 0 : -1;
}

// Rows from..from + order.size() - 1 now hold the rows order[i] held: the cursor goes quietly,
// in the base column, to where its remembered row went; the marks stay as the sort left them.
// The view follows without painting: the sort has the moved rows painted by the next WM_PAINT.
void CQorSheet::vCursorFollowsSortedRow(long remembered, long from, const std::vector<long>& order)
{
    long target = -1;
    if (remembered == 0 && m_lFrozenRows == 0)
        target = 1;
    for (size_t i = 0; remembered > 0 && i < order.size(); ++i)
        if (order[i] == remembered && from + (long)i != remembered)
            target = from + (long)i;
    if (target < 1)
        return;
    vInvalidateCursorFrame();
    m_lCursorCol = lGetBaseCol();
    m_bound.lCursor = m_bound.lAnchor = target;
    m_lSelExtentCol = m_lSelExtentRow = 0;
    vFollowCursor(false);
}

void CQorSheet::vSortRowsN(long col1, long col2, long col3, short ascending)
{
    CDWordArray cols;
    cols.Add((DWORD)col1);
    if (col2 >= 0) {
        cols.Add((DWORD)col2);
        if (col3 >= 0)
            cols.Add((DWORD)col3);
    }
    vSortRowsX(cols, ascending);
}

void CQorSheet::vSortRows(long col, short ascending)
{
    vSortRowsN(col, -1, -1, ascending);
}

void CQorSheet::vSetCallbackSort(long col, SS_SORTPROC pfnSort)
{
    Range cols = ColRange(col);
    for (long c = cols.first; c <= cols.last; ++c)
        m_colData[c].pfnSort = pfnSort;
}

void CQorSheet::vSetRightJustifySort(long col, short on)
{
    Range cols = ColRange(col);
    for (long c = cols.first; c <= cols.last; ++c)
        m_colData[c].bRightJustifySort = on;
}

void CQorSheet::vAllowAutoSort(short onHeaderClick, short includeLast, short missingPlacement)
{
    m_bAutoSortOnHeaderClick = onHeaderClick;
    m_bSortIncludeLast = includeLast;
    m_iMissingPlacement = missingPlacement;
}
