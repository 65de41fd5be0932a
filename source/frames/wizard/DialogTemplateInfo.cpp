// Reading dialog templates.
#include "DialogTemplateInfo.h"

namespace {

// Looks up and locks one module's RT_DIALOG resource. It gives NULL for a NULL module or when any
// step fails, so the caller can go on to its next candidate.
LPCDLGTEMPLATE LockIn(HINSTANCE instance, LPCTSTR name)
{
    if (instance == NULL)
        return NULL;
    HRSRC resource = ::FindResourceA(instance, name, RT_DIALOG);
    HGLOBAL handle = resource != NULL ? ::LoadResource(instance, resource) : NULL;
    return handle != NULL ? static_cast<LPCDLGTEMPLATE>(::LockResource(handle)) : NULL;
}

// Skips a sz_Or_Ord field (menu, class) and returns the word after it.
const WORD* SkipSzOrOrd(const WORD* p)
{
    // The ordinal form is the 0xFFFF marker followed by one ordinal word, two words in all. Any
    // other form is a NUL-terminated UTF-16 string, skipped together with its terminator.
    if (*p == 0xFFFF)
        return p + 2;
    while (*p != 0)
        ++p;
    return p + 1;
}

} // namespace

LPCDLGTEMPLATE FindDialogTemplate(LPCTSTR name, HINSTANCE* phInst)
{
    // The first module that yields the template wins, so the order sets the priority. A NULL
    // handle among them is simply skipped by LockIn.
    HINSTANCE candidates[] = {AfxFindResourceHandle(name, RT_DIALOG), AfxGetResourceHandle(), AfxGetInstanceHandle(),
                              ::GetModuleHandleA(NULL)};
    for (HINSTANCE instance : candidates) {
        LPCDLGTEMPLATE found = LockIn(instance, name);
        if (found != NULL) {
            if (phInst != NULL)
                *phInst = instance;
            return found;
        }
    }
    return NULL;
}

bool ReadDialogTemplate(LPCDLGTEMPLATE dialogTemplate, DialogTemplateInfo& info)
{
    if (dialogTemplate == NULL)
        return false;
    const WORD* words = reinterpret_cast<const WORD*>(dialogTemplate);
    const WORD* p;
    // An extended template begins with dlgVer 1 and signature 0xFFFF; anything else is read as a
    // plain DLGTEMPLATE.
    if (words[0] == 1 && words[1] == 0xFFFF) {
        // DLGTEMPLATEEX: dlgVer, signature, helpID, exStyle, style, cDlgItems, x, y, cx, cy
        const BYTE* bytes = reinterpret_cast<const BYTE*>(dialogTemplate);
        // Byte offsets in the extended header: dlgVer 0, signature 2, helpID 4, exStyle 8, style
        // 12, cDlgItems 16, x 18, y 20, cx 22, cy 24, and the menu field at 26.
        info.style = *reinterpret_cast<const DWORD*>(bytes + 12);
        info.cx = *reinterpret_cast<const short*>(bytes + 22);
        info.cy = *reinterpret_cast<const short*>(bytes + 24);
        p = reinterpret_cast<const WORD*>(bytes + 26);
    } else {
        info.style = dialogTemplate->style;
        info.cx = dialogTemplate->cx;
        info.cy = dialogTemplate->cy;
        p = reinterpret_cast<const WORD*>(dialogTemplate + 1);
    }
    // After the header come the menu field and then the class field. Skipping both leaves p on the
    // title string.
    p = SkipSzOrOrd(SkipSzOrOrd(p));
    int length = 0;
    while (p[length] != 0)
        ++length;
    char caption[512] = {};
    ::WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(p), length, caption, sizeof(caption) - 1, NULL, NULL);
    info.caption = caption;
    return true;
}
