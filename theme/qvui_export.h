#pragma once
// Export macro of QvUISettings.
#ifdef QVUISETTINGS_BUILD
#define QVUI_API __declspec(dllexport)
#else
#define QVUI_API __declspec(dllimport)
#endif
