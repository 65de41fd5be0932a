/*
 * Helpers for export tests that drive a registered COM server and then check the files it is
 * pointed at. SetUp takes a named lock, registers the DLL through its entry point and sets
 * environment variables naming a log file and a workbook file in the test directory. TearDown
 * undoes these steps in reverse order. CallLog, Workbook, WorkbookCells and WorkbookText read
 * those files back after an export, and FillSample builds the three-column sheet to export.
 * XmlTree and XmlTreeOf flatten an MSXML node into one line for comparison, dropping
 * whitespace-only text and namespace declarations that repeat a binding already in scope.
 */
#include "ExportFixture.h"
#include <fstream>
#include <map>
#include <sstream>

namespace {

// A null BSTR gives an empty string; any other BSTR is converted to narrow text by _bstr_t.
std::string Ansi(BSTR text)
{
    return text ? std::string((const char*)_bstr_t(text)) : std::string();
}

// This is true for an empty string too, so empty text nodes are dropped like whitespace-only ones.
bool WhiteSpace(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

namespace {

// The tree with the namespace bindings in scope: a declaration that binds a prefix to the URI
// it already has is no part of the content.
std::string Tree(IXMLDOMNode* node, std::map<std::string, std::string> scope)
{
    DOMNodeType type;
    node->get_nodeType(&type);
    BSTR name = NULL;
    node->get_nodeName(&name);
    std::string out;
    // Text and CDATA print the same way, quoted. Whitespace-only text returns empty so the caller
    // skips it, which makes indentation between elements irrelevant to the result.
    if (type == NODE_TEXT || type == NODE_CDATA_SECTION) {
        BSTR text = NULL;
        node->get_text(&text);
        std::string value = Ansi(text);
        SysFreeString(text);
        SysFreeString(name);
        return WhiteSpace(value) ? std::string() : "\"" + value + "\"";
    }
    if (type == NODE_PROCESSING_INSTRUCTION) {
        BSTR text = NULL;
        node->get_text(&text);
        out = "<?" + Ansi(name) + " " + Ansi(text) + "?>";
        SysFreeString(text);
        SysFreeString(name);
        return out;
    }
    // Other node types print their name. Only elements list attributes in brackets, and an element
    // whose attribute map is returned gets "[]" even with no attributes.
    out = Ansi(name);
    SysFreeString(name);
    IXMLDOMNamedNodeMapPtr attributes;
    if (type == NODE_ELEMENT && SUCCEEDED(node->get_attributes(&attributes)) && attributes) {
        long count = 0;
        attributes->get_length(&count);
        out += "[";
        for (long i = 0; i < count; ++i) {
            IXMLDOMNodePtr attribute;
            attributes->get_item(i, &attribute);
            BSTR attrName = NULL, value = NULL;
            attribute->get_nodeName(&attrName);
            attribute->get_text(&value);
            std::string attr = Ansi(attrName), text = Ansi(value);
            // A declaration is xmlns or any xmlns:prefix. It is printed unless the same name is
            // already bound to the same URI further up, so <a xmlns:ss="u"><b xmlns:ss="u"/></a>
            // gives a[xmlns:ss=u]{b[]}.
            bool declaration = attr.compare(0, 6, "xmlns:") == 0 || attr == "xmlns";
            if (!(declaration && scope.count(attr) && scope[attr] == text))
                out += (out.back() == '[' ? "" : " ") + attr + "=" + text;
            // Every declaration is recorded, printed or not, so it covers this element's children.
            // Scope is passed by value, so siblings and ancestors never see it, and a new URI for
            // the same prefix replaces the old one.
            if (declaration)
                scope[attr] = text;
            SysFreeString(attrName);
            SysFreeString(value);
        }
        out += "]";
    }
    IXMLDOMNodeListPtr children;
    node->get_childNodes(&children);
    long count = 0;
    if (children)
        children->get_length(&count);
    std::string inner;
    // Children are joined with commas, skipping empty parts, so an element whose children all drop
    // out prints without braces.
    for (long i = 0; i < count; ++i) {
        IXMLDOMNodePtr child;
        children->get_item(i, &child);
        std::string part = Tree(child, scope);
        if (!part.empty())
            inner += (inner.empty() ? "" : ",") + part;
    }
    return inner.empty() ? out : out + "{" + inner + "}";
}

} // namespace

QV_TIME PackedTime(long hour, long minute, long second)
{
    QV_TIME time;
    // Hour, minute and second fill the top three bytes and the low byte stays zero. Each value
    // passes through BYTE, keeping its low 8 bits, so -2 becomes 254 and 8:15:30 packs to
    // 0x080F1E00.
    time.dwTime = ((DWORD)(BYTE)hour << 24) | ((DWORD)(BYTE)minute << 16) | ((DWORD)(BYTE)second << 8);
    return time;
}

std::string XmlTree(IXMLDOMNode* node)
{
    return Tree(node, std::map<std::string, std::string>());
}

std::string XmlTreeOf(const wchar_t* text)
{
    IXMLDOMDocument2Ptr doc;
    // A test comparing trees then fails with a readable value when the DOM object can't be created
    // or the text does not parse.
    if (FAILED(doc.CreateInstance(CLSID_DOMDocument30)))
        return "<no MSXML>";
    VARIANT_BOOL ok = VARIANT_FALSE;
    doc->loadXML(_bstr_t(text), &ok);
    IXMLDOMElementPtr root;
    if (ok)
        doc->get_documentElement(&root);
    return root ? XmlTree(root) : "<does not parse>";
}

void ExportTest::SetUp()
{
    GridTestHost::SetUp();
    ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL)));
    // The lock is taken before registering and is released only in TearDown, after unregistering.
    lock.reset(new StandinLock("QvExcelStandinRegistry"));
    ASSERT_TRUE(lock->Held());
    ASSERT_EQ(S_OK, CallStandinEntry("ExcelStandin.dll", "DllRegisterServer"));
    // The variables are set after registration and name files in the test's own directory.
    SetEnvironmentVariableA("EXCEL_STANDIN_LOG", dir.File("calls.log").c_str());
    SetEnvironmentVariableA("EXCEL_STANDIN_WORKBOOK", dir.File("mappe.xml").c_str());
}

