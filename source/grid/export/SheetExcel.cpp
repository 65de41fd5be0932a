// CQorSheet: export of the visible content into a new workbook of the spreadsheet program,
// driven through its automation objects.
#include "grid/sheet/QorSheet.h"
#include "grid/export/ExcelDriver.h"
#include "grid/export/ExportDates.h"
#include "grid/export/VariantArray.h"

namespace {

const char kCannotStart[] = "Excel kann nicht gestartet werden.";

long ExcelAlignment(short align)
{
    switch (align & 0x0F) {
    case SS_ALIGN_CENTER: return Excel::xlCenter;
    case SS_ALIGN_RIGHT: return Excel::xlRight;
    default: return Excel::xlLeft;
    }
}

// The number format of a column by the type and parameter of its format; empty for none.
CString ExcelNumberFormat(const QGS_CELLFORMAT& format)
{
    switch (format.iType) {
    case SS_TYPE_LONG:
    case SS_TYPE_KTONR: return "###0";
    case SS_TYPE_DOUBLE: {
        CString number = "#.##0";
        if (format.iFormat > 0)
            number += "," + CString('0', format.iFormat);
        return number;
    }
    case SS_TYPE_DATETIME:
        switch (format.iFormat) {
        case 1: return "[$-407]TT.MM.JJJJ;@";
        case 2: return "[$-407]hh:mm;@";
        case 3: return "[$-407]TT.MM.JJJJ hh:mm;@";
        default: return "";
        }
    case SS_TYPE_CDATE:
        switch (format.iFormat) {
        case 1: return "[$-407]T. MMMM JJJJ;@";
        case 2: return "[$-407]T. MMM. JJJJ;@";
        case 4: return "[$-407]TT.MM.JJJJ;@";
        default: return "[$-407]TT.MM.JJ;@";
        }
    case SS_TYPE_TIME: return "[$-407][h]:mm;@";   // elapsed hours: 26:15 shows as such
    default: return "";
    }
}

CString CellName(const CString& column, long row)
{
    CString cell;
    cell.Format("%s%ld", (const char*)column, row);
    return cell;
}

// A caught framework exception: shown to the user with its own error box and deleted.
void Report(CException* e)
{
    e->ReportError();
    e->Delete();
}

} // namespace

short CQorSheet::ExportToExcel(const char* title)
{
    if (m_bPaging)
        return 1;
    short result = InitExcel(title);
    if (result == 0)
        result = SetExcelRows();
    ExitExcel();
    return result;
}

short CQorSheet::InitExcel(const char* title)
{
    vReleaseExcel();
    if (!m_excelApp.CreateDispatch("Excel.Application")) {
        AfxMessageBox(kCannotStart, MB_OK);
        return 1;
    }
    try {
        m_excelSheet.AttachDispatch(m_excelApp.AddWorkbookSheet());
        if (title != NULL && *title) {
            if (m_lHeaderRow < 2)
                m_lHeaderRow = 2;
            SetExcelTitle(title);
        }
    } catch (CException* e) {
        Report(e);
        return 1;
    }
    return SetExcelCols();
}

void CQorSheet::SetExcelTitle(const char* title)
{
    if (m_lHeaderRow < 2 || m_excelSheet.m_lpDispatch == NULL)
        return;
    Excel::Range cell(m_excelSheet.GetRange("A1"));
    cell.SetBold();
    cell.SetFontSize(12);
    cell.SetHorizontalAlignment(Excel::xlLeft);
    cell.SetValue(Excel::TextValue(title));
}

