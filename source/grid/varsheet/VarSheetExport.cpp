// CVarSheet: one record as a row of the workbook (after InitExcel) or as a Row of the XML
// document (after InitXML): the columns the grid shows, in their order, as the titles and the
// field list have them (a column the user closed to no width or the host hid is left out; the
// row-header column, where it is shown, gets an empty value).
#include "grid/varsheet/VarSheet.h"
#include "grid/export/ExcelDriver.h"
#include "grid/export/ExportDates.h"
#include "grid/export/ExportXml.h"
#include "grid/export/VariantArray.h"

namespace {

_variant_t Text(const char* text, const wchar_t*& xmlType)
{
    xmlType = L"string";
    return _variant_t(text);
}

// A text the sheet shows; the workbook keeps it as that text.
_variant_t ShownText(const char* text, bool excel, const wchar_t*& xmlType)
{
    xmlType = L"string";
    return excel ? _variant_t(Excel::TextValue(text)) : _variant_t(text);
}

} // namespace

_variant_t CVarSheet::ExportValue(const VARSHEET_COLDEF& def, const char* buffer, bool excel,
                                  const wchar_t*& xmlType)
{
    bool zeroEmpty = (def.lFlags & VS_FLAG_ZERO_EMPTY) != 0;
    switch (def.lType) {
    case VS_TYPE_LONG:
    case VS_TYPE_KTONR: {
        long value = *reinterpret_cast<const long*>(buffer);
        if (def.lType == VS_TYPE_KTONR && value == -1)
            return Text("<div>", xmlType);
        if ((zeroEmpty && value == 0) || (def.lType == VS_TYPE_LONG && value == VS_NO_LONG))
            return Text("", xmlType);
        xmlType = L"i4";
        return _variant_t(value);
    }
    case VS_TYPE_NUMBER:
    case VS_TYPE_AMOUNT: {
        double value = *reinterpret_cast<const double*>(buffer);
        if ((zeroEmpty && value == 0.0) || value == VS_NO_DOUBLE)
            return Text("", xmlType);
        xmlType = L"r8";
        return _variant_t(value);
    }
    case VS_TYPE_DATE: {
        QV_DATE date = *reinterpret_cast<const QV_DATE*>(buffer);
        DATE value = 0;
        if (date == 0)
            return Text("", xmlType);
        if (!ExportDates::OleDate(date, value))   // partly known: the year and month known, as shown
            return ShownText(SheetText::FromDate(date, (short)def.lParam, m_sep), excel, xmlType);
        xmlType = L"datetime";
        return _variant_t(value, VT_DATE);
    }
    case VS_TYPE_BITMAP: return Text(*reinterpret_cast<const HBITMAP*>(buffer) ? "[X]" : "", xmlType);
    case VS_TYPE_CHECK: return Text(*reinterpret_cast<const short*>(buffer) ? "X" : "", xmlType);
    default: break;
    }
    return ShownText(buffer, excel, xmlType);
}

short CVarSheet::FillExcelRow(long n, void* data, long size)
{
    if (m_excelSheet.m_lpDispatch == NULL)
        return 1;
    std::vector<long> cols = ExportCols();
    if (cols.empty())
        return 0;
    try {
        CVariantArray values((long)cols.size());
        for (size_t p = 0; p < cols.size(); ++p) {
            const wchar_t* type = NULL;
            _variant_t value;
            if (bExportValue(cols[p], data, size, true, value, type))
                values.Put((long)p, 0, value);
        }
        CString cell;
        cell.Format("A%ld", n + m_lHeaderRow);
        Excel::Range start(m_excelSheet.GetRange(cell));
        Excel::Range target(start.GetResize(1, (long)cols.size()));
        target.SetValue(values.Value());
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
        return 1;
    }
    return 0;
}

short CVarSheet::FillXMLRow(long, void* data, long size)
{
    if (!m_xmlDoc || !m_xmlRoot)
        return 1;
    try {
        IXMLDOMNodePtr found;
        m_xmlRoot->selectSingleNode(_bstr_t(L"Rows"), &found);
        IXMLDOMElementPtr rows = found;
        if (!rows)
            rows = ExportXml::AppendElement(m_xmlDoc, m_xmlRoot, "Rows", NULL);
        IXMLDOMElementPtr line = ExportXml::AppendElement(m_xmlDoc, rows, "Row", NULL);
        for (long col : ExportCols()) {
            const wchar_t* type = L"string";
            _variant_t value(L"");
            bExportValue(col, data, size, false, value, type);
            ExportXml::AppendValue(m_xmlDoc, line, ExportXml::ColName(col), type, value);
        }
    } catch (const _com_error& error) {
        AfxMessageBox(error.ErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
        return 1;
    }
    return 0;
}

// The record's value for grid column col (1 onwards: its visible definition); false where
// there is none (the row-header column, a definition the table lacks, GetVar declining).
bool CVarSheet::bExportValue(long col, void* data, long size, bool excel, _variant_t& value, const wchar_t*& xmlType)
{
    if (col < 1 || col > (long)m_ColList.GetSize())
        return false;
    long k = m_ColList[col - 1];
    const VARSHEET_COLDEF* def = pDef(k);
    char buffer[kVarBufferSize];
    memset(buffer, 0, sizeof buffer);
    if (def == NULL || GetVar(data, size, buffer, k) != 0)
        return false;
    buffer[kVarBufferSize - 1] = 0;
    value = ExportValue(*def, buffer, excel, xmlType);
    return true;
}
