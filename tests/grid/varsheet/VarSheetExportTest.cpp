// Records filled into the XML document of the export and, through the Excel stand-in, into a
// workbook: values and types by definition type, in the visible columns' order.
#include "VarSheetHost.h"
#include "StandinRegistration.h"
#include "TempDir.h"
#include "XmlReader.h"
#include <fstream>
#include <memory>

namespace {

std::string Ansi(BSTR text)
{
    return text ? std::string((const char*)_bstr_t(text)) : std::string();
}

// The rows of the document: "Col1:string=Müller|Col2:i4=12|...".
std::vector<std::string> XmlRows(IXMLDOMDocument* doc)
{
    std::vector<std::string> rows;
    IXMLDOMNodeListPtr list;
    if (!doc || FAILED(doc->selectNodes(_bstr_t(L"Data/Rows/Row"), &list)) || !list)
        return rows;
    long count = 0;
    list->get_length(&count);
    for (long i = 0; i < count; ++i) {
        IXMLDOMNodePtr row;
        list->get_item(i, &row);
        IXMLDOMNodeListPtr cells;
        row->get_childNodes(&cells);
        long n = 0;
        cells->get_length(&n);
        std::string line;
        for (long c = 0; c < n; ++c) {
            IXMLDOMNodePtr cell;
            cells->get_item(c, &cell);
            BSTR name = NULL, text = NULL;
            cell->get_nodeName(&name);
            cell->get_text(&text);
            _variant_t type;
            cell->get_dataType(&type);
            line += (c ? "|" : "") + Ansi(name) + ":" + (type.vt == VT_BSTR ? Ansi(type.bstrVal) : "-") + "=" +
                    Ansi(text);
            SysFreeString(name);
            SysFreeString(text);
        }
        rows.push_back(line);
    }
    return rows;
}

class VarSheetExportTest : public VarSheetTest {
protected:
    void SetUp() override
    {
        VarSheetTest::SetUp();
        ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL)));
        CreateSheet(sheet, false);
        CWordArray list;
        for (WORD k : {DEF_NAME, DEF_MENGE, DEF_BETRAG, DEF_DATUM, DEF_KONTO, DEF_ERLEDIGT, DEF_BILD})
            list.Add(k);
        sheet.SetCols(&list);
        bitmap = ::CreateBitmap(8, 8, 1, 1, NULL);
        m_records[0].bild = bitmap;
    }
    void TearDown() override
    {
        sheet.DestroyWindow();
        ::DeleteObject(bitmap);
        CoUninitialize();
        VarSheetTest::TearDown();
    }
    CTestVarSheet sheet;
    HBITMAP bitmap = NULL;
};

} // namespace

TEST_F(VarSheetExportTest, RecordsBecomeTypedRowsOfTheXmlDocument)
{
    EXPECT_EQ(1, sheet.FillXMLRow(1, &m_records[0], sizeof(TestRecord)));   // no document yet
    ASSERT_EQ(0, sheet.InitXML("Kunden"));
    for (int i : {0, 1, 3})
        ASSERT_EQ(0, sheet.ExtFillRow(eVarSheetXML, 7, 0, 0, &m_records[i], sizeof(TestRecord), NULL));
    IXMLDOMDocument* doc = sheet.GetXMLDoc();
    ASSERT_TRUE(doc != NULL);
    // Texts are elements without a data type ("-").
    std::vector<std::string> expected = {
        "Col1:-=M\xfcller|Col2:i4=12|Col3:r8=100.5|Col4:dateTime=2024-03-05T00:00:00|Col5:i4=4711|"
        "Col6:-=X|Col7:-=[X]",
        "Col1:-=Adler|Col2:-=|Col3:r8=5|Col4:-=|Col5:-=<div>|Col6:-=|Col7:-=",
        // The no-value markers are empty cells, as the sheet shows them.
        "Col1:-=Zander|Col2:-=|Col3:-=|Col4:dateTime=2025-01-31T00:00:00|Col5:i4=815|Col6:-=X|Col7:-=",
    };
    EXPECT_EQ(expected, XmlRows(doc));
    // The rows come after the fields of the grid's columns, once.
    IXMLDOMNodeListPtr rowsElements;
    doc->selectNodes(_bstr_t(L"Data/Rows"), &rowsElements);
    long count = 0;
    rowsElements->get_length(&count);
    EXPECT_EQ(1, count);
    IXMLDOMNodeListPtr fields;
    doc->selectNodes(_bstr_t(L"Data/Fields/*"), &fields);
    fields->get_length(&count);
    EXPECT_EQ(7, count);
    doc->Release();
}

