#pragma once
// Resource ids of the folder choosers.
#define IDD_QV_NEWFOLDER 10103
#define IDC_QV_NEWFOLDER_NAME 105
#define IDC_QV_NEWFOLDER_TEXT 106
