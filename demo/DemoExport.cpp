// The grid's exports: a small list of payments exported into an XML document (saved next to
// the build as "tabelle-export.xml") and through the Excel stand-in, which writes the workbook
// it was left with to "tabelle-excel.xml" (SpreadsheetML, opens in a spreadsheet program).
#include "DemoApp.h"
#include "grid/sheet/QorSheet.h"
#include <cstdio>
#include <string>

namespace {

// The name is resolved from the parent of the current directory. For example, "tabelle-export.xml"
// is placed one level above the working directory.
std::string OutputPath(const char* name)
{
    char path[MAX_PATH];
    ::GetFullPathNameA((std::string("..\\") + name).c_str(), MAX_PATH, path, NULL);
    return path;
}

// Columns 0 to 3 and rows 0 to 4: row 0 holds the titles and rows 1 to 4 the payments.
void FillPayments(CQorSheet& sheet)
{
    const char* titles[] = {"Nr", "Empf\xe4nger", "Betrag", "Datum"};
    sheet.vSetMaxColRow(3, 4);
    for (long col = 0; col <= 3; ++col)
        sheet.vSetStringData(col, 0, titles[col]);
    sheet.vSetStringFormat(1, -2, 40, SS_ALIGN_LEFT);
    sheet.vSetDoubleFormat(2, -2, 2, SS_ALIGN_RIGHT);
    sheet.vSetCDateFormat(3, -2, 4, SS_ALIGN_CENTER);
    sheet.vSetColWidthInTenthChars(1, 250);
    const char* names[] = {"Stadtwerke Bonn", "M\xfcller & S\xf6hne", "Finanzamt K\xf6ln", "Hausverwaltung Adler"};
    const double amounts[] = {123.45, 2890.00, 1520.17, 950.00};
    for (long row = 1; row <= 4; ++row) {
        char number[8];
        snprintf(number, sizeof number, "%ld", row);
        sheet.vSetStringData(0, row, number);
        sheet.vSetStringData(1, row, names[row - 1]);
        sheet.vSetDoubleData(2, row, amounts[row - 1]);
        // Day is row × 3 in April 2026, giving the 3rd, 6th, 9th and 12th.
        sheet.vSetCDateData(3, row, CDate((short)(row * 3), 4, 2026));
    }
}

// The document's text in ISO-8859-1, as its declaration says.
bool SaveLatin1(IXMLDOMDocument* doc, const std::string& path)
{
    BSTR xml = NULL;
    if (FAILED(doc->get_xml(&xml)) || xml == NULL)
        return false;
    // Code page 28591 is ISO-8859-1. With length -1 the count includes the terminating null, so
    // the string gets one byte fewer and the null is not written to the file.
    int size = ::WideCharToMultiByte(28591, 0, xml, -1, NULL, 0, NULL, NULL);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    ::WideCharToMultiByte(28591, 0, xml, -1, &bytes[0], size, NULL, NULL);
    ::SysFreeString(xml);
    // Binary mode leaves the line endings exactly as the document has them.
    FILE* file = fopen(path.c_str(), "wb");
    if (file == NULL)
        return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // A failed close also counts as a failure, since buffered bytes may not have been written.
    return fclose(file) == 0 && ok;
}

} // namespace

bool DemoExport()
{
    printf("\nTabelle exportieren:\n");
    // An invisible popup window serves only as the parent the sheet needs.
    HWND window = ::CreateWindowExA(0, "STATIC", "Export", WS_POPUP, 0, 0, 500, 300, NULL, NULL,
                                    ::GetModuleHandleA(NULL), NULL);
    bool ok = false;
    {
        // The inner scope ends the sheet's lifetime before its parent window is destroyed.
        CQorSheet sheet;
        sheet.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 200), CWnd::FromHandle(window), 100);
        FillPayments(sheet);

        std::string xmlPath = OutputPath("tabelle-export.xml");
        IXMLDOMDocument* doc = NULL;
        // The XML document is fetched only if the export returned 0. It is released below whether
        // saving worked or not.
        bool xmlOk = sheet.ExportToXML("Zahlungen April") == 0 && (doc = sheet.GetXMLDoc()) != NULL &&
                     SaveLatin1(doc, xmlPath);
        if (doc)
            doc->Release();
        printf("  XML-Export: %s (%s)\n", xmlOk ? "gelungen" : "FEHLER", xmlPath.c_str());

        // The old workbook is deleted first, so the existence check later proves this run wrote
        // it.
        std::string workbook = OutputPath("tabelle-excel.xml");
        ::DeleteFileA(workbook.c_str());
        ::SetEnvironmentVariableA("EXCEL_STANDIN_WORKBOOK", workbook.c_str());
        bool excelOk = SUCCEEDED(DemoRegisterStandin("ExcelStandin.dll")) &&
                       sheet.ExportToExcel("Zahlungen April") == 0 &&
                       ::GetFileAttributesA(workbook.c_str()) != INVALID_FILE_ATTRIBUTES;
        ::SetEnvironmentVariableA("EXCEL_STANDIN_WORKBOOK", NULL);
        printf("  Excel-Export (Platzhalter-Excel): %s (%s)\n", excelOk ? "gelungen" : "FEHLER", workbook.c_str());
        ok = xmlOk && excelOk;
    }
    ::DestroyWindow(window);
    return ok;
}
