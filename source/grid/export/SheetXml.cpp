// CQorSheet: export of the visible content into an MSXML 3.0 document that the host fetches
// with GetXMLDoc.
#include "grid/sheet/QorSheet.h"
#include "grid/export/ExportXml.h"

namespace {

// A COM failure of the document: reported to the user like an OLE exception.
void Report(const _com_error& error)
{
    AfxMessageBox(error.ErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
}

const char* XmlAlign(short align)
{
    switch (align & 0x0F) {
    case SS_ALIGN_CENTER: return "Center";
    case SS_ALIGN_RIGHT: return "Right";
    default: return "Left";
    }
}

} // namespace

short CQorSheet::ExportToXML(const char* title)
{
    if (m_bPaging)
        return 1;
    short result = InitXML(title);
    return result == 0 ? SetXMLRows() : result;
}

short CQorSheet::InitXML(const char* title)
{
    m_xmlDescription = nullptr;
    m_xmlRoot = nullptr;
    m_xmlDoc = ExportXml::NewDocument();
    if (!m_xmlDoc)
        return 1;
    try {
        if (FAILED(m_xmlDoc->createElement(_bstr_t(L"Data"), &m_xmlRoot)) || !m_xmlRoot) {
            m_xmlDoc = nullptr;
            return 1;
        }
        ExportXml::AppendHead(m_xmlDoc, m_xmlRoot, title, m_strXMLStyleSheet, m_xmlDescription);
        ExportXml::AppendFont(m_xmlDoc, m_xmlDescription, m_strXMLFont, m_lXMLFontSize, m_bZebra != 0);
        if (m_bZebra) {
            const char* names[] = {"ColorBkGnd1", "ColorText1", "ColorBkGnd2", "ColorText2"};
            for (int i = 0; i < 4; ++i)
                ExportXml::AppendValue(m_xmlDoc, m_xmlDescription, names[i], L"i4", _variant_t((long)m_crZebra[i]));
        }
    } catch (const _com_error& error) {
        Report(error);
        return 1;
    }
    return SetXMLCols();
}

short CQorSheet::SetXMLCols()
{
    if (!m_xmlDoc || !m_xmlRoot)
        return 1;
    try {
        IXMLDOMElementPtr fields = ExportXml::AppendElement(m_xmlDoc, m_xmlRoot, "Fields", NULL);
        double total = 0;
        for (long col = 0; col <= m_lMaxCol; ++col)
            total += iGetColWidthInPixels(col);
        for (long col : ExportCols()) {
            QGS_CELLFORMAT format;
            bool hasData = bColumnFormat(col, format);
            wchar_t* type = NULL;
            QorSheetToXMLType(format.iType, type);
            CString title;
            bGetCellText(col, 0, title);
            ExportXml::AppendField(m_xmlDoc, fields, col, title, type,
                                   ExportXml::PercentText(iGetColWidthInPixels(col), total),
                                   hasData ? XmlAlign(format.iAlign) : "Center");
        }
    } catch (const _com_error& error) {
        Report(error);
        return 1;
    }
    return 0;
}

// The value of a cell read by its column's type, and the element's type ("<div>" of an
// account number makes it a string). A cell of another type than its column, or a missing
// one, gives an empty element.
_variant_t CQorSheet::XmlValue(long col, long row, short type, const wchar_t*& elementType)
{
    QGS_CELLFORMAT format;
    vGetFormat(col, row, &format);
    wchar_t* mapped = NULL;
    QorSheetToXMLType(type, mapped);
    elementType = mapped;
    if (format.iType != type)
        return _variant_t();
    switch (type) {
    case SS_TYPE_STRING: {
        CString text;
        HBITMAP bitmap = NULL;
        if (!bGetStringData(col, row, text))
            break;
        if (text.IsEmpty() && bGetCellBitmap(col, row, bitmap))
            text = "X";
        return _variant_t((const char*)text);
    }
    case SS_TYPE_LONG:
    case SS_TYPE_KTONR: {
        long value = 0;
        if (!bGetLongData(col, row, value))
            break;
        if (type == SS_TYPE_KTONR && value == -1) {
            elementType = L"string";
            return _variant_t("<div>");
        }
        return _variant_t(value);
    }
    case SS_TYPE_DATETIME:
    case SS_TYPE_CDATE:
    case SS_TYPE_DOUBLE: {
        // The same values the workbook gets: doubles and dates at their local time. A partly
        // known date, which no date element holds, as the grid shows it (the year and month known).
        _variant_t value = ExcelValue(col, row);
        CString text;
        if (value.vt != VT_BSTR)
            return value;
        if (type != SS_TYPE_CDATE || !bGetCellText(col, row, text))
            break;
        elementType = L"string";
        return _variant_t((const char*)text);
    }
    case SS_TYPE_LIST: {
        CString text;   // the label text (the workbook gets it with the text marker)
        if (!bGetCellText(col, row, text))
            text.Empty();
        return _variant_t((const char*)text);
    }
    case SS_TYPE_CHECK:
        return ExcelValue(col, row);  // "X" for a set check box
    case SS_TYPE_TIME: {
        QV_TIME time;
        if (!bGetTimeData(col, row, &time))
            break;
        // As the grid shows it ("-02:30", "100:00"), with the colon whatever the system's
        // time separator.
        return _variant_t((const char*)SheetText::FromTime(time.dwTime, SheetSeparators()));
    }
    default: break;
    }
    return _variant_t();
}

short CQorSheet::SetXMLRows()
{
    if (m_bPaging || !m_xmlDoc || !m_xmlRoot)
        return 1;
    if (m_lMaxCol < 1 || lFirstExportRow() == 0)
        return 0;
    try {
        std::vector<long> cols = ExportCols();
        std::vector<short> types;
        for (long col : cols) {
            QGS_CELLFORMAT format;
            bColumnFormat(col, format);
            types.push_back(format.iType);
        }
        IXMLDOMElementPtr rows = ExportXml::AppendElement(m_xmlDoc, m_xmlRoot, "Rows", NULL);
        for (long row : ExportRows()) {
            IXMLDOMElementPtr line = ExportXml::AppendElement(m_xmlDoc, rows, "Row", NULL);
            for (size_t i = 0; i < cols.size(); ++i) {
                const wchar_t* type = NULL;
                _variant_t value = XmlValue(cols[i], row, types[i], type);
                ExportXml::AppendValue(m_xmlDoc, line, ExportXml::ColName(cols[i]), type, value);
            }
        }
    } catch (const _com_error& error) {
        Report(error);
        return 1;
    }
    return 0;
}

IXMLDOMDocument* CQorSheet::GetXMLDoc()
{
    IXMLDOMDocument* doc = m_xmlDoc;
    if (doc != NULL)
        doc->AddRef();
    return doc;
}
