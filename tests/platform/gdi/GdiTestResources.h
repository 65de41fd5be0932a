#pragma once
// Resource ids of the gdi/ctrl test executable.
#define IDB_TEST_STRIP 101
#define IDB_TEST_MAPPED 102
#define IDM_TEST_MENU 201
#define IDR_TEST_CLIP 202

// Only in the extension library GdiTestExt.dll.
#define IDB_EXT_ONLY 301
#define IDM_EXT_ONLY 302
#define IDR_EXT_CLIP 303

#define ID_TEST_OPEN 2001
#define ID_TEST_SAVE 2002
#define ID_TEST_EXIT 2003
#define ID_TEST_ABOUT 2004
