// What a shown grid paints incrementally leaves nothing stale on the screen: after inserts,
// deletes, sorts, cursor moves, scrolls, paging and a host's redraw switch, a repaint of the
// whole window (frame and scroll bars included) changes no pixel.
#include "../GridReadBack.h"
#include "../GridTestHost.h"
#include "../StalePixels.h"
#include "KeyTyper.h"
#include <algorithm>
#include <functional>
#include <string>

namespace {

// Column 1 names the row's customer, the other columns hold col * 100 + row.
void FillCustomers(CQorSheet& sheet, long cols, long rows)
{
    sheet.vSetMaxColRow(cols, rows);
    sheet.vSetStringFormat(1, -2, 20, SS_ALIGN_LEFT);
    sheet.vSetLongFormat(2, -2, SS_ALIGN_RIGHT);
    for (long row = 1; row <= rows; ++row) {
        sheet.vSetStringData(1, row, (std::string("Kunde ") + std::to_string(row)).c_str());
        for (long col = 2; col <= cols; ++col)
            sheet.vSetLongData(col, row, col * 100 + row);
    }
}

// The paging host's list: column 1 holds the row's number, column 2 its hundredfold.
long FillNumbers(CQorSheet* sheet, long first, long last)
{
    long end = std::min(last, 1000L);
    for (long row = first; row <= end; ++row) {
        sheet->vSetLongData(1, row, row);
        sheet->vSetLongData(2, row, row * 100);
    }
    return end < first ? 0 : end;
}

// A change of the grid and the row (column) count it leaves.
struct CountedChange {
    const char* name;
    std::function<void(CQorSheet&)> change;
    long count;
};

void Click(CQorSheet& sheet, long col, long row)
{
    CRect cell;
    sheet.vGetCellRect(col, row, cell);
    LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
    ::SendMessageA(sheet.m_hWnd, WM_MOUSEMOVE, 0, at);
    ::SendMessageA(sheet.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(sheet.m_hWnd, WM_LBUTTONUP, 0, at);
}

class StaleGrid : public GridTestHost {
protected:
    // A grid of the header and ten rows, with the keyboard focus, so that the cursor frame shows.
    void Show(int width = 420)
    {
        CreateGrid(sheet, width, 24 * 11);
        ::SetForegroundWindow(host);
        ::SetFocus(sheet.m_hWnd);
        ASSERT_EQ(sheet.m_hWnd, ::GetFocus());
    }
    // The same over a paging list of 1,000 numbered rows, selected row by row.
    void ShowPaging()
    {
        Show();
        sheet.vSetMaxColRow(2, 1);
        sheet.vSetLongFormat(-1, -2, SS_ALIGN_RIGHT);
        sheet.vSetCallbackMode(FillNumbers, 1000);
        sheet.vSetClickSelect(3);
    }
    // Presses the key; the rows the cursor moved between, as the step's name.
    std::string Press(UINT key, long& from, long& cursor)
    {
        from = sheet.lGetCursorRow();
        KeyTyper::PressKey(sheet.m_hWnd, key);
        cursor = sheet.lGetCursorRow();
        return "von " + std::to_string(from) + " nach " + std::to_string(cursor);
    }
    ::testing::AssertionResult Fresh(const std::string& step)
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name() + ("-" + step);
        std::replace(name.begin(), name.end(), '/', '-');
        std::replace(name.begin(), name.end(), ' ', '_');
        return ShowsWhatItHolds(sheet.m_hWnd, name.c_str());
    }
    CQorSheet sheet;
};

} // namespace

// Each scroll shows the columns and rows of its base and puts the bars' thumbs there.
TEST_F(StaleGrid, ScrollsShowTheirColumnsAndRows)
{
    Show(300);
    FillCustomers(sheet, 12, 60);
    ASSERT_TRUE(Fresh("gefuellt"));
    struct Step {
        const char* name;
        std::function<void(CQorSheet&)> scroll;
        long baseCol, baseRow;
    } steps[] = {
        {"Zelle 3,1", [](CQorSheet& s) { s.vScrollToCell(3, 1); }, 3, 1},
        {"Zelle 8,1", [](CQorSheet& s) { s.vScrollToCell(8, 1); }, 8, 1},
        {"Zelle 1,5", [](CQorSheet& s) { s.vScrollToCell(1, 5); }, 1, 5},
        {"Zelle 6,30", [](CQorSheet& s) { s.vScrollToCell(6, 30); }, 6, 30},
        {"Spalte 2", [](CQorSheet& s) { s.vScrollToCol(2); }, 2, 30},
        {"Zeile 33", [](CQorSheet& s) { s.vScrollToRow(33); }, 2, 33},
        {"Rad", [](CQorSheet& s) { s.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0); }, 2, 36},
        {"Seite zurueck", [](CQorSheet& s) { s.SendMessage(WM_VSCROLL, SB_PAGEUP, 0); }, 2, 26},
    };
    for (const Step& step : steps) {
        step.scroll(sheet);
        EXPECT_EQ(step.baseCol, sheet.lGetBaseCol()) << step.name;
        EXPECT_EQ(step.baseRow, sheet.lGetBaseRow()) << step.name;
        EXPECT_TRUE(Fresh(step.name));
    }
}

