// CQorSheet: painting one cell: background, grid lines, header and push-button faces with the
// sort arrow, drop-down buttons of list cells, check boxes, bitmaps, cycle labels, inner boxes
// and the text.
#include "grid/sheet/QorSheet.h"
#include "grid/paint/SheetPlace.h"
#include "QvUISettingsApi.h"
#include <algorithm>
#include <climits>
#include <vector>

using SheetPlace::BitmapSize;
using SheetPlace::PlaceBitmap;

namespace {
const COLORREF kBitmapKey = RGB(255, 0, 255);
const COLORREF kModernSelection = 0xA1E3F7;
const COLORREF kBoxPenEditable = 0xB99D7F;
const COLORREF kBoxPenReadOnly = 0xF0EAE3;
const int kThemeSelectedRow = 8005;
const int kThemeSelectedRowText = 8012;
const int kThemeSelectedHeader = 8014;
const int kHeaderItem = 1, kHeaderItemLeft = 2;
const int kComboDropDown = 1;

// Fills the rectangle with an opaque ExtTextOut that draws no text, which paints the background
// colour without creating a brush; the previous background colour is restored afterwards.
void FillSolid(HDC dc, const CRect& rect, COLORREF colour)
{
    COLORREF old = ::SetBkColor(dc, colour);
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, NULL, 0, NULL);
    ::SetBkColor(dc, old);
}

void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour)
{
    // A line is a filled rectangle at least one pixel wide and high; for example, Line(dc, 0, 5,
    // 10, 5) fills 0..10 by 5..6.
    FillSolid(dc, CRect(x1, y1, std::max(x2, x1 + 1), std::max(y2, y1 + 1)), colour);
}

// White (or shadow) left and top, shadow (or white) right and bottom.
void Edges(HDC dc, const CRect& rect, bool pressed)
{
    COLORREF light = RGB(255, 255, 255), dark = ::GetSysColor(COLOR_BTNSHADOW);
    COLORREF topLeft = pressed ? dark : light, bottomRight = pressed ? light : dark;
    Line(dc, rect.left, rect.top, rect.right, rect.top, topLeft);
    Line(dc, rect.left, rect.top, rect.left, rect.bottom, topLeft);
    // The bottom and right edges lie on the last pixel row and column inside the rectangle.
    Line(dc, rect.left, rect.bottom - 1, rect.right, rect.bottom, bottomRight);
    Line(dc, rect.right - 1, rect.top, rect.right, rect.bottom, bottomRight);
}

int LineCount(const CString& text)
{
    // Counts newline characters plus one, so empty text is one line and "a\nb" is two.
    int lines = 1;
    for (int i = 0; i < text.GetLength(); ++i)
        lines += text[i] == '\n';
    return lines;
}

// Draws the text as DrawText does; a single line is placed as DrawText places it but drawn
// with the advances that placed it: without them Wine draws some bold faces (Tahoma) wider
// than it measures them, and a right-aligned sum ran past its cell.
void DrawCellLine(HDC dc, const CString& text, const CRect& box, UINT format)
{
    const int length = text.GetLength();
    // Multi-line and empty text go straight to DrawText; the empty case also avoids passing
    // zero-length vectors to GetTextExtentExPoint.
    if (!(format & DT_SINGLELINE) || length == 0) {
        CRect rect = box;
        ::DrawTextA(dc, text, length, &rect, format);
        return;
    }
    std::vector<int> ends(length), advances(length);
    int fit = 0;
    SIZE extent = {};
    ::GetTextExtentExPointA(dc, text, length, INT_MAX, &fit, ends.data(), &extent);
    for (int i = 0; i < length; ++i)
        advances[i] = ends[i] - (i > 0 ? ends[i - 1] : 0);
    // Right-aligned text ends at box.right, and centred text starts half its width before the
    // midpoint; for example, box 10..110 with width 40 starts at 40.
    const int x = (format & DT_RIGHT)    ? box.right - extent.cx
                : (format & DT_CENTER)   ? (box.left + box.right - extent.cx) / 2
                                         : box.left;
    // Only DT_VCENTER moves the line down by half the difference in heights; any other format
    // starts it at box.top.
    const int y = (format & DT_VCENTER) ? box.top + box.Height() / 2 - extent.cy / 2 : box.top;
    ::ExtTextOutA(dc, x, y, 0, NULL, text, length, advances.data());
}
}

