#include "grid/export/ExcelDriver.h"

namespace Excel {

COleVariant Omitted()
{
    return COleVariant((long)DISP_E_PARAMNOTFOUND, VT_ERROR);
}

COleVariant TextValue(const char* text)
{
    if (text == NULL || *text == 0)
        return COleVariant("");
    return COleVariant(CString("'") + text);
}

LPDISPATCH CObject::GetObject(LPCOLESTR name, const VARIANT& first, const VARIANT& second)
{
    LPDISPATCH result = NULL;
    InvokeHelper(MemberId(name), DISPATCH_PROPERTYGET | DISPATCH_METHOD, VT_DISPATCH, &result,
                 (const BYTE*)(VTS_VARIANT VTS_VARIANT), &first, &second);
    return result;
}

void CObject::Put(LPCOLESTR name, const VARIANT& value)
{
    SetProperty(MemberId(name), VT_VARIANT, &value);
}

void CObject::Call(LPCOLESTR name)
{
    InvokeHelper(MemberId(name), DISPATCH_METHOD, VT_EMPTY, NULL, (const BYTE*)VTS_NONE);
}

LPDISPATCH Range::GetResize(long rows, long cols)
{
    return GetObject(L"Resize", COleVariant(rows), COleVariant(cols));
}

void Range::SortAscending(LPDISPATCH key)
{
    COleVariant keyCell;
    keyCell.vt = VT_DISPATCH;
    keyCell.pdispVal = key; // the variant releases the key
    COleVariant none = Omitted();
    COleVariant ascending((long)xlAscending), header((long)xlYes), noCase((short)FALSE, VT_BOOL),
        orientation((long)xlTopToBottom), method((long)xlPinYin), firstOrder((long)1);
    // Key1, Order1, Key2, Type, Order2, Key3, Order3, Header, OrderCustom, MatchCase,
    // Orientation, SortMethod.
    InvokeHelper(MemberId(L"Sort"), DISPATCH_METHOD, VT_EMPTY, NULL,
                 (const BYTE*)(VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT
                                   VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT),
                 &keyCell, &ascending, &none, &none, &none, &none, &none, &header, &firstOrder, &noCase,
                 &orientation, &method);
}

void Range::SetBold()
{
    CObject font(GetObject(L"Font"));
    font.Put(L"Bold", COleVariant((short)1));
}

void Range::SetFontSize(long size)
{
    CObject font(GetObject(L"Font"));
    font.Put(L"Size", COleVariant(size));
}

void Range::SetInterior(long colorIndex, long pattern)
{
    CObject interior(GetObject(L"Interior"));
    interior.Put(L"ColorIndex", COleVariant(colorIndex));
    interior.Put(L"Pattern", COleVariant(pattern));
}

LPDISPATCH Worksheet::GetRange(LPCTSTR cell)
{
    return GetObject(L"Range", COleVariant(cell), Omitted());
}

LPDISPATCH Worksheet::GetRange(LPCTSTR first, LPCTSTR last)
{
    return GetObject(L"Range", COleVariant(first), COleVariant(last));
}

LPDISPATCH Application::AddWorkbookSheet()
{
    CObject workbooks(GetObject(L"Workbooks"));
    LPDISPATCH added = NULL;
    workbooks.InvokeHelper(workbooks.MemberId(L"Add"), DISPATCH_METHOD, VT_DISPATCH, &added, (const BYTE*)VTS_NONE);
    CObject workbook(added);
    CObject worksheets(workbook.GetObject(L"Worksheets"));
    COleVariant first((long)1);
    LPDISPATCH sheet = NULL;
    worksheets.InvokeHelper(worksheets.MemberId(L"Item"), DISPATCH_METHOD | DISPATCH_PROPERTYGET, VT_DISPATCH,
                            &sheet, (const BYTE*)VTS_VARIANT, &first);
    return sheet;
}

void Application::FreezePanes()
{
    CObject window(GetObject(L"ActiveWindow"));
    window.Put(L"FreezePanes", COleVariant((short)TRUE, VT_BOOL));
}

void Application::HandToUser()
{
    Put(L"Visible", COleVariant((short)TRUE, VT_BOOL));
    Put(L"UserControl", COleVariant((short)TRUE, VT_BOOL));
}

} // namespace Excel
