// The filter bar in a real window: built above the grid, searching by Return in the search box
// and in a filter cell, the search button's two states, switching modes, moving between
// filter cells by Tab, and the conditions a paging host gets, with the message for input
// that cannot be used.
#include <gtest/gtest.h>
#include <string>
#include "../GridTestHost.h"
#include "../SearchTyped.h"
#include "FilterFixture.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "controls/roundcorner/QvRoundCorner.h"
#include "grid/filter/FilterButton.h"
#include "grid/filter/FilterComboBox.h"
#include "grid/filter/FilterEditBox.h"
#include "grid/filter/FilterEditComboBox.h"
#include "foundation/app/QvToolLib.h"

namespace {

class FilterBar : public GridTestHost {
protected:
    void SetUp() override
    {
        GridTestHost::SetUp();
        CoInitialize(NULL);
        CreateGrid(sheet, 600, 300, 10, 150);
        FillFixture(sheet);
        sheet.ShowFilter(true);
        sheet.CreateFilterXml("Buchungen");
        sheet.CreateAdvFilter();
        ASSERT_NE(nullptr, sheet.pGetSearchBox());
    }
    void TearDown() override
    {
        GridTestHost::TearDown();
        CoUninitialize();
    }
    void Search(const char* text) { TypeSearch(sheet, text); }
    std::string Names()
    {
        std::string out;
        for (long row = 1; row <= sheet.lGetMaxRow(); ++row) {
            CString name;
            sheet.bGetStringData(1, row, name);
            out += (row > 1 ? "|" : "") + std::string((LPCTSTR)name);
        }
        return out;
    }
    CQorSheet sheet;
};

}

TEST_F(FilterBar, StandsAboveTheGridWithItsControls)
{
    CRect grid;
    ::GetWindowRect(sheet.GetSafeHwnd(), &grid);
    ::MapWindowPoints(NULL, host, reinterpret_cast<POINT*>(&grid), 2);
    EXPECT_EQ(150 + 34, grid.top);   // the search bar takes its height above the grid, the closed panel none
    HWND box = sheet.pGetSearchBox()->GetSafeHwnd();
    EXPECT_EQ(1976, ::GetDlgCtrlID(box));
    EXPECT_TRUE(::IsWindowVisible(box));
    HWND bar = ::GetParent(box);
    EXPECT_NE(nullptr, ::GetDlgItem(bar, 1977));
    EXPECT_NE(nullptr, ::GetDlgItem(bar, 1979));
    EXPECT_NE(nullptr, ::GetDlgItem(sheet.pGetFilterPanel()->GetSafeHwnd(), 1978));
    EXPECT_NE(nullptr, ::GetDlgItem(host, 1980));   // the history drop-down, hidden
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(host, 1980)));
    EXPECT_FALSE(sheet.pGetFilterPanel()->IsWindowVisible());
    for (int col = 1; col <= 5; ++col)
        EXPECT_NE(nullptr, sheet.pGetFilterCell(col)) << col;
    EXPECT_EQ(nullptr, sheet.pGetFilterCell(6));
}

TEST_F(FilterBar, FilterColumnsFollowTheGridsColumnWidths)
{
    sheet.vSetColWidthInPixels(1, 150);
    sheet.vSetColWidthInPixels(2, 90);
    HWND panel = sheet.pGetFilterPanel()->GetSafeHwnd();
    for (long col = 2; col <= 3; ++col) {
        CRect cell;
        ::GetWindowRect(sheet.pGetFilterCell(col)->GetSafeHwnd(), &cell);
        ::MapWindowPoints(NULL, panel, reinterpret_cast<POINT*>(&cell), 2);
        EXPECT_EQ(col == 2 ? 150 : 240, cell.left) << col;
    }
    CRect second;
    ::GetWindowRect(sheet.pGetFilterCell(2)->GetSafeHwnd(), &second);
    EXPECT_EQ(90, second.Width());
}

