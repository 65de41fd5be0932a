#pragma once
// The mouse as the user drives it: moves, presses and releases sent to the grid window with
// the key flags and client coordinates of real mouse messages.
#include "InputHost.h"

// A point inside a cell: its centre, or offset from its left and top edges.
CPoint CellCentre(CQorSheet& sheet, long col, long row);
CPoint CellPoint(CQorSheet& sheet, long col, long row, int fromLeft, int fromTop);

void MouseMove(HWND grid, CPoint point, UINT keys = 0);
// Moves there (as a real mouse does first) and presses the left button.
void MousePress(HWND grid, CPoint point, UINT keys = 0);
void MouseRelease(HWND grid, CPoint point, UINT keys = 0);
void MouseClick(HWND grid, CPoint point, UINT keys = 0);
// Press, release, double click and release, as the system sends a double click.
void MouseDoubleClick(HWND grid, CPoint point, UINT keys = 0);
void RightClick(HWND grid, CPoint point);
