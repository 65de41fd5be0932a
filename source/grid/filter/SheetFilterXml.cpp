// CQorSheet: the search mirror. One pass over the grid writes the mirror's XML text and the
// typed table the search reads; the text then goes to the DOM document in one piece.
#include "grid/sheet/QorSheet.h"
#include <cmath>
#include "grid/filter/FilterState.h"
#include "grid/filter/FilterXmlText.h"

namespace {

const char kMirrorFailed[] = "Die Suchdaten der Tabelle konnten nicht aufgebaut werden (Fehler 0x%08lX).";

CString FieldName(long col)
{
    CString name;
    name.Format("Col%ld", col);
    return name;
}

}

CFilterState& CQorSheet::FilterState()
{
    if (m_pFilter == NULL)
        m_pFilter = new CFilterState;
    return *m_pFilter;
}

void CQorSheet::vDestroyFilter()
{
    delete m_pFilter;
    m_pFilter = NULL;
}

const CFilterTable* CQorSheet::pGetFilterTable() const
{
    return m_pFilter ? &m_pFilter->table : NULL;
}

IXMLDOMDocument2* CQorSheet::pGetFilterXmlDoc() const
{
    return m_pFilter ? m_pFilter->doc.GetInterfacePtr() : NULL;
}

int CQorSheet::iMirrorType(long col)
{
    long formatRow = lFrozenRows() + 1;
    if (formatRow > m_lMaxRow)
        return SS_TYPE_STRING;
    int type = m_cells.Attr(col, formatRow).format.iType;
    return type >= SS_TYPE_STRING && type <= SS_TYPE_TIME ? type : SS_TYPE_STRING;
}

void CQorSheet::CreateFilterXml(const char* title)
{
    CFilterState& state = FilterState();
    try {
        if (InitFilterXML(title) != 0 || (!m_bPaging && SetFilterXMLRows() != 0))
            return;
        vLoadFilterXml();
    } catch (const _com_error& e) {
        CString message;
        message.Format(kMirrorFailed, (unsigned long)e.Error());
        AfxMessageBox(message, MB_OK | MB_ICONSTOP);
        return;
    }
    state.DeleteCells();
    state.fieldNames.RemoveAll();
    state.titles.RemoveAll();
    state.types.RemoveAll();
    IXMLDOMNodeListPtr fields;
    ComCheck(state.doc->selectNodes(_bstr_t(L"/Data/Fields/Field"), &fields));
    long count = 0;
    ComCheck(fields->get_length(&count));
    for (long i = 0; i < count; ++i) {
        IXMLDOMNodePtr node;
        ComCheck(fields->get_item(i, &node));
        IXMLDOMElementPtr field = node;
        _variant_t name, fieldTitle, format;
        ComCheck(field->getAttribute(_bstr_t(L"Name"), &name));
        ComCheck(field->getAttribute(_bstr_t(L"Title"), &fieldTitle));
        ComCheck(field->getAttribute(_bstr_t(L"QGS_FORMAT"), &format));
        state.fieldNames.Add(CString((const char*)_bstr_t(name)));
        if (i < count - 2) {
            state.titles.Add(CString((const char*)_bstr_t(fieldTitle)));
            state.types.Add(atoi((const char*)_bstr_t(format)));
        }
    }
}

// The document and the mirror's columns; 1 when no document can be made.
short CQorSheet::InitFilterXML(const char* title)
{
    CFilterState& state = FilterState();
    state.doc = nullptr;
    state.root = nullptr;
    if (FAILED(state.doc.CreateInstance(CLSID_DOMDocument30, NULL, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER)))
        return 1;
    state.xml = CFilterXmlText();
    state.xml.Open("Data");
    if (title != NULL)
        state.xml.Attribute("Title", title);
    state.xml.Attribute("xml:space", "preserve");
    state.xml.Attribute("xmlns:dt", "urn:schemas-microsoft-com:datatypes");
    state.xml.CloseStart();
    return SetFilterXMLCols();
}

