#pragma once
// CXThemeHelper: process-wide access to the visual-style functions of UxTheme, loaded at
// run time and shared by every instance; the last instance unloads the library again.
// Every operation returns 0 or NULL when the library or one of its functions is missing,
// so callers fall back to classic drawing.
#include "framework.h"
#include "qvtool_export.h"

#include <uxtheme.h>

class QVTOOL_API CXThemeHelper {
public:
    CXThemeHelper();
    virtual ~CXThemeHelper();

    // 1 when the library is loaded, the application is themed and the process's common
    // controls are version 6 or later.
    BOOL IsThemed();
    // classList in the ANSI code page.
    HTHEME OpenThemeData(HWND hwnd, const char* classList);
    BOOL CloseThemeData(HTHEME theme);
    BOOL DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect, const RECT* clip);
    BOOL GetThemeBackgroundContentRect(HTHEME theme, HDC dc, int part, int state, const RECT* bounds,
                                       RECT* content);

private:
    static void LoadThemeLibrary();
    static void FreeThemeLibrary();
    static void ProbeCommonControls();
    static BOOL IsLoadedWith(HTHEME theme);

    CXThemeHelper(const CXThemeHelper&) = delete;
    CXThemeHelper& operator=(const CXThemeHelper&) = delete;
};
