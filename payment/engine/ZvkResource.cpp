#include "ZvkResource.h"

CString ZvkString(UINT id)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CString text;
    text.LoadString(id);
    return text;
}

int ZvkMessageBox(const CString& text, const CString& caption, UINT type)
{
    return ::MessageBoxA(NULL, text, caption, type);
}