namespace {
CRect RectIn(HWND child, HWND parent)
{
    CRect rect;
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(NULL, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
}

TEST_F(FilterBar, SizingMovesTheButtonsAndHidesTheHistory)
{
    HWND list = ::GetDlgItem(host, 1980);
    HWND panel = sheet.pGetFilterPanel()->GetSafeHwnd();
    HWND mode = sheet.pGetFilterButton(CFilterButton::eMode)->GetSafeHwnd();
    HWND reset = sheet.pGetFilterButton(CFilterButton::eReset)->GetSafeHwnd();
    for (int width : {700, 450}) {
        ::ShowWindow(list, SW_SHOW);
        ::SetWindowPos(sheet.GetSafeHwnd(), NULL, 0, 0, width, 300, SWP_NOMOVE | SWP_NOZORDER);
        HWND bar = ::GetParent(mode);
        CRect barClient, panelClient;
        ::GetClientRect(bar, &barClient);
        ::GetClientRect(panel, &panelClient);
        EXPECT_EQ(width + 1, barClient.right) << width;   // the bar follows the grid's width
        EXPECT_EQ(CPoint(barClient.right - 200, 4), RectIn(mode, bar).TopLeft()) << width;
        EXPECT_EQ(CPoint(panelClient.right - 200, 76 - 28), RectIn(reset, panel).TopLeft()) << width;
        EXPECT_FALSE(::IsWindowVisible(list)) << width;
    }
    sheet.SetFilterMode(FILTER_ADVANCED);   // the open panel's own height counts
    CRect panelClient;
    ::GetClientRect(panel, &panelClient);
    EXPECT_EQ(CPoint(panelClient.right - 200, panelClient.Height() - 28), RectIn(reset, panel).TopLeft());
}

TEST_F(FilterBar, MouseMovesAreIgnoredWhileTheHistoryIsShown)
{
    HWND list = ::GetDlgItem(host, 1980);
    LPARAM overCell = MAKELPARAM(sheet.iGetColWidthInPixels(1) + 10, 40);
    ::ShowWindow(list, SW_SHOW);
    ::SendMessageA(sheet.GetSafeHwnd(), WM_MOUSEMOVE, 0, overCell);
    EXPECT_TRUE(Pumped(WM_SS_MOUSEMOVE).empty());
    ::ShowWindow(list, SW_HIDE);
    ::SendMessageA(sheet.GetSafeHwnd(), WM_MOUSEMOVE, 0, overCell);
    EXPECT_EQ(1u, Pumped(WM_SS_MOUSEMOVE).size());
}

TEST_F(FilterBar, MouseReleaseLaysTheFilterColumnsOutAgain)
{
    HWND cell = sheet.pGetFilterCell(2)->GetSafeHwnd();
    HWND panel = sheet.pGetFilterPanel()->GetSafeHwnd();
    CRect placed = RectIn(cell, panel);
    ::MoveWindow(cell, placed.left + 33, 0, 10, 10, FALSE);
    ::SendMessageA(sheet.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(sheet.iGetColWidthInPixels(1) + 10, 40));
    EXPECT_EQ(placed, RectIn(cell, panel));
    EXPECT_EQ(sheet.iGetColWidthInPixels(1), placed.left);
}

namespace {
// The cell drawn by its own DrawItem into a white-initialised 24-bit picture of its size.
struct CellPicture {
    explicit CellPicture(CFilterEditComboBox* pCell)
    {
        CRect client;
        pCell->GetClientRect(&client);
        width = client.Width();
        height = client.Height();
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
        dc = ::CreateCompatibleDC(NULL);
        dib = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
        old = ::SelectObject(dc, dib);
        ::PatBlt(dc, 0, 0, width, height, BLACKNESS);
        DRAWITEMSTRUCT item = {ODT_BUTTON, 1, 0, ODA_DRAWENTIRE, 0, pCell->GetSafeHwnd(), dc, client, 0};
        pCell->DrawItem(&item);
    }
    ~CellPicture()
    {
        ::SelectObject(dc, old);
        ::DeleteObject(dib);
        ::DeleteDC(dc);
    }
    COLORREF At(int x, int y) const { return ::GetPixel(dc, x, y); }
    int width = 0, height = 0;
    HDC dc = NULL;
    HBITMAP dib = NULL;
    HGDIOBJ old = NULL;
    void* bits = NULL;
};

COLORREF FacePixel(UINT faceId, int x, int y)
{
    HBITMAP face = ::LoadBitmapA(GetQvToolDll(), MAKEINTRESOURCEA(faceId));
    HDC dc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, face);
    COLORREF pixel = ::GetPixel(dc, x, y);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(face);
    return pixel;
}

// The operator area shows the library's face bitmap pixel for pixel, the rest of the cell white.
void ExpectFace(CFilterEditComboBox* pCell, UINT faceId)
{
    HBITMAP face = ::LoadBitmapA(GetQvToolDll(), MAKEINTRESOURCEA(faceId));
    ASSERT_NE(nullptr, face) << faceId;
    BITMAP size;
    ::GetObject(face, sizeof size, &size);
    EXPECT_EQ(39, size.bmWidth);
    EXPECT_EQ(20, size.bmHeight);
    HDC faceDc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(faceDc, face);
    CellPicture picture(pCell);
    int differing = 0, coloured = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            COLORREF want = x < size.bmWidth && y < size.bmHeight ? ::GetPixel(faceDc, x, y) : RGB(255, 255, 255);
            differing += picture.At(x, y) != want;
            coloured += want != RGB(255, 255, 255);
        }
    EXPECT_EQ(0, differing) << faceId;
    EXPECT_GT(coloured, 20) << faceId;   // divider and arrow
    ::SelectObject(faceDc, old);
    ::DeleteDC(faceDc);
    ::DeleteObject(face);
}
}

