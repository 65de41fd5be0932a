#pragma once
// Reading a dialog template (standard or extended form): style, size and caption.
#include "framework.h"

struct DialogTemplateInfo {
    DWORD style = 0;
    short cx = 0;
    short cy = 0;
    CString caption;
};

// The template of that name along the framework's resource chain, then in the resource and
// instance handles of the module and of the application; NULL when there is none.
LPCDLGTEMPLATE FindDialogTemplate(LPCTSTR name, HINSTANCE* phInst = NULL);
// false for NULL.
bool ReadDialogTemplate(LPCDLGTEMPLATE dialogTemplate, DialogTemplateInfo& info);
