// The list-view exports: a real list view in report mode into XML and through the Excel stand-in.
#include "ExportFixture.h"
#include "grid/export/ListCtrlExport.h"
#include "MessageBoxCatcher.h"

namespace {

void FillList(CListCtrl& list, CWnd* parent)
{
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 260, 400, 400), parent, 88));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Betrag", LVCFMT_RIGHT, 60);
    list.InsertColumn(2, "Ort", LVCFMT_CENTER, 40);
    list.InsertItem(0, "Meier");
    list.SetItemText(0, 1, "12,50");
    list.SetItemText(0, 2, "Bonn");
    list.InsertItem(1, "Huber");
    list.SetItemText(1, 1, "3,00");
    list.SetItemText(1, 2, "K\xf6ln");
}

} // namespace

TEST_F(ExportTest, ListViewToXml)
{
    CListCtrl list;
    FillList(list, Parent());
    IUnknown* unknown = NULL;
    ASSERT_EQ(0, ListCtrlToXML(&list, "Kunden", "Tahoma", 9, &unknown));
    ASSERT_TRUE(unknown != NULL);
    IXMLDOMDocumentPtr doc = unknown;
    unknown->Release();
    ASSERT_TRUE(doc != NULL);
    IXMLDOMElementPtr root;
    doc->get_documentElement(&root);
    ASSERT_TRUE(root != NULL);
    EXPECT_EQ(XmlTreeOf(L"<Data Title='Kunden' xml:space='preserve' xmlns:dt='urn:schemas-microsoft-com:datatypes'>"
                L"<Description><Title dt:dt='string'>Kunden</Title><FontName dt:dt='string'>Tahoma</FontName>"
                L"<FontSize dt:dt='i4'>9</FontSize><Hatched dt:dt='i4'>0</Hatched></Description>"
                L"<Fields><Field Name='Col0' Title='Name' dt:dt='string' Width='50.00' Align='Left'/>"
                L"<Field Name='Col1' Title='Betrag' dt:dt='string' Width='30.00' Align='Right'/>"
                L"<Field Name='Col2' Title='Ort' dt:dt='string' Width='20.00' Align='Left'/></Fields>"
                L"<Rows><Row><Col0 dt:dt='string'>Meier</Col0><Col1 dt:dt='string'>12,50</Col1>"
                L"<Col2 dt:dt='string'>Bonn</Col2></Row>"
                L"<Row><Col0 dt:dt='string'>Huber</Col0><Col1 dt:dt='string'>3,00</Col1>"
                L"<Col2 dt:dt='string'>K\u00f6ln</Col2></Row></Rows></Data>"),
              XmlTree(root));
}

TEST_F(ExportTest, ListViewToXmlRefusesANullList)
{
    IUnknown* unknown = NULL;
    EXPECT_EQ(-1, ListCtrlToXML(NULL, "Kunden", "Arial", 8, &unknown));
    EXPECT_TRUE(unknown == NULL);
}

TEST_F(ExportTest, ListViewToExcel)
{
    CListCtrl list;
    FillList(list, Parent());
    ASSERT_EQ(0, ListCtrlToExcel(&list, "Kunden"));
    std::vector<std::string> log = CallLog(), widths, rest;
    for (const std::string& line : log)
        (line.find(".ColumnWidth=") != std::string::npos ? widths : rest).push_back(line);
    std::vector<std::string> expected = {
        "Application.Create",
        "Workbooks.Add()",
        "Range(A1).Font.Bold=1",
        "Range(A1).Font.Size=12",
        "Range(A1).HorizontalAlignment=-4131",
        "Range(A1).Value='Kunden",
        "Range(A:A).HorizontalAlignment=-4131",
        "Range(B:B).HorizontalAlignment=-4152",
        "Range(C:C).HorizontalAlignment=-4131",
        "Range(A2:C2).Value={'Name;'Betrag;'Ort}",
        "Range(A2:C2).Font.Bold=1",
        "Range(A2:C2).Interior.ColorIndex=15",
        "Range(A2:C2).Interior.Pattern=1",
        "Range(A2:C2).HorizontalAlignment=-4108",
        "Range(A3:C4).Value={'Meier;'12,50;'Bonn|'Huber;'3,00;'K\xf6ln}",
        "Range(A3).Select()",
        "ActiveWindow.FreezePanes=True",
        "PageSetup.PrintTitleRows=$1:$2",
        "Range(A1).HorizontalAlignment=-4131",
        "Application.Visible=True",
        "Application.UserControl=True",
        "Application.Release"};
    EXPECT_EQ(expected, rest);
    ASSERT_EQ(3u, widths.size());
    EXPECT_EQ(0u, widths[0].find("Range(A:A).ColumnWidth="));
    double a = atof(widths[0].substr(widths[0].find('=') + 1).c_str());
    double c = atof(widths[2].substr(widths[2].find('=') + 1).c_str());
    EXPECT_GT(a, c);
    EXPECT_GT(c, 0);
    std::vector<std::string> cells = {"1,1=String:Kunden", "2,1=String:Name",  "2,2=String:Betrag",
                                      "2,3=String:Ort",    "3,1=String:Meier", "3,2=String:12,50",
                                      "3,3=String:Bonn",   "4,1=String:Huber", "4,2=String:3,00",
                                      "4,3=String:K\xf6ln"};
    EXPECT_EQ(cells, WorkbookCells());
}

// The column titles in row 2 stay in view with the title when the list scrolls.
TEST_F(ExportTest, ListViewToExcelFreezesBelowTheColumnTitles)
{
    CListCtrl list;
    FillList(list, Parent());
    ASSERT_EQ(0, ListCtrlToExcel(&list, NULL));
    EXPECT_EQ("2", WorkbookText("/ss:Workbook/ss:Worksheet[1]/x:WorksheetOptions/x:SplitHorizontal"));
}

// Item texts are outside data: they go to the workbook as texts, so that a leading apostrophe
// is kept and neither a formula nor a number is made of them (read back from the written file).
TEST_F(ExportTest, ListViewToExcelHandsItemsOverAsTexts)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 260, 400, 400), Parent(), 88));
    list.InsertColumn(0, "'Ort", LVCFMT_LEFT, 100);
    const char* items[] = {"'s-Hertogenbosch", "=SUMME(B1:B9)", "0049"};
    for (int i = 0; i < 3; ++i)
        list.InsertItem(i, items[i]);
    ASSERT_EQ(0, ListCtrlToExcel(&list, NULL));
    std::vector<std::string> expected = {"2,1=String:'Ort", "3,1=String:'s-Hertogenbosch", "4,1=String:=SUMME(B1:B9)",
                                         "5,1=String:0049"};
    EXPECT_EQ(expected, WorkbookCells());
    EXPECT_EQ("<none>", WorkbookText("/ss:Workbook/ss:Worksheet[1]/ss:Table/ss:Row/ss:Cell/@ss:Formula"));
}

TEST_F(ExportTest, ListViewToExcelWithoutExcel)
{
    ::SetEnvironmentVariableA("EXCEL_STANDIN_REFUSE", "1");
    CListCtrl list;
    FillList(list, Parent());
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(-1, ListCtrlToExcel(&list, "Kunden"));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Cannot start Excel.", boxes.Last().text);
    EXPECT_EQ(-1, ListCtrlToExcel(NULL, "Kunden"));
}