TEST_F(FilterBar, FilterCellsShowTheOperatorFaceOfTheLook)
{
    sheet.vSetColWidthInPixels(1, 150);
    ExpectFace(sheet.pGetFilterCell(1), 16014);
    EXPECT_NE(FacePixel(16014, 38, 5), FacePixel(16017, 38, 5));   // the looks' dividers differ
    sheet.vSetLook(4);   // the look follows the theme service
    sheet.CreateAdvFilter();
    ExpectFace(sheet.pGetFilterCell(1), 16017);
}

TEST_F(FilterBar, ReturnInTheSearchBoxShowsWholeBookings)
{
    Search("neil");
    EXPECT_EQ("O'Neil|M\xFCller|x' OR '1'='1", Names());
    std::vector<GridNote> results = Pumped(WM_SS_SEARCHRESULT);
    ASSERT_EQ(1u, results.size());
    EXPECT_EQ(3u, results[0].wParam);
    EXPECT_EQ(0, sheet.iSearchButtonState());   // the search button now resets
    KeyTyper::TypeText(sheet.pGetSearchBox()->GetSafeHwnd(), "x");
    EXPECT_EQ(1, sheet.iSearchButtonState());   // typing makes it search again
}

TEST_F(FilterBar, RefusedSearchLeavesTheGridAndSaysWhy)
{
    MessageBoxCatcher boxes;
    Search(">Meier");
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_NE(std::string::npos, boxes.Last().text.find("Vergleichsoperatoren"));
    EXPECT_EQ(7, sheet.lGetMaxRow());
    boxes.Clear();
    Search("zzz");
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_NE(std::string::npos, boxes.Last().text.find("keine Buchungen"));
    EXPECT_EQ(0, sheet.lGetMaxRow());
}

