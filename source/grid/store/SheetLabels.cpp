// CQorSheet: label lists, cycle cells and push-button cells.
#include "grid/sheet/QorSheet.h"

// The list id comes from m_labels, and the cycle and list calls below take that id.
short CQorSheet::iNewLabelList(short sorted)
{
    return m_labels.NewList(sorted);
}

// A plain label is a cycle item with no edit or view bitmap.
void CQorSheet::vAddLabelToList(short list, CString text, long value)
{
    vAddCycleItemToList(list, text, value, NULL, NULL);
}

void CQorSheet::vAddCycleItemToList(short list, CString text, long value, HBITMAP hEdit, HBITMAP hView)
{
    m_labels.Add(list, text, value, hEdit, hView);
}

void CQorSheet::vActivateLabel(short list, long value, short active)
{
    m_labels.Activate(list, value, active);
}

void CQorSheet::vResetLabelList(short list)
{
    m_labels.Clear(list);
}

void CQorSheet::vSetCycle(long col, long row, short list, short horzPlace, HFONT hFont, short widthTenths,
                          short hideBitmapIfMissing)
{
    // List 0 is always allowed. Any other list must exist and hold at least one item, because its
    // first item's value becomes each cell's starting cycle value. The check runs before any cell
    // is touched, so a bad list throws and leaves the block unchanged.
    if (list != 0 && (!m_labels.Exists(list) || m_labels.Count(list) == 0))
        AfxThrowInvalidArgException();
    vForBlock(col, row, [&](QGS_CELLDATA& cell, long, long) {
        cell.iCycleList = list;
        // List 0 only clears iCycleList and leaves the other cycle and button fields as they were.
        if (list == 0)
            return true;
        // Clearing wButtonId removes any push button from the cell.
        cell.wButtonId = 0;
        cell.iButtonStyle = 0;
        cell.hCycleFont = hFont;
        cell.iCycleWidth = widthTenths;
        cell.lCycleValue = m_labels.Item(list, 0).lValue;
        cell.iHorzPlace = horzPlace;
        // The vertical placement is always 2 for cycle cells.
        cell.iVertPlace = 2;
        cell.bHideBitmapIfMissing = hideBitmapIfMissing;
        return true;
    });
    vInvalidateCell(col, row);
}

void CQorSheet::vCycleCell(long col, long row)
{
    vForBlock(col, row, [&](QGS_CELLDATA& cell, long, long) {
        short list = cell.iCycleList;
        // Cells with no list, or with an empty or unknown list, are skipped.
        if (list == 0 || !m_labels.Exists(list) || m_labels.Count(list) == 0)
            return false;
        int index = m_labels.FindValue(list, cell.lCycleValue);
        // An unknown current value or the last item wraps to item 0. For example, with 3 items and
        // the current value at index 2, next becomes 0.
        int next = (index < 0 || index + 1 >= m_labels.Count(list)) ? 0 : index + 1;
        cell.lCycleValue = m_labels.Item(list, next).lValue;
        return true;
    });
    vInvalidateCell(col, row);
}

void CQorSheet::vSetPushButton(long col, long row, WORD nId, short style, HBITMAP hBitmap, short horzPlace,
                               short vertPlace, short hideBitmapIfMissing)
{
    vForBlock(col, row, [&](QGS_CELLDATA& cell, long, long) {
        cell.wButtonId = nId;
        cell.iButtonStyle = style;
        cell.hBitmap = hBitmap;
        cell.iHorzPlace = horzPlace;
        cell.iVertPlace = vertPlace;
        cell.bHideBitmapIfMissing = hideBitmapIfMissing;
        return true;
    });
    vInvalidateCell(col, row);
}

void CQorSheet::vEnablePushButton(long col, long row, short enable)
{
    vForBlock(col, row, [&](QGS_CELLDATA& cell, long, long) {
        // The sign of wButtonId read as a short encodes the state: positive means enabled,
        // negative means disabled, and 0 means no button.
        bool enabled = (short)cell.wButtonId > 0;
        if (cell.wButtonId == 0 || enabled == (enable != 0))
            return false;
        // The id is negated to toggle its state. For example, disabling id 5 stores (unsigned
        // short)-5, which is 65531, and enabling it again gives back 5. Cells without a button, or
        // already in the requested state, are skipped.
        cell.wButtonId = (unsigned short)(-(short)cell.wButtonId);
        return true;
    });
    vInvalidateCell(col, row);
}
