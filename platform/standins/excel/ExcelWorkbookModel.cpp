#include "ExcelWorkbookModel.h"
#include "StandinRecorder.h"
#include <algorithm>
#include <cstdio>
#include <tuple>

namespace {

std::string Utf8(const std::wstring& text)
{
    return ToCodePage(text, CP_UTF8);
}

// XML 1.0 carries no other control characters (not even as references) and neither U+FFFE
// nor U+FFFF: such characters are left out, as Excel leaves them out of its XML files.
bool XmlCharacter(wchar_t c)
{
    return (c >= 0x20 || c == L'\t' || c == L'\n' || c == L'\r') && c != 0xFFFE && c != 0xFFFF;
}

// Line breaks and tabs as references, so that a reader's line-end and attribute normalisation
// gives them back as they were (CR LF stays CR LF).
std::string Escaped(const std::wstring& text)
{
    std::wstring kept;
    for (wchar_t c : text)
        if (XmlCharacter(c))
            kept += c;
    std::string out;
    for (char c : Utf8(kept)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        case '\t': out += "&#9;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string XmlNumber(double value)
{
    char text[40];
    snprintf(text, sizeof(text), "%.15g", value);
    return text;
}

std::string DateText(double oleDate)
{
    SYSTEMTIME time = {};
    VariantTimeToSystemTime(oleDate, &time);
    char text[40];
    snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d.000", time.wYear, time.wMonth, time.wDay, time.wHour,
             time.wMinute, time.wSecond);
    return text;
}

// The colours of Excel's standard palette that exports use; other indices come out grey.
std::string PaletteColour(long index)
{
    static const struct { long index; const char* colour; } palette[] = {
        {1, "#000000"}, {2, "#FFFFFF"}, {3, "#FF0000"}, {4, "#00FF00"}, {5, "#0000FF"},
        {6, "#FFFF00"}, {15, "#C0C0C0"}, {36, "#FFFF99"}, {40, "#FFCC99"}};
    for (const auto& entry : palette)
        if (entry.index == index)
            return entry.colour;
    return "#808080";
}

const char* Horizontal(long alignment)
{
    switch (alignment) {
    case -4131: return "Left";
    case -4108: return "Center";
    case -4152: return "Right";
    default: return NULL;
    }
}

std::string StyleXml(const ExcelStyle& style, const std::string& id)
{
    std::string xml = "  <Style ss:ID=\"" + id + "\">\n";
    if (Horizontal(style.horizontal))
        xml += std::string("   <Alignment ss:Horizontal=\"") + Horizontal(style.horizontal) + "\"/>\n";
    if (style.bold || style.fontSize > 0) {
        xml += "   <Font";
        if (style.bold)
            xml += " ss:Bold=\"1\"";
        if (style.fontSize > 0)
            xml += " ss:Size=\"" + XmlNumber(style.fontSize) + "\"";
        xml += "/>\n";
    }
    if (style.colorIndex > 0)
        xml += "   <Interior ss:Color=\"" + PaletteColour(style.colorIndex) + "\"" +
               (style.pattern == 1 ? " ss:Pattern=\"Solid\"" : "") + "/>\n";
    if (style.hasNumberFormat)
        xml += "   <NumberFormat ss:Format=\"" + Escaped(style.numberFormat) + "\"/>\n";
    return xml + "  </Style>\n";
}

// Style ids by style: "s1", "s2", ... in the order of first use.
class StyleTable {
public:
    std::string Id(const ExcelStyle& style)
    {
        auto found = m_ids.find(style);
        if (found != m_ids.end())
            return found->second;
        std::string id = "s" + std::to_string(m_ids.size() + 1);
        m_ids[style] = id;
        m_xml += StyleXml(style, id);
        return id;
    }
    const std::string& Xml() const { return m_xml; }

private:
    std::map<ExcelStyle, std::string> m_ids;
    std::string m_xml;
};

// Excel's column width in characters as points (seven pixels a character, five pixels margin).
std::string WidthPoints(double characters)
{
    return XmlNumber((int)(characters * 7 + 5 + 0.5) * 0.75);
}

std::string CellXml(const ExcelCell& cell, long col, const std::string& styleId)
{
    std::string xml = "    <Cell ss:Index=\"" + std::to_string(col) + "\" ss:StyleID=\"" + styleId + "\"";
    if (cell.kind == ExcelCell::Formula)
        xml += " ss:Formula=\"" + Escaped(cell.text) + "\"";
    xml += ">";
    switch (cell.kind) {
    case ExcelCell::Number: xml += "<Data ss:Type=\"Number\">" + XmlNumber(cell.number) + "</Data>"; break;
    case ExcelCell::Text: xml += "<Data ss:Type=\"String\">" + Escaped(cell.text) + "</Data>"; break;
    case ExcelCell::Date: xml += "<Data ss:Type=\"DateTime\">" + DateText(cell.number) + "</Data>"; break;
    case ExcelCell::Boolean: xml += "<Data ss:Type=\"Boolean\">" + XmlNumber(cell.number) + "</Data>"; break;
    case ExcelCell::Empty:
    case ExcelCell::Formula: break;
    }
    return xml + "</Cell>\n";
}

// "$1:$2" as "R1:R2" for a named range.
std::string RowsReference(const std::wstring& rows)
{
    std::string text = Utf8(rows), out;
    for (char c : text)
        out += c == '$' ? std::string("R") : std::string(1, c);
    return out;
}

std::string OptionsXml(const ExcelWorksheetModel& sheet)
{
    const ExcelPageSetup& page = sheet.pageSetup;
    std::string xml = "  <WorksheetOptions xmlns=\"urn:schemas-microsoft-com:office:excel\">\n   <PageSetup>\n";
    xml += std::string("    <Layout x:Orientation=\"") + (page.orientation == 2 ? "Landscape" : "Portrait") + "\"/>\n";
    if (!page.leftHeader.empty())
        xml += "    <Header x:Data=\"" + Escaped(L"&L" + page.leftHeader) + "\"/>\n";
    if (!page.leftFooter.empty() || !page.rightFooter.empty())
        xml += "    <Footer x:Data=\"" + Escaped(L"&L" + page.leftFooter + L"&R" + page.rightFooter) + "\"/>\n";
    xml += "   </PageSetup>\n";
    if (page.fitToPage)
        xml += "   <FitToPage/>\n   <Print>\n    <FitWidth>" + std::to_string(page.fitWide) +
               "</FitWidth>\n    <FitHeight>" + std::to_string(page.fitTall) + "</FitHeight>\n   </Print>\n";
    if (sheet.freezeRow > 1 || sheet.freezeCol > 1) {
        xml += "   <FreezePanes/>\n   <FrozenNoSplit/>\n";
        if (sheet.freezeRow > 1)
            xml += "   <SplitHorizontal>" + std::to_string(sheet.freezeRow - 1) + "</SplitHorizontal>\n" +
                   "   <TopRowBottomPane>" + std::to_string(sheet.freezeRow - 1) + "</TopRowBottomPane>\n";
        if (sheet.freezeCol > 1)
            xml += "   <SplitVertical>" + std::to_string(sheet.freezeCol - 1) + "</SplitVertical>\n" +
                   "   <LeftColumnRightPane>" + std::to_string(sheet.freezeCol - 1) + "</LeftColumnRightPane>\n";
        xml += "   <ActivePane>2</ActivePane>\n";
    }
    return xml + "  </WorksheetOptions>\n";
}

std::string SheetXml(const ExcelWorksheetModel& sheet, StyleTable& styles)
{
    std::string xml = " <Worksheet ss:Name=\"" + Escaped(sheet.name) + "\">\n";
    if (!sheet.pageSetup.printTitleRows.empty())
        xml += "  <Names>\n   <NamedRange ss:Name=\"Print_Titles\" ss:RefersTo=\"=" + Escaped(sheet.name) + "!" +
               RowsReference(sheet.pageSetup.printTitleRows) + "\"/>\n  </Names>\n";
    xml += "  <Table>\n";
    for (const auto& entry : sheet.columns) {
        const ExcelColumn& column = entry.second;
        xml += "   <Column ss:Index=\"" + std::to_string(entry.first) + "\" ss:StyleID=\"" + styles.Id(column.style) + "\"";
        if (column.width >= 0)
            xml += " ss:Width=\"" + WidthPoints(column.width) + "\"";
        if (column.autoFit)
            xml += " ss:AutoFitWidth=\"1\"";
        xml += "/>\n";
    }
    long openRow = 0;
    for (const auto& entry : sheet.cells) {
        long row = entry.first.first, col = entry.first.second;
        if (row != openRow) {
            if (openRow)
                xml += "   </Row>\n";
            xml += "   <Row ss:Index=\"" + std::to_string(row) + "\">\n";
            openRow = row;
        }
        auto column = sheet.columns.find(col);
        ExcelStyle style = column == sheet.columns.end() ? entry.second.style : column->second.style.Merged(entry.second.style);
        xml += CellXml(entry.second, col, styles.Id(style));
    }
    if (openRow)
        xml += "   </Row>\n";
    return xml + "  </Table>\n" + OptionsXml(sheet) + " </Worksheet>\n";
}

} // namespace

ExcelStyle ExcelStyle::Merged(const ExcelStyle& over) const
{
    ExcelStyle result = *this;
    if (over.hasNumberFormat) {
        result.numberFormat = over.numberFormat;
        result.hasNumberFormat = true;
    }
    if (over.horizontal)
        result.horizontal = over.horizontal;
    result.bold = bold || over.bold;
    if (over.fontSize > 0)
        result.fontSize = over.fontSize;
    if (over.colorIndex)
        result.colorIndex = over.colorIndex;
    if (over.pattern)
        result.pattern = over.pattern;
    return result;
}

bool ExcelStyle::operator<(const ExcelStyle& o) const
{
    return std::tie(numberFormat, hasNumberFormat, horizontal, bold, fontSize, colorIndex, pattern) <
           std::tie(o.numberFormat, o.hasNumberFormat, o.horizontal, o.bold, o.fontSize, o.colorIndex, o.pattern);
}

long ExcelWorksheetModel::LastRow() const
{
    return cells.empty() ? 0 : cells.rbegin()->first.first;
}

void ExcelWorksheetModel::SortRows(long firstRow, long keyCol, bool ascending, long col1, long col2)
{
    long last = LastRow();
    if (firstRow > last)
        return;
    std::vector<std::map<long, ExcelCell>> rows(last - firstRow + 1);
    for (auto it = cells.lower_bound(std::make_pair(firstRow, 0L)); it != cells.end();) {
        long col = it->first.second;
        if (col < col1 || col > col2) {
            ++it;
            continue;
        }
        rows[it->first.first - firstRow][col] = it->second;
        it = cells.erase(it);
    }
    auto key = [keyCol](const std::map<long, ExcelCell>& row) {
        auto cell = row.find(keyCol);
        return cell == row.end() ? ExcelCell() : cell->second;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const std::map<long, ExcelCell>& a, const std::map<long, ExcelCell>& b) {
        ExcelCell x = key(a), y = key(b);
        if (!ascending)
            std::swap(x, y);
        if (x.kind != ExcelCell::Text && y.kind != ExcelCell::Text)
            return x.number < y.number;
        if ((x.kind == ExcelCell::Text) != (y.kind == ExcelCell::Text))
            return x.kind != ExcelCell::Text; // numbers before texts
        return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, x.text.c_str(), -1, y.text.c_str(), -1) == CSTR_LESS_THAN;
    });
    for (size_t i = 0; i < rows.size(); ++i)
        for (auto& cell : rows[i])
            cells[std::make_pair(firstRow + (long)i, cell.first)] = cell.second;
}

