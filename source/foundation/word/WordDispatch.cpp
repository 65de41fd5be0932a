#include "foundation/word/WordDispatch.h"

namespace {

const long wdGoToBookmark = -1;
const long wdDoNotSaveChanges = 0;

} // namespace

void CWordRange::SetText(LPCTSTR text)
{
    SetProperty(MemberId(L"Text"), VT_BSTR, text);
}

LPDISPATCH CWordBookmark::GetRange()
{
    return GetObjectProperty(L"Range");
}

LPDISPATCH CWordBookmarks::Item(LPCTSTR name)
{
    COleVariant index(name);
    LPDISPATCH result = NULL;
    InvokeHelper(MemberId(L"Item"), DISPATCH_METHOD, VT_DISPATCH, &result, (const BYTE*)VTS_VARIANT,
                 (const VARIANT*)&index);
    return result;
}

LPDISPATCH CWordDocument::GetBookmarks()
{
    return GetObjectProperty(L"Bookmarks");
}

void CWordDocument::SaveAs(LPCTSTR fileName)
{
    COleVariant name(fileName);
    InvokeHelper(MemberId(L"SaveAs"), DISPATCH_METHOD, VT_EMPTY, NULL, (const BYTE*)VTS_VARIANT,
                 (const VARIANT*)&name);
}

LPDISPATCH CWordDocuments::Add(LPCTSTR templateFile)
{
    COleVariant pattern(templateFile);
    LPDISPATCH result = NULL;
    InvokeHelper(MemberId(L"Add"), DISPATCH_METHOD, VT_DISPATCH, &result, (const BYTE*)VTS_VARIANT,
                 (const VARIANT*)&pattern);
    return result;
}

void CWordSelection::GoToBookmark(LPCTSTR name)
{
    COleVariant what(wdGoToBookmark);
    COleVariant which((long)DISP_E_PARAMNOTFOUND, VT_ERROR); // omitted
    COleVariant count((long)DISP_E_PARAMNOTFOUND, VT_ERROR);
    COleVariant bookmark(name);
    InvokeHelper(MemberId(L"GoTo"), DISPATCH_METHOD, VT_EMPTY, NULL,
                 (const BYTE*)(VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT), (const VARIANT*)&what,
                 (const VARIANT*)&which, (const VARIANT*)&count, (const VARIANT*)&bookmark);
}

LPDISPATCH CWordApplication::GetDocuments()
{
    return GetObjectProperty(L"Documents");
}

LPDISPATCH CWordApplication::GetSelection()
{
    return GetObjectProperty(L"Selection");
}

void CWordApplication::SetVisible(BOOL visible)
{
    SetProperty(MemberId(L"Visible"), VT_BOOL, visible);
}

void CWordApplication::Activate()
{
    InvokeHelper(MemberId(L"Activate"), DISPATCH_METHOD, VT_EMPTY, NULL, (const BYTE*)VTS_NONE);
}

void CWordApplication::ChangeFileOpenDirectory(LPCTSTR path)
{
    InvokeHelper(MemberId(L"ChangeFileOpenDirectory"), DISPATCH_METHOD, VT_EMPTY, NULL, (const BYTE*)VTS_BSTR, path);
}

void CWordApplication::QuitWithoutSaving()
{
    COleVariant save(wdDoNotSaveChanges);
    InvokeHelper(MemberId(L"Quit"), DISPATCH_METHOD, VT_EMPTY, NULL, (const BYTE*)VTS_VARIANT, (const VARIANT*)&save);
}