void CQorSheet::vDrawPlacedBitmap(HDC dc, HBITMAP bitmap, const CRect& area, short horz, short vert)
{
    CRect placed = PlaceBitmap(bitmap, area, horz, vert);
    HDC source = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(source, bitmap);
    // The source DC's previous object is selected back before the DC is deleted, so the bitmap is
    // no longer selected into a DC that is destroyed.
    DrawBitmapTransparent(CDC::FromHandle(dc), placed.left, placed.top, CDC::FromHandle(source), kBitmapKey);
    ::SelectObject(source, old);
    ::DeleteDC(source);
}

bool CQorSheet::bListBoxRowSelected(long pos) const
{
    // A row's selected flag colours its cells only in list-box mode and only for data rows (pos >
    // 0).
    return m_iListBoxMode && pos > 0 && m_rowData[pos].bSelected;
}

bool CQorSheet::bSelectionColoursActive() const
{
    // Selection colours show while the grid has focus, or at all times when m_bGreyOnLostFocus is
    // off; otherwise selected rows turn button-face grey.
    return m_bHasFocus || !m_bGreyOnLostFocus;
}

COLORREF CQorSheet::crCellBack(const QGS_CELLDATA& cell, long col, long pos) const
{
    COLORREF back = cell.format.crBack;
    COLORREF window = ::GetSysColor(COLOR_WINDOW);
    // For data cells the later rule wins: first the non-editable background, replacing the window
    // colour, or any colour under zebra; then list-box selection; then white for editable cells in
    // list-box mode 2.
    if (col > 0 && pos > 0) {
        if ((back == window || m_bZebra) && !cell.bEditable && m_crNonEditBkGnd != window)
            back = m_crNonEditBkGnd;
        if (bListBoxRowSelected(pos)) {
            if (!bSelectionColoursActive())
                back = ::GetSysColor(COLOR_BTNFACE);
            else if (m_uLook & 4)
                back = Quorvel_UI_GetColor(kThemeSelectedRow);
            else if (m_uLook & 2)
                back = kModernSelection;
            else
                back = ::GetSysColor(COLOR_HIGHLIGHT);
        }
        if (m_iListBoxMode == 2 && cell.bEditable)
            back = RGB(255, 255, 255);
    } else if ((m_uLook & 4) && pos == 0 && col == m_lDepressedCol) {
        back = Quorvel_UI_GetColor(kThemeSelectedHeader);
    }
    return back;
}