short CQorSheet::SetFilterXMLCols()
{
    CFilterState& state = FilterState();
    std::vector<FilterField> fields;
    std::vector<long> kept;
    for (long col = 0; col <= m_lMaxCol; ++col)
        if (bIsColShown(col) && iGetColWidthInPixels(col) >= 1) {
            CString title;
            bGetCellText(col, 0, title);
            fields.push_back({FieldName(col), title, iMirrorType(col), col});
        } else {
            kept.push_back(col);
        }
    state.table.Reset(fields, kept);
    long last = fields.empty() ? -1 : fields.back().col;
    state.xml.Open("Fields");
    state.xml.CloseStart();
    for (const FilterField& field : fields) {
        CString type;
        type.Format("%d", field.type);
        vMirrorField(field.name, field.title, type);
    }
    vMirrorField(FieldName(last + 1), "Index", "10");
    vMirrorField(FieldName(last + 2), "TextColor", "10");
    state.xml.Close("Fields");
    return 0;
}

void CQorSheet::vMirrorField(const CString& name, const CString& title, const CString& type)
{
    CFilterXmlText& xml = FilterState().xml;
    xml.Open("Field");
    xml.Attribute("Name", name);
    xml.Attribute("Title", title);
    xml.Attribute("QGS_FORMAT", type);
    xml.CloseStart();
    xml.Close("Field");
}

short CQorSheet::SetFilterXMLRows()
{
    CFilterState& state = FilterState();
    const std::vector<FilterField>& fields = state.table.Fields();
    long firstRow = lFrozenRows() + 1;
    if (fields.empty() || fields.back().col < 1 || firstRow > m_lMaxRow)
        return 0;
    CString indexName = FieldName(fields.back().col + 1), colorName = FieldName(fields.back().col + 2);
    COLORREF back, text, lastBack;
    vGetColor(1, 1, &back, &text);
    state.zebra[0] = state.zebra[1] = lastBack = back;
    int changes = 0;
    state.xml.Open("Rows");
    state.xml.CloseStart();
    for (long row = firstRow; row <= m_lMaxRow; ++row) {
        if (!bIsRowShown(row) || iGetRowHeightInPixels(row) < 1)
            continue;
        vGetColor(1, row, &back, &text);
        if (back != lastBack && changes < 2) {
            state.zebra[1] = lastBack;
            state.zebra[0] = back;
            ++changes;
        }
        lastBack = back;
        long index = lGetRowUserData(row);
        const QGS_COLROWDATA& record = m_rowData[row];
        long tableRow = state.table.AddRow(index, text, {record.lTenths, record.lPixels, record.lAutoHeight});
        vKeepCells(tableRow, row);
        state.xml.Open("Row");
        state.xml.CloseStart();
        for (size_t f = 0; f < fields.size(); ++f)
            vMirrorCell(tableRow, f, row);
        CString value;
        value.Format("%ld", index);
        state.xml.Element(indexName, "i4", value);
        value.Format("%lu", (unsigned long)text);
        state.xml.Element(colorName, "ui4", value);
        state.xml.Close("Row");
    }
    state.xml.Close("Rows");
    return 0;
}

// The row's cells of the columns the mirror leaves out, whole.
void CQorSheet::vKeepCells(long tableRow, long row)
{
    CFilterTable& table = FilterState().table;
    const std::vector<long>& cols = table.KeptCols();
    for (size_t i = 0; i < cols.size(); ++i) {
        FilterKeptCell& kept = table.Kept(tableRow, i);
        kept.cell = Cell(cols[i], row);
        if (kept.cell.format.iType == SS_TYPE_STRING)
            kept.text = m_pool.Read(kept.cell.value.lValue, kept.cell.format.iFormat);
    }
}

// One cell by its column's type: the element in the text and the value in the table.
void CQorSheet::vMirrorCell(long tableRow, size_t field, long row)
{
    CFilterState& state = FilterState();
    const FilterField& f = state.table.Fields()[field];
    CString text;
    double number = 0;
    const char* type = pszMirrorValue(f.col, row, f.type, text, number);
    state.xml.Element(f.name, type, text);
    state.table.SetNumber(tableRow, field, text, number);
    // Dates and times go back into the grid whole: a partly known date, a negative time.
    if ((f.type == SS_TYPE_CDATE || f.type == SS_TYPE_TIME) && !m_cells.IsMissing(f.col, row))
        state.table.Value(tableRow, field).cell = m_cells.Value(f.col, row).dwValue;
}

