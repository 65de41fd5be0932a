// Records filled into the XML document of the export and, through the Excel stand-in, into a
// workbook: values and types by definition type, in the visible columns' order.
#include "VarSheetHost.h"
#include "StandinRegistration.h"
#include "TempDir.h"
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
    if (doc == NULL || FAILED(doc->selectNodes(_bstr_t(L"Data/Rows/Row"), &list)) || list == NULL)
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