TEST_F(VarSheetExportTest, RecordsBecomeRowsOfTheWorkbook)
{
    TempDir dir;
    StandinLock lock("QvExcelStandinRegistry");
    ASSERT_TRUE(lock.Held());
    ASSERT_EQ(S_OK, CallStandinEntry("ExcelStandin.dll", "DllRegisterServer"));
    ::SetEnvironmentVariableA("EXCEL_STANDIN_LOG", dir.File("calls.log").c_str());
    EXPECT_EQ(1, sheet.FillExcelRow(1, &m_records[0], sizeof(TestRecord)));   // no worksheet yet
    ASSERT_EQ(0, sheet.InitExcel(NULL));
    ASSERT_EQ(0, sheet.FillExcelRow(1, &m_records[0], sizeof(TestRecord)));
    ASSERT_EQ(0, sheet.ExtFillRow(eVarSheetExcel, 2, 0, 0, &m_records[1], sizeof(TestRecord), NULL));
    ASSERT_EQ(0, sheet.FillExcelRow(3, &m_records[3], sizeof(TestRecord)));
    TestRecord unnamed = m_records[1];
    unnamed.name = "";
    ASSERT_EQ(0, sheet.FillExcelRow(4, &unnamed, sizeof(TestRecord)));
    sheet.ExitExcel();
    ::SetEnvironmentVariableA("EXCEL_STANDIN_LOG", NULL);
    EXPECT_EQ(S_OK, CallStandinEntry("ExcelStandin.dll", "DllUnregisterServer"));

    std::ifstream file(dir.File("calls.log"));
    std::vector<std::string> values;
    for (std::string line; std::getline(file, line);)
        if (line.compare(0, 6, "Range(") == 0 && line.find(").Value=") != std::string::npos)
            values.push_back(line);
    std::vector<std::string> expected = {
        "Range(A1:G1).Value={'Name;'Menge;'Betrag;'Datum;'Konto;'Erl.;'Bild;<empty>}",
        "Range(A2:G2).Value={'M\xfcller;12;100.5;date:2024-03-05T00:00:00;4711;X;[X]}",
        "Range(A3:G3).Value={'Adler;;5;;<div>;;}",
        // The no-value markers are empty cells, as the sheet shows them.
        "Range(A4:G4).Value={'Zander;;;date:2025-01-31T00:00:00;815;X;}",
        // An empty text leaves its cell empty rather than a text cell holding nothing.
        "Range(A5:G5).Value={;;5;;<div>;;}",
    };
    EXPECT_EQ(expected, values);
}

namespace {
// The cells with a value of a SpreadsheetML workbook's first sheet, read back with the tests'
// own reader: "row,column=value" (the row and column numbers of the file).
std::vector<std::string> WorkbookCells(const std::string& path)
{
    std::vector<std::string> cells;
    XmlElement book = ParseXmlFile(path);
    const XmlElement* table = book.Child("Worksheet")->Child("Table");
    for (const XmlElement* row : table->Children("Row"))
        for (const XmlElement* cell : row->Children("Cell")) {
            if (const XmlElement* data = cell->Child("Data"))
                cells.push_back(row->Attribute("ss:Index") + "," + cell->Attribute("ss:Index") + "=" + data->text);
        }
    return cells;
}

// A saved XML export read back: the field names, then per row "name=value" of each element.
std::vector<std::string> XmlFileRows(IXMLDOMDocument* doc, const std::string& path)
{
    std::vector<std::string> lines;
    if (FAILED(doc->save(_variant_t(path.c_str()))))
        return {"<not saved>"};
    XmlElement data = ParseXmlFile(path);
    std::string fields;
    for (const XmlElement* field : data.Child("Fields")->Children("Field"))
        fields += (fields.empty() ? "" : "|") + field->Attribute("Name") + ":" + field->Attribute("Title");
    lines.push_back(fields);
    for (const XmlElement* row : data.Child("Rows")->Children("Row")) {
        std::string line;
        for (const XmlElement& cell : row->children)
            line += (line.empty() ? "" : "|") + cell.name + "=" + cell.text;
        lines.push_back(line);
    }
    return lines;
}
} // namespace

