#include "grid/export/ListCtrlExport.h"
#include "grid/export/ExcelDriver.h"
#include "grid/export/ExportXml.h"
#include "grid/export/VariantArray.h"
#include "grid/sheet/QorSheet.h"
#include <vector>

namespace {

struct ListColumn {
    CString title;   // at most 99 characters
    int width;
    bool right;
};

// The list's columns, asked one after the other until the list refuses.
std::vector<ListColumn> Columns(CListCtrl* list)
{
    std::vector<ListColumn> columns;
    for (int index = 0;; ++index) {
        char text[100] = "";
        LVCOLUMN column = {};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
        column.pszText = text;
        column.cchTextMax = sizeof(text);
        if (!list->GetColumn(index, &column))
            break;
        columns.push_back({text, column.cx, (column.fmt & LVCFMT_RIGHT) != 0});
    }
    return columns;
}

// The pixel width of "0" in the list's device context.
long ZeroWidth(CListCtrl* list)
{
    CClientDC dc(list);
    HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), (HGDIOBJ)list->SendMessage(WM_GETFONT));
    SIZE zero = {0, 0};
    ::GetTextExtentPoint32A(dc.GetSafeHdc(), "0", 1, &zero);
    ::SelectObject(dc.GetSafeHdc(), old);
    return zero.cx > 0 ? zero.cx : 1;
}

void FillWorkbook(Excel::Worksheet& sheet, CListCtrl* list, const char* title)
{
    if (title != NULL && *title) {
        Excel::Range cell(sheet.GetRange("A1"));
        cell.SetBold();
        cell.SetFontSize(12);
        cell.SetHorizontalAlignment(Excel::xlLeft);
        cell.SetValue(Excel::TextValue(title));
    }
    std::vector<ListColumn> columns = Columns(list);
    long count = (long)columns.size(), items = list->GetItemCount();
    if (count > 0) {
        CVariantArray titles(count);
        long w = ZeroWidth(list);
        for (long n = 0; n < count; ++n) {
            titles.Put(n, 0, Excel::TextValue(columns[n].title));
            Excel::Range first(sheet.GetRange(CQorSheet::ExcelCol(n) + "1"));
            Excel::Range column(first.GetEntireColumn());
            column.SetColumnWidth((double)((columns[n].width + w / 2) / w));
            column.SetHorizontalAlignment(columns[n].right ? Excel::xlRight : Excel::xlLeft);
        }
        Excel::Range start(sheet.GetRange("A2"));
        Excel::Range header(start.GetResize(1, count));
        header.SetValue(titles.Value());
        header.SetBold();
        header.SetInterior(15, Excel::xlSolid);
        header.SetHorizontalAlignment(Excel::xlCenter);
    }
    if (count > 0 && items > 0) {
        CVariantArray block(items, count);
        for (long item = 0; item < items; ++item)
            for (long n = 0; n < count; ++n)
                block.Put(item, n, Excel::TextValue(list->GetItemText(item, n)));
        Excel::Range start(sheet.GetRange("A3"));
        Excel::Range data(start.GetResize(items, count));
        data.SetValue(block.Value());
    }
}

// Title row 1 and header row 2 stay in view; the page repeats both.
void FinishWorkbook(Excel::Application& excel, Excel::Worksheet& sheet)
{
    Excel::Range first(sheet.GetRange("A3"));
    first.Select();
    excel.FreezePanes();
    Excel::CObject page(sheet.GetPageSetup());
    page.Put(L"PrintTitleRows", COleVariant("$1:$2"));
    Excel::Range title(sheet.GetRange("A1"));
    title.SetHorizontalAlignment(Excel::xlLeft);
}

void AppendRows(const IXMLDOMDocument2Ptr& doc, const IXMLDOMElementPtr& root, CListCtrl* list, long count)
{
    IXMLDOMElementPtr rows = ExportXml::AppendElement(doc, root, "Rows", NULL);
    for (int item = 0; item < list->GetItemCount(); ++item) {
        IXMLDOMElementPtr row = ExportXml::AppendElement(doc, rows, "Row", NULL);
        for (long n = 0; n < count; ++n)
            ExportXml::AppendValue(doc, row, ExportXml::ColName(n), L"string",
                                   _variant_t((const char*)list->GetItemText(item, n)));
    }
}

} // namespace

short ListCtrlToExcel(CListCtrl* list, const char* title)
{
    if (list == NULL)
        return -1;
    Excel::Application excel;
    if (!excel.CreateDispatch("Excel.Application")) {
        AfxMessageBox("Cannot start Excel.", MB_OK);
        return -1;
    }
    short result = 0;
    try {
        Excel::Worksheet sheet(excel.AddWorkbookSheet());
        FillWorkbook(sheet, list, title);
        FinishWorkbook(excel, sheet);
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
        result = -1;
    }
    try {
        excel.HandToUser();
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
    }
    return result;
}

short ListCtrlToXML(CListCtrl* list, const char* title, const char* fontName, long fontSize, IUnknown** document)
{
    if (list == NULL || document == NULL)
        return -1;
    *document = NULL;
    IXMLDOMDocument2Ptr doc = ExportXml::NewDocument();
    if (doc == NULL)
        return -1;
    try {
        IXMLDOMElementPtr root, description;
        if (FAILED(doc->createElement(_bstr_t(L"Data"), &root)) || root == NULL)
            return -1;
        ExportXml::AppendHead(doc, root, title, CString(), description);
        ExportXml::AppendFont(doc, description, fontName ? fontName : "", fontSize, false);
        std::vector<ListColumn> columns = Columns(list);
        double total = 0;
        for (const ListColumn& column : columns)
            total += column.width;
        IXMLDOMElementPtr fields = ExportXml::AppendElement(doc, root, "Fields", NULL);
        for (size_t n = 0; n < columns.size(); ++n)
            ExportXml::AppendField(doc, fields, (long)n, columns[n].title, L"string",
                                   ExportXml::PercentText(columns[n].width, total), columns[n].right ? "Right" : "Left");
        AppendRows(doc, root, list, (long)columns.size());
        return SUCCEEDED(doc->QueryInterface(IID_IUnknown, (void**)document)) ? 0 : -1;
    } catch (const _com_error& error) {
        AfxMessageBox(error.ErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
}
