// CQorSheet: the pixel layout. Column widths and row heights in pixels, their offsets from
// the table origin (lBegin) and, by screen position, from the client origin (lScreenBegin),
// the fitting to the frame, the variable column and the scroll maxima and bars.
#include "grid/sheet/QorSheet.h"
#include <algorithm>

namespace {
const long kSentinelExtra = 32767;
const int kMaxRounds = 4;

long MulDivLong(long value, long num, long den)
{
    return den == 0 ? value : (long)(((long long)value * num) / den);
}

// The screen's horizontal and vertical resolution, read once.
const SIZE& LayoutScreenResolution()
{
    static const SIZE resolution = [] {
        HDC screen = ::GetDC(NULL);
        SIZE dpi = {::GetDeviceCaps(screen, LOGPIXELSX), std::max(::GetDeviceCaps(screen, LOGPIXELSY), 1)};
        ::ReleaseDC(NULL, screen);
        return dpi;
    }();
    return resolution;
}
}

long CQorSheet::lColPixels(long col) const
{
    const QGS_COLROWDATA& record = m_colData[col];
    if (record.bHidden)
        return 0;
    return record.lTenths != -1 ? record.lTenths * m_lCharWidth / 10 : std::max(record.lPixels, 0L);
}

long CQorSheet::lRowPixels(long pos) const
{
    const QGS_COLROWDATA& record = m_rowData[pos];
    if (record.bHidden)
        return 0;
    return record.lTenths != -1 ? record.lTenths * m_lLineHeight / 10 : std::max(record.lPixels, 0L);
}

// Screen positions: 0 the header, then the frozen rows (rows only), then from the base on.
// Each position's record holds the offset of the column (row) shown there; the two records
// after the last position hold the total and the total + 32767.
void CQorSheet::vScreenBegins(std::vector<QGS_COLROWDATA>& records, long count, bool rows)
{
    long base = rows ? m_lBaseRow : m_lBaseCol;
    long frozen = rows ? std::min(m_lFrozenRows, count) : 0;
    long offset = 0, pos = 0;
    // Position pos shows index; positions never run ahead of the indices they show.
    auto show = [&](long index) {
        records[pos++].lScreenBegin = offset;
        offset += records[index + 1].lBegin - records[index].lBegin;
    };
    for (long i = 0; i <= frozen; ++i)
        show(i);
    for (long i = std::max(base, frozen + 1); i <= count; ++i)
        show(i);
    records[pos].lScreenBegin = offset;
    records[pos + 1].lScreenBegin = offset + kSentinelExtra;
    (rows ? m_lScreenRows : m_lScreenCols) = pos - 1;
}

// Offsets from the table origin of the columns (rows) 0..count and the two sentinels, then
// the screen positions.
void CQorSheet::vLayoutLines(bool rows)
{
    std::vector<QGS_COLROWDATA>& records = rows ? m_rowData : m_colData;
    long count = rows ? lLayoutRows() : m_lMaxCol;
    long offset = 0;
    for (long i = 0; i <= count; ++i) {
        records[i].lBegin = offset;
        offset += rows ? lRowPixels(i) : lColPixels(i);
    }
    records[count + 1].lBegin = offset;
    records[count + 2].lBegin = offset + kSentinelExtra;
    vScreenBegins(records, count, rows);
}

bool CQorSheet::bApplyScale(std::vector<QGS_COLROWDATA>& records, long count, long num, long den)
{
    if (num == den)
        return false;
    for (long i = 0; i <= count + 1; ++i)
        records[i].lBegin = MulDivLong(records[i].lBegin, num, den);
    records[count + 2].lBegin = records[count + 1].lBegin + kSentinelExtra;
    return true;
}

void CQorSheet::vAdjustColBeginPixels()
{
    bApplyScale(m_colData, m_lMaxCol, m_lScaleXNum, m_lScaleXDen);
    vScreenBegins(m_colData, m_lMaxCol, false);
}

void CQorSheet::vAdjustRowBeginPixels()
{
    bApplyScale(m_rowData, lLayoutRows(), m_lScaleYNum, m_lScaleYDen);
    vScreenBegins(m_rowData, lLayoutRows(), true);
}

// Within the layout: the screen positions vLayoutLines placed follow a scaling.
void CQorSheet::vScaleLines(bool rows)
{
    std::vector<QGS_COLROWDATA>& records = rows ? m_rowData : m_colData;
    long count = rows ? lLayoutRows() : m_lMaxCol;
    if (bApplyScale(records, count, rows ? m_lScaleYNum : m_lScaleXNum, rows ? m_lScaleYDen : m_lScaleXDen))
        vScreenBegins(records, count, rows);
}