short CQorSheet::SetExcelCols()
{
    if (m_excelSheet.m_lpDispatch == NULL)
        return 1;
    Excel::Worksheet& sheet = m_excelSheet;
    try {
        CVariantArray titles(m_lMaxCol + 1);
        long n = 0;
        for (long col : ExportCols()) {
            QGS_CELLFORMAT format;
            bColumnFormat(col, format);
            CString title;
            bGetCellText(col, 0, title);
            titles.Put(n, 0, Excel::TextValue(title));
            Excel::Range first(sheet.GetRange(CellName(ExcelCol(n), 1)));
            Excel::Range column(first.GetEntireColumn());
            if (!m_bExcelAutoFit)
                column.SetColumnWidth(ColWidthInChars(col));
            column.SetHorizontalAlignment(ExcelAlignment(format.iAlign));
            CString numberFormat = ExcelNumberFormat(format);
            if (!numberFormat.IsEmpty())
                column.SetNumberFormat(numberFormat);
            ++n;
        }
        if (n == 0)
            return 0;
        Excel::Range start(sheet.GetRange(CellName("A", m_lHeaderRow)));
        Excel::Range header(start.GetResize(1, n));
        header.SetNumberFormat("@");
        header.SetValue(titles.Value());
        header.SetBold();
        header.SetInterior(15, Excel::xlSolid);
        header.SetHorizontalAlignment(Excel::xlCenter);
    } catch (CException* e) {
        Report(e);
        return 1;
    }
    return 0;
}

_variant_t CQorSheet::ExcelValue(long col, long row)
{
    QGS_CELLFORMAT format;
    vGetFormat(col, row, &format);
    auto shown = [&] {
        CString text;
        bGetCellText(col, row, text);
        return _variant_t(Excel::TextValue(text));
    };
    switch (format.iType) {
    case SS_TYPE_STRING: {
        CString text;
        if (!bGetStringData(col, row, text))
            break;
        HBITMAP bitmap = NULL;
        if (text.IsEmpty() && bGetCellBitmap(col, row, bitmap))
            text = "[X]";
        return _variant_t(Excel::TextValue(text));
    }
    case SS_TYPE_LONG:
    case SS_TYPE_KTONR: {
        long value = 0;
        if (!bGetLongData(col, row, value))
            break;
        if (format.iType == SS_TYPE_KTONR && value == -1)
            return _variant_t("<div>");
        return _variant_t(value);
    }
    case SS_TYPE_DOUBLE: {
        double value = 0;
        if (bGetDoubleData(col, row, value))
            return _variant_t(value);
        break;
    }
    case SS_TYPE_DATETIME: {
        CTime time;
        if (bGetDateTimeData(col, row, time))
            return _variant_t(COleDateTime(time.GetTime()).m_dt, VT_DATE);
        break;
    }
    case SS_TYPE_CDATE: {
        QV_DATE date = 0;
        DATE value = 0;
        if (!bGetCDateData(col, row, &date))
            break;
        if (ExportDates::OleDate(date, value))
            return _variant_t(value, VT_DATE);
        return shown();   // a partly known date: the year and month known, as the grid shows them
    }
    case SS_TYPE_LIST: {
        CString text;
        if (bGetCellText(col, row, text))
            return _variant_t(Excel::TextValue(text));
        break;
    }
    case SS_TYPE_CHECK: {
        short value = 0;
        return _variant_t(bGetCheckData(col, row, value) && value ? "X" : "");
    }
    case SS_TYPE_TIME: {
        QV_TIME time;
        DATE value = 0;
        if (!bGetTimeData(col, row, &time))
            break;
        if (ExportDates::OleTime(time.dwTime, value))
            return _variant_t(value, VT_DATE);
        return shown();   // a negative time, which the workbook's time format cannot show
    }
    default: break;
    }
    return _variant_t("");
}

