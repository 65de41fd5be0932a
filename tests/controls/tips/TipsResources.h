#pragma once
// Resource ids of the tip tests.
#define IDD_TIP_DIALOG 300
#define IDC_TIP_EDIT 301
#define IDC_TIP_BUTTON 302
#define IDS_TIP_TEXT 310
#define IDB_TIP_BITMAP 320
