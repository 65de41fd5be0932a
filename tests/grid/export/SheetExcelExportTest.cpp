// The grid's export through the Excel stand-in: the calls it receives and the workbook it is
// left with.
#include "ExportFixture.h"
#include "MessageBoxCatcher.h"
#include <cstdio>

namespace {

std::string Width(CQorSheet& sheet, long col)
{
    char text[40];
    snprintf(text, sizeof(text), "%.15g", sheet.ColWidthInChars(col));
    return text;
}

std::vector<std::string> Without(const std::vector<std::string>& lines, const std::string& part)
{
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (line.find(part) == std::string::npos)
            kept.push_back(line);
    return kept;
}

} // namespace

TEST_F(ExportTest, ExcelReceivesTitleColumnsRowsAndPageSetup)
{
    CQorSheet sheet;
    FillSample(sheet);
    ASSERT_EQ(0, sheet.ExportToExcel("Ums\xe4tze"));
    std::vector<std::string> expected = {
        "Application.Create",
        "Workbooks.Add()",
        "Range(A1).Font.Bold=1",
        "Range(A1).Font.Size=12",
        "Range(A1).HorizontalAlignment=-4131",
        "Range(A1).Value='Ums\xe4tze",
        "Range(A:A).ColumnWidth=" + Width(sheet, 1),
        "Range(A:A).HorizontalAlignment=-4131",
        "Range(B:B).ColumnWidth=" + Width(sheet, 2),
        "Range(B:B).HorizontalAlignment=-4152",
        "Range(B:B).NumberFormat=###0",
        "Range(C:C).ColumnWidth=" + Width(sheet, 3),
        "Range(C:C).HorizontalAlignment=-4152",
        "Range(C:C).NumberFormat=#.##0,00",
        "Range(A2:C2).NumberFormat=@",
        "Range(A2:C2).Value={'Name;'Konto;'Betrag;<empty>}",
        "Range(A2:C2).Font.Bold=1",
        "Range(A2:C2).Interior.ColorIndex=15",
        "Range(A2:C2).Interior.Pattern=1",
        "Range(A2:C2).HorizontalAlignment=-4108",
        "Range(A3:C4).Value={'Meier;4711;1234.5;<empty>|'Huber;<div>;-7.25;<empty>|<empty>;<empty>;<empty>;<empty>}",
        "Range(A3).Select()",
        "ActiveWindow.FreezePanes=True",
        "PageSetup.Orientation=1",
        "PageSetup.Zoom=False",
        "PageSetup.FitToPagesWide=1",
        "PageSetup.FitToPagesTall=False",
        "PageSetup.PrintTitleRows=$1:$2",
        "PageSetup.LeftFooter=&D / &U",
        "PageSetup.RightFooter=Seite &S von &A",
        "Range(A1).HorizontalAlignment=-4131",
        "Application.Visible=True",
        "Application.UserControl=True",
        "Application.Release"};
    EXPECT_EQ(expected, CallLog());
    EXPECT_EQ(2, sheet.GetHeaderRow());
}