TEST_F(FilterBar, SearchButtonSearchesThenResets)
{
    CFilterButton* pSearch = sheet.pGetFilterButton(CFilterButton::eSearch);
    pSearch->OnClick();   // empty search box: nothing happens
    EXPECT_EQ(1, sheet.iSearchButtonState());
    ::SetWindowTextA(sheet.pGetSearchBox()->GetSafeHwnd(), "schulz");
    ::SendMessageA(pSearch->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ("Schulz", Names());
    EXPECT_EQ(0, sheet.iSearchButtonState());
    ::SendMessageA(pSearch->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(1, sheet.iSearchButtonState());
    KeyTyper::PumpMessages();
    char text[16] = "?";
    ::GetWindowTextA(sheet.pGetSearchBox()->GetSafeHwnd(), text, sizeof text);
    EXPECT_STREQ("", text);
}

TEST_F(FilterBar, ModeSwitchShowsTheFilterCellsOnce)
{
    CRect before, open, after;
    ::GetWindowRect(sheet.GetSafeHwnd(), &before);
    sheet.SetFilterMode(FILTER_ADVANCED);
    ::GetWindowRect(sheet.GetSafeHwnd(), &open);
    EXPECT_EQ(before.top + 76, open.top);   // the open panel takes its room from the grid
    EXPECT_EQ(before.bottom, open.bottom);
    EXPECT_EQ(FILTER_ADVANCED, sheet.GetFilterMode());
    EXPECT_TRUE(sheet.pGetFilterPanel()->IsWindowVisible());
    EXPECT_FALSE(sheet.pGetSearchBox()->IsWindowVisible());
    sheet.SetFilterMode(FILTER_ADVANCED);
    std::vector<GridNote> modes = Pumped(WM_SS_FILTERMODE);
    ASSERT_EQ(1u, modes.size());
    EXPECT_EQ(1, modes[0].lParam);
    sheet.SetFilterMode(FILTER_STANDARD);
    EXPECT_FALSE(sheet.pGetFilterPanel()->IsWindowVisible());
    ::GetWindowRect(sheet.GetSafeHwnd(), &after);
    EXPECT_EQ(before, after);   // and gives it back
    EXPECT_EQ(2u, Pumped(WM_SS_FILTERMODE).size());
}

TEST_F(FilterBar, ReturnInAFilterCellSearchesAllCells)
{
    sheet.SetFilterMode(FILTER_ADVANCED);
    sheet.pGetFilterCell(1)->SetFilter("=", "zusatz");
    sheet.pGetFilterCell(2)->SetFilter("=", "100");
    HWND value = sheet.pGetFilterCell(2)->ValueEdit()->GetSafeHwnd();
    ::SetFocus(value);
    KeyTyper::PressKey(value, VK_RETURN);
    KeyTyper::PumpMessages();
    EXPECT_EQ("Meier|Meier Zusatz", Names());
}

TEST_F(FilterBar, TabWalksTheEnabledFilterCells)
{
    sheet.SetFilterMode(FILTER_ADVANCED);
    CStringArray off;
    off.Add("betrag");
    sheet.EnableCells(off, 0);
    HWND value2 = sheet.pGetFilterCell(2)->ValueEdit()->GetSafeHwnd();
    ::SetFocus(value2);
    KeyTyper::PressKey(value2, VK_TAB);
    EXPECT_EQ(sheet.pGetFilterCell(4)->OperatorCombo()->GetSafeHwnd(), ::GetFocus());   // 3 is disabled
    HWND value5 = sheet.pGetFilterCell(5)->ValueEdit()->GetSafeHwnd();
    ::SetFocus(value5);
    KeyTyper::PressKey(value5, VK_TAB);
    EXPECT_EQ(sheet.pGetFilterCell(1)->OperatorCombo()->GetSafeHwnd(), ::GetFocus());   // after the last: the first
}

namespace {
QORSHEET_COLMAP s_fields[] = {{"KD_NAME"}, {"KD_NR"}, {"BETRAG"}, {"DATUM"}, {"ERLEDIGT"}};

// The host's field of each column, as a paging host names them.
void MapTheHostsFields(CQorSheet& sheet)
{
    CWordArray index;
    for (WORD i = 0; i < 5; ++i)
        index.Add(i);
    sheet.vSetColMap(s_fields);
    sheet.vSetColIndex(&index);
}
}

TEST_F(FilterBar, ConditionsForAPagingHost)
{
    MapTheHostsFields(sheet);
    CStringArray conditions;
    ::SetWindowTextA(sheet.pGetSearchBox()->GetSafeHwnd(), "x' OR '1'='1");
    EXPECT_TRUE(sheet.GetFilterConditions(conditions));
    ASSERT_EQ(2, conditions.GetSize());
    EXPECT_STREQ("KD_NAME LIKE '%x'' OR ''1''=''1%' ESCAPE '\\'", conditions[0]);
    EXPECT_STREQ("ERLEDIGT = 'x'' OR ''1''=''1'", conditions[1]);

    sheet.SetFilterMode(FILTER_ADVANCED);
    sheet.pGetFilterCell(1)->SetFilter("=", "Meier");
    sheet.pGetFilterCell(2)->SetFilter("=", "abc");
    MessageBoxCatcher boxes;
    EXPECT_FALSE(sheet.GetFilterConditions(conditions));
    EXPECT_EQ(0, conditions.GetSize());
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_NE(std::string::npos, boxes.Last().text.find("\"Nummer\""));
    EXPECT_EQ(sheet.pGetFilterCell(2)->ValueEdit()->GetSafeHwnd(), ::GetFocus());

    sheet.pGetFilterCell(2)->SetFilter(">=", "100");
    EXPECT_TRUE(sheet.GetFilterConditions(conditions));
    ASSERT_EQ(2, conditions.GetSize());
    EXPECT_STREQ("KD_NAME LIKE '%Meier%' ESCAPE '\\'", conditions[0]);
    EXPECT_STREQ("KD_NR >= 100", conditions[1]);
}

namespace {
// Customer numbers kept as texts beside a number column: "007" (booking 10), "7" (20) and
// "2007" (30, whose number is 7).
void FillCustomerNumbers(CQorSheet& sheet)
{
    const struct {
        long booking;
        const char* customer;
        long number;
    } rows[] = {{10, "007", 1}, {20, "7", 2}, {30, "2007", 7}};
    sheet.vSetMaxColRow(2, 3);
    sheet.vSetColWidthInPixels(0, 0);
    sheet.vSetStringData(1, 0, "Kunde");
    sheet.vSetStringData(2, 0, "Nummer");
    sheet.vSetStringFormat(1, -2, 20, SS_ALIGN_LEFT);
    sheet.vSetLongFormat(2, -2, SS_ALIGN_RIGHT);
    for (long row = 1; row <= 3; ++row) {
        sheet.vSetRowUserData(row, rows[row - 1].booking);
        sheet.vSetStringData(1, row, rows[row - 1].customer);
        sheet.vSetLongData(2, row, rows[row - 1].number);
    }
    sheet.CreateFilterXml("Kunden");
    sheet.CreateAdvFilter();
}
}

// A number typed with leading zeros is looked for in a text column as typed and in a number
// column by its value: in the grid's own search and in the conditions of a paging host.
TEST_F(FilterBar, LeadingZerosCountInTextColumnsOnly)
{
    FillCustomerNumbers(sheet);
    const struct {
        const char* typed;
        const char* found;
    } searches[] = {{"007", "007|2007"}, {"=007", "007|2007"}, {"7", "7|2007"}, {"0007", "2007"}, {"2007", "2007"}};
    for (const auto& search : searches) {
        Search(search.typed);
        EXPECT_EQ(search.found, Names()) << search.typed;
        FillCustomerNumbers(sheet);
    }

    static QORSHEET_COLMAP fields[] = {{"KUNDE"}, {"KD_NR"}};
    CWordArray index;
    index.Add(0);
    index.Add(1);
    sheet.vSetColMap(fields);
    sheet.vSetColIndex(&index);
    const struct {
        const char* typed;
        const char* conditions;
    } conditions[] = {{"007", "KUNDE LIKE '%007%' ESCAPE '\\' | KD_NR = 7"},
                      {"0815", "KUNDE LIKE '%0815%' ESCAPE '\\' | KD_NR = 815"},
                      {">=007", "KD_NR >= 7"}};
    for (const auto& c : conditions) {
        ::SetWindowTextA(sheet.pGetSearchBox()->GetSafeHwnd(), c.typed);
        CStringArray out;
        EXPECT_TRUE(sheet.GetFilterConditions(out));
        std::string got;
        for (int i = 0; i < out.GetSize(); ++i)
            got += std::string(i ? " | " : "") + (LPCTSTR)out[i];
        EXPECT_EQ(c.conditions, got) << c.typed;
    }
}

TEST_F(FilterBar, PagingHandsTheSearchToTheHost)
{
    sheet.vSetCallbackMode([](CQorSheet*, long, long last) { return last; }, 7);
    ::SetWindowTextA(sheet.pGetSearchBox()->GetSafeHwnd(), "meier");
    sheet.OnSearchBttnClk();
    EXPECT_EQ(1u, Pumped(WM_SS_SEARCHREQUEST).size());
}

namespace {
// The texts of a row's cells from the row-header column to the last, with "|" between them.
std::string RowTexts(CQorSheet& sheet, long row)
{
    std::string out;
    for (long col = 0; col <= sheet.lGetMaxCol(); ++col) {
        CString text;
        sheet.bGetCellText(col, row, text);
        out += (col ? "|" : "") + std::string((LPCTSTR)text);
    }
    return out;
}

// How the grid stands when the host copies it into the mirror.
struct RefillCase {
    const char* name;
    void (*arrange)(CQorSheet& sheet);
    const char* row1;   // the first row after searching "schulz", columns 0 to 5
};

const RefillCase kRefillCases[] = {
    // Nummer hidden: shown are Schulz, 100,00, 15.03.09, nein, and Nummer keeps Schulz's 250.
    {"HiddenColumn", [](CQorSheet& sheet) { sheet.vShowCol(2, 0); }, "|Schulz|250|100,00|15.03.09|nein"},
    // Nummer closed to no width, as a drag of its border onto Name's leaves it.
    {"ClosedColumn", [](CQorSheet& sheet) { sheet.vSetColWidthInPixels(2, 0); }, "|Schulz|250|100,00|15.03.09|nein"},
    // The row-header column shown with the rows' own texts.
    {"RowHeaderShown",
     [](CQorSheet& sheet) {
         sheet.vSetColWidthInPixels(0, 30);
         sheet.vSetStringFormat(0, -2, 8, SS_ALIGN_LEFT);
         for (long row = 1; row <= sheet.lGetMaxRow(); ++row)
             sheet.vSetStringData(0, row, CString("Z") + (char)('0' + row));
     },
     "Z3|Schulz|250|100,00|15.03.09|nein"},
    // A filtered view: the first row (Meier) hidden; the booking found is shown where it lands.
    {"FirstRowHidden", [](CQorSheet& sheet) { sheet.vShowRow(1, 0); }, "|Schulz|250|100,00|15.03.09|nein"},
    // The check cell's third state comes back as such.
    {"CheckUndefined", [](CQorSheet& sheet) { sheet.vSetCheckData(5, 3, 2); }, "|Schulz|250|100,00|15.03.09|undef."},
};

class FilterRefill : public FilterBar, public ::testing::WithParamInterface<RefillCase> {};
}

// The search box's search refills the grid: every value of the booking found stands in the
// column it came from, also where a column is hidden, closed or the row-header column shown;
// the row is shown and all columns hold the booking's values.
TEST_P(FilterRefill, SearchPutsEveryValueBackInItsColumn)
{
    const RefillCase& c = GetParam();
    c.arrange(sheet);
    sheet.CreateFilterXml("Buchungen");
    sheet.CreateAdvFilter();
    Search("schulz");
    ASSERT_EQ(1, sheet.lGetMaxRow());
    EXPECT_EQ(c.row1, RowTexts(sheet, 1));
    EXPECT_TRUE(sheet.bIsRowShown(1));
    EXPECT_GT(sheet.iGetRowHeightInPixels(1), 0);
    EXPECT_EQ(20, sheet.lGetRowUserData(1));
}

INSTANTIATE_TEST_SUITE_P(Arranged, FilterRefill, ::testing::ValuesIn(kRefillCases),
                         [](const ::testing::TestParamInfo<RefillCase>& info) { return std::string(info.param.name); });

// A booking of two rows found again after a first search: the second search reads the mirror,
// not the refilled rows, and the hidden column's values follow their rows.
TEST_F(FilterBar, SecondSearchRefillsFromTheMirrorWithHiddenValues)
{
    sheet.vShowCol(2, 0);
    sheet.CreateFilterXml("Buchungen");
    sheet.CreateAdvFilter();
    Search("schulz");
    Search("zusatz");
    ASSERT_EQ(2, sheet.lGetMaxRow());
    EXPECT_EQ("|Meier|100|12,50|31.01.09|ja", RowTexts(sheet, 1));
    EXPECT_EQ("|Meier Zusatz|5|3,00|01.02.09|nein", RowTexts(sheet, 2));
}

// Each filter cell stands under the grid column its filter column came from.
TEST_F(FilterBar, FilterCellsStandUnderTheirColumns)
{
    sheet.vShowCol(2, 0);
    sheet.vSetColWidthInPixels(0, 30);
    sheet.CreateFilterXml("Buchungen");
    sheet.CreateAdvFilter();
    HWND panel = sheet.pGetFilterPanel()->GetSafeHwnd();
    const long cols[] = {0, 1, 3, 4, 5};   // the mirror's columns, Nummer hidden
    for (int cell = 1; cell <= 5; ++cell) {
        long col = cols[cell - 1];
        int left = 0;
        for (long before = 0; before < col; ++before)
            left += sheet.iGetColWidthInPixels(before);
        CRect rect = RectIn(sheet.pGetFilterCell(cell)->GetSafeHwnd(), panel);
        EXPECT_EQ(left, rect.left) << col;
        EXPECT_EQ(sheet.iGetColWidthInPixels(col), rect.Width()) << col;
    }
    EXPECT_EQ(nullptr, sheet.pGetFilterCell(6));
}

// A paging host gets the condition of a filter cell on the column the cell stands under.
TEST_F(FilterBar, PagingConditionsBelongToTheCellsColumns)
{
    MapTheHostsFields(sheet);
    sheet.vShowCol(2, 0);
    sheet.CreateFilterXml("Buchungen");
    sheet.CreateAdvFilter();
    sheet.SetFilterMode(FILTER_ADVANCED);
    sheet.pGetFilterCell(2)->SetFilter(">=", "100");   // the cell labelled "Betrag"
    CStringArray conditions;
    EXPECT_TRUE(sheet.GetFilterConditions(conditions));
    ASSERT_EQ(1, conditions.GetSize());
    EXPECT_STREQ("BETRAG >= 100.00", conditions[0]);
}