// The free width right of the last column goes to the variable column while the table
// starts at column 1.
void CQorSheet::vAddVarColWidth()
{
    if (m_lVarCol < 1 || m_lVarCol > m_lMaxCol || m_lBaseCol != 1)
        return;
    long free = m_lClientWidth - m_colData[m_lScreenCols + 1].lScreenBegin;
    if (free <= 0)
        return;
    for (long c = m_lVarCol + 1; c <= m_lMaxCol + 2; ++c)
        m_colData[c].lBegin += free;
    vScreenBegins(m_colData, m_lMaxCol, false);
}

// The smallest index from which all remaining columns (rows) fit into the extent left
// after the header (and the frozen rows); at least first.
long CQorSheet::lScrollMax(const std::vector<QGS_COLROWDATA>& records, long count, long first, long avail) const
{
    long end = records[count + 1].lBegin;
    long index = count;
    while (index > first && end - records[index - 1].lBegin <= avail)
        --index;
    if (index == count && count >= first && end - records[count].lBegin > avail)
        return std::max(count, first);
    return std::max(index, first);
}

// Fit the frame to the columns (rows) that fit entirely into the last reported client size;
// true when the window was resized.
bool CQorSheet::bFitFrame(bool cols)
{
    long reported = cols ? m_lLastCx : m_lLastCy;
    short on = cols ? m_bFitFrameToCols : m_bFitFrameToRows;
    if (!on || reported <= 0 || !m_hWnd)
        return false;
    const std::vector<QGS_COLROWDATA>& records = cols ? m_colData : m_rowData;
    long positions = cols ? m_lScreenCols : m_lScreenRows;
    long fit = 0;
    for (long pos = 1; pos <= positions + 1 && records[pos].lScreenBegin <= reported; ++pos)
        fit = records[pos].lScreenBegin;
    long client = cols ? m_lClientWidth : m_lClientHeight;
    if (fit == client || (!cols && fit < 2))
        return false;
    CRect window;
    CWnd::GetWindowRect(&window);
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&window);
    m_bLayoutResizing = 1;
    if (cols)
        CWnd::SetWindowPos(NULL, 0, 0, window.Width() + fit - client, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
    else
        CWnd::SetWindowPos(NULL, 0, 0, window.Width(), window.Height() + fit - client, SWP_NOMOVE | SWP_NOZORDER);
    m_bLayoutResizing = 0;
    return true;
}

// Scroll maxima and the wanted bars; true when a bar has to be shown or hidden.
bool CQorSheet::bUpdateBars()
{
    long headerW = m_colData[1].lScreenBegin;
    long headerH = m_rowData[std::min(m_lFrozenRows, lLayoutRows()) + 1].lScreenBegin;
    long hMax = lScrollMax(m_colData, m_lMaxCol, 1, m_lClientWidth - headerW);
    long vMax = lScrollMax(m_rowData, lLayoutRows(), m_lFrozenRows + 1, m_lClientHeight - headerH);
    bool hWanted = !m_bFitColsToFrame && m_bAllowHBar &&
                   (m_lBaseCol > 1 || m_colData[m_lScreenCols + 1].lScreenBegin > m_lClientWidth);
    bool moreRows = m_bPaging && (m_lWindowOffset > 0 || m_bound.lTotal > m_lMaxRow);
    bool vWanted = !m_bFitRowsToFrame && m_bAllowVBar &&
                   (m_lBaseRow > m_lFrozenRows + 1 || moreRows ||
                    m_rowData[m_lScreenRows + 1].lScreenBegin > m_lClientHeight);
    // In paging mode the range follows the list's total, which the host's fills can change.
    bool changed = hMax != m_lHScrollMax || vMax != m_lVScrollMax || m_bPaging;
    m_lHScrollMax = hMax;
    m_lVScrollMax = vMax;
    if (m_hWnd && changed) {
        SetScrollRange(SB_HORZ, 1, (int)hMax, FALSE);
        SetScrollRange(SB_VERT, 1, (int)vMax, FALSE);
    }
    if (!m_hWnd || (hWanted == (m_bHBarVisible != 0) && vWanted == (m_bVBarVisible != 0)))
        return false;
    m_bHBarVisible = hWanted;
    m_bVBarVisible = vWanted;
    m_bLayoutResizing = 1;
    CWnd::ShowScrollBar(SB_HORZ, hWanted);
    CWnd::ShowScrollBar(SB_VERT, vWanted);
    SetScrollRange(SB_HORZ, 1, (int)hMax, FALSE);
    SetScrollRange(SB_VERT, 1, (int)vMax, FALSE);
    m_bLayoutResizing = 0;
    return true;
}