TEST_F(ExportTest, ExcelWorkbookHoldsTheGridAsTyped)
{
    CQorSheet sheet;
    FillSample(sheet);
    ASSERT_EQ(0, sheet.ExportToExcel("Ums\xe4tze"));
    std::vector<std::string> expected = {
        "1,1=String:Ums\xe4tze", "2,1=String:Name",  "2,2=String:Konto",  "2,3=String:Betrag",
        "3,1=String:Meier",      "3,2=Number:4711",  "3,3=Number:1234.5", "4,1=String:Huber",
        "4,2=String:<div>",      "4,3=Number:-7.25"};
    EXPECT_EQ(expected, WorkbookCells());
    const char* options = "/ss:Workbook/ss:Worksheet[1]/x:WorksheetOptions/";
    EXPECT_EQ("2", WorkbookText((std::string(options) + "x:SplitHorizontal").c_str()));
    EXPECT_EQ("&L&D / &U&RSeite &S von &A", WorkbookText((std::string(options) + "x:PageSetup/x:Footer/@x:Data").c_str()));
    EXPECT_EQ("1", WorkbookText((std::string(options) + "x:Print/x:FitWidth").c_str()));
    EXPECT_EQ("=Tabelle1!R1:R2", WorkbookText("/ss:Workbook/ss:Worksheet[1]/ss:Names/ss:NamedRange/@ss:RefersTo"));
    // The amount column's format sits on the column.
    std::string style = WorkbookText("/ss:Workbook/ss:Worksheet[1]/ss:Table/ss:Column[@ss:Index='3']/@ss:StyleID");
    EXPECT_EQ("#.##0,00",
              WorkbookText(("/ss:Workbook/ss:Styles/ss:Style[@ss:ID='" + style + "']/ss:NumberFormat/@ss:Format").c_str()));
}

// Texts arrive in the workbook as they stand in the grid, read back from the written file: a
// leading apostrophe of a title or a cell is kept, an empty text leaves its cell empty, CR LF
// stays CR LF, and a control character, which the file cannot carry, is left out instead of
// making the whole workbook unreadable.
TEST_F(ExportTest, ExcelKeepsTheTextsAsTheGridHoldsThem)
{
    CQorSheet sheet;
    CreateGrid(sheet, 400, 200);
    const char* texts[] = {"'s-Hertogenbosch", "", "Zeile 1\r\nZeile 2", "Ton\x07klang", "=SUMME(B1:B9)", "0049"};
    const long rows = sizeof texts / sizeof texts[0];
    sheet.vSetMaxColRow(1, rows);
    sheet.vShowCol(0, 0);
    sheet.vSetStringFormat(1, -2, 40, SS_ALIGN_LEFT);
    sheet.vSetStringData(1, 0, "'s-Hertogenbosch");
    for (long row = 1; row <= rows; ++row)
        sheet.vSetStringData(1, row, texts[row - 1]);
    ASSERT_EQ(0, sheet.ExportToExcel(NULL));
    std::vector<std::string> expected = {"1,1=String:'s-Hertogenbosch", "2,1=String:'s-Hertogenbosch",
                                         "4,1=String:Zeile 1\r\nZeile 2", "5,1=String:Tonklang",
                                         "6,1=String:=SUMME(B1:B9)", "7,1=String:0049"};
    EXPECT_EQ(expected, WorkbookCells());
}

TEST_F(ExportTest, ExcelKeepsTheRaisedHeaderRowForTheNextExport)
{
    CQorSheet sheet;
    FillSample(sheet);
    ASSERT_EQ(0, sheet.ExportToExcel("Erste"));
    ASSERT_EQ(0, sheet.ExportToExcel(NULL));
    std::vector<std::string> log = CallLog();
    size_t second = std::find(log.begin() + 1, log.end(), "Application.Create") - log.begin();
    ASSERT_LT(second, log.size());
    std::vector<std::string> later(log.begin() + second, log.end());
    EXPECT_NE(later.end(), std::find(later.begin(), later.end(), "Range(A2:C2).Value={'Name;'Konto;'Betrag;<empty>}"));
    EXPECT_EQ(later.end(), std::find(later.begin(), later.end(), "Range(A1).Font.Bold=1"));
    EXPECT_EQ("Range(A1).HorizontalAlignment=-4131", later[later.size() - 4]);
    EXPECT_NE(later.end(), std::find(later.begin(), later.end(), "Range(A3).Select()"));
}