// Columns the grid does not show take no place in the exports: the quantity closed to no width
// (a drag of its border onto the name's), and the row-header column where it is shown gets its
// own place, so every value stands under its title in the workbook and in the document's field
// list alike.
TEST_F(VarSheetExportTest, ValuesStandUnderTheTitlesTheUserSaw)
{
    CWordArray list;
    for (WORD k : {DEF_NAME, DEF_MENGE, DEF_BETRAG, DEF_KONTO})
        list.Add(k);
    sheet.SetCols(&list);
    sheet.vSetColWidthInPixels(2, 0);
    TempDir dir;
    EXPECT_TRUE(ExportIntoExcelStandin(dir.File("mappe.xml"), [&] {
        ASSERT_EQ(0, sheet.InitExcel(NULL));
        ASSERT_EQ(0, sheet.ExtFillRow(eVarSheetExcel, 1, 0, 0, &m_records[0], sizeof(TestRecord), NULL));
        sheet.ExitExcel();
    }));
    sheet.vSetColWidthInPixels(0, 24);   // the row-header column shown
    EXPECT_TRUE(ExportIntoExcelStandin(dir.File("mappe2.xml"), [&] {
        ASSERT_EQ(0, sheet.InitExcel(NULL));
        ASSERT_EQ(0, sheet.FillExcelRow(1, &m_records[0], sizeof(TestRecord)));
        sheet.ExitExcel();
    }));
    std::vector<std::string> closed = {"1,1=Name", "1,2=Betrag", "1,3=Konto", "2,1=M\xfcller", "2,2=100.5", "2,3=4711"};
    EXPECT_EQ(closed, WorkbookCells(dir.File("mappe.xml")));
    // The row-header column's title is empty (no text cell), and so is its value.
    std::vector<std::string> withHeader = {"1,2=Name", "1,3=Betrag", "1,4=Konto", "2,2=M\xfcller", "2,3=100.5", "2,4=4711"};
    EXPECT_EQ(withHeader, WorkbookCells(dir.File("mappe2.xml")));

    sheet.vSetColWidthInPixels(0, 0);
    ASSERT_EQ(0, sheet.InitXML(NULL));
    ASSERT_EQ(0, sheet.ExtFillRow(eVarSheetXML, 1, 0, 0, &m_records[0], sizeof(TestRecord), NULL));
    IXMLDOMDocument* doc = sheet.GetXMLDoc();
    ASSERT_TRUE(doc != NULL);
    std::vector<std::string> xml = {"Col1:Name|Col3:Betrag|Col4:Konto", "Col1=M\xfcller|Col3=100.5|Col4=4711"};
    EXPECT_EQ(xml, XmlFileRows(doc, dir.File("export.xml")));
    doc->Release();
}

// A partly known date leaves as the sheet shows it, with the year and the month that are known,
// as a text in the workbook and in the document, which hold only whole dates as dates; an
// impossible date likewise; a whole date stays a date.
TEST_F(VarSheetExportTest, PartlyKnownDatesLeaveAsTheSheetShowsThem)
{
    CWordArray list;
    list.Add(DEF_NAME);
    list.Add(DEF_DATUM);
    sheet.SetCols(&list);
    std::vector<TestRecord> records = {
        {"Kern", "", 0, 0, Packed(0, 5, 1960), 0, 0, NULL},
        {"Lenz", "", 0, 0, Packed(0, 0, 1960), 0, 0, NULL},
        {"Moll", "", 0, 0, Packed(31, 2, 2024), 0, 0, NULL},
        {"Nagel", "", 0, 0, Packed(5, 3, 2024), 0, 0, NULL},
    };
    Fill(sheet, records);
    const char* shown[] = {"00.05.1960", "00.00.1960", "31.02.2024", "05.03.2024"};
    for (long row = 1; row <= 4; ++row)
        ASSERT_EQ(shown[row - 1], Text(sheet, 2, row));
    TempDir dir;
    EXPECT_TRUE(ExportIntoExcelStandin(dir.File("mappe.xml"), [&] {
        ASSERT_EQ(0, sheet.InitExcel(NULL));
        for (size_t i = 0; i < records.size(); ++i)
            ASSERT_EQ(0, sheet.ExtFillRow(eVarSheetExcel, (long)i + 1, 0, 0, &records[i], sizeof(TestRecord), NULL));
        sheet.ExitExcel();
    }));
    std::vector<std::string> cells = {"1,1=Name",   "1,2=Datum",      "2,1=Kern", "2,2=00.05.1960",
                                      "3,1=Lenz",   "3,2=00.00.1960", "4,1=Moll", "4,2=31.02.2024",
                                      "5,1=Nagel",  "5,2=2024-03-05T00:00:00.000"};
    EXPECT_EQ(cells, WorkbookCells(dir.File("mappe.xml")));

    ASSERT_EQ(0, sheet.InitXML(NULL));
    for (TestRecord& record : records)
        ASSERT_EQ(0, sheet.ExtFillRow(eVarSheetXML, 1, 0, 0, &record, sizeof(TestRecord), NULL));
    IXMLDOMDocument* doc = sheet.GetXMLDoc();
    ASSERT_TRUE(doc != NULL);
    std::vector<std::string> rows = {"Col1:-=Kern|Col2:-=00.05.1960", "Col1:-=Lenz|Col2:-=00.00.1960",
                                     "Col1:-=Moll|Col2:-=31.02.2024",
                                     "Col1:-=Nagel|Col2:dateTime=2024-03-05T00:00:00"};
    EXPECT_EQ(rows, XmlRows(doc));
    doc->Release();
}
