// CQorSheet: the grid refilled with the bookings a search found.
#include "grid/sheet/QorSheet.h"
#include "grid/filter/FilterSearch.h"
#include "grid/filter/FilterState.h"
#include "grid/sheet/SheetMessages.h"

namespace {
const char kNothingFound[] = "Es konnten keine Buchungen unter den eingegebenen Suchkriterien gefunden werden";
}

void CQorSheet::ShowFilterResult(const FilterSearchResult& result)
{
    if (m_pFilter == NULL || result.state != FilterSearchResult::kFound)
        return;
    const CFilterTable& table = m_pFilter->table;
    long needed = 0;
    for (const std::vector<long>& booking : result.bookings)
        needed += (long)booking.size();
    BOOL redraw = bRedrawOff();
    if (needed > m_lMaxRow)
        vSetMaxRow(needed);
    long row = 1;
    for (size_t k = 0; k < result.bookings.size(); ++k) {
        const std::vector<long>& booking = result.bookings[k];
        vMarkGroup(row, (long)booking.size());
        COLORREF zebra = m_pFilter->zebra[k % 2];
        for (long tableRow : booking) {
            vSetRowUserData(row, table.Index(tableRow));
            vSetColor(-2, row, zebra, table.TextColor(tableRow));
            vMarkDeactivated(row, table.TextColor(tableRow) != 0);
            vFillFromMirror(row, tableRow);
            ++row;
        }
    }
    if (row <= m_lMaxRow) {
        int paging = m_bPaging;
        m_bPaging = 0;
        vDeleteRows(row, m_lMaxRow - row + 1);
        m_bPaging = paging;
    }
    // The zebra colours once for all rows, now that every group and inactive row is marked.
    vRedrawZebra(1, 0);
    vRedrawOn(redraw);
    ::SendMessageA(hHost(), WM_SS_SEARCHRESULT, (WPARAM)needed, 0);
    if (needed > 0) {
        m_bound.lTotal = needed;
        vSetCurSel(1, 0);
    } else {
        m_bound.lTotal = 1;
        AfxMessageBox(kNothingFound, MB_OK | MB_ICONINFORMATION);
    }
    Invalidate();
}

// Every row of the booking back as the mirror holds it: each filter column into the grid column
// it came from, set by the filter column's type; the columns the mirror left out get their
// cells back whole, and the row its height, shown and without a mark it had before.
void CQorSheet::vFillFromMirror(long row, long tableRow)
{
    const CFilterTable& table = m_pFilter->table;
    for (size_t j = 0; j < table.Fields().size(); ++j) {
        long col = table.Fields()[j].col;
        if (col <= m_lMaxCol)
            vFillMirrorCell(col, row, table.Fields()[j].type, table.Value(tableRow, j));
    }
    const std::vector<long>& kept = table.KeptCols();
    for (size_t i = 0; i < kept.size(); ++i)
        if (kept[i] <= m_lMaxCol)
            vRestoreKeptCell(kept[i], row, table.Kept(tableRow, i));
    QGS_COLROWDATA& record = m_rowData[row];
    const FilterRowSize& size = table.RowSize(tableRow);
    record.lTenths = size.tenths;
    record.lPixels = size.pixels;
    record.lAutoHeight = size.autoHeight;
    record.bHidden = 0;
    record.bSelected = 0;
    m_bLayoutValid = 0;
}

void CQorSheet::vFillMirrorCell(long col, long row, int type, const FilterValue& value)
{
    // An empty value stays missing rather than becoming 0, 0:00 or a first label.
    if (value.empty && type != SS_TYPE_STRING && type != SS_TYPE_CHECK) {
        vSetMissing(col, row);
        return;
    }
    switch (type) {
    case SS_TYPE_LONG: vSetLongData(col, row, atol(value.text)); break;
    case SS_TYPE_KTONR: vSetKtoNrData(col, row, value.text == "<div>" ? -1 : atol(value.text)); break;
    case SS_TYPE_DOUBLE: vSetDoubleData(col, row, value.cell); break;
    case SS_TYPE_CDATE: vSetCDateData(col, row, CDate((QV_DATE)value.cell)); break;
    case SS_TYPE_DATETIME: {
        CDate date(TageZuDatum((long)value.number));
        long seconds = (long)((value.number - (long)value.number) * 86400.0 + 0.5);
        vSetDateTimeData(col, row, CTime(date.m_uiJahr, date.m_bMonat, date.m_bTag, seconds / 3600,
                                         seconds / 60 % 60, seconds % 60));
        break;
    }
    case SS_TYPE_TIME: {
        QV_TIME time = {};
        time.dwTime = (DWORD)value.cell;
        vSetTimeData(col, row, time);
        break;
    }
    case SS_TYPE_CHECK: vSetCheckData(col, row, (short)value.cell); break;
    case SS_TYPE_LIST: vSetListDataString(col, row, value.text); break;
    default: vSetStringData(col, row, value.text); break;
    }
}

// A kept cell over the row's cell: a string cell writes its text into a slot of the row's own
// (never into the slot of the row it was taken from, which another booking may show now); the
// footer's sums follow.
void CQorSheet::vRestoreKeptCell(long col, long row, const FilterKeptCell& kept)
{
    {
        // From before the text goes into the row's own slot, which is the cell's text until then.
        CSumsFollow follow(*this, Range{col, col}, Range{row, row});
        QGS_CELLDATA cell = kept.cell;
        if (cell.format.iType == SS_TYPE_STRING) {
            const QGS_CELLFORMAT& now = m_cells.Attr(col, row).format;
            bool ownSlot = now.iType == SS_TYPE_STRING && now.iFormat >= cell.format.iFormat;
            cell.value.lValue = ownSlot ? m_cells.Value(col, row).lValue : m_pool.NewSlot(cell.format.iFormat);
            m_pool.Grow();
            m_pool.Write(cell.value.lValue, cell.format.iFormat, kept.text);
        }
        PutCell(col, row, cell);
    }
    vInvalidateCell(col, row);
}