TEST_F(ExportTest, ExcelAutoFitOrientationAndHeaderOptions)
{
    CQorSheet sheet;
    FillSample(sheet);
    sheet.SetExcelAutoFit(1);
    sheet.SetExcelOptions(0);
    sheet.SetExcelOrientation(2);
    sheet.SetExcelHeader("Kopf");
    ASSERT_EQ(0, sheet.ExportToExcel(NULL));
    std::vector<std::string> log = CallLog();
    EXPECT_TRUE(Without(log, "ColumnWidth") == log);
    std::vector<std::string> tail(log.end() - 10, log.end());
    std::vector<std::string> expected = {"Range(A:C).AutoFit()",          "Range(A2).Select()",
                                         "ActiveWindow.FreezePanes=True", "PageSetup.Orientation=2",
                                         "PageSetup.PrintTitleRows=$1:$1", "PageSetup.LeftHeader=Kopf",
                                         "Application.Visible=True",      "Application.UserControl=True",
                                         "Application.Release"};
    EXPECT_EQ(expected, std::vector<std::string>(tail.begin() + 1, tail.end()));
    EXPECT_EQ("Landscape", WorkbookText("/ss:Workbook/ss:Worksheet[1]/x:WorksheetOptions/x:PageSetup/x:Layout/@x:Orientation"));
}

TEST_F(ExportTest, ExcelSortByAColumnMarksItsTitle)
{
    CQorSheet sheet;
    FillSample(sheet);
    ASSERT_EQ(0, sheet.InitExcel(NULL));
    ASSERT_EQ(0, sheet.SetExcelRows());
    EXPECT_EQ(1, sheet.SortExcelRows(1));
    sheet.ExitExcel();
    std::vector<std::string> log = CallLog();
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(),
                                   "Range(A:C).Sort(Range(A2), 1, <omitted>, <omitted>, <omitted>, <omitted>, "
                                   "<omitted>, 1, 1, False, 1, 1)"));
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "Range(A1).Interior.ColorIndex=40"));
    std::vector<std::string> cells = WorkbookCells();
    ASSERT_EQ(9u, cells.size());
    EXPECT_EQ("2,1=String:Huber", cells[3]);
    EXPECT_EQ("2,2=String:<div>", cells[4]);
    EXPECT_EQ("3,1=String:Meier", cells[6]);
}

// With the row-header column shown the workbook has a column more than the grid has data
// columns: the sort takes every exported column, so each row's values stay together.
TEST_F(ExportTest, ExcelSortKeepsEveryExportedColumnWithItsRow)
{
    CQorSheet sheet;
    FillSample(sheet);
    sheet.vShowCol(0, 1);
    sheet.vSetColWidthInPixels(0, 30);
    sheet.vSetStringFormat(0, -2, 4, SS_ALIGN_LEFT);
    sheet.vSetStringData(0, 1, "M");
    sheet.vSetStringData(0, 2, "H");
    ASSERT_EQ(0, sheet.InitExcel(NULL));
    ASSERT_EQ(0, sheet.SetExcelRows());
    EXPECT_EQ(1, sheet.SortExcelRows(2));   // by the names
    sheet.ExitExcel();
    std::vector<std::string> log = CallLog();
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(),
                                   "Range(A:D).Sort(Range(B2), 1, <omitted>, <omitted>, <omitted>, <omitted>, "
                                   "<omitted>, 1, 1, False, 1, 1)"));
    std::vector<std::string> expected = {
        "1,2=String:Name", "1,3=String:Konto",  "1,4=String:Betrag",  "2,1=String:H",     "2,2=String:Huber",
        "2,3=String:<div>", "2,4=Number:-7.25", "3,1=String:M",       "3,2=String:Meier", "3,3=Number:4711",
        "3,4=Number:1234.5"};
    EXPECT_EQ(expected, WorkbookCells());
}