ExcelWorkbookModel::ExcelWorkbookModel()
{
    for (const wchar_t* name : {L"Tabelle1", L"Tabelle2", L"Tabelle3"}) {
        sheets.push_back(std::make_shared<ExcelWorksheetModel>());
        sheets.back()->name = name;
    }
}

std::string ExcelWorkbookModel::SpreadsheetXml() const
{
    StyleTable styles;
    std::string body;
    for (const auto& sheet : sheets)
        body += SheetXml(*sheet, styles);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
           "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
           " xmlns:o=\"urn:schemas-microsoft-com:office:office\"\n"
           " xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\n"
           " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
           " <Styles>\n  <Style ss:ID=\"Default\" ss:Name=\"Normal\"/>\n" +
           styles.Xml() + " </Styles>\n" + body + "</Workbook>\n";
}

bool ExcelWorkbookModel::Save(const std::wstring& path) const
{
    std::string xml = SpreadsheetXml();
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    BOOL ok = WriteFile(file, xml.data(), (DWORD)xml.size(), &written, NULL);
    CloseHandle(file);
    return ok && written == xml.size();
}

namespace {

void StoreText(ExcelCell& cell, const std::wstring& text, bool textFormat)
{
    cell.text = text;
    cell.kind = text.empty() ? ExcelCell::Empty : ExcelCell::Text;
    if (text.empty())
        return;
    if (text[0] == L'\'') {
        cell.text = text.substr(1);
        return;
    }
    if (textFormat)
        return;
    double number = 0;
    if (text[0] == L'=')
        cell.kind = ExcelCell::Formula;
    else if (SUCCEEDED(VarR8FromStr(const_cast<OLECHAR*>(text.c_str()), LOCALE_USER_DEFAULT, 0, &number))) {
        cell.kind = ExcelCell::Number;
        cell.number = number;
    }
}

} // namespace

void ExcelStoreValue(ExcelCell& cell, const VARIANT& value, bool textFormat)
{
    VARIANT copy;
    VariantInit(&copy);
    switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL:
        cell.kind = ExcelCell::Empty;
        break;
    case VT_BSTR: {
        StoreText(cell, std::wstring(value.bstrVal ? value.bstrVal : L"", SysStringLen(value.bstrVal)), textFormat);
        break;
    }
    case VT_DATE:
        cell.kind = ExcelCell::Date;
        cell.number = value.date;
        break;
    case VT_BOOL:
        cell.kind = ExcelCell::Boolean;
        cell.number = value.boolVal ? 1 : 0;
        break;
    default:
        if (SUCCEEDED(VariantChangeType(&copy, const_cast<VARIANT*>(&value), 0, VT_R8))) {
            cell.kind = ExcelCell::Number;
            cell.number = copy.dblVal;
        }
        VariantClear(&copy);
    }
}
