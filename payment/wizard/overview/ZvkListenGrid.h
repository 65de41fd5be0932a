#pragma once
// The look the overview page and the collective order's dialog give their grids: the dialog's
// font, resizable columns and rows, no grid lines, rows 1.6 lines high, list-box mode with row
// selection by click and no multiple selection, the row header hidden.
class CQorSheet;
class CWnd;

void RichteListenGridEin(CQorSheet& grid, CWnd* dialog, long spalten);
