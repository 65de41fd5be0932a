// CQorSheet: cell formats and the per-cell flags.
#include "grid/sheet/QorSheet.h"

namespace {
// Each field is set to -1, the marker vSetFormat reads as "leave as is". Helpers start from this
// and set only the fields they mean to change.
QGS_CELLFORMAT Unchanged()
{
    QGS_CELLFORMAT format;
    format.hFont = (HFONT)-1;
    format.crText = format.crBack = (COLORREF)-1;
    format.iAlign = format.iType = format.iFormat = -1;
    return format;
}
}

void CQorSheet::vSetFormat(long col, long row, QGS_CELLFORMAT* pFormat)
{
    if (pFormat == NULL)
        return;
    // The format is copied once before the block loop, and every cell of the block is compared
    // against this copy.
    const QGS_CELLFORMAT f = *pFormat;
    vForBlock(col, row, [&](QGS_CELLDATA& cell, long, long) {
        if (f.hFont != (HFONT)-1)
            cell.format.hFont = f.hFont;
        if (f.crText != (COLORREF)-1)
            cell.format.crText = f.crText;
        if (f.crBack != (COLORREF)-1)
            cell.format.crBack = f.crBack;
        if (f.iAlign != -1)
            cell.format.iAlign = f.iAlign;
        // The type is unchanged, either because -1 was passed or because it matches the cell's
        // type, so only the type parameter is updated. A string cell whose capacity grows gets a
        // new zero-filled slot at the pool's end. For example, going from capacity 10 to 20 calls
        // NewSlot(20), and the cell reads as empty until it is written again.
        if (f.iType == -1 || f.iType == cell.format.iType) {
            if (cell.format.iType == SS_TYPE_STRING && f.iFormat != -1 && cell.format.iFormat < f.iFormat)
                cell.value.lValue = m_pool.NewSlot(f.iFormat);
            if (f.iFormat != -1)
                cell.format.iFormat = f.iFormat;
        } else {
            // The type changes, so type and parameter are both taken from f and the old value is
            // marked missing. A new string type gets a fresh slot, and NewSlot treats a negative
            // capacity as 0.
            cell.format.iType = f.iType;
            cell.format.iFormat = f.iFormat;
            cell.bMissing = 1;
            if (f.iType == SS_TYPE_STRING)
                cell.value.lValue = m_pool.NewSlot(f.iFormat);
        }
        return true;
    });
    // Grow runs once after every slot of the block has been handed out, so the pool's reported
    // size covers all of them.
    m_pool.Grow();
    m_bLayoutValid = 0;
    vInvalidateCell(col, row);
}

void CQorSheet::vGetFormat(long col, long row, QGS_CELLFORMAT* pFormat)
{
    // This reads only the one cell at lRowPos(row). There is no wildcard handling, and the call
    // does nothing when pFormat is null.
    if (pFormat != NULL)
        *pFormat = m_cells.Attr(col, lRowPos(row)).format;
}

// Only type, parameter and alignment are set. On a cell that already has this type, just the
// parameter and alignment change and the value is kept. For example, vSetDoubleFormat(c, r, 2, a)
// on a double cell only changes the decimals to 2, while on a long cell it switches the type and
// marks the value missing.
static void SetTyped(CQorSheet* sheet, long col, long row, short type, short param, short align)
{
    QGS_CELLFORMAT format = Unchanged();
    format.iType = type;
    format.iFormat = param;
    format.iAlign = align;
    sheet->vSetFormat(col, row, &format);
}

void CQorSheet::vSetStringFormat(long col, long row, short capacity, short align)
{
    SetTyped(this, col, row, SS_TYPE_STRING, capacity, align);
}

void CQorSheet::vSetLongFormat(long col, long row, short align)
{
    SetTyped(this, col, row, SS_TYPE_LONG, 0, align);
}

void CQorSheet::vSetDoubleFormat(long col, long row, short decimals, short align)
{
    SetTyped(this, col, row, SS_TYPE_DOUBLE, decimals, align);
}

void CQorSheet::vSetCDateFormat(long col, long row, short formatCode, short align)
{
    SetTyped(this, col, row, SS_TYPE_CDATE, formatCode, align);
}

void CQorSheet::vSetTimeFormat(long col, long row, short param, short align)
{
    SetTyped(this, col, row, SS_TYPE_TIME, param, align);
}

void CQorSheet::vSetListFormat(long col, long row, short listId, short align)
{
    SetTyped(this, col, row, SS_TYPE_LIST, listId, align);
}

void CQorSheet::vSetCheckFormat(long col, long row, short align)
{
    SetTyped(this, col, row, SS_TYPE_CHECK, 0, align);
}

void CQorSheet::vSetFont(long col, long row, HFONT hFont)
{
    QGS_CELLFORMAT format = Unchanged();
    format.hFont = hFont;
    vSetFormat(col, row, &format);
}

// Passing (COLORREF)-1 for either colour leaves that colour as it is, because -1 is the Unchanged
// marker.
void CQorSheet::vSetColor(long col, long row, COLORREF back, COLORREF text)
{
    QGS_CELLFORMAT format = Unchanged();
    format.crBack = back;
    format.crText = text;
    vSetFormat(col, row, &format);
}

// Nothing is written unless both pointers are given.
void CQorSheet::vGetColor(long col, long row, COLORREF* pBack, COLORREF* pText)
{
    if (pBack == NULL || pText == NULL)
        return;
    const QGS_CELLFORMAT& format = m_cells.Attr(col, lRowPos(row)).format;
    *pBack = format.crBack;
    *pText = format.crText;
}

void CQorSheet::vAllowEdit(long col, long row, short allow)
{
    vForBlock(col, row, [&](QGS_CELLDATA& cell, long, long) {
        cell.bEditable = allow;
        return true;
    });
    vInvalidateCell(col, row);
}

short CQorSheet::bGetAllowEdit(long col, long row)
{
    return m_cells.Attr(col, lRowPos(row)).bEditable;
}

// Unlike the neighbouring setters, this invalidates no cell.
void CQorSheet::vAllowNegative(long col, long row, short allow)
{
    vForBlock(col, row, [&](QGS_CELLDATA& cell, long, long) {
        cell.bAllowNegative = allow;
        return true;
    });
}

void CQorSheet::vSetOwnerDraw(long col, long row, short ownerDraw)
{
    vForBlock(col, row, [&](QGS_CELLDATA& cell, long, long) {
        cell.bOwnerDraw = ownerDraw;
        return true;
    });
    vInvalidateCell(col, row);
}

// Both insets are always overwritten together.
void CQorSheet::vBoxIn(long col, long row, short insetX, short insetY)
{
    vForBlock(col, row, [&](QGS_CELLDATA& cell, long, long) {
        cell.iBoxInX = insetX;
        cell.iBoxInY = insetY;
        return true;
    });
    vInvalidateCell(col, row);
}
