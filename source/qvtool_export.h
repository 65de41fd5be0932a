#pragma once
// Export macro of QvTool.
#ifdef QVTOOL_BUILD
#define QVTOOL_API __declspec(dllexport)
#else
#define QVTOOL_API __declspec(dllimport)
#endif
