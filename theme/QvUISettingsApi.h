#pragma once
// The theme service's C functions (exported undecorated, standard calling convention).
#include <windows.h>

// The library exports them through QvUISettings.def, which keeps the stdcall names out of
// the export table.
#ifdef QVUISETTINGS_BUILD
#define QVUI_C_API extern "C"
#else
#define QVUI_C_API extern "C" __declspec(dllimport)
#endif

QVUI_C_API void WINAPI Quorvel_UI_Init(const char* themeDirectory);
QVUI_C_API void WINAPI Quorvel_UI_Cleanup();
QVUI_C_API COLORREF WINAPI Quorvel_UI_GetColor(int id);
QVUI_C_API int WINAPI Quorvel_UI_GetMeasure(int id);
QVUI_C_API LOGFONTA* WINAPI Quorvel_UI_GetFont(int id);
QVUI_C_API void WINAPI Quorvel_UI_SetTheme(const char* themeId);
QVUI_C_API void WINAPI Quorvel_UI_ScanThemeDirectory();
QVUI_C_API int WINAPI Quorvel_UI_ReadTheme(const char* source);
QVUI_C_API void WINAPI Quorvel_UI_UseDiskTheme();