short CQorSheet::SetExcelRows()
{
    if (m_bPaging || m_excelSheet.m_lpDispatch == NULL)
        return 1;
    if (m_lMaxCol < 1 || lFirstExportRow() == 0)
        return 0;
    try {
        std::vector<long> cols = ExportCols(), rows = ExportRows();
        if (cols.empty() || rows.empty())
            return 0;
        CVariantArray block(m_lMaxRow + 1, m_lMaxCol + 1);
        for (size_t c = 0; c < cols.size(); ++c)
            for (size_t r = 0; r < rows.size(); ++r)
                block.Put((long)r, (long)c, ExcelValue(cols[c], rows[r]));
        Excel::Worksheet& sheet = m_excelSheet;
        Excel::Range start(sheet.GetRange(CellName("A", m_lHeaderRow + 1)));
        Excel::Range target(start.GetResize((long)rows.size(), (long)cols.size()));
        target.SetValue(block.Value());
    } catch (CException* e) {
        Report(e);
        return 1;
    }
    return 0;
}

// The letters of the last column the export writes (every exported column sorts and fits
// together, the row-header column and the columns behind a hidden one included).
CString CQorSheet::strLastExportLetters()
{
    long count = (long)ExportCols().size();
    return ExcelCol(count > 0 ? count - 1 : 0);
}

short CQorSheet::SortExcelRows(long col)
{
    if (m_bExcelAutoFit || col < 1 || m_excelSheet.m_lpDispatch == NULL)
        return 1;
    try {
        Excel::Worksheet& sheet = m_excelSheet;
        Excel::Range block(sheet.GetRange("A1", CellName(strLastExportLetters(), 1)));
        Excel::Range columns(block.GetEntireColumn());
        CString keyColumn = ExcelCol(col - 1);
        columns.SortAscending(sheet.GetRange(CellName(keyColumn, m_lHeaderRow + 1)));
        Excel::Range title(sheet.GetRange(CellName(keyColumn, m_lHeaderRow)));
        title.SetInterior(40, Excel::xlSolid);
    } catch (CException* e) {
        Report(e);
    }
    return 1;
}

short CQorSheet::ExitExcel()
{
    if (m_excelSheet.m_lpDispatch != NULL) {
        Excel::Worksheet& sheet = m_excelSheet;
        try {
            if (m_bExcelAutoFit) {
                Excel::Range block(sheet.GetRange(CellName("A", m_lHeaderRow), CellName(strLastExportLetters(), m_lHeaderRow)));
                Excel::Range columns(block.GetEntireColumn());
                columns.AutoFit();
            }
            Excel::Range first(sheet.GetRange(CellName("A", m_lHeaderRow + 1)));
            first.Select();
            m_excelApp.FreezePanes();
            Excel::CObject page(sheet.GetPageSetup());
            page.Put(L"Orientation", COleVariant((long)m_iExcelOrientation));
            if (m_iExcelOptions & 1) {
                page.Put(L"Zoom", COleVariant((short)FALSE, VT_BOOL));
                page.Put(L"FitToPagesWide", COleVariant((long)1));
                page.Put(L"FitToPagesTall", COleVariant((short)FALSE, VT_BOOL));
            }
            CString titleRows;
            titleRows.Format("$1:$%ld", m_lHeaderRow);
            page.Put(L"PrintTitleRows", COleVariant(titleRows));
            if (!m_strExcelHeader.IsEmpty())
                page.Put(L"LeftHeader", COleVariant(m_strExcelHeader));
            if (m_iExcelOptions & 2)
                page.Put(L"LeftFooter", COleVariant("&D / &U"));
            if (m_iExcelOptions & 4)
                page.Put(L"RightFooter", COleVariant("Seite &S von &A"));
            if (m_lHeaderRow > 1) {
                Excel::Range title(sheet.GetRange("A1"));
                title.SetHorizontalAlignment(Excel::xlLeft);
            }
        } catch (CException* e) {
            Report(e);
        }
    }
    vReleaseExcel();
    return 1;
}

// Hands an existing Excel to the user (visible, user-controlled) and lets go of it.
void CQorSheet::vReleaseExcel()
{
    if (m_excelApp.m_lpDispatch != NULL) {
        try {
            m_excelApp.HandToUser();
        } catch (CException* e) {
            Report(e);
        }
    }
    m_excelSheet.ReleaseDispatch();
    m_excelApp.ReleaseDispatch();
}
