// The visual-style wrapper over UxTheme, loaded by name at run time.
#include "controls/XThemeHelper.h"

#include <shlwapi.h>

#include <vector>

namespace {

typedef HRESULT(WINAPI* PFNCLOSETHEMEDATA)(HTHEME);
typedef HRESULT(WINAPI* PFNDRAWTHEMEBACKGROUND)(HTHEME, HDC, int, int, const RECT*, const RECT*);
typedef HRESULT(WINAPI* PFNDRAWTHEMETEXT)(HTHEME, HDC, int, int, LPCWSTR, int, DWORD, DWORD, const RECT*);
typedef HRESULT(WINAPI* PFNGETTHEMEBACKGROUNDCONTENTRECT)(HTHEME, HDC, int, int, const RECT*, RECT*);
typedef BOOL(WINAPI* PFNISAPPTHEMED)();
typedef BOOL(WINAPI* PFNISTHEMEACTIVE)();
typedef HTHEME(WINAPI* PFNOPENTHEMEDATA)(HWND, LPCWSTR);

// The shared state of all instances.
struct ThemeLibrary {
    long instances;
    HMODULE module;
    PFNCLOSETHEMEDATA closeThemeData;
    PFNDRAWTHEMEBACKGROUND drawThemeBackground;
    PFNDRAWTHEMETEXT drawThemeText;
    PFNGETTHEMEBACKGROUNDCONTENTRECT getThemeBackgroundContentRect;
    PFNISAPPTHEMED isAppThemed;
    PFNISTHEMEACTIVE isThemeActive;
    PFNOPENTHEMEDATA openThemeData;
    int loaded;
    int commonControls6; // -1 until probed
};

ThemeLibrary s_theme = {0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, -1};

template <class T>
bool Lookup(T& entry, const char* name)
{
    entry = reinterpret_cast<T>(::GetProcAddress(s_theme.module, name));
    return entry != NULL;
}

// Version of the common-controls library already in the process, major * 65536 + minor.
DWORD CommonControlsVersion()
{
    HMODULE comctl = ::GetModuleHandleA("comctl32.dll");
    if (comctl == NULL)
        return 0;
    DLLGETVERSIONPROC getVersion = reinterpret_cast<DLLGETVERSIONPROC>(::GetProcAddress(comctl, "DllGetVersion"));
    if (getVersion == NULL)
        return 0;
    DLLVERSIONINFO info;
    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    if (FAILED(getVersion(&info)))
        return 0;
    return MAKELONG(info.dwMinorVersion, info.dwMajorVersion);
}

} // namespace

CXThemeHelper::CXThemeHelper()
{
    s_theme.instances++;
    if (!s_theme.loaded)
        LoadThemeLibrary();
    if (s_theme.commonControls6 == -1)
        ProbeCommonControls();
}

CXThemeHelper::~CXThemeHelper()
{
    if (s_theme.instances > 0)
        s_theme.instances--;
    if (s_theme.instances == 0)
        FreeThemeLibrary();
}

void CXThemeHelper::LoadThemeLibrary()
{
    s_theme.module = ::LoadLibraryA("UXTHEME.DLL");
    if (s_theme.module == NULL)
        return;
    bool complete = Lookup(s_theme.closeThemeData, "CloseThemeData");
    complete = Lookup(s_theme.drawThemeBackground, "DrawThemeBackground") && complete;
    complete = Lookup(s_theme.drawThemeText, "DrawThemeText") && complete;
    complete = Lookup(s_theme.getThemeBackgroundContentRect, "GetThemeBackgroundContentRect") && complete;
    complete = Lookup(s_theme.isAppThemed, "IsAppThemed") && complete;
    complete = Lookup(s_theme.isThemeActive, "IsThemeActive") && complete;
    complete = Lookup(s_theme.openThemeData, "OpenThemeData") && complete;
    if (complete)
        s_theme.loaded = 1;
    else
        FreeThemeLibrary();
}

void CXThemeHelper::FreeThemeLibrary()
{
    if (s_theme.module != NULL)
        ::FreeLibrary(s_theme.module);
    s_theme.module = NULL;
    s_theme.loaded = 0;
}

void CXThemeHelper::ProbeCommonControls()
{
    s_theme.commonControls6 = CommonControlsVersion() > 0x5FFFF ? 1 : 0;
}

BOOL CXThemeHelper::IsLoadedWith(HTHEME theme)
{
    return s_theme.loaded && theme != NULL;
}

BOOL CXThemeHelper::IsThemed()
{
    return s_theme.loaded && s_theme.isAppThemed() && s_theme.commonControls6 != 0;
}

HTHEME CXThemeHelper::OpenThemeData(HWND hwnd, const char* classList)
{
    if (!s_theme.loaded || classList == NULL)
        return NULL;
    int length = ::MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, classList, -1, NULL, 0);
    if (length <= 0)
        return NULL;
    std::vector<WCHAR> wide(length);
    ::MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, classList, -1, wide.data(), length);
    return s_theme.openThemeData(hwnd, wide.data());
}

BOOL CXThemeHelper::CloseThemeData(HTHEME theme)
{
    return IsLoadedWith(theme) && SUCCEEDED(s_theme.closeThemeData(theme));
}

BOOL CXThemeHelper::DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect,
                                        const RECT* clip)
{
    return IsLoadedWith(theme) && SUCCEEDED(s_theme.drawThemeBackground(theme, dc, part, state, rect, clip));
}

BOOL CXThemeHelper::GetThemeBackgroundContentRect(HTHEME theme, HDC dc, int part, int state, const RECT* bounds,
                                                  RECT* content)
{
    return IsLoadedWith(theme) &&
           SUCCEEDED(s_theme.getThemeBackgroundContentRect(theme, dc, part, state, bounds, content));
}