COLORREF CQorSheet::crCellText(const QGS_CELLDATA& cell, long col, long pos) const
{
    COLORREF text = cell.format.crText;
    if (col > 0 && bListBoxRowSelected(pos)) {
        // With bit 2 of m_uLook set and bit 4 clear, the cell keeps its own text colour on the
        // light selection background.
        if (!bSelectionColoursActive())
            text = ::GetSysColor(COLOR_BTNTEXT);
        else if (m_uLook & 4)
            text = Quorvel_UI_GetColor(kThemeSelectedRowText);
        else if (!(m_uLook & 2))
            text = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    // Editable cells in list-box mode 2 always get black text, matching the white background
    // crCellBack gives them.
    if (col > 0 && m_iListBoxMode == 2 && cell.bEditable)
        text = RGB(0, 0, 0);
    return text;
}

// The last pixel column and row of a cell carry its grid lines.
void CQorSheet::vDrawGridLines(HDC dc, const CRect& rect, bool raised, bool dataCell, long pos)
{
    // Data cells, and headers under look bits 1 or 4 (mask 5), use m_crGrid; classic headers use
    // black.
    COLORREF colour = (dataCell || (m_uLook & 5)) ? m_crGrid : RGB(0, 0, 0);
    // Raised cells always get both lines; other cells get the bottom line only with bit 4 of
    // m_iShowGrid and the right line only with bit 2.
    if (raised || (m_iShowGrid & 4))
        Line(dc, rect.left, rect.bottom - 1, rect.right, rect.bottom, colour);
    // Group-header rows with m_bNoClipGroupHeaders lose their right line so the cell runs on into
    // the area where vDrawCellText widens the text.
    bool groupHead = pos > 0 && m_rowData[pos].iGroupState == 1 && m_bNoClipGroupHeaders;
    if ((raised || (m_iShowGrid & 2)) && !groupHead)
        Line(dc, rect.right - 1, rect.top, rect.right, rect.bottom, colour);
}

void CQorSheet::vDrawRaised(HDC dc, const CRect& face, long col, long pos, bool pressed)
{
    bool header = col == 0 || pos == 0;
    if (IsThemed()) {
        // Row headers use the left header part; the state is 3 when pressed, 2 for the hot
        // top-header column and 1 otherwise; when unthemed, look bit 4 draws no edges at all.
        int part = (col == 0 && pos > 0) ? kHeaderItemLeft : kHeaderItem;
        int state = pressed ? 3 : (header && pos == 0 && col == m_lHotHeaderCol ? 2 : 1);
        m_theme.DrawThemeBackground(m_hThemeHeader, dc, part, state, &face, NULL);
    } else if (!(m_uLook & 4)) {
        Edges(dc, face, pressed);
    }
    if (pressed && pos == 0 && col == m_lDepressedCol) {
        HBITMAP arrow = m_bLastSortAscending ? m_hbmSortUp : m_hbmSortDown;
        CSize size = BitmapSize(arrow);
        // The sort arrow ends 4 pixels in from the face's right edge and is centred vertically
        // (vert 2) within the face's full height.
        CRect area(face.right - 4 - size.cx, face.top, face.right - 4, face.bottom);
        vDrawPlacedBitmap(dc, arrow, area, 1, 2);
    }
}

// The drop-down button at the right of a list cell; returns the rest of the cell.
CRect CQorSheet::rcDrawListButton(HDC dc, const CRect& face, long col, long pos)
{
    CSize arrow = BitmapSize(m_hbmListArrow);
    // The button is the arrow width plus one pixel, at the right of the face; for example, face
    // right 100 and an arrow 7 wide give a button at 92..100, and the rest ends at 92.
    CRect button(face.right - arrow.cx - 1, face.top, face.right, face.bottom);
    // m_lHotCellRow is a row number, so it is turned into a row position before comparing with
    // pos.
    bool hot = col == m_lHotCellCol && pos == lRowPos(m_lHotCellRow);
    if (IsThemed()) {
        m_theme.DrawThemeBackground(m_hThemeCombo, dc, kComboDropDown, hot ? 2 : 1, &button, NULL);
    } else {
        FillSolid(dc, button, ::GetSysColor(COLOR_BTNFACE));
        Edges(dc, button, false);
        CRect placed = PlaceBitmap(m_hbmListArrow, button, 2, 2);
        HDC source = ::CreateCompatibleDC(dc);
        HGDIOBJ old = ::SelectObject(source, m_hbmListArrow);
        ::BitBlt(dc, placed.left, placed.top, arrow.cx, arrow.cy, source, 0, 0, SRCAND);
        ::SelectObject(source, old);
        ::DeleteDC(source);
    }
    CRect rest = face;
    rest.right = button.left;
    return rest;
}

void CQorSheet::vDrawCheck(HDC dc, const CRect& face, const QGS_CELLDATA& cell)
{
    // A missing value counts as 0; value 1 uses m_hbmCheck[0], value 0 uses [1], and any other
    // value uses [2].
    short value = cell.bMissing ? 0 : cell.value.iValue;
    HBITMAP bitmap = m_hbmCheck[value == 1 ? 0 : (value == 0 ? 1 : 2)];
    CSize size = BitmapSize(bitmap);
    short align = cell.format.iAlign & 0x0F;
    CRect area(face.left + 1, face.top, face.right - 1, face.bottom);
    // Alignments 1 and 3 keep the box at the left or right; any other alignment centres it, and it
    // is always centred vertically.
    CRect placed = PlaceBitmap(bitmap, area, align == 1 ? 1 : (align == 3 ? 3 : 2), 2);
    HDC source = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(source, bitmap);
    // Editable check boxes are copied as they are; read-only ones go through DrawBitmapTransparent
    // with white as the colour argument.
    if (cell.bEditable)
        ::BitBlt(dc, placed.left, placed.top, size.cx, size.cy, source, 0, 0, SRCCOPY);
    else
        DrawBitmapTransparent(CDC::FromHandle(dc), placed.left, placed.top, CDC::FromHandle(source), RGB(255, 255, 255));
    ::SelectObject(source, old);
    ::DeleteDC(source);
}

HFONT CQorSheet::hScaledFont(HFONT font) const
{
    // NULL means use the font as it is: there is no scale (numerator equals denominator) or no
    // font. Otherwise the caller owns the new font and must delete it.
    if (m_lFontScaleNum == m_lFontScaleDen || !font)
        return NULL;
    LOGFONT lf = {};
    ::GetObjectA(font, sizeof lf, &lf);
    // For example, height -16 at a scale of 3/2 becomes -24; a width of 0 lets the font mapper
    // choose widths to match the new height.
    lf.lfHeight = lf.lfHeight * m_lFontScaleNum / m_lFontScaleDen;
    lf.lfWidth = 0;
    return ::CreateFontIndirectA(&lf);
}

// A cycle cell's label button: a raised button with black text when editable, else the text
// alone in the cell's colour.
void CQorSheet::vDrawCycleLabel(HDC dc, const CRect& face, const QGS_CELLDATA& cell, long col, long pos,
                                const CString& text)
{
    // The width is iCycleWidth * m_lCharWidth / 10; for example, 25 with 8-pixel characters gives
    // 20 pixels. Placement 1 keeps it at the left, 3 at the right, and any other value uses the
    // whole face.
    long width = cell.iCycleWidth * m_lCharWidth / 10;
    CRect button = face;
    if (cell.iHorzPlace == 1)
        button.right = std::min(face.right, button.left + (int)width);
    else if (cell.iHorzPlace == 3)
        button.left = std::max(face.left, button.right - (int)width);
    COLORREF colour = crCellText(cell, col, pos);
    if (cell.bEditable) {
        FillSolid(dc, button, ::GetSysColor(COLOR_BTNFACE));
        Edges(dc, button, false);
        colour = RGB(0, 0, 0);
    }
    // The cycle font, when the cell has one, replaces the cell's own font for the label.
    HGDIOBJ oldFont = ::SelectObject(dc, cell.hCycleFont ? cell.hCycleFont : cell.format.hFont);
    COLORREF oldColour = ::SetTextColor(dc, colour);
    CString label = text;
    ::DrawTextA(dc, label.GetBuffer(0), label.GetLength(), &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    label.ReleaseBuffer();
    ::SetTextColor(dc, oldColour);
    ::SelectObject(dc, oldFont);
}

void CQorSheet::vDrawInnerBox(HDC dc, CRect& area, const QGS_CELLDATA& cell)
{
    if (cell.iBoxInX == 0 && cell.iBoxInY == 0)
        return;
    // area is taken by reference, so the deflated box also becomes the area the text is drawn in;
    // zero insets leave it and the cell untouched.
    area.DeflateRect(cell.iBoxInX, cell.iBoxInY);
    HPEN pen = ::CreatePen(PS_SOLID, 1, cell.bEditable ? kBoxPenEditable : kBoxPenReadOnly);
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    // Editable boxes are filled white; read-only boxes are drawn as an outline only, over the cell
    // background.
    HGDIOBJ oldBrush = ::SelectObject(dc, cell.bEditable ? ::GetStockObject(WHITE_BRUSH) : ::GetStockObject(NULL_BRUSH));
    ::Rectangle(dc, area.left, area.top, area.right, area.bottom);
    ::SelectObject(dc, oldBrush);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(pen);
}

void CQorSheet::vDrawCellText(HDC dc, const CRect& area, const QGS_CELLDATA& cell, long col, long row, long pos,
                              const CString& text)
{
    CRect box = area;
    // The text box is inset 2 pixels on the left, top and bottom and 3 on the right, clear of the
    // grid line in the last pixel column.
    box.DeflateRect(2, 2, 3, 2);
    // The text is placed in the box but clipped only at the cell: a glyph that reaches past
    // its advance width (a final digit in some fonts) keeps its last pixels.
    CRect clip = area;
    // Group-header rows widen both the box and the clip by m_lLastCx, so the text can run past its
    // cell, as vDrawGridLines leaves out the dividing line.
    if (pos > 0 && m_rowData[pos].iGroupState == 1 && m_bNoClipGroupHeaders) {
        box.right += m_lLastCx;
        clip.right += m_lLastCx;
    }
    // SaveDC and RestoreDC undo the extra clip; the scaled font is selected out before RestoreDC
    // and deleted only afterwards, because a font must not be deleted while still selected.
    int savedDC = ::SaveDC(dc);
    ::IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    HFONT scaled = hScaledFont(cell.format.hFont);
    HGDIOBJ oldFont = ::SelectObject(dc, scaled ? scaled : cell.format.hFont);
    short align = cell.format.iAlign & 0x0F;
    UINT format = DT_NOPREFIX | DT_NOCLIP | (align == 2 ? DT_CENTER : (align == 3 ? DT_RIGHT : DT_LEFT));
    bool autoHeight = pos > 0 && m_rowData[pos].lAutoHeight != 0;
    // Text wraps when bit 0x10 of iAlign is set or the cell is a list cell.
    bool wrapping = (cell.format.iAlign & 0x10) || cell.format.iType == SS_TYPE_LIST;
    CString shown = text;
    if (wrapping && !autoHeight) {
        // Moved down whatever the alignment, so that a left-aligned list cell stands in the
        // middle of its row like every other cell.
        format |= DT_WORDBREAK;
        TEXTMETRICA tm = {};
        ::GetTextMetricsA(dc, &tm);
        // DT_VCENTER works only with single lines, so wrapped text is centred by hand; for
        // example, a 40-pixel box with 2 lines of 13 pixels moves the top down by 7.
        box.top += std::max(0L, (box.Height() - LineCount(text) * tm.tmHeight) / 2);
    } else if (wrapping) {
        SIZE extent = {};
        ::GetTextExtentPoint32A(dc, text, text.GetLength(), &extent);
        // With automatic row height, text narrower than the cell minus 3 pixels stays on one
        // centred line; longer text wraps, and the row can grow below.
        format |= extent.cx < area.Width() - 3 ? (DT_SINGLELINE | DT_VCENTER) : DT_WORDBREAK;
    } else {
        format |= DT_SINGLELINE | DT_VCENTER;
    }
    // A button id that is negative as a short draws the text twice, in highlight and then in
    // shadow one pixel up and to the left.
    bool disabledButton = cell.wButtonId != 0 && (short)cell.wButtonId < 0;
    if (disabledButton) {
        COLORREF old = ::SetTextColor(dc, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        CRect shifted = box;
        DrawCellLine(dc, shown, shifted, format);
        shifted.OffsetRect(-1, -1);
        ::SetTextColor(dc, ::GetSysColor(COLOR_BTNSHADOW));
        DrawCellLine(dc, shown, shifted, format);
        ::SetTextColor(dc, old);
    } else {
        COLORREF old = ::SetTextColor(dc, crCellText(cell, col, pos));
        DrawCellLine(dc, shown, box, format);
        ::SetTextColor(dc, old);
    }
    if (autoHeight) {
        // The wrapped height is measured at the box's width; the row grows to that height plus 3
        // only when it is taller than the row and lTenths is -1. It never shrinks here.
        CRect measure(box.left, 0, box.right, 0);
        ::DrawTextA(dc, shown.GetBuffer(0), shown.GetLength(), &measure, (format & ~DT_VCENTER) | DT_CALCRECT);
        shown.ReleaseBuffer();
        if (measure.Height() + 3 > m_rowData[pos].lPixels && m_rowData[pos].lTenths == -1)
            vSetRowHeightInPixels(row, (short)(measure.Height() + 3));
    }
    ::SelectObject(dc, oldFont);
    ::RestoreDC(dc, savedDC);
    if (scaled)
        ::DeleteObject(scaled);
}

// The bitmap a cell shows: its own, or for a cycle cell the label's (edit or view bitmap);
// cycle is set when the cell holds a label, whose text cycleText receives (shown when the
// label has no bitmap).
HBITMAP CQorSheet::hCellBitmap(const QGS_CELLDATA& cell, bool& cycle, CString& cycleText) const
{
    // A cycle value missing from its label list, or a list that does not exist, leaves cycle false
    // and falls back to the cell's own bitmap.
    cycle = false;
    if (cell.iCycleList > 0 && m_labels.Exists(cell.iCycleList)) {
        int index = m_labels.FindValue(cell.iCycleList, cell.lCycleValue);
        if (index >= 0) {
            const QGS_LABEL& label = m_labels.Item(cell.iCycleList, index);
            cycle = true;
            cycleText = label.strText;
            return cell.bEditable ? label.hBitmapEdit : label.hBitmapView;
        }
    }
    return cell.hBitmap;
}

// The bitmaps of the data cells in a block of screen cells, drawn again on top, as painting
// draws them after the highlights (list and check cells have none of these).
void CQorSheet::vRedrawCellBitmaps(HDC dc, long screenCol1, long screenRow1, long screenCol2, long screenRow2)
{
    // Both ranges are limited to data cells on screen; screen row 0 and column 0 are headers and
    // are skipped.
    for (long sr = std::max(screenRow1, 1L); sr <= std::min(screenRow2, m_lScreenRows); ++sr)
        for (long sc = std::max(screenCol1, 1L); sc <= std::min(screenCol2, m_lScreenCols); ++sc) {
            CRect rect;
            vCalcScreenRect(rect, sc, sr);
            long col = lScreenToTableCol(sc), pos = lRowPos(lScreenToTableRow(sr));
            QGS_CELLDATA cell = m_cells.Get(col, pos);
            bool cycle = false;
            CString cycleText;
            HBITMAP bitmap = hCellBitmap(cell, cycle, cycleText);
            short type = cell.format.iType;
            // The skip conditions match the cells vDrawCell hands over through deferred: header
            // cells are outside the range, and list, check and owner-drawn cells are excluded.
            if (rect.IsRectEmpty() || !bitmap || (cell.bMissing && cell.bHideBitmapIfMissing) ||
                type == SS_TYPE_LIST || type == SS_TYPE_CHECK || cell.bOwnerDraw)
                continue;
            // The face leaves out the last pixel column and row, which carry the grid lines.
            CRect face(rect.left, rect.top, rect.right - 1, rect.bottom - 1);
            vDrawPlacedBitmap(dc, bitmap, face, cell.iHorzPlace, cell.iVertPlace);
        }
}

void CQorSheet::vDrawCell(HDC dc, long col, long row, long pos, CRect rect, std::vector<DeferredBitmap>& deferred)
{
    QGS_CELLDATA cell = m_cells.Get(col, pos);
    bool header = col == 0 || pos == 0;
    bool cycle = false;
    CString cycleText;
    HBITMAP bitmap = hCellBitmap(cell, cycle, cycleText);
    bool cycleLabel = cycle && bitmap == NULL;
    // The background and grid lines come first, so an owner-drawn cell receives the whole
    // rectangle already filled and lined.
    FillSolid(dc, rect, crCellBack(cell, col, pos));
    bool styledButton = cell.wButtonId != 0 && cell.iButtonStyle != 0;
    // Under the modern look (bit 2), a header is raised only while its background is still the
    // button-face colour; under other looks every header is raised. Styled buttons are raised
    // either way.
    bool raised = (m_uLook & 2) ? ((header && cell.format.crBack == ::GetSysColor(COLOR_BTNFACE)) || styledButton)
                                : (header || styledButton);
    vDrawGridLines(dc, rect, raised, !header, pos);
    if (cell.bOwnerDraw) {
        OwnerDraw(row, col, CDC::FromHandle(dc), rect);
        return;
    }
    CRect face(rect.left, rect.top, rect.right - 1, rect.bottom - 1);
    if (raised) {
        // A cell shows pressed when it is the top header of m_lDepressedCol, or when it is the
        // styled button being pressed at m_lButtonCol and m_lButtonRow.
        bool pressed = (pos == 0 && col == m_lDepressedCol) ||
                       (styledButton && m_bButtonPressed && col == m_lButtonCol && row == m_lButtonRow);
        vDrawRaised(dc, face, col, pos, pressed);
    }
    CRect area = face;
    if (cell.format.iType == SS_TYPE_LIST && !header)
        area = rcDrawListButton(dc, face, col, pos);
    if (cell.format.iType == SS_TYPE_CHECK && !header) {
        vDrawCheck(dc, face, cell);
        return;
    }
    if (bitmap && !(cell.bMissing && cell.bHideBitmapIfMissing)) {
        // Header bitmaps are drawn now; bitmaps of non-list data cells go to the caller through
        // deferred; list-cell bitmaps are not drawn but still take their space.
        CRect placed = PlaceBitmap(bitmap, area, cell.iHorzPlace, cell.iVertPlace);
        if (header)
            vDrawPlacedBitmap(dc, bitmap, area, cell.iHorzPlace, cell.iVertPlace);
        else if (cell.format.iType != SS_TYPE_LIST)
            deferred.push_back({bitmap, area, cell.iHorzPlace, cell.iVertPlace});
        // A bitmap at the left or right takes its width from the text area; a centred bitmap
        // leaves the text over it.
        if (cell.iHorzPlace == 1)
            area.left = placed.right;
        else if (cell.iHorzPlace == 3)
            area.right = placed.left;
    } else if (cycleLabel) {
        vDrawCycleLabel(dc, face, cell, col, pos, cycleText);
        return;
    }
    vDrawInnerBox(dc, area, cell);
    // Row headers show the row number when m_bLineNumbers is set, even if the cell has no value.
    bool lineNumber = col == 0 && row > 0 && m_bLineNumbers;
    if (cell.bMissing && !lineNumber)
        return;
    CString text;
    if (lineNumber)
        text.Format("%ld", row);
    else
        text = CellText(col, pos);
    vDrawCellText(dc, area, cell, col, row, pos, text);
}
