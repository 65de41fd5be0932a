#pragma once
// Resource ids of the gdi/ctrl test executable.
#define IDB_TEST_STRIP 101
#define IDB_TEST_MAPPED 102
#define IDM_TEST_MENU 201
#define IDR_TEST_CLIP 202
#define IDD_TEST_CONTROLS 203
#define IDC_TEST_LIST 1001
#define IDC_TEST_COMBO 1002
#define IDC_TEST_LISTVIEW 1003
#define IDC_TEST_TREE 1004
#define IDC_TEST_TABS 1005
#define IDC_TEST_OWNERDRAWN 1006

// Only in the extension library GdiTestExt.dll.
#define IDB_EXT_ONLY 301
#define IDM_EXT_ONLY 302
#define IDR_EXT_CLIP 303

#define ID_TEST_OPEN 2001
#define ID_TEST_SAVE 2002
#define ID_TEST_EXIT 2003
#define ID_TEST_ABOUT 2004
