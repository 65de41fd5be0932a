// Pictures of the grid: a window with a grid of every cell type under a round-corner
// caption and above a sums footer, once in the classic look and once in the theme service's
// look, the grid with its filter bar after a search and with the filter cells open, and with
// an in-place editor open over an amount cell and over a label-list cell. It
// closes when the picture has been taken.
#include "DemoApp.h"
#include "grid/sheet/QorSheet.h"
#include "controls/roundcorner/QvRoundCorner.h"
#include "grid/filter/FilterEditBox.h"
#include "grid/filter/FilterEditComboBox.h"

namespace {
enum Column { ART = 1, ZAHL, BETRAG, DATUM, ZEIT, LISTE, HAKEN, WECHSEL, KNOPF, COLUMNS = KNOPF };
const int kGridRows = 300;

LRESULT CALLBACK GridWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        ::DestroyWindow(hWnd);
        return 0;
    }
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

HWND CreateGridWindow(const char* title)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = GridWindowProc;
    wc.hInstance = ::GetModuleHandleA(NULL);
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = "QvDemoTabelle";
    ::RegisterClassA(&wc);
    return ::CreateWindowExA(0, wc.lpszClassName, title, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 20, 60, 980, 420,
                             NULL, NULL, wc.hInstance, NULL);
}

void FormatColumns(CQorSheet& sheet, short list, short cycle)
{
    const char* headers[] = {"", "Art", "Zahl", "Betrag", "Datum", "Zeit", "Liste", "Haken", "Wechsel", "Knopf"};
    for (int col = ART; col <= COLUMNS; ++col)
        sheet.vSetStringData(col, 0, headers[col]);
    sheet.vSetStringFormat(ART, -2, 30, SS_ALIGN_LEFT);
    sheet.vSetLongFormat(ZAHL, -2, SS_ALIGN_RIGHT);
    sheet.vSetDoubleFormat(BETRAG, -2, 2, SS_ALIGN_RIGHT);
    sheet.vSetCDateFormat(DATUM, -2, 0, SS_ALIGN_CENTER);
    sheet.vSetTimeFormat(ZEIT, -2, 0, SS_ALIGN_CENTER);
    sheet.vSetListFormat(LISTE, -2, list, SS_ALIGN_LEFT);
    sheet.vSetCheckFormat(HAKEN, -2, SS_ALIGN_CENTER);
    sheet.vSetStringFormat(KNOPF, -2, 20, SS_ALIGN_CENTER);
    sheet.vSetCycle(WECHSEL, -2, cycle, 2, NULL, 80, 0);
    for (long col = ART; col <= LISTE; ++col)
        sheet.vAllowEdit(col, -2, 1);
    sheet.vAllowEdit(HAKEN, -2, 1);
    sheet.vAllowEdit(WECHSEL, -2, 1);
    sheet.vSetColWidthInTenthChars(ART, 95);
    sheet.vSetColWidthInTenthChars(BETRAG, 140);   // wide enough for the footer's total of all rows
    for (int col : {ZAHL, DATUM, ZEIT, HAKEN, WECHSEL, KNOPF})
        sheet.vSetColWidthInTenthChars(col, 62);
    sheet.vSetColWidthInTenthChars(0, 30);
}

// emptyRow: row 7 is left without values (the plain grid shows how missing cells look; the
// search pictures have no half-empty bookings).
void FillRows(CQorSheet& sheet, bool emptyRow)
{
    const char* kinds[] = {"\xDC" "berweisung", "Lastschrift", "Dauerauftrag", "Scheck", "Gehalt", "Miete"};
    for (int row = 1; row <= kGridRows; ++row) {
        if (emptyRow && row == 7)
            continue;
        sheet.vSetStringData(ART, row, kinds[row % 6]);
        sheet.vSetLongData(ZAHL, row, row * 137);
        sheet.vSetDoubleData(BETRAG, row, row * 1234.5 - 2000);
        sheet.vSetCDateData(DATUM, row, CDate(row % 28 + 1, row % 12 + 1, 2026));
        QV_TIME time = {};
        time.part.byHour = (BYTE)(7 + row % 12);
        time.part.byMinute = (BYTE)(row * 5 % 60);
        sheet.vSetTimeData(ZEIT, row, time);
        sheet.vSetListData(LISTE, row, row % 3);
        sheet.vSetCheckData(HAKEN, row, (short)(row % 3));
        sheet.vSetCycleData(WECHSEL, row, row % 2);
        sheet.vSetStringData(KNOPF, row, "Details");
    }
    sheet.vSetPushButton(KNOPF, -2, 500, 1, NULL, 2, 2, 0);
    sheet.vEnablePushButton(KNOPF, 4, 0);
    sheet.vBoxIn(ZAHL, 2, 3, 3);
}