short CQorSheet::bCalcColRowPixels()
{
    if (m_bLayoutValid)
        return 0;
    LOGFONT lf = {};
    ::GetObjectA(m_cells.Attr(0, 0).format.hFont ? m_cells.Attr(0, 0).format.hFont : m_hDefaultFont, sizeof lf, &lf);
    m_lLineHeight = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight * 4 / 5;
    const SIZE& resolution = LayoutScreenResolution();
    m_lCharWidth = m_lLineHeight * resolution.cx / resolution.cy;
    m_lBaseRow = std::max(m_lBaseRow, m_lFrozenRows + 1);

    bool switchedOff = false;
    short savedFitCols = m_bFitColsToFrame, savedFitRows = m_bFitRowsToFrame;
    bool repaint = false;
    for (int round = 0;; ++round) {
        if (round > kMaxRounds)
            m_bFitColsToFrame = m_bFitRowsToFrame = 1;
        CRect client(0, 0, 0, 0);
        if (m_hWnd)
            GetClientRect(&client);
        m_lClientWidth = client.Width();
        m_lClientHeight = client.Height();
        vLayoutLines(false);
        if (bFitFrame(true)) {
            repaint = true;
            continue;
        }
        m_lScaleXNum = m_lScaleXDen = m_lScaleYNum = m_lScaleYDen = 1;
        long colTotal = m_colData[m_lScreenCols + 1].lScreenBegin;
        if (m_bFitColsToFrame) {
            m_lScaleXNum = m_lClientWidth;
            m_lScaleXDen = colTotal > 0 ? colTotal : m_lClientWidth;
            if (!m_bFitRowsToFrame && m_bFitColsAlsoRows) {
                m_lScaleYNum = m_lScaleXNum;
                m_lScaleYDen = m_lScaleXDen;
            }
        }
        vLayoutLines(true);
        vScaleLines(true);
        if (bFitFrame(false)) {
            repaint = true;
            continue;
        }
        if (m_bFitRowsToFrame) {
            vLayoutLines(true);
            long rawTotal = m_rowData[m_lScreenRows + 1].lScreenBegin;
            m_lScaleYNum = m_lClientHeight;
            m_lScaleYDen = rawTotal > 0 ? rawTotal : m_lClientHeight;
            if (!m_bFitColsToFrame && m_bFitRowsAlsoCols) {
                m_lScaleXNum = m_lScaleYNum;
                m_lScaleXDen = m_lScaleYDen;
            }
            vScaleLines(true);
        }
        vScaleLines(false);
        vAddVarColWidth();
        if (!bUpdateBars())
            break;
        if (m_bRedraw) {
            bRedrawOff();
            switchedOff = true;
        }
        repaint = true;
    }
    m_bFitColsToFrame = savedFitCols;
    m_bFitRowsToFrame = savedFitRows;

    // Fonts follow the smaller factor only as far as the flags allow.
    long long x = (long long)m_lScaleXNum * m_lScaleYDen, y = (long long)m_lScaleYNum * m_lScaleXDen;
    bool xSmaller = x <= y;
    m_lFontScaleNum = xSmaller ? m_lScaleXNum : m_lScaleYNum;
    m_lFontScaleDen = xSmaller ? m_lScaleXDen : m_lScaleYDen;
    bool above = m_lFontScaleNum > m_lFontScaleDen, below = m_lFontScaleNum < m_lFontScaleDen;
    if ((above && !(m_iScaleFont & 1)) || (below && !(m_iScaleFont & 2)) || m_lFontScaleDen <= 0)
        m_lFontScaleNum = m_lFontScaleDen = 1;

    m_bLayoutValid = 1;
    vColumnsLaidOut();
    if (switchedOff)
        vRedrawOn(TRUE);
    if (repaint && m_hWnd && m_bRedraw)
        CWnd::Invalidate(TRUE);
    return repaint ? 1 : 0;
}

void CQorSheet::vInitLayoutState()
{
    m_bLayoutResizing = 0;
    m_lBaseCol = m_lBaseRow = 1;
    m_lFrozenRows = 0;
    m_lVarCol = -1;
    m_bFitColsToFrame = m_bFitRowsToFrame = 0;
    m_bFitColsAlsoRows = m_bFitRowsAlsoCols = 1;
    m_iScaleFont = 0;
    m_bFitFrameToCols = m_bFitFrameToRows = 0;
    m_lCharWidth = m_lLineHeight = 0;
    m_lClientWidth = m_lClientHeight = 0;
    m_lLastCx = m_lLastCy = 0;
    m_lScaleXNum = m_lScaleXDen = m_lScaleYNum = m_lScaleYDen = 1;
    m_lFontScaleNum = m_lFontScaleDen = 1;
    m_lScreenCols = m_lScreenRows = 0;
    m_lHScrollMax = m_lVScrollMax = 1;
    m_bAllowHBar = m_bAllowVBar = 1;
    m_bHBarVisible = m_bVBarVisible = 0;
    m_bBarsStale = 0;
    m_bNoClipGroupHeaders = 0;
    m_pCaption = NULL;
    m_hbmListArrow = m_hbmSettings = m_hbmSettingsHot = m_hbmSortUp = m_hbmSortDown = NULL;
    m_hbmCheck[0] = m_hbmCheck[1] = m_hbmCheck[2] = NULL;
}

void CQorSheet::vColumnsLaidOut()
{
    vAdjustSumsFooterCols();
    ResizeFilterColumns();
}
