// CQorSheet: the looks (classic, fixed modern, from the theme service), the colours of the
// look state, zebra stripes, and the border drawn in the non-client area.
#include "grid/sheet/QorSheet.h"
#include "QvUISettingsApi.h"
#include <algorithm>

namespace {
enum : UINT { LOOK_THEMED_PARTS = 1, LOOK_MODERN = 2, LOOK_THEME_SERVICE = 4 };
// Theme-service identifiers of the grid.
enum {
    COLOR_ROW = 8001,
    COLOR_ALTERNATE_ROW = 8002,
    COLOR_GRID = 8003,
    COLOR_HEADER = 8009,
    COLOR_BORDER = 8010,
    COLOR_ROW_TEXT = 8011,
    COLOR_HEADER_TEXT = 8013,
    COLOR_INACTIVE_ROW_TEXT = 8015,
    MEASURE_HEADER_ROW = 8001,
    MEASURE_DATA_ROW = 8002,
    FONT_NORMAL = 8001,
    FONT_BOLD = 8002
};
const COLORREF kModernRowA = 0xF7F7F7;
const COLORREF kModernGrid = 0xEEEEEE;

HFONT TahomaFont(int weight)
{
    LOGFONT lf = {};
    lf.lfHeight = -11;
    lf.lfWeight = weight;
    lf.lfCharSet = ANSI_CHARSET;
    lstrcpynA(lf.lfFaceName, "Tahoma", LF_FACESIZE);
    return ::CreateFontIndirectA(&lf);
}

HFONT ThemeFont(int id)
{
    const LOGFONT* lf = Quorvel_UI_GetFont(id);
    return lf ? ::CreateFontIndirectA(lf) : NULL;
}
}

void CQorSheet::vInitLookState()
{
    m_uLook = 0;
    m_crNonEditBkGnd = ::GetSysColor(COLOR_WINDOW);
    m_crGrid = 0x808080;
    m_crFrame = CLR_NONE;
    m_iShowGrid = 6;
    m_bZebra = 0;
    std::fill(m_crZebra, m_crZebra + 8, CLR_NONE);
    m_bLineNumbers = 0;
    m_lDepressedCol = -1;
    m_lHotHeaderCol = m_lHotCellCol = m_lHotCellRow = -1;
    m_bSuppressSelection = 0;
    m_bCursorFrameDrawn = 0;
    m_bPainting = 0;
    m_bLastSortAscending = 0;
    m_bThemedBorder = 0;
    m_rcThemedBorder.SetRectEmpty();
    m_hThemeHeader = m_hThemeEdit = m_hThemeCombo = NULL;
    m_iClickSelect = 1;
    m_iMultiSelect = 0x0C;
    m_iListBoxMode = 0;
    m_lSelExtentCol = m_lSelExtentRow = 0;
    m_bHasFocus = m_bGreyOnLostFocus = 0;
    m_bButtonPressed = 0;
    m_lButtonCol = m_lButtonRow = -1;
    m_bLeaveTracked = 0;
}

// New default and bold fonts (null keeps the current one); all cells get the default font and
// the data columns' header cells the bold one.
void CQorSheet::vApplyLookFonts(HFONT hDefault, HFONT hBold)
{
    HFONT oldDefault = m_hDefaultFont, oldBold = m_hBoldFont;
    if (hDefault)
        m_hDefaultFont = hDefault;
    if (hBold)
        m_hBoldFont = hBold;
    vSetFont(-1, -1, m_hDefaultFont);
    if (m_hBoldFont)
        vSetFont(-2, 0, m_hBoldFont);
    if (hDefault && oldDefault)
        ::DeleteObject(oldDefault);
    if (hBold && oldBold)
        ::DeleteObject(oldBold);
}

void CQorSheet::vSetLook(UINT flags)
{
    m_uLook = flags;
    if (flags & LOOK_THEME_SERVICE) {
        vLoadSortArrows(true);
        vAllowAutoSort(1, 1, 0);
        vShowCol(0, 0);
        m_crFrame = Quorvel_UI_GetColor(COLOR_BORDER);
        COLORREF rowA = Quorvel_UI_GetColor(COLOR_ROW), rowB = Quorvel_UI_GetColor(COLOR_ALTERNATE_ROW);
        COLORREF text = Quorvel_UI_GetColor(COLOR_ROW_TEXT), inactive = Quorvel_UI_GetColor(COLOR_INACTIVE_ROW_TEXT);
        vSetZebraColorsEx(rowA, text, rowB, text, rowA, inactive, rowB, inactive);
        m_crGrid = Quorvel_UI_GetColor(COLOR_GRID);
        vSetColor(-2, 0, Quorvel_UI_GetColor(COLOR_HEADER), Quorvel_UI_GetColor(COLOR_HEADER_TEXT));
        int header = Quorvel_UI_GetMeasure(MEASURE_HEADER_ROW), data = Quorvel_UI_GetMeasure(MEASURE_DATA_ROW);
        if (header > 0)
            vSetRowHeightInPixels(0, (short)header);
        if (data > 0)
            vSetRowHeightInPixels(-2, (short)data);
        vApplyLookFonts(ThemeFont(FONT_NORMAL), ThemeFont(FONT_BOLD));
    }
    if (flags & LOOK_MODERN) {
        m_uLook |= LOOK_THEMED_PARTS;
        vApplyLookFonts(TahomaFont(FW_NORMAL), TahomaFont(FW_BOLD));
        vSetZebraColorsEx(kModernRowA, 0, 0xFFFFFF, 0, kModernRowA, 0, 0xFFFFFF, 0);
        m_crGrid = kModernGrid;
    }
    if (m_uLook & LOOK_THEMED_PARTS)
        VerifyThemedBorderState();
    m_bLayoutValid = 0;
    Invalidate();
}