// Rows added and removed among the shown rows and off the screen: the rows and the vertical
// bar's thumb follow the new row count.
TEST_F(StaleGrid, InsertedAndDeletedRowsShowWithTheirBar)
{
    Show();
    FillCustomers(sheet, 3, 12);
    ASSERT_TRUE(Fresh("gefuellt"));
    const CountedChange steps[] = {
        {"angehaengt", [](CQorSheet& s) { s.vSetMaxRow(13); }, 13},
        {"eingefuegt", [](CQorSheet& s) { s.vInsertRows(3, 1); }, 14},
        {"viele angehaengt", [](CQorSheet& s) { s.vSetMaxRow(40); }, 40},
        {"geloescht", [](CQorSheet& s) { s.vDeleteRows(2, 1); }, 39},
        {"am Ende geloescht", [](CQorSheet& s) { s.vDeleteRows(30, 9); }, 30},
        {"gekuerzt", [](CQorSheet& s) { s.vSetMaxRow(15); }, 15},
    };
    for (const CountedChange& step : steps) {
        step.change(sheet);
        ASSERT_EQ(step.count, sheet.lGetMaxRow()) << step.name;
        EXPECT_TRUE(Fresh(step.name));
    }
}

// A host that held its own painting while the grid changed: the grid's later requests to
// repaint are not lost.
TEST_F(StaleGrid, RepaintRequestsAfterTheHostsRedrawSwitchArePainted)
{
    const struct {
        const char* name;
        std::function<void(CQorSheet&)> change;
    } changes[] = {
        {"Zeile geloescht", [](CQorSheet& s) { s.vDeleteRows(13, 1); }},
        {"verkleinert", [](CQorSheet& s) { s.vSetMaxRow(4); }},
    };
    Show();
    for (const auto& c : changes) {
        FillCustomers(sheet, 3, 20);
        sheet.vScrollToRow(8);
        ASSERT_TRUE(Fresh(std::string(c.name) + " vorher"));
        ::SendMessageA(host, WM_SETREDRAW, FALSE, 0);
        c.change(sheet);
        ::SendMessageA(host, WM_SETREDRAW, TRUE, 0);
        sheet.vSetLongData(2, sheet.lGetMaxRow(), 4711);
        sheet.Invalidate();
        EXPECT_TRUE(Fresh(c.name));
    }
}

// A host that held its own painting while the grid scrolled by a cursor move, the wheel,
// Ctrl+End or a column change: after the host's or the grid's repaint request the scroll
// bars' thumbs stand where the grid scrolled to.
TEST_F(StaleGrid, BarsMovedWhileTheHostHeldItsPaintingAreDrawnWithTheNextPaint)
{
    const struct {
        const char* name;
        std::function<void(CQorSheet&)> change;
        bool hostRepaints;
    } changes[] = {
        {"Cursor, Gastgeber malt", [](CQorSheet& s) { s.vMoveCursor(2, 30, 0, 0, 0); }, true},
        {"Cursor, Liste malt", [](CQorSheet& s) { s.vMoveCursor(2, 30, 0, 0, 0); }, false},
        {"Rad", [](CQorSheet& s) { s.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0); }, true},
        {"Strg+Ende", [](CQorSheet& s) { KeyTyper::PressKey(s.m_hWnd, VK_END, KeyTyper::Control); }, false},
        {"Spalten", [](CQorSheet& s) { s.vSetMaxCol(12); }, true},
    };
    Show(300);
    for (const auto& c : changes) {
        FillCustomers(sheet, 4, 40);
        sheet.vScrollToCell(1, 1);
        sheet.vMoveCursor(1, 1, 0, 0, 1);
        ASSERT_TRUE(Fresh(std::string(c.name) + " vorher"));
        ::SendMessageA(host, WM_SETREDRAW, FALSE, 0);
        c.change(sheet);
        ::SendMessageA(host, WM_SETREDRAW, TRUE, 0);
        if (c.hostRepaints)
            ::InvalidateRect(host, NULL, TRUE);
        else
            sheet.Invalidate();
        EXPECT_GT(sheet.lGetBaseRow() + sheet.lGetBaseCol() + sheet.lGetMaxCol(), 2 + 4) << c.name;
        EXPECT_TRUE(Fresh(c.name));
    }
}

