#include "MouseInput.h"

namespace {
void Send(HWND grid, UINT message, UINT keys, CPoint point)
{
    ::SendMessageA(grid, message, keys, MAKELPARAM((WORD)(short)point.x, (WORD)(short)point.y));
}
}

CPoint CellCentre(CQorSheet& sheet, long col, long row)
{
    CRect rect;
    sheet.vGetCellRect(col, row, rect);
    return rect.CenterPoint();
}

CPoint CellPoint(CQorSheet& sheet, long col, long row, int fromLeft, int fromTop)
{
    CRect rect;
    sheet.vGetCellRect(col, row, rect);
    return CPoint(rect.left + fromLeft, rect.top + fromTop);
}

void MouseMove(HWND grid, CPoint point, UINT keys)
{
    Send(grid, WM_MOUSEMOVE, keys, point);
}

void MousePress(HWND grid, CPoint point, UINT keys)
{
    MouseMove(grid, point, keys);
    Send(grid, WM_LBUTTONDOWN, keys | MK_LBUTTON, point);
}

void MouseRelease(HWND grid, CPoint point, UINT keys)
{
    Send(grid, WM_LBUTTONUP, keys, point);
    PumpAll();
}

void MouseClick(HWND grid, CPoint point, UINT keys)
{
    MousePress(grid, point, keys);
    MouseRelease(grid, point, keys);
}

void MouseDoubleClick(HWND grid, CPoint point, UINT keys)
{
    MouseClick(grid, point, keys);
    Send(grid, WM_LBUTTONDBLCLK, keys | MK_LBUTTON, point);
    MouseRelease(grid, point, keys);
}

void RightClick(HWND grid, CPoint point)
{
    MouseMove(grid, point);
    Send(grid, WM_RBUTTONDOWN, MK_RBUTTON, point);
    Send(grid, WM_RBUTTONUP, 0, point);
    PumpAll();
}
