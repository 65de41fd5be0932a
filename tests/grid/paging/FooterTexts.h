#pragma once
// What the sums footer shows under a grid's column: the text its display cell holds, and the
// text it paints under the column.
#include <string>
#include "../GridReadBack.h"

inline std::string FooterText(CQorSheet& grid, long col)
{
    return CellText(*grid.pGetSumsFooter(), col, 2);
}

// The texts painted inside the footer's cell under the column, joined by "|" (empty when none).
inline std::string FooterPainted(CQorSheet& grid, long col)
{
    CQorSheet& footer = *grid.pGetSumsFooter();
    CRect cell;
    footer.vGetCellRect(col, 2, cell);
    std::string shown;
    for (const PageText& text : PaintedTexts(footer).texts)
        if (!text.text.empty() && cell.PtInRect(CPoint(text.x, text.y)))
            shown += (shown.empty() ? "" : "|") + text.text;
    return shown;
}