// Cell mode: a block selected with Shift+Down is dropped by a sort that moves only rows below
// the screen, and no part of it stays inverted.
TEST_F(StaleGrid, ASortDropsTheSelectedBlockFromTheScreen)
{
    Show();
    FillCustomers(sheet, 3, 40);
    for (long row = 35; row <= 40; ++row)
        sheet.vSetLongData(2, row, 10000 - row);
    sheet.vSetClickSelect(1);
    sheet.vSetMultiSelect(0x0C);
    sheet.vMoveCursor(1, 3, 0, 0, 1);
    ::SendMessageA(sheet.m_hWnd, WM_KEYDOWN, VK_SHIFT, 1);
    for (int i = 0; i < 3; ++i)
        KeyTyper::PressKey(sheet.m_hWnd, VK_DOWN, KeyTyper::Shift);
    ::SendMessageA(sheet.m_hWnd, WM_KEYUP, VK_SHIFT, 0xC0000001);
    long cols = 0, rows = 0;
    sheet.vGetSelectRegion(cols, rows);
    ASSERT_EQ(4, rows);
    ASSERT_TRUE(Fresh("Block"));
    sheet.vSortRows(2, 1);
    EXPECT_EQ(1, sheet.lGetCursorRow());
    EXPECT_EQ("Kunde 40", CellText(sheet, 1, 35));
    EXPECT_TRUE(Fresh("sortiert"));
}

// Row mode: a click moves the whole cursor frame, in a plain and in a paging grid.
TEST_F(StaleGrid, AClickMovesTheWholeCursorFrame)
{
    Show();
    for (bool paging : {false, true}) {
        if (paging) {
            sheet.vSetMaxColRow(3, 1);
            sheet.vSetLongFormat(-1, -2, SS_ALIGN_RIGHT);
            sheet.vSetCallbackMode(FillNumbers, 1000);
        } else {
            FillCustomers(sheet, 3, 30);
        }
        sheet.vSetClickSelect(3);
        sheet.vMoveCursor(1, 1, 0, 0, 1);
        sheet.vSetCurSel(-1, 1);
        const char* name = paging ? "blaetternd" : "einfach";
        ASSERT_TRUE(Fresh(std::string(name) + " vorher"));
        for (long row : {5L, 2L, 9L}) {
            Click(sheet, 1, row);
            ASSERT_EQ(row, sheet.lGetCursorRow()) << name;
            EXPECT_TRUE(Fresh(std::string(name) + " Zeile " + std::to_string(row)));
        }
        sheet.vSetCallbackMode(NULL, 0);
    }
}

// Page Down through a paging grid of 1,000 rows: each step shows the cursor's row as the last
// row, also where the target lies past the rows the window holds, so that no row is skipped.
TEST_F(StaleGrid, PageDownThroughAPagingGridShowsEveryRow)
{
    ShowPaging();
    ASSERT_TRUE(Fresh("Anfang"));
    long shownUpTo = sheet.lGetLastVisibleRow();
    while (sheet.lGetCursorRow() < 1000) {
        long from = 0, cursor = 0;
        std::string step = Press(VK_NEXT, from, cursor);
        ASSERT_GT(cursor, from);
        EXPECT_EQ(cursor, sheet.lGetLastVisibleRow()) << step;
        EXPECT_LE(sheet.lGetBaseRow(), shownUpTo + 1) << step;
        shownUpTo = sheet.lGetLastVisibleRow();
        if (from >= 580 && from <= 620) {
            EXPECT_TRUE(Fresh(step));
        }
    }
    EXPECT_TRUE(Fresh("Ende"));
    sheet.vSetCallbackMode(NULL, 0);
}