// Ctrl+F6 in the grid exports it to Excel without a title.
TEST_F(ExportTest, CtrlF6ExportsTheGrid)
{
    CQorSheet sheet;
    FillSample(sheet);
    ::SetFocus(sheet.GetSafeHwnd());
    ::SendMessageA(sheet.GetSafeHwnd(), WM_KEYDOWN, VK_CONTROL, 0);
    ::SendMessageA(sheet.GetSafeHwnd(), WM_KEYDOWN, VK_F6, 0);
    ::SendMessageA(sheet.GetSafeHwnd(), WM_KEYUP, VK_F6, 0);
    ::SendMessageA(sheet.GetSafeHwnd(), WM_KEYUP, VK_CONTROL, 0);
    std::vector<std::string> expected = {"1,1=String:Name", "1,2=String:Konto", "1,3=String:Betrag",
                                         "2,1=String:Meier", "2,2=Number:4711",  "2,3=Number:1234.5",
                                         "3,1=String:Huber", "3,2=String:<div>", "3,3=Number:-7.25"};
    EXPECT_EQ(expected, WorkbookCells());
}

TEST_F(ExportTest, ExcelSortWithAutoFitLeavesTheSheetUnsorted)
{
    CQorSheet sheet;
    FillSample(sheet);
    sheet.SetExcelAutoFit(1);
    ASSERT_EQ(0, sheet.InitExcel(NULL));
    ASSERT_EQ(0, sheet.SetExcelRows());
    EXPECT_EQ(1, sheet.SortExcelRows(1));
    sheet.ExitExcel();
    std::vector<std::string> log = CallLog();
    EXPECT_TRUE(Without(log, ".Sort(") == log);
    std::vector<std::string> cells = WorkbookCells();
    ASSERT_EQ(9u, cells.size());
    EXPECT_EQ("2,1=String:Meier", cells[3]);
}

TEST_F(ExportTest, ExcelMissingIsReportedInGerman)
{
    ::SetEnvironmentVariableA("EXCEL_STANDIN_REFUSE", "1");
    CQorSheet sheet;
    FillSample(sheet);
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(1, sheet.ExportToExcel("Liste"));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Excel kann nicht gestartet werden.", boxes.Last().text);
    EXPECT_TRUE(CallLog().empty());
}

TEST_F(ExportTest, ExcelRefusingACallLeavesTheWorkbookToTheUser)
{
    CQorSheet sheet;
    FillSample(sheet);
    SetEnvironmentVariableA("EXCEL_STANDIN_REJECT", "ColumnWidth");
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(1, sheet.ExportToExcel(NULL));
    SetEnvironmentVariableA("EXCEL_STANDIN_REJECT", NULL);
    EXPECT_EQ(1u, boxes.Count());
    std::vector<std::string> log = CallLog();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ("Application.Visible=True", log[log.size() - 3]);
    EXPECT_EQ("Application.UserControl=True", log[log.size() - 2]);
    EXPECT_EQ("Application.Release", log.back());
}

TEST_F(ExportTest, ColumnWidthsInCharactersFollowThePixels)
{
    CQorSheet sheet;
    FillSample(sheet);
    double wide = sheet.ColWidthInChars(1), narrow = sheet.ColWidthInChars(2);
    EXPECT_GT(narrow, 3);
    EXPECT_NEAR(wide, 2 * narrow, 1.0);
    EXPECT_EQ(0, sheet.ColWidthInChars(0));
    EXPECT_EQ(0, sheet.GetOptColWidth(-1));
    EXPECT_EQ(0, sheet.GetOptColWidth(4));
    long name = sheet.GetOptColWidth(1);
    sheet.vSetStringData(1, 2, "Huber-Schwarzenbach");
    EXPECT_GT(sheet.GetOptColWidth(1), name);
}