void ExportTest::TearDown()
{
    // All three variables are cleared, including EXCEL_STANDIN_REFUSE, which SetUp never sets, so
    // a test that sets it leaves nothing for the next one.
    SetEnvironmentVariableA("EXCEL_STANDIN_LOG", NULL);
    SetEnvironmentVariableA("EXCEL_STANDIN_WORKBOOK", NULL);
    ::SetEnvironmentVariableA("EXCEL_STANDIN_REFUSE", NULL);
    EXPECT_EQ(S_OK, CallStandinEntry("ExcelStandin.dll", "DllUnregisterServer"));
    lock.reset();
    CoUninitialize();
    GridTestHost::TearDown();
}

void ExportTest::FillSample(CQorSheet& sheet)
{
    CreateGrid(sheet, 400, 200);
    sheet.vSetMaxColRow(3, 2);
    sheet.vShowCol(0, 0);
    sheet.vSetStringFormat(1, -2, 40, SS_ALIGN_LEFT);
    sheet.vSetLongFormat(2, -2, SS_ALIGN_RIGHT);
    QGS_CELLFORMAT account;
    // The long format is read back from row 1 and only its type is switched, so the account column
    // keeps that format's other settings.
    sheet.vGetFormat(2, 1, &account);
    account.iType = SS_TYPE_KTONR;
    sheet.vSetFormat(2, -2, &account);
    sheet.vSetDoubleFormat(3, -2, 2, SS_ALIGN_RIGHT);
    const char* titles[] = {"Name", "Konto", "Betrag"};
    for (long col = 1; col <= 3; ++col) {
        sheet.vSetStringData(col, 0, titles[col - 1]);
        sheet.vSetColWidthInPixels(col, col == 1 ? 100 : 50);
    }
    sheet.vSetStringData(1, 1, "Meier");
    sheet.vSetKtoNrData(2, 1, 4711);
    sheet.vSetDoubleData(3, 1, 1234.5);
    sheet.vSetStringData(1, 2, "Huber");
    sheet.vSetKtoNrData(2, 2, -1);
    sheet.vSetDoubleData(3, 2, -7.25);
}

std::vector<std::string> ExportTest::CallLog() const
{
    // A missing log makes the first getline fail, giving an empty vector.
    std::ifstream file(dir.File("calls.log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// A null pointer is returned when the workbook file is missing or does not parse.
IXMLDOMDocument2Ptr ExportTest::Workbook() const
{
    IXMLDOMDocument2Ptr doc;
    doc.CreateInstance(CLSID_DOMDocument30);
    VARIANT_BOOL ok = VARIANT_FALSE;
    LoadXmlFile(doc, dir.File("mappe.xml").c_str(), &ok);
    if (!ok)
        return IXMLDOMDocument2Ptr();
    doc->setProperty(_bstr_t(L"SelectionLanguage"), _variant_t(L"XPath"));
    // These properties let XPath queries use the ss and x prefixes bound here.
    doc->setProperty(_bstr_t(L"SelectionNamespaces"),
                     _variant_t(L"xmlns:ss='urn:schemas-microsoft-com:office:spreadsheet' "
                                L"xmlns:x='urn:schemas-microsoft-com:office:excel'"));
    return doc;
}

std::vector<std::string> ExportTest::WorkbookCells() const
{
    std::vector<std::string> cells;
    IXMLDOMDocument2Ptr doc = Workbook();
    if (!doc)
        return cells;
    IXMLDOMNodeListPtr data;
    // Worksheet[1] is XPath's first worksheet, and each Data node yields "row index,cell
    // index=type:text".
    doc->selectNodes(_bstr_t(L"/ss:Workbook/ss:Worksheet[1]/ss:Table/ss:Row/ss:Cell/ss:Data"), &data);
    long count = 0;
    data->get_length(&count);
    for (long i = 0; i < count; ++i) {
        IXMLDOMNodePtr node, cell, row;
        data->get_item(i, &node);
        node->get_parentNode(&cell);
        cell->get_parentNode(&row);
        // getAttribute gives a non-BSTR variant for a missing attribute, so that part is empty.
        // For example, a Row without ss:Index, a Cell with ss:Index 2 and Number data 4711 give
        // ",2=Number:4711".
        auto attribute = [](IXMLDOMNode* element, const wchar_t* name) {
            IXMLDOMElementPtr e = element;
            _variant_t value;
            e->getAttribute(_bstr_t(name), &value);
            return value.vt == VT_BSTR ? Ansi(value.bstrVal) : std::string();
        };
        BSTR text = NULL;
        node->get_text(&text);
        cells.push_back(attribute(row, L"ss:Index") + "," + attribute(cell, L"ss:Index") + "=" +
                        attribute(node, L"ss:Type") + ":" + Ansi(text));
        SysFreeString(text);
    }
    return cells;
}

std::string ExportTest::WorkbookText(const char* xpath) const
{
    IXMLDOMDocument2Ptr doc = Workbook();
    IXMLDOMNodePtr node;
    if (!doc || FAILED(doc->selectSingleNode(_bstr_t(xpath), &node)) || !node)
        return "<none>";
    BSTR text = NULL;
    node->get_text(&text);
    std::string value = Ansi(text);
    SysFreeString(text);
    return value;
}
