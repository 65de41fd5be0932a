// CQorSheet: what the exports take from the grid (columns, rows, formats), the column letters
// and the width in characters.
#include "grid/sheet/QorSheet.h"

std::vector<long> CQorSheet::ExportCols()
{
    std::vector<long> cols;
    for (long col = 0; col <= m_lMaxCol; ++col)
        if (bIsColShown(col) && iGetColWidthInPixels(col) > 0)
            cols.push_back(col);
    return cols;
}

long CQorSheet::lFirstExportRow()
{
    long first = m_lFrozenRows + 1;
    return first <= m_lMaxRow ? first : 0;
}

std::vector<long> CQorSheet::ExportRows()
{
    std::vector<long> rows;
    long first = lFirstExportRow();
    if (first == 0)
        return rows;
    for (long row = first; row <= m_lMaxRow; ++row)
        if (bIsRowShown(row) && iGetRowHeightInPixels(row) > 0 && (!m_bOnlySelected || bGetSel(row)))
            rows.push_back(row);
    return rows;
}

bool CQorSheet::bColumnFormat(long col, QGS_CELLFORMAT& format)
{
    long first = lFirstExportRow();
    if (first == 0) {
        memset(&format, 0, sizeof format);
        format.iAlign = SS_ALIGN_CENTER;
        format.iType = SS_TYPE_STRING;
        return false;
    }
    vGetFormat(col, first, &format);
    return true;
}

CString CQorSheet::ExcelCol(long n)
{
    CString letters;
    if (n < 26) {
        letters += (char)('A' + n);
    } else {
        letters += (char)('A' + n / 26 - 1);
        letters += (char)('A' + n % 26);
    }
    return letters;
}

double CQorSheet::ColWidthInChars(long col)
{
    bCalcColRowPixels();
    if (col < 0 || col > m_lMaxCol)
        return 0;
    long pixels = m_colData[col + 1].lBegin - m_colData[col].lBegin;
    CClientDC dc(this);
    HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), m_hDefaultFont ? (HGDIOBJ)m_hDefaultFont : ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE zero = {0, 0};
    ::GetTextExtentPoint32A(dc.GetSafeHdc(), "0", 1, &zero);
    ::SelectObject(dc.GetSafeHdc(), old);
    long w = zero.cx > 0 ? zero.cx : 1;
    return (double)((pixels + w / 2) / w);
}

void CQorSheet::SetXMLFont(const char* name, long size)
{
    m_strXMLFont = name ? name : "";
    m_lXMLFontSize = size;
}

void CQorSheet::QorSheetToXMLType(short type, wchar_t*& out)
{
    static wchar_t i4[] = L"i4", r8[] = L"r8", dateTime[] = L"datetime", string[] = L"string";
    switch (type) {
    case SS_TYPE_LONG:
    case SS_TYPE_KTONR: out = i4; break;
    case SS_TYPE_DOUBLE: out = r8; break;
    case SS_TYPE_DATETIME:
    case SS_TYPE_CDATE: out = dateTime; break;
    default: out = string; break;
    }
}