const char* CQorSheet::pszMirrorValue(long col, long row, int type, CString& text, double& number)
{
    if (m_cells.IsMissing(col, row))
        return type == SS_TYPE_LONG || type == SS_TYPE_KTONR ? "i4"
               : type == SS_TYPE_DOUBLE                      ? "r8"
               : type == SS_TYPE_DATETIME || type == SS_TYPE_CDATE ? "datetime"
                                                                   : "string";
    long lValue = 0;
    switch (type) {
    case SS_TYPE_STRING: {
        HBITMAP hBitmap = NULL;
        bGetCellText(col, row, text);
        if (text.IsEmpty() && bGetCellBitmap(col, row, hBitmap) && hBitmap)
            text = "X";
        return "string";
    }
    case SS_TYPE_LONG:
    case SS_TYPE_KTONR:
        bGetLongData(col, row, lValue);
        if (type == SS_TYPE_KTONR && lValue == -1) {
            text = "<div>";
            number = NAN;
            return "string";
        }
        text.Format("%ld", lValue);
        number = lValue;
        return "i4";
    case SS_TYPE_DOUBLE:
        bGetDoubleData(col, row, number);
        text.Format("%.2f", number);
        return "r8";
    case SS_TYPE_DATETIME: {
        CTime time;
        bGetDateTimeData(col, row, time);
        CDate date((short)time.GetDay(), (short)time.GetMonth(), (short)time.GetYear());
        text.Format("%04d-%02d-%02dT%02d:%02d:%02d", time.GetYear(), time.GetMonth(), time.GetDay(),
                    time.GetHour(), time.GetMinute(), time.GetSecond());
        number = date.DatumZuTagen() + (time.GetHour() * 3600 + time.GetMinute() * 60 + time.GetSecond()) / 86400.0;
        return "datetime";
    }
    case SS_TYPE_CDATE: {
        CDate date;
        bGetCDateData(col, row, date);
        text.Format("%04d-%02d-%02dT00:00:00", date.m_uiJahr, date.m_bMonat, date.m_bTag);
        number = date.DatumZuTagen();
        return "datetime";
    }
    case SS_TYPE_LIST:
        bGetListDataString(col, row, text);
        return "string";
    case SS_TYPE_CHECK: {
        short check = 0;
        bGetCheckData(col, row, check);
        text = check ? "X" : "";
        number = check;   // a refill gives back the cell's own state (also the third, "undef.")
        return "string";
    }
    case SS_TYPE_TIME: {
        QV_TIME time = {};
        bGetTimeData(col, row, &time);
        text = SheetText::FromTime(time.dwTime, SheetSeparators());   // "-02:30", "100:00" as shown, with a colon
        return "string";
    }
    default:
        return "string";
    }
}

// The text into the document, the declaration before the root element.
void CQorSheet::vLoadFilterXml()
{
    CFilterState& state = FilterState();
    state.xml.Close("Data");
    VARIANT_BOOL ok = VARIANT_FALSE;
    ComCheck(state.doc->put_async(VARIANT_FALSE));
    ComCheck(state.doc->loadXML(_bstr_t(state.xml.Wide().c_str()), &ok));
    if (ok != VARIANT_TRUE)
        _com_issue_error(E_FAIL);
    state.xml = CFilterXmlText();
    IXMLDOMElementPtr root;
    ComCheck(state.doc->get_documentElement(&root));
    IXMLDOMProcessingInstructionPtr pi;
    ComCheck(state.doc->createProcessingInstruction(_bstr_t(L"xml"), _bstr_t(L"version='1.0' encoding=\"iso-8859-1\""),
                                                 &pi));
    IXMLDOMNodePtr inserted;
    ComCheck(state.doc->insertBefore(pi, _variant_t((IUnknown*)root.GetInterfacePtr()), &inserted));
    state.root = root;
}