// Columns inserted and deleted before, among and after the shown ones, the column count cut
// and raised, the horizontal bar and Ctrl+End: the columns and the bar's thumb follow.
TEST_F(StaleGrid, ColumnChangesShowWithTheirBar)
{
    Show(300);
    FillCustomers(sheet, 12, 40);
    sheet.vScrollToCell(6, 10);
    ASSERT_TRUE(Fresh("gefuellt"));
    const CountedChange steps[] = {
        {"eingefuegt im Bild", [](CQorSheet& s) { s.vInsertCols(7, 1); }, 13},
        {"eingefuegt davor", [](CQorSheet& s) { s.vInsertCols(2, 2); }, 15},
        {"geloescht davor", [](CQorSheet& s) { s.vDeleteCols(3, 1); }, 14},
        {"geloescht im Bild", [](CQorSheet& s) { s.vDeleteCols(8, 2); }, 12},
        {"auf 5 gekuerzt", [](CQorSheet& s) { s.vSetMaxCol(5); }, 5},
        {"auf 3 gekuerzt", [](CQorSheet& s) { s.vSetMaxCol(3); }, 3},
        {"auf 14 erweitert", [](CQorSheet& s) { s.vSetMaxCol(14); }, 14},
        {"Seite rechts", [](CQorSheet& s) { s.SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0); }, 14},
        {"ganz rechts", [](CQorSheet& s) { s.SendMessage(WM_HSCROLL, SB_RIGHT, 0); }, 14},
        {"auf 2 gekuerzt", [](CQorSheet& s) { s.vSetMaxCol(2); }, 2},
        {"Strg+Ende", [](CQorSheet& s) {
             s.vSetMaxCol(12);
             KeyTyper::PressKey(s.m_hWnd, VK_END, KeyTyper::Control);
         }, 12},
        {"Spalte des Cursors geloescht", [](CQorSheet& s) { s.vDeleteCols(s.lGetCursorCol(), 1); }, 11},
    };
    for (const CountedChange& step : steps) {
        step.change(sheet);
        ASSERT_EQ(step.count, sheet.lGetMaxCol()) << step.name;
        EXPECT_TRUE(Fresh(step.name));
    }
}

// Two frozen rows under the header while the rows below them scroll, move, are deleted and
// inserted, and the row count is cut.
TEST_F(StaleGrid, FrozenRowsStayWhileTheRowsBelowChange)
{
    Show(300);
    FillCustomers(sheet, 4, 40);
    sheet.vFreezeRows(2);
    ASSERT_TRUE(Fresh("eingefroren"));
    const struct {
        const char* name;
        std::function<void(CQorSheet&)> change;
    } steps[] = {
        {"Zeile 20", [](CQorSheet& s) { s.vScrollToRow(20); }},
        {"Rad", [](CQorSheet& s) { s.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0); }},
        {"Zeile 1 geloescht", [](CQorSheet& s) { s.vDeleteRows(1, 1); }},
        {"Zeile 22 geloescht", [](CQorSheet& s) { s.vDeleteRows(22, 1); }},
        {"Zeile 2 eingefuegt", [](CQorSheet& s) { s.vInsertRows(2, 1); }},
        {"Zeile 25 eingefuegt", [](CQorSheet& s) { s.vInsertRows(25, 1); }},
        {"Bild ab", [](CQorSheet& s) {
             s.vMoveCursor(1, 23, 0, 0, 0);
             KeyTyper::PressKey(s.m_hWnd, VK_NEXT);
         }},
        {"Bild auf", [](CQorSheet& s) {
             KeyTyper::PressKey(s.m_hWnd, VK_PRIOR);
             KeyTyper::PressKey(s.m_hWnd, VK_PRIOR);
         }},
        {"auf 10 gekuerzt", [](CQorSheet& s) { s.vSetMaxRow(10); }},
    };
    for (const auto& step : steps) {
        step.change(sheet);
        EXPECT_TRUE(Fresh(step.name));
    }
}

// Zebra stripes after rows were deleted and inserted among and below the shown rows: they
// still alternate, and the screen shows them.
TEST_F(StaleGrid, ZebraStripesFollowDeletedAndInsertedRows)
{
    Show();
    FillCustomers(sheet, 3, 40);
    sheet.vSetZebraColors(RGB(255, 255, 255), RGB(0, 0, 0), RGB(200, 230, 200), RGB(0, 0, 0));
    sheet.vScrollToRow(5);
    ASSERT_TRUE(Fresh("gestreift"));
    for (long row : {6L, 5L, 30L, 12L}) {
        sheet.vDeleteRows(row, 1);
        EXPECT_TRUE(Fresh("Zeile " + std::to_string(row) + " geloescht"));
    }
    sheet.vInsertRows(7, 1);
    EXPECT_TRUE(Fresh("Zeile 7 eingefuegt"));
    for (long row = 1; row < sheet.lGetMaxRow(); ++row) {
        COLORREF back = 0, next = 0, text = 0;
        sheet.vGetColor(1, row, &back, &text);
        sheet.vGetColor(1, row + 1, &next, &text);
        EXPECT_NE(back, next) << row;
    }
}

