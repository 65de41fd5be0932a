// The grid's XML export: the document compared as parsed XML with the expected one.
#include "ExportFixture.h"

namespace {

// The tree of the document element of the grid's last export.
std::string ExportedTree(CQorSheet& sheet)
{
    IXMLDOMDocument* doc = sheet.GetXMLDoc();
    if (doc == NULL)
        return "<no document>";
    IXMLDOMElementPtr root;
    doc->get_documentElement(&root);
    doc->Release();
    return root ? XmlTree(root) : "<no root>";
}

const wchar_t kSample[] =
    L"<Data Title='Ums\u00e4tze' xml:space='preserve' xmlns:dt='urn:schemas-microsoft-com:datatypes'>"
    L"<Description><Title dt:dt='string'>Ums\u00e4tze</Title><FontName dt:dt='string'>Arial</FontName>"
    L"<FontSize dt:dt='i4'>8</FontSize><Hatched dt:dt='i4'>0</Hatched></Description>"
    L"<Fields><Field Name='Col1' Title='Name' dt:dt='string' Width='50.00' Align='Left'/>"
    L"<Field Name='Col2' Title='Konto' dt:dt='i4' Width='25.00' Align='Right'/>"
    L"<Field Name='Col3' Title='Betrag' dt:dt='r8' Width='25.00' Align='Right'/></Fields>"
    L"<Rows><Row><Col1 dt:dt='string'>Meier</Col1><Col2 dt:dt='i4'>4711</Col2><Col3 dt:dt='r8'>1234.5</Col3></Row>"
    L"<Row><Col1 dt:dt='string'>Huber</Col1><Col2 dt:dt='string'>&lt;div&gt;</Col2><Col3 dt:dt='r8'>-7.25</Col3></Row>"
    L"</Rows></Data>";

} // namespace

TEST_F(ExportTest, XmlDocumentOfASmallGrid)
{
    CQorSheet sheet;
    FillSample(sheet);
    ASSERT_EQ(0, sheet.ExportToXML("Ums\xe4tze"));
    EXPECT_EQ(XmlTreeOf(kSample), ExportedTree(sheet));
}

TEST_F(ExportTest, XmlDocumentStartsWithTheDeclarationAndTheStylesheet)
{
    CQorSheet sheet;
    FillSample(sheet);
    sheet.SetXMLStyleSheet("liste.xsl");
    ASSERT_EQ(0, sheet.ExportToXML(NULL));
    IXMLDOMDocument* doc = sheet.GetXMLDoc();
    ASSERT_TRUE(doc != NULL);
    IXMLDOMNodeListPtr children;
    doc->get_childNodes(&children);
    doc->Release();
    long count = 0;
    children->get_length(&count);
    ASSERT_EQ(3, count);
    std::vector<std::string> trees;
    for (long i = 0; i < 2; ++i) {
        IXMLDOMNodePtr child;
        children->get_item(i, &child);
        trees.push_back(XmlTree(child));
    }
    EXPECT_EQ("<?xml version='1.0' encoding=\"iso-8859-1\"?>", trees[0]);
    EXPECT_EQ("<?xml-stylesheet type=\"text/xsl\" href=\"liste.xsl\"?>", trees[1]);
}

TEST_F(ExportTest, XmlWithoutTitleHasNoTitleAndZebraColoursWhenStriped)
{
    CQorSheet sheet;
    FillSample(sheet);
    sheet.vSetZebraColors(RGB(255, 255, 255), RGB(0, 0, 0), RGB(200, 220, 240), RGB(0, 0, 128));
    sheet.SetXMLFont("Tahoma", 10);
    ASSERT_EQ(0, sheet.InitXML(NULL));
    std::string tree = ExportedTree(sheet);
    EXPECT_EQ(XmlTreeOf(L"<Data xml:space='preserve' xmlns:dt='urn:schemas-microsoft-com:datatypes'>"
                           L"<Description><FontName dt:dt='string'>Tahoma</FontName>"
                           L"<FontSize dt:dt='i4'>10</FontSize><Hatched dt:dt='i4'>1</Hatched>"
                           L"<ColorBkGnd1 dt:dt='i4'>16777215</ColorBkGnd1><ColorText1 dt:dt='i4'>0</ColorText1>"
                           L"<ColorBkGnd2 dt:dt='i4'>15785160</ColorBkGnd2><ColorText2 dt:dt='i4'>8388608</ColorText2>"
                           L"</Description><Fields><Field Name='Col1' Title='Name' dt:dt='string' Width='50.00' Align='Left'/>"
                           L"<Field Name='Col2' Title='Konto' dt:dt='i4' Width='25.00' Align='Right'/>"
                           L"<Field Name='Col3' Title='Betrag' dt:dt='r8' Width='25.00' Align='Right'/></Fields></Data>"),
              tree);
}

