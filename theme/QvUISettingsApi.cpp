#include "QvUISettingsApi.h"
#include "UISettingsFactory.h"
#include "UISettingsInternal.h"

using Quorvel::UI::CUISettingsFactory;
using Quorvel::UI::CUISettingsInternal;

namespace {

// COM initialisations made by Quorvel_UI_Init, which Quorvel_UI_Cleanup balances.
int g_comInitializations = 0;

CUISettingsInternal& Store()
{
    return CUISettingsInternal::Instance();
}

} // namespace

QVUI_C_API void WINAPI Quorvel_UI_Init(const char* themeDirectory)
{
    try {
        if (Store().IsInitialized())
            return;
        if (SUCCEEDED(CoInitialize(NULL)))
            ++g_comInitializations;
        CUISettingsFactory::Register();
        Store().Init(themeDirectory);
    } catch (...) {
    }
}

QVUI_C_API void WINAPI Quorvel_UI_Cleanup()
{
    CUISettingsFactory::Revoke();
    for (; g_comInitializations > 0; --g_comInitializations)
        CoUninitialize();
}

QVUI_C_API COLORREF WINAPI Quorvel_UI_GetColor(int id)
{
    try {
        return Store().GetColor((Quorvel::UI::eQvColor)id);
    } catch (...) {
        return 0xFFFFFFFF;
    }
}

QVUI_C_API int WINAPI Quorvel_UI_GetMeasure(int id)
{
    try {
        return Store().GetMeasure((Quorvel::UI::eQvMeasure)id);
    } catch (...) {
        return -1;
    }
}

QVUI_C_API LOGFONTA* WINAPI Quorvel_UI_GetFont(int id)
{
    try {
        return Store().GetFont((Quorvel::UI::eQvFont)id);
    } catch (...) {
        return NULL;
    }
}

QVUI_C_API void WINAPI Quorvel_UI_SetTheme(const char* themeId)
{
    try {
        Store().SetTheme(themeId != NULL ? themeId : "");
    } catch (...) {
    }
}

QVUI_C_API void WINAPI Quorvel_UI_ScanThemeDirectory()
{
    try {
        Store().ScanThemeDirectory();
    } catch (...) {
    }
}

QVUI_C_API int WINAPI Quorvel_UI_ReadTheme(const char* source)
{
    try {
        return Store().ReadTheme(source != NULL ? source : "");
    } catch (...) {
        return -1;
    }
}

QVUI_C_API void WINAPI Quorvel_UI_UseDiskTheme()
{
    try {
        Store().UseDiskTheme();
    } catch (...) {
    }
}