void CQorSheet::vSetColorBkGnd(COLORREF colour)
{
    m_crBkGnd = colour;
    Invalidate();
}

void CQorSheet::vSetColorNonEditBkGnd(COLORREF colour)
{
    m_crNonEditBkGnd = colour;
    Invalidate();
}

void CQorSheet::vSetGridColor(COLORREF colour)
{
    m_crGrid = colour;
    Invalidate();
}

void CQorSheet::vSetFrameColor(COLORREF colour)
{
    m_crFrame = colour;
    if (m_hWnd)
        CWnd::SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

void CQorSheet::vShowGrid(short lines)
{
    m_iShowGrid = lines == 1 ? 6 : lines;
    Invalidate();
}

void CQorSheet::vAutoLineNumbers(short on)
{
    m_bLineNumbers = on;
    Invalidate();
}

void CQorSheet::vDepressColHeader(long col)
{
    long old = m_lDepressedCol;
    m_lDepressedCol = col;
    if (old >= 0)
        vInvalidateCell(old, 0);
    if (col >= 0)
        vInvalidateCell(col, 0);
}

void CQorSheet::vSetZebraColors(COLORREF aBack, COLORREF aText, COLORREF bBack, COLORREF bText)
{
    vSetZebraColorsEx(aBack, aText, bBack, bText, aBack, aText, bBack, bText);
}

void CQorSheet::vSetZebraColorsEx(COLORREF aBack, COLORREF aText, COLORREF bBack, COLORREF bText,
                                  COLORREF aBackInactive, COLORREF aTextInactive, COLORREF bBackInactive,
                                  COLORREF bTextInactive)
{
    COLORREF colours[8] = {aBack, aText, bBack, bText, aBackInactive, aTextInactive, bBackInactive, bTextInactive};
    std::copy(colours, colours + 8, m_crZebra);
    m_bZebra = aBack != CLR_NONE;
    vRedrawZebra(1, 0);
    Invalidate();
}

// Rows from row on (count rows, or to the end for 0) get their pair of colours: the pairs
// alternate over shown rows, group members keep their head's pair, inactive rows take the
// inactive variant. The first row continues from the pair of the row before it. Only a row
// within the paging window starts it: the window is not moved for this.
void CQorSheet::vRedrawZebra(long row, long count)
{
    if (!m_bZebra)
        return;
    long first = lWindowPos(row);
    long rows = lLayoutRows();
    if (first < 1 || first > rows)
        return;
    long last = count > 0 ? std::min(first + count - 1, rows) : rows;
    // The pair of the row shown before: a group member keeps it, any other row takes the
    // other one. (A redraw that starts on a member must not split its group.)
    long previous = first - 1;
    while (previous >= 1 && m_rowData[previous].bHidden)
        --previous;
    // Before the paging window's first row stands the list's row at the offset: the stripes
    // follow the rows' numbers there, so that rows paged in match the rows kept.
    bool previousA = previous >= 1 ? m_cells.Attr(1, previous).format.crBack == m_crZebra[0]
                                   : m_bPaging && m_lWindowOffset % 2 == 1;
    bool pairA = m_rowData[first].iGroupState == 2 && previous >= 1 ? previousA : !previousA;
    bool started = false;
    BOOL wasOn = bRedrawOff();
    for (long r = first; r <= last; ++r) {
        const QGS_COLROWDATA& record = m_rowData[r];
        if (record.bHidden)
            continue;
        if (started && record.iGroupState != 2)
            pairA = !pairA;
        started = true;
        int index = (pairA ? 0 : 2) + (record.bDeactivated ? 4 : 0);
        vSetColor(-2, lListRow(r), m_crZebra[index], m_crZebra[index + 1]);
    }
    vRedrawOn(wasOn);
}
