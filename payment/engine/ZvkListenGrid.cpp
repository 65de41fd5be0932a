#include "ZvkListenGrid.h"
#include "grid/sheet/QorSheet.h"

void RichteListenGridEin(CQorSheet& grid, CWnd* dialog, long spalten)
{
    if (CFont* schrift = dialog->GetFont())
        grid.vSetFont(SS_ALL, SS_ALL, (HFONT)schrift->GetSafeHandle());
    grid.vAllowColResize(1);
    grid.vAllowRowResize(1);
    grid.vShowGrid(0);
    grid.vSetMaxColRow(spalten, 0);
    grid.vSetRowHeightInTenthLines(SS_ALL, 16);
    grid.vSetListBoxMode(1);
    grid.vSetClickSelect(3);
    grid.vSetMultiSelect(0);
    grid.vShowCol(0, 0);
}