TEST_F(ExportTest, XmlTakesShownColumnsWithTheirGridNumbers)
{
    CQorSheet sheet;
    FillSample(sheet);
    sheet.vShowCol(2, 0);
    ASSERT_EQ(0, sheet.ExportToXML(NULL));
    std::string tree = ExportedTree(sheet);
    EXPECT_NE(std::string::npos, tree.find("Fields[]{Field[Name=Col1 Title=Name dt:dt=string Width=66.67 Align=Left],"
                                           "Field[Name=Col3 Title=Betrag dt:dt=r8 Width=33.33 Align=Right]}"))
        << tree;
    EXPECT_NE(std::string::npos, tree.find("Row[]{Col1[dt:dt=string]{\"Meier\"},Col3[dt:dt=r8]{\"1234.5\"}}")) << tree;

    sheet.vShowCol(0, 1);
    sheet.vSetColWidthInPixels(0, 40);
    sheet.vSetStringData(0, 0, "Nr");
    ASSERT_EQ(0, sheet.ExportToXML(NULL));
    tree = ExportedTree(sheet);
    EXPECT_NE(std::string::npos, tree.find("Fields[]{Field[Name=Col0 Title=Nr dt:dt=string")) << tree;
}

TEST_F(ExportTest, XmlRowsOnlySelectedAndBelowFrozenRows)
{
    CQorSheet sheet;
    FillSample(sheet);
    sheet.vSetClickSelect(3);
    sheet.SetOnlySelected(1);
    ASSERT_EQ(0, sheet.ExportToXML(NULL));
    std::string tree = ExportedTree(sheet);
    EXPECT_NE(std::string::npos, tree.find("},Rows")) << tree;
    EXPECT_EQ(std::string::npos, tree.find("Row[]{")) << tree;

    sheet.vSetSel(2, 1);
    ASSERT_EQ(0, sheet.ExportToXML(NULL));
    tree = ExportedTree(sheet);
    EXPECT_EQ(std::string::npos, tree.find("Meier")) << tree;
    EXPECT_NE(std::string::npos, tree.find("Huber")) << tree;

    sheet.SetOnlySelected(0);
    sheet.vFreezeRows(1);
    ASSERT_EQ(0, sheet.ExportToXML(NULL));
    tree = ExportedTree(sheet);
    EXPECT_EQ(std::string::npos, tree.find("Meier")) << tree;
    EXPECT_NE(std::string::npos, tree.find("Huber")) << tree;
}

TEST_F(ExportTest, XmlValuesOfEveryCellType)
{
    CQorSheet sheet;
    CreateGrid(sheet, 600, 200);
    sheet.vSetMaxColRow(7, 2);
    sheet.vShowCol(0, 0);
    sheet.vSetCDateFormat(1, -2, 4, SS_ALIGN_CENTER);
    sheet.vSetCDateData(1, 1, CDate(5, 3, 2024));
    short list = sheet.iNewLabelList(0);
    sheet.vAddLabelToList(list, "offen", 1);
    sheet.vAddLabelToList(list, "bezahlt", 2);
    sheet.vSetListFormat(2, -2, list, SS_ALIGN_LEFT);
    sheet.vSetListData(2, 1, 2);
    sheet.vSetCheckFormat(3, -2, SS_ALIGN_CENTER);
    sheet.vSetCheckData(3, 1, 1);
    sheet.vSetCheckData(3, 2, 0);
    sheet.vSetTimeFormat(4, -2, 0, SS_ALIGN_LEFT);
    QV_TIME time;
    time.dwTime = 0;
    time.part.byHour = 7;
    time.part.byMinute = 5;
    sheet.vSetTimeData(4, 1, time);
    sheet.vSetStringFormat(5, -2, 20, SS_ALIGN_LEFT);
    sheet.vSetStringData(5, 1, "");
    HBITMAP bitmap = ::CreateBitmap(8, 8, 1, 1, NULL);
    sheet.vSetPushButton(5, 1, 0, 0, bitmap, 2, 2, 0);
    sheet.vSetLongFormat(6, -2, SS_ALIGN_RIGHT);
    sheet.vSetLongData(6, 1, -42);
    sheet.vSetStringData(6, 2, "kein Betrag");  // a text in a number column
    QGS_CELLFORMAT dateTime;
    sheet.vGetFormat(7, 1, &dateTime);
    dateTime.iType = SS_TYPE_DATETIME;
    dateTime.iFormat = 3;
    sheet.vSetFormat(7, -2, &dateTime);
    sheet.vSetDateTimeData(7, 1, CTime(2024, 3, 5, 14, 30, 0));
    ASSERT_EQ(0, sheet.ExportToXML(NULL));
    std::string tree = ExportedTree(sheet);
    EXPECT_NE(std::string::npos,
              tree.find("Row[]{Col1[dt:dt=dateTime]{\"2024-03-05T00:00:00\"},Col2[dt:dt=string]{\"bezahlt\"},"
                        "Col3[dt:dt=string]{\"X\"},Col4[dt:dt=string]{\"07:05\"},Col5[dt:dt=string]{\"X\"},"
                        "Col6[dt:dt=i4]{\"-42\"},Col7[dt:dt=dateTime]{\"2024-03-05T14:30:00\"}}"))
        << tree;
    EXPECT_NE(std::string::npos, tree.find("Row[]{Col1[dt:dt=dateTime],Col2[dt:dt=string],Col3[dt:dt=string],"
                                           "Col4[dt:dt=string],Col5[dt:dt=string],Col6[dt:dt=i4],"
                                           "Col7[dt:dt=dateTime]}"))
        << tree;
    ::DeleteObject(bitmap);
}