// The label of a list cell is a text shown in the grid as well: it arrives in the workbook as
// it stands, neither a leading apostrophe lost nor a formula or a number made of it.
TEST_F(ExportTest, ExcelKeepsTheLabelsOfListCellsAsTexts)
{
    CQorSheet sheet;
    CreateGrid(sheet, 400, 200);
    const char* labels[] = {"'s-Hertogenbosch", "=SUMME(B1:B9)", "0049"};
    const long rows = sizeof labels / sizeof labels[0];
    sheet.vSetMaxColRow(1, rows);
    sheet.vShowCol(0, 0);
    sheet.vSetStringData(1, 0, "Gruppe");
    short list = sheet.iNewLabelList(0);
    for (long n = 0; n < rows; ++n)
        sheet.vAddLabelToList(list, labels[n], n + 1);
    sheet.vSetListFormat(1, -2, list, SS_ALIGN_LEFT);
    for (long row = 1; row <= rows; ++row)
        sheet.vSetListData(1, row, row);
    ASSERT_EQ(0, sheet.ExportToExcel(NULL));
    std::vector<std::string> expected = {"1,1=String:Gruppe", "2,1=String:'s-Hertogenbosch",
                                         "3,1=String:=SUMME(B1:B9)", "4,1=String:0049"};
    EXPECT_EQ(expected, WorkbookCells());
    EXPECT_EQ("<none>", WorkbookText("/ss:Workbook/ss:Worksheet[1]/ss:Table/ss:Row/ss:Cell/@ss:Formula"));
}

// Times and dates arrive in the workbook with the worth the grid shows: a time of 24 hours and
// more as that many hours (the column shows elapsed hours), a typed second kept; a negative
// time, which the workbook's time format cannot show, as the text the grid shows, and so a
// partly known or impossible date; a whole date as a date.
TEST_F(ExportTest, ExcelTimesAndPartlyKnownDatesKeepTheirWorth)
{
    CQorSheet sheet;
    CreateGrid(sheet, 400, 200);
    struct { const char* typed; int hour, minute; const char* time; CDate date; const char* dateCell; } rows[] = {
        {NULL, -2, -30, "String:-02:30", CDate(0, 5, 1960), "String:00.05.1960"},
        {NULL, 0, -45, "String:-00:45", CDate(0, 0, 1960), "String:00.00.1960"},
        {NULL, 26, 15, "DateTime:1899-12-31T02:15:00.000", CDate(31, 2, 2024), "String:31.02.2024"},
        {NULL, 100, 0, "DateTime:1900-01-03T04:00:00.000", CDate(5, 3, 2024), "DateTime:2024-03-05T00:00:00.000"},
        {"07:05:30", 0, 0, "DateTime:1899-12-30T07:05:30.000", CDate(1, 1, 1800), "DateTime:1800-01-01T00:00:00.000"},
    };
    const long count = sizeof rows / sizeof rows[0];
    sheet.vSetMaxColRow(2, count);
    sheet.vShowCol(0, 0);
    sheet.vSetTimeFormat(1, -2, 0, SS_ALIGN_LEFT);
    sheet.vSetCDateFormat(2, -2, QV_DATE_FULLYEAR, SS_ALIGN_LEFT);
    std::vector<std::string> expected;
    for (long row = 1; row <= count; ++row) {
        const auto& r = rows[row - 1];
        sheet.vSetTimeData(1, row, PackedTime(r.hour, r.minute));
        if (r.typed) {
            ASSERT_EQ(1, sheet.bStringToData(r.typed, 1, row));
        }
        sheet.vSetCDateData(2, row, r.date);
        expected.push_back(std::to_string(row + 1) + ",1=" + r.time);
        expected.push_back(std::to_string(row + 1) + ",2=" + r.dateCell);
    }
    ASSERT_EQ(0, sheet.ExportToExcel(NULL));
    EXPECT_EQ(expected, WorkbookCells());
    std::string style = WorkbookText("/ss:Workbook/ss:Worksheet[1]/ss:Table/ss:Column[@ss:Index='1']/@ss:StyleID");
    EXPECT_EQ("[$-407][h]:mm;@",
              WorkbookText(("/ss:Workbook/ss:Styles/ss:Style[@ss:ID='" + style + "']/ss:NumberFormat/@ss:Format").c_str()));
}
