// CQorSheet: absolute rows and window positions, and the footer-sum hooks of the setters.
// Outside paging mode a row's window position is the row itself.
#include "grid/sheet/QorSheet.h"

long CQorSheet::lRowPos(long row)
{
    return row;
}

long CQorSheet::lCalcIndex(long col, long row)
{
    return lCellIndex(col, lRowPos(row));
}

void CQorSheet::vAdjustSumForValue(long col, long row, double newValue)
{
    // Without a sums footer there is nothing to follow.
    (void)col;
    (void)row;
    (void)newValue;
}

void CQorSheet::vAdjustSumForMissing(long col, long row)
{
    (void)col;
    (void)row;
}
