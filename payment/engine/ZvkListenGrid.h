#pragma once
// The look the payment module's list grids share (the overview page, the collective order's
// dialog, the form-file dialog): the dialog's font, resizable columns and rows, no grid lines,
// rows 1.6 lines high, list-box mode with row selection by click and no multiple selection,
// the row header hidden.
class CQorSheet;
class CWnd;

void RichteListenGridEin(CQorSheet& grid, CWnd* dialog, long spalten);