enum Bar { kNoBar, kSearch, kFilter };

// Bookings of two rows each, striped per booking; the filter bar over them, after a search
// in the search box or in the filter cells.
void SearchWithFilterBar(CQorSheet& sheet, Bar bar)
{
    sheet.vSetColWidthInPixels(0, 0);   // the search's columns start at column 1
    for (int row = 1; row <= kGridRows; ++row) {
        sheet.vSetRowUserData(row, (row + 1) / 2);
        sheet.vSetColor(-2, row, (row + 1) / 2 % 2 ? RGB(255, 255, 255) : RGB(232, 240, 252), RGB(0, 0, 0));
    }
    sheet.ShowFilter(true);
    sheet.CreateFilterXml("Zahlungen");
    sheet.CreateAdvFilter();
    if (bar == kSearch) {
        sheet.pGetSearchBox()->SetWindowText("Miete");
    } else {
        sheet.SetFilterMode(FILTER_ADVANCED);
        sheet.pGetFilterCell(BETRAG)->SetFilter(">=", "5.000");
    }
    sheet.OnSearchBttnClk();
    sheet.vToggleSearchBtn();
}

// The user sorts by a column: a click on its header, as often as given (the second click
// turns the direction round).
void ClickHeader(CQorSheet& sheet, long col, int clicks)
{
    CRect header;
    sheet.vGetCellRect(col, 0, header);
    LPARAM at = MAKELPARAM(header.CenterPoint().x, header.CenterPoint().y);
    for (int i = 0; i < clicks; ++i) {
        sheet.SendMessage(WM_MOUSEMOVE, 0, at);
        sheet.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        sheet.SendMessage(WM_LBUTTONUP, 0, at);
    }
}

// editCol: the column of row 3 whose editor is open (0: none), as after F2.
void ShowGridWindow(const char* title, UINT look, Bar bar = kNoBar, long editCol = 0)
{
    HWND hWnd = CreateGridWindow(title);
    {
        CQorSheet sheet;
        sheet.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 960, 380), CWnd::FromHandle(hWnd), 100);
        sheet.vSetMaxColRow(COLUMNS, kGridRows);
        short list = sheet.iNewLabelList(0);
        sheet.vAddLabelToList(list, "offen", 0);
        sheet.vAddLabelToList(list, "gebucht", 1);
        sheet.vAddLabelToList(list, "storniert", 2);
        short cycle = sheet.iNewLabelList(0);
        sheet.vAddLabelToList(cycle, "Ja", 1);
        sheet.vAddLabelToList(cycle, "Nein", 0);
        FormatColumns(sheet, list, cycle);
        FillRows(sheet, bar == kNoBar);
        sheet.vAutoLineNumbers(bar == kNoBar);
        if (look)
            sheet.vSetLook(look);
        else
            sheet.vSetZebraColors(RGB(255, 255, 255), RGB(0, 0, 0), RGB(240, 244, 250), RGB(0, 0, 0));
        sheet.vAddSumsFooter();
        sheet.vSetSumType(ZAHL, SUM_COUNT);
        sheet.vSetSumType(BETRAG, SUM_SUM);
        sheet.pAddRoundCorner("Zahlungen");
        sheet.vAddEinstellungButton(600);
        if (bar == kNoBar && !editCol) {
            // The theme service's look sorts on header clicks by itself; the classic one is told to.
            if (!look)
                sheet.vAllowAutoSort(1, 1, 0);
            ClickHeader(sheet, BETRAG, look ? 1 : 2);
        } else {
            sheet.vDepressColHeader(BETRAG);
        }
        if (bar != kNoBar)
            SearchWithFilterBar(sheet, bar);
        ::ShowWindow(hWnd, SW_SHOW);
        if (editCol) {
            sheet.vMoveCursor(editCol, 3, 0, 0, 1);
            sheet.SetFocus();
            sheet.PostMessage(WM_KEYDOWN, VK_F2, 0);
        }
        MSG msg;
        while (::IsWindow(hWnd) && ::GetMessageA(&msg, NULL, 0, 0) > 0) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}
}

void DemoGridPicture()
{
    ShowGridWindow("Tabelle", 0);
}

void DemoGridThemePicture()
{
    ShowGridWindow("Tabelle im Design", 4);
}

void DemoGridEditPicture()
{
    ShowGridWindow("Tabelle: Betrag bearbeiten", 0, kNoBar, BETRAG);
}

void DemoGridListPicture()
{
    ShowGridWindow("Tabelle: Auswahlliste", 0, kNoBar, LISTE);
}

void DemoGridSearchPicture()
{
    ShowGridWindow("Tabelle mit Suche", 0, kSearch);
}

void DemoGridFilterPicture()
{
    ShowGridWindow("Tabelle mit Filter", 0, kFilter);
}