TEST_F(ExportTest, XmlOfAGridWithoutRowsHasFieldsButNoRows)
{
    CQorSheet sheet;
    CreateGrid(sheet, 300, 100);
    sheet.vSetMaxColRow(2, 0);
    sheet.vShowCol(0, 0);
    sheet.vSetStringData(1, 0, "Name");
    sheet.vSetStringData(2, 0, "Ort");
    ASSERT_EQ(0, sheet.ExportToXML(NULL));
    std::string tree = ExportedTree(sheet);
    EXPECT_NE(std::string::npos, tree.find("Field[Name=Col1 Title=Name dt:dt=string Width=50.00 Align=Center]")) << tree;
    EXPECT_EQ(std::string::npos, tree.find("Rows")) << tree;
}

TEST_F(ExportTest, PagingGridExportsNothing)
{
    CQorSheet sheet;
    FillSample(sheet);
    sheet.vSetCallbackMode([](CQorSheet*, long, long last) { return last; }, 100);
    EXPECT_EQ(1, sheet.ExportToXML("Liste"));
    IXMLDOMDocument* doc = sheet.GetXMLDoc();
    EXPECT_TRUE(doc == NULL);
    if (doc)
        doc->Release();
    EXPECT_EQ(1, sheet.ExportToExcel("Liste"));
    EXPECT_TRUE(CallLog().empty());
}

// Times and dates leave in the document as the grid shows them: a negative time with its sign,
// one of 100 hours with every digit, a partly known or impossible date as the text the grid
// shows (an element of type string, since a date element cannot hold it), a whole date as a date.
TEST_F(ExportTest, XmlTimesAndPartlyKnownDatesAsTheGridShowsThem)
{
    CQorSheet sheet;
    CreateGrid(sheet, 400, 200);
    struct { int hour, minute; const char* time; CDate date; const char* dateElement; } rows[] = {
        {-2, -30, "-02:30", CDate(0, 5, 1960), "[dt:dt=string]{\"00.05.1960\"}"},
        {0, -45, "-00:45", CDate(0, 0, 1960), "[dt:dt=string]{\"00.00.1960\"}"},
        {-23, -16, "-23:16", CDate(31, 2, 2024), "[dt:dt=string]{\"31.02.2024\"}"},
        {26, 15, "26:15", CDate(5, 3, 2024), "[dt:dt=dateTime]{\"2024-03-05T00:00:00\"}"},
        {100, 0, "100:00", CDate(1, 1, 1800), "[dt:dt=dateTime]{\"1800-01-01T00:00:00\"}"},
        {7, 5, "07:05", CDate(31, 12, 3000), "[dt:dt=dateTime]{\"3000-12-31T00:00:00\"}"},
    };
    const long count = sizeof rows / sizeof rows[0];
    sheet.vSetMaxColRow(2, count);
    sheet.vShowCol(0, 0);
    sheet.vSetTimeFormat(1, -2, 0, SS_ALIGN_LEFT);
    sheet.vSetCDateFormat(2, -2, QV_DATE_FULLYEAR, SS_ALIGN_LEFT);
    std::string expected = "Rows[]{";
    for (long row = 1; row <= count; ++row) {
        const auto& r = rows[row - 1];
        sheet.vSetTimeData(1, row, PackedTime(r.hour, r.minute));
        sheet.vSetCDateData(2, row, r.date);
        CString shown;
        sheet.bGetCellText(1, row, shown);
        ASSERT_STREQ(r.time, shown);
        expected += std::string(row > 1 ? "," : "") + "Row[]{Col1[dt:dt=string]{\"" + r.time + "\"},Col2" +
                    r.dateElement + "}";
    }
    ASSERT_EQ(0, sheet.ExportToXML(NULL));
    std::string tree = ExportedTree(sheet);
    EXPECT_NE(std::string::npos, tree.find(expected + "}")) << tree;
}