// WM_SETREDRAW sent to the grid itself: what changed while it was off is painted after the
// grid's own repaint requests (the whole window, a cell) or the host's redraw of the window.
TEST_F(StaleGrid, ChangesUnderTheGridsOwnRedrawSwitchArePainted)
{
    Show();
    FillCustomers(sheet, 3, 30);
    sheet.vScrollToRow(5);
    ASSERT_TRUE(Fresh("vorher"));
    sheet.SendMessage(WM_SETREDRAW, FALSE, 0);
    sheet.vDeleteRows(6, 2);
    sheet.vSetLongData(2, 8, 4711);
    sheet.SendMessage(WM_SETREDRAW, TRUE, 0);
    sheet.Invalidate();
    EXPECT_TRUE(Fresh("Fenster neu"));
    sheet.SendMessage(WM_SETREDRAW, FALSE, 0);
    sheet.vSetLongData(2, 9, 4712);
    sheet.SendMessage(WM_SETREDRAW, TRUE, 0);
    sheet.vSetLongData(2, 10, 4713);
    sheet.vInvalidateCell(2, 9);
    EXPECT_TRUE(Fresh("Zellen neu"));
    sheet.SendMessage(WM_SETREDRAW, FALSE, 0);
    sheet.vSetMaxRow(3);
    sheet.SendMessage(WM_SETREDRAW, TRUE, 0);
    ::RedrawWindow(sheet.m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    EXPECT_TRUE(Fresh("vom Gastgeber neu"));
}

// Ctrl+End, Page Up back to the start across the edges of the paging window, Ctrl+Home: each
// step shows the cursor's row at the top, joins the rows shown before and keeps the cursor's
// row selected.
TEST_F(StaleGrid, PageUpThroughAPagingGridShowsEveryRowWithItsSelection)
{
    ShowPaging();
    KeyTyper::PressKey(sheet.m_hWnd, VK_END, KeyTyper::Control);
    EXPECT_EQ(1000, sheet.lGetCursorRow());
    EXPECT_EQ(1000, sheet.lGetLastVisibleRow());
    EXPECT_EQ(1000, sheet.lGetCurSel());
    EXPECT_TRUE(Fresh("Strg+Ende"));
    long shownFrom = sheet.lGetBaseRow();
    while (sheet.lGetCursorRow() > 1) {
        long from = 0, cursor = 0;
        std::string step = Press(VK_PRIOR, from, cursor);
        ASSERT_LT(cursor, from);
        EXPECT_EQ(cursor, sheet.lGetBaseRow()) << step;
        EXPECT_GE(sheet.lGetLastVisibleRow() + 1, shownFrom) << step;
        EXPECT_EQ(cursor, sheet.lGetCurSel()) << step;
        shownFrom = sheet.lGetBaseRow();
        if ((from >= 690 && from <= 720) || (from >= 390 && from <= 420)) {
            EXPECT_TRUE(Fresh(step));
        }
    }
    KeyTyper::PressKey(sheet.m_hWnd, VK_END, KeyTyper::Control);
    KeyTyper::PressKey(sheet.m_hWnd, VK_HOME, KeyTyper::Control);
    EXPECT_EQ(1, sheet.lGetCursorRow());
    EXPECT_EQ(1, sheet.lGetBaseRow());
    EXPECT_EQ(1, sheet.lGetCurSel());
    EXPECT_TRUE(Fresh("Strg+Pos1"));
    sheet.vSetCallbackMode(NULL, 0);
}

// A sums footer added to a shown grid, in a host that does not clip its children: the footer
// shows its frame and its sums, also after a delete and a horizontal scroll.
TEST_F(StaleGrid, ASumsFooterAddedToAShownGridShowsItsFrame)
{
    Show(300);
    FillCustomers(sheet, 6, 40);
    ASSERT_TRUE(Fresh("ohne Fusszeile"));
    CQorSheet* footer = sheet.vAddSumsFooter();
    ASSERT_TRUE(footer != NULL && footer->m_hWnd != NULL);
    EXPECT_TRUE(ShowsWhatItHolds(footer->m_hWnd, "Fusszeile-angelegt"));
    EXPECT_TRUE(Fresh("mit Fusszeile"));
    sheet.vSetSumType(2, SUM_SUM);
    EXPECT_TRUE(ShowsWhatItHolds(footer->m_hWnd, "Fusszeile-Summe"));
    sheet.vDeleteRows(3, 1);
    EXPECT_TRUE(ShowsWhatItHolds(footer->m_hWnd, "Fusszeile-geloescht"));
    sheet.SendMessage(WM_HSCROLL, SB_RIGHT, 0);
    EXPECT_TRUE(ShowsWhatItHolds(footer->m_hWnd, "Fusszeile-rechts"));
    EXPECT_TRUE(Fresh("rechts"));
}
